/*
 * Drives the library's windows against a simulated device, from the factory that makes and finds
 * them up to the exports a host calls. A window is made hidden under a handle, then shown, closed
 * and deleted through that handle; modal windows share handle 0 and are run through a hook that
 * takes the place of their dialog loop. Most checks come in pairs, the result and the recorded
 * error, and the messages sent to the host are compared as whole lists. Closing works only once
 * the window has fetched its capabilities, so tests wait for that first.
 */
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <QTextBrowser>

#include "CConfigTreeView.h"
#include "windows/AlarmDeviceConfigUI.h"
#include "windows/CAlarmDeviceStatusUI.h"
#include "CConfigTreeView.h"
#include "CDecoderConfig.h"
#include "CConfigTreeView.h"
#include "CDeviceConfig.h"
#include "CWarnDlg.h"
#include "preview/CPreviewWndMgr.h"
#include "CZHVServerConfig.h"
#include "ChildTestRun.h"
#include "DeviceTypeFamilies.h"
#include "Public/CModalSeam.h"
#include "YKConfigPageHelper.h"
#include "YKRemShowConfig.h"
#include "remoteconfig/YKRemWindowTestFixture.h"
#include "simctl/SimDeviceControl.h"

namespace ykremwindow {
namespace {

using YKConfig::CMainWindow;
using YKConfig::CModalSeam;

// ---- the factory ----

using FactoryTest = WindowTest;

// The first argument of CreateMainWin is the window kind, and the second is 1 for modal and 0 for
// non-modal. Each kind keeps one modal window, which is handed out again on later requests.
TEST_F(FactoryTest, ModalWindowsAreReusedPerKindUnderHandleZero) {
    EXPECT_EQ(nullptr, Factory().GetMainWinByHandle(0));
    EXPECT_EQ(Pair(0, 77), Error()) << "no modal window yet is no error";

    CMainWindow* first = Factory().CreateMainWin(0, 1);
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(first, Factory().CreateMainWin(0, 1));
    EXPECT_EQ(0, first->GetWinHandle());
    EXPECT_NE(nullptr, first->GetDevConfigUnify());
    // Another kind gets its own window but the same handle 0, which from now on leads to this one
    // until kind 0 is asked for again.
    CMainWindow* decoder = Factory().CreateMainWin(5, 1);
    ASSERT_NE(nullptr, decoder);
    EXPECT_NE(first, decoder);
    EXPECT_EQ(decoder, Factory().GetMainWinByHandle(0)) << "handle 0 names the last one asked for";
    EXPECT_EQ(first, Factory().CreateMainWin(0, 1));
    EXPECT_EQ(first, Factory().GetMainWinByHandle(0));
}

TEST_F(FactoryTest, ModalAndNonModalWindowsAreNeverShownTogether) {
    CMainWindow* modal = Factory().CreateMainWin(0, 1);
    ASSERT_NE(nullptr, modal);
    // Visibility is what blocks the other mode; a modal window that exists but is hidden does not.
    modal->show();
    EXPECT_EQ(nullptr, Factory().CreateMainWin(5, 0));
    EXPECT_EQ(Pair(0, 12), Error());
    modal->hide();
    CMainWindow* first = Factory().CreateMainWin(5, 0);
    ASSERT_NE(nullptr, first);
    // Non-modal handles count from 1, since 0 stands for the modal windows.
    EXPECT_EQ(1, first->GetWinHandle());
    EXPECT_EQ(2, Factory().GetMode());

    first->show();
    // 77 is a marker no tested call records, so the pair checked next must come from the refusal.
    CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, 77);
    EXPECT_EQ(nullptr, Factory().CreateMainWin(0, 1));
    EXPECT_EQ(Pair(0, 12), Error());
    EXPECT_EQ(1, Factory().GetMode()) << "a refused modal request still sets the mode";
    // The argument is the mode being asked for, and the windows of the other mode are looked at:
    // the visible non-modal window makes a modal request (1) answer 0, while the hidden modal one
    // lets a non-modal request (0) answer 1.
    EXPECT_EQ(0, Factory().IsAllWindowHide(1));
    EXPECT_EQ(1, Factory().IsAllWindowHide(0));
    first->hide();
    EXPECT_EQ(0, Factory().IsAllWindowShow());
    EXPECT_EQ(modal, Factory().CreateMainWin(0, 1));
}

TEST_F(FactoryTest, SubWindowsOfAMatrixWindow) {
    // The second argument, 3, is the handle of the owning matrix window. Sub-windows have handles
    // of their own, counted from 1.
    CMainWindow* sub = Factory().CreateSubWin(0, 3);
    ASSERT_NE(nullptr, sub);
    EXPECT_EQ(1, sub->GetWinHandle());
    EXPECT_EQ(sub, Factory().CreateSubWin(0, 3)) << "a hidden sub-window is reused";
    CMainWindow* decoder = Factory().CreateSubWin(5, 3);
    ASSERT_NE(nullptr, decoder);
    EXPECT_EQ(2, decoder->GetWinHandle());
    EXPECT_EQ(sub, Factory().GetSubWinByHandle(1));
    EXPECT_EQ(decoder, Factory().GetSubWinByHandle(2));
    // No main window was made here, so handle 1 leads to the sub-window's device object.
    EXPECT_EQ(sub->GetDevConfigUnify(), Factory().GetDevByHandle(1));

    sub->show();
    // A visible sub-window is neither reused nor doubled: the request fails with code 2, not with
    // the 12 of the clash between modes.
    EXPECT_EQ(nullptr, Factory().CreateSubWin(0, 3));
    EXPECT_EQ(Pair(0, 2), Error());
    sub->hide();
    // Takes the owner's handle, not the sub-window's: 3 removes the sub-window known as 1.
    EXPECT_EQ(1, Factory().DelSubWinByHandle(3));
    EXPECT_EQ(nullptr, Factory().GetSubWinByHandle(1));
}

TEST_F(FactoryTest, HandlesStartAgainAfterTheLastCleanUpAndUnknownOnesAreRefused) {
    ASSERT_NE(nullptr, Factory().CreateMainWin(0, 0));
    CMainWindow* second = Factory().CreateMainWin(8, 0);
    ASSERT_NE(nullptr, second);
    EXPECT_EQ(2, second->GetWinHandle());
    // Drops the windows and starts the numbering over, so the next non-modal window gets 1 instead
    // of 3, and the mode goes back to the unset value -1.
    EXPECT_EQ(1, Factory().InitData());
    EXPECT_EQ(-1, Factory().GetMode());
    CMainWindow* again = Factory().CreateMainWin(0, 0);
    ASSERT_NE(nullptr, again);
    EXPECT_EQ(1, again->GetWinHandle());

    const struct {
        const char* what;
        // The calls are wrapped in functions so that each one runs after the marker is set in the
        // loop below, not while the table is built.
        std::function<bool()> refused;
        uint64_t error;
    } cases[] = {
        {"kind 4", [] { return Factory().CreateMainWinByType(4) == nullptr; }, Pair(0, 1)},
        {"kind 9", [] { return Factory().CreateMainWin(9, 0) == nullptr; }, Pair(0, 1)},
        {"window 7", [] { return Factory().GetMainWinByHandle(7) == nullptr; }, Pair(0, 2)},
        {"hub 7", [] { return Factory().GetDevByHandle(7) == nullptr; }, Pair(0, 2)},
        {"close 7", [] { return Factory().CloseMainWinByHandle(7) == 0; }, Pair(0, 2)},
        {"close sub 7", [] { return Factory().CloseSubWinByHandle(7) == 0; }, Pair(0, 2)},
        {"owner of sub 7", [] { return Factory().GetMainWinBySubWinHandle(7) == nullptr; }, Pair(0, 2)},
        {"delete 7", [] { return Factory().DelMainWinbyHandle(7) == 0; }, Pair(0, 77)},
    };
    // The marker tells a recorded error from silence: deleting an unknown window returns 0 but
    // leaves 77 in place, unlike the other rows.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, 77);
        EXPECT_TRUE(c.refused());
        EXPECT_EQ(c.error, Error());
    }
}

TEST_F(FactoryTest, ChildFiltersReachEveryDescendantButTheRoot) {
    struct Filter : QObject {
        std::vector<QObject*> seen;
        bool eventFilter(QObject* watched, QEvent* event) override {
            // Qt sends events of its own to objects as well, so only the event type sent by this
            // test is recorded.
            if (event->type() == QEvent::User) {
                seen.push_back(watched);
            }
            // Returning false passes the event on, so watching does not change its delivery.
            return false;
        }
    } filter;
    // The filter is declared before the objects it watches and so is destroyed after them.
    QObject root;
    QObject* a = new QObject(&root);
    QObject* a1 = new QObject(a);
    QObject* b = new QObject(&root);
    YKConfig::InstallAllChildFilterEvent(&root, &filter);
    // The events are delivered directly, one object after the other, so the recorded order is the
    // order of this list with the root missing.
    for (QObject* object : {&root, a, a1, b}) {
        QEvent event(QEvent::User);
        QCoreApplication::sendEvent(object, &event);
    }
    EXPECT_EQ((std::vector<QObject*>{a, a1, b}), filter.seen);
}

// ---- closing ----

TEST_F(FactoryTest, AWindowStaysOpenWhileItsCapabilitiesAreFetched) {
    const SOpened opened = OpenRecorderWindow();
    const int login = opened.login;
    const int handle = opened.handle;
    CMainWindow* window = opened.window;
    ASSERT_EQ(1, handle);
    ASSERT_NE(nullptr, window);

    simctl::SetTime(1700000000000);
    // With the clock held, each capability request stays pending until the test moves time on by
    // 1000, which keeps the window in its fetching state for the checks that follow.
    simctl::SetCallLatency("NET_DVR_GetDeviceAbility", 1000);
    ASSERT_EQ(1, YK_REM_ShowWin(handle));
    ASSERT_EQ(0, window->GetDevConfigUnify()->InitAbilityIsEnd());
    // The export reports that the request was passed on, not that the window closed: the window
    // stays visible and the host gets no message.
    EXPECT_EQ(1, YK_REM_CloseWin(handle)) << "the close was asked for";
    EXPECT_FALSE(window->isHidden());
    EXPECT_TRUE(messages.empty());

    // The fetch may consist of several delayed requests, so time moves in steps until it ends, and
    // the yield gives the fetching thread a chance to run in between.
    while (window->GetDevConfigUnify()->InitAbilityIsEnd() == 0) {
        simctl::AdvanceTime(1000);
        std::this_thread::yield();
    }
    EXPECT_EQ(1, YK_REM_CloseWin(handle));
    EXPECT_TRUE(window->isHidden());
    // One message only, for the close that worked; its last number, 2, tells the host that the
    // window closed.
    EXPECT_EQ((std::vector<SMessage>{{login, handle, 2}}), messages);
    EXPECT_EQ(0, YK_REM_CloseWin(handle));
    EXPECT_EQ(Pair(0, 2), Error()) << "a hidden window is not closed again";
}

// ---- window choice by device type ----

TEST_F(WindowTest, TheLibraryWindowOfEachDeviceTypeFamily) {
    using YKConfig::EWindowFamily;
    // Translates the window named in the shared device type table into the family the library
    // uses, so that the table stays the one source of expected choices.
    const struct {
        ELibraryWindow expected;
        EWindowFamily family;
    } families[] = {
        {ELibraryWindow::Encoder, EWindowFamily::Device},
        {ELibraryWindow::MatrixEncoder, EWindowFamily::MatrixEncoder},
        {ELibraryWindow::Decoder, EWindowFamily::Decoder},
        {ELibraryWindow::MatrixDecoder, EWindowFamily::MatrixDecoder},
        {ELibraryWindow::AlarmHost, EWindowFamily::AlarmHost},
        {ELibraryWindow::MatrixAlarm, EWindowFamily::MatrixAlarm},
        {ELibraryWindow::MatrixMainPanel, EWindowFamily::MatrixMainPanel},
        {ELibraryWindow::ZHVServer, EWindowFamily::ZHVServer},
    };
    // For each device type the inner loop finds the entry for its window and compares the family
    // the library picks.
    for (const SDeviceTypeFamilyRow& row : kDeviceTypeFamilyRows) {
        SCOPED_TRACE(row.type);
        for (const auto& f : families) {
            if (f.expected == row.window) {
                EXPECT_EQ(f.family, YKConfig::WindowFamilyOfType(row.type));
            }
        }
    }
}

TEST_F(WindowTest, NewWindowsByDeviceType) {
    enum Kind { Device, Decoder, AlarmConfig, AlarmStatus, ZHV };
    // The same input fields mean different things by device type. A matrix type takes offsets 36
    // and 40 as matrix login and slot, so 7 and 2 come back for types 306 and 102, while types 4,
    // 706 and 751 ignore them and report -1. An alarm device takes its window kind from them
    // instead: 2 at offset 44 for type 121, or at offset 36 for type 141, opens the status window.
    // The two numbers are not checked for the alarm and ZHV rows.
    const struct {
        const char* address;
        int offset36, offset40, offset44;
        Kind kind;
        int matrixLogin, slot;
    } rows[] = {
        {"192.0.2.32", 7, 2, 0, Device, 7, 2},       // 306, a matrix encoder
        {"192.0.2.33", 7, 2, 0, Decoder, -1, -1},    // 4
        {"192.0.2.34", 7, 2, 0, Decoder, 7, 2},      // 102, a matrix decoder
        {"192.0.2.35", 0, 0, 2, AlarmStatus, 0, 0},  // 121 by offset 44
        {"192.0.2.36", 2, 0, 0, AlarmStatus, 0, 0},  // 141 by offset 36
        {"192.0.2.37", 7, 2, 0, ZHV, 0, 0},          // 705
        {"192.0.2.38", 7, 2, 0, Decoder, -1, -1},    // 706
        {"192.0.2.39", 0, 0, 0, AlarmConfig, 0, 0},  // 700
        {"192.0.2.40", 0, 0, 0, Decoder, -1, -1},    // 750
        {"192.0.2.41", 7, 2, 0, Device, -1, -1},     // 751
    };
    int expectedHandle = 0;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.address);
        const int login = Login(r.address);
        ASSERT_GE(login, 0);
        tagYKRemDeviceCongfigIn input = Input(r.offset36, r.offset40, r.offset44);
        const int handle = YK_REM_GetNewWin(login, &input);
        // No window is deleted between the rows, so handles simply count up and the tenth row gets
        // 10.
        ASSERT_EQ(++expectedHandle, handle);
        CMainWindow* window = Factory().GetMainWinByHandle(handle);
        ASSERT_NE(nullptr, window);
        EXPECT_TRUE(window->isHidden()) << "made hidden, shown by YK_REM_ShowWin";
        switch (r.kind) {
            case Device: {
                // The cast gives null for any other window class, so it is the check that the
                // right kind of window was made.
                auto* device = dynamic_cast<YKConfig::CDeviceConfig*>(window);
                ASSERT_NE(nullptr, device);
                EXPECT_EQ(r.matrixLogin, device->GetMatrixUserID());
                EXPECT_EQ(r.slot, device->GetSlotNum());
                // The matrix login has to reach the device object as well as the window.
                EXPECT_EQ(r.matrixLogin, window->GetDevConfigUnify()->GetMatrixUserID());
                EXPECT_EQ(QObject::tr("Remote Config"), window->GetTitle());
                break;
            }
            case Decoder: {
                auto* decoder = dynamic_cast<YKConfig::CDecoderConfig*>(window);
                ASSERT_NE(nullptr, decoder);
                EXPECT_EQ(r.matrixLogin, decoder->GetMatrixUserID());
                EXPECT_EQ(r.slot, decoder->GetSlotNum());
                EXPECT_EQ(login, decoder->GetUserID());
                break;
            }
            case AlarmConfig:
                EXPECT_NE(nullptr, dynamic_cast<YKConfig::AlarmDeviceConfigUI*>(window));
                break;
            case AlarmStatus:
                EXPECT_NE(nullptr, dynamic_cast<YKConfig::CAlarmDeviceStatusUI*>(window));
                break;
            case ZHV:
                EXPECT_NE(nullptr, dynamic_cast<YKConfig::CZHVServerConfig*>(window));
                break;
        }
        if (r.kind != ZHV) {
            EXPECT_EQ(login, window->GetDevConfigUnify()->GetUserID());
        }
    }
}

TEST_F(WindowTest, RequestsThatOpenNoWindow) {
    const int alarm = Login("192.0.2.36");
    ASSERT_GE(alarm, 0);
    // For this device type the window kind is read from offset 36, so 5 is out of range there.
    tagYKRemDeviceCongfigIn input = Input(5);
    EXPECT_EQ(-1, YK_REM_GetNewWin(alarm, &input));
    EXPECT_EQ(Pair(0, 2), Error()) << "an alarm window kind outside 0-2 says why";

    const int recorder = Login("192.0.2.10");
    ASSERT_GE(recorder, 0);
    // Makes the simulated recorder refuse its configuration read with code 23. That failure is the
    // device library's, hence kind 1, while a null input is refused by this library itself with
    // kind 0.
    simctl::FailCommand("nvr", NET_DVR_GET_DEVICECFG_V40, simctl::kAnyChannel, 23);
    // The earlier input still carries the 5, so a fresh one is taken.
    input = Input();
    EXPECT_EQ(0, YK_REM_ShowDeviceConfig(recorder, &input));
    EXPECT_EQ(Pair(1, 23), Error());
    EXPECT_EQ(0, YK_REM_ShowDeviceConfig(recorder, nullptr));
    EXPECT_EQ(Pair(0, 2), Error());
    EXPECT_EQ(-1, YK_REM_GetNewWin(recorder, nullptr));
    EXPECT_EQ(Pair(0, 2), Error());
    EXPECT_EQ(0, YK_REM_ShowDecoderConfig(recorder, nullptr));
    EXPECT_EQ(Pair(0, 2), Error());
}

TEST_F(WindowTest, AModalShowRunsTheWindowAndReturnsOnceItClosed) {
    const int login = Login("192.0.2.31");  // 305, a matrix encoder
    ASSERT_GE(login, 0);
    // 7 is the matrix login and 2 the slot, which the window must report back inside the hook.
    tagYKRemDeviceCongfigIn input = Input(7, 2);
    std::strcpy(input.szWndTitle, "Encoder in slot 2");
    // Given before the show call; the last argument, 1, addresses the modal window, and the key
    // must turn up at index 3 in its device object.
    YK_REM_SetStreamKey(0, 3, "key-three", 1);

    int runs = 0;
    // The hook runs in place of the dialog's own loop, so everything in it happens while
    // YK_REM_ShowDeviceConfig has not yet returned. The empty first hook is for message boxes,
    // which this test does not handle.
    CModalSeam::ScopedHooks hooks(CModalSeam::MessageHook(), [&](QDialog& dialog) {
        ++runs;
        auto* window = dynamic_cast<YKConfig::CDeviceConfig*>(&dialog);
        EXPECT_NE(nullptr, window);
        // The assertions that end a test cannot be used in a function returning a value, so a
        // wrong dialog is left by hand before the pointer is used.
        if (window == nullptr) {
            return 0;
        }
        EXPECT_EQ(0, window->GetWinHandle());
        EXPECT_EQ(7, window->GetMatrixUserID());
        EXPECT_EQ(2, window->GetSlotNum());
        EXPECT_EQ("Encoder in slot 2", window->GetTitle().toStdString());
        EXPECT_EQ("key-three", window->GetDevConfigUnify()->GetStreamKyes()[3]);
        // The hook has to show the dialog itself; only a visible modal window makes the requests
        // below fail.
        dialog.show();
        tagYKRemDeviceCongfigIn other = Input();
        EXPECT_EQ(-1, YK_REM_GetNewWin(Login("192.0.2.10"), &other));
        EXPECT_EQ(Pair(0, 12), Error());
        EXPECT_EQ(0, YK_REM_ShowWin(0));
        EXPECT_EQ(Pair(0, 12), Error());
        // A window still fetching its capabilities ignores the close and no message would be sent.
        WaitFetched(window);
        dialog.close();
        return 0;
    });
    EXPECT_EQ(1, YK_REM_ShowDeviceConfig(login, &input));
    EXPECT_EQ(1, runs);
    // Messages of a modal window carry -1 in place of a handle, although the window itself reports
    // handle 0.
    EXPECT_EQ((std::vector<SMessage>{{login, -1, 2}}), messages);
    EXPECT_EQ(0, YK_REM_DelWin(0)) << "the modal window is never deleted by handle";
}

// On an application object of its own the library does not know the host's
// widgets: its windows open without parent.
TEST(WindowOwnApplicationTest, WindowsOpenWithoutTheHostsParent) {
    // Qt allows one application object per process and this test program already has one. The test
    // therefore starts its own program again with the variable set, and only that child goes on to
    // the checks below.
    if (qEnvironmentVariableIsEmpty("KELO_TEST_LIBRARY_APP")) {
        EXPECT_EQ(0, kelotest::RunThisTestProgram("WindowOwnApplicationTest.*", {"KELO_TEST_LIBRARY_APP=1"}));
        return;
    }
    // Nothing may have made an application yet, so the one found after YK_REM_Init is the
    // library's own.
    ASSERT_EQ(nullptr, QCoreApplication::instance());
    simctl::Reset();
    std::string error;
    ASSERT_TRUE(simctl::LoadScenarioText(Scenario(), &error)) << error;
    ASSERT_TRUE(ROV_OVO_Dazo());
    ASSERT_EQ(1, YK_REM_Init());
    ASSERT_NE(nullptr, QCoreApplication::instance());
    {
        // The inner block destroys the host's widget before the clean-up removes the application,
        // as Qt needs the application to outlive its widgets.
        QWidget host;
        NET_DVR_DEVICEINFO_V30 info{};
        const int login = NET_DVR_Login_V30("192.0.2.10", 8000, "admin", "Pass1234", &info);
        tagYKRemDeviceCongfigIn input{};
        // A parent is offered on purpose; the window must come up without it.
        input.pParentWnd = &host;
        const int handle = YK_REM_GetNewWin(login, &input);
        ASSERT_EQ(1, handle);
        CMainWindow* window = YKConfig::Singleton<YKConfig::CMainWinFactory>::instance()->GetMainWinByHandle(handle);
        ASSERT_NE(nullptr, window);
        EXPECT_EQ(nullptr, window->parentWidget());
    }
    EXPECT_EQ(1, YK_REM_Cleanup());
    EXPECT_EQ(nullptr, QCoreApplication::instance()) << "the last clean-up takes the application away";
    simctl::Reset();
}

TEST_F(WindowTest, AFullTitleFieldIsTakenWhole) {
    const int login = Login("192.0.2.10");
    ASSERT_GE(login, 0);
    tagYKRemDeviceCongfigIn input = Input();
    // Fills all 32 characters and leaves no terminating zero, so the title's end can only come
    // from the size of the field. The X bytes would show in the title if reading ran on into them.
    std::memset(input.szWndTitle, 'T', sizeof(input.szWndTitle));
    std::memset(input.byRes2, 'X', sizeof(input.byRes2));
    const int handle = YK_REM_GetNewWin(login, &input);
    ASSERT_GE(handle, 1);
    EXPECT_EQ(std::string(32, 'T'), Factory().GetMainWinByHandle(handle)->GetTitle().toStdString());
}

TEST_F(WindowTest, APageThatRebootsTheDeviceClosesItsWindow) {
    const int login = Login("192.0.2.10");
    ASSERT_GE(login, 0);
    tagYKRemDeviceCongfigIn input = Input();
    std::vector<std::string> boxes;
    // Records the text of each message box and confirms it, so no real box waits for a click.
    CModalSeam::MessageHook information = [&](CModalSeam::Kind, const QString&, const QString& text,
                                              QMessageBox::StandardButtons) {
        boxes.push_back(text.toStdString());
        return QMessageBox::Ok;
    };
    CModalSeam::ScopedHooks hooks(information, [&](QDialog& dialog) {
        // The question arrives as a dialog of its own and goes through the same hook as the
        // configuration window, so it is told apart by class. Answering 1 agrees to the reboot.
        if (auto* box = dynamic_cast<YKConfig::CWarnDlg*>(&dialog)) {
            boxes.push_back(box->TextBrowser()->toPlainText().toStdString());
            return 1;
        }
        auto* window = dynamic_cast<CMainWindow*>(&dialog);
        EXPECT_NE(nullptr, window);
        if (window != nullptr) {
            dialog.show();
            // The reboot has to close the window, which it cannot do while capabilities are still
            // being fetched.
            WaitFetched(window);
            YKConfig::RebootDeviceInConfig(window, window->GetDevConfigUnify(), QString());
            // Lets events posted during the reboot run before the window's state is checked.
            QCoreApplication::processEvents();
            EXPECT_TRUE(window->isHidden());
        }
        return 0;
    });
    EXPECT_EQ(1, YK_REM_ShowDeviceConfig(login, &input));
    // The host hears of the closed window (2) first and of the reboot (1) second.
    EXPECT_EQ((std::vector<SMessage>{{login, -1, 2}, {login, -1, 1}}), messages);
    EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_RebootDVR"));
    // The order matters too: first the question, then the result.
    EXPECT_EQ((std::vector<std::string>{
                  "Save successful. The parameters will take effect after rebooting device, reboot now?",
                  "Reboot successful."}),
              boxes);
}

TEST_F(WindowTest, TheHostsPageListsTrimTheRecordersTree) {
    const int login = Login("192.0.2.10");
    ASSERT_GE(login, 0);
    // Top-level groups, and pages of the first group ("System", id 0), of
    // the tree of a new window.
    const auto tree = [&] {
        // Opens a new window on each call, so the counts reflect the page lists in force at that
        // moment.
        tagYKRemDeviceCongfigIn input = Input();
        const int handle = YK_REM_GetNewWin(login, &input);
        auto* window = dynamic_cast<YKConfig::CDeviceConfig*>(Factory().GetMainWinByHandle(handle));
        EXPECT_NE(nullptr, window);
        if (window == nullptr) {
            // No tree can have these counts, so a failed window never matches an expected pair.
            return std::make_pair(-1, -1);
        }
        const QAbstractItemModel* model = window->GetTreeView()->model();
        return std::make_pair(model->rowCount(), model->rowCount(model->index(0, 0)));
    };
    const std::pair<int, int> whole = tree();
    // With a single group or page, hiding one or showing one alone could not be told apart from
    // the other cases.
    ASSERT_GT(whole.first, 1);
    ASSERT_GT(whole.second, 1);

    // The arguments are parent group, node and 0 to hide or 1 to show: here page 1 of group 0
    // disappears.
    EXPECT_EQ(0, NET_DVR_SetRemConfigNode(0, 1, 0));
    EXPECT_EQ(std::make_pair(whole.first, whole.second - 1), tree()) << "one page hidden";
    // Parent -1 means the top level, so group 0 is shown alone. Its page count is whole again, so
    // the page hidden before is back.
    EXPECT_EQ(0, NET_DVR_SetRemConfigNode(-1, 0, 1));
    EXPECT_EQ(std::make_pair(1, whole.second), tree()) << "one group shown alone";
    // With -1 for both parent and node the lists are emptied and the full tree returns.
    EXPECT_EQ(0, NET_DVR_SetRemConfigNode(-1, -1, 0));
    EXPECT_EQ(whole, tree());
}

TEST_F(WindowTest, NonModalWindowsThroughTheirHandles) {
    const SOpened opened = OpenRecorderWindow();
    const int login = opened.login;
    const int handle = opened.handle;
    CMainWindow* window = opened.window;
    ASSERT_EQ(1, handle);
    ASSERT_NE(nullptr, window);

    // With 0 as the last argument the key goes to the window with this handle, here at index 2.
    YK_REM_SetStreamKey(handle, 2, "key-two", 0);
    EXPECT_EQ("key-two", window->GetDevConfigUnify()->GetStreamKyes()[2]);
    EXPECT_EQ(1, NET_DVR_SetChannelID(handle, 2));
    EXPECT_EQ(2, window->GetDevConfigUnify()->GetChannelID());
    // A new window is hidden until it is shown, so there is nothing to close yet; this refusal
    // must not send a message either, as the list below holds just one.
    EXPECT_EQ(0, YK_REM_CloseWin(handle));
    EXPECT_EQ(Pair(0, 2), Error()) << "a hidden window";
    ASSERT_EQ(1, YK_REM_ShowWin(handle));
    EXPECT_EQ(0, YK_REM_ShowWin(handle));
    EXPECT_EQ(Pair(0, 2), Error()) << "a visible window";
    WaitFetched(window);
    EXPECT_EQ(1, YK_REM_CloseWin(handle));
    EXPECT_EQ((std::vector<SMessage>{{login, handle, 2}}), messages);
    EXPECT_EQ(1, YK_REM_DelWin(handle));

    // Each entry names a handle that leads to no window, or passes a null key. "delete again" uses
    // the handle deleted just above, which must not stay known.
    const struct {
        const char* what;
        std::function<bool()> refused;
    } unknown[] = {
        {"show", [] { return YK_REM_ShowWin(5) == 0; }},
        {"close", [] { return YK_REM_CloseWin(5) == 0; }},
        {"delete", [] { return YK_REM_DelWin(5) == 0; }},
        {"delete again", [&] { return YK_REM_DelWin(handle) == 0; }},
        {"channel", [] { return NET_DVR_SetChannelID(5, 1) == 0; }},
        {"key",
         [] {
             // This call is judged only by the error it records, so the function simply answers
             // true.
             YK_REM_SetStreamKey(5, 1, "k", 0);
             return true;
         }},
        {"null key",
         [] {
             YK_REM_SetStreamKey(0, 1, nullptr, 1);
             return true;
         }},
    };
    for (const auto& u : unknown) {
        SCOPED_TRACE(u.what);
        // Puts the marker back, as every row expects the same pair and would otherwise pass on the
        // error left by the row before.
        CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, 77);
        EXPECT_TRUE(u.refused());
        EXPECT_EQ(Pair(0, 2), Error());
    }
}

TEST_F(WindowTest, PreviewAreasByWindowHandle) {
    YKConfig::CPreviewWndMgr& previews = *YKConfig::Singleton<YKConfig::CPreviewWndMgr>::instance();
    EXPECT_EQ(0, YK_REM_GetChanPlayHandle()) << "no preview";
    const SOpened first = OpenRecorderWindow();
    const SOpened second = OpenRecorderWindow();
    ASSERT_EQ(1, first.handle);
    ASSERT_EQ(2, second.handle);
    // A QPointer turns null when its object is destroyed, so the previews' lifetime can be
    // followed without touching a deleted object.
    QPointer<YKConfig::CStreamPreviewWnd> firstPreview = previews.GetPreWndByHandle(first.handle);
    QPointer<YKConfig::CStreamPreviewWnd> secondPreview = previews.GetPreWndByHandle(second.handle);
    ASSERT_FALSE(firstPreview.isNull());
    ASSERT_FALSE(secondPreview.isNull());
    // The whole native id, which need not fit an int.
    EXPECT_EQ(static_cast<intptr_t>(firstPreview->winId()), previews.GetPlayWndID(first.handle));
    // This export asks for the modal window's preview, so the two non-modal previews do not count.
    EXPECT_EQ(0, YK_REM_GetChanPlayHandle()) << "the modal window has none";

    // Only the preview under this handle may go; the second window keeps its own.
    EXPECT_EQ(1, YK_REM_DelWin(first.handle));
    EXPECT_TRUE(firstPreview.isNull()) << "the window's preview goes with it";
    EXPECT_FALSE(secondPreview.isNull());
    YK_REM_Cleanup();
    EXPECT_TRUE(secondPreview.isNull()) << "the last clean-up takes every preview";
}

}  // namespace
}  // namespace ykremwindow
