#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "Public/CError.h"
#include "Public/CErrorMgr.h"
#include "Public/CObserver.h"
#include "Public/CSingleton.h"
#include "module/SimDBFixture.h"

namespace {

using Kelo7310::CErrorMgr;
using Kelo7310::CHandle;
using Kelo7310::CNVR;
using Kelo7310::CNVRMgr;
using Kelo7310::CObservableNVR;
using Kelo7310::CSingleton;
using Kelo7310::LoginType;
using Kelo7310::tagNVRData;
using kelotest::SetText;

// Two storage servers, an ordinary recorder and a name server that knows
// "pc-nvr-2" only by its registered name and "pc-nvr-1" by its serial.
const char kNVRScenario[] = R"({
  "devices": [
    { "id": "pc-nvr-1", "address": "192.0.2.50", "password": "Pass1234", "serial": "SN-PCNVR-1",
      "deviceType": 202, "ipChannels": 8, "firstIpChannel": 33 },
    { "id": "pc-nvr-2", "address": "192.0.2.52", "port": 8002, "password": "Pass1234", "serial": "SN-PCNVR-2",
      "deviceType": 202, "ipChannels": 4, "firstIpChannel": 17 },
    { "id": "dvr", "address": "192.0.2.51", "password": "Pass1234", "deviceType": 2201, "analogChannels": 4 }
  ],
  "addressServers": [
    { "id": "names", "address": "192.0.2.70", "port": 7071,
      "devices": [ { "device": "pc-nvr-2", "name": "site-b", "serial": false }, { "device": "pc-nvr-1" } ] }
  ]
})";

uint64_t ClientError(unsigned int code) {
    return CErrorMgr::CreateErrorCode(CErrorMgr::EMM_INFOMGR, CErrorMgr::EMS_CLIENT, code);
}

// The states a server published to the observers of a handle, in order.
class NVRStates : public Kelo7310::CObserver {
public:
    explicit NVRStates(const CHandle<CNVR>& nvr) : m_handle(nvr), m_nvr(nvr.CurrentLink()) {
        RegisterWith(m_handle.GetObservable());
    }
    ~NVRStates() override { UnregisterWith(m_handle.GetObservable()); }
    void Update() override {
        if (!m_handle.Empty()) {
            states.push_back(m_nvr->GetState());
        }
    }
    std::vector<int> states;

private:
    CHandle<CNVR> m_handle;
    const CNVR* m_nvr;
};

class NVRMgrTest : public kelotest::SimDBFixture {
protected:
    void SetUp() override {
        SimDBFixture::SetUp();
        LoadWorld(kNVRScenario);
        Mgr()->InitNVRMgr();
    }
    void TearDown() override {
        Mgr()->UninitNVRMgr();
        SimDBFixture::TearDown();
    }
    static CNVRMgr* Mgr() { return CSingleton<CNVRMgr>::Instance(); }

    static CHandle<CNVR> Create(const char* name, LoginType::Type type, const char* address, unsigned short port,
                                const char* identifier = "", const char* idAtNameServer = "") {
        tagNVRData data;
        SetText(data.Name, name);
        SetText(data.Address, address);
        data.Port = port;
        SetText(data.UserName, "admin");
        SetText(data.UserPwd, "Pass1234");
        SetText(data.Identifier, identifier);
        SetText(data.IPServerAddr, "192.0.2.70");
        SetText(data.IDForLoginIPServer, idAtNameServer);
        data.LoginType = type;
        return Mgr()->CreateNVR(data);
    }
};

TEST_F(NVRMgrTest, LoginOutcomes) {
    m_hosts.Add("nvr1.example", "192.0.2.50");
    struct SCase {
        const char* what;
        LoginType::Type type;
        const char* address;
        unsigned short port;
        const char* idAtNameServer;
        uint64_t error;  // 0: logged in
        const char* loggedInAt;
    } const cases[] = {
        {"storage server by address", LoginType::IPAddress, "192.0.2.50", 8000, "", 0, "192.0.2.50"},
        {"ordinary recorder", LoginType::IPAddress, "192.0.2.51", 8000, "", ClientError(0x50109), nullptr},
        {"host name resolves", LoginType::CommonDomain, "nvr1.example", 8000, "", 0, "nvr1.example"},
        {"host name unknown", LoginType::CommonDomain, "nowhere.example", 8000, "", ClientError(0x50102), nullptr},
        {"name server knows the name only", LoginType::PrivateDomain, "", 8002, "site-b", 0, "192.0.2.52"},
        {"name server knows the serial", LoginType::PrivateDomain, "", 8000, "SN-PCNVR-1", 0, "192.0.2.50"},
        {"name server knows neither", LoginType::PrivateDomain, "", 8000, "site-x",
         CErrorMgr::CreateErrorCode(CErrorMgr::EMM_INFOMGR, CErrorMgr::EMS_NETSDK, NET_DVR_RESOLVE_NOTREGISTERED),
         nullptr},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        Mgr()->DeleteAll();
        simctl::ClearCallLog();
        CHandle<CNVR> nvr = Create("server", c.type, c.address, c.port, "", c.idAtNameServer);
        NVRStates states(nvr);
        const bool ok = nvr->Login();
        EXPECT_EQ(ok, c.error == 0);
        EXPECT_EQ(nvr->IsLogin(), c.error == 0);
        if (c.error == 0) {
            EXPECT_EQ(states.states, std::vector<int>{CObservableNVR::StateLogin});
            EXPECT_EQ(nvr->GetAddress(), c.loggedInAt);
        } else {
            EXPECT_EQ(nvr->GetLastErrorCode(), c.error);
            EXPECT_TRUE(states.states.empty());
        }
        // Failures leave no login behind in the simulated world either.
        const int expectLogins = c.error == 0 ? 1 : 0;
        EXPECT_EQ(simctl::LoginCount("pc-nvr-1") + simctl::LoginCount("pc-nvr-2") + simctl::LoginCount("dvr"),
                  expectLogins);
        if (c.error == ClientError(0x50102) || c.type == LoginType::PrivateDomain) {
            EXPECT_EQ(simctl::CountCalls("NET_DVR_Login_V30"), c.error == 0 ? 1u : 0u);
        }
    }
}

TEST_F(NVRMgrTest, FirstLoginStoresTheSerialAndChannelNumbers) {
    CHandle<CNVR> nvr = Create("server", LoginType::PrivateDomain, "", 8002, "", "site-b");
    ASSERT_TRUE(nvr->Login());
    EXPECT_EQ(nvr->GetIdentifier(), "SN-PCNVR-2");
    EXPECT_EQ(nvr->GetStartDChan(), 17);
    EXPECT_EQ(nvr->GetIPChanNum(), 4);

    // The saved row carries the serial and the address from the name server.
    Mgr()->UninitNVRMgr();
    Mgr()->InitNVRMgr();
    CHandle<CNVR> reloaded = Mgr()->FindNVRBySN("SN-PCNVR-2");
    ASSERT_FALSE(reloaded.Empty());
    EXPECT_EQ(reloaded->GetAddress(), "192.0.2.52");
    EXPECT_FALSE(reloaded->IsLogin());

    reloaded->Login();
    NVRStates states(reloaded);
    reloaded->Logout();
    EXPECT_EQ(states.states, (std::vector<int>{CObservableNVR::StatePreLogout, CObservableNVR::StateLogout}));
    EXPECT_EQ(reloaded->GetStartDChan(), reloaded->GetStartChan());
    EXPECT_EQ(reloaded->GetIPChanNum(), 0);
    reloaded->Logout();
    EXPECT_EQ(states.states.size(), 3u) << "a logout when out sends the pre-logout state only";
    EXPECT_EQ(states.states.back(), CObservableNVR::StatePreLogout);
}

TEST_F(NVRMgrTest, ASerialThatAnotherRowHasIsRefused) {
    Create("first", LoginType::IPAddress, "192.0.2.99", 8000, "SN-PCNVR-1");
    CHandle<CNVR> second = Create("second", LoginType::IPAddress, "192.0.2.50", 8000);
    EXPECT_FALSE(second->Login());
    EXPECT_EQ(second->GetLastErrorCode(), ClientError(0x5010A));
    EXPECT_EQ(simctl::LoginCount("pc-nvr-1"), 0);
}

TEST_F(NVRMgrTest, UnknownLoginTypeThrows) {
    CHandle<CNVR> nvr = Create("server", LoginType::DynamicDomain, "192.0.2.50", 8000);
    try {
        nvr->Login();
        FAIL() << "no exception";
    } catch (const Kelo7310::CError& error) {
        EXPECT_EQ(error.GetFirstLevelCode(), 2);
        // "Unknown login type" in the GB2312 bytes of the core's messages.
        EXPECT_EQ(error.GetMessage(), "\xCE\xB4\xD6\xAA\xB5\xC4\xB5\xC7\xC2\xBC\xC0\xE0\xD0\xCD");
    }
}

TEST_F(NVRMgrTest, CreationRefusesDuplicatesAndEmptyFields) {
    ASSERT_FALSE(Mgr()->CreateNVRByIP("a", "192.0.2.50", 8000, "admin", "x").Empty());
    EXPECT_TRUE(Mgr()->CreateNVRByIP("a", "192.0.2.60", 8000, "admin", "x").Empty()) << "same name";
    EXPECT_TRUE(Mgr()->CreateNVRByCommonDomain("b", "192.0.2.50", 8000, "admin", "x").Empty()) << "same address";
    EXPECT_FALSE(Mgr()->CreateNVRByIP("c", "192.0.2.50", 8001, "admin", "x").Empty()) << "another port";
    EXPECT_TRUE(Mgr()->CreateNVRByIP("d", "192.0.2.61", 8000, "", "x").Empty()) << "no user";
    // Name-server servers may share name server and identifier; the name must differ.
    EXPECT_FALSE(Mgr()->CreateNVRByPrivateDomain("e", 8000, "admin", "x", "192.0.2.70", "id").Empty());
    EXPECT_FALSE(Mgr()->CreateNVRByPrivateDomain("f", 8000, "admin", "x", "192.0.2.70", "id").Empty());
    EXPECT_TRUE(Mgr()->CreateNVRByPrivateDomain("f", 8000, "admin", "x", "192.0.2.71", "other").Empty());

    std::vector<CHandle<CNVR>> all;
    Mgr()->GetAllNVRs(all);
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(Mgr()->FindNVRIndex(all[2]), 2);
    EXPECT_EQ(all[3]->GetName(), "f");
}

TEST_F(NVRMgrTest, ModifyRulesAndCheckTime) {
    CHandle<CNVR> one = Mgr()->CreateNVRByIP("one", "192.0.2.50", 8000, "admin", "Pass1234");
    CHandle<CNVR> two = Mgr()->CreateNVRByIP("two", "192.0.2.52", 8002, "admin", "Pass1234");
    EXPECT_FALSE(two->ModifyInIPMode("one", "192.0.2.52", 8002, "admin", "Pass1234")) << "name of another";
    EXPECT_FALSE(two->ModifyInIPMode("two", "192.0.2.50", 8000, "admin", "Pass1234")) << "address of another";
    EXPECT_TRUE(two->ModifyInIPMode("two", "192.0.2.52", 8002, "admin", "Pass1234")) << "its own values";

    EXPECT_EQ(two->GetLastErrorCode(),
              Kelo7310::CErrorMgr::CreateErrorCode(Kelo7310::CErrorMgr::EMM_INFOMGR, Kelo7310::CErrorMgr::EMS_CLIENT,
                                                   CNVR::ErrorAddressRepeated))
        << "the last refusal says why";

    // Each form of the change logs a logged-in server out itself.
    ASSERT_TRUE(one->Login());
    EXPECT_TRUE(one->ModifyInIPMode("renamed", "192.0.2.50", 8000, "admin", "Pass1234"));
    EXPECT_FALSE(one->IsLogin());
    EXPECT_EQ(one->GetName(), "renamed");
    ASSERT_TRUE(one->Login());
    EXPECT_FALSE(one->ModifyInPrivateDomainMode("two", 8000, "admin", "Pass1234", "192.0.2.70", "id"));
    EXPECT_TRUE(one->IsLogin()) << "a refusal leaves it as it is";
    EXPECT_EQ(one->GetLastErrorCode(),
              Kelo7310::CErrorMgr::CreateErrorCode(Kelo7310::CErrorMgr::EMM_INFOMGR, Kelo7310::CErrorMgr::EMS_CLIENT,
                                                   CNVR::ErrorIdentifierRepeated));
    EXPECT_TRUE(one->ModifyInPrivateDomainMode("renamed", 8000, "admin", "Pass1234", "192.0.2.70", "id"));
    EXPECT_FALSE(one->IsLogin());
    EXPECT_EQ(one->GetLoginType(), Kelo7310::LoginType::PrivateDomain);
    ASSERT_TRUE(one->ModifyInIPMode("renamed", "192.0.2.50", 8000, "admin", "Pass1234"));
    ASSERT_TRUE(one->Login());

    EXPECT_TRUE(one->CheckTime());
    EXPECT_FALSE(Mgr()->CheckTimeAll()) << "the second server is logged out";
    ASSERT_TRUE(two->Login());
    EXPECT_TRUE(Mgr()->CheckTimeAll());
}

// Watches a server through a handle copy and checks, when the server
// notifies during its destruction, that the copy is already empty.
class DeletionWatch : public Kelo7310::CObserver {
public:
    DeletionWatch(CNVR* nvr, const CHandle<CNVR>& copy) : m_nvr(nvr), m_copy(copy) { RegisterWith(nvr); }
    void Update() override {
        ++notifications;
        emptyEveryTime = emptyEveryTime && m_copy.Empty();
    }
    int notifications = 0;
    bool emptyEveryTime = true;

private:
    CNVR* m_nvr;
    CHandle<CNVR> m_copy;
};

TEST_F(NVRMgrTest, DeleteEmptiesEveryCopyBeforeTheServerGoes) {
    CHandle<CNVR> nvr = Mgr()->CreateNVRByIP("one", "192.0.2.50", 8000, "admin", "Pass1234");
    ASSERT_TRUE(nvr->Login());
    CHandle<CNVR> copy = nvr;
    DeletionWatch watch(nvr.CurrentLink(), copy);
    Mgr()->Delete(nvr);
    EXPECT_TRUE(copy.Empty());
    EXPECT_EQ(watch.notifications, 2) << "pre-logout and logout, from the destruction";
    EXPECT_TRUE(watch.emptyEveryTime);
    EXPECT_EQ(simctl::LoginCount("pc-nvr-1"), 0);
    std::vector<tagNVRData> rows;
    Kelo7310::CNVRDataProcess::SelectAll(rows);
    EXPECT_TRUE(rows.empty());
    Mgr()->Delete(5);  // outside the list: nothing
}

TEST_F(NVRMgrTest, FindByLoginIdFromAnotherThreadWhileLoggingInAndDeleting) {
    simctl::SetDeviceLatency("pc-nvr-1", 2);
    std::atomic<bool> stop{false};
    std::atomic<int> found{0};
    std::thread finder([&] {
        while (!stop.load()) {
            for (int id = 0; id < 4; ++id) {
                if (!Mgr()->FindNVRByUserID(id).Empty()) {
                    ++found;
                }
            }
            std::this_thread::yield();
        }
    });
    for (int round = 0; round < 5; ++round) {
        CHandle<CNVR> nvr = Mgr()->CreateNVRByIP("one", "192.0.2.50", 8000, "admin", "Pass1234");
        ASSERT_TRUE(nvr->Login());
        Mgr()->Delete(nvr);
    }
    stop = true;
    finder.join();
    EXPECT_TRUE(Mgr()->FindNVRByUserID(0).Empty());
}

}  // namespace
