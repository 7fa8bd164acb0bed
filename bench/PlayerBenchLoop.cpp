#include "PlayerBenchLoop.h"

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>
#include <tuple>

#include "Movra.h"
#include "StreamFormat.h"

namespace kelobench {

namespace {

std::atomic<int64_t> g_benchShown{0};

void BenchDisplay(int, char*, int, int, int, int, int, int) { g_benchShown.fetch_add(1, std::memory_order_relaxed); }

}  // namespace

const SBenchStream& BenchStream(const kelomedia::SCameraDesc& camera) {
    static std::mutex mutex;
    static std::map<std::tuple<std::string, int, int, int>, SBenchStream> streams;
    std::lock_guard<std::mutex> lock(mutex);
    SBenchStream& stream = streams[std::make_tuple(camera.serial, camera.channel, camera.width, camera.height)];
    if (stream.packets.empty()) {
        kelomedia::CFrameSource source(camera);
        stream.header.assign(source.Header(), source.Header() + kelomedia::kStreamHeaderSize);
        for (int i = 0; i < 50; ++i) {
            std::vector<uint8_t> packet;
            source.AppendVideoPacket(static_cast<uint32_t>(i * 40), 1700000000000LL + i * 40, static_cast<uint64_t>(i),
                                     true, &packet);
            stream.packets.push_back(std::move(packet));
        }
    }
    return stream;
}

const SBenchStream& BenchStream(int width, int height) {
    kelomedia::SCameraDesc camera;
    camera.serial = "BENCH";
    camera.name = "Bench camera";
    camera.width = width;
    camera.height = height;
    camera.ptz = true;
    return BenchStream(camera);
}

bool RunPlayerLoop(const SBenchStream& stream, int channels,
                   const std::function<void(const std::function<int64_t()>& shown)>& measure, std::string* error) {
    std::vector<int> ports(static_cast<size_t>(channels), -1);
    for (int& port : ports) {
        if (!Movra4_GetPort(&port) || !Movra4_SetStreamOpenMode(port, MOVRA4_STREAM_REALTIME) ||
            !Movra4_OpenStream(port, stream.header.data(), 40, 0x200000) ||
            !Movra4_SetDisplayCallBack(port, &BenchDisplay) || !Movra4_Play(port, 0)) {
            if (error != nullptr) {
                *error = "the player refused a port";
            }
            return false;
        }
    }
    std::atomic<bool> feeding{true};
    std::vector<std::thread> feeders;
    for (int port : ports) {
        feeders.emplace_back([&stream, &feeding, port]() {
            size_t i = 0;
            while (feeding.load(std::memory_order_relaxed)) {
                const std::vector<uint8_t>& packet = stream.packets[i % stream.packets.size()];
                if (Movra4_InputData(port, packet.data(), static_cast<unsigned>(packet.size()))) {
                    ++i;
                } else {
                    std::this_thread::sleep_for(std::chrono::microseconds(500));
                }
            }
        });
    }
    // Let every channel reach a full buffer first.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    measure([]() { return g_benchShown.load(); });
    feeding = false;
    for (std::thread& t : feeders) {
        t.join();
    }
    for (int port : ports) {
        Movra4_Stop(port);
        Movra4_CloseStream(port);
        Movra4_FreePort(port);
    }
    return true;
}

}  // namespace kelobench
