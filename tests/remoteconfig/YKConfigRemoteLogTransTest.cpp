#include "Public/DeviceLog/CRemoteLogTrans.h"
#include "RemoteLogTransCases.h"

#include <gtest/gtest.h>

namespace {

using YKConfig::CRemoteLogTrans;

TEST(YKConfigRemoteLogTrans, LibraryMinorTextsFollowTheSharedTable) {
    const CRemoteLogTrans texts;
    for (const kelotest::SRemoteLogTextCase& c : kelotest::kRemoteLogTextCases) {
        EXPECT_EQ(texts.GetLogMinorType(c.major, c.minor), QString::fromLatin1(c.library))
            << c.major << "/" << c.minor;
    }
    EXPECT_EQ(texts.GetLogMajorType(2), "Exception");
    EXPECT_EQ(texts.GetLogTime(NET_DVR_TIME{}), "0000-00-00 00:00:00");
}

}  // namespace
