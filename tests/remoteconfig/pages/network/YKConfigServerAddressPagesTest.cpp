// "999.1.1.1" typed into the SNMP trap host, the DDNS server or the NTP
// server of the demo recorder's window is refused at its field and nothing
// is sent; a host name goes through.
#include <functional>
#include <string>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "CRecordPage.h"
#include "Public/ToolTip/CToolTip.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "remoteconfig/DevicePageSteps.h"
#include "simctl/SimControl.h"
#include "system/CSystemTime.h"

namespace ykremwindow {
namespace serveraddresspages {
namespace {

using YKConfig::CRecordPage;
using YKConfig::CToolTip;
using YKConfig::EHostedPage;

// Positions that Visit takes, item first and group second: Visit(kSnmpItem, kNetworkGroup) asks
// for item 3 of group 1.
const int kNetworkGroup = 1;
const int kDdnsItem = 1;
const int kSnmpItem = 3;
const int kSystemGroup = 0;
const int kTimeItem = 2;

class ServerAddressPagesTest : public DeviceConfigWindowFixture {
protected:
    void TearDown() override {
        // The tip is reached through static calls, not through the window, so one left up by a
        // refusal is taken down before the base fixture tears down.
        CToolTip::HideTipImmediately();
        DeviceConfigWindowFixture::TearDown();
    }

    template <class W = QLineEdit>
    static W* Child(QWidget* page, const char* name) {
        // findChild searches the page's whole widget tree by object name and type, so a renamed
        // widget is reported here under the name that was looked for.
        W* widget = page->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(nullptr, widget) << name;
        return widget;
    }

    // Counts the configuration writes recorded since the call log was last cleared, which
    // ApplyWith does just before it applies.
    static size_t Sets() {
        size_t count = 0;
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            count += call.function == "NET_DVR_SetDVRConfig" ? 1 : 0;
        }
        return count;
    }

    // Types `address` into the field and applies; the tip shown then, empty
    // when none.
    std::string ApplyWith(QLineEdit* field, const char* address, const std::function<void()>& apply) {
        field->setText(QString::fromLatin1(address));
        // An earlier tip must be gone and the log empty before apply runs, or a previous refusal
        // or the page's own loading would be taken for the result of this one.
        CToolTip::HideTipImmediately();
        simctl::ClearCallLog();
        apply();
        QCoreApplication::processEvents();
        return CToolTip::isVisible() ? CToolTip::text().toStdString() : std::string();
    }
};

TEST_F(ServerAddressPagesTest, AnAddressNoDeviceCanReachIsRefusedAtEachServerField) {
    ASSERT_NE(nullptr, Open());

    Visit(kSnmpItem, kNetworkGroup);
    auto* snmp = m_window->HostedPage<CRecordPage>(EHostedPage::SNMP);
    ASSERT_NE(nullptr, snmp);
    // The other SNMP fields are filled with valid values, so the trap address is the one entry
    // left to refuse.
    Child<QCheckBox>(snmp, "m_pcheckBox_EnableV2")->setChecked(true);
    Child(snmp, "m_plineEdit_Community_Read")->setText(QStringLiteral("public"));
    Child(snmp, "m_plineEdit_Community_Write")->setText(QStringLiteral("private"));
    Child(snmp, "m_plineEdit_Trap_Port")->setText(QStringLiteral("162"));
    Child(snmp, "m_plineEdit_Trap_Name")->setText(QStringLiteral("traps"));
    QLineEdit* trap = Child(snmp, "m_plineEdit_Trap_IP");
    EXPECT_EQ("Address is illegal.", ApplyWith(trap, "999.1.1.1", [snmp] { snmp->Save(); }));
    EXPECT_EQ(0u, Sets()) << "SNMP";

    Visit(kDdnsItem, kNetworkGroup);
    auto* ddns = m_window->HostedPage<CRecordPage>(EHostedPage::DDNS);
    ASSERT_NE(nullptr, ddns);
    Child<QCheckBox>(ddns, "m_pcheckBox_EnableDDNS")->setChecked(true);
    auto* protocol = Child<QComboBox>(ddns, "m_pcomboBox_Protocol");
    const int dynDns = protocol->findData(1);
    // findData gives -1 when no entry carries the value 1, and selecting index -1 would clear the
    // combo box instead of choosing an account.
    ASSERT_GE(dynDns, 0) << "the demo recorder offers the DynDNS account";
    protocol->setCurrentIndex(dynDns);
    QLineEdit* server = Child(ddns, "m_plineEdit_ServerName");
    EXPECT_EQ("Address is illegal.", ApplyWith(server, "999.1.1.1", [ddns] { ddns->Save(); }));
    EXPECT_EQ(0u, Sets()) << "DDNS";

    Visit(kTimeItem, kSystemGroup);
    auto* time = m_window->HostedPage<YKConfig::CSystemTime>(EHostedPage::SystemTime);
    ASSERT_NE(nullptr, time);
    Child<QCheckBox>(time, "m_pcheckBoxEnableNTP")->setChecked(true);
    QLineEdit* ntp = Child(time, "m_plineEdit_Server");
    // This page is applied through its button, where the two pages before it are saved by calling
    // Save directly.
    auto* apply = Child<QPushButton>(time, "m_pBtnApplyTime");
    EXPECT_EQ("Address is illegal.", ApplyWith(ntp, "999.1.1.1", [apply] { apply->click(); }));
    EXPECT_EQ(0u, Sets()) << "NTP";
    // The same field and button now let a write through with no tip, which also shows that the
    // zero counts above do not come from a log that records nothing.
    EXPECT_EQ("", ApplyWith(ntp, "ntp.example.org", [apply] { apply->click(); }));
    EXPECT_LE(1u, Sets()) << "a host name goes through";
    TakeEvents();
}

}  // namespace
}  // namespace serveraddresspages
}  // namespace ykremwindow
