// A device that answers a record read with part of the record (fewer bytes
// than asked, or a size word below the record): the whole-device and the
// per-channel accessor take it as a failed read, recorded as wrong data from
// the device, keep the copies they had and send nothing back on a save.
#include <cstdint>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "AbsDevConfigWithSameGet.h"
#include "AbsStreamConfigWithSameGet.h"
#include "AccessorTestFixture.h"
#include "RecordAnswer.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"

namespace partrecord {
namespace {

// The device service record (260 bytes, size word first) and a channel's
// record schedule (508 bytes, size word first).
constexpr uint32_t kServerGet = 3257;
constexpr uint32_t kScheduleGet = 1004;
constexpr int kScheduleChannel = 1;

class CServerProbe : public YKConfig::AbsDevConfigWithSameGet<NET_DVR_DEVSERVER_CFG> {
public:
    CServerProbe() : AbsDevConfigWithSameGet<NET_DVR_DEVSERVER_CFG>(kServerGet, kServerGet + 1, 1) {}
};

class CScheduleProbe : public YKConfig::AbsStreamConfigWithSameGet<NET_DVR_RECORD_V30> {
public:
    CScheduleProbe() : AbsStreamConfigWithSameGet<NET_DVR_RECORD_V30>(kScheduleGet, kScheduleGet + 1) {}
};

class PartRecordTest : public accessortest::AccessorTest {
protected:
    // The device's block for the command with its size word set to `stated`.
    static void StateSize(uint32_t command, int channel, uint32_t stated) {
        std::vector<uint8_t> block;
        ASSERT_TRUE(simctl::ReadDeviceConfig("nvr", command, channel, &block));
        std::memcpy(block.data(), &stated, sizeof(stated));
        ASSERT_TRUE(simctl::WriteDeviceConfig("nvr", command, channel, block));
    }
};

TEST(RecordAnswerTest, AnAnswerIsWholeOnlyWithEveryByteAndNoSmallerSizeWord) {
    struct SCase {
        uint32_t stated;
        size_t returned;
        bool whole;
    };
    const size_t size = sizeof(NET_DVR_DEVSERVER_CFG);
    const SCase cases[] = {
        {static_cast<uint32_t>(size), size, true},      {0, size, true},  // a device that states no size
        {static_cast<uint32_t>(size + 4), size, true},  {static_cast<uint32_t>(size / 2), size, false},
        {static_cast<uint32_t>(size - 1), size, false}, {static_cast<uint32_t>(size), size / 2, false},
        {static_cast<uint32_t>(size), 0, false},
    };
    for (const SCase& c : cases) {
        NET_DVR_DEVSERVER_CFG record{};
        record.dwSize = c.stated;
        EXPECT_EQ(c.whole, YKConfig::RecordAnswer::Whole(record, c.returned)) << c.stated << " " << c.returned;
    }
    // A record without a size word is judged by the bytes alone.
    const NET_DVR_NTPPARA plain{};
    EXPECT_TRUE(YKConfig::RecordAnswer::Whole(plain, sizeof(plain)));
    EXPECT_FALSE(YKConfig::RecordAnswer::Whole(plain, sizeof(plain) - 1));
}

TEST_F(PartRecordTest, APartRecordIsAFailedReadAndNothingIsSentBack) {
    struct SCase {
        const char* what;
        bool halfServer;
        bool halfSchedule;
    };
    const SCase cases[] = {
        {"whole records", false, false},
        {"the device record short by half", true, false},
        {"the channel record short by half", false, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(StateSize(
            kServerGet, -1, c.halfServer ? sizeof(NET_DVR_DEVSERVER_CFG) / 2 : sizeof(NET_DVR_DEVSERVER_CFG)));
        ASSERT_NO_FATAL_FAILURE(
            StateSize(kScheduleGet, kScheduleChannel,
                      c.halfSchedule ? sizeof(NET_DVR_RECORD_V30) / 2 : sizeof(NET_DVR_RECORD_V30)));
        CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, 77);
        simctl::ClearCallLog();

        CServerProbe server;
        server.SetUserID(m_login);
        NET_DVR_DEVSERVER_CFG serverRecord;
        std::memset(&serverRecord, 0x11, sizeof(serverRecord));
        EXPECT_EQ(c.halfServer ? 0 : 1, server.GetConfig(&serverRecord, 0));
        CScheduleProbe schedule;
        schedule.SetUserID(m_login);
        NET_DVR_RECORD_V30 scheduleRecord;
        std::memset(&scheduleRecord, 0x11, sizeof(scheduleRecord));
        EXPECT_EQ(c.halfSchedule ? 0 : 1, schedule.GetConfig(&scheduleRecord, kScheduleChannel, 0));

        if (c.halfServer || c.halfSchedule) {
            EXPECT_EQ(Pair(1, NET_DVR_NETWORK_ERRORDATA), Error());
        } else {
            EXPECT_EQ(Pair(0, 77), Error());
        }
        // The page's buffer keeps what it held.
        const auto* serverBytes = reinterpret_cast<const uint8_t*>(&serverRecord);
        EXPECT_EQ(c.halfServer, serverBytes[sizeof(serverRecord) - 1] == 0x11);
        const auto* scheduleBytes = reinterpret_cast<const uint8_t*>(&scheduleRecord);
        EXPECT_EQ(c.halfSchedule, scheduleBytes[sizeof(scheduleRecord) - 1] == 0x11);

        // A save after a failed read has no device copy to send over.
        schedule.UpdateToDevice(kScheduleChannel);
        if (c.halfSchedule) {
            EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_SetDVRConfig"));
        }
    }
}

// A size word of none, or above the record's size, is a whole record: the
// accessors take it in with its own size in the size word, so what a save
// sends back describes what is sent; every other byte stays as read.
TEST_F(PartRecordTest, AWrongSizeWordIsTakenInAsTheRecordsOwnSize) {
    const uint32_t serverSize = sizeof(NET_DVR_DEVSERVER_CFG);
    const uint32_t scheduleSize = sizeof(NET_DVR_RECORD_V30);
    for (const bool above : {false, true}) {
        SCOPED_TRACE(above ? "above the record" : "none");
        ASSERT_NO_FATAL_FAILURE(StateSize(kServerGet, -1, above ? 2 * serverSize + 4 : 0));
        ASSERT_NO_FATAL_FAILURE(StateSize(kScheduleGet, kScheduleChannel, above ? 2 * scheduleSize + 4 : 0));
        std::vector<uint8_t> serverHeld;
        std::vector<uint8_t> scheduleHeld;
        ASSERT_TRUE(simctl::ReadDeviceConfig("nvr", kServerGet, -1, &serverHeld));
        ASSERT_TRUE(simctl::ReadDeviceConfig("nvr", kScheduleGet, kScheduleChannel, &scheduleHeld));
        std::memcpy(serverHeld.data(), &serverSize, sizeof(serverSize));
        std::memcpy(scheduleHeld.data(), &scheduleSize, sizeof(scheduleSize));

        CServerProbe server;
        server.SetUserID(m_login);
        NET_DVR_DEVSERVER_CFG serverRecord{};
        ASSERT_EQ(1, server.GetConfig(&serverRecord, 0));
        EXPECT_EQ(serverSize, serverRecord.dwSize);
        EXPECT_EQ(0, server.Changed());
        CScheduleProbe schedule;
        schedule.SetUserID(m_login);
        NET_DVR_RECORD_V30 scheduleRecord{};
        ASSERT_EQ(1, schedule.GetConfig(&scheduleRecord, kScheduleChannel, 0));
        EXPECT_EQ(scheduleSize, scheduleRecord.dwSize);
        EXPECT_EQ(0, schedule.Changed(kScheduleChannel));

        ASSERT_EQ(1, server.UpdateToDevice());
        ASSERT_EQ(1, schedule.UpdateToDevice(kScheduleChannel));
        std::vector<uint8_t> serverSent;
        std::vector<uint8_t> scheduleSent;
        ASSERT_TRUE(simctl::ReadDeviceConfig("nvr", kServerGet, -1, &serverSent));
        ASSERT_TRUE(simctl::ReadDeviceConfig("nvr", kScheduleGet, kScheduleChannel, &scheduleSent));
        EXPECT_EQ(serverHeld, serverSent);
        EXPECT_EQ(scheduleHeld, scheduleSent);
    }
}

}  // namespace
}  // namespace partrecord
