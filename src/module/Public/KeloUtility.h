#ifndef KELO_MODULE_PUBLIC_KELOUTILITY_H
#define KELO_MODULE_PUBLIC_KELOUTILITY_H

// File and address helpers that the core and the database layer
// share. Texts are 8-bit texts in the local code page. The folder, time and
// address checks that the configuration library shares come with
// KeloSharedUtility.h.

#include <cstdint>
#include <string>
#include <vector>

#include "Public/KeloSharedUtility.h"

namespace Kelo7310 {

// The folder of the running executable with its trailing separator; empty
// (and tried again on the next call) when the runtime cannot report it.
// This is the one way the core finds "the folder beside the executable".
// When the environment variable KELO7310_HOME is set and not empty at the
// first call, that folder is used instead. Safe from any thread; the
// reference stays valid for the life of the process, even across
// SetCurExeDir.
const std::string& GetCurExeDir();

// Replaces the folder that GetCurExeDir reports ("/" is appended when
// missing); an empty text returns to the real executable's folder. Meant for
// tests and for start-up, before other threads look at the folder: a thread
// that already holds the old reference keeps reading the old folder.
void SetCurExeDir(const std::string& dir);

// The addresses a host name resolves to, in resolver order: IPv4 as dotted
// text, IPv6 as eight groups of four lower-case hexadecimal digits. Empty for
// an empty name or a failed resolution.
std::vector<std::string> GetAddressByName(const std::string& host);

// Page file use of the process; this platform has no figure for it.
uint64_t GetProcessPagefileUsage();

}  // namespace Kelo7310

#endif
