#include "WhiteBalance.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

WhiteBalance::WhiteBalance(const std::string& xml) { Parse(xml); }

void WhiteBalance::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadSubDocument(*this, reader, "WhiteBalanceMode", WhiteBalanceMode);
    ReadSubDocument(*this, reader, "WhiteBalanceModeRGain", WhiteBalanceModeRGain);
    ReadSubDocument(*this, reader, "WhiteBalanceModeBGain", WhiteBalanceModeBGain);
}

}  // namespace KELO_CORE_NS
