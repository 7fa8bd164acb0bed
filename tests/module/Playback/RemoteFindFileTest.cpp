/*
 * Runs the playback module's remote searches for recordings, recorded days, tags and smart hits
 * against a simulated camera and storage server. Each test seeds the simulator through simctl,
 * calls a finder with the login handles from the shared fixture, then checks the returned list,
 * the last error and often the log of SDK calls. The log shows what the lists can't: how often a
 * device was asked and with which range, or that a request was refused before reaching it. The
 * found pointers are used only while their finder lives, and the tests never delete them.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "LocalTimeFields.h"
#include "Playback/CDVRContinuousFile.h"
#include "Playback/CDVRLabelFile.h"
#include "Playback/CNVRContinuousFile.h"
#include "Playback/CRemoteFindFile.h"
#include "Playback/CRemoteFindFileDatas.h"
#include "Playback/CRemoteFindLabelFile.h"
#include "Playback/CRemoteFindSmartFile.h"
#include "module/PlayerTestHelpers.h"
#include "Public/CError.h"
#include "Public/NetSdkConvention.h"
#include "XRNetSDK.h"
#include "simctl/SimControl.h"
#include "simctl/SimSearchControl.h"

namespace kelo_remote_find_file_test {

using Kelo7310::CErrorMgr;
using Kelo7310::CPlaybackFile;
using Kelo7310::CRemoteFindFile;
using Kelo7310::CRemoteFindFileDatas;
using Kelo7310::CRemoteFindLabelFile;
using Kelo7310::CRemoteFindSmartFile;
using Kelo7310::LockedType;
using kelotest::LocalTime;
using kelotest::LoggedDetails;
using kelotest::PlaybackClientError;

const std::map<unsigned, tagNET_DVR_SINGLE_NET_DISK_INFO> kNoDisks;

// Builds the code expected when the SDK call itself failed. It differs from PlaybackClientError in
// its source part, so a test can tell a device's refusal from one the library made itself.
uint64_t SdkError(unsigned number) {
    return CErrorMgr::CreateErrorCode(CErrorMgr::EMM_PLAYBACK, CErrorMgr::EMS_NETSDK, number);
}

// The size is 100 bytes per second, so 20 minutes give 120000 and a cut record's share is easy to
// check. The name comes from the begin alone: two records that begin together also share their
// name. The end must not lie before the begin, or the unsigned size wraps.
simctl::SearchRecord Record(time_t begin, time_t end, int type = 0, const std::string& card = std::string()) {
    simctl::SearchRecord r;
    r.begin = begin;
    r.end = end;
    r.type = type;
    r.fileName = "ch01_" + std::to_string(begin);
    r.size = static_cast<uint32_t>((end - begin) * 100);
    r.cardNumber = card;
    return r;
}

// A camera and a storage server that records it, on the system clock: the
// searches wait their 10 ms for a device that is still searching.
class RemoteFindTest : public ::testing::Test {
protected:
    // The wrapper around the login is needed because a fatal assertion inside a helper ends only
    // that helper; without it SetUp would go on with handles of -1. The identity filled in
    // afterwards is the one the storage server must know the camera by.
    void SetUp() override {
        simctl::Reset();
        ASSERT_NO_FATAL_FAILURE(kelotest::LogInCameraAndStorageServer(m_cam, m_store));
        m_day = LocalTime(2016, 10, 25, 0, 0, 0);
        std::strcpy(m_camera.Address, "192.0.2.41");
        m_camera.Port = 8000;
        std::strcpy(m_camera.Identifier, "SN-CAM-41");
    }
    // Runs even when SetUp failed, so either handle may still be -1 here. The logouts come before
    // the reset, while the simulator still has the logins.
    void TearDown() override {
        NET_DVR_Logout_V30(m_cam);
        NET_DVR_Logout_V30(m_store);
        simctl::Reset();
    }

    // Searches the camera's channel 1 through the overload that takes a disk map and a server
    // flag. With the defaults, type 255 and no card number, no record is filtered out by its type.
    bool FindOnDevice(CRemoteFindFile& finder, std::vector<CPlaybackFile*>& files, long begin, long end, int type = 255,
                      const std::string& card = std::string(), bool asServer = false) {
        return finder.FindRocordFiles(files, m_cam, 1, kNoDisks, asServer, begin, end, type, LockedType::All, card);
    }

    LONG m_cam = -1;
    LONG m_store = -1;
    time_t m_day = 0;
    Kelo7310::tagDeviceData m_camera;
};

TEST_F(RemoteFindTest, AFullPassContinuesFromItsLastEndAndDropsTheRepeatedRecord) {
    // 4000 records of 20 s; the 4000th and the next begin together, so the
    // second pass, asked from the 4000th's end, gives that begin again.
    std::vector<simctl::SearchRecord> records;
    for (int i = 0; i < 4000; ++i) {
        records.push_back(Record(m_day + 20 * i, m_day + 20 * i + 20));
    }
    // The 4000th record begins at 3999 * 20 = 79980 s, which is 22:13:00. Its end is cut from 20 s
    // to 10 s, so that the next record, with the same begin, still covers the point where the
    // second pass starts and is returned there.
    const time_t last = records.back().begin;
    records.back().end = last + 10;
    records.push_back(Record(last, last + 20));
    records.push_back(Record(last + 20, last + 40));
    ASSERT_TRUE(simctl::SetRecordings("cam", 1, records));

    CRemoteFindFile finder;
    std::vector<CPlaybackFile*> files;
    simctl::ClearCallLog();
    ASSERT_TRUE(FindOnDevice(finder, files, m_day, m_day + 86400));
    // The second pass is asked from the 4000th record's end (22:13:00 + 10 s) to the same stop.
    EXPECT_EQ(LoggedDetails("NET_DVR_FindFile_V30"),
              (std::vector<std::string>{"channel=1 type=255 from=2016-10-25 0:0:0 to=2016-10-26 0:0:0",
                                        "channel=1 type=255 from=2016-10-25 22:13:10 to=2016-10-26 0:0:0"}));
    // One close for each of the two passes: a pass must give its search handle back even when
    // another follows.
    EXPECT_EQ(simctl::CountCalls("NET_DVR_FindClose_V30"), 2u);
    // 4002 records were set and one is dropped as the repeat, which leaves 4001.
    ASSERT_EQ(files.size(), 4001u);
    EXPECT_EQ(files[3999]->GetEndTime(), last + 10);
    EXPECT_EQ(files[4000]->GetBegTime(), last + 20);
    EXPECT_EQ(files[4000]->GetFileType(), CPlaybackFile::TypeDVRContinuous);

    // The second pass breaks on its first record: what the first found stays.
    // Next calls of the first pass: "still searching", 4000 records, the end.
    ASSERT_TRUE(simctl::FailSearchNext("cam", 1, 4002 + 2));
    // Call 4004 is the second pass's first record, after its own "still searching". The result is
    // false although the list is filled, so a caller can't take false to mean an empty list. The
    // count falls from 4001 to 4000 because a new search replaces the old contents.
    EXPECT_FALSE(FindOnDevice(finder, files, m_day, m_day + 86400));
    EXPECT_EQ(files.size(), 4000u);
    EXPECT_EQ(finder.GetLastErrorCode(), SdkError(NET_DVR_NETWORK_FAIL_CONNECT));
}

TEST_F(RemoteFindTest, RecordsReachingBeforeTheSearchAreCutToIt) {
    const time_t midnight = LocalTime(2016, 10, 26, 0, 0, 0);
    ASSERT_TRUE(
        simctl::SetRecordings("cam", 1,
                              {Record(midnight - 3600, midnight - 1800), Record(midnight - 600, midnight + 600),
                               Record(midnight + 600, midnight + 600), Record(midnight + 900, midnight + 1200)}));
    CRemoteFindFile finder;
    std::vector<CPlaybackFile*> files;
    ASSERT_TRUE(FindOnDevice(finder, files, midnight, midnight + 86400));
    ASSERT_EQ(files.size(), 2u) << "ended before the search, and empty: skipped";
    EXPECT_EQ(files[0]->GetBegTime(), midnight);
    EXPECT_EQ(files[0]->GetEndTime(), midnight + 600);
    // The record runs from 23:50 to 00:10 and loses the half before midnight. Its size shrinks in
    // proportion, from 120000 to 60000 bytes.
    EXPECT_EQ(files[0]->GetFileSize(), 1200u * 100 / 2) << "10 of its 20 minutes";
    EXPECT_EQ(files[1]->GetFileSize(), 300u * 100);
}

TEST_F(RemoteFindTest, RecordTypesWithAndWithoutACardNumber) {
    ASSERT_TRUE(simctl::SetRecordings("cam", 1, {Record(m_day + 60, m_day + 120, 9, "CARD1")}));
    CRemoteFindFile finder;
    std::vector<CPlaybackFile*> files;
    // A known error first: a refusal must keep it.
    ASSERT_TRUE(simctl::FailSearchNext("cam", 1, 1));
    ASSERT_FALSE(FindOnDevice(finder, files, m_day, m_day + 3600));
    const uint64_t before = finder.GetLastErrorCode();
    ASSERT_NE(before, 0u);
    // Type 9 needs a card number, 255 goes with or without one, and 7 is searched without one.
    // Type 8 is refused when the card is missing, and 10 is refused even with a card.
    const struct {
        int type;
        const char* card;
        bool accepted;
    } cases[] = {
        {9, "CARD1", true}, {9, "", false}, {255, "", true},      {255, "CARD1", true},
        {7, "", true},      {8, "", false}, {10, "CARD1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " card '" + c.card + "'");
        simctl::ClearCallLog();
        // The placeholder entry makes the check for an empty list meaningful: a refused search
        // must clear what the caller passed in.
        files.assign(1, nullptr);
        const bool found = FindOnDevice(finder, files, m_day, m_day + 3600, c.type, c.card);
        EXPECT_EQ(found, c.accepted);
        EXPECT_EQ(simctl::CountCalls("NET_DVR_FindFile_V30"), c.accepted ? 1u : 0u);
        if (!c.accepted) {
            EXPECT_TRUE(files.empty());
            // Accepted searches ran between the failure and this check, so a success doesn't reset
            // the last error either. The code says something only right after a call that is known
            // to set it.
            EXPECT_EQ(finder.GetLastErrorCode(), before);
        }
    }
    // Three more refusals: a handle that isn't logged in, a negative begin, and a range whose end
    // equals its begin.
    EXPECT_FALSE(finder.FindRocordFiles(files, -1, 1, kNoDisks, false, m_day, m_day + 60, 255, LockedType::All, ""));
    EXPECT_FALSE(FindOnDevice(finder, files, -1, m_day));
    EXPECT_FALSE(FindOnDevice(finder, files, m_day, m_day));
}

TEST_F(RemoteFindTest, TheStorageServerFindsTheCameraByItsDeviceIdentity) {
    const std::string longCard(45, '7');
    ASSERT_TRUE(simctl::SetRecordings(
        "store", 33, {Record(m_day + 60, m_day + 120, 5, longCard), Record(m_day + 120, m_day + 180)}));
    CRemoteFindFile finder;
    std::vector<CPlaybackFile*> files;
    simctl::ClearCallLog();
    // This overload takes the camera's own channel 1 and its identity; the records lie on the
    // server's channel 33, and the server does the matching.
    ASSERT_TRUE(finder.FindRocordFiles(files, m_store, 1, m_day, m_day + 3600, 255, LockedType::All, "", m_camera));
    EXPECT_EQ(LoggedDetails("NET_DVR_FindFile_PCNVR"),
              std::vector<std::string>{"device=192.0.2.41:8000 serial=SN-CAM-41 channel=1 type=255"});
    ASSERT_EQ(files.size(), 2u);
    ASSERT_EQ(files[0]->GetFileType(), CPlaybackFile::TypeNVRContinuous);
    // The cast has no runtime check, so the file type is asserted first.
    const auto& first = static_cast<const Kelo7310::CNVRContinuousFile&>(*files[0]);
    EXPECT_TRUE(first.IsFromServer());
    EXPECT_TRUE(first.HasCardNumber());
    EXPECT_EQ(first.GetRecordType(), 5);
    EXPECT_FALSE(static_cast<const Kelo7310::CNVRContinuousFile&>(*files[1]).HasCardNumber());

    // The server searched as a device gives its records, not from its camera search.
    ASSERT_TRUE(
        finder.FindRocordFiles(files, m_store, 33, kNoDisks, true, m_day, m_day + 3600, 255, LockedType::All, ""));
    ASSERT_EQ(files.size(), 2u);
    ASSERT_EQ(files[0]->GetFileType(), CPlaybackFile::TypeNVRContinuous);
    EXPECT_FALSE(static_cast<const Kelo7310::CNVRContinuousFile&>(*files[0]).IsFromServer());

    // Only the identifier differs; address and port still match. The server then reports no such
    // file, and the finder passes that on as a failure, not as an empty success.
    Kelo7310::tagDeviceData stranger = m_camera;
    std::strcpy(stranger.Identifier, "SN-OTHER");
    EXPECT_FALSE(finder.FindRocordFiles(files, m_store, 1, m_day, m_day + 3600, 255, LockedType::All, "", stranger));
    EXPECT_EQ(finder.GetLastErrorCode(), SdkError(NET_DVR_NO_SUCH_FILE));
}

TEST_F(RemoteFindTest, DaysWithRecordings) {
    const time_t day2 = LocalTime(2016, 10, 26, 0, 0, 0);
    // Recorded from 23:00 to 01:00, across midnight, so it touches two days but begins in one.
    ASSERT_TRUE(simctl::SetRecordings("cam", 1, {Record(m_day + 23 * 3600, day2 + 3600)}));
    CRemoteFindFileDatas finder;
    std::vector<long> days;
    finder.FindFileExistedDates(days, m_cam, 1, static_cast<long>(m_day + 5000),
                                static_cast<long>(LocalTime(2016, 10, 27, 12, 0, 0)), 255, LockedType::All, "");
    EXPECT_EQ(days, std::vector<long>{static_cast<long>(m_day)}) << "the day it ends is not marked by it";

    // Seven seconds past midnight stands for the whole day: the recording begins only at 23:00 and
    // is still found.
    EXPECT_TRUE(finder.IsFilesExisted(m_cam, 1, static_cast<long>(m_day + 7), 255, LockedType::All, ""));
    EXPECT_FALSE(finder.IsFilesExisted(m_cam, 1, static_cast<long>(day2 + 86400), 255, LockedType::All, ""));
    EXPECT_FALSE(finder.IsFilesExisted(-1, 1, static_cast<long>(m_day), 255, LockedType::All, ""));
    // An unknown type throws, unlike the bad handle above, which just gives false. Whether a card
    // is given decides which of the two messages is thrown.
    for (const char* card : {"", "CARD1"}) {
        try {
            finder.IsFilesExisted(m_cam, 1, static_cast<long>(m_day), 12, LockedType::All, card);
            ADD_FAILURE() << "an unknown type is thrown";
        } catch (const Kelo7310::CError& error) {
            EXPECT_EQ(error.GetFirstLevelCode(), 2);
            EXPECT_NE(error.GetMessage().find(*card ? "alarm type" : "record file type"), std::string::npos);
        }
    }

    // The storage server's days of the camera.
    ASSERT_TRUE(simctl::SetRecordings("store", 33, {Record(day2 + 60, day2 + 120)}));
    days.clear();
    // The range stops at midnight of the second day, yet the recording a minute later marks that
    // day: the day of the end counts in full.
    finder.FindFileExistedDates(days, m_store, 1, static_cast<long>(m_day), static_cast<long>(day2), 255,
                                LockedType::All, "", m_camera);
    EXPECT_EQ(days, std::vector<long>{static_cast<long>(day2)});
}

TEST_F(RemoteFindTest, TagsAreAddedThroughAPlaybackRenamedAndDeleted) {
    ASSERT_TRUE(simctl::SetRecordings("cam", 1, {Record(m_day, m_day + 3600)}));
    NET_DVR_TIME from = Kelo7310::NetSdkTimeFromLocal(m_day);
    NET_DVR_TIME to = Kelo7310::NetSdkTimeFromLocal(m_day + 3600);
    const LONG play = NET_DVR_PlayBackByTime(m_cam, 1, &from, &to, 0);
    ASSERT_GE(play, 0);

    CRemoteFindLabelFile tags;
    simctl::ClearCallLog();
    // An empty name asks for a quick tag, which gets the name "TAG". The tag is added through the
    // playback handle, so the playback must still be open.
    CPlaybackFile* quick = tags.InsertLabelFile(m_cam, static_cast<long>(m_day + 100), play, "");
    ASSERT_NE(quick, nullptr);
    EXPECT_EQ(quick->GetFileName(), "TAG");
    EXPECT_EQ(LoggedDetails("NET_DVR_InsertRecordLabel"),
              std::vector<std::string>{"handle=" + std::to_string(play) + " quick=1 name="});
    ASSERT_NE(tags.InsertLabelFile(m_cam, static_cast<long>(m_day + 50), play, "Door"), nullptr);
    NET_DVR_StopPlayBack(play);

    std::vector<CPlaybackFile*> found;
    ASSERT_TRUE(tags.FindLabelFiles(found, m_cam, 1, static_cast<long>(m_day), static_cast<long>(m_day + 3600), ""));
    ASSERT_EQ(found.size(), 2u);
    // "Door" was added second but lies 50 s earlier: the results come in order of time, not of
    // insertion.
    EXPECT_EQ(found[0]->GetFileName(), "Door");
    EXPECT_EQ(found[1]->GetBegTime(), m_day + 100);
    EXPECT_FALSE(static_cast<Kelo7310::CDVRLabelFile*>(found[1])->GetLabelID().empty());
    ASSERT_TRUE(
        tags.FindLabelFiles(found, m_cam, 1, static_cast<long>(m_day + 60), static_cast<long>(m_day + 3600), ""));
    ASSERT_EQ(found.size(), 1u) << "a tag before the begin is not found";

    simctl::ClearCallLog();
    EXPECT_TRUE(tags.ModifyLabelFile(m_cam, found[0]->GetFileName(), static_cast<long>(m_day + 100)));
    EXPECT_EQ(simctl::CountCalls("NET_DVR_ModifyRecordLabel"), 0u) << "the same name";
    EXPECT_TRUE(tags.ModifyLabelFile(m_cam, "Gate", static_cast<long>(m_day + 100)));
    // The pointer from the last search shows the new name without another search, so the finder
    // renames the very object it handed out.
    EXPECT_EQ(found[0]->GetFileName(), "Gate");
    std::vector<simctl::RecordTag> kept = simctl::RecordTags("cam", 1);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].name, "Gate");

    // Tags are looked up by their exact second: 101 and 99 both miss the tag at 100. The error is
    // the library's own, not the SDK's.
    for (const bool rename : {true, false}) {
        SCOPED_TRACE(rename ? "rename" : "delete");
        const bool done = rename ? tags.ModifyLabelFile(m_cam, "X", static_cast<long>(m_day + 101))
                                 : tags.DeleteLabelFiles(m_cam, static_cast<long>(m_day + 99));
        EXPECT_FALSE(done);
        EXPECT_EQ(tags.GetLastErrorCode(), PlaybackClientError(CRemoteFindLabelFile::kErrorLabelNotFound));
    }
    ASSERT_TRUE(tags.DeleteLabelFiles(m_cam, static_cast<long>(m_day + 100)));
    EXPECT_EQ(simctl::RecordTags("cam", 1).size(), 1u);
    EXPECT_FALSE(tags.DeleteLabelFiles(m_cam, static_cast<long>(m_day + 100))) << "gone from the list";
}

TEST_F(RemoteFindTest, SmartSearchChecksItsSensitivityAndCutsHitsToTheBegin) {
    ASSERT_TRUE(simctl::SetSmartHits(
        "cam", 1, {{m_day + 100, m_day + 200}, {m_day + 250, m_day + 400}, {m_day + 500, m_day + 520}}));
    // Marks two opposite corner cells, so the logged box must span rows 0 to 63 and columns 0 to
    // 95 while counting just 2 cells. Swapped rows and columns would show up here.
    unsigned char grid[CRemoteFindSmartFile::kGridRows][CRemoteFindSmartFile::kGridColumns] = {};
    grid[0][0] = 1;
    grid[63][95] = 1;
    CRemoteFindSmartFile smart;
    std::vector<CPlaybackFile*> hits;
    simctl::ClearCallLog();
    // Sensitivities 0 and 4 are refused before the device is asked, as the call count below shows.
    for (const int sensitivity : {0, 4}) {
        EXPECT_FALSE(smart.FindSmartFiles(hits, m_cam, 1, static_cast<long>(m_day + 300),
                                          static_cast<long>(m_day + 3600), grid, sensitivity));
    }
    EXPECT_EQ(simctl::CountCalls("NET_DVR_SmartSearch"), 0u);
    ASSERT_TRUE(
        smart.FindSmartFiles(hits, m_cam, 1, static_cast<long>(m_day + 300), static_cast<long>(m_day + 3600), grid, 2));
    EXPECT_EQ(LoggedDetails("NET_DVR_SmartSearch"),
              std::vector<std::string>{"channel=1 cells=2 box=r0-63,c0-95 sensitivity=2"});
    ASSERT_EQ(hits.size(), 2u) << "the hit that ended before the begin is dropped";
    EXPECT_EQ(hits[0]->GetFileType(), CPlaybackFile::TypeDVRSmart);
    // The hit from 250 to 400 straddles the begin at 300 and keeps only its part from there on;
    // the one from 500 to 520 stays whole.
    EXPECT_EQ(hits[0]->GetBegTime(), m_day + 300);
    EXPECT_EQ(hits[0]->GetEndTime(), m_day + 400);
    EXPECT_EQ(hits[1]->GetBegTime(), m_day + 500);
}

}  // namespace kelo_remote_find_file_test
