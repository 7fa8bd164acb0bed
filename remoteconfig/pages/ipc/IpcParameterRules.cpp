#include "ipc/IpcParameterRules.h"

#include <algorithm>
#include <cstring>

#include <QCoreApplication>

#include "Public/AddressValidate.h"
#include "Public/DeviceFieldText.h"
#include "Public/GuiTextCodec.h"
#include "Public/IpChannelRecordRules.h"

namespace YKConfig {

namespace {

using IpcParamRecord = IpChannelRecordRules;

const char kIpcParamAnyV4[] = "0.0.0.0";
const char kIpcParamAnyV6[] = "::";

QString IpcParamText(const char* text) { return QCoreApplication::translate("YKConfig::CIPCParameter", text); }

// Plain 8-bit texts are the process's C-string form of the text.
QString IpcParamPlain(const std::string& bytes) {
    return QString::fromUtf8(bytes.data(), static_cast<int>(bytes.size()));
}

template <size_t N>
void IpcParamPutPlain(char (&field)[N], const QString& text) {
    StoreDeviceField(field, text.toUtf8());
}

template <size_t N>
void IpcParamPutBytes(char (&field)[N], const char* bytes) {
    StoreDeviceField(field, QByteArray(bytes));
}

// A camera stored by its IPv6 address alone: no IPv4 text of its own.
bool IpcParamHoldsIpv6Only(const NET_DVR_IPDEVINFO& entry) {
    const std::string v4 = IpcParamRecord::FieldText(entry.struIP.sIpV4);
    const std::string v6 = IpcParamRecord::FieldText(entry.struIP.sIpV6);
    return (v4.empty() || v4 == kIpcParamAnyV4) && !v6.empty() && v6 != kIpcParamAnyV6;
}

void IpcParamFillEntry(IpcParameterRules::SForm& form, const NET_DVR_IPDEVINFO& entry, bool deviceCodec) {
    form.hasDevice = true;
    if (IpcParamRecord::FieldText(entry.sDomain).empty()) {
        form.loginMode = IpcParameterRules::kLoginAddress;
        form.address = deviceCodec && !IpcParamHoldsIpv6Only(entry)
                           ? DeviceFieldText(entry.struIP.sIpV4, true)
                           : IpcParameterRules::StoredAddress(entry, IpcParameterRules::kLoginAddress);
    } else {
        form.loginMode = IpcParameterRules::kLoginDomain;
        form.address = DeviceFieldText(entry.sDomain, true);
    }
    form.port = QString::number(entry.wPort);
    form.userName = DeviceFieldText(entry.sUserName, false);
    form.password = IpcParamPlain(IpcParamRecord::FieldText(entry.sPassword));
    form.protocol = entry.byProtocolType;
}

// The address fields of a device entry from the form: one address kind
// each time, the other fields set to "any".
void IpcParamPutAddress(NET_DVR_IPDEVINFO& entry, const IpcParameterRules::SSave& form, bool deviceCodec) {
    const bool ipv6 = IpcParameterRules::IsIpv6Address(form.loginMode, form.address);
    if (form.loginMode != IpcParameterRules::kLoginAddress) {
        if (deviceCodec) {
            StoreDeviceField(entry.sDomain, form.address, true);
        } else {
            IpcParamPutPlain(entry.sDomain, form.address);
        }
        IpcParamPutBytes(entry.struIP.sIpV4, kIpcParamAnyV4);
        IpcParamPutBytes(entry.struIP.sIpV6, kIpcParamAnyV6);
        return;
    }
    std::memset(entry.sDomain, 0, sizeof(entry.sDomain));
    if (ipv6) {
        IpcParamPutBytes(entry.struIP.sIpV4, kIpcParamAnyV4);
        IpcParamPutPlain(entry.struIP.sIpV6, form.address);
    } else {
        if (deviceCodec) {
            StoreDeviceField(entry.struIP.sIpV4, form.address, true);
        } else {
            IpcParamPutPlain(entry.struIP.sIpV4, form.address);
        }
        IpcParamPutBytes(entry.struIP.sIpV6, kIpcParamAnyV6);
    }
}

void IpcParamPutLogin(NET_DVR_IPDEVINFO& entry, const IpcParameterRules::SSave& form, bool deviceCodec) {
    IpcParamPutAddress(entry, form, deviceCodec);
    entry.wPort = static_cast<WORD>(form.port);
    if (deviceCodec) {
        StoreDeviceField(entry.sUserName, form.userName, true);
    } else {
        IpcParamPutPlain(entry.sUserName, form.userName);
    }
    // The checks refused a password the field cannot hold whole.
    IpcParamPutPlain(entry.sPassword, form.password);
    entry.byEnable = 1;
    entry.byProtocolType = static_cast<BYTE>(form.protocol);
}

}  // namespace

std::vector<IpcParameterRules::SItem> IpcParameterRules::LoginModes() {
    return {{IpcParamText("IP Address"), kLoginAddress}, {IpcParamText("Domain Name"), kLoginDomain}};
}

std::vector<IpcParameterRules::SItem> IpcParameterRules::DefaultTransports() {
    return {{IpcParamText("UDP"), 1}, {IpcParamText("TCP"), 3}, {IpcParamText("auto"), kTransportAuto}};
}

std::vector<IpcParameterRules::SItem> IpcParameterRules::OfferedTransports(const std::vector<int>& capability) {
    static const char* const kNames[] = {"TCP/auto", "UDP", "Multicast", "TCP", "auto"};
    std::vector<SItem> items;
    for (int value = 0; value < static_cast<int>(sizeof(kNames) / sizeof(kNames[0])); ++value) {
        if (std::find(capability.begin(), capability.end(), value) != capability.end()) {
            items.push_back({IpcParamText(kNames[value]), value});
        }
    }
    return items;
}

std::vector<IpcParameterRules::SItem> IpcParameterRules::Protocols(const NET_DVR_IPC_PROTO_LIST& list) {
    std::vector<SItem> items;
    // By value: the list is packed inside its holder.
    const DWORD stated = list.dwProtoNum;
    const DWORD count = stated < NET_DVR_MAX_PROTO_NUM ? stated : NET_DVR_MAX_PROTO_NUM;
    for (DWORD i = 0; i < count; ++i) {
        const NET_DVR_PROTO_TYPE& proto = list.struProto[i];
        items.push_back({DeviceFieldText(proto.byDescribe, false), static_cast<int>(proto.dwType)});
    }
    return items;
}

std::vector<IpcParameterRules::SItem> IpcParameterRules::NicTypes(const std::vector<std::string>& options) {
    std::vector<SItem> items;
    for (const std::string& option : options) {
        if (option == "poe0") {
            items.push_back({IpcParamText("Plug-and-Play"), kPoePlugAndPlay});
        } else if (option == "eth0") {
            items.push_back({IpcParamText("Manual"), kPoeManual});
        }
    }
    return items;
}

int IpcParameterRules::IndexOfData(const std::vector<SItem>& items, int data) {
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].data == data) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

QString IpcParameterRules::ChannelName(int fullIndex) {
    return IpcParamText("IP Camera ") + QString::asprintf("%02d", fullIndex + 1);
}

IpcParameterRules::SForm IpcParameterRules::PagedForm(const NET_DVR_IPPARACFG_V40& record, int groupNo, int position) {
    SForm form;
    const int id = IpcParamRecord::DeviceId(record, position);
    IpcParamRecord::SDeviceSlot where;
    if (!IpcParamRecord::DeviceSlot(id, where) || where.group != groupNo) {
        return form;
    }
    IpcParamFillEntry(form, record.struIPDevInfo[where.slot], true);
    form.channelNo = QString::number(record.struStreamMode[position].uGetStream.struChanInfo.byChannel);
    form.deviceGroup = where.group;
    form.deviceSlot = where.slot;
    return form;
}

IpcParameterRules::SForm IpcParameterRules::GroupForm(const Groups& groups, int groupNo, int position) {
    SForm form;
    const auto own = groups.find(groupNo);
    if (own == groups.end() || position < 0 || position >= IpcParamRecord::kGroupChannels) {
        return form;
    }
    const NET_DVR_IPCHANINFO& chan = own->second.struStreamMode[position].uGetStream.struChanInfo;
    const int id = IpcParamRecord::DeviceId(own->second, position);
    IpcParamRecord::SDeviceSlot where;
    if (!IpcParamRecord::DeviceSlot(id, where, GroupCountOf(groups))) {
        return form;
    }
    const auto device = groups.find(where.group);
    if (device == groups.end()) {
        return form;
    }
    IpcParamFillEntry(form, device->second.struIPDevInfo[where.slot], false);
    form.channelNo = QString::number(chan.byChannel);
    form.transport = chan.byTransProtocol;
    form.deviceGroup = where.group;
    form.deviceSlot = where.slot;
    return form;
}

QString IpcParameterRules::StoredAddress(const NET_DVR_IPDEVINFO& entry, int loginMode) {
    if (loginMode != kLoginAddress) {
        return IpcParamPlain(IpcParamRecord::FieldText(entry.sDomain));
    }
    return IpcParamPlain(IpcParamHoldsIpv6Only(entry) ? IpcParamRecord::FieldText(entry.struIP.sIpV6)
                                                      : IpcParamRecord::FieldText(entry.struIP.sIpV4));
}

int IpcParameterRules::NumberValue(const QString& text) {
    bool ok = false;
    const ushort value = text.toUShort(&ok, 10);
    return ok ? value : 0;
}

IpcParameterRules::SCheck IpcParameterRules::Check(const SCheckInput& input) {
    if (input.addressShown) {
        if (input.address.isEmpty()) {
            return {EField::Address, IpcParamText("Address cannot be empty.")};
        }
        if (input.loginMode == kLoginAddress) {
            if (!IsAvailableIpv4(input.address) && !ParseIpv6(input.address)) {
                return {EField::Address, IpcParamText("IP address is not correct.")};
            }
        } else if (input.address.contains(QLatin1Char('\''))) {
            return {EField::Address, IpcParamText("Domain name cannot contain the following symbol (').")};
        }
    }
    if (input.port.isEmpty()) {
        return {EField::Port, IpcParamText("Port cannot be empty.")};
    }
    if (NumberValue(input.port) == 0) {
        return {EField::Port, IpcParamText("Port range is 1 to 65535.")};
    }
    if (input.userName.isEmpty()) {
        return {EField::UserName, IpcParamText("User name cannot be empty.")};
    }
    // Stored in a code page that lacks a character, the text would reach the
    // camera with "?" in it: a login that fails without a word.
    if (input.deviceCodePage) {
        if (input.addressShown && !CanEncodeText(input.address, true)) {
            return {EField::Address, IpcParamText("The address contains characters the device cannot store.")};
        }
        if (!CanEncodeText(input.userName, true)) {
            return {EField::UserName, IpcParamText("The user name contains characters the device cannot store.")};
        }
    }
    // Cut to its field, a longer password would reach the camera as one
    // nobody typed.
    if (input.password.toUtf8().size() > kPasswordBytes) {
        return {EField::Password, IpcParamText("The password cannot be longer than 16 bytes.")};
    }
    if (input.channelShown) {
        if (input.channelNo.isEmpty()) {
            return {EField::ChannelNo, IpcParamText("Channel No. cannot be empty.")};
        }
        const int channel = NumberValue(input.channelNo);
        if (channel == 0 || channel > kMaxDeviceChannel) {
            return {EField::ChannelNo, IpcParamText("Channel No. ranges from 1 to 64.")};
        }
    }
    return {};
}

bool IpcParameterRules::StorePoeMode(int chosen, NET_DVR_POE_CHANNEL_ADD_MODE& mode) {
    if (chosen < 0 || chosen == mode.byAddMode) {
        return false;
    }
    mode.byAddMode = static_cast<BYTE>(chosen);
    return true;
}

int IpcParameterRules::GroupCountOf(const Groups& groups) {
    const auto group0 = groups.find(0);
    return group0 == groups.end() ? 0 : IpcParamRecord::GroupCount(group0->second);
}

IpcParameterRules::SDeviceMaps IpcParameterRules::DeviceMaps(const Groups& groups) {
    SDeviceMaps maps;
    const int count = GroupCountOf(groups);
    for (const auto& group : groups) {
        if (group.first < 0 || group.first >= count) {
            continue;
        }
        for (int position = 0; position < IpcParamRecord::kGroupChannels; ++position) {
            const NET_DVR_STREAM_MODE& entry = group.second.struStreamMode[position];
            const int id = IpcParamRecord::DeviceId(entry);
            if (!IpcParamRecord::IsBoundToDevice(entry) || id > count * IpcParamRecord::kDeviceSlots) {
                continue;
            }
            maps.channelNos[id - 1].push_back(entry.uGetStream.struChanInfo.byChannel);
            maps.channels[id - 1].push_back(IpcParamRecord::FullIndex(group.first, position));
        }
    }
    return maps;
}

bool IpcParameterRules::ChannelExist(const SDeviceMaps& maps, int device, int channelNo) {
    const auto entry = maps.channelNos.find(device);
    return entry != maps.channelNos.end() &&
           std::find(entry->second.begin(), entry->second.end(), channelNo) != entry->second.end();
}

void IpcParameterRules::WriteLogin(NET_DVR_IPDEVINFO& entry, const SSave& form, bool deviceCodec) {
    IpcParamPutLogin(entry, form, deviceCodec);
}

bool IpcParameterRules::IsIpv6Address(int loginMode, const QString& address) {
    return loginMode == kLoginAddress && !IsAvailableIpv4(address) && ParseIpv6(address);
}

bool IpcParameterRules::IsDuplicate(const Groups& groups, int editedGroup, int editedSlot, const SSave& form) {
    const std::string address = form.address.toUtf8().toStdString();
    const bool ipv6 = IsIpv6Address(form.loginMode, form.address);
    const int count = GroupCountOf(groups);
    SDeviceMaps maps;
    bool mapsBuilt = false;
    for (const auto& group : groups) {
        if (group.first < 0 || group.first >= count) {
            continue;
        }
        for (int slot = 0; slot < IpcParamRecord::kDeviceSlots; ++slot) {
            if (group.first == editedGroup && slot == editedSlot) {
                continue;
            }
            const NET_DVR_IPDEVINFO& entry = group.second.struIPDevInfo[slot];
            if (entry.wPort != form.port) {
                continue;
            }
            if (form.loginMode != kLoginAddress) {
                if (IpcParamRecord::FieldText(entry.sDomain) == address) {
                    return true;
                }
                continue;
            }
            const std::string stored =
                ipv6 ? IpcParamRecord::FieldText(entry.struIP.sIpV6) : IpcParamRecord::FieldText(entry.struIP.sIpV4);
            if (stored != address) {
                continue;
            }
            if (!mapsBuilt) {
                maps = DeviceMaps(groups);
                mapsBuilt = true;
            }
            if (ChannelExist(maps, IpcParamRecord::FullIndex(group.first, slot), form.channelNo)) {
                return true;
            }
        }
    }
    return false;
}

IpcParameterRules::ESaveResult IpcParameterRules::SaveModify(Groups& groups, int groupNo, int position, int editedGroup,
                                                             int editedSlot, const SSave& form) {
    const auto own = groups.find(groupNo);
    if (own == groups.end() || position < 0 || position >= IpcParamRecord::kGroupChannels) {
        return ESaveResult::NoGroup;
    }
    if (IsDuplicate(groups, editedGroup, editedSlot, form)) {
        return ESaveResult::Duplicate;
    }
    NET_DVR_IPPARACFG_V40& record = own->second;
    NET_DVR_STREAM_MODE& stream = record.struStreamMode[position];
    IpcParamRecord::SDeviceSlot where;
    int slot = -1;
    if (IpcParamRecord::DeviceSlot(IpcParamRecord::DeviceId(stream), where) && where.group == groupNo) {
        slot = where.slot;
    } else {
        // The camera moves into its channel's own group.
        slot = IpcParamRecord::FirstBlankSlot(record);
    }
    if (slot < 0) {
        return ESaveResult::NoFreeEntry;
    }
    IpcParamPutLogin(record.struIPDevInfo[slot], form, false);
    IpcParamRecord::Bind(stream, IpcParamRecord::DeviceId(groupNo, slot));
    stream.uGetStream.struChanInfo.byChannel = static_cast<BYTE>(form.channelNo);
    stream.uGetStream.struChanInfo.byTransProtocol = static_cast<BYTE>(form.transport);
    return ESaveResult::Saved;
}

IpcParameterRules::ESaveResult IpcParameterRules::SavePaged(NET_DVR_IPPARACFG_V40& record, int groupNo, int position,
                                                            bool add, const SSave& form) {
    if (position < 0 || position >= IpcParamRecord::kGroupChannels) {
        return ESaveResult::NoGroup;
    }
    NET_DVR_STREAM_MODE& stream = record.struStreamMode[position];
    int slot = -1;
    if (add) {
        slot = IpcParamRecord::FirstUnusedSlot(record);
    } else {
        IpcParamRecord::SDeviceSlot where;
        slot = IpcParamRecord::DeviceSlot(IpcParamRecord::DeviceId(stream), where) && where.group == groupNo
                   ? where.slot
                   : IpcParamRecord::FirstBlankSlot(record);
    }
    if (slot < 0) {
        return ESaveResult::NoFreeEntry;
    }
    IpcParamRecord::Bind(stream, IpcParamRecord::DeviceId(groupNo, slot));
    if (add) {
        stream.uGetStream.struChanInfo.byEnable = 1;
    }
    IpcParamPutLogin(record.struIPDevInfo[slot], form, true);
    stream.uGetStream.struChanInfo.byChannel = static_cast<BYTE>(form.channelNo);
    return ESaveResult::Saved;
}

std::vector<int> IpcParameterRules::PagedFreePositions(const NET_DVR_IPPARACFG_V40& record) {
    std::vector<int> free;
    for (int position = 0; position < IpcParamRecord::kGroupChannels; ++position) {
        if (IpcParamRecord::FreeForPagedAdd(record.struStreamMode[position])) {
            free.push_back(position);
        }
    }
    return free;
}

QString IpcParameterRules::SaveResultText(ESaveResult result) {
    switch (result) {
        case ESaveResult::Duplicate:
            return QCoreApplication::translate("QObject", "This IP channel already exist.");
        case ESaveResult::NoFreeEntry:
        case ESaveResult::NoGroup:
            return IpcParamText("No free IP device entry in this channel group.");
        default:
            return QString();
    }
}

}  // namespace YKConfig
