#ifndef KELO_MODULE_ALARM_CORE_ALARMSETUPTEXT_H
#define KELO_MODULE_ALARM_CORE_ALARMSETUPTEXT_H

#include <cstddef>
#include <string>

namespace Kelo7310 {

// Whether a printf format has exactly the conversions %s then %d (besides
// "%%"), so that a name and an error number may be formatted with it.
bool IsNameAndCodeFormat(const char* format);

// The text of a failed arming: the translated format when it takes a name
// and an error number as they are passed, else the built-in one, cut to
// maxChars characters. The translation comes from a file and is not
// trusted to match the arguments.
std::string FormatAlarmSetupFailure(const char* translated, const char* builtIn, const std::string& name, int error,
                                    std::size_t maxChars);

}  // namespace Kelo7310

#endif
