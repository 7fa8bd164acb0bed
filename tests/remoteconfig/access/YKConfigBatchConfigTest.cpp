/*
 * Runs the batch configuration accessors, mostly the one for multi-stream compression, against a
 * simulated NVR. An accessor holds a device copy and a working copy of the record for a condition:
 * reads fill both, edits touch the working copy, and a write sends the items whose copies differ
 * or that were never read. The cases check this through three witnesses: the simulator's call log,
 * the records the device keeps, and the last error. Since log and last error are shared state,
 * cases clear or preset them before the step they measure.
 */
#include "BatchConfigClasses.h"
#include "BatchConfigRows.h"
#include "CYKRemErrorCode.h"
#include "DebugOutputOn.h"

#include "sim/SimTestFixture.h"
#include "simctl/SimBatchControl.h"

#include <atomic>
#include <cstddef>
#include <cstring>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace batchconfig {
namespace {

using Cond = tagNET_DVR_MULTI_STREAM_COMPRESSIONCFG_COND;
using Record = tagNET_DVR_MULTI_STREAM_COMPRESSIONCFG;
using ErrorList = std::map<int, int>;

// Zeroes the whole struct before filling it, because conditions are compared as raw bytes: a stray
// reserved byte would make a different item and the cached record would not be found again.
Cond Stream(int channel, int type) {
    Cond cond;
    std::memset(&cond, 0, sizeof(cond));
    cond.dwSize = sizeof(cond);
    cond.struStreamInfo.dwSize = sizeof(cond.struStreamInfo);
    cond.struStreamInfo.dwChannel = static_cast<DWORD>(channel);
    cond.dwStreamType = static_cast<DWORD>(type);
    return cond;
}

// Condition for the classes addressed by channel group; zeroed first for the same reason as a
// stream condition.
tagNET_DVR_CHANNEL_GROUP Group(int channel) {
    tagNET_DVR_CHANNEL_GROUP group;
    std::memset(&group, 0, sizeof(group));
    group.dwSize = sizeof(group);
    group.dwChannel = static_cast<DWORD>(channel);
    return group;
}

// The first reserved byte carries the test value, so a record can be told apart by one byte. Two
// records with the same value are equal byte for byte, which the "not sent when unchanged" checks
// rely on.
Record Valued(uint8_t value) {
    Record record;
    std::memset(&record, 0, sizeof(record));
    record.dwSize = sizeof(record);
    record.byRes[0] = value;
    return record;
}

class BatchConfigTest : public simtest::NvrTest {
protected:
    // The base set-up has to come first, as it provides the login that the accessor is given here.
    void SetUp() override {
        simtest::NvrTest::SetUp();
        // A sentinel that shows whether a case recorded an error.
        CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, 77);
        m_streams.SetUserID(m_login);
    }

    // Both counts start again at each ClearCallLog, so a count covers only the calls made since
    // then.
    static size_t Gets() { return simctl::CountCalls("NET_DVR_GetDeviceConfig"); }
    static size_t Sets() { return simctl::CountCalls("NET_DVR_SetDeviceConfig"); }
    // Kind first, code second. In these cases kind 1 goes with a code from the SDK, and kind 0
    // with the accessor's own codes or the sentinel 77.
    static std::pair<int, int> LastError() {
        const uint64_t pair = CYKRemErrorCode::GetInstance()->GetYKRemInterLastError();
        return {CYKRemErrorCode::KindOf(pair), CYKRemErrorCode::CodeOf(pair)};
    }
    // The detail of the last call of a function ("command=3216 count=2").
    static std::string LastDetail(const std::string& function) {
        // Later matches overwrite earlier ones, so the last call wins; a function that was never
        // called gives an empty string.
        std::string detail;
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            if (call.function == function) {
                detail = call.detail;
            }
        }
        return detail;
    }
    // What the device keeps for a stream; the value byte, -1 when nothing.
    static int OnDevice(const Cond& cond) {
        // Asks the simulator directly with the read command 3216, so neither the accessor's caches
        // nor the call log's counts take part in the answer.
        std::vector<uint8_t> record;
        if (!simctl::ReadBatchRecord("nvr", 3216, &cond, sizeof(cond), &record)) {
            return -1;
        }
        return record[offsetof(Record, byRes)];
    }
    // Writes the values to the device's streams, behind the accessor's back.
    void Seed(std::vector<Cond> conds, std::vector<Record> records) {
        // A separate accessor does the writing, so m_streams has nothing cached afterwards. Its
        // items were never read and therefore count as pending, which is why the update with a
        // null list sends them all.
        YKConfig::MultiStreamConfig writer;
        writer.SetUserID(m_login);
        ASSERT_EQ(writer.SetConfig(records.data(), conds.data(), static_cast<unsigned>(conds.size())), 1);
        ASSERT_EQ(writer.UpdateToDevice(nullptr, 0), 1);
        // Drops the seeding write from the log; otherwise the cases that expect no write would
        // count it.
        simctl::ClearCallLog();
    }

    // Failure lines reach stderr, where the cases read them.
    kelotest::CDebugOutputOn m_debugOutput;
    YKConfig::MultiStreamConfig m_streams;
};

TEST_F(BatchConfigTest, ReadsAskTheDeviceOnlyForWhatIsNotLoaded) {
    std::vector<Cond> conds = {Stream(1, 0), Stream(1, 1), Stream(2, 0)};
    Seed(conds, {Valued(1), Valued(2), Valued(3)});
    std::vector<Record> out(3);
    ASSERT_EQ(m_streams.GetConfig(out.data(), conds.data(), 3, 0), 1);
    // Three conditions travel in one call, not one call each.
    EXPECT_EQ(Gets(), 1u);
    EXPECT_EQ(out[2].byRes[0], 3);

    // refresh 0 of loaded conditions: no call, the unsaved edit comes back.
    const Record edit = Valued(9);
    // The edit changes item 1 from 2 to 9 in the working copy only; the device still has 2, which
    // the refresh below brings back.
    ASSERT_EQ(m_streams.SetConfig(&edit, &conds[1], 1), 1);
    ASSERT_EQ(m_streams.GetConfig(out.data(), conds.data(), 3, 0), 1);
    EXPECT_EQ(Gets(), 1u);
    EXPECT_EQ(out[1].byRes[0], 9);

    // refresh 1 drops the edit and reads again.
    ASSERT_EQ(m_streams.GetConfig(out.data(), conds.data(), 3, 1), 1);
    EXPECT_EQ(Gets(), 2u);
    EXPECT_EQ(out[1].byRes[0], 2);
    EXPECT_EQ(m_streams.Changed(nullptr, 0), 0);

    // A failed refresh leaves them uncached: the next read asks again.
    simctl::FailNextCall("NET_DVR_GetDeviceConfig", NET_DVR_NETWORK_RECV_TIMEOUT);
    EXPECT_EQ(m_streams.GetConfig(out.data(), conds.data(), 3, 1), 0);
    EXPECT_EQ(LastError(), std::make_pair(1, NET_DVR_NETWORK_RECV_TIMEOUT));
    // The list gives the positions, within the conditions passed in, of those without a
    // successfully read copy. All three are listed because the failed refresh had already given up
    // the old copies.
    EXPECT_EQ(m_streams.GetNoInitSuccessList(conds.data(), 3), (std::vector<int>{0, 1, 2}));
    ASSERT_EQ(m_streams.GetConfig(out.data(), conds.data(), 3, 0), 1);
    EXPECT_EQ(LastDetail("NET_DVR_GetDeviceConfig"), "command=3216 count=3");
}

TEST_F(BatchConfigTest, AFailedItemStaysUncachedAndIsAskedAgain) {
    std::vector<Cond> conds = {Stream(1, 0), Stream(1, 1), Stream(2, 0)};
    Seed(conds, {Valued(1), Valued(2), Valued(3)});
    // Filled with 0xEE, a value no seeded record has, so that a slot the read did not write can be
    // recognised.
    std::vector<Record> out(3, Valued(0xEE));
    // The position counts from 0 within the batch, so this hits the second condition. It applies
    // once: the repeated read below succeeds.
    simctl::FailBatchItem(1, NET_DVR_DVROPRATEFAILED);
    ::testing::internal::CaptureStderr();
    // Errors are keyed by the position in the caller's array, not by channel or stream.
    EXPECT_EQ(m_streams.GetConfigWithError(out.data(), conds.data(), 3, 0), (ErrorList{{1, NET_DVR_DVROPRATEFAILED}}));
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("NET_DVR_GetDeviceConfig Single failed! errorcode is 29"), std::string::npos) << log;
    EXPECT_EQ(LastError(), std::make_pair(1, NET_DVR_DVROPRATEFAILED));
    // The good items are given, the failed item's slot is left alone.
    EXPECT_EQ(out[0].byRes[0], 1);
    EXPECT_EQ(out[1].byRes[0], 0xEE);
    EXPECT_EQ(out[2].byRes[0], 3);
    EXPECT_EQ(m_streams.GetConfig(out.data(), conds.data(), 3, 0), 1);
    // Items 0 and 2 were cached by the partly failed read, so only the failed one is asked for
    // again.
    EXPECT_EQ(LastDetail("NET_DVR_GetDeviceConfig"), "command=3216 count=1");
    EXPECT_EQ(out[1].byRes[0], 2);
}

TEST_F(BatchConfigTest, AReadFailingAsAWholeLeavesTheErrorListEmpty) {
    std::vector<Cond> conds = {Stream(1, 0), Stream(2, 0)};
    simctl::FailNextCall("NET_DVR_GetDeviceConfig", NET_DVR_NETWORK_FAIL_CONNECT, 1, 3216);
    ::testing::internal::CaptureStderr();
    // A null output is allowed: the read then only fills the caches. The empty list here does not
    // mean success; only the last error tells the two apart.
    EXPECT_TRUE(m_streams.GetConfigWithError(nullptr, conds.data(), 2, 0).empty());
    const std::string log = ::testing::internal::GetCapturedStderr();
    // This is the message for a whole call, distinct from the "Single failed" one for an item. It
    // is matched letter for letter, so a change to the logged text must be made here as well.
    EXPECT_NE(log.find("NET_DVR_GetDeviceConfig failed! rrorcode is 7"), std::string::npos) << log;
    EXPECT_EQ(LastError(), std::make_pair(1, NET_DVR_NETWORK_FAIL_CONNECT));
    EXPECT_EQ(m_streams.GetConfig(nullptr, conds.data(), 2, 0), 1);
}

// Two kinds of item are due for sending: one whose working copy differs from the device copy, and
// one set without ever being read.
TEST_F(BatchConfigTest, WritesSendOnlyChangedAndPendingItems) {
    std::vector<Cond> conds = {Stream(1, 0), Stream(1, 1), Stream(2, 0)};
    Seed(conds, {Valued(1), Valued(2), Valued(3)});
    ASSERT_EQ(m_streams.GetConfig(nullptr, conds.data(), 3, 0), 1);

    // Right after a read nothing is sent.
    EXPECT_TRUE(m_streams.UpdateToDeviceWithError(conds.data(), 3).empty());
    EXPECT_EQ(m_streams.UpdateToDevice(nullptr, 0), 1);
    EXPECT_EQ(Sets(), 0u);

    const Record edit = Valued(8);
    Cond pending = Stream(2, 1);
    const Record fresh = Valued(6);
    ASSERT_EQ(m_streams.SetConfig(&edit, &conds[2], 1), 1);
    ASSERT_EQ(m_streams.SetConfig(&fresh, &pending, 1), 1);
    EXPECT_EQ(m_streams.Changed(&pending, 1), 0);  // never read: nothing to compare with
    EXPECT_EQ(m_streams.Changed(conds.data(), 3), 1);
    EXPECT_EQ(m_streams.UpdateToDevice(nullptr, 0), 1);
    // Of four held items two go out: the edited one (3 to 8) and the pending one (6). The two
    // unchanged items stay behind.
    EXPECT_EQ(LastDetail("NET_DVR_SetDeviceConfig"), "command=3217 count=2");
    EXPECT_EQ(OnDevice(conds[2]), 8);
    EXPECT_EQ(OnDevice(pending), 6);
    EXPECT_EQ(m_streams.Changed(nullptr, 0), 0);
    // The sentinel is still there, so writes that succeed or have nothing to send do not touch the
    // last error.
    EXPECT_EQ(LastError(), std::make_pair(0, 77));
}

TEST_F(BatchConfigTest, AListedConditionNotHeldStopsTheWholeWrite) {
    std::vector<Cond> conds = {Stream(1, 0), Stream(1, 1)};
    const std::vector<Record> records = {Valued(4), Valued(5)};
    ASSERT_EQ(m_streams.SetConfig(records.data(), conds.data(), 2), 1);
    // The unknown condition stands between two that could be sent, so the check must cover the
    // full list before anything goes out.
    std::vector<Cond> listed = {conds[0], Stream(2, 0), conds[1]};
    // Code 11 at position 1 marks the condition that is not held. The last error gets a different
    // pair, kind 0 with code 2.
    EXPECT_EQ(m_streams.UpdateToDeviceWithError(listed.data(), 3), (ErrorList{{1, 11}}));
    EXPECT_EQ(m_streams.UpdateToDevice(listed.data(), 3), 0);
    EXPECT_EQ(Sets(), 0u);
    EXPECT_EQ(LastError(), std::make_pair(0, 2));
}

TEST_F(BatchConfigTest, AFailedItemOfAWriteGoesBackToTheDeviceCopy) {
    std::vector<Cond> conds = {Stream(1, 0), Stream(1, 1), Stream(2, 0)};
    Seed(conds, {Valued(1), Valued(2), Valued(3)});
    ASSERT_EQ(m_streams.GetConfig(nullptr, conds.data(), 3, 0), 1);
    const std::vector<Record> edits = {Valued(11), Valued(12), Valued(13)};
    ASSERT_EQ(m_streams.SetConfig(edits.data(), conds.data(), 3), 1);
    // Position 1 is the edit to 12. The other two are accepted, so 11 and 13 become their new
    // device copies while item 1 falls back to 2.
    simctl::FailBatchItem(1, NET_DVR_PARAMETER_ERROR);
    EXPECT_EQ(m_streams.UpdateToDeviceWithError(conds.data(), 3), (ErrorList{{1, NET_DVR_PARAMETER_ERROR}}));
    EXPECT_EQ(LastError(), std::make_pair(1, NET_DVR_PARAMETER_ERROR));
    std::vector<Record> out(3);
    ASSERT_EQ(m_streams.GetConfig(out.data(), conds.data(), 3, 0), 1);
    EXPECT_EQ(out[0].byRes[0], 11);
    EXPECT_EQ(out[1].byRes[0], 2);
    EXPECT_EQ(out[2].byRes[0], 13);
    // Nothing is left to send: accepted items match their new device copies and the refused one
    // was put back.
    EXPECT_EQ(m_streams.Changed(nullptr, 0), 0);
    EXPECT_EQ((std::vector<int>{OnDevice(conds[0]), OnDevice(conds[1]), OnDevice(conds[2])}),
              (std::vector<int>{11, 2, 13}));

    // The whole call failing: every item of the batch listed and put back,
    // a pending one dropped; an edit outside the list stays.
    const std::vector<Record> again = {Valued(21), Valued(22), Valued(23)};
    ASSERT_EQ(m_streams.SetConfig(again.data(), conds.data(), 3), 1);
    const Cond pending = Stream(2, 2);
    ASSERT_EQ(m_streams.SetConfig(&again[0], &pending, 1), 1);
    // Listed in another order than they were set, and without conds[2], whose edit to 23 has to
    // survive the failure.
    std::vector<Cond> listed = {conds[1], pending, conds[0]};
    simctl::FailNextCall("NET_DVR_SetDeviceConfig", NET_DVR_NETWORK_SEND_ERROR, 1, 3217);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(
        m_streams.UpdateToDeviceWithError(listed.data(), 3),
        (ErrorList{{0, NET_DVR_NETWORK_SEND_ERROR}, {1, NET_DVR_NETWORK_SEND_ERROR}, {2, NET_DVR_NETWORK_SEND_ERROR}}));
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("NET_DVR_SetDeviceConfig failed! errorcode is 8"),
              std::string::npos);
    EXPECT_EQ(LastError(), std::make_pair(1, NET_DVR_NETWORK_SEND_ERROR));
    ASSERT_EQ(m_streams.GetConfig(out.data(), conds.data(), 3, 0), 1);
    // Back to 11, the value of the last accepted write, not to the 1 that was seeded.
    EXPECT_EQ(out[0].byRes[0], 11);
    EXPECT_EQ(out[1].byRes[0], 2);
    EXPECT_EQ(out[2].byRes[0], 23);
    // The pending item had no device copy to go back to, so it was removed; naming it now gives
    // the code for a condition not held.
    EXPECT_EQ(m_streams.UpdateToDeviceWithError(&listed[1], 1), (ErrorList{{0, 11}}));
}

TEST_F(BatchConfigTest, ConditionsAreKeyedByTheirRawBytes) {
    // A reserved byte makes another item.
    std::vector<Cond> conds = {Stream(1, 0), Stream(1, 0)};
    // Only this last reserved byte differs, yet both conditions are sent, as the count of 2 shows.
    conds[1].byRes[31] = 1;
    ASSERT_EQ(m_streams.GetConfig(nullptr, conds.data(), 2, 0), 1);
    EXPECT_EQ(LastDetail("NET_DVR_GetDeviceConfig"), "command=3216 count=2");

    // Report-centre groups compare as their four bytes: 256 is sent before
    // 1, and the device has no group 256.
    YKConfig::ReportModeConfig centres;
    centres.SetUserID(m_login);
    int groups[] = {1, 256};
    tagNET_DVR_ALARMHOST_REPORT_CENTER_CFG_V40 records[2] = {};
    ASSERT_EQ(centres.SetConfig(records, groups, 2), 1);
    // On a little-endian machine 256 is stored as 00 01 00 00 and 1 as 01 00 00 00, so 256 sorts
    // first. With a null list the error position follows that sending order: it is 0, although 256
    // was set at position 1.
    EXPECT_EQ(centres.UpdateToDeviceWithError(nullptr, 0), (ErrorList{{0, NET_DVR_CHANNEL_ERROR}}));
}

// Each class takes the largest batch the pools can hold, and one item more
// is refused before the SDK, leaving the last error as it was.
TEST_F(BatchConfigTest, EachClassRefusesABatchLargerThanThePoolsHold) {
    // The largest number of items per class. With 0, even a single item is refused, so that row is
    // tried only with a count of 1.
    const std::map<std::string, unsigned> largest = {
        {"SnapshotV40Config", 0},   {"VCADetectConfig", 44},     {"AlarmPointParamConfig", 481},
        {"ReportModeConfig", 79},   {"GBTAlarmInConfig", 202},   {"GBTChanInfoConfig", 202},
        {"SceneConfig", 68},        {"DefocusConfig", 180},      {"AudioExceptionConfig", 71},
        {"EnterRegionConfig", 38},  {"TraversePlaneConfig", 45}, {"FaceDetectConfig", 73},
        {"MultiStreamConfig", 564}, {"ROIConfig", 115},
    };
    // A class added to the rows needs an entry here too; the sizes are compared first because the
    // lookup by name throws for a missing one.
    ASSERT_EQ(YKConfig::BatchConfigRows().size(), largest.size());
    for (const YKConfig::SBatchConfigRow& row : YKConfig::BatchConfigRows()) {
        SCOPED_TRACE(row.className);
        // Compares addresses: the lookup must hand back the table's own row, which also shows that
        // no earlier row has the same id.
        ASSERT_EQ(YKConfig::FindBatchConfigRow(row.configId), &row);
        const unsigned items = largest.at(row.className);
        for (unsigned count : {items, items + 1}) {
            if (count == 0) {
                continue;
            }
            // The row's factory hands over ownership, so each count starts with a fresh accessor
            // and empty caches.
            std::unique_ptr<YKConfig::BatchConfigInterface> accessor(row.create());
            accessor->SetUserID(m_login);
            // Distinct conditions, so that the write needs room for all of them.
            std::vector<uint8_t> conds(size_t{count} * row.conditionSize, 0);
            std::vector<uint8_t> records(size_t{count} * row.recordSize, 0);
            for (unsigned i = 0; i < count; ++i) {
                // Writes the low two bytes of the index into the condition's last four bytes. Two
                // are enough, as the highest count is 565. Equal conditions would collapse into
                // one held item, and the oversized write would then fit.
                std::memcpy(&conds[size_t{i} * row.conditionSize + row.conditionSize - 4], &i, 2);
            }
            simctl::ClearCallLog();
            CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, 77);
            ::testing::internal::CaptureStderr();
            // The results of the read and the write are not checked, only whether a call reached
            // the SDK. SetConfig must succeed even for the oversized count, since the limit
            // applies to calls and not to what is held.
            accessor->GetConfig(nullptr, conds.data(), count, 0);
            ASSERT_EQ(accessor->SetConfig(records.data(), conds.data(), count), 1);
            accessor->UpdateToDevice(conds.data(), count);
            ::testing::internal::GetCapturedStderr();
            const bool fits = count == items;
            EXPECT_EQ(Gets(), fits ? 1u : 0u) << count;
            EXPECT_EQ(Sets(), fits ? 1u : 0u) << count;
            if (!fits) {
                EXPECT_EQ(LastError(), std::make_pair(0, 77));
            }
        }
    }
    EXPECT_EQ(YKConfig::FindBatchConfigRow(8199), nullptr);
}

// Here the higher command, 5041, reads and 5040 writes, whereas the stream class reads with 3216
// and writes with 3217. A pair derived from the usual order would swap the two directions.
TEST_F(BatchConfigTest, TheSmartDetectionPairRunsTheOtherWay) {
    YKConfig::VCADetectConfig detection;
    detection.SetUserID(m_login);
    tagNET_DVR_CHANNEL_GROUP group = Group(1);
    _NET_DVR_VCA_DETION_CFG record = {};
    ASSERT_EQ(detection.GetConfig(&record, &group, 1, 0), 1);
    EXPECT_EQ(LastDetail("NET_DVR_GetDeviceConfig"), "command=5041 count=1");
    // Without a changed byte the update would find nothing to send and no write would be logged.
    record.byRes[0] = 1;
    ASSERT_EQ(detection.SetConfig(&record, &group, 1), 1);
    ASSERT_EQ(detection.UpdateToDevice(&group, 1), 1);
    EXPECT_EQ(LastDetail("NET_DVR_SetDeviceConfig"), "command=5040 count=1");
}

TEST_F(BatchConfigTest, StreamsAreRestoredAndCopiedPerChannel) {
    std::vector<Cond> conds = {Stream(1, 0), Stream(1, 1), Stream(2, 0)};
    Seed(conds, {Valued(1), Valued(2), Valued(3)});
    ASSERT_EQ(m_streams.GetConfig(nullptr, conds.data(), 3, 0), 1);
    // Restoring one channel returns 0 even though its copies are dropped, as the next line shows;
    // only -1, which stands for all channels, returns 1.
    EXPECT_EQ(m_streams.RestoreChannel(2), 0);
    EXPECT_EQ(m_streams.GetNoInitSuccessList(conds.data(), 3), (std::vector<int>{2}));
    EXPECT_EQ(m_streams.RestoreChannel(-1), 1);
    EXPECT_EQ(m_streams.GetNoInitSuccessList(conds.data(), 3), (std::vector<int>{0, 1, 2}));

    // Copy the two streams of channel 1 to channels 2 and 33: four target
    // conditions, of which channel 2's main stream already holds the
    // source's record and is not sent.
    std::vector<Cond> targets = {Stream(2, 0), Stream(2, 1), Stream(33, 0), Stream(33, 1)};
    // Puts 1 into channel 2's main stream, equal to the source's. Seeding again also clears the
    // log, and m_streams is empty after the restore of all channels.
    Seed({conds[0], conds[1], targets[0]}, {Valued(1), Valued(2), Valued(1)});
    ASSERT_EQ(m_streams.GetConfig(nullptr, conds.data(), 2, 0), 1);
    ASSERT_EQ(m_streams.GetConfig(nullptr, &targets[0], 1, 0), 1);
    simctl::ClearCallLog();
    // The result is keyed by target channel, unlike the position-keyed lists of reads and writes.
    EXPECT_TRUE(m_streams.CopyToWithError(1, {2, 33}).empty());
    EXPECT_EQ(LastDetail("NET_DVR_SetDeviceConfig"), "command=3217 count=3");
    EXPECT_EQ((std::vector<int>{OnDevice(targets[1]), OnDevice(targets[2]), OnDevice(targets[3])}),
              (std::vector<int>{2, 1, 2}));

    // Two failed items of one channel: the first one's code is kept.
    const std::vector<Record> edits = {Valued(5), Valued(6)};
    // Changes both source streams, so that all four targets differ and are sent; position 3 exists
    // only in a batch of four.
    ASSERT_EQ(m_streams.SetConfig(edits.data(), conds.data(), 2), 1);
    simctl::FailBatchItem(1, NET_DVR_PARAMETER_ERROR);
    simctl::FailBatchItem(3, NET_DVR_DVROPRATEFAILED);
    const std::map<int, int> failed = m_streams.CopyToWithError(1, {2, 33});
    // Positions 1 and 3 both belong to channel 33, so the batch alternates between the target
    // channels instead of finishing one first. Channel 2 took both its items and is absent.
    EXPECT_EQ(failed, (std::map<int, int>{{33, NET_DVR_PARAMETER_ERROR}}));

    // A channel without streams: nothing to copy.
    EXPECT_TRUE(m_streams.CopyToWithError(3, {2}).empty());
    EXPECT_EQ(LastError(), std::make_pair(0, 2));
}

// The return values match those of the stream class, 0 for one channel and 1 for -1, but here
// nothing is dropped: the read afterwards is served without a call.
TEST_F(BatchConfigTest, ClassesWithoutChannelsKeepTheirCachesOnRestore) {
    YKConfig::DefocusConfig defocus;
    defocus.SetUserID(m_login);
    tagNET_DVR_CHANNEL_GROUP group = Group(1);
    ASSERT_EQ(defocus.GetConfig(nullptr, &group, 1, 0), 1);
    EXPECT_EQ(defocus.RestoreChannel(5), 0);
    EXPECT_EQ(defocus.RestoreChannel(-1), 1);
    simctl::ClearCallLog();
    ASSERT_EQ(defocus.GetConfig(nullptr, &group, 1, 0), 1);
    EXPECT_EQ(Gets(), 0u);
    // Copy-to sees no channel either.
    EXPECT_TRUE(defocus.CopyToWithError(1, {2}).empty());
    // An empty result can also mean that there was nothing to copy; the last error, code 2, makes
    // the difference.
    EXPECT_EQ(LastError(), std::make_pair(0, 2));
}

TEST_F(BatchConfigTest, ResetsDiscardEditsWithoutDeviceTraffic) {
    std::vector<Cond> conds = {Stream(1, 0), Stream(1, 1)};
    ASSERT_EQ(m_streams.GetConfig(nullptr, conds.data(), 1, 0), 1);
    const std::vector<Record> edits = {Valued(5), Valued(6)};
    ASSERT_EQ(m_streams.SetConfig(edits.data(), conds.data(), 2), 1);  // an edit and a pending item
    simctl::ClearCallLog();
    const Cond unknown = Stream(2, 0);
    // Resetting a condition that is not held fails and leaves the edits on the others in place.
    EXPECT_EQ(m_streams.ResetConfig(&unknown, 1), 0);
    EXPECT_EQ(LastError(), std::make_pair(0, 2));
    // A null list means everything held, even though the count passed is 1.
    EXPECT_EQ(m_streams.ResetConfig(nullptr, 1), 1);
    EXPECT_EQ(m_streams.Changed(nullptr, 0), 0);
    // The pending item is gone, so a write of it is refused.
    EXPECT_EQ(m_streams.UpdateToDeviceWithError(&conds[1], 1), (ErrorList{{0, 11}}));
    EXPECT_EQ(Gets() + Sets(), 0u);
}

// All three calls return 0, including SetConfig, which would otherwise only touch the caches. The
// sentinel shows that the last error is left alone, so callers have only the return value to go
// by.
TEST_F(BatchConfigTest, WithoutLoginNothingReachesTheDeviceAndNothingIsRecorded) {
    YKConfig::MultiStreamConfig accessor;
    accessor.SetUserID(-1);
    Cond cond = Stream(1, 0);
    Record record = Valued(1);
    EXPECT_EQ(accessor.GetConfig(&record, &cond, 1, 0), 0);
    EXPECT_EQ(accessor.SetConfig(&record, &cond, 1), 0);
    EXPECT_EQ(accessor.UpdateToDevice(nullptr, 0), 0);
    EXPECT_EQ(Gets() + Sets(), 0u);
    EXPECT_EQ(LastError(), std::make_pair(0, 77));
}

// One thread reads while another resets, restores and writes the same
// accessor; run under ThreadSanitizer it shows that every cache access
// holds the accessor's lock.
TEST_F(BatchConfigTest, ReadsAndEditsFromTwoThreadsShareTheCachesSafely) {
    std::vector<Cond> conds = {Stream(1, 0), Stream(1, 1), Stream(2, 0)};
    std::atomic<bool> stop{false};
    std::thread reader([&] {
        std::vector<Record> out(3);
        for (int i = 0; i < 200; ++i) {
            // Alternates between refresh 0, which may be answered from the cache, and refresh 1,
            // which drops the copies and reads again.
            m_streams.GetConfig(out.data(), conds.data(), 3, i % 2);
        }
        stop = true;
    });
    const std::vector<Record> edits = {Valued(1), Valued(2), Valued(3)};
    int rounds = 0;
    // Runs at least 10 rounds even if the reader has already finished, and otherwise goes on for
    // as long as it reads. Results inside the loop are ignored, because they depend on how the
    // threads interleave.
    while (!stop || rounds < 10) {
        m_streams.SetConfig(edits.data(), conds.data(), 3);
        m_streams.Changed(nullptr, 0);
        m_streams.ResetConfig(nullptr, 0);
        m_streams.RestoreChannel(2);
        // The reset and the restore before this discarded edits, so new ones are set to give the
        // following update something to send.
        m_streams.SetConfig(edits.data(), conds.data(), 2);
        m_streams.UpdateToDevice(nullptr, 0);
        m_streams.RestoreChannel(-1);
        ++rounds;
    }
    // Joined before the final read, so that it runs alone and its result is certain; the thread
    // also uses this function's locals and must end before they do.
    reader.join();
    std::vector<Record> out(3);
    EXPECT_EQ(m_streams.GetConfig(out.data(), conds.data(), 3, 1), 1);
}

}  // namespace
}  // namespace batchconfig
