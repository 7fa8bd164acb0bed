#include "IPAccessConfigFileAbility.h"

#include "CapabilityRead.h"
#include "CMarkupSTL.h"

namespace KELO_CORE_NS {

template <int Direction>
void ConfigFileTransfer<Direction>::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadTrueText(*this, reader, "enabled", enabled, TrueText::SetsOnly, CapableRule::OnPresence);
}

template class ConfigFileTransfer<0>;
template class ConfigFileTransfer<1>;

ErrInfo::ErrInfo(const std::string& xml) { Parse(xml); }

void ErrInfo::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadTrueText(*this, reader, "supportRow", supportRow, TrueText::Assigns, CapableRule::OnPresence);
    ReadTrueText(*this, reader, "supportErrNo", supportErrNo, TrueText::Assigns, CapableRule::OnPresence);
}

IPAccessConfigFileAbility::IPAccessConfigFileAbility(const std::string& xml) { Parse(xml); }

void IPAccessConfigFileAbility::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, "IPAccessConfigFileAbility");
    ReadSubDocument(*this, reader, "ImportConfigFile", importConfigFile, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "ExportConfigFile", exportConfigFile, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "ErrInfo", errInfo, CapableRule::IfCapable);
}

}  // namespace KELO_CORE_NS
