#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

#include "CMainWinFactory.h"
#include "CYKRemErrorCode.h"
#include "ConfigWithDevThread.h"
#include "Public/Table/CTableView.h"
#include "ServeEvents.h"
#include "YKRemConfigApi.h"
#include "operation/CTriggerOperation.h"
#include "remoteconfig/AlarmHostWindowFixture.h"
#include "sim/AdvanceClock.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"
#include "windows/CAlarmDeviceOperationUI.h"
#include "zonepages/CSubsystemConfig.h"
#include "zonepages/CTriggerConfig.h"

// The background readers of the alarm panel's pages through the panel's
// windows: the error a failed read met on the reader's thread is the one
// the box names, and a closed window's readers stop.
namespace alarmhostreaders {
namespace {

using ykremwindow::AlarmHostWindowFixture;

constexpr int64_t kClockAt = 1767261600000;  // 2026-01-01 10:00:00 UTC
constexpr const char* kBigPanelId = "panel-readers";
constexpr const char* kBigPanel = "192.0.2.178";  // states 512 triggers, holds 8
constexpr int kTriggerRead = 1185;
constexpr int kTriggerOperationItem = 2;  // the operation window's group 0

class AlarmHostReadersTest : public AlarmHostWindowFixture {
protected:
    void SetUp() override {
        AlarmHostWindowFixture::SetUp();
        simctl::SetTime(kClockAt);
    }
    void TearDown() override {
        // A reader a broken close left running ends its waits in real time.
        simctl::UseRealTime();
        AlarmHostWindowFixture::TearDown();
    }

    // The window opens its first page, which may wait on the clock.
    YKConfig::CAlarmDeviceBaseUI* Open(int kind, const char* address = kDemoPanel) {
        YKConfig::CAlarmDeviceBaseUI* window = nullptr;
        kelotest::AdvanceClockDuringCall([&] { window = OpenPanel(kind, address); });
        return window;
    }
    QWidget* VisitPage(int item, int group) {
        kelotest::AdvanceClockDuringCall([this, item, group] { Visit(item, group); });
        return CurrentPage();
    }
    // A copy of the demo panel stating more triggers than an output field
    // holds: its pages read 512, of which the panel has 8.
    static void AddBigPanel() {
        QJsonArray abilities = PanelAbilities();
        abilities.append(QJsonObject{
            {QStringLiteral("type"), 1},
            {QStringLiteral("text"),
             QStringLiteral("<BasicCapability version=\"2.0\"><HardwareCapability>"
                            "<ZoneNum><localZoneNo min=\"1\" max=\"8\"/><extendZoneNo min=\"9\" max=\"16\"/></ZoneNum>"
                            "<sirenNo min=\"1\" max=\"2\"/><mobileGateNo min=\"1\" max=\"2\"/>"
                            "<TriggerNum><localTriggerNo min=\"0\" max=\"4294967295\"/></TriggerNum>"
                            "</HardwareCapability></BasicCapability>")}});
        AddPanelCopy(kBigPanelId, kBigPanel, {{QStringLiteral("abilities"), abilities}});
    }
    static size_t TriggerReads() {
        size_t reads = 0;
        const std::string command = "command=" + std::to_string(kTriggerRead) + " ";
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            reads += call.function == "NET_DVR_GetDVRConfig" && call.detail.find(command) != std::string::npos;
        }
        return reads;
    }
    // Makes the call `before`, serves the GUI thread's events until
    // `reached` holds and makes the call `then`, all while another thread
    // moves the clock for the reader's exchanges: a row the page takes reads
    // the hub's copy, whose lock the reader holds across its exchange, so
    // the clock cannot be moved from the GUI thread while the reader runs.
    // What starts the reader goes into `before` and what stops it into
    // `then`, so the GUI thread settles on its own only without it.
    static bool DuringReads(const std::function<void()>& before, const std::function<bool()>& reached,
                            const std::function<void()>& then) {
        bool held = true;
        kelotest::AdvanceClockDuringCall([&] {
            if (before) {
                before();
            }
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
            while (!reached()) {
                if (std::chrono::steady_clock::now() > deadline) {
                    held = false;
                    return;
                }
                kelotest::ServeEventsUntilNextLook();
            }
            if (then) {
                then();
            }
        });
        QCoreApplication::processEvents();
        EXPECT_TRUE(held) << "the reader hangs";
        return held;
    }
    // Each trigger read waits 20 ms of the held clock. The clock moves on
    // another thread until the reader has made `reads` of them, while the
    // GUI thread takes none of its rows: a row reads the hub's copy under
    // the lock the reader holds across its exchange. The next read is then
    // held in flight.
    static bool ReadAhead(size_t reads) {
        // The reader counts as a worker: each step waits until its next
        // read is held on the clock, however long a busy machine keeps it
        // from running, and the last wait leaves the read after them held.
        bool reached = false;
        std::thread mover([&reached, reads] {
            reached =
                kelotest::AdvanceClockUntil([reads] { return TriggerReads() >= reads; }, 20) && kelotest::SettleClock();
        });
        mover.join();
        return reached && simctl::DelayedCommandsWaiting() == 1;
    }
    static bool UntilEnded(YKConfig::ConfigWithDevThread* reader) {
        return DuringReads({}, [reader] { return reader->isFinished(); }, {});
    }
    // Goes to the operation window's trigger page and its reader.
    YKConfig::CTriggerOperation* VisitTriggers(YKConfig::ConfigWithDevThread*& reader) {
        Visit(kTriggerOperationItem, 0);
        auto* page = dynamic_cast<YKConfig::CTriggerOperation*>(CurrentPage());
        reader = page != nullptr ? page->TriggerReader() : nullptr;
        return page;
    }
    static int Rows(QWidget* page) {
        auto* table = page->findChild<YKConfig::CTableView*>(QStringLiteral("m_pTableView"));
        return table != nullptr ? table->GetRowCount() : -1;
    }
};

// Every box that ends a background read names the error the reader's
// thread met: the GUI thread's own last error (77 here, left by whatever
// it did last) belongs to another call.
TEST_F(AlarmHostReadersTest, AReadersFailureIsToldWithTheErrorItsThreadMet) {
    struct SCase {
        const char* what;
        int kind;
        int item;
        int group;
        uint32_t command;
        int channel;  // -1: every read of the command fails
        const char* told;
    };
    const SCase cases[] = {
        {"the subsystem page's scan", kConfigWindow, 0, 3, 2001, -1, "Error: Get Subsystem failed."},
        {"the subsystem page's zone rows", kConfigWindow, 0, 3, 1183, -1, "Error: Failed to read zone 1-8."},
        {"the trigger configuration rows", kConfigWindow, 2, 3, kTriggerRead, 2, "Error: Failed to read trigger 3."},
        {"the trigger operation rows", kOperationWindow, kTriggerOperationItem, 0, kTriggerRead, 2,
         "Error: Failed to read trigger 3."},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(nullptr, Open(c.kind));
        TakeEvents();
        simctl::FailNextCall("NET_DVR_GetDVRConfig", NET_DVR_NETWORK_RECV_TIMEOUT, c.channel < 0 ? 1000 : 1, c.command,
                             c.channel < 0 ? simctl::kAnyCall : c.channel);
        CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, 77);
        QWidget* page = VisitPage(c.item, c.group);
        ASSERT_NE(nullptr, page);
        // The page's readers in the order they run: the subsystem page's
        // zone rows come once its scan has ended, and none after a failed
        // scan.
        std::vector<std::function<YKConfig::ConfigWithDevThread*()>> readers;
        if (auto* subsystems = dynamic_cast<YKConfig::CSubsystemConfig*>(page)) {
            readers = {[subsystems] { return subsystems->ScanReader(); },
                       [subsystems] { return subsystems->ZoneReader(); }};
        } else if (auto* triggers = dynamic_cast<YKConfig::CTriggerConfig*>(page)) {
            readers = {[triggers] { return triggers->TriggerReader(); }};
        } else if (auto* operation = dynamic_cast<YKConfig::CTriggerOperation*>(page)) {
            readers = {[operation] { return operation->TriggerReader(); }};
        }
        ASSERT_FALSE(readers.empty());
        ASSERT_NE(nullptr, readers.front()());
        for (const auto& reader : readers) {
            if (reader() != nullptr) {
                ASSERT_TRUE(UntilEnded(reader()));
            }
        }
        const std::vector<std::string> told = TakeEvents();
        ASSERT_EQ(1u, told.size());
        EXPECT_EQ(0u, told[0].find(std::string(c.told) + "Error code is XRNetSDK.dll[10].")) << told[0];
        simctl::ClearFaults();
        ASSERT_EQ(1, kelotest::AdvanceClockDuringCall([this] { return YK_REM_CloseWin(m_handle); }));
    }
}

// The operation window closed while its reader is a few dozen triggers
// into 512 at 20 ms an exchange: the close waits for the read in flight
// and no other follows, however long the window stays; it tells nothing,
// and its deletion then waits for nothing.
TEST_F(AlarmHostReadersTest, ClosingTheWindowStopsItsTriggerReaderAfterTheReadInFlight) {
    AddBigPanel();
    ASSERT_NE(nullptr, Open(kOperationWindow, kBigPanel));
    TakeEvents();
    simctl::SetCommandDelay(kBigPanelId, kTriggerRead, 20);
    simctl::ClearCallLog();
    YKConfig::ConfigWithDevThread* reader = nullptr;
    YKConfig::CTriggerOperation* page = VisitTriggers(reader);
    ASSERT_NE(nullptr, reader);
    ASSERT_TRUE(ReadAhead(40));
    const bool readingAtClose = reader->isRunning();
    const int fetchEnded = Main()->GetDevConfigUnify()->InitAbilityIsEnd();
    // The reads done when the close begins; the one in flight ends in it.
    const size_t beforeClose = TriggerReads();
    const int closed = kelotest::AdvanceClockDuringCall([this] { return YK_REM_CloseWin(m_handle); });
    const bool runningAfterClose = reader->isRunning();
    if (runningAfterClose) {
        // Left reading, it would hold the GUI thread on the hub's copy.
        kelotest::AdvanceClockDuringCall([reader] { reader->StopWithWindow(); });
    }
    EXPECT_TRUE(readingAtClose);
    EXPECT_NE(0, fetchEnded) << "the capability fetch had ended";
    EXPECT_EQ(1, closed);
    const size_t atClose = TriggerReads();
    const int rowsAtClose = Rows(page);
    EXPECT_FALSE(runningAfterClose) << "the close waited for the reader";
    EXPECT_EQ(0, simctl::CallsInProgress("NET_DVR_GetDVRConfig"));
    EXPECT_LE(atClose, beforeClose + 1) << "the close let the reader go on past the read in flight";

    EXPECT_TRUE(kelotest::AdvanceClock(2000));
    QCoreApplication::processEvents();
    EXPECT_EQ(atClose, TriggerReads()) << "no read after the close";
    EXPECT_EQ(rowsAtClose, Rows(page)) << "nothing the reader had queued lands";
    EXPECT_TRUE(TakeEvents().empty());

    if (!reader->isRunning()) {
        // A reader still running would hold the deletion.
        EXPECT_EQ(1, YK_REM_DelWin(m_handle));
        Adopt(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The reused modal window: closed while its reader runs, then prepared and
// shown again, the page reads its triggers anew to the end.
TEST_F(AlarmHostReadersTest, AReusedModalWindowShownAgainReadsAfresh) {
    AddBigPanel();
    auto* window = dynamic_cast<YKConfig::CAlarmDeviceOperationUI*>(
        Factory().CreateMainWin(YKConfig::CMainWinFactory::AlarmOperationWin, 1));
    ASSERT_NE(nullptr, window);
    Adopt(window);
    m_login = LoginTo(kBigPanel);
    const auto show = [this, window](int runs) {
        EXPECT_EQ(1, kelotest::AdvanceClockDuringCall([this, window, runs] {
                      const int prepared = window->Init(m_login, "admin");
                      window->show();
                      WaitDisplayed(runs);
                      return prepared;
                  }));
    };
    show(0);
    TakeEvents();
    simctl::SetCommandDelay(kBigPanelId, kTriggerRead, 20);
    simctl::ClearCallLog();
    YKConfig::ConfigWithDevThread* first = nullptr;
    YKConfig::CTriggerOperation* page = VisitTriggers(first);
    ASSERT_NE(nullptr, first);
    ASSERT_TRUE(ReadAhead(40));
    const bool readingAtClose = first->isRunning();
    const size_t beforeClose = TriggerReads();
    kelotest::AdvanceClockDuringCall([window] { window->close(); });
    const bool runningAfterClose = first->isRunning();
    if (runningAfterClose) {
        kelotest::AdvanceClockDuringCall([first] { first->StopWithWindow(); });
    }
    EXPECT_TRUE(readingAtClose);
    EXPECT_FALSE(runningAfterClose) << "the close stopped the reader";
    const size_t atClose = TriggerReads();
    EXPECT_LE(atClose, beforeClose + 1) << "the close let the reader go on past the read in flight";
    EXPECT_TRUE(TakeEvents().empty());

    // The reads to the end need no clock.
    simctl::SetCommandDelay(kBigPanelId, kTriggerRead, 0);
    show(1);
    TakeEvents();
    YKConfig::ConfigWithDevThread* reader = nullptr;
    bool stoppedAtStart = true;
    ASSERT_TRUE(DuringReads(
        [&] {
            page = VisitTriggers(reader);
            stoppedAtStart = reader == nullptr || reader->StoppedWithWindow();
        },
        [&] { return reader == nullptr || reader->isFinished(); }, {}));
    ASSERT_NE(nullptr, reader);
    EXPECT_FALSE(stoppedAtStart);
    EXPECT_EQ(8, Rows(page)) << "every trigger the panel holds";
    EXPECT_GT(TriggerReads(), atClose);
    const std::vector<std::string> told = TakeEvents();
    ASSERT_EQ(1u, told.size());
    EXPECT_EQ(0u, told[0].find("Error: Failed to read trigger 9-512.")) << told[0];
    kelotest::AdvanceClockDuringCall([window] { window->close(); });
    TakeEvents();
}

}  // namespace
}  // namespace alarmhostreaders
