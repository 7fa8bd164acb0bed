#ifndef KELO_MODULE_PUBLIC_KELOSHAREDUTILITY_H
#define KELO_MODULE_PUBLIC_KELOSHAREDUTILITY_H

// The folder, time and address checks that the program's core and the
// configuration library both use. Both binaries build them from this one
// source, each in its own namespace; the program's other helpers (its
// executable folder, name resolution) stay in KeloUtility. Texts are 8-bit
// texts in the local code page.

#include "Public/GuiVariant.h"

namespace KELO_CORE_NS {

// Creates every folder of the path that ends before a "/" or "\", from the
// shortest to the longest; failures (such as folders that exist) are
// ignored. The part after the last separator is not created, so a folder
// path must end in a separator to be created whole.
void MakeFullPathDir(const char* path);

// Deletes a folder with everything in it, or a single file. A symbolic link
// is removed itself and never followed, so nothing outside the given tree is
// touched. Stops at the first entry that cannot be deleted and returns
// false; what was deleted before stays deleted.
bool DeleteDir(const char* path);

// True for a time of day "H:M:S": three fields of one or two decimal
// digits, hours at most 23, minutes and seconds at most 59.
bool IsStrTimeValid(const char* text);

// Checks a dotted IPv4 text and converts it, first number in the highest
// byte. An empty text is accepted as 0; any refusal also sets 0.
bool checkIPStr(const char* text, unsigned long* value);

}  // namespace KELO_CORE_NS

#endif
