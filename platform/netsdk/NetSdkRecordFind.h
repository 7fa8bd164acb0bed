#ifndef NETSDK_NETSDKRECORDFIND_H
#define NETSDK_NETSDKRECORDFIND_H

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <type_traits>

#include "CNetSdkCall.h"
#include "CSimMedia.h"
#include "NetSdkTime.h"
#include "SimBytes.h"
#include "simctl/SimMediaControl.h"
#include "xrnetsdk/NetSdkBackup.h"
#include "xrnetsdk/NetSdkCore.h"
#include "xrnetsdk/NetSdkStream.h"

// The record searches of both record sizes: their conditions and found
// records share the fields the simulated recordings fill.

// A time as asked, field by field: "Y-M-D h:m:s".
inline std::string NetSdkTimeText(const NET_DVR_TIME* t) {
    if (t == nullptr) {
        return std::string("none");
    }
    char out[64];
    std::snprintf(out, sizeof(out), "%u-%u-%u %u:%u:%u", t->dwYear, t->dwMonth, t->dwDay, t->dwHour, t->dwMinute,
                  t->dwSecond);
    return std::string(out);
}

// The larger search also names the lock filter it asks for.
inline std::string NetSdkLockText(const NET_DVR_FILECOND*) { return std::string(); }
inline std::string NetSdkLockText(const NET_DVR_FILECOND_V40* condition) {
    return " locked=" + std::to_string(condition->dwIsLocked);
}

template <class Condition>
LONG NetSdkFindRecords(const char* function, LONG login, const Condition* condition) {
    CNetSdkCall call(function, login,
                     condition != nullptr ? "channel=" + std::to_string(condition->lChannel) +
                                                " type=" + std::to_string(condition->dwFileType) +
                                                " from=" + NetSdkTimeText(&condition->struStartTime) + " to=" +
                                                NetSdkTimeText(&condition->struStopTime) + NetSdkLockText(condition)
                                          : "");
    DWORD error = call.Begin();
    time_t from = 0, to = 0;
    if (error == 0 && condition == nullptr) {
        error = NET_DVR_PARAMETER_ERROR;
    }
    if (error == 0 && (!NetSdkSpanToLocal(&condition->struStartTime, &condition->struStopTime, &from, &to))) {
        error = NET_DVR_TIME_INPUT_ERROR;
    }
    int32_t handle = -1;
    if (error == 0) {
        const auto* number = reinterpret_cast<const char*>(condition->sCardNumber);
        const std::string card = condition->dwUseCardNo != 0
                                     ? std::string(number, strnlen(number, sizeof(condition->sCardNumber)))
                                     : std::string();
        // The larger search reads its lock filter and lists the whole span;
        // the older one ignores the filter and ends a pass at the limit.
        constexpr bool larger = std::is_same<Condition, NET_DVR_FILECOND_V40>::value;
        error = kelosim::CSimMedia::Instance().FindFile(
            login, condition->lChannel, condition->dwFileType, from, to, card, &handle,
            larger ? condition->dwIsLocked : NET_DVR_RECORD_ALL,
            larger ? static_cast<size_t>(-1) : static_cast<size_t>(NET_DVR_FIND_PASS_LIMIT));
    }
    return call.Finish(error) ? handle : -1;
}

template <class Found>
LONG NetSdkFindNextRecord(const char* function, LONG handle, Found* found) {
    CNetSdkCall call(function, -1, "handle=" + std::to_string(handle));
    LONG refused = -1;
    if (!call.BeginNext(found, &refused)) {
        return refused;
    }
    simctl::RecordSegment segment;
    uint32_t searchError = 0;
    const int status = kelosim::CSimMedia::Instance().FindNext(handle, &segment, &searchError);
    if (status == NET_DVR_FILE_SUCCESS) {
        std::memset(found, 0, sizeof(*found));
        kelosim::PutText(reinterpret_cast<uint8_t*>(found->sFileName), 0, sizeof(found->sFileName), segment.fileName);
        NetSdkLocalToTime(segment.begin, &found->struStartTime);
        NetSdkLocalToTime(segment.end, &found->struStopTime);
        found->dwFileSize = segment.size;
        found->byFileType = static_cast<BYTE>(segment.type);
        found->byLocked = segment.locked ? 1 : 0;
        kelosim::PutText(reinterpret_cast<uint8_t*>(found->sCardNum), 0, sizeof(found->sCardNum), segment.cardNumber);
    }
    call.Finish(searchError);
    return status;
}

#endif
