// The disk page's direct operations and companion dialogs on the simulated
// recorders, used as an operator uses them: rows ticked in the table, the
// busy dialogs answered by stepping the held clock until their worker ends
// them, the port use and log backup dialogs filled through their controls.
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "CDevConfigUnify.h"
#include "CutTexts.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/CModalSeam.h"
#include "Public/Dialog/ChaseDialog.h"
#include "Public/ProgramFont.h"
#include "Public/Table/CTableView.h"
#include "YKRemConfigApi.h"
#include "Zul.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "remoteconfig/DevicePageSteps.h"
#include "sim/AdvanceClock.h"
#include "simctl/SimBackupControl.h"
#include "simctl/SimQuickConfigControl.h"
#include "storage/CDeviceLogBackup.h"
#include "storage/CHDDConfigGeneral.h"
#include "storage/CHDDMountRules.h"
#include "storage/CHDDUnmountDlg.h"
#include "storage/CHDDUnmountThread.h"
#include "storage/CQuickConfigThread.h"
#include "storage/ESATASASUsage.h"
#include "xrnetsdk/NetSdkCore.h"

namespace ykremwindow {
namespace hddcompanion {

using YKConfig::CDeviceLogBackup;
using YKConfig::ChaseDialog;
using YKConfig::CHDDConfigGeneral;
using YKConfig::CHDDUnmountDlg;
using YKConfig::CHDDUnmountThread;
using YKConfig::CQuickConfigThread;
using YKConfig::CTableView;
using YKConfig::CTimerFactory;
using YKConfig::EHostedPage;
using YKConfig::ESATASASUsage;

// The simulated device keeps one block for the port use, and the tests read it under the get
// number even after a change was sent with the set number.
const uint32_t kDiskListGet = 6122;
const uint32_t kUsageGet = 6120;
const uint32_t kUsageSet = 6121;
const char* const kCvrRecorder = "192.0.2.71";
const char* const kCvrRecorderId = "cvr-recorder";

// One disk as LayDisks writes it. Type 0 is a local disk; status 0 shows in the table as "Normal
// Status" and 13 as "Unloaded".
struct SDiskKind {
    uint8_t type;  // 1 eSATA
    uint32_t status;
};

// Base of the tests that work the disk page. A test lays the device's state, opens the page, sets
// m_dialogAnswer to act as the operator, and clicks a button; the click returns only when the
// dialog it opened has been answered. Messages and dialogs are then read with TakeEvents, and the
// device's own state with DeviceBlock.
class HDDCompanionTest : public DeviceConfigWindowFixture {
protected:
    void TearDown() override {
        DeviceConfigWindowFixture::TearDown();
        // The real clock comes back last, so the window and its workers are still torn down under
        // the held one.
        ZUL_Clock_UseReal();
    }
    CHDDConfigGeneral* OpenPage(const char* address = kDemoRecorder) {
        if (Open(address) == nullptr) {
            return nullptr;
        }
        // The clock is held only once the window is open, and from the current time, so it does
        // not jump. From here on time passes only when a test steps it.
        ZUL_Clock_SetManual(ZUL_GetWallTime());
        EXPECT_EQ(TRUE, m_window->ChangePageToHDD_General());
        m_page = m_window->HostedPage<CHDDConfigGeneral>(EHostedPage::HDDGeneral);
        // Drops whatever opening the page reported, so that a test's first TakeEvents shows only
        // what its own steps caused.
        TakeEvents();
        return m_page;
    }
    CTableView* Table() const { return Field<CTableView>(m_page, "m_pHDDTreeView"); }
    QPushButton* Button(const char* name) const { return Field<QPushButton>(m_page, name); }
    // A tick in column 0, as the table reports it, so the buttons follow.
    void Tick(int row, bool tick = true) {
        CTableView* table = Table();
        table->SetCheckState(row, 0, tick);
        const QModelIndex index = table->model()->index(row, 0);
        emit table->clicked(index);
    }
    // The demo recorder's three disks with these types and states.
    static void LayDisks(const std::vector<SDiskKind>& kinds) {
        // The block is read from the device and only status and type are changed, so disks beyond
        // the given ones and all other fields stay. Entries take 144 bytes after an 8-byte head:
        // for the third disk the status is at 8 + 288 + 12 = 308 and the type at 313. Call it
        // before OpenPage, since the page reads its table on opening.
        std::vector<uint8_t> block = DeviceBlock(kDiskListGet);
        for (size_t i = 0; i < kinds.size(); ++i) {
            const size_t at = 8 + 144 * i;
            std::memcpy(&block[at + 12], &kinds[i].status, 4);
            block[at + 17] = kinds[i].type;
        }
        ASSERT_TRUE(simctl::WriteDeviceConfig(kDemoRecorderId, kDiskListGet, -1, block));
    }
    // Asks the simulated device, not the page, so a test can tell an operation that took effect
    // from a table that merely shows it.
    static uint32_t DiskStatus(size_t entry) {
        const std::vector<uint8_t> block = DeviceBlock(kDiskListGet);
        uint32_t status = 0;
        std::memcpy(&status, &block[8 + 144 * entry + 12], 4);
        return status;
    }
    // A copy of the demo recorder with the CVR document, and, when given,
    // another basic capability document.
    static void AddCvrRecorder(const QString& basic = QString()) {
        // The copy's ability list is built whole: the CVR entry first, then the demo recorder's
        // own entries, with the entry of type 1 exchanged when another basic document is given.
        // The demo recorder itself is left alone.
        const QJsonDocument demo = QJsonDocument::fromJson(QByteArray::fromStdString(simctl::DemoScenarioText()));
        QJsonArray abilities;
        abilities.append(QJsonObject{{QStringLiteral("type"), 17},
                                     {QStringLiteral("request"), QStringLiteral("CVRAbility")},
                                     {QStringLiteral("fixture"), QStringLiteral("cvr.xml")}});
        for (const QJsonValue device : demo.object().value(QStringLiteral("devices")).toArray()) {
            // The scenario may hold other devices; only the demo recorder's abilities are taken.
            if (device.toObject().value(QStringLiteral("id")).toString() != QLatin1String(kDemoRecorderId)) {
                continue;
            }
            for (const QJsonValue ability : device.toObject().value(QStringLiteral("abilities")).toArray()) {
                if (!basic.isEmpty() && ability.toObject().value(QStringLiteral("type")).toInt() == 1) {
                    abilities.append(QJsonObject{{QStringLiteral("type"), 1}, {QStringLiteral("text"), basic}});
                } else {
                    abilities.append(ability);
                }
            }
        }
        AddDemoRecorderCopy({{QStringLiteral("id"), QLatin1String(kCvrRecorderId)},
                             {QStringLiteral("address"), QLatin1String(kCvrRecorder)},
                             {QStringLiteral("serial"), QStringLiteral("KS-NR8-2024CVR")},
                             {QStringLiteral("abilities"), abilities}});
    }
    // Counts the window messages of one type that the fixture has collected, for notices that come
    // without a box.
    int Reasons(YK_REM_MSGTYPE_ENUM type) const {
        int count = 0;
        for (const SMessage& message : messages) {
            count += message.type == type ? 1 : 0;
        }
        return count;
    }
    // Steps the held clock `stepMs` at a time, letting the GUI thread's
    // events through, until the busy dialog closed or the bound; `seen`
    // gets every change of its information line from its first text on.
    static void StepBusy(QDialog& dialog, std::vector<std::string>* seen, int stepMs, int limitMs,
                         const std::function<bool()>& stopWhen = nullptr) {
        auto* line = dialog.findChild<QLabel*>(QStringLiteral("m_pInfoLabel"));
        // The loop waits for Accepted because a QDialog's result is Rejected from the beginning
        // and so cannot tell a cancelled dialog from one still running. With steps of 250 and a
        // limit of 20000 it gives up after 80 rounds.
        for (int elapsed = 0; elapsed < limitMs && dialog.result() != QDialog::Accepted; elapsed += stepMs) {
            kelotest::AdvanceClock(stepMs);
            QCoreApplication::processEvents();
            const std::string text = line != nullptr ? line->text().toStdString() : std::string();
            // Empty texts are skipped until the first real one; after that an emptied line is
            // recorded as a change of its own. A text that lasts shorter than one step can be
            // missed.
            if (seen != nullptr && (seen->empty() ? !text.empty() : seen->back() != text)) {
                seen->push_back(text);
            }
            // Asked after the line was recorded, so a condition on `seen` already knows the
            // current text.
            if (stopWhen && stopWhen()) {
                return;
            }
        }
    }
    // Rejects the busy dialog as Cancel does and steps the clock until the
    // page's worker is through its run.
    template <class Worker>
    void CancelBusy(QDialog& dialog) {
        // Rejecting only asks the worker to stop; it may still be inside a device call that waits
        // on the held clock. Without the steps below that call would not come back and the page
        // would go on waiting for its worker. The worker is found as a child of the page, so the
        // page must still be there.
        dialog.reject();
        auto* worker = m_page->findChild<Worker*>();
        ASSERT_NE(nullptr, worker);
        EXPECT_TRUE(kelotest::AdvanceClockUntil([worker] { return !worker->IsCounted(); }, 100, 60000));
    }

    // Set by OpenPage and owned by the window. Table, Button and CancelBusy use it unchecked, so a
    // test asserts that OpenPage returned a page first.
    CHDDConfigGeneral* m_page = nullptr;
};

// ---- mount and unmount ----

TEST_F(HDDCompanionTest, MountingTriesEachDiskAndReportsThemJoinedAndReadsTheTableAgain) {
    // Disks 1 and 2 are unloaded eSATA disks and disk 3 is a normal local one, enough to reach
    // each refusal and then a mount that half succeeds.
    LayDisks({{1, 13}, {1, 13}, {0, 0}});
    ASSERT_NE(nullptr, OpenPage());
    // A local disk ticked with an eSATA disk refuses the whole operation.
    Tick(0);
    Tick(2);
    ASSERT_TRUE(Button("m_pMountBtn")->isEnabled());
    // The log is not cleared again in this test, so the two calls counted at the end also prove
    // that the three refusals before sent nothing.
    simctl::ClearCallLog();
    Button("m_pMountBtn")->click();
    EXPECT_EQ((std::vector<std::string>{"Information: Please all HDDs are eSATA type."}), TakeEvents());
    EXPECT_EQ(0u, CallsOf("NET_DVR_RemoteControl"));
    // Nothing of each operation's status ticked.
    Tick(2, false);
    // The slot is called directly, so the answer does not depend on the button being enabled. Only
    // disk 1 is ticked, and it is unloaded, which leaves nothing to unmount.
    m_page->OnClickUnmountBtn();
    EXPECT_EQ((std::vector<std::string>{"Information: Please select one normal HDD at least."}), TakeEvents());
    Tick(0, false);
    m_page->OnClickMountBtn();
    EXPECT_EQ((std::vector<std::string>{"Information: Please select one unmount HDD at least."}), TakeEvents());
    EXPECT_EQ(0u, CallsOf("NET_DVR_RemoteControl"));

    Tick(0);
    Tick(1);
    // Only the second mount command fails. The report names the successes first, on a line that
    // ends with a break, and then the failures without one.
    simctl::FailNthCall("NET_DVR_RemoteControl", NET_DVR_NETWORK_FAIL_CONNECT, 2, NET_DVR_MOUNT_DISK);
    Button("m_pMountBtn")->click();
    EXPECT_EQ((std::vector<std::string>{"Information: HDD No.1 mount successful!\nHDD No.2 mount failed!"}),
              TakeEvents());
    EXPECT_EQ(2u, CallsOf("NET_DVR_RemoteControl")) << "the second disk was tried after the first";
    EXPECT_EQ(0u, DiskStatus(0));
    EXPECT_EQ(13u, DiskStatus(1));
    EXPECT_EQ(QStringLiteral("Normal Status"), Table()->GetText(0, 4)) << "the table was read again";
    EXPECT_EQ(QStringLiteral("Unloaded"), Table()->GetText(1, 4));
    // Reading the table again clears the ticks, so a second operation needs its disks ticked anew.
    EXPECT_EQ(Qt::Unchecked, Table()->GetCheckState(0, 0));
}

// The demo recorder's third disk is an unloaded eSATA disk as it comes, so nothing is laid here.
// Mounting runs straight from the click, while unmounting runs in a worker behind a busy dialog
// that has to be stepped.
TEST_F(HDDCompanionTest, InstallingTheDemoRecordersUnloadedESataDiskMakesItNormal) {
    ASSERT_NE(nullptr, OpenPage());
    ASSERT_EQ(QStringLiteral("Unloaded"), Table()->GetText(2, 4));
    Tick(2);
    Button("m_pMountBtn")->click();
    EXPECT_EQ((std::vector<std::string>{"Information: HDD No.3 mount successful!\n"}), TakeEvents());
    EXPECT_EQ(0u, DiskStatus(2));
    EXPECT_EQ(QStringLiteral("Normal Status"), Table()->GetText(2, 4));

    // And uninstalling it takes it out again, through the busy dialog.
    m_dialogAnswer = [this](QDialog& dialog) {
        StepBusy(dialog, nullptr, 100, 10000);
        return dialog.result();
    };
    // The mount read the table again and took the tick with it.
    Tick(2);
    ASSERT_TRUE(Button("m_pUnmountBtn")->isEnabled());
    Button("m_pUnmountBtn")->click();
    EXPECT_EQ((std::vector<std::string>{"Information: Disk No.3 umount successful!\n"}), TakeEvents());
    EXPECT_EQ(13u, DiskStatus(2));
}

TEST_F(HDDCompanionTest, UnmountingThreeDisksShowsEachWithTheCountBeforeIt) {
    LayDisks({{1, 0}, {1, 0}, {1, 0}});
    ASSERT_NE(nullptr, OpenPage());
    std::vector<std::string> lines;
    std::string title;
    int reports = 0;
    // Runs while the click below is still waiting in the busy dialog, so the title and the number
    // of reports are fetched here, while the dialog exists.
    m_dialogAnswer = [&](QDialog& dialog) {
        auto* busy = dynamic_cast<CHDDUnmountDlg*>(&dialog);
        EXPECT_NE(nullptr, busy);
        title = busy != nullptr ? busy->GetTitle().toStdString() : std::string();
        // Four steps of 250 ms fit in the one second each unmount takes, so no information line
        // passes unseen.
        StepBusy(dialog, &lines, 250, 20000);
        reports = busy != nullptr ? busy->Reports() : 0;
        return dialog.result();
    };
    for (int row = 0; row < 3; ++row) {
        Tick(row);
    }
    // Each unmount takes a second of the device's time, so every line shows.
    simctl::SetCallLatency("NET_DVR_RemoteControl", 1000);
    Button("m_pUnmountBtn")->click();
    // The click has returned, which means the unmounting is over; the latency is taken back so
    // that later calls do not wait on a clock nobody steps.
    simctl::SetCallLatency("NET_DVR_RemoteControl", 0);
    EXPECT_EQ("HDD Umounting", title);
    // The count is that of the disks done before the one named: disk 2 shows 1/3 while it is still
    // under way.
    EXPECT_EQ((std::vector<std::string>{"HDD No. 1 is being unmounted; 0/3 has been unmounted.",
                                        "HDD No. 2 is being unmounted; 1/3 has been unmounted.",
                                        "HDD No. 3 is being unmounted; 2/3 has been unmounted."}),
              lines);
    EXPECT_EQ(3, reports);
    EXPECT_EQ((std::vector<std::string>{"Information: Disk No.1 2 3 umount successful!\n"}), TakeEvents());
    EXPECT_EQ(13u, DiskStatus(0)) << "disk 0 has a result of its own";
    EXPECT_EQ(QStringLiteral("Unloaded"), Table()->GetText(2, 4));
}

TEST_F(HDDCompanionTest, CancelDuringTheFirstUnmountReportsItByItsResultAndTheOthersFailed) {
    LayDisks({{1, 0}, {1, 0}, {1, 0}});
    ASSERT_NE(nullptr, OpenPage());
    m_dialogAnswer = [&](QDialog& dialog) {
        std::vector<std::string> lines;
        // Stops at the first information line, which appears while the first unmount is still
        // inside its second of latency, so the cancel meets exactly one disk under way.
        StepBusy(dialog, &lines, 100, 5000, [&] { return !lines.empty() && !lines.back().empty(); });
        CancelBusy<CHDDUnmountThread>(dialog);
        return dialog.result();
    };
    for (int row = 0; row < 3; ++row) {
        Tick(row);
    }
    simctl::ClearCallLog();
    simctl::SetCallLatency("NET_DVR_RemoteControl", 1000);
    Button("m_pUnmountBtn")->click();
    simctl::SetCallLatency("NET_DVR_RemoteControl", 0);
    // Disks 2 and 3 are reported as failed although no command was sent for them: a disk keeps its
    // failed result until its own unmount succeeds.
    EXPECT_EQ((std::vector<std::string>{"Information: Disk No.1 umount successful!\nDisk No.2 3 umount failed!"}),
              TakeEvents());
    EXPECT_EQ(1u, CallsOf("NET_DVR_RemoteControl")) << "the disk under way finished, no other began";
    EXPECT_EQ(13u, DiskStatus(0));
    EXPECT_EQ(0u, DiskStatus(1));
}

// The window closed during the first of three unmounts: that disk's
// unmount completes, no other begins, the busy dialog ends, and the page
// neither reports nor reads the disks again.
TEST_F(HDDCompanionTest, ClosingTheWindowEndsTheUnmountingSilently) {
    LayDisks({{1, 0}, {1, 0}, {1, 0}});
    ASSERT_NE(nullptr, OpenPage());
    // -1 is no result the test expects, so the check for 1 below also shows that the close ran at
    // all.
    int closed = -1;
    bool joined = false;
    size_t callsAtClose = 0;
    m_dialogAnswer = [&](QDialog& dialog) {
        std::vector<std::string> lines;
        StepBusy(dialog, &lines, 100, 5000, [&] { return !lines.empty() && !lines.back().empty(); });
        // Looked up before the close, because the stop condition and the checks after it need the
        // pointer.
        auto* worker = m_page->findChild<CHDDUnmountThread*>();
        EXPECT_NE(nullptr, worker);
        if (worker == nullptr) {
            // The lambda's return type is deduced and dialog.result() is an int, so the enumerator
            // has to be converted to match.
            return int(QDialog::Rejected);
        }
        // The clock moves for the disk under way only once the stop was asked.
        EXPECT_TRUE(kelotest::AdvanceClockDuring([&] { closed = YK_REM_CloseWin(m_handle); },
                                                 [worker] { return worker->StopRequested(); }));
        // Read right after the close returned and before any further stepping: the worker must
        // have ended by then, not some time later.
        joined = !worker->isRunning();
        // The log's length at the close is the mark for the later check; two more seconds of clock
        // and a round of events must not add a call.
        callsAtClose = simctl::CallLog().size();
        // Left running, the unmounting would hold the page's wait for it.
        EXPECT_TRUE(kelotest::AdvanceClockUntil([worker] { return !worker->IsCounted(); }, 100, 60000));
        return dialog.result();
    };
    for (int row = 0; row < 3; ++row) {
        Tick(row);
    }
    simctl::ClearCallLog();
    simctl::SetCallLatency("NET_DVR_RemoteControl", 1000);
    Button("m_pUnmountBtn")->click();
    simctl::SetCallLatency("NET_DVR_RemoteControl", 0);
    EXPECT_EQ(1, closed);
    EXPECT_TRUE(joined) << "the close joined the worker";
    EXPECT_TRUE(kelotest::AdvanceClock(2000));
    // Lets a queued report be delivered, if there were one, before the events are checked to be
    // empty.
    QCoreApplication::processEvents();
    EXPECT_EQ(callsAtClose, simctl::CallLog().size()) << "no call after the close";
    EXPECT_EQ(1u, CallsOf("NET_DVR_RemoteControl")) << "the disk under way finished, no other began";
    EXPECT_EQ(13u, DiskStatus(0));
    EXPECT_EQ(0u, DiskStatus(1));
    EXPECT_TRUE(TakeEvents().empty()) << "no report after the close";
}

// Runs the worker alone, without page or dialog. With no operation object it must still emit its
// stop signal once, since that is what closes the dialog, and it reports no disk. The results stay
// false, so the report names both disks as failed.
TEST(HDDUnmountThreadTest, WithoutAnOperationObjectTheDialogClosesAndEveryDiskFails) {
    std::vector<YKConfig::CHDDMountRules::SDisk> disks = {{0, false}, {1, false}};
    CHDDUnmountThread worker(nullptr);
    // The worker gets the address of the vector, which therefore has to outlive the run.
    worker.SetParams(nullptr, &disks);
    QSignalSpy stops(&worker, &CHDDUnmountThread::SignalStop);
    QSignalSpy reports(&worker, &CHDDUnmountThread::SignalInfo);
    worker.start();
    // The spies record in the thread that emits, so after wait() their counts are complete without
    // an event loop.
    worker.wait();
    EXPECT_EQ(1, stops.count());
    EXPECT_EQ(0, reports.count());
    EXPECT_EQ(QStringLiteral("Disk No.1 2 umount failed!"),
              YKConfig::CHDDMountRules::Report(disks, YKConfig::CHDDMountRules::EOperation::Unmount));
}

// ---- eSATA and miniSAS port use ----

class HDDPortUseTest : public HDDCompanionTest {
protected:
    // Answers the port use dialog with `use`, which works its controls.
    void AnswerUsage(std::function<void(ESATASASUsage&)> use) {
        // `use` is copied because it runs later, inside the button's click. The title is logged
        // before it, so the event list shows that the dialog ran and in which order. Any other
        // dialog is answered with 0 and leaves no entry.
        m_dialogAnswer = [this, use](QDialog& dialog) {
            auto* usage = dynamic_cast<ESATASASUsage*>(&dialog);
            if (usage == nullptr) {
                return 0;
            }
            m_events.push_back("usage " + usage->GetTitle().toStdString());
            use(*usage);
            return usage->result();
        };
    }
    static void LayUsage(const std::vector<std::pair<size_t, uint8_t>>& bytes, const char* id = kDemoRecorderId) {
        // Builds the whole record instead of changing the device's: length 148, all 112 port bytes
        // absent, the last 32 bytes zero, then the given ports. {6, 7}, for example, makes eSATA
        // port 3 present with usage 7.
        std::vector<uint8_t> block(148, 0xFF);
        const uint32_t size = 148;
        std::memcpy(block.data(), &size, 4);
        std::memset(&block[116], 0, 32);
        for (const auto& [offset, value] : bytes) {
            block[offset] = value;
        }
        ASSERT_TRUE(simctl::WriteDeviceConfig(id, kUsageGet, -1, block));
    }
};

TEST_F(HDDPortUseTest, TheDemoRecordersOneESataPortCanBeTurnedToBackup) {
    ASSERT_NE(nullptr, OpenPage());
    const std::vector<uint8_t> before = DeviceBlock(kUsageGet);
    // These hold the demo scenario to what the test relies on: one eSATA port, recording, and
    // neither a second one nor a miniSAS port.
    ASSERT_EQ(1, before[4]) << "the port of its eSATA disk, recording";
    ASSERT_EQ(0xFF, before[5]);
    ASSERT_EQ(0xFF, before[20]);
    AnswerUsage([](ESATASASUsage& usage) {
        auto* eSata = Field<QComboBox>(&usage, "m_pcomboBoxESATA");
        auto* miniSas = Field<QComboBox>(&usage, "m_pcomboBoxminiSAS");
        EXPECT_EQ(1, eSata->count());
        EXPECT_EQ(QStringLiteral("eSATA 01"), eSata->itemText(0));
        EXPECT_TRUE(eSata->isEnabled());
        EXPECT_TRUE(Field<QRadioButton>(&usage, "m_pradioButtonRecord")->isChecked());
        EXPECT_FALSE(miniSas->isEnabled()) << "no miniSAS ports";
        EXPECT_FALSE(Field<QRadioButton>(&usage, "m_pradioButtonMRecord")->isEnabled());
        EXPECT_EQ(0, miniSas->count());
        Field<QRadioButton>(&usage, "m_pradioButtonBackup")->click();
        // Applies the choice and closes the dialog, as its settings button does; the click that
        // opened it can then return.
        usage.OnSlotSettings();
    });
    simctl::ClearCallLog();
    ASSERT_FALSE(Button("m_pSATASASConfigBtn")->isHidden());
    Button("m_pSATASASConfigBtn")->click();
    EXPECT_EQ((std::vector<std::string>{"usage eSATA And miniSAS Usage"}), TakeEvents());
    EXPECT_EQ(1u, SetCalls(kUsageSet));
    const std::vector<uint8_t> after = DeviceBlock(kUsageGet);
    // Only the chosen port's byte may differ, from 1 to 0; the length, the absent ports and the
    // tail go back to the device as they were read.
    EXPECT_EQ((std::set<size_t>{4}), Differences(before, after));
    EXPECT_EQ(0, after[4]);
}

TEST_F(HDDPortUseTest, EachPortKeepsItsChoiceWhileTheOperatorMovesBetweenThem) {
    // Ports 1 and 3 present, port 3 with a usage the dialog does not write.
    LayUsage({{4, 1}, {6, 7}});
    ASSERT_NE(nullptr, OpenPage());
    AnswerUsage([](ESATASASUsage& usage) {
        auto* eSata = Field<QComboBox>(&usage, "m_pcomboBoxESATA");
        ASSERT_EQ(2, eSata->count());
        EXPECT_EQ(QStringLiteral("eSATA 03"), eSata->itemText(1));
        // The item carries the port's index and not its row: port 2 is absent, so row 1 stands for
        // index 2. Storing by row would write to the absent port.
        EXPECT_EQ(2, eSata->itemData(1).toInt());
        Field<QRadioButton>(&usage, "m_pradioButtonBackup")->click();
        // Moving to another port shows that port's usage in the same two radio buttons, so port
        // 1's choice has to be kept before they change.
        eSata->setCurrentIndex(1);
        EXPECT_TRUE(Field<QRadioButton>(&usage, "m_pradioButtonRecord")->isChecked()) << "7 shows as recording";
        usage.OnSlotSettings();
    });
    Button("m_pSATASASConfigBtn")->click();
    const std::vector<uint8_t> after = DeviceBlock(kUsageGet);
    EXPECT_EQ(0, after[4]) << "port 1's backup stored under index 0";
    // The operator did not touch port 3, but its 7 was shown as recording and goes back as 1, the
    // value the dialog writes for that choice.
    EXPECT_EQ(1, after[6]) << "port 3 written as recording";
    EXPECT_EQ(0xFF, after[5]);
}

TEST_F(HDDPortUseTest, ApplyWithoutAChangeSendsNothingAndAFailedSendClosesWithTheError) {
    ASSERT_NE(nullptr, OpenPage());
    // Applying at once leaves the record equal to the one read, and then the dialog closes without
    // a set command.
    AnswerUsage([](ESATASASUsage& usage) { usage.OnSlotSettings(); });
    simctl::ClearCallLog();
    Button("m_pSATASASConfigBtn")->click();
    EXPECT_EQ((std::vector<std::string>{"usage eSATA And miniSAS Usage"}), TakeEvents());
    EXPECT_EQ(0u, SetCalls(kUsageSet));

    const std::vector<uint8_t> before = DeviceBlock(kUsageGet);
    int result = -1;
    // Installed directly and not through AnswerUsage, so no "usage" entry is logged and the error
    // is the only event expected below.
    m_dialogAnswer = [&](QDialog& dialog) {
        auto* usage = dynamic_cast<ESATASASUsage*>(&dialog);
        Field<QRadioButton>(usage, "m_pradioButtonBackup")->click();
        usage->OnSlotSettings();
        result = usage->result();
        return result;
    };
    simctl::FailNextCall("NET_DVR_SetDVRConfig", NET_DVR_NETWORK_FAIL_CONNECT, 1, kUsageSet);
    Button("m_pSATASASConfigBtn")->click();
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    // Only the start of the text is compared; the SDK's reason follows it.
    EXPECT_EQ(0u, events[0].find("Error: ")) << events[0];
    EXPECT_EQ(QDialog::Accepted, result) << "closed all the same";
    // The device refused the command, so its record must be unchanged although the dialog closed
    // as accepted.
    EXPECT_EQ(before, DeviceBlock(kUsageGet));
    EXPECT_EQ(0, Reasons(YK_REM_MSGTYPE_DEVICE_REBOOT));
}

TEST_F(HDDPortUseTest, AFailedReadOffersNoPortsAndSendsNothing) {
    ASSERT_NE(nullptr, OpenPage());
    // The callback must not run: when the read fails the page reports the error and does not start
    // the dialog.
    AnswerUsage([](ESATASASUsage&) { ADD_FAILURE() << "the dialog ran"; });
    simctl::ClearCallLog();
    simctl::FailNextCall("NET_DVR_GetDVRConfig", NET_DVR_NETWORK_FAIL_CONNECT, 1, kUsageGet);
    Button("m_pSATASASConfigBtn")->click();
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Error: Get eSATA and miniSAS usage failed.")) << events[0];
    EXPECT_EQ(0u, SetCalls(kUsageSet));

    // The dialog itself after such a read: nothing offered, Apply sends nothing.
    ESATASASUsage usage(m_page);
    // Here the dialog is built by hand, without its exec, to check its own state after a failed
    // read.
    usage.SetDevConfigUnify(m_window->GetDevConfigUnify());
    simctl::FailNextCall("NET_DVR_GetDVRConfig", NET_DVR_NETWORK_FAIL_CONNECT, 1, kUsageGet);
    EXPECT_FALSE(usage.ShowESATAminiSASInfo(true, true));
    EXPECT_EQ(1u, TakeEvents().size());
    EXPECT_EQ(0, Field<QComboBox>(&usage, "m_pcomboBoxESATA")->count());
    EXPECT_FALSE(Field<QComboBox>(&usage, "m_pcomboBoxESATA")->isEnabled());
    EXPECT_EQ(0, Field<QComboBox>(&usage, "m_pcomboBoxminiSAS")->count());
    usage.OnSlotSettings();
    // The log was cleared before the button was clicked, so this covers both the page's attempt
    // and the dialog used directly.
    EXPECT_EQ(0u, SetCalls(kUsageSet));
    EXPECT_EQ(QDialog::Accepted, usage.result());
}

TEST_F(HDDPortUseTest, ADeviceWithoutESataPortsHasThoseControlsDisabled) {
    // Only the first miniSAS port is present, and its 0 means backup, which is why the backup
    // button is expected to be checked.
    LayUsage({{20, 0}});
    ASSERT_NE(nullptr, OpenPage());
    ESATASASUsage usage(m_page);
    usage.SetDevConfigUnify(m_window->GetDevConfigUnify());
    // The flags say which kinds of port the device has, eSATA first. Controls of a missing kind
    // are disabled and not hidden.
    ASSERT_TRUE(usage.ShowESATAminiSASInfo(false, true));
    EXPECT_FALSE(Field<QComboBox>(&usage, "m_pcomboBoxESATA")->isEnabled());
    EXPECT_FALSE(Field<QRadioButton>(&usage, "m_pradioButtonRecord")->isEnabled());
    EXPECT_FALSE(Field<QRadioButton>(&usage, "m_pradioButtonBackup")->isEnabled());
    auto* miniSas = Field<QComboBox>(&usage, "m_pcomboBoxminiSAS");
    EXPECT_TRUE(miniSas->isEnabled());
    ASSERT_EQ(1, miniSas->count());
    EXPECT_EQ(QStringLiteral("miniSAS 01"), miniSas->itemText(0));
    EXPECT_TRUE(Field<QRadioButton>(&usage, "m_pradioButtonMBackup")->isChecked());
    simctl::ClearCallLog();
    usage.OnSlotSettings();
    // Showing the record must not count as a change: a dialog that marked itself changed while
    // filling its controls would send here.
    EXPECT_EQ(0u, SetCalls(kUsageSet));
}

TEST_F(HDDPortUseTest, ADeviceThatRebootsOnTheChangeSaysSoAndClosesTheWindow) {
    // The copy gets a basic document of its own: two eSATA ports, mounting allowed, and a reboot
    // needed when the port use changes. The last entry decides the extra message and notice
    // checked below.
    AddCvrRecorder(QStringLiteral(
        "<BasicCapability version=\"2.0\"><HardwareCapability><eSATANum>2</eSATANum></HardwareCapability>"
        "<SoftwareCapability><MountOrUnmountDisk>true</MountOrUnmountDisk><NeedReboot>"
        "<EsataUseageChange>true</EsataUseageChange></NeedReboot></SoftwareCapability></BasicCapability>"));
    ASSERT_NE(nullptr, OpenPage(kCvrRecorder));
    AnswerUsage([](ESATASASUsage& usage) {
        Field<QRadioButton>(&usage, "m_pradioButtonBackup")->click();
        usage.OnSlotSettings();
    });
    ASSERT_FALSE(Button("m_pSATASASConfigBtn")->isHidden());
    Button("m_pSATASASConfigBtn")->click();
    EXPECT_EQ((std::vector<std::string>{"usage eSATA And miniSAS Usage",
                                        "Information: Save settings successful. Device is rebooting now..."}),
              TakeEvents());
    // The change must have reached the copy and not the demo recorder, so its own id is given.
    EXPECT_EQ(0, DeviceBlock(kUsageGet, kCvrRecorderId)[4]);
    EXPECT_EQ(1, Reasons(YK_REM_MSGTYPE_DEVICE_REBOOT));
}

// At the program's font each port's two uses need more than the columns
// beside the port's label leave in the dialog's fixed 341 px: they stand in
// a row of their own under the label, and read whole in the size kept.
TEST_F(HDDPortUseTest, EachUseReadsWholeAtTheProgramsFont) {
    const QFont before = QApplication::font();
    // The font belongs to the whole application, so the old one is kept and put back once the
    // dialog is done; other tests would otherwise measure with this one.
    QApplication::setFont(KeloProgramFont());
    ASSERT_NE(nullptr, OpenPage());
    bool shown = false;
    AnswerUsage([&shown](ESATASASUsage& usage) {
        shown = true;
        // As the page's exec shows it.
        usage.show();
        // The layout settles while events are processed; measuring before that would use sizes
        // that are not final.
        QCoreApplication::processEvents();
        const std::vector<std::string> cut = DescribeEachCutText(FindCutTexts(&usage));
        EXPECT_TRUE(cut.empty()) << cut.size() << " cut, first: " << (cut.empty() ? "" : cut[0]);
        EXPECT_EQ(341, usage.GetSetUpUiWidget()->width()) << "the dialog keeps its size";
        usage.hide();
    });
    Button("m_pSATASASConfigBtn")->click();
    QApplication::setFont(before);
    // The checks above sit in the callback and would pass unnoticed if the dialog never ran, so
    // the flag makes sure it did.
    EXPECT_TRUE(shown);
    TakeEvents();
}

// ---- device log backup ----

class HDDLogBackupTest : public HDDCompanionTest {
protected:
    // Answers the log backup dialog with `use`.
    void AnswerBackup(std::function<void(CDeviceLogBackup&)> use) {
        m_dialogAnswer = [this, use](QDialog& dialog) {
            auto* backup = dynamic_cast<CDeviceLogBackup*>(&dialog);
            if (backup == nullptr) {
                return 0;
            }
            m_events.push_back("backup " + backup->GetTitle().toStdString());
            use(*backup);
            return backup->result();
        };
    }
    // One poll of the dialog: a second of the held clock.
    static void StepSeconds(int seconds) {
        // Seconds are stepped singly: each round waits for the simulator to be idle, lets the poll
        // timer fire and then delivers the events. One jump of 30 s would not give the dialog 30
        // separate polls.
        for (int second = 0; second < seconds; ++second) {
            simctl::WaitIdle();
            CTimerFactory::AdvanceClock(1000);
            QCoreApplication::processEvents();
        }
    }
    static QProgressBar* Bar(CDeviceLogBackup& backup) { return Field<QProgressBar>(&backup, "m_pprogressBarBackup"); }
    // Stricter than not running: Start and the device list must be usable again and Stop must not.
    // A backup that ended but left one control behind is not idle.
    static bool Idle(CDeviceLogBackup& backup) {
        return !backup.Running() && Field<QPushButton>(&backup, "m_ppushButtonStart")->isEnabled() &&
               !Field<QPushButton>(&backup, "m_ppushButtonStop")->isEnabled() &&
               Field<QComboBox>(&backup, "m_pcomboBoxDisk")->isEnabled();
    }
    // Keeps the last backup call of the log, and gives an empty text when there was none. A find
    // that expects position 0 or a match then fails, as it should.
    static std::string BackupDetail() {
        std::string detail;
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            if (call.function == "NET_DVR_Backup") {
                detail = call.detail;
            }
        }
        return detail;
    }
    // Rows 0 and 2 are the sources the log backup tests use, so the device is told of two disks, 0
    // and 2. They leave a gap, which shows a list filled by counting instead of by row.
    void TickFirstAndThird() {
        Tick(0);
        Tick(2);
        ASSERT_TRUE(Button("m_pLogBackupBtn")->isEnabled());
    }
};

TEST_F(HDDLogBackupTest, TheChosenDeviceTakesTheBackupAndTheProgressRunsToTheEnd) {
    ASSERT_TRUE(simctl::SetBackupDisks(kDemoRecorderId, {{"USB Disk A", 1200}, {"USB Disk B", 3400}}));
    ASSERT_NE(nullptr, OpenPage());
    TickFirstAndThird();
    std::vector<int> barAtBoxes;
    AnswerBackup([&](CDeviceLogBackup& backup) {
        // Shown as exec would show it, so that closing it means something.
        backup.show();
        auto* devices = Field<QComboBox>(&backup, "m_pcomboBoxDisk");
        ASSERT_EQ(2, devices->count());
        EXPECT_EQ(QStringLiteral("1200MB"), Field<QLabel>(&backup, "m_plabelFreeSpace")->text());
        // Choosing a device must also change the free space shown; its description is what goes
        // out with the start.
        devices->setCurrentIndex(1);
        EXPECT_EQ(QStringLiteral("3400MB"), Field<QLabel>(&backup, "m_plabelFreeSpace")->text());
        // Stop while idle only refreshes the controls.
        backup.OnStopBackup();
        EXPECT_EQ(0u, CallsOf("NET_DVR_StopBackup"));
        EXPECT_TRUE(Idle(backup));

        Field<QPushButton>(&backup, "m_ppushButtonStart")->click();
        ASSERT_TRUE(backup.Running());
        EXPECT_FALSE(Idle(backup));
        // The start sends the second device's description, the record's size of 196 and both
        // ticked disks.
        EXPECT_EQ(0u, BackupDetail().find("type=5 size=196 disk=USB Disk B disks=2")) << BackupDetail();
        ASSERT_TRUE(simctl::SetBackupProgress(kDemoRecorderId, 55));
        StepSeconds(1);
        EXPECT_EQ(55, Bar(backup)->value());

        // The close button leaves a running backup's dialog open.
        QSignalSpy finished(&backup, &QDialog::finished);
        // Both ways of closing are tried, the dialog's own slot and the widget's close. During a
        // backup neither may finish it, since polling and the open handle belong to this dialog.
        backup.OnClose();
        backup.close();
        EXPECT_EQ(0, finished.count());
        EXPECT_TRUE(backup.isVisible());
        EXPECT_TRUE(backup.Running());

        // Takes over the message boxes until the end of this callback, so the bar can be read at
        // the moment the box appears. The box no longer reaches the fixture's own handler, and so
        // it is logged here in the same form.
        const YKConfig::CModalSeam::ScopedHooks watch(
            [&](YKConfig::CModalSeam::Kind, const QString& title, const QString& text, QMessageBox::StandardButtons) {
                barAtBoxes.push_back(Bar(backup)->value());
                m_events.push_back((title + QStringLiteral(": ") + text).toStdString());
                return QMessageBox::Ok;
            });
        ASSERT_TRUE(simctl::SetBackupProgress(kDemoRecorderId, 100));
        StepSeconds(1);
        // The bar stood at 100 while the box was open, as barAtBoxes shows, and goes back to 0
        // only after it was answered.
        EXPECT_EQ(0, Bar(backup)->value());
        EXPECT_TRUE(Idle(backup));
        // A completed backup has to be closed on the device as well. Stop while idle sent nothing
        // before, so this is the one call.
        EXPECT_EQ(1u, CallsOf("NET_DVR_StopBackup")) << "the handle was closed";
        backup.OnClose();
        EXPECT_EQ(1, finished.count()) << "closes once idle";
        EXPECT_FALSE(backup.isVisible());
    });
    simctl::ClearCallLog();
    Button("m_pLogBackupBtn")->click();
    EXPECT_EQ((std::vector<std::string>{"backup Backup Log", "Information: Backup is complete."}), TakeEvents());
    EXPECT_EQ((std::vector<int>{100}), barAtBoxes);
    std::vector<uint8_t> sent;
    ASSERT_TRUE(simctl::LastLogBackup(kDemoRecorderId, &sent));
    ASSERT_EQ(196u, sent.size());
    // The record holds the description from offset 4, the source disks from 36 and their number at
    // 164. Reading up to the terminator works here because "USB Disk B" is shorter than its field.
    EXPECT_EQ(std::string("USB Disk B"), std::string(reinterpret_cast<const char*>(&sent[4])));
    EXPECT_EQ(0, sent[36]) << "rows 1 and 3: disks 0 and 2";
    EXPECT_EQ(2, sent[37]);
    EXPECT_EQ(0, sent[38]);
    EXPECT_EQ(2, sent[164]);
}

TEST_F(HDDLogBackupTest, StateThreeHundredGoesOnAndOneHundredOneEndsTheBackupAbnormally) {
    ASSERT_NE(nullptr, OpenPage());
    TickFirstAndThird();
    AnswerBackup([&](CDeviceLogBackup& backup) {
        Field<QPushButton>(&backup, "m_ppushButtonStart")->click();
        ASSERT_TRUE(simctl::SetBackupProgress(kDemoRecorderId, 40));
        StepSeconds(1);
        // Three seconds of state 300 are far below the 30 s bound, so the backup goes on and the
        // last percent, 40, stays on the bar. 101 then ends it at the next poll.
        ASSERT_TRUE(simctl::SetBackupProgress(kDemoRecorderId, 300));
        StepSeconds(3);
        EXPECT_TRUE(backup.Running());
        EXPECT_EQ(40, Bar(backup)->value()) << "the bar stays";
        ASSERT_TRUE(simctl::SetBackupProgress(kDemoRecorderId, 101));
        StepSeconds(1);
        EXPECT_TRUE(Idle(backup));
        EXPECT_EQ(0, Bar(backup)->value());
        // It can start again.
        ASSERT_TRUE(simctl::SetBackupProgress(kDemoRecorderId, 0));
        Field<QPushButton>(&backup, "m_ppushButtonStart")->click();
        EXPECT_TRUE(backup.Running());
        // A stop by the operator shows no box, so the one error expected below is that of state
        // 101.
        backup.OnStopBackup();
        EXPECT_TRUE(Idle(backup));
    });
    Button("m_pLogBackupBtn")->click();
    EXPECT_EQ((std::vector<std::string>{"backup Backup Log", "Error: File backup abnormal!"}), TakeEvents());
}

TEST_F(HDDLogBackupTest, ADeviceThatStopsAnsweringEndsTheBackupAbnormallyAtThirtySeconds) {
    ASSERT_NE(nullptr, OpenPage());
    TickFirstAndThird();
    AnswerBackup([&](CDeviceLogBackup& backup) {
        Field<QPushButton>(&backup, "m_ppushButtonStart")->click();
        // A thousand failures outlast the 30 polls made here. No percent ever arrives, so the
        // bound counts from the start: 29 s still waits and 30 s ends it.
        simctl::FailNextCall("NET_DVR_GetBackupProgress", NET_DVR_NETWORK_FAIL_CONNECT, 1000);
        StepSeconds(29);
        EXPECT_TRUE(backup.Running()) << "still waiting at 29 s";
        StepSeconds(1);
        EXPECT_TRUE(Idle(backup)) << "given up at 30 s";
        // Takes back the failures that were not used up, so they do not reach later calls.
        simctl::ClearFaults();
    });
    Button("m_pLogBackupBtn")->click();
    EXPECT_EQ((std::vector<std::string>{"backup Backup Log", "Error: File backup abnormal!"}), TakeEvents());
}

// States the device does not name tell nothing of the backup: after 30 s
// of them, alone or among failed queries, it ends abnormally, where a
// percent that holds goes on; the dialog closes after the end.
TEST_F(HDDLogBackupTest, UnnamedStatesEndTheBackupAtThirtySecondsAndAHeldPercentGoesOn) {
    const struct {
        const char* name;
        std::vector<uint32_t> states;  // one a second, the last one held
        bool failSome;
        bool ends;
    } cases[] = {
        {"state 250", {40, 250}, false, true},
        {"both ranges and failed queries", {40, 102, 499, 401}, true, true},
        {"a percent that holds", {40}, false, false},
    };
    ASSERT_NE(nullptr, OpenPage());
    // The rows are ticked once for the three rounds: a backup does not read the table again, so
    // the ticks stay.
    TickFirstAndThird();
    for (const auto& c : cases) {
        AnswerBackup([&](CDeviceLogBackup& backup) {
            backup.show();
            QSignalSpy finished(&backup, &QDialog::finished);
            Field<QPushButton>(&backup, "m_ppushButtonStart")->click();
            ASSERT_TRUE(backup.Running()) << c.name;
            // The states take one second each and 40 comes first, at 1 s. With {40, 250} two
            // seconds are used here and 28 follow, which makes 30 s in all but 29 s after the
            // percent; the next second brings the end.
            for (const uint32_t state : c.states) {
                ASSERT_TRUE(simctl::SetBackupProgress(kDemoRecorderId, state)) << c.name;
                StepSeconds(1);
            }
            if (c.failSome) {
                // Five failed queries fall among the unnamed states. Neither kind may move the
                // start of the count, so the end comes at the same second as in the first case.
                simctl::FailNextCall("NET_DVR_GetBackupProgress", NET_DVR_NETWORK_FAIL_CONNECT, 5);
            }
            // The last percent came at 1 s.
            StepSeconds(30 - static_cast<int>(c.states.size()));
            EXPECT_TRUE(backup.Running()) << c.name << ": still waiting at 30 s";
            EXPECT_EQ(40, Bar(backup)->value()) << c.name << ": the bar stays";
            StepSeconds(1);
            EXPECT_EQ(c.ends, Idle(backup)) << c.name << ": given up 30 s after the last percent";
            if (!c.ends) {
                // While 40 is answered each poll renews the count, so another minute, three times
                // the time the bar has stood so far, does not end the backup.
                StepSeconds(60);
                EXPECT_TRUE(backup.Running()) << c.name;
                backup.OnStopBackup();
            }
            // Holds for both ends, the bound and the operator's stop.
            EXPECT_EQ(0, Bar(backup)->value()) << c.name;
            backup.OnClose();
            EXPECT_EQ(1, finished.count()) << c.name << ": closes after the end";
            simctl::ClearFaults();
        });
        Button("m_pLogBackupBtn")->click();
        const std::vector<std::string> told =
            c.ends ? std::vector<std::string>{"backup Backup Log", "Error: File backup abnormal!"}
                   : std::vector<std::string>{"backup Backup Log"};
        EXPECT_EQ(told, TakeEvents()) << c.name;
        // The simulator keeps the last state laid in, and without this the next round would start
        // with it.
        ASSERT_TRUE(simctl::SetBackupProgress(kDemoRecorderId, 0));
    }
}

TEST_F(HDDLogBackupTest, ADescriptionFillingItsFieldIsShownAndSentWhole) {
    // 32 characters fill the field and leave no room for a terminator, so showing, sending and
    // finding the device must all go by the field's length.
    const std::string full(32, 'L');
    ASSERT_TRUE(simctl::SetBackupDisks(kDemoRecorderId, {{full, 10}}));
    ASSERT_NE(nullptr, OpenPage());
    TickFirstAndThird();
    AnswerBackup([&](CDeviceLogBackup& backup) {
        EXPECT_EQ(QString::fromStdString(full), Field<QComboBox>(&backup, "m_pcomboBoxDisk")->itemText(0));
        Field<QPushButton>(&backup, "m_ppushButtonStart")->click();
        EXPECT_TRUE(backup.Running()) << "the device knew the disk by its whole description";
        backup.OnStopBackup();
    });
    simctl::ClearCallLog();
    Button("m_pLogBackupBtn")->click();
    std::vector<uint8_t> sent;
    ASSERT_TRUE(simctl::LastLogBackup(kDemoRecorderId, &sent));
    // The description takes offsets 4 to 35. A copy that kept the last byte for a terminator would
    // lose the 32nd L here.
    EXPECT_EQ(std::vector<uint8_t>(32, 'L'), std::vector<uint8_t>(sent.begin() + 4, sent.begin() + 36));
    EXPECT_EQ(0, sent[36]) << "the sources follow the description unchanged";
    EXPECT_NE(std::string::npos, BackupDetail().find("disk=" + full + " disks=2")) << BackupDetail();
}

TEST_F(HDDLogBackupTest, WithoutTicksOrBackupDevicesTheDialogIsNotRun) {
    ASSERT_NE(nullptr, OpenPage());
    AnswerBackup([](CDeviceLogBackup&) { ADD_FAILURE() << "the dialog ran"; });
    // Called directly because nothing is ticked, so the answer does not depend on the button's
    // state.
    m_page->OnBackupLog();
    EXPECT_EQ((std::vector<std::string>{"Information: Please select one disk at least."}), TakeEvents());

    TickFirstAndThird();
    // An empty list is a successful answer without devices and has its own message, different from
    // the one for a failed query below.
    ASSERT_TRUE(simctl::SetBackupDisks(kDemoRecorderId, {}));
    Button("m_pLogBackupBtn")->click();
    EXPECT_EQ((std::vector<std::string>{"Error: Failed to get available backup disk information!"}), TakeEvents());

    // Takes away the empty list laid above, so that the failed call alone explains the next
    // message.
    ASSERT_TRUE(simctl::ClearBackupDisks(kDemoRecorderId));
    simctl::FailNextCall("NET_DVR_GetDiskList", NET_DVR_NETWORK_FAIL_CONNECT);
    Button("m_pLogBackupBtn")->click();
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Error: Get disk list failed.")) << events[0];
}

TEST_F(HDDLogBackupTest, ALogBackupOntoTheRecordersSecondDiskRunsToTheEnd) {
    ASSERT_NE(nullptr, OpenPage());
    TickFirstAndThird();
    AnswerBackup([&](CDeviceLogBackup& backup) {
        auto* devices = Field<QComboBox>(&backup, "m_pcomboBoxDisk");
        // No devices are laid here: these three are the demo recorder's own.
        ASSERT_EQ(3, devices->count());
        devices->setCurrentIndex(devices->findText(QStringLiteral("HDD 2")));
        Field<QPushButton>(&backup, "m_ppushButtonStart")->click();
        // The simulated device moves the progress by itself in this test. The loop ends as soon as
        // the backup does, and ten seconds bound it if it never ends.
        for (int second = 0; second < 10 && backup.Running(); ++second) {
            StepSeconds(1);
        }
        EXPECT_TRUE(Idle(backup));
    });
    Button("m_pLogBackupBtn")->click();
    EXPECT_EQ((std::vector<std::string>{"backup Backup Log", "Information: Backup is complete."}), TakeEvents());
    EXPECT_NE(std::string::npos, BackupDetail().find("disk=HDD 2 disks=2")) << BackupDetail();
}

// The refresh button's style sheet sizes it below the margins it draws its
// text within: at the program's font it takes the room its text needs from
// the row's free space, in the dialog's fixed 423 px.
TEST_F(HDDLogBackupTest, EveryButtonReadsWholeAtTheProgramsFont) {
    const QFont before = QApplication::font();
    QApplication::setFont(KeloProgramFont());
    ASSERT_NE(nullptr, OpenPage());
    TickFirstAndThird();
    bool shown = false;
    AnswerBackup([&shown](CDeviceLogBackup& backup) {
        shown = true;
        // As the page's exec shows it.
        backup.show();
        // The buttons get their final sizes while events are processed, so this comes before the
        // texts are measured.
        QCoreApplication::processEvents();
        const std::vector<std::string> cut = DescribeEachCutText(FindCutTexts(&backup));
        EXPECT_TRUE(cut.empty()) << cut.size() << " cut, first: " << (cut.empty() ? "" : cut[0]);
        EXPECT_EQ(423, backup.GetSetUpUiWidget()->width()) << "the dialog keeps its size";
        backup.hide();
    });
    Button("m_pLogBackupBtn")->click();
    QApplication::setFont(before);
    EXPECT_TRUE(shown);
    TakeEvents();
}

// ---- one-key storage configuration ----

class HDDQuickConfigTest : public HDDCompanionTest {
protected:
    CHDDConfigGeneral* OpenCvr() {
        // The recorder must be known to the simulator before the window can log in to it.
        AddCvrRecorder();
        return OpenPage(kCvrRecorder);
    }
    // Answers the question with Yes and the busy dialog by stepping the
    // clock half a second at a time; `cancelAt`, when given, is the line at
    // which the operator presses Cancel.
    void RunQuickConfig(std::vector<std::string>* lines, const std::string& cancelAt = std::string()) {
        // One answer is laid for the one question; 1 is Yes.
        m_answers = {1};
        m_dialogAnswer = [this, lines, cancelAt](QDialog& dialog) {
            if (dynamic_cast<ChaseDialog*>(&dialog) == nullptr) {
                return 0;
            }
            // Logged before the clock moves, so it holds the information line as the dialog opens
            // with it. It also puts the dialog between the question and the result in the events.
            m_events.push_back("busy " +
                               dialog.findChild<QLabel*>(QStringLiteral("m_pInfoLabel"))->text().toStdString());
            // A step that lasts half a second or more is sampled at least once. `lines` is looked
            // at only when cancelAt is given, so a caller who cancels must pass a list. The bound
            // of 120000 ms is 240 steps.
            StepBusy(dialog, lines, 500, 120000,
                     [&] { return !cancelAt.empty() && !lines->empty() && lines->back() == cancelAt; });
            // If the run ended before the line to cancel at appeared there is nothing left to
            // cancel, and the worker may be gone.
            if (!cancelAt.empty() && dialog.result() != QDialog::Accepted) {
                CancelBusy<CQuickConfigThread>(dialog);
            }
            return dialog.result();
        };
        simctl::ClearCallLog();
        Button("m_pQuickConfigBtn")->click();
    }
};

TEST_F(HDDQuickConfigTest, TheOperatorIsAskedFirstAndADeclineStartsNothing) {
    ASSERT_NE(nullptr, OpenCvr());
    ASSERT_FALSE(Button("m_pQuickConfigBtn")->isHidden()) << "the CVR document allows it";
    simctl::ClearCallLog();
    Button("m_pQuickConfigBtn")->click();
    EXPECT_EQ((std::vector<std::string>{"? The device will initialise its disks and set up its storage again; "
                                        "recordings on them are lost. Continue?"}),
              TakeEvents());
    // Nothing may be sent before the question is answered with Yes, since the run wipes the disks.
    EXPECT_EQ(0u, CallsOf("NET_DVR_StartRemoteConfig"));
}

TEST_F(HDDQuickConfigTest, TheStepsShowInTheBusyDialogAndTheResultAfterIt) {
    ASSERT_NE(nullptr, OpenCvr());
    std::vector<std::string> lines;
    RunQuickConfig(&lines);
    // The list holds the line's changes, so each step appears once however many polls reported it.
    // The empty text before the first step is not in it.
    EXPECT_EQ(
        (std::vector<std::string>{"Start to config", "Checking disk", "Initializing disk",
                                  "Creating raid or single disk", "Initializing CVR service", "Creating record disk"}),
        lines);
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(3u, events.size());
    // The three events are the question, the dialog with its line still empty, and the result,
    // which comes only after the dialog closed.
    EXPECT_EQ("busy ", events[1]);
    EXPECT_EQ("Information: Qucik Config successful.", events[2]);
    EXPECT_EQ(1u, CallsOf("NET_DVR_StopRemoteConfig"));
    // The run's handle has to be given back even when the device finished by itself.
    EXPECT_EQ(0, simctl::OpenQuickConfigRuns());
}

TEST_F(HDDQuickConfigTest, EachFinalStateGivesItsResultText) {
    // A script for the simulated device with the lines and the result it must lead to. In the
    // first case the failure is the very first state, so no line ever shows.
    struct SCase {
        std::vector<simctl::QuickConfigStep> steps;
        std::vector<std::string> lines;  // the information line as it changed
        const char* result;
    };
    const std::vector<SCase> cases = {
        {{{0, 1002}}, {}, "Information: Qucik Config failed."},
        {{{0, 1004}, {1000, 1015}},
         {"Checking disk"},
         "Information: Qucik Config failed.The capacity of disk is not enough"},
        // An unknown step clears the line and the polling goes on.
        {{{0, 1004}, {1000, 1001}, {2000, 2000}, {3000, 1000}},
         {"Checking disk", ""},
         "Information: Qucik Config successful."},
    };
    ASSERT_NE(nullptr, OpenCvr());
    for (const SCase& c : cases) {
        // Each round lays its own script before the run starts. The page stays open between them,
        // so this also shows that a run can follow a failed one.
        ASSERT_TRUE(simctl::SetQuickConfigScript(kCvrRecorderId, c.steps));
        std::vector<std::string> lines;
        RunQuickConfig(&lines);
        const std::vector<std::string> events = TakeEvents();
        ASSERT_EQ(3u, events.size()) << c.result;
        EXPECT_EQ(c.result, events[2]);
        EXPECT_EQ(c.lines, lines) << c.result;
        EXPECT_EQ(0, simctl::OpenQuickConfigRuns()) << c.result;
    }
}

TEST_F(HDDQuickConfigTest, ARefusedStartSaysWhy) {
    // The demo recorder has no CVR document: the device refuses the run.
    ASSERT_NE(nullptr, OpenPage());
    std::vector<std::string> lines;
    RunQuickConfig(&lines);
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(3u, events.size());
    EXPECT_EQ(0u, events[2].find("Information: Qucik Config failed.")) << events[2];
    // The refusal comes from the start call, so its reason is appended to the plain text; without
    // a handle there is nothing to query, as the next check shows.
    EXPECT_GT(events[2].size(), std::string("Information: Qucik Config failed.").size()) << "with the SDK's reason";
    EXPECT_EQ(0u, CallsOf("NET_DVR_GetRemoteConfigState"));
}

TEST_F(HDDQuickConfigTest, CancelStopsTheRunOnce) {
    ASSERT_NE(nullptr, OpenCvr());
    std::vector<std::string> lines;
    // The cancel falls in the middle of the run: the device has begun its first check and is still
    // being polled.
    RunQuickConfig(&lines, "Checking disk");
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(3u, events.size());
    EXPECT_EQ("Information: Qucik Config stopped.", events[2]);
    // Both the cancel and the end of the worker lead to closing the handle, and together they must
    // close it once.
    EXPECT_EQ(1u, CallsOf("NET_DVR_StopRemoteConfig"));
    EXPECT_EQ(0, simctl::OpenQuickConfigRuns());
}

TEST_F(HDDQuickConfigTest, QueriesFailingForThirtySecondsEndTheRunAsFailed) {
    ASSERT_NE(nullptr, OpenCvr());
    ASSERT_TRUE(simctl::SetQuickConfigScript(kCvrRecorderId, {{0, 0, NET_DVR_NETWORK_FAIL_CONNECT}}));
    // Read from the held clock, so the time taken is what StepBusy stepped and does not depend on
    // the machine.
    const uint64_t start = ZUL_GetTimeTick64();
    std::vector<std::string> lines;
    RunQuickConfig(&lines);
    const uint64_t took = ZUL_GetTimeTick64() - start;
    EXPECT_GE(took, 30000u);
    // The clock moves 500 ms at a time, so giving up at 30 s must be seen within the next two
    // steps.
    EXPECT_LT(took, 31000u);
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(3u, events.size());
    EXPECT_EQ(0u, events[2].find("Information: Qucik Config failed.")) << events[2];
    EXPECT_GT(events[2].size(), std::string("Information: Qucik Config failed.").size()) << "with the SDK's reason";
    EXPECT_EQ(1u, CallsOf("NET_DVR_StopRemoteConfig"));
}

TEST_F(HDDQuickConfigTest, AStopBeforeTheFirstQueryEndsTheRunWithoutClosingTheDialog) {
    AddCvrRecorder();
    const int login = LoginTo(kCvrRecorder);
    ASSERT_GE(login, 0);
    // The worker runs here without page or dialog and with a login of the test's own. OpenPage was
    // not called, so the clock is not held and wait() cannot block on time that nobody steps.
    CQuickConfigThread worker(nullptr);
    worker.SetParams(login);
    QSignalSpy stops(&worker, &CQuickConfigThread::SignalStop);
    QSignalSpy results(&worker, &CQuickConfigThread::SignalResult);
    // The stop is asked before start(), and the run must keep it and not reset it on beginning.
    // The device's run is still opened, which is why one stop call is expected although no state
    // was ever queried.
    worker.OnStopConfig();
    simctl::ClearCallLog();
    worker.start();
    worker.wait();
    // The stop signal is what closes the busy dialog; after a cancel the dialog is already gone,
    // so only the result may be sent.
    EXPECT_EQ(0, stops.count());
    ASSERT_EQ(1, results.count());
    EXPECT_EQ(QStringLiteral("Qucik Config stopped."), results.at(0).at(0).toString());
    EXPECT_EQ(0u, CallsOf("NET_DVR_GetRemoteConfigState"));
    EXPECT_EQ(1u, CallsOf("NET_DVR_StopRemoteConfig"));
    // The test made this login itself, so it also ends it, after the worker that used it.
    NET_DVR_Logout_V30(login);
}

TEST_F(HDDQuickConfigTest, AnEmptyResultShowsNoBox) {
    ASSERT_NE(nullptr, OpenCvr());
    // An empty result means there is nothing to tell, so the page must not open a box without
    // text.
    m_page->OnQuickConfigResult(QString());
    EXPECT_TRUE(TakeEvents().empty());
}

}  // namespace hddcompanion
}  // namespace ykremwindow
