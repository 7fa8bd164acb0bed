#include "system/RS485ConfigRules.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include <QCoreApplication>

#include "Public/DeviceFieldText.h"

namespace YKConfig {

namespace {

QString RS485PageText(const char* text) { return QCoreApplication::translate("YKConfig::CRS485Config", text); }

template <class Entry>
std::vector<SRS485Item> RS485ListItems(const Entry* entries, uint32_t claimed) {
    std::vector<SRS485Item> items;
    const uint32_t count = RS485ConfigRules::EntryCount(claimed);
    for (uint32_t i = 0; i < count; ++i) {
        const QString text = DeviceFieldText(entries[i].byName, true);
        items.push_back({text, static_cast<int>(entries[i].dwValue), true});
    }
    return items;
}

}  // namespace

std::vector<SRS485Item> RS485ConfigRules::BitRates() {
    return {{RS485PageText("1200"), 6, false},   {RS485PageText("2400"), 7, false},
            {RS485PageText("4800"), 8, false},   {RS485PageText("9600"), 9, false},
            {RS485PageText("19200"), 10, false}, {RS485PageText("38400"), 11, false},
            {RS485PageText("57600"), 12, false}, {RS485PageText("115.2k"), 14, false}};
}

std::vector<SRS485Item> RS485ConfigRules::DataBits() {
    return {{RS485PageText("5"), 0, false},
            {RS485PageText("6"), 1, false},
            {RS485PageText("7"), 2, false},
            {RS485PageText("8"), 3, false}};
}

std::vector<SRS485Item> RS485ConfigRules::StopBits() {
    return {{RS485PageText("1"), 0, false}, {RS485PageText("2"), 1, false}};
}

std::vector<SRS485Item> RS485ConfigRules::Parities() {
    return {{RS485PageText("NULL"), 0, true},
            {RS485PageText("Odd parity"), 1, true},
            {RS485PageText("Even parity"), 2, true}};
}

std::vector<SRS485Item> RS485ConfigRules::FlowControls() {
    return {{RS485PageText("NULL"), 0, false},
            {RS485PageText("Software flow control"), 1, true},
            {RS485PageText("Hardware flow control"), 2, true}};
}

std::vector<SRS485Item> RS485ConfigRules::Duplexes() {
    return {{RS485PageText("Full Duplex"), 1, true}, {RS485PageText("Half Duplex"), 0, true}};
}

std::vector<SRS485Item> RS485ConfigRules::WorkModes() {
    return {{RS485PageText("Control Panel"), 0, true}, {RS485PageText("Transparent Channel"), 1, true}};
}

uint32_t RS485ConfigRules::EntryCount(uint32_t claimed) {
    return std::min<uint32_t>(claimed, NET_DVR_ALARMHOST_LIST_ENTRIES);
}

std::vector<SRS485Item> RS485ConfigRules::TypeItems(const NET_DVR_DEVICE_TYPE_LIST& list) {
    return RS485ListItems(list.struDeviceType, list.dwTypeNum);
}

std::vector<SRS485Item> RS485ConfigRules::ProtocolItems(const NET_DVR_DEVICE_PROTO_LIST& list) {
    return RS485ListItems(list.struProtoType, list.dwProtoNum);
}

bool RS485ConfigRules::DuplexChoosable(int portIndex, int fullDuplexPorts) {
    return portIndex >= 0 && portIndex < fullDuplexPorts;
}

SRS485DeviceForm RS485ConfigRules::PortDevice(const NET_DVR_ALARM_RS485CFG& port) {
    return {DeviceFieldText(port.sDeviceName, true), port.wDeviceType, port.wDeviceProtocol};
}

SRS485DeviceForm RS485ConfigRules::SlotDevice(const NET_DVR_ALARMHOST_RS485_SLOT_CFG& slot) {
    return {DeviceFieldText(slot.sDeviceName, true), slot.wDeviceType, slot.wDeviceProtocol};
}

QString RS485ConfigRules::AddressText(const NET_DVR_ALARMHOST_RS485_SLOT_CFG& slot) {
    return QString::number(static_cast<unsigned>(slot.wAddress));
}

SRS485LineForm RS485ConfigRules::Line(const NET_DVR_ALARM_RS485CFG& port) {
    SRS485LineForm line;
    line.rate = static_cast<int>(port.dwBaudRate);
    line.dataBit = port.byDataBit;
    line.stopBit = port.byStopBit;
    line.parity = port.byParity;
    line.flowControl = port.byFlowcontrol;
    line.duplex = port.byDuplex;
    line.workMode = port.byWorkMode;
    return line;
}

WORD RS485ConfigRules::AddressValue(const QString& text) { return static_cast<WORD>(text.toUInt(nullptr, 10)); }

QString RS485ConfigRules::AddressRangeText() { return RS485PageText("Address range from 1-255."); }

void RS485ConfigRules::StorePortDevice(NET_DVR_ALARM_RS485CFG& port, const SRS485DeviceForm& form) {
    port.dwSize = sizeof(port);
    StoreDeviceField(port.sDeviceName, form.name.trimmed(), true);
    if (form.type) {
        port.wDeviceType = static_cast<WORD>(*form.type);
    }
    if (form.protocol) {
        port.wDeviceProtocol = static_cast<WORD>(*form.protocol);
    }
}

void RS485ConfigRules::StoreSlotDevice(NET_DVR_ALARMHOST_RS485_SLOT_CFG& slot, const SRS485DeviceForm& form,
                                       const QString& address) {
    slot.dwSize = sizeof(slot);
    StoreDeviceField(slot.sDeviceName, form.name.trimmed(), true);
    if (form.type) {
        slot.wDeviceType = static_cast<WORD>(*form.type);
    }
    if (form.protocol) {
        slot.wDeviceProtocol = static_cast<WORD>(*form.protocol);
    }
    slot.wAddress = AddressValue(address);
}

void RS485ConfigRules::StoreLine(NET_DVR_ALARM_RS485CFG& port, const SRS485LineForm& form) {
    port.dwSize = sizeof(port);
    const auto put = [](BYTE& field, const std::optional<int>& value) {
        if (value) {
            field = static_cast<BYTE>(*value);
        }
    };
    if (form.rate) {
        port.dwBaudRate = static_cast<DWORD>(*form.rate);
    }
    put(port.byDataBit, form.dataBit);
    put(port.byStopBit, form.stopBit);
    put(port.byParity, form.parity);
    put(port.byFlowcontrol, form.flowControl);
    put(port.byDuplex, form.duplex);
    put(port.byWorkMode, form.workMode);
}

const std::vector<SRS485Item>* RS485ConfigRules::Protocols(int type, const ProtocolReader& read) {
    const auto kept = m_protocols.find(type);
    if (kept != m_protocols.end()) {
        return &kept->second;
    }
    // 5140 bytes: off the stack of the GUI thread.
    auto list = std::make_unique<NET_DVR_DEVICE_PROTO_LIST>();
    std::memset(list.get(), 0, sizeof(*list));
    list->dwSize = sizeof(*list);
    if (!read || !read(type, *list)) {
        return nullptr;
    }
    return &m_protocols.emplace(type, ProtocolItems(*list)).first->second;
}

}  // namespace YKConfig
