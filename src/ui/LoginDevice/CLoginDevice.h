#ifndef KELO_UI_LOGINDEVICE_CLOGINDEVICE_H
#define KELO_UI_LOGINDEVICE_CLOGINDEVICE_H

#include <QString>

#include <functional>
#include <vector>

#include "Zul.h"

// One start-up login worker: a thread of its own runs login cycles for one
// kind of device, handing a task per registered device to a small pool and
// starting the next cycle 60 s after every task of the last one returned.
// A device that is down is therefore tried again once a minute for as long as
// the program runs; a logged-in one is refreshed and its alarm channel
// re-armed in every cycle.
//
// The owner (the GUI thread) starts and stops it; the worker thread and the
// pool threads reach it only through the flag and login functions below.
// Stopping waits for the logins under way, never for a whole cycle.
class CLoginDevice {
public:
    enum CDeviceType {
        DeviceDVR = 0,      // recorders, encoders and cameras
        DeviceNVR = 1,      // storage servers
        DeviceDecoder = 2,  // nothing to log in; the worker only sleeps
    };

    // Called on the pool thread as a device's or storage server's task
    // begins, with the worker's kind and the task's position, before the
    // device is looked at. Process-wide; tests only, installed while no
    // worker runs.
    using TaskEntryHook = std::function<void(CDeviceType kind, int position)>;
    static void SetTaskEntryHook(TaskEntryHook hook);

    CLoginDevice();
    ~CLoginDevice();
    CLoginDevice(const CLoginDevice&) = delete;
    CLoginDevice& operator=(const CLoginDevice&) = delete;

    // Starts the worker thread for the kind; false (and logged) when the
    // thread cannot be made.
    bool LoginAll(CDeviceType kind);
    // Asks the worker thread to end and joins it: the logins under way
    // return first, the tasks not started are dropped. Nothing when not
    // running.
    void StopLoginAll();

    static QString ThreadType(CDeviceType kind);
    CDeviceType Kind() const { return m_kind; }

    // Entries of the kind's manager list; 0 for decoders.
    int GetDeviceNum() const;
    // No device at that position (past the end included); true for decoders.
    bool IsEmpty(int position) const;
    // Logs in the device at that position, or refreshes and arms it when it
    // is logged in already. A device removed meanwhile is skipped.
    void Login(int position);

    // The completion flags of the cycle under way, in hand-over order.
    void ClearFlags();
    int AddFlag();
    void SetFlagDone(int index);
    bool AllFlagsDone();

    // One timed wait on the stop semaphore on the program's clock: true when
    // the stop was asked for.
    bool WaitForStop(unsigned int milliseconds);

private:
    void WriteLoginLog(int line, const char* format) const;

    CDeviceType m_kind = DeviceDVR;
    ZUL_THREAD m_hThread = ZUL_INVALID_THREAD;
    ZUL_SEM m_stopSem = nullptr;
    std::vector<bool> m_vecDone;
    ZUL_MUTEX m_doneMutex = nullptr;
    bool m_bRunning = false;
};

// The worker thread's procedure; the parameter is the CLoginDevice.
void* DevicesLoginProc(void* param);
// The pool's task procedure; the parameter is a task record of the worker.
void* DeviceLoginPoolProc(void* param);

#endif
