#include "Public/DeviceLog/CRowPageHandshake.h"
#include "Public/DeviceLog/LogSmartQuery.h"
#include "ZulWorkers.h"
#include "sim/AdvanceClock.h"

#include <QCoreApplication>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

using qKelo7310::CRowPageHandshake;

std::atomic<int> g_liveRows{0};

// A row that counts the rows alive.
class CCountedRow : public CTreeViewItem {
public:
    CCountedRow() : CTreeViewItem(nullptr) { ++g_liveRows; }
    ~CCountedRow() override { --g_liveRows; }
};

CRowPageHandshake::Page CountedPage(int begin, int end) {
    CRowPageHandshake::Page page;
    for (int i = begin; i < end; ++i) {
        page.append(new CCountedRow());
    }
    return page;
}

// The worker counts as the program's search threads do: the clock's verb
// waits for it while it builds a page and sees it rest while it waits for
// the answer, which the GUI thread's events bring.
bool WaitUntilHanded(const std::function<bool()>& reached) {
    kelotest::SettleClock();
    return reached();
}

// Pages go to a receiver on the GUI thread the way a queued signal takes
// them; the receiver takes and answers them, or goes away before they come.
TEST(RowPageHandshake, PagesNoReceiverTookGoWithTheHandshake) {
    for (const bool receiverLeaves : {false, true}) {
        SCOPED_TRACE(receiverLeaves);
        auto handshake = std::make_unique<CRowPageHandshake>();
        auto receiver = std::make_unique<QObject>();
        std::vector<std::unique_ptr<CTreeViewItem>> taken;
        std::atomic<int> handed{0};
        CRowPageHandshake* pages = handshake.get();
        QObject* to = receiver.get();
        handshake->Arm();
        // Counted from before its start, so that no wait misses it.
        std::unique_ptr<ZUL_Worker> counted = ZUL_Worker_Create("row page worker", ZUL_WORKER_PROGRAM, true);
        std::thread worker([&, counted = std::move(counted)] {
            counted->Enter();
            pages->Deliver(120, &CountedPage, [&](const CRowPageHandshake::Page& page, int, int) {
                QMetaObject::invokeMethod(
                    to,
                    [&taken, pages, page] {
                        for (CTreeViewItem* row : page) {
                            taken.emplace_back(row);
                        }
                        pages->StartNow();
                    },
                    Qt::QueuedConnection);
                ++handed;  // posted: the receiver may go now
            });
        });
        if (receiverLeaves) {
            // No events are processed meanwhile: the page stays queued.
            while (handed.load() == 0) {
                std::this_thread::yield();
            }
            receiver.reset();  // the queued page is dropped with it
            handshake->Stop();
            worker.join();
            EXPECT_EQ(g_liveRows.load(), 50);
            handshake.reset();
            EXPECT_EQ(g_liveRows.load(), 0);
        } else {
            ASSERT_TRUE(WaitUntilHanded([&] { return taken.size() == 120; }));
            worker.join();
            EXPECT_EQ(handed.load(), 3);
            handshake.reset();
            EXPECT_EQ(g_liveRows.load(), 120);
            taken.clear();
            EXPECT_EQ(g_liveRows.load(), 0);
        }
    }
}

// A receiver slow over one page finds the next ones built, yet each page is
// handed only after the answer to the one before; a stop frees what was
// built ahead and leaves the answered page with its receiver.
TEST(RowPageHandshake, WhileAPageAwaitsItsAnswerTheLaterOnesAreBuiltButNotHanded) {
    auto handshake = std::make_unique<CRowPageHandshake>();
    CRowPageHandshake* pages = handshake.get();
    std::mutex handedMutex;
    std::vector<CRowPageHandshake::Page> handedPages;
    std::vector<int> handedCounts;
    const auto handedSoFar = [&] {
        std::lock_guard<std::mutex> lock(handedMutex);
        return handedCounts;
    };
    handshake->Arm();
    std::unique_ptr<ZUL_Worker> counted = ZUL_Worker_Create("row page worker", ZUL_WORKER_PROGRAM, true);
    std::thread worker([&, counted = std::move(counted)] {
        counted->Enter();
        pages->Deliver(200, &CountedPage, [&](const CRowPageHandshake::Page& page, int delivered, int) {
            std::lock_guard<std::mutex> lock(handedMutex);
            handedPages.push_back(page);
            handedCounts.push_back(delivered);
        });
    });
    // Nothing answered: the worker builds every page and rests.
    ASSERT_TRUE(kelotest::SettleClock());
    EXPECT_EQ(std::vector<int>{50}, handedSoFar());
    EXPECT_EQ(200, g_liveRows.load());

    pages->StartNow();
    ASSERT_TRUE(kelotest::SettleClock());
    EXPECT_EQ((std::vector<int>{50, 100}), handedSoFar());
    EXPECT_EQ(200, g_liveRows.load()) << "no page is built twice";

    // The first page is the receiver's, the second still the handshake's;
    // the two built ahead go with the stop.
    handshake->Stop();
    worker.join();
    EXPECT_EQ(100, g_liveRows.load());
    handshake.reset();
    EXPECT_EQ(50, g_liveRows.load());
    qDeleteAll(handedPages.front());
    EXPECT_EQ(0, g_liveRows.load());
}

TEST(RowPageHandshake, AfterAStopThePageBeingBuiltGoesOutWithoutAWait) {
    CRowPageHandshake handshake;
    handshake.Arm();
    handshake.Stop();
    int handed = 0;
    // Returns at once: no answer is awaited after a stop.
    handshake.Deliver(120, &CountedPage, [&](const CRowPageHandshake::Page&, int, int) { ++handed; });
    EXPECT_EQ(handed, 1);
    handshake.Arm();
    EXPECT_FALSE(handshake.Stopped());
}

TEST(LogSmartQuery, WhichSearchesAQueryNeeds) {
    const struct {
        int mode, major, minor;
        bool onlySmart, needsSmart;
    } cases[] = {
        {0, 0, 0, false, true},    {2, 3, 5, false, true},   {1, 4, 162, true, true},  {3, 4, 162, true, true},
        {1, 0, 0, false, true},    {1, 4, 0, false, true},   {1, 0, 162, false, true}, {1, 3, 0, false, false},
        {3, 4, 161, false, false}, {0, 4, 162, false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(qKelo7310::IsOnlySmartLogQuery(c.mode, c.major, c.minor), c.onlySmart)
            << c.mode << "/" << c.major << "/" << c.minor;
        EXPECT_EQ(qKelo7310::IsSmartLogQueryNeeded(c.mode, c.major, c.minor), c.needsSmart)
            << c.mode << "/" << c.major << "/" << c.minor;
    }
}

}  // namespace
