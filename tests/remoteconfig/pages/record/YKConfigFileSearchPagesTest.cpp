// The file search window with its record file and picture search pages,
// built as the alarm host's configuration window hosts it (no parent, the
// window's hub, ShowWnd), over a hub logged in to a simulated recorder, on
// a clock held at noon: the channels offered, the searches page by page,
// the lock and backup controls, the backups of the ticked rows and the
// switch between the two pages.
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedWidget>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "CDevConfigUnify.h"
#include "Public/CModalSeam.h"
#include "Public/Dialog/CProgress.h"
#include "Public/Table/CTableView.h"
#include "Zul.h"
#include "cache/XmlFileManager.h"
#include "record/CFileSearch.h"
#include "record/CRecordFileSearch.h"
#include "record/CRemoteBackup.h"
#include "record/CSnapshotFileSearch.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "remoteconfig/FileSearchTestData.h"
#include "remoteconfig/RecordSearchPageFixture.h"
#include "remoteconfig/RecordingPageServices.h"
#include "sim/AdvanceClock.h"
#include "simctl/SimBackupControl.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"
#include "simctl/SimSearchControl.h"
#include "ui_FileSearch.h"
#include "ui_RecordFileSearch.h"
#include "ui_SnapshotFileSearch.h"
#include "xrnetsdk/NetSdkConfig.h"
#include "xrnetsdk/NetSdkCore.h"

namespace ykremwindow {
namespace filesearchpages {

using filesearchdata::Details;
using filesearchdata::Noon;
using filesearchdata::Pictures;
using filesearchdata::Recordings;
using YKConfig::CDevConfigUnify;
using YKConfig::CFileSearch;
using YKConfig::CProgress;
using YKConfig::CRecordFileSearch;
using YKConfig::CRemoteBackup;
using YKConfig::CSnapshotFileSearch;
using YKConfig::CTableView;
using YKConfig::ProgressInfo;

// The recordings and pictures of the demo recorder are put on this channel because it belongs to
// the entry selected when a page opens, so a search finds them without a channel being chosen
// first.
constexpr int kFileSearchIpCamera01 = 33;

QStringList FileSearchTexts(const QComboBox& box) {
    QStringList texts;
    for (int i = 0; i < box.count(); ++i) {
        texts << box.itemText(i);
    }
    return texts;
}

// Gives the displayed texts of a column from top to bottom. Column 5 of the record table is the
// lock status.
QStringList FileSearchColumn(const CTableView& table, int column) {
    QStringList texts;
    for (int row = 0; row < table.GetRowCount(); ++row) {
        texts << table.GetText(row, column);
    }
    return texts;
}

// What one press of Search showed: how often the progress came up, the
// table's rows and the bar at each progress step, the dialog's result.
struct SFileSearchRun {
    // Stays 0 when a search is turned down before the progress dialog opens, which is how the
    // tests tell an early refusal from a search that ran and failed.
    int shown = 0;
    std::vector<std::pair<int, int>> steps;
    // -1 is neither Accepted nor Rejected, so it means that no progress dialog came to an end.
    int result = -1;
    // Starts true and is combined with each step, so one step at which the last row was out of
    // view leaves it false.
    bool lastRowVisible = true;
};

// A search runs inside the button's click: the page opens a progress dialog, the fixture receives
// it in Answer, and RunProgress records each step until the dialog ends. What pages tell the user
// is collected as events, which TakeEvents hands out and clears. The hub belongs to the fixture
// and the pages hold a plain pointer to it.
class FileSearchPagesTest : public RecordSearchPageFixture {
protected:
    // The pages go first because they point to the hub, then the hub, and the base class last.
    // Resetting the hub earlier would leave the pages with a dangling pointer while they are
    // destroyed.
    void TearDown() override {
        m_files.reset();
        m_record.reset();
        m_hub.reset();
        RecordSearchPageFixture::TearDown();
    }

    // A hub logged in to the device with its capabilities parsed, as the
    // alarm host's window hands it to its pages.
    CDevConfigUnify* Hub(const char* address = kDemoRecorder, const char* user = "admin",
                         const char* password = kDemoPassword) {
        // The manager is one instance shared by the whole process and would carry its contents
        // from one login to the next, so it is cleared before each one.
        YKConfig::XmlFileManager::instance()->ClearAttri();
        NET_DVR_DEVICEINFO_V30 info{};
        // A negative result means the login failed. EXPECT is used since ASSERT returns without a
        // value and cannot stand in a function that returns a pointer.
        const int login = NET_DVR_Login_V30(address, 8000, user, password, &info);
        EXPECT_GE(login, 0) << address;
        // This destroys the hub of an earlier call, so no page that still points to it may be
        // alive. Files sees to that for the window; a test that holds a page of its own must do
        // the same.
        m_hub = std::make_unique<CDevConfigUnify>(1);
        m_hub->SetUserID(login);
        // The capabilities are complete only after EndInitAbility, and both calls need the login's
        // user number. They come before any page is shown, because the pages decide from them what
        // to show.
        m_hub->InitAbility();
        m_hub->EndInitAbility();
        return m_hub.get();
    }

    CFileSearch* Files(const char* address = kDemoRecorder, const char* user = "admin",
                       const char* password = kDemoPassword) {
        // The pages of an earlier showing go before their hub.
        m_files.reset();
        // A second call in one test logs in again with a new hub, so an ability answer changed in
        // between takes effect.
        Hub(address, user, password);
        m_files = std::make_unique<CFileSearch>(nullptr);
        // The hub has to be set before ShowWnd, which builds the record page and fills its
        // channels from the device.
        m_files->SetDevConfigUnify(m_hub.get());
        m_files->ShowWnd();
        // The window gets a real size and is shown, because the check that the last row is in view
        // compares it with the table's viewport.
        m_files->resize(900, 760);
        m_files->show();
        QCoreApplication::processEvents();
        return m_files.get();
    }
    // The page is asked for anew each time, since every ShowWnd replaces it. A pointer kept across
    // a showing would dangle.
    CRecordFileSearch* Record() const { return m_files->RecordPage(); }
    // Null until "Snapshot File" is first chosen after a showing. SnapshotUi and SnapshotTable
    // dereference it, so they may be used only after that.
    CSnapshotFileSearch* Snapshot() const { return m_files->SnapshotPage(); }
    Ui_RecordFileSearch& RecordUi() const { return *Record()->Form(); }
    Ui_SnapshotFileSearch& SnapshotUi() const { return *Snapshot()->Form(); }
    CTableView& RecordTable() const { return *RecordUi().m_pFileTableView; }
    CTableView& SnapshotTable() const { return *SnapshotUi().m_pSnapshotFileList; }

    // The text must match an entry, otherwise the assertion fails. It leaves this helper only, so
    // the calling test goes on with the old selection.
    static void Choose(QComboBox* box, const QString& text) {
        const int at = box->findText(text);
        ASSERT_GE(at, 0) << text.toStdString();
        box->setCurrentIndex(at);
    }

    SFileSearchRun SearchRecords(std::function<void(CProgress&)> during = nullptr) {
        return Search(RecordUi().m_pFileSearchBtn, &RecordTable(), std::move(during));
    }
    SFileSearchRun SearchPictures(std::function<void(CProgress&)> during = nullptr) {
        return Search(SnapshotUi().m_pSnapshotSearchBtn, &SnapshotTable(), std::move(during));
    }
    // The run, the table and the callback are set before the click, because Answer uses them while
    // click() has not yet returned. Events are processed afterwards so that signals still queued
    // by the search are delivered before the result is copied.
    SFileSearchRun Search(QPushButton* button, CTableView* table, std::function<void(CProgress&)> during) {
        m_run = SFileSearchRun();
        m_table = table;
        m_during = std::move(during);
        button->click();
        QCoreApplication::processEvents();
        return m_run;
    }

    static void Tick(CTableView& table, const std::vector<int>& rows) { filesearchdata::Tick(table, rows); }

    // A progress dialog is played through and a backup dialog is left to the base class. Any other
    // dialog becomes an event with its class name, so an unexpected one makes a test that compares
    // its events fail.
    int Answer(QDialog& dialog) override {
        if (auto* progress = qobject_cast<CProgress*>(&dialog)) {
            return RunProgress(*progress);
        }
        if (AnswerBackup(dialog)) {
            return 0;
        }
        m_events.push_back(std::string("dialog ") + dialog.metaObject()->className());
        return 0;
    }

    // Only the table is known here, so the page is found by walking up its parents until one is a
    // record or picture page. The two pages declare their progress signals separately, hence the
    // two connections below.
    int RunProgress(CProgress& progress) {
        ++m_run.shown;
        QWidget* page = m_table->parentWidget();
        while (page != nullptr && qobject_cast<CRecordFileSearch*>(page) == nullptr &&
               qobject_cast<CSnapshotFileSearch*>(page) == nullptr) {
            page = page->parentWidget();
        }
        // Records the row count and the bar at each progress signal. The bar already includes the
        // step: with 50 of 120 rows in the table it reads 41.
        const auto step = [this, &progress](ProgressInfo) {
            m_run.steps.emplace_back(m_table->GetRowCount(), progress.Percent());
            const QModelIndex last = m_table->model()->index(m_table->GetRowCount() - 1, 0);
            m_run.lastRowVisible =
                m_run.lastRowVisible && m_table->viewport()->rect().intersects(m_table->visualRect(last));
        };
        if (auto* record = qobject_cast<CRecordFileSearch*>(page)) {
            // The dialog is the context object of the connection, so the connection ends with the
            // dialog, and the lambda's reference to it is not used afterwards.
            QObject::connect(record, &CRecordFileSearch::SetProgressChanged, &progress, step);
        } else if (auto* snapshot = qobject_cast<CSnapshotFileSearch*>(page)) {
            QObject::connect(snapshot, &CSnapshotFileSearch::SetProgressChanged, &progress, step);
        }
        // The first end is exec()'s result; the test's own event handling may
        // run on past it.
        m_run.result = RunProgressToItsEnd(progress, m_during);
        return m_run.result;
    }

    // Declared before the pages, so it would be destroyed after them even without TearDown.
    std::unique_ptr<CDevConfigUnify> m_hub;
    std::unique_ptr<CFileSearch> m_files;
    // For tests that show a record page by itself, without the window around it.
    std::unique_ptr<CRecordFileSearch> m_record;
    SFileSearchRun m_run;
    // Search sets this before the click. A test that clicks a search button directly has to set it
    // first, since RunProgress starts from it.
    CTableView* m_table = nullptr;
    std::function<void(CProgress&)> m_during;
};

// ---- channels ----

TEST_F(FileSearchPagesTest, AnalogChannelsThenTheBoundIpSlotsNumberedByTheirSlot) {
    // A device with four analog channels and cameras at 33 and 35. Channel 34 is free, so the list
    // must jump from "IP Camera 01" to "IP Camera 03".
    AddDemoRecorderCopy(QJsonObject{
        {"id", "files-analog"},
        {"address", "192.0.2.131"},
        {"serial", "KS-FILES-131"},
        {"analogChannels", 4},
        {"firstIpChannel", 33},
        {"channels", QJsonArray{QJsonObject{{"number", 33}, {"camera", "cam-lobby"}},
                                QJsonObject{{"number", 35}, {"camera", "cam-ptz-yard"}}}},
    });
    ASSERT_NE(nullptr, Files("192.0.2.131"));
    const QStringList expected = {"Camera 01", "Camera 02", "Camera 03", "Camera 04", "IP Camera 01", "IP Camera 03"};
    EXPECT_EQ(expected, FileSearchTexts(*RecordUi().m_pcomboBoxChannel));
    m_files->Form()->m_pSnapshotFileRadio->click();
    ASSERT_NE(nullptr, Snapshot());
    EXPECT_EQ(expected, FileSearchTexts(*SnapshotUi().m_pSnapshotChannelCmb));

    // "IP Camera 03" searches channel 35, on both pages.
    simctl::ClearCallLog();
    // Slot 2 counted from the first channel 33 is channel 35. The call log is cleared once for
    // both searches, which is enough because each page uses a different call and Details picks by
    // its name.
    Choose(SnapshotUi().m_pSnapshotChannelCmb, QStringLiteral("IP Camera 03"));
    SearchPictures();
    m_files->Form()->m_pRecordFileRadio->click();
    Choose(RecordUi().m_pcomboBoxChannel, QStringLiteral("IP Camera 03"));
    SearchRecords();
    ASSERT_EQ(1u, Details("NET_DVR_FindPicture").size());
    // The space after 35 is part of the match, so a longer number that begins with 35 would not
    // pass.
    EXPECT_EQ(0u, Details("NET_DVR_FindPicture")[0].find("channel=35 ")) << Details("NET_DVR_FindPicture")[0];
    ASSERT_EQ(1u, Details("NET_DVR_FindFile_V40").size());
    EXPECT_EQ(0u, Details("NET_DVR_FindFile_V40")[0].find("channel=35 "));
}

TEST_F(FileSearchPagesTest, UnreadableDeviceParametersKeepTheChannelsOrSearchChannelOne) {
    simctl::FailCommand(kDemoRecorderId, NET_DVR_GET_DEVICECFG_V40, simctl::kAnyChannel, NET_DVR_NETWORK_FAIL_CONNECT,
                        100);
    // Only the hub is made here, because this test shows each page without the window and one of
    // them twice.
    Hub();
    // The record page: empty the first time, a search asks for channel 1.
    m_record = std::make_unique<CRecordFileSearch>(nullptr);
    m_record->SetDevConfigUnify(m_hub.get());
    m_record->ShowWnd();
    Ui_RecordFileSearch& ui = *m_record->Form();
    // The record page gives up on its channels when the device parameters cannot be read, even
    // though the IP channels could still be listed.
    EXPECT_EQ(0, ui.m_pcomboBoxChannel->count());
    simctl::ClearCallLog();
    // Set by hand as this click bypasses Search; a progress dialog opened by it would otherwise be
    // looked up from a null table.
    m_table = ui.m_pFileTableView;
    ui.m_pFileSearchBtn->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(1u, Details("NET_DVR_FindFile_V40").size());
    EXPECT_EQ(0u, Details("NET_DVR_FindFile_V40")[0].find("channel=1 "));
    // Items and controls from before stay as they were.
    ui.m_pcomboBoxChannel->addItem(QStringLiteral("IP Camera 02"), 33u);
    // Hidden by hand so that a change would show: on a successful read the demo recorder's
    // controls are made visible. The failed read must leave both this and the added entry alone.
    ui.m_pcomboBoxAttribute->setVisible(false);
    m_record->ShowWnd();
    EXPECT_EQ(QStringList{"IP Camera 02"}, FileSearchTexts(*ui.m_pcomboBoxChannel));
    // isHidden() reports an explicit hide. isVisible() would also be false for a control whose
    // page is not on screen and would prove nothing.
    EXPECT_TRUE(ui.m_pcomboBoxAttribute->isHidden());

    // The picture page offers the IP channels alone.
    auto snapshot = std::make_unique<CSnapshotFileSearch>(nullptr);
    // The same failed read has another effect here: the picture page drops the analog channels but
    // still lists the four IP ones.
    snapshot->SetDevConfigUnify(m_hub.get());
    snapshot->ShowWnd();
    EXPECT_EQ((QStringList{"IP Camera 01", "IP Camera 02", "IP Camera 03", "IP Camera 04"}),
              FileSearchTexts(*snapshot->Form()->m_pSnapshotChannelCmb));
}

TEST_F(FileSearchPagesTest, UnreadableIpChannelParametersOfferTheAnalogChannelsAlone) {
    AddDemoRecorderCopy(QJsonObject{{"id", "files-ipfail"},
                                    {"address", "192.0.2.132"},
                                    {"serial", "KS-FILES-132"},
                                    {"analogChannels", 2},
                                    {"firstIpChannel", 33}});
    // Only the IP channel parameters fail. The device parameters are read normally, so the two
    // analog channels remain.
    simctl::FailCommand("files-ipfail", NET_DVR_GET_IPPARACFG_V40, simctl::kAnyChannel, NET_DVR_NETWORK_FAIL_CONNECT,
                        100);
    ASSERT_NE(nullptr, Files("192.0.2.132"));
    EXPECT_EQ((QStringList{"Camera 01", "Camera 02"}), FileSearchTexts(*RecordUi().m_pcomboBoxChannel));
    // Each list that lacks the IP cameras says which read failed, once.
    std::vector<std::string> told = TakeEvents();
    // TakeEvents empties the list, so the single message counted here belongs to the record page
    // and the one below to the picture page, which reads the device for itself when first chosen.
    ASSERT_EQ(1u, told.size()) << ::testing::PrintToString(told);
    EXPECT_EQ(0u, told[0].find("Error: Get IP channel parameters failed.")) << told[0];
    m_files->Form()->m_pSnapshotFileRadio->click();
    EXPECT_EQ((QStringList{"Camera 01", "Camera 02"}), FileSearchTexts(*SnapshotUi().m_pSnapshotChannelCmb));
    told = TakeEvents();
    ASSERT_EQ(1u, told.size()) << ::testing::PrintToString(told);
    EXPECT_EQ(0u, told[0].find("Error: Get IP channel parameters failed.")) << told[0];
}

// ---- record search ----

TEST_F(FileSearchPagesTest, ARecordSearchFillsTheTableFiftyRowsAPageAndTheProgressCloses) {
    // The 120 recordings arrive as pages of 50, 50 and 20 rows. The bar is the percentage rounded
    // down: 50 of 120 is 41, 100 of 120 is 83 and the last page brings it to 100.
    ASSERT_TRUE(simctl::SetRecordings(kDemoRecorderId, kFileSearchIpCamera01, Recordings(120)));
    ASSERT_NE(nullptr, Files());
    EXPECT_EQ(QStringLiteral("IP Camera 01"), RecordUi().m_pcomboBoxChannel->currentText());
    simctl::ClearCallLog();
    const SFileSearchRun run = SearchRecords();
    EXPECT_EQ(1, run.shown);
    EXPECT_EQ((std::vector<std::pair<int, int>>{{50, 41}, {100, 83}, {120, 100}}), run.steps);
    EXPECT_TRUE(run.lastRowVisible) << "the table follows the last row";
    // The dialog ends as accepted without being pressed, and the thread must have finished by
    // then.
    EXPECT_EQ(int(QDialog::Accepted), run.result);
    EXPECT_FALSE(Record()->SearchThread().isRunning());
    ASSERT_EQ(120, RecordTable().GetRowCount());
    EXPECT_EQ(QStringLiteral("120"), RecordTable().GetText(119, 0));
    EXPECT_EQ(QStringLiteral("ch33_100000"), RecordTable().GetText(0, 1));
    EXPECT_EQ(QStringLiteral("1,024KB"), RecordTable().GetText(0, 2));
    // The first recording is locked and the second is not, so both status texts are seen.
    EXPECT_EQ(QStringLiteral("Locked"), RecordTable().GetText(0, 5));
    EXPECT_EQ(QStringLiteral("Unlocked"), RecordTable().GetText(1, 5));
    EXPECT_TRUE(TakeEvents().empty());
    const std::vector<std::string> asked = Details("NET_DVR_FindFile_V40");
    ASSERT_EQ(1u, asked.size());
    // With the clock held at noon on 10 March 2026 the page's default span is that whole day. The
    // filter 255 comes from the attribute "All".
    EXPECT_EQ("channel=33 type=255 from=2026-3-10 0:0:0 to=2026-3-10 23:59:59 locked=255", asked[0]);
}

// Of the nine recordings three are locked and six are not, so the row counts alone tell the
// filters apart, and the two parts add up to the nine of "All".
TEST_F(FileSearchPagesTest, TheAttributeChoosesTheLockFilterAndTheRowsFound) {
    ASSERT_TRUE(simctl::SetRecordings(kDemoRecorderId, kFileSearchIpCamera01, Recordings(9)));
    ASSERT_NE(nullptr, Files());
    EXPECT_EQ(QStringLiteral("All"), RecordUi().m_pcomboBoxAttribute->currentText());
    const struct {
        const char* attribute;
        const char* filter;
        int rows;
        // Null for "All", where locked and unlocked rows are mixed and no single status can be
        // expected.
        const char* status;
    } cases[] = {
        {"Locked", "locked=1", 3, "Locked"},
        {"Unlocked", "locked=0", 6, "Unlocked"},
        {"All", "locked=255", 9, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attribute);
        // Cleared in each round, so the one search found in the log is the one for this attribute.
        simctl::ClearCallLog();
        Choose(RecordUi().m_pcomboBoxAttribute, QString::fromLatin1(c.attribute));
        SearchRecords();
        const std::vector<std::string> asked = Details("NET_DVR_FindFile_V40");
        ASSERT_EQ(1u, asked.size());
        EXPECT_NE(std::string::npos, asked[0].find(c.filter)) << asked[0];
        EXPECT_EQ(c.rows, RecordTable().GetRowCount());
        if (c.status != nullptr) {
            for (const QString& status : FileSearchColumn(RecordTable(), 5)) {
                EXPECT_EQ(QString::fromLatin1(c.status), status);
            }
        }
    }
}

TEST_F(FileSearchPagesTest, RecordSpansNoFilesAndRefusalsEachSayWhat) {
    ASSERT_TRUE(simctl::SetRecordings(kDemoRecorderId, kFileSearchIpCamera01, Recordings(3)));
    ASSERT_NE(nullptr, Files());
    // Equal times are searched.
    const QDateTime one = QDateTime(Noon().date(), QTime(1, 0, 30));
    // Start and stop are set to the same second. The page lets this through, so the refusal that
    // follows is the device's and carries its error code.
    RecordUi().m_pFileStartDateTimeEdit->setDateTime(one);
    RecordUi().m_pFileStopDateTimeEdit->setDateTime(one);
    simctl::ClearCallLog();
    SearchRecords();
    EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_FindFile_V40")) << "the device is asked";
    // The simulated recorder wants a span of at least a second and says so.
    EXPECT_EQ(
        std::vector<std::string>{
            "Error: Get record files failed.Error code is XRNetSDK.dll[32].(Time input is not correct.)"},
        TakeEvents());

    // A stop before the start asks the device nothing.
    RecordUi().m_pFileStopDateTimeEdit->setDateTime(one.addSecs(-1));
    simctl::ClearCallLog();
    // No progress dialog opens for a reversed span: the page turns it down before the search
    // starts, unlike the empty span further down.
    EXPECT_EQ(0, SearchRecords().shown);
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_FindFile_V40"));
    EXPECT_EQ(std::vector<std::string>{"Information: The start time should be earlier than end time."}, TakeEvents());

    // Nothing in the span.
    const QDate tomorrow = Noon().date().addDays(1);
    // The next day is a valid span without recordings, so the device is asked, the progress opens
    // and closes by itself, and only then is the user told.
    RecordUi().m_pFileStartDateTimeEdit->setDateTime(QDateTime(tomorrow, QTime(0, 0, 0)));
    RecordUi().m_pFileStopDateTimeEdit->setDateTime(QDateTime(tomorrow, QTime(23, 59, 59)));
    const SFileSearchRun none = SearchRecords();
    EXPECT_EQ(int(QDialog::Accepted), none.result) << "the progress closes";
    EXPECT_EQ(0, RecordTable().GetRowCount());
    EXPECT_EQ(std::vector<std::string>{"Information: No file found!"}, TakeEvents());
    EXPECT_FALSE(Record()->SearchThread().isRunning());
}

// A device that refuses to hand over what it found has not said it holds no
// file: the page names the failure, over the library's calls and over the
// ones of its own context alike, which are then the only ones made.
TEST_F(FileSearchPagesTest, ARefusedReadingIsToldAsAFailureNotAsNoFiles) {
    ASSERT_TRUE(simctl::SetRecordings(kDemoRecorderId, kFileSearchIpCamera01, Recordings(3)));
    ASSERT_NE(nullptr, Files());
    TakeEvents();
    // The search itself opens and the first reading fails. That leaves an empty table just as a
    // day without files does, so only the message can tell the two apart.
    simctl::FailNextCall("NET_DVR_FindNextFile_V40", NET_DVR_NETWORK_FAIL_CONNECT);
    EXPECT_EQ(int(QDialog::Accepted), SearchRecords().result) << "the progress closes";
    EXPECT_EQ(0, RecordTable().GetRowCount());
    EXPECT_EQ(std::vector<std::string>{"Error: Get record files failed.Error code is XRNetSDK.dll[7].(Failed to "
                                       "connect to the device.)"},
              TakeEvents());
    EXPECT_FALSE(Record()->SearchThread().isRunning());

    auto services = std::make_shared<kelotest::CRecordingPageServices>();
    services->search.answers = {-1};
    services->search.lastError = NET_DVR_NETWORK_RECV_TIMEOUT;
    YKConfig::CPageContext context(m_hub.get());
    context.SetServices(services);
    // Set on the page directly and without a new showing, so it must take effect at the next
    // search.
    Record()->SetPageContext(context);
    simctl::ClearCallLog();
    SearchRecords();
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_FindFile_V40")) << "the device was asked past the page's services";
    const std::string handle = std::to_string(services->search.handle);
    // Opening, reading and closing are the complete sequence. The handle is closed although the
    // reading failed, so a refused search does not leave one open.
    EXPECT_EQ((std::vector<std::string>{"find file user " + std::to_string(m_hub->GetUserID()), "next file " + handle,
                                        "close file " + handle}),
              services->search.Calls());
    const std::vector<std::string> told = TakeEvents();
    ASSERT_EQ(1u, told.size());
    EXPECT_EQ(0u, told[0].find("Error: Get record files failed.Error code is XRNetSDK.dll[10].")) << told[0];
    EXPECT_FALSE(Record()->SearchThread().isRunning());
}

// The window's context reaches both search pages, each made afresh or
// first chosen after it was handed: their searches ask its services and
// never the device past them.
TEST_F(FileSearchPagesTest, TheSearchPagesSearchThroughTheContextTheWindowHandsTheirHost) {
    ASSERT_NE(nullptr, Files());
    auto services = std::make_shared<kelotest::CRecordingPageServices>();
    // A failing first reading ends the search at once; the test only cares about who was asked.
    services->search.answers = {-1};
    YKConfig::CPageContext context(m_hub.get());
    context.SetServices(services);
    m_files->SetPageContext(context);
    // The window was already showing when it got the context. A new showing rebuilds the record
    // page, and the picture page is made later by the click, so both ways of receiving the context
    // are covered.
    m_files->ShowWnd();
    ASSERT_NE(nullptr, Record());
    EXPECT_EQ(m_hub.get(), Record()->Context().Hub());
    m_files->Form()->m_pSnapshotFileRadio->click();
    ASSERT_NE(nullptr, Snapshot());
    EXPECT_EQ(m_hub.get(), Snapshot()->Context().Hub());

    simctl::ClearCallLog();
    // Choosing "Snapshot File" has made the picture page current, so the record page is brought
    // back before its search button is pressed.
    m_files->Form()->m_pRecordFileRadio->click();
    SearchRecords();
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_FindFile_V40")) << "the device was asked past the host's context";
    const std::vector<std::string> calls = services->search.Calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ("find file user " + std::to_string(m_hub->GetUserID()), calls[0]);
    // The failing search leaves a message that is not under test here, so it is taken out of the
    // list.
    TakeEvents();
}

TEST_F(FileSearchPagesTest, AnAccountWithoutThePlaybackRightIsToldTheDevicesReason) {
    std::string error;
    // The guest can log in, but the device refuses the search when it is opened. That is earlier
    // than a failed reading, so the reason appears without a progress dialog.
    ASSERT_TRUE(simctl::AddDevice(R"({"id": "files-guarded", "address": "192.0.2.133", "password": "Pass1234",
        "deviceType": 2201, "analogChannels": 1, "users": [{"name": "guest", "password": "Guest123", "level": 0}]})",
                                  &error))
        << error;
    ASSERT_NE(nullptr, Files("192.0.2.133", "guest", "Guest123"));
    // Drops whatever the showing reported, so the comparison below sees only the search's own
    // message.
    TakeEvents();
    const SFileSearchRun run = SearchRecords();
    EXPECT_EQ(0, run.shown);
    EXPECT_EQ(
        std::vector<std::string>{
            "Error: Get record files failed.Error code is XRNetSDK.dll[13].(No privilege. The registered user has "
            "no permission to perform the current operation of the device.)"},
        TakeEvents());
    EXPECT_FALSE(Record()->SearchThread().isRunning());
}

// The first 50 rows are in the table and the second page has left the thread when the operator
// cancels. The cancel must wait for the thread, yet the page already queued is still added, giving
// 100 rows and not 120.
TEST_F(FileSearchPagesTest, CancelDuringDeliveryJoinsTheThreadAndKeepsThePageOnItsWay) {
    ASSERT_TRUE(simctl::SetRecordings(kDemoRecorderId, kFileSearchIpCamera01, Recordings(120)));
    ASSERT_NE(nullptr, Files());
    std::atomic<int> emitted{0};
    // The direct connection runs the counter in the search thread, which is why it is atomic. A
    // queued one would need the window's thread to handle events, and that thread is busy waiting
    // for the count.
    QObject::connect(
        &Record()->SearchThread(), &YKConfig::RemoteFileSearchThread::SetFileInfoToView, m_files.get(),
        [&emitted](QList<YKConfig::CTreeViewItem*>, int, int) { ++emitted; }, Qt::DirectConnection);
    int rowsAtCancel = -1;
    bool joined = false;
    const SFileSearchRun run = SearchRecords([&](CProgress& progress) {
        auto* once = new QObject(Record());
        QObject::connect(Record(), &CRecordFileSearch::SetProgressChanged, once, [&, once](ProgressInfo) {
            once->deleteLater();
            QObject::disconnect(once, nullptr, nullptr, nullptr);
            // The second page has left the thread before the operator cancels.
            const QDateTime guard = QDateTime::currentDateTime().addSecs(60);
            // Waits without handling events. Handling them would add the second page to the table
            // before the cancel and make the 50 rows expected below impossible.
            while (emitted.load() < 2 && QDateTime::currentDateTime() < guard) {
                std::this_thread::yield();
            }
            rowsAtCancel = RecordTable().GetRowCount();
            progress.reject();
            // Read straight after reject() returns, so it shows that the cancel itself waited for
            // the thread.
            joined = !Record()->SearchThread().isRunning();
        });
    });
    EXPECT_EQ(50, rowsAtCancel);
    EXPECT_TRUE(joined) << "the cancel waits for the thread";
    EXPECT_EQ(int(QDialog::Rejected), run.result);
    // The page's signal, then the event it posts.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(100, RecordTable().GetRowCount()) << "the page on its way is still added";
    EXPECT_EQ(QStringLiteral("100"), RecordTable().GetText(99, 0));
    // Each search opened was also closed, the cancelled one included.
    EXPECT_EQ(simctl::CountCalls("NET_DVR_FindFile_V40"), simctl::CountCalls("NET_DVR_FindClose_V30"));
    EXPECT_TRUE(TakeEvents().empty());
}

// ---- picture search ----

TEST_F(FileSearchPagesTest, PictureTypesAskForTheirOwnCode) {
    ASSERT_NE(nullptr, Files());
    m_files->Form()->m_pSnapshotFileRadio->click();
    ASSERT_NE(nullptr, Snapshot());
    EXPECT_EQ(QStringLiteral("All"), SnapshotUi().m_pSnapshotTypeCmb->currentText());
    // "Capture" and "PIR Alarm" both ask for 10. The entries are chosen by text, so both are tried
    // and not the first match twice.
    const struct {
        const char* type;
        const char* asked;
    } cases[] = {
        {"All", "type=255"},
        {"Capture", "type=10"},
        {"PIR Alarm", "type=10"},
        {"Continuous Capture", "type=6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        simctl::ClearCallLog();
        Choose(SnapshotUi().m_pSnapshotTypeCmb, QString::fromLatin1(c.type));
        SearchPictures();
        const std::vector<std::string> asked = Details("NET_DVR_FindPicture");
        ASSERT_EQ(1u, asked.size());
        EXPECT_EQ("channel=33 " + std::string(c.asked), asked[0]);
    }
}

TEST_F(FileSearchPagesTest, PicturesArriveFiveHundredAPage) {
    // One picture more than a page holds forces a second page of a single row. 500 of 501 is 99.8
    // percent and shows as 99, so the bar does not reach 100 before the last row is in.
    ASSERT_TRUE(simctl::SetChannelPictures(kDemoRecorderId, kFileSearchIpCamera01, Pictures(501)));
    ASSERT_NE(nullptr, Files());
    m_files->Form()->m_pSnapshotFileRadio->click();
    const SFileSearchRun run = SearchPictures();
    EXPECT_EQ(1, run.shown);
    EXPECT_EQ((std::vector<std::pair<int, int>>{{500, 99}, {501, 100}}), run.steps);
    EXPECT_TRUE(run.lastRowVisible);
    EXPECT_EQ(int(QDialog::Accepted), run.result);
    ASSERT_EQ(501, SnapshotTable().GetRowCount());
    // The number in column 0 goes on across pages: the only row of the second page is 501, not 1.
    EXPECT_EQ(QStringLiteral("501"), SnapshotTable().GetText(500, 0));
    EXPECT_EQ(QStringLiteral("ch33_pic_100000"), SnapshotTable().GetText(0, 1));
    EXPECT_EQ(QStringLiteral("2026-03-10 02:00:00"), SnapshotTable().GetText(0, 2));
    EXPECT_EQ(QStringLiteral("1KB"), SnapshotTable().GetText(0, 3));
    EXPECT_FALSE(Snapshot()->SearchThread().isRunning());
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(FileSearchPagesTest, PictureSearchesThatFindNothingOrFailSayWhich) {
    ASSERT_TRUE(simctl::SetChannelPictures(kDemoRecorderId, kFileSearchIpCamera01, Pictures(3)));
    ASSERT_NE(nullptr, Files());
    m_files->Form()->m_pSnapshotFileRadio->click();
    TakeEvents();

    // None of the three pictures is of this type, so the search succeeds and is empty. The text
    // ends in a full stop here, where the record page uses an exclamation mark.
    Choose(SnapshotUi().m_pSnapshotTypeCmb, QStringLiteral("Motion"));
    EXPECT_EQ(int(QDialog::Accepted), SearchPictures().result);
    EXPECT_EQ(std::vector<std::string>{"Information: No file found."}, TakeEvents());

    Choose(SnapshotUi().m_pSnapshotTypeCmb, QStringLiteral("All"));
    // A search that breaks off gets its own message, and without an error code, unlike a failed
    // record search.
    simctl::BreakPictureSearch(NET_DVR_NETWORK_FAIL_CONNECT);
    EXPECT_EQ(int(QDialog::Accepted), SearchPictures().result);
    EXPECT_EQ(std::vector<std::string>{"Information: Query remote snapshot file failed!"}, TakeEvents());
    EXPECT_EQ(0, SnapshotTable().GetRowCount());

    // Cancelled while the device still searches.
    ASSERT_TRUE(simctl::SetPictureSearchFinding(kDemoRecorderId, kFileSearchIpCamera01, 1000000));
    simctl::ClearCallLog();
    bool joined = false;
    const SFileSearchRun cancelled = SearchPictures([&](CProgress& progress) {
        // The device has answered "still searching" once: the thread waits on
        // the held clock to ask again.
        const QDateTime guard = QDateTime::currentDateTime().addSecs(60);
        // Waits for the first reading, so that the cancel meets a thread in the middle of its
        // search and not one that has yet to start.
        while (simctl::CountCalls("NET_DVR_FindNextPicture") == 0 && QDateTime::currentDateTime() < guard) {
            std::this_thread::yield();
        }
        // reject() waits for the thread, and the thread waits on the held clock. The clock has to
        // move during the call, or neither would get any further.
        EXPECT_TRUE(kelotest::AdvanceClockDuring([&] { progress.reject(); }));
        joined = !Snapshot()->SearchThread().isRunning();
    });
    EXPECT_TRUE(joined);
    EXPECT_EQ(int(QDialog::Rejected), cancelled.result);
    QCoreApplication::processEvents();
    // Cancelling before anything was found is reported as a failed query, whereas cancelling a
    // record search between its pages says nothing.
    EXPECT_EQ(std::vector<std::string>{"Information: Query remote snapshot file failed!"}, TakeEvents());
    EXPECT_EQ(simctl::CountCalls("NET_DVR_FindPicture"), simctl::CountCalls("NET_DVR_CloseFindPicture"));
}

// ---- lock controls ----

TEST_F(FileSearchPagesTest, LockControlsFollowTheSoftwareCapabilityAndTheType) {
    // Gives the filter controls and the status column as a pair. Form and table are looked up on
    // each call, because every Files() below replaces them.
    const auto shown = [this] {
        return std::make_pair(!RecordUi().m_pcomboBoxAttribute->isHidden() && !RecordUi().m_pLabelAttribute->isHidden(),
                              !RecordTable().isColumnHidden(5));
    };
    ASSERT_NE(nullptr, Files());
    EXPECT_EQ(std::make_pair(true, true), shown()) << "the demo recorder locks its files";

    // The new answer counts only from the next login, so Files() follows each change. This
    // document has a software part without FileLockSupport, which hides both controls.
    simctl::SetAbilityAnswer(kDemoRecorderId, 1,
                             "<BasicCapability version=\"2.0\"><SoftwareCapability><BackupSupport>true</BackupSupport>"
                             "</SoftwareCapability></BasicCapability>");
    ASSERT_NE(nullptr, Files());
    EXPECT_EQ(std::make_pair(false, false), shown()) << "parsed without FileLockSupport";
    // The hidden box must stay on "All"; any other choice would go on filtering the files with
    // nothing on screen to show it.
    EXPECT_EQ(QStringLiteral("All"), RecordUi().m_pcomboBoxAttribute->currentText());

    // When the capability document cannot be had, nothing is known about locking and the controls
    // are shown.
    simctl::SetAbilityError(kDemoRecorderId, 1, 23);
    ASSERT_NE(nullptr, Files());
    EXPECT_EQ(std::make_pair(true, true), shown()) << "not parsed";

    AddDemoRecorderCopy(QJsonObject{
        {"id", "files-2301"}, {"address", "192.0.2.134"}, {"serial", "KS-FILES-134"}, {"deviceType", 2301}});
    ASSERT_NE(nullptr, Files("192.0.2.134"));
    // This type keeps the status column but has no filter box, so the two controls cannot share
    // one condition.
    EXPECT_EQ(std::make_pair(false, true), shown()) << "2301";
}

// ---- backup ----

TEST_F(FileSearchPagesTest, TickedFilesAreBackedUpTwentyABlockWithTheirRows) {
    ASSERT_TRUE(simctl::SetRecordings(kDemoRecorderId, kFileSearchIpCamera01, Recordings(50)));
    ASSERT_NE(nullptr, Files());
    SearchRecords();
    ASSERT_EQ(50, RecordTable().GetRowCount());
    // 45 of the 50 rows are ticked, enough for two full blocks of 20 and one of 5. Each recording
    // is 1,024KB, so the dialog opens with a total of 45.00MB.
    std::vector<int> rows;
    for (int row = 1; row <= 45; ++row) {
        rows.push_back(row);
    }
    Tick(RecordTable(), rows);
    // Every block is refused by the disk, so that each names its rows.
    ASSERT_TRUE(simctl::SetBackupOutcomes(kDemoRecorderId, {101, 101, 101}));
    // Makes the fixture carry out the backup. Without it the dialog's opening and total are noted
    // but no block is sent, as in the test of large files.
    m_runBackup = true;
    TakeEvents();
    m_files->Form()->m_pFileBackupBtn->click();
    EXPECT_EQ(std::vector<std::string>{"backup 45.00MB"}, TakeEvents());
    EXPECT_EQ((std::vector<std::string>{"items=20 disk=HDD 1 player=0", "items=20 disk=HDD 1 player=0",
                                        "items=5 disk=HDD 1 player=0"}),
              Details("NET_DVR_BackupByName"));
    std::vector<std::string> named;
    // Of the lines the dialog wrote, only those naming files are kept, cut at the colon, so the
    // comparison does not depend on the reason that follows.
    for (const std::string& line : m_backupLines) {
        if (line.rfind("File ", 0) == 0) {
            named.push_back(line.substr(0, line.find(':')));
        }
    }
    EXPECT_EQ((std::vector<std::string>{"File 1 - 20", "File 21 - 40", "File 41 - 45"}), named);

    // Rows apart make one block spanning them.
    for (int row = 1; row <= 50; ++row) {
        // Sets every row, so the ticks of the first backup are cleared as well. Table rows count
        // from 0, one less than the number shown.
        RecordTable().SetCheckState(row - 1, 0, row == 2 || row == 5 || row == 9);
    }
    simctl::ClearCallLog();
    // The lines of the first backup would otherwise still be there and could be mistaken for those
    // of the second.
    m_backupLines.clear();
    ASSERT_TRUE(simctl::SetBackupOutcomes(kDemoRecorderId, {101}));
    m_files->Form()->m_pFileBackupBtn->click();
    EXPECT_EQ(std::vector<std::string>{"backup 3.00MB"}, TakeEvents());
    EXPECT_EQ(std::vector<std::string>{"items=3 disk=HDD 1 player=0"}, Details("NET_DVR_BackupByName"));
    bool spanned = false;
    // The line says "File 2 - 9" although the block has only three items: the range names the
    // first and last ticked row, not everything between them.
    for (const std::string& line : m_backupLines) {
        spanned = spanned || line.rfind("File 2 - 9:", 0) == 0;
    }
    EXPECT_TRUE(spanned);
}

TEST_F(FileSearchPagesTest, LargeFilesAddUpPastFourGibibytes) {
    // Each file has the largest size that 32 bits hold. The sum is 12,884,901,885 bytes, which
    // rounds to 12288.00MB; added up in 32 bits it would wrap and show about 4096.
    ASSERT_TRUE(simctl::SetRecordings(kDemoRecorderId, kFileSearchIpCamera01, Recordings(3, 0xFFFFFFFFu)));
    ASSERT_NE(nullptr, Files());
    SearchRecords();
    Tick(RecordTable(), {1, 2, 3});
    TakeEvents();
    m_files->Form()->m_pFileBackupBtn->click();
    // 3 x 4,294,967,295 bytes in MB.
    EXPECT_EQ(std::vector<std::string>{"backup 12288.00MB"}, TakeEvents());
}

TEST_F(FileSearchPagesTest, PicturesAreBackedUpFiftyABlockWithAKibibyteTotal) {
    std::vector<simctl::DevicePicture> pictures = Pictures(120);
    // The first two pictures get sizes that are no multiple of 1024, to show that each is cut to
    // whole KiB before adding.
    pictures[0].data.assign(1500, 1);
    pictures[1].data.assign(3000, 2);
    ASSERT_TRUE(simctl::SetChannelPictures(kDemoRecorderId, kFileSearchIpCamera01, pictures));
    ASSERT_NE(nullptr, Files());
    m_files->Form()->m_pSnapshotFileRadio->click();
    SearchPictures();
    ASSERT_EQ(120, SnapshotTable().GetRowCount());
    TakeEvents();

    // Nothing ticked.
    m_files->Form()->m_pFileBackupBtn->click();
    // With nothing ticked the user is told so and no backup dialog opens.
    EXPECT_EQ(std::vector<std::string>{"Information: Please select one file at least."}, TakeEvents());

    // Two pictures of 1,500 and 3,000 bytes: 1 + 2 KiB.
    Tick(SnapshotTable(), {1, 2});
    m_files->Form()->m_pFileBackupBtn->click();
    // 3 KiB is less than a hundredth of a MB, yet the dialog shows 0.01MB and not 0.00MB.
    EXPECT_EQ(std::vector<std::string>{"backup 0.01MB"}, TakeEvents());

    std::vector<int> rows;
    for (int row = 1; row <= 120; ++row) {
        rows.push_back(row);
    }
    Tick(SnapshotTable(), rows);
    m_runBackup = true;
    simctl::ClearCallLog();
    m_files->Form()->m_pFileBackupBtn->click();
    TakeEvents();
    // 120 pictures go out as 50, 50 and 20, through the picture call and not the one for records.
    EXPECT_EQ((std::vector<std::string>{"items=50 disk=HDD 1 player=0", "items=50 disk=HDD 1 player=0",
                                        "items=20 disk=HDD 1 player=0"}),
              Details("NET_DVR_BackupPicture"));
}

TEST_F(FileSearchPagesTest, ATypeWithoutPictureBackupLeavesPictureBackupDoingNothing) {
    AddDemoRecorderCopy(QJsonObject{
        {"id", "files-2205"}, {"address", "192.0.2.135"}, {"serial", "KS-FILES-135"}, {"deviceType", 2205}});
    ASSERT_TRUE(simctl::SetChannelPictures("files-2205", kFileSearchIpCamera01, Pictures(2)));
    Hub("192.0.2.135");
    // The page is made by itself because the window offers no way to it for this type.
    auto snapshot = std::make_unique<CSnapshotFileSearch>(nullptr);
    snapshot->SetDevConfigUnify(m_hub.get());
    snapshot->ShowWnd();
    // Done by hand as Search would do it, since its picture variant goes through the window's
    // page, which does not exist here.
    m_table = snapshot->Form()->m_pSnapshotFileList;
    m_run = SFileSearchRun();
    snapshot->Form()->m_pSnapshotSearchBtn->click();
    QCoreApplication::processEvents();
    // Searching pictures works on this type; only backing them up is left out. The rows are there
    // and get ticked, so an empty selection cannot be the reason that nothing happens.
    ASSERT_EQ(2, m_table->GetRowCount());
    Tick(*m_table, {1, 2});
    TakeEvents();
    simctl::ClearCallLog();
    // Called directly, because the backup button belongs to the window. It must return before a
    // dialog opens and before the device is asked for its disks, and without a message.
    snapshot->BackupSnapshotFile();
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_GetDiskList"));
}

// ---- the window ----

TEST_F(FileSearchPagesTest, ATypeWithoutPictureBackupShowsNoRadioButtonsAndBacksUpRecords) {
    AddDemoRecorderCopy(QJsonObject{
        {"id", "files-2205"}, {"address", "192.0.2.135"}, {"serial", "KS-FILES-135"}, {"deviceType", 2205}});
    ASSERT_NE(nullptr, Files("192.0.2.135"));
    // With one kind of file left to choose there is nothing to switch between, so both buttons are
    // hidden and the record page is the current one.
    EXPECT_TRUE(m_files->Form()->m_pRecordFileRadio->isHidden());
    EXPECT_TRUE(m_files->Form()->m_pSnapshotFileRadio->isHidden());
    ASSERT_NE(nullptr, Record());
    EXPECT_EQ(Record(), m_files->Form()->m_pFileStackWidget->currentWidget());
    TakeEvents();
    // The message about an empty selection shows that the button reached the record page: picture
    // backup on this type would have said nothing.
    m_files->Form()->m_pFileBackupBtn->click();
    EXPECT_EQ(std::vector<std::string>{"Information: Please select one file at least."}, TakeEvents());
}

TEST_F(FileSearchPagesTest, ThePicturePageIsBuiltOnceAndEveryShowingBringsAFreshRecordPage) {
    ASSERT_TRUE(simctl::SetRecordings(kDemoRecorderId, kFileSearchIpCamera01, Recordings(5)));
    ASSERT_NE(nullptr, Files());
    Ui_FileSearch& ui = *m_files->Form();
    EXPECT_FALSE(ui.m_pSnapshotFileRadio->isHidden());
    EXPECT_TRUE(ui.m_pRecordFileRadio->isChecked());
    // The picture page is not made until it is first chosen, so the stack holds one page at this
    // point.
    EXPECT_EQ(nullptr, Snapshot());
    EXPECT_EQ(1, ui.m_pFileStackWidget->count());

    ui.m_pSnapshotFileRadio->click();
    // A QPointer turns null when the page is deleted, which lets the test see below that the page
    // is really gone and not just replaced.
    QPointer<CSnapshotFileSearch> pictures = Snapshot();
    ASSERT_NE(nullptr, pictures.data());
    EXPECT_EQ(pictures.data(), ui.m_pFileStackWidget->currentWidget());
    EXPECT_EQ(1, ui.m_pFileStackWidget->indexOf(pictures));
    ui.m_pRecordFileRadio->click();
    EXPECT_EQ(Record(), ui.m_pFileStackWidget->currentWidget());
    ui.m_pSnapshotFileRadio->click();
    // Switching back and forth keeps the same page object, so its search results survive the
    // switch. Only a new showing discards them.
    EXPECT_EQ(pictures.data(), Snapshot()) << "switched to, not rebuilt";
    EXPECT_EQ(2, ui.m_pFileStackWidget->count());

    // A search, then a new showing with "Snapshot File" still checked.
    ui.m_pRecordFileRadio->click();
    SearchRecords();
    ASSERT_EQ(5, RecordTable().GetRowCount());
    QPointer<CRecordFileSearch> searched = Record();
    ui.m_pSnapshotFileRadio->click();
    // The second showing deletes both pages and makes a new, empty record page. It leaves the
    // radio button alone, so the record page is in front while "Snapshot File" is still checked.
    m_files->ShowWnd();
    EXPECT_TRUE(searched.isNull()) << "the pages are made afresh";
    EXPECT_TRUE(pictures.isNull());
    ASSERT_NE(nullptr, Record());
    EXPECT_EQ(0, RecordTable().GetRowCount());
    EXPECT_EQ(Record(), ui.m_pFileStackWidget->currentWidget());
    EXPECT_TRUE(ui.m_pSnapshotFileRadio->isChecked());
    TakeEvents();
    // Backup follows the checked radio button and not the page in front. That points to a picture
    // page that has not been made yet, so the press does nothing.
    ui.m_pFileBackupBtn->click();
    EXPECT_TRUE(TakeEvents().empty()) << "no picture page to back up from";
}

TEST_F(FileSearchPagesTest, BackupFollowsAParsedBackupSupportAndStaysWithoutTheDocument) {
    ASSERT_NE(nullptr, Files());
    EXPECT_FALSE(m_files->Form()->m_pFileBackupBtn->isHidden());

    // The document is parsed and has a software part without BackupSupport, which is taken as not
    // supported and hides the button.
    simctl::SetAbilityAnswer(kDemoRecorderId, 1,
                             "<BasicCapability version=\"2.0\"><SoftwareCapability><FileLockSupport>true"
                             "</FileLockSupport></SoftwareCapability></BasicCapability>");
    ASSERT_NE(nullptr, Files());
    EXPECT_TRUE(m_files->Form()->m_pFileBackupBtn->isHidden());

    // Without the document the button keeps the state it has in the form. Files() builds a new
    // window each time, so the hiding above does not carry over and the button is shown again.
    simctl::SetAbilityError(kDemoRecorderId, 1, 23);
    ASSERT_NE(nullptr, Files());
    EXPECT_FALSE(m_files->Form()->m_pFileBackupBtn->isHidden());
}

}  // namespace filesearchpages
}  // namespace ykremwindow
