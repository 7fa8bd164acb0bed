#include "EventAbility.h"

#include "CMarkupSTL.h"

namespace KELO_CORE_NS {

EventAbility::EventAbility(const std::string& xml) { Parse(xml); }

void EventAbility::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    if (reader.FindElem("EventAbility")) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
