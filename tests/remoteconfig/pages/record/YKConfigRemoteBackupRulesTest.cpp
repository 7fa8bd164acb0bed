// The remote backup dialog's rules on byte fixtures: the space texts and
// the start check, the disks of a list as the device sends it, the two
// fields written into the blocks, the progress states and the failure line.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "record/RemoteBackupRules.h"

namespace remotebackuprules {
namespace {

using YKConfig::RemoteBackupRules;

NET_DVR_DESC_NODE DiskNode(const std::string& description, uint32_t freeMB) {
    NET_DVR_DESC_NODE node;
    std::memset(&node, 0, sizeof(node));
    std::memcpy(node.byDescribe, description.data(), std::min(description.size(), sizeof(node.byDescribe)));
    node.dwFreeSpace = freeMB;
    return node;
}

TEST(RemoteBackupRulesTest, RequiredSpaceIsShownInMegabytesWithTwoDecimals) {
    const struct {
        uint64_t total;
        bool record;
        const char* text;
    } cases[] = {
        {0, true, "0.01MB"},       {0, false, "0.01MB"},
        {10485, true, "0.01MB"},  // just below 0.01 MB
        {1048576, true, "1.00MB"}, {160715244, true, "153.27MB"},
        {2048, false, "2.00MB"},  // pictures are counted in KiB
        {1536, false, "1.50MB"},   {5ull * 1024 * 1024 * 1024 * 1024, true, "5242880.00MB"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QString::fromLatin1(c.text), RemoteBackupRules::RequiredSpaceText(c.total, c.record))
            << c.total << (c.record ? " bytes" : " KiB");
    }
}

TEST(RemoteBackupRulesTest, FreeSpaceAndTheStartCheckIn64BitBytes) {
    EXPECT_EQ(3145728000ull, RemoteBackupRules::FreeBytes(DiskNode("HDD 2", 3000)));
    EXPECT_EQ(4503599626321920ull, RemoteBackupRules::FreeBytes(DiskNode("HDD 2", 0xFFFFFFFFu)));
    EXPECT_EQ(QStringLiteral("3000MB"), RemoteBackupRules::FreeSpaceText(DiskNode("HDD 2", 3000)));
    EXPECT_EQ(QStringLiteral("4294967295MB"), RemoteBackupRules::FreeSpaceText(DiskNode("HDD 2", 0xFFFFFFFFu)));

    EXPECT_EQ(2097152ull, RemoteBackupRules::RequiredBytes(2048, false));
    EXPECT_EQ(2048ull, RemoteBackupRules::RequiredBytes(2048, true));
    const uint64_t free = 3145728000ull;
    EXPECT_TRUE(RemoteBackupRules::FitsWithoutAsking(free - 1, free));
    EXPECT_FALSE(RemoteBackupRules::FitsWithoutAsking(free, free)) << "equal asks";
    EXPECT_FALSE(RemoteBackupRules::FitsWithoutAsking(free + 1, free));
    EXPECT_FALSE(RemoteBackupRules::FitsWithoutAsking(0, 0)) << "a full disk asks even for nothing";
}

TEST(RemoteBackupRulesTest, DiskItemsStayInsideTheListWhateverItsCountSays) {
    auto list = std::make_unique<NET_DVR_DISKABILITY_LIST>();
    std::memset(list.get(), 0, sizeof(*list));
    list->dwNodeNum = 2;
    list->struDescNode[0] = DiskNode("HDD 1", 10);
    // A description filling its field has no terminator; the next field
    // must not become part of it.
    list->struDescNode[1] = DiskNode(std::string(32, 'D'), 20);
    list->struDescNode[1].dwFreeSpace = 0x41414141u;
    // Garbage after a terminator is no part of the text.
    list->struDescNode[2] = DiskNode(std::string("USB\0junk", 8), 30);

    std::vector<RemoteBackupRules::SDiskItem> items = RemoteBackupRules::DiskItems(*list);
    ASSERT_EQ(2u, items.size());
    EXPECT_EQ(QByteArray("HDD 1"), items[0].description);
    EXPECT_EQ(0, items[0].index);
    EXPECT_EQ(QByteArray(32, 'D'), items[1].description);
    EXPECT_EQ(1, items[1].index);

    list->dwNodeNum = 3;
    EXPECT_EQ(QByteArray("USB"), RemoteBackupRules::DiskItems(*list)[2].description);

    for (const uint32_t count : {256u, 257u, 0xFFFFFFFFu}) {
        list->dwNodeNum = count;
        EXPECT_EQ(256, RemoteBackupRules::Listed(*list)) << count;
        items = RemoteBackupRules::DiskItems(*list);
        ASSERT_EQ(256u, items.size()) << count;
        EXPECT_EQ(255, items.back().index);
    }
}

// Only the description and the with-player byte change, at their offsets
// in both kinds of block.
template <class Block>
void ExpectOnlyTargetWritten(size_t descriptionAt, size_t playerAt) {
    const struct {
        const char* name;
        std::string description;
        bool player;
        std::vector<uint8_t> written;  // the 32 bytes of the field
    } cases[] = {
        {"short name, no player", "HDD 2", false, {'H', 'D', 'D', ' ', '2'}},
        {"short name, player", "HDD 2", true, {'H', 'D', 'D', ' ', '2'}},
        {"full field", std::string(32, 'X'), true, std::vector<uint8_t>(32, 'X')},
        {"empty", "", false, {}},
    };
    for (const auto& c : cases) {
        auto block = std::make_unique<Block>();
        std::memset(block.get(), 0xA5, sizeof(Block));
        std::vector<uint8_t> before(sizeof(Block));
        std::memcpy(before.data(), block.get(), sizeof(Block));
        RemoteBackupRules::PrepareBlock(*block, DiskNode(c.description, 7), c.player);
        const auto* after = reinterpret_cast<const uint8_t*>(block.get());
        std::vector<uint8_t> field(32, 0);
        std::copy(c.written.begin(), c.written.end(), field.begin());
        for (size_t i = 0; i < sizeof(Block); ++i) {
            if (i >= descriptionAt && i < descriptionAt + 32) {
                EXPECT_EQ(field[i - descriptionAt], after[i]) << c.name << " description byte " << i - descriptionAt;
            } else if (i == playerAt) {
                EXPECT_EQ(c.player ? 1 : 0, after[i]) << c.name;
            } else {
                ASSERT_EQ(before[i], after[i]) << c.name << " byte " << i << " is the caller's";
            }
        }
    }
}

TEST(RemoteBackupRulesTest, BlocksGetTheDiskAndThePlayerFlagAndNothingElse) {
    ExpectOnlyTargetWritten<NET_DVR_BACKUP_NAME_PARAM>(3764, 3796);
    ExpectOnlyTargetWritten<NET_DVR_BACKUP_PICTURE_PARAM>(8208, 8240);
}

TEST(RemoteBackupRulesTest, ProgressStates) {
    using EPoll = RemoteBackupRules::EPoll;
    const struct {
        uint32_t state;
        EPoll step;
        int percent;
        // clang-format off
    } cases[] = {
        {0, EPoll::Running, 0},       {55, EPoll::Running, 55},     {99, EPoll::Running, 99},
        {100, EPoll::Done, 0},        {101, EPoll::Exception, 0},   {250, EPoll::Running, 0},
        {0xFFFFFFFFu, EPoll::Exception, 0},
    };
    // clang-format on
    for (const auto& c : cases) {
        const RemoteBackupRules::SPoll poll = RemoteBackupRules::Poll(c.state);
        EXPECT_EQ(c.step, poll.step) << c.state;
        if (c.step == EPoll::Running) {
            EXPECT_EQ(c.percent, poll.percent) << c.state;
        }
    }
}

// Each row a block's questions from its start at 0 ms: the answers at the
// given times, and what the last one does to the block and its bar. Which
// answers run the bound is the backup watch's (BackupPollTest); here, what
// the block shows of each and that the bound runs from the block's start or
// its last percent, kept in `lastKnown`.
TEST(RemoteBackupRulesTest, OnlyAnswersThatTellNothingRunTheStallBound) {
    using EPoll = RemoteBackupRules::EPoll;
    struct SAsk {
        int64_t at;
        bool answered;
        uint32_t state;
    };
    const struct {
        const char* name;
        std::vector<SAsk> asks;
        EPoll step;
        int percent;
    } cases[] = {
        {"done", {{100, true, 40}, {200, true, 100}}, EPoll::Done, 0},
        {"a named exception", {{100, true, 400}}, EPoll::Exception, 0},
        {"an unnamed state before the bound", {{29999, true, 250}}, EPoll::Running, 0},
        {"an unnamed state at the bound", {{100, true, 250}, {30000, true, 250}}, EPoll::Stalled, -1},
        {"a failed question before the bound", {{29999, false, 0}}, EPoll::Running, -1},
        {"failed questions at the bound", {{100, false, 0}, {30000, false, 0}}, EPoll::Stalled, -1},
        {"a percent that holds", {{10000, true, 40}, {50000, true, 40}, {90000, true, 40}}, EPoll::Running, 40},
        {"counted from the last percent", {{25000, true, 60}, {55000, false, 0}}, EPoll::Stalled, -1},
    };
    for (const auto& c : cases) {
        int64_t lastKnown = 0;
        RemoteBackupRules::SPoll poll;
        for (const SAsk& ask : c.asks) {
            poll = RemoteBackupRules::Poll(ask.answered, ask.state, ask.at, lastKnown);
        }
        EXPECT_EQ(c.step, poll.step) << c.name;
        if (c.step != EPoll::Done && c.step != EPoll::Exception) {
            EXPECT_EQ(c.percent, poll.percent) << c.name;
        }
    }
}

TEST(RemoteBackupRulesTest, AFailedBlockIsNamedByItsRowsOnlyWhenItHasAPair) {
    const std::vector<std::pair<int, int>> rows = {{1, 20}, {21, 40}, {41, 45}};
    const struct {
        int block;
        int state;
        const char* line;
    } cases[] = {
        {1, 101, "File 21 - 40:No enough space, operation cannot continue"},
        {1, 400, "File 21 - 40:Backup failed"},
        {2, 500, "File 41 - 45:Backup failed"},
        {0, RemoteBackupRules::kBackupRefused, "File 1 - 20:Backup failed"},
        {2, RemoteBackupRules::kBackupStalled, "File 41 - 45:Backup failed"},
        {3, 101, ""},
        {-1, 400, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QString::fromLatin1(c.line), RemoteBackupRules::FailureLine(c.block, c.state, rows))
            << c.block << " " << c.state;
    }
    EXPECT_TRUE(RemoteBackupRules::FailureLine(0, 400, {}).isEmpty());
}

}  // namespace
}  // namespace remotebackuprules
