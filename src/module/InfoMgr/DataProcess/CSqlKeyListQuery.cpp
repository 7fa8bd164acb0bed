/*
 * Runs a query whose IN lists may hold more keys than SQLite accepts as parameters in one
 * statement. Sql and In collect text and key lists in order; Run then cuts the lists into pieces
 * sized by KeysPerPiece and executes one statement for each combination of pieces. The lists have
 * to be joined with AND: a row then matches exactly one combination and is delivered once. An
 * ORDER BY holds only within a single statement.
 */
#include "InfoMgr/DataProcess/CSqlKeyListQuery.h"

#include <algorithm>
#include <climits>

#include <sqlite3.h>

#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CSQLite3Conn.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"
#include "Log/logmodule.h"

namespace Kelo7310 {

namespace {

// The log format prints %d, so a larger size is shown as INT_MAX instead of wrapping to a negative
// number.
int KeyListClampToInt(std::size_t value) {
    return value > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(value);
}

}  // namespace

void CSqlKeyListQuery::LogListExhausted(const char* search, std::size_t maxSize, std::size_t size) {
    WriteLog(ERR, __FILE__, __LINE__, "[tq]%s, vector exceeds the maximum limit, max size: %d, real size: %d", search,
             KeyListClampToInt(maxSize), KeyListClampToInt(size));
}

// The values travel with their text, so they stay in step with its "?" marks when Run joins the
// parts.
CSqlKeyListQuery& CSqlKeyListQuery::Sql(const std::string& text, const CSQLite3Params& params) {
    Part part;
    part.text = text;
    part.params = params;
    m_parts.push_back(std::move(part));
    return *this;
}

CSqlKeyListQuery& CSqlKeyListQuery::In(const std::string& column, const std::vector<unsigned int>& keys) {
    std::vector<long long> signedKeys;
    signedKeys.reserve(keys.size());
    for (unsigned int key : keys) {
        // Through int, so that 4294967295 becomes -1, the form a key has in a column stored
        // signed. InUnsigned keeps the large number.
        signedKeys.push_back(static_cast<int>(key));
    }
    return In(column, signedKeys);
}

CSqlKeyListQuery& CSqlKeyListQuery::In(const std::string& column, const std::vector<int>& keys) {
    return In(column, std::vector<long long>(keys.begin(), keys.end()));
}

CSqlKeyListQuery& CSqlKeyListQuery::InUnsigned(const std::string& column, const std::vector<unsigned int>& keys) {
    return In(column, std::vector<long long>(keys.begin(), keys.end()));
}

CSqlKeyListQuery& CSqlKeyListQuery::In(const std::string& column, const std::vector<long long>& keys) {
    Part part;
    part.isList = true;
    part.text = column;
    part.keys = keys;
    // unique removes only neighbours, hence the sort: 7, 3, 7 becomes 3, 7. A key left in two
    // pieces would deliver its rows twice.
    std::sort(part.keys.begin(), part.keys.end());
    part.keys.erase(std::unique(part.keys.begin(), part.keys.end()), part.keys.end());
    m_parts.push_back(std::move(part));
    return *this;
}

std::vector<std::size_t> CSqlKeyListQuery::KeysPerPiece() const {
    std::size_t fixed = 1;  // room for LIMIT
    std::vector<std::size_t> sizes;
    for (const Part& part : m_parts) {
        if (part.isList) {
            sizes.push_back(part.keys.size());
        } else {
            fixed += part.params.size();
        }
    }
    int limit = 999;  // the smallest limit SQLite has ever been built with
    CSQLite3Conn* conn = CBaseProcess::GetSQLite3Conn();
    if (conn && conn->GetHandle()) {
        // A new limit of -1 changes nothing and returns the current one.
        limit = sqlite3_limit(conn->GetHandle(), SQLITE_LIMIT_VARIABLE_NUMBER, -1);
    }
    std::size_t left = static_cast<std::size_t>(limit > 0 ? limit : 1);
    left = left > fixed ? left - fixed : 0;
    // The statement runs once per combination of pieces, so the number of
    // pieces multiplies over the lists. Serving the shortest lists first
    // keeps them whole and leaves the longer ones as much room as possible.
    std::vector<std::size_t> order(sizes.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return sizes[a] < sizes[b]; });
    std::vector<std::size_t> perPiece(sizes.size(), 1);
    for (std::size_t n = 0; n < order.size(); ++n) {
        // With 998 places for lists of 10 and 2000 keys, the first share is 499 and the short list
        // takes its 10. The long one gets the remaining 988, so it needs 3 pieces and the query 3
        // statements. The minimum of 1 keeps Run's division by this number valid.
        const std::size_t share = left / (order.size() - n);
        const std::size_t take = std::max<std::size_t>(1, std::min(sizes[order[n]], share));
        perPiece[order[n]] = take;
        left = left > take ? left - take : 0;
    }
    return perPiece;
}

std::size_t CSqlKeyListQuery::Run(const std::function<void(const CSQLite3Recordset&)>& onRow,
                                  unsigned int limit) const {
    std::vector<const Part*> lists;
    for (const Part& part : m_parts) {
        if (part.isList) {
            // No row can match an empty list, so nothing is executed.
            if (part.keys.empty()) {
                return 0;
            }
            lists.push_back(&part);
        }
    }
    const std::vector<std::size_t> perPiece = KeysPerPiece();
    // One counter per list: which piece of that list the current statement
    // takes. Advanced like the digits of a number.
    std::vector<std::size_t> piece(lists.size(), 0);
    std::size_t delivered = 0;
    for (;;) {
        std::string sql;
        CSQLite3Params params;
        std::size_t listIndex = 0;
        for (const Part& part : m_parts) {
            if (!part.isList) {
                sql += part.text;
                params.insert(params.end(), part.params.begin(), part.params.end());
                continue;
            }
            const std::size_t size = perPiece[listIndex];
            // The last piece may be shorter: 5 keys at 2 per piece give the ranges 0-2, 2-4 and
            // 4-5, each without its end.
            const std::size_t first = piece[listIndex++] * size;
            const std::size_t last = std::min(first + size, part.keys.size());
            sql += part.text;
            sql += " IN (";
            for (std::size_t i = first; i < last; ++i) {
                sql += i == first ? "?" : ", ?";
                params.emplace_back(part.keys[i]);
            }
            sql += ")";
        }
        // The limit spans all statements, so each one asks only for what is still missing. The
        // loop returns once the limit is reached, so this is never 0. KeysPerPiece has kept a
        // place for the parameter.
        if (limit > 0) {
            sql += " LIMIT ?";
            params.emplace_back(static_cast<long long>(limit - delivered));
        }

        CSQLite3Recordset rs;
        if (CBaseProcess::Execute(sql, params, rs)) {
            while (!rs.m_bEOF) {
                onRow(rs);
                ++delivered;
                if (limit > 0 && delivered >= limit) {
                    return delivered;
                }
                rs.Next();
            }
        }

        // With 2 and 3 pieces the counters run 0,0 then 1,0 then 0,1 and so on to 1,2. When every
        // counter has wrapped to 0, all combinations are done. Without any list this holds after
        // the first statement, so the query runs once.
        std::size_t digit = 0;
        while (digit < lists.size()) {
            const std::size_t pieces = (lists[digit]->keys.size() + perPiece[digit] - 1) / perPiece[digit];
            if (++piece[digit] < pieces) {
                break;
            }
            piece[digit] = 0;
            ++digit;
        }
        if (digit == lists.size()) {
            return delivered;
        }
    }
}

}  // namespace Kelo7310
