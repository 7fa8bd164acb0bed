// The FTP and SNMP pages in the device configuration window on the
// simulated recorder, used as an operator uses them.
#include <cstddef>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include "Public/ToolTip/CToolTip.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "remoteconfig/DevicePageSteps.h"
#include "network/CFTPSettings.h"
#include "network/CSNMPSettings.h"
#include "simctl/SimBatchControl.h"

namespace ykremwindow {
namespace ftpsnmppages {

using YKConfig::CFTPSettings;
using YKConfig::CSNMPSettings;
using YKConfig::CToolTip;
using YKConfig::EHostedPage;

// Click() takes an item number and then its group number. The three items below are used with this
// one group, so if the menu is renumbered, Ftp(), Snmp() and Away() have to follow.
const int kNetworkGroup = 1;
const int kSnmpItem = 3;
const int kFtpItem = 4;
const int kAdvanceItem = 12;
// The get numbers do two jobs here. They pick out read calls in the log and in injected failures,
// and they also name the record when a helper reads or writes the simulated device directly. The
// set numbers are used just for counting writes and for making them fail.
const uint32_t kFtpGet = 6162;
const uint32_t kFtpSet = 6163;
const uint32_t kSnmpGet = 1114;
const uint32_t kSnmpSet = 1115;
// These number the capability documents whose answers the tests replace with
// simctl::SetAbilityAnswer: the basic one carries the SNMP versions, the network application one
// the FTP part.
const int kBasicAbility = 1;
const int kNetAppAbility = 13;

// The demo recorder's network application document with this FTP part.
std::string NetAppWithFtp(const std::string& ftp) {
    // The argument is put in as it stands, so it has to be a complete FTP element. What it leaves
    // out is simply absent from the answer, which is how the tests take away the second server or
    // the anonymous login.
    return "<NetAppAbility version=\"2.0\"><Bonjour><enabled>true</enabled></Bonjour>" + ftp + "</NetAppAbility>";
}

// This one offers everything the page can show: anonymous login, a second server, both protocols,
// three directory levels and the custom names. In the device type test it is the only document
// that gives a device of type 2201 a second server.
const char kFullFtp[] =
    "<FTP><AnonyFTP><enabled>true</enabled></AnonyFTP><SecondFTP><enabled>true</enabled></SecondFTP>"
    "<Protocol><type opt=\"FTP,SFTP\"/></Protocol><dirLevel opt=\"0,1,2\"/>"
    "<topDirMode opt=\"deviceName,deviceNO,deviceIP,custom\"/><subDirMode opt=\"chanName,chanNO,custom\"/></FTP>";

// The versions go in as the device would list them, for example "1,2" or "3". An empty string
// gives an empty SNMPVersion element while SNMPSupport stays true, so the page exists but has no
// version to offer.
std::string BasicWithSnmp(const std::string& versions) {
    return "<BasicCapability version=\"2.0\"><HardwareCapability><IPChannelNum>8</IPChannelNum></HardwareCapability>"
           "<SoftwareCapability><SNMPSupport>true</SNMPSupport><SNMPVersion>" +
           versions + "</SNMPVersion></SoftwareCapability></BasicCapability>";
}

// Returns the record the simulated device holds, not what the page shows, so a test can tell a
// real save from a value that only sits in an edit. Server 0 is the main one and 1 the second. The
// checks are EXPECT because gtest allows its fatal ASSERT only in functions returning void.
NET_DVR_FTPCFG_V40 FtpOf(int server, const char* device = "recorder") {
    std::vector<uint8_t> block;
    EXPECT_TRUE(simctl::ReadDeviceConfig(device, kFtpGet, server, &block));
    NET_DVR_FTPCFG_V40 record{};
    EXPECT_EQ(sizeof(record), block.size());
    // The copy is bounded by the shorter of the two sizes. If the block is short, the size check
    // above fails the test and the rest of the record stays zero instead of being read past the
    // end.
    std::memcpy(&record, block.data(), std::min(sizeof(record), block.size()));
    return record;
}

// Reads the held record, lets the callback change it and puts it back, so fields the callback does
// not touch keep the device's values. It goes round the pages entirely. A page that is already
// open does not learn of it, so the tests open a new window afterwards.
void WriteFtp(int server, const std::function<void(NET_DVR_FTPCFG_V40&)>& change, const char* device = "recorder") {
    NET_DVR_FTPCFG_V40 record = FtpOf(server, device);
    change(record);
    std::vector<uint8_t> block(sizeof(record));
    std::memcpy(block.data(), &record, sizeof(record));
    // The record is stored under the get number, the same one FtpOf() reads by. An ASSERT in a
    // helper leaves just the helper, so the calling test goes on after a failure here.
    ASSERT_TRUE(simctl::WriteDeviceConfig(device, kFtpGet, server, block));
}

// SNMP has one record for the whole device, so there is no server number as in FtpOf();
// WriteSnmp() passes -1 in that place.
NET_DVR_SNMPCFG_V30 SnmpOf() {
    const std::vector<uint8_t> block = DeviceBlock(kSnmpGet);
    NET_DVR_SNMPCFG_V30 record{};
    EXPECT_EQ(sizeof(record), block.size());
    std::memcpy(&record, block.data(), std::min(sizeof(record), block.size()));
    return record;
}

// Works like WriteFtp(): read, change, write back. Calls add up within a test, because each one
// starts from what the device holds at that moment.
void WriteSnmp(const std::function<void(NET_DVR_SNMPCFG_V30&)>& change) {
    NET_DVR_SNMPCFG_V30 record = SnmpOf();
    change(record);
    std::vector<uint8_t> block(sizeof(record));
    std::memcpy(block.data(), &record, sizeof(record));
    ASSERT_TRUE(simctl::WriteDeviceConfig("recorder", kSnmpGet, -1, block));
}

// The device-config calls of the FTP servers, one server each.
size_t FtpCalls(const char* function, uint32_t command) {
    size_t count = 0;
    // The space at the end keeps a number from matching the start of a longer one: "command=1114 "
    // is not found in "command=11145 ".
    const std::string wanted = "command=" + std::to_string(command) + " ";
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        // The condition groups as (function matches and command found) ? 1 : 0, so a call counts
        // once at most. Calls whose item the device refuses count too, since the call itself was
        // made.
        count += call.function == function && call.detail.find(wanted) != std::string::npos ? 1 : 0;
    }
    return count;
}
// Both counters run from the last simctl::ClearCallLog(), so a test that wants the calls of one
// step clears the log just before it. The two servers are separate calls: a visit that reads both
// counts 2.
size_t FtpReads() { return FtpCalls("NET_DVR_GetDeviceConfig", kFtpGet); }
size_t FtpWrites() { return FtpCalls("NET_DVR_SetDeviceConfig", kFtpSet); }

// Types the text into the edit one character at a time, as a keyboard of
// any layout would, so its validator judges every step.
void TypeInto(QLineEdit* edit, const QString& text) {
    // QLineEdit::setText() does not ask the validator, so limits on typed text can be tested only
    // through key events. The key code is 0 and the character travels in the event's text, which
    // is what the edit inserts. sendEvent() delivers at once, so the edit is up to date when the
    // loop ends.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(edit, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(edit, &release);
    }
}

// Shared by the FTP and SNMP tests. Ftp() and Snmp() reach a page through the menu, Away() leaves
// it, and the static helpers find widgets by object name inside the given page, so the names in
// the tests must match those the pages set.
class FtpSnmpPageTest : public DeviceConfigWindowFixture {
protected:
    CFTPSettings* Ftp() {
        // A failed click is recorded but does not end the test, because this function returns a
        // pointer. Callers therefore check the result with ASSERT_NE before using it. The page
        // object lasts as long as its window: a second visit returns the same pointer, while a new
        // Open() calls for a new one.
        EXPECT_TRUE(Click(kFtpItem, kNetworkGroup));
        return m_window->HostedPage<CFTPSettings>(EHostedPage::FTP);
    }
    CSNMPSettings* Snmp() {
        EXPECT_TRUE(Click(kSnmpItem, kNetworkGroup));
        return m_window->HostedPage<CSNMPSettings>(EHostedPage::SNMP);
    }
    // Going to another item first makes the next Ftp() or Snmp() a fresh visit, which loads what
    // the device holds at that time.
    void Away() { ASSERT_TRUE(Click(kAdvanceItem, kNetworkGroup)); }
    // Both pages name their button alike, so the search has to start at the page and not at the
    // window, where it could find the other page's button.
    static QPushButton* Apply(QWidget* page) { return page->findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn")); }
    static QComboBox* Combo(QWidget* page, const char* name) { return Field<QComboBox>(page, name); }
    static QCheckBox* Box(QWidget* page, const char* name) { return Field<QCheckBox>(page, name); }
    static bool Shown(QWidget* page, const char* name) {
        QWidget* w = page->findChild<QWidget*>(QString::fromLatin1(name));
        EXPECT_NE(nullptr, w) << name;
        // isHidden() tells whether the widget itself was hidden. isVisible() would also be false
        // when a parent is not on show, for instance a field inside the panel that is behind. A
        // missing name fails the test and counts as not shown.
        return w != nullptr && !w->isHidden();
    }
    static bool Enabled(QWidget* page, const char* name) {
        QWidget* w = page->findChild<QWidget*>(QString::fromLatin1(name));
        EXPECT_NE(nullptr, w) << name;
        // isEnabled() takes the parents into account, so a field counts as disabled too when its
        // panel or the whole page is.
        return w != nullptr && w->isEnabled();
    }
    // Keeps the order of the list, which matters because the tests choose entries by index
    // afterwards.
    static std::vector<std::string> Items(QComboBox* combo) {
        std::vector<std::string> items;
        for (int i = 0; i < combo->count(); ++i) {
            items.push_back(combo->itemText(i).toStdString());
        }
        return items;
    }
    // Fills the second server so that every check of it passes.
    static void FillSecond(CFTPSettings* page) {
        // The values are complete and valid, so tests can spoil one of them to get one refusal.
        // setText() works on disabled edits as well, but a server that is not ticked would be
        // saved without being checked.
        Box(page, "m_pcheckBox_SecondEnable")->setChecked(true);
        Combo(page, "m_pModeCBox_SecondMode")->setCurrentIndex(0);
        Field(page, "m_plineEdit_SecondServer")->setText(QStringLiteral("2001:db8::31"));
        Field(page, "m_plineEdit_SecondPort")->setText(QStringLiteral("2121"));
        Field(page, "m_plineEdit_SecondUsername")->setText(QStringLiteral("archive"));
        Field(page, "m_plineEdit_SecondPassword")->setText(QStringLiteral("Backup#24"));
        // Index 0 uses no directory levels, so no custom name is asked for. A test that wants one
        // has to choose another level after this call, as the first FTP test does with index 2.
        Combo(page, "m_pSecondRootCBox")->setCurrentIndex(0);
    }
    // The copy needs its own id, address and serial to stand beside the demo recorder: "ftp188"
    // gets the serial "SN-ftp188". Open() then takes the address, while the simulator's calls take
    // the id. Call it before Open(), so that the window meets the device with this capability
    // answer.
    void AddRecorderOfType(const char* id, const char* address, int type, const std::string& ftp) {
        AddDemoRecorderCopy({{QStringLiteral("id"), QLatin1String(id)},
                             {QStringLiteral("address"), QLatin1String(address)},
                             {QStringLiteral("serial"), QStringLiteral("SN-") + QLatin1String(id)},
                             {QStringLiteral("deviceType"), type}});
        simctl::SetAbilityAnswer(id, kNetAppAbility, NetAppWithFtp(ftp));
    }
};

// ---- FTP ----

TEST_F(FtpSnmpPageTest, FtpShowsBothServersAndSavesEachWhenChanged) {
    ASSERT_NE(nullptr, Open());
    // Opening the window may leave events and calls behind. Both are emptied here so that the
    // checks below see nothing but what the visit to the page causes.
    TakeEvents();
    simctl::ClearCallLog();
    CFTPSettings* page = Ftp();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(page, CurrentPage());
    EXPECT_EQ("FTP Settings", Header());
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ(2u, FtpReads()) << "the window reads the main server, the page the second";

    EXPECT_TRUE(Box(page, "m_pcheckBox_Enable")->isChecked());
    EXPECT_EQ(QStringLiteral("IP Address"), Combo(page, "m_pModeCBox")->currentText());
    EXPECT_EQ(QStringLiteral("198.51.100.30"), Field(page, "m_plineEdit_Server")->text());
    EXPECT_EQ(QStringLiteral("21"), Field(page, "m_plineEdit_Port")->text());
    EXPECT_EQ(QStringLiteral("uploader"), Field(page, "m_plineEdit_Username")->text());
    EXPECT_EQ(QStringLiteral("Ftp2024"), Field(page, "m_plineEdit_Password")->text());
    for (const char* secret : {"m_plineEdit_Password", "m_plineEdit_SecondPassword"}) {
        EXPECT_EQ(QLineEdit::Password, Field(page, secret)->echoMode()) << secret;
        EXPECT_EQ(Qt::NoContextMenu, Field(page, secret)->contextMenuPolicy()) << secret;
    }
    EXPECT_TRUE(Shown(page, "m_pCBEnableAnony"));
    EXPECT_TRUE(Shown(page, "m_pLabelEnableAnony"));
    EXPECT_EQ((std::vector<std::string>{"FTP", "SFTP"}), Items(Combo(page, "m_pProtocolCBox")));
    EXPECT_EQ(QStringLiteral("FTP"), Combo(page, "m_pProtocolCBox")->currentText());
    // The demo recorder stores one directory level. That is why the rule for the top directory can
    // be edited below and the one for the sub directory cannot.
    EXPECT_EQ(1, Combo(page, "m_pRootCBox")->currentIndex());
    EXPECT_EQ(
        (std::vector<std::string>{"Enable Device Name", "Enable Device Number", "Enable Device Ip", "Enable Custom"}),
        Items(Combo(page, "m_pLevelOneCBox")));
    EXPECT_EQ((std::vector<std::string>{"Enable Channel Name", "Enable Channel Number", "Enable Custom"}),
              Items(Combo(page, "m_pSecondLevelTwoCBox")));
    EXPECT_EQ(QStringLiteral("Enable Device Name"), Combo(page, "m_pLevelOneCBox")->currentText());
    EXPECT_TRUE(Enabled(page, "m_pLevelOneCBox"));
    EXPECT_FALSE(Enabled(page, "m_pLevelTwoCBox"));
    // The edit for a custom name appears only with the "Enable Custom" rule, and here the rule is
    // the device name.
    EXPECT_FALSE(Shown(page, "m_plineEdit_CustomTop"));
    // The second server is offered and not used.
    EXPECT_TRUE(page->SecondSupported());
    EXPECT_TRUE(Shown(page, "m_pcheckBox_SecondEnable"));
    EXPECT_TRUE(Shown(page, "m_pSecondProtocolCBox"));
    EXPECT_FALSE(Box(page, "m_pcheckBox_SecondEnable")->isChecked());
    EXPECT_FALSE(Enabled(page, "m_plineEdit_SecondServer"));
    EXPECT_FALSE(Enabled(page, "m_pSecondRootCBox"));

    // Unchanged: nothing is sent.
    simctl::ClearCallLog();
    // Apply compares the page with the record it loaded and sends a server only if something
    // differs.
    Apply(page)->click();
    EXPECT_EQ(0u, FtpWrites());
    EXPECT_TRUE(TakeEvents().empty());

    // The main server alone.
    Field(page, "m_plineEdit_Port")->setText(QStringLiteral("2121"));
    Apply(page)->click();
    EXPECT_EQ(1u, FtpWrites());
    EXPECT_EQ(2121, FtpOf(0).port);
    // The second server is still off on the device: saving the main one did not carry it along.
    EXPECT_EQ(0, FtpOf(1).enable);

    // The second server is checked once used, in the main server's order,
    // and a visible custom name is required.
    Box(page, "m_pcheckBox_SecondEnable")->setChecked(true);
    EXPECT_TRUE(Enabled(page, "m_plineEdit_SecondServer"));
    // Only the tick was set, so the first check of the second server refuses the save. The message
    // is a tooltip and not an event, and the focus moves to the edit that has to be filled.
    Apply(page)->click();
    EXPECT_EQ(QStringLiteral("FTP Server cannot be empty."), CToolTip::text());
    EXPECT_EQ(Field(page, "m_plineEdit_SecondServer"), m_window->focusWidget());
    FillSecond(page);
    // Two levels enable both rule lists. Index 3 of the top list is "Enable Custom", which brings
    // up the name edit still empty, and index 1 of the sub list is the channel number, which needs
    // no name.
    Combo(page, "m_pSecondRootCBox")->setCurrentIndex(2);
    EXPECT_TRUE(Enabled(page, "m_pSecondLevelOneCBox"));
    EXPECT_TRUE(Enabled(page, "m_pSecondLevelTwoCBox"));
    Combo(page, "m_pSecondLevelOneCBox")->setCurrentIndex(3);
    EXPECT_TRUE(Shown(page, "m_plineEdit_SecondCustomTop"));
    Combo(page, "m_pSecondLevelTwoCBox")->setCurrentIndex(1);
    simctl::ClearCallLog();
    Apply(page)->click();
    EXPECT_EQ(QStringLiteral("FTP path cannot be empty."), CToolTip::text());
    EXPECT_EQ(Field(page, "m_plineEdit_SecondCustomTop"), m_window->focusWidget());
    EXPECT_EQ(0u, FtpWrites());
    Field(page, "m_plineEdit_SecondCustomTop")->setText(QStringLiteral("lobby"));
    Apply(page)->click();
    EXPECT_EQ(1u, FtpWrites()) << "the main server is unchanged and not sent";
    const NET_DVR_FTPCFG_V40 second = FtpOf(1);
    EXPECT_EQ(1, second.enable);
    EXPECT_EQ(588u, second.dwSize);
    // The address field has two places: IPv6 text is stored from byte 16 with byte 0 left zero,
    // other text from byte 0.
    EXPECT_EQ(0, second.address[0]);
    EXPECT_STREQ("2001:db8::31", reinterpret_cast<const char*>(second.address + 16));
    EXPECT_EQ(2121, second.port);
    EXPECT_STREQ("archive", reinterpret_cast<const char*>(second.userName));
    EXPECT_EQ(2, second.dirLevel);
    // What is stored is the device's own number for a rule, not the index in the list. Custom is
    // index 3 in the top list and 6 in the record; the channel number is index 1 in the sub list
    // and 2 in the record.
    EXPECT_EQ(6, second.topDirMode);
    EXPECT_STREQ("lobby", reinterpret_cast<const char*>(second.topCustomDir));
    EXPECT_EQ(2, second.subDirMode);
    EXPECT_EQ(2121, FtpOf(0).port);

    // Return, Enter and Select save as Apply does.
    int port = 2200;
    for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Select}) {
        // The port goes up before each save, giving 2201, 2202 and 2203. With an unchanged value
        // nothing would be sent and the key could not be seen to work.
        Field(page, "m_plineEdit_Port")->setText(QString::number(++port));
        Press(Field(page, "m_plineEdit_Port"), key);
        EXPECT_EQ(port, FtpOf(0).port) << key;
    }
    EXPECT_TRUE(TakeEvents().empty());

    // Away and back: what the device holds now.
    Away();
    CFTPSettings* again = Ftp();
    // The page is kept between visits, so the pointer from before is still good. What was reloaded
    // is its content.
    ASSERT_EQ(page, again);
    EXPECT_TRUE(Box(page, "m_pcheckBox_SecondEnable")->isChecked());
    EXPECT_EQ(QStringLiteral("2001:db8::31"), Field(page, "m_plineEdit_SecondServer")->text());
    EXPECT_TRUE(Shown(page, "m_plineEdit_SecondCustomTop"));
    EXPECT_EQ(QStringLiteral("lobby"), Field(page, "m_plineEdit_SecondCustomTop")->text());
    EXPECT_EQ(QStringLiteral("Enable Channel Number"), Combo(page, "m_pSecondLevelTwoCBox")->currentText());

    // A second server switched off is written without checks, and sent
    // because it changed.
    Box(page, "m_pcheckBox_SecondEnable")->setChecked(false);
    EXPECT_FALSE(Enabled(page, "m_plineEdit_SecondServer"));
    // Switching the server off disables its fields but does not hide them; whether the custom name
    // is shown still depends on the rule alone.
    EXPECT_TRUE(Shown(page, "m_plineEdit_SecondCustomTop"));
    Field(page, "m_plineEdit_SecondServer")->clear();
    Field(page, "m_plineEdit_SecondCustomTop")->clear();
    simctl::ClearCallLog();
    Apply(page)->click();
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ(1u, FtpWrites());
    const NET_DVR_FTPCFG_V40 off = FtpOf(1);
    EXPECT_EQ(0, off.enable);
    // The IPv6 text was at byte 16 before. Checking that byte shows that the old address was wiped
    // and not just left there behind an empty first place. The port was not cleared on the page,
    // so it is still 2121 below.
    EXPECT_EQ(0, off.address[16]) << "nothing of the address is left";
    EXPECT_EQ(0, off.topCustomDir[0]);
    EXPECT_EQ(2121, off.port);
}

// Whether a second server is offered depends on two things, the device type and the capability
// document. This runs them against each other and follows the result from what is read, through
// what is shown, to what Apply checks and sends.
TEST_F(FtpSnmpPageTest, FtpSecondServerByDeviceTypeAndCapability) {
    const std::string withoutSecond =
        "<FTP><AnonyFTP><enabled>true</enabled></AnonyFTP><Protocol><type opt=\"FTP\"/></Protocol></FTP>";
    const std::string secondOff =
        "<FTP><SecondFTP><enabled>false</enabled></SecondFTP><Protocol><type opt=\"FTP\"/></Protocol></FTP>";
    struct Case {
        const char* id;
        const char* address;
        int type;
        std::string ftp;
        bool second;
    };
    // Types 188 and 2004 have a second server even if the document lacks the element or says
    // false. For type 2201 the document decides: true gives one, while false and a missing element
    // both give none.
    const Case cases[] = {
        {"ftp188", "192.0.2.61", 188, withoutSecond, true},    {"ftp2004", "192.0.2.62", 2004, secondOff, true},
        {"ftpon", "192.0.2.63", 2201, kFullFtp, true},         {"ftpoff", "192.0.2.64", 2201, secondOff, false},
        {"ftpnone", "192.0.2.65", 2201, withoutSecond, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        AddRecorderOfType(c.id, c.address, c.type, c.ftp);
        ASSERT_NE(nullptr, Open(c.address));
        simctl::ClearCallLog();
        CFTPSettings* page = Ftp();
        ASSERT_NE(nullptr, page);
        EXPECT_TRUE(TakeEvents().empty());
        EXPECT_EQ(c.second, page->SecondSupported());
        // A second server that is not offered is not even asked for, so the visit makes just the
        // main server's call.
        EXPECT_EQ(c.second ? 2u : 1u, FtpReads());
        for (const char* row : {"m_pcheckBox_SecondEnable", "m_plineEdit_SecondServer", "m_pSecondRootCBox",
                                "m_pLineSecondFTP", "m_pSecondProtocolCBox"}) {
            EXPECT_EQ(c.second, Shown(page, row)) << row;
        }
        // This line stays in every case, unlike m_pLineSecondFTP in the list above.
        EXPECT_TRUE(Shown(page, "m_pLineSecondFTP_2"));
        // A used second server that is not offered is never checked or sent.
        const NET_DVR_FTPCFG_V40 before = FtpOf(1, c.id);
        // The box can be ticked from code even when it is hidden. With the address cleared, the
        // second server would be refused if it were checked, so the outcome of Apply tells whether
        // the page looks at it at all.
        Box(page, "m_pcheckBox_SecondEnable")->setChecked(true);
        Field(page, "m_plineEdit_SecondServer")->clear();
        Field(page, "m_plineEdit_Port")->setText(QStringLiteral("2121"));
        simctl::ClearCallLog();
        Apply(page)->click();
        if (c.second) {
            EXPECT_EQ(QStringLiteral("FTP Server cannot be empty."), CToolTip::text());
            // The main server's port was changed too, yet nothing is sent: a refusal of the second
            // server stops the whole save before the first write.
            EXPECT_EQ(0u, FtpWrites());
        } else {
            EXPECT_EQ(1u, FtpWrites());
            EXPECT_EQ(2121, FtpOf(0, c.id).port);
            const NET_DVR_FTPCFG_V40 after = FtpOf(1, c.id);
            // The whole record is compared, so a change to any field of the server that is not
            // offered would be noticed.
            EXPECT_EQ(0, std::memcmp(&before, &after, sizeof(before)));
        }
        EXPECT_TRUE(TakeEvents().empty());
    }
}

// A failed read of the second server must not lock the main one, and what the page holds for the
// unread server must not overwrite the device's record. The record is taken first, to compare with
// after the save.
TEST_F(FtpSnmpPageTest, FtpSecondServerThatCouldNotBeReadIsNeverWritten) {
    const NET_DVR_FTPCFG_V40 held = FtpOf(1);
    // A failed read now leaves something in the caller's buffer instead of leaving it alone. A
    // page that showed the buffer without looking at the result would be caught by the empty
    // address check below.
    simctl::LeaveMarkerOnFailedRead(true);
    // The third argument is the server, so the main server's read is not touched. The failure
    // serves one call: the next visit further down succeeds without anything being reset.
    simctl::FailCommand(kDemoRecorderId, kFtpGet, 1, 10);
    ASSERT_NE(nullptr, Open());
    TakeEvents();
    CFTPSettings* page = Ftp();
    ASSERT_NE(nullptr, page);
    EXPECT_TRUE(page->isEnabled()) << "the main server was read";
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size()) << "the failure is told once, as the page loads";
    // find() returning 0 means that the text starts with "Error: ". The same form is used for the
    // other error events in these tests.
    EXPECT_EQ(0u, events[0].find("Error: ")) << events[0];
    EXPECT_TRUE(page->SecondSupported());
    EXPECT_FALSE(page->SecondRead());
    EXPECT_TRUE(Shown(page, "m_pcheckBox_SecondEnable"));
    EXPECT_FALSE(Enabled(page, "m_pcheckBox_SecondEnable"));
    EXPECT_FALSE(Enabled(page, "m_plineEdit_SecondServer"));
    EXPECT_TRUE(Field(page, "m_plineEdit_SecondServer")->text().isEmpty()) << "no rubbish of the failed read";

    // Apply saves the main server and nothing of the second.
    Field(page, "m_plineEdit_Port")->setText(QStringLiteral("2121"));
    simctl::ClearCallLog();
    Apply(page)->click();
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ(1u, FtpWrites());
    EXPECT_EQ(2121, FtpOf(0).port);
    const NET_DVR_FTPCFG_V40 after = FtpOf(1);
    EXPECT_EQ(0, std::memcmp(&held, &after, sizeof(held)));

    // The next visit reads it and offers it again.
    Away();
    ASSERT_EQ(page, Ftp());
    EXPECT_TRUE(TakeEvents().empty());
    // Support and a successful read are kept apart. SecondSupported() was true all along, and
    // SecondRead() turns true only with this visit, which also enables the box again.
    EXPECT_TRUE(page->SecondRead());
    EXPECT_TRUE(Enabled(page, "m_pcheckBox_SecondEnable"));
    FillSecond(page);
    simctl::ClearCallLog();
    Apply(page)->click();
    EXPECT_EQ(1u, FtpWrites());
    EXPECT_EQ(1, FtpOf(1).enable);
}

// The device answers the second server's read and write but refuses the
// server's item: each told in one box by the second server's name, as the
// main server's failures are by the page's.
TEST_F(FtpSnmpPageTest, FtpSecondServersRefusedItemsAreToldByItsName) {
    ASSERT_NE(nullptr, Open());
    // The main server already in the hub's copy: the visit's one batch is
    // the second server's.
    ASSERT_EQ(1, m_window->GetDevConfigUnify()->GetConfig(70, nullptr, 0));
    TakeEvents();
    simctl::ClearCallLog();
    // The failure strikes the first item of the next batch. Without the GetConfig() above, that
    // batch would be the main server's and the page would be disabled, as in
    // FtpServerWhoseItemWasRefusedIsToldAndNeverWritten.
    simctl::FailBatchItem(0, NET_DVR_DVROPRATEFAILED);
    CFTPSettings* page = Ftp();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(1u, FtpReads());
    EXPECT_FALSE(page->SecondRead());
    std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    // rfind() with position 0 looks at the start of the text only, so this checks the prefix and
    // leaves the rest of the message, such as the reason, open.
    EXPECT_EQ(0u, events[0].rfind("Error: Get Second FTP Server failed.", 0)) << events[0];

    Away();
    ASSERT_EQ(page, Ftp());
    EXPECT_TRUE(TakeEvents().empty());
    ASSERT_TRUE(page->SecondRead());
    FillSecond(page);
    simctl::ClearCallLog();
    simctl::FailBatchItem(0, NET_DVR_DVROPRATEFAILED);
    Apply(page)->click();
    EXPECT_EQ(1u, FtpWrites()) << "the main server is unchanged";
    events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].rfind("Error: Save Second FTP Server failed.", 0)) << events[0];
    EXPECT_EQ(0, FtpOf(1).enable) << "the device kept its server";
}

// The order of the writes is the point: the main server goes first, and its failure ends the save.
// Over three presses of Apply the writes are 1 (main fails), 2 (main saved, second fails) and 1
// (only the second is still unsaved).
TEST_F(FtpSnmpPageTest, FtpFailingWritesShowTheErrorAndTheMainFailureKeepsTheSecondBack) {
    ASSERT_NE(nullptr, Open());
    CFTPSettings* page = Ftp();
    ASSERT_NE(nullptr, page);
    TakeEvents();
    Field(page, "m_plineEdit_Port")->setText(QStringLiteral("2121"));
    FillSecond(page);
    // Just the main server's write is made to fail, and once. Since both servers were changed, a
    // page that went on regardless would show 2 writes below.
    simctl::FailCommand(kDemoRecorderId, kFtpSet, 0, 10);
    simctl::ClearCallLog();
    Apply(page)->click();
    std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Error: ")) << events[0];
    EXPECT_EQ(1u, FtpWrites()) << "the second server is not sent after the main one failed";
    EXPECT_EQ(21, FtpOf(0).port);
    EXPECT_EQ(0, FtpOf(1).enable);
    EXPECT_EQ(QStringLiteral("2121"), Field(page, "m_plineEdit_Port")->text()) << "the operator's values stay";

    // The next Apply sends both; a failing second server is told too.
    simctl::FailCommand(kDemoRecorderId, kFtpSet, 1, 10);
    simctl::ClearCallLog();
    Apply(page)->click();
    events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Error: ")) << events[0];
    EXPECT_EQ(2u, FtpWrites());
    EXPECT_EQ(2121, FtpOf(0).port);
    EXPECT_EQ(0, FtpOf(1).enable);
    simctl::ClearCallLog();
    Apply(page)->click();
    EXPECT_TRUE(TakeEvents().empty());
    // The main server was saved by the press before and counts as unchanged now, so only the
    // second is sent again.
    EXPECT_EQ(1u, FtpWrites());
    EXPECT_EQ(1, FtpOf(1).enable);
}

TEST_F(FtpSnmpPageTest, FtpChecksAnonymousLoginAndAddressesOfTheMainServer) {
    ASSERT_NE(nullptr, Open());
    CFTPSettings* page = Ftp();
    ASSERT_NE(nullptr, page);
    TakeEvents();
    struct Refusal {
        const char* server;
        const char* user;
        const char* password;
        const char* port;
        const char* message;
        const char* focused;  // null: the focus stays
    };
    const Refusal refusals[] = {
        {" ", "", "", "0", "FTP Server cannot be empty.", "m_plineEdit_Server"},
        {"240.0.0.1", "", "", "0", "IP address is not correct.", nullptr},
        {"0.0.0.0", " ", "", "0", "User Name cannot be empty.", "m_plineEdit_Username"},
        {"2001:db8::30", "u", "", "0", "Password cannot be empty.", "m_plineEdit_Password"},
        {"198.51.100.31", "u", "p", "", "FTP port ranges from 1 to 65535.", "m_plineEdit_Port"},
    };
    simctl::ClearCallLog();
    for (const Refusal& r : refusals) {
        Field(page, "m_plineEdit_Server")->setText(QString::fromLatin1(r.server));
        Field(page, "m_plineEdit_Username")->setText(QString::fromLatin1(r.user));
        Field(page, "m_plineEdit_Password")->setText(QString::fromLatin1(r.password));
        Field(page, "m_plineEdit_Port")->setText(QString::fromLatin1(r.port));
        // Puts the focus on a neutral widget before each row. Otherwise the focus left by the row
        // before could pass for a move, and a row that expects none could not be told apart.
        Box(page, "m_pcheckBox_Enable")->setFocus();
        Apply(page)->click();
        EXPECT_EQ(QString::fromLatin1(r.message), CToolTip::text());
        QWidget* focused =
            r.focused != nullptr ? static_cast<QWidget*>(Field(page, r.focused)) : Box(page, "m_pcheckBox_Enable");
        EXPECT_EQ(focused, m_window->focusWidget()) << r.message;
    }
    EXPECT_EQ(0u, FtpWrites());

    // Anonymous: the account is neither asked for nor editable.
    Box(page, "m_pCBEnableAnony")->setChecked(true);
    EXPECT_FALSE(Enabled(page, "m_plineEdit_Username"));
    EXPECT_FALSE(Enabled(page, "m_plineEdit_Password"));
    // Both would be refused as empty with an ordinary login. Here the save goes through and the
    // record holds an empty name and password.
    Field(page, "m_plineEdit_Username")->clear();
    Field(page, "m_plineEdit_Password")->clear();
    Field(page, "m_plineEdit_Server")->setText(QStringLiteral("2001:db8::30"));
    Field(page, "m_plineEdit_Port")->setText(QStringLiteral("21"));
    Apply(page)->click();
    EXPECT_EQ(1u, FtpWrites());
    NET_DVR_FTPCFG_V40 main = FtpOf(0);
    EXPECT_EQ(1, main.enableAnony);
    EXPECT_EQ(0, main.userName[0]);
    EXPECT_EQ(0, main.password[0]);
    EXPECT_EQ(0, main.address[0]);
    EXPECT_STREQ("2001:db8::30", reinterpret_cast<const char*>(main.address + 16));

    // Unused: written without checks, the text from the first byte.
    Box(page, "m_pCBEnableAnony")->setChecked(false);
    Box(page, "m_pcheckBox_Enable")->setChecked(false);
    EXPECT_FALSE(Enabled(page, "m_plineEdit_Server"));
    EXPECT_FALSE(Enabled(page, "m_pRootCBox"));
    Field(page, "m_plineEdit_Port")->clear();
    Apply(page)->click();
    // The log was last cleared before the refusals, so this counts the anonymous save and this one
    // together.
    EXPECT_EQ(2u, FtpWrites());
    main = FtpOf(0);
    EXPECT_EQ(0, main.enable);
    EXPECT_STREQ("2001:db8::30", reinterpret_cast<const char*>(main.address));
    // An empty port edit is stored as 0, which is possible only because an unused server skips the
    // range check.
    EXPECT_EQ(0, main.port);

    // Shown as IPv6 only from its own place: from the first byte it is the
    // text as it stands, and an unspecified "::" there is not preferred.
    Away();
    ASSERT_EQ(page, Ftp());
    EXPECT_EQ(QStringLiteral("2001:db8::30"), Field(page, "m_plineEdit_Server")->text());
    WriteFtp(0, [](NET_DVR_FTPCFG_V40& r) {
        std::memset(r.address, 0, sizeof(r.address));
        // Copies the 13 characters without an end mark. The memset before it supplies the zero
        // that ends the text, and also clears what was at byte 16 before "::" goes there.
        std::memcpy(r.address, "198.51.100.32", 13);
        std::memcpy(r.address + 16, "::", 2);
        r.enable = 1;
    });
    ASSERT_NE(nullptr, Open());
    page = Ftp();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(QStringLiteral("198.51.100.32"), Field(page, "m_plineEdit_Server")->text());
    TakeEvents();
}

TEST_F(FtpSnmpPageTest, FtpDirectoryLevelsRulesAndCustomNames) {
    ASSERT_NE(nullptr, Open());
    CFTPSettings* page = Ftp();
    ASSERT_NE(nullptr, page);
    TakeEvents();
    struct Level {
        int index;
        bool top;
        bool sub;
    };
    // Level 2 comes first so that both lists are enabled before 0 and 1 take them away again.
    // Level 0 uses neither rule, level 1 the top one only.
    for (const Level& l : {Level{2, true, true}, Level{0, false, false}, Level{1, true, false}}) {
        Combo(page, "m_pRootCBox")->setCurrentIndex(l.index);
        EXPECT_EQ(l.top, Enabled(page, "m_pLevelOneCBox")) << l.index;
        EXPECT_EQ(l.sub, Enabled(page, "m_pLevelTwoCBox")) << l.index;
        EXPECT_EQ(l.top, Enabled(page, "m_plineEdit_CustomTop")) << l.index;
        if (l.index == 0) {
            EXPECT_EQ(0, Combo(page, "m_pLevelOneCBox")->currentIndex());
        }
        if (l.index <= 1) {
            // A rule that the chosen level does not use goes back to its first item. This happens
            // when the operator changes the level; a loaded record with one level keeps its sub
            // rule, as the next part relies on.
            EXPECT_EQ(0, Combo(page, "m_pLevelTwoCBox")->currentIndex());
        }
    }

    // A custom sub name shown but disabled, because one level does not use
    // the sub directory, still has to be given.
    WriteFtp(0, [](NET_DVR_FTPCFG_V40& r) {
        r.dirLevel = 1;
        r.topDirMode = 2;
        // Value 5 is the custom rule of the sub directory; the top directory has its own
        // numbering, where custom is 6.
        r.subDirMode = 5;
        std::memset(r.subCustomDir, 0, sizeof(r.subCustomDir));
    });
    ASSERT_NE(nullptr, Open());
    page = Ftp();
    ASSERT_NE(nullptr, page);
    TakeEvents();
    EXPECT_TRUE(Shown(page, "m_plineEdit_CustomSub"));
    EXPECT_FALSE(Enabled(page, "m_plineEdit_CustomSub"));
    EXPECT_FALSE(Shown(page, "m_plineEdit_CustomTop"));
    simctl::ClearCallLog();
    // Nothing was edited, and still the save is refused: the checks run before the page looks at
    // whether anything changed.
    Apply(page)->click();
    EXPECT_EQ(QStringLiteral("FTP path cannot be empty."), CToolTip::text());
    EXPECT_EQ(0u, FtpWrites());
    // Another sub rule hides it, and the page saves.
    Combo(page, "m_pRootCBox")->setCurrentIndex(2);
    Combo(page, "m_pLevelTwoCBox")->setCurrentIndex(0);
    EXPECT_FALSE(Shown(page, "m_plineEdit_CustomSub"));
    Combo(page, "m_pRootCBox")->setCurrentIndex(1);
    Apply(page)->click();
    EXPECT_EQ(1u, FtpWrites());
    EXPECT_EQ(1, FtpOf(0).subDirMode);

    // A level above 2 and a rule the device's lists lack have no item; a
    // save keeps them as the device holds them.
    WriteFtp(0, [](NET_DVR_FTPCFG_V40& r) {
        r.dirLevel = 3;
        r.topDirMode = 4;
        r.subDirMode = 9;
    });
    ASSERT_NE(nullptr, Open());
    page = Ftp();
    ASSERT_NE(nullptr, page);
    TakeEvents();
    EXPECT_EQ(-1, Combo(page, "m_pRootCBox")->currentIndex());
    EXPECT_EQ(-1, Combo(page, "m_pLevelOneCBox")->currentIndex());
    EXPECT_EQ(-1, Combo(page, "m_pLevelTwoCBox")->currentIndex());
    Field(page, "m_plineEdit_Port")->setText(QStringLiteral("2121"));
    simctl::ClearCallLog();
    Apply(page)->click();
    EXPECT_EQ(1u, FtpWrites());
    const NET_DVR_FTPCFG_V40 kept = FtpOf(0);
    EXPECT_EQ(3, kept.dirLevel);
    EXPECT_EQ(4, kept.topDirMode);
    EXPECT_EQ(9, kept.subDirMode);
    EXPECT_EQ(2121, kept.port);
}

TEST_F(FtpSnmpPageTest, FtpWithoutProtocolsWritesFtpAndPasswordsRoundTrip) {
    // The only protocol listed is one the page has no item for, so the protocol rows disappear.
    // The document also has no AnonyFTP and no SecondFTP, which hides those rows. The record then
    // gets values for hidden rows, to see that a save leaves them alone.
    simctl::SetAbilityAnswer(kDemoRecorderId, kNetAppAbility,
                             NetAppWithFtp("<FTP><Protocol><type opt=\"TFTP\"/></Protocol>"
                                           "<topDirMode opt=\"deviceName\"/><subDirMode opt=\"chanName\"/></FTP>"));
    WriteFtp(0, [](NET_DVR_FTPCFG_V40& r) {
        r.protocolType = 1;
        r.enableAnony = 1;
    });
    ASSERT_NE(nullptr, Open());
    CFTPSettings* page = Ftp();
    ASSERT_NE(nullptr, page);
    TakeEvents();
    for (const char* row : {"m_pLblProtocolType", "m_pProtocolCBox", "m_pLblSecondPro", "m_pSecondProtocolCBox",
                            "m_pCBEnableAnony", "m_pLabelEnableAnony", "m_pcheckBox_SecondEnable"}) {
        EXPECT_FALSE(Shown(page, row)) << row;
    }

    // The password's limit counts the UTF-8 bytes it is stored in.
    QLineEdit* password = Field(page, "m_plineEdit_Password");
    password->clear();
    password->setFocus();
    // Nine characters of two bytes would need 18 bytes. The eighth reaches the limit of 16, and
    // the validator turns the ninth away. A limit counted in characters would have let all nine
    // in.
    TypeInto(password, QStringLiteral("\u00e4\u00e4\u00e4\u00e4\u00e4\u00e4\u00e4\u00e4\u00e4"));
    EXPECT_EQ(QStringLiteral("\u00e4\u00e4\u00e4\u00e4\u00e4\u00e4\u00e4\u00e4"), password->text())
        << "eight two-byte characters fill the field";
    password->clear();
    // 19 characters of one byte are typed, and the last three are refused.
    TypeInto(password, QStringLiteral("0123456789abcdefXYZ"));
    EXPECT_EQ(QStringLiteral("0123456789abcdef"), password->text());
    simctl::ClearCallLog();
    Apply(page)->click();
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ(1u, FtpWrites());
    NET_DVR_FTPCFG_V40 saved = FtpOf(0);
    EXPECT_EQ(1, saved.protocolType) << "a protocol no list offers stays as stored";
    EXPECT_EQ(1, saved.enableAnony) << "a login the device does not offer stays as the device has it";
    // 16 bytes fill the field and leave no room for a closing zero, so it is compared by length.
    // Reading it as a C string would run on into what follows, and the page has to bring back
    // exactly 16 characters as well.
    EXPECT_EQ(0, std::memcmp(saved.password, "0123456789abcdef", 16));
    Away();
    ASSERT_EQ(page, Ftp());
    EXPECT_EQ(QStringLiteral("0123456789abcdef"), password->text());

    password->setText(QStringLiteral("P\u00e4ssw\u00f6rd"));
    Apply(page)->click();
    saved = FtpOf(0);
    // This password takes 10 bytes in UTF-8, less than the field, so it ends in a zero and can be
    // compared as a string.
    EXPECT_STREQ("P\xc3\xa4ssw\xc3\xb6rd", reinterpret_cast<const char*>(saved.password));
    Away();
    ASSERT_EQ(page, Ftp());
    EXPECT_EQ(QStringLiteral("P\u00e4ssw\u00f6rd"), password->text());
    EXPECT_TRUE(TakeEvents().empty());
}

// Without the main server there is nothing to edit, so the whole page is disabled, unlike after a
// failed read of the second server, when it stays in use.
TEST_F(FtpSnmpPageTest, FtpMainServerThatCouldNotBeReadIsNeverWritten) {
    simctl::FailCommand(kDemoRecorderId, kFtpGet, 0, 10);
    ASSERT_NE(nullptr, Open());
    TakeEvents();
    CFTPSettings* page = Ftp();
    ASSERT_NE(nullptr, page);
    EXPECT_FALSE(page->isEnabled());
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Error: ")) << events[0];
    simctl::ClearCallLog();
    // A disabled button ignores clicks, so the slot is called directly and the key is sent to the
    // page. Both ways reach the save without the button and must stop by themselves.
    page->SlotSettings();
    Press(page, Qt::Key_Return);
    EXPECT_EQ(0u, FtpWrites());
    EXPECT_TRUE(TakeEvents().empty());
}

// The device answers the FTP calls but refuses the server's item: the call
// went through, the item did not.
TEST_F(FtpSnmpPageTest, FtpServerWhoseItemWasRefusedIsToldAndNeverWritten) {
    const NET_DVR_FTPCFG_V40 held = FtpOf(0);
    simctl::LeaveMarkerOnFailedRead(true);
    ASSERT_NE(nullptr, Open());
    TakeEvents();
    // Set after Open(), since the main server is read when the page is visited. The failure is
    // then used by that read, and the later visit in this test succeeds.
    simctl::FailBatchItem(0, NET_DVR_DVROPRATEFAILED);
    CFTPSettings* page = Ftp();
    ASSERT_NE(nullptr, page);
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size()) << "told once, as the page loads";
    EXPECT_EQ(0u, events[0].find("Error: ")) << events[0];
    EXPECT_NE(std::string::npos, events[0].find("FTP")) << events[0];
    EXPECT_FALSE(page->isEnabled());
    EXPECT_TRUE(Field(page, "m_plineEdit_Server")->text().isEmpty()) << "no rubbish of the refused item";

    // The edit accepts text from code although the page is disabled. The page now differs from
    // what it loaded, so the 0 writes below cannot be explained by an unchanged page.
    Field(page, "m_plineEdit_Port")->setText(QStringLiteral("2121"));
    simctl::ClearCallLog();
    Apply(page)->click();
    page->SlotSettings();
    Press(page, Qt::Key_Return);
    EXPECT_EQ(0u, FtpWrites()) << "nothing of the unread server is sent";
    EXPECT_TRUE(TakeEvents().empty());
    const NET_DVR_FTPCFG_V40 after = FtpOf(0);
    EXPECT_EQ(0, std::memcmp(&held, &after, sizeof(held)));

    // The next visit reads it and saves an edit.
    Away();
    ASSERT_EQ(page, Ftp());
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_TRUE(page->isEnabled());
    Field(page, "m_plineEdit_Port")->setText(QStringLiteral("2121"));
    Apply(page)->click();
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ(2121, FtpOf(0).port);
}

// The write call itself succeeds here and only the item's status tells of the refusal. A page that
// looked at the call's result alone would take this for a save.
TEST_F(FtpSnmpPageTest, FtpWriteWhoseItemWasRefusedIsAFailedSave) {
    ASSERT_NE(nullptr, Open());
    CFTPSettings* page = Ftp();
    ASSERT_NE(nullptr, page);
    TakeEvents();
    Field(page, "m_plineEdit_Port")->setText(QStringLiteral("2121"));
    simctl::ClearCallLog();
    simctl::FailBatchItem(0, NET_DVR_DVROPRATEFAILED);
    Apply(page)->click();
    std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size()) << "one failed save";
    EXPECT_EQ(0u, events[0].find("Error: ")) << events[0];
    EXPECT_EQ(std::string::npos, events[0].find("Save successful")) << events[0];
    EXPECT_EQ(1u, FtpWrites());
    EXPECT_EQ(21, FtpOf(0).port) << "the device kept its server";
    EXPECT_EQ(QStringLiteral("2121"), Field(page, "m_plineEdit_Port")->text()) << "the operator's value stays";

    // Still to be saved: the next Apply sends it.
    simctl::ClearCallLog();
    // The failed save must not make the edited values the new basis for comparison. If it did,
    // this press would find nothing changed and send nothing.
    Apply(page)->click();
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ(1u, FtpWrites());
    EXPECT_EQ(2121, FtpOf(0).port);
}

// ---- SNMP ----

TEST_F(FtpSnmpPageTest, SnmpShowsTheDemoRecorderAndSavesTheV3Users) {
    ASSERT_NE(nullptr, Open());
    TakeEvents();
    CSNMPSettings* page = Snmp();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(page, CurrentPage());
    EXPECT_EQ("SNMP Settings", Header());
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_TRUE(page->isEnabled());
    for (const char* shown : {"m_pcheckBox_EnableV1", "m_pcheckBox_EnableV2", "m_pcheckBox_EnableV3", "m_pLabelSNMP_V3",
                              "m_pComboboxUserType", "m_pWidgetReadAndWrite"}) {
        EXPECT_TRUE(Shown(page, shown)) << shown;
    }
    // The two user panels share one place, and m_pComboboxUserType chooses which is in front. The
    // read-write user is first after loading.
    EXPECT_FALSE(Shown(page, "m_pWidgetReadOnly"));
    EXPECT_FALSE(Box(page, "m_pcheckBox_EnableV1")->isChecked());
    EXPECT_TRUE(Box(page, "m_pcheckBox_EnableV2")->isChecked());
    EXPECT_FALSE(Box(page, "m_pcheckBox_EnableV3")->isChecked());
    EXPECT_EQ(QStringLiteral("161"), Field(page, "m_pSnmpPortEdit")->text());
    EXPECT_EQ(QStringLiteral("public"), Field(page, "m_plineEdit_Community_Read")->text());
    EXPECT_EQ(QStringLiteral("private"), Field(page, "m_plineEdit_Community_Write")->text());
    EXPECT_EQ(QStringLiteral("198.51.100.40"), Field(page, "m_plineEdit_Trap_IP")->text());
    EXPECT_EQ(QStringLiteral("162"), Field(page, "m_plineEdit_Trap_Port")->text());
    EXPECT_EQ(QStringLiteral("traps"), Field(page, "m_plineEdit_Trap_Name")->text());
    EXPECT_EQ(QStringLiteral("operator"), Field(page, "m_pRWUserName")->text());
    EXPECT_EQ(QStringLiteral("Authorization check"), Combo(page, "m_pcomboBox_RWSecLevel")->currentText());
    // Go by the behaviour and not by this wording: once v3 is on, this level leaves the read-only
    // user's m_pRLicensepw enabled and disables only m_pRPrivatepw.
    EXPECT_EQ(QStringLiteral("No authorization check"), Combo(page, "m_pcomboBox_ROSecLevel")->currentText());
    // SHA and AES at once: each pair is a choice of its own.
    EXPECT_TRUE(Field<QRadioButton>(page, "radioButton_RWAuthtype2")->isChecked());
    EXPECT_TRUE(Field<QRadioButton>(page, "radioButton_RWPrivtype2")->isChecked());
    // The confirmation edits are filled from the record too. Otherwise a page loaded with
    // passwords would fail its own comparison at the first save.
    EXPECT_EQ(QStringLiteral("Auth2024"), Field(page, "m_pRWLicensepwConfirm")->text());
    for (const char* secret : {"m_plineEdit_Community_Read", "m_plineEdit_Community_Write", "m_plineEdit_Trap_Name",
                               "m_pRWLicensepw", "m_pRWLicensepwConfirm", "m_pRWPrivatepw", "m_pRWPrivatepwConfirm",
                               "m_pRLicensepw", "m_pRLicensepwConfirm", "m_pRPrivatepw", "m_pRPrivatepwConfirm"}) {
        EXPECT_EQ(QLineEdit::Password, Field(page, secret)->echoMode()) << secret;
    }
    EXPECT_EQ(QLineEdit::Normal, Field(page, "m_plineEdit_Trap_Port")->echoMode());
    // The communities follow v1 and v2, and v2 is ticked; the user fields follow v3, which is not.
    EXPECT_TRUE(Enabled(page, "m_plineEdit_Community_Read"));
    EXPECT_FALSE(Enabled(page, "m_pRWUserName"));
    EXPECT_FALSE(Enabled(page, "m_pComboboxUserType"));

    // Unchanged: nothing sent.
    simctl::ClearCallLog();
    Apply(page)->click();
    EXPECT_EQ(0u, SetCalls(kSnmpSet));
    EXPECT_TRUE(TakeEvents().empty());

    // v3 on: the read-only user's check brings its panel to the front.
    Box(page, "m_pcheckBox_EnableV3")->setChecked(true);
    EXPECT_TRUE(Enabled(page, "m_pRWUserName"));
    EXPECT_TRUE(Enabled(page, "m_pRWPrivatepw"));
    EXPECT_TRUE(Enabled(page, "m_pRLicensepw"));
    EXPECT_FALSE(Enabled(page, "m_pRPrivatepw")) << "the read-only user checks without privacy";
    // The read-only panel is behind at this point. A message about a field the operator cannot see
    // would be no use, so the check switches the user type before it sets the focus.
    Field(page, "m_pRUserName")->clear();
    Apply(page)->click();
    EXPECT_EQ(QStringLiteral("Read only user name cannot be empty."), CToolTip::text());
    EXPECT_EQ(Field(page, "m_pRUserName"), m_window->focusWidget());
    EXPECT_EQ(QStringLiteral("Read only"), Combo(page, "m_pComboboxUserType")->currentText());
    EXPECT_TRUE(Shown(page, "m_pWidgetReadOnly"));
    EXPECT_FALSE(Shown(page, "m_pWidgetReadAndWrite"));
    Field(page, "m_pRUserName")->setText(QStringLiteral("viewer"));
    // Only the password is changed and its confirmation still holds the old one, so the two
    // differ. This check belongs to the read-write user and brings that panel back to the front.
    Field(page, "m_pRWLicensepw")->setText(QStringLiteral("0123456789abcdef"));
    Apply(page)->click();
    EXPECT_EQ(QStringLiteral("The password you typed do not match."), CToolTip::text());
    EXPECT_EQ(Field(page, "m_pRWLicensepwConfirm"), m_window->focusWidget());
    EXPECT_EQ(QStringLiteral("Read and Write"), Combo(page, "m_pComboboxUserType")->currentText());
    EXPECT_TRUE(Shown(page, "m_pWidgetReadAndWrite"));
    Field(page, "m_pRWLicensepwConfirm")->setText(QStringLiteral("0123456789abcdef"));
    // Trimmed alike is alike, and the trimmed text is what is stored.
    Field(page, "m_pRWPrivatepw")->setText(QStringLiteral(" Priv2024 "));
    // Neither of the two refused saves sent anything since the log was cleared.
    EXPECT_EQ(0u, SetCalls(kSnmpSet));
    Press(Field(page, "m_pRWLicensepwConfirm"), Qt::Key_Return);
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ(1u, SetCalls(kSnmpSet));
    const NET_DVR_SNMPCFG_V30 saved = SnmpOf();
    EXPECT_EQ(1, saved.enableV3);
    EXPECT_STREQ("viewer", reinterpret_cast<const char*>(saved.readOnlyUser.userName));
    EXPECT_EQ(0, std::memcmp(saved.readWriteUser.authPassword, "0123456789abcdef", 16));
    // Nine bytes are the eight characters and the closing zero, so a space left at the end would
    // be noticed as well as one at the start.
    EXPECT_EQ(0, std::memcmp(saved.readWriteUser.privPassword, "Priv2024", 9));

    // Away and back: the 16 characters come back whole.
    Away();
    ASSERT_EQ(page, Snmp());
    EXPECT_EQ(QStringLiteral("0123456789abcdef"), Field(page, "m_pRWLicensepw")->text());
    EXPECT_EQ(QStringLiteral("0123456789abcdef"), Field(page, "m_pRWLicensepwConfirm")->text());
    EXPECT_EQ(QStringLiteral("Read and Write"), Combo(page, "m_pComboboxUserType")->currentText());

    // Enter and Select save as Return.
    for (int key : {Qt::Key_Enter, Qt::Key_Select}) {
        // Makes a different valid port for each key: Key_Enter gives 1221 and Key_Select 1752.
        // Both differ from what is stored, so each press has something to save.
        Field(page, "m_pSnmpPortEdit")->setText(QString::number(1000 + key % 1000));
        Press(page, key);
        EXPECT_EQ(1000 + key % 1000, SnmpOf().snmpPort) << key;
    }
}

TEST_F(FtpSnmpPageTest, SnmpVersionsTheDeviceListsShapeThePage) {
    struct Case {
        const char* versions;
        BYTE v1, v2;
        bool v1Box, v2Box, v3;
        bool communitiesEnabled;
    };
    // What is shown follows the versions the device lists, while the community and trap fields are
    // enabled by v1 or v2 in the record. The third row sets them apart: no version is listed and
    // no box is shown, yet v2 is on in the record and the fields can be edited.
    const Case cases[] = {
        {"1,2", 0, 1, true, true, false, true},
        {"3", 0, 0, false, false, true, false},
        {"", 0, 1, false, false, false, true},
        {"", 0, 0, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("versions ") + c.versions + " v1 " + std::to_string(c.v1) + " v2 " +
                     std::to_string(c.v2));
        // The capability and the record are both replaced before Open(), so that the new window
        // loads the two together. The record carries over from one row to the next, which is why
        // v1 and v2 are both set each time.
        simctl::SetAbilityAnswer(kDemoRecorderId, kBasicAbility, BasicWithSnmp(c.versions));
        WriteSnmp([&c](NET_DVR_SNMPCFG_V30& r) {
            r.enableV1 = c.v1;
            r.enableV2 = c.v2;
        });
        ASSERT_NE(nullptr, Open());
        CSNMPSettings* page = Snmp();
        ASSERT_NE(nullptr, page);
        EXPECT_TRUE(TakeEvents().empty());
        EXPECT_EQ(c.v1Box, Shown(page, "m_pcheckBox_EnableV1"));
        EXPECT_EQ(c.v2Box, Shown(page, "m_pcheckBox_EnableV2"));
        for (const char* v3 : {"m_pLabelSNMP_V3", "m_pLineSNMP_V3", "m_pcheckBox_EnableV3", "m_pLabelUserType",
                               "m_pComboboxUserType", "m_pWidgetReadAndWrite"}) {
            EXPECT_EQ(c.v3, Shown(page, v3)) << v3;
        }
        EXPECT_FALSE(Shown(page, "m_pWidgetReadOnly"));
        for (const char* field : {"m_plineEdit_Community_Read", "m_plineEdit_Trap_IP", "m_plineEdit_Trap_Name"}) {
            EXPECT_TRUE(Shown(page, field)) << field;
            EXPECT_EQ(c.communitiesEnabled, Enabled(page, field)) << field;
        }
        EXPECT_TRUE(Shown(page, "m_pSnmpPortEdit"));
    }
}

TEST_F(FtpSnmpPageTest, SnmpHiddenV1TickedByTheRecordStillCounts) {
    simctl::SetAbilityAnswer(kDemoRecorderId, kBasicAbility, BasicWithSnmp("3"));
    // The device lists v3 only, but its record has v1 on. The box is hidden and ticked, and the
    // page goes by the tick.
    WriteSnmp([](NET_DVR_SNMPCFG_V30& r) {
        r.enableV1 = 1;
        r.enableV2 = 0;
        r.snmpPort = 1161;
    });
    ASSERT_NE(nullptr, Open());
    CSNMPSettings* page = Snmp();
    ASSERT_NE(nullptr, page);
    TakeEvents();
    EXPECT_FALSE(Shown(page, "m_pcheckBox_EnableV1"));
    EXPECT_TRUE(Box(page, "m_pcheckBox_EnableV1")->isChecked());
    EXPECT_TRUE(Enabled(page, "m_plineEdit_Community_Read"));
    Field(page, "m_plineEdit_Community_Read")->clear();
    simctl::ClearCallLog();
    Apply(page)->click();
    // The community name is required because of a box the operator cannot see. The tick also goes
    // back to the device unchanged, as enableV1 shows below.
    EXPECT_EQ(QStringLiteral("Read community name cannot be empty."), CToolTip::text());
    EXPECT_EQ(0u, SetCalls(kSnmpSet));
    Field(page, "m_plineEdit_Community_Read")->setText(QStringLiteral("monitor"));
    Field(page, "m_pSnmpPortEdit")->setText(QStringLiteral("161"));
    Apply(page)->click();
    EXPECT_EQ(1u, SetCalls(kSnmpSet));
    const NET_DVR_SNMPCFG_V30 saved = SnmpOf();
    EXPECT_EQ(1, saved.enableV1);
    EXPECT_STREQ("monitor", reinterpret_cast<const char*>(saved.readCommunity));
}

TEST_F(FtpSnmpPageTest, SnmpAllOffSavesThePortAndKeepsWhatIsNotOn) {
    // v2 is the only version the demo record has on, so this switches everything off. The record
    // is read back afterwards so that the comparison includes this change.
    WriteSnmp([](NET_DVR_SNMPCFG_V30& r) {
        r.enableV2 = 0;
        r.readWriteUser.securityLevel = 9;
    });
    const NET_DVR_SNMPCFG_V30 before = SnmpOf();
    ASSERT_NE(nullptr, Open());
    CSNMPSettings* page = Snmp();
    ASSERT_NE(nullptr, page);
    TakeEvents();
    EXPECT_EQ(-1, Combo(page, "m_pcomboBox_RWSecLevel")->currentIndex());
    for (const char* field : {"m_plineEdit_Community_Read", "m_plineEdit_Community_Write", "m_plineEdit_Trap_IP",
                              "m_plineEdit_Trap_Port", "m_plineEdit_Trap_Name", "m_pRWUserName"}) {
        EXPECT_FALSE(Enabled(page, field)) << field;
        // The fields are disabled, but the texts are emptied from code. If the save copied them,
        // the comparisons at the end would find blanks in place of the device's values.
        Field(page, field)->clear();
    }
    simctl::ClearCallLog();
    Field(page, "m_pSnmpPortEdit")->clear();
    Apply(page)->click();
    // The port is checked even with every version off, since it is the one value that is still
    // saved then.
    EXPECT_EQ(QStringLiteral("SNMP port ranges from 1 to 65535."), CToolTip::text());
    EXPECT_EQ(Field(page, "m_pSnmpPortEdit"), m_window->focusWidget());
    EXPECT_EQ(0u, SetCalls(kSnmpSet));
    Field(page, "m_pSnmpPortEdit")->setText(QStringLiteral("1161"));
    Apply(page)->click();
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ(1u, SetCalls(kSnmpSet));
    const NET_DVR_SNMPCFG_V30 saved = SnmpOf();
    EXPECT_EQ(1161, saved.snmpPort);
    EXPECT_EQ(9, saved.readWriteUser.securityLevel) << "a level no item holds is kept";
    // Compares 130 bytes in one run from readCommunity on, and the next line two users in a row.
    // Both depend on the order of the members in the record: if that changes, these lengths have
    // to be checked again.
    EXPECT_EQ(0, std::memcmp(before.readCommunity, saved.readCommunity, 32 + 32 + 64 + 2));
    EXPECT_EQ(0, std::memcmp(&before.readWriteUser, &saved.readWriteUser, 2 * sizeof(saved.readWriteUser)));
    EXPECT_EQ(0, std::memcmp(before.trapCommunity, saved.trapCommunity, sizeof(saved.trapCommunity)));
}

TEST_F(FtpSnmpPageTest, SnmpLevelsAndUserTypeFollowTheOperator) {
    ASSERT_NE(nullptr, Open());
    CSNMPSettings* page = Snmp();
    ASSERT_NE(nullptr, page);
    TakeEvents();
    Box(page, "m_pcheckBox_EnableV3")->setChecked(true);
    struct Level {
        int index;
        bool auth;
        bool priv;
    };
    // Index 0 uses neither password, 1 the authentication part and 2 both. The choice of algorithm
    // is enabled together with its password.
    for (const Level& l : {Level{0, false, false}, Level{1, true, false}, Level{2, true, true}}) {
        Combo(page, "m_pcomboBox_RWSecLevel")->setCurrentIndex(l.index);
        for (const char* auth :
             {"radioButton_RWAuthtype1", "radioButton_RWAuthtype2", "m_pRWLicensepw", "m_pRWLicensepwConfirm"}) {
            EXPECT_EQ(l.auth, Enabled(page, auth)) << l.index << " " << auth;
        }
        for (const char* priv :
             {"radioButton_RWPrivtype1", "radioButton_RWPrivtype2", "m_pRWPrivatepw", "m_pRWPrivatepwConfirm"}) {
            EXPECT_EQ(l.priv, Enabled(page, priv)) << l.index << " " << priv;
        }
    }
    // Unticking v3 on "Read only" puts the read-write panel in front; the
    // list keeps its item.
    Combo(page, "m_pComboboxUserType")->setCurrentIndex(1);
    EXPECT_TRUE(Shown(page, "m_pWidgetReadOnly"));
    Box(page, "m_pcheckBox_EnableV3")->setChecked(false);
    EXPECT_TRUE(Shown(page, "m_pWidgetReadAndWrite"));
    EXPECT_FALSE(Shown(page, "m_pWidgetReadOnly"));
    EXPECT_EQ(QStringLiteral("Read only"), Combo(page, "m_pComboboxUserType")->currentText());
    for (const char* field : {"m_pComboboxUserType", "m_pRWUserName", "m_pcomboBox_RWSecLevel", "m_pRLicensepw",
                              "radioButton_ROPrivtype2"}) {
        EXPECT_FALSE(Enabled(page, field)) << field;
    }
}

TEST_F(FtpSnmpPageTest, SnmpFailingWriteShowsTheErrorAndAFailedReadIsNeverWritten) {
    ASSERT_NE(nullptr, Open());
    CSNMPSettings* page = Snmp();
    ASSERT_NE(nullptr, page);
    TakeEvents();
    Field(page, "m_pSnmpPortEdit")->setText(QStringLiteral("1161"));
    // SNMP has no server number to aim at, so the failure applies to whichever channel the call
    // uses. It serves one write, which lets the second Apply succeed.
    simctl::FailCommand(kDemoRecorderId, kSnmpSet, simctl::kAnyChannel, 10);
    simctl::ClearCallLog();
    Apply(page)->click();
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Error: ")) << events[0];
    EXPECT_EQ(161, SnmpOf().snmpPort);
    EXPECT_EQ(QStringLiteral("1161"), Field(page, "m_pSnmpPortEdit")->text());
    // Pressed again without an edit: the refused port still counts as unsaved, so it is sent.
    Apply(page)->click();
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ(1161, SnmpOf().snmpPort);

    // Another window whose read fails: the page is disabled and saves
    // nothing, by key or by call.
    simctl::FailCommand(kDemoRecorderId, kSnmpGet, simctl::kAnyChannel, 10);
    ASSERT_NE(nullptr, Open());
    TakeEvents();
    CSNMPSettings* failed = Snmp();
    ASSERT_NE(nullptr, failed);
    EXPECT_FALSE(failed->isEnabled());
    EXPECT_EQ(1u, TakeEvents().size());
    simctl::ClearCallLog();
    // The slot and the key get round the disabled button, so this shows that the save itself
    // refuses to send a record that was not read.
    failed->OnSlotSettings();
    Press(failed, Qt::Key_Return);
    EXPECT_EQ(0u, SetCalls(kSnmpSet));
}

}  // namespace ftpsnmppages
}  // namespace ykremwindow
