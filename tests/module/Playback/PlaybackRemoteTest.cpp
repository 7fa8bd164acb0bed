/*
 * Exercises remote playback of one camera recorded both on its own device and on a storage server:
 * searching, playing, downloading, tagging, smart hits and keeping several windows in step. The
 * fixture starts the managers on a simulated world, logs both devices in and ties the camera's
 * channel to the server. A test then sets recordings, searches, and only after that plays or
 * downloads, since both work on what the search found. Time stands still unless a test moves it,
 * so a call that waits is wrapped in a helper that advances the clock meanwhile. A few tests at
 * the level of plain functions need no simulated world.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "module/SimDBFixture.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/GroupMgr/CGroupMgr.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "InfoMgr/SMSMgr/CSMSMgr.h"
#include "InfoMgr/SystemCfgMgr/CSystemCfgMgr.h"
#include "LocalTimeFields.h"
#include "sim/MediaTestStreams.h"
#include "Playback/CDVRContinuousFile.h"
#include "Playback/CDVRSmartFile.h"
#include "Playback/CNVRContinuousFile.h"
#include "Playback/CRemoteFindFileDatas.h"
#include "Playback/CalculateTotalSize.h"
#include "Playback/PlaybackRemote/CPlaybackRemote.h"
#include "Playback/PlaybackRemote/GetNVRInfo.h"
#include "Playback/SynPlaybackRemote.h"
#include "module/PlayerTestHelpers.h"
#include "sim/AdvanceClock.h"
#include "Public/CSingleton.h"
#include "XRNetSDK.h"
#include "simctl/SimControl.h"
#include "simctl/SimMediaControl.h"
#include "simctl/SimSearchControl.h"

namespace kelo_playback_remote_test {

using Kelo7310::CChannel;
using Kelo7310::CDevice;
using Kelo7310::CGroup;
using Kelo7310::CHandle;
using Kelo7310::CNVR;
using Kelo7310::CObservablePlaybackRemote;
using Kelo7310::CPlaybackFile;
using Kelo7310::CPlaybackRemote;
using Kelo7310::CSingleton;
using Kelo7310::CStream;
using Kelo7310::LockedType;
using kelotest::AdvanceClockDuringCall;
using kelotest::AdvanceClockUntil;
using kelotest::FilesIn;
using kelotest::PlaybackClientError;

// A camera with one channel and a storage server recording it on its IP
// channel 33; the server's version word and patches of its configuration
// blocks are given by the test.
std::string Scenario(const char* softwareVersion, const std::string& storeConfig) {
    // The version is inserted as a bare JSON number. The patches are inserted as a comma-separated
    // list of objects without brackets, so an empty string gives an empty list.
    return std::string(R"({"devices": [
        {"id": "cam", "address": "192.0.2.41", "password": "Cam12345", "serial": "SN-CAM-41",
         "deviceType": 31, "analogChannels": 1},
        {"id": "store", "address": "192.0.2.50", "password": "Store123", "deviceType": 202,
         "softwareVersion": )") +
           softwareVersion + R"(, "ipChannels": 2, "firstIpChannel": 33,
         "channels": [{"number": 33, "camera": "cam"}], "config": [)" +
           storeConfig + "]}]}";
}

// What a remote playback reported, with the value of each report.
class CReportLog : public Kelo7310::CObserver {
public:
    // Registers in the constructor's body, when the mutex and the lists already exist, because a
    // report may come at any time from then on. The remote is held by reference and must outlive
    // the log.
    explicit CReportLog(CPlaybackRemote& remote) : m_remote(remote) { RegisterWith(&remote); }
    void Update() override {
        // One lock covers the three additions, so the same index in each list belongs to the same
        // report, even when playback and download report from different threads.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_states.push_back(m_remote.GetState());
        m_values.push_back(m_remote.GetValue());
        m_data.push_back(m_remote.GetData());
    }
    // Returns a copy, so a test can compare it while further reports arrive.
    std::vector<int> States() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_states;
    }
    int Count(int state) {
        std::lock_guard<std::mutex> lock(m_mutex);
        return static_cast<int>(std::count(m_states.begin(), m_states.end(), state));
    }
    std::vector<void*> Data() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_data;
    }
    void Clear() {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_states.clear();
        m_values.clear();
        m_data.clear();
    }

private:
    CPlaybackRemote& m_remote;
    std::mutex m_mutex;
    std::vector<int> m_states;
    std::vector<unsigned> m_values;
    std::vector<void*> m_data;
};

// The managers on a fresh database and world: the camera's device and the
// storage server are registered, logged in, and the server is assigned to
// the camera's channel; the camera "Cam1" is in the group "Gate".
class PlaybackRemoteTest : public kelotest::SimDBFixture {
protected:
    // 65536 is 1 * 65536 + 0: the low half of the version word is zero, and the server is searched
    // by channel only.
    void SetUp() override { SetUpWorld("65536"); }
    // Takes the server's version and patches, so that a derived fixture can change the world
    // before anything logs in. The world has to be in place before the managers start and the
    // logins are made.
    void SetUpWorld(const char* softwareVersion, const std::string& storeConfig = std::string()) {
        SimDBFixture::SetUp();
        LoadWorld(Scenario(softwareVersion, storeConfig).c_str());
        simctl::SetTime(kelotest::kMediaTestWallMs);
        ASSERT_TRUE(simctl::SetVideoFormat(0, 160, 96, 25));
        Nvrs()->InitNVRMgr();
        Devices()->InitDeviceMgr();
        CSingleton<Kelo7310::CSMSMgr>::Instance()->InitSMSMgr();
        Groups()->InitGroupMgr();
        CSingleton<Kelo7310::CSystemCfgMgr>::Instance()->InitSystemMgr();
        ASSERT_TRUE(Options()->SetCaptureFile(m_dir.File("shots/")));
        ASSERT_TRUE(Options()->SetVideoFile(m_dir.File("clips/")));
        m_device = Devices()->CreateDeviceByIP("camdev", "192.0.2.41", 8000, "admin", "Cam12345", "");
        ASSERT_FALSE(m_device.Empty());
        ASSERT_TRUE(m_device->Login());
        m_nvr = Nvrs()->CreateNVRByIP("store", "192.0.2.50", 8000, "admin", "Store123");
        ASSERT_FALSE(m_nvr.Empty());
        ASSERT_TRUE(m_nvr->Login());
        std::vector<CHandle<CChannel>> channels;
        m_device->GetAllChannels(channels);
        ASSERT_FALSE(channels.empty());
        m_channel = channels.front();
        // This link makes the server a second source for the camera; tests take it away to see the
        // camera without one.
        m_channel->SetNVR(m_nvr);
        m_group = Groups()->CreateGroup("Gate");
        m_camera = m_group->CreateStream(m_channel, 0);
        ASSERT_FALSE(m_camera.Empty());
        // The group's and the camera's names matter later: the name of a downloaded file begins
        // with Gate_Cam1_.
        ASSERT_TRUE(m_camera->SetName("Cam1"));
        // A morning hour, so the search span of one hour to either side stays within one local
        // day, the day that also names the clip folder.
        m_t = kelotest::LocalTime(2016, 10, 25, 8, 0, 0);
    }
    // The managers are shut down while the simulated world and the database still exist; the base
    // class, which set those up, comes last.
    void TearDown() override {
        Groups()->UninitGroupMgr();
        CSingleton<Kelo7310::CSMSMgr>::Instance()->UninitSMSMgr();
        Devices()->UninitDeviceMgr();
        Nvrs()->UninitNVRMgr();
        CSingleton<Kelo7310::CSystemCfgMgr>::Instance()->UninitSystemMgr();
        simctl::UseRealTime();
        SimDBFixture::TearDown();
    }

    // The managers are singletons that outlive a single test, which is why SetUp and TearDown
    // start and stop them every time.
    static Kelo7310::CDeviceMgr* Devices() { return CSingleton<Kelo7310::CDeviceMgr>::Instance(); }
    static Kelo7310::CNVRMgr* Nvrs() { return CSingleton<Kelo7310::CNVRMgr>::Instance(); }
    static Kelo7310::CGroupMgr* Groups() { return Kelo7310::CGroupMgr::Instance(); }
    static Kelo7310::CSystemCfg* Options() { return CSingleton<Kelo7310::CSystemCfgMgr>::Instance()->GetSystemCfg(); }
    // Recordings of [t + from, t + to) on the device and on the server.
    void Record(const std::vector<std::pair<long, long>>& device, const std::vector<std::pair<long, long>>& server) {
        // Pairs are offsets from m_t in seconds: {20, 30} becomes a recording from m_t + 20 to m_t
        // + 30.
        std::vector<simctl::SearchRecord> d, s;
        for (const auto& r : device) {
            d.push_back(kelotest::PlaybackRecording(m_t + r.first, m_t + r.second));
        }
        for (const auto& r : server) {
            s.push_back(kelotest::PlaybackRecording(m_t + r.first, m_t + r.second));
        }
        // An empty list would bring the seeded recordings back: a record
        // days away from every search stands for none.
        for (auto* list : {&d, &s}) {
            if (list->empty()) {
                list->push_back(kelotest::PlaybackRecording(m_t + 5 * 86400, m_t + 5 * 86400 + 10));
            }
        }
        // The camera keeps its recordings under its own channel 1, the server keeps the same
        // camera under IP channel 33.
        ASSERT_TRUE(simctl::SetRecordings("cam", 1, d));
        ASSERT_TRUE(simctl::SetRecordings("store", 33, s));
    }
    // The search pauses between its polls on the clock.
    bool Find(CPlaybackRemote& remote, std::vector<CPlaybackFile*>& files) {
        return AdvanceClockDuringCall([&]() {
            return remote.FindRocordFiles(files, static_cast<long>(m_t - 3600), static_cast<long>(m_t + 3600), 0xFF,
                                          LockedType::All, "");
        });
    }
    // A search refused because the player or the downloader is busy: the
    // refusal comes before any device is asked, so the clock stays put, and
    // the playback or download under way cannot end meanwhile (a stepped
    // search let a short download finish first on a busy machine).
    bool FindWithoutStepping(CPlaybackRemote& remote, std::vector<CPlaybackFile*>& files) {
        return remote.FindRocordFiles(files, static_cast<long>(m_t - 3600), static_cast<long>(m_t + 3600), 0xFF,
                                      LockedType::All, "");
    }
    // Begins relative to t, in list order.
    std::vector<long> Begins(const std::vector<CPlaybackFile*>& files) const {
        std::vector<long> begins;
        for (const CPlaybackFile* file : files) {
            begins.push_back(file->GetBegTime() - static_cast<long>(m_t));
        }
        return begins;
    }
    // The logins that the record searches went to, in order.
    static std::vector<int32_t> SearchLogins() {
        // Collects logins from both kinds of search call, by channel and by identity, so comparing
        // them with a device's login tells who was asked.
        std::vector<int32_t> logins;
        for (const simctl::CallRecord& r : simctl::CallLog()) {
            if (r.function == "NET_DVR_FindFile_V30" || r.function == "NET_DVR_FindFile_PCNVR") {
                logins.push_back(r.login);
            }
        }
        return logins;
    }
    // A non-null number in place of a window handle; there is no real window behind it.
    void* Window() { return reinterpret_cast<void*>(static_cast<uintptr_t>(1)); }

    kelotest::TestDir m_dir;
    CHandle<CDevice> m_device;
    CHandle<CNVR> m_nvr;
    CHandle<CChannel> m_channel;
    CHandle<CGroup> m_group;
    CHandle<CStream> m_camera;
    time_t m_t = 0;
};

// The device's records are given out of order on purpose. Merged with the server's record at 10
// they come back as 0, 10, 20; without a server record the device's own order 20, 0 stays.
TEST_F(PlaybackRemoteTest, TheMergedListIsSortedOnlyWhenBothPartsFoundRecords) {
    const struct {
        const char* what;
        std::vector<std::pair<long, long>> device, server;
        std::vector<long> begins;
    } cases[] = {
        {"both", {{20, 30}, {0, 10}}, {{10, 20}}, {0, 10, 20}},
        {"device only, its order kept", {{20, 30}, {0, 10}}, {}, {20, 0}},
    };
    // One object serves both rows, so the second search also has to replace the result of the
    // first.
    CPlaybackRemote remote;
    remote.SetStream(m_camera);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(Record(c.device, c.server));
        std::vector<CPlaybackFile*> files;
        ASSERT_TRUE(Find(remote, files));
        EXPECT_EQ(Begins(files), c.begins);
        long begin = 0;
        long end = 0;
        int type = 0;
        // This and the card text start at values the search did not use, so the checks show that
        // the call overwrote them.
        LockedType::Type locked = LockedType::Unlocked;
        std::string card = "x";
        remote.GetFindRecordCondition(begin, end, type, locked, card);
        EXPECT_EQ(begin, static_cast<long>(m_t - 3600));
        EXPECT_EQ(type, 0xFF);
        EXPECT_EQ(locked, LockedType::All);
        EXPECT_TRUE(card.empty());
    }
}

// The sources are taken away one by one: no camera at all, then a device that is logged out, then
// no server either. The error for no camera and for no source left is the same.
TEST_F(PlaybackRemoteTest, AnOfflineChannelIsSearchedOnTheServerOnlyOrNotAtAll) {
    ASSERT_NO_FATAL_FAILURE(Record({{0, 10}}, {{20, 30}}));
    CPlaybackRemote remote;
    std::vector<CPlaybackFile*> files;
    EXPECT_FALSE(Find(remote, files)) << "no camera";
    EXPECT_EQ(remote.GetLastErrorCode(), PlaybackClientError(CPlaybackRemote::ErrorCameraUnavailable));

    remote.SetStream(m_camera);
    m_device->Logout();
    simctl::ClearCallLog();
    ASSERT_TRUE(Find(remote, files));
    // The device is offline and is not even asked; one search, with the server's login, is all
    // that is made.
    EXPECT_EQ(SearchLogins(), std::vector<int32_t>{m_nvr->GetUserID()}) << "the server only";
    EXPECT_FALSE(files.empty());
    for (const CPlaybackFile* file : files) {
        EXPECT_EQ(file->GetFileType(), CPlaybackFile::TypeNVRContinuous);
    }

    m_channel->SetNVR(CHandle<CNVR>());
    simctl::ClearCallLog();
    EXPECT_FALSE(Find(remote, files));
    EXPECT_EQ(remote.GetLastErrorCode(), PlaybackClientError(CPlaybackRemote::ErrorCameraUnavailable));
    // The vector still held the server's files from the search before, so a refused search must
    // empty it.
    EXPECT_TRUE(files.empty());
    EXPECT_TRUE(SearchLogins().empty());
}

// A storage server whose version word has its low half set.
class PlaybackRemoteVersionTest : public PlaybackRemoteTest {
protected:
    // 65537 is 1 * 65536 + 1, so the low half is not zero and the server is also searched by the
    // camera's identity.
    void SetUp() override { SetUpWorld("65537"); }
};

// Follows one search through its three calls, then repeats it with the last call failing. A late
// failure makes the result false but does not take away what the earlier calls found.
TEST_F(PlaybackRemoteVersionTest, TheIdentitySearchFollowsAndBothAreMerged) {
    ASSERT_NO_FATAL_FAILURE(Record({}, {{0, 10}, {20, 30}}));
    CPlaybackRemote remote;
    remote.SetStream(m_camera);
    simctl::ClearCallLog();
    std::vector<CPlaybackFile*> files;
    ASSERT_TRUE(Find(remote, files));
    std::vector<std::string> order;
    for (const simctl::CallRecord& r : simctl::CallLog()) {
        if (r.function == "NET_DVR_FindFile_V30" || r.function == "NET_DVR_FindFile_PCNVR") {
            order.push_back(r.function);
        }
    }
    EXPECT_EQ(order,
              (std::vector<std::string>{"NET_DVR_FindFile_V30", "NET_DVR_FindFile_V30", "NET_DVR_FindFile_PCNVR"}))
        << "the device, the server by channel, the server by identity";
    // The server's two records are found once by channel and once by identity. Merging sorts them
    // but drops no duplicates, hence 0, 0, 20, 20.
    ASSERT_EQ(files.size(), 4u);
    EXPECT_EQ(Begins(files), (std::vector<long>{0, 0, 20, 20}));
    int byIdentity = 0;
    for (const CPlaybackFile* file : files) {
        // The cast holds because the files here come from the server alone: the device has no
        // record inside the span.
        byIdentity += static_cast<const Kelo7310::CNVRContinuousFile*>(file)->IsFromServer() ? 1 : 0;
    }
    EXPECT_EQ(byIdentity, 2);

    // The identity search fails: the channel's records stay, with its error.
    simctl::FailNextCall("NET_DVR_FindFile_PCNVR", NET_DVR_NETWORK_FAIL_CONNECT);
    EXPECT_FALSE(Find(remote, files));
    EXPECT_EQ(Begins(files), (std::vector<long>{0, 20}));
    // The SDK's own error number is kept, marked as an SDK error of the playback module, unlike
    // the client errors of refused calls.
    EXPECT_EQ(remote.GetLastErrorCode(),
              Kelo7310::CErrorMgr::CreateErrorCode(Kelo7310::CErrorMgr::EMM_PLAYBACK, Kelo7310::CErrorMgr::EMS_NETSDK,
                                                   NET_DVR_NETWORK_FAIL_CONNECT));
}

TEST_F(PlaybackRemoteVersionTest, TheServerChannelIsFoundByTheSourceThatNamesTheCamera) {
    int login = 0;
    unsigned channel = 0;
    bool pcnvr = false;
    // With this server version the call also reports that a search by identity is possible.
    ASSERT_TRUE(Kelo7310::GetNVRInfo(login, channel, pcnvr, m_camera));
    EXPECT_EQ(login, m_nvr->GetUserID());
    EXPECT_EQ(channel, 33u);
    EXPECT_TRUE(pcnvr);

    // The three variables still hold the good values from above, so the checks show that a failed
    // lookup resets its outputs to -1, -1 and false.
    m_channel->SetNVR(CHandle<CNVR>());
    EXPECT_FALSE(Kelo7310::GetNVRInfo(login, channel, pcnvr, m_camera));
    EXPECT_EQ(login, -1);
    EXPECT_EQ(channel, static_cast<unsigned>(-1));
    EXPECT_FALSE(pcnvr);

    m_channel->SetNVR(m_nvr);
    // The lookup reads the server's channel table again on this call; if it can't be read, the
    // outcome is the same as without a server.
    simctl::FailNextCall("NET_DVR_GetDVRConfig", NET_DVR_NETWORK_FAIL_CONNECT);
    EXPECT_FALSE(Kelo7310::GetNVRInfo(login, channel, pcnvr, m_camera));
    EXPECT_EQ(login, -1) << "the table could not be read";
}

TEST_F(PlaybackRemoteVersionTest, RecordedDaysComeFromTheDeviceAndBothServerSearches) {
    // The device recorded on the 25th, the server on the 26th.
    std::vector<simctl::SearchRecord> device{kelotest::PlaybackRecording(m_t, m_t + 10)};
    // 86400 seconds later is the same hour of the next day, so the two sources give two different
    // days.
    std::vector<simctl::SearchRecord> server{kelotest::PlaybackRecording(m_t + 86400, m_t + 86410)};
    ASSERT_TRUE(simctl::SetRecordings("cam", 1, device));
    ASSERT_TRUE(simctl::SetRecordings("store", 33, server));
    CPlaybackRemote remote;
    remote.SetStream(m_camera);
    simctl::ClearCallLog();
    std::vector<long> days;
    AdvanceClockDuringCall([&]() {
        remote.FindFileExistedDates(days, static_cast<long>(m_t - 86400), static_cast<long>(m_t + 3 * 86400), 0xFF,
                                    LockedType::All, "");
        return true;
    });
    const long day = Kelo7310::CRemoteFindFileDatas::DayStart(static_cast<long>(m_t));
    // The server's day turns up in two searches, by channel and by identity, yet it is listed
    // once, and the days come in order.
    EXPECT_EQ(days, (std::vector<long>{day, Kelo7310::CRemoteFindFileDatas::NextDayStart(day)}));
    EXPECT_EQ(simctl::CountCalls("NET_DVR_FindFile_PCNVR"), 1u) << "also by the camera's identity";
}

// Checks the refusals first, then the size of a span and its download. Both records reach second
// 4, where the device's ends and the server's begins.
TEST_F(PlaybackRemoteTest, ASpanOfTheFoundRecordsDownloadsByTime) {
    ASSERT_NO_FATAL_FAILURE(Record({{0, 4}}, {{4, 8}}));
    CPlaybackRemote remote;
    CReportLog log(remote);
    remote.SetStream(m_camera);
    EXPECT_FALSE(remote.StartDownloadByTime(static_cast<long>(m_t), static_cast<long>(m_t + 6))) << "nothing found";
    EXPECT_EQ(remote.GetLastErrorCode(), PlaybackClientError(CPlaybackRemote::ErrorRefused));
    std::vector<CPlaybackFile*> files;
    ASSERT_TRUE(Find(remote, files));
    // Both ends count as whole seconds: from 2 to 6 the first record gives 2, 3, 4 and the second
    // gives 4, 5, 6, each three of five. 4800 is three fifths of 8000 for the two records
    // together.
    EXPECT_EQ(remote.CalculateTotalSize(static_cast<long>(m_t + 2), static_cast<long>(m_t + 6)), 4800u)
        << "three of each record's five seconds";
    // A span that ends where it begins is refused, although records cover that moment.
    EXPECT_FALSE(remote.StartDownloadByTime(static_cast<long>(m_t + 6), static_cast<long>(m_t + 6)));
    EXPECT_EQ(remote.GetLastErrorCode(), PlaybackClientError(CPlaybackRemote::ErrorRefused));

    ASSERT_TRUE(AdvanceClockDuringCall(
        [&]() { return remote.StartDownloadByTime(static_cast<long>(m_t + 2), static_cast<long>(m_t + 6)); }));
    ASSERT_TRUE(AdvanceClockUntil([&]() { return log.Count(CObservablePlaybackRemote::StateDownloadFinished) == 1; }))
        << testing::PrintToString(log.States());
    // A download by time reports its start and each finished part, but no start of a single file
    // as StartDownload does.
    EXPECT_EQ(log.States(), (std::vector<int>{CObservablePlaybackRemote::StateDownloadStart,
                                              CObservablePlaybackRemote::StateDownloadFileFinished,
                                              CObservablePlaybackRemote::StateDownloadFileFinished,
                                              CObservablePlaybackRemote::StateDownloadFinished}))
        << "the device's part, then the server's";
    EXPECT_EQ(FilesIn(m_dir.File("clips/20161025/")).size(), 4u);
}

// The server's first channel names its camera by a source of an unknown
// kind; its second names it by serial number through an IP server (kind 2)
// or a dynamic DNS server (kind 5).
std::string NamedSourcePatches(int kind, int serialOffset, int channelOffset) {
    // Table entries lie 496 bytes apart, so the second one begins at 19524, and the two offsets
    // given count from there. For 194 and 290 the serial number goes to 19718 and the channel to
    // 19814.
    const int second = 19028 + 496;
    return R"({"command": 1062, "offset": 19028, "u8": 7}, {"command": 1062, "offset": )" + std::to_string(second) +
           R"(, "u8": )" + std::to_string(kind) + R"(}, {"command": 1062, "offset": )" +
           std::to_string(second + serialOffset) +
           R"(, "text": "SN-CAM-41", "width": 48}, {"command": 1062, "offset": )" +
           std::to_string(second + channelOffset) + R"(, "u8": 1})";
}

class PlaybackRemoteIpServerSourceTest : public PlaybackRemoteTest {
protected:
    // The serial number and the channel lie at different offsets for each kind of source, so this
    // fixture and the next one pass their own pair.
    void SetUp() override { SetUpWorld("65536", NamedSourcePatches(NET_DVR_STREAM_FROM_IP_SERVER, 194, 290)); }
};

class PlaybackRemoteDdnsSourceTest : public PlaybackRemoteTest {
protected:
    void SetUp() override { SetUpWorld("65536", NamedSourcePatches(NET_DVR_STREAM_FROM_DDNS, 112, 208)); }
};

// The scenario put the camera on the server's first channel, but the patch gave that entry a kind
// the lookup does not know. The search has to go on to the second entry, which is channel 33 + 1 =
// 34.
void ExpectSecondServerChannel(const CHandle<CStream>& camera, const CHandle<CNVR>& nvr) {
    int login = 0;
    unsigned channel = 0;
    // Starts as true, so the check for false shows that the lookup wrote it; the version word of
    // these fixtures has a zero low half.
    bool pcnvr = true;
    EXPECT_TRUE(Kelo7310::GetNVRInfo(login, channel, pcnvr, camera));
    EXPECT_EQ(login, nvr->GetUserID());
    EXPECT_EQ(channel, 34u) << "the first channel's kind names nothing";
    EXPECT_FALSE(pcnvr);
}

TEST_F(PlaybackRemoteIpServerSourceTest, TheServerNamesTheCameraBySerial) {
    ExpectSecondServerChannel(m_camera, m_nvr);
}

TEST_F(PlaybackRemoteDdnsSourceTest, TheServerNamesTheCameraBySerial) { ExpectSecondServerChannel(m_camera, m_nvr); }

// The table's entries of every kind, each matching the camera or not.
TEST(PlaybackRemoteChannelTableTest, EachKindNamesTheCameraByItsOwnFields) {
    // Calls the table lookup directly with hand-made tables. The cases fill entry 1, so a match is
    // channel 33 + 1 = 34, and each negative case spoils one thing the match depends on.
    Kelo7310::tagDeviceData device;
    std::strcpy(device.Address, "192.0.2.41");
    std::strcpy(device.Identifier, "SN-CAM-41");
    device.Port = 8000;
    const unsigned camera = 1;

    using Table = NET_DVR_IPPARACFG_V40;
    // A direct source needs two parts: a slot in the device list with address and port, and a
    // stream entry that points to it. Either the IPv4 field or the domain field may hold the
    // device's address as text.
    const auto direct = [](Table& t, const char* v4, const char* v6, const char* domain, WORD port, BYTE enable,
                           BYTE channel) {
        t.struIPDevInfo[2].byEnable = enable;
        std::strcpy(t.struIPDevInfo[2].struIP.sIpV4, v4);
        std::strcpy(t.struIPDevInfo[2].struIP.sIpV6, v6);
        std::strcpy(t.struIPDevInfo[2].sDomain, domain);
        t.struIPDevInfo[2].wPort = port;
        t.struStreamMode[1].byGetStreamType = NET_DVR_STREAM_FROM_DEVICE;
        // The id counts from one, so 3 points to slot 2, which was filled above.
        t.struStreamMode[1].uGetStream.struChanInfo.byIPID = 3;
        t.struStreamMode[1].uGetStream.struChanInfo.byChannel = channel;
    };
    // A relayed source carries address, port and channel in the stream entry itself, so it needs
    // no slot in the device list.
    const auto relay = [](Table& t, const char* v4, const char* domain, WORD port, BYTE channel) {
        t.struStreamMode[1].byGetStreamType = NET_DVR_STREAM_FROM_MEDIA_SERVER;
        NET_DVR_STREAM_SERVER_SOURCE& s = t.struStreamMode[1].uGetStream.struServerSource;
        std::strcpy(s.struDevIP.sIpV4, v4);
        std::strcpy(s.sDomain, domain);
        s.wDevPort = port;
        s.byChannel = channel;
    };
    const auto named = [](Table& t, BYTE kind, const char* serial, BYTE channel) {
        t.struStreamMode[1].byGetStreamType = kind;
        // The serial number has to go into the member that belongs to the kind. Kind 7 takes the
        // other branch and gets a matching serial and channel, so nothing but its kind can keep it
        // from being found.
        if (kind == NET_DVR_STREAM_FROM_DDNS) {
            std::strcpy(t.struStreamMode[1].uGetStream.struDDNSSource.sSerialNumber, serial);
            t.struStreamMode[1].uGetStream.struDDNSSource.byChannel = channel;
        } else {
            std::strcpy(t.struStreamMode[1].uGetStream.struIPServerSource.sSerialNumber, serial);
            t.struStreamMode[1].uGetStream.struIPServerSource.byChannel = channel;
        }
    };
    const struct {
        const char* what;
        std::function<void(Table&)> fill;
        bool found;
    } cases[] = {
        {"direct by IPv4", [&](Table& t) { direct(t, "192.0.2.41", "", "", 8000, 1, 1); }, true},
        {"direct by domain", [&](Table& t) { direct(t, "", "", "192.0.2.41", 8000, 1, 1); }, true},
        {"direct, device slot unused", [&](Table& t) { direct(t, "192.0.2.41", "", "", 8000, 0, 1); }, false},
        {"direct, other port", [&](Table& t) { direct(t, "192.0.2.41", "", "", 8001, 1, 1); }, false},
        {"direct, other channel", [&](Table& t) { direct(t, "192.0.2.41", "", "", 8000, 1, 2); }, false},
        {"relayed by IPv4", [&](Table& t) { relay(t, "192.0.2.41", "", 8000, 1); }, true},
        {"relayed by domain", [&](Table& t) { relay(t, "", "192.0.2.41", 8000, 1); }, true},
        {"relayed, other port", [&](Table& t) { relay(t, "192.0.2.41", "", 9000, 1); }, false},
        {"IP server by serial", [&](Table& t) { named(t, NET_DVR_STREAM_FROM_IP_SERVER, "SN-CAM-41", 1); }, true},
        {"IP server, other serial", [&](Table& t) { named(t, NET_DVR_STREAM_FROM_IP_SERVER, "SN-CAM-42", 1); }, false},
        {"dynamic DNS by serial", [&](Table& t) { named(t, NET_DVR_STREAM_FROM_DDNS, "SN-CAM-41", 1); }, true},
        {"dynamic DNS, other channel", [&](Table& t) { named(t, NET_DVR_STREAM_FROM_DDNS, "SN-CAM-41", 3); }, false},
        {"unknown kind", [&](Table& t) { named(t, 7, "SN-CAM-41", 1); }, false},
        {"beyond the digital count",
         [&](Table& t) {
             named(t, NET_DVR_STREAM_FROM_DDNS, "SN-CAM-41", 1);
             // With a count of one only entry 0 is looked at, so the full match in entry 1 must be
             // ignored.
             t.dwDigitalChanNum = 1;
         },
         false},
    };
    for (const auto& c : cases) {
        // A new table for every case, so entries left by one case can't match in the next.
        std::unique_ptr<Table> table(new Table());
        table->dwDigitalChanNum = 4;
        table->lStartDigitalChan = 33;
        c.fill(*table);
        unsigned channel = 0;
        EXPECT_EQ(Kelo7310::FindCameraChannel(*table, device, camera, channel), c.found) << c.what;
        if (c.found) {
            EXPECT_EQ(channel, 34u) << c.what;
        }
    }
}

// A search would replace the files that a running playback or download works on, so it is refused
// while either is busy. The test blocks it with each in turn and finds it allowed again after the
// playback has stopped.
TEST_F(PlaybackRemoteTest, SearchesWaitUntilThePlayerAndTheDownloaderAreIdle) {
    ASSERT_NO_FATAL_FAILURE(Record({{0, 8}}, {}));
    CPlaybackRemote remote;
    CReportLog log(remote);
    remote.SetStream(m_camera);
    std::vector<CPlaybackFile*> files;
    // The camera is set but nothing has been searched yet, which has its own error, different from
    // a missing camera.
    EXPECT_FALSE(remote.StartPlayback(Window(), static_cast<long>(m_t)));
    EXPECT_EQ(remote.GetLastErrorCode(), PlaybackClientError(CPlaybackRemote::ErrorNoFiles));
    ASSERT_TRUE(Find(remote, files));
    // The starts wait on nothing: the clock stands, so the playback and then
    // the download are still under way when the searches ask.
    ASSERT_TRUE(remote.StartPlayback(Window(), static_cast<long>(m_t)));
    EXPECT_EQ(log.States(), std::vector<int>{CObservablePlaybackRemote::StatePlayStart});
    EXPECT_NE(log.Data().front(), nullptr) << "the notifying thread";

    EXPECT_FALSE(FindWithoutStepping(remote, files));
    EXPECT_EQ(remote.GetLastErrorCode(), PlaybackClientError(CPlaybackRemote::ErrorRefused));
    // A refused search empties the caller's vector even though the playback goes on; that is why
    // the download below gets its files from a new search.
    EXPECT_TRUE(files.empty());
    remote.StopPlayback();

    std::vector<CPlaybackFile*> all;
    ASSERT_TRUE(Find(remote, all));
    ASSERT_TRUE(remote.StartDownload(all, {}, {}));
    EXPECT_FALSE(FindWithoutStepping(remote, files));
    EXPECT_EQ(remote.GetLastErrorCode(), PlaybackClientError(CPlaybackRemote::ErrorRefused));
    ASSERT_TRUE(AdvanceClockUntil([&]() { return log.Count(CObservablePlaybackRemote::StateDownloadFinished) == 1; }));
    EXPECT_EQ(
        log.States(),
        (std::vector<int>{
            CObservablePlaybackRemote::StatePlayStart, CObservablePlaybackRemote::StatePlayStop,
            CObservablePlaybackRemote::StateDownloadFileStart, CObservablePlaybackRemote::StateDownloadStart,
            CObservablePlaybackRemote::StateDownloadFileFinished, CObservablePlaybackRemote::StateDownloadFinished}));
    // The total stays at 100 after the download has finished.
    EXPECT_EQ(remote.GetTotalDownloadPos(), 100);
    const Kelo7310::tagClipFileData record = remote.GetDownloader().GetLastFileRecord();
    EXPECT_EQ(record.StreamLSH, m_camera->GetLSH());
    EXPECT_EQ(record.ChannelLSH, m_channel->GetLSH());
    // rfind with position 0 can match only at the start, so this checks a prefix; the rest of the
    // name is left open.
    EXPECT_EQ(std::string(record.FileName).rfind("Gate_Cam1_", 0), 0u) << record.FileName;
}

// A tag is inserted through the handle of the running playback, so without one the call returns
// null. The test then follows the tag to the SDK call and on to the device's own list.
TEST_F(PlaybackRemoteTest, ATagGoesInThroughThePlayingStream) {
    ASSERT_NO_FATAL_FAILURE(Record({{0, 8}}, {}));
    CPlaybackRemote remote;
    remote.SetStream(m_camera);
    EXPECT_EQ(remote.InsertLabelFile("door"), nullptr);
    EXPECT_EQ(remote.GetLastErrorCode(), PlaybackClientError(CPlaybackRemote::ErrorInsertLabel));
    std::vector<CPlaybackFile*> files;
    ASSERT_TRUE(Find(remote, files));
    ASSERT_TRUE(AdvanceClockDuringCall([&]() { return remote.StartPlayback(Window(), static_cast<long>(m_t + 2)); }));
    kelotest::StepClockBy(10, 40);
    simctl::ClearCallLog();
    CPlaybackFile* tag = remote.InsertLabelFile("door");
    ASSERT_NE(tag, nullptr);
    // Playback started at second 2, so the moment that is tagged can't be earlier.
    EXPECT_GE(tag->GetBegTime(), static_cast<long>(m_t + 2));
    const auto calls = simctl::CallLog();
    const auto inserted = std::find_if(calls.begin(), calls.end(), [](const simctl::CallRecord& r) {
        return r.function == "NET_DVR_InsertRecordLabel";
    });
    ASSERT_NE(inserted, calls.end());
    // The space after the number is part of the comparison; without it handle 1 would also match a
    // call made with handle 12.
    EXPECT_EQ(inserted->detail.rfind("handle=" + std::to_string(remote.GetPlayer().GetPlayHandle()) + " ", 0), 0u)
        << inserted->detail;
    const std::vector<simctl::RecordTag> tags = simctl::RecordTags("cam", 1);
    ASSERT_EQ(tags.size(), 1u);
    EXPECT_EQ(tags.front().name, "door");

    // The decoder's sound reports come through under the playback's numbers.
    CReportLog log(remote);
    // The log was registered only after playback had started, so the two sound reports are the
    // only ones it can hold.
    ASSERT_TRUE(remote.OpenSound());
    ASSERT_TRUE(remote.SetVolume(0x7FFF));
    EXPECT_EQ(log.States(), (std::vector<int>{CObservablePlaybackRemote::StateSoundOpened,
                                              CObservablePlaybackRemote::StateVolumeChanged}));
    remote.StopPlayback();
}

TEST_F(PlaybackRemoteTest, SmartNavigationSeeksFromTheMomentOnScreen) {
    ASSERT_NO_FATAL_FAILURE(Record({{0, 10}}, {}));
    // The first hit begins before the recording and still covers the moment playback starts; the
    // second begins one second after the first ends.
    ASSERT_TRUE(simctl::SetSmartHits("cam", 1, {{m_t - 10, m_t + 6}, {m_t + 7, m_t + 8}}));
    CPlaybackRemote remote;
    remote.SetStream(m_camera);
    // Only the first cell is set; the language fills the others with zero.
    static const unsigned char grid[64][96] = {{1}};
    std::vector<CPlaybackFile*> hits;
    ASSERT_TRUE(AdvanceClockDuringCall([&]() {
        return remote.FindSmartFiles(hits, static_cast<long>(m_t - 60), static_cast<long>(m_t + 60), grid, 2);
    }));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(remote.PlaybackToNextSmartFile(), -1) << "nothing on screen";
    EXPECT_EQ(remote.GetLastErrorCode(), PlaybackClientError(CPlaybackRemote::ErrorRefused));

    std::vector<CPlaybackFile*> files;
    ASSERT_TRUE(Find(remote, files));
    ASSERT_TRUE(AdvanceClockDuringCall([&]() { return remote.StartPlayback(Window(), static_cast<long>(m_t)); }));
    // The moment on screen is the picture's: wait for one, however slow the decoder.
    const auto onScreen = [&]() { return remote.GetPlayer().GetOSDTime() != -1; };
    ASSERT_TRUE(AdvanceClockUntil(onScreen));
    // At second 1 the first hit is still running, so it is no previous one, while the hit at 7
    // counts as next. At second 12 both are over. A moment of -1 has no next hit.
    EXPECT_TRUE(remote.HasNextSmartFile(static_cast<long>(m_t + 1)));
    EXPECT_FALSE(remote.HasPrevSmartFile(static_cast<long>(m_t + 1)));
    EXPECT_TRUE(remote.HasPrevSmartFile(static_cast<long>(m_t + 12)));
    EXPECT_FALSE(remote.HasNextSmartFile(-1));
    long target = 0;
    // The result here is a time and not a success flag, so it leaves the lambda through a variable
    // and the lambda itself just returns true.
    AdvanceClockDuringCall([&]() {
        target = remote.PlaybackToNextSmartFile();
        return true;
    });
    EXPECT_EQ(target, static_cast<long>(m_t + 7)) << "the hit on screen is passed over";
    // Until a picture from the new position arrives there is no moment on screen, and navigation
    // would be refused for that reason instead.
    ASSERT_TRUE(AdvanceClockUntil(onScreen));
    EXPECT_EQ(remote.PlaybackToPrevSmartFile(), -1) << "the first hit still reaches the moment";
    EXPECT_EQ(remote.GetLastErrorCode(), PlaybackClientError(CPlaybackRemote::ErrorSmartLookup));
    remote.StopPlayback();
}

// Logging the device out has to end both activities as exceptions, not as ordinary stops. That
// includes the download, though the file it is fetching comes from the server, which stays logged
// in.
TEST_F(PlaybackRemoteTest, AChannelGoingOfflineStopsPlaybackAndDownloadAsErrors) {
    // The download's second file comes from the storage server, which holds
    // it back: the download is still running when the channel goes.
    ASSERT_NO_FATAL_FAILURE(Record({{0, 8}}, {{8, 16}}));
    CPlaybackRemote remote;
    CReportLog log(remote);
    remote.SetStream(m_camera);
    std::vector<CPlaybackFile*> files;
    ASSERT_TRUE(Find(remote, files));
    ASSERT_EQ(files.size(), 2u);
    // Has to be set before the download starts, or the short second file could be finished before
    // the logout.
    ASSERT_TRUE(simctl::HoldPlaybackHeader("store", 33, true));
    ASSERT_TRUE(AdvanceClockDuringCall([&]() { return remote.StartDownload(files, {}, {}); }));
    // The second report of a file start means that the download has left the device's file and
    // reached the one held back.
    ASSERT_TRUE(AdvanceClockUntil([&]() { return log.Count(CObservablePlaybackRemote::StateDownloadFileStart) == 2; }));
    // Started last: the clock does not run on while the download gets there.
    ASSERT_TRUE(AdvanceClockDuringCall([&]() { return remote.StartPlayback(Window(), static_cast<long>(m_t)); }));
    ASSERT_TRUE(remote.GetPlayer().IsPlayback());
    // Drops the reports of the two starts, so the counts below belong to the logout.
    log.Clear();
    AdvanceClockDuringCall([&]() {
        m_device->Logout();
        return true;
    });
    EXPECT_EQ(log.Count(CObservablePlaybackRemote::StatePlayException), 1);
    EXPECT_EQ(log.Count(CObservablePlaybackRemote::StateDownloadException), 1);
    EXPECT_FALSE(remote.GetPlayer().IsPlayback());
    EXPECT_FALSE(remote.GetDownloader().IsDownloading());
}

// Deleting the camera clears the lists with a single report and leaves the object unusable until
// it gets another camera. The pointers in the caller's vector are not used after the delete.
TEST_F(PlaybackRemoteTest, ADeletedCameraEmptiesTheLists) {
    ASSERT_NO_FATAL_FAILURE(Record({{0, 8}}, {}));
    CPlaybackRemote remote;
    CReportLog log(remote);
    remote.SetStream(m_camera);
    std::vector<CPlaybackFile*> files;
    ASSERT_TRUE(Find(remote, files));
    m_group->Delete(m_camera);
    EXPECT_EQ(log.States(), std::vector<int>{CObservablePlaybackRemote::StateFilesCleared});
    EXPECT_FALSE(remote.IsEnable());
    EXPECT_FALSE(remote.StartPlayback(Window(), static_cast<long>(m_t)));
    EXPECT_EQ(remote.GetLastErrorCode(), PlaybackClientError(CPlaybackRemote::ErrorCameraUnavailable));
    EXPECT_EQ(remote.CalculateTotalSize(static_cast<long>(m_t), static_cast<long>(m_t + 8)), 0u);

    // Nothing found, nothing to clear.
    CPlaybackRemote idle;
    CReportLog idleLog(idle);
    // A second camera on the same channel, since the first one has just been deleted. No search is
    // made for it, so its deletion has nothing to report.
    CHandle<CStream> other = m_group->CreateStream(m_channel, 0);
    idle.SetStream(other);
    m_group->Delete(other);
    EXPECT_TRUE(idleLog.States().empty());
}

// The moment is fixed at 36000 seconds and the hits lie around it. A hit that contains the moment
// is neither next nor previous: with hits from -60 to 10 and from 300 to 360 the next is the
// second, and there is no previous one.
TEST(PlaybackRemoteSmartTest, NextAndPreviousHits) {
    const long ten = 10 * 3600;
    const struct {
        const char* what;
        std::vector<std::pair<long, long>> hits;
        int next, prev;  // the hit sought, -1 for none
    } cases[] = {
        {"inside the first of two", {{ten - 60, ten + 10}, {ten + 300, ten + 360}}, 1, -1},
        {"inside the only one", {{ten - 60, ten + 10}}, -1, -1},
        {"after the only one", {{ten - 120, ten - 60}}, -1, 0},
        {"the only one reaches past the moment", {{ten - 2, ten + 20}}, -1, -1},
        {"before the next one", {{ten + 60, ten + 120}}, 0, -1},
        {"between two", {{ten - 120, ten - 60}, {ten + 60, ten + 120}}, 1, 0},
    };
    for (const auto& c : cases) {
        std::vector<std::unique_ptr<CPlaybackFile>> owned;
        std::vector<CPlaybackFile*> hits;
        for (const auto& h : c.hits) {
            // The first vector owns the files and lives as long as the row; the second holds the
            // plain pointers that the functions take.
            owned.emplace_back(new Kelo7310::CDVRSmartFile(h.first, h.second));
            hits.push_back(owned.back().get());
        }
        // Next gives the hit's begin, while previous below gives the begin of its stream; both
        // give -1 when there is no such hit.
        EXPECT_EQ(CPlaybackRemote::NextSmartTarget(hits, ten), c.next == -1 ? -1 : hits[c.next]->GetBegTime())
            << c.what;
        EXPECT_EQ(CPlaybackRemote::PrevSmartTarget(hits, ten), c.prev == -1 ? -1 : hits[c.prev]->GetStreamBegTime())
            << c.what;
    }
    EXPECT_EQ(CPlaybackRemote::PrevSmartTarget({}, ten), -1);
}

TEST(PlaybackRemoteSizeTest, SharesOfTheSpanAndOverlapsCountedOnce) {
    const long ten = 10 * 3600;
    Kelo7310::CDVRContinuousFile whole("a", 1200, ten, ten + 1199, 0, false);
    // 1200 units over 1200 seconds, both ends counted, make one unit a second, so the first 600
    // seconds are worth 600.
    EXPECT_EQ(Kelo7310::details::CalculateTotalSize({&whole}, ten, ten + 599), 600u);
    EXPECT_EQ(Kelo7310::details::CalculateTotalSize({&whole}, ten - 100, ten + 2000), 1200u) << "all of it";

    // A second record over the first's last half adds only what lies after.
    Kelo7310::CDVRContinuousFile overlap("b", 1200, ten + 600, ten + 1799, 0, false);
    // The second record is counted from the first one's last second, ten + 1199, up to ten + 1799.
    // With both ends included that is 601 seconds, so the shared second counts again.
    EXPECT_EQ(Kelo7310::details::CalculateTotalSize({&whole, &overlap}, ten, ten + 1799), 1200u + 601u);
    EXPECT_EQ(Kelo7310::details::CalculateTotalSize({&whole}, ten + 1200, ten + 1300), 0u) << "after it";
}

// Windows of the one camera kept in step. A window started by Play waits
// paused on its first picture, so that windows started one after the other
// stand exactly as far apart as asked.
class SynPlaybackRemoteTest : public PlaybackRemoteTest {
protected:
    // Four windows show the same camera, and each has its own search result and player. They are
    // made anew for every test; whether a window joins the group is up to the test.
    void SetUp() override {
        PlaybackRemoteTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(Record({{0, 10}}, {}));
        for (auto& window : m_windows) {
            window = std::make_unique<CPlaybackRemote>();
            window->SetStream(m_camera);
        }
    }
    void TearDown() override {
        // The group lets go of the windows first, so that its worker does not pause or resume one
        // that is being stopped.
        m_sync.Clear();
        for (auto& window : m_windows) {
            window->StopPlayback();
        }
        PlaybackRemoteTest::TearDown();
    }
    // Numbers from 1 upwards, so that no window gets a null handle and no two share one.
    static void* WindowOf(size_t i) { return reinterpret_cast<void*>(static_cast<uintptr_t>(i + 1)); }
    // Leaves window i paused with second `from` on screen. A fatal assertion ends only this
    // function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void Play(size_t i, long from) {
        std::vector<CPlaybackFile*>& files = m_files[i];
        ASSERT_TRUE(Find(*m_windows[i], files));
        // The clock moves for the start's wait whenever the call is blocked,
        // on a lock as well as on the clock; pictures sent meanwhile would
        // play on past `from` while a busy machine keeps the call from its
        // core. They are sent only once the start has returned, and the
        // clock is then stepped to the first of them alone.
        ASSERT_TRUE(simctl::HoldLaterPlaybackPictures("cam", 1, true));
        ASSERT_TRUE(AdvanceClockDuringCall(
            [&]() { return m_windows[i]->StartPlayback(WindowOf(i), static_cast<long>(m_t) + from); }));
        ASSERT_EQ(Osd(i), -1);
        ASSERT_TRUE(simctl::HoldLaterPlaybackPictures("cam", 1, false));
        ASSERT_TRUE(AdvanceClockUntil([&]() { return Osd(i) != -1; }));
        ASSERT_TRUE(m_windows[i]->Pause(true));
        ASSERT_EQ(Osd(i), from);
    }
    // Seconds after t on screen, -1 without a picture.
    long Osd(size_t i) {
        // The value -1 has to be sorted out before m_t is subtracted, or a missing picture would
        // look like a time far in the past.
        const long t = static_cast<long>(m_windows[i]->GetPlayer().GetOSDTime());
        return t == -1 ? -1 : t - static_cast<long>(m_t);
    }
    bool Paused(size_t i) const { return m_windows[i]->GetPlayer().GetPlayStream().IsPause(); }
    CPlaybackRemote* W(size_t i) { return m_windows[i].get(); }
    // Until the worker has made `passes` more passes.
    bool WaitPasses(unsigned long passes) {
        // A pass may be under way when the count is read. Waiting for two more guarantees that one
        // complete pass was made after the call.
        const unsigned long from = m_sync.GetPassCount();
        return AdvanceClockUntil([&]() { return m_sync.GetPassCount() >= from + passes; });
    }

    std::unique_ptr<CPlaybackRemote> m_windows[4];
    std::vector<CPlaybackFile*> m_files[4];
    // Declared after the windows and so destroyed before them; the group is given plain pointers
    // to them.
    Kelo7310::SynPlaybackRemote m_sync;
};

// Null and a window already in the group are refused with an error, and removal makes room for the
// same window again. Removing null or a window that is no member changes nothing.
TEST_F(SynPlaybackRemoteTest, TheGroupIsBuiltOfDistinctWindowsAndSeeksOnlyWhileRunning) {
    const struct {
        const char* what;
        CPlaybackRemote* window;
        bool added;
    } cases[] = {{"null", nullptr, false}, {"first", W(0), true}, {"again", W(0), false}, {"second", W(1), true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The error would otherwise stay from the row before, and a successful row could not show
        // that it sets none.
        m_sync.SetLastErrorCode(0);
        EXPECT_EQ(m_sync.AddPlaybackRemote(c.window, nullptr), c.added);
        EXPECT_EQ(m_sync.GetLastErrorCode(), c.added ? 0u : PlaybackClientError(0));
    }
    // The largest signed 32-bit value stands for no time at all, so callers must not take it for a
    // moment to seek to.
    EXPECT_EQ(m_sync.GetSyncMinTime(), 2147483647L) << "no window shows a time";
    EXPECT_FALSE(m_sync.SetSyncPlaybackTime(static_cast<long>(m_t))) << "idle";
    m_sync.DelPlaybackRemote(nullptr);
    m_sync.DelPlaybackRemote(W(2));
    m_sync.DelPlaybackRemote(W(0));
    EXPECT_TRUE(m_sync.AddPlaybackRemote(W(0), nullptr)) << "removed, so it may come again";
}

TEST_F(SynPlaybackRemoteTest, WindowsAheadWaitForTheEarliestAndWindowsWithoutPictureAreLeftAlone) {
    ASSERT_NO_FATAL_FAILURE(Play(0, 0));
    ASSERT_NO_FATAL_FAILURE(Play(1, 2));
    ASSERT_NO_FATAL_FAILURE(Play(2, 5));
    // The fourth window joins without ever having played; it must neither count for the group time
    // nor make a group call fail.
    for (size_t i = 0; i < 4; ++i) {
        ASSERT_TRUE(m_sync.AddPlaybackRemote(W(i), WindowOf(i)));
    }
    EXPECT_EQ(m_sync.GetSyncMinTime() - static_cast<long>(m_t), Osd(0));
    EXPECT_EQ(Osd(1) - Osd(0), 2);
    EXPECT_EQ(Osd(2) - Osd(0), 5);
    EXPECT_TRUE(m_sync.SyncPause(false)) << "the window without picture is skipped";
    EXPECT_FALSE(Paused(0) || Paused(1) || Paused(2));
    ASSERT_TRUE(m_sync.StartSyncPlayback());
    // With the pictures at 0, 2 and 5 the third is five seconds ahead and is held, while two
    // seconds are tolerated.
    ASSERT_TRUE(AdvanceClockUntil([&]() { return Paused(2); }));
    // The pass that held back the third window left the other two alone.
    EXPECT_FALSE(Paused(0));
    EXPECT_FALSE(Paused(1)) << "two seconds ahead";
    EXPECT_EQ(W(3)->GetLastErrorCode(), 0u) << "the window without picture was not touched";
    // Read from the screen, not taken as 5, because the window may have moved on a little before
    // the pass that paused it.
    const long heldAt = Osd(2);

    // Within 3 seconds of the earliest it still waits: it resumes only as the earliest.
    ASSERT_TRUE(AdvanceClockUntil([&]() { return !Paused(2); }));
    // The limit for holding and the condition for resuming differ: a window held at 5 still waits
    // when the earliest reaches 3, only two seconds behind, and goes on once the others have
    // reached 5.
    EXPECT_GE(Osd(0), heldAt);
    EXPECT_GE(Osd(1), heldAt);
    EXPECT_EQ(W(3)->GetLastErrorCode(), 0u);
}

TEST_F(SynPlaybackRemoteTest, OfTwoWindowsTheOneThreeSecondsAheadWaitsForTheOther) {
    const struct {
        const char* what;
        long ahead;
        bool held;
    } cases[] = {{"10:00:00 and 10:00:05", 5, true}, {"10:00:00 and 10:00:02", 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both windows start paused on their first picture, so the distance is exactly the row's
        // value when the group is resumed.
        ASSERT_NO_FATAL_FAILURE(Play(0, 0));
        ASSERT_NO_FATAL_FAILURE(Play(1, c.ahead));
        ASSERT_TRUE(m_sync.AddPlaybackRemote(W(0), WindowOf(0)));
        ASSERT_TRUE(m_sync.AddPlaybackRemote(W(1), WindowOf(1)));
        ASSERT_TRUE(m_sync.SyncPause(false));
        ASSERT_EQ(Osd(1) - Osd(0), c.ahead);
        // Taken before the start, so the first pass of this run is enough to end the wait below.
        const unsigned long before = m_sync.GetPassCount();
        ASSERT_TRUE(m_sync.StartSyncPlayback());
        ASSERT_TRUE(AdvanceClockUntil([&]() { return m_sync.GetPassCount() > before; }));
        EXPECT_FALSE(Paused(0));
        EXPECT_EQ(Paused(1), c.held) << "after the first pass";
        if (c.held) {
            const long heldAt = Osd(1);
            ASSERT_TRUE(AdvanceClockUntil([&]() { return !Paused(1); }));
            // A first window that shows nothing for a moment does not count
            // either: then the held one is the earliest.
            const long first = Osd(0);
            EXPECT_TRUE(first >= heldAt || first == -1) << "resumed at " << first << " before the first reached it";
        }
        // The next row plays the same windows again, so the group is emptied and both are stopped;
        // otherwise the search in Play would be refused.
        m_sync.Clear();
        W(0)->StopPlayback();
        W(1)->StopPlayback();
    }
}

TEST_F(SynPlaybackRemoteTest, APausedGroupIsNotAlignedAndStoppingResumesEveryWindow) {
    ASSERT_NO_FATAL_FAILURE(Play(0, 0));
    ASSERT_NO_FATAL_FAILURE(Play(1, 0));
    ASSERT_TRUE(m_sync.AddPlaybackRemote(W(0), WindowOf(0)));
    ASSERT_TRUE(m_sync.AddPlaybackRemote(W(1), WindowOf(1)));
    ASSERT_TRUE(m_sync.StartSyncPlayback());
    // The pause belongs to the group: the worker keeps running but has to leave the windows alone
    // until the group is resumed or stopped.
    ASSERT_TRUE(m_sync.SyncPause(true));
    EXPECT_TRUE(Paused(0) && Paused(1));
    // Both are the earliest: a pass of an unpaused group would resume them.
    ASSERT_TRUE(WaitPasses(2)) << "the worker goes on making its passes";
    EXPECT_TRUE(Paused(0) && Paused(1));

    // Stopping also ends the group's pause, so no window is left standing still without a worker
    // to resume it.
    m_sync.StopSyncPlayback();
    EXPECT_FALSE(Paused(0));
    EXPECT_FALSE(Paused(1));
    EXPECT_FALSE(m_sync.SetSyncPlaybackTime(static_cast<long>(m_t))) << "idle again";
}

// With pictures at 0, 1 and 4 the group time is 0. The first two are near it and go forward by
// single frames, while the one four seconds ahead is only paused and lets the others catch up.
TEST_F(SynPlaybackRemoteTest, ASingleFrameStepsTheWindowsNearTheGroupTimeAndPausesTheOthers) {
    ASSERT_NO_FATAL_FAILURE(Play(0, 0));
    ASSERT_NO_FATAL_FAILURE(Play(1, 1));
    ASSERT_NO_FATAL_FAILURE(Play(2, 4));
    for (size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(m_sync.AddPlaybackRemote(W(i), WindowOf(i)));
    }
    ASSERT_EQ(Osd(1) - Osd(0), 1);
    ASSERT_EQ(Osd(2) - Osd(0), 4);
    EXPECT_TRUE(m_sync.SyncFrame());
    // The return type is written out as a reference; a plain lambda would return the stream by
    // value, and the checks would look at a copy.
    const auto& decoder = [&](size_t i) -> const Kelo7310::CPlayStream& {
        return m_windows[i]->GetPlayer().GetPlayStream();
    };
    EXPECT_TRUE(decoder(0).IsOneByOne());
    EXPECT_TRUE(decoder(1).IsOneByOne());
    EXPECT_FALSE(decoder(2).IsOneByOne());
    EXPECT_TRUE(decoder(2).IsPause());
}

TEST_F(SynPlaybackRemoteTest, AWindowJoiningARunningGroupStartsAtTheGroupTimeWithTheFirstWindowsSpeed) {
    // The group runs before it has a member, so there is no group time yet that the first window
    // could be started at.
    ASSERT_TRUE(m_sync.StartSyncPlayback());
    ASSERT_TRUE(Find(*W(0), m_files[0]));
    ASSERT_TRUE(m_sync.AddPlaybackRemote(W(0), WindowOf(0)));
    EXPECT_FALSE(W(0)->GetPlayer().IsPlayback()) << "the first window of an empty group is not started";

    // Starting at 3 and not at 0 gives the group a time that the second window can't reach by
    // simply beginning at the start of the recording.
    ASSERT_TRUE(AdvanceClockDuringCall([&]() { return W(0)->StartPlayback(WindowOf(0), static_cast<long>(m_t) + 3); }));
    ASSERT_TRUE(AdvanceClockUntil([&]() { return Osd(0) != -1; }));
    ASSERT_TRUE(W(0)->Fast());
    // Held still, so that the group time does not move while the second joins.
    ASSERT_TRUE(m_sync.SyncPause(true));
    ASSERT_TRUE(Find(*W(1), m_files[1]));
    const long groupTime = m_sync.GetSyncMinTime() - static_cast<long>(m_t);
    // Joining starts playback inside the call, and a start waits on the clock, so the call needs
    // the clock to move.
    ASSERT_TRUE(AdvanceClockDuringCall([&]() { return m_sync.AddPlaybackRemote(W(1), WindowOf(1)); }));
    ASSERT_TRUE(W(1)->GetPlayer().IsPlayback());
    EXPECT_EQ(W(1)->GetPlayer().GetPlayStream().GetSpeed(), W(0)->GetPlayer().GetPlayStream().GetSpeed());
    // One call of Fast makes the speed 1, so the comparison above does not pass merely because
    // both are at normal speed.
    EXPECT_EQ(W(1)->GetPlayer().GetPlayStream().GetSpeed(), 1);
    ASSERT_TRUE(AdvanceClockUntil([&]() { return Osd(1) != -1; }));
    EXPECT_GE(Osd(1), groupTime);
    // One second of tolerance, because the first picture shown may belong to the second after the
    // one asked for.
    EXPECT_LE(Osd(1), groupTime + 1);
}

// A seek starts a window that does not play, so the windows left out of a
// seek of chosen ones keep what they show, and a chosen window outside the
// group is no member to seek.
TEST_F(SynPlaybackRemoteTest, ASeekOfChosenWindowsStartsOrMovesOnlyTheChosenMembers) {
    // Every window plays once first, so each one has its files and a later seek is able to start
    // it.
    for (size_t i = 0; i < 4; ++i) {
        ASSERT_NO_FATAL_FAILURE(Play(i, 0));
    }
    ASSERT_TRUE(W(2)->Pause(false));
    for (size_t i : {0u, 1u, 3u}) {
        W(i)->StopPlayback();
    }
    // Members are 0, 2 and 3, chosen are 1, 2 and 3. So 0 is only a member, 1 is only chosen, 2 is
    // both and playing, and 3 is both but stopped.
    for (size_t i : {0u, 2u, 3u}) {
        ASSERT_TRUE(m_sync.AddPlaybackRemote(W(i), WindowOf(i)));
    }
    const std::vector<CPlaybackRemote*> chosen = {W(1), W(2), W(3)};
    const long to = static_cast<long>(m_t) + 2;
    EXPECT_FALSE(m_sync.SetSyncPlaybackTime(to, chosen)) << "idle";
    EXPECT_FALSE(W(3)->GetPlayer().IsPlayback()) << "idle: nothing moves";

    ASSERT_TRUE(m_sync.StartSyncPlayback());
    // The call succeeds although one of the chosen windows is no member; that window is passed
    // over.
    ASSERT_TRUE(AdvanceClockDuringCall([&]() { return m_sync.SetSyncPlaybackTime(to, chosen); }));
    EXPECT_FALSE(W(0)->GetPlayer().IsPlayback()) << "a member left out stays stopped";
    EXPECT_FALSE(W(1)->GetPlayer().IsPlayback()) << "chosen, but no member";
    EXPECT_TRUE(W(3)->GetPlayer().IsPlayback()) << "a chosen member that was stopped starts";
    // A window without a picture reads -1, so asking for at least 2 also waits until the restarted
    // window shows something.
    ASSERT_TRUE(AdvanceClockUntil([&]() { return Osd(2) >= 2 && Osd(3) >= 2; })) << Osd(2) << " " << Osd(3);
    EXPECT_FALSE(W(0)->GetPlayer().IsPlayback());
}

}  // namespace kelo_playback_remote_test
