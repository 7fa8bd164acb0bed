#ifndef KELO_MODULE_INFOMGR_DATAPROCESS_DATAPROCESSUTILITY_H
#define KELO_MODULE_INFOMGR_DATAPROCESS_DATAPROCESSUTILITY_H

// Helpers that every table class shares: moving texts into the fixed arrays
// of the row records, clearing records, the local-time texts in which the
// database keeps times, and the list order of saved positions.

#include <cstddef>
#include <cstring>
#include <ctime>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"

namespace Kelo7310 {

// Copies a column text into a record array, cut to the array's size less one
// byte; the array is always zero-terminated.
template <std::size_t N>
void CopyFieldText(char (&field)[N], const std::string& text) {
    static_assert(N > 0, "a text field holds at least its terminator");
    const std::size_t length = text.size() < N - 1 ? text.size() : N - 1;
    std::memcpy(field, text.data(), length);
    std::memset(field + length, 0, N - length);
}

// The text of a record array, up to its terminator (or its whole size when a
// caller filled it without one).
template <std::size_t N>
std::string FieldText(const char (&field)[N]) {
    const void* end = std::memchr(field, 0, N);
    const std::size_t length = end ? static_cast<std::size_t>(static_cast<const char*>(end) - field) : N;
    return std::string(field, length);
}

// Sets every byte of a row record to zero: what a single-row read leaves when
// there is no row.
template <class Record>
void ZeroRecord(Record& record) {
    static_assert(std::is_trivially_copyable<Record>::value, "row records are plain fixed-layout records");
    std::memset(static_cast<void*>(&record), 0, sizeof(Record));
}

// "%Y-%m-%d %H:%M:%S" of the local time; "0000-00-00 00:00:00" for a negative
// value. The fixed width makes text order the order of the times.
std::string FormatDateTimeText(std::time_t value);

// "The database data are abnormal: ", in the code page of the core's
// messages; the start-up loaders put the failed condition after it.
std::string DatabaseDataAbnormalText();

// "%H:%M:%S" of the local time; "00:00:00" for a negative value.
std::string FormatTimeOfDayText(std::time_t value);

// Fills a list from a query (rule of every list read): `out` emptied, then
// one record per row in the order the query delivers, each read by
// `readRow(rs, record)` into a record in its unset state.
template <class Record, class ReadRow>
void SelectRows(const std::string& sql, const CSQLite3Params& params, std::vector<Record>& out, ReadRow readRow) {
    out.clear();
    CSQLite3Recordset rs;
    CBaseProcess::Execute(sql, params, rs);
    for (; !rs.m_bEOF; rs.Next()) {
        Record record;
        readRow(rs, record);
        out.push_back(record);
    }
}

// The same into one list per owner key, `keyOf(record)`, each list in the
// order the query delivers: a table read once for all its owners.
template <class Record, class ReadRow, class KeyOf>
void SelectRowsByOwner(const std::string& sql, std::unordered_map<int, std::vector<Record>>& out, ReadRow readRow,
                       KeyOf keyOf) {
    out.clear();
    CSQLite3Recordset rs;
    CBaseProcess::Execute(sql, rs);
    for (; !rs.m_bEOF; rs.Next()) {
        Record record;
        readRow(rs, record);
        out[keyOf(record)].push_back(record);
    }
}

// Reads the rows of a query ordered by "Sequence, LSH" into `out` in list
// order: the records with a saved position as they come, then those without
// one (Sequence -1, which the query sorts first) in key order. Each record is
// read by `readRow(rs, record)`. When memory runs out on the way, `out` keeps
// the positioned records read so far.
template <class Record, class ReadRow>
void ReadInListOrder(CSQLite3Recordset& rs, std::vector<Record>& out, ReadRow readRow) {
    std::vector<Record> unordered;
    for (; !rs.m_bEOF; rs.Next()) {
        Record record;
        readRow(rs, record);
        if (record.Sequence != -1) {
            out.push_back(record);
        } else {
            unordered.push_back(record);
        }
    }
    out.insert(out.end(), unordered.begin(), unordered.end());
}

}  // namespace Kelo7310

#endif
