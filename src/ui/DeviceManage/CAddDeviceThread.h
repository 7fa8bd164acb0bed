#ifndef KELO_UI_CADDDEVICETHREAD_H
#define KELO_UI_CADDDEVICETHREAD_H

#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
#include "Public/Base/CCountedThread.h"

#include <atomic>

#include "InfoMgr/DeviceMgr/Device/CDevice.h"
#include "InfoMgr/GroupMgr/Group/CGroup.h"
#include "Public/CHandle.h"
#include "orbis/UiORBIS_DEVICE_INFO.h"

// Registers, one after the other, devices the online search found, with one
// user name and password: encoding devices (kind 0), optionally importing
// each one's cameras into a group named after it, or storage servers (kind
// 2). The managers are called from the worker; every change of a shared item
// model is posted to the GUI thread and never waited for, so the GUI thread
// may sit in the destructor while the last device finishes.
class CAddDeviceThread : public CCountedThread {
    Q_OBJECT

public:
    enum Kind { KindEncoder = 0, KindStorageServer = 2 };
    static constexpr int kMaxDevices = 256;
    static constexpr int kMaxStorageServers = 16;
    static constexpr int kMaxGroups = 256;
    static constexpr int kMaxCamerasInGroup = 64;
    static constexpr int kMaxCameras = 1024;

    CAddDeviceThread(const QList<UiORBIS_DEVICE_INFO>& devices, const QString& userName, const QString& password,
                     int kind, bool importToGroup);
    // Stops and waits, without a limit, for the device under way.
    ~CAddDeviceThread() override;

    void stop();

signals:
    // The keys of the added encoding devices (none for storage servers), the
    // addresses of the devices not added, whether a limit ended the run, and
    // the key's refusal of the common password when the operator is yet to
    // hear of it (the summary is the one place it is told).
    void SignalAddEnd(const QList<unsigned int>& listAddedDevlsh, const QStringList& addFailedList, bool bMax,
                      const QString& keyRefusal);
    // Encoding devices with import, once a device was added: one
    // "<address>: <reason>" a line.
    void SignalImportEnd(const QStringList& importFailedList);
    void SignalOver();

public slots:
    void OnStopThread();

protected:
    void run() override;

private:
    void AddDVR();
    void AddNVR();
    // Both limits end the run the same way: what is left is named as failed.
    template <class Add>
    void AddAll(int limit, int (*count)(), Add add);
    bool AddDev(const QString& name, const QString& address, unsigned short port, const QString& userName,
                const QString& password);
    bool AddEncoder(const QString& name, const QString& address, unsigned short port, const QString& userName,
                    const QString& password);
    bool AddStorageServer(const QString& name, const QString& address, unsigned short port, const QString& userName,
                          const QString& password);
    void ImportDeviceToGroup(Kelo7310::CHandle<Kelo7310::CDevice> device);
    Kelo7310::CHandle<Kelo7310::CGroup> CreatDeviceGroup(const QString& name);
    bool IsEnableImport(Kelo7310::CHandle<Kelo7310::CGroup> group);
    void ImportFailed(const QString& reason);
    bool KeyRefusesPassword(const QString& password);
    bool Stopped() const { return m_stopRequested.load(); }

    const QList<UiORBIS_DEVICE_INFO> m_devices;
    const QString m_userName;
    const QString m_password;
    const int m_kind;
    const bool m_importToGroup;
    QMutex m_stopMutex;
    bool m_bStop = false;
    // Mirrors m_bStop for the worker's check, which must not block.
    std::atomic<bool> m_stopRequested{false};
    bool m_bMax = false;
    // The key at hand refused the common password: the devices after it are
    // listed failed without a try, which would only be refused again.
    bool m_passwordRefused = false;
    // The refusal's text, when the store was not asked and so told nothing.
    QString m_keyRefusal;
    unsigned int m_lastAddedLsh = 0;
    QList<unsigned int> m_addedLshs;
    QStringList m_addFailed;
    QStringList m_importFailed;
    QString m_prefix;
};

#endif
