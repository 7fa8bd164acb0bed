/*
 * Exercises the commands of a live window: its menu, local recording, snapshots, sound, setting
 * the device's clock and the fisheye window. SetUp creates a group of two cameras and routes
 * dialogs and menus into hooks that note what they see and return at once, so a command that would
 * wait for the user runs through within the test's call. The tests start a stream, mostly through
 * Previewing, issue a command and then check the recorded state, advancing the simulated clock
 * where a result arrives later.
 */
#include "LiveGridFixture.h"

#include "module/PlayerTestHelpers.h"
#include "sim/AdvanceClock.h"
#include "MainView/CPreviewPlayBottom.h"
#include "ui/FishEyeFixture.h"
#include "FishEye/FishEyeDialog.h"
#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "Public/CModalSeam.h"
#include "Public/Volume/CVolumeButton.h"
#include "simctl/SimMediaControl.h"
#include "ui_CMainViewMulitWndClass.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

#include <algorithm>
#include <functional>

namespace {

using Kelo7310::CGroup;
using Kelo7310::CHandle;
using Kelo7310::CPreviewStream;
using Kelo7310::CStream;
using kelotest::LiveGridFixture;

// Page 0 with the two cameras of "Bays"; every menu, question and dialog
// goes to the test.
class LiveGridCommandTest : public LiveGridFixture {
protected:
    void SetUp() override {
        LiveGridFixture::SetUp();
        m_page = Container()->OpenMainView(2);
        m_windows = m_page->GetAllPlayWnd();
        // m_bays[0] is channel 1 and m_bays[1] is channel 2. The identity checks below rely on
        // this order.
        m_bays = Cameras(GridGroup("Bays", 2));
        m_hooks = std::make_unique<CModalSeam::ScopedHooks>(
            CModalSeam::MessageHook(),
            [this](QDialog& dialog) {
                // A warning dialog counts as a question and gets m_answer. Other dialogs are
                // listed by object name and closed with 0, so the two kinds can be counted apart.
                if (qobject_cast<CWarningDlg*>(&dialog) != nullptr) {
                    m_questions.push_back(QuestionText(dialog));
                    return m_answer ? 1 : 0;
                }
                m_dialogs.push_back(dialog.objectName());
                if (auto* fishEye = qobject_cast<FishEyeDialog*>(&dialog)) {
                    // The values are copied while the dialog is open, so that a test can check
                    // them after the command has returned.
                    m_fishEye = {fishEye->GetMainPort(), fishEye->GetUserID(), fishEye->GetChannelLsh(),
                                 fishEye->GetChannelNo()};
                    m_fishEyeTitle = fishEye->property("camera_name").toString();
                    m_fishEyePicture = fishEye->IsShowingPicture();
                    // Calling an empty std::function throws, so the callback is made only when a
                    // test has set one.
                    if (m_onFishEye) {
                        m_onFishEye(*fishEye);
                    }
                }
                return 0;
            },
            [this](QMenu& menu, const QPoint&) -> QAction* {
                m_menu = &menu;
                // The list describes the latest menu only. Separators are left out, so index 1 is
                // the second real entry, and text and state are copied as they are at this moment.
                m_menuActions.clear();
                for (QAction* action : menu.actions()) {
                    if (!action->isSeparator()) {
                        m_menuActions.push_back({action->text(), action->isEnabled(), action->isVisible()});
                    }
                }
                // A null action means that the user picked nothing, so showing a menu triggers no
                // command.
                return nullptr;
            });
    }
    void TearDown() override {
        // The hooks capture this fixture and go first, so that nothing raised during the base
        // teardown can call into it.
        m_hooks.reset();
        LiveGridFixture::TearDown();
    }

    // Starts a camera in a window and waits until it plays. GoogleTest's fatal assertions need a
    // void function, so these checks are non-fatal and the window is returned even after a
    // failure.
    CPreviewPlayWnd* Previewing(int window, int camera) {
        CPreviewPlayWnd* w = m_windows[window];
        EXPECT_TRUE(w->StartPreview(m_bays[static_cast<size_t>(camera)]));
        EXPECT_TRUE(WaitPreviewing(w));
        return w;
    }
    // The rows are read afresh at each call, so the result can be polled inside a wait. Their
    // order is kept, which the snapshot test relies on.
    std::vector<int> OperationTypes() {
        std::vector<int> types;
        for (const auto& row : OperationRows()) {
            types.push_back(row.type);
        }
        return types;
    }

    struct Item {
        QString text;
        bool enabled;
        bool visible;
    };
    struct FishEyeArgs {
        // The value -2 stays in place until the hook has seen a fisheye dialog, so an unfilled
        // field does not look like port 0.
        int port = -2;
        int user = -2;
        unsigned channelKey = 0;
        unsigned channelNumber = 0;
    };

    CMainViewMulit* m_page = nullptr;
    QVector<CPreviewPlayWnd*> m_windows;
    std::vector<CHandle<CStream>> m_bays;
    std::unique_ptr<CModalSeam::ScopedHooks> m_hooks;
    bool m_answer = true;
    std::vector<QString> m_questions;
    std::vector<QString> m_dialogs;
    QMenu* m_menu = nullptr;
    std::vector<Item> m_menuActions;
    FishEyeArgs m_fishEye;
    QString m_fishEyeTitle;
    bool m_fishEyePicture = false;
    // Runs inside the hook, while the fisheye dialog is still open, and lets a test operate its
    // controls.
    std::function<void(FishEyeDialog&)> m_onFishEye;
};

TEST_F(LiveGridCommandTest, TheMenuFollowsTheWindowsModeAndRecording) {
    CPreviewPlayWnd* window = m_windows[0];
    // The hook answers within this call, so m_menu and m_menuActions are filled when it returns.
    window->ShowMenu(QPoint());
    ASSERT_EQ(window->GetPreviewMenu(), m_menu);
    EXPECT_TRUE(std::none_of(m_menuActions.begin(), m_menuActions.end(), [](const Item& i) { return i.enabled; }))
        << "an idle window offers nothing";
    EXPECT_EQ(QStringLiteral("Start Recording"), m_menuActions[1].text);
    // Index 1 is the recording entry in both lists. The icon is taken from the window's own action
    // because the copied items hold none.
    EXPECT_EQ(Picture(":/images/MainView/Preview/record.png"), IconOf(window->LiveActions()[1]->icon()));

    Previewing(0, 0);
    ASSERT_TRUE(window->UiStartLocalRecord(m_bays[0]));
    // The menu has to be shown again: the copied entries still describe the idle window.
    window->ShowMenu(QPoint());
    EXPECT_EQ(QStringLiteral("Stop Recording"), m_menuActions[1].text);
    EXPECT_TRUE(m_menuActions[1].enabled);
    EXPECT_EQ(Picture(":/images/MainView/Preview/Recording.png"), IconOf(window->LiveActions()[1]->icon()));

    window->SwitchState();
    ASSERT_EQ(1, window->GetWndState());
    window->ShowMenu(QPoint());
    EXPECT_EQ(window->GetPlaybackMenu(), m_menu) << "playback mode: the playback menu";
    window->SwitchState();
}

// Two windows play the same camera, but only one of them records it at a time.
TEST_F(LiveGridCommandTest, ACameraRecordedElsewhereIsStoppedThereOnlyAfterTheQuestion) {
    CPreviewPlayWnd* first = Previewing(0, 0);
    CPreviewPlayWnd* second = m_windows[1];
    ASSERT_TRUE(second->StartPreview(m_bays[0]));
    ASSERT_TRUE(WaitPreviewing(second));
    ASSERT_TRUE(first->UiStartLocalRecord(m_bays[0]));

    m_answer = false;
    // The call returns true even when the question is declined, so its result does not tell
    // whether recording began. IsLocalRecord() on both windows does.
    EXPECT_TRUE(second->UiStartLocalRecord(m_bays[0])) << "nothing started, nothing failed";
    ASSERT_EQ(1u, m_questions.size());
    EXPECT_TRUE(m_questions[0].startsWith(QStringLiteral("This camera is recording"))) << m_questions[0].toStdString();
    EXPECT_TRUE(first->IsLocalRecord());
    EXPECT_FALSE(second->IsLocalRecord());

    // With a yes the recording passes from the first window to the second within the call, so no
    // clock step is needed before the checks.
    m_answer = true;
    EXPECT_TRUE(second->UiStartLocalRecord(m_bays[0]));
    EXPECT_FALSE(first->IsLocalRecord());
    EXPECT_TRUE(second->IsLocalRecord());
}

TEST_F(LiveGridCommandTest, SnapshotAndRecordFromTheBottomBarStoreTheCamerasPictureAndClip) {
    CPreviewPlayWnd* window = Previewing(0, 1);
    // The bar's buttons act on the selected window, so the selection comes before the first click.
    m_page->SetSelectedPlayWnd(window, true);
    std::vector<QString> snapshots;
    // Connected before the click, as a signal emitted during the call would otherwise be missed.
    QObject::connect(m_service, &CBusinessInterfaceMgr::SignalShowSnapshotAtScreenRightBottom, m_service,
                     [&](const QString& path, QWidget*) { snapshots.push_back(path); });
    ASSERT_TRUE(m_page->Form()->m_pBtnSnapshot->isEnabled());
    kelotest::AdvanceClockDuringCall([&] { m_page->OnSnapshotBtnClicked(); });
    ASSERT_EQ(1u, snapshots.size());
    // The picture is read back from the stored file. Window 0 plays m_bays[1], so the file has to
    // carry the identity of channel 2, not 1.
    EXPECT_EQ(Identity(2), kelotest::CameraInJpegFile(snapshots[0].toStdString()));
    // The whole list is compared here: two rows, in this order. Later checks count single types,
    // so further rows do not disturb them.
    EXPECT_EQ((std::vector<int>{200, 204}), OperationTypes());

    std::vector<std::pair<QString, bool>> notices;
    QObject::connect(m_service, &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom, m_service,
                     [&](const QString& text, QWidget*, bool link) {
                         notices.push_back({text, link});
                     });
    m_page->OnLocalRecordBtnClicked();
    // The recording begins some time after the click. Without this wait, the second below could
    // pass before the clip has started.
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return window->IsLocalRecord(); }));
    kelotest::AdvanceClock(1000);
    m_page->OnLocalRecordBtnClicked();
    // Stopping takes time too. Once a single row of type 206 is there, the types are read again
    // and type 205 must also occur exactly once.
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] {
        const auto types = OperationTypes();
        return std::count(types.begin(), types.end(), 206) == 1;
    }));
    const auto types = OperationTypes();
    EXPECT_EQ(1, std::count(types.begin(), types.end(), 205));
    // The notice flagged as a link has the clip's path as its text, so that text can be looked up
    // as a file.
    const auto link = std::find_if(notices.begin(), notices.end(), [](const auto& n) { return n.second; });
    ASSERT_NE(notices.end(), link) << "the clip's file as a link";
    EXPECT_TRUE(QFile::exists(link->first)) << link->first.toStdString();
}

TEST_F(LiveGridCommandTest, TheOneSoundMovesBetweenWindowsAndVpSaysWhatTheClickDid) {
    CPreviewPlayWnd* first = Previewing(0, 0);
    CPreviewPlayWnd* second = Previewing(1, 1);
    // Both pictures must be on screen before the sound is opened, and their identities show that
    // the two windows play different cameras.
    ASSERT_TRUE(
        kelotest::AdvanceClockUntil([&] { return Shown(first) == Identity(1) && Shown(second) == Identity(2); }));
    ASSERT_TRUE(first->OpenVoice());
    EXPECT_EQ(first->GetPreview()->getPort(), simctl::SoundPort());
    ASSERT_TRUE(second->OpenVoice());
    EXPECT_EQ(second->GetPreview()->getPort(), simctl::SoundPort());
    // The sound port has already moved to the second window, but the first window's own flag
    // follows later and needs a wait.
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return !first->IsOpenVoice(); }));
    EXPECT_TRUE(second->IsOpenVoice());

    QToolButton* button = second->GetToolBar()->m_pBtnVoiceCtrl;
    // The property is set some time after the sound opens. Waiting for true gives the click below
    // a settled starting point.
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return button->property("vp").toBool(); }));
    second->VoiceCtrl();
    EXPECT_TRUE(button->property("vp").toBool()) << "at once: the click closed the sound";
    // The property is still true right after the click and turns false once the clock has moved
    // on, so the two values have to be checked in this order.
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return !button->property("vp").toBool(); })) << "state 10";
    EXPECT_FALSE(second->IsOpenVoice());
    EXPECT_FALSE(m_windows[5]->IsOpenVoice()) << "an idle window has no sound";
}

TEST_F(LiveGridCommandTest, TimeSynchronisationSetsTheDevicesClock) {
    CPreviewPlayWnd* window = Previewing(0, 0);
    // The device starts one hour, 3600 seconds, behind. The simulator takes milliseconds, and the
    // LL factor makes the product 64 bits wide.
    ASSERT_TRUE(simctl::SetDeviceClock("grid", (kelotest::kBusinessTestNow - 3600) * 1000LL));
    kelotest::AdvanceClockDuringCall([&] { window->CheckTime(); });
    // Both clocks are reduced from milliseconds to seconds. Five seconds of tolerance cover the
    // time that passes during the call, while the hour set above would fail clearly.
    EXPECT_NEAR(static_cast<double>((ZUL_GetWallTime() / 1000)),
                static_cast<double>(simctl::DeviceClock("grid") / 1000), 5);
    EXPECT_NE(m_toasts.end(),
              std::find(m_toasts.begin(), m_toasts.end(), QStringLiteral("Synchronize time successful.")));
    const auto types = OperationTypes();
    EXPECT_EQ(1, std::count(types.begin(), types.end(), 500));
}

TEST_F(LiveGridCommandTest, TheFisheyeWindowGetsTheCamerasDecoderAndDeviceOnlyWithALogin) {
    // The window keeps its choices beside the program; here in a folder of
    // the test's own.
    const kelotest::FishEyeState fishEyeState;
    CPreviewPlayWnd* window = Previewing(0, 1);
    const CHandle<Kelo7310::CChannel> channel = m_bays[1]->GetChannelHandle();
    // The hook closes the dialog within this call, so its values can be checked straight away.
    window->OnFishEyeStart();
    ASSERT_EQ(1u, m_dialogs.size());
    EXPECT_EQ(window->GetPreview()->getPort(), m_fishEye.port);
    EXPECT_EQ(m_grid->GetUserID(), m_fishEye.user);
    EXPECT_EQ(channel->GetLSH(), m_fishEye.channelKey);
    EXPECT_EQ(static_cast<unsigned>(channel->GetChannelNo()), m_fishEye.channelNumber);
    // The title joins the device's address and the channel's name with an underscore.
    EXPECT_EQ(QStringLiteral("192.0.2.80_") + QString::fromStdString(channel->GetName()), m_fishEyeTitle);
    EXPECT_TRUE(m_fishEyePicture) << "the round picture is shown";

    m_grid->Logout();
    // m_fishEye still holds the values of the first dialog, so the unchanged number of dialogs is
    // what shows that no second one opened.
    window->OnFishEyeStart();
    EXPECT_EQ(1u, m_dialogs.size()) << "no login id, no window";
}

TEST_F(LiveGridCommandTest, TheFisheyeWindowsVolumeButtonFollowsAndSwitchesTheLiveWindowsSound) {
    CPreviewPlayWnd* window = Previewing(1, 1);
    // The sound opens once the picture plays.
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return Shown(window) != 0 && window->OpenVoice(); }));
    QToolButton* sound = window->GetToolBar()->m_pBtnVoiceCtrl;
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return sound->property("vp").toBool(); }))
        << "the open sound reported";
    const kelotest::FishEyeState fishEyeState;
    struct Seen {
        bool opened = false;
        bool openIcon = false;
        bool closedByPopup = false;
        bool openedByPopup = false;
    } seen;
    m_onFishEye = [&](FishEyeDialog& dialog) {
        auto* volume = dialog.findChild<CVolumeButton*>(QStringLiteral("btnVolPreview"));
        // In a lambda, a fatal assertion leaves just the lambda. The flags in seen then stay
        // false, so the checks after the call fail as well.
        ASSERT_NE(nullptr, volume);
        seen.opened = volume->VoiceIsOpened();
        // QIcon has no comparison of its own, so both icons are rendered at the same size and
        // their images compared.
        seen.openIcon = volume->icon().pixmap(32, 32).toImage() ==
                        QIcon(QStringLiteral(":/Button/images/public/Button/OpenVolume.png")).pixmap(32, 32).toImage();
        // Emitting the signal stands in for a choice in the button's popup. The window's sound and
        // the button's state must both have followed when the emit returns.
        emit volume->SignalVoiceOpened(false);
        seen.closedByPopup = !window->IsOpenVoice() && !volume->VoiceIsOpened();
        // The sound is switched on again last, so that the final check can tell whether it
        // outlives the dialog.
        emit volume->SignalVoiceOpened(true);
        seen.openedByPopup = window->IsOpenVoice() && volume->VoiceIsOpened();
    };
    window->OnFishEyeStart();
    EXPECT_TRUE(seen.opened) << "the window starts from the live window's sound";
    EXPECT_TRUE(seen.openIcon);
    EXPECT_TRUE(seen.closedByPopup);
    EXPECT_TRUE(seen.openedByPopup);
    EXPECT_TRUE(window->IsOpenVoice()) << "the live window keeps the sound after the window closed";
}

}  // namespace
