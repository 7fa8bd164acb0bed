/*
 * Exercises the CMatrix model against the simulated device SDK, first without a login and then
 * bound to a simulated panel. The model keeps a copy of each record it reads: a getter calls the
 * SDK only when the copy has not been fetched since the last reset, and a setter sends a record
 * only when it differs from the copy. Tests tell a cached answer from a device read by counting
 * entries in the simulator's call log, so that log has to be empty before the model acts. Binding,
 * resetting and unbinding decide which login and which copies the next call works with.
 */
#include "AccessorTestFixture.h"
#include "CMatrix.h"

#include "simctl/SimBackupControl.h"

#include <cstring>
#include <fstream>
#include <memory>
#include <string>

namespace matrixcache {
namespace {

using accessortest::AccessorTest;
using YKConfig::CMatrix;

// A main control panel with version 2.3.4 built 14-07-01 (the year as the
// device keeps it) and hardware version 255.
constexpr const char* kPanel = R"({"id": "panel", "address": "192.0.2.130", "password": "Pass1234",
    "deviceType": 100, "softwareVersion": 33751044, "buildDate": 919297, "hardwareVersion": 255})";

// Gives a record with one marker byte throughout, so output a getter left alone can be recognised:
// with 0xEE an untouched 32-bit size word reads 0xEEEEEEEE. The memset limits it to plain C
// records.
template <class Record>
Record Filled(uint8_t byte) {
    Record record;
    std::memset(&record, byte, sizeof(record));
    return record;
}

TEST(MatrixUnboundTest, EverythingFailsAndTheCopiesReadZero) {
    // The simulator's state is process-wide, so calls logged by an earlier test would break the
    // empty-log check below.
    simctl::Reset();
    auto matrix = std::make_unique<CMatrix>();
    EXPECT_EQ(matrix->GetUserID(), -1);
    auto subsystems = std::make_unique<tagNET_DVR_ALLSUBSYSTEMINFO_V40>();
    tagNET_DVR_VIDEOPLATFORM_ABILITY_V40 ability;
    NET_DVR_DEVICECFG_V40 device{};
    EXPECT_FALSE(matrix->GetAllSubsysInfo(*subsystems));
    EXPECT_FALSE(matrix->GetMatrixBility(ability));
    EXPECT_FALSE(matrix->GetMatrixInfo(device));
    // The login is checked before the record is compared with the copy. An all-zero record equals
    // the zeroed copy, which on a bound model counts as already saved and succeeds.
    EXPECT_FALSE(matrix->SetMatrixInfo(device));
    EXPECT_FALSE(matrix->SetAllSubsysInfo(*subsystems));
    EXPECT_FALSE(matrix->ResetMatrix());
    EXPECT_FALSE(matrix->RebootMatrix());
    EXPECT_FALSE(matrix->ImportConfigFile("/tmp/none"));
    EXPECT_FALSE(matrix->ExportConfigFile("/tmp/none"));
    EXPECT_TRUE(simctl::CallLog().empty());
    EXPECT_EQ(matrix->GetSoftVer(), "V0.0 build 000000");
    EXPECT_EQ(matrix->GetDspVer(), "V0.0 build 000000");
    EXPECT_EQ(matrix->GetPanelVer(), "0");
    EXPECT_EQ(matrix->GetHardwareVer(), "0x0");
    EXPECT_EQ(matrix->GetSubsysNum(), 0);
    // In the zeroed copy all 120 slots have type 0. Asking for type 0 therefore counts every slot,
    // while the call without an argument counts only slots with a type set.
    EXPECT_EQ(matrix->GetSubsysNum(0), 120);
    EXPECT_EQ(matrix->GetRs485Num(), 0);
}

TEST(MatrixUnboundTest, TheProcessHasOneModel) {
    EXPECT_EQ(YKConfig::Singleton<CMatrix>::instance(), YKConfig::Singleton<CMatrix>::instance());
}

TEST(MatrixUnboundTest, DestructionStopsTheLogThread) {
    auto matrix = std::make_unique<CMatrix>();
    // The model owns this thread, so the pointer must not be used after the reset below.
    YKConfig::RemoteLogSearchThreadMatrix* thread = matrix->GetLogSearchConfig();
    EXPECT_EQ(thread, matrix->GetLogSearchConfigPtr());
    thread->start();
    // The thread may already have ended by the time it is looked at, so either state is accepted.
    EXPECT_TRUE(thread->isRunning() || thread->isFinished());
    matrix.reset();  // returns only once the thread has ended
    SUCCEED();
}

// Gives each test its own unbound model and a logged-in panel, so no cached copy passes from one
// test to the next.
class MatrixTest : public AccessorTest {
protected:
    void SetUp() override {
        AccessorTest::SetUp();
        std::string error;
        ASSERT_TRUE(simctl::AddDevice(kPanel, &error)) << error;
        NET_DVR_DEVICEINFO_V30 info{};
        m_panel = NET_DVR_Login_V30("192.0.2.130", 8000, "admin", "Pass1234", &info);
        ASSERT_GE(m_panel, 0);
        m_matrix = std::make_unique<CMatrix>();
        // Adding the device and logging in come first, so that counts start at zero and
        // CallLog()[0] is the first call the test itself causes.
        simctl::ClearCallLog();
    }

    LONG m_panel = -1;
    std::unique_ptr<CMatrix> m_matrix;
};

TEST_F(MatrixTest, RecordsAreFetchedOnceBetweenResets) {
    m_matrix->Init(m_panel);
    EXPECT_EQ(m_matrix->GetDeviceUpdate()->m_lUserID, m_panel);
    NET_DVR_DEVICECFG_V40 device{};
    ASSERT_TRUE(m_matrix->GetMatrixInfo(device));
    ASSERT_TRUE(m_matrix->GetMatrixInfo(device));
    EXPECT_EQ(simctl::CountCalls("NET_DVR_GetDVRConfig"), 1u);
    const simctl::CallRecord fetch = simctl::CallLog()[0];
    EXPECT_EQ(fetch.login, m_panel);
    EXPECT_NE(fetch.detail.find("65535"), std::string::npos) << fetch.detail;
    EXPECT_EQ(device.dwSize, sizeof(device));
    EXPECT_EQ(device.wDevType, 100);
    // Marks the copies as not fetched but keeps the login, so the next getter goes to the panel
    // again.
    m_matrix->InitStru();
    ASSERT_TRUE(m_matrix->GetMatrixInfo(device));
    EXPECT_EQ(simctl::CountCalls("NET_DVR_GetDVRConfig"), 2u);
    // Init(-1) on a bound model resets the cache and keeps the login.
    m_matrix->Init(-1);
    EXPECT_EQ(m_matrix->GetUserID(), m_panel);
    ASSERT_TRUE(m_matrix->GetMatrixInfo(device));
    EXPECT_EQ(simctl::CountCalls("NET_DVR_GetDVRConfig"), 3u);
}

// Unbound, the model is as before its first login: nothing reaches the
// panel, and a new login fetches afresh.
TEST_F(MatrixTest, UnbindForgetsTheLoginAndTheCopies) {
    m_matrix->Init(m_panel);
    NET_DVR_DEVICECFG_V40 device{};
    ASSERT_TRUE(m_matrix->GetMatrixInfo(device));
    m_matrix->Unbind();
    EXPECT_EQ(m_matrix->GetUserID(), -1);
    EXPECT_EQ(m_matrix->GetDeviceUpdate()->m_lUserID, -1);
    m_matrix->Init(-1);
    EXPECT_EQ(m_matrix->GetUserID(), -1) << "no stored login to fall back on";
    EXPECT_FALSE(m_matrix->GetMatrixInfo(device));
    EXPECT_FALSE(m_matrix->RebootMatrix());
    EXPECT_EQ(m_matrix->GetSoftVer(), "V0.0 build 000000");
    // Still the one fetch from before Unbind: the refused getter and the version text caused no
    // further read.
    EXPECT_EQ(simctl::CountCalls("NET_DVR_GetDVRConfig"), 1u);
    m_matrix->Init(m_panel);
    ASSERT_TRUE(m_matrix->GetMatrixInfo(device));
    EXPECT_EQ(simctl::CountCalls("NET_DVR_GetDVRConfig"), 2u);
}

TEST_F(MatrixTest, EveryCachedRecordReadsFromThePanel) {
    m_matrix->Init(m_panel);
    // The marker fill ensures that a correct size word below was written by the getter and not
    // left over.
    NET_DVR_NETCFG_V30 net = Filled<NET_DVR_NETCFG_V30>(0xEE);
    tagNET_DVR_NATASSOCIATECFG nat = Filled<tagNET_DVR_NATASSOCIATECFG>(0xEE);
    tagNET_DVR_VIDEOPLATFORMALARMCFG alarm = Filled<tagNET_DVR_VIDEOPLATFORMALARMCFG>(0xEE);
    auto users = std::make_unique<NET_DVR_USER_V30>();
    EXPECT_TRUE(m_matrix->GetMatrixNetInfo(net));
    EXPECT_TRUE(m_matrix->GetMatrixNatInfo(nat));
    EXPECT_TRUE(m_matrix->GetMatrixAlarm(alarm));
    EXPECT_TRUE(m_matrix->GetMatrixUserInfo(*users));
    EXPECT_EQ(net.dwSize, sizeof(net));
    EXPECT_EQ(nat.dwSize, sizeof(nat));
    EXPECT_EQ(alarm.dwSize, sizeof(alarm));
    EXPECT_STREQ(reinterpret_cast<const char*>(users->struUser[0].sUserName), "admin");

    auto subsystems = std::make_unique<tagNET_DVR_ALLSUBSYSTEMINFO_V40>();
    tagNET_DVR_VIDEOPLATFORM_ABILITY_V40 ability;
    ASSERT_TRUE(m_matrix->GetAllSubsysInfo(*subsystems));
    ASSERT_TRUE(m_matrix->GetMatrixBility(ability));
    EXPECT_EQ(subsystems->dwSize, sizeof(*subsystems));
    EXPECT_EQ(m_matrix->GetSubsysNum(NET_DVR_SUBSYSTEM_DECODER), 4);
    // The 113 slots of type 0 and the 7 typed ones below add up to the 120 slots of the list.
    EXPECT_EQ(m_matrix->GetSubsysNum(0), 113);
    EXPECT_EQ(m_matrix->GetSubsysNum(), 7);
    EXPECT_EQ(m_matrix->GetRs485Num(), 2);
    EXPECT_EQ(m_matrix->GetRs232Num(), 1);
}

TEST_F(MatrixTest, VersionTextsFromTheDeviceRecord) {
    m_matrix->Init(m_panel);
    NET_DVR_DEVICECFG_V40 device{};
    ASSERT_TRUE(m_matrix->GetMatrixInfo(device));
    // 33751044 is 0x02030004: high byte 2, next byte 3, low word 4. The build date 919297 is
    // 0x0E0701, giving 14, 07, 01. A third part of zero is left out, as in the "V0.0" of an
    // unbound model.
    EXPECT_EQ(m_matrix->GetSoftVer(), "V2.3.4 build 140701");
    EXPECT_EQ(m_matrix->GetHardwareVer(), "0xff");
    EXPECT_EQ(m_matrix->GetDspVer(), "V5.0 build 140701");
    EXPECT_EQ(m_matrix->GetPanelVer(), "0");
}

TEST_F(MatrixTest, AFailedFetchIsTriedAgain) {
    m_matrix->Init(m_panel);
    NET_DVR_DEVICECFG_V40 device = Filled<NET_DVR_DEVICECFG_V40>(0xEE);
    simctl::FailNextCall("NET_DVR_GetDVRConfig", 10);
    EXPECT_FALSE(m_matrix->GetMatrixInfo(device));
    // A failed fetch leaves the caller's record as it was, and the copy is not marked as fetched,
    // so the next call reads again.
    EXPECT_EQ(device.dwSize, 0xEEEEEEEEu);
    EXPECT_EQ(Error(), Pair(0, 77));  // fetches record nothing
    EXPECT_TRUE(m_matrix->GetMatrixInfo(device));
    EXPECT_EQ(device.dwSize, sizeof(device));
    EXPECT_EQ(simctl::CountCalls("NET_DVR_GetDVRConfig"), 2u);
}

TEST_F(MatrixTest, WritesChangeDeviceAndCopyTogether) {
    m_matrix->Init(m_panel);
    // Before any fetch a zero record equals the zeroed copy.
    tagNET_DVR_NATASSOCIATECFG nat{};
    EXPECT_TRUE(m_matrix->SetMatrixNatInfo(nat));
    EXPECT_EQ(simctl::CountCalls("NET_DVR_SetDVRConfig"), 0u);

    ASSERT_TRUE(m_matrix->GetMatrixNatInfo(nat));
    // Changes one byte so that the record differs from the copy. The first save is sent and
    // updates the copy; the identical second save then succeeds without a call.
    reinterpret_cast<uint8_t*>(&nat.struNatIpAddress[0])[0] = 9;
    EXPECT_TRUE(m_matrix->SetMatrixNatInfo(nat));
    EXPECT_TRUE(m_matrix->SetMatrixNatInfo(nat));
    EXPECT_EQ(simctl::CountCalls("NET_DVR_SetDVRConfig"), 1u);
    std::vector<uint8_t> kept;
    ASSERT_TRUE(simctl::ReadDeviceConfig("panel", NET_DVR_GET_NATASSOCIATECFG, 0, &kept));
    // Offset 4 is the first byte after the four-byte size word, where the address begins.
    EXPECT_EQ(kept[4], 9);

    // A refused write leaves the copy: the same record is sent again.
    reinterpret_cast<uint8_t*>(&nat.struNatIpAddress[0])[0] = 10;
    simctl::FailNextCall("NET_DVR_SetDVRConfig", 23);
    EXPECT_FALSE(m_matrix->SetMatrixNatInfo(nat));
    EXPECT_TRUE(m_matrix->SetMatrixNatInfo(nat));
    // One call for the value 9, one refused for 10 and one repeated for 10.
    EXPECT_EQ(simctl::CountCalls("NET_DVR_SetDVRConfig"), 3u);
}

TEST_F(MatrixTest, SubsystemListFollowsItsOwnFlag) {
    m_matrix->Init(m_panel);
    // With the flag off the getter reports success without calling the SDK or writing to the
    // caller's buffer, as the marker below shows. A caller needs the flag on to get the list.
    m_matrix->SetFirstSubsys(false);
    auto subsystems = std::make_unique<tagNET_DVR_ALLSUBSYSTEMINFO_V40>();
    std::memset(subsystems.get(), 0xEE, sizeof(*subsystems));
    EXPECT_TRUE(m_matrix->GetAllSubsysInfo(*subsystems));
    EXPECT_EQ(subsystems->dwSize, 0xEEEEEEEEu);
    EXPECT_TRUE(simctl::CallLog().empty());

    m_matrix->SetFirstSubsys(true);
    ASSERT_TRUE(m_matrix->GetAllSubsysInfo(*subsystems));
    subsystems->struSubSystemInfo[10].bySubSystemType = NET_DVR_SUBSYSTEM_ENCODER;
    ASSERT_TRUE(m_matrix->SetAllSubsysInfo(*subsystems));
    EXPECT_EQ(m_matrix->GetSubsysNum(NET_DVR_SUBSYSTEM_ENCODER), 3);
    simctl::FailNextCall("NET_DVR_MatrixSetSubSystemInfo_V40", 23);
    subsystems->struSubSystemInfo[11].bySubSystemType = NET_DVR_SUBSYSTEM_ENCODER;
    EXPECT_FALSE(m_matrix->SetAllSubsysInfo(*subsystems));
    // Unlike a failed fetch, a refused write of the list is recorded as the last error.
    EXPECT_EQ(Error(), Pair(1, 23));
    // The caller's record now has encoders in slots 10 and 11, but the count comes from the
    // model's copy, which took only the accepted change to slot 10.
    EXPECT_EQ(m_matrix->GetSubsysNum(NET_DVR_SUBSYSTEM_ENCODER), 3);
}

TEST_F(MatrixTest, BindingWithoutInitLeavesTheCache) {
    // Init(-1) on a model never bound only hands the upgrade the stored login.
    m_matrix->Init(-1);
    EXPECT_EQ(m_matrix->GetDeviceUpdate()->m_lUserID, -1);
    // Refused, and the earlier value stays.
    EXPECT_FALSE(m_matrix->SetUserID(-3));
    EXPECT_EQ(m_matrix->GetUserID(), -1);

    // Takes the number without asking the SDK whether such a login exists, and passes it on to the
    // upgrade object as well.
    EXPECT_TRUE(m_matrix->SetUserID(5));
    EXPECT_EQ(m_matrix->GetUserID(), 5);
    EXPECT_EQ(m_matrix->GetDeviceUpdatePtr()->m_lUserID, 5);
    NET_DVR_DEVICECFG_V40 device{};
    // Makes the record differ from the zeroed copy; an equal one would not be sent, and the log
    // would stay empty.
    device.dwPanelVersion = 3;
    EXPECT_FALSE(m_matrix->SetMatrixInfo(device));  // no login 5 in this world
    ASSERT_EQ(simctl::CallLog().size(), 1u);
    EXPECT_EQ(simctl::CallLog()[0].login, 5);
    // The refused write did not reach the copy, so the panel version is still 0 and not 3.
    EXPECT_EQ(m_matrix->GetPanelVer(), "0");
}

TEST_F(MatrixTest, ActionsAndConfigurationFile) {
    m_matrix->Init(m_panel);
    EXPECT_TRUE(m_matrix->ResetMatrix());
    const std::string path = ::testing::TempDir() + "kelo_matrix.cfg";
    ASSERT_TRUE(m_matrix->ExportConfigFile(path));
    EXPECT_TRUE(m_matrix->ImportConfigFile(path));
    EXPECT_FALSE(m_matrix->ImportConfigFile(path + ".missing"));
    EXPECT_EQ(Error(), Pair(0, 77));  // an import records nothing
    EXPECT_FALSE(m_matrix->ExportConfigFile(::testing::TempDir() + "no/such/folder/x.cfg"));
    // A failed export is recorded, while the failed import above left the earlier error in place.
    EXPECT_EQ(Error(), Pair(1, 35));
    // Last: a restarted panel takes no logins for a while.
    EXPECT_TRUE(m_matrix->RebootMatrix());
}

}  // namespace
}  // namespace matrixcache
