#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

#include "CStreamPump.h"
#include "sim/AdvanceClock.h"
#include "sim/MediaTestStreams.h"

namespace kelo_stream_pump_test {

using kelomedia::CStreamPump;

// What a pump handed its sink, by type, for a test thread to wait on.
class CSinkLog {
public:
    CStreamPump::Sink Sink() {
        return [this](int type, const uint8_t*, size_t) {
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_types.push_back(type);
            }
            m_changed.notify_all();
        };
    }

    // The header and at least one packet after it; false only past the
    // hang guard.
    bool WaitForHeaderAndPacket() {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::milliseconds(kelotest::kWorkerHangGuardMs),
                                  [this] { return m_types.size() >= 2; });
    }

    std::vector<int> Types() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_types;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<int> m_types;
};

class StreamPump : public kelotest::ClockedTest {};

// The worker is optional: a caller that leaves it out gets a pump whose
// thread runs uncounted, not one that falls over on its first step.
TEST_F(StreamPump, APumpStartedWithoutAWorkerDeliversAndStops) {
    kelomedia::SCameraDesc camera;
    camera.serial = "SN-PUMP";
    camera.width = 160;
    camera.height = 90;
    const int64_t from = kelotest::kMediaTestWallMs - 60000;
    const struct {
        const char* name;
        bool live;
    } starts[] = {{"live", true}, {"playback", false}};
    for (const auto& start : starts) {
        SCOPED_TRACE(start.name);
        CSinkLog log;
        std::shared_ptr<CStreamPump> pump;
        if (start.live) {
            const CStreamPump::Clock deviceClock = [] { return kelotest::kMediaTestWallMs; };
            pump = CStreamPump::StartLive(camera, deviceClock, log.Sink());
        } else {
            pump = CStreamPump::StartPlayback(camera, from, from + 2000, {{from, from + 2000, from}}, log.Sink());
            pump->Start();
        }
        ASSERT_TRUE(log.WaitForHeaderAndPacket());
        pump->Stop();
        const std::vector<int> types = log.Types();
        EXPECT_EQ(types.front(), 1);
        EXPECT_EQ(types[1], 2);
        const size_t atStop = types.size();
        pump.reset();
        EXPECT_EQ(log.Types().size(), atStop) << "nothing after the stop";
    }
}

}  // namespace kelo_stream_pump_test
