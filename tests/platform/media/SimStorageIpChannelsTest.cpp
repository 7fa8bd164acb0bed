#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "sim/SimTestFixture.h"
#include "sim/MediaTestStreams.h"
#include "StorageServerLogin.h"
#include "simctl/SimMediaControl.h"

namespace kelo_sim_storage_ip_channels_test {

using kelotest::ClockSeconds;

NET_DVR_IPPARACFG_V40 ReadIpChannels(LONG login) {
    NET_DVR_IPPARACFG_V40 record{};
    DWORD returned = 0;
    EXPECT_TRUE(NET_DVR_GetDVRConfig(login, NET_DVR_GET_IPPARACFG_V40, 0, &record, sizeof(record), &returned))
        << NET_DVR_GetLastError();
    return record;
}

bool Records(const char* device, int channel) {
    const time_t now = ClockSeconds();
    return !simctl::Recordings(device, channel, now - 2 * 86400, now - 3600).empty();
}

// The storage server of the scenario: its IP channels 33 and 34 record
// "cam" and the cut-off "cam-off".
class SimStorageIpChannelsTest : public simtest::SimTest {
protected:
    void SetUp() override {
        simtest::SimTest::SetUp();
        simctl::SetTime(kelotest::kMediaTestWallMs);
        ASSERT_NO_FATAL_FAILURE(kelotest::AddStorageServerAndLogIn(&m_store));
    }

    LONG m_store = -1;
};

// A written record adds and removes what the server records: a slot that
// names a camera directly or through a recorder's channel showing it, and a
// freed slot that records nothing any more.
TEST_F(SimStorageIpChannelsTest, WritingTheIpChannelsChangesWhatTheServerRecords) {
    ASSERT_TRUE(Records("store", 33));
    ASSERT_FALSE(Records("store", 35));
    NET_DVR_IPPARACFG_V40 record = ReadIpChannels(m_store);
    ASSERT_EQ(record.lStartDigitalChan, 33);
    std::memset(&record.struStreamMode[0], 0, sizeof(NET_DVR_STREAM_MODE));
    // Slot 2: the recorder's IP channel 33, which shows "cam".
    NET_DVR_IPDEVINFO& recorder = record.struIPDevInfo[5];
    recorder.byEnable = 1;
    std::strncpy(recorder.struIP.sIpV4, "192.0.2.10", sizeof(recorder.struIP.sIpV4));
    recorder.wPort = 8000;
    record.struStreamMode[2].uGetStream.struChanInfo.byIPID = 6;
    record.struStreamMode[2].uGetStream.struChanInfo.byChannel = 33;
    // Slot 3: a device number past the table names nothing.
    record.struStreamMode[3].uGetStream.struChanInfo.byIPID = 200;
    record.struStreamMode[3].uGetStream.struChanInfo.byChannel = 1;
    ASSERT_TRUE(NET_DVR_SetDVRConfig(m_store, NET_DVR_SET_IPPARACFG_V40, 0, &record, sizeof(record)))
        << NET_DVR_GetLastError();

    EXPECT_FALSE(Records("store", 33)) << "the freed slot records nothing";
    EXPECT_TRUE(Records("store", 35)) << "the added slot records the recorder's camera";
    EXPECT_FALSE(Records("store", 36));
    const NET_DVR_IPPARACFG_V40 back = ReadIpChannels(m_store);
    EXPECT_EQ(back.struStreamMode[2].uGetStream.struChanInfo.byIPID, 6) << "the server keeps what was written";

    // Written back, the first slot records its camera again.
    record.struStreamMode[0].uGetStream.struChanInfo.byIPID = 6;
    record.struStreamMode[0].uGetStream.struChanInfo.byChannel = 33;
    ASSERT_TRUE(NET_DVR_SetDVRConfig(m_store, NET_DVR_SET_IPPARACFG_V40, 0, &record, sizeof(record)));
    EXPECT_TRUE(Records("store", 33));
}

TEST_F(SimStorageIpChannelsTest, ARecordersIpChannelsStayAsTheScenarioMadeThem) {
    const LONG nvr = LoginNvr();
    ASSERT_GE(nvr, 0);
    NET_DVR_IPPARACFG_V40 record = ReadIpChannels(nvr);
    std::memset(&record.struStreamMode[0], 0, sizeof(NET_DVR_STREAM_MODE));
    ASSERT_TRUE(NET_DVR_SetDVRConfig(nvr, NET_DVR_SET_IPPARACFG_V40, 0, &record, sizeof(record)));
    EXPECT_TRUE(Records("nvr", 33));
}

// The demo's storage server numbers its IP channels from 1, as the storage
// server windows expect: no analog channels, its two cameras on 1 and 2.
TEST(SimDemoStorageServer, NumbersItsIpChannelsFromOne) {
    simctl::Reset();
    std::string error;
    ASSERT_TRUE(simctl::LoadScenarioText(simctl::DemoScenarioText(), &error)) << error;
    ASSERT_TRUE(ROV_OVO_Dazo());
    simctl::SetTime(kelotest::kMediaTestWallMs);
    NET_DVR_DEVICEINFO_V30 info{};
    const LONG login = NET_DVR_Login_V30("192.0.2.50", 8000, "admin", "Demo12345", &info);
    ASSERT_GE(login, 0) << NET_DVR_GetLastError();
    const NET_DVR_IPPARACFG_V40 record = ReadIpChannels(login);
    EXPECT_EQ(record.lStartDigitalChan, 1);
    EXPECT_EQ(record.dwAnalogChanNum, 0u);
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_EQ(record.struStreamMode[slot].byGetStreamType, 0) << slot;
        EXPECT_EQ(record.struStreamMode[slot].uGetStream.struChanInfo.byIPID != 0, slot < 2) << slot;
    }
    EXPECT_TRUE(Records("storage", 1));
    EXPECT_TRUE(Records("storage", 2));
    NET_DVR_Logout_V30(login);
    simctl::Reset();
}

}  // namespace kelo_sim_storage_ip_channels_test
