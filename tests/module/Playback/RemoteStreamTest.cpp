#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <string>

#include "CommonUtil.h"
#include "sim/MediaTestStreams.h"
#include "Playback/CDVRContinuousFile.h"
#include "Playback/CDVREventFile.h"
#include "Playback/CDVRLabelFile.h"
#include "Playback/CNVRContinuousFile.h"
#include "Playback/CSimplePlaybackFile.h"
#include "Playback/CNASContinuousFile.h"
#include "Playback/Private/NetworkDriveMapper/CNetworkDriveMapper.h"
#include "Playback/Private/RemoteStream/CRemoteStream.h"
#include "module/PlayerTestHelpers.h"
#include "QuilfileSDK.h"
#include "TestDir.h"
#include "simctl/SimControl.h"
#include "simctl/SimMediaControl.h"

namespace kelo_remote_stream_test {

using Kelo7310::CNASContinuousFile;
using Kelo7310::CNetworkDriveMapper;
using Kelo7310::CRemoteStream;
using Kelo7310::driveMapper;
using Kelo7310::MapDriveInfo;
using Kelo7310::NVRParamEx;

TEST(RemoteStreamConditionTest, TheStorageServerConditionHasItsFixedBytes) {
    NVRParamEx param;
    param.wDevicePort = 8000;
    param.strDeviceIP = "192.0.2.31";
    param.strDeviceSerial = std::string(60, 'S');  // longer than the field
    const time_t begin = kelotest::LocalTime(2016, 10, 25, 8, 0, 0);
    const NET_DVR_PLAYCOND_PCNVR cond = CRemoteStream::MakeNvrCondition(param, 3, begin, -1);
    unsigned char expected[320] = {};
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            expected[at + i] = static_cast<unsigned char>(v >> (8 * i));
        }
    };
    put32(0, 320);
    std::memcpy(expected + 4, "192.0.2.31", 10);
    expected[148] = 8000 & 0xFF;
    expected[149] = 8000 >> 8;
    std::memset(expected + 216, 'S', 48);
    put32(264, 3);
    const uint32_t fields[6] = {2016, 10, 25, 8, 0, 0};
    for (int i = 0; i < 6; ++i) {
        put32(268 + 4 * i, fields[i]);
    }
    // A negative end time is six zeros.
    EXPECT_EQ(std::memcmp(&cond, expected, sizeof(expected)), 0);
}

TEST(RemoteStreamConditionTest, AClosedStreamHasNoPositionAndNoSpeed) {
    CRemoteStream stream;
    EXPECT_EQ(stream.GetStreamPos(), 0);
    EXPECT_FALSE(stream.SetStreamSpeed(64));
    EXPECT_EQ(stream.GetLastErrorCode(), kelotest::PlaybackClientError(0));
    stream.Stop();
}

TEST(RemoteStreamSpanTest, EachKindIsAskedForItsStreamSpan) {
    simctl::Reset();
    const time_t begin = kelotest::LocalTime(2016, 10, 25, 8, 0, 0);
    const time_t end = begin + 300;
    using Kelo7310::CPlaybackFile;
    const struct {
        const char* what;
        std::shared_ptr<CPlaybackFile> file;
        const char* span;
    } cases[] = {
        {"picked file", std::make_shared<Kelo7310::CSimplePlaybackFile>("f", 0, begin, end),
         "from=2016-10-25 8:0:0 to=2016-10-25 8:5:0"},
        {"device record", std::make_shared<Kelo7310::CDVRContinuousFile>("f", 0, begin, end, 0, false),
         "from=2016-10-25 8:0:0 to=2016-10-25 8:5:0"},
        {"event", std::make_shared<Kelo7310::CDVREventFile>(begin, end),
         "from=2016-10-25 7:59:30 to=2016-10-25 8:5:30"},
        {"tag", std::make_shared<Kelo7310::CDVRLabelFile>("t", "id", begin),
         "from=2016-10-25 7:59:30 to=2016-10-25 8:0:31"},
        {"storage server record", std::make_shared<Kelo7310::CNVRContinuousFile>("f", 0, begin, end, 0, false, false),
         "from=2016-10-25 8:0:0 to=2016-10-25 8:5:0"},
        {"negative begin", std::make_shared<Kelo7310::CDVRContinuousFile>("f", 0, -5, end, 0, false),
         "from=0-0-0 0:0:0 to=2016-10-25 8:5:0"},
    };
    for (const auto& c : cases) {
        simctl::ClearCallLog();
        CRemoteStream stream;
        EXPECT_FALSE(stream.StartByTime(c.file, 77, 3)) << "no such login";
        const std::vector<std::string> details = kelotest::LoggedDetails("NET_DVR_PlayBackByTime");
        ASSERT_EQ(details.size(), 1u) << c.what;
        EXPECT_EQ(details[0], std::string("channel=3 ") + c.span) << c.what;
        EXPECT_EQ(stream.GetLastErrorModuleCode(),
                  Kelo7310::CErrorMgr::ModuleCodeOf(Kelo7310::CErrorMgr::CreateErrorCode(
                      Kelo7310::CErrorMgr::EMM_PLAYBACK, Kelo7310::CErrorMgr::EMS_NETSDK, 0)));
    }
}

// The process-wide mapper with its mount folders in the test's folder.
class DriveMapperTest : public ::testing::Test {
protected:
    void SetUp() override {
        simctl::Reset();
        simctl::SetTime(kelotest::kMediaTestWallMs);
        m_base = m_dir.File("Share/");
        driveMapper.SetMountBase(m_base);
        driveMapper.SetAccountSource([](std::string& user, std::string& password) {
            user = "nasuser";
            password = "naspass";
        });
    }
    void TearDown() override {
        driveMapper.Clear();
        driveMapper.SetMountBase(CNetworkDriveMapper::kDefaultMountBase);
        driveMapper.SetAccountSource(nullptr);
        simctl::Reset();
    }
    bool Mounted(const std::string& share) { return driveMapper.Lookup(share, nullptr); }

    kelotest::TestDir m_dir;
    std::string m_base;
};

TEST_F(DriveMapperTest, ASharedShareStaysMountedUntilAnotherIsMounted) {
    const std::string first = driveMapper.CreateNetworkDrive("nas1/exports/cam");
    EXPECT_EQ(first, m_base + "Z/");
    EXPECT_EQ(driveMapper.CreateNetworkDrive("nas1/exports/cam"), first);
    MapDriveInfo info;
    ASSERT_TRUE(driveMapper.Lookup("nas1/exports/cam", &info));
    EXPECT_EQ(info.iRefCount, 2);
    driveMapper.DeleteNetworkDrive("nas1/exports/cam");
    driveMapper.DeleteNetworkDrive("nas1/exports/cam");
    driveMapper.DeleteNetworkDrive("unknown");
    EXPECT_TRUE(Mounted("nas1/exports/cam"));
    EXPECT_EQ(driveMapper.CreateNetworkDrive("nas2/other"), m_base + "Y/");
    EXPECT_FALSE(Mounted("nas1/exports/cam")) << "released once another share mounted";
    EXPECT_FALSE(kelotest::FileExists(first));
}

TEST_F(DriveMapperTest, WithEveryLetterTakenNothingIsMountedAndClearReleasesAll) {
    EXPECT_FALSE(driveMapper.CreateNetworkDrive("nas1/a").empty());
    EXPECT_FALSE(driveMapper.CreateNetworkDrive("nas1/b").empty());
    // A folder left in the base blocks the release of nothing else.
    ASSERT_TRUE(kelotest::WriteFileBytes(m_base + "Z/left", "x"));
    driveMapper.Clear();
    EXPECT_FALSE(Mounted("nas1/a"));
    EXPECT_FALSE(Mounted("nas1/b"));
    EXPECT_EQ(MapCancelLocalTarget((m_base + "Y/").c_str(), 1), 1) << "unmounted";

    simctl::FailNextCall("MapNetworkDriveToLocal", 2);
    EXPECT_EQ(driveMapper.CreateNetworkDrive("nas1/c"), "") << "mount refused";
    for (char letter = 'B'; letter <= 'Z'; ++letter) {
        mkdir((m_base + letter).c_str(), 0755);
    }
    EXPECT_EQ(driveMapper.CreateNetworkDrive("nas1/c"), "");
}

TEST_F(DriveMapperTest, ANetworkStorageRecordPlaysThroughItsShareOrElseFromTheDevice) {
    std::atomic<int> blocks{0};
    CRemoteStream stream;
    stream.SetCallBack(
        [](int, unsigned, unsigned char*, unsigned, void* user) { ++*static_cast<std::atomic<int>*>(user); }, &blocks);
    const time_t now = kelotest::ClockSeconds();
    bool opened = false;
    for (int hour = 0; hour < 24 && !opened; ++hour) {
        const long from = static_cast<long>(now - 86400 - hour * 3600);
        auto file = std::make_shared<CNASContinuousFile>("ch07_x", 0, "nas1/exports/cam", from, from + 2, 0, false);
        opened = stream.StartByTime(file, 0, 1);
        if (!opened) {
            EXPECT_EQ(stream.GetLastErrorCode(),
                      Kelo7310::CErrorMgr::CreateErrorCode(Kelo7310::CErrorMgr::EMM_PLAYBACK,
                                                           Kelo7310::CErrorMgr::EMS_FILESDK, QUIL_FILE_ERR_NO_FILE));
        }
    }
    ASSERT_TRUE(opened);
    EXPECT_TRUE(stream.IsViaShare());
    simctl::WaitIdle();
    EXPECT_EQ(stream.GetStreamPos(), 100);
    simctl::FailNextCall("QUIL_FILE_GetPos", 1);
    EXPECT_EQ(stream.GetStreamPos(), 200) << "position unreadable";
    EXPECT_GT(blocks, 0);
    stream.Stop();
    MapDriveInfo info;
    ASSERT_TRUE(driveMapper.Lookup("nas1/exports/cam", &info));
    EXPECT_EQ(info.iRefCount, 0) << "still mounted, unused";

    // No share can be mounted: the span is asked of the device.
    for (char letter = 'B'; letter <= 'Y'; ++letter) {
        mkdir((m_base + letter).c_str(), 0755);
    }
    simctl::ClearCallLog();
    auto other = std::make_shared<CNASContinuousFile>("ch07_y", 0, "nas9/elsewhere", 1000000, 1000002, 0, false);
    EXPECT_FALSE(stream.StartByTime(other, 77, 2));
    EXPECT_FALSE(stream.IsViaShare());
    EXPECT_EQ(kelotest::LoggedDetails("NET_DVR_PlayBackByTime").size(), 1u);
    EXPECT_EQ(stream.GetLastErrorModuleCode(),
              Kelo7310::CErrorMgr::ModuleCodeOf(Kelo7310::CErrorMgr::CreateErrorCode(
                  Kelo7310::CErrorMgr::EMM_PLAYBACK, Kelo7310::CErrorMgr::EMS_NETSDK, 0)));
}

// A camera with recordings and a storage server that records it, logged in
// on the manual clock, the mapper's folders in the test's folder.
class RemoteStreamPlayTest : public DriveMapperTest {
protected:
    void SetUp() override {
        DriveMapperTest::SetUp();
        ASSERT_TRUE(simctl::SetVideoFormat(0, 160, 96, 25));
        ASSERT_NO_FATAL_FAILURE(kelotest::LogInCameraAndStorageServer(m_cam, m_store));
        m_stream.SetCallBack(&RemoteStreamPlayTest::Counted, &m_blocks);
    }
    void TearDown() override {
        m_stream.Stop();
        NET_DVR_Logout_V30(m_cam);
        NET_DVR_Logout_V30(m_store);
        DriveMapperTest::TearDown();
    }
    static void Counted(int, unsigned, unsigned char*, unsigned, void* user) {
        ++*static_cast<std::atomic<int>*>(user);
    }
    // A stretch of `seconds` inside a recording of (device, channel), yesterday.
    static std::pair<long, long> Recorded(const std::string& device, int channel, int seconds) {
        const time_t now = kelotest::ClockSeconds();
        for (const auto& s : simctl::Recordings(device, channel, now - 2 * 86400, now - 3600)) {
            if (s.end - s.begin >= seconds + 10) {
                return {static_cast<long>(s.begin + 5), static_cast<long>(s.begin + 5 + seconds)};
            }
        }
        ADD_FAILURE() << "no recording on " << device;
        return {0, 0};
    }

    LONG m_cam = -1;
    LONG m_store = -1;
    std::atomic<int> m_blocks{0};
    CRemoteStream m_stream;
};

TEST_F(RemoteStreamPlayTest, ADeviceRecordPlaysToItsEndAndAnUnreadablePositionIs200) {
    const auto span = Recorded("cam", 1, 2);
    auto file = std::make_shared<Kelo7310::CDVRContinuousFile>("f", 0, span.first, span.second, 0, false);
    ASSERT_TRUE(m_stream.StartByTime(file, m_cam, 1));
    EXPECT_FALSE(m_stream.IsViaShare());
    simctl::WaitIdle();
    EXPECT_GT(m_blocks, 0);
    EXPECT_EQ(m_stream.GetStreamPos(), 100);
    simctl::FailNextCall("NET_DVR_PlayBackControl_V40", NET_DVR_NETWORK_RECV_TIMEOUT);
    EXPECT_EQ(m_stream.GetStreamPos(), 200);
    EXPECT_TRUE(m_stream.SetStreamSpeed(512));
    simctl::ClearCallLog();
    m_stream.Stop();
    EXPECT_EQ(simctl::CountCalls("NET_DVR_StopPlayBack"), 1u);
    EXPECT_EQ(m_stream.GetStreamPos(), 0);
    EXPECT_EQ(simctl::PlaybackCount(), 0);
}

TEST_F(RemoteStreamPlayTest, ANetworkStorageRecordWhoseShareIsRefusedIsPlayedAndStoppedOnTheDevice) {
    const auto span = Recorded("cam", 1, 2);
    auto file =
        std::make_shared<CNASContinuousFile>("ch01_x", 0, "nas1/exports/cam", span.first, span.second, 0, false);
    simctl::FailNextCall("MapNetworkDriveToLocal", 2);
    ASSERT_TRUE(m_stream.StartByTime(file, m_cam, 1));
    EXPECT_FALSE(m_stream.IsViaShare());
    EXPECT_FALSE(Mounted("nas1/exports/cam"));
    simctl::WaitIdle();
    EXPECT_GT(m_blocks, 0);
    simctl::ClearCallLog();
    m_stream.Stop();
    EXPECT_EQ(simctl::CountCalls("NET_DVR_StopPlayBack"), 1u);
    EXPECT_EQ(simctl::CountCalls("QUIL_FILE_Stop"), 0u);
    EXPECT_EQ(simctl::PlaybackCount(), 0);
}

TEST_F(RemoteStreamPlayTest, AStorageServerRecordPlaysTheCameraTheServerRecorded) {
    const auto span = Recorded("store", 33, 2);
    auto file = std::make_shared<Kelo7310::CNVRContinuousFile>("f", 0, span.first, span.second, 0, false, false);
    NVRParamEx param;
    param.strDeviceIP = "192.0.2.41";
    param.wDevicePort = 8000;
    param.strDeviceSerial = "SN-CAM-41";
    ASSERT_TRUE(m_stream.StartByTime(file, m_store, 1, param));
    simctl::WaitIdle();
    EXPECT_GT(m_blocks, 0);
    EXPECT_EQ(m_stream.GetStreamPos(), 100);
    m_stream.Stop();

    param.strDeviceSerial = "SN-SOMEONE-ELSE";
    EXPECT_FALSE(m_stream.StartByTime(file, m_store, 1, param));
    EXPECT_EQ(m_stream.GetLastErrorCode(),
              Kelo7310::CErrorMgr::CreateErrorCode(Kelo7310::CErrorMgr::EMM_PLAYBACK, Kelo7310::CErrorMgr::EMS_NETSDK,
                                                   NET_DVR_NO_SUCH_FILE));
}

}  // namespace kelo_remote_stream_test
