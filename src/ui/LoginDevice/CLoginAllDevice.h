#ifndef KELO_UI_LOGINDEVICE_CLOGINALLDEVICE_H
#define KELO_UI_LOGINDEVICE_CLOGINALLDEVICE_H

#include <atomic>
#include <thread>

// The start-up login of every registered device and storage server. The
// logins run on a worker of their own so that the main window shows without
// waiting for any device; the worker looks for a stop request between two
// devices, so a stop waits at most for the login under way. GUI thread only;
// the destructor stops the worker, also when the entry unwinds.
class CLoginAllDevice {
public:
    CLoginAllDevice() = default;
    ~CLoginAllDevice();
    CLoginAllDevice(const CLoginAllDevice&) = delete;
    CLoginAllDevice& operator=(const CLoginAllDevice&) = delete;

    // Starts the worker and returns at once; a second call while it runs
    // does nothing.
    void LoginAll();
    // Asks the worker to stop after the login under way and joins it.
    void StopAll();

    // The worker has gone through every device (or was stopped).
    bool IsFinished() const { return m_finished.load(); }

private:
    void Run();

    std::thread m_worker;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_finished{false};
};

#endif
