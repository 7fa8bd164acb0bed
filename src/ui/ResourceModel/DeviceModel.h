#ifndef KELO_UI_RESOURCEMODEL_DEVICEMODEL_H
#define KELO_UI_RESOURCEMODEL_DEVICEMODEL_H

#include <QList>
#include <QModelIndex>
#include <QStandardItemModel>

#include <cstdint>
#include <mutex>
#include <vector>

#include "InfoMgr/DataProcess/CDeviceDataProcess.h"
#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "InfoMgr/DeviceMgr/Device/CDevice.h"
#include "Public/CDeviceEvent.h"
#include "Public/CHandle.h"
#include "Public/CObserver.h"

// The queued signal copies the event under the name it was registered with.
using qKelo7310::CDeviceEvent;

class QTreeView;

// Device summary of the camera import pages.
struct tagDevInfo {
    char szName[68] = {0};
    char szUserName[36] = {0};
    char szPassword[20] = {0};
    char szIP[16] = {0};
    unsigned short nPort = 0;
    Kelo7310::CHandle<Kelo7310::CDevice> hDevice;
};

// One enabled channel of a device.
struct tagCamraInfo {
    unsigned char nChannel = 0;
    char szPicPath[256] = {0};
    Kelo7310::CHandle<Kelo7310::CChannel> hChannel;
};

// The one list of registered devices the client shows, row i being element
// i of the device list. Rows change only on the GUI thread; core threads
// reach it through Update(), which only re-sends the notification as a
// queued event.
class DeviceModel : public QStandardItemModel, public Kelo7310::CObserver {
    Q_OBJECT
public:
    enum Column { ColumnName = 0, ColumnAddress = 1, ColumnSerial = 2, ColumnStatus = 3 };
    enum Role { RoleChanged = Qt::UserRole, RoleActive = 132, RoleSortKey = 234 };

    explicit DeviceModel(QTreeView* parent = nullptr);
    ~DeviceModel() override;

    void Update() override;
    // For a device just created and given its first login (the flag).
    virtual bool AddDevice(const Kelo7310::CHandle<Kelo7310::CDevice>& device, bool login);

    // Removes the device from the whole client: guard, group cameras,
    // thumbnails, the device itself and its row.
    bool RemoveDevice(int row);
    bool ModifyDevice(const Kelo7310::CHandle<Kelo7310::CDevice>& device);
    void SetActiveLevel(const Kelo7310::CHandle<Kelo7310::CDevice>& device);
    void UpdateActiveState(QModelIndex index, bool active);
    bool ModifyByDeviceInfo(const Kelo7310::tagDeviceData& data, const QModelIndex& index);
    // The three steps of ModifyByDeviceInfo, for a caller that runs the
    // middle one on a worker: the device of the row, when the record may be
    // applied to it; the change and the login after it, which wait for the
    // device's login lock and touch no row (false when the change was
    // refused, its error in `refusal`); and, back on the GUI thread, the
    // row's refresh and the remembered credentials.
    Kelo7310::CHandle<Kelo7310::CDevice> DeviceToModify(const Kelo7310::tagDeviceData& data,
                                                        const QModelIndex& index) const;
    static bool ApplyDeviceInfo(const Kelo7310::CHandle<Kelo7310::CDevice>& device, const Kelo7310::tagDeviceData& data,
                                uint64_t* refusal);
    void KeepDeviceInfo(const Kelo7310::CHandle<Kelo7310::CDevice>& device, const Kelo7310::tagDeviceData& data);

    // The tip of a device marked "Password needed", empty for a device
    // without the mark: its stored password cannot be revealed, or the one
    // given this run could not be stored; each says what to do.
    static QString PasswordMarkTip(const Kelo7310::CHandle<Kelo7310::CDevice>& device);

    Kelo7310::CHandle<Kelo7310::CDevice> GetDevice(const QModelIndex& index) const;
    Kelo7310::CHandle<Kelo7310::CDevice> GetDevice(int row) const;
    int GetDeviceRowIndex(const Kelo7310::CHandle<Kelo7310::CDevice>& device) const;
    bool GetDeviceInfo(int row, tagDevInfo* info) const;
    bool GetDeviceInfo(const QModelIndex& index, Kelo7310::tagDeviceData* data) const;
    bool GetDeviceInfo(int row, tagDevInfo* info, QList<tagCamraInfo>& cameras) const;

signals:
    void DeviceLogin();
    void SignalDeviceEvent(CDeviceEvent& event);

public slots:
    virtual void OnDeviceEvent(CDeviceEvent& event);

private:
    void SetRow(int row, const Kelo7310::CHandle<Kelo7310::CDevice>& device);
    void SetStatus(int row, const QString& text, int active);
    // Marks the row of a device whose password must be entered again (see
    // PasswordMarkTip), or takes the mark away once it has one.
    void MarkPasswordNeeded(int row, const Kelo7310::CHandle<Kelo7310::CDevice>& device);
    void ToggleChanged(int row);
    std::vector<Kelo7310::CHandle<Kelo7310::CDevice>> Snapshot() const;

    // Core threads read the list in Update() while the GUI thread adds and
    // removes rows; they work on a copy taken under this lock.
    mutable std::mutex m_listLock;
    std::vector<Kelo7310::CHandle<Kelo7310::CDevice>> m_devices;
    // The row being removed: its entry stays through rowsAboutToBeRemoved
    // and is gone before any other rowsRemoved listener runs.
    int m_removingRow = -1;
};

#endif
