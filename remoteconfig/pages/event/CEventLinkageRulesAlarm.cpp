// The alarm dialogs' share of the linkage rules: their bit table, their box
// grids, and which IP slots they list as cameras.

#include <optional>

#include <QCoreApplication>

#include "Public/IpChannelRecordRules.h"
#include "event/CEventLinkageRules.h"

namespace YKConfig {

namespace {

constexpr int kAlarmLinkageIpSlots = NET_DVR_MAX_CHANNUM_V30;
// The smart-detection record keeps PTZ places for channel indexes 0-63.
constexpr int kAlarmLinkageVcaChannels = NET_DVR_VCA_DETION_CHANNELS;

QString AlarmLinkageCameraName(const char* kind, int number) {
    return QCoreApplication::translate("CEventLinkageRules", kind) + QString::asprintf("%02d", number);
}

}  // namespace

const CEventLinkageRules::SListForm CEventLinkageRules::kAlarmInputOutputs{NET_DVR_MAX_ALARMIN_OUTPUTS_V40, 0, false,
                                                                           true, NET_DVR_MAX_ALARMIN_OUTPUTS_V40};
const CEventLinkageRules::SListForm CEventLinkageRules::kAlarmInputRecords{NET_DVR_MAX_ALARMIN_RECORDS_V40, 1, false,
                                                                           true, NET_DVR_MAX_ALARMIN_RECORDS_V40};

const CEventLinkageRules::BitTable& CEventLinkageRules::AlarmBits() {
    static const BitTable table{{EBox::Monitor, 0}, {EBox::Audio, 1},    {EBox::Center, 2}, {EBox::AlarmOut, 3},
                                {EBox::Email, 4},   {EBox::Wireless, 5}, {EBox::Ftp, 9}};
    return table;
}

CEventLinkageRules::SLayout CEventLinkageRules::AlarmInputLayout() {
    SLayout layout;
    layout.rows = {
        {EBox::Audio, "audio", {0, 1}, EShow::Show},   {EBox::Email, "picture", {0, 2}, EShow::Show},
        {EBox::Center, "center", {0, 0}, EShow::Show}, {EBox::Monitor, "monitor", {1, 0}, EShow::Show},
        {EBox::Ftp, "uploadftp", {1, 1}, EShow::Show}, {EBox::Wireless, "wirelesslight", {-1, -1}, EShow::Hide}};
    layout.startRow = 0;
    layout.columns = 3;
    return layout;
}

CEventLinkageRules::SLayout CEventLinkageRules::AuxPirLayout() {
    SLayout layout;
    layout.rows = {
        {EBox::Monitor, "monitor", {-1, -1}, EShow::Show}, {EBox::Audio, "audio", {-1, -1}, EShow::Show},
        {EBox::Center, "center", {-1, -1}, EShow::Show},   {EBox::Email, "picture", {-1, -1}, EShow::Show},
        {EBox::Ftp, "uploadftp", {-1, -1}, EShow::Show},   {EBox::Wireless, "wirelesslight", {-1, -1}, EShow::Show}};
    layout.startRow = 0;
    layout.columns = 3;
    return layout;
}

bool CEventLinkageRules::AlarmInputIpCameraInUse(const NET_DVR_STREAM_MODE& entry) {
    const NET_DVR_IPCHANINFO& direct = entry.uGetStream.struChanInfo;
    return (entry.byGetStreamType == 0 && direct.byIPID != 0) || direct.byIPIDHigh != 0;
}

bool CEventLinkageRules::VcaIpCameraInUse(const NET_DVR_STREAM_MODE& entry) {
    return entry.byGetStreamType == 0 && entry.uGetStream.struChanInfo.byIPID != 0;
}

std::vector<CEventLinkageRules::SRow> CEventLinkageRules::AlarmInputCameraRows(const NET_DVR_DEVICECFG_V40& device,
                                                                               const NET_DVR_IPPARACFG_V40& group0) {
    std::vector<SRow> rows;
    for (int k = 0; k < device.byChanNum; ++k) {
        rows.push_back({AlarmLinkageCameraName("Camera ", k + 1), k});
    }
    for (int m = 0; m < kAlarmLinkageIpSlots; ++m) {
        const std::optional<int> index = IpChannelRecordRules::OffsetChannel(group0.lStartDigitalChan, m - 1);
        if (AlarmInputIpCameraInUse(group0.struStreamMode[m]) && index) {
            rows.push_back({AlarmLinkageCameraName("IP Camera ", m + 1), *index});
        }
    }
    return rows;
}

std::vector<CEventLinkageRules::SRow> CEventLinkageRules::VcaCameraRows(const NET_DVR_DEVICECFG_V40& device,
                                                                        const NET_DVR_IPPARACFG_V40& ipParams) {
    std::vector<SRow> rows;
    for (int k = 0; k < device.byChanNum && k < kAlarmLinkageVcaChannels; ++k) {
        rows.push_back({AlarmLinkageCameraName("Camera ", k + 1), k});
    }
    if (ipParams.lStartDigitalChan <= 0) {
        return rows;
    }
    for (int m = 0; m < kAlarmLinkageIpSlots; ++m) {
        const int index =
            IpChannelRecordRules::OffsetChannel(ipParams.lStartDigitalChan, m - 1, kAlarmLinkageVcaChannels);
        // A camera the record has no PTZ place for is not offered: its
        // settings could be neither shown nor kept.
        if (index >= kAlarmLinkageVcaChannels) {
            break;
        }
        if (VcaIpCameraInUse(ipParams.struStreamMode[m])) {
            rows.push_back({AlarmLinkageCameraName("IP Camera ", m + 1), index});
        }
    }
    return rows;
}

std::vector<CEventLinkageRules::SRow> CEventLinkageRules::AlarmOutputRows(
    const NET_DVR_ALARMOUTCFG_V30* locals, size_t localCount, const NET_DVR_IPALARMOUTCFG_V40& ipOutputs,
    const std::vector<const NET_DVR_IPPARACFG_V40*>& groups, bool withIpRows) {
    std::vector<SRow> rows = LocalOutputRows(locals, localCount);
    if (withIpRows) {
        const std::vector<SRow> ip = IpOutputRows(ipOutputs, groups, false);
        rows.insert(rows.end(), ip.begin(), ip.end());
    }
    return rows;
}

}  // namespace YKConfig
