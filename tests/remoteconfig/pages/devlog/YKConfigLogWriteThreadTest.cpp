/*
 * Exports small log tables through the writer thread and compares the XML file with golden text
 * byte for byte. Export runs one CRemoteLogWriteThread to its end and returns the number it told:
 * 1 for a written file, 0 when the file cannot be opened, 2 when the write is cut off. ResultTable
 * builds the table whose model the thread reads, so that table has to outlive the Export call. The
 * last test starts itself again as a child process, because the file size limit it sets holds for
 * a whole process.
 */
#include "devlog/CRemoteLogWriteThread.h"

#include "ChildTestRun.h"
#include "DebugOutputOn.h"
#include "Public/Table/CTableView.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <sys/resource.h>

#include <gtest/gtest.h>

namespace {

using YKConfig::CRemoteLogWriteThread;
using YKConfig::CTableView;

// Set for the child run alone, where it holds the path to export to. A non-empty value is what
// tells the test body that it is the child.
const char kLogExportLimitChild[] = "KELO_LOG_EXPORT_LIMIT_CHILD";

// The device log page's result table: nine columns, texts by row.
std::unique_ptr<CTableView> ResultTable(const std::vector<QStringList>& rows) {
    auto table = std::make_unique<CTableView>(nullptr);
    table->SetHeaderLabels({"No.", "Time", "Major Type", "Minor Type", "Remote Operator", "Local Operator",
                            "Remote Host", "Channel", "Description"});
    // An empty list leaves a table with headers and no row, which is the model behind
    // kEmptyGolden.
    for (const QStringList& texts : rows) {
        const int row = table->AddBottomLevelItem();
        for (int column = 0; column < texts.size(); ++column) {
            table->SetText(row, column, texts.at(column));
        }
    }
    return table;
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    // The placeholder differs from every golden text, so a file that cannot be opened fails the
    // comparison visibly instead of passing for an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Runs one export as the page does; the result, -1 without one. `atResult`
// runs on the writer's thread when the result is told.
int Export(const QString& path, QAbstractItemModel* model, const std::function<void()>& atResult = {}) {
    CRemoteLogWriteThread writer;
    writer.m_strFilePath = path;
    writer.m_pModel = model;
    std::vector<int> results;
    // The connection has to be direct. The receiver lives on the calling thread, which blocks in
    // wait() and runs no event loop, so a queued result would not arrive before the check.
    QObject::connect(
        &writer, &CRemoteLogWriteThread::SendWriteOver, &writer,
        [&](int result) {
            results.push_back(result);
            if (atResult) {
                atResult();
            }
        },
        Qt::DirectConnection);
    writer.start();
    // The vector is filled on the writer's thread and read here without a lock, which holds
    // because wait() returns true only after that thread has ended.
    EXPECT_TRUE(writer.wait(60000));
    EXPECT_LE(results.size(), 1u);
    return results.empty() ? -1 : results.front();
}

// An empty cell becomes an open and close pair, and markup characters are escaped: "a<b" is
// expected as "a&lt;b". The text ends with a newline, which is compared too.
const char kTwoRowsGolden[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<LogTypes>
    <RemoteLog>
        <Logs>
            <Log>
                <ID>1</ID>
                <OperationTime>2016-03-05 07:08:09</OperationTime>
                <MajorType>Operation</MajorType>
                <MinorType>Remote Login</MinorType>
                <RemoteOperator>admin</RemoteOperator>
                <LocalOperator></LocalOperator>
                <RemoteHostAddress>192.0.2.7</RemoteHostAddress>
                <ChannelName>Camera 05</ChannelName>
                <Description>line one line two</Description>
            </Log>
            <Log>
                <ID>2</ID>
                <OperationTime>2016-03-05 07:09:00</OperationTime>
                <MajorType>Alarm</MajorType>
                <MinorType>Short circuit alarm</MinorType>
                <RemoteOperator>a&lt;b</RemoteOperator>
                <LocalOperator>desk</LocalOperator>
                <RemoteHostAddress>local</RemoteHostAddress>
                <ChannelName>07</ChannelName>
                <Description>zone &lt;3&gt; &amp; door</Description>
            </Log>
        </Logs>
    </RemoteLog>
</LogTypes>
)";

// Without rows the RemoteLog element closes itself and there is no Logs element inside it.
const char kEmptyGolden[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<LogTypes>
    <RemoteLog/>
</LogTypes>
)";

// The first row has an empty local operator and the second has <, > and & in its texts, so the
// pair covers both special cases of the golden file.
const std::vector<QStringList> kTwoRows = {
    {"1", "2016-03-05 07:08:09", "Operation", "Remote Login", "admin", "", "192.0.2.7", "Camera 05",
     "line one line two"},
    {"2", "2016-03-05 07:09:00", "Alarm", "Short circuit alarm", "a<b", "desk", "local", "07", "zone <3> & door"},
};

class YKConfigLogWriteThreadTest : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
};

TEST_F(YKConfigLogWriteThreadTest, WritesEveryColumnOfEveryRowEscaped) {
    const auto rows = ResultTable(kTwoRows);
    // A storage server's table hides five columns; the file has them all.
    for (int column = 3; column <= 7; ++column) {
        rows->setColumnHidden(column, true);
    }
    const auto none = ResultTable({});
    const struct {
        const char* what;
        QAbstractItemModel* model;
        const char* golden;
    } cases[] = {
        {"two rows", rows->model(), kTwoRowsGolden},
        {"no row", none->model(), kEmptyGolden},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both cases write to the same path, so the second also replaces the longer file of the
        // first.
        const QString path = Path("device log.xml");
        QByteArray atResult;
        EXPECT_EQ(Export(path, c.model, [&] { atResult = ReadAll(path); }), 1);
        // The file is whole by the time the page hears of it.
        EXPECT_EQ(atResult.toStdString(), std::string(c.golden));
        EXPECT_EQ(ReadAll(path).toStdString(), std::string(c.golden));
    }
}

TEST_F(YKConfigLogWriteThreadTest, AnEarlierFileIsReplacedNotAppendedTo) {
    const QString path = Path("export.xml");
    {
        QFile earlier(path);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        // Far longer than the golden text: a writer that overwrote the start without truncating
        // would leave a tail of x behind it.
        earlier.write(QByteArray(100000, 'x'));
    }
    const auto rows = ResultTable(kTwoRows);
    EXPECT_EQ(Export(path, rows->model()), 1);
    EXPECT_EQ(ReadAll(path).toStdString(), std::string(kTwoRowsGolden));
    // The folder holds the export alone, so no helper file stays beside it after a success either.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{"export.xml"});
}

TEST_F(YKConfigLogWriteThreadTest, AFolderThatIsNotThereGivesNoFileAndTheErrorLine) {
    const auto rows = ResultTable(kTwoRows);
    std::string output;
    int result = -1;
    {
        kelotest::CDebugOutputOn debug;
        ::testing::internal::CaptureStderr();
        result = Export(Path("missing/export.xml"), rows->model());
        output = ::testing::internal::GetCapturedStderr();
    }
    EXPECT_EQ(result, 0);
    EXPECT_NE(output.find("[Error]YK_REM---Error: cannot write file"), std::string::npos) << output;
    // The writer must not create the missing folder on its way to the error.
    EXPECT_FALSE(QDir(Path("missing")).exists());
}

// The size limit and its signal stay in a child run of this test.
TEST_F(YKConfigLogWriteThreadTest, AWriteCutOffMidwayKeepsTheEarlierFileWhole) {
    if (!qEnvironmentVariableIsEmpty(kLogExportLimitChild)) {
        // One such row takes over 300 bytes in the file, so 2000 of them pass 600,000 bytes and
        // run well beyond the limit of 16384.
        const auto rows = ResultTable(std::vector<QStringList>(2000, kTwoRows.front()));
        // The default action of SIGXFSZ ends the process. With it ignored, the write past the
        // limit fails with an error that the writer can report as 2.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{16384, 16384};
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
        EXPECT_EQ(Export(qEnvironmentVariable(kLogExportLimitChild), rows->model()), 2);
        return;
    }
    const QString path = Path("export.xml");
    {
        QFile earlier(path);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier export\n");
    }
    // The child exports over the parent's file, and a failed expectation in it shows here as an
    // exit code other than 0.
    EXPECT_EQ(kelotest::RunThisTestProgram("YKConfigLogWriteThreadTest.AWriteCutOffMidwayKeepsTheEarlierFileWhole",
                                           {std::string(kLogExportLimitChild) + "=" + path.toStdString()}),
              0);
    EXPECT_EQ(ReadAll(path), QByteArray("earlier export\n"));
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{"export.xml"}) << "no temporary file left";
}

}  // namespace
