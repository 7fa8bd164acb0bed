#include "DynChannelAbility.h"

#include "CapabilityRead.h"
#include "CMarkupSTL.h"

namespace KELO_CORE_NS {

chanNICConfig::chanNICConfig(const std::string& xml) { Parse(xml); }

void chanNICConfig::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadBoolean(*this, reader, "NICSelect", NICSelect, CapableRule::OnPresence);
    ReadOptions(*this, reader, "NICType", NICType, CapableRule::IfCapable);
}

IPCUpgradeAbility::IPCUpgradeAbility(const std::string& xml) { Parse(xml); }

void IPCUpgradeAbility::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadTrueText(*this, reader, "supportChannelMode", supportChannelMode, TrueText::Assigns, CapableRule::OnPresence);
    ReadTrueText(*this, reader, "supportStreamIDMode", supportStreamIDMode, TrueText::Assigns, CapableRule::OnPresence);
}

ChannelRecordStatus::ChannelRecordStatus(const std::string& xml) { Parse(xml); }

void ChannelRecordStatus::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadOptions(*this, reader, "recordStatus", recordStatus, CapableRule::IfCapable);
    ReadTrueText(*this, reader, "supportValid", supportValid, TrueText::Assigns, CapableRule::OnPresence);
    ReadTrueText(*this, reader, "supportChannel", supportChannel, TrueText::Assigns, CapableRule::OnPresence);
    ReadTrueText(*this, reader, "supportRelatedHD", supportRelatedHD, TrueText::Assigns, CapableRule::OnPresence);
    ReadTrueText(*this, reader, "supportOffLineRecord", supportOffLineRecord, TrueText::Assigns,
                 CapableRule::OnPresence);
}

DynChannelAbility::DynChannelAbility(const std::string& xml) { Parse(xml); }

void DynChannelAbility::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, "DynChannelAbility");
    ReadUnsignedNumber(*this, reader, "channelNO", channelNO, CapableRule::OnPresence);
    ReadSubDocument(*this, reader, "chanNICConfig", chanNICConfig, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "IPCUpgradeAbility", ipcUpgradeAbility, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "ChannelRecordStatus", channelRecordStatus, CapableRule::IfCapable);
}

}  // namespace KELO_CORE_NS
