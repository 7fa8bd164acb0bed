#include "Alarm/Core/AlarmSetupText.h"

#include <cstdio>
#include <vector>

namespace Kelo7310 {

bool IsNameAndCodeFormat(const char* format) {
    if (format == nullptr) {
        return false;
    }
    std::string conversions;
    for (const char* p = format; *p != '\0'; ++p) {
        if (*p != '%') {
            continue;
        }
        ++p;
        if (*p == '%') {
            continue;
        }
        if (*p != 's' && *p != 'd') {
            // Flags, widths, other conversions or a lone '%' at the end.
            return false;
        }
        conversions += *p;
    }
    return conversions == "sd";
}

std::string FormatAlarmSetupFailure(const char* translated, const char* builtIn, const std::string& name, int error,
                                    std::size_t maxChars) {
    const char* format = IsNameAndCodeFormat(translated) ? translated : builtIn;
    std::vector<char> text(maxChars + 1, '\0');
    std::snprintf(text.data(), text.size(), format, name.c_str(), error);
    return std::string(text.data());
}

}  // namespace Kelo7310
