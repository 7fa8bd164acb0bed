#include "event/CEventLinkageRules.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>
#include <optional>

#include "DeviceTypePredicates.h"
#include "Public/DeviceWeekConvert.h"
#include "Public/IpChannelRecordRules.h"
#include "Public/IPAlarmName.h"

namespace YKConfig {

namespace {

using LinkageWeekConvert = DeviceWeekConvert;

constexpr int kLinkageLocalOutputs = 32;
constexpr int kLinkageIpOutputBase = 32;
constexpr int kLinkageChannelsPerGroup = NET_DVR_MAX_CHANNUM_V30;

QString LinkageText(const char* text) { return QCoreApplication::translate("CEventLinkageRules", text); }

QString LinkageOutputName(int number) { return QString::asprintf("A->%d", number); }

QString LinkageChannelName(const char* kind, int number) {
    return LinkageText(kind) + QString::asprintf("%02d", number);
}

}  // namespace

const CEventLinkageRules::SListForm CEventLinkageRules::kPictureOutputs{NET_DVR_MAX_ALARMOUT_V40, 0, true, true,
                                                                        NET_DVR_MAX_ALARMOUT_V40};
const CEventLinkageRules::SListForm CEventLinkageRules::kMotionRecords{NET_DVR_MAX_RECORDCHAN_V40, 1, true, true,
                                                                       NET_DVR_MAX_RECORDCHAN_V40};
const CEventLinkageRules::SListForm CEventLinkageRules::kBatchOutputs{64, 1, false, false, NET_DVR_MAX_ALARMOUT_V40};
const CEventLinkageRules::SListForm CEventLinkageRules::kBatchRecords{64, 0, false, true, 0x7FFFFFFF};

// ---- arm schedule ----

int CEventLinkageRules::MaxSegments(bool elementPresent, unsigned int alarmTime) {
    if (!elementPresent || alarmTime == 0 || alarmTime > static_cast<unsigned int>(kSegments)) {
        return kSegments;
    }
    return static_cast<int>(alarmTime);
}

bool CEventLinkageRules::HolidayInUse(bool holidayEnabled, int deviceType) {
    return holidayEnabled && IsSupportHolidaySettings(deviceType);
}

ScheduleWeek CEventLinkageRules::ShowWeek(const NET_DVR_SCHEDTIME (&days)[kDays][kSegments],
                                          const NET_DVR_HOLIDAY_HANDLE* holiday, int segmentType) {
    // Arm schedules carry no type byte: the one row names the editor's kind.
    const LinkageWeekConvert::TypeTable types{{0, segmentType}};
    ScheduleWeek week;
    LinkageWeekConvert::ShowWeek(days, types, week);
    if (holiday != nullptr) {
        week.insert(kHolidayDay, LinkageWeekConvert::ShowDay<ScheduleData>(holiday->struAlarmTime, types));
    }
    return week;
}

void CEventLinkageRules::StoreWeek(const ScheduleWeek& week, NET_DVR_SCHEDTIME (&days)[kDays][kSegments]) {
    LinkageWeekConvert::StoreWeek(week, days);
}

void CEventLinkageRules::StoreHoliday(const ScheduleWeek& week, bool holidayRowShown, NET_DVR_HOLIDAY_HANDLE& holiday) {
    if (!holidayRowShown) {
        return;
    }
    LinkageWeekConvert::StoreDay(week.value(kHolidayDay), holiday.struAlarmTime);
}

void CEventLinkageRules::SetAllDay(NET_DVR_SCHEDTIME (&days)[kDays][kSegments]) { LinkageWeekConvert::SetAllDay(days); }

void CEventLinkageRules::SetAllDay(NET_DVR_HOLIDAY_HANDLE& holiday) {
    LinkageWeekConvert::SetAllDay(holiday.struAlarmTime);
}

// ---- handle word ----

const CEventLinkageRules::BitTable& CEventLinkageRules::PictureBits() {
    static const BitTable table{{EBox::Monitor, 0},  {EBox::Audio, 1}, {EBox::Center, 2},
                                {EBox::AlarmOut, 3}, {EBox::Email, 4}, {EBox::Wireless, 5}};
    return table;
}

const CEventLinkageRules::BitTable& CEventLinkageRules::MotionBits() {
    static const BitTable table{{EBox::Monitor, 0}, {EBox::Audio, 1},    {EBox::Center, 2}, {EBox::AlarmOut, 3},
                                {EBox::Email, 4},   {EBox::Wireless, 5}, {EBox::Ftp, 9}};
    return table;
}

const CEventLinkageRules::BitTable& CEventLinkageRules::DefocusBits() {
    static const BitTable table{{EBox::Monitor, 0}, {EBox::Audio, 1},    {EBox::Center, 2}, {EBox::AlarmOut, 3},
                                {EBox::Email, 4},   {EBox::Wireless, 5}, {EBox::Focus, 10}};
    return table;
}

const CEventLinkageRules::BitTable& CEventLinkageRules::AudioBits() {
    static const BitTable table{{EBox::Monitor, 0},  {EBox::Audio, 1}, {EBox::Center, 2},
                                {EBox::AlarmOut, 3}, {EBox::Email, 4}, {EBox::Ftp, 9}};
    return table;
}

CEventLinkageRules::BoxStates CEventLinkageRules::BoxesOf(DWORD word, const BitTable& table) {
    BoxStates boxes;
    for (const SBit& row : table) {
        boxes[row.box] = ((word >> row.bit) & 1U) != 0;
    }
    return boxes;
}

DWORD CEventLinkageRules::WordOf(const BoxStates& boxes, const BitTable& table, const std::set<EBox>& zeroed) {
    DWORD word = 0;
    for (const SBit& row : table) {
        const auto it = boxes.find(row.box);
        if (it != boxes.end() && it->second && zeroed.count(row.box) == 0) {
            word |= DWORD(1) << row.bit;
        }
    }
    return word;
}

// ---- layout ----

CEventLinkageRules::SLayout CEventLinkageRules::PictureLayout(bool withFtp) {
    SLayout layout;
    layout.rows = {{EBox::Center, "center", {1, 0}, EShow::Show},
                   {EBox::Audio, "audio", {1, 1}, EShow::Show},
                   {EBox::Email, "picture", {2, 0}, EShow::Show},
                   {EBox::Monitor, "monitor", {2, 1}, EShow::Show}};
    if (withFtp) {
        layout.rows.push_back({EBox::Ftp, "uploadftp", {3, 0}, EShow::Show});
    }
    layout.rows.push_back({EBox::Wireless, "wirelesslight", {-1, -1}, EShow::Keep});
    layout.startRow = 1;
    return layout;
}

CEventLinkageRules::SLayout CEventLinkageRules::DefocusLayout() {
    SLayout layout;
    layout.rows = {
        {EBox::Monitor, "monitor", {2, 0}, EShow::Show},        {EBox::Audio, "audio", {0, 1}, EShow::Show},
        {EBox::Center, "center", {0, 0}, EShow::Show},          {EBox::Email, "picture", {1, 0}, EShow::Show},
        {EBox::Wireless, "wirelesslight", {1, 1}, EShow::Show}, {EBox::Focus, "focus", {2, 1}, EShow::Hide}};
    layout.startRow = 0;
    return layout;
}

CEventLinkageRules::SLayout CEventLinkageRules::AudioLayout() {
    SLayout layout;
    layout.rows = {{EBox::Monitor, "monitor", {-1, -1}, EShow::Show},
                   {EBox::Audio, "audio", {-1, -1}, EShow::Show},
                   {EBox::Center, "center", {-1, -1}, EShow::Show},
                   {EBox::Email, "picture", {-1, -1}, EShow::Show},
                   {EBox::Ftp, "uploadftp", {-1, -1}, EShow::Show}};
    layout.relayout = false;
    return layout;
}

std::vector<CEventLinkageRules::SPlace> CEventLinkageRules::Place(const SLayout& layout, const OptElement& tokens,
                                                                  const std::set<EBox>& alsoShown) {
    std::vector<SPlace> out;
    const bool listed = HasTokens(tokens);
    const int columns = std::max(1, layout.columns);
    int next = 0;
    for (const SLayoutRow& row : layout.rows) {
        SPlace place{row.box, EShow::Hide, false, SCell()};
        if (!listed) {
            place.show = row.withoutList;
            place.move = row.fixed.row >= 0;
            place.cell = row.fixed;
        } else {
            const bool shown = alsoShown.count(row.box) != 0 ||
                               std::find(tokens.m_options.begin(), tokens.m_options.end(), std::string(row.token)) !=
                                   tokens.m_options.end();
            if (shown) {
                place.show = EShow::Show;
                if (layout.relayout) {
                    place.move = true;
                    place.cell = SCell{layout.startRow + next / columns, next % columns};
                    ++next;
                }
            }
        }
        out.push_back(place);
    }
    return out;
}

// ---- lists ----

std::set<int> CEventLinkageRules::Marks(const DWORD* list, DWORD count, const SListForm& form) {
    std::set<int> marks;
    if (list == nullptr) {
        return marks;
    }
    const size_t read = form.byCount ? std::min<size_t>(count, form.capacity) : form.capacity;
    for (size_t i = 0; i < read; ++i) {
        const DWORD entry = list[i];
        if (entry == kListEnd) {
            if (form.stopAtEnd) {
                break;
            }
            continue;
        }
        if (entry < form.offset) {
            continue;
        }
        const DWORD number = entry - form.offset;
        if (number < form.limit) {
            marks.insert(static_cast<int>(number));
        }
    }
    return marks;
}

DWORD CEventLinkageRules::WriteList(const std::vector<int>& numbers, const SListForm& form, DWORD* list) {
    std::fill(list, list + form.capacity, kListEnd);
    DWORD stored = 0;
    for (const int number : numbers) {
        if (stored >= form.capacity) {
            break;
        }
        list[stored++] = static_cast<DWORD>(number) + form.offset;
    }
    return stored;
}

// ---- rows ----

std::vector<CEventLinkageRules::SRow> CEventLinkageRules::IoGroupRows(int count) {
    std::vector<SRow> rows;
    for (int i = 0; i < count; ++i) {
        rows.push_back({LinkageOutputName(i + 1), i});
    }
    return rows;
}

std::vector<CEventLinkageRules::SRow> CEventLinkageRules::LocalOutputRows(const NET_DVR_ALARMOUTCFG_V30* entries,
                                                                          size_t entryCount) {
    std::vector<SRow> rows;
    const size_t local = std::min<size_t>(entryCount, kLinkageLocalOutputs);
    for (size_t i = 0; entries != nullptr && i < local; ++i) {
        if (entries[i].dwSize != 0) {
            rows.push_back({LinkageOutputName(static_cast<int>(i) + 1), static_cast<int>(i)});
        }
    }
    return rows;
}

std::vector<CEventLinkageRules::SRow> CEventLinkageRules::IpOutputRows(
    const NET_DVR_IPALARMOUTCFG_V40& outputs, const std::vector<const NET_DVR_IPPARACFG_V40*>& groups,
    bool storageServer) {
    std::vector<SRow> rows;
    const size_t count = std::min<size_t>(outputs.dwCurIPAlarmOutNum, NET_DVR_MAX_IP_ALARMOUT_V40);
    for (size_t k = 0; k < count; ++k) {
        const NET_DVR_IPALARMOUTINFO_V40& output = outputs.struIPAlarmOutInfo[k];
        if (output.dwIPID == 0) {
            continue;
        }
        std::string name;
        for (size_t group = 0; group < groups.size() && name.empty(); ++group) {
            if (groups[group] == nullptr) {
                continue;
            }
            name = storageServer ? GetPCNVRIPAlarmOutName(groups[group], output)
                                 : GetIPAlarmOutName(*groups[group], output, static_cast<int>(group));
        }
        rows.push_back({QString::fromStdString(name), kLinkageIpOutputBase + static_cast<int>(k)});
    }
    return rows;
}

std::vector<CEventLinkageRules::SRow> CEventLinkageRules::IpOutputRows(const NET_DVR_IPALARMOUTCFG& outputs,
                                                                       const NET_DVR_IPPARACFG_V40& ipParams,
                                                                       bool storageServer) {
    std::vector<SRow> rows;
    for (int k = 0; k < NET_DVR_MAX_IP_ALARMOUT; ++k) {
        const NET_DVR_IPALARMOUTINFO& output = outputs.struIPAlarmOutInfo[k];
        if (output.byIPID == 0) {
            continue;
        }
        const std::string name =
            storageServer ? GetPCNVRIPAlarmOutName(ipParams, output) : GetIPAlarmOutName(ipParams, output);
        rows.push_back({QString::fromStdString(name), kLinkageIpOutputBase + k});
    }
    return rows;
}

int CEventLinkageRules::IpGroupCount(const NET_DVR_IPPARACFG_V40& group0) {
    return std::max(1, IpChannelRecordRules::ReadableGroups(group0));
}

std::vector<CEventLinkageRules::SRow> CEventLinkageRules::RecordRowsOfGroup(const NET_DVR_DEVICECFG_V40& device,
                                                                            const NET_DVR_IPPARACFG_V40& group0) {
    std::vector<SRow> rows;
    for (int k = 0; k < device.byChanNum; ++k) {
        rows.push_back({LinkageChannelName("Camera", k + 1), k});
    }
    for (int e = 0; e < kLinkageChannelsPerGroup; ++e) {
        const std::optional<int> number = IpChannelRecordRules::OffsetChannel(group0.lStartDigitalChan, e - 1);
        if (group0.struStreamMode[e].uGetStream.struChanInfo.byIPID != 0 && number) {
            rows.push_back({LinkageChannelName("IP Camera", e + 1), *number});
        }
    }
    return rows;
}

std::vector<CEventLinkageRules::SRow> CEventLinkageRules::RecordRowsOfDevice(const NET_DVR_DEVICECFG_V40& device,
                                                                             const NET_DVR_IPPARACFG_V40& ipParams) {
    std::vector<SRow> rows;
    for (int k = 0; k < device.byChanNum; ++k) {
        rows.push_back({LinkageChannelName("Camera", k + 1), device.byStartChan + k});
    }
    for (int j = 0; j < kLinkageChannelsPerGroup; ++j) {
        const std::optional<int> number = IpChannelRecordRules::OffsetChannel(ipParams.lStartDigitalChan, j);
        if (ipParams.struStreamMode[j].uGetStream.struChanInfo.byIPID != 0 && number) {
            rows.push_back({LinkageChannelName("IP Camera", j + 1), *number});
        }
    }
    return rows;
}

}  // namespace YKConfig
