/*
 * Storage operations of the simulated devices: how firmware upgrades end
 * and breaking off the searches a client fetches record by record. Part of
 * the simctl control API (SimControl.h); simctl::Reset() clears all of it.
 * The RAID itself is described in the scenario ("raid") and read back with
 * simctl::ReadDeviceConfig of the RAID list blocks.
 */
#ifndef SIMCTL_SIMRAIDCONTROL_H
#define SIMCTL_SIMRAIDCONTROL_H

#include <cstdint>
#include <string>
#include <vector>

#include "SimControl.h"

namespace simctl {

// The read commands under which a device keeps its RAID lists, for
// ReadDeviceConfig and WriteDeviceConfig (channel 0).
constexpr uint32_t kPhysicalDiskList = 0x7F000007;
constexpr uint32_t kArrayList = 0x7F000008;
constexpr uint32_t kVirtualDiskList = 0x7F000009;

// Upgrades of the device started from now on (its firmware's and its RAID
// adapter's) run `durationMs` of the simulated clock, reporting state 2
// meanwhile, and then end in `state` (1 succeeded, 3 failed, 4 network
// broken, 5 wrong language, or a state the SDK does not name, such as 7).
// False for 2, which would never end. Until set: 10 s, then 1.
SIMCTL_API bool SetUpgradeOutcome(const std::string& id, int state, int64_t durationMs);
// The device's running sessions of a remote configuration command (6161
// network disk search, 6222 added spare machines, 6408 video quality
// diagnosis) answer their next fetch with 1003; command 0 breaks its IP SAN
// directory searches, whose next fetch answers 1004.
SIMCTL_API void BreakStorageSessions(const std::string& id, uint32_t command);
// The device's sessions of a remote configuration command started from now
// on answer "not ready" (1001) `notReady` times before their first record
// (-1: for ever) and, with `fail`, end with 1003 instead of 1002.
SIMCTL_API void SetStorageSessionAnswer(const std::string& id, uint32_t command, int notReady, bool fail = false);
// The fetches of the device's sessions of `command` (6161, 6222, 6408; 0
// for the IP SAN directory searches) started from now on follow `answers`
// first, one per fetch: 1000 hands out the next record (once none is left,
// the session's end: 1002, or 1001 for a directory search), -1 fails the
// fetch with NET_DVR_NETWORK_ERRORDATA, any other value (1001, 1002, 1003,
// 7...) is answered as it stands. With `holdLast` the last answer repeats
// for ever; otherwise the session goes on unscripted (its records, then its
// end) once the answers are used up. An empty list takes the script away.
SIMCTL_API void SetSessionAnswers(const std::string& id, uint32_t command, const std::vector<int32_t>& answers,
                                  bool holdLast = false);
// The exception type the device's manual video quality diagnosis (6408)
// reports for the channel from now on; 0 (normal) until set.
SIMCTL_API void SetDiagnosisResult(const std::string& id, int channel, uint32_t type);

// One answer of a scripted directory search: the fetch's status and, for a
// result (1000), the directory it delivers.
struct DirectorySearchStep {
    int32_t status = 1000;
    std::string directory;
};
// The answers, one per fetch, of every network disk search (6161, with
// `ipSan` false) or IP SAN directory search of the device started from now
// on, in place of the storage servers at the requested address. Past the
// last step its status repeats, unless it was a result: then the search
// ends as an unscripted one does. An empty script puts the servers back.
SIMCTL_API void SetDirectorySearchScript(const std::string& id, bool ipSan,
                                         const std::vector<DirectorySearchStep>& steps);

// The device's quick configurations started from now on end in
// `endState` (100 success, 400 abnormal end, 500 failed, or any other) and,
// with `failQuery`, their progress queries fail. Until set: 100. A run that
// does not end in 100 builds no array.
SIMCTL_API void SetFastConfigOutcome(const std::string& id, uint32_t endState, bool failQuery = false);
// A quick configuration runs this long on the simulated clock.
constexpr int64_t kFastConfigMs = 10000;
// Quick-configuration handles not closed yet, of every device.
SIMCTL_API int OpenFastConfigs();
// The member disk in `slot` fails: it reads "Disk Lost" (state 3) and its
// array "Demotion" (state 3). False when the slot holds no member disk.
SIMCTL_API bool FailRaidDisk(const std::string& id, int slot);
// Scans and pull-outs of the device started from now on report 3 and then,
// `spanMs` of the simulated clock later, their end (0: at once, as until
// set).
SIMCTL_API void SetRaidProgressSpan(const std::string& id, int64_t spanMs);
// The virtual disk in `slot` reads `state` (1 damaged, ...) and, with
// `repairable`, can be repaired (which makes it normal again). False when
// no virtual disk holds the slot.
SIMCTL_API bool MarkVirtualDisk(const std::string& id, int slot, int state, bool repairable);
// Rebuild and migration tasks run this long on the simulated clock.
constexpr int64_t kRaidTaskMs = 20000;

}  // namespace simctl

#endif
