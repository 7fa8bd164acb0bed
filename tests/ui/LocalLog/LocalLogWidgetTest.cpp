/*
 * Runs the local log page through searches, filters, backups and link cells, with records stored
 * directly beforehand. Search clicks the button, and the modal progress dialog is handed to a
 * hook, where RunUntilDone moves the held clock until the dialog closes. After that the tests read
 * the table, the toasts and the operation records, since the page records its own searches and
 * backups. The log kind has to be chosen before searching, because a change of kind empties the
 * table.
 */
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "LocalLog/CLocalLogWidget.h"
#include "InfoMgr/FileMgr/CFileMgr.h"
#include "LocalLog/CLogSearchThread.h"
#include "LocalLogFixture.h"
#include "sim/AdvanceClock.h"
#include "ui/CountedThreadSteps.h"
#include "Public/CModalSeam.h"
#include "Public/Dialog/CLogBackup.h"
#include "Public/Dialog/CProgress.h"
#include "Public/Dialog/ChaseDialog.h"
#include "Public/Dialog/SnapShotDialog.h"
#include "Public/Table/TableItemRoles.h"
#include "playback/CBasePlayWnd.h"
#include "ui_CLocalLogWidgetClass.h"

namespace {

using Kelo7310::tagOperationLog;

// Moves the held clock while a modal dialog the seam hands over runs, until
// it closes itself (false after ten seconds of clock time).
bool RunUntilDone(QDialog& dialog, const std::function<void()>& tick = {}) {
    // Set by the finished signal, so it holds for accepted and rejected dialogs alike.
    bool done = false;
    const QMetaObject::Connection finished = QObject::connect(&dialog, &QDialog::finished, [&] { done = true; });
    kelotest::AdvanceClockUntil(
        [&] {
            // Once the dialog has finished, the tick is no longer called, so it can't act on a
            // closed dialog.
            if (tick && !done) {
                tick();
            }
            return done;
        },
        20, 10000);
    // The slot writes to a local variable, so it must not outlive this call, above all when the
    // wait ran out with the dialog still open.
    QObject::disconnect(finished);
    return done;
}

// Holds one page per test, built after the base class has logged in and filled the shared lists. A
// test that changes the user has to build a new page.
class LocalLogWidgetTest : public kelotest::LocalLogFixture {
protected:
    void SetUp() override {
        LocalLogFixture::SetUp();
        m_page = std::make_unique<CLocalLogWidget>();
    }
    void TearDown() override {
        // The page goes before the base class clears the shared models.
        m_page.reset();
        LocalLogFixture::TearDown();
    }

    KeloUiForMac::Ui_CLocalLogWidgetClass& Form() { return *m_page->Form(); }
    int Rows() const { return m_page->Form()->pLocalLogTreeView->GetRowCount(); }
    // Sets both ends in whole seconds since the epoch, the unit in which records are stored, so
    // tests can place the span relative to kLogBase.
    void SetSpan(long start, long stop) {
        Form().pStartTime->setDateTime(QDateTime::fromSecsSinceEpoch(start));
        Form().pEndTime->setDateTime(QDateTime::fromSecsSinceEpoch(stop));
    }
    // A search with its progress dialog run to the end; the number of
    // progress dialogs shown. `shown` runs as the dialog is shown, `tick`
    // between passes of the event loop.
    int Search(const std::function<void(CProgress&)>& tick = {}, const std::function<void(CProgress&)>& shown = {}) {
        // Counts progress dialogs only; another dialog is rejected at once and leaves the count
        // alone.
        int count = 0;
        CModalSeam::ScopedHooks hooks(CModalSeam::MessageHook(), [&](QDialog& dialog) {
            auto* progress = qobject_cast<CProgress*>(&dialog);
            if (progress == nullptr) {
                return int(QDialog::Rejected);
            }
            ++count;
            // Called before the clock moves, so whatever it connects is in place when the dialog
            // starts to run.
            if (shown) {
                shown(*progress);
            }
            EXPECT_TRUE(RunUntilDone(dialog, [&] {
                if (tick) {
                    tick(*progress);
                }
            }));
            return dialog.result();
        });
        // The dialog runs inside this click, so the hooks must already be set, and by the time it
        // returns the dialog is finished.
        m_page->on_pSearchBtn_clicked();
        QCoreApplication::processEvents();
        // The dialog closes with the last rows; the thread ends after them,
        // and the page starts no search before it has.
        EXPECT_TRUE(kelotest::AdvanceClockUntilEnded(m_page->SearchThread()));
        return count;
    }
    std::vector<int> OperationTypes() {
        std::vector<int> types;
        for (const kelotest::OperationRow& row : OperationRows()) {
            types.push_back(row.type);
        }
        return types;
    }

    std::unique_ptr<CLocalLogWidget> m_page;
};

TEST_F(LocalLogWidgetTest, TheSpanOfASearchIsAtMostAMonth) {
    struct Case {
        long start;
        long stop;
        const char* notice;  // null: searched
    };
    // The longest span is 30 days less a second: 30 * 86400 is 2592000, so 2591999 is searched and
    // 2592000 refused. Equal times are a valid span, but an end one second before the start gets
    // the other notice.
    const long day = kLogBase;
    const Case cases[] = {
        {day, day, nullptr},
        {day, day + 2591999, nullptr},
        {day, day + 2592000, "Only support the log query within one month period."},
        {day, day - 1, "The start time should be earlier than  end time."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stop - c.start);
        SetSpan(c.start, c.stop);
        // An accepted search adds exactly one operation record and a refused one adds none, so the
        // count tells whether the search ran.
        const size_t before = OperationRows().size();
        Search();
        if (c.notice == nullptr) {
            EXPECT_TRUE(m_toasts.empty());
            EXPECT_EQ(before + 1, OperationRows().size()) << "the search is recorded";
        } else {
            EXPECT_EQ(std::vector<QString>{c.notice}, m_toasts);
            EXPECT_EQ(before, OperationRows().size());
        }
        // Toasts pile up over the loop, and the next case compares the whole list.
        m_toasts.clear();
    }
    ASSERT_FALSE(OperationRows().empty());
    // The last two cases were refused, so the newest record still belongs to the second one.
    EXPECT_EQ(1300, OperationRows().back().type);
    EXPECT_EQ("Local Log Search", OperationRows().back().content);
}

TEST_F(LocalLogWidgetTest, GroupAndCameraFiltersFollowTheSubType) {
    struct Case {
        int kind;
        int subType;
        bool related;
    };
    // The same sub type can differ between kinds: 0 is related under kind 0 but not under kind 1.
    // The value -1 is related under kinds 0 and 1 but not under 2.
    const Case cases[] = {
        {0, -1, true}, {0, 0, true},   {0, 1, false},  {0, 3, true},   {0, 4, false},   {0, 5, false},
        {0, 7, false}, {0, 8, false},  {0, 10, true},  {0, 901, true}, {0, 1202, true}, {1, -1, true},
        {1, 0, false}, {1, 2, true},   {1, 3, true},   {1, 5, true},   {1, 6, true},    {1, 8, true},
        {1, 9, false}, {1, 21, false}, {2, -1, false}, {2, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << "/" << c.subType);
        Form().pLogTypeCbox->setCurrentIndex(c.kind);
        // The row is looked up by its stored value, since values such as 901 are no positions. The
        // kind has to be set first because the list of sub types depends on it.
        const int row = Form().pMinorTypeCbox->findData(c.subType, Qt::UserRole);
        ASSERT_NE(-1, row);
        Form().pMinorTypeCbox->setCurrentIndex(row);
        // The method and the two selectors must agree, so that a filter is open to choice just
        // when it counts.
        EXPECT_EQ(c.related, m_page->IsRelatedWithStream());
        EXPECT_EQ(c.related, Form().pGroupCbox->isEnabled());
        EXPECT_EQ(c.related, Form().pStreamCBox->isEnabled());
    }
    // The operation category 4 has no row, but counts as related.
    Form().pLogTypeCbox->setCurrentIndex(0);
    // The two kinds share one table and swap columns: kind 0 shows column 7 and hides 4, kind 1
    // does the reverse and renames column 5.
    EXPECT_EQ(QString("Alarm Detail"), Form().pLocalLogTreeView->model()->headerData(5, Qt::Horizontal).toString());
    EXPECT_FALSE(Form().pLocalLogTreeView->isColumnHidden(7));
    EXPECT_TRUE(Form().pLocalLogTreeView->isColumnHidden(4));
    Form().pLogTypeCbox->setCurrentIndex(1);
    EXPECT_EQ(QString("Channel Name"), Form().pLocalLogTreeView->model()->headerData(5, Qt::Horizontal).toString());
    EXPECT_TRUE(Form().pLocalLogTreeView->isColumnHidden(7));
    EXPECT_FALSE(Form().pLocalLogTreeView->isColumnHidden(4));
}

TEST_F(LocalLogWidgetTest, WhoseRecordsAUserFinds) {
    // With a second admin and a second operator, the test can tell a user's own records from those
    // of a peer with the same role.
    ASSERT_NE(nullptr, Users()->RegisterUser("admin", "adminpw", Kelo7310::tagUserData::Admin));
    ASSERT_NE(nullptr, Users()->RegisterUser("admin2", "admin2pw", Kelo7310::tagUserData::Admin));
    ASSERT_NE(nullptr, Users()->RegisterUser("op2", "op2pw", Kelo7310::tagUserData::Operator));
    const char* const names[] = {"root", "admin", "admin2", "op", "op2"};
    int i = 0;
    for (const char* name : names) {
        const unsigned key = Users()->FindUserByName(name)->GetLSH();
        // Each user gets one record with the user's name as content, so the rows found read as a
        // list of users. The times rise by a second per name, which gives the expected lists their
        // order.
        Store<tagOperationLog>(1, kLogBase + i++, [&](tagOperationLog& r, int) {
            r.CurrentUserLSH = key;
            r.enumLogType = tagOperationLog::StartPreview;
            kelotest::SetText(r.Content, name);
        });
    }
    struct Case {
        const char* user;
        const char* password;
        std::vector<QString> found;
    };
    // An operator finds only their own record, an admin finds their own and those of both
    // operators but not the other admin's or root's, and root finds all five.
    const Case cases[] = {
        {"op", "oppw", {"op"}},
        {"admin", "adminpw", {"admin", "op", "op2"}},
        {"root", "rootpw", {"root", "admin", "admin2", "op", "op2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        ASSERT_TRUE(Users()->Login(c.user, c.password));
        // The shared lists reflect whoever is logged in, so they are refilled after the login and
        // before the new page is built.
        ResetSharedModels();
        m_page = std::make_unique<CLocalLogWidget>();
        Form().pLogTypeCbox->setCurrentIndex(1);
        SetSpan(kLogBase, kLogBase + 60);
        EXPECT_EQ(1, Search());
        std::vector<QString> found;
        for (int row = 0; row < Rows(); ++row) {
            found.push_back(Form().pLocalLogTreeView->GetText(row, CLogSearchThread::ColumnContent));
        }
        EXPECT_EQ(c.found, found);
    }
}

TEST_F(LocalLogWidgetTest, RowsArriveInChunksWithTheirProgress) {
    // Two full chunks of 500 and a rest of 201, so the last chunk is a partial one. At one record
    // per second, the hour set below covers them all.
    StoreOperations(1201);
    Form().pLogTypeCbox->setCurrentIndex(1);
    SetSpan(kLogBase, kLogBase + 3600);
    // Rows and percentage right after each progress update reached the
    // dialog (queued after the dialog's own connection, so run just after).
    std::vector<std::pair<int, int>> seen;
    int result = -1;
    EXPECT_EQ(1, Search({}, [&](CProgress& progress) {
                  // The dialog is the context object, so the connection ends with it and the slot
                  // can't read the percentage of a dialog that is gone.
                  QObject::connect(
                      m_page.get(), &CLocalLogWidget::SetProgressChanged, &progress,
                      [&](ProgressInfo) { seen.emplace_back(Rows(), progress.Percent()); }, Qt::QueuedConnection);
                  QObject::connect(&progress, &QDialog::finished, [&](int code) { result = code; });
              }));
    // The last update closes the dialog, which may go before its pair is seen.
    if (seen.size() == 3) {
        EXPECT_EQ(std::make_pair(1201, 100), seen.back());
        seen.pop_back();
    }
    // The percentage is rounded down: 500 * 100 / 1201 gives 41 and 1000 * 100 / 1201 gives 83.
    EXPECT_EQ((std::vector<std::pair<int, int>>{{500, 41}, {1000, 83}}), seen);
    EXPECT_EQ(QDialog::Accepted, result);
    EXPECT_EQ(1201, Rows());
    // Rows count from 0 and IDs from 1, and the IDs run on across chunks instead of starting again
    // with each.
    EXPECT_EQ(QString("1201"), Form().pLocalLogTreeView->GetText(1200, CLogSearchThread::ColumnID));
    EXPECT_EQ(1, m_page->SearchLogType());

    // A kind change empties the table; nothing is left to back up.
    Form().pLogTypeCbox->setCurrentIndex(2);
    EXPECT_EQ(0, Rows());
    m_page->on_pBackupBtn_clicked();
    EXPECT_EQ(std::vector<QString>{"No log to backup."}, m_toasts);
}

TEST_F(LocalLogWidgetTest, ACancelKeepsTheRowsAndAtMostOneMoreChunk) {
    // Five full chunks and 100 more rows, so plenty is left to come when the first chunk triggers
    // the cancel.
    StoreOperations(2600);
    Form().pLogTypeCbox->setCurrentIndex(1);
    SetSpan(kLogBase, kLogBase + 3600);
    // Cancelled as the first chunk is shown: one pass of the event loop may
    // take several chunks on a busy machine, so the test does not wait for
    // one.
    bool cancelled = false;
    int atCancel = 0;
    QMetaObject::Connection onChunk;
    Search({}, [&](CProgress& progress) {
        onChunk = QObject::connect(m_page.get(), &CLocalLogWidget::SetProgressChanged, &progress, [&] {
            // Acts once, on the first update that finds rows in the table. The row count at that
            // moment is the base for the limits below.
            if (!cancelled && Rows() > 0) {
                cancelled = true;
                atCancel = Rows();
                // A cancel takes both steps: the signal tells the search, and the reject closes
                // the dialog so that Search can return.
                emit progress.SignalCancel();
                progress.reject();
            }
        });
    });
    // The slot refers to a parameter that no longer exists once Search is over, so it must be gone
    // before further events are handled.
    QObject::disconnect(onChunk);
    ASSERT_TRUE(cancelled);
    // Gives a chunk that was already on its way the chance to arrive. Without these passes the
    // upper limit could hold merely because nothing had been delivered yet.
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
    }
    // With chunks of 500, there are 500 rows at the cancel and between 500 and 1000 at the end.
    EXPECT_EQ(CLogSearchThread::kChunkRows, atCancel);
    EXPECT_GE(Rows(), atCancel);
    EXPECT_LE(Rows(), atCancel + CLogSearchThread::kChunkRows);
}

TEST_F(LocalLogWidgetTest, EmptyResultAndEmptyFilter) {
    Form().pLogTypeCbox->setCurrentIndex(2);
    SetSpan(kLogBase, kLogBase + 60);
    // The empty chunk closes the progress at once (the worker may even be
    // done before the dialog would show).
    EXPECT_LE(Search(), 1);
    EXPECT_EQ(0, Rows());
    // An empty result still counts as a search, so its kind is remembered.
    EXPECT_EQ(2, m_page->SearchLogType());

    // No camera row to choose: no search at all.
    Form().pStreamCBox->setModel(new QStandardItemModel(m_page.get()));
    const size_t before = OperationRows().size();
    EXPECT_EQ(0, Search());
    EXPECT_EQ(before, OperationRows().size());
    // The 2 of the search before must not linger: after a search that didn't start, the kind is
    // -1.
    EXPECT_EQ(-1, m_page->SearchLogType());
}

TEST_F(LocalLogWidgetTest, BackupNamesWritesAndReports) {
    StoreOperations(3);
    Form().pLogTypeCbox->setCurrentIndex(1);
    SetSpan(kLogBase, kLogBase + 60);
    Search();
    ASSERT_EQ(3, Rows());

    QTemporaryDir dir;
    struct Case {
        QString chosen;
        QString written;
    };
    // A chosen name without .xml gets it appended, while "a.xml.bak", where .xml isn't at the end,
    // is kept as it is.
    const Case cases[] = {
        {dir.filePath("today"), dir.filePath("today.xml")},
        {dir.filePath("a.xml.bak"), dir.filePath("a.xml.bak")},
    };
    int backups = 0;
    // A backup opens two dialogs in turn. The first is answered by emitting the chosen name; the
    // second is run until it closes itself. The counter picks the name in step with the loop
    // below, so a click must open exactly one name dialog.
    CModalSeam::ScopedHooks hooks(CModalSeam::MessageHook(), [&](QDialog& dialog) {
        if (auto* backup = qobject_cast<CLogBackup*>(&dialog)) {
            emit backup->SignalAccepted(cases[backups++].chosen);
            return int(QDialog::Accepted);
        }
        EXPECT_NE(nullptr, qobject_cast<ChaseDialog*>(&dialog));
        EXPECT_TRUE(RunUntilDone(dialog));
        return dialog.result();
    });
    for (const Case& c : cases) {
        m_page->on_pBackupBtn_clicked();
        // Delivers what is still queued from the backup, so that the toasts are complete when they
        // are compared.
        QCoreApplication::processEvents();
        EXPECT_TRUE(QFile::exists(c.written)) << c.written.toStdString();
    }
    EXPECT_EQ(2, backups);
    EXPECT_EQ((std::vector<QString>{"Backup successful.", "Backup successful."}), m_toasts);
    const std::vector<int> types = OperationTypes();
    // Only the last three records are compared, as the list may hold earlier ones: the search with
    // 1300, then one 1400 per backup.
    EXPECT_EQ((std::vector<int>{1300, 1400, 1400}), std::vector<int>(types.end() - 3, types.end()));
    EXPECT_EQ("Local Log Backup", OperationRows().back().content);
    m_toasts.clear();

    const int events = Events()->rowCount();
    // Calls the result slot directly to reach the failures without a failing disk: 1 is success, 0
    // a file that couldn't be opened and 2 falls to the unknown error.
    for (int result : {1, 0, 2}) {
        m_page->OnWriteOver(result);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ((std::vector<QString>{"Backup successful.", "Open file failed!", "Unknown error."}), m_toasts);
    // Three results but two more events: success shows a toast only.
    EXPECT_EQ(events + 2, Events()->rowCount()) << "failures also go to the event list";
}

TEST_F(LocalLogWidgetTest, LinkCellsOpenTheirFilesOrSayTheyAreGone) {
    QTemporaryDir dir;
    const QString picture = dir.filePath("shot.png");
    // A real picture on disk, in contrast to the clip below, whose path is registered but never
    // created.
    ASSERT_TRUE(QImage(8, 8, QImage::Format_RGB32).save(picture, "PNG"));
    Kelo7310::CFileMgr* files = Kelo7310::CSingleton<Kelo7310::CFileMgr>::Instance();
    const unsigned shot = files->AddSnapshotFile(1, 1, kLogBase, "shot.png", picture.toStdString(), 100).LSH;
    const std::string gone = dir.filePath("gone.mp4").toStdString();
    const unsigned clip = files
                              ->AddClipFile(1, 1, Kelo7310::tagClipFileData::LiveRecord, kLogBase, "gone.mp4", "", gone,
                                            kLogBase, kLogBase + 10, 100)
                              .LSH;
    // A bare model takes the place of the result table: the click handler is given an index and
    // works from the two keys stored there.
    QStandardItemModel cells(1, 3);
    auto link = [&](int column, unsigned clipKey, unsigned shotKey) {
        cells.setData(cells.index(0, column), clipKey, TableRole::ClipFileKey);
        cells.setData(cells.index(0, column), shotKey, TableRole::SnapshotFileKey);
        return cells.index(0, column);
    };
    // With both keys set the clip comes first: the toast names the missing clip although the
    // picture exists, and no player is left behind.
    m_page->OnClickAction(link(0, clip, shot));
    EXPECT_EQ(std::vector<QString>{QString::fromStdString(gone) + " is not exist."}, m_toasts);
    EXPECT_EQ(nullptr, m_page->findChild<CBasePlayWnd*>());
    m_toasts.clear();

    // The second click must bring up the same dialog again instead of making another.
    for (int twice = 0; twice < 2; ++twice) {
        m_page->OnClickAction(link(1, kelotest::kNoKey, shot));
    }
    EXPECT_EQ(1, m_page->findChildren<SnapShotDialog*>().size());
    EXPECT_TRUE(m_page->findChild<SnapShotDialog*>()->isVisible());
    EXPECT_TRUE(m_toasts.empty());

    // No file is registered under 4242, so there is no path to put in front of the text and the
    // toast begins with the space.
    m_page->OnClickAction(link(2, kelotest::kNoKey, 4242));
    EXPECT_EQ(std::vector<QString>{" is not exist."}, m_toasts) << "no record: the text alone";
}

TEST_F(LocalLogWidgetTest, ClosingTheTabResetsThePage) {
    StoreOperations(3);
    Form().pLogTypeCbox->setCurrentIndex(1);
    SetSpan(kLogBase, kLogBase + 60);
    // Group and camera are moved off their first rows, and the kind above as well, so that the
    // zeros checked below can only come from the reset.
    Form().pGroupCbox->setCurrentIndex(1);
    Form().pStreamCBox->setCurrentIndex(2);
    Search();
    // Without rows here, the empty table at the end would prove nothing.
    ASSERT_GT(Rows(), 0);

    // The question itself does the work: IsClose agrees to the closing and resets the page before
    // it returns.
    EXPECT_TRUE(m_page->IsClose());
    EXPECT_EQ(0, Form().pLogTypeCbox->currentIndex());
    EXPECT_EQ(0, Form().pMinorTypeCbox->currentIndex());
    EXPECT_EQ(0, Form().pUserCbox->currentIndex());
    EXPECT_EQ(0, Form().pGroupCbox->currentIndex());
    EXPECT_EQ(0, Form().pStreamCBox->currentIndex());
    EXPECT_EQ(1, Form().pStreamCBox->count()) << "All Camera alone";
    // Today is taken from the test's fixed time, not from the machine's clock. The span is reset
    // to that whole day, from midnight to 23:59:59 local time.
    const QDate today = QDateTime::fromSecsSinceEpoch(kelotest::kBusinessTestNow).date();
    EXPECT_EQ(QDateTime(today, QTime(0, 0, 0)), Form().pStartTime->dateTime());
    EXPECT_EQ(QDateTime(today, QTime(23, 59, 59)), Form().pEndTime->dateTime());
    EXPECT_EQ(0, Rows());
}

}  // namespace
