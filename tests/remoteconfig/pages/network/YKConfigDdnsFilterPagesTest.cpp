// The DDNS and IP filter pages in the device configuration window on the
// simulated recorder, used as an operator uses them.
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include "Public/CModalSeam.h"
#include "Public/Table/CTableView.h"
#include "Public/Validator/CDeviceRegExpValidator.h"
#include "Public/ToolTip/CToolTip.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "remoteconfig/DevicePageSteps.h"
#include "network/CDDNSSettings.h"
#include "network/CIPAddressFilter.h"

namespace ykremwindow {
namespace ddnsfilterpages {

using YKConfig::CDDNSSettings;
using YKConfig::CIPAddressFilter;
using YKConfig::CModalSeam;
using YKConfig::CTableView;
using YKConfig::CToolTip;
using YKConfig::EHostedPage;

const int kNetworkGroup = 1;
const int kDdnsItem = 1;
const int kFilterItem = 7;
const uint32_t kDdnsGet = 1010;
const uint32_t kDdnsSet = 1011;
const uint32_t kFilterGet = 3232;
const uint32_t kFilterSet = 3233;
const size_t kDdnsRecord = sizeof(NET_DVR_DDNS_SERVER);

size_t DdnsRecordAt(int type) { return offsetof(NET_DVR_DDNSPARA_V30, struDDNS) + kDdnsRecord * type; }

class DdnsFilterPageTest : public DeviceConfigWindowFixture {
protected:
    CDDNSSettings* Ddns() {
        EXPECT_TRUE(Click(kDdnsItem, kNetworkGroup));
        auto* page = m_window->HostedPage<CDDNSSettings>(EHostedPage::DDNS);
        EXPECT_EQ(page, CurrentPage());
        return page;
    }
    CIPAddressFilter* Filter() {
        EXPECT_TRUE(Click(kFilterItem, kNetworkGroup));
        return m_window->HostedPage<CIPAddressFilter>(EHostedPage::IPFilter);
    }
    static QPushButton* Apply(CIPAddressFilter* page) {
        return page->findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn"));
    }
    static void SetCells(CIPAddressFilter* page, const QStringList& cells) {
        Field<QPushButton>(page, "m_pBtnClear")->click();
        auto* table = Field<CTableView>(page, "m_pTableViewFiltIP");
        for (int row = 0; row < cells.size(); ++row) {
            table->SetText(row, 1, cells.at(row));
        }
    }
};

TEST_F(DdnsFilterPageTest, DdnsSwitchedToNoIpSavesOnlyThatAccount) {
    std::vector<uint8_t> block = DeviceBlock(kDdnsGet);
    ASSERT_EQ(sizeof(NET_DVR_DDNSPARA_V30), block.size());
    block[1] = 1;  // DynDNS in use
    ASSERT_TRUE(simctl::WriteDeviceConfig(kDemoRecorderId, kDdnsGet, -1, block));
    ASSERT_NE(nullptr, Open());
    CDDNSSettings* page = Ddns();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ("DDNS Settings", Header());
    auto* protocol = Field<QComboBox>(page, "m_pcomboBox_Protocol");
    ASSERT_EQ(2, protocol->count());
    EXPECT_EQ(QStringLiteral("DynDNS"), protocol->itemText(0));
    EXPECT_EQ(QStringLiteral("No-IP"), protocol->itemText(1));
    EXPECT_EQ(0, protocol->currentIndex());
    EXPECT_TRUE(Field<QCheckBox>(page, "m_pcheckBox_EnableDDNS")->isChecked());
    EXPECT_EQ(QStringLiteral("members.dyndns.example"), Field(page, "m_plineEdit_ServerName")->text());
    EXPECT_EQ(QStringLiteral("kelo-dyn"), Field(page, "m_plineEdit_UserName")->text());
    EXPECT_TRUE(Field(page, "m_plineEdit_Port")->isHidden());
    // The passwords are counted in bytes of the device's code page, as the
    // 16-byte field stores them, and offer no context menu.
    for (const char* name : {"m_plineEdit_Password", "m_plineEdit_ConfirmPassword"}) {
        const auto* rule = qobject_cast<const YKConfig::CDeviceRegExpValidator*>(Field(page, name)->validator());
        ASSERT_NE(nullptr, rule) << name;
        EXPECT_EQ(16, rule->MaxLength()) << name;
        EXPECT_EQ(Qt::NoContextMenu, Field(page, name)->contextMenuPolicy()) << name;
    }
    EXPECT_TRUE(Field<QPushButton>(page, "m_pBtnApply")->isEnabled());

    protocol->setCurrentIndex(1);
    EXPECT_EQ(3, page->CurrentType());
    EXPECT_EQ(QStringLiteral("dynupdate.no-ip.example"), Field(page, "m_plineEdit_ServerName")->text());
    Field(page, "m_plineEdit_UserName")->setText(QStringLiteral("lobby-noip"));
    Field(page, "m_plineEdit_Password")->setText(QStringLiteral("Pass1234"));
    Field(page, "m_plineEdit_ConfirmPassword")->setText(QStringLiteral("Pass1234"));
    Field(page, "m_plineEdit_Domain")->setText(QStringLiteral("lobby2.no-ip.example"));
    simctl::ClearCallLog();
    Field<QPushButton>(page, "m_pBtnApply")->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ(1u, SetCalls(kDdnsSet));
    const std::vector<uint8_t> after = DeviceBlock(kDdnsGet);
    for (size_t offset : Differences(block, after)) {
        const bool account = offset >= DdnsRecordAt(3) && offset < DdnsRecordAt(3) + 176;
        EXPECT_TRUE(offset == 1 || account) << "byte " << offset;
    }
    NET_DVR_DDNSPARA_V30 saved{};
    std::memcpy(&saved, after.data(), sizeof(saved));
    EXPECT_EQ(3, saved.hostType);
    EXPECT_STREQ("lobby-noip", reinterpret_cast<const char*>(saved.struDDNS[3].sUsername));
    EXPECT_STREQ("Pass1234", reinterpret_cast<const char*>(saved.struDDNS[3].sPassword));
    EXPECT_STREQ("lobby2.no-ip.example", reinterpret_cast<const char*>(saved.struDDNS[3].sDomainName));

    // A refused account sends nothing and keeps what was typed.
    Field(page, "m_plineEdit_ConfirmPassword")->setText(QStringLiteral("Pass12345"));
    Field<QPushButton>(page, "m_pBtnApply")->click();
    EXPECT_EQ(QStringLiteral("The password you typed do not match."), CToolTip::text());
    EXPECT_EQ(1u, SetCalls(kDdnsSet));
    // Return saves as Apply does.
    Field(page, "m_plineEdit_ConfirmPassword")->setText(QStringLiteral("Pass1234"));
    Field(page, "m_plineEdit_Domain")->setText(QStringLiteral("lobby3.no-ip.example"));
    Press(page, Qt::Key_Return);
    EXPECT_EQ(2u, SetCalls(kDdnsSet));
    std::memcpy(&saved, DeviceBlock(kDdnsGet).data(), sizeof(saved));
    EXPECT_STREQ("lobby3.no-ip.example", reinterpret_cast<const char*>(saved.struDDNS[3].sDomainName));
    // DDNS off saves without the checks.
    Field<QCheckBox>(page, "m_pcheckBox_EnableDDNS")->setChecked(false);
    EXPECT_FALSE(Field(page, "m_plineEdit_UserName")->isEnabled());
    EXPECT_FALSE(protocol->isEnabled());
    Field(page, "m_plineEdit_UserName")->clear();
    Press(page, Qt::Key_Enter);
    std::memcpy(&saved, DeviceBlock(kDdnsGet).data(), sizeof(saved));
    EXPECT_EQ(0, saved.enableDdns);
    EXPECT_EQ(0, saved.struDDNS[3].sUsername[0]);
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(DdnsFilterPageTest, DdnsReadFailingAtTheHostIsShownOnceAndNeverWritten) {
    ASSERT_NE(nullptr, Open());
    TakeEvents();
    simctl::ClearCallLog();
    // Once: the device would answer a second read of the same visit, and
    // the page must not make one over its host's failure.
    simctl::FailCommand(kDemoRecorderId, kDdnsGet, simctl::kAnyChannel, 10);
    CDDNSSettings* page = Ddns();
    ASSERT_NE(nullptr, page);
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Error: ")) << events[0];
    EXPECT_FALSE(page->isEnabled());
    EXPECT_FALSE(Field<QPushButton>(page, "m_pBtnApply")->isEnabled());
    EXPECT_TRUE(Field(page, "m_plineEdit_ServerName")->text().isEmpty()) << "nothing read, nothing shown";
    Field(page, "m_plineEdit_ServerName")->setText(QStringLiteral("typed.example"));

    page->SlotSettings();
    Press(page, Qt::Key_Return);
    EXPECT_EQ(0u, SetCalls(kDdnsSet));
    EXPECT_TRUE(TakeEvents().empty());
}

// A host that does not read the record (the alarm-host window) leaves the
// page enabled: the page names the failure itself and still writes nothing.
TEST_F(DdnsFilterPageTest, DdnsPageOnItsOwnNamesAFailedReadAndWritesNothing) {
    ASSERT_NE(nullptr, Open());
    TakeEvents();
    simctl::ClearCallLog();
    simctl::FailCommand(kDemoRecorderId, kDdnsGet, simctl::kAnyChannel, 10);
    CDDNSSettings page(nullptr);
    page.SetDevConfigUnify(m_window->GetDevConfigUnify());
    EXPECT_TRUE(page.ShowWnd());
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Error: ")) << events[0];
    EXPECT_FALSE(Field<QPushButton>(&page, "m_pBtnApply")->isEnabled());
    page.SlotSettings();
    EXPECT_EQ(0u, SetCalls(kDdnsSet));
}

TEST_F(DdnsFilterPageTest, FilterAllowingTheComputerSavesWithoutAQuestion) {
    ASSERT_NE(nullptr, Open());
    CIPAddressFilter* page = Filter();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(page, CurrentPage());
    EXPECT_EQ("IP Filter Settings", Header());
    auto* table = Field<CTableView>(page, "m_pTableViewFiltIP");
    ASSERT_EQ(48, table->GetRowCount());
    EXPECT_EQ(QStringLiteral("IP Address 01"), table->GetText(0, 0));
    EXPECT_EQ(QStringLiteral("192.0.2.201"), table->GetText(0, 1));
    EXPECT_EQ(QStringLiteral("192.0.2.202"), table->GetText(1, 1));
    EXPECT_TRUE(table->GetText(2, 1).isEmpty());
    EXPECT_FALSE(Field<QCheckBox>(page, "m_pcheckBoxEnable")->isChecked());
    EXPECT_FALSE(table->isEnabled());
    EXPECT_EQ(QStringLiteral("Deny"), Field<QComboBox>(page, "m_pcomboBoxFiltType")->currentText());
    ASSERT_NE(nullptr, Apply(page));
    EXPECT_EQ(QStringLiteral("Apply"), Apply(page)->text());

    Field<QCheckBox>(page, "m_pcheckBoxEnable")->setChecked(true);
    EXPECT_TRUE(table->isEnabled());
    Field<QComboBox>(page, "m_pcomboBoxFiltType")->setCurrentIndex(1);
    SetCells(page, {"192.0.2.201", "", " 192.0.2.100 "});
    simctl::ClearCallLog();
    Apply(page)->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(TakeEvents().empty()) << "the computer's address is allowed";
    EXPECT_EQ(1u, CallsOf("NET_DVR_GetLocalIP"));
    EXPECT_EQ(1u, SetCalls(kFilterSet));
    EXPECT_EQ(page, CurrentPage()) << "Apply saves; it does not close the page";
    std::vector<uint8_t> block = DeviceBlock(kFilterGet);
    ASSERT_EQ(sizeof(NET_DVR_IPADDR_FILTERCFG), block.size());
    EXPECT_EQ(1, block[4]);
    EXPECT_EQ(1, block[5]);
    EXPECT_STREQ("192.0.2.201;192.0.2.100;", reinterpret_cast<const char*>(block.data() + 24));

    // Allow leaving the computer out asks first; Cancel sends nothing.
    SetCells(page, {"192.0.2.201", "192.0.2.203"});
    {
        std::vector<std::string> asked;
        CModalSeam::ScopedHooks cancel(
            [&asked](CModalSeam::Kind, const QString&, const QString& text, QMessageBox::StandardButtons buttons) {
                asked.push_back(text.toStdString());
                EXPECT_EQ(QMessageBox::Ok | QMessageBox::Cancel, buttons);
                return QMessageBox::Cancel;
            });
        Apply(page)->click();
        ASSERT_EQ(1u, asked.size());
        EXPECT_NE(std::string::npos, asked[0].find("you are using  ' 192.0.2.100 '  has been added")) << asked[0];
    }
    EXPECT_EQ(1u, SetCalls(kFilterSet));
    // Deny holding it asks too; Ok (the fixture's answer) saves. Return
    // saves as Apply does.
    Field<QComboBox>(page, "m_pcomboBoxFiltType")->setCurrentIndex(0);
    SetCells(page, {"192.0.2.100"});
    Press(page, Qt::Key_Return);
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Information: Please make sure the IP address you are using  ' 192.0.2.100 '  is "
                                 "not in the list"))
        << events[0];
    EXPECT_EQ(2u, SetCalls(kFilterSet));
    block = DeviceBlock(kFilterGet);
    EXPECT_EQ(0, block[5]);
    EXPECT_STREQ("192.0.2.100;", reinterpret_cast<const char*>(block.data() + 24));

    // A refused row sends nothing and keeps the table as typed.
    SetCells(page, {"192.0.2.5", "192.0.2.5"});
    Apply(page)->click();
    EXPECT_EQ(QStringLiteral("IP address duplicate."), CToolTip::text());
    EXPECT_EQ(QStringLiteral("192.0.2.5"), table->GetText(1, 1));
    // A list longer than the record holds is refused whole: neither the
    // switch nor the mode goes out with the old list.
    QStringList longest;
    for (int i = 0; i < 48; ++i) {
        longest << QStringLiteral("2001:0db8:85a3:0000:0000:8a2e:0370:%1").arg(i, 4, 16, QLatin1Char('0'));
    }
    Field<QCheckBox>(page, "m_pcheckBoxEnable")->setChecked(false);
    SetCells(page, longest);
    Apply(page)->click();
    const std::vector<std::string> refused = TakeEvents();
    ASSERT_EQ(1u, refused.size());
    EXPECT_NE(std::string::npos, refused[0].find("1023 bytes")) << refused[0];
    EXPECT_EQ(2u, SetCalls(kFilterSet));
    EXPECT_EQ(1, DeviceBlock(kFilterGet)[4]);
}

TEST_F(DdnsFilterPageTest, FilterAllowWithAnEmptyListIsRefused) {
    simctl::SetLocalAddresses({"192.0.2.100", "198.51.100.7"});
    ASSERT_NE(nullptr, Open());
    CIPAddressFilter* page = Filter();
    ASSERT_NE(nullptr, page);
    TakeEvents();
    simctl::ClearCallLog();
    Field<QCheckBox>(page, "m_pcheckBoxEnable")->setChecked(true);
    Field<QComboBox>(page, "m_pcomboBoxFiltType")->setCurrentIndex(1);
    Field<QPushButton>(page, "m_pBtnClear")->click();
    Apply(page)->click();
    EXPECT_EQ(std::vector<std::string>{"Information: The list of allowed IP addresses is empty. The IP address "
                                       "filtering cannot be enabled."},
              TakeEvents());
    EXPECT_EQ(0u, SetCalls(kFilterSet));
    // Both of the computer's addresses are named.
    SetCells(page, {"192.0.2.100"});
    Apply(page)->click();
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_NE(std::string::npos, events[0].find("[ ' 192.0.2.100 ' , ' 198.51.100.7 ' ]")) << events[0];
    EXPECT_EQ(1u, SetCalls(kFilterSet)) << "answered Ok";
}

TEST_F(DdnsFilterPageTest, FilterUnsupportedIsNamedAndThePageDisabled) {
    ASSERT_NE(nullptr, Open());
    TakeEvents();
    simctl::ClearCallLog();
    simctl::FailCommand(kDemoRecorderId, kFilterGet, simctl::kAnyChannel, 23);
    CIPAddressFilter* page = Filter();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(std::vector<std::string>{"Information: Device not support IP address filiter."}, TakeEvents());
    EXPECT_FALSE(page->isEnabled());
    page->SlotSettings();
    EXPECT_EQ(0u, SetCalls(kFilterSet)) << "nothing was read";
}

}  // namespace ddnsfilterpages
}  // namespace ykremwindow
