#ifndef KELO_UI_LOGTIMELESSFUNCTOR_H
#define KELO_UI_LOGTIMELESSFUNCTOR_H

#include <ctime>

#include "XRNetSDK.h"

namespace qKelo7310 {

// Orders device log times, oldest first. A time is read as local civil
// time (daylight saving decided by the system, as the server's clock shows
// it) and compared in seconds; times of the same second are equal.
struct LogTimeLessFunctor {
    static time_t ToSeconds(const NET_DVR_TIME& time);
    bool operator()(const NET_DVR_TIME& left, const NET_DVR_TIME& right) const;
};

}  // namespace qKelo7310

#endif
