#include "SyncTimeMgr/CSyncTimeMgr.h"

#include <cstdio>
#include <ctime>

#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/SystemCfgMgr/CSystemCfg.h"
#include "InfoMgr/SystemCfgMgr/CSystemCfgMgr.h"
#include "Log/LogText.h"
#include "Zul.h"

namespace Kelo7310 {

namespace {

const unsigned kSyncTimePeriodMs = 1000;

long SyncTimeNow() { return static_cast<long>(ZUL_GetWallTime() / 1000); }

// The moment of the local day of `day` at `secondsOfDay`, the system
// deciding daylight saving.
long SyncTimeOnDay(long day, long secondsOfDay) {
    const time_t t = static_cast<time_t>(day);
    struct tm local {};
    localtime_r(&t, &local);
    local.tm_hour = static_cast<int>(secondsOfDay / 3600);
    local.tm_min = static_cast<int>(secondsOfDay / 60 % 60);
    local.tm_sec = static_cast<int>(secondsOfDay % 60);
    local.tm_isdst = -1;
    return static_cast<long>(mktime(&local));
}

}  // namespace

CSyncTimeMgr::~CSyncTimeMgr() { EndThread(); }

void CSyncTimeMgr::InitSyncTimeMgr() {
    CSystemCfg* cfg = CSingleton<CSystemCfgMgr>::Instance()->GetSystemCfg();
    if (cfg != nullptr && cfg->GetIsAutoSyncTime()) {
        StartSyncTime();
    }
}

void CSyncTimeMgr::UninitSyncTimeMgr() { EndThread(); }

bool CSyncTimeMgr::StartSyncTime() { return BeginThread(); }

void CSyncTimeMgr::StopSyncTime() { EndThread(); }

bool CSyncTimeMgr::InitInstance() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lastPass = -1;
    }
    KELO_LOG_TEXT(INF, "[tq][CCheckTimeMgr::InitInstance]校时线程启动");
    return true;
}

void CSyncTimeMgr::ExitInstance() { KELO_LOG_TEXT(INF, "[tq][CCheckTimeMgr::ExitInstance]校时线程结束"); }

bool CSyncTimeMgr::Run() {
    CheckPass();
    WaitForPeriod(kSyncTimePeriodMs);
    return true;
}

bool CSyncTimeMgr::ParseSyncTime(const std::string& text, long& seconds) {
    int hour = 0;
    int minute = 0;
    int second = 0;
    int used = 0;
    if (std::sscanf(text.c_str(), "%2d:%2d:%2d%n", &hour, &minute, &second, &used) != 3 ||
        static_cast<size_t>(used) != text.size() || text.find_first_of("+- ") != std::string::npos || hour > 23 ||
        minute > 59 || second > 59) {
        return false;
    }
    seconds = hour * 3600L + minute * 60L + second;
    return true;
}

void CSyncTimeMgr::CheckPass() {
    CSystemCfg* cfg = CSingleton<CSystemCfgMgr>::Instance()->GetSystemCfg();
    const long now = SyncTimeNow();
    long previous = -1;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        previous = m_lastPass;
        m_lastPass = now;
    }
    long secondsOfDay = 0;
    if (cfg == nullptr || previous < 0 || !ParseSyncTime(cfg->GetSyncTime(), secondsOfDay)) {
        return;
    }
    // The latest moment at SyncTime not after now; a pass that comes late
    // (a slow device, a busy machine) still finds it in its interval.
    long due = SyncTimeOnDay(now, secondsOfDay);
    if (due > now) {
        due = SyncTimeOnDay(now - 86400L, secondsOfDay);
    }
    if (due <= previous || due > now) {
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        CSingleton<CDeviceMgr>::Instance()->CheckTimeAll(m_vecSucc, m_vecFail);
    }
    NotifyObservers(StateSynchronized);
}

}  // namespace Kelo7310
