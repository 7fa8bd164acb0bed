// The files page of the device configuration window on the simulated demo
// recorder, on a clock held at noon: the channels it offers, the record and
// picture searches page by page, the spare machines of an N+1 standby
// recorder, and the downloads and backups of the ticked rows, as an
// operator uses them.
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QDir>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QThread>

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "CDevConfigUnify.h"
#include "CDeviceConfig.h"
#include "Public/Base/CWidgetTimer.h"
#include "Public/Dialog/CProgress.h"
#include "Public/Dialog/ChaseDialog.h"
#include "Public/Table/CTableView.h"
#include "TestDir.h"
#include "YKRemConfigApi.h"
#include "Zul.h"
#include "record/CExportPicture.h"
#include "record/CRemoteBackup.h"
#include "record/FileDownloadDialog.h"
#include "record/FileDownloadModel.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "remoteconfig/FileSearchTestData.h"
#include "remoteconfig/RecordSearchPageFixture.h"
#include "remoteconfig/DevicePageSteps.h"
#include "sim/AdvanceClock.h"
#include "simctl/SimBackupControl.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"
#include "simctl/SimRaidControl.h"
#include "simctl/SimSearchControl.h"
#include "simctl/SimStorageControl.h"
#include "xrnetsdk/NetSdkStream.h"

namespace ykremwindow {
namespace devicefilespage {

using filesearchdata::Details;
using filesearchdata::Noon;
using filesearchdata::Recordings;
using YKConfig::CExportPicture;
using YKConfig::ChaseDialog;
using YKConfig::CProgress;
using YKConfig::CRemoteBackup;
using YKConfig::CTableView;
using YKConfig::FileDownloadDialog;
using YKConfig::ProgressInfo;

// Click takes these two as the item and group that lead to the files page. The tests go to item 5
// of group 16 when they need to leave it and come back.
constexpr int kDeviceFilesItem = 5;
constexpr int kDeviceFilesGroup = 6;
// The channel number the simulator stores recordings and pictures under. It comes back in the file
// names (ch33_100000) and in the logged calls (channel=33), and the page lists it as IP Camera 01.
constexpr int kDeviceFilesIpCamera01 = 33;

// A test clicks a button of the page, and each dialog this opens arrives in Answer, which plays
// the operator and notes in m_events what was shown. The progress dialog is the exception: it is
// counted in m_shown and its updates go to m_steps, so a search that goes well leaves m_events
// empty. Tests steer the answers beforehand through m_during, m_cancelBusyAfter and m_chosen.
class DeviceFilesPageTest : public RecordSearchPageFixture {
protected:
    template <class T>
    T* W(const char* name) {
        return Field<T>(m_window, name);
    }
    CTableView& Table() { return *W<CTableView>("m_pFileTableView"); }

    CTableView& Pictures() { return *W<CTableView>("m_pSnapshotFileList"); }
    // Rows are counted on the table whose half is in front, so one recorder of steps in Answer
    // serves both searches. Index 1 of the stack is the picture half.
    CTableView& ShownTable() {
        return W<QStackedWidget>("m_pFileStackWidget")->currentIndex() == 1 ? Pictures() : Table();
    }

    // The kinds of dialog are tried in turn and the first match answers. The result handed back is
    // the dialog's outcome: 0 for the ones that are only noted, Accepted for a chosen folder, 1
    // for a progress that was run, and the finished code for a busy dialog.
    int Answer(QDialog& dialog) override {
        if (auto* busy = qobject_cast<ChaseDialog*>(&dialog)) {
            return RunBusy(*busy);
        }
        if (AnswerBackup(dialog)) {
            return 0;
        }
        // The chooser is looked for as a child of the dialog, not as the dialog itself. Its
        // starting folder is noted before any answer, so a cancelled choice still shows where the
        // page began.
        if (auto* chooser = dialog.findChild<QFileDialog*>()) {
            m_events.push_back("choose from " + chooser->directory().absolutePath().toStdString());
            if (m_chosen.empty()) {
                return 0;
            }
            chooser->selectFile(QString::fromStdString(m_chosen));
            return static_cast<int>(QDialog::Accepted);
        }
        // The download window is not run. The file names of its model, joined by commas, are
        // enough to show which ticked rows reached it.
        if (auto* download = qobject_cast<FileDownloadDialog*>(&dialog)) {
            std::string names;
            for (const YKConfig::FileItem& item : download->Model()->Items()) {
                names += (names.empty() ? "" : ",") + item.strFileName.toStdString();
            }
            m_events.push_back("download " + names);
            return 0;
        }
        if (auto* export_ = qobject_cast<CExportPicture*>(&dialog)) {
            m_events.push_back("export " +
                               export_->findChild<QLabel*>(QStringLiteral("m_pAllFileLabel"))->text().toStdString());
            return 0;
        }
        // A dialog of no known kind is noted by its class name rather than passed over, so it
        // breaks the next exact comparison with TakeEvents instead of going unseen.
        auto* progress = qobject_cast<CProgress*>(&dialog);
        if (progress == nullptr) {
            m_events.push_back(std::string("dialog ") + dialog.metaObject()->className());
            return 0;
        }
        ++m_shown;
        // The progress dialog is the context object of the connection, so Qt drops the connection
        // when the dialog is destroyed and a later search is not noted twice. Each step pairs the
        // rows now in the table with the percentage now shown, which proves that rows land while
        // the search runs and not only at its end.
        QObject::connect(
            m_window, &YKConfig::CDeviceConfig::SetProgressChanged, progress,
            [this, progress](ProgressInfo) { m_steps.emplace_back(ShownTable().GetRowCount(), progress->Percent()); });
        // m_during is handed over here because the search is under way at this point and the click
        // that began it has not returned. It is the one place where a test can cancel the search
        // or close the window midway.
        RunProgressToItsEnd(*progress, m_during);
        return 1;
    }

    // The busy dialog of the N+1 listing runs on the held clock until the
    // window ends it, or until the test cancels it after `m_cancelBusyAfter`
    // polls.
    int RunBusy(ChaseDialog& busy) {
        m_events.push_back("busy " + busy.GetTitle().toStdString());
        bool done = false;
        int result = 0;
        QObject::connect(&busy, &QDialog::finished, [&](int code) {
            done = true;
            result = code;
        });
        // The call log may hold polls from before this dialog, so the cancel is counted from this
        // baseline and not from zero.
        const size_t firstPoll = simctl::CountCalls("NET_DVR_GetNextRemoteConfig");
        // The predicate is asked again as the held clock moves on, since the listing's polls wait
        // for that clock. If it never turns true, the expectation fails and the test does not pass
        // on an unfinished listing.
        EXPECT_TRUE(kelotest::AdvanceClockUntil(
            [&] {
                // With m_cancelBusyAfter at 2, the dialog is cancelled at the first check that
                // sees two new polls. The test on done keeps a dialog that has already finished
                // from being cancelled as well.
                if (!done && m_cancelBusyAfter >= 0 &&
                    simctl::CountCalls("NET_DVR_GetNextRemoteConfig") - firstPoll >=
                        static_cast<size_t>(m_cancelBusyAfter)) {
                    // The signal goes out before the dialog is rejected, so whoever listens for
                    // the cancel hears of it while the dialog is still open.
                    emit busy.SignalCancel();
                    busy.reject();
                }
                return done;
            },
            10, 60000));
        return result;
    }

    // The records of the previous search are wiped first, so m_shown and m_steps describe this one
    // alone. The progress dialog runs inside the click, through Answer; the events processed
    // afterwards deliver what was still queued, such as a message told after the progress closed.
    void Search() {
        m_shown = 0;
        m_steps.clear();
        W<QPushButton>("m_pFileSearchBtn")->click();
        QCoreApplication::processEvents();
    }

    void SearchPictures() {
        m_shown = 0;
        m_steps.clear();
        W<QPushButton>("m_pSnapshotSearchBtn")->click();
        QCoreApplication::processEvents();
    }

    // A failed ASSERT leaves only this helper, not the test that called it. The test then goes on
    // with the old choice, and the failure reads as the text that was not found.
    static void Choose(QComboBox* combo, const QString& text) {
        const int index = combo->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        combo->setCurrentIndex(index);
    }

    // Rows count from 1 here, as in the first column, while GetText and SetCheckState count from
    // 0. Ticking 1 and 3 picks ch33_100000 and ch33_100002.
    static void Tick(CTableView& table, const std::vector<int>& rows) { filesearchdata::Tick(table, rows); }

    // The page on IP Camera 01 of both halves, the picture half shown.
    void OpenPictureHalf() {
        // Both channel lists are set, although only the picture half is in front, so a test can
        // change over to the records with the radio button and search the same camera at once. The
        // assertions here end the helper, not the test.
        ASSERT_NE(nullptr, Open());
        ASSERT_TRUE(Click(kDeviceFilesItem, kDeviceFilesGroup));
        W<QRadioButton>("m_pSnapshotFileRadio")->click();
        Choose(W<QComboBox>("m_pSnapshotChannelCmb"), QStringLiteral("IP Camera 01"));
        Choose(W<QComboBox>("m_pcomboBoxChannel"), QStringLiteral("IP Camera 01"));
    }

    // Progress dialogs since the last Search or SearchPictures. A value of 0 after a click means
    // that the search was refused before any progress was shown.
    int m_shown = 0;
    // One pair of rows in the table and percentage shown for each progress update, in the order
    // they came.
    std::vector<std::pair<int, int>> m_steps;
    // Stays set for the later searches of the same test. It usually captures locals of the test by
    // reference, so it must not be called after the test body has ended.
    std::function<void(CProgress&)> m_during;
    // Below zero the busy dialog is never cancelled. Otherwise it is the number of polls to let
    // through first.
    int m_cancelBusyAfter = -1;
    // The folder the operator picks in the chooser; empty stands for cancelling it.
    std::string m_chosen;
};

// 120 recordings make two full pages of 50 and a last one of 20, so both a full and a partly
// filled page are covered.
TEST_F(DeviceFilesPageTest, ARecordSearchFillsTheTableFiftyRowsAPage) {
    ASSERT_TRUE(simctl::SetRecordings(kDemoRecorderId, kDeviceFilesIpCamera01, Recordings(120)));
    ASSERT_NE(nullptr, Open());
    ASSERT_TRUE(Click(kDeviceFilesItem, kDeviceFilesGroup));
    EXPECT_EQ(W<QWidget>("m_pPageFiles"), CurrentPage());
    EXPECT_EQ("Search and view the record files of a device.", Header());
    // The page proposes the whole day of the held clock, from its first to its last second, so the
    // recordings of that day are found without touching the times.
    EXPECT_EQ(QDateTime(Noon().date(), QTime(0, 0, 0)), W<QDateTimeEdit>("m_pFileStartDateTimeEdit")->dateTime());
    EXPECT_EQ(QDateTime(Noon().date(), QTime(23, 59, 59)), W<QDateTimeEdit>("m_pFileStopDateTimeEdit")->dateTime());
    auto* channels = W<QComboBox>("m_pcomboBoxChannel");
    const int ip01 = channels->findText(QStringLiteral("IP Camera 01"));
    ASSERT_GE(ip01, 0);
    channels->setCurrentIndex(ip01);

    // Clearing the log here leaves out what opening the page asked, so the single search counted
    // below is the one from the button.
    simctl::ClearCallLog();
    Search();
    EXPECT_EQ(1, m_shown);
    // The percentage is rows over the total, cut down to a whole number: 50 of 120 is 41.6 and
    // shows 41, 100 of 120 is 83.3 and shows 83. Only the last page reaches 100.
    EXPECT_EQ((std::vector<std::pair<int, int>>{{50, 41}, {100, 83}, {120, 100}}), m_steps);
    EXPECT_FALSE(m_window->FileSearchThread().isRunning());
    ASSERT_EQ(120, Table().GetRowCount());
    EXPECT_EQ(QStringLiteral("120"), Table().GetText(119, 0));
    EXPECT_EQ(QStringLiteral("ch33_100000"), Table().GetText(0, 1));
    EXPECT_EQ(QStringLiteral("1,024KB"), Table().GetText(0, 2));
    EXPECT_EQ(QStringLiteral("Locked"), Table().GetText(0, 5));
    EXPECT_TRUE(TakeEvents().empty());
    const std::vector<std::string> asked = Details("NET_DVR_FindFile_V40");
    ASSERT_EQ(1u, asked.size());
    // A find result of 0 means that the logged line begins with this text. The rest of the line,
    // such as the lock filter, is left open here and checked in the test of the channel lists.
    EXPECT_EQ(0u, asked[0].find("channel=33 type=255 ")) << asked[0];

    // A visit again empties the table, the chosen channel stays.
    ASSERT_TRUE(Click(5, 16));
    ASSERT_TRUE(Click(kDeviceFilesItem, kDeviceFilesGroup));
    EXPECT_EQ(0, Table().GetRowCount());
    EXPECT_EQ(QStringLiteral("IP Camera 01"), channels->currentText());
}

TEST_F(DeviceFilesPageTest, ChannelListsSkipUnboundSlotsAndTheLockFilterIsAsked) {
    // Four analog channels, and IP slots of which only 33 and 35 have a camera. Slot 34 is the gap
    // that the ordinary lists must skip without renumbering what follows: 35 is the third slot
    // from 33 and stays IP Camera 03.
    AddDemoRecorderCopy(QJsonObject{
        {"id", "files-slots"},
        {"address", "192.0.2.138"},
        {"serial", "KS-FILES-138"},
        {"analogChannels", 4},
        {"firstIpChannel", 33},
        {"channels", QJsonArray{QJsonObject{{"number", 33}, {"camera", "cam-lobby"}},
                                QJsonObject{{"number", 35}, {"camera", "cam-ptz-yard"}}}},
    });
    ASSERT_NE(nullptr, Open("192.0.2.138"));
    ASSERT_TRUE(Click(kDeviceFilesItem, kDeviceFilesGroup));
    const auto texts = [this](const char* name) {
        QStringList list;
        auto* combo = W<QComboBox>(name);
        for (int i = 0; i < combo->count(); ++i) {
            list << combo->itemText(i);
        }
        return list;
    };
    const QStringList expected = {"Camera 01", "Camera 02", "Camera 03", "Camera 04", "IP Camera 01", "IP Camera 03"};
    EXPECT_EQ(expected, texts("m_pcomboBoxChannel"));
    EXPECT_EQ(expected, texts("m_pSnapshotChannelCmb"));
    // The N+1 list has every digital channel, bound or not.
    auto* spare = W<QComboBox>("m_pComboBoxChannelNPO");
    ASSERT_GE(spare->count(), 3);
    EXPECT_EQ(QStringLiteral("IP Camera 02"), spare->itemText(1));
    // The value behind an entry of this list does not match the channel number of a search. Here
    // 33 belongs to IP Camera 02, while a search on IP Camera 01 asks for channel=33, so a value
    // must not be carried from one list to the other.
    EXPECT_EQ(33u, spare->itemData(1).toUInt());
    EXPECT_TRUE(spare->isHidden());

    Choose(W<QComboBox>("m_pcomboBoxChannel"), QStringLiteral("IP Camera 03"));
    // Each choice of the lock filter with the value the device must be asked for: 255 for all, 0
    // for unlocked, 1 for locked. The blank in front of the name keeps it from matching the tail
    // of a longer word.
    const struct {
        const char* attribute;
        const char* asked;
    } cases[] = {{"All", " locked=255"}, {"Unlocked", " locked=0"}, {"Locked", " locked=1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attribute);
        Choose(W<QComboBox>("m_pcomboBoxAttribute"), QString::fromLatin1(c.attribute));
        simctl::ClearCallLog();
        Search();
        // Whatever the search tells is dropped, because only the question put to the device counts
        // in this loop.
        TakeEvents();
        const std::vector<std::string> asked = Details("NET_DVR_FindFile_V40");
        ASSERT_EQ(1u, asked.size());
        EXPECT_EQ(0u, asked[0].find("channel=35 type=255 ")) << asked[0];
        EXPECT_NE(std::string::npos, asked[0].find(c.asked)) << asked[0];
    }
}

// The channel lists' reads: a recorder without IP channels (the
// 16-camera one) refuses their parameters as not supported, which is no
// failure; one that has them hears of it, and of an unread group of them,
// and without the device parameters of theirs. Each first visit of a login
// tells its first failed read once, with that read's error, and lists what
// could be read; the visit after tells nothing again.
TEST_F(DeviceFilesPageTest, AFailedChannelListReadIsToldOnceWhereThePageNeededIt) {
    // The first two are the commands whose reads are made to fail, the other three are the errors
    // they fail with. The errors differ so that the message can be matched to the read that caused
    // it.
    const uint32_t kIpParamsGet = 1062;
    const uint32_t kDeviceGet = 1100;
    const uint32_t kRefused = 23;
    const uint32_t kDeviceFailed = 10;
    const uint32_t kGroupFailed = 12;
    AddDemoRecorderCopy(QJsonObject{
        {"id", "files-groups"},
        {"address", "192.0.2.139"},
        {"serial", "KS-FILES-139"},
        {"analogChannels", 4},
        {"ipChannels", 70},
        {"firstIpChannel", 33},
        {"channels", QJsonArray{QJsonObject{{"number", 33}, {"camera", "cam-lobby"}},
                                QJsonObject{{"number", 98}, {"camera", "cam-ptz-yard"}}}},
    });
    // The counts show what survives each failure. With the IP parameters refused, the 4 analog
    // channels remain. With only the group asked for as channel 1 failing, slot 33 is still read
    // and makes 5; slot 98 is lost, being 65 past the first IP channel and so in the later group.
    // Without the device parameters the analog channels go, and the 2 bound IP channels remain.
    const struct {
        const char* what;
        const char* address;
        uint32_t command;
        int64_t channel;
        uint32_t error;
        int cameras;
        const char* told;
    } cases[] = {
        {"no IP channel", kSecondRecorder, kIpParamsGet, simctl::kAnyCall, kRefused, 16, nullptr},
        {"IP channels", "192.0.2.139", kIpParamsGet, simctl::kAnyCall, kRefused, 4,
         "Error: Get IP channel parameters failed."},
        {"a group of IP channels", "192.0.2.139", kIpParamsGet, 1, kGroupFailed, 5,
         "Error: Get IP channel parameters failed."},
        {"device parameters", "192.0.2.139", kDeviceGet, simctl::kAnyCall, kDeviceFailed, 2,
         "Error: Get device parameters failed."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(nullptr, Open(c.address));
        TakeEvents();
        // The fault is set only after Open, so the window itself comes up undisturbed. Command and
        // channel narrow it to the read under test, and other reads through the same call still
        // succeed.
        simctl::FailNextCall("NET_DVR_GetDVRConfig", c.error, 1000, c.command, c.channel);
        // What the open read is forgotten, as at a new login.
        YKConfig::CDevConfigUnify* hub = m_window->GetDevConfigUnify();
        hub->SetUserID(hub->GetUserID());
        ASSERT_EQ(TRUE, m_window->ChangePagetoFiles());
        std::vector<std::string> events = TakeEvents();
        // Faults that were not used up must not reach the second visit below or the opening of the
        // next case's window.
        simctl::ClearFaults();
        EXPECT_EQ(c.cameras, W<QComboBox>("m_pcomboBoxChannel")->count());
        ExpectToldOnce(events, c.told, c.error);
        ASSERT_EQ(TRUE, m_window->ChangePagetoSystem_VoiceTalkBind());
        TakeEvents();
        ASSERT_EQ(TRUE, m_window->ChangePagetoFiles());
        events = TakeEvents();
        // The message after an expectation is evaluated only when it fails, so front() is never
        // called on an empty list.
        EXPECT_TRUE(events.empty()) << events.front();
        // Each case needs a window of its own, so this one is closed and then deleted. The pointer
        // is cleared because the object behind it is gone.
        YK_REM_CloseWin(m_handle);
        YK_REM_DelWin(m_handle);
        m_window = nullptr;
    }
}

TEST_F(DeviceFilesPageTest, ALongSearchGoesIntoTheTableInGrowingBlocks) {
    // 1000 recordings are 20 pages of 50, enough to go well past the point where the table stops
    // taking every page by itself.
    ASSERT_TRUE(simctl::SetRecordings(kDemoRecorderId, kDeviceFilesIpCamera01, Recordings(1000)));
    ASSERT_NE(nullptr, Open());
    ASSERT_TRUE(Click(kDeviceFilesItem, kDeviceFilesGroup));
    Choose(W<QComboBox>("m_pcomboBoxChannel"), QStringLiteral("IP Camera 01"));
    Search();
    ASSERT_EQ(1000, Table().GetRowCount());
    EXPECT_EQ(QStringLiteral("1000"), Table().GetText(999, 0));
    ASSERT_FALSE(m_steps.empty());
    EXPECT_EQ(std::make_pair(1000, 100), m_steps.back());
    // Page by page up to 400 rows, then a block once the held pages are an
    // eighth of what is shown: fewer layouts than the 20 pages.
    std::vector<int> shown;
    for (const auto& step : m_steps) {
        shown.push_back(step.first);
    }
    // At 400 rows shown, one held page is just an eighth (50 of 400) and goes in, giving 450. From
    // there 50 is too little, so two pages go in together: 550, 650, 750, 850. At 850 an eighth is
    // more than 100, so three pages are held and the last step is 150 rows, to 1000. That is 14
    // updates for 20 pages.
    EXPECT_EQ((std::vector<int>{50, 100, 150, 200, 250, 300, 350, 400, 450, 550, 650, 750, 850, 1000}), shown);
    EXPECT_FALSE(m_window->FileSearchThread().isRunning());
}

TEST_F(DeviceFilesPageTest, NothingFoundStopBeforeStartAndCancelAreTold) {
    ASSERT_TRUE(simctl::SetRecordings(kDemoRecorderId, kDeviceFilesIpCamera01, Recordings(120)));
    ASSERT_NE(nullptr, Open());
    ASSERT_TRUE(Click(kDeviceFilesItem, kDeviceFilesGroup));
    auto* channels = W<QComboBox>("m_pcomboBoxChannel");
    channels->setCurrentIndex(channels->findText(QStringLiteral("IP Camera 01")));

    // Cancelled once the first page is in: its rows stay, the thread is joined.
    int rowsAtCancel = -1;
    bool joined = false;
    // The search is cancelled from inside a progress update, so it is certain that a page has
    // landed and the search is still going. The helper object belongs to the window, which bounds
    // its life.
    m_during = [&](CProgress& progress) {
        auto* once = new QObject(m_window);
        QObject::connect(m_window, &YKConfig::CDeviceConfig::SetProgressChanged, once, [&, once](ProgressInfo) {
            QObject::disconnect(once, nullptr, nullptr, nullptr);
            once->deleteLater();
            // Rows are read before the reject and the thread directly after it, with no event
            // processing in between. The thread must therefore have ended inside reject itself.
            rowsAtCancel = Table().GetRowCount();
            progress.reject();
            joined = !m_window->FileSearchThread().isRunning();
        });
    };
    Search();
    // Lets pages that were queued before the cancel arrive, so the row counts below are final.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(1, m_shown);
    EXPECT_EQ(50, rowsAtCancel);
    EXPECT_TRUE(joined) << "the cancel waits for the thread";
    // The exact number is left open, since a page already on its way may still land after the
    // first 50. What counts is that nothing is taken back and that the search did not run to all
    // 120.
    EXPECT_GE(Table().GetRowCount(), 50) << "the rows delivered stay";
    EXPECT_LT(Table().GetRowCount(), 120);
    EXPECT_TRUE(TakeEvents().empty());

    // Stop before start: told, no search.
    simctl::ClearCallLog();
    auto* stop = W<QDateTimeEdit>("m_pFileStopDateTimeEdit");
    // One second before midnight is the smallest step that puts the stop ahead of the start, so it
    // tests the border itself. The equal times tried next are on the other side of it.
    stop->setDateTime(QDateTime(Noon().date(), QTime(0, 0, 0)).addSecs(-1));
    Search();
    EXPECT_EQ(0, m_shown);
    EXPECT_TRUE(Details("NET_DVR_FindFile_V40").empty());
    EXPECT_EQ((std::vector<std::string>{"Information: The start time should be earlier than end time."}), TakeEvents());

    // Equal times go to the device, which has the last word on them.
    stop->setDateTime(W<QDateTimeEdit>("m_pFileStartDateTimeEdit")->dateTime());
    Search();
    // The log was cleared before the refused search, which asked nothing, so this one call belongs
    // to the search with equal times.
    EXPECT_EQ(1u, Details("NET_DVR_FindFile_V40").size());
    TakeEvents();

    // Nothing found (a day long before the recordings) is told once the
    // progress closed.
    const QDate before = Noon().date().addYears(-5);
    W<QDateTimeEdit>("m_pFileStartDateTimeEdit")->setDateTime(QDateTime(before, QTime(0, 0, 0)));
    stop->setDateTime(QDateTime(before, QTime(23, 59, 59)));
    Search();
    EXPECT_EQ(1, m_shown);
    EXPECT_EQ((std::vector<std::string>{"Information: No file found!"}), TakeEvents());
    // The rows left by the cancelled search are gone as well: a new search empties the table even
    // when it finds nothing.
    EXPECT_EQ(0, Table().GetRowCount());
}

// The window closed once the first page is in: the close ends the search
// after its fetch in flight and joins it; the pages it had still queued
// stay out of the table and its end is not told.
TEST_F(DeviceFilesPageTest, ClosingTheWindowEndsTheSearchAndDropsWhatItQueued) {
    ASSERT_TRUE(simctl::SetRecordings(kDemoRecorderId, kDeviceFilesIpCamera01, Recordings(1000)));
    ASSERT_NE(nullptr, Open());
    ASSERT_TRUE(Click(kDeviceFilesItem, kDeviceFilesGroup));
    auto* channels = W<QComboBox>("m_pcomboBoxChannel");
    channels->setCurrentIndex(channels->findText(QStringLiteral("IP Camera 01")));
    TakeEvents();
    int closed = -1;
    bool joined = false;
    int rowsAtClose = -1;
    size_t fetchesAtClose = 0;
    // The window is closed from inside a progress update, with the search thread running and the
    // click on the search button not yet returned. The values are taken directly after the close,
    // so they show what it had done by the time it came back.
    m_during = [&](CProgress&) {
        auto* once = new QObject(m_window);
        QObject::connect(m_window, &YKConfig::CDeviceConfig::SetProgressChanged, once, [&, once](ProgressInfo) {
            QObject::disconnect(once, nullptr, nullptr, nullptr);
            once->deleteLater();
            closed = YK_REM_CloseWin(m_handle);
            joined = !m_window->FileSearchThread().isRunning();
            rowsAtClose = Table().GetRowCount();
            fetchesAtClose = simctl::CountCalls("NET_DVR_FindNextFile_V40");
        });
    };
    Search();
    EXPECT_EQ(1, closed);
    EXPECT_TRUE(joined) << "the close joined the search";
    EXPECT_EQ(50, rowsAtClose);
    // The held clock is moved on and the event loop run to give anything left behind its chance.
    // Only then do the unchanged counts of fetches and rows mean that nothing was left.
    EXPECT_TRUE(kelotest::AdvanceClock(2000));
    QCoreApplication::processEvents();
    EXPECT_EQ(fetchesAtClose, simctl::CountCalls("NET_DVR_FindNextFile_V40")) << "no fetch after the close";
    // The table can still be read because closing does not delete the window; that takes the
    // separate YK_REM_DelWin.
    EXPECT_EQ(rowsAtClose, Table().GetRowCount()) << "nothing the search had queued lands";
    EXPECT_TRUE(TakeEvents().empty());
}

// Rows listed for one volume do not hold for the other, so changing the box must not leave them
// standing. Column 1 is the file name, which is hidden for as long as the box is ticked.
TEST_F(DeviceFilesPageTest, BackupVolumeClearsTheTableAndHidesTheNameColumn) {
    ASSERT_TRUE(simctl::SetRecordings(kDemoRecorderId, kDeviceFilesIpCamera01, Recordings(3)));
    ASSERT_NE(nullptr, Open());
    ASSERT_TRUE(Click(kDeviceFilesItem, kDeviceFilesGroup));
    auto* channels = W<QComboBox>("m_pcomboBoxChannel");
    channels->setCurrentIndex(channels->findText(QStringLiteral("IP Camera 01")));
    Search();
    ASSERT_EQ(3, Table().GetRowCount());
    auto* backup = W<QCheckBox>("m_pCheckBoxBackup");
    backup->setChecked(true);
    EXPECT_EQ(0, Table().GetRowCount());
    EXPECT_TRUE(Table().isColumnHidden(1));
    backup->setChecked(false);
    EXPECT_FALSE(Table().isColumnHidden(1));
}

// ---- the picture half ----

TEST_F(DeviceFilesPageTest, PicturesArriveFiveHundredAPageAndEachTypeAsksForItsCode) {
    // One picture more than a full page of 500, so the search has to fetch a second page for a
    // single row.
    ASSERT_TRUE(simctl::SetChannelPictures(kDemoRecorderId, kDeviceFilesIpCamera01, filesearchdata::Pictures(501)));
    OpenPictureHalf();
    EXPECT_EQ(W<QWidget>("m_pSnapshotPage"), W<QStackedWidget>("m_pFileStackWidget")->currentWidget());
    EXPECT_FALSE(W<QRadioButton>("m_pRecordFileRadio")->isChecked());
    EXPECT_EQ(QDateTime(Noon().date(), QTime(0, 0, 0)), W<QDateTimeEdit>("m_pSnapshotStartDateTime")->dateTime());
    EXPECT_EQ(QDateTime(Noon().date(), QTime(23, 59, 59)), W<QDateTimeEdit>("m_pSnapshotStopDateTime")->dateTime());

    simctl::ClearCallLog();
    SearchPictures();
    EXPECT_EQ(1, m_shown);
    // 500 of 501 is 99.8 percent and is cut to 99, so 100 does not appear before the last picture
    // is in.
    EXPECT_EQ((std::vector<std::pair<int, int>>{{500, 99}, {501, 100}}), m_steps);
    ASSERT_EQ(501, Pictures().GetRowCount());
    EXPECT_EQ(QStringLiteral("501"), Pictures().GetText(500, 0));
    EXPECT_EQ(QStringLiteral("ch33_pic_100000"), Pictures().GetText(0, 1));
    EXPECT_EQ(QStringLiteral("2026-03-10 02:00:00"), Pictures().GetText(0, 2));
    EXPECT_EQ(QStringLiteral("1KB"), Pictures().GetText(0, 3));
    EXPECT_FALSE(m_window->SnapshotSearchThread().isRunning());
    EXPECT_TRUE(TakeEvents().empty());

    // Types are shown by name and asked for by code. Capture and PIR Alarm share code 10, so the
    // code alone does not tell which of the two was chosen. The whole logged line is compared
    // here, not just its beginning.
    const struct {
        const char* type;
        const char* asked;
    } cases[] = {
        {"All", "channel=33 type=255"},
        {"Capture", "channel=33 type=10"},
        {"PIR Alarm", "channel=33 type=10"},
        {"Playback Capture", "channel=33 type=17"},
        {"Traversing Virtual Plane", "channel=33 type=14"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        simctl::ClearCallLog();
        Choose(W<QComboBox>("m_pSnapshotTypeCmb"), QString::fromLatin1(c.type));
        SearchPictures();
        EXPECT_EQ(std::vector<std::string>{c.asked}, Details("NET_DVR_FindPicture"));
        TakeEvents();
    }

    // Equal times are searched; a stop before the start is not.
    auto* stop = W<QDateTimeEdit>("m_pSnapshotStopDateTime");
    stop->setDateTime(W<QDateTimeEdit>("m_pSnapshotStartDateTime")->dateTime());
    simctl::ClearCallLog();
    SearchPictures();
    EXPECT_EQ(1u, Details("NET_DVR_FindPicture").size());
    TakeEvents();
    // One second below the equal time is enough to be refused. The log is cleared again so that
    // the search just made does not count against it.
    stop->setDateTime(stop->dateTime().addSecs(-1));
    simctl::ClearCallLog();
    SearchPictures();
    EXPECT_EQ(0, m_shown);
    EXPECT_TRUE(Details("NET_DVR_FindPicture").empty());
    EXPECT_EQ((std::vector<std::string>{"Information: The start time should be earlier than end time."}), TakeEvents());

    // A visit again empties the picture table too.
    stop->setDateTime(QDateTime(Noon().date(), QTime(23, 59, 59)));
    Choose(W<QComboBox>("m_pSnapshotTypeCmb"), QStringLiteral("All"));
    SearchPictures();
    // Rows must be there before the page is left, or the empty table after the return would prove
    // nothing.
    ASSERT_GT(Pictures().GetRowCount(), 0);
    ASSERT_TRUE(Click(5, 16));
    ASSERT_TRUE(Click(kDeviceFilesItem, kDeviceFilesGroup));
    EXPECT_EQ(0, Pictures().GetRowCount());
}

// The three outcomes must be told apart by their message: a finished search without a match says
// that no file was found, while a failed or a cancelled one says that the query failed.
TEST_F(DeviceFilesPageTest, PictureSearchesThatFindNothingFailOrAreCancelledSayWhich) {
    ASSERT_TRUE(simctl::SetChannelPictures(kDemoRecorderId, kDeviceFilesIpCamera01, filesearchdata::Pictures(3)));
    OpenPictureHalf();
    TakeEvents();

    // The channel does hold three pictures, but none of this type, so the empty result comes from
    // the filter and not from an empty device.
    Choose(W<QComboBox>("m_pSnapshotTypeCmb"), QStringLiteral("Motion"));
    SearchPictures();
    EXPECT_EQ(1, m_shown);
    EXPECT_EQ(std::vector<std::string>{"Information: No file found."}, TakeEvents());

    Choose(W<QComboBox>("m_pSnapshotTypeCmb"), QStringLiteral("All"));
    simctl::BreakPictureSearch(NET_DVR_NETWORK_FAIL_CONNECT);
    SearchPictures();
    EXPECT_EQ(std::vector<std::string>{"Information: Query remote snapshot file failed!"}, TakeEvents());
    EXPECT_EQ(0, Pictures().GetRowCount());

    // Cancelled while the device still searches.
    ASSERT_TRUE(simctl::SetPictureSearchFinding(kDemoRecorderId, kDeviceFilesIpCamera01, 1000000));
    simctl::ClearCallLog();
    bool joined = false;
    m_during = [&](CProgress& progress) {
        // Real time bounds only a hang: the device has answered "still
        // searching" once and the thread waits on the held clock.
        const QDateTime guard = QDateTime::currentDateTime().addSecs(60);
        // The cancel has to meet a thread that has really begun to search. This loop runs on the
        // test's thread and only yields, leaving the held clock where it is until the first answer
        // has been fetched.
        while (simctl::CountCalls("NET_DVR_FindNextPicture") == 0 && QDateTime::currentDateTime() < guard) {
            std::this_thread::yield();
        }
        // The reject waits for the search thread, and that thread waits on the held clock. The
        // clock must therefore move while the reject is in progress; with a plain call each would
        // wait for the other.
        EXPECT_TRUE(kelotest::AdvanceClockDuring([&] { progress.reject(); }));
        joined = !m_window->SnapshotSearchThread().isRunning();
    };
    SearchPictures();
    EXPECT_TRUE(joined);
    QCoreApplication::processEvents();
    EXPECT_EQ(std::vector<std::string>{"Information: Query remote snapshot file failed!"}, TakeEvents());
    // Equal counts mean that each search opened on the device was closed again, the cancelled one
    // included.
    EXPECT_EQ(simctl::CountCalls("NET_DVR_FindPicture"), simctl::CountCalls("NET_DVR_CloseFindPicture"));
}

TEST_F(DeviceFilesPageTest, TheLineCrossingTypeComesAndGoesWithTheEventCapability) {
    // The entry is found by its code 14, the one a search for Traversing Virtual Plane asks for,
    // so the check does not depend on the text shown.
    const auto offered = [this] {
        return W<QComboBox>("m_pSnapshotTypeCmb")->findData(14, Qt::UserRole, Qt::MatchExactly) >= 0;
    };
    ASSERT_NE(nullptr, Open());
    ASSERT_TRUE(Click(kDeviceFilesItem, kDeviceFilesGroup));
    auto* types = W<QComboBox>("m_pSnapshotTypeCmb");
    ASSERT_TRUE(offered()) << "the demo recorder configures line crossing";
    // The conditional entry comes last, after VCA. Removing it therefore leaves the places of the
    // other types as they were.
    EXPECT_EQ(QStringLiteral("Traversing Virtual Plane"), types->itemText(types->count() - 1));
    EXPECT_EQ(QStringLiteral("VCA"), types->itemText(types->count() - 2));
    const int count = types->count();

    // A second visit of the same login adds nothing.
    ASSERT_TRUE(Click(5, 16));
    ASSERT_TRUE(Click(kDeviceFilesItem, kDeviceFilesGroup));
    EXPECT_EQ(count, types->count());

    // Having the element in the capability is not enough. The type is offered only when the
    // element says that the event can be configured and not merely logged.
    const struct {
        const char* what;
        const char* plane;
        bool offered;
    } cases[] = {
        {"only logged", "<TraversingVirtualPlane><supportLogNotCfg>true</supportLogNotCfg></TraversingVirtualPlane>",
         false},
        {"configurable", "<TraversingVirtualPlane><supportLogNotCfg>false</supportLogNotCfg></TraversingVirtualPlane>",
         true},
        {"absent", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        simctl::SetAbilityAnswer(
            kDemoRecorderId, 17,
            std::string("<EventAbility version=\"2.0\"><channelNO>1</channelNO>") + c.plane + "</EventAbility>",
            "EventAbility");
        // The capability is read again when the window shows again; the lists
        // again at the next login bound to it.
        m_window->hide();
        YKConfig::XmlFileManager::instance()->ClearAttri();
        Show();
        // Binding the login again makes the page build its lists anew, as a second visit within
        // one login leaves them as they are. It has to follow Show, so that the fresh capability
        // is there to build from.
        m_window->SetUserID(m_login, "admin");
        ASSERT_TRUE(Click(kDeviceFilesItem, kDeviceFilesGroup));
        EXPECT_EQ(c.offered, offered());
        // The number of entries changes by exactly one in either direction, which also shows that
        // rebuilding the list neither doubles the type nor drops another.
        EXPECT_EQ(c.offered ? count : count - 1, types->count());
    }
}

TEST_F(DeviceFilesPageTest, ATypeWithoutPictureBackupHidesThePictureHalf) {
    // A copy of the demo recorder that differs in its device type, so what is hidden below follows
    // from the type and not from a missing capability.
    AddDemoRecorderCopy(QJsonObject{
        {"id", "files-2205"}, {"address", "192.0.2.135"}, {"serial", "KS-FILES-135"}, {"deviceType", 2205}});
    ASSERT_TRUE(simctl::SetChannelPictures("files-2205", kDeviceFilesIpCamera01, filesearchdata::Pictures(2)));
    ASSERT_NE(nullptr, Open("192.0.2.135"));
    ASSERT_TRUE(Click(kDeviceFilesItem, kDeviceFilesGroup));
    EXPECT_TRUE(W<QRadioButton>("m_pRecordFileRadio")->isHidden());
    EXPECT_TRUE(W<QRadioButton>("m_pSnapshotFileRadio")->isHidden());
    EXPECT_TRUE(W<QRadioButton>("m_pRecordFileRadio")->isChecked());
    EXPECT_EQ(W<QWidget>("m_pRecordPage"), W<QStackedWidget>("m_pFileStackWidget")->currentWidget());

    // Even with pictures listed, the buttons do nothing for them.
    Choose(W<QComboBox>("m_pSnapshotChannelCmb"), QStringLiteral("IP Camera 01"));
    // The picture half is hidden, but its search button can still be clicked from code. This puts
    // two ticked pictures in place, so the silence below cannot be explained by an empty list.
    SearchPictures();
    ASSERT_EQ(2, Pictures().GetRowCount());
    Tick(Pictures(), {1, 2});
    TakeEvents();
    simctl::ClearCallLog();
    // The two actions are called directly, since the visible buttons act on the record half. Both
    // must return before asking anything: no message, and no query for the device's disks.
    m_window->BackupSnapshotFile();
    m_window->DownloadSnapShot();
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_GetDiskList"));

    // The record half's backup still asks for a ticked file.
    W<QPushButton>("m_pFileBackupBtn")->click();
    // Shows that the backup button itself still works for this type, and that only the pictures
    // are shut out.
    EXPECT_EQ(std::vector<std::string>{"Information: Please select one file at least."}, TakeEvents());
}

// Recorders of type 203 download nothing from the page; the button stays
// hidden after the radios have been changed back and forth. (The ability
// display's table below shows it for the other types.)
TEST_F(DeviceFilesPageTest, RecordersOfType203HaveNoDownloadButton) {
    AddDemoRecorderCopy(
        QJsonObject{{"id", "files-203"}, {"address", "192.0.2.136"}, {"serial", "KS-FILES-203"}, {"deviceType", 203}});
    ASSERT_NE(nullptr, Open("192.0.2.136"));
    ASSERT_TRUE(Click(kDeviceFilesItem, kDeviceFilesGroup));
    EXPECT_TRUE(W<QPushButton>("m_pFileDownloadBtn")->isHidden());
    EXPECT_FALSE(W<QPushButton>("m_pFileSearchBtn")->isHidden());
    // Each change of the radios sets up the buttons for its half again, so the download button
    // must stay away after both directions and not just on the first showing.
    W<QRadioButton>("m_pSnapshotFileRadio")->click();
    W<QRadioButton>("m_pRecordFileRadio")->click();
    EXPECT_TRUE(W<QPushButton>("m_pFileDownloadBtn")->isHidden());
}

// ---- what the device decides ----

TEST_F(DeviceFilesPageTest, TheAbilityDisplaySetsTheBackupButtonLockFilterAndStatusColumn) {
    // What an operator can see of the three settings, taken together so that each case states all
    // of them and a change in one that affects another is noticed.
    struct SShown {
        bool backup;
        bool lockFilter;
        bool status;
        bool operator==(const SShown& o) const {
            return backup == o.backup && lockFilter == o.lockFilter && status == o.status;
        }
    };
    // The lock filter counts as shown only when both the list and its label are visible. Column 5
    // is the status column, the one that reads Locked for a locked file.
    const auto shown = [this] {
        return SShown{!W<QWidget>("m_pFileBackupBtn")->isHidden(),
                      !W<QWidget>("m_pcomboBoxAttribute")->isHidden() && !W<QWidget>("label_20")->isHidden(),
                      !Table().isColumnHidden(5)};
    };
    // Backup and lock are switched one at a time to show that they are independent. The filter and
    // the status column follow the lock capability together, except for type 2301, which loses the
    // filter and keeps the column.
    const struct {
        const char* what;
        const char* basic;  // null: the demo's
        int type;           // 0: the demo's
        SShown expected;
    } cases[] = {
        {"the demo recorder", nullptr, 0, {true, true, true}},
        {"backup, no lock",
         "<BasicCapability version=\"2.0\"><SoftwareCapability><BackupSupport>true</BackupSupport>"
         "</SoftwareCapability></BasicCapability>",
         0,
         {true, false, false}},
        {"lock, no backup",
         "<BasicCapability version=\"2.0\"><SoftwareCapability><FileLockSupport>true</FileLockSupport>"
         "</SoftwareCapability></BasicCapability>",
         0,
         {false, true, true}},
        {"type 2301 with the demo's documents", nullptr, 2301, {true, false, true}},
    };
    int copies = 0;
    // The order of the rows matters: an ability answer set for the demo recorder is not taken back
    // inside the loop, so the row that relies on its own document has to come first.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const char* address = kDemoRecorder;
        if (c.type != 0) {
            // The counter gives each copy an id and a serial of its own.
            const std::string id = "files-type-" + std::to_string(++copies);
            AddDemoRecorderCopy(QJsonObject{{"id", QString::fromStdString(id)},
                                            {"address", "192.0.2.136"},
                                            {"serial", QString::fromStdString("KS-FILES-" + id)},
                                            {"deviceType", c.type}});
            address = "192.0.2.136";
        }
        if (c.basic != nullptr) {
            simctl::SetAbilityAnswer(kDemoRecorderId, 1, c.basic);
        }
        ASSERT_NE(nullptr, Open(address));
        ASSERT_TRUE(Click(kDeviceFilesItem, kDeviceFilesGroup));
        // On a failure the three digits name the settings actually shown, in the order backup,
        // lock filter, status.
        EXPECT_TRUE(shown() == c.expected) << shown().backup << shown().lockFilter << shown().status;
        EXPECT_FALSE(W<QWidget>("m_pFileDownloadBtn")->isHidden());
    }
}

TEST_F(DeviceFilesPageTest, TheBackupVolumeBoxFollowsThePlaybackElementOfTheRecordCapability) {
    // The same element can stand at the top level of the document or inside PlayBack. The two
    // altered documents say yes in only one place each, which shows that the inner one decides.
    const struct {
        const char* what;
        const char* document;  // null: the demo's, which says yes in both places
        bool shown;
    } cases[] = {
        {"the demo recorder", nullptr, true},
        {"only the top level says yes",
         "<RecordAbility version=\"2.0\"><Label>true</Label><PlayBack><playbackBackupRecordAbility>false"
         "</playbackBackupRecordAbility></PlayBack><playbackBackupRecordAbility>true</playbackBackupRecordAbility>"
         "</RecordAbility>",
         false},
        {"only the play-back element says yes",
         "<RecordAbility version=\"2.0\"><Label>true</Label><PlayBack><playbackBackupRecordAbility>true"
         "</playbackBackupRecordAbility></PlayBack></RecordAbility>",
         true},
    };
    // The unaltered document is tried first, because an answer set for a later case stays in force
    // for the rest of the loop.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.document != nullptr) {
            simctl::SetAbilityAnswer(kDemoRecorderId, 17, c.document, "RecordAbility");
        }
        ASSERT_NE(nullptr, Open());
        ASSERT_TRUE(Click(kDeviceFilesItem, kDeviceFilesGroup));
        EXPECT_EQ(c.shown, !W<QWidget>("m_pCheckBoxBackup")->isHidden());
    }
}

// ---- the record half's refusals ----

TEST_F(DeviceFilesPageTest, ARefusedSearchShowsTheDevicesErrorAndRunsNoThread) {
    ASSERT_NE(nullptr, Open());
    ASSERT_TRUE(Click(kDeviceFilesItem, kDeviceFilesGroup));
    TakeEvents();
    // The very first call of the search is refused, so there is nothing to read and no progress
    // may appear. The failing read further below is the other case, where the progress was already
    // up.
    simctl::FailNextCall("NET_DVR_FindFile_V40", NET_DVR_OPERNOPERMIT);
    Search();
    EXPECT_EQ(0, m_shown) << "no progress without a search";
    const std::vector<std::string> events = TakeEvents();
    // One message only, and it must carry the device's own error number; the wording around it is
    // left open.
    ASSERT_EQ(1u, events.size());
    EXPECT_NE(std::string::npos, events[0].find(std::to_string(NET_DVR_OPERNOPERMIT))) << events[0];
    EXPECT_FALSE(m_window->FileSearchThread().isRunning());
}

// A device that opened the search but refuses to hand over what it found
// has not said it holds no file: the progress closes and the failure is
// named with the device's reason.
TEST_F(DeviceFilesPageTest, ARefusedReadingIsToldAsAFailureNotAsNoFiles) {
    ASSERT_TRUE(simctl::SetRecordings(kDemoRecorderId, kDeviceFilesIpCamera01, Recordings(3)));
    ASSERT_NE(nullptr, Open());
    ASSERT_TRUE(Click(kDeviceFilesItem, kDeviceFilesGroup));
    auto* channels = W<QComboBox>("m_pcomboBoxChannel");
    channels->setCurrentIndex(channels->findText(QStringLiteral("IP Camera 01")));
    TakeEvents();
    // The search opens normally and the first fetch fails, which separates a failed reading from
    // an empty result although both leave the table without rows.
    simctl::FailNextCall("NET_DVR_FindNextFile_V40", NET_DVR_NETWORK_FAIL_CONNECT);
    Search();
    QCoreApplication::processEvents();
    EXPECT_EQ(1, m_shown);
    EXPECT_EQ(0, Table().GetRowCount());
    EXPECT_EQ(std::vector<std::string>{"Error: Get record files failed.Error code is XRNetSDK.dll[7].(Failed to "
                                       "connect to the device.)"},
              TakeEvents());
    EXPECT_FALSE(m_window->FileSearchThread().isRunning());
}

// ---- spare machines ----

class DeviceFilesSpareTest : public DeviceFilesPageTest {
protected:
    // The recorder's id, by which the simulator's answers are set; the window is opened by the
    // address instead.
    static constexpr const char* kSpareId = "files-spare";
    static constexpr const char* kSpareAddress = "192.0.2.137";
    // Kind 0 is a working machine and kind 1 a standby one. Only the working ones are expected in
    // the page's list.
    static QJsonObject Partner(const char* address, int kind) {
        return QJsonObject{{"address", QLatin1String(address)}, {"kind", kind}};
    }
    // Mode 1 makes the recorder itself a standby one, which has machines to list. With mode 0 it
    // is a working machine and the page offers no list.
    static void AddSpare(int mode, const QJsonArray& partners) {
        AddDemoRecorderCopy(QJsonObject{{"id", QLatin1String(kSpareId)},
                                        {"address", QLatin1String(kSpareAddress)},
                                        {"serial", QStringLiteral("KS-FILES-SPARE")},
                                        {"nPlusOne", QJsonObject{{"mode", mode}, {"partners", partners}}}});
    }
    QStringList Machines() {
        QStringList texts;
        auto* combo = W<QComboBox>("m_pComboBoxNPlusOne");
        for (int i = 0; i < combo->count(); ++i) {
            texts << combo->itemText(i);
        }
        return texts;
    }
};

TEST_F(DeviceFilesSpareTest, AStandbyRecorderListsItsWorkingMachinesBehindABusyDialog) {
    // The standby partner stands between the two working ones, so leaving it out must not end the
    // listing early or disturb what follows.
    AddSpare(1, QJsonArray{Partner("192.0.2.21", 0), Partner("192.0.2.29", 1), Partner("192.0.2.22", 0)});
    simctl::SetStorageSessionAnswer(kSpareId, 6222, 3);
    ASSERT_NE(nullptr, Open(kSpareAddress));
    // Opening the window has already listed the machines once. That dialog and its calls are
    // dropped here, so the counts below belong to the visit of the page.
    TakeEvents();
    simctl::ClearCallLog();
    ASSERT_TRUE(Click(kDeviceFilesItem, kDeviceFilesGroup));
    EXPECT_EQ(std::vector<std::string>{"busy Searching..."}, TakeEvents());
    // Three "not ready", three records, the end.
    EXPECT_EQ(7u, simctl::CountCalls("NET_DVR_GetNextRemoteConfig"));
    // The session opened for the listing is stopped exactly once after its end has been reported.
    EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_StopRemoteConfig"));
    EXPECT_FALSE(W<QWidget>("m_pCheckBoxNPlusOne")->isHidden());
    EXPECT_FALSE(W<QWidget>("m_pComboBoxNPlusOne")->isHidden());
    EXPECT_EQ((QStringList{"192.0.2.21", "192.0.2.22"}), Machines()) << "the standby partner is left out";
    // There is one id for each machine shown, the left-out partner having none, and the two
    // differ, so a machine can be told from its neighbour by more than its text.
    ASSERT_EQ(2u, m_window->NPlusOneGuids().size());
    EXPECT_NE(m_window->NPlusOneGuids().at(0), m_window->NPlusOneGuids().at(1));
    EXPECT_TRUE(m_window->findChildren<ChaseDialog*>().isEmpty()) << "the busy dialog goes when it closes";
    // The timer that polls the session must stop with the dialog, or it would go on asking a
    // session that has been stopped.
    EXPECT_FALSE(m_window->FileSearchTimer()->IsActive());

    // "N+1 File" swaps the channel list for every digital channel.
    W<QCheckBox>("m_pCheckBoxNPlusOne")->setChecked(true);
    // The two lists replace each other, so exactly one of them is visible at a time; unticking the
    // box brings the ordinary one back.
    EXPECT_TRUE(W<QWidget>("m_pcomboBoxChannel")->isHidden());
    EXPECT_FALSE(W<QWidget>("m_pComboBoxChannelNPO")->isHidden());
    W<QCheckBox>("m_pCheckBoxNPlusOne")->setChecked(false);
    EXPECT_FALSE(W<QWidget>("m_pcomboBoxChannel")->isHidden());

    // The HDD page's N+1 change lists them again, with a dialog of its own.
    m_window->OnInitNPlusOneFile();
    EXPECT_EQ(std::vector<std::string>{"busy Searching..."}, TakeEvents());
    // The machines appear once each after a second listing, so the list is emptied before it is
    // filled again.
    EXPECT_EQ((QStringList{"192.0.2.21", "192.0.2.22"}), Machines());
    EXPECT_TRUE(m_window->findChildren<ChaseDialog*>().isEmpty());
}

TEST_F(DeviceFilesSpareTest, WithoutMachinesARefusedSessionOrACancelTheListStaysEmpty) {
    // The last column says whether the page offers the machine list and looks for machines, not
    // whether it finds some. All four rows end with an empty list, for different reasons.
    const struct {
        const char* what;
        int mode;
        bool refused;
        int cancelAfter;
        bool listed;
    } cases[] = {
        {"a working machine lists nothing", 0, false, -1, false},
        {"no machine", 1, false, -1, true},
        {"session refused", 1, true, -1, true},
        {"cancelled while not ready", 1, false, 2, true},
    };
    int copies = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ++copies;
        const std::string id = "files-spare-" + std::to_string(copies);
        // Each case has its own address and id, so a recorder set up for an earlier case cannot
        // answer for a later one.
        const std::string address = "192.0.2." + std::to_string(140 + copies);
        AddDemoRecorderCopy(QJsonObject{
            {"id", QString::fromStdString(id)},
            {"address", QString::fromStdString(address)},
            {"serial", QString::fromStdString("KS-" + id)},
            {"nPlusOne",
             QJsonObject{{"mode", c.mode},
                         {"partners", c.cancelAfter >= 0 ? QJsonArray{Partner("192.0.2.21", 0)} : QJsonArray{}}}}});
        if (c.cancelAfter >= 0) {
            // With -1 the session never becomes ready, so the cancel is the only way this listing
            // can end.
            simctl::SetStorageSessionAnswer(id, 6222, -1);
        }
        // The window's first ability display lists the machines already.
        m_cancelBusyAfter = c.cancelAfter;
        // The cancel count is set before the window opens because the opening lists the machines
        // too; without it that first dialog would wait on a session that never answers.
        ASSERT_NE(nullptr, Open(address.c_str()));
        TakeEvents();
        simctl::ClearCallLog();
        if (c.refused) {
            // Set after the window has opened and just before the visit, so the refusal meets the
            // page's own listing and is not used up by the first one.
            simctl::FailNextCall("NET_DVR_StartRemoteConfig", NET_DVR_NETWORK_FAIL_CONNECT);
        }
        ASSERT_TRUE(Click(kDeviceFilesItem, kDeviceFilesGroup));
        EXPECT_EQ(c.listed ? std::vector<std::string>{"busy Searching..."} : std::vector<std::string>{}, TakeEvents());
        EXPECT_EQ(c.listed, !W<QWidget>("m_pCheckBoxNPlusOne")->isHidden());
        EXPECT_EQ(c.listed, !W<QWidget>("m_pComboBoxNPlusOne")->isHidden());
        EXPECT_TRUE(Machines().isEmpty());
        EXPECT_FALSE(m_window->FileSearchTimer()->IsActive()) << "nothing polls once the dialog is gone";
        if (c.refused) {
            // No session came into being, so there is neither anything to fetch nor anything to
            // stop. In the other listed cases the session must be stopped, also when it was
            // cancelled.
            EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_GetNextRemoteConfig")) << "the first poll ends it";
            EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_StopRemoteConfig"));
        } else if (c.listed) {
            EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_StopRemoteConfig"));
        }
        if (c.cancelAfter >= 0) {
            // Exactly as many polls as were let through before the cancel, so none followed it.
            EXPECT_EQ(static_cast<size_t>(c.cancelAfter), simctl::CountCalls("NET_DVR_GetNextRemoteConfig"));
        }
        m_cancelBusyAfter = -1;
    }
}

// ---- download and backup ----

TEST_F(DeviceFilesPageTest, TickedRecordsAreBackedUpTwentyABlockWithTheirRows) {
    // 30 recordings leave room for a full block of 20, a second one, and rows that stay unticked.
    ASSERT_TRUE(simctl::SetRecordings(kDemoRecorderId, kDeviceFilesIpCamera01, Recordings(30)));
    OpenPictureHalf();
    W<QRadioButton>("m_pRecordFileRadio")->click();
    Search();
    ASSERT_EQ(30, Table().GetRowCount());
    TakeEvents();

    W<QPushButton>("m_pFileBackupBtn")->click();
    EXPECT_EQ(std::vector<std::string>{"Information: Please select one file at least."}, TakeEvents());

    std::vector<int> rows;
    // One row more than a block holds, so the second block carries a single file and names it as a
    // range of one, 21 - 21.
    for (int row = 1; row <= 21; ++row) {
        rows.push_back(row);
    }
    Tick(Table(), rows);
    // Every block is refused by the disk, so that each names its rows.
    ASSERT_TRUE(simctl::SetBackupOutcomes(kDemoRecorderId, {101, 101}));
    // Until now a backup dialog would only have been noted; from here on the backup is actually
    // run, so its calls and result lines can be checked.
    m_runBackup = true;
    simctl::ClearCallLog();
    W<QPushButton>("m_pFileBackupBtn")->click();
    // The dialog is given the total of the ticked files: 21 files of 1,024KB are 21.00MB.
    EXPECT_EQ(std::vector<std::string>{"backup 21.00MB"}, TakeEvents());
    EXPECT_EQ((std::vector<std::string>{"items=20 disk=HDD 1 player=0", "items=1 disk=HDD 1 player=0"}),
              Details("NET_DVR_BackupByName"));
    std::vector<std::string> named;
    for (const std::string& line : m_backupLines) {
        // Only the lines that begin with File name a block. They are cut at the colon, since the
        // range in front of it is what matters here and not the reason behind it.
        if (line.rfind("File ", 0) == 0) {
            named.push_back(line.substr(0, line.find(':')));
        }
    }
    EXPECT_EQ((std::vector<std::string>{"File 1 - 20", "File 21 - 21"}), named);

    // Rows apart make one block spanning them.
    for (int row = 1; row <= 30; ++row) {
        // Goes over all 30 rows to set or clear each one, as ticks from the first backup would
        // otherwise join in. The row numbers count from 1 and the table from 0.
        Table().SetCheckState(row - 1, 0, row == 3 || row == 17 || row == 30);
    }
    m_backupLines.clear();
    simctl::ClearCallLog();
    ASSERT_TRUE(simctl::SetBackupOutcomes(kDemoRecorderId, {101}));
    W<QPushButton>("m_pFileBackupBtn")->click();
    EXPECT_EQ(std::vector<std::string>{"backup 3.00MB"}, TakeEvents());
    bool spanned = false;
    for (const std::string& line : m_backupLines) {
        // Rows 3, 17 and 30 fit in one block, which is named from its first to its last row,
        // although most rows in between are not part of it. A range in such a line is therefore
        // not a count of files.
        spanned = spanned || line.rfind("File 3 - 30:", 0) == 0;
    }
    EXPECT_TRUE(spanned);
}

TEST_F(DeviceFilesPageTest, TickedPicturesAreBackedUpFiftyABlockWithAKilobyteTotal) {
    // 51 pictures are one more than a block of 50. The first two get sizes that are not whole
    // kilobytes, to show how each is rounded before they are added up.
    std::vector<simctl::DevicePicture> pictures = filesearchdata::Pictures(51);
    pictures[0].data.assign(1500, 1);
    pictures[1].data.assign(3000, 2);
    ASSERT_TRUE(simctl::SetChannelPictures(kDemoRecorderId, kDeviceFilesIpCamera01, pictures));
    OpenPictureHalf();
    SearchPictures();
    ASSERT_EQ(51, Pictures().GetRowCount());
    TakeEvents();

    W<QPushButton>("m_pFileBackupBtn")->click();
    EXPECT_EQ(std::vector<std::string>{"Information: Please select one file at least."}, TakeEvents());

    // 1,500 and 3,000 bytes: 1 + 2 KB.
    Tick(Pictures(), {1, 2});
    W<QPushButton>("m_pFileBackupBtn")->click();
    // 3 KB are about 0.003MB. The dialog shows 0.01MB, so the small total is rounded up and does
    // not appear as nothing.
    EXPECT_EQ(std::vector<std::string>{"backup 0.01MB"}, TakeEvents());

    std::vector<int> rows;
    for (int row = 1; row <= 51; ++row) {
        rows.push_back(row);
    }
    Tick(Pictures(), rows);
    // The dialog above was only noted, which was enough for its total. This one has to run, so
    // that the blocks reach the device.
    m_runBackup = true;
    simctl::ClearCallLog();
    W<QPushButton>("m_pFileBackupBtn")->click();
    TakeEvents();
    EXPECT_EQ((std::vector<std::string>{"items=50 disk=HDD 1 player=0", "items=1 disk=HDD 1 player=0"}),
              Details("NET_DVR_BackupPicture"));
}

TEST_F(DeviceFilesPageTest, ARecordDownloadGoesWhereTheFreeSpaceAllowsOrTheOperatorSays) {
    ASSERT_TRUE(simctl::SetRecordings(kDemoRecorderId, kDeviceFilesIpCamera01, Recordings(3)));
    ASSERT_NE(nullptr, Open());
    ASSERT_TRUE(Click(kDeviceFilesItem, kDeviceFilesGroup));
    Choose(W<QComboBox>("m_pcomboBoxChannel"), QStringLiteral("IP Camera 01"));
    Search();
    ASSERT_EQ(3, Table().GetRowCount());
    TakeEvents();
    auto* download = W<QPushButton>("m_pFileDownloadBtn");

    download->click();
    EXPECT_EQ(std::vector<std::string>{"Information: Please select one file at least."}, TakeEvents());

    // Rows 1 and 3 of 1,024KB each: 2,048 KB wanted.
    Tick(Table(), {1, 3});
    kelotest::TestDir dir;
    std::string folder = dir.Path();
    // The last character of the path is dropped, since the folder is compared below with an
    // absolute path as Qt writes it, without a separator at the end.
    folder.pop_back();
    const std::string here = "choose from " + QDir::current().absolutePath().toStdString();
    const std::string there = "choose from " + folder;
    const std::string both = "download ch33_100000,ch33_100002";
    // The cases build on one another. The first chooser opens in the current folder; the folder
    // picked there is remembered, so the later ones open in it. Two files of 1,024KB need 2,048
    // times 1,024, or 2,097,152 bytes: exactly that is enough, and the second case, with a single
    // byte less, is refused.
    const struct {
        const char* what;
        int64_t free;  // -1: the volume cannot be asked
        std::deque<int> answers;
        std::vector<std::string> events;
    } cases[] = {
        {"just enough", 2048 * 1024, {}, {here, both}},
        {"one kilobyte short", 2047 * 1024 + 1023, {}, {there, "Information: Free disk space is not enough!"}},
        {"unreadable, not confirmed", -1, {0}, {there, "? The free disk space cannot be read. Download anyway?"}},
        {"unreadable, confirmed", -1, {1}, {there, "? The free disk space cannot be read. Download anyway?", both}},
    };
    m_chosen = folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        simctl::SetFreeSpace(folder, c.free < 0 ? 1 : c.free);
        // The query of the free space is made to fail, which is not the same as too little space:
        // the operator is asked and decides, with 0 for no and 1 for yes.
        if (c.free < 0) {
            simctl::FailNextCall("GetLocalDriveSpace", 1);
        }
        m_answers = c.answers;
        download->click();
        EXPECT_EQ(c.events, TakeEvents());
        // The chosen folder is kept whatever comes of the download, also when the space is short
        // or the operator declines.
        EXPECT_EQ(QString::fromStdString(folder), m_window->DownloadPath());
    }

    // A cancelled chooser downloads nothing and keeps the folder.
    m_chosen.clear();
    // With nothing chosen the chooser is cancelled. Only its opening may be noted: no question
    // about space and no download, although the two rows are still ticked.
    download->click();
    EXPECT_EQ(std::vector<std::string>{there}, TakeEvents());
    EXPECT_EQ(QString::fromStdString(folder), m_window->DownloadPath());
    simctl::SetFreeSpace(folder, -1);
}

TEST_F(DeviceFilesPageTest, APictureDownloadNeedsPicturesListedAndTicked) {
    // Each picture has 2048 bytes, a whole 2 KB, so the total shown for the export does not depend
    // on rounding.
    ASSERT_TRUE(
        simctl::SetChannelPictures(kDemoRecorderId, kDeviceFilesIpCamera01, filesearchdata::Pictures(3, 6, 2048)));
    OpenPictureHalf();
    TakeEvents();
    auto* download = W<QPushButton>("m_pFileDownloadBtn");
    download->click();
    // An empty list and a list without ticks are told differently: here there is nothing to export
    // at all, while after the search the operator is asked to select something.
    EXPECT_EQ(std::vector<std::string>{"Information: No pictures can be exported."}, TakeEvents());

    SearchPictures();
    ASSERT_EQ(3, Pictures().GetRowCount());
    TakeEvents();
    download->click();
    EXPECT_EQ(std::vector<std::string>{"Information: Please select one file at least."}, TakeEvents());

    Tick(Pictures(), {1, 3});
    download->click();
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    // The export dialog is known by the text of its total label. Only its beginning and the 4 for
    // the two pictures are checked, so the unit and the wording around it may change.
    EXPECT_EQ(0u, events[0].find("export ")) << events[0];
    EXPECT_NE(std::string::npos, events[0].find("4")) << "two pictures of 2 KB: " << events[0];
}

}  // namespace devicefilespage
}  // namespace ykremwindow
