#include "InfoMgr/DataProcess/CSQLite3Recordset.h"

#include <cstdio>
#include <cstring>
#include <limits>
#include <stdexcept>

#include <sqlite3.h>

namespace Kelo7310 {

namespace {

// Stored times are 32-bit seconds on every platform the files travel between;
// a text outside that range denotes no time the program can hold.
std::time_t RecordsetMakeLocalTime(std::tm& parts) {
    parts.tm_isdst = -1;
    const std::time_t value = std::mktime(&parts);
    if (value == static_cast<std::time_t>(-1)) {
        return -1;
    }
    if (static_cast<long long>(value) < std::numeric_limits<std::int32_t>::min() ||
        static_cast<long long>(value) > std::numeric_limits<std::int32_t>::max()) {
        return -1;
    }
    return value;
}

// "YYYY-MM-DD hh:mm:ss" with digits only where digits stand, as the store
// writes every time; anything else is left to the lenient reading.
bool RecordsetReadPlainDateTime(const char* text, int (&fields)[6]) {
    static const int kStarts[6] = {0, 5, 8, 11, 14, 17};
    static const char kSeparators[] = "-- ::";
    for (int field = 0; field < 6; ++field) {
        const int start = kStarts[field];
        const int width = field == 0 ? 4 : 2;
        if (field > 0 && text[start - 1] != kSeparators[field - 1]) {
            return false;
        }
        int value = 0;
        for (int i = start; i < start + width; ++i) {
            if (text[i] < '0' || text[i] > '9') {
                return false;
            }
            value = value * 10 + (text[i] - '0');
        }
        fields[field] = value;
    }
    return true;
}

}  // namespace

CSQLite3Recordset::CSQLite3Recordset() : m_pDB(nullptr), m_pStmt(nullptr), m_nColumns(0), m_bEOF(true) {}

CSQLite3Recordset::~CSQLite3Recordset() { Detach(); }

bool CSQLite3Recordset::Attach(sqlite3* db, sqlite3_stmt* stmt) {
    if (db == nullptr || stmt == nullptr) {
        return false;
    }
    Detach();
    m_pDB = db;
    m_pStmt = stmt;
    m_nColumns = sqlite3_column_count(stmt);
    Step();
    return true;
}

void CSQLite3Recordset::Detach() {
    if (!IsAttached()) {
        return;
    }
    sqlite3_finalize(m_pStmt);
    m_pDB = nullptr;
    m_pStmt = nullptr;
    m_nColumns = 0;
    m_bEOF = true;
}

void CSQLite3Recordset::Step() { m_bEOF = sqlite3_step(m_pStmt) != SQLITE_ROW; }

bool CSQLite3Recordset::First() {
    if (!IsAttached()) {
        return false;
    }
    sqlite3_reset(m_pStmt);
    Step();
    return !m_bEOF;
}

bool CSQLite3Recordset::Next() {
    // Past the last row SQLite would start the query over; the rows stay
    // ended instead.
    if (!IsAttached() || m_bEOF) {
        return false;
    }
    Step();
    return !m_bEOF;
}

bool CSQLite3Recordset::GetFieldNames(std::vector<std::string>& names) const {
    if (!IsAttached()) {
        return false;
    }
    names.resize(static_cast<std::size_t>(m_nColumns));
    for (int i = 0; i < m_nColumns; ++i) {
        const char* name = sqlite3_column_name(m_pStmt, i);
        names[static_cast<std::size_t>(i)] = name ? name : "";
    }
    return true;
}

std::string CSQLite3Recordset::GetFieldName(int index) const {
    CheckIndex(index);
    const char* name = sqlite3_column_name(m_pStmt, index);
    return name ? name : "";
}

int CSQLite3Recordset::GetFieldIndex(const std::string& name) const {
    if (!IsAttached() || name.empty()) {
        return -1;
    }
    for (int i = 0; i < m_nColumns; ++i) {
        const char* column = sqlite3_column_name(m_pStmt, i);
        if (column && std::strcmp(column, name.c_str()) == 0) {
            return i;
        }
    }
    return -1;
}

void CSQLite3Recordset::CheckIndex(int index) const {
    if (index < 0 || index >= m_nColumns) {
        throw std::out_of_range("CSQLite3Recordset, iIndex out of range");
    }
}

int CSQLite3Recordset::IndexOfName(const std::string& name) const {
    const int index = GetFieldIndex(name);
    if (index < 0) {
        throw std::invalid_argument("Invalid filed name");
    }
    return index;
}

int CSQLite3Recordset::GetFieldType(int index) const {
    CheckIndex(index);
    return sqlite3_column_type(m_pStmt, index);
}

std::string CSQLite3Recordset::GetString(int index) const {
    CheckIndex(index);
    const unsigned char* text = sqlite3_column_text(m_pStmt, index);
    if (text == nullptr) {
        return std::string();
    }
    return std::string(reinterpret_cast<const char*>(text),
                       static_cast<std::size_t>(sqlite3_column_bytes(m_pStmt, index)));
}

double CSQLite3Recordset::GetDouble(int index) const {
    CheckIndex(index);
    return sqlite3_column_double(m_pStmt, index);
}

int CSQLite3Recordset::GetInt(int index) const {
    CheckIndex(index);
    return sqlite3_column_int(m_pStmt, index);
}

std::int64_t CSQLite3Recordset::GetInt64(int index) const {
    CheckIndex(index);
    return static_cast<std::int64_t>(sqlite3_column_int64(m_pStmt, index));
}

std::time_t CSQLite3Recordset::GetDateTime(int index) const {
    CheckIndex(index);
    const unsigned char* text = sqlite3_column_text(m_pStmt, index);
    if (text == nullptr || sqlite3_column_bytes(m_pStmt, index) != 19) {
        return 0;
    }
    const char* chars = reinterpret_cast<const char*>(text);
    int fields[6];
    if (RecordsetReadPlainDateTime(chars, fields)) {
        return LocalDateTime(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]);
    }
    std::tm parts{};
    const int read = std::sscanf(chars, "%d-%d-%d %d:%d:%d", &parts.tm_year, &parts.tm_mon, &parts.tm_mday,
                                 &parts.tm_hour, &parts.tm_min, &parts.tm_sec);
    if (read < 1) {
        return -1;
    }
    parts.tm_year -= 1900;
    parts.tm_mon -= 1;
    return RecordsetMakeLocalTime(parts);
}

std::time_t CSQLite3Recordset::LocalDateTime(int year, int month, int day, int hour, int minute, int second) const {
    auto make = [&](int atMinute, int atSecond) {
        std::tm parts{};
        parts.tm_year = year - 1900;
        parts.tm_mon = month - 1;
        parts.tm_mday = day;
        parts.tm_hour = hour;
        parts.tm_min = atMinute;
        parts.tm_sec = atSecond;
        return RecordsetMakeLocalTime(parts);
    };
    if (minute > 59 || second > 59) {
        return make(minute, second);
    }
    const long long key = ((static_cast<long long>(year) * 13 + month) * 32 + day) * 25 + hour;
    if (key != m_cachedHourKey) {
        // Only an hour the zone's offset stays the same through can be
        // counted from its start; a changing one asks mktime per row.
        const std::time_t start = make(0, 0);
        const std::time_t last = make(59, 59);
        m_cachedHourKey = key;
        m_cachedHourStart = start != -1 && last != -1 && last - start == 3599 ? start : -1;
    }
    if (m_cachedHourStart == -1) {
        return make(minute, second);
    }
    return m_cachedHourStart + minute * 60 + second;
}

std::time_t CSQLite3Recordset::GetTime(int index) const {
    CheckIndex(index);
    const unsigned char* text = sqlite3_column_text(m_pStmt, index);
    if (text == nullptr || sqlite3_column_bytes(m_pStmt, index) != 8) {
        return 0;
    }
    std::tm parts{};
    const int read = std::sscanf(reinterpret_cast<const char*>(text), "%02d:%02d:%02d", &parts.tm_hour, &parts.tm_min,
                                 &parts.tm_sec);
    if (read < 1) {
        return -1;
    }
    parts.tm_year = 70;
    parts.tm_mon = 0;
    parts.tm_mday = 4;
    return RecordsetMakeLocalTime(parts);
}

std::string CSQLite3Recordset::GetString(const std::string& name) const { return GetString(IndexOfName(name)); }

double CSQLite3Recordset::GetDouble(const std::string& name) const { return GetDouble(IndexOfName(name)); }

int CSQLite3Recordset::GetInt(const std::string& name) const { return GetInt(IndexOfName(name)); }

std::int64_t CSQLite3Recordset::GetInt64(const std::string& name) const { return GetInt64(IndexOfName(name)); }

std::time_t CSQLite3Recordset::GetDateTime(const std::string& name) const { return GetDateTime(IndexOfName(name)); }

std::time_t CSQLite3Recordset::GetTime(const std::string& name) const { return GetTime(IndexOfName(name)); }

}  // namespace Kelo7310
