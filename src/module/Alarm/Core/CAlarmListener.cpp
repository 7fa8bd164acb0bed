/*
 * Decides which alarms reach a listener and takes a registered listener off the alarm centre when
 * it is destroyed.
 */
#include "Alarm/Core/CAlarmListener.h"

#include "Alarm/Core/CAlarmCenter.h"

namespace Kelo7310 {

CAlarmListener::~CAlarmListener() {
    // A listener never registered leaves the centre alone, not even making it.
    if (m_bRegistered) {
        CSingleton<CAlarmCenter>::Instance()->UnregisterListener(this);
    }
}

bool CAlarmListener::Matches(const CAlarmInfo& alarm) {
    if (FilterAlarmType(alarm.GetAlarmType())) {
        return false;
    }
    // With device 5 and channel 7 set, a record of device 9 on channel 7 matches, while a device
    // record does not: its channel is kNoChannel, which differs from 7.
    if (m_nChannelLSH != kAny) {
        return m_nChannelLSH == alarm.GetChannelLSH();
    }
    return m_nDeviceLSH == kAny || m_nDeviceLSH == alarm.GetDeviceLSH();
}

bool CAlarmListener::IsNotVideoAlarm(AlarmType::Type type) {
    switch (type) {
        case AlarmType::Semaphore:
        case AlarmType::SignalLoss:
        case AlarmType::MotionDetection:
        case AlarmType::MaskAlarm:
        case AlarmType::VidoSignalExcepted:
        case AlarmType::RecordExcepted:
            return false;
        default:
            return true;
    }
}

}  // namespace Kelo7310
