/*
 * Control of the simulated device world that stands behind the network
 * device SDK and the stream client library. Tests and the demo use it to
 * describe devices, break their connections, inject failures and delays,
 * read back the calls that were made and steer the simulated time.
 *
 * The world is one per process. Device descriptions are JSON objects in the
 * scenario format of platform/sim/README.md.
 */
#ifndef SIMCTL_SIMCONTROL_H
#define SIMCTL_SIMCONTROL_H

#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#if defined(__GNUC__)
#define SIMCTL_API __attribute__((visibility("default")))
#else
#define SIMCTL_API
#endif

namespace simctl {

/* ---- scenario ---- */

// Replaces every device and media server. On error the world is unchanged
// and *error names the line (syntax) or the field (content) at fault.
SIMCTL_API bool LoadScenarioFile(const std::string& path, std::string* error = nullptr);
SIMCTL_API bool LoadScenarioText(const std::string& json, std::string* error = nullptr);
// The file named by KELO_SIM_SCENARIO, or the built-in demo when it is unset.
SIMCTL_API bool LoadDefaultScenario(std::string* error = nullptr);
SIMCTL_API std::string DemoScenarioText();

// Back to a fresh process: both libraries uninitialised, no logins,
// callbacks, faults, latencies or logged calls, real time, the default
// connect time and the default scenario.
SIMCTL_API void Reset();

/* ---- devices ---- */

// One device object in the scenario format; its IP channels may name
// devices that are already in the world.
SIMCTL_API bool AddDevice(const std::string& deviceJson, std::string* error = nullptr);
// Drops the device's connection first (one exception per login).
SIMCTL_API bool RemoveDevice(const std::string& id);
SIMCTL_API std::vector<std::string> DeviceIds();
SIMCTL_API std::vector<std::string> MediaServerIds();

// A dropped device refuses new connections and calls; each of its logins
// gets one EXCEPTION_EXCHANGE on an SDK thread. Restoring lets it answer
// again, also on the logins that were not ended. A media server id works
// the same way: dropped, it takes no configuration client (MF_ClientInit
// fails) and no relayed session until restored.
SIMCTL_API bool DropConnection(const std::string& id);
SIMCTL_API bool RestoreConnection(const std::string& id);
SIMCTL_API bool IsConnected(const std::string& id);
SIMCTL_API int LoginCount(const std::string& id);

// The block a device holds for a configuration read command, as a read
// would return it; false for an unknown device, command or channel.
SIMCTL_API bool ReadDeviceConfig(const std::string& id, uint32_t getCommand, int32_t channel,
                                 std::vector<uint8_t>* block);
// The mirror of ReadDeviceConfig: the device keeps `block` (of the block's
// size) for that read command and channel from now on, as if it had changed
// it itself; false for an unknown device, command or channel, a block of
// another size, or a block the device derives from other state.
SIMCTL_API bool WriteDeviceConfig(const std::string& id, uint32_t getCommand, int32_t channel,
                                  const std::vector<uint8_t>& block);

/* ---- failures and delays ---- */

// The filter of FailNextCall that matches every command or channel.
constexpr int64_t kAnyCall = INT64_MIN;

// The next `times` calls of the function (e.g. "NET_DVR_Login_V30") fail
// with `error`, whatever they ask; with a command or a channel, only the
// calls that pass that command (a configuration command, a remote control
// command, an ability type) or that channel (or user, array, handle) do,
// and calls that pass none never match.
SIMCTL_API void FailNextCall(const std::string& function, uint32_t error, int times = 1, int64_t command = kAnyCall,
                             int64_t channel = kAnyCall);
// The n-th next call (1 the next) of the function that passes `command`
// fails with `error`; the matching calls before it go through, so a chain of
// commands fails in its middle.
SIMCTL_API void FailNthCall(const std::string& function, uint32_t error, int n, int64_t command);
// Every call of the function waits this long first; "*" means every call.
SIMCTL_API void SetCallLatency(const std::string& function, int milliseconds);
// Every exchange with the device waits this long.
SIMCTL_API bool SetDeviceLatency(const std::string& id, int milliseconds);
SIMCTL_API void ClearFaults();

/* ---- callbacks ---- */

// Whether the SDK holds an exception callback now: a test that removes it
// from another thread learns when the removal took hold.
SIMCTL_API bool HasExceptionCallback();

/* ---- call log ---- */

struct CallRecord {
    std::string function;
    int32_t login = -1;  // login id the call concerns, -1 for none
    std::string detail;  // command, channel, address...; never a password
    bool ok = false;
    uint32_t error = 0;   // the error the call reported, 0 on success
    uint64_t thread = 0;  // hash of the calling thread's id
    int64_t time = 0;     // simulated time, ms since the epoch
};
SIMCTL_API std::vector<CallRecord> CallLog();
SIMCTL_API size_t CountCalls(const std::string& function);
SIMCTL_API void ClearCallLog();
// Calls of the SDK function that have begun and not yet returned (those
// waiting out a latency among them), and the most at once since the log was
// last cleared: how many logins run side by side.
SIMCTL_API int CallsInProgress(const std::string& function);
SIMCTL_API int PeakCallsInProgress(const std::string& function);

/* ---- time ---- */

// Simulated time in ms since the epoch: the portable runtime's one clock
// (ZUL_GetWallTime), which follows the system until set. Setting and
// stepping it moves the program's timers and waits, the stream pumps, the
// player's pacing, latencies and time stamps together.
SIMCTL_API int64_t Now();
SIMCTL_API void SetTime(int64_t msSinceEpoch);  // freezes time there
// Moves wall time and tick; a negative step moves the wall time back alone.
SIMCTL_API void AdvanceTime(int64_t milliseconds);
SIMCTL_API void UseRealTime();
// A device clock runs at its own offset from the simulated time.
SIMCTL_API bool SetDeviceClock(const std::string& id, int64_t msSinceEpoch);
SIMCTL_API int64_t DeviceClock(const std::string& id);  // -1 for an unknown device

/* ---- idle ---- */

// Waits until everything due at the clock's present time was delivered:
// queued callbacks, stream data and the player's frames, and the calls
// waiting out a latency that ended. Meant for a test that steps the clock
// (AdvanceTime) and then looks at what arrived; never call it from a
// callback of the libraries. With a stream that plays as fast as it is
// taken, it waits for the whole stream.
SIMCTL_API void WaitIdle();
// A thread for a call the test makes in the background (one that waits out
// a latency, say): it counts for WaitIdle from the start, as busy until it
// waits on the clock or ends. Join it before it goes.
SIMCTL_API std::thread StartThread(std::function<void()> call);

}  // namespace simctl

#endif  // SIMCTL_SIMCONTROL_H
