// The event pages' shared rules on byte fixtures: the arm schedule against
// the weekly editor, the handle word against the linkage boxes, where the
// boxes go by the capability's tokens, the output and record lists, and the
// rows of the two tables.

#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Public/Schedule/ScheduleWidget.h"
#include "event/CEventLinkageRules.h"
#include "widgets/ScheduleTemplates.h"

namespace {

using YKConfig::CEventLinkageRules;
using YKConfig::OptElement;
using YKConfig::ScheduleData;
using YKConfig::ScheduleTimeItem;
using YKConfig::ScheduleWeek;
using YKConfig::ScheduleWidget;
using Box = CEventLinkageRules::EBox;
using Show = CEventLinkageRules::EShow;

// Checks the static rules of CEventLinkageRules on hand-filled device structures and small editor
// values, so no device is needed. Most rules come in pairs that must undo each other: ShowWeek and
// StoreWeek for the schedule, BoxesOf and WordOf for the handle word, Marks and WriteList for the
// stored lists. The row builders join that chain, because a row's number has to be the number
// Marks returns and WriteList takes. Each test builds its own data, so the tests share no state
// and can run in any order.
typedef NET_DVR_SCHEDTIME Week[7][8];

// Gives Place the capability's list as the page would have it after parsing. A default OptElement,
// with no Parse call, is the other case: it means there is no list, and Place then falls back to
// fixed cells.
OptElement Tokens(const char* list) {
    OptElement tokens;
    tokens.Parse(list);
    return tokens;
}

// The type is the one ShowWeek gives to each segment, so a week built here looks like one that
// came from the editor.
ScheduleData Segment(QTime start, QTime stop) {
    ScheduleData segment;
    segment.timeStart = start;
    segment.timeStop = stop;
    segment.type = ScheduleTimeItem::TypeMotion;
    return segment;
}

// ---- the arm schedule ----

TEST(EventLinkageWeekTest, StoredSegmentsReachTheEditorWithTheDayEndAsItsLastSecond) {
    // The braces zero the whole week, so a segment not set below runs from 0:00 to 0:00, which is
    // the empty segment. The four numbers of a segment are start hour, start minute, stop hour and
    // stop minute.
    Week days{};
    days[0][0] = NET_DVR_SCHEDTIME{0, 0, 24, 0};
    days[2][3] = NET_DVR_SCHEDTIME{8, 30, 12, 15};
    // Ends one minute before the day does. It must stay 23:59 in the editor and not be taken for
    // the 24:00 of the first segment, which a QTime cannot hold and which is shown as 23:59:59.
    days[6][7] = NET_DVR_SCHEDTIME{23, 0, 23, 59};
    NET_DVR_HOLIDAY_HANDLE holiday{};
    holiday.struAlarmTime[1] = NET_DVR_SCHEDTIME{6, 0, 24, 0};

    // The seven weekdays take the keys 0 to 6 and the holiday record takes key 7, which makes
    // eight days in all.
    const ScheduleWeek week = CEventLinkageRules::ShowWeek(days, &holiday);
    ASSERT_EQ(8, week.size());
    for (int day = 0; day <= 7; ++day) {
        ASSERT_EQ(8u, week.value(day).size()) << "every segment goes over, empty ones too: day " << day;
        for (const ScheduleData& segment : week.value(day)) {
            EXPECT_EQ(ScheduleTimeItem::TypeMotion, segment.type);
        }
    }
    EXPECT_EQ(QTime(0, 0), week.value(0)[0].timeStart);
    EXPECT_EQ(QTime(23, 59, 59), week.value(0)[0].timeStop);
    // Start and stop are equal, 0:00 and 0:00. That is how an empty segment can be told from a
    // real one, since it is passed on and not dropped.
    EXPECT_EQ(week.value(0)[1].timeStart, week.value(0)[1].timeStop) << "an empty segment is none";
    EXPECT_EQ(QTime(8, 30), week.value(2)[3].timeStart);
    EXPECT_EQ(QTime(12, 15), week.value(2)[3].timeStop);
    EXPECT_EQ(QTime(23, 59), week.value(6)[7].timeStop);
    EXPECT_EQ(QTime(6, 0), week.value(7)[1].timeStart);
    EXPECT_EQ(QTime(23, 59, 59), week.value(7)[1].timeStop);

    EXPECT_FALSE(CEventLinkageRules::ShowWeek(days, nullptr).contains(7)) << "no holiday record, no holiday day";
}

TEST(EventLinkageWeekTest, AnEditedWeekIsStoredWithTheDayEndAs2400AndAtMostEightSegmentsADay) {
    ScheduleWeek week;
    week.insert(0, {Segment(QTime(0, 0), QTime(23, 59, 59))});
    // Differs from day 0 in the seconds alone of its stop time. 23:59:59 stands for the end of the
    // day and is stored as 24:00, while a plain 23:59 has to come back as 23:59.
    week.insert(1, {Segment(QTime(10, 0), QTime(23, 59))});
    std::vector<ScheduleData> nine;
    // Segment number hour runs from hour*2 to hour*2+1, so the eighth is 14:00 to 15:00 and the
    // ninth, 16:00 to 17:00, has no place in a day of eight.
    for (int hour = 0; hour < 9; ++hour) {
        nine.push_back(Segment(QTime(hour * 2, 0), QTime(hour * 2 + 1, 0)));
    }
    week.insert(3, nine);
    Week days;
    // The week starts full of non-zero bytes, so a segment that StoreWeek failed to write would
    // show up in the comparisons with zero below.
    std::memset(days, 0x5A, sizeof(days));

    CEventLinkageRules::StoreWeek(week, days);
    const NET_DVR_SCHEDTIME dayEnd{0, 0, 24, 0};
    EXPECT_EQ(0, std::memcmp(&dayEnd, &days[0][0], sizeof(dayEnd)));
    const NET_DVR_SCHEDTIME lastMinute{10, 0, 23, 59};
    EXPECT_EQ(0, std::memcmp(&lastMinute, &days[1][0], sizeof(lastMinute)));
    // The last place of the day holds the eighth segment as given: the surplus is cut from the
    // end, and the earlier segments are neither shifted nor merged.
    const NET_DVR_SCHEDTIME eighth{14, 0, 15, 0};
    EXPECT_EQ(0, std::memcmp(&eighth, &days[3][7], sizeof(eighth)));
    // A day the week lacks and the rest of every day are cleared.
    Week expectedRest{};
    for (int day : {2, 4, 5, 6}) {
        EXPECT_EQ(0, std::memcmp(expectedRest[day], days[day], sizeof(days[day]))) << day;
    }
    // Day 0 was given one segment, so its other seven must read as empty.
    EXPECT_EQ(0, std::memcmp(&expectedRest[0][1], &days[0][1], 7 * sizeof(NET_DVR_SCHEDTIME)));
}

TEST(EventLinkageWeekTest, TheHolidayDayIsStoredOnlyWhenTheEditorShowedItsRow) {
    NET_DVR_HOLIDAY_HANDLE stored{};
    stored.dwSize = sizeof(stored);
    // Segments 0 and 5 are both filled, so the test can tell a rewrite of the whole day from a
    // change to the first segment alone.
    stored.struAlarmTime[0] = NET_DVR_SCHEDTIME{9, 0, 17, 0};
    stored.struAlarmTime[5] = NET_DVR_SCHEDTIME{20, 0, 21, 0};
    std::memset(stored.byRes, 0x77, sizeof(stored.byRes));

    ScheduleWeek withoutRow;
    withoutRow.insert(0, {Segment(QTime(0, 0), QTime(23, 59, 59))});
    NET_DVR_HOLIDAY_HANDLE kept = stored;
    // The flag says whether the editor showed the holiday row. When it is false, the lack of day 7
    // in the week means nothing and the record must stay the same byte for byte.
    CEventLinkageRules::StoreHoliday(withoutRow, false, kept);
    EXPECT_EQ(0, std::memcmp(&stored, &kept, sizeof(stored))) << "an editor without the row says nothing of it";

    ScheduleWeek withRow = withoutRow;
    // Key 7 is the holiday's place in the editor week, the same key under which ShowWeek hands it
    // out.
    withRow.insert(7, {Segment(QTime(1, 0), QTime(2, 0))});
    NET_DVR_HOLIDAY_HANDLE edited = stored;
    CEventLinkageRules::StoreHoliday(withRow, true, edited);
    const NET_DVR_SCHEDTIME first{1, 0, 2, 0};
    EXPECT_EQ(0, std::memcmp(&first, &edited.struAlarmTime[0], sizeof(first)));
    const NET_DVR_SCHEDTIME none{0, 0, 0, 0};
    // The old 20:00 to 21:00 segment must be gone: the new day holds one segment and the places
    // after it are cleared.
    EXPECT_EQ(0, std::memcmp(&none, &edited.struAlarmTime[5], sizeof(none)));
    // Only the schedule part belongs to the editor. The size field and the reserved bytes are
    // compared with the stored record because a store that rebuilt the record from zero would lose
    // them.
    EXPECT_EQ(stored.dwSize, edited.dwSize);
    EXPECT_EQ(0, std::memcmp(stored.byRes, edited.byRes, sizeof(stored.byRes)));

    // A shown row left empty clears the holiday, as the operator drew it.
    NET_DVR_HOLIDAY_HANDLE cleared = stored;
    CEventLinkageRules::StoreHoliday(withoutRow, true, cleared);
    EXPECT_EQ(0, std::memcmp(&none, &cleared.struAlarmTime[0], sizeof(none)));
}

TEST(EventLinkageWeekTest, SwitchingOnArmsEveryDayAndTheHolidayAllDay) {
    Week days;
    // Old bytes fill the week so that the check covers both halves of the rule: segment 0 becomes
    // 0:00 to 24:00, and segments 1 to 7 are emptied, not left with what they held.
    std::memset(days, 0x11, sizeof(days));
    CEventLinkageRules::SetAllDay(days);
    NET_DVR_HOLIDAY_HANDLE holiday{};
    std::memset(holiday.struAlarmTime, 0x22, sizeof(holiday.struAlarmTime));
    std::memset(holiday.byRes, 0x33, sizeof(holiday.byRes));
    // The overload for the holiday record does the same to its single day and leaves the reserved
    // bytes alone, which the 0x33 pattern shows.
    CEventLinkageRules::SetAllDay(holiday);
    const NET_DVR_SCHEDTIME allDay{0, 0, 24, 0};
    const NET_DVR_SCHEDTIME none{0, 0, 0, 0};
    for (int day = 0; day < 7; ++day) {
        EXPECT_EQ(0, std::memcmp(&allDay, &days[day][0], sizeof(allDay)));
        for (int k = 1; k < 8; ++k) {
            EXPECT_EQ(0, std::memcmp(&none, &days[day][k], sizeof(none)));
        }
    }
    EXPECT_EQ(0, std::memcmp(&allDay, &holiday.struAlarmTime[0], sizeof(allDay)));
    EXPECT_EQ(0, std::memcmp(&none, &holiday.struAlarmTime[7], sizeof(none)));
    EXPECT_EQ(0x33, holiday.byRes[239]);
}

TEST(EventLinkageWeekTest, TheEditorOffersWhatTheCapabilityAllowsUpToWhatTheStructureHolds) {
    // The last member is the number of segments to offer per day. A capability that is absent, or
    // states 0, gives the full 8 of the structure; 4 is taken as stated; 12 is cut to 8, since
    // StoreWeek has no room for more.
    struct Case {
        bool present;
        unsigned int alarmTime;
        int expected;
    };
    for (const Case& c : {Case{false, 0, 8}, Case{false, 4, 8}, Case{true, 4, 4}, Case{true, 8, 8}, Case{true, 0, 8},
                          Case{true, 12, 8}}) {
        EXPECT_EQ(c.expected, CEventLinkageRules::MaxSegments(c.present, c.alarmTime))
            << c.present << " " << c.alarmTime;
    }
    // Both arguments have to agree. The flag alone is not enough, as the pair with 96 shows, and
    // neither is 2201 without the flag.
    EXPECT_TRUE(CEventLinkageRules::HolidayInUse(true, 2201));
    EXPECT_FALSE(CEventLinkageRules::HolidayInUse(false, 2201));
    EXPECT_FALSE(CEventLinkageRules::HolidayInUse(true, 96));
}

TEST(EventLinkageWeekTest, TheStoredWeekNamesTheTemplateItMatchesOrTheCustomEntry) {
    // Declared before the editor, so it exists when the editor is built and is destroyed after it.
    kelotest::ScheduleTemplates templates;
    ScheduleWidget editor(CEventLinkageRules::kScheduleOptions, false, nullptr, false);
    Week days{};
    CEventLinkageRules::SetAllDay(days);
    // Follows the whole path from record to label: the stored week becomes an editor week, the
    // editor looks for a matching template, and TemplateSlot turns the result into the index whose
    // text is read.
    const auto name = [&editor](const Week& week) {
        const int match = editor.CompareRecordParameters(CEventLinkageRules::ShowWeek(week, nullptr));
        return editor.GetTempTextByIndex(CEventLinkageRules::TemplateSlot(match)).toStdString();
    };
    EXPECT_EQ(editor.GetTempTextByIndex(0).toStdString(), name(days));
    EXPECT_EQ("Day Template", name(days));
    // One changed segment on one day is enough for the week to match no template, and the name
    // falls to the entry at index -1.
    days[3][0] = NET_DVR_SCHEDTIME{1, 0, 2, 0};
    EXPECT_EQ(editor.GetTempTextByIndex(-1).toStdString(), name(days));
    // No match has to pass through as -1, because that is the index of the custom entry. Mapping
    // it to 0 would name the first template instead.
    EXPECT_EQ(-1, CEventLinkageRules::TemplateSlot(-1));
    EXPECT_EQ(1, CEventLinkageRules::TemplateSlot(12));
}

// ---- handle word ----

TEST(EventLinkageWordTest, EachPageReadsAndWritesOnlyTheBitsOfItsTable) {
    // One row per page: the stored word, the boxes it must check, and the word that comes back
    // when nothing was edited. Stored and written differ where the word has bits that the page's
    // table does not list.
    struct Case {
        const char* page;
        const CEventLinkageRules::BitTable& table;
        DWORD stored;
        std::set<Box> checked;
        DWORD written;
    };
    // The bits can be followed by hand: 0x209 is 0x200 for Ftp, 0x8 for AlarmOut and 0x1 for
    // Monitor, and Focus is 0x400. The audio word 0x229 also has 0x20, the wireless bit, which the
    // audio table lacks, so it checks no box and is written back as 0x209.
    const Case cases[] = {
        {"video loss",
         CEventLinkageRules::PictureBits(),
         0xFFFFFFFF,
         {Box::Monitor, Box::Audio, Box::Center, Box::AlarmOut, Box::Email, Box::Wireless},
         0x3F},
        {"motion", CEventLinkageRules::MotionBits(), 0x209, {Box::Monitor, Box::AlarmOut, Box::Ftp}, 0x209},
        {"defocus", CEventLinkageRules::DefocusBits(), 0x409, {Box::Monitor, Box::AlarmOut, Box::Focus}, 0x409},
        {"audio", CEventLinkageRules::AudioBits(), 0x229, {Box::Monitor, Box::AlarmOut, Box::Ftp}, 0x209},
    };
    for (const Case& c : cases) {
        const CEventLinkageRules::BoxStates boxes = CEventLinkageRules::BoxesOf(c.stored, c.table);
        std::set<Box> checked;
        // BoxStates pairs a box with its state and can hold unchecked boxes as well, so only the
        // entries that are true are collected.
        for (const auto& entry : boxes) {
            if (entry.second) {
                checked.insert(entry.first);
            }
        }
        EXPECT_EQ(c.checked, checked) << c.page;
        EXPECT_EQ(c.written, CEventLinkageRules::WordOf(boxes, c.table)) << c.page;
    }
}

TEST(EventLinkageWordTest, ABoxWrittenAsZeroAndHiddenBoxesKeepTheirLoadedBits) {
    // The motion family on a storage server: the monitor bit is always 0,
    // the FTP bit too when the device cannot upload.
    const CEventLinkageRules::BoxStates loaded = CEventLinkageRules::BoxesOf(0x20B, CEventLinkageRules::MotionBits());
    // 0x20B is Monitor 0x1, Audio 0x2, AlarmOut 0x8 and Ftp 0x200. The boxes in the third argument
    // are written as 0 whatever their state, which leaves 0x2 + 0x8 = 0x00A.
    EXPECT_EQ(0x00Au, CEventLinkageRules::WordOf(loaded, CEventLinkageRules::MotionBits(), {Box::Monitor, Box::Ftp}));
    // A page whose device has no alarm outputs never shows that box; the
    // loaded bit 3 goes back as it was.
    CEventLinkageRules::BoxStates edited = loaded;
    // Unchecking Audio takes 0x2 out of 0x20B and nothing else, giving 0x209. The states must
    // therefore start from the loaded word, or the bits of boxes not on screen would be lost on
    // saving.
    edited[Box::Audio] = false;
    EXPECT_EQ(0x209u, CEventLinkageRules::WordOf(edited, CEventLinkageRules::MotionBits()));
    // A state the page never set counts as unchecked.
    EXPECT_EQ(0x02u, CEventLinkageRules::WordOf({{Box::Audio, true}}, CEventLinkageRules::PictureBits()));
}

// ---- layout ----

std::map<Box, CEventLinkageRules::SPlace> ByBox(const std::vector<CEventLinkageRules::SPlace>& places) {
    std::map<Box, CEventLinkageRules::SPlace> out;
    for (const CEventLinkageRules::SPlace& place : places) {
        out.emplace(place.box, place);
    }
    return out;
}

void ExpectAt(const std::map<Box, CEventLinkageRules::SPlace>& places, Box box, int row, int column) {
    const auto it = places.find(box);
    // The assertion leaves this helper before the end iterator is read. It does not end the
    // calling test, which goes on to its next check.
    ASSERT_NE(places.end(), it);
    EXPECT_EQ(Show::Show, it->second.show);
    EXPECT_TRUE(it->second.move);
    EXPECT_EQ(row, it->second.cell.row);
    EXPECT_EQ(column, it->second.cell.column);
}

TEST(EventLinkagePlaceTest, ListedTokensFillTheGridInPageOrderAndTheRestIsHidden) {
    // The expected cells follow the page's order and not that of the tokens: "monitor,audio" still
    // puts Audio first. Cells fill two to a row, so the nth box from 0 is at row 1 + n/2, column
    // n%2; the fifth, Ftp, lands at 3,0. The defocus layout starts at row 0. The token "picture"
    // stands for the Email box and "uploadftp" for Ftp.
    struct Case {
        const char* tokens;
        CEventLinkageRules::SLayout layout;
        std::vector<std::pair<Box, CEventLinkageRules::SCell>> shown;
    };
    const Case cases[] = {
        {"monitor,audio", CEventLinkageRules::PictureLayout(false), {{Box::Audio, {1, 0}}, {Box::Monitor, {1, 1}}}},
        {"wirelesslight,audio",
         CEventLinkageRules::PictureLayout(false),
         {{Box::Audio, {1, 0}}, {Box::Wireless, {1, 1}}}},
        {"center,audio,picture,monitor,uploadftp",
         CEventLinkageRules::PictureLayout(true),
         {{Box::Center, {1, 0}},
          {Box::Audio, {1, 1}},
          {Box::Email, {2, 0}},
          {Box::Monitor, {2, 1}},
          {Box::Ftp, {3, 0}}}},
        {"focus,audio", CEventLinkageRules::DefocusLayout(), {{Box::Audio, {0, 0}}, {Box::Focus, {0, 1}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tokens);
        const auto places = ByBox(CEventLinkageRules::Place(c.layout, Tokens(c.tokens)));
        std::set<Box> shown;
        for (const auto& expected : c.shown) {
            ExpectAt(places, expected.first, expected.second.row, expected.second.column);
            shown.insert(expected.first);
        }
        // Whatever else Place returned must be hidden outright. A box that merely kept its old
        // state could stay visible from the device shown before.
        for (const auto& entry : places) {
            if (shown.count(entry.first) == 0) {
                EXPECT_EQ(Show::Hide, entry.second.show) << static_cast<int>(entry.first);
            }
        }
    }
}

TEST(EventLinkagePlaceTest, WithoutAListTheBoxesTakeTheirFixedCells) {
    // An empty OptElement takes the other branch of Place. These five cells are the same ones that
    // the list with all five tokens fills in the test above.
    const auto picture = ByBox(CEventLinkageRules::Place(CEventLinkageRules::PictureLayout(true), OptElement()));
    ExpectAt(picture, Box::Center, 1, 0);
    ExpectAt(picture, Box::Audio, 1, 1);
    ExpectAt(picture, Box::Email, 2, 0);
    ExpectAt(picture, Box::Monitor, 2, 1);
    ExpectAt(picture, Box::Ftp, 3, 0);
    // The wireless box keeps the form's place and what it shows.
    EXPECT_EQ(Show::Keep, picture.at(Box::Wireless).show);
    EXPECT_FALSE(picture.at(Box::Wireless).move);

    const auto defocus = ByBox(CEventLinkageRules::Place(CEventLinkageRules::DefocusLayout(), OptElement()));
    ExpectAt(defocus, Box::Center, 0, 0);
    ExpectAt(defocus, Box::Wireless, 1, 1);
    ExpectAt(defocus, Box::Monitor, 2, 0);
    // Unlike the others, the Focus box has no cell to fall back on: without its token it is
    // hidden.
    EXPECT_EQ(Show::Hide, defocus.at(Box::Focus).show);
}

TEST(EventLinkagePlaceTest, TheAudioPageShowsListedBoxesInTheirFormPlacesAndFtpMayBeShownWithoutItsToken) {
    const auto audio = ByBox(CEventLinkageRules::Place(CEventLinkageRules::AudioLayout(), Tokens("audio,picture")));
    EXPECT_EQ(Show::Show, audio.at(Box::Audio).show);
    EXPECT_EQ(Show::Show, audio.at(Box::Email).show);
    // The audio layout decides only whether a box is seen. Its move flag stays false, so the page
    // must not read a cell from the place.
    EXPECT_FALSE(audio.at(Box::Audio).move);
    EXPECT_EQ(Show::Hide, audio.at(Box::Monitor).show);
    EXPECT_EQ(Show::Hide, audio.at(Box::Ftp).show);

    const auto motion =
        ByBox(CEventLinkageRules::Place(CEventLinkageRules::PictureLayout(true), Tokens("audio"), {Box::Ftp}));
    ExpectAt(motion, Box::Audio, 1, 0);
    ExpectAt(motion, Box::Ftp, 1, 1);
}

// ---- lists ----

std::vector<int> Numbers(const std::set<int>& marks) { return std::vector<int>(marks.begin(), marks.end()); }

TEST(EventLinkageListTest, MarksStopWhereEachListFormSaysAndNeverOutsideItsNumbers) {
    // Entries are what the device stored and marked is what the page checks, both under the rules
    // of the given form. Count is the stored number of entries; the batch forms pay no heed to it,
    // which is why their cases pass 0 and still get marks.
    struct Case {
        const char* what;
        CEventLinkageRules::SListForm form;
        std::vector<DWORD> entries;
        DWORD count;
        std::vector<int> marked;
    };
    const DWORD end = 0xFFFFFFFF;
    // The record form counts from 1, so 1 and 512 become 0 and 511, while 0 and 513 fall outside
    // and are skipped. Batch outputs count from 1 too and read on past an end entry: 1, 34 and 3
    // give 0, 33 and 2. For outputs, 4127 is the highest number; 4128 is skipped but does not stop
    // the reading.
    const Case cases[] = {
        {"a list that starts at its end", CEventLinkageRules::kPictureOutputs, {end, 1, 2}, 3, {}},
        {"entries past the count", CEventLinkageRules::kPictureOutputs, {0, 3, 5}, 2, {0, 3}},
        {"the end before the count", CEventLinkageRules::kPictureOutputs, {3, end, 5}, 3, {3}},
        {"an index past the outputs", CEventLinkageRules::kPictureOutputs, {4128, 4127}, 2, {4127}},
        {"record channels from 1", CEventLinkageRules::kMotionRecords, {1, 0, 512, 513}, 4, {0, 511}},
        {"batch outputs read through", CEventLinkageRules::kBatchOutputs, {1, 34, 0, end, 3}, 0, {0, 2, 33}},
        {"batch records end at the end", CEventLinkageRules::kBatchRecords, {1, end, 5}, 0, {1}},
    };
    for (const Case& c : cases) {
        // The list has the form's full capacity and is filled with end values, so only the copied
        // entries can produce a mark, even where the form reads to the last entry.
        std::vector<DWORD> list(c.form.capacity, end);
        std::copy(c.entries.begin(), c.entries.end(), list.begin());
        EXPECT_EQ(c.marked, Numbers(CEventLinkageRules::Marks(list.data(), c.count, c.form))) << c.what;
    }
}

TEST(EventLinkageListTest, ACountAboveTheListNeverReadsPastIt) {
    // Sized exactly: a read past the last entry is caught by the sanitizer.
    for (const CEventLinkageRules::SListForm& form :
         {CEventLinkageRules::kPictureOutputs, CEventLinkageRules::kMotionRecords}) {
        std::unique_ptr<DWORD[]> list(new DWORD[form.capacity]);
        for (size_t i = 0; i < form.capacity; ++i) {
            // The values repeat every seven entries and start at the form's own first number, so
            // after the offset is taken off the marks are 0 to 6.
            list[i] = static_cast<DWORD>(i % 7) + form.offset;
        }
        const std::set<int> marks = CEventLinkageRules::Marks(list.get(), 0xFFFFFFFF, form);
        EXPECT_EQ(7u, marks.size());
    }
}

TEST(EventLinkageListTest, AWrittenListIsPackedFromTheFrontAndEndedWithinItsCapacity) {
    std::vector<DWORD> batch(CEventLinkageRules::kBatchOutputs.capacity, 0);
    // This form counts from 1, so 2 and 5 are stored as 3 and 6. The return value is the number of
    // entries written, without the end values that fill the rest.
    EXPECT_EQ(2u, CEventLinkageRules::WriteList({2, 5}, CEventLinkageRules::kBatchOutputs, batch.data()));
    EXPECT_EQ(3u, batch[0]);
    EXPECT_EQ(6u, batch[1]);
    for (size_t i = 2; i < batch.size(); ++i) {
        EXPECT_EQ(0xFFFFFFFFu, batch[i]) << i;
    }

    std::vector<int> many;
    for (int i = 0; i < 70; ++i) {
        many.push_back(i);
    }
    std::unique_ptr<DWORD[]> exact(new DWORD[CEventLinkageRules::kBatchRecords.capacity]);
    // Seventy numbers meet a list of 64: the first 64 are written, the last being 63, and no end
    // entry follows because there is no room for one. The exact allocation would expose a write
    // beyond it.
    EXPECT_EQ(64u, CEventLinkageRules::WriteList(many, CEventLinkageRules::kBatchRecords, exact.get()));
    EXPECT_EQ(63u, exact[63]);

    std::vector<DWORD> picture(CEventLinkageRules::kPictureOutputs.capacity, 0);
    EXPECT_EQ(1u, CEventLinkageRules::WriteList({3}, CEventLinkageRules::kPictureOutputs, picture.data()));
    EXPECT_EQ(3u, picture[0]);
    // The end value fills every place after the entry, up to the last, and not only the next one,
    // so no old number is left behind it.
    EXPECT_EQ(0xFFFFFFFFu, picture[1]);
    EXPECT_EQ(0xFFFFFFFFu, picture.back());
}

// ---- rows ----

std::vector<std::string> Texts(const std::vector<CEventLinkageRules::SRow>& rows) {
    std::vector<std::string> out;
    for (const auto& row : rows) {
        out.push_back(row.text.toStdString());
    }
    return out;
}

std::vector<int> RowNumbers(const std::vector<CEventLinkageRules::SRow>& rows) {
    std::vector<int> out;
    for (const auto& row : rows) {
        out.push_back(row.number);
    }
    return out;
}

TEST(EventLinkageRowsTest, LocalOutputsTheDeviceFilledAreNumberedByTheirEntry) {
    std::vector<NET_DVR_ALARMOUTCFG_V30> outputs(96);
    std::memset(outputs.data(), 0, outputs.size() * sizeof(outputs[0]));
    // A non-zero dwSize is what marks an entry as filled by the device; the others stay zero and
    // get no row. Entry 40 is filled too, but numbers from 32 up belong to the IP outputs, so it
    // must not appear as a local one.
    for (int entry : {0, 1, 3, 40}) {
        outputs[entry].dwSize = sizeof(NET_DVR_ALARMOUTCFG_V30);
    }
    const auto rows = CEventLinkageRules::LocalOutputRows(outputs.data(), outputs.size());
    // The text counts from 1 and the number from 0, and gaps stay gaps: entry 3 is "A->4" although
    // it is the third row.
    EXPECT_EQ((std::vector<std::string>{"A->1", "A->2", "A->4"}), Texts(rows)) << "entry 40 is not a local output";
    EXPECT_EQ((std::vector<int>{0, 1, 3}), RowNumbers(rows));

    // Loading 3 checks the row "A->4", and checking it stores 3.
    std::vector<DWORD> list(CEventLinkageRules::kPictureOutputs.capacity, 0xFFFFFFFF);
    list[0] = 3;
    EXPECT_EQ(std::set<int>{rows[2].number},
              CEventLinkageRules::Marks(list.data(), 1, CEventLinkageRules::kPictureOutputs));
    std::vector<DWORD> written(CEventLinkageRules::kPictureOutputs.capacity);
    CEventLinkageRules::WriteList({rows[2].number}, CEventLinkageRules::kPictureOutputs, written.data());
    EXPECT_EQ(3u, written[0]);

    EXPECT_EQ((std::vector<std::string>{"A->1", "A->2", "A->3"}), Texts(CEventLinkageRules::IoGroupRows(3)));
    EXPECT_EQ((std::vector<int>{0, 1, 2}), RowNumbers(CEventLinkageRules::IoGroupRows(3)));
}

// IP parameters whose digital channel `entry` is fed by IP device `device`.
std::unique_ptr<NET_DVR_IPPARACFG_V40> GroupWith(int entry, int device) {
    auto group = std::make_unique<NET_DVR_IPPARACFG_V40>();
    std::memset(group.get(), 0, sizeof(*group));
    group->lGroupNum = 2;
    group->lStartDigitalChan = 33;
    NET_DVR_IPCHANINFO& info = group->struStreamMode[entry].uGetStream.struChanInfo;
    info.byEnable = 1;
    info.byIPID = static_cast<BYTE>(device & 0xFF);
    info.byIPIDHigh = static_cast<BYTE>(device >> 8);
    return group;
}

TEST(EventLinkageRowsTest, IpOutputsAreNamedByTheFirstGroupThatFeedsThemOrByTheStorageServersDeviceNumber) {
    auto table = std::make_unique<NET_DVR_IPALARMOUTCFG_V40>();
    std::memset(table.get(), 0, sizeof(*table));
    // Entries 0 to 3 count. Entry 0 stays zero and gives no row, yet it keeps its number, so the
    // rows start at 33 and not at 32.
    table->dwCurIPAlarmOutNum = 4;
    table->struIPAlarmOutInfo[1] = NET_DVR_IPALARMOUTINFO_V40{5, 2, {}};
    table->struIPAlarmOutInfo[2] = NET_DVR_IPALARMOUTINFO_V40{7, 1, {}};
    table->struIPAlarmOutInfo[3] = NET_DVR_IPALARMOUTINFO_V40{9, 3, {}};
    table->struIPAlarmOutInfo[5] = NET_DVR_IPALARMOUTINFO_V40{5, 4, {}};  // past the count
    const auto group0 = GroupWith(2, 5);
    const auto group1 = GroupWith(0, 7);

    // The channel number is 64 times the group's place in the vector, plus the entry, plus 1.
    // Device 5 in group 0, entry 2 gives D3; device 7 in group 1, entry 0 gives D65. Device 9 has
    // no channel, so its text is empty, but the row stays with its number 35.
    const auto rows = CEventLinkageRules::IpOutputRows(*table, {group0.get(), group1.get()}, false);
    EXPECT_EQ((std::vector<std::string>{"D3->2", "D65->1", ""}), Texts(rows)) << "no group feeds device 9";
    EXPECT_EQ((std::vector<int>{33, 34, 35}), RowNumbers(rows));

    // With the last argument true the device id itself goes into the text, so device 9 is named
    // although no group feeds it.
    const auto server = CEventLinkageRules::IpOutputRows(*table, {group0.get()}, true);
    EXPECT_EQ((std::vector<std::string>{"D5->2", "D7->1", "D9->3"}), Texts(server));

    // The older table (64 entries, 8-bit ids) through the device's IP
    // parameters.
    NET_DVR_IPALARMOUTCFG old{};
    old.struIPAlarmOutInfo[0].byIPID = 5;
    old.struIPAlarmOutInfo[0].byAlarmOut = 1;
    old.struIPAlarmOutInfo[63].byIPID = 7;
    old.struIPAlarmOutInfo[63].byAlarmOut = 2;
    const auto older = CEventLinkageRules::IpOutputRows(old, *group0, false);
    EXPECT_EQ((std::vector<std::string>{"D3->1", ""}), Texts(older));
    // The older table uses the same numbering, 32 plus the entry: entry 0 is 32 and the last one,
    // 63, is 95.
    EXPECT_EQ((std::vector<int>{32, 95}), RowNumbers(older));
    EXPECT_EQ((std::vector<std::string>{"D5->1", "D7->2"}),
              Texts(CEventLinkageRules::IpOutputRows(old, *group0, true)));
}

TEST(EventLinkageRowsTest, AnIpOutputCountAboveTheTableNeverReadsPastIt) {
    auto table = std::make_unique<NET_DVR_IPALARMOUTCFG_V40>();
    std::memset(table.get(), 0, sizeof(*table));
    // The count is far above the 4096 entries the table has, and the only filled entry is the
    // last. It must be found, and reading has to end right after it.
    table->dwCurIPAlarmOutNum = 0xFFFFFFFF;
    table->struIPAlarmOutInfo[4095] = NET_DVR_IPALARMOUTINFO_V40{5, 1, {}};
    // The table's trailing bytes are not entries.
    std::memset(table->byRes, 0xFF, sizeof(table->byRes));
    const auto group0 = GroupWith(0, 5);
    const auto rows = CEventLinkageRules::IpOutputRows(*table, {group0.get()}, false);
    // 32 + 4095 is 4127, the highest number the picture output list accepts, so even the last IP
    // output can be marked and stored.
    EXPECT_EQ((std::vector<int>{32 + 4095}), RowNumbers(rows));

    // Groups past the channels stated, or past a recorder's 8 groups of 64,
    // name no alarm and are not read.
    struct SCount {
        LONG groups;
        DWORD channels;
        int read;
    };
    NET_DVR_IPPARACFG_V40& counts = *group0;
    for (const SCount& c :
         {SCount{0, 70, 1}, SCount{1, 70, 1}, SCount{3, 70, 2}, SCount{3, 200, 3}, SCount{255, 255, 4},
          SCount{64, 0xFFFFFFFF, 8}, SCount{0x7FFFFFFF, 512, 8}, SCount{-5, 70, 1}}) {
        counts.lGroupNum = c.groups;
        counts.dwDigitalChanNum = c.channels;
        EXPECT_EQ(c.read, CEventLinkageRules::IpGroupCount(counts)) << c.groups << " " << c.channels;
    }
}

// Digital channels 1 and 3 carry a device. A first digital channel near
// either end of int leaves out the rows whose number no int holds: such a
// number could be neither marked nor stored.
TEST(EventLinkageRowsTest, RecordRowsCarryTheNumbersEachListStores) {
    NET_DVR_DEVICECFG_V40 device{};
    device.byChanNum = 2;
    device.byStartChan = 1;
    // Start is the first digital channel, and motion numbers are one below batch numbers. At
    // INT32_MAX the batch number of channel 1 still fits, but channel 3 would need INT32_MAX + 2
    // and is left out. At INT32_MIN the motion number of channel 1 would be one below the range,
    // so only that list loses the row.
    struct SCase {
        LONG start;
        std::vector<std::string> motionTexts;
        std::vector<int> motion;
        std::vector<std::string> batchTexts;
        std::vector<int> batch;
    };
    const std::vector<std::string> all{"Camera01", "Camera02", "IP Camera01", "IP Camera03"};
    const std::vector<std::string> first{"Camera01", "Camera02", "IP Camera01"};
    const std::vector<std::string> third{"Camera01", "Camera02", "IP Camera03"};
    const SCase cases[] = {
        {33, all, {0, 1, 32, 34}, all, {1, 2, 33, 35}},
        {INT32_MAX, first, {0, 1, INT32_MAX - 1}, first, {1, 2, INT32_MAX}},
        {INT32_MIN, third, {0, 1, INT32_MIN + 1}, all, {1, 2, INT32_MIN, INT32_MIN + 2}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.start);
        const auto group0 = GroupWith(0, 1);
        group0->lStartDigitalChan = c.start;
        // The enable byte of this entry stays 0 and the row still appears, so it is the low id
        // byte that decides. The text keeps the channel's place, "IP Camera03", though channel 2
        // has no row.
        group0->struStreamMode[2].uGetStream.struChanInfo.byIPID = 3;
        // Only the high byte of the device id: no stream source the pages count.
        group0->struStreamMode[3].uGetStream.struChanInfo.byIPIDHigh = 1;

        // These numbers count from 0, as Marks returns them for the motion record list, whose
        // stored entries are one higher.
        const auto motion = CEventLinkageRules::RecordRowsOfGroup(device, *group0);
        EXPECT_EQ(c.motionTexts, Texts(motion));
        EXPECT_EQ(c.motion, RowNumbers(motion));

        // These rows count from 1, the numbers the batch record list stores with no offset. Mixing
        // up the two builders would check and save the neighbouring channel.
        const auto batch = CEventLinkageRules::RecordRowsOfDevice(device, *group0);
        EXPECT_EQ(c.batchTexts, Texts(batch));
        EXPECT_EQ(c.batch, RowNumbers(batch));
    }
}

}  // namespace
