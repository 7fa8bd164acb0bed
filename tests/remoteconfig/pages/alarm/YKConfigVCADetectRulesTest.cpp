// The smart-detection exception page's rules on byte fixtures: the IP
// channels listed by their source kind, the record against the form (the
// handling word, both lists within their 64 entries, the arm week), and the
// boxes a channel's capability offers.

#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <QTime>

#include <gtest/gtest.h>

#include "alarm/CEventVCADetectRules.h"

namespace {

using YKConfig::CEventLinkageRules;
using YKConfig::CEventVCADetectRules;
using YKConfig::ScheduleWeek;
using YKConfig::VCADetection;
using VcaBox = CEventLinkageRules::EBox;
using VcaWrite = CEventVCADetectRules::EWrite;

// All entries start zeroed, which means kind 0, not enabled and no device, so none of them counts
// as in use until a test sets its bytes.
std::unique_ptr<NET_DVR_IPPARACFG_V40> VcaIpParams(int digital, int first) {
    auto params = std::make_unique<NET_DVR_IPPARACFG_V40>();
    std::memset(params.get(), 0, sizeof(*params));
    params->dwDigitalChanNum = static_cast<DWORD>(digital);
    params->lStartDigitalChan = first;
    return params;
}

// Gives the entry as raw bytes, so that the tests fix the layout itself and not only the field
// names. Byte 0 is the source kind; which of the later bytes matter depends on that kind.
BYTE* VcaEntryBytes(NET_DVR_IPPARACFG_V40& params, int slot) {
    return reinterpret_cast<BYTE*>(&params.struStreamMode[slot]);
}

// An entry of 0xFFFFFFFF ends a list. Zero cannot do so, because 0 is a valid alarm output index.
// Both lists of this record are therefore empty, while a plain zeroed record would list output 0.
NET_DVR_VCA_DETION_CFG VcaRecord() {
    NET_DVR_VCA_DETION_CFG record;
    std::memset(&record, 0, sizeof(record));
    record.dwSize = sizeof(record);
    std::memset(record.dwRelAlarmOut, 0xFF, sizeof(record.dwRelAlarmOut));
    std::memset(record.dwRelRecordChan, 0xFF, sizeof(record.dwRelRecordChan));
    return record;
}

TEST(VCADetectRulesTest, ChannelsAreListedByTheirSourceKind) {
    // Eight digital channels from 33, only the third in use.
    auto params = VcaIpParams(8, 33);
    BYTE* third = VcaEntryBytes(*params, 2);
    third[0] = 0;
    third[4] = 1;
    third[5] = 7;
    auto rows = CEventVCADetectRules::ChannelRows(*params);
    ASSERT_EQ(1u, rows.size());
    EXPECT_EQ("IP Channel3", rows[0].text.toStdString());
    // The slot decides both values: slot 2 gives the name's 3 and the number 33 + 2 = 35. Unused
    // slots in front of it do not shift them.
    EXPECT_EQ(35, rows[0].number);

    struct Case {
        const char* name;
        std::vector<std::pair<int, BYTE>> bytes;  // offset, value
        bool listed;
    };
    // Each case starts from a zeroed entry and sets only the bytes named. The refused stream
    // server also has the enable and device bytes of kind 0 set, which shows that kind 1 looks at
    // byte 8 instead. Kind 6 keeps a two-byte device number in bytes 6 and 7, so either one being
    // nonzero is enough.
    const std::vector<Case> cases{
        {"direct, enabled with a device", {{0, 0}, {4, 1}, {5, 3}}, true},
        {"direct, offline", {{0, 0}, {4, 0}, {5, 3}}, false},
        {"direct, no device", {{0, 0}, {4, 1}, {5, 0}}, false},
        {"stream server valid", {{0, 1}, {8, 1}}, true},
        {"stream server not valid", {{0, 1}, {4, 1}, {5, 3}, {8, 0}}, false},
        {"kind 6 with a high device byte", {{0, 6}, {4, 1}, {7, 1}}, true},
        {"kind 6 with a low device byte", {{0, 6}, {4, 1}, {6, 2}}, true},
        {"kind 6 without a device", {{0, 6}, {4, 1}}, false},
        {"kind 2 is never listed", {{0, 2}, {4, 1}, {5, 3}, {8, 1}}, false},
    };
    for (const Case& c : cases) {
        NET_DVR_STREAM_MODE entry;
        std::memset(&entry, 0, sizeof(entry));
        for (const auto& byte : c.bytes) {
            reinterpret_cast<BYTE*>(&entry)[byte.first] = byte.second;
        }
        EXPECT_EQ(c.listed, CEventVCADetectRules::ChannelInUse(entry)) << c.name;
    }

    // A channel count past the 64 entries reads only them.
    auto many = VcaIpParams(5000, 1);
    // Every real entry is made usable, so the 64 rows expected below come from the bound on the
    // table and not from entries that happen to be unused.
    for (int slot = 0; slot < 64; ++slot) {
        VcaEntryBytes(*many, slot)[4] = 1;
        VcaEntryBytes(*many, slot)[5] = 1;
    }
    rows = CEventVCADetectRules::ChannelRows(*many);
    ASSERT_EQ(64u, rows.size());
    EXPECT_EQ("IP Channel64", rows.back().text.toStdString());

    // A first channel at the top of the number range: its own number is a
    // channel's, the next ones have none and are not listed.
    auto top = VcaIpParams(3, std::numeric_limits<LONG>::max());
    for (int slot = 0; slot < 3; ++slot) {
        VcaEntryBytes(*top, slot)[4] = 1;
        VcaEntryBytes(*top, slot)[5] = 1;
    }
    rows = CEventVCADetectRules::ChannelRows(*top);
    ASSERT_EQ(1u, rows.size());
    // Slot 0 gets the maximum itself. Slots 1 and 2 would need maximum + 1 and + 2, which do not
    // fit, so they are dropped instead of wrapping to negative numbers.
    EXPECT_EQ(std::numeric_limits<int>::max(), rows[0].number);

    const NET_DVR_CHANNEL_GROUP condition = CEventVCADetectRules::Condition(35);
    EXPECT_EQ(76u, condition.dwSize);
    EXPECT_EQ(35u, condition.dwChannel);
    EXPECT_EQ(0u, condition.dwGroup);
}

TEST(VCADetectRulesTest, RecordReadsAndWritesWithinItsLists) {
    NET_DVR_VCA_DETION_CFG record = VcaRecord();
    record.byEnable = 1;
    // Bit 0x1 is the monitor box and 0x8 the alarm output box. 0x200 belongs to no box, so reading
    // ignores it.
    record.dwHandleType = 0x1 | 0x8 | 0x200;
    record.dwRelAlarmOutNum = 9999;  // the counts are not trusted
    record.dwRelAlarmOut[0] = 0;
    record.dwRelAlarmOut[1] = 33;
    // Entry 2 still holds the end mark, so reading stops there and this 5 is not seen, whatever
    // the count of 9999 says.
    record.dwRelAlarmOut[3] = 5;  // behind the end
    // The two lists count differently. Outputs are stored by their zero-based index, recording
    // channels by their number, so 35 is read as index 34 and written back as 35.
    record.dwRelRecordChan[0] = 35;
    record.dwRelRecordChan[1] = 0;  // no channel has number 0
    record.byEnablePreset[3] = 1;
    record.byRes[10] = 0x42;

    CEventVCADetectRules::SForm form = CEventVCADetectRules::Read(record);
    EXPECT_TRUE(form.enabled);
    EXPECT_TRUE(form.boxes[VcaBox::Monitor]);
    EXPECT_TRUE(form.boxes[VcaBox::AlarmOut]);
    EXPECT_FALSE(form.boxes[VcaBox::Audio]);
    EXPECT_EQ((std::set<int>{0, 33}), form.outputs);
    EXPECT_EQ((std::set<int>{34}), form.records);

    // Stale entries behind the old end never come back behind the new one;
    // FTP (bit 9) has no box and is cleared; the alarm output box off still
    // writes its rows.
    form.boxes[VcaBox::AlarmOut] = false;
    form.boxes[VcaBox::Wireless] = true;
    // Overwriting the end mark joins the list to the old 5 in entry 3. A write that stored only
    // its own entries would leave that 5 live behind them; instead everything from entry 3 on is
    // filled with the end mark.
    record.dwRelAlarmOut[2] = 40;
    ASSERT_EQ(VcaWrite::Written, CEventVCADetectRules::Write(false, form.boxes, {0, 33, 2}, {34}, record));
    EXPECT_EQ(0, record.byEnable);
    // The handling word is built anew from the boxes: monitor stays, 0x8 goes with its box, 0x20
    // comes from the wireless box, and the old 0x200 is not carried over.
    EXPECT_EQ(0x1u | 0x20u, record.dwHandleType);
    EXPECT_EQ(3u, record.dwRelAlarmOutNum);
    // The rows are written in the order given, not sorted: 0, 33, 2 puts the 2 into entry 2, over
    // the 40.
    EXPECT_EQ(2u, record.dwRelAlarmOut[2]);
    for (int k = 3; k < 64; ++k) {
        ASSERT_EQ(0xFFFFFFFFu, record.dwRelAlarmOut[k]) << k;
    }
    EXPECT_EQ(1u, record.dwRelRecordChanNum);
    EXPECT_EQ(35u, record.dwRelRecordChan[0]);
    EXPECT_EQ(0xFFFFFFFFu, record.dwRelRecordChan[1]);
    // The write touches only the fields of its form; the PTZ action bytes and the reserved bytes
    // pass through unchanged.
    EXPECT_EQ(1, record.byEnablePreset[3]);
    EXPECT_EQ(0x42, record.byRes[10]);

    // Exactly 64 fit; 65 in either list write nothing.
    std::vector<int> full;
    for (int k = 0; k < 64; ++k) {
        full.push_back(k);
    }
    ASSERT_EQ(VcaWrite::Written, CEventVCADetectRules::Write(true, form.boxes, full, full, record));
    EXPECT_EQ(64u, record.dwRelAlarmOutNum);
    // A full list has no room for an end mark, so its length ends it. The last index 63 is stored
    // as channel number 64.
    EXPECT_EQ(64u, record.dwRelRecordChan[63]);
    const NET_DVR_VCA_DETION_CFG before = record;
    std::vector<int> over = full;
    over.push_back(64);
    // Both lengths are checked before the first byte is written. Otherwise the switch, which is 1
    // here, and the handling word would already be cleared by the time the long list is refused.
    EXPECT_EQ(VcaWrite::TooManyOutputs, CEventVCADetectRules::Write(false, {}, over, {}, record));
    EXPECT_EQ(VcaWrite::TooManyRecords, CEventVCADetectRules::Write(false, {}, {}, over, record));
    EXPECT_EQ(0, std::memcmp(&before, &record, sizeof(record)));
}

TEST(VCADetectRulesTest, ArmWeekRoundTripsTheEndOfTheDay) {
    NET_DVR_VCA_DETION_CFG record = VcaRecord();
    // The fields are start hour, start minute, stop hour and stop minute. QTime cannot hold 24:00,
    // so the editor gets 23:59:59 for it, and storing must turn exactly that value back into
    // 24:00.
    record.struAlarmTime[0][0] = NET_DVR_SCHEDTIME{8, 0, 24, 0};
    // The last segment of the last day, to catch a loop that stops one day or one segment short.
    record.struAlarmTime[6][7] = NET_DVR_SCHEDTIME{1, 30, 2, 45};
    const ScheduleWeek week = CEventVCADetectRules::ShowWeek(record);
    ASSERT_FALSE(week.value(0).empty());
    EXPECT_EQ(QTime(8, 0), week.value(0).front().timeStart);
    EXPECT_EQ(QTime(23, 59, 59), week.value(0).front().timeStop);
    NET_DVR_VCA_DETION_CFG back = VcaRecord();
    back.struAlarmTime[3][2] = NET_DVR_SCHEDTIME{5, 0, 6, 0};  // cleared by the store
    CEventVCADetectRules::StoreWeek(week, back);
    // Compares all 7 days with their 8 segments, so the entry planted on day 3 must be gone as
    // well.
    EXPECT_EQ(0, std::memcmp(record.struAlarmTime, back.struAlarmTime, sizeof(back.struAlarmTime)));

    // The default is one segment from 0 to 24 on each day, with the remaining segments emptied.
    // The 1:30 start in the last segment of day 6 is there to be cleared.
    CEventVCADetectRules::SetDefaultSchedule(back);
    for (int day = 0; day < 7; ++day) {
        EXPECT_EQ(24, back.struAlarmTime[day][0].byStopHour) << day;
        EXPECT_EQ(0, back.struAlarmTime[day][0].byStartHour) << day;
        EXPECT_EQ(0, back.struAlarmTime[day][1].byStopHour) << day;
    }
    EXPECT_EQ(0, back.struAlarmTime[6][7].byStartHour);

    // The editor's limit never passes the record's 8 segments a day.
    VCADetection element;
    // The limit is the smaller of the capability's figure and 8. An element that was not read, or
    // one that states 0, gives no limit of its own and leaves the 8.
    EXPECT_EQ(8, CEventVCADetectRules::MaxSegments(element));
    element.m_bCapable = true;
    element.alarmTime = 4;
    EXPECT_EQ(4, CEventVCADetectRules::MaxSegments(element));
    element.alarmTime = 16;
    EXPECT_EQ(8, CEventVCADetectRules::MaxSegments(element));
    element.alarmTime = 0;
    EXPECT_EQ(8, CEventVCADetectRules::MaxSegments(element));
}

TEST(VCADetectRulesTest, BoxesFollowTheChannelsTokens) {
    VCADetection element;
    element.m_bCapable = true;
    // Without a list every box is offered, the wireless light too.
    for (const auto& entry : CEventVCADetectRules::VisibleBoxes(element, 2201)) {
        EXPECT_TRUE(entry.second);
    }
    // Once the list has entries, it alone decides: a box is shown only if its token is in it.
    element.alarmHandleType.m_options = {"audio", "monitor"};
    auto visible = CEventVCADetectRules::VisibleBoxes(element, 2201);
    EXPECT_TRUE(visible[VcaBox::Audio]);
    EXPECT_TRUE(visible[VcaBox::Monitor]);
    EXPECT_FALSE(visible[VcaBox::Center]);
    EXPECT_FALSE(visible[VcaBox::Email]);
    EXPECT_FALSE(visible[VcaBox::Wireless]);
    // A storage server has no monitor warning.
    EXPECT_FALSE(CEventVCADetectRules::VisibleBoxes(element, 2301)[VcaBox::Monitor]);

    EXPECT_FALSE(CEventVCADetectRules::PtzShown(element));
    // One of the PTZ actions is enough to show the PTZ part; preset and pattern stay off here.
    element.cruise = true;
    EXPECT_TRUE(CEventVCADetectRules::PtzShown(element));

    YKConfig::EventAbility ability;
    // Three states must be kept apart: no document read, a document without the smart detection
    // part, and one with it. Only the second means unsupported, so a failed read does not take the
    // page away.
    EXPECT_FALSE(CEventVCADetectRules::Unsupported(ability)) << "an unread document rules nothing out";
    ability.m_bCapable = true;
    EXPECT_TRUE(CEventVCADetectRules::Unsupported(ability));
    ability.vcaDetection.m_bCapable = true;
    EXPECT_FALSE(CEventVCADetectRules::Unsupported(ability));
}

TEST(VCADetectRulesTest, OutputAndRecordingRowsCarryTheirIndexes) {
    std::vector<NET_DVR_ALARMOUTCFG_V30> locals(96);
    std::memset(locals.data(), 0, locals.size() * sizeof(locals[0]));
    // A nonzero dwSize marks a local output as present. The other 95 entries stay zero and yield
    // no row, and the row keeps its place in the table: index 1 is named A->2.
    locals[1].dwSize = sizeof(locals[1]);
    NET_DVR_IPALARMOUTCFG ipOutputs;
    std::memset(&ipOutputs, 0, sizeof(ipOutputs));
    ipOutputs.struIPAlarmOutInfo[4].byIPID = 3;
    ipOutputs.struIPAlarmOutInfo[4].byAlarmOut = 2;
    auto params = VcaIpParams(8, 33);
    // IP camera slot 1 is bound to IP device 3.
    VcaEntryBytes(*params, 1)[5] = 3;

    struct Case {
        const char* name;
        int deviceType;
        std::string ipName;
    };
    const std::vector<Case> cases{
        {"a recorder names the output through its channel", 2201, "D2->2"},
        {"a storage server names it by its device number", 2301, "D3->2"},
    };
    for (const Case& c : cases) {
        const auto rows =
            CEventVCADetectRules::OutputRows(locals.data(), locals.size(), ipOutputs, *params, c.deviceType);
        ASSERT_EQ(2u, rows.size()) << c.name;
        EXPECT_EQ("A->2", rows[0].text.toStdString()) << c.name;
        EXPECT_EQ(1, rows[0].number) << c.name;
        EXPECT_EQ(c.ipName, rows[1].text.toStdString()) << c.name;
        // IP outputs are numbered from 32 on by their entry, even though the local table passed in
        // has 96 entries.
        EXPECT_EQ(32 + 4, rows[1].number) << c.name;
    }

    NET_DVR_DEVICECFG_V40 device;
    std::memset(&device, 0, sizeof(device));
    device.byChanNum = 2;
    const auto records = CEventVCADetectRules::RecordRows(device, *params);
    // Two analog cameras and slot 1. That slot has a device number but its enable byte is 0, so
    // the recording list also takes a camera that is offline, unlike ChannelRows.
    ASSERT_EQ(3u, records.size());
    EXPECT_EQ("Camera01", records[0].text.toStdString());
    EXPECT_EQ(0, records[0].number);
    EXPECT_EQ("IP Camera02", records[2].text.toStdString());
    EXPECT_EQ(33, records[2].number) << "channel 34, slot 1 from 33, by its index";
}

}  // namespace
