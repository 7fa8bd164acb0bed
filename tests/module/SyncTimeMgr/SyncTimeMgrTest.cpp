#include <string>
#include <vector>

#include "module/DeviceFixture.h"
#include "InfoMgr/SystemCfgMgr/CSystemCfg.h"
#include "LocalTimeFields.h"
#include "InfoMgr/SystemCfgMgr/CSystemCfgMgr.h"
#include "Public/CObserver.h"
#include "SyncTimeMgr/CSyncTimeMgr.h"
#include "Zul.h"

namespace {

using Kelo7310::CSyncTimeMgr;
using Kelo7310::tagDeviceData;

long SyncTestLocal(int hour, int minute, int second) {
    return static_cast<long>(kelotest::LocalTime(2026, 3, 10, hour, minute, second));
}

// What each notification showed: the state and the device names.
class SyncTestObserver : public Kelo7310::CObserver {
public:
    explicit SyncTestObserver(CSyncTimeMgr* mgr) : m_mgr(mgr) { RegisterWith(mgr); }
    ~SyncTestObserver() override { UnregisterWith(m_mgr); }
    void Update() override {
        states.push_back(m_mgr->GetState());
        succeeded = Names(m_mgr->GetLastSuccDeviceDatas());
        failed = Names(m_mgr->GetLastFailDeviceDatas());
    }
    static std::vector<std::string> Names(const std::vector<tagDeviceData>& devices) {
        std::vector<std::string> names;
        for (const tagDeviceData& device : devices) {
            names.push_back(device.Name);
        }
        return names;
    }

    std::vector<int> states;
    std::vector<std::string> succeeded;
    std::vector<std::string> failed;

private:
    CSyncTimeMgr* m_mgr;
};

// The passes run directly on the test's thread; the clock is stepped.
class SyncTimeMgrTest : public kelotest::DeviceFixture {
protected:
    void SetUp() override {
        DeviceFixture::SetUp();
        Kelo7310::CSingleton<Kelo7310::CSystemCfgMgr>::Instance()->InitSystemMgr();
    }
    void TearDown() override {
        Sync()->UninitSyncTimeMgr();
        Kelo7310::CSingleton<Kelo7310::CSystemCfgMgr>::Instance()->UninitSystemMgr();
        ZUL_Clock_UseReal();
        DeviceFixture::TearDown();
    }
    static CSyncTimeMgr* Sync() { return Kelo7310::CSingleton<CSyncTimeMgr>::Instance(); }
    static Kelo7310::CSystemCfg* Cfg() {
        return Kelo7310::CSingleton<Kelo7310::CSystemCfgMgr>::Instance()->GetSystemCfg();
    }
};

TEST_F(SyncTimeMgrTest, TheThreadRunsOnlyWhenSwitchedOn) {
    Cfg()->SetIsAutoSyncTime(false);
    Sync()->InitSyncTimeMgr();
    EXPECT_EQ(0u, Sync()->GetThreadId());
    EXPECT_TRUE(Sync()->StartSyncTime());
    EXPECT_NE(0u, Sync()->GetThreadId());
    Sync()->StopSyncTime();
    EXPECT_EQ(0u, Sync()->GetThreadId());
    Cfg()->SetIsAutoSyncTime(true);
    Sync()->InitSyncTimeMgr();
    EXPECT_NE(0u, Sync()->GetThreadId());
}

TEST_F(SyncTimeMgrTest, SynchronisesOnceWhenAPassCrossesSyncTime) {
    ASSERT_TRUE(Cfg()->SetSyncTime("01:02:03"));
    AddByIP("dvr", "192.0.2.10");
    struct Case {
        long start;
        std::vector<unsigned> steps;  // ms per pass
    };
    const Case cases[] = {
        {SyncTestLocal(1, 2, 1), {1000, 1000, 1000, 1000}},  // one pass lands on it
        {SyncTestLocal(1, 2, 2), {4000, 1000}},              // one pass lands 3 s past it
        {SyncTestLocal(1, 2, 2), {1000}},                    // exactly on it
        {SyncTestLocal(1, 2, 2), {86400 * 1000u, 500}},      // a pass a whole day late still runs once
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        ZUL_Clock_SetManual(static_cast<uint64_t>(c.start) * 1000);
        Sync()->CheckPass();  // as a fresh start: marks the time only
        SyncTestObserver observer(Sync());
        for (const unsigned step : c.steps) {
            ZUL_Clock_Advance(step);
            Sync()->CheckPass();
        }
        EXPECT_EQ(std::vector<int>{CSyncTimeMgr::StateSynchronized}, observer.states);
        EXPECT_EQ(0, Sync()->GetState());
    }
}

TEST_F(SyncTimeMgrTest, WithNoDeviceLoggedInEveryDeviceButTheMatrixEncodersFails) {
    ASSERT_TRUE(Cfg()->SetSyncTime("00:00:00"));
    AddByIP("dvr", "192.0.2.10");
    AddByIP("cam1", "192.0.2.21");
    ASSERT_TRUE(AddByIP("matrix", "192.0.2.31")->Login());
    ZUL_Clock_SetManual(static_cast<uint64_t>(SyncTestLocal(23, 59, 59)) * 1000);
    Sync()->CheckPass();
    SyncTestObserver observer(Sync());
    ZUL_Clock_Advance(1500);  // the first pass after midnight
    Sync()->CheckPass();
    EXPECT_EQ(std::vector<int>{CSyncTimeMgr::StateSynchronized}, observer.states);
    EXPECT_TRUE(observer.succeeded.empty());
    EXPECT_EQ((std::vector<std::string>{"dvr", "cam1"}), observer.failed);
}

TEST(SyncTimeParseTest, AcceptsOneOrTwoDigitFields) {
    struct Case {
        const char* text;
        bool ok;
        long seconds;
    };
    const Case cases[] = {
        {"01:02:03", true, 3723}, {"1:2:3", true, 3723},  {"00:00:00", true, 0}, {"23:59:59", true, 86399},
        {"24:00:00", false, 0},   {"12:60:00", false, 0}, {"12:00", false, 0},   {"12:00:00x", false, 0},
        {"", false, 0},           {"-1:00:00", false, 0},
    };
    for (const Case& c : cases) {
        long seconds = -1;
        EXPECT_EQ(c.ok, CSyncTimeMgr::ParseSyncTime(c.text, seconds)) << c.text;
        if (c.ok) {
            EXPECT_EQ(c.seconds, seconds) << c.text;
        }
    }
}

}  // namespace
