#include "CVRAbility.h"

#include "CapabilityRead.h"
#include "CMarkupSTL.h"

namespace KELO_CORE_NS {

CVRAbility::CVRAbility(const std::string& xml) { Parse(xml); }

void CVRAbility::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, "CVRAbility");
    ReadTrueText(*this, reader, "oneKeyConfigCVR", oneKeyConfigCVR, TrueText::SetsOnly, CapableRule::WhenTrue);
    ReadTrueText(*this, reader, "restartCVRService", restartCVRService, TrueText::SetsOnly, CapableRule::WhenTrue);
}

}  // namespace KELO_CORE_NS
