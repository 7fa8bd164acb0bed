// The watch of a backup's progress that the record and the log backups
// share: what each state of the device means, and which answers run the
// stall bound and which renew it.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "CBackupPoll.h"

namespace backuppoll {
namespace {

using YKConfig::CBackupPoll;
using YKConfig::EBackupPoll;

TEST(BackupPollTest, EachStateMeansWhatItsRangeSays) {
    const struct {
        uint32_t state;
        EBackupPoll news;
        // clang-format off
    } cases[] = {
        {0, EBackupPoll::Percent},       {55, EBackupPoll::Percent},    {99, EBackupPoll::Percent},
        {100, EBackupPoll::Done},        {101, EBackupPoll::Exception}, {102, EBackupPoll::NoNews},
        {250, EBackupPoll::NoNews},      {300, EBackupPoll::NoNews},    {399, EBackupPoll::NoNews},
        {400, EBackupPoll::Exception},   {401, EBackupPoll::NoNews},    {499, EBackupPoll::NoNews},
        {500, EBackupPoll::Exception},   {0xFFFFFFFFu, EBackupPoll::Exception},
    };
    // clang-format on
    for (const auto& c : cases) {
        EXPECT_EQ(c.news, CBackupPoll::News(c.state)) << c.state;
        // Far past the bound from a start at 0: only no news would stall.
        CBackupPoll watch(0);
        EXPECT_EQ(c.news == EBackupPoll::NoNews ? EBackupPoll::Stalled : c.news, watch.Poll(true, c.state, 90000))
            << c.state;
    }
}

// Each row a backup's questions from its start at 0 ms: the answers at the
// given times, what the last one leaves the backup at, and the time of the
// last news then. Only failed questions and unnamed states run the bound; a
// percent, held or not, renews it.
TEST(BackupPollTest, OnlyAnswersThatTellNothingRunTheStallBound) {
    struct SAsk {
        int64_t at;
        bool answered;
        uint32_t state;
    };
    const struct {
        const char* name;
        std::vector<SAsk> asks;
        EBackupPoll end;
        int64_t lastNews;
    } cases[] = {
        {"done", {{100, true, 40}, {200, true, 100}}, EBackupPoll::Done, 100},
        {"a named exception", {{100, true, 400}}, EBackupPoll::Exception, 0},
        {"an unnamed state before the bound", {{29999, true, 250}}, EBackupPoll::NoNews, 0},
        {"an unnamed state at the bound", {{100, true, 250}, {30000, true, 250}}, EBackupPoll::Stalled, 0},
        {"a failed question before the bound", {{29999, false, 0}}, EBackupPoll::NoNews, 0},
        {"failed questions at the bound", {{100, false, 0}, {30000, false, 0}}, EBackupPoll::Stalled, 0},
        {"a failed question's percent is no answer", {{100, false, 40}, {30000, false, 40}}, EBackupPoll::Stalled, 0},
        {"a failed question's 100 is no answer", {{29999, false, 100}}, EBackupPoll::NoNews, 0},
        {"both kinds together", {{10000, false, 0}, {20000, true, 300}, {30000, false, 0}}, EBackupPoll::Stalled, 0},
        {"both ranges and a failed question",
         {{4000, true, 102}, {14000, false, 0}, {30000, true, 499}},
         EBackupPoll::Stalled,
         0},
        {"a percent at the bound", {{30000, true, 50}}, EBackupPoll::Percent, 30000},
        {"a percent that holds",
         {{10000, true, 40}, {50000, true, 40}, {90000, true, 40}},
         EBackupPoll::Percent,
         90000},
        {"a percent renews it",
         {{20000, true, 250}, {25000, true, 60}, {54999, true, 401}},
         EBackupPoll::NoNews,
         25000},
        {"counted from the last percent", {{25000, true, 60}, {55000, false, 0}}, EBackupPoll::Stalled, 25000},
        {"an unnamed state counted from it", {{25000, true, 60}, {55000, true, 401}}, EBackupPoll::Stalled, 25000},
        {"0 is a percent", {{25000, true, 0}, {54999, false, 0}}, EBackupPoll::NoNews, 25000},
    };
    for (const auto& c : cases) {
        CBackupPoll watch(0);
        EBackupPoll end = EBackupPoll::NoNews;
        for (const SAsk& ask : c.asks) {
            end = watch.Poll(ask.answered, ask.state, ask.at);
        }
        EXPECT_EQ(c.end, end) << c.name;
        EXPECT_EQ(c.lastNews, watch.LastNews()) << c.name;
    }
}

TEST(BackupPollTest, TheBoundRunsFromTheStartItIsGiven) {
    CBackupPoll watch(1000);
    EXPECT_EQ(1000, watch.LastNews());
    EXPECT_EQ(EBackupPoll::NoNews, watch.Poll(false, 0, 1000 + CBackupPoll::kStallMs - 1));
    EXPECT_EQ(EBackupPoll::Stalled, watch.Poll(false, 0, 1000 + CBackupPoll::kStallMs));
}

}  // namespace
}  // namespace backuppoll
