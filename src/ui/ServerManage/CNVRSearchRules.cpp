#include "ServerManage/CNVRSearchRules.h"

#include <QCoreApplication>
#include <QDate>
#include <QTime>

#include <iterator>

#include "ServerManage/CNVRConfigRules.h"

namespace {

// The lock-state filter of a record-file search.
constexpr DWORD kAnyLockState = 255;
constexpr DWORD kAnyFileType = 255;
constexpr int kEntries = NET_DVR_MAX_CHANNUM_V30;

const CNVRSearchRules::SLogType kAlarmLogTypes[] = {
    {QT_TRANSLATE_NOOP("CNVRConfig", "Alarm Input"), 0x01},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Alarm Output"), 0x02},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Motion Detection Starts"), 0x03},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Motion Detection Stops"), 0x04},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Video Tampering Starts"), 0x05},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Video Tampering Stops"), 0x06},
};
const CNVRSearchRules::SLogType kExceptionLogTypes[] = {
    {QT_TRANSLATE_NOOP("CNVRConfig", "Signal Lost"), 0x21},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Illegal Access"), 0x22},
    {QT_TRANSLATE_NOOP("CNVRConfig", "HDD Full"), 0x23},
    {QT_TRANSLATE_NOOP("CNVRConfig", "HDD Fault"), 0x24},
    {QT_TRANSLATE_NOOP("CNVRConfig", "DCD Lost"), 0x25},
    {QT_TRANSLATE_NOOP("CNVRConfig", "IP Address Conflict"), 0x26},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Network Broken"), 0x27},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Record Fault"), 0x28},
    {QT_TRANSLATE_NOOP("CNVRConfig", "IPC Link Disconnect"), 0x29},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Video Input Exception"), 0x2A},
    {QT_TRANSLATE_NOOP("CNVRConfig", "IP camera has duplicated IP address"), 0x2B},
};
const CNVRSearchRules::SLogType kOperationLogTypes[] = {
    {QT_TRANSLATE_NOOP("CNVRConfig", "Turn On"), 0x41},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Turn Off"), 0x42},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Illegal Shutdown"), 0x43},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Local Reboot Device"), 0x44},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Local Login"), 0x50},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Local Logout"), 0x51},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Local Settings"), 0x52},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Local Playback by File"), 0x53},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Local Playback by Time"), 0x54},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Local Start Recording"), 0x55},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Local Stop Recording"), 0x56},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Local PTZ Control"), 0x57},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Local Preview"), 0x58},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Local Time Configuration"), 0x59},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Local Upgrade"), 0x5A},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Local Export Recording Files"), 0x5B},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Local Formating HDD"), 0x5C},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Local Export Config File"), 0x5D},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Local Import Config File"), 0x5E},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Local Backup File"), 0x5F},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Local Lock Recording Files"), 0x60},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Local Unlock Recording Files"), 0x61},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Manually Clear and Trigger Alarm Locally"), 0x62},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Local Add IPC"), 0x63},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Local Delete IPC"), 0x64},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Local Configure IPC"), 0x65},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Local Start Backup"), 0x66},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Local Stop Backup"), 0x67},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Local Backup Start Time"), 0x68},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Local Backup End Time"), 0x69},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Add Local Net Disk"), 0x6A},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Delete Local Net Disk"), 0x6B},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Configure Local Net Disk"), 0x6C},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Remote Login"), 0x70},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Remote Logout"), 0x71},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Remote Start Recording"), 0x72},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Stop Start Recording"), 0x73},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Establish Transparent Channel"), 0x74},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Disconnect Transparent Channel"), 0x75},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Get Parameters Remotely"), 0x76},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Set Parameters Remotely"), 0x77},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Get Status Remotely"), 0x78},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Arm Software Remotely"), 0x79},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Disarm Software Remotely"), 0x7A},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Remote Reboot"), 0x7B},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Voice Talking Starts"), 0x7C},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Voice Talking Ends"), 0x7D},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Remote Upgrade"), 0x7E},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Playback by File Remotely"), 0x7F},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Playback by Time Remotely"), 0x80},
    {QT_TRANSLATE_NOOP("CNVRConfig", "PTZ Control Remotely"), 0x81},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Remote Format HDD"), 0x82},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Remote Shutdown"), 0x83},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Remote Lock File"), 0x84},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Remote Unlock File"), 0x85},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Remote Export Config File"), 0x86},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Remote Import Config File"), 0x87},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Export Recording Files Remotely"), 0x88},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Remote Manual Alarm"), 0x89},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Remote Add IPC"), 0x8A},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Remote Delete IPC"), 0x8B},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Remote Configure IPC"), 0x8C},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Intelligent LIB Restart"), 0x8D},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Add Net Disk Remotely"), 0x8E},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Delete Net Disk Remotely"), 0x8F},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Configure Net Disk Remotely"), 0x90},
};
const CNVRSearchRules::SLogType kInformationLogTypes[] = {
    {QT_TRANSLATE_NOOP("CNVRConfig", "HDD Information"), 0xA1},
    {QT_TRANSLATE_NOOP("CNVRConfig", "SMART Information"), 0xA2},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Start Recording"), 0xA3},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Stop Recording"), 0xA4},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Recording Timeout"), 0xA5},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Device Connect the front-end(IPC,etc.)"), 0xA6},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Device Disconnect the front-end(IPC,etc.)"), 0xA7},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Network HDD Information"), 0xA8},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Raid Information"), 0xA9},
};

}  // namespace

std::vector<CNVRSearchRules::SChannelItem> CNVRSearchRules::FileChannels(const NET_DVR_DEVICECFG_V40& device,
                                                                         const NET_DVR_IPPARACFG_V40& ipChannels) {
    std::vector<SChannelItem> items;
    for (int i = 0; i < device.byChanNum; ++i) {
        items.push_back({false, i + 1, i});
    }
    // A server's first digital channel and count are not checked against
    // the 64 entries the record holds: an entry outside them is no channel.
    const long long first = static_cast<long long>(ipChannels.lStartDigitalChan) - 1;
    const long long count = ipChannels.dwDigitalChanNum;
    for (long long k = 0; k < count && k < kEntries; ++k) {
        const long long entry = first + k;
        if (entry < 0 || entry >= kEntries) {
            continue;
        }
        if (CNVRConfigRules::IsDigitalChannelInUse(ipChannels, static_cast<int>(entry))) {
            items.push_back({true, static_cast<int>(k) + 1, static_cast<int>(k)});
        }
    }
    return items;
}

DWORD CNVRSearchRules::LockFilter(int lockData) {
    switch (lockData) {
        case 1:
            return 0;
        case 2:
            return 1;
        default:
            return kAnyLockState;
    }
}

NET_DVR_TIME CNVRSearchRules::SdkTime(const QDateTime& time) {
    const QDate date = time.date();
    const QTime clock = time.time();
    NET_DVR_TIME sdk{};
    sdk.dwYear = static_cast<DWORD>(date.year());
    sdk.dwMonth = static_cast<DWORD>(date.month());
    sdk.dwDay = static_cast<DWORD>(date.day());
    sdk.dwHour = static_cast<DWORD>(clock.hour());
    sdk.dwMinute = static_cast<DWORD>(clock.minute());
    sdk.dwSecond = static_cast<DWORD>(clock.second());
    return sdk;
}

NET_DVR_FILECOND CNVRSearchRules::FileCondition(int channelData, int lockData, const QDateTime& start,
                                                const QDateTime& stop) {
    NET_DVR_FILECOND condition{};
    condition.lChannel = channelData + 1;
    condition.dwFileType = kAnyFileType;
    condition.dwIsLocked = LockFilter(lockData);
    condition.dwUseCardNo = 0;
    condition.struStartTime = SdkTime(start);
    condition.struStopTime = SdkTime(stop);
    return condition;
}

bool CNVRSearchRules::MinorLogTypes(int mainType, std::vector<SLogType>& types) {
    const auto fill = [&types](const SLogType* begin, const SLogType* end) {
        types.assign(1, SLogType{QT_TRANSLATE_NOOP("CNVRConfig", "All"), 0});
        types.insert(types.end(), begin, end);
    };
    switch (mainType) {
        case 0:
            fill(nullptr, nullptr);
            return true;
        case 1:
            fill(std::begin(kAlarmLogTypes), std::end(kAlarmLogTypes));
            return true;
        case 2:
            fill(std::begin(kExceptionLogTypes), std::end(kExceptionLogTypes));
            return true;
        case 3:
            fill(std::begin(kOperationLogTypes), std::end(kOperationLogTypes));
            return true;
        case 4:
            fill(std::begin(kInformationLogTypes), std::end(kInformationLogTypes));
            return true;
        default:
            return false;
    }
}

CNVRSearchRules::SQueryControls CNVRSearchRules::QueryControls(int mode) {
    switch (mode) {
        case 0:
            return {false, false};
        case 1:
            return {true, false};
        case 2:
            return {false, true};
        default:
            return {true, true};
    }
}

bool CNVRSearchRules::IsTimeChecked(int mode) { return mode == 2 || mode == 3; }
