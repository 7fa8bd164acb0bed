/*
 * Drives the holiday rules with hand-built 68-byte device records and dialog forms, and checks
 * overlaps, sort keys, display texts, form validation and the bytes a save changes. The builders
 * write dates at raw record offsets, so the layout the rules rely on is tested too. Overlap cases
 * copy a record into a table row with Put and ask Crosses about a candidate for a given row. Form
 * cases run Validate before WriteRecord, and FromRecord closes the loop.
 */
#include <algorithm>
#include <cstring>
#include <vector>

#include <QCoreApplication>
#include <gtest/gtest.h>

#include "event/HolidayRules.h"
#include "XRNetSDK.h"

namespace {

namespace Holidays = YKConfig::HolidayRules;

// A table whose every byte is a fill pattern, so a test sees which bytes a
// rule touched; the enable bytes are cleared and set by the cases.
NET_DVR_HOLIDAY_PARAM_CFG PatternTable() {
    NET_DVR_HOLIDAY_PARAM_CFG table;
    auto* bytes = reinterpret_cast<uint8_t*>(&table);
    for (size_t i = 0; i < sizeof(table); ++i) {
        // The values run from 0x40 to 0x56 and none is zero, so a cleared byte shows. With a
        // period of 23, the same field differs between neighbouring rows.
        bytes[i] = static_cast<uint8_t>(0x40 + i % 23);
    }
    // With the pattern left in their enable bytes, unused rows could count as stored holidays in
    // the overlap cases.
    for (NET_DVR_HOLIDAY_PARAM& holiday : table.struHolidayParam) {
        holiday.byEnable = 0;
    }
    return table;
}

NET_DVR_HOLIDAY_PARAM EmptyHolidays() {
    NET_DVR_HOLIDAY_PARAM holiday;
    std::memset(&holiday, 0, sizeof(holiday));
    return holiday;
}

// Month and day of both ends take one byte each at record offsets 4 to 7, without any check of the
// date.
NET_DVR_HOLIDAY_PARAM ByMonth(int sm, int sd, int em, int ed, bool enabled = true) {
    NET_DVR_HOLIDAY_PARAM holiday = EmptyHolidays();
    holiday.byEnable = enabled ? 1 : 0;
    holiday.byDateMode = 0;
    const uint8_t date[] = {static_cast<uint8_t>(sm), static_cast<uint8_t>(sd), static_cast<uint8_t>(em),
                            static_cast<uint8_t>(ed)};
    std::memcpy(reinterpret_cast<uint8_t*>(&holiday) + 4, date, sizeof(date));
    return holiday;
}

// Month, week and weekday of both ends fill offsets 4 to 9. Week 5 is the last week of a month;
// weekdays run from 1, Monday, to 7, Sunday.
NET_DVR_HOLIDAY_PARAM ByWeek(int sm, int sw, int sd, int em, int ew, int ed) {
    NET_DVR_HOLIDAY_PARAM holiday = EmptyHolidays();
    holiday.byEnable = 1;
    holiday.byDateMode = 1;
    const uint8_t date[] = {static_cast<uint8_t>(sm), static_cast<uint8_t>(sw), static_cast<uint8_t>(sd),
                            static_cast<uint8_t>(em), static_cast<uint8_t>(ew), static_cast<uint8_t>(ed)};
    std::memcpy(reinterpret_cast<uint8_t*>(&holiday) + 4, date, sizeof(date));
    return holiday;
}

// Builds a full-date record of eight bytes at offsets 4 to 11. The year 2015 is 0x07df and so goes
// in as 0xdf, 0x07.
NET_DVR_HOLIDAY_PARAM ByDate(int sy, int sm, int sd, int ey, int em, int ed) {
    NET_DVR_HOLIDAY_PARAM holiday = EmptyHolidays();
    holiday.byEnable = 1;
    holiday.byDateMode = 2;
    // Years little-endian at record offsets 4 and 8.
    const uint8_t date[] = {static_cast<uint8_t>(sy & 0xff), static_cast<uint8_t>(sy >> 8),
                            static_cast<uint8_t>(sm),        static_cast<uint8_t>(sd),
                            static_cast<uint8_t>(ey & 0xff), static_cast<uint8_t>(ey >> 8),
                            static_cast<uint8_t>(em),        static_cast<uint8_t>(ed)};
    std::memcpy(reinterpret_cast<uint8_t*>(&holiday) + 4, date, sizeof(date));
    return holiday;
}

// A 4-byte header precedes the rows, so row 4 starts at byte 4 + 68 * 4 = 276. The row is not
// range-checked.
void Put(NET_DVR_HOLIDAY_PARAM_CFG& table, int row, const NET_DVR_HOLIDAY_PARAM& holiday) {
    std::memcpy(reinterpret_cast<uint8_t*>(&table) + 4 + 68 * row, &holiday, 68);
}

// Qt returns the source string when no translation is installed, so an expectation built with this
// holds either way.
QString Tr(const char* source) { return QCoreApplication::translate("YKConfig::CHolidayTempModel", source); }

// Crosses compares the candidate with enabled rows of the same mode other than its own, and both
// ends of a range belong to it. Stored 20 February to 3 March clashes with a start on 3 March, not
// with one on 4 March.
TEST(HolidayRulesTest, OverlapFollowsModeEnableAndOwnRow) {
    struct Case {
        const char* what;
        NET_DVR_HOLIDAY_PARAM stored;
        int storedRow;
        NET_DVR_HOLIDAY_PARAM candidate;
        // The row the candidate is meant for. A stored record in that row is left out, or an
        // edited holiday would clash with its own earlier dates.
        int row;
        bool crosses;
    };
    const Case cases[] = {
        {"disabled record is never compared", ByMonth(3, 1, 3, 10), 4, ByMonth(3, 5, 3, 6, false), 0, false},
        {"own row excluded", ByMonth(3, 1, 3, 10), 4, ByMonth(3, 2, 3, 9), 4, false},
        {"inside another row", ByMonth(3, 1, 3, 10), 4, ByMonth(3, 2, 3, 9), 5, true},
        {"covering another row", ByMonth(3, 5, 3, 6), 4, ByMonth(2, 1, 4, 1), 5, true},
        {"other mode never clashes", ByDate(2000, 3, 1, 2000, 3, 10), 4, ByMonth(3, 1, 3, 10), 5, false},
        {"touching by month clashes", ByMonth(2, 20, 3, 3), 4, ByMonth(3, 3, 3, 8), 5, true},
        {"next day by month is free", ByMonth(2, 20, 3, 3), 4, ByMonth(3, 4, 3, 8), 5, false},
        {"last week of January before first of February", ByWeek(1, 1, 1, 1, 5, 7), 4, ByWeek(2, 1, 1, 2, 2, 1), 5,
         false},
        {"week ranges touching", ByWeek(1, 1, 1, 1, 5, 7), 4, ByWeek(1, 5, 7, 2, 1, 1), 5, true},
        {"full dates of other years", ByDate(2015, 1, 1, 2015, 1, 3), 4, ByDate(2016, 1, 1, 2016, 1, 3), 5, false},
        {"full dates over a year end", ByDate(2015, 12, 30, 2016, 1, 2), 4, ByDate(2016, 1, 2, 2016, 1, 3), 5, true},
        {"29 February alone against 28 February", ByMonth(2, 28, 2, 28), 4, ByMonth(2, 29, 2, 29), 5, false},
        {"29 February alone against 1 March", ByMonth(3, 1, 3, 1), 4, ByMonth(2, 29, 2, 29), 5, false},
        {"29 February inside 28 February to 1 March", ByMonth(2, 28, 3, 1), 4, ByMonth(2, 29, 2, 29), 5, true},
    };
    for (const Case& c : cases) {
        NET_DVR_HOLIDAY_PARAM_CFG table = PatternTable();
        Put(table, c.storedRow, c.stored);
        NET_DVR_HOLIDAY_PARAM candidate = c.candidate;
        EXPECT_EQ(c.crosses, Holidays::Crosses(table, c.row, candidate)) << c.what;
    }
}

// Both stored rows span the whole year, so either one would block 1 to 2 June if its enable byte
// or its mode were ignored.
TEST(HolidayRulesTest, DisabledOrUnknownModeStoredHolidaysNeverBlock) {
    NET_DVR_HOLIDAY_PARAM_CFG table = PatternTable();
    Put(table, 1, ByMonth(1, 1, 12, 31, false));
    NET_DVR_HOLIDAY_PARAM unknown = ByMonth(1, 1, 12, 31);
    unknown.byDateMode = 3;
    Put(table, 2, unknown);
    EXPECT_FALSE(Holidays::Crosses(table, 0, ByMonth(6, 1, 6, 2)));
    // A candidate of an unknown mode blocks nothing either, even against its twin.
    EXPECT_FALSE(Holidays::Crosses(table, 0, unknown));
    EXPECT_TRUE(Holidays::StartText(unknown, QLocale(QLocale::English)).isEmpty());
    EXPECT_TRUE(Holidays::EndText(unknown, QLocale(QLocale::English)).isEmpty());
}

// The keys fit month * 50 + week * 10 + weekday: 50 + 50 + 7 = 107 for Sunday of January's last
// week, and 100 + 10 + 1 = 111 for Monday of February's first.
TEST(HolidayRulesTest, WeekKeysSortTheLastWeekBeforeTheNextMonth) {
    int start = 0;
    int end = 0;
    ASSERT_TRUE(Holidays::Keys(ByWeek(1, 5, 7, 2, 1, 1), start, end));
    EXPECT_EQ(107, start);
    EXPECT_EQ(111, end);
    const NET_DVR_HOLIDAY_PARAM unknown = [] {
        NET_DVR_HOLIDAY_PARAM h = ByMonth(1, 1, 1, 2);
        h.byDateMode = 7;
        return h;
    }();
    EXPECT_FALSE(Holidays::Keys(unknown, start, end));
}

// English puts the day before a short month name, Chinese uses numbers with translated suffixes,
// and German gets the long month name followed by the day.
TEST(HolidayRulesTest, TextsPerModeAndLanguage) {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    const QLocale german(QLocale::German, QLocale::Germany);
    EXPECT_EQ(QStringLiteral("25.Dec"), Holidays::MonthDayName(english, 12, 25));
    EXPECT_EQ(QStringLiteral("12") + Tr("month") + QStringLiteral(" 25") + Tr("Day2"),
              Holidays::MonthDayName(chinese, 12, 25));
    EXPECT_EQ(german.standaloneMonthName(12, QLocale::LongFormat) + QStringLiteral(" 25"),
              Holidays::MonthDayName(german, 12, 25));
    EXPECT_EQ(QStringLiteral("Dezember 25"), Holidays::MonthDayName(german, 12, 25));

    const NET_DVR_HOLIDAY_PARAM week = ByWeek(1, 1, 1, 2, 5, 7);
    EXPECT_EQ(QStringLiteral("January First Week Monday"), Holidays::StartText(week, english));
    EXPECT_EQ(QStringLiteral("February The Last Week Sunday"), Holidays::EndText(week, english));
    // Month and weekday follow the locale passed in, while the week phrase comes from the
    // application's translation and stays English under a German locale.
    EXPECT_EQ(QStringLiteral("Januar First Week Montag"), Holidays::StartText(week, german));
    EXPECT_EQ(QString(), Holidays::IndexOfWeek(0));
    EXPECT_EQ(QString(), Holidays::IndexOfWeek(6));

    const NET_DVR_HOLIDAY_PARAM date = ByDate(2015, 1, 1, 2016, 12, 31);
    EXPECT_EQ(QStringLiteral("2015-1-1"), Holidays::StartText(date, english));
    EXPECT_EQ(QStringLiteral("2016-12-31"), Holidays::EndText(date, english));

    const NET_DVR_HOLIDAY_PARAM month = ByMonth(2, 29, 3, 1);
    EXPECT_EQ(QStringLiteral("29.Feb"), Holidays::StartText(month, english));
    EXPECT_EQ(QStringLiteral("1.Mar"), Holidays::EndText(month, english));
}

// A zeroed slot has mode 0 with month 0 and day 0. Such a month has no name, so the separator and
// the 0 remain: "0." in English, " 0" in German.
TEST(HolidayRulesTest, NeverFilledSlotAndFullLengthName) {
    const NET_DVR_HOLIDAY_PARAM empty = EmptyHolidays();
    EXPECT_EQ(Tr("Close"), Holidays::Status(empty));
    EXPECT_EQ(QString(), Holidays::Name(empty));
    EXPECT_EQ(QStringLiteral("0."), Holidays::StartText(empty, QLocale(QLocale::English)));
    EXPECT_EQ(QStringLiteral(" 0"), Holidays::EndText(empty, QLocale(QLocale::German)));

    NET_DVR_HOLIDAY_PARAM_CFG table = PatternTable();
    NET_DVR_HOLIDAY_PARAM& named = table.struHolidayParam[3];
    named.byEnable = 1;
    // The reserved bytes behind the 32-byte name hold pattern characters, which would appear in
    // the text if Name read on to a terminator.
    std::memcpy(named.byName, "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345", 32);  // no terminator, pattern follows
    EXPECT_EQ(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345"), Holidays::Name(named));
    EXPECT_EQ(Tr("Open"), Holidays::Status(named));
}

// The week and date fields keep the form's defaults, so a case that changes the mode must fill in
// the fields of that mode.
Holidays::Form MonthForm(int sm, int sd, int em, int ed) {
    Holidays::Form form;
    form.name = QStringLiteral("Spring");
    form.enabled = true;
    form.mode = Holidays::kByMonth;
    form.startDay = {sm, sd};
    form.endDay = {em, ed};
    return form;
}

// The range is inclusive, so equal ends pass. By month it cannot run over the year end: 1 March to
// 28 February counts as reversed.
TEST(HolidayRulesTest, DialogChecksPerMode) {
    using Check = Holidays::Check;
    Holidays::Form blank = MonthForm(1, 1, 1, 2);
    blank.name = QStringLiteral("   ");
    EXPECT_EQ(Check::EmptyName, Holidays::Validate(blank));
    blank.enabled = false;
    EXPECT_EQ(Check::EmptyName, Holidays::Validate(blank)) << "also while switched off";

    EXPECT_EQ(Check::DateError, Holidays::Validate(MonthForm(2, 30, 3, 1)));
    EXPECT_EQ(Check::DateError, Holidays::Validate(MonthForm(1, 1, 4, 31)));
    EXPECT_EQ(Check::EndBeforeStart, Holidays::Validate(MonthForm(3, 2, 3, 1)));
    EXPECT_EQ(Check::EndBeforeStart, Holidays::Validate(MonthForm(3, 1, 2, 28)));
    EXPECT_EQ(Check::Ok, Holidays::Validate(MonthForm(3, 1, 3, 1)));
    EXPECT_EQ(Check::Ok, Holidays::Validate(MonthForm(2, 29, 2, 29)));

    Holidays::Form week = MonthForm(1, 1, 1, 1);
    week.mode = Holidays::kByWeek;
    week.startMonth = 3, week.startWeek = 1, week.startWeekday = 1;
    week.endMonth = 2, week.endWeek = 5, week.endWeekday = 7;
    EXPECT_EQ(Check::EndBeforeStart, Holidays::Validate(week)) << "first Monday of March to last Sunday of February";
    week.endMonth = 3, week.endWeek = 1, week.endWeekday = 1;
    EXPECT_EQ(Check::Ok, Holidays::Validate(week)) << "same day";
    week.endWeekday = 2;
    EXPECT_EQ(Check::Ok, Holidays::Validate(week));
    // Start is now Monday of week 2 and end Tuesday of week 1, so comparing weekdays before weeks
    // would wrongly accept the range.
    week.startWeek = 2;
    EXPECT_EQ(Check::EndBeforeStart, Holidays::Validate(week)) << "week outranks weekday";

    Holidays::Form date = MonthForm(1, 1, 1, 1);
    date.mode = Holidays::kByDate;
    date.startDate = QDate(2016, 1, 1);
    date.endDate = QDate(2015, 12, 31);
    EXPECT_EQ(Check::EndBeforeStart, Holidays::Validate(date));
    date.endDate = date.startDate;
    EXPECT_EQ(Check::Ok, Holidays::Validate(date));
}

TEST(HolidayRulesTest, WriteRecordTouchesOnlyTheModesBytes) {
    // Record offsets each mode writes inside the 12-byte date block.
    struct Case {
        int mode;
        std::vector<int> written;
    };
    const Case cases[] = {{0, {4, 5, 6, 7}}, {1, {4, 5, 6, 7, 8, 9}}, {2, {4, 5, 6, 7, 8, 9, 10, 11}}};
    for (const Case& c : cases) {
        NET_DVR_HOLIDAY_PARAM_CFG table = PatternTable();
        const NET_DVR_HOLIDAY_PARAM_CFG before = table;
        NET_DVR_HOLIDAY_PARAM& holiday = table.struHolidayParam[7];
        // Values for the three modes are filled in together and differ, so bytes taken from
        // another mode's fields would show.
        Holidays::Form form = MonthForm(2, 29, 3, 1);
        form.mode = c.mode;
        form.startMonth = 3, form.startWeek = 5, form.startWeekday = 7;
        form.endMonth = 4, form.endWeek = 1, form.endWeekday = 1;
        form.startDate = QDate(2015, 1, 1);
        form.endDate = QDate(2016, 2, 29);
        ASSERT_EQ(Holidays::Check::Ok, Holidays::Validate(form)) << c.mode;
        Holidays::WriteRecord(form, holiday);

        const auto* now = reinterpret_cast<const uint8_t*>(&table);
        const auto* was = reinterpret_cast<const uint8_t*>(&before);
        const size_t first = 4 + 68 * 7;
        for (size_t i = 0; i < sizeof(table); ++i) {
            const bool inRecord = i >= first && i < first + 68;
            const int offset = static_cast<int>(i - first);
            // Enable, mode, the 32 name bytes and the mode's own date bytes may change; reserved
            // bytes, header and other rows must keep the pattern.
            const bool written = inRecord && (offset <= 1 || (offset >= 16 && offset < 48) ||
                                              std::find(c.written.begin(), c.written.end(), offset) != c.written.end());
            if (!written) {
                ASSERT_EQ(was[i], now[i]) << "mode " << c.mode << " byte " << i;
            }
        }
        const uint8_t* record = now + first;
        EXPECT_EQ(1, record[0]);
        EXPECT_EQ(c.mode, record[1]);
        // The six letters must be followed by zeros, or pattern left in the field would be read as
        // part of the name.
        EXPECT_EQ(0, std::memcmp(record + 16, "Spring\0\0\0\0", 10));
        EXPECT_EQ(0, record[47]);
        const std::vector<uint8_t> expected[] = {
            {2, 29, 3, 1}, {3, 5, 7, 4, 1, 1}, {0xdf, 0x07, 1, 1, 0xe0, 0x07, 2, 29}};
        EXPECT_EQ(expected[c.mode], std::vector<uint8_t>(record + 4, record + 4 + expected[c.mode].size()));
    }
}

TEST(HolidayRulesTest, StoredRecordsRoundTripThroughTheForm) {
    Holidays::Form initial;
    // A date that no stored record holds, so a form that kept its initial value would fail the
    // comparison.
    initial.startDate = QDate(2026, 12, 19);
    initial.endDate = QDate(2026, 12, 19);
    struct Case {
        const char* what;
        NET_DVR_HOLIDAY_PARAM stored;
    };
    const Case cases[] = {
        {"29 February by month", ByMonth(2, 29, 2, 29)},
        {"by week", ByWeek(1, 5, 7, 2, 1, 1)},
        {"by date", ByDate(2015, 1, 1, 2016, 2, 29)},
    };
    for (const Case& c : cases) {
        NET_DVR_HOLIDAY_PARAM stored = c.stored;
        std::memcpy(stored.byName, "Leap", 4);
        std::memset(stored.byRes2, 0x5a, sizeof(stored.byRes2));
        // The last byte of the date block belongs to no mode and has to survive a load and save,
        // like the reserved bytes above.
        stored.uHolidate.byRes[11] = 0x77;
        const Holidays::Form form = Holidays::FromRecord(stored, initial);
        EXPECT_EQ(QStringLiteral("Leap"), form.name) << c.what;
        ASSERT_EQ(Holidays::Check::Ok, Holidays::Validate(form)) << c.what;
        NET_DVR_HOLIDAY_PARAM saved = stored;
        Holidays::WriteRecord(form, saved);
        EXPECT_EQ(0, std::memcmp(&stored, &saved, sizeof(saved))) << c.what;
    }
}

// Month 0 and day 0 make no valid date, so FromRecord leaves the start day the caller set up.
TEST(HolidayRulesTest, NeverFilledSlotKeepsTheEditsInitialValues) {
    Holidays::Form initial;
    initial.startDay = {1, 1};
    initial.startWeek = 1;
    const Holidays::Form form = Holidays::FromRecord(EmptyHolidays(), initial);
    EXPECT_EQ(1, form.startDay.month);
    EXPECT_EQ(1, form.startDay.day);
    EXPECT_TRUE(form.name.isEmpty());
    EXPECT_FALSE(form.enabled);
    // Month and day are placed in the year 2000, a leap year, which is what makes 29 February
    // valid.
    EXPECT_EQ(QDate(2000, 2, 29), Holidays::MonthDayDate({2, 29}));
    EXPECT_FALSE(Holidays::MonthDayDate({0, 0}).isValid());
}

}  // namespace
