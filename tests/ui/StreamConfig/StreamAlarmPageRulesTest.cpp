// The detector pages' rules on byte fixtures of the motion, tamper and video
// loss records and the holiday handle, laid out as the device sends them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include <QStringList>

#include "StreamConfig/StreamAlarmPageRules.h"

namespace stream_alarm_page_rules_test {

using Rules = StreamAlarmPageRules;

// Builds a record from pairs of byte offset and value, with zero for all other bytes. The offsets
// are counted from the start of the record and are not checked, so they must be below sizeof(T),
// and T must be a plain record that may be filled with memset.
template <class T>
T AlarmRulesFromBytes(const std::vector<std::pair<size_t, uint8_t>>& bytes) {
    T record;
    std::memset(&record, 0, sizeof(T));
    auto* raw = reinterpret_cast<uint8_t*>(&record);
    for (const auto& b : bytes) {
        raw[b.first] = b.second;
    }
    return record;
}

// Copies the whole record, reserved bytes included, so that comparing two results also finds a
// change in a field the test does not name.
template <class T>
std::vector<uint8_t> AlarmRulesBytes(const T& record) {
    const auto* raw = reinterpret_cast<const uint8_t*>(&record);
    return std::vector<uint8_t>(raw, raw + sizeof(T));
}

TEST(StreamAlarmPageRulesTest, TheRecordsAreReadWhereTheDevicePutsTheirFields) {
    // Motion: sensitivity 6144, switch 6145, handling 6148, outputs 6152,
    // week 6248, record channels 6472.
    NET_DVR_MOTION_V30 motion = AlarmRulesFromBytes<NET_DVR_MOTION_V30>(
        {{6144, 255}, {6145, 1}, {6148, 0x0A}, {6152 + 34, 1}, {6248, 8}, {6250, 24}, {6472 + 3, 1}});
    // The sensitivity follows the 64 by 96 bytes of the motion scope, which is why its offset is
    // 6144.
    EXPECT_EQ(-1, Rules::SliderOfSensitivity(motion.byMotionSensitive));
    EXPECT_EQ(1, motion.byEnableHandleMotion);
    // 0x0A is 0x08 and 0x02, the alarm output and the audio bit. The monitor bit, 0x01, is not
    // set.
    const Rules::SActions actions = Rules::ActionsOf(Rules::Handling(motion).dwHandleType);
    EXPECT_TRUE(actions.audio);
    EXPECT_TRUE(actions.alarmOut);
    EXPECT_FALSE(actions.monitor);
    EXPECT_TRUE(Rules::FlagSet(Rules::Handling(motion).byRelAlarmOut, 34));
    EXPECT_TRUE(Rules::RecordSet(motion.byRelRecordChan, 3));
    const ScheduleWeek week = Rules::ShowWeek(Rules::Motion, motion.struAlarmTime, nullptr);
    // Offset 6248 is the start hour of the first period of day 0 and 6250 its stop hour, as a
    // period is four bytes: start hour, start minute, stop hour, stop minute.
    EXPECT_EQ(QTime(8, 0), week.value(0)[0].timeStart);

    // Tamper: value 0, rectangle 4..11, handling 12, week 112.
    NET_DVR_HIDEALARM_V30 tamper =
        AlarmRulesFromBytes<NET_DVR_HIDEALARM_V30>({{0, 2}, {4, 100}, {6, 60}, {8, 200}, {10, 120}, {12, 0x04}});
    EXPECT_EQ(2, Rules::TamperSlider(tamper));
    // The record holds x 100, y 60, width 200 and height 120 as 16-bit values, low byte first.
    // Halved, the corners are (50,30) and ((100 + 200) / 2, (60 + 120) / 2), which is (150,90).
    EXPECT_EQ(QRect(QPoint(50, 30), QPoint(150, 90)), Rules::RectOf(tamper));
    EXPECT_TRUE(Rules::ActionsOf(Rules::Handling(tamper).dwHandleType).center);

    // Video loss: switch 0, handling 4, week 104.
    NET_DVR_VILOST_V30 loss = AlarmRulesFromBytes<NET_DVR_VILOST_V30>({{0, 1}, {4, 0x10}, {104 + 4, 6}});
    EXPECT_EQ(1, loss.byEnableHandleVILost);
    EXPECT_TRUE(Rules::ActionsOf(Rules::Handling(loss).dwHandleType).email);
    // Offset 104 + 4 skips one period of four bytes, so the 6 is the start hour of the second
    // period of day 0.
    EXPECT_EQ(QTime(6, 0), Rules::ShowWeek(Rules::VideoLoss, loss.struAlarmTime, nullptr).value(0)[1].timeStart);
}

// The stored byte is unsigned and cannot hold -1, so 255 takes its place. Both directions are
// checked, since a page that is read and saved unchanged must give back the same byte.
TEST(StreamAlarmPageRulesTest, SensitivityTwoFiftyFiveIsTheSlidersMinusOne) {
    const struct {
        BYTE stored;
        int slider;
    } cases[] = {{255, -1}, {0, 0}, {3, 3}, {5, 5}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.slider, Rules::SliderOfSensitivity(c.stored)) << int(c.stored);
        EXPECT_EQ(c.stored, Rules::SensitivityOfSlider(c.slider)) << c.slider;
    }
    EXPECT_EQ(QStringLiteral("Sensitivity(-1) "), Rules::SensitivityText(-1));
    EXPECT_EQ(QStringLiteral("Sensitivity(4) "), Rules::SensitivityText(4));
}

// QTime has no 24:00, so a period that ends there is shown as ending at 23:59:59 and turned back
// when stored. Only that exact second is converted; an end at 23:59:00 is a time of its own and
// must survive.
TEST(StreamAlarmPageRulesTest, WeeksMeetTheEditorAtTheEndOfTheDayAndKeepAnUnofferedHoliday) {
    NET_DVR_HIDEALARM_V30 tamper{};
    tamper.struAlarmTime[0][0] = NET_DVR_SCHEDTIME{8, 0, 24, 0};
    NET_DVR_HOLIDAY_HANDLE holiday{};
    holiday.struAlarmTime[0] = NET_DVR_SCHEDTIME{1, 30, 2, 45};
    // A mark outside the periods, to show below that storing a week leaves the rest of the handle
    // alone.
    holiday.byRes[7] = 0x5A;

    const ScheduleWeek shown = Rules::ShowWeek(Rules::Tamper, tamper.struAlarmTime, &holiday);
    ASSERT_EQ(8, shown.size()) << "seven days and the holiday";
    ASSERT_EQ(8u, shown.value(0).size()) << "all eight periods, unused ones included";
    EXPECT_EQ(QTime(8, 0), shown.value(0)[0].timeStart);
    EXPECT_EQ(QTime(23, 59, 59), shown.value(0)[0].timeStop);
    EXPECT_EQ(5, int(shown.value(0)[0].type)) << "the tamper segment type";
    // Key 7, after the days 0 to 6, is the holiday. The row exists only if a holiday handle was
    // passed in.
    EXPECT_EQ(QTime(1, 30), shown.value(7)[0].timeStart);
    EXPECT_EQ(4, int(Rules::ShowWeek(Rules::Motion, tamper.struAlarmTime, nullptr).value(0)[0].type));
    EXPECT_EQ(6, int(Rules::ShowWeek(Rules::VideoLoss, tamper.struAlarmTime, nullptr).value(0)[0].type));
    EXPECT_FALSE(Rules::ShowWeek(Rules::Tamper, tamper.struAlarmTime, nullptr).contains(7));

    // Back: 23:59:59 is 24:00 again, 23:59:00 stays 23:59.
    ScheduleWeek edited;
    // Gives all seven days a row, empty at first, and leaves out key 7, as when no holiday is
    // offered for editing.
    for (int day = 0; day < 7; ++day) {
        edited.insert(day, {});
    }
    edited[0] = {ScheduleData{QTime(8, 0), QTime(23, 59, 59), ScheduleTimeItem::TypeTamper}};
    edited[1] = {ScheduleData{QTime(7, 15), QTime(23, 59), ScheduleTimeItem::TypeTamper}};
    const std::vector<uint8_t> holidayBefore = AlarmRulesBytes(holiday);
    Rules::StoreWeek(edited, tamper.struAlarmTime, &holiday);
    const NET_DVR_SCHEDTIME& endOfDay = tamper.struAlarmTime[0][0];
    EXPECT_EQ((std::vector<int>{8, 0, 24, 0}),
              (std::vector<int>{endOfDay.byStartHour, endOfDay.byStartMin, endOfDay.byStopHour, endOfDay.byStopMin}));
    EXPECT_EQ(23, tamper.struAlarmTime[1][0].byStopHour);
    EXPECT_EQ(59, tamper.struAlarmTime[1][0].byStopMin);
    EXPECT_EQ(holidayBefore, AlarmRulesBytes(holiday)) << "no holiday row: the handle as read";

    edited.insert(7, {ScheduleData{QTime(10, 0), QTime(12, 0), ScheduleTimeItem::TypeTamper}});
    Rules::StoreWeek(edited, tamper.struAlarmTime, &holiday);
    EXPECT_EQ(10, holiday.struAlarmTime[0].byStartHour);
    EXPECT_EQ(12, holiday.struAlarmTime[0].byStopHour);
    EXPECT_EQ(0x5A, holiday.byRes[7]) << "only the periods change";

    NET_DVR_MOTION_V30 motion{};
    // Sets a period other than the first, so that the defaults can be seen to clear it.
    motion.struAlarmTime[3][5] = NET_DVR_SCHEDTIME{1, 2, 3, 4};
    Rules::SetDefaultWeek(motion.struAlarmTime);
    for (int day = 0; day < 7; ++day) {
        EXPECT_EQ(24, motion.struAlarmTime[day][0].byStopHour) << day;
    }
    EXPECT_EQ(0, motion.struAlarmTime[3][5].byStartHour) << "the rest cleared";
    EXPECT_EQ(-1, Rules::TemplateSlot(-1)) << "no template: the editor's last entry";
    EXPECT_EQ(3, Rules::TemplateSlot(25));
}

TEST(StreamAlarmPageRulesTest, OnlyTheGridsCellsAreTakenAndStored) {
    NET_DVR_MOTION_V30 motion;
    // Fills the scope with a value that is neither 0 nor 1, so that both a wrong reading of
    // nonzero bytes and a write outside the grid show up.
    std::memset(motion.byMotionScope, 7, sizeof(motion.byMotionScope));
    motion.byMotionScope[0][0] = 1;
    // The last cell of a grid of 15 rows, index 14 * 22 + 21 = 329. The cell in row 17 below it
    // counts only in the grid of 18 rows.
    motion.byMotionScope[14][21] = 1;
    motion.byMotionScope[17][5] = 1;
    motion.byMotionScope[20][3] = 1;  // below the grid
    motion.byMotionScope[2][30] = 1;  // right of it

    struct Case {
        int rows;
        std::vector<int> set;
    };
    for (const Case& c : {Case{18, {0, 14 * 22 + 21, 17 * 22 + 5}}, Case{15, {0, 14 * 22 + 21}}}) {
        const QVector<bool> cells = Rules::CellsOf(motion, c.rows);
        ASSERT_EQ(c.rows * 22, cells.size());
        std::vector<int> set;
        for (int i = 0; i < cells.size(); ++i) {
            if (cells[i]) {
                set.push_back(i);
            }
        }
        EXPECT_EQ(c.set, set) << c.rows << " rows; a 7 is no set cell";
    }

    NET_DVR_MOTION_V30 stored = motion;
    QVector<bool> cells(15 * 22, false);
    // Row 1, column 2. The cells set before, such as row 0, column 0, have to become 0, because
    // the new cells replace the old ones inside the grid.
    cells[22 + 2] = true;
    Rules::StoreCells(cells, 15, stored);
    for (int r = 0; r < 64; ++r) {
        for (int c = 0; c < 96; ++c) {
            const bool grid = r < 15 && c < 22;
            // Outside 15 rows and 22 columns the bytes must be as before, so the 1 in row 17
            // remains although the 15-row grid does not show it.
            const int expected = grid ? (r == 1 && c == 2 ? 1 : 0) : motion.byMotionScope[r][c];
            ASSERT_EQ(expected, stored.byMotionScope[r][c]) << r << "," << c;
        }
    }
}

// The width comes from right minus left, (150 - 50) * 2 = 200. QRect::width() counts both corners
// and would give 101, so 202 would be stored.
TEST(StreamAlarmPageRulesTest, TheTamperRectangleIsHalvedOnThePreviewAndDoubledBack) {
    NET_DVR_HIDEALARM_V30 tamper{};
    tamper.wHideAlarmAreaTopLeftX = 100;
    tamper.wHideAlarmAreaTopLeftY = 60;
    tamper.wHideAlarmAreaWidth = 200;
    tamper.wHideAlarmAreaHeight = 120;
    const QRect rect = Rules::RectOf(tamper);
    EXPECT_EQ((std::vector<int>{50, 30, 150, 90}),
              (std::vector<int>{rect.left(), rect.top(), rect.right(), rect.bottom()}));
    NET_DVR_HIDEALARM_V30 back{};
    Rules::StoreRect(rect, back);
    // The target began as all zero, so equal bytes also show that nothing but the rectangle was
    // written.
    EXPECT_EQ(AlarmRulesBytes(tamper), AlarmRulesBytes(back));

    // The whole picture of each standard.
    for (int height : {288, 240}) {
        Rules::StoreRect(Rules::WholeArea(height), back);
        EXPECT_EQ(0, back.wHideAlarmAreaTopLeftX);
        // The preview is 352 wide for both heights and its corners run from 0 to 352, which
        // doubles to 704. The heights 288 and 240 become 576 and 480.
        EXPECT_EQ(704, back.wHideAlarmAreaWidth);
        EXPECT_EQ(height * 2, back.wHideAlarmAreaHeight);
    }
    tamper.dwEnableHideAlarm = 0;
    EXPECT_EQ(1, Rules::TamperSlider(tamper)) << "off shows the lowest sensitivity";
}

TEST(StreamAlarmPageRulesTest, TheHandlingWordTakesTheBoxesAndKeepsEveryOtherBit) {
    Rules::SActions boxes;
    boxes.monitor = true;
    boxes.audio = true;
    boxes.ftp = true;
    const uint32_t read = 0x40 | 0x10 | 0x200 | 0x1;
    struct Case {
        const char* name;
        Rules::Kind kind;
        int type;
        bool ftpOffered;
        uint32_t read;
        Rules::SActions boxes;
        uint32_t word;
    };
    Rules::SActions monitorOff = boxes;
    monitorOff.monitor = false;
    const Case cases[] = {
        {"motion with its FTP box", Rules::Motion, 2201, true, read, boxes, 0x40 | 0x200 | 0x2 | 0x1},
        {"motion without it keeps the bit", Rules::Motion, 2201, false, 0x240, boxes, 0x240 | 0x2 | 0x1},
        {"tamper has no FTP box", Rules::Tamper, 2201, true, 0x40, boxes, 0x40 | 0x2 | 0x1},
        {"tamper keeps an FTP bit it read", Rules::Tamper, 2201, true, 0x200, monitorOff, 0x200 | 0x2},
        {"motion on a storage server", Rules::Motion, 2301, true, read, boxes, 0x40 | 0x200 | 0x2},
        {"tamper on a storage server", Rules::Tamper, 2301, true, read, boxes, 0x40 | 0x200 | 0x2},
        {"video loss on a storage server", Rules::VideoLoss, 2301, true, read, boxes, 0x40 | 0x200 | 0x2 | 0x1},
    };
    // For type 2301 the monitor bit 0x1 is cleared for motion and tamper although it was read and
    // its box is ticked; video loss keeps it.
    for (const Case& c : cases) {
        EXPECT_EQ(c.word, Rules::HandlingOf(c.kind, c.type, c.ftpOffered, c.boxes, c.read)) << c.name;
    }
}

// A row's flag is the position in the stored flags, not the row's place in the list, so a gap must
// not shift the rows after it. Local outputs use their index, and IP outputs start at 32.
TEST(StreamAlarmPageRulesTest, OutputRowsKeepTheirFlagAcrossGapsAndRecordRowsPastTheRecordAreLeftOut) {
    StreamConfigDeviceRecords::AlarmOutputs outputs;
    std::memset(&outputs, 0, sizeof(outputs));
    // Only entries 0 and 2 get a size; entry 1 stays zero and is not listed.
    outputs.outputs[0].dwSize = sizeof(NET_DVR_ALARMOUTCFG_V30);
    outputs.outputs[2].dwSize = sizeof(NET_DVR_ALARMOUTCFG_V30);
    outputs.ipOutputs.struIPAlarmOutInfo[0] = NET_DVR_IPALARMOUTINFO{1, 1, {}};
    outputs.ipOutputs.struIPAlarmOutInfo[2] = NET_DVR_IPALARMOUTINFO{2, 1, {}};
    auto ip = std::make_unique<NET_DVR_IPPARACFG_V40>();
    std::memset(ip.get(), 0, sizeof(NET_DVR_IPPARACFG_V40));
    ip->lStartDigitalChan = 33;
    ip->struStreamMode[0].uGetStream.struChanInfo.byIPID = 1;
    // Channel numbers start at 1 and flags at 0, so with a first digital channel of 33, entry 0
    // has flag 32 and entry 40, channel 73, has flag 72.
    ip->struStreamMode[40].uGetStream.struChanInfo.byIPID = 2;

    std::vector<int> flags;
    QStringList texts;
    for (const Rules::SRow& row : Rules::OutputRows(outputs, *ip, 2201)) {
        flags.push_back(row.flag);
        texts << row.text;
    }
    EXPECT_EQ((std::vector<int>{0, 2, 32, 34}), flags) << "IP entries 0 and 2";
    EXPECT_EQ(QStringLiteral("A->1"), texts[0]);
    EXPECT_EQ(QStringLiteral("A->3"), texts[1]);

    BYTE stored[Rules::kOutputFlags];
    // A filler that is neither 0 nor 1 shows that storing writes each flag, the cleared ones too.
    // The rows 96 and -1 are out of range and have to be skipped without writing beside the array.
    std::memset(stored, 9, sizeof(stored));
    Rules::StoreOutputFlags({2, 34, 96, -1}, stored);
    for (int i = 0; i < Rules::kOutputFlags; ++i) {
        EXPECT_EQ(i == 2 || i == 34 ? 1 : 0, stored[i]) << i;
    }

    // A first channel near either end of int lists the IP rows whose index
    // no int holds past the record, as channel 73 is.
    const struct {
        LONG start;
        std::vector<int> indexes;
    } starts[] = {
        {33, {0, 1, 32, 72}},
        {INT32_MAX, {0, 1, INT32_MAX - 1, Rules::kRecordFlags}},
        {INT32_MIN, {0, 1, Rules::kRecordFlags, INT32_MIN + 39}},
    };
    // From INT32_MAX, entry 0 has index INT32_MAX - 1, but entry 40 would overflow and gets
    // kRecordFlags instead. From INT32_MIN, entry 0 would fall below the range and gets
    // kRecordFlags, while entry 40 has INT32_MIN + 39.
    for (const auto& c : starts) {
        ip->lStartDigitalChan = c.start;
        std::vector<int> indexes;
        BYTE all[Rules::kRecordFlags];
        std::memset(all, 1, sizeof(all));
        for (const Rules::SRow& row : Rules::RecordRows(2, *ip)) {
            indexes.push_back(row.flag);
            // All flags are set, so the result depends on the index alone: a negative or too large
            // one must give false without reading the array.
            EXPECT_EQ(row.flag == 0 || row.flag == 1 || row.flag == 32, Rules::RecordSet(all, row.flag))
                << c.start << " " << row.flag;
        }
        EXPECT_EQ(c.indexes, indexes) << c.start;
    }
    BYTE record[Rules::kRecordFlags];
    std::memset(record, 1, sizeof(record));
    EXPECT_FALSE(Rules::RecordSet(record, 72));
    Rules::StoreRecordFlags({1, 72}, record);
    // The 1 at all other places has been cleared, and row 72 has been ignored because it lies past
    // the record.
    EXPECT_EQ(1, std::count(std::begin(record), std::end(record), BYTE(1)));
    EXPECT_EQ(1, record[1]);
}

// The values are written out as numbers instead of taken from the constants, so that a change to
// the table is noticed here. Motion alone has the FTP box and the list of record channels.
TEST(StreamAlarmPageRulesTest, ThePagesDifferAsTheirTableSays) {
    struct Case {
        Rules::Kind kind;
        int page;
        int options;
        DWORD read;
        DWORD write;
        int log;
        const char* name;
        bool ftp;
        bool records;
    };
    const Case cases[] = {
        {Rules::Motion, 5, 0x22, 1242, 1243, 605, "Motion Detection configuration", true, true},
        {Rules::Tamper, 6, 0x42, 1246, 1247, 606, "Tampering Detection configuration", false, false},
        {Rules::VideoLoss, 7, 0x82, 1244, 1245, 607, "Video Loss Detection configuration", false, false},
    };
    for (const Case& c : cases) {
        const Rules::SKindRow& row = Rules::RowOf(c.kind);
        EXPECT_EQ(c.page, row.page) << c.name;
        EXPECT_EQ(c.options, row.editorOptions) << c.name;
        EXPECT_EQ(c.read, row.holidayRead) << c.name;
        EXPECT_EQ(c.write, row.holidayWrite) << c.name;
        EXPECT_EQ(c.log, int(row.logType)) << c.name;
        EXPECT_EQ(QString::fromLatin1(c.name), Rules::NameText(c.kind));
        EXPECT_EQ(QString::fromLatin1(c.name) + " Save failed!", Rules::FailedText(c.kind));
        EXPECT_EQ(c.ftp, row.ftpBox) << c.name;
        EXPECT_EQ(c.records, row.recordList) << c.name;
    }
    EXPECT_EQ(4, Rules::MaxSegments(true));
    EXPECT_EQ(8, Rules::MaxSegments(false));
}

}  // namespace stream_alarm_page_rules_test
