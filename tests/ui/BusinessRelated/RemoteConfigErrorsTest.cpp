#include <string>
#include <vector>

#include "BusinessRelated/RemoteConfigErrors.h"
#include "ui/BusinessRelatedFixture.h"
#include "DeviceConfig/CRemoteConfigMgr.h"
#include "Public/CSingleton.h"

namespace {

using Kelo7310::CRemoteConfigMgr;

class RemoteConfigErrorsTest : public kelotest::BusinessRelatedFixture {
protected:
    void TearDown() override {
        Bridge().SetErrorReporter(CRemoteConfigMgr::ErrorReporter());
        BusinessRelatedFixture::TearDown();
    }
    static CRemoteConfigMgr& Bridge() { return *Kelo7310::CSingleton<CRemoteConfigMgr>::Instance(); }
};

// The library is not started here, so it refuses every window.
TEST_F(RemoteConfigErrorsTest, ARefusedWindowIsOneNoticeAndNoLogEntry) {
    g_InstallRemoteConfigErrorReporter();
    const std::vector<kelotest::OperationRow> before = OperationRows();
    EXPECT_FALSE(Bridge().ShowEncodeDeviceRemoteConfig(3, "admin", nullptr));
    EXPECT_EQ(std::vector<QString>{QStringLiteral("Error code is Ostrelle.dll[3].(SDK has not initialized yet.)")},
              Reported());
    EXPECT_EQ(before, OperationRows());
}

}  // namespace
