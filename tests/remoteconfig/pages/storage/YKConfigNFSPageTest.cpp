// The network disk page of the device configuration window on the simulated
// demo recorder: the disk table, its checks and save, the identification
// editor, and the NAS and IP SAN searches run on their workers under the
// held clock, every box and dialog answered through the modal seam.
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include "LogCapture.h"
#include "Public/CModalSeam.h"
#include "Public/Dialog/ChaseDialog.h"
#include "Public/Table/CTableView.h"
#include "Public/ToolTip/CToolTip.h"
#include "Public/Validator/CRegExpValidator.h"
#include "YKConfigPageHelper.h"
#include "Zul.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "remoteconfig/DevicePageSteps.h"
#include "sim/AdvanceClock.h"
#include "simctl/SimDeviceControl.h"
#include "simctl/SimRaidControl.h"
#include "storage/CNFSSettings.h"
#include "storage/CNasSettingWidget.h"
#include "ui_DlgNFSSettings.h"
#include "ui_NasSettingUI.h"

namespace ykremwindow {
namespace nfspage {

using YKConfig::ChaseDialog;
using YKConfig::CModalSeam;
using YKConfig::CNasSettingWidget;
using YKConfig::CNFSSettings;
using YKConfig::CTableView;
using YKConfig::CToolTip;
using YKConfig::EHostedPage;

// Laying a block and reading it back both use the get command as the key of the stored block. The
// set command serves only to count the page's writes and to make one fail.
const uint32_t kNetDiskGet = 1038;
const uint32_t kNetDiskSet = 1039;
// Ten characters long. The request check below counts on the address when it fills up the rest of
// the 156 bytes with zeros.
const char kStorageServer[] = "192.0.2.50";

// A basic capability document with the recorder's hardware and this
// software part.
std::string NfsBasic(const std::string& software) {
    // The software part goes in as raw XML, without escaping, so a caller can pass several
    // elements in one string and must close each of them itself.
    return "<BasicCapability version=\"2.0\"><HardwareCapability><IPChannelNum>8</IPChannelNum></HardwareCapability>"
           "<SoftwareCapability>" +
           software + "</SoftwareCapability></BasicCapability>";
}

// The password limit of 64 is larger than the 16 bytes a disk record has for it, so the editor
// test can tell which of the two limits wins. The user name is the other way round: 20 allowed, 32
// bytes in the record.
const char kCifsIdentification[] =
    "<NetDiskIdentification><NASIdentification><NFSMountType>true</NFSMountType><CIFSMountType>"
    "<usernameLen min=\"1\" max=\"20\"/><passwordLen min=\"1\" max=\"64\"/></CIFSMountType></NASIdentification>"
    "</NetDiskIdentification>";

// Reads a text field out of a network disk block: 4 bytes of size, then records of 344 bytes each.
// The path of disk 1 starts at 4 + 344 + 148 = 496. The block must reach past the field, as
// nothing here checks its length.
std::string DiskText(const std::vector<uint8_t>& block, int disk, size_t at, size_t width) {
    const size_t from = 4 + 344 * static_cast<size_t>(disk) + at;
    std::string text(reinterpret_cast<const char*>(&block[from]), width);
    // The text ends at the first zero byte. A field filled to its last byte has none, find() then
    // returns npos and the whole width is returned.
    return text.substr(0, text.find('\0'));
}

// The helpers below reach the widgets through m_page, so they can be used only after OpenPage() or
// after the test has set m_page itself.
class NFSPageTest : public DeviceConfigWindowFixture {
protected:
    void TearDown() override {
        // The menu hooks hold references to locals of the test body, which are gone by now, so the
        // hook goes first, before the base class takes the window down.
        CModalSeam::SetMenuHook(CModalSeam::MenuHook());
        DeviceConfigWindowFixture::TearDown();
        // The held clock is process-wide state. Left in place, it would stand still for the next
        // test, which expects to start on the real one.
        ZUL_Clock_UseReal();
    }

    // The device's network disk block with these (index, type, address,
    // path) laid over it.
    struct SDisk {
        // Zero-based position of the record in the block, which is also the table row it appears
        // in if the device's limits allow that many rows.
        int index;
        // 1 is IP SAN; 0 and other values are shown as NAS.
        uint8_t type;
        const char* address;
        const char* path;
    };
    // Writes a whole new block, so disks not listed become all zero and the demo's own disk is
    // gone. An empty list gives a device with no disks at all.
    static void LayDisks(const std::vector<SDisk>& disks) {
        // 5508 is 4 bytes of size plus 16 records of 344. The zero fill also ends the texts copied
        // in below, as memcpy brings no terminator.
        std::vector<uint8_t> block(5508, 0);
        const uint32_t size = 5508;
        std::memcpy(block.data(), &size, 4);
        for (const SDisk& disk : disks) {
            uint8_t* record = &block[4 + 344 * static_cast<size_t>(disk.index)];
            record[0] = disk.type;
            // The address field is 16 bytes wide and the path field 128. The lengths are not
            // checked here, so the texts in the list must fit.
            std::memcpy(record + 4, disk.address, std::strlen(disk.address));
            std::memcpy(record + 148, disk.path, std::strlen(disk.path));
        }
        // A failed ASSERT leaves only this helper, not the test that called it, and for that it
        // must return void.
        ASSERT_TRUE(simctl::WriteDeviceConfig(kDemoRecorderId, kNetDiskGet, -1, block));
    }

    // The window on the held clock, on the network disk page.
    CNFSSettings* OpenPage() {
        // Returns null rather than asserting, because ASSERT needs a void function. The callers
        // wrap the call in ASSERT_NE themselves.
        if (Open() == nullptr) {
            return nullptr;
        }
        // The clock is held at the present time, so it does not jump, and it is held before the
        // page appears, so what the page starts later waits for the test to advance it.
        ZUL_Clock_SetManual(ZUL_GetWallTime());
        m_window->ChangePageToHDD_NFS();
        m_page = m_window->HostedPage<CNFSSettings>(EHostedPage::NFS);
        return m_page;
    }
    CTableView* Disks() const { return m_page->Form()->m_pTreeView; }
    // Null when the type cell holds no combo box. Tests use that to tell a row with a combo from a
    // row with the editor button.
    QComboBox* TypeBox(int row) const { return qobject_cast<QComboBox*>(Disks()->GetItemWidget(row, 3)); }
    // Writes the cells directly, with no typing and so no cell editor in between. Blanks and
    // malformed addresses reach the page's own checks just as they are given.
    void SetRow(int row, const char* address, const char* path) {
        Disks()->SetText(row, 1, QString::fromLatin1(address));
        Disks()->SetText(row, 2, QString::fromLatin1(path));
    }
    void Apply() {
        QPushButton* confirm = YKConfig::ConfirmButtonOf(m_page);
        ASSERT_NE(nullptr, confirm);
        confirm->click();
        // Whatever the click left in the event queue runs here, before the test looks at the
        // result.
        QCoreApplication::processEvents();
    }
    // What the device holds now, not what the page shows, so a refused or failed save leaves it as
    // it was.
    std::vector<uint8_t> Saved() const { return DeviceBlock(kNetDiskGet); }

    // Runs a search from its button: the busy dialog is answered once the
    // run ended by itself, or, with `whileBusy`, cancelled after that ran.
    void Search(bool nas, const QString& address, const std::function<void()>& whileBusy = nullptr) {
        QLineEdit* edit = nas ? m_page->Form()->m_plineEdit_IPNASSearch : m_page->Form()->m_plineEdit_IPSANSearch;
        edit->setText(address);
        // Counted anew for each search. Zero afterwards means the address was refused before any
        // busy dialog came up.
        m_busyShown = 0;
        m_dialogAnswer = [this, whileBusy](QDialog& dialog) {
            // Only the busy dialog is expected during a search. Another one is put down as an
            // event and answered with 0, so the test's check of its events fails instead of the
            // test hanging.
            if (dynamic_cast<ChaseDialog*>(&dialog) == nullptr) {
                m_events.push_back(std::string("dialog ") + dialog.metaObject()->className());
                return 0;
            }
            ++m_busyShown;
            if (whileBusy) {
                whileBusy();
                dialog.reject();
                // The worker finishes the pause it is in, sees the stop and ends.
                kelotest::AdvanceClock(10);
                return static_cast<int>(QDialog::Rejected);
            }
            bool ended = false;
            // Connected before the clock moves, since the run can make no progress past its pauses
            // until then and its end cannot be missed.
            QObject::connect(&dialog, &QDialog::finished, [&ended] { ended = true; });
            EXPECT_TRUE(kelotest::AdvanceClockUntil(
                [&] {
                    // The hook stands in for the dialog's own event loop, so events must be
                    // processed here at each look, or the end of the run would not reach the
                    // dialog.
                    QCoreApplication::processEvents();
                    return ended;
                },
                10));
            return dialog.result();
        };
        (nas ? m_page->Form()->m_pNASSearchBtn : m_page->Form()->m_pIPSANSearchBtn)->click();
        QCoreApplication::processEvents();
    }
    // One column of a result table from top to bottom: 0 holds the running number, 1 the
    // directory.
    QStringList Results(bool nas, int column) const {
        CTableView* table = nas ? m_page->Form()->m_pNASTreeView : m_page->Form()->m_pIPSANTreeView;
        QStringList cells;
        for (int row = 0; row < table->GetRowCount(); ++row) {
            cells << table->GetText(row, column);
        }
        return cells;
    }
    // The detail of the last logged call of that function. Without such a call it is empty, so a
    // check that looks for something in it fails.
    static std::string RequestOf(const char* function) {
        std::string detail;
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            if (call.function == function) {
                detail = call.detail;
            }
        }
        return detail;
    }

    // Not owned by the test; it is the page hosted in the window. Null until a page has been
    // opened.
    CNFSSettings* m_page = nullptr;
    int m_busyShown = 0;
};

// ---- the table ----

TEST_F(NFSPageTest, TheTableShowsTheRowsTheLimitsAllowWithTheirAddressPathAndType) {
    simctl::SetAbilityAnswer(kDemoRecorderId, 1,
                             NfsBasic("<MaxNetworkHDNum>16</MaxNetworkHDNum><NasNumber>2</NasNumber>"
                                      "<iSCSINum>1</iSCSINum>"));
    // Four disks are laid, but the limits allow only three rows, so the last one must not appear.
    // The others cover an unset address, an IP SAN and a type that is neither 0 nor 1.
    LayDisks({{0, 0, "0.0.0.0", ""},
              {1, 1, "10.0.0.0", "iqn.2026-12.sim:storage"},
              {2, 7, "192.0.2.50", "/a"},
              {3, 0, "192.0.2.51", "/beyond"}});
    ASSERT_NE(nullptr, OpenPage());
    EXPECT_EQ("Configure NFS parameters.", Header());
    EXPECT_EQ(m_page, CurrentPage());
    ASSERT_EQ(3, Disks()->GetRowCount()) << "16 is no maximum: 2 NAS and 1 IP SAN";
    EXPECT_EQ(QStringLiteral("1"), Disks()->GetText(0, 0));
    EXPECT_EQ(QString(), Disks()->GetText(0, 1)) << "0.0.0.0 names no server";
    EXPECT_EQ(QStringLiteral("10.0.0.0"), Disks()->GetText(1, 1));
    EXPECT_EQ(QStringLiteral("iqn.2026-12.sim:storage"), Disks()->GetText(1, 2));
    ASSERT_NE(nullptr, TypeBox(1));
    EXPECT_EQ(QStringLiteral("IP SAN"), TypeBox(1)->currentText());
    EXPECT_EQ(QStringLiteral("NAS"), TypeBox(2)->currentText()) << "any other type shows NAS";
    EXPECT_FALSE(Disks()->isColumnHidden(3));
    const QStringList headers = {"No.", "Server IP", "File Path", "Type"};
    for (int column = 0; column < 4; ++column) {
        EXPECT_EQ(headers[column], Disks()->model()->headerData(column, Qt::Horizontal).toString());
    }
    EXPECT_EQ(QStringLiteral("Apply"), YKConfig::ConfirmButtonOf(m_page)->text());
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(NFSPageTest, TheTypeColumnOffersTheEditorOnlyWithNasIdentificationAndNoIpSan) {
    struct Case {
        const char* software;
        int rows;
        bool hidden;
        bool button;
    };
    // The first device declares neither identification nor IP SAN, so the column has nothing to
    // offer and is hidden. The second gives a maximum of 0, so its 8 rows come from 8 NAS plus 0
    // IP SAN, and its identification brings the button.
    const Case cases[] = {
        {"<MaxNetworkHDNum>8</MaxNetworkHDNum>", 8, true, false},
        {"<MaxNetworkHDNum>0</MaxNetworkHDNum><NasNumber>8</NasNumber><iSCSINum>0</iSCSINum>"
         "<NetDiskIdentification><NASIdentification><NFSMountType>true</NFSMountType></NASIdentification>"
         "</NetDiskIdentification>",
         8, false, true},
    };
    for (const Case& c : cases) {
        simctl::SetAbilityAnswer(kDemoRecorderId, 1, NfsBasic(c.software));
        ASSERT_NE(nullptr, OpenPage());
        EXPECT_EQ(c.rows, Disks()->GetRowCount()) << c.software;
        EXPECT_EQ(c.hidden, Disks()->isColumnHidden(3)) << c.software;
        EXPECT_EQ(nullptr, TypeBox(0)) << c.software;
        // The button is drawn as the cell's decoration and is not a widget, which is why it is
        // looked up in the model while TypeBox() is null.
        EXPECT_EQ(c.button, Disks()->model()->index(0, 3).data(Qt::DecorationRole).isValid()) << c.software;
    }
}

TEST_F(NFSPageTest, ADeviceWithoutNetworkDisksHasNoNetworkDiskItem) {
    simctl::SetAbilityAnswer(kDemoRecorderId, 1,
                             NfsBasic("<MaxNetworkHDNum>0</MaxNetworkHDNum><NasNumber>0</NasNumber>"
                                      "<iSCSINum>0</iSCSINum>"));
    ASSERT_NE(nullptr, Open());
    EXPECT_FALSE(TreeIndex(1, 6).isValid());
    // The same position in the other group exists, so the tree was built and the item above is
    // really left out.
    EXPECT_TRUE(TreeIndex(0, 6).isValid());
}

// ---- the checks and the save ----

TEST_F(NFSPageTest, ApplyRefusesAtTheCellInTheOrderOfTheChecksAndWritesNothing) {
    simctl::SetAbilityAnswer(kDemoRecorderId, 1,
                             NfsBasic("<MaxNetworkHDNum>4</MaxNetworkHDNum><NasNumber>3</NasNumber>"
                                      "<iSCSINum>1</iSCSINum>"));
    LayDisks({});
    ASSERT_NE(nullptr, OpenPage());
    // What to fill in from row 0 down, which rows to turn into IP SAN, and the tool tip expected.
    struct Case {
        std::vector<std::pair<const char*, const char*>> rows;
        std::vector<int> ipSanRows;
        const char* text;
    };
    // In the third case row 0 and row 2 are the same disk once the blanks are trimmed, and the
    // empty row between them does not matter. In the last case both rows are valid in themselves,
    // but two IP SAN exceed the limit of one.
    const Case cases[] = {
        {{{"300.1.1.1", "/a"}}, {}, "IP Address is not correct."},
        {{{"192.0.2.50", "  "}}, {}, "Please input file path."},
        {{{"192.0.2.50", "/a"}, {"", ""}, {" 192.0.2.50 ", "/a"}}, {}, "NFS already exists."},
        {{{"", "/a"}}, {}, "Please input the IP address"},
        {{{"192.0.2.50", "/a"}, {"192.0.2.51", "/b"}}, {0, 1}, "Only support 1 IP SAN"},
    };
    // A refused Apply leaves the rows as typed, so all four rows are emptied and set back to NAS,
    // or the previous case's mistake would be found again.
    for (const Case& c : cases) {
        for (int row = 0; row < 4; ++row) {
            SetRow(row, "", "");
            TypeBox(row)->setCurrentIndex(0);
        }
        for (size_t row = 0; row < c.rows.size(); ++row) {
            SetRow(static_cast<int>(row), c.rows[row].first, c.rows[row].second);
        }
        for (int row : c.ipSanRows) {
            TypeBox(row)->setCurrentIndex(1);
        }
        Apply();
        // The tool tip text is shared and stays from one case to the next. Each case expects a
        // different text, so a leftover cannot pass for a new one.
        EXPECT_EQ(QString::fromLatin1(c.text), CToolTip::text());
        QWidget* focused = QApplication::focusWidget();
        // focusWidget() is null when no window of the application is active, which is accepted.
        // The check fails only when some other widget has taken the focus.
        EXPECT_TRUE(Disks()->hasFocus() || focused == nullptr)
            << c.text << ": the focus is on "
            << (focused == nullptr ? std::string() : focused->metaObject()->className()) << " "
            << (focused == nullptr ? std::string() : focused->objectName().toStdString());
        EXPECT_EQ(0u, SetCalls(kNetDiskSet)) << c.text;
        EXPECT_TRUE(TakeEvents().empty()) << c.text;
    }
}

TEST_F(NFSPageTest, EmptyRowsSaveAsNoServerAndTooManyNasRowsAreOnlyShown) {
    simctl::SetAbilityAnswer(kDemoRecorderId, 1,
                             NfsBasic("<MaxNetworkHDNum>4</MaxNetworkHDNum><NasNumber>2</NasNumber>"
                                      "<iSCSINum>1</iSCSINum>"));
    LayDisks({{0, 0, "192.0.2.50", "/storage/record"}});
    ASSERT_NE(nullptr, OpenPage());
    // The same server as row 0 but another path, so it is no duplicate. The blanks around both
    // texts must be gone in the saved record.
    SetRow(1, " 192.0.2.50 ", " /storage/archive ");
    // Row 2 becomes an IP SAN without an address. Rows 0, 1 and 3 stay NAS, which makes three
    // against a limit of two, while the single IP SAN is within its limit.
    TypeBox(2)->setCurrentIndex(1);
    Apply();
    EXPECT_EQ(QStringLiteral("Only support 2 NAS"), CToolTip::text()) << "three NAS rows, the empty one counted";
    EXPECT_EQ(1u, SetCalls(kNetDiskSet)) << "the notice does not stop the save";
    EXPECT_TRUE(TakeEvents().empty()) << "a save needing no reboot is silent";
    const std::vector<uint8_t> saved = Saved();
    EXPECT_EQ("192.0.2.50", DiskText(saved, 1, 4, 16));
    EXPECT_EQ("/storage/archive", DiskText(saved, 1, 148, 128));
    // Row 2 was changed through its combo only, and its empty address is written as 0.0.0.0. Row
    // 3, never changed, keeps its zero bytes.
    EXPECT_EQ("0.0.0.0", DiskText(saved, 2, 4, 16));
    EXPECT_EQ("", DiskText(saved, 2, 148, 128));
    EXPECT_EQ(1, saved[4 + 344 * 2]) << "the empty row keeps its combo's type";
    EXPECT_EQ("", DiskText(saved, 3, 4, 16)) << "an unused row nobody touched keeps its bytes";
    EXPECT_EQ("", DiskText(saved, 4, 4, 16)) << "records past the rows stay untouched";
}

TEST_F(NFSPageTest, ADeviceDeclaringCifsIsNotCounted) {
    simctl::SetAbilityAnswer(kDemoRecorderId, 1,
                             NfsBasic(std::string("<MaxNetworkHDNum>4</MaxNetworkHDNum><NasNumber>2</NasNumber>") +
                                      kCifsIdentification + "<iSCSINum>1</iSCSINum>"));
    ASSERT_NE(nullptr, OpenPage());
    ASSERT_EQ(4, Disks()->GetRowCount());
    ASSERT_EQ(1, m_page->ShownIpSan());
    ASSERT_NE(nullptr, TypeBox(1));
    // Two IP SAN rows against a limit of one. A device without CIFS would refuse this with "Only
    // support 1 IP SAN", as the test of the checks shows.
    TypeBox(0)->setCurrentIndex(1);
    TypeBox(1)->setCurrentIndex(1);
    // Clears the shared tool tip, so the empty text expected after Apply cannot be spoilt by one
    // shown earlier.
    CToolTip::showText(QPoint(), QString());
    Apply();
    EXPECT_EQ(QString(), CToolTip::text()) << "neither IP SAN nor NAS counted";
    EXPECT_EQ(1u, SetCalls(kNetDiskSet));
    EXPECT_EQ(1, Saved()[4 + 344]);
}

TEST_F(NFSPageTest, ASaveSendsOnlyAChangeRetriesAfterAFailureAndAsksForTheReboot) {
    simctl::SetAbilityAnswer(kDemoRecorderId, 1,
                             NfsBasic("<NasNumber>8</NasNumber><NeedReboot><NASIdentificationChange>true"
                                      "</NASIdentificationChange></NeedReboot>"));
    ASSERT_NE(nullptr, OpenPage());
    // Nothing has been edited yet, so the page finds no difference from what it read. Later steps
    // each change another row for the same reason: an unchanged page would send nothing and ask
    // nothing.
    Apply();
    EXPECT_EQ(0u, SetCalls(kNetDiskSet)) << "no change: nothing sent";
    EXPECT_TRUE(TakeEvents().empty());

    SetRow(1, "192.0.2.50", "/storage/archive");
    // Only one write fails. The page must not take the failed state as saved, or the next Apply
    // would see no change and send nothing.
    simctl::FailNextCall("NET_DVR_SetDVRConfig", 10, 1, kNetDiskSet);
    Apply();
    std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Error: Save network disk failed.")) << events[0];
    EXPECT_EQ("", DiskText(Saved(), 1, 148, 128));

    // The next Apply (here the Enter key) sends again; the device asks for
    // a reboot, declined.
    m_answers = {0};
    Press(m_page, Qt::Key_Enter);
    EXPECT_EQ("/storage/archive", DiskText(Saved(), 1, 148, 128));
    EXPECT_EQ(
        (std::vector<std::string>{"? NAS setting succeed. This will take effect after rebooting device, reboot now?"}),
        TakeEvents());
    EXPECT_TRUE(m_window->isVisible());

    // A failed reboot leaves the window open; a done one closes it, reason 1.
    SetRow(2, "192.0.2.50", "/other");
    m_answers = {1};
    // The save itself succeeds and only the reboot after it fails, so two events follow: the
    // question and the notice.
    simctl::FailNextCall("NET_DVR_RebootDVR", 10);
    Apply();
    events = TakeEvents();
    ASSERT_EQ(2u, events.size());
    EXPECT_EQ("Information: Reboot failed!", events[1]);
    EXPECT_TRUE(m_window->isVisible());
    SetRow(3, "192.0.2.50", "/third");
    m_answers = {1};
    Apply();
    events = TakeEvents();
    ASSERT_EQ(2u, events.size());
    EXPECT_EQ("Information: Reboot successful.", events[1]);
    EXPECT_FALSE(m_window->isVisible());
    int reboots = 0;
    // Of the three reboot questions one was declined, one reboot failed and one was done. Only the
    // last may be reported to the host program.
    for (const SMessage& message : messages) {
        reboots += message.type == YK_REM_MSGTYPE_DEVICE_REBOOT ? 1 : 0;
    }
    EXPECT_EQ(1, reboots);
}

TEST_F(NFSPageTest, ARecordThatCouldNotBeReadIsShownAsFailedOnceAndNeverWritten) {
    // The read fails on every channel, so the page has no device record to compare with or to
    // write back.
    simctl::FailCommand(kDemoRecorderId, kNetDiskGet, simctl::kAnyChannel, 10);
    ASSERT_NE(nullptr, OpenPage());
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Error: Get network disk failed.")) << events[0];
    EXPECT_FALSE(YKConfig::ConfirmButtonOf(m_page)->isEnabled());
    SetRow(0, "192.0.2.50", "/storage/archive");
    // The disabled button alone is not enough: the Return key and a direct call of the slot reach
    // the save by other ways, and both must stop at the unread record, without a message.
    Press(m_page, Qt::Key_Return);
    m_page->SlotSettings();
    EXPECT_EQ(0u, SetCalls(kNetDiskSet));
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(NFSPageTest, APageWithoutAHubSaysSoAndSendsNothing) {
    ASSERT_NE(nullptr, Open());
    CNFSSettings page(nullptr);
    page.SetParams(2, 0, 0);
    page.ShowNFSInfo(0);
    // Marked as read by hand, because a save on an unread record ends silently and would not get
    // as far as the message about the missing device.
    page.SetRecordRead(true);
    page.Form()->m_pTreeView->SetText(0, 1, QStringLiteral("192.0.2.50"));
    page.Form()->m_pTreeView->SetText(0, 2, QStringLiteral("/x"));
    page.SlotSettings();
    EXPECT_EQ(std::vector<std::string>{"Information: Device ponit is NULL"}, TakeEvents());
    EXPECT_EQ(0u, SetCalls(kNetDiskSet));
}

// ---- the identification editor ----

TEST_F(NFSPageTest, TheEditorKeepsNfsCredentialsWritesCifsOnesAndNeverLogsThePassword) {
    simctl::SetAbilityAnswer(kDemoRecorderId, 1,
                             NfsBasic(std::string("<MaxNetworkHDNum>2</MaxNetworkHDNum>") + kCifsIdentification));
    std::vector<uint8_t> block(5508, 0);
    block[0] = 0xB4;
    block[1] = 0x15;
    // Disk 0 as an NFS mount that still has credentials stored: the mount type at 280, the user
    // name at 284 and the password at 316.
    uint8_t* first = &block[4];
    std::memcpy(first + 4, "192.0.2.50", 10);
    std::memcpy(first + 148, "/storage/record", 15);
    first[280] = 1;
    std::memcpy(first + 284, "keeper", 6);
    std::memcpy(first + 316, "Kept1234", 8);
    ASSERT_TRUE(simctl::WriteDeviceConfig(kDemoRecorderId, kNetDiskGet, -1, block));
    ASSERT_NE(nullptr, OpenPage());
    ASSERT_FALSE(Disks()->isColumnHidden(3));

    struct Edit {
        int row;
        int expectedShown;  // the combo's data on opening, -1 none
        int choose;         // 1 NFS, 2 CIFS
        bool accept;
    };
    std::vector<std::string> seen;
    // Opens the editor on one row and answers it. The hook holds the user name and password by
    // reference, so it is good only during this call; the row's expectations are copied.
    auto edit = [&](const Edit& e, const char* user, const char* password) {
        m_dialogAnswer = [&, e](QDialog& dialog) {
            auto* editor = dynamic_cast<CNasSettingWidget*>(&dialog);
            EXPECT_NE(nullptr, editor);
            if (editor == nullptr) {
                return 0;
            }
            YKConfig::Ui_NasSettingUI* form = editor->Form();
            const QVariant shown = form->m_pCombo_MountingType->currentData();
            // An unselected combo has no current data, which is counted as -1. This is what a
            // stored mount type of 0 gives.
            EXPECT_EQ(e.expectedShown, shown.isValid() ? shown.toInt() : -1);
            // The user name is noted before the form is filled, so the list shows what each
            // opening took from the page's record.
            seen.push_back(form->m_pLineEdit_UserName->text().toStdString());
            EXPECT_EQ(QLineEdit::Password, form->m_pLineEdit_PassWord->echoMode());
            auto* userRule = qobject_cast<const YKConfig::CRegExpValidator*>(form->m_pLineEdit_UserName->validator());
            auto* passwordRule =
                qobject_cast<const YKConfig::CRegExpValidator*>(form->m_pLineEdit_PassWord->validator());
            // The smaller of the capability's limit and the field's width applies: 20 against 32
            // for the user name, 64 against 16 for the password.
            EXPECT_TRUE(userRule != nullptr && userRule->MaxLength() == 20) << "the capability's 20";
            EXPECT_TRUE(passwordRule != nullptr && passwordRule->MaxLength() == 16) << "the field's 16, not 64";
            form->m_pCombo_MountingType->setCurrentIndex(form->m_pCombo_MountingType->findData(e.choose));
            EXPECT_EQ(e.choose == 2, form->m_pLineEdit_UserName->isEnabled());
            EXPECT_EQ(e.choose == 2, form->m_pLineEdit_PassWord->isEnabled());
            // setText() also works on a disabled edit. With NFS chosen the form therefore does
            // hold these texts, and the page itself has to leave them out.
            form->m_pLineEdit_UserName->setText(QString::fromLatin1(user));
            form->m_pLineEdit_PassWord->setText(QString::fromLatin1(password));
            return e.accept ? static_cast<int>(QDialog::Accepted) : static_cast<int>(QDialog::Rejected);
        };
        emit Disks()->ClickedBtn(Disks()->model()->index(e.row, 3));
    };

    const char* secret = "Cifs9876";
    // Set before the error output is captured, so that the debug output is covered by the search
    // for the password too.
    setenv("ZUL_DEBUG_OUTPUT", "1", 1);
    kelotest::LogCapture log;
    ::testing::internal::CaptureStderr();
    edit({0, 1, 2, false}, "nobody", "Lost0000");  // cancelled: nothing taken
    edit({0, 1, 1, true}, "ignored", "Ignored1");  // NFS keeps what is stored
    Apply();
    std::vector<uint8_t> saved = Saved();
    EXPECT_EQ(1, saved[4 + 280]);
    EXPECT_EQ("keeper", DiskText(saved, 0, 284, 32));
    EXPECT_EQ("Kept1234", DiskText(saved, 0, 316, 16));

    // Opening on mount type 1 and "keeper" again shows that neither the cancelled edit nor the NFS
    // one changed the stored values.
    edit({0, 1, 2, true}, "archiver", secret);
    edit({1, -1, 2, true}, "second", "Second12");  // mount type 0: none selected
    Apply();
    const std::string debug = ::testing::internal::GetCapturedStderr();
    // The environment belongs to the whole process, so the variable is removed again for the tests
    // that follow.
    unsetenv("ZUL_DEBUG_OUTPUT");
    saved = Saved();
    EXPECT_EQ(2, saved[4 + 280]);
    EXPECT_EQ("archiver", DiskText(saved, 0, 284, 32));
    EXPECT_EQ(secret, DiskText(saved, 0, 316, 16));
    EXPECT_EQ(2, saved[4 + 344 + 280]);
    EXPECT_EQ((std::vector<std::string>{"keeper", "keeper", "keeper", ""}), seen);
    EXPECT_TRUE(TakeEvents().empty());

    EXPECT_EQ(std::string::npos, debug.find(secret));
    EXPECT_EQ(std::string::npos, log.Bytes().find(secret));
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        EXPECT_EQ(std::string::npos, call.detail.find(secret)) << call.function;
        // These are the first four letters of the password, "Cifs", as hex digits: 43 69 66 73. A
        // block dumped into the call log as bytes would be caught by them.
        EXPECT_EQ(std::string::npos, call.detail.find("43696673")) << "nor as hex: " << call.function;
    }
}

// ---- the searches ----

TEST_F(NFSPageTest, TheSearchTabsFollowTheNetworkApplicationDocument) {
    // The document names neither NAS nor IP SAN searches, so the whole search area is hidden and
    // not merely its tabs disabled.
    simctl::SetAbilityAnswer(kDemoRecorderId, 13,
                             "<NetAppAbility><FuzzyUpgrade><enabled>true</enabled>"
                             "</FuzzyUpgrade></NetAppAbility>");
    ASSERT_NE(nullptr, OpenPage());
    EXPECT_TRUE(m_page->Form()->m_pTabSearch->isHidden());
}

TEST_F(NFSPageTest, ARecorderOfferingOnlyIpSanSearchesShowsThatTabCurrent) {
    simctl::SetAbilityAnswer(kDemoRecorderId, 13,
                             "<NetAppAbility><NAS><enabled>false</enabled></NAS>"
                             "<IPSAN><enabled>true</enabled></IPSAN></NetAppAbility>");
    ASSERT_NE(nullptr, OpenPage());
    QTabWidget* tabs = m_page->Form()->m_pTabSearch;
    EXPECT_FALSE(tabs->isHidden());
    EXPECT_EQ(m_page->Form()->tabIPSAN, tabs->currentWidget());
    // The NAS tab is current when both searches are offered, so here the page has to move to the
    // other tab itself.
    EXPECT_FALSE(tabs->isTabEnabled(tabs->indexOf(m_page->Form()->tabNAS)));
    EXPECT_TRUE(tabs->isTabEnabled(tabs->indexOf(m_page->Form()->tabIPSAN)));
}

TEST_F(NFSPageTest, AnEmptyOrInvalidAddressIsRefusedAtTheEditWithoutASearch) {
    ASSERT_NE(nullptr, OpenPage());
    EXPECT_EQ(m_page->Form()->tabNAS, m_page->Form()->m_pTabSearch->currentWidget());
    struct Case {
        bool nas;
        const char* address;
        const char* text;
    };
    const Case cases[] = {
        {true, "   ", "IP address can't be empty"},
        {true, "192.0.2", "IP address is not correct."},
        {false, "", "IP address can't be empty"},
        {false, "0.0.0.0", "IP address is not correct."},
    };
    for (const Case& c : cases) {
        Search(c.nas, QString::fromLatin1(c.address));
        EXPECT_EQ(QString::fromLatin1(c.text), CToolTip::text()) << c.address;
        EXPECT_EQ(0, m_busyShown) << c.address;
    }
    EXPECT_EQ(0u, CallsOf("NET_DVR_StartRemoteConfig"));
    EXPECT_EQ(0u, CallsOf("NET_DVR_FindIpSanDirectory"));
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(NFSPageTest, SearchesListWhatTheyFoundAndTellHowTheyEnded) {
    ASSERT_NE(nullptr, OpenPage());
    using Steps = std::vector<simctl::DirectorySearchStep>;
    struct Case {
        const char* name;
        bool nas;
        Steps script;
        QStringList directories;
        const char* box;  // empty: none
    };
    // The two searches number their answers differently. 1002 ends a NAS run, but an IP SAN run
    // goes on after it; 1003 is an exception for NAS and a normal end for IP SAN. Directories
    // found before a bad end stay listed.
    const std::vector<Case> cases = {
        {"NAS finished at once", true, {{1002, ""}}, {}, ""},
        {"IP SAN none", false, {{1001, ""}}, {}, ""},
        {"IP SAN no more", false, {{1003, ""}}, {}, ""},
        {"three NAS directories",
         true,
         {{1001, ""}, {1000, "/a"}, {1001, ""}, {1000, "/b"}, {1000, "/c"}, {1002, ""}},
         {"/a", "/b", "/c"},
         ""},
        {"NAS exception", true, {{1000, "/a"}, {1003, ""}}, {"/a"}, "Information: NAS searching exception"},
        {"NAS failed", true, {{1000, "/a"}, {1000, "/b"}, {-1, ""}}, {"/a", "/b"}, "Information: NAS searching failed"},
        {"IP SAN exception",
         false,
         {{1002, ""}, {1000, "iqn.a"}, {1004, ""}},
         {"iqn.a"},
         "Information: IPSAN searching exception"},
        {"IP SAN failed", false, {{1000, "iqn.a"}, {1006, ""}}, {"iqn.a"}, "Information: IPSAN searching failed"},
    };
    for (const Case& c : cases) {
        // The flag chooses the IP SAN script when true, hence the negation.
        simctl::SetDirectorySearchScript(kDemoRecorderId, !c.nas, c.script);
        Search(c.nas, QString::fromLatin1(kStorageServer));
        EXPECT_EQ(1, m_busyShown) << c.name;
        // The table is emptied at each start: the NAS exception case expects only "/a", although
        // the case before it left three rows.
        EXPECT_EQ(c.directories, Results(c.nas, 1)) << c.name;
        QStringList numbers;
        for (int i = 1; i <= c.directories.size(); ++i) {
            numbers << QString::number(i);
        }
        EXPECT_EQ(numbers, Results(c.nas, 0)) << c.name;
        const std::vector<std::string> events = TakeEvents();
        EXPECT_EQ(*c.box == 0 ? std::vector<std::string>{} : std::vector<std::string>{c.box}, events) << c.name;
        simctl::SetDirectorySearchScript(kDemoRecorderId, !c.nas, {});
    }
    // Runs that ended in an exception or a failure count here as well, so a handle left open on
    // any of these ways out would show.
    EXPECT_EQ(CallsOf("NET_DVR_StartRemoteConfig"), CallsOf("NET_DVR_StopRemoteConfig")) << "every run ended";
    EXPECT_EQ(CallsOf("NET_DVR_FindIpSanDirectory"), CallsOf("NET_DVR_FindDirectoryClose"));
}

TEST_F(NFSPageTest, ARefusedStartShowsTheWorkersOwnErrorAndAnAddressIsSentWithoutBlanks) {
    ASSERT_NE(nullptr, OpenPage());
    // The search is refused at its start, before the server has answered anything, so the one box
    // must carry an error text and not one of the endings listed above.
    simctl::FailNextCall("NET_DVR_StartRemoteConfig", 23);
    Search(true, QStringLiteral(" 192.0.2.50 "));
    std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Information: ")) << events[0];
    EXPECT_GT(events[0].size(), std::string("Information: ").size()) << "the worker's error text";
    EXPECT_TRUE(Results(true, 1).isEmpty());

    // The request: the trimmed address at 0, the rest of its 156 bytes zero.
    simctl::ClearCallLog();
    Search(true, QStringLiteral("  192.0.2.50 "));
    std::string hex;
    for (char c : std::string(kStorageServer)) {
        static const char digits[] = "0123456789abcdef";
        // Two digits for each byte, the high half first, so the leading '1' of the address becomes
        // 31.
        hex += digits[static_cast<unsigned char>(c) >> 4];
        hex += digits[static_cast<unsigned char>(c) & 15];
    }
    // The address takes 10 bytes, so 146 zero bytes follow, which are 292 digits. A blank left at
    // either end of the address would break the match.
    const std::string request = hex + std::string(2 * (156 - 10), '0');
    const std::string nasCall = RequestOf("NET_DVR_StartRemoteConfig");
    EXPECT_NE(std::string::npos, nasCall.find("command=6161 ")) << nasCall;
    EXPECT_NE(std::string::npos, nasCall.find("in=" + request)) << nasCall;
    EXPECT_EQ((QStringList{"/storage/record", "/storage/archive"}), Results(true, 1));
    // A tab is trimmed like a blank, and the IP SAN search sends the same request layout as the
    // NAS one.
    Search(false, QStringLiteral("\t192.0.2.50  "));
    EXPECT_NE(std::string::npos, RequestOf("NET_DVR_FindIpSanDirectory").find("in=" + request));
    EXPECT_EQ(QStringList{"iqn.2026-12.sim:storage"}, Results(false, 1));
    Search(true, QStringLiteral("192.0.2.99"));
    EXPECT_TRUE(Results(true, 1).isEmpty()) << "no storage server at that address";
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(NFSPageTest, AServerThatKeepsAnsweringNotYetIsAskedAtAPaceAndCancelKeepsTheRows) {
    ASSERT_NE(nullptr, OpenPage());
    // The last answer is repeated for as long as the worker asks, so this run has no end of its
    // own and only the cancel can stop it.
    simctl::SetDirectorySearchScript(kDemoRecorderId, false, {{1000, "/a"}, {1000, "/b"}, {1001, ""}});
    size_t paused = 0;
    size_t later = 0;
    Search(true, QString::fromLatin1(kStorageServer), [&] {
        // Three questions bring "/a", "/b" and the first "not yet", so both rows have been found
        // before the pace is measured and the run cancelled.
        EXPECT_TRUE(kelotest::AdvanceClockUntil([] { return CallsOf("NET_DVR_GetNextRemoteConfig") >= 3; }, 10));
        // Resting on its pause, the worker asks nothing until the clock
        // moves on: 10 ms a question.
        kelotest::SettleClock();
        paused = CallsOf("NET_DVR_GetNextRemoteConfig");
        kelotest::SettleClock();
        EXPECT_EQ(paused, CallsOf("NET_DVR_GetNextRemoteConfig"));
        kelotest::AdvanceClock(100);
        later = CallsOf("NET_DVR_GetNextRemoteConfig");
    });
    // 100 ms at 10 ms a question makes about ten questions. One more or less is allowed, for where
    // in its pause the worker stood at the start and at the end.
    EXPECT_GE(later, paused + 9);
    EXPECT_LE(later, paused + 11);
    EXPECT_EQ(1, m_busyShown);
    EXPECT_EQ((QStringList{"/a", "/b"}), Results(true, 1)) << "the rows so far";
    EXPECT_TRUE(TakeEvents().empty()) << "no box after a cancel";
    EXPECT_EQ(1u, CallsOf("NET_DVR_StopRemoteConfig"));
}

TEST_F(NFSPageTest, TheMenuCopiesTheCurrentResultCell) {
    ASSERT_NE(nullptr, OpenPage());
    // A known text is put there first, so the empty clipboard afterwards proves that the copy
    // replaced it and did not simply do nothing.
    QApplication::clipboard()->setText(QStringLiteral("before"));
    m_page->OnCopyAcitonTriggered();
    EXPECT_EQ(QString(), QApplication::clipboard()->text()) << "no current cell: an empty text";

    Search(true, QString::fromLatin1(kStorageServer));
    CTableView* results = m_page->Form()->m_pNASTreeView;
    int menus = 0;
    CModalSeam::SetMenuHook([&](QMenu& menu, const QPoint&) -> QAction* {
        ++menus;
        EXPECT_EQ(QStringLiteral("Copy(&C)    Ctrl+C"), menu.actions().value(0)->text());
        // The key is only part of the label. The action has no shortcut of its own.
        EXPECT_TRUE(menu.actions().value(0)->shortcut().isEmpty());
        return menu.actions().value(0);
    });
    // The signal is sent by hand for the IP SAN table, which has had no search and so has no
    // current cell.
    emit m_page->Form()->m_pIPSANTreeView->customContextMenuRequested(QPoint(5, 5));
    EXPECT_EQ(0, menus) << "no current cell: no menu";
    results->setCurrentIndex(results->model()->index(1, 1));
    emit results->customContextMenuRequested(QPoint(5, 5));
    EXPECT_EQ(1, menus);
    EXPECT_EQ(QStringLiteral("/storage/archive"), QApplication::clipboard()->text());
}

// ---- the whole road ----

TEST_F(NFSPageTest, ADirectoryFoundOnTheStorageServerIsCopiedIntoARowAndApplied) {
    ASSERT_NE(nullptr, Open());
    // As in OpenPage(), the clock is held before the page comes up. This test reaches the page by
    // a click in the tree instead of a direct call.
    ZUL_Clock_SetManual(ZUL_GetWallTime());
    ASSERT_TRUE(Click(1, 6)) << "the storage group's network disk item";
    m_page = m_window->HostedPage<CNFSSettings>(EHostedPage::NFS);
    ASSERT_NE(nullptr, m_page);
    ASSERT_EQ(8, Disks()->GetRowCount());
    EXPECT_EQ(QString::fromLatin1(kStorageServer), Disks()->GetText(0, 1)) << "the demo's own disk";
    EXPECT_EQ(QStringLiteral("/storage/record"), Disks()->GetText(0, 2));

    Search(true, QString::fromLatin1(kStorageServer));
    CTableView* results = m_page->Form()->m_pNASTreeView;
    ASSERT_EQ(2, results->GetRowCount());
    results->setCurrentIndex(results->model()->index(1, 1));
    CModalSeam::SetMenuHook([](QMenu& menu, const QPoint&) { return menu.actions().value(0); });
    emit results->customContextMenuRequested(QPoint(5, 5));
    // The temporary behind constData() lives until the end of this statement, which is long enough
    // for SetRow() to make its own text from it.
    SetRow(1, kStorageServer, QApplication::clipboard()->text().toLatin1().constData());
    Apply();
    EXPECT_TRUE(TakeEvents().empty());
    const std::vector<uint8_t> saved = Saved();
    EXPECT_EQ(kStorageServer, DiskText(saved, 1, 4, 16));
    EXPECT_EQ("/storage/archive", DiskText(saved, 1, 148, 128));
    // Saving the new row must leave the demo's own disk in row 0 as it was.
    EXPECT_EQ("/storage/record", DiskText(saved, 0, 148, 128));
}

}  // namespace nfspage
}  // namespace ykremwindow
