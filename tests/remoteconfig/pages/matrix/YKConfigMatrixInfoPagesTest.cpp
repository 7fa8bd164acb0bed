// The control panel's information, general and user pages on the demo
// matrix: what they show, what their Apply checks and writes (the simulated
// matrix must hold the edit with every other byte as read), the reboot chain
// of a new password and the pages whose read failed.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest/QTest>

#include "CMainContorlPanelCfg.h"
#include "CMatrix.h"
#include "MarkedRecord.h"
#include "matrix/CBasicInfoCfg.h"
#include "matrix/CGeneralInfoCfg.h"
#include "matrix/CUserInfoCfg.h"
#include "remoteconfig/Latin1DeviceProvider.h"
#include "remoteconfig/MatrixPanelFixture.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"

namespace {

using YKConfig::CBasicInfoCfg;
using YKConfig::CGeneralInfoCfg;
using YKConfig::CMainContorlPanelCfg;
using YKConfig::CUserInfoCfg;
using ykremwindow::SMessage;

constexpr uint32_t kInfoRead = 1100;
constexpr uint32_t kInfoWrite = 1101;
constexpr uint32_t kUsersRead = 1006;
constexpr uint32_t kUsersWrite = 1007;
// Byte offsets: the first four are in the information record, the last in the users record. The 32
// name bytes from 4 end where the number starts, at 36, and the four bytes of the version at 100
// end where its date starts.
constexpr size_t kInfoName = 4;
constexpr size_t kInfoNumber = 36;
constexpr size_t kInfoDsp = 100;
constexpr size_t kInfoDspDate = 104;
constexpr size_t kFirstPassword = 36;

// Fixture for the information, general and user pages. The field helpers work on the page the
// panel shows at the moment, so a test has to click to a page before it reads or sets its fields.
// The static helpers work on raw record blocks, which lets a test compare the device's bytes
// before and after an Apply.
class MatrixInfoPagesTest : public ykremwindow::MatrixPanelFixture {
protected:
    std::string InfoText(const char* name) const {
        // Line edits are tried first and labels second, so one call serves both kinds of field.
        auto* edit = CurrentPage()->findChild<QLineEdit*>(QString::fromLatin1(name));
        if (edit != nullptr) {
            return edit->text().toStdString();
        }
        return PanelField<QLabel>(name)->text().toStdString();
    }
    void SetInfoText(const char* name, const QString& text) { PanelField<QLineEdit>(name)->setText(text); }
    bool InfoFocused(const char* name) const {
        // Asks the panel for its own focus widget and not the application, so the answer does not
        // depend on which window is active.
        return m_panel->focusWidget() != nullptr && m_panel->focusWidget()->objectName() == QLatin1String(name);
    }

    static uint32_t InfoU32(const std::vector<uint8_t>& block, size_t at) {
        uint32_t value = 0;
        // Copied byte by byte because the offset need not be aligned for a uint32_t. The block
        // must hold at least four bytes from `at`.
        std::memcpy(&value, block.data() + at, sizeof(value));
        return value;
    }
    static void PutInfoU32(std::vector<uint8_t>* block, size_t at, uint32_t value) {
        std::memcpy(block->data() + at, &value, sizeof(value));
    }
    static std::string InfoBytes(const std::vector<uint8_t>& block, size_t at, size_t width) {
        return std::string(reinterpret_cast<const char*>(block.data() + at), width);
    }
    static std::string Padded(const std::string& text, size_t width) {
        std::string padded = text;
        // Fills up with zero bytes and cuts longer text: "Hall B" at width 32 becomes 6 letters
        // and 26 zeros, as a fixed-width field holds it.
        padded.resize(width, '\0');
        return padded;
    }
    static std::set<size_t> InfoChanged(const std::vector<uint8_t>& before, const std::vector<uint8_t>& after) {
        EXPECT_EQ(before.size(), after.size());
        // After a length mismatch the shared part alone is compared, so the failure is reported
        // without reading past the shorter block.
        return kelotest::ChangedBytes(before.data(), after.data(), std::min(before.size(), after.size()));
    }
    static bool Within(const std::set<size_t>& offsets, size_t from, size_t width) {
        // No change at all passes too. The set is sorted, so its first and last offsets decide:
        // with from 4 and width 32, offsets 4 to 35 pass and 36 does not.
        return offsets.empty() || (*offsets.begin() >= from && *offsets.rbegin() < from + width);
    }
    // The matrix keeps `block` for the read command; the model reads it
    // again on its next use, as after the matrix window's own reset.
    void ReplaceMatrixBlock(uint32_t command, const std::vector<uint8_t>& block) {
        ASSERT_TRUE(simctl::WriteDeviceConfig(kMatrixId, command, kPanelChannel, block));
        YKConfig::Singleton<YKConfig::CMatrix>::instance()->Init(m_login);
    }
};

// ---- information ----

TEST_F(MatrixInfoPagesTest, TheInformationPageShowsTheMatrixAndHidesAZeroEncodeVersion) {
    ASSERT_NE(nullptr, OpenMatrix());
    ASSERT_TRUE(RunPanel([this](CMainContorlPanelCfg& panel) {
        auto* basic = dynamic_cast<CBasicInfoCfg*>(panel.Page(0));
        ASSERT_NE(nullptr, basic);
        // The panel opens on the information page without a click.
        EXPECT_EQ(basic, CurrentPage());
        EXPECT_EQ("Display matrix information.", Header());
        EXPECT_EQ("VP-301", InfoText("m_plineEdit_DeviceType"));
        EXPECT_EQ("2", InfoText("m_plineEdit_RS485"));
        EXPECT_EQ("1", InfoText("m_plineEdit_RS232")) << "each count from its own byte";
        EXPECT_EQ("KS-VP3-20240080", InfoText("m_plineEdit_Serial"));
        EXPECT_EQ("V2.1.3 build 240320", InfoText("label_Version"));
        EXPECT_EQ("V5.0 build 240320", InfoText("label_EncodeVersion"));
        EXPECT_EQ("2", InfoText("label_PanelVersion"));
        EXPECT_EQ("0x2001", InfoText("label_HardwareVersion"));
        EXPECT_TRUE(PanelField<QPushButton>("m_ApplyMatrixInfoBtn")->isHidden());
        EXPECT_TRUE(PanelField<QLineEdit>("m_plineEdit_Serial")->isReadOnly());

        const std::vector<uint8_t> demo = PanelBlock(kInfoRead);
        // The rows fix how the two numbers become text. Each byte of the date is shown in decimal
        // with two digits: 0x180314 is 24, 03, 20 and gives "240320". 0x00010000 gives "V1.0",
        // while a version with its top byte set, 0x01000000, takes the three-part form "V1.0.0".
        // The first row has a date but a zero version and is still hidden, so the version alone
        // decides.
        const struct {
            uint32_t version;
            uint32_t date;
            const char* shown;  // null: the line is hidden
        } rows[] = {
            {0, 0x180314, nullptr},
            {0, 0, nullptr},
            {0x00000001, 0x180314, "V0.1 build 240320"},
            {0x00010000, 0x0A0B0C, "V1.0 build 101112"},
            {0x01000000, 0x180314, "V1.0.0 build 240320"},
        };
        for (const auto& row : rows) {
            // Starts from the demo's bytes for each row, so no row inherits the version or date of
            // the one before.
            std::vector<uint8_t> block = demo;
            PutInfoU32(&block, kInfoDsp, row.version);
            PutInfoU32(&block, kInfoDspDate, row.date);
            ReplaceMatrixBlock(kInfoRead, block);
            // Refills the page in place. The model was reset just before, so this reads the
            // replaced block and not the earlier record.
            basic->InitUI();
            EXPECT_EQ(row.shown == nullptr, PanelField<QLabel>("label_EncodeVersion")->isHidden()) << row.version;
            // Both labels must go together, or one would be left standing without its version.
            EXPECT_EQ(row.shown == nullptr, PanelField<QLabel>("label_40")->isHidden()) << row.version;
            if (row.shown != nullptr) {
                EXPECT_EQ(row.shown, InfoText("label_EncodeVersion"));
            }
        }
        // The date does not count here: zero digits before a real build date are still a zero
        // version.
        EXPECT_TRUE(CBasicInfoCfg::VersionIsZero(QStringLiteral("V0.0.0 build 240320")));
        EXPECT_FALSE(CBasicInfoCfg::VersionIsZero(QStringLiteral("V1.0.0 build 240320")));
        EXPECT_EQ(0, PanelConfigCalls("NET_DVR_SetDVRConfig", kInfoWrite));
    }));
    EXPECT_TRUE(TakeEvents().empty());
}

// ---- general ----

TEST_F(MatrixInfoPagesTest, TheGeneralPageWritesTheTrimmedNameAloneAndOnlyWhenItChanged) {
    ASSERT_NE(nullptr, OpenMatrix());
    ASSERT_TRUE(RunPanel([this](CMainContorlPanelCfg& panel) {
        ASSERT_TRUE(Click(1, 0));
        ASSERT_NE(nullptr, dynamic_cast<CGeneralInfoCfg*>(CurrentPage()));
        EXPECT_EQ("Configure general parameters of device.", Header());
        EXPECT_EQ("Matrix VP3", InfoText("m_plineEdit_DeviceName"));
        EXPECT_EQ("255", InfoText("m_plineEdit_DeviceNumber"));
        EXPECT_TRUE(PanelField<QLineEdit>("m_plineEdit_DeviceNumber")->isReadOnly());

        const std::string forty(40, 'n');
        const std::string thirtyTwo(32, 'm');
        // The rows run in order on one open page, and each starts from the name the row before
        // left on the matrix. The second "Hall B" sends nothing because the third row stored it.
        // Three spaces pass the empty check, which looks at the text as typed, and are then
        // trimmed to a name of 32 zero bytes. Forty letters end as the 32 that fit.
        const struct {
            std::string field;
            const char* tip;
            std::string stored;  // the 32 name bytes the matrix then holds
            int writes;
        } rows[] = {
            {"", "The name can not be empty!", "Matrix VP3", 0},
            {"   ", "", "", 1},
            {"  Hall B  ", "", "Hall B", 1},
            {"Hall B", "", "Hall B", 0},  // unchanged: nothing sent
            {forty, "", std::string(32, 'n'), 1},
            {thirtyTwo, "", thirtyTwo, 1},  // all 32 bytes, no terminator
        };
        for (const auto& row : rows) {
            const std::vector<uint8_t> before = PanelBlock(kInfoRead);
            // Cleared for each row, so the expected count of writes is that of one press.
            simctl::ClearCallLog();
            SetInfoText("m_plineEdit_DeviceName", QString::fromStdString(row.field));
            // PressPanel gives back the tip that the press raised, or an empty string when there
            // was none.
            EXPECT_EQ(row.tip, PressPanel("m_ApplyMatrixInfoBtn")) << '"' << row.field << '"';
            if (*row.tip != '\0') {
                EXPECT_TRUE(InfoFocused("m_plineEdit_DeviceName"));
            }
            const std::vector<uint8_t> after = PanelBlock(kInfoRead);
            EXPECT_EQ(row.writes, PanelConfigCalls("NET_DVR_SetDVRConfig", kInfoWrite)) << '"' << row.field << '"';
            EXPECT_EQ(Padded(row.stored, 32), InfoBytes(after, kInfoName, 32)) << '"' << row.field << '"';
            // Bytes outside the name must be as they were read. For a row that writes nothing the
            // set is empty, which passes as well.
            EXPECT_TRUE(Within(InfoChanged(before, after), kInfoName, 32)) << '"' << row.field << '"';
            EXPECT_EQ(255u, InfoU32(after, kInfoNumber));
        }
        EXPECT_TRUE(panel.isVisible());
    }));
    EXPECT_TRUE(TakeEvents().empty());
}

// An ISO-8859-1 matrix would store a Chinese name as "??": refused at the
// field, nothing sent.
TEST_F(MatrixInfoPagesTest, ANameTheMatrixsCodePageCannotHoldIsRefusedAtItsField) {
    // Lives to the end of the test, so opening the matrix and pressing Apply both happen under it.
    const ykremwindow::Latin1DeviceProvider latin1;
    ASSERT_NE(nullptr, OpenMatrix());
    ASSERT_TRUE(RunPanel([this](CMainContorlPanelCfg&) {
        ASSERT_TRUE(Click(1, 0));
        ASSERT_NE(nullptr, dynamic_cast<CGeneralInfoCfg*>(CurrentPage()));
        const std::vector<uint8_t> before = PanelBlock(kInfoRead);
        simctl::ClearCallLog();
        TakeEvents();
        // Two characters of three UTF-8 bytes each, neither of which exists in Latin-1.
        SetInfoText("m_plineEdit_DeviceName", QString::fromUtf8("\xE5\xA4\xA7\xE5\x8E\x85"));
        EXPECT_EQ("The device name contains characters the device cannot store.", PressPanel("m_ApplyMatrixInfoBtn"));
        EXPECT_TRUE(InfoFocused("m_plineEdit_DeviceName"));
        EXPECT_TRUE(TakeEvents().empty()) << "the tip alone tells it";
        EXPECT_EQ(0, PanelConfigCalls("NET_DVR_SetDVRConfig", kInfoWrite));
        // The whole record is compared, so even a partly stored name would show.
        EXPECT_EQ(before, PanelBlock(kInfoRead));
    }));
}

TEST_F(MatrixInfoPagesTest, AStoredNumberOutsideOneTo255IsShownAndWrittenAsRead) {
    ASSERT_NE(nullptr, OpenMatrix());
    ASSERT_TRUE(RunPanel([this](CMainContorlPanelCfg& panel) {
        ASSERT_TRUE(Click(1, 0));
        auto* general = static_cast<CGeneralInfoCfg*>(panel.Page(1));
        const std::vector<uint8_t> demo = PanelBlock(kInfoRead);
        // One value below the range, the first one above it, and one beyond 2147483647, which
        // would turn negative if it passed through a signed 32-bit integer on its way to the field
        // or back.
        for (uint32_t number : {0u, 256u, 4000000000u}) {
            std::vector<uint8_t> block = demo;
            PutInfoU32(&block, kInfoNumber, number);
            ReplaceMatrixBlock(kInfoRead, block);
            general->InitUI();
            EXPECT_EQ(std::to_string(number), InfoText("m_plineEdit_DeviceNumber"));
            // A different name for each number, because an unchanged name is not sent and the
            // write is what shows that the number survives.
            const QString name = QStringLiteral("Hall %1").arg(number);
            SetInfoText("m_plineEdit_DeviceName", name);
            EXPECT_EQ("", PressPanel("m_ApplyMatrixInfoBtn")) << number;
            const std::vector<uint8_t> after = PanelBlock(kInfoRead);
            EXPECT_EQ(Padded(name.toStdString(), 32), InfoBytes(after, kInfoName, 32)) << number;
            EXPECT_EQ(number, InfoU32(after, kInfoNumber));
            // Compared with the block put in for this row and not with the demo's, whose number
            // differs.
            EXPECT_TRUE(Within(InfoChanged(block, after), kInfoName, 32)) << number;
        }
    }));
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(MatrixInfoPagesTest, ANameTheMatrixRefusedIsSentAgainByTheNextApply) {
    ASSERT_NE(nullptr, OpenMatrix());
    ASSERT_TRUE(RunPanel([this](CMainContorlPanelCfg&) {
        ASSERT_TRUE(Click(1, 0));
        const std::vector<uint8_t> before = PanelBlock(kInfoRead);
        simctl::ClearCallLog();
        SetInfoText("m_plineEdit_DeviceName", QStringLiteral("Hall C"));
        // Fails a single write: the second press below gets through without the fault being
        // cleared.
        simctl::FailCommand(kMatrixId, kInfoWrite, simctl::kAnyChannel, 7);
        EXPECT_EQ("", PressPanel("m_ApplyMatrixInfoBtn"));
        EXPECT_EQ(std::vector<std::string>{"Information: Apply failed!"}, TakeEvents());
        EXPECT_EQ(before, PanelBlock(kInfoRead));
        // The field keeps the text, and the page must not take the refused name for the stored
        // one, or the next Apply would find nothing changed and send nothing.
        EXPECT_EQ("Hall C", InfoText("m_plineEdit_DeviceName")) << "the edit stays";

        EXPECT_EQ("", PressPanel("m_ApplyMatrixInfoBtn"));
        EXPECT_TRUE(TakeEvents().empty());
        // The refused write is in the call log as well, so the two presses make two.
        EXPECT_EQ(2, PanelConfigCalls("NET_DVR_SetDVRConfig", kInfoWrite));
        EXPECT_EQ(Padded("Hall C", 32), InfoBytes(PanelBlock(kInfoRead), kInfoName, 32));
    }));
}

// ---- users ----

TEST_F(MatrixInfoPagesTest, ThePasswordChecksRefuseAtTheirFieldsInOrderAndSendNothing) {
    ASSERT_NE(nullptr, OpenMatrix());
    ASSERT_TRUE(RunPanel([this](CMainContorlPanelCfg& panel) {
        ASSERT_TRUE(Click(3, 0));
        ASSERT_NE(nullptr, dynamic_cast<CUserInfoCfg*>(CurrentPage()));
        EXPECT_EQ("Config users.", Header());
        EXPECT_EQ("admin", InfoText("m_plineEdit_MatrixUserName"));
        EXPECT_EQ("Demo12345", InfoText("m_plineEdit_MatrixPassword"));
        EXPECT_EQ("Demo12345", InfoText("m_plineEdit_Confirm"));
        EXPECT_EQ(QLineEdit::Password, PanelField<QLineEdit>("m_plineEdit_MatrixPassword")->echoMode());
        EXPECT_EQ(QLineEdit::Password, PanelField<QLineEdit>("m_plineEdit_Confirm")->echoMode());

        const char* kPass = "m_plineEdit_MatrixPassword";
        const char* kConfirm = "m_plineEdit_Confirm";
        const QString euro = QString(QChar(0x20AC)) + QStringLiteral("uro");
        // The rows fix the order of the checks. "a'b" with an empty confirmation is told of its
        // quote, so the password is checked before the confirmation. "secret" against the euro
        // text is told of the character and not of the mismatch, so what the device can store is
        // checked before the two are compared. The last row is the stored password: it passes
        // every check and still sends nothing.
        const struct {
            QString password;
            QString confirm;
            const char* tip;
            const char* field;
        } rows[] = {
            {"", "", "The password can not be empty!", kPass},
            {"a'b", "", "The password can not contain(').", kPass},
            {"abc", "", "The password can not be empty!", kConfirm},
            {"abc", "ab'c", "The password can not contain(').", kConfirm},
            {"secret", "Secret", "The password you typed do not match.", kConfirm},
            // Filled in by a program, past the keyboard's validator.
            {euro, euro, "The password contains characters the device cannot store.", kPass},
            {"secret", euro, "The password contains characters the device cannot store.", kConfirm},
            {"Demo12345", "Demo12345", "", nullptr},  // unchanged
        };
        // The user page is reached with Click(3, 0) but is the panel's page 2; the two numberings
        // differ.
        QSignalSpy reboots(static_cast<CUserInfoCfg*>(panel.Page(2)), &CUserInfoCfg::SignalRebootMatrix);
        simctl::ClearCallLog();
        for (const auto& row : rows) {
            SetInfoText(kPass, row.password);
            SetInfoText(kConfirm, row.confirm);
            EXPECT_EQ(row.tip, PressPanel("m_ApplyUserInfoBtn")) << row.password.toStdString();
            // The last row is not refused, so it has no field that should take the focus.
            if (row.field != nullptr) {
                EXPECT_TRUE(InfoFocused(row.field)) << row.password.toStdString();
            }
        }
        EXPECT_EQ(0, PanelConfigCalls("NET_DVR_SetDVRConfig", kUsersWrite));
        EXPECT_EQ(0, reboots.count());
        EXPECT_TRUE(panel.isVisible());

        // At the keyboard a character the matrix cannot store is not taken,
        // one it can is, up to 16.
        for (const char* name : {kPass, kConfirm}) {
            QLineEdit* field = PanelField<QLineEdit>(name);
            field->clear();
            // Six characters are typed: the e with its accent is in Latin-1 and stays, the euro
            // sign is not and is dropped, and the "!" after it is still taken.
            for (const QChar typed : QString::fromUtf8("caf\xC3\xA9\xE2\x82\xAC!")) {
                // The test library's key names stop at ASCII: each
                // character goes as the text of a key press.
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(typed));
                QCoreApplication::sendEvent(field, &press);
            }
            EXPECT_EQ(QString::fromUtf8("caf\xC3\xA9!"), field->text()) << name;
            field->clear();
            // Eighteen keys: the field is full after "f", so "X" and "Y" are lost.
            QTest::keyClicks(field, QStringLiteral("0123456789abcdefXY"));
            EXPECT_EQ(QStringLiteral("0123456789abcdef"), field->text()) << name;
        }
    }));
    EXPECT_TRUE(TakeEvents().empty());
    // No check may set off the reboot chain: the matrix window stays open and its host gets no
    // message.
    EXPECT_FALSE(m_matrix->isHidden());
    EXPECT_TRUE(messages.empty());
}

TEST_F(MatrixInfoPagesTest, ANewPasswordIsWrittenThenThePanelAndTheMatrixWindowClose) {
    ASSERT_NE(nullptr, OpenMatrix());
    const std::vector<uint8_t> before = PanelBlock(kUsersRead);
    // Drops what opening the matrix sent, so that the list compared below holds the messages of
    // the close alone.
    messages.clear();
    // Starts at -1, so a body that stops early is not taken for one that counted zero. The count
    // is copied out because the spy ends with the body.
    int reboots = -1;
    ASSERT_TRUE(RunPanel([&](CMainContorlPanelCfg& panel) {
        ASSERT_TRUE(Click(3, 0));
        // Listens to the panel's signal and not the page's, so the count shows that the page's
        // request was passed on.
        QSignalSpy spy(&panel, &CMainContorlPanelCfg::SignalReboot);
        SetInfoText("m_plineEdit_MatrixPassword", QStringLiteral("0123456789abcdef"));
        SetInfoText("m_plineEdit_Confirm", QStringLiteral("0123456789abcdef"));
        EXPECT_EQ("", PressPanel("m_ApplyUserInfoBtn"));
        reboots = spy.count();
        // Already hidden when the press returns: the write, the signal and the close all happen
        // within it.
        EXPECT_TRUE(panel.isHidden());
    }));
    EXPECT_EQ(1, reboots);
    EXPECT_TRUE(m_matrix->isHidden());
    // Comparing the lists also fixes the order: the message with 2 comes before the one with 1.
    EXPECT_EQ((std::vector<SMessage>{{m_login, m_handle, 2}, {m_login, m_handle, 1}}), messages);
    const std::vector<uint8_t> after = PanelBlock(kUsersRead);
    EXPECT_EQ("0123456789abcdef", InfoBytes(after, kFirstPassword, 16)) << "all 16 bytes, no terminator";
    // The password takes offsets 36 to 51. A change at any other byte, such as the user name or a
    // further user, would fail here.
    EXPECT_TRUE(Within(InfoChanged(before, after), kFirstPassword, 16));
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(MatrixInfoPagesTest, APasswordTheMatrixRefusedClosesNothingAndIsSentAgain) {
    ASSERT_NE(nullptr, OpenMatrix());
    const std::vector<uint8_t> before = PanelBlock(kUsersRead);
    messages.clear();
    int reboots = -1;
    ASSERT_TRUE(RunPanel([&](CMainContorlPanelCfg& panel) {
        ASSERT_TRUE(Click(3, 0));
        QSignalSpy spy(&panel, &CMainContorlPanelCfg::SignalReboot);
        // Four characters but five bytes in UTF-8. The device must get the last one as the single
        // byte 0xE9, followed by 12 zeros up to the width of 16.
        const QString cafe = QString::fromUtf8("caf\xC3\xA9");
        SetInfoText("m_plineEdit_MatrixPassword", cafe);
        SetInfoText("m_plineEdit_Confirm", cafe);
        simctl::ClearCallLog();
        // Refuses the first write only; the second press finds the fault used up.
        simctl::FailCommand(kMatrixId, kUsersWrite, simctl::kAnyChannel, 7);
        EXPECT_EQ("", PressPanel("m_ApplyUserInfoBtn"));
        EXPECT_EQ(std::vector<std::string>{"Information: Apply failed!"}, TakeEvents());
        // The reboot chain hangs on a write that succeeded. Signalling before the result is known
        // would close both windows with the old password still in the device.
        EXPECT_EQ(0, spy.count());
        EXPECT_TRUE(panel.isVisible());
        EXPECT_FALSE(m_matrix->isHidden());
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(before, PanelBlock(kUsersRead));

        // Nothing is typed again: the fields still hold the new password, which must still count
        // as changed after the refusal.
        EXPECT_EQ("", PressPanel("m_ApplyUserInfoBtn"));
        EXPECT_EQ(2, PanelConfigCalls("NET_DVR_SetDVRConfig", kUsersWrite));
        reboots = spy.count();
        EXPECT_TRUE(panel.isHidden());
    }));
    EXPECT_EQ(1, reboots);
    EXPECT_TRUE(m_matrix->isHidden());
    EXPECT_EQ((std::vector<SMessage>{{m_login, m_handle, 2}, {m_login, m_handle, 1}}), messages);
    const std::vector<uint8_t> after = PanelBlock(kUsersRead);
    EXPECT_EQ(Padded("caf\xE9", 16), InfoBytes(after, kFirstPassword, 16)) << "one Latin-1 byte a character";
    EXPECT_TRUE(Within(InfoChanged(before, after), kFirstPassword, 16));
    EXPECT_TRUE(TakeEvents().empty());
}

// ---- failed reads ----

TEST_F(MatrixInfoPagesTest, AFailedReadIsShownOnceWritesNothingAndTheNextVisitReadsAgain) {
    // Each row names a page's commands, how to reach it, its button and handler, and one field to
    // watch. That field must be empty after the failed read and show `shownAfter` once the next
    // visit has read.
    const struct {
        const char* what;
        uint32_t read;
        uint32_t write;
        int item;
        const char* apply;
        const char* slot;
        const char* message;
        const char* shownField;
        const char* shownAfter;
    } rows[] = {
        {"users", kUsersRead, kUsersWrite, 3, "m_ApplyUserInfoBtn", "clickedApplyUserInfoBtn",
         "Error: Get user parameters failed.", "m_plineEdit_MatrixUserName", "admin"},
        {"general", kInfoRead, kInfoWrite, 1, "m_ApplyMatrixInfoBtn", "clickedApplyMatrixInfoBtn",
         "Error: Get device parameters failed.", "m_plineEdit_DeviceName", "Matrix VP3"},
    };
    // Failed reads leave a marker behind for these rounds, so an empty field shows that the page
    // did not display what such a call left.
    simctl::LeaveMarkerOnFailedRead(true);
    for (const auto& row : rows) {
        ASSERT_NE(nullptr, OpenMatrix()) << row.what;
        ASSERT_TRUE(RunPanel([&](CMainContorlPanelCfg& panel) {
            // What the model and the hub read for the basic page is read
            // again; the hub's binding reads the device parameters itself.
            YKConfig::Singleton<YKConfig::CMatrix>::instance()->Init(m_login);
            panel.LentHub()->SetUserID(panel.LentHub()->GetUserID());
            simctl::ClearCallLog();
            // Hits one read only. The visit after it succeeds without the fault being cleared,
            // which is what the second half relies on.
            simctl::FailCommand(kMatrixId, row.read, simctl::kAnyChannel, 7);
            ASSERT_TRUE(Click(row.item, 0)) << row.what;
            const std::vector<std::string> events = TakeEvents();
            ASSERT_EQ(1u, events.size()) << row.what;
            EXPECT_EQ(0u, events[0].rfind(row.message, 0)) << events[0];
            EXPECT_FALSE(PanelField<QPushButton>(row.apply)->isEnabled()) << row.what;
            EXPECT_EQ("", InfoText(row.shownField)) << "nothing of the failed read shown";
            // Not even the handler itself sends the unread record.
            QWidget* page = CurrentPage();
            // The handler is called by name because the disabled button would ignore a click.
            // invokeMethod returns false if the page has no such slot, so a renamed handler fails
            // here and is not passed over. With the direct connection it has finished before the
            // writes are counted.
            EXPECT_TRUE(QMetaObject::invokeMethod(page, row.slot, Qt::DirectConnection)) << row.what;
            EXPECT_EQ(0, PanelConfigCalls("NET_DVR_SetDVRConfig", row.write)) << row.what;
            EXPECT_EQ(1, PanelConfigCalls("NET_DVR_GetDVRConfig", row.read)) << "the visit made with the page";

            // Going to another page and back makes the next visit, and so the second read.
            ASSERT_TRUE(Click(0, 0));
            ASSERT_TRUE(Click(row.item, 0));
            EXPECT_TRUE(TakeEvents().empty()) << row.what;
            EXPECT_EQ(2, PanelConfigCalls("NET_DVR_GetDVRConfig", row.read)) << row.what;
            EXPECT_TRUE(PanelField<QPushButton>(row.apply)->isEnabled()) << row.what;
            EXPECT_EQ(row.shownAfter, InfoText(row.shownField)) << row.what;
            // What it read now is what it compares with: unchanged, nothing sent.
            EXPECT_EQ("", PressPanel(row.apply));
            // The log was last cleared before the failed read, so this zero covers the direct
            // handler call and the press just made.
            EXPECT_EQ(0, PanelConfigCalls("NET_DVR_SetDVRConfig", row.write)) << row.what;
            EXPECT_TRUE(panel.isVisible());
        }));
        // Closes this round's window by its handle, so the next row opens the matrix afresh.
        YK_REM_CloseWin(m_handle);
    }
    simctl::LeaveMarkerOnFailedRead(false);
    EXPECT_TRUE(TakeEvents().empty());
}

// The main board's record that the page the panel opens with read, once the
// panel's hub was bound, is what the general page shows: the matrix is not
// asked for it again.
TEST_F(MatrixInfoPagesTest, TheRecordReadAsThePanelOpensServesTheGeneralPage) {
    const std::string boardRecord =
        "command=" + std::to_string(kInfoRead) + " channel=" + std::to_string(kPanelChannel);
    const auto boardReads = [&boardRecord] {
        int reads = 0;
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            // rfind from position 0 tests for a prefix. The space added to it ends the channel
            // number, so a longer number that begins with the same digits is not counted.
            reads += call.function == "NET_DVR_GetDVRConfig" && call.detail.rfind(boardRecord + " ", 0) == 0 ? 1 : 0;
        }
        return reads;
    };
    int atTheOpen = -1;
    int withTheGeneralPage = -1;
    ASSERT_TRUE(RunPanelThroughExport(
        [&](CMainContorlPanelCfg&) {
            // Taken before any click, so it counts the reads made by opening the panel alone.
            atTheOpen = boardReads();
            EXPECT_EQ("VP-301", InfoText("m_plineEdit_DeviceType"));
            ASSERT_TRUE(Click(1, 0));
            // The log is not cleared in between, so the count must still be 1; a 2 would mean the
            // general page had read for itself.
            withTheGeneralPage = boardReads();
            EXPECT_EQ("Matrix VP3", InfoText("m_plineEdit_DeviceName"));
        },
        {}, [] { simctl::ClearCallLog(); }));
    EXPECT_EQ(1, atTheOpen);
    EXPECT_EQ(1, withTheGeneralPage) << "the general page asked the matrix again";
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(MatrixInfoPagesTest, AnInformationPageThatReadNothingShowsZeroVersionsAndReadsAtItsNextVisit) {
    ASSERT_NE(nullptr, OpenMatrix());
    simctl::LeaveMarkerOnFailedRead(true);
    // The panel builds the information page first: its read of the main
    // board's record, the first since the model's reset, fails.
    YKConfig::Singleton<YKConfig::CMatrix>::instance()->Init(m_login);
    simctl::ClearCallLog();
    // Names the panel's channel and not any channel, so a read of the same command on another one
    // would not use up the fault.
    simctl::FailCommand(kMatrixId, kInfoRead, kPanelChannel, 7);
    std::vector<std::string> built;
    ASSERT_TRUE(RunPanel([&](CMainContorlPanelCfg&) {
        // Taken first in the body, so the later check for no events covers the two clicks alone.
        // The list is judged after the panel has closed.
        built = TakeEvents();
        EXPECT_EQ("", InfoText("m_plineEdit_DeviceType"));
        EXPECT_EQ("", InfoText("m_plineEdit_Serial"));
        // With no record read, the versions are formatted from zeros, while the encode version is
        // hidden, as for a device that reports zero.
        EXPECT_EQ("V0.0 build 000000", InfoText("label_Version"));
        EXPECT_TRUE(PanelField<QLabel>("label_EncodeVersion")->isHidden());
        EXPECT_EQ("0", InfoText("label_PanelVersion"));
        EXPECT_EQ("0x0", InfoText("label_HardwareVersion"));

        // The general page comes between the two visits; the return to the information page must
        // then show the record in full.
        ASSERT_TRUE(Click(1, 0));
        ASSERT_TRUE(Click(0, 0));
        EXPECT_EQ("VP-301", InfoText("m_plineEdit_DeviceType"));
        EXPECT_EQ("V2.1.3 build 240320", InfoText("label_Version"));
        EXPECT_FALSE(PanelField<QLabel>("label_EncodeVersion")->isHidden());
        EXPECT_TRUE(TakeEvents().empty());
    }));
    simctl::LeaveMarkerOnFailedRead(false);
    ASSERT_EQ(1u, built.size());
    // A match at position 0 only: the text may go on after the message, and the rest is not fixed
    // here.
    EXPECT_EQ(0u, built[0].rfind("Error: Get device parameters failed.", 0)) << built[0];
}

// The serial port counts come from the platform ability the matrix model
// reads: a failed read is told once, over device parameters that were read,
// the counts stay at zero, and the next visit reads it again.
TEST_F(MatrixInfoPagesTest, AnInformationPageWhoseAbilityReadFailedShowsZeroCountsAndReadsAtItsNextVisit) {
    ASSERT_NE(nullptr, OpenMatrix());
    // The reset makes the model read the ability again, and the fault is armed after it. It names
    // no command, so it takes the first ability read that follows.
    YKConfig::Singleton<YKConfig::CMatrix>::instance()->Init(m_login);
    simctl::FailNextCall("NET_DVR_GetDeviceAbility", 7);
    std::vector<std::string> built;
    ASSERT_TRUE(RunPanel([&](CMainContorlPanelCfg&) {
        built = TakeEvents();
        EXPECT_EQ("VP-301", InfoText("m_plineEdit_DeviceType")) << "the device parameters were read";
        // The counts fall back to zero while the device type is filled in: the two reads fail
        // independently, and one failure must not blank the whole page.
        EXPECT_EQ("0", InfoText("m_plineEdit_RS485"));
        EXPECT_EQ("0", InfoText("m_plineEdit_RS232"));

        ASSERT_TRUE(Click(1, 0));
        ASSERT_TRUE(Click(0, 0));
        EXPECT_EQ("2", InfoText("m_plineEdit_RS485"));
        EXPECT_EQ("1", InfoText("m_plineEdit_RS232"));
        EXPECT_TRUE(TakeEvents().empty());
    }));
    // Exactly one event: two counts depend on the failed ability, but the failure is told once.
    ASSERT_EQ(1u, built.size());
    EXPECT_EQ(0u, built[0].rfind("Error: Get platform ability failed.", 0)) << built[0];
}

}  // namespace
