#include "RemoteLogSearchThreadMatrix.h"

#include "sim/MediaTestStreams.h"
#include "sim/SimTestFixture.h"
#include "simctl/SimLogControl.h"
#include "remoteconfig/LogSearchThreadSteps.h"
#include "sim/AdvanceClock.h"

#include <QCoreApplication>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace {

using YKConfig::CTreeViewItem;
using YKConfig::RemoteLogSearchThreadMatrix;

constexpr int kMxLogColumns = 9;
constexpr time_t kMxLogFirst = 1700000000;
constexpr size_t kMxLogRecordBytes = 12072;

const char kMxLogMatrix[] = R"({"id": "mxlog", "address": "192.0.2.121", "password": "Pass1234", "deviceType": 100})";

// The matrix log page's stand-in.
using CMxLogReceiver = kelotest::CLogSearchReceiver<RemoteLogSearchThreadMatrix>;
using SMxLogPage = kelotest::SLogSearchPage;

size_t MxLogCalls(const std::string& function) { return kelotest::SimCallsOf(function); }

// A matrix on the manual clock: the worker's pause after a "still
// searching" answer ends only when the test moves the clock.
class RemoteLogSearchThreadMatrixTest : public kelotest::LogSearchThreadFixture {
protected:
    void SetUp() override {
        LogSearchThreadFixture::SetUp();
        SetUpMatrix(kMxLogMatrix, "192.0.2.121", kMxLogFirst);
    }

    // Opens the search as the matrix log page does: every byte of the
    // condition 0 but the board's.
    void Start(RemoteLogSearchThreadMatrix& thread) {
        tagVEDIOPLATLOG condition{};
        condition.byDevSequence = static_cast<BYTE>(simctl::kMatrixPanelBoard);
        thread.SetLogInfo(static_cast<int>(NET_DVR_FindDVRLog_Matrix(m_matrix, 0, 0, 0, &condition, nullptr, nullptr)));
        thread.start();
    }

    static std::vector<simctl::DeviceLogEntry> Numbered(int count) {
        std::vector<simctl::DeviceLogEntry> entries;
        for (int i = 0; i < count; ++i) {
            simctl::DeviceLogEntry entry;
            entry.time = kMxLogFirst + i;
            entry.major = 3;
            entry.minor = 0x41;
            entry.info = "entry " + std::to_string(i + 1);
            entries.push_back(entry);
        }
        return entries;
    }
};

TEST_F(RemoteLogSearchThreadMatrixTest, HandsTheRowsOverFiftyAtATimeEachAfterTheLastWasShown) {
    const struct {
        int records;
        std::vector<int> delivered;
    } cases[] = {
        {0, {}},
        {50, {50}},
        {51, {50, 51}},
        {120, {50, 100, 120}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.records);
        simctl::ClearCallLog();
        ASSERT_TRUE(simctl::SetDeviceLog("mxlog", Numbered(c.records)));
        RemoteLogSearchThreadMatrix thread;
        CMxLogReceiver receiver(thread, false);
        Start(thread);
        for (size_t page = 1; page <= c.delivered.size(); ++page) {
            ASSERT_TRUE(Drive([&] { return receiver.pages.size() == page || thread.isFinished(); }));
            ASSERT_EQ(receiver.pages.size(), page);
            // The thread waits for the page to be shown, the last one too.
            EXPECT_FALSE(thread.isFinished());
            EXPECT_EQ(receiver.pages.back().total, c.records);
            receiver.Answer();
        }
        // An empty log ends without any StartNow.
        ASSERT_TRUE(Drive([&] { return thread.isFinished(); }));
        std::vector<int> delivered;
        for (const SMxLogPage& page : receiver.pages) {
            delivered.push_back(page.delivered);
        }
        EXPECT_EQ(delivered, c.delivered);
        std::vector<QString> ids;
        for (int i = 1; i <= c.records; ++i) {
            ids.push_back(QString::number(i));
        }
        EXPECT_EQ(receiver.Column(0), ids);
        if (c.records > 0) {
            EXPECT_EQ(receiver.Column(8).back(), QString("entry %1").arg(c.records));
        }
        EXPECT_EQ(receiver.nulls, c.records == 0 ? 1 : 0);
        EXPECT_EQ(MxLogCalls("NET_DVR_FindLogClose_V30"), 1u);
    }
}

TEST_F(RemoteLogSearchThreadMatrixTest, TheSecondSetLogInfoOpensTheSearchWithItsOwnArguments) {
    ASSERT_TRUE(simctl::SetDeviceLog("mxlog", Numbered(3)));
    RemoteLogSearchThreadMatrix thread;
    CMxLogReceiver receiver(thread, true);
    tagVEDIOPLATLOG condition{};
    condition.byDevSequence = static_cast<BYTE>(simctl::kMatrixPanelBoard);
    thread.SetLogInfo(m_matrix, 0, 0, 0, &condition, nullptr, nullptr);
    thread.start();
    ASSERT_TRUE(Drive([&] { return thread.isFinished(); }));
    EXPECT_EQ(MxLogCalls("NET_DVR_FindDVRLog_Matrix"), 1u);
    EXPECT_EQ(receiver.Column(8), (std::vector<QString>{"entry 1", "entry 2", "entry 3"}));

    // A search that never opened still ends, closed, as an empty log.
    simctl::ClearCallLog();
    CMxLogReceiver failed(thread, true);
    QObject::disconnect(&thread, nullptr, &receiver, nullptr);
    thread.SetLogInfo(-1);
    thread.start();
    ASSERT_TRUE(Drive([&] { return thread.isFinished(); }));
    EXPECT_EQ(failed.nulls, 1);
    EXPECT_TRUE(failed.pages.empty());
    EXPECT_EQ(MxLogCalls("NET_DVR_FindLogClose_V30"), 1u);
}

TEST_F(RemoteLogSearchThreadMatrixTest, AStopDuringThePollPauseClosesTheSearchAndDeliversNothing) {
    ASSERT_TRUE(simctl::SetDeviceLog("mxlog", Numbered(10)));
    RemoteLogSearchThreadMatrix thread;
    CMxLogReceiver receiver(thread, true);
    Start(thread);
    // The first fetch answers "still searching": the worker pauses on the
    // held clock, where it rests.
    ASSERT_TRUE(kelotest::SettleClock());
    ASSERT_EQ(MxLogCalls("NET_DVR_FindNextLog_MATRIX"), 1u);
    thread.stop();
    ASSERT_TRUE(Drive([&] { return thread.isFinished(); }));
    EXPECT_TRUE(thread.wait());
    EXPECT_TRUE(receiver.pages.empty());
    EXPECT_EQ(receiver.nulls, 0);
    EXPECT_EQ(MxLogCalls("NET_DVR_FindLogClose_V30"), 1u);
}

TEST_F(RemoteLogSearchThreadMatrixTest, AStopWhileThePageIsShownEndsAtOnceAndTheNextSearchRunsWhole) {
    ASSERT_TRUE(simctl::SetDeviceLog("mxlog", Numbered(120)));
    RemoteLogSearchThreadMatrix thread;
    CMxLogReceiver receiver(thread, false);
    Start(thread);
    ASSERT_TRUE(Drive([&] { return receiver.pages.size() == 1; }));
    thread.stop();
    EXPECT_TRUE(thread.wait());
    QCoreApplication::processEvents();
    EXPECT_EQ(receiver.pages.size(), 1u);
    EXPECT_EQ(MxLogCalls("NET_DVR_FindLogClose_V30"), 1u);
    receiver.Answer();

    CMxLogReceiver next(thread, true);
    QObject::disconnect(&thread, nullptr, &receiver, nullptr);
    Start(thread);
    ASSERT_TRUE(Drive([&] { return thread.isFinished(); }));
    EXPECT_EQ(next.Column(0).size(), 120u);
    EXPECT_EQ(next.Column(0).front(), QString("1"));
}

TEST_F(RemoteLogSearchThreadMatrixTest, DestroyingTheThreadWhilePagedJoinsItAndFreesThePageInFlight) {
    ASSERT_TRUE(simctl::SetDeviceLog("mxlog", Numbered(120)));
    auto thread = std::make_unique<RemoteLogSearchThreadMatrix>();
    CMxLogReceiver receiver(*thread, false);
    Start(*thread);
    ASSERT_TRUE(Drive([&] { return receiver.pages.size() == 1; }));
    const QList<CTreeViewItem*> inFlight = receiver.held;
    ASSERT_EQ(inFlight.size(), 50);
    receiver.held.clear();
    thread.reset();
#if defined(__SANITIZE_ADDRESS__)
    for (CTreeViewItem* row : inFlight) {
        EXPECT_TRUE(__asan_address_is_poisoned(row));
    }
#endif
    QCoreApplication::processEvents();
    EXPECT_EQ(receiver.pages.size(), 1u);
    EXPECT_EQ(MxLogCalls("NET_DVR_FindLogClose_V30"), 1u);
}

TEST(RemoteLogSearchThreadMatrixIdle, ANeverStartedThreadIsDestroyedAtOnce) {
    auto thread = std::make_unique<RemoteLogSearchThreadMatrix>();
    thread->stop();
    thread.reset();
    SUCCEED();
}

// A matrix log record laid out byte by byte at its offsets.
class MxLogRecordBytes {
public:
    MxLogRecordBytes() : m_bytes(kMxLogRecordBytes, 0) {}
    MxLogRecordBytes& U32(size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) m_bytes[at + i] = static_cast<uint8_t>(v >> (8 * i));
        return *this;
    }
    MxLogRecordBytes& Text(size_t at, const std::string& text) {
        std::memcpy(&m_bytes[at], text.data(), text.size());
        return *this;
    }
    MxLogRecordBytes& Fill(size_t at, size_t width, char c) {
        std::memset(&m_bytes[at], c, width);
        return *this;
    }
    std::unique_ptr<NET_DVR_LOG_MATRIX> Record() const {
        auto record = std::make_unique<NET_DVR_LOG_MATRIX>();
        std::memcpy(record.get(), m_bytes.data(), kMxLogRecordBytes);
        return record;
    }

private:
    std::vector<uint8_t> m_bytes;
};

// Time 2026-12-29 20:48:07, the given types, channel fields at 212/220/224.
MxLogRecordBytes MxLogRecord(uint32_t major, uint32_t minor, uint32_t channel, uint32_t in, uint32_t out) {
    MxLogRecordBytes bytes;
    bytes.U32(0, 2026).U32(4, 12).U32(8, 29).U32(12, 20).U32(16, 48).U32(20, 7);
    bytes.U32(24, major).U32(28, minor).U32(212, channel).U32(220, in).U32(224, out);
    return bytes;
}

QStringList MxLogRow(const MxLogRecordBytes& bytes, QString* toolTip = nullptr) {
    RemoteLogSearchThreadMatrix thread;
    std::vector<RemoteLogSearchThreadMatrix::SMatrixLogEntry> entries{
        RemoteLogSearchThreadMatrix::SMatrixLogEntry::FromRecord(*bytes.Record())};
    QList<CTreeViewItem*> rows;
    int number = 7;
    EXPECT_TRUE(thread.InsertMatrixLog(0, number, entries, rows));
    EXPECT_EQ(number, 8);
    QStringList texts;
    if (rows.size() == 1) {
        for (int column = 0; column < kMxLogColumns; ++column) {
            texts << rows[0]->data(column, Qt::DisplayRole).toString();
        }
        if (toolTip != nullptr) {
            *toolTip = rows[0]->data(8, Qt::ToolTipRole).toString();
        }
    }
    qDeleteAll(rows);
    return texts;
}

TEST(RemoteLogSearchThreadMatrixRows, TheChannelCellNamesThePortTheRecordsTypesPointAt) {
    const struct {
        uint32_t major, minor, channel, in, out;
        const char* cell;
    } rows[] = {
        {1, 1, 3, 4, 5, "Alarm In/Out 04"},
        {1, 13, 3, 4, 5, "Alarm In/Out 04"},
        {1, 2, 3, 4, 5, "Alarm In/Out 05"},
        {1, 3, 3, 4, 5, "Alarm In/Out 03"},
        {3, 1, 3, 4, 5, "Alarm In/Out 03"},
        {1, 2, 3, 4, 65535, "All Alarm Out"},
        {2, 0, 0, 4, 5, ""},
        {3, 0, 7, 0, 0, "Alarm In/Out 07"},
        {1, 1, 9, 123, 0, "Alarm In/Out 123"},
    };
    for (const auto& row : rows) {
        const QStringList texts = MxLogRow(MxLogRecord(row.major, row.minor, row.channel, row.in, row.out));
        ASSERT_EQ(texts.size(), kMxLogColumns);
        EXPECT_EQ(texts[7].toStdString(), row.cell) << row.major << "/" << row.minor;
    }
}

TEST(RemoteLogSearchThreadMatrixRows, CellsOfARecordReadEachFieldWithinItsWidth) {
    MxLogRecordBytes bytes = MxLogRecord(9, 0x41, 0, 0, 0);
    bytes
        .Fill(32, 16, 'L')  // a full local operator: no terminator
        .Text(48, "remote")
        .Text(64, "192.0.2.77")
        .Text(287, "line one\nline two\n")
        .Fill(kMxLogRecordBytes - 1, 1, 'z');
    QString toolTip;
    const QStringList texts = MxLogRow(bytes, &toolTip);
    ASSERT_EQ(texts.size(), kMxLogColumns);
    EXPECT_EQ(texts[0], "7");
    EXPECT_EQ(texts[1], "2026-12-29 20:48:07");
    EXPECT_EQ(texts[2], "") << "major 9 has no text";
    EXPECT_EQ(texts[4], "remote");
    EXPECT_EQ(texts[5], QString(16, 'L'));
    EXPECT_EQ(texts[6], "192.0.2.77");
    EXPECT_EQ(texts[8], "line one line two ");
    EXPECT_EQ(toolTip, texts[8]);

    // An information text filling its field to the record's end is read to
    // that end and no further.
    MxLogRecordBytes full = MxLogRecord(3, 0x41, 0, 0, 0);
    full.Fill(287, kMxLogRecordBytes - 287, 'x');
    EXPECT_EQ(MxLogRow(full).value(8).size(), static_cast<int>(kMxLogRecordBytes - 287));
}

TEST(RemoteLogSearchThreadMatrixRows, NoEntriesAnnounceTheEmptyLogAndBuildNothing) {
    RemoteLogSearchThreadMatrix thread;
    int nulls = 0;
    QObject::connect(&thread, &RemoteLogSearchThreadMatrix::SetLogInfoNullToView, [&nulls] { ++nulls; });
    QList<CTreeViewItem*> rows;
    int number = 1;
    EXPECT_FALSE(thread.InsertMatrixLog(0, number, {}, rows));
    EXPECT_TRUE(rows.isEmpty());
    EXPECT_EQ(nulls, 1);
}

}  // namespace
