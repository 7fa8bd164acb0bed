// The library's dialogs that save outside a record page, each field typed as
// the operator would: a number past the range stands as it was typed, and
// the dialog's save refuses it at the field with its range, keeping the
// dialog open, so what it hands back is never a number other than the one
// shown. Each dialog is first checked to save as it opens, so the refusal is
// the field's and no other check's.
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "CWarnDlg.h"
#include "Public/CModalSeam.h"
#include "Public/ToolTip/CToolTip.h"
#include "Public/Validator/CIntValidator.h"
#include "YKConfigPageHelper.h"
#include "image/CPacketSet.h"
#include "image/CTransactionSet.h"
#include "image/CTriggerSet.h"
#include "ipc/CIPCConfig.h"
#include "ipc/CIPCCustomProtocol.h"
#include "matrix/CSubsysCfg.h"
#include "network/CCreateCertificateDlg.h"

namespace dialognumberfields {
namespace {

using YKConfig::CModalSeam;
using YKConfig::CToolTip;

// Looks a child widget up by object name at whatever depth it sits in the dialog. A miss records a
// non-fatal failure carrying the name and still returns null, so callers pass names that
// NumberFields has just read from a dialog of the same row.
template <class W = QLineEdit>
W* Named(QWidget* dialog, const char* name) {
    W* widget = dialog->findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(nullptr, widget) << name;
    return widget;
}

// Each dialog made as its page makes it, with a form it saves as it stands.
struct SDialogRow {
    const char* name;
    // Makes a fresh dialog on each call. The test calls it once for the untouched save, once for
    // the probe and once per typed number, so text typed in one case cannot reach the next.
    std::function<std::unique_ptr<QDialog>()> make;
};

// Each maker passes a null parent, which leaves the returned unique_ptr as the dialog's one owner.
std::vector<SDialogRow> DialogRows() {
    return {
        {"ATM packet",
         [] {
             auto dialog = std::make_unique<YKConfig::CPacketSet>(nullptr);
             dialog->m_struPacketFilter.byEnable = 1;
             // Copies the two characters without a terminator, so the filter text relies on what
             // the dialog's record already holds after them.
             std::memcpy(dialog->m_struPacketFilter.byFilterText, "ab", 2);
             dialog->m_struPacketFilter.byFilterPos = 7;
             dialog->SetPacketInfo();
             return std::unique_ptr<QDialog>(std::move(dialog));
         }},
        {"ATM trigger",
         [] {
             auto dialog = std::make_unique<YKConfig::CTriggerSet>(nullptr);
             dialog->m_struTriggerChan.byDelayEnable = 1;
             dialog->m_struTriggerChan.dwDelayTime = 10;
             dialog->SetInitInfo();
             return std::unique_ptr<QDialog>(std::move(dialog));
         }},
        {"ATM transaction",
         [] {
             auto dialog = std::make_unique<YKConfig::CTransactionSet>(nullptr);
             dialog->m_struCardNo.struPackageLocation.byMultiplierValue = 1;
             dialog->m_struCardNo.struPackageLength.dwMaxLength = 19;
             dialog->SetInitInfo();
             dialog->findChild<QComboBox*>(QStringLiteral("m_pcomboBoxMainType"))->setCurrentIndex(1);
             return std::unique_ptr<QDialog>(std::move(dialog));
         }},
        {"IP camera network",
         [] {
             auto dialog = std::make_unique<YKConfig::CIPCConfig>(nullptr);
             dialog->GetNetAndName(QStringLiteral("192.0.2.21"), QStringLiteral("8000"),
                                   QStringLiteral("IP Camera 01"));
             dialog->ShowIPCInfo();
             return std::unique_ptr<QDialog>(std::move(dialog));
         }},
        {"custom protocol",
         [] {
             auto dialog = std::make_unique<YKConfig::CIPCCustomProtocol>(nullptr);
             // The sizeof takes in the whole array because m_struCustomPro is an array member.
             // Were it turned into a pointer, this would clear only a pointer's worth of bytes.
             std::memset(dialog->m_struCustomPro, 0, sizeof(dialog->m_struCustomPro));
             dialog->ShowCustomProInfo();
             dialog->findChild<QLineEdit*>(QStringLiteral("m_pProNamelineEdit"))->setText(QStringLiteral("own"));
             dialog->findChild<QLineEdit*>(QStringLiteral("m_pMainPathlineEdit"))->setText(QStringLiteral("/live"));
             dialog->findChild<QLineEdit*>(QStringLiteral("m_pMainPortlineEdit"))->setText(QStringLiteral("554"));
             dialog->findChild<QCheckBox*>(QStringLiteral("m_pEnableSScheckBox"))->setChecked(true);
             dialog->findChild<QLineEdit*>(QStringLiteral("m_pSubPathlineEdit"))->setText(QStringLiteral("/sub"));
             dialog->findChild<QLineEdit*>(QStringLiteral("m_pSubPortlineEdit"))->setText(QStringLiteral("8554"));
             return std::unique_ptr<QDialog>(std::move(dialog));
         }},
        {"matrix board",
         [] {
             auto dialog = std::make_unique<YKConfig::CSubsysCfg>(nullptr);
             // Static, so that the record Init is given by address outlives this lambda. Each
             // dialog of this row gets the same record, and the memset below starts it afresh for
             // each of them.
             static NET_DVR_SUBSYSTEMINFO_V40 record;
             std::memset(&record, 0, sizeof(record));
             std::strcpy(record.struSubSystemIP.sIpV4, "192.0.2.221");
             std::strcpy(record.struSubSystemIPMask.sIpV4, "255.255.255.0");
             std::strcpy(record.struGatewayIpAddr.sIpV4, "192.0.2.1");
             record.wSubSystemPort = 8000;
             dialog->Init(&record);
             return std::unique_ptr<QDialog>(std::move(dialog));
         }},
        {"self-signed certificate",
         [] {
             auto dialog = std::make_unique<YKConfig::CCreateCertificateDlg>(true, nullptr);
             dialog->findChild<QLineEdit*>(QStringLiteral("m_plineEdit_Country"))->setText(QStringLiteral("NL"));
             dialog->findChild<QLineEdit*>(QStringLiteral("m_plineEdit_CommonName"))
                 ->setText(QStringLiteral("nvr.example.net"));
             dialog->findChild<QLineEdit*>(QStringLiteral("m_plineEdit_Validity"))->setText(QStringLiteral("365"));
             return std::unique_ptr<QDialog>(std::move(dialog));
         }},
    };
}

// The number fields the operator types into, by name.
std::vector<std::string> NumberFields(QDialog& dialog) {
    // Names are handed back instead of pointers because each typed case runs on a new dialog,
    // where the field has to be found again. An edit without an object name could not be found, so
    // it is left out.
    std::vector<std::string> names;
    for (QLineEdit* edit : dialog.findChildren<QLineEdit*>()) {
        // The cast also accepts validators derived from QIntValidator, and it gives null for an
        // edit that has no validator. isVisibleTo asks whether the edit would show when the dialog
        // does, which drops fields on hidden parts of the form.
        if (qobject_cast<const QIntValidator*>(edit->validator()) != nullptr && edit->isVisibleTo(&dialog) &&
            edit->isEnabled() && !edit->isReadOnly() && !edit->objectName().isEmpty()) {
            names.push_back(edit->objectName().toStdString());
        }
    }
    return names;
}

// Replaces the field's text key by key, as typing does.
void TypeInto(QLineEdit* edit, const QString& text) {
    // Key events pass through the edit's validator one character at a time, whereas setText would
    // put in text the validator turns down. With everything selected, a single Backspace empties
    // the field.
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QCoreApplication::sendEvent(edit, &erase);
    for (const QChar c : text) {
        // The key code is 0 since the line edit inserts the event's text, not its code.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(edit, &press);
    }
}

// One past each bound, as far as a key can take a field there.
std::vector<QString> OutOfRange(const QIntValidator& rule) {
    std::vector<QString> cases;
    // Widened before the addition, so a top of 2147483647 gives 2147483648 and does not overflow
    // int.
    const QString above = QString::number(static_cast<qlonglong>(rule.top()) + 1);
    // QIntValidator lets a too large number stand while typing only if it has no more digits than
    // the top. A top of 65535 gives the case 65536, but a top of 9999 gives none, because the
    // fifth digit of 10000 would be refused at the key.
    if (above.size() <= QString::number(rule.top()).size()) {
        cases.push_back(above);
    }
    // A bottom of 1024 gives the case 1023. Bottoms of 0 and 1 add none, so a field of 1 to 99
    // yields an empty list.
    if (rule.bottom() > 1) {
        cases.push_back(QString::number(rule.bottom() - 1));
    }
    return cases;
}

class DialogNumberFieldsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The hooks answer message boxes with Ok and modal dialogs with 0, so nothing waits for an
        // operator and each one leaves a line in m_boxes.
        m_hooks = std::make_unique<CModalSeam::ScopedHooks>(
            [this](CModalSeam::Kind, const QString&, const QString& text, QMessageBox::StandardButtons) {
                m_boxes.push_back(text.toStdString());
                return QMessageBox::Ok;
            },
            [this](QDialog& dialog) {
                m_boxes.push_back(std::string("dialog ") + dialog.metaObject()->className());
                return 0;
            });
    }
    void TearDown() override {
        CToolTip::HideTipImmediately();
        // Dropped here and not left to the destructor: members go in reverse order, so m_boxes
        // would be gone before the hooks that write to it.
        m_hooks.reset();
    }

    std::unique_ptr<CModalSeam::ScopedHooks> m_hooks;
    std::vector<std::string> m_boxes;
};

TEST_F(DialogNumberFieldsTest, ANumberPastItsRangeStandsAndTheSaveRefusesItAtTheField) {
    // Counts typed cases, not fields: a field tried both above and below its range adds two.
    size_t fields = 0;
    for (const SDialogRow& row : DialogRows()) {
        SCOPED_TRACE(row.name);
        {
            std::unique_ptr<QDialog> untouched = row.make();
            untouched->show();
            // setFocus gives a widget the keyboard focus only in the active window, so the dialog
            // is made active before it is used.
            QApplication::setActiveWindow(untouched.get());
            YKConfig::ConfirmButtonOf(untouched.get())->click();
            // Fatal on purpose: if the form were refused as it opens, the refusals further down
            // would prove nothing about the typed number.
            ASSERT_EQ(QDialog::Accepted, untouched->result()) << "the dialog saves as it opens";
            ASSERT_TRUE(m_boxes.empty());
        }
        std::unique_ptr<QDialog> probe = row.make();
        probe->show();
        const std::vector<std::string> names = NumberFields(*probe);
        EXPECT_FALSE(names.empty());
        for (const std::string& name : names) {
            // The validator belongs to the probe, which therefore stays alive until the row's last
            // case has run.
            const auto* rule = qobject_cast<const QIntValidator*>(Named(probe.get(), name.c_str())->validator());
            for (const QString& typed : OutOfRange(*rule)) {
                SCOPED_TRACE(name + " typed " + typed.toStdString());
                ++fields;
                std::unique_ptr<QDialog> dialog = row.make();
                dialog->show();
                QApplication::setActiveWindow(dialog.get());
                QLineEdit* edit = Named(dialog.get(), name.c_str());
                TypeInto(edit, typed);
                EXPECT_EQ(typed, edit->text()) << "the number stands as typed";
                // Clears a tip that the typing itself may have raised, so that one seen after the
                // click comes from the save.
                CToolTip::HideTipImmediately();
                YKConfig::ConfirmButtonOf(dialog.get())->click();
                EXPECT_NE(QDialog::Accepted, dialog->result());
                EXPECT_TRUE(dialog->isVisible());
                EXPECT_EQ(typed, edit->text());
                // Said once: the range at the field, in the field's tool tip
                // or the dialog's own words, or the dialog's own warning.
                const bool tip = CToolTip::isVisible() && !CToolTip::text().isEmpty();
                // Exactly one notice: a tip and no box gives 0 + 1, a box and no tip gives 1 + 0.
                // Silence gives 0, and a tip along with a box gives 2, and both fail.
                EXPECT_EQ(1u, m_boxes.size() + (tip ? 1 : 0));
                // Emptied for the next case, and for the next row, whose untouched save asserts
                // that no box was recorded.
                m_boxes.clear();
                CToolTip::HideTipImmediately();
            }
        }
    }
    // Guards against a quiet pass: fields whose bounds yield no case are skipped without a
    // failure, so the total has to show that enough numbers were typed.
    EXPECT_GE(fields, 10u);
}

}  // namespace
}  // namespace dialognumberfields
