#ifndef KELO_MODULE_INFOMGR_DATAPROCESS_CSQLKEYLISTQUERY_H
#define KELO_MODULE_INFOMGR_DATAPROCESS_CSQLKEYLISTQUERY_H

#include <cstddef>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "InfoMgr/DataProcess/CSQLite3Value.h"

namespace Kelo7310 {

class CSQLite3Recordset;

// A query on the shared connection whose conditions hold lists of keys of any
// length (the cameras of a group, the users and devices of a log search).
//
// Each list becomes one flat "column IN (?, ?, ...)" of bound values. A chain
// of "OR column = n" terms grows SQLite's expression tree with every key, and
// somewhere above a thousand keys SQLite refuses the statement; an IN list
// does not. Lists longer than SQLite's limit of bound values for one
// statement are cut into pieces, and the statement runs once for every
// combination of pieces. A row holds one value per column, so it matches
// exactly one combination and is delivered once (duplicate keys are dropped
// first for the same reason).
//
//   CSqlKeyListQuery query;
//   query.Sql("SELECT * FROM TInfo_Stream WHERE (GroupLSH = ? AND ", {groupLSH})
//        .In("ChannelLSH", channels)
//        .Sql(")");
//   query.Run([&](const CSQLite3Recordset& rs) { ... });
class CSqlKeyListQuery {
public:
    // Appends statement text with values for the "?" it holds.
    CSqlKeyListQuery& Sql(const std::string& text, const CSQLite3Params& params = CSQLite3Params());
    // Appends "column IN (...)" over the keys; keys are written signed, as
    // every key of the database, so "none" matches -1.
    CSqlKeyListQuery& In(const std::string& column, const std::vector<unsigned int>& keys);
    CSqlKeyListQuery& In(const std::string& column, const std::vector<int>& keys);
    // Binds the keys as they stand.
    CSqlKeyListQuery& In(const std::string& column, const std::vector<long long>& keys);
    // Binds keys held unsigned with their unsigned value, as the log searches
    // compare them: "none" (all bits set) matches no row stored with -1.
    CSqlKeyListQuery& InUnsigned(const std::string& column, const std::vector<unsigned int>& keys);

    // Runs the statement and calls `onRow` with the recordset standing on each
    // row, in the order the database returns them piece by piece; stops after
    // `limit` rows when `limit` is above 0 (each piece gets "LIMIT ?" with what
    // is left). An empty key list matches no row: nothing runs. Returns the
    // number of rows delivered. Statement errors follow CBaseProcess::Execute.
    std::size_t Run(const std::function<void(const CSQLite3Recordset&)>& onRow, unsigned int limit = 0) const;

    // Runs the search and appends one record per row to `rows`, each read by
    // `readRow(rs, record)`. A search over a huge range can ask for more
    // records than memory holds: the rows read so far are kept, an ERR line
    // "[tq]<search>, vector exceeds the maximum limit, ..." is logged and the
    // search ends normally rather than taking the log search down.
    template <class Record, class ReadRow>
    void Collect(std::vector<Record>& rows, ReadRow readRow, unsigned int limit, const char* search) const {
        try {
            Run(
                [&rows, &readRow](const CSQLite3Recordset& rs) {
                    Record record;
                    readRow(rs, record);
                    rows.push_back(record);
                },
                limit);
        } catch (const std::bad_alloc&) {
            LogListExhausted(search, rows.max_size(), rows.size());
        }
    }

    // How many keys each list (in the order they were added) puts into one
    // statement, so that a statement stays within the connection's limit of
    // bound values: short lists go whole, the rest share what is left.
    std::vector<std::size_t> KeysPerPiece() const;

private:
    static void LogListExhausted(const char* search, std::size_t maxSize, std::size_t size);

    struct Part {
        bool isList = false;
        std::string text;             // statement text, or the column of a list
        CSQLite3Params params;        // values of the text
        std::vector<long long> keys;  // sorted, without duplicates
    };
    std::vector<Part> m_parts;
};

}  // namespace Kelo7310

#endif
