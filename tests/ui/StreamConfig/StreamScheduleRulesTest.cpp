// The Schedule page's rules against the device records as bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "StreamConfig/StreamScheduleRules.h"

namespace {

using SRules = StreamScheduleRules;
using Convert = KELO_CORE_NS::DeviceWeekConvert;

// The all-day entries follow four bytes of size and four of the enable flag. Seven entries of four
// bytes end at 36, where the segments begin, and seven days of 64 bytes end at 484, where the
// record options begin.
constexpr size_t kAllDayAt = 8;
constexpr size_t kSegmentsAt = 36;
constexpr size_t kDayBytes = 64;

template <class T>
std::vector<uint8_t> ScheduleBytes(const T& record) {
    // The record is copied as raw memory, so comparisons cover reserved bytes as well as named
    // fields. This holds only for plain structures without pointers or constructors of their own.
    std::vector<uint8_t> bytes(sizeof(T));
    std::memcpy(bytes.data(), &record, sizeof(T));
    return bytes;
}

template <class T>
T ScheduleRecord(const std::vector<uint8_t>& bytes) {
    // The vector must hold at least sizeof(T) bytes, since nothing here checks it. The tests size
    // it by the same structure.
    T record;
    std::memcpy(&record, bytes.data(), sizeof(T));
    return record;
}

// A segment's five bytes at its place in the record's week.
void SchedulePut(std::vector<uint8_t>& bytes, int day, int slot, std::vector<uint8_t> segment) {
    // Slots are eight bytes apart but a segment fills only five, and the other three keep their
    // value. Day 1, slot 1 lands at 36 + 64 + 8 = 108.
    std::memcpy(bytes.data() + kSegmentsAt + day * kDayBytes + slot * 8, segment.data(), segment.size());
}

ScheduleData ScheduleSegment(QTime start, QTime stop, int type) {
    ScheduleData segment;
    segment.timeStart = start;
    segment.timeStop = stop;
    segment.type = static_cast<ScheduleTimeItem::ScheduleItemType>(type);
    return segment;
}

TEST(StreamScheduleRulesTest, DeviceTypesMapToEditorTypesAndBack) {
    // The two tables differ for device types 1 and 2: the standard one shows both as 2, the PC-NVR
    // one as 4 and 7. A value such as 200, which has no editor type of its own, falls back to 1.
    const struct {
        BYTE device;
        int standard;
        int pcNvr;
    } shown[] = {
        {0, 1, 1}, {1, 2, 4}, {2, 2, 7},    {3, 2, 2},    {4, 2, 2},  {5, 3, 3},
        {6, 1, 1}, {9, 1, 1}, {10, 10, 10}, {13, 10, 10}, {14, 1, 1}, {200, 1, 1},
    };
    for (const auto& c : shown) {
        EXPECT_EQ(c.standard, Convert::EditorType(SRules::StandardTypes(), c.device)) << int(c.device);
        EXPECT_EQ(c.pcNvr, Convert::EditorType(SRules::PcNvrTypes(), c.device)) << int(c.device);
    }
    // The way back is not an exact inverse. Device type 1 shows as 2 in the standard table and is
    // stored as 3. Capture weeks are coarser still: of the types listed, only 1 and 2 avoid being
    // stored as 5.
    const struct {
        int editor;
        BYTE record;
        BYTE capture;
    } stored[] = {
        {1, 0, 0}, {2, 3, 3}, {3, 5, 5}, {4, 1, 5}, {7, 2, 5}, {8, 5, 5}, {10, 13, 5},
    };
    for (const auto& c : stored) {
        EXPECT_EQ(c.record, Convert::DeviceType(SRules::RecordStoreTypes(), c.editor)) << c.editor;
        EXPECT_EQ(c.capture, Convert::DeviceType(SRules::CaptureStoreTypes(), c.editor)) << c.editor;
    }
    // The addresses are compared, so the choice has to return the shared table itself and not an
    // equal copy.
    EXPECT_EQ(&SRules::PcNvrTypes(), &SRules::RecordEditorTypes(2301));
    EXPECT_EQ(&SRules::StandardTypes(), &SRules::RecordEditorTypes(2201));
}

TEST(StreamScheduleRulesTest, AnAllDayDayShowsAsTheWholeDayAndIsStoredAsSlotZeroWithTheFlagCleared) {
    std::vector<uint8_t> bytes(sizeof(NET_DVR_RECORD_V30), 0);
    // Tuesday: all day of type 1 (Event), segment 0 08:00-09:00 of type 0.
    bytes[kAllDayAt + 4 * 1] = 1;
    bytes[kAllDayAt + 4 * 1 + 2] = 1;
    SchedulePut(bytes, 1, 0, {8, 0, 9, 0, 0});
    SchedulePut(bytes, 1, 1, {10, 30, 24, 0, 5});
    const auto record = ScheduleRecord<NET_DVR_RECORD_V30>(bytes);

    // Without a holiday record the week has exactly seven days, and day 7 is missing rather than
    // empty.
    const ScheduleWeek week = SRules::RecordWeek(record, nullptr, SRules::StandardTypes());
    ASSERT_EQ(7, week.size());
    ASSERT_EQ(8u, week[1].size());
    // The all-day flag wins over the first slot, so 08:00-09:00 is no longer visible. The other
    // seven slots are shown as they are.
    EXPECT_EQ(ScheduleSegment(QTime(0, 0), QTime(23, 59, 59), 2), week[1][0]);
    // QTime cannot hold 24:00, so that stop time shows as 23:59:59 and turns back into 24:00 when
    // stored.
    EXPECT_EQ(ScheduleSegment(QTime(10, 30), QTime(23, 59, 59), 3), week[1][1]);
    EXPECT_EQ(ScheduleSegment(QTime(0, 0), QTime(0, 0), 1), week[1][2]) << "empty segments are kept";

    NET_DVR_RECORD_V30 back = record;
    SRules::StoreRecordWeek(week, back);
    const std::vector<uint8_t> out = ScheduleBytes(back);
    const size_t tuesday = kSegmentsAt + kDayBytes;
    // The whole day has become an ordinary segment 00:00-24:00. Its type went from 1 to editor
    // type 2 and is stored as 3.
    EXPECT_EQ((std::vector<uint8_t>{0, 0, 24, 0, 3}), std::vector<uint8_t>(&out[tuesday], &out[tuesday + 5]));
    EXPECT_EQ((std::vector<uint8_t>{10, 30, 24, 0, 5}), std::vector<uint8_t>(&out[tuesday + 8], &out[tuesday + 13]));
    EXPECT_EQ(0, out[kAllDayAt + 4] | out[kAllDayAt + 5]) << "the all-day flag is cleared";
    EXPECT_EQ(1, out[kAllDayAt + 6]) << "its type is kept";
}

TEST(StreamScheduleRulesTest, StoredTimesDropSecondsKeepEightADayAndClearWhatWasThere) {
    std::vector<uint8_t> bytes(sizeof(NET_DVR_RECORD_V30), 0);
    // Old bytes go into Monday's last slot and Sunday's first. Storing must overwrite the one and
    // clear the other, which a record of zeros would not show.
    SchedulePut(bytes, 0, 7, {1, 2, 3, 4, 0});
    SchedulePut(bytes, 6, 0, {5, 0, 6, 0, 0});
    auto record = ScheduleRecord<NET_DVR_RECORD_V30>(bytes);
    ScheduleWeek week;
    std::vector<ScheduleData> monday;
    // Nine segments are built for a day with eight slots. The last one, from 16:15, is the one
    // that gets dropped.
    for (int hour = 0; hour < 9; ++hour) {
        monday.push_back(ScheduleSegment(QTime(hour * 2, 15, 40), QTime(hour * 2 + 1, 45, 59), 4));
    }
    monday[7].timeStop = QTime(23, 59, 59);
    week.insert(0, monday);
    SRules::StoreRecordWeek(week, record);
    const std::vector<uint8_t> out = ScheduleBytes(record);
    // Seconds are cut off, not rounded: 00:15:40-01:45:59 becomes 0, 15, 1, 45. Only the end of
    // the day, 23:59:59, moves up to 24:00.
    EXPECT_EQ((std::vector<uint8_t>{0, 15, 1, 45, 1}), std::vector<uint8_t>(&out[kSegmentsAt], &out[kSegmentsAt + 5]));
    const size_t last = kSegmentsAt + 7 * 8;
    EXPECT_EQ((std::vector<uint8_t>{14, 15, 24, 0, 1}), std::vector<uint8_t>(&out[last], &out[last + 5]));
    // The ninth segment has no slot; Sunday, absent from the week, is emptied.
    const size_t sunday = kSegmentsAt + 6 * kDayBytes;
    EXPECT_EQ(std::vector<uint8_t>(kDayBytes, 0), std::vector<uint8_t>(&out[sunday], &out[sunday + kDayBytes]));
    EXPECT_EQ(std::vector<uint8_t>(&bytes[484], &bytes[508]), std::vector<uint8_t>(&out[484], &out[508]))
        << "the record options stay";
}

TEST(StreamScheduleRulesTest, TheHolidayDayIsWrittenOnlyWhenTheEditorShowedIt) {
    std::vector<uint8_t> bytes(sizeof(NET_DVR_HOLIDAY_RECORD), 0);
    bytes[4] = 1;
    bytes[6] = 3;
    bytes[8] = 7;
    bytes[10] = 8;
    bytes[12] = 1;
    const auto holiday = ScheduleRecord<NET_DVR_HOLIDAY_RECORD>(bytes);
    // Passing the holiday record adds day 7. Its all-day flag hides the 07:00-08:00 segment in the
    // same way as on an ordinary day.
    ScheduleWeek week = SRules::RecordWeek(NET_DVR_RECORD_V30{}, &holiday, SRules::StandardTypes());
    ASSERT_TRUE(week.contains(SRules::kHolidayDay));
    EXPECT_EQ(ScheduleSegment(QTime(0, 0), QTime(23, 59, 59), 2), week[7][0]);

    NET_DVR_HOLIDAY_RECORD kept = holiday;
    // Removing day 7 stands for an editor that showed no holiday row. A missing day means "leave
    // it alone" here, whereas a missing weekday empties that day in the record.
    week.remove(SRules::kHolidayDay);
    SRules::StoreHolidayRecord(week, kept);
    EXPECT_EQ(bytes, ScheduleBytes(kept)) << "no holiday row: the record stays byte for byte";

    week.insert(SRules::kHolidayDay, {ScheduleSegment(QTime(9, 0), QTime(17, 0), 1)});
    NET_DVR_HOLIDAY_RECORD written = holiday;
    SRules::StoreHolidayRecord(week, written);
    const std::vector<uint8_t> out = ScheduleBytes(written);
    EXPECT_EQ((std::vector<uint8_t>{0, 0, 3, 0, 9, 0, 17, 0, 0}), std::vector<uint8_t>(&out[4], &out[13]));

    std::vector<uint8_t> captureBytes(sizeof(NET_DVR_SCHED_CAPTURECFG), 0);
    // In the capture record the holiday's flag and type are single bytes next to each other at 484
    // and 485, directly behind the seven days of segments.
    captureBytes[484] = 1;
    captureBytes[485] = 3;
    auto capture = ScheduleRecord<NET_DVR_SCHED_CAPTURECFG>(captureBytes);
    ScheduleWeek captureWeek = SRules::CaptureWeek(capture, true, SRules::StandardTypes());
    EXPECT_EQ(ScheduleSegment(QTime(0, 0), QTime(23, 59, 59), 2), captureWeek[7][0]);
    captureWeek.remove(SRules::kHolidayDay);
    captureWeek[2] = {ScheduleSegment(QTime(8, 0), QTime(9, 0), 4)};
    SRules::StoreCaptureWeek(captureWeek, capture);
    const std::vector<uint8_t> capOut = ScheduleBytes(capture);
    EXPECT_EQ((std::vector<uint8_t>{1, 3}), std::vector<uint8_t>(&capOut[484], &capOut[486])) << "holiday kept";
    const size_t wednesday = kSegmentsAt + 2 * kDayBytes;
    EXPECT_EQ((std::vector<uint8_t>{8, 0, 9, 0, 5}), std::vector<uint8_t>(&capOut[wednesday], &capOut[wednesday + 5]));
}

TEST(StreamScheduleRulesTest, APcNvrTakesContinuousEventMotionAndAlarmOnly) {
    const struct {
        int type;
        bool accepted;
    } cases[] = {{1, true}, {2, true}, {4, true}, {7, true}, {3, false}, {8, false}, {10, false}};
    for (const auto& c : cases) {
        ScheduleWeek week;
        // The first segment always has an accepted type, so a refusal proves that the second one
        // is examined too.
        week.insert(3,
                    {ScheduleSegment(QTime(8, 0), QTime(9, 0), 1), ScheduleSegment(QTime(9, 0), QTime(10, 0), c.type)});
        EXPECT_EQ(c.accepted, SRules::PcNvrAccepts(week, true)) << c.type;
        ScheduleWeek holiday;
        holiday.insert(SRules::kHolidayDay, {ScheduleSegment(QTime(8, 0), QTime(9, 0), c.type)});
        EXPECT_EQ(c.accepted, SRules::PcNvrAccepts(holiday, true)) << c.type;
        // The second argument says whether the device keeps holidays. If it does not, day 7 is
        // never stored there, and its types must not block the week.
        EXPECT_TRUE(SRules::PcNvrAccepts(holiday, false)) << "a holiday the device does not keep: " << c.type;
    }
    // The device's own week of Motion and Alarm, shown through the PC-NVR
    // table, goes back as it came.
    std::vector<uint8_t> bytes(sizeof(NET_DVR_RECORD_V30), 0);
    // Types 1 and 2 show as 4 and 7 and are stored as 1 and 2 again. Through the standard table
    // both would come back as 3. The empty slots return as zeros too, so the whole record can be
    // compared.
    SchedulePut(bytes, 0, 0, {8, 0, 12, 0, 1});
    SchedulePut(bytes, 0, 1, {12, 0, 18, 0, 2});
    const auto record = ScheduleRecord<NET_DVR_RECORD_V30>(bytes);
    const ScheduleWeek week = SRules::RecordWeek(record, nullptr, SRules::PcNvrTypes());
    EXPECT_TRUE(SRules::PcNvrAccepts(week, false));
    NET_DVR_RECORD_V30 back = record;
    SRules::StoreRecordWeek(week, back);
    EXPECT_EQ(bytes, ScheduleBytes(back));
}

TEST(StreamScheduleRulesTest, UseDvrOnARecordThatWasOffRecordsEveryDayAllDayKeepingTheTypes) {
    std::vector<uint8_t> bytes(sizeof(NET_DVR_RECORD_V30), 0);
    // Saturday gets an all-day type but no flag, and a segment further down. The first has to
    // survive SetAllDay and the second has to be cleared.
    bytes[kAllDayAt + 4 * 5 + 2] = 3;
    SchedulePut(bytes, 5, 2, {8, 0, 9, 0, 1});
    auto record = ScheduleRecord<NET_DVR_RECORD_V30>(bytes);
    SRules::SetAllDay(record);
    const std::vector<uint8_t> out = ScheduleBytes(record);
    for (int day = 0; day < SRules::kDays; ++day) {
        EXPECT_EQ(1, out[kAllDayAt + 4 * day]) << day;
        EXPECT_EQ(day == 5 ? 3 : 0, out[kAllDayAt + 4 * day + 2]) << day;
    }
    EXPECT_EQ(std::vector<uint8_t>(448, 0), std::vector<uint8_t>(&out[kSegmentsAt], &out[kSegmentsAt + 448]));
    const ScheduleWeek week = SRules::RecordWeek(record, nullptr, SRules::StandardTypes());
    EXPECT_EQ(ScheduleSegment(QTime(0, 0), QTime(23, 59, 59), 1), week[0][0]);
}

TEST(StreamScheduleRulesTest, TheSnapshotControlsFollowScheduleAndSettingsSupport) {
    const struct {
        bool declared, typeSched, typeCfg;
        bool sched, config;
        bool box, frame, combo, advanced;
    } cases[] = {
        // No scheduled capture declared: the type list alone decides the
        // settings.
        {false, false, true, true, true, true, true, true, true},
        {false, false, false, true, false, true, false, true, false},
        {true, false, true, false, false, false, false, false, false},
        {true, true, true, true, true, true, true, true, true},
        {true, true, false, true, false, true, false, true, false},
    };
    for (const auto& c : cases) {
        // The schedule is supported if scheduled capture is not declared or the device type has
        // it. The settings need that support and the type's own entry, so the third case has
        // neither although its last input is true.
        const bool sched = SRules::SnapshotSchedSupported(c.declared, c.typeSched);
        const bool config = SRules::SnapshotConfigSupported(sched, c.typeCfg);
        EXPECT_EQ(c.sched, sched);
        EXPECT_EQ(c.config, config);
        // In all the cases the box, its label and the schedule follow the first answer, and the
        // frame and advanced button follow the second.
        const SRules::SSnapshotControls shown = SRules::SnapshotControls(sched, config);
        EXPECT_EQ(c.box, shown.box);
        EXPECT_EQ(c.box, shown.scheduleLabel);
        EXPECT_EQ(c.frame, shown.frame);
        EXPECT_EQ(c.combo, shown.combo);
        EXPECT_EQ(c.advanced, shown.advanced);
        EXPECT_FALSE(shown.label);
    }
    EXPECT_FALSE(SRules::RecordAdvancedShown(200));
    EXPECT_TRUE(SRules::RecordAdvancedShown(2201));
    EXPECT_TRUE(SRules::RedundancyOffered(false, false, false));
    EXPECT_TRUE(SRules::RedundancyOffered(true, false, false));
    // Of the four combinations tried, redundancy is withheld only when the first two inputs are
    // true and the third is false.
    EXPECT_FALSE(SRules::RedundancyOffered(true, true, false));
    EXPECT_TRUE(SRules::RedundancyOffered(true, true, true));
    // A template number of -1 has no slot and passes through unchanged, so callers can tell it
    // from a real slot.
    EXPECT_EQ(-1, SRules::TemplateSlot(-1));
    EXPECT_EQ(3, SRules::TemplateSlot(14));
    EXPECT_EQ(4, SRules::SegmentsPerDay(true));
    EXPECT_EQ(8, SRules::SegmentsPerDay(false));
}

TEST(StreamScheduleRulesTest, SaveWritesWhatWasReadAndACopyTakesNoCabacAndHolidaysOnlyWhereKept) {
    SRules::SFacts all;
    // The first group of facts says what the device supports, the second what was actually read. A
    // record is planned for writing only when its read succeeded, and CABAC also needs to be
    // offered and changed.
    all.holiday = all.snapshotSched = all.snapshotConfig = all.cabacOffered = true;
    all.recordRead = all.holidayRead = all.snapshotSchedRead = all.snapshotConfigRead = all.cabacRead = true;

    SRules::SWritePlan plan = SRules::SavePlan(all, true);
    EXPECT_TRUE(plan.record && plan.cabac && plan.holiday && plan.snapshotConfig && plan.snapshotSched);
    EXPECT_FALSE(SRules::SavePlan(all, false).cabac) << "an unchanged CABAC is not sent";
    SRules::SFacts noCabac = all;
    noCabac.cabacOffered = false;
    EXPECT_FALSE(SRules::SavePlan(noCabac, true).cabac);

    SRules::SFacts recordFailed = all;
    recordFailed.recordRead = false;
    plan = SRules::SavePlan(recordFailed, false);
    EXPECT_FALSE(plan.record) << "a record whose read failed is never written";
    EXPECT_TRUE(plan.holiday && plan.snapshotSched && plan.snapshotConfig);

    plan = SRules::CopyPlan(all, true);
    EXPECT_TRUE(plan.record && plan.holiday && plan.snapshotConfig && plan.snapshotSched);
    EXPECT_FALSE(plan.cabac);
    // The holiday record is copied only if both sides keep holidays. This line takes them away
    // from the target, and the case below takes them away from the source.
    EXPECT_FALSE(SRules::CopyPlan(all, false).holiday);
    SRules::SFacts ownNoHoliday = all;
    ownNoHoliday.holiday = false;
    EXPECT_FALSE(SRules::CopyPlan(ownNoHoliday, true).holiday);

    for (const DWORD keep : {DWORD(0), DWORD(30), DWORD(60), DWORD(90)}) {
        NET_DVR_RECORD_V30 record{};
        record.dwRecorderDuration = keep;
        record.dwPreRecordTime = 7;
        const std::vector<uint8_t> before = ScheduleBytes(record);
        std::vector<uint8_t> after = ScheduleBytes(SRules::CopyRecord(record));
        // Two bytes are enough to compare because no value here exceeds 90. Durations of 0, 30 and
        // 60 stay as they are, and 90 is cut to 60.
        EXPECT_EQ(std::min<DWORD>(keep, 60), after[492] | (after[493] << 8)) << keep;
        // The duration's low byte is put back so that the rest can be compared in one step. The
        // pre-record time of 7 lies just before it and would reveal a write at the wrong place.
        after[492] = before[492];
        EXPECT_EQ(before, after) << "only the keep duration changes";
    }
    // The camera names are appended exactly as given, including the trailing space that separates
    // several names.
    EXPECT_EQ(QStringLiteral("Record configuration Save failed! Failed Camera:Lobby "),
              SRules::FailedText(QStringLiteral("Lobby ")));
}

}  // namespace
