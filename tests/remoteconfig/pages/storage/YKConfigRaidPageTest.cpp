// The RAID page over the demo storage server's window: the four tabs as
// the simulated device describes its RAID, every button acting on it, the
// scan and unplug callbacks arriving from the simulator's threads on the
// held clock, the adapter's settings and its firmware upgrade. Boxes and
// questions are answered through the modal seam; what reached the device
// is read back from the simulated one.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include "CDevConfigUnify.h"
#include "CutTexts.h"
#include "Message/CErrorInfoMgr.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/ComboBox/CPathComboBox.h"
#include "Public/ProgramFont.h"
#include "Public/Table/CTableView.h"
#include "Zul.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "remoteconfig/DevicePageSteps.h"
#include "simctl/SimDeviceControl.h"
#include "simctl/SimRaidControl.h"
#include "storage/CCreateVirtualDiskDlg.h"
#include "storage/CRaidConfigDlg.h"
#include "xrnetsdk/NetSdkCore.h"
#include "xrnetsdk/NetSdkStorage.h"

namespace ykremwindow {
namespace raidpage {

using YKConfig::CRaidConfigDlg;
using YKConfig::CTableView;
using YKConfig::CTimerFactory;
using Events = std::vector<std::string>;

constexpr const char* kRpStorage = "192.0.2.50";
constexpr const char* kRpStorageId = "storage";
// The write that belongs to each of these read commands has the next number: 1135 for the adapter,
// 6002 for the RAID switch and 6176 for the task speed. The tests count those numbers to see what
// was sent.
constexpr uint32_t kRpAdapterRead = 1134;
constexpr uint32_t kRpSoftRaidRead = 6001;
constexpr uint32_t kRpSpeedRead = 6175;
// The error code the tests inject for a refused call. Its value matters only in that the page's
// message must end with the text for this same code.
constexpr uint32_t kRpRefused = 23;

// Taking the text from the page's own error table keeps the expectations independent of its
// wording.
std::string RpSdkText(uint32_t code) {
    return YKConfig::CErrorInfoMgr::GetErrorInfoByCode(1, static_cast<int>(code)).toStdString();
}

// Reads one column from top to bottom, so a single comparison checks the number of rows, their
// order and their texts.
std::vector<std::string> RpColumn(CTableView* table, int column) {
    std::vector<std::string> texts;
    for (int row = 0; row < table->GetRowCount(); ++row) {
        texts.push_back(table->GetText(row, column).toStdString());
    }
    return texts;
}

// The storage server's virtual disk list as its device holds it now.
std::vector<std::string> RpDeviceVirtualDisks() {
    std::vector<uint8_t> block;
    EXPECT_TRUE(simctl::ReadDeviceConfig(kRpStorageId, simctl::kVirtualDiskList, 0, &block));
    std::vector<std::string> names;
    NET_DVR_VD_LIST list;
    std::memcpy(&list, block.data(), std::min(block.size(), sizeof(list)));
    // The count in the block is limited to the 128 entries of the record before it drives the
    // loop. Names are measured with strnlen because one that uses all 16 bytes has no terminating
    // zero.
    for (uint32_t i = 0; i < std::min<uint32_t>(list.dwCount, 128); ++i) {
        names.emplace_back(reinterpret_cast<const char*>(list.struVDInfo[i].byName),
                           strnlen(reinterpret_cast<const char*>(list.struVDInfo[i].byName), 16));
    }
    return names;
}
// Reads the arrays from the simulated device rather than from the page's table, so a test can tell
// a deletion that reached the device from one that only changed the display.
std::vector<std::string> RpDeviceArrays() {
    std::vector<uint8_t> block;
    EXPECT_TRUE(simctl::ReadDeviceConfig(kRpStorageId, simctl::kArrayList, 0, &block));
    NET_DVR_ARRAY_LIST list;
    std::memcpy(&list, block.data(), std::min(block.size(), sizeof(list)));
    std::vector<std::string> names;
    for (uint32_t i = 0; i < std::min<uint32_t>(list.dwCount, 8); ++i) {
        names.emplace_back(reinterpret_cast<const char*>(list.struArrayInfo[i].byArrayName),
                           strnlen(reinterpret_cast<const char*>(list.struArrayInfo[i].byArrayName), 16));
    }
    return names;
}

// Runs the page with a held clock and scripted answers. A test queues replies in m_answers or
// dialog steps in m_inDialog, acts on a control, and then takes the recorded events with
// TakeEvents. Simulated scans move on only when Step advances the clock.
class RaidPageTest : public DeviceConfigWindowFixture {
protected:
    void SetUp() override {
        DeviceConfigWindowFixture::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so without this
        // check the setup would carry on with a fixture that is not ready.
        if (HasFatalFailure()) {
            return;
        }
        // The clock is frozen at the present wall time, so simulated times start from a plausible
        // date and change only through the test.
        ZUL_Clock_SetManual(ZUL_GetWallTime());
        // Every dialog is recorded by its class name. Without steps from the test it is answered
        // with 0, which is QDialog::Rejected, so an unscripted dialog acts as if it was cancelled.
        m_dialogAnswer = [this](QDialog& dialog) {
            m_events.push_back(std::string("dialog ") + dialog.metaObject()->className());
            if (m_inDialog) {
                // The steps are taken out and the member cleared before they run. They serve one
                // dialog only, and a dialog opened from inside them gets the default answer
                // instead of the same steps again.
                auto steps = std::move(m_inDialog);
                m_inDialog = nullptr;
                // The dialog is shown because the steps may depend on its visibility, as the quick
                // configuration test does when it polls isVisible to learn that the dialog has
                // closed.
                dialog.show();
                steps(dialog);
                return dialog.result();
            }
            return 0;
        };
    }
    void TearDown() override {
        // The simulator's threads have to finish before the window they report to is taken down.
        // The real clock comes back last, so nothing in the teardown runs against a clock that has
        // already been switched.
        simctl::WaitIdle();
        DeviceConfigWindowFixture::TearDown();
        ZUL_Clock_UseReal();
    }

    // The storage server's window on its RAID item.
    CRaidConfigDlg* OpenPage() {
        if (Open(kRpStorage) == nullptr) {
            return nullptr;
        }
        // What opening the window recorded is dropped here, before the RAID item is chosen. Events
        // that come from loading the page itself remain for the test to check.
        TakeEvents();
        m_window->ChangePageToHDD_Raid();
        return Page();
    }
    CRaidConfigDlg* Page() { return m_window->HostedPage<CRaidConfigDlg>(YKConfig::EHostedPage::Raid); }

    // Controls are found by the names written as strings in the tests. Renaming one in the form
    // compiles without complaint and shows up only when these tests run.
    static QTabWidget* Tabs(QWidget* page) { return Field<QTabWidget>(page, "m_pRaidConfigTableWgt"); }
    static CTableView* Table(QWidget* page, const char* name) { return Field<CTableView>(page, name); }
    static QPushButton* Button(QWidget* page, const char* name) { return Field<QPushButton>(page, name); }
    static std::string Label(QWidget* page, const char* name) {
        return Field<QLabel>(page, name)->text().toStdString();
    }
    static void Select(CTableView* table, int row) {
        // Moving the current index is what the page reacts to, as it does for an operator's click
        // on a row. Events are then processed so that the buttons have settled before the test
        // looks at them.
        table->setCurrentIndex(table->SetIndex(row, 0));
        QCoreApplication::processEvents();
    }
    // Lets the simulator's reporters run and their queued signals arrive.
    static void Settle() {
        // The order matters: the simulator's threads must have emitted their signals before the
        // event loop is run, otherwise a signal queued a moment later would be missed.
        simctl::WaitIdle();
        QCoreApplication::processEvents();
    }
    static void Step(uint64_t milliseconds) {
        ZUL_Clock_Advance(milliseconds);
        Settle();
    }

    // Steps for the next dialog, run by the hook set in SetUp. They have to end the dialog
    // themselves, since its result is read as soon as they return.
    std::function<void(QDialog&)> m_inDialog;
};

// ---- the four tabs as the device describes them ----

TEST_F(RaidPageTest, TheFourTabsShowTheDevicesRaidWithoutWritingAnything) {
    // The log is cleared before the page opens, so the check for writes at the end covers the
    // opening and the loading of all four tabs.
    simctl::ClearCallLog();
    CRaidConfigDlg* page = OpenPage();
    ASSERT_NE(nullptr, page);
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_TRUE(Field<QCheckBox>(page, "m_pcheckBoxRaid")->isChecked());
    EXPECT_TRUE(Tabs(page)->isEnabled());
    EXPECT_EQ(0, Tabs(page)->currentIndex());

    CTableView* disks = Table(page, "m_pPhysicalDiskList");
    EXPECT_EQ((std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8"}), RpColumn(disks, 0));
    EXPECT_EQ("4096", disks->GetText(0, 1).toStdString());
    EXPECT_EQ("Array1", disks->GetText(0, 2).toStdString());
    EXPECT_EQ("SIM-HDD-1", disks->GetText(0, 5).toStdString());
    // Loading selects the first row without any action by the operator, and the button states that
    // follow depend on that row.
    EXPECT_EQ(0, disks->currentIndex().row());
    // Row 0 is a member: no spare of it; row 4 is the global spare.
    EXPECT_FALSE(Button(page, "m_pSetSpareBtn")->isEnabled());
    Select(disks, 4);
    EXPECT_TRUE(Button(page, "m_pSetSpareBtn")->isEnabled());
    // One button serves both directions: its caption is "Non-Spare" on the global spare and "Set
    // Spare" on the general disk in row 5. Changing the row is enough to switch it.
    EXPECT_EQ("Non-Spare", Button(page, "m_pSetSpareBtn")->text().toStdString());
    Select(disks, 5);
    EXPECT_EQ("Set Spare", Button(page, "m_pSetSpareBtn")->text().toStdString());

    Tabs(page)->setCurrentIndex(1);
    CTableView* arrays = Table(page, "m_pArrayList");
    EXPECT_EQ(std::vector<std::string>{"Array1"}, RpColumn(arrays, 1));
    // Free space comes before capacity. The figures agree with the virtual disks checked below:
    // 12288 - 6144 - 2048 = 4096.
    EXPECT_EQ("4096 / 12288", arrays->GetText(0, 2).toStdString());
    EXPECT_EQ("1,2,3,4", arrays->GetText(0, 3).toStdString());
    EXPECT_TRUE(Button(page, "m_pDeleteArrayBtn")->isEnabled());

    Tabs(page)->setCurrentIndex(2);
    CTableView* virtuals = Table(page, "m_pVirtualDiskList");
    EXPECT_EQ((std::vector<std::string>{"Record1", "Record2"}), RpColumn(virtuals, 1));
    EXPECT_EQ((std::vector<std::string>{"6144", "2048"}), RpColumn(virtuals, 2));
    EXPECT_EQ((std::vector<std::string>{"Array1", "Array1"}), RpColumn(virtuals, 3));
    EXPECT_TRUE(Button(page, "m_pDeleteVDBtn")->isEnabled());
    // The repair button depends on the state of the selected virtual disk, and neither of the two
    // is damaged here. The test on repair marks one first and sees the button enabled.
    EXPECT_FALSE(Button(page, "m_pFixBtn")->isEnabled()) << "nothing to repair";

    Tabs(page)->setCurrentIndex(3);
    EXPECT_EQ("2.1.0.0045", Label(page, "m_pVersionLabel"));
    EXPECT_EQ("16", Label(page, "m_pInterfaceNumLabel")) << "the document's MaxPdCount";
    EXPECT_EQ("Yes", Label(page, "m_pMigrateSupportLabel"));
    EXPECT_EQ("Medium Speed", Field<QComboBox>(page, "m_pcomboxBackgroundTask")->currentText().toStdString());
    EXPECT_TRUE(Field<QCheckBox>(page, "m_pAutoRebuildCheckBtn")->isChecked());
    // These are looked at with isHidden, which tells whether the control itself was hidden. The
    // interface number still has its text "16", as checked above, although it is not shown.
    for (const char* hidden : {"label_3", "m_pInterfaceNumLabel", "m_plabelInterType", "m_pInterfaceTypeLabel",
                               "label_11", "m_pExpandSupportLabel"}) {
        EXPECT_TRUE(Field<QWidget>(page, hidden)->isHidden()) << hidden;
    }
    EXPECT_TRUE(TakeEvents().empty());
    // Opening a page and leafing through its tabs must leave the device as it was. Ticking a box
    // or filling a list from code can fire the same signals as the operator's hand, which is how
    // an unwanted write could arise.
    for (const char* write : {"NET_DVR_SetDVRConfig", "NET_DVR_SetSpareDisk", "NET_DVR_DelArray", "NET_DVR_DelVD"}) {
        EXPECT_EQ(0u, CallsOf(write)) << write;
    }
}

// At the program's font the adapter's list of RAID types is wider than its
// column: the Upgrade button in the column beside it went past the page
// area's edge. The list spans the columns to its right, so each tab fits
// the area, keeps its buttons in view and its texts whole.
TEST_F(RaidPageTest, EveryTabKeepsItsButtonsInViewAtTheProgramsFont) {
    // The font is set before the window is created, so that its forms are laid out with it from
    // the start. It applies to the whole application and is put back at the end for the tests that
    // follow.
    const QFont before = QApplication::font();
    QApplication::setFont(KeloProgramFont());
    ASSERT_NE(nullptr, Open(kRpStorage));
    TakeEvents();
    // As the operator reaches it: the tree's item.
    ASSERT_TRUE(Click(4, 6));
    CRaidConfigDlg* page = Page();
    ASSERT_NE(nullptr, page);
    for (int tab = 0; tab < Tabs(page)->count(); ++tab) {
        Tabs(page)->setCurrentIndex(tab);
        QCoreApplication::processEvents();
        std::vector<std::string> out;
        for (const SCutText& cut : FindCutTexts(Main())) {
            // Texts out of view count on each tab, while texts that are merely cut count on the
            // adapter tab alone. That tab is the one whose layout was widened for the long list of
            // RAID types.
            if (cut.outOfView || cut.widget.contains(QLatin1String("m_pTabPageRaidAdapter"))) {
                out.push_back(DescribeCutTexts({cut}).toStdString());
            }
        }
        // A layout squeezes a tab narrower than its least width onto the
        // page, its rows overlapping; a page that grows to it scrolls.
        EXPECT_LE(Tabs(page)->currentWidget()->minimumSizeHint().width(), page->width()) << "tab " << tab;
        EXPECT_TRUE(out.empty()) << "tab " << tab << ": " << out.size() << ", first: " << (out.empty() ? "" : out[0]);
    }
    QApplication::setFont(before);
    TakeEvents();
}

// A device without a limit writes the largest unsigned number into the
// counts; they are signed, and read as the largest of them, so the page
// shows a limit and keeps the virtual disk tab instead of taking "none".
TEST_F(RaidPageTest, ACountBeyondItsRangeShowsTheLargestLimit) {
    // The test starts from the simulator's own capability document and changes two values in it,
    // so everything else on the page behaves as in the other tests.
    QFile file(QStringLiteral(":/kelosim/abilities/raid.xml"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    std::string xml = file.readAll().toStdString();
    for (const char* count : {"<MaxArrayCount><Value>4</Value>", "<MaxCreateVdCount><Value>16</Value>"}) {
        const std::string from(count);
        const size_t at = xml.find(from);
        // If the demo document changes and the text is not found, the test stops here rather than
        // passing on a document that was never altered.
        ASSERT_NE(std::string::npos, at) << count;
        const std::string name = from.substr(0, from.find("<Value>"));
        // For the first entry the part before "<Value>" is "<MaxArrayCount>", and the 4 behind it
        // becomes 4294967295, the largest unsigned 32-bit number.
        xml.replace(at, from.size(), name + "<Value>4294967295</Value>");
    }
    // The answer has to be in place before the page opens, because the page reads the document
    // while it loads.
    simctl::SetAbilityAnswer(kRpStorageId, 7, xml);
    CRaidConfigDlg* page = OpenPage();
    ASSERT_NE(nullptr, page);
    // 4294967295 is shown as 2147483647, the largest signed 32-bit number. Reinterpreted as signed
    // it would be -1, and a page that took this for "none" would disable the virtual disk tab.
    EXPECT_EQ("2147483647", Label(page, "m_pLabelArrayNum"));
    EXPECT_EQ("2147483647", Label(page, "m_pLabelVDNumber"));
    EXPECT_TRUE(Tabs(page)->isTabEnabled(2));
    EXPECT_FALSE(Button(page, "m_pCreateVDBtn")->isHidden());
    EXPECT_TRUE(TakeEvents().empty());
}

// ---- reads that fail ----

TEST_F(RaidPageTest, AListThatCannotBeReadIsShownAsFailedOnce) {
    CRaidConfigDlg* page = OpenPage();
    ASSERT_NE(nullptr, page);
    Tabs(page)->setCurrentIndex(1);
    TakeEvents();

    // The fault hits the next array read only. Going to tab 0 first reads the disks, which leaves
    // the fault unused, and coming back to tab 1 triggers the read that fails.
    simctl::FailNextCall("NET_DVR_GetArrayList", kRpRefused);
    Tabs(page)->setCurrentIndex(0);
    Tabs(page)->setCurrentIndex(1);
    EXPECT_EQ(Events{"Information: Failed to get the information of array! " + RpSdkText(kRpRefused)}, TakeEvents());
    EXPECT_FALSE(Tabs(page)->widget(1)->isEnabled());
    // The two lists differ after a failed read: the array table keeps its rows in a disabled tab,
    // while the disk table is emptied. Their messages differ as well, since the one for disks
    // carries no SDK text.
    EXPECT_EQ(1, Table(page, "m_pArrayList")->GetRowCount()) << "the table keeps its rows";

    simctl::FailNextCall("NET_DVR_GetPDList", kRpRefused);
    Tabs(page)->setCurrentIndex(0);
    EXPECT_EQ(Events{"Information: Failed to get the information of physical disk!"}, TakeEvents());
    EXPECT_FALSE(Tabs(page)->widget(0)->isEnabled());
    EXPECT_EQ(0, Table(page, "m_pPhysicalDiskList")->GetRowCount());
    // A later read enables the tab again.
    Tabs(page)->setCurrentIndex(1);
    // The disabled state lasts only until the next successful read. Leaving the tab and returning
    // is enough, with no need to open the page again.
    Tabs(page)->setCurrentIndex(0);
    EXPECT_TRUE(Tabs(page)->widget(0)->isEnabled());
    EXPECT_EQ(8, Table(page, "m_pPhysicalDiskList")->GetRowCount());
}

TEST_F(RaidPageTest, AnUnreadableAdapterDisablesItsTab) {
    // The fault is set before the page opens, so it applies to whichever adapter read comes first.
    // Events up to that point are dropped, and only what choosing the tab reports is checked.
    simctl::FailCommand(kRpStorageId, kRpAdapterRead, simctl::kAnyChannel, kRpRefused, 10);
    CRaidConfigDlg* page = OpenPage();
    ASSERT_NE(nullptr, page);
    TakeEvents();
    Tabs(page)->setCurrentIndex(3);
    const Events events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    // Comparing with find at position 0 checks that the message begins with these words and leaves
    // the SDK's explanation behind them open.
    EXPECT_EQ(0u, events[0].find("Information: Failed to get the information of RAID adapter! ")) << events[0];
    EXPECT_FALSE(Tabs(page)->widget(3)->isEnabled());
    simctl::ClearFaults();
}

// The switch and the speed are written only from records read from the
// device: a failed read shows its failure and leaves the control off.
TEST_F(RaidPageTest, AnUnreadableSwitchOrSpeedIsDisabledAndNeverWritten) {
    // The switch is read while the page opens, so the fault must exist before OpenPage. Without
    // the switch's state the whole tab area is disabled too.
    simctl::FailCommand(kRpStorageId, kRpSoftRaidRead, simctl::kAnyChannel, kRpRefused, 1);
    simctl::ClearCallLog();
    CRaidConfigDlg* page = OpenPage();
    ASSERT_NE(nullptr, page);
    const Events events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Information: Failed to get the information of disk raid! ")) << events[0];
    QCheckBox* raidSwitch = Field<QCheckBox>(page, "m_pcheckBoxRaid");
    EXPECT_FALSE(raidSwitch->isEnabled());
    EXPECT_FALSE(raidSwitch->isChecked());
    EXPECT_FALSE(Tabs(page)->isEnabled());
    // A yes is queued in advance. Should the page ask its question after all, the answer would let
    // the write through and the count of 6002 would expose it.
    m_answers = {1};
    // Calling setChecked from code changes the box even though it is disabled for the operator,
    // and the signal is still emitted. This tests the page's own guard and not just the greyed
    // control.
    raidSwitch->setChecked(true);
    EXPECT_TRUE(TakeEvents().empty()) << "no question for a switch never read";
    EXPECT_EQ(0u, SetCalls(6002));
    simctl::ClearFaults();

    simctl::FailCommand(kRpStorageId, kRpSpeedRead, simctl::kAnyChannel, kRpRefused, 1);
    simctl::ClearCallLog();
    // Choosing the item again loads the page afresh, this time with a readable switch. No event
    // follows, because the speed is read only when the adapter tab is opened.
    m_window->ChangePageToHDD_Raid();
    EXPECT_TRUE(TakeEvents().empty());
    Tabs(page)->setCurrentIndex(3);
    const Events speedEvents = TakeEvents();

    ASSERT_EQ(1u, speedEvents.size());
    EXPECT_EQ(0u, speedEvents[0].find("Information: Failed to get background task speed! ")) << speedEvents[0];
    QComboBox* speed = Field<QComboBox>(page, "m_pcomboxBackgroundTask");
    EXPECT_FALSE(speed->isEnabled());
    // As with the switch, the change is made from code on a disabled control, so the missing write
    // shows that the page refuses to send a speed it has not read.
    speed->setCurrentIndex(2);
    EXPECT_EQ(0u, SetCalls(6176));
    simctl::ClearFaults();
}

// ---- physical disks ----

TEST_F(RaidPageTest, NonSpareSendsTheSlotWithKindZeroAndRereadsOnlyOnSuccess) {
    CRaidConfigDlg* page = OpenPage();
    ASSERT_NE(nullptr, page);
    CTableView* disks = Table(page, "m_pPhysicalDiskList");

    // Row 4 is the global spare, so the button means "Non-Spare" and the request goes out
    // directly, without a dialog. On row 5 the same button would open the spare dialog.
    Select(disks, 4);
    simctl::FailNextCall("NET_DVR_SetSpareDisk", kRpRefused);
    simctl::ClearCallLog();
    Button(page, "m_pSetSpareBtn")->click();
    EXPECT_EQ(Events{"Information: Failed to set the disk as Non-spare disk! " + RpSdkText(kRpRefused)}, TakeEvents());
    EXPECT_EQ(0u, CallsOf("NET_DVR_GetPDList")) << "no reload after a refusal";

    // After the refusal the row is still selected, so the same click can be repeated. The log is
    // cleared again to tie the single request and the single reload to this second attempt.
    simctl::ClearCallLog();
    Button(page, "m_pSetSpareBtn")->click();
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ(1u, CallsOf("NET_DVR_SetSpareDisk"));
    EXPECT_EQ(1u, CallsOf("NET_DVR_GetPDList"));
    EXPECT_EQ("General", disks->GetText(4, 3).toStdString()) << "the device made it a general disk";
}

// ---- arrays ----

TEST_F(RaidPageTest, DeletingAnArrayAsksAndReportsInThePagesWords) {
    CRaidConfigDlg* page = OpenPage();
    ASSERT_NE(nullptr, page);
    Tabs(page)->setCurrentIndex(1);
    TakeEvents();
    const std::string question =
        "? Delete array will make all the data of the array lost,are you sure you want to continue?";

    // The three rounds are a question declined, a deletion refused by the device and a deletion
    // that works. Only the last may change the device and reload the table.
    simctl::ClearCallLog();
    m_answers = {0};
    Button(page, "m_pDeleteArrayBtn")->click();
    EXPECT_EQ(Events{question}, TakeEvents());
    EXPECT_EQ(0u, CallsOf("NET_DVR_DelArray"));

    simctl::FailNextCall("NET_DVR_DelArray", kRpRefused);
    m_answers = {1};
    Button(page, "m_pDeleteArrayBtn")->click();
    Events events = TakeEvents();
    ASSERT_EQ(2u, events.size());
    EXPECT_EQ(0u, events[1].find("Error: ")) << events[1];
    // The device still holds the array after the refusal, so the third round starts from the same
    // state as the second.
    EXPECT_EQ(std::vector<std::string>{"Array1"}, RpDeviceArrays());

    m_answers = {1};
    Button(page, "m_pDeleteArrayBtn")->click();
    EXPECT_EQ((Events{question, "Information: Delete array succeed."}), TakeEvents());
    EXPECT_TRUE(RpDeviceArrays().empty());
    EXPECT_EQ(0, Table(page, "m_pArrayList")->GetRowCount()) << "reloaded";
    EXPECT_FALSE(Button(page, "m_pDeleteArrayBtn")->isEnabled());
    // With no current row the button's slot does nothing.
    simctl::ClearCallLog();
    // The slot is called directly because click() does nothing on a disabled button. The slot
    // itself must cope with a table that has no current row, without asking or sending anything.
    page->OnDeleteArray();
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ(0u, CallsOf("NET_DVR_DelArray"));
}

// The spare, rebuild and migrate dialogs open on the page's records and
// change nothing when cancelled; the page reloads only after an Accepted.
TEST_F(RaidPageTest, SpareRebuildAndMigrateOpenTheirDialogsOnTheCurrentRow) {
    CRaidConfigDlg* page = OpenPage();
    ASSERT_NE(nullptr, page);
    CTableView* disks = Table(page, "m_pPhysicalDiskList");
    Select(disks, 5);
    TakeEvents();
    simctl::ClearCallLog();
    // No steps are set for this dialog, so the fixture's hook cancels it. The counts that follow
    // show one read to prepare the dialog and none to refresh the page.
    Button(page, "m_pSetSpareBtn")->click();
    EXPECT_EQ(Events{"dialog YKConfig::CSetSpareDlg"}, TakeEvents());
    EXPECT_EQ(1u, CallsOf("NET_DVR_GetArrayList")) << "the arrays read for the dialog";
    EXPECT_EQ(0u, CallsOf("NET_DVR_SetSpareDisk"));
    EXPECT_EQ(0u, CallsOf("NET_DVR_GetPDList")) << "cancelled: no reload";
    EXPECT_EQ("General", disks->GetText(5, 3).toStdString());

    Tabs(page)->setCurrentIndex(1);
    TakeEvents();
    std::vector<std::string> offered;
    // The steps copy the offered levels into a variable of the test before rejecting, because the
    // dialog's controls are not meant to be used after the button's handler has returned.
    m_inDialog = [&offered](QDialog& dialog) {
        auto* levels = Field<QComboBox>(&dialog, "m_pTypeCombox");
        for (int i = 0; i < levels->count(); ++i) {
            offered.push_back(levels->itemText(i).toStdString());
        }
        dialog.reject();
    };
    simctl::ClearCallLog();
    Button(page, "m_pMigrateArrayBtn")->click();
    EXPECT_EQ(Events{"dialog YKConfig::CMigrateArrayDlg"}, TakeEvents());
    EXPECT_EQ(std::vector<std::string>{"RAID6"}, offered) << "a RAID5 array whose document lists 6";
    // Migration needs the current disks, so their list is read before the dialog opens. The array
    // list would be read again only after the dialog had been accepted.
    EXPECT_EQ(1u, CallsOf("NET_DVR_GetPDList"));
    EXPECT_EQ(0u, CallsOf("NET_DVR_GetArrayList")) << "cancelled: no reload";

    // The earlier steps were used up by the migration dialog, so this one is simply cancelled.
    Button(page, "m_pRebuildArrayBtn")->click();
    EXPECT_EQ(Events{"dialog YKConfig::CRebuildArrayDlg"}, TakeEvents());
    // A disk list that cannot be read opens no dialog.
    simctl::FailNextCall("NET_DVR_GetPDList", kRpRefused);
    Button(page, "m_pRebuildArrayBtn")->click();
    EXPECT_EQ(Events{"Information: Failed to get the information of physical disk!"}, TakeEvents());
    simctl::FailNextCall("NET_DVR_GetPDList", kRpRefused);
    Button(page, "m_pMigrateArrayBtn")->click();
    EXPECT_EQ(Events{"Information: Failed to get the information of physical disk!"}, TakeEvents());
}

TEST_F(RaidPageTest, MigrationTargetsComeFromTheDocumentByTheArraysLevel) {
    CRaidConfigDlg* page = OpenPage();
    ASSERT_NE(nullptr, page);
    std::vector<int> targets;
    page->GetMigrateType(5, targets);
    EXPECT_EQ(std::vector<int>{6}, targets) << "the demo document's RAID5 lists 6";
    // The page's stored document is replaced by one that can scan but says nothing on migration.
    // That separates a missing MigrateArrayType from a document with no content.
    page->m_raidAbility = YKConfig::RAID("<RAID version=\"2.0\"><ScanArray><Range>1</Range></ScanArray></RAID>");
    std::vector<int> none;
    page->GetMigrateType(5, none);
    EXPECT_TRUE(none.empty());
}

// ---- virtual disks ----

TEST_F(RaidPageTest, CreateVirtualDiskOpensTheDialogOnTheArraysSlots) {
    CRaidConfigDlg* page = OpenPage();
    ASSERT_NE(nullptr, page);
    Tabs(page)->setCurrentIndex(1);
    TakeEvents();
    // The log is cleared after the array tab has loaded, so the allocation read searched for below
    // must come from opening the dialog.
    simctl::ClearCallLog();
    std::vector<std::string> slotsBefore;
    std::vector<std::string> slotsAfter;
    m_inDialog = [&](QDialog& dialog) {
        CTableView* slotTable = Table(&dialog, "m_pVirtualDiskList");
        slotsBefore = RpColumn(slotTable, 3);
        // Slots 0 and 1 are allocated, so the dialog preselects row 2 and fills in its whole size,
        // 4096, as the capacity. This equals the free space the array tab shows.
        EXPECT_EQ(2, slotTable->currentIndex().row()) << "the free slot";
        EXPECT_EQ("4096", Field<QLineEdit>(&dialog, "m_pCapacityEdit")->text().toStdString());
        EXPECT_EQ("Array1", Label(&dialog, "m_pNameLabel"));
        Field<QLineEdit>(&dialog, "m_pNameEdit")->setText(QStringLiteral("Video"));
        Field<QLineEdit>(&dialog, "m_pCapacityEdit")->setText(QStringLiteral("500"));
        Button(&dialog, "m_pCreateBtn")->click();
        // The dialog stays open after creating and reads its slots again. 500 of the 4096 free are
        // taken and the remainder appears as a fourth, unallocated slot.
        slotsAfter = RpColumn(slotTable, 3);
        EXPECT_EQ("Video", slotTable->GetText(2, 1).toStdString());
        EXPECT_EQ("500", slotTable->GetText(2, 2).toStdString());
        // Rejecting the dialog does not undo what was created. The device's list checked
        // afterwards still contains "Video".
        dialog.reject();
    };
    Button(page, "m_pCreateVDBtn")->click();
    EXPECT_EQ(Events{"dialog YKConfig::CCreateVirtualDiskDlg"}, TakeEvents());
    EXPECT_EQ((std::vector<std::string>{"Allocated", "Allocated", "Unallocated"}), slotsBefore);
    EXPECT_EQ((std::vector<std::string>{"Allocated", "Allocated", "Allocated", "Unallocated"}), slotsAfter);
    EXPECT_EQ((std::vector<std::string>{"Record1", "Record2", "Video"}), RpDeviceVirtualDisks());
    ASSERT_GE(simctl::CallLog().size(), 1u);
    bool allocationOfArray1 = false;
    // The blank after "channel=1" belongs to the search: without it a call for channel 10 or 16
    // would match too.
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        allocationOfArray1 |=
            call.function == "NET_DVR_GetArraySpaceAlloc" && call.detail.find("channel=1 ") != std::string::npos;
    }
    EXPECT_TRUE(allocationOfArray1) << "the allocation is read with the array's number";
    EXPECT_EQ(0, Table(page, "m_pArrayList")->currentIndex().row());
    EXPECT_TRUE(Button(page, "m_pCreateVDBtn")->isEnabled());
}

// At the program's font the dialog's name caption, its initialisation list
// and the table's "Index" and "Capacity(GB)" headers outgrow the widths the
// form gives them; they grow, and the slots' states still read whole.
TEST_F(RaidPageTest, TheVirtualDiskDialogReadsWholeAtTheProgramsFont) {
    const QFont before = QApplication::font();
    QApplication::setFont(KeloProgramFont());
    CRaidConfigDlg* page = OpenPage();
    ASSERT_NE(nullptr, page);
    Tabs(page)->setCurrentIndex(1);
    TakeEvents();
    // The checks sit inside the dialog's steps, and without this flag the test would pass if the
    // dialog had never opened.
    bool shown = false;
    m_inDialog = [&](QDialog& dialog) {
        shown = true;
        dialog.show();
        // Processing events lets the layouts take their final sizes before the texts are measured
        // against them.
        QCoreApplication::processEvents();
        const std::vector<std::string> cut = DescribeEachCutText(FindCutTexts(&dialog));
        EXPECT_TRUE(cut.empty()) << cut.size() << " cut, first: " << (cut.empty() ? "" : cut[0]);
        EXPECT_EQ(3, Table(&dialog, "m_pVirtualDiskList")->GetRowCount());
        dialog.reject();
    };
    Button(page, "m_pCreateVDBtn")->click();
    QApplication::setFont(before);
    EXPECT_TRUE(shown);
    TakeEvents();
}

TEST_F(RaidPageTest, RepairAndDeleteAVirtualDisk) {
    // The damage is marked on the device before the page opens, so the page's first read of the
    // virtual disks already reports it.
    ASSERT_TRUE(simctl::MarkVirtualDisk(kRpStorageId, 2, 1, true));
    CRaidConfigDlg* page = OpenPage();
    ASSERT_NE(nullptr, page);
    Tabs(page)->setCurrentIndex(2);
    CTableView* virtuals = Table(page, "m_pVirtualDiskList");
    // The first row is selected after loading and is healthy. The button follows the selected row,
    // so one damaged disk elsewhere in the list does not enable it.
    EXPECT_FALSE(Button(page, "m_pFixBtn")->isEnabled());
    Select(virtuals, 1);
    ASSERT_TRUE(Button(page, "m_pFixBtn")->isEnabled()) << "the damaged one can be repaired";
    TakeEvents();

    simctl::FailNextCall("NET_DVR_RepairVD", kRpRefused);
    Button(page, "m_pFixBtn")->click();
    EXPECT_EQ(Events{"Information: Failed to fix virtual disk! " + RpSdkText(kRpRefused)}, TakeEvents());
    // The refusal leaves the damaged row selected, which is why the second click repairs the same
    // disk without a new selection.
    Button(page, "m_pFixBtn")->click();
    EXPECT_EQ(Events{"Information: Fix virtual disk succeed."}, TakeEvents());
    // The reload moves the selection back to the first row. The deletion below therefore removes
    // Record1, and Record2, the one just repaired, is what remains.
    EXPECT_EQ(0, virtuals->currentIndex().row()) << "reloaded";

    const std::string question =
        "? Delete virtual disk will make all the data of the virtual disk lost,are you sure "
        "you want to continue?";
    simctl::ClearCallLog();
    m_answers = {0};
    Button(page, "m_pDeleteVDBtn")->click();
    EXPECT_EQ(Events{question}, TakeEvents());
    EXPECT_EQ(0u, CallsOf("NET_DVR_DelVD"));
    m_answers = {1};
    Button(page, "m_pDeleteVDBtn")->click();
    EXPECT_EQ((Events{question, "Information: Delete virtual disk succeed."}), TakeEvents());
    EXPECT_EQ(std::vector<std::string>{"Record2"}, RpDeviceVirtualDisks());
    EXPECT_EQ(std::vector<std::string>{"Record2"}, RpColumn(virtuals, 1));
    // A deleted virtual disk also changes what other parts of the window show about the storage,
    // so the success must be followed by a new read outside the RAID list.
    EXPECT_GE(CallsOf("NET_DVR_GetDVRConfig"), 1u) << "the window's disk information read again";
}

// An operator's road over the page: a virtual disk, then its array
// deleted, then the freed disks quick-configured into one new array.
TEST_F(RaidPageTest, DeletedVirtualDiskAndArrayGoAndQuickConfigBuildsOneArray) {
    CRaidConfigDlg* page = OpenPage();
    ASSERT_NE(nullptr, page);
    Tabs(page)->setCurrentIndex(2);
    TakeEvents();
    // The answer is queued anew before each click that asks, as a question must find its own reply
    // waiting.
    m_answers = {1};
    Button(page, "m_pDeleteVDBtn")->click();
    EXPECT_EQ(std::vector<std::string>{"Record2"}, RpDeviceVirtualDisks());
    Tabs(page)->setCurrentIndex(1);
    m_answers = {1};
    Button(page, "m_pDeleteArrayBtn")->click();
    EXPECT_TRUE(RpDeviceArrays().empty());
    // Record2 was never deleted by itself. Its absence shows that removing an array takes its
    // remaining virtual disks along, which frees the disks for the next step.
    EXPECT_TRUE(RpDeviceVirtualDisks().empty()) << "the array's virtual disks went with it";
    Tabs(page)->setCurrentIndex(0);
    TakeEvents();

    m_inDialog = [this](QDialog& dialog) {
        Field<QLineEdit>(&dialog, "m_pNameEdit")->setText(QStringLiteral("Quick1"));
        // This reply is for the question raised inside the dialog by its confirm button, so it is
        // queued in the steps just before the click.
        m_answers = {1};
        Button(&dialog, "m_pConfirmBtn")->click();
        // The configuration is followed by a timer, so the loop advances the timer clock by 100 ms
        // a turn until the dialog closes. The limit of 200 turns, 20 seconds of simulated time,
        // keeps a stuck dialog from hanging the test.
        for (int poll = 0; poll < 200 && dialog.isVisible(); ++poll) {
            CTimerFactory::AdvanceClock(100);
        }
    };
    simctl::ClearCallLog();
    Button(page, "m_pQuickCfgBtn")->click();
    const Events events = TakeEvents();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ("dialog YKConfig::CArrayQuickConfigDlg", events[0]);
    EXPECT_EQ(std::vector<std::string>{"Quick1"}, RpDeviceArrays());
    EXPECT_EQ(1u, CallsOf("NET_DVR_GetPDList")) << "the disk tab reloaded after the dialog";
    EXPECT_EQ("Quick1", Table(page, "m_pPhysicalDiskList")->GetText(0, 2).toStdString());
}

// ---- scan and unplug ----

TEST_F(RaidPageTest, ARescanRunsOnTheClockAndHoldsTheCloseButtonMeanwhile) {
    // The scan is given 5000 ms on the held clock. It stays in its running state until the test
    // advances the time, which leaves room to check the page in between.
    simctl::SetRaidProgressSpan(kRpStorageId, 5000);
    CRaidConfigDlg* page = OpenPage();
    ASSERT_NE(nullptr, page);
    TakeEvents();
    Button(page, "m_pBtnRescan")->click();
    Settle();
    EXPECT_EQ("Rescan raid, please don't close the window...", Label(page, "m_plabelRescanInfo"));
    EXPECT_TRUE(page->Busy());
    page->OnClose();
    EXPECT_TRUE(page->isVisible()) << "closing is held while the scan runs";

    // Clearing the log here leaves out the reads from opening the page, so the one disk list read
    // counted below is the reload caused by the end of the scan.
    simctl::ClearCallLog();
    Step(5000);
    EXPECT_EQ("Rescan raid succeed.", Label(page, "m_plabelRescanInfo"));
    EXPECT_EQ(1u, CallsOf("NET_DVR_GetPDList"));
    EXPECT_EQ(8, Table(page, "m_pPhysicalDiskList")->GetRowCount());
    EXPECT_FALSE(page->Busy());
    EXPECT_TRUE(TakeEvents().empty());

    // A failed reload disables the tab and still lets the page close.
    Button(page, "m_pBtnRescan")->click();
    Settle();
    // The fault is set once the second scan is running and before it ends, so it strikes the
    // reload and not the start of the scan.
    simctl::FailNextCall("NET_DVR_GetPDList", kRpRefused);
    Step(5000);
    EXPECT_EQ(Events{"Information: Failed to get the information of physical disk!"}, TakeEvents());
    EXPECT_FALSE(Tabs(page)->widget(0)->isEnabled());
    // The page stops being busy even though its reload failed. If the busy state were cleared only
    // after a good reload, the operator could not close the page any more.
    page->OnClose();
    EXPECT_FALSE(page->isVisible());
}

TEST_F(RaidPageTest, ScanAndUnplugStatesReachTheirLabels) {
    CRaidConfigDlg* page = OpenPage();
    ASSERT_NE(nullptr, page);
    // The signals are emitted directly with raw state codes, so codes that the simulator would not
    // send can be tried as well.
    emit page->RescanInfo(3);
    EXPECT_TRUE(page->Busy());
    emit page->RescanInfo(7);
    EXPECT_EQ("Rescan raid, please don't close the window...", Label(page, "m_plabelRescanInfo"))
        << "an unknown state keeps the text";
    // The unknown state 7 keeps the label's text but ends the busy state, in line with the running
    // flag the page's rules return for it.
    EXPECT_FALSE(page->Busy());
    emit page->UnplugSavelyInfo(4);
    EXPECT_EQ("The array is not exist.", Label(page, "m_plabelUnplugInfo"));
    emit page->UnplugSavelyInfo(5);
    EXPECT_EQ("The device is not support.", Label(page, "m_plabelUnplugInfo"));
    // State 3 holds the page open for an unplug just as for a scan. The failure sent after it
    // releases the page again, since every state other than 3 ends the wait.
    emit page->UnplugSavelyInfo(3);
    page->OnClose();
    EXPECT_TRUE(page->isVisible());
    emit page->UnplugSavelyInfo(2);
    EXPECT_FALSE(page->Busy());
}

TEST_F(RaidPageTest, AnUnplugOfTheCurrentArrayReloadsTheArrays) {
    CRaidConfigDlg* page = OpenPage();
    ASSERT_NE(nullptr, page);
    Tabs(page)->setCurrentIndex(1);
    TakeEvents();
    // No progress span is set in this test, and the unplug reaches its end within Settle, without
    // the clock being advanced.
    simctl::ClearCallLog();
    Button(page, "m_pBtnUnplugSavely")->click();
    Settle();
    EXPECT_EQ("Unplug disk succeed.", Label(page, "m_plabelUnplugInfo"));
    EXPECT_EQ(1u, CallsOf("NET_DVR_GetArrayList"));
    EXPECT_EQ(1, Table(page, "m_pArrayList")->GetRowCount());
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(RaidPageTest, AScanOrUnplugTheSdkRefusesShowsTheError) {
    CRaidConfigDlg* page = OpenPage();
    ASSERT_NE(nullptr, page);
    Tabs(page)->setCurrentIndex(1);
    TakeEvents();
    for (const char* call : {"NET_DVR_ScanRaidStart", "NET_DVR_RaidPullDiskStart"}) {
        simctl::FailNextCall(call, kRpRefused);
        // Both operations are refused at their start, when no callback can follow. The page has to
        // show the error at once and must not stay busy waiting for an end state.
        Button(page, std::string(call) == "NET_DVR_ScanRaidStart" ? "m_pBtnRescan" : "m_pBtnUnplugSavely")->click();
        Settle();
        const Events events = TakeEvents();
        ASSERT_EQ(1u, events.size()) << call;
        EXPECT_EQ("Error: " + YKConfig::CErrorInfoMgr::GetErrorInfo().toStdString(), events[0]) << call;
        EXPECT_FALSE(page->Busy());
    }
}

// The SDK cannot stop a scan: its callback may come after the page went.
TEST_F(RaidPageTest, ALateCallbackOfADestroyedPageIsDropped) {
    ASSERT_NE(nullptr, Open(kRpStorage));
    simctl::SetRaidProgressSpan(kRpStorageId, 5000);
    // The page is created without a parent and outside the window's own pages, so that the test
    // owns it and may delete it in the middle of a scan.
    auto* page = new CRaidConfigDlg(m_window->GetDevConfigUnify(), nullptr);
    page->findChild<QPushButton*>(QStringLiteral("m_pBtnRescan"))->click();
    // The running state is delivered first, so the scan is known to be under way when the page is
    // deleted.
    Settle();
    EXPECT_TRUE(page->Busy());
    delete page;
    // The scan's end falls due only now, after the deletion. The test passes by surviving this
    // step: a callback that still reached for the deleted page could crash here.
    Step(5000);
    QCoreApplication::processEvents();
    SUCCEED() << "the end state found no page";
}

// ---- adapter settings and the switch ----

TEST_F(RaidPageTest, SpeedAndAutoRebuildAreSentOnlyWhenTheOperatorChangesThem) {
    CRaidConfigDlg* page = OpenPage();
    ASSERT_NE(nullptr, page);
    simctl::ClearCallLog();
    Tabs(page)->setCurrentIndex(3);
    // Showing the device's setting ticks the box from code, which emits the same signal as a
    // click. The page has to tell the two apart or it would write back what it has just read.
    EXPECT_EQ(0u, SetCalls(1135)) << "the page ticking Auto Rebuild itself sends nothing";
    QComboBox* speed = Field<QComboBox>(page, "m_pcomboxBackgroundTask");
    speed->setCurrentIndex(2);
    EXPECT_EQ(1u, SetCalls(6176));
    // Byte 4 of the device's speed block holds the chosen index, so the write is checked on the
    // device and not only counted.
    EXPECT_EQ(2, DeviceBlock(kRpSpeedRead, kRpStorageId).at(4));
    speed->setCurrentIndex(1);
    // The count runs from the start of the test: one send for index 2, one for index 1 and none
    // for choosing index 1 again, because the combo box reports only real changes.
    speed->setCurrentIndex(1);
    EXPECT_EQ(2u, SetCalls(6176)) << "the same speed again sends nothing";
    EXPECT_TRUE(TakeEvents().empty());

    QCheckBox* rebuild = Field<QCheckBox>(page, "m_pAutoRebuildCheckBtn");
    simctl::FailCommand(kRpStorageId, 1135, simctl::kAnyChannel, kRpRefused, 1);
    simctl::ClearCallLog();
    rebuild->setChecked(false);
    const Events events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Error: ")) << events[0];
    EXPECT_TRUE(rebuild->isChecked()) << "back as before";
    // After the refusal the page ticks the box again by itself. That change must not be taken for
    // a new request, or a second write would follow the failed one.
    EXPECT_EQ(1u, SetCalls(1135)) << "one send only";
    simctl::ClearFaults();
    rebuild->setChecked(false);
    EXPECT_EQ(Events{"Information: Save RAID adapter information succeed."}, TakeEvents());
    EXPECT_EQ(0, DeviceBlock(kRpAdapterRead, kRpStorageId).at(20));
}

TEST_F(RaidPageTest, TheSwitchAsksAndClosesTheWindowOnceTheDeviceTookIt) {
    const std::string question =
        "? Switch of the raid will take effect after rebooting device, are you sure you want to continue?";
    CRaidConfigDlg* page = OpenPage();
    ASSERT_NE(nullptr, page);
    QCheckBox* raidSwitch = Field<QCheckBox>(page, "m_pcheckBoxRaid");
    // The three rounds are a declined question, a write the device refuses and a write it accepts.
    // The first two must put the tick back, because the device still has RAID switched on.
    simctl::ClearCallLog();
    m_answers = {0};
    raidSwitch->setChecked(false);
    EXPECT_EQ(Events{question}, TakeEvents());
    EXPECT_TRUE(raidSwitch->isChecked());
    EXPECT_EQ(0u, SetCalls(6002));

    simctl::FailCommand(kRpStorageId, 6002, simctl::kAnyChannel, kRpRefused, 1);
    m_answers = {1};
    raidSwitch->setChecked(false);
    Events events = TakeEvents();
    ASSERT_EQ(2u, events.size());
    EXPECT_EQ(0u, events[1].find("Error: ")) << events[1];
    EXPECT_TRUE(raidSwitch->isChecked());
    // The host is not told to close the window while the device has not taken the change.
    EXPECT_TRUE(messages.empty());
    simctl::ClearFaults();

    m_answers = {1};
    raidSwitch->setChecked(false);
    EXPECT_EQ(Events{question}, TakeEvents());
    EXPECT_EQ(0, DeviceBlock(kRpSoftRaidRead, kRpStorageId).at(4));
    // The exact count matters: the host must receive this message for the window once, neither
    // zero times nor twice.
    EXPECT_EQ(1, std::count(messages.begin(), messages.end(), SMessage{m_login, m_handle, 1}))
        << ::testing::PrintToString(messages);
}

// ---- firmware upgrade ----

class RaidUpgradeTest : public RaidPageTest {
protected:
    void SetUp() override {
        RaidPageTest::SetUp();
        // As in the base class, a fatal failure in the inherited setup does not end this function
        // by itself.
        if (HasFatalFailure()) {
            return;
        }
        const char* tmp = std::getenv("KELO_TEST_TMP");
        m_file = std::string(tmp != nullptr ? tmp : "/tmp") + "/raid-adapter.tav";
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete on disk before an upgrade opens it.
        std::ofstream(m_file) << "firmware";
    }
    void Choose(QWidget* page, const std::string& path) {
        auto* box = Field<YKConfig::CPathComboBox>(page, "m_pUpgradeFileCmb");
        // Clearing the box first leaves the wanted path as its single entry. A path can then be
        // chosen without any file dialog, including the empty and the overlong one.
        box->clear();
        box->addItem(QString::fromStdString(path));
        box->setCurrentIndex(0);
    }
    std::string m_file;
};

TEST_F(RaidUpgradeTest, TheBarFollowsTheDeviceThenARebootIsOffered) {
    // The simulated upgrade succeeds after 4000 ms, so each poll at 1000 ms adds a quarter: 25,
    // 50, 75 and, at the fourth, the end.
    ASSERT_TRUE(simctl::SetUpgradeOutcome(kRpStorageId, 1, 4000));
    CRaidConfigDlg* page = OpenPage();
    ASSERT_NE(nullptr, page);
    Tabs(page)->setCurrentIndex(3);
    TakeEvents();
    Choose(page, m_file);
    Button(page, "m_pUpgradeBtn")->click();
    EXPECT_FALSE(Tabs(page)->isEnabled());
    EXPECT_FALSE(Button(page, "m_pUpgradeBtn")->isEnabled());
    page->OnClose();
    EXPECT_TRUE(page->isVisible()) << "closing is held while the upgrade runs";
    QProgressBar* bar = Field<QProgressBar>(page, "m_pUpgradeProgressBar");
    std::vector<int> seen;
    for (int tick = 0; tick < 3; ++tick) {
        CTimerFactory::AdvanceClock(1000);
        seen.push_back(bar->value());
    }
    EXPECT_EQ((std::vector<int>{25, 50, 75}), seen);
    EXPECT_TRUE(TakeEvents().empty());
    // The reply must be queued before the last tick, because the question is asked and answered
    // inside AdvanceClock.
    m_answers = {1};
    CTimerFactory::AdvanceClock(1000);
    EXPECT_EQ((Events{"? Upgrade is successful, please reboot remote device.", "Information: Reboot successful."}),
              TakeEvents());
    EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_RebootDVR"));
    // The upgrade handle must be closed exactly once however the upgrade ends. The tests below
    // repeat this check for failures and for a deleted window.
    EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_CloseUpgradeHandle"));
    EXPECT_EQ(1, std::count(messages.begin(), messages.end(), SMessage{m_login, m_handle, 1}));
}

TEST_F(RaidUpgradeTest, AnUpgradeEndsSilentlyFailsLoudlyOrIsRefused) {
    CRaidConfigDlg* page = OpenPage();
    ASSERT_NE(nullptr, page);
    Tabs(page)->setCurrentIndex(3);
    TakeEvents();

    // The device refuses a path naming no file.
    Choose(page, "");
    Button(page, "m_pUpgradeBtn")->click();
    Events events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Error: Upgrade failed! ")) << events[0];
    EXPECT_TRUE(Tabs(page)->isEnabled());

    simctl::ClearCallLog();
    // With the slash the path has 601 bytes, above the 511 that fit into the request with their
    // terminating zero. The page refuses it itself, so no call is made.
    Choose(page, "/" + std::string(600, 'a'));
    Button(page, "m_pUpgradeBtn")->click();
    EXPECT_EQ(Events{"Information: The path of the upgrade file is too long."}, TakeEvents());
    EXPECT_EQ(0u, CallsOf("NET_DVR_AdapterUpgrade")) << "nothing sent";

    ASSERT_TRUE(simctl::SetUpgradeOutcome(kRpStorageId, 3, 1000));
    Choose(page, m_file);
    Button(page, "m_pUpgradeBtn")->click();
    CTimerFactory::AdvanceClock(1000);
    EXPECT_EQ(Events{"Information: Upgrade failed!"}, TakeEvents());
    EXPECT_EQ(0, Field<QProgressBar>(page, "m_pUpgradeProgressBar")->value());
    EXPECT_TRUE(Tabs(page)->isEnabled());
    EXPECT_FALSE(page->Busy());
    // One handle is closed although the button was clicked twice since the log was cleared: the
    // overlong path never started an upgrade and so had no handle.
    EXPECT_EQ(1u, CallsOf("NET_DVR_CloseUpgradeHandle"));
    EXPECT_TRUE(messages.empty());
}

// Every end but the success is told in a box with the bar emptied, as the
// device upgrade reads the states: one the SDK does not name and a state
// call that failed are failures too.
TEST_F(RaidUpgradeTest, EveryEndButTheSuccessIsToldWithAnEmptyBar) {
    CRaidConfigDlg* page = OpenPage();
    ASSERT_NE(nullptr, page);
    Tabs(page)->setCurrentIndex(3);
    TakeEvents();
    QProgressBar* bar = Field<QProgressBar>(page, "m_pUpgradeProgressBar");
    // The last row uses the success state but lets the final state call fail. The page must not
    // report a success it could not read, so it is told as a failure.
    const struct {
        const char* name;
        int sdkState;
        bool stateCallFails;  // at the last poll
        const char* told;
        int bar;
    } rows[] = {
        {"done", 1, false, "? Upgrade is successful, please reboot remote device.", 100},
        {"failed", 3, false, "Information: Upgrade failed!", 0},
        {"broken at 100 %", 4, false, "Information: Network is broken, unknown status.", 0},
        {"a state not named", 7, false, "Information: Upgrade failed!", 0},
        {"the state call fails", 1, true, "Information: Upgrade failed!", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Each round ends after 2000 ms, so the first poll at 1000 ms shows 50 and the second
        // brings the end. The bar must return to 50 even after a round that left it at 100.
        ASSERT_TRUE(simctl::SetUpgradeOutcome(kRpStorageId, row.sdkState, 2000));
        Choose(page, m_file);
        simctl::ClearCallLog();
        Button(page, "m_pUpgradeBtn")->click();
        CTimerFactory::AdvanceClock(1000);
        EXPECT_EQ(50, bar->value());
        EXPECT_TRUE(TakeEvents().empty());
        // The reply is only used by the round that succeeds, where it declines the reboot. The
        // others show a plain message box instead of a question.
        m_answers = {0};
        // The fault is set between the two polls, so the first one still succeeds and the state
        // call fails exactly when the result is due.
        if (row.stateCallFails) {
            simctl::FailNextCall("NET_DVR_GetUpgradeState", kRpRefused);
        }
        CTimerFactory::AdvanceClock(1000);
        EXPECT_EQ(Events{row.told}, TakeEvents());
        EXPECT_EQ(row.bar, bar->value());
        // Every end has to give the page back in full, since the next round uses the same page and
        // the same button.
        EXPECT_TRUE(Tabs(page)->isEnabled());
        EXPECT_TRUE(Button(page, "m_pUpgradeBtn")->isEnabled());
        EXPECT_FALSE(page->Busy());
        EXPECT_EQ(1u, CallsOf("NET_DVR_CloseUpgradeHandle"));
    }
    EXPECT_EQ(0u, CallsOf("NET_DVR_RebootDVR"));
    EXPECT_TRUE(messages.empty());
}

TEST_F(RaidUpgradeTest, ARefusedRebootLeavesTheWindowOpen) {
    ASSERT_TRUE(simctl::SetUpgradeOutcome(kRpStorageId, 1, 1000));
    CRaidConfigDlg* page = OpenPage();
    ASSERT_NE(nullptr, page);
    Tabs(page)->setCurrentIndex(3);
    TakeEvents();
    Choose(page, m_file);
    Button(page, "m_pUpgradeBtn")->click();
    // The upgrade itself succeeds and just the reboot asked for afterwards is refused. The bar
    // therefore keeps its 100, and the host gets no message to close the window.
    simctl::FailNextCall("NET_DVR_RebootDVR", kRpRefused);
    m_answers = {1};
    CTimerFactory::AdvanceClock(1000);
    EXPECT_EQ((Events{"? Upgrade is successful, please reboot remote device.", "Information: Reboot failed!"}),
              TakeEvents());
    EXPECT_EQ(100, Field<QProgressBar>(page, "m_pUpgradeProgressBar")->value());
    EXPECT_TRUE(messages.empty());
}

// The host may delete the window (the device went, the operator logged out)
// while the page's question is up: the question ends with the window and
// nothing is freed twice or touched afterwards, so no reboot is sent for a
// window that is gone.
TEST_F(RaidUpgradeTest, AWindowDeletedUnderItsQuestionEndsTheQuestion) {
    ASSERT_TRUE(simctl::SetUpgradeOutcome(kRpStorageId, 1, 1000));
    CRaidConfigDlg* page = OpenPage();
    ASSERT_NE(nullptr, page);
    Tabs(page)->setCurrentIndex(3);
    TakeEvents();
    Choose(page, m_file);
    Button(page, "m_pUpgradeBtn")->click();
    const int handle = m_handle;
    // This hook runs while the question is open, so the window is deleted with the page's own code
    // still waiting for the answer further up the call stack.
    m_whileAsked = [this, handle](const std::string&) {
        m_whileAsked = nullptr;
        EXPECT_EQ(1, YK_REM_DelWin(handle));
        // The question's own event loop would run the deletion now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The window no longer exists, so the fixture's pointers are cleared to keep the later
        // steps and the teardown from using them.
        m_window = nullptr;
        m_main = nullptr;
    };
    // A yes is waiting for the question, which makes the test strict: even with this answer the
    // reboot must not be sent once the window has gone.
    m_answers = {1};
    CTimerFactory::AdvanceClock(1000);
    EXPECT_EQ(Events{"? Upgrade is successful, please reboot remote device."}, TakeEvents());
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_RebootDVR"));
    // The handle is still closed although the page was deleted during its question, and a second
    // close from the interrupted code would raise this count to 2.
    EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_CloseUpgradeHandle"));
}

}  // namespace raidpage
}  // namespace ykremwindow
