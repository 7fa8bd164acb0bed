#ifndef YK_CONFIG_CAPABILITY_ABILITYPATH_H
#define YK_CONFIG_CAPABILITY_ABILITYPATH_H

#include "AbilityType.h"

#include <functional>
#include <string>

static_assert(kKeloLibraryBuild, "the capability cache is the library's own");

namespace YKConfig {

// The capability cache on disk: the folder "Abilities" beside the
// executable, one sub-folder per device named by its folder-safe serial.

// The executable's folder with "/" separators and no trailing one; empty
// when the runtime cannot tell.
std::string GetCurrentExePath();
// The cache root with its closing "/"; empty when the executable's folder is.
std::string GetAbilityPath();
// The fixed file name of a document type; empty for any other number.
std::string GetFileNameByType(AbilityType type);

// Whether a serial may name a device folder: not empty, not starting with
// "." (so neither "." nor ".." nor a hidden name), no separator and no
// control character. A device reports its serial, so it is outside input
// that must never reach the root's parent or a sibling.
bool IsCacheSerial(const std::string& serial);

// Whether a name is one of the folders a writer of that serial works in
// before its folder takes the device's place: "." and a cache serial, then
// more. Hidden, so the index never takes one for a device.
bool IsCacheWorkFolder(const std::string& name);

// Whether the path is a folder itself, not a link to one.
bool IsRealFolder(const std::string& path);

// Deletes a device folder: its regular files and links (never followed),
// its empty sub-folders, then the folder. Refuses, touching nothing,
// anything but a real folder (not a link) directly under the cache root
// whose name is a cache serial. True when the folder itself is gone.
bool RemoveDir(std::string path);
// A test's seam into RemoveDir: run after each entry it took in turn, with
// that entry's path, so that a reader can be stepped while a folder is
// being emptied. Set it while no other thread removes; empty (the default)
// runs nothing.
using RemovalSeam = std::function<void(const std::string& entry)>;
void SetRemovalSeam(RemovalSeam seam);

// Deletes one file; true when the path is not empty and the delete worked.
bool RemoveFile(std::string path);

}  // namespace YKConfig

#endif
