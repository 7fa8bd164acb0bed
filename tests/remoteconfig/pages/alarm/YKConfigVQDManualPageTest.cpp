// The manual diagnosis page through the device configuration window
// against the simulated recorders, on the held clock: the camera list, the
// run under its busy dialog (answered through the modal seam, the clock
// stepped until the worker closes it or the operator cancels), the closing
// box and the result table.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QCoreApplication>
#include <QJsonObject>
#include <QPushButton>

#include <gtest/gtest.h>

#include "CutTexts.h"
#include "DeviceConfig/DeviceHostedPages.h"
#include "Public/Dialog/ChaseDialog.h"
#include "Public/ProgramFont.h"
#include "Public/Table/CTableView.h"
#include "YKConfigPageHelper.h"
#include "YKRemConfigApi.h"
#include "Zul.h"
#include "alarm/CVQDManual.h"
#include "alarm/CVQDThread.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "remoteconfig/DevicePageSteps.h"
#include "sim/AdvanceClock.h"
#include "sim/SimTestFixture.h"
#include "simctl/SimRaidControl.h"

namespace ykremwindow {
namespace {

using YKConfig::CTableView;
using YKConfig::CVQDManual;
using YKConfig::CVQDThread;
using YKConfig::EHostedPage;

constexpr int kVqdItem = 9;
constexpr int kVqdEventGroup = 2;
// The command under which the page starts its session; the simulator's scripted answers and the
// call log both refer to it.
constexpr uint32_t kVqdDiagnosis = 6408;
constexpr const char* kVqdRecorder16 = "recorder16";

struct SVqdRow {
    std::string channel;
    std::string type;
    std::string time;
    bool operator==(const SVqdRow& o) const { return channel == o.channel && type == o.type && time == o.time; }
};

// Every modal dialog the page opens lands in Answer, and what was shown is collected as event
// texts that TakeEvents hands out and empties. A test opens the page, sets the ticks, calls
// Diagnose and then compares the events, the result rows and the SDK calls.
class VQDManualPageTest : public DeviceConfigWindowFixture {
protected:
    // The base must be set up first; then the handler for modal dialogs is put in, without which
    // the busy dialog would have nobody to step the clock for it.
    void SetUp() override {
        DeviceConfigWindowFixture::SetUp();
        m_dialogAnswer = [this](QDialog& dialog) { return Answer(dialog); };
    }
    void TearDown() override {
        DeviceConfigWindowFixture::TearDown();
        // The held clock is global and would otherwise stay held for the tests that follow. It is
        // released last, after the base has closed its window.
        ZUL_Clock_UseReal();
    }

    // The page of the device's window, the clock held from then on.
    CVQDManual* OpenPage(const char* address = kSecondRecorder) {
        if (Open(address) == nullptr) {
            return nullptr;
        }
        // On a whole second, so that the few steps of a run leave the
        // device's time text where the check took it.
        ZUL_Clock_SetManual(ZUL_GetWallTime() / 1000 * 1000);
        Visit(kVqdItem, kVqdEventGroup);
        m_page = m_window->HostedPage<CVQDManual>(EHostedPage::VQDManual);
        EXPECT_NE(nullptr, m_page);
        EXPECT_EQ(m_page, CurrentPage());
        return m_page;
    }
    CTableView* Channels() const { return Field<CTableView>(m_page, "m_pVQDChannelTreeView"); }
    CTableView* Results() const { return Field<CTableView>(m_page, "m_pVQDResultTreeView"); }

    std::vector<std::string> ChannelTexts() const {
        std::vector<std::string> texts;
        for (int row = 0; row < Channels()->GetRowCount(); ++row) {
            texts.push_back(Channels()->GetText(row, 0).toStdString());
        }
        return texts;
    }
    // True for an empty table as well, so a test that relies on it checks the row count too.
    bool AllTicked() const {
        for (int row = 0; row < Channels()->GetRowCount(); ++row) {
            if (Channels()->GetCheckState(row, 0) != Qt::Checked) {
                return false;
            }
        }
        return true;
    }
    // Ticks exactly the rows of these channel numbers (the rows' own data).
    void TickOnly(const std::vector<unsigned>& numbers) {
        for (int row = 0; row < Channels()->GetRowCount(); ++row) {
            const unsigned number = Channels()->GetUserDefineData(row, 0, Qt::UserRole).toUInt();
            Channels()->SetCheckState(row, 0, std::find(numbers.begin(), numbers.end(), number) != numbers.end());
        }
    }
    std::vector<SVqdRow> ResultRows() const {
        std::vector<SVqdRow> rows;
        for (int row = 0; row < Results()->GetRowCount(); ++row) {
            rows.push_back({Results()->GetText(row, 0).toStdString(), Results()->GetText(row, 1).toStdString(),
                            Results()->GetText(row, 2).toStdString()});
        }
        return rows;
    }
    // The log is cleared first, so that CallsOf counts the calls of this run alone. The click
    // returns only when the run is over and its dialogs are answered; the results can be read
    // straight after it.
    void Diagnose() {
        simctl::ClearCallLog();
        YKConfig::ConfirmButtonOf(m_page)->click();
    }
    // The time text of the recorder's clock now.
    static std::string ClockText(const char* id) {
        const NET_DVR_TIME t = simtest::LocalSdkTime(static_cast<time_t>(simctl::DeviceClock(id) / 1000));
        return QStringLiteral("%1-%2-%3 %4:%5:%6")
            .arg(t.dwYear)
            .arg(t.dwMonth, 2, 10, QLatin1Char('0'))
            .arg(t.dwDay, 2, 10, QLatin1Char('0'))
            .arg(t.dwHour, 2, 10, QLatin1Char('0'))
            .arg(t.dwMinute, 2, 10, QLatin1Char('0'))
            .arg(t.dwSecond, 2, 10, QLatin1Char('0'))
            .toStdString();
    }

    // The busy dialog gets the clock stepped until the worker closes it, or
    // its Cancel once m_cancelWhen holds, and then the clock until the
    // worker is through, as the page waits for it after the dialog.
    int Answer(QDialog& dialog) {
        // Any other dialog is recorded by its class name and rejected with 0, so an unexpected one
        // shows up as a wrong event and does not block the test.
        if (dynamic_cast<YKConfig::ChaseDialog*>(&dialog) == nullptr) {
            m_events.push_back(std::string("dialog ") + dialog.metaObject()->className());
            return 0;
        }
        m_events.push_back("busy " + dialog.windowTitle().toStdString());
        // The worker is a child of the page, so it is looked up there while the dialog is still
        // open.
        auto* worker = m_page->findChild<CVQDThread*>();
        EXPECT_NE(nullptr, worker);
        bool done = false;
        // The lambda holds references to this call's locals, so the connection is cut below before
        // they go out of scope.
        const QMetaObject::Connection finished = QObject::connect(&dialog, &QDialog::finished, [&] { done = true; });
        // Steps of 10 up to 60000 on the held clock, so a worker that never closes the dialog
        // fails the test instead of hanging it.
        EXPECT_TRUE(kelotest::AdvanceClockUntil(
            [&] {
                // Looked at between steps. The reject emits finished, which sets done at once, so
                // the dialog is not rejected twice.
                if (!done && m_cancelWhen && m_cancelWhen()) {
                    dialog.reject();
                }
                return done;
            },
            10, 60000));
        QObject::disconnect(finished);
        if (worker != nullptr) {
            EXPECT_TRUE(kelotest::AdvanceClockUntil([worker] { return !worker->IsCounted(); }, 10, 60000));
        }
        return dialog.result();
    }

    CVQDManual* m_page = nullptr;
    // Left empty, the run goes on until the worker ends it.
    std::function<bool()> m_cancelWhen;
};

TEST_F(VQDManualPageTest, ListsTheAnalogCamerasAllTickedOnEveryVisit) {
    AddDemoRecorderCopy(
        QJsonObject{{"id", "rec8"}, {"address", "192.0.2.88"}, {"serial", "SN-REC-8"}, {"analogChannels", 8}});
    ASSERT_NE(nullptr, OpenPage("192.0.2.88"));
    EXPECT_EQ("Manual Diagnosis", Header());
    EXPECT_EQ((std::vector<std::string>{"Camera 01", "Camera 02", "Camera 03", "Camera 04", "Camera 05", "Camera 06",
                                        "Camera 07", "Camera 08"}),
              ChannelTexts());
    EXPECT_TRUE(AllTicked());
    for (int row = 0; row < Channels()->GetRowCount(); ++row) {
        // The row data is the channel number, counted from 1, and this is what TickOnly matches
        // on.
        EXPECT_EQ(static_cast<unsigned>(row + 1), Channels()->GetUserDefineData(row, 0, Qt::UserRole).toUInt());
    }
    QPushButton* diagnose = YKConfig::ConfirmButtonOf(m_page);
    ASSERT_NE(nullptr, diagnose);
    EXPECT_EQ("Diagnosis", diagnose->text().toStdString());

    // Leaves one tick of eight, then goes to another page and back, so that ticks merely kept from
    // before would be noticed.
    TickOnly({3});
    ASSERT_TRUE(Click(1, 0));
    Visit(kVqdItem, kVqdEventGroup);
    EXPECT_EQ(m_page, CurrentPage());
    EXPECT_EQ(8, Channels()->GetRowCount());
    EXPECT_TRUE(AllTicked()) << "every visit ticks them all again";
    TakeEvents();
}

TEST_F(VQDManualPageTest, NoTickedCameraAsksForOneAndSendsNothing) {
    const struct {
        // The first recorder has no analog camera and so an empty list, the second has 16 cameras
        // with none ticked. Both must end in the same question.
        const char* address;
        size_t rows;
    } cases[] = {{kDemoRecorder, 0}, {kSecondRecorder, 16}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        ASSERT_NE(nullptr, OpenPage(c.address));
        EXPECT_EQ(c.rows, ChannelTexts().size());
        TickOnly({});
        TakeEvents();
        Diagnose();
        EXPECT_EQ(std::vector<std::string>{"? Please select one channel at least."}, TakeEvents());
        // Return is the button's; Escape leaves the page as it is.
        Press(m_page, Qt::Key_Return);
        EXPECT_EQ(std::vector<std::string>{"? Please select one channel at least."}, TakeEvents());
        Press(m_page, Qt::Key_Escape);
        EXPECT_TRUE(TakeEvents().empty());
        EXPECT_EQ(m_page, CurrentPage());
        EXPECT_TRUE(m_page->isVisibleTo(m_window));
        EXPECT_EQ(0u, CallsOf("NET_DVR_StartRemoteConfig"));
        // OpenPage holds the clock again for the next recorder, so it is let go at the end of each
        // round.
        ZUL_Clock_UseReal();
    }
}

TEST_F(VQDManualPageTest, DiagnosesTheTickedCamerasAndListsTheSimulatorsResults) {
    ASSERT_NE(nullptr, OpenPage());
    TakeEvents();
    // Only channel 2 gets a finding, result 1, which the page shows as Blurred Image. Channel 1
    // keeps the normal result, so a mix-up of the rows would be seen.
    simctl::SetDiagnosisResult(kVqdRecorder16, 2, 1);
    TickOnly({1, 2});
    Diagnose();
    EXPECT_EQ((std::vector<std::string>{"busy Diagnosing...", "Information: Manual Diagnosis finished"}), TakeEvents());
    const std::string time = ClockText(kVqdRecorder16);
    EXPECT_EQ((std::vector<SVqdRow>{{"Camera 1", "Normal Status", time}, {"Camera 2", "Blurred Image", time}}),
              ResultRows());
    const std::vector<simctl::CallRecord> calls = simctl::CallLog();
    ASSERT_FALSE(calls.empty());
    // The ticked channels go out as 32-bit numbers with the low byte first: 01000000 is channel 1
    // and 02000000 channel 2. Unticked cameras are not sent.
    EXPECT_NE(std::string::npos, calls.front().detail.find("command=6408 in=0100000002000000")) << calls.front().detail;
    EXPECT_EQ(1u, CallsOf("NET_DVR_StopRemoteConfig"));
    EXPECT_EQ(nullptr, m_page->findChild<CVQDThread*>()) << "no worker outlives the click";

    // A second run that the device refuses: the table is emptied first.
    simctl::FailNextCall("NET_DVR_StartRemoteConfig", NET_DVR_NOSUPPORT);
    Diagnose();
    EXPECT_EQ((std::vector<std::string>{"busy Diagnosing...", "Information: Manual Diagnosis failed"}), TakeEvents());
    EXPECT_TRUE(ResultRows().empty());
    EXPECT_EQ(0u, CallsOf("NET_DVR_StopRemoteConfig")) << "nothing was started";

    // A visit lists the cameras afresh and empties the result table.
    Diagnose();
    TakeEvents();
    // This run only fills the table again, so that the visit below has rows to remove.
    ASSERT_EQ(2u, ResultRows().size());
    ASSERT_TRUE(Click(1, 0));
    Visit(kVqdItem, kVqdEventGroup);
    EXPECT_TRUE(ResultRows().empty());
    EXPECT_EQ(16u, ChannelTexts().size());
    EXPECT_TRUE(AllTicked());
}

// At the program's font in the window's fixed 850 x 650 the results' last
// column, which the header stretches over what is left, is narrower than a
// diagnosis time: it grows to the times, the table scrolling sideways, so
// that no result reads cut.
TEST_F(VQDManualPageTest, EveryResultReadsWholeAtTheProgramsFont) {
    const QFont before = QApplication::font();
    // Font and window size are set before the page opens, so that it is laid out with them from
    // the start. The font belongs to the whole application and is put back at the end.
    QApplication::setFont(KeloProgramFont());
    tagYKRemWndProperty property{};
    property.iWndWidth = 850;
    property.iWndHeight = 650;
    YK_REM_SetWndProperty(&property);
    ASSERT_NE(nullptr, OpenPage());
    TakeEvents();
    Diagnose();
    EXPECT_EQ((std::vector<std::string>{"busy Diagnosing...", "Information: Manual Diagnosis finished"}), TakeEvents());
    // No ticks were changed, so all 16 cameras are diagnosed and each brings one row.
    EXPECT_EQ(16u, ResultRows().size());
    // Lets the pending layout and column width changes happen before the texts are measured.
    QCoreApplication::processEvents();
    std::vector<std::string> cut;
    // The search covers the whole window, but only findings inside the result table count here.
    for (const SCutText& text : FindCutTexts(Main())) {
        if (text.widget.contains(QLatin1String("m_pVQDResultTreeView"))) {
            cut.push_back(DescribeCutTexts({text}).toStdString());
        }
    }
    EXPECT_TRUE(cut.empty()) << cut.size() << " cut, first: " << (cut.empty() ? "" : cut[0]);
    QApplication::setFont(before);
}

TEST_F(VQDManualPageTest, EveryEndingKeepsTheRowsGatheredAndEndsTheDiagnosisOnce) {
    ASSERT_NE(nullptr, OpenPage());
    TakeEvents();
    TickOnly({1, 2});
    // Worked out once before the first run. It holds for all four because the held clock stays
    // within the same second through their short steps.
    const std::vector<SVqdRow> firstRow = {{"Camera 1", "Normal Status", ClockText(kVqdRecorder16)}};
    const struct {
        const char* name;
        // The first answer, 1000, delivers the row of camera 1, and the second decides the ending:
        // 1003 is an abnormal end, -1 a failed fetch, 1001 keeps the run waiting until it is
        // cancelled, and 7, a status the page does not know, closes the dialog without a message.
        std::vector<int32_t> answers;
        bool cancel;
        std::vector<std::string> events;
    } cases[] = {
        {"abnormal end", {1000, 1003}, false, {"busy Diagnosing...", "Information: Manual Diagnosis Abnormal"}},
        {"fetch failed", {1000, -1}, false, {"busy Diagnosing...", "Information: Manual Diagnosis failed"}},
        {"other status", {1000, 7}, false, {"busy Diagnosing..."}},
        {"cancelled", {1000, 1001}, true, {"busy Diagnosing...", "Information: Manual Diagnosis stopped"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        simctl::SetSessionAnswers(kVqdRecorder16, kVqdDiagnosis, c.answers, c.cancel);
        // By the third fetch the 1000 has been answered and the run is already waiting, so the
        // cancel cannot come before the first row.
        m_cancelWhen = c.cancel ? std::function<bool()>([] { return CallsOf("NET_DVR_GetNextRemoteConfig") >= 3; })
                                : std::function<bool()>();
        Diagnose();
        EXPECT_EQ(c.events, TakeEvents());
        EXPECT_EQ(firstRow, ResultRows());
        // The session is stopped exactly once however the run ends, also when the operator cancels
        // it.
        EXPECT_EQ(1u, CallsOf("NET_DVR_StopRemoteConfig"));
    }
}

TEST_F(VQDManualPageTest, NamesChannelsFromTheRecordersFirstIpChannel) {
    ASSERT_NE(nullptr, OpenPage(kDemoRecorder));
    // IP cameras are counted from the recorder's first IP channel, here 33: 33 gives 1, and 40
    // gives 40 - 33 + 1 = 8. A lower number, like 5, is an analog camera and keeps its number.
    // These names are not padded, unlike the "Camera 01" of the channel list.
    EXPECT_EQ("IP Camera 1", m_page->GetVQDExceptionChannel(33).toStdString());
    EXPECT_EQ("IP Camera 8", m_page->GetVQDExceptionChannel(40).toStdString());
    EXPECT_EQ("Camera 5", m_page->GetVQDExceptionChannel(5).toStdString());
    TakeEvents();
}

}  // namespace
}  // namespace ykremwindow
