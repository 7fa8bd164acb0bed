// The batch add of devices found by the search: refusals, login failures,
// the limits, cancelling, the import into groups, and how the worker hands
// model changes to the GUI thread.
#include "ui/AddDeviceFixture.h"

#include <memory>
#include <thread>

#include "BusinessRelated/CErrorInfoMgr.h"
#include "InfoMgr/NVRMgr/NVR/CNVR.h"

namespace kelotest {
namespace {

using Kelo7310::CHandle;

class AddDeviceThreadTest : public AddDeviceFixture {
protected:
    static QList<UiORBIS_DEVICE_INFO> List(std::initializer_list<const char*> addresses) {
        QList<UiORBIS_DEVICE_INFO> list;
        for (const char* address : addresses) {
            list.append(Found(address));
        }
        return list;
    }
    // The records written since the set-up, their times left out: the
    // clock moved while the batch ran.
    std::vector<OperationRow> NewOperationRows() {
        std::vector<OperationRow> rows = OperationRows();
        rows.erase(rows.begin(), rows.begin() + static_cast<long>(m_logsBefore));
        for (OperationRow& row : rows) {
            EXPECT_GE(row.time, kBusinessTestNow);
            row.time = 0;
        }
        return rows;
    }
    static QString ErrorText(unsigned int code) {
        return Kelo7310::CSingleton<CErrorInfoMgr>::Instance()->GetErrorInfo(
            Kelo7310::CErrorMgr::CreateModuleCode(Kelo7310::CErrorMgr::EMM_INFOMGR, Kelo7310::CErrorMgr::EMS_CLIENT),
            code);
    }
};

TEST_F(AddDeviceThreadTest, RefusesBadInputBeforeCreatingAnything) {
    ASSERT_FALSE(Mgr()->CreateDeviceByIP("192.0.2.22", "203.0.113.7", 8000, "admin", "x", "").Empty());
    const std::string takenAddress = m_recorder->GetDeviceData().Address;
    struct Case {
        const char* why;
        UiORBIS_DEVICE_INFO device;
        const char* user;
        const char* password;
    } cases[] = {
        {"no address", Found(""), "admin", "Pass1234"},
        {"apostrophe in the address", Found("192.0.2.2'1"), "admin", "Pass1234"},
        {"no user name", Found("192.0.2.21"), "", "Pass1234"},
        {"apostrophe in the user name", Found("192.0.2.21"), "ad'min", "Pass1234"},
        {"apostrophe in the password", Found("192.0.2.21"), "admin", "Pass'1234"},
        {"port 0", Found("192.0.2.21", 0), "admin", "Pass1234"},
        {"not an IP address", Found("cam.example"), "admin", "Pass1234"},
        {"a device of that name", Found("192.0.2.22"), "admin", "Pass1234"},
        {"a device at that address and port", Found(takenAddress.c_str()), "admin", "Pass1234"},
    };
    const int devicesBefore = RegisteredDevices();
    for (const Case& c : cases) {
        CAddDeviceThread worker({c.device}, c.user, c.password, CAddDeviceThread::KindEncoder, false);
        QStringList failed;
        bool ended = false;
        QObject::connect(
            &worker, &CAddDeviceThread::SignalAddEnd, &worker,
            [&](const QList<unsigned int>&, const QStringList& names, bool) { failed = names; }, Qt::DirectConnection);
        QObject::connect(
            &worker, &CAddDeviceThread::SignalOver, &worker, [&]() { ended = true; }, Qt::DirectConnection);
        worker.start();
        worker.wait();
        EXPECT_TRUE(ended) << c.why;
        EXPECT_EQ(QStringList{OrbisSearchRules::FieldText(c.device.szIpv4)}, failed) << c.why;
    }
    EXPECT_EQ(devicesBefore, RegisteredDevices());
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_Login_V30"));
    EXPECT_TRUE(NewOperationRows().empty());
}

TEST_F(AddDeviceThreadTest, AddsListsArmsAndRemembersEachDevice) {
    const QList<UiORBIS_DEVICE_INFO> devices = {Found("192.0.2.21"), Found("192.0.2.99"), Found("192.0.2.21")};
    const Outcome outcome = RunBatch(devices, CAddDeviceThread::KindEncoder, false);

    EXPECT_EQ((std::vector<std::string>{"add", "over"}), outcome.order) << "no import summary without import";
    EXPECT_EQ(QStringList{"192.0.2.21"}, outcome.failed) << "the second of one address is a duplicate name";
    EXPECT_FALSE(outcome.max);
    ASSERT_EQ(2, outcome.added.size()) << "a device that cannot log in is still registered";
    const CHandle<Kelo7310::CDevice> camera = Mgr()->FindDevice(outcome.added[0]);
    const CHandle<Kelo7310::CDevice> absent = Mgr()->FindDevice(outcome.added[1]);
    ASSERT_FALSE(camera.Empty());
    ASSERT_FALSE(absent.Empty());
    EXPECT_EQ("192.0.2.21", camera->GetName());
    EXPECT_TRUE(camera->IsLogin());
    EXPECT_FALSE(absent->IsLogin());
    for (const auto& device : {camera, absent}) {
        EXPECT_FALSE(Kelo7310::CSingleton<Kelo7310::CAlarmMgr>::Instance()->FindGuard(device).Empty());
        EXPECT_GE(Devices()->GetDeviceRowIndex(device), 0);
    }
    EXPECT_EQ(std::vector<QString>{}, Reported()) << "a plain login failure adds no event row";

    const auto* remembered = Kelo7310::CSingleton<CTemporaryMgr>::Instance();
    EXPECT_EQ("admin", remembered->GetValue("Device/UserName", QString()).toString());
    EXPECT_EQ("Pass1234", remembered->GetValue("Device/Password", QString()).toString());

    const unsigned user = RootKey();
    EXPECT_EQ((std::vector<OperationRow>{{kNoKey, kNoKey, kNoKey, 0, 0, "Add Device", user},
                                         {kNoKey, kNoKey, kNoKey, 0, 0, "Add Device", user}}),
              NewOperationRows());
}

TEST_F(AddDeviceThreadTest, ReportedLoginFailuresAddTheirEventRow) {
    // An encoding device that turns out to be a decoder.
    Outcome outcome = RunBatch(List({"192.0.2.30"}), CAddDeviceThread::KindEncoder, false);
    EXPECT_EQ(1, outcome.added.size());
    EXPECT_TRUE(outcome.failed.isEmpty());
    QCoreApplication::processEvents();
    ASSERT_EQ(m_rowsBefore + 1, Events()->rowCount());
    EXPECT_EQ(ErrorText(65802), Events()->index(0, 1).data().toString());

    // Storage servers: a camera is none, and one seen under another entry
    // already is refused by its serial number.
    ASSERT_FALSE(Nvrs()->CreateNVRByIP("first", "192.0.2.50", 8000, "admin", "Pass1234").Empty());
    ASSERT_TRUE(Nvrs()->FindNVR(std::string("first"))->Login());
    // The same server, moved to another address.
    ASSERT_TRUE(simctl::RemoveDevice("store"));
    std::string error;
    ASSERT_TRUE(simctl::AddDevice(R"({ "id": "moved", "address": "192.0.2.51", "password": "Pass1234",
                                      "serial": "SN-STORE", "deviceType": 202 })",
                                  &error))
        << error;
    const int rows = Events()->rowCount();
    outcome = RunBatch(List({"192.0.2.21", "192.0.2.51"}), CAddDeviceThread::KindStorageServer, false);
    EXPECT_TRUE(outcome.added.isEmpty()) << "no keys for storage servers";
    EXPECT_TRUE(outcome.failed.isEmpty());
    EXPECT_EQ((std::vector<std::string>{"add", "over"}), outcome.order);
    QCoreApplication::processEvents();
    ASSERT_EQ(rows + 2, Events()->rowCount());
    EXPECT_EQ(ErrorText(327946), Events()->index(0, 1).data().toString());
    EXPECT_EQ(ErrorText(327945), Events()->index(1, 1).data().toString());
    EXPECT_EQ(2, Servers()->rowCount()) << "both stay registered and listed";
    const auto* remembered = Kelo7310::CSingleton<CTemporaryMgr>::Instance();
    EXPECT_EQ("admin", remembered->GetValue("NVR/UserName", QString()).toString());
    const std::vector<OperationRow> logs = NewOperationRows();
    ASSERT_EQ(3u, logs.size());
    EXPECT_EQ(4, logs[2].type);
    EXPECT_EQ("Add NVR", logs[2].content);
}

TEST_F(AddDeviceThreadTest, LimitNamesEveryDeviceNotTried) {
    for (int i = RegisteredDevices(); i < CAddDeviceThread::kMaxDevices; ++i) {
        ASSERT_FALSE(Mgr()
                         ->CreateDeviceByIP("filler" + std::to_string(i),
                                            "10.9." + std::to_string(i / 200) + "." + std::to_string(i % 200 + 1), 8000,
                                            "admin", "x", "")
                         .Empty());
    }
    Outcome outcome = RunBatch(List({"192.0.2.21", "192.0.2.22"}), CAddDeviceThread::KindEncoder, false);
    EXPECT_TRUE(outcome.max);
    EXPECT_TRUE(outcome.added.isEmpty());
    EXPECT_EQ((QStringList{"192.0.2.21", "192.0.2.22"}), outcome.failed);
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_Login_V30"));

    for (int i = 0; i < CAddDeviceThread::kMaxStorageServers; ++i) {
        ASSERT_FALSE(
            Nvrs()
                ->CreateNVRByIP("nvr" + std::to_string(i), "10.8.0." + std::to_string(i + 1), 8000, "admin", "x")
                .Empty());
    }
    outcome = RunBatch(List({"192.0.2.50"}), CAddDeviceThread::KindStorageServer, false);
    EXPECT_TRUE(outcome.max);
    EXPECT_EQ(QStringList{"192.0.2.50"}, outcome.failed);
}

TEST_F(AddDeviceThreadTest, CancelFinishesTheDeviceInHandAndTriesNoMore) {
    simctl::SetCallLatency("NET_DVR_Login_V30", 1000);
    const int before = RegisteredDevices();
    const QList<UiORBIS_DEVICE_INFO> five = {Found("192.0.2.21"), Found("192.0.2.22"), Found("192.0.2.32"),
                                             Found("192.0.2.10"), Found("192.0.2.11", 8010)};
    const Outcome outcome =
        RunBatch(five, CAddDeviceThread::KindEncoder, false, "Pass1234", [before](CAddDeviceThread& worker) {
            // The third device exists: its login is under way.
            if (RegisteredDevices() < before + 3) {
                return false;
            }
            worker.OnStopThread();
            return true;
        });
    EXPECT_EQ(3, outcome.added.size());
    EXPECT_EQ((QStringList{"192.0.2.10", "192.0.2.11"}), outcome.failed);
    EXPECT_EQ(3u, simctl::CountCalls("NET_DVR_Login_V30"));
    EXPECT_TRUE(Mgr()->FindDevice(std::string("192.0.2.32"))->IsLogin()) << "the third was finished";
}

TEST_F(AddDeviceThreadTest, ImportCreatesTheGroupInEveryModelInOrder) {
    const Outcome outcome = RunBatch(List({"192.0.2.10", "192.0.2.99"}), CAddDeviceThread::KindEncoder, true);
    EXPECT_EQ((std::vector<std::string>{"add", "import", "over"}), outcome.order);
    EXPECT_EQ(QStringList{"192.0.2.99: Failed to connect to the device."}, outcome.importFailed);

    const CHandle<Kelo7310::CGroup> group = Groups()->FindGroup(std::string("192.0.2.10"));
    ASSERT_FALSE(group.Empty());
    const CHandle<Kelo7310::CDevice> recorder = Mgr()->FindDevice(std::string("192.0.2.10"));
    std::vector<CHandle<Kelo7310::CChannel>> enabled;
    recorder->GetEnableChannels(enabled);
    ASSERT_FALSE(enabled.empty());
    EXPECT_EQ(enabled.size(), StreamNames(group).size());
    EXPECT_TRUE(Groups()->FindGroup(std::string("192.0.2.99")).Empty()) << "nothing imported without a login";

    std::vector<int> order;
    for (const ModelRow& row : m_rows) {
        EXPECT_TRUE(row.onGuiThread) << "model " << row.model;
        if (row.model != CModelManager::kDeviceModel) {
            order.push_back(row.model);
        }
    }
    EXPECT_EQ((std::vector<int>{CModelManager::kGroupModel, CModelManager::kEmapModel,
                                CModelManager::kMainviewGroupModel, CModelManager::kPlaybackGroupModel}),
              order);

    // The group's record is written on the GUI thread, whenever the group
    // model took the group; the worker's own records keep their order.
    std::vector<OperationRow> logs = NewOperationRows();
    std::vector<int> types;
    for (const OperationRow& row : logs) {
        if (row.type == 100) {
            EXPECT_EQ((OperationRow{kNoKey, group->GetLSH(), kNoKey, 0, 100, "Add Group", RootKey()}), row);
        } else {
            types.push_back(row.type);
        }
    }
    EXPECT_EQ(logs.size(), types.size() + 1);
    std::vector<int> expected(enabled.size(), 103);  // the recorder's cameras, then the recorder
    expected.push_back(0);
    expected.push_back(0);  // the absent device
    EXPECT_EQ(expected, types);
}

TEST_F(AddDeviceThreadTest, ImportStopsAtTheLimits) {
    // A group of the device's name that is full already.
    const CHandle<Kelo7310::CDevice> big = OfflineDevice("big", CAddDeviceThread::kMaxCamerasInGroup);
    const CHandle<Kelo7310::CGroup> full = Groups()->CreateGroup("192.0.2.10");
    for (const auto& channel : Channels(big)) {
        ASSERT_FALSE(full->CreateStream(channel, static_cast<unsigned long>(-1)).Empty());
    }
    // One camera short of every limit for the camera; groups up to the limit
    // for the next device.
    const CHandle<Kelo7310::CGroup> almost = Groups()->CreateGroup("192.0.2.21");
    Outcome outcome = RunBatch(List({"192.0.2.10", "192.0.2.21"}), CAddDeviceThread::KindEncoder, true);
    EXPECT_EQ(QStringList{"192.0.2.10: This group has maximum cameras."}, outcome.importFailed);
    EXPECT_EQ(1u, StreamNames(almost).size()) << "appended to the existing group";

    std::vector<CHandle<Kelo7310::CGroup>> groups;
    Groups()->GetAllGroups(groups);
    for (size_t i = groups.size(); i < static_cast<size_t>(CAddDeviceThread::kMaxGroups); ++i) {
        ASSERT_FALSE(Groups()->CreateGroup("g" + std::to_string(i)).Empty());
    }
    outcome = RunBatch(List({"192.0.2.22"}), CAddDeviceThread::KindEncoder, true);
    EXPECT_EQ(QStringList{"192.0.2.22: Group number already achieved maximum."}, outcome.importFailed);
}

TEST_F(AddDeviceThreadTest, TheGuiThreadMayWaitInTheDestructor) {
    simctl::SetCallLatency("NET_DVR_Login_V30", 1000);
    const int before = RegisteredDevices();
    {
        auto worker = std::make_unique<CAddDeviceThread>(List({"192.0.2.21"}), "admin", "Pass1234",
                                                         CAddDeviceThread::KindEncoder, true);
        worker->start();
        // The GUI thread serves none of its events until the worker is gone:
        // the clock moves on another thread until the device is registered,
        // and for the destructor's wait alone.
        std::thread([&] {
            EXPECT_TRUE(kelotest::AdvanceClockUntil([&] { return RegisteredDevices() != before; }));
        }).join();
        // The destructor waits for the login while model changes are pending.
        ASSERT_TRUE(kelotest::AdvanceClockDuring([&] { worker.reset(); }));
    }
    EXPECT_EQ(-1, Devices()->GetDeviceRowIndex(Mgr()->FindDevice(std::string("192.0.2.21"))))
        << "not before the GUI thread runs again";
    QCoreApplication::processEvents();
    EXPECT_NE(-1, Devices()->GetDeviceRowIndex(Mgr()->FindDevice(std::string("192.0.2.21"))));
    EXPECT_EQ(2, GroupTree()->GroupCount()) << "the hall, and the camera's new group";
}

}  // namespace
}  // namespace kelotest
