/*
 * Drives the batch config calls of the simulated SDK, which take an array of conditions and give
 * back one status and one record per condition. A table of command pairs feeds one generic round
 * trip, and further tests go into failures, platform ids, an alarm panel and the settings that
 * batch and single-block commands share. The simctl calls work beside the SDK: they read a kept
 * record directly, or arm a failure that a later call runs into. Fixture tests use the login in
 * m_login, while the two plain tests log in themselves and end with simctl::Reset.
 */
#include "sim/SimTestFixture.h"
#include "simctl/SimBatchControl.h"

#include <cstddef>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// One item of a pair: the condition bytes that name something the device
// has, and those that name something it lacks, with that item's status.
struct SPair {
    // The command that reads the record and the one that writes it. Both are stated because set is
    // not always get + 1: one row reads with 5041 and writes with 5040.
    DWORD get, set;
    // Bytes of one record and of one condition. A call for n items passes n times each, and
    // recordSize is also the value expected in a fresh record's first four bytes.
    size_t recordSize, conditionSize;
    // Gets the start of a single condition, so its offsets count from that item and not from the
    // whole array.
    std::function<void(uint8_t*, int)> name;  // fills a zeroed condition for number n
    int present, absent;
    DWORD absentStatus;
};

// Goes through memcpy because at + offset is raw bytes and need not be aligned for a uint32_t. The
// caller must leave four bytes of room after offset.
void PutWord(uint8_t* at, size_t offset, uint32_t value) { std::memcpy(at + offset, &value, 4); }
uint32_t GetWord(const uint8_t* at, size_t offset) {
    uint32_t value = 0;
    std::memcpy(&value, at + offset, 4);
    return value;
}

std::vector<SPair> Pairs() {
    // Makes a writer bound to one offset. The offset is captured by value because the parameter is
    // gone by the time the returned lambda runs; channelAt(4) called with n = 33 puts 33 into
    // bytes 4 to 7.
    auto channelAt = [](size_t offset) {
        return [offset](uint8_t* cond, int n) { PutWord(cond, offset, static_cast<uint32_t>(n)); };
    };
    // A number alone does not name a sensor variable: byte 4 and the word at 8 must be set too,
    // and the number goes to 16. The panel test fills the same offsets by hand.
    auto sensorVariable = [](uint8_t* cond, int n) {
        cond[4] = 1;
        PutWord(cond, 8, 1);
        PutWord(cond, 16, static_cast<uint32_t>(n));
    };
    // The absent number may lie above what the device has, as 40 against 33, or below it, as
    // channel 0 where channels count from 1. The expected status depends on what the number names:
    // a channel or an alarm point.
    return {
        {6190, 6191, 100148, 76, channelAt(4), 1, 3, NET_DVR_CHANNEL_ERROR},
        {5041, 5040, 1468, 76, channelAt(4), 33, 40, NET_DVR_CHANNEL_ERROR},
        // A local sensor's variables: it lists 1 and 2.
        {2058, 2059, 136, 80, sensorVariable, 1, 3, NET_DVR_ERRORALARMPORT},
        {2064, 2065, 828, 4, channelAt(0), 16, 17, NET_DVR_CHANNEL_ERROR},
        {3253, 3254, 324, 108, channelAt(72), 2, 3, NET_DVR_ERRORALARMPORT},
        {3251, 3252, 324, 72, channelAt(36), 2, 5, NET_DVR_CHANNEL_ERROR},
        {3356, 3357, 956, 76, channelAt(4), 1, 0, NET_DVR_CHANNEL_ERROR},
        {3364, 3365, 364, 76, channelAt(4), 1, 0, NET_DVR_CHANNEL_ERROR},
        {3366, 3367, 920, 76, channelAt(4), 1, 0, NET_DVR_CHANNEL_ERROR},
        {3362, 3363, 1696, 76, channelAt(4), 1, 0, NET_DVR_CHANNEL_ERROR},
        {3360, 3361, 1440, 76, channelAt(4), 1, 0, NET_DVR_CHANNEL_ERROR},
        {3352, 3353, 892, 76, channelAt(4), 1, 0, NET_DVR_CHANNEL_ERROR},
        {3216, 3217, 116, 112, channelAt(40), 2, 3, NET_DVR_CHANNEL_ERROR},
        {3350, 3351, 568, 152, channelAt(40), 34, 37, NET_DVR_CHANNEL_ERROR},
    };
}

// Adds nothing of its own; it gives these tests their own group name on top of the fixture that
// supplies m_login.
class NetSdkBatchConfigTest : public simtest::NvrTest {};

// Every pair keeps a record per condition: a fresh one is zero with its
// size word, a write is read back, and an item naming what the device
// lacks fails alone.
TEST_F(NetSdkBatchConfigTest, EachPairKeepsARecordPerCondition) {
    for (const SPair& pair : Pairs()) {
        // Names the read command in a failure message, since one body runs for the whole table.
        SCOPED_TRACE(pair.get);
        // Item 0 names the present number and item 1 the absent one, so a single call must yield
        // both outcomes.
        std::vector<uint8_t> conds(2 * pair.conditionSize, 0);
        pair.name(conds.data(), pair.present);
        pair.name(conds.data() + pair.conditionSize, pair.absent);
        // Filled with 0xEE so that bytes the call left alone can be told from bytes it wrote as
        // zero.
        std::vector<uint8_t> records(2 * pair.recordSize, 0xEE);
        // Starts at 99 so that a slot the call never wrote cannot pass for the success value 0.
        DWORD status[2] = {99, 99};
        // Returns true although item 1 fails: the return value speaks for the batch and status for
        // the single item.
        ASSERT_TRUE(NET_DVR_GetDeviceConfig(m_login, pair.get, 2, conds.data(), conds.size(), status, records.data(),
                                            records.size()));
        EXPECT_EQ(status[0], 0u);
        EXPECT_EQ(status[1], pair.absentStatus);
        uint32_t sizeWord = 0;
        std::memcpy(&sizeWord, records.data(), 4);
        EXPECT_EQ(sizeWord, pair.recordSize);
        EXPECT_EQ(records[pair.recordSize + 4], 0xEE);  // a failed item's record is not written

        // Byte 8 lies behind the size word, so the record goes back with its size intact. The
        // write passes a count of 1, which takes the first condition and record and leaves the
        // second of each unused.
        records[8] = 0x42;
        ASSERT_TRUE(NET_DVR_SetDeviceConfig(m_login, pair.set, 1, conds.data(), pair.conditionSize, status,
                                            records.data(), pair.recordSize));
        EXPECT_EQ(status[0], 0u);
        // Looks into the device's store past the SDK, so the check does not rest on the get
        // command also being right.
        std::vector<uint8_t> kept;
        ASSERT_TRUE(simctl::ReadBatchRecord("nvr", pair.get, conds.data(), pair.conditionSize, &kept));
        EXPECT_EQ(kept[8], 0x42);
        // The pair is read by its get command and written by its set command only.
        EXPECT_FALSE(NET_DVR_GetDeviceConfig(m_login, pair.set, 1, conds.data(), pair.conditionSize, status,
                                             records.data(), pair.recordSize));
    }
}

// An item failure leaves the call true and puts the error into that item's status; a call failure
// returns false and leaves the error to NET_DVR_GetLastError. The steps build on each other, as
// the reads see what the earlier writes stored.
TEST_F(NetSdkBatchConfigTest, FailuresHitOneItemOrTheWholeCall) {
    uint8_t conds[3][112] = {};
    // All three conditions name channel 1 at offset 40 and differ in the stream type at 76, so
    // they address three separate records. These are the dwChannel and dwStreamType that
    // StreamCondition fills by name.
    for (int i = 0; i < 3; ++i) {
        PutWord(conds[i], 40, 1);
        PutWord(conds[i], 76, static_cast<uint32_t>(i));
    }
    uint8_t records[3][116] = {};
    DWORD status[3] = {};
    // Must be armed before the call it is meant for. Items count from 0, so 1 hits the middle
    // condition and its neighbours still succeed.
    simctl::FailBatchItem(1, NET_DVR_DVROPRATEFAILED);
    ASSERT_TRUE(NET_DVR_SetDeviceConfig(m_login, 3217, 3, conds, sizeof(conds), status, records, sizeof(records)));
    EXPECT_EQ(status[0], 0u);
    EXPECT_EQ(status[1], static_cast<DWORD>(NET_DVR_DVROPRATEFAILED));
    EXPECT_EQ(status[2], 0u);
    std::vector<uint8_t> kept;
    // The failed item stored nothing, so no record exists yet for the second condition.
    EXPECT_FALSE(simctl::ReadBatchRecord("nvr", 3216, conds[1], 112, &kept));
    // Only the next batch.
    ASSERT_TRUE(NET_DVR_GetDeviceConfig(m_login, 3216, 3, conds, sizeof(conds), status, records, sizeof(records)));
    EXPECT_EQ(status[1], 0u);

    // A part answer goes through with the stated size word, on the next
    // read only: a write leaves it for the read after it.
    for (auto& record : records) {
        // Each record goes into the write stating its full 116 bytes, so a 58 read later can come
        // only from the armed part answer.
        PutWord(record, 0, 116);
    }
    // Item 2 is to answer 58 of its 116 bytes; item 1 stays whole and serves as the comparison.
    simctl::AnswerBatchItemPart(2, 58);
    ASSERT_TRUE(NET_DVR_SetDeviceConfig(m_login, 3217, 3, conds, sizeof(conds), status, records, sizeof(records)));
    ASSERT_TRUE(NET_DVR_GetDeviceConfig(m_login, 3216, 3, conds, sizeof(conds), status, records, sizeof(records)));
    EXPECT_EQ((std::vector<DWORD>{0, 0, 0}), std::vector<DWORD>(status, status + 3));
    EXPECT_EQ(116u, GetWord(records[1], 0));
    EXPECT_EQ(58u, GetWord(records[2], 0));
    ASSERT_TRUE(NET_DVR_GetDeviceConfig(m_login, 3216, 3, conds, sizeof(conds), status, records, sizeof(records)));
    EXPECT_EQ(116u, GetWord(records[2], 0)) << "the device keeps its whole record";

    // Unlike FailBatchItem, this fails the call as a whole, and it is tied to command 3216.
    simctl::FailNextCall("NET_DVR_GetDeviceConfig", NET_DVR_NETWORK_RECV_TIMEOUT, 1, 3216);
    EXPECT_FALSE(NET_DVR_GetDeviceConfig(m_login, 3216, 3, conds, sizeof(conds), status, records, sizeof(records)));
    EXPECT_EQ(NET_DVR_GetLastError(), static_cast<DWORD>(NET_DVR_NETWORK_RECV_TIMEOUT));
    // A size that does not match the count.
    EXPECT_FALSE(NET_DVR_GetDeviceConfig(m_login, 3216, 3, conds, 112, status, records, sizeof(records)));
    // The call above stated 112 bytes, which is one condition, where a count of 3 needs 336.
    EXPECT_EQ(NET_DVR_GetLastError(), static_cast<DWORD>(NET_DVR_PARAMETER_ERROR));
}

// The platform ids: a recorder whose video channels all are IP channels
// from 33 answers channel 1 as its first one, alarm inputs are numbered
// from 1 with the IP inputs from 33, and a fresh record carries a 20-digit
// id of its own.
TEST(NetSdkBatchConfigGbtTest, TheDemoRecorderAnswersItsChannelAndAlarmInputIds) {
    const LONG login = simtest::LoginDemoRecorder();
    ASSERT_GE(login, 0);
    // The id is compared only for rows whose status is 0.
    struct Item {
        uint32_t number;
        DWORD status;
        const char* id;
    };
    // The rows probe the edges of the two ranges: 4 is answered and 5 is not, 33 is answered and
    // 32 and 34 are not. An id ends in the input's own number, so input 33 gives one ending in
    // 0033.
    const Item items[] = {
        {1, 0, "34020000001340000001"},   {4, 0, "34020000001340000004"},    {33, 0, "34020000001340000033"},
        {0, NET_DVR_ERRORALARMPORT, ""},  {5, NET_DVR_ERRORALARMPORT, ""},   {32, NET_DVR_ERRORALARMPORT, ""},
        {34, NET_DVR_ERRORALARMPORT, ""}, {161, NET_DVR_ERRORALARMPORT, ""},
    };
    const size_t n = sizeof(items) / sizeof(items[0]);
    std::vector<NET_DVR_ALARMIN_INFO> conds(n);
    for (size_t i = 0; i < n; ++i) {
        std::memset(&conds[i], 0, sizeof(NET_DVR_ALARMIN_INFO));
        // The nested stream info carries its own size word. The channel is 1 in every condition,
        // so the outcome can depend on the alarm input number alone.
        conds[i].struStreamInfo.dwSize = sizeof(NET_DVR_STREAM_INFO);
        conds[i].struStreamInfo.dwChannel = 1;
        conds[i].dwAlarmInNum = items[i].number;
    }
    std::vector<NET_DVR_GBT28181_ALARMINCFG> records(n);
    std::vector<DWORD> status(n, 99);
    // All eight items travel in one call, which succeeds although five of them fail.
    ASSERT_TRUE(NET_DVR_GetDeviceConfig(login, 3253, static_cast<DWORD>(n), conds.data(),
                                        static_cast<DWORD>(n * sizeof(NET_DVR_ALARMIN_INFO)), status.data(),
                                        records.data(), static_cast<DWORD>(n * sizeof(NET_DVR_GBT28181_ALARMINCFG))));
    for (size_t i = 0; i < n; ++i) {
        EXPECT_EQ(items[i].status, status[i]) << items[i].number;
        if (items[i].status == 0) {
            // Takes exactly 20 bytes, so the comparison needs no terminator; the byte after them
            // is checked separately.
            EXPECT_EQ(std::string(items[i].id), std::string(reinterpret_cast<const char*>(records[i].alarmInId), 20))
                << items[i].number;
            EXPECT_EQ(0, records[i].alarmInId[20]);
        }
    }

    NET_DVR_STREAM_INFO channels[2] = {};
    for (NET_DVR_STREAM_INFO& c : channels) {
        c.dwSize = sizeof(NET_DVR_STREAM_INFO);
    }
    channels[0].dwChannel = 1;
    channels[1].dwChannel = 2;  // neither analog nor IP: the recorder's channels start at 33
    NET_DVR_GBT28181_CHANINFO_CFG ids[2] = {};
    DWORD channelStatus[2] = {99, 99};
    ASSERT_TRUE(NET_DVR_GetDeviceConfig(login, 3251, 2, channels, sizeof(channels), channelStatus, ids, sizeof(ids)));
    EXPECT_EQ(0u, channelStatus[0]);
    EXPECT_EQ(static_cast<DWORD>(NET_DVR_CHANNEL_ERROR), channelStatus[1]);
    // Same form as the id of alarm input 1, but with 131 where that one has 134, so a mix-up of
    // the two kinds would show.
    EXPECT_STREQ("34020000001310000001", reinterpret_cast<const char*>(ids[0].channelId));
    simctl::Reset();
}

// No fixture prepares this test, so it loads the scenario that holds the panel and calls
// ROV_OVO_Dazo before it logs in.
TEST(NetSdkBatchConfigPanelTest, TheDemoAlarmPanelAnswersItsPointsAndReportCentres) {
    simctl::Reset();
    ASSERT_TRUE(simctl::LoadDefaultScenario());
    ASSERT_TRUE(ROV_OVO_Dazo());
    NET_DVR_DEVICEINFO_V30 info = {};
    const LONG panel = NET_DVR_Login_V30("192.0.2.40", 8000, "admin", "Demo12345", &info);
    ASSERT_GE(panel, 0);
    // Local sensor 1's first variable, the first switch's state, and a
    // second switch variable no switch lists.
    uint8_t points[3][80] = {};
    // Read together with variables by index: the items are (1, 1), (2, 1) and (2, 2), and the last
    // is the one that must fail.
    const uint8_t types[3] = {1, 2, 2};
    const uint32_t variables[3] = {1, 1, 2};
    for (int i = 0; i < 3; ++i) {
        points[i][4] = types[i];
        PutWord(points[i], 8, 1);
        PutWord(points[i], 12, 1);
        PutWord(points[i], 16, variables[i]);
    }
    NET_DVR_ALARM_POINT_CFG pointRecords[3] = {};
    DWORD status[3] = {};
    ASSERT_TRUE(
        NET_DVR_GetDeviceConfig(panel, 2058, 3, points, sizeof(points), status, pointRecords, sizeof(pointRecords)));
    EXPECT_EQ(status[0], 0u);
    EXPECT_EQ(status[1], 0u);
    EXPECT_EQ(status[2], static_cast<DWORD>(NET_DVR_ERRORALARMPORT));
    const NET_DVR_ALARM_POINT_CFG& boiler = pointRecords[0];
    EXPECT_EQ(1u, boiler.dwPointNo);
    EXPECT_STREQ("Boiler", reinterpret_cast<const char*>(boiler.byPointDescribe));
    // The measuring range is signed, and the four alarm limits checked below, 10000 to 100000, lie
    // inside it.
    EXPECT_EQ(-20000, boiler.iMeasureLow);
    EXPECT_EQ(120000, boiler.iMeasureHigh);
    EXPECT_EQ(14, boiler.byAlarmMode);
    EXPECT_EQ((std::vector<int>{10000, 20000, 80000, 100000}),
              std::vector<int>(boiler.iAlarmLimit, boiler.iAlarmLimit + 4));
    EXPECT_EQ(505u, boiler.dwSensitivity);
    EXPECT_EQ(1, boiler.byVariableType);
    EXPECT_EQ(2, pointRecords[1].byVariableType);
    // The sensor answered point number 1, so a record copied from item 0 would fail here.
    EXPECT_EQ(0u, pointRecords[1].dwPointNo);
    // A bare 4-byte number is the whole condition of this pair, so two items make 8 bytes.
    int groups[2] = {1, 2};
    uint8_t centres[2][828] = {};
    ASSERT_TRUE(NET_DVR_SetDeviceConfig(panel, 2065, 2, groups, sizeof(groups), status, centres, sizeof(centres)));
    // The array has three slots from the call before; only the first two belong to this batch.
    EXPECT_EQ(status[0] + status[1], 0u);
    simctl::Reset();
}

}  // namespace

namespace {

// Sets both size words, the outer and the nested one, and leaves the remaining fields zero, so two
// conditions made for the same stream agree in every field.
NET_DVR_MULTI_STREAM_COMPRESSIONCFG_COND StreamCondition(int channel, int type) {
    NET_DVR_MULTI_STREAM_COMPRESSIONCFG_COND cond{};
    cond.dwSize = sizeof(cond);
    cond.struStreamInfo.dwSize = sizeof(NET_DVR_STREAM_INFO);
    cond.struStreamInfo.dwChannel = static_cast<DWORD>(channel);
    cond.dwStreamType = static_cast<DWORD>(type);
    return cond;
}

// The channel's compression block and the multi-stream records of its main,
// sub and event streams are one setting: a fresh channel answers both
// alike, and what either command writes the other reads back. Further
// streams are kept on their own.
TEST_F(NetSdkBatchConfigTest, TheMultiStreamRecordsAndTheCompressionBlockAreOneSetting) {
    constexpr int kChannel = 2;
    // Type 0 is the main stream, 1 the sub stream and anything else the event stream, so callers
    // must pass 0 to 2. The result refers into cfg and is valid only as long as cfg is.
    const auto block = [](NET_DVR_COMPRESSIONCFG_V30& cfg, int type) -> NET_DVR_COMPRESSION_INFO_V30& {
        return type == 0 ? cfg.struNormHighRecordPara : type == 1 ? cfg.struNetPara : cfg.struEventRecordPara;
    };
    // True only if the call succeeds and the item's status is 0; starting at 99 makes an unwritten
    // status count as a failure.
    const auto readStream = [this](int type, NET_DVR_MULTI_STREAM_COMPRESSIONCFG* out) {
        NET_DVR_MULTI_STREAM_COMPRESSIONCFG_COND cond = StreamCondition(kChannel, type);
        DWORD status = 99;
        return NET_DVR_GetDeviceConfig(m_login, 3216, 1, &cond, sizeof(cond), &status, out, sizeof(*out)) &&
               status == 0;
    };
    // Takes the record by value, so the call works on a copy and the caller's record stays as it
    // was.
    const auto writeStream = [this](int type, NET_DVR_MULTI_STREAM_COMPRESSIONCFG in) {
        NET_DVR_MULTI_STREAM_COMPRESSIONCFG_COND cond = StreamCondition(kChannel, type);
        DWORD status = 99;
        return NET_DVR_SetDeviceConfig(m_login, 3217, 1, &cond, sizeof(cond), &status, &in, sizeof(in)) && status == 0;
    };
    // One call fetches the whole block with all three streams. There is no status per item here,
    // so the return value alone decides.
    const auto readBlock = [this](NET_DVR_COMPRESSIONCFG_V30* out) {
        DWORD returned = 0;
        return NET_DVR_GetDVRConfig(m_login, 1040, kChannel, out, sizeof(*out), &returned) != 0;
    };

    NET_DVR_COMPRESSIONCFG_V30 cfg{};
    ASSERT_TRUE(readBlock(&cfg));
    // Runs before any write, so both commands still answer fresh values. Types 0 to 2 are those
    // with a part in the block.
    for (int type = 0; type <= 2; ++type) {
        SCOPED_TRACE(type);
        NET_DVR_MULTI_STREAM_COMPRESSIONCFG stream{};
        ASSERT_TRUE(readStream(type, &stream));
        EXPECT_EQ(0, std::memcmp(&block(cfg, type), &stream.struStreamPara, sizeof(stream.struStreamPara)));
        // A fresh stream is one the capability of a device offers.
        EXPECT_EQ(1u, stream.struStreamPara.byBitrateType);
        EXPECT_EQ(14u, stream.struStreamPara.dwVideoFrameRate);
    }

    NET_DVR_MULTI_STREAM_COMPRESSIONCFG main{};
    ASSERT_TRUE(readStream(0, &main));
    // A fresh stream has 1 here, so finding 0 in the block afterwards proves that the write
    // reached it.
    main.struStreamPara.byBitrateType = 0;
    main.struStreamPara.byVideoEncComplexity = 2;
    ASSERT_TRUE(writeStream(0, main));
    ASSERT_TRUE(readBlock(&cfg));
    EXPECT_EQ(0u, cfg.struNormHighRecordPara.byBitrateType);
    EXPECT_EQ(2u, cfg.struNormHighRecordPara.byVideoEncComplexity);

    // Now the other direction. cfg is the block just read, so the main stream's new values go back
    // with it unchanged.
    cfg.struNetPara.byResolution = 6;
    ASSERT_TRUE(NET_DVR_SetDVRConfig(m_login, 1041, kChannel, &cfg, sizeof(cfg)));
    NET_DVR_MULTI_STREAM_COMPRESSIONCFG sub{};
    ASSERT_TRUE(readStream(1, &sub));
    EXPECT_EQ(6u, sub.struStreamPara.byResolution);
    std::vector<uint8_t> kept;
    NET_DVR_MULTI_STREAM_COMPRESSIONCFG_COND subCond = StreamCondition(kChannel, 1);
    ASSERT_TRUE(simctl::ReadBatchRecord("nvr", 3216, &subCond, sizeof(subCond), &kept));
    // byResolution is the second byte of struStreamPara, hence the + 1.
    EXPECT_EQ(6u, kept[offsetof(NET_DVR_MULTI_STREAM_COMPRESSIONCFG, struStreamPara) + 1]);

    // Type 3 has no part in the block, so writing it must disturb neither the sub stream's 6 nor
    // the main stream's 27.
    NET_DVR_MULTI_STREAM_COMPRESSIONCFG third{};
    ASSERT_TRUE(readStream(3, &third));
    third.struStreamPara.byResolution = 3;
    ASSERT_TRUE(writeStream(3, third));
    ASSERT_TRUE(readBlock(&cfg));
    EXPECT_EQ(6u, cfg.struNetPara.byResolution);
    EXPECT_EQ(27u, cfg.struNormHighRecordPara.byResolution);
}

}  // namespace
