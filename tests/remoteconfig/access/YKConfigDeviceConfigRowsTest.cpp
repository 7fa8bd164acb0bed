#include "CYKRemErrorCode.h"
#include "DeviceConfigClasses.h"
#include "DeviceConfigRows.h"

#include "sim/SimTestFixture.h"

#include <cstring>
#include <memory>
#include <set>

namespace deviceconfigrows {
namespace {

using DeviceConfigRowsTest = simtest::NvrTest;

std::unique_ptr<YKConfig::DeviceConfigInterface> Bound(const YKConfig::SDeviceConfigRow& row, LONG login) {
    std::unique_ptr<YKConfig::DeviceConfigInterface> accessor(row.create());
    if (accessor) {
        accessor->SetUserID(login);
    }
    return accessor;
}

// Every row's structure, size, commands and channel are what the device
// takes: a read answers, a changed byte written reaches the device, and a
// read-only row sends nothing and fails the write without an error of its own.
TEST_F(DeviceConfigRowsTest, EveryRowReadsAndWritesOnTheDevice) {
    std::set<int> ids;
    for (const YKConfig::SDeviceConfigRow& row : YKConfig::DeviceConfigRows()) {
        SCOPED_TRACE(row.className);
        EXPECT_TRUE(ids.insert(row.configId).second) << "config id listed twice";
        if (row.secondConfigId != 0) {
            EXPECT_TRUE(ids.insert(row.secondConfigId).second) << "config id listed twice";
        }
        auto accessor = Bound(row, m_login);
        ASSERT_NE(accessor, nullptr);
        std::vector<uint8_t> block(row.size, 0);
        if (row.readCall == nullptr) {
            const size_t calls = simctl::CallLog().size();
            EXPECT_EQ(accessor->GetConfig(block.data(), 0), 0);
            EXPECT_EQ(simctl::CallLog().size(), calls);
        } else {
            const size_t reads = simctl::CountCalls(row.readCall);
            ASSERT_EQ(accessor->GetConfig(block.data(), 0), 1) << "error " << NET_DVR_GetLastError();
            EXPECT_GT(simctl::CountCalls(row.readCall), reads);
        }

        if (std::string(row.className) == "CheckTimeConfig") {
            continue;  // the device clock runs on: no byte reads back as written
        }
        const size_t edited = row.size - 1;
        block[edited] ^= 0x5A;
        ASSERT_EQ(accessor->SetConfig(block.data()), 1);
        EXPECT_EQ(accessor->Changed(), 1);
        if (row.writeCall == nullptr) {
            CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, 77);
            const size_t calls = simctl::CallLog().size();
            EXPECT_EQ(accessor->UpdateToDevice(), 0);
            EXPECT_EQ(simctl::CallLog().size(), calls);
            EXPECT_EQ(CYKRemErrorCode::CodeOf(CYKRemErrorCode::GetInstance()->GetYKRemInterLastError()), 77);
            continue;
        }
        const size_t writes = simctl::CountCalls(row.writeCall);
        ASSERT_EQ(accessor->UpdateToDevice(), 1) << "error " << NET_DVR_GetLastError();
        EXPECT_GT(simctl::CountCalls(row.writeCall), writes);
        if (std::string(row.writeCall) == "NET_DVR_RemoteControl" || row.readCall == nullptr) {
            continue;  // an action, not a stored setting
        }
        EXPECT_EQ(accessor->Changed(), 0);
        auto reader = Bound(row, m_login);
        std::vector<uint8_t> onDevice(row.size, 0);
        ASSERT_EQ(reader->GetConfig(onDevice.data(), 0), 1);
        EXPECT_EQ(onDevice, block);
    }
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        EXPECT_TRUE(call.ok) << call.function << " " << call.detail << " error " << call.error;
    }
}

// On the demo recorder no row asks for a command it does not know or with a
// size it does not take.
TEST(DeviceConfigRowsDemoTest, ReadsOnTheDemoRecorderAreUnderstood) {
    const LONG login = simtest::LoginDemoRecorder();
    ASSERT_GE(login, 0);
    for (const YKConfig::SDeviceConfigRow& row : YKConfig::DeviceConfigRows()) {
        SCOPED_TRACE(row.className);
        auto accessor = Bound(row, login);
        std::vector<uint8_t> block(row.size, 0);
        if (!accessor->GetConfig(block.data(), 0) && row.readCall != nullptr) {
            const DWORD code = NET_DVR_GetLastError();
            EXPECT_NE(code, static_cast<DWORD>(NET_DVR_PARAMETER_ERROR));
            EXPECT_NE(code, static_cast<DWORD>(NET_DVR_NOSUPPORT));
        }
    }
    simctl::Reset();
}

TEST_F(DeviceConfigRowsTest, RowsAreFoundByEitherConfigId) {
    const struct {
        int id;
        const char* className;
    } cases[] = {
        {8, "SoftHardwareConfig"},    {8193, "SoftHardwareConfig"},      {2, "NetWorkConfig"}, {8194, "NetWorkConfig"},
        {24, "NetworkBondingConfig"}, {8195, "NetworkBondingConfig"},    {26, "RTSPConfig"},   {8208, "RTSPConfig"},
        {80, "IPCCustomProConfig"},   {13001, "IPChannelSecurityState"}, {10, "UserRight"}};
    for (const auto& c : cases) {
        const YKConfig::SDeviceConfigRow* row = YKConfig::FindDeviceConfigRow(c.id);
        ASSERT_NE(row, nullptr) << c.id;
        EXPECT_STREQ(row->className, c.className);
    }
    EXPECT_EQ(YKConfig::FindDeviceConfigRow(0), nullptr);
    EXPECT_EQ(YKConfig::FindDeviceConfigRow(11), nullptr);
}

TEST_F(DeviceConfigRowsTest, SameRecordAccessorsKeepSeparateCopies) {
    YKConfig::FTPConfig first;
    YKConfig::SecondFTPConfig second;
    first.SetUserID(m_login);
    second.SetUserID(m_login);
    NET_DVR_FTPCFG a{}, b{};
    ASSERT_EQ(first.GetConfig(&a, 0), 1);
    ASSERT_EQ(second.GetConfig(&b, 0), 1);
    a.byRes[10] ^= 0x7E;
    ASSERT_EQ(first.SetConfig(&a), 1);
    EXPECT_EQ(second.Changed(), 0);
    ASSERT_EQ(first.UpdateToDevice(), 1);
    NET_DVR_FTPCFG seen{};
    ASSERT_EQ(second.GetConfig(&seen, 1), 1);
    EXPECT_EQ(std::memcmp(&seen, &b, sizeof(seen)), 0);
}

TEST_F(DeviceConfigRowsTest, LargeAlarmOutputListMovesWhole) {
    YKConfig::IPAlarmOutV40Config accessor;
    accessor.SetUserID(m_login);
    std::vector<uint8_t> block(164104, 0xEE);
    ASSERT_EQ(accessor.GetConfig(block.data(), 0), 1);
    const auto calls = simctl::CallLog();
    ASSERT_FALSE(calls.empty());
    EXPECT_NE(calls.back().detail.find("command=6185 channel=0 size=164104"), std::string::npos) << calls.back().detail;
    EXPECT_NE(block.back(), 0xEE) << "the last byte came from the device";
}

}  // namespace
}  // namespace deviceconfigrows
