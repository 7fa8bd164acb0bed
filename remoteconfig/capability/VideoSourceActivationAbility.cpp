#include "VideoSourceActivationAbility.h"

#include "CMarkupSTL.h"

namespace KELO_CORE_NS {

VideoSourceActivationAbility::VideoSourceActivationAbility(const std::string& xml) { Parse(xml); }

void VideoSourceActivationAbility::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    if (reader.FindElem()) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
