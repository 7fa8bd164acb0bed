#ifndef YK_CONFIG_PAGES_RECORD_CRECORDLOCALFILE_H
#define YK_CONFIG_PAGES_RECORD_CRECORDLOCALFILE_H

#include <string>

namespace YKConfig {

// Where a file the device names lands in a folder the operator chose. The
// device's name is made one safe component first; a path whose part below
// the folder would still climb out of it (or name no file) is refused, and
// the caller counts the file as failed without writing anything.
class CRecordLocalFile {
public:
    // `folder` (8-bit, in the locale code page) + `relativeFolder` +
    // the safe form of `deviceName` + `suffix`; empty when the part below
    // `folder` is not a plain path of folders and a file name.
    static std::string Inside(const std::string& folder, const std::string& relativeFolder,
                              const std::string& deviceName, const std::string& suffix);
    // True when every component of the relative path (separated by "/" or
    // "\") is a plain name: not empty, not "." and not "..".
    static bool StaysInside(const std::string& relative);
};

}  // namespace YKConfig

#endif
