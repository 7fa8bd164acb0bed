/*
 * Runs the alarm panel's operation pages in their windows against a simulated panel and checks
 * both ends of each action: the calls the simulator logged and the text the widgets then show. The
 * fixture's helpers open a window, visit a page and press its controls while a simulated clock
 * moves on, so waiting inside a page costs no real time. A test alters a panel copy first, opens
 * the window on it, arms a failure or clears the call log, and only then presses a control. That
 * order matters, because opening and showing pages make calls and can raise messages of their own.
 * Message boxes are collected as text and taken with TakeEvents.
 */
#include <functional>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStandardItem>
#include <QTest>

#include <gtest/gtest.h>

#include "CDevConfigUnify.h"
#include "ConfigWithDevThread.h"
#include "Public/CModalSeam.h"
#include "Public/Table/CHeaderView.h"
#include "Public/Table/CTableView.h"
#include "Public/ToolTip/CToolTip.h"
#include "operation/CAccessControl.h"
#include "operation/CDefenceAreaOperation.h"
#include "operation/CFaultAudioWarningOperation.h"
#include "operation/CPowerControl.h"
#include "operation/CSirenOperation.h"
#include "operation/CSubsystemOpreation.h"
#include "operation/CTriggerOperation.h"
#include "operation/CZoneOperationViewModel.h"
#include "remoteconfig/AlarmHostWindowFixture.h"
#include "sim/AdvanceClock.h"
#include "simctl/SimAlarmPanelControl.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"
#include "ui/CountedThreadSteps.h"

// The operation pages through the panel's windows on the simulated panel:
// what each control sends, what the tables show after it, and what a
// refusal tells the operator.
namespace alarmoperationpages {
namespace {

using ykremwindow::AlarmHostWindowFixture;

// Positions of the pages in a group of the window's tree, passed to Visit together with the group.
// The operation window has them in group 0; the configuration window repeats the subsystem and
// zone pages in group 7 under the same item numbers.
constexpr int kSubsystemItem = 0;
constexpr int kZoneItem = 1;
constexpr int kTriggerItem = 2;
constexpr int kSirenItem = 3;
constexpr int kPowerItem = 4;
constexpr int kFaultItem = 5;
constexpr int kGateItem = 6;

// One address per altered copy of the demo panel, so that opening a window by address picks the
// copy a test has added. The copy has to be added before the window is opened on it.
constexpr const char* kSmallPanel = "192.0.2.171";  // 4 triggers, no sirens, no gates
constexpr const char* kNoListPanel = "192.0.2.172";
constexpr const char* kOtherSubsystemsPanel = "192.0.2.173";
constexpr const char* kLongNamePanel = "192.0.2.174";
constexpr const char* kNoSubsystemPanel = "192.0.2.175";
constexpr const char* kNoZonePanel = "192.0.2.176";
constexpr const char* kManyTriggerPanel = "192.0.2.177";

// The helpers build on each other: OpenPage is Open followed by ShowAgain, and Reshow is two
// visits. Anything that may load a page or send a command runs inside AdvanceClockDuringCall,
// because the page can wait on the clock before the call returns.
class AlarmOperationPagesTest : public AlarmHostWindowFixture {
protected:
    // A menu hook captures a local of the test body by reference, and that local is gone by now.
    // The hook is dropped before the base class takes its turn, so no menu shown later can reach
    // it, and a tip left on screen doesn't carry over into the next test.
    void TearDown() override {
        YKConfig::CModalSeam::SetMenuHook({});
        YKConfig::CToolTip::HideTipImmediately();
        AlarmHostWindowFixture::TearDown();
    }

    // The operation window shows its first page as it opens, and a zone
    // list waits on the clock between its polls.
    YKConfig::CAlarmDeviceBaseUI* Open(int kind, const char* address = kDemoPanel) {
        // Filled in by the lambda through its reference capture; it stays null if OpenPanel gives
        // no window, which the callers test for.
        YKConfig::CAlarmDeviceBaseUI* window = nullptr;
        kelotest::AdvanceClockDuringCall([&] { window = OpenPanel(kind, address); });
        return window;
    }
    // Gives null both when the window doesn't open and when the page shown isn't a Page, so one
    // null check in a test covers the two cases.
    template <class Page>
    Page* OpenPage(int item, const char* address = kDemoPanel, int kind = kOperationWindow, int group = 0) {
        if (Open(kind, address) == nullptr) {
            return nullptr;
        }
        // By default this is group 0; the item must belong to the kind of window that was opened.
        return ShowAgain<Page>(item, group);
    }
    template <class Page>
    Page* ShowAgain(int item, int group = 0) {
        // Showing a page is what makes it read its data, so the visit itself runs under the moving
        // clock.
        kelotest::AdvanceClockDuringCall([this, item, group] { Visit(item, group); });
        // The cast doubles as a check that the tree led to the expected page: another type gives
        // null. Asking for QWidget accepts whatever page is there.
        return dynamic_cast<Page*>(CurrentPage());
    }
    // The page shown again, as the operator does it: another item first.
    template <class Page>
    Page* Reshow(int item, int other, int group = 0) {
        // The detour is what makes the second visit a new showing; the page it passes through is
        // of no interest, so its pointer is dropped.
        ShowAgain<QWidget>(other, group);
        return ShowAgain<Page>(item, group);
    }
    // Looks a widget up by object name at any depth below the page. A name that isn't found is
    // recorded as a failure with the name in it, so renaming a widget in a page shows up here by
    // name.
    template <class W>
    static W* Child(QWidget* page, const char* name) {
        W* child = page->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(nullptr, child) << name;
        return child;
    }
    // Goes through click(), which does nothing on a disabled button. Tests that want to reach a
    // page's own guard behind a disabled button therefore call its slot directly.
    static void Press(QPushButton* button) {
        kelotest::AdvanceClockDuringCall([button] { button->click(); });
    }
    // The combo box signals only a change of index, so selecting the entry that is already current
    // loads nothing. The tests start at index 0 and select another one.
    static void Select(QComboBox* box, int index) {
        kelotest::AdvanceClockDuringCall([box, index] { box->setCurrentIndex(index); });
    }
    // Until the trigger page's reader has delivered every trigger.
    static void WaitTriggers(YKConfig::CTriggerOperation* page) {
        // A failed ASSERT leaves only this helper, not the test that called it. Callers wrap the
        // call in ASSERT_NO_FATAL_FAILURE or check the page themselves.
        ASSERT_NE(nullptr, page);
        YKConfig::ConfigWithDevThread* reader = page->TriggerReader();
        ASSERT_NE(nullptr, reader);
        // The end of the thread isn't yet the end of the work: what it has queued for the GUI
        // thread reaches the table only when events are processed, so the order of these two steps
        // matters.
        ASSERT_TRUE(kelotest::AdvanceClockUntilEnded(*reader)) << "the trigger reader hangs";
        QCoreApplication::processEvents();
    }
    // Returns the page even when waiting for the reader failed, so a null page still has to be
    // checked by the test.
    YKConfig::CTriggerOperation* ShowTriggers(const char* address = kDemoPanel) {
        auto* page = OpenPage<YKConfig::CTriggerOperation>(kTriggerItem, address);
        WaitTriggers(page);
        return page;
    }
    // Returns the logged arguments of one function in the order of the calls, counted from the
    // last ClearCallLog. An empty result means the function wasn't called, while a call with
    // nothing selected still gives an entry such as "zones=".
    static std::vector<std::string> Details(const char* function) {
        std::vector<std::string> details;
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            if (call.function == function) {
                details.push_back(call.detail);
            }
        }
        return details;
    }
    static size_t StatusReads() {
        size_t reads = 0;
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            // The comparison adds 0 or 1 per record. The space after the number is part of the
            // match, so a longer command number that begins with the same digits isn't counted.
            reads += call.function == "NET_DVR_GetDVRConfig" && call.detail.find("command=2072 ") != std::string::npos;
        }
        return reads;
    }
    // Column `column` of every row of a zone page's model.
    static std::vector<std::string> ZoneColumn(YKConfig::CZoneListOperationPage* page, int column) {
        std::vector<std::string> cells;
        const YKConfig::CZoneOperationViewModel* model = page->Model();
        // The columns the tests use are 0 for the zone number, 1 for its name, 2 for armed or not,
        // 3 for bypass and 4 for the alarm state. Each cell needs an item in the model, since its
        // text is read without a check.
        for (int row = 0; row < model->rowCount(); ++row) {
            cells.push_back(model->item(row, column)->text().toStdString());
        }
        return cells;
    }
    // Both ends are included: Numbers(1, 3) gives "1", "2", "3", and a start above the end gives
    // an empty list.
    static std::vector<std::string> Numbers(int from, int to) {
        std::vector<std::string> numbers;
        for (int i = from; i <= to; ++i) {
            numbers.push_back(std::to_string(i));
        }
        return numbers;
    }
    // Sets the mark through the model's check state role in column 0. The row counts from 0, so
    // row 4 is the zone shown as 5.
    static void Tick(QAbstractItemModel* model, int row, Qt::CheckState state = Qt::Checked) {
        model->setData(model->index(row, 0), state, Qt::CheckStateRole);
    }
    static void ClickHeaderBox(YKConfig::CTableView* table) {
        auto* header = static_cast<YKConfig::CHeaderView*>(table->header());
        // Grabbing makes the header paint itself even if it isn't on screen. The assertion then
        // insists on a check box rectangle before a click is aimed at its centre.
        header->grab();
        ASSERT_FALSE(header->CheckBoxRect().isEmpty());
        // The click goes to the viewport because that is the widget a header view takes its mouse
        // events from, in the viewport's coordinates.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, header->CheckBoxRect().center());
        QCoreApplication::processEvents();
    }
    // The simulated panel's ability text comes from the Qt resources and is read afresh each time,
    // so an edit made for one panel copy never shows in another.
    static QString AbilityText() {
        QFile file(QStringLiteral(":/kelosim/abilities/alarmhost.xml"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QString::fromUtf8(file.readAll());
    }
    // The edit changes the text in place before the copy is added. A replace whose pattern isn't
    // found changes nothing and reports nothing, so the patterns must match the resource text to
    // the letter; if that text is reworded, the edits here have to follow.
    static void AddPanelWithAbility(const char* id, const char* address, const std::function<void(QString&)>& edit) {
        QString text = AbilityText();
        edit(text);
        AddPanelCopy(id, address, {{QStringLiteral("abilities"), PanelAbilitiesWith(17, "AlarmHostAbility", text)}});
    }
    // Four triggers of the panel's own, no module, no siren and no gate.
    static void AddSmallPanel() {
        AddPanelCopy("panel-small", kSmallPanel,
                     {{QStringLiteral("panel"), PanelBlockWith([](QJsonObject& panel) {
                           panel[QStringLiteral("triggers")] = 4;
                           panel[QStringLiteral("sirens")] = 0;
                           panel[QStringLiteral("gateways")] = 0;
                           QJsonArray modules;
                           // Expansion modules bring triggers of their own, which would come on
                           // top of the panel's four. Only modules without a "triggers" entry are
                           // kept, so zones and the rest of the panel stay as they were.
                           for (const QJsonValue module : panel.value(QStringLiteral("modules")).toArray()) {
                               if (!module.toObject().contains(QStringLiteral("triggers"))) {
                                   modules.append(module);
                               }
                           }
                           panel[QStringLiteral("modules")] = modules;
                       })}});
    }
    static void AddNoListPanel() {
        AddPanelWithAbility("panel-nolist", kNoListPanel, [](QString& text) {
            // Only this one flag differs from the demo panel. The zones are still there; the pages
            // just can't ask for the list of a single subsystem.
            text.replace(QStringLiteral("<GetZoneList><enabled>true<"), QStringLiteral("<GetZoneList><enabled>false<"));
        });
    }
};

// ---- subsystems ----

TEST_F(AlarmOperationPagesTest, TheSubsystemPageListsEachSubsystemsZonesAndDisarmsAll) {
    auto* page = OpenPage<YKConfig::CSubsystemOpreation>(kSubsystemItem);
    ASSERT_NE(nullptr, page);
    QComboBox* selector = Child<QComboBox>(page, "m_pComboBoxSubsystemNo");
    // Subsystems 1 and 2, then the entry for all of them.
    ASSERT_EQ(3, selector->count());
    EXPECT_EQ("All Subsystem", selector->itemText(2).toStdString());
    // The ability text names this option as 0xffffffff, but the entry carries 255, and that is the
    // number the disarm command below sends.
    EXPECT_EQ(255, selector->itemData(2).toInt());
    EXPECT_EQ(Numbers(1, 8), ZoneColumn(page, 0));
    EXPECT_EQ("Entry Door", ZoneColumn(page, 1)[0]);
    EXPECT_EQ("Disarm", ZoneColumn(page, 2)[0]);
    EXPECT_EQ("Bypass recovery", ZoneColumn(page, 3)[0]);
    EXPECT_EQ("Normal", ZoneColumn(page, 4)[0]);
    EXPECT_FALSE(page->Model()->item(0, 0)->isCheckable()) << "read-only rows";
    // Only the number of entries is compared here, three on each side. Their texts and their order
    // are checked in the next test, from the menu as it is shown.
    EXPECT_EQ((std::vector<std::string>{"Egress Alarm", "Instant Arm", "InsideAlarm"}).size(),
              page->ArmMenu()->actions().size());

    Select(selector, 2);
    // Both subsystems together hold 14 zones, against 8 for the first alone. The same panel shows
    // 16 when it can't list zones by subsystem.
    EXPECT_EQ(Numbers(1, 14), ZoneColumn(page, 0));
    simctl::ClearCallLog();
    Press(Child<QPushButton>(page, "m_pPushButtonDisarming"));
    EXPECT_EQ((std::vector<std::string>{"number=255"}), Details("NET_DVR_AlarmHostSubSystemCloseAlarmChan"));
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(AlarmOperationPagesTest, InstantArmFromTheMenuArmsTheSubsystemAndRereadsOnce) {
    auto* page = OpenPage<YKConfig::CSubsystemOpreation>(kSubsystemItem);
    ASSERT_NE(nullptr, page);
    std::vector<std::string> offered;
    // Stands in for the operator at the popup menu: it notes each entry in the order shown and
    // returns the one to trigger, or null if "Instant Arm" isn't offered.
    YKConfig::CModalSeam::SetMenuHook([&offered](QMenu& menu, const QPoint&) -> QAction* {
        QAction* chosen = nullptr;
        for (QAction* action : menu.actions()) {
            offered.push_back(action->text().toStdString());
            if (action->text() == QLatin1String("Instant Arm")) {
                chosen = action;
            }
        }
        return chosen;
    });
    simctl::ClearCallLog();
    Press(Child<QPushButton>(page, "m_pPushButtonEgresAlarm"));
    EXPECT_EQ((std::vector<std::string>{"Egress Alarm", "InsideAlarm", "Instant Arm"}), offered);
    std::vector<uint8_t> block;
    // Fetches the bytes of the last remote control sent with this command number; the offsets
    // below are positions in that buffer.
    ASSERT_TRUE(simctl::LastRemoteControl(kDemoPanelId, 2036, &block));
    ASSERT_EQ(76u, block.size());
    // The byte at 38 carries the subsystem number, here the first entry of the selector. The fault
    // sound command puts it at the same offset.
    EXPECT_EQ(1, block[38]);
    // Puts four bytes together with the lowest first: 2, 0, 0, 0 gives 2, the value that goes out
    // for Instant Arm. Reading the bytes one by one keeps the check independent of the alignment
    // and byte order of the machine.
    EXPECT_EQ(2u, block[40] | block[41] << 8 | block[42] << 16 | block[43] << 24u);
    EXPECT_EQ(1u, StatusReads()) << "one read after the command";
    // All eight rows change because the command is for the whole subsystem, and the text comes
    // from the read that follows it.
    EXPECT_EQ(std::vector<std::string>(8, "Arm"), ZoneColumn(page, 2));
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(AlarmOperationPagesTest, ARefusedSubsystemCommandIsToldOnceAndTheStatesAreStillRead) {
    auto* page = OpenPage<YKConfig::CSubsystemOpreation>(kSubsystemItem);
    ASSERT_NE(nullptr, page);
    // Makes the next call of this function fail with error 3. The failure is armed after the page
    // has opened, so it meets the button press and not the loading.
    simctl::FailNextCall("NET_DVR_AlarmHostSubSystemCloseAlarmChan", 3);
    simctl::ClearCallLog();
    Press(Child<QPushButton>(page, "m_pPushButtonDisarming"));
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    // A find result of 0 means the message starts with this text. What follows it is checked only
    // for being there, so the wording of the reason may change.
    EXPECT_EQ(0u, events[0].find("Error: Disarm failed.")) << events[0];
    EXPECT_GT(events[0].size(), std::string("Error: Disarm failed.").size()) << "the panel's reason follows";
    // A refusal doesn't skip the read: the rows show what the panel reports, not what was asked
    // for.
    EXPECT_EQ(1u, StatusReads());
}

TEST_F(AlarmOperationPagesTest, AZoneListThatFailsEmptiesTheRowsOfTheSubsystemBefore) {
    auto* page = OpenPage<YKConfig::CSubsystemOpreation>(kSubsystemItem);
    ASSERT_NE(nullptr, page);
    ASSERT_EQ(8u, ZoneColumn(page, 0).size());
    // Makes the zone list command fail from here on. The eight rows of the first subsystem are
    // already loaded, so rows that remain after the switch could only be stale ones.
    ASSERT_TRUE(simctl::SetRemoteConfigScript(kDemoPanelId, 2034, "1003"));
    Select(Child<QComboBox>(page, "m_pComboBoxSubsystemNo"), 1);
    EXPECT_TRUE(ZoneColumn(page, 0).empty());
    // With no rows left the label still counts one page, never "1/0" or "0/0".
    EXPECT_EQ("1/1", Child<QLabel>(page, "m_pLabelCurrentPage")->text().toStdString());
    EXPECT_EQ(1u, TakeEvents().size());
    ASSERT_TRUE(simctl::SetRemoteConfigScript(kDemoPanelId, 2034, ""));
}

TEST_F(AlarmOperationPagesTest, APanelWithoutZoneListsShowsAllItsZonesForEachSubsystem) {
    AddNoListPanel();
    auto* page = OpenPage<YKConfig::CSubsystemOpreation>(kSubsystemItem, kNoListPanel);
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(Numbers(1, 16), ZoneColumn(page, 0));
    EXPECT_EQ("1/1", Child<QLabel>(page, "m_pLabelCurrentPage")->text().toStdString());
    // Changing the subsystem has no effect on the rows here: zones 1 to 16 stay, since there is no
    // list to narrow them by.
    Select(Child<QComboBox>(page, "m_pComboBoxSubsystemNo"), 1);
    EXPECT_EQ(Numbers(1, 16), ZoneColumn(page, 0));
}

TEST_F(AlarmOperationPagesTest, AnEmptySubsystemSelectorSendsNothing) {
    AddPanelWithAbility("panel-nosubsystem", kNoSubsystemPanel, [](QString& text) {
        // Removing the whole element leaves the page no subsystem to offer, not even the entry for
        // all of them.
        text.replace(QStringLiteral("<subSystemNo opt=\"1,2,0xffffffff\"/>"), QString());
    });
    auto* page = OpenPage<YKConfig::CSubsystemOpreation>(kSubsystemItem, kNoSubsystemPanel);
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(0, Child<QComboBox>(page, "m_pComboBoxSubsystemNo")->count());
    EXPECT_TRUE(ZoneColumn(page, 0).empty());
    for (const char* name : {"m_pPushButtonEgresAlarm", "m_pPushButtonDisarming", "m_pPushButtonClearAlarm",
                             "m_pPushButtonArrayByPass", "m_pPushButtonArrayByPassResume"}) {
        EXPECT_FALSE(Child<QPushButton>(page, name)->isEnabled()) << name;
    }
    simctl::ClearCallLog();
    // The slots are called directly because a click on a disabled button wouldn't reach them. Each
    // has to notice by itself that nothing is selected and send no command.
    page->OnDisArming();
    page->OnInstantArmAct();
    EXPECT_TRUE(Details("NET_DVR_AlarmHostSubSystemCloseAlarmChan").empty());
    EXPECT_TRUE(Details("NET_DVR_RemoteControl").empty());
}

// ---- zones ----

TEST_F(AlarmOperationPagesTest, CheckedZonesAreArmedAndKeepTheirMarks) {
    auto* page = OpenPage<YKConfig::CDefenceAreaOperation>(kZoneItem);
    ASSERT_NE(nullptr, page);
    QAbstractItemModel* model = page->Model();
    ASSERT_EQ(Numbers(1, 8), ZoneColumn(page, 0));
    EXPECT_TRUE(page->Model()->item(0, 0)->isCheckable());
    Tick(model, 1);
    Tick(model, 4);
    // A partly checked row isn't a chosen one: row 6 must be missing from the command, which takes
    // only rows 1 and 4.
    Tick(model, 6, Qt::PartiallyChecked);
    simctl::ClearCallLog();
    Press(Child<QPushButton>(page, "m_pPushButtonAlarm"));
    // The command counts zones from 0 and the table from 1, so "1,4" are the zones shown as 2 and
    // 5.
    EXPECT_EQ((std::vector<std::string>{"zones=1,4"}), Details("NET_DVR_AlarmHostSetupAlarmChan"));
    const std::vector<std::string> guard = ZoneColumn(page, 2);
    EXPECT_EQ("Arm", guard[1]);
    EXPECT_EQ("Arm", guard[4]);
    EXPECT_EQ("Disarm", guard[0]);
    EXPECT_EQ(Qt::Checked, page->Model()->item(1, 0)->checkState()) << "a command keeps the marks";
    // Looks at the simulated panel itself, so the test doesn't rest on the table's text alone.
    // Index 4 is again the zone shown as 5.
    EXPECT_TRUE(simctl::AlarmHostState(kDemoPanelId).zones[4].armed);

    // Going to the first page loads it again even though it is the page already shown, and the
    // rows come back without marks.
    Press(Child<QPushButton>(page, "m_pPushButtonFirstPage"));
    EXPECT_EQ(Qt::Unchecked, page->Model()->item(1, 0)->checkState()) << "a page loaded again has no marks";
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(AlarmOperationPagesTest, TheHeaderBoxChecksThePageShownAndBypassGoesOutEvenEmpty) {
    auto* page = OpenPage<YKConfig::CDefenceAreaOperation>(kZoneItem);
    ASSERT_NE(nullptr, page);
    simctl::ClearCallLog();
    Press(Child<QPushButton>(page, "m_pPushButtonByPass"));
    // The call is made with no zone in it, in contrast to the trigger page, which sends nothing
    // when no row is checked.
    EXPECT_EQ((std::vector<std::string>{"zones="}), Details("NET_DVR_BypassAlarmChan")) << "an empty selection";

    ClickHeaderBox(Child<YKConfig::CTableView>(page, "m_pDefenceTreeView"));
    for (int row = 0; row < page->Model()->rowCount(); ++row) {
        EXPECT_EQ(Qt::Checked, page->Model()->item(row, 0)->checkState()) << row;
    }
    simctl::ClearCallLog();
    Press(Child<QPushButton>(page, "m_pPushButtonByPass"));
    // One call carries all the rows of the page, eight zones numbered from 0, and not one call per
    // zone.
    EXPECT_EQ((std::vector<std::string>{"zones=0,1,2,3,4,5,6,7"}), Details("NET_DVR_BypassAlarmChan"));
    EXPECT_EQ(std::vector<std::string>(8, "Bypass"), ZoneColumn(page, 3));
}

TEST_F(AlarmOperationPagesTest, APanelWithoutZoneListsShowsOneTableWithoutPaging) {
    AddNoListPanel();
    auto* page = OpenPage<YKConfig::CDefenceAreaOperation>(kZoneItem, kNoListPanel);
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(Numbers(1, 16), ZoneColumn(page, 0));
    for (const char* name : {"m_pPushButtonFirstPage", "m_pPushButtonNextPage", "m_pLabelCurrentPage",
                             "m_pComboBoxSubsystemNo", "m_pLabelSubsystem"}) {
        // isHidden tells whether the widget itself was hidden, whatever the state of its parents.
        // The check is for a page that put these controls away, not for a window that happens not
        // to be shown.
        EXPECT_TRUE(Child<QWidget>(page, name)->isHidden()) << name;
    }
    // Row 15 is zone 16, the last one, and goes out as 15. It shows that the rows past the first
    // eight can be used in the single table.
    Tick(page->Model(), 15);
    simctl::ClearCallLog();
    Press(Child<QPushButton>(page, "m_pPushButtonDisarming"));
    EXPECT_EQ((std::vector<std::string>{"zones=15"}), Details("NET_DVR_AlarmHostCloseAlarmChan"));
}

// A command the panel never saw, with no reason of the library's, is still
// a refusal: the operator is told what failed rather than nothing.
TEST_F(AlarmOperationPagesTest, AZoneCommandOnAPanelWithoutZonesIsToldAsFailed) {
    QString text = AbilityText();
    text.replace(QStringLiteral("<GetZoneList><enabled>true<"), QStringLiteral("<GetZoneList><enabled>false<"));
    AddPanelCopy("panel-nozones", kNoZonePanel,
                 {{QStringLiteral("abilities"), PanelAbilitiesWith(17, "AlarmHostAbility", text)},
                  {QStringLiteral("panel"), PanelBlockWith([](QJsonObject& panel) {
                       // Zones come from three places: the panel's own count, its modules and the
                       // subsystems' member lists. All three are emptied together, and the two
                       // subsystems stay, each without a member.
                       panel[QStringLiteral("zones")] = 0;
                       QJsonArray modules;
                       for (const QJsonValue module : panel.value(QStringLiteral("modules")).toArray()) {
                           if (!module.toObject().contains(QStringLiteral("zones"))) {
                               modules.append(module);
                           }
                       }
                       panel[QStringLiteral("modules")] = modules;
                       panel[QStringLiteral("subsystems")] = QJsonArray{QJsonArray(), QJsonArray()};
                   })}});
    auto* page = OpenPage<YKConfig::CDefenceAreaOperation>(kZoneItem, kNoZonePanel);
    ASSERT_NE(nullptr, page);
    ASSERT_TRUE(ZoneColumn(page, 0).empty());
    // Drops whatever opening the page has told, so that the comparison below sees only the message
    // of the button pressed.
    TakeEvents();
    const struct {
        const char* button;
        const char* call;
        const char* told;
    } cases[] = {
        {"m_pPushButtonAlarm", "NET_DVR_AlarmHostSetupAlarmChan", "Error: Arm failed."},
        {"m_pPushButtonByPass", "NET_DVR_BypassAlarmChan", "Error: Bypass failed."},
    };
    // The message is compared whole, unlike in the other refusal tests: with no error code from
    // the library nothing may follow the sentence. The empty call list shows that the press never
    // got as far as a logged call.
    for (const auto& c : cases) {
        simctl::ClearCallLog();
        Press(Child<QPushButton>(page, c.button));
        EXPECT_TRUE(Details(c.call).empty()) << c.button;
        EXPECT_EQ((std::vector<std::string>{c.told}), TakeEvents()) << c.button;
    }
}

// ---- triggers ----

TEST_F(AlarmOperationPagesTest, TriggersListWhatReadAndSwitchTheCheckedOnes) {
    AddSmallPanel();
    // The window is opened first and the trigger page visited later, so that the failure armed in
    // between meets the page's reader.
    ASSERT_NE(nullptr, Open(kOperationWindow, kSmallPanel));
    TakeEvents();
    // The arguments after the function are the error, how many calls fail, the command and the
    // channel. Trigger channels count from 0, so channel 1 is the trigger the message calls 2.
    simctl::FailNextCall("NET_DVR_GetDVRConfig", 3, 1, 1185, 1);
    auto* page = ShowAgain<YKConfig::CTriggerOperation>(kTriggerItem);
    ASSERT_NO_FATAL_FAILURE(WaitTriggers(page));
    // The trigger that could not be read is named, once, with the panel's
    // refusal.
    const std::vector<std::string> told = TakeEvents();
    ASSERT_EQ(1u, told.size());
    EXPECT_EQ(0u, told[0].find("Error: Failed to read trigger 2.Error code is XRNetSDK.dll[3].")) << told[0];
    auto* table = Child<YKConfig::CTableView>(page, "m_pTableView");
    // Triggers 1, 3 and 4: one that can't be read gets no row. From there on the row number no
    // longer follows the trigger number.
    ASSERT_EQ(3, table->GetRowCount());
    EXPECT_EQ("1", table->GetText(0, 0).toStdString());
    EXPECT_EQ("3", table->GetText(1, 0).toStdString());
    EXPECT_EQ("4", table->GetText(2, 0).toStdString());
    EXPECT_EQ("Beacon", table->GetText(1, 1).toStdString());
    EXPECT_EQ("Close", table->GetText(1, 2).toStdString());
    EXPECT_TRUE(Child<QWidget>(page, "m_pPushButtonFirstPage")->isHidden());

    table->SetCheckState(1, 0, true);
    simctl::ClearCallLog();
    Press(Child<QPushButton>(page, "m_pPushButtonOpen"));
    // Row 1 holds trigger 3, which is number 2 when counted from 0. Taking the row for the trigger
    // would have sent 1 here.
    EXPECT_EQ((std::vector<std::string>{"number=2 value=1"}), Details("NET_DVR_SetAlarmHostOut"));
    EXPECT_EQ("Output", table->GetText(1, 2).toStdString());
    EXPECT_EQ("Close", table->GetText(0, 2).toStdString());
    EXPECT_TRUE(table->GetCheckState(1, 0) == Qt::Checked);
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(AlarmOperationPagesTest, RefusedTriggersAreToldInOneBoxAndTheOthersSwitched) {
    AddSmallPanel();
    auto* page = ShowTriggers(kSmallPanel);
    ASSERT_NE(nullptr, page);
    auto* table = Child<YKConfig::CTableView>(page, "m_pTableView");
    ASSERT_EQ(4, table->GetRowCount());
    simctl::ClearCallLog();
    Press(Child<QPushButton>(page, "m_pPushButtonClose"));
    EXPECT_TRUE(Details("NET_DVR_SetAlarmHostOut").empty());
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ(1u, StatusReads()) << "the states are read all the same, once for every row";

    table->SetCheckState(0, 0, true);
    table->SetCheckState(2, 0, true);
    table->SetCheckState(3, 0, true);
    // The next two calls fail. The checked rows are sent in order, so triggers 1 and 3 are refused
    // and trigger 4 goes through.
    simctl::FailNextCall("NET_DVR_SetAlarmHostOut", 3, 2);
    Press(Child<QPushButton>(page, "m_pPushButtonOpen"));
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    // The refused triggers share one box, a line for each. A failure doesn't end the loop, as the
    // state of trigger 4 below shows.
    EXPECT_EQ(0u, events[0].find("Information: Open trigger 1 failed.")) << events[0];
    EXPECT_NE(std::string::npos, events[0].find("\nOpen trigger 3 failed.")) << events[0];
    EXPECT_EQ("Output", table->GetText(3, 2).toStdString());
    EXPECT_EQ("Close", table->GetText(0, 2).toStdString());

    // One read gives every row its state: unread, no row has one.
    simctl::FailNextCall("NET_DVR_GetDVRConfig", 3, 1, 2072);
    Press(Child<QPushButton>(page, "m_pPushButtonClose"));
    EXPECT_EQ("", table->GetText(0, 2).toStdString()) << "an unread state is no state";
    EXPECT_EQ("", table->GetText(3, 2).toStdString());
    // The next command reads the states again and fills the column, so an empty state lasts only
    // until the next read that succeeds.
    Press(Child<QPushButton>(page, "m_pPushButtonClose"));
    EXPECT_EQ("Close", table->GetText(3, 2).toStdString());
}

// A panel stating more triggers than an output field holds: the page lists
// what the field holds, read off the GUI thread, and the window names the
// overstated count once; triggers that fail are named as runs.
TEST_F(AlarmOperationPagesTest, ManyTriggersAreReadInTheBackgroundUpToTheirRecord) {
    QJsonArray abilities = PanelAbilities();
    // The range runs from 0 to 4294967295, which makes 4294967296 triggers, one more than 32 bits
    // can hold. The message has to name that number, so a count that wraps round to 0 would fail
    // here.
    abilities.append(QJsonObject{
        {QStringLiteral("type"), 1},
        {QStringLiteral("text"),
         QStringLiteral("<BasicCapability version=\"2.0\"><HardwareCapability>"
                        "<ZoneNum><localZoneNo min=\"1\" max=\"8\"/><extendZoneNo min=\"9\" max=\"16\"/></ZoneNum>"
                        "<sirenNo min=\"1\" max=\"2\"/><mobileGateNo min=\"1\" max=\"2\"/>"
                        "<TriggerNum><localTriggerNo min=\"0\" max=\"4294967295\"/></TriggerNum>"
                        "</HardwareCapability></BasicCapability>")}});
    AddPanelCopy("panel-triggers", kManyTriggerPanel, {{QStringLiteral("abilities"), abilities}});
    ASSERT_NE(nullptr, Open(kOperationWindow, kManyTriggerPanel));
    const std::vector<std::string> opened = TakeEvents();
    ASSERT_EQ(1u, opened.size());
    EXPECT_NE(std::string::npos, opened[0].find("TriggerNum/localTriggerNo: 4294967296, taken as 512")) << opened[0];

    // Channel 2 counts from 0 and is trigger 3, one the panel really has. The failures of 9 and up
    // need no arming, as the panel has only eight.
    simctl::FailNextCall("NET_DVR_GetDVRConfig", 3, 1, 1185, 2);
    simctl::ClearCallLog();
    auto* page = ShowAgain<YKConfig::CTriggerOperation>(kTriggerItem);
    ASSERT_NO_FATAL_FAILURE(WaitTriggers(page));
    auto* table = Child<YKConfig::CTableView>(page, "m_pTableView");
    ASSERT_EQ(7, table->GetRowCount()) << "the panel's own eight, less the one that failed";
    EXPECT_EQ("8", table->GetText(6, 0).toStdString());
    const std::vector<std::string> told = TakeEvents();
    ASSERT_EQ(1u, told.size());
    // Trigger 3 stands alone and 9 to 512 follow each other without a gap, so 505 failures fit
    // into two short entries.
    EXPECT_EQ(0u, told[0].find("Error: Failed to read trigger 3, 9-512.Error code is XRNetSDK.dll[3].")) << told[0];
    size_t reads = 0;
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        reads += call.function == "NET_DVR_GetDVRConfig" && call.detail.find("command=1185 ") != std::string::npos;
    }
    // Eight triggers exist and 504 do not, yet each is asked for once: a failed read neither ends
    // the loop nor is tried again.
    EXPECT_EQ(512u, reads) << "one read per trigger the output field holds";
}

TEST_F(AlarmOperationPagesTest, TheTriggerHeaderBoxSwitchesEveryRowInOrder) {
    auto* page = ShowTriggers();
    ASSERT_NE(nullptr, page);
    auto* table = Child<YKConfig::CTableView>(page, "m_pTableView");
    ASSERT_EQ(8, table->GetRowCount());
    ClickHeaderBox(table);
    simctl::ClearCallLog();
    Press(Child<QPushButton>(page, "m_pPushButtonOpen"));
    std::vector<std::string> expected;
    // Unlike the zones, triggers are switched one call at a time, and the order of the calls is
    // compared too: numbers 0 to 7 for the triggers shown as 1 to 8.
    for (int trigger = 0; trigger < 8; ++trigger) {
        expected.push_back("number=" + std::to_string(trigger) + " value=1");
    }
    EXPECT_EQ(expected, Details("NET_DVR_SetAlarmHostOut"));
}

// ---- sirens and gates ----

TEST_F(AlarmOperationPagesTest, TheSirenPageNamesTheChosenSirenAndSwitchesIt) {
    auto* page = OpenPage<YKConfig::CSirenOperation>(kSirenItem);
    ASSERT_NE(nullptr, page);
    QComboBox* selector = Child<QComboBox>(page, "m_pcomboBox_SirenNo");
    QLineEdit* name = Child<QLineEdit>(page, "m_plineEdit_SirenName");
    ASSERT_EQ(2, selector->count());
    EXPECT_EQ("Indoor Siren", name->text().toStdString());
    Select(selector, 1);
    EXPECT_EQ("Outdoor Siren", name->text().toStdString());
    // The page object is the same one as before, so the widget pointers taken above stay good.
    // Showing it again puts the selector back on the first siren and reloads the name to match.
    ASSERT_EQ(page, Reshow<YKConfig::CSirenOperation>(kSirenItem, kZoneItem));
    EXPECT_EQ("1", selector->currentText().toStdString());
    EXPECT_EQ("Indoor Siren", name->text().toStdString());

    simctl::ClearCallLog();
    Press(Child<QPushButton>(page, "m_pBtnOpen"));
    // Sirens are numbered from 1 in the command, not from 0 as the triggers are. The simulated
    // panel keeps them from 0, hence index 0 in the next check.
    EXPECT_EQ((std::vector<std::string>{"type=4 number=1 value=1"}), Details("NET_DVR_AlarmHostAssistantControl"));
    EXPECT_EQ(1, simctl::AlarmHostState(kDemoPanelId).sirens[0]);
    simctl::FailNextCall("NET_DVR_AlarmHostAssistantControl", 3);
    Press(Child<QPushButton>(page, "m_pBtnOpen"));
    std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Error: Open siren failed.")) << events[0];
}

// An empty name would pass for the device's own: the failed read is told
// once, naming what was read.
TEST_F(AlarmOperationPagesTest, ANameThatCannotBeReadLeavesTheFieldEmptyAndIsTold) {
    // The two pages differ only in the values below: the tree item, the command that reads the
    // name, the two widgets and a word the message has to contain.
    const struct {
        int item;
        uint32_t get;
        const char* selector;
        const char* name;
        const char* told;
    } cases[] = {
        {kSirenItem, 1187, "m_pcomboBox_SirenNo", "m_plineEdit_SirenName", "Siren"},
        {kGateItem, 1196, "m_pcomboBox_No", "m_plineEdit_Name", "Access Control"},
    };
    ASSERT_NE(nullptr, Open(kOperationWindow));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.told);
        QWidget* page = ShowAgain<QWidget>(c.item);
        ASSERT_NE(nullptr, page);
        TakeEvents();
        // Armed before the selection, because changing the entry is what reads the name. The last
        // argument is 2 for the entry at index 1, since these channels count from 1.
        simctl::FailNextCall("NET_DVR_GetDVRConfig", 3, 1, c.get, 2);
        Select(Child<QComboBox>(page, c.selector), 1);
        EXPECT_EQ("", Child<QLineEdit>(page, c.name)->text().toStdString());
        const std::vector<std::string> events = TakeEvents();
        ASSERT_EQ(1u, events.size());
        EXPECT_NE(std::string::npos, events[0].find(c.told)) << events[0];
    }
}

TEST_F(AlarmOperationPagesTest, AFullLengthNameIsShownWhole) {
    QJsonObject demo = DemoPanel();
    QJsonArray config = demo.value(QStringLiteral("config")).toArray();
    const QString longName = QStringLiteral("Siren On The Roof Of Building 12");
    // The name has to fill the field completely, which leaves no room for a terminating zero. A
    // shorter one would test nothing new.
    ASSERT_EQ(32, longName.size());
    // Text of width 32 at offset 4 takes up bytes 4 to 35. The entries are added to the demo
    // panel's own, so the rest of the configuration stays in place.
    config.append(QJsonObject{{QStringLiteral("command"), 1187},
                              {QStringLiteral("channel"), 1},
                              {QStringLiteral("offset"), 4},
                              {QStringLiteral("text"), longName},
                              {QStringLiteral("width"), 32}});
    // Puts bytes other than zero at offset 36, directly behind the name. Code that reads on until
    // it finds a zero would show them as extra characters, and the comparison of the whole name
    // would fail.
    config.append(QJsonObject{{QStringLiteral("command"), 1187},
                              {QStringLiteral("channel"), 1},
                              {QStringLiteral("offset"), 36},
                              {QStringLiteral("u16"), 0x4141}});
    AddPanelCopy("panel-longname", kLongNamePanel, {{QStringLiteral("config"), config}});
    auto* page = OpenPage<YKConfig::CSirenOperation>(kSirenItem, kLongNamePanel);
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(longName, Child<QLineEdit>(page, "m_plineEdit_SirenName")->text());
}

TEST_F(AlarmOperationPagesTest, GatesAreOpenedAndClosedByNumber) {
    auto* page = OpenPage<YKConfig::CAccessControl>(kGateItem);
    ASSERT_NE(nullptr, page);
    EXPECT_EQ("Main Door", Child<QLineEdit>(page, "m_plineEdit_Name")->text().toStdString());
    simctl::ClearCallLog();
    Press(Child<QPushButton>(page, "m_pBtnClose"));
    // Gates count from 1 like the sirens. The value is 0 for closing.
    EXPECT_EQ((std::vector<std::string>{"number=1 value=0"}), Details("NET_DVR_ControlGateway"));
    simctl::FailNextCall("NET_DVR_ControlGateway", 3);
    Press(Child<QPushButton>(page, "m_pBtnOpen"));
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Error: Open access control")) << events[0];
    // The siren page's message ends its sentence before the reason, this one doesn't; the check
    // pins down the text as the operator sees it.
    EXPECT_EQ(std::string::npos, events[0].find("Open access control.")) << "no full stop";
}

TEST_F(AlarmOperationPagesTest, APanelWithoutSirensOffersNothingToSwitch) {
    AddSmallPanel();
    auto* page = OpenPage<YKConfig::CSirenOperation>(kSirenItem, kSmallPanel);
    ASSERT_NE(nullptr, page);
    // Only the selector is empty; the page itself still opens, so its slots can still be called
    // without a siren to act on.
    EXPECT_EQ(0, Child<QComboBox>(page, "m_pcomboBox_SirenNo")->count());
    EXPECT_EQ("", Child<QLineEdit>(page, "m_plineEdit_SirenName")->text().toStdString());
    EXPECT_FALSE(Child<QPushButton>(page, "m_pBtnOpen")->isEnabled());
    EXPECT_FALSE(Child<QPushButton>(page, "m_pBtnClose")->isEnabled());
    simctl::ClearCallLog();
    // Called directly, since the button is disabled and a click would stop there. With no entry
    // chosen the slot neither sends anything nor shows a message.
    page->OnOpen();
    EXPECT_TRUE(Details("NET_DVR_AlarmHostAssistantControl").empty());
    EXPECT_TRUE(TakeEvents().empty());
}

// ---- fault sound ----

TEST_F(AlarmOperationPagesTest, TheFaultSoundIsSilencedForThePanelOrTheChosenSubsystems) {
    auto* page = OpenPage<YKConfig::CFaultAudioWarningOperation>(kFaultItem);
    ASSERT_NE(nullptr, page);
    QComboBox* selector = Child<QComboBox>(page, "m_pComboBoxFaultKeyboard");
    // "Global" for the panel as a whole, the two subsystems, and the entry for all subsystems.
    ASSERT_EQ(4, selector->count());
    EXPECT_EQ("Global", selector->itemText(0).toStdString());
    EXPECT_EQ("Subsystem 1", selector->itemText(1).toStdString());
    EXPECT_EQ("All Subsystem", selector->itemText(3).toStdString());
    QPushButton* turnOff = Child<QPushButton>(page, "m_pPushButtonTurnOff");
    simctl::ClearCallLog();
    Press(turnOff);
    // Starts with one byte in it, so that finding it empty afterwards proves the lookup replaced
    // it and didn't merely leave it alone.
    std::vector<uint8_t> block{1};
    ASSERT_TRUE(simctl::LastRemoteControl(kDemoPanelId, 2043, &block));
    EXPECT_TRUE(block.empty()) << "no buffer";
    Select(selector, 3);
    Press(turnOff);
    // The chosen entry decides the command: "Global" has one of its own without data, a subsystem
    // entry uses this one and names the subsystem in its buffer.
    ASSERT_TRUE(simctl::LastRemoteControl(kDemoPanelId, 2027, &block));
    // Has to come before the byte is read: with a shorter buffer the index below would be out of
    // bounds.
    ASSERT_GT(block.size(), 38u);
    EXPECT_EQ(255, block[38]);
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(AlarmOperationPagesTest, AFaultSoundEntrySendsTheSubsystemItNames) {
    // Seven subsystems, of which the capability names 5 and 7.
    QString text = AbilityText();
    text.replace(QStringLiteral("<subSystemNo opt=\"1,2,0xffffffff\"/>"), QStringLiteral("<subSystemNo opt=\"5,7\"/>"));
    // Without this ability the "Global" entry is gone, so the first subsystem moves up to index 0.
    text.replace(QStringLiteral("<CloseOverallFaultAlarm><enabled>true<"),
                 QStringLiteral("<CloseOverallFaultAlarm><enabled>false<"));
    AddPanelCopy("panel-subsystems", kOtherSubsystemsPanel,
                 {{QStringLiteral("abilities"), PanelAbilitiesWith(17, "AlarmHostAbility", text)},
                  {QStringLiteral("panel"), PanelBlockWith([](QJsonObject& panel) {
                       QJsonArray subsystems;
                       // The panel needs all seven so that 5 and 7 exist on it. Subsystem 5 at
                       // index 0 is the point of the set-up: a number worked out from the index
                       // would give 0 or 1, and only the entry's own data gives 5.
                       for (int subsystem = 1; subsystem <= 7; ++subsystem) {
                           subsystems.append(QJsonArray{subsystem});
                       }
                       panel[QStringLiteral("subsystems")] = subsystems;
                   })}});
    auto* page = OpenPage<YKConfig::CFaultAudioWarningOperation>(kFaultItem, kOtherSubsystemsPanel);
    ASSERT_NE(nullptr, page);
    QComboBox* selector = Child<QComboBox>(page, "m_pComboBoxFaultKeyboard");
    ASSERT_EQ(2, selector->count());
    EXPECT_EQ("Subsystem 5", selector->itemText(0).toStdString());
    EXPECT_EQ(5, selector->itemData(0).toInt());
    simctl::ClearCallLog();
    Press(Child<QPushButton>(page, "m_pPushButtonTurnOff"));
    std::vector<uint8_t> block;
    ASSERT_TRUE(simctl::LastRemoteControl("panel-subsystems", 2027, &block));
    ASSERT_GT(block.size(), 38u);
    EXPECT_EQ(5, block[38]);

    // With neither a subsystem nor the global command the selector has no entry at all, and the
    // button must be disabled rather than send a number from nowhere.
    AddPanelWithAbility("panel-nosubsystem", kNoSubsystemPanel, [](QString& text) {
        text.replace(QStringLiteral("<subSystemNo opt=\"1,2,0xffffffff\"/>"), QString());
        text.replace(QStringLiteral("<CloseOverallFaultAlarm><enabled>true<"),
                     QStringLiteral("<CloseOverallFaultAlarm><enabled>false<"));
    });
    auto* empty = OpenPage<YKConfig::CFaultAudioWarningOperation>(kFaultItem, kNoSubsystemPanel);
    ASSERT_NE(nullptr, empty);
    EXPECT_EQ(0, Child<QComboBox>(empty, "m_pComboBoxFaultKeyboard")->count());
    EXPECT_FALSE(Child<QPushButton>(empty, "m_pPushButtonTurnOff")->isEnabled());
}

// ---- air conditioner ----

TEST_F(AlarmOperationPagesTest, TheAirConditionerGetsTheChosenPortModeAndTemperature) {
    auto* page = OpenPage<YKConfig::CPowerControl>(kPowerItem);
    ASSERT_NE(nullptr, page);
    QComboBox* ports = Child<QComboBox>(page, "m_pcomboBox_DeviceControls");
    QComboBox* modes = Child<QComboBox>(page, "m_pcomboBox_AirConditionModal");
    QLineEdit* temperature = Child<QLineEdit>(page, "m_plineEdit_Temperature");
    ASSERT_EQ(3, ports->count());
    EXPECT_EQ("3", ports->itemText(2).toStdString());
    // The number is kept as the entry's data as well as its text, and counts from 1, while the
    // index of this entry is 2.
    EXPECT_EQ(3, ports->itemData(2).toInt());
    EXPECT_EQ("Refrigeration", modes->currentText().toStdString());
    EXPECT_EQ("16", temperature->text().toStdString());

    // Index 1 is port 2 and index 3 goes out as mode 3, so the port comes from the entry's number
    // while the mode equals its index. 30 is the upper end of the range and must still be
    // accepted.
    ports->setCurrentIndex(1);
    modes->setCurrentIndex(3);
    temperature->setText(QStringLiteral("30"));
    simctl::ClearCallLog();
    Press(Child<QPushButton>(page, "m_ppushButton_DeviceControl_Open"));
    // Closing sends the same mode and temperature as opening; only the enable value differs.
    Press(Child<QPushButton>(page, "m_ppushButton_DeviceControl_Close"));
    EXPECT_EQ((std::vector<std::string>{"number=2 size=16 enable=1 mode=3 temperature=30",
                                        "number=2 size=16 enable=0 mode=3 temperature=30"}),
              Details("NET_DVR_SetAirCondition"));

    // The same page shown again falls back to its first port, first mode and lowest temperature,
    // so nothing of the last command is carried over.
    ASSERT_EQ(page, Reshow<YKConfig::CPowerControl>(kPowerItem, kZoneItem));
    EXPECT_EQ("1", ports->currentText().toStdString());
    EXPECT_EQ("Refrigeration", modes->currentText().toStdString());
    EXPECT_EQ("16", temperature->text().toStdString());
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(AlarmOperationPagesTest, ATemperatureOutOfRangeStopsTheCommandAtTheField) {
    auto* page = OpenPage<YKConfig::CPowerControl>(kPowerItem);
    ASSERT_NE(nullptr, page);
    QLineEdit* temperature = Child<QLineEdit>(page, "m_plineEdit_Temperature");
    // One value just below the lowest allowed and one that is no number at all; both have to end
    // at the same tip.
    for (const char* text : {"15", ""}) {
        temperature->setText(QString::fromLatin1(text));
        // Puts the focus elsewhere first. If it is on the field after the press, the page must
        // have moved it there, since click() itself doesn't move the focus.
        Child<QPushButton>(page, "m_ppushButton_DeviceControl_Open")->setFocus();
        simctl::ClearCallLog();
        Press(Child<QPushButton>(page, "m_ppushButton_DeviceControl_Close"));
        EXPECT_TRUE(Details("NET_DVR_SetAirCondition").empty()) << text;
        EXPECT_EQ("Temperature range from 16 to 30.", YKConfig::CToolTip::text().toStdString()) << text;
        EXPECT_EQ(temperature, QApplication::focusWidget()) << text;
    }
    // Wrong input is told by a tip at the field and not by a message box, which is what TakeEvents
    // collects.
    EXPECT_TRUE(TakeEvents().empty());

    // A valid temperature lets the command out, so this time it is the panel that refuses, and
    // that is told in a box.
    temperature->setText(QStringLiteral("20"));
    simctl::FailNextCall("NET_DVR_SetAirCondition", 3);
    Press(Child<QPushButton>(page, "m_ppushButton_DeviceControl_Close"));
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Error: Failed to close the Air Condition.")) << events[0];
}

// ---- staying current ----

TEST_F(AlarmOperationPagesTest, StatesAreReadOnShowingAndAfterCommandsNeverOnATimer) {
    auto* page = OpenPage<YKConfig::CDefenceAreaOperation>(kZoneItem);
    ASSERT_NE(nullptr, page);
    Tick(page->Model(), 0);
    Press(Child<QPushButton>(page, "m_pPushButtonAlarm"));
    ASSERT_EQ("Arm", ZoneColumn(page, 2)[0]);
    simctl::ClearCallLog();
    // Ten minutes of simulated time, in milliseconds. A page that polled its states would have
    // read them many times by then.
    kelotest::AdvanceClock(10 * 60 * 1000);
    EXPECT_EQ(0u, StatusReads());
    // The zone changes on the panel's side, without a command from the page; 0 is the result when
    // the simulator accepts it. Index 0 is the first row.
    ASSERT_EQ(0u, simctl::ViolateZone(kDemoPanelId, 0));
    kelotest::AdvanceClock(60 * 1000);
    EXPECT_EQ("Normal", ZoneColumn(page, 4)[0]) << "the table waits";
    // The command has nothing to do with the alarm state. It serves because each command is
    // followed by a read, which brings the whole row up to date.
    Press(Child<QPushButton>(page, "m_pPushButtonByPassResume"));
    EXPECT_EQ("Alarm", ZoneColumn(page, 4)[0]);

    // The other way to fresh states: showing a page reads them, with no command sent.
    auto* subsystems = ShowAgain<YKConfig::CSubsystemOpreation>(kSubsystemItem);
    ASSERT_NE(nullptr, subsystems);
    EXPECT_EQ("Alarm", ZoneColumn(subsystems, 4)[0]);
    TakeEvents();
}

// ---- windows ----

TEST_F(AlarmOperationPagesTest, TheConfigurationWindowHasOperationPagesOfItsOwn) {
    ASSERT_NE(nullptr, Open(kOperationWindow));
    const std::vector<std::pair<int, int>> entries = TreeEntries();
    for (int item = 0; item <= 6; ++item) {
        EXPECT_NE(entries.end(), std::find(entries.begin(), entries.end(), std::make_pair(0, item))) << item;
    }
    auto* operationZones = ShowAgain<YKConfig::CDefenceAreaOperation>(kZoneItem);
    ASSERT_NE(nullptr, operationZones);
    // Kept only to be compared by address further down. Once the second window is open, neither
    // this pointer nor the page above is dereferenced.
    YKConfig::CDevConfigUnify* operationHub = Panel()->GetDevConfigUnify();

    ASSERT_NE(nullptr, Open(kConfigWindow));
    // Group 7 holds these pages in the configuration window; the item numbers are those of the
    // operation window.
    auto* subsystems = ShowAgain<YKConfig::CSubsystemOpreation>(kSubsystemItem, 7);
    ASSERT_NE(nullptr, subsystems);
    EXPECT_EQ(Numbers(1, 8), ZoneColumn(subsystems, 0));
    auto* zones = ShowAgain<YKConfig::CDefenceAreaOperation>(kZoneItem, 7);
    ASSERT_NE(nullptr, zones);
    EXPECT_NE(operationZones, zones);
    EXPECT_NE(operationHub, Panel()->GetDevConfigUnify());
    // The page must work with the hub of the window it is in. Sharing the other window's hub would
    // tie the pages of the two windows together.
    EXPECT_EQ(Panel()->GetDevConfigUnify(), zones->Context().Hub());
    // Asks for a plain QWidget, as the visit may end on any page; the check that follows is only
    // that it isn't the gate page.
    ShowAgain<QWidget>(kGateItem, 7);
    EXPECT_EQ(nullptr, dynamic_cast<YKConfig::CAccessControl*>(CurrentPage())) << "no access control there";

    AddSmallPanel();
    ASSERT_NE(nullptr, Open(kOperationWindow, kSmallPanel));
    const std::vector<std::pair<int, int>> small = TreeEntries();
    // The entry is missing from the tree altogether. A panel without sirens, in contrast, still
    // opens its siren page, with the buttons disabled.
    EXPECT_EQ(small.end(), std::find(small.begin(), small.end(), std::make_pair(0, kGateItem))) << "no gates";
    TakeEvents();
}

}  // namespace
}  // namespace alarmoperationpages
