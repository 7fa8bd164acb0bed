#include "RAID.h"

#include "CMarkupSTL.h"

namespace KELO_CORE_NS {

RAID::RAID(const std::string& xml) { Parse(xml); }

void RAID::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    if (reader.FindElem("RAID")) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
