/*
 * Checks the texts CRemoteLogTrans gives for log entries: minor types against a table of shared
 * cases, then major types, the formatted time and the channel name.
 */
#include "Public/DeviceLog/CRemoteLogTrans.h"
#include "RemoteLogTransCases.h"

#include <gtest/gtest.h>

namespace {

using Kelo7310::CRemoteLogTrans;

TEST(RemoteLogTrans, ProgramMinorTextsFollowTheSharedTable) {
    const CRemoteLogTrans texts;
    for (const kelotest::SRemoteLogTextCase& c : kelotest::kRemoteLogTextCases) {
        EXPECT_EQ(texts.GetLogMinorType(c.major, c.minor), QString::fromLatin1(c.program)) << c.major << "/" << c.minor;
    }
}

TEST(RemoteLogTrans, MajorTextsTimeAndChannel) {
    const CRemoteLogTrans texts;
    EXPECT_EQ(texts.GetLogMajorType(0), QString());
    EXPECT_EQ(texts.GetLogMajorType(5), QString());
    EXPECT_EQ(texts.GetLogMajorType(1), "Alarm");
    EXPECT_EQ(texts.GetLogMajorType(4), "Information");
    NET_DVR_TIME time{2014, 3, 5, 7, 8, 9};
    EXPECT_EQ(texts.GetLogTime(time), "2014-03-05 07:08:09");
    // Two digits are a minimum width: month 3 is padded to 03, while 123 is printed whole, neither
    // cut nor rejected.
    time.dwMonth = 123;
    EXPECT_EQ(texts.GetLogTime(time), "2014-123-05 07:08:09");
    EXPECT_EQ(texts.GetLogChanenlName(5), QString());
}

}  // namespace
