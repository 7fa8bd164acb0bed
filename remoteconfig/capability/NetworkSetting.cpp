#include "NetworkSetting.h"

#include "CMarkupSTL.h"

namespace KELO_CORE_NS {

NetworkSetting::NetworkSetting(const std::string& xml) { Parse(xml); }

void NetworkSetting::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    if (reader.FindElem()) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
