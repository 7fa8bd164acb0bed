#include "playback/CPlayBackSearch.h"
#include "playback/CRemoteSearchDownLoad.h"
#include "ui/LiveViewFixture.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/Table/CTableView.h"
#include "simctl/SimSearchControl.h"
#include "sim/AdvanceClock.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>

#include <gtest/gtest.h>

namespace {

using Kelo7310::CPlaybackFile;
using Kelo7310::CPlaybackRemote;
using Kelo7310::tagPermissionData;

// The tags of the second day (two of them), found as the play window finds
// them, in a dialog that hears the window's relayed states.
class RemoteSearchDownLoadTest : public kelotest::LiveViewFixture {
protected:
    void SetUp() override {
        LiveViewFixture::SetUp();
        const time_t t2 = kelotest::LocalTime(2016, 10, 26, 9, 0, 0);
        simctl::RecordTag first;
        first.time = t2 + 2;
        first.name = "door";
        simctl::RecordTag second;
        second.time = t2 + 62;
        second.name = "gate";
        ASSERT_TRUE(simctl::SetRecordTags("dvr", 1, {first, second}));
        m_search = std::make_unique<CPlayBackSearch>(0);
        std::atomic<bool> found{false};
        QObject::connect(
            m_search.get(), &CPlayBackSearch::SearchFinish, m_search.get(), [&] { found = true; },
            Qt::DirectConnection);
        QDate day = m_day2;
        ASSERT_TRUE(m_search->StartSearch(m_live, day));
        ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return found.load(); }));
        m_search->StopSearch();
        ASSERT_TRUE(m_search->GetTagFiles(m_tags));
        ASSERT_EQ(2u, m_tags.size());

        m_dialog = std::make_unique<CRemoteSearchDownLoad>(nullptr, true);
        QObject::connect(m_search.get(), &CPlayBackSearch::UpdatePlayStateSig, m_dialog.get(),
                         [this](CPlaybackRemote::StateType state, REMOTE_PLAYBACK_DATA data, uint) {
                             m_dialog->SetState(state, data);
                         });
        m_dialog->SetDownloadFiles(m_tags, m_search->GetPlaybackRemote());
    }
    void TearDown() override {
        // A download still running stops with the dialog, and its file's
        // snapshot waits on the clock.
        kelotest::AdvanceClockDuringCall([this] {
            m_dialog.reset();
            m_search.reset();
        });
        LiveViewFixture::TearDown();
    }

    QStandardItemModel* Model() { return m_dialog->GetModel(); }
    QString Status(int row) { return Model()->item(row, CRemoteSearchDownLoad::ColumnStatus)->text(); }
    bool Ticked(int row) { return Model()->item(row, CRemoteSearchDownLoad::ColumnID)->checkState() == Qt::Checked; }
    void Tick(int row, bool on) {
        Model()->item(row, CRemoteSearchDownLoad::ColumnID)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
    bool Downloading() { return m_search->GetPlaybackRemote()->GetDownloader().IsDownloading(); }
    // Lets the download run, its states reach the dialog and its check
    // timer tick, until `reached`.
    bool RunUntil(const std::function<bool()>& reached) { return kelotest::AdvanceClockUntil(reached); }
    // Slows the transfer to a trickle through the dialog's own flow limit,
    // so the test can act while a file is in transfer.
    void Throttle(const char* kbps) {
        m_dialog->GetSpeedEdit()->setText(kbps);
        m_dialog->OnSlotSetSpeedControl();
        LetPicturesGo();
        QCoreApplication::processEvents();
        m_toasts.clear();
    }
    // Ends the hold and waits for a picture to reach the file (a stop then
    // finds a picture to take the file's snapshot from).
    void LetPicturesGo() {
        const int held = simctl::PlaybackPicturesSent("dvr", 1);
        HoldPictures(false);
        ASSERT_TRUE(RunUntil([&] { return simctl::PlaybackPicturesSent("dvr", 1) > held; }));
    }
    // The recorder answers a download but sends no pictures while held, so
    // that a short file is seen downloading before it can end.
    static void HoldPictures(bool held) { ASSERT_TRUE(simctl::HoldPlaybackPictures("dvr", 1, held)); }
    REMOTE_PLAYBACK_DATA Index(int index) {
        REMOTE_PLAYBACK_DATA data;
        data.iValue = index;
        return data;
    }

    std::unique_ptr<CPlayBackSearch> m_search;
    std::unique_ptr<CRemoteSearchDownLoad> m_dialog;
    std::vector<CPlaybackFile*> m_tags;
};

TEST_F(RemoteSearchDownLoadTest, ListsTheTagsAndFollowsTheHeaderBox) {
    EXPECT_EQ(2, Model()->rowCount());
    EXPECT_EQ("1", Model()->item(0, 0)->text());
    EXPECT_EQ("door", Model()->item(0, 1)->text());
    EXPECT_EQ("2016-10-26 09:01:02", Model()->item(1, 2)->text());
    EXPECT_EQ("Wait", Status(1));
    EXPECT_FALSE(m_dialog->GetDownLoadButton()->isEnabled());
    EXPECT_FALSE(m_dialog->GetSetButton()->isEnabled());

    Tick(1, true);
    EXPECT_TRUE(m_dialog->GetDownLoadButton()->isEnabled());
    Tick(1, false);
    EXPECT_FALSE(m_dialog->GetDownLoadButton()->isEnabled());
    m_dialog->OnDownLoad();
    EXPECT_EQ(std::vector<QString>{"Please select download file."}, m_toasts);

    CRemoteSearchDownLoad bare(nullptr, false);
    EXPECT_TRUE(bare.GetSetButton()->isHidden());
    EXPECT_TRUE(bare.GetSpeedEdit()->isHidden());
}

TEST_F(RemoteSearchDownLoadTest, RefusalsComeBeforeAnyTransfer) {
    Tick(0, true);
    LoginOperator();
    simctl::ClearCallLog();
    m_dialog->OnDownLoad();
    QCoreApplication::processEvents();
    EXPECT_EQ(std::vector<QString>{"Lobby No remote download privilege."}, m_toasts);
    m_toasts.clear();

    Grant(tagPermissionData::DownloadRemoteFile, m_live);
    simctl::SetFreeSpace(m_dir.Path(), 0x80000000LL - 1);
    m_dialog->OnDownLoad();
    EXPECT_EQ(std::vector<QString>{"The space of hard drive is not enough."}, Reported());
    EXPECT_FALSE(Downloading());
    EXPECT_FALSE(m_dialog->IsChecking());
}

TEST_F(RemoteSearchDownLoadTest, StatesMoveTheCellsOfTheFilesInTransfer) {
    Tick(0, true);
    Tick(1, true);
    // Without a playback object the download is not started, but the files
    // in transfer are chosen as for a real one.
    m_dialog->SetDownloadFiles(m_tags, nullptr);
    m_dialog->OnDownLoad();
    m_dialog->SetState(CPlaybackRemote::StateDownloadStart, REMOTE_PLAYBACK_DATA());
    EXPECT_FALSE(m_dialog->GetTable()->isEnabled());
    EXPECT_TRUE(m_dialog->GetStopButton()->isEnabled());
    EXPECT_TRUE(m_dialog->GetSetButton()->isEnabled());
    m_dialog->SetState(CPlaybackRemote::StateDownloadFileStart, Index(0));
    EXPECT_EQ("Downloading", Status(0));
    m_dialog->SetState(CPlaybackRemote::StateDownloadFileFinished, Index(0));
    EXPECT_EQ("Download Completed", Status(0));
    EXPECT_FALSE(Ticked(0));
    for (int outside : {-1, 2, 99}) {
        m_dialog->SetState(CPlaybackRemote::StateDownloadFileStart, Index(outside));
    }
    EXPECT_EQ((std::vector<QString>{"Download Completed", "Wait"}), (std::vector<QString>{Status(0), Status(1)}));
    m_dialog->SetState(CPlaybackRemote::StateDownloadException, Index(1));
    EXPECT_EQ("Download Exception", Status(1));
    EXPECT_TRUE(m_dialog->GetTable()->isEnabled());
    EXPECT_FALSE(m_dialog->GetStopButton()->isEnabled());
    m_dialog->OnStop();
}

TEST_F(RemoteSearchDownLoadTest, ADownloadFetchesTheTickedTagsEvenWhileHidden) {
    Tick(0, true);
    Tick(1, true);
    m_dialog->show();
    m_dialog->OnDownLoad();
    ASSERT_TRUE(m_dialog->IsChecking());
    m_dialog->OnClickedCloseBtn();
    EXPECT_FALSE(m_dialog->isVisible());
    ASSERT_TRUE(RunUntil([&] { return Status(1) == "Download Completed"; }));
    EXPECT_EQ("Download Completed", Status(0));
    EXPECT_FALSE(Ticked(0) || Ticked(1));
    ASSERT_TRUE(RunUntil([&] { return m_dialog->GetTable()->isEnabled(); }));
    EXPECT_FALSE(m_dialog->GetDownLoadButton()->isEnabled()) << "nothing left ticked";
    const auto rows = OperationRows();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(804, rows.front().type);
    EXPECT_EQ(805, rows.back().type);
}

TEST_F(RemoteSearchDownLoadTest, ShortSpaceMidwayStopsTheDownloadAndSaysSoOnce) {
    Tick(0, true);
    Tick(1, true);
    HoldPictures(true);
    m_dialog->OnDownLoad();
    ASSERT_TRUE(RunUntil([&] { return Status(0) == "Downloading"; }));
    Throttle("1");
    simctl::SetFreeSpace(m_dir.Path(), 1024);
    ASSERT_TRUE(RunUntil([&] { return !Downloading() && m_dialog->GetTable()->isEnabled(); }));
    EXPECT_EQ("Manual Stop", Status(0));
    EXPECT_EQ(std::vector<QString>{"The space of hard drive is not enough."}, Reported());
    EXPECT_FALSE(m_dialog->IsChecking());
    EXPECT_TRUE(m_dialog->GetDownLoadButton()->isEnabled()) << "the rest may be fetched again";
}

TEST_F(RemoteSearchDownLoadTest, ADroppedConnectionMarksTheFileAndTheLimitReachesTheDevice) {
    Tick(0, true);
    HoldPictures(true);
    m_dialog->OnDownLoad();
    ASSERT_TRUE(RunUntil([&] { return Status(0) == "Downloading"; }));
    m_dialog->GetSpeedEdit()->setText("1");
    simctl::ClearCallLog();
    m_dialog->OnSlotSetSpeedControl();
    QCoreApplication::processEvents();
    LetPicturesGo();
    EXPECT_EQ(std::vector<QString>{"Flow control set successful."}, m_toasts);
    bool limited = false;
    for (const auto& call : simctl::CallLog()) {
        limited = limited ||
                  (call.function == "NET_DVR_PlayBackControl_V40" && call.detail.find("rate=1") != std::string::npos);
    }
    EXPECT_TRUE(limited) << "the limit went to the device";
    ASSERT_TRUE(simctl::DropConnection("dvr"));
    ASSERT_TRUE(RunUntil([&] { return Status(0) == "Download Exception"; }));
}

}  // namespace
