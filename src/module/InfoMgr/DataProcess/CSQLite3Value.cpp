#include "InfoMgr/DataProcess/CSQLite3Value.h"

#include <sqlite3.h>

namespace Kelo7310 {

int CSQLite3Value::Bind(sqlite3_stmt* stmt, int index) const {
    switch (m_eType) {
        case Integer:
            return sqlite3_bind_int64(stmt, index, static_cast<sqlite3_int64>(m_iInt));
        case Real:
            return sqlite3_bind_double(stmt, index, m_dReal);
        case Text:
            // Bytes as they are: texts are local 8-bit or UTF-8 and go back out
            // unchanged.
            return sqlite3_bind_text(stmt, index, m_strText.data(), static_cast<int>(m_strText.size()),
                                     SQLITE_TRANSIENT);
        case Null:
        default:
            return sqlite3_bind_null(stmt, index);
    }
}

}  // namespace Kelo7310
