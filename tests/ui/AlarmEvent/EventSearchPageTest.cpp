/*
 * Runs the whole event search page against a simulated recorder: search, channel choice, playback,
 * full screen and closing. SetUp() builds groups and models before the page, because the page
 * reads them when it is made. A typical test plants events, chooses a camera or alarm input and a
 * period, calls Search(), which answers the modal dialogs through hooks while the clock is
 * stepped, and then checks rows, windows, buttons, toasts and records. SearchAndPlay() carries
 * this on to three playing windows, and Tick() moves the page's timer by one step. Calls that
 * start or stop players run inside a helper that keeps the clock moving, since they wait on it.
 */
#include "AlarmEvent/CAlarmInputModel.h"
#include "AlarmEvent/CEventPlaybackPlayWnd.h"
#include "AlarmEvent/CEventSearch.h"
#include "ResourceModel/CEventModel.h"
#include "ui_CEventSearchClass.h"
#include "ResourceModel/CModelManager.h"
#include "Users/CSystemOptionWidget.h"
#include "Public/CUiSingleton.h"
#include "CViewStoregeManager.h"
#include "Public/ClientRestoreMgr.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "ui/LiveViewFixture.h"
#include "module/PlayerTestHelpers.h"
#include "sim/AdvanceClock.h"
#include "Playback/StreamPlayer/CStreamPlayer.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/CModalSeam.h"
#include "Public/CSingleton.h"
#include "Public/Dialog/CWarningDlg.h"
#include "Public/Dialog/ChaseDialog.h"
#include "Public/TimeLine/CChartAxis.h"
#include "Public/TimeLine/CChartView.h"
#include "Public/TimeLine/CTimeRectSeries.h"
#include "ResourceModel/CGroupModel.h"
#include "AlarmEvent/CPlayWndGroup.h"
#include "simctl/SimEventControl.h"
#include "ui_CSystemOptionWidget.h"

#include <QCoreApplication>
#include <QAbstractItemModel>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalSpy>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Kelo7310::CHandle;
using Kelo7310::CStream;

// The event search page over the live-view fixture's recorder "dvr": "Hall"
// (the second group of the tree) holds "Lobby" and "Cam2" to "Cam4" on
// channels 1 to 4, each recorded from 09:00:00 to 09:00:08 on the searched
// day; "root" is logged in. Questions and the busy dialog go through the
// seam: the busy dialog runs with the clock stepped.
class EventSearchPageTest : public kelotest::LiveViewFixture {
protected:
    void SetUp() override {
        LiveViewFixture::SetUp();
        ASSERT_TRUE(Users()->Login("root", "rootpw"));
        // "Yard" shows only channel 4; the tree reads the groups when made.
        m_yard = Groups()->CreateGroup("Yard");
        // Index 3 is channel 4: the list counts from 0, the channels from 1.
        m_yard->CreateStream(Channels(m_dvr)[3], 0);
        // The models left by the base fixture are thrown away and made again, so that the new
        // group model finds "Yard".
        Models()->Clear();
        Models()->AddModel(CModelManager::kEventModel, new CEventModel(nullptr));
        Models()->AddModel(CModelManager::kGroupModel, new CGroupModel());
        // The mark from which the reported event rows are counted; it is taken again in tests that
        // expect an event row later on.
        m_rowsBefore = Events()->rowCount();
        m_day = kelotest::LocalTime(2016, 10, 26, 0, 0, 0);
        // 9 * 3600 = 32,400 s after midnight, that is 09:00:00.
        m_t = m_day + 9 * 3600;
        // m_cameras[i] is the camera of channel i + 1; tests rely on this when they compare window
        // streams.
        m_cameras = {m_live};
        for (size_t i = 1; i < 4; ++i) {
            // For i = 1 this records channel 2, and the camera made from Channels()[1] becomes
            // "Cam2".
            ASSERT_TRUE(
                simctl::SetRecordings("dvr", static_cast<int>(i + 1), {kelotest::PlaybackRecording(m_t, m_t + 8)}));
            m_cameras.push_back(m_hallGroup->CreateStream(Channels(m_dvr)[i], i));
            ASSERT_TRUE(m_cameras.back()->SetName("Cam" + std::to_string(i + 1)));
        }
        // Lets the notices of the new cameras arrive before the page is there to react to them.
        QCoreApplication::processEvents();
        m_page = std::make_unique<CEventSearch>();
        m_page->resize(1024, 768);
    }
    void TearDown() override {
        // Stopping the players and the worker waits on the clock, so both the stop and the page's
        // destruction run with it stepped. Tests that reset m_page must set a new one, as it is
        // used here without a check.
        kelotest::AdvanceClockDuringCall([&] {
            m_page->OnStopAll();
            m_page.reset();
        });
        QCoreApplication::processEvents();
        // Replaced once the page that used them is gone, so that the base fixture ends with a
        // fresh event model.
        Models()->Clear();
        Models()->AddModel(CModelManager::kEventModel, new CEventModel(nullptr));
        CUiSingleton<ClientRestoreMgr>::Instance()->Clear();
        LiveViewFixture::TearDown();
    }

    static CModelManager* Models() { return Kelo7310::CSingleton<CModelManager>::Instance(); }
    KeloUiForMac::Ui_CEventSearchClass* Form() const { return m_page->Form(); }
    // at() throws for a window that does not exist, where plain indexing would read past the end.
    CEventPlaybackPlayWnd* Window(size_t i) const { return m_page->PlayWindows().at(i); }
    Kelo7310::CPlaybackEvent* Playback() const { return m_page->PlaybackEvent(); }

    // Group, camera or alarm input, and the searched period. Listing a
    // group's alarm inputs logs their devices in, which waits on the clock.
    void Choose(const QString& group, int cameraRow = 0) {
        // findText() gives -1 when nothing matches, and by default it heeds upper and lower case.
        const int row = Form()->m_pCmbGroup->findText(group);
        // A failed ASSERT leaves just this helper; the calling test goes on with the old choice
        // and is marked as failed.
        ASSERT_GE(row, 0) << group.toStdString();
        kelotest::AdvanceClockDuringCall([&] { Form()->m_pCmbGroup->setCurrentIndex(row); });
        // Set after the group, because a change of group fills the camera list anew.
        Form()->m_pCmbStream->setCurrentIndex(cameraRow);
    }
    void ChooseInput(const QString& group, unsigned number) {
        // The kind is switched before the group is chosen: a hidden list is not loaded, so the
        // inputs appear only if their combo is the visible one.
        kelotest::AdvanceClockDuringCall([&] { Form()->m_pRBtnInput->setChecked(true); });
        Choose(group);
        QAbstractItemModel* inputs = Form()->m_pCmbIO->model();
        for (int row = 0; row < inputs->rowCount(); ++row) {
            const QModelIndex index = inputs->index(row, 0);
            // Both keys are compared, since inputs of different devices may carry the same number.
            if (index.data(CAlarmInputModel::kDeviceKeyRole).toUInt() == m_dvr->GetLSH() &&
                index.data(CAlarmInputModel::kAlarmInNumberRole).toUInt() == number) {
                Form()->m_pCmbIO->setCurrentIndex(row);
                return;
            }
        }
        // Reached when no row matched; the failure is noted and the selection stays as it was.
        ADD_FAILURE() << "no such input " << number;
    }
    void Period(time_t start, time_t end) {
        Form()->m_pTimeStart->setDateTime(QDateTime::fromSecsSinceEpoch(start));
        Form()->m_pTimeStop->setDateTime(QDateTime::fromSecsSinceEpoch(end));
    }
    // 86,399 s after midnight is 23:59:59, the longest period the page takes; one second more is
    // refused.
    void Day() { Period(m_day, m_day + 86399); }
    unsigned FirstInput() {
        std::vector<CHandle<Kelo7310::CAlarmIn>> inputs;
        m_dvr->GetAlarmIns(inputs);
        // at(0) throws if the device reports no alarm input, so a test never goes on with an
        // invented number.
        return inputs.at(0)->GetNumber();
    }
    // `count` motion events of channel 1, 10 s apart from 09:00:01.
    void SetMotions(int count) {
        std::vector<simctl::SearchEvent> events;
        for (int i = 0; i < count; ++i) {
            simctl::SearchEvent event;
            // With 1200 events the last (i = 1199) begins 11,991 s after 09:00:00, at 12:19:51,
            // still inside the searched day.
            event.begin = m_t + 1 + 10L * i;
            event.end = event.begin + 5;
            event.channels = {1};
            events.push_back(event);
        }
        ASSERT_TRUE(simctl::SetEvents("dvr", events));
    }
    // One event of the first alarm input, recorded by `channels`.
    void SetAlarm(const std::vector<int>& channels) {
        simctl::SearchEvent alarm;
        alarm.begin = m_t + 1;
        alarm.end = m_t + 7;
        alarm.majorType = 1;
        alarm.alarmInput = 0;
        // The channels decide which windows the found event can fill, so the tests vary this list.
        alarm.channels = channels;
        ASSERT_TRUE(simctl::SetEvents("dvr", {alarm}));
    }

    struct SearchRun {
        bool busyShown = false;
        int result = -1;
        // The first entry is the row count when the dialog opened; one more follows for each
        // insertion into the table.
        std::vector<int> rowsAtBatches;
    };
    // Presses Search. Questions are answered with m_confirm; the busy dialog
    // runs with the clock advanced until it closes. Each batch is noted as
    // it reaches the table, and once `cancelWhen` holds there the dialog is
    // rejected as the operator does, right after that batch: the clock
    // delivers a chain of batches due at one time in one go, so a look
    // between its steps would come too late.
    SearchRun Search(const std::function<bool()>& cancelWhen = {}) {
        SearchRun run;
        // Messages go to the fixture's own hook. The second function stands in for exec() of other
        // dialogs, and what it returns is the dialog's result.
        CModalSeam::ScopedHooks hooks(CModalSeam::MessageHook(), [&](QDialog& dialog) {
            // Questions are told from the busy dialog by their type. A question is answered at
            // once, 1 for yes and 0 for no, and kept as "title|text" for the test to compare.
            if (auto* question = qobject_cast<CWarningDlg*>(&dialog)) {
                QLabel* text = dialog.findChild<QLabel*>("m_pInfoLabel");
                m_questions.push_back(question->GetTitle() + "|" + (text != nullptr ? text->text() : QString()));
                return m_confirm ? 1 : 0;
            }
            run.busyShown = qobject_cast<ChaseDialog*>(&dialog) != nullptr;
            bool done = false;
            bool cancelled = false;
            // Noted before any batch can arrive, which gives 0 when the page has emptied the table
            // for the new search.
            run.rowsAtBatches.push_back(Form()->m_pTableEvent->GetRowCount());
            const QMetaObject::Connection finished =
                QObject::connect(&dialog, &QDialog::finished, [&] { done = true; });
            const QMetaObject::Connection batches =
                QObject::connect(Form()->m_pTableEvent->model(), &QAbstractItemModel::rowsInserted, [&] {
                    run.rowsAtBatches.push_back(Form()->m_pTableEvent->GetRowCount());
                    // The two flags keep the dialog from being rejected a second time or after it
                    // has finished by itself.
                    if (!done && !cancelled && cancelWhen && cancelWhen()) {
                        // Queued: the page goes on from the batch first.
                        cancelled = true;
                        QMetaObject::invokeMethod(&dialog, &QDialog::reject, Qt::QueuedConnection);
                    }
                });
            // The due timers are fired inside the condition, so they run at each step of the clock
            // until the dialog reports that it is finished.
            kelotest::AdvanceClockUntil([&] {
                CTimerFactory::FireDue();
                return done;
            });
            // The table's model outlives this search, and the slot refers to local variables; left
            // connected, the next search would write into a dead stack frame.
            QObject::disconnect(batches);
            QObject::disconnect(finished);
            return dialog.result();
        });
        // Returns once the dialog has closed, or at once when the page refuses the search.
        m_page->OnSearchEvent();
        run.result = 0;
        QCoreApplication::processEvents();
        // The worker tells its end as its last act and then returns; the
        // page takes no search while it still runs, so the next press waits
        // for it here (real time only guards a hang: it waits on nothing).
        EXPECT_TRUE(m_page->SearchThread()->wait(120000));
        return run;
    }
    // Answers questions for a call outside a search.
    CModalSeam::ScopedHooks Answer() {
        // The hooks last as long as the returned object. The caller has to keep it in a named
        // variable, or they are gone before the call they are meant for.
        return CModalSeam::ScopedHooks(CModalSeam::MessageHook(), [this](QDialog& dialog) {
            auto* question = qobject_cast<CWarningDlg*>(&dialog);
            QLabel* text = dialog.findChild<QLabel*>("m_pInfoLabel");
            m_questions.push_back((question != nullptr ? question->GetTitle() : QString("dialog")) + "|" +
                                  (text != nullptr ? text->text() : QString()));
            return m_confirm ? 1 : 0;
        });
    }

    std::vector<QString> Toasts() {
        // Queued toasts are delivered first. The swap then empties the list, so a second call
        // returns just what has come since.
        QCoreApplication::processEvents();
        std::vector<QString> toasts;
        toasts.swap(m_toasts);
        return toasts;
    }
    std::vector<int> OperationTypes() {
        std::vector<int> types;
        for (const kelotest::OperationRow& row : OperationRows()) {
            types.push_back(row.type);
        }
        return types;
    }
    int Rows() const { return Form()->m_pTableEvent->GetRowCount(); }
    QString Cell(int row, int column) const {
        // A cell outside the table gives an invalid index and thus an empty text, not a crash.
        return Form()->m_pTableEvent->model()->index(row, column).data().toString();
    }
    int Spans() const {
        auto* series =
            static_cast<CTimeRectSeries*>(Form()->frameTimeSlider->GetView()->GetSeries(CChartSeries::SeriesTimeRect));
        int spans = 0;
        // The series keeps its records in several levels, so the total is the sum over them.
        for (const auto& level : series->GetRecords()) {
            spans += level.size();
        }
        return spans;
    }
    // Play, Pause, Stop, Single frame, speed slider.
    std::vector<bool> Controls() const {
        // Tests compare the whole vector, so this order is fixed: {false, true, true, true, true}
        // means that everything but Play can be pressed.
        return {Form()->m_pBtnPlay->isEnabled(), Form()->m_pBtnPause->isEnabled(), Form()->m_pBtnStop->isEnabled(),
                Form()->m_pBtnStepPlay->isEnabled(), Form()->m_pSlider->isEnabled()};
    }
    std::vector<CHandle<CStream>> WindowStreams() const {
        std::vector<CHandle<CStream>> streams;
        for (CEventPlaybackPlayWnd* window : m_page->PlayWindows()) {
            streams.push_back(window->GetStream());
        }
        return streams;
    }

    // A search of Lobby's day that finds the motion event recorded by
    // channels 1 to 3, then playback from the first row until each played
    // window's player plays back.
    void SearchAndPlay() {
        // An alarm input event is used because it can name several channels at once; a camera
        // search would fill one window.
        ChooseInput("Hall", FirstInput());
        SetAlarm({1, 2, 3});
        Day();
        Search();
        // Checked before playing, as Playing(3) would otherwise wait for players that were never
        // going to start.
        ASSERT_EQ(m_page->PlayChannels(), (std::vector<unsigned>{1, 2, 3}));
        kelotest::AdvanceClockDuringCountedCall([&] { m_page->OnPlay(); });
        ASSERT_TRUE(Playing(3));
    }
    bool Playing(size_t count) {
        return kelotest::AdvanceClockUntil([&] {
            for (size_t i = 0; i < count; ++i) {
                Kelo7310::CStreamPlayer* player = Playback()->GetStreamPlayer(i);
                // A player counts as playing once it has a picture time; until then GetOSDTime()
                // gives -1 although playback may already have been started.
                if (player == nullptr || !player->IsPlayback() || player->GetOSDTime() == -1) {
                    return false;
                }
            }
            return true;
        });
    }
    // The next timer tick, with the clock stepped to it.
    void Tick() {
        // The order matters: the timer is due only after the step, and what it posts is delivered
        // only after it has fired.
        kelotest::StepClock(CEventSearch::kTickMs);
        CTimerFactory::FireDue();
        QCoreApplication::processEvents();
    }

    // Shows channel 4 alone, so an event recorded by other channels has no camera in this group.
    CHandle<Kelo7310::CGroup> m_yard;
    time_t m_day = 0;
    time_t m_t = 0;
    std::vector<CHandle<CStream>> m_cameras;
    // Held by pointer so that a test can destroy the page at a moment of its choosing.
    std::unique_ptr<CEventSearch> m_page;
    std::vector<QString> m_questions;
    // The answer to every question the page asks; true stands for yes.
    bool m_confirm = true;
};

// ---- the search side ----

TEST_F(EventSearchPageTest, AfterConstructionAndResetTheCameraSearchOfTodayIsShown) {
    // "Today" comes from the simulated clock, so the test does not depend on the day it is run.
    const QDate today = QDateTime::fromSecsSinceEpoch(kelotest::kBusinessTestNow).date();
    // The first pass looks at the page as built, the second at the page after Reset(); both must
    // show the same.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        EXPECT_FALSE(Form()->m_pLabelStream->isHidden());
        EXPECT_FALSE(Form()->m_pCmbStream->isHidden());
        EXPECT_TRUE(Form()->m_pLabelIO->isHidden());
        EXPECT_TRUE(Form()->m_pCmbIO->isHidden());
        EXPECT_TRUE(Form()->m_pRBtnMotion->isChecked());
        EXPECT_EQ(0, Form()->m_pCmbGroup->currentIndex());
        EXPECT_EQ(QDateTime(today, QTime(0, 0, 0)), Form()->m_pTimeStart->dateTime());
        EXPECT_EQ(QDateTime(today, QTime(23, 59, 59)), Form()->m_pTimeStop->dateTime());
        EXPECT_EQ(CEventSearch::SearchNone, m_page->SearchType());
        EXPECT_EQ((std::vector<bool>{false, false, false, false, false}), Controls());
        EXPECT_TRUE(Form()->m_pBtnFullScreen->isHidden());
        EXPECT_FALSE(Form()->m_pVolumeBtn->isEnabled());
        // Moved away, then put back.
        ChooseInput("Hall", FirstInput());
        // Kind, group and period are all moved from their defaults, so a Reset() that forgets one
        // of them fails the next pass.
        Period(m_day, m_day + 60);
        m_page->Reset();
    }
}

TEST_F(EventSearchPageTest, TheKindAndTheGroupReloadOnlyTheVisibleCombo) {
    SetMotions(3);
    Choose("Hall");
    EXPECT_EQ(4, Form()->m_pCmbStream->count());
    EXPECT_EQ(0, Form()->m_pCmbIO->count()) << "the hidden list is not loaded";
    Day();
    Search();
    // Rows are in the table on purpose: the changes of kind and group that follow must leave them
    // there.
    ASSERT_EQ(3, Rows());

    kelotest::AdvanceClockDuringCall([&] { Form()->m_pRBtnInput->setChecked(true); });
    EXPECT_TRUE(Form()->m_pCmbStream->isHidden());
    EXPECT_FALSE(Form()->m_pCmbIO->isHidden());
    EXPECT_FALSE(Form()->m_pLabelIO->isHidden());
    const int hallInputs = Form()->m_pCmbIO->count();
    EXPECT_GT(hallInputs, 0) << "the inputs of the recorder behind Hall";

    // The lookup heeds case, so "hall" is a different entry from "Hall"; the differing number of
    // inputs shows that the list was loaded anew.
    Choose("hall");
    EXPECT_NE(hallInputs, Form()->m_pCmbIO->count());
    EXPECT_EQ(4, Form()->m_pCmbStream->count()) << "the hidden camera list keeps Hall's cameras";
    EXPECT_EQ(3, Rows()) << "a group change keeps the results";
}

TEST_F(EventSearchPageTest, ThePeriodIsOneDayAtMostAndNotReversed) {
    SetMotions(1);
    Choose("Hall");
    // A period of no length is searched; what the device finds in it is
    // the device's affair.
    const struct {
        time_t start;
        time_t end;
        const char* refusal;
        // The expected row count, or -1 where it is left open, as for the period of no length.
        int rows;
    } cases[] = {
        {m_day, m_day + 86399, nullptr, 1},
        {m_day, m_day + 86400, "Only support the Remote Recording Files query within one day period.", 0},
        {m_day + 60, m_day + 59, "The start time should be earlier than  end time.", 0},
        {m_t + 1, m_t + 1, nullptr, -1},
    };
    for (const auto& c : cases) {
        // The trace names the period's length in seconds: 86,399 is taken, 86,400 and -1 are
        // refused with different texts, and 0 is taken.
        SCOPED_TRACE(c.end - c.start);
        Period(c.start, c.end);
        // An accepted search adds one record to the operation log and a refused one adds none,
        // hence the count taken beforehand.
        const size_t queries = OperationRows().size();
        const SearchRun run = Search();
        EXPECT_EQ(c.refusal == nullptr, run.busyShown);
        EXPECT_EQ(queries + (c.refusal == nullptr ? 1 : 0), OperationRows().size());
        const std::vector<QString> toasts = Toasts();
        if (c.refusal != nullptr) {
            EXPECT_EQ(std::vector<QString>{c.refusal}, toasts);
        } else if (c.rows >= 0) {
            EXPECT_EQ(c.rows, Rows());
        }
    }
}

TEST_F(EventSearchPageTest, AZeroChannelIsNotSearched) {
    CHandle<Kelo7310::CChannel> zero;
    for (const auto& channel : Channels(m_dvr)) {
        // A zero channel is found by its type, not by its place in the list.
        if (channel->GetChannelType() == Kelo7310::CChannel::Zero) {
            zero = channel;
        }
    }
    ASSERT_FALSE(zero.Empty());
    // It follows the four cameras of the group, at position 4, which is why row 4 is chosen for
    // the search.
    m_hallGroup->CreateStream(zero, 4);
    QCoreApplication::processEvents();
    Choose("Hall", 4);
    Day();
    const SearchRun run = Search();
    // The refusal comes before the busy dialog, so the worker is not started.
    EXPECT_FALSE(run.busyShown);
    EXPECT_EQ(std::vector<QString>{"Zero channel does not support this function."}, Toasts());
}

TEST_F(EventSearchPageTest, ACameraSearchListsBatchesMarksTheDayAndPreparesTheCamera) {
    // Enough for three batches: 500, 500 and 200.
    SetMotions(1200);
    Choose("Hall");
    Day();
    const size_t before = OperationRows().size();
    const SearchRun run = Search();
    EXPECT_TRUE(run.busyShown);
    ASSERT_EQ(1200, Rows());
    // The table grew batch by batch while the dialog was open.
    for (int rows : run.rowsAtBatches) {
        // Only full batches may be seen, besides 0 for the count at opening; any other number
        // would mean that the table was filled in a different way.
        EXPECT_TRUE(rows == 0 || rows == 500 || rows == 1000 || rows == 1200) << rows;
    }
    EXPECT_GE(run.rowsAtBatches.size(), 2u);
    EXPECT_EQ(QDateTime::fromSecsSinceEpoch(m_t + 1).toString("yyyy-MM-dd hh:mm:ss"), Cell(0, 0));
    EXPECT_EQ("Motion Detection", Cell(0, 1));
    EXPECT_EQ("Motion Detection", Cell(1199, 1));
    // Each found event is also marked on the time line.
    EXPECT_EQ(1200, Spans());
    // The first row is made current by the search itself, so Play has an event to start from.
    EXPECT_EQ(0, Form()->m_pTableEvent->currentIndex().row());
    EXPECT_TRUE(Form()->m_pBtnPlay->isEnabled());
    EXPECT_EQ(CEventSearch::SearchCamera, m_page->SearchType());
    EXPECT_EQ(m_page->PlayChannels(), std::vector<unsigned>{1});
    // A camera search gives its camera to the first window without waiting for Play.
    EXPECT_EQ(m_live, Window(0)->GetStream());
    const std::vector<kelotest::OperationRow> rows = OperationRows();
    ASSERT_EQ(before + 1, rows.size());
    const kelotest::OperationRow& query = rows.back();
    // The record names group, camera and user but no device, for which the key kNoKey stands.
    EXPECT_EQ((std::vector<unsigned>{kelotest::kNoKey, m_hallGroup->GetLSH(), m_live->GetLSH(), RootKey()}),
              (std::vector<unsigned>{query.device, query.group, query.camera, query.user}));
    EXPECT_EQ(800, query.type);
    EXPECT_EQ("Remote Recording Files Query", query.content);
    EXPECT_TRUE(Toasts().empty());
}

TEST_F(EventSearchPageTest, NothingFoundAndAFailedSearchAreTold) {
    Choose("Hall");
    Day();
    SetMotions(1);
    // The period ends at 09:00:00, one second before the only event begins.
    Period(m_day, m_t);
    Search();
    EXPECT_EQ(std::vector<QString>{"No files to find."}, Toasts());
    EXPECT_FALSE(Form()->m_pBtnPlay->isEnabled());

    // A device that cannot log in again fails the search: the thread's text
    // as toast and event row, and the dialog closed.
    Day();
    // Logged out first, so that the search has to log in again and meets the planted fault there.
    m_dvr->Logout();
    simctl::FailNextCall("NET_DVR_Login_V30", 7, 100);
    // Marked anew, so that Reported() looks only at what the failed search adds.
    m_rowsBefore = Events()->rowCount();
    const SearchRun run = Search();
    EXPECT_TRUE(run.busyShown);
    const std::vector<QString> reported = Reported();
    ASSERT_EQ(1u, reported.size());
    // Just the beginning is compared; the rest depends on the error.
    EXPECT_TRUE(reported[0].startsWith("Error code is ")) << reported[0].toStdString();
    EXPECT_EQ(0, Rows());
    EXPECT_FALSE(Form()->m_pBtnPlay->isEnabled());
    // Faults live in the simulator, not in the page, and must not reach the teardown or the next
    // test.
    simctl::ClearFaults();
}

TEST_F(EventSearchPageTest, ACancelledSearchKeepsItsRowsAndPreparesNothing) {
    SetMotions(1200);
    Choose("Hall");
    Day();
    // The dialog is rejected once the first batch of 500 is in the table.
    const SearchRun run = Search([&] { return Rows() >= 500; });
    EXPECT_GE(Rows(), 500);
    // The rejection is queued, so the exact count is left open; it must stay below the full 1200.
    EXPECT_LT(Rows(), 1200);
    EXPECT_FALSE(Form()->m_pBtnPlay->isEnabled());
    // Rows kept after a cancel are for reading only: no channel is chosen and no window is given a
    // camera.
    EXPECT_TRUE(m_page->PlayChannels().empty());
    EXPECT_TRUE(Window(0)->GetStream().Empty());
    // The worker must have ended, as the page takes no new search while it runs.
    EXPECT_TRUE(m_page->SearchThread()->isFinished());
    EXPECT_TRUE(Toasts().empty());
}

TEST_F(EventSearchPageTest, ACameraWithoutTheRemotePlaybackRightIsNotSearched) {
    SetMotions(3);
    LoginOperator();
    Choose("Hall");
    Day();
    const size_t before = OperationRows().size();
    const SearchRun run = Search();
    EXPECT_FALSE(run.busyShown);
    // The refused camera's name leads the message.
    EXPECT_EQ(std::vector<QString>{"Lobby No remote playback privilege."}, Toasts());
    EXPECT_EQ(before, OperationRows().size()) << "no query record";
    EXPECT_EQ(0, Rows());

    // The right is given for this one camera, and the operator logs in again before the search is
    // repeated.
    Grant(Kelo7310::tagPermissionData::PlaybackRemoteFile, m_live);
    ASSERT_TRUE(Users()->Login("op", "oppw"));
    EXPECT_TRUE(Search().busyShown);
    EXPECT_EQ(3, Rows());
}

TEST_F(EventSearchPageTest, SearchWhilePlayingAsksFirst) {
    SearchAndPlay();
    const int rows = Rows();
    // "No" must leave both the playback and the old rows untouched.
    m_confirm = false;
    Search();
    EXPECT_EQ(std::vector<QString>{"Information|Do you want to stop playback and go on?"}, m_questions);
    EXPECT_TRUE(Playback()->IsPlaying());
    EXPECT_EQ(rows, Rows());
}

// ---- channels and rights ----

TEST_F(EventSearchPageTest, AnAlarmInputSearchGivesTheFirstFourPermittedChannelsToTheWindows) {
    const auto channels = Channels(m_dvr);
    std::vector<int> high;
    // Takes the first two channels beyond the fourth that are not zero channels, since a zero
    // channel cannot be played back.
    for (size_t i = 4; i < channels.size() && high.size() < 2; ++i) {
        if (channels[i]->GetChannelType() != Kelo7310::CChannel::Zero) {
            // The position is the size before the new camera is added, so the two get positions 4
            // and 5 and the next camera made takes 6.
            m_cameras.push_back(m_hallGroup->CreateStream(channels[i], m_cameras.size()));
            high.push_back(channels[i]->GetChannelNo());
        }
    }
    ASSERT_EQ(2u, high.size());
    // A second camera of channel 1, after the first.
    m_hallGroup->CreateStream(channels[0], 6);
    QCoreApplication::processEvents();
    // Six channels for four windows: all six are permitted and offered by the window group, but
    // the first four play.
    SetAlarm({1, 2, 3, 4, high[0], high[1]});
    ChooseInput("Hall", FirstInput());
    Day();
    Search();
    EXPECT_EQ("Alarm Input", Cell(0, 1));
    EXPECT_EQ(CEventSearch::SearchAlarmInput, m_page->SearchType());
    EXPECT_TRUE(m_page->ChannelAvailable());
    EXPECT_EQ(m_page->PlayChannels(), (std::vector<unsigned>{1, 2, 3, 4}));
    const std::vector<unsigned> all{1, 2, 3, 4, static_cast<unsigned>(high[0]), static_cast<unsigned>(high[1])};
    EXPECT_EQ(m_page->PermitChannels(), all);
    EXPECT_EQ(m_page->PlayWndGroup()->GetChannels(), all);
    EXPECT_EQ(WindowStreams(), (std::vector<CHandle<CStream>>(m_cameras.begin(), m_cameras.begin() + 4)));
    EXPECT_EQ(Playback()->GetPlayChannels(), (std::vector<unsigned>{1, 2, 3, 4}));
    EXPECT_TRUE(Form()->m_pBtnPlay->isEnabled());
}

TEST_F(EventSearchPageTest, PlayTellsWhyNoChannelCanPlay) {
    // Channels 1 and 2 recorded it, but "Yard" shows only channel 4.
    SetAlarm({1, 2});
    ChooseInput("Yard", FirstInput());
    Day();
    Search();
    EXPECT_FALSE(m_page->ChannelAvailable());
    EXPECT_TRUE(Window(0)->GetStream().Empty());
    // Called without the clock being stepped, as the refusal comes before a player is started.
    m_page->OnPlay();
    EXPECT_EQ(std::vector<QString>{"All channels are not available."}, Toasts());
    EXPECT_FALSE(Playback()->IsPlaying());

    // Hall shows them, but the operator may play none.
    LoginOperator();
    ChooseInput("Hall", FirstInput());
    Search();
    // Whether the group shows a channel and whether the user may play it are judged apart, and
    // each has its own message: here the first holds and the second leaves no channel.
    EXPECT_TRUE(m_page->ChannelAvailable());
    EXPECT_TRUE(m_page->PlayChannels().empty());
    m_page->OnPlay();
    EXPECT_EQ(std::vector<QString>{"All channels no remote playback privilege."}, Toasts());
    EXPECT_FALSE(Playback()->IsPlaying());
}

TEST_F(EventSearchPageTest, AUserSwitchStopsAndReEvaluatesForTheNewUser) {
    SearchAndPlay();
    // Switching is barred while something plays and allowed again after StopWorking().
    EXPECT_FALSE(m_page->IsEnableSwitch());
    kelotest::AdvanceClockDuringCall([&] { m_page->StopWorking(); });
    EXPECT_FALSE(Playback()->IsPlaying());
    EXPECT_TRUE(m_page->IsEnableSwitch());

    // m_cameras[2] is the camera of channel 3, the single one the next user may play.
    Grant(Kelo7310::tagPermissionData::PlaybackRemoteFile, m_cameras[2]);
    LoginOperator();
    // The rights are judged again on the results already found, without a new search.
    m_page->OnUpdate();
    EXPECT_EQ(m_page->PlayChannels(), std::vector<unsigned>{3});
    EXPECT_EQ(m_page->PermitChannels(), std::vector<unsigned>{3});
    // The windows are filled from the front: channel 3 was in the third window and is now in the
    // first, with the rest empty.
    EXPECT_EQ(m_cameras[2], Window(0)->GetStream());
    EXPECT_TRUE(Window(1)->GetStream().Empty());
}

// ---- resources ----

TEST_F(EventSearchPageTest, TheSearchIsClearedWhenWhatItSearchedGoes) {
    SetMotions(2);
    Choose("Hall");
    Day();
    Search();
    ASSERT_EQ(2, Rows());
    // Another camera of the group goes: kept.
    m_hallGroup->Delete(m_cameras[3]);
    // The notice of the deletion is handled from the event queue, so the page is looked at only
    // after this.
    QCoreApplication::processEvents();
    EXPECT_EQ(2, Rows());
    EXPECT_EQ(CEventSearch::SearchCamera, m_page->SearchType());
    // A device report while the channel is enabled: kept; disabled: cleared.
    m_page->Update();
    QCoreApplication::processEvents();
    EXPECT_EQ(2, Rows());
    // Disabling alone is not what the page is checked on; the report through Update() lets it
    // notice.
    m_live->GetChannelHandle()->Disable();
    m_page->Update();
    QCoreApplication::processEvents();
    EXPECT_EQ(0, Rows());
    EXPECT_EQ(CEventSearch::SearchNone, m_page->SearchType());
    m_live->GetChannelHandle()->Enable();

    // The searched camera goes: cleared.
    Search();
    ASSERT_EQ(2, Rows());
    m_hallGroup->Delete(m_live);
    QCoreApplication::processEvents();
    EXPECT_EQ(0, Rows());
    EXPECT_FALSE(Form()->m_pBtnPlay->isEnabled());
}

TEST_F(EventSearchPageTest, AnAlarmInputSearchIsClearedWithItsDevice) {
    SetAlarm({1});
    ChooseInput("Hall", FirstInput());
    Day();
    Search();
    ASSERT_EQ(1, Rows());
    // An alarm input belongs to the device, so the search goes with the device and not with a
    // camera.
    Kelo7310::CSingleton<Kelo7310::CDeviceMgr>::Instance()->Delete(m_dvr);
    QCoreApplication::processEvents();
    EXPECT_EQ(0, Rows());
    EXPECT_EQ(CEventSearch::SearchNone, m_page->SearchType());
}

// ---- playback ----

TEST_F(EventSearchPageTest, PlaybackFollowsTheControlStateTable) {
    using Controls_ = std::vector<bool>;
    SearchAndPlay();
    EXPECT_EQ((Controls_{false, true, true, true, true}), Controls()) << "playing";
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(Playback()->GetStreamPlayer(i)->IsPlayback()) << i;
    }
    // 800 is the type of the record written at the start; the query uses the same type, so the
    // text is compared as well.
    EXPECT_EQ(OperationTypes().back(), 800);
    EXPECT_EQ("Start Remote Playback", OperationRows().back().content);

    // Pause: the windows hear of it first, so none says it synchronises.
    Form()->m_pBtnPause->click();
    EXPECT_EQ((Controls_{true, false, true, false, false}), Controls()) << "paused";
    // One second in which a window that had not heard of the pause would find its player without
    // progress and change its title.
    kelotest::AdvanceClock(1000);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(Window(i)->GetTitleLabel()->text().contains("Synchronizing")) << i;
    }
    // Play during a pause resumes, and the speed slider is usable again.
    kelotest::AdvanceClockDuringCall([&] { m_page->OnPlay(); });
    EXPECT_EQ((Controls_{false, true, true, true, true}), Controls()) << "back to normal speed";
    // After a single frame the playback stands still as in a pause, but a further frame can be
    // asked for.
    kelotest::AdvanceClockDuringCall([&] { m_page->OnStepPlay(); });
    EXPECT_EQ((Controls_{true, false, true, true, false}), Controls()) << "after a single frame";
    kelotest::AdvanceClockDuringCall([&] { Form()->m_pBtnStop->click(); });
    // After a stop the found events can be played again, so Play stays enabled.
    EXPECT_EQ((Controls_{true, false, false, false, false}), Controls()) << "stopped";
    EXPECT_FALSE(Playback()->IsPlaying());
    EXPECT_FALSE(m_page->UpdateTimer()->IsActive());
    EXPECT_EQ(OperationTypes().back(), 801);
}

TEST_F(EventSearchPageTest, EachTickMovesTheCursorAndTheWindowTimes) {
    SearchAndPlay();
    ASSERT_TRUE(m_page->UpdateTimer()->IsActive());
    for (int tick = 0; tick < 3; ++tick) {
        Tick();
        const long osd = Playback()->GetOSDTime();
        ASSERT_NE(-1, osd);
        CTimeSlider* line = Form()->frameTimeSlider;
        const CChartAxis& axis = line->GetView()->GetHorzAxis();
        // The cursor stands in the middle of the visible axis, which counts seconds from the
        // origin. An axis from 32,000 to 32,800 has its centre at 32,400, which is 09:00:00 when
        // the origin is midnight.
        const double centre = (axis.Min() + axis.Max()) / 2;
        // The time line must follow the page's playback time to within a second, as the clock may
        // have moved slightly between the two readings.
        EXPECT_NEAR(static_cast<double>(line->GetOrigin().secsTo(QDateTime::fromSecsSinceEpoch(osd))), centre, 1.0);
        for (size_t i = 0; i < 3; ++i) {
            const time_t own = Playback()->GetStreamPlayer(i)->GetOSDTime();
            // Parsed with the same format the label is written in; any other text gives an invalid
            // time and fails the check that follows.
            const QDateTime shown = QDateTime::fromString(Window(i)->GetTimeLabel()->text(), "yyyy-MM-dd hh:mm:ss");
            ASSERT_TRUE(shown.isValid()) << i;
            EXPECT_NEAR(static_cast<double>(own), static_cast<double>(shown.toSecsSinceEpoch()), 1.0) << i;
        }
    }
}

TEST_F(EventSearchPageTest, SpeedTicksAndTimeLineClicksReachEveryPlayer) {
    SearchAndPlay();
    const struct {
        int tick;
        int speed;
    } cases[] = {{0, -3}, {3, 0}, {6, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tick);
        // The slider's signal is emitted directly, which tests the page's reaction without moving
        // the widget.
        emit Form()->m_pSlider->SetMultiple(c.tick);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(c.speed, Playback()->GetStreamPlayer(i)->GetPlayStream().GetSpeed()) << i;
        }
    }
    const size_t before = OperationRows().size();
    // A click during playback jumps to the new time. It leaves exactly one new record, a start;
    // the jump is not logged as a stop.
    kelotest::AdvanceClockDuringCall([&] { emit Form()->frameTimeSlider->MouseClick(static_cast<time_t>(m_t + 4)); });
    EXPECT_TRUE(Playback()->IsPlaying());
    ASSERT_EQ(before + 1, OperationRows().size());
    EXPECT_EQ(800, OperationRows().back().type);
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] {
        const long osd = Playback()->GetOSDTime();
        // Up to two seconds past the clicked time are allowed, since the players run on while the
        // clock is stepped. The recording itself ends at 09:00:08.
        return osd >= m_t + 4 && osd <= m_t + 6;
    }));
}

TEST_F(EventSearchPageTest, AFailedStartIsToldUnlessNoRecordingCoversTheTime) {
    SetAlarm({1, 2, 3});
    ChooseInput("Hall", FirstInput());
    Day();
    Search();
    ASSERT_FALSE(m_page->PlayChannels().empty());
    // No recording at noon: nothing shown, stopped at the next tick.
    kelotest::AdvanceClockDuringCall([&] { m_page->OnStartPlayback(static_cast<time_t>(m_day + 12 * 3600)); });
    EXPECT_TRUE(Toasts().empty());
    EXPECT_EQ((std::vector<bool>{false, true, true, true, true}), Controls());
    Tick();
    EXPECT_EQ((std::vector<bool>{true, false, false, false, false}), Controls());
    EXPECT_FALSE(m_page->UpdateTimer()->IsActive());

    // This time a recording does cover the moment, so the failure has another cause and has to be
    // told.
    simctl::FailNextCall("NET_DVR_PlayBackByTime", 7, 10);
    m_rowsBefore = Events()->rowCount();
    kelotest::AdvanceClockDuringCall([&] { m_page->OnStartPlayback(static_cast<time_t>(m_t + 1)); });
    // Cleared before the checks, because a failed ASSERT would end the test with the fault still
    // set.
    simctl::ClearFaults();
    const std::vector<QString> reported = Reported();
    ASSERT_EQ(1u, reported.size());
    EXPECT_TRUE(reported[0].startsWith("Start remote playback failed! ")) << reported[0].toStdString();
}

TEST_F(EventSearchPageTest, ClipsStopEverywhereWhenTheRecordFolderRunsShort) {
    SearchAndPlay();
    // Two of the three playing slots record a clip, so the shortage has more than one to stop.
    for (size_t slot : {0u, 1u}) {
        ASSERT_TRUE(kelotest::AdvanceClockDuringCountedCall([&] { return Playback()->StartClips(slot); }));
    }
    // 1 GiB left, too little for the space check made on the tick.
    simctl::SetFreeSpace(m_dir.Path(), 1024LL * 1024 * 1024);
    // Earlier toasts are dropped, so that the count at the end is of the shortage alone.
    Toasts();
    // The tick that stops the clips closes their files, and each closed file
    // waits on the clock for its thumbnail.
    kelotest::StepClock(CEventSearch::kTickMs);
    kelotest::AdvanceClockDuringCall([] {
        CTimerFactory::FireDue();
        QCoreApplication::processEvents();
    });
    for (size_t slot = 0; slot < 4; ++slot) {
        EXPECT_FALSE(Playback()->IsClips(slot)) << slot;
    }
    // One more tick, to give a repeated message the chance to show itself.
    Tick();
    kelotest::AdvanceClock(1000);
    const std::vector<QString> toasts = Toasts();
    // One message for both clips; toasts of other kinds may be among them.
    EXPECT_EQ(1, std::count(toasts.begin(), toasts.end(), QString("The space of hard drive is not enough.")));
}

TEST_F(EventSearchPageTest, AWindowIsEnlargedWhilePlayingAndBackOnTheNextDoubleClick) {
    SetAlarm({1, 2, 3});
    ChooseInput("Hall", FirstInput());
    Day();
    Search();
    m_page->show();
    // Without playback a double click changes nothing, so all four windows stay.
    m_page->OnDoubleClicked(2);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_FALSE(Window(i)->isHidden()) << "nothing plays: " << i;
    }
    kelotest::AdvanceClockDuringCall([&] { m_page->OnPlay(); });
    ASSERT_TRUE(Playing(3));
    m_page->OnDoubleClicked(2);
    for (size_t i = 0; i < 4; ++i) {
        // Only the window that was double-clicked is left visible.
        EXPECT_EQ(i != 2, Window(i)->isHidden()) << i;
    }
    // The way back does not depend on the number given: window 2 is enlarged, yet a double click
    // reported for window 0 restores the four.
    m_page->OnDoubleClicked(0);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_FALSE(Window(i)->isHidden()) << i;
    }
}

TEST_F(EventSearchPageTest, FullScreenHidesTheMainWindowAndEscapeBringsItBack) {
    QWidget mainWindow;
    QWidget frame(&mainWindow);
    // The page now has a parent on the stack while m_page still owns it. It must be detached
    // before the parent goes, or it would be deleted twice.
    m_page->setParent(&frame);
    ClientRestoreMgr* restore = CUiSingleton<ClientRestoreMgr>::Instance();
    // The manager is a singleton, so windows recorded elsewhere are dropped before this test
    // records its own.
    restore->Clear();
    mainWindow.show();
    QFrame* area = Form()->framePlayArea;
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Outside full screen Escape is swallowed and changes nothing.
    EXPECT_TRUE(QCoreApplication::sendEvent(area, &escape));
    EXPECT_FALSE(m_page->IsFullScreen());
    EXPECT_FALSE(mainWindow.isHidden());
    // No window holds the page: not entered.
    m_page->OnFullScreenCtrl();
    EXPECT_FALSE(m_page->IsFullScreen());

    // The window is recorded first and the page's kind is then entered under the same number, 1;
    // from this the page learns which main window to hide.
    restore->RecordWnd(1, &frame, &mainWindow);
    restore->InsertValue(1, 0, qKelo7310::struFrameTypeData::EventSearch);
    // Comes from one of the play windows, which shows that they are connected to the page's own
    // full-screen switch.
    emit Window(2)->FullScreenCtrl();
    EXPECT_TRUE(m_page->IsFullScreen());
    // The play area alone becomes a top-level window; the rest of the page stays in the hidden
    // main window.
    EXPECT_TRUE(area->isWindow());
    EXPECT_TRUE(area->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(mainWindow.isHidden());

    QKeyEvent again(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(area, &again);
    EXPECT_FALSE(m_page->IsFullScreen());
    EXPECT_FALSE(area->isWindow());
    EXPECT_FALSE(mainWindow.isHidden());
    EXPECT_FALSE(area->isHidden());
    // The record points to widgets on this stack and must go before they do.
    restore->RemoveWnd(1);
    // Takes the page out of the frame, so that TearDown() is the one to destroy it.
    m_page->setParent(nullptr);
}

TEST_F(EventSearchPageTest, TheFullScreenGoesToTheScreenThatHoldsThePage) {
    // Two screens side by side: the second begins at x = 1920, where the first ends.
    const QVector<QRect> screens{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
    const struct {
        // The centre decides: a page at x = 1700 with width 800 begins on the first screen, but
        // its centre at 2100 lies on the second. A page that is on no screen goes to the first.
        QRect page;
        QRect screen;
    } cases[] = {
        {QRect(100, 100, 800, 600), screens[0]},
        {QRect(2000, 50, 800, 600), screens[1]},
        {QRect(1700, 100, 800, 600), screens[1]},   // centre on the second
        {QRect(-5000, -5000, 10, 10), screens[0]},  // on none
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.screen, CEventSearch::ScreenOfWidget(c.page, screens));
    }
    // With no screens there is nothing to fall back on, and the result is an empty rectangle.
    EXPECT_EQ(QRect(), CEventSearch::ScreenOfWidget(QRect(0, 0, 10, 10), {}));
}

TEST_F(EventSearchPageTest, TheVolumeButtonFollowsTheSelectedWindow) {
    SearchAndPlay();
    // Selecting a window that plays enables the volume button; sound belongs to the selected
    // window.
    m_page->PlayWndGroup()->NextSelectState(Window(1));
    EXPECT_EQ(1, m_page->FocusWnd());
    EXPECT_TRUE(Form()->m_pVolumeBtn->isEnabled());
    m_page->PlayWndGroup()->NextSelectState(Window(3));
    EXPECT_FALSE(Form()->m_pVolumeBtn->isEnabled()) << "slot 3 plays nothing";
    // Window 3 is still selected, so a report that window 1 has sound must not touch the button.
    m_page->OnVoiceEnableChanded(1, true);
    EXPECT_FALSE(Form()->m_pVolumeBtn->isEnabled()) << "another window's report";
    m_page->PlayWndGroup()->NextSelectState(Window(1));
    // The report sets what the button shows; OnOpenVoice() works the other way and switches the
    // player of the selected window.
    m_page->OnVoiceStateChanged(1, true);
    EXPECT_TRUE(Form()->m_pVolumeBtn->VoiceIsOpened());
    m_page->OnOpenVoice(true);
    EXPECT_TRUE(Playback()->GetStreamPlayer(1)->GetPlayStream().IsSoundOpened());
    m_page->OnOpenVoice(false);
    EXPECT_FALSE(Playback()->GetStreamPlayer(1)->GetPlayStream().IsSoundOpened());
}

// ---- the page's life ----

TEST_F(EventSearchPageTest, ASavedDisplayScaleReachesEveryWindow) {
    // Every page registers itself: the options dialog finds this one by its type.
    ASSERT_EQ(m_page.get(), Kelo7310::CSingleton<CViewStoregeManager>::Instance()->GetViewByType(
                                qKelo7310::struFrameTypeData::EventSearch));
    m_page->show();
    for (CEventPlaybackPlayWnd* window : m_page->PlayWindows()) {
        // A fixed size, so that the video sizes expected further down can be given in pixels.
        window->resize(338, 218);
    }
    {
        // In a block of its own, so that the dialog is gone before the windows are measured.
        CSystemOptionWidget dialog(nullptr);
        dialog.Form()->m_pEditSmtpPort->setText("25");
        dialog.Form()->m_pCmbDisplayScale->setCurrentIndex(2);
        dialog.OnSave();
    }
    for (CEventPlaybackPlayWnd* window : m_page->PlayWindows()) {
        // The picture is as wide as the area allows: 336 * 9 / 16 = 189.
        EXPECT_EQ(QSize(336, 189), window->GetVideoWidget()->size());
    }
    // A direct call does the same.
    Options()->SetDisplayScale(Kelo7310::tagSystemParamData::Scale4To3);
    m_page->OnDisplayScaleChanged();
    for (CEventPlaybackPlayWnd* window : m_page->PlayWindows()) {
        // For 4:3 the height is the limit instead: 198 * 4 / 3 = 264.
        EXPECT_EQ(QSize(264, 198), window->GetVideoWidget()->size());
    }
}

TEST_F(EventSearchPageTest, ClosingTheTabOrTheMainWindowStopsPlayback) {
    SearchAndPlay();
    // Kept in a variable so that the answers stay in force until the end of the test.
    auto hooks = Answer();
    m_confirm = false;
    // IsClose() asks before it acts, and a "no" keeps the page open with its playback and rows.
    EXPECT_FALSE(m_page->IsClose());
    EXPECT_EQ(std::vector<QString>{"Information|Do you want to stop playback?"}, m_questions);
    EXPECT_TRUE(Playback()->IsPlaying());
    EXPECT_GT(Rows(), 0);
    m_confirm = true;
    bool closed = false;
    kelotest::AdvanceClockDuringCall([&] { closed = m_page->IsClose(); });
    EXPECT_TRUE(closed);
    EXPECT_FALSE(Playback()->IsPlaying());
    // Closing the tab also throws the results away, which is why Play is disabled afterwards.
    EXPECT_EQ(0, Rows());
    EXPECT_FALSE(Form()->m_pBtnPlay->isEnabled());

    m_questions.clear();
    SearchAndPlay();
    // The main window's closing asks nothing and stops at once. The results are kept, so Play
    // stays enabled, unlike after IsClose().
    kelotest::AdvanceClockDuringCall([&] { m_page->OnClose(); });
    EXPECT_FALSE(Playback()->IsPlaying());
    EXPECT_FALSE(m_page->UpdateTimer()->IsActive());
    EXPECT_EQ((std::vector<bool>{true, false, false, false, false}), Controls());
    EXPECT_TRUE(m_questions.empty());
}

TEST_F(EventSearchPageTest, ThePageGoesCleanlyDuringAHeldSearch) {
    SetAlarm({1, 2, 3});
    ChooseInput("Hall", FirstInput());
    Day();
    Search();
    ASSERT_EQ(m_page->PlayChannels(), (std::vector<unsigned>{1, 2, 3}));
    // The next search's device answers only once the clock has moved on,
    // and nobody closes the busy dialog: the page goes with its worker
    // inside the search and its windows watching their players.
    SetMotions(5);
    ASSERT_TRUE(simctl::SetDeviceLatency("dvr", 5000));
    Choose("Hall");
    Form()->m_pRBtnMotion->setChecked(true);
    // The worker is given its task directly. OnSearchEvent() would open the busy dialog and not
    // return until the search was over.
    m_page->SearchThread()->SetEventInfo(m_live->GetChannelHandle(), static_cast<long>(m_day),
                                         static_cast<long>(m_day + 86399));
    m_page->SearchThread()->StartThread();
    // Without a running worker the destruction that follows would prove nothing.
    ASSERT_TRUE(m_page->SearchThread()->isRunning());
    // The page's destructor has to wait for the worker, which in turn waits for the device's late
    // answer, so the clock must move meanwhile.
    kelotest::AdvanceClockDuringCall([&] { m_page.reset(); });
    QCoreApplication::processEvents();
    // TearDown() calls the page without looking for null, so a new one takes its place.
    m_page = std::make_unique<CEventSearch>();
}

}  // namespace
