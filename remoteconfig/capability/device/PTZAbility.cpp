/*
 * Turns a channel's PTZ capability XML into a tree of objects that hold what the device supports.
 * PTZAbility::Parse steps into the root and passes the text of each child element to the class for
 * it, which builds its own reader and parses that text in the same way. Capability travels back
 * up: a part that ends up capable makes the document capable too. Parsing twice into one object
 * adds to what it already holds.
 */
#include "PTZAbility.h"

#include "CapabilityRead.h"
#include "CMarkupSTL.h"

namespace KELO_CORE_NS {

// The default argument is an empty string, on which Parse returns at once, so an object built
// without text keeps its in-class defaults.
PTZControl::PTZControl(const std::string& xml) { Parse(xml); }

void PTZControl::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    // The result of EnterRootNamed is not checked, here or in the other classes below: reading
    // goes on even when the text has no such element at its top.
    EnterRootNamed(reader, "PTZControl");
    ReadOptions(*this, reader, "controlType", controlType, CapableRule::IfCapable);
}

Patrol::Patrol(const std::string& xml) { Parse(xml); }

void Patrol::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, "Patrol");
    // With IfCapable a range counts through its limits: a patrolNum of 1 to 8 makes the Patrol
    // capable, and through it the PTZAbility, while four ranges of 0 to 0 change nothing.
    ReadMinMaxAttributes(*this, reader, "patrolNum", patrolNum, CapableRule::IfCapable);
    ReadMinMaxAttributes(*this, reader, "presetNum", presetNum, CapableRule::IfCapable);
    ReadMinMaxAttributes(*this, reader, "dwellTime", dwellTime, CapableRule::IfCapable);
    ReadMinMaxAttributes(*this, reader, "speed", speed, CapableRule::IfCapable);
}

Preset::Preset(const std::string& xml) { Parse(xml); }

void Preset::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, "Preset");
    ReadMinMaxAttributes(*this, reader, "presetNum", presetNum, CapableRule::IfCapable);
}

PTZZoomIn::PTZZoomIn(const std::string& xml) { Parse(xml); }

void PTZZoomIn::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, "PTZZoomIn");
    // An enabled element with the opt "false" therefore makes this part capable while enabled
    // stays false, so a caller that wants the feature itself has to look at the flag.
    ReadOptSetsOnEqual(*this, reader, "enabled", "true", enabled, CapableRule::OnPresence);
}

Pattern::Pattern(const std::string& xml) { Parse(xml); }

void Pattern::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, "Pattern");
    ReadOptions(*this, reader, "operateType", operateType, CapableRule::IfCapable);
    ReadMinMaxAttributes(*this, reader, "patternID", patternID, CapableRule::IfCapable);
}

ParkAction::ParkAction(const std::string& xml) { Parse(xml); }

void ParkAction::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, "ParkAction");
    ReadMinMaxAttributes(*this, reader, "parkTime", parkTime, CapableRule::IfCapable);
    ReadOptions(*this, reader, "actionType", actionType, CapableRule::IfCapable);
    ReadMinMaxAttributes(*this, reader, "patrolID", patrolID, CapableRule::IfCapable);
    ReadMinMaxAttributes(*this, reader, "presetID", presetID, CapableRule::IfCapable);
    ReadMinMaxAttributes(*this, reader, "patternID", patternID, CapableRule::IfCapable);
}

SchduleTask::SchduleTask(const std::string& xml) { Parse(xml); }

void SchduleTask::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, "SchduleTask");
    ReadOptions(*this, reader, "enable", enable, CapableRule::IfCapable);
    // A maxTimeNum of 8 is stored, but a document that states nothing else leaves the capable
    // state as it was.
    ReadNumber(*this, reader, "maxTimeNum", maxTimeNum, CapableRule::Never);
    ReadMinMaxAttributes(*this, reader, "parkTime", parkTime, CapableRule::IfCapable);
    ReadOptions(*this, reader, "actionType", actionType, CapableRule::IfCapable);
    ReadMinMaxAttributes(*this, reader, "patrolID", patrolID, CapableRule::IfCapable);
    ReadMinMaxAttributes(*this, reader, "presetID", presetID, CapableRule::IfCapable);
    ReadMinMaxAttributes(*this, reader, "patternID", patternID, CapableRule::IfCapable);
    ReadMinMaxAttributes(*this, reader, "auxoutput", auxoutput, CapableRule::IfCapable);
}

PTZAbility::PTZAbility(const std::string& xml) { Parse(xml); }

void PTZAbility::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, "PTZAbility");
    ReadSubDocument(*this, reader, "PTZControl", ptzControl, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "Patrol", patrol, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "Preset", preset, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "PTZZoomIn", ptzZoomIn, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "Pattern", pattern, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "ParkAction", parkAction, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "SchduleTask", scheduleTask, CapableRule::IfCapable);
}

}  // namespace KELO_CORE_NS
