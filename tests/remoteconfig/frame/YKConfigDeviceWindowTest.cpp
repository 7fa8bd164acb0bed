#include <cstring>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QStackedWidget>
#include <QThread>

#include "CDevConfigUnify.h"
#include "CYKRemErrorCode.h"
#include "ConfigFileManager.h"
#include "DeviceConfig/DeviceTreeDispatch.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "Public/Base/CWidgetTimer.h"
#include "Public/CSingleton.h"
#include "XRNetSDK.h"
#include "simctl/SimControl.h"

namespace ykremwindow {
namespace {

using YKConfig::CDeviceConfig;
using YKConfig::DeviceTreeRoute;
using YKConfig::EDeviceTreeRoute;
using YKConfig::NormaliseDeviceTreeClick;
using YKConfig::SDeviceTreeClick;

const char kSaveReboot[] = "? Save successful. The parameters will take effect after rebooting device, reboot now?";
const char kFailedReboot[] = "? The parameters will take effect after rebooting device, reboot now?";

// ---- the dispatch rule ----

TEST(DeviceTreeDispatchTest, GroupsWithoutItemsAndTheRouteOfEachGroup) {
    EXPECT_EQ((SDeviceTreeClick{0, 14}), NormaliseDeviceTreeClick(14, -1));
    EXPECT_EQ((SDeviceTreeClick{3, 1}), NormaliseDeviceTreeClick(3, 1));
    EXPECT_EQ((SDeviceTreeClick{-2, 0}), NormaliseDeviceTreeClick(-2, 0)) << "only -1 names a group";

    const struct {
        int sub;
        int group;
        EDeviceTreeRoute route;
    } cases[] = {
        {0, 0, EDeviceTreeRoute::System},       {12, 0, EDeviceTreeRoute::System},
        {40, 0, EDeviceTreeRoute::System},      {0, 1, EDeviceTreeRoute::Network},
        {16, 2, EDeviceTreeRoute::Event},       {0, 6, EDeviceTreeRoute::HDDGeneral},
        {1, 6, EDeviceTreeRoute::HDDNfs},       {2, 6, EDeviceTreeRoute::None},
        {3, 6, EDeviceTreeRoute::None},         {4, 6, EDeviceTreeRoute::HDDRaid},
        {5, 6, EDeviceTreeRoute::Files},        {6, 6, EDeviceTreeRoute::None},
        {0, 14, EDeviceTreeRoute::ATM},         {9, 14, EDeviceTreeRoute::ATM},
        {3, 15, EDeviceTreeRoute::CCD},         {6, 16, EDeviceTreeRoute::Image},
        {0, 17, EDeviceTreeRoute::CodeDisplay}, {7, 17, EDeviceTreeRoute::CodeDisplay},
        {0, 3, EDeviceTreeRoute::None},         {0, 5, EDeviceTreeRoute::None},
        {0, 7, EDeviceTreeRoute::None},         {0, 13, EDeviceTreeRoute::None},
        {0, 18, EDeviceTreeRoute::None},        {0, -1, EDeviceTreeRoute::None},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.route, DeviceTreeRoute(SDeviceTreeClick{c.sub, c.group})) << c.sub << ", " << c.group;
    }
}

// ---- binding ----

using DeviceWindowTest = DeviceConfigWindowFixture;

TEST_F(DeviceWindowTest, ABindingStartsEveryPageAgainForTheNewLogin) {
    CDeviceConfig* window = Open();
    ASSERT_NE(nullptr, window);
    EXPECT_EQ("Display device information.", Header());
    EXPECT_NE(nullptr, window->Form());
    EXPECT_TRUE(window->InformationShown());
    EXPECT_EQ(2201, window->GetDeviceType());

    ASSERT_TRUE(Click(1, 0));
    EXPECT_EQ("Configure general parameters of device.", Header());
    EXPECT_EQ((SDeviceTreeClick{1, 0}), window->LastTreeClick());
    window->SetSaveResult(0, 0);
    window->SetSaveResult(11, 0);
    window->SetNeedReboot(true);
    window->SetMatrixUserID(3);
    window->SetSlotNum(2);

    const int second = LoginTo(kSecondRecorder);
    ASSERT_GE(second, 0);
    window->SetUserID(second, "admin");
    EXPECT_EQ(second, window->GetDevConfigUnify()->GetUserID());
    for (int i = 0; i < CDeviceConfig::kSaveResultCount; ++i) {
        EXPECT_EQ(1, window->SaveResult(i)) << i;
    }
    EXPECT_FALSE(window->IsRebootNeeded());
    EXPECT_EQ((SDeviceTreeClick{0, 0}), window->LastTreeClick());
    EXPECT_EQ("Display device information.", Header()) << "the first item is dispatched again";
    EXPECT_EQ(window->GetPageArea()->widget(0), CurrentPage());
    EXPECT_TRUE(window->InformationShown());
    EXPECT_EQ(-1, window->GetMatrixUserID());
    EXPECT_EQ(-1, window->GetSlotNum());
    EXPECT_EQ(-1, window->GetDevConfigUnify()->GetMatrixUserID());
    EXPECT_EQ(-1, window->GetDevConfigUnify()->GetSlotNum());
    window->SetMatrixUserID(5);
    EXPECT_EQ(5, window->GetDevConfigUnify()->GetMatrixUserID());
}

TEST_F(DeviceWindowTest, TheHostsShowOnlyListKeepsItsFirstEntryAndItsHideListGoesInOrder) {
    YKConfig::ConfigFileManager* settings = YKConfig::CSingleton<YKConfig::ConfigFileManager>::Instance();
    settings->SetConfigItem({{2, 0}, {1, 1}, {0, 6}}, 1);
    CDeviceConfig* window = Make();
    ASSERT_NE(nullptr, window);
    const QAbstractItemModel* model = window->GetTreeView()->model();
    ASSERT_EQ(1, model->rowCount());
    EXPECT_EQ(0, model->data(model->index(0, 0), Qt::UserRole).toInt());
    ASSERT_EQ(1, model->rowCount(model->index(0, 0)));
    EXPECT_EQ(2, model->data(model->index(0, 0, model->index(0, 0)), Qt::UserRole).toInt());

    settings->SetConfigItem({{0, 6}, {1, 6}, {4, 6}, {5, 6}, {14, -1}, {3, 0}, {0, 0}}, 0);
    window->SetUserID(m_login, "admin");
    EXPECT_FALSE(TreeIndex(-1, 6).isValid()) << "a group whose last item went goes too";
    EXPECT_FALSE(TreeIndex(-1, 14).isValid());
    EXPECT_FALSE(TreeIndex(3, 0).isValid());
    EXPECT_FALSE(TreeIndex(0, 0).isValid());
    EXPECT_TRUE(TreeIndex(1, 0).isValid());
    EXPECT_TRUE(TreeIndex(-1, 17).isValid());
}

// ---- capability parsing ----

TEST_F(DeviceWindowTest, EveryShowParsesOnceAndTheDisplayRunsOnTheGuiThread) {
    CDeviceConfig* window = Open();
    ASSERT_NE(nullptr, window);
    EXPECT_EQ(1, window->ControlDisplayRuns());
    EXPECT_EQ(QCoreApplication::instance()->thread(), window->ControlDisplayThread());
    EXPECT_FALSE(window->GetTreeView()->LoadingLabel() != nullptr &&
                 window->GetTreeView()->LoadingLabel()->isVisible());
    EXPECT_TRUE(window->BasicAbility().m_software.m_bCapable) << "the copy is taken";
    EXPECT_EQ(window->GetDevConfigUnify()->GetBasicAbility().m_software.DDNSHostType,
              window->BasicAbility().m_software.DDNSHostType);

    window->hide();
    Show();
    EXPECT_EQ(2, window->ControlDisplayRuns());
    EXPECT_EQ(QCoreApplication::instance()->thread(), window->ControlDisplayThread());

    CDeviceConfig::AfterParseAbility(nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(2, window->ControlDisplayRuns()) << "no window, no display";
    std::thread([window] { CDeviceConfig::AfterParseAbility(window); }).join();
    QCoreApplication::processEvents();
    EXPECT_EQ(3, window->ControlDisplayRuns());
    EXPECT_EQ(QCoreApplication::instance()->thread(), window->ControlDisplayThread());
}

TEST_F(DeviceWindowTest, AClosingDuringTheParseIsRefusedSilentlyAfterItsStopsRan) {
    CDeviceConfig* window = Make();
    ASSERT_NE(nullptr, window);
    simctl::SetTime(1700000000000);
    simctl::SetCallLatency("NET_DVR_GetDeviceAbility", 1000);
    ASSERT_EQ(1, YK_REM_ShowWin(m_handle));
    ASSERT_EQ(0, window->GetDevConfigUnify()->InitAbilityIsEnd());
    window->ResourceUsageTimer()->Start(1000);

    EXPECT_EQ(1, YK_REM_CloseWin(m_handle));
    EXPECT_FALSE(window->isHidden());
    EXPECT_FALSE(window->ResourceUsageTimer()->IsActive()) << "stopped before the refusal";
    EXPECT_TRUE(messages.empty());
    emit window->ClickedCloseBtnSig();
    EXPECT_FALSE(window->isHidden()) << "the title bar's button closes as any close does";
    EXPECT_TRUE(TakeEvents().empty()) << "refused without a message";

    while (window->GetDevConfigUnify()->InitAbilityIsEnd() == 0) {
        simctl::AdvanceTime(1000);
        std::this_thread::yield();
    }
    // The display asks the device for a few abilities of its own, on this
    // thread, which cannot step the clock while it waits.
    simctl::SetCallLatency("NET_DVR_GetDeviceAbility", 0);
    WaitDisplayed(0);
    emit window->ClickedCloseBtnSig();
    EXPECT_TRUE(window->isHidden());
    EXPECT_EQ((std::vector<SMessage>{{m_login, m_handle, 2}}), messages);
}

// ---- dispatch ----

TEST_F(DeviceWindowTest, MovingToAnotherItemDropsUnsavedEditsAndTheCurrentItemDoesNot) {
    CDeviceConfig* window = Open();
    ASSERT_NE(nullptr, window);
    YKConfig::CDevConfigUnify* hub = window->GetDevConfigUnify();
    NET_DVR_DEVICECFG_V40 device;
    const auto edit = [&] {
        std::memset(&device, 0, sizeof(device));
        ASSERT_NE(0, hub->GetConfig(8, &device, 0));
        device.sDVRName[0] = device.sDVRName[0] == 'x' ? 'y' : 'x';
        ASSERT_NE(0, hub->SetConfig(8, &device));
        ASSERT_NE(0, hub->Changed(8));
    };
    edit();
    ASSERT_TRUE(Click(0, 1)) << "system 0 to network 0: the same sub in another group";
    EXPECT_EQ(0, hub->Changed(8)) << "the working copy is the device copy again";
    EXPECT_EQ((SDeviceTreeClick{0, 1}), window->LastTreeClick());
    EXPECT_EQ("Configure network parameters.", Header());

    edit();
    ASSERT_TRUE(Click(0, 1));
    EXPECT_NE(0, hub->Changed(8)) << "the current item emits nothing";
    window->ClickDeviceConfigSlot(0, 1);
    EXPECT_NE(0, hub->Changed(8)) << "the same pair resets nothing";
    ASSERT_TRUE(Click(1, 0));
    EXPECT_EQ(0, hub->Changed(8));
}

TEST_F(DeviceWindowTest, ItemsWithoutPagesChangeNothingAndGroupsWithoutItemsTakeAnySub) {
    CDeviceConfig* window = Open();
    ASSERT_NE(nullptr, window);
    ASSERT_TRUE(Click(1, 0));
    const std::string header = Header();
    QWidget* page = CurrentPage();
    const struct {
        int id;
        int parent;
    } nothing[] = {{2, 6}, {3, 6}, {6, 6}, {0, 9}, {0, 3}, {4, 12}, {18, -1}};
    for (const auto& c : nothing) {
        window->ClickDeviceConfigSlot(c.id, c.parent);
        EXPECT_EQ(header, Header()) << c.id << ", " << c.parent;
        EXPECT_EQ(page, CurrentPage()) << c.id << ", " << c.parent;
    }

    // The demo recorder offers neither the ATM group nor resource usage:
    // their pages are reached as their items would reach them.
    Visit(-1, 14);
    EXPECT_EQ("Configure ATM parameters.", Header());
    EXPECT_EQ((SDeviceTreeClick{0, 14}), window->LastTreeClick());
    ASSERT_TRUE(Click(1, 0));
    window->ClickDeviceConfigSlot(5, 14);
    EXPECT_EQ("Configure ATM parameters.", Header()) << "any sub of the ATM group";
    EXPECT_EQ(window->GetPageArea()->widget(8), CurrentPage());

    const struct {
        int sub;
        int group;
        const char* header;
        int page;
        // clang-format off
    } builtIn[] = {
        {0, 0, "Display device information.", 0},  {1, 0, "Configure general parameters of device.", 1},
        {9, 0, "Configure channels.", 2},          {7, 0, "Add, modify and delete the user.", 3},
        {5, 6, "Search and view the record files of a device.", 4}, {7, 2, "Holiday Settings", 5},
        {5, 16, "Zero Channel Settings.", 6},       {8, 0, "Network Resource Usage", 7},
    };
    // clang-format on
    for (const auto& c : builtIn) {
        Visit(c.sub, c.group);
        EXPECT_EQ(c.header, Header()) << c.sub << ", " << c.group;
        EXPECT_EQ(window->GetPageArea()->widget(c.page), CurrentPage()) << c.sub << ", " << c.group;
    }
    EXPECT_TRUE(TakeEvents().empty());
}

// ---- the save report ----

TEST_F(DeviceWindowTest, TheSaveReportAndItsRebootQuestion) {
    CDeviceConfig* window = Open();
    ASSERT_NE(nullptr, window);
    const struct {
        const char* what;
        bool success;
        bool reboot;
        int answer;
        bool refused;
        std::vector<std::string> events;  // "Error: ..." stands for any error box
        bool closed;
    } cases[] = {
        {"saved", true, false, 1, false, {}, false},
        {"failed", false, false, 1, false, {"Error: "}, false},
        {"failed, reboot pending, no", false, true, 0, false, {"Error: ", kFailedReboot}, false},
        {"saved, reboot pending, no", true, true, 0, false, {kSaveReboot}, false},
        {"saved, reboot refused", true, true, 1, true, {kSaveReboot, "Information: Reboot failed!"}, false},
        {"failed, rebooted",
         false,
         true,
         1,
         false,
         {"Error: ", kFailedReboot, "Information: Reboot successful."},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        window->SetNeedReboot(c.reboot);
        m_answers = {c.answer};
        if (c.refused) {
            simctl::FailNextCall("NET_DVR_RebootDVR", 10);
        }
        CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(1, 10);
        simctl::ClearCallLog();
        window->InformationAfterSave(c.success ? TRUE : FALSE, QStringLiteral("User "));
        std::vector<std::string> events = TakeEvents();
        for (std::string& event : events) {
            if (event.compare(0, 7, "Error: ") == 0) {
                EXPECT_EQ(0u, event.find("Error: Save User failed.")) << "named: " << event;
                EXPECT_GT(event.size(), 24u) << "the error has its text";
                event = "Error: ";
            }
        }
        EXPECT_EQ(c.events, events);
        EXPECT_EQ(c.reboot && c.answer == 1 ? 1u : 0u, simctl::CountCalls("NET_DVR_RebootDVR"));
        EXPECT_EQ(c.closed, window->isHidden());
        EXPECT_EQ(c.reboot, window->IsRebootNeeded()) << "the flag stays until the next binding";
        if (c.closed) {
            EXPECT_EQ((std::vector<SMessage>{{m_login, m_handle, 2}, {m_login, m_handle, 1}}), messages);
        } else {
            EXPECT_TRUE(messages.empty());
        }
    }
}

TEST_F(DeviceWindowTest, AnAnsweredNoKeepsTheFlagAndTheNextSaveAsksAgain) {
    CDeviceConfig* window = Open();
    ASSERT_NE(nullptr, window);
    window->SetNeedReboot(true);
    window->InformationAfterSave(TRUE, QString());
    window->InformationAfterSave(TRUE, QString());
    EXPECT_EQ((std::vector<std::string>{kSaveReboot, kSaveReboot}), TakeEvents());
    window->InitNeedRebootStatus();
    window->InformationAfterSave(TRUE, QString());
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_RebootDVR"));
}

// ---- the tree while the disks are formatted ----

TEST_F(DeviceWindowTest, AFormatHoldsTheTree) {
    CDeviceConfig* window = Open();
    ASSERT_NE(nullptr, window);
    window->OnFormatHDD(true);
    EXPECT_FALSE(window->GetTreeView()->isEnabled());
    EXPECT_FALSE(Click(1, 0) && window->LastTreeClick() == (SDeviceTreeClick{1, 0}));
    window->OnFormatHDD(false);
    EXPECT_TRUE(window->GetTreeView()->isEnabled());
    window->OnUpgradeStateChanged(true);
    EXPECT_FALSE(window->GetTreeView()->isEnabled());
    window->OnUpgradeStateChanged(false);
    EXPECT_TRUE(window->GetTreeView()->isEnabled());
}

}  // namespace
}  // namespace ykremwindow
