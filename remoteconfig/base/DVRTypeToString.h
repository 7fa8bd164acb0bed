#ifndef YK_CONFIG_BASE_DVRTYPETOSTRING_H
#define YK_CONFIG_BASE_DVRTYPETOSTRING_H

#include <string>

namespace YKConfig {

// The display text of a device-type code for the status pages; "Unknown"
// for a code the table does not name.
std::string DVRTypeToString(int deviceType);

}  // namespace YKConfig

#endif
