/*
 * Exercises the EventScheduleRules functions that turn device schedule records into editor weeks
 * and back, and that decide what a form shows, saves and sends. Most record tests follow one path:
 * set bytes in a zeroed buffer at fixed offsets, copy them into an SDK struct, run a rule, copy
 * the struct back and check the bytes. Expectations are thus tied to the device's layout, not to
 * the struct's field names. In a week, keys 0 to 6 are the days and key 7 is the holiday. The
 * tests share helpers and size constants but no changing state, so they can run in any order.
 */
#include <QString>
#include <QTime>

#include <cstdint>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Public/Schedule/ScheduleData.h"
#include "XRNetSDK.h"
#include "record/EventScheduleRules.h"

namespace YKConfig {
namespace {

using Rules = EventScheduleRules;

// Records built byte by byte at the device's offsets, then handed over.
class EventScheduleBytes {
public:
    // Zero-filled, so whatever a test leaves unset reads as 0, and an untouched segment prints as
    // 00:00-00:00/0.
    explicit EventScheduleBytes(size_t size) : m_bytes(size, 0) {}
    EventScheduleBytes& U8(size_t at, unsigned v) {
        // An offset past the end throws from at() and fails the test instead of writing outside
        // the record. Only the low 8 bits of the value are kept.
        m_bytes.at(at) = static_cast<uint8_t>(v);
        return *this;
    }
    // Low byte first, so 72 becomes 48 00 in hex. As() copies these bytes straight into a struct,
    // so the order has to be the one the struct's integers use in memory.
    EventScheduleBytes& U16(size_t at, unsigned v) { return U8(at, v & 0xFF).U8(at + 1, (v >> 8) & 0xFF); }
    // The low half goes first: 0x01020304 is laid down as 04 03 02 01.
    EventScheduleBytes& U32(size_t at, uint32_t v) { return U16(at, v & 0xFFFF).U16(at + 2, v >> 16); }
    // A segment: start, stop and type at its 8 bytes.
    EventScheduleBytes& Segment(size_t at, int h1, int m1, int h2, int m2, int type) {
        // Sets five of the eight bytes and leaves the last three as they were. A second call at
        // the same offset replaces the segment, which the lock hint test uses to clear one.
        return U8(at, h1).U8(at + 1, m1).U8(at + 2, h2).U8(at + 3, m2).U8(at + 4, type);
    }
    unsigned At(size_t at) const { return m_bytes.at(at); }
    // At16 and At32 undo U16 and U32, low byte first, so a value written through one pair reads
    // back unchanged.
    unsigned At16(size_t at) const { return At(at) | (At(at + 1) << 8); }
    uint32_t At32(size_t at) const { return At16(at) | (uint32_t(At16(at + 2)) << 16); }
    std::string SegmentText(size_t at) const {
        char text[32];
        // The widest text, five three-digit bytes with four separators, takes 19 characters, so
        // the buffer has room to spare.
        std::snprintf(text, sizeof(text), "%02u:%02u-%02u:%02u/%u", At(at), At(at + 1), At(at + 2), At(at + 3),
                      At(at + 4));
        return text;
    }
    template <class T>
    T As() const {
        // The offsets used here mean something only while the SDK struct has the size the test
        // assumed, so a differently sized or packed struct shows up here. ASSERT_EQ cannot be used
        // because the function returns a value.
        EXPECT_EQ(sizeof(T), m_bytes.size());
        T out;
        // A copy rather than a pointer cast avoids alignment and aliasing trouble. It needs T to
        // be trivially copyable, as in Of().
        std::memcpy(&out, m_bytes.data(), sizeof(T));
        return out;
    }
    template <class T>
    static EventScheduleBytes Of(const T& record) {
        // The result is a snapshot. Later changes to the record do not reach it, so the tests call
        // Of() again after each store.
        EventScheduleBytes bytes(sizeof(T));
        std::memcpy(bytes.m_bytes.data(), &record, sizeof(T));
        return bytes;
    }
    const std::vector<uint8_t>& Raw() const { return m_bytes; }

private:
    std::vector<uint8_t> m_bytes;
};

// Offsets used below: switch at 4, seven 4-byte all-day entries from 8, segments from 36 to 483,
// options from 484 to the end.
constexpr size_t kEventSchedRecordSize = 508;
// The all-day flag is at 4, its type at 6, and segments start at 8.
constexpr size_t kEventSchedHolidaySize = 92;
// Days sit where the record has them, with segments from 36. The holiday follows: all-day flag at
// 484, its type at 485, segments from 488.
constexpr size_t kEventSchedCaptureSize = 596;
// A 4-byte head and 64 entries of 16 bytes: 4 + 64 * 16 = 1028.
constexpr size_t kEventSchedStatusSize = 1028;
// An 8-byte head and 33 entries of 144 bytes: 8 + 33 * 144 = 4760.
constexpr size_t kEventSchedDisksSize = 4760;

// A day is eight segments of 8 bytes, 64 in all. Day 1 segment 0 is at 100; day 6 segment 7 is at
// 476 and ends at 484, where the options begin.
size_t RecordSeg(int day, int s) { return 36 + 64 * day + 8 * s; }

// Only the stop time takes seconds. QTime cannot hold 24:00, so the editor ends a day at 23:59:59,
// and tests must be able to tell that from 23:59:00.
ScheduleData EventSchedSeg(int h1, int m1, int h2, int m2, int s2, int type) {
    ScheduleData d;
    d.timeStart = QTime(h1, m1);
    d.timeStop = QTime(h2, m2, s2);
    d.type = static_cast<ScheduleTimeItem::ScheduleItemType>(type);
    return d;
}

// Seconds are printed so that a stop of 23:59:00 does not pass for the end of the day.
std::string EditorText(const ScheduleData& d) {
    return (d.timeStart.toString("HH:mm:ss") + "-" + d.timeStop.toString("HH:mm:ss") + "/" +
            QString::number(static_cast<int>(d.type)))
        .toStdString();
}

TEST(EventScheduleRules, DeviceTypesTurnIntoEditorTypes) {
    // Pairs of device type and expected editor type. Several device types share one editor type,
    // so reading and storing can change the number: 25 reads as 1, and 1 is stored as 0.
    const std::vector<std::pair<int, int>> record{{0, 1},  {1, 2},  {4, 2},  {5, 3},  {6, 1},   {9, 1},
                                                  {10, 9}, {13, 9}, {14, 1}, {18, 1}, {19, 19}, {25, 1}};
    for (const auto& c : record) {
        EXPECT_EQ(Rules::RecordEditorType(BYTE(c.first)), c.second) << "record type " << c.first;
    }
    // device capture type, 2301, elsewhere
    const std::vector<std::vector<int>> capture{{0, 1, 1},  {1, 4, 2},  {2, 7, 2},   {3, 2, 2}, {4, 2, 2},
                                                {5, 3, 3},  {6, 1, 1},  {7, 19, 19}, {8, 1, 1}, {9, 1, 1},
                                                {10, 9, 9}, {13, 9, 9}, {14, 1, 1}};
    for (const auto& c : capture) {
        // The flag matters for two of the listed types: 1 reads as 4 on a 2301 and 2 elsewhere,
        // and 2 reads as 7 against 2. The other rows expect the same answer both ways.
        EXPECT_EQ(Rules::CaptureEditorType(BYTE(c[0]), true), c[1]) << "capture type " << c[0] << " on 2301";
        EXPECT_EQ(Rules::CaptureEditorType(BYTE(c[0]), false), c[2]) << "capture type " << c[0];
    }
}

TEST(EventScheduleRules, EditorTypesTurnIntoDeviceTypes) {
    // editor type, record elsewhere, record on 203, holiday, capture
    const std::vector<std::vector<int>> cases{{1, 0, 0, 0, 0},    {2, 3, 1, 3, 3},     {3, 5, 5, 5, 5}, {8, 0, 0, 0, 0},
                                              {9, 13, 13, 13, 5}, {19, 19, 19, 19, 7}, {4, 5, 5, 5, 5}};
    for (const auto& c : cases) {
        // Event, editor type 2, is the one row where the two record columns differ: 3 elsewhere, 1
        // on 203. Types 8 and 4 have no device number of their own here and go out as 0 and 5.
        // Capture has its own numbers for 9 and 19, which become 5 and 7.
        EXPECT_EQ(Rules::RecordDeviceType(c[0], 0), c[1]) << "editor " << c[0];
        EXPECT_EQ(Rules::RecordDeviceType(c[0], Rules::kDiskRelatedType), c[2]) << "editor " << c[0] << " on 203";
        EXPECT_EQ(Rules::HolidayDeviceType(c[0]), c[3]) << "editor " << c[0] << " in the holiday";
        EXPECT_EQ(Rules::CaptureDeviceType(c[0]), c[4]) << "editor " << c[0] << " captured";
    }
}

TEST(EventScheduleRules, StoredWeeksReadAsTheEditorTakesThem) {
    EventScheduleBytes record(kEventSchedRecordSize);
    // The all-day flag is 16 bits wide and its type follows two bytes later, so day n uses 8 + 4n
    // and 10 + 4n.
    record.U16(8, 1).U8(10, 0);                         // day 0 all day, type 0, no segments
    record.Segment(RecordSeg(1, 0), 22, 0, 24, 0, 10);  // day 1 22:00-24:00 Other
    record.Segment(RecordSeg(1, 1), 1, 0, 2, 30, 13);
    // Day 2 has both an all-day flag and a segment at index 1. The flag takes over index 0 only,
    // so both must appear in the week.
    record.U16(8 + 4 * 2, 1).U8(10 + 4 * 2, 1).Segment(RecordSeg(2, 1), 3, 0, 4, 0, 25);
    EventScheduleBytes holiday(kEventSchedHolidaySize);
    holiday.U16(4, 0).U8(6, 2).Segment(8, 6, 15, 7, 45, 19);

    const NET_DVR_RECORD_V30 r = record.As<NET_DVR_RECORD_V30>();
    const NET_DVR_HOLIDAY_RECORD h = holiday.As<NET_DVR_HOLIDAY_RECORD>();
    const ScheduleWeek week = Rules::RecordWeek(r, &h);
    ASSERT_EQ(week.size(), 8);
    for (int day = 0; day <= 7; ++day) {
        // Each day is filled up to eight entries, even when the record holds fewer, which is what
        // makes the fixed indexes below valid.
        EXPECT_EQ(week.value(day).size(), 8u) << "day " << day;
    }
    EXPECT_EQ(EditorText(week.value(0)[0]), "00:00:00-23:59:59/1");
    for (int s = 1; s < 8; ++s) {
        // An empty segment is recognised by its start equalling its stop, whatever that time is.
        EXPECT_EQ(week.value(0)[s].timeStart, week.value(0)[s].timeStop) << "empty segment " << s;
    }
    // Stored as 22:00-24:00 with type 10. The stop turns into 23:59:59 and the type into 9.
    EXPECT_EQ(EditorText(week.value(1)[0]), "22:00:00-23:59:59/9");
    EXPECT_EQ(EditorText(week.value(1)[1]), "01:00:00-02:30:00/9");
    EXPECT_EQ(EditorText(week.value(2)[0]), "00:00:00-23:59:59/2") << "all day of type 1 is Event";
    EXPECT_EQ(EditorText(week.value(2)[1]), "03:00:00-04:00:00/1") << "type 25 is Continuous";
    EXPECT_EQ(EditorText(week.value(7)[0]), "06:15:00-07:45:00/19");
    // Without a holiday record the key is absent rather than present and empty. The store
    // functions treat a missing row differently from an empty one.
    EXPECT_FALSE(Rules::RecordWeek(r, nullptr).contains(7));

    EventScheduleBytes capture(kEventSchedCaptureSize);
    // Here the all-day flag is a single byte with its type right after it, at 8 + 4n and 9 + 4n,
    // unlike the 16-bit flag of the recording record.
    capture.U8(4, 1).U8(8 + 4 * 3, 1).U8(9 + 4 * 3, 1);  // day 3 all day, type 1
    capture.Segment(36 + 64 * 5 + 8 * 2, 9, 0, 24, 0, 2);
    // The holiday gets an all-day entry of type 7 and a segment at index 1, so it checks the same
    // overlay as day 2 of the record above.
    capture.U8(484, 1).U8(485, 7).Segment(488 + 8, 12, 0, 13, 0, 5);
    const NET_DVR_SCHED_CAPTURECFG c = capture.As<NET_DVR_SCHED_CAPTURECFG>();
    // Both flags are on here and both off further down. With them on, type 1 reads as 4, type 2 as
    // 7, and the holiday row is present; with them off, both types read as 2 and the row is gone.
    const ScheduleWeek server = Rules::CaptureWeek(c, true, true);
    EXPECT_EQ(EditorText(server.value(3)[0]), "00:00:00-23:59:59/4");
    EXPECT_EQ(EditorText(server.value(5)[2]), "09:00:00-23:59:59/7");
    EXPECT_EQ(EditorText(server.value(7)[0]), "00:00:00-23:59:59/19");
    EXPECT_EQ(EditorText(server.value(7)[1]), "12:00:00-13:00:00/3");
    const ScheduleWeek other = Rules::CaptureWeek(c, false, false);
    EXPECT_EQ(EditorText(other.value(3)[0]), "00:00:00-23:59:59/2");
    EXPECT_EQ(EditorText(other.value(5)[2]), "09:00:00-23:59:59/2");
    EXPECT_FALSE(other.contains(7));
}

TEST(EventScheduleRules, EditedRecordWeekIsStoredWithAllDayClearedAndItsTypesKept) {
    EventScheduleBytes bytes(kEventSchedRecordSize);
    for (int day = 0; day < 7; ++day) {
        // Each day starts as all day with type 5 and has a leftover in its eighth slot. The store
        // has to clear the flag and the slot but leave the type byte.
        bytes.U16(8 + 4 * day, 1).U8(10 + 4 * day, 5);
        bytes.Segment(RecordSeg(day, 7), 1, 2, 3, 4, 6);  // stale segments go
    }
    // Puts non-zero values among the option bytes, so that a store which zeroed or overwrote them
    // would fail the comparison at the end.
    bytes.U32(4, 1).U32(484, 0x01020304).U8(496, 1).U8(498, 1).U16(500, 72).U8(502, 1).U8(507, 0xAB);
    NET_DVR_RECORD_V30 record = bytes.As<NET_DVR_RECORD_V30>();

    ScheduleWeek week;
    week.insert(
        0, {EventSchedSeg(8, 0, 18, 0, 0, 1), EventSchedSeg(18, 0, 23, 59, 59, 2), EventSchedSeg(0, 0, 0, 0, 0, 1)});
    // 23:59:00 must stay 23:59, since only 23:59:59 stands for 24:00. The four types become 13,
    // 19, 5 and 0.
    week.insert(1, {EventSchedSeg(23, 0, 23, 59, 0, 9), EventSchedSeg(1, 0, 2, 0, 0, 19),
                    EventSchedSeg(2, 0, 3, 0, 0, 3), EventSchedSeg(3, 0, 4, 0, 0, 8)});
    // One segment more than a day can hold. Written out, the ninth would land on day 3 segment 0,
    // at 36 + 64 * 2 + 8 * 8 = 228, which is why that slot is checked as well.
    std::vector<ScheduleData> nine;
    for (int h = 0; h < 9; ++h) {
        nine.push_back(EventSchedSeg(h, 0, h, 30, 0, 1));
    }
    week.insert(2, nine);
    Rules::StoreRecordWeek(week, 0, record);
    const EventScheduleBytes out = EventScheduleBytes::Of(record);
    for (int day = 0; day < 7; ++day) {
        // With the flag left set, the next read would show a whole day in place of the first
        // edited segment.
        EXPECT_EQ(out.At16(8 + 4 * day), 0u) << "no all-day field set, day " << day;
        EXPECT_EQ(out.At(10 + 4 * day), 5u) << "all-day type kept, day " << day;
    }
    EXPECT_EQ(out.SegmentText(RecordSeg(0, 0)), "08:00-18:00/0");
    EXPECT_EQ(out.SegmentText(RecordSeg(0, 1)), "18:00-24:00/3");
    EXPECT_EQ(out.SegmentText(RecordSeg(0, 7)), "00:00-00:00/0");
    EXPECT_EQ(out.SegmentText(RecordSeg(1, 0)), "23:00-23:59/13");
    EXPECT_EQ(out.SegmentText(RecordSeg(1, 1)), "01:00-02:00/19");
    EXPECT_EQ(out.SegmentText(RecordSeg(1, 2)), "02:00-03:00/5");
    EXPECT_EQ(out.SegmentText(RecordSeg(1, 3)), "03:00-04:00/0");
    EXPECT_EQ(out.SegmentText(RecordSeg(2, 7)), "07:00-07:30/0") << "the eighth stored, no ninth";
    EXPECT_EQ(out.SegmentText(RecordSeg(3, 0)), "00:00-00:00/0") << "a day the week lacks is stored empty";
    for (size_t at = 484; at < kEventSchedRecordSize; ++at) {
        EXPECT_EQ(out.At(at), bytes.At(at)) << "option byte " << at << " passes through";
    }
    EXPECT_EQ(out.At32(4), 1u);

    // On 203 an Event segment is type 1.
    Rules::StoreRecordWeek(week, Rules::kDiskRelatedType, record);
    // Stored over the previous result with the same week, so the only expected difference in this
    // segment is the type, 1 instead of 3.
    EXPECT_EQ(EventScheduleBytes::Of(record).SegmentText(RecordSeg(0, 1)), "18:00-24:00/1");
}

TEST(EventScheduleRules, AnAllDayWeekComesBackAsWholeDaySegments) {
    EventScheduleBytes bytes(kEventSchedRecordSize);
    for (int day = 0; day < 7; ++day) {
        bytes.U16(8 + 4 * day, 1).U8(10 + 4 * day, 0);
    }
    NET_DVR_RECORD_V30 record = bytes.As<NET_DVR_RECORD_V30>();
    // The week is fully built before the store begins, so the same record can be both source and
    // target. Each day goes from flag to 00:00:00-23:59:59/1 and then to the stored segment
    // 00:00-24:00/0: the same hours, in another form.
    Rules::StoreRecordWeek(Rules::RecordWeek(record, nullptr), 0, record);
    const EventScheduleBytes out = EventScheduleBytes::Of(record);
    for (int day = 0; day < 7; ++day) {
        EXPECT_EQ(out.At16(8 + 4 * day), 0u);
        EXPECT_EQ(out.SegmentText(RecordSeg(day, 0)), "00:00-24:00/0") << "day " << day;
    }
}

TEST(EventScheduleRules, HolidayAndCaptureHolidayAreStoredOnlyAsTheEditorSaysSo) {
    EventScheduleBytes holidayBytes(kEventSchedHolidaySize);
    // Starts with a flag, a type and a segment to be cleared or kept. Byte 80 lies past the eight
    // segments, which end at 72, and must survive.
    holidayBytes.U16(4, 1).U8(6, 4).Segment(8, 1, 0, 2, 0, 3).U8(80, 0x5A);
    NET_DVR_HOLIDAY_RECORD holiday = holidayBytes.As<NET_DVR_HOLIDAY_RECORD>();
    ScheduleWeek week;
    week.insert(0, {EventSchedSeg(8, 0, 9, 0, 0, 2)});
    Rules::StoreHolidayRecord(week, holiday);  // no holiday row: stored empty
    EventScheduleBytes out = EventScheduleBytes::Of(holiday);
    EXPECT_EQ(out.At16(4), 0u);
    EXPECT_EQ(out.At(6), 4u) << "type byte kept";
    EXPECT_EQ(out.SegmentText(8), "00:00-00:00/0");
    EXPECT_EQ(out.At(80), 0x5Au);
    // Key 7 is the holiday row. Until it exists, the entry for day 0 must not leak into the
    // holiday record.
    week.insert(7, {EventSchedSeg(10, 0, 23, 59, 59, 2)});
    Rules::StoreHolidayRecord(week, holiday);
    EXPECT_EQ(EventScheduleBytes::Of(holiday).SegmentText(8), "10:00-24:00/3") << "holiday Event is always 3";

    EventScheduleBytes captureBytes(kEventSchedCaptureSize);
    // Both the week and the holiday part start non-empty, to show that each is rewritten only when
    // the week has rows for it.
    captureBytes.U8(4, 1).U8(8, 1).U8(9, 3).U8(484, 1).U8(485, 2).Segment(488, 5, 0, 6, 0, 3);
    NET_DVR_SCHED_CAPTURECFG capture = captureBytes.As<NET_DVR_SCHED_CAPTURECFG>();
    ScheduleWeek days;
    days.insert(0, {EventSchedSeg(0, 0, 23, 59, 59, 19)});
    Rules::StoreCaptureWeek(days, capture);
    out = EventScheduleBytes::Of(capture);
    EXPECT_EQ(out.At(8), 0u);
    EXPECT_EQ(out.At(9), 3u);
    EXPECT_EQ(out.SegmentText(36), "00:00-24:00/7");
    // This differs from StoreHolidayRecord, which empties the record when the row is missing.
    EXPECT_EQ(out.At(484), 1u) << "no holiday row: the stored holiday capture stays";
    EXPECT_EQ(out.SegmentText(488), "05:00-06:00/3");
    days.insert(7, {EventSchedSeg(7, 0, 8, 0, 0, 2)});
    Rules::StoreCaptureWeek(days, capture);
    out = EventScheduleBytes::Of(capture);
    // Once the row exists the holiday is rewritten the way a day is: flag cleared, type byte kept,
    // old segment replaced, Event stored as 3.
    EXPECT_EQ(out.At(484), 0u);
    EXPECT_EQ(out.At(485), 2u);
    EXPECT_EQ(out.SegmentText(488), "07:00-08:00/3");
    EXPECT_EQ(out.At(4), 1u) << "the enable byte is the form's, not the editor's";
}

TEST(EventScheduleRules, StorageServerTakesContinuousAndEventOnly) {
    ScheduleWeek week;
    week.insert(0, {EventSchedSeg(1, 0, 2, 0, 0, 1), EventSchedSeg(3, 0, 4, 0, 0, 2)});
    EXPECT_TRUE(Rules::StorageServerAccepts(week, true));
    // Type 3 in the holiday row is enough to refuse the week while holiday settings count.
    week.insert(7, {EventSchedSeg(1, 0, 2, 0, 0, 3)});
    EXPECT_FALSE(Rules::StorageServerAccepts(week, true));
    EXPECT_TRUE(Rules::StorageServerAccepts(week, false)) << "the holiday counts only with holiday settings";
    // Day 6 is an ordinary day, so its type 9 is refused even with the holiday left out.
    week.insert(6, {EventSchedSeg(1, 0, 2, 0, 0, 9)});
    EXPECT_FALSE(Rules::StorageServerAccepts(week, false));
}

TEST(EventScheduleRules, TemplateSlotsAndSegmentsPerDay) {
    // The expected values agree with C++ remainder by 11, which truncates toward zero: 12 gives 1,
    // and -12 gives -1 rather than 10.
    const std::vector<std::pair<int, int>> slotCases{{-1, -1}, {0, 0}, {10, 10}, {11, 0}, {12, 1}, {-12, -1}};
    for (const auto& c : slotCases) {
        EXPECT_EQ(Rules::TemplateSlot(c.first), c.second) << c.first;
    }
    // capable, RecordScheduleNum, segments
    const std::vector<std::vector<int>> per{{0, 4, 8}, {1, 4, 4}, {1, 8, 8}, {1, 16, 8}, {1, 0, 8}};
    for (const auto& c : per) {
        // The reported count matters only on a capable device, and there 4 gives 4 while 16 is
        // held to 8. A count of 0 falls back to 8 instead of leaving a day without segments.
        EXPECT_EQ(Rules::RecordSegmentsPerDay(c[0] != 0, c[1]), c[2]) << c[0] << "/" << c[1];
    }
    EXPECT_EQ(Rules::CaptureSegmentsPerDay(true), 4);
    EXPECT_EQ(Rules::CaptureSegmentsPerDay(false), 8);
}

TEST(EventScheduleRules, CapabilitiesDecideWhatShows) {
    // Everything but the channel count keeps its default, which gives the baseline: optional
    // controls hidden, the ordinary ones shown.
    Rules::SCapabilities none;
    none.channels = 4;
    Rules::SShown shown = Rules::Shown(none);
    EXPECT_FALSE(shown.stream || shown.passback || shown.backup || shown.lock || shown.offline);
    EXPECT_TRUE(shown.useDvr);
    EXPECT_FALSE(shown.relatedDisk);
    EXPECT_TRUE(shown.recordAdvanced);
    EXPECT_TRUE(shown.copyEnabled);

    // Pairs each token with the one member it should switch on, so the nested loops can check that
    // it raises its own flag and none of the other three.
    const std::vector<std::pair<QString, bool Rules::SShown::*>> tokens{{"substream", &Rules::SShown::stream},
                                                                        {"passback", &Rules::SShown::passback},
                                                                        {"recordbackup", &Rules::SShown::backup},
                                                                        {"lockduration", &Rules::SShown::lock}};
    for (const auto& t : tokens) {
        Rules::SCapabilities caps;
        // The token sits in the middle of a list. The leading "sub" also checks that a part of
        // "substream" does not count as the whole token.
        caps.recordPlanTokens = "sub," + t.first + ",other";
        shown = Rules::Shown(caps);
        for (const auto& u : tokens) {
            EXPECT_EQ(shown.*(u.second), u.first == t.first)
                << t.first.toStdString() << " alone: " << u.first.toStdString();
        }
    }

    // A snapshot-schedule type whose capture capability is unreadable.
    Rules::SCapabilities unreadable;
    // Only the device type claims the feature; neither timing capability is set. The schedule is
    // then shown and forced on, with its box disabled so the operator cannot change it.
    unreadable.deviceTypeSnapshotSched = true;
    unreadable.channels = 1;
    shown = Rules::Shown(unreadable);
    EXPECT_TRUE(shown.snapshotSchedule);
    EXPECT_TRUE(shown.snapshotForcedOn);
    EXPECT_FALSE(shown.snapshotBoxEnabled);
    EXPECT_FALSE(shown.snapshotAdvanced);
    EXPECT_FALSE(shown.copyEnabled) << "one channel";

    Rules::SCapabilities full;
    full.timingScheduleElement = true;
    full.timingOptions = true;
    shown = Rules::Shown(full);
    EXPECT_TRUE(shown.snapshotSchedule && shown.snapshotAdvanced && shown.snapshotBoxEnabled);
    EXPECT_TRUE(shown.snapshotControlsEnabled);
    // The same capabilities with one more flag, so the locked box and controls come from is8850
    // alone.
    full.is8850 = true;
    shown = Rules::Shown(full);
    EXPECT_FALSE(shown.snapshotBoxEnabled || shown.snapshotControlsEnabled);

    Rules::SCapabilities special;
    special.deviceType = Rules::kNoAdvancedType;
    EXPECT_FALSE(Rules::Shown(special).recordAdvanced);
    // On this type the two controls swap: the related disk list appears and the recording switch
    // goes.
    special.deviceType = Rules::kDiskRelatedType;
    shown = Rules::Shown(special);
    EXPECT_FALSE(shown.useDvr);
    EXPECT_TRUE(shown.relatedDisk);
}

TEST(EventScheduleRules, LockDurationShowsAndComesBack) {
    // 65535 marks a permanent lock: item 0 with no hours text. Another value such as 36 picks item
    // 1 and fills in the hours.
    EXPECT_EQ(Rules::LockItem(65535), 0);
    EXPECT_TRUE(Rules::LockEditText(65535).isEmpty());
    EXPECT_EQ(Rules::LockItem(36), 1);
    EXPECT_EQ(Rules::LockEditText(36), "36");
    struct Case {
        bool on, shown;
        const char* text;
        unsigned duration;
    };
    // Off gives 0 whatever the text says, and on with the hours hidden gives 65535. Otherwise the
    // text is read as a number: empty, non-numeric or negative gives 0, and 70000 is held to
    // 65534, so typed hours cannot turn into the permanent value.
    const std::vector<Case> cases{
        {false, true, "12", 0}, {true, false, "12", 65535},   {true, true, "72", 72},       {true, true, "", 0},
        {true, true, "abc", 0}, {true, true, "65534", 65534}, {true, true, "70000", 65534}, {true, true, "-3", 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(Rules::LockDuration(c.on, c.shown, c.text), c.duration) << c.on << c.shown << c.text;
    }
    EXPECT_EQ(Rules::kLockHoursMin, 1);
    EXPECT_EQ(Rules::kLockHoursMax, 65534);
}

TEST(EventScheduleRules, LockHintTakesTheLongestSegment) {
    struct Case {
        int h1, m1, h2, m2;
        bool allDay;
        int hours;
    };
    // Lengths are rounded up to whole hours: 8:30-10:15 is 1 h 45 min and gives 2, 8:15-10:30 is 2
    // h 15 min and gives 3.
    const std::vector<Case> cases{
        {8, 30, 10, 15, false, 2}, {8, 15, 10, 30, false, 3}, {0, 0, 0, 0, true, 24}, {0, 0, 0, 0, false, 0}};
    for (const Case& c : cases) {
        EventScheduleBytes bytes(kEventSchedRecordSize);
        // A one-hour segment on another day, so the expected hours come out only if the longest
        // segment wins over the first one found.
        bytes.Segment(RecordSeg(2, 3), 1, 0, 2, 0, 0);
        if (c.h2 != 0) {
            bytes.Segment(RecordSeg(4, 5), c.h1, c.m1, c.h2, c.m2, 0);
        } else {
            // Rows with a stop hour of 0 want no segments at all, so the one-hour segment is wiped
            // again.
            bytes.Segment(RecordSeg(2, 3), 0, 0, 0, 0, 0);
        }
        if (c.allDay) {
            // The flag alone counts as 24 hours, with no segment in the record.
            bytes.U16(8 + 4 * 6, 1);
        }
        const int hours = Rules::LockHintHours(bytes.As<NET_DVR_RECORD_V30>());
        EXPECT_EQ(hours, c.hours) << c.h1 << ":" << c.m1 << "-" << c.h2 << ":" << c.m2;
        EXPECT_EQ(Rules::LockHint(hours).isEmpty(), c.hours == 0);
    }
    EXPECT_TRUE(Rules::LockHint(3).contains("3"));
}

TEST(EventScheduleRules, RelatedDisksListAllButAttributeThreeWithinTheBlock) {
    EventScheduleBytes disks(kEventSchedDisksSize);
    // The count is at 4 and entries start at 8. Each holds the disk number at its start and the
    // attribute 16 bytes in. The second disk has attribute 3 and must be skipped.
    disks.U32(4, 3);
    disks.U32(8 + 144 * 0, 0).U8(8 + 144 * 0 + 16, 0);
    disks.U32(8 + 144 * 1, 1).U8(8 + 144 * 1 + 16, 3);
    disks.U32(8 + 144 * 2, 4).U8(8 + 144 * 2 + 16, 1);
    std::vector<Rules::SDiskItem> items = Rules::RelatedDiskItems(disks.As<NET_DVR_HDCFG>());
    // Two listed disks and a leading item with data -1 that belongs to no disk. This is an ASSERT
    // because the indexes below need all three.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].data, -1);
    EXPECT_EQ(items[1].text, "1");
    EXPECT_EQ(items[1].data, 0);
    // The text counts from 1 while the data keeps the device's number, so disk 4 shows as "5".
    // Saving has to use the data, not the text.
    EXPECT_EQ(items[2].text, "5");
    EXPECT_EQ(items[2].data, 4);

    // A count past the block's 33 entries never reads beyond them.
    EventScheduleBytes many(kEventSchedDisksSize);
    many.U32(4, 4000);
    for (int k = 0; k < 33; ++k) {
        many.U32(8 + 144 * k, k);
    }
    items = Rules::RelatedDiskItems(many.As<NET_DVR_HDCFG>());
    // 33 entries and the leading item, despite the stated count of 4000.
    EXPECT_EQ(items.size(), 34u);
    EXPECT_EQ(items.back().data, 32);
}

TEST(EventScheduleRules, StatusEntryIsTheOneCarryingTheChannel) {
    EventScheduleBytes bytes(kEventSchedStatusSize);
    // Group 1 (channels 65-128) out of position order: 70 sits at entry 2.
    bytes.U16(4 + 16 * 2 + 2, 70).U32(4 + 16 * 2 + 4, 7).U8(4 + 16 * 2 + 8, 1);
    bytes.U16(4 + 16 * 5 + 2, 66).U32(4 + 16 * 5 + 4, 2);
    NET_DVR_CHAN_GROUP_RECORD_STATUS status = bytes.As<NET_DVR_CHAN_GROUP_RECORD_STATUS>();
    // Groups hold 64 channels and channels count from 1, so (70 - 1) / 64 is 1 and 64 still
    // belongs to group 0.
    EXPECT_EQ(Rules::Group(70), 1);
    EXPECT_EQ(Rules::Group(64), 0);
    EXPECT_EQ(Rules::Group(129), 2);
    EXPECT_EQ(Rules::StatusEntry(status, 70), 2);
    EXPECT_EQ(Rules::StatusEntry(status, 66), 5);
    // The fallback is the place within the group, (68 - 1) % 64 = 3. A result of 3 alone does not
    // prove a match, so HasStatusEntry answers that separately.
    EXPECT_EQ(Rules::StatusEntry(status, 68), 3) << "none carries it: its position";
    EXPECT_TRUE(Rules::HasStatusEntry(status, 70));
    EXPECT_FALSE(Rules::HasStatusEntry(status, 68));

    Rules::SForm form;
    form.offlineShown = true;
    form.offline = false;
    form.diskShown = true;
    form.disk = 3;
    // The entry is found by its channel number, so the values go to entry 2. Channel 70's place by
    // position would be entry 5, which belongs to 66 here.
    Rules::SaveStatus(form, 70, status);
    EventScheduleBytes out = EventScheduleBytes::Of(status);
    EXPECT_EQ(out.At32(4 + 16 * 2 + 4), 3u);
    EXPECT_EQ(out.At(4 + 16 * 2 + 8), 0u);
    EXPECT_EQ(out.At32(4 + 16 * 5 + 4), 2u) << "other entries kept";
    EXPECT_EQ(out.At32(4 + 16 * 5 + 4), 2u);
    form.diskShown = false;
    form.offline = true;
    Rules::SaveStatus(form, 70, status);
    out = EventScheduleBytes::Of(status);
    EXPECT_EQ(out.At32(4 + 16 * 2 + 4), 3u) << "a hidden combo writes nothing";
    EXPECT_EQ(out.At(4 + 16 * 2 + 8), 1u);
}

// A save writes what the form says, but a switch the form showed on for a
// stored value other than 1 keeps that value, and an offline byte the box
// could not show stays as the device holds it.
TEST(EventScheduleRules, AnUntouchedSaveKeepsTheStoredValuesItCouldNotShow) {
    // Each row gives the stored value, the switch and the expected result. Off saves 0. On saves 1
    // over a stored 0 but keeps another value: 2 stays 2, and 0x5A stays 0x5A.
    const struct {
        unsigned stored;
        bool on;
        unsigned saved;
    } switches[] = {{0, false, 0}, {0, true, 1},       {1, true, 1},    {1, false, 0},
                    {2, true, 2},  {0x5A, true, 0x5A}, {0x5A, false, 0}};
    for (const auto& c : switches) {
        // Adds the row to failure messages, since the checks below cover four fields per row and
        // print only values.
        SCOPED_TRACE(std::to_string(c.stored) + (c.on ? " on" : " off"));
        NET_DVR_RECORD_V30 record{};
        record.dwRecord = c.stored;
        record.byPassbackRecord = static_cast<BYTE>(c.stored);
        record.byRecordBackup = static_cast<BYTE>(c.stored);
        Rules::SForm form;
        form.useDvr = form.passback = form.backup = c.on;
        // The two boxes have to count as shown, because a hidden one leaves its byte alone
        // whatever the switch says.
        form.passbackShown = form.backupShown = true;
        Rules::SaveRecord(form, record);
        EXPECT_EQ(c.saved, record.dwRecord);
        EXPECT_EQ(c.saved, record.byPassbackRecord);
        EXPECT_EQ(c.saved, record.byRecordBackup);
        NET_DVR_SCHED_CAPTURECFG capture{};
        capture.byEnable = static_cast<BYTE>(c.stored);
        Rules::SaveCaptureEnable(c.on, capture);
        EXPECT_EQ(c.saved, capture.byEnable);
    }

    NET_DVR_CHAN_GROUP_RECORD_STATUS status{};
    status.struChanStatus[0].wChannelNO = 1;
    status.struChanStatus[0].byOffLineRecord = 7;
    Rules::SForm form;
    form.offlineShown = true;
    form.offline = false;
    // The box is off but marked as not reflecting the device, so the stored 7 must stay. Setting
    // the mark lets the same form write 0.
    form.offlineKnown = false;
    Rules::SaveStatus(form, 1, status);
    EXPECT_EQ(7, status.struChanStatus[0].byOffLineRecord) << "the box showed another state";
    form.offlineKnown = true;
    Rules::SaveStatus(form, 1, status);
    EXPECT_EQ(0, status.struChanStatus[0].byOffLineRecord) << "the operator set the box";
}

TEST(EventScheduleRules, CopyGroupsAndStatusCopy) {
    const std::map<int, std::vector<int>> groups = Rules::CopyGroups({3, 70, 65, 2, 129});
    ASSERT_EQ(groups.size(), 3u);
    // Channels keep the order they were passed in; they are not sorted within a group.
    EXPECT_EQ(groups.at(0), (std::vector<int>{3, 2}));
    EXPECT_EQ(groups.at(1), (std::vector<int>{70, 65}));
    EXPECT_EQ(groups.at(2), (std::vector<int>{129}));

    EventScheduleBytes bytes(kEventSchedStatusSize);
    for (int e = 0; e < 64; ++e) {
        // Entry e carries channel 65 + e, so 65 is at entry 0, 66 at entry 1 and 70 at entry 5.
        bytes.U16(4 + 16 * e + 2, 64 + e + 1).U32(4 + 16 * e + 4, 9);
    }
    NET_DVR_CHAN_GROUP_RECORD_STATUS group = bytes.As<NET_DVR_CHAN_GROUP_RECORD_STATUS>();
    NET_DVR_CHAN_RECORD_STATUS from{};
    from.dwRelatedHD = 2;
    from.byOffLineRecord = 1;
    Rules::CopyStatus(from, {70, 65}, group);
    const EventScheduleBytes out = EventScheduleBytes::Of(group);
    EXPECT_EQ(out.At32(4 + 16 * 5 + 4), 2u);
    EXPECT_EQ(out.At(4 + 16 * 5 + 8), 1u);
    EXPECT_EQ(out.At32(4 + 16 * 0 + 4), 2u);
    EXPECT_EQ(out.At32(4 + 16 * 1 + 4), 9u) << "a channel not chosen keeps its disk";
}

TEST(EventScheduleRules, DefaultScheduleIsAllDayTypeZeroAndLeavesTheEnableAlone) {
    EventScheduleBytes bytes(kEventSchedRecordSize);
    // Sets an all-day type, a stray segment and an option byte that differ from the defaults, with
    // recording off, so both the reset and what it must spare can be seen.
    bytes.U32(4, 0).U8(10, 5).Segment(RecordSeg(3, 2), 4, 0, 5, 0, 3).U8(498, 1);
    NET_DVR_RECORD_V30 record = bytes.As<NET_DVR_RECORD_V30>();
    Rules::SetDefaultSchedule(record);
    const EventScheduleBytes out = EventScheduleBytes::Of(record);
    for (int day = 0; day < 7; ++day) {
        EXPECT_EQ(out.At16(8 + 4 * day), 1u);
        EXPECT_EQ(out.At(10 + 4 * day), 0u);
    }
    for (size_t at = 36; at < 484; ++at) {
        // ASSERT stops at the first stray byte instead of reporting up to 448 of them.
        ASSERT_EQ(out.At(at), 0u) << "segment byte " << at;
    }
    // Resetting the schedule must not turn recording on.
    EXPECT_EQ(out.At32(4), 0u);
    EXPECT_EQ(out.At(498), 1u);

    EventScheduleBytes holidayBytes(kEventSchedHolidaySize);
    holidayBytes.U8(6, 3).Segment(8, 1, 0, 2, 0, 1);
    NET_DVR_HOLIDAY_RECORD holiday = holidayBytes.As<NET_DVR_HOLIDAY_RECORD>();
    Rules::SetDefaultHoliday(holiday);
    const EventScheduleBytes h = EventScheduleBytes::Of(holiday);
    EXPECT_EQ(h.At16(4), 1u);
    EXPECT_EQ(h.At(6), 0u);
}

TEST(EventScheduleRules, TheFormIsWrittenIntoTheRecord) {
    EventScheduleBytes bytes(kEventSchedRecordSize);
    // The bytes under test start non-zero, apart from the recording switch at 4, so an expected 0
    // proves a write and an expected 1 proves the byte was left alone.
    bytes.U32(4, 0).U8(498, 1).U8(499, 1).U16(500, 12).U8(502, 1).U8(496, 1);
    struct Case {
        const char* name;
        std::function<void(Rules::SForm&)> set;
        std::vector<std::pair<size_t, unsigned>> bytes;  // offset, value (16-bit at 500)
    };
    // Hidden stream, passback and backup controls keep their bytes, but the recording switch and
    // the lock are written in each case. That is why the lock goes from 12 to 0 in the first row,
    // and the switch is 0 in the second, where useDvr is not set.
    const std::vector<Case> cases{
        {"all hidden, recording on",
         [](Rules::SForm& f) { f.useDvr = true; },
         {{4, 1}, {498, 1}, {499, 1}, {500, 0}, {502, 1}}},
        {"shown boxes unticked",
         [](Rules::SForm& f) {
             f.passbackShown = f.backupShown = f.streamShown = true;
             f.stream = 0;
         },
         {{4, 0}, {498, 0}, {499, 0}, {502, 0}}},
        {"stream without a current item keeps its byte",
         [](Rules::SForm& f) {
             f.streamShown = true;
             // -1 stands for a combo without a selection, and must not be stored as a stream
             // number.
             f.stream = -1;
         },
         {{498, 1}}},
        {"lock hours",
         [](Rules::SForm& f) {
             f.lockOn = f.lockHoursShown = true;
             f.lockHours = "72";
         },
         {{500, 72}}},
        {"permanent lock", [](Rules::SForm& f) { f.lockOn = true; }, {{500, 65535}}},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh copy, so one form's writes do not carry over to the next.
        NET_DVR_RECORD_V30 record = bytes.As<NET_DVR_RECORD_V30>();
        Rules::SForm form;
        c.set(form);
        Rules::SaveRecord(form, record);
        const EventScheduleBytes out = EventScheduleBytes::Of(record);
        for (const auto& b : c.bytes) {
            // The width follows the offset: reading one byte at 500 would give 255 for a lock of
            // 65535.
            const unsigned got = b.first == 500 ? out.At16(500) : b.first == 4 ? out.At32(4) : out.At(b.first);
            EXPECT_EQ(got, b.second) << c.name << ", byte " << b.first;
        }
        EXPECT_EQ(out.At(496), 1u) << c.name << ": options pass through";
    }
}

TEST(EventScheduleRules, ApplySendsTheRecordAlwaysAndTheRestWhenOfferedAndChanged) {
    struct Case {
        const char* name;
        Rules::SAvailable available;
        std::set<int> changed;
        std::vector<int> sent;
    };
    Rules::SAvailable all;
    // By the names in the part-save texts below, 8199 is the record schedule, 8214 CABAC, 8200 the
    // holiday schedule, 8202 the capture parameters, 8201 the capture schedule and 77 the record
    // status.
    all.cabac = all.holiday = all.timingOptions = all.snapshotSchedule = all.status = true;
    // The sent lists are compared in order. That order belongs to the plan and not to the set of
    // changes, which std::set keeps sorted.
    const std::vector<Case> cases{
        {"nothing offered or changed", Rules::SAvailable{}, {}, {8199}},
        {"changed but not offered", Rules::SAvailable{}, {8214, 8200, 8202, 8201, 77}, {8199}},
        {"offered but unchanged", all, {}, {8199}},
        {"offered and changed", all, {8214, 8200, 8202, 8201, 77}, {8199, 8214, 8200, 8202, 8201, 77}},
        {"some changed", all, {8201, 8200}, {8199, 8200, 8201}},
    };
    for (const Case& c : cases) {
        std::vector<int> sent;
        int statusIndex = -1;
        // The callback reports a change only for the right index as well: the channel, 70, for
        // most records and its group, 1, for 77. A plan asking with the wrong index would lose
        // that entry and fail the comparison.
        for (const Rules::SSend& s : Rules::ApplyPlan(c.available, 70, [&](int config, int index) {
                 return c.changed.count(config) != 0 && index == (config == 77 ? 1 : 70);
             })) {
            sent.push_back(s.config);
            if (s.config == 77) statusIndex = s.index;
        }
        EXPECT_EQ(sent, c.sent) << c.name;
        if (c.changed.count(77) && c.available.status) {
            EXPECT_EQ(statusIndex, 1) << "the group of channel 70";
        }
    }
    EXPECT_EQ(Rules::CopyPlan(Rules::SAvailable{}), (std::vector<int>{8199}));
    // A copy leaves out CABAC and the status, and takes 8201 before 8202, the reverse of the apply
    // order.
    EXPECT_EQ(Rules::CopyPlan(all), (std::vector<int>{8199, 8200, 8201, 8202}));
}

// A save that stopped part-way names what failed and what the device
// already took.
TEST(EventScheduleRules, APartSaveNamesTheFailedAndTheSavedRecords) {
    struct SCase {
        std::vector<int> failed;
        bool copyFailed;
        std::vector<int> saved;
        const char* text;
    };
    // Failed names are joined with commas and the error text follows "failed." directly. The
    // second line appears only if something was saved. A failed copy is named even though no
    // record number stands in the failed list.
    const SCase cases[] = {
        {{8199}, false, {}, "Save record schedule failed.E"},
        {{8201}, false, {8199}, "Save capture schedule failed.E\nSaved before the failure: record schedule."},
        {{8200, 77},
         false,
         {8199, 8214},
         "Save holiday schedule, record status failed.E\n"
         "Saved before the failure: record schedule, CABAC."},
        {{},
         true,
         {8199, 8202},
         "Save copy to other channels failed.E\n"
         "Saved before the failure: record schedule, capture parameters."},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(Rules::PartSaveText(c.failed, c.copyFailed, c.saved, QStringLiteral("E")).toStdString(), c.text);
    }
}

}  // namespace
}  // namespace YKConfig
