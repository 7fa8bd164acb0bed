#ifndef KELO_TESTS_UI_LOCALLOG_LOCALLOGFIXTURE_H
#define KELO_TESTS_UI_LOCALLOG_LOCALLOGFIXTURE_H

#include <QCoreApplication>
#include <QList>
#include <QObject>

#include <functional>
#include <string>
#include <vector>

#include "ui/BusinessRelatedFixture.h"
#include "sim/AdvanceClock.h"
#include "ResourceModel/CEventModel.h"
#include "ResourceModel/CModelManager.h"
#include "ResourceModel/DeviceModel.h"
#include "InfoMgr/DataProcess/CAlarmLogDataProcess.h"
#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/COperationLogDataProcess.h"
#include "InfoMgr/DataProcess/CSystemLogDataProcess.h"
#include "Public/Table/CTreeViewItem.h"
#include "ResourceModel/CGroupModel.h"
#include "ResourceModel/UserModel.h"

namespace kelotest {

// The business fixture's recorder, group "hall" with its three cameras and
// users, plus the shared group and user lists the log page reads, and
// helpers that store log records directly.
class LocalLogFixture : public BusinessRelatedFixture {
protected:
    // 2026-03-01 00:00:00 UTC: records are stored from here on.
    static constexpr long kLogBase = 1772323200;

    void SetUp() override {
        BusinessRelatedFixture::SetUp();
        ASSERT_TRUE(Users()->Login("root", "rootpw"));
        ResetSharedModels();
    }
    void TearDown() override {
        QCoreApplication::processEvents();
        Models()->Clear();
        Models()->AddModel(CModelManager::kDeviceModel, new DeviceModel(nullptr));
        Models()->AddModel(CModelManager::kEventModel, new CEventModel(nullptr));
        BusinessRelatedFixture::TearDown();
    }

    static CModelManager* Models() { return Kelo7310::CSingleton<CModelManager>::Instance(); }

    // The lists as the logged-in user sees the groups and users now.
    void ResetSharedModels() {
        Models()->Clear();
        Models()->AddModel(CModelManager::kGroupModel, new CGroupModel(nullptr));
        auto* users = new UserModel(nullptr);
        users->Reload();
        Models()->AddModel(CModelManager::kUserModel, users);
        Models()->AddModel(CModelManager::kEventModel, new CEventModel(nullptr));
        m_rowsBefore = 0;
    }

    // Stores `count` records one second apart from `first`, in one
    // transaction; `fill` adjusts each.
    template <class Record, class Fill>
    static void Store(int count, long first, Fill fill) {
        Kelo7310::CBaseProcess::Execute("begin immediate;");
        for (int i = 0; i < count; ++i) {
            Record record;
            record.HappenTime = first + i;
            fill(record, i);
            InsertRecord(record);
        }
        Kelo7310::CBaseProcess::Execute("commit");
    }
    static void InsertRecord(const Kelo7310::tagALarmLog& r) { Kelo7310::CAlarmLogDataProcess::InsertInto(r); }
    static void InsertRecord(const Kelo7310::tagOperationLog& r) { Kelo7310::COperationLogDataProcess::InsertInto(r); }
    static void InsertRecord(const Kelo7310::tagSystemLog& r) { Kelo7310::CSystemLogDataProcess::InsertInto(r); }

    // Operation records of root tied to no group.
    void StoreOperations(int count, long first = kLogBase) {
        const unsigned root = RootKey();
        Store<Kelo7310::tagOperationLog>(count, first, [root](Kelo7310::tagOperationLog& r, int i) {
            r.CurrentUserLSH = root;
            r.enumLogType = Kelo7310::tagOperationLog::StartPreview;
            SetText(r.Content, "op " + std::to_string(i + 1));
        });
    }
};

// Takes the chunks a log search hands over on the GUI thread. A chunk is
// the receiver's once it is answered (StartNow); unanswered ones stay the
// worker's.
class ChunkReceiver : public QObject {
public:
    struct Chunk {
        QList<CTreeViewItem*> items;
        int current;
        int total;
        bool answered = false;
    };

    ~ChunkReceiver() override {
        for (const Chunk& chunk : m_chunks) {
            if (chunk.answered) {
                qDeleteAll(chunk.items);
            }
        }
    }

    void Take(QList<CTreeViewItem*> items, int current, int total) { m_chunks.push_back({items, current, total}); }

    // Moves the held clock until `count` chunks have come (false after ten
    // seconds of clock time without).
    bool WaitFor(size_t count) {
        return kelotest::AdvanceClockUntil([this, count] { return m_chunks.size() >= count; }, 20, 10000);
    }

    template <class Thread>
    void Answer(Thread& thread) {
        m_chunks.back().answered = true;
        thread.StartNow();
    }

    std::vector<Chunk> m_chunks;
};

}  // namespace kelotest

#endif
