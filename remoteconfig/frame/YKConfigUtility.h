#ifndef YK_CONFIG_FRAME_YKCONFIGUTILITY_H
#define YK_CONFIG_FRAME_YKCONFIGUTILITY_H

#include <QString>

namespace YKConfig {

// The path under which the library opens one of its files: beside the
// application when it exists there, otherwise the name taken from the
// current folder ("./" and the name). The name is appended as given, so a
// leading "/" gives a doubled separator, which the file system reads as one.
QString GetAvailablePath(const QString& name);

}  // namespace YKConfig

#endif
