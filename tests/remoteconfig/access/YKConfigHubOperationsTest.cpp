#include "CDevConfigUnify.h"
#include "CYKRemErrorCode.h"
#include "Public/StreamCfgConvert.h"

#include "AccessorTestFixture.h"
#include "remoteconfig/HttpsCertificateRequest.h"
#include "simctl/SimBatchControl.h"
#include "simctl/SimTransferControl.h"

#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <climits>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace huboperations {
namespace {

using accessortest::AccessorTest;
using YKConfig::CDevConfigUnify;

constexpr const char* kNvr = "nvr";
constexpr uint32_t kRefused = NET_DVR_DVROPRATEFAILED;

class HubOperationsTest : public AccessorTest {
protected:
    void SetUp() override {
        AccessorTest::SetUp();
        ASSERT_TRUE(m_folder.isValid());
        ASSERT_EQ(m_hub.SetUserID(m_login), 1);
        m_file = m_folder.filePath("device.cfg").toStdString();
        ASSERT_EQ(m_hub.ExportConfigFile(m_file), 1);
        simctl::ClearCallLog();
        CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, 77);
    }

    // Runs a long-link transfer on a thread the simulated world counts and
    // steps the clock one pause further each time the transfer waits on it,
    // so the polls fall where the hub's pauses put them. A day of pauses
    // guards against a transfer that never ends. The result, and the error
    // the transfer left on its own thread.
    static std::pair<int, uint64_t> Paced(const std::function<int()>& call) {
        simctl::SetTime(1700000000000);
        std::atomic<bool> done{false};
        std::pair<int, uint64_t> outcome{-99, 0};
        std::thread worker = simctl::StartThread([&] {
            outcome.first = call();
            outcome.second = CYKRemErrorCode::GetInstance()->GetYKRemInterLastError();
            done = true;
        });
        for (int64_t stepped = 0; stepped < 24LL * 3600 * 1000; stepped += CDevConfigUnify::kTransferPollMs) {
            simctl::WaitIdle();
            if (done.load()) {
                break;
            }
            simctl::AdvanceTime(CDevConfigUnify::kTransferPollMs);
        }
        worker.join();
        return outcome;
    }

    static std::vector<int64_t> CallTimes(const std::string& function) {
        std::vector<int64_t> times;
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            if (call.function == function) {
                times.push_back(call.time);
            }
        }
        return times;
    }

    QTemporaryDir m_folder;
    std::string m_file;
    CDevConfigUnify m_hub{1};
};

// Each operation: its success, its refusals before the SDK (no call, the
// error left as it was) and an SDK refusal (stored as the error).
TEST_F(HubOperationsTest, EveryOperationChecksFirstAndStoresTheSdkError) {
    NET_DVR_REMOTECONTROL_ALARM_PARAM arm{};
    NET_DVR_REMOTECONTROL_STUDY_PARAM study{};
    NET_DVR_WIRELESS_ALARM_STUDY_PARAM wireless{};
    // A request: made, read and removed in turn.
    NET_DVR_CERT_INFO certInfo = kelotest::HttpsCertificateRequest();
    NET_DVR_CERT_PARAM certParam = certInfo.struCertParam;
    NET_DVR_DEFAULT_VIDEO_COND videoCondition{};
    videoCondition.dwSize = sizeof(videoCondition);
    videoCondition.dwChannel = 1;
    NET_DVR_VIDEO_EFFECT effect{};
    NET_DVR_VIDEOPARA_V40 videoPara{};
    videoPara.dwChannel = 1;
    unsigned int status = 0;
    const int login = m_login;
    const std::string file = m_file;
    using Call = std::function<int(CDevConfigUnify&)>;
    const struct {
        const char* name;
        Call call;
        int done;                     // the result of success
        int refused;                  // the result of a refusal
        const char* function;         // the SDK call that a refusal of the SDK aims at
        std::vector<Call> unchecked;  // calls refused before the SDK
        // clang-format off
    } cases[] = {
        {"factory reset", [](CDevConfigUnify& h) { return h.ResetDevice(); }, 1, 0, "NET_DVR_RestoreConfig", {}},
        {"import", [&](CDevConfigUnify& h) { return h.ImportConfigFile(file); }, 1, 0, "NET_DVR_SetConfigFile", {}},
        {"export", [&](CDevConfigUnify& h) { return h.ExportConfigFile(file); }, 1, 0, "NET_DVR_GetConfigFile", {}},
        {"long-link import", [&](CDevConfigUnify& h) { return h.LongLinkImportConfigFile(file); }, 1, 0,
         "NET_DVR_UploadFile", {}},
        {"long-link export", [&](CDevConfigUnify& h) { return h.LongLinkExportConfigFile(file); }, 1, 0,
         "NET_DVR_StartDownload", {}},
        {"arm", [&](CDevConfigUnify& h) { return h.RemoteControlArm(NET_DVR_REMOTECONTROL_ALARM, &arm); }, 1, 0,
         "NET_DVR_RemoteControl",
         {[](CDevConfigUnify& h) { return h.RemoteControlArm(NET_DVR_REMOTECONTROL_ALARM, nullptr); },
          [&](CDevConfigUnify& h) { return h.RemoteControlArm(-1, &arm); }}},
        {"study", [&](CDevConfigUnify& h) { return h.RemoteControlStudy(NET_DVR_REMOTECONTROL_STUDY, &study); }, 1,
         0, "NET_DVR_RemoteControl",
         {[](CDevConfigUnify& h) { return h.RemoteControlStudy(NET_DVR_REMOTECONTROL_STUDY, nullptr); }}},
        {"wireless study",
         [&](CDevConfigUnify& h) { return h.WirelessStudy(NET_DVR_WIRELESS_ALARM_STUDY, &wireless); }, 1, 0,
         "NET_DVR_RemoteControl",
         {[](CDevConfigUnify& h) { return h.WirelessStudy(NET_DVR_WIRELESS_ALARM_STUDY, nullptr); }}},
        {"dome defaults", [](CDevConfigUnify& h) { return h.DomeRestoreDefautCameraParam(1); }, 1, 0,
         "NET_DVR_RemoteControl", {}},
        {"holidays", [](CDevConfigUnify& h) { return h.ParaseAllHolidayEnable(); }, 0, 0, nullptr, {}},
        {"certificate made", [&](CDevConfigUnify&) { return m_hub.CreateCert(login, &certInfo); }, 0, -1,
         "NET_DVR_RemoteControl",
         {[&](CDevConfigUnify& h) { return h.CreateCert(-1, &certInfo); },
          [&](CDevConfigUnify& h) { return h.CreateCert(login, nullptr); }}},
        {"certificate read", [&](CDevConfigUnify&) { return m_hub.GetCertInfo(login, &certParam, &certInfo); }, 0,
         -1, "NET_DVR_GetDeviceConfig",
         {[&](CDevConfigUnify& h) { return h.GetCertInfo(-1, &certParam, &certInfo); },
          [&](CDevConfigUnify& h) { return h.GetCertInfo(login, nullptr, &certInfo); },
          [&](CDevConfigUnify& h) { return h.GetCertInfo(login, &certParam, nullptr); }}},
        {"certificate removed", [&](CDevConfigUnify&) { return m_hub.RemoveCert(login, &certParam); }, 0, -1,
         "NET_DVR_RemoteControl",
         {[&](CDevConfigUnify& h) { return h.RemoveCert(-1, &certParam); },
          [&](CDevConfigUnify& h) { return h.RemoveCert(login, nullptr); }}},
        {"matrix picture", [](CDevConfigUnify& h) { return h.MatrixPicAdjust(1, 2, 3); }, 1, 0,
         "NET_DVR_MatrixPicAdjust", {}},
        {"default video effect",
         [&](CDevConfigUnify& h) { return h.GetDefaultVideoEffect(1, &videoCondition, &effect, status); }, 1, 0,
         "NET_DVR_GetDeviceConfig",
         {[&](CDevConfigUnify& h) { return h.GetDefaultVideoEffect(-1, &videoCondition, &effect, status); }}},
        {"single video effect", [&](CDevConfigUnify& h) { return h.SetSingleVideoEffect(1, &videoPara); }, 1, 0,
         "NET_DVR_RemoteControl",
         {[&](CDevConfigUnify& h) { return h.SetSingleVideoEffect(-1, &videoPara); },
          [](CDevConfigUnify& h) { return h.SetSingleVideoEffect(1, nullptr); }}},
        // A restart ends the device's logins: last.
        {"reboot", [](CDevConfigUnify& h) { return h.RebootDevice(); }, 1, 0, "NET_DVR_RebootDVR", {}},
    };
    // clang-format on
    CDevConfigUnify noLogin(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.call(m_hub), c.done) << "error " << CYKRemErrorCode::CodeOf(Error());

        std::vector<Call> unchecked = c.unchecked;
        // The certificate calls take their login as an argument.
        if (std::string(c.name).find("certificate") == std::string::npos) {
            unchecked.push_back(c.call);
        }
        for (size_t i = 0; i < unchecked.size(); ++i) {
            CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, 77);
            const size_t calls = simctl::CallLog().size();
            CDevConfigUnify& hub = i + 1 == unchecked.size() && unchecked.size() > c.unchecked.size() ? noLogin : m_hub;
            EXPECT_EQ(unchecked[i](hub), c.refused) << "refusal " << i;
            EXPECT_EQ(simctl::CallLog().size(), calls) << "refusal " << i << " calls nothing";
            EXPECT_EQ(Error(), Pair(0, 77)) << "refusal " << i;
        }

        if (c.function != nullptr) {
            simctl::FailNextCall(c.function, kRefused);
            EXPECT_EQ(c.call(m_hub), c.refused);
            EXPECT_EQ(Error(), Pair(1, kRefused));
            simctl::ClearFaults();
        }
    }
}

// The certificate read hands on the code of its failure: the SDK's for a
// call the device refused, the item's for an item it refused, none for a
// read it never asked. Only its caller knows which code means "none".
TEST_F(HubOperationsTest, TheCertificateReadHandsOnTheCodeOfItsFailure) {
    NET_DVR_CERT_INFO request = kelotest::HttpsCertificateRequest();
    const std::function<void()> nothing = [] {};
    const struct {
        const char* name;
        std::function<void()> before;
        int login;
        int read;
        DWORD failure;
    } rows[] = {
        {"none on the device", nothing, m_login, -1, NET_DVR_DVROPRATEFAILED},
        {"read", [&] { ASSERT_EQ(0, m_hub.CreateCert(m_login, &request)); }, m_login, 0, 0},
        {"no answer in time",
         [] { simctl::FailNextCall("NET_DVR_GetDeviceConfig", NET_DVR_NETWORK_RECV_TIMEOUT, 1, 6147); }, m_login, -1,
         NET_DVR_NETWORK_RECV_TIMEOUT},
        {"item refused", [] { simctl::FailBatchItem(0, NET_DVR_DVRNORESOURCE); }, m_login,
         CDevConfigUnify::kCertItemFailed, NET_DVR_DVRNORESOURCE},
        {"never asked", nothing, -1, -1, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        row.before();
        NET_DVR_CERT_PARAM param = request.struCertParam;
        NET_DVR_CERT_INFO info{};
        DWORD failure = 99;
        EXPECT_EQ(row.read, m_hub.GetCertInfo(row.login, &param, &info, &failure));
        EXPECT_EQ(row.failure, failure);
        if (row.failure != 0) {
            EXPECT_EQ(Error(), Pair(1, static_cast<int>(row.failure))) << "the code handed on is the one stored";
        }
        simctl::ClearFaults();
    }
}

// The other restart checks first and keeps the SDK's error as every
// operation does, and ends the device's logins as NET_DVR_RebootDVR does.
TEST_F(HubOperationsTest, RebootByControlChecksFirstAndEndsTheLogins) {
    CDevConfigUnify noLogin(2);
    CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, 77);
    const size_t calls = simctl::CallLog().size();
    EXPECT_EQ(noLogin.RebootDeviceEx(), 0);
    EXPECT_EQ(simctl::CallLog().size(), calls) << "nothing called without a login";
    EXPECT_EQ(Error(), Pair(0, 77));
    simctl::FailNextCall("NET_DVR_RemoteControl", kRefused);
    EXPECT_EQ(m_hub.RebootDeviceEx(), 0);
    EXPECT_EQ(Error(), Pair(1, kRefused));
    simctl::ClearFaults();
    EXPECT_EQ(m_hub.RebootDeviceEx(), 1) << "error " << CYKRemErrorCode::CodeOf(Error());
    EXPECT_EQ(m_hub.RebootDevice(), 0) << "the login ended with the restart";
}

// Handles the caller polls: without a login the SDK refuses them itself.
TEST_F(HubOperationsTest, HandleOperationsPassTheLoginThrough) {
    const int format = m_hub.FormatDisk(0);
    ASSERT_GE(format, 0);
    int disk = -1, position = -1, state = -1;
    EXPECT_EQ(m_hub.GetFormatDiskProcess(format, &disk, &position, &state), 1);
    EXPECT_EQ(disk, 0);
    EXPECT_EQ(state, 0);
    EXPECT_EQ(m_hub.GetFormatDiskProcess(format + 100, &disk, &position, &state), 0);
    EXPECT_EQ(Error(), Pair(1, NET_DVR_PARAMETER_ERROR));
    EXPECT_GE(m_hub.StartEmailTest(), 0);
    const int upload = m_hub.UploadFile(NET_DVR_UPLOAD_CONFIG_FILE, nullptr, 0, &m_file[0]);
    ASSERT_GE(upload, 0);
    unsigned int progress = 0;
    EXPECT_EQ(m_hub.GetUploadState(upload, &progress), NET_DVR_TRANSFER_DONE);
    EXPECT_EQ(progress, 100u);
    EXPECT_EQ(m_hub.UploadClose(upload), 1);

    CDevConfigUnify noLogin(2);
    const size_t calls = simctl::CallLog().size();
    EXPECT_LT(noLogin.FormatDisk(0), 0);
    EXPECT_EQ(noLogin.StartEmailTest(), -1);
    EXPECT_EQ(noLogin.UploadFile(NET_DVR_UPLOAD_CONFIG_FILE, nullptr, 0, &m_file[0]), -1);
    EXPECT_EQ(simctl::CallLog().size(), calls + 3) << "each reaches the SDK";
    EXPECT_EQ(CYKRemErrorCode::KindOf(Error()), 1);
}

TEST_F(HubOperationsTest, LongLinkTransfersFollowTheDevice) {
    ASSERT_TRUE(simctl::SetTransferScript(kNvr, true, {{2, 30}, {2, 60}, {1, 100}}));
    EXPECT_EQ(Paced([&] { return m_hub.LongLinkImportConfigFile(m_file); }).first, 1);
    EXPECT_EQ(simctl::CountCalls("NET_DVR_UploadClose"), 1u);

    ASSERT_TRUE(simctl::SetTransferScript(kNvr, false, {{2, 40}, {3, 40}}));
    const auto failed = Paced([&] { return m_hub.LongLinkExportConfigFile(m_file); });
    EXPECT_EQ(failed.first, 0);
    EXPECT_EQ(CYKRemErrorCode::KindOf(failed.second), 1);
    EXPECT_EQ(simctl::CountCalls("NET_DVR_StopDownload"), 1u);
    EXPECT_EQ(simctl::OpenTransfers(), 0);
}

TEST_F(HubOperationsTest, ATransferThatStandsStillIsGivenUpAfterAMinute) {
    for (const bool upload : {true, false}) {
        SCOPED_TRACE(upload ? "upload" : "download");
        simctl::ClearCallLog();
        // Moves once, 100 ms in, then stands at 50 %.
        ASSERT_TRUE(simctl::SetTransferScript(kNvr, upload, {{2, 20}, {2, 50}}));
        const char* poll = upload ? "NET_DVR_GetUploadState" : "NET_DVR_GetDownloadState";
        const auto outcome = Paced(
            [&] { return upload ? m_hub.LongLinkImportConfigFile(m_file) : m_hub.LongLinkExportConfigFile(m_file); });
        EXPECT_EQ(outcome.first, 0);
        EXPECT_EQ(outcome.second, Pair(1, NET_DVR_NETWORK_RECV_TIMEOUT));

        const std::vector<int64_t> polls = CallTimes(poll);
        const std::vector<int64_t> ends = CallTimes(upload ? "NET_DVR_UploadClose" : "NET_DVR_StopDownload");
        ASSERT_GE(polls.size(), 2u);
        ASSERT_EQ(ends.size(), 1u);
        // The second poll saw the last move; polls go on until a minute has
        // passed since, and the transfer ends right after that minute.
        const int64_t stall = static_cast<int64_t>(CDevConfigUnify::kTransferStallMs);
        const int64_t lastMove = polls[1];
        EXPECT_GE(polls.back() - lastMove, stall - 1000) << "still polling at 59 s";
        EXPECT_LE(polls.back() - lastMove, stall);
        EXPECT_GE(ends.front() - lastMove, stall);
        EXPECT_LE(ends.front() - polls.back(), 2 * static_cast<int64_t>(CDevConfigUnify::kTransferPollMs))
            << "given up at the first look past the minute";
        EXPECT_EQ(simctl::OpenTransfers(), 0);
    }
}

// Only the device's done is a success, both ways: 100 % in progress polls
// on until the device judged the file, and every other end is a failure
// with the reason the SDK gave, or none of its own for a state it does not
// name. A failed export leaves no file of its own at the name.
TEST_F(HubOperationsTest, OnlyTheDevicesDoneEndsALongLinkTransferWell) {
    using Steps = std::vector<simctl::TransferStep>;
    const int64_t stall = static_cast<int64_t>(CDevConfigUnify::kTransferStallMs);
    const struct {
        const char* name;
        Steps steps;
        bool stateCallFails;
        int result;
        uint64_t error;     // left by a failure
        int64_t endsAfter;  // of the simulated clock, at least
    } rows[] = {
        {"done", {{1, 100}}, false, 1, 0, 0},
        {"failed", {{2, 40}, {3, 40}}, false, 0, Pair(1, NET_DVR_NETWORK_ERRORDATA), 100},
        {"failed at 100 %", {{2, 40}, {2, 100}, {3, 100}}, false, 0, Pair(1, NET_DVR_NETWORK_ERRORDATA), 200},
        {"broken at 100 %", {{2, 100}, {4, 100}}, false, 0, Pair(1, NET_DVR_NETWORK_RECV_ERROR), 100},
        {"100 % in progress, then done", {{2, 60}, {2, 100}, {2, 100}, {1, 100}}, false, 1, 0, 300},
        {"the state call fails", {{2, 40}}, true, 0, Pair(1, NET_DVR_NETWORK_FAIL_CONNECT), 0},
        {"a state not named", {{2, 40}, {5, 40}}, false, 0, Pair(1, NET_DVR_DVROPRATEFAILED), 100},
        {"standing at 100 % in progress", {{2, 100}}, false, 0, Pair(1, NET_DVR_NETWORK_RECV_TIMEOUT), stall},
    };
    for (const bool upload : {true, false}) {
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(upload ? "import, " : "export, ") + row.name);
            simctl::ClearCallLog();
            QFile::remove(QString::fromStdString(m_file));
            if (upload) {
                ASSERT_EQ(m_hub.ExportConfigFile(m_file), 1);
            }
            ASSERT_TRUE(simctl::SetTransferScript(kNvr, upload, row.steps));
            if (row.stateCallFails) {
                simctl::FailNextCall(upload ? "NET_DVR_GetUploadState" : "NET_DVR_GetDownloadState",
                                     NET_DVR_NETWORK_FAIL_CONNECT);
            }
            CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, 77);
            const int64_t start = 1700000000000;
            const auto outcome = Paced([&] {
                return upload ? m_hub.LongLinkImportConfigFile(m_file) : m_hub.LongLinkExportConfigFile(m_file);
            });
            EXPECT_EQ(outcome.first, row.result);
            if (row.result == 0) {
                EXPECT_EQ(outcome.second, row.error);
            }
            const std::vector<int64_t> ends = CallTimes(upload ? "NET_DVR_UploadClose" : "NET_DVR_StopDownload");
            ASSERT_EQ(ends.size(), 1u);
            EXPECT_GE(ends.front() - start, row.endsAfter) << "ended before the device's last word";
            EXPECT_EQ(simctl::OpenTransfers(), 0);
            // The import's file is the operator's; the export's is there only when it was made.
            EXPECT_EQ(upload || row.result == 1, QFile::exists(QString::fromStdString(m_file)));
        }
    }
    // An export that never started wrote nothing: what is at the name stays.
    ASSERT_EQ(m_hub.ExportConfigFile(m_file), 1);
    simctl::FailNextCall("NET_DVR_StartDownload", NET_DVR_NETWORK_FAIL_CONNECT);
    EXPECT_EQ(m_hub.LongLinkExportConfigFile(m_file), 0);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(m_file)));
}

TEST_F(HubOperationsTest, DomeDefaultsSendTheChannelInTheirRecord) {
    ASSERT_EQ(m_hub.DomeRestoreDefautCameraParam(2), 1);
    const auto calls = simctl::CallLog();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().detail, "command=3311 size=24");
}

// A count of default effects past any caller's meaning sizes no buffer by
// itself: INT_MAX of them would not fit in memory, and the byte size the
// SDK is told wraps above about 119 million.
TEST_F(HubOperationsTest, AWildCountOfDefaultEffectsAsksNothingAndSaysWhy) {
    NET_DVR_DEFAULT_VIDEO_COND condition{};
    condition.dwSize = sizeof(condition);
    condition.dwChannel = 1;
    for (const int count : {INT_MAX, static_cast<int>(YKConfig::kDefaultVideoEffectMost) + 1}) {
        SCOPED_TRACE(count);
        NET_DVR_VIDEO_EFFECT effect;
        std::memset(&effect, 0x11, sizeof(effect));
        unsigned int status = 99;
        CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, 77);
        simctl::ClearCallLog();
        EXPECT_EQ(m_hub.GetDefaultVideoEffect(count, &condition, &effect, status), 0);
        EXPECT_EQ(Error(), Pair(0, CYKRemErrorCode::InvalidParameter));
        EXPECT_TRUE(simctl::CallLog().empty());
        EXPECT_EQ(effect.dwBrightValue, 0x11111111u);
    }
    NET_DVR_VIDEO_EFFECT effect{};
    unsigned int status = 99;
    EXPECT_EQ(m_hub.GetDefaultVideoEffect(1, &condition, &effect, status), 1) << "one is asked";
    EXPECT_EQ(status, 0u);
}

TEST_F(HubOperationsTest, AnyEnabledHolidayCounts) {
    const struct {
        const char* name;
        std::vector<int> enabled;  // 1-based
        int expected;
    } cases[] = {{"none", {}, 0}, {"the last alone", {32}, 1}, {"the first alone", {1}, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> plan(sizeof(NET_DVR_HOLIDAY_PARAM_CFG), 0);
        const uint32_t size = sizeof(NET_DVR_HOLIDAY_PARAM_CFG);
        std::memcpy(plan.data(), &size, 4);
        for (const int holiday : c.enabled) {
            plan[4 + static_cast<size_t>(holiday - 1) * 68] = 1;
        }
        ASSERT_TRUE(simctl::WriteDeviceConfig(kNvr, 1240, 1, plan));
        CDevConfigUnify hub(3);
        ASSERT_EQ(hub.SetUserID(m_login), 1);
        EXPECT_EQ(hub.ParaseAllHolidayEnable(), c.expected);
    }
}

}  // namespace
}  // namespace huboperations
