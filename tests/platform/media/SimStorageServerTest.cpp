#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "sim/SimTestFixture.h"
#include "LocalTimeFields.h"
#include "sim/MediaTestStreams.h"
#include "StorageServerLogin.h"
#include "StreamFormat.h"
#include "simctl/SimMediaControl.h"

namespace kelo_sim_storage_server_test {

using kelotest::ClockSeconds;

// What a playback's data callback was given.
class CPlayedBlocks {
public:
    static void Callback(LONG, DWORD type, BYTE* buffer, DWORD size, void* user) {
        auto* self = static_cast<CPlayedBlocks*>(user);
        std::lock_guard<std::mutex> lock(self->m_mutex);
        if (type == NET_DVR_SYSHEAD) {
            self->m_header.assign(buffer, buffer + size);
            return;
        }
        kelomedia::SPacketInfo info;
        if (kelomedia::ParsePacketHeader(buffer, size, &info)) {
            self->m_packets.push_back(info);
        }
    }
    std::vector<uint8_t> Header() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_header;
    }
    std::vector<kelomedia::SPacketInfo> Packets() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_packets;
    }

private:
    std::mutex m_mutex;
    std::vector<uint8_t> m_header;
    std::vector<kelomedia::SPacketInfo> m_packets;
};

// The recorder, cameras and a storage server recording "cam" (through its
// channel 33) and the cut-off "cam-off" (34), on the manual clock.
class SimStorageServerTest : public simtest::SimTest {
protected:
    void SetUp() override {
        simtest::SimTest::SetUp();
        simctl::SetTime(kelotest::kMediaTestWallMs);
        ASSERT_TRUE(simctl::SetVideoFormat(0, 160, 96, 25));
        ASSERT_NO_FATAL_FAILURE(kelotest::AddStorageServerAndLogIn(&m_store));
        NET_DVR_DEVICEINFO_V30 info{};
        const LONG cam = NET_DVR_Login_V30("192.0.2.21", 8000, "admin", "Cam12345", &info);
        ASSERT_GE(cam, 0);
        m_camSerial.assign(reinterpret_cast<const char*>(info.sSerialNumber),
                           strnlen(reinterpret_cast<const char*>(info.sSerialNumber), sizeof(info.sSerialNumber)));
        NET_DVR_Logout_V30(cam);
    }

    // A recording of the server's channel that lasts at least `seconds`.
    static simctl::RecordSegment RecordingOf(int channel, int seconds) {
        const time_t now = ClockSeconds();
        for (const auto& s : simctl::Recordings("store", channel, now - 2 * 86400, now - 3600)) {
            if (s.end - s.begin >= seconds) {
                return s;
            }
        }
        ADD_FAILURE() << "no recording of " << seconds << " s on the server's channel " << channel;
        return simctl::RecordSegment();
    }

    static NET_DVR_PLAYCOND_PCNVR Condition(const std::string& address, WORD port, const std::string& serial,
                                            DWORD channel, time_t from, time_t to) {
        NET_DVR_PLAYCOND_PCNVR cond{};
        cond.dwSize = sizeof(cond);
        std::strncpy(cond.sDeviceIP, address.c_str(), sizeof(cond.sDeviceIP));
        cond.wDevicePort = port;
        std::memcpy(cond.sSerialNumber, serial.c_str(), std::min(sizeof(cond.sSerialNumber), serial.size()));
        cond.dwChannel = channel;
        cond.struStartTime = kelotest::ToLocalFields<NET_DVR_TIME>(from);
        cond.struStopTime = kelotest::ToLocalFields<NET_DVR_TIME>(to);
        return cond;
    }

    LONG m_store = -1;
    std::string m_camSerial;
};

TEST_F(SimStorageServerTest, TheServerPlaysTheRecordingOfTheCameraWhicheverDeviceNamesIt) {
    const simctl::RecordSegment segment = RecordingOf(33, 60);
    const time_t from = segment.begin + 10, to = segment.begin + 12;
    const struct {
        const char* what;
        NET_DVR_PLAYCOND_PCNVR cond;
    } cases[] = {
        {"the camera itself", Condition("192.0.2.21", 8000, m_camSerial, 1, from, to)},
        {"the recorder's channel showing it", Condition("192.0.2.10", 8000, "SN-NVR-1", 33, from, to)},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.what);
        const LONG handle = NET_DVR_PlayBackByTime_PCNVR(m_store, &c.cond);
        ASSERT_GE(handle, 0) << NET_DVR_GetLastError();
        CPlayedBlocks played;
        ASSERT_TRUE(NET_DVR_SetPlayDataCallBack(handle, &CPlayedBlocks::Callback, &played));
        ASSERT_TRUE(NET_DVR_PlayBackControl(handle, NET_DVR_PLAYSTART, 0, nullptr));
        simctl::WaitIdle();
        DWORD position = 0;
        ASSERT_TRUE(NET_DVR_PlayBackControl_V40(handle, NET_DVR_PLAYGETPOS, nullptr, 0, &position, nullptr));
        EXPECT_EQ(position, 100u);

        kelomedia::SStreamInfo header;
        ASSERT_TRUE(kelomedia::ParseStreamHeader(played.Header().data(), played.Header().size(), &header));
        EXPECT_EQ(header.cameraId, simctl::PictureIdentity("cam", 1));
        EXPECT_TRUE(header.flags & kelomedia::StreamRecorded);
        const auto packets = played.Packets();
        ASSERT_EQ(packets.size(), 50u) << "two seconds at 25 frames a second";
        EXPECT_EQ(packets.front().osd, kelomedia::OsdFromTime(from));
        EXPECT_EQ(packets.back().osd, kelomedia::OsdFromTime(to - 1));
        EXPECT_TRUE(NET_DVR_StopPlayBack(handle));
    }
    EXPECT_EQ(simctl::PlaybackCount(), 0);
}

TEST_F(SimStorageServerTest, ACameraThatIsAwayStillHasItsRecordingsOnTheServer) {
    const simctl::RecordSegment segment = RecordingOf(34, 10);
    // The recorder's channel 34 shows the cut-off camera.
    NET_DVR_PLAYCOND_PCNVR cond = Condition("192.0.2.10", 8000, "SN-NVR-1", 34, segment.begin, segment.begin + 1);
    const LONG handle = NET_DVR_PlayBackByTime_PCNVR(m_store, &cond);
    ASSERT_GE(handle, 0) << NET_DVR_GetLastError();
    EXPECT_TRUE(NET_DVR_StopPlayBack(handle));
}

TEST_F(SimStorageServerTest, WhatTheServerDoesNotRecordIsRefused) {
    const simctl::RecordSegment segment = RecordingOf(33, 10);
    const time_t from = segment.begin, to = segment.begin + 5;
    const time_t now = ClockSeconds();
    const LONG nvr = LoginNvr();
    ASSERT_GE(nvr, 0);
    const struct {
        const char* what;
        LONG login;
        NET_DVR_PLAYCOND_PCNVR cond;
        DWORD error;
    } cases[] = {
        {"another serial number at the address", m_store, Condition("192.0.2.21", 8000, "SN-OTHER", 1, from, to),
         NET_DVR_NO_SUCH_FILE},
        {"nobody at the address", m_store, Condition("192.0.2.99", 8000, m_camSerial, 1, from, to),
         NET_DVR_NO_SUCH_FILE},
        {"another port", m_store, Condition("192.0.2.21", 8001, m_camSerial, 1, from, to), NET_DVR_NO_SUCH_FILE},
        {"a recorder channel without a camera", m_store, Condition("192.0.2.10", 8000, "SN-NVR-1", 35, from, to),
         NET_DVR_NO_SUCH_FILE},
        {"a camera the server does not record", m_store, Condition("192.0.2.10", 8000, "SN-NVR-1", 1, from, to),
         NET_DVR_NO_SUCH_FILE},
        {"before the disks' history", m_store,
         Condition("192.0.2.21", 8000, m_camSerial, 1, now - 40 * 86400, now - 39 * 86400), NET_DVR_NO_SUCH_FILE},
        {"an empty span", m_store, Condition("192.0.2.21", 8000, m_camSerial, 1, from, from), NET_DVR_TIME_INPUT_ERROR},
        {"a recorder is no storage server", nvr, Condition("192.0.2.21", 8000, m_camSerial, 1, from, to),
         NET_DVR_NOSUPPORT},
        {"no such login", 77, Condition("192.0.2.21", 8000, m_camSerial, 1, from, to), NET_DVR_USERNOTEXIST},
    };
    for (auto c : cases) {
        EXPECT_EQ(NET_DVR_PlayBackByTime_PCNVR(c.login, &c.cond), -1) << c.what;
        EXPECT_EQ(NET_DVR_GetLastError(), c.error) << c.what;
    }
    NET_DVR_PLAYCOND_PCNVR cond = Condition("192.0.2.21", 8000, m_camSerial, 1, from, to);
    cond.dwSize = 300;
    EXPECT_EQ(NET_DVR_PlayBackByTime_PCNVR(m_store, &cond), -1);
    EXPECT_EQ(NET_DVR_GetLastError(), static_cast<DWORD>(NET_DVR_PARAMETER_ERROR));
    EXPECT_EQ(simctl::PlaybackCount(), 0);
}

}  // namespace kelo_sim_storage_server_test
