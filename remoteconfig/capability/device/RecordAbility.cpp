/*
 * Reads the recording and playback features of a device from below any top-level element. Flags
 * are only ever set by a true text, never cleared. The rule given with each read decides whether
 * that element also makes its owner capable, so a feature can be on in a document that is not
 * capable.
 */
#include "RecordAbility.h"

#include "CapabilityRead.h"
#include "CMarkupSTL.h"

namespace KELO_CORE_NS {

PlayBack::PlayBack(const std::string& xml) { Parse(xml); }

void PlayBack::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    // The speed limits are the attributes of controlSpeed itself.
    ReadSubDocument(*this, reader, "controlSpeed", controlSpeed, CapableRule::IfCapable);
    ReadTrueText(*this, reader, "playBackReverseByName", playBackReverseByName, TrueText::SetsOnly,
                 CapableRule::OnPresence);
    ReadTrueText(*this, reader, "playBackReverseByTime", playBackReverseByTime, TrueText::SetsOnly,
                 CapableRule::OnPresence);
    // A backup flag that is present but not true adds nothing to capability, while the two reverse
    // playback flags above count by presence.
    ReadTrueText(*this, reader, "playbackBackupRecordAbility", playbackBackupRecordAbility, TrueText::SetsOnly,
                 CapableRule::WhenTrue);
}

RecordAbility::RecordAbility(const std::string& xml) { Parse(xml); }

void RecordAbility::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadTrueText(*this, reader, "Label", label, TrueText::SetsOnly, CapableRule::OnPresence);
    ReadTrueText(*this, reader, "CmdTriggerRecord", cmdTriggerRecord, TrueText::SetsOnly, CapableRule::Never);
    ReadTrueText(*this, reader, "PackRecord", packRecord, TrueText::SetsOnly, CapableRule::Never);
    ReadNumber(*this, reader, "RecordScheduleNum", recordScheduleNum, CapableRule::OnPresence);
    // PlayBack may be capable on its own without making the document so; callers ask playBack
    // itself.
    ReadSubDocument(*this, reader, "PlayBack", playBack, CapableRule::Never);
    ReadTrueText(*this, reader, "playbackBackupRecordAbility", playbackBackupRecordAbility, TrueText::SetsOnly,
                 CapableRule::WhenTrue);
}

}  // namespace KELO_CORE_NS
