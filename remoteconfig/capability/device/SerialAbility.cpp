#include "SerialAbility.h"

#include "CapabilityRead.h"
#include "CMarkupSTL.h"

namespace KELO_CORE_NS {

TransparentChan::TransparentChan(const std::string& xml) { Parse(xml); }

void TransparentChan::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, "TransParentChan");
    ReadNumber(*this, reader, "transParentChanNum", transParentChanNum, CapableRule::OnPresence);
    ReadOptions(*this, reader, "workMode", workMode, CapableRule::IfCapable);
}

template <const char* Root, bool kDecoderBus>
void SerialPortEntry<Root, kDecoderBus>::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, Root);
    ReadOptions(*this, reader, "baudRate", baudRate, CapableRule::IfCapable);
    ReadOptions(*this, reader, "dataBit", dataBit, CapableRule::IfCapable);
    ReadOptions(*this, reader, "stopBit", stopBit, CapableRule::IfCapable);
    ReadOptions(*this, reader, "parity", parity, CapableRule::IfCapable);
    ReadOptions(*this, reader, "flowcontrol", flowcontrol, CapableRule::IfCapable);
    if constexpr (kDecoderBus) {
        ReadMinMaxAttributes(*this, reader, "decoderAddress", this->decoderAddress, CapableRule::IfCapable);
    }
    ReadOptions(*this, reader, "workMode", workMode, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "TransParentChan", transParentChan, CapableRule::IfCapable);
}
template class SerialPortEntry<kRootRS232Entry, false>;
template class SerialPortEntry<kRootRS485Entry, true>;

template <const char* Root, const char* CountName, const char* EntryName, typename Entry>
void SerialPorts<Root, CountName, EntryName, Entry>::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, Root);
    // Entries count only after the count and never beyond it; a device's
    // count costs no more than the entries it lists.
    if (ReadNumber(*this, reader, CountName, this->Count(), CapableRule::OnPresence)) {
        ReadRepeated(reader, EntryName, entries, this->Count());
    }
}
template class SerialPorts<kRootRS232, kRS232Num, kRootRS232Entry, RS232Entry>;
template class SerialPorts<kRootRS485, kRS485Num, kRootRS485Entry, RS485Entry>;

SerialAbility::SerialAbility(const std::string& xml) { Parse(xml); }

void SerialAbility::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, "SerialAbility");
    ReadSubDocument(*this, reader, "RS232", rs232, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "RS485", rs485, CapableRule::IfCapable);
}

}  // namespace KELO_CORE_NS
