// The alarm input and output page's rules on byte fixtures: which inputs and
// outputs are listed under which index (device counts clamped to the
// tables), what the shown details write into a record, the arm schedule
// against the editor, the holiday record of an input, the order and
// failures of Apply and the reboot a changed local input asks for.

#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <QTime>

#include <gtest/gtest.h>

#include "alarm/CAlarmRules.h"

namespace {

using YKConfig::CAlarmRules;
using YKConfig::ScheduleData;
using YKConfig::ScheduleWeek;
using Reboot = CAlarmRules::EReboot;
using PlaceKind = CAlarmRules::SPlace::EKind;

// Keeps large SDK records on the heap: the IP input block alone holds 4,096 entries. The memset
// also clears padding, and the cast to void* avoids a compiler warning about clearing a class type
// byte by byte.
template <class T>
std::unique_ptr<T> AlarmRulesZeroed() {
    auto record = std::make_unique<T>();
    std::memset(static_cast<void*>(record.get()), 0, sizeof(T));
    return record;
}

// Builds records that all count as filled. InputRows takes a local record with dwSize 0 for one
// the device left empty, so a merely zeroed table would list no local input.
std::vector<NET_DVR_ALARMINCFG_V40> AlarmRulesInputs(size_t count) {
    std::vector<NET_DVR_ALARMINCFG_V40> table(count);
    std::memset(static_cast<void*>(table.data()), 0, count * sizeof(NET_DVR_ALARMINCFG_V40));
    for (auto& record : table) {
        record.dwSize = sizeof(NET_DVR_ALARMINCFG_V40);
    }
    return table;
}

// Turns rows into pairs of standard types, so that one EXPECT_EQ compares texts, indexes and order
// together and gtest can print both sides when they differ.
std::vector<std::pair<std::string, int>> AlarmRulesRows(const std::vector<CAlarmRules::SRow>& rows) {
    std::vector<std::pair<std::string, int>> out;
    for (const auto& row : rows) {
        out.emplace_back(row.text.toStdString(), row.index);
    }
    return out;
}

// Group 0 with IP channel 3 fed straight by IP device 1.
std::unique_ptr<NET_DVR_IPPARACFG_V40> AlarmRulesGroup0() {
    auto group = AlarmRulesZeroed<NET_DVR_IPPARACFG_V40>();
    group->lGroupNum = 1;
    // Stream slots count from 0 and channel names from 1, so slot 2 is the channel the rows call
    // D3.
    group->struStreamMode[2].byGetStreamType = 0;
    // This is the number an alarm entry's dwIPID has to match. Entries with dwIPID 1 get the text
    // D3, while an ID that no slot carries gets an empty text.
    group->struStreamMode[2].uGetStream.struChanInfo.byIPID = 1;
    return group;
}

// gtest builds a new fixture for every TEST_F, so a test may change these records freely. Each
// test starts from zeroed blocks, where an IP entry is unused until its dwIPID is set.
class AlarmRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::memset(&m_device, 0, sizeof(m_device));
        m_ipIn = AlarmRulesZeroed<NET_DVR_IPALARMINCFG_V40>();
        m_ipOut = AlarmRulesZeroed<NET_DVR_IPALARMOUTCFG_V40>();
        m_group0 = AlarmRulesGroup0();
    }

    NET_DVR_DEVICECFG_V40 m_device;
    std::unique_ptr<NET_DVR_IPALARMINCFG_V40> m_ipIn;
    std::unique_ptr<NET_DVR_IPALARMOUTCFG_V40> m_ipOut;
    std::unique_ptr<NET_DVR_IPPARACFG_V40> m_group0;
};

// ---- listing ----

TEST_F(AlarmRulesTest, InputsListTheFilledLocalOnesThenTheIpOnesUnderTheirTableIndex) {
    // Four local inputs take indexes 0 to 3, which puts the first IP entry at index 4.
    m_device.byAlarmInPortNum = 4;
    m_ipIn->dwCurIPAlarmInNum = 2;
    // The first value is the IP device ID and the second the input number on that device, so {1,
    // 2} in the next entry reads D3<-2.
    m_ipIn->struIPAlarmInInfo[0] = NET_DVR_IPALARMININFO_V40{1, 1, {}};
    m_ipIn->struIPAlarmInInfo[1] = NET_DVR_IPALARMININFO_V40{1, 2, {}};
    std::vector<NET_DVR_ALARMINCFG_V40> table = AlarmRulesInputs(6);
    const CAlarmRules::SCounts counts = CAlarmRules::Counts(m_device, *m_ipIn, 6);
    EXPECT_EQ(4, counts.local);
    EXPECT_EQ(2, counts.ip);
    EXPECT_EQ(6, counts.total);
    const std::vector<const NET_DVR_IPPARACFG_V40*> groups{m_group0.get()};
    using Rows = std::vector<std::pair<std::string, int>>;
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments. A local row's text counts from 1 while its index counts from 0, so index 2 reads
    // A<-3.
    EXPECT_EQ((Rows{{"A<-1", 0}, {"A<-2", 1}, {"A<-3", 2}, {"A<-4", 3}, {"D3<-1", 4}, {"D3<-2", 5}}),
              AlarmRulesRows(CAlarmRules::InputRows(counts, table.data(), *m_ipIn, groups)));

    // A local record the device left empty is skipped; the rows after it
    // keep their own indexes. Without group 0 no IP input is listed.
    table[1].dwSize = 0;
    // Index 1 is missing and nothing moves up. The index addresses the table record, so
    // renumbering the rows would make a later selection open the wrong input.
    EXPECT_EQ((Rows{{"A<-1", 0}, {"A<-3", 2}, {"A<-4", 3}, {"D3<-1", 4}, {"D3<-2", 5}}),
              AlarmRulesRows(CAlarmRules::InputRows(counts, table.data(), *m_ipIn, groups)));
    EXPECT_EQ((Rows{{"A<-1", 0}, {"A<-3", 2}, {"A<-4", 3}}),
              AlarmRulesRows(CAlarmRules::InputRows(counts, table.data(), *m_ipIn, {})));
    // An unused IP entry is no row; one no group names is a row without text.
    m_ipIn->struIPAlarmInInfo[0].dwIPID = 0;
    // No stream slot of group 0 carries device 9, so this entry has no name to show, but it is in
    // use and keeps its row at index 5.
    m_ipIn->struIPAlarmInInfo[1].dwIPID = 9;
    EXPECT_EQ((Rows{{"A<-1", 0}, {"A<-3", 2}, {"A<-4", 3}, {"", 5}}),
              AlarmRulesRows(CAlarmRules::InputRows(counts, table.data(), *m_ipIn, groups)));
}

// Two limits apply one after the other: ip is the smaller of the claimed count and 4,096, and
// total is the smaller of local + ip and the table's records. For 200 local and 4,096 IP inputs
// the sum is 4,296, which the table cuts to 4,128.
TEST_F(AlarmRulesTest, DeviceCountsNeverReachPastTheBlockOrTheTable) {
    struct Case {
        int local;
        DWORD ip;
        int tableRecords;
        int ipCount;
        int total;
    };
    // In the third case ip stays 10 although the table has room for two IP inputs. Code that walks
    // the table therefore has to stop at total and not at local + ip.
    const Case cases[] = {
        {4, 5000, 4128, 4096, 4100},    // the block holds 4,096 entries
        {200, 4096, 4128, 4096, 4128},  // the table 4,128 records
        {4, 10, 6, 10, 6},              // the hub's table is shorter
        {4, 2, 9000, 2, 6},
        {0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // The port count is a single byte in the device record, so a case can use at most 255
        // local inputs.
        m_device.byAlarmInPortNum = static_cast<BYTE>(c.local);
        m_ipIn->dwCurIPAlarmInNum = c.ip;
        const CAlarmRules::SCounts counts = CAlarmRules::Counts(m_device, *m_ipIn, c.tableRecords);
        EXPECT_EQ(c.ipCount, counts.ip) << c.ip;
        EXPECT_EQ(c.total, counts.total) << c.ip;
    }

    // 5,000 claimed, every entry of the block in use: the rows stop at the
    // block's end and every index lies inside the table.
    m_device.byAlarmInPortNum = 4;
    m_ipIn->dwCurIPAlarmInNum = 5000;
    // With an ID in every entry none is skipped as unused, so the number of rows shows exactly
    // where the listing stops.
    for (auto& entry : m_ipIn->struIPAlarmInInfo) {
        entry.dwIPID = 1;
    }
    std::vector<NET_DVR_ALARMINCFG_V40> table = AlarmRulesInputs(CAlarmRules::kMaxInputs);
    const CAlarmRules::SCounts counts = CAlarmRules::Counts(m_device, *m_ipIn, CAlarmRules::kMaxInputs);
    const auto rows = CAlarmRules::InputRows(counts, table.data(), *m_ipIn, {m_group0.get()});
    // Four local rows and 4,096 IP rows make 4,100, so the last index is 4,099. ASSERT is needed
    // because back() on an empty vector is undefined.
    ASSERT_EQ(4u + 4096u, rows.size());
    EXPECT_EQ(4099, rows.back().index);

    // The remembered types and the table are walked as far as the counts go.
    std::vector<uint8_t> remembered(CAlarmRules::kMaxInputs, 0);
    // Every record of the table gets the new type, including those past the counts. That way an
    // untouched remembered[4100] shows that TypeChanges stopped at total, 4,100, and not at the
    // end of the table.
    for (auto& record : table) {
        record.byAlarmInStatus = 1;
    }
    EXPECT_EQ(Reboot::Ask, CAlarmRules::TypeChanges(remembered.data(), table.data(), counts, Reboot::Ask));
    EXPECT_EQ(1, remembered[4099]);
    EXPECT_EQ(0, remembered[4100]);

    // A table shorter than the inputs the device names lists only what it holds.
    const CAlarmRules::SCounts shortCounts = CAlarmRules::Counts(m_device, *m_ipIn, 6);
    // The ip count is still 4,096 here and only total is 6, so InputRows has to respect total:
    // four local rows and two IP rows.
    EXPECT_EQ(6u, CAlarmRules::InputRows(shortCounts, table.data(), *m_ipIn, {m_group0.get()}).size());
}

// The output table has 96 records: indexes 0 to 31 are local, and IP entry n sits at 32 + n. Entry
// 63 therefore gets index 95, the last one, and entry 64 has no record.
TEST_F(AlarmRulesTest, OutputsAreTheFilledLocalRecordsThenIpEntriesTheTableHolds) {
    std::vector<NET_DVR_ALARMOUTCFG_V30> outputs(CAlarmRules::kOutputs);
    std::memset(static_cast<void*>(outputs.data()), 0, outputs.size() * sizeof(outputs[0]));
    // Records 1 to 30 keep dwSize 0 and are left out. The records at 32 and 95 also have dwSize 0
    // and still get rows, because an IP output is judged by its entry's dwIPID.
    outputs[0].dwSize = sizeof(NET_DVR_ALARMOUTCFG_V30);
    outputs[31].dwSize = sizeof(NET_DVR_ALARMOUTCFG_V30);
    // The claimed 70 covers entry 64 as well, so it is the size of the table and not the device's
    // count that keeps that entry out.
    m_ipOut->dwCurIPAlarmOutNum = 70;
    m_ipOut->struIPAlarmOutInfo[0] = NET_DVR_IPALARMOUTINFO_V40{1, 1, {}};
    m_ipOut->struIPAlarmOutInfo[63] = NET_DVR_IPALARMOUTINFO_V40{1, 2, {}};
    m_ipOut->struIPAlarmOutInfo[64] = NET_DVR_IPALARMOUTINFO_V40{1, 3, {}};  // past the 96 records
    using Rows = std::vector<std::pair<std::string, int>>;
    EXPECT_EQ((Rows{{"A->1", 0}, {"A->32", 31}, {"D3->1", 32}, {"D3->2", 95}}),
              AlarmRulesRows(CAlarmRules::OutputRows(outputs.data(), *m_ipOut, {m_group0.get()})));
    // IP outputs are listed without the group too, unnamed.
    EXPECT_EQ((Rows{{"A->1", 0}, {"A->32", 31}, {"", 32}, {"", 95}}),
              AlarmRulesRows(CAlarmRules::OutputRows(outputs.data(), *m_ipOut, {})));
}

// Device IDs count from 1 across groups of 64: the group is (ID - 1) / 64 and the position is the
// remainder. ID 65 gives group 1, position 0, and ID 3 gives group 0, position 2.
TEST_F(AlarmRulesTest, PlacesNameLocalOfflineAndTheIpDeviceOfItsGroup) {
    m_ipIn->struIPAlarmInInfo[0].dwIPID = 65;  // device 1 of group 1
    m_ipIn->struIPAlarmInInfo[1].dwIPID = 0;
    m_ipOut->struIPAlarmOutInfo[2].dwIPID = 3;
    // The 4 is the number of local inputs, so index 4 reads entry 0 of the block. The block's own
    // count is still zero here, which shows that InputPlace goes by the entry alone.
    const auto in = [this](int index) { return CAlarmRules::InputPlace(index, 4, *m_ipIn); };
    EXPECT_EQ(PlaceKind::Local, in(3).kind);
    EXPECT_EQ(PlaceKind::Ip, in(4).kind);
    EXPECT_EQ(1, in(4).group);
    EXPECT_EQ(0, in(4).position);
    EXPECT_EQ(PlaceKind::Offline, in(5).kind);
    // This index leads to entry 4,096, one past the last. It has to be answered before the block
    // is read.
    EXPECT_EQ(PlaceKind::Offline, in(4 + 4096).kind) << "past the block";
    EXPECT_EQ(PlaceKind::Local, CAlarmRules::OutputPlace(31, *m_ipOut).kind);
    // Index 34 less the 32 local outputs is entry 2, which holds ID 3.
    const CAlarmRules::SPlace out = CAlarmRules::OutputPlace(34, *m_ipOut);
    EXPECT_EQ(PlaceKind::Ip, out.kind);
    EXPECT_EQ(2, out.position);
    EXPECT_EQ(PlaceKind::Offline, CAlarmRules::OutputPlace(33, *m_ipOut).kind);

    // An address that fills its field is read no further.
    std::memset(m_group0->struIPDevInfo[2].struIP.sIpV4, '1', sizeof(m_group0->struIPDevInfo[2].struIP.sIpV4));
    // The nines make an overrun visible: if the unterminated 16 characters were read on into this
    // field, they would appear in the text.
    std::memset(m_group0->struIPDevInfo[2].struIP.sIpV6, '9', 4);
    EXPECT_EQ(std::string(16, '1'), CAlarmRules::IpAddressText(*m_group0, 2).toStdString());
    std::strcpy(m_group0->struIPDevInfo[3].struIP.sIpV4, "192.0.2.21");
    EXPECT_EQ("192.0.2.21", CAlarmRules::IpAddressText(*m_group0, 3).toStdString());
    // Positions in a group run from 0 to 63, so 64 gives an empty text and no array access.
    EXPECT_TRUE(CAlarmRules::IpAddressText(*m_group0, 64).isEmpty());
}

// ---- details ----

TEST(AlarmRulesDetailsTest, CommitWritesNameStatusEnableAndDelayAndNothingElse) {
    auto input = std::make_unique<NET_DVR_ALARMINCFG_V40>();
    // A fill that is neither zero nor a valid setting shows any byte CommitInput writes without
    // need, and any it fails to write.
    std::memset(static_cast<void*>(input.get()), 0xC3, sizeof(*input));
    const auto before = std::make_unique<NET_DVR_ALARMINCFG_V40>(*input);
    CAlarmRules::SInputForm form;
    form.name = QStringLiteral("  Back door  ");
    form.status = 1;
    form.enable = true;
    CAlarmRules::CommitInput(form, *input);
    // The name field is 32 bytes: nine characters and 23 zeros. Zeroing the rest matters because
    // the tail of a longer old name would otherwise stay in the record.
    EXPECT_EQ(std::string("Back door") + std::string(23, '\0'),
              std::string(reinterpret_cast<const char*>(input->sAlarmInName), 32))
        << "trimmed and zero filled";
    EXPECT_EQ(1, input->byAlarmInStatus);
    // Any nonzero value counts as on. The byte is rewritten only when the switch differs from what
    // is stored, so 0xC3 survives a commit with enable set and becomes 0 once it is cleared.
    EXPECT_EQ(0xC3, input->byAlarmInEnable) << "a switch stored on stays as the device wrote it";
    const auto* a = reinterpret_cast<const uint8_t*>(input.get());
    const auto* b = reinterpret_cast<const uint8_t*>(before.get());
    for (size_t at = 0; at < sizeof(*input); ++at) {
        // Bytes 0 to 3 are dwSize. The 34 bytes from 4 to 37 have room for the 32 of the name and
        // one each for status and enable, and everything else must match the copy taken before.
        if (at < 4 || at >= 38) {
            ASSERT_EQ(b[at], a[at]) << at;
        }
    }

    // Forty characters: the first 32 bytes, no terminator. Nothing selected
    // in the status box keeps the stored status.
    form.name = QString(40, QLatin1Char('x'));
    form.status = -1;
    form.enable = false;
    CAlarmRules::CommitInput(form, *input);
    EXPECT_EQ(std::string(32, 'x'), std::string(reinterpret_cast<const char*>(input->sAlarmInName), 32));
    EXPECT_EQ(0xC3, input->byRes1[0]) << "the byte after the name stays";
    EXPECT_EQ(1, input->byAlarmInStatus);
    EXPECT_EQ(0, input->byAlarmInEnable);

    // A stored name of 32 bytes is read whole; stored values no row offers
    // select none, and committing what was shown leaves them as stored.
    input->byAlarmInStatus = 7;
    input->byAlarmInEnable = 0x5A;
    const CAlarmRules::SInputForm shown = CAlarmRules::InputFormOf(*input);
    EXPECT_EQ(QString(32, QLatin1Char('x')), shown.name);
    EXPECT_EQ(-1, shown.status);
    EXPECT_TRUE(shown.enable);
    const auto stored = std::make_unique<NET_DVR_ALARMINCFG_V40>(*input);
    // The form holds -1 for the status and true for the switch, neither of which overwrites the
    // stored 7 and 0x5A. Opening and committing an input thus does not mark it as changed.
    CAlarmRules::CommitInput(shown, *input);
    EXPECT_EQ(0, std::memcmp(stored.get(), input.get(), sizeof(*input))) << "an untouched commit changes no byte";

    NET_DVR_ALARMOUTCFG_V30 output;
    std::memset(&output, 0xC3, sizeof(output));
    output.dwAlarmOutDelay = 9;
    EXPECT_EQ(-1, CAlarmRules::OutputFormOf(output).delay);
    CAlarmRules::SOutputForm outForm;
    outForm.name = QStringLiteral("Siren");
    outForm.delay = -1;
    CAlarmRules::CommitOutput(outForm, output);
    EXPECT_EQ(9u, output.dwAlarmOutDelay) << "a delay no row offers stays as stored";
    // Comparing as a C string relies on CommitOutput having put a zero after the name, since the
    // field was full of 0xC3.
    EXPECT_STREQ("Siren", reinterpret_cast<const char*>(output.sAlarmOutName));
    // The output's arm schedule is not part of the form, so a commit leaves it alone.
    EXPECT_EQ(0xC3, output.struAlarmOutTime[0]);
    outForm.delay = 7;
    CAlarmRules::CommitOutput(outForm, output);
    EXPECT_EQ(7u, output.dwAlarmOutDelay);
}

// ---- arm schedules ----

TEST(AlarmRulesScheduleTest, SlotsAndSegmentsConvertWithTheDayEndAndSecondsRules) {
    CAlarmRules::WeekBytes week;
    std::memset(week, 0, sizeof(week));
    week[0] = 8;
    week[2] = 24;  // day 0 slot 0: 08:00-24:00
    NET_DVR_HOLIDAY_HANDLE holiday;
    std::memset(&holiday, 0, sizeof(holiday));
    holiday.struAlarmTime[0] = NET_DVR_SCHEDTIME{1, 0, 2, 30};

    ScheduleWeek shown = CAlarmRules::ShowWeek(week, nullptr);
    ASSERT_EQ(7, shown.size()) << "no holiday day without its record";
    // Unused slots are shown too, so every slot keeps its place in the day.
    ASSERT_EQ(8u, shown[0].size());
    EXPECT_EQ(QTime(8, 0), shown[0][0].timeStart);
    // QTime has no 24:00, so the end of the day is shown as its last second and StoreWeek has to
    // turn it back.
    EXPECT_EQ(QTime(23, 59, 59), shown[0][0].timeStop);
    EXPECT_EQ(CAlarmRules::kSegmentType, static_cast<int>(shown[0][0].type));
    shown = CAlarmRules::ShowWeek(week, &holiday);
    ASSERT_TRUE(shown.contains(7));
    EXPECT_EQ(QTime(2, 30), shown[7][0].timeStop);
    EXPECT_EQ(CAlarmRules::kSegmentType, static_cast<int>(shown[7][0].type));

    // Back: 23:59:59 is 24:00, seconds drop, three segments leave the other
    // slots of the day zero, a day the week lacks is stored empty.
    std::memset(week, 0xAA, sizeof(week));
    ScheduleWeek edited;
    // Day 6 is left out on purpose, to be the day the edited week lacks.
    for (int day = 0; day < 6; ++day) {
        edited.insert(day, {});
    }
    ScheduleData segment;
    segment.type = static_cast<decltype(segment.type)>(CAlarmRules::kSegmentType);
    segment.timeStart = QTime(8, 0);
    segment.timeStop = QTime(23, 59, 59);
    edited[0].push_back(segment);
    segment.timeStart = QTime(1, 0);
    segment.timeStop = QTime(2, 0);
    edited[0].push_back(segment);
    segment.timeStart = QTime(3, 15);
    segment.timeStop = QTime(18, 30, 45);
    edited[0].push_back(segment);
    CAlarmRules::StoreWeek(edited, week);
    // The slots keep the order in which the segments were added, so 08:00 comes before 01:00
    // without sorting. The last stop, 18:30:45, is stored as 18, 30.
    const uint8_t day0[12] = {8, 0, 24, 0, 1, 0, 2, 0, 3, 15, 18, 30};
    EXPECT_EQ(0, std::memcmp(week, day0, sizeof(day0)));
    // The week was filled with 0xAA beforehand, so zeros here prove that StoreWeek writes the
    // unused slots and the absent day 6 as well.
    for (size_t at = sizeof(day0); at < sizeof(week); ++at) {
        ASSERT_EQ(0, week[at]) << at;
    }

    // Day 0 still holds three segments at this point. Its second slot began with hour 1, so the
    // zero expected there shows that old slots are cleared and not just the first one replaced.
    CAlarmRules::SetAllDay(week);
    for (int day = 0; day < 7; ++day) {
        const uint8_t* slot = week + day * 32;
        EXPECT_EQ(0, slot[0]);
        EXPECT_EQ(24, slot[2]) << day;
        EXPECT_EQ(0, slot[4]) << day;
    }
}

TEST(AlarmRulesScheduleTest, SegmentLimitAndHolidayRecordOfAnInput) {
    // When the first argument is true the second is the answer, even -1, and the third has no say.
    // When it is false the third decides between 4 and -1, and the 8 is ignored.
    EXPECT_EQ(4, CAlarmRules::MaxSegments(true, 4, false));
    EXPECT_EQ(-1, CAlarmRules::MaxSegments(true, -1, true)) << "the element without alarmTime";
    EXPECT_EQ(4, CAlarmRules::MaxSegments(false, 8, true));
    EXPECT_EQ(-1, CAlarmRules::MaxSegments(false, 8, false));

    CAlarmRules::SCounts counts;
    // Forty local and 200 IP inputs exceed both parts of the holiday table, which has 32 local
    // records and then 128 for IP inputs. Index 40 is the first IP input and maps to 32 + 0; index
    // 167 maps to 32 + 127 = 159.
    counts.local = 40;
    counts.ip = 200;
    counts.total = 240;
    struct Case {
        int index;
        int record;
    };
    const Case cases[] = {
        {0, 0},   {31, 31},        {32, -1},  // local inputs from 32 on would take the IP inputs' records
        {40, 32}, {40 + 127, 159}, {40 + 128, -1}, {240, -1}, {-1, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.record, CAlarmRules::InputHolidayRecord(c.index, counts)) << c.index;
    }
    // Outputs need no shift: the 96 holiday records follow the same layout as the output table.
    EXPECT_EQ(95, CAlarmRules::OutputHolidayRecord(95));
    EXPECT_EQ(-1, CAlarmRules::OutputHolidayRecord(96));
}

// ---- Apply ----

struct SAlarmRulesSaveRun {
    // The IDs stand for the tables Save sends: 13 outputs, 17 output holidays, 15 inputs, 16 input
    // holidays.
    std::set<int> changed;
    std::set<int> failing;
    // This is what the inputsSent callback answers. False makes Save stop before the input
    // holidays.
    bool tableAfterInputs = true;
    std::vector<int> sent;
    int typeChecks = 0;

    // The callbacks point into this object and the sent list keeps growing, so each case needs a
    // run of its own.
    CAlarmRules::SSaveResult Run(bool holidayDevice) {
        CAlarmRules::SSaveCalls calls;
        calls.changed = [this](int id) { return changed.count(id) != 0; };
        calls.send = [this](int id) {
            // The ID is noted before the result is decided, so refused sends are listed as well.
            sent.push_back(id);
            return failing.count(id) == 0;
        };
        calls.failure = [this](const QString& name) {
            // Adding the latest send shows whose error a failure line carries. It also pins the
            // timing: Save has to ask for the text before it sends anything else.
            return name + QStringLiteral(" / ") + QString::number(sent.empty() ? 0 : sent.back());
        };
        calls.inputsSent = [this] {
            ++typeChecks;
            return tableAfterInputs;
        };
        return CAlarmRules::Save(calls, holidayDevice);
    }
};

TEST(AlarmRulesSaveTest, TablesGoInOrderWithTheirFailuresAndTheHolidaysFollowTheirTable) {
    struct Case {
        const char* name;
        std::set<int> changed;
        std::set<int> failing;
        bool holidayDevice;
        std::vector<int> sent;
        std::vector<std::string> failures;  // name / the send whose error it carries
        int typeChecks;
    };
    // In the refused outputs case 13 fails, so 17 is not sent but is reported with the error of
    // 13, and 15 still goes. Without holiday settings 16 and 17 are skipped and no failure is
    // reported.
    const Case cases[] = {
        {"nothing changed", {}, {}, true, {}, {}, 0},
        {"all", {13, 15, 16, 17}, {}, true, {13, 17, 15, 16}, {}, 1},
        {"an output's holiday alone", {17}, {}, true, {17}, {}, 0},
        {"outputs refused", {13, 17, 15}, {13}, true, {13, 15}, {"alarm out / 13", "holiday alarm out / 13"}, 1},
        {"inputs refused", {15, 16}, {15}, true, {15}, {"alarm in / 15", "holiday alarm in / 15"}, 0},
        {"a holiday refused", {13, 17}, {17}, true, {13, 17}, {"holiday alarm out / 17"}, 0},
        {"no holiday settings", {13, 15, 16, 17}, {}, false, {13, 15}, {}, 1},
    };
    for (const Case& c : cases) {
        SAlarmRulesSaveRun run;
        run.changed = c.changed;
        run.failing = c.failing;
        const CAlarmRules::SSaveResult result = run.Run(c.holidayDevice);
        EXPECT_EQ(c.sent, run.sent) << c.name;
        std::vector<std::string> failures;
        for (const QString& line : result.failures) {
            failures.push_back(line.toStdString());
        }
        EXPECT_EQ(c.failures, failures) << c.name;
        // The type check follows a successful send of the inputs. It stays at 0 when they are
        // unchanged or refused, since the device then has no new types to restart for.
        EXPECT_EQ(c.typeChecks, run.typeChecks) << c.name;
        // A refused holiday record does not take this back: with 13 accepted and 17 refused,
        // outputsSent is still true.
        EXPECT_EQ(c.changed.count(13) != 0 && c.failing.count(13) == 0, result.outputsSent) << c.name;
        EXPECT_FALSE(result.ended) << c.name;
    }

    // No table after the inputs went: the save ends there, silently.
    SAlarmRulesSaveRun run;
    run.changed = {15, 16};
    run.tableAfterInputs = false;
    const CAlarmRules::SSaveResult result = run.Run(true);
    EXPECT_TRUE(result.ended);
    // Table 16 was changed too, yet it is not sent once the save has ended.
    EXPECT_EQ(std::vector<int>{15}, run.sent);
}

TEST(AlarmRulesSaveTest, TheFirstChangedLocalTypeAsksTheRuleAndEveryTypeIsRemembered) {
    EXPECT_EQ(Reboot::Self, CAlarmRules::RebootRule(1));
    EXPECT_EQ(Reboot::Ask, CAlarmRules::RebootRule(2));
    EXPECT_EQ(Reboot::None, CAlarmRules::RebootRule(0));
    EXPECT_EQ(Reboot::None, CAlarmRules::RebootRule(3));

    CAlarmRules::SCounts counts;
    // Indexes 0 to 2 are local and 3 and 4 are IP inputs.
    counts.local = 3;
    counts.ip = 2;
    counts.total = 5;
    std::vector<NET_DVR_ALARMINCFG_V40> table = AlarmRulesInputs(5);
    std::vector<uint8_t> remembered(CAlarmRules::kMaxInputs, 0);
    // Sets the types later changes are measured against. Here they are all zero.
    CAlarmRules::RememberTypes(remembered.data(), table.data(), counts);

    // Two local inputs and an IP one changed: one answer, all remembered.
    table[1].byAlarmInStatus = 1;
    table[2].byAlarmInStatus = 1;
    table[4].byAlarmInStatus = 1;
    // TypeChanges hands back the rule it was given when a local type differs. It must not stop at
    // index 1, the first difference, or indexes 2 and 4 would be reported again on the next call.
    EXPECT_EQ(Reboot::Ask, CAlarmRules::TypeChanges(remembered.data(), table.data(), counts, Reboot::Ask));
    EXPECT_EQ((std::vector<uint8_t>{0, 1, 1, 0, 1}), std::vector<uint8_t>(remembered.begin(), remembered.begin() + 5));
    EXPECT_EQ(Reboot::None, CAlarmRules::TypeChanges(remembered.data(), table.data(), counts, Reboot::Ask))
        << "nothing changed since";
    // An IP input's type never asks.
    table[3].byAlarmInStatus = 1;
    // Index 3 is the first IP input, so even the rule Self yields None.
    EXPECT_EQ(Reboot::None, CAlarmRules::TypeChanges(remembered.data(), table.data(), counts, Reboot::Self));
    table[0].byAlarmInStatus = 1;
    // Index 0 is local, so this time the rule passed in comes back.
    EXPECT_EQ(Reboot::Self, CAlarmRules::TypeChanges(remembered.data(), table.data(), counts, Reboot::Self));
}

}  // namespace
