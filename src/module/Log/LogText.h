#ifndef KELO_MODULE_LOG_LOGTEXT_H
#define KELO_MODULE_LOG_LOGTEXT_H

// The program's log file carries one code page, GBK: its Chinese texts are
// written in it, and so are the core's Chinese error messages, which log
// lines quote as they stand. Sources write such texts as they read (UTF-8
// literals); this is the one place that turns them into the log's bytes, so
// no module keeps raw byte strings of its own and no line of the file needs
// another code page to be read.

#include <string>

#include "Log/logmodule.h"

// The GBK bytes of a text given in UTF-8. ASCII passes unchanged; a
// character the code page lacks becomes "?". Null reads as empty.
std::string LogText(const char* text);

// WriteLog for a format that holds Chinese text: the format is given in UTF-8,
// checked against its arguments like any printf format, and written in GBK.
// The arguments are written as they are. Results as WriteLog's.
int WriteLogText(log_level level, const char* file, int line, const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 4, 5)))
#endif
    ;

// Fills in the caller's file and line.
#define KELO_LOG_TEXT(level, ...) WriteLogText((level), __FILE__, __LINE__, __VA_ARGS__)

#endif
