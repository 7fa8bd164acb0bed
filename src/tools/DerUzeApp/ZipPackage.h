#ifndef KELO_TOOLS_DERUZEAPP_ZIPPACKAGE_H
#define KELO_TOOLS_DERUZEAPP_ZIPPACKAGE_H

#include <string>

// Configuration packages: zip archives whose files lie at the top level.
namespace DerUzeApp {

// Writes a new package at `package` (a file there is replaced once the new
// one is complete) holding `file` under its own name. The package is the
// owner's only: it carries users, rights and protected passwords. A package
// path that names the file itself is refused.
bool CompressFile(const std::string& file, const std::string& package, std::string& error);

// Unpacks every file of the package directly into `folder`, which is
// created (owner only) when missing. Entries are placed by the last part of
// their name, so no entry can land outside the folder whatever its path
// says; directory entries are skipped. A file that exists is never
// overwritten and no link is followed: such an entry fails the run. A failed
// run removes what it wrote, and the folder when it made it.
// A package whose files declare more than 1 GiB in all is refused before
// anything is written, and an entry that holds more than it declares is
// stopped at its declared size and fails the run.
bool DecompressPackage(const std::string& package, const std::string& folder, std::string& error);

}  // namespace DerUzeApp

#endif
