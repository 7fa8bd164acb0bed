#include <cstring>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "CYKRemErrorCode.h"
#include "ConfigFileManager.h"
#include "Public/CSingleton.h"
#include "YKRemConfigApi.h"
#include "TestDir.h"
#include "YKRemExportState.h"

namespace {

using kelotest::FileExists;
using kelotest::TestDir;

uint64_t Pair(int kind, int code) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(code)) << 32) | static_cast<uint32_t>(kind);
}

uint64_t LastError() { return CYKRemErrorCode::GetInstance()->GetYKRemInterLastError(); }

YKConfig::ConfigFileManager& Settings() { return *YKConfig::CSingleton<YKConfig::ConfigFileManager>::Instance(); }

// Every test leaves the library as it found it: not initialised.
class YKRemExportTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(0, YKRemInitCount()); }
    void TearDown() override {
        while (YKRemInitCount() > 0) {
            YK_REM_Cleanup();
        }
    }
};

TEST_F(YKRemExportTest, BeforeInitialisationEveryCheckedExportFails) {
    CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, 0);
    int length = 0;
    const std::string text = YK_REM_GetLastErrorInfo(&length);
    EXPECT_EQ("Error code is Ostrelle.dll[3].(SDK has not initialized yet.)", text);
    EXPECT_EQ(static_cast<int>(text.size()) + 1, length);
    EXPECT_EQ(Pair(0, 3), LastError());
    uint64_t other = 1;
    std::thread([&] { other = LastError(); }).join();
    EXPECT_EQ(0u, other) << "another thread recorded nothing";

    const tagYKRemWndProperty property{};
    const struct {
        const char* what;
        int result;
    } exports[] = {
        {"Cleanup", YK_REM_Cleanup()},
        {"SetLanguageType", YK_REM_SetLanguageType(1)},
        {"SetDefaultFilePath", YK_REM_SetDefaultFilePath("/x")},
        {"SetWndProperty", YK_REM_SetWndProperty(&property)},
    };
    for (const auto& e : exports) {
        EXPECT_EQ(0, e.result) << e.what;
    }
    EXPECT_EQ(Pair(0, 3), LastError());
}

TEST_F(YKRemExportTest, InitialisationsCountAndKeepTheSettings) {
    EXPECT_EQ(1, YK_REM_Init());
    EXPECT_EQ(1, YK_REM_Init());
    EXPECT_EQ(2, YKRemInitCount());
    EXPECT_EQ(800, Settings().GetWndWidth()) << "the first one applies the smallest window";

    struct {
        int width, height, storedWidth, storedHeight;
    } sizes[] = {{0, 0, 800, 600}, {850, 650, 850, 650}, {799, 601, 800, 601}, {-5, 2000, 800, 2000}};
    for (const auto& s : sizes) {
        tagYKRemWndProperty property{};
        property.iWndWidth = s.width;
        property.iWndHeight = s.height;
        EXPECT_EQ(1, YK_REM_SetWndProperty(&property));
        EXPECT_EQ(s.storedWidth, Settings().GetWndWidth());
        EXPECT_EQ(s.storedHeight, Settings().GetWndHeight());
    }

    CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, 0);
    EXPECT_EQ(0, YK_REM_SetWndProperty(nullptr));
    EXPECT_EQ(Pair(0, 2), LastError());
    EXPECT_EQ("Error code is Ostrelle.dll[2].(Invalid Parameters.)", std::string(YK_REM_GetLastErrorInfo(nullptr)));
    EXPECT_EQ(0, YK_REM_SetDefaultFilePath(nullptr));
    EXPECT_EQ(Pair(0, 2), LastError());

    CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, 0);
    EXPECT_EQ(0, YK_REM_SetLanguageType(25));
    EXPECT_EQ(0, YK_REM_SetLanguageType(-1));
    EXPECT_EQ(0u, LastError()) << "an unknown language records nothing";
    EXPECT_EQ(1, YK_REM_SetLanguageType(16));
    EXPECT_EQ("Spainish", Settings().GetLanguageType().toStdString());
    EXPECT_EQ(1, YK_REM_SetLanguageType(0));
    EXPECT_EQ("English", Settings().GetLanguageType().toStdString());
    // The default folder is made when asked for: one in a scratch folder.
    const TestDir scratch;
    const std::string folder = scratch.File("config");
    EXPECT_EQ(1, YK_REM_SetDefaultFilePath(folder.c_str()));
    EXPECT_EQ(folder, Settings().GetDefaultFilePath().toStdString());
    EXPECT_TRUE(FileExists(folder));

    EXPECT_EQ(1, YK_REM_Cleanup());
    EXPECT_EQ(1, YK_REM_Cleanup());
    EXPECT_EQ(0, YK_REM_Cleanup());
    EXPECT_EQ(Pair(0, 3), LastError());
    EXPECT_EQ(folder, Settings().GetDefaultFilePath().toStdString()) << "settings outlive the clean-up";
}

TEST_F(YKRemExportTest, LastErrorTextsOfBothSources) {
    ASSERT_EQ(1, YK_REM_Init());
    const struct {
        int kind, code;
        const char* text;
    } cases[] = {
        {0, 1, "Error code is Ostrelle.dll[1].(Failed to allocate memory, please restart the program.)"},
        {0, 12, "Error code is Ostrelle.dll[12].(The called order error.)"},
        {1, 23, "Error code is XRNetSDK.dll[23].(Device doesn't support this function.)"},
        {1, 51, "Error code is XRNetSDK.dll[51]."},
        {1, 0, ""},
        // Longer than the export's buffer: cut to its 149 characters.
        {1, 46,
         "Error code is XRNetSDK.dll[46].(The number of registration connections or the number of  preview "
         "connections exceeds the maximum number of SDK suppor"},
    };
    for (const auto& c : cases) {
        CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(c.kind, c.code);
        int length = 0;
        EXPECT_EQ(c.text, std::string(YK_REM_GetLastErrorInfo(&length)));
        EXPECT_EQ(static_cast<int>(std::strlen(c.text)) + 1, length);
        EXPECT_EQ(Pair(c.kind, c.code), LastError()) << "reading keeps the pair";
    }
}

}  // namespace
