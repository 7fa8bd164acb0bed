#ifndef KELO_MODULE_ALARM_CORE_ALARMRECORDS_H
#define KELO_MODULE_ALARM_CORE_ALARMRECORDS_H

#include "Alarm/Core/CChannelAlarmInfo.h"
#include "Alarm/Core/CDeviceAlarmInfo.h"

namespace Kelo7310 {

// The record class of every alarm type; whether it names a channel is part
// of the class.
using CSemaphoreAlarmInfo = CChannelAlarmInfo<AlarmType::Semaphore>;
using CHDDFullAlarmInfo = CDeviceAlarmInfo<AlarmType::HDDFull>;
using CSignalLossAlarmInfo = CChannelAlarmInfo<AlarmType::SignalLoss>;
using CMotionDetectionAlarmInfo = CChannelAlarmInfo<AlarmType::MotionDetection>;
using CHDDNotFormattedAlarmInfo = CDeviceAlarmInfo<AlarmType::HDDNotFormatted>;
using CHDDReadAndWriteFailedAlarmInfo = CDeviceAlarmInfo<AlarmType::HDDReadAndWriteFailed>;
using CMaskAlarmAlarmInfo = CChannelAlarmInfo<AlarmType::MaskAlarm>;
using CVideoStandardNotMatchAlarmInfo = CDeviceAlarmInfo<AlarmType::VideoStandardNotMatch>;
using CIllegalAccessAlarmInfo = CDeviceAlarmInfo<AlarmType::IllegalAccess>;
using CVidoSignalExceptedAlarmInfo = CChannelAlarmInfo<AlarmType::VidoSignalExcepted>;
using CRecordExceptedAlarmInfo = CChannelAlarmInfo<AlarmType::RecordExcepted>;
using CRaidExceptedAlarmInfo = CDeviceAlarmInfo<AlarmType::RaidExcepted>;
using CResolutionNotMatchAlarmInfo = CChannelAlarmInfo<AlarmType::ResolutionNotMatch>;
using CVcaTraversePlaneAlarmInfo = CChannelAlarmInfo<AlarmType::VcaTraversePlane>;
using CVcaIntrusionAlarmInfo = CChannelAlarmInfo<AlarmType::VcaIntrusion>;
using CUploadFaceSnapAlarmInfo = CChannelAlarmInfo<AlarmType::UploadFaceSnap>;
using CDefocusAlarmInfo = CChannelAlarmInfo<AlarmType::Defocus>;
using CSceneChangeAlarmInfo = CChannelAlarmInfo<AlarmType::SceneChange>;
using CAudioExceptionAlarmInfo = CChannelAlarmInfo<AlarmType::AudioException>;
using CAudioMutationAlarmInfo = CChannelAlarmInfo<AlarmType::AudioMutation>;

}  // namespace Kelo7310

#endif
