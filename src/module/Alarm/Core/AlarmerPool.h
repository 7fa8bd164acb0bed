#ifndef KELO_MODULE_ALARM_CORE_ALARMERPOOL_H
#define KELO_MODULE_ALARM_CORE_ALARMERPOOL_H

#include "Alarm/Core/CAlarmInfoMemPoolBase.h"
#include "XRNetSDK.h"

namespace Kelo7310 {
namespace details {

// The body structure of each pooled SDK alarm command.
template <int N>
struct Int2AlarmType;
template <>
struct Int2AlarmType<COMM_ALARM> {
    using Type = NET_DVR_ALARMINFO;
};
template <>
struct Int2AlarmType<COMM_ALARM_V30> {
    using Type = NET_DVR_ALARMINFO_V30;
};
template <>
struct Int2AlarmType<COMM_ALARM_RULE> {
    using Type = tagNET_VCA_RULE_ALARM;
};
template <>
struct Int2AlarmType<COMM_UPLOAD_FACESNAP_RESULT> {
    using Type = tagNET_VCA_FACESNAP_RESULT;
};
template <>
struct Int2AlarmType<COMM_ALARM_DEFOCUS> {
    using Type = tagNET_DVR_DEFOCUS_ALARM;
};
template <>
struct Int2AlarmType<COMM_SCENECHANGE_DETECTION_UPLOAD> {
    using Type = tagNET_DVR_SCENECHANGE_DETECTION_RESULT;
};
template <>
struct Int2AlarmType<COMM_ALARM_AUDIOEXCEPTION> {
    using Type = tagNET_DVR_AUDIOEXCEPTION_ALARM;
};

// A block of the command's body pool; the SDK hands a body of the
// structure's size, so the length is not needed.
template <int N>
typename Int2AlarmType<N>::Type* MallocImpl(unsigned long /*length*/) {
    return CAlarmInfoMemPoolBase<typename Int2AlarmType<N>::Type>::SafeMalloc();
}

// Bodies are plain data: the block goes back without a destructor.
template <int N>
bool FreeImpl(typename Int2AlarmType<N>::Type* body) {
    return CAlarmInfoMemPoolBase<typename Int2AlarmType<N>::Type>::FreeBlock(body);
}

}  // namespace details

// A buffer for the body of one SDK alarm message: a pooled block of the
// command's structure for the seven pooled commands, whatever the length;
// otherwise a heap array of exactly `length` bytes. Throws std::bad_alloc.
unsigned char* AlarmerPoolMallocHelper(int command, unsigned int length);
// Gives back a buffer of AlarmerPoolMallocHelper taken with the same
// command; false for null.
bool AlarmerPoolFreeHelper(int command, unsigned char* buffer);

}  // namespace Kelo7310

#endif
