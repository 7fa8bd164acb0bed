/*
 * Runs the alarm panel's configuration, operation and status windows against the simulated panel
 * and checks what the user would see: title, tree, header, page and messages. MakePanel creates a
 * window, and showing it starts a parse of the panel's abilities on the hub's thread; once the end
 * of that parse has run on the GUI thread, the tree is trimmed and the first page opens. OpenPanel
 * goes through all of this in one call. Expected trees are ordered lists of (group, item) pairs,
 * whereas Visit, Click and TreeIndex take the item before the group. Tests that need another kind
 * of panel add an altered copy of the demo one before opening it.
 */
#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QStackedWidget>
#include <QThread>

#include <gtest/gtest.h>

#include "CConfigTreeView.h"
#include "CDevConfigUnify.h"
#include "CMainWinFactory.h"
#include "CYKRemErrorCode.h"
#include "DebugOutputOn.h"
#include "devlog/CRemoteLog.h"
#include "event/CChannelConfig.h"
#include "alarm/CEventException.h"
#include "operation/CDefenceAreaOperation.h"
#include "remoteconfig/AlarmHostWindowFixture.h"
#include "simctl/SimDeviceControl.h"
#include "system/CDeviceBaseInfo.h"
#include "windows/CAlarmDeviceIntegratedConfigUI.h"
#include "xrnetsdk/NetSdkAlarmHost.h"

namespace {

using ykremwindow::AlarmHostWindowFixture;
using Entries = std::vector<std::pair<int, int>>;
using YKConfig::EAlarmHostWindow;

// Command numbers by which the tests below pick the one read that is to fail.
constexpr int kDeviceInformationGet = 1100;
constexpr int kTimeZoneGet = 128;

// The demo panel's trimmed configuration tree: no DDNS, PPPoE or UPnP in
// its documents, no disk (history search kept), no analog channel, no event
// or video picture answers.
const Entries& DemoConfigEntries() {
    // The order counts, since the lists are compared element by element. Gaps are entries the
    // panel does not offer, such as {1, 1} to {1, 3}, and group 6 is missing altogether. Rows that
    // the rule table has in groups 7 and 8, such as 704, do not appear in this tree.
    static const Entries entries = {
        {0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7},  // system
        {1, 0}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {1, 8}, {1, 9},          // network
        {2, 2},                                                          // storage
        {3, 0}, {3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}, {3, 6}, {3, 7},  // zones and outputs
        {4, 0}, {4, 1}, {4, 2}, {4, 4}, {4, 5}, {4, 6}, {4, 7}, {4, 8},  // points and peripherals
        {5, 2}, {5, 3},                                                  // LED
    };
    return entries;
}

QString Fixture(const char* name) {
    QFile file(QStringLiteral(":/kelosim/abilities/") + QString::fromLatin1(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return QString::fromUtf8(file.readAll());
}

Entries Without(Entries entries, const Entries& gone) {
    for (const auto& entry : gone) {
        // Erasing this way keeps the remaining pairs in order, which the comparison with the tree
        // needs; a pair that is not in the list is passed over.
        entries.erase(std::remove(entries.begin(), entries.end(), entry), entries.end());
    }
    return entries;
}

// A page whose reading always fails.
class CRefusingPage : public YKConfig::CBaseDlgWithBusiness {
public:
    CRefusingPage() : CBaseDlgWithBusiness(nullptr, false, false, false, false, true) {}
    // The window still shows a page that returns false here, but disabled, which the test that
    // swaps this page in relies on.
    bool ShowWnd() override { return false; }
};

class AlarmHostWindowTest : public AlarmHostWindowFixture {
protected:
    // Looks a page up by group * 100 + item among those already built and builds none itself, so
    // null means that nothing is registered under the key yet.
    YKConfig::CBaseDlgWithBusiness* PageAt(int key) const {
        const auto& pages = PanelFactory()->Pages();
        const auto page = pages.find(key);
        return page != pages.end() ? page->second : nullptr;
    }
};

// ---- show entry ----

TEST_F(AlarmHostWindowTest, EachRequestOpensItsWindowWithItsTitleAndAnyOtherNone) {
    const struct {
        int request;
        const char* className;
        const char* title;
    } cases[] = {
        {0, "YKConfig::AlarmDeviceConfigUI", "Remote Config"},
        {1, "YKConfig::CAlarmDeviceOperationUI", "Remote Operation"},
        {2, "YKConfig::CAlarmDeviceStatusUI", "Device Status"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request);
        YKConfig::CAlarmDeviceBaseUI* window = MakePanel(c.request);
        ASSERT_NE(nullptr, window);
        EXPECT_STREQ(c.className, window->metaObject()->className());
        EXPECT_EQ(QString::fromLatin1(c.title), window->GetTitle());
        // The hub already belongs to the panel's login although nothing has been shown so far.
        EXPECT_EQ(m_login, window->GetDevConfigUnify()->GetUserID());
    }
    // An unknown request is turned down quietly: no window, a handle of -1 and no message.
    EXPECT_EQ(nullptr, MakePanel(3));
    EXPECT_EQ(-1, m_handle);
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(AlarmHostWindowTest, InitRefusesANegativeLoginAndAWindowWithoutHub) {
    YKConfig::CAlarmDeviceStatusUI status(nullptr);
    // Login 0 is not negative, so this refusal comes from the missing hub. Init is called again
    // after SetWinHandle to test the check of the login itself.
    EXPECT_EQ(0, status.Init(0, "admin")) << "no hub yet";
    status.SetWinHandle(7);
    EXPECT_EQ(0, status.Init(-1, "admin"));
    EXPECT_EQ(QStringLiteral("Device Status"), status.GetTitle()) << "set before any check";
    EXPECT_EQ(nullptr, status.PageFactory()) << "refused before the factory";
}

TEST_F(AlarmHostWindowTest, APanelWhoseDeviceInformationIsRefusedGetsNoWindow) {
    // Counts hidden top-level windows as well, so one that was created and never shown is still
    // noticed if it stays behind.
    const auto alarmWindows = [] {
        int count = 0;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            count += qobject_cast<YKConfig::CAlarmDeviceBaseUI*>(widget) != nullptr ? 1 : 0;
        }
        return count;
    };
    const int before = alarmWindows();
    // The dispatch reads the device type first; the window's hub reads next.
    simctl::FailNthCall("NET_DVR_GetDVRConfig", 23, 2, kDeviceInformationGet);
    EXPECT_EQ(nullptr, MakePanel(kConfigWindow));
    EXPECT_EQ(-1, m_handle);
    EXPECT_EQ((std::vector<std::string>{"Information: Alarm module init failed!"}), TakeEvents());
    // A deferred deletion waits for an event loop, which does not run here; without this call the
    // window would still be counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(before, alarmWindows()) << "the non-modal window is deleted";
}

// ---- parse ----

TEST_F(AlarmHostWindowTest, TheTreeAndPagesWaitForTheParseWhichEndsOnTheGuiThreadOncePerShow) {
    YKConfig::CAlarmDeviceBaseUI* window = MakePanel(kConfigWindow);
    ASSERT_NE(nullptr, window);
    YKConfig::CDevConfigUnify* hub = window->GetDevConfigUnify();
    // Holding the clock before the show keeps the delayed ability requests from ending on their
    // own, so the state during the parse can be checked at leisure.
    simctl::SetTime(1700000000000);
    simctl::SetCallLatency("NET_DVR_GetDeviceAbility", 1000);
    ASSERT_EQ(1, YK_REM_ShowWin(m_handle));
    ASSERT_EQ(0, hub->InitAbilityIsEnd());
    EXPECT_FALSE(Tree()->isEnabled());
    EXPECT_FALSE(Pages()->isEnabled());
    ASSERT_NE(nullptr, Tree()->LoadingLabel());
    EXPECT_TRUE(Tree()->LoadingLabel()->isVisible());

    // Each step moves the clock by one full delay and gives the hub's thread a chance to run. The
    // number of steps is left open, as it depends on how many requests the hub makes. No GUI
    // events are served in the loop.
    while (hub->InitAbilityIsEnd() == 0) {
        simctl::AdvanceTime(1000);
        std::this_thread::yield();
    }
    // The trimming asks the panel for abilities itself, on this thread.
    simctl::SetCallLatency("NET_DVR_GetDeviceAbility", 0);
    // As the GUI thread has served no events since the parse ended, a count of 0 tells a queued
    // call from one made directly on the other thread.
    EXPECT_EQ(0, window->ParseEndRuns()) << "queued to the GUI thread, not run on the hub's";
    EXPECT_FALSE(Tree()->isEnabled());
    // The argument is the number of parse ends that have already run: 0 for the first show, 1 for
    // the second.
    WaitDisplayed(0);
    EXPECT_EQ(1, window->ParseEndRuns());
    EXPECT_TRUE(Tree()->isEnabled());
    EXPECT_TRUE(Pages()->isEnabled());
    EXPECT_FALSE(Tree()->LoadingLabel()->isVisible());
    EXPECT_EQ(DemoConfigEntries(), TreeEntries());
    EXPECT_EQ("Display device information.", Header());
    EXPECT_NE(nullptr, dynamic_cast<YKConfig::CDeviceBaseInfo*>(CurrentPage()));
    EXPECT_TRUE(TakeEvents().empty());

    window->hide();
    ASSERT_EQ(1, YK_REM_ShowWin(m_handle));
    EXPECT_FALSE(Tree()->isEnabled()) << "a second show parses again";
    WaitDisplayed(1);
    EXPECT_EQ(2, window->ParseEndRuns());
    EXPECT_TRUE(Tree()->isEnabled());
}

TEST_F(AlarmHostWindowTest, AGroupWithNothingOfferedAndOneWithAnEmptyRangeLeaveTheTree) {
    YKConfig::CAlarmDeviceBaseUI* window = OpenPanel(kConfigWindow);
    ASSERT_NE(nullptr, window);
    // Loads the list anew and so undoes the trimming that followed the parse, which lets the calls
    // below trim one group at a time.
    Tree()->SetConfigTreeType(1);
    ASSERT_TRUE(TreeIndex(-1, 6).isValid()) << "the whole list again";
    // The arguments are the group, the first item and the item after the last, so this covers
    // items 0 to 8.
    window->doControlTreeItemVisible(6, 0, 9);
    EXPECT_FALSE(TreeIndex(-1, 6).isValid()) << "the demo panel offers no event entry";
    // The range from 4 up to 4 holds no item, and the group goes although the panel offers entries
    // in it: the group's fate depends on what the given range yields.
    window->doControlTreeItemVisible(3, 4, 4);
    EXPECT_FALSE(TreeIndex(-1, 3).isValid()) << "nothing asked, nothing offered";
    window->doControlTreeItemVisible(1, 0, 10);
    EXPECT_TRUE(TreeIndex(-1, 1).isValid());
    EXPECT_FALSE(TreeIndex(1, 1).isValid());
    EXPECT_EQ(-1, window->GetFirstVisibleItemID(6, 0, 9));
    // Items 1 to 3 are not offered, so the search that starts at 1 ends at 4. A range that is
    // empty or has nothing to offer gives -1.
    EXPECT_EQ(4, window->GetFirstVisibleItemID(1, 1, 10));
    EXPECT_EQ(-1, window->GetFirstVisibleItemID(0, 3, 3));
}

// Item 0 needs subsystems: the window opens item 1 after the parse, though
// the tree held item 0 selected when it loaded.
TEST_F(AlarmHostWindowTest, AnOperationWindowWithoutSubsystemsOpensItsFirstOfferedItem) {
    QString text = Fixture("alarmhost.xml");
    const int from = text.indexOf(QStringLiteral("<SubSystem>"));
    const int to = text.indexOf(QStringLiteral("</SubSystem>"));
    // If the element were not in the fixture, the copy would not differ from the demo panel and
    // the rest would test nothing.
    ASSERT_GE(from, 0);
    // The closing tag's 12 characters are added to the distance between the two tags: with from =
    // 100 and to = 400, 312 characters are removed.
    text.remove(from, to + int(std::strlen("</SubSystem>")) - from);
    AddPanelCopy("panel-nosub", "192.0.2.141",
                 {{QStringLiteral("abilities"), PanelAbilitiesWith(17, "AlarmHostAbility", text)}});
    ASSERT_NE(nullptr, OpenPanel(kOperationWindow, "192.0.2.141"));
    EXPECT_EQ((Entries{{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}}), TreeEntries());
    EXPECT_EQ("Defence Area Operation.", Header());
    EXPECT_NE(nullptr, dynamic_cast<YKConfig::CDefenceAreaOperation*>(CurrentPage()));
}

// ---- visibility through the window ----

TEST_F(AlarmHostWindowTest, PanelCopiesLoseTheEntriesTheirAnswersDoNotOffer) {
    const QString alarmHost = Fixture("alarmhost.xml");
    // NTP is cut by its exact text. If the fixture were spaced differently, it would stay in, and
    // the time entry would be kept without the panel being asked anything.
    const QString noNtp =
        Fixture("netapp-panel.xml").remove(QStringLiteral("<NTP><intervalUnit>hour</intervalUnit></NTP>"));
    const QJsonArray noNtpAbilities = PanelAbilitiesWith(13, nullptr, noNtp);
    // A separate copy, because the first case still needs the abilities without the added byte.
    QJsonArray noNtpByte72 = noNtpAbilities;
    for (int i = 0; i < noNtpByte72.size(); ++i) {
        QJsonObject ability = noNtpByte72[i].toObject();
        if (ability.value(QStringLiteral("type")).toInt() == 1280) {
            // Values taken out of a JSON array are copies, so the longer patch list has to be put
            // back into the object and the object back into the array. The record's own patches
            // are kept and the new one follows them.
            QJsonArray patches = ability.value(QStringLiteral("patches")).toArray();
            patches.append(QJsonObject{{QStringLiteral("offset"), 72}, {QStringLiteral("u8"), 1}});
            ability[QStringLiteral("patches")] = patches;
            noNtpByte72[i] = ability;
        }
    }
    const struct {
        const char* name;
        QJsonObject changes;
        int kind;
        Entries entries;
        bool refuseTimeZone;
    } cases[] = {
        {"no NTP, time zone read: time kept",
         {{QStringLiteral("abilities"), noNtpAbilities}},
         kConfigWindow,
         DemoConfigEntries(),
         false},
        {"no NTP, time zone refused, byte 72 = 1: time gone",
         {{QStringLiteral("abilities"), noNtpByte72}},
         kConfigWindow,
         Without(DemoConfigEntries(), {{0, 1}}),
         true},
        {"RS-485 counts 0: RS-485 and power control gone",
         {{QStringLiteral("panel"), PanelBlockWith([](QJsonObject& panel) {
               // Local and extended both go to 0, since one port of either kind is enough to keep
               // the entries.
               panel[QStringLiteral("rs485")] = QJsonObject{{QStringLiteral("local"), 0},
                                                            {QStringLiteral("extended"), 0},
                                                            {QStringLiteral("slots"), 0},
                                                            {QStringLiteral("fullDuplex"), 0}};
           })}},
         kOperationWindow,
         {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 5}, {0, 6}},
         false},
        {"RS-485 counts 0 in the configuration window",
         {{QStringLiteral("panel"), PanelBlockWith([](QJsonObject& panel) {
               panel[QStringLiteral("rs485")] = QJsonObject{{QStringLiteral("local"), 0},
                                                            {QStringLiteral("extended"), 0},
                                                            {QStringLiteral("slots"), 0},
                                                            {QStringLiteral("fullDuplex"), 0}};
           })}},
         kConfigWindow,
         Without(DemoConfigEntries(), {{0, 4}}),
         false},
        {"option \"Siren\" but not \"siren\": siren operation gone",
         {{QStringLiteral("abilities"),
           PanelAbilitiesWith(17, "AlarmHostAbility",
                              QString(alarmHost).replace(QStringLiteral("opt=\"siren,trigger\""),
                                                         QStringLiteral("opt=\"Siren,trigger\"")))}},
         kOperationWindow,
         {{0, 0}, {0, 1}, {0, 2}, {0, 4}, {0, 5}, {0, 6}},
         false},
        {"no gates: access control gone",
         {{QStringLiteral("panel"), PanelBlockWith([](QJsonObject& panel) { panel[QStringLiteral("gateways")] = 0; })}},
         kOperationWindow,
         {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}},
         false},
        {"the demo panel offers every status entry",
         {},
         kStatusWindow,
         {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}},
         false},
    };
    int copy = 0;
    // Each case opens a panel of its own, numbered from 1, so a refusal set for one copy does not
    // carry over to the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string id = "panel-copy-" + std::to_string(++copy);
        const std::string address = "192.0.2." + std::to_string(150 + copy);
        AddPanelCopy(id.c_str(), address.c_str(), c.changes);
        // The refusal has to be in place before the window opens, because the trimming asks for
        // the time zone while the tree is being prepared. Together with byte 72 = 1 it leaves
        // nothing to keep the time entry.
        if (c.refuseTimeZone) {
            simctl::FailCommand(id, kTimeZoneGet, simctl::kAnyChannel, 23, 100);
        }
        ASSERT_NE(nullptr, OpenPanel(c.kind, address.c_str()));
        EXPECT_EQ(c.entries, TreeEntries());
        // Messages told while the panel opened are dropped, as these cases are about the tree
        // alone.
        TakeEvents();
    }
}

// A panel answering none of its documents keeps the entries every panel
// has, the time entry its time zone keeps and those its hardware counts
// (RS-485, sirens) keep.
TEST_F(AlarmHostWindowTest, APanelAnsweringNoDocumentKeepsTheEntriesEveryPanelHas) {
    AddPanelCopy("panel-bare", "192.0.2.142", {{QStringLiteral("abilities"), PanelAbilitiesRefused()}});
    ASSERT_NE(nullptr, OpenPanel(kConfigWindow, "192.0.2.142"));
    // Three of these are not there for every panel: {0, 1} is kept by the time zone, {0, 4} by the
    // RS-485 counts and {3, 3} by the siren count.
    const Entries bare = {{0, 0}, {0, 1}, {0, 2}, {0, 4}, {0, 5}, {0, 6}, {1, 0}, {1, 8}, {3, 3}};
    EXPECT_EQ(bare, TreeEntries());
    TakeEvents();
    ASSERT_NE(nullptr, OpenPanel(kStatusWindow, "192.0.2.142"));
    // The status window keeps two entries that need no document; the other three, which the demo
    // panel has, depend on one.
    EXPECT_EQ((Entries{{0, 0}, {0, 1}}), TreeEntries());
}

// ---- pages ----

TEST_F(AlarmHostWindowTest, TheChannelEntriesShareOneHostAndOtherEntriesHaveTheirOwnPage) {
    ASSERT_NE(nullptr, OpenPanel(kConfigWindow));
    const int pagesBefore = PageCount();
    // Opens item 0 of group 6 although the demo panel's tree does not list it, so a page can be
    // checked without its entry being offered.
    Visit(0, 6);
    auto* host = dynamic_cast<YKConfig::CChannelConfig*>(CurrentPage());
    ASSERT_NE(nullptr, host);
    EXPECT_EQ("Configure motion detection parameters.", Header());
    EXPECT_EQ(YKConfig::CChannelConfig::MOTION_PAGE, host->CurrentKind());
    Visit(1, 6);
    EXPECT_EQ(host, CurrentPage());
    EXPECT_EQ(YKConfig::CChannelConfig::TAMPER_PAGE, host->CurrentKind());
    EXPECT_EQ(pagesBefore + 1, PageCount()) << "one host";
    // Two of these entries have been visited, yet the one host is already registered under all six
    // keys, so a later visit to any of them finds it instead of building another.
    for (const int key : {500, 501, 600, 601, 602, 604}) {
        EXPECT_EQ(host, PageAt(key)) << key;
    }
    Visit(3, 6);
    EXPECT_NE(nullptr, dynamic_cast<YKConfig::CEventException*>(CurrentPage()));
    EXPECT_EQ(pagesBefore + 2, PageCount());
    TakeEvents();

    // Group 4 item 3 has neither page nor header: the page stays.
    QWidget* shown = CurrentPage();
    // Visiting a place without a page clears the header but leaves the page on view and adds none.
    Visit(3, 4);
    EXPECT_EQ("", Header());
    EXPECT_EQ(shown, CurrentPage());
    EXPECT_EQ(pagesBefore + 2, PageCount());
    EXPECT_TRUE(PanelFactory()->GetHeadInfoByID(9, 42).isEmpty());
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(AlarmHostWindowTest, APageIsBuiltOnceAndShownAgainWithTheHubsEditsGivenUp) {
    YKConfig::CAlarmDeviceBaseUI* window = OpenPanel(kConfigWindow);
    ASSERT_NE(nullptr, window);
    YKConfig::CDevConfigUnify* hub = window->GetDevConfigUnify();
    ASSERT_TRUE(Click(1, 0));
    QWidget* time = CurrentPage();
    const int pages = PageCount();
    NET_DVR_ZONEANDDST zone{};
    ASSERT_EQ(1, hub->GetConfig(52, &zone, 0));
    // Turns the flag to whatever it is not, so the working copy differs from the device's in
    // either starting state; otherwise the hub would have no change to report.
    zone.dwEnableDST = zone.dwEnableDST == 0 ? 1 : 0;
    ASSERT_EQ(1, hub->SetConfig(52, &zone));
    ASSERT_EQ(1, hub->Changed(52));

    // Leaves the time page and comes back. The edit was made in the hub's working copy and not
    // saved, so it must not survive the return, while the page object itself must.
    ASSERT_TRUE(Click(2, 0));
    ASSERT_TRUE(Click(1, 0));
    EXPECT_EQ(time, CurrentPage());
    EXPECT_EQ(pages + 1, PageCount()) << "the maintenance page alone was added";
    EXPECT_EQ(0, hub->Changed(52)) << "the working copy is the device's again";
    TakeEvents();
}

TEST_F(AlarmHostWindowTest, APageWhoseReadFailsIsShownDisabled) {
    // The replacement is put in before the window opens, so it is in place when entry 6 is first
    // built.
    SwapAlarmFactory(
        EAlarmHostWindow::Config, 6,
        [](YKConfig::CDevConfigUnify*, QWidget*) -> YKConfig::CBaseDlgWithBusiness* { return new CRefusingPage(); });
    ASSERT_NE(nullptr, OpenPanel(kConfigWindow));
    EXPECT_TRUE(CurrentPage()->isEnabled());
    ASSERT_TRUE(Click(6, 0));
    ASSERT_NE(nullptr, dynamic_cast<CRefusingPage*>(CurrentPage()));
    EXPECT_FALSE(CurrentPage()->isEnabled());
    // Going back to the first page shows that the failed read disabled its own page and not the
    // area that holds the pages.
    ASSERT_TRUE(Click(0, 0));
    EXPECT_TRUE(CurrentPage()->isEnabled());
}

TEST_F(AlarmHostWindowTest, TheOperationWindowHasNoPageOutsideItsGroup) {
    ASSERT_NE(nullptr, OpenPanel(kOperationWindow));
    QWidget* shown = CurrentPage();
    ASSERT_NE(nullptr, shown);
    // Plants another error number first, so the 1 checked below must have been set by the visit
    // and cannot be left over from an earlier call.
    CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, 77);
    {
        // The block limits the debug output to this one visit: it is switched on before the
        // capture starts and ends with the braces.
        kelotest::CDebugOutputOn debug;
        testing::internal::CaptureStderr();
        Visit(0, 1);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_NE(std::string::npos, log.find("Memory not enough.")) << log;
    }
    EXPECT_EQ(ykremwindow::Pair(0, 1), Error());
    EXPECT_EQ(shown, CurrentPage());
    EXPECT_EQ("", Header());
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(AlarmHostWindowTest, TheLogPageShowsThePanelsLogFromItsFirstShow) {
    ASSERT_NE(nullptr, OpenPanel(kConfigWindow));
    ASSERT_TRUE(Click(5, 0));
    auto* log = dynamic_cast<YKConfig::CRemoteLog*>(CurrentPage());
    ASSERT_NE(nullptr, log);
    // Checked right after the first click with nothing else done, so the page must have received
    // its kind by the time it is first shown.
    EXPECT_EQ(YKConfig::DeviceLogPageRules::kAlarmHostLog, log->m_iDeviceKind);
    EXPECT_EQ("Search and view log.", Header());
    TakeEvents();
}

// ---- reuse ----

TEST_F(AlarmHostWindowTest, AReusedModalWindowKeepsItsPagesAndTrimsItsTreeAnew) {
    AddPanelCopy("panel-no485", "192.0.2.143", {{QStringLiteral("panel"), PanelBlockWith([](QJsonObject& panel) {
                                                     panel[QStringLiteral("rs485")] =
                                                         QJsonObject{{QStringLiteral("local"), 0},
                                                                     {QStringLiteral("extended"), 0},
                                                                     {QStringLiteral("slots"), 0},
                                                                     {QStringLiteral("fullDuplex"), 0}};
                                                 })}});
    auto* window = dynamic_cast<YKConfig::AlarmDeviceConfigUI*>(
        Factory().CreateMainWin(YKConfig::CMainWinFactory::AlarmConfigWin, 1));
    ASSERT_NE(nullptr, window);
    // This window came straight from the factory and not from MakePanel, so the fixture has to be
    // given it before Click, TreeIndex and PageAt can work on it.
    Adopt(window);
    m_login = LoginTo(kDemoPanel);
    ASSERT_EQ(1, window->Init(m_login, "admin"));
    window->show();
    WaitDisplayed(0);
    ASSERT_TRUE(Click(4, 0));
    // Kept to compare later: the same object must still be registered once the window has moved to
    // a panel without the entry.
    YKConfig::CBaseDlgWithBusiness* rs485 = PageAt(4);
    ASSERT_NE(nullptr, rs485);
    window->hide();

    // Held apart from m_login, which keeps the first panel's login, so the check of the hub's user
    // ID below can tell which panel the window follows.
    const int second = LoginTo("192.0.2.143");
    ASSERT_EQ(1, window->Init(second, "admin"));
    // Between Init and the end of the next parse the tree is untrimmed, so it still lists an entry
    // that the second panel will lose.
    EXPECT_TRUE(TreeIndex(4, 0).isValid()) << "the whole list is loaded again";
    window->show();
    WaitDisplayed(1);
    EXPECT_FALSE(TreeIndex(4, 0).isValid()) << "trimmed for the second panel";
    // Trimming removes the entry from the tree but does not delete the page, so a built page
    // outlives a change of panel and cannot count on belonging to the panel now shown.
    EXPECT_EQ(rs485, PageAt(4)) << "the page of the first panel stays";
    EXPECT_EQ(second, window->GetDevConfigUnify()->GetUserID());
    window->hide();
    TakeEvents();
}

}  // namespace
