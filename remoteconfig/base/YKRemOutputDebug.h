#ifndef YK_CONFIG_BASE_YKREMOUTPUTDEBUG_H
#define YK_CONFIG_BASE_YKREMOUTPUTDEBUG_H

// The library's diagnostic line: a level tag, the prefix "YK_REM---" and a
// printf-style message of at most 1013 characters, handed to the portable
// runtime's debug output. Any thread may call it. Not part of the library's
// exported C interface.

enum YK_REM_LOG_LEVEL {
    YK_REM_LOG_ERROR = 1,
    YK_REM_LOG_DEBUG = 2,
    YK_REM_LOG_INFO = 3,
};

// Any other level writes nothing.
void YK_REM_OutputDebug(YK_REM_LOG_LEVEL level, const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 2, 3)))
#endif
    ;

#endif
