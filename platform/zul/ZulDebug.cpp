#include "Zul.h"

#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace {

// The developer channel stays silent unless a developer asks for it, so that
// it never mixes into the program's console or the log files.
bool ZulDebugEnabled() {
    const char* value = getenv("ZUL_DEBUG_OUTPUT");
    return value && strcmp(value, "1") == 0;
}

void ZulDebugPrint(const char* format, va_list args) {
    if (!format || !ZulDebugEnabled()) {
        return;
    }
    vfprintf(stderr, format, args);
}

}  // namespace

extern "C" {

void ZUL_OutputDebugString(const char* text) {
    if (!text || !ZulDebugEnabled()) {
        return;
    }
    fputs(text, stderr);
}

void ZUL_OutputDebug(const char* format, ...) {
    va_list args;
    va_start(args, format);
    ZulDebugPrint(format, args);
    va_end(args);
}

void ZUL_Debug(const char* format, ...) {
    va_list args;
    va_start(args, format);
    ZulDebugPrint(format, args);
    va_end(args);
}

}  // extern "C"
