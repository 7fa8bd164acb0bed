#include "EventAbility.h"

#include "CapabilityRead.h"
#include "CMarkupSTL.h"

namespace KELO_CORE_NS {

ExceptionAlarm::ExceptionAlarm(const std::string& xml) { Parse(xml); }

void ExceptionAlarm::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, "ExceptionAlarm");
    ReadOptions(*this, reader, "exceptionType", exceptionType, CapableRule::IfCapable);
    ReadOptions(*this, reader, "alarmHandleType", alarmHandleType, CapableRule::IfCapable);
}

AlarmIn::AlarmIn(const std::string& xml) { Parse(xml); }

void AlarmIn::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, "AlarmIn");
    ReadNumber(*this, reader, "alarmTime", alarmTime, CapableRule::OnPresence);
    ReadOptions(*this, reader, "alarmHandleType", alarmHandleType, CapableRule::IfCapable);
}

AlarmOut::AlarmOut(const std::string& xml) { Parse(xml); }

void AlarmOut::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, "AlarmOut");
    ReadNumber(*this, reader, "alarmTime", alarmTime, CapableRule::OnPresence);
    ReadOptions(*this, reader, "pulseDuration", pulseDuration, CapableRule::IfCapable);
}

FaceDetection::FaceDetection(const std::string& xml) { Parse(xml); }

void FaceDetection::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, "FaceDetection");
    ReadPresent(*this, reader, "detectFaceEnable", detectFaceEnable, CapableRule::OnPresence);
    ReadMinMaxAttributes(*this, reader, "detectFaceSensitive", detectFaceSensitive, CapableRule::IfCapable);
    ReadOptions(*this, reader, "alarmHandleType", alarmHandleType, CapableRule::IfCapable);
    ReadNumber(*this, reader, "alarmTime", alarmTime, CapableRule::OnPresence);
    ReadTrueText(*this, reader, "triggerRecord", triggerRecord, TrueText::SetsOnly, CapableRule::WhenTrue);
}

Abnormal::Abnormal(const std::string& xml) { Parse(xml); }

void Abnormal::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadMinMaxAttributes(*this, reader, "sensitivityLevel", sensitivityLevel, CapableRule::OnPresence);
    ReadOptions(*this, reader, "audioMode", audioMode, CapableRule::IfCapable);
    ReadOptions(*this, reader, "enable", enable, CapableRule::IfCapable);
    ReadMinMaxAttributes(*this, reader, "threshold", threshold, CapableRule::OnPresence);
}

VoiceDetection::VoiceDetection(const std::string& xml) { Parse(xml); }

void VoiceDetection::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadOptions(*this, reader, "enable", enable, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "Abnormal", abnormal, CapableRule::IfCapable);
    ReadNumber(*this, reader, "alarmTime", alarmTime, CapableRule::OnPresence);
    ReadOptions(*this, reader, "alarmHandleType", alarmHandleType, CapableRule::IfCapable);
}

DefocusDetection::DefocusDetection(const std::string& xml) { Parse(xml); }

void DefocusDetection::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadOptions(*this, reader, "enable", enable, CapableRule::IfCapable);
    ReadOptions(*this, reader, "alarmHandleType", alarmHandleType, CapableRule::IfCapable);
}

SceneChangeDetection::SceneChangeDetection(const std::string& xml) { Parse(xml); }

void SceneChangeDetection::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadOptions(*this, reader, "enable", enable, CapableRule::IfCapable);
    ReadMinMaxAttributes(*this, reader, "sensitiveLevel", sensitiveLevel, CapableRule::OnPresence);
    ReadNumber(*this, reader, "alarmTime", alarmTime, CapableRule::OnPresence);
    ReadOptions(*this, reader, "alarmHandleType", alarmHandleType, CapableRule::IfCapable);
    ReadTrueText(*this, reader, "sceneChangeDetectionRecord", sceneChangeDetectionRecord, TrueText::SetsOrClears,
                 CapableRule::OnPresence);
}

Track::Track(const std::string& xml) { Parse(xml); }

void Track::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadOptions(*this, reader, "trackEnable", trackEnable, CapableRule::IfCapable);
    ReadTrueTextWithin(*this, reader, "ManualTrace", "enabled", manualTrace, TrueText::SetsOnly,
                       CapableRule::OnPresence);
}

AlertLine::AlertLine(const std::string& xml) { Parse(xml); }

void AlertLine::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadNumber(*this, reader, "id", id, CapableRule::OnPresence);
    ReadOptions(*this, reader, "crossDirection", crossDirection, CapableRule::IfCapable);
    ReadMinMaxAttributes(*this, reader, "sensitivityLevel", sensitivityLevel, CapableRule::OnPresence);
}

TraversingVirtualPlane::TraversingVirtualPlane(const std::string& xml) { Parse(xml); }

void TraversingVirtualPlane::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadOptions(*this, reader, "enable", enable, CapableRule::IfCapable);
    ReadNumber(*this, reader, "alertlineNum", alertlineNum, CapableRule::OnPresence);
    ReadSubDocument(*this, reader, "AlertLine", alertLine, CapableRule::IfCapable);
    ReadNumber(*this, reader, "alarmTime", alarmTime, CapableRule::OnPresence);
    ReadOptions(*this, reader, "alarmHandleType", alarmHandleType, CapableRule::IfCapable);
    ReadNumber(*this, reader, "holidayTimeSlotNum", holidayTimeSlotNum, CapableRule::OnPresence);
    ReadBoolean(*this, reader, "supportLogNotCfg", supportLogNotCfg, CapableRule::OnPresence);
}

Intrusiongion::Intrusiongion(const std::string& xml) { Parse(xml); }

void Intrusiongion::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadNumber(*this, reader, "id", id, CapableRule::OnPresence);
    ReadMinMaxAttributes(*this, reader, "regionNum", regionNum, CapableRule::OnPresence);
    ReadMinMaxAttributes(*this, reader, "duration", duration, CapableRule::OnPresence);
    ReadMinMaxAttributes(*this, reader, "sensitivityLevel", sensitivityLevel, CapableRule::OnPresence);
    ReadMinMaxAttributes(*this, reader, "rate", rate, CapableRule::OnPresence);
}

FieldDetection::FieldDetection(const std::string& xml) { Parse(xml); }

void FieldDetection::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadOptions(*this, reader, "enable", enable, CapableRule::IfCapable);
    ReadNumber(*this, reader, "intrusiongionNum", intrusiongionNum, CapableRule::OnPresence);
    ReadSubDocument(*this, reader, "Intrusiongion", intrusiongion, CapableRule::IfCapable);
    ReadNumber(*this, reader, "alarmTime", alarmTime, CapableRule::OnPresence);
    ReadOptions(*this, reader, "alarmHandleType", alarmHandleType, CapableRule::IfCapable);
    ReadNumber(*this, reader, "holidayTimeSlotNum", holidayTimeSlotNum, CapableRule::OnPresence);
}

VCADetection::VCADetection(const std::string& xml) { Parse(xml); }

void VCADetection::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadOptions(*this, reader, "enable", enable, CapableRule::IfCapable);
    ReadNumber(*this, reader, "alarmTime", alarmTime, CapableRule::OnPresence);
    ReadOptions(*this, reader, "alarmHandleType", alarmHandleType, CapableRule::IfCapable);
    ReadBoolean(*this, reader, "preset", preset, CapableRule::OnPresence);
    ReadBoolean(*this, reader, "cruise", cruise, CapableRule::OnPresence);
    ReadBoolean(*this, reader, "ptzTrack", ptzTrack, CapableRule::OnPresence);
}

EventAbility::EventAbility(const std::string& xml) { Parse(xml); }

void EventAbility::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, "EventAbility");
    ReadNumber(*this, reader, "channelNO", channelNO, CapableRule::OnPresence);
    ReadSubDocument(*this, reader, "ExceptionAlarm", exceptionAlarm, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "AlarmIn", alarmIn, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "AlarmOut", alarmOut, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "FaceDetection", faceDetection, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "VoiceDetection", voiceDetection, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "Track", track, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "TraversingVirtualPlane", traversingVirtualPlane, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "FieldDetection", fieldDetection, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "DefousDetection", defocusDetection, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "SceneChangeDetection", sceneChangeDetection, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "VCADetection", vcaDetection, CapableRule::IfCapable);
}

}  // namespace KELO_CORE_NS
