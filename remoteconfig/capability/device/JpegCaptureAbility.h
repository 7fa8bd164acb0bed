#ifndef YK_CONFIG_CAPABILITY_JPEGCAPTUREABILITY_H
#define YK_CONFIG_CAPABILITY_JPEGCAPTUREABILITY_H

// The picture capture capability of one channel: the resolutions of a manual
// capture, and for scheduled capture the timed capture (resolutions,
// interval, recording duration, day, slot and holiday capture types) and the
// event capture (event kinds, resolutions, interval, pictures per event,
// channels and alarm inputs). Every class reads the children of whatever
// element it is handed; the program's camera settings view keeps the older
// form of the document, which steps into a top-level JpegCaptureAbility and
// otherwise looks among the top-level elements.
//
// The interval codes the snapshot dialog shows: 1 to 5 one to five seconds,
// 6 ten minutes, 7 thirty minutes, 8 one hour, 9 twelve hours, 10 a day. It
// offers the codes when the interval's minimum equals its maximum, and
// otherwise a free value between them labelled with intervalUnit.

#include "CBaseCapability.h"
#include "MinMaxElement.h"
#include "MinMaxOrRangeElement.h"
#include "OptElement.h"

#include <string>
#include <vector>

namespace KELO_CORE_NS {

class ResolutionEntry : public CBaseCapability {
public:
    explicit ResolutionEntry(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    std::string resolutionName;
    int index = 0;  // the code the capture configuration stores
};

// Resolution lists append to what they hold.
class ManualCapture : public CBaseCapability {
public:
    explicit ManualCapture(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    std::vector<ResolutionEntry> resolutionEntries;
};

// The capture types of a whole day, for working days and holidays alike.
template <int Days>
class DayCaptureTypes : public CBaseCapability {
public:
    explicit DayCaptureTypes(const std::string& xml = std::string()) { Parse(xml); }
    void Parse(const std::string& xml);

    OptElement captureType;
};

using DayCapture = DayCaptureTypes<0>;
using HolidayDay = DayCaptureTypes<1>;

extern template class DayCaptureTypes<0>;
extern template class DayCaptureTypes<1>;

// The time slots of a day, for working days and holidays alike; a slot
// count counts even when it is 0.
template <int Days>
class CaptureTimeSlots : public CBaseCapability {
public:
    explicit CaptureTimeSlots(const std::string& xml = std::string()) { Parse(xml); }
    void Parse(const std::string& xml);

    unsigned int slotNum = 0;
    OptElement captureType;
};

using TimeSlot = CaptureTimeSlots<0>;
using HolidayTimeSlot = CaptureTimeSlots<1>;

extern template class CaptureTimeSlots<0>;
extern template class CaptureTimeSlots<1>;

class TimingCap : public CBaseCapability {
public:
    explicit TimingCap(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    std::vector<ResolutionEntry> resolutionEntries;
    std::string intervalUnit;
    MinMaxOrRangeElement interval;   // never makes the timed capture capable
    MinMaxElement recorderDuration;  // nor does this
    DayCapture dayCapture;
    TimeSlot timeSlot;
    HolidayDay holidayDay;
    HolidayTimeSlot holidayTimeSlot;
};

class EventCap : public CBaseCapability {
public:
    explicit EventCap(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    OptElement eventType;
    std::vector<ResolutionEntry> resolutionEntries;
    std::string intervalUnit;
    MinMaxOrRangeElement interval;  // never makes the event capture capable
    MinMaxElement capTimes;         // nor does this
    OptElement eventCapChan;
    OptElement alarmInCapChan;
};

class SchedCapture : public CBaseCapability {
public:
    explicit SchedCapture(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    TimingCap timingCap;
    EventCap eventCap;
};

class JpegCaptureAbility : public CBaseCapability {
public:
    explicit JpegCaptureAbility(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    int channelNO = -1;
    ManualCapture manualCapture;
    SchedCapture schedCapture;
};

}  // namespace KELO_CORE_NS

#endif
