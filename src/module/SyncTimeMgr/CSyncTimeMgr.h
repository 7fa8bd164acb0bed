#ifndef KELO_MODULE_SYNCTIMEMGR_CSYNCTIMEMGR_H
#define KELO_MODULE_SYNCTIMEMGR_CSYNCTIMEMGR_H

#include <mutex>
#include <string>
#include <vector>

#include "InfoMgr/DeviceMgr/Device/CDevice.h"
#include "Public/CBaseThread.h"
#include "Public/CSingleton.h"
#include "SyncTimeMgr/CObservableSyncTimeMgr.h"

namespace Kelo7310 {

// Sets the clock of every logged-in device to the client's local time once a
// day at the option SyncTime, while the option IsAutoSyncTime is on, and
// tells its observers (on its own thread) which devices took the time.
class CSyncTimeMgr : public CSingleton<CSyncTimeMgr>, public CObservableSyncTimeMgr, public CBaseThread {
    friend class CSingleton<CSyncTimeMgr>;

public:
    ~CSyncTimeMgr() override;

    // Starts the thread when the option is on.
    void InitSyncTimeMgr();
    void UninitSyncTimeMgr();
    bool StartSyncTime();
    void StopSyncTime();

    // The result of the last synchronisation; read inside Update.
    const std::vector<tagDeviceData>& GetLastSuccDeviceDatas() const { return m_vecSucc; }
    const std::vector<tagDeviceData>& GetLastFailDeviceDatas() const { return m_vecFail; }

    // One pass: synchronises when the time of day SyncTime fell in (previous
    // pass, now]. The first pass after a start only marks its time.
    void CheckPass();

    // Seconds after midnight of a time text "h:m:s" (one or two digits each);
    // false for anything else.
    static bool ParseSyncTime(const std::string& text, long& seconds);

protected:
    bool InitInstance() override;
    void ExitInstance() override;
    bool Run() override;

private:
    CSyncTimeMgr() = default;

    std::mutex m_mutex;  // the refill of the two lists, and the pass time
    std::vector<tagDeviceData> m_vecSucc;
    std::vector<tagDeviceData> m_vecFail;
    long m_lastPass = -1;  // seconds since 1970 of the previous pass; -1 none
};

}  // namespace Kelo7310

#endif
