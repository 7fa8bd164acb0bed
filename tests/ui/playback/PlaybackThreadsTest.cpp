#include "PlaybackPageFixture.h"
#include "sim/AdvanceClock.h"

#include <atomic>
#include <thread>

namespace {

using kelotest::PlaybackPageFixture;

// Remote playbacks notify their windows on core threads (players, the
// downloader, the step-keeping thread) while the GUI thread replaces them
// and clears the page. Run under the race checker too.
class PlaybackThreadsTest : public PlaybackPageFixture {};

TEST_F(PlaybackThreadsTest, UpdatesOnCoreThreadsMeetReplacementsAndClearsWithoutDeadlock) {
    std::atomic<bool> done{false};
    std::atomic<unsigned long> updates{0};
    // Each update queues its events for the GUI thread, which is often busy
    // in a call for a long while: unbounded, the queue grew by gigabytes on
    // a loaded machine. A bounded lead keeps the updates coming at any
    // moment all the same.
    constexpr unsigned long kUpdatesAhead = 64;
    std::atomic<unsigned long> taken{0};
    QObject sink;
    for (int id = 0; id < 4; ++id) {
        QObject::connect(Window(id), &CPlaybackWnd::SignalPlaybackRemoteEvent, &sink,
                         [&taken](qKelo7310::CPlaybackRemoteEvent&) { ++taken; });
    }
    // Stands for every other notification a core thread may make at any
    // moment: the window's update takes the page data's lock.
    std::thread notifier([&]() {
        while (!done) {
            if (updates.load() - taken.load() < kUpdatesAhead) {
                for (int id = 0; id < 4; ++id) {
                    Window(id)->Update();
                    ++updates;
                }
            }
            std::this_thread::yield();
        }
    });
    for (int round = 0; round < 3; ++round) {
        for (int id = 0; id < 4; ++id) {
            Install(id, m_recorded[static_cast<size_t>(id)]);
        }
        ASSERT_TRUE(Play(0)) << round;
        ASSERT_TRUE(Play(1)) << round;
        Form()->m_pSynchronousChkBox->setChecked(true);
        ASSERT_TRUE(kelotest::AdvanceClockDuringCall([&]() {
            return Remote(2)->StartDownloadByTime(static_cast<long>(m_t), static_cast<long>(m_t + 8));
        })) << round;
        // Replaced while it plays, and again while its successor downloads.
        Install(0, m_recorded[3]);
        Install(2, m_recorded[1]);
        ASSERT_TRUE(Play(3)) << round;
        Form()->m_pSynchronousChkBox->setChecked(false);
        kelotest::AdvanceClockDuringCall([&]() { m_page->Reset(); });
        EXPECT_TRUE(Data()->m_mapPlaybackRemote.isEmpty());
    }
    done = true;
    notifier.join();
    EXPECT_GT(updates.load(), 0u);
    QCoreApplication::processEvents();
    for (int id = 0; id < 4; ++id) {
        EXPECT_FALSE(Window(id)->StopAction()->isEnabled()) << id;
    }
}

}  // namespace
