#include "CDevConfigUnify.h"
#include "CYKRemErrorCode.h"
#include "StreamConfigClasses.h"

#include "MarkedRecord.h"
#include "sim/SimTestFixture.h"
#include "simctl/SimDeviceControl.h"

#include <cstddef>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

// The alarm panel's settings through the window's hub, on the demo panel.
namespace alarmhostaccess {
namespace {

constexpr int kUntouched = 77;

class AlarmHostAccessTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_login = simtest::LoginDemoPanel();
        ASSERT_GE(m_login, 0);
        ASSERT_EQ(m_hub.SetUserID(m_login), 1);
        simctl::ClearCallLog();
    }
    void TearDown() override { simctl::Reset(); }

    static size_t CallsWith(const std::string& detail) {
        size_t count = 0;
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            count += call.detail.find(detail) != std::string::npos ? 1 : 0;
        }
        return count;
    }
    static uint64_t LastError() { return CYKRemErrorCode::GetInstance()->GetYKRemInterLastError(); }
    static void MarkLastError() { CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, kUntouched); }

    LONG m_login = -1;
    YKConfig::CDevConfigUnify m_hub{1};
};

// A direction the panel lacks fails at once: no call, the last error as it
// was, whatever the working copy holds.
TEST_F(AlarmHostAccessTest, MissingDirectionsFailWithoutACall) {
    const struct {
        int id;
        int channel;  // -1: a whole-device id
        bool read;
    } cases[] = {{8214, -1, true}, {8215, -1, false}, {12302, 1, false}, {12305, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        std::vector<uint8_t> block(4096, 0);
        if (!c.read) {
            // Something to send, read from the panel first.
            ASSERT_EQ(c.channel < 0 ? m_hub.GetConfig(c.id, block.data(), 0)
                                    : m_hub.GetConfig(c.id, c.channel, block.data(), 0),
                      1);
            block[8] ^= 0x5A;
            ASSERT_EQ(
                c.channel < 0 ? m_hub.SetConfig(c.id, block.data()) : m_hub.SetConfig(c.id, c.channel, block.data()),
                1);
        }
        const size_t calls = simctl::CallLog().size();
        MarkLastError();
        int result = 0;
        if (c.read) {
            result = m_hub.GetConfig(c.id, block.data(), 1);
        } else {
            result = c.channel < 0 ? m_hub.UpdateToDevice(c.id) : m_hub.UpdateToDevice(c.id, c.channel);
        }
        EXPECT_EQ(result, 0);
        EXPECT_EQ(simctl::CallLog().size(), calls);
        EXPECT_EQ(CYKRemErrorCode::CodeOf(LastError()), kUntouched);
    }
}

// The audio association of the whole panel and a gateway's record are two
// settings: writing a gateway leaves the association's copies alone.
TEST_F(AlarmHostAccessTest, AudioAssociationAndGatewayKeepSeparateCopies) {
    KELO_ALARMHOST_AUDIO_ASSOCIATE_CFG audio{};
    ASSERT_EQ(m_hub.GetConfig(8209, &audio, 0), 1);
    EXPECT_EQ(audio.byEnterDoor[0], 1);
    EXPECT_EQ(audio.byExitDoor[0], 2);
    EXPECT_EQ(audio.byZone[0], 3);
    NET_DVR_GATEWAY_CFG gateway{};
    ASSERT_EQ(m_hub.GetConfig(12294, 1, &gateway, 0), 1);
    EXPECT_STREQ(reinterpret_cast<const char*>(gateway.byName), "Main Door");
    std::memcpy(gateway.byName, "Front Gate", 11);
    ASSERT_EQ(m_hub.SetConfig(12294, 1, &gateway), 1);
    ASSERT_EQ(m_hub.UpdateToDevice(12294, 1), 1);

    EXPECT_EQ(m_hub.Changed(8209), 0);
    KELO_ALARMHOST_AUDIO_ASSOCIATE_CFG again{};
    ASSERT_EQ(m_hub.GetConfig(8209, &again, 1), 1);
    EXPECT_EQ(std::memcmp(&again, &audio, sizeof(audio)), 0);
    NET_DVR_GATEWAY_CFG second{};
    ASSERT_EQ(m_hub.GetConfig(12294, 2, &second, 0), 1);
    EXPECT_STREQ(reinterpret_cast<const char*>(second.byName), "Back Door");
}

// A slot goes out as one number, port high and slot low, and each pair
// keeps its own copies; a port or slot the bus lacks is the panel's
// channel error.
TEST_F(AlarmHostAccessTest, RS485SlotsGoOutAsPortAndSlot) {
    const int portTwoSlotThree = 0x00020003;
    NET_DVR_ALARMHOST_RS485_SLOT_CFG slot{};
    ASSERT_EQ(m_hub.GetConfig(12298, portTwoSlotThree, &slot, 0), 1);
    EXPECT_EQ(CallsWith("command=2056 channel=131075 "), 1u);
    slot.byRes[0] = 9;
    ASSERT_EQ(m_hub.SetConfig(12298, portTwoSlotThree, &slot), 1);
    for (const int neighbour : {0x00020002, 0x00010003, 0x00030003}) {
        SCOPED_TRACE(neighbour);
        NET_DVR_ALARMHOST_RS485_SLOT_CFG other{};
        ASSERT_EQ(m_hub.GetConfig(12298, neighbour, &other, 0), 1);
        EXPECT_EQ(other.byRes[0], 0);
        EXPECT_EQ(m_hub.Changed(12298, neighbour), 0);
    }
    EXPECT_EQ(m_hub.Changed(12298, portTwoSlotThree), 1);
    for (const int missing : {0x00040001, 0x00010005}) {
        SCOPED_TRACE(missing);
        EXPECT_EQ(m_hub.GetConfig(12298, missing, &slot, 0), 0);
        EXPECT_EQ(CYKRemErrorCode::KindOf(LastError()), 1);
        EXPECT_EQ(CYKRemErrorCode::CodeOf(LastError()), NET_DVR_CHANNEL_ERROR);
    }
}

// The printer is addressed as the whole panel, both ways.
TEST_F(AlarmHostAccessTest, PrinterSendsTheWholePanelChannel) {
    NET_DVR_ALARMHOST_PRINTER_CFG printer{};
    ASSERT_EQ(m_hub.GetConfig(12304, &printer, 0), 1);
    printer.byRes[0] = 1;
    ASSERT_EQ(m_hub.SetConfig(12304, &printer), 1);
    ASSERT_EQ(m_hub.UpdateToDevice(12304), 1);
    EXPECT_EQ(CallsWith("command=2032 channel=-1 "), 1u);
    EXPECT_EQ(CallsWith("command=2033 channel=-1 "), 1u);
}

// ---- sensor copy ----

constexpr size_t kName = offsetof(NET_DVR_SENSOR_INFO, byName);
constexpr size_t kValid = offsetof(NET_DVR_SENSOR_INFO, byValid);

class SensorCopyTest : public AlarmHostAccessTest {
protected:
    NET_DVR_SENSOR_INFO OnPanel(int sensor) {
        YKConfig::SensorConfig reader;
        reader.SetUserID(m_login);
        NET_DVR_SENSOR_INFO read{};
        EXPECT_EQ(reader.GetConfig(&read, sensor, 0), 1) << sensor;
        return read;
    }
};

// Each target keeps its own name and valid flag and takes every other byte
// of the source's working copy, also when the source is itself a target
// whose write the panel refuses or a target cannot be read: the failures
// are in the result and the targets after them still get the source.
TEST_F(SensorCopyTest, TargetsTakeTheSourceButTheirNameAndValidity) {
    const struct {
        const char* what;
        std::vector<int> targets;
        uint32_t failedCommand;  // 0: none
        int failedSensor;
        std::set<int> failed;
    } cases[] = {
        {"plain", {2, 3}, 0, 0, {}},
        {"the source among them, its write refused", {2, 1, 3, 4}, 1180, 1, {1}},
        {"a target that cannot be read", {2, 3, 4}, 1181, 3, {3}},
        {"a target's write refused", {4, 2}, 1180, 4, {4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_login = simtest::LoginDemoPanel();
        ASSERT_GE(m_login, 0);
        std::map<int, NET_DVR_SENSOR_INFO> before;
        for (int sensor = 2; sensor <= 4; ++sensor) {
            before[sensor] = OnPanel(sensor);
        }
        YKConfig::SensorConfig accessor;
        accessor.SetUserID(m_login);
        NET_DVR_SENSOR_INFO source = kelotest::Marked<NET_DVR_SENSOR_INFO>();
        ASSERT_EQ(accessor.SetConfig(&source, 1), 1);
        if (c.failedCommand != 0) {
            simctl::FailCommand("alarm-panel", c.failedCommand, c.failedSensor, NET_DVR_PARAMETER_ERROR);
        }
        const std::map<int, int> result = accessor.CopyToWithError(1, c.targets);

        std::set<int> failed;
        for (const auto& entry : result) {
            failed.insert(entry.first);
            EXPECT_EQ(entry.second, NET_DVR_PARAMETER_ERROR);
        }
        EXPECT_EQ(failed, c.failed);
        for (const int target : c.targets) {
            if (target == 1 || c.failed.count(target) != 0) {
                continue;
            }
            SCOPED_TRACE(target);
            const NET_DVR_SENSOR_INFO seen = OnPanel(target);
            const std::set<size_t> differ = kelotest::ChangedBytes(seen, source);
            // The source comes back from the panel with the record's own size
            // in its size word, and is copied so.
            EXPECT_EQ(seen.dwSize, sizeof(NET_DVR_SENSOR_INFO));
            for (const size_t at : differ) {
                EXPECT_TRUE((at >= kName && at < kName + 32) || at == kValid || at < sizeof(seen.dwSize))
                    << "byte " << at;
            }
            EXPECT_EQ(std::memcmp(seen.byName, before[target].byName, 32), 0);
            EXPECT_EQ(seen.byValid, before[target].byValid);
        }
    }
}

// A page's unsent name of a target stands: the target is still read, but
// what is sent carries the name the page gave it.
TEST_F(SensorCopyTest, TargetsEditedNameIsSent) {
    YKConfig::SensorConfig accessor;
    accessor.SetUserID(m_login);
    NET_DVR_SENSOR_INFO target{};
    ASSERT_EQ(accessor.GetConfig(&target, 2, 0), 1);
    std::memcpy(target.byName, "Cold Store", 11);
    ASSERT_EQ(accessor.SetConfig(&target, 2), 1);
    EXPECT_TRUE(accessor.CopyToWithError(1, {2}).empty());
    EXPECT_STREQ(reinterpret_cast<const char*>(OnPanel(2).byName), "Cold Store");
    EXPECT_EQ(OnPanel(2).byType, OnPanel(1).byType);
}

}  // namespace
}  // namespace alarmhostaccess
