#include "AlarmRS485.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

AlarmRS485::AlarmRS485(const std::string& xml) { Parse(xml); }

void AlarmRS485::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    if (ReadNestedChild(reader, "localRs485No", localRs485No)) {
        SetCapable();
    }
    if (ReadNestedChild(reader, "expandRS485No", expandRS485No)) {
        SetCapable();
    }
    if (ReadNestedChild(reader, "fullDuplexRS485No", fullDuplexRS485No)) {
        SetCapable();
    }
    if (ReadNestedChild(reader, "semiDuplexRS485No", semiDuplexRS485No)) {
        SetCapable();
    }
    if (ReadNestedChild(reader, "RS485SlotNo", RS485SlotNo)) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
