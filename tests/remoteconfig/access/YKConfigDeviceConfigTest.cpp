#include "AbsDevConfigWithSameGet.h"
#include "CYKRemErrorCode.h"

#include "sim/SimTestFixture.h"
#include "simctl/SimDeviceControl.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <thread>

namespace deviceconfig {
namespace {

// The time server record: 80 bytes, read with 224, written with 225.
constexpr int kGet = 224;
constexpr int kSet = 225;

// The template with its copies in view.
class CProbe : public YKConfig::AbsDevConfigWithSameGet<NET_DVR_NTPPARA> {
public:
    CProbe(int get = kGet, int set = kSet) : AbsDevConfigWithSameGet<NET_DVR_NTPPARA>(get, set, -1) {}
    const NET_DVR_NTPPARA& Working() const { return m_struWorking; }
    const NET_DVR_NTPPARA& Device() const { return m_struDevice; }
};

class DeviceConfigTest : public simtest::NvrTest {
protected:
    void SetUp() override {
        simtest::NvrTest::SetUp();
        // A sentinel that shows whether a case recorded an error.
        CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, 77);
        const char* before = std::getenv("ZUL_DEBUG_OUTPUT");
        m_hadOutput = before != nullptr;
        m_outputBefore = before != nullptr ? before : "";
        setenv("ZUL_DEBUG_OUTPUT", "1", 1);
    }
    void TearDown() override {
        if (m_hadOutput) {
            setenv("ZUL_DEBUG_OUTPUT", m_outputBefore.c_str(), 1);
        } else {
            unsetenv("ZUL_DEBUG_OUTPUT");
        }
        simtest::NvrTest::TearDown();
    }

    static size_t Gets() { return simctl::CountCalls("NET_DVR_GetDVRConfig"); }
    static size_t Sets() { return simctl::CountCalls("NET_DVR_SetDVRConfig"); }
    static int ErrorKind() { return CYKRemErrorCode::KindOf(CYKRemErrorCode::GetInstance()->GetYKRemInterLastError()); }
    static int ErrorCode() { return CYKRemErrorCode::CodeOf(CYKRemErrorCode::GetInstance()->GetYKRemInterLastError()); }

    template <typename Act>
    static std::string Logged(Act act) {
        ::testing::internal::CaptureStderr();
        act();
        return ::testing::internal::GetCapturedStderr();
    }

    static NET_DVR_NTPPARA With(NET_DVR_NTPPARA record, uint8_t value) {
        record.sNTPServer[40] = value;
        return record;
    }

private:
    bool m_hadOutput = false;
    std::string m_outputBefore;
};

// One accessor through its states: each step with its result and the
// device calls it made.
TEST_F(DeviceConfigTest, LifecycleFollowsTheCallsAndTheDevice) {
    CProbe accessor;
    accessor.SetUserID(m_login);
    NET_DVR_NTPPARA out{};
    NET_DVR_NTPPARA edited{};
    const uint32_t failure = NET_DVR_NETWORK_FAIL_CONNECT;
    std::string log;
    struct SStep {
        const char* name;
        std::function<int()> act;
        int result;
        size_t gets, sets;
        int changed;
    } steps[] = {
        {"first read", [&] { return accessor.GetConfig(&out, 0); }, 1, 1, 0, 0},
        {"cached read", [&] { return accessor.GetConfig(&out, 0); }, 1, 0, 0, 0},
        {"cached fill", [&] { return accessor.GetConfig(nullptr, 0); }, 1, 0, 0, 0},
        {"edit",
         [&] {
             edited = With(out, 0x5A);
             return accessor.SetConfig(&edited);
         },
         1, 0, 0, 1},
        {"read gives the edit", [&] { return accessor.GetConfig(&out, 0) && out.sNTPServer[40] == 0x5A; }, 1, 0, 0, 1},
        {"reset", [&] { return accessor.ResetConfig(); }, 1, 0, 0, 0},
        {"edit and write", [&] { return accessor.SetConfig(&edited) && accessor.UpdateToDevice(); }, 1, 0, 1, 0},
        {"untouched write still sends", [&] { return accessor.UpdateToDevice(); }, 1, 0, 1, 0},
        {"refresh reads", [&] { return accessor.GetConfig(&out, 1) && out.sNTPServer[40] == 0x5A; }, 1, 1, 0, 0},
        {"failed write keeps the edit",
         [&] {
             const NET_DVR_NTPPARA other = With(out, 0x33);
             accessor.SetConfig(&other);
             simctl::FailCommand("nvr", kSet, -1, failure);
             int result = -1;
             log = Logged([&] { result = accessor.UpdateToDevice(); });
             return result;
         },
         0, 0, 1, 1},
        {"rebinding keeps the copies",
         [&] {
             accessor.SetUserID(m_login);
             return accessor.Changed();
         },
         1, 0, 0, 1},
        {"and reads again", [&] { return accessor.GetConfig(nullptr, 0); }, 1, 1, 0, 0},
    };
    for (const SStep& step : steps) {
        SCOPED_TRACE(step.name);
        const size_t gets = Gets(), sets = Sets();
        EXPECT_EQ(step.act(), step.result);
        EXPECT_EQ(Gets() - gets, step.gets);
        EXPECT_EQ(Sets() - sets, step.sets);
        EXPECT_EQ(accessor.Changed(), step.changed);
    }
    EXPECT_NE(log.find("NET_DVR_SetDVRConfig failed! Errorcode is " + std::to_string(failure)), std::string::npos)
        << log;
    std::vector<uint8_t> onDevice;
    ASSERT_TRUE(simctl::ReadDeviceConfig("nvr", kGet, -1, &onDevice));
    EXPECT_EQ(onDevice[offsetof(NET_DVR_NTPPARA, sNTPServer) + 40], 0x5A) << "the last successful write";
}

TEST_F(DeviceConfigTest, FailedWriteRecordsTheSdkError) {
    CProbe accessor;
    accessor.SetUserID(m_login);
    NET_DVR_NTPPARA record{};
    ASSERT_EQ(accessor.GetConfig(&record, 0), 1);
    record = With(record, 9);
    accessor.SetConfig(&record);
    simctl::FailCommand("nvr", kSet, -1, NET_DVR_NETWORK_FAIL_CONNECT);
    EXPECT_EQ(accessor.UpdateToDevice(), 0);
    EXPECT_EQ(ErrorKind(), 1);
    EXPECT_EQ(ErrorCode(), static_cast<int>(NET_DVR_NETWORK_FAIL_CONNECT));
    EXPECT_EQ(accessor.Changed(), 1);
}

TEST_F(DeviceConfigTest, WithoutLoginOrCommandNothingReachesTheDevice) {
    struct SCase {
        const char* name;
        bool login;
        int get, set;
    } cases[] = {
        {"no login", false, kGet, kSet},
        {"no read command", true, -999, kSet},
        {"no write command", true, kGet, -999},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CProbe accessor(c.get, c.set);
        accessor.SetUserID(c.login ? m_login : -1);
        NET_DVR_NTPPARA record{};
        record.byRes[0] = 1;
        const std::string log = Logged([&] {
            if (c.get == -999 || !c.login) {
                EXPECT_EQ(accessor.GetConfig(&record, 0), 0);
                EXPECT_EQ(accessor.GetConfig(nullptr, 1), 0);
            }
            EXPECT_EQ(accessor.SetConfig(&record), c.login ? 1 : 0);
            if (c.set == -999 || !c.login) {
                EXPECT_EQ(accessor.UpdateToDevice(), 0);
            }
        });
        EXPECT_EQ(simctl::CallLog().size(), 0u);
        EXPECT_EQ(log.find("failed"), std::string::npos) << log;
        EXPECT_EQ(ErrorKind(), 0);
        EXPECT_EQ(ErrorCode(), 77);
        // The copies still answer without a login.
        EXPECT_EQ(accessor.Changed(), c.login ? 1 : 0);
        EXPECT_EQ(accessor.ResetConfig(), 1);
        EXPECT_EQ(accessor.IsNeedReboot(0), 0);
    }
}

// A failed read may leave rubbish in the SDK's buffer: neither the pages'
// buffer nor the copies may take it, and unsent edits survive.
TEST_F(DeviceConfigTest, FailedReadKeepsBufferCopiesAndEdits) {
    CProbe accessor;
    accessor.SetUserID(m_login);
    NET_DVR_NTPPARA record{};
    ASSERT_EQ(accessor.GetConfig(&record, 0), 1);
    const NET_DVR_NTPPARA device = accessor.Device();
    const NET_DVR_NTPPARA edited = With(record, 0x44);
    ASSERT_EQ(accessor.SetConfig(&edited), 1);

    simctl::LeaveMarkerOnFailedRead(true);
    const uint32_t failure = NET_DVR_NETWORK_FAIL_CONNECT;
    NET_DVR_NTPPARA buffer;
    std::memset(&buffer, 0x11, sizeof(buffer));
    for (const int refresh : {1, 0}) {
        SCOPED_TRACE(refresh);
        simctl::FailCommand("nvr", kGet, -1, failure);
        if (refresh == 0) {
            accessor.SetUserID(m_login);  // not fetched: the next read asks the device
        }
        const std::string log = Logged([&] { EXPECT_EQ(accessor.GetConfig(&buffer, refresh), 0); });
        EXPECT_NE(log.find("NET_DVR_GetDVRConfig failed! Errorcode is " + std::to_string(failure)), std::string::npos)
            << log;
        EXPECT_EQ(ErrorKind(), 1);
        EXPECT_EQ(ErrorCode(), static_cast<int>(failure));
        for (size_t i = 0; i < sizeof(buffer); ++i) {
            ASSERT_EQ(reinterpret_cast<const uint8_t*>(&buffer)[i], 0x11) << i;
        }
        EXPECT_EQ(std::memcmp(&accessor.Device(), &device, sizeof(device)), 0);
        EXPECT_EQ(std::memcmp(&accessor.Working(), &edited, sizeof(edited)), 0);
        EXPECT_EQ(accessor.Changed(), 1);
    }
    // Still not fetched after the failed first read: the next read asks again.
    const size_t gets = Gets();
    ASSERT_EQ(accessor.GetConfig(&buffer, 0), 1);
    EXPECT_EQ(Gets(), gets + 1);
}

// The configuration thread reads while the GUI thread resets and edits.
TEST_F(DeviceConfigTest, ReadsResetsAndEditsFromTwoThreads) {
    CProbe accessor;
    accessor.SetUserID(m_login);
    NET_DVR_NTPPARA first{};
    ASSERT_EQ(accessor.GetConfig(&first, 0), 1);
    std::atomic<int> failures{0};
    std::thread reader([&] {
        NET_DVR_NTPPARA out{};
        for (int i = 0; i < 50; ++i) {
            if (!accessor.GetConfig(&out, i % 5 == 0 ? 1 : 0)) {
                ++failures;
            }
        }
    });
    for (int i = 0; i < 50; ++i) {
        const NET_DVR_NTPPARA edited = With(first, static_cast<uint8_t>(i));
        accessor.SetConfig(&edited);
        accessor.Changed();
        accessor.ResetConfig();
    }
    reader.join();
    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(accessor.ResetConfig(), 1);
    EXPECT_EQ(accessor.Changed(), 0);
}

}  // namespace
}  // namespace deviceconfig
