// The channels page's three small dialogs on their own: the camera network
// dialog's checks at their fields and its keys, the custom protocol dialog's
// form, warnings, list changes and input rules, and the link state rows.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QValidator>

#include <gtest/gtest.h>

#include "CWarnDlg.h"
#include "Public/CModalSeam.h"
#include "Public/Table/CTableView.h"
#include "Public/ToolTip/CToolTip.h"
#include "YKConfigPageHelper.h"
#include "ipc/CIPCConfig.h"
#include "ipc/CIPCCustomProtocol.h"
#include "ipc/CIPCState.h"

namespace ipcsmalldialogs {
namespace {

using YKConfig::CIPCConfig;
using YKConfig::CIPCCustomProtocol;
using YKConfig::CIPCState;
using YKConfig::CModalSeam;

// Every warning box noted by its text and closed; every other dialog noted
// by its class.
class IpcSmallDialogsTest : public ::testing::Test {
protected:
    // The first hook answers message boxes and the second answers dialogs run through the seam.
    // Both return at once, so a click that would open a modal box comes back to the test instead
    // of waiting for an operator.
    void SetUp() override {
        m_hooks = std::make_unique<CModalSeam::ScopedHooks>(
            [this](CModalSeam::Kind, const QString&, const QString& text, QMessageBox::StandardButtons) {
                m_boxes.push_back(text.toStdString());
                return QMessageBox::Ok;
            },
            [this](QDialog& dialog) {
                if (auto* box = dynamic_cast<YKConfig::CWarnDlg*>(&dialog)) {
                    // Title and text are joined by ": ", so an expected "Warning: Custom Protocol
                    // 1:Protocol name cannot be empty." splits into the title "Warning" and a text
                    // that has a colon of its own.
                    m_boxes.push_back(box->GetTitle().toStdString() + ": " +
                                      box->TextBrowser()->toPlainText().toStdString());
                    return 0;
                }
                m_boxes.push_back(std::string("dialog ") + dialog.metaObject()->className());
                return 0;
            });
    }
    // The tip is reached through static calls and outlives the dialog that raised it, so it is
    // hidden here lest the next test find it visible. The hooks capture this fixture and must be
    // gone before it is.
    void TearDown() override {
        YKConfig::CToolTip::HideTipImmediately();
        m_hooks.reset();
    }

    // The swap leaves m_boxes empty, so a call returns what was noted since the call before it,
    // and an empty result means that no box came up in between.
    std::vector<std::string> TakeBoxes() {
        std::vector<std::string> boxes;
        boxes.swap(m_boxes);
        return boxes;
    }

    template <class T>
    static T* Child(QWidget* dialog, const char* name) {
        T* widget = dialog->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(nullptr, widget) << name;
        return widget;
    }
    // The press goes straight to the dialog, not to the field with the focus, and is handled
    // before sendEvent returns. The caller can therefore read the result on its next line.
    static void Key(QWidget* dialog, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QCoreApplication::sendEvent(dialog, &press);
    }
    // Typing through the edit's validator, as an operator does.
    static void Type(QLineEdit* edit, const QString& text) {
        // setText would bypass the validator, which is why other tests use it to plant texts that
        // an operator could perhaps not type. Single key clicks let the edit drop a refused
        // character and still take those after it.
        edit->clear();
        QTest::keyClicks(edit, text);
    }

    std::vector<std::string> m_boxes;
    std::unique_ptr<CModalSeam::ScopedHooks> m_hooks;
};

// ---- the camera network dialog ----

struct SNetDialog {
    // This struct owns the dialog, and the dialog owns the edits. The plain pointers below stay
    // valid when the struct is returned or moved, and dangle once the dialog is destroyed. One
    // that was not found by its object name is null.
    std::unique_ptr<CIPCConfig> dialog;
    QLineEdit* name = nullptr;
    QLineEdit* address = nullptr;
    QLineEdit* port = nullptr;
};

SNetDialog IpcNetDialog(const char* address, const char* port) {
    SNetDialog made;
    made.dialog = std::make_unique<CIPCConfig>(nullptr);
    // The texts must be handed in before ShowIPCInfo, which puts them in the edits. They are also
    // the baseline that Apply later compares the edits with.
    made.dialog->GetNetAndName(QString::fromLatin1(address), QString::fromLatin1(port), QStringLiteral("IP Camera 01"));
    made.dialog->ShowIPCInfo();
    // show() does not block as exec() would, so the test can go on to fill the fields and press
    // the buttons. The checks for a dialog that is still open need it visible first.
    made.dialog->show();
    made.name = made.dialog->findChild<QLineEdit*>(QStringLiteral("m_plineEdit_IPChannel_1"));
    made.address = made.dialog->findChild<QLineEdit*>(QStringLiteral("m_plineEdit_IP"));
    made.port = made.dialog->findChild<QLineEdit*>(QStringLiteral("m_plineEdit_Port"));
    return made;
}

TEST_F(IpcSmallDialogsTest, NetConfigShowsTheHandedInTextsAndAcceptsThemUnchanged) {
    SNetDialog net = IpcNetDialog("192.0.2.21", "8000");
    ASSERT_NE(nullptr, net.port);
    EXPECT_EQ("IP Camera 01", net.name->text().toStdString());
    EXPECT_FALSE(net.name->isEnabled());
    EXPECT_TRUE(net.name->isReadOnly());
    EXPECT_EQ("192.0.2.21", net.address->text().toStdString());
    EXPECT_EQ("8000", net.port->text().toStdString());
    // Fifteen characters are the length of the longest dotted address, such as 255.255.255.255.
    EXPECT_EQ(15, net.address->maxLength());
    EXPECT_EQ("Port number range from 2000 to 65535.", net.port->toolTip().toStdString());
    EXPECT_EQ("Apply", YKConfig::ConfirmButtonOf(net.dialog.get())->text().toStdString());

    // Blanks around the handed-in texts are still the same texts.
    net.address->setText(QStringLiteral("  192.0.2.21 "));
    net.port->setText(QStringLiteral(" 8000"));
    // A copy from before the click: the byte comparison afterwards shows that accepting unchanged
    // texts writes nothing into the record, and the flag stays false along with it.
    const NET_DVR_IPC_NETCFG untouched = net.dialog->m_struIPCNetCfg;
    YKConfig::ConfirmButtonOf(net.dialog.get())->click();
    EXPECT_EQ(QDialog::Accepted, net.dialog->result());
    EXPECT_FALSE(net.dialog->m_bNetChanged);
    EXPECT_EQ(0, std::memcmp(&untouched, &net.dialog->m_struIPCNetCfg, sizeof(untouched)));

    // Nothing handed in and nothing typed: accepted without a check.
    SNetDialog blank = IpcNetDialog("", "");
    YKConfig::ConfirmButtonOf(blank.dialog.get())->click();
    EXPECT_EQ(QDialog::Accepted, blank.dialog->result());
    EXPECT_FALSE(blank.dialog->m_bNetChanged);
    EXPECT_FALSE(YKConfig::CToolTip::isVisible());
}

// A refusal shows in four ways: the tip, the focus, the dialog still open, and a record and flag
// left as they were. With both fields empty the address is reported, so it is checked before the
// port.
TEST_F(IpcSmallDialogsTest, NetConfigRefusesAtTheFailingFieldAndKeepsTheDialogOpen) {
    struct SCase {
        const char* address;
        const char* port;
        const char* tip;
        const char* from;   // the field that has the focus before Apply
        const char* focus;  // and after it
    };
    const SCase cases[] = {
        {"", "", "IP cannot be empty.", "m_plineEdit_Port", "m_plineEdit_IP"},
        {"", "8000", "IP cannot be empty.", "m_plineEdit_Port", "m_plineEdit_IP"},
        // A malformed address leaves the focus where it was.
        {"224.1.1.1", "8000", "IP address is not correct.", "m_plineEdit_Port", "m_plineEdit_Port"},
        {"192.168.1.256", "8000", "IP address is not correct.", "m_plineEdit_Port", "m_plineEdit_Port"},
        {"192.168.1.64", "", "Port cannot be empty.", "m_plineEdit_IP", "m_plineEdit_Port"},
        {"192.168.1.64", "80", "Port number range from 2000 to 65535.", "m_plineEdit_IP", "m_plineEdit_Port"},
        {"192.168.1.64", "1999", "Port number range from 2000 to 65535.", "m_plineEdit_IP", "m_plineEdit_Port"},
    };
    for (const SCase& c : cases) {
        SNetDialog net = IpcNetDialog("192.0.2.21", "8000");
        net.address->setText(QString::fromLatin1(c.address));
        net.port->setText(QString::fromLatin1(c.port));
        QLineEdit* from = net.dialog->findChild<QLineEdit*>(QString::fromLatin1(c.from));
        from->setFocus();
        // The tip is shared by all dialogs, and neighbouring rows expect the same words. Hiding it
        // first makes the visibility check below prove that this very click raised one.
        YKConfig::CToolTip::HideTipImmediately();
        YKConfig::ConfirmButtonOf(net.dialog.get())->click();
        EXPECT_EQ(c.tip, YKConfig::CToolTip::text().toStdString()) << c.address << ":" << c.port;
        EXPECT_TRUE(YKConfig::CToolTip::isVisible()) << c.address << ":" << c.port;
        // focusWidget() on the dialog gives the child that last took the focus, whether or not the
        // window is active, so the check does not depend on the desktop. The null test guards the
        // next line.
        ASSERT_NE(nullptr, net.dialog->focusWidget());
        EXPECT_EQ(c.focus, net.dialog->focusWidget()->objectName().toStdString()) << c.address << ":" << c.port;
        EXPECT_TRUE(net.dialog->isVisible()) << "still open";
        EXPECT_FALSE(net.dialog->m_bNetChanged);
        // A dwSize of 0 means that the record was not filled; an accepted change sets it to 276,
        // as the next test shows.
        EXPECT_EQ(0u, net.dialog->m_struIPCNetCfg.dwSize);
    }
}

TEST_F(IpcSmallDialogsTest, NetConfigKeysApplyAndEscapeDoesNothing) {
    const int keys[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Select};
    for (const int key : keys) {
        SNetDialog net = IpcNetDialog("192.0.2.21", "8000");
        net.address->setText(QStringLiteral("192.168.1.64"));
        // Enter carries the keypad modifier, as Qt reports that key from a real keypad, while
        // Return and Select come without one.
        Key(net.dialog.get(), key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        EXPECT_EQ(QDialog::Accepted, net.dialog->result()) << key;
        // Just the address was edited, and one differing text is enough to count as a change. The
        // record is then filled in full, with the untouched port 8000 as well.
        EXPECT_TRUE(net.dialog->m_bNetChanged) << key;
        EXPECT_EQ(276u, net.dialog->m_struIPCNetCfg.dwSize);
        EXPECT_STREQ("192.168.1.64", net.dialog->m_struIPCNetCfg.struIP.sIpV4);
        EXPECT_EQ(8000, net.dialog->m_struIPCNetCfg.wPort);
    }
    // A key that fails its checks leaves the dialog open.
    SNetDialog refused = IpcNetDialog("192.0.2.21", "8000");
    refused.port->setText(QStringLiteral("80"));
    Key(refused.dialog.get(), Qt::Key_Return);
    EXPECT_TRUE(refused.dialog->isVisible());
    EXPECT_FALSE(refused.dialog->m_bNetChanged);

    SNetDialog escaped = IpcNetDialog("192.0.2.21", "8000");
    Key(escaped.dialog.get(), Qt::Key_Escape);
    // This is the check that tells: QDialog closes on Escape by default, and its Rejected is 0,
    // the same value that an unfinished dialog reports in the line below.
    EXPECT_TRUE(escaped.dialog->isVisible());
    EXPECT_EQ(0, escaped.dialog->result());

    // Cancel rejects, through the seam as the window runs it.
    SNetDialog cancelled = IpcNetDialog("192.0.2.21", "8000");
    // IpcNetDialog has already shown the dialog, so it is hidden again to start the modal run from
    // a closed window.
    cancelled.dialog->hide();
    // For the rest of this test the hook stands in for the fixture's, which would note the dialog
    // and return 0 without pressing anything. Its return value becomes that of ExecDialog.
    CModalSeam::ScopedHooks answer(CModalSeam::MessageHook(), [](QDialog& dialog) {
        dialog.findChild<QPushButton*>(QStringLiteral("m_pCancelBtn"))->click();
        return dialog.result();
    });
    EXPECT_EQ(QDialog::Rejected, CModalSeam::ExecDialog(*cancelled.dialog));
    EXPECT_FALSE(cancelled.dialog->m_bNetChanged);
}

// ---- the custom protocol dialog ----

struct SProtocolDialog {
    // Ownership is as in SNetDialog. The main and the sub stream have matching fields, and the sub
    // box decides whether the four sub fields are enabled.
    std::unique_ptr<CIPCCustomProtocol> dialog;
    QComboBox* list = nullptr;
    QLineEdit* name = nullptr;
    QComboBox* mainType = nullptr;
    QComboBox* mainTransport = nullptr;
    QLineEdit* mainPort = nullptr;
    QLineEdit* mainPath = nullptr;
    QCheckBox* sub = nullptr;
    QComboBox* subType = nullptr;
    QComboBox* subTransport = nullptr;
    QLineEdit* subPort = nullptr;
    QLineEdit* subPath = nullptr;
};

// Writes the name as raw bytes, 16 of them from offset 8 of the record. They are zeroed first, so
// a shorter name ends in zeros, while one of 16 bytes or more fills the field and has no
// terminator.
void IpcProtocolName(NET_DVR_CUSTOM_PROTOCAL& record, const char* name) {
    std::memset(reinterpret_cast<uint8_t*>(&record) + 8, 0, 16);
    std::memcpy(reinterpret_cast<uint8_t*>(&record) + 8, name, std::min<size_t>(std::strlen(name), 16));
}

// The sixteen records given as the window gives them, then shown.
SProtocolDialog IpcProtocolDialog(const NET_DVR_CUSTOM_PROTOCAL* records = nullptr) {
    SProtocolDialog made;
    made.dialog = std::make_unique<CIPCCustomProtocol>(nullptr);
    // The size comes from the dialog's own array, so a caller that passes records must pass all
    // sixteen; a shorter array would be read past its end.
    if (records != nullptr) {
        std::memcpy(made.dialog->m_struCustomPro, records, sizeof(made.dialog->m_struCustomPro));
    } else {
        std::memset(made.dialog->m_struCustomPro, 0, sizeof(made.dialog->m_struCustomPro));
    }
    // The form is filled from the records, so they have to be in place before this call.
    made.dialog->ShowCustomProInfo();
    made.dialog->show();
    QWidget* d = made.dialog.get();
    made.list = d->findChild<QComboBox*>(QStringLiteral("m_pCustomProcomboBox"));
    made.name = d->findChild<QLineEdit*>(QStringLiteral("m_pProNamelineEdit"));
    made.mainType = d->findChild<QComboBox*>(QStringLiteral("m_pMainTypecomboBox"));
    made.mainTransport = d->findChild<QComboBox*>(QStringLiteral("m_pMainTransTypeCB"));
    made.mainPort = d->findChild<QLineEdit*>(QStringLiteral("m_pMainPortlineEdit"));
    made.mainPath = d->findChild<QLineEdit*>(QStringLiteral("m_pMainPathlineEdit"));
    made.sub = d->findChild<QCheckBox*>(QStringLiteral("m_pEnableSScheckBox"));
    made.subType = d->findChild<QComboBox*>(QStringLiteral("m_pSubTypecomboBox"));
    made.subTransport = d->findChild<QComboBox*>(QStringLiteral("m_pSubTransTypeCB"));
    made.subPort = d->findChild<QLineEdit*>(QStringLiteral("m_pSubPortlineEdit"));
    made.subPath = d->findChild<QLineEdit*>(QStringLiteral("m_pSubPathlineEdit"));
    return made;
}

TEST_F(IpcSmallDialogsTest, CustomProtocolShowsAnEmptyRecordAndWarnsOnSave) {
    SProtocolDialog p = IpcProtocolDialog();
    ASSERT_NE(nullptr, p.subPath);
    EXPECT_EQ("Save", YKConfig::ConfirmButtonOf(p.dialog.get())->text().toStdString());
    EXPECT_EQ(16, p.list->count());
    EXPECT_EQ(0, p.list->currentIndex());
    EXPECT_TRUE(p.name->text().isEmpty());
    // A type byte of 0 selects nothing in the list, whereas a transport byte of 0 is a real
    // choice, "Auto". The next test has 1 in both, shown as "RTSP" and "UDP".
    EXPECT_EQ(-1, p.mainType->currentIndex()) << "no protocol type";
    EXPECT_EQ("Auto", p.mainTransport->currentText().toStdString());
    EXPECT_EQ("0", p.mainPort->text().toStdString());
    EXPECT_EQ("0", p.subPort->text().toStdString());
    EXPECT_TRUE(p.mainPath->text().isEmpty());
    EXPECT_FALSE(p.sub->isChecked());
    for (QWidget* field : std::vector<QWidget*>{p.subType, p.subTransport, p.subPort, p.subPath}) {
        EXPECT_FALSE(field->isEnabled()) << field->objectName().toStdString();
    }
    EXPECT_TRUE(p.mainPath->isEnabled());

    // 12992 bytes are the sixteen records at 812 each. Copying them all lets the comparison below
    // catch a refused save that touched any record, not just the one on show.
    const std::vector<uint8_t> before(reinterpret_cast<const uint8_t*>(p.dialog->m_struCustomPro),
                                      reinterpret_cast<const uint8_t*>(p.dialog->m_struCustomPro) + 12992);
    YKConfig::ConfirmButtonOf(p.dialog.get())->click();
    // The main port still reads 0, which is out of range too, yet one box comes up and it is about
    // the name. An empty name is thus tested before the main port, and the checks stop at the
    // first failure. The number in the text counts from 1.
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{"Warning: Custom Protocol 1:Protocol name cannot be empty."});
    EXPECT_TRUE(p.dialog->isVisible());
    EXPECT_EQ(0, std::memcmp(before.data(), p.dialog->m_struCustomPro, before.size()));

    // The box turns the sub stream's fields on and off.
    p.sub->setChecked(true);
    EXPECT_TRUE(p.subPort->isEnabled());
    EXPECT_TRUE(p.subPath->isEnabled());
    p.sub->setChecked(false);
    EXPECT_FALSE(p.subTransport->isEnabled());
}

TEST_F(IpcSmallDialogsTest, CustomProtocolLeavingAFailingRecordWarnsForItAndShowsTheChosenOne) {
    NET_DVR_CUSTOM_PROTOCAL records[16];
    std::memset(records, 0, sizeof(records));
    IpcProtocolName(records[1], "second");
    records[1].wMainPort = 8554;
    records[1].byMainProType = 1;
    records[1].byMainTransType = 1;
    SProtocolDialog p = IpcProtocolDialog(records);
    p.mainPort->setText(QStringLiteral("554"));  // an edit to Custom 1, dropped with it
    // Changing the index makes the dialog check the record being left. A failure warns and drops
    // the edits but does not hold the operator there: the chosen record is shown all the same.
    p.list->setCurrentIndex(1);
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{"Warning: Custom Protocol 1:Protocol name cannot be empty."});
    EXPECT_EQ(1, p.dialog->CurrentIndex());
    EXPECT_EQ("second", p.name->text().toStdString());
    EXPECT_EQ("8554", p.mainPort->text().toStdString());
    EXPECT_EQ("RTSP", p.mainType->currentText().toStdString());
    EXPECT_EQ("UDP", p.mainTransport->currentText().toStdString());
    EXPECT_EQ(0, std::memcmp(&records[0], &p.dialog->m_struCustomPro[0], sizeof(records[0]))) << "Custom 1 unchanged";

    // Leaving a record that passes stores it.
    p.name->setText(QStringLiteral("renamed"));
    // Custom 2 kept its port 8554 and now has a new name, so it passes and is stored on the way
    // out. Its sub port of 0 is no obstacle while the sub stream is off.
    p.list->setCurrentIndex(2);
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_STREQ("renamed", p.dialog->m_struCustomPro[1].sProtocalName);
    EXPECT_EQ(2, p.dialog->CurrentIndex());

    // A name that fills its 16 bytes and a path of 256 characters show whole.
    NET_DVR_CUSTOM_PROTOCAL& full = p.dialog->m_struCustomPro[3];
    // This writes into the dialog's own array while index 2 is on show; the form takes it up when
    // index 3 is chosen. Neither the name nor the path leaves room for a terminator, so a reader
    // that looked for one would run on into the next field.
    std::memcpy(full.sProtocalName, "exactly-16-bytes", 16);
    std::memset(full.sMainPath, 'm', sizeof(full.sMainPath));
    full.wMainPort = 554;
    // These go to Custom 3, the record on show, so that it passes its checks when the index moves
    // on.
    p.name->setText(QStringLiteral("third"));
    p.mainPort->setText(QStringLiteral("554"));
    p.list->setCurrentIndex(3);
    EXPECT_EQ("exactly-16-bytes", p.name->text().toStdString());
    EXPECT_EQ(std::string(256, 'm'), p.mainPath->text().toStdString());
    Key(p.dialog.get(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(QDialog::Accepted, p.dialog->result());
    // The name made a round trip through the edit. Storing it with a forced zero at the end would
    // lose its last character.
    EXPECT_EQ(0, std::memcmp(full.sProtocalName, "exactly-16-bytes", 16)) << "stored again whole";
    // The length is given because the path has no terminator.
    EXPECT_EQ(std::string(256, 'm'), std::string(full.sMainPath, 256));
}

TEST_F(IpcSmallDialogsTest, CustomProtocolChecksTheSubPortBeforeTheNameAndTheNameOnlyWithTheSubStream) {
    NET_DVR_CUSTOM_PROTOCAL records[16];
    std::memset(records, 0, sizeof(records));
    IpcProtocolName(records[4], "cam-five");
    SProtocolDialog p = IpcProtocolDialog(records);
    p.name->setText(QStringLiteral("cam-five"));
    p.mainPort->setText(QStringLiteral("554"));
    p.sub->setChecked(true);
    // Two failures are set up at once, the sub port of 0 and a name that Custom 5 already has. The
    // box names the port, and the name comes up once the port is mended.
    p.subPort->setText(QStringLiteral("0"));
    YKConfig::ConfirmButtonOf(p.dialog.get())->click();
    EXPECT_EQ(TakeBoxes(),
              std::vector<std::string>{"Warning: Custom Protocol 1:Sub stream port ranges from 1 to 65535."});
    p.subPort->setText(QStringLiteral("8554"));
    YKConfig::ConfirmButtonOf(p.dialog.get())->click();
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{"Warning: Custom Protocol 1:Protocol name already exist."});
    EXPECT_TRUE(p.dialog->isVisible());
    // The first byte of the name is still 0, so neither refused save stored a part of the form.
    EXPECT_EQ(0, p.dialog->m_struCustomPro[0].sProtocalName[0]);

    // The same duplicate name now passes, because names are compared with the other records just
    // when the sub stream is on.
    p.sub->setChecked(false);
    YKConfig::ConfirmButtonOf(p.dialog.get())->click();
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_EQ(QDialog::Accepted, p.dialog->result());
    EXPECT_STREQ("cam-five", p.dialog->m_struCustomPro[0].sProtocalName);
    EXPECT_EQ(0u, p.dialog->m_struCustomPro[0].dwEnableSubStream);
    EXPECT_EQ(8554, p.dialog->m_struCustomPro[0].wSubPort) << "stored with the box off";

    // Custom 5 saved under its own name with the sub stream on.
    SProtocolDialog own = IpcProtocolDialog(records);
    // The new dialog starts at Custom 1, whose empty name raises a warning on leaving. It has to
    // be taken out, or the check for no boxes after the save would fail.
    own.list->setCurrentIndex(4);
    TakeBoxes();  // Custom 1 was never set
    own.mainPort->setText(QStringLiteral("554"));
    own.sub->setChecked(true);
    own.subPort->setText(QStringLiteral("8554"));
    // With the sub stream on the names are compared, and "cam-five" is found in Custom 5 itself.
    // The record being saved must be left out of the search, or no record could be saved twice
    // under its name.
    Key(own.dialog.get(), Qt::Key_Return);
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_EQ(QDialog::Accepted, own.dialog->result());
    EXPECT_EQ(1u, own.dialog->m_struCustomPro[4].dwEnableSubStream);
}

TEST_F(IpcSmallDialogsTest, CustomProtocolInputRulesAndKeys) {
    SProtocolDialog p = IpcProtocolDialog();
    EXPECT_EQ(256, p.mainPath->maxLength());
    Type(p.mainPath, QStringLiteral("/live main?x&y"));
    EXPECT_EQ("/livemainxy", p.mainPath->text().toStdString()) << "a space, ? and & cannot be typed";
    // A disabled edit ignores key presses, so the sub stream has to be on before its path can be
    // typed.
    p.sub->setChecked(true);
    Type(p.subPath, QStringLiteral("rtsp://a_b.c/1"));
    EXPECT_EQ("rtsp://a_b.c/1", p.subPath->text().toStdString());
    p.sub->setChecked(false);
    Type(p.mainPort, QStringLiteral("+5"));
    EXPECT_EQ("5", p.mainPort->text().toStdString()) << "no sign";
    Type(p.name, QStringLiteral("seventeen-bytes-x"));
    EXPECT_EQ("seventeen-bytes-", p.name->text().toStdString()) << "16 bytes at most";
    // One past the top of the range. The edit lets it stand, so the range rests on the check made
    // at the save, which the Select key sets off below.
    Type(p.mainPort, QStringLiteral("65536"));
    EXPECT_EQ("65536", p.mainPort->text().toStdString()) << "a number past the top stands as typed";
    Key(p.dialog.get(), Qt::Key_Select);
    EXPECT_NE(QDialog::Accepted, p.dialog->result()) << "and the save refuses it";
    EXPECT_TRUE(p.dialog->isVisible());
    const std::vector<std::string> refused = TakeBoxes();
    ASSERT_EQ(1u, refused.size());
    EXPECT_NE(std::string::npos, refused.front().find("Main stream port ranges from 1 to 65535."));
    // Port 5 is accepted here, where the range starts at 1; the camera network dialog would refuse
    // it, as its range starts at 2000.
    Type(p.mainPort, QStringLiteral("5"));

    // Escape does nothing; Select saves; Cancel rejects.
    Key(p.dialog.get(), Qt::Key_Escape);
    EXPECT_TRUE(p.dialog->isVisible());
    EXPECT_TRUE(TakeBoxes().empty());
    Key(p.dialog.get(), Qt::Key_Select);
    EXPECT_EQ(QDialog::Accepted, p.dialog->result());
    // Eleven is the length of "/livemainxy". The bounded copy gives the comparison a terminator
    // that the path field need not have.
    EXPECT_STREQ("/livemainxy", std::string(p.dialog->m_struCustomPro[0].sMainPath, 11).c_str());

    SProtocolDialog cancelled = IpcProtocolDialog();
    cancelled.dialog->hide();
    // Name and port would both pass a save, so if the record is still empty afterwards, it is
    // Cancel that dropped them and not a failed check.
    cancelled.name->setText(QStringLiteral("dropped"));
    cancelled.mainPort->setText(QStringLiteral("554"));
    CModalSeam::ScopedHooks answer(CModalSeam::MessageHook(), [](QDialog& dialog) {
        dialog.findChild<QPushButton*>(QStringLiteral("m_pCancelBtn"))->click();
        return dialog.result();
    });
    EXPECT_EQ(QDialog::Rejected, CModalSeam::ExecDialog(*cancelled.dialog));
    EXPECT_EQ(0, cancelled.dialog->m_struCustomPro[0].sProtocalName[0]);
}

// ---- the link state dialog ----

TEST_F(IpcSmallDialogsTest, LinkStateListsEveryChannelWithACodeInChannelOrder) {
    // Takes pairs of a byte offset and a code, writes them into a zeroed state and returns the
    // rows as "channel: status". Working by offset pins where in the structure the dialog reads
    // its codes.
    auto rows = [](const std::vector<std::pair<size_t, uint8_t>>& codes) {
        NET_DVR_DIGITAL_CHANNEL_STATE state;
        std::memset(&state, 0, sizeof(state));
        auto* bytes = reinterpret_cast<uint8_t*>(&state);
        for (const auto& code : codes) {
            bytes[code.first] = code.second;
        }
        CIPCState dialog(nullptr);
        dialog.SetIPCErrorInfo(state);
        dialog.ShowIPCState();
        dialog.ShowIPCState();  // a second showing lists the same rows once
        std::vector<std::string> listed;
        for (int row = 0; row < dialog.List()->GetRowCount(); ++row) {
            listed.push_back(dialog.List()->GetText(row, 0).toStdString() + ": " +
                             dialog.List()->GetText(row, 1).toStdString());
        }
        return listed;
    };
    // A code of 0 means that the channel gets no row, so a zeroed state lists nothing.
    EXPECT_TRUE(rows({}).empty());
    EXPECT_EQ(rows({{68, 1}}), std::vector<std::string>{"IP Camera 01: The IP camera is connected."});
    // The first array runs from offset 68 to 131 for channels 1 to 64, the second from 324 to 515
    // for channels 65 to 256. So 131 is 68 + 63, channel 64, and 515 is 324 + 191, channel 256.
    // The bytes at 0, 67, 323 and 516 lie just outside or far from both and must add no row. The
    // codes are given out of order to show that the rows follow the channel.
    EXPECT_EQ(rows({{515, 11}, {324, 2}, {131, 6}, {0, 9}, {67, 9}, {323, 9}, {516, 9}}),
              (std::vector<std::string>{"IP Camera 64: Username and password error.",
                                        "IP Camera 65: The IP camera is trying to connect.",
                                        "IP Camera 256: The IP camera is disconnected."}))
        << "only the two code arrays are read";
    // Code 12 still has a text of its own; 13 and 200 do not, yet their channels are listed as
    // unknown errors and not left out.
    EXPECT_EQ(rows({{69, 13}, {70, 200}, {71, 12}}),
              (std::vector<std::string>{"IP Camera 02: Unknown error.", "IP Camera 03: Unknown error.",
                                        "IP Camera 04: The IP camera is excepted."}));

    CIPCState shown(nullptr);
    std::vector<std::string> headers;
    for (int column = 0; column < shown.List()->model()->columnCount(); ++column) {
        headers.push_back(shown.List()->model()->headerData(column, Qt::Horizontal).toString().toStdString());
    }
    EXPECT_EQ(headers, (std::vector<std::string>{"IPChannel No.", "Link Status"}));
    EXPECT_EQ(QSize(500, 300), shown.size());
    // A code of 0 has a text here although the list skips it. Code 9 is the one planted outside
    // the arrays above, so a stray read would have shown up as an address conflict.
    EXPECT_EQ("Unknown error.", CIPCState::GetIPCErrorInfo(0).toStdString());
    EXPECT_EQ("IP address conflict with other IP camera.", CIPCState::GetIPCErrorInfo(9).toStdString());

    // Confirm and Cancel keep the base dialog's behaviour; Escape does nothing.
    shown.show();
    Key(&shown, Qt::Key_Escape);
    // Visibility is what shows that Escape was ignored, since the result would be 0 either way.
    EXPECT_TRUE(shown.isVisible());
    shown.findChild<QPushButton*>(QStringLiteral("m_pCancelBtn"))->click();
    EXPECT_EQ(QDialog::Rejected, shown.result());
    CIPCState confirmed(nullptr);
    confirmed.show();
    YKConfig::ConfirmButtonOf(&confirmed)->click();
    EXPECT_EQ(QDialog::Accepted, confirmed.result());
}

}  // namespace
}  // namespace ipcsmalldialogs
