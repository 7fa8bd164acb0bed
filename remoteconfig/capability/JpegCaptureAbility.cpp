#include "JpegCaptureAbility.h"

#include "CMarkupSTL.h"

namespace KELO_CORE_NS {

JpegCaptureAbility::JpegCaptureAbility(const std::string& xml) { Parse(xml); }

void JpegCaptureAbility::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    if (reader.FindElem()) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
