#include <algorithm>
#include <new>
#include <set>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "DBFixture.h"
#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CDBTransaction.h"
#include "InfoMgr/DataProcess/CSQLite3Conn.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"
#include "InfoMgr/DataProcess/CSqlKeyListQuery.h"

namespace {

using Kelo7310::CBaseProcess;
using Kelo7310::CSQLite3Recordset;
using Kelo7310::CSqlKeyListQuery;

// Channel rows 1..count; DeviceLSH cycles through 0..devices-1.
class KeyListQueryTest : public kelotest::DBFixture {
protected:
    void Fill(int count, int devices) {
        Kelo7310::CDBTransaction transaction;
        for (int i = 1; i <= count; ++i) {
            CBaseProcess::Execute("INSERT INTO TInfo_Channel (LSH, DeviceLSH, ChannelType) VALUES (?, ?, 0)",
                                  {i, (i - 1) % devices});
        }
        ASSERT_TRUE(transaction.Commit());
    }

    static std::vector<int> Keys(const CSqlKeyListQuery& query, unsigned int limit = 0) {
        std::vector<int> keys;
        query.Run([&](const CSQLite3Recordset& rs) { keys.push_back(rs.GetInt(0)); }, limit);
        return keys;
    }

    static void LowerVariableLimit(int limit) {
        sqlite3_limit(CBaseProcess::GetSQLite3Conn()->GetHandle(), SQLITE_LIMIT_VARIABLE_NUMBER, limit);
    }
};

TEST_F(KeyListQueryTest, ThousandsOfKeysInOneCondition) {
    Fill(3000, 1);
    std::vector<unsigned int> wanted;
    for (unsigned int k = 2; k <= 3000; k += 2) {
        wanted.push_back(k);
    }
    wanted.push_back(2);  // a duplicate does not deliver a row twice
    CSqlKeyListQuery query;
    query.Sql("SELECT LSH FROM TInfo_Channel WHERE (ChannelType = ? AND ", {0}).In("LSH", wanted).Sql(")");
    const std::vector<int> keys = Keys(query);
    EXPECT_EQ(keys.size(), 1500u);
    EXPECT_EQ(std::set<int>(keys.begin(), keys.end()).size(), 1500u);
}

TEST_F(KeyListQueryTest, ListsLongerThanTheVariableLimitRunInPieces) {
    Fill(1200, 10);
    LowerVariableLimit(50);
    std::vector<unsigned int> channels;
    for (unsigned int k = 1; k <= 1200; ++k) {
        channels.push_back(k);
    }
    std::vector<int> devices;  // odd keys 1 to 59; only 1 to 9 have rows
    for (int d = 1; d < 60; d += 2) {
        devices.push_back(d);
    }
    CSqlKeyListQuery query;
    query.Sql("SELECT LSH FROM TInfo_Channel WHERE ")
        .In("DeviceLSH", devices)
        .Sql(" AND ")
        .In("LSH", channels)
        .Sql(" AND ChannelType = ?", {0});
    // Both lists have to be split: 30 devices and 1200 channels share 48
    // values, so the statement runs for every pair of pieces.
    const std::vector<std::size_t> sizes = query.KeysPerPiece();
    ASSERT_EQ(sizes.size(), 2u);
    EXPECT_LT(sizes[0], devices.size());
    EXPECT_LE(sizes[0] + sizes[1] + 2, 50u);
    std::vector<int> keys = Keys(query);
    std::sort(keys.begin(), keys.end());
    std::vector<int> expected;
    for (int k = 1; k <= 1200; ++k) {
        if ((k - 1) % 10 % 2 == 1) {
            expected.push_back(k);
        }
    }
    EXPECT_EQ(keys, expected) << "every row once, whichever pieces its keys fall in";

    // The limit counts rows over all pieces.
    EXPECT_EQ(Keys(query, 100).size(), 100u);
    EXPECT_EQ(Keys(query, 5000).size(), expected.size());
}

TEST_F(KeyListQueryTest, ShortListsStayWholeWhenALongOneIsSplit) {
    LowerVariableLimit(100);
    std::vector<unsigned int> many(5000);
    for (unsigned int i = 0; i < many.size(); ++i) {
        many[i] = i;
    }
    CSqlKeyListQuery query;
    query.Sql("SELECT LSH FROM TInfo_Channel WHERE ")
        .In("DeviceLSH", std::vector<unsigned int>{1, 2, 3})
        .Sql(" AND ")
        .In("LSH", many)
        .Sql(" AND ")
        .In("NVRLSH", std::vector<unsigned int>{7});
    EXPECT_EQ(query.KeysPerPiece(), (std::vector<std::size_t>{3, 95, 1}));
}

TEST_F(KeyListQueryTest, EmptyListMatchesNothingAndNoneKeyMatchesMinusOne) {
    Fill(10, 1);
    CBaseProcess::Execute("UPDATE TInfo_Channel SET NVRLSH = -1 WHERE LSH <= 3");
    CSqlKeyListQuery empty;
    empty.Sql("SELECT LSH FROM TInfo_Channel WHERE ").In("LSH", std::vector<unsigned int>());
    EXPECT_TRUE(Keys(empty).empty());

    CSqlKeyListQuery none;
    none.Sql("SELECT LSH FROM TInfo_Channel WHERE ").In("NVRLSH", std::vector<unsigned int>{0xFFFFFFFFu});
    EXPECT_EQ(Keys(none), (std::vector<int>{1, 2, 3}));
}

// Memory running out while a search collects its rows ends the search with
// the rows read so far; any other failure still reaches the caller.
TEST_F(KeyListQueryTest, CollectKeepsTheRowsReadBeforeMemoryRanOut) {
    Fill(10, 1);
    CSqlKeyListQuery query;
    query.Sql("SELECT LSH FROM TInfo_Channel WHERE ").In("LSH", std::vector<unsigned int>{1, 2, 3, 4, 5, 6});
    auto readFailingAt = [](int failingKey, bool outOfMemory) {
        return [failingKey, outOfMemory](const CSQLite3Recordset& rs, int& key) {
            key = rs.GetInt(0);
            if (key == failingKey) {
                if (outOfMemory) {
                    throw std::bad_alloc();
                }
                throw std::runtime_error("not a memory failure");
            }
        };
    };

    std::vector<int> rows{99};
    query.Collect(
        rows, [](const CSQLite3Recordset& rs, int& key) { key = rs.GetInt(0); }, 0, "KeyListQueryTest");
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, (std::vector<int>{1, 2, 3, 4, 5, 6, 99})) << "rows are appended";

    rows.clear();
    EXPECT_NO_THROW(query.Collect(rows, readFailingAt(4, true), 0, "KeyListQueryTest"));
    EXPECT_EQ(rows.size(), 3u);

    rows.clear();
    EXPECT_THROW(query.Collect(rows, readFailingAt(4, false), 0, "KeyListQueryTest"), std::runtime_error);
}

}  // namespace
