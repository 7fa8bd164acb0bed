#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <QApplication>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>

#include "CDecoderConfig.h"
#include "CDevConfigUnify.h"
#include "CYKRemErrorCode.h"
#include "YKRemShowConfig.h"
#include "alarm/CAlarm.h"
#include "alarm/CEventException.h"
#include "devlog/CRemoteLog.h"
#include "network/CDDNSSettings.h"
#include "network/CNetAdvanceSettings.h"
#include "network/CNetWorkGeneral.h"
#include "preview/CStreamConfig.h"
#include "remoteconfig/ContextProbePage.h"
#include "remoteconfig/DecoderWindowFixture.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"
#include "system/CSystemMaintenance.h"
#include "system/CSystemTime.h"

namespace {

using YKConfig::CDecoderConfig;
using YKConfig::EHostedPage;

class DecoderWindowTest : public ykremwindow::DecoderWindowFixture {
protected:
    static QJsonArray AbilitiesWithBasic(const QString& basic) { return AbilitiesWith(1, basic); }

    bool Has(int item, int group) const { return TreeIndex(item, group).isValid(); }

    // The items of the full decoder tree that are missing.
    std::vector<std::pair<int, int>> Missing() const {
        static const std::vector<std::pair<int, int>> kAll = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0},
                                                              {7, 0}, {8, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}};
        std::vector<std::pair<int, int>> missing;
        for (const auto& item : kAll) {
            if (!Has(item.first, item.second)) {
                missing.push_back(item);
            }
        }
        return missing;
    }

    // A matrix board's window: the dispatcher is given a matrix login and
    // the board's slot.
    CDecoderConfig* OpenBoard(const char* address, int matrixLogin, int slot) {
        m_login = LoginTo(address);
        EXPECT_GE(m_login, 0);
        tagYKRemDeviceCongfigIn input = Input(matrixLogin, slot);
        m_handle = YK_REM_GetNewWin(m_login, &input);
        Adopt(Factory().GetMainWinByHandle(m_handle));
        return Show<CDecoderConfig>();
    }

    // Shows a window the test prepared itself and waits for its parse.
    void ShowPrepared(CDecoderConfig* window) {
        Adopt(window);
        const int runs = window->ParseEndRuns();
        window->show();
        WaitDisplayed(runs);
    }
};

// ---- information and tree ----

TEST_F(DecoderWindowTest, TheDemoDecoderShowsItsInformationAndEveryPage) {
    CDecoderConfig* window = Open<CDecoderConfig>(kDemoDecoder);
    ASSERT_NE(nullptr, window);
    EXPECT_EQ(window->windowTitle().toStdString(), "Remote Config");
    EXPECT_EQ(706, window->GetDeviceType());
    EXPECT_EQ(Text("m_plineEdit_DeviceType"), "DC-8H");
    EXPECT_EQ(Text("m_plineEdit_ChannelNumber"), "8");
    EXPECT_EQ(Text("m_plineEdit_AlarmInNumber"), "4");
    EXPECT_EQ(Text("m_plineEdit_AlarmOutNumber"), "2");
    EXPECT_EQ(Text("m_plineEdit_SerialNumber"), "KS-DC8-20240066");
    EXPECT_EQ(Text("m_plabel_Version"), "V1.2.3 build 240416");
    EXPECT_EQ(Text("m_plabel_EncodeVersion"), "V2.1 build 240312");
    EXPECT_EQ(Text("m_plabel_PanelVersion"), "V3");
    EXPECT_EQ(Text("m_plabel_HardwareVersion"), "0x1002");
    EXPECT_TRUE(Field<QLineEdit>("m_plineEdit_SerialNumber")->isReadOnly());
    EXPECT_FALSE(Field<QLineEdit>("m_plineEdit_DeviceNumber")->isReadOnly());
    EXPECT_TRUE(Missing().empty());
    EXPECT_EQ(5, PageCount());
    EXPECT_EQ(Field<QWidget>("m_pPageStatus"), CurrentPage());
    EXPECT_TRUE(window->AutoRebootSupported());
    EXPECT_EQ((std::vector<int>{1, 2, 3}), window->BasicAbility().m_software.DeviceWorkMode);
    EXPECT_EQ((std::vector<int>{0, 1}), window->DecoderAbilityCopy().deviceDisplayMode);
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(DecoderWindowTest, TheTreeIsTrimmedToTheDeviceAndItsAbilities) {
    const QString noLogSearch = QStringLiteral(
        "<BasicCapability version=\"2.0\"><HardwareCapability><RS485Num>1</RS485Num></HardwareCapability>"
        "<SoftwareCapability><NotSupportLogSearch>1</NotSupportLogSearch></SoftwareCapability></BasicCapability>");
    const QString noRs485 = QStringLiteral(
        "<BasicCapability version=\"2.0\"><HardwareCapability><RS485Num>0</RS485Num></HardwareCapability>"
        "<SoftwareCapability/></BasicCapability>");
    using Items = std::vector<std::pair<int, int>>;
    const struct {
        const char* what;
        QJsonObject changes;
        std::function<void(const char* id)> setUp;
        Items missing;
        bool numberEditable;
        bool counts;
        // clang-format off
    } rows[] = {
        {"type 201", {{"deviceType", 201}}, nullptr, {{4, 0}, {5, 0}, {1, 2}}, false, false},
        {"no alarm inputs nor outputs", {{"alarmInputs", 0}, {"alarmOutputs", 0}}, nullptr, {{1, 2}}, true, true},
        {"no log search", {{"abilities", AbilitiesWithBasic(noLogSearch)}}, nullptr, {{6, 0}}, true, true},
        {"automatic reboot not offered", {}, [](const char* id) { simctl::SetAbilityBytes(id, 608, 1184, 1064, {0}); },
         {{7, 0}}, true, true},
        {"decoder record unreadable", {}, [](const char* id) { simctl::FailAbility(id, 608, 23, simctl::kEveryTime); },
         {{7, 0}}, true, true},
        {"no RS-485 port", {{"abilities", AbilitiesWithBasic(noRs485)}}, nullptr, {{5, 0}}, true, true},
    };
    // clang-format on
    int n = 0;
    for (const auto& row : rows) {
        const std::string id = "trim" + std::to_string(n);
        const std::string address = "192.0.2." + std::to_string(110 + n);
        ++n;
        AddDecoderCopy(id.c_str(), address.c_str(), row.changes);
        if (row.setUp) {
            row.setUp(id.c_str());
        }
        CDecoderConfig* window = Open<CDecoderConfig>(address.c_str());
        ASSERT_NE(nullptr, window) << row.what;
        EXPECT_EQ(Missing(), row.missing) << row.what;
        EXPECT_EQ(!Field<QLineEdit>("m_plineEdit_DeviceNumber")->isReadOnly(), row.numberEditable) << row.what;
        for (const char* name : {"m_plineEdit_ChannelNumber", "m_plabel_ChannelNumber", "m_plineEdit_AlarmInNumber",
                                 "m_plineEdit_AlarmOutNumber"}) {
            EXPECT_EQ(!Field<QWidget>(name)->isHidden(), row.counts) << row.what << ": " << name;
        }
        EXPECT_TRUE(TakeEvents().empty()) << row.what;
        YK_REM_CloseWin(m_handle);
        YK_REM_DelWin(m_handle);
    }
}

TEST_F(DecoderWindowTest, AMatrixBoardLosesItsEventsSerialUsersTimeAndDDNS) {
    AddDecoderCopy("board", "192.0.2.120", {{"deviceType", 102}});
    const int matrixLogin = LoginTo(kDemoRecorder);
    CDecoderConfig* window = OpenBoard("192.0.2.120", matrixLogin, 3);
    ASSERT_NE(nullptr, window);
    EXPECT_EQ(matrixLogin, window->GetMatrixUserID());
    EXPECT_EQ(3, window->GetSlotNum());
    EXPECT_EQ((std::vector<std::pair<int, int>>{{2, 0}, {4, 0}, {8, 0}, {1, 1}, {0, 2}, {1, 2}}), Missing());
    EXPECT_FALSE(TreeIndex(-1, 2).isValid()) << "the whole Event group";
    EXPECT_TRUE(Field<QLineEdit>("m_plineEdit_DeviceNumber")->isReadOnly());
    EXPECT_FALSE(Field<QWidget>("m_plineEdit_AlarmInNumber")->isHidden());

    ASSERT_TRUE(Click(6, 0));
    auto* log = dynamic_cast<YKConfig::CRemoteLog*>(CurrentPage());
    ASSERT_NE(nullptr, log);
    EXPECT_EQ(5, log->m_iDeviceKind);
    EXPECT_EQ(3, log->m_iSlotNum);
}

TEST_F(DecoderWindowTest, AnUnsetTypeIsHeldAsAGuessedDecoderAndTheRecordsKeepTheDevices) {
    const struct {
        const char* what;
        int type;
        const char* serial;
        int held;
    } rows[] = {
        {"255 with 64", 255, "KS-64DC-0001", 701},
        {"255 without", 255, "KS-46DC-0001", 255},
        {"706 with 64", 706, "KS-64DC-0002", 706},
    };
    int n = 0;
    for (const auto& row : rows) {
        const std::string id = "unset" + std::to_string(n);
        const std::string address = "192.0.2." + std::to_string(130 + n);
        ++n;
        AddDecoderCopy(id.c_str(), address.c_str(), {{"deviceType", row.type}, {"serial", row.serial}});
        m_login = LoginTo(address.c_str());
        ASSERT_GE(m_login, 0);
        char name[] = "admin";
        CDecoderConfig* window = YKConfig::ShowDecoderConfig(m_login, name, -1, -1, nullptr, 0, 0);
        ASSERT_NE(nullptr, window) << row.what;
        EXPECT_EQ(row.held, window->GetDeviceType()) << row.what;
        EXPECT_EQ(row.type, window->DeviceParameters().wDevType) << row.what;
        EXPECT_EQ(row.type, window->DeviceParametersOnDevice().wDevType) << row.what;
        YKConfig::Singleton<YKConfig::CMainWinFactory>::instance()->DelMainWinbyHandle(window->GetWinHandle());
    }
}

// ---- page switch ----

TEST_F(DecoderWindowTest, EachItemShowsItsPageUnderItsHeaderAndASharedPageIsMadeOnce) {
    CDecoderConfig* window = Open<CDecoderConfig>(kDemoDecoder);
    ASSERT_NE(nullptr, window);
    const struct {
        int item;
        int group;
        const char* header;
        const char* page;  // object name of a built-in page, or the class
    } rows[] = {
        {1, 0, "Configure general parameters of device.", "m_pPageGeneral"},
        {2, 0, "Time e.g. NTP,DST", "YKConfig::CSystemTime"},
        {3, 0, "System Maintenance", "YKConfig::CSystemMaintenance"},
        {4, 0, "Configure RS232 parameters.", "m_pPageRS232"},
        {5, 0, "Configure RS485 parameters.", "YKConfig::CStreamConfig"},
        {6, 0, "Search and view log.", "YKConfig::CRemoteLog"},
        {7, 0, "Auto Reboot", "m_pPageAutoReboot"},
        {8, 0, "Add, modify and delete the user.", "m_pPageUser"},
        {0, 1, "Configure network parameters.", "YKConfig::CNetWorkGeneral"},
        {1, 1, "DDNS Settings", "YKConfig::CDDNSSettings"},
        {2, 1, "Advance Network Settings", "YKConfig::CNetAdvanceSettings"},
        {0, 2, "Configure the device exception triggered actions for each exception type.",
         "YKConfig::CEventException"},
        {1, 2, "Configure alarm input/output parameters.", "YKConfig::CAlarm"},
        {0, 0, "Display device information.", "m_pPageStatus"},
    };
    std::vector<QWidget*> firstVisit;
    for (int round = 0; round < 2; ++round) {
        for (const auto& row : rows) {
            ASSERT_TRUE(Click(row.item, row.group)) << row.header;
            EXPECT_EQ(std::vector<std::string>(), TakeEvents()) << row.header;
            EXPECT_EQ(Header(), row.header);
            QWidget* page = CurrentPage();
            ASSERT_NE(nullptr, page) << row.header;
            const std::string name = page->objectName().toStdString();
            EXPECT_TRUE(name == row.page || std::string(page->metaObject()->className()) == row.page)
                << row.header << ": " << page->metaObject()->className();
            if (round == 0) {
                firstVisit.push_back(page);
            } else {
                EXPECT_EQ(firstVisit[&row - rows], page) << row.header << ": made once";
            }
        }
        EXPECT_EQ(14, PageCount()) << "the five of the form and the nine shared ones";
    }
    auto* rs485 = dynamic_cast<YKConfig::CStreamConfig*>(firstVisit[4]);
    ASSERT_NE(nullptr, rs485);
    EXPECT_EQ(8, rs485->CurrentSubPage());
    auto* log = dynamic_cast<YKConfig::CRemoteLog*>(firstVisit[5]);
    ASSERT_NE(nullptr, log);
    EXPECT_EQ(4, log->m_iDeviceKind);
    EXPECT_EQ(-1, log->m_iSlotNum);
    EXPECT_TRUE(firstVisit[9]->isEnabled()) << "DDNS read";
}

// A page made from the table stands where the form's own pages stand: it
// fills the page area, and its Apply row keeps the form's bottom margin as
// the built-in pages' rows do, with no dialog room beneath it.
TEST_F(DecoderWindowTest, TheMadePagesFillThePageAreaAndKeepTheApplyRowOfTheBuiltInOnes) {
    ASSERT_NE(nullptr, Open<CDecoderConfig>(kDemoDecoder));
    const struct {
        int item;
        const char* apply;  // null for a page without one
    } rows[] = {
        {0, nullptr},
        {1, "m_pBtnApplyGeneral"},
        {4, "m_pBtnApplyRS232"},
        {7, "m_pBtnApplyAutoReboot"},
    };
    const int formBottomMargin = 10;
    for (const auto& row : rows) {
        ASSERT_TRUE(Click(row.item, 0)) << row.item;
        QCoreApplication::processEvents();
        QWidget* page = CurrentPage();
        ASSERT_NE(nullptr, page) << row.item;
        EXPECT_EQ(Pages()->contentsRect(), page->geometry()) << row.item;
        if (row.apply == nullptr) {
            continue;
        }
        QWidget* apply = Field<QWidget>(row.apply);
        const QRect onPage(apply->mapTo(page, QPoint(0, 0)), apply->size());
        EXPECT_EQ(page->height() - formBottomMargin, onPage.bottom() + 1) << row.apply;
    }
}

// The window makes a shared record page through the one page maker, which
// hands it the window's hub in its context, and knows it only as a record
// page: any page the table makes for the row is shown.
TEST_F(DecoderWindowTest, ASharedRecordPageIsHandedTheWindowsContextWhenMade) {
    SwapFactory(EHostedPage::DDNS, [](YKConfig::CDevConfigUnify*, QWidget* parent) -> YKConfig::CBaseDlgWithBusiness* {
        return new ykremwindow::CContextProbePage(parent);
    });
    CDecoderConfig* window = Open<CDecoderConfig>(kDemoDecoder);
    ASSERT_NE(nullptr, window);
    ASSERT_NE(nullptr, window->GetDevConfigUnify());
    for (int visit = 0; visit < 2; ++visit) {
        ASSERT_TRUE(Click(1, 1));
        EXPECT_EQ("DDNS Settings", Header());
        auto* probe = dynamic_cast<ykremwindow::CContextProbePage*>(CurrentPage());
        ASSERT_NE(nullptr, probe) << "visit " << visit;
        EXPECT_EQ(std::vector<YKConfig::CDevConfigUnify*>{window->GetDevConfigUnify()}, probe->Handed())
            << "visit " << visit << ": one context, when made";
        EXPECT_EQ(window->GetDevConfigUnify(), probe->Context().Hub());
        EXPECT_TRUE(probe->isEnabled()) << "a page without slots read all it has";
    }
}

TEST_F(DecoderWindowTest, GroupClicksOpenTheFirstItemAndUnknownPairsChangeNothing) {
    CDecoderConfig* window = Open<CDecoderConfig>(kDemoDecoder);
    ASSERT_NE(nullptr, window);
    ASSERT_TRUE(Click(-1, 1));
    EXPECT_EQ(Header(), "Configure network parameters.");
    EXPECT_NE(nullptr, dynamic_cast<YKConfig::CNetWorkGeneral*>(CurrentPage()));
    ASSERT_TRUE(Click(-1, 2));
    EXPECT_NE(nullptr, dynamic_cast<YKConfig::CEventException*>(CurrentPage()));

    const std::string header = Header();
    QWidget* page = CurrentPage();
    const int pages = PageCount();
    for (const auto& pair : std::vector<std::pair<int, int>>{{9, 0}, {3, 1}, {2, 2}, {0, 3}, {3, -1}, {-2, 0}}) {
        window->ClickDeviceConfigSlot(pair.first, pair.second);
        EXPECT_EQ(page, CurrentPage()) << pair.first << ", " << pair.second;
        EXPECT_EQ(header, Header());
        EXPECT_EQ(pages, PageCount());
    }
}

TEST_F(DecoderWindowTest, AnUnreadableDDNSSettingLeavesItsPageDisabled) {
    Open<CDecoderConfig>(kDemoDecoder);
    ASSERT_NE(nullptr, Decoder());
    simctl::FailNextCall("NET_DVR_GetDVRConfig", 7, 1, 1010);
    ASSERT_TRUE(Click(1, 1));
    auto* ddns = dynamic_cast<YKConfig::CDDNSSettings*>(CurrentPage());
    ASSERT_NE(nullptr, ddns);
    EXPECT_FALSE(ddns->isEnabled());
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size()) << "the failure is told once";
    EXPECT_NE(events[0].find("DDNS Settings"), std::string::npos) << events[0];
    const NET_DVR_DDNSPARA_V30 none{};
    EXPECT_EQ(0, std::memcmp(&none, &ddns->m_struDdnsCfg, sizeof(none))) << "nothing read reaches the page";
}

TEST_F(DecoderWindowTest, APageThatCannotBeMadeIsReportedAndTheStackStaysAsItWas) {
    const struct {
        int item;
        int group;
        EHostedPage id;
        bool recorded;
    } rows[] = {
        {2, 0, EHostedPage::SystemTime, true},      {3, 0, EHostedPage::SystemMaintenance, false},
        {5, 0, EHostedPage::Stream, false},         {6, 0, EHostedPage::RemoteLog, false},
        {0, 1, EHostedPage::NetworkGeneral, false}, {1, 1, EHostedPage::DDNS, true},
        {2, 1, EHostedPage::NetAdvance, true},      {0, 2, EHostedPage::EventException, false},
        {1, 2, EHostedPage::Alarm, true},
    };
    for (const auto& row : rows) {
        SwapFactory(row.id, [](YKConfig::CDevConfigUnify*, QWidget*) { return nullptr; });
    }
    CDecoderConfig* window = Open<CDecoderConfig>(kDemoDecoder);
    ASSERT_NE(nullptr, window);
    for (const auto& row : rows) {
        ASSERT_TRUE(Click(1, 0));
        QWidget* before = CurrentPage();
        CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, 77);
        ASSERT_TRUE(Click(row.item, row.group));
        EXPECT_EQ(before, CurrentPage()) << row.item << ", " << row.group;
        EXPECT_EQ(5, PageCount());
        EXPECT_EQ((std::vector<std::string>{"Information: Memory is not enough."}), TakeEvents());
        EXPECT_EQ(row.recorded ? ykremwindow::Pair(0, 1) : ykremwindow::Pair(0, 77), Error())
            << row.item << ", " << row.group;
    }
}

// ---- lifecycle ----

TEST_F(DecoderWindowTest, UnreadableDeviceParametersOpenNoWindow) {
    const int login = LoginTo(kDemoDecoder);
    ASSERT_GE(login, 0);
    char name[] = "admin";
    const auto decoders = [] {
        int count = 0;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            count += dynamic_cast<CDecoderConfig*>(widget) != nullptr ? 1 : 0;
        }
        return count;
    };
    const int before = decoders();
    simctl::FailNextCall("NET_DVR_GetDVRConfig", 7, 2, 1100);
    EXPECT_EQ(nullptr, YKConfig::ShowDecoderConfig(login, name, -1, -1, nullptr, 0, 0));
    EXPECT_EQ(ykremwindow::Pair(1, 7), Error());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(before, decoders()) << "the non-modal window is deleted";

    simctl::FailNextCall("NET_DVR_GetDVRConfig", 7, 2, 1100);
    EXPECT_EQ(nullptr, YKConfig::ShowDecoderConfig(login, name, -1, -1, nullptr, 1, 0));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_NE(nullptr, dynamic_cast<CDecoderConfig*>(Factory().GetMainWinByHandle(0))) << "the modal one is kept";
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(DecoderWindowTest, TheParsedAbilitiesAreHandledOncePerShowOnTheGuiThread) {
    CDecoderConfig* window = Make<CDecoderConfig>(kDemoDecoder);
    ASSERT_NE(nullptr, window);
    ASSERT_EQ(1, YK_REM_ShowWin(m_handle));
    window->GetDevConfigUnify()->EndInitAbility();
    EXPECT_EQ(0, window->ParseEndRuns()) << "queued to the GUI thread, not run on the hub's";
    QCoreApplication::processEvents();
    EXPECT_EQ(1, window->ParseEndRuns());
    QCoreApplication::processEvents();
    EXPECT_EQ(1, window->ParseEndRuns());

    window->hide();
    Show<CDecoderConfig>();
    EXPECT_EQ(2, window->ParseEndRuns());
    CDecoderConfig::AfterParseAbility(nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(2, window->ParseEndRuns());
}

TEST_F(DecoderWindowTest, AClosingDuringTheParseIsRefusedAndAfterItTheWindowClosesUnreported) {
    CDecoderConfig* window = Make<CDecoderConfig>(kDemoDecoder);
    ASSERT_NE(nullptr, window);
    simctl::SetTime(1700000000000);
    simctl::SetCallLatency("NET_DVR_GetDeviceAbility", 1000);
    ASSERT_EQ(1, YK_REM_ShowWin(m_handle));
    ASSERT_EQ(0, window->GetDevConfigUnify()->InitAbilityIsEnd());
    EXPECT_FALSE(window->close());
    EXPECT_FALSE(window->isHidden());
    emit window->ClickedCloseBtnSig();
    EXPECT_FALSE(window->isHidden()) << "the title bar's button waits for the parse too";

    while (window->GetDevConfigUnify()->InitAbilityIsEnd() == 0) {
        simctl::AdvanceTime(1000);
        std::this_thread::yield();
    }
    simctl::SetCallLatency("NET_DVR_GetDeviceAbility", 0);
    WaitDisplayed(0);
    emit window->ClickedCloseBtnSig();
    EXPECT_TRUE(window->isHidden());
    EXPECT_EQ(QDialog::Accepted, window->result());
    Show<CDecoderConfig>();
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(window->isHidden());
    EXPECT_TRUE(messages.empty()) << "the window reports only a reboot";
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(DecoderWindowTest, AReusedWindowStartsOverForTheNextDecoder) {
    AddDecoderCopy("first", "192.0.2.121", {{"deviceType", 201}, {"alarmInputs", 0}, {"alarmOutputs", 0}});
    char name[] = "admin";
    const int first = LoginTo("192.0.2.121");
    CDecoderConfig* window = YKConfig::ShowDecoderConfig(first, name, -1, -1, nullptr, 1, 0);
    ASSERT_NE(nullptr, window);
    ShowPrepared(window);
    EXPECT_FALSE(Missing().empty());
    for (const auto& item : std::vector<std::pair<int, int>>{{2, 0}, {3, 0}, {6, 0}, {0, 1}, {1, 1}, {2, 1}}) {
        Visit(item.first, item.second);
    }
    EXPECT_EQ(11, PageCount());
    EXPECT_TRUE(window->close());
    TakeEvents();

    const int second = LoginTo(kDemoDecoder);
    ASSERT_EQ(window, YKConfig::ShowDecoderConfig(second, name, -1, -1, nullptr, 1, 0));
    EXPECT_EQ(5, PageCount()) << "only the pages of the form";
    EXPECT_EQ(Field<QWidget>("m_pPageStatus"), CurrentPage());
    ShowPrepared(window);
    EXPECT_TRUE(Missing().empty()) << "every item is back";
    EXPECT_FALSE(Field<QWidget>("m_plineEdit_ChannelNumber")->isHidden());
    EXPECT_FALSE(Field<QLineEdit>("m_plineEdit_DeviceNumber")->isReadOnly());
    ASSERT_TRUE(Click(2, 0));
    EXPECT_EQ(6, PageCount());
    EXPECT_TRUE(window->close());
}

// ---- the message after a save ----

TEST_F(DecoderWindowTest, ASaveReportsItsFailureAndARebootClosesTheWindow) {
    CDecoderConfig* window = Open<CDecoderConfig>(kDemoDecoder);
    ASSERT_NE(nullptr, window);
    window->ShowSaveInformation(0, false);
    EXPECT_TRUE(TakeEvents().empty()) << "a success says nothing";

    CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(1, 7);
    window->ShowSaveInformation(1, false);
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Error: Saving failed.")) << events[0];
    EXPECT_GT(events[0].size(), std::string("Error: Saving failed.").size()) << "followed by the error's text";
    EXPECT_FALSE(window->isHidden());
    EXPECT_TRUE(messages.empty());

    window->ShowSaveInformation(0, true);
    EXPECT_TRUE(window->isHidden());
    EXPECT_EQ((std::vector<ykremwindow::SMessage>{{m_login, m_handle, 1}}), messages);
}

}  // namespace
