/*
 * Forwards capability log lines to WriteLog, passing the text as a %s argument so its percent
 * signs stay literal.
 */
#include "CCapabilityFileLog.h"

#include "Log/logmodule.h"

void CCapabilityFileLog::Write(int level, const char* file, int line, const std::string& text) {
    WriteLog(static_cast<log_level>(level), file, line, "%s", text.c_str());
}

void CCapabilityFileLog::Install() {
    static CCapabilityFileLog writer;
    Kelo7310::CCapabilityLogProvider::Install(&writer);
}
