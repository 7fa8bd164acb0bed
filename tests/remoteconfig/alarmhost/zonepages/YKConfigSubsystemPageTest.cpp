/*
 * Runs the subsystem page of the alarm host window against a simulated panel, with the test moving
 * the clock. Opening the page, choosing a subsystem or pressing a button can start background
 * reads, so the helpers wait for these before a test looks at the widgets. Menu choices and modal
 * dialogs are answered by hooks set before the press that opens them. The tests then compare the
 * widgets, the logged calls and the records held: subsystems are read with 2001 and written with
 * 2002, linkages with 2030 and 2031. One test uses the linkage dialog alone, with no panel.
 */
#include <cstring>
#include <string>
#include <vector>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <gtest/gtest.h>

#include "ConfigWithDevThread.h"
#include "Public/CModalSeam.h"
#include "Public/Table/CTableView.h"
#include "Public/ToolTip/CToolTip.h"
#include "common/CLinkageUI.h"
#include "remoteconfig/AlarmHostWindowFixture.h"
#include "sim/AdvanceClock.h"
#include "ui/CountedThreadSteps.h"
#include "simctl/SimControl.h"
#include "zonepages/CSubsystemConfig.h"

// The subsystem page through the panel's window on the simulated panel: its
// selector, delays, Apply, public subsystems and the linkage of zones.
namespace {

using YKConfig::CLinkageUI;
using YKConfig::CSubsystemConfig;
using YKConfig::CTableView;
using ykremwindow::AlarmHostWindowFixture;

// Wraps each user action so that it runs while the clock advances and ends with the page's reads
// delivered. A test that bypasses Select or Press has to do both itself, as the one that visits
// the page by hand does.
class SubsystemPageTest : public AlarmHostWindowFixture {
protected:
    // ChooseLinkage leaves its menu hook set, and hook and tip are both reached through static
    // calls; clearing them keeps the next test free of this one's.
    void TearDown() override {
        YKConfig::CModalSeam::SetMenuHook({});
        YKConfig::CToolTip::HideTipImmediately();
        AlarmHostWindowFixture::TearDown();
    }

    // One address for each altered copy of the panel, so a test that opens its copy cannot reach
    // the demo panel by mistake.
    static constexpr const char* kNoPublicPanel = "192.0.2.151";
    static constexpr const char* kLimitsPanel = "192.0.2.158";
    static constexpr const char* kNoKeyboardPanel = "192.0.2.159";

    // Returns null if the window did not open or another page came up. The zone rows arrive after
    // the visit has returned, so without WaitReads a test could find the table still empty.
    CSubsystemConfig* OpenPage(const char* address = kDemoPanel) {
        if (OpenPanel(kConfigWindow, address) == nullptr) {
            return nullptr;
        }
        kelotest::AdvanceClockDuringCall([this] { Visit(0, 3); });
        auto* page = dynamic_cast<CSubsystemConfig*>(CurrentPage());
        WaitReads(page);
        return page;
    }
    // Until the page's readers delivered what they read in the background:
    // the start-up scan first, then the rows of the zones its pick shows.
    static void WaitReads(QWidget* shown) {
        // Climbs from the widget given to the page that holds it, so Press can pass just its
        // button. Null, or a widget outside such a page, ends the wait at once.
        CSubsystemConfig* page = nullptr;
        for (QObject* at = shown; at != nullptr && page == nullptr; at = at->parent()) {
            page = dynamic_cast<CSubsystemConfig*>(at);
        }
        if (page == nullptr) {
            return;
        }
        // The order matters: the zone reader is fetched after the scan has ended and its results
        // were delivered, because that delivery may be what starts it.
        for (auto reader : {&CSubsystemConfig::ScanReader, &CSubsystemConfig::ZoneReader}) {
            if ((page->*reader)() != nullptr) {
                // A null reader has nothing to wait for. The assertion leaves this helper alone;
                // the calling test goes on with a recorded failure.
                ASSERT_TRUE(kelotest::AdvanceClockUntilEnded(*(page->*reader)())) << "a reader of the page hangs";
            }
            // Results are delivered through the event loop of this thread. Inside the loop it
            // serves both readers, so the scan's results arrive before the zone reader is looked
            // up.
            QCoreApplication::processEvents();
        }
    }
    // Gives null for an unknown name or another widget type, without recording a failure.
    template <class W>
    static W* Child(QWidget* page, const char* name) {
        return page->findChild<W*>(QString::fromLatin1(name));
    }
    static QComboBox* Selector(QWidget* page) { return Child<QComboBox>(page, "m_pComboBoxSubsystemNo"); }
    static CTableView* Zones(QWidget* page) { return Child<CTableView>(page, "m_pDefenceTreeView"); }
    static QPushButton* Apply(QWidget* page) { return Child<QPushButton>(page, "m_pPushButtonApply"); }
    static QLineEdit* EnterDelay(QWidget* page) { return Child<QLineEdit>(page, "m_pLineEditEnterDelay"); }
    static QLineEdit* ExitDelay(QWidget* page) { return Child<QLineEdit>(page, "m_pLineEditExitDelay"); }
    static QCheckBox* Public(QWidget* page) { return Child<QCheckBox>(page, "m_pCheckBoxPublicSubsystem"); }

    // Choosing the index already shown emits no change signal in Qt, so nothing is read again; to
    // force a new read, a test goes to another subsystem and back.
    static void Select(QWidget* page, int index) {
        kelotest::AdvanceClockDuringCall([page, index] { Selector(page)->setCurrentIndex(index); });
        WaitReads(page);
    }
    // Qt ignores click() on a disabled button, so a press on one does nothing at all.
    static void Press(QPushButton* button) {
        kelotest::AdvanceClockDuringCall([button] { button->click(); });
        WaitReads(button);
    }
    // Takes column 0 of the rows now in the table, which is one page of the list and not
    // necessarily the whole of it.
    static std::vector<std::string> ZoneNumbers(QWidget* page) {
        std::vector<std::string> numbers;
        CTableView* table = Zones(page);
        for (int row = 0; row < table->GetRowCount(); ++row) {
            numbers.push_back(table->GetText(row, 0).toStdString());
        }
        return numbers;
    }
    // Both ends are included: Numbers(9, 14) gives six texts, "9" to "14".
    static std::vector<std::string> Numbers(int from, int to) {
        std::vector<std::string> numbers;
        for (int i = from; i <= to; ++i) {
            numbers.push_back(std::to_string(i));
        }
        return numbers;
    }
    static std::vector<std::string> MenuTexts(CSubsystemConfig* page) {
        std::vector<std::string> texts;
        for (QAction* action : page->LinkageMenu()->actions()) {
            texts.push_back(action->text().toStdString());
        }
        return texts;
    }
    // Counts the log entries that match both the function and the command, so a read and a write
    // are told apart by name as well as number.
    static size_t Calls(const char* function, int command) {
        size_t count = 0;
        const std::string wanted = "command=" + std::to_string(command);
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            count += call.function == function && call.detail.find(wanted) != std::string::npos ? 1 : 0;
        }
        return count;
    }
    // Asks the simulator, not the page, and for the demo panel only; a test on a copy has to read
    // with that copy's id.
    static std::vector<uint8_t> Held(int command, int channel) {
        std::vector<uint8_t> block;
        EXPECT_TRUE(simctl::ReadDeviceConfig(kDemoPanelId, command, channel, &block));
        return block;
    }
    // The menu's action of that text is chosen, and the linkage dialog then
    // answered by `answer`.
    void ChooseLinkage(CSubsystemConfig* page, const char* text, std::function<int(CLinkageUI&)> answer) {
        // The hook keeps the pointer to the text, not a copy, and stays set after this method
        // returns, so the text must outlive it. String literals do.
        YKConfig::CModalSeam::SetMenuHook([text](QMenu& menu, const QPoint&) -> QAction* {
            for (QAction* action : menu.actions()) {
                if (action->text() == QLatin1String(text)) {
                    return action;
                }
            }
            // A missing entry fails the test and chooses nothing, so the press ends without
            // opening a dialog.
            ADD_FAILURE() << "the menu lacks " << text;
            return nullptr;
        });
        m_dialogAnswer = [this, answer](QDialog& dialog) {
            auto* linkage = dynamic_cast<CLinkageUI*>(&dialog);
            if (linkage == nullptr) {
                // Some other dialog is noted as an event and closed with 0. A later check that no
                // events came then fails and names the class.
                m_events.push_back(std::string("dialog ") + dialog.metaObject()->className());
                return 0;
            }
            // The texts are taken before the answer runs, so they show the list as the dialog
            // opened.
            m_linkageRows.clear();
            for (int row = 0; row < linkage->Table()->GetRowCount(); ++row) {
                m_linkageRows.push_back(linkage->Table()->GetText(row, 0).toStdString());
            }
            return answer(*linkage);
        };
        // Menu and dialog both run inside this press, so both answers have to be in place before
        // it.
        Press(Child<QPushButton>(page, "m_pPushButtonLinkage"));
        // Taken back at once, so that a dialog opened later is not answered by this test's
        // callback.
        m_dialogAnswer = nullptr;
    }
    // Returns the result the OK handler set, so the page sees the dialog end just as it would for
    // a user.
    static int Accept(CLinkageUI& dialog) {
        dialog.ClickOkBtn();
        return dialog.result();
    }

    // Rows of the linkage dialog opened last. If no dialog opens, the texts of the one before
    // remain.
    std::vector<std::string> m_linkageRows;
};

TEST_F(SubsystemPageTest, TheSelectorListsEachSubsystemsZonesAndAllSubsystemIsReadOnly) {
    CSubsystemConfig* page = OpenPage();
    ASSERT_NE(nullptr, page);
    QComboBox* selector = Selector(page);
    ASSERT_EQ(3, selector->count());
    EXPECT_EQ("1", selector->itemText(0).toStdString());
    EXPECT_EQ("2", selector->itemText(1).toStdString());
    EXPECT_EQ("All Subsystem", selector->itemText(2).toStdString());
    EXPECT_EQ(255, selector->itemData(2).toInt());
    EXPECT_EQ(Numbers(1, 8), ZoneNumbers(page));
    // Column 2 names the subsystem a zone belongs to.
    EXPECT_EQ("1", Zones(page)->GetText(0, 2).toStdString());
    EXPECT_EQ("1/1", Child<QLabel>(page, "m_pLabelCurrentPage")->text().toStdString());
    EXPECT_TRUE(Apply(page)->isEnabled());

    Select(page, 1);
    EXPECT_EQ(Numbers(9, 14), ZoneNumbers(page));
    Select(page, 2);
    EXPECT_EQ(Numbers(1, 14), ZoneNumbers(page)) << "subsystem 255: every zone in a subsystem";
    QPushButton* last = Child<QPushButton>(page, "m_pPushButtonLastPage");
    // Makes the listing of zones fail on the way back to subsystem 1. The 14 rows shown before
    // must go, and the page label must fall back to "1/1".
    simctl::FailNextCall("NET_DVR_StartRemoteConfig", 3);
    Select(page, 0);
    EXPECT_TRUE(ZoneNumbers(page).empty());
    EXPECT_EQ("1/1", Child<QLabel>(page, "m_pLabelCurrentPage")->text().toStdString());
    // Were the earlier list still kept behind the empty table, this button would bring its rows up
    // under the wrong subsystem.
    Press(last);
    EXPECT_TRUE(ZoneNumbers(page).empty()) << "no pages of another subsystem to page through";
    Select(page, 2);
    for (const char* name : {"m_pPushButtonApply", "m_pPushButtonLinkage", "m_pLineEditEnterDelay",
                             "m_pCheckBoxEnableSubsystem", "m_pCheckBoxKeyZoomDisarmReport"}) {
        EXPECT_FALSE(Child<QWidget>(page, name)->isEnabled()) << name;
    }
    EXPECT_TRUE(selector->isEnabled());
    // Covers the failed listing as well: it empties the table but raises no box.
    EXPECT_TRUE(TakeEvents().empty());
}

// The zone rows come from the panel one by one: a row it refuses is left
// out and named in the one box that ends the page's rows, and the page
// shown again asks for it anew.
TEST_F(SubsystemPageTest, AZoneRowThePanelRefusesIsNamedOnceAndTheOthersCome) {
    simctl::FailNextCall("NET_DVR_GetDVRConfig", 3, 1, 1183, 2);
    CSubsystemConfig* page = OpenPage();
    ASSERT_NE(nullptr, page);
    // Zone 3 is missing and the zones after it still arrive, so one refusal does not end the
    // reading.
    EXPECT_EQ((std::vector<std::string>{"1", "2", "4", "5", "6", "7", "8"}), ZoneNumbers(page));
    std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_NE(std::string::npos, events[0].find("Failed to read zone 3.")) << events[0];
    // Away and back, because choosing subsystem 1 again directly would change nothing. The fault
    // struck once, so zone 3 is read this time.
    Select(page, 1);
    Select(page, 0);
    EXPECT_EQ(Numbers(1, 8), ZoneNumbers(page));
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(SubsystemPageTest, DelaysAreCheckedAgainstTheirRangesBeforeAnythingIsSent) {
    CSubsystemConfig* page = OpenPage();
    ASSERT_NE(nullptr, page);
    simctl::ClearCallLog();
    // With no edit made, Apply neither writes the record nor reads it back.
    Press(Apply(page));
    EXPECT_EQ(0u, Calls("NET_DVR_SetDVRConfig", 2002)) << "nothing changed";
    EXPECT_EQ(0u, Calls("NET_DVR_GetDVRConfig", 2001)) << "and no reload";

    // The demo's entry delay runs from 0: one below is the empty minimum
    // read as 0, so a capability of its own gives it a floor.
    ExitDelay(page)->setText(QStringLiteral("256"));
    Press(Apply(page));
    EXPECT_EQ("Exit Delay ranges from 0s to 255s.", YKConfig::CToolTip::text().toStdString());
    EXPECT_EQ(0u, Calls("NET_DVR_SetDVRConfig", 2002));

    // 255 is the bound itself and passes, where 256 was refused. The entry delay is emptied in the
    // same step, so one write has to carry both.
    ExitDelay(page)->setText(QStringLiteral("255"));
    EnterDelay(page)->setText(QString());
    Press(Apply(page));
    EXPECT_EQ(1u, Calls("NET_DVR_SetDVRConfig", 2002));
    std::vector<uint8_t> held = Held(2001, 1);
    // Stops the test on a short block before the bytes up to index 7 are read.
    ASSERT_GE(held.size(), 8u);
    // Both delays are 16-bit numbers with the low byte first: 255 is stored as FF at 6 and 00 at
    // 7.
    EXPECT_EQ(0, held[4] | held[5] << 8) << "an empty entry delay reads 0";
    EXPECT_EQ(255, held[6] | held[7] << 8);
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(SubsystemPageTest, AFailedSaveShowsThePanelsValuesAgain) {
    CSubsystemConfig* page = OpenPage();
    ASSERT_NE(nullptr, page);
    // The text shown before the edit is what must come back, since the refused write left the
    // panel's value alone.
    const QString held = ExitDelay(page)->text();
    ExitDelay(page)->setText(QStringLiteral("77"));
    simctl::FailNextCall("NET_DVR_SetDVRConfig", 3, 1, 2002);
    Press(Apply(page));
    std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_NE(std::string::npos, events[0].find("Save Subsystem failed.")) << events[0];
    // The 77 typed in must be gone: after a refused save the edit shows what the panel holds, not
    // what was asked for.
    EXPECT_EQ(held, ExitDelay(page)->text());
}

TEST_F(SubsystemPageTest, ASubsystemRefusedOnSelectionClosesItsControlsAndIsNeverSent) {
    // No public subsystem allowed: the show reads none of them, so the
    // selection is the first to ask the panel for subsystem 2.
    QFile file(QStringLiteral(":/kelosim/abilities/alarmhost.xml"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(file.readAll());
    text.replace(QStringLiteral("<publicSubSystemNum>2<"), QStringLiteral("<publicSubSystemNum>0<"));
    AddPanelCopy("panel-nopublic", kNoPublicPanel,
                 {{QStringLiteral("abilities"), PanelAbilitiesWith(17, "AlarmHostAbility", text)}});
    simctl::ClearCallLog();
    CSubsystemConfig* page = OpenPage(kNoPublicPanel);
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(1u, Calls("NET_DVR_GetDVRConfig", 2001)) << "only the selected subsystem";
    // Set only now, with the page open, so that the fault meets the read made by the selection and
    // not the one made by the show.
    simctl::FailNextCall("NET_DVR_GetDVRConfig", 3, 1, 2001);
    Select(page, 1);
    std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_NE(std::string::npos, events[0].find("Get Subsystem failed.")) << events[0];
    EXPECT_FALSE(Apply(page)->isEnabled());
    EXPECT_FALSE(ExitDelay(page)->isEnabled());
    simctl::ClearCallLog();
    // Called directly because the disabled button would swallow a click; the page has to refuse by
    // itself.
    page->OnSlotApply();
    EXPECT_EQ(0u, Calls("NET_DVR_SetDVRConfig", 2002)) << "a subsystem never read is never sent";
}

// Return saves as Apply does, and only while Apply is on: the edit of an
// open subsystem goes out, a delay out of its range is refused at its
// field, and the all-subsystems entry sends nothing.
TEST_F(SubsystemPageTest, ReturnSavesWhatApplyWouldAndNothingWhileApplyIsOff) {
    CSubsystemConfig* page = OpenPage();
    ASSERT_NE(nullptr, page);
    // Found by its value, so the test does not depend on how many subsystems come before it.
    const int all = Selector(page)->findData(YKConfig::SubsystemPageRules::kAllSubsystems);
    ASSERT_GE(all, 0);
    // One row of the table: the entry to select, the exit delay to type or null to leave the field
    // alone, and the number of writes Return must cause.
    struct SCase {
        const char* what;
        int select;
        const char* exitDelay;
        size_t sends;
    };
    const SCase cases[] = {
        {"an edited open subsystem", 0, "77", 1},
        {"a delay past its range", 0, "99999", 0},
        {"the all-subsystems entry", all, nullptr, 0},
    };
    for (const SCase& c : cases) {
        // The second case selects the entry the first has left showing, so no new read happens and
        // the 99999 replaces the saved 77.
        Select(page, c.select);
        if (c.exitDelay != nullptr) {
            ExitDelay(page)->setText(QString::fromLatin1(c.exitDelay));
        }
        EXPECT_EQ(c.select != all, Apply(page)->isEnabled()) << c.what;
        // Events and log are emptied after the selection, so what is counted comes from the key
        // alone.
        TakeEvents();
        simctl::ClearCallLog();
        kelotest::AdvanceClockDuringCall([page] {
            // Sent straight to the page, so the test needs no keyboard focus. sendEvent returns
            // once the event is handled, which lets it live on the stack.
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QCoreApplication::sendEvent(page, &enter);
        });
        EXPECT_EQ(c.sends, Calls("NET_DVR_SetDVRConfig", 2002)) << c.what;
        // The second case leaves a tip with the range showing; it must not stay for the next one.
        YKConfig::CToolTip::HideTipImmediately();
    }
}

TEST_F(SubsystemPageTest, AReadRefusedAtShowTimeLeavesTheSelectorInert) {
    // Done step by step without OpenPage, so that the fault is set between opening the window and
    // visiting the page.
    ASSERT_NE(nullptr, OpenPanel(kConfigWindow));
    simctl::FailNextCall("NET_DVR_GetDVRConfig", 3, 1, 2001);
    kelotest::AdvanceClockDuringCall([this] { Visit(0, 3); });
    auto* page = dynamic_cast<CSubsystemConfig*>(CurrentPage());
    ASSERT_NE(nullptr, page);
    WaitReads(page);
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_NE(std::string::npos, events[0].find("Get Subsystem failed.")) << events[0];
    simctl::ClearCallLog();
    Select(page, 1);
    // With the first read refused, a new choice asks the panel for nothing and lists no zones.
    EXPECT_EQ(0u, Calls("NET_DVR_GetDVRConfig", 2001));
    EXPECT_TRUE(ZoneNumbers(page).empty());
}

TEST_F(SubsystemPageTest, ThePublicBoxAddsTheSubsystemLinkageAndALinkedSubsystemStaysPlain) {
    CSubsystemConfig* page = OpenPage();
    ASSERT_NE(nullptr, page);
    const std::vector<std::string> base = MenuTexts(page);
    EXPECT_EQ((std::vector<std::string>{"Defence Area Linkage", "Keyboard Linkage", "Keyboard User Linkage"}), base);
    simctl::ClearCallLog();
    // The menu follows the box at once, before any save; clearing it again brings back the three
    // basic entries.
    Public(page)->setChecked(true);
    std::vector<std::string> withPublic = base;
    withPublic.push_back("Subsystem Linkage");
    EXPECT_EQ(withPublic, MenuTexts(page));
    Public(page)->setChecked(false);
    EXPECT_EQ(base, MenuTexts(page));
    EXPECT_EQ(0u, Calls("NET_DVR_SetDVRConfig", 2002)) << "nothing sent before Apply";

    // Subsystem 1 public and linking subsystem 2: a linked subsystem cannot
    // become public itself.
    std::vector<uint8_t> one = Held(2001, 1);
    // Byte 15 is the public flag and byte 16 the first byte of the linked subsystems, one bit
    // each: 0x02 is bit 1, subsystem 2.
    one[15] = 1;
    one[16] = 0x02;
    ASSERT_TRUE(simctl::WriteDeviceConfig(kDemoPanelId, 2001, 1, one));
    // The record was changed behind the page's back, so the page is opened anew, and the old
    // pointer is replaced with the new one.
    page = OpenPage();
    ASSERT_NE(nullptr, page);
    EXPECT_TRUE(Public(page)->isChecked());
    EXPECT_EQ(withPublic, MenuTexts(page));
    Select(page, 1);
    EXPECT_FALSE(Public(page)->isChecked());
    EXPECT_FALSE(Public(page)->isEnabled()) << "linked by subsystem 1";
}

TEST_F(SubsystemPageTest, ZonesMovedIntoASubsystemLeaveTheOtherAndAreReadAgain) {
    CSubsystemConfig* page = OpenPage();
    ASSERT_NE(nullptr, page);
    Select(page, 1);
    simctl::ClearCallLog();
    ChooseLinkage(page, "Defence Area Linkage", [](CLinkageUI& dialog) {
        dialog.Table()->SetCheckState(2, 0, true);  // zone 3
        return Accept(dialog);
    });
    // The dialog offers 16 zones, two more than the 14 that belong to a subsystem.
    ASSERT_EQ(16u, m_linkageRows.size());
    EXPECT_EQ("Defence Area 3", m_linkageRows[2]);
    EXPECT_EQ(1u, Calls("NET_DVR_SetDVRConfig", 2031));
    const std::vector<uint8_t> members = Held(2030, 2);
    ASSERT_GT(members.size(), 232u);
    // The members start at byte 232, one bit for each zone: zone 3 has index 2, so it lands in the
    // first byte as 1 << 2, which is 0x04.
    EXPECT_EQ(0x04, members[232] & 0x04) << "bit 2: zone 3";
    const std::vector<std::string> second = ZoneNumbers(page);
    ASSERT_FALSE(second.empty());
    // The rows are in order of zone number, so zone 3 comes ahead of zone 9.
    EXPECT_EQ("3", second.front());
    EXPECT_EQ("2", Zones(page)->GetText(0, 2).toStdString()) << "zone 3 read again from the panel";
    Select(page, 0);
    const std::vector<std::string> first = ZoneNumbers(page);
    // A zone belongs to one subsystem at a time: adding it to the second takes it from the first,
    // though one record was written.
    EXPECT_EQ(first.end(), std::find(first.begin(), first.end(), "3"));

    // Accepted unchanged: nothing is sent.
    simctl::ClearCallLog();
    ChooseLinkage(page, "Defence Area Linkage", &Accept);
    EXPECT_EQ(0u, Calls("NET_DVR_SetDVRConfig", 2031));
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(SubsystemPageTest, ARefusedLinkageSaveKeepsTheChoiceForTheNextOpening) {
    CSubsystemConfig* page = OpenPage();
    ASSERT_NE(nullptr, page);
    // Refuses the one linkage write that the first dialog causes; the second dialog is closed
    // without saving.
    simctl::FailNextCall("NET_DVR_SetDVRConfig", 3, 1, 2031);
    ChooseLinkage(page, "Keyboard Linkage", [](CLinkageUI& dialog) {
        dialog.Table()->SetCheckState(1, 0, true);
        return Accept(dialog);
    });
    EXPECT_EQ(4u, m_linkageRows.size()) << "the demo's four keyboards";
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_NE(std::string::npos, events[0].find("Save Subsystem External failed.")) << events[0];
    bool checked = false;
    // Records the tick as the dialog opens and answers 0, which counts as cancelled. The captured
    // flag is set before ChooseLinkage returns, so the reference stays valid.
    ChooseLinkage(page, "Keyboard Linkage", [&checked](CLinkageUI& dialog) {
        checked = dialog.Table()->GetCheckState(1, 0) != Qt::Unchecked;
        return 0;
    });
    EXPECT_TRUE(checked);
}

// Uses the dialog without a window. It keeps a pointer to the caller's vector and writes through
// it on OK, so the vector has to stay alive as long as the dialog can be accepted.
TEST(LinkageDialogTest, RowsLeaveOutOneElementAndOnlyApplyWritesBack) {
    std::vector<bool> flags = {true, false, true, false, true};
    CLinkageUI dialog(YKConfig::LINK_TYPE_KEYBOARD);
    EXPECT_EQ("Keyboard Linkage", dialog.GetTitle().toStdString());
    // Element 2 is left out, so rows and elements part ways after it: rows 0, 1, 2, 3 stand for
    // elements 0, 1, 3, 4, and the texts skip "Keyboard 3".
    dialog.SetLinkData(&flags, 2);
    CTableView* table = dialog.Table();
    ASSERT_EQ(4, table->GetRowCount());
    const char* texts[] = {"Keyboard 1", "Keyboard 2", "Keyboard 4", "Keyboard 5"};
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(texts[row], table->GetText(row, 0).toStdString());
    }
    for (int row = 0; row < 4; ++row) {
        table->SetCheckState(row, 0, false);
    }
    dialog.ClickOkBtn();
    EXPECT_EQ(QDialog::Accepted, dialog.result());
    EXPECT_EQ((std::vector<bool>{false, false, true, false, false}), flags) << "element 2 as it was";

    // Select All then Apply sets every shown element; Cancel writes nothing.
    std::vector<bool> all(3, false);
    CLinkageUI second(YKConfig::LINK_TYPE_ZONE);
    // -1 leaves out no element, so the three flags give three rows.
    second.SetLinkData(&all, -1);
    for (int row = 0; row < second.Table()->GetRowCount(); ++row) {
        second.Table()->SetCheckState(row, 0, true);
    }
    // All rows are ticked at this point, yet the vector must remain all false: ticks stay in the
    // table until OK.
    second.reject();
    EXPECT_EQ(std::vector<bool>(3, false), all);
    second.Table()->SetHeaderCheckState(0, true);
    second.ClickOkBtn();
    EXPECT_EQ(std::vector<bool>(3, true), all);

    std::vector<bool> none;
    // 9 is a type the dialog has no title for; it must cope with that, and with an empty vector,
    // without adding rows or elements.
    CLinkageUI empty(static_cast<YKConfig::EnumLinkType>(9));
    EXPECT_EQ("", empty.GetTitle().toStdString());
    empty.SetLinkData(&none, -1);
    EXPECT_EQ(0, empty.Table()->GetRowCount());
    empty.ClickOkBtn();
    EXPECT_TRUE(none.empty());
}

TEST_F(SubsystemPageTest, TheEntryDelaysBoundsAndAFullPublicRecord) {
    QFile file(QStringLiteral(":/kelosim/abilities/alarmhost.xml"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(file.readAll());
    // Raises the minimum to 10 so that a value below it can be typed at all; with a minimum of 0
    // there is none.
    text.replace(QStringLiteral("<enterDelayTime min=\"0\""), QStringLiteral("<enterDelayTime min=\"10\""));
    text.replace(QStringLiteral("<publicSubSystemNum>2<"), QStringLiteral("<publicSubSystemNum>1<"));
    AddPanelCopy("panel-limits", kLimitsPanel,
                 {{QStringLiteral("abilities"), PanelAbilitiesWith(17, "AlarmHostAbility", text)}});
    // Subsystem 1 public and linking none: the one public subsystem allowed.
    std::vector<uint8_t> one;
    ASSERT_TRUE(simctl::ReadDeviceConfig("panel-limits", 2001, 1, &one));
    // Byte 15 is the public flag. It is set on the copy before the page opens, because the page
    // learns of public subsystems as it reads them.
    one[15] = 1;
    ASSERT_TRUE(simctl::WriteDeviceConfig("panel-limits", 2001, 1, one));
    CSubsystemConfig* page = OpenPage(kLimitsPanel);
    ASSERT_NE(nullptr, page);
    simctl::ClearCallLog();
    // 9 lies one below the new minimum; the loop then takes the two bounds themselves, 10 and 255.
    EnterDelay(page)->setText(QStringLiteral("9"));
    Press(Apply(page));
    EXPECT_EQ("Enter Delay ranges from 10s to 255s.", YKConfig::CToolTip::text().toStdString());
    EXPECT_EQ(0u, Calls("NET_DVR_SetDVRConfig", 2002));
    for (const char* accepted : {"10", "255"}) {
        EnterDelay(page)->setText(QString::fromLatin1(accepted));
        Press(Apply(page));
    }
    EXPECT_EQ(2u, Calls("NET_DVR_SetDVRConfig", 2002)) << "both bounds pass";

    Select(page, 1);
    // Subsystem 2 is not linked by any other here. Its box is off because the one public place the
    // copy allows is taken by subsystem 1.
    EXPECT_FALSE(Public(page)->isChecked());
    EXPECT_FALSE(Public(page)->isEnabled()) << "the record is full";
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(SubsystemPageTest, APanelWithoutKeyboardsGivesAnEmptyListThatChangesNothing) {
    QFile file(QStringLiteral(":/kelosim/abilities/alarmhost.xml"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(file.readAll());
    // Takes out the element that gives the range of keyboard numbers; the menu entry stays, but it
    // has nothing to list.
    text.remove(QStringLiteral("<keyboardNo min=\"1\" max=\"4\"/>"));
    AddPanelCopy("panel-nokeys", kNoKeyboardPanel,
                 {{QStringLiteral("abilities"), PanelAbilitiesWith(17, "AlarmHostAbility", text)}});
    CSubsystemConfig* page = OpenPage(kNoKeyboardPanel);
    ASSERT_NE(nullptr, page);
    simctl::ClearCallLog();
    // OK on an empty list must end like a choice without changes: no write, no message.
    ChooseLinkage(page, "Keyboard Linkage", &Accept);
    EXPECT_TRUE(m_linkageRows.empty());
    EXPECT_EQ(0u, Calls("NET_DVR_SetDVRConfig", 2031));
    EXPECT_TRUE(TakeEvents().empty());
}

}  // namespace
