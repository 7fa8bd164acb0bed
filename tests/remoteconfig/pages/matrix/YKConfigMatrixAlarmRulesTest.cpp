/*
 * Checks the alarm page's logic without any widgets, on a 2364-byte record built byte by byte. A
 * test fills a MatrixAlarmBytes, takes a record from it, calls AlarmRules and compares the result
 * with the same builder carrying the expected changes. Controls are read with ControlsOf and
 * written with Save; schedules go out with WeekOf and back with StoreWeek. The filler shows
 * whether a call touched bytes outside its own fields.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include <QRegExp>
#include <QRegExpValidator>

#include "matrix/MatrixAlarmRules.h"

namespace {

namespace AlarmRules = YKConfig::MatrixAlarmRules;
using YKConfig::ScheduleData;
using YKConfig::ScheduleWeek;

constexpr size_t kAlarmBytes = 2364;

// The alarm record byte by byte, a filler everywhere the test does not put
// a value, so bytes the page must keep show.
class MatrixAlarmBytes {
public:
    // The filler 0x11 has the Audio bit 2 and the Upload bit 4 clear and is not the enable value
    // 1, so an untouched field reads as off.
    MatrixAlarmBytes() : m_bytes(kAlarmBytes, 0x11) {
        U32(0, kAlarmBytes);
        // Both schedules empty unless a case fills them.
        std::memset(&m_bytes[116], 0, 224);
        // A schedule is 7 days of 8 segments of 4 bytes, 224 in all. Left as filler, each segment
        // would read 17:17 to 17:17.
        std::memset(&m_bytes[476], 0, 224);
    }
    // Writes low byte first. Negative limits are passed as their two's complement, so -2500 has to
    // be cast to uint32_t by the caller.
    MatrixAlarmBytes& U32(size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) m_bytes[at + i] = static_cast<uint8_t>(v >> (8 * i));
        return *this;
    }
    MatrixAlarmBytes& Byte(size_t at, uint8_t v) {
        m_bytes[at] = v;
        return *this;
    }
    // Schedule 116, day 6, segment 1 starts at 116 + 192 + 4 = 312. The setters return the builder
    // so that calls can be chained.
    MatrixAlarmBytes& Segment(size_t schedule, int day, int segment, uint8_t h1, uint8_t m1, uint8_t h2, uint8_t m2) {
        const size_t at = schedule + 32 * static_cast<size_t>(day) + 4 * static_cast<size_t>(segment);
        m_bytes[at] = h1;
        m_bytes[at + 1] = m1;
        m_bytes[at + 2] = h2;
        m_bytes[at + 3] = m2;
        return *this;
    }
    // The record is a copy, so a rule may change it while the builder keeps the bytes as read for
    // the comparison.
    NET_DVR_VIDEOPLATFORMALARMCFG Record() const {
        NET_DVR_VIDEOPLATFORMALARMCFG alarm;
        std::memcpy(&alarm, m_bytes.data(), kAlarmBytes);
        return alarm;
    }
    const std::vector<uint8_t>& Bytes() const { return m_bytes; }

private:
    std::vector<uint8_t> m_bytes;
};

std::vector<uint8_t> MatrixAlarmBytesOf(const NET_DVR_VIDEOPLATFORMALARMCFG& alarm) {
    const uint8_t* p = reinterpret_cast<const uint8_t*>(&alarm);
    return std::vector<uint8_t>(p, p + kAlarmBytes);
}

// Lists the differing offsets, so a failure names the field that changed. The loop follows the
// length of a, so b must not be shorter.
std::vector<size_t> MatrixAlarmChanged(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    std::vector<size_t> changed;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) changed.push_back(i);
    }
    return changed;
}

TEST(MatrixAlarmRulesTest, EachTypeShowsItsControlsAndReadsItsOwnActionWord) {
    const struct {
        int type;
        bool enable;
        bool limits;
        bool upload;
        size_t word;
    } rows[] = {
        {0, false, false, true, 732},   {1, false, false, true, 832},  {2, false, false, false, 932},
        {3, false, false, false, 1032}, {4, false, false, true, 1132}, {5, false, false, true, 1232},
        {6, false, false, true, 1332},  {24, true, true, true, 16},    {25, true, false, true, 376},
    };
    // The rows are matched to Types() by position, so the count is asserted before anything is
    // indexed.
    ASSERT_EQ(9u, AlarmRules::Types().size());
    for (size_t i = 0; i < 9; ++i) {
        const auto& row = rows[i];
        EXPECT_EQ(row.type, AlarmRules::Types()[i].value);
        EXPECT_EQ(row.enable, AlarmRules::HasEnable(row.type)) << row.type;
        EXPECT_EQ(row.enable, AlarmRules::HasSchedule(row.type)) << row.type;
        EXPECT_EQ(row.limits, AlarmRules::HasLimits(row.type)) << row.type;
        EXPECT_EQ(row.upload, AlarmRules::OffersUpload(row.type)) << row.type;
        // The words set Audio alone, Upload alone, and in 0xF9 all low bits except those two,
        // which must leave both boxes clear.
        for (uint32_t word : {0x02u, 0x04u, 0xF9u}) {
            MatrixAlarmBytes bytes;
            bytes.U32(row.word, word);
            const AlarmRules::SControls controls = AlarmRules::ControlsOf(bytes.Record(), row.type);
            EXPECT_EQ((word & 2) != 0, controls.audio) << row.type << " " << word;
            EXPECT_EQ((word & 4) != 0, controls.upload) << row.type << " " << word;
        }
    }
    // Type 7 falls in the gap between the exceptions 0 to 6 and the switched types 24 and 25.
    EXPECT_FALSE(AlarmRules::IsType(7));
    EXPECT_FALSE(AlarmRules::IsType(-1));
    EXPECT_EQ(QStringLiteral("Front Panel Excption"), QString::fromLatin1(AlarmRules::Types()[6].text));
}

TEST(MatrixAlarmRulesTest, EnableIsOnlyTheValueOneAndLimitsShowWithTwoDecimals) {
    MatrixAlarmBytes bytes;
    // The hot plug switch at 372 holds 2: it is not zero, yet it must read as disabled.
    bytes.Byte(4, 1).U32(8, 8500).U32(12, static_cast<uint32_t>(-2500)).Byte(372, 2);
    AlarmRules::SControls temperature = AlarmRules::ControlsOf(bytes.Record(), 24);
    EXPECT_TRUE(temperature.enabled);
    EXPECT_EQ(QStringLiteral("85.00"), temperature.upper);
    EXPECT_EQ(QStringLiteral("-25.00"), temperature.lower);
    EXPECT_FALSE(AlarmRules::ControlsOf(bytes.Record(), 25).enabled);
    EXPECT_EQ(QStringLiteral("-20.50"), AlarmRules::LimitText(-2050));
    EXPECT_EQ(QStringLiteral("0.00"), AlarmRules::LimitText(0));
}

TEST(MatrixAlarmRulesTest, TheLimitFieldsTakeOnlyTwoDecimalsFromMinus25To85) {
    const QRegExp pattern(AlarmRules::LimitPattern());
    for (const char* accepted :
         {"-25.00", "-20.50", "-20.99", "-0.50", "0.00", "25.10", "29.99", "30.00", "84.99", "85.00"}) {
        EXPECT_TRUE(pattern.exactMatch(QString::fromLatin1(accepted))) << accepted;
    }
    // 7.5 is refused as a finished text but is absent from the untypable list below, because one
    // more digit makes it valid.
    for (const char* refused : {"85.01", "-26.00", "-25.01", "7.5", "07.50", "86.00", "100.00", "abc"}) {
        EXPECT_FALSE(pattern.exactMatch(QString::fromLatin1(refused))) << refused;
    }
    // What cannot even be typed: no way left to an accepted text.
    QRegExpValidator validator(pattern);
    // 86 is already lost since even 86.00 is too high, and 8.555 has a third decimal that nothing
    // can repair.
    for (const char* untypable : {"85.01", "86", "-26", "100", "8.555"}) {
        QString text = QString::fromLatin1(untypable);
        int pos = text.size();
        EXPECT_EQ(QValidator::Invalid, validator.validate(text, pos)) << untypable;
    }
}

TEST(MatrixAlarmRulesTest, LimitsAreCheckedInOrderOnlyForAnEnabledTemperature) {
    const QString range = "Value ranges from -25 to 85.";
    const QString order = "the Min value can not bigger than max value";
    // The upper limit's range is checked first, then the lower one's, then their order. With 90.00
    // and -90.00 both are out of range, yet only the upper field is reported; wrong order is
    // reported at the upper field as well.
    const struct {
        const char* upper;
        const char* lower;
        AlarmRules::ELimitField field;
        QString message;
    } rows[] = {
        {"30.00", "30.00", AlarmRules::kNoLimitField, ""},
        {"85.00", "-25.00", AlarmRules::kNoLimitField, ""},
        {"30.00", "31.00", AlarmRules::kUpperField, order},
        {"90.00", "0.00", AlarmRules::kUpperField, range},
        {"90.00", "-90.00", AlarmRules::kUpperField, range},
        {"0.00", "-26.00", AlarmRules::kLowerField, range},
        {"", "", AlarmRules::kNoLimitField, ""},
        {"0.29", "0.29", AlarmRules::kNoLimitField, ""},
    };
    for (const auto& row : rows) {
        const AlarmRules::SLimitCheck check = AlarmRules::CheckLimits(row.upper, row.lower);
        EXPECT_EQ(row.field, check.field) << row.upper << "/" << row.lower;
        EXPECT_EQ(row.message, check.message) << row.upper << "/" << row.lower;
    }
    // In binary floating point 0.29 * 100 comes out just below 29, so plain truncation would give
    // 28.
    EXPECT_EQ(29, AlarmRules::LimitValue("0.29"));
    EXPECT_EQ(-2050, AlarmRules::LimitValue(" -20.50 "));

    EXPECT_TRUE(AlarmRules::ChecksLimits(24, true));
    EXPECT_FALSE(AlarmRules::ChecksLimits(24, false));
    for (int other : {0, 2, 6, 25}) {
        EXPECT_FALSE(AlarmRules::ChecksLimits(other, true)) << other;
    }
}

TEST(MatrixAlarmRulesTest, SavingChangesOnlyTheTwoActionBitsTheEnableAndEnabledLimits) {
    MatrixAlarmBytes read;
    // The seeded action words mix the page's bits with foreign ones: 0xF3 has Audio set beside
    // 0xF1, and 0x8004 has Upload set beside 0x8000. The upper limit of 9000 is out of range on
    // purpose.
    read.U32(732, 0xF3).U32(16, 0x0100).Byte(4, 1).U32(8, 9000).U32(12, 1000).U32(376, 0x8004);
    {
        // Fan exception: Audio cleared, Upload ticked; 0xF1 of the matrix stays.
        NET_DVR_VIDEOPLATFORMALARMCFG alarm = read.Record();
        AlarmRules::SControls controls;
        controls.audio = false;
        controls.upload = true;
        ASSERT_TRUE(AlarmRules::Save(0, controls, &alarm));
        // 0xF3 without Audio is 0xF1, and adding Upload gives 0xF5.
        EXPECT_EQ(0xF5u, MatrixAlarmBytesOf(alarm)[732]);
        EXPECT_EQ(std::vector<size_t>{732}, MatrixAlarmChanged(read.Bytes(), MatrixAlarmBytesOf(alarm)));
    }
    {
        // A disabled temperature alarm keeps its stored (out of range) limits.
        NET_DVR_VIDEOPLATFORMALARMCFG alarm = read.Record();
        AlarmRules::SControls controls = AlarmRules::ControlsOf(alarm, 24);
        controls.enabled = false;
        // This text differs from the stored limit and must be ignored while the alarm is disabled,
        // so only the enable byte at 4 changes.
        controls.upper = "0.00";
        ASSERT_TRUE(AlarmRules::Save(24, controls, &alarm));
        EXPECT_EQ(std::vector<size_t>{4}, MatrixAlarmChanged(read.Bytes(), MatrixAlarmBytesOf(alarm)));
    }
    {
        NET_DVR_VIDEOPLATFORMALARMCFG alarm = read.Record();
        AlarmRules::SControls controls;
        controls.enabled = true;
        controls.audio = true;
        controls.upper = "70.00";
        controls.lower = "-10.00";
        ASSERT_TRUE(AlarmRules::Save(24, controls, &alarm));
        MatrixAlarmBytes expected = read;
        // The enable byte was already 1 and so isn't listed. Audio is added to 0x0100, and -10.00
        // is stored as -1000.
        expected.U32(16, 0x0102).U32(8, 7000).U32(12, static_cast<uint32_t>(-1000));
        EXPECT_EQ(std::vector<size_t>{}, MatrixAlarmChanged(expected.Bytes(), MatrixAlarmBytesOf(alarm)));
    }
    {
        NET_DVR_VIDEOPLATFORMALARMCFG alarm = read.Record();
        AlarmRules::SControls controls;
        controls.enabled = true;
        ASSERT_TRUE(AlarmRules::Save(25, controls, &alarm));
        MatrixAlarmBytes expected = read;
        // The controls keep Audio and Upload at their unticked defaults, so Upload is removed from
        // 0x8004 and the foreign 0x8000 stays.
        expected.Byte(372, 1).U32(376, 0x8000);
        EXPECT_EQ(std::vector<size_t>{}, MatrixAlarmChanged(expected.Bytes(), MatrixAlarmBytesOf(alarm)));
    }
    // An unknown type is reported by the return value, and the record must come back unchanged.
    NET_DVR_VIDEOPLATFORMALARMCFG alarm = read.Record();
    EXPECT_FALSE(AlarmRules::Save(7, AlarmRules::SControls{}, &alarm));
    EXPECT_EQ(read.Bytes(), MatrixAlarmBytesOf(alarm));
}

TEST(MatrixAlarmRulesTest, SchedulesGoToTheEditorAndBackWithTheEndOfDay) {
    MatrixAlarmBytes read;
    read.Segment(116, 0, 0, 0, 0, 24, 0).Segment(116, 6, 1, 8, 30, 17, 45).Segment(476, 2, 0, 1, 0, 2, 0);
    const ScheduleWeek week = AlarmRules::WeekOf(read.Record(), 24);
    ASSERT_EQ(7, week.size());
    // Empty segments are handed over too, so positions in the list match the positions in the
    // record.
    ASSERT_EQ(8u, week.value(0).size());
    EXPECT_EQ(QTime(0, 0), week.value(0)[0].timeStart);
    // QTime cannot hold 24:00, so the end of the day is carried as 23:59:59.
    EXPECT_EQ(QTime(23, 59, 59), week.value(0)[0].timeStop);
    EXPECT_EQ(AlarmRules::kSegmentType, static_cast<int>(week.value(0)[0].type));
    EXPECT_EQ(QTime(17, 45), week.value(6)[1].timeStop);
    // Any type but Temperature reads the hot plug schedule.
    EXPECT_EQ(QTime(1, 0), AlarmRules::WeekOf(read.Record(), 0).value(2)[0].timeStart);

    // Stored back: 23:59:59 as 24:00, at most eight a day, only this schedule.
    ScheduleWeek edited;
    std::vector<ScheduleData> monday;
    // Nine segments are offered for day 0: 0:00 to 1:00, 2:00 to 3:00 and so on. The ninth, from
    // 16:00 to the end of the day, has no slot and must be dropped.
    for (int i = 0; i < 9; ++i) {
        ScheduleData segment;
        segment.timeStart = QTime(i * 2, 0);
        segment.timeStop = i == 8 ? QTime(23, 59, 59) : QTime(i * 2 + 1, 0);
        monday.push_back(segment);
    }
    edited.insert(0, monday);
    ScheduleData allDay;
    allDay.timeStart = QTime(0, 0);
    allDay.timeStop = QTime(23, 59, 59);
    edited.insert(3, {allDay});
    NET_DVR_VIDEOPLATFORMALARMCFG alarm = read.Record();
    AlarmRules::StoreWeek(edited, 24, &alarm);
    MatrixAlarmBytes expected = read;
    // Day 6 is missing from the edited week, so its old 8:30 to 17:45 segment is emptied. The hot
    // plug segment at 476 stays in the expected bytes because only type 24 is stored.
    expected.Segment(116, 0, 0, 0, 0, 1, 0).Segment(116, 6, 1, 0, 0, 0, 0).Segment(116, 3, 0, 0, 0, 24, 0);
    for (int i = 1; i < 8; ++i)
        expected.Segment(116, 0, i, static_cast<uint8_t>(i * 2), 0, static_cast<uint8_t>(i * 2 + 1), 0);
    EXPECT_EQ(std::vector<size_t>{}, MatrixAlarmChanged(expected.Bytes(), MatrixAlarmBytesOf(alarm)));
}

}  // namespace
