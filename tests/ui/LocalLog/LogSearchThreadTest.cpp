/*
 * Follows a local log search from stored records to the rows a page receives. The fixture stores
 * records, a worker thread reads them and sends them in chunks, and a receiver in the test's
 * thread collects the chunks and answers each one, which wakes the worker for the next. Tests
 * therefore alternate between waiting for a chunk and answering it; a worker left without an
 * answer stays blocked until it is stopped or destroyed. Two tests skip the thread and turn
 * records into rows directly, to check how names are looked up.
 */
#include <QDateTime>
#include <QIcon>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/DeviceMgr/Device/CDevice.h"
#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "LocalLog/CAlarmLogSearchData.h"
#include "LocalLog/CLogSearchThread.h"
#include "LocalLog/COperatorLogSearchData.h"
#include "LocalLog/TransformLogs.h"
#include "LocalLogFixture.h"
#include "Public/Table/TableItemRoles.h"

namespace {

using Kelo7310::tagALarmLog;
using Kelo7310::tagOperationLog;
using Kelo7310::tagSystemLog;
using kelotest::ChunkReceiver;

class LogSearchThreadTest : public kelotest::LocalLogFixture {
protected:
    // The base setup runs first, since the searches work on what it prepares.
    void SetUp() override {
        LocalLogFixture::SetUp();
        NewSearch();
    }
    // The worker goes before the receiver it sends to, and both go before the fixture's own
    // teardown. Left to the members' destructors the order would be the reverse, because the
    // receiver is declared last.
    void TearDown() override {
        m_thread.reset();
        m_receiver.reset();
        LocalLogFixture::TearDown();
    }

    // A search of root's records of the kind, all sub types, groups and
    // cameras, over the first day of the stored records.
    void Search(unsigned kind, unsigned group = kelotest::kNoKey, unsigned camera = kelotest::kNoKey) {
        // The range opens one second before the first record, so a record at exactly kLogBase lies
        // inside whether or not the lower bound counts as part of the range.
        m_thread->SetLogInfo(kind, kelotest::kNoKey, {RootKey()}, group, camera, kLogBase - 1, kLogBase + 86400);
        m_thread->StartThread();
    }

    // Takes every chunk as a page would, waking the worker after each.
    void TakeAll() {
        // The loop ends at the chunk whose current equals its total. With 1201 records it sees
        // 500, 1000 and 1201 of 1201 and ends after three rounds. The last chunk is answered too,
        // since the worker also waits after that one. A failed ASSERT leaves only this helper, and
        // the calling test goes on.
        for (size_t taken = 0;; ++taken) {
            ASSERT_TRUE(m_receiver->WaitFor(taken + 1));
            const bool last = m_receiver->m_chunks[taken].current == m_receiver->m_chunks[taken].total;
            m_receiver->Answer(*m_thread);
            if (last) {
                break;
            }
        }
        ASSERT_TRUE(m_thread->wait(10000));
    }

    static QString Text(const CTreeViewItem* item, int column) {
        return item->data(column, Qt::DisplayRole).toString();
    }

    // A fresh worker and receiver; the old worker goes first, with any chunk
    // it still owns.
    void NewSearch() {
        m_thread.reset();
        m_receiver = std::make_unique<ChunkReceiver>();
        m_thread = std::make_unique<CLogSearchThread>();
        // With the default connection type a signal emitted in the worker's own thread is queued
        // for the receiver's thread, so a chunk arrives only while the test processes events.
        QObject::connect(m_thread.get(), &CLogSearchThread::SetInfoToView, m_receiver.get(), &ChunkReceiver::Take);
    }

    std::unique_ptr<CLogSearchThread> m_thread;
    std::unique_ptr<ChunkReceiver> m_receiver;
};

TEST_F(LogSearchThreadTest, ChunksOfFiveHundredEachAfterThePageTookThePrevious) {
    struct Case {
        int stored;
        std::vector<std::pair<int, int>> chunks;  // current, total
    };
    // The current number is a running end position, not the size of the chunk. An empty result is
    // still announced, as 1 of 1, so that the rule "current equals total means the end" holds for
    // it too.
    const Case cases[] = {
        {0, {{1, 1}}},
        {500, {{500, 500}}},
        {1201, {{500, 1201}, {1000, 1201}, {1201, 1201}}},
    };
    int stored = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Only the difference is added, starting where the previous case stopped: going from 500
        // to 1201 stores 701 records from kLogBase + 500 on.
        StoreOperations(c.stored - stored, kLogBase + stored);
        stored = c.stored;
        // A new receiver starts with an empty chunk list, so the indexes below begin at 0 for each
        // case.
        NewSearch();
        Search(1);
        for (size_t i = 0; i < c.chunks.size(); ++i) {
            ASSERT_TRUE(m_receiver->WaitFor(i + 1));
            const ChunkReceiver::Chunk& chunk = m_receiver->m_chunks[i];
            EXPECT_EQ(c.chunks[i], std::make_pair(chunk.current, chunk.total));
            if (c.stored == 0) {
                EXPECT_TRUE(chunk.items.isEmpty());
                // Nothing to hand over: the worker ends without a wake.
                EXPECT_TRUE(m_thread->wait(10000));
                break;
            }
            // For the third chunk of 1201 this is 1201 - 2 * 500 = 201 rows.
            ASSERT_EQ(chunk.current - static_cast<int>(i) * 500, chunk.items.size());
            // Row numbers run on across chunks: the third chunk begins with 1001.
            EXPECT_EQ(QString::number(i * 500 + 1), Text(chunk.items.front(), CLogSearchThread::ColumnID));
            // The worker waits for the page, also after the last chunk.
            EXPECT_FALSE(m_thread->wait(50));
            // A chunk sent too early would still sit in the event queue; processing events brings
            // it into the list before the count is checked.
            QCoreApplication::processEvents();
            EXPECT_EQ(i + 1, m_receiver->m_chunks.size()) << "no chunk before the wake";
            m_receiver->Answer(*m_thread);
        }
        EXPECT_TRUE(m_thread->wait(10000));
        // After the worker has ended, this flushes whatever it may have sent last, so an extra
        // chunk would be counted.
        QCoreApplication::processEvents();
        EXPECT_EQ(c.chunks.size(), m_receiver->m_chunks.size());
    }
}

TEST_F(LogSearchThreadTest, AGroupSearchShowsTheOldestTenThousandOfItsRecordsAndThoseOfNoGroup) {
    // 7,500 of the hall and 7,500 of no group, interleaved in time.
    const unsigned root = RootKey();
    const unsigned hall = m_hall->GetLSH();
    // Even numbers belong to the hall, odd ones to no group, and the content holds the number, so
    // each row tells which record it came from.
    Store<tagOperationLog>(15000, kLogBase, [&](tagOperationLog& r, int i) {
        r.CurrentUserLSH = root;
        r.enumLogType = tagOperationLog::StartPreview;
        r.GroupLSH = i % 2 == 0 ? hall : kelotest::kNoKey;
        kelotest::SetText(r.Content, std::to_string(i));
    });
    // All 15,000 records match, since records of no group count for every group search. Neither
    // half reaches 10,000 alone, so the limit has to apply to the two together, in order of time:
    // numbers 0 to 9999 remain, which makes 20 chunks of 500.
    Search(1, hall);
    TakeAll();
    ASSERT_EQ(20u, m_receiver->m_chunks.size());
    EXPECT_EQ(10000, m_receiver->m_chunks.back().total);
    EXPECT_EQ(QString("0"), Text(m_receiver->m_chunks.front().items.front(), CLogSearchThread::ColumnContent));
    EXPECT_EQ(QString("9999"), Text(m_receiver->m_chunks.back().items.back(), CLogSearchThread::ColumnContent))
        << "the oldest 10,000, oldest first";
}

TEST_F(LogSearchThreadTest, RowColumnsByKindAndTheLinkCell) {
    const unsigned root = RootKey();
    const unsigned device = m_recorder->GetLSH();
    const unsigned camera = m_cameras[1]->GetLSH();
    const unsigned channel = m_cameras[1]->GetChannelLSH();
    // The alarm names both a channel and a detail text, so that the check of the channel column
    // below can tell which of the two is shown.
    Store<tagALarmLog>(1, kLogBase, [&](tagALarmLog& r, int) {
        r.CurrentUserLSH = root;
        r.DeviceLSH = device;
        r.ChannelLSH = channel;
        r.enumLogType = tagALarmLog::MotionDetect;
        kelotest::SetText(r.Content, "motion");
        kelotest::SetText(r.Details, "detail text");
        kelotest::SetText(r.Comment, "checked");
    });
    // A decoder's alarm joins the alarms of the devices.
    Store<tagALarmLog>(1, kLogBase + 1, [&](tagALarmLog& r, int) {
        r.CurrentUserLSH = root;
        r.DecoderLSH = 5;
        r.enumLogType = tagALarmLog::IllegalAccess;
        kelotest::SetText(r.Content, "decoder");
    });
    // Clip and snapshot, snapshot only, neither; the second names no device.
    Store<tagOperationLog>(3, kLogBase, [&](tagOperationLog& r, int i) {
        r.CurrentUserLSH = root;
        r.enumLogType = tagOperationLog::StartPreviewRecord;
        r.DeviceLSH = i == 1 ? kelotest::kNoKey : device;
        r.GroupLSH = m_hall->GetLSH();
        r.StreamLSH = camera;
        r.IsClip = i == 0;
        r.ClipFileLSH = i == 0 ? 77 : kelotest::kNoKey;
        r.IsSnapshot = i < 2;
        r.SnapShotFileLSH = i < 2 ? 88 : kelotest::kNoKey;
        kelotest::SetText(r.Content, "recorded");
    });

    Search(0);
    TakeAll();
    // A failed search also ends with a chunk, so an empty error list is checked before the rows
    // are.
    EXPECT_TRUE(Reported().empty());
    // The decoder's alarm was stored one second later and so comes second.
    ASSERT_EQ(2, m_receiver->m_chunks[0].items.size());
    EXPECT_EQ(QString("decoder"), Text(m_receiver->m_chunks[0].items[1], CLogSearchThread::ColumnContent));
    const CTreeViewItem* alarm = m_receiver->m_chunks[0].items[0];
    EXPECT_EQ(QDateTime::fromSecsSinceEpoch(kLogBase).toString("yyyy-MM-dd hh:mm:ss"),
              Text(alarm, CLogSearchThread::ColumnTime));
    EXPECT_EQ(QString("root"), Text(alarm, CLogSearchThread::ColumnUser));
    EXPECT_EQ(QString("gate-dvr"), Text(alarm, CLogSearchThread::ColumnServer));
    EXPECT_EQ(QString("detail text"), Text(alarm, CLogSearchThread::ColumnChannel)) << "alarm detail";
    EXPECT_EQ(QString("checked"), Text(alarm, CLogSearchThread::ColumnNotation));
    // Alarm rows carry no link, so the role has to be unset and not merely false.
    EXPECT_FALSE(alarm->data(CLogSearchThread::ColumnAction, TableRole::Button).isValid());

    NewSearch();
    Search(1);
    TakeAll();
    // The list belongs to the current receiver; another NewSearch() would leave this reference
    // dangling.
    const QList<CTreeViewItem*>& rows = m_receiver->m_chunks[0].items;
    ASSERT_EQ(3, rows.size());
    const QString channelName = QString::fromStdString(
        Kelo7310::CSingleton<Kelo7310::CDeviceMgr>::Instance()->FindDevice(device)->FindChannel(channel)->GetName());
    for (const CTreeViewItem* row : rows) {
        EXPECT_EQ(channelName, Text(row, CLogSearchThread::ColumnChannel)) << "the camera's channel";
        EXPECT_EQ(QString("gate-dvr"), Text(row, CLogSearchThread::ColumnServer)) << "also through the channel";
    }
    struct Link {
        const char* icon;
        QVariant device;
        QVariant clip;
        QVariant snapshot;
    };
    // With both files present the clip decides the icon, while the snapshot key is still filled
    // in. Keys stored as kNoKey come out as 4294967295 and not as an unset role.
    const Link links[] = {
        {COperatorLogSearchData::kClipIcon, QVariant(device), QVariant(77u), QVariant(88u)},
        {COperatorLogSearchData::kSnapshotIcon, QVariant(4294967295u), QVariant(4294967295u), QVariant(88u)},
    };
    for (int i = 0; i < 2; ++i) {
        const CTreeViewItem* row = rows[i];
        const int action = CLogSearchThread::ColumnAction;
        EXPECT_TRUE(row->data(action, TableRole::Button).toBool());
        EXPECT_EQ(QString(links[i].icon), row->data(action, TableRole::IconName).toString());
        EXPECT_FALSE(row->data(action, Qt::DecorationRole).value<QIcon>().isNull());
        EXPECT_EQ(links[i].device, row->data(action, TableRole::DeviceKey));
        EXPECT_EQ(QVariant(m_hall->GetLSH()), row->data(action, TableRole::GroupKey));
        EXPECT_EQ(QVariant(camera), row->data(action, TableRole::StreamKey));
        EXPECT_EQ(links[i].clip, row->data(action, TableRole::ClipFileKey));
        EXPECT_EQ(links[i].snapshot, row->data(action, TableRole::SnapshotFileKey));
        // QVariant compares numbers across integer types, so 77 as int would pass the comparison
        // above. The type is checked separately for that reason.
        EXPECT_EQ(QMetaType::UInt, row->data(action, TableRole::ClipFileKey).userType());
    }
    EXPECT_FALSE(rows[2]->data(CLogSearchThread::ColumnAction, TableRole::Button).isValid()) << "no file, no button";
}

TEST_F(LogSearchThreadTest, NamesOfWhatIsGoneAreEmpty) {
    // Registering a user and removing it again yields a key that was once real, in contrast to the
    // made-up keys 997 to 999 below.
    ASSERT_TRUE(Users()->RegisterUser("temp", "temppw", Kelo7310::tagUserData::Operator));
    const unsigned temp = Users()->FindUserByName("temp")->GetLSH();
    const unsigned device = m_recorder->GetLSH();
    const unsigned camera = m_cameras[0]->GetLSH();
    // Record 0 names an existing device and camera and a user about to be removed; in record 1
    // nothing named exists. One missing name must not blank the others, which is why record 0
    // still has to show its server and channel.
    const std::vector<tagOperationLog> operations = [&] {
        std::vector<tagOperationLog> records(2);
        records[0].CurrentUserLSH = temp;
        records[0].DeviceLSH = device;
        records[0].StreamLSH = camera;
        records[1].CurrentUserLSH = 999;
        records[1].DeviceLSH = 998;
        records[1].StreamLSH = 997;
        return records;
    }();
    ASSERT_TRUE(Users()->UnregisterUser("temp"));
    std::vector<CLogSearchData*> rows = TransformLogs({}, operations, {});
    ASSERT_EQ(2u, rows.size());
    EXPECT_EQ("", rows[0]->GetUserName());
    EXPECT_EQ("gate-dvr", rows[0]->GetServerName());
    EXPECT_FALSE(rows[0]->GetChannelName().empty());
    EXPECT_EQ(1, rows[1]->GetMaxNum());
    for (const std::string& name : {rows[1]->GetUserName(), rows[1]->GetServerName(), rows[1]->GetChannelName()}) {
        EXPECT_EQ("", name);
    }
    // The rows are plain pointers that the caller has to delete.
    for (CLogSearchData* row : rows) {
        delete row;
    }

    // A deleted camera and device: the rows still come, unnamed.
    m_hall->Delete(m_cameras[0]);
    Kelo7310::CSingleton<Kelo7310::CDeviceMgr>::Instance()->Delete(m_recorder);
    // The same record that showed its device and camera before now yields empty names: they are
    // looked up at each call and not kept in the record.
    rows = TransformLogs({}, {operations[0]}, {});
    EXPECT_EQ("", rows[0]->GetServerName());
    EXPECT_EQ("", rows[0]->GetChannelName());
    delete rows[0];
}

// Cameras are looked up in the group the record names first; a record whose
// group does not hold its camera (or names none) still finds it elsewhere.
TEST_F(LogSearchThreadTest, ACameraIsNamedWhicheverGroupItsRecordNames) {
    const Kelo7310::CHandle<Kelo7310::CGroup> lobby = Groups()->CreateGroup("lobby");
    const unsigned camera = m_cameras[1]->GetLSH();
    // In turn: the group that holds the camera, an existing group that doesn't, a key of no group,
    // and no group at all.
    const unsigned groups[] = {m_hall->GetLSH(), lobby->GetLSH(), 4242u, kelotest::kNoKey};
    std::vector<tagOperationLog> operations;
    for (unsigned group : groups) {
        tagOperationLog record;
        record.CurrentUserLSH = RootKey();
        // Without a device key the server name can only come by way of the camera.
        record.DeviceLSH = kelotest::kNoKey;
        record.GroupLSH = group;
        record.StreamLSH = camera;
        operations.push_back(record);
    }
    const std::string expected = m_cameras[1]->GetChannelHandle()->GetName();
    // If the expected name were empty, rows whose lookup failed would pass the comparisons below.
    ASSERT_FALSE(expected.empty());
    std::vector<CLogSearchData*> rows = TransformLogs({}, operations, {});
    ASSERT_EQ(4u, rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(expected, rows[i]->GetChannelName()) << "record naming group " << groups[i];
        EXPECT_EQ("gate-dvr", rows[i]->GetServerName()) << "record naming group " << groups[i];
        delete rows[i];
    }
    // In the reverse order the first record sends the lookup to every group.
    std::reverse(operations.begin(), operations.end());
    rows = TransformLogs({}, operations, {});
    for (CLogSearchData* row : rows) {
        EXPECT_EQ(expected, row->GetChannelName());
        delete row;
    }
}

TEST_F(LogSearchThreadTest, AStopWhileAChunkIsBuiltStillDeliversItWithoutWaiting) {
    StoreOperations(1201);
    Search(1);
    // The stop comes right after the start, before the test has taken anything. The chunk in work
    // is still sent, but the worker then ends instead of waiting for an answer.
    m_thread->stop();
    ASSERT_TRUE(m_receiver->WaitFor(1));
    EXPECT_TRUE(m_thread->wait(10000)) << "no wait after a stopped chunk";
    QCoreApplication::processEvents();
    // An undisturbed search of 1201 records would send three chunks, so a single one shows that
    // the stop took effect.
    ASSERT_EQ(1u, m_receiver->m_chunks.size());
    EXPECT_EQ(500, m_receiver->m_chunks[0].items.size());
    m_receiver->Answer(*m_thread);
}

TEST_F(LogSearchThreadTest, DestroyingAWaitingWorkerJoinsIt) {
    StoreOperations(1201);
    Search(1);
    // Once the chunk is here and unanswered, the worker waits for a wake that this test never
    // gives. Its destructor has to end that wait itself, otherwise the reset below would hang.
    ASSERT_TRUE(m_receiver->WaitFor(1));
    EXPECT_TRUE(m_thread->isRunning());
    // The unanswered chunk is the worker's and goes with it.
    m_thread.reset();
    // Delivers anything still queued, so a second chunk sent during the destruction would show up
    // in the count.
    QCoreApplication::processEvents();
    EXPECT_EQ(1u, m_receiver->m_chunks.size());
}

TEST_F(LogSearchThreadTest, ADatabaseFailureEndsTheSearchWithAFinalChunk) {
    StoreOperations(3);
    // With the table renamed, the query for system records fails, although the other tables remain
    // readable.
    Kelo7310::CBaseProcess::Execute("ALTER TABLE TLog_System RENAME TO TLog_System_Gone;");
    Search(2);
    ASSERT_TRUE(m_receiver->WaitFor(1));
    // No answer is given: the final chunk holds no rows, so the worker ends by itself, as it does
    // for an empty result.
    EXPECT_TRUE(m_thread->wait(10000));
    const ChunkReceiver::Chunk& chunk = m_receiver->m_chunks[0];
    EXPECT_TRUE(chunk.items.isEmpty());
    EXPECT_EQ(chunk.current, chunk.total);
    const std::vector<QString> reported = Reported();
    ASSERT_EQ(1u, reported.size());
    EXPECT_TRUE(reported[0].startsWith("Local log search failed")) << reported[0].toStdString();
    // Gives the table its name back for whatever uses the database next.
    Kelo7310::CBaseProcess::Execute("ALTER TABLE TLog_System_Gone RENAME TO TLog_System;");
}

TEST_F(LogSearchThreadTest, AKindThatIsNoneSendsNothing) {
    StoreOperations(3);
    // Kind 5 is outside 0 to 2. Unlike an empty result or a failure, it doesn't even produce a
    // closing chunk; the thread just ends.
    Search(5);
    ASSERT_TRUE(m_thread->wait(10000));
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_receiver->m_chunks.empty());
}

}  // namespace
