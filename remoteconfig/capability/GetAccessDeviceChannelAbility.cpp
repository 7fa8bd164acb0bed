#include "GetAccessDeviceChannelAbility.h"

#include "CMarkupSTL.h"

namespace KELO_CORE_NS {

GetAccessDeviceChannelAbility::GetAccessDeviceChannelAbility(const std::string& xml) { Parse(xml); }

void GetAccessDeviceChannelAbility::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    if (reader.FindElem()) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
