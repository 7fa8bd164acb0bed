// The log backup dialog's records on byte fixtures: the backup devices a
// list names, their descriptions, and what each progress answer does.
#include <cstring>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "XRNetSDK.h"
#include "storage/CDeviceLogBackupRules.h"

namespace {

using YKConfig::CDeviceLogBackupRules;
using Poll = CDeviceLogBackupRules::EPoll;

// The count at offset 4 is only the device's claim: Listed caps it at the entries the record
// holds, so 9999 reads as 256 and a loop over it stays inside the array. The data sits in entry 1
// rather than 0 so that a wrong head or entry size shows.
TEST(DeviceLogBackupRulesTest, TheListIsBoundedAndADescriptionFillingItsFieldIsTakenWhole) {
    std::vector<uint8_t> raw(sizeof(NET_DVR_DISKABILITY_LIST), 0);
    const uint32_t claimed = 9999;
    std::memcpy(&raw[4], &claimed, 4);
    // Entry 1: 32 description bytes without a terminator, then free space.
    const size_t entry = 8 + 52;
    // Entry 1 begins at 8 + 52 = 60, its description fills 64 to 95, and its free space follows
    // directly at 96. A reader that looked only for a terminator would run on into the bytes of
    // 4321 and return more than 32 characters.
    std::memset(&raw[entry + 4], 'D', 32);
    const uint32_t free = 4321;
    std::memcpy(&raw[entry + 36], &free, 4);
    auto list = std::make_unique<NET_DVR_DISKABILITY_LIST>();
    std::memcpy(list.get(), raw.data(), raw.size());
    EXPECT_EQ(256, CDeviceLogBackupRules::Listed(*list)) << "never past the 256 entries";
    EXPECT_EQ(QByteArray(32, 'D'), CDeviceLogBackupRules::Description(list->struDescNode[1]));
    EXPECT_EQ(QStringLiteral("4321MB"), CDeviceLogBackupRules::FreeSpaceText(list->struDescNode[1]));

    // SetTarget receives a record whose disk list and count are already filled, and may change
    // only the 32 description bytes. Comparing all 196 bytes also pins the layout: disks from 36,
    // their count at 164, and the first four bytes as the caller left them.
    NET_DVR_BACKUP_LOG_PARAM param;
    std::memset(&param, 0, sizeof(param));
    param.byHardDisk[0] = 2;
    param.byHardDiskNum = 1;
    CDeviceLogBackupRules::SetTarget(param, list->struDescNode[1]);
    std::vector<uint8_t> bytes(sizeof(param));
    std::memcpy(bytes.data(), &param, sizeof(param));
    std::vector<uint8_t> expected(196, 0);
    std::memset(&expected[4], 'D', 32);
    expected[36] = 2;
    expected[164] = 1;
    EXPECT_EQ(expected, bytes) << "the description at 4 to 35, the caller's disks kept";

    const char shortText[] = "HDD 2";
    std::memset(list->struDescNode[0].byDescribe, 0, 32);
    // sizeof(shortText) is 6, so the terminator is copied too; Description stops there and returns
    // five characters.
    std::memcpy(list->struDescNode[0].byDescribe, shortText, sizeof(shortText));
    EXPECT_EQ(QByteArray("HDD 2"), CDeviceLogBackupRules::Description(list->struDescNode[0]));
}

TEST(DeviceLogBackupRulesTest, EachProgressStateDoesWhatItsRangeSays) {
    struct SCase {
        uint32_t state;
        Poll step;
        int percent;
    };
    // clang-format off
    const std::vector<SCase> cases = {
        {0, Poll::Progress, 0},     {55, Poll::Progress, 55},   {99, Poll::Progress, 99},
        {100, Poll::Complete, 100}, {101, Poll::Abnormal, -1},  {300, Poll::GoesOn, -1},
        {0xFFFFFFFFu, Poll::Abnormal, -1},
    };
    // clang-format on
    for (const SCase& c : cases) {
        // The last answer lies 5 s back, well inside the 30 s bound. That is why 300 still goes on
        // here, while 101 and 0xFFFFFFFF end the backup at once.
        int64_t lastAnswer = 0;
        const CDeviceLogBackupRules::SPoll poll = CDeviceLogBackupRules::Poll(true, c.state, 5000, lastAnswer);
        EXPECT_EQ(c.step, poll.step) << c.state;
        EXPECT_EQ(c.percent, poll.percent) << c.state;
        const bool told = c.step == Poll::Progress || c.step == Poll::Complete;
        EXPECT_EQ(told ? 5000 : 0, lastAnswer) << c.state << ": the last answer is a percent up to 100";
    }
}

TEST(DeviceLogBackupRulesTest, ThirtySecondsWithoutAnAnswerEndTheBackupAndAnAnswerStartsThemAfresh) {
    int64_t lastAnswer = 1000;  // the start
    // A failed query leaves lastAnswer at 1000. So 30999 is 29999 ms after it and goes on, while
    // 31000 is exactly 30000 ms after it and ends the backup: the bound itself counts as passed.
    EXPECT_EQ(Poll::GoesOn, CDeviceLogBackupRules::Poll(false, 0, 2000, lastAnswer).step);
    EXPECT_EQ(-1, CDeviceLogBackupRules::Poll(false, 0, 30999, lastAnswer).percent) << "the bar stays";
    EXPECT_EQ(Poll::GoesOn, CDeviceLogBackupRules::Poll(false, 0, 30999, lastAnswer).step);
    EXPECT_EQ(Poll::Abnormal, CDeviceLogBackupRules::Poll(false, 0, 31000, lastAnswer).step);

    lastAnswer = 1000;
    // The percent at 20000 restarts the count: 40000 is 39 s after the start but only 20 s after
    // this answer, and the end comes at 20000 + 30000 = 50000.
    EXPECT_EQ(Poll::Progress, CDeviceLogBackupRules::Poll(true, 40, 20000, lastAnswer).step);
    EXPECT_EQ(20000, lastAnswer);
    EXPECT_EQ(Poll::GoesOn, CDeviceLogBackupRules::Poll(false, 0, 40000, lastAnswer).step);
    EXPECT_EQ(Poll::Abnormal, CDeviceLogBackupRules::Poll(false, 0, 50000, lastAnswer).step);
}

// Which answers run the bound is the backup watch's (BackupPollTest); here,
// that the dialog ends a stalled backup as abnormal and counts the bound
// from the start or the last percent, kept in `lastAnswer`.
TEST(DeviceLogBackupRulesTest, StatesTheDeviceDoesNotNameRunTheBoundAndDoNotRenewIt) {
    struct SAsk {
        int64_t at;
        bool answered;
        uint32_t state;
    };
    // In the last case the percents come 40 s apart and the backup still goes on, because an
    // answer that carries a percent is not held against the bound.
    const struct {
        const char* name;
        std::vector<SAsk> asks;
        Poll step;
    } cases[] = {
        {"an unnamed state before the bound", {{2000, true, 300}, {30999, true, 300}}, Poll::GoesOn},
        {"an unnamed state at the bound", {{2000, true, 250}, {31000, true, 250}}, Poll::Abnormal},
        {"counted from the last percent", {{25000, true, 60}, {55000, true, 401}}, Poll::Abnormal},
        {"a percent that holds", {{20000, true, 40}, {60000, true, 40}, {100000, true, 40}}, Poll::Progress},
    };
    for (const auto& c : cases) {
        int64_t lastAnswer = 1000;  // the start
        CDeviceLogBackupRules::SPoll poll;
        for (const SAsk& ask : c.asks) {
            // lastAnswer carries over from one ask to the next; only the step of the final ask is
            // compared.
            poll = CDeviceLogBackupRules::Poll(ask.answered, ask.state, ask.at, lastAnswer);
        }
        EXPECT_EQ(c.step, poll.step) << c.name;
    }
}

}  // namespace
