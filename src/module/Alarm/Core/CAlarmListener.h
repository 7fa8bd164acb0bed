#ifndef KELO_MODULE_ALARM_CORE_CALARMLISTENER_H
#define KELO_MODULE_ALARM_CORE_CALARMLISTENER_H

#include "Alarm/Core/CAlarmInfo.h"

namespace Kelo7310 {

class CAlarmCenter;

// A consumer of alarms: told when an alarm starts and when it finishes.
// The filters choose all alarms, the alarms of one device, or those of one
// channel; a subclass may also refuse alarm types.
//
// The record handed to either receive operation belongs to the alarm centre
// and is valid during the call only; keep a Duplicate() to hold on to it.
// Neither is called on the GUI thread.
//
// Destruction unregisters the listener, and waits for a finish being
// delivered to it on another thread. That happens in this base's destructor,
// after a subclass's own parts are gone: a subclass whose receive operations
// use its own state unregisters in its own destructor.
class CAlarmListener {
public:
    static constexpr unsigned int kAny = 0xFFFFFFFFu;

    CAlarmListener(unsigned int deviceLSH, unsigned int channelLSH)
        : m_nDeviceLSH(deviceLSH), m_nChannelLSH(channelLSH) {}
    CAlarmListener(const CAlarmListener&) = delete;
    CAlarmListener& operator=(const CAlarmListener&) = delete;
    virtual ~CAlarmListener();

    // An alarm has started, or was active when the listener registered.
    virtual void Receive(const CAlarmInfo* alarm) = 0;
    virtual void ReceiveFinishAlarm(const CAlarmInfo* alarm) {}
    // True for a type this listener does not want.
    virtual bool FilterAlarmType(AlarmType::Type type) { return false; }

    // Whether the alarm reaches this listener: its type is wanted, and a set
    // channel filter equals the record's channel (the device filter is then
    // ignored), or else the device filter is any or equals the device key,
    // whatever kind of object that key names.
    bool Matches(const CAlarmInfo& alarm);

    bool IsRegistered() const { return m_bRegistered; }
    unsigned int GetDeviceFilter() const { return m_nDeviceLSH; }
    unsigned int GetChannelFilter() const { return m_nChannelLSH; }

protected:
    // The types of alarms that concern a camera's picture: refused are those
    // of disks, video standard and illegal access, and every type above 10.
    static bool IsNotVideoAlarm(AlarmType::Type type);

private:
    friend class CAlarmCenter;

    unsigned int m_nDeviceLSH;
    unsigned int m_nChannelLSH;
    bool m_bRegistered = false;  // changed by the alarm centre under its lock
};

}  // namespace Kelo7310

#endif
