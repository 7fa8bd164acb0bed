#include "ServerManage/CDDNSSettings.h"
#include "ServerManage/CNTPSettings.h"
#include "ServerManage/CNetAdvanceSettings.h"
#include "ServerManage/CRemoteUser.h"
#include "MarkedRecord.h"

#include "Public/CModalSeam.h"
#include "Public/GuiTextCodec.h"
#include "Public/ToolTip/CToolTip.h"
#include "Public/Validator/CDeviceRegExpValidator.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

template <class T>
T* Child(QWidget& dialog, const char* name) {
    T* child = dialog.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

QLineEdit* Edit(QWidget& dialog, const char* name) { return Child<QLineEdit>(dialog, name); }

using kelotest::Marked;

template <class Record>
bool SameBytes(const Record& left, const Record& right) {
    return std::memcmp(&left, &right, sizeof(Record)) == 0;
}

// The outcome of a Confirm: accepted, or the refusal's text and the field
// that has the focus.
struct SConfirm {
    bool accepted = false;
    QString message;
    QWidget* focus = nullptr;
};

SConfirm Confirm(QDialog& dialog) {
    CToolTip::HideTipImmediately();
    dialog.setResult(0);
    dialog.show();
    QApplication::processEvents();
    Child<QPushButton>(dialog, "m_pConfirmBtn")->click();
    SConfirm outcome;
    outcome.accepted = dialog.result() == QDialog::Accepted;
    outcome.message = CToolTip::isVisible() ? CToolTip::text() : QString();
    outcome.focus = dialog.focusWidget();
    return outcome;
}

void PressKey(QDialog& dialog, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &press);
}

// Runs the dialog as its caller does; `close` presses the button that ends
// it.
int RunAndPress(QDialog& dialog, const char* button) {
    CModalSeam::ScopedHooks hooks(nullptr, [button](QDialog& shown) {
        Child<QPushButton>(shown, button)->click();
        return shown.result();
    });
    return CModalSeam::ExecDialog(dialog);
}

// ---- NTP ----

class NtpDialog : public ::testing::Test {
protected:
    void Show(int hours, int minutes, bool enabled = true) {
        m_dialog.m_struNtpPara = Marked<NET_DVR_NTPPARA>();
        m_dialog.m_struNtpPara.cTimeDifferenceH = static_cast<signed char>(hours);
        m_dialog.m_struNtpPara.cTimeDifferenceM = static_cast<signed char>(minutes);
        m_dialog.m_struNtpPara.byEnableNTP = enabled ? 1 : 0;
        std::memcpy(m_dialog.m_struNtpPara.sNTPServer, "time.example.net\0", 17);
        m_dialog.m_struNtpPara.wNtpPort = 123;
        m_dialog.m_struNtpPara.wInterval = 60;
        m_given = m_dialog.m_struNtpPara;
        m_dialog.ShowNTPInfo();
    }
    QComboBox* Zones() { return Child<QComboBox>(m_dialog, "m_pcomboBox_Zone"); }
    int Hours() { return Child<QSpinBox>(m_dialog, "m_pspinBox_Hour")->value(); }
    int Minutes() { return Child<QSpinBox>(m_dialog, "m_pspinBox_Minutes")->value(); }

    CNTPSettings m_dialog{nullptr};
    NET_DVR_NTPPARA m_given{};
};

TEST_F(NtpDialog, ShowsTheZoneOfTheStoredDifferenceAndStoresWhatTheBoxesShow) {
    const struct {
        int hours, minutes;
        int zone;
        int shownHours, shownMinutes;
    } cases[] = {
        {5, 45, 24, 5, 45},   // Kathmandu
        {5, 15, 14, 5, 15},   // no zone: the first GMT zone, the boxes keep the difference
        {0, 0, 14, 0, 0},     // the first of the two GMT zones
        {14, 0, -1, 13, 0},   // no zone, the hours cut to the box
        {-4, 30, 8, -4, 30},  // Caracas
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.hours) + ":" + std::to_string(c.minutes));
        Show(c.hours, c.minutes);
        EXPECT_EQ(Zones()->currentIndex(), c.zone);
        EXPECT_EQ(Hours(), c.shownHours);
        EXPECT_EQ(Minutes(), c.shownMinutes);
        ASSERT_TRUE(Confirm(m_dialog).accepted);
        EXPECT_EQ(m_dialog.m_struNtpPara.cTimeDifferenceH, c.shownHours);
        EXPECT_EQ(m_dialog.m_struNtpPara.cTimeDifferenceM, c.shownMinutes);
        // Reserved bytes pass through.
        EXPECT_EQ(m_dialog.m_struNtpPara.byRes1, m_given.byRes1);
        EXPECT_EQ(std::memcmp(m_dialog.m_struNtpPara.byRes, m_given.byRes, sizeof(m_given.byRes)), 0);
    }
    Show(0, 0);
    Zones()->setCurrentIndex(8);
    EXPECT_EQ(Hours(), -4);
    EXPECT_EQ(Minutes(), 30);
}

TEST_F(NtpDialog, ChecksTheFieldsOnlyWhileEnabled) {
    const struct {
        const char* name;
        bool enabled;
        const char* server;
        const char* port;
        const char* interval;
        const char* message;  // null: accepted
        const char* field;
    } cases[] = {
        {"port 0", true, "ntp", "0", "60", "Port range is 1 to 65535.", "m_plineEdit_Port"},
        {"empty port", true, "ntp", "", "60", "Port cannot be empty.", "m_plineEdit_Port"},
        {"interval too long", true, "ntp", "123", "10081", "Synchronization interval ranges from 1 to 10080.",
         "m_plineEdit_Time"},
        {"longest interval", true, "ntp", "123", "10080", nullptr, nullptr},
        {"no server", true, "", "123", "60", "Server name cannot be empty.", "m_plineEdit_Server"},
        {"apostrophe", true, "n'tp", "123", "60", "Server name cannot contain the following symbol (').",
         "m_plineEdit_Server"},
        {"apostrophe while off", false, "n'tp", "", "", nullptr, nullptr},
        // The server's code page (GBK) has no Thai letters.
        {"a name the code page cannot hold", true, "\xe0\xb8\xaa\xe0\xb8\xa1.example", "123", "60",
         "The server address contains characters the device cannot store.", "m_plineEdit_Server"},
        {"a Chinese name it holds", true, "\xe6\x97\xb6\xe9\x97\xb4.example", "123", "60", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Show(8, 0, c.enabled);
        Edit(m_dialog, "m_plineEdit_Server")->setText(c.server);
        Edit(m_dialog, "m_plineEdit_Port")->setText(c.port);
        Edit(m_dialog, "m_plineEdit_Time")->setText(c.interval);
        const SConfirm outcome = Confirm(m_dialog);
        if (c.message == nullptr) {
            EXPECT_TRUE(outcome.accepted);
            EXPECT_EQ(m_dialog.m_struNtpPara.byEnableNTP, c.enabled ? 1 : 0);
            EXPECT_EQ(m_dialog.m_struNtpPara.wInterval, QString(c.interval).toUShort());
            EXPECT_EQ(m_dialog.m_struNtpPara.wNtpPort, QString(c.port).toUShort());
        } else {
            EXPECT_FALSE(outcome.accepted);
            EXPECT_EQ(outcome.message, c.message);
            EXPECT_EQ(outcome.focus, Edit(m_dialog, c.field));
            EXPECT_TRUE(SameBytes(m_dialog.m_struNtpPara, m_given));
        }
    }
}

TEST_F(NtpDialog, AServerFillingItsFieldHasNoTerminator) {
    Show(8, 0);
    const QString longest(64, QLatin1Char('s'));
    QLineEdit* server = Edit(m_dialog, "m_plineEdit_Server");
    QString typed = longest + "x";
    int cursor = typed.size();
    server->validator()->validate(typed, cursor);
    EXPECT_EQ(typed, longest);
    server->setText(longest);
    ASSERT_TRUE(Confirm(m_dialog).accepted);
    EXPECT_EQ(std::memcmp(m_dialog.m_struNtpPara.sNTPServer, longest.toLatin1().constData(), 64), 0);
    EXPECT_EQ(m_dialog.m_struNtpPara.wInterval, 60);
    CNTPSettings again(nullptr);
    again.m_struNtpPara = m_dialog.m_struNtpPara;
    again.ShowNTPInfo();
    EXPECT_EQ(Edit(again, "m_plineEdit_Server")->text(), longest);
}

// ---- every dialog: Cancel, close, Return and Escape ----

struct SDialogCase {
    const char* name;
    std::function<std::unique_ptr<QDialog>()> make;
    // The record the dialog holds, as bytes.
    std::function<QByteArray(QDialog&)> record;
};

std::vector<SDialogCase> DialogCases() {
    return {
        {"NTP",
         [] {
             auto dialog = std::make_unique<CNTPSettings>(nullptr);
             dialog->m_struNtpPara = Marked<NET_DVR_NTPPARA>();
             dialog->m_struNtpPara.byEnableNTP = 0;
             dialog->ShowNTPInfo();
             return std::unique_ptr<QDialog>(std::move(dialog));
         },
         [](QDialog& d) {
             auto& record = static_cast<CNTPSettings&>(d).m_struNtpPara;
             return QByteArray(reinterpret_cast<const char*>(&record), sizeof(record));
         }},
        {"DDNS",
         [] {
             auto dialog = std::make_unique<CDDNSSettings>(nullptr);
             dialog->m_struDDNSPara = Marked<NET_DVR_DDNSPARA_V30>();
             dialog->m_struDDNSPara.enableDdns = 0;
             dialog->m_struDDNSPara.hostType = 1;
             dialog->ShowDDNSInfo();
             return std::unique_ptr<QDialog>(std::move(dialog));
         },
         [](QDialog& d) {
             auto& record = static_cast<CDDNSSettings&>(d).m_struDDNSPara;
             return QByteArray(reinterpret_cast<const char*>(&record), sizeof(record));
         }},
        {"advanced",
         [] {
             auto dialog = std::make_unique<CNetAdvanceSettings>(true, nullptr);
             std::memset(&dialog->m_struAdvanceInfo, 0, sizeof(dialog->m_struAdvanceInfo));
             dialog->ShowAdvanceInfo();
             return std::unique_ptr<QDialog>(std::move(dialog));
         },
         [](QDialog& d) {
             auto& record = static_cast<CNetAdvanceSettings&>(d).m_struAdvanceInfo;
             return QByteArray(reinterpret_cast<const char*>(&record), sizeof(record));
         }},
        {"user",
         [] {
             auto dialog = std::make_unique<CRemoteUser>(nullptr);
             dialog->m_iEditMode = CRemoteUser::ChangeUser;
             std::memcpy(dialog->m_struUserCfg.struUser[1].sUserName, "alice", 5);
             dialog->m_struUserCfg.struUser[1].byPriority = 1;
             dialog->m_struUserInfo = dialog->m_struUserCfg.struUser[1];
             dialog->m_wDevType = 96;
             dialog->m_byChanNum = 2;
             dialog->ShowRemoteUserInfo();
             return std::unique_ptr<QDialog>(std::move(dialog));
         },
         [](QDialog& d) {
             auto& record = static_cast<CRemoteUser&>(d).m_struUserInfo;
             return QByteArray(reinterpret_cast<const char*>(&record), sizeof(record));
         }},
    };
}

TEST(StorageServerDialogs, CancelAndCloseLeaveTheRecordAndReturnConfirms) {
    for (const SDialogCase& c : DialogCases()) {
        SCOPED_TRACE(c.name);
        for (const char* button : {"m_pCancelBtn", "m_pCloseBtn"}) {
            std::unique_ptr<QDialog> dialog = c.make();
            const QByteArray before = c.record(*dialog);
            for (QLineEdit* edit : dialog->findChildren<QLineEdit*>()) {
                edit->setText(edit->text() + "1");
            }
            EXPECT_NE(RunAndPress(*dialog, button), QDialog::Accepted) << button;
            EXPECT_EQ(c.record(*dialog), before) << button;
        }
        std::unique_ptr<QDialog> dialog = c.make();
        dialog->show();
        PressKey(*dialog, Qt::Key_Escape);
        EXPECT_TRUE(dialog->isVisible());
        PressKey(*dialog, Qt::Key_Return);
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
    }
}

// ---- DDNS ----

class DdnsDialog : public ::testing::Test {
protected:
    void Show(unsigned short deviceType, int hostType, bool enabled) {
        m_dialog.m_wDevType = deviceType;
        m_dialog.m_struDDNSPara = Marked<NET_DVR_DDNSPARA_V30>();
        m_dialog.m_struDDNSPara.enableDdns = enabled ? 1 : 0;
        m_dialog.m_struDDNSPara.hostType = static_cast<BYTE>(hostType);
        for (NET_DVR_DDNS_SERVER& entry : m_dialog.m_struDDNSPara.struDDNS) {
            std::memcpy(entry.sServerName, "ddns.example.net\0", 17);
            std::memcpy(entry.sUsername, "user\0", 5);
            std::memcpy(entry.sPassword, "pass\0", 5);
            std::memcpy(entry.sDomainName, "home\0", 5);
        }
        m_given = m_dialog.m_struDDNSPara;
        m_dialog.ShowDDNSInfo();
    }
    QComboBox* Types() { return Child<QComboBox>(m_dialog, "m_pcomboBox_Protocol"); }

    CDDNSSettings m_dialog{nullptr};
    NET_DVR_DDNSPARA_V30 m_given{};
};

TEST_F(DdnsDialog, RecordersOfFourTypesOfferThreeServices) {
    for (const unsigned short type : {200, 201, 202, 2301, 96}) {
        SCOPED_TRACE(type);
        CDDNSSettings dialog(nullptr);
        dialog.m_wDevType = type;
        dialog.m_bSupportCap = true;
        dialog.GetDDNSTypeCapInfo({0, 4});
        dialog.ShowDDNSInfo();
        const int expected = type == 96 ? 2 : 3;
        EXPECT_EQ(Child<QComboBox>(dialog, "m_pcomboBox_Protocol")->count(), expected);
    }
}

TEST_F(DdnsDialog, AnUnknownHostTypeShowsAndStoresTheIpServer) {
    Show(202, 7, true);
    EXPECT_EQ(Types()->currentIndex(), -1);
    EXPECT_EQ(Edit(m_dialog, "m_plineEdit_ServerName")->text(), "ddns.example.net");
    EXPECT_FALSE(Edit(m_dialog, "m_plineEdit_UserName")->isEnabled());
    Edit(m_dialog, "m_plineEdit_ServerName")->setText("ip.example.net");
    ASSERT_TRUE(Confirm(m_dialog).accepted);
    EXPECT_EQ(m_dialog.m_struDDNSPara.hostType, 0);
    EXPECT_STREQ(reinterpret_cast<const char*>(m_dialog.m_struDDNSPara.struDDNS[0].sServerName), "ip.example.net");
}

TEST_F(DdnsDialog, WritesOnlyTheCurrentEntryAndKeepsItsPortAndTail) {
    Show(202, 1, true);
    Edit(m_dialog, "m_plineEdit_UserName")->setText("other");
    Edit(m_dialog, "m_plineEdit_Password")->setText("secret");
    Edit(m_dialog, "m_plineEdit_ConfirmPassword")->setText("secret");
    ASSERT_TRUE(Confirm(m_dialog).accepted);
    const NET_DVR_DDNSPARA_V30& stored = m_dialog.m_struDDNSPara;
    EXPECT_STREQ(reinterpret_cast<const char*>(stored.struDDNS[1].sUsername), "other");
    EXPECT_STREQ(reinterpret_cast<const char*>(stored.struDDNS[1].sPassword), "secret");
    EXPECT_EQ(stored.struDDNS[1].wDDNSPort, m_given.struDDNS[1].wDDNSPort);
    EXPECT_EQ(std::memcmp(stored.struDDNS[1].byRes, m_given.struDDNS[1].byRes, 10), 0);
    for (int i = 0; i < NET_DVR_MAX_DDNS_SERVERS; ++i) {
        if (i != 1) {
            EXPECT_TRUE(SameBytes(stored.struDDNS[i], m_given.struDDNS[i])) << i;
        }
    }
    EXPECT_EQ(std::memcmp(stored.byRes2, m_given.byRes2, sizeof(stored.byRes2)), 0);
}

TEST_F(DdnsDialog, ChecksTheFieldsOfTheSelectedService) {
    const struct {
        const char* name;
        int type;
        const char* server;
        const char* user;
        const char* password;
        const char* confirm;
        const char* domain;
        const char* message;
        const char* field;
    } cases[] = {
        {"PeanutHull needs no server", 2, "", "u", "p", "p", "", nullptr, nullptr},
        {"PeanutHull needs a user", 2, "", "", "p", "p", "", "User name cannot be empty.", "m_plineEdit_UserName"},
        {"passwords differ", 1, "s", "u", "p", "q", "d", "The password you typed do not match.",
         "m_plineEdit_ConfirmPassword"},
        {"no confirmation", 3, "s", "u", "p", "", "d", "Password cannot be empty.", "m_plineEdit_ConfirmPassword"},
        {"no domain", 1, "s", "u", "p", "p", "", "Domain name cannot be empty.", "m_plineEdit_Domain"},
        {"IP server needs a server", 0, "", "", "", "", "", "Server address cannot be empty.",
         "m_plineEdit_ServerName"},
        {"tkDDNS domain", 4, "s", "", "", "", "Home",
         "Only the numeric,lowercase letter and hyphen are valid, the string must be started with lowercase letter "
         "and can't be end with hyphen.",
         nullptr},
        {"tkDDNS", 4, "s", "", "", "", "home-1", nullptr, nullptr},
        // The server's code page (GBK) has no Thai letters; every text of
        // the service is stored in it.
        {"Thai server", 1, "\xe0\xb8\xaa.example", "u", "p", "p", "d",
         "The server address contains characters the device cannot store.", "m_plineEdit_ServerName"},
        {"Thai user", 1, "s", "\xe0\xb8\xaa\xe0\xb8\xa1", "p", "p", "d",
         "The user name contains characters the device cannot store.", "m_plineEdit_UserName"},
        {"Thai password", 1, "s", "u",
         "\xe0\xb8\xaa"
         "1",
         "\xe0\xb8\xaa"
         "1",
         "d", "The password contains characters the device cannot store.", "m_plineEdit_Password"},
        {"Thai domain", 3, "s", "u", "p", "p", "\xe0\xb8\xaa",
         "The domain name contains characters the device cannot store.", "m_plineEdit_Domain"},
        {"Chinese user", 1, "s", "\xe7\x94\xa8\xe6\x88\xb7", "p", "p", "d", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Show(96, c.type, true);
        Edit(m_dialog, "m_plineEdit_ServerName")->setText(c.server);
        Edit(m_dialog, "m_plineEdit_UserName")->setText(c.user);
        Edit(m_dialog, "m_plineEdit_Password")->setText(c.password);
        Edit(m_dialog, "m_plineEdit_ConfirmPassword")->setText(c.confirm);
        Edit(m_dialog, "m_plineEdit_Domain")->setText(c.domain);
        const SConfirm outcome = Confirm(m_dialog);
        EXPECT_EQ(outcome.accepted, c.message == nullptr);
        EXPECT_EQ(outcome.message, c.message == nullptr ? QString() : QString(c.message));
        if (c.field != nullptr) {
            EXPECT_EQ(outcome.focus, Edit(m_dialog, c.field));
        }
    }
}

TEST(DdnsDomain, TkDdnsRule) {
    const struct {
        const char* domain;
        bool valid;
    } cases[] = {
        {"a", true},   {"a1", true},  {"my-home", true}, {"", false},    {"A", false},   {"aB", false},
        {"1a", false}, {"-a", false}, {"a-", false},     {"a_b", false}, {"a.b", false}, {"ab\n", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CDDNSSettings::PraseQVDDNSDomain(c.domain), c.valid) << c.domain;
    }
}

TEST_F(DdnsDialog, PasswordsCountBytesAsTheServerStoresThem) {
    Show(96, 1, true);
    for (const char* name : {"m_plineEdit_Password", "m_plineEdit_ConfirmPassword"}) {
        const auto* validator = qobject_cast<const CDeviceRegExpValidator*>(Edit(m_dialog, name)->validator());
        ASSERT_NE(validator, nullptr) << name;
        EXPECT_EQ(validator->MaxLength(), 16);
        // Nine two-byte characters do not fit in sixteen bytes.
        QString typed = QString::fromUtf8("ééééééééé");
        int cursor = typed.size();
        validator->validate(typed, cursor);
        EXPECT_LE(qKelo7310::ConvertFromUnicodeByteArray(typed, true).size(), 16) << name;
        EXPECT_LT(typed.size(), 9);
    }
}

// ---- advanced network ----

class AdvancedDialog : public ::testing::Test {
protected:
    NetAdvanceInfo Run(const char* dns1, const char* dns2, const char* host, const char* port, bool* accepted,
                       QString* message = nullptr) {
        CNetAdvanceSettings dialog(true, nullptr);
        dialog.m_struAdvanceInfo = m_record;
        dialog.ShowAdvanceInfo();
        Edit(dialog, "m_plineEdit_DNS1")->setText(dns1);
        Edit(dialog, "m_plineEdit_DNS2")->setText(dns2);
        Edit(dialog, "m_plineEdit_HostIP")->setText(host);
        Edit(dialog, "m_plineEdit_HostPort")->setText(port);
        const SConfirm outcome = Confirm(dialog);
        *accepted = outcome.accepted;
        if (message != nullptr) {
            *message = outcome.message;
        }
        return dialog.m_struAdvanceInfo;
    }
    static QStringList Shown(const NetAdvanceInfo& record) {
        CNetAdvanceSettings dialog(true, nullptr);
        dialog.m_struAdvanceInfo = record;
        dialog.ShowAdvanceInfo();
        return {Edit(dialog, "m_plineEdit_DNS1")->text(), Edit(dialog, "m_plineEdit_DNS2")->text(),
                Edit(dialog, "m_plineEdit_HostIP")->text(), Edit(dialog, "m_plineEdit_HostPort")->text()};
    }

    NetAdvanceInfo m_record = Marked<NetAdvanceInfo>();
};

TEST_F(AdvancedDialog, StoresEachAddressAsIpv4OrIpv6) {
    bool accepted = false;
    std::strcpy(m_record.struDnsServer2IpAddr.sIpV6, "2001:db8:1234:5678:9abc:def0:1234:5678");
    const NetAdvanceInfo stored = Run("", "2001:db8::1", "0.0.0.0", "", &accepted);
    ASSERT_TRUE(accepted);
    EXPECT_STREQ(stored.struDnsServer1IpAddr.sIpV4, "0.0.0.0");
    EXPECT_STREQ(stored.struDnsServer1IpAddr.sIpV6, "");
    EXPECT_STREQ(stored.struAlarmHostIpAddr.sIpV4, "0.0.0.0");
    EXPECT_STREQ(stored.struAlarmHostIpAddr.sIpV6, "::");
    EXPECT_STREQ(stored.struDnsServer2IpAddr.sIpV4, "0.0.0.0");
    EXPECT_STREQ(stored.struDnsServer2IpAddr.sIpV6, "2001:db8::1");
    // Nothing of the longer address is left behind the shorter one.
    for (size_t i = std::strlen("2001:db8::1"); i < sizeof(stored.struDnsServer2IpAddr.sIpV6); ++i) {
        ASSERT_EQ(stored.struDnsServer2IpAddr.sIpV6[i], 0) << i;
    }
    EXPECT_EQ(stored.wAlarmHostIpPort, 0);
    EXPECT_EQ(Shown(stored), (QStringList{"0.0.0.0", "2001:db8::1", "0.0.0.0", "0"}));
}

TEST_F(AdvancedDialog, RefusesAddressesNoHostCanHave) {
    const struct {
        const char* dns1;
        const char* host;
        const char* message;
    } cases[] = {
        {"10.0.0.0", "", "DNS server1 address is not correct."},
        {"224.0.0.1", "", "DNS server1 address is not correct."},
        {"", "10.0.0.0", "Alarm host IP address is not correct."},
        {"", "fe80::1%e'th0", "Alarm host IP address contain the following symbol (')."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        bool accepted = true;
        QString message;
        const NetAdvanceInfo after = Run(c.dns1, "", c.host, "7200", &accepted, &message);
        EXPECT_FALSE(accepted);
        EXPECT_EQ(message, c.message);
        EXPECT_TRUE(SameBytes(after, m_record));
    }
}

TEST_F(AdvancedDialog, ShowsIpv6UnlessItIsEmptyOrUnspecified) {
    NetAdvanceInfo record{};
    std::strcpy(record.struDnsServer1IpAddr.sIpV4, "192.0.2.1");
    std::strcpy(record.struDnsServer1IpAddr.sIpV6, "::");
    std::strcpy(record.struDnsServer2IpAddr.sIpV4, "192.0.2.2");
    std::strcpy(record.struDnsServer2IpAddr.sIpV6, "2001:db8::2");
    std::strcpy(record.struAlarmHostIpAddr.sIpV4, "192.0.2.3");
    record.wAlarmHostIpPort = 7200;
    EXPECT_EQ(Shown(record), (QStringList{"192.0.2.1", "2001:db8::2", "192.0.2.3", "7200"}));
}

}  // namespace
