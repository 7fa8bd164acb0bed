/*
 * Calls the library's exported functions as a host program would and checks their results together
 * with the last error they record. The count of initialisations is process-wide: exports are
 * refused while it is zero, and the fixture brings it back to zero after each test. Settings are
 * different, as they survive the clean-up, so tests that change them must allow for what follows.
 * Error state belongs to a thread and is compared as one packed number.
 */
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
#include "YKRemLanguage.h"
#include "XRNetSDK.h"
#include "xrnetsdk/NetSdkLocalConfig.h"
#include "simctl/SimControl.h"

namespace {

using kelotest::FileExists;
using kelotest::TestDir;

// Packs an error like the library does, with the code in the upper 32 bits and the kind in the
// lower: (0, 3) gives 3 * 2^32 = 12884901888. Going through uint32_t keeps a negative value from
// spreading its sign bits over the other half.
uint64_t Pair(int kind, int code) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(code)) << 32) | static_cast<uint32_t>(kind);
}

// Reads what was recorded for the calling thread only, so it must be called on the thread that
// made the failing call.
uint64_t LastError() { return CYKRemErrorCode::GetInstance()->GetYKRemInterLastError(); }

YKConfig::ConfigFileManager& Settings() { return *YKConfig::CSingleton<YKConfig::ConfigFileManager>::Instance(); }

// Every test leaves the library as it found it: not initialised.
class YKRemExportTest : public ::testing::Test {
protected:
    // A count left over from elsewhere would make the tests of uninitialised exports meaningless,
    // so it stops the test here.
    void SetUp() override { ASSERT_EQ(0, YKRemInitCount()); }
    // Each clean-up takes back one initialisation, so the loop copes with nested ones and with a
    // test that stopped halfway.
    void TearDown() override {
        while (YKRemInitCount() > 0) {
            YK_REM_Cleanup();
        }
    }
};

TEST_F(YKRemExportTest, BeforeInitialisationEveryCheckedExportFails) {
    // Starts from an empty error, so the pair checked below comes from the refused call itself.
    CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, 0);
    int length = 0;
    const std::string text = YK_REM_GetLastErrorInfo(&length);
    EXPECT_EQ("Error code is Ostrelle.dll[3].(SDK has not initialized yet.)", text);
    // The reported length includes the terminating zero.
    EXPECT_EQ(static_cast<int>(text.size()) + 1, length);
    EXPECT_EQ(Pair(0, 3), LastError());
    uint64_t other = 1;
    // Starting from 1 shows that the thread really stored its answer, and the join makes the value
    // safe to read on this thread.
    std::thread([&] { other = LastError(); }).join();
    EXPECT_EQ(0u, other) << "another thread recorded nothing";

    const tagYKRemWndProperty property{};
    // The exports are called while the table is being built, in the order of its rows; the loop
    // only looks at the stored results.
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
    // The result says success, not the count: the second call returns 1 again while the count goes
    // to 2.
    EXPECT_EQ(1, YK_REM_Init());
    EXPECT_EQ(1, YK_REM_Init());
    EXPECT_EQ(2, YKRemInitCount());
    EXPECT_EQ(800, Settings().GetWndWidth()) << "the first one applies the smallest window";

    // Width and height are raised to 800 and 600 independently: 799 by 601 is stored as 800 by
    // 601, and -5 by 2000 as 800 by 2000.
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

    // Wipes the error so that the pair (0, 2) can only stem from the null pointer.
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

    // Two initialisations take two clean-ups; the third finds the count at zero and fails like any
    // export before initialisation.
    EXPECT_EQ(1, YK_REM_Cleanup());
    EXPECT_EQ(1, YK_REM_Cleanup());
    EXPECT_EQ(0, YK_REM_Cleanup());
    EXPECT_EQ(Pair(0, 3), LastError());
    EXPECT_EQ(folder, Settings().GetDefaultFilePath().toStdString()) << "settings outlive the clean-up";
}

TEST_F(YKRemExportTest, LastErrorTextsOfBothSources) {
    ASSERT_EQ(1, YK_REM_Init());
    // The kind picks the library named in the text and the table its code is looked up in. A code
    // without a description, such as 51 of kind 1, ends after the number, and code 0 gives an
    // empty text.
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
        // An empty text reports 1 and the cut one 150, as the terminating zero counts.
        EXPECT_EQ(static_cast<int>(std::strlen(c.text)) + 1, length);
        EXPECT_EQ(Pair(c.kind, c.code), LastError()) << "reading keeps the pair";
    }
}

}  // namespace

namespace {

TEST_F(YKRemExportTest, TheFirstInitialisationSwitchesTheSdkLocalBlockOn) {
    // Starts the simulator afresh, so that the local block is not yet set and the call count
    // begins at zero.
    simctl::Reset();
    NET_DVR_SDKLOCAL_CFG block{};
    ASSERT_EQ(1, YK_REM_Init());
    ASSERT_TRUE(NET_DVR_GetSDKLocalConfig(&block));
    EXPECT_EQ(1, block.byEnableAbilityParse);
    EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_SetSDKLocalConfig"));
    // Brings the count back to zero, so that the next initialisation is again a first one and
    // looks at the block.
    YK_REM_Cleanup();

    // A block the host set already is left as it is.
    block.byEnableAbilityParse = 5;
    // A second marker far inside the reserved bytes lets the comparison of the whole block notice
    // a rewrite that kept only the enable flag.
    block.byRes[510] = 9;
    ASSERT_TRUE(NET_DVR_SetSDKLocalConfig(&block));
    // The test's own call to set the block was logged too and would spoil the count below.
    simctl::ClearCallLog();
    ASSERT_EQ(1, YK_REM_Init());
    NET_DVR_SDKLOCAL_CFG after{};
    ASSERT_TRUE(NET_DVR_GetSDKLocalConfig(&after));
    EXPECT_EQ(0, std::memcmp(&block, &after, sizeof(block)));
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_SetSDKLocalConfig"));
    EXPECT_FALSE(NET_DVR_GetSDKLocalConfig(nullptr));
    simctl::Reset();
}

TEST_F(YKRemExportTest, ALanguageTakesEffectOnlyFromTheNextFirstInitialisation) {
    ASSERT_EQ(1, YK_REM_Init());
    ASSERT_EQ(1, YK_REM_SetLanguageType(0));
    // The setting made above is read only by a first initialisation, so the count has to pass
    // through zero before language 0 is sure to be loaded.
    YK_REM_Cleanup();
    ASSERT_EQ(1, YK_REM_Init());
    ASSERT_EQ(0, GetLoadedLanguageType());
    EXPECT_EQ(1, YK_REM_SetLanguageType(1));
    EXPECT_EQ(1, YK_REM_Init());
    EXPECT_EQ(0, GetLoadedLanguageType()) << "a nested initialisation only counts";
    // Two clean-ups match the two initialisations still open; after only one, the next call would
    // be nested and keep language 0.
    YK_REM_Cleanup();
    YK_REM_Cleanup();
    ASSERT_EQ(1, YK_REM_Init());
    EXPECT_EQ(1, GetLoadedLanguageType());
    // The language setting outlives the clean-up in TearDown, so it is put back to 0 for the tests
    // that follow.
    EXPECT_EQ(1, YK_REM_SetLanguageType(0));
}

TEST_F(YKRemExportTest, OutArgumentsAndBuffersTheHostGives) {
    ASSERT_EQ(1, YK_REM_Init());
    CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(1, 23);
    // Neither expected value is -1, so a call that leaves an output untouched is noticed.
    int kind = -1;
    int code = -1;
    YK_REM_GetLastError(&kind, &code);
    EXPECT_EQ(1, kind);
    EXPECT_EQ(23, code);
    // Either missing output makes the call fail, and that failure replaces the pair that was to be
    // read; hence the pair is set again before the next attempt.
    YK_REM_GetLastError(nullptr, &code);
    EXPECT_EQ(Pair(0, 2), LastError());
    CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(1, 23);
    YK_REM_GetLastError(&kind, nullptr);
    EXPECT_EQ(Pair(0, 2), LastError());

    CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(1, 23);
    EXPECT_EQ("Error code is Ostrelle.dll[2].(Invalid Parameters.)", std::string(YK_REM_GetLastErrorInfo(nullptr)))
        << "without a place for the length the call fails and says so";
    EXPECT_EQ(Pair(0, 2), LastError());

    CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, 0);
    YK_REM_SetStreamKey(1, 1, nullptr, 1);
    EXPECT_EQ(Pair(0, 2), LastError());

    // The default folder: up to 259 bytes and the zero fit the buffer.
    const TestDir scratch;
    const std::string base = scratch.File("");
    for (const std::size_t size : {std::size_t(259), std::size_t(260)}) {
        SCOPED_TRACE(size);
        // Pads the scratch path to exactly the wanted length. The scratch path must be shorter
        // than that, because the subtraction is unsigned.
        const std::string folder = base + std::string(size - base.size(), 'f');
        ASSERT_EQ(1, YK_REM_SetDefaultFilePath(folder.c_str()));
        // The limit counts bytes in the local encoding, not characters, so the length is checked
        // in that form.
        ASSERT_EQ(folder.size(), Settings().GetDefaultFilePath().toLocal8Bit().size());
        // The fill character shows which bytes the export wrote.
        std::string buffer(400, '#');
        CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, 0);
        const int result = YK_REM_GetDefaultFilePath(&buffer[0]);
        if (size < YK_REM_DEFAULT_PATH_SIZE) {
            EXPECT_EQ(1, result);
            EXPECT_EQ(folder, std::string(buffer.c_str()));
            // Index 259 holds the terminating zero of the 259-byte path, so index 260 is the first
            // byte that must be untouched.
            EXPECT_EQ('#', buffer[size + 1]);
        } else {
            EXPECT_EQ(0, result);
            EXPECT_EQ(Pair(0, 2), LastError());
            EXPECT_EQ(std::string(400, '#'), buffer) << "nothing written";
        }
    }
    // A null buffer gives success, even though the stored path is now the 260-byte one that was
    // just refused.
    EXPECT_EQ(1, YK_REM_GetDefaultFilePath(nullptr));
}

TEST_F(YKRemExportTest, StubsAndUninitialisedWindowExports) {
    EXPECT_EQ(0, NET_DVR_OstrelleWnd());
    EXPECT_EQ(0, NET_DVR_ShowArrayCfgWnd());
    EXPECT_EQ(0, YK_REM_GetCurrentProcess());
    EXPECT_EQ(0, YK_REM_GetCurrentThreadId());
    tagYKRemDeviceCongfigIn input{};
    tagYKRemPlayProperty play{};
    // The failure value differs between exports: GetNewWin answers -1, the others 0. All of them
    // run while the table is built and leave the same error.
    const struct {
        const char* what;
        long long result, failed;
    } exports[] = {
        {"ShowDeviceConfig", YK_REM_ShowDeviceConfig(0, &input), 0},
        {"GetNewWin", YK_REM_GetNewWin(0, &input), -1},
        {"SetPlayProperty", YK_REM_SetPlayProperty(&play), 0},
        {"GetChanPlayHandle", static_cast<long long>(YK_REM_GetChanPlayHandle()), 0},
    };
    for (const auto& e : exports) {
        SCOPED_TRACE(e.what);
        EXPECT_EQ(e.failed, e.result);
        EXPECT_EQ(Pair(0, 3), LastError());
    }
    ASSERT_EQ(1, YK_REM_Init());
    // The same export failed with code 3 above; once initialised it gets as far as its argument
    // check and records code 2.
    EXPECT_EQ(0, YK_REM_SetPlayProperty(nullptr));
    EXPECT_EQ(Pair(0, 2), LastError());
    EXPECT_EQ(0, YK_REM_GetChanPlayHandle()) << "no preview window";
}

}  // namespace
