#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "ChildTestRun.h"
#include "Public/KeloUtility.h"
#include "Public/StringResource.h"
#include "TestDir.h"

TEST(StringResource, FieldSizesAndDefaults) {
    const Kelo7310::StringResource fresh;
    EXPECT_EQ(sizeof(fresh.szNotSameTable), 129u);
    EXPECT_EQ(sizeof(fresh.szNoTable), 129u);
    EXPECT_EQ(sizeof(fresh.szCamera), 63u);
    EXPECT_EQ(sizeof(fresh.szHD), 63u);
    EXPECT_EQ(sizeof(fresh.szSensorAlarm), 257u);
    EXPECT_EQ(sizeof(fresh.szResolutionMismatchAlarm), 257u);
    EXPECT_EQ(sizeof(fresh.szDeviceAlarmSetupFailed), 500u);
    EXPECT_EQ(sizeof(fresh.szDecoderAlarmSetupFailed), 500u);
    EXPECT_EQ(sizeof(fresh.szFrontPanelException), 257u);

    EXPECT_STREQ(fresh.szNotSameTable, "Not the same table: ");
    EXPECT_STREQ(fresh.szNoTable, "no table: ");
    EXPECT_STREQ(fresh.szCamera, "Camera");
    EXPECT_STREQ(fresh.szIPCamera, "IPCamera");
    EXPECT_STREQ(fresh.szZeroCamera, "ZeroCamera");
    EXPECT_STREQ(fresh.szSensorAlarm, "Sensor alarm");
    EXPECT_STREQ(fresh.szVCATraversePlaneAlarm, "");
    EXPECT_STREQ(fresh.szAudioMutationAlarm, "");
    EXPECT_STREQ(fresh.szResolutionMismatchAlarm, "Input/Recording resolution mismatch alarm");
    EXPECT_STREQ(fresh.szNVRAlarmSetupFailed, "Failed to setup alarm, NVR name: %s, error code: %d.");
    EXPECT_TRUE(fresh.strAppPath.empty());
    EXPECT_STREQ(fresh.szOpticalException, "Optical Excption");
    EXPECT_STREQ(fresh.szFrontPanelException, "Front Panel Excption");

    // The global instance starts out with the same defaults.
    EXPECT_STREQ(Kelo7310::g_struStrResource.szIPCamera, "IPCamera");
    EXPECT_STREQ(Kelo7310::g_struStrResource.szDeviceAlarmSetupFailed,
                 "Failed to setup alarm, device name: %s, error code: %d.");
}

// A translation longer than its field is cut to the field size minus one and
// stays terminated; the bytes after the field are untouched.
TEST(StringResource, AssignCutsToTheField) {
    Kelo7310::StringResource resource;
    const std::string longText(200, 'k');
    Kelo7310::StringResource::Assign(resource.szCamera, longText);
    EXPECT_EQ(std::strlen(resource.szCamera), sizeof(resource.szCamera) - 1);
    EXPECT_EQ(resource.szIPCamera[0], 'I');

    Kelo7310::StringResource::Assign(resource.szCamera, "Kamera");
    EXPECT_STREQ(resource.szCamera, "Kamera");
    Kelo7310::StringResource::Assign(resource.szCamera, static_cast<const char*>(nullptr));
    EXPECT_STREQ(resource.szCamera, "");
}

// The two forms of the application folder: the executable's folder for file
// operations and the string resource's text for version reads and tool
// arguments. Whatever the environment says and whether start-up has stored
// the text yet, both name one folder.
void StringResourceCheckOneFolder(const std::string& expected) {
    const std::string saved = Kelo7310::g_struStrResource.strAppPath;
    const struct {
        const char* name;
        bool stored;
    } rows[] = {{"resource text empty", false}, {"resource text stored at start-up", true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Kelo7310::g_struStrResource.strAppPath.clear();
        if (row.stored) {
            Kelo7310::StoreAppPath();
        }
        EXPECT_EQ(expected, Kelo7310::GetCurExeDir());
        EXPECT_EQ(expected, Kelo7310::GetAppPath());
    }
    Kelo7310::g_struStrResource.strAppPath = saved;
}

// The half of the table with KELO7310_HOME set: registered only in the child
// process that the test below starts with the variable.
class StringResourceHomeChild : public ::testing::Test {
public:
    void TestBody() override {
        const char* home = std::getenv("KELO7310_HOME");
        ASSERT_NE(home, nullptr);
        StringResourceCheckOneFolder(std::string(home) + "/");
    }
};

const bool kStringResourceHomeChildRegistered = [] {
    if (std::getenv("STRING_RESOURCE_TEST_HOME_CHILD") != nullptr) {
        ::testing::RegisterTest("StringResourceHomeChild", "OneFolder", nullptr, nullptr, __FILE__, __LINE__,
                                []() -> ::testing::Test* { return new StringResourceHomeChild; });
    }
    return true;
}();

TEST(StringResource, OneApplicationFolderForBothForms) {
    // Without the variable: the executable's own folder.
    const std::string before = Kelo7310::GetCurExeDir();
    Kelo7310::SetCurExeDir("");
    const std::string exe = std::filesystem::read_symlink("/proc/self/exe").string();
    StringResourceCheckOneFolder(exe.substr(0, exe.rfind('/') + 1));
    Kelo7310::SetCurExeDir(before);

    // With the variable, which is read at the first look: a process of its own.
    kelotest::TestDir dir;
    const std::string home = dir.Path().substr(0, dir.Path().size() - 1);
    EXPECT_EQ(0, kelotest::RunThisTestProgram("StringResourceHomeChild.OneFolder",
                                              {"KELO7310_HOME=" + home, "STRING_RESOURCE_TEST_HOME_CHILD=1"}));
}
