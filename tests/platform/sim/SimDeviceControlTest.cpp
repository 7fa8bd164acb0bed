/*
 * Drives a simulated recorder and a camera through SDK calls, and through the simctl calls that
 * break, delay or inspect them. Each test starts from the same scenario, loaded by the fixture,
 * and works on the recorder's login. Faults, delays and list answers are set by device id, while
 * the SDK calls that meet them go by login handle. Where an effect comes later, as with a delayed
 * read or an audio exception, the test polls a counter instead of sleeping for a guessed time.
 */
#include <atomic>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "sim/SimTestFixture.h"
#include "Zul.h"
#include "simctl/SimDeviceControl.h"

namespace {

// A recorder whose IP alarm input table lists records 1 and 4, with a
// network disk, a zero channel and two IPv6 addresses on its card; a camera
// without audio.
const char kChannelScenario[] = R"({
  "devices": [
    { "id": "rec", "address": "192.0.2.10", "password": "Pass1234", "deviceType": 2201, "analogChannels": 2,
      "zeroChannels": 2, "alarmInputs": 1,
      "ipAlarmInputs": [ { "index": 4, "ipDevice": 2, "input": 3, "name": "Back door" },
                         { "index": 1, "ipDevice": 1, "input": 1 } ],
      "netDisks": [ { "index": 5, "address": "192.0.2.90", "directory": "/nas", "port": 2049 },
                    { "index": 6, "address": "192.0.2.91", "directory": "/cifs", "type": 0, "mountType": 2,
                      "userName": "archiver", "password": "Share123" } ],
      "mac": "02:4b:53:00:00:31",
      "ipv6Addresses": [ { "address": "2001:db8::31", "source": 0 }, { "address": "2001:db8::32", "source": 2 } ] },
    { "id": "mute", "address": "192.0.2.11", "password": "Pass1234", "deviceType": 31, "analogChannels": 1,
      "audioChannels": 0 }
  ]
})";

// The fields are atomic because the test polls them while the callback may be running on another
// thread.
struct ExceptionLog {
    std::atomic<int> audio{0};
    std::atomic<LONG> login{-1};
};

// The user pointer is the ExceptionLog given at registration, so that log has to live until the
// callback is taken off again. Exceptions of other types are ignored and do not disturb the count.
void OnException(DWORD type, LONG login, LONG, void* user) {
    auto* log = static_cast<ExceptionLog*>(user);
    if (type == EXCEPTION_AUDIOEXCHANGE) {
        // The login is stored before the count goes up, so a test that sees a non-zero count also
        // sees the login belonging to it.
        log->login = login;
        ++log->audio;
    }
}

// The order in SetUp matters: the reset drops what an earlier test left, and the scenario must be
// in place before the login, which needs a device at that address. TearDown resets again so that
// nothing set here reaches the next test.
class SimDeviceControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        simctl::Reset();
        std::string error;
        ASSERT_TRUE(simctl::LoadScenarioText(kChannelScenario, &error)) << error;
        ASSERT_TRUE(ROV_OVO_Dazo());
        NET_DVR_DEVICEINFO_V30 info{};
        m_login = NET_DVR_Login_V30("192.0.2.10", 8000, "admin", "Pass1234", &info);
        ASSERT_GE(m_login, 0);
    }
    void TearDown() override { simctl::Reset(); }
    LONG m_login = -1;
};

TEST_F(SimDeviceControlTest, IPAlarmInputsNetworkDisksAndZeroZoom) {
    NET_DVR_IPALARMINCFG table{};
    DWORD returned = 0;
    ASSERT_TRUE(NET_DVR_GetDVRConfig(m_login, NET_DVR_GET_IPALARMINCFG, 0, &table, sizeof(table), &returned));
    // Index 0 is not in the scenario, so its record stays zero. The "index" key decides the place
    // in the table, not the order of listing: 4 is listed before 1.
    EXPECT_EQ(table.struIPAlarmInInfo[0].byIPID, 0);
    EXPECT_EQ(table.struIPAlarmInInfo[1].byIPID, 1);
    EXPECT_EQ(table.struIPAlarmInInfo[4].byIPID, 2);
    EXPECT_EQ(table.struIPAlarmInInfo[4].byAlarmIn, 3);

    NET_DVR_ALARMINCFG_V30 input{};
    // IP alarm inputs are addressed from 32 upwards, so 36 is table index 4 and 34 is index 2,
    // which the scenario leaves out.
    ASSERT_TRUE(NET_DVR_GetDVRConfig(m_login, NET_DVR_GET_ALARMINCFG_V30, 36, &input, sizeof(input), &returned));
    EXPECT_STREQ(reinterpret_cast<const char*>(input.sAlarmInName), "Back door");
    EXPECT_FALSE(NET_DVR_GetDVRConfig(m_login, NET_DVR_GET_ALARMINCFG_V30, 34, &input, sizeof(input), &returned))
        << "a gap of the table";
    EXPECT_EQ(NET_DVR_GetLastError(), static_cast<DWORD>(NET_DVR_ERRORALARMPORT));

    NET_DVR_NET_DISKCFG disks{};
    ASSERT_TRUE(NET_DVR_GetDVRConfig(m_login, NET_DVR_GET_NET_DISKCFG, 0, &disks, sizeof(disks), &returned));
    EXPECT_STREQ(reinterpret_cast<const char*>(disks.struNetDiskParam[5].sDirectory), "/nas");
    EXPECT_EQ(disks.struNetDiskParam[4].sDirectory[0], 0);
    // A CIFS disk keeps its mount type and credentials at 280, 284 and 316;
    // the port has no place in the record.
    const auto* cifs = reinterpret_cast<const uint8_t*>(&disks.struNetDiskParam[6]);
    EXPECT_EQ(cifs[280], 2);
    EXPECT_STREQ(reinterpret_cast<const char*>(cifs + 284), "archiver");
    EXPECT_STREQ(reinterpret_cast<const char*>(cifs + 316), "Share123");
    const auto* nfs = reinterpret_cast<const uint8_t*>(&disks.struNetDiskParam[5]);
    // One OR checks five bytes at once. They stay zero although this disk was given port 2049, and
    // it has no mount type.
    EXPECT_EQ(0, nfs[276] | nfs[277] | nfs[278] | nfs[279] | nfs[280]);

    NET_DVR_ZERO_ZOOMCFG zoom{};
    ASSERT_TRUE(NET_DVR_GetDVRConfig(m_login, NET_DVR_GET_ZERO_ZOOM, 2, &zoom, sizeof(zoom), &returned));
    // Changes a block that was just read, so its other fields go back as the device gave them.
    zoom.fX = 0.75f;
    zoom.byState = 1;
    ASSERT_TRUE(NET_DVR_SetDVRConfig(m_login, NET_DVR_SET_ZERO_ZOOM, 2, &zoom, sizeof(zoom)));
    NET_DVR_ZERO_ZOOMCFG first{};
    ASSERT_TRUE(NET_DVR_GetDVRConfig(m_login, NET_DVR_GET_ZERO_ZOOM, 1, &first, sizeof(first), &returned));
    EXPECT_EQ(first.byState, 0) << "one block per zero channel";
    // Zero channels count from 1 and the scenario has two, so 3 is the first that does not exist.
    EXPECT_FALSE(NET_DVR_GetDVRConfig(m_login, NET_DVR_GET_ZERO_ZOOM, 3, &first, sizeof(first), &returned));
}

TEST_F(SimDeviceControlTest, CommandFaultsAndDelays) {
    NET_DVR_ALARMINCFG_V30 input{};
    DWORD returned = 0;
    // The last argument is how many calls fail. With 2, the reads at channels 0 and 36 both fail,
    // whatever their channel, and the third read succeeds; the zero-channel read in between uses
    // up none of them.
    simctl::FailCommand("rec", NET_DVR_GET_ALARMINCFG_V30, simctl::kAnyChannel, NET_DVR_NETWORK_RECV_TIMEOUT, 2);
    EXPECT_FALSE(NET_DVR_GetDVRConfig(m_login, NET_DVR_GET_ALARMINCFG_V30, 0, &input, sizeof(input), &returned));
    EXPECT_EQ(NET_DVR_GetLastError(), static_cast<DWORD>(NET_DVR_NETWORK_RECV_TIMEOUT));
    NET_DVR_ZEROCHANCFG zero{};
    EXPECT_TRUE(NET_DVR_GetDVRConfig(m_login, NET_DVR_GET_ZEROCHANCFG, 1, &zero, sizeof(zero), &returned))
        << "another command answers";
    EXPECT_FALSE(NET_DVR_GetDVRConfig(m_login, NET_DVR_GET_ALARMINCFG_V30, 36, &input, sizeof(input), &returned));
    EXPECT_TRUE(NET_DVR_GetDVRConfig(m_login, NET_DVR_GET_ALARMINCFG_V30, 0, &input, sizeof(input), &returned));

    // From here time moves only through ZUL_Clock_Advance, so the 500 ms delay cannot run out on a
    // slow machine before the test looks.
    ZUL_Clock_SetManual(ZUL_GetWallTime());
    simctl::SetCommandDelay("rec", NET_DVR_GET_ZEROCHANCFG, 500);
    std::atomic<bool> done{false};
    std::thread reader([&] {
        NET_DVR_ZEROCHANCFG block{};
        DWORD size = 0;
        NET_DVR_GetDVRConfig(m_login, NET_DVR_GET_ZEROCHANCFG, 1, &block, sizeof(block), &size);
        done = true;
    });
    // The clock may be advanced only once the read is counted as waiting. Advanced sooner, the 500
    // ms could pass before the delay began, and the reader would then wait on a clock that no
    // longer moves.
    while (simctl::DelayedCommandsWaiting() == 0) {
        std::this_thread::yield();
    }
    EXPECT_FALSE(done);
    ZUL_Clock_Advance(500);
    reader.join();
    EXPECT_TRUE(done);
    EXPECT_EQ(simctl::DelayedCommandsWaiting(), 0);
    ZUL_Clock_UseReal();
}

TEST_F(SimDeviceControlTest, VoiceTalkAndBroadcast) {
    ExceptionLog log;
    ASSERT_TRUE(NET_DVR_SetExceptionCallBack_V30(0, 0, OnException, &log));
    NET_DVR_DEVICEINFO_V30 info{};
    const LONG mute = NET_DVR_Login_V30("192.0.2.11", 8000, "admin", "Pass1234", &info);
    EXPECT_EQ(NET_DVR_StartVoiceCom_V30(mute, 1, TRUE, nullptr, nullptr), -1);
    EXPECT_EQ(NET_DVR_GetLastError(), static_cast<DWORD>(NET_DVR_NOSUPPORT));

    const LONG talk = NET_DVR_StartVoiceCom_V30(m_login, 1, TRUE, nullptr, nullptr);
    ASSERT_GE(talk, 0);
    EXPECT_EQ(NET_DVR_StartVoiceCom_V30(m_login, 1, TRUE, nullptr, nullptr), -1) << "one talk per device";
    // The result tells whether there was a talk to break: the camera has none, the recorder has
    // one.
    EXPECT_FALSE(simctl::FailVoice("mute"));
    EXPECT_TRUE(simctl::FailVoice("rec"));
    while (log.audio == 0) {
        std::this_thread::yield();
    }
    // The callback is removed before the count is checked, and before log, a local variable, goes
    // out of scope.
    ASSERT_TRUE(NET_DVR_SetExceptionCallBack_V30(0, 0, nullptr, nullptr));
    EXPECT_EQ(log.audio, 1);
    EXPECT_EQ(log.login, m_login);
    // A broken talk still holds its handle, so the first stop succeeds and only the second is
    // refused.
    EXPECT_TRUE(NET_DVR_StopVoiceCom(talk));
    EXPECT_FALSE(NET_DVR_StopVoiceCom(talk));

    EXPECT_EQ(NET_DVR_AddDVR_V30(m_login, 1), -1) << "no broadcast runs";
    ASSERT_TRUE(NET_DVR_ClientAudioStart_V30(nullptr, nullptr));
    // The result is the member's index, not a plain success flag. The same login can join twice,
    // as 0 and 1, and DelDVR takes that index, so removing 0 leaves one member.
    EXPECT_EQ(NET_DVR_AddDVR_V30(m_login, 1), 0);
    EXPECT_EQ(NET_DVR_AddDVR_V30(m_login, 1), 1);
    EXPECT_TRUE(NET_DVR_DelDVR_V30(0));
    EXPECT_EQ(simctl::BroadcastMemberCount(), 1);
    EXPECT_TRUE(NET_DVR_ClientAudioStop());
    EXPECT_EQ(simctl::BroadcastMemberCount(), 0);
}

// The answers of the device's IPv6 address list, one 136-byte record at a
// time, to a program that asks until the list ends.
std::vector<LONG> Ipv6ListAnswers(LONG login, const uint8_t (&mac)[6], std::vector<std::string>* addresses) {
    NET_DVR_IPV6_ADDR_COND condition{};
    condition.conditionSize = sizeof(condition);
    std::memcpy(condition.conditionMac, mac, sizeof(mac));
    const LONG handle =
        NET_DVR_StartRemoteConfig(login, NET_DVR_GET_IPV6_LIST, &condition, sizeof(condition), nullptr, nullptr);
    EXPECT_GE(handle, 0);
    std::vector<LONG> answers;
    // The cap ends the loop even if the list never does; the longest case below takes six answers.
    for (int i = 0; i < 20; ++i) {
        NET_DVR_IPV6_ADDR record{};
        const LONG answer = NET_DVR_GetNextRemoteConfig(handle, &record, sizeof(record));
        answers.push_back(answer);
        // A record adds its source and text, such as "0 2001:db8::31". A wait is noted and asked
        // again, and any other answer ends the list.
        if (answer == NET_SDK_GET_NEXT_STATUS_SUCCESS) {
            addresses->push_back(std::to_string(record.ipv6Source) + " " + record.ipv6Text);
        } else if (answer != NET_SDK_GET_NEXT_STATUS_NEED_WAIT) {
            break;
        }
    }
    EXPECT_TRUE(NET_DVR_StopRemoteConfig(handle));
    return answers;
}

TEST_F(SimDeviceControlTest, TheIpv6ListAnswersForTheFirstCardAndEndsAsTold) {
    const LONG wait = NET_SDK_GET_NEXT_STATUS_NEED_WAIT;
    const LONG record = NET_SDK_GET_NEXT_STATUS_SUCCESS;
    const LONG finish = NET_SDK_GET_NEXT_STATUS_FINISH;
    const LONG failed = NET_SDK_GET_NEXT_STATUS_FAILED;
    // These are the bytes of the recorder's "mac" in the scenario; the other address differs only
    // in its last byte.
    const uint8_t card[6] = {0x02, 0x4b, 0x53, 0x00, 0x00, 0x31};
    const uint8_t other[6] = {0x02, 0x4b, 0x53, 0x00, 0x00, 0x32};
    const std::vector<std::string> both{"0 2001:db8::31", "2 2001:db8::32"};
    // Each list opens with one wait of its own, and notReady adds to it: 2 gives three waits. A
    // failure takes the place of the finish, after the records have been handed out.
    const struct {
        const char* name;
        const uint8_t (&mac)[6];
        int notReady;
        bool fail;
        std::vector<LONG> answers;
        std::vector<std::string> addresses;
    } rows[] = {
        {"as kept", card, 0, false, {wait, record, record, finish}, both},
        {"not ready twice more", card, 2, false, {wait, wait, wait, record, record, finish}, both},
        {"broken off at the end", card, 0, true, {wait, record, record, failed}, both},
        {"another card's MAC", other, 0, false, {wait, finish}, {}},
        {"another card's MAC, broken off", other, 0, true, {wait, failed}, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Both values are set for every row before its list is opened, so no row inherits the
        // answer of the one before.
        simctl::SetIpv6ListAnswer("rec", row.notReady, row.fail);
        std::vector<std::string> addresses;
        EXPECT_EQ(row.answers, Ipv6ListAnswers(m_login, row.mac, &addresses));
        EXPECT_EQ(row.addresses, addresses);
    }

    // A condition of another size is refused.
    NET_DVR_IPV6_ADDR_COND condition{};
    condition.conditionSize = sizeof(condition);
    // conditionSize inside the block is right; only the length given to the call is one byte
    // short.
    EXPECT_EQ(-1, NET_DVR_StartRemoteConfig(m_login, NET_DVR_GET_IPV6_LIST, &condition, sizeof(condition) - 1, nullptr,
                                            nullptr));
}

}  // namespace
