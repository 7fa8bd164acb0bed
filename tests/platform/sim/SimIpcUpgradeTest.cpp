/*
 * Runs the upgrade of cameras through their recorder on the simulated device. A test sends a
 * request block with channel numbers and a firmware path, moves the clock, and collects the states
 * the session reports. A run in which each camera succeeds ends with 1000 and no record. If a
 * channel fails, it ends with 1002 and a record that gives a code for each requested channel, and
 * a lost connection ends it with 1003. Sessions stay open until they are stopped, and TearDown
 * checks that none is left.
 */
#include "sim/MediaTestStreams.h"
#include "sim/SessionReports.h"
#include "sim/SimTestFixture.h"
#include "simctl/SimDeviceControl.h"
#include "xrnetsdk/NetSdkIpcList.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstring>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace simipcupgrade {
namespace {

const int64_t kIpcUpgradeHeldAt = 1767225600000;  // 2026-01-01 00:00:00 UTC
constexpr DWORD kIpcUpgradeCommand = 6174;

// Adds a reader for the result record to the shared collector of states. The record is parsed from
// raw bytes, so a shift in the layout fails the tests.
struct IpcUpgradeReceived : simtest::SessionReports {
    // The (channel, code) entries of the last record, read by offset:
    // entry k at 104 k, channel at 36, code at 72.
    std::vector<std::pair<int32_t, int>> Results() {
        // The states are filled from the session's callback, so they are read under the same lock.
        std::lock_guard<std::mutex> lock(mutex);
        std::vector<std::pair<int32_t, int>> out;
        // 6656 is 64 entries of 104 bytes. A last state without such a record, as after a success,
        // gives an empty list and not an error.
        if (states.empty() || states.back().second.size() != 6656) {
            return out;
        }
        const std::vector<uint8_t>& record = states.back().second;
        for (size_t k = 0; k < 64; ++k) {
            int32_t channel = 0;
            std::memcpy(&channel, record.data() + 104 * k + 36, 4);
            // Channel 0 marks an unused entry. The loop goes on past it, so a gap would not hide
            // later entries.
            if (channel != 0) {
                out.emplace_back(channel, record[104 * k + 72] | (record[104 * k + 73] << 8));
            }
        }
        return out;
    }
};

class SimIpcUpgradeTest : public simtest::SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        ASSERT_TRUE(m_folder.isValid());
        simctl::SetTime(kIpcUpgradeHeldAt);
        NET_DVR_DEVICEINFO_V30 info{};
        m_login = NET_DVR_Login_V30("192.0.2.10", 8000, "admin", "Pass1234", &info);
        ASSERT_GE(m_login, 0);
        m_firmware = QDir(m_folder.path()).filePath(QStringLiteral("fw.dav")).toStdString();
        QFile file(QString::fromStdString(m_firmware));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The file closes at the end of SetUp, so the content is on disk before a test starts an
        // upgrade.
        file.write("firmware");
    }
    void TearDown() override {
        EXPECT_EQ(0, simctl::OpenLongSessions());
        SimTest::TearDown();
    }

    // The request byte by byte: channel k at 72 k + 36, the path at 4608.
    static std::vector<uint8_t> Request(const std::string& path, const std::vector<int32_t>& channels) {
        // 64 channel entries of 72 bytes end at 4608, and 260 bytes of path make 4868. More than
        // 64 channels would write into the path.
        std::vector<uint8_t> request(4868, 0);
        for (size_t k = 0; k < channels.size(); ++k) {
            std::memcpy(request.data() + 72 * k + 36, &channels[k], 4);
        }
        // Copying at most 259 bytes leaves a closing zero in the path field.
        std::memcpy(request.data() + 4608, path.data(), std::min<size_t>(path.size(), 259));
        return request;
    }
    LONG Start(LONG login, const std::string& path, const std::vector<int32_t>& channels,
               IpcUpgradeReceived* received) {
        std::vector<uint8_t> request = Request(path, channels);
        return NET_DVR_StartRemoteConfig(login, kIpcUpgradeCommand, request.data(), 4868,
                                         &simtest::SessionReports::Callback,
                                         static_cast<simtest::SessionReports*>(received));
    }
    // An upgrade run for `ms` of the clock; its states.
    std::vector<DWORD> Upgrade(const std::vector<int32_t>& channels, IpcUpgradeReceived* received, int ms = 4000,
                               LONG login = -1) {
        // A login of -1, the default, stands for the fixture's recorder. The run then steps the
        // clock by 500 ms, so the default of 4000 ms makes 8 steps.
        const LONG handle = Start(login < 0 ? m_login : login, m_firmware, channels, received);
        EXPECT_GE(handle, 0);
        for (int step = 0; step < ms; step += 500) {
            kelotest::StepClock(500);
        }
        EXPECT_TRUE(NET_DVR_StopRemoteConfig(handle));
        return received->States();
    }

    QTemporaryDir m_folder;
    std::string m_firmware;
    LONG m_login = -1;
};

TEST_F(SimIpcUpgradeTest, EachRequestedChannelGetsItsCameraResult) {
    using Results = std::vector<std::pair<int32_t, int>>;
    const struct {
        const char* name;
        std::vector<int32_t> channels;
        std::vector<DWORD> states;
        Results results;
    } cases[] = {
        {"bound and reachable", {33}, {1001, 1001, 1000}, {}},
        {"cut off, unbound, not the recorder's",
         {33, 34, 35, 99},
         {1001, 1001, 1002},
         {{33, 1}, {34, 2}, {35, 0}, {99, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        IpcUpgradeReceived received;
        EXPECT_EQ(c.states, Upgrade(c.channels, &received));
        EXPECT_EQ(c.results, received.Results());
    }
    // A code scripted for the camera, until the world is cleared.
    simctl::SetIpcUpgradeCode("cam", 5);
    IpcUpgradeReceived scripted;
    EXPECT_EQ(std::vector<DWORD>({1001, 1001, 1002}), Upgrade({33}, &scripted));
    EXPECT_EQ(Results({{33, 5}}), scripted.Results());
}

TEST_F(SimIpcUpgradeTest, ACameraThatTakesNoUpgradeAnswers3) {
    std::string error;
    // The camera refuses command 6174, not the recorder. The upgrade therefore starts, and the
    // refusal shows up as the channel's code.
    ASSERT_TRUE(simctl::AddDevice(R"({"id": "cam-old", "address": "192.0.2.123", "password": "Cam12345",
        "deviceType": 31, "analogChannels": 1, "unsupportedCommands": [6174]})",
                                  &error))
        << error;
    ASSERT_TRUE(simctl::AddDevice(R"({"id": "nvr-old", "address": "192.0.2.122", "password": "Pass1234",
        "deviceType": 2201, "ipChannels": 2, "firstIpChannel": 33,
        "channels": [ { "number": 33, "camera": "cam-old" } ],
        "users": [{"name": "guest", "password": "Guest123", "level": 0}]})",
                                  &error))
        << error;
    NET_DVR_DEVICEINFO_V30 info{};
    const LONG admin = NET_DVR_Login_V30("192.0.2.122", 8000, "admin", "Pass1234", &info);
    ASSERT_GE(admin, 0);
    IpcUpgradeReceived received;
    EXPECT_EQ(std::vector<DWORD>({1001, 1001, 1002}), Upgrade({33}, &received, 4000, admin));
    EXPECT_EQ((std::vector<std::pair<int32_t, int>>({{33, 3}})), received.Results());

    // Without the upgrade right the start is refused.
    const LONG guest = NET_DVR_Login_V30("192.0.2.122", 8000, "guest", "Guest123", &info);
    ASSERT_GE(guest, 0);
    IpcUpgradeReceived refused;
    EXPECT_EQ(-1, Start(guest, m_firmware, {33}, &refused));
    EXPECT_EQ(static_cast<DWORD>(NET_DVR_OPERNOPERMIT), NET_DVR_GetLastError());
}

TEST_F(SimIpcUpgradeTest, AStartNeedsAFileAndARecorder) {
    IpcUpgradeReceived received;
    const std::string missing = QDir(m_folder.path()).filePath(QStringLiteral("none.dav")).toStdString();
    const struct {
        const char* name;
        std::string path;
        DWORD error;
    } cases[] = {
        {"no such file", missing, 35}, {"no path", std::string(), 35}, {"a folder", m_folder.path().toStdString(), 35}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(-1, Start(m_login, c.path, {33}, &received));
        EXPECT_EQ(c.error, NET_DVR_GetLastError());
    }
    // One byte short of the 4868 the request needs.
    std::vector<uint8_t> shorter(4867, 0);
    EXPECT_EQ(-1, NET_DVR_StartRemoteConfig(m_login, kIpcUpgradeCommand, shorter.data(), 4867,
                                            &simtest::SessionReports::Callback,
                                            static_cast<simtest::SessionReports*>(&received)));
    // The firmware file is good here, so the refusal is about the device: a camera has no IP
    // channels to upgrade.
    EXPECT_EQ(-1, Start(LoginCam(), m_firmware, {1}, &received));
    EXPECT_EQ(static_cast<DWORD>(NET_DVR_NOSUPPORT), NET_DVR_GetLastError());
    // One collector served each refused start, so this shows that none of them called back.
    EXPECT_TRUE(received.States().empty());
}

TEST_F(SimIpcUpgradeTest, ARecorderCutOffMidwayBreaksTheUpgradeOff) {
    IpcUpgradeReceived received;
    const LONG handle = Start(m_login, m_firmware, {33}, &received);
    ASSERT_GE(handle, 0);
    // The full run needs more than this: by now the session has begun but has not reported an end.
    kelotest::StepClock(1500);
    ASSERT_TRUE(simctl::DropConnection("nvr"));
    kelotest::StepClock(2000);
    EXPECT_EQ(std::vector<DWORD>({1001, 1001, 1003}), received.States());
    // The answer is not checked, as the session has already broken off. TearDown still has to
    // count no open session.
    NET_DVR_StopRemoteConfig(handle);
}

TEST_F(SimIpcUpgradeTest, AScriptHoldsTheSessionUntilItIsStopped) {
    simctl::SetLongSessionScript("nvr", kIpcUpgradeCommand, {{500, 1001, {}}});
    IpcUpgradeReceived received;
    // A minute of clock, 120 steps, brings nothing after the one scripted state. Upgrade() then
    // stops the held session and expects the stop to succeed.
    EXPECT_EQ(std::vector<DWORD>({1001}), Upgrade({33}, &received, 60000));
}

}  // namespace
}  // namespace simipcupgrade
