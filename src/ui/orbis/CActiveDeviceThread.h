#ifndef KELO_UI_CACTIVEDEVICETHREAD_H
#define KELO_UI_CACTIVEDEVICETHREAD_H

#include <QList>
#include "Public/Base/CCountedThread.h"

#include <atomic>

#include "InfoMgr/DataProcess/CDeviceDataProcess.h"

// Activates devices one after another on its own thread: through the device
// search library by serial number (mode 1) or through the network device SDK
// by address and port (mode 2). It works on its own copy of the list and
// reports positions in it; a device it did not try is failed with 250.
class CActiveDeviceThread : public CCountedThread {
    Q_OBJECT

public:
    enum Mode { ModeSearchLibrary = 1, ModeDeviceSdk = 2 };
    static constexpr unsigned int kNotTried = 250;

    CActiveDeviceThread(const QList<Kelo7310::tagDeviceData>& devices, const int& mode);
    // Stops and waits, without a limit, for the device under way.
    ~CActiveDeviceThread() override;

    void stop();
    void ActiveDeviceFromManagement();
    void ActiveDeviceFromORBIS();

signals:
    // Positions activated, positions not activated, one code per failed one.
    void SignalActiveEnd(const QList<unsigned int>& succeeded, const QList<unsigned int>& failed,
                         const QList<unsigned int>& codes);
    void SignalOver();

public slots:
    void OnStopThread();

protected:
    void run() override;

private:
    void Fail(unsigned int position, unsigned int code);

    const QList<Kelo7310::tagDeviceData> m_devices;
    const int m_mode;
    QList<unsigned int> m_succeeded;
    QList<unsigned int> m_failed;
    QList<unsigned int> m_codes;
    std::atomic<bool> m_stop{false};
};

#endif
