#include "JpegCaptureAbility.h"

#include "CapabilityRead.h"
#include "CMarkupSTL.h"
#include "Public/GuiVariant.h"

namespace KELO_CORE_NS {

ResolutionEntry::ResolutionEntry(const std::string& xml) { Parse(xml); }

void ResolutionEntry::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadText(*this, reader, "resolutionName", resolutionName, CapableRule::OnPresence);
    ReadNumber(*this, reader, "index", index, CapableRule::OnPresence);
}

ManualCapture::ManualCapture(const std::string& xml) { Parse(xml); }

void ManualCapture::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadEntries(*this, reader, "ResolutionEntry", resolutionEntries, CapableRule::IfCapable);
}

template <int Days>
void DayCaptureTypes<Days>::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadOptions(*this, reader, "captureType", captureType, CapableRule::IfCapable);
}

template class DayCaptureTypes<0>;
template class DayCaptureTypes<1>;

template <int Days>
void CaptureTimeSlots<Days>::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadNumber(*this, reader, "slotNum", slotNum, CapableRule::OnPresence);
    ReadOptions(*this, reader, "captureType", captureType, CapableRule::IfCapable);
}

template class CaptureTimeSlots<0>;
template class CaptureTimeSlots<1>;

TimingCap::TimingCap(const std::string& xml) { Parse(xml); }

void TimingCap::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadEntries(*this, reader, "ResolutionEntry", resolutionEntries, CapableRule::IfCapable);
    ReadText(*this, reader, "intervalUnit", intervalUnit, CapableRule::OnPresence);
    ReadInterval(*this, reader, "interval", interval, CapableRule::Never);
    ReadMinMaxAttributes(*this, reader, "RecorderDuration", recorderDuration, CapableRule::Never);
    ReadSubDocument(*this, reader, "DayCapture", dayCapture, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "TimeSlot", timeSlot, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "HolidayDay", holidayDay, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "HolidayTimeSlot", holidayTimeSlot, CapableRule::IfCapable);
}

EventCap::EventCap(const std::string& xml) { Parse(xml); }

void EventCap::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadOptions(*this, reader, "eventType", eventType, CapableRule::IfCapable);
    ReadEntries(*this, reader, "ResolutionEntry", resolutionEntries, CapableRule::IfCapable);
    ReadText(*this, reader, "intervalUnit", intervalUnit, CapableRule::OnPresence);
    ReadInterval(*this, reader, "interval", interval, CapableRule::Never);
    ReadMinMaxAttributes(*this, reader, "capTimes", capTimes, CapableRule::Never);
    ReadOptions(*this, reader, "eventCapChan", eventCapChan, CapableRule::IfCapable);
    ReadOptions(*this, reader, "alarmInCapChan", alarmInCapChan, CapableRule::IfCapable);
}

SchedCapture::SchedCapture(const std::string& xml) { Parse(xml); }

void SchedCapture::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadSubDocument(*this, reader, "TimingCap", timingCap, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "EventCap", eventCap, CapableRule::IfCapable);
}

JpegCaptureAbility::JpegCaptureAbility(const std::string& xml) { Parse(xml); }

void JpegCaptureAbility::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    // The program's older form looks for its own root and otherwise among
    // the top-level elements, where a root of another name hides the rows.
    if constexpr (kKeloLibraryBuild) {
        EnterAnyRoot(reader);
    } else {
        EnterRootNamed(reader, "JpegCaptureAbility");
    }
    ReadUnsignedNumber(*this, reader, "channelNO", channelNO, CapableRule::OnPresence);
    ReadSubDocument(*this, reader, "ManualCapture", manualCapture, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "SchedCapture", schedCapture, CapableRule::IfCapable);
}

}  // namespace KELO_CORE_NS
