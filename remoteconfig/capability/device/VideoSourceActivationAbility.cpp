#include "VideoSourceActivationAbility.h"

#include "CapabilityRead.h"
#include "CMarkupSTL.h"

namespace KELO_CORE_NS {

template <int Addressing>
void ActivateBy<Addressing>::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadOptions(*this, reader, "proxyProtocol", proxyProtocol, CapableRule::IfCapable);
}

template class ActivateBy<0>;
template class ActivateBy<1>;

VideoSourceActivationAbility::VideoSourceActivationAbility(const std::string& xml) { Parse(xml); }

void VideoSourceActivationAbility::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadSubDocument(*this, reader, "ActivateByChannel", activateByChannel, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "ActivateByAddress", activateByAddress, CapableRule::IfCapable);
}

}  // namespace KELO_CORE_NS
