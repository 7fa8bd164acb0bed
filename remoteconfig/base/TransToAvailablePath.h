#ifndef YK_CONFIG_BASE_TRANSTOAVAILABLEPATH_H
#define YK_CONFIG_BASE_TRANSTOAVAILABLEPATH_H

#include <string>

namespace YKConfig {

// Makes a device's text usable as one folder name on any system: each of the
// nine characters that a file system reserves becomes a token "~1~" to
// "~9~", one kind after the other (backslash, slash, colon, asterisk,
// question mark, double quote, less-than, greater-than, vertical bar). The
// names "", "." and ".." stay as they are: whoever makes a folder of the
// result still has to refuse those.
void TransToAvailablePath(std::string& text);

}  // namespace YKConfig

#endif
