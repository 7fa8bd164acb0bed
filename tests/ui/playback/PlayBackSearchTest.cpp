#include "playback/CPlayBackSearch.h"
#include "ui/LiveViewFixture.h"
#include "LogCapture.h"
#include "module/PlayerTestHelpers.h"
#include "sim/AdvanceClock.h"
#include "XRNetSDK.h"

#include <QDateTime>
#include <QTime>

#include <mutex>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Kelo7310::CHandle;
using Kelo7310::CPlaybackFile;
using Kelo7310::CPlaybackRemote;
using Kelo7310::CStream;
using kelotest::LogCapture;

const int kWindow = 7;
const char kThreadStart[] = "Start remote file search success!";

TEST(RemotePlaybackData, IsPackedAsTheStatesCarryIt) {
    REMOTE_PLAYBACK_DATA data;
    EXPECT_EQ(264u, sizeof(data));
    EXPECT_EQ(-1, data.iValue);
    EXPECT_EQ('\0', data.szText[0]);
}

class PlayBackSearchTest : public kelotest::LiveViewFixture {
protected:
    void SetUp() override {
        LiveViewFixture::SetUp();
        m_search = std::make_unique<CPlayBackSearch>(kWindow);
        // Straight from the search thread, as the page's queued slot would
        // see them later.
        QObject::connect(
            m_search.get(), &CPlayBackSearch::SearchFinish, m_search.get(),
            [this](int id) {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_finished.push_back(id);
            },
            Qt::DirectConnection);
    }
    void TearDown() override {
        m_search.reset();
        LiveViewFixture::TearDown();
    }

    std::vector<int> Finished() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_finished;
    }
    bool WaitFinished(size_t count) {
        return kelotest::AdvanceClockUntil([&] { return Finished().size() >= count; });
    }
    std::vector<long> Begins(bool tags) {
        std::vector<CPlaybackFile*> files;
        if (tags) {
            m_search->GetTagFiles(files);
        } else {
            m_search->GetResult(files);
        }
        std::vector<long> begins;
        for (const CPlaybackFile* file : files) {
            begins.push_back(file->GetBegTime());
        }
        return begins;
    }
    // The first day, and the second before the first is answered: one
    // answer comes, for the window.
    void AskForBothDaysAtOnce() {
        QDate first = m_day1;
        QDate second = m_day2;
        ASSERT_TRUE(m_search->StartSearch(m_live, first));
        ASSERT_TRUE(m_search->StartSearch(m_live, second));
        ASSERT_TRUE(WaitFinished(1));
        m_search->StopSearch();
        EXPECT_EQ(std::vector<int>{kWindow}, Finished());
    }
    static long At(const QDate& day, int hour, int minute, int second) {
        return static_cast<long>(QDateTime(day, QTime(hour, minute, second)).toSecsSinceEpoch());
    }

    std::unique_ptr<CPlayBackSearch> m_search;
    std::mutex m_mutex;
    std::vector<int> m_finished;
};

TEST_F(PlayBackSearchTest, RequestsDuringASearchAreAnsweredOnceWithTheNewest) {
    LogCapture log;
    ASSERT_NO_FATAL_FAILURE(AskForBothDaysAtOnce());
    EXPECT_EQ((std::vector<long>{At(m_day2, 9, 0, 0), At(m_day2, 9, 1, 0)}), Begins(false));
    EXPECT_EQ(std::vector<long>{At(m_day2, 9, 0, 4)}, Begins(true));
    EXPECT_EQ(At(m_day2, 0, 0, 0), m_search->GetStartSearchTime());
    EXPECT_EQ(1u, LogCapture::Count(log.Text(), kThreadStart)) << "one thread served both";
}

TEST_F(PlayBackSearchTest, AnEmptyDayFinishesForTheWindowAndARepeatForNobody) {
    QDate empty(2016, 10, 27);
    ASSERT_TRUE(m_search->StartSearch(m_live, empty));
    ASSERT_TRUE(WaitFinished(1));
    EXPECT_TRUE(Begins(false).empty());
    std::vector<CPlaybackFile*> tags;
    EXPECT_FALSE(m_search->GetTagFiles(tags));

    EXPECT_TRUE(m_search->ReStartSearch());
    ASSERT_TRUE(WaitFinished(2));
    QDate day = m_day2;
    ASSERT_TRUE(m_search->StartSearch(m_live, day));
    ASSERT_TRUE(WaitFinished(3));
    EXPECT_EQ((std::vector<int>{kWindow, -1, kWindow}), Finished()) << "the repeat's mark goes with its answer";

    CHandle<CStream> none;
    EXPECT_FALSE(m_search->StartSearch(none, day));
}

TEST_F(PlayBackSearchTest, AFailedSearchIsShownAndTheNextRequestStartsAgain) {
    LogCapture log;
    QDate day = m_day2;
    ASSERT_TRUE(m_search->StartSearch(m_cameras[0], day));
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return !m_toasts.empty(); }));
    m_search->StopSearch();
    const std::vector<QString> shown = Reported();
    ASSERT_EQ(1u, shown.size());
    EXPECT_TRUE(shown[0].startsWith("Error code is")) << shown[0].toStdString();
    EXPECT_TRUE(Finished().empty());

    ASSERT_TRUE(m_search->StartSearch(m_live, day));
    ASSERT_TRUE(WaitFinished(1));
    EXPECT_EQ(2u, Begins(false).size());
    EXPECT_EQ(2u, LogCapture::Count(log.Text(), kThreadStart));
}

TEST_F(PlayBackSearchTest, AFailedSearchStillServesTheRequestThatCameMeanwhile) {
    LogCapture log;
    // The device answers the first search late, and then with a failure.
    simctl::SetCallLatency("NET_DVR_FindFile_V30", 200);
    simctl::FailNextCall("NET_DVR_FindFile_V30", NET_DVR_NETWORK_FAIL_CONNECT);
    ASSERT_NO_FATAL_FAILURE(AskForBothDaysAtOnce());
    EXPECT_EQ(2u, Begins(false).size());
    EXPECT_EQ(1u, LogCapture::Count(log.Text(), kThreadStart));
    EXPECT_EQ(1u, Reported().size()) << "the failure is still told";
}

TEST_F(PlayBackSearchTest, NothingIsSearchedWhileTheWindowDownloads) {
    QDate day = m_day2;
    ASSERT_TRUE(m_search->StartSearch(m_live, day));
    ASSERT_TRUE(WaitFinished(1));
    std::vector<CPlaybackFile*> files;
    m_search->GetResult(files);
    CPlaybackRemote* remote = m_search->GetPlaybackRemote();
    ASSERT_TRUE(remote->StartDownload(files, {}, {}));
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return remote->GetDownloader().IsDownloading(); }));
    remote->GetDownloader().SetDownloadSpeed(1);

    simctl::ClearCallLog();
    QDate other = m_day1;
    ASSERT_TRUE(m_search->StartSearch(m_live, other));
    ASSERT_TRUE(WaitFinished(2));
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_FindFile_V30"));
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_FindRecordLabel"));
    EXPECT_EQ((std::vector<long>{At(m_day2, 9, 0, 0), At(m_day2, 9, 1, 0)}), Begins(false)) << "the old lists stay";
    // The stop takes the file's snapshot, which waits on the clock when no
    // picture has arrived yet.
    kelotest::AdvanceClockDuringCall([&] { remote->StopDownload(); });
}

TEST_F(PlayBackSearchTest, ClipAndDownloadStatesAreLoggedAndCarryTheirData) {
    CPlaybackRemote* remote = m_search->GetPlaybackRemote();
    remote->SetStream(m_live);
    std::vector<std::pair<int, REMOTE_PLAYBACK_DATA>> relayed;
    QObject::connect(m_search.get(), &CPlayBackSearch::UpdatePlayStateSig, m_search.get(),
                     [&](CPlaybackRemote::StateType state, REMOTE_PLAYBACK_DATA data, uint key) {
                         EXPECT_EQ(m_live->GetLSH(), key);
                         relayed.emplace_back(state, data);
                     });
    remote->NotifyObservers(CPlaybackRemote::StateClipStart, nullptr);
    simctl::AdvanceTime(5000);
    remote->NotifyObservers(CPlaybackRemote::StateClipFile, nullptr);
    remote->NotifyObservers(CPlaybackRemote::StateDownloadStart, nullptr);
    remote->NotifyObservers(CPlaybackRemote::StateDownloadStop, nullptr);
    remote->NotifyObservers(CPlaybackRemote::StatePause, nullptr);
    QCoreApplication::processEvents();

    ASSERT_EQ(5u, relayed.size());
    for (const auto& state : relayed) {
        EXPECT_EQ(-1, state.second.iValue) << "no download ran";
    }
    const auto rows = OperationRows();
    ASSERT_EQ(4u, rows.size());
    const unsigned group = m_hallGroup->GetLSH();
    EXPECT_EQ(802, rows[0].type);
    EXPECT_EQ("Remote Start Recording", rows[0].content);
    EXPECT_EQ(kelotest::kBusinessTestNow, rows[0].time);
    EXPECT_EQ(group, rows[0].group);
    EXPECT_EQ(803, rows[1].type);
    EXPECT_EQ("Remote Stop Recording", rows[1].content);
    EXPECT_EQ(kelotest::kBusinessTestNow + 5, rows[1].time);
    EXPECT_EQ((std::vector<int>{804, 805}), (std::vector<int>{rows[2].type, rows[3].type}));
    Kelo7310::CSQLite3Recordset rs;
    Kelo7310::CBaseProcess::Execute("SELECT IsClip FROM TLog_Operation WHERE LogType = 803", rs);
    ASSERT_FALSE(rs.m_bEOF);
    EXPECT_EQ(1, rs.GetInt(0));
}

}  // namespace
