#ifndef YK_CONFIG_PAGES_ALARM_CALARMRULES_H
#define YK_CONFIG_PAGES_ALARM_CALARMRULES_H

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "Public/Schedule/ScheduleData.h"
#include "XRNetSDK.h"

namespace YKConfig {

// The alarm input and output page without widgets: which inputs and
// outputs are listed under which index, what the shown details write into a
// record, the arm schedules against the weekly editor, the holiday record of
// an input, and the order, failures and reboot rule of Apply. Nothing here
// reads a device; the page hands in the hub's tables.
class CAlarmRules {
public:
    CAlarmRules() = delete;

    static constexpr int kDeviceId = 8;
    static constexpr int kAlarmOutId = 13;
    static constexpr int kAlarmInId = 15;
    static constexpr int kHolidayInId = 16;
    static constexpr int kHolidayOutId = 17;
    static constexpr int kIPAlarmInId = 20;
    static constexpr int kIPAlarmOutId = 21;
    static constexpr int kIPGroupId = 8223;

    // The alarm input table never holds more records, and the IP block no
    // more entries, whatever counts the device sends.
    static constexpr int kMaxInputs = 4128;
    static constexpr int kMaxIpInputs = NET_DVR_MAX_IP_ALARMIN_V40;
    // The output table: 32 local records, then 64 for IP outputs.
    static constexpr int kOutputs = 96;
    static constexpr int kLocalOutputs = 32;
    static constexpr int kIpBase = 32;
    // The holiday input table: local inputs from 0, IP inputs from 32.
    static constexpr int kHolidayInputs = 160;
    static constexpr int kHolidayOutputs = 96;
    static constexpr size_t kNameBytes = 32;
    // Segments of the alarm arm schedule kind, and the editor options of its
    // labels and editors (kind 0x100 with OK) and of the default label
    // (kind 0x20 with OK).
    static constexpr int kSegmentType = 7;
    static constexpr int kScheduleOptions = 0x102;
    static constexpr int kDefaultLabelOptions = 0x22;
    // The editor's most segments a day on IP cameras without a document.
    static constexpr int kIpDeviceSegments = 4;

    typedef BYTE WeekBytes[NET_DVR_MAX_DAYS * NET_DVR_MAX_TIMESEGMENT_V30 * 4];

    // ---- counts and lists ----

    struct SCounts {
        int local = 0;  // the device parameters' byte 116
        int ip = 0;     // the IP block's count, at most its 4,096 entries
        int total = 0;  // local + ip, never past the table the hub holds
    };
    // `tableRecords`: the records of the alarm input table the hub holds.
    static SCounts Counts(const NET_DVR_DEVICECFG_V40& device, const NET_DVR_IPALARMINCFG_V40& ipInputs,
                          int tableRecords);

    struct SRow {
        QString text;
        int index;
    };
    // The local inputs the device filled ("A<-n"), then, when the group-0
    // IP parameters were read (`groups` not empty), every IP input with a
    // device, named by the first group that names it.
    static std::vector<SRow> InputRows(const SCounts& counts, const NET_DVR_ALARMINCFG_V40* table,
                                       const NET_DVR_IPALARMINCFG_V40& ipInputs,
                                       const std::vector<const NET_DVR_IPPARACFG_V40*>& groups);
    // The 32 local records the device filled ("A->n"), then the IP outputs
    // with a device that the 96-record table can hold (entries 0-63).
    static std::vector<SRow> OutputRows(const NET_DVR_ALARMOUTCFG_V30* table,
                                        const NET_DVR_IPALARMOUTCFG_V40& ipOutputs,
                                        const std::vector<const NET_DVR_IPPARACFG_V40*>& groups);

    // Where an input or output lives: local, an IP device that is off line
    // (no device number), or device `position` of IP parameter group `group`.
    struct SPlace {
        enum class EKind { Local, Offline, Ip } kind = EKind::Local;
        int group = 0;
        int position = 0;
    };
    static SPlace InputPlace(int index, int localCount, const NET_DVR_IPALARMINCFG_V40& ipInputs);
    static SPlace OutputPlace(int index, const NET_DVR_IPALARMOUTCFG_V40& ipOutputs);
    // The IPv4 text of device `position` of a group's block, never read past
    // its field.
    static QString IpAddressText(const NET_DVR_IPPARACFG_V40& block, int position);

    // ---- details ----

    struct SInputForm {
        QString name;
        int status = -1;  // the selected status row's data; -1 when none is selected
        bool enable = false;
    };
    struct SOutputForm {
        QString name;
        int delay = -1;  // the selected delay row's data; -1 when none is selected
    };
    static SInputForm InputFormOf(const NET_DVR_ALARMINCFG_V40& record);
    static SOutputForm OutputFormOf(const NET_DVR_ALARMOUTCFG_V30& record);
    // The name trimmed, in the device code page, cut at 32 bytes on a whole
    // character. A box left without a selection (the device stored a value
    // no row offers) keeps the stored byte, and an enable switch that shows
    // what is stored keeps its byte too: storing 0 or 1 there would change a
    // setting nobody touched. Every other byte of the record stays.
    // Why an input's or output's name is refused: a character the device's
    // code page cannot hold, which would be stored as "?". Empty: stored as
    // typed.
    static QString NameRefusal(const QString& name, bool input);
    static void CommitInput(const SInputForm& form, NET_DVR_ALARMINCFG_V40& record);
    static void CommitOutput(const SOutputForm& form, NET_DVR_ALARMOUTCFG_V30& record);
    // The status rows (0 open, 1 closed) and the delay rows (0-7).
    static bool IsStatus(int value) { return value == 0 || value == 1; }
    static bool IsDelay(int64_t value) { return value >= 0 && value <= 7; }

    // ---- arm schedules ----

    // The record's week (and the holiday day when a record is given) as the
    // editor takes it: 24:00 as 23:59:59, every segment of type 7.
    static ScheduleWeek ShowWeek(const WeekBytes& week, const NET_DVR_HOLIDAY_HANDLE* holiday);
    // Days 0-6 of the editor's week into the record's week: 23:59:59 as
    // 24:00, seconds dropped, unused slots zero.
    static void StoreWeek(const ScheduleWeek& week, WeekBytes& into);
    // The default schedule: slot 0 of every day 00:00-24:00, the rest zero.
    static void SetAllDay(WeekBytes& week);
    // The editor's most segments a day: the alarm input element's alarmTime
    // when the document has the element (-1 when it gives none), else 4 on
    // IP cameras, else -1 (the editor keeps its 8).
    static int MaxSegments(bool alarmInCapable, int alarmTime, bool ipDevice);

    // The holiday record of an input: local input k is record k, IP input j
    // record 32 + j, and only below 160; -1 when it has none. A local input
    // from 32 on has none, for record 32 on belongs to the IP inputs.
    static int InputHolidayRecord(int index, const SCounts& counts);
    // Output i is record i.
    static int OutputHolidayRecord(int index) { return index >= 0 && index < kHolidayOutputs ? index : -1; }
    // A holiday record the device filled (size word set).
    static bool Filled(const NET_DVR_HOLIDAY_HANDLE& record) { return record.dwSize != 0; }

    // ---- Apply ----

    enum class EReboot { None, Self, Ask };
    // The basic document's AlarmInTypeChange: 1 the device reboots itself,
    // 2 it must be rebooted.
    static EReboot RebootRule(int alarmInTypeChange);

    // What a save does to the hub; the page gives the real calls.
    struct SSaveCalls {
        std::function<bool(int id)> changed;
        std::function<bool(int id)> send;  // true: the device took it
        // The failure line of a setting, built with the error the hub stored
        // for the send that failed.
        std::function<QString(const QString& name)> failure;
        // After the input table was sent: compares the types; false when
        // the table could not be had, which ends the save without a word.
        std::function<bool()> inputsSent;
    };
    struct SSaveResult {
        QStringList failures;
        bool outputsSent = false;
        bool inputsSent = false;
        bool ended = false;  // stopped after the input table, nothing to show
    };
    // Outputs (13), their holidays (17), inputs (15), their holidays (16),
    // each only when changed; a holiday table only on devices with holiday
    // settings, and listed as failed unsent when its own table failed.
    static SSaveResult Save(const SSaveCalls& calls, bool holidayDevice);

    // Compares the remembered types with the table's status bytes over the
    // inputs, remembering every new byte; the reboot the first changed
    // local input asks for under `rule` (IP inputs never ask).
    static EReboot TypeChanges(uint8_t* remembered, const NET_DVR_ALARMINCFG_V40* table, const SCounts& counts,
                               EReboot rule);
    static void RememberTypes(uint8_t* remembered, const NET_DVR_ALARMINCFG_V40* table, const SCounts& counts);
};

}  // namespace YKConfig

#endif
