#include "CYKRemErrorCode.h"
#include "integrated/CAlarmDeviceIntegratedOperator.h"
#include "integrated/CAlarmDeviceIntegratedStatus.h"

#include "sim/AdvanceClock.h"
#include "sim/SimTestFixture.h"
#include "simctl/SimBatchControl.h"
#include "simctl/SimAlarmPanelControl.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

// The status reader on the demo panel, whose state the operator and the
// panel's own detectors change.
namespace alarmdevicestatus {
namespace {

using YKConfig::EnumOperatorCommandID;
using YKConfig::EnumStatusTypeID;

const char kPanel[] = "alarm-panel";
constexpr unsigned char kMark = 0xA5;

class AlarmDeviceStatusTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_login = simtest::LoginDemoPanel();
        ASSERT_GE(m_login, 0);
        m_status.SetUserID(m_login);
        m_operator.SetUserID(m_login);
        simctl::ClearCallLog();
    }
    void TearDown() override { simctl::Reset(); }

    static uint64_t LastError() { return CYKRemErrorCode::GetInstance()->GetYKRemInterLastError(); }
    int Operate(int id, int target) {
        return m_operator.Execute(static_cast<EnumOperatorCommandID>(id), target, nullptr, 0);
    }
    int OperateZones(int id, const std::vector<unsigned char>& zones) {
        return m_operator.Execute(static_cast<EnumOperatorCommandID>(id), zones, nullptr, 0);
    }
    // A read into a marked buffer of 4096 bytes, so bytes past the kind's
    // record show they were not written.
    int Read(int kind, std::vector<unsigned char>* out, unsigned int input = 0, unsigned int inputLength = 0,
             unsigned int* outputLength = nullptr) {
        out->assign(4096, kMark);
        YKConfig::tagStruGetStatusParam request{};
        request.dwInput = input;
        request.dwInputLen = inputLength;
        request.lpOutput = out->data();
        request.dwOutputLen = 0xDEAD;
        const int result = m_status.GetStatus(static_cast<EnumStatusTypeID>(kind), request);
        if (outputLength != nullptr) {
            *outputLength = request.dwOutputLen;
        }
        return result;
    }
    static bool Untouched(const std::vector<unsigned char>& out) {
        for (unsigned char byte : out) {
            if (byte != kMark) {
                return false;
            }
        }
        return true;
    }
    // The zone status as the pages take it: arming, bypass, alarm, fault and
    // memory of one zone.
    std::vector<int> ZoneRow(int zone) {
        std::vector<unsigned char> out;
        unsigned int length = 0;
        EXPECT_EQ(Read(0, &out, 0, 0, &length), 1);
        EXPECT_EQ(length, 2560u);
        std::vector<int> row;
        for (int list = 0; list < 5; ++list) {
            row.push_back(out[static_cast<size_t>(list * 512 + zone)]);
        }
        return row;
    }
    std::vector<unsigned char> Kind(int kind, unsigned int expectedLength) {
        std::vector<unsigned char> out;
        unsigned int length = 0;
        EXPECT_EQ(Read(kind, &out, 0, 0, &length), 1);
        EXPECT_EQ(length, expectedLength);
        return out;
    }

    LONG m_login = -1;
    YKConfig::CAlarmDeviceIntegratedStatus m_status;
    YKConfig::CAlarmDeviceIntegratedOperator m_operator;
};

TEST_F(AlarmDeviceStatusTest, EachKindShowsThePanelsState) {
    ASSERT_EQ(OperateZones(1, std::vector<unsigned char>(8, 1)), 1);  // arm zones 1-8
    ASSERT_EQ(simctl::ViolateZone(kPanel, 7), 0u);                    // zone 8, instant
    ASSERT_EQ(OperateZones(3, {0, 0, 0, 0, 0, 1}), 1);                // bypass zone 6
    ASSERT_EQ(simctl::SetZoneFault(kPanel, 4, true), 0u);
    ASSERT_EQ(Operate(5, 3), 1);
    ASSERT_EQ(Operate(9, 2), 1);
    ASSERT_EQ(Operate(18, 2), 1);
    ASSERT_EQ(simctl::SetBatteryVoltage(kPanel, 11.5f), 0u);

    std::vector<unsigned char> zones = Kind(0, 2560);
    EXPECT_EQ(zones[7], 1);
    EXPECT_EQ(zones[1024 + 7], 1);
    EXPECT_EQ(zones[2048 + 7], 1);
    EXPECT_EQ(zones[2560], kMark);
    EXPECT_EQ(ZoneRow(5), (std::vector<int>{1, 1, 0, 0, 0})) << "bypassed after arming";
    EXPECT_EQ(ZoneRow(4), (std::vector<int>{1, 0, 0, 1, 0}));
    EXPECT_EQ(ZoneRow(8), (std::vector<int>{1, 0, 0, 0, 0})) << "armed with subsystem 2";

    std::vector<unsigned char> triggers = Kind(1, 512);
    EXPECT_EQ(triggers[3], 1);
    EXPECT_EQ(triggers[2], 0);
    EXPECT_EQ(triggers[512], kMark);

    std::vector<unsigned char> subsystems = Kind(2, 32);
    EXPECT_EQ(subsystems[0], 0);
    EXPECT_EQ(subsystems[1], 1);
    EXPECT_EQ(subsystems[32], kMark);

    std::vector<unsigned char> sirens = Kind(3, 8);
    EXPECT_EQ(std::vector<unsigned char>(sirens.begin(), sirens.begin() + 9),
              (std::vector<unsigned char>{0, 1, 0, 0, 0, 0, 0, 0, kMark}));

    std::vector<unsigned char> battery = Kind(4, 4);
    float volts = 0.0f;
    std::memcpy(&volts, battery.data(), sizeof(volts));
    EXPECT_FLOAT_EQ(volts, 11.5f);
    EXPECT_EQ(battery[4], kMark);

    // Every read asks the panel anew.
    EXPECT_EQ(simctl::CountCalls("NET_DVR_GetDVRConfig"), 7u);
}

TEST_F(AlarmDeviceStatusTest, TheDemoPanelsBatteryStandsAt13Point2Volts) {
    std::vector<unsigned char> battery = Kind(4, 4);
    float volts = 0.0f;
    std::memcpy(&volts, battery.data(), sizeof(volts));
    EXPECT_FLOAT_EQ(volts, 13.2f);
}

TEST_F(AlarmDeviceStatusTest, ExternalDeviceIsAskedForByItsPortAndSlot) {
    const unsigned int device = 2 << 16 | 3;
    std::vector<unsigned char> out;
    unsigned int length = 0;
    ASSERT_EQ(Read(5, &out, device, 4, &length), 1);
    EXPECT_EQ(length, 552u);
    uint32_t size = 0;
    std::memcpy(&size, out.data(), sizeof(size));
    EXPECT_EQ(size, 552u);
    EXPECT_EQ(out[552], kMark);
    ASSERT_EQ(simctl::CallLog().size(), 1u);
    EXPECT_EQ(simctl::CallLog()[0].function, "NET_DVR_GetDeviceStatus");
    EXPECT_EQ(simctl::CallLog()[0].detail, "command=2050 count=1 in=03000200 size=552");

    setenv("ZUL_DEBUG_OUTPUT", "1", 1);
    simctl::FailNextCall("NET_DVR_GetDeviceStatus", NET_DVR_NOSUPPORT);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Read(5, &out, device, 4, &length), 0);
    const std::string debug = ::testing::internal::GetCapturedStderr();
    unsetenv("ZUL_DEBUG_OUTPUT");
    EXPECT_NE(debug.find("AlarmDevice: Call NET_DVR_GetDeviceStatus::NET_DVR_GET_ALARMHOST_EXTERNAL_DEVICE_STATE "
                         "failed. Channel: 131075. Last Error: 23"),
              std::string::npos)
        << debug;
    EXPECT_TRUE(Untouched(out));
    EXPECT_EQ(length, 0xDEADu);

    // A slot the panel does not have is the panel's refusal.
    EXPECT_EQ(Read(5, &out, 9 << 16 | 1, 4, &length), 0);
    EXPECT_EQ(CYKRemErrorCode::CodeOf(LastError()), NET_DVR_CHANNEL_ERROR);

    // Answered with the device's item refused: no state, the item's error.
    simctl::FailBatchItem(0, NET_DVR_DVROPRATEFAILED);
    EXPECT_EQ(Read(5, &out, device, 4, &length), 0);
    EXPECT_TRUE(Untouched(out));
    EXPECT_EQ(length, 0xDEADu);
    EXPECT_EQ(CYKRemErrorCode::KindOf(LastError()), 1);
    EXPECT_EQ(CYKRemErrorCode::CodeOf(LastError()), NET_DVR_DVROPRATEFAILED);
}

TEST_F(AlarmDeviceStatusTest, RequestsTheReaderTurnsAwayReachNothing) {
    struct Case {
        const char* name;
        int kind;
        unsigned int input;
        unsigned int inputLength;
    };
    const Case cases[] = {
        {"external device, input length 8", 5, 2 << 16 | 3, 8},
        {"external device, input 0", 5, 0, 4},
        {"unknown kind", 6, 0, 0},
        {"negative kind", -1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<unsigned char> out;
        unsigned int length = 0;
        simctl::ClearCallLog();
        EXPECT_EQ(Read(c.kind, &out, c.input, c.inputLength, &length), 0);
        EXPECT_TRUE(simctl::CallLog().empty());
        EXPECT_TRUE(Untouched(out));
        EXPECT_EQ(length, 0xDEADu);
    }
}

// The saved request is what the external device reader asks with; a call
// without an output leaves the last one in place.
TEST_F(AlarmDeviceStatusTest, TheRequestIsSavedOnlyWithAnOutput) {
    std::vector<unsigned char> out;
    ASSERT_EQ(Read(6, &out, 2 << 16 | 3, 4), 0);  // unknown kind: saved all the same
    YKConfig::tagStruGetStatusParam noOutput{};
    noOutput.dwInput = 0;
    noOutput.dwInputLen = 8;
    simctl::ClearCallLog();
    EXPECT_EQ(m_status.GetStatus(YKConfig::STATUS_ZONE, noOutput), 0);
    EXPECT_TRUE(simctl::CallLog().empty());

    NET_DVR_ALARMHOST_EXTERNAL_DEVICE_STATE state{};
    ASSERT_EQ(m_status.getRS485ExternalDeviceStatus(state), 1);
    EXPECT_EQ(state.dwSize, 552u);
    ASSERT_EQ(simctl::CallLog().size(), 1u);
    EXPECT_EQ(simctl::CallLog()[0].detail, "command=2050 count=1 in=03000200 size=552");
}

TEST_F(AlarmDeviceStatusTest, ARefusedReadLeavesTheOutputAndItsLength) {
    struct Case {
        int kind;
        const char* function;
        const char* line;
    };
    // clang-format off
    const Case cases[] = {
        {0, "NET_DVR_GetDVRConfig", "AlarmDevice: Call NET_DVR_GetDVRConfig::NET_DVR_GET_ALARMHOST_MAIN_STATUS failed. Last Error: 23"},
        {1, "NET_DVR_GetDVRConfig", "AlarmDevice: Call NET_DVR_GetDVRConfig::NET_DVR_GET_ALARMHOST_MAIN_STATUS failed. Last Error: 23"},
        {2, "NET_DVR_GetDVRConfig", "AlarmDevice: Call NET_DVR_GetDVRConfig::NET_DVR_GET_ALARMHOST_MAIN_STATUS failed. Last Error: 23"},
        {3, "NET_DVR_GetDVRConfig", "AlarmDevice: Call NET_DVR_GetDVRConfig::NET_DVR_GET_ALARMHOST_OTHER_STATUS failed. Last Error: 23"},
        {4, "NET_DVR_GetBatteryVoltage", "AlarmDevice: Call NET_DVR_GetBatteryVoltage failed. Last Error: 23"},
    };
    // clang-format on
    setenv("ZUL_DEBUG_OUTPUT", "1", 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        simctl::FailNextCall(c.function, NET_DVR_NOSUPPORT);
        std::vector<unsigned char> out;
        unsigned int length = 0;
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(Read(c.kind, &out, 0, 0, &length), 0);
        const std::string debug = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(debug.find(c.line), std::string::npos) << debug;
        EXPECT_TRUE(Untouched(out));
        EXPECT_EQ(length, 0xDEADu);
        EXPECT_EQ(CYKRemErrorCode::KindOf(LastError()), 1);
        EXPECT_EQ(CYKRemErrorCode::CodeOf(LastError()), NET_DVR_NOSUPPORT);
    }
    unsetenv("ZUL_DEBUG_OUTPUT");
}

// The status records are the panel's own: written, they are refused.
TEST_F(AlarmDeviceStatusTest, TheStatusRecordsCannotBeWritten) {
    NET_DVR_ALARMHOST_MAIN_STATUS_V40 main{};
    main.dwSize = sizeof(main);
    DWORD returned = 0;
    ASSERT_TRUE(
        NET_DVR_GetDVRConfig(m_login, NET_DVR_GET_ALARMHOST_MAIN_STATUS_V40, 0, &main, sizeof(main), &returned));
    EXPECT_FALSE(NET_DVR_SetDVRConfig(m_login, NET_DVR_GET_ALARMHOST_MAIN_STATUS_V40, 0, &main, sizeof(main)));
    EXPECT_EQ(NET_DVR_GetLastError(), static_cast<DWORD>(NET_DVR_NOSUPPORT));
    NET_DVR_ALARMHOST_OTHER_STATUS other{};
    other.dwSize = sizeof(other);
    EXPECT_FALSE(NET_DVR_SetDVRConfig(m_login, NET_DVR_GET_ALARMHOST_OTHER_STATUS, 0, &other, sizeof(other)));
    EXPECT_EQ(NET_DVR_GetLastError(), static_cast<DWORD>(NET_DVR_NOSUPPORT));
}

// The entry door (zone 1) has a 30 s delay, switches output 1 (10 s) and
// the indoor siren; zone 2 is an instant detector.
TEST_F(AlarmDeviceStatusTest, AnArmedPanelAlarmsAfterTheEntryDelay) {
    ASSERT_EQ(OperateZones(3, {0, 1}), 1);  // bypass zone 2
    ASSERT_EQ(Operate(9, 1), 1);
    EXPECT_EQ(Kind(2, 32)[0], 1);
    EXPECT_EQ(ZoneRow(1), (std::vector<int>{0, 1, 0, 0, 0})) << "a bypassed zone is not armed";

    ASSERT_EQ(simctl::ViolateZone(kPanel, 1), 0u);
    EXPECT_EQ(ZoneRow(1), (std::vector<int>{0, 1, 0, 0, 0})) << "a bypassed zone raises nothing";

    ASSERT_EQ(simctl::ViolateZone(kPanel, 0), 0u);
    ASSERT_TRUE(kelotest::AdvanceClock(29000));
    EXPECT_EQ(ZoneRow(0), (std::vector<int>{1, 0, 0, 0, 0}));
    EXPECT_EQ(Kind(1, 512)[0], 0);
    EXPECT_EQ(Kind(3, 8)[0], 0);

    ASSERT_TRUE(kelotest::AdvanceClock(1000));
    EXPECT_EQ(ZoneRow(0), (std::vector<int>{1, 0, 1, 0, 1}));
    EXPECT_EQ(Kind(1, 512)[0], 1);
    EXPECT_EQ(Kind(3, 8)[0], 1) << "indoor siren";
    EXPECT_EQ(Kind(3, 8)[1], 0) << "outdoor siren, not linked";

    ASSERT_TRUE(kelotest::AdvanceClock(10000));
    EXPECT_EQ(Kind(1, 512)[0], 0) << "the output's 10 s are over";
    EXPECT_EQ(Kind(3, 8)[0], 1) << "the siren sounds its 180 s";

    ASSERT_EQ(Operate(12, 1), 1);
    EXPECT_EQ(Kind(2, 32)[0], 0);
    EXPECT_EQ(ZoneRow(0), (std::vector<int>{0, 0, 0, 0, 1})) << "disarmed, the alarm is remembered";
    ASSERT_EQ(Operate(13, 1), 1);
    EXPECT_EQ(ZoneRow(0), (std::vector<int>{0, 0, 0, 0, 0}));
}

TEST_F(AlarmDeviceStatusTest, DisarmingWithinTheDelayPreventsTheAlarm) {
    ASSERT_EQ(Operate(9, 1), 1);
    ASSERT_EQ(simctl::ViolateZone(kPanel, 0), 0u);
    ASSERT_TRUE(kelotest::AdvanceClock(20000));
    ASSERT_EQ(Operate(12, 1), 1);
    ASSERT_TRUE(kelotest::AdvanceClock(20000));
    EXPECT_EQ(ZoneRow(0), (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(Kind(1, 512)[0], 0);
    EXPECT_EQ(Kind(3, 8)[0], 0);
}

}  // namespace
}  // namespace alarmdevicestatus
