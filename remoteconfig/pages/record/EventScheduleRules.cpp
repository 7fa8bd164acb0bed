#include "record/EventScheduleRules.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cstring>

#include "Public/DeviceWeekConvert.h"

namespace YKConfig {

namespace {

using ScheduleConvert = DeviceWeekConvert;

constexpr int kScheduleContinuous = 1;
constexpr int kScheduleEvent = 2;
constexpr int kScheduleEventCommand = 8;
constexpr int kScheduleOther = 9;
constexpr int kScheduleVca = 19;
constexpr BYTE kDiskAttrExcluded = 3;

QString ScheduleText(const char* text) { return QCoreApplication::translate("YKConfig::CEventScheduleConfig", text); }

// A stored day (its all-day field and its eight segments) as the editor's
// list: an all-day day puts its type over the whole of segment 0.
template <class EditorTypeOf>
std::vector<ScheduleData> StoredDay(bool allDay, BYTE allDayType,
                                    const NET_DVR_RECORDSCHED (&day)[NET_DVR_MAX_TIMESEGMENT_V30],
                                    EditorTypeOf editorType) {
    std::vector<ScheduleData> out;
    for (int s = 0; s < NET_DVR_MAX_TIMESEGMENT_V30; ++s) {
        ScheduleData segment;
        NET_DVR_SCHEDTIME time = day[s].struRecordTime;
        BYTE type = day[s].byRecordType;
        if (s == 0 && allDay) {
            time = ScheduleConvert::AllDay();
            type = allDayType;
        }
        segment.timeStart = ScheduleConvert::StartOf(time);
        segment.timeStop = ScheduleConvert::StopOf(time);
        segment.type = static_cast<ScheduleTimeItem::ScheduleItemType>(editorType(type));
        out.push_back(segment);
    }
    return out;
}

template <class DeviceTypeOf>
void StoreDay(const std::vector<ScheduleData>& segments, NET_DVR_RECORDSCHED (&day)[NET_DVR_MAX_TIMESEGMENT_V30],
              DeviceTypeOf deviceType) {
    std::fill(std::begin(day), std::end(day), NET_DVR_RECORDSCHED{});
    const size_t count = std::min<size_t>(segments.size(), NET_DVR_MAX_TIMESEGMENT_V30);
    for (size_t k = 0; k < count; ++k) {
        day[k].struRecordTime = ScheduleConvert::TimeOf(segments[k].timeStart, segments[k].timeStop);
        day[k].byRecordType = deviceType(static_cast<int>(segments[k].type));
    }
}

}  // namespace

int EventScheduleRules::RecordEditorType(BYTE device) {
    if (device == 0) return kScheduleContinuous;
    if (device <= 4) return kScheduleEvent;
    if (device == 5) return 3;
    if (device >= 10 && device <= 13) return kScheduleOther;
    if (device == 19) return kScheduleVca;
    return kScheduleContinuous;
}

int EventScheduleRules::CaptureEditorType(BYTE device, bool storageServer) {
    switch (device) {
        case 1:
            return storageServer ? 4 : kScheduleEvent;
        case 2:
            return storageServer ? 7 : kScheduleEvent;
        case 3:
        case 4:
            return kScheduleEvent;
        case 5:
            return 3;
        case 7:
            return kScheduleVca;
        default:
            break;
    }
    return device >= 10 && device <= 13 ? kScheduleOther : kScheduleContinuous;
}

BYTE EventScheduleRules::RecordDeviceType(int editor, int deviceType) {
    switch (editor) {
        case kScheduleContinuous:
        case kScheduleEventCommand:
            return 0;
        case kScheduleEvent:
            return deviceType == kDiskRelatedType ? 1 : 3;
        case kScheduleOther:
            return 13;
        case kScheduleVca:
            return 19;
        default:
            return 5;
    }
}

BYTE EventScheduleRules::HolidayDeviceType(int editor) {
    return editor == kScheduleEvent ? 3 : RecordDeviceType(editor, 0);
}

BYTE EventScheduleRules::CaptureDeviceType(int editor) {
    switch (editor) {
        case kScheduleContinuous:
        case kScheduleEventCommand:
            return 0;
        case kScheduleEvent:
            return 3;
        case kScheduleVca:
            return 7;
        default:
            return 5;
    }
}

ScheduleWeek EventScheduleRules::RecordWeek(const NET_DVR_RECORD_V30& record, const NET_DVR_HOLIDAY_RECORD* holiday) {
    ScheduleWeek week;
    for (int day = 0; day < kDays; ++day) {
        const NET_DVR_RECORDDAY& allDay = record.struRecAllDay[day];
        week.insert(day, StoredDay(allDay.wAllDayRecord != 0, allDay.byRecordType, record.struRecordSched[day],
                                   RecordEditorType));
    }
    if (holiday != nullptr) {
        week.insert(kHolidayDay, StoredDay(holiday->struRecDay.wAllDayRecord != 0, holiday->struRecDay.byRecordType,
                                           holiday->struRecordSched, RecordEditorType));
    }
    return week;
}

ScheduleWeek EventScheduleRules::CaptureWeek(const NET_DVR_SCHED_CAPTURECFG& capture, bool storageServer,
                                             bool withHoliday) {
    const auto editorType = [storageServer](BYTE type) { return CaptureEditorType(type, storageServer); };
    ScheduleWeek week;
    for (int day = 0; day < kDays; ++day) {
        const NET_DVR_CAPTURE_DAY& allDay = capture.struAllDayCapture[day];
        week.insert(day, StoredDay(allDay.byAllDayCapture != 0, allDay.byCaptureType, capture.struCaptureSched[day],
                                   editorType));
    }
    if (withHoliday) {
        week.insert(kHolidayDay,
                    StoredDay(capture.struCaptureHoliday.byAllDayCapture != 0, capture.struCaptureHoliday.byCaptureType,
                              capture.struHolidaySched, editorType));
    }
    return week;
}

void EventScheduleRules::StoreRecordWeek(const ScheduleWeek& week, int deviceType, NET_DVR_RECORD_V30& record) {
    const auto deviceTypeOf = [deviceType](int editor) { return RecordDeviceType(editor, deviceType); };
    for (int day = 0; day < kDays; ++day) {
        record.struRecAllDay[day].wAllDayRecord = 0;
        StoreDay(week.value(day), record.struRecordSched[day], deviceTypeOf);
    }
}

void EventScheduleRules::StoreHolidayRecord(const ScheduleWeek& week, NET_DVR_HOLIDAY_RECORD& holiday) {
    holiday.struRecDay.wAllDayRecord = 0;
    StoreDay(week.value(kHolidayDay), holiday.struRecordSched, HolidayDeviceType);
}

void EventScheduleRules::StoreCaptureWeek(const ScheduleWeek& week, NET_DVR_SCHED_CAPTURECFG& capture) {
    for (int day = 0; day < kDays; ++day) {
        capture.struAllDayCapture[day].byAllDayCapture = 0;
        StoreDay(week.value(day), capture.struCaptureSched[day], CaptureDeviceType);
    }
    if (week.contains(kHolidayDay)) {
        capture.struCaptureHoliday.byAllDayCapture = 0;
        StoreDay(week.value(kHolidayDay), capture.struHolidaySched, CaptureDeviceType);
    }
}

bool EventScheduleRules::StorageServerAccepts(const ScheduleWeek& week, bool holidaySettings) {
    for (auto it = week.constBegin(); it != week.constEnd(); ++it) {
        if (it.key() > kHolidayDay || (it.key() == kHolidayDay && !holidaySettings)) {
            continue;
        }
        for (const ScheduleData& segment : it.value()) {
            if (segment.type != kScheduleContinuous && segment.type != kScheduleEvent) {
                return false;
            }
        }
    }
    return true;
}

int EventScheduleRules::RecordSegmentsPerDay(bool abilityCapable, int recordScheduleNum) {
    if (!abilityCapable) {
        return kSegments;
    }
    // A capable document without the element would leave nothing to draw.
    return recordScheduleNum <= 0 ? kSegments : std::min(recordScheduleNum, kSegments);
}

bool EventScheduleRules::HasToken(const QString& tokens, const QString& token) {
    return tokens.split(QLatin1Char(','), Qt::SkipEmptyParts).contains(token);
}

EventScheduleRules::SShown EventScheduleRules::Shown(const SCapabilities& caps) {
    SShown shown;
    shown.stream = HasToken(caps.recordPlanTokens, QStringLiteral("substream"));
    shown.passback = HasToken(caps.recordPlanTokens, QStringLiteral("passback"));
    shown.backup = HasToken(caps.recordPlanTokens, QStringLiteral("recordbackup"));
    shown.lock = HasToken(caps.recordPlanTokens, QStringLiteral("lockduration"));
    shown.offline = caps.offlineRecord;
    shown.useDvr = caps.deviceType != kDiskRelatedType;
    shown.relatedDisk = caps.deviceType == kDiskRelatedType;
    shown.recordAdvanced = caps.deviceType != kNoAdvancedType;
    shown.snapshotSchedule = SnapshotScheduleAvailable(caps);
    shown.snapshotAdvanced = caps.timingOptions;
    shown.snapshotForcedOn = !caps.timingScheduleElement;
    shown.snapshotBoxEnabled = caps.timingScheduleElement && !caps.is8850;
    shown.snapshotControlsEnabled = !(caps.timingScheduleElement && caps.is8850);
    shown.copyEnabled = caps.channels > 1;
    return shown;
}

int EventScheduleRules::StatusEntry(const NET_DVR_CHAN_GROUP_RECORD_STATUS& status, int channel) {
    for (int e = 0; e < kGroupSize; ++e) {
        if (status.struChanStatus[e].wChannelNO == channel) {
            return e;
        }
    }
    return channel > 0 ? (channel - 1) % kGroupSize : 0;
}

bool EventScheduleRules::HasStatusEntry(const NET_DVR_CHAN_GROUP_RECORD_STATUS& status, int channel) {
    const int e = StatusEntry(status, channel);
    return status.struChanStatus[e].wChannelNO == channel;
}

std::vector<EventScheduleRules::SDiskItem> EventScheduleRules::RelatedDiskItems(const NET_DVR_HDCFG& disks) {
    std::vector<SDiskItem> items{{ScheduleText("not set"), -1}};
    const DWORD count = std::min<DWORD>(static_cast<DWORD>(disks.dwHDCount), NET_DVR_MAX_DISKNUM_V30);
    for (DWORD k = 0; k < count; ++k) {
        const NET_DVR_SINGLE_HD& disk = disks.struHDInfo[k];
        if (disk.byHDAttr == kDiskAttrExcluded) {
            continue;
        }
        items.push_back({QString::number(static_cast<qulonglong>(disk.dwHDNo) + 1), static_cast<int>(disk.dwHDNo)});
    }
    return items;
}

WORD EventScheduleRules::LockDuration(bool lockOn, bool hoursShown, const QString& hoursText) {
    if (!lockOn) {
        return 0;
    }
    if (!hoursShown) {
        return kPermanentLock;
    }
    bool ok = false;
    const qlonglong hours = hoursText.trimmed().toLongLong(&ok);
    if (!ok || hours <= 0) {
        return 0;
    }
    // The edit never takes more; a longer lock is never turned into none.
    return static_cast<WORD>(std::min<qlonglong>(hours, kLockHoursMax));
}

int EventScheduleRules::LockHintHours(const NET_DVR_RECORD_V30& record) {
    int hours = 0;
    for (int day = 0; day < kDays; ++day) {
        if (record.struRecAllDay[day].wAllDayRecord == 1) {
            return 24;
        }
        for (const NET_DVR_RECORDSCHED& segment : record.struRecordSched[day]) {
            const NET_DVR_SCHEDTIME& t = segment.struRecordTime;
            int span = int(t.byStopHour) - int(t.byStartHour);
            if (t.byStopMin > t.byStartMin) {
                ++span;
            }
            hours = std::max(hours, span);
        }
    }
    return hours;
}

QString EventScheduleRules::LockHint(int hours) {
    return hours == 0 ? QString() : ScheduleText("Lock time should be more than %1 hour(s)").arg(hours);
}

void EventScheduleRules::SetDefaultSchedule(NET_DVR_RECORD_V30& record) {
    std::memset(record.struRecordSched, 0, sizeof(record.struRecordSched));
    for (NET_DVR_RECORDDAY& day : record.struRecAllDay) {
        day.wAllDayRecord = 1;
        day.byRecordType = 0;
    }
}

void EventScheduleRules::SetDefaultHoliday(NET_DVR_HOLIDAY_RECORD& holiday) {
    holiday.struRecDay.wAllDayRecord = 1;
    holiday.struRecDay.byRecordType = 0;
}

void EventScheduleRules::SaveRecord(const SForm& form, NET_DVR_RECORD_V30& record) {
    record.dwRecord = Switched(record.dwRecord, form.useDvr);
    if (form.passbackShown) {
        record.byPassbackRecord = Switched(record.byPassbackRecord, form.passback);
    }
    if (form.backupShown) {
        record.byRecordBackup = Switched(record.byRecordBackup, form.backup);
    }
    if (form.streamShown && form.stream >= 0) {
        record.byStreamType = static_cast<BYTE>(form.stream);
    }
    record.wLockDuration = LockDuration(form.lockOn, form.lockHoursShown, form.lockHours);
}

void EventScheduleRules::SaveStatus(const SForm& form, int channel, NET_DVR_CHAN_GROUP_RECORD_STATUS& status) {
    NET_DVR_CHAN_RECORD_STATUS& entry = status.struChanStatus[StatusEntry(status, channel)];
    if (form.offlineShown && form.offlineKnown) {
        entry.byOffLineRecord = form.offline ? 1 : 0;
    }
    if (form.diskShown) {
        entry.dwRelatedHD = static_cast<DWORD>(form.disk);
    }
}

QString EventScheduleRules::RecordName(int config) {
    switch (config) {
        case kRecordConfig:
            return ScheduleText("record schedule");
        case kHolidayConfig:
            return ScheduleText("holiday schedule");
        case kCaptureSchedConfig:
            return ScheduleText("capture schedule");
        case kCaptureConfig:
            return ScheduleText("capture parameters");
        case kCabacConfig:
            return ScheduleText("CABAC");
        case kStatusConfig:
            return ScheduleText("record status");
        default:
            return QString::number(config);
    }
}

QString EventScheduleRules::PartSaveText(const std::vector<int>& failed, bool copyFailed, const std::vector<int>& saved,
                                         const QString& error) {
    QStringList failedNames;
    for (int config : failed) {
        failedNames << RecordName(config);
    }
    if (copyFailed) {
        failedNames << ScheduleText("copy to other channels");
    }
    QString text = ScheduleText("Save %1 failed.").arg(failedNames.join(QStringLiteral(", "))) + error;
    QStringList savedNames;
    for (int config : saved) {
        savedNames << RecordName(config);
    }
    if (!savedNames.isEmpty()) {
        text += QLatin1Char('\n') +
                ScheduleText("Saved before the failure: %1.").arg(savedNames.join(QStringLiteral(", ")));
    }
    return text;
}

std::vector<EventScheduleRules::SSend> EventScheduleRules::ApplyPlan(
    const SAvailable& available, int channel, const std::function<bool(int config, int index)>& changed) {
    std::vector<SSend> plan{{kRecordConfig, channel}};
    const auto add = [&](bool offered, int config, int index) {
        if (offered && changed(config, index)) {
            plan.push_back({config, index});
        }
    };
    add(available.cabac, kCabacConfig, channel);
    add(available.holiday, kHolidayConfig, channel);
    add(available.timingOptions, kCaptureConfig, channel);
    add(available.snapshotSchedule, kCaptureSchedConfig, channel);
    add(available.status, kStatusConfig, Group(channel));
    return plan;
}

std::vector<int> EventScheduleRules::CopyPlan(const SAvailable& available) {
    std::vector<int> plan{kRecordConfig};
    if (available.holiday) plan.push_back(kHolidayConfig);
    if (available.snapshotSchedule) plan.push_back(kCaptureSchedConfig);
    if (available.timingOptions) plan.push_back(kCaptureConfig);
    return plan;
}

std::map<int, std::vector<int>> EventScheduleRules::CopyGroups(const std::vector<int>& channels) {
    std::map<int, std::vector<int>> groups;
    for (int c : channels) {
        if (c > 0) {
            groups[Group(c)].push_back(c);
        }
    }
    return groups;
}

void EventScheduleRules::CopyStatus(const NET_DVR_CHAN_RECORD_STATUS& from, const std::vector<int>& channels,
                                    NET_DVR_CHAN_GROUP_RECORD_STATUS& group) {
    for (int c : channels) {
        NET_DVR_CHAN_RECORD_STATUS& entry = group.struChanStatus[StatusEntry(group, c)];
        entry.dwRelatedHD = from.dwRelatedHD;
        entry.byOffLineRecord = from.byOffLineRecord;
    }
}

}  // namespace YKConfig
