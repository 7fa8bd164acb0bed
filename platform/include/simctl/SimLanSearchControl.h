/*
 * Control of the device search library's side of the simulated world (see
 * SimControl.h). Devices of the scenario are on the local network unless
 * they say "lan": false; simctl::Reset() stops a running search and clears
 * what is set here. Failures, latencies and the call log of the ORBIS_*
 * functions go through SimControl.h by function name.
 */
#ifndef SIMCTL_SIMLANSEARCHCONTROL_H
#define SIMCTL_SIMLANSEARCHCONTROL_H

#include <cstdint>
#include <string>
#include <vector>

#include "simctl/SimControl.h"

namespace simctl {

// Whether a search runs (between ORBIS_Start_V30 and ORBIS_Stop).
SIMCTL_API bool LanSearchRunning();
// Hands the running search's callback these bytes as one report, zero-padded
// or cut to the report's size; no bytes hand it a null report. Nothing while
// no search runs. simctl::WaitIdle() waits until it was delivered.
SIMCTL_API void InjectLanReport(const std::vector<uint8_t>& bytes);
// The report the search makes of a device now (kind 1), for tests that
// change a few bytes of a real one; empty for an unknown device or one that
// is not on the local network.
SIMCTL_API std::vector<uint8_t> LanReportOf(const std::string& id);
// The next reset file answer carries this length word, whatever its data.
SIMCTL_API void SetNextResetFileLength(uint32_t length);
// The record the last call of ORBIS_ModifyDeviceNetParam, ORBIS_ResetPasswd
// or NET_DVR_ActivateDevice was handed, byte for byte (passwords included:
// this is the test's view of what left the program, not a log); empty
// before the first call.
SIMCTL_API std::vector<uint8_t> LastRecordOf(const std::string& function);
// How many ORBIS_* calls wait out a latency (SetCallLatency) now.
SIMCTL_API int LanCallsWaiting();
// The key file that the maker's service would issue for a device's exported
// reset file (its bytes as exported).
SIMCTL_API std::string ResetKeyFor(const std::string& resetFile);

}  // namespace simctl

#endif
