#ifndef KELO_MODULE_INFOMGR_DATAPROCESS_CSQLITE3VALUE_H
#define KELO_MODULE_INFOMGR_DATAPROCESS_CSQLITE3VALUE_H

#include <cstdint>
#include <string>
#include <vector>

struct sqlite3_stmt;

namespace Kelo7310 {

// One value bound to a "?" of a prepared statement. Values never become part
// of the statement text, so no text can change what a statement does.
//
// The conversions keep the stored values of the classic statement templates:
// a 32-bit key held unsigned is stored signed ("%d"), so "none" (all bits
// set) is stored as -1; 16-bit ports as their unsigned value; 64-bit sizes
// whole; flags as 0 or 1.
class CSQLite3Value {
public:
    enum Type { Null, Integer, Real, Text };

    CSQLite3Value() : m_eType(Null), m_iInt(0), m_dReal(0.0) {}
    CSQLite3Value(int value) : m_eType(Integer), m_iInt(value), m_dReal(0.0) {}
    CSQLite3Value(unsigned int value) : m_eType(Integer), m_iInt(static_cast<std::int32_t>(value)), m_dReal(0.0) {}
    CSQLite3Value(long value) : m_eType(Integer), m_iInt(value), m_dReal(0.0) {}
    CSQLite3Value(long long value) : m_eType(Integer), m_iInt(value), m_dReal(0.0) {}
    CSQLite3Value(unsigned long long value)
        : m_eType(Integer), m_iInt(static_cast<std::int64_t>(value)), m_dReal(0.0) {}
    CSQLite3Value(unsigned short value) : m_eType(Integer), m_iInt(value), m_dReal(0.0) {}
    CSQLite3Value(bool value) : m_eType(Integer), m_iInt(value ? 1 : 0), m_dReal(0.0) {}
    CSQLite3Value(double value) : m_eType(Real), m_iInt(0), m_dReal(value) {}
    CSQLite3Value(const std::string& value) : m_eType(Text), m_iInt(0), m_dReal(0.0), m_strText(value) {}
    CSQLite3Value(const char* value)
        : m_eType(value ? Text : Null), m_iInt(0), m_dReal(0.0), m_strText(value ? value : "") {}

    Type GetType() const { return m_eType; }
    std::int64_t GetInt() const { return m_iInt; }
    double GetReal() const { return m_dReal; }
    const std::string& GetText() const { return m_strText; }

    // Binds the value to the 1-based parameter `index`; SQLite's result code.
    int Bind(sqlite3_stmt* stmt, int index) const;

private:
    Type m_eType;
    std::int64_t m_iInt;
    double m_dReal;
    std::string m_strText;
};

using CSQLite3Params = std::vector<CSQLite3Value>;

}  // namespace Kelo7310

#endif
