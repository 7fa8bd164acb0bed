#ifndef YK_CONFIG_PAGEKIT_WORKINGDIRECTORY_H
#define YK_CONFIG_PAGEKIT_WORKINGDIRECTORY_H

#include <QString>

namespace YKConfig {

// The folder a file dialog starts in for `path`: the path itself when it
// names a folder, else the folder holding it, else the current working
// directory. Relative paths are taken from the working directory; the
// result is absolute and clean.
QString WorkingDirectory(const QString& path);

}  // namespace YKConfig

#endif
