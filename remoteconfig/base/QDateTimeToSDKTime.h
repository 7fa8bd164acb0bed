#ifndef YK_CONFIG_BASE_QDATETIMETOSDKTIME_H
#define YK_CONFIG_BASE_QDATETIMETOSDKTIME_H

#include <QDateTime>

#include "XRNetSDK.h"

namespace YKConfig {

// The fields as the date-time shows them, milliseconds dropped: the device
// reads the record in its own local time, so no zone is applied.
void QDateTimeToSDKTime(const QDateTime& dateTime, NET_DVR_TIME& time);

}  // namespace YKConfig

#endif
