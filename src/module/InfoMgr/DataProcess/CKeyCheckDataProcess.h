#ifndef KELO_MODULE_INFOMGR_DATAPROCESS_CKEYCHECKDATAPROCESS_H
#define KELO_MODULE_INFOMGR_DATAPROCESS_CKEYCHECKDATAPROCESS_H

#include <string>

namespace Kelo7310 {

class CSQLite3Conn;

// The key check of the stored passwords (table TSYS_KEYCHECK, one row, no
// key column): a value that names the key file the database's passwords were
// protected with (CStoredSecret::KeyCheckValue), so that a missing or another
// key is told apart from a database without passwords. It belongs to the key
// on this machine, not to the configuration: import and upgrade never copy it.
class CKeyCheckDataProcess {
public:
    CKeyCheckDataProcess() = delete;

    // Creates the table where a database lacks it.
    static void EnsureTable();
    // False, and `value` empty, when no check is kept.
    static bool Select(std::string& value);
    // Keeps `value` as the one check.
    static void Replace(const std::string& value);

    // The same on a database file that is not the shared one (a staged
    // import); CSQlite3Error passes through.
    static void Replace(CSQLite3Conn& conn, const std::string& value);
};

}  // namespace Kelo7310

#endif
