/*
 * Control of the local disk as the local storage library and the utility
 * library see it (see SimControl.h). simctl::Reset() clears all of it.
 * simctl::FailNextCall("StovaneClass::StartRecord", error) makes the next
 * start of a recording fail with the (negative) library error number, and
 * simctl::FailNextCall("NewStovaneClass", error) the next storage object.
 * simctl::FailNextCall("GetLocalDriveSpace", error) makes the next free-space
 * query fail as on a volume whose figures cannot be read.
 */
#ifndef SIMCTL_SIMSTORAGECONTROL_H
#define SIMCTL_SIMSTORAGECONTROL_H

#include <cstdint>
#include <string>

#include "simctl/SimControl.h"

namespace simctl {

// The free space reported for the folder and everything below it, in place
// of the real disk's (record folders and GetLocalDriveSpace); a negative
// value gives the real disk back. The nearest folder with an override wins.
SIMCTL_API void SetFreeSpace(const std::string& folder, int64_t bytes);
// Record files close at the first key frame past this many bytes; 0 gives
// back the size the storage object was set up with.
SIMCTL_API void SetRecordFileBytes(uint64_t bytes);

}  // namespace simctl

#endif  // SIMCTL_SIMSTORAGECONTROL_H
