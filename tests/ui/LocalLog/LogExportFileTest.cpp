/*
 * Checks the XML that a log table is exported to and what happens when the writing fails. Tests
 * build an in-memory table, have it written into a temporary folder, either by calling the writer
 * directly or through the export thread, and compare the file byte for byte with a golden resource
 * or look at the result code. The last test runs the writer in a forked child under a file size
 * limit, because a write that breaks off halfway can't be had otherwise without touching the test
 * process itself.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "LocalLog/CLogWriteThread.h"
#include "LocalLog/COperatorLogSearchData.h"
#include "Public/DeviceLog/LogExportFile.h"
#include "Public/Table/TableItemRoles.h"

namespace {

using qKelo7310::LogExportLayout;
using qKelo7310::WriteLogExportFile;

// A result table: texts by row, and per row the link cell's roles (an
// invalid value leaves the role unset).
struct LinkCell {
    QVariant clip;
    QVariant capture;
    QVariant pixmap;
};

// Rows shorter than the column count are padded with empty texts: four texts in an eight-column
// table leave columns 4 to 7 as "". Links are matched to rows by index, so rows beyond the end of
// the link list get no roles at all. The model owns the items once they are appended.
std::unique_ptr<QStandardItemModel> Table(int columns, const std::vector<std::vector<QString>>& texts,
                                          const std::vector<LinkCell>& links = {}, int linkColumn = 6) {
    auto model = std::make_unique<QStandardItemModel>(0, columns);
    for (size_t row = 0; row < texts.size(); ++row) {
        QList<QStandardItem*> items;
        for (int column = 0; column < columns; ++column) {
            auto* item = new QStandardItem(column < static_cast<int>(texts[row].size()) ? texts[row][column] : "");
            if (column == linkColumn && row < links.size()) {
                for (const auto& role : {std::make_pair(TableRole::ClipFileKey, links[row].clip),
                                         std::make_pair(TableRole::SnapshotFileKey, links[row].capture),
                                         std::make_pair(TableRole::IconName, links[row].pixmap)}) {
                    if (role.second.isValid()) {
                        item->setData(role.second, role.first);
                    }
                }
            }
            items.append(item);
        }
        model->appendRow(items);
    }
    return model;
}

// A missing resource fails the test here without ending it; the bytes returned are then empty and
// the comparison fails as well.
QByteArray Golden(const char* name) {
    QFile file(QString(":/kelotest/logexport/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

class LogExportFileTest : public ::testing::Test {
protected:
    QString Path(const char* name) const { return m_dir.filePath(name); }
    // The marker text keeps a file that can't be opened from comparing equal to an empty one.
    static QByteArray Read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    }

    QTemporaryDir m_dir;
};

TEST_F(LogExportFileTest, LayoutsAsWritten) {
    const auto alarms = Table(8, {{"1", "2026-03-01 08:00:00", "Motion", "root", "gate-dvr", "Zone 1", "", "seen"},
                                  {"2", "2026-03-01 08:00:05", "Sensor", "op", "", "", "", ""}});
    const auto clip = Table(8, {{"1", "2026-03-01 09:00:00", "Start record", "root", "gate-dvr", "Yard", "", ""}},
                            {{QVariant(77u), QVariant(4294967295u), QVariant(COperatorLogSearchData::kClipIcon)}});
    const auto escaped = Table(8, {{"1", "2026-03-01 10:00:00", "a<b>c&d \"q\"", "root", "", "", "", ""}});
    const auto remote = Table(9, {{"1", "2026-03-01 11:00:00", "Operation", "Remote login", "admin", "", "10.0.0.9",
                                   "Camera 01", "line one line two"}});
    const auto empty = Table(8, {});
    struct Case {
        const char* golden;
        LogExportLayout layout;
        int kind;
        const QStandardItemModel* model;
    };
    const Case cases[] = {
        {"empty_operation.xml", qKelo7310::LocalLogExportLayout(), 1, empty.get()},
        {"alarms.xml", qKelo7310::LocalLogExportLayout(), 0, alarms.get()},
        {"clip.xml", qKelo7310::LocalLogExportLayout(), 1, clip.get()},
        {"escaped.xml", qKelo7310::LocalLogExportLayout(), 2, escaped.get()},
        // A kind that is none: every kind empty, as with an empty table.
        {"empty_operation.xml", qKelo7310::LocalLogExportLayout(), 5, alarms.get()},
        {"remote.xml", qKelo7310::RemoteLogExportLayout(), 0, remote.get()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golden);
        // The cases share one path, so from the second case on the writer replaces an existing
        // file, and a leftover of the longer earlier content would show in the comparison.
        const QString path = Path("out.xml");
        ASSERT_EQ(qKelo7310::LogExportWritten, WriteLogExportFile(path, c.layout, c.kind, c.model));
        EXPECT_EQ(Golden(c.golden).toStdString(), Read(path).toStdString());
    }
}

TEST_F(LogExportFileTest, TheWriterThreadReportsItsResult) {
    const auto table = Table(8, {{"1", "t", "c", "u", "s", "ch", "", "n"}});
    struct Case {
        QString path;
        int result;
    };
    // The second path lies in folders that don't exist: the thread must report 0 and not create
    // them.
    const Case cases[] = {
        {Path("written.xml"), 1},
        {Path("no/such/folder/x.xml"), 0},
    };
    for (const Case& c : cases) {
        CLogWriteThread writer;
        writer.m_strFileName = c.path;
        writer.m_nLogType = 0;
        // The thread gets a bare pointer, so the table has to live until the wait below has
        // returned.
        writer.m_pModel = table.get();
        QSignalSpy over(&writer, &CLogWriteThread::SendWriteOver);
        writer.start();
        ASSERT_TRUE(writer.wait(10000));
        // No events are processed between the wait and this count, so the signal must have been
        // recorded by the time the thread ended.
        ASSERT_EQ(1, over.count());
        EXPECT_EQ(c.result, over.at(0).at(0).toInt()) << c.path.toStdString();
    }
    EXPECT_TRUE(Read(Path("written.xml")).contains("<Notation>n</Notation>"));
}

TEST_F(LogExportFileTest, AWriteCutShortReportsFailureAndKeepsTheEarlierFile) {
    const QString path = Path("backup.xml");
    {
        QFile earlier(path);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier backup\n");
    }
    // Each row carries 50 characters of text, so 2000 rows make at least 100,000 bytes, far above
    // the limit of 16,384 set below.
    std::vector<std::vector<QString>> texts(2000, {"1", "2026-03-01 08:00:00", "a long enough content text", "root"});
    const auto table = Table(8, texts);
    // The size limit and its signal stay in the child.
    const pid_t child = fork();
    ASSERT_NE(-1, child);
    if (child == 0) {
        // By default this signal kills the process that exceeds the limit. Ignored, it lets the
        // write fail with an error that the writer can report.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{16384, 16384};
        setrlimit(RLIMIT_FSIZE, &limit);
        // The result travels as the exit status. Leaving through _exit skips destructors, so the
        // child doesn't remove the temporary folder that the parent still checks.
        _exit(WriteLogExportFile(path, qKelo7310::LocalLogExportLayout(), 0, table.get()));
    }
    int status = 0;
    ASSERT_EQ(child, waitpid(child, &status, 0));
    // A child killed by a signal has no exit status to compare, so this comes first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(qKelo7310::LogExportWriteFailed, WEXITSTATUS(status));
    EXPECT_EQ(QByteArray("earlier backup\n"), Read(path));
    EXPECT_EQ(QStringList{"backup.xml"}, QDir(m_dir.path()).entryList(QDir::Files)) << "no temporary file left";

    // Back in the parent no size limit applies; the missing folder alone makes this fail, and with
    // a different code than a write that broke off.
    EXPECT_EQ(qKelo7310::LogExportOpenFailed,
              WriteLogExportFile(Path("missing/backup.xml"), qKelo7310::LocalLogExportLayout(), 0, table.get()));
}

}  // namespace
