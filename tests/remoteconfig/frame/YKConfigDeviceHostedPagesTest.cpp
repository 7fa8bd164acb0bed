#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStackedWidget>

#include "CDevConfigUnify.h"
#include "CYKRemErrorCode.h"
#include "DeviceConfig/DeviceHostedPages.h"
#include "DeviceConfigRows.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "devlog/CRemoteLog.h"
#include "network/CBonjourCfg.h"
#include "network/CDDNSSettings.h"
#include "network/CFTPSettings.h"
#include "network/CHTTPSCfg.h"
#include "network/CIPAddressFilter.h"
#include "network/CPPPOESettings.h"
#include "network/CQosCfg.h"
#include "network/CSNMPSettings.h"
#include "network/CSocksCfg.h"
#include "network/CWifiSettings.h"
#include "network/UPnPSettings.h"
#include "preview/CStreamConfig.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"
#include "system/CSystemTime.h"

namespace ykremwindow {
namespace {

using YKConfig::CBaseDlgWithBusiness;
using YKConfig::CDevConfigUnify;
using YKConfig::CDeviceConfig;
using YKConfig::EHostedPage;

const char kRefuser[] = "refuser";
const char kRefuserAddress[] = "192.0.2.77";
const char kNetworkHeader[] = "Configure network parameters.";

// A recorder's basic capability with the demo recorder's DDNS types and
// more software functions.
std::string BasicWith(const std::string& software) {
    return "<BasicCapability version=\"2.0\"><HardwareCapability><IPChannelNum>8</IPChannelNum>"
           "</HardwareCapability><SoftwareCapability><DDNSHostType>1,3</DDNSHostType>" +
           software + "</SoftwareCapability></BasicCapability>";
}

// The main FTP server moves with its own call, kept by the device under its
// read command and the server index.
const int kFTPId = 70;
const int kFTPCommand = 6162;

int GetCommandOf(int configId) {
    if (configId == kFTPId) {
        return kFTPCommand;
    }
    const YKConfig::SDeviceConfigRow* row = YKConfig::FindDeviceConfigRow(configId);
    return row != nullptr ? row->getCommand : -1;
}

template <class Record>
bool HoldsDeviceCopy(const char* device, int configId, const Record& record) {
    std::vector<uint8_t> block;
    const int channel = configId == kFTPId ? 0 : -1;
    if (!simctl::ReadDeviceConfig(device, GetCommandOf(configId), channel, &block) || block.size() < sizeof(Record)) {
        return false;
    }
    return std::memcmp(block.data(), &record, sizeof(Record)) == 0;
}

template <class Record>
bool Untouched(const Record& record) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
    for (size_t i = 0; i < sizeof(Record); ++i) {
        if (bytes[i] != 0x5A) {
            return false;
        }
    }
    return true;
}

// A page of class T whose record starts as 0x5A bytes, so that any byte a
// failed read (or its rubbish) put there shows.
template <class T, class Record>
CBaseDlgWithBusiness* Marked(QWidget* parent, Record T::*record) {
    T* page = new T(parent);
    std::memset(&(page->*record), 0x5A, sizeof(Record));
    return page;
}

class HostedPagesTest : public DeviceConfigWindowFixture {
protected:
    // A copy of the demo recorder that refuses the configuration commands
    // with 23.
    void AddRefuser(const std::vector<int>& configIds) {
        const QJsonDocument demo = QJsonDocument::fromJson(QByteArray::fromStdString(simctl::DemoScenarioText()));
        for (const QJsonValue device : demo.object().value(QStringLiteral("devices")).toArray()) {
            if (device.toObject().value(QStringLiteral("id")).toString() != QLatin1String(kDemoRecorderId)) {
                continue;
            }
            QJsonObject refuser = device.toObject();
            refuser[QStringLiteral("id")] = QString::fromLatin1(kRefuser);
            refuser[QStringLiteral("address")] = QString::fromLatin1(kRefuserAddress);
            refuser[QStringLiteral("serial")] = QStringLiteral("SN-REFUSER");
            QJsonArray commands;
            for (int id : configIds) {
                commands.append(GetCommandOf(id));
            }
            refuser[QStringLiteral("unsupportedCommands")] = commands;
            std::string error;
            ASSERT_TRUE(simctl::AddDevice(QJsonDocument(refuser).toJson().toStdString(), &error)) << error;
        }
    }
};

// ---- the common sequence ----

struct ProbeTime : YKConfig::CSystemTime {
    using YKConfig::CSystemTime::CSystemTime;
    bool ShowWnd() override {
        ++shows;
        auto* stack = qobject_cast<QStackedWidget*>(parentWidget());
        currentAtShow = stack != nullptr && stack->currentWidget() == this;
        hubAtShow = m_pDevConfigUnify;
        return true;
    }
    int shows = 0;
    bool currentAtShow = false;
    CDevConfigUnify* hubAtShow = nullptr;
};

TEST_F(HostedPagesTest, APageIsMadeOnceAndShownOnEveryVisitAfterItBecameCurrent) {
    int made = 0;
    ProbeTime* probe = nullptr;
    SwapFactory(EHostedPage::SystemTime, [&](CDevConfigUnify*, QWidget* parent) {
        ++made;
        probe = new ProbeTime(parent);
        return probe;
    });
    CDeviceConfig* window = Open();
    ASSERT_NE(nullptr, window);
    const int pages = PageCount();

    ASSERT_TRUE(Click(2, 0));
    ASSERT_NE(nullptr, probe);
    EXPECT_EQ("Time e.g. NTP,DST", Header());
    EXPECT_EQ(1, made);
    EXPECT_EQ(pages + 1, PageCount());
    EXPECT_EQ(probe, CurrentPage());
    EXPECT_EQ(1, probe->shows);
    EXPECT_TRUE(probe->currentAtShow);
    EXPECT_EQ(window->GetDevConfigUnify(), probe->hubAtShow);
    EXPECT_EQ(probe, window->HostedPage<YKConfig::CSystemTime>(EHostedPage::SystemTime));

    ASSERT_TRUE(Click(1, 0));
    ASSERT_TRUE(Click(2, 0));
    EXPECT_EQ(1, made);
    EXPECT_EQ(pages + 1, PageCount());
    EXPECT_EQ(2, probe->shows);
    EXPECT_TRUE(probe->currentAtShow);
    ASSERT_TRUE(Click(2, 0));
    EXPECT_EQ(2, probe->shows) << "the current item reaches no switch";
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(HostedPagesTest, APageThatCannotBeMadeIsReportedAndTriedAgainNextVisit) {
    CDeviceConfig* window = Open();
    ASSERT_NE(nullptr, window);
    const struct {
        EHostedPage id;
        ZUL_BOOL (CDeviceConfig::*open)();
        const char* header;
        const char* box;
        bool records;
    } cases[] = {
        {EHostedPage::SystemTime, &CDeviceConfig::ChangePageToSystem_Time, "Time e.g. NTP,DST", "Memory is not enough.",
         true},
        {EHostedPage::SystemMaintenance, &CDeviceConfig::ChangePagetoSystem_Maintenance, "System Maintenance",
         "Memory is not enough.", false},
        {EHostedPage::RS232, &CDeviceConfig::ChangePageToSystem_RS232, "Configure RS232 parameters.",
         "Memory is not enough.", true},
        {EHostedPage::RemoteLog, &CDeviceConfig::ChangePagetoSystem_Log, "Search and view log.",
         "Memory is not enough.", false},
        {EHostedPage::DeviceServer, &CDeviceConfig::ChangePagetoSystem_DevServer, "Configure service parameters.",
         "Memory is not enough.", true},
        {EHostedPage::VoiceTalkBind, &CDeviceConfig::ChangePagetoSystem_VoiceTalkBind,
         "Configure Two-way Audio parameters.", "Memory is not enough.", true},
        {EHostedPage::FisheyeDisplay, &CDeviceConfig::ChangePagetoSystem_Fisheye, "Configure Fisheye parameters.",
         "Memory is not enough.", true},
        {EHostedPage::NetworkGeneral, &CDeviceConfig::ChangePagetoNetwork_General, kNetworkHeader,
         "Memory is not enough.", false},
        {EHostedPage::DDNS, &CDeviceConfig::ChangePageToNetwork_DDNS, "DDNS Settings", "Memory is not enough.", true},
        {EHostedPage::PPPoE, &CDeviceConfig::ChangePageToNetwork_PPPoE, "PPPoE Settings", "Memory is not enough.",
         true},
        {EHostedPage::FTP, &CDeviceConfig::ChangePageToNetwork_FTP, "FTP Settings", "Not enough memory.", true},
        {EHostedPage::UPnP, &CDeviceConfig::ChangePageToNetwork_UPnP, "NAT Settings", "Memory is not enough.", true},
        {EHostedPage::Wifi, &CDeviceConfig::ChangePageToNetwork_Wifi, "Wi-Fi Settings", "Memory is not enough.", true},
        {EHostedPage::IPFilter, &CDeviceConfig::ChangePageToNetwork_IPFiliter, "IP Filter Settings",
         "Memory is not enough.", true},
        {EHostedPage::Bonjour, &CDeviceConfig::ChangePageToNetwork_Bonjour, "Bonjour Settings", "Memory is not enough.",
         true},
        {EHostedPage::QoS, &CDeviceConfig::ChangePageToNetwork_QoS, "QoS Settings", "Memory is not enough.", true},
        {EHostedPage::Socks, &CDeviceConfig::ChangePageToNetwork_Socks, "SOCKS Settings", "Memory is not enough.",
         true},
        {EHostedPage::HTTPS, &CDeviceConfig::ChangePageToNetwork_Https, "HTTPS Settings", "Memory is not enough.",
         true},
        {EHostedPage::NetAdvance, &CDeviceConfig::ChangePageToNetwork_Advance, "Advance Network Settings",
         "Memory is not enough.", true},
        {EHostedPage::GBTAccess, &CDeviceConfig::ChangePageToNetwork_GBTAccess, "28181 Settings",
         "Memory is not enough.", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        YKConfig::SHostedPageRow& row = YKConfig::DeviceHostedPageRows()[c.id];
        const PageFactory own = row.create;
        row.create = [](CDevConfigUnify*, QWidget*) -> CBaseDlgWithBusiness* { return nullptr; };
        ASSERT_TRUE(Click(1, 0));
        if (c.id == EHostedPage::NetworkGeneral) {
            window->ChangePageToNetwork(0);
        }
        QWidget* before = CurrentPage();
        const int pages = PageCount();
        TakeEvents();
        CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, 77);
        EXPECT_EQ(FALSE, (window->*c.open)());
        EXPECT_EQ(c.header, Header()) << "the header is new already";
        EXPECT_EQ(before, CurrentPage());
        EXPECT_EQ(pages, PageCount());
        EXPECT_EQ(std::vector<std::string>{std::string("Information: ") + c.box}, TakeEvents());
        EXPECT_EQ(c.records ? Pair(0, 1) : Pair(0, 77), Error());
        EXPECT_EQ(nullptr, window->HostedPage<CBaseDlgWithBusiness>(c.id));
        row.create = own;
    }
    // With the row's own factory the next visit makes the page.
    EXPECT_EQ(TRUE, window->ChangePageToSystem_Time());
    EXPECT_NE(nullptr, window->HostedPage<CBaseDlgWithBusiness>(EHostedPage::SystemTime));
    EXPECT_EQ(window->HostedPage<CBaseDlgWithBusiness>(EHostedPage::SystemTime), CurrentPage());
}

// ---- the network reads ----

// One row's read: its page, its record, and what each outcome does.
struct SReadRow {
    const char* name;
    int sub;
    int configId;
    EHostedPage id;
    std::function<CBaseDlgWithBusiness*(QWidget*)> make;
    // The page holds the device's record / holds nothing it was handed.
    std::function<bool(CBaseDlgWithBusiness&, const char* device)> holdsDevice;
    std::function<bool(CBaseDlgWithBusiness&)> handedNothing;
    const char* notSupported;  // null: disabled without a word
    ZUL_BOOL unsupportedResult;
    ZUL_BOOL failedResult;
    bool enabledAfterFailure;
};

template <class T, class Record>
SReadRow RecordRow(const char* name, int sub, int configId, EHostedPage id, Record T::*record, const char* notSupported,
                   ZUL_BOOL unsupportedResult, ZUL_BOOL failedResult, bool enabledAfterFailure) {
    SReadRow row{name,
                 sub,
                 configId,
                 id,
                 nullptr,
                 nullptr,
                 nullptr,
                 notSupported,
                 unsupportedResult,
                 failedResult,
                 enabledAfterFailure};
    row.make = [record](QWidget* parent) { return Marked<T, Record>(parent, record); };
    row.holdsDevice = [record, configId](CBaseDlgWithBusiness& page, const char* device) {
        return HoldsDeviceCopy(device, configId, static_cast<T&>(page).*record);
    };
    row.handedNothing = [record](CBaseDlgWithBusiness& page) { return Untouched(static_cast<T&>(page).*record); };
    return row;
}

std::vector<SReadRow> ReadRows() {
    using namespace YKConfig;
    std::vector<SReadRow> rows = {
        RecordRow("DDNS", 1, 3, EHostedPage::DDNS, &CDDNSSettings::m_struDdnsCfg, nullptr, TRUE, TRUE, false),
        RecordRow("SNMP", 3, 23, EHostedPage::SNMP, &CSNMPSettings::m_struSnmpCfg, "Device not support SNMP config.",
                  FALSE, FALSE, false),
        RecordRow("FTP", 4, 70, EHostedPage::FTP, &CFTPSettings::m_struFtpCfg, "Device not support Ftp config.", FALSE,
                  FALSE, false),
        RecordRow("NAT", 5, 34, EHostedPage::UPnP, &UPnPSettings::m_struNatCfg, "Device not support NAT config.", FALSE,
                  FALSE, true),
        RecordRow("Wi-Fi", 6, 6, EHostedPage::Wifi, &CWifiSettings::m_struWifiCfg, "Device not support Wifi config.",
                  FALSE, FALSE, false),
        RecordRow("Bonjour", 8, 54, EHostedPage::Bonjour, &CBonjourCfg::m_struBonjourCfg, "Device not support Bonjour.",
                  FALSE, FALSE, true),
        RecordRow("QoS", 9, 55, EHostedPage::QoS, &CQosCfg::m_struQosCfg, "Device not support QoS.", FALSE, FALSE,
                  true),
        RecordRow("SOCKS", 10, 56, EHostedPage::Socks, &CSocksCfg::m_struSocksCfg, "Device not support Socks.", FALSE,
                  FALSE, true),
        RecordRow("HTTPS", 11, 57, EHostedPage::HTTPS, &CHTTPSCfg::m_struHttpsCfg, "Device not support HTTPS.", FALSE,
                  FALSE, true),
    };
    SReadRow filter{"IP filter", 7,       53,      EHostedPage::IPFilter,
                    nullptr,     nullptr, nullptr, "Device not support IP address filiter.",
                    FALSE,       FALSE,   true};
    filter.make = [](QWidget* parent) { return new CIPAddressFilter(parent); };
    filter.holdsDevice = [](CBaseDlgWithBusiness& base, const char* device) {
        auto& page = static_cast<CIPAddressFilter&>(base);
        return page.m_nChannel == 1 && page.m_mapFilterCfg.size() == 1 &&
               HoldsDeviceCopy(device, 53, page.m_mapFilterCfg[1]);
    };
    filter.handedNothing = [](CBaseDlgWithBusiness& base) {
        auto& page = static_cast<CIPAddressFilter&>(base);
        return page.m_nChannel == 0 && page.m_mapFilterCfg.empty();
    };
    rows.push_back(filter);
    return rows;
}

class NetworkReadsTest : public HostedPagesTest {
protected:
    void SetUp() override {
        HostedPagesTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        const std::string basic = BasicWith("<SNMPSupport>true</SNMPSupport>");
        simctl::SetAbilityAnswer(kDemoRecorderId, 1, basic);
        for (const SReadRow& row : ReadRows()) {
            SwapFactory(row.id, [make = row.make](CDevConfigUnify*, QWidget* parent) { return make(parent); });
        }
    }

    CBaseDlgWithBusiness* Visit(const SReadRow& row) {
        EXPECT_TRUE(Click(1, 0));
        TakeEvents();
        const ZUL_BOOL result = m_window->ChangePageToNetwork(row.sub);
        m_lastResult = result;
        return m_window->HostedPage<CBaseDlgWithBusiness>(row.id);
    }
    ZUL_BOOL m_lastResult = FALSE;
};

TEST_F(NetworkReadsTest, ARecordReadIsHandedToItsEnabledPage) {
    ASSERT_NE(nullptr, Open());
    for (const SReadRow& row : ReadRows()) {
        SCOPED_TRACE(row.name);
        CBaseDlgWithBusiness* page = Visit(row);
        ASSERT_NE(nullptr, page);
        EXPECT_EQ(TRUE, m_lastResult);
        EXPECT_EQ(page, CurrentPage());
        EXPECT_TRUE(page->isEnabled());
        EXPECT_TRUE(row.holdsDevice(*page, kDemoRecorderId));
        EXPECT_TRUE(TakeEvents().empty());
    }
    auto* https = m_window->HostedPage<YKConfig::CHTTPSCfg>(EHostedPage::HTTPS);
    ASSERT_NE(nullptr, https);
    EXPECT_EQ(m_login, https->LoginUserID());
    EXPECT_TRUE(https->CertificatesOffered());
}

TEST_F(NetworkReadsTest, ASettingTheDeviceRefusesIsNamedAndItsPageDisabled) {
    std::vector<int> ids;
    for (const SReadRow& row : ReadRows()) {
        ids.push_back(row.configId);
    }
    AddRefuser(ids);
    simctl::SetAbilityAnswer(kRefuser, 1, BasicWith("<SNMPSupport>true</SNMPSupport>"));
    ASSERT_NE(nullptr, Open(kRefuserAddress));
    for (const SReadRow& row : ReadRows()) {
        SCOPED_TRACE(row.name);
        CBaseDlgWithBusiness* page = Visit(row);
        ASSERT_NE(nullptr, page);
        EXPECT_EQ(row.unsupportedResult, m_lastResult);
        EXPECT_FALSE(page->isEnabled());
        EXPECT_TRUE(row.handedNothing(*page));
        const std::vector<std::string> expected =
            row.notSupported != nullptr ? std::vector<std::string>{std::string("Information: ") + row.notSupported}
                                        : std::vector<std::string>{};
        EXPECT_EQ(expected, TakeEvents());
    }
}

TEST_F(NetworkReadsTest, AnotherFailureIsShownOnceAndThePageIsHandedNoRecord) {
    simctl::LeaveMarkerOnFailedRead(true);
    for (const SReadRow& row : ReadRows()) {
        simctl::FailCommand(kDemoRecorderId, GetCommandOf(row.configId), simctl::kAnyChannel, 10);
    }
    ASSERT_NE(nullptr, Open());
    for (const SReadRow& row : ReadRows()) {
        SCOPED_TRACE(row.name);
        CBaseDlgWithBusiness* page = Visit(row);
        ASSERT_NE(nullptr, page);
        EXPECT_EQ(row.failedResult, m_lastResult);
        EXPECT_EQ(row.enabledAfterFailure, page->isEnabled());
        EXPECT_TRUE(row.handedNothing(*page)) << "no byte of the failed read reaches the page";
        const std::vector<std::string> events = TakeEvents();
        ASSERT_EQ(1u, events.size());
        EXPECT_EQ(0u, events[0].find("Error: ")) << events[0];
    }
    // The device answers again: the pages that set their state on every
    // visit are enabled by a visit that reads.
    for (const SReadRow& row : ReadRows()) {
        SCOPED_TRACE(row.name);
        CBaseDlgWithBusiness* page = Visit(row);
        ASSERT_NE(nullptr, page);
        EXPECT_EQ(TRUE, m_lastResult);
        EXPECT_TRUE(page->isEnabled());
        EXPECT_TRUE(row.holdsDevice(*page, kDemoRecorderId));
        EXPECT_TRUE(TakeEvents().empty());
    }
}

// ---- capability gates ----

TEST_F(HostedPagesTest, PagesTheDeviceDoesNotOfferAreNamedBeforeAnythingIsMade) {
    simctl::SetAbilityAnswer(kDemoRecorderId, 1, BasicWith(std::string()));
    simctl::SetAbilityAnswer(kDemoRecorderId, 13, "<NetAppAbility version=\"2.0\"></NetAppAbility>");
    CDeviceConfig* window = Open();
    ASSERT_NE(nullptr, window);
    ASSERT_TRUE(Click(1, 0));
    QWidget* before = CurrentPage();
    const int pages = PageCount();
    TakeEvents();

    EXPECT_EQ(FALSE, window->ChangePageToNetwork(3));
    EXPECT_EQ("SNMP Settings", Header());
    EXPECT_EQ(std::vector<std::string>{"Information: Device not support SNMP config."}, TakeEvents());
    EXPECT_EQ(FALSE, window->ChangePageToNetwork(4));
    EXPECT_EQ("FTP Settings", Header());
    EXPECT_EQ(std::vector<std::string>{"Information: Device not support Ftp config."}, TakeEvents());
    EXPECT_EQ(before, CurrentPage());
    EXPECT_EQ(pages, PageCount());

    EXPECT_EQ(TRUE, window->ChangePageToNetwork(2));
    auto* pppoe = window->HostedPage<YKConfig::CPPPOESettings>(EHostedPage::PPPoE);
    ASSERT_NE(nullptr, pppoe);
    EXPECT_EQ(0, pppoe->DHCPAndPPPoEFlag()) << "no DHCPandPPPoE element";
    EXPECT_EQ(TRUE, window->ChangePageToNetwork(11));
    auto* https = window->HostedPage<YKConfig::CHTTPSCfg>(EHostedPage::HTTPS);
    ASSERT_NE(nullptr, https);
    EXPECT_FALSE(https->CertificatesOffered());
}

TEST_F(HostedPagesTest, TheDemoRecordersNetworkAbilitiesReachItsPages) {
    CDeviceConfig* window = Open();
    ASSERT_NE(nullptr, window);
    EXPECT_EQ(TRUE, window->ChangePageToNetwork(2));
    auto* pppoe = window->HostedPage<YKConfig::CPPPOESettings>(EHostedPage::PPPoE);
    ASSERT_NE(nullptr, pppoe);
    EXPECT_EQ(1, pppoe->DHCPAndPPPoEFlag());
    EXPECT_EQ(TRUE, window->ChangePageToNetwork(1));
    auto* ddns = window->HostedPage<YKConfig::CDDNSSettings>(EHostedPage::DDNS);
    ASSERT_NE(nullptr, ddns);
    EXPECT_EQ((std::vector<int>{1, 3}), ddns->SupportDDNSTypes());
    EXPECT_TRUE(TakeEvents().empty());
}

// ---- indexes ----

TEST_F(HostedPagesTest, IndexesOutsideTheGroupsAndTheStreamPagesPTZEntry) {
    simctl::SetAbilityAnswer(kDemoRecorderId, 1, BasicWith("<CoaxitronPTZControl opt=\"zoom,focus\"/>"));
    // The ability display cannot make the stream page here, so the entry
    // has none until the test gives it one.
    SwapFactory(EHostedPage::Stream, [](CDevConfigUnify*, QWidget*) -> CBaseDlgWithBusiness* { return nullptr; });
    CDeviceConfig* window = Open();
    ASSERT_NE(nullptr, window);
    EXPECT_EQ(std::vector<std::string>{"Information: Memory is not enough."}, TakeEvents());
    ASSERT_TRUE(Click(0, 1));
    EXPECT_EQ(kNetworkHeader, Header()) << "the general page keeps the group's header";
    EXPECT_EQ(window->HostedPage<CBaseDlgWithBusiness>(EHostedPage::NetworkGeneral), CurrentPage());

    ASSERT_TRUE(Click(1, 0));
    QWidget* before = CurrentPage();
    const int pages = PageCount();
    EXPECT_EQ(FALSE, window->ChangePageToNetwork(14));
    EXPECT_EQ(kNetworkHeader, Header());
    EXPECT_EQ(before, CurrentPage());

    ASSERT_TRUE(Click(1, 0));
    const std::string header = Header();
    EXPECT_EQ(FALSE, window->ChangePageToSystem(13));
    EXPECT_EQ(FALSE, window->ChangePageToSystem(-1));
    EXPECT_EQ(FALSE, window->ChangePageToSystem(5)) << "no stream page yet";
    EXPECT_EQ(header, Header());
    EXPECT_EQ(before, CurrentPage());
    EXPECT_EQ(pages, PageCount());

    auto* stream = new YKConfig::CStreamConfig(window->GetDevConfigUnify(), window);
    window->GetPageArea()->addWidget(stream);
    window->SetHostedPage(EHostedPage::Stream, stream);
    ASSERT_TRUE(Click(5, 0));
    EXPECT_EQ("Configure PTZ parameters.", Header());
    EXPECT_EQ(stream, CurrentPage());
    EXPECT_EQ(8, stream->CurrentSubPage());
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(HostedPagesTest, WithoutCoaxialPTZTheStreamEntryIsTheRS485Page) {
    CDeviceConfig* window = Open();
    ASSERT_NE(nullptr, window);
    auto* stream = window->HostedPage<YKConfig::CStreamConfig>(EHostedPage::Stream);
    ASSERT_NE(nullptr, stream) << "the ability display made it";
    EXPECT_EQ(TRUE, window->ChangePageToSystem(5));
    EXPECT_EQ("Configure RS485 parameters.", Header());
    EXPECT_EQ(8, stream->CurrentSubPage());
}

// ---- the log page ----

TEST_F(HostedPagesTest, TheLogPageSearchesTheMatrixSlotOnlyThroughAMatrix) {
    CDeviceConfig* window = Open();
    ASSERT_NE(nullptr, window);
    ASSERT_TRUE(Click(6, 0));
    EXPECT_EQ("Search and view log.", Header());
    auto* log = window->HostedPage<YKConfig::CRemoteLog>(EHostedPage::RemoteLog);
    ASSERT_NE(nullptr, log);
    EXPECT_EQ(log, CurrentPage());
    EXPECT_EQ(0, log->m_iDeviceKind);
    EXPECT_EQ(-1, log->m_iSlotNum);

    window->SetMatrixUserID(3);
    window->SetSlotNum(2);
    ASSERT_TRUE(Click(1, 0));
    ASSERT_TRUE(Click(6, 0));
    EXPECT_EQ(1, log->m_iDeviceKind);
    EXPECT_EQ(2, log->m_iSlotNum);
}

}  // namespace
}  // namespace ykremwindow
