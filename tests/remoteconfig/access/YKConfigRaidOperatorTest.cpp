/*
 * Drives RaidOperator against a simulated recorder and checks three things about an operation:
 * what it returns, what it leaves in the thread's last error and which SDK calls reach the
 * simulator's log. The fixture adds the devices, logs in and saves the RAID lists, so a case can
 * put the RAID back without a new world. One table-driven test walks the operations through
 * success, SDK failure, missing login and null record, and needs the restore, prepare, sentinel,
 * log-clear and failure steps in that order. The other tests follow single features through their
 * effects, reading the lists back from the device and moving the simulated clock by hand. The last
 * test looks up the operator in the table of operation classes by number.
 */
#include "CYKRemErrorCode.h"
#include "DeviceConfigClasses.h"
#include "OperationConfigRows.h"
#include "RaidOperator.h"

#include "sim/SimTestFixture.h"
#include "simctl/SimRaidControl.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace raidoperator {
namespace {

// A recorder with an eSATA disk and four RAID disks, one RAID 5 array of three (id 1) with one
// virtual disk (id 1), and two storage servers a search finds.
constexpr const char* kRaidRecorder = R"({"id": "raid", "address": "192.0.2.95", "password": "Pass1234",
    "deviceType": 2201, "analogChannels": 2, "disks": [{"capacityMB": 1000, "freeMB": 500, "type": 1}],
    "raid": {"physicalDisks": 4, "diskCapacityMB": 1000,
             "arrays": [{"name": "Main", "level": 5, "disks": [0, 1, 2]}],
             "virtualDisks": [{"name": "Data", "array": 0, "capacityMB": 500}]}})";
constexpr const char* kStorageServers[] = {
    R"({"id": "store-a", "address": "192.0.2.96", "password": "Pass1234", "deviceType": 202})",
    R"({"id": "store-b", "address": "192.0.2.97", "password": "Pass1234", "deviceType": 202})",
};

// Builds the same record on each call, which lets Restore delete whatever machine an earlier case
// added. The address belongs to none of the devices these tests simulate.
NET_DVR_N_PLUS_ONE_DEVICE_PARAM SpareMachine() {
    NET_DVR_N_PLUS_ONE_DEVICE_PARAM machine{};
    machine.dwSize = sizeof(machine);
    std::strcpy(reinterpret_cast<char*>(machine.sAddress), "192.0.2.99");
    return machine;
}

// Holds a logged-in operator and a snapshot of the RAID. Tests change m_operator.m_lUserID freely,
// while m_raid keeps the real login to return to.
class RaidOperatorTest : public simtest::NvrTest {
protected:
    // The base fixture must be set up before devices are added, and the login needs the recorder
    // to exist. The sentinel and the log clearing come last, so that a test starts with a known
    // last error and a log without the calls made here.
    void SetUp() override {
        simtest::NvrTest::SetUp();
        std::string error;
        ASSERT_TRUE(simctl::AddDevice(kRaidRecorder, &error)) << error;
        for (const char* server : kStorageServers) {
            ASSERT_TRUE(simctl::AddDevice(server, &error)) << error;
        }
        NET_DVR_DEVICEINFO_V30 info{};
        m_raid = NET_DVR_Login_V30("192.0.2.95", 8000, "admin", "Pass1234", &info);
        ASSERT_GE(m_raid, 0);
        m_operator.m_lUserID = m_raid;
        // Keeps the three lists as raw bytes while the RAID is still as the scenario made it.
        // Restore writes these same bytes back, so nothing may change the RAID before this loop.
        for (size_t i = 0; i < 3; ++i) {
            ASSERT_TRUE(simctl::ReadDeviceConfig("raid", kRaidLists[i], 0, &m_lists[i]));
        }
        Sentinel();
        simctl::ClearCallLog();
    }

    // The RAID as the scenario made it and no spare machine: cheaper than
    // a fresh world for each case of a table.
    void Restore() {
        // Writes straight into the simulated device, so arrays, members and virtual disks return
        // to the snapshot whatever the last case did to them.
        for (size_t i = 0; i < 3; ++i) {
            ASSERT_TRUE(simctl::WriteDeviceConfig("raid", kRaidLists[i], 0, m_lists[i]));
        }
        // The last case may have left the login at -1 or at another device, and DeleteSpareMachine
        // makes no SDK call without a login, so the login is put back first.
        m_operator.m_lUserID = m_raid;
        NET_DVR_N_PLUS_ONE_DEVICE_PARAM machine = SpareMachine();
        // The result is ignored because often no machine is there, and the device then refuses
        // with NET_DVR_PARAMETER_ERROR. The delete is itself an SDK call that can be logged and
        // can change the last error, so a caller that checks either must set the sentinel and
        // clear the log after Restore.
        m_operator.DeleteSpareMachine(&machine);
    }
    // Plants kind 0 with code 77. A failing SDK call is recorded with kind 1, so finding (0, 77)
    // afterwards shows that the operation recorded nothing.
    static void Sentinel() { CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, 77); }
    // The last error is one packed number; KindOf and CodeOf take out its two parts, so a test can
    // tell which of them differs.
    static int ErrorKind() { return CYKRemErrorCode::KindOf(CYKRemErrorCode::GetInstance()->GetYKRemInterLastError()); }
    static int ErrorCode() { return CYKRemErrorCode::CodeOf(CYKRemErrorCode::GetInstance()->GetYKRemInterLastError()); }

    // The position in this array is also the index into m_lists; SetUp and Restore both rely on
    // that pairing.
    static constexpr uint32_t kRaidLists[3] = {simctl::kPhysicalDiskList, simctl::kArrayList, simctl::kVirtualDiskList};

    LONG m_raid = -1;
    YKConfig::RaidOperator m_operator;
    std::vector<uint8_t> m_lists[3];
};

// The values index kVariantNames and the outcomes of a row, and the table walk runs from kSuccess
// to kNullRecord. A new variant needs a place in both arrays and must lie within the bounds of
// that loop.
enum EVariant { kSuccess, kSdkFailure, kNoLogin, kNullRecord };
constexpr const char* kVariantNames[] = {"success", "SDK failure", "login -1", "null record"};

// What an operation gives back: an exact value, any handle (0 or above) or
// any non-zero value.
constexpr long kAnyHandle = -100;
// Both markers lie outside the exact results used in the tables, which are -1, 0, 1, an SDK error
// number or a fetch status. An expected -1 is therefore never taken for a marker.
constexpr long kNonZero = -101;
// The last error of the thread: untouched, or (1, code).
constexpr int kUntouched = -1;

// One cell of the table: what a variant of an operation must return, what it must record and
// whether the SDK is reached. Result and call are kept apart because a guard and a failing SDK
// call can both give 0 or -1.
struct SOutcome {
    bool applies = true;
    long result = 0;
    int recorded = kUntouched;
    bool called = false;
};
// For a variant an operation cannot have, such as a null record where it takes no record. The walk
// skips the cell before it touches the device.
constexpr SOutcome kNotApplicable{false, 0, kUntouched, false};

// Describes one operation for the table walk. The name only labels failures, while call is used
// twice: to choose the SDK function that is made to fail and to count how often it was reached.
struct SOperationRow {
    const char* name;
    const char* call;  // the SDK function it makes
    // Runs the operation for a variant; login and failure are set up by
    // the table walk, `handle` is what prepare left.
    std::function<long(YKConfig::RaidOperator&, EVariant, LONG handle)> run;
    // Runs with a valid login and before the failure is armed, so its own SDK calls succeed. What
    // it returns is handed to run as the handle; without a prepare step the handle is -1.
    std::function<LONG(YKConfig::RaidOperator&)> prepare;  // may be empty
    // Indexed by EVariant, so the four cells stand in the order success, SDK failure, no login,
    // null record.
    SOutcome outcomes[4];
};

// Fills a request from a list of disk slots. byPDCount is both the write position and the final
// count: {3} gives byPDCount 1 and wPDSlots[0] 3, and an empty list gives count 0. The list must
// fit into wPDSlots. Array 0 stands in requests for a new array, where no existing one is named.
NET_DVR_OPERATE_ARRAY_PARAM ArrayParam(std::initializer_list<int> disks, int level, int arrayId = 0) {
    NET_DVR_OPERATE_ARRAY_PARAM param{};
    param.byRaidType = static_cast<BYTE>(level);
    param.wArrayID = static_cast<WORD>(arrayId);
    std::strcpy(reinterpret_cast<char*>(param.byArrayName), "Extra");
    for (const int slot : disks) {
        param.wPDSlots[param.byPDCount++] = static_cast<WORD>(slot);
    }
    return param;
}

// Gives the address of the caller's own record, or null for the null-record variant, so one lambda
// serves all four variants. The record has to live until the operation returns.
template <class T>
T* Maybe(T& record, EVariant variant) {
    return variant == kNullRecord ? nullptr : &record;
}

// Builds the table. Five outcome patterns cover the operations that share a convention; fetches
// and stops spell out their own cells because they differ from one another in detail.
std::vector<SOperationRow> OperationRows() {
    using Op = YKConfig::RaidOperator;
    // A RAID command: called whatever the login or record, refused as the SDK says.
    const SOutcome raidBool[4] = {{true, kNonZero, kUntouched, true},
                                  {true, 0, NET_DVR_NOSUPPORT, true},
                                  {true, 0, NET_DVR_USERNOTEXIST, true},
                                  {true, 0, NET_DVR_PARAMETER_ERROR, true}};
    // Differs from raidBool in the failure value only: these operations return a handle and 0 is a
    // valid one, so failure has to be -1.
    const SOutcome raidHandle[4] = {{true, kAnyHandle, kUntouched, true},
                                    {true, -1, NET_DVR_NOSUPPORT, true},
                                    {true, -1, NET_DVR_USERNOTEXIST, true},
                                    {true, -1, NET_DVR_PARAMETER_ERROR, true}};
    // Here the operator checks login and record itself. Both cases return 0 without an SDK call,
    // and the last error stays as it was; only a failure of the SDK is recorded.
    const SOutcome diskControl[4] = {{true, 1, kUntouched, true},
                                     {true, 0, NET_DVR_NOSUPPORT, true},
                                     {true, 0, kUntouched, false},
                                     {true, 0, kUntouched, false}};
    // Success is 0 and a refusal is the SDK's error number, which is also recorded. The guards
    // return -1, so a caller can tell a missing login or record from a refusal by the device.
    const SOutcome spareMachine[4] = {{true, 0, kUntouched, true},
                                      {true, NET_DVR_NOSUPPORT, NET_DVR_NOSUPPORT, true},
                                      {true, -1, kUntouched, false},
                                      {true, -1, kUntouched, false}};
    // A start returns a handle, and its guards answer -1 before the SDK is reached. A caller sees
    // -1 for a guard and for an SDK failure alike; only the latter is recorded.
    const SOutcome searchStart[4] = {{true, kAnyHandle, kUntouched, true},
                                     {true, -1, NET_DVR_NOSUPPORT, true},
                                     {true, -1, kUntouched, false},
                                     {true, -1, kUntouched, false}};
    // The rows are used after this function has returned, and their lambdas work on these records.
    // Static storage keeps the records alive, and the assignments below set them afresh each time
    // the table is built.
    static NET_DVR_OPERATE_ARRAY_PARAM newArray;
    static NET_DVR_OPERATE_ARRAY_PARAM array1;
    static NET_DVR_SPARE_DISK_PARAM spare;
    static NET_DVR_OPERATE_VD_PARAM newDisk;
    static NET_DVR_INVALID_DISK_PARAM invalid;
    static NET_DVR_INVALID_MOUNT_DISK_PARAM mount;
    static NET_DVR_N_PLUS_ONE_DEVICE_PARAM machine;
    static NET_DVR_NET_DISK_SERACH_PARAM nas;
    static NET_DVR_IPSAN_SERACH_PARAM ipsan;
    static unsigned long long size;
    static char name[] = "Quick";
    static char path[] = "/tmp/adapter.bin";
    // The SDK sends the firmware from the client's disk: the file must be there.
    std::ofstream(path) << "firmware";
    // Slot 3 is the only disk outside array 1, so it is the one slot a new array can take.
    newArray = ArrayParam({3}, NET_DVR_RAID0);
    // Serves both RebuildArray and MigrateArray: for the first, disk 3 replaces a lost member, for
    // the second it is added to array 1.
    array1 = ArrayParam({3}, NET_DVR_RAID5, 1);
    spare = NET_DVR_SPARE_DISK_PARAM{};
    // A spare must be a free disk, hence slot 3. Type 1 is the global kind, which is tied to no
    // array, so the array number is NET_DVR_RAID_NO_ARRAY.
    spare.wPhySlot = 3;
    spare.wArrayID = NET_DVR_RAID_NO_ARRAY;
    spare.bySpareType = 1;
    newDisk = NET_DVR_OPERATE_VD_PARAM{};
    // The new virtual disk goes on the existing array 1, which has 1500 MB left beside \"Data\".
    newDisk.wArrayID = 1;
    newDisk.bySlot = 7;
    newDisk.dwCapacityLow = 100 * 1024;
    invalid = NET_DVR_INVALID_DISK_PARAM{};
    invalid.dwSize = sizeof(invalid);
    mount = NET_DVR_INVALID_MOUNT_DISK_PARAM{};
    mount.dwSize = sizeof(mount);
    mount.dwDiskNo = 0;
    machine = SpareMachine();
    nas = NET_DVR_NET_DISK_SERACH_PARAM{};
    std::strcpy(reinterpret_cast<char*>(nas.sIpV4), "192.0.2.96");
    ipsan = NET_DVR_IPSAN_SERACH_PARAM{};
    std::strcpy(reinterpret_cast<char*>(ipsan.sIpV4), "192.0.2.96");
    // This and the similar lambdas start a session whose handle a fetch or stop row then uses.
    // They run as prepare steps, so the session is open before the fetch or stop itself is made to
    // fail.
    auto nasHandle = [](Op& op) { return op.StartNasSearch(&nas); };
    auto vqdHandle = [](Op& op) {
        unsigned channels[] = {1, 2};
        return op.StartManualVQD(channels, 2);
    };
    auto ipsanHandle = [](Op& op) { return op.StartIPSANSearch(&ipsan); };
    auto addedHandle = [](Op& op) { return op.GetAddedMachine(); };
    // A fetch or stop: the handle of a started search; -1 stands for no login.
    auto handleOf = [](EVariant variant, LONG handle) { return variant == kNoLogin ? -1 : handle; };

    // clang-format off
    std::vector<SOperationRow> rows = {
        {"RaidFastConfig", "NET_DVR_RaidFastConfig",
         [](Op& op, EVariant v, LONG) { return op.RaidFastConfig(v == kNullRecord ? nullptr : name); }, nullptr,
         {raidHandle[0], raidHandle[1], raidHandle[2], raidHandle[3]}},
        {"CreateArray", "NET_DVR_CreateArray",
         [](Op& op, EVariant v, LONG) { return op.CreateArray(Maybe(newArray, v)); }, nullptr,
         {raidBool[0], raidBool[1], raidBool[2], raidBool[3]}},
        {"CalcArraySize", "NET_DVR_CalcArraySize",
         [](Op& op, EVariant v, LONG) { return op.CalcArraySize(Maybe(newArray, v), &size); }, nullptr,
         {raidBool[0], raidBool[1], raidBool[2], raidBool[3]}},
        {"SetSpareDisk", "NET_DVR_SetSpareDisk",
         [](Op& op, EVariant v, LONG) { return op.SetSpareDisk(Maybe(spare, v)); }, nullptr,
         {raidBool[0], raidBool[1], raidBool[2], raidBool[3]}},
        {"ScanRaidStart", "NET_DVR_ScanRaidStart",
         [](Op& op, EVariant, LONG) { return op.ScanRaidStart(nullptr, nullptr); }, nullptr,
         {raidHandle[0], raidHandle[1], raidHandle[2], kNotApplicable}},
        {"DelArray", "NET_DVR_DelArray",
         [](Op& op, EVariant v, LONG) { return op.DelArray(v == kNullRecord ? 9 : 1); }, nullptr,
         {raidBool[0], raidBool[1], raidBool[2], raidBool[3]}},
        {"RebuildArray", "NET_DVR_RebuildArray",
         [](Op& op, EVariant v, LONG) { return op.RebuildArray(Maybe(array1, v)); },
         // Only an array that lost a member is rebuilt.
         [](Op&) { return simctl::FailRaidDisk("raid", 0) ? 0 : -1; },
         {raidBool[0], raidBool[1], raidBool[2], raidBool[3]}},
        {"MigrateArray", "NET_DVR_MigrateArray",
         [](Op& op, EVariant v, LONG) { return op.MigrateArray(Maybe(array1, v)); }, nullptr,
         {raidBool[0], raidBool[1], raidBool[2], raidBool[3]}},
        {"DelVD", "NET_DVR_DelVD", [](Op& op, EVariant v, LONG) { return op.DelVD(v == kNullRecord ? 9 : 1); },
         nullptr, {raidBool[0], raidBool[1], raidBool[2], raidBool[3]}},
        {"CreatVD", "NET_DVR_CreateVD", [](Op& op, EVariant v, LONG) { return op.CreatVD(Maybe(newDisk, v)); },
         nullptr, {raidBool[0], raidBool[1], raidBool[2], raidBool[3]}},
        {"RaidPullDiskStart", "NET_DVR_RaidPullDiskStart",
         [](Op& op, EVariant, LONG) { return op.RaidPullDiskStart(1, nullptr, nullptr); }, nullptr,
         {raidHandle[0], raidHandle[1], raidHandle[2], kNotApplicable}},
        {"RepairVD", "NET_DVR_RepairVD", [](Op& op, EVariant v, LONG) { return op.RepairVD(v == kNullRecord ? 9 : 1); },
         nullptr, {raidBool[0], raidBool[1], raidBool[2], raidBool[3]}},
        {"AdapterUpgrade", "NET_DVR_AdapterUpgrade",
         [](Op& op, EVariant v, LONG) { return op.AdapterUpgrade(v == kNullRecord ? nullptr : path); }, nullptr,
         {raidHandle[0], raidHandle[1], raidHandle[2], raidHandle[3]}},
        {"DeleteInvalidDisk", "NET_DVR_RemoteControl",
         [](Op& op, EVariant v, LONG) { return op.DeleteInvalidDisk(Maybe(invalid, v)); }, nullptr,
         {diskControl[0], diskControl[1], diskControl[2], diskControl[3]}},
        {"MountDisk", "NET_DVR_RemoteControl", [](Op& op, EVariant v, LONG) { return op.MountDisk(Maybe(mount, v)); },
         nullptr, {diskControl[0], diskControl[1], diskControl[2], diskControl[3]}},
        {"UnmountDisk", "NET_DVR_RemoteControl",
         [](Op& op, EVariant v, LONG) { return op.UnmountDisk(Maybe(mount, v)); }, nullptr,
         {diskControl[0], diskControl[1], diskControl[2], diskControl[3]}},
        {"AddSpareMachine", "NET_DVR_RemoteControl",
         [](Op& op, EVariant v, LONG) { return op.AddSpareMachine(Maybe(machine, v)); }, nullptr,
         {spareMachine[0], spareMachine[1], spareMachine[2], spareMachine[3]}},
        {"DeleteSpareMachine", "NET_DVR_RemoteControl",
         [](Op& op, EVariant v, LONG) { return op.DeleteSpareMachine(Maybe(machine, v)); },
         [](Op& op) { return static_cast<LONG>(op.AddSpareMachine(&machine)); },
         {spareMachine[0], spareMachine[1], spareMachine[2], spareMachine[3]}},
        {"StartNasSearch", "NET_DVR_StartRemoteConfig",
         [](Op& op, EVariant v, LONG) { return op.StartNasSearch(Maybe(nas, v)); }, nullptr,
         {searchStart[0], searchStart[1], searchStart[2], searchStart[3]}},
        {"NasGetNext", "NET_DVR_GetNextRemoteConfig",
         [handleOf](Op& op, EVariant v, LONG h) {
             // The first fetch after a start has no result yet and answers NEED_WAIT. When the SDK
             // fails, this fetch returns -1 but records nothing, unlike the stop in the next row,
             // which records the code.
             NET_DVR_NET_DISK_SERACH_RET result;
             return op.NasGetNext(handleOf(v, h), Maybe(result, v));
         },
         nasHandle,
         {{true, NET_SDK_GET_NEXT_STATUS_NEED_WAIT, kUntouched, true},
          {true, -1, kUntouched, true},
          {true, -1, kUntouched, false},
          {true, -1, kUntouched, false}}},
        {"StopRemoteConfig", "NET_DVR_StopRemoteConfig",
         [handleOf](Op& op, EVariant v, LONG h) { return op.StopRemoteConfig(handleOf(v, h)); }, nasHandle,
         {{true, 1, kUntouched, true},
          {true, 0, NET_DVR_NOSUPPORT, true},
          {true, 0, kUntouched, false},
          kNotApplicable}},
        {"GetAddedMachine", "NET_DVR_StartRemoteConfig", [](Op& op, EVariant, LONG) { return op.GetAddedMachine(); },
         nullptr,
         {{true, kAnyHandle, kUntouched, true},
          {true, -1, kUntouched, true},
          {true, -1, kUntouched, false},
          kNotApplicable}},
        {"GetNextAddedMachine", "NET_DVR_GetNextRemoteConfig",
         [handleOf](Op& op, EVariant v, LONG h) {
             // Restore has removed the spare machine, so the list is empty and the first fetch
             // already ends it with FINISH.
             NET_DVR_N_PLUS_ONE_DEVICE_INFO info{};
             return op.GetNextAddedMachine(handleOf(v, h), &info);
         },
         addedHandle,
         {{true, NET_SDK_GET_NEXT_STATUS_FINISH, kUntouched, true},
          {true, -1, kUntouched, true},
          {true, -1, kUntouched, false},
          kNotApplicable}},
        {"StartManualVQD", "NET_DVR_StartRemoteConfig",
         [](Op& op, EVariant v, LONG) {
             // Channel 1 is named twice on purpose: a repeated channel is accepted, and the count
             // of 3 is the number of entries, not of different channels.
             unsigned channels[] = {1, 2, 1};
             return op.StartManualVQD(v == kNullRecord ? nullptr : channels, 3);
         },
         nullptr, {searchStart[0], searchStart[1], searchStart[2], searchStart[3]}},
        {"ManualVQDInfoNext", "NET_DVR_GetNextRemoteConfig",
         [handleOf](Op& op, EVariant v, LONG h) {
             // Unlike NasGetNext and GetNextAddedMachine, this fetch records the SDK's error code
             // when the call fails.
             NET_DVR_VQD_DIAGNOSE_INFO info{};
             return op.ManualVQDInfoNext(handleOf(v, h), &info);
         },
         vqdHandle,
         {{true, NET_SDK_GET_NEXT_STATUS_NEED_WAIT, kUntouched, true},
          {true, -1, NET_DVR_NOSUPPORT, true},
          {true, -1, kUntouched, false},
          kNotApplicable}},
        {"StopManualVQD", "NET_DVR_StopRemoteConfig",
         [handleOf](Op& op, EVariant v, LONG h) { return op.StopManualVQD(handleOf(v, h)); }, vqdHandle,
         {{true, 1, kUntouched, true},
          {true, 0, kUntouched, true},
          {true, -1, kUntouched, false},
          kNotApplicable}},
        {"StartIPSANSearch", "NET_DVR_FindIpSanDirectory",
         [](Op& op, EVariant v, LONG) { return op.StartIPSANSearch(Maybe(ipsan, v)); }, nullptr,
         {searchStart[0], searchStart[1], searchStart[2], searchStart[3]}},
        {"IPSANGetNext", "NET_DVR_FindNextDirectory",
         [handleOf](Op& op, EVariant v, LONG h) {
             // A directory search has status codes of its own, and its first fetch answers
             // NET_DVR_DIRECTORY_SEARCHING. A failing fetch returns -1 and leaves the last error
             // untouched.
             NET_DVR_IPSAN_SERACH_RET result;
             return op.IPSANGetNext(handleOf(v, h), Maybe(result, v));
         },
         ipsanHandle,
         {{true, NET_DVR_DIRECTORY_SEARCHING, kUntouched, true},
          {true, -1, kUntouched, true},
          {true, -1, kUntouched, false},
          {true, -1, kUntouched, false}}},
        {"StopIPSANSearch", "NET_DVR_FindDirectoryClose",
         [handleOf](Op& op, EVariant v, LONG h) { return op.StopIPSANSearch(handleOf(v, h)); }, ipsanHandle,
         {{true, 1, kUntouched, true},
          {true, 0, kUntouched, true},
          {true, -1, kUntouched, false},
          kNotApplicable}},
    };
    // clang-format on
    return rows;
}

// Runs each row through its variants and compares result, last error and call count. The order of
// the steps in the loop matters, since each removes traces of the one before.
TEST_F(RaidOperatorTest, EveryOperationFollowsItsResultConvention) {
    for (const SOperationRow& row : OperationRows()) {
        for (int variant = kSuccess; variant <= kNullRecord; ++variant) {
            const SOutcome& expected = row.outcomes[variant];
            if (!expected.applies) {
                continue;
            }
            SCOPED_TRACE(std::string(row.name) + ", " + kVariantNames[variant]);
            // Each case on the scenario's RAID, so earlier cases change nothing.
            Restore();
            // Runs after Restore and before the login is changed. For DeleteSpareMachine it adds
            // the machine to be deleted, and for RebuildArray it takes a member out of the array.
            const LONG handle = row.prepare ? row.prepare(m_operator) : -1;
            // Restore and prepare make SDK calls and may record an error. Setting the sentinel and
            // clearing the log here leaves only the traces of the operation under test; otherwise
            // the add that prepares DeleteSpareMachine would count as a second
            // NET_DVR_RemoteControl.
            Sentinel();
            simctl::ClearCallLog();
            // Fetches and stops get no login through this field but through the handle, which
            // handleOf turns into -1 for the same variant.
            m_operator.m_lUserID = variant == kNoLogin ? -1 : m_raid;
            // Armed last, because a prepare step may use the same SDK function and would otherwise
            // consume the failure meant for the operation.
            if (variant == kSdkFailure) {
                simctl::FailNextCall(row.call, NET_DVR_NOSUPPORT);
            }
            const long result = row.run(m_operator, static_cast<EVariant>(variant), handle);
            // The two markers are tested before the exact comparison, since no operation returns
            // -100 or -101 itself.
            if (expected.result == kAnyHandle) {
                EXPECT_GE(result, 0);
            } else if (expected.result == kNonZero) {
                EXPECT_NE(result, 0);
            } else {
                EXPECT_EQ(result, expected.result);
            }
            // Both halves of the sentinel must still be there. For a recorded failure the kind has
            // to be 1 and the code the one the outcome names.
            if (expected.recorded == kUntouched) {
                EXPECT_EQ(ErrorKind(), 0);
                EXPECT_EQ(ErrorCode(), 77);
            } else {
                EXPECT_EQ(ErrorKind(), 1);
                EXPECT_EQ(ErrorCode(), expected.recorded);
            }
            // A call that fails is still logged, so SDK failures expect 1 as well. A count of 0
            // proves that a guard answered before the SDK was reached.
            EXPECT_EQ(simctl::CountCalls(row.call), expected.called ? 1u : 0u);
        }
    }
}

// Some guards test for exactly -1 and let -2 through to the SDK, others stop any negative handle
// shown here. StopRemoteConfig returns 0 for both -1 and -2, so only the call log tells the two
// apart, while StopManualVQD gives -1 for the guard and 0 for the SDK's refusal.
TEST_F(RaidOperatorTest, HandleGuardsTellMinusOneFromOtherNegatives) {
    NET_DVR_NET_DISK_SERACH_RET result{};
    NET_DVR_N_PLUS_ONE_DEVICE_INFO info{};
    const struct {
        const char* name;
        std::function<long()> run;
        long result;
        const char* call;  // null: no SDK call
    } cases[] = {
        {"StopRemoteConfig(-1)", [&] { return m_operator.StopRemoteConfig(-1); }, 0, nullptr},
        {"StopRemoteConfig(-2)", [&] { return m_operator.StopRemoteConfig(-2); }, 0, "NET_DVR_StopRemoteConfig"},
        {"StopManualVQD(-1)", [&] { return m_operator.StopManualVQD(-1); }, -1, nullptr},
        {"StopManualVQD(-2)", [&] { return m_operator.StopManualVQD(-2); }, 0, "NET_DVR_StopRemoteConfig"},
        {"StopIPSANSearch(-1)", [&] { return m_operator.StopIPSANSearch(-1); }, -1, nullptr},
        {"GetNextAddedMachine(-2)", [&] { return m_operator.GetNextAddedMachine(-2, &info); }, -1, nullptr},
        {"NasGetNext(-2)", [&] { return m_operator.NasGetNext(-2, &result); }, -1, "NET_DVR_GetNextRemoteConfig"},
        {"StartManualVQD count 0",
         [&] {
             // The array is valid, so the count alone causes the refusal.
             unsigned c[] = {1};
             return m_operator.StartManualVQD(c, 0);
         },
         -1, nullptr},
        {"StartManualVQD count -2",
         [&] {
             unsigned c[] = {1};
             return m_operator.StartManualVQD(c, -2);
         },
         -1, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        simctl::ClearCallLog();
        EXPECT_EQ(c.run(), c.result);
        // Where no call is expected the whole log must be empty, which also catches a call to some
        // other SDK function.
        if (c.call == nullptr) {
            EXPECT_TRUE(simctl::CallLog().empty());
        } else {
            EXPECT_EQ(simctl::CountCalls(c.call), 1u);
        }
    }
}

// Checks what the operations send and what fetches leave in the caller's record, for a channel
// diagnosis, a NAS search and an IP SAN search in turn.
TEST_F(RaidOperatorTest, DiagnosisSendsFourBytesPerChannelAndFetchesZeroTheRecord) {
    unsigned channels[] = {1, 2, 1};
    const LONG vqd = m_operator.StartManualVQD(channels, 3);
    ASSERT_GE(vqd, 0);
    // SetUp cleared the log, so the start must be the only entry and index 0 below is its request.
    ASSERT_EQ(simctl::CallLog().size(), 1u);
    // Each channel travels as a four-byte little-endian number: 1, 2, 1 become 01000000, 02000000
    // and 01000000, twelve bytes in the order given.
    EXPECT_NE(simctl::CallLog()[0].detail.find("in=010000000200000001000000"), std::string::npos)
        << simctl::CallLog()[0].detail;
    std::vector<long> statuses;
    NET_DVR_VQD_DIAGNOSE_INFO info{};
    // The limit of ten fetches stops the loop when FINISH never comes; the comparison below then
    // fails instead of the test hanging.
    for (long status = 0; status != NET_SDK_GET_NEXT_STATUS_FINISH && statuses.size() < 10;) {
        status = m_operator.ManualVQDInfoNext(vqd, &info);
        statuses.push_back(status);
    }
    // One wait (1001), one result (1000) for each of the three entries, then the end (1002). The
    // repeated channel 1 gets a result of its own.
    EXPECT_EQ(statuses, (std::vector<long>{1001, 1000, 1000, 1000, 1002}));
    EXPECT_EQ(m_operator.StopManualVQD(vqd), 1);

    // A fetch zeroes the 148-byte record even when no result comes; only
    // the storage server at the requested address answers.
    NET_DVR_NET_DISK_SERACH_PARAM nas{};
    std::strcpy(reinterpret_cast<char*>(nas.sIpV4), "192.0.2.97");
    const LONG search = m_operator.StartNasSearch(&nas);
    NET_DVR_NET_DISK_SERACH_RET result;
    // Fills the record with a non-zero pattern, so that zeros found afterwards can only come from
    // the fetch.
    std::memset(&result, 0xEE, sizeof(result));
    EXPECT_EQ(m_operator.NasGetNext(search, &result), NET_SDK_GET_NEXT_STATUS_NEED_WAIT);
    // The range runs over the bytes of the record up to one past its end, so padding and unused
    // fields are checked too.
    EXPECT_TRUE(std::all_of(reinterpret_cast<uint8_t*>(&result), reinterpret_cast<uint8_t*>(&result + 1),
                            [](uint8_t b) { return b == 0; }));
    std::vector<std::string> found;
    // The wait is already used up, so results follow at once. Any status other than SUCCESS ends
    // the loop, which keeps a failing fetch from repeating for ever.
    while (m_operator.NasGetNext(search, &result) == NET_SDK_GET_NEXT_STATUS_SUCCESS) {
        found.push_back(reinterpret_cast<const char*>(result.byDirectory));
    }
    EXPECT_EQ(found, (std::vector<std::string>{"/store-b/record", "/store-b/archive"}));
    EXPECT_EQ(m_operator.StopRemoteConfig(search), 1);

    NET_DVR_IPSAN_SERACH_PARAM ipsan{};
    std::strcpy(reinterpret_cast<char*>(ipsan.sIpV4), "192.0.2.96");
    const LONG directories = m_operator.StartIPSANSearch(&ipsan);
    NET_DVR_IPSAN_SERACH_RET directory;
    std::memset(&directory, 0xEE, sizeof(directory));
    std::vector<long> steps;
    // The same limit of ten as above, here against a search that never reports NOMORE.
    for (long status = 0; status != NET_DVR_DIRECTORY_NOMORE && steps.size() < 10;) {
        status = m_operator.IPSANGetNext(directories, &directory);
        steps.push_back(status);
    }
    // These numbers do not mean the same as in the diagnosis: for a directory search 1002 is still
    // searching, 1000 a directory found and 1001 no more. Code that mixes up the two sets would
    // wait on a finished search.
    EXPECT_EQ(steps, (std::vector<long>{1002, 1000, 1001}));
    // The second fetch delivered a directory into this record, and the last one wiped it. A caller
    // must therefore use or copy a result before it fetches again.
    EXPECT_TRUE(std::all_of(reinterpret_cast<uint8_t*>(&directory), reinterpret_cast<uint8_t*>(&directory + 1),
                            [](uint8_t b) { return b == 0; }))
        << "the end of the search leaves the record zeroed";
    EXPECT_EQ(m_operator.StopIPSANSearch(directories), 1);
}

// Covers searches that fail after a good start, and the way a spare machine is refused, added,
// listed and deleted.
TEST_F(RaidOperatorTest, BrokenSearchesAndRefusedSpareMachinesReportAsTheyShould) {
    NET_DVR_NET_DISK_SERACH_PARAM nas{};
    std::strcpy(reinterpret_cast<char*>(nas.sIpV4), "192.0.2.96");
    const LONG search = m_operator.StartNasSearch(&nas);
    // The session is broken after the start, so the handle is valid and the failure shows only in
    // the fetch, as status FAILED rather than -1.
    simctl::BreakStorageSessions("raid", NET_DVR_NET_DISK_SEARCH);
    NET_DVR_NET_DISK_SERACH_RET result{};
    EXPECT_EQ(m_operator.NasGetNext(search, &result), NET_SDK_GET_NEXT_STATUS_FAILED);

    NET_DVR_IPSAN_SERACH_PARAM ipsan{};
    std::strcpy(reinterpret_cast<char*>(ipsan.sIpV4), "192.0.2.96");
    const LONG directories = m_operator.StartIPSANSearch(&ipsan);
    // The IP SAN search is not a remote-config session with a command of its own, so 0 is passed
    // here; its fetch then reports NET_DVR_DIRECTORY_EXCEPTION.
    simctl::BreakStorageSessions("raid", 0);
    NET_DVR_IPSAN_SERACH_RET directory{};
    EXPECT_EQ(m_operator.IPSANGetNext(directories, &directory), NET_DVR_DIRECTORY_EXCEPTION);

    // A spare machine the device refuses: its error number comes back and is recorded.
    NET_DVR_N_PLUS_ONE_DEVICE_PARAM machine = SpareMachine();
    // The failure names the add command, because NET_DVR_RemoteControl also carries the delete and
    // the invalid-disk and mount operations.
    simctl::FailNextCall("NET_DVR_RemoteControl", NET_DVR_NOSUPPORT, 1, NET_DVR_ADD_N_PLUS_ONE_DEVICE);
    EXPECT_EQ(m_operator.AddSpareMachine(&machine), NET_DVR_NOSUPPORT);
    EXPECT_EQ(ErrorKind(), 1);
    EXPECT_EQ(ErrorCode(), NET_DVR_NOSUPPORT);
    // Added machines are listed until deleted.
    ASSERT_EQ(m_operator.AddSpareMachine(&machine), 0);
    // The same machine is accepted once the armed failure is used up. The listing then gives
    // exactly one entry before FINISH, so the refused attempt left nothing behind.
    const LONG added = m_operator.GetAddedMachine();
    NET_DVR_N_PLUS_ONE_DEVICE_INFO info{};
    EXPECT_EQ(m_operator.GetNextAddedMachine(added, &info), NET_SDK_GET_NEXT_STATUS_SUCCESS);
    EXPECT_STREQ(reinterpret_cast<const char*>(info.sAddress), "192.0.2.99");
    EXPECT_EQ(m_operator.GetNextAddedMachine(added, &info), NET_SDK_GET_NEXT_STATUS_FINISH);
    EXPECT_EQ(m_operator.StopRemoteConfig(added), 1);
    EXPECT_EQ(m_operator.DeleteSpareMachine(&machine), 0);
    // Deleting a machine that is gone is refused by the device, so the error number comes back and
    // not the -1 of a guard.
    EXPECT_EQ(m_operator.DeleteSpareMachine(&machine), NET_DVR_PARAMETER_ERROR);
}

// The list readers see what the operations did.
TEST_F(RaidOperatorTest, ArraysAndVirtualDisksAppearAndGo) {
    // Each list reader has its own login, separate from that of m_operator, and must be given one
    // before GetConfig.
    YKConfig::ArrayListConfig arrays;
    YKConfig::VirtualDiskConfig virtuals;
    arrays.SetUserID(m_raid);
    virtuals.SetUserID(m_raid);
    // Reads the array list afresh at each call and reduces it to the array numbers, so a step can
    // be checked by comparing short vectors.
    auto arrayIds = [&] {
        NET_DVR_ARRAY_LIST list{};
        EXPECT_EQ(arrays.GetConfig(&list, 1), 1);
        const auto* bytes = reinterpret_cast<const uint8_t*>(&list);
        std::vector<int> ids;
        uint32_t count = 0;
        // Count and entries are located by their byte offsets within the list. The count is copied
        // out with memcpy, and only that many entries are read.
        std::memcpy(&count, bytes + NET_DVR_RAID_LIST_COUNT_OFFSET, 4);
        for (uint32_t i = 0; i < count; ++i) {
            ids.push_back(
                reinterpret_cast<const NET_DVR_ARRAY_INFO*>(bytes + NET_DVR_RAID_LIST_ENTRIES_OFFSET)[i].wArrayID);
        }
        return ids;
    };
    // Does the same for virtual disks, by name. The list starts zeroed and is released when the
    // lambda returns.
    auto diskNames = [&] {
        std::unique_ptr<NET_DVR_VD_LIST> list(new NET_DVR_VD_LIST{});
        EXPECT_EQ(virtuals.GetConfig(list.get(), 1), 1);
        const auto* bytes = reinterpret_cast<const uint8_t*>(list.get());
        std::vector<std::string> names;
        uint32_t count = 0;
        std::memcpy(&count, bytes + NET_DVR_RAID_LIST_COUNT_OFFSET, 4);
        for (uint32_t i = 0; i < count; ++i) {
            names.push_back(reinterpret_cast<const char*>(
                reinterpret_cast<const NET_DVR_VD_INFO*>(bytes + NET_DVR_RAID_LIST_ENTRIES_OFFSET)[i].byName));
        }
        return names;
    };
    EXPECT_EQ(arrayIds(), std::vector<int>{1});
    EXPECT_EQ(diskNames(), std::vector<std::string>{"Data"});

    NET_DVR_OPERATE_ARRAY_PARAM single = ArrayParam({3}, NET_DVR_RAID0);
    unsigned long long kib = 0;
    ASSERT_TRUE(m_operator.CalcArraySize(&single, &kib));
    // RAID 0 over one disk has no redundancy, so the whole disk counts: 1000 MB is 1000 * 1024 =
    // 1024000 KiB.
    EXPECT_EQ(kib, 1000ull * 1024);
    ASSERT_TRUE(m_operator.CreateArray(&single));
    EXPECT_EQ(arrayIds(), (std::vector<int>{1, 2}));
    // The request is unchanged, but disk 3 now belongs to array 2 and is no longer free.
    EXPECT_FALSE(m_operator.CreateArray(&single)) << "its disk is taken now";

    NET_DVR_OPERATE_VD_PARAM disk{};
    // Placed on the new array 2, so that it must survive the deletion of array 1 below.
    disk.wArrayID = 2;
    disk.bySlot = 2;
    std::strcpy(reinterpret_cast<char*>(disk.byName), "Spare room");
    ASSERT_TRUE(m_operator.CreatVD(&disk));
    EXPECT_EQ(diskNames(), (std::vector<std::string>{"Data", "Spare room"}));

    // Array 1 takes \"Data\" with it, while array 2 keeps its number instead of moving up to 1.
    ASSERT_TRUE(m_operator.DelArray(1));
    EXPECT_EQ(arrayIds(), std::vector<int>{2});
    EXPECT_EQ(diskNames(), std::vector<std::string>{"Spare room"}) << "an array's virtual disks go with it";
    ASSERT_TRUE(m_operator.DelVD(2));
    EXPECT_TRUE(diskNames().empty());
}

// Asks the SDK directly, so the check does not depend on the operator being tested. It uses EXPECT
// because an ASSERT cannot return from a function with a result; if the read fails, the test goes
// on with a zeroed list, which the callers' own checks then meet.
NET_DVR_PHY_DISK_LIST ReadDisks(LONG login) {
    NET_DVR_PHY_DISK_LIST list{};
    EXPECT_TRUE(NET_DVR_GetPDList(login, &list));
    return list;
}

// Works as ReadDisks does, for arrays. Callers read it again after each step, since the returned
// list is a snapshot.
NET_DVR_ARRAY_LIST ReadArrays(LONG login) {
    NET_DVR_ARRAY_LIST list{};
    EXPECT_TRUE(NET_DVR_GetArrayList(login, &list));
    return list;
}

// Widens the high word before the shift, because shifting a 32-bit value by 32 is undefined. High
// 2 and low 0 give 8589934592 KiB, which is 8 TiB.
uint64_t Kib(DWORD high, DWORD low) { return (static_cast<uint64_t>(high) << 32) | low; }

// The lists as the device sends them: members with their array's number and
// name, free disks in none, capacities and free space in KiB.
TEST_F(RaidOperatorTest, ListsCarryMembersFreeDisksAndCapacitiesInKib) {
    const NET_DVR_PHY_DISK_LIST disks = ReadDisks(m_raid);
    ASSERT_EQ(disks.dwCount, 4u);
    for (int slot = 0; slot < 4; ++slot) {
        SCOPED_TRACE(slot);
        const NET_DVR_PHY_DISK_INFO& disk = disks.struPhyDiskInfo[slot];
        EXPECT_EQ(disk.wPhySlot, slot);
        EXPECT_EQ(Kib(disk.dwCapacityHigh, disk.dwCapacityLow), 1000u * 1024);
        // The scenario puts slots 0, 1 and 2 into array 1, so slot 3 is the free disk and must
        // carry no array number and an empty array name.
        const bool member = slot < 3;
        EXPECT_EQ(disk.byType, member ? NET_DVR_DISK_RAID : NET_DVR_DISK_GENERAL);
        EXPECT_EQ(disk.wArrayID, member ? 1 : NET_DVR_RAID_NO_ARRAY);
        EXPECT_STREQ(reinterpret_cast<const char*>(disk.byArrayName), member ? "Main" : "");
    }
    const NET_DVR_ARRAY_LIST arrays = ReadArrays(m_raid);
    ASSERT_EQ(arrays.dwCount, 1u);
    const NET_DVR_ARRAY_INFO& array = arrays.struArrayInfo[0];
    EXPECT_EQ(array.wArrayID, 1);
    EXPECT_EQ(array.byRaidType, NET_DVR_RAID5);
    EXPECT_EQ(array.byStatus, 0);
    // RAID 5 gives one disk's worth to parity: (3 - 1) * 1000 MB = 2000 MB. With 500 MB used by
    // the virtual disk, 1500 MB stay free.
    EXPECT_EQ(Kib(array.dwCapacityHigh, array.dwCapacityLow), 2000u * 1024);
    EXPECT_EQ(Kib(array.dwFreeSpaceHigh, array.dwFreeSpaceLow), 1500u * 1024) << "the virtual disk takes 500 MB";
    // Stops the test on a wrong count, before three slots are read from the array.
    ASSERT_EQ(array.byPDCount, 3);
    EXPECT_EQ(std::vector<int>(array.wPDSlots, array.wPDSlots + 3), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(array.struBgaInfo.byBgaState, NET_DVR_BGA_STATE_NONE);
}

// A capacity beyond 32 bits of KiB uses the high word.
TEST_F(RaidOperatorTest, LargeDisksFillTheHighWord) {
    std::string error;
    // One disk of 4194304 MB is 4194304 * 1024 = 2^32 KiB, just too large for the low word.
    ASSERT_TRUE(simctl::AddDevice(R"({"id": "big", "address": "192.0.2.98", "password": "Pass1234",
        "deviceType": 202, "raid": {"supported": true, "physicalDisks": 3, "diskCapacityMB": 4194304,
        "arrays": [{"name": "Big", "level": 5, "disks": [0, 1, 2]}]}})",
                                  &error))
        << error;
    NET_DVR_DEVICEINFO_V30 info{};
    const LONG big = NET_DVR_Login_V30("192.0.2.98", 8000, "admin", "Pass1234", &info);
    ASSERT_GE(big, 0);
    const NET_DVR_ARRAY_LIST arrays = ReadArrays(big);
    // RAID 5 over three such disks keeps two for data: 2 * 2^32 KiB, so the high word is 2 and the
    // low word 0. A single disk gives 1 in the high word.
    EXPECT_EQ(arrays.struArrayInfo[0].dwCapacityHigh, 2u);
    EXPECT_EQ(arrays.struArrayInfo[0].dwCapacityLow, 0u);
    EXPECT_EQ(ReadDisks(big).struPhyDiskInfo[0].dwCapacityHigh, 1u);
}

// A member fails; the rebuild takes a free disk in its place and runs on
// the clock until the array is online again.
TEST_F(RaidOperatorTest, RebuildTakesAFreeDiskAndProgressesWithTheClock) {
    // Sets the simulated clock to a fixed time, from which only AdvanceTime moves it on. Progress
    // can then be compared exactly.
    simctl::SetTime(1700000000000);
    NET_DVR_OPERATE_ARRAY_PARAM rebuild = ArrayParam({3}, NET_DVR_RAID5, 1);
    EXPECT_FALSE(m_operator.RebuildArray(&rebuild)) << "nothing to rebuild while every member is there";

    // Slot 1 is the middle member, so its replacement shows whether the order of the members is
    // kept.
    ASSERT_TRUE(simctl::FailRaidDisk("raid", 1));
    EXPECT_FALSE(simctl::FailRaidDisk("raid", 3)) << "a free disk is no member";
    EXPECT_EQ(ReadDisks(m_raid).struPhyDiskInfo[1].byStatus, 3) << "Disk Lost";
    EXPECT_EQ(ReadArrays(m_raid).struArrayInfo[0].byStatus, 3) << "Demotion";

    // Disk 2 is a healthy member of the degraded array and cannot replace another. The refusal has
    // to leave the array as it is, as the valid rebuild follows.
    NET_DVR_OPERATE_ARRAY_PARAM member = ArrayParam({2}, NET_DVR_RAID5, 1);
    EXPECT_FALSE(m_operator.RebuildArray(&member)) << "a member is not free";
    ASSERT_TRUE(m_operator.RebuildArray(&rebuild));
    NET_DVR_ARRAY_INFO array = ReadArrays(m_raid).struArrayInfo[0];
    EXPECT_EQ(array.struBgaInfo.byBga, NET_DVR_BGA_REBUILD);
    EXPECT_EQ(array.struBgaInfo.byBgaState, NET_DVR_BGA_STATE_RUNNING);
    EXPECT_EQ(array.struBgaInfo.wBgaProgress, 0);
    // Disk 3 takes the position of the lost disk 1 and is not appended: {0, 1, 2} becomes {0, 3,
    // 2}. The members change when the rebuild starts, not when it ends.
    EXPECT_EQ(std::vector<int>(array.wPDSlots, array.wPDSlots + array.byPDCount), (std::vector<int>{0, 3, 2}));
    const NET_DVR_PHY_DISK_LIST disks = ReadDisks(m_raid);
    EXPECT_EQ(disks.struPhyDiskInfo[3].byType, NET_DVR_DISK_RAID);
    EXPECT_EQ(disks.struPhyDiskInfo[3].wArrayID, 1);
    EXPECT_EQ(disks.struPhyDiskInfo[1].wArrayID, NET_DVR_RAID_NO_ARRAY) << "the lost disk left the array";

    // Half of the task's time gives 50 percent, and the second half completes it. The array has to
    // be read again each time, since earlier copies do not change.
    simctl::AdvanceTime(simctl::kRaidTaskMs / 2);
    EXPECT_EQ(ReadArrays(m_raid).struArrayInfo[0].struBgaInfo.wBgaProgress, 50);
    simctl::AdvanceTime(simctl::kRaidTaskMs / 2);
    array = ReadArrays(m_raid).struArrayInfo[0];
    EXPECT_EQ(array.byStatus, 0) << "online";
    EXPECT_EQ(array.struBgaInfo.byBgaState, NET_DVR_BGA_STATE_NONE);
}

// The request names just the disks to add, not the full set of members. Each refused request is
// wrong in one respect, so a passing case points to one rule.
TEST_F(RaidOperatorTest, MigrationAddsTheNamedFreeDisksAndTakesTheLevel) {
    simctl::SetTime(1700000000000);
    struct SCase {
        const char* what;
        NET_DVR_OPERATE_ARRAY_PARAM param;
    };
    NET_DVR_OPERATE_ARRAY_PARAM tooMany = ArrayParam({3}, NET_DVR_RAID6, 1);
    // Only one slot is filled but the count claims 17, so the request must be refused on its count
    // and not on the disks it names.
    tooMany.byPDCount = 17;
    const SCase refused[] = {
        {"a member named again", ArrayParam({2}, NET_DVR_RAID6, 1)},
        {"no disk", ArrayParam({}, NET_DVR_RAID6, 1)},
        {"a count past the slots", tooMany},
        {"an array not listed", ArrayParam({3}, NET_DVR_RAID6, 4)},
        {"a level four disks cannot take", ArrayParam({3}, NET_DVR_RAID60, 1)},
    };
    for (const SCase& c : refused) {
        SCOPED_TRACE(c.what);
        // The table is const, so each call gets a writable copy of its own.
        NET_DVR_OPERATE_ARRAY_PARAM param = c.param;
        EXPECT_FALSE(m_operator.MigrateArray(&param));
    }
    NET_DVR_OPERATE_ARRAY_PARAM migrate = ArrayParam({3}, NET_DVR_RAID6, 1);
    ASSERT_TRUE(m_operator.MigrateArray(&migrate));
    const NET_DVR_ARRAY_INFO array = ReadArrays(m_raid).struArrayInfo[0];
    EXPECT_EQ(array.byRaidType, NET_DVR_RAID6);
    // Three members plus the one named disk. This also shows that the refused requests added
    // nothing.
    EXPECT_EQ(array.byPDCount, 4);
    // RAID 6 gives two disks to parity: (4 - 2) * 1000 MB = 2000 MB, the same as RAID 5 over
    // three. The extra disk buys redundancy and no space.
    EXPECT_EQ(Kib(array.dwCapacityHigh, array.dwCapacityLow), 2000u * 1024);
    EXPECT_EQ(array.struBgaInfo.byBga, NET_DVR_BGA_MIGRATE);
    EXPECT_EQ(ReadDisks(m_raid).struPhyDiskInfo[3].byType, NET_DVR_DISK_RAID);
    // Level and members are already new while the migration still runs; only the background state
    // waits for the full task time.
    simctl::AdvanceTime(simctl::kRaidTaskMs);
    EXPECT_EQ(ReadArrays(m_raid).struArrayInfo[0].struBgaInfo.byBgaState, NET_DVR_BGA_STATE_NONE);
}

// Follows disk 3 from free to array spare, back to free and on to global spare, with the refused
// requests first.
TEST_F(RaidOperatorTest, SparesByKind) {
    // Kind 0 withdraws a spare, 1 makes a global one and 2 one for the array named. Global and
    // withdrawn spares pass NET_DVR_RAID_NO_ARRAY.
    auto spare = [&](int slot, int kind, int arrayId) {
        NET_DVR_SPARE_DISK_PARAM param{};
        param.wPhySlot = static_cast<WORD>(slot);
        param.wArrayID = static_cast<WORD>(arrayId);
        param.bySpareType = static_cast<BYTE>(kind);
        return m_operator.SetSpareDisk(&param) != FALSE;
    };
    EXPECT_FALSE(spare(0, 1, NET_DVR_RAID_NO_ARRAY)) << "a member is no spare";
    EXPECT_FALSE(spare(3, 2, 7)) << "no array 7";
    EXPECT_FALSE(spare(3, 0, NET_DVR_RAID_NO_ARRAY)) << "not a spare yet";
    ASSERT_TRUE(spare(3, 2, 1));
    NET_DVR_PHY_DISK_INFO disk = ReadDisks(m_raid).struPhyDiskInfo[3];
    EXPECT_EQ(disk.byType, NET_DVR_DISK_ARRAY_SPARE);
    EXPECT_EQ(disk.wArrayID, 1);
    NET_DVR_ARRAY_INFO array = ReadArrays(m_raid).struArrayInfo[0];
    // The spare is seen from both sides, on the disk and in its array. The count must be right
    // before the first spare slot is read.
    ASSERT_EQ(array.bySpareCount, 1);
    EXPECT_EQ(array.wSpareSlots[0], 3);

    // Withdraws the spare before it gets the other kind; the array must forget it at once.
    ASSERT_TRUE(spare(3, 0, NET_DVR_RAID_NO_ARRAY));
    EXPECT_EQ(ReadArrays(m_raid).struArrayInfo[0].bySpareCount, 0);
    ASSERT_TRUE(spare(3, 1, NET_DVR_RAID_NO_ARRAY));
    disk = ReadDisks(m_raid).struPhyDiskInfo[3];
    EXPECT_EQ(disk.byType, NET_DVR_DISK_GLOBAL_SPARE);
    EXPECT_EQ(disk.wArrayID, NET_DVR_RAID_NO_ARRAY);
}

// How a quick configuration ends is the device's: a run that does not end
// in 100 builds nothing; a failing query fails; closing counts.
TEST_F(RaidOperatorTest, QuickConfigurationEndsAsTheDeviceSays) {
    simctl::SetTime(1700000000000);
    char name[] = "Quick";
    // The run's outcome value is also the state it must report at the end. 400 and 500 end it
    // without an array, 100 with one.
    for (const DWORD end : {400u, 500u, 100u}) {
        SCOPED_TRACE(end);
        // The run ending in 100 would find the RAID changed if an earlier one had built something,
        // so each starts from the snapshot.
        Restore();
        simctl::SetFastConfigOutcome("raid", end);
        const LONG quick = m_operator.RaidFastConfig(name);
        ASSERT_GE(quick, 0);
        EXPECT_EQ(simctl::OpenFastConfigs(), 1);
        DWORD state = 0;
        // One millisecond before the end the state is still 99, whatever the outcome will be; the
        // next millisecond turns it into the outcome.
        simctl::AdvanceTime(simctl::kFastConfigMs - 1);
        ASSERT_TRUE(NET_DVR_FastConfigProcess(quick, &state));
        EXPECT_EQ(state, 99u);
        simctl::AdvanceTime(1);
        ASSERT_TRUE(NET_DVR_FastConfigProcess(quick, &state));
        EXPECT_EQ(state, end);
        // The scenario's array is there in each case. Only the run ending in 100 adds a second
        // one.
        EXPECT_EQ(ReadArrays(m_raid).dwCount, end == 100 ? 2u : 1u);
        EXPECT_TRUE(NET_DVR_CloseFastConfig(quick));
        EXPECT_EQ(simctl::OpenFastConfigs(), 0);
    }
    Restore();
    // The third argument makes the queries fail, while starting and closing still work.
    simctl::SetFastConfigOutcome("raid", 100, true);
    const LONG quick = m_operator.RaidFastConfig(name);
    DWORD state = 77;
    EXPECT_FALSE(NET_DVR_FastConfigProcess(quick, &state));
    // A failed query leaves the caller's variable alone, so 77 is still there. A caller must look
    // at the return value before it uses the state.
    EXPECT_EQ(state, 77u);
    EXPECT_FALSE(NET_DVR_FastConfigProcess(quick, nullptr));
    EXPECT_TRUE(NET_DVR_CloseFastConfig(quick));
}

// Collects what callbacks report. They arrive on other threads, so both vectors are touched only
// under the mutex, and they grow together with one entry per report.
struct SReports {
    std::mutex mutex;
    std::vector<std::pair<LONG, DWORD>> statuses;
    std::vector<std::thread::id> threads;
};

// The callback given to scans and pull-outs. It runs on the reporting thread and finds its
// SReports through the user pointer, so that object must outlive the last report.
void Record(LONG handle, DWORD status, void* user) {
    auto* reports = static_cast<SReports*>(user);
    std::lock_guard<std::mutex> lock(reports->mutex);
    reports->statuses.emplace_back(handle, status);
    reports->threads.push_back(std::this_thread::get_id());
}

// Starts each operation with a callback and compares the statuses in order, together with the
// handle and the thread they came with.
TEST_F(RaidOperatorTest, ScansAndPullOutsReportOnAThreadOfTheirOwn) {
    std::string error;
    ASSERT_TRUE(simctl::AddDevice(R"({"id": "plain", "address": "192.0.2.98", "password": "Pass1234",
        "deviceType": 2201})",
                                  &error))
        << error;
    NET_DVR_DEVICEINFO_V30 info{};
    const LONG plain = NET_DVR_Login_V30("192.0.2.98", 8000, "admin", "Pass1234", &info);
    // An operation that cannot be done still starts with a valid handle and fails through its
    // callback. The final status depends on the operation: without RAID a scan reports 4 and a
    // pull-out 5, while 4 from a pull-out answers a missing array.
    const struct {
        const char* name;
        LONG login;
        std::function<LONG(YKConfig::RaidOperator&, SReports*)> start;
        std::vector<DWORD> statuses;
        // clang-format off
    } cases[] = {
        {"scan", m_raid, [](YKConfig::RaidOperator& op, SReports* r) { return op.ScanRaidStart(Record, r); }, {3, 1}},
        {"scan without RAID", plain,
         [](YKConfig::RaidOperator& op, SReports* r) { return op.ScanRaidStart(Record, r); }, {4}},
        {"pull-out", m_raid,
         [](YKConfig::RaidOperator& op, SReports* r) { return op.RaidPullDiskStart(1, Record, r); }, {3, 1}},
        {"pull-out from a missing array", m_raid,
         [](YKConfig::RaidOperator& op, SReports* r) { return op.RaidPullDiskStart(7, Record, r); }, {4}},
        {"pull-out without RAID", plain,
         [](YKConfig::RaidOperator& op, SReports* r) { return op.RaidPullDiskStart(1, Record, r); }, {5}},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SReports reports;
        m_operator.m_lUserID = c.login;
        const LONG handle = c.start(m_operator, &reports);
        ASSERT_GE(handle, 0);
        // Waits for the reports to finish. Without it the list could be read half filled, or the
        // callbacks could write to an object whose iteration has ended.
        simctl::WaitIdle();
        std::lock_guard<std::mutex> lock(reports.mutex);
        std::vector<DWORD> statuses;
        for (const auto& report : reports.statuses) {
            // Reports carry the handle that the start returned, so a callback shared by several
            // operations can tell them apart.
            EXPECT_EQ(report.first, handle);
            statuses.push_back(report.second);
        }
        EXPECT_EQ(statuses, c.statuses);
        for (const std::thread::id& thread : reports.threads) {
            EXPECT_NE(thread, std::this_thread::get_id());
        }
    }
    simctl::Reset();  // joins the reporting threads before `reports` goes
}

// Checks an upgrade that is scripted to fail after four seconds, then a quick configuration on a
// second operator.
TEST_F(RaidOperatorTest, UpgradesProgressOnTheClockAndEndAsScripted) {
    simctl::SetTime(1700000000000);
    ASSERT_TRUE(simctl::SetUpgradeOutcome("raid", NET_DVR_UPGRADE_FAILED, 4000));
    char file[] = "/tmp/adapter.bin";
    // The temporary stream is destroyed at the end of the statement, so the file is written and
    // closed before the upgrade needs it.
    std::ofstream(file) << "firmware";
    const LONG upgrade = m_operator.AdapterUpgrade(file);
    ASSERT_GE(upgrade, 0);
    EXPECT_EQ(NET_DVR_GetUpgradeState(upgrade), NET_DVR_UPGRADE_RUNNING);
    EXPECT_EQ(NET_DVR_GetUpgradeProgress(upgrade), 0);
    simctl::AdvanceTime(1000);
    // 1000 of 4000 ms are 25 percent. The next 3000 ms complete the time, and the state becomes
    // the scripted failure.
    EXPECT_EQ(NET_DVR_GetUpgradeProgress(upgrade), 25);
    simctl::AdvanceTime(3000);
    EXPECT_EQ(NET_DVR_GetUpgradeState(upgrade), NET_DVR_UPGRADE_FAILED);
    EXPECT_TRUE(NET_DVR_CloseUpgradeHandle(upgrade));
    // Once closed, the handle is unknown and its state is -1, so the final state must be read
    // before closing.
    EXPECT_EQ(NET_DVR_GetUpgradeState(upgrade), -1);

    char name[] = "Quick";
    // A new operator needs nothing but the login in m_lUserID. Handles belong to the SDK, which is
    // why the query and close calls below use no operator.
    YKConfig::RaidOperator fresh;
    fresh.m_lUserID = m_raid;
    const LONG quick = fresh.RaidFastConfig(name);
    ASSERT_GE(quick, 0);
    // Starts from 77 so that the 0 read at the start of the run is known to have been written by
    // the query.
    DWORD state = 77;
    ASSERT_TRUE(NET_DVR_FastConfigProcess(quick, &state));
    EXPECT_EQ(state, 0u);
    simctl::AdvanceTime(10000);
    ASSERT_TRUE(NET_DVR_FastConfigProcess(quick, &state));
    EXPECT_EQ(state, 100u);
    EXPECT_TRUE(NET_DVR_CloseFastConfig(quick));
}

// Looks up the operator by its number and creates it through the row's factory, as code that knows
// only the number would.
TEST(OperationConfigRowsTest, RaidOperatorIsTheFirstRow) {
    ASSERT_FALSE(YKConfig::OperationConfigRows().empty());
    const YKConfig::SOperationConfigRow* row = YKConfig::FindOperationConfigRow(16389);
    ASSERT_NE(row, nullptr);
    EXPECT_STREQ(row->className, "RaidOperator");
    // The object made by create belongs to the caller, so it goes straight into a unique_ptr,
    // which deletes it through the base class.
    std::unique_ptr<YKConfig::AbsOperationConfig> operation(row->create());
    // The class name in the row is only text; the cast proves that the factory really makes a
    // RaidOperator.
    ASSERT_NE(dynamic_cast<YKConfig::RaidOperator*>(operation.get()), nullptr);
    // A new operation has no login. Until m_lUserID is set, operations with a login guard make no
    // SDK call.
    EXPECT_EQ(operation->m_lUserID, -1);
    // A number without a row gives null rather than some default row, so callers must test the
    // result.
    EXPECT_EQ(YKConfig::FindOperationConfigRow(16384), nullptr);
}

}  // namespace
}  // namespace raidoperator
