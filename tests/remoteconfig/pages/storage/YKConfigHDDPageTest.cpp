// The disk page of the device configuration window on the simulated demo
// recorder, used as an operator uses it: rows ticked in the table, boxes
// answered through the modal seam, the format run driven by stepping the
// held clock a second at a time.
#include <cstring>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "CDevConfigUnify.h"
#include "CutTexts.h"
#include "Zul.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/ProgramFont.h"
#include "Public/Table/CTableView.h"
#include "Public/ToolTip/CToolTip.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "remoteconfig/DevicePageSteps.h"
#include "remoteconfig/HDGroupRecordBytes.h"
#include "simctl/SimDeviceControl.h"
#include "simctl/SimTransferControl.h"
#include "storage/CDiskQuotaCfg.h"
#include "storage/CHDDAttribute.h"
#include "storage/CHDDDrawFrame.h"
#include "storage/CHDDConfigGeneral.h"
#include "storage/CHDDGroupAttribute.h"
#include "YKConfigPageHelper.h"
#include "YKRemConfigApi.h"
#include "xrnetsdk/NetSdkCore.h"

namespace ykremwindow {
namespace hddpage {

using YKConfig::CHDDAttribute;
using YKConfig::CHDDConfigGeneral;
using YKConfig::CTableView;
using YKConfig::CTimerFactory;
using YKConfig::EHostedPage;

// The numbers come in pairs: a page reads a record with the get number and writes it with the set
// number. The simulated device keeps one block for both, filed under the get number, so a test
// lays and checks records there while it counts sends under the set number. For example, a modify
// is counted as 6123 and its result is read back from the block of 6122.
const uint32_t kDiskListGet = 6122;
const uint32_t kDiskListSet = 6123;
const uint32_t kGroupsGet = 6192;
const uint32_t kGroupsSet = 6193;
const uint32_t kDeviceGet = 1100;
const uint32_t kSleepGet = 6170;
const uint32_t kSleepSet = 6171;

// The helpers reach the widgets through m_page and do not test it for null, so a test first calls
// OpenPage, or turns the window to the page itself and sets m_page. Tests that must plant a fault
// between the opening of the window and the first read of the page take the second way.
class HDDPageTest : public DeviceConfigWindowFixture {
protected:
    void TearDown() override {
        DeviceConfigWindowFixture::TearDown();
        // The held clock is state of the whole process, not of this fixture. It goes back to real
        // time last, after the base fixture has finished, so that the next test does not start on
        // a clock that stands still.
        ZUL_Clock_UseReal();
    }
    // The window on the held clock, so that the page's poll timer fires only
    // when the test steps it.
    CHDDConfigGeneral* OpenPage(const char* address = kDemoRecorder) {
        // A window that did not open gives null here, so the ASSERT_NE around OpenPage ends the
        // test before any helper follows the unset m_page.
        if (Open(address) == nullptr) {
            return nullptr;
        }
        // The window opens on real time; the clock is then held at the present wall time, before
        // the page is shown, so whatever the page starts while opening already runs on the held
        // clock. Held afterwards, the first ticks could come on their own.
        ZUL_Clock_SetManual(ZUL_GetWallTime());
        EXPECT_EQ(TRUE, m_window->ChangePageToHDD_General());
        m_page = m_window->HostedPage<CHDDConfigGeneral>(EHostedPage::HDDGeneral);
        return m_page;
    }
    // Widgets are fetched by their member names as strings, spelled as the page spells them,
    // m_pHDDFromatBtn included. A renamed widget therefore shows up when the test runs, not when
    // it is compiled.
    CTableView* Table() const { return Field<CTableView>(m_page, "m_pHDDTreeView"); }
    QPushButton* Button(const char* name) const { return Field<QPushButton>(m_page, name); }
    // A click on a cell, as the table reports it; column 0 ticks or clears.
    void ClickCell(int row, int column, bool tick) {
        // This stands in for a mouse click without sending one. The tick is set first, then the
        // current cell, and the clicked signal comes last, so the page's slot finds both the new
        // tick and the current row in place. The tick argument counts for column 0 alone;
        // ClickCell(0, 2, false) merely makes row 0 current, which is what a modify works on.
        CTableView* table = Table();
        if (column == 0) {
            table->SetCheckState(row, 0, tick);
        }
        const QModelIndex index = table->model()->index(row, column);
        table->setCurrentIndex(index);
        emit table->clicked(index);
    }
    // Steps the clock a second at a time until the run ended or the bound.
    void StepFormat(int seconds) {
        // Each round first lets the simulated device finish its pending work, then moves the clock
        // 1000 ms, then delivers the events this raised. Without the wait a tick could find a
        // device that has not yet moved on. The loop ends as soon as the run does and is silent
        // when it stops at the bound, so the caller checks Formatting() afterwards.
        for (int second = 0; second < seconds && m_page->Formatting(); ++second) {
            simctl::WaitIdle();
            CTimerFactory::AdvanceClock(1000);
            QCoreApplication::processEvents();
        }
    }
    // The record starts zeroed and the copy takes the shorter of the two sizes, so a short block
    // leaves zeros at the end and a long one does not run past the structure. It reads what the
    // device holds, whatever the page shows.
    static NET_DVR_HDCFG DiskList() {
        const std::vector<uint8_t> block = DeviceBlock(kDiskListGet);
        NET_DVR_HDCFG record{};
        std::memcpy(&record, block.data(), std::min(block.size(), sizeof(record)));
        return record;
    }

    // Reads the group table through the hub, not from the device. Callers pass refresh 1 after
    // laying a new record on the device, and leave it at 0 to see the copy that a modify has just
    // repaired. The check is an EXPECT because an ASSERT cannot be used in a function that returns
    // a value; on failure the zeroed record comes back.
    static NET_DVR_HDGROUP_CFG_V40 HubGroups(YKConfig::CDevConfigUnify* hub, int refresh = 0) {
        NET_DVR_HDGROUP_CFG_V40 groups;
        std::memset(&groups, 0, sizeof(groups));
        EXPECT_NE(0, hub->GetConfig(89, 0, &groups, refresh));
        return groups;
    }
    // The demo recorder's disk list with these groups, one disk each, and
    // as many disks as groups; disks past its own three are copies of its
    // first.
    static void LayDiskGroups(const char* id, const std::vector<uint32_t>& groups) {
        // In the block the disk count stands at byte 4 and the disks follow from byte 8, 144 bytes
        // each, with the disk number at their start and the group at offset 20. For the twentieth
        // disk, i = 19, the entry starts at 8 + 144 * 19 = 2744 and its group at 2764. The block
        // must be long enough for as many disks as there are groups. An empty vector sets the
        // count to 0 and leaves the entries behind it alone.
        std::vector<uint8_t> block = DeviceBlock(kDiskListGet, id);
        const uint32_t count = static_cast<uint32_t>(groups.size());
        std::memcpy(&block[4], &count, 4);
        for (uint32_t i = 0; i < count; ++i) {
            const size_t at = 8 + 144 * i;
            if (i >= 3) {
                std::memcpy(&block[at], &block[8], 144);
            }
            std::memcpy(&block[at], &i, 4);
            std::memcpy(&block[at + 20], &groups[i], 4);
        }
        // An ASSERT inside a helper returns from the helper alone. The test records the failure
        // but goes on, here as in the other Lay helpers.
        ASSERT_TRUE(simctl::WriteDeviceConfig(id, kDiskListGet, -1, block));
    }
    // A group record with these numbers in its first slots; each slot's
    // channel bytes carry 0x10 plus the slot, so moves show.
    static void LayGroups(const char* id, const std::vector<uint32_t>& numbers, uint32_t count) {
        // The count is given apart from the numbers so that the two can disagree, as in a record
        // that claims 16 groups and names two. The channel pattern goes into unnumbered slots as
        // well: slot 3 is filled with 0x13 whether or not it has a group, so a test can tell from
        // one byte which slot a list came from.
        NET_DVR_HDGROUP_CFG_V40 groups;
        std::memset(&groups, 0, sizeof(groups));
        groups.dwSize = sizeof(groups);
        groups.dwHDGroupCount = count;
        for (size_t slot = 0; slot < 16; ++slot) {
            groups.struHDGroupAttr[slot].dwHDGroupNo = slot < numbers.size() ? numbers[slot] : 0;
            std::memset(groups.struHDGroupAttr[slot].byHDGroupChans, static_cast<int>(0x10 + slot),
                        sizeof(groups.struHDGroupAttr[slot].byHDGroupChans));
        }
        const auto* bytes = reinterpret_cast<const uint8_t*>(&groups);
        ASSERT_TRUE(simctl::WriteDeviceConfig(id, kGroupsGet, -1, std::vector<uint8_t>(bytes, bytes + sizeof(groups))));
    }
    // The attribute dialog answered with this group, and Apply.
    void ChooseGroup(uint32_t group) {
        // The answer is stored and runs later, when the page opens its dialog; it stays in place
        // for further dialogs of the same test. It captures the group by value because the
        // parameter is gone by then. A dialog of another kind gets 0, which Qt reads as rejected.
        // SaveHDDAttribute sets the dialog's result, and handing that back lets the page go on as
        // after a real Apply.
        m_dialogAnswer = [this, group](QDialog& dialog) {
            auto* attribute = dynamic_cast<CHDDAttribute*>(&dialog);
            if (attribute == nullptr) {
                return 0;
            }
            m_events.push_back("attribute " + dialog.windowTitle().toStdString());
            auto* groups = Field<QComboBox>(attribute, "m_pcomboBoxGroup");
            groups->setCurrentIndex(groups->findData(group));
            attribute->SaveHDDAttribute();
            return attribute->result();
        };
    }
    // A copy of the demo recorder of another device type.
    static void AddRecorderOfType(const char* id, const char* address, int type) {
        // The id is also appended to the serial number, so copies with different ids differ in
        // both. The copy has to exist before OpenPage is called with its address.
        AddDemoRecorderCopy({{QStringLiteral("id"), QLatin1String(id)},
                             {QStringLiteral("address"), QLatin1String(address)},
                             {QStringLiteral("serial"), QStringLiteral("KS-NR8-2024") + QLatin1String(id)},
                             {QStringLiteral("deviceType"), type}});
    }

    // Borrowed from the window, which hosts the page; the fixture does not delete it. Loops that
    // close the window get a new pointer from the next OpenPage.
    CHDDConfigGeneral* m_page = nullptr;
};

TEST_F(HDDPageTest, TheDemoRecordersDisksAndWhatItOffers) {
    ASSERT_NE(nullptr, OpenPage());
    EXPECT_EQ("Configure HDD parameters.", Header());
    EXPECT_TRUE(TakeEvents().empty());
    CTableView* table = Table();
    ASSERT_EQ(3, table->GetRowCount());
    // Row 2 is the third disk, numbered from 1 in the table. Column 2 holds the capacity, 4 the
    // status, 5 the type and 6 the group; column 3, the free space, is checked after a format
    // further down.
    EXPECT_EQ(QStringLiteral("3"), table->GetText(2, 0));
    EXPECT_EQ(QStringLiteral("953869"), table->GetText(2, 2));
    EXPECT_EQ(QStringLiteral("Unloaded"), table->GetText(2, 4));
    EXPECT_EQ(QStringLiteral("ESATA"), table->GetText(2, 5));
    EXPECT_EQ(QStringLiteral("Group01"), table->GetText(0, 6));
    EXPECT_TRUE(table->isColumnHidden(1));
    EXPECT_FALSE(table->isColumnHidden(6));
    EXPECT_TRUE(table->isColumnHidden(8)) << "recycling only on type 203";

    EXPECT_FALSE(Button("m_pHDDModBtn")->isHidden());
    EXPECT_FALSE(Button("m_pHDDDeleteBtn")->isHidden());
    EXPECT_FALSE(Button("m_pHDDDeleteBtn")->isEnabled()) << "no status-14 row";
    EXPECT_FALSE(Button("m_pMountBtn")->isHidden());
    EXPECT_FALSE(Button("m_pSATASASConfigBtn")->isHidden()) << "one eSATA port";
    EXPECT_FALSE(Field<QCheckBox>(m_page, "m_pcheckBoxSleeping")->isHidden());
    EXPECT_FALSE(Button("m_pLogBackupBtn")->isHidden());
    auto* modes = Field<QComboBox>(m_page, "m_pHDDModeComboBox");
    ASSERT_EQ(3, modes->count());
    EXPECT_EQ(QStringLiteral("DiskGroup"), modes->itemText(0));
    EXPECT_TRUE(modes->isEnabled());

    // Ticks drive the buttons; a click elsewhere in the row changes nothing.
    EXPECT_FALSE(Button("m_pHDDFromatBtn")->isEnabled());
    ClickCell(2, 0, true);
    ClickCell(0, 0, true);
    EXPECT_TRUE(Button("m_pMountBtn")->isEnabled());
    EXPECT_FALSE(Button("m_pUnmountBtn")->isEnabled());
    EXPECT_TRUE(Button("m_pHDDFromatBtn")->isEnabled());
    EXPECT_TRUE(Button("m_pHDDModBtn")->isEnabled());
    {
        // The ticks go without the table telling anyone.
        const QSignalBlocker quiet(Table()->model());
        // With the model's signals blocked the page does not learn that the ticks are gone. If the
        // following click in column 3 made it work out the buttons anew, it would find no ticked
        // row and switch them off. They stay on, which shows that such a click is passed over.
        Table()->SetCheckState(2, 0, false);
        Table()->SetCheckState(0, 0, false);
    }
    ClickCell(1, 3, false);
    EXPECT_TRUE(Button("m_pMountBtn")->isEnabled()) << "a click outside column 0";
    EXPECT_TRUE(Button("m_pHDDFromatBtn")->isEnabled());

    // Update All asks the device again.
    simctl::ClearCallLog();
    // The log is cleared just before, so the calls counted below come from this click and not from
    // the opening of the page.
    Button("m_pBtnUpateAll")->click();
    EXPECT_EQ(1u, CallsOf("NET_DVR_GetDVRWorkState_V30"));
    bool diskRead = false;
    // The space after the number is part of the search: without it, "command=6122" would also
    // match a longer number that begins with the same digits.
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        diskRead = diskRead || (call.function == "NET_DVR_GetDVRConfig" &&
                                call.detail.find("command=" + std::to_string(kDiskListGet) + " ") != std::string::npos);
    }
    EXPECT_TRUE(diskRead);
    EXPECT_FALSE(Button("m_pHDDFromatBtn")->isEnabled()) << "the ticks are gone";
}

TEST_F(HDDPageTest, FormattingATickedDiskLeavesItEmptyOnTheDevice) {
    ASSERT_NE(nullptr, OpenPage());
    TakeEvents();
    simctl::ClearCallLog();
    // Without a tick the button is off, and click() does nothing on a disabled button. Enabling it
    // by hand gets the click through to the slot, whose own check for a selected disk is tested
    // here.
    Button("m_pHDDFromatBtn")->setEnabled(true);
    Button("m_pHDDFromatBtn")->click();
    EXPECT_EQ((std::vector<std::string>{"? Please select one disk at least."}), TakeEvents());
    ClickCell(1, 0, true);
    // No answer has been queued, so the question counts as declined. It must appear in the events,
    // and no format call may reach the device.
    Button("m_pHDDFromatBtn")->click();  // declined
    EXPECT_EQ((std::vector<std::string>{"? Are you sure you want to format selected HDD?"}), TakeEvents());
    EXPECT_EQ(0u, CallsOf("NET_DVR_FormatDisk"));

    ASSERT_LT(DiskList().struHDInfo[1].dwFreeSpace, DiskList().struHDInfo[0].dwCapacity + 1);
    // One queued answer of 1 accepts the confirmation. The first format call goes out within the
    // click itself: the call count, the running state and the disabled page and tree are checked
    // before the clock has moved.
    m_answers = {1};
    Button("m_pHDDFromatBtn")->click();
    EXPECT_EQ(1u, CallsOf("NET_DVR_FormatDisk"));
    EXPECT_TRUE(m_page->Formatting());
    EXPECT_FALSE(m_page->isEnabled());
    EXPECT_FALSE(m_window->GetTreeView()->isEnabled());
    // Five seconds are short enough to stop in mid-run, where the label still names the disk being
    // formatted. The label counts from 1, so row 1 reads HDD 2.
    StepFormat(5);
    EXPECT_EQ(QStringLiteral("Formatting HDD 2"), Field<QLabel>(m_page, "m_plabelFormatHDDNum")->text());
    // Twenty is a bound, not a duration: StepFormat returns as soon as the run is over, and the
    // next check tells the two endings apart.
    StepFormat(20);
    EXPECT_FALSE(m_page->Formatting());
    const std::vector<std::string> events = TakeEvents();
    // The first event is the confirmation question and the second the report. The refresh that
    // follows the run adds no box of its own.
    ASSERT_EQ(2u, events.size());
    EXPECT_EQ("Information: HDD formatting succeed.", events[1]);
    EXPECT_TRUE(m_page->isEnabled());
    EXPECT_TRUE(m_window->GetTreeView()->isEnabled());
    // A handle left open here would mean that the run ended without closing what it had opened on
    // the device.
    EXPECT_EQ(0, simctl::OpenFormatHandles());
    const NET_DVR_HDCFG disks = DiskList();
    // The device itself must report as much free space as capacity. The next check compares the
    // table's column 3 with the same number, so a page that formatted but did not read the disks
    // again would pass here and fail there.
    EXPECT_EQ(disks.struHDInfo[1].dwCapacity, disks.struHDInfo[1].dwFreeSpace) << "disk 2 reads empty";
    EXPECT_EQ(QString::number(disks.struHDInfo[1].dwCapacity), Table()->GetText(1, 3)) << "the table refreshed";
}

TEST_F(HDDPageTest, AFailedDiskIsReportedAfterTheOthersRan) {
    ASSERT_NE(nullptr, OpenPage());
    TakeEvents();
    // The script is for disk index 0, the row ticked first. The simulated device answers its two
    // steps in order: 10 with state 0, then 30 with state 2, which the page words as "Formatting
    // exception".
    ASSERT_TRUE(simctl::SetFormatScript(kDemoRecorderId, 0, {{10, 0}, {30, 2}}));
    ClickCell(0, 0, true);
    ClickCell(1, 0, true);
    m_answers = {1};
    simctl::ClearCallLog();
    Button("m_pHDDFromatBtn")->click();
    StepFormat(40);
    // Two calls for two ticked rows: the failure of disk 1 does not end the run, it is kept for
    // the report at the end.
    EXPECT_EQ(2u, CallsOf("NET_DVR_FormatDisk")) << "the second disk is formatted all the same";
    const std::vector<std::string> events = TakeEvents();
    // One box covers the whole run. It lists the failed disk by its number from 1, and the disk
    // that went through is not mentioned.
    ASSERT_EQ(2u, events.size());
    EXPECT_EQ("Information: Hard disk 1  formatting failed!(Formatting exception)", events[1]);
    EXPECT_EQ(0, simctl::OpenFormatHandles());
}

TEST_F(HDDPageTest, ADeviceThatStopsAnsweringFailsItsDiskAfterThirtySeconds) {
    ASSERT_NE(nullptr, OpenPage());
    TakeEvents();
    // The third value of the step makes the device stop answering after it has reported 10. The
    // run can then end through the page's time limit and not through an answer.
    ASSERT_TRUE(simctl::SetFormatScript(kDemoRecorderId, 1, {{10, 0, true}}));
    ClickCell(1, 0, true);
    m_answers = {1};
    Button("m_pHDDFromatBtn")->click();
    // The limit is checked from both sides. After 29 steps the run must still be on, which also
    // means that StepFormat came back at its bound; the single step after that must end it.
    StepFormat(29);
    EXPECT_TRUE(m_page->Formatting()) << "still polling at 29 s";
    StepFormat(1);
    EXPECT_FALSE(m_page->Formatting()) << "the disk failed at 30 s";
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(2u, events.size());
    // Just the start of the line is compared, up to the opening bracket, because what follows is
    // the error text.
    EXPECT_EQ(0u, events[1].find("Information: Hard disk 2  formatting failed!(")) << events[1];
    EXPECT_EQ(0, simctl::OpenFormatHandles());
    EXPECT_TRUE(m_page->isEnabled());
}

TEST_F(HDDPageTest, ClosingTheWindowMidRunClosesTheFormatHandle) {
    ASSERT_NE(nullptr, OpenPage());
    TakeEvents();
    ClickCell(0, 0, true);
    m_answers = {1};
    Button("m_pHDDFromatBtn")->click();
    // Two seconds leave the format unfinished, so exactly one handle is open when the window
    // closes. This is asserted first, since a run already over would let the rest pass without
    // testing anything.
    StepFormat(2);
    ASSERT_EQ(1, simctl::OpenFormatHandles());
    simctl::ClearCallLog();
    m_window->close();
    // Closing may leave events queued, so they are delivered before the handles are counted. The
    // call count of 1 also rules out that the handle is closed twice.
    QCoreApplication::processEvents();
    EXPECT_EQ(0, simctl::OpenFormatHandles());
    EXPECT_EQ(1u, CallsOf("NET_DVR_CloseFormatHandle"));
}

// The disks read again after a format come as part of the record, by the
// count or by the size word: the failed read is told, and the page stays
// off, so a modify sends nothing of the disks as they stood before; shown
// again, the page reads them anew.
TEST_F(HDDPageTest, APartDiskListAfterAFormatIsToldAndNothingIsSent) {
    // The list read after a format is planted under this number and not under 6122, so the faults
    // below touch that read alone and the page still opens with a whole list.
    constexpr uint32_t kAfterFormat = 1054;
    ASSERT_NE(nullptr, OpenPage());
    std::vector<uint8_t> held;
    ASSERT_TRUE(simctl::ReadDeviceConfig(kDemoRecorderId, kAfterFormat, -1, &held));
    // Set before the loop and valid for both passes. If a modify did get through to the dialog, it
    // would be accepted, leave an event and send the disk list, so the empty event list further
    // down has something to rule out.
    ChooseGroup(2);
    for (const bool bySizeWord : {false, true}) {
        SCOPED_TRACE(bySizeWord ? "half a size word" : "half the bytes");
        // The first pass ends with the page off. Turning to the page again reads the disks anew
        // and must bring it back, or the second pass could not start a format.
        ASSERT_EQ(TRUE, m_window->ChangePageToHDD_General());
        ASSERT_TRUE(m_page->isEnabled());
        if (bySizeWord) {
            std::vector<uint8_t> halved = held;
            // All the bytes arrive in this pass, but the record's first word claims half the size.
            // In the other pass the word is right and half the bytes are missing.
            const uint32_t half = sizeof(NET_DVR_HDCFG) / 2;
            std::memcpy(halved.data(), &half, sizeof(half));
            ASSERT_TRUE(simctl::WriteDeviceConfig(kDemoRecorderId, kAfterFormat, -1, halved));
        } else {
            simctl::AnswerReadsShort(kDemoRecorderId, kAfterFormat, -1, sizeof(NET_DVR_HDCFG) / 2);
        }
        TakeEvents();
        ClickCell(1, 0, true);
        m_answers = {1};
        Button("m_pHDDFromatBtn")->click();
        StepFormat(25);
        ASSERT_FALSE(m_page->Formatting());
        const std::vector<std::string> events = TakeEvents();
        // Three events in this order: the confirmation, the failed read, and then the success of
        // the format itself. The failed read comes before the report because the refresh runs
        // first, and it does not turn the report into a failure.
        ASSERT_EQ(3u, events.size()) << ::testing::PrintToString(events);
        EXPECT_EQ(0u, events[1].find("Error: Get hard disk failed.")) << events[1];
        EXPECT_EQ("Information: HDD formatting succeed.", events[2]);
        EXPECT_FALSE(m_page->isEnabled());
        simctl::ClearCallLog();
        // The signal is emitted straight from the table and so reaches the page even while it is
        // off. The button is a child of the disabled page and therefore disabled too, so its
        // click() does nothing.
        ClickCell(0, 2, false);
        Button("m_pHDDModBtn")->click();
        EXPECT_TRUE(TakeEvents().empty());
        EXPECT_EQ(0u, SetCalls(kDiskListSet));
        // The -1 takes the short answer back, and the next line restores the whole block, so that
        // the next pass starts from a device that answers as at first.
        simctl::AnswerReadsShort(kDemoRecorderId, kAfterFormat, -1, -1);
        ASSERT_TRUE(simctl::WriteDeviceConfig(kDemoRecorderId, kAfterFormat, -1, held));
    }
}

TEST_F(HDDPageTest, ModifyPutsTheDiskIntoItsGroupAndRepairsTheGroupsInTheHubOnly) {
    ASSERT_NE(nullptr, OpenPage());
    TakeEvents();
    // The answer takes group 2 for the dialog of the first disk and notes the dialog's title,
    // which lets the test check that exactly one dialog was shown.
    m_dialogAnswer = [this](QDialog& dialog) {
        auto* attribute = dynamic_cast<CHDDAttribute*>(&dialog);
        if (attribute == nullptr) {
            return 0;
        }
        m_events.push_back("attribute " + dialog.windowTitle().toStdString());
        auto* groups = Field<QComboBox>(attribute, "m_pcomboBoxGroup");
        groups->setCurrentIndex(groups->findData(2));
        attribute->SaveHDDAttribute();
        return attribute->result();
    };
    // A click in column 2 sets no tick. It makes row 0 current, which is enough to switch the
    // modify button on.
    ClickCell(0, 2, false);
    ASSERT_TRUE(Button("m_pHDDModBtn")->isEnabled());
    simctl::ClearCallLog();
    Button("m_pHDDModBtn")->click();
    EXPECT_EQ((std::vector<std::string>{"attribute HDD Attribute Settings"}), TakeEvents());
    // The two counts belong together: the disk list goes to the device once, and the group table,
    // although it is changed, is not sent.
    EXPECT_EQ(1u, SetCalls(kDiskListSet));
    EXPECT_EQ(0u, SetCalls(kGroupsSet)) << "the group table stays in the hub";
    EXPECT_EQ(2u, DiskList().struHDInfo[0].dwHdGroup) << "the device's block holds group 2";
    EXPECT_EQ(QStringLiteral("Group02"), Table()->GetText(0, 6));
    EXPECT_FALSE(Button("m_pHDDModBtn")->isEnabled());

    // Read with refresh 0, so this is the hub's own copy. Disk 1 moved to group 2, which the table
    // did not list before; group 1 stays because it still has a disk. The result is two groups in
    // the first two slots, in ascending order.
    NET_DVR_HDGROUP_CFG_V40 groups{};
    ASSERT_NE(0, m_window->GetDevConfigUnify()->GetConfig(89, 0, &groups, 0));
    EXPECT_EQ(2u, groups.dwHDGroupCount);
    EXPECT_EQ(1u, groups.struHDGroupAttr[0].dwHDGroupNo);
    EXPECT_EQ(2u, groups.struHDGroupAttr[1].dwHDGroupNo);
}

TEST_F(HDDPageTest, DeletingInvalidDisksRefreshesTheTable) {
    std::vector<uint8_t> block = DeviceBlock(kDiskListGet);
    const uint32_t missing = 14;
    // The third disk's entry starts at 8 + 144 * 2 = 296 and its status stands 12 bytes in, at
    // 308. The value 14 is the status that switches the delete button on. It is laid before the
    // page opens, so the first read already sees it.
    std::memcpy(&block[8 + 144 * 2 + 12], &missing, 4);
    ASSERT_TRUE(simctl::WriteDeviceConfig(kDemoRecorderId, kDiskListGet, -1, block));
    ASSERT_NE(nullptr, OpenPage());
    TakeEvents();
    ASSERT_TRUE(Button("m_pHDDDeleteBtn")->isEnabled()) << "a status-14 row";

    // The fault holds for one call, so the same button can be pressed again afterwards. The failed
    // try must leave the three rows in place; the second removes the entry on the device, and the
    // refreshed table has two.
    simctl::FailNextCall("NET_DVR_RemoteControl", NET_DVR_NETWORK_FAIL_CONNECT);
    Button("m_pHDDDeleteBtn")->click();
    std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_NE(std::string::npos, events[0].find("Delete invalid disks failed.")) << events[0];
    EXPECT_EQ(3, Table()->GetRowCount());

    Button("m_pHDDDeleteBtn")->click();
    EXPECT_EQ((std::vector<std::string>{"Information: Delete invalid disks successful."}), TakeEvents());
    EXPECT_EQ(2, Table()->GetRowCount());
    EXPECT_FALSE(Button("m_pHDDDeleteBtn")->isEnabled());
}

TEST_F(HDDPageTest, SleepIsAskedAndADeclineOrFailurePutsTheBoxBack) {
    ASSERT_NE(nullptr, OpenPage());
    TakeEvents();
    auto* sleeping = Field<QCheckBox>(m_page, "m_pcheckBoxSleeping");
    // The test works from whatever the recorder holds, so it compares against this value and not
    // against a fixed one.
    const bool before = sleeping->isChecked();
    simctl::ClearCallLog();
    // The click flips the box before the question appears. With no answer queued the question is
    // declined, so the page has to flip it back, and it must do so without asking a second time or
    // writing.
    sleeping->click();
    EXPECT_EQ((std::vector<std::string>{"? Are you sure to change sleeping status?"}), TakeEvents());
    EXPECT_EQ(before, sleeping->isChecked());
    EXPECT_EQ(0u, SetCalls(kSleepSet));

    m_answers = {1};
    // The fault is tied to the sleep command and to one call, so other writes would not use it up.
    // The operator agrees this time: the events are the question and then the error, and the box
    // goes back just as after a decline.
    simctl::FailNextCall("NET_DVR_SetDVRConfig", NET_DVR_NETWORK_FAIL_CONNECT, 1, kSleepSet);
    sleeping->click();
    std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(2u, events.size());
    EXPECT_EQ(0u, events[1].find("Error: Save ")) << events[1];
    EXPECT_EQ(before, sleeping->isChecked());

    m_answers = {1};
    sleeping->click();
    // A single event, the question: a successful save adds no box. The flag then stands at byte 4
    // of the device's block and is the opposite of the value at the start.
    EXPECT_EQ(1u, TakeEvents().size());
    EXPECT_NE(before, sleeping->isChecked());
    EXPECT_EQ(before ? 0 : 1, DeviceBlock(kSleepGet)[4]);
}

// A box left unticked by a failed read would say the disks never sleep.
TEST_F(HDDPageTest, AFailedSleepingStatusReadIsNamedOnceAndSendsNothing) {
    std::vector<uint8_t> sleep = DeviceBlock(kSleepGet);
    // The device is set to sleep before the read is made to fail. The box ends up unticked, so box
    // and device differ, and any write that took its value from the box would show in the block
    // compared at the end.
    sleep[4] = 1;
    ASSERT_TRUE(simctl::WriteDeviceConfig(kDemoRecorderId, kSleepGet, -1, sleep));
    simctl::FailCommand(kDemoRecorderId, kSleepGet, simctl::kAnyChannel, NET_DVR_NETWORK_FAIL_CONNECT);
    simctl::ClearCallLog();
    ASSERT_NE(nullptr, OpenPage());
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Error: Get sleeping status failed.")) << events[0];
    EXPECT_FALSE(Field<QCheckBox>(m_page, "m_pcheckBoxSleeping")->isChecked());
    EXPECT_EQ(0u, CallsOf("NET_DVR_SetDVRConfig"));
    EXPECT_EQ(sleep, DeviceBlock(kSleepGet));
}

TEST_F(HDDPageTest, BothReadsFailingShowOneBoxAndDisableThePage) {
    // The window is opened without the page so that the two faults are planted before the page's
    // first read. Each covers one call: the disk list by its command number, the work state by its
    // function name.
    ASSERT_NE(nullptr, Open());
    TakeEvents();
    simctl::FailNextCall("NET_DVR_GetDVRConfig", NET_DVR_NETWORK_FAIL_CONNECT, 1, kDiskListGet);
    simctl::FailNextCall("NET_DVR_GetDVRWorkState_V30", NET_DVR_NETWORK_FAIL_CONNECT);
    EXPECT_EQ(TRUE, m_window->ChangePageToHDD_General());
    m_page = m_window->HostedPage<CHDDConfigGeneral>(EHostedPage::HDDGeneral);
    ASSERT_NE(nullptr, m_page);
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    // One box has to name both records. With neither of them there is nothing to fill the table
    // from, and the page switches itself off; one failing alone leaves it on, as a later test
    // shows.
    EXPECT_NE(std::string::npos, events[0].find("hard disk")) << events[0];
    EXPECT_NE(std::string::npos, events[0].find("device work state")) << events[0];
    EXPECT_FALSE(m_page->isEnabled());
}

// The sleeping status, the disk list and the disk groups each fail on their
// own; a visit tells what it could not read in one box, each record named
// with the device's error, and sends nothing.
TEST_F(HDDPageTest, SeveralFailedReadsOfOneVisitAreToldInOneBox) {
    const struct {
        const char* what;
        std::vector<uint32_t> failing;
        std::vector<const char*> named;
    } cases[] = {
        {"all three",
         {kSleepGet, kDiskListGet, kGroupsGet},
         {"Get sleeping status failed.", "Get hard disk failed.", "Get hard disk group failed."}},
        {"the sleeping status and the groups",
         {kSleepGet, kGroupsGet},
         {"Get sleeping status failed.", "Get hard disk group failed."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh world: a device's failures stay queued until it is reset.
        TearDown();
        // The framework has already set up a world for the first pass; it is taken down and built
        // again so that each pass begins alike. Without this the faults of the first case would
        // still be queued in the second.
        SetUp();
        ASSERT_NE(nullptr, Open());
        TakeEvents();
        for (uint32_t command : c.failing) {
            // The count of 1000 makes the fault outlast a visit, however often the page tries the
            // same record. A fault for one call could be used up by a first try and hide behind a
            // second that succeeds.
            simctl::FailCommand(kDemoRecorderId, command, simctl::kAnyChannel, NET_DVR_NETWORK_FAIL_CONNECT, 1000);
        }
        simctl::ClearCallLog();
        EXPECT_EQ(TRUE, m_window->ChangePageToHDD_General());
        m_page = m_window->HostedPage<CHDDConfigGeneral>(EHostedPage::HDDGeneral);
        ASSERT_NE(nullptr, m_page);
        const std::vector<std::string> events = TakeEvents();
        ASSERT_EQ(1u, events.size());
        const std::string error = "Error code is XRNetSDK.dll[" + std::to_string(NET_DVR_NETWORK_FAIL_CONNECT) + "]";
        for (const char* named : c.named) {
            const size_t at = events[0].find(named);
            ASSERT_NE(std::string::npos, at) << named << " in " << events[0];
            // The error has to begin exactly where the record's own message ends. Looking for it
            // anywhere in the box would also be satisfied if one error stood at the end for all
            // the records.
            EXPECT_EQ(at + std::strlen(named), events[0].find(error, at)) << named << " in " << events[0];
        }
        EXPECT_EQ(0u, CallsOf("NET_DVR_SetDVRConfig"));
    }
}

TEST_F(HDDPageTest, TheRaidGateTellsWhyTheAdapterCannotBeRead) {
    ASSERT_NE(nullptr, Open());
    TakeEvents();
    simctl::FailNextCall("NET_DVR_GetDVRConfig", NET_DVR_NETWORK_FAIL_CONNECT, 1, 1134);
    // The gate is called directly, with no page open. A 0 goes together with one error box; the
    // fault covers one call, so the second call below reads the adapter and answers 1.
    EXPECT_EQ(0, YKConfig::IsSupportRaid(QStringLiteral("device"), m_window, m_window->GetDevConfigUnify(), 2201));
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Error: Failed to get the information of RAID adapter!")) << events[0];
    EXPECT_EQ(1, YKConfig::IsSupportRaid(QString(), m_window, m_window->GetDevConfigUnify(), 2201));
}

TEST_F(HDDPageTest, OneFailingReadIsToldAndTheTableComesFromTheOther) {
    // The three cases share one window, so their order matters. The last one sets the device's
    // disk count to 0 and does not restore it, which would spoil a case that came after it.
    const struct {
        const char* what;
        const char* function;
        int64_t command;
        int rows;
        bool fromDiskList;
        const char* told;  // null: nothing
    } cases[] = {
        {"the work state unreadable", "NET_DVR_GetDVRWorkState_V30", simctl::kAnyCall, 3, true,
         "Get device work state failed.Error code is"},
        {"the disk list unreadable", "NET_DVR_GetDVRConfig", kDiskListGet, 3, false,
         "Get hard disk failed.Error code is"},
        {"no disk in the list", nullptr, 0, 3, false, nullptr},
    };
    ASSERT_NE(nullptr, OpenPage());
    TakeEvents();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.function != nullptr) {
            simctl::FailNextCall(c.function, NET_DVR_NETWORK_FAIL_CONNECT, 1, c.command);
        } else {
            // An empty list is not a failed read: nothing is told, but the rows come from the work
            // state, as they do when the list cannot be read.
            LayDiskGroups(kDemoRecorderId, {});
        }
        Button("m_pBtnUpateAll")->click();
        QCoreApplication::processEvents();
        const std::vector<std::string> events = TakeEvents();
        if (c.told == nullptr) {
            EXPECT_TRUE(events.empty());
        } else {
            ASSERT_EQ(1u, events.size());
            EXPECT_NE(std::string::npos, events[0].find(c.told)) << events[0];
        }
        EXPECT_TRUE(m_page->isEnabled());
        CTableView* table = Table();
        ASSERT_EQ(c.rows, table->GetRowCount());
        // Type, group and attribute columns can be filled from the disk list alone. They are
        // hidden whenever the rows come from the work state, and must come back when the list is
        // the source.
        for (int column : {5, 6, 7}) {
            EXPECT_EQ(!c.fromDiskList, table->isColumnHidden(column)) << column;
        }
        EXPECT_FALSE(table->isColumnHidden(2));
        // Work-state rows are numbered by their place among the disks, with
        // the work state's own texts.
        EXPECT_EQ(QStringLiteral("3"), table->GetText(2, 0));
        EXPECT_EQ(QStringLiteral("953869"), table->GetText(2, 2));
        if (!c.fromDiskList) {
            EXPECT_NE(QStringLiteral("Unloaded"), table->GetText(2, 4));
            EXPECT_FALSE(Field<QComboBox>(m_page, "m_pHDDModeComboBox")->isEnabled()) << "no disk, no mode change";
        }
    }
}

TEST_F(HDDPageTest, TheDevicesRecordsSetTheSleepBoxAndTheStorageMode) {
    std::vector<uint8_t> sleep = DeviceBlock(kSleepGet);
    sleep[4] = 1;
    ASSERT_TRUE(simctl::WriteDeviceConfig(kDemoRecorderId, kSleepGet, -1, sleep));
    std::vector<uint8_t> device = DeviceBlock(kDeviceGet);
    // Byte 136 of the device block is the storage mode. In the tests here 0 stands for disk
    // groups, 1 for quotas and 2 for draw frame; the same numbers are the data of the mode box's
    // items.
    device[136] = 2;
    ASSERT_TRUE(simctl::WriteDeviceConfig(kDemoRecorderId, kDeviceGet, -1, device));
    ASSERT_NE(nullptr, OpenPage());
    TakeEvents();
    EXPECT_TRUE(Field<QCheckBox>(m_page, "m_pcheckBoxSleeping")->isChecked());
    auto* modes = Field<QComboBox>(m_page, "m_pHDDModeComboBox");
    EXPECT_EQ(2, modes->currentData().toInt()) << "draw frame";

    // A value that no item carries gets an item of its own, with the number as text and as data.
    // The device's setting is thus shown as it is and not replaced by the nearest item or the
    // first one.
    device[136] = 7;
    ASSERT_TRUE(simctl::WriteDeviceConfig(kDemoRecorderId, kDeviceGet, -1, device));
    Button("m_pBtnUpateAll")->click();
    EXPECT_EQ(QStringLiteral("7"), modes->currentText()) << "a mode byte no item has is shown as it stands";
    EXPECT_EQ(7, modes->currentData().toInt());
    EXPECT_TRUE(Field<QWidget>(m_page, "m_pHDDModeStackedWidget")->isHidden()) << "with no sub-page to apply";
    EXPECT_TRUE(TakeEvents().empty()) << "filling the box runs none of its slots";
}

// The storage server offers only quotas while it stores in disk groups: the
// page shows the stored mode with no sub-page, so nothing untouched can
// switch it; choosing quotas shows their page as before.
TEST_F(HDDPageTest, TheStorageServersUnofferedModeStaysAsStoredAndNothingIsSent) {
    const char* const storageServer = "192.0.2.50";
    simctl::ClearCallLog();
    ASSERT_NE(nullptr, OpenPage(storageServer));
    EXPECT_TRUE(TakeEvents().empty());
    auto* modes = Field<QComboBox>(m_page, "m_pHDDModeComboBox");
    // One of the two items is the offered one, Quota. The other was added for the mode the device
    // stores, and it is the current one, with data 0.
    ASSERT_EQ(2, modes->count());
    EXPECT_EQ(QStringLiteral("Quota"), modes->itemText(0));
    EXPECT_EQ(QStringLiteral("DiskGroup"), modes->currentText());
    EXPECT_EQ(0, modes->currentData().toInt());
    EXPECT_TRUE(Field<QWidget>(m_page, "m_pHDDModeStackedWidget")->isHidden());
    // A sub-page is made when its mode is first chosen, so as long as the box stands on the mode
    // not offered there is no quota page to find.
    EXPECT_EQ(nullptr, m_page->findChild<YKConfig::CDiskQuotaCfg*>());
    EXPECT_EQ(0u, CallsOf("NET_DVR_SetDVRConfig"));

    // Index 0 is the Quota item. Choosing it makes the page, shows the stack again and puts the
    // new page on top.
    modes->setCurrentIndex(0);
    auto* quota = m_page->findChild<YKConfig::CDiskQuotaCfg*>();
    ASSERT_NE(nullptr, quota);
    EXPECT_FALSE(Field<QWidget>(m_page, "m_pHDDModeStackedWidget")->isHidden());
    EXPECT_EQ(quota, Field<QStackedWidget>(m_page, "m_pHDDModeStackedWidget")->currentWidget());
}

TEST_F(HDDPageTest, ADeviceOfferingNoStorageModeShowsNoModeArea) {
    // This answer names neither disk groups nor draw frame and sets NotSupportDiskQuota to 1, so
    // no mode is left to offer. The mode box, its label and the stack then go together. The
    // buttons checked below have no capability behind them either, while the table is filled as
    // usual.
    simctl::SetAbilityAnswer(kDemoRecorderId, 1,
                             "<BasicCapability version=\"2.0\"><HardwareCapability><IPChannelNum>8</IPChannelNum>"
                             "</HardwareCapability><SoftwareCapability><NotSupportDiskQuota>1</NotSupportDiskQuota>"
                             "</SoftwareCapability></BasicCapability>");
    ASSERT_NE(nullptr, OpenPage());
    EXPECT_TRUE(Field<QComboBox>(m_page, "m_pHDDModeComboBox")->isHidden());
    EXPECT_TRUE(Field<QLabel>(m_page, "m_pLabelStorageMode")->isHidden());
    EXPECT_TRUE(Field<QWidget>(m_page, "m_pHDDModeStackedWidget")->isHidden());
    EXPECT_TRUE(Button("m_pHDDDeleteBtn")->isHidden());
    EXPECT_TRUE(Button("m_pMountBtn")->isHidden());
    EXPECT_TRUE(Button("m_pSATASASConfigBtn")->isHidden());
    EXPECT_EQ(3, Table()->GetRowCount());
}

TEST_F(HDDPageTest, AStartRefusedAsNotSupportedEndsTheRunAtOnce) {
    ASSERT_NE(nullptr, OpenPage());
    TakeEvents();
    ClickCell(0, 0, true);
    ClickCell(1, 0, true);
    // The spy is connected before the click because the run ends within it. It must hold exactly
    // one signal, with false: listeners are told of the end, and no start was announced before it.
    QSignalSpy formatting(m_page, &CHDDConfigGeneral::SignalFormatHDD);
    simctl::FailNextCall("NET_DVR_FormatDisk", 23);
    simctl::ClearCallLog();
    m_answers = {1};
    Button("m_pHDDFromatBtn")->click();
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(2u, events.size());
    EXPECT_EQ(0u, events[1].find("Error: ")) << events[1];
    // One call although two rows are ticked. This error ends the run, unlike the connection
    // failure in the next test, after which the second disk still gets its turn.
    EXPECT_EQ(1u, CallsOf("NET_DVR_FormatDisk")) << "the second disk is not formatted";
    EXPECT_FALSE(m_page->Formatting());
    EXPECT_TRUE(m_page->isEnabled());
    EXPECT_TRUE(Button("m_pHDDFromatBtn")->isEnabled());
    // All that a started run switches off is checked to be on again: the page, its format button
    // and the window's tree.
    EXPECT_TRUE(m_window->GetTreeView()->isEnabled());
    ASSERT_EQ(1, formatting.count());
    EXPECT_FALSE(formatting.at(0).at(0).toBool());
    StepFormat(3);
    EXPECT_EQ(1u, CallsOf("NET_DVR_FormatDisk"));
    EXPECT_EQ(0, simctl::OpenFormatHandles());
}

TEST_F(HDDPageTest, AnotherStartFailureCostsOneTickAndAReportLine) {
    ASSERT_NE(nullptr, OpenPage());
    TakeEvents();
    ClickCell(0, 0, true);
    ClickCell(1, 0, true);
    // The failure hits the first of the two starts. The run does not end and does not start the
    // second disk in the same breath; that happens at the next tick, as the call count of 1 after
    // the click and of 2 after one second shows.
    simctl::FailNextCall("NET_DVR_FormatDisk", NET_DVR_NETWORK_FAIL_CONNECT);
    simctl::ClearCallLog();
    m_answers = {1};
    Button("m_pHDDFromatBtn")->click();
    EXPECT_EQ(1u, CallsOf("NET_DVR_FormatDisk"));
    EXPECT_TRUE(m_page->Formatting()) << "the run goes on";
    // One step written out, so that the count can be checked after exactly one second. StepFormat
    // then takes the run to its end.
    simctl::WaitIdle();
    CTimerFactory::AdvanceClock(1000);
    QCoreApplication::processEvents();
    EXPECT_EQ(2u, CallsOf("NET_DVR_FormatDisk")) << "the first tick passes over the failed disk";
    StepFormat(20);
    EXPECT_FALSE(m_page->Formatting());
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(2u, events.size());
    const std::string line = "Information: Hard disk 1  formatting failed!";
    // The report begins with the failed disk, and the size check below makes sure that something
    // follows the fixed text. Disk 2 must not appear in it, and the device must show it empty.
    EXPECT_EQ(0u, events[1].find(line)) << events[1];
    EXPECT_GT(events[1].size(), line.size()) << "the library's error text follows";
    EXPECT_EQ(std::string::npos, events[1].find("Hard disk 2")) << events[1];
    EXPECT_EQ(DiskList().struHDInfo[1].dwCapacity, DiskList().struHDInfo[1].dwFreeSpace);
}

TEST_F(HDDPageTest, AllDoneOnADeviceThatNeedsARebootAsksWithoutRefreshing) {
    // The type number is what makes the difference: on this recorder a finished format asks for a
    // reboot, where the demo recorder reports success and refreshes the table.
    AddRecorderOfType("nvr202", "192.0.2.171", 202);
    ASSERT_NE(nullptr, OpenPage("192.0.2.171"));
    TakeEvents();
    EXPECT_TRUE(Button("m_pHDDModBtn")->isHidden());
    EXPECT_TRUE(Button("m_pLogBackupBtn")->isHidden());
    ClickCell(1, 0, true);
    auto* label = Field<QLabel>(m_page, "m_plabelFormatHDDNum");
    std::vector<std::string> asked;
    // This runs while a question is still open and notes two things for each: the label's text and
    // the number of disk reads so far. Two questions give four entries, 0 and 1 for the
    // confirmation, 2 and 3 for the reboot. After the run the label is already cleared, so its
    // text can be seen at no other moment.
    m_whileAsked = [&](const std::string& event) {
        asked.push_back(label->text().toStdString());
        size_t reads = 0;
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            reads += call.function == "NET_DVR_GetDVRWorkState_V30" ||
                     (call.function == "NET_DVR_GetDVRConfig" &&
                      call.detail.find("command=" + std::to_string(kDiskListGet) + " ") != std::string::npos);
        }
        asked.push_back(std::to_string(reads) + " reads");
        (void)event;
    };
    // The first answer accepts the format and the second declines the reboot. They are used up in
    // the order in which the questions come.
    m_answers = {1, 0};
    Button("m_pHDDFromatBtn")->click();
    // The log is cleared after the start, so the reads counted at the second question are those
    // made during and after the run, not those of the opening.
    simctl::ClearCallLog();
    StepFormat(20);
    EXPECT_FALSE(m_page->Formatting());
    EXPECT_EQ((std::vector<std::string>{"? Are you sure you want to format selected HDD?",
                                        "? HDD formatting succeed. This will take effect after rebooting device, "
                                        "reboot now?"}),
              TakeEvents());
    ASSERT_EQ(4u, asked.size());
    EXPECT_EQ("Format Completed", asked[2]) << "the label while the question is open";
    EXPECT_EQ("0 reads", asked[3]) << "no refresh before the reboot";
    // Once the question is answered the label is emptied. The checks that follow hold for the
    // declined reboot: no refresh is made up for, no reboot is sent, and the page is usable again.
    EXPECT_TRUE(label->text().isEmpty());
    EXPECT_EQ(0u, CallsOf("NET_DVR_GetDVRWorkState_V30"));
    EXPECT_EQ(0u, CallsOf("NET_DVR_RebootDVR")) << "declined";
    EXPECT_TRUE(m_page->isEnabled());
}

TEST_F(HDDPageTest, ADeviceWithRecyclingOffersReadWriteAndArchiveOnly) {
    AddRecorderOfType("cvr203", "192.0.2.172", 203);
    ASSERT_NE(nullptr, OpenPage("192.0.2.172"));
    TakeEvents();
    CTableView* table = Table();
    EXPECT_FALSE(table->isColumnHidden(8));
    // The rows are compared with the device's own bytes and not with fixed texts. Offset 24 of a
    // disk entry holds the recycling flag: for row 1 that is byte 8 + 144 + 24 = 176, and any
    // value but 0 reads Yes.
    const std::vector<uint8_t> before = DeviceBlock(kDiskListGet, "cvr203");
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(before[8 + 144 * row + 24] != 0 ? QStringLiteral("Yes") : QStringLiteral("No"),
                  table->GetText(row, 8))
            << row;
    }
    std::vector<std::string> offered;
    // The handler lists what the dialog offers before it answers. It asks isHidden() and not
    // isVisible(), because the children of a dialog that has not been shown are not visible even
    // when they are meant to be seen.
    m_dialogAnswer = [&offered](QDialog& dialog) {
        auto* attribute = dynamic_cast<CHDDAttribute*>(&dialog);
        if (attribute == nullptr) {
            return 0;
        }
        for (const char* name :
             {"radioButton_Default", "radioButton_Redundant", "radioButton_ReadOnly", "radioButton_Archive"}) {
            if (!Field<QRadioButton>(attribute, name)->isHidden()) {
                offered.push_back(name);
            }
        }
        if (Field<QComboBox>(attribute, "m_pcomboBoxGroup")->isHidden()) {
            offered.push_back("no group row");
        }
        Field<QRadioButton>(attribute, "radioButton_Archive")->setChecked(true);
        attribute->SaveHDDAttribute();
        return attribute->result();
    };
    ClickCell(1, 2, false);
    Button("m_pHDDModBtn")->click();
    EXPECT_EQ((std::vector<std::string>{"radioButton_Default", "radioButton_Archive", "no group row"}), offered);
    // This handler leaves no event of its own, so an empty list means that the save raised neither
    // an error nor a question.
    EXPECT_TRUE(TakeEvents().empty());
    const std::vector<uint8_t> block = DeviceBlock(kDiskListGet, "cvr203");
    // The second disk's entry starts at 8 + 144 = 152. The attribute stands at 168, where 3 means
    // archive, and the group at 172. The group must come back unchanged although the dialog hides
    // its row.
    EXPECT_EQ(3, block[8 + 144 + 16]) << "archive";
    uint32_t group = 0;
    std::memcpy(&group, &block[8 + 144 + 20], 4);
    EXPECT_EQ(1u, group) << "the group it had";
}

// At the program's font the group label needs more than the 100 px its
// form caps it at, and the recorder's three attributes more than the
// dialog's 342 px hold beside one another: the label grows to its text and
// the dialog as wide as the attributes need, so each reads whole.
TEST_F(HDDPageTest, TheAttributeDialogReadsWholeAtTheProgramsFont) {
    const QFont before = QApplication::font();
    // The font is set for the whole application before the window is built, so that each widget
    // measures its text with it. It is put back once the dialog has been answered.
    QApplication::setFont(KeloProgramFont());
    ASSERT_NE(nullptr, OpenPage());
    TakeEvents();
    bool shown = false;
    m_dialogAnswer = [&shown](QDialog& dialog) {
        auto* attribute = dynamic_cast<CHDDAttribute*>(&dialog);
        if (attribute == nullptr) {
            return 0;
        }
        // The checks below run inside the handler. If the dialog did not open they would not run
        // and the test would pass with nothing tested; the flag is checked at the end for that
        // reason.
        shown = true;
        // As the page's exec shows it.
        attribute->show();
        // The layout is worked out when the events are delivered. Texts measured before that would
        // be compared with widths that do not hold yet.
        QCoreApplication::processEvents();
        const std::vector<std::string> cut = DescribeEachCutText(FindCutTexts(attribute));
        EXPECT_TRUE(cut.empty()) << cut.size() << " cut, first: " << (cut.empty() ? "" : cut[0]);
        for (const char* name : {"radioButton_Default", "radioButton_Redundant", "radioButton_ReadOnly"}) {
            EXPECT_TRUE(Field<QRadioButton>(attribute, name)->isVisible()) << name;
        }
        attribute->hide();
        // A 0 rejects the dialog, so the page has nothing to save and the test ends without an
        // event.
        return 0;
    };
    ClickCell(0, 2, false);
    Button("m_pHDDModBtn")->click();
    QApplication::setFont(before);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(HDDPageTest, AFailedDiskListSendShowsTheErrorAndTheDevicesValues) {
    ASSERT_NE(nullptr, OpenPage());
    TakeEvents();
    ChooseGroup(2);
    ClickCell(0, 2, false);
    // The fault is tied to the disk list's set number, so the reads that follow the failed send
    // still succeed. The events are the dialog and then the error.
    simctl::FailNextCall("NET_DVR_SetDVRConfig", NET_DVR_NETWORK_FAIL_CONNECT, 1, kDiskListSet);
    simctl::ClearCallLog();
    Button("m_pHDDModBtn")->click();
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(2u, events.size());
    EXPECT_EQ(0u, events[1].find("Error: ")) << events[1];
    EXPECT_EQ(1u, DiskList().struHDInfo[0].dwHdGroup);
    // The table was read again after the failure. Had the page kept the edited record, this cell
    // would read Group02 while the device still holds group 1.
    EXPECT_EQ(QStringLiteral("Group01"), Table()->GetText(0, 6)) << "the device's values, read again";
    EXPECT_EQ(0u, SetCalls(kGroupsSet));
    // The repair ran over what the device holds: no disk in group 2.
    const NET_DVR_HDGROUP_CFG_V40 groups = HubGroups(m_window->GetDevConfigUnify());
    // Group 2 would be in the hub if the repair had run over the edited disks. Over the disks as
    // the device holds them there is group 1 alone, and slot 1 stays empty.
    EXPECT_EQ(1u, groups.dwHDGroupCount);
    EXPECT_EQ(1u, groups.struHDGroupAttr[0].dwHDGroupNo);
    EXPECT_EQ(0u, groups.struHDGroupAttr[1].dwHDGroupNo);
}

TEST_F(HDDPageTest, ModifyRepairsTheGroupTableInTheHub) {
    // In the first case the slots 3, 0, 1, 2 are sorted to 1, 2, 3, 0. Group 1 comes from slot 2,
    // group 2 from slot 3 and group 3 from slot 0, so the channel bytes read 0x12, 0x13, 0x10. The
    // chosen group is the one the disk already has, so the sorting is the only change.
    const struct {
        const char* what;
        // One entry for each disk, which also sets the number of rows. In the last case twenty
        // disks are laid and the last one alone is in group 7; that group must still appear, so
        // the repair looks at more disks than there are group slots.
        std::vector<uint32_t> diskGroups;
        std::vector<uint32_t> groupSlots;
        // The count the record claims, whatever the slots say. With 16 claimed, group 5 finds no
        // place: it is not added although disk 1 is moved into it, group 2 goes because no disk
        // uses it, and group 1 is left alone with a count of 1.
        uint32_t count;
        int row;
        // In the third case disk 3 leaves group 3 for group 5. Group 3 has no disk left and goes,
        // group 5 is new and takes slot 1, and its channels are all zero because no slot had a
        // list for it.
        uint32_t chosen;
        std::vector<uint32_t> numbers;  // the first four slots after
        uint32_t countAfter;
        std::vector<int> channelsFrom;  // the slot whose channels each holds, -1 none
    } cases[] = {
        {"sorted, the channels moving along", {1, 2, 3}, {3, 0, 1, 2}, 3, 0, 1, {1, 2, 3, 0}, 3, {2, 3, 0}},
        {"16 groups in use: none added", {1, 1, 1}, {1, 2}, 16, 0, 5, {1, 0, 0, 0}, 1, {0}},
        {"the last disk of group 3 to a new group 5", {1, 1, 3}, {1, 3}, 2, 2, 5, {1, 5, 0, 0}, 2, {0, -1}},
        {"a disk in the 20th entry",
         {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 7},
         {1},
         1,
         0,
         1,
         {1, 7, 0, 0},
         2,
         {0, -1}},
    };
    ASSERT_NE(nullptr, OpenPage());
    TakeEvents();
    YKConfig::CDevConfigUnify* hub = m_window->GetDevConfigUnify();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LayDiskGroups(kDemoRecorderId, c.diskGroups);
        LayGroups(kDemoRecorderId, c.groupSlots, c.count);
        const std::vector<uint8_t> deviceGroups = DeviceBlock(kGroupsGet);
        // The hub may still hold the groups of the case before. The refresh makes it take the
        // record just laid, and its return value is not needed.
        HubGroups(hub, 1);
        Button("m_pBtnUpateAll")->click();
        ASSERT_EQ(static_cast<int>(c.diskGroups.size()), Table()->GetRowCount());
        ChooseGroup(c.chosen);
        ClickCell(c.row, 2, false);
        simctl::ClearCallLog();
        Button("m_pHDDModBtn")->click();
        EXPECT_EQ((std::vector<std::string>{"attribute HDD Attribute Settings"}), TakeEvents());
        EXPECT_EQ(1u, SetCalls(kDiskListSet));
        EXPECT_EQ(0u, SetCalls(kGroupsSet));
        // The whole block is compared, not just the numbers, so any write to the device's group
        // table would show, even one that kept the groups.
        EXPECT_EQ(deviceGroups, DeviceBlock(kGroupsGet)) << "the device keeps its group table";
        const NET_DVR_HDGROUP_CFG_V40 groups = HubGroups(hub);
        std::vector<uint32_t> numbers;
        for (size_t slot = 0; slot < 4; ++slot) {
            numbers.push_back(groups.struHDGroupAttr[slot].dwHDGroupNo);
        }
        EXPECT_EQ(c.numbers, numbers);
        EXPECT_EQ(c.countAfter, groups.dwHDGroupCount);
        // The first and the last byte of the 2048 channel bytes are checked, so a list moved in
        // part would be noticed. A from of 2 expects 0x12 in both places, and -1 expects zeros.
        for (size_t slot = 0; slot < c.channelsFrom.size(); ++slot) {
            const int from = c.channelsFrom[slot];
            const uint8_t expected = from < 0 ? 0 : static_cast<uint8_t>(0x10 + from);
            EXPECT_EQ(expected, groups.struHDGroupAttr[slot].byHDGroupChans[0]) << slot;
            EXPECT_EQ(expected, groups.struHDGroupAttr[slot].byHDGroupChans[2047]) << slot;
        }
    }
}

// A group record with channel lists: slot s gets numbers[s] and lists[s].
std::vector<uint8_t> GroupBlock(uint32_t count, const std::vector<uint32_t>& numbers,
                                const std::vector<std::vector<int32_t>>& lists) {
    return kelotest::HDGroupRecordBytes(count, numbers, lists);
}

// Reads the start of a slot's channel list as 32-bit numbers. Slot 0's list begins at byte 16 and
// the slots are 2116 bytes apart, so slot 1's begins at 2132. The entries are copied without a
// look at the end mark, so a caller asks for one entry more than the channels to see the -1 that
// closes the list.
std::vector<int32_t> GroupList(const std::vector<uint8_t>& block, size_t slot, size_t entries) {
    std::vector<int32_t> list(entries);
    std::memcpy(list.data(), &block[16 + 2116 * slot], 4 * entries);
    return list;
}

// Adds the disk group sub-page. LayMode has to run before the page is opened or updated, since
// that is when the mode is read, and the camera helpers need a group page, which exists once disk
// groups have been shown.
class HDDGroupSubPageTest : public HDDPageTest {
protected:
    void LayMode(uint8_t mode) {
        std::vector<uint8_t> device = DeviceBlock(kDeviceGet);
        device[136] = mode;
        ASSERT_TRUE(simctl::WriteDeviceConfig(kDemoRecorderId, kDeviceGet, -1, device));
    }
    // Null as long as the sub-page has not been made. Tests use this to show that a mode not yet
    // chosen has no page.
    YKConfig::CHDDGroupAttribute* GroupPage() const { return m_page->findChild<YKConfig::CHDDGroupAttribute*>(); }
    CTableView* Cameras() const { return Field<CTableView>(GroupPage(), "m_ptableWidget_Channel"); }
    std::vector<std::string> Ticked() const {
        std::vector<std::string> ticked;
        for (int row = 0; row < Cameras()->GetRowCount(); ++row) {
            if (Cameras()->GetCheckState(row, 0) == Qt::Checked) {
                ticked.push_back(Cameras()->GetText(row, 0).toStdString());
            }
        }
        return ticked;
    }
    // Rows are found by the text shown, so a test does not depend on the order of the cameras. A
    // camera that is not listed gives -1, which must not be passed on as a row.
    int CameraRow(const char* text) const {
        for (int row = 0; row < Cameras()->GetRowCount(); ++row) {
            if (Cameras()->GetText(row, 0) == QLatin1String(text)) {
                return row;
            }
        }
        return -1;
    }
    void Apply() { YKConfig::ConfirmButtonOf(GroupPage())->click(); }
};

TEST_F(HDDGroupSubPageTest, TheShownGroupsCamerasAreTickedAndApplySendsEveryGroup) {
    LayMode(0);
    // Slot 0 empty, so the first group shown is slot 1's; it lists a camera
    // the table cannot show (65) besides IP camera 1 (33).
    ASSERT_TRUE(
        simctl::WriteDeviceConfig(kDemoRecorderId, kGroupsGet, -1, GroupBlock(2, {0, 1, 2}, {{}, {33, 65}, {34}})));
    ASSERT_NE(nullptr, OpenPage());
    TakeEvents();
    ASSERT_NE(nullptr, GroupPage());
    EXPECT_EQ(GroupPage(), Field<QStackedWidget>(m_page, "m_pHDDModeStackedWidget")->currentWidget());
    EXPECT_TRUE(GroupPage()->isEnabled());
    auto* groups = Field<QComboBox>(GroupPage(), "m_pcomboBoxGroup");
    ASSERT_EQ(2, groups->count());
    EXPECT_EQ(QStringLiteral("HDD Group 01"), groups->itemText(0));
    EXPECT_EQ(0, CameraRow("IP Camera 01")) << "IP cameras named by their slot";
    EXPECT_EQ((std::vector<std::string>{"IP Camera 01"}), Ticked()) << "the shown group's cameras";

    const int second = CameraRow("IP Camera 02");
    ASSERT_LE(0, second);
    // An edit of the first group that is not saved by itself. Choosing index 0 again changes
    // nothing, as the box emits no signal for the index it already has, so the ticks stay.
    Cameras()->SetCheckState(second, 0, true);
    groups->setCurrentIndex(0);  // the current group again
    EXPECT_EQ((std::vector<std::string>{"IP Camera 01", "IP Camera 02"}), Ticked());
    // Changing the group puts the ticks of the one left aside and shows those of the new one. The
    // save below must then contain the first group's edit although the second is on show.
    groups->setCurrentIndex(1);
    EXPECT_EQ((std::vector<std::string>{"IP Camera 02"}), Ticked());
    simctl::ClearCallLog();
    Apply();
    EXPECT_TRUE(TakeEvents().empty()) << "a save in the device's own mode is silent";
    EXPECT_EQ(1u, SetCalls(kGroupsSet));
    EXPECT_EQ(0u, SetCalls(1101)) << "the mode stays";
    const std::vector<uint8_t> block = DeviceBlock(kGroupsGet);
    // The ticked channels come first, 33 and 34, then channel 65, which the table cannot show and
    // which must not be lost, and -1 closes the list. Rebuilt from the ticks alone, the list would
    // end after 34.
    EXPECT_EQ((std::vector<int32_t>{33, 34, 65, -1}), GroupList(block, 1, 4))
        << "the edit of the first group kept, channel 65 after the ticked ones";
    EXPECT_EQ((std::vector<int32_t>{34, -1}), GroupList(block, 2, 2));

    // A device without groups: nothing to choose, nothing applied.
    ASSERT_TRUE(simctl::WriteDeviceConfig(kDemoRecorderId, kGroupsGet, -1, GroupBlock(0, {}, {})));
    Button("m_pBtnUpateAll")->click();
    EXPECT_EQ(0, groups->count());
    EXPECT_FALSE(GroupPage()->isEnabled());
    simctl::ClearCallLog();
    // The save is called directly because the disabled page would swallow a click on its button.
    // The method itself has to refuse when there is no group to write.
    GroupPage()->SaveHDDGroupInfo();
    EXPECT_EQ(0u, SetCalls(kGroupsSet));
    EXPECT_EQ(0u, SetCalls(1101));
}

TEST_F(HDDGroupSubPageTest, TheDemoRecordersOneGroupRecordsEveryCamera) {
    ASSERT_NE(nullptr, OpenPage());
    ASSERT_NE(nullptr, GroupPage());
    EXPECT_TRUE(GroupPage()->isEnabled());
    auto* groups = Field<QComboBox>(GroupPage(), "m_pcomboBoxGroup");
    ASSERT_EQ(1, groups->count());
    EXPECT_EQ(QStringLiteral("HDD Group 01"), groups->itemText(0));
    // Four cameras are in the table, while the group's list holds eight channels. The other four
    // have no row, so the ticks alone do not show the whole list.
    EXPECT_EQ((std::vector<std::string>{"IP Camera 01", "IP Camera 02", "IP Camera 03", "IP Camera 04"}), Ticked());
    EXPECT_EQ((std::vector<int32_t>{33, 34, 35, 36, 37, 38, 39, 40, -1}), GroupList(DeviceBlock(kGroupsGet), 0, 9))
        << "all eight channels, then free entries";
}

// Disk groups applied while the device stores by quotas: the device's mode
// is written first and the reboot question follows.
struct SModeSwitchCase {
    // A refused write still counts as a call, so this flag changes the events but not the number
    // of writes. The unreadable device parameters are what brings that number to 0.
    bool groupWriteFails;
    bool deviceReadFails;
    std::vector<std::string> events;  // each event's start
    uint8_t modeAfter;
    size_t writes;  // of the device parameters and of the groups, each
};

class HDDGroupModeSwitchTest : public HDDGroupSubPageTest {
protected:
    // The device stores by quotas, mode 1, and its one group lists channel 33. The run goes from
    // choosing disk groups over ticking a second camera to Apply, and the case says which step
    // fails.
    void SwitchAndApply(const SModeSwitchCase& c) {
        LayMode(1);
        ASSERT_TRUE(simctl::WriteDeviceConfig(kDemoRecorderId, kGroupsGet, -1, GroupBlock(1, {1}, {{33}})));
        ASSERT_NE(nullptr, OpenPage());
        TakeEvents();
        auto* modes = Field<QComboBox>(m_page, "m_pHDDModeComboBox");
        EXPECT_EQ(1, modes->currentData().toInt());
        EXPECT_EQ(nullptr, GroupPage()) << "made when first chosen";
        simctl::ClearCallLog();
        modes->setCurrentIndex(modes->findData(0));
        ASSERT_NE(nullptr, GroupPage());
        EXPECT_EQ(0u, SetCalls(1101)) << "choosing a mode writes nothing";
        Cameras()->SetCheckState(CameraRow("IP Camera 02"), 0, true);
        // The faults are planted after the sub-page is filled, so they meet the save and not the
        // reads that went before it.
        if (c.groupWriteFails) {
            simctl::FailNextCall("NET_DVR_SetDVRConfig", NET_DVR_NETWORK_FAIL_CONNECT, 1, kGroupsSet);
        }
        if (c.deviceReadFails) {
            // The hub forgets what it read, so the save asks the device.
            YKConfig::CDevConfigUnify* hub = m_window->GetDevConfigUnify();
            hub->GetDvrConfigByID(8)->SetUserID(hub->GetUserID());
            simctl::FailCommand(kDemoRecorderId, kDeviceGet, simctl::kAnyChannel, NET_DVR_NETWORK_FAIL_CONNECT);
        }
        simctl::ClearCallLog();
        // The reboot question is declined in every case, so a missing reboot call and an open
        // window are right for all of them. In the case without that question the answer is simply
        // not used.
        m_answers = {0};
        Apply();
        const std::vector<std::string> events = TakeEvents();
        ASSERT_EQ(c.events.size(), events.size());
        for (size_t i = 0; i < events.size(); ++i) {
            EXPECT_EQ(0u, events[i].find(c.events[i])) << events[i];
        }
        // The planted faults go before the device is looked at, so that what follows checks its
        // state and not the fault.
        simctl::ClearFaults();
        EXPECT_EQ(c.modeAfter, DeviceBlock(kDeviceGet)[136]);
        EXPECT_EQ(c.writes, SetCalls(1101));
        EXPECT_EQ(c.writes, SetCalls(kGroupsSet));
        EXPECT_EQ(0u, CallsOf("NET_DVR_RebootDVR")) << "declined";
        EXPECT_TRUE(m_window->isVisible()) << "a declined reboot keeps the window";
    }
};

const char* const kRebootQuestion =
    "? Save successful. The parameters will take effect after rebooting device, reboot now?";

TEST_F(HDDGroupModeSwitchTest, TheGroupsWrittenThenTheRebootQuestion) {
    // The mode byte goes from 1 to 0, with one write of the device parameters and one of the
    // groups. The question is the only event: a save that went through is told by the question
    // itself.
    SwitchAndApply({false, false, {kRebootQuestion}, 0, 1});
}

TEST_F(HDDGroupModeSwitchTest, ARefusedGroupWriteStillAsksForTheReboot) {
    // The mode has been written by the time the groups are refused, so the device does need its
    // reboot. The error comes first and the question after it, and the mode byte is 0 all the
    // same.
    SwitchAndApply({true, false, {"Error: ", kRebootQuestion}, 0, 1});
}

TEST_F(HDDGroupModeSwitchTest, UnreadableDeviceParametersWriteNothing) {
    // The mode cannot be changed without the record it stands in, so the save stops there. The
    // mode byte stays 1 and the groups are not sent either; groups alone would leave the device
    // with half the change.
    SwitchAndApply({false, true, {"Error: Get device parameters failed."}, 1, 0});
}

// The quota and draw-frame sub-pages under the demo recorder's disk table.
const uint32_t kQuotaGet = 1278;
const uint32_t kQuotaSet = 1279;
const uint32_t kSharesGet = 6109;
const uint32_t kSharesSet = 6110;
const uint32_t kDeviceSet = 1101;

// The quota and draw-frame pages are reached through pointers that are null until their mode has
// been shown; the helpers for their fields need the page to exist. Quota blocks are addressed by
// channel, and the demo recorder's first IP camera is channel 33.
class HDDStorageModeTest : public HDDGroupSubPageTest {
protected:
    static std::vector<uint8_t> QuotaBlock(int32_t channel) {
        std::vector<uint8_t> block;
        EXPECT_TRUE(simctl::ReadDeviceConfig(kDemoRecorderId, kQuotaGet, channel, &block));
        return block;
    }
    // The record quota is 64 bits wide and stored as two words, the high one at byte 60 and the
    // low one at 64. For a quota of 30 GB the high word is 0 and the low word 30 * 1024 = 30720; a
    // high word of 1 alone would stand for 4294967296 MB.
    static uint64_t RecordMB(int32_t channel) {
        const std::vector<uint8_t> block = QuotaBlock(channel);
        uint32_t high = 0;
        uint32_t low = 0;
        std::memcpy(&high, &block[60], 4);
        std::memcpy(&low, &block[64], 4);
        return (static_cast<uint64_t>(high) << 32) | low;
    }
    static void LayQuota(int32_t channel, uint32_t recordMB, uint32_t pictureMB, uint8_t recordRatio = 0,
                         uint8_t pictureRatio = 0) {
        // Starts from the block the device holds and changes four values in it: the low words of
        // the two quotas and the two ratios. The high words stay as they are, so the quotas laid
        // are right for a block whose high words are 0.
        std::vector<uint8_t> block = QuotaBlock(channel);
        std::memcpy(&block[16], &pictureMB, 4);
        std::memcpy(&block[64], &recordMB, 4);
        block[28] = pictureRatio;
        block[76] = recordRatio;
        ASSERT_TRUE(simctl::WriteDeviceConfig(kDemoRecorderId, kQuotaGet, channel, block));
    }
    static void LayShares(uint8_t ordinary, uint8_t drawFrame, uint8_t picture) {
        // The arguments come in the order of the page's boxes, while the block has the picture
        // share first, at byte 4, then ordinary and draw frame. Shares() uses the order of the
        // arguments, so the two can be compared directly.
        std::vector<uint8_t> block = DeviceBlock(kSharesGet);
        block[4] = picture;
        block[5] = ordinary;
        block[6] = drawFrame;
        ASSERT_TRUE(simctl::WriteDeviceConfig(kDemoRecorderId, kSharesGet, -1, block));
    }
    static void LaySoftware(const char* software) {
        // Disk groups and draw frame are part of each answer built here, and the argument adds
        // what is said about quotas. The mode box therefore has other items even when quotas are
        // not offered.
        simctl::SetAbilityAnswer(kDemoRecorderId, 1,
                                 std::string("<BasicCapability version=\"2.0\"><HardwareCapability><IPChannelNum>8"
                                             "</IPChannelNum></HardwareCapability><SoftwareCapability>"
                                             "<HDgroupConfig>true</HDgroupConfig><DrawFrameRecord>true"
                                             "</DrawFrameRecord>") +
                                     software + "</SoftwareCapability></BasicCapability>");
    }
    QComboBox* Modes() const { return Field<QComboBox>(m_page, "m_pHDDModeComboBox"); }
    QStackedWidget* Stack() const { return Field<QStackedWidget>(m_page, "m_pHDDModeStackedWidget"); }
    YKConfig::CDiskQuotaCfg* QuotaPage() const { return m_page->findChild<YKConfig::CDiskQuotaCfg*>(); }
    YKConfig::CHDDDrawFrame* FramePage() const { return m_page->findChild<YKConfig::CHDDDrawFrame*>(); }
    QComboBox* QuotaCameras() const { return Field<QComboBox>(QuotaPage(), "m_pChannelCmb"); }
    QLineEdit* RecordEdit() const { return Field<QLineEdit>(QuotaPage(), "m_pRecordQuotaEdit"); }
    QLineEdit* PictureEdit() const { return Field<QLineEdit>(QuotaPage(), "m_pSnapshotQuotaEdit"); }
    QSpinBox* Box(const char* name) const { return Field<QSpinBox>(FramePage(), name); }
    std::vector<int> Shares() const {
        return {Box("m_pOrdinaryspinBox")->value(), Box("m_pDrawFramespinBox")->value(),
                Box("m_pPicturespinBox")->value()};
    }
    // Counts reads of one command in the call log since it was last cleared. The space at the end
    // of the wanted text keeps a number from matching a longer one that starts with it.
    size_t GetCalls(uint32_t command) const {
        size_t count = 0;
        const std::string wanted = "command=" + std::to_string(command) + " ";
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            count += call.function == "NET_DVR_GetDVRConfig" && call.detail.find(wanted) != std::string::npos ? 1 : 0;
        }
        return count;
    }
    static bool Has(const std::vector<std::string>& events, const char* text) {
        for (const std::string& event : events) {
            if (event.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
};

const char* const kCapacityText = "Max record & image capacity of all channels exceeds the total HDD capacity.";

TEST_F(HDDStorageModeTest, QuotasShownPerCameraAndOnlyTheChangedOnesSent) {
    LayMode(1);
    LayQuota(34, 20 * 1024, 3 * 1024);
    ASSERT_NE(nullptr, OpenPage());
    TakeEvents();
    ASSERT_NE(nullptr, QuotaPage());
    EXPECT_EQ(QuotaPage(), Stack()->currentWidget());
    EXPECT_TRUE(QuotaPage()->isEnabled());
    ASSERT_EQ(4, QuotaCameras()->count());
    EXPECT_EQ(QStringLiteral("IP Camera 01"), QuotaCameras()->itemText(0));
    // The item carries the channel index, which counts from 0, while the device's blocks are
    // addressed from 1: index 32 is channel 33.
    EXPECT_EQ(32, QuotaCameras()->itemData(0).toInt());
    EXPECT_EQ(QStringLiteral("100"), RecordEdit()->text());
    EXPECT_EQ(QStringLiteral("10"), PictureEdit()->text());
    EXPECT_FALSE(PictureEdit()->isHidden());
    EXPECT_TRUE(Field<QSpinBox>(QuotaPage(), "editPercentRecord")->isHidden());
    QuotaCameras()->setCurrentIndex(1);
    // The page shows GB and the block holds MB: the 20 * 1024 laid above reads 20 and the 3 * 1024
    // reads 3.
    EXPECT_EQ(QStringLiteral("20"), RecordEdit()->text());
    EXPECT_EQ(QStringLiteral("3"), PictureEdit()->text());

    // No change: nothing sent, and in its own mode nothing asked.
    simctl::ClearCallLog();
    YKConfig::ConfirmButtonOf(QuotaPage())->click();
    EXPECT_EQ(0u, SetCalls(kQuotaSet));
    EXPECT_EQ(0u, SetCalls(kDeviceSet));
    EXPECT_TRUE(TakeEvents().empty());

    // The text is taken over when the camera changes, so the edit of channel 34 must outlast the
    // switch to channel 35. The second edit is still in its field when Return applies the page.
    RecordEdit()->setText(QStringLiteral("30"));
    QuotaCameras()->setCurrentIndex(2);
    RecordEdit()->setText(QStringLiteral("40"));
    simctl::ClearCallLog();
    Press(QuotaPage(), Qt::Key_Return);
    // Two cameras were edited, so two quotas go out. Channel 33 was on show first and was not
    // touched; it keeps its 100 GB and is not sent.
    EXPECT_EQ(2u, SetCalls(kQuotaSet));
    EXPECT_EQ(30u * 1024u, RecordMB(34));
    EXPECT_EQ(40u * 1024u, RecordMB(35));
    EXPECT_EQ(100u * 1024u, RecordMB(33));
    EXPECT_TRUE(TakeEvents().empty());
    simctl::ClearCallLog();
    // A second Apply must find nothing to do. This holds if the values sent become the ones that
    // later edits are compared with.
    YKConfig::ConfirmButtonOf(QuotaPage())->click();
    EXPECT_EQ(0u, SetCalls(kQuotaSet)) << "what was sent is what the device holds";
}

TEST_F(HDDStorageModeTest, QuotasBeyondTheDisksAreRefusedAndAFailedSendIsSentAgain) {
    LayMode(0);
    ASSERT_NE(nullptr, OpenPage());
    Modes()->setCurrentIndex(Modes()->findData(1));
    ASSERT_NE(nullptr, QuotaPage());
    TakeEvents();
    // Each number is within the range of its field; it is the sum over the cameras, two of them at
    // 65535 GB, that goes beyond the disks. The refusal comes before the first send.
    RecordEdit()->setText(QStringLiteral("65535"));
    QuotaCameras()->setCurrentIndex(1);
    RecordEdit()->setText(QStringLiteral("65535"));
    simctl::ClearCallLog();
    YKConfig::ConfirmButtonOf(QuotaPage())->click();
    EXPECT_TRUE(Has(TakeEvents(), kCapacityText));
    EXPECT_EQ(0u, SetCalls(kQuotaSet));

    // The three cameras are set out of order on purpose of the count below: the sends go by
    // channel, 33, 34 and 35, whichever was edited first, so the second call is channel 34.
    RecordEdit()->setText(QStringLiteral("50"));
    QuotaCameras()->setCurrentIndex(0);
    RecordEdit()->setText(QStringLiteral("60"));
    QuotaCameras()->setCurrentIndex(2);
    RecordEdit()->setText(QStringLiteral("70"));
    // The second send (channel 34) fails; the others still go.
    simctl::FailNthCall("NET_DVR_SetDVRConfig", NET_DVR_NETWORK_FAIL_CONNECT, 2, kQuotaSet);
    simctl::ClearCallLog();
    m_answers = {0};
    YKConfig::ConfirmButtonOf(QuotaPage())->click();
    std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Error: "));
    // All three are tried although the second is refused. The device then holds 60 and 70 for the
    // outer two and still the old 100 for channel 34.
    EXPECT_EQ(3u, SetCalls(kQuotaSet));
    EXPECT_EQ(0u, SetCalls(kDeviceSet)) << "the mode is switched only when every quota went";
    EXPECT_EQ(60u * 1024u, RecordMB(33));
    EXPECT_EQ(100u * 1024u, RecordMB(34));
    EXPECT_EQ(70u * 1024u, RecordMB(35));
    simctl::ClearFaults();

    simctl::ClearCallLog();
    m_answers = {0};
    // The same button again, with nothing typed in between. Channels 33 and 35 count as sent and
    // channel 34 does not, so one send is left; with it through, the mode is written and the
    // reboot question follows.
    YKConfig::ConfirmButtonOf(QuotaPage())->click();
    events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find(kRebootQuestion));
    EXPECT_EQ(1u, SetCalls(kQuotaSet)) << "channel 34 only";
    EXPECT_EQ(50u * 1024u, RecordMB(34));
    EXPECT_EQ(1, DeviceBlock(kDeviceGet)[136]);
    EXPECT_EQ(0u, CallsOf("NET_DVR_RebootDVR"));
    EXPECT_TRUE(m_window->isVisible());
}

// A number past a quota's range stands as typed; neither leaving the camera
// nor Apply keeps it cut: both refuse it at the field with its range, and
// the camera choice stays on the camera whose field holds it.
TEST_F(HDDStorageModeTest, AQuotaPastItsRangeStandsAndIsRefusedAtTheCameraChangeAndApply) {
    LayMode(1);
    LayQuota(34, 20 * 1024, 3 * 1024);
    ASSERT_NE(nullptr, OpenPage());
    TakeEvents();
    ASSERT_NE(nullptr, QuotaPage());
    // A widget has the focus only within the active window, and the focus is checked below.
    QApplication::setActiveWindow(m_window);
    const struct {
        const char* field;
        const char* typed;
    } cases[] = {
        {"m_pRecordQuotaEdit", "65536"},
        {"m_pSnapshotQuotaEdit", "70000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        QuotaCameras()->setCurrentIndex(1);
        ASSERT_EQ(33, QuotaCameras()->currentData().toInt());
        QLineEdit* edit = Field<QLineEdit>(QuotaPage(), c.field);
        const QString before = edit->text();
        // The number is typed key by key, since setText() passes by any limit that acts on input.
        // A field that cut or refused the sixth step past its range would show it here.
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, QString::fromLatin1(c.typed));
        EXPECT_EQ(QString::fromLatin1(c.typed), edit->text()) << "the number was cut as it was typed";

        // The tip is hidden before each of the two refusals, so a tip seen afterwards was raised
        // by that refusal and is not left over from the one before.
        YKConfig::CToolTip::HideTipImmediately();
        simctl::ClearCallLog();
        // The box is moved to index 2 and the page has to move it back to index 1, whose data is
        // 33. Otherwise the refused number would stand in the field of another camera.
        QuotaCameras()->setCurrentIndex(2);
        EXPECT_EQ(33, QuotaCameras()->currentData().toInt()) << "the camera choice stays";
        EXPECT_EQ(QString::fromLatin1(c.typed), edit->text());
        EXPECT_TRUE(YKConfig::CToolTip::isVisible());
        EXPECT_EQ(QStringLiteral("0-65535"), YKConfig::CToolTip::text());
        EXPECT_TRUE(edit->hasFocus());
        EXPECT_TRUE(TakeEvents().empty()) << "the refusal is told at the field only";

        YKConfig::CToolTip::HideTipImmediately();
        YKConfig::ConfirmButtonOf(QuotaPage())->click();
        EXPECT_EQ(0u, SetCalls(kQuotaSet));
        EXPECT_EQ(0u, SetCalls(kDeviceSet));
        EXPECT_TRUE(YKConfig::CToolTip::isVisible());
        EXPECT_EQ(QStringLiteral("0-65535"), YKConfig::CToolTip::text());
        EXPECT_TRUE(TakeEvents().empty());
        YKConfig::CToolTip::HideTipImmediately();

        // Mended, the camera changes and its entry is the value shown.
        edit->setText(before);
        // With the old value back in the field the same change goes through, to channel index 34.
        // Going back to the camera checks that neither refusal left the number that was too large
        // in its entry.
        QuotaCameras()->setCurrentIndex(2);
        EXPECT_EQ(34, QuotaCameras()->currentData().toInt());
        QuotaCameras()->setCurrentIndex(1);
        EXPECT_EQ(before, edit->text());
    }
}

// The way an operator goes: a recorder storing by disk groups switched to
// quotas from the disk page.
TEST_F(HDDStorageModeTest, TheLibraryRoadThroughQuotas) {
    LayMode(0);
    LayQuota(33, 20 * 1024, 1024);
    ASSERT_NE(nullptr, OpenPage());
    TakeEvents();
    simctl::ClearCallLog();
    Modes()->setCurrentIndex(Modes()->findData(1));
    EXPECT_EQ(0u, SetCalls(kDeviceSet)) << "choosing a mode writes nothing";
    ASSERT_NE(nullptr, QuotaPage());
    ASSERT_EQ(QStringLiteral("IP Camera 01"), QuotaCameras()->currentText());
    // 100 GB, which the device must hold afterwards as 100 * 1024 = 102400 MB. The camera on show
    // is the first one, channel 33.
    RecordEdit()->setText(QStringLiteral("100"));
    m_answers = {0};
    YKConfig::ConfirmButtonOf(QuotaPage())->click();
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find(kRebootQuestion));
    EXPECT_EQ(102400u, RecordMB(33));
    EXPECT_EQ(1, DeviceBlock(kDeviceGet)[136]);
    EXPECT_EQ(0u, CallsOf("NET_DVR_RebootDVR")) << "declined";
    EXPECT_TRUE(m_window->isVisible()) << "a declined reboot keeps the window";
}

TEST_F(HDDStorageModeTest, RatioModeShowsEachCamerasOwnRatios) {
    LaySoftware("<QuotaRatio>true</QuotaRatio>");
    LayMode(1);
    // The last two arguments are the record and the picture ratio: 40 and 5 for channel 33, 25 and
    // 15 for channel 34. The sizes in MB are laid as 0, since the size fields are hidden in this
    // mode.
    LayQuota(33, 0, 0, 40, 5);
    LayQuota(34, 0, 0, 25, 15);
    ASSERT_NE(nullptr, OpenPage());
    TakeEvents();
    ASSERT_NE(nullptr, QuotaPage());
    auto* record = Field<QSpinBox>(QuotaPage(), "editPercentRecord");
    auto* picture = Field<QSpinBox>(QuotaPage(), "editPercentPicture");
    EXPECT_FALSE(record->isHidden());
    EXPECT_TRUE(RecordEdit()->isHidden());
    EXPECT_TRUE(PictureEdit()->isHidden());
    // Channel index 0 is not a camera of this recorder: its entry is zero.
    EXPECT_EQ(0, record->value()) << "channel index 0's entry after loading";
    EXPECT_EQ(0, picture->value());
    record->setValue(30);
    picture->setValue(5);
    // Leaving the camera stores 30 and 5 for channel 33 and shows 25 and 15 for channel 34. Going
    // back must bring the edit and not the ratios read from the device.
    QuotaCameras()->setCurrentIndex(1);
    EXPECT_EQ(25, record->value()) << "a change shows the camera's own ratios";
    EXPECT_EQ(15, picture->value());
    QuotaCameras()->setCurrentIndex(0);
    EXPECT_EQ(30, record->value()) << "the edit kept for the camera left";
    EXPECT_EQ(5, picture->value());
    simctl::ClearCallLog();
    YKConfig::ConfirmButtonOf(QuotaPage())->click();
    EXPECT_EQ(1u, SetCalls(kQuotaSet)) << "only channel 33 changed";
    // The ratios stand at bytes 76 and 28 of the quota block, for record and picture. Channel 34
    // was shown but not changed and keeps its 25.
    EXPECT_EQ(30, QuotaBlock(33)[76]);
    EXPECT_EQ(5, QuotaBlock(33)[28]);
    EXPECT_EQ(25, QuotaBlock(34)[76]);
}

TEST_F(HDDStorageModeTest, TheQuotaCapabilitiesAsATable) {
    // NotSupportDiskQuota is more than a yes or no. With 0 quotas and pictures are there, with 2
    // the picture quota is missing, with 3 the page is shown but disabled, and with 1 quotas are
    // not offered. QuotaRatio puts the percentage boxes in place of the size fields, pictures
    // included, even where 2 would hide the picture size.
    const struct {
        const char* software;
        bool offered;
        bool enabled;
        bool pictureShown;
        bool ratioShown;
    } cases[] = {
        {"<NotSupportDiskQuota>0</NotSupportDiskQuota>", true, true, true, false},
        {"<NotSupportDiskQuota>0</NotSupportDiskQuota><QuotaRatio>true</QuotaRatio>", true, true, false, true},
        {"<NotSupportDiskQuota>2</NotSupportDiskQuota>", true, true, false, false},
        {"<NotSupportDiskQuota>2</NotSupportDiskQuota><QuotaRatio>true</QuotaRatio>", true, true, false, true},
        {"<NotSupportDiskQuota>3</NotSupportDiskQuota>", true, false, true, false},
        {"<NotSupportDiskQuota>1</NotSupportDiskQuota>", false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.software);
        LaySoftware(c.software);
        LayMode(1);
        ASSERT_NE(nullptr, OpenPage());
        TakeEvents();
        EXPECT_LE(0, Modes()->findData(1)) << "the device's own mode is shown, offered or not";
        EXPECT_EQ(c.offered, !Stack()->isHidden()) << "a mode not offered has no sub-page";
        // A mode that is not offered has no sub-page to look at, so the other columns of that row
        // of the table are not compared.
        if (c.offered) {
            ASSERT_NE(nullptr, QuotaPage());
            EXPECT_EQ(c.enabled, QuotaPage()->isEnabled());
            EXPECT_EQ(c.pictureShown, !PictureEdit()->isHidden());
            EXPECT_EQ(c.ratioShown, !Field<QSpinBox>(QuotaPage(), "editPercentPicture")->isHidden());
        }
        // The window is closed so that the next pass opens a new one and reads the capabilities
        // laid for it.
        m_window->close();
        QCoreApplication::processEvents();
    }
}

TEST_F(HDDStorageModeTest, WithoutDiskInformationEveryQuotaIsRefused) {
    ASSERT_NE(nullptr, Open());
    // The page is built on its own, outside the disk page, because there it would be given disk
    // information. The hub has to be set before the save is called.
    YKConfig::CDiskQuotaCfg page(nullptr);
    page.SetDevConfigUnify(m_window->GetDevConfigUnify());
    YKConfig::CDiskQuotaCfg::SQuotaTable quotas;
    std::memset(quotas.data(), 0, sizeof(quotas));
    // No disk information is handed in, just a zeroed table and two channels. The total then reads
    // -1.00, and even a quota of 0 is refused against it, with neither quotas nor mode sent.
    page.SetQuotaInfo(quotas, nullptr, 2);
    EXPECT_EQ(QStringLiteral("-1.00"), Field<QLabel>(&page, "m_pTotalLabel")->text());
    EXPECT_EQ(2, Field<QComboBox>(&page, "m_pChannelCmb")->count());
    Field<QLineEdit>(&page, "m_pRecordQuotaEdit")->setText(QStringLiteral("0"));
    simctl::ClearCallLog();
    page.OnSaveQuotaCfg();
    EXPECT_TRUE(Has(TakeEvents(), kCapacityText));
    EXPECT_EQ(0u, SetCalls(kQuotaSet));
    EXPECT_EQ(0u, SetCalls(kDeviceSet));
}

// The four-camera ATM recorder's analog cameras, with and without its IP
// channel parameters.
TEST_F(HDDStorageModeTest, AnalogCamerasListedByTheirEnableBytesOrAllWithoutIpParameters) {
    const char* const atm = "atm";
    ASSERT_NE(nullptr, Open("192.0.2.18"));
    std::vector<uint8_t> ip;
    ASSERT_TRUE(simctl::ReadDeviceConfig(atm, 1062, 0, &ip));
    // The enable bytes of the analog cameras start at byte 20 of this block, one for each camera.
    // Byte 21 is set to 0, so the second camera is the one turned off.
    for (int channel = 0; channel < 4; ++channel) {
        ip[20 + channel] = channel == 1 ? 0 : 1;
    }
    ASSERT_TRUE(simctl::WriteDeviceConfig(atm, 1062, 0, ip));
    const struct {
        const char* what;
        bool ipRefused;
        std::vector<std::string> cameras;
    } cases[] = {
        {"a disabled camera neither listed nor read", false, {"Camera 01", "Camera 03", "Camera 04"}},
        {"not supported: every analog camera", true, {"Camera 01", "Camera 02", "Camera 03", "Camera 04"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new page for each case, so the list cannot come from the case before.
        YKConfig::CDiskQuotaCfg page(nullptr);
        page.SetDevConfigUnify(m_window->GetDevConfigUnify());
        if (c.ipRefused) {
            // The error says that the device has no such record, which is not treated as a
            // failure: no box appears, and with no enable bytes to go by all four cameras are
            // listed.
            simctl::FailCommand(atm, 1062, simctl::kAnyChannel, NET_DVR_NOSUPPORT);
        }
        simctl::ClearCallLog();
        ASSERT_EQ(1, page.ShowWnd(1));
        simctl::ClearFaults();
        EXPECT_TRUE(TakeEvents().empty());
        auto* cameras = Field<QComboBox>(&page, "m_pChannelCmb");
        std::vector<std::string> listed;
        for (int row = 0; row < cameras->count(); ++row) {
            listed.push_back(cameras->itemText(row).toStdString());
        }
        EXPECT_EQ(c.cameras, listed);
        // One quota read for each listed camera: three in the first case, four in the second. A
        // disabled camera must not cost a read.
        EXPECT_EQ(c.cameras.size(), GetCalls(kQuotaGet));
    }
}

TEST_F(HDDStorageModeTest, DrawFrameSharesChainAndSave) {
    LayMode(2);
    LayShares(40, 50, 10);
    ASSERT_NE(nullptr, OpenPage());
    TakeEvents();
    ASSERT_NE(nullptr, FramePage());
    EXPECT_EQ(FramePage(), Stack()->currentWidget());
    EXPECT_TRUE(FramePage()->isEnabled());
    EXPECT_EQ((std::vector<int>{40, 50, 10}), Shares());
    Box("m_pDrawFramespinBox")->setValue(80);
    // The shares have to add up to 100. Draw frame at 80 leaves 20 for the other two; ordinary
    // comes down from 40 to 20 and picture from 10 to 0.
    EXPECT_EQ((std::vector<int>{20, 80, 0}), Shares()) << "the three boxes' slots in turn";
    simctl::ClearCallLog();
    Press(FramePage(), Qt::Key_Enter);
    EXPECT_TRUE(TakeEvents().empty()) << "its own mode: nothing asked";
    EXPECT_EQ(1u, SetCalls(kSharesSet));
    EXPECT_EQ(0u, SetCalls(kDeviceSet));
    const std::vector<uint8_t> block = DeviceBlock(kSharesGet);
    EXPECT_EQ(0, block[4]);
    EXPECT_EQ(20, block[5]);
    EXPECT_EQ(80, block[6]);

    // A refused write keeps the operator's values.
    Box("m_pOrdinaryspinBox")->setValue(30);
    // Raising ordinary from 20 to 30 takes the 10 from draw frame, as picture is already at 0: 30
    // + 70 + 0 is 100 again. These are the values that must still stand after the refused write.
    EXPECT_EQ((std::vector<int>{30, 70, 0}), Shares());
    simctl::FailNextCall("NET_DVR_SetDVRConfig", NET_DVR_NETWORK_FAIL_CONNECT, 1, kSharesSet);
    YKConfig::ConfirmButtonOf(FramePage())->click();
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_NE(std::string::npos, events[0].find("Save draw frame disk quota failed.")) << events[0];
    EXPECT_EQ((std::vector<int>{30, 70, 0}), Shares());
}

TEST_F(HDDStorageModeTest, DrawFrameSwitchesTheModeAndReportsAFailedSwitch) {
    for (const bool switchFails : {false, true}) {
        SCOPED_TRACE(switchFails ? "the mode write fails" : "the mode written");
        LayMode(0);
        // The shares laid add up to 105. They must appear as read, so filling the boxes may not
        // set off the balancing that a change by the operator does.
        LayShares(35, 40, 30);
        ASSERT_NE(nullptr, OpenPage());
        Modes()->setCurrentIndex(Modes()->findData(2));
        ASSERT_NE(nullptr, FramePage());
        EXPECT_EQ((std::vector<int>{35, 40, 30}), Shares()) << "shown as read until a change";
        TakeEvents();
        if (switchFails) {
            // The fault is tied to the device parameters, so the shares still go through. They are
            // sent once in both passes, and the difference lies in the mode byte and in what is
            // told.
            simctl::FailNextCall("NET_DVR_SetDVRConfig", NET_DVR_NETWORK_FAIL_CONNECT, 1, kDeviceSet);
        }
        m_answers = {0};
        simctl::ClearCallLog();
        YKConfig::ConfirmButtonOf(FramePage())->click();
        const std::vector<std::string> events = TakeEvents();
        ASSERT_EQ(1u, events.size());
        EXPECT_EQ(0u, events[0].find(switchFails ? "Error: " : kRebootQuestion)) << events[0];
        EXPECT_EQ(switchFails ? 0 : 2, DeviceBlock(kDeviceGet)[136]);
        EXPECT_EQ(1u, SetCalls(kSharesSet));
        simctl::ClearFaults();
        // The next pass lays mode 0 again and opens a new window, so the page starts from the
        // device's records and not from the pass before.
        m_window->close();
        QCoreApplication::processEvents();
    }
}

TEST_F(HDDStorageModeTest, AFailedReadDisablesTheSubPageUntilALaterLoadSucceeds) {
    LayMode(2);
    // The fault covers two reads: that of the opening and that of choosing draw frame again
    // further down. Both must leave the page disabled.
    simctl::FailCommand(kDemoRecorderId, kSharesGet, simctl::kAnyChannel, NET_DVR_NETWORK_FAIL_CONNECT, 2);
    ASSERT_NE(nullptr, OpenPage());
    const std::vector<std::string> events = TakeEvents();
    EXPECT_TRUE(Has(events, "Get draw frame disk quota failed.")) << (events.empty() ? "" : events[0]);
    ASSERT_NE(nullptr, FramePage());
    EXPECT_FALSE(FramePage()->isEnabled());
    simctl::ClearCallLog();
    // The slot is called directly, since the button of a disabled page takes no click. It has to
    // refuse by itself, or the zeros of a record that was not read would go to the device.
    FramePage()->OnSlotSettings();
    EXPECT_EQ(0u, SetCalls(kSharesSet)) << "a record that was not read is not written";

    // Another item shows its page and writes nothing; back again, the read
    // still fails; once it answers the page comes back.
    Modes()->setCurrentIndex(Modes()->findData(1));
    EXPECT_EQ(QuotaPage(), Stack()->currentWidget());
    EXPECT_EQ(0u, SetCalls(kDeviceSet));
    Modes()->setCurrentIndex(Modes()->findData(2));
    EXPECT_FALSE(FramePage()->isEnabled());
    TakeEvents();
    simctl::ClearFaults();
    // Update All reads the sub-page's record as well as the disks. With the fault gone the read
    // succeeds and the page is enabled again with no need to choose the mode anew.
    Button("m_pBtnUpateAll")->click();
    EXPECT_TRUE(FramePage()->isEnabled());
    EXPECT_EQ((std::vector<int>{30, 60, 10}), Shares()) << "the recorder's own shares";
}

TEST_F(HDDStorageModeTest, UpdateAllReloadsTheShownSubPageAndTheSameItemReloadsNothing) {
    LayMode(1);
    ASSERT_NE(nullptr, OpenPage());
    TakeEvents();
    ASSERT_NE(nullptr, QuotaPage());
    simctl::ClearCallLog();
    // Setting the index that is already current emits no signal, so the page has nothing to react
    // to and reads no quotas.
    Modes()->setCurrentIndex(Modes()->currentIndex());
    EXPECT_EQ(0u, GetCalls(kQuotaGet)) << "the shown item chosen again";
    LayQuota(33, 7 * 1024, 0);
    Button("m_pBtnUpateAll")->click();
    // Four cameras are listed, so four reads. The quota was changed on the device behind the
    // page's back, and the 7 in the field shows that the new value came from there.
    EXPECT_EQ(4u, GetCalls(kQuotaGet)) << "every listed camera read from the device again";
    EXPECT_EQ(QStringLiteral("7"), RecordEdit()->text());
}

// The attribute dialog on its own, as the page fills it.
TEST(HDDAttributeDialogTest, ShowsTheDiskAndReturnsTheChoice) {
    // The group box counts from 0 and the groups from 1, so group 3 selects index 2. Group 17 is
    // beyond the 16 items: nothing is selected and 0 comes back. Attribute 7 has no button, so
    // none is ticked and the 7 is returned unchanged.
    const struct {
        const char* what;
        int count;
        int attribute;
        uint32_t group;
        bool type203;
        int groupIndex;     // selected after the fill
        int ticked;         // the radio button ticked, -1 none
        uint32_t returned;  // the group taken back
        int attributeBack;
    } cases[] = {
        {"one disk", 1, 0, 3, false, 2, 0, 3, 0},
        {"group 17", 2, 1, 17, false, -1, 1, 0, 1},
        {"attribute 7", 2, 7, 1, false, 0, -1, 1, 7},
        {"type 203", 2, 3, 4, true, 3, 3, 4, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CHDDAttribute dialog(nullptr);
        // The number counts from 0, so 4 is shown as disk 5. The members have to be filled before
        // ShowHDDAttribute, which takes them over into the widgets.
        dialog.m_iHDDNo = 4;
        dialog.m_iHDDCount = c.count;
        dialog.m_iAttribute = c.attribute;
        dialog.m_dwGroupNo = c.group;
        dialog.m_bDeviceType = c.type203;
        dialog.ShowHDDAttribute();
        auto* disk = Field<QComboBox>(&dialog, "m_pcomboBoxHDD");
        EXPECT_EQ(1, disk->count());
        EXPECT_EQ(QStringLiteral("5"), disk->itemText(0));
        EXPECT_FALSE(disk->isEnabled());
        auto* groups = Field<QComboBox>(&dialog, "m_pcomboBoxGroup");
        EXPECT_EQ(16, groups->count());
        EXPECT_EQ(c.groupIndex, groups->currentIndex());
        const char* radios[] = {"radioButton_Default", "radioButton_Redundant", "radioButton_ReadOnly",
                                "radioButton_Archive"};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(i == c.ticked, Field<QRadioButton>(&dialog, radios[i])->isChecked()) << radios[i];
        }
        // Redundant needs a second disk, so it is enabled when there is more than one. Type 203
        // swaps read-only for archive and hides the groups, yet the group it was given, 4 in the
        // last case, is still handed back.
        EXPECT_EQ(c.count > 1, Field<QRadioButton>(&dialog, "radioButton_Redundant")->isEnabled());
        EXPECT_EQ(c.type203, Field<QRadioButton>(&dialog, "radioButton_ReadOnly")->isHidden());
        EXPECT_EQ(c.type203, groups->isHidden());
        EXPECT_EQ(!c.type203, Field<QRadioButton>(&dialog, "radioButton_Archive")->isHidden());
        dialog.SaveHDDAttribute();
        EXPECT_EQ(QDialog::Accepted, dialog.result());
        EXPECT_EQ(c.returned, dialog.m_dwGroupNo);
        EXPECT_EQ(c.attributeBack, dialog.m_iAttribute);
    }
}

// The page's two rows of disk buttons.
constexpr const char* kDiskButtons[] = {
    "m_pHDDModBtn",    "m_pHDDFromatBtn", "m_pBtnUpateAll", "m_pNPlusOneBtn",  "m_pSATASASConfigBtn",
    "m_pHDDDeleteBtn", "m_pMountBtn",     "m_pUnmountBtn",  "m_pLogBackupBtn", "m_pQuickConfigBtn",
};

// At a font where their texts fit, the disk buttons are as wide as the
// form makes them, 128 px, shown or not.
TEST_F(HDDPageTest, TheDiskButtonsAre128PixelsWideWhereTheirTextsFit) {
    const QFont before = QApplication::font();
    QFont small = KeloProgramFont();
    // The size is chosen so small that no text needs more than the form's width; a wider button
    // would then come from the layout and not from its text.
    small.setPointSize(6);
    QApplication::setFont(small);
    tagYKRemWndProperty property{};
    property.iWndWidth = 850;
    property.iWndHeight = 650;
    // The size of the window is set before it opens, so the first layout already works with 850 by
    // 650.
    YK_REM_SetWndProperty(&property);
    ASSERT_NE(nullptr, OpenPage());
    QCoreApplication::processEvents();
    size_t shown = 0;
    for (const char* name : kDiskButtons) {
        const QPushButton* button = Button(name);
        ASSERT_NE(nullptr, button);
        // Equal limits fix the width, and they are checked for hidden buttons too, since these can
        // be shown on another device. The actual width is compared for visible buttons alone,
        // because a hidden one may not have been laid out.
        EXPECT_EQ(128, button->minimumWidth()) << name;
        EXPECT_EQ(128, button->maximumWidth()) << name;
        if (button->isVisible()) {
            ++shown;
            EXPECT_EQ(128, button->width()) << name;
        }
    }
    // Keeps the loop from passing with hardly a button on show, where the width checks would have
    // had nothing to compare.
    EXPECT_GE(shown, 5u);
    QApplication::setFont(before);
}

// At the program's font a button grows only where its text needs more than
// 128 px; the first row is then wider than the page area and breaks into
// lines rather than narrowing its buttons, so that every button, the
// storage mode's Apply among them, lies in view.
TEST_F(HDDPageTest, AtTheProgramsFontTheButtonsKeepTheirWidthAndAllLieInView) {
    const QFont before = QApplication::font();
    QApplication::setFont(KeloProgramFont());
    tagYKRemWndProperty property{};
    property.iWndWidth = 850;
    property.iWndHeight = 650;
    YK_REM_SetWndProperty(&property);
    ASSERT_NE(nullptr, OpenPage());
    QCoreApplication::processEvents();
    for (const char* name : kDiskButtons) {
        const QPushButton* button = Button(name);
        ASSERT_NE(nullptr, button);
        if (!button->isVisible()) {
            continue;
        }
        // The text's width decides which check applies. Above 128 px the button must be at least
        // as wide as its text; below 96 it must keep exactly 128. From 96 to 128 the margins may
        // or may not push it wider, so for those nothing beyond the 128 at least is asked.
        const int text = button->fontMetrics().horizontalAdvance(button->text());
        EXPECT_GE(button->width(), 128) << name;
        if (text > 128) {
            EXPECT_GE(button->width(), text) << name;
        } else if (text < 96) {
            EXPECT_EQ(128, button->width()) << name << ": its text fits";
        }
    }
    // Both positions are taken in the page's coordinates, since the buttons may sit in different
    // containers. A larger y means that the button stands on a lower line than the modify button.
    EXPECT_GT(Button("m_pSATASASConfigBtn")->mapTo(m_page, QPoint(0, 0)).y(),
              Button("m_pHDDModBtn")->mapTo(m_page, QPoint(0, 0)).y())
        << "the first row takes two lines";
    // Two separate searches over the whole window: one for texts that do not fit their widget, the
    // other for controls that cannot be reached. Buttons wide enough could still lie outside the
    // view, which the first would not find.
    const std::vector<std::string> cuts = DescribeEachCutText(FindCutTexts(Main()));
    EXPECT_TRUE(cuts.empty()) << cuts.size() << ", first: " << (cuts.empty() ? "" : cuts[0]);
    const std::vector<std::string> unreachable = DescribeEachCutText(FindUnreachableControls(Main()));
    EXPECT_TRUE(unreachable.empty()) << unreachable.size()
                                     << ", first: " << (unreachable.empty() ? "" : unreachable[0]);
    QApplication::setFont(before);
}

}  // namespace hddpage
}  // namespace ykremwindow
