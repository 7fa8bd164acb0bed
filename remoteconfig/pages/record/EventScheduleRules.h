#ifndef YK_CONFIG_PAGES_RECORD_EVENTSCHEDULERULES_H
#define YK_CONFIG_PAGES_RECORD_EVENTSCHEDULERULES_H

#include <QString>

#include <functional>
#include <map>
#include <vector>

#include "Public/Schedule/ScheduleData.h"
#include "RecordSlot.h"
#include "XRNetSDK.h"

namespace YKConfig {

// What the record and snapshot schedule page of one channel decides, without
// widgets: the stored record, holiday and capture weeks against the schedule
// editor, which controls the device's capabilities allow, the record lock,
// the related disk and offline recording of the channel's status entry, the
// default schedule, what the form writes and what "Apply" sends and copies.
class EventScheduleRules {
public:
    EventScheduleRules() = delete;

    static constexpr int kDays = NET_DVR_MAX_DAYS;
    static constexpr int kSegments = NET_DVR_MAX_TIMESEGMENT_V30;
    static constexpr int kHolidayDay = 7;
    static constexpr int kTemplates = 11;
    static constexpr int kGroupSize = 64;
    static constexpr int kRecordOptions = 0x12;
    static constexpr int kCaptureOptions = 0x202;
    static constexpr int kIpDeviceSegments = 4;

    // Device types with rules of their own.
    static constexpr int kDiskRelatedType = 203;     // related disk, no "Use DVR", Event stored as 1
    static constexpr int kNoAdvancedType = 200;      // no advanced record options
    static constexpr int kStorageServerType = 2301;  // Continuous and Event only

    // The records a save plans, named by the hub's rows they stand in.
    static constexpr int kRecordConfig = RecordRow<RecorConfig>::kConfigId;
    static constexpr int kHolidayConfig = RecordRow<RecordHolidayConfig>::kConfigId;
    static constexpr int kCaptureSchedConfig = RecordRow<SnapshotSchedConfig>::kConfigId;
    static constexpr int kCaptureConfig = RecordRow<SnapshotConfig>::kConfigId;
    static constexpr int kCabacConfig = RecordRow<StreamCabacConfig>::kConfigId;
    static constexpr int kStatusConfig = RecordRow<ChannelStatusConfig>::kConfigId;

    static constexpr WORD kPermanentLock = 0xFFFF;
    // The hours the lock edit takes: 65535 is "Permanent" and 65536 would
    // wrap to no lock.
    static constexpr int kLockHoursMin = 1;
    static constexpr int kLockHoursMax = 65534;

    // ---- device <-> editor ----

    static int RecordEditorType(BYTE device);
    static int CaptureEditorType(BYTE device, bool storageServer);
    static BYTE RecordDeviceType(int editor, int deviceType);
    static BYTE HolidayDeviceType(int editor);
    static BYTE CaptureDeviceType(int editor);

    // Days 0-6 of the record schedule, and key 7 from the holiday record when
    // one is given. An all-day day reads as 00:00-23:59:59 of its type, then
    // its seven stored segments.
    static ScheduleWeek RecordWeek(const NET_DVR_RECORD_V30& record, const NET_DVR_HOLIDAY_RECORD* holiday);
    // Days 0-6 of the capture schedule, and key 7 from its holiday day when
    // asked.
    static ScheduleWeek CaptureWeek(const NET_DVR_SCHED_CAPTURECFG& capture, bool storageServer, bool withHoliday);

    // An accepted week into the record's days: segments and all-day fields
    // cleared (the all-day type bytes kept), then each day's first 8.
    static void StoreRecordWeek(const ScheduleWeek& week, int deviceType, NET_DVR_RECORD_V30& record);
    // Key 7 into the holiday record the same way; no key 7 stores none.
    static void StoreHolidayRecord(const ScheduleWeek& week, NET_DVR_HOLIDAY_RECORD& holiday);
    // Days 0-6 into the capture schedule; its holiday day only when the
    // editor showed the holiday row (the week holds key 7), else kept.
    static void StoreCaptureWeek(const ScheduleWeek& week, NET_DVR_SCHED_CAPTURECFG& capture);
    // A storage server stores Continuous and Event only: days 0-6, and the
    // holiday when the device keeps holiday settings.
    static bool StorageServerAccepts(const ScheduleWeek& week, bool holidaySettings);

    // ---- templates and limits ----

    // The name slot of an editor match; the remainder keeps the sign, so -1
    // (no match) names the custom entry.
    static int TemplateSlot(int match) { return match % kTemplates; }
    static int RecordSegmentsPerDay(bool abilityCapable, int recordScheduleNum);
    static int CaptureSegmentsPerDay(bool ipDevice) { return ipDevice ? kIpDeviceSegments : kSegments; }

    // ---- what shows ----

    struct SCapabilities {
        int deviceType = 0;
        QString recordPlanTokens;    // the "opt" of recordPlanAbility
        bool offlineRecord = false;  // capable and supportOffLineRecord
        bool deviceTypeSnapshotSched = false;
        bool timingScheduleElement = false;  // any of the five schedule elements
        bool timingOptions = false;          // a ResolutionEntry or an interval
        bool is8850 = false;
        int channels = 0;  // analog and IP channels of the device
    };
    struct SShown {
        bool stream = false, passback = false, backup = false, lock = false;
        bool offline = false, useDvr = true, relatedDisk = false, recordAdvanced = true;
        bool snapshotSchedule = false;  // box, label, schedule row and line
        bool snapshotAdvanced = false;
        bool snapshotBoxEnabled = false;  // false: checked and disabled, or 8850
        bool snapshotForcedOn = false;    // no schedule element: checked, disabled
        bool snapshotControlsEnabled = true;
        bool copyEnabled = false;
    };
    static bool HasToken(const QString& tokens, const QString& token);
    static bool SnapshotScheduleAvailable(const SCapabilities& caps) {
        return caps.deviceTypeSnapshotSched || caps.timingScheduleElement;
    }
    static SShown Shown(const SCapabilities& caps);

    // ---- status entry, disks, lock ----

    static int Group(int channel) { return channel > 0 ? (channel - 1) / kGroupSize : 0; }
    // The channel's entry of its group: the first that carries its number,
    // its position only when none does.
    static int StatusEntry(const NET_DVR_CHAN_GROUP_RECORD_STATUS& status, int channel);
    // True when some entry carries the channel's number.
    static bool HasStatusEntry(const NET_DVR_CHAN_GROUP_RECORD_STATUS& status, int channel);

    struct SDiskItem {
        QString text;
        int data;
    };
    // "not set" (-1), then each listed disk but those of attribute 3, as its
    // number + 1; never past the block's 33 entries.
    static std::vector<SDiskItem> RelatedDiskItems(const NET_DVR_HDCFG& disks);

    // 0 Permanent, 1 Custom(hour).
    static int LockItem(WORD duration) { return duration == kPermanentLock ? 0 : 1; }
    static QString LockEditText(WORD duration) {
        return duration == kPermanentLock ? QString() : QString::number(duration);
    }
    // What the form's lock gives: 0 off, 65535 permanent, else the hours.
    static WORD LockDuration(bool lockOn, bool hoursShown, const QString& hoursText);
    static int LockHintHours(const NET_DVR_RECORD_V30& record);
    static QString LockHint(int hours);

    // ---- default and form ----

    static void SetDefaultSchedule(NET_DVR_RECORD_V30& record);
    static void SetDefaultHoliday(NET_DVR_HOLIDAY_RECORD& holiday);

    struct SForm {
        bool useDvr = false;
        bool passbackShown = false, passback = false;
        bool backupShown = false, backup = false;
        bool streamShown = false;
        int stream = -1;  // -1: no current item, byte kept
        bool lockOn = false, lockHoursShown = false;
        QString lockHours;
        bool offlineShown = false, offline = false;
        // False while the box does not show the stored byte (neither 0 nor
        // 1, or no entry of the channel) and the operator has not set it.
        bool offlineKnown = true;
        bool diskShown = false;
        int disk = -1;
    };
    // A switch the form shows on for any stored value but 0 keeps that
    // value while the form says on: a device's 2 is no 1 to write back.
    template <class Value>
    static Value Switched(Value stored, bool on) {
        return (stored != 0) == on ? stored : static_cast<Value>(on ? 1 : 0);
    }
    static void SaveRecord(const SForm& form, NET_DVR_RECORD_V30& record);
    static void SaveCaptureEnable(bool snapshot, NET_DVR_SCHED_CAPTURECFG& capture) {
        capture.byEnable = Switched(capture.byEnable, snapshot);
    }
    // Into the channel's entry (StatusEntry); an offline byte the box did
    // not show is kept.
    static void SaveStatus(const SForm& form, int channel, NET_DVR_CHAN_GROUP_RECORD_STATUS& status);

    // ---- Apply and copy ----

    struct SAvailable {
        bool cabac = false, holiday = false, timingOptions = false, snapshotSchedule = false, status = false;
        int deviceType = 0;
    };
    struct SSend {
        int config;
        int index;  // channel, or group for 77
    };
    // The name of a record the page sends, for the texts that say which
    // were saved and which failed.
    static QString RecordName(int config);
    // After a save that failed part-way: "Save <failed> failed." with the
    // error text `error` (may be empty), and, when records went before the
    // failure, which ones the device now holds.
    static QString PartSaveText(const std::vector<int>& failed, bool copyFailed, const std::vector<int>& saved,
                                const QString& error);
    // 8199 always, then the others available and changed, in the order sent.
    static std::vector<SSend> ApplyPlan(const SAvailable& available, int channel,
                                        const std::function<bool(int config, int index)>& changed);
    // The per-channel settings CopyTo takes, in order.
    static std::vector<int> CopyPlan(const SAvailable& available);
    // Chosen channels by group, groups ascending.
    static std::map<int, std::vector<int>> CopyGroups(const std::vector<int>& channels);
    // The related disk and offline flag of the source entry into the
    // entries of the chosen channels of one group.
    static void CopyStatus(const NET_DVR_CHAN_RECORD_STATUS& from, const std::vector<int>& channels,
                           NET_DVR_CHAN_GROUP_RECORD_STATUS& group);
};

}  // namespace YKConfig

#endif  // YK_CONFIG_PAGES_RECORD_EVENTSCHEDULERULES_H
