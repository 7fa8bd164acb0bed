#include <memory>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QDateTime>
#include <QDialog>
#include <QFileDialog>
#include <QPushButton>

#include <gtest/gtest.h>

#include "CFileDialog.h"
#include "CYKRemErrorCode.h"
#include "Public/Dialog/ChaseDialog.h"
#include "Public/Table/CTableView.h"
#include "TestDir.h"
#include "YKRemConfigApi.h"
#include "Zul.h"
#include "integrated/HistorySearchThread.h"
#include "points/HistorySearchWidget.h"
#include "remoteconfig/AlarmHostWindowFixture.h"
#include "remoteconfig/RecordingPageServices.h"
#include "sim/AdvanceClock.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"

// The history search page of the alarm panel's configuration window: a
// search runs on its thread behind the busy dialog, its records fill the
// table, and the table is exported as text into a folder the operator
// chooses.
namespace historysearchpage {
namespace {

using ykremwindow::AlarmHostWindowFixture;

class HistorySearchPageTest : public AlarmHostWindowFixture {
protected:
    // The held clock moves only with the test, so the busy dialog's timer
    // and the export's file name follow it.
    static constexpr int64_t kClockAt = 1798626030000;  // 2026-12-30 10:20:30 UTC

    void SetUp() override {
        AlarmHostWindowFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        ZUL_Clock_SetManual(kClockAt);
        m_dialogAnswer = [this](QDialog& dialog) { return Answer(dialog); };
    }
    void TearDown() override {
        AlarmHostWindowFixture::TearDown();
        ZUL_Clock_UseReal();
    }

    YKConfig::HistorySearchWidget* OpenPage() {
        if (OpenPanel(kConfigWindow) == nullptr) {
            return nullptr;
        }
        Visit(2, 2);
        m_page = dynamic_cast<YKConfig::HistorySearchWidget*>(CurrentPage());
        return m_page;
    }
    QPushButton* Button(const char* name) const { return m_page->findChild<QPushButton*>(QString::fromLatin1(name)); }
    YKConfig::CTableView* Table() const {
        return m_page->findChild<YKConfig::CTableView*>(QStringLiteral("treeResult"));
    }

    // The busy dialog gets the clock moved until the search closes it, and
    // then until the thread is through; the folder chooser answers with
    // m_folder (empty: cancelled).
    int Answer(QDialog& dialog) {
        if (dynamic_cast<YKConfig::ChaseDialog*>(&dialog) != nullptr) {
            m_events.push_back("busy " + dialog.windowTitle().toStdString());
            auto* worker = m_page->findChild<YKConfig::HistorySearchThread*>();
            EXPECT_NE(nullptr, worker);
            bool done = false;
            const QMetaObject::Connection finished =
                QObject::connect(&dialog, &QDialog::finished, [&done] { done = true; });
            EXPECT_TRUE(kelotest::AdvanceClockUntil([&done] { return done; }, 10, 60000));
            QObject::disconnect(finished);
            if (worker != nullptr) {
                EXPECT_TRUE(kelotest::AdvanceClockUntil([worker] { return !worker->IsCounted(); }, 10, 60000));
            }
            return dialog.result();
        }
        if (qobject_cast<YKConfig::CFileDialog*>(&dialog) != nullptr) {
            m_events.push_back("folder");
            if (m_folder.isEmpty()) {
                return QDialog::Rejected;
            }
            dialog.findChild<QFileDialog*>()->selectFile(m_folder);
            return QDialog::Accepted;
        }
        m_events.push_back(std::string("dialog ") + dialog.metaObject()->className());
        return QDialog::Rejected;
    }

    std::vector<std::string> Search() {
        TakeEvents();
        Button("btnSearch")->click();
        return TakeEvents();
    }

    YKConfig::HistorySearchWidget* m_page = nullptr;
    QString m_folder;
};

TEST_F(HistorySearchPageTest, ASearchListsWhatThePanelFoundAndEnds) {
    ASSERT_TRUE(simctl::SetRemoteConfigScript(kDemoPanelId, 2060, "item,item,item,1002"));
    ASSERT_NE(nullptr, OpenPage());
    EXPECT_EQ((std::vector<std::string>{"busy Please wait..."}), Search());
    ASSERT_EQ(3, Table()->GetRowCount());
    EXPECT_EQ("1", Table()->GetText(0, 0).toStdString());
    EXPECT_EQ("Sensor", Table()->GetText(0, 2).toStdString());
    EXPECT_EQ("--", Table()->GetText(0, 4).toStdString());
    EXPECT_EQ("18.250", Table()->GetText(0, 7).toStdString());
    EXPECT_EQ("3", Table()->GetText(2, 0).toStdString());
    EXPECT_EQ(nullptr, m_page->findChild<YKConfig::HistorySearchThread*>()) << "the thread is gone";
    EXPECT_EQ(0, simctl::OpenRemoteConfigSessions());
}

TEST_F(HistorySearchPageTest, AFailedSearchKeepsItsRowsAndSaysSo) {
    ASSERT_TRUE(simctl::SetRemoteConfigScript(kDemoPanelId, 2060, "item,item,1003"));
    ASSERT_NE(nullptr, OpenPage());
    std::vector<std::string> events = Search();
    ASSERT_EQ(2u, events.size());
    EXPECT_EQ("busy Please wait...", events[0]);
    EXPECT_NE(std::string::npos, events[1].find("Save Search History Data failed.")) << events[1];
    EXPECT_EQ(2, Table()->GetRowCount());
    EXPECT_EQ(0, simctl::OpenRemoteConfigSessions());

    simctl::FailNextCall("NET_DVR_StartRemoteConfig", 11, 1, 2060);
    events = Search();
    ASSERT_EQ(1u, events.size()) << "no busy dialog for a search that never started";
    EXPECT_NE(std::string::npos, events[0].find("Save Search History Data failed.")) << events[0];
    EXPECT_EQ(2, Table()->GetRowCount()) << "the rows before stay";
}

// The fetch fails on the search thread, whose error store holds why: the
// box names that error, or none when the fetch met none (the panel's own
// end of a search), never the GUI thread's last one, which some call of its
// own left there.
TEST_F(HistorySearchPageTest, AFetchThatFailsIsToldWithTheErrorItMetOrNone) {
    const std::string told = "Error: Save Search History Data failed.";
    const struct {
        const char* what;
        const char* script;
        const char* error;  // what follows the text; none for a failure without an error
    } cases[] = {
        {"a fetch the SDK failed", "item,-1", "Error code is XRNetSDK.dll[11]."},
        {"the panel's failure, which records no error", "item,1003", ""},
    };
    ASSERT_NE(nullptr, OpenPage());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(simctl::SetRemoteConfigScript(kDemoPanelId, 2060, c.script));
        CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, 77);
        const std::vector<std::string> events = Search();
        ASSERT_EQ(2u, events.size());
        EXPECT_EQ("busy Please wait...", events[0]);
        if (*c.error != '\0') {
            EXPECT_EQ(0u, events[1].find(told + c.error)) << events[1];
        } else {
            EXPECT_EQ(told, events[1]);
        }
        EXPECT_EQ(1, Table()->GetRowCount());
    }
}

// The window closed while the panel still says "not yet": the close ends
// the search after the poll under way and closes its session; the records
// it had queued stay out of the table, and the failure the panel would
// have ended with is never asked for nor told.
TEST_F(HistorySearchPageTest, ClosingTheWindowEndsTheSearchSilently) {
    std::string script = "item,item";
    for (int i = 0; i < 60; ++i) {
        script += ",1001";
    }
    script += ",item,1003";
    ASSERT_TRUE(simctl::SetRemoteConfigScript(kDemoPanelId, 2060, script));
    ASSERT_NE(nullptr, OpenPage());
    const auto fetches = [] { return simctl::CountCalls("NET_DVR_GetNextRemoteConfig"); };
    int closed = -1;
    size_t fetchesAtClose = 0;
    int rowsAtClose = -1;
    bool endedAtClose = false;
    m_dialogAnswer = [&](QDialog& dialog) {
        m_events.push_back("busy " + dialog.windowTitle().toStdString());
        auto* worker = m_page->findChild<YKConfig::HistorySearchThread*>();
        EXPECT_NE(nullptr, worker);
        if (worker == nullptr) {
            return int(QDialog::Rejected);
        }
        EXPECT_TRUE(kelotest::AdvanceClockUntil([&] { return fetches() >= 6u; }, 5, 60000));
        closed = kelotest::AdvanceClockDuringCall([this] { return YK_REM_CloseWin(m_handle); });
        endedAtClose = !worker->isRunning();
        fetchesAtClose = fetches();
        rowsAtClose = Table()->GetRowCount();
        // Left running, the search would hold the page's wait for it.
        EXPECT_TRUE(kelotest::AdvanceClockUntil([worker] { return !worker->IsCounted(); }, 5, 60000));
        return dialog.result();
    };
    const std::vector<std::string> events = Search();
    EXPECT_EQ(1, closed);
    EXPECT_TRUE(endedAtClose) << "the close joined the search";
    EXPECT_TRUE(kelotest::AdvanceClock(2000));
    QCoreApplication::processEvents();
    EXPECT_EQ(fetchesAtClose, fetches()) << "no fetch after the close";
    EXPECT_EQ(rowsAtClose, Table()->GetRowCount()) << "nothing the search had queued lands";
    EXPECT_EQ(0, simctl::OpenRemoteConfigSessions());
    EXPECT_EQ((std::vector<std::string>{"busy Please wait..."}), events) << "no box after the close";
}

TEST_F(HistorySearchPageTest, TheExportWritesOneLineARowNamedFromTheClock) {
    ASSERT_NE(nullptr, OpenPage());
    Search();
    ASSERT_EQ(3, Table()->GetRowCount());
    const kelotest::TestDir dir;

    m_folder.clear();
    Button("btnExport")->click();
    EXPECT_EQ((std::vector<std::string>{"folder"}), TakeEvents()) << "a cancelled chooser writes nothing";

    m_folder = QString::fromStdString(dir.Path()).chopped(1);
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(ZUL_GetWallTime()));
    Button("btnExport")->click();
    std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(2u, events.size());
    EXPECT_NE(std::string::npos, events[1].find("Import data success.")) << events[1];
    const std::string name = now.toString(QStringLiteral("yyyy_MM_dd_hh_mm_ss")).toStdString() + ".txt";
    const std::string text = kelotest::ReadFileBytes(dir.File(name));
    ASSERT_EQ(3u * 153u, text.size()) << name;
    for (size_t line = 0; line < 3; ++line) {
        EXPECT_EQ('\n', text[line * 153 + 152]);
        EXPECT_EQ(std::string::npos, text.substr(line * 153, 152).find('\n'));
        EXPECT_EQ(std::to_string(line + 1), text.substr(line * 153, 8).substr(7)) << "the index, right-aligned";
    }

    m_folder = QString::fromStdString(dir.File("missing/deeper"));
    Button("btnExport")->click();
    events = TakeEvents();
    ASSERT_EQ(2u, events.size());
    EXPECT_NE(std::string::npos, events[1].find("Open file failed.")) << events[1];
    EXPECT_EQ(std::string::npos, events[1].find("success"));
}

// A search asks the SDK through the services of the page's context, never
// past them: each record its session gives is a row, any end but the
// panel's "done" is told as the failure, and the session is closed however
// it ended. A session refused starts no busy dialog and names the SDK's
// error.
TEST_F(HistorySearchPageTest, TheSearchRunsThroughTheServicesOfThePagesContext) {
    ASSERT_NE(nullptr, OpenPage());
    YKConfig::CDevConfigUnify* hub = m_page->Context().Hub();
    ASSERT_NE(nullptr, hub);
    const std::string start = "start 2060 user " + std::to_string(hub->GetUserID());
    struct SCase {
        const char* what;
        bool refused;
        std::vector<int> states;
        int rows;
        bool failed;
    };
    const SCase cases[] = {
        {"the session refused", true, {}, 0, true},
        {"two records, then done", false, {1000, 1000, 1002}, 2, false},
        {"a record, a wait, then the panel's failure", false, {1000, 1001, 1003}, 1, true},
        {"a record, then no status of a search", false, {1000, 7}, 1, true},
    };
    for (const SCase& c : cases) {
        auto services = std::make_shared<kelotest::CRecordingPageServices>();
        services->sessionRefused = c.refused;
        services->lastError = 23;
        for (const int state : c.states) {
            kelotest::CRecordingPageServices::SNext next;
            next.state = state;
            if (state == 1000) {
                next.record.assign(sizeof(NET_DVR_HISTORY_DATA), 0);
            }
            services->answers.push_back(next);
        }
        YKConfig::CPageContext context(hub);
        context.SetServices(services);
        m_page->SetPageContext(context);
        simctl::ClearCallLog();

        const std::vector<std::string> events = Search();
        EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_StartRemoteConfig")) << c.what << ": the SDK was asked directly";
        std::vector<std::string> calls{start};
        if (!c.refused) {
            const std::string handle = std::to_string(services->handle);
            for (size_t k = 0; k < c.states.size(); ++k) {
                calls.push_back("next " + handle);
            }
            calls.push_back("stop " + handle);
        }
        EXPECT_EQ(calls, services->calls) << c.what;
        EXPECT_EQ(c.rows, Table()->GetRowCount()) << c.what;
        const size_t busy = c.refused ? 0u : 1u;
        ASSERT_EQ(busy + (c.failed ? 1u : 0u), events.size()) << c.what;
        if (busy != 0) {
            EXPECT_EQ("busy Please wait...", events[0]) << c.what;
        }
        if (c.failed) {
            EXPECT_NE(std::string::npos, events[busy].find("Save Search History Data failed.")) << events[busy];
        }
        if (c.refused) {
            EXPECT_NE(std::string::npos, events[0].find("[23]")) << "the services' error: " << events[0];
        }
        EXPECT_EQ(nullptr, m_page->findChild<YKConfig::HistorySearchThread*>()) << c.what;
    }
}

}  // namespace
}  // namespace historysearchpage
