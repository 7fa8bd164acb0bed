#include "SerialAbility.h"

#include "CapabilityRead.h"

#include <initializer_list>
#include <utility>

namespace KELO_CORE_NS {

namespace {

// More entries than any device has ports; the stated count never bounds the
// list, since a document may state none and still list its entry.
constexpr unsigned int kMaxSerialEntries = 64;

}  // namespace

RS232Entry::RS232Entry(const std::string& xml) { Parse(xml); }

void RS232Entry::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    // Each list is looked up on its own from the first child, so an order
    // the device chose does not hide one.
    for (auto [name, member] : {std::pair<const char*, OptElement*>{"baudRate", &baudRate},
                                {"dataBit", &dataBit},
                                {"stopBit", &stopBit},
                                {"parity", &parity},
                                {"flowcontrol", &flowcontrol},
                                {"workMode", &workMode}}) {
        CMarkupSTL reader(xml);
        EnterRootNamed(reader, "RS232Entry");
        ReadOptions(*this, reader, name, *member, CapableRule::OnPresence);
    }
}

RS232::RS232(const std::string& xml) { Parse(xml); }

void RS232::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, "RS232");
    SetCapable();
    ReadNumber(*this, reader, "RS232Num", RS232Num, CapableRule::OnPresence);
    CMarkupSTL entries(xml);
    EnterRootNamed(entries, "RS232");
    ReadRepeated(entries, "RS232Entry", RS232Entries, kMaxSerialEntries);
}

SerialAbility::SerialAbility(const std::string& xml) { Parse(xml); }

void SerialAbility::Parse(const std::string& xml) {
    if (!HasRootNamed(xml, "SerialAbility")) {
        return;
    }
    SetCapable();
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, "SerialAbility");
    ReadSubDocument(*this, reader, "RS232", RS232, CapableRule::Never);
}

}  // namespace KELO_CORE_NS
