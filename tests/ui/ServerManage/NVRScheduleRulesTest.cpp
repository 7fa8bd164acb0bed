#include <QString>
#include <QTime>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "NVRScheduleRecords.h"

#include "ServerManage/CNVRScheduleRules.h"
#include "Public/Schedule/ScheduleData.h"
#include "XRNetSDK.h"

namespace nvrschedulerules {

using Rules = CNVRScheduleRules;

// "text/position" per entry.
std::vector<std::string> Listed(const NET_DVR_DEVICECFG_V40& device, const NET_DVR_IPPARACFG_V40& channels) {
    std::vector<std::string> listed;
    for (const Rules::ChannelEntry& entry : Rules::ChannelEntries(device, channels)) {
        listed.push_back(entry.text.toStdString() + "/" + std::to_string(entry.position));
    }
    return listed;
}

std::unique_ptr<NET_DVR_IPPARACFG_V40> IpRecord(LONG first, DWORD count, std::vector<int> inUse) {
    auto record = std::make_unique<NET_DVR_IPPARACFG_V40>();
    std::memset(record.get(), 0, sizeof(NET_DVR_IPPARACFG_V40));
    record->lStartDigitalChan = first;
    record->dwDigitalChanNum = count;
    for (int index : inUse) {
        record->struStreamMode[index].byGetStreamType = 0;
        record->struStreamMode[index].uGetStream.struChanInfo.byIPID = 1;
    }
    return record;
}

std::vector<int> AllEntries() {
    std::vector<int> all;
    for (int i = 0; i < 64; ++i) {
        all.push_back(i);
    }
    return all;
}

const auto Zero = kelotest::ZeroRecordSchedule;
const auto Put = kelotest::PutRecordSegment;

std::string Text(const ScheduleData& entry) {
    return entry.timeStart.toString(QStringLiteral("HH:mm:ss")).toStdString() + "-" +
           entry.timeStop.toString(QStringLiteral("HH:mm:ss")).toStdString() + "/" + std::to_string(int(entry.type));
}

std::string Text(const NET_DVR_RECORDSCHED& segment) { return kelotest::RecordSegmentText(segment); }

TEST(NVRScheduleRules, ListsAnalogChannelsAndDigitalChannelsInUseWithTheirPlaceNumbers) {
    NET_DVR_DEVICECFG_V40 none{};
    NET_DVR_DEVICECFG_V40 twoAnalog{};
    twoAnalog.byChanNum = 2;
    NET_DVR_DEVICECFG_V40 manyAnalog{};
    manyAnalog.byChanNum = 200;

    const struct {
        const char* name;
        const NET_DVR_DEVICECFG_V40* device;
        std::unique_ptr<NET_DVR_IPPARACFG_V40> channels;
        std::vector<std::string> listed;
    } cases[] = {
        {"entries 0 and 2 of 4 from 1: a gap in the numbers",
         &none,
         IpRecord(1, 4, {0, 2}),
         {"IP Camera01/0", "IP Camera03/2"}},
        {"first 33: entries 32 on, numbered from 01",
         &none,
         IpRecord(33, 16, {0, 32, 33}),
         {"IP Camera01/0", "IP Camera02/1"}},
        {"first 33 and 40 counted: only entries up to 63",
         &none,
         IpRecord(33, 40, {32, 63}),
         {"IP Camera01/0", "IP Camera32/31"}},
        {"first 0: position 0 has no entry", &none, IpRecord(0, 3, {0, 1, 2}), {"IP Camera02/1", "IP Camera03/2"}},
        {"first 70: nothing", &none, IpRecord(70, 16, AllEntries()), {}},
        {"analog first, their positions overlap",
         &twoAnalog,
         IpRecord(1, 2, {1}),
         {"Camera01/0", "Camera02/1", "IP Camera02/1"}},
        {"no digital count: nothing digital", &none, IpRecord(1, 0, {0}), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Listed(*c.device, *c.channels), c.listed);
    }

    // Counts and first channels out of any range list at most the 64
    // positions that have records, and read nothing outside the table.
    const struct {
        const char* name;
        const NET_DVR_DEVICECFG_V40* device;
        LONG first;
        DWORD count;
        size_t entries;
        const char* last;
    } bounds[] = {
        {"200 analog channels", &manyAnalog, 1, 0, 64, "Camera64/63"},
        {"a count past the table", &none, 1, 0xFFFFFFFFu, 64, "IP Camera64/63"},
        {"first 0, count past the table", &none, 0, 70, 63, "IP Camera64/63"},
        {"the lowest first channel", &none, INT32_MIN, 0xFFFFFFFFu, 0, ""},
        {"the highest first channel", &none, INT32_MAX, 0xFFFFFFFFu, 0, ""},
        {"a negative first channel", &none, -5, 10, 4, "IP Camera10/9"},
    };
    for (const auto& b : bounds) {
        SCOPED_TRACE(b.name);
        const std::vector<std::string> listed = Listed(*b.device, *IpRecord(b.first, b.count, AllEntries()));
        ASSERT_EQ(listed.size(), b.entries);
        if (!listed.empty()) {
            EXPECT_EQ(listed.back(), b.last);
        }
    }
}

TEST(NVRScheduleRules, StreamKindsDecideWhatIsInUse) {
    const struct {
        BYTE kind;
        BYTE device;
        bool listed;
    } kinds[] = {{0, 0, false}, {0, 7, true}, {1, 0, true}, {2, 0, true}, {3, 9, false}, {4, 0, false}, {5, 0, true}};
    NET_DVR_DEVICECFG_V40 device{};
    for (const auto& k : kinds) {
        SCOPED_TRACE(int{k.kind});
        std::unique_ptr<NET_DVR_IPPARACFG_V40> channels = IpRecord(1, 1, {});
        channels->struStreamMode[0].byGetStreamType = k.kind;
        channels->struStreamMode[0].uGetStream.struChanInfo.byIPID = k.device;
        EXPECT_EQ(Listed(device, *channels).size(), k.listed ? 1u : 0u);
    }
}

TEST(NVRScheduleRules, AWholeDayIsShownAsOneSegmentAndRewrittenInTheRecord) {
    NET_DVR_RECORD_V30 record = Zero();
    record.dwRecordTime = 4;
    record.struRecAllDay[2] = NET_DVR_RECORDDAY{1, 0, 0};
    Put(record, 2, 0, 1, 0, 2, 0, 3);  // stale under the whole day
    Put(record, 2, 5, 7, 0, 8, 0, 1);
    Put(record, 3, 0, 8, 0, 12, 0, 1);
    Put(record, 4, 1, 13, 30, 24, 0, 5);
    const NET_DVR_RECORD_V30 before = record;

    const ScheduleWeek week = Rules::ShowWeek(record);
    ASSERT_EQ(week.keys(), (QList<int>{0, 1, 2, 3, 4, 5, 6}));
    for (int day = 0; day < 7; ++day) {
        EXPECT_EQ(week.value(day).size(), 8u) << "empty entries included, day " << day;
    }
    EXPECT_EQ(Text(week.value(2)[0]), "00:00:00-23:59:59/1");
    EXPECT_EQ(Text(week.value(2)[5]), "00:00:00-00:00:00/1");
    EXPECT_EQ(Text(week.value(3)[0]), "08:00:00-12:00:00/2");
    EXPECT_EQ(Text(week.value(4)[1]), "13:30:00-23:59:59/3");

    // The record keeps the rewrite: one whole-day segment, flag and type kept.
    EXPECT_EQ(Text(record.struRecordSched[2][0]), "00:00-24:00/0");
    for (int slot = 1; slot < 8; ++slot) {
        EXPECT_EQ(Text(record.struRecordSched[2][slot]), "00:00-00:00/0") << slot;
    }
    EXPECT_EQ(int(record.struRecAllDay[2].wAllDayRecord), 1);
    // Nothing else moved.
    NET_DVR_RECORD_V30 expected = before;
    std::memcpy(expected.struRecordSched[2], record.struRecordSched[2], sizeof(record.struRecordSched[2]));
    EXPECT_EQ(std::memcmp(&expected, &record, sizeof(record)), 0);
}

// A look at a channel shows the same week and leaves the record as the
// server sent it, so the window has nothing to save after it.
TEST(NVRScheduleRules, TheShownWeekOfAWholeDayLeavesTheRecordAsSent) {
    NET_DVR_RECORD_V30 record = Zero();
    record.struRecAllDay[2] = NET_DVR_RECORDDAY{1, 0, 0};
    Put(record, 2, 0, 1, 0, 2, 0, 3);
    Put(record, 3, 0, 8, 0, 12, 0, 1);
    const NET_DVR_RECORD_V30 sent = record;
    const ScheduleWeek shown = Rules::ShownWeek(record);
    EXPECT_EQ(std::memcmp(&sent, &record, sizeof(record)), 0);
    const ScheduleWeek rewritten = Rules::ShowWeek(record);
    ASSERT_EQ(shown.keys(), rewritten.keys());
    for (int day : shown.keys()) {
        ASSERT_EQ(shown.value(day).size(), rewritten.value(day).size()) << day;
        for (size_t k = 0; k < shown.value(day).size(); ++k) {
            EXPECT_EQ(Text(shown.value(day)[k]), Text(rewritten.value(day)[k])) << day << " " << k;
        }
    }
}

TEST(NVRScheduleRules, RecordTypesTurnIntoEditorTypesAndEditedOnesComeBackAsTheirKind) {
    const struct {
        BYTE record;
        int editor;
        BYTE stored;
    } types[] = {{0, 1, 0}, {1, 2, 3}, {2, 2, 3}, {3, 2, 3}, {4, 2, 3}, {5, 3, 5}, {6, 1, 0}, {255, 1, 0}};
    for (const auto& t : types) {
        SCOPED_TRACE(int{t.record});
        NET_DVR_RECORD_V30 record = Zero();
        Put(record, 1, 0, 6, 0, 7, 0, t.record);
        const ScheduleWeek week = Rules::ShowWeek(record);
        EXPECT_EQ(int(week.value(1)[0].type), t.editor);
        Rules::StoreWeek(record, week);
        EXPECT_EQ(record.struRecordSched[1][0].byRecordType, t.stored);
    }
    // Editor types past the three the page draws are stored as commands.
    for (int editor : {4, 7, 10, 19}) {
        EXPECT_EQ(Rules::RecordType(editor), 5) << editor;
    }
}

TEST(NVRScheduleRules, TheEndOfTheDayRoundTripsAndOtherEndsKeepTheirMinute) {
    const struct {
        int stopHour, stopMin;
        const char* shown;
        const char* stored;
    } ends[] = {
        {24, 0, "10:00:00-23:59:59/1", "10:00-24:00/0"},
        {23, 59, "10:00:00-23:59:00/1", "10:00-23:59/0"},
        {18, 30, "10:00:00-18:30:00/1", "10:00-18:30/0"},
    };
    for (const auto& e : ends) {
        SCOPED_TRACE(e.shown);
        NET_DVR_RECORD_V30 record = Zero();
        Put(record, 6, 3, 10, 0, e.stopHour, e.stopMin, 0);
        const ScheduleWeek week = Rules::ShowWeek(record);
        EXPECT_EQ(Text(week.value(6)[3]), e.shown);
        Rules::StoreWeek(record, week);
        EXPECT_EQ(Text(record.struRecordSched[6][3]), e.stored);
    }
}

TEST(NVRScheduleRules, StoringAWeekReplacesEverySegmentAndClearsTheWholeDayFlags) {
    NET_DVR_RECORD_V30 record = Zero();
    record.dwRecord = 1;
    record.dwPreRecordTime = 3;
    record.byRecordBackup = 1;
    for (int day = 0; day < 7; ++day) {
        record.struRecAllDay[day] = NET_DVR_RECORDDAY{1, BYTE(day), 0};
    }
    Put(record, 5, 7, 1, 0, 2, 0, 1);
    const NET_DVR_RECORD_V30 before = record;

    ScheduleWeek week;
    std::vector<ScheduleData> busy;
    for (int hour = 0; hour < 10; ++hour) {
        busy.push_back({QTime(hour, 0), QTime(hour, 30), ScheduleTimeItem::TypeEvent});
    }
    week.insert(0, busy);
    week.insert(3, {{QTime(0, 0), QTime(23, 59, 59), ScheduleTimeItem::TypeContinuous}});
    Rules::StoreWeek(record, week);

    for (int day = 0; day < 7; ++day) {
        EXPECT_EQ(int(record.struRecAllDay[day].wAllDayRecord), 0) << day;
        EXPECT_EQ(record.struRecAllDay[day].byRecordType, day) << "the type stays";
    }
    EXPECT_EQ(Text(record.struRecordSched[0][7]), "07:00-07:30/3") << "the first eight entries of a day";
    EXPECT_EQ(Text(record.struRecordSched[3][0]), "00:00-24:00/0") << "a whole day as a segment";
    EXPECT_EQ(Text(record.struRecordSched[5][7]), "00:00-00:00/0") << "what the week lacks is cleared";
    // The record options travel as they were.
    const size_t options = offsetof(NET_DVR_RECORD_V30, dwRecordTime);
    EXPECT_EQ(std::memcmp(reinterpret_cast<const char*>(&record) + options,
                          reinterpret_cast<const char*>(&before) + options, sizeof(record) - options),
              0);
    EXPECT_EQ(int(record.dwRecord), 1);
}

TEST(NVRScheduleRules, CopyMovesOnlyTheSegmentBytes) {
    NET_DVR_RECORD_V30 from;
    NET_DVR_RECORD_V30 to;
    std::memset(&from, 0x11, sizeof(from));
    std::memset(&to, 0x22, sizeof(to));
    Rules::CopySegments(from, to);
    const auto* bytes = reinterpret_cast<const unsigned char*>(&to);
    for (size_t i = 0; i < sizeof(to); ++i) {
        ASSERT_EQ(bytes[i], i >= 36 && i < 36 + 448 ? 0x11 : 0x22) << "byte " << i;
    }
    EXPECT_EQ(Rules::kSegmentBytes, 448u);
}

TEST(NVRScheduleRules, AMatchIndexNamesItsTemplateSlot) {
    const struct {
        int match;
        int slot;
    } table[] = {{-1, -1}, {0, 0}, {10, 10}, {11, 0}, {14, 3}};
    for (const auto& s : table) {
        EXPECT_EQ(Rules::TemplateSlot(s.match), s.slot) << s.match;
    }
}

}  // namespace nvrschedulerules
