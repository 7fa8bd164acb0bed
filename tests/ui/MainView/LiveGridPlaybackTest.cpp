/*
 * Drives instant playback in one preview window of the main view, against a simulated recorder and
 * a clock that the tests move themselves. SetUp gives the device its recordings and a tag before
 * the preview starts, and EnterPlayback then takes the window from live into playback. Tests that
 * play call the window's or page's slots directly and read the result back from the player, the
 * time line, the tool bar or the toasts. Results that take time are waited for by advancing the
 * clock until a condition holds, so a check placed right after a call demands that the call itself
 * has done the work.
 */
#include "LiveGridFixture.h"

#include "playback/CPlayBackSearch.h"
#include "MainView/CPreviewPlayBottom.h"
#include "playback/CRemoteSearchDownLoad.h"
#include "playback/CheckRemoteFileExistThread.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "InfoMgr/NVRMgr/NVR/CNVR.h"
#include "Playback/CPlaybackFile.h"
#include "Public/CModalSeam.h"
#include "Public/Calendar/CCalendarWidget.h"
#include "Public/TimeLine/CLineEditDialog.h"
#include "Public/TimeLine/CTagSeries.h"
#include "sim/AdvanceClock.h"
#include "simctl/SimMediaControl.h"
#include "ui_CMainViewMulitWndClass.h"

#include <QStandardItemModel>
#include <QToolButton>

#include <algorithm>

namespace {

using Kelo7310::CHandle;
using Kelo7310::CPlaybackRemote;
using Kelo7310::CStream;
using kelotest::LiveGridFixture;

// "Lobby" recorded five days ago and today from an hour ago until 20 s
// ago, with one tag;
// it previews in the selected first window of page 0, whose calendar shows
// today; instant playback goes back 30 s.
class LiveGridPlaybackTest : public LiveGridFixture {
protected:
    void SetUp() override {
        LiveGridFixture::SetUp();
        // Divided down to whole seconds, the unit of the recordings and the tag. It is taken once:
        // m_now stays the moment of SetUp while the tests move the clock on, so a limit that needs
        // the current time has to read the clock again.
        m_now = (ZUL_GetWallTime() / 1000);
        ASSERT_TRUE(simctl::SetRecordings("dvr", 1,
                                          {kelotest::PlaybackRecording(m_now - 5 * 86400, m_now - 5 * 86400 + 60),
                                           kelotest::PlaybackRecording(m_now - 3600, m_now - 20)}));
        simctl::RecordTag tag;
        tag.time = m_now - 600;
        tag.name = "door";
        ASSERT_TRUE(simctl::SetRecordTags("dvr", 1, {tag}));
        // The last recording ends 20 s before now, so going back 30 s leaves about 10 s to play.
        // With 20 or less the start would lie at or behind the end of the recording.
        Options()->SetInstantPlaybackTime(30);
        m_page = Container()->OpenMainView(2);
        m_window = m_page->GetAllPlayWnd().first();
        ASSERT_TRUE(m_window->StartPreview(m_live));
        ASSERT_TRUE(WaitPreviewing(m_window));
        m_page->SetSelectedPlayWnd(m_window, true);
        m_page->SetCalenderDate(QDateTime::fromSecsSinceEpoch(m_now).date());
        // Stands in for the user: message boxes are answered Yes and each dialog returns 1. A
        // CLineEditDialog is first given the name "gate" through its own signal, as if it had been
        // typed and saved.
        m_hooks = std::make_unique<CModalSeam::ScopedHooks>(
            [](CModalSeam::Kind, const QString&, const QString&, QMessageBox::StandardButtons) {
                return QMessageBox::Yes;
            },
            [this](QDialog& dialog) {
                ++m_dialogs;
                // Read while the dialog is up, because the pause may be lifted again before the
                // caller gets control back. It goes through the window's playback object, so that
                // must exist when a dialog opens.
                m_pausedInDialog = Remote()->GetPlayer().GetPlayStream().IsPause();
                if (auto* name = qobject_cast<CLineEditDialog*>(&dialog)) {
                    emit name->SignalSaveInput(QStringLiteral("gate"));
                }
                return 1;
            });
    }
    void TearDown() override {
        // The hooks go first because the dialog hook captures this test and reaches through
        // m_window, which must still be there whenever it runs.
        m_hooks.reset();
        LiveGridFixture::TearDown();
    }

    CPlaybackRemote* Remote() const { return m_window->GetPlaybackPtr()->GetPlaybackRemote(); }
    KeloUiForMac::Ui_CMainViewMulitWndClass* Ui() const { return m_page->Form(); }
    // Into instant playback, until the picture plays.
    bool EnterPlayback() {
        // SwitchState toggles, so this may only be called while the window is live; called during
        // playback it would lead back to the preview. Waiting for a position above 0 as well makes
        // GetOSDTime usable as soon as this returns true.
        m_window->SwitchState();
        return kelotest::AdvanceClockUntil(
            [&] { return m_window->IsPlaybacking() && Remote()->GetPlayer().GetOSDTime() > 0; });
    }
    // Counts what the time line draws, not what the device stores, so a new tag appears here only
    // after the redraw.
    size_t TagsShown() const { return static_cast<size_t>(Ui()->m_pTimeSlider->GetTagSeries()->GetTags().size()); }

    time_t m_now = 0;
    CMainViewMulit* m_page = nullptr;
    CPreviewPlayWnd* m_window = nullptr;
    std::unique_ptr<CModalSeam::ScopedHooks> m_hooks;
    int m_dialogs = 0;
    // Overwritten by each dialog, so it tells of the latest one only.
    bool m_pausedInDialog = false;
};

TEST_F(LiveGridPlaybackTest, PlaybackStartsThirtySecondsBackAndThePlayButtonPausesResumesAndRestarts) {
    ASSERT_TRUE(EnterPlayback());
    const time_t osd = Remote()->GetPlayer().GetOSDTime();
    EXPECT_GE(osd, m_now - 31);
    // The clock moves while EnterPlayback waits, so the upper limit is taken from the present time
    // and the lower one from m_now. If 3 s passed, positions from m_now - 31 to m_now - 25 are
    // accepted.
    EXPECT_LE(osd, (ZUL_GetWallTime() / 1000) - 30 + 2);
    EXPECT_TRUE(Ui()->m_pTimeSlider->isVisibleTo(m_page));
    EXPECT_EQ(1u, TagsShown());
    EXPECT_TRUE(m_window->GetToolBar()->m_pBtnQuickTag->isEnabled()) << "a device's file takes tags";

    m_window->PlaybackStartPlay();
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return Remote()->GetPlayer().GetPlayStream().IsPause(); }));
    // The tool tip names what the next press does, not the present state: paused it offers to
    // play, playing it offers to pause.
    EXPECT_EQ(QStringLiteral("Normal Play"), m_window->GetToolBar()->m_pBtnPlay->toolTip());
    m_window->PlaybackStartPlay();
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return !Remote()->GetPlayer().GetPlayStream().IsPause(); }));
    EXPECT_EQ(QStringLiteral("Pause"), m_window->GetToolBar()->m_pBtnPlay->toolTip());

    // The recording ends 20 s before now: the end comes, then the play
    // button starts over from the same start time.
    ASSERT_TRUE(kelotest::AdvanceClockUntil(
        [&] { return std::count(m_toasts.begin(), m_toasts.end(), QStringLiteral("Playback finished.")) == 1; }));
    // The toast and the end of the playing state are waited for one after the other, so neither
    // has to come in the same step. The restart below needs the state to have ended, or the press
    // would count as a pause.
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return !m_window->IsPlaybacking(); }));
    EXPECT_FALSE(m_window->GetToolBar()->m_pBtnStop->isEnabled());
    m_window->PlaybackStartPlay();
    ASSERT_TRUE(kelotest::AdvanceClockUntil(
        [&] { return m_window->IsPlaybacking() && Remote()->GetPlayer().GetOSDTime() > 0; }));
    // By now at least the played stretch has passed on the clock. Counting 30 s back from the
    // present again would land later than the first start, which this limit rules out.
    EXPECT_LE(Remote()->GetPlayer().GetOSDTime(), osd + 2);
}

TEST_F(LiveGridPlaybackTest, TheSpeedTextNamesTheFactor) {
    const struct {
        int level;
        // The level is a power of two: -3 gives 1/8 and 2 gives 4. Level 5 has no factor to name
        // and leaves the bare "x".
        const char* text;
    } cases[] = {{-3, "1/8x"}, {-1, "1/2x"}, {0, "1x"}, {2, "4x"}, {5, "x"}};
    for (const auto& c : cases) {
        EXPECT_EQ(QString::fromLatin1(c.text), CPreviewPlayWnd::GetSpeedSting(c.level)) << c.level;
    }
}

TEST_F(LiveGridPlaybackTest, TagsAddedInPlaybackShowOnTheTimeLineAndTheDialogKeepsThePause) {
    ASSERT_TRUE(EnterPlayback());
    ASSERT_EQ(1u, TagsShown());

    m_window->OnSlotQuickAddTag();
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return TagsShown() == 2; })) << "redrawn from the search run again";
    EXPECT_TRUE(m_window->IsPlaybacking()) << "the playback goes on";

    // Paused before: paused after.
    m_window->PlaybackStartPlay();
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return Remote()->GetPlayer().GetPlayStream().IsPause(); }));
    m_window->OnSlotCustomAddTag();
    // One dialog in all, so the quick tag above was added without asking for a name.
    EXPECT_EQ(1, m_dialogs);
    EXPECT_TRUE(m_pausedInDialog);
    EXPECT_TRUE(Remote()->GetPlayer().GetPlayStream().IsPause());
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return TagsShown() == 3; }));

    // Playing before: the dialog pauses, playing after.
    m_window->PlaybackStartPlay();
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return !Remote()->GetPlayer().GetPlayStream().IsPause(); }));
    m_window->OnSlotCustomAddTag();
    EXPECT_TRUE(m_pausedInDialog);
    // Checked without a wait: the playback must be running again by the time the slot returns.
    EXPECT_FALSE(Remote()->GetPlayer().GetPlayStream().IsPause());
}

// A mixed device's storage-server files cannot carry tags: the window's
// tag buttons go off while such a file plays.
TEST_F(LiveGridPlaybackTest, AStorageServerFileOfAMixedDeviceTakesNoTags) {
    std::string error;
    ASSERT_TRUE(simctl::AddDevice(R"({ "id": "cam", "address": "192.0.2.41", "password": "Pass1234",
        "serial": "SN-CAM-41", "deviceType": 31, "analogChannels": 1 })",
                                  &error))
        << error;
    ASSERT_TRUE(simctl::AddDevice(R"({ "id": "store", "address": "192.0.2.50", "password": "Pass1234",
        "deviceType": 202, "softwareVersion": 65537, "ipChannels": 2, "firstIpChannel": 33,
        "channels": [ { "number": 33, "camera": "cam" } ] })",
                                  &error))
        << error;
    CHandle<Kelo7310::CDevice> cam = AddByIP("cam", "192.0.2.41");
    ASSERT_TRUE(cam->Login());
    CHandle<Kelo7310::CNVR> store = Nvrs()->CreateNVRByIP("store", "192.0.2.50", 8000, "admin", "Pass1234");
    ASSERT_FALSE(store.Empty());
    ASSERT_TRUE(store->Login());
    // Ties the camera to the server that lists it as channel 33, so that a search for the camera
    // can also find the server's files.
    Channels(cam)[0]->SetNVR(store);
    // Only the server recorded the last hour, so what plays is its file.
    ASSERT_TRUE(
        simctl::SetRecordings("cam", 1, {kelotest::PlaybackRecording(m_now - 5 * 86400, m_now - 5 * 86400 + 60)}));
    ASSERT_TRUE(simctl::SetRecordings("store", 33, {kelotest::PlaybackRecording(m_now - 3600, m_now - 20)}));
    CHandle<CStream> served = m_hallGroup->CreateStream(Channels(cam)[0], 1);
    ASSERT_TRUE(served->SetName("Served"));

    // SetUp left the window previewing m_live. That preview has to be fully gone before the window
    // can be given the mixed device's stream.
    m_window->StopPreview();
    ASSERT_TRUE(WaitPreviewing(m_window, false));
    ASSERT_TRUE(m_window->StartPreview(served));
    ASSERT_TRUE(WaitPreviewing(m_window));
    ASSERT_TRUE(EnterPlayback());
    ASSERT_TRUE(Remote()->IsPCNVR());
    const Kelo7310::CPlaybackFile* file = Remote()->GetPlayer().GetCurPlayFile();
    ASSERT_NE(nullptr, file);
    // Pins down which file plays before looking at the buttons, so that they are off because of
    // the file and not because nothing plays.
    EXPECT_EQ(Kelo7310::CPlaybackFile::TypeNVRContinuous, file->GetFileType());
    EXPECT_FALSE(m_window->GetToolBar()->m_pBtnQuickTag->isEnabled());
    EXPECT_FALSE(m_window->GetToolBar()->m_pBtnCustomTag->isEnabled());
}

TEST_F(LiveGridPlaybackTest, ATagIsDeletedOnlyWhileNoTagDownloadRuns) {
    ASSERT_TRUE(EnterPlayback());
    ASSERT_EQ(1u, TagsShown());
    // The same second as the tag made in SetUp; the page finds the tag to delete by its time.
    const time_t tag = m_now - 600;

    m_window->OnSlotDownLoadTag();
    CRemoteSearchDownLoad* dialog = m_window->findChild<CRemoteSearchDownLoad*>();
    if (dialog == nullptr) {
        // The dialog may hang below the window or elsewhere in the page, so the wider search is
        // the fallback.
        dialog = m_page->findChild<CRemoteSearchDownLoad*>();
    }
    ASSERT_NE(nullptr, dialog);
    ASSERT_GE(dialog->GetModel()->rowCount(), 1);
    dialog->GetModel()->item(0, CRemoteSearchDownLoad::ColumnID)->setCheckState(Qt::Checked);
    dialog->OnDownLoad();
    ASSERT_TRUE(m_window->IsDownloadTag());
    // Earlier toasts are dropped so that the refusal can be compared as the whole list.
    m_toasts.clear();
    m_page->OnSlotDelTag(tag);
    QCoreApplication::processEvents();
    EXPECT_EQ(std::vector<QString>{QStringLiteral("Please stop download tag first.")}, m_toasts);
    EXPECT_EQ(1u, TagsShown());
    // The stop makes the downloaded file's thumbnail, which waits on the
    // clock for the file's first picture.
    kelotest::AdvanceClockDuringCall([&] { dialog->OnStop(); });
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return !m_window->IsDownloadTag(); }));

    // The same call with the same time now succeeds, so the running download was the only thing in
    // its way.
    m_page->OnSlotDelTag(tag);
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return TagsShown() == 0; }));
}

TEST_F(LiveGridPlaybackTest, BackToLiveOrAStoppedPreviewEndsPlaybackDownloadAndTheTagDialog) {
    ASSERT_TRUE(EnterPlayback());
    m_window->OnSlotDownLoadTag();
    ASSERT_NE(nullptr, m_page->findChild<CRemoteSearchDownLoad*>());
    m_window->SwitchState();
    // State 0 is the live view. The tag dialog is not looked at until the preview stops, since the
    // window's return to live is a separate step from the dialog's end.
    EXPECT_EQ(0, m_window->GetWndState());
    EXPECT_FALSE(m_window->IsPlaybacking());
    EXPECT_TRUE(m_window->GetPreviewFrame()->isVisibleTo(m_window));
    EXPECT_FALSE(Remote()->GetDownloader().IsDownloading());

    m_window->StopPreview();
    ASSERT_TRUE(WaitPreviewing(m_window, false));
    EXPECT_EQ(nullptr, m_page->findChild<CRemoteSearchDownLoad*>()) << "the tag dialog went with the preview";
}

TEST_F(LiveGridPlaybackTest, AClipNeedsTwoGigabytesFree) {
    ASSERT_TRUE(EnterPlayback());
    // One byte below the limit: 0x80000000 is 2147483648 bytes, or 2 GiB, and 2147483647 are left
    // free.
    simctl::SetFreeSpace(m_dir.Path(), 0x80000000LL - 1);
    m_toasts.clear();
    m_window->PlaybackRecord();
    QCoreApplication::processEvents();
    ASSERT_EQ(1u, m_toasts.size());
    EXPECT_FALSE(m_window->IsRecord());
}

TEST_F(LiveGridPlaybackTest, TheCalendarMarksTheRecordedDaysOfTheShownMonth) {
    CCalendarWidget* calendar = Ui()->m_pDate->GetCalendarWidget();
    const QDate today = QDateTime::fromSecsSinceEpoch(m_now).date();
    calendar->SetCurrentPage(today.year(), today.month());
    m_page->CheckRemoteFile();
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return calendar->IsHasDayTick(today); }));
    EXPECT_TRUE(calendar->IsHasDayTick(today.addDays(-5)));
    EXPECT_FALSE(calendar->IsHasDayTick(today.addDays(-1)));

    // A date the window's search already covers searches nothing.
    ASSERT_TRUE(EnterPlayback());
    // Cleared after playback has started, so the search that playback needed is not counted
    // against the date change.
    simctl::ClearCallLog();
    m_page->SetCalenderDate(today);
    kelotest::AdvanceClock(1000);
    const auto calls = simctl::CallLog();
    EXPECT_EQ(0,
              std::count_if(calls.begin(), calls.end(),
                            [](const simctl::CallRecord& c) { return c.function.rfind("NET_DVR_FindFile", 0) == 0; }))
        << "no new search";
}

TEST_F(LiveGridPlaybackTest, ASearchEndingForAnUnselectedWindowRedrawsNothing) {
    ASSERT_TRUE(EnterPlayback());
    ASSERT_EQ(1u, TagsShown());
    CPreviewPlayWnd* other = m_page->GetAllPlayWnd()[1];
    m_page->SetSelectedPlayWnd(other, true);
    // Emptied by hand so that a redraw would be seen: the window's search holds one tag, and
    // drawing it would bring the count from 0 back to 1.
    Ui()->m_pTimeSlider->Reset();
    // Reports the end of the search for the first window although the second is now selected; the
    // page has to compare the two before it touches the shared time line.
    m_page->SetPlaybackSearchFinishState(m_window->GetWndNOInMaiview());
    EXPECT_EQ(0u, TagsShown());
}

}  // namespace
