#include "ipc/IPChannelPageRules.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include <QCoreApplication>

#include "Public/IpChannelRecordRules.h"
#include "ipc/CIPCState.h"

namespace YKConfig {

namespace {

QString ChannelsText(const char* text) { return QCoreApplication::translate("YKConfig::CDeviceConfig", text); }

int ChannelsStreamDevice(const NET_DVR_STREAM_MODE& mode) { return IpChannelRecordRules::DeviceId(mode); }

// Every operation of the page finds a channel's camera in the channel's own
// group (the one read for it), at the slot its device id names.
int ChannelsCameraSlot(int device) {
    IpChannelRecordRules::SDeviceSlot where;
    return IpChannelRecordRules::DeviceSlot(device, where) ? where.slot : -1;
}

}  // namespace

int IPChannelPageRules::GroupCount(const NET_DVR_IPPARACFG_V40& group0) {
    if (group0.lGroupNum <= 0) {
        return 0;
    }
    const int64_t needed = (static_cast<int64_t>(group0.dwDigitalChanNum) + kGroupChannels - 1) / kGroupChannels;
    // Every group is a blocking read of a large record that the page keeps:
    // a count no recorder holds is the device's error, not a reason to ask.
    return static_cast<int>(
        std::min<int64_t>({group0.lGroupNum, needed, static_cast<int64_t>(IpChannelRecordRules::kMostGroups)}));
}

int IPChannelPageRules::AnalogCount(const NET_DVR_IPPARACFG_V40& group0) {
    return static_cast<int>(std::min<uint32_t>(group0.dwAnalogChanNum, kMaxAnalogChannels));
}

std::vector<IPChannelPageRules::SAnalogRow> IPChannelPageRules::AnalogRows(const NET_DVR_IPPARACFG_V40& group0) {
    std::vector<SAnalogRow> rows;
    for (int analog = 0; analog < AnalogCount(group0); ++analog) {
        rows.push_back({group0.byAnalogChanEnable[analog] != 0, AnalogName(analog)});
    }
    return rows;
}

std::vector<IPChannelPageRules::SIPRow> IPChannelPageRules::GroupRows(const NET_DVR_IPPARACFG_V40& group,
                                                                      int groupNumber, int entries) {
    std::vector<SIPRow> rows;
    const int last = std::min(std::max(entries, 0), kGroupChannels);
    for (int entry = 0; entry < last; ++entry) {
        const NET_DVR_STREAM_MODE& mode = group.struStreamMode[entry];
        const int device = ChannelsStreamDevice(mode);
        if (!IpChannelRecordRules::IsBoundToDevice(mode)) {
            continue;
        }
        SIPRow row;
        row.index = groupNumber * kGroupChannels + entry;
        row.online = mode.uGetStream.struChanInfo.byEnable != 0;
        row.name = CameraName(row.index);
        row.protocol = group.struIPDevInfo[ChannelsCameraSlot(device)].byProtocolType;
        rows.push_back(row);
    }
    return rows;
}

int IPChannelPageRules::PagedEntries(const NET_DVR_IPPARACFG_V40& group) {
    return static_cast<int>(std::min<uint32_t>(group.dwDigitalChanNum, kGroupChannels));
}

bool IPChannelPageRules::Online(const NET_DVR_IPPARACFG_V40& group, int index) {
    const int entry = ((index % kGroupChannels) + kGroupChannels) % kGroupChannels;
    return group.struStreamMode[entry].uGetStream.struChanInfo.byEnable != 0;
}

QString IPChannelPageRules::AnalogName(int analog) {
    return ChannelsText("Camera ") + QString::asprintf("%02d", analog + 1);
}

QString IPChannelPageRules::CameraName(int index) {
    return ChannelsText("IP Camera ") + QString::asprintf("%02d", index + 1);
}

QString IPChannelPageRules::OnlineText(bool online) {
    return online ? ChannelsText("Online") : ChannelsText("Not Online");
}

int IPChannelPageRules::LinkState(const NET_DVR_DIGITAL_CHANNEL_STATE& states, int index) {
    if (index < 0 || index >= kLinkStateIndexes) {
        return 0;
    }
    return index < kGroupChannels ? states.byDigitalChanState[index]
                                  : states.byDigitalChanStateEx[index - kGroupChannels];
}

QString IPChannelPageRules::LinkStateText(int code) { return CIPCState::GetIPCErrorInfo(code).chopped(1); }

int IPChannelPageRules::SecurityLevel(const NET_DVR_DIGITAL_CHANNEL_SECURITY_STATUS_& levels, int index) {
    if (index < 0 || index >= static_cast<int>(sizeof(levels.byDigitalChanSecurityLevel))) {
        return 0;
    }
    return levels.byDigitalChanSecurityLevel[index];
}

QString IPChannelPageRules::SecurityText(int level) {
    switch (level) {
        case 1:
            return ChannelsText("Inactive");
        case 2:
            return ChannelsText("Risky");
        case 3:
            return ChannelsText("Weak");
        case 4:
            return ChannelsText("Medium");
        case 5:
            return ChannelsText("Strong");
        default:
            return ChannelsText("N/A");
    }
}

QString IPChannelPageRules::RecordStateText(int state) {
    static const char* const kTexts[] = {"Not Recording",
                                         "Recording",
                                         "Idle",
                                         "No connection",
                                         "No input video",
                                         "Not loaded",
                                         "Saving",
                                         "Postback",
                                         "Error name or username",
                                         "Unverified",
                                         "Saving and recording",
                                         "Postback and recording"};
    if (state < 0 || state >= static_cast<int>(sizeof(kTexts) / sizeof(kTexts[0]))) {
        return QString();
    }
    return ChannelsText(kTexts[state]);
}

int IPChannelPageRules::RecordState(const NET_DVR_CHAN_GROUP_RECORD_STATUS& status, int entry) {
    if (entry < 0 || entry >= kGroupChannels) {
        return -1;
    }
    return status.struChanStatus[entry].byRecord;
}

IPChannelPageRules::SButtons IPChannelPageRules::Buttons(const SSelection& selection) {
    SButtons buttons;
    const bool selected = !selection.empty;
    buttons.modify = selected;
    buttons.remove = selected;
    buttons.netConfig = selected && selection.online;
    buttons.passwordConfig = buttons.netConfig;
    if (!selection.pagedDevice) {
        if (selection.activationOffered) {
            buttons.activationDecided = true;
            buttons.activation = selected && selection.securityLevel == kInactiveLevel;
        }
        if (selected && selection.protocol == kFixedProtocol) {
            buttons.netConfig = false;
            buttons.passwordConfig = false;
            buttons.activationDecided = true;
            buttons.activation = false;
        }
    }
    if (selected && selection.startSelectsNic) {
        if (selection.channelSelectsNic == 1) {
            buttons.remove = false;
            buttons.netConfig = selection.addMode != 0 && selection.online;
            buttons.passwordConfig = buttons.netConfig;
        } else if (selection.channelSelectsNic == 0) {
            buttons.remove = true;
        }
    }
    if (selected && !selection.numbered) {
        buttons.netConfig = false;
        buttons.passwordConfig = false;
        buttons.activationDecided = true;
        buttons.activation = false;
    }
    return buttons;
}

std::optional<int> IPChannelPageRules::DeviceChannel(int startChannel, int index) {
    return IpChannelRecordRules::OffsetChannel(startChannel, index);
}

bool IPChannelPageRules::StoreAnalog(const std::vector<bool>& enabled, NET_DVR_IPPARACFG_V40& group0) {
    bool changed = false;
    const size_t count = std::min<size_t>(enabled.size(), kMaxAnalogChannels);
    for (size_t analog = 0; analog < count; ++analog) {
        // A flag that keeps its meaning keeps its byte.
        if ((group0.byAnalogChanEnable[analog] != 0) != enabled[analog]) {
            group0.byAnalogChanEnable[analog] = enabled[analog] ? 1 : 0;
            changed = true;
        }
    }
    return changed;
}

std::vector<int> IPChannelPageRules::GroupsToWrite(const std::vector<bool>& read,
                                                   const std::function<bool(int)>& changed) {
    std::vector<int> groups;
    for (size_t group = 0; group < read.size(); ++group) {
        if (read[group] && changed(static_cast<int>(group))) {
            groups.push_back(static_cast<int>(group));
        }
    }
    return groups;
}

int IPChannelPageRules::IPChannelLimit(const NET_DVR_DEVICECFG_V40& device) {
    return device.byIPChanNum + 256 * device.byHighIPChanNum;
}

bool IPChannelPageRules::LimitReached(const NET_DVR_DEVICECFG_V40& device, int rows) {
    return rows >= IPChannelLimit(device);
}

namespace {

int IpOpsEntry(int index) {
    return ((index % IPChannelPageRules::kGroupChannels) + IPChannelPageRules::kGroupChannels) %
           IPChannelPageRules::kGroupChannels;
}

}  // namespace

int IPChannelPageRules::DeviceNumber(const NET_DVR_IPPARACFG_V40& group, int index) {
    return ChannelsStreamDevice(group.struStreamMode[IpOpsEntry(index)]);
}

const NET_DVR_IPDEVINFO* IPChannelPageRules::Camera(const NET_DVR_IPPARACFG_V40& group, int index) {
    const int slot = ChannelsCameraSlot(DeviceNumber(group, index));
    return slot < 0 ? nullptr : &group.struIPDevInfo[slot];
}

bool IPChannelPageRules::CameraReachable(const NET_DVR_IPPARACFG_V40& group, int index) {
    return Online(group, index) && DeviceNumber(group, index) != 0;
}

QString IPChannelPageRules::CameraAddress(const NET_DVR_IPDEVINFO& camera) {
    return QString::fromStdString(IpChannelRecordRules::FieldText(camera.struIP.sIpV4));
}

QString IPChannelPageRules::CameraPort(const NET_DVR_IPDEVINFO& camera) { return QString::number(camera.wPort); }

void IPChannelPageRules::RemoveChannel(NET_DVR_IPPARACFG_V40& group, int index) {
    const int entry = IpOpsEntry(index);
    const NET_DVR_STREAM_MODE& mode = group.struStreamMode[entry];
    const int device = ChannelsStreamDevice(mode);
    bool shared = false;
    for (int other = 0; other < kGroupChannels && !shared; ++other) {
        const NET_DVR_STREAM_MODE& candidate = group.struStreamMode[other];
        shared = other != entry && candidate.byGetStreamType == IpChannelRecordRules::kKindDevice &&
                 ChannelsStreamDevice(candidate) == device;
    }
    const int slot = ChannelsCameraSlot(device);
    if (!shared && slot >= 0) {
        std::memset(&group.struIPDevInfo[slot], 0, sizeof(NET_DVR_IPDEVINFO));
    }
    std::memset(&group.struStreamMode[entry], 0, sizeof(NET_DVR_STREAM_MODE));
}

NET_DVR_IPC_PASSWD IPChannelPageRules::PasswordRecord(const NET_DVR_IPDEVINFO& camera, const QByteArray& newPassword) {
    NET_DVR_IPC_PASSWD record;
    std::memset(&record, 0, sizeof(record));
    std::memcpy(record.sOldPasswd, camera.sPassword, sizeof(record.sOldPasswd));
    std::memcpy(record.sNewPasswd, newPassword.constData(),
                std::min<size_t>(static_cast<size_t>(newPassword.size()), sizeof(record.sNewPasswd)));
    return record;
}

NET_DVR_ACTIVATE_IPC_PARAM IPChannelPageRules::ActivationRecord(int channel, const NET_DVR_IPDEVINFO* camera,
                                                                bool useOwn, const QByteArray& password) {
    NET_DVR_ACTIVATE_IPC_PARAM record;
    std::memset(&record, 0, sizeof(record));
    record.dwSize = sizeof(record);
    if (useOwn) {
        record.byOptionFlag = 1;
        std::memcpy(record.sPassword, password.constData(),
                    std::min<size_t>(static_cast<size_t>(password.size()), sizeof(record.sPassword)));
    }
    if (camera != nullptr) {
        std::memcpy(record.sUserName, camera->sUserName, sizeof(record.sUserName));
    }
    record.dwChannel = static_cast<DWORD>(channel);
    return record;
}

IPChannelPageRules::SHandOver IPChannelPageRules::AddHandOver(const NET_DVR_DEVICECFG_V40& device, int rows,
                                                              bool pagedDevice, int groups) {
    SHandOver handOver;
    handOver.ipChannelCount = device.byIPChanNum;
    handOver.freeChannels = std::max(IPChannelLimit(device) - rows, 0);
    handOver.currentGroup = 0;
    if (!pagedDevice) {
        for (int group = 0; group < groups; ++group) {
            handOver.tableGroups.push_back(group);
        }
    }
    return handOver;
}

IPChannelPageRules::SHandOver IPChannelPageRules::ModifyHandOver(const NET_DVR_DEVICECFG_V40& device, int index,
                                                                 bool pagedDevice, int groups) {
    SHandOver handOver;
    handOver.modify = true;
    handOver.ipChannelCount = device.byIPChanNum;
    handOver.channelIndex = IpOpsEntry(index);
    handOver.groupNo = std::max(index, 0) / kGroupChannels;
    if (pagedDevice) {
        handOver.currentGroup = handOver.groupNo;
    } else {
        for (int group = 0; group < groups; ++group) {
            handOver.tableGroups.push_back(group);
        }
    }
    return handOver;
}

std::vector<int> IPChannelPageRules::GroupsBack(const SHandOver& handOver, bool pagedDevice, int dialogChannelIndex,
                                                const std::map<int, NET_DVR_IPPARACFG_V40>& table, int groups) {
    if (pagedDevice) {
        const int group = handOver.modify ? handOver.groupNo : std::max(dialogChannelIndex, 0) / kGroupChannels;
        return {group};
    }
    std::vector<int> back;
    for (int group = 0; group < groups; ++group) {
        if (table.find(group) != table.end()) {
            back.push_back(group);
        }
    }
    return back;
}

}  // namespace YKConfig
