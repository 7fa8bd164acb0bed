/*
 * Drives the system pages against a simulated device. A typical test opens the window, visits a
 * page through the tree, edits widgets found by object name and clicks Apply. The outcome is then
 * read from three places: the log of calls the device received, the message boxes collected as
 * events, and the configuration block the device now holds. Clearing the call log just before an
 * action limits the counts to that action, and injected faults make chosen commands fail. The last
 * test uses a page without the window and changes the time zone and the program's clock, which it
 * puts back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "CDevConfigUnify.h"
#include "Public/ToolTip/CToolTip.h"
#include "Zul.h"
#include "simctl/SimDeviceControl.h"
#include "system/CDeviceServerConfig.h"
#include "system/CRS232Config.h"
#include "system/CSystemTime.h"
#include "xrnetsdk/NetSdkCore.h"

namespace {

using YKConfig::EHostedPage;

// Error given to injected refusals. On a read the time page stays quiet about it, while the serial
// page shows a message box.
constexpr uint32_t kRefused = 23;

// The system group's items of the window's tree.
constexpr int kTimeItem = 2;
constexpr int kRs232Item = 4;
constexpr int kServiceItem = 10;

// The configuration writes the device saw with this command.
size_t Writes(uint32_t command) {
    // The space at the end keeps a number from matching a longer one that begins with it, as 103
    // would match 1037.
    const std::string needle = "command=" + std::to_string(command) + " ";
    size_t count = 0;
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        if (call.function == "NET_DVR_SetDVRConfig" && call.detail.find(needle) == 0) {
            ++count;
        }
    }
    return count;
}

// Asks the simulator for what the device holds, so a result does not rest on the page's own copy.
// A failed read is recorded without stopping the test, and the block returned may then be empty.
std::vector<uint8_t> DeviceBlock(const char* device, uint32_t getCommand, int32_t channel = -1) {
    std::vector<uint8_t> block;
    EXPECT_TRUE(simctl::ReadDeviceConfig(device, getCommand, channel, &block)) << getCommand;
    return block;
}

// The names are Qt object names looked up at run time, so renaming a widget breaks these tests
// without a compile error. A missing widget is recorded but null is still returned; the caller
// needs its own assertion to stop.
template <typename W>
W* Child(QWidget* page, const char* name) {
    W* widget = page->findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(nullptr, widget) << name;
    return widget;
}

// The text has to match an entry exactly. A failed assertion leaves only this helper, so the test
// itself goes on with the old selection.
void Choose(QComboBox* list, const QString& text) {
    const int row = list->findText(text);
    ASSERT_GE(row, 0) << text.toStdString();
    list->setCurrentIndex(row);
}

class SystemPagesWindowTest : public ykremwindow::DeviceConfigWindowFixture {
protected:
    // Uses the tree as an operator would and switches the window directly if the click is not
    // taken. Pending events are processed before the page is looked up.
    template <typename P>
    P* Visit(int item, EHostedPage id) {
        if (!Click(item, 0)) {
            m_window->ChangePageToSystem(item);
        }
        QCoreApplication::processEvents();
        return m_window->HostedPage<P>(id);
    }
    // Qt ignores a click on a disabled button, so tests that want to force a save on a disabled
    // page call its slot directly.
    void ClickApply(QWidget* page, const char* name) {
        QPushButton* apply = Child<QPushButton>(page, name);
        ASSERT_NE(nullptr, apply);
        apply->click();
        QCoreApplication::processEvents();
    }
};

// ---- serial ports ----

TEST_F(SystemPagesWindowTest, SerialPortsReadEditedOnTwoPortsAndWrittenInOneSet) {
    // Edits port 0, moves to port 1 and edits that, then applies once. Both edits have to be in
    // the single block the device receives.
    ASSERT_NE(nullptr, Open());
    auto* page = Visit<YKConfig::CRS232Config>(kRs232Item, EHostedPage::RS232);
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(page, CurrentPage());
    auto* ports = Child<QComboBox>(page, "m_pcomboBox_COM");
    auto* rate = Child<QComboBox>(page, "m_pcomboBox_bps");
    auto* data = Child<QComboBox>(page, "m_pcomboBox_Databits");
    auto* mode = Child<QComboBox>(page, "m_pcomboBox_Model");
    ASSERT_TRUE(ports && rate && data && mode);
    ASSERT_EQ(2, ports->count());
    EXPECT_EQ(QStringLiteral("COM 1"), ports->itemText(1));
    EXPECT_FALSE(ports->isHidden());
    EXPECT_EQ(QStringLiteral("9600"), rate->currentText());
    EXPECT_EQ(QStringLiteral("8"), data->currentText());
    EXPECT_EQ(QStringLiteral("Control Panel"), mode->currentText());
    EXPECT_EQ(15, rate->count());

    simctl::ClearCallLog();
    Choose(rate, QStringLiteral("19200"));
    ports->setCurrentIndex(1);
    // Port 1 shows its own rate, not the 19200 just chosen for port 0, which the page has to keep
    // until Apply.
    EXPECT_EQ(QStringLiteral("9600"), rate->currentText());
    Choose(data, QStringLiteral("7"));
    ClickApply(page, "m_pBtnApplyRS232");
    // Command 1037 writes the serial block and 1036 reads it; the block carries all ports, so one
    // write is enough.
    EXPECT_EQ(1u, Writes(1037));
    EXPECT_TRUE(TakeEvents().empty());
    const std::vector<uint8_t> block = DeviceBlock(kDemoRecorderId, 1036);
    // The copy below takes a full record from the block, so its size has to be certain first.
    ASSERT_EQ(492u, block.size());
    NET_DVR_RS232CFG_V30 record{};
    std::memcpy(&record, block.data(), sizeof(record));
    // Code 10 is 19200 and 9 is 9600; for the data bits 3 means 8 and 2 means 7. Each port changed
    // only in the field edited on it.
    EXPECT_EQ(10u, record.struRs232[0].dwBaudRate);
    EXPECT_EQ(3, record.struRs232[0].byDataBit);
    EXPECT_EQ(9u, record.struRs232[1].dwBaudRate);
    EXPECT_EQ(2, record.struRs232[1].byDataBit);
    EXPECT_EQ(1u, record.struRs232[1].dwWorkMode);

    // Nothing changed since: no set call and nothing shown.
    ClickApply(page, "m_pBtnApplyRS232");
    EXPECT_EQ(1u, Writes(1037));
    EXPECT_TRUE(TakeEvents().empty());

    // The PTZ mode leaves the line settings to the device.
    Choose(mode, QStringLiteral("PTZ Mode"));
    EXPECT_FALSE(rate->isEnabled());
    Choose(mode, QStringLiteral("Control Panel"));
    EXPECT_TRUE(rate->isEnabled());
}

TEST_F(SystemPagesWindowTest, SerialReadFailureIsShownOnceAndTheRecordIsNeverWritten) {
    ASSERT_NE(nullptr, Open());
    // Set before the visit, so the fault is already in force when the page reads its record.
    simctl::FailCommand(kDemoRecorderId, 1036, simctl::kAnyChannel, kRefused, 100);
    simctl::ClearCallLog();
    auto* page = Visit<YKConfig::CRS232Config>(kRs232Item, EHostedPage::RS232);
    ASSERT_NE(nullptr, page);
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_NE(std::string::npos, events[0].find("Get RS232 failed.")) << events[0];
    auto* apply = Child<QPushButton>(page, "m_pBtnApplyRS232");
    ASSERT_NE(nullptr, apply);
    EXPECT_FALSE(apply->isEnabled());
    // Even an edit and a forced Apply or a port switch send nothing.
    Child<QComboBox>(page, "m_pcomboBox_COM")->setCurrentIndex(1);
    // Calls the slot itself because the disabled button would swallow a click. Without a record
    // read from the device, a write would replace settings of every port with values nobody saw.
    page->OnClickApplyRS232();
    // Leaving the page and coming back must not open a way to save either, as the read still
    // fails.
    ASSERT_TRUE(Click(kTimeItem, 0));
    ASSERT_TRUE(Click(kRs232Item, 0));
    page->OnClickApplyRS232();
    EXPECT_EQ(0u, Writes(1037));
}

TEST_F(SystemPagesWindowTest, WorkingModeChangeAsksForRebootAgainUntilConfirmed) {
    ASSERT_NE(nullptr, Open());
    auto* page = Visit<YKConfig::CRS232Config>(kRs232Item, EHostedPage::RS232);
    ASSERT_NE(nullptr, page);
    auto* mode = Child<QComboBox>(page, "m_pcomboBox_Model");
    ASSERT_NE(nullptr, mode);
    Choose(mode, QStringLiteral("Transparent Channel"));
    const std::string question =
        "? Save successful. The parameters will take effect after rebooting device, reboot now?";
    // Prepared answers to the questions the window asks: 0 declines the reboot and 1 accepts it.
    m_answers = {0};
    ClickApply(page, "m_pBtnApplyRS232");
    EXPECT_EQ(std::vector<std::string>{question}, TakeEvents());
    // The work mode of port 0 follows four bytes of header and eight of line settings. Its value 2
    // is the transparent channel, so the mode was saved although the reboot was declined.
    EXPECT_EQ(2u, DeviceBlock(kDemoRecorderId, 1036)[4 + 8]);

    // Declined: the next Apply, with nothing changed, asks again.
    simctl::ClearCallLog();
    m_answers = {1};
    // Drops what the host heard earlier, so the count below covers only this Apply.
    messages.clear();
    ClickApply(page, "m_pBtnApplyRS232");
    // The mode is already on the device, so nothing is sent; the question returns because the page
    // still remembers that a reboot is due.
    EXPECT_EQ(0u, Writes(1037));
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(2u, events.size());
    EXPECT_EQ(question, events[0]);
    EXPECT_NE(std::string::npos, events[1].find("Reboot successful.")) << events[1];
    // The host hears of the reboot (besides the window's own closing).
    EXPECT_EQ(1, std::count(messages.begin(), messages.end(), ykremwindow::SMessage{m_login, m_handle, 1}))
        << ::testing::PrintToString(messages);
    EXPECT_FALSE(m_window->isVisible());
}

// ---- service switches ----

TEST_F(SystemPagesWindowTest, ServiceSwitchesOfACameraReadEditedAndWritten) {
    ASSERT_NE(nullptr, Open("192.0.2.21"));
    auto* page = Visit<YKConfig::CDeviceServerConfig>(kServiceItem, EHostedPage::DeviceServer);
    ASSERT_NE(nullptr, page);
    auto* ir = Child<QCheckBox>(page, "m_pcheckBoxIRLight");
    auto* abf = Child<QCheckBox>(page, "m_pCheckAbf");
    auto* telnet = Child<QCheckBox>(page, "m_pcheckBoxTelnet");
    ASSERT_TRUE(ir && abf && telnet);
    EXPECT_TRUE(page->isEnabled());
    EXPECT_FALSE(ir->isHidden());
    EXPECT_FALSE(telnet->isHidden());
    // The checks show the camera's state as read. The unchecked ABF box means its byte is 1, since
    // that switch is stored inverted.
    EXPECT_TRUE(ir->isChecked());
    EXPECT_FALSE(abf->isChecked());
    EXPECT_FALSE(telnet->isChecked());

    simctl::ClearCallLog();
    abf->setChecked(true);
    telnet->setChecked(true);
    ClickApply(page, "m_pBtnApply");
    // Command 3258 writes the switches and 3257 reads them back, here for channel 1.
    EXPECT_EQ(1u, Writes(3258));
    EXPECT_TRUE(TakeEvents().empty());
    const std::vector<uint8_t> block = DeviceBlock("cam-lobby", 3257, 1);
    ASSERT_EQ(260u, block.size());
    // Bytes 4, 5 and 6 are the IR lamp, telnet and ABF. The lamp was not touched and stays 1,
    // while the newly checked ABF is stored as 0.
    EXPECT_EQ(1, block[4]);
    EXPECT_EQ(1, block[5]);
    EXPECT_EQ(0, block[6]);

    // Return runs the save and never hides the page; unchanged, it sends nothing.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(page, &enter);
    EXPECT_EQ(1u, Writes(3258));
    EXPECT_TRUE(page->isVisible());
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(SystemPagesWindowTest, ServiceSwitchesReadFailureDisablesThePage) {
    ASSERT_NE(nullptr, Open("192.0.2.21"));
    simctl::FailCommand("cam-lobby", 3257, simctl::kAnyChannel, kRefused, 100);
    simctl::ClearCallLog();
    auto* page = Visit<YKConfig::CDeviceServerConfig>(kServiceItem, EHostedPage::DeviceServer);
    ASSERT_NE(nullptr, page);
    EXPECT_FALSE(page->isEnabled());
    // The slot is called directly since the whole page is disabled; it must not send a record that
    // was never read.
    page->SlotSettings();
    EXPECT_EQ(0u, Writes(3258));
}

// A lost read is told by name; a device's "not supported" (above) is not.
TEST_F(SystemPagesWindowTest, ServiceSwitchesLostReadIsNamedOnce) {
    // The fault is in place before the window opens, so anything reported while opening is taken
    // out first and the single event left belongs to the visit.
    simctl::FailCommand("cam-lobby", 3257, simctl::kAnyChannel, NET_DVR_NETWORK_FAIL_CONNECT, 100);
    ASSERT_NE(nullptr, Open("192.0.2.21"));
    QCoreApplication::processEvents();
    TakeEvents();
    auto* page = Visit<YKConfig::CDeviceServerConfig>(kServiceItem, EHostedPage::DeviceServer);
    ASSERT_NE(nullptr, page);
    QCoreApplication::processEvents();
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_NE(std::string::npos, events[0].find("Get device server failed.Error code is")) << events[0];
    EXPECT_FALSE(page->isEnabled());
}

// ---- time ----

TEST_F(SystemPagesWindowTest, TimePageReadsEditsAndWritesNtpAndDst) {
    ASSERT_NE(nullptr, Open());
    auto* page = Visit<YKConfig::CSystemTime>(kTimeItem, EHostedPage::SystemTime);
    ASSERT_NE(nullptr, page);
    auto* zone = Child<QComboBox>(page, "m_pcomboBox_Zone");
    auto* ntp = Child<QCheckBox>(page, "m_pcheckBoxEnableNTP");
    auto* server = Child<QLineEdit>(page, "m_plineEdit_Server");
    auto* interval = Child<QLineEdit>(page, "m_plineEdit_Time");
    auto* dst = Child<QCheckBox>(page, "m_pChkBoxEnableDST");
    auto* bias = Child<QComboBox>(page, "m_pComboBoxDSTBias");
    ASSERT_TRUE(zone && ntp && server && interval && dst && bias);
    // The zone is not a setting of its own: it comes from the hour and minute difference in the
    // NTP record.
    EXPECT_EQ(QStringLiteral("(GMT+08:00) Beijing, Hong Kong, Perth, Singapore, Taipei"), zone->currentText());
    EXPECT_TRUE(ntp->isChecked());
    EXPECT_EQ(QStringLiteral("time.example.net"), server->text());
    EXPECT_EQ(QStringLiteral("1440"), interval->text());
    EXPECT_TRUE(dst->isChecked());
    EXPECT_EQ(QStringLiteral("60min."), bias->currentText());
    EXPECT_TRUE(Child<QPushButton>(page, "m_pBtnTime")->isHidden()) << "a recorder sets its own clock";

    // Shown twice: one Apply still writes once.
    ASSERT_TRUE(Click(kRs232Item, 0));
    // Showing the page again must not attach its handlers a second time, or one click would run
    // the save twice.
    ASSERT_TRUE(Click(kTimeItem, 0));
    simctl::ClearCallLog();
    Choose(zone, QStringLiteral("(GMT+05:45) Kathmandu"));
    server->setText(QStringLiteral("pool.example.org"));
    ClickApply(page, "m_pBtnApplyTime");
    EXPECT_TRUE(TakeEvents().empty());
    // Command 225 writes NTP and 129 writes DST. Each record is sent only if it changed, and here
    // the zone and server both belong to NTP.
    EXPECT_EQ(1u, Writes(225));
    EXPECT_EQ(0u, Writes(129));
    const std::vector<uint8_t> block = DeviceBlock(kDemoRecorderId, 224);
    ASSERT_EQ(80u, block.size());
    // Compares 17 bytes: the 16 characters of the name and the zero after them, so a leftover of
    // the longer field content cannot pass.
    EXPECT_EQ(0, std::memcmp(block.data(), "pool.example.org\0", 17));
    // Kathmandu is UTC+5:45, stored as hour 5 in byte 67 and minute 45 in byte 68.
    EXPECT_EQ(5, static_cast<int8_t>(block[67]));
    EXPECT_EQ(45, block[68]);

    // Nothing changed: no set call, nothing shown.
    ClickApply(page, "m_pBtnApplyTime");
    EXPECT_EQ(1u, Writes(225));
    EXPECT_EQ(0u, Writes(129));
    EXPECT_TRUE(TakeEvents().empty());

    // A refused check writes nothing, DST included, and keeps the page.
    dst->setChecked(false);
    server->setText(QStringLiteral("   "));
    ClickApply(page, "m_pBtnApplyTime");
    // The count is still that of the first Apply. DST was changed as well, so its zero shows that
    // the check comes before either record is sent.
    EXPECT_EQ(1u, Writes(225));
    EXPECT_EQ(0u, Writes(129));

    // Return in a field never hides the embedded page.
    server->setFocus();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(server, &enter);
    QCoreApplication::processEvents();
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page, CurrentPage());
}

TEST_F(SystemPagesWindowTest, NtpReadFailureHidesItsBlockAndDstIsStillWritten) {
    ASSERT_NE(nullptr, Open());
    simctl::FailCommand(kDemoRecorderId, 224, simctl::kAnyChannel, kRefused, 100);
    auto* page = Visit<YKConfig::CSystemTime>(kTimeItem, EHostedPage::SystemTime);
    ASSERT_NE(nullptr, page);
    EXPECT_TRUE(Child<QCheckBox>(page, "m_pcheckBoxEnableNTP")->isHidden());
    // The zone is read from the NTP record, so it disappears together with the NTP controls.
    EXPECT_TRUE(Child<QComboBox>(page, "m_pcomboBox_Zone")->isHidden());
    auto* dst = Child<QCheckBox>(page, "m_pChkBoxEnableDST");
    ASSERT_NE(nullptr, dst);
    EXPECT_FALSE(dst->isHidden());
    simctl::ClearCallLog();
    dst->setChecked(false);
    ClickApply(page, "m_pBtnApplyTime");
    EXPECT_EQ(0u, Writes(225));
    EXPECT_EQ(1u, Writes(129));
    // Byte 20 starts the DST switch word; 0 means the unchecked box reached the device although
    // NTP could not be read.
    EXPECT_EQ(0, DeviceBlock(kDemoRecorderId, 128, 1)[20]);
    EXPECT_TRUE(TakeEvents().empty());
}

// A block hidden for a failed read is told, so it is not taken for one the
// device lacks; a device's "not supported" hides it quietly as before (the
// NTP failure test above).
TEST_F(SystemPagesWindowTest, TimePageNamesEachFailedReadInOneBoxAndNotSupportedInNone) {
    // Each case lists the texts expected in the one message box, whether one read failed or both.
    struct SCase {
        uint32_t ntpError;  // 0: read
        uint32_t dstError;
        std::vector<const char*> named;
    };
    const uint32_t kLost = NET_DVR_NETWORK_FAIL_CONNECT;
    // In this order: a command's faults outlast the case that set them.
    const SCase cases[] = {
        {0, kLost, {"Get DST failed.Error code is"}},
        {kLost, kLost, {"Get NTP failed.Error code is", "Get DST failed.Error code is"}},
    };
    for (const SCase& c : cases) {
        if (c.ntpError != 0) {
            simctl::FailCommand(kDemoRecorderId, 224, simctl::kAnyChannel, c.ntpError, 100);
        }
        simctl::FailCommand(kDemoRecorderId, 128, simctl::kAnyChannel, c.dstError, 100);
        ASSERT_NE(nullptr, Open());
        QCoreApplication::processEvents();
        // Discards what opening the window reported, so the count below is that of the time page
        // alone.
        TakeEvents();
        ASSERT_NE(nullptr, Visit<YKConfig::CSystemTime>(kTimeItem, EHostedPage::SystemTime));
        QCoreApplication::processEvents();
        const std::vector<std::string> events = TakeEvents();
        ASSERT_EQ(1u, events.size());
        for (const char* name : c.named) {
            EXPECT_NE(std::string::npos, events[0].find(name)) << events[0];
        }
        // Works in both directions: NTP has to be named when its read failed and must not appear
        // when it succeeded.
        EXPECT_EQ(c.ntpError != 0, events[0].find("NTP") != std::string::npos) << events[0];
        // The loop opens a new window for each case, so this one is closed and deleted, and the
        // fixture's pointers to it are cleared.
        YK_REM_CloseWin(m_handle);
        YK_REM_DelWin(m_handle);
        m_window = nullptr;
        m_main = nullptr;
    }
}

// 70000 typed in the port stays 7000: the page's own range text says why
// before Apply sends it.
TEST_F(SystemPagesWindowTest, TimePagePortShowsItsRangeWhenAKeyIsRefused) {
    ASSERT_NE(nullptr, Open());
    auto* page = Visit<YKConfig::CSystemTime>(kTimeItem, EHostedPage::SystemTime);
    ASSERT_NE(nullptr, page);
    // With NTP off the port would not be checked on Apply, and the test also needs the field to
    // accept keys.
    Child<QCheckBox>(page, "m_pcheckBoxEnableNTP")->setChecked(true);
    auto* port = Child<QLineEdit>(page, "m_plineEdit_Port");
    ASSERT_TRUE(port->isEnabled());
    // Sets the text, puts the cursor at its end and sends one key there. Any earlier tip is hidden
    // first, so a tip visible afterwards was raised by that key.
    auto type = [port](const char* text, const char* key) {
        port->setText(QString::fromLatin1(text));
        port->setCursorPosition(port->text().size());
        YKConfig::CToolTip::HideTipImmediately();
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromLatin1(key));
        QCoreApplication::sendEvent(port, &press);
    };
    // A number past the top stands as typed, and Apply refuses it at the
    // field rather than saving a shorter one.
    type("7000", "0");
    EXPECT_EQ(QStringLiteral("70000"), port->text());
    EXPECT_FALSE(YKConfig::CToolTip::isVisible());
    simctl::ClearCallLog();
    ClickApply(page, "m_pBtnApplyTime");
    EXPECT_EQ(0u, Writes(225));
    // Apply and the key filter word their range differently, so the text tells which of the two
    // raised the tip.
    EXPECT_EQ(QStringLiteral("Port range is 1 to 65535."), YKConfig::CToolTip::text());
    EXPECT_TRUE(YKConfig::CToolTip::isVisible());
    // A key no value could follow is refused, and the range named.
    type("65535", "0");
    EXPECT_EQ(QStringLiteral("65535"), port->text());
    EXPECT_EQ(QStringLiteral("NTP port ranges from 1 to 65535."), YKConfig::CToolTip::text());
    EXPECT_TRUE(YKConfig::CToolTip::isVisible());
    YKConfig::CToolTip::HideTipImmediately();
}

TEST_F(SystemPagesWindowTest, RefusedNtpWriteWithDstTakenShowsOneBoxNamingNtpOnly) {
    ASSERT_NE(nullptr, Open());
    auto* page = Visit<YKConfig::CSystemTime>(kTimeItem, EHostedPage::SystemTime);
    ASSERT_NE(nullptr, page);
    TakeEvents();
    Child<QLineEdit>(page, "m_plineEdit_Server")->setText(QStringLiteral("ntp.example.com"));
    Child<QCheckBox>(page, "m_pChkBoxEnableDST")->setChecked(false);
    // Only the NTP write is made to fail. Both records were edited, so the DST write is due as
    // well and must go ahead.
    simctl::FailCommand(kDemoRecorderId, 225, simctl::kAnyChannel, kRefused, 1);
    simctl::ClearCallLog();
    ClickApply(page, "m_pBtnApplyTime");
    EXPECT_EQ(1u, Writes(129));
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    // One box reports the save and names only the part that failed; naming DST would suggest that
    // its change was lost.
    EXPECT_NE(std::string::npos, events[0].find("Save NTP failed.")) << events[0];
    EXPECT_EQ(std::string::npos, events[0].find("DST")) << events[0];
    EXPECT_EQ(0, DeviceBlock(kDemoRecorderId, 128, 1)[20]);
}

// The alarm panel sets its clock from the PC's local time, read from the
// program's clock in the PC's own zone.
TEST_F(SystemPagesWindowTest, SynchronizationOnTheAlarmPanelSendsThePcsLocalTime) {
    // The value is copied into a string because the pointer from getenv may no longer be valid
    // after setenv. Later the pointer is only compared with null, to tell an unset variable from
    // an empty one.
    const char* oldZone = std::getenv("TZ");
    const std::string keptZone = oldZone != nullptr ? oldZone : "";
    // POSIX zone strings count westward, so -3 means three hours ahead of UTC.
    setenv("TZ", "KLT-3", 1);
    tzset();
    // 2026-07-01 21:30:15 UTC, 2026-07-02 00:30:15 in the PC's zone.
    ZUL_Clock_SetManual(1782941415000LL);
    const int login = LoginTo("192.0.2.40");
    ASSERT_GE(login, 0);
    {
        // The page keeps using the hub it is given. Declared after it, the page is destroyed
        // first, and both are gone before the logout below.
        YKConfig::CDevConfigUnify hub(1);
        ASSERT_EQ(1, hub.SetUserID(login));
        YKConfig::CSystemTime page(nullptr);
        page.SetDevConfigUnify(&hub);
        page.ShowWnd();
        auto* sync = Child<QPushButton>(&page, "m_pBtnTime");
        ASSERT_NE(nullptr, sync);
        // Unlike the recorder, which hides this button, the alarm panel offers it.
        EXPECT_FALSE(sync->isHidden());
        simctl::ClearCallLog();
        sync->click();
        // Command 119 sets the device's clock and 118 reads it; the click sends it at once,
        // without Apply.
        EXPECT_EQ(1u, Writes(119));
        EXPECT_TRUE(TakeEvents().empty());
        const std::vector<uint8_t> block = DeviceBlock("alarm-panel", 118);
        // Six words of four bytes, the exact size of the time record copied from it.
        ASSERT_EQ(24u, block.size());
        NET_DVR_TIME time{};
        std::memcpy(&time, block.data(), sizeof(time));
        const DWORD expected[6] = {2026, 7, 2, 0, 30, 15};
        EXPECT_EQ(0, std::memcmp(expected, &time, sizeof(expected)))
            << time.dwYear << "-" << time.dwMonth << "-" << time.dwDay << " " << time.dwHour << ":" << time.dwMinute;
    }
    NET_DVR_Logout_V30(login);
    ZUL_Clock_UseReal();
    if (oldZone != nullptr) {
        setenv("TZ", keptZone.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    // The C library has to be told to read the restored zone, or later tests in this process could
    // still run in the one set above.
    tzset();
}

}  // namespace
