#include "LEDContentAbility.h"

#include "CapabilityRead.h"

namespace YKConfig {

LEDContentAbility::LEDContentAbility(const std::string& xml) { Parse(xml); }

void LEDContentAbility::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    ReadNestedChildOf(*this, reader, "contentLength", contentLength);
    ReadChildOptionsOf(*this, reader, "contentAct", contentAct);
    ReadNestedChildOf(*this, reader, "contentSpeed", contentSpeed);
    ReadNestedChildOf(*this, reader, "contentStayTime", contentStayTime);
}

}  // namespace YKConfig
