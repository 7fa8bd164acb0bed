// The Wi-Fi page in the device configuration window on the simulated lobby
// camera, used as an operator uses it: what it shows, what Apply sends and
// refuses, the device's network list, WPS and the certificate uploads.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include "CutTexts.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/ComboBox/CPathComboBox.h"
#include "Public/ProgramFont.h"
#include "Public/Table/CTableView.h"
#include "Public/ToolTip/CToolTip.h"
#include "TestDir.h"
#include "YKConfigPageHelper.h"
#include "YKRemConfigApi.h"
#include "Zul.h"
#include "network/CWifiSelect.h"
#include "network/CWifiSettings.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "remoteconfig/DevicePageSteps.h"
#include "simctl/SimDeviceControl.h"
#include "simctl/SimTransferControl.h"
#include "xrnetsdk/NetSdkCore.h"

namespace ykremwindow {
namespace wifipage {
namespace {

using YKConfig::CTimerFactory;
using YKConfig::CToolTip;
using YKConfig::CWifiSelect;
using YKConfig::CWifiSettings;
using YKConfig::EHostedPage;

const char kLobby[] = "192.0.2.21";
const char kLobbyId[] = "cam-lobby";
const int kNetworkGroup = 1;
const int kWifiItem = 6;
const uint32_t kWifiGet = 307;
const uint32_t kWifiSet = 306;
const uint32_t kWpsGet = 3218;
const uint32_t kWpsSet = 3219;
const uint32_t kPinGet = 3221;
const uint32_t kApList = 305;
const uint32_t kNetworkAbility = 2;

const char kTestCertificate[] =
    "-----BEGIN CERTIFICATE-----\n"
    "MIIBhDCCASugAwIBAgIUHMwqMubQ/hcL0dYg2ynYb0NGbBAwCgYIKoZIzj0EAwIw\n"
    "FzEVMBMGA1UEAwwMS2VsbyBUZXN0IENBMCAXDTI2MTIyOTAyMTQwNloYDzIxMjYx\n"
    "MjA1MDIxNDA2WjAXMRUwEwYDVQQDDAxLZWxvIFRlc3QgQ0EwWTATBgcqhkjOPQIB\n"
    "BggqhkjOPQMBBwNCAAQlYY+M7oIT2PSVJtZrNUrzJdhJMhG+B3b0Imj3lp/j4qOh\n"
    "nZrcV6VAvcM4U7ez5BpH/jL0++AGSE5v5gHA67fPo1MwUTAdBgNVHQ4EFgQUBkvp\n"
    "ENv+DxYRajIpbTMa7S+6Es4wHwYDVR0jBBgwFoAUBkvpENv+DxYRajIpbTMa7S+6\n"
    "Es4wDwYDVR0TAQH/BAUwAwEB/zAKBggqhkjOPQQDAgNHADBEAiAY0wxSO1AS7gsr\n"
    "CNHkeXDKbR1NrKqvbWCMaFAaMeu57AIgYolMzvk7t2xhgiPpwC+jtmPafSgLh1lB\n"
    "Dcy3tzlDk20=\n"
    "-----END CERTIFICATE-----\n";
// A throw-away key made for this test only.
const char kTestKey[] =
    "-----BEGIN EC PRIVATE KEY-----\n"
    "MHcCAQEEIOQiKHWIWkZZf/rgGyc9Mhn0QfT48Pr9RzzRJehmQkIpoAoGCCqGSM49\n"
    "AwEHoUQDQgAEJWGPjO6CE9j0lSbWazVK8yXYSTIRvgd29CJo95af4+KjoZ2a3Fel\n"
    "QL3DOFO3s+QaR/4y9PvgBkhOb+YBwOu3zw==\n"
    "-----END EC PRIVATE KEY-----\n";

NET_DVR_WIFI_CFG WifiOf(const std::vector<uint8_t>& block) {
    NET_DVR_WIFI_CFG record{};
    EXPECT_EQ(sizeof(record), block.size());
    std::memcpy(&record, block.data(), std::min(sizeof(record), block.size()));
    return record;
}

std::string Bytes(const BYTE* field, size_t width) { return std::string(reinterpret_cast<const char*>(field), width); }

// The configuration and remote-control calls in the log, as "get 307",
// "set 306", "control 3223".
std::vector<std::string> DeviceCalls() {
    std::vector<std::string> calls;
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        const size_t at = call.detail.find("command=");
        if (at == std::string::npos) {
            continue;
        }
        const std::string command = call.detail.substr(at + 8, call.detail.find(' ', at) - at - 8);
        if (call.function == "NET_DVR_GetDVRConfig") {
            calls.push_back("get " + command);
        } else if (call.function == "NET_DVR_SetDVRConfig") {
            calls.push_back("set " + command);
        } else if (call.function == "NET_DVR_RemoteControl") {
            calls.push_back("control " + command);
        }
    }
    return calls;
}

bool HasCall(const std::string& call) {
    const std::vector<std::string> calls = DeviceCalls();
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

std::string WriteFile(const kelotest::TestDir& dir, const std::string& name, const std::string& text) {
    const std::string path = dir.File(name);
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

class WifiPageTest : public DeviceConfigWindowFixture {
protected:
    CWifiSettings* Wifi() {
        if (m_window == nullptr && Open(kLobby) == nullptr) {
            return nullptr;
        }
        EXPECT_TRUE(Click(kWifiItem, kNetworkGroup));
        auto* page = m_window->HostedPage<CWifiSettings>(EHostedPage::Wifi);
        EXPECT_EQ(page, CurrentPage());
        return page;
    }
    // The lobby camera answers its network capability with this document.
    static void Ability(const std::string& xml) { simctl::SetAbilityAnswer(kLobbyId, kNetworkAbility, xml); }
    static void WriteBlock(uint32_t command, const void* record, size_t size) {
        const auto* bytes = static_cast<const uint8_t*>(record);
        ASSERT_TRUE(simctl::WriteDeviceConfig(kLobbyId, command, -1, std::vector<uint8_t>(bytes, bytes + size)));
    }
    static void Apply(CWifiSettings* page) {
        QPushButton* confirm = YKConfig::ConfirmButtonOf(page);
        ASSERT_NE(nullptr, confirm);
        confirm->click();
        QCoreApplication::processEvents();
    }
    template <class W = QLineEdit>
    static W* F(CWifiSettings* page, const char* name) {
        return Field<W>(page, name);
    }
    static QRadioButton* Radio(CWifiSettings* page, const char* name) { return Field<QRadioButton>(page, name); }
    void TearDown() override {
        ZUL_Clock_UseReal();
        DeviceConfigWindowFixture::TearDown();
    }
    static void Step(int ms) {
        simctl::WaitIdle();
        CTimerFactory::AdvanceClock(static_cast<uint64_t>(ms));
        QCoreApplication::processEvents();
    }
};

TEST_F(WifiPageTest, ShowsTheLobbyCamerasNetworkAndSavesAPickedOneWithItsKey) {
    CWifiSettings* page = Wifi();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ("Wi-Fi Settings", Header());
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ(QStringLiteral("Kelo-Office"), F(page, "lineEdit_SSID")->text());
    EXPECT_TRUE(Radio(page, "radioButton_WPA2PSK")->isChecked());
    EXPECT_TRUE(Radio(page, "m_pradioButton_AES")->isChecked());
    QLineEdit* key = F(page, "lineEdit_KEY_1");
    EXPECT_EQ(QStringLiteral("Lobby-Wireless-2024"), key->text());
    EXPECT_EQ(QLineEdit::Password, key->echoMode()) << "never shown in clear";
    EXPECT_EQ(63, key->maxLength());
    for (const char* other : {"lineEdit_KEY_2", "lineEdit_KEY_3", "lineEdit_KEY_4"}) {
        EXPECT_FALSE(F(page, other)->isEnabled()) << other;
    }
    EXPECT_EQ(QLineEdit::Password, F(page, "m_plineEdit_Ping")->echoMode());
    EXPECT_TRUE(F<QCheckBox>(page, "m_pcheckBox_WPS")->isChecked());
    const QString pin = F(page, "m_plineEdit_DevicePing")->text();
    EXPECT_EQ(8, pin.size());
    EXPECT_TRUE(F<QCheckBox>(page, "m_pChkBox_DHCP")->isChecked());
    EXPECT_FALSE(F(page, "lineEdit_IP")->isEnabled());
    EXPECT_FALSE(F(page, "lineEdit_DNS_1")->isEnabled()) << "DHCP on with automatic DNS";
    const NET_DVR_WIFI_CFG device = WifiOf(DeviceBlock(kWifiGet, kLobbyId));
    EXPECT_EQ(YKConfig::CWifiSettingsRules::MacText(device), F(page, "lineEdit_MAC")->text());

    // Select... lists the camera's networks; the operator picks the
    // enterprise-free "Warehouse-AP" (WPA-PSK), row 3.
    int rows = -1;
    m_dialogAnswer = [&rows](QDialog& dialog) {
        auto* select = dynamic_cast<CWifiSelect*>(&dialog);
        EXPECT_NE(nullptr, select);
        if (select == nullptr) {
            return 0;
        }
        auto* table = select->findChild<YKConfig::CTableView*>(QStringLiteral("tableWidget"));
        rows = table->GetRowCount();
        EXPECT_EQ(QStringLiteral("Warehouse-AP"), table->GetText(3, 1));
        EXPECT_EQ(QStringLiteral("WPA-PSK"), table->GetText(3, 3));
        table->setCurrentIndex(table->model()->index(3, 1));
        select->SlotSettings();
        return select->result();
    };
    F<QPushButton>(page, "m_pSelectBtn")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(7, rows);
    EXPECT_EQ(QStringLiteral("Warehouse-AP"), F(page, "lineEdit_SSID")->text());
    EXPECT_EQ(QStringLiteral("Warehouse-AP"), F(page, "m_plineEdit_EssID")->text()) << "ready for WPS";
    EXPECT_TRUE(Radio(page, "radioButton_WPAPSK")->isChecked());

    key->setText(QStringLiteral("Forklift-Key-88"));
    simctl::ClearCallLog();
    Apply(page);
    EXPECT_TRUE(TakeEvents().empty());
    const std::vector<std::string> calls = DeviceCalls();
    EXPECT_EQ(std::vector<std::string>{"set 306"}, calls) << "WPS unchanged: not sent";
    const NET_DVR_WIFI_CFG saved = WifiOf(DeviceBlock(kWifiGet, kLobbyId));
    EXPECT_EQ(std::string("Warehouse-AP") + std::string(20, '\0'), Bytes(saved.sEssid, 32));
    EXPECT_EQ(2u, saved.dwSecurity);
    EXPECT_EQ(15u, saved.unSecurity.struWpaPsk.dwKeyLength);
    EXPECT_EQ(0, std::memcmp(saved.unSecurity.struWpaPsk.sKeyInfo, "Forklift-Key-88", 16));
    EXPECT_EQ(0, std::memcmp(device.byMACAddr, saved.byMACAddr, 6)) << "the MAC is never written";
    EXPECT_EQ(0, std::memcmp(device.sIpAddress, saved.sIpAddress, 16)) << "DHCP on: the address stays";

    // Unchanged since: no request at all.
    simctl::ClearCallLog();
    Apply(page);
    EXPECT_TRUE(DeviceCalls().empty());
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(WifiPageTest, ARefusedEntryShowsItsTipAtTheFieldAndSendsNothing) {
    CWifiSettings* page = Wifi();
    ASSERT_NE(nullptr, page);
    const std::vector<uint8_t> before = DeviceBlock(kWifiGet, kLobbyId);
    struct SCase {
        const char* name;
        const char* field;
        const char* text;
        int tab;
        const char* message;
    } cases[] = {
        {"SSID", "lineEdit_SSID", "   ", 0, "SSID cannot be empty."},
        {"key", "lineEdit_KEY_1", "short", 0, "Key length ranges from 8 to 63."},
        {"DNS", "lineEdit_DNS_1", "1.2.3", 1, "DNS 1 is not correct."},
    };
    for (const SCase& c : cases) {
        // A fresh visit: the hub's copy again.
        ASSERT_TRUE(Click(0, kNetworkGroup));
        ASSERT_TRUE(Click(kWifiItem, kNetworkGroup));
        if (std::string(c.field) == "lineEdit_DNS_1") {
            F<QCheckBox>(page, "checkBox_Obtain")->setChecked(false);
        }
        F(page, c.field)->setText(QString::fromUtf8(c.text));
        F<QTabWidget>(page, "m_ptabWifi")->setCurrentIndex(c.tab == 0 ? 1 : 0);
        simctl::ClearCallLog();
        Apply(page);
        EXPECT_EQ(QString::fromUtf8(c.message), CToolTip::text()) << c.name;
        EXPECT_EQ(c.tab, F<QTabWidget>(page, "m_ptabWifi")->currentIndex()) << c.name;
        EXPECT_TRUE(DeviceCalls().empty()) << c.name;
    }
    EXPECT_EQ(before, DeviceBlock(kWifiGet, kLobbyId));
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(WifiPageTest, AFailedWifiWriteShowsOneErrorAndLeavesWpsUnsent) {
    CWifiSettings* page = Wifi();
    ASSERT_NE(nullptr, page);
    F(page, "lineEdit_SSID")->setText(QStringLiteral("Kelo-Guest"));
    F<QCheckBox>(page, "m_pcheckBox_WPS")->setChecked(false);
    simctl::FailNextCall("NET_DVR_SetDVRConfig", NET_DVR_NETWORK_FAIL_CONNECT, 1, kWifiSet);
    simctl::ClearCallLog();
    Apply(page);
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Error: ")) << events[0];
    EXPECT_FALSE(HasCall("set 3219"));
    EXPECT_EQ(1, DeviceBlock(kWpsGet, kLobbyId)[4]) << "WPS still on at the device";

    // Apply again sends both, Wi-Fi first.
    simctl::ClearCallLog();
    Apply(page);
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ((std::vector<std::string>{"set 306", "set 3219"}), DeviceCalls());
    EXPECT_EQ(0, DeviceBlock(kWpsGet, kLobbyId)[4]);
}

TEST_F(WifiPageTest, AnUnreadWpsRecordIsReportedOnceAndNeverWritten) {
    simctl::FailNextCall("NET_DVR_GetDVRConfig", NET_DVR_NETWORK_FAIL_CONNECT, 1, kWpsGet);
    CWifiSettings* page = Wifi();
    ASSERT_NE(nullptr, page);
    std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Error: ")) << events[0];
    EXPECT_FALSE(F<QCheckBox>(page, "m_pcheckBox_WPS")->isChecked());

    F(page, "lineEdit_SSID")->setText(QStringLiteral("Kelo-Guest"));
    simctl::ClearCallLog();
    Apply(page);
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ(std::vector<std::string>{"set 306"}, DeviceCalls()) << "the Wi-Fi record still saved";
    EXPECT_EQ(1, DeviceBlock(kWpsGet, kLobbyId)[4]) << "the device keeps WPS on";
}

TEST_F(WifiPageTest, PinRenewalAndWpsConnect) {
    CWifiSettings* page = Wifi();
    ASSERT_NE(nullptr, page);
    QLineEdit* pinEdit = F(page, "m_plineEdit_DevicePing");
    const QString first = pinEdit->text();

    simctl::ClearCallLog();
    F<QPushButton>(page, "m_pBtnUpdate")->click();
    EXPECT_EQ(std::vector<std::string>{"Information: Update device Pin code succeed."}, TakeEvents());
    EXPECT_EQ((std::vector<std::string>{"control 3223", "get 3221"}), DeviceCalls()) << "renewed, then read afresh";
    const QString second = pinEdit->text();
    EXPECT_NE(first, second);
    EXPECT_EQ(8, second.size());

    simctl::FailNextCall("NET_DVR_RemoteControl", NET_DVR_NETWORK_FAIL_CONNECT, 1, 3223);
    F<QPushButton>(page, "m_pBtnUpdate")->click();
    EXPECT_EQ(std::vector<std::string>{"Information: Update device Pin code failed."}, TakeEvents());
    EXPECT_EQ(second, pinEdit->text());

    // The demo camera offers both connect types: PBC comes first.
    EXPECT_TRUE(Radio(page, "m_pradioButton_PBC")->isChecked());
    EXPECT_FALSE(F(page, "m_plineEdit_Ping")->isEnabled());
    F(page, "m_plineEdit_EssID")->setText(QStringLiteral("A-longer-network"));
    F<QPushButton>(page, "m_pBtnSetWPS")->click();
    EXPECT_EQ(std::vector<std::string>{"Information: Correct successful."}, TakeEvents());
    std::vector<uint8_t> request;
    ASSERT_TRUE(simctl::LastWpsConnect(kLobbyId, &request));
    ASSERT_EQ(80u, request.size());
    EXPECT_EQ(0, request[4]);
    EXPECT_EQ(std::string(8, '\0'), std::string(request.begin() + 8, request.begin() + 16));

    Radio(page, "m_pradioButton_APPIN")->click();
    EXPECT_TRUE(F(page, "m_plineEdit_Ping")->isEnabled());
    F(page, "m_plineEdit_Ping")->setText(QStringLiteral("1234567"));
    simctl::ClearCallLog();
    F<QPushButton>(page, "m_pBtnSetWPS")->click();
    EXPECT_EQ(QStringLiteral("Pin code is not correct."), CToolTip::text());
    EXPECT_TRUE(DeviceCalls().empty());
    EXPECT_TRUE(TakeEvents().empty());

    F(page, "m_plineEdit_Ping")->setText(QStringLiteral("12345670"));
    F(page, "m_plineEdit_EssID")->setText(QStringLiteral("Short"));
    F<QPushButton>(page, "m_pBtnSetWPS")->click();
    EXPECT_EQ(std::vector<std::string>{"Information: Correct successful."}, TakeEvents());
    ASSERT_TRUE(simctl::LastWpsConnect(kLobbyId, &request));
    EXPECT_EQ(1, request[4]);
    EXPECT_EQ("12345670", std::string(request.begin() + 8, request.begin() + 16));
    EXPECT_EQ(std::string("Short") + std::string(27, '\0'), std::string(request.begin() + 16, request.begin() + 48));
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        EXPECT_EQ(std::string::npos, call.detail.find("12345670")) << "the PIN stays out of the log";
    }

    simctl::FailNextCall("NET_DVR_RemoteControl", NET_DVR_NETWORK_FAIL_CONNECT, 1, 3220);
    F<QPushButton>(page, "m_pBtnSetWPS")->click();
    EXPECT_EQ(std::vector<std::string>{"Information: Correct failed."}, TakeEvents());
}

TEST_F(WifiPageTest, WpsFollowsTheCapabilityAndWithoutItGoesBackAsRead) {
    const std::string wireless =
        "<WirelessSetting><NetworkMode><Range>0</Range></NetworkMode><SecurityMode><NONE/><WPA_PSK><WPAKeyLength>"
        "<Min>8</Min><Max>63</Max></WPAKeyLength></WPA_PSK></SecurityMode></WirelessSetting>";
    const struct {
        const char* wps;
        bool checked;
        bool fixed;
        bool apPin;
    } cases[] = {
        {"<WPS><Enabled><Range>1</Range></Enabled><WPSConnect><Range>1</Range></WPSConnect></WPS>", true, true, true},
        {"<WPS><Enabled><Range>0</Range></Enabled><WPSConnect><Range>0</Range></WPSConnect></WPS>", false, true, false},
        {"<WPS><Enabled><Range>0,1</Range></Enabled><WPSConnect><Range>0</Range></WPSConnect></WPS>", true, false,
         false},
    };
    for (const auto& c : cases) {
        Ability("<NetworkSetting version=\"2.0\">" + wireless + c.wps + "</NetworkSetting>");
        m_window = nullptr;
        CWifiSettings* page = Wifi();
        ASSERT_NE(nullptr, page) << c.wps;
        QCheckBox* wps = F<QCheckBox>(page, "m_pcheckBox_WPS");
        EXPECT_EQ(c.checked, wps->isChecked()) << c.wps;
        EXPECT_EQ(c.fixed, !wps->isEnabled()) << c.wps;
        EXPECT_EQ(c.apPin, Radio(page, "m_pradioButton_APPIN")->isChecked()) << c.wps;
        EXPECT_EQ(c.apPin, F(page, "m_plineEdit_Ping")->isEnabled()) << c.wps;
        EXPECT_FALSE(Radio(page, "radioButton_Adhoc")->isEnabled()) << c.wps;
        EXPECT_FALSE(Radio(page, "radioButton_WPA_Enterprise")->isEnabled()) << c.wps;
        YK_REM_CloseWin(m_handle);
        m_window = nullptr;
        QCoreApplication::processEvents();
    }

    // Without WPS the area is off and unticked whatever the device holds,
    // so it says nothing of the device's WPS: an Apply for no setting or
    // for another one leaves the device's WPS record as it was.
    Ability("<NetworkSetting version=\"2.0\">" + wireless + "</NetworkSetting>");
    CWifiSettings* page = Wifi();
    ASSERT_NE(nullptr, page);
    EXPECT_FALSE(F<QCheckBox>(page, "m_pcheckBox_WPS")->isChecked());
    EXPECT_FALSE(F<QCheckBox>(page, "m_pcheckBox_WPS")->isEnabled());
    EXPECT_FALSE(F<QPushButton>(page, "m_pBtnUpdate")->isEnabled());
    const std::vector<uint8_t> wpsHeld = DeviceBlock(kWpsGet, kLobbyId);
    ASSERT_EQ(1, wpsHeld[4]) << "the demo camera has WPS on";
    const struct {
        const char* ssid;
        std::vector<std::string> sent;
    } applies[] = {{nullptr, {}}, {"Kelo-Guest", {"set 306"}}};
    for (const auto& a : applies) {
        SCOPED_TRACE(a.ssid != nullptr ? a.ssid : "untouched");
        if (a.ssid != nullptr) {
            F(page, "lineEdit_SSID")->setText(QString::fromLatin1(a.ssid));
        }
        simctl::ClearCallLog();
        Apply(page);
        EXPECT_TRUE(TakeEvents().empty());
        EXPECT_EQ(a.sent, DeviceCalls());
        EXPECT_EQ(wpsHeld, DeviceBlock(kWpsGet, kLobbyId));
    }
}

TEST_F(WifiPageTest, TheNetworkListNeverPassesItsEntriesAndCancelLeavesTheRecord) {
    NET_DVR_AP_INFO_LIST list{};
    list.dwSize = sizeof(list);
    list.dwCount = 25;
    for (int i = 0; i < 20; ++i) {
        const std::string name = "Net-" + std::to_string(i + 1);
        std::memcpy(list.struApInfo[i].sSsid, name.data(), name.size());
        list.struApInfo[i].dwSecurity = static_cast<DWORD>(i % 8);
    }
    std::memset(list.struApInfo[19].sSsid, 'Z', 32);
    WriteBlock(kApList, &list, sizeof(list));
    CWifiSettings* page = Wifi();
    ASSERT_NE(nullptr, page);
    const NET_DVR_WIFI_CFG before = page->m_struWifiCfg;

    int rows = -1;
    m_dialogAnswer = [&rows](QDialog& dialog) {
        auto* table = dialog.findChild<YKConfig::CTableView*>(QStringLiteral("tableWidget"));
        rows = table->GetRowCount();
        EXPECT_TRUE(table->GetText(7, 3).isEmpty()) << "an unknown kind: empty cell";
        table->setCurrentIndex(table->model()->index(2, 0));
        dialog.reject();
        return dialog.result();
    };
    F<QPushButton>(page, "m_pSelectBtn")->click();
    EXPECT_EQ(20, rows);
    EXPECT_EQ(0, std::memcmp(&before, &page->m_struWifiCfg, sizeof(before))) << "Cancel leaves the record";

    // Return picks like Save; an unknown kind is stored and leaves the
    // security controls as they were.
    m_dialogAnswer = [](QDialog& dialog) {
        auto* table = dialog.findChild<YKConfig::CTableView*>(QStringLiteral("tableWidget"));
        table->setCurrentIndex(table->model()->index(7, 0));
        Press(&dialog, Qt::Key_Return);
        return dialog.result();
    };
    F<QPushButton>(page, "m_pSelectBtn")->click();
    EXPECT_EQ(7u, page->m_struWifiCfg.dwSecurity);
    EXPECT_EQ(QStringLiteral("Net-8"), F(page, "lineEdit_SSID")->text());
    EXPECT_TRUE(Radio(page, "radioButton_WPA2PSK")->isChecked()) << "security controls left";
    EXPECT_EQ(0, std::memcmp(before.byMACAddr, page->m_struWifiCfg.byMACAddr, 6));

    m_dialogAnswer = [](QDialog& dialog) {
        auto* table = dialog.findChild<YKConfig::CTableView*>(QStringLiteral("tableWidget"));
        table->setCurrentIndex(table->model()->index(19, 0));
        static_cast<CWifiSelect&>(dialog).SlotSettings();
        return dialog.result();
    };
    F<QPushButton>(page, "m_pSelectBtn")->click();
    EXPECT_EQ(QString(32, QLatin1Char('Z')), F(page, "lineEdit_SSID")->text()) << "a 32-byte SSID whole";

    // A device reporting no network: an empty table.
    list.dwCount = 0;
    WriteBlock(kApList, &list, sizeof(list));
    m_dialogAnswer = [&rows](QDialog& dialog) {
        rows = dialog.findChild<YKConfig::CTableView*>(QStringLiteral("tableWidget"))->GetRowCount();
        return 0;
    };
    F<QPushButton>(page, "m_pSelectBtn")->click();
    EXPECT_EQ(0, rows);
}

TEST_F(WifiPageTest, EnterpriseControlsFollowTheMethod) {
    NET_DVR_WIFI_CFG record = WifiOf(DeviceBlock(kWifiGet, kLobbyId));
    record.dwSecurity = 5;
    std::memset(&record.unSecurity, 0, sizeof(record.unSecurity));
    NET_DVR_WIFI_WPA_ENTERPRISE_PARAM& ent = record.unSecurity.struWpaEnterprise;
    ent.byAuthType = 2;
    ent.byEapolVersion = 1;
    std::memcpy(ent.sTextA, "camera-17", 9);
    std::memcpy(ent.sTextB, "KeyPass", 7);
    WriteBlock(kWifiGet, &record, sizeof(record));
    CWifiSettings* page = Wifi();
    ASSERT_NE(nullptr, page);
    EXPECT_TRUE(Radio(page, "radioButton_WPA2_Enterprise")->isChecked());
    EXPECT_TRUE(Radio(page, "m_pradioButton_TLS")->isChecked());
    EXPECT_EQ(QStringLiteral("camera-17"), F(page, "m_plineEdit_Identity")->text());
    EXPECT_EQ(QStringLiteral("KeyPass"), F(page, "m_plineEdit_Password")->text());
    EXPECT_EQ(QLineEdit::Password, F(page, "m_plineEdit_Password")->echoMode());
    EXPECT_EQ(QStringLiteral("Private Key Password:"), F<QLabel>(page, "m_plabel_Password")->text());
    EXPECT_EQ(QStringLiteral("2"), F<QComboBox>(page, "m_pcomboBox_EapolVersion")->currentText());
    for (const char* row : {"m_pCAPath", "m_pUserPath", "m_pPrivateKeyPath"}) {
        EXPECT_TRUE(F<QWidget>(page, row)->isVisibleTo(page)) << row;
    }
    EXPECT_FALSE(F<QWidget>(page, "m_plineEdit_Username")->isVisibleTo(page));

    Radio(page, "m_pradioButton_PEAP")->click();
    EXPECT_TRUE(F(page, "m_plineEdit_Password")->text().isEmpty());
    EXPECT_TRUE(F<QWidget>(page, "m_pcomboBox_PeapVersion")->isVisibleTo(page));
    QComboBox* inner = F<QComboBox>(page, "m_pcomboBox_AuthenticationType");
    ASSERT_EQ(3, inner->count());
    EXPECT_EQ(QStringLiteral("MSCHAPV2"), inner->itemText(2));
    EXPECT_FALSE(F<QWidget>(page, "m_pUserPath")->isVisibleTo(page)) << "PEAP takes only the CA certificate";

    // Saved: the user name is asked for, then written with the method.
    F(page, "m_plineEdit_Password")->setText(QStringLiteral("Radius!"));
    Apply(page);
    EXPECT_EQ(QStringLiteral("User name cannot be empty."), CToolTip::text());
    F(page, "m_plineEdit_Username")->setText(QStringLiteral("lobby"));
    Apply(page);
    EXPECT_TRUE(TakeEvents().empty());
    const NET_DVR_WIFI_CFG saved = WifiOf(DeviceBlock(kWifiGet, kLobbyId));
    EXPECT_EQ(1, saved.unSecurity.struWpaEnterprise.byAuthType);
    EXPECT_EQ(0, std::memcmp(saved.unSecurity.struWpaEnterprise.sTextB, "lobby\0", 6));
    EXPECT_EQ(0, std::memcmp(saved.unSecurity.struWpaEnterprise.sTextC, "Radius!\0", 8));
}

// At the program's font in the window's fixed 850 x 650, whichever security
// details the operator picks, the WPS buttons stay in view: the tallest
// details, the enterprise ones with their three certificate rows, are not
// reserved for the others, and what of them does not fit scrolls in the
// details' own place.
TEST_F(WifiPageTest, TheWpsButtonsStayInViewWhateverSecurityIsPicked) {
    const QFont before = QApplication::font();
    QApplication::setFont(KeloProgramFont());
    tagYKRemWndProperty property{};
    property.iWndWidth = 850;
    property.iWndHeight = 650;
    YK_REM_SetWndProperty(&property);
    CWifiSettings* page = Wifi();
    ASSERT_NE(nullptr, page);
    const char* const picks[] = {
        "radioButton_None",   "radioButton_WEP",     "radioButton_WPAPSK",  "radioButton_WPA2_Enterprise",
        "m_pradioButton_TLS", "m_pradioButton_PEAP", "m_pradioButton_TTLS", "radioButton_WPA2PSK"};
    for (const char* pick : picks) {
        SCOPED_TRACE(pick);
        QRadioButton* radio = Radio(page, pick);
        ASSERT_NE(nullptr, radio);
        radio->click();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        std::vector<std::string> hidden;
        for (const SCutText& cut : FindCutTexts(Main())) {
            if (cut.outOfView && !cut.widget.contains(QLatin1String("/m_pSecurityDetailsArea/"))) {
                hidden.push_back(DescribeCutTexts({cut}).toStdString());
            }
        }
        EXPECT_TRUE(hidden.empty()) << hidden.size() << " out of view, first: " << (hidden.empty() ? "" : hidden[0]);
    }
    QApplication::setFont(before);
    TakeEvents();
}

// In the window's fixed 850 x 650 at the program's font, each certificate's
// Upload button of the enterprise details is in view without scrolling,
// whichever method is picked: the certificate rows stand right under the
// method, and what scrolls in the details' place are the text fields.
TEST_F(WifiPageTest, TheCertificateUploadsStayInViewWhicheverMethodIsPicked) {
    const QFont before = QApplication::font();
    QApplication::setFont(KeloProgramFont());
    CWifiSettings* page = Wifi();
    ASSERT_NE(nullptr, page);
    // The offscreen screen is smaller than the window the host asks for.
    Main()->setFixedSize(850, 650);
    Radio(page, "radioButton_WPA2_Enterprise")->click();
    const char* const methods[] = {"m_pradioButton_TLS", "m_pradioButton_PEAP", "m_pradioButton_TTLS"};
    for (const char* method : methods) {
        SCOPED_TRACE(method);
        Radio(page, method)->click();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        int uploads = 0;
        for (const char* upload : {"m_pBtnCAUpload", "m_pBtnUserUpload", "m_pBtnPrivateKeyUpload"}) {
            uploads += F<QPushButton>(page, upload)->isVisible() ? 1 : 0;
        }
        EXPECT_EQ(std::string(method) == "m_pradioButton_TLS" ? 3 : 1, uploads);
        std::vector<std::string> hidden;
        for (const SCutText& cut : FindCutTexts(Main())) {
            if (cut.outOfView) {
                hidden.push_back(DescribeCutTexts({cut}).toStdString());
            }
        }
        EXPECT_TRUE(hidden.empty()) << hidden.size() << " out of view, first: " << (hidden.empty() ? "" : hidden[0]);
    }
    QApplication::setFont(before);
    TakeEvents();
}

// The list of networks keeps the dialog's designed width: at the program's
// font its columns grow to their headers and to the longest names, the
// table scrolling sideways to them, so no name or header reads cut.
TEST_F(WifiPageTest, TheNetworkListReadsWholeAtTheProgramsFont) {
    const QFont before = QApplication::font();
    QApplication::setFont(KeloProgramFont());
    CWifiSettings* page = Wifi();
    ASSERT_NE(nullptr, page);
    std::vector<std::string> cut;
    int rows = 0;
    m_dialogAnswer = [&](QDialog& dialog) {
        // As the page's exec shows it.
        dialog.show();
        QCoreApplication::processEvents();
        auto* table = dialog.findChild<YKConfig::CTableView*>(QStringLiteral("tableWidget"));
        rows = table != nullptr ? table->GetRowCount() : 0;
        cut = DescribeEachCutText(FindCutTexts(&dialog));
        dialog.hide();
        return 0;
    };
    F<QPushButton>(page, "m_pSelectBtn")->click();
    QApplication::setFont(before);
    EXPECT_EQ(7, rows);
    EXPECT_TRUE(cut.empty()) << cut.size() << " cut, first: " << (cut.empty() ? "" : cut[0]);
}

TEST_F(WifiPageTest, CertificateUploadsRunOnTheClockAndBlockSaveAndClose) {
    ZUL_Clock_SetManual(1782941415000LL);
    kelotest::TestDir dir;
    const std::string cert = WriteFile(dir, "ca.pem", kTestCertificate);
    const std::string key = WriteFile(dir, "key.pem", kTestKey);
    NET_DVR_WIFI_CFG record = WifiOf(DeviceBlock(kWifiGet, kLobbyId));
    record.dwSecurity = 3;
    std::memset(&record.unSecurity, 0, sizeof(record.unSecurity));
    record.unSecurity.struWpaEnterprise.byAuthType = 2;
    WriteBlock(kWifiGet, &record, sizeof(record));
    CWifiSettings* page = Wifi();
    ASSERT_NE(nullptr, page);
    auto* caPath = F<YKConfig::CPathComboBox>(page, "m_pCAPath");
    auto* keyPath = F<YKConfig::CPathComboBox>(page, "m_pPrivateKeyPath");
    QPushButton* caButton = F<QPushButton>(page, "m_pBtnCAUpload");
    QPushButton* keyButton = F<QPushButton>(page, "m_pBtnPrivateKeyUpload");

    simctl::ClearCallLog();
    caButton->click();
    EXPECT_EQ(QStringLiteral("Certificate file path cannot be empty."), CToolTip::text());
    EXPECT_EQ(0u, CallsOf("NET_DVR_UploadFile"));

    // A missing file and a key sent as a certificate both fail.
    for (const std::string& path : {dir.File("gone.pem"), key}) {
        caPath->clear();
        caPath->addItem(QString::fromStdString(path));
        caButton->click();
        for (int tick = 0; tick < 3 && caButton->text() != QStringLiteral("Upload"); ++tick) {
            Step(500);
        }
        EXPECT_EQ(std::vector<std::string>{"Information: Certificate uploading failed."}, TakeEvents()) << path;
        EXPECT_EQ(QStringLiteral("Upload"), caButton->text());
    }
    EXPECT_TRUE(simctl::WifiCertificatesReceived(kLobbyId).empty());

    // Two at once, each on its own bar: 2 progress, then done.
    ASSERT_TRUE(simctl::SetTransferScript(kLobbyId, true, {{2, 30}, {2, 70}, {1, 100}}, 1000));
    caPath->clear();
    caPath->addItem(QString::fromStdString(cert));
    keyPath->clear();
    keyPath->addItem(QString::fromStdString(key));
    caButton->click();
    keyButton->click();
    EXPECT_EQ(QStringLiteral("Stop"), caButton->text());
    EXPECT_EQ(QStringLiteral("Stop"), keyButton->text());
    EXPECT_EQ(2, simctl::OpenTransfers());
    // Apply and close do nothing meanwhile.
    F(page, "lineEdit_SSID")->setText(QStringLiteral("Other"));
    simctl::ClearCallLog();
    Apply(page);
    page->OnClose();
    EXPECT_TRUE(DeviceCalls().empty());
    EXPECT_TRUE(page->isVisible());
    Step(500);
    EXPECT_EQ(30, F<QProgressBar>(page, "m_pCAProgressBar")->value());
    EXPECT_EQ(30, F<QProgressBar>(page, "m_pPricateKeyProgressBar")->value());
    Step(500);
    EXPECT_EQ(70, F<QProgressBar>(page, "m_pCAProgressBar")->value());
    EXPECT_TRUE(TakeEvents().empty());
    Step(500);
    EXPECT_TRUE(TakeEvents().empty());
    Step(500);
    EXPECT_EQ((std::vector<std::string>{"Information: Certificate uploading completed.",
                                        "Information: Certificate uploading completed."}),
              TakeEvents());
    EXPECT_EQ(QStringLiteral("Upload"), caButton->text());
    EXPECT_EQ(0, simctl::OpenTransfers());
    EXPECT_EQ((std::vector<int>{0, 2}), simctl::WifiCertificatesReceived(kLobbyId));

    // Stop.
    ASSERT_TRUE(simctl::SetTransferScript(kLobbyId, true, {{2, 10}}, 500));
    caButton->click();
    simctl::FailNextCall("NET_DVR_UploadClose", NET_DVR_NETWORK_FAIL_CONNECT);
    caButton->click();
    EXPECT_EQ(std::vector<std::string>{"Information: Stopping certificate uploading failed."}, TakeEvents());
    EXPECT_EQ(QStringLiteral("Stop"), caButton->text());
    caButton->click();
    EXPECT_EQ(std::vector<std::string>{"Information: Stopping certificate uploading completed."}, TakeEvents());
    EXPECT_EQ(0, simctl::OpenTransfers());

    // A page going away mid-upload closes what it opened.
    {
        CWifiSettings lone(nullptr);
        lone.SetDevConfigUnify(m_window->GetDevConfigUnify());
        lone.m_struWifiCfg = record;
        lone.ShowWifiInfo();
        auto* path = F<YKConfig::CPathComboBox>(&lone, "m_pUserPath");
        path->addItem(QString::fromStdString(cert));
        F<QPushButton>(&lone, "m_pBtnUserUpload")->click();
        EXPECT_EQ(1, simctl::OpenTransfers());
    }
    EXPECT_EQ(0, simctl::OpenTransfers());
    ZUL_Clock_UseReal();
}

// Only the device's done completes an upload; any other end, a state call
// that failed, a state the SDK does not name and an upload standing still
// for the bound among them, is told once, frees the row and empties its
// bar, whatever progress the last poll read.
TEST_F(WifiPageTest, ACertificateUploadIsCompletedOnlyByTheDevicesDone) {
    ZUL_Clock_SetManual(1782941415000LL);
    kelotest::TestDir dir;
    const std::string cert = WriteFile(dir, "ca.pem", kTestCertificate);
    NET_DVR_WIFI_CFG record = WifiOf(DeviceBlock(kWifiGet, kLobbyId));
    record.dwSecurity = 3;
    std::memset(&record.unSecurity, 0, sizeof(record.unSecurity));
    record.unSecurity.struWpaEnterprise.byAuthType = 2;
    WriteBlock(kWifiGet, &record, sizeof(record));
    CWifiSettings* page = Wifi();
    ASSERT_NE(nullptr, page);
    auto* caPath = F<YKConfig::CPathComboBox>(page, "m_pCAPath");
    QPushButton* caButton = F<QPushButton>(page, "m_pBtnCAUpload");
    auto* caBar = F<QProgressBar>(page, "m_pCAProgressBar");
    caPath->clear();
    caPath->addItem(QString::fromStdString(cert));
    const char* const completed = "Information: Certificate uploading completed.";
    const char* const failed = "Information: Certificate uploading failed.";
    const char* const broken = "Information: Network disconnected. Unknown status.";
    const int stall = static_cast<int>(YKConfig::CWifiSettingsRules::kUploadStallMs);
    // The polls every 500 ms read the script's second step first.
    const struct {
        const char* name;
        std::vector<simctl::TransferStep> script;
        bool stateCallFails;
        int endsAtMs;
        const char* text;
        int bar;
    } rows[] = {
        {"done", {{2, 10}, {1, 100}}, false, 500, completed, 100},
        {"failed", {{2, 10}, {3, 40}}, false, 500, failed, 0},
        {"failed at 100 %", {{2, 10}, {2, 100}, {3, 100}}, false, 1000, failed, 0},
        {"broken", {{2, 10}, {4, 50}}, false, 500, broken, 0},
        {"broken at 100 %", {{2, 10}, {4, 100}}, false, 500, broken, 0},
        {"100 % in progress, then done", {{2, 10}, {2, 100}, {2, 100}, {1, 100}}, false, 1500, completed, 100},
        {"the state call fails", {{2, 10}}, true, 500, failed, 0},
        {"a state not named", {{2, 10}, {5, 50}}, false, 500, failed, 0},
        {"standing still", {{2, 10}, {2, 20}}, false, 500 + stall, failed, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(simctl::SetTransferScript(kLobbyId, true, row.script, 500));
        caButton->click();
        ASSERT_EQ(QStringLiteral("Stop"), caButton->text());
        if (row.stateCallFails) {
            simctl::FailNextCall("NET_DVR_GetUploadState", NET_DVR_NETWORK_RECV_TIMEOUT);
        }
        int elapsed = 0;
        while (elapsed < stall + 5000 && caButton->text() != QStringLiteral("Upload")) {
            Step(500);
            elapsed += 500;
        }
        EXPECT_EQ(row.endsAtMs, elapsed);
        EXPECT_EQ(std::vector<std::string>{row.text}, TakeEvents());
        EXPECT_EQ(QStringLiteral("Upload"), caButton->text());
        EXPECT_EQ(row.bar, caBar->value());
        EXPECT_EQ(0, simctl::OpenTransfers());
    }
    ZUL_Clock_UseReal();
}

TEST_F(WifiPageTest, EveryVisitShowsTheHubsCopyAndAFailedInterfaceReadHidesItsRow) {
    simctl::FailNextCall("NET_DVR_GetDVRConfig", NET_DVR_NETWORK_FAIL_CONNECT, 1, 309);
    CWifiSettings* page = Wifi();
    ASSERT_NE(nullptr, page);
    EXPECT_FALSE(F<QWidget>(page, "comboBox_NIC")->isVisibleTo(page));
    F(page, "lineEdit_SSID")->setText(QStringLiteral("Unsaved"));
    F<QCheckBox>(page, "m_pChkBox_DHCP")->click();
    EXPECT_TRUE(F(page, "lineEdit_IP")->isEnabled());
    EXPECT_FALSE(F<QCheckBox>(page, "checkBox_Obtain")->isEnabled());
    EXPECT_TRUE(F(page, "lineEdit_DNS_1")->isEnabled()) << "DHCP off: DNS edits open";
    ASSERT_TRUE(Click(0, kNetworkGroup));
    ASSERT_TRUE(Click(kWifiItem, kNetworkGroup));
    EXPECT_EQ(QStringLiteral("Kelo-Office"), F(page, "lineEdit_SSID")->text());
    EXPECT_TRUE(F<QCheckBox>(page, "m_pChkBox_DHCP")->isChecked());
    EXPECT_FALSE(F<QWidget>(page, "comboBox_NIC")->isVisibleTo(page)) << "hidden for the page's life";

    // Close closes the page while no upload runs; the next visit shows it.
    page->OnClose();
    EXPECT_FALSE(page->isVisible());
    ASSERT_TRUE(Click(0, kNetworkGroup));
    ASSERT_TRUE(Click(kWifiItem, kNetworkGroup));
    EXPECT_TRUE(page->isVisible());
}

TEST_F(WifiPageTest, KeyLimitsFollowTheSecurityKindAndTheInterfaceModeItsCode) {
    NET_DVR_WIFI_WORKMODE mode{};
    mode.dwSize = sizeof(mode);
    mode.dwNetworkInterfaceMode = 2;
    WriteBlock(309, &mode, sizeof(mode));
    NET_DVR_WIFI_CFG record = WifiOf(DeviceBlock(kWifiGet, kLobbyId));
    record.dwSecurity = 1;
    std::memset(&record.unSecurity, 0, sizeof(record.unSecurity));
    record.unSecurity.struWep.dwActive = 2;
    WriteBlock(kWifiGet, &record, sizeof(record));
    Ability(
        "<NetworkSetting version=\"2.0\"><WirelessSetting><NetworkMode><Range>0,1</Range></NetworkMode>"
        "<SecurityMode><NONE/><WEP><WEPKeyLength><Range>1</Range></WEPKeyLength></WEP><WPA_PSK><WPAKeyLength>"
        "<Min>8</Min><Max>40</Max></WPAKeyLength></WPA_PSK></SecurityMode></WirelessSetting></NetworkSetting>");
    CWifiSettings* page = Wifi();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(-1, F<QComboBox>(page, "comboBox_NIC")->currentIndex()) << "mode 2: no current item";
    EXPECT_TRUE(Radio(page, "radioButton_Key_3")->isChecked());
    EXPECT_TRUE(F(page, "lineEdit_KEY_3")->isEnabled());
    EXPECT_FALSE(F(page, "lineEdit_KEY_1")->isEnabled());
    EXPECT_FALSE(Radio(page, "radioButton_64bit")->isEnabled()) << "the document offers 128 bits only";
    EXPECT_TRUE(Radio(page, "radioButton_128bit")->isEnabled());
    EXPECT_TRUE(Radio(page, "radioButton_Open")->isEnabled()) << "no AuthenticationType: left as it was";

    Radio(page, "radioButton_WPAPSK")->click();
    EXPECT_EQ(40, F(page, "lineEdit_KEY_1")->maxLength()) << "the document's maximum";
    EXPECT_TRUE(Radio(page, "radioButton_Key_1")->isChecked());
    EXPECT_FALSE(Radio(page, "radioButton_Key_3")->isEnabled());
}

}  // namespace
}  // namespace wifipage
}  // namespace ykremwindow
