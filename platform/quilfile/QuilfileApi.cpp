/*
 * Puts a C interface for pulling recorded streams by time over the simulated media. Starting a
 * stream yields the handle that the position and stop calls take, and the data goes to the
 * caller's callback. A failing call leaves its reason in a per-thread variable. Success does not
 * reset it, so read it right after a failure, on the same thread.
 */
#include "QuilfileSDK.h"

#include <ctime>
#include <string>

#include "CSimMedia.h"
#include "CSimWorld.h"

namespace {

thread_local int t_quilLastError = 0;

bool QuilLocalTime(const QUIL_FILE_TIME* t, time_t* out) {
    return t &&
           kelosim::CSimMedia::LocalTimeOf(t->dwYear, t->dwMonth, t->dwDay, t->dwHour, t->dwMinute, t->dwSecond, out);
}

}  // namespace

extern "C" {

int QUIL_FILE_GetStreamByTimeEx(const QUIL_FILE_SOURCE* pSource, const QUIL_FILE_TIME* pBegin,
                                const QUIL_FILE_TIME* pEnd, int nDiskNo, int nBlockKB, QUIL_FILE_DATA_CALLBACK fnData,
                                void* pUser) {
    (void)nBlockKB;
    // Taken before the arguments are checked, so an injected failure wins over a parameter error.
    if (const uint32_t injected = kelosim::CSimWorld::Instance().Faults().TakeFailure("QUIL_FILE_GetStreamByTimeEx")) {
        t_quilLastError = static_cast<int>(injected);
        return -1;
    }
    time_t from = 0, to = 0;
    if (!pSource || !pSource->szLocalPath || !fnData || !QuilLocalTime(pBegin, &from) || !QuilLocalTime(pEnd, &to)) {
        t_quilLastError = QUIL_FILE_ERR_PARAMETER;
        return -1;
    }
    // Captured by value, because data may arrive after this call has returned.
    auto sink = [fnData, pUser](int32_t handle, uint32_t type, const uint8_t* data, uint32_t length) {
        fnData(handle, type, const_cast<unsigned char*>(data), length, pUser);
    };
    int32_t handle = -1;
    const uint32_t error =
        kelosim::CSimMedia::Instance().StartShareStream(pSource->szLocalPath, from, to, nDiskNo, sink, &handle);
    if (error != 0) {
        t_quilLastError = static_cast<int>(error);
        return -1;
    }
    return handle;
}

int QUIL_FILE_GetPos(int nHandle) {
    if (const uint32_t injected = kelosim::CSimWorld::Instance().Faults().TakeFailure("QUIL_FILE_GetPos")) {
        t_quilLastError = static_cast<int>(injected);
        // Failure is 200 here, not -1 as in the neighbouring calls; compare with it before using
        // the result as a position.
        return 200;
    }
    const int position = kelosim::CSimMedia::Instance().SharePos(nHandle);
    if (position < 0) {
        t_quilLastError = QUIL_FILE_ERR_PARAMETER;
        return 200;
    }
    return position;
}

int QUIL_FILE_Stop(int nHandle) {
    if (kelosim::CSimMedia::Instance().StopShareStream(nHandle) != 0) {
        t_quilLastError = QUIL_FILE_ERR_PARAMETER;
        return -1;
    }
    return 0;
}

int QUIL_FILE_GetLastError(void) { return t_quilLastError; }

}  // extern "C"
