/*
 * Drives the matrix log page against a simulated device and checks its form, filters, search and
 * backup. A search test gives the simulated panel its entries, sets the filter boxes, presses
 * Search and then compares the table, the recorded SDK calls and the dialogs, which are noted as
 * event texts. The search thread hands its rows to the page in posted events of up to fifty rows
 * and waits for them to be taken before it goes on. The matrix model is shared by the whole
 * process, so the fixture logs it in before building the page and unbinds it afterwards.
 */
#include "devlog/CShowLog.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDomDocument>
#include <QFile>
#include <QGridLayout>

#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

#include "CMatrix.h"
#include "CutTexts.h"
#include "CPageContext.h"
#include "CYKRemErrorCode.h"
#include "Public/CModalSeam.h"
#include "Public/ComboBox/CPathComboBox.h"
#include "Public/DeviceLog/CRemoteLogTrans.h"
#include "Public/Dialog/CLogBackup.h"
#include "Public/Dialog/CProgress.h"
#include "Public/Dialog/ChaseDialog.h"
#include "Public/Layout/CPageStackFitter.h"
#include "Public/ProgramFont.h"
#include "Public/Table/CTableView.h"
#include "Public/Table/RemoteLogEvent.h"
#include "TestDir.h"
#include "Zul.h"
#include "devlog/CRemoteLog.h"
#include "devlog/RemoteLogEventMatrix.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "remoteconfig/LogPageTestData.h"
#include "remoteconfig/RecordingPageServices.h"
#include "sim/AdvanceClock.h"
#include "simctl/SimControl.h"
#include "simctl/SimLogControl.h"
#include "ui_DlgRemoteLog.h"
#include "ui_ShowLog.h"

namespace ykremwindow {
namespace mxlogpage {

using YKConfig::ChaseDialog;
using YKConfig::CLogBackup;
using YKConfig::CMatrix;
using YKConfig::CProgress;
using YKConfig::CRemoteLogTrans;
using YKConfig::CShowLog;
using YKConfig::CTableView;
using YKConfig::CTreeViewItem;
using YKConfig::ProgressInfo;
using YKConfig::RemoteLogEventMatrix;

// The id selects the panel when a test sets its log, and the address is used to log in. Both have
// to match the JSON below.
const char kMxLogPagePanelId[] = "mxlog-page";
const char kMxLogPagePanelAddress[] = "192.0.2.135";
const char kMxLogPagePanel[] =
    R"({"id": "mxlog-page", "address": "192.0.2.135", "password": "Demo12345", "deviceType": 100})";
// The page searches board 0xFE, so entries with this number must stay out of the table.
constexpr int kMxLogOtherBoard = 3;

// The day the held clock shows: the page's default range.
QDateTime MxLogNoon() { return QDateTime(QDate(2026, 3, 10), QTime(12, 0, 0)); }

// `count` operations of the main panel's own log, a minute apart from noon,
// with an entry of another board after every tenth.
std::vector<simctl::DeviceLogEntry> MxLogEntries(int count, bool otherBoards = false) {
    std::vector<simctl::DeviceLogEntry> entries;
    for (int i = 0; i < count; ++i) {
        simctl::DeviceLogEntry entry;
        // The largest log used here has 120 entries, the last at 13:59, so they all lie within the
        // default range of that day.
        entry.time = MxLogNoon().toSecsSinceEpoch() + 60 * i;
        entry.major = 3;
        // Even indexes give 0x70, Remote Login, and odd ones 0xA3, Set All Subsystem Parameters,
        // so neighbouring rows can be told apart by their minor type.
        entry.minor = i % 2 == 0 ? 0x70 : 0xA3;
        entry.netUser = "admin";
        entry.address = "192.0.2.77";
        entry.info = "entry " + std::to_string(i + 1);
        entries.push_back(entry);
        // Entries 10, 20 and so on are followed by a foreign one at the same time: a count of 120
        // gives 132 entries, of which 120 are the panel's own.
        if (otherBoards && i % 10 == 9) {
            simctl::DeviceLogEntry other = entry;
            other.board = kMxLogOtherBoard;
            other.info = "board 3 entry";
            entries.push_back(other);
        }
    }
    return entries;
}

// Gives the recorded arguments of the calls that open a search, in call order, and passes over
// other SDK calls.
std::vector<std::string> MxLogSearchDetails() {
    std::vector<std::string> details;
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        if (call.function == "NET_DVR_FindDVRLog_Matrix") {
            details.push_back(call.detail);
        }
    }
    return details;
}

using SMxLogRun = logpagedata::SLogRun;
using MxLogPageDialogs = logpagedata::LogPageDialogs<CShowLog>;

// The page on its own, as a free-standing dialog, over a matrix main panel
// the matrix model is logged in to, on a clock held at noon.
class MatrixLogPageTest : public DeviceConfigWindowFixture {
protected:
    void SetUp() override {
        DeviceConfigWindowFixture::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so it has to be asked
        // for here before going on.
        if (HasFatalFailure()) {
            return;
        }
        // Modal dialogs are answered by m_dialogs, as there is no user to close them.
        m_dialogAnswer = [this](QDialog& dialog) { return m_dialogs.Answer(dialog); };
        std::string error;
        ASSERT_TRUE(simctl::AddDevice(kMxLogPagePanel, &error)) << error;
        m_panel = LoginTo(kMxLogPagePanelAddress);
        ASSERT_GE(m_panel, 0);
        YKConfig::Singleton<CMatrix>::instance()->Init(m_panel);
        // The clock has to be held before the page is built, since the page takes its default time
        // range from the day it shows.
        ZUL_Clock_SetManual(MxLogNoon().toMSecsSinceEpoch());
        m_own = std::make_unique<CShowLog>(nullptr);
        m_page = m_own.get();
        // Drops the calls made by the login and the set-up, so that the counts in a test start at
        // zero.
        simctl::ClearCallLog();
    }
    void TearDown() override {
        // The page goes first, while the model is still bound and the device fixture still stands,
        // since it may have a search thread to end.
        m_own.reset();
        m_page = nullptr;
        // The model is the process's: the next test finds no login in it.
        YKConfig::Singleton<CMatrix>::instance()->Unbind();
        DeviceConfigWindowFixture::TearDown();
        ZUL_Clock_UseReal();
    }

    // Both accessors go through m_page at each call, so they follow a test that puts another page
    // in its place.
    Ui_ShowLog& Ui() const { return *m_page->Form(); }
    CTableView& Table() const { return *m_page->Form()->m_pLogTreeView; }

    // The three numbers are the items' codes, not their positions: major 3 is Operation, which
    // stands third in its box at index 2.
    void ChooseQuery(int mode, int major = 0, int minor = 0) {
        logpagedata::ChooseQuery(Ui().m_pcomboBox_Mode, Ui().m_pcomboBox_Main, Ui().m_pcomboBox_Minor, mode, major,
                                 minor);
    }

    // Presses the button and returns what was seen: how many progress dialogs were shown, their
    // steps and the dialog's result. `during` gets the open progress dialog, so a test can act in
    // the middle of a search.
    SMxLogRun Search(std::function<void(CProgress&)> during = nullptr) {
        return m_dialogs.Search(Ui().m_ppushButton_Search, std::move(during));
    }

    // A first search that fills the table, so that a case after it shows
    // that it cleared the table.
    void FillTable(int rows) {
        ChooseQuery(0);
        EXPECT_EQ(1, Search().shown);
        ASSERT_EQ(rows, Table().GetRowCount());
        TakeEvents();
        simctl::ClearCallLog();
    }

    int m_panel = -1;
    std::unique_ptr<CShowLog> m_own;
    CShowLog* m_page = nullptr;
    // Declared after m_page because members are built in that order and this one is given m_page,
    // which is still null then and is set in SetUp.
    MxLogPageDialogs m_dialogs{m_page, m_events};
};

TEST_F(MatrixLogPageTest, TheFormHasItsCellsSizesAndTabOrder) {
    QWidget* content = m_page->GetSetUpUiWidget();
    auto* grid = content->findChild<QGridLayout*>(QStringLiteral("gridLayout"));
    ASSERT_NE(nullptr, grid);
    const struct {
        QWidget* widget;
        int row, column, rowSpan, columnSpan;
        QSize minimum, maximum;  // an invalid size: not fixed by the form
    } cells[] = {
        {Ui().label_32, 0, 0, 1, 1, {90, 20}, {90, 20}},
        {Ui().m_pcomboBox_Mode, 0, 1, 1, 1, {140, 20}, {140, 20}},
        {Ui().label_33, 1, 0, 1, 1, QSize(), QSize()},
        {Ui().m_pcomboBox_Main, 1, 1, 1, 1, {140, 20}, {140, 20}},
        {Ui().label_34, 1, 3, 1, 1, {90, 20}, {90, 20}},
        {Ui().m_pcomboBox_Minor, 1, 4, 1, 1, {140, 20}, {140, 20}},
        {Ui().m_ppushButton_Search, 1, 5, 2, 1, {90, 46}, QSize()},
        {Ui().label_35, 2, 0, 1, 1, QSize(), QSize()},
        {Ui().m_pdateTimeEdit_Start, 2, 1, 1, 1, {140, 20}, {140, 20}},
        {Ui().label_36, 2, 3, 1, 1, {90, 20}, {90, 20}},
        {Ui().m_pdateTimeEdit_Stop, 2, 4, 1, 1, {140, 20}, {140, 20}},
        {Ui().m_pLogTreeView, 3, 0, 1, 7, QSize(), QSize()},
    };
    for (const auto& c : cells) {
        SCOPED_TRACE(c.widget->objectName().toStdString());
        // A widget missing from the grid has index -1, for which getItemPosition leaves these
        // values alone. They then stay -1 and match no expected cell.
        int row = -1, column = -1, rowSpan = -1, columnSpan = -1;
        grid->getItemPosition(grid->indexOf(c.widget), &row, &column, &rowSpan, &columnSpan);
        EXPECT_EQ(c.row, row);
        EXPECT_EQ(c.column, column);
        EXPECT_EQ(c.rowSpan, rowSpan);
        EXPECT_EQ(c.columnSpan, columnSpan);
        // A default QSize is -1 by -1 and not valid, which is how a row of the table opts out of a
        // size check.
        if (c.minimum.isValid()) {
            EXPECT_EQ(c.minimum, c.widget->minimumSize());
        }
        if (c.maximum.isValid()) {
            EXPECT_EQ(c.maximum, c.widget->maximumSize());
        }
    }
    EXPECT_EQ(90, Ui().m_pBtnBackupLog->minimumWidth());
    EXPECT_EQ(QString("Backup"), Ui().m_pBtnBackupLog->text());
    EXPECT_EQ(QString("Search Mode:"), Ui().label_32->text());
    EXPECT_EQ(QString("Major Type:"), Ui().label_33->text());

    // The order Tab walks, among the form's fields.
    const QList<QWidget*> fields{Ui().m_pcomboBox_Mode,      Ui().m_pcomboBox_Main,     Ui().m_pcomboBox_Minor,
                                 Ui().m_pdateTimeEdit_Start, Ui().m_pdateTimeEdit_Stop, Ui().m_ppushButton_Search,
                                 Ui().m_pLogTreeView};
    QList<QWidget*> walked;
    QWidget* at = Ui().m_pcomboBox_Mode;
    // The focus chain is a ring that also runs through widgets not listed here, so those are
    // skipped. The cap of 200 steps ends the walk if a field is not in the ring, and the lists
    // then differ.
    for (int step = 0; step < 200 && walked.size() < fields.size(); ++step, at = at->nextInFocusChain()) {
        if (fields.contains(at) && !walked.contains(at)) {
            walked << at;
        }
    }
    EXPECT_EQ(fields, walked);
}

TEST_F(MatrixLogPageTest, FiltersOfferTheMatrixTextsInCodeOrderEachWithItsTooltip) {
    EXPECT_EQ(QStringList({"All", "By Type", "By Time", "By Type and Time"}),
              logpagedata::Items(*Ui().m_pcomboBox_Mode));
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3}), logpagedata::Codes(*Ui().m_pcomboBox_Mode));
    EXPECT_EQ(QStringList({"All", "Exception", "Operation"}), logpagedata::Items(*Ui().m_pcomboBox_Main));
    EXPECT_EQ((std::vector<int>{0, 2, 3}), logpagedata::Codes(*Ui().m_pcomboBox_Main));
    EXPECT_EQ(QStringList({"All"}), logpagedata::Items(*Ui().m_pcomboBox_Minor));
    // The page opens in mode All, which uses neither the types nor the times, so these four fields
    // start disabled.
    for (QWidget* off : std::initializer_list<QWidget*>{Ui().m_pcomboBox_Main, Ui().m_pcomboBox_Minor,
                                                        Ui().m_pdateTimeEdit_Start, Ui().m_pdateTimeEdit_Stop}) {
        EXPECT_FALSE(off->isEnabled()) << off->objectName().toStdString();
    }
    EXPECT_EQ(QString("2026-03-10 00:00:00"), Ui().m_pdateTimeEdit_Start->text());
    EXPECT_EQ(QString("2026-03-10 23:59:59"), Ui().m_pdateTimeEdit_Stop->text());
    EXPECT_EQ(9, Table().model()->columnCount());
    EXPECT_EQ(QString("Channel Name"), Table().model()->headerData(7, Qt::Horizontal).toString());
    EXPECT_EQ(480, Table().columnWidth(8));

    // The codes are in the order the box has to show them, rising, with 0 for All in front.
    const std::vector<int> exceptions{0,    0x22, 0x26, 0x27, 0x31, 0x32, 0x33, 0x34,
                                      0x35, 0x36, 0x37, 0x38, 0x39, 0x3A, 0x3B, 0x3C};
    const std::vector<int> operations{0,    0x41, 0x43, 0x70, 0x71, 0x76, 0x77, 0x7B, 0x7E, 0x86, 0x87,
                                      0x89, 0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7, 0xA8};
    const struct {
        int major;
        std::vector<int> codes;
        // Code 0x41 is listed twice, once with the text from CRemoteLogTrans and once spelled out,
        // so the page has to agree with that shared lookup and with the literal.
        std::vector<std::pair<int, QString>> texts;  // a few by code
        // clang-format off
    } mains[] = {
        {2, exceptions, {{0, "All"}, {0x22, "Illegal Access"}, {0x36, "Memory Status Execption"},
                         {0x3B, "RS485 connect Recovery"}, {0x3C, "Sub Board Start Exceptionly"}}},
        {3, operations, {{0x41, CRemoteLogTrans().GetLogMinorType(3, 0x41)}, {0x41, "Turn On"},
                         {0x70, "Remote Login"}, {0xA3, "Set All Subsystem Parameters"},
                         {0xA5, "Set Plan Cyclle Group"}, {0xA8, "Matrix Switch to Stop Trans Audio"}}},
    };
    // clang-format on
    logpagedata::Choose(Ui().m_pcomboBox_Mode, 1);
    for (const auto& m : mains) {
        SCOPED_TRACE(m.major);
        logpagedata::Choose(Ui().m_pcomboBox_Main, m.major);
        QComboBox& minor = *Ui().m_pcomboBox_Minor;
        EXPECT_EQ(m.codes, logpagedata::Codes(minor));
        EXPECT_EQ(logpagedata::Items(minor), logpagedata::Items(minor, Qt::ToolTipRole));
        EXPECT_FALSE(logpagedata::Items(minor).contains(QString())) << "every code has its text";
        for (const auto& text : m.texts) {
            // A code missing from the box gives findData -1 and thereby an empty text, so it fails
            // here as well.
            EXPECT_EQ(text.second, minor.itemText(minor.findData(text.first))) << text.first;
        }
    }
    logpagedata::Choose(Ui().m_pcomboBox_Main, 0);
    EXPECT_EQ(QStringList({"All"}), logpagedata::Items(*Ui().m_pcomboBox_Minor));
    // Back at major type All the single item has an empty tooltip, while under major types 2 and 3
    // the item All carries its own text as tooltip.
    EXPECT_EQ(QStringList({""}), logpagedata::Items(*Ui().m_pcomboBox_Minor, Qt::ToolTipRole));
    // The tables stay whole whatever the box was given.
    EXPECT_EQ(exceptions.size(), m_page->ExceptionTexts().size());
    EXPECT_EQ(operations.size(), m_page->OperationTexts().size());
}

TEST_F(MatrixLogPageTest, ModesEnableTheirFiltersAndAHiddenChoiceStillGoesToTheSearch) {
    ASSERT_TRUE(simctl::SetDeviceLog(kMxLogPagePanelId, MxLogEntries(4)));
    // Chosen in mode 1, where the type boxes are enabled. The loop below ends with mode 0, so the
    // search runs while this choice is kept but disabled.
    ChooseQuery(1, 3, 0xA3);
    const struct {
        int mode;
        bool types, times;
    } modes[] = {{1, true, false}, {2, false, true}, {3, true, true}, {0, false, false}};
    for (const auto& m : modes) {
        SCOPED_TRACE(m.mode);
        logpagedata::Choose(Ui().m_pcomboBox_Mode, m.mode);
        EXPECT_EQ(m.types, Ui().m_pcomboBox_Main->isEnabled());
        EXPECT_EQ(m.types, Ui().m_pcomboBox_Minor->isEnabled());
        EXPECT_EQ(m.times, Ui().m_pdateTimeEdit_Start->isEnabled());
        EXPECT_EQ(m.times, Ui().m_pdateTimeEdit_Stop->isEnabled());
        EXPECT_EQ(3, Ui().m_pcomboBox_Main->currentData().toInt()) << "kept while disabled";
        EXPECT_EQ(0xA3, Ui().m_pcomboBox_Minor->currentData().toInt());
    }
    EXPECT_EQ(1, Search().shown);
    // The hidden choice is passed on as it stands: 0xA3 is 163, and board 254 is 0xFE, the main
    // panel's own. Two of the four entries have that minor type, so the four rows below show that
    // mode 0 does not filter by it.
    EXPECT_EQ(std::vector<std::string>{"mode=0 major=3 minor=163 board=254"}, MxLogSearchDetails());
    const simctl::CallRecord call = simctl::CallLog().front();
    EXPECT_EQ(m_panel, call.login) << "the matrix model's login";
    // Mode "All" reads every entry of the panel, whatever the hidden filter.
    EXPECT_EQ(4, Table().GetRowCount());
}

TEST_F(MatrixLogPageTest, OnlyTheTimeModesRefuseAReversedSpanAndEqualTimesAreSearched) {
    ASSERT_TRUE(simctl::SetDeviceLog(kMxLogPagePanelId, MxLogEntries(3)));
    const QDateTime later = MxLogNoon().addSecs(3600);
    const QDateTime earlier = MxLogNoon().addSecs(-3600);
    // In modes 0 and 1 the time fields are disabled, so a reversed span there must not stop the
    // search. Equal times count as a valid span in every mode.
    const struct {
        int mode;
        QDateTime start, stop;
        bool searched;
    } spans[] = {
        {1, later, earlier, true},   {2, later, earlier, false},  {3, later, earlier, false},
        {0, earlier, earlier, true}, {1, earlier, earlier, true}, {2, earlier, earlier, true},
        {3, earlier, earlier, true}, {2, earlier, later, true},
    };
    for (const auto& s : spans) {
        SCOPED_TRACE(testing::Message() << "mode " << s.mode << " searched " << s.searched);
        // Gives the table three rows before each case, so that the zero rows after a refusal show
        // that it was cleared.
        FillTable(3);
        // Modes 1 and 3 filter by type and get major type 3, while modes 0 and 2 leave it at All.
        ChooseQuery(s.mode, s.mode % 2 == 1 ? 3 : 0);
        Ui().m_pdateTimeEdit_Start->setDateTime(s.start);
        Ui().m_pdateTimeEdit_Stop->setDateTime(s.stop);
        const SMxLogRun run = Search();
        EXPECT_EQ(s.searched ? 1 : 0, run.shown);
        EXPECT_EQ(s.searched ? 1u : 0u, simctl::CountCalls("NET_DVR_FindDVRLog_Matrix"));
        const std::vector<std::string> events = TakeEvents();
        if (s.searched) {
            // A search may find entries or none, depending on the span. Mode 2 from 11:00 to 13:00
            // covers the entries from noon on, but 11:00 to 11:00 covers none and ends in the
            // message.
            EXPECT_TRUE(events.empty() || events == std::vector<std::string>{"Information: No log found!"});
        } else {
            EXPECT_EQ(0, Table().GetRowCount());
            EXPECT_EQ(std::vector<std::string>{"Information: The start time should be earlier than end time."}, events);
        }
    }
}

TEST_F(MatrixLogPageTest, WithoutAMatrixLoginTheTableIsClearedAndNoLogFound) {
    ASSERT_TRUE(simctl::SetDeviceLog(kMxLogPagePanelId, MxLogEntries(5)));
    FillTable(5);
    // Takes the login away after a search that worked, so the page has to ask the model again at
    // each press rather than rely on an earlier login.
    YKConfig::Singleton<CMatrix>::instance()->Unbind();
    const SMxLogRun run = Search();
    EXPECT_EQ(0, run.shown);
    EXPECT_EQ(0, Table().GetRowCount());
    EXPECT_EQ(std::vector<std::string>{"Information: No log found!"}, TakeEvents());
    // FillTable emptied the call log, so this shows that the press reached the SDK with no call
    // whatever.
    EXPECT_TRUE(simctl::CallLog().empty());
    EXPECT_FALSE(m_page->SearchThread().isRunning());
}

TEST_F(MatrixLogPageTest, ASearchListsThePanelsOwnEntriesFiftyAtATimeAndAnEmptyRangeFindsNone) {
    ASSERT_TRUE(simctl::SetDeviceLog(kMxLogPagePanelId, MxLogEntries(120, true)));
    ChooseQuery(1, 3);
    const SMxLogRun run = Search();
    EXPECT_EQ(1, run.shown);
    // Each pair is the rows so far and the percentage told with them, rounded down: 50 of 120 is
    // 41.6 and gives 41, 100 of 120 is 83.3 and gives 83. The twelve foreign entries do not count
    // towards the total.
    EXPECT_EQ((std::vector<std::pair<int, int>>{{50, 41}, {100, 83}, {120, 100}}), run.steps);
    EXPECT_EQ(int(QDialog::Accepted), run.result);
    EXPECT_FALSE(m_page->SearchThread().isRunning());
    ASSERT_EQ(120, Table().GetRowCount());
    QStringList expected;
    for (int i = 1; i <= 120; ++i) {
        expected << QStringLiteral("entry %1").arg(i);
    }
    EXPECT_EQ(expected, logpagedata::Column(Table(), 8)) << "no entry of another board";
    EXPECT_EQ(QString("1"), Table().GetText(0, 0));
    // Row numbers run on across the batches instead of starting again at 1 with each.
    EXPECT_EQ(QString("120"), Table().GetText(119, 0));
    EXPECT_EQ(QString("2026-03-10 12:00:00"), Table().GetText(0, 1));
    EXPECT_EQ(QString("Operation"), Table().GetText(0, 2));
    EXPECT_EQ(QString("Remote Login"), Table().GetText(0, 3));
    EXPECT_EQ(QString("Set All Subsystem Parameters"), Table().GetText(1, 3));
    EXPECT_EQ(QString("admin"), Table().GetText(0, 4));
    EXPECT_EQ(QString("192.0.2.77"), Table().GetText(0, 6));
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_FindLogClose_V30"));

    // The entries all lie on the held day, so an hour of the day before opens a search that ends
    // without a row. The progress dialog has to close even though no rows came in.
    ChooseQuery(2);
    const QDateTime yesterday = MxLogNoon().addDays(-1);
    Ui().m_pdateTimeEdit_Start->setDateTime(yesterday);
    Ui().m_pdateTimeEdit_Stop->setDateTime(yesterday.addSecs(3600));
    const SMxLogRun empty = Search();
    EXPECT_EQ(1, empty.shown);
    EXPECT_EQ(int(QDialog::Accepted), empty.result) << "the progress closes";
    EXPECT_EQ(0, Table().GetRowCount());
    EXPECT_EQ(std::vector<std::string>{"Information: No log found!"}, TakeEvents());
    EXPECT_FALSE(m_page->SearchThread().isRunning());
    // The calls were not cleared between the two searches, so this counts the close of both. Each
    // opened search is closed once, found rows or not.
    EXPECT_EQ(2u, simctl::CountCalls("NET_DVR_FindLogClose_V30"));
}

// No window of the library hosts the page; one that shows it at the
// program's font fits it as the windows fit their pages: its labels, time
// fields and columns, laid out for a smaller font, grow to their texts and
// to the rows a search brings, the table scrolling sideways to them.
TEST_F(MatrixLogPageTest, AFittedSearchReadsWholeAtTheProgramsFont) {
    const QFont before = QApplication::font();
    // The font has to be in place before the new page is built, so that its widgets start out with
    // it and the fitting measures their texts at that size.
    QApplication::setFont(KeloProgramFont());
    m_own = std::make_unique<CShowLog>(nullptr);
    // The old page is gone once m_own takes the new one, so m_page has to be set again before the
    // accessors or the search use it.
    m_page = m_own.get();
    YKConfig::CPageStackFitter::FitPage(m_page);
    m_page->resize(760, 528);
    m_page->show();
    ASSERT_TRUE(simctl::SetDeviceLog(kMxLogPagePanelId, MxLogEntries(6)));
    ChooseQuery(1, 3);
    EXPECT_EQ(1, Search().shown);
    ASSERT_EQ(6, Table().GetRowCount());
    // Lets posted layout work run, so that the texts are measured at the sizes the page ends up
    // with.
    QCoreApplication::processEvents();
    const std::vector<std::string> cut = DescribeEachCutText(FindCutTexts(m_page));
    EXPECT_TRUE(cut.empty()) << cut.size() << " cut, first: " << (cut.empty() ? "" : cut[0]);
    m_page->hide();
    // The font belongs to the application and would otherwise carry over into the tests that
    // follow.
    QApplication::setFont(before);
    TakeEvents();
}

TEST_F(MatrixLogPageTest, SearchWhileTheThreadStillEndsClearsTheTableAndStartsNothing) {
    ASSERT_TRUE(simctl::SetDeviceLog(kMxLogPagePanelId, MxLogEntries(120)));
    const SMxLogRun run = Search([&](CProgress&) {
        // The action runs when the first batch of rows is in the table, with the thread still at
        // work on the rest.
        logpagedata::AtFirstPage(m_page, [&] {
            ASSERT_TRUE(m_page->SearchThread().isRunning());
            ASSERT_EQ(50, Table().GetRowCount());
            // The press clears the table before it looks at the thread. As the thread still runs,
            // no second search starts and the first one goes on.
            Ui().m_ppushButton_Search->click();
            EXPECT_EQ(0, Table().GetRowCount());
        });
    });
    EXPECT_EQ(1, run.shown) << "no second progress dialog";
    EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_FindDVRLog_Matrix"));
    // The 50 rows of the first batch were cleared by the press, and the other 120 - 50 = 70
    // follow. Their numbers come from the running search, so the first row left reads 51.
    EXPECT_EQ(70, Table().GetRowCount()) << "the pages after the press";
    EXPECT_EQ(QString("51"), Table().GetText(0, 0));
    EXPECT_FALSE(m_page->SearchThread().isRunning());
    // Once it has ended, the next press searches.
    EXPECT_EQ(1, Search().shown);
    EXPECT_EQ(120, Table().GetRowCount());
    EXPECT_EQ(2u, simctl::CountCalls("NET_DVR_FindDVRLog_Matrix"));
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(MatrixLogPageTest, CancelAfterTheFirstPageKeepsItsRowsAndEndsTheThread) {
    ASSERT_TRUE(simctl::SetDeviceLog(kMxLogPagePanelId, MxLogEntries(120)));
    int rowsAtCancel = -1;
    const SMxLogRun run = Search([this, &rowsAtCancel](CProgress& progress) {
        logpagedata::AtFirstPage(m_page, [this, &progress, &rowsAtCancel] {
            rowsAtCancel = Table().GetRowCount();
            // The cancel has to return only after the thread has ended, which is why the next line
            // checks without waiting.
            progress.reject();
            EXPECT_FALSE(m_page->SearchThread().isRunning()) << "the cancel waits for the thread";
        });
    });
    EXPECT_EQ(50, rowsAtCancel);
    EXPECT_EQ(int(QDialog::Rejected), run.result);
    EXPECT_FALSE(m_page->SearchThread().isRunning());
    // A page already on its way may still come in.
    QCoreApplication::processEvents();
    // The table has 50 rows if the cancel came before the second batch was posted and 100 if that
    // batch was already in the event queue. The rows from the first batch stay in both cases.
    EXPECT_TRUE(Table().GetRowCount() == 50 || Table().GetRowCount() == 100) << Table().GetRowCount();
    EXPECT_EQ(QString("1"), Table().GetText(0, 0));
    EXPECT_EQ(QString("entry 50"), Table().GetText(49, 8));
    // A cancelled search also has to give its handle back to the SDK, once.
    EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_FindLogClose_V30"));
    EXPECT_TRUE(TakeEvents().empty());
}

// A search the matrix refuses says why, instead of reading as an empty log,
// and opens neither the progress dialog nor the thread.
TEST_F(MatrixLogPageTest, ARefusedSearchShowsTheMatrixErrorAndStartsNoThread) {
    ASSERT_TRUE(simctl::SetDeviceLog(kMxLogPagePanelId, MxLogEntries(10)));
    const struct {
        uint32_t error;
        const char* text;
    } refusals[] = {
        {13,
         "Error: Get matrix log failed.Error code is XRNetSDK.dll[13].(No privilege. The registered user has no "
         "permission to "
         "perform the current operation of the device.)"},
        {23, "Error: Get matrix log failed.Error code is XRNetSDK.dll[23].(Device doesn't support this function.)"},
    };
    // Atomic because QThread emits started() on the new thread, and the direct connection below
    // runs the count there.
    std::atomic<int> starts{0};
    QObject::connect(
        &m_page->SearchThread(), &QThread::started, m_page, [&starts] { ++starts; }, Qt::DirectConnection);
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.error);
        FillTable(10);
        // FillTable runs a search of its own and so starts the thread. The count is set back after
        // it, to cover the refused search alone.
        starts = 0;
        // Planted after FillTable, as its search would otherwise meet the fault.
        simctl::FailNextCall("NET_DVR_FindDVRLog_Matrix", r.error);
        const SMxLogRun run = Search();
        EXPECT_EQ(0, run.shown);
        EXPECT_EQ(0, Table().GetRowCount());
        EXPECT_EQ(std::vector<std::string>{r.text}, TakeEvents());
        EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_FindDVRLog_Matrix"));
        EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_FindNextLog_MATRIX")) << "no thread read";
        EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_FindLogClose_V30"));
        EXPECT_FALSE(m_page->SearchThread().isRunning());
        EXPECT_EQ(0, starts);
        // The error has to be left as the last one for the interface too, with the SDK's number as
        // its second part.
        EXPECT_EQ(Pair(1, static_cast<int>(r.error)), CYKRemErrorCode::GetInstance()->GetYKRemInterLastError());
        simctl::ClearFaults();
    }
    // The refusal leaves the page ready for the next search.
    ChooseQuery(0);
    EXPECT_EQ(1, Search().shown);
    EXPECT_EQ(10, Table().GetRowCount());
}

// A search that opened but whose fetch failed found nothing because of it:
// the page names the error the search thread met, not an empty log, and
// not the GUI thread's own last error.
TEST_F(MatrixLogPageTest, ASearchWhoseFetchFailsSaysWhyRatherThanNoLogFound) {
    ASSERT_TRUE(simctl::SetDeviceLog(kMxLogPagePanelId, MxLogEntries(10)));
    ChooseQuery(0);
    // Plants a different error, 77, on the GUI thread. A page that read its own thread's last
    // error would show that number instead of the 10 met by the search thread.
    CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, 77);
    // Opening the search still works and only the fetch fails, so the progress dialog is shown and
    // the error comes to light after the thread has started.
    simctl::FailNextCall("NET_DVR_FindNextLog_MATRIX", NET_DVR_NETWORK_RECV_TIMEOUT);
    const SMxLogRun run = Search();
    EXPECT_EQ(1, run.shown);
    EXPECT_EQ(0, Table().GetRowCount());
    const std::vector<std::string> told = TakeEvents();
    ASSERT_EQ(1u, told.size());
    // A position of 0 means that the message begins with this text. The explanation after the code
    // is left out of the comparison.
    EXPECT_EQ(0u, told[0].find("Error: Get matrix log failed.Error code is XRNetSDK.dll[10].")) << told[0];
    // The failed fetch must not keep the search from being closed.
    EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_FindLogClose_V30"));
    EXPECT_FALSE(m_page->SearchThread().isRunning());

    // The next search that ends at the log's end lists it again.
    EXPECT_EQ(1, Search().shown);
    EXPECT_EQ(10, Table().GetRowCount());
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(MatrixLogPageTest, BackupWritesTheTableOrSaysWhyNot) {
    ASSERT_TRUE(simctl::SetDeviceLog(kMxLogPagePanelId, MxLogEntries(120)));
    // With an empty table the page says so at once, before the dialog that asks for a path.
    Ui().m_pBtnBackupLog->click();
    EXPECT_EQ(std::vector<std::string>{"Information: No log files can be backed up."}, TakeEvents());

    FillTable(120);
    kelotest::TestDir dir;
    // A name without an extension gets .xml, so "today" becomes "today.xml", while "kept.xml.old"
    // has one and stays as it is. The last path lies in a folder that does not exist, so the
    // writer cannot open it.
    const struct {
        std::string chosen, written;
        const char* result;
    } files[] = {
        {"today", "today.xml", "Information: Backup successful."},
        {"kept.xml.old", "kept.xml.old", "Information: Backup successful."},
        {"missing/folder/log.xml", "", "Information: Open file failed!"},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.chosen);
        // The path with which the backup dialog will be answered, so it has to be set before the
        // click.
        m_dialogs.m_backupPath = QString::fromStdString(dir.File(f.chosen));
        Ui().m_pBtnBackupLog->click();
        // The failing case goes through the same dialogs as the good ones and differs in the last
        // message alone.
        EXPECT_EQ((std::vector<std::string>{"backup dialog", "busy Writing...", f.result}), TakeEvents());
        if (f.written.empty()) {
            continue;
        }
        QFile file(QString::fromStdString(dir.File(f.written)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QDomDocument document;
        ASSERT_TRUE(document.setContent(&file));
        EXPECT_EQ(1, document.elementsByTagName(QStringLiteral("RemoteLog")).count());
        const QDomNodeList logs = document.elementsByTagName(QStringLiteral("Log"));
        // One Log element is expected for each table row. The one at index 1 comes from an odd
        // entry and so carries the text of 0xA3.
        ASSERT_EQ(120, logs.count());
        EXPECT_EQ(QString("Set All Subsystem Parameters"),
                  logs.at(1).firstChildElement(QStringLiteral("MinorType")).text());
    }
    EXPECT_FALSE(QFile::exists(QString::fromStdString(dir.File("kept.xml.old.xml"))));
    EXPECT_EQ(120, Table().GetRowCount());
}

// The device log page's rows share the event number: neither page takes
// the other's.
TEST_F(MatrixLogPageTest, EachLogPageTakesOnlyItsOwnRowEvents) {
    YKConfig::CRemoteLog devicePage(nullptr);
    // The two arrays run in parallel: index 0 is the matrix page with its table, index 1 the
    // device page with its own.
    QObject* pages[] = {m_page, &devicePage};
    CTableView* tables[] = {&Table(), devicePage.Form()->m_pLogTreeView};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        auto* row = new CTreeViewItem(nullptr);
        row->SetData(0, Qt::DisplayRole, QStringLiteral("foreign"));
        // Each page is sent the other's kind of event. Since the event numbers are equal, a page
        // has to look at the class of the event and not just at its type.
        if (i == 0) {
            QCoreApplication::postEvent(pages[i], new YKConfig::RemoteLogEvent({row}, 1, 1));
        } else {
            QCoreApplication::postEvent(pages[i], new RemoteLogEventMatrix({row}, 1, 1));
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(0, tables[i]->GetRowCount());
        // A row that no table took still belongs to the test and is deleted here. One that was
        // taken belongs to its table, and deleting it here would free it twice.
        if (tables[i]->GetRowCount() == 0) {
            delete row;
        }
    }
    EXPECT_TRUE(TakeEvents().empty());
}

// Holds back every row page after the first: the page never takes it, so
// the thread waits for it to be shown.
class MxLogHoldSecondPage : public QObject {
public:
    // The page is the parent, so the filter is destroyed with it. As an event filter it sees the
    // page's events before the page does.
    explicit MxLogHoldSecondPage(QObject* page) : QObject(page) { page->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        // The count goes up for row events alone, because the right side is not evaluated for
        // other types. The first row event makes it 1 and passes through, the second makes it 2
        // and is held.
        if (event->type() != RemoteLogEventMatrix::kType || ++m_pages == 1) {
            return false;
        }
        ++held;
        // Returning true ends the delivery, so the page never learns of these rows and the thread
        // is not released.
        return true;
    }
    int held = 0;

private:
    int m_pages = 0;
};

// Closing the page in the middle of a search: the thread, waiting for its
// second page to be taken, is stopped and joined, and every row goes.
TEST_F(MatrixLogPageTest, DestroyingThePageWhileTheThreadWaitsJoinsItAndFreesEveryRow) {
    ASSERT_TRUE(simctl::SetDeviceLog(kMxLogPagePanelId, MxLogEntries(120)));
    // The slot below adds rows on the search thread while this list is read on the GUI thread, so
    // both take the lock.
    std::mutex handedMutex;
    QList<CTreeViewItem*> handed;
    // The direct connection notes the rows at the moment the thread hands them over, so those of
    // the held batch are counted although the page never takes them.
    QObject::connect(
        &m_page->SearchThread(), &YKConfig::RemoteLogSearchThreadMatrix::SetLogInfoToView, m_page,
        [&](const QList<CTreeViewItem*>& rows, int, int) {
            const std::lock_guard<std::mutex> lock(handedMutex);
            handed.append(rows);
        },
        Qt::DirectConnection);
    auto* hold = new MxLogHoldSecondPage(m_page);
    // The progress dialog is left at once: the page's events run below.
    m_dialogs.m_runProgress = false;
    EXPECT_EQ(1, Search().shown);
    // Search has returned with the thread still running, so the events are pumped here: the first
    // batch goes into the table and the second is held by the filter.
    ASSERT_TRUE(kelotest::AdvanceClockUntil(
        [&] {
            QCoreApplication::processEvents();
            return hold->held == 1;
        },
        5));
    EXPECT_EQ(50, Table().GetRowCount());
    EXPECT_TRUE(m_page->SearchThread().isRunning()) << "waiting for the second page to be taken";
    // Destroys the page while its thread waits, which has to wake and join the thread. The filter
    // is a child of the page and goes with it, so `hold` must not be used after this.
    m_own.reset();
    m_page = nullptr;
    QCoreApplication::processEvents();
    const std::lock_guard<std::mutex> lock(handedMutex);
    // Two batches were handed over, 50 rows shown and 50 held. The last 20 were never handed out,
    // as the thread was stopped while waiting.
    ASSERT_EQ(100, handed.size());
    EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_FindLogClose_V30"));
#if defined(__SANITIZE_ADDRESS__)
    // The pointers are dangling by now and are not followed. The check asks the address sanitizer
    // about their memory, for the 50 rows shown and the 50 held alike.
    for (CTreeViewItem* row : handed) {
        EXPECT_TRUE(__asan_address_is_poisoned(row)) << "row freed";
    }
#endif
}

// Services a context hands the page: the matrix session they name, and the
// searches they are asked to open, passed on to the SDK.
class MxLogServices : public kelotest::CRecordingPageServices {
public:
    // The model is borrowed, not owned, and may be null, which stands for services without a
    // session.
    explicit MxLogServices(CMatrix* matrix) : m_matrix(matrix) {}
    CMatrix* Matrix() override { return m_matrix; }
    long FindMatrixLog(int login, int mode, unsigned major, unsigned minor, tagVEDIOPLATLOG* condition,
                       tagNET_DVR_TIME* start, tagNET_DVR_TIME* stop) override {
        // Noted before the call goes on, so a search that the SDK refuses is recorded as well.
        logins.push_back(login);
        boards.push_back(condition->byDevSequence);
        return NET_DVR_FindDVRLog_Matrix(login, mode, major, minor, condition, start, stop);
    }

    std::vector<int> logins;
    std::vector<int> boards;

private:
    CMatrix* m_matrix;
};

TEST_F(MatrixLogPageTest, TheSessionAndTheSearchComeFromTheContextsServices) {
    ASSERT_TRUE(simctl::SetDeviceLog(kMxLogPagePanelId, MxLogEntries(7)));
    // Services without a session: nothing is asked of the SDK, though the
    // process's matrix model is logged in.
    auto none = std::make_shared<MxLogServices>(nullptr);
    YKConfig::CPageContext context;
    context.SetServices(none);
    m_page->SetPageContext(context);
    ChooseQuery(0);
    // A null model has the same effect as a missing login: no progress dialog, the message that no
    // log was found, and no search asked of the services.
    EXPECT_EQ(0, Search().shown);
    EXPECT_EQ(std::vector<std::string>{"Information: No log found!"}, TakeEvents());
    EXPECT_TRUE(none->logins.empty());
    EXPECT_TRUE(simctl::CallLog().empty());

    // Services with the session: the search opens through them, for the
    // main panel's own board, and its rows reach the table.
    auto own = std::make_shared<MxLogServices>(YKConfig::Singleton<CMatrix>::instance());
    context.SetServices(own);
    // The context is handed to the page again after its services were changed, before the next
    // search is started.
    m_page->SetPageContext(context);
    EXPECT_EQ(1, Search().shown);
    EXPECT_EQ(std::vector<int>{m_panel}, own->logins);
    // 0xFE is the 254 that the SDK's call record shows as the board in the search test above.
    EXPECT_EQ(std::vector<int>{0xFE}, own->boards);
    EXPECT_EQ(7, Table().GetRowCount());
    // The services pass the search on to the SDK once. The first half of the test opened none, so
    // the count for the whole test is one.
    EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_FindDVRLog_Matrix"));
}

}  // namespace mxlogpage
}  // namespace ykremwindow
