#include "CNetSdkCall.h"

#include <algorithm>
#include <functional>
#include <mutex>
#include <set>
#include <thread>

#include "CNetSdkLog.h"
#include "CSimActivity.h"
#include "CSimWorld.h"
#include "NetSdkErrorText.h"
#include "xrnetsdk/NetSdkCore.h"
#include "xrnetsdk/NetSdkStream.h"

namespace {
thread_local DWORD g_netSdkLastError = NET_DVR_NOERROR;
// Why the last failure happened, in words, when the call that failed knew
// more than its number says; null otherwise. The words are kept for the
// process's life, as the texts of the numbers are: a caller may hold the
// pointer as long as it likes.
thread_local const char* g_netSdkLastErrorText = nullptr;

const char* KeptErrorText(const std::string& why) {
    static std::mutex mutex;
    static std::set<std::string> kept;
    std::lock_guard<std::mutex> lock(mutex);
    return kept.insert(why).first->c_str();
}
}  // namespace

// A call counts as under way for its whole life, so that a test sees the
// calls that wait out a latency side by side.
CNetSdkCall::CNetSdkCall(const char* function, LONG login, std::string detail)
    : m_function(function), m_login(login), m_detail(std::move(detail)) {
    kelosim::CSimWorld::Instance().Calls().Enter(m_function);
}

CNetSdkCall::~CNetSdkCall() { kelosim::CSimWorld::Instance().Calls().Leave(m_function); }

DWORD CNetSdkCall::Begin() { return Begin(kelosim::CSimFaults::kNone, kelosim::CSimFaults::kNone); }

bool CNetSdkCall::BeginNext(const void* record, LONG* status) {
    const DWORD error = Begin();
    if (error == 0 && record != nullptr) {
        return true;
    }
    *status = error == 0 || error == NET_DVR_NOINIT ? -1 : NET_DVR_FILE_EXCEPTION;
    Finish(error != 0 ? error : NET_DVR_PARAMETER_ERROR);
    return false;
}

DWORD CNetSdkCall::Begin(int64_t command, int64_t channel) {
    kelosim::CSimWorld& world = kelosim::CSimWorld::Instance();
    if (!world.SdkInitialised()) {
        return NET_DVR_NOINIT;
    }
    kelosim::CSimActivity::Instance().Sleep(static_cast<unsigned>(std::max(0, world.Faults().LatencyFor(m_function))));
    const DWORD error = world.Faults().TakeFailure(m_function, command, channel);
    // A device refuses what the login's account has no right to.
    return error == 0 && m_login >= 0 ? world.CheckCallRight(m_login, m_function) : error;
}

BOOL CNetSdkCall::Finish(DWORD error) {
    if (error != NET_DVR_NOERROR) {
        // Success leaves the number alone: callers read it only after a failure.
        g_netSdkLastError = error;
        g_netSdkLastErrorText = nullptr;
    }
    kelosim::CSimWorld& world = kelosim::CSimWorld::Instance();
    simctl::CallRecord record;
    record.function = m_function;
    record.login = m_login;
    record.detail = m_detail;
    record.ok = error == NET_DVR_NOERROR;
    record.error = error;
    record.thread = std::hash<std::thread::id>()(std::this_thread::get_id());
    record.time = world.Clock().Now();
    world.Calls().Add(record);

    std::string line = std::string(m_function) + " login=" + std::to_string(m_login);
    if (!m_detail.empty()) {
        line += " " + m_detail;
    }
    if (error == NET_DVR_NOERROR) {
        CNetSdkLog::Instance().Write(3, line + " ok");
    } else {
        CNetSdkLog::Instance().Write(
            1, line + " failed, error " + std::to_string(error) + " (" + NetSdkErrorText(error) + ")");
    }
    return error == NET_DVR_NOERROR ? TRUE : FALSE;
}

DWORD CNetSdkCall::LastError() { return g_netSdkLastError; }

void CNetSdkCall::SetReason(DWORD reason) {
    g_netSdkLastError = reason;
    g_netSdkLastErrorText = nullptr;
}

BOOL CNetSdkCall::Finish(DWORD error, const std::string& why) {
    const BOOL ok = Finish(error);
    if (!ok && !why.empty()) {
        g_netSdkLastErrorText = KeptErrorText(why);
    }
    return ok;
}

const char* CNetSdkCall::LastErrorText() { return g_netSdkLastErrorText; }
