/*
 * Holds the alarm page's decisions apart from its widgets: which inputs and outputs are listed,
 * how records become form values and back, and in what order a save goes out. Nothing is kept
 * between calls; callers pass in the records, the counts and the remembered types. Counts comes
 * first, since its result bounds the input rows, the holiday lookup and the type comparison. Input
 * indexes run through the local inputs and then the IP inputs, and the same index finds the record
 * in the input table.
 */
#include "alarm/CAlarmRules.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>

#include "Public/DeviceFieldText.h"
#include "Public/GuiTextCodec.h"
#include "Public/IPAlarmName.h"
#include "event/CEventLinkageRules.h"

namespace YKConfig {

namespace {

using AlarmPageLinkage = CEventLinkageRules;
typedef NET_DVR_SCHEDTIME AlarmPageDays[NET_DVR_MAX_DAYS][NET_DVR_MAX_TIMESEGMENT_V30];

// Weeks pass between raw bytes and the SDK's array of days and segments by memcpy, so these sizes
// have to agree.
static_assert(sizeof(AlarmPageDays) == sizeof(CAlarmRules::WeekBytes), "a week is 224 bytes");
static_assert(sizeof(NET_DVR_ALARMINCFG_V40::struAlarmTime) == sizeof(CAlarmRules::WeekBytes),
              "the input's week is a whole week");
static_assert(sizeof(NET_DVR_ALARMOUTCFG_V30::struAlarmOutTime) == sizeof(CAlarmRules::WeekBytes),
              "the output's week is a whole week");
// The layout is pinned so that an SDK header that moves one of these fields stops the build
// instead of shifting what is read from the device.
static_assert(offsetof(NET_DVR_DEVICECFG_V40, byAlarmInPortNum) == 116, "local inputs at 116");
static_assert(offsetof(NET_DVR_IPALARMINCFG_V40, dwCurIPAlarmInNum) == 4, "IP input count at 4");
static_assert(offsetof(NET_DVR_IPALARMINCFG_V40, struIPAlarmInInfo) == 8, "IP inputs from 8");
static_assert(sizeof(NET_DVR_IPALARMININFO_V40) == 40, "an IP input is 40 bytes");
static_assert(offsetof(NET_DVR_IPPARACFG_V40, struIPDevInfo) == 84, "IP devices from 84");
static_assert(sizeof(NET_DVR_HOLIDAY_HANDLE) == 276, "a holiday record is 276 bytes");
static_assert(offsetof(NET_DVR_HOLIDAY_HANDLE, struAlarmTime) == 4, "holiday slots at 4");

constexpr int kAlarmPageGroupChannels = NET_DVR_MAX_CHANNUM_V30;

void AlarmPageDaysOf(const CAlarmRules::WeekBytes& bytes, AlarmPageDays& days) {
    // days is a reference to the array, so sizeof gives the whole week and not the size of a
    // pointer.
    std::memcpy(days, bytes, sizeof(days));
}

// A whole device number's group and place in its group's 64 devices.
CAlarmRules::SPlace AlarmPageIpPlace(int64_t deviceNumber) {
    CAlarmRules::SPlace place;
    if (deviceNumber < 1) {
        place.kind = CAlarmRules::SPlace::EKind::Offline;
        return place;
    }
    place.kind = CAlarmRules::SPlace::EKind::Ip;
    // Device numbers count from 1: number 1 is group 0, position 0; number 64 is group 0, position
    // 63; number 65 is group 1, position 0.
    place.group = static_cast<int>((deviceNumber - 1) / kAlarmPageGroupChannels);
    place.position = static_cast<int>((deviceNumber - 1) % kAlarmPageGroupChannels);
    return place;
}

}  // namespace

CAlarmRules::SCounts CAlarmRules::Counts(const NET_DVR_DEVICECFG_V40& device, const NET_DVR_IPALARMINCFG_V40& ipInputs,
                                         int tableRecords) {
    SCounts counts;
    counts.local = device.byAlarmInPortNum;
    // The limit is applied while the count is still unsigned, so a huge value from the device
    // becomes kMaxIpInputs and not a negative int.
    counts.ip = static_cast<int>(std::min<DWORD>(static_cast<DWORD>(ipInputs.dwCurIPAlarmInNum), kMaxIpInputs));
    const int records = std::max(0, std::min(tableRecords, kMaxInputs));
    // No input is counted beyond the records that were read. With 16 local and 4 IP inputs but 18
    // records the total is 18, and InputRows stops after the second IP input. A negative record
    // count is taken as 0.
    counts.total = std::min(counts.local + counts.ip, records);
    return counts;
}

std::vector<CAlarmRules::SRow> CAlarmRules::InputRows(const SCounts& counts, const NET_DVR_ALARMINCFG_V40* table,
                                                      const NET_DVR_IPALARMINCFG_V40& ipInputs,
                                                      const std::vector<const NET_DVR_IPPARACFG_V40*>& groups) {
    std::vector<SRow> rows;
    // counts.local is not cut to the records read, so it is limited here before the table is
    // indexed.
    const int local = std::min(counts.local, counts.total);
    for (int i = 0; table != nullptr && i < local; ++i) {
        // A record whose size is 0 gets no row. The others keep their own index, so the rows may
        // skip numbers.
        if (table[i].dwSize != 0) {
            rows.push_back({QString::asprintf("A<-%d", i + 1), i});
        }
    }
    // IP inputs take their names from the group records, so without a group none of them is
    // listed.
    if (groups.empty()) {
        return rows;
    }
    for (int j = 0; j < counts.ip && counts.local + j < counts.total; ++j) {
        const NET_DVR_IPALARMININFO_V40& input = ipInputs.struIPAlarmInInfo[j];
        if (input.dwIPID == 0) {
            continue;
        }
        std::string name;
        // The first group that yields a name wins, and null groups are passed over. An input that
        // no group can name is still listed, with an empty text.
        for (size_t group = 0; group < groups.size() && name.empty(); ++group) {
            if (groups[group] != nullptr) {
                name = GetIPAlarmInName(*groups[group], input, static_cast<int>(group));
            }
        }
        // The index counts skipped entries too: with 16 local inputs and an unused first IP entry,
        // the second entry is index 17, which is its place in the input table.
        rows.push_back({QString::fromStdString(name), counts.local + j});
    }
    return rows;
}

std::vector<CAlarmRules::SRow> CAlarmRules::OutputRows(const NET_DVR_ALARMOUTCFG_V30* table,
                                                       const NET_DVR_IPALARMOUTCFG_V40& ipOutputs,
                                                       const std::vector<const NET_DVR_IPPARACFG_V40*>& groups) {
    std::vector<SRow> rows;
    for (const auto& row : AlarmPageLinkage::LocalOutputRows(table, kLocalOutputs)) {
        rows.push_back({row.text, row.number});
    }
    for (const auto& row : AlarmPageLinkage::IpOutputRows(ipOutputs, groups, false)) {
        // The table keeps no record for an IP output past its 64th.
        if (row.number < kOutputs) {
            rows.push_back({row.text, row.number});
        }
    }
    return rows;
}

CAlarmRules::SPlace CAlarmRules::InputPlace(int index, int localCount, const NET_DVR_IPALARMINCFG_V40& ipInputs) {
    if (index < localCount) {
        return SPlace();
    }
    // IP entries start after the local inputs: with 16 of those, index 17 is entry 1. An entry
    // past the table is given device number 0, which reads as off line.
    const int entry = index - localCount;
    if (entry < 0 || entry >= kMaxIpInputs) {
        return AlarmPageIpPlace(0);
    }
    return AlarmPageIpPlace(ipInputs.struIPAlarmInInfo[entry].dwIPID);
}

CAlarmRules::SPlace CAlarmRules::OutputPlace(int index, const NET_DVR_IPALARMOUTCFG_V40& ipOutputs) {
    if (index < kLocalOutputs) {
        return SPlace();
    }
    const int entry = index - kIpBase;
    // This is the same limit as in OutputRows: an index of kOutputs or more has no record and
    // reads as off line.
    if (entry >= kOutputs - kIpBase) {
        return AlarmPageIpPlace(0);
    }
    return AlarmPageIpPlace(ipOutputs.struIPAlarmOutInfo[entry].dwIPID);
}

QString CAlarmRules::IpAddressText(const NET_DVR_IPPARACFG_V40& block, int position) {
    if (position < 0 || position >= NET_DVR_MAX_IP_DEVICE_V40) {
        return QString();
    }
    const char(&field)[NET_DVR_IPV4_ADDR_LEN] = block.struIPDevInfo[position].struIP.sIpV4;
    // An address may fill the field with no terminating zero, so the length is bounded by the
    // field's size.
    return QString::fromLatin1(field, static_cast<int>(strnlen(field, sizeof(field))));
}

CAlarmRules::SInputForm CAlarmRules::InputFormOf(const NET_DVR_ALARMINCFG_V40& record) {
    SInputForm form;
    form.name = DeviceFieldText(record.sAlarmInName, true);
    // A status outside the known values is shown as -1. CommitInput applies the same test before
    // it writes one back.
    form.status = IsStatus(record.byAlarmInStatus) ? record.byAlarmInStatus : -1;
    form.enable = record.byAlarmInEnable != 0;
    return form;
}

CAlarmRules::SOutputForm CAlarmRules::OutputFormOf(const NET_DVR_ALARMOUTCFG_V30& record) {
    SOutputForm form;
    form.name = DeviceFieldText(record.sAlarmOutName, true);
    // The test is made on the device's own value, before the cast to int; a delay outside the
    // known ones becomes -1.
    form.delay = IsDelay(record.dwAlarmOutDelay) ? static_cast<int>(record.dwAlarmOutDelay) : -1;
    return form;
}

QString CAlarmRules::NameRefusal(const QString& name, bool input) {
    // The name is tested trimmed because that is how CommitInput and CommitOutput store it. An
    // empty result means the name is accepted.
    if (CanEncodeText(name.trimmed(), true)) {
        return QString();
    }
    return input ? QCoreApplication::translate("YKConfig::CAlarm",
                                               "The alarm input name contains characters the device cannot store.")
                 : QCoreApplication::translate("YKConfig::CAlarm",
                                               "The alarm output name contains characters the device cannot store.");
}

void CAlarmRules::CommitInput(const SInputForm& form, NET_DVR_ALARMINCFG_V40& record) {
    StoreDeviceField(record.sAlarmInName, form.name.trimmed(), true);
    if (IsStatus(form.status)) {
        record.byAlarmInStatus = static_cast<BYTE>(form.status);
    }
    // The byte is written only when on and off really differ. A record holding 2 with the box
    // ticked keeps its 2, so an untouched form does not alter it.
    if (form.enable != (record.byAlarmInEnable != 0)) {
        record.byAlarmInEnable = form.enable ? 1 : 0;
    }
}

void CAlarmRules::CommitOutput(const SOutputForm& form, NET_DVR_ALARMOUTCFG_V30& record) {
    StoreDeviceField(record.sAlarmOutName, form.name.trimmed(), true);
    if (IsDelay(form.delay)) {
        record.dwAlarmOutDelay = static_cast<DWORD>(form.delay);
    }
}

ScheduleWeek CAlarmRules::ShowWeek(const WeekBytes& week, const NET_DVR_HOLIDAY_HANDLE* holiday) {
    AlarmPageDays days;
    AlarmPageDaysOf(week, days);
    return AlarmPageLinkage::ShowWeek(days, holiday, kSegmentType);
}

void CAlarmRules::StoreWeek(const ScheduleWeek& week, WeekBytes& into) {
    AlarmPageDays days;
    // The week is replaced and not merged: what the linkage's StoreWeek leaves unwritten goes out
    // as zero, and nothing of the old week remains in into.
    std::memset(days, 0, sizeof(days));
    AlarmPageLinkage::StoreWeek(week, days);
    std::memcpy(into, days, sizeof(days));
}

void CAlarmRules::SetAllDay(WeekBytes& week) {
    AlarmPageDays days;
    AlarmPageLinkage::SetAllDay(days);
    std::memcpy(week, days, sizeof(days));
}

int CAlarmRules::MaxSegments(bool alarmInCapable, int alarmTime, bool ipDevice) {
    // A reported capability decides even for an IP device. Without one an IP device gets a fixed
    // number, and -1 says that no number is known.
    if (alarmInCapable) {
        return alarmTime;
    }
    return ipDevice ? kIpDeviceSegments : -1;
}

int CAlarmRules::InputHolidayRecord(int index, const SCounts& counts) {
    if (index < 0 || index >= counts.total) {
        return -1;
    }
    // Holiday records give the local inputs the places below kIpBase and start the IP inputs at
    // kIpBase, however many local ones exist. With 16 local inputs, index 18 is record kIpBase +
    // 2. A local input at kIpBase or above has no record, nor has anything from kHolidayInputs on.
    const int record = index < counts.local ? (index < kIpBase ? index : -1) : kIpBase + (index - counts.local);
    return record >= 0 && record < kHolidayInputs ? record : -1;
}

CAlarmRules::EReboot CAlarmRules::RebootRule(int alarmInTypeChange) {
    switch (alarmInTypeChange) {
        case 1:
            return EReboot::Self;
        case 2:
            return EReboot::Ask;
        default:
            return EReboot::None;
    }
}

// Sends the changed tables in a fixed order: outputs, their holidays, inputs, their holidays. A
// failed output table does not stop the inputs; its failure is gathered and the save goes on.
// Holidays are skipped unless holidayDevice is set.
CAlarmRules::SSaveResult CAlarmRules::Save(const SSaveCalls& calls, bool holidayDevice) {
    SSaveResult result;
    const auto text = [](const char* name) { return QCoreApplication::translate("YKConfig::CAlarm", name); };
    bool outputsFailed = false;
    if (calls.changed(kAlarmOutId)) {
        result.outputsSent = calls.send(kAlarmOutId);
        outputsFailed = !result.outputsSent;
        if (outputsFailed) {
            result.failures << calls.failure(text("alarm out"));
        }
    }
    if (holidayDevice && calls.changed(kHolidayOutId)) {
        // Its error is the output table's: the holidays were never sent.
        if (outputsFailed || !calls.send(kHolidayOutId)) {
            result.failures << calls.failure(text("holiday alarm out"));
        }
    }
    bool inputsFailed = false;
    if (calls.changed(kAlarmInId)) {
        result.inputsSent = calls.send(kAlarmInId);
        inputsFailed = !result.inputsSent;
        if (inputsFailed) {
            result.failures << calls.failure(text("alarm in"));
        } else if (!calls.inputsSent()) {
            // The caller's hook asked to stop after the inputs went out. The holiday inputs are
            // then not sent, and ended tells this apart from a save that ran through.
            result.ended = true;
            return result;
        }
    }
    if (holidayDevice && calls.changed(kHolidayInId)) {
        // A failed input table keeps its holidays from being sent and they are listed as failed
        // too. If the inputs were unchanged, inputsFailed is still false and the holidays go out
        // alone.
        if (inputsFailed || !calls.send(kHolidayInId)) {
            result.failures << calls.failure(text("holiday alarm in"));
        }
    }
    return result;
}

CAlarmRules::EReboot CAlarmRules::TypeChanges(uint8_t* remembered, const NET_DVR_ALARMINCFG_V40* table,
                                              const SCounts& counts, EReboot rule) {
    EReboot reboot = EReboot::None;
    bool seen = false;
    const int total = std::min(counts.total, kMaxInputs);
    for (int i = 0; table != nullptr && i < total; ++i) {
        const uint8_t now = table[i].byAlarmInStatus;
        // Only a local input can call for the reboot. With 2 local inputs, a new type at index 2
        // belongs to an IP input and the result stays None.
        if (!seen && i < counts.local && remembered[i] != now) {
            seen = true;
            reboot = rule;
        }
        // Each type is stored whether or not it changed, so the loop must not stop at the first
        // difference: later inputs would keep old types and count as changed next time.
        remembered[i] = now;
    }
    return reboot;
}

// Sets the types that TypeChanges later compares with, and reports nothing. remembered needs room
// for kMaxInputs entries; a null table leaves it untouched.
void CAlarmRules::RememberTypes(uint8_t* remembered, const NET_DVR_ALARMINCFG_V40* table, const SCounts& counts) {
    const int total = std::min(counts.total, kMaxInputs);
    for (int i = 0; table != nullptr && i < total; ++i) {
        remembered[i] = table[i].byAlarmInStatus;
    }
}

}  // namespace YKConfig
