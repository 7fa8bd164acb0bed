#include "YKRemOutputDebug.h"

#include "Zul.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

constexpr char kDebugPrefix[] = "YK_REM---";
constexpr std::size_t kDebugPrefixLength = sizeof(kDebugPrefix) - 1;
constexpr std::size_t kDebugLineSize = 1024;
// The message gets at most 1013 characters and its terminating zero.
constexpr std::size_t kDebugMessageBound = 1014;
static_assert(kDebugPrefixLength + kDebugMessageBound <= kDebugLineSize, "the message fits behind the prefix");

}  // namespace

void YK_REM_OutputDebug(YK_REM_LOG_LEVEL level, const char* format, ...) {
    if (level != YK_REM_LOG_ERROR && level != YK_REM_LOG_DEBUG && level != YK_REM_LOG_INFO) {
        return;
    }
    char line[kDebugLineSize] = {};
    std::memcpy(line, kDebugPrefix, kDebugPrefixLength);
    if (format != nullptr) {
        va_list arguments;
        va_start(arguments, format);
        std::vsnprintf(line + kDebugPrefixLength, kDebugMessageBound, format, arguments);
        va_end(arguments);
    }
    // The finished line goes in as an argument, so a '%' that a message
    // carried in is not read as a directive a second time.
    switch (level) {
        case YK_REM_LOG_ERROR:
            ZUL_OutputDebug("[Error]%s", line);
            break;
        case YK_REM_LOG_DEBUG:
            ZUL_OutputDebug("[Debug]%s", line);
            break;
        case YK_REM_LOG_INFO:
            ZUL_OutputDebug("[Info]%s", line);
            break;
    }
}
