/*
 * Drives the CIPCUpgrade dialog against a simulated recorder on a clock the tests move by hand,
 * first on its own and then opened from the maintenance page. A test sets up the recorder, builds
 * the dialog from group records, presses Update and then reads the caption, the result table, the
 * ticks or the call log. Dialogs that open on the way are handed to m_dialogAnswer, and it is
 * there, while the busy dialog is up, that time advances and the recorder's reports come in.
 * Scripts, forced errors and dropped connections therefore have to be in place before Update is
 * pressed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CutTexts.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/ProgramFont.h"
#include "Public/ComboBox/CPathComboBox.h"
#include "Public/Dialog/ChaseDialog.h"
#include "Public/Table/CHeaderView.h"
#include "Public/Table/CTableView.h"
#include "Public/ToolTip/CToolTip.h"
#include "Zul.h"
#include "ipc/CIPCUpgrade.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "simctl/SimDeviceControl.h"
#include "system/CSystemMaintenance.h"

namespace ykipcupgrade {
namespace {

using YKConfig::CIPCUpgrade;
using YKConfig::CPathComboBox;
using YKConfig::CTableView;
using YKConfig::CTimerFactory;

const int64_t kIpcUpgradeHeldAt = 1767225600000;  // 2026-01-01 00:00:00 UTC
// Together with the recorder's id, selects the session a script applies to.
constexpr uint32_t kIpcUpgradeCommand = 6174;
constexpr int kIpcUpgradeMaintenance = 3;

// Waiting before the advance lets work already under way finish at the old time. Waiting after it
// lets the work that the advance released finish, and the event loop then delivers what was queued
// for the widgets. The time moves in one jump, so ms must not be negative.
void IpcUpgradeStep(int ms) {
    simctl::WaitIdle();
    CTimerFactory::AdvanceClock(static_cast<uint64_t>(ms));
    simctl::WaitIdle();
    QCoreApplication::processEvents();
}

// A group record by offset: group count at 4, start channel at 16, channel
// j's stream source entry at 19028 + 496 j (device id at 5 and 7).
NET_DVR_IPPARACFG_V40 IpcUpgradeGroup(int32_t groups, int32_t start, int bound) {
    // Channels from bound upward keep device id 0 and are not listed. A group has 64 channels, so
    // bound must not exceed 64.
    std::vector<uint8_t> bytes(50792, 0);
    std::memcpy(bytes.data() + 4, &groups, 4);
    std::memcpy(bytes.data() + 16, &start, 4);
    for (int j = 0; j < bound; ++j) {
        // The id is j + 1 because 0 would mean no device. Up to 64 it fits in the low byte.
        bytes[19028 + 496 * static_cast<size_t>(j) + 5] = static_cast<uint8_t>(j + 1);
    }
    NET_DVR_IPPARACFG_V40 record;
    std::memcpy(&record, bytes.data(), sizeof(record));
    return record;
}

// Holds the dialog under test in m_dialog, and helpers such as Ticks, Tick, Caption and Results
// read from there. Tests that open the dialog through the page leave m_dialog empty and use
// helpers that take the dialog as an argument.
class IpcUpgradeTest : public ykremwindow::DeviceConfigWindowFixture {
protected:
    void SetUp() override {
        DeviceConfigWindowFixture::SetUp();
        ASSERT_TRUE(m_folder.isValid());
        simctl::SetTime(kIpcUpgradeHeldAt);
        // The default answer for dialogs that open during a test; the page tests replace it with
        // their own.
        m_dialogAnswer = [this](QDialog& dialog) { return AnswerBusy(dialog); };
        m_firmware = QDir(m_folder.path()).filePath(QStringLiteral("fw.dav"));
        QFile file(m_firmware);
        // The file is closed, and its content written out, when the QFile leaves scope at the end
        // of SetUp.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("firmware");
    }
    // The dialog is destroyed first, so that a session it fails to close is still open when the
    // sessions are counted at the end, and fails the test.
    void TearDown() override {
        m_dialog.reset();
        YKConfig::CToolTip::HideTipImmediately();
        ZUL_Clock_UseReal();
        DeviceConfigWindowFixture::TearDown();
        EXPECT_EQ(0, simctl::OpenLongSessions()) << "an upgrade was left open";
    }

    // The busy dialog, stepped 100 ms at a time until it closes, for at most
    // m_busyMs; at m_cancelAtMs the operator presses its Cancel.
    int AnswerBusy(QDialog& dialog) {
        // A dialog of another class is noted by class name and answered with 0, so an unexpected
        // one shows up in TakeEvents instead of blocking the test.
        auto* busy = dynamic_cast<YKConfig::ChaseDialog*>(&dialog);
        if (busy == nullptr) {
            m_events.push_back(std::string("dialog ") + dialog.metaObject()->className());
            return 0;
        }
        m_events.push_back("busy " + dialog.windowTitle().toStdString());
        auto* cancel = dialog.findChild<QPushButton*>(QStringLiteral("m_pCancelBtn"));
        // The dialog may not be on screen here, so the check is that the button was not hidden
        // explicitly, not that it is visible.
        EXPECT_TRUE(cancel != nullptr && !cancel->isHidden()) << "a way out";
        // The cancel time is compared before the step, so 1000 cancels after ten steps of 100 ms.
        // It has to be a multiple of 100 below m_busyMs to take effect, and -1 matches no step.
        for (int ms = 0; ms < m_busyMs && dialog.result() != QDialog::Accepted; ms += 100) {
            if (ms == m_cancelAtMs) {
                dialog.reject();
                return dialog.result();
            }
            IpcUpgradeStep(100);
        }
        // Also reached when m_busyMs runs out; the dialog is then left as it is and its current
        // result returned.
        return dialog.result();
    }

    // The groups and the login are handed over before InitWindow. A second call replaces the
    // dialog of the first, so pointers from an earlier call are no longer valid. The tests that
    // need no recorder keep login at -1.
    CIPCUpgrade* Dialog(std::map<int, NET_DVR_IPPARACFG_V40> groups, int login = -1) {
        m_dialog = std::make_unique<CIPCUpgrade>(nullptr);
        m_dialog->SetUpgradeInfo(login, std::move(groups));
        m_dialog->InitWindow();
        return m_dialog.get();
    }
    // The dialog as the maintenance page fills it, on the demo recorder.
    CIPCUpgrade* DemoDialog() {
        std::vector<uint8_t> group0;
        EXPECT_TRUE(simctl::ReadDeviceConfig(kDemoRecorderId, 1062, 0, &group0));
        NET_DVR_IPPARACFG_V40 record;
        std::memcpy(&record, group0.data(), sizeof(record));
        // With a real login, pressing Update reaches the simulated recorder; the group read above
        // supplies its four cameras.
        return Dialog({{0, record}}, LoginTo(kDemoRecorder));
    }
    // Finds a widget by type and object name, so renaming one in the dialog breaks the tests here.
    // A miss is reported as a failure and still returns null, because a function with a result
    // cannot use ASSERT.
    template <class W>
    static W* Child(QWidget* dialog, const char* name) {
        W* widget = dialog->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(nullptr, widget) << name;
        return widget;
    }
    CTableView* Channels() const { return Child<CTableView>(m_dialog.get(), "m_pIPChannelTreeView"); }
    // Reads the boxes from the table itself, so a test can compare them with the dialog's own
    // TickCount.
    std::vector<bool> Ticks() const {
        std::vector<bool> out;
        for (int row = 0; row < Channels()->GetRowCount(); ++row) {
            out.push_back(Channels()->GetCheckState(row, 0) == Qt::Checked);
        }
        return out;
    }
    // As a click on the row's box does.
    void Tick(int row, bool on) {
        // The dialog reacts to the change in the model and may untick another row, so more than
        // this one row can differ afterwards.
        QAbstractItemModel* model = Channels()->model();
        model->setData(model->index(row, 0), on ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
        QCoreApplication::processEvents();
    }
    void ClickHeader() {
        auto* header = static_cast<YKConfig::CHeaderView*>(Channels()->header());
        m_dialog->show();
        // Showing and drawing the header come before its box is looked up, so the rectangle
        // belongs to a header that has been laid out. The check below catches an empty one, whose
        // centre would be no place to click.
        header->grab();
        ASSERT_FALSE(header->CheckBoxRect().isEmpty());
        // The header is an item view, which receives its mouse events on the viewport, so the
        // click goes there.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, header->CheckBoxRect().center());
        QCoreApplication::processEvents();
    }
    void Upgrade(const QString& path) {
        auto* box = Child<CPathComboBox>(m_dialog.get(), "m_pcomboBox_Updatefile");
        // Clearing first makes the new path the entry at index 0, whatever the box held before.
        box->ClearAll();
        box->addItem(path);
        box->setCurrentIndex(0);
        // The click returns after the busy dialog has been answered, so the caller can read the
        // final caption and results at once.
        Child<QPushButton>(m_dialog.get(), "m_ppushButton_Update")->click();
        QCoreApplication::processEvents();
    }
    std::string Caption() const { return Child<QLabel>(m_dialog.get(), "m_pLabelResult")->text().toStdString(); }
    std::vector<std::string> Results() const {
        auto* table = Child<CTableView>(m_dialog.get(), "m_pErrorInfoTreeView");
        std::vector<std::string> out;
        for (int row = 0; row < table->GetRowCount(); ++row) {
            out.push_back((table->GetText(row, 0) + " | " + table->GetText(row, 1)).toStdString());
        }
        return out;
    }
    // Ticked must not exceed rows.
    static std::vector<bool> FirstTicked(int rows, int ticked) {
        std::vector<bool> out(static_cast<size_t>(rows), false);
        std::fill(out.begin(), out.begin() + ticked, true);
        return out;
    }

    QTemporaryDir m_folder;
    QString m_firmware;
    std::unique_ptr<CIPCUpgrade> m_dialog;
    // Simulated milliseconds, not real ones: the longest the busy dialog is stepped before
    // AnswerBusy gives up.
    int m_busyMs = 10000;
    // Simulated time at which Cancel is pressed; -1 lets the upgrade run.
    int m_cancelAtMs = -1;
};

// ---- the list and its ticks ----

TEST_F(IpcUpgradeTest, SeventyChannelsKeepAtMost64Ticked) {
    // Group 1 carries no count or start of its own; both come from group 0. Its six channels
    // follow the 64 of group 0, which makes 70 rows.
    Dialog({{0, IpcUpgradeGroup(2, 33, 64)}, {1, IpcUpgradeGroup(0, 0, 6)}});
    ASSERT_EQ(70, Channels()->GetRowCount());
    EXPECT_EQ("IP Camera 01", Channels()->GetText(0, 0).toStdString());
    EXPECT_EQ("IP Camera 70", Channels()->GetText(69, 0).toStdString());
    // The channel number travels with the row: row 69 is group 1 position 5, so 33 + 64 + 5 = 102.
    EXPECT_EQ(33 + 69, Channels()->GetUserDefineData(69, 0, 32).toInt());
    EXPECT_EQ(FirstTicked(70, 64), Ticks());
    EXPECT_TRUE(m_dialog->LimitConnected());

    // Row 66 ticked: the topmost other ticked row makes room.
    Tick(65, true);
    std::vector<bool> want = FirstTicked(70, 64);
    want[0] = false;
    want[65] = true;
    EXPECT_EQ(want, Ticks());
    EXPECT_EQ(64, m_dialog->TickCount());
    // Taking off row 3 brings the count to 63, so ticking row 66 reaches 64 without pushing
    // another row out.
    Tick(3, false);
    Tick(66, true);
    want[3] = false;
    want[66] = true;
    EXPECT_EQ(want, Ticks()) << "below the limit a tick takes nothing away";
    EXPECT_EQ(64, m_dialog->TickCount());

    // The header: on ticks the first 64. With more rows than that it never
    // shows all ticked, so a click asks for all again: still the first 64.
    ClickHeader();
    // The choice made by hand is gone: rows 65 and 66 are off again, rows 0 and 3 are back on.
    EXPECT_EQ(FirstTicked(70, 64), Ticks());
    EXPECT_EQ(64, m_dialog->TickCount());
    ClickHeader();
    EXPECT_EQ(FirstTicked(70, 64), Ticks());
    EXPECT_EQ(64, m_dialog->TickCount());
    // The last tick taken off turns the header off: none, count 0.
    for (int row = 0; row < 64; ++row) {
        // Rows 64 to 69 are already off, so these 64 changes empty the list one by one and the
        // count must follow down to 0.
        Tick(row, false);
    }
    EXPECT_EQ(FirstTicked(70, 0), Ticks());
    EXPECT_EQ(0, m_dialog->TickCount());
    // With a single tick in the last row, the header click still gives the first 64, and row 69
    // loses its tick.
    Tick(69, true);
    EXPECT_EQ(1, m_dialog->TickCount());
    ClickHeader();
    EXPECT_EQ(FirstTicked(70, 64), Ticks());
    EXPECT_EQ(64, m_dialog->TickCount());
    EXPECT_TRUE(m_dialog->LimitConnected());
}

// Ten rows cannot pass 64, so the limit is not connected. The list starts fully ticked, which is
// why the first click clears it and the second fills it again.
TEST_F(IpcUpgradeTest, TenChannelsAreAllTickedAndTheHeaderAloneDecides) {
    Dialog({{0, IpcUpgradeGroup(1, 33, 10)}});
    EXPECT_EQ(FirstTicked(10, 10), Ticks());
    EXPECT_FALSE(m_dialog->LimitConnected());
    ClickHeader();
    EXPECT_EQ(FirstTicked(10, 0), Ticks());
    ClickHeader();
    EXPECT_EQ(FirstTicked(10, 10), Ticks());
}

// ---- starting ----

TEST_F(IpcUpgradeTest, AStartIsCheckedBeforeAnythingIsSent) {
    const QString folder = m_folder.path() + QLatin1Char('/');
    // In the last case the path passes, so the check gets as far as the channels; the dialog is
    // built with no bound channel at all, so nothing can be ticked.
    const struct {
        const char* name;
        QString path;
        bool ticked;
        const char* tip;
    } cases[] = {
        {"blanks", QStringLiteral("   "), true, "Update file path cannot be empty."},
        {"260 bytes", folder + QString(260 - folder.size(), 'a'), true, "Update file path is too long."},
        {"nothing ticked", QStringLiteral("fw.dav"), false, "Please select one channel at least."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Dialog({{0, IpcUpgradeGroup(1, 33, c.ticked ? 2 : 0)}});
        // Cleared after the dialog is built, so the count below covers just what pressing Update
        // does.
        simctl::ClearCallLog();
        // Otherwise a tip left from the case before could be taken for this one's.
        YKConfig::CToolTip::HideTipImmediately();
        Upgrade(c.path);
        EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_StartRemoteConfig"));
        EXPECT_EQ(c.tip, YKConfig::CToolTip::text().toStdString());
        EXPECT_EQ("Result:", Caption());
        // Neither a busy dialog nor a message box may appear; the tooltip is the whole answer.
        EXPECT_TRUE(TakeEvents().empty());
    }
}

TEST_F(IpcUpgradeTest, ARefusedStartShowsItsCaptionAndBox) {
    const struct {
        uint32_t error;
        const char* caption;
        const char* box;
    } cases[] = {{2, "Result(No privilege):", "Information: No privilege."},
                 {13, "Result(No privilege):", "Information: No privilege."},
                 {23, "Result(Upgrade failed):", "Information: Upgrade failed!"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        DemoDialog();
        // Armed after the dialog is built and logged in, right before the start it is meant to
        // refuse.
        simctl::FailNextCall("NET_DVR_StartRemoteConfig", c.error);
        Upgrade(m_firmware);
        EXPECT_EQ(c.caption, Caption());
        // The message box is the single event, so the busy dialog did not open for a refused
        // start.
        EXPECT_EQ(std::vector<std::string>({c.box}), TakeEvents());
        // A refused start must leave no session handle behind.
        EXPECT_EQ(-1, m_dialog->UpgradeHandle());
        EXPECT_TRUE(Results().empty());
    }
}

// ---- the results ----

TEST_F(IpcUpgradeTest, AnExceptionMarksEveryRequestedCameraAndLateReportsChangeNothing) {
    // Four reports in order: progress, the exception, then a progress and a success that come too
    // late. State 1003 is final, so the last two must not touch the caption or the table. No
    // record is needed, because the lines come from the requested channels.
    simctl::SetLongSessionScript(kDemoRecorderId, kIpcUpgradeCommand,
                                 {{500, 1001, {}}, {500, 1003, {}}, {500, 1001, {}}, {500, 1000, {}}});
    DemoDialog();
    Upgrade(m_firmware);
    EXPECT_EQ("Result(Upgrade exception):", Caption());
    EXPECT_EQ(std::vector<std::string>({"IP Camera 1 | Upgrade exception.", "IP Camera 2 | Upgrade exception.",
                                        "IP Camera 3 | Upgrade exception.", "IP Camera 4 | Upgrade exception."}),
              Results());
    // 3000 ms is longer than the four 500 ms waits together, so a late report that still got
    // through would have shown by now.
    IpcUpgradeStep(3000);
    EXPECT_EQ("Result(Upgrade exception):", Caption());
    EXPECT_EQ(4u, Results().size());
    EXPECT_EQ(std::vector<std::string>({"busy Upgrading..."}), TakeEvents());
}

TEST_F(IpcUpgradeTest, AFailedRecordGivesOneLinePerReportedChannel) {
    // Channels f + 2 with 5 and f + 70 with 9, by offset.
    std::vector<uint8_t> record(6656, 0);
    const int32_t first = 33 + 2;
    // Channel 103 is not among the recorder's four cameras. Its name is computed, 103 - 33 + 1 =
    // 71, and not looked up in the list.
    const int32_t second = 33 + 70;
    std::memcpy(record.data() + 36, &first, 4);
    record[72] = 5;
    // Placed in entry 5 so that entries 1 to 4 are zero: an empty entry is passed over and does
    // not end the reading.
    std::memcpy(record.data() + 104 * 5 + 36, &second, 4);
    record[104 * 5 + 72] = 9;
    simctl::SetLongSessionScript(kDemoRecorderId, kIpcUpgradeCommand, {{500, 1002, record}});
    DemoDialog();
    Upgrade(m_firmware);
    EXPECT_EQ("Result(Upgrade failed):", Caption());
    EXPECT_EQ(std::vector<std::string>({"IP Camera 3 | Flash write failed.", "IP Camera 71 | Unknown error."}),
              Results());
}

// ---- through the maintenance page ----

class IpcUpgradePageTest : public IpcUpgradeTest {
protected:
    // Opens the dialog from the demo recorder's maintenance page; `inside`
    // runs while it is up.
    void FromPage(const std::function<void(CIPCUpgrade*)>& inside) {
        ASSERT_NE(nullptr, Open());
        Visit(kIpcUpgradeMaintenance, 0);
        auto* page = m_window->HostedPage<YKConfig::CSystemMaintenance>(YKConfig::EHostedPage::SystemMaintenance);
        // If the visit did not bring up the page, the window is told to switch to it and is asked
        // once more.
        if (page == nullptr) {
            m_window->ChangePageToSystem(kIpcUpgradeMaintenance);
            QCoreApplication::processEvents();
            page = m_window->HostedPage<YKConfig::CSystemMaintenance>(YKConfig::EHostedPage::SystemMaintenance);
        }
        ASSERT_NE(nullptr, page);
        bool opened = false;
        // Runs inside the click below. The upgrade dialog arrives first; pressing Update in
        // `inside` opens the busy dialog, which comes back through this same function, nested, and
        // goes on to AnswerBusy.
        m_dialogAnswer = [&](QDialog& dialog) {
            auto* upgrade = dynamic_cast<CIPCUpgrade*>(&dialog);
            if (upgrade == nullptr) {
                return AnswerBusy(dialog);
            }
            opened = true;
            EXPECT_EQ("IPC Upgrade", dialog.windowTitle().toStdString());
            EXPECT_EQ(700, dialog.width());
            auto* box = Child<CPathComboBox>(upgrade, "m_pcomboBox_Updatefile");
            box->ClearAll();
            box->addItem(m_firmware);
            box->setCurrentIndex(0);
            inside(upgrade);
            return 0;
        };
        // Blocks until the upgrade dialog has been answered, so `inside` has finished when the
        // click returns.
        page->findChild<QPushButton*>(QStringLiteral("m_pIPCUpgradeBtn"))->click();
        QCoreApplication::processEvents();
        // Without this check a button that opened nothing would pass, since the expectations in
        // `inside` would not have run.
        EXPECT_TRUE(opened);
    }
    // Joins the first columns of a row with a bar, so two columns read as "IP Camera 1 | Upgrade
    // is successful.".
    static std::vector<std::string> TableOf(CIPCUpgrade* dialog, const char* name, int columns) {
        auto* table = Child<CTableView>(dialog, name);
        std::vector<std::string> out;
        for (int row = 0; row < table->GetRowCount(); ++row) {
            QString line = table->GetText(row, 0);
            for (int column = 1; column < columns; ++column) {
                line += QStringLiteral(" | ") + table->GetText(row, column);
            }
            out.push_back(line.toStdString());
        }
        return out;
    }
    static std::string CaptionOf(CIPCUpgrade* dialog) {
        return Child<QLabel>(dialog, "m_pLabelResult")->text().toStdString();
    }
};

TEST_F(IpcUpgradePageTest, FourCamerasOneCutOffGiveThreeSuccessesAndOneFailure) {
    // Cut off before the page is opened, so the camera is already unreachable when the upgrade
    // starts.
    ASSERT_TRUE(simctl::DropConnection("cam-fisheye"));
    std::vector<std::string> channels;
    std::vector<std::string> results;
    std::string caption;
    // The texts are copied out while the dialog is up, because it belongs to the page and its
    // widgets cannot be relied on once FromPage returns.
    FromPage([&](CIPCUpgrade* dialog) {
        channels = TableOf(dialog, "m_pIPChannelTreeView", 1);
        Child<QPushButton>(dialog, "m_ppushButton_Update")->click();
        results = TableOf(dialog, "m_pErrorInfoTreeView", 2);
        caption = CaptionOf(dialog);
    });
    EXPECT_EQ(std::vector<std::string>({"IP Camera 01", "IP Camera 02", "IP Camera 03", "IP Camera 04"}), channels);
    EXPECT_EQ(std::vector<std::string>({"IP Camera 1 | Upgrade is successful.", "IP Camera 2 | Upgrade is successful.",
                                        "IP Camera 3 | Upgrade is successful.",
                                        "IP Camera 4 | Failed to connect to the IP camera."}),
              results);
    // One failed camera is enough for the failure caption, though three of the four lines report
    // success.
    EXPECT_EQ("Result(Upgrade failed):", caption);
    EXPECT_EQ(std::vector<std::string>({"busy Upgrading..."}), TakeEvents());
}

// At the program's font the fixed 700 px dialog keeps its size: the results'
// first column grows to "Channel No." and the channel names the upgrade
// reports, and the path box, narrower than most paths, names the one it
// holds whole in its tooltip.
TEST_F(IpcUpgradePageTest, TheDialogReadsWholeAtTheProgramsFont) {
    const QFont before = QApplication::font();
    // Set before the dialog is created so that its layout is made with this font. It applies to
    // the whole application, so it is put back before the checks that follow.
    QApplication::setFont(KeloProgramFont());
    std::vector<std::string> cut;
    size_t lines = 0;
    FromPage([&](CIPCUpgrade* dialog) {
        dialog->show();
        // The upgrade runs first so that the result lines are in the table when cut texts are
        // searched for.
        Child<QPushButton>(dialog, "m_ppushButton_Update")->click();
        lines = TableOf(dialog, "m_pErrorInfoTreeView", 2).size();
        QCoreApplication::processEvents();
        cut = DescribeEachCutText(FindCutTexts(dialog));
        auto* box = Child<CPathComboBox>(dialog, "m_pcomboBox_Updatefile");
        EXPECT_EQ(box->currentText(), box->toolTip());
        EXPECT_EQ(700, dialog->width());
        dialog->hide();
    });
    QApplication::setFont(before);
    EXPECT_EQ(4u, lines);
    EXPECT_TRUE(cut.empty()) << cut.size() << " cut, first: " << (cut.empty() ? "" : cut[0]);
    // Drops the recorded busy dialog, which this test does not look at.
    TakeEvents();
}

TEST_F(IpcUpgradePageTest, FourReachableCamerasSucceed) {
    std::string caption;
    size_t lines = 0;
    FromPage([&](CIPCUpgrade* dialog) {
        Child<QPushButton>(dialog, "m_ppushButton_Update")->click();
        caption = CaptionOf(dialog);
        lines = TableOf(dialog, "m_pErrorInfoTreeView", 2).size();
    });
    EXPECT_EQ("Result(Upgrade succeed):", caption);
    EXPECT_EQ(4u, lines);
}

TEST_F(IpcUpgradePageTest, AHeldUpgradeEndsByCancelAndNothingComesAfter) {
    // Cancel at 1000 ms falls between the progress report at 500 and the success, which waits 3000
    // ms. Without the cancel this upgrade would end as a success.
    simctl::SetLongSessionScript(kDemoRecorderId, kIpcUpgradeCommand, {{500, 1001, {}}, {3000, 1000, {}}});
    m_cancelAtMs = 1000;
    std::string stopped;
    std::string later;
    size_t calls = 0;
    FromPage([&](CIPCUpgrade* dialog) {
        // Cleared inside the dialog, so the stop count at the end covers the upgrade and the
        // closing of the dialog: exactly one stop for both.
        simctl::ClearCallLog();
        Child<QPushButton>(dialog, "m_ppushButton_Update")->click();
        stopped = CaptionOf(dialog);
        EXPECT_EQ(0, simctl::OpenLongSessions());
        EXPECT_EQ(-1, dialog->UpgradeHandle());
        calls = simctl::CallLog().size();
        // 5000 ms is more than the script still had to run, so a success report that was not cut
        // off would have changed the caption or added lines.
        IpcUpgradeStep(5000);
        later = CaptionOf(dialog);
        EXPECT_TRUE(TableOf(dialog, "m_pErrorInfoTreeView", 2).empty());
    });
    EXPECT_EQ("Result(Manual Stop):", stopped);
    EXPECT_EQ("Result(Manual Stop):", later);
    EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_StopRemoteConfig"));
    // Shows that the log was recording, so the stop count above rests on a log that works.
    EXPECT_GT(calls, 0u);
}

}  // namespace
}  // namespace ykipcupgrade
