#ifndef KELO_UI_STREAMCONFIG_STREAMSCHEDULERULES_H
#define KELO_UI_STREAMCONFIG_STREAMSCHEDULERULES_H

#include <QCoreApplication>
#include <QString>

#include "Public/DeviceWeekConvert.h"
#include "Public/Schedule/ScheduleData.h"
#include "xrnetsdk/NetSdkChannelSettings.h"

// The camera settings view's record and snapshot schedule page without
// widgets: the record, holiday and capture weeks against the schedule
// editor (times through DeviceWeekConvert, the all-day entries here),
// which snapshot controls the device allows, the record options offered,
// and what Save writes to the camera and to its copy targets.
class StreamScheduleRules {
    Q_DECLARE_TR_FUNCTIONS(StreamScheduleRules)

public:
    using TypeTable = KELO_CORE_NS::DeviceWeekConvert::TypeTable;

    static constexpr int kDays = KELO_CORE_NS::DeviceWeekConvert::kDays;
    static constexpr int kSegments = KELO_CORE_NS::DeviceWeekConvert::kSegments;
    static constexpr int kHolidayDay = KELO_CORE_NS::DeviceWeekConvert::kHolidayDay;
    static constexpr int kTemplates = 11;
    static constexpr int kRecordOptions = 0x12;
    static constexpr int kCaptureOptions = 0x202;
    static constexpr int kRecordEditOptions = 0x14;
    static constexpr int kCaptureEditOptions = 0x204;
    static constexpr int kIpDeviceSegments = 4;
    // Device types with rules of their own.
    static constexpr int kNoAdvancedType = 200;
    static constexpr int kPcNvrType = 2301;
    // A copy target keeps its recordings at most this many days.
    static constexpr DWORD kCopyKeepDays = 60;

    // ---- device <-> editor types ----

    // Device type values to editor types: standard and PC-NVR.
    static const TypeTable& StandardTypes();
    static const TypeTable& PcNvrTypes();
    // Editor types to the record (and holiday record) and to the capture
    // type values.
    static const TypeTable& RecordStoreTypes();
    static const TypeTable& CaptureStoreTypes();
    // The record editor's and the record display's tables.
    static const TypeTable& RecordEditorTypes(int deviceType) {
        return deviceType == kPcNvrType ? PcNvrTypes() : StandardTypes();
    }
    static const TypeTable& CaptureSummaryTypes(int deviceType) { return RecordEditorTypes(deviceType); }

    // ---- weeks ----

    // Days 0-6 and, when given, the holiday as day 7. An all-day day shows
    // its segment 0 as the whole day with the all-day entry's type.
    static ScheduleWeek RecordWeek(const NET_DVR_RECORD_V30& record, const NET_DVR_HOLIDAY_RECORD* holiday,
                                   const TypeTable& types);
    static ScheduleWeek CaptureWeek(const NET_DVR_SCHED_CAPTURECFG& capture, bool withHoliday, const TypeTable& types);
    // An accepted week into the record: the all-day flags cleared (their
    // types kept), every segment cleared, then each day's first eight.
    static void StoreRecordWeek(const ScheduleWeek& week, NET_DVR_RECORD_V30& record);
    // Day 7 into the holiday record; a week without it (the editor showed
    // no holiday row) leaves the holiday record as it is.
    static void StoreHolidayRecord(const ScheduleWeek& week, NET_DVR_HOLIDAY_RECORD& holiday);
    // Days 0-6, and the holiday day only when the week holds it.
    static void StoreCaptureWeek(const ScheduleWeek& week, NET_DVR_SCHED_CAPTURECFG& capture);
    // A PC-NVR records Continuous and Event only, which its editor shows
    // for device types 1 and 2 as Motion and Alarm: days 0-6, and the
    // holiday when the device keeps holiday settings.
    static bool PcNvrAccepts(const ScheduleWeek& week, bool holidaySettings);
    // "Use DVR" ticked on a camera that did not record: every day all day,
    // the all-day types kept.
    static void SetAllDay(NET_DVR_RECORD_V30& record);

    // ---- templates and limits ----

    // The name slot of an editor match; the remainder keeps the sign, so -1
    // (no match) names the "Custom" entry.
    static int TemplateSlot(int match) { return match % kTemplates; }
    static int SegmentsPerDay(bool ipDevice) { return ipDevice ? kIpDeviceSegments : kSegments; }

    // ---- what shows ----

    static bool SnapshotSchedSupported(bool scheduledCaptureDeclared, bool typeSnapshotSched) {
        return !scheduledCaptureDeclared || typeSnapshotSched;
    }
    static bool SnapshotConfigSupported(bool snapshotSched, bool typeSnapshotCfg) {
        return snapshotSched && typeSnapshotCfg;
    }
    struct SSnapshotControls {
        bool box = false;
        bool frame = false;
        bool scheduleLabel = false;
        bool combo = false;
        bool label = false;
        bool advanced = false;
    };
    static SSnapshotControls SnapshotControls(bool snapshotSched, bool snapshotConfig);
    static bool RecordAdvancedShown(int deviceType) { return deviceType != kNoAdvancedType; }
    // Redundant recording is offered unless the software section of the
    // device's basic capability says otherwise.
    static bool RedundancyOffered(bool capabilityPresent, bool softwarePresent, bool redundancyRecord) {
        return !capabilityPresent || !softwarePresent || redundancyRecord;
    }
    // The "Snapshot" box before the schedule's own byte is shown.
    static bool SnapshotBoxPreset(bool typeEnableSnapshotCfg, bool snapshotSched, bool typeSnapshotCfg) {
        return !typeEnableSnapshotCfg && snapshotSched && typeSnapshotCfg;
    }

    // ---- Save and copy ----

    // The records of the page as the camera's save or a copy target sees
    // them: available means the page handles the record for the device,
    // read that it came from the device (a record whose read failed is
    // never written).
    struct SFacts {
        bool holiday = false;
        bool snapshotSched = false;
        bool snapshotConfig = false;
        bool cabacOffered = false;
        bool recordRead = false;
        bool holidayRead = false;
        bool snapshotSchedRead = false;
        bool snapshotConfigRead = false;
        bool cabacRead = false;
    };
    struct SWritePlan {
        bool record = false;
        bool cabac = false;
        bool holiday = false;
        bool snapshotConfig = false;
        bool snapshotSched = false;
        bool Any() const { return record || cabac || holiday || snapshotConfig || snapshotSched; }
    };
    static SWritePlan SavePlan(const SFacts& facts, bool cabacChanged);
    // A target takes no CABAC, and the holiday only when its own device
    // keeps holiday settings too.
    static SWritePlan CopyPlan(const SFacts& facts, bool targetHoliday);
    static NET_DVR_RECORD_V30 CopyRecord(const NET_DVR_RECORD_V30& record);

    // ---- texts ----

    static QString LogText() { return tr("Record configuration"); }
    static QString SavedText() { return tr("Save successful."); }
    static QString FailedText(const QString& cameras);
    static QString ReadFailedText() { return tr("Get parameters failed."); }
    static QString UnsupportedTypeText() { return tr("Unsupported record type."); }
    static QString NoStorageServerText() { return tr("Camera is not added in NVR"); }
};

#endif
