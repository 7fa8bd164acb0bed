/*
 * Reads the remote control functions of an alarm panel, with TeleControl parsed as a document of
 * its own inside the outer one.
 */
#include "RemoteCtrlAbility.h"

#include "CapabilityRead.h"
#include "CMarkupSTL.h"

namespace KELO_CORE_NS {

TeleCtrl::TeleCtrl(const std::string& xml) { Parse(xml); }

void TeleCtrl::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, "TeleControl");
    ReadTrueText(*this, reader, "alarm", alarm, TrueText::SetsOnly, CapableRule::OnPresence);
    ReadTrueText(*this, reader, "study", study, TrueText::SetsOnly, CapableRule::OnPresence);
}

RemoteCtrlAbility::RemoteCtrlAbility(const std::string& xml) { Parse(xml); }

void RemoteCtrlAbility::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, "RemoteControlAbility");
    // A channelNO alone makes the document capable, even with no TeleControl below it, so the
    // document's own state does not tell whether remote control is offered; teleControl does.
    ReadNumber(*this, reader, "channelNO", channelNO, CapableRule::OnPresence);
    ReadSubDocument(*this, reader, "TeleControl", teleControl, CapableRule::IfCapable);
}

}  // namespace KELO_CORE_NS
