#ifndef KELO_MODULE_PUBLIC_NETSDKCONVENTION_H
#define KELO_MODULE_PUBLIC_NETSDKCONVENTION_H

// What every caller of the network device SDK does alike: keeping the
// thread's SDK error after a failed call, and moving times between the
// SDK's records and the local calendar.

#include <cstdint>
#include <ctime>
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

}  // namespace Kelo7310

#endif
