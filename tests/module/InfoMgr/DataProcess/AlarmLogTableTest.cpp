#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "DBFixture.h"
#include "InfoMgr/DataProcess/CAlarmLogDataProcess.h"
#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CSQLite3Conn.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"
#include "Public/CError.h"

namespace {

using Kelo7310::CAlarmLogDataProcess;
using Kelo7310::CBaseProcess;
using Kelo7310::CError;
using Kelo7310::CSQLite3Recordset;
using Kelo7310::tagALarmLog;

const unsigned kAlarmTestNone = 0xFFFFFFFFu;
// A fixed moment well away from daylight-saving changes.
const long kAlarmT0 = 1700000000;
const long kAlarmHour = 3600;

tagALarmLog AlarmTestRow(const char* content, unsigned device, unsigned channel, unsigned user,
                         tagALarmLog::LogType type, long time) {
    tagALarmLog rec;
    rec.DeviceLSH = device;
    rec.ChannelLSH = channel;
    rec.CurrentUserLSH = user;
    rec.enumLogType = type;
    rec.HappenTime = time;
    std::snprintf(rec.Content, sizeof(rec.Content), "%s", content);
    std::snprintf(rec.Details, sizeof(rec.Details), "details of %s", content);
    return rec;
}

// The contents of the rows, sorted: searches impose no order.
std::vector<std::string> AlarmTestContents(const std::vector<tagALarmLog>& rows) {
    std::vector<std::string> names;
    for (const tagALarmLog& row : rows) {
        names.push_back(row.Content);
    }
    std::sort(names.begin(), names.end());
    return names;
}

int AlarmTestRowCount() {
    CSQLite3Recordset rs;
    CBaseProcess::Execute("SELECT COUNT(*) FROM TLog_Alarm", rs);
    return rs.GetInt(0);
}

std::vector<unsigned> AlarmTestRange(unsigned first, unsigned count) {
    std::vector<unsigned> keys;
    for (unsigned i = 0; i < count; ++i) {
        keys.push_back(first + i);
    }
    return keys;
}

class AlarmLogTableTest : public kelotest::DBFixture {
protected:
    // Devices 1 to 3, users 100 and 101; "b" is a whole-device alarm.
    void InsertSearchRows() {
        CAlarmLogDataProcess::InsertInto(AlarmTestRow("a", 1, 10, 100, tagALarmLog::MotionDetect, kAlarmT0));
        CAlarmLogDataProcess::InsertInto(
            AlarmTestRow("b", 1, kAlarmTestNone, 100, tagALarmLog::DiskFull, kAlarmT0 + kAlarmHour));
        CAlarmLogDataProcess::InsertInto(
            AlarmTestRow("c", 2, 20, 100, tagALarmLog::MotionDetect, kAlarmT0 + 2 * kAlarmHour));
        CAlarmLogDataProcess::InsertInto(
            AlarmTestRow("d", 1, 11, 101, tagALarmLog::MotionDetect, kAlarmT0 + 3 * kAlarmHour));
        CAlarmLogDataProcess::InsertInto(
            AlarmTestRow("e", 3, 30, 100, tagALarmLog::AlarmIn, kAlarmT0 + 4 * kAlarmHour));
    }

    // Decoder alarms: no device, no channel.
    void InsertDecoderRows() {
        tagALarmLog x = AlarmTestRow("x", kAlarmTestNone, kAlarmTestNone, 100, tagALarmLog::IllegalAccess, kAlarmT0);
        x.DecoderLSH = 7;
        tagALarmLog y =
            AlarmTestRow("y", kAlarmTestNone, kAlarmTestNone, 100, tagALarmLog::MotionDetect, kAlarmT0 + kAlarmHour);
        y.DecoderLSH = 8;
        tagALarmLog z =
            AlarmTestRow("z", kAlarmTestNone, kAlarmTestNone, 102, tagALarmLog::IllegalAccess, kAlarmT0 + kAlarmHour);
        z.DecoderLSH = 7;
        CAlarmLogDataProcess::InsertInto(x);
        CAlarmLogDataProcess::InsertInto(y);
        CAlarmLogDataProcess::InsertInto(z);
    }
};

TEST_F(AlarmLogTableTest, RowRoundTripKeepsFullTextsWithApostrophesAndNegativeTime) {
    tagALarmLog rec = AlarmTestRow("", 4, 40, 100, tagALarmLog::VcaIntrusion, kAlarmT0);
    rec.NVRLSH = 9;
    const std::string content = std::string(250, 'c') + "it''s'";  // 256 characters
    const std::string details = std::string(255, '\'') + "d";
    const std::string comment = "'" + std::string(254, 'm') + "'";
    std::snprintf(rec.Content, sizeof(rec.Content), "%s", content.c_str());
    std::snprintf(rec.Details, sizeof(rec.Details), "%s", details.c_str());
    std::snprintf(rec.Comment, sizeof(rec.Comment), "%s", comment.c_str());
    CAlarmLogDataProcess::InsertInto(rec);

    tagALarmLog early = AlarmTestRow("early", 4, 40, 100, tagALarmLog::DiskFull, -5);
    CAlarmLogDataProcess::InsertInto(early);

    std::vector<tagALarmLog> rows;
    CAlarmLogDataProcess::Select(rows, tagALarmLog::AllAlarm, {100}, {4}, {40}, -1, kAlarmT0, 10);
    ASSERT_EQ(2u, rows.size());
    const tagALarmLog& full = rows[0].HappenTime == kAlarmT0 ? rows[0] : rows[1];
    const tagALarmLog& negative = rows[0].HappenTime == kAlarmT0 ? rows[1] : rows[0];
    EXPECT_NE(kAlarmTestNone, full.LSH);
    EXPECT_EQ(4u, full.DeviceLSH);
    EXPECT_EQ(40u, full.ChannelLSH);
    EXPECT_EQ(9u, full.NVRLSH);
    EXPECT_EQ(kAlarmTestNone, full.DecoderLSH);
    EXPECT_EQ(tagALarmLog::VcaIntrusion, full.enumLogType);
    EXPECT_EQ(100u, full.CurrentUserLSH);
    EXPECT_EQ(content, full.Content);
    EXPECT_EQ(details, full.Details);
    EXPECT_EQ(comment, full.Comment);
    // A negative time is stored as the all-zero text and reads back as -1.
    EXPECT_EQ(-1, negative.HappenTime);
    CSQLite3Recordset rs;
    CBaseProcess::Execute("SELECT HappenTime FROM TLog_Alarm WHERE Content = 'early'", rs);
    EXPECT_EQ("0000-00-00 00:00:00", rs.GetString(0));
}

TEST_F(AlarmLogTableTest, SelectFilters) {
    InsertSearchRows();
    const long t0 = kAlarmT0;
    const long h = kAlarmHour;
    const std::vector<unsigned> allUsers = {100, 101};
    const std::vector<unsigned> allDevices = {1, 2, 3};
    const std::vector<unsigned> allChannels = {10, 11, 20, 30};
    struct Case {
        const char* name;
        tagALarmLog::LogType type;
        std::vector<unsigned> users, devices, channels;
        long begin, end;
        unsigned limit;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"everything",
         tagALarmLog::AllAlarm,
         allUsers,
         allDevices,
         allChannels,
         t0,
         t0 + 4 * h,
         100,
         {"a", "b", "c", "d", "e"}},
        {"no device", tagALarmLog::AllAlarm, allUsers, {}, allChannels, t0, t0 + 4 * h, 100, {}},
        {"no channel, not even whole-device alarms",
         tagALarmLog::AllAlarm,
         allUsers,
         allDevices,
         {},
         t0,
         t0 + 4 * h,
         100,
         {}},
        {"no user", tagALarmLog::AllAlarm, {}, allDevices, allChannels, t0, t0 + 4 * h, 100, {}},
        {"whole-device alarm passes any channel", tagALarmLog::AllAlarm, {100}, {1}, {99}, t0, t0 + 4 * h, 100, {"b"}},
        {"type", tagALarmLog::MotionDetect, allUsers, allDevices, allChannels, t0, t0 + 4 * h, 100, {"a", "c", "d"}},
        {"one user", tagALarmLog::AllAlarm, {101}, allDevices, allChannels, t0, t0 + 4 * h, 100, {"d"}},
        {"both ends included",
         tagALarmLog::AllAlarm,
         allUsers,
         allDevices,
         allChannels,
         t0 + h,
         t0 + 2 * h,
         100,
         {"b", "c"}},
        {"negative begin from the earliest",
         tagALarmLog::AllAlarm,
         allUsers,
         allDevices,
         allChannels,
         -1,
         t0 + h,
         100,
         {"a", "b"}},
        {"negative end finds nothing", tagALarmLog::AllAlarm, allUsers, allDevices, allChannels, t0, -1, 100, {}},
        {"limit 0 finds nothing", tagALarmLog::AllAlarm, allUsers, allDevices, allChannels, t0, t0 + 4 * h, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<tagALarmLog> rows(3);  // emptied first
        CAlarmLogDataProcess::Select(rows, c.type, c.users, c.devices, c.channels, c.begin, c.end, c.limit);
        EXPECT_EQ(c.expected, AlarmTestContents(rows));
    }

    std::vector<tagALarmLog> rows;
    CAlarmLogDataProcess::Select(rows, tagALarmLog::AllAlarm, allUsers, allDevices, allChannels, t0, t0 + 4 * h, 2);
    EXPECT_EQ(2u, rows.size());
}

// Keys of the search lists compare with their unsigned value: a list entry
// "none" (all bits set) finds no row stored with -1, while whole-device
// alarms still pass the channel condition as the literal -1 they are.
TEST_F(AlarmLogTableTest, ListEntryNoneFindsNoRowStoredWithMinusOne) {
    InsertSearchRows();
    tagALarmLog storage = AlarmTestRow("storage", kAlarmTestNone, 10, 100, tagALarmLog::DiskFull, kAlarmT0);
    storage.NVRLSH = 5;
    CAlarmLogDataProcess::InsertInto(storage);
    CAlarmLogDataProcess::InsertInto(AlarmTestRow("nobody", 1, 10, kAlarmTestNone, tagALarmLog::AlarmIn, kAlarmT0));
    tagALarmLog decoder =
        AlarmTestRow("decoder", kAlarmTestNone, kAlarmTestNone, kAlarmTestNone, tagALarmLog::IllegalAccess, kAlarmT0);
    decoder.DecoderLSH = 7;
    CAlarmLogDataProcess::InsertInto(decoder);
    const long end = kAlarmT0 + 4 * kAlarmHour;
    struct Case {
        const char* name;
        std::vector<unsigned> users, devices, channels;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"user none", {kAlarmTestNone}, {1}, {10}, {}},
        {"device none", {100}, {kAlarmTestNone}, {10}, {}},
        {"channel none: whole-device alarms only", {100}, {1}, {kAlarmTestNone}, {"b"}},
        {"none beside real keys", {100, kAlarmTestNone}, {1, kAlarmTestNone}, {10, kAlarmTestNone}, {"a", "b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<tagALarmLog> rows;
        CAlarmLogDataProcess::Select(rows, tagALarmLog::AllAlarm, c.users, c.devices, c.channels, kAlarmT0, end, 100);
        EXPECT_EQ(c.expected, AlarmTestContents(rows));
    }
    std::vector<tagALarmLog> rows;
    CAlarmLogDataProcess::SelectDecoderLog(rows, tagALarmLog::AllAlarm, {kAlarmTestNone}, kAlarmT0, end);
    EXPECT_TRUE(rows.empty());
}

TEST_F(AlarmLogTableTest, EmptyDeviceOrChannelListRunsNoStatement) {
    CBaseProcess::Execute("DROP TABLE TLog_Alarm;");
    std::vector<tagALarmLog> rows(1);
    EXPECT_NO_THROW(CAlarmLogDataProcess::Select(rows, tagALarmLog::AllAlarm, {100}, {}, {10}, 0, kAlarmT0, 10));
    EXPECT_TRUE(rows.empty());
    EXPECT_NO_THROW(CAlarmLogDataProcess::Select(rows, tagALarmLog::AllAlarm, {100}, {1}, {}, 0, kAlarmT0, 10));
    // With both lists given the statement does run, and meets the missing table.
    EXPECT_THROW(CAlarmLogDataProcess::Select(rows, tagALarmLog::AllAlarm, {100}, {1}, {10}, 0, kAlarmT0, 10), CError);
}

TEST_F(AlarmLogTableTest, SearchesOverThousandsOfKeys) {
    InsertSearchRows();
    CAlarmLogDataProcess::InsertInto(AlarmTestRow("far", 1499, 1099, 1199, tagALarmLog::DiskFull, kAlarmT0));
    std::vector<unsigned> users = AlarmTestRange(1, 1200);
    users.push_back(100);
    const std::vector<unsigned> devices = AlarmTestRange(1, 1500);
    std::vector<unsigned> channels = AlarmTestRange(1, 1100);
    std::vector<tagALarmLog> rows;
    CAlarmLogDataProcess::Select(rows, tagALarmLog::AllAlarm, users, devices, channels, kAlarmT0,
                                 kAlarmT0 + 4 * kAlarmHour, 10000);
    EXPECT_EQ((std::vector<std::string>{"a", "b", "c", "d", "e", "far"}), AlarmTestContents(rows));

    // Lists longer than SQLite's limit of bound values run in pieces (here
    // three pieces of each list); a whole-device alarm must still come once,
    // and the limit counts over all pieces.
    sqlite3_limit(CBaseProcess::GetSQLite3Conn()->GetHandle(), SQLITE_LIMIT_VARIABLE_NUMBER, 40);
    const std::vector<unsigned> fewUsers = {98,  99,  100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112,
                                            113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123, 124, 125, 126, 127};
    const std::vector<unsigned> fewDevices = AlarmTestRange(1, 30);
    const std::vector<unsigned> fewChannels = AlarmTestRange(5, 30);
    CAlarmLogDataProcess::Select(rows, tagALarmLog::AllAlarm, fewUsers, fewDevices, fewChannels, kAlarmT0,
                                 kAlarmT0 + 4 * kAlarmHour, 10000);
    EXPECT_EQ((std::vector<std::string>{"a", "b", "c", "d", "e"}), AlarmTestContents(rows));
    CAlarmLogDataProcess::Select(rows, tagALarmLog::AllAlarm, fewUsers, fewDevices, fewChannels, kAlarmT0,
                                 kAlarmT0 + 4 * kAlarmHour, 3);
    EXPECT_EQ(3u, rows.size());
}

TEST_F(AlarmLogTableTest, DecoderSearchAppendsByTypeAndUsers) {
    InsertSearchRows();
    InsertDecoderRows();
    const long end = kAlarmT0 + 4 * kAlarmHour;
    struct Case {
        const char* name;
        tagALarmLog::LogType type;
        std::vector<unsigned> users;
        std::vector<std::string> expected;  // besides the row already in the list
    };
    const std::vector<Case> cases = {
        {"other type adds nothing", tagALarmLog::MotionDetect, {100, 102}, {}},
        {"illegal access adds every decoder row of the users", tagALarmLog::IllegalAccess, {100}, {"x", "y"}},
        {"any type", tagALarmLog::AllAlarm, {100, 102}, {"x", "y", "z"}},
        {"no user", tagALarmLog::AllAlarm, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<tagALarmLog> rows(1);
        std::snprintf(rows[0].Content, sizeof(rows[0].Content), "%s", "kept");
        CAlarmLogDataProcess::SelectDecoderLog(rows, c.type, c.users, kAlarmT0, end);
        std::vector<std::string> expected = c.expected;
        expected.push_back("kept");
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(expected, AlarmTestContents(rows));
    }
}

TEST_F(AlarmLogTableTest, UpdateSetsCommentOnlyOnTheMatchingRow) {
    tagALarmLog rec = AlarmTestRow("a", 1, 10, 100, tagALarmLog::MotionDetect, kAlarmT0);
    std::snprintf(rec.Details, sizeof(rec.Details), "%s", "door's sensor");
    CAlarmLogDataProcess::InsertInto(rec);

    auto comment = []() {
        std::vector<tagALarmLog> rows;
        CAlarmLogDataProcess::Select(rows, tagALarmLog::AllAlarm, {100}, {1}, {10}, kAlarmT0, kAlarmT0, 10);
        return rows.size() == 1 ? std::string(rows[0].Comment) : std::string("<rows: ") + std::to_string(rows.size());
    };

    CAlarmLogDataProcess::Update("seen", 1, 10, kAlarmTestNone, kAlarmTestNone, kAlarmT0, tagALarmLog::MotionDetect,
                                 "door sensor", 100);
    EXPECT_EQ("", comment());
    CAlarmLogDataProcess::Update("it's checked", 1, 10, kAlarmTestNone, kAlarmTestNone, kAlarmT0 + 1,
                                 tagALarmLog::MotionDetect, "door's sensor", 100);
    EXPECT_EQ("", comment());
    CAlarmLogDataProcess::Update("it's checked", 1, 10, kAlarmTestNone, kAlarmTestNone, kAlarmT0,
                                 tagALarmLog::MotionDetect, "door's sensor", 100);
    EXPECT_EQ("it's checked", comment());
}

TEST_F(AlarmLogTableTest, DeleteBeforeAndDeleteAll) {
    InsertSearchRows();
    CAlarmLogDataProcess::DeleteBefor(-1);
    EXPECT_EQ(5, AlarmTestRowCount());
    CAlarmLogDataProcess::DeleteBefor(kAlarmT0 + kAlarmHour);  // strictly older rows only
    EXPECT_EQ(4, AlarmTestRowCount());
    CAlarmLogDataProcess::DeleteAll();
    EXPECT_EQ(0, AlarmTestRowCount());
}

}  // namespace
