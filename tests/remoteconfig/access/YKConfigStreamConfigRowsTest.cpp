#include "StreamConfigClasses.h"
#include "StreamConfigRows.h"

#include "../../platform/sim/SimTestFixture.h"

#include <cstring>
#include <memory>
#include <set>

namespace streamconfigrows {
namespace {

// The channel argument that addresses the first item of a row's kind.
int FirstChannel(YKConfig::EStreamChannel meaning) { return meaning == YKConfig::EStreamChannel::Channel ? 1 : 0; }

using StreamConfigRowsTest = simtest::NvrTest;

// Every row's structure size and commands are what the device takes: a
// read answers, and a write of an edit is read back from the device.
TEST_F(StreamConfigRowsTest, EveryRowReadsAndWritesOnTheDevice) {
    std::set<int> ids;
    for (const YKConfig::SStreamConfigRow& row : YKConfig::StreamConfigRows()) {
        SCOPED_TRACE(row.className);
        EXPECT_TRUE(ids.insert(row.configId).second) << "config id listed twice";
        std::unique_ptr<YKConfig::StreamConfigInterface> accessor(row.create());
        ASSERT_NE(accessor, nullptr);
        accessor->SetUserID(m_login);
        const int channel = FirstChannel(row.channel);
        std::vector<uint8_t> block(row.size, 0);
        ASSERT_EQ(accessor->GetConfig(block.data(), channel, 0), 1) << "error " << NET_DVR_GetLastError();
        EXPECT_EQ(std::memcmp(block.data(), &row.size, 4), 0) << "the block begins with its size";

        block[row.size - 1] ^= 0x5A;
        ASSERT_EQ(accessor->SetConfig(block.data(), channel), 1);
        EXPECT_EQ(accessor->Changed(channel), 1);
        ASSERT_EQ(accessor->UpdateToDevice(channel), 1) << "error " << NET_DVR_GetLastError();
        std::vector<uint8_t> onDevice;
        ASSERT_TRUE(simctl::ReadDeviceConfig("nvr", static_cast<uint32_t>(row.getCommand), channel, &onDevice));
        EXPECT_EQ(onDevice, block);
    }
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        EXPECT_TRUE(call.ok) << call.function << " " << call.detail << " error " << call.error;
    }
}

TEST_F(StreamConfigRowsTest, FactoryRowsAreFoundByConfigId) {
    const YKConfig::SStreamConfigRow* row = YKConfig::FindStreamConfigRow(8229);
    ASSERT_NE(row, nullptr);
    EXPECT_STREQ(row->className, "ScheduleTaskConfig");
    EXPECT_EQ(row->getCommand, 3381);
    EXPECT_EQ(row->setCommand, 3380);
    EXPECT_EQ(YKConfig::FindStreamConfigRow(8193), nullptr);
    EXPECT_EQ(YKConfig::FindStreamConfigRow(-1), nullptr);
}

// The holiday accessors share one structure but keep their own caches and
// reach their own blocks on the device.
TEST_F(StreamConfigRowsTest, HolidayAccessorsKeepSeparateCopies) {
    YKConfig::MotionHolidayConfig motion;
    YKConfig::VideoLostHolidayConfig videoLost;
    motion.SetUserID(m_login);
    videoLost.SetUserID(m_login);
    NET_DVR_HOLIDAY_HANDLE motionBlock{}, lostBlock{};
    ASSERT_EQ(motion.GetConfig(&motionBlock, 1, 0), 1);
    ASSERT_EQ(videoLost.GetConfig(&lostBlock, 1, 0), 1);

    motionBlock.byRes[0] = 7;
    ASSERT_EQ(motion.SetConfig(&motionBlock, 1), 1);
    ASSERT_EQ(motion.UpdateToDevice(1), 1);
    NET_DVR_HOLIDAY_HANDLE seen{};
    ASSERT_EQ(videoLost.GetConfig(&seen, 1, 0), 1);
    EXPECT_EQ(seen.byRes[0], lostBlock.byRes[0]);
    EXPECT_EQ(videoLost.Changed(1), 0);
    ASSERT_EQ(videoLost.GetConfig(&seen, 1, 1), 1);
    EXPECT_NE(seen.byRes[0], 7) << "the device keeps the two kinds apart";
}

}  // namespace
}  // namespace streamconfigrows
