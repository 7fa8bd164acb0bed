#ifndef KELO_MODULE_INFOMGR_DATAPROCESS_CDERUZEPARSER_H
#define KELO_MODULE_INFOMGR_DATAPROCESS_CDERUZEPARSER_H

#include <cstdint>
#include <string>

#include "InfoMgr/DataProcess/CDerUzeVersion.h"

namespace Kelo7310 {

class CSQLite3Conn;

// Reads the schema version of a configuration database file: the
// DatabaseVersion of the default row (ConfigType 0) of TCfg_SystemParam.
// Works on connections of its own, never on the shared one, so any file can
// be inspected while the program runs.
class CDerUzeParser {
public:
    CDerUzeParser() = delete;

    // Opens the file (its bytes are used unchanged; SQLite creates an empty
    // file when none exists), reads the version and closes it again. A file
    // that is no database, lacks the table or cannot be read gives 0.0.0.0
    // with SQLite's text in m_strLastErrorMsg; it never throws an SQLite
    // error.
    static CDerUzeVersion GetVersion(const std::string& path);
    // The same on an open connection; SQLite errors reach the caller as
    // CSQlite3Error. A closed connection or a missing row gives 0.0.0.0.
    static CDerUzeVersion GetVersion(CSQLite3Conn& conn);
    // The stored number itself; -1 (with the reason in m_strLastErrorMsg)
    // when there is no default row or its DatabaseVersion is not an
    // integer from 0 to the largest 32-bit value (NULL, text, negative,
    // wider). SQLite errors reach the caller.
    static std::int64_t GetVersionNumber(CSQLite3Conn& conn);

    // Why the last read gave 0.0.0.0; not cleared by a successful read.
    // Read versions on one thread at a time: the text is not guarded.
    static std::string m_strLastErrorMsg;
};

}  // namespace Kelo7310

#endif
