#include "CYKRemErrorCode.h"
#include "UserRight.h"
#include "UserRightV40.h"

#include "sim/SimTestFixture.h"
#include "simctl/SimDeviceControl.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace userright {
namespace {

using YKConfig::UserRightBase;

// Which rights the user pages offer per device type.
TEST(UserRightRulesTest, RightsFollowTheDeviceType) {
    enum ERule { kLocal, kRemote, kLocalToChannel, kRemoteToChannel };
    const struct {
        ERule rule;
        int type;
        int right;
        int expected;
    } cases[] = {
        {kLocal, 203, 0, 1},
        {kLocal, 65, 5, 1},
        {kLocal, 27, 0, 0},    // a decoder
        {kRemote, 201, 2, 1},  // a decoder with a list of its own
        {kRemote, 201, 5, 0},
        {kRemote, 201, 12, 0},
        {kRemote, 130, 2, 0},
        {kRemote, 130, 3, 1},
        {kRemote, 130, 12, 0},
        {kRemote, 130, 13, 1},
        {kRemote, 202, 11, 1},
        {kRemote, 202, 40, 1},
        {kRemote, 202, 10, 0},
        {kRemote, 202, 0, 0},
        {kRemote, 202, -1, 1},  // unsigned: a large number
        {kRemote, 200, 1, 0},
        {kRemote, 200, 9, 0},
        {kRemote, 200, 2, 1},
        {kRemote, 404, 1, 1},  // not a decoder here
        {kLocalToChannel, 65, 8, 1},
        {kLocalToChannel, 65, 9, 0},
        {kLocalToChannel, 65, -1, 0},
        {kLocalToChannel, 201, 0, 0},
        {kRemoteToChannel, 200, 7, 1},
        {kRemoteToChannel, 200, 1, 0},
        {kRemoteToChannel, 202, 7, 0},
        {kRemoteToChannel, 202, 2, 1},
        {kRemoteToChannel, 65, 1, 1},
        {kRemoteToChannel, 65, 3, 0},
        {kRemoteToChannel, 701, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "rule " << c.rule << " type " << c.type << " right " << c.right);
        int result = -1;
        switch (c.rule) {
            case kLocal:
                result = UserRightBase::IsSupportLocalRight(c.type, c.right);
                break;
            case kRemote:
                result = UserRightBase::IsSupportRemoteRigth(c.type, c.right);
                break;
            case kLocalToChannel:
                result = UserRightBase::IsSupportLocalRightToChannel(c.type, c.right);
                break;
            case kRemoteToChannel:
                result = UserRightBase::IsSupportRemoteRightToChannel(c.type, c.right);
                break;
        }
        EXPECT_EQ(result, c.expected);
    }
    for (int right = -1; right < 70; ++right) {
        EXPECT_EQ(UserRightBase::IsSupportLocalRight(200, right), 0) << right;
        EXPECT_EQ(UserRightBase::IsSupportLocalRight(202, right), 0) << right;
    }
}

TEST(UserRightRulesTest, DecoderSetAndChannelRightsOfRecorders) {
    const struct {
        int type;
        int decoder;
        int dvrRightToChannel;
    } cases[] = {
        {27, 1, 0},  {29, 1, 0},  {201, 1, 0}, {335, 1, 0},        {701, 1, 0},  {404, 0, 0},
        {403, 0, 0}, {65, 0, 1},  {77, 0, 1},  {204, 0, 1},        {2103, 0, 1}, {2108, 0, 0},
        {200, 0, 0}, {187, 0, 1}, {193, 0, 0}, {65536 + 27, 1, 0},  // a 16-bit code
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(UserRightBase::IsDecoderDevice(static_cast<unsigned short>(c.type)), c.decoder);
        EXPECT_EQ(UserRightBase::IsSupportLocalRight(c.type, 0), c.decoder || c.type == 200 ? 0 : 1);
        EXPECT_EQ(UserRightBase::IsSupportDVRRemoteUserRightToChannel(c.type), c.dvrRightToChannel);
    }
}

class UserRightTest : public simtest::NvrTest {
protected:
    void SetUp() override {
        simtest::NvrTest::SetUp();
        m_accessor.SetUserID(m_login);
        m_table.reset(new NET_DVR_USER_V40());
    }

    // The first free entry of the table read, filled as a guest account.
    NET_DVR_USER_INFO_V40& AddUser(const char* name, const char* password) {
        for (NET_DVR_USER_INFO_V40& entry : m_table->struUser) {
            if (entry.sUserName[0] == 0) {
                std::memset(&entry, 0, sizeof(entry));
                std::strncpy(reinterpret_cast<char*>(entry.sUserName), name, sizeof(entry.sUserName));
                std::strncpy(reinterpret_cast<char*>(entry.sPassword), password, sizeof(entry.sPassword));
                std::strcpy(entry.struUserIP.sIpV4, "0.0.0.0");
                entry.byPriority = 0;
                entry.dwNetPreviewRight[0] = NET_DVR_CHANNEL_LIST_END;
                return entry;
            }
        }
        ADD_FAILURE() << "the table is full";
        return m_table->struUser[0];
    }

    YKConfig::UserRightV40 m_accessor;
    std::unique_ptr<NET_DVR_USER_V40> m_table;
};

TEST_F(UserRightTest, TableIsReadOnceWithKeyZero) {
    ASSERT_EQ(m_accessor.GetConfig(m_table.get(), 0, 0), 1) << NET_DVR_GetLastError();
    ASSERT_EQ(m_accessor.GetConfig(m_table.get(), 0, 0), 1);
    const auto calls = simctl::CallLog();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].function, "NET_DVR_GetDVRConfig");
    EXPECT_NE(calls[0].detail.find("command=6187 channel=0 size=536584"), std::string::npos) << calls[0].detail;
    EXPECT_STREQ(reinterpret_cast<const char*>(m_table->struUser[0].sUserName), "admin");
}

// Both layouts show one set of accounts, and the larger one's writes change
// the logins the device takes.
TEST_F(UserRightTest, AddedUserLogsInAndShowsInTheSmallerTable) {
    ASSERT_EQ(m_accessor.GetConfig(m_table.get(), 0, 0), 1);
    // Level, bound address and MAC put where the device's layout has them
    // (16646, 16496, 16640 of the record) show in the smaller table.
    auto* record = reinterpret_cast<uint8_t*>(&AddUser("viewer", "View5678"));
    record[16646] = 1;
    std::memcpy(record + 16496, "10.0.0.7", 9);
    record[16640] = 0x02;
    record[16645] = 0x5e;
    ASSERT_EQ(m_accessor.SetConfig(m_table.get(), 0), 1);
    EXPECT_EQ(m_accessor.Changed(0), 1);
    ASSERT_EQ(m_accessor.UpdateToDevice(0), 1) << NET_DVR_GetLastError();
    EXPECT_EQ(m_accessor.Changed(0), 0);

    NET_DVR_DEVICEINFO_V30 info{};
    const LONG viewer = NET_DVR_Login_V30("192.0.2.10", 8000, "viewer", "View5678", &info);
    EXPECT_GE(viewer, 0) << NET_DVR_GetLastError();
    EXPECT_LT(NET_DVR_Login_V30("192.0.2.10", 8000, "viewer", "wrong", &info), 0);

    YKConfig::UserRight smaller;
    smaller.SetUserID(m_login);
    std::unique_ptr<NET_DVR_USER_V30> accounts(new NET_DVR_USER_V30());
    ASSERT_EQ(smaller.GetConfig(accounts.get(), 0), 1);
    EXPECT_STREQ(reinterpret_cast<const char*>(accounts->struUser[1].sUserName), "viewer");
    EXPECT_EQ(accounts->struUser[1].byPriority, 1);
    EXPECT_STREQ(accounts->struUser[1].struUserIP.sIpV4, "10.0.0.7");
    EXPECT_EQ(accounts->struUser[1].byMACAddr[0], 0x02);
    EXPECT_EQ(accounts->struUser[1].byMACAddr[5], 0x5e);

    // A password changed in the smaller table shows in the larger one.
    std::strcpy(reinterpret_cast<char*>(accounts->struUser[1].sPassword), "Other999");
    ASSERT_EQ(smaller.SetConfig(accounts.get()), 1);
    ASSERT_EQ(smaller.UpdateToDevice(), 1);
    ASSERT_EQ(m_accessor.GetConfig(m_table.get(), 0, 1), 1);
    EXPECT_STREQ(reinterpret_cast<const char*>(m_table->struUser[1].sPassword), "Other999");
    EXPECT_GE(NET_DVR_Login_V30("192.0.2.10", 8000, "viewer", "Other999", &info), 0);
}

// The table holds the accounts' passwords: a failed write records the
// device's error and logs its line, and nothing of the table.
TEST_F(UserRightTest, FailedWriteLogsNothingOfTheTable) {
    ASSERT_EQ(m_accessor.GetConfig(m_table.get(), 0, 0), 1);
    AddUser("Zq7viewer", "Xk93secret");
    ASSERT_EQ(m_accessor.SetConfig(m_table.get(), 0), 1);
    simctl::FailCommand("nvr", NET_DVR_SET_USER_V40, simctl::kAnyChannel, NET_DVR_NOENOUGHPRI);

    const char* before = std::getenv("ZUL_DEBUG_OUTPUT");
    const std::string saved = before != nullptr ? before : "";
    setenv("ZUL_DEBUG_OUTPUT", "1", 1);
    ::testing::internal::CaptureStderr();
    const int written = m_accessor.UpdateToDevice(0);
    const std::string log = ::testing::internal::GetCapturedStderr();
    if (before != nullptr) {
        setenv("ZUL_DEBUG_OUTPUT", saved.c_str(), 1);
    } else {
        unsetenv("ZUL_DEBUG_OUTPUT");
    }

    EXPECT_EQ(written, 0);
    const uint64_t error = CYKRemErrorCode::GetInstance()->GetYKRemInterLastError();
    EXPECT_EQ(CYKRemErrorCode::KindOf(error), 1);
    EXPECT_EQ(CYKRemErrorCode::CodeOf(error), NET_DVR_NOENOUGHPRI);
    EXPECT_NE(log.find("NET_DVR_SetDVRConfig  6188 error."), std::string::npos) << log;
    for (const char* secret : {"Xk93secret", "Zq7viewer", "Pass1234"}) {
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            EXPECT_EQ(call.detail.find(secret), std::string::npos) << call.function << " " << call.detail;
        }
    }
    EXPECT_EQ(m_accessor.Changed(0), 1) << "the edit is still pending";
    NET_DVR_DEVICEINFO_V30 info{};
    EXPECT_LT(NET_DVR_Login_V30("192.0.2.10", 8000, "Zq7viewer", "Xk93secret", &info), 0);
}

}  // namespace
}  // namespace userright
