#include <vector>

#include <gtest/gtest.h>

#include "module/SimDBFixture.h"
#include "InfoMgr/SMSMgr/CSMSMgr.h"
#include "Public/CObserver.h"
#include "Public/CSingleton.h"

namespace {

using Kelo7310::CErrorMgr;
using Kelo7310::CHandle;
using Kelo7310::CSingleton;
using Kelo7310::CSMS;
using Kelo7310::CSMSMgr;

const char kSMSScenario[] = R"({
  "devices": [ { "id": "cam", "address": "192.0.2.21", "password": "Cam12345", "deviceType": 31,
                 "analogChannels": 1 } ],
  "mediaServers": [ { "id": "relay", "address": "192.0.2.60", "port": 554,
                      "portPoolLower": 20000, "portPoolUpper": 20400 } ]
})";

uint64_t SMSError(Kelo7310::ErrorMgrSubModule sub, unsigned int code) {
    return CErrorMgr::CreateErrorCode(CErrorMgr::EMM_PLAYBACK, sub, code);
}

class SMSNotifications : public Kelo7310::CObserver {
public:
    explicit SMSNotifications(const CHandle<CSMS>& sms) : m_sms(sms.CurrentLink()) { RegisterWith(m_sms); }
    ~SMSNotifications() override { UnregisterWith(m_sms); }
    void Update() override { states.push_back(m_sms->GetState()); }
    std::vector<int> states;

private:
    CSMS* m_sms;
};

class SMSMgrTest : public kelotest::SimDBFixture {
protected:
    void SetUp() override {
        SimDBFixture::SetUp();
        LoadWorld(kSMSScenario);
        Mgr()->InitSMSMgr();
    }
    void TearDown() override {
        Mgr()->UninitSMSMgr();
        SimDBFixture::TearDown();
    }
    static CSMSMgr* Mgr() { return CSingleton<CSMSMgr>::Instance(); }

    static unsigned short StoredPort(unsigned int lsh) {
        std::vector<Kelo7310::tagSMSData> rows;
        Kelo7310::CSMSDataProcess::SelectAll(rows);
        for (const auto& row : rows) {
            if (row.LSH == lsh) {
                return row.Port;
            }
        }
        return 0;
    }
};

TEST_F(SMSMgrTest, InvalidAndRepeatedValuesAreRefused) {
    CHandle<CSMS> relay = Mgr()->CreateSMS("relay", "192.0.2.60", 554);
    CHandle<CSMS> other = Mgr()->CreateSMS("other", "192.0.2.61", 554);
    ASSERT_FALSE(relay.Empty());
    ASSERT_FALSE(other.Empty());
    EXPECT_TRUE(Mgr()->CreateSMS("x", "192.0.2.60", 554).Empty()) << "address and port of another";
    EXPECT_TRUE(Mgr()->CreateSMS("relay", "192.0.2.62", 554).Empty()) << "name of another";
    EXPECT_TRUE(Mgr()->CreateSMS("", "192.0.2.62", 554).Empty());
    EXPECT_FALSE(Mgr()->CreateSMS("third", "192.0.2.60", 555).Empty()) << "same address, another port";

    struct SCase {
        const char* what;
        bool (*call)(CSMS&);
        unsigned int error;
    } const cases[] = {
        {"empty name", [](CSMS& s) { return s.SetName(""); }, CSMS::ErrorInvalidParam},
        {"name of another", [](CSMS& s) { return s.SetName("relay"); }, CSMS::ErrorRepeated},
        {"empty address", [](CSMS& s) { return s.SetAddrAndPort("", 554); }, CSMS::ErrorInvalidParam},
        {"address of another", [](CSMS& s) { return s.SetAddrAndPort("192.0.2.60", 554); }, CSMS::ErrorRepeated},
    };
    SMSNotifications notes(other);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(c.call(*other.CurrentLink()));
        EXPECT_EQ(other->GetLastErrorCode(), SMSError(CErrorMgr::EMS_CLIENT, c.error));
    }
    EXPECT_EQ(other->GetName(), "other");
    EXPECT_TRUE(notes.states.empty());
}

TEST_F(SMSMgrTest, UnchangedValuesWriteAndNotifyNothing) {
    CHandle<CSMS> relay = Mgr()->CreateSMS("relay", "192.0.2.60", 554);
    SMSNotifications notes(relay);
    // Moving the row away shows whether a setter writes it.
    Kelo7310::tagSMSData moved = relay->GetSMSData();
    moved.Port = 9;
    Kelo7310::CSMSDataProcess::Update(moved);
    EXPECT_TRUE(relay->SetName("relay"));
    EXPECT_TRUE(relay->SetAddrAndPort("192.0.2.60", 554));
    EXPECT_TRUE(notes.states.empty());
    EXPECT_EQ(StoredPort(relay->GetLSH()), 9);

    EXPECT_TRUE(relay->SetName("renamed"));
    EXPECT_EQ(notes.states, std::vector<int>{CSMS::StateAddressChanged});
    EXPECT_EQ(StoredPort(relay->GetLSH()), 554);
}

TEST_F(SMSMgrTest, RemoteConfigReadsAndWritesTheServer) {
    CHandle<CSMS> relay = Mgr()->CreateSMS("relay", "192.0.2.60", 554);
    unsigned short lower = 0, upper = 0, listen = 0;
    ASSERT_TRUE(relay->GetRemoteConfig(lower, upper, listen));
    EXPECT_EQ(lower, 20000);
    EXPECT_EQ(upper, 20400);
    EXPECT_EQ(listen, 554);

    // A refused change keeps the stored port.
    SMSNotifications notes(relay);
    simctl::FailNextCall("MF_ClientRemoteConfig", 77);
    EXPECT_FALSE(relay->SetRemoteConfig(8554, 30000, 30400, CSMS::kPrivatePort));
    EXPECT_EQ(relay->GetLastErrorCode(), SMSError(CErrorMgr::EMS_SMS, 77));
    EXPECT_EQ(relay->GetPort(), 554);
    EXPECT_TRUE(notes.states.empty());

    ASSERT_TRUE(relay->SetRemoteConfig(8554, 30000, 30400, CSMS::kPrivatePort));
    EXPECT_EQ(relay->GetPort(), 8554);
    EXPECT_EQ(StoredPort(relay->GetLSH()), 8554);
    EXPECT_EQ(notes.states, std::vector<int>{CSMS::StateAddressChanged});
    ASSERT_TRUE(relay->GetRemoteConfig(lower, upper, listen));
    EXPECT_EQ(listen, 8554);
    EXPECT_EQ(lower, 30000);
    EXPECT_EQ(simctl::CountCalls("MF_ClientInit"), simctl::CountCalls("MF_ClientDestroy"))
        << "every opened client is closed";

    // Nothing answers at another address.
    CHandle<CSMS> lost = Mgr()->CreateSMS("lost", "192.0.2.99", 554);
    EXPECT_FALSE(lost->GetRemoteConfig(lower, upper, listen));
    EXPECT_EQ(lost->GetLastErrorCode(), SMSError(CErrorMgr::EMS_SMS, CSMS::kClientInitFailed));
    simctl::FailNextCall("MF_StateQuery", 12);
    EXPECT_FALSE(relay->GetRemoteConfig(lower, upper, listen));
    EXPECT_EQ(relay->GetLastErrorCode(), SMSError(CErrorMgr::EMS_SMS, 12));
}

TEST_F(SMSMgrTest, DeleteEmptiesHandlesAndReloadKeepsOrder) {
    CHandle<CSMS> a = Mgr()->CreateSMS("a", "192.0.2.60", 554);
    CHandle<CSMS> b = Mgr()->CreateSMS("b", "192.0.2.61", 554);
    CHandle<CSMS> copy = a;
    Mgr()->Delete(a);
    EXPECT_TRUE(copy.Empty());
    EXPECT_EQ(Mgr()->FindSMSIndex(b), 0);
    Mgr()->Delete(7);
    Mgr()->UninitSMSMgr();
    EXPECT_TRUE(b.Empty());
    Mgr()->InitSMSMgr();
    std::vector<CHandle<CSMS>> all;
    Mgr()->GetAllSMSs(all);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0]->GetName(), "b");
    EXPECT_FALSE(Mgr()->FindSMSByIp("192.0.2.61").Empty());
}

}  // namespace
