#ifndef KELOSIM_CSIMCOMMANDFAULTS_H
#define KELOSIM_CSIMCOMMANDFAULTS_H

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <tuple>

namespace kelosim {

// What a failed read leaves behind when asked to (simctl::kFailedReadMarker).
constexpr uint8_t kSimFailedReadMarker = 0xA5;

// Failures and delays of single configuration commands of one device, as
// tests ask for them: a read of one alarm input fails, a read of the IP
// parameters takes a while.
class CSimCommandFaults {
public:
    static constexpr int32_t kAnyChannel = INT32_MIN;

    static CSimCommandFaults& Instance();

    void Fail(const std::string& device, uint32_t command, int32_t channel, uint32_t error, int times);
    void SetDelay(const std::string& device, uint32_t command, int milliseconds);
    // Runs before the device is asked: waits out the command's delay on the
    // program's clock, then gives the injected error (and forgets it), 0
    // when none. `device` is empty for a login the world does not know.
    uint32_t Before(const std::string& device, uint32_t command, int32_t channel);
    int Waiting();
    void Clear();
    // Whether a read failed by Fail leaves a marker pattern in the caller's
    // buffer, as a real device library may; off until asked for.
    void SetLeaveMarker(bool leave);
    void LeaveMarker(void* buffer, uint32_t size);
    // Reads of the command that answer with only their first `bytes` bytes;
    // a negative count answers whole again.
    void AnswerShort(const std::string& device, uint32_t command, int32_t channel, int bytes);
    // The bytes a read of `size` answers with: `size` unless a test cut it.
    uint32_t AnswerBytes(const std::string& device, uint32_t command, int32_t channel, uint32_t size);

private:
    std::mutex m_mutex;
    // (device, command, channel) -> errors still to give
    std::map<std::tuple<std::string, uint32_t, int32_t>, std::deque<uint32_t>> m_failures;
    // (device or "", command) -> delay
    std::map<std::pair<std::string, uint32_t>, int> m_delays;
    // (device, command, channel) -> bytes a read answers with
    std::map<std::tuple<std::string, uint32_t, int32_t>, uint32_t> m_short;
    int m_waiting = 0;
    bool m_leaveMarker = false;
};

}  // namespace kelosim

#endif
