#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "sim/SimTestFixture.h"
#include "simctl/SimMediaControl.h"
#include "TestDir.h"

namespace {

// Tests here choose the scenario themselves; the environment must not.
class SimScenarioTest : public ::testing::Test {
protected:
    void SetUp() override {
        unsetenv("KELO_SIM_SCENARIO");
        simctl::Reset();
    }
    void TearDown() override {
        unsetenv("KELO_SIM_SCENARIO");
        simctl::Reset();
    }
};

LONG ScenarioLogin(const char* address, const char* user, const char* password, NET_DVR_DEVICEINFO_V30* info) {
    return NET_DVR_Login_V30(address, 8000, user, password, info);
}

TEST_F(SimScenarioTest, DemoInstallationAnswersAsDescribed) {
    EXPECT_THAT(simctl::DeviceIds(),
                ::testing::IsSupersetOf({"recorder", "cam-lobby", "cam-ptz-gate", "cam-ptz-yard", "cam-fisheye",
                                         "cam-new", "alarm-panel", "storage", "recorder16", "decoder", "zhv-server"}));
    EXPECT_THAT(simctl::MediaServerIds(), ::testing::ElementsAre("media"));
    ASSERT_TRUE(ROV_OVO_Dazo());
    ASSERT_TRUE(NET_DVR_SetConnectTime(50, 0));

    NET_DVR_DEVICEINFO_V30 info{};
    const LONG recorder = ScenarioLogin("192.0.2.10", "admin", "Demo12345", &info);
    ASSERT_GE(recorder, 0) << NET_DVR_GetLastError();
    EXPECT_EQ(info.byIPChanNum, 8);
    EXPECT_EQ(info.wDevType, 2201);
    NET_DVR_IPPARACFG_V40 ip{};
    ASSERT_TRUE(NET_DVR_GetDVRConfig(recorder, NET_DVR_GET_IPPARACFG_V40, 0, &ip, sizeof(ip), nullptr));
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_EQ(ip.struStreamMode[slot].uGetStream.struChanInfo.byEnable, 1) << "slot " << slot;
    }
    EXPECT_EQ(ip.struStreamMode[4].uGetStream.struChanInfo.byIPID, 0);
    EXPECT_GE(ScenarioLogin("192.0.2.10", "operator", "Oper12345", &info), 0);

    struct {
        const char* address;
        DWORD error;
        WORD type;
    } devices[] = {
        {"192.0.2.21", 0, 31},   {"192.0.2.22", 0, 40},
        {"192.0.2.23", 0, 43},   {"192.0.2.24", 0, 42},
        {"192.0.2.40", 0, 143},  {"192.0.2.50", 0, 202},
        {"192.0.2.16", 0, 2201}, {"192.0.2.66", 0, 706},
        {"192.0.2.67", 0, 705},  {"192.0.2.25", NET_DVR_DEVICE_NOT_ACTIVATED, 0},
    };
    for (const auto& d : devices) {
        SCOPED_TRACE(d.address);
        const LONG login = ScenarioLogin(d.address, "admin", "Demo12345", &info);
        if (d.error != 0) {
            EXPECT_EQ(login, -1);
            EXPECT_EQ(NET_DVR_GetLastError(), d.error);
        } else {
            ASSERT_GE(login, 0);
            EXPECT_EQ(info.wDevType, d.type);
        }
    }

    // The 16-channel recorder fills a 16-window grid with pictures of its own.
    const LONG sixteen = ScenarioLogin("192.0.2.16", "admin", "Demo12345", &info);
    ASSERT_GE(sixteen, 0);
    EXPECT_EQ(info.byChanNum, 16);
    std::set<uint32_t> identities;
    for (int channel = 1; channel <= 16; ++channel) {
        identities.insert(simctl::PictureIdentity("recorder16", channel));
    }
    EXPECT_EQ(identities.size(), 16u);
    EXPECT_EQ(identities.count(0u), 0u);

    // The storage server answers the reads that its login makes.
    const LONG storage = ScenarioLogin("192.0.2.50", "admin", "Demo12345", &info);
    NET_DVR_DEVICECFG cfg{};
    cfg.dwSize = sizeof(cfg);
    ASSERT_TRUE(NET_DVR_GetDVRConfig(storage, NET_DVR_GET_DEVICECFG, -1, &cfg, sizeof(cfg), nullptr));
    EXPECT_NE(cfg.dwSoftwareVersion & 0xFFFF, 0u);
    ASSERT_TRUE(NET_DVR_GetDVRConfig(storage, NET_DVR_GET_IPPARACFG_V40, 0, &ip, sizeof(ip), nullptr));
    EXPECT_EQ(ip.dwDigitalChanNum, 16u);
}

struct SBrokenScenario {
    const char* what;
    std::string json;
    const char* expected;  // part of the message
};

std::string ScenarioWith(const std::string& device) { return R"({"devices":[)" + device + "]}"; }

const char* const kScenarioCamera =
    R"({"id":"c","address":"192.0.2.5","password":"Pass1234","deviceType":31,"analogChannels":1})";

TEST_F(SimScenarioTest, BrokenScenarioIsRefusedNamingTheLineOrField) {
    const SBrokenScenario cases[] = {
        {"syntax", "{\n  \"devices\": [\n    {\"id\": \"a\",,}\n  ]\n}", "line 3"},
        {"unknown top-level field", R"({"devices":[],"extra":1})", "extra: unknown field"},
        {"devices missing", "{}", "devices: missing"},
        {"type out of range", ScenarioWith(R"({"id":"a","address":"x","password":"p","deviceType":70000})"),
         "devices[0].deviceType: expected an integer from 0 to 65535"},
        {"misspelt field", ScenarioWith(R"({"id":"a","adress":"x","password":"p","deviceType":1})"),
         "devices[0].adress: unknown field"},
        {"no address", ScenarioWith(R"({"id":"a","password":"p","deviceType":1})"), "devices[0].address: missing"},
        {"ability with text and error",
         ScenarioWith(R"({"id":"a","address":"x","password":"p","deviceType":1,)"
                      R"("abilities":[{"type":1,"text":"<a/>","error":23}]})"),
         "devices[0].abilities[0]: give exactly one of text, fixture, error and size"},
        {"ability fixture outside the fixtures",
         ScenarioWith(R"({"id":"a","address":"x","password":"p","deviceType":1,)"
                      R"("abilities":[{"type":1,"fixture":"../DemoScenario.json"}]})"),
         "devices[0].abilities[0].fixture: no built-in fixture '../DemoScenario.json'"},
        {"password too long", ScenarioWith(R"({"id":"a","address":"x","password":"12345678901234567","deviceType":1})"),
         "devices[0].password: longer than 16 bytes"},
        {"activated without password", ScenarioWith(R"({"id":"a","address":"x","deviceType":1})"),
         "devices[0].password"},
        {"same id twice", ScenarioWith(std::string(kScenarioCamera) + "," + kScenarioCamera),
         "devices[1].id: 'c' is already used by devices[0]"},
        {"camera of nobody",
         ScenarioWith(R"({"id":"n","address":"x","password":"p","deviceType":2201,"ipChannels":2,)"
                      R"("channels":[{"number":33,"camera":"ghost"}]})"),
         "devices[0].channels[0].camera"},
        {"channel it lacks",
         ScenarioWith(R"({"id":"n","address":"x","password":"p","deviceType":2201,"ipChannels":2,)"
                      R"("channels":[{"number":40}]})"),
         "devices[0].channels[0].number: 40 is not a channel of this device"},
        {"analog channel given a camera",
         ScenarioWith(std::string(kScenarioCamera) +
                      R"(,{"id":"d","address":"y","password":"p","deviceType":31,"analogChannels":1,)"
                      R"("channels":[{"number":1,"camera":"c"}]})"),
         "devices[1].channels[0].camera: only IP channels take a camera"},
        {"unknown fisheye mounting",
         ScenarioWith(R"({"id":"d","address":"y","password":"p","deviceType":31,"analogChannels":1,)"
                      R"("channels":[{"number":1,"fisheye":true,"fisheyeMount":"roof"}]})"),
         "devices[0].channels[0].fisheyeMount: expected ceiling, wall or floor"},
        {"bad MAC", ScenarioWith(R"({"id":"a","address":"x","password":"p","deviceType":1,"mac":"02:00"})"),
         "devices[0].mac"},
        {"patch past the block",
         ScenarioWith(R"({"id":"a","address":"x","password":"p","deviceType":1,)"
                      R"("config":[{"command":1100,"offset":178,"u32":1}]})"),
         "devices[0].config[0].offset: reaches beyond the 180-byte block"},
        {"patch of a live value",
         ScenarioWith(R"({"id":"a","address":"x","password":"p","deviceType":1,)"
                      R"("config":[{"command":118,"offset":0,"u8":1}]})"),
         "devices[0].config[0].command"},
        {"media server without address", R"({"devices":[],"mediaServers":[{"id":"m"}]})",
         "mediaServers[0].address: missing"},
        {"MAC with a signed pair",
         ScenarioWith(R"({"id":"a","address":"x","password":"p","deviceType":1,"mac":"02:4b:53:00:00:-1"})"),
         "devices[0].mac"},
        {"hex with a sign",
         ScenarioWith(R"({"id":"a","address":"x","password":"p","deviceType":1,)"
                      R"("config":[{"command":1100,"offset":4,"hex":"-1"}]})"),
         "devices[0].config[0].hex"},
        {"hex with a blank",
         ScenarioWith(R"({"id":"a","address":"x","password":"p","deviceType":1,)"
                      R"("config":[{"command":1100,"offset":4,"hex":"0a 1"}]})"),
         "devices[0].config[0].hex"},
        {"field given twice",
         ScenarioWith(R"({"id":"a","address":"x","port":8000,"port":8001,"password":"p","deviceType":1})"),
         "devices[0].port: given twice"},
        {"top-level field given twice", R"({"devices":[],"devices":[]})", "devices: given twice"},
        {"field given twice, once spelt with an escape",
         ScenarioWith(R"({"id":"a","\u0069d":"b","address":"x","password":"p","deviceType":1})"),
         "devices[0].id: given twice"},
        {"channel field given twice",
         ScenarioWith(R"({"id":"a","address":"x","password":"p","deviceType":31,"analogChannels":2,)"
                      R"("channels":[{"number":1},{"number":2,"name":"A","name":"B"}]})"),
         "devices[0].channels[1].name: given twice"},
        {"first IP channel beyond a byte",
         ScenarioWith(
             R"({"id":"a","address":"x","password":"p","deviceType":2201,"ipChannels":1,"firstIpChannel":256})"),
         "devices[0].firstIpChannel: expected an integer from 1 to 255"},
        {"default first IP channel beyond a byte",
         ScenarioWith(R"({"id":"a","address":"x","password":"p","deviceType":2201,"firstChannel":250,)"
                      R"("analogChannels":10,"ipChannels":1})"),
         "devices[0].firstIpChannel: the default 260"},
        {"camera channel beyond a byte",
         ScenarioWith(std::string(kScenarioCamera) +
                      R"(,{"id":"n","address":"y","password":"p","deviceType":2201,"ipChannels":1,)"
                      R"("channels":[{"number":33,"camera":"c","cameraChannel":256}]})"),
         "devices[1].channels[0].cameraChannel: expected an integer from 1 to 255"},
        {"IP channel bound to an IP channel",
         ScenarioWith(R"({"id":"r1","address":"x","password":"p","deviceType":2201,"ipChannels":1,)"
                      R"("channels":[{"number":33,"camera":"r2"}]},)"
                      R"({"id":"r2","address":"y","password":"p","deviceType":2201,"ipChannels":1})"),
         "devices[0].channels[0].camera: 'r2' channel 33 is an IP channel itself"},
        {"IP channels bound to each other",
         ScenarioWith(R"({"id":"r1","address":"x","password":"p","deviceType":2201,"ipChannels":1,)"
                      R"("channels":[{"number":33,"camera":"r2","cameraChannel":33}]},)"
                      R"({"id":"r2","address":"y","password":"p","deviceType":2201,"ipChannels":1,)"
                      R"("channels":[{"number":33,"camera":"r1","cameraChannel":33}]})"),
         "devices[0].channels[0].cameraChannel: 'r2' channel 33 is an IP channel itself"},
        {"control character in an address",
         ScenarioWith(R"({"id":"a","address":"cam\u0001.example","password":"p","deviceType":1})"),
         "devices[0].address: expected an address or host name"},
        {"line feed in an address", ScenarioWith(R"({"id":"a","address":"cam\n","password":"p","deviceType":1})"),
         "devices[0].address: expected an address or host name"},
        {"tab in a media server's address", R"({"devices":[],"mediaServers":[{"id":"m","address":"media\t1"}]})",
         "mediaServers[0].address: expected an address or host name"},
        {"same serial twice",
         ScenarioWith(R"({"id":"a","address":"x","password":"p","deviceType":1,"serial":"S1"},)"
                      R"({"id":"b","address":"y","password":"p","deviceType":1,"serial":"S1"})"),
         "devices[1].serial: 'S1' is already used by devices[0]"},
        {"two devices where one answers",
         ScenarioWith(R"({"id":"a","address":"cam.example","password":"p","deviceType":31},)"
                      R"({"id":"b","address":"CAM.example","port":8000,"password":"p","deviceType":31})"),
         "devices[1].address: CAM.example port 8000 is already used by devices[0]"},
        {"array disk the device lacks",
         ScenarioWith(R"({"id":"a","address":"x","password":"p","deviceType":2201,)"
                      R"("raid":{"physicalDisks":2,"arrays":[{"name":"A","disks":[0,2]}]}})"),
         "devices[0].raid.arrays[0].disks[1]: expected a disk slot from 0 to 1"},
        {"virtual disk on a missing array",
         ScenarioWith(R"({"id":"a","address":"x","password":"p","deviceType":2201,)"
                      R"("raid":{"physicalDisks":2,"virtualDisks":[{"name":"V","array":0}]}})"),
         "devices[0].raid.virtualDisks[0].array: expected an integer from 0 to -1"},
        {"misspelt RAID field",
         ScenarioWith(R"({"id":"a","address":"x","password":"p","deviceType":2201,"raid":{"disks":2}})"),
         "devices[0].raid.disks: unknown field"},
        {"RAID level past the codes",
         ScenarioWith(R"({"id":"a","address":"x","password":"p","deviceType":2201,)"
                      R"("raid":{"physicalDisks":2,"levels":[5,10]}})"),
         "devices[0].raid.levels[1]: expected a level code from 1 to 9"},
        {"IP alarm output past the table",
         ScenarioWith(R"({"id":"a","address":"x","password":"p","deviceType":2201,)"
                      R"("ipAlarmOutputs":[{"index":64}]})"),
         "devices[0].ipAlarmOutputs[0].index: expected an integer from 0 to 63"},
    };
    const std::vector<std::string> before = simctl::DeviceIds();
    for (const SBrokenScenario& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(simctl::LoadScenarioText(c.json, &error));
        EXPECT_THAT(error, ::testing::HasSubstr(c.expected));
    }
    EXPECT_EQ(simctl::DeviceIds(), before) << "a refused scenario changes nothing";
}

TEST_F(SimScenarioTest, ScenarioFileComesFromTheEnvironment) {
    kelotest::TestDir dir;
    const std::string path = dir.File("site.json");
    ASSERT_TRUE(kelotest::WriteFileBytes(path, "{\n  \"devices\": [ {\"id\": \"x\" ]\n}\n"));
    setenv("KELO_SIM_SCENARIO", path.c_str(), 1);
    simctl::Reset();

    testing::internal::CaptureStderr();
    EXPECT_FALSE(ROV_OVO_Dazo()) << "the SDK does not start without its devices";
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(NET_DVR_GetLastError(), static_cast<DWORD>(NET_DVR_PROGRAM_EXCEPTION));
    EXPECT_THAT(printed, ::testing::HasSubstr(path + ": line 2"));

    ASSERT_TRUE(kelotest::WriteFileBytes(path, ScenarioWith(kScenarioCamera)));
    EXPECT_TRUE(ROV_OVO_Dazo()) << "the mended file is read at the next start";
    EXPECT_THAT(simctl::DeviceIds(), ::testing::ElementsAre("c"));
}

// Only a regular file of at most 16 MB is read: a FIFO would block the
// start, a device such as /dev/zero never ends.
TEST_F(SimScenarioTest, ScenarioFileMustBeASmallRegularFile) {
    kelotest::TestDir dir;
    ASSERT_EQ(mkfifo(dir.File("fifo.json").c_str(), 0600), 0);
    ASSERT_TRUE(kelotest::WriteFileBytes(dir.File("huge.json"), ""));
    ASSERT_EQ(truncate(dir.File("huge.json").c_str(), 16 * 1024 * 1024 + 1), 0);
    const struct {
        std::string path;
        const char* expected;
    } cases[] = {
        {dir.File("missing.json"), "missing.json: cannot be read"},
        {dir.File("fifo.json"), "fifo.json: not a regular file"},
        {"/dev/zero", "/dev/zero: not a regular file"},
        {dir.Path(), ": not a regular file"},
        {dir.File("huge.json"), "huge.json: larger than 16 MB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        std::string error;
        EXPECT_FALSE(simctl::LoadScenarioFile(c.path, &error));
        EXPECT_THAT(error, ::testing::HasSubstr(c.expected));
    }
}

TEST_F(SimScenarioTest, ConfigPatchesSeedTheDefaults) {
    const std::string device =
        R"({"id":"a","address":"192.0.2.7","password":"Pass1234","deviceType":31,"analogChannels":2,)"
        R"("config":[{"command":1100,"offset":4,"text":"Patched","width":32},)"
        R"({"command":1002,"channel":2,"offset":4,"text":"Second"},)"
        R"({"command":6122,"offset":4,"u32":3}]})";
    std::string error;
    ASSERT_TRUE(simctl::LoadScenarioText(ScenarioWith(device), &error)) << error;
    std::vector<uint8_t> block;
    ASSERT_TRUE(simctl::ReadDeviceConfig("a", NET_DVR_GET_DEVICECFG_V40, -1, &block));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(block.data() + 4)), "Patched");
    ASSERT_TRUE(simctl::ReadDeviceConfig("a", NET_DVR_GET_PICCFG_V30, 2, &block));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(block.data() + 4)), "Second");
    ASSERT_TRUE(simctl::ReadDeviceConfig("a", NET_DVR_GET_PICCFG_V30, 1, &block));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(block.data() + 4)), "Camera 01");
    ASSERT_TRUE(simctl::ReadDeviceConfig("a", NET_DVR_GET_HDCFG, -1, &block))
        << "a patch through one command pair reaches the block both pairs share";
    EXPECT_EQ(block[4], 3);
}

// The world keeps what a text gave for the next load of the same text; what
// the devices were told meanwhile, or a text that failed before, must not
// reach that load.
TEST_F(SimScenarioTest, AScenarioLoadedAgainStartsAsItsTextSays) {
    const std::string text =
        ScenarioWith(R"({"id":"a","address":"192.0.2.7","password":"Pass1234","deviceType":31,"analogChannels":2,)"
                     R"("config":[{"command":1100,"offset":4,"text":"Patched","width":32}]})");
    const std::string broken = ScenarioWith(R"({"id":"a","adress":"x","password":"p","deviceType":1})");
    for (int load = 0; load < 3; ++load) {
        SCOPED_TRACE(load);
        std::string error;
        EXPECT_FALSE(simctl::LoadScenarioText(broken, &error));
        EXPECT_EQ("devices[0].adress: unknown field", error);
        ASSERT_TRUE(simctl::LoadScenarioText(text, &error)) << error;
        EXPECT_TRUE(error.empty()) << error;
        std::vector<uint8_t> block;
        ASSERT_TRUE(simctl::ReadDeviceConfig("a", NET_DVR_GET_DEVICECFG_V40, -1, &block));
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(block.data() + 4)), "Patched");
        const char written[] = "Written";
        std::copy(written, written + sizeof(written), block.begin() + 4);
        ASSERT_TRUE(simctl::WriteDeviceConfig("a", NET_DVR_GET_DEVICECFG_V40, -1, block));
        ASSERT_TRUE(
            simctl::AddDevice(R"({"id":"b","address":"192.0.2.8","password":"Pass1234","deviceType":31})", &error))
            << error;
        EXPECT_TRUE(simctl::ReadDeviceConfig("b", NET_DVR_GET_DEVICECFG_V40, -1, &block));
    }
    std::string error;
    ASSERT_TRUE(simctl::LoadScenarioText(text, &error)) << error;
    std::vector<uint8_t> block;
    EXPECT_FALSE(simctl::ReadDeviceConfig("b", NET_DVR_GET_DEVICECFG_V40, -1, &block))
        << "a device added at run time stays out";
}

TEST_F(SimScenarioTest, DevicesComeAndGoAtRunTime) {
    ASSERT_TRUE(simctl::LoadScenarioText(ScenarioWith(kScenarioCamera)));
    std::string error;
    EXPECT_FALSE(simctl::AddDevice(kScenarioCamera, &error));
    EXPECT_THAT(error, ::testing::HasSubstr("'c' is already used"));
    ASSERT_TRUE(simctl::AddDevice(R"({"id":"s1","address":"192.0.2.6","password":"Pass1234","deviceType":31,)"
                                  R"("serial":"SERIAL-1"})",
                                  &error))
        << error;
    EXPECT_FALSE(simctl::AddDevice(R"({"id":"s2","address":"192.0.2.7","password":"Pass1234","deviceType":31,)"
                                   R"("serial":"SERIAL-1"})",
                                   &error));
    EXPECT_THAT(error, ::testing::HasSubstr("serial: 'SERIAL-1' is already used by 's1'"));
    ASSERT_TRUE(simctl::RemoveDevice("s1"));
    ASSERT_TRUE(simctl::AddDevice(R"({"id":"n","address":"192.0.2.8","password":"Pass1234",)"
                                  R"("deviceType":2201,"ipChannels":1,"channels":[{"number":33,"camera":"c"}]})",
                                  &error))
        << error;
    EXPECT_FALSE(simctl::AddDevice(R"({"id":"m","address":"192.0.2.9","password":"Pass1234",)"
                                   R"("deviceType":2201,"ipChannels":1,"channels":[{"number":33,"camera":"zz"}]})",
                                   &error));
    EXPECT_THAT(error, ::testing::HasSubstr("channels[0].camera"));
    EXPECT_FALSE(
        simctl::AddDevice(R"({"id":"twin","address":"192.0.2.5","password":"Pass1234","deviceType":31})", &error));
    EXPECT_THAT(error, ::testing::HasSubstr("port 8000 is already used by 'c'"));
    EXPECT_TRUE(simctl::AddDevice(R"({"id":"twin","address":"192.0.2.5","port":8001,)"
                                  R"("password":"Pass1234","deviceType":31})",
                                  &error))
        << error;

    ASSERT_TRUE(ROV_OVO_Dazo());
    NET_DVR_DEVICEINFO_V30 info{};
    const LONG login = NET_DVR_Login_V30("192.0.2.8", 8000, "admin", "Pass1234", &info);
    ASSERT_GE(login, 0);
    NET_DVR_IPPARACFG_V40 ip{};
    ASSERT_TRUE(NET_DVR_GetDVRConfig(login, NET_DVR_GET_IPPARACFG_V40, 0, &ip, sizeof(ip), nullptr));
    EXPECT_EQ(ip.struStreamMode[0].uGetStream.struChanInfo.byEnable, 1);

    ASSERT_TRUE(simctl::RemoveDevice("c"));
    EXPECT_FALSE(simctl::RemoveDevice("c"));
    ASSERT_TRUE(NET_DVR_GetDVRConfig(login, NET_DVR_GET_IPPARACFG_V40, 0, &ip, sizeof(ip), nullptr));
    EXPECT_EQ(ip.struStreamMode[0].uGetStream.struChanInfo.byEnable, 0) << "its camera is gone";
    EXPECT_THAT(simctl::DeviceIds(), ::testing::ElementsAre("n", "twin"));
}

}  // namespace
