#ifndef NETSDK_NETSDKTIME_H
#define NETSDK_NETSDKTIME_H

#include <ctime>

#include "xrnetsdk/NetSdkDevice.h"

// The device's local time in the SDK's six numbers and back.

// False when the numbers are not a date (or `t` is null).
bool NetSdkTimeToLocal(const NET_DVR_TIME* t, time_t* out);
// A condition's start and stop; false when either is not a date.
bool NetSdkSpanToLocal(const NET_DVR_TIME* start, const NET_DVR_TIME* stop, time_t* from, time_t* to);
// All zero for a time before 1970 or one the calendar cannot show.
void NetSdkLocalToTime(time_t value, NET_DVR_TIME* t);

#endif
