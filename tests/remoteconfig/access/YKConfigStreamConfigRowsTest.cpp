#include "StreamConfigClasses.h"
#include "StreamConfigRows.h"
#include "CYKRemErrorCode.h"

#include "sim/SimTestFixture.h"
#include "simctl/SimDeviceControl.h"

#include <cstring>
#include <memory>
#include <set>
#include <string>

namespace streamconfigrows {
namespace {

// The channel argument that addresses the first item of a row's kind.
int FirstChannel(YKConfig::EStreamChannel meaning) {
    switch (meaning) {
        case YKConfig::EStreamChannel::Channel:
        case YKConfig::EStreamChannel::PanelNumber:
            return 1;
        case YKConfig::EStreamChannel::PanelSlot:
            return (1 << 16) | 1;
        default:
            return 0;
    }
}
// The points of an alarm panel, which a recorder does not have.
bool PanelPoint(const YKConfig::SStreamConfigRow& row) {
    return row.configId >= 12289 && row.configId <= 12303 && row.configId != 12295 && row.configId != 12296;
}
// The display outputs of encoder cards are addressed by display channel
// number, from 1.
int RowChannel(const YKConfig::SStreamConfigRow& row) { return row.configId == 8232 ? 1 : FirstChannel(row.channel); }

// Records of the generic calls that do not begin with their own size.
bool BeginsWithSize(const YKConfig::SStreamConfigRow& row) {
    const std::string name = row.className;
    return name != "AudioConfig" && name != "AudioInputConfig";
}

using StreamConfigRowsTest = simtest::NvrTest;

// Every row's structure size and commands are what the device takes: a
// read answers, and a write of an edit reaches the device. A read-only row
// sends nothing, fails the write and copies to no channel, without an error
// of its own. A write-only row reads nothing until a page has set it.
void ExpectRowsReadAndWrite(LONG login, bool panelPoints) {
    std::set<int> ids;
    for (const YKConfig::SStreamConfigRow& row : YKConfig::StreamConfigRows()) {
        SCOPED_TRACE(row.className);
        EXPECT_TRUE(ids.insert(row.configId).second) << "config id listed twice";
        if (PanelPoint(row) != panelPoints) {
            continue;
        }
        std::unique_ptr<YKConfig::StreamConfigInterface> accessor(row.create());
        ASSERT_NE(accessor, nullptr);
        accessor->SetUserID(login);
        const int channel = RowChannel(row);
        std::vector<uint8_t> block(row.size, 0);
        if (row.readCall == nullptr) {
            CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, 77);
            const size_t calls = simctl::CallLog().size();
            EXPECT_EQ(accessor->GetConfig(block.data(), channel, 0), 0);
            EXPECT_EQ(simctl::CallLog().size(), calls);
            EXPECT_EQ(CYKRemErrorCode::CodeOf(CYKRemErrorCode::GetInstance()->GetYKRemInterLastError()), 77);
            block[row.size - 1] = 0x5A;
            ASSERT_EQ(accessor->SetConfig(block.data(), channel), 1);
            std::vector<uint8_t> seen(row.size, 0);
            EXPECT_EQ(accessor->GetConfig(seen.data(), channel, 0), 1);
            EXPECT_EQ(seen, block);
            EXPECT_EQ(simctl::CallLog().size(), calls);
            continue;  // what a write does is the camera's (the IP camera tests)
        }
        const size_t reads = simctl::CountCalls(row.readCall);
        ASSERT_EQ(accessor->GetConfig(block.data(), channel, 0), 1) << "error " << NET_DVR_GetLastError();
        EXPECT_EQ(simctl::CountCalls(row.readCall), reads + 1);
        const bool generic = std::string(row.readCall) == "NET_DVR_GetDVRConfig";
        if (!row.ownTransfer && BeginsWithSize(row)) {
            EXPECT_EQ(std::memcmp(block.data(), &row.size, 4), 0) << "the block begins with its size";
        }

        // Past the size word, and within the range of the picture values.
        const size_t edited = row.ownTransfer && !generic ? 8 : row.size - 1;
        block[edited] ^= 0x5A;
        ASSERT_EQ(accessor->SetConfig(block.data(), channel), 1);
        EXPECT_EQ(accessor->Changed(channel), 1);
        if (row.writeCall == nullptr) {
            CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, 77);
            const size_t calls = simctl::CallLog().size();
            EXPECT_EQ(accessor->UpdateToDevice(channel), 0);
            EXPECT_EQ(simctl::CallLog().size(), calls);
            EXPECT_EQ(CYKRemErrorCode::CodeOf(CYKRemErrorCode::GetInstance()->GetYKRemInterLastError()), 77);
            EXPECT_EQ(accessor->CopyTo(channel, {channel + 1}), 0);
            continue;
        }
        const size_t writes = simctl::CountCalls(row.writeCall);
        ASSERT_EQ(accessor->UpdateToDevice(channel), 1) << "error " << NET_DVR_GetLastError();
        EXPECT_EQ(simctl::CountCalls(row.writeCall), writes + 1);
        EXPECT_EQ(accessor->Changed(channel), 0);
        std::unique_ptr<YKConfig::StreamConfigInterface> reader(row.create());
        reader->SetUserID(login);
        std::vector<uint8_t> onDevice(row.size, 0);
        ASSERT_EQ(reader->GetConfig(onDevice.data(), channel, 0), 1);
        EXPECT_EQ(onDevice, block);
    }
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        EXPECT_TRUE(call.ok) << call.function << " " << call.detail << " error " << call.error;
    }
}

TEST_F(StreamConfigRowsTest, EveryRowReadsAndWritesOnTheDevice) {
    // One 2-BNC encoder card, display channels 1 and 2.
    simctl::SetAbilityBytes("nvr", 625, 5352, 4, {1});
    simctl::SetAbilityBytes("nvr", 625, 5352, 8, {22, 4, 2, 0, 0});
    ExpectRowsReadAndWrite(m_login, false);
}

// The points of an alarm panel on the demo panel, each kind's first.
TEST(StreamConfigRowsPanelTest, EveryPanelRowReadsAndWritesOnThePanel) {
    const LONG login = simtest::LoginDemoPanel();
    ASSERT_GE(login, 0);
    simctl::ClearCallLog();
    ExpectRowsReadAndWrite(login, true);
    simctl::Reset();
}

// On the demo recorder no row asks for a command it does not know or with a
// size it does not take, on channel 1 or on its first channel.
TEST(StreamConfigRowsDemoTest, ReadsOnTheDemoRecorderAreUnderstood) {
    const LONG login = simtest::LoginDemoRecorder();
    ASSERT_GE(login, 0);
    for (const YKConfig::SStreamConfigRow& row : YKConfig::StreamConfigRows()) {
        SCOPED_TRACE(row.className);
        std::unique_ptr<YKConfig::StreamConfigInterface> accessor(row.create());
        accessor->SetUserID(login);
        std::vector<uint8_t> block(row.size, 0);
        for (int channel : {1, 33}) {
            if (!accessor->GetConfig(block.data(), channel, 0) && row.readCall != nullptr) {
                const DWORD code = NET_DVR_GetLastError();
                EXPECT_NE(code, static_cast<DWORD>(NET_DVR_PARAMETER_ERROR)) << channel;
                EXPECT_NE(code, static_cast<DWORD>(NET_DVR_NOSUPPORT)) << channel;
            }
        }
    }
    simctl::Reset();
}

TEST_F(StreamConfigRowsTest, FactoryRowsAreFoundByConfigId) {
    const YKConfig::SStreamConfigRow* row = YKConfig::FindStreamConfigRow(8229);
    ASSERT_NE(row, nullptr);
    EXPECT_STREQ(row->className, "ScheduleTaskConfig");
    EXPECT_EQ(row->getCommand, 3381);
    EXPECT_EQ(row->setCommand, 3380);
    row = YKConfig::FindStreamConfigRow(8193);
    ASSERT_NE(row, nullptr);
    EXPECT_STREQ(row->className, "PictureColorConfig");
    EXPECT_TRUE(row->ownTransfer);
    EXPECT_EQ(row->size, 24u);
    const struct {
        int id;
        const char* className;
        const char* readCall;
        const char* writeCall;
    } cases[] = {
        {11, "UserRightV40", "NET_DVR_GetDVRConfig", "NET_DVR_SetDVRConfig"},
        {8195, "CompressionConfig", "NET_DVR_GetDVRConfig", "NET_DVR_SetDVRConfig"},
        {8205, "PictureV40Config", "NET_DVR_GetDVRConfig", "NET_DVR_SetDVRConfig"},
        {8216, "VideoOutConfig", "NET_DVR_GetDVRConfig", nullptr},
        {8220, "IPCPassWordConfig", nullptr, "NET_DVR_SetDVRConfig"},
        {8231, "FisheyeDisplayConfig", "NET_DVR_GetDVRConfig", "NET_DVR_SetDVRConfig"},
    };
    for (const auto& c : cases) {
        row = YKConfig::FindStreamConfigRow(c.id);
        ASSERT_NE(row, nullptr) << c.id;
        EXPECT_STREQ(row->className, c.className);
        EXPECT_EQ(row->readCall == nullptr, c.readCall == nullptr) << c.id;
        EXPECT_EQ(row->writeCall == nullptr, c.writeCall == nullptr) << c.id;
    }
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
