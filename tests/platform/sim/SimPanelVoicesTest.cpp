#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "XRNetSDK.h"
#include "Zul.h"
#include "sim/SimTestFixture.h"
#include "simctl/SimControl.h"
#include "simctl/SimTransferControl.h"

// The demo panel's prompt voices as the SDK's calls reach them: what each
// call refuses before a transfer starts, and the voices the transfers keep.
namespace {

const char kVoicePanel[] = "alarm-panel";

class SimPanelVoicesTest : public ::testing::Test {
public:
    void SetUp() override {
        ZUL_Clock_SetManual(1700000000000LL);
        m_login = simtest::LoginDemoPanel();
        ASSERT_GE(m_login, 0);
        // A file of this process alone: the suite runs in many at once.
        m_folder = ::testing::TempDir() + "sim-voice-" + std::to_string(::getpid()) + "-";
    }
    void TearDown() override {
        std::remove((m_folder + "in.wav").c_str());
        simctl::Reset();
        ZUL_Clock_UseReal();
    }

    static NET_DVR_VOICE_FILE_TRANSFER Request(int voice, const std::string& path) {
        NET_DVR_VOICE_FILE_TRANSFER request{};
        request.dwSize = sizeof(request);
        request.byFileType = NET_DVR_VOICE_FILE;
        request.byVoiceNo = static_cast<BYTE>(voice);
        std::memcpy(request.szFileName, path.data(), std::min(path.size(), sizeof(request.szFileName)));
        return request;
    }

    LONG m_login = -1;
    std::string m_folder;
};

TEST_F(SimPanelVoicesTest, StartsRefuseBadNumbersPathsAndRecordsWithoutATransfer) {
    const std::string file = m_folder + "in.wav";
    std::ofstream(file, std::ios::binary) << "RIFF-sim";
    const struct {
        const char* what;
        bool toPanel;
        NET_DVR_VOICE_FILE_TRANSFER request;
        DWORD error;
    } cases[] = {
        {"voice 0", true, Request(0, file), NET_DVR_PARAMETER_ERROR},
        {"voice 7", false, Request(7, file), NET_DVR_PARAMETER_ERROR},
        {"a file that is not there", true, Request(2, m_folder + "no-such.wav"), NET_DVR_FILEOPENFAIL},
        {"a folder that is not there", false, Request(2, m_folder + "no/such/dir.wav"), NET_DVR_FILEOPENFAIL},
        {"no terminator", true, Request(2, std::string(NET_DVR_VOICE_FILE_PATH_LEN, 'p')), NET_DVR_PARAMETER_ERROR},
    };
    for (const auto& c : cases) {
        NET_DVR_VOICE_FILE_TRANSFER request = c.request;
        const LONG handle =
            c.toPanel ? NET_DVR_StartDownloadFile(m_login, &request) : NET_DVR_StartUploadFile(m_login, &request);
        EXPECT_EQ(-1, handle) << c.what;
        EXPECT_EQ(c.error, NET_DVR_GetLastError()) << c.what;
    }
    NET_DVR_VOICE_FILE_TRANSFER wrongSize = Request(2, file);
    wrongSize.dwSize = 400;
    EXPECT_EQ(-1, NET_DVR_StartDownloadFile(m_login, &wrongSize));
    EXPECT_EQ(-1, NET_DVR_StartDownloadFile(m_login, nullptr));
    EXPECT_EQ(0, simctl::OpenTransfers());

    // A handle of the voice calls is theirs alone, in its own direction.
    NET_DVR_VOICE_FILE_TRANSFER good = Request(2, file);
    const LONG handle = NET_DVR_StartDownloadFile(m_login, &good);
    ASSERT_GE(handle, 0);
    EXPECT_EQ(-1, NET_DVR_GetUploadFileState(handle));
    EXPECT_EQ(-1, NET_DVR_GetUploadState(handle, nullptr));
    EXPECT_EQ(NET_DVR_TRANSFER_DONE, NET_DVR_GetDownloadFileState(handle));
    EXPECT_EQ(100, NET_DVR_GetDownloadFileProgress(handle));
    EXPECT_TRUE(NET_DVR_StopDownloadFile(handle));
    EXPECT_FALSE(NET_DVR_StopDownloadFile(handle));
    EXPECT_EQ(0, simctl::OpenTransfers());
    const std::vector<uint8_t> two = simctl::PanelVoice(kVoicePanel, 2);
    EXPECT_EQ("RIFF-sim", std::string(two.begin(), two.end()));
    EXPECT_EQ("RIFF", std::string(reinterpret_cast<const char*>(simctl::PanelVoice(kVoicePanel, 3).data()), 4));
    EXPECT_TRUE(simctl::PanelVoice(kVoicePanel, 7).empty());
}

TEST_F(SimPanelVoicesTest, VoiceControlTakesVoicesOneToSixAndPlayOrClear) {
    const struct {
        LONG voice;
        DWORD command;
        bool ok;
    } cases[] = {{1, 1, true}, {6, 2, true}, {0, 1, false}, {7, 2, false}, {3, 0, false}, {3, 3, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.ok, NET_DVR_AudioCtrl(m_login, c.voice, c.command) != FALSE) << c.voice << "/" << c.command;
        if (!c.ok) {
            EXPECT_EQ(static_cast<DWORD>(NET_DVR_PARAMETER_ERROR), NET_DVR_GetLastError());
        }
    }
    simctl::ClearCallLog();
    ASSERT_TRUE(NET_DVR_AudioCtrl(m_login, 4, 1));
    const std::vector<simctl::CallRecord> calls = simctl::CallLog();
    ASSERT_EQ(1u, calls.size());
    EXPECT_EQ("voice=4 command=1", calls[0].detail);
}

}  // namespace
