#ifndef KELO_MODULE_PUBLIC_NETSDKCONVENTION_H
#define KELO_MODULE_PUBLIC_NETSDKCONVENTION_H

// What every caller of the network device SDK does alike: keeping the
// thread's SDK error after a failed call, and moving times between the
// SDK's records and the local calendar.

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>

#include "Public/CBaseErrorCode.h"
#include "XRNetSDK.h"

namespace Kelo7310 {

// Right after a failed SDK call, on the same thread: stores (main, SDK, the
// thread's SDK error number) in the holder and writes one error log line,
// `failure` followed by ", error code: %d, error message: '%s'". The failure
// text names the object but never a password. Returns the number.
DWORD KeepNetSdkError(CBaseErrorCode& holder, ErrorMgrMainModule mainModule, const std::string& failure);

// The SDK's record of a local calendar time (year with century, month 1-12).
NET_DVR_TIME NetSdkTimeFromLocal(std::time_t value);
// Seconds since 1970 of the record read as local time; the system decides
// daylight saving. -1 when the record names no valid time.
std::time_t NetSdkTimeToLocal(const NET_DVR_TIME& time);
// The client's local time now, on the program's clock.
NET_DVR_TIME NetSdkTimeNow();

// How a search's next-result loop ended.
enum NetSdkFindEnd {
    NetSdkFindDone = 0,       // the partner said the search is over
    NetSdkFindFailed = 1,     // 1004: the search failed (the thread's SDK error tells why)
    NetSdkFindCancelled = 2,  // the caller's cancel mark was set
};

// The loop of every NET_DVR_FindNext... partner: `cancelled` is checked
// before each request; `next` asks for one result, answering 1000 (one
// result written: `take` takes it), 1002 (still searching: ask again after
// 10 ms on the program's clock), 1004 (failed) or anything else (done).
NetSdkFindEnd NetSdkFindLoop(const std::function<LONG()>& next, const std::function<void()>& take,
                             const std::function<bool()>& cancelled);

}  // namespace Kelo7310

#endif
