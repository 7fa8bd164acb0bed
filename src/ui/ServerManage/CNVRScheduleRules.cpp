#include "ServerManage/CNVRScheduleRules.h"

#include <QCoreApplication>
#include <QTime>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "ServerManage/CNVRConfigRules.h"

namespace {

constexpr int kScheduleRulesStreamEntries = 64;
const QTime kScheduleRulesDayEnd(23, 59, 59);

QString ScheduleRulesNumbered(const char* text, int number) {
    return QCoreApplication::translate("CNVRConfig", text) + QString::asprintf("%02d", number);
}

}  // namespace

std::vector<CNVRScheduleRules::ChannelEntry> CNVRScheduleRules::ChannelEntries(const NET_DVR_DEVICECFG_V40& device,
                                                                               const NET_DVR_IPPARACFG_V40& channels) {
    std::vector<ChannelEntry> entries;
    // Positions past the last record would edit nothing the server keeps.
    const int analog = std::min<int>(device.byChanNum, kRecords);
    for (int n = 0; n < analog; ++n) {
        entries.push_back({ScheduleRulesNumbered(QT_TRANSLATE_NOOP("CNVRConfig", "Camera"), n + 1), n});
    }
    // Stream entry of position j: first - 1 + j. Only positions whose entry
    // lies in the table and which have a record are looked at, so a count or
    // first channel out of range costs nothing and reads nothing outside.
    const int64_t first = static_cast<int64_t>(channels.lStartDigitalChan) - 1;
    const int64_t begin = std::max<int64_t>(0, -first);
    const int64_t end = std::min<int64_t>({static_cast<int64_t>(channels.dwDigitalChanNum),
                                           kScheduleRulesStreamEntries - first, static_cast<int64_t>(kRecords)});
    for (int64_t j = begin; j < end; ++j) {
        if (CNVRConfigRules::IsDigitalChannelInUse(channels, static_cast<int>(first + j))) {
            entries.push_back(
                {ScheduleRulesNumbered(QT_TRANSLATE_NOOP("CNVRConfig", "IP Camera"), static_cast<int>(j) + 1),
                 static_cast<int>(j)});
        }
    }
    return entries;
}

ScheduleTimeItem::ScheduleItemType CNVRScheduleRules::EditorType(BYTE recordType) {
    switch (recordType) {
        case 1:
        case 2:
        case 3:
        case 4:
            return ScheduleTimeItem::TypeEvent;
        case 5:
            return ScheduleTimeItem::TypeCommand;
        default:
            return ScheduleTimeItem::TypeContinuous;
    }
}

BYTE CNVRScheduleRules::RecordType(int editorType) {
    switch (editorType) {
        case ScheduleTimeItem::TypeContinuous:
            return 0;
        case ScheduleTimeItem::TypeEvent:
            return 3;
        default:
            return 5;
    }
}

ScheduleWeek CNVRScheduleRules::ShowWeek(NET_DVR_RECORD_V30& record) {
    ScheduleWeek week;
    for (int day = 0; day < kDays; ++day) {
        NET_DVR_RECORDSCHED(&segments)[kSegments] = record.struRecordSched[day];
        const NET_DVR_RECORDDAY& allDay = record.struRecAllDay[day];
        if (allDay.wAllDayRecord != 0) {
            std::memset(segments, 0, sizeof(segments));
            segments[0].struRecordTime = NET_DVR_SCHEDTIME{0, 0, 24, 0};
            segments[0].byRecordType = allDay.byRecordType;
        }
        std::vector<ScheduleData> entries;
        for (const NET_DVR_RECORDSCHED& segment : segments) {
            const NET_DVR_SCHEDTIME& time = segment.struRecordTime;
            ScheduleData entry;
            entry.timeStart = QTime(time.byStartHour, time.byStartMin);
            entry.timeStop = time.byStopHour == 24 ? kScheduleRulesDayEnd : QTime(time.byStopHour, time.byStopMin);
            entry.type = EditorType(segment.byRecordType);
            entries.push_back(entry);
        }
        week.insert(day, entries);
    }
    return week;
}

ScheduleWeek CNVRScheduleRules::ShownWeek(const NET_DVR_RECORD_V30& record) {
    NET_DVR_RECORD_V30 shown = record;
    return ShowWeek(shown);
}

void CNVRScheduleRules::StoreWeek(NET_DVR_RECORD_V30& record, const ScheduleWeek& week) {
    std::memset(record.struRecordSched, 0, sizeof(record.struRecordSched));
    for (int day = 0; day < kDays; ++day) {
        record.struRecAllDay[day].wAllDayRecord = 0;
        const std::vector<ScheduleData> entries = week.value(day);
        const size_t count = std::min<size_t>(entries.size(), kSegments);
        for (size_t k = 0; k < count; ++k) {
            const ScheduleData& entry = entries[k];
            NET_DVR_RECORDSCHED& segment = record.struRecordSched[day][k];
            segment.struRecordTime.byStartHour = static_cast<BYTE>(entry.timeStart.hour());
            segment.struRecordTime.byStartMin = static_cast<BYTE>(entry.timeStart.minute());
            if (entry.timeStop == kScheduleRulesDayEnd) {
                segment.struRecordTime.byStopHour = 24;
                segment.struRecordTime.byStopMin = 0;
            } else {
                segment.struRecordTime.byStopHour = static_cast<BYTE>(entry.timeStop.hour());
                segment.struRecordTime.byStopMin = static_cast<BYTE>(entry.timeStop.minute());
            }
            segment.byRecordType = RecordType(entry.type);
        }
    }
}

void CNVRScheduleRules::CopySegments(const NET_DVR_RECORD_V30& from, NET_DVR_RECORD_V30& to) {
    std::memcpy(to.struRecordSched, from.struRecordSched, kSegmentBytes);
}
