#ifndef KELO_BENCH_PLAYERBENCHLOOP_H
#define KELO_BENCH_PLAYERBENCHLOOP_H

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "CFrameSource.h"

namespace kelobench {

struct SBenchStream {
    std::vector<uint8_t> header;
    std::vector<std::vector<uint8_t>> packets;
};

// Fifty different pictures of one camera (all key frames), made once per
// camera description.
const SBenchStream& BenchStream(const kelomedia::SCameraDesc& camera);
// The pictures of the media pipeline benchmark's camera.
const SBenchStream& BenchStream(int width, int height);

// What the player stand-in alone delivers: `channels` ports play the
// stream, each fed the way the SDK's data callback feeds it (a thread that
// offers packets and retries when the source buffer is full), so live mode
// with a full buffer shows frames as fast as the player decodes. Once every
// buffer had time to fill, `measure` runs with a function that reads the
// frames shown so far. False (with the reason) when a port was refused.
bool RunPlayerLoop(const SBenchStream& stream, int channels,
                   const std::function<void(const std::function<int64_t()>& shown)>& measure, std::string* error);

}  // namespace kelobench

#endif
