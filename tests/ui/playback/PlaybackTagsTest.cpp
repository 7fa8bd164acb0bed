/*
 * Checks how a playback window's tags are added, renamed, located and deleted against a simulated
 * recorder. The set-up puts two tags on the device, finds them again through the window's remote
 * and files them under the window's number in the shared page data. A test then acts on the window
 * or its edit dialog and compares the places a tag shows: that shared list, the edit and download
 * tables, the time line marks and the device itself. Modal dialogs are answered by a scoped hook,
 * which has to be in force before the action that raises them. The clock stands still unless a
 * helper advances it, so steps that wait on time run inside one.
 */
#include "PlaybackPageFixture.h"

#include "Public/Base/CTimerFactory.h"
#include "Public/Dialog/CProgress.h"
#include "Public/Table/CStandardItemModel.h"
#include "Public/TimeLine/CLineEditDialog.h"
#include "Public/TimeLine/CMultiTimeSlider.h"
#include "Public/TimeLine/TimeLevel.h"
#include "playback/CPlaybackDownLoad.h"
#include "ui_CPlaybackDownloadClass.h"
#include "playback/CPlaybackEditTag.h"
#include "playback/CPlaybackTagToolBar.h"
#include "sim/AdvanceClock.h"
#include "simctl/SimSearchControl.h"

#include <QLineEdit>
#include <QStandardItemModel>

#include <chrono>

namespace playback_tags_test {

using Kelo7310::CPlaybackFile;

// The forbidden flag matters to network storage alone: TypeNASContinuous turns from taggable to
// not when it is set, while TypeDVRContinuous stays taggable either way. The simple, NVR and smart
// kinds are refused even with the flag clear.
TEST(PlaybackTagKinds, TagsGoOnDeviceFilesAndOnNetworkStorageOnlyWhileThePlayerAllowsIt) {
    struct {
        int kind;
        bool nasForbidden;
        bool taggable;
    } cases[] = {
        {CPlaybackFile::TypeSimple, false, false},       {CPlaybackFile::TypeDVRContinuous, false, true},
        {CPlaybackFile::TypeDVREvent, false, true},      {CPlaybackFile::TypeDVRLabel, false, true},
        {CPlaybackFile::TypeNASContinuous, false, true}, {CPlaybackFile::TypeNASContinuous, true, false},
        {CPlaybackFile::TypeDVRContinuous, true, true},  {CPlaybackFile::TypeNVRContinuous, false, false},
        {CPlaybackFile::TypeDVRSmart, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.taggable, CPlaybackWnd::IsTaggableKind(c.kind, c.nasForbidden))
            << "kind " << c.kind << (c.nasForbidden ? " forbidden" : "");
    }
}

// Window 1 plays "Porch" (channel 2), recorded from 8:00:00 for 8 seconds
// and again from 8:01:00, with the tags "early" an hour before and "late"
// an hour after; name dialogs and questions are answered by the test.
class PlaybackTagsTest : public kelotest::PlaybackPageFixture {
protected:
    void TearDown() override {
        // A dialog's focus can hand the camera tree a current camera, whose
        // record days a worker then asks for on the held clock: it ends on
        // a stepping clock before the page goes.
        kelotest::AdvanceClockDuringCall([this] { m_page->OnClose(); });
        // The base goes last, since the closing step above still works on m_page.
        PlaybackPageFixture::TearDown();
    }
    static constexpr int kWindow = 1;

    // A fatal assertion here makes googletest skip the test body, so tests can rely on the
    // recordings, both tags and the filled tag list.
    void SetUp() override {
        PlaybackPageFixture::SetUp();
        ASSERT_TRUE(simctl::SetRecordings(
            "dvr", 2, {kelotest::PlaybackRecording(m_t, m_t + 8), kelotest::PlaybackRecording(m_t + 60, m_t + 68)}));
        // The tags lie 3000 seconds, or 50 minutes, either side of m_t: inside the search of 3600
        // seconds each way below, yet outside both recordings. A tag added during playback
        // therefore sorts between them, at index 1.
        simctl::RecordTag early;
        early.time = m_t - 3000;
        early.name = "early";
        early.identifier = "id-early";
        simctl::RecordTag late;
        late.time = m_t + 3000;
        late.name = "late";
        late.identifier = "id-late";
        ASSERT_TRUE(simctl::SetRecordTags("dvr", 2, {early, late}));
        Install(kWindow, m_recorded[1]);
        Form()->m_pMultiTimeSlider->SetTimeRange(QDate(2016, 10, 25), QDate(2016, 10, 25));
        std::vector<CPlaybackFile*> tags;
        ASSERT_TRUE(kelotest::AdvanceClockDuringCall([&] {
            return Remote(kWindow)->FindLabelFiles(tags, static_cast<long>(m_t - 3600), static_cast<long>(m_t + 3600),
                                                   std::string());
        }));
        // The tests fill the window's list themselves with what the device returned; it starts
        // with two entries, and the counts checked later build on that.
        Data()->m_mapTagFiles.insert(kWindow, tags);
    }

    CPlaybackWnd* Wnd() const { return Window(kWindow); }
    // Waits until the player's picture time has reached the recording's start, so that a tag added
    // straight afterwards gets a time within it. If playing fails, the wait is skipped.
    bool PlayPorch() {
        return Play(kWindow) &&
               kelotest::AdvanceClockUntil([&] { return Remote(kWindow)->GetPlayer().GetOSDTime() >= m_t; });
    }
    // Answers name dialogs with `name` (noting whether the player was
    // paused meanwhile), progress dialogs by running them, and questions
    // with `confirm`.
    CModalSeam::ScopedHooks Answer(const QString& name, bool confirm = true) {
        // The name and the answer are captured by value because the hook outlives this call. The
        // caller must keep the returned object in a named variable: the answers last as long as it
        // does.
        return CModalSeam::ScopedHooks(CModalSeam::MessageHook(), [this, name, confirm](QDialog& dialog) {
            if (auto* line = qobject_cast<CLineEditDialog*>(&dialog)) {
                // Noted before the new name is typed in, so the last part is the name the dialog
                // proposed. A new tag gives "Add Custom Tag|time|" with nothing after the last
                // bar.
                m_names.push_back(line->GetTitle() + "|" + line->GetTimeEdit()->text() + "|" +
                                  line->GetNameEdit()->text());
                m_pausedWhileNaming = Remote(kWindow)->GetPlayer().GetPlayStream().IsPause();
                line->GetNameEdit()->setText(name);
                line->accept();
                return static_cast<int>(QDialog::Accepted);
            }
            if (qobject_cast<CProgress*>(&dialog) != nullptr) {
                // Qt's own finish codes are 0 for rejected and 1 for accepted, so -1 means the
                // dialog is still running.
                int result = -1;
                QObject::connect(&dialog, &QDialog::finished, [&](int code) { result = code; });
                kelotest::AdvanceClockUntil([&result] { return result >= 0; });
                return result;
            }
            // A dialog that is neither a name nor a progress dialog counts as a question. Its
            // class name is kept so that a test can tell whether, and by what, the operator was
            // asked.
            m_questions.push_back(dialog.metaObject()->className());
            return confirm ? 1 : 0;
        });
    }
    // The edit dialog must have been opened first, as its pointer is used unchecked; the same
    // holds for the download dialog in DownloadNames.
    QStandardItemModel* EditRows() const { return Wnd()->EditTagDlg()->Model(); }
    // Joins row number and name, as in "2 TAG", so one comparison covers order, numbering and
    // text.
    QStringList EditNames() const {
        QStringList names;
        for (int row = 0; row < EditRows()->rowCount(); ++row) {
            names << EditRows()->item(row, CPlaybackEditTag::ColumnIndex)->text() + " " +
                         EditRows()->item(row, CPlaybackEditTag::ColumnName)->text();
        }
        return names;
    }
    QStringList DownloadNames() const {
        QStringList names;
        QStandardItemModel* rows = Wnd()->DownLoadDlg()->TagModel();
        for (int row = 0; row < rows->rowCount(); ++row) {
            names << rows->item(row, 0)->text() + " " + rows->item(row, 1)->text();
        }
        return names;
    }
    // The window's tag marks for the time line.
    std::vector<time_t> Marks() const {
        // Level and colour are checked on the way, so a test has just the start times left to
        // compare. A window without marks gives an empty list.
        std::vector<time_t> marks;
        for (const CDateTimePair& span : Data()->m_mapTagTimes.value(kWindow)) {
            EXPECT_EQ(KELO_GUI_NS::kTimeLevelTag, span.GetData(CDateTimePair::kLevelRole).toInt());
            EXPECT_EQ(QColor(255, 239, 11), span.GetData(CDateTimePair::kBrushRole).value<QBrush>().color());
            marks.push_back(static_cast<time_t>(span.start.toSecsSinceEpoch()));
        }
        return marks;
    }
    // The unused parameter obliges the caller to have an Answer in force before the dialogs open.
    // A failed assertion in here leaves this helper, not the calling test.
    void OpenDialogs(const CModalSeam::ScopedHooks&) {
        Wnd()->OnEditTag();
        Wnd()->OnDownLoad();
        ASSERT_NE(nullptr, Wnd()->EditTagDlg());
        ASSERT_NE(nullptr, Wnd()->DownLoadDlg());
    }
    // Counts from the whole call log, so a test clears the log before the action it wants to
    // measure.
    size_t Calls(const char* function) { return simctl::CountCalls(function); }
    // A download started while held gets its stream but no pictures, so its
    // short file is still downloading when the test looks, however slowly
    // the test runs; the window's own playback goes on.
    static void HoldDownloads(bool held) { ASSERT_TRUE(simctl::HoldLaterPlaybackPictures("dvr", 2, held)); }

    std::vector<QString> m_names;
    // Overwritten by each name dialog, so it tells of the latest one.
    bool m_pausedWhileNaming = false;
};

TEST_F(PlaybackTagsTest, AddingNeedsAPlayingIdleWindowAndADeviceThatTakesIt) {
    Wnd()->OnAddDefaultTag();
    Wnd()->OnAddCustomTag();
    EXPECT_EQ(std::vector<QString>(2, "Add tag failed, there is no video playback."), Toasts());

    ASSERT_TRUE(PlayPorch());
    Toasts();
    // The device refuses the one insert: the report must begin with the camera's name, and the
    // window's list must keep its two tags.
    simctl::FailNextCall("NET_DVR_InsertRecordLabel", 23);
    Wnd()->OnAddDefaultTag();
    const std::vector<QString> refused = Reported();
    ASSERT_EQ(1u, refused.size());
    EXPECT_TRUE(refused[0].startsWith("Hall Porch ")) << refused[0].toStdString();
    EXPECT_EQ(2u, Data()->m_mapTagFiles.value(kWindow).size());

    // While a download runs, nothing is added.
    const auto hooks = Answer("x");
    Wnd()->OnDownLoad();
    CPlaybackDownLoad* dialog = Wnd()->DownLoadDlg();
    dialog->FileModel()->item(0, 0)->setCheckState(Qt::Checked);
    // Set before the download starts, because the hold applies to streams opened later.
    HoldDownloads(true);
    dialog->OnDownLoad();
    ASSERT_TRUE(Data()->IsDownloading(kWindow));
    Toasts();
    simctl::ClearCallLog();
    Wnd()->OnAddDefaultTag();
    Wnd()->OnAddCustomTag();
    EXPECT_EQ(std::vector<QString>(2, "Please stop download first."), Toasts());
    EXPECT_EQ(0u, Calls("NET_DVR_InsertRecordLabel"));
    // No name dialog came up, so the running download is noticed before the operator is asked for
    // a name.
    EXPECT_TRUE(m_names.empty());
    // The stop's snapshot of the file waits on the clock while no picture
    // has arrived.
    kelotest::AdvanceClockDuringCall([&] { dialog->OnStopDonload(); });
    HoldDownloads(false);
}

TEST_F(PlaybackTagsTest, AQuickTagLandsByTimeInBothTablesAndAsAYellowMark) {
    ASSERT_TRUE(PlayPorch());
    const auto hooks = Answer("unused");
    // Opened before the tag is added, so the checks below show that open tables take in the new
    // row and renumber "late" from 2 to 3.
    OpenDialogs(hooks);
    EXPECT_EQ(QStringList({"1 early", "2 late"}), EditNames());
    EXPECT_EQ(QStringList({"1 early", "2 late"}), DownloadNames());
    Wnd()->OnAddDefaultTag();
    EXPECT_EQ(QStringList({"1 early", "2 TAG", "3 late"}), EditNames());
    EXPECT_EQ(QStringList({"1 early", "2 TAG", "3 late"}), DownloadNames());
    const std::vector<CPlaybackFile*> tags = Data()->m_mapTagFiles.value(kWindow);
    ASSERT_EQ(3u, tags.size());
    const time_t tagged = tags[1]->GetBegTime();
    // The exact second depends on how far playback has come, so the tag is held to the 8 seconds
    // of the recording.
    EXPECT_GE(tagged, m_t);
    EXPECT_LE(tagged, m_t + 8);
    EXPECT_EQ((std::vector<time_t>{m_t - 3000, tagged, m_t + 3000}), Marks());
    EXPECT_EQ(3u, simctl::RecordTags("dvr", 2).size());
}

TEST_F(PlaybackTagsTest, ACustomTagPausesWhileItIsNamedAndLeavesAPausedPlayerPaused) {
    ASSERT_TRUE(PlayPorch());
    const auto hooks = Answer("Gate");
    Wnd()->OnAddCustomTag();
    ASSERT_EQ(1u, m_names.size());
    // The text stops before the last digit of the seconds and so fits 08:00:00 to 08:00:09, which
    // covers the whole recording.
    EXPECT_TRUE(m_names[0].startsWith("Add Custom Tag|2016-10-25 08:00:0")) << m_names[0].toStdString();
    EXPECT_TRUE(m_names[0].endsWith("|"));
    EXPECT_TRUE(m_pausedWhileNaming);
    EXPECT_FALSE(Remote(kWindow)->GetPlayer().GetPlayStream().IsPause()) << "plays on";
    ASSERT_EQ(3u, Data()->m_mapTagFiles.value(kWindow).size());
    EXPECT_EQ("Gate", Data()->m_mapTagFiles.value(kWindow)[1]->GetFileName());

    Wnd()->OnPause();
    // The pause is waited for; otherwise the second tag might meet a player that is still running.
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return Remote(kWindow)->GetPlayer().GetPlayStream().IsPause(); }));
    Wnd()->OnAddCustomTag();
    EXPECT_TRUE(m_pausedWhileNaming);
    EXPECT_TRUE(Remote(kWindow)->GetPlayer().GetPlayStream().IsPause()) << "stays paused";
}

TEST_F(PlaybackTagsTest, RenamingSendsOnlyAChangedNameAndDeletingAsksFirst) {
    ASSERT_TRUE(PlayPorch());
    {
        const auto hooks = Answer("early");
        OpenDialogs(hooks);
        simctl::ClearCallLog();
        // The dialog is answered with "early", the name the tag already has, so nothing may go to
        // the device.
        Wnd()->EditTagDlg()->OnClickAction(EditRows()->index(0, CPlaybackEditTag::ColumnEdit));
        EXPECT_EQ(0u, Calls("NET_DVR_ModifyRecordLabel")) << "unchanged";
    }
    {
        const auto hooks = Answer("porch door");
        Wnd()->EditTagDlg()->OnClickAction(EditRows()->index(1, CPlaybackEditTag::ColumnEdit));
        // The log was last cleared before the unchanged rename, so this one call belongs to the
        // changed name.
        EXPECT_EQ(1u, Calls("NET_DVR_ModifyRecordLabel"));
        EXPECT_EQ(QStringList({"1 early", "2 porch door"}), EditNames());
        EXPECT_EQ("porch door", simctl::RecordTags("dvr", 2)[1].name);
    }

    // Location: the tag's time less 30 seconds, for the page to play from.
    std::vector<std::pair<int, time_t>> located;
    QObject::connect(Wnd(), &CPlaybackWnd::SignalSetPlaybackTime, Wnd(),
                     [&](int window, time_t time) { located.emplace_back(window, time); });
    Wnd()->EditTagDlg()->OnClickAction(EditRows()->index(1, CPlaybackEditTag::ColumnLocation));
    EXPECT_EQ((std::vector<std::pair<int, time_t>>{{kWindow, m_t + 3000 - 30}}), located);

    {
        const auto hooks = Answer("", false);
        simctl::ClearCallLog();
        Wnd()->EditTagDlg()->OnClickAction(EditRows()->index(0, CPlaybackEditTag::ColumnDelete));
        EXPECT_EQ(std::vector<QString>{"CWarningDlg"}, m_questions);
        EXPECT_EQ(0u, Calls("NET_DVR_DelRecordLabel")) << "declined";
        EXPECT_EQ(2, EditRows()->rowCount());
    }
    {
        const auto hooks = Answer("", true);
        Wnd()->EditTagDlg()->OnClickAction(EditRows()->index(0, CPlaybackEditTag::ColumnDelete));
        // The remaining row moves up and is numbered 1 again.
        EXPECT_EQ(QStringList({"1 porch door"}), EditNames());
        // The download table is told of deletions, not of renames.
        EXPECT_EQ(QStringList({"1 late"}), DownloadNames());
        EXPECT_EQ((std::vector<time_t>{m_t + 3000}), Marks());
        EXPECT_EQ(1u, simctl::RecordTags("dvr", 2).size());
    }
}

TEST_F(PlaybackTagsTest, ATagIsNotDeletedWhileTheWindowDownloads) {
    ASSERT_TRUE(PlayPorch());
    const auto hooks = Answer("x", true);
    OpenDialogs(hooks);
    CPlaybackDownLoad* dialog = Wnd()->DownLoadDlg();
    dialog->FileModel()->item(0, 0)->setCheckState(Qt::Checked);
    HoldDownloads(true);
    dialog->OnDownLoad();
    ASSERT_TRUE(Data()->IsDownloading(kWindow));
    Toasts();
    // Emptied so that the check below proves the refusal comes before any question is put.
    m_questions.clear();
    Wnd()->EditTagDlg()->OnClickAction(EditRows()->index(0, CPlaybackEditTag::ColumnDelete));
    EXPECT_EQ(std::vector<QString>{"Please stop download tag first."}, Toasts());
    EXPECT_TRUE(m_questions.empty());
    EXPECT_EQ(2, EditRows()->rowCount());
    // The stop's snapshot of the file waits on the clock while no picture
    // has arrived.
    kelotest::AdvanceClockDuringCall([&] { dialog->OnStopDonload(); });
    HoldDownloads(false);
}

TEST_F(PlaybackTagsTest, AWindowResetDropsTheEditDialogAndTheNextOneReadsTheCurrentList) {
    const auto hooks = Answer("x");
    OpenDialogs(hooks);
    // A QPointer turns null when its object is destroyed, which lets the test watch the dialog
    // after the window has let go of it.
    QPointer<CPlaybackEditTag> first = Wnd()->EditTagDlg();
    Wnd()->Reset();
    EXPECT_EQ(nullptr, Wnd()->EditTagDlg());
    // The window drops its pointer at once, but the dialog itself goes by a deferred delete. No
    // event loop runs here to deliver that, so it is sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
}

}  // namespace playback_tags_test
