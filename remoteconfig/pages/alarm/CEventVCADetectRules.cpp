#include "alarm/CEventVCADetectRules.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

namespace YKConfig {

namespace {

constexpr BYTE kVcaDirectSource = 0;
constexpr BYTE kVcaServerSource = 1;
constexpr BYTE kVcaKindSixSource = 6;
constexpr int kVcaChannelSlots = NET_DVR_MAX_CHANNUM_V30;

// Both lists hold numbers as they are read, up to the first -1.
const CEventLinkageRules::SListForm kVcaOutputs{NET_DVR_VCA_DETION_CHANNELS, 0, false, true, 0x7FFFFFFF};
const CEventLinkageRules::SListForm kVcaRecords{NET_DVR_VCA_DETION_CHANNELS, 1, false, true, 0x7FFFFFFF};

}  // namespace

bool CEventVCADetectRules::ChannelInUse(const NET_DVR_STREAM_MODE& entry) {
    const BYTE* bytes = reinterpret_cast<const BYTE*>(&entry);
    switch (entry.byGetStreamType) {
        case kVcaDirectSource:
            return bytes[4] == 1 && bytes[5] != 0;
        case kVcaServerSource:
            return bytes[8] == 1;
        case kVcaKindSixSource: {
            WORD device = 0;
            std::memcpy(&device, bytes + 6, sizeof(device));
            return bytes[4] == 1 && device != 0;
        }
        default:
            return false;
    }
}

std::vector<CEventVCADetectRules::SRow> CEventVCADetectRules::ChannelRows(const NET_DVR_IPPARACFG_V40& ipParams) {
    std::vector<SRow> rows;
    const int count =
        static_cast<int>(std::min<DWORD>(static_cast<DWORD>(ipParams.dwDigitalChanNum), kVcaChannelSlots));
    for (int i = 1; i <= count; ++i) {
        // A first channel near the top of the number range leaves no number
        // for the channels after it: the device's error, and no row.
        const int64_t number = static_cast<int64_t>(ipParams.lStartDigitalChan) + i - 1;
        if (number > std::numeric_limits<int>::max()) {
            break;
        }
        if (ChannelInUse(ipParams.struStreamMode[i - 1])) {
            rows.push_back(
                {QCoreApplication::translate("YKConfig::CEventVCADetectConfig", "IP Channel") + QString::number(i),
                 static_cast<int>(number)});
        }
    }
    return rows;
}

NET_DVR_CHANNEL_GROUP CEventVCADetectRules::Condition(int channel) {
    NET_DVR_CHANNEL_GROUP condition;
    std::memset(&condition, 0, sizeof(condition));
    condition.dwSize = sizeof(condition);
    condition.dwChannel = static_cast<DWORD>(channel);
    condition.dwGroup = 0;
    return condition;
}

CEventVCADetectRules::SForm CEventVCADetectRules::Read(const NET_DVR_VCA_DETION_CFG& record) {
    SForm form;
    form.enabled = record.byEnable != 0;
    form.boxes = CEventLinkageRules::BoxesOf(record.dwHandleType, Bits());
    form.outputs = CEventLinkageRules::Marks(record.dwRelAlarmOut, record.dwRelAlarmOutNum, kVcaOutputs);
    form.records = CEventLinkageRules::Marks(record.dwRelRecordChan, record.dwRelRecordChanNum, kVcaRecords);
    return form;
}

CEventVCADetectRules::EWrite CEventVCADetectRules::Write(bool enabled, const BoxStates& boxes,
                                                         const std::vector<int>& outputs,
                                                         const std::vector<int>& records,
                                                         NET_DVR_VCA_DETION_CFG& record) {
    if (outputs.size() > static_cast<size_t>(kListEntries)) {
        return EWrite::TooManyOutputs;
    }
    if (records.size() > static_cast<size_t>(kListEntries)) {
        return EWrite::TooManyRecords;
    }
    record.byEnable = enabled ? 1 : 0;
    record.dwHandleType = CEventLinkageRules::WordOf(boxes, Bits());
    // Every entry -1 first: an output unchecked since never comes back
    // behind the new end of the list.
    record.dwRelAlarmOutNum = CEventLinkageRules::WriteList(outputs, kVcaOutputs, record.dwRelAlarmOut);
    record.dwRelRecordChanNum = CEventLinkageRules::WriteList(records, kVcaRecords, record.dwRelRecordChan);
    return EWrite::Written;
}

ScheduleWeek CEventVCADetectRules::ShowWeek(const NET_DVR_VCA_DETION_CFG& record) {
    return CEventLinkageRules::ShowWeek(record.struAlarmTime, nullptr);
}

void CEventVCADetectRules::StoreWeek(const ScheduleWeek& week, NET_DVR_VCA_DETION_CFG& record) {
    CEventLinkageRules::StoreWeek(week, record.struAlarmTime);
}

void CEventVCADetectRules::SetDefaultSchedule(NET_DVR_VCA_DETION_CFG& record) {
    CEventLinkageRules::SetAllDay(record.struAlarmTime);
}

int CEventVCADetectRules::MaxSegments(const VCADetection& element) {
    return CEventLinkageRules::MaxSegments(element.m_bCapable, element.alarmTime);
}

std::map<CEventVCADetectRules::EBox, bool> CEventVCADetectRules::VisibleBoxes(const VCADetection& element,
                                                                              int deviceType) {
    static const std::vector<std::pair<EBox, const char*>> kTokens{{EBox::Center, "center"},
                                                                   {EBox::Audio, "audio"},
                                                                   {EBox::Email, "picture"},
                                                                   {EBox::Monitor, "monitor"},
                                                                   {EBox::Wireless, "wirelesslight"}};
    std::map<EBox, bool> visible;
    const std::vector<std::string>& listed = element.alarmHandleType.m_options;
    for (const auto& token : kTokens) {
        visible[token.first] =
            listed.empty() || std::find(listed.begin(), listed.end(), std::string(token.second)) != listed.end();
    }
    if (deviceType == kStorageServerType) {
        visible[EBox::Monitor] = false;
    }
    return visible;
}

std::vector<CEventVCADetectRules::SRow> CEventVCADetectRules::OutputRows(const NET_DVR_ALARMOUTCFG_V30* locals,
                                                                         size_t localCount,
                                                                         const NET_DVR_IPALARMOUTCFG& ipOutputs,
                                                                         const NET_DVR_IPPARACFG_V40& ipParams,
                                                                         int deviceType) {
    std::vector<SRow> rows = CEventLinkageRules::LocalOutputRows(locals, localCount);
    const std::vector<SRow> ip =
        CEventLinkageRules::IpOutputRows(ipOutputs, ipParams, deviceType == kStorageServerType);
    rows.insert(rows.end(), ip.begin(), ip.end());
    return rows;
}

std::vector<CEventVCADetectRules::SRow> CEventVCADetectRules::RecordRows(const NET_DVR_DEVICECFG_V40& device,
                                                                         const NET_DVR_IPPARACFG_V40& ipParams) {
    return CEventLinkageRules::RecordRowsOfGroup(device, ipParams);
}

}  // namespace YKConfig
