// Where a field's hint stands on a desktop whose window manager placed the
// dialog. Run on a display with a window manager (ctest
// Program.HintsStandAtTheirFieldOnADesktop, through tests/host/OnADesktop.sh);
// anywhere else the tests skip themselves: the offscreen platform places no
// window.
//
// The places compared are the X server's, asked of it by another client
// (xwininfo), never the toolkit's own idea of where its windows stand.
// With KELO_SHOT_DIR set, the screen around each dialog and its hint is
// saved there as <test>-<case>.png.
#include "Frame/CUserLoginDialog.h"
#include "LoginFixture.h"
#include "Public/Dialog/CInputInfoDlg.h"
#include "Public/ToolTip/CToolLabel.h"
#include "ui/DesktopLook.h"
#include "ui_UserLoginWidget.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

using kelotest::kDesktopHangGuardMs;
using kelotest::Managed;
using kelotest::ServerRect;
using kelotest::WindowManagerRuns;

class DesktopHintPlaceTest : public kelotest::LoginFixture {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb") || !WindowManagerRuns()) {
            GTEST_SKIP() << "needs a display with a window manager: tests/host/OnADesktop.sh gives one";
        }
        kelotest::LoginFixture::SetUp();
    }

    // Shown as a user meets it: placed by the window manager, and whatever
    // that placement sent the program taken in before anything is clicked.
    static void ShowPlaced(QWidget& dialog) {
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, kDesktopHangGuardMs)) << "the dialog was never shown";
        const WId window = dialog.winId();
        ASSERT_TRUE(QTest::qWaitFor([window] { return Managed(window); }, kDesktopHangGuardMs))
            << "the window manager never took the dialog over";
        // A window activated after the hint came would close it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog, kDesktopHangGuardMs)) << "the dialog never became active";
        QGuiApplication::sync();
        QApplication::processEvents();
    }

    // The hint shown now stands with its corner inside `field` as the X
    // server places both; `what` names the case.
    static void ExpectHintAtField(QWidget& dialog, QWidget& field, const QString& hint, const std::string& what) {
        ASSERT_TRUE(CToolTip::isVisible()) << what;
        EXPECT_EQ(hint, CToolTip::text()) << what;
        ASSERT_NE(nullptr, CToolLabel::instance) << what;
        const std::optional<QRect> dialogRect = ServerRect(dialog.winId());
        ASSERT_TRUE(dialogRect.has_value()) << what;
        const QRect fieldRect(dialogRect->topLeft() + field.mapTo(&dialog, QPoint(0, 0)), field.size());
        QGuiApplication::sync();
        const std::optional<QRect> tipRect = ServerRect(CToolLabel::instance->windowHandle()->winId());
        ASSERT_TRUE(tipRect.has_value()) << what;
        kelotest::SaveDesktopShot(dialogRect->united(*tipRect), what);
        EXPECT_TRUE(fieldRect.contains(tipRect->topLeft()))
            << what << ": the hint stands at " << tipRect->x() << "," << tipRect->y() << ", the field at "
            << fieldRect.x() << "," << fieldRect.y() << " " << fieldRect.width() << "x" << fieldRect.height()
            << " (the dialog at " << dialogRect->x() << "," << dialogRect->y() << ")";
    }

    static void Type(QLineEdit* field, const QString& text) {
        field->clear();
        QTest::keyClicks(field, text);
    }
};

TEST_F(DesktopHintPlaceTest, RegistrationHintsStandAtTheirFields) {
    CUserLoginDialog dialog(CUserLoginDialog::Normal, nullptr);
    KeloUiForMac::Ui_UserLoginWidget& form = *dialog.Form();
    ASSERT_NO_FATAL_FAILURE(ShowPlaced(dialog));
    struct Case {
        const char* name;
        const char* password;
        const char* verification;
        QWidget* field;
        const char* hint;
    };
    const Case cases[] = {
        {"", "abc", "abc", form.m_pEditUserName, "Please register super user."},
        {"root", "abc", "abc", form.pPassword, "The length of password cannot be less than 6."},
        {"root", "123456", "123457", form.pVerPassword, "Password you typed do not match."},
    };
    for (const Case& c : cases) {
        CToolTip::HideTipImmediately();
        Type(form.m_pEditUserName, QString::fromLatin1(c.name));
        Type(form.pPassword, QString::fromLatin1(c.password));
        Type(form.pVerPassword, QString::fromLatin1(c.verification));
        form.pLoginBtn->click();
        ExpectHintAtField(dialog, *c.field, QString::fromLatin1(c.hint), c.hint);
    }
}

TEST_F(DesktopHintPlaceTest, LoginHintStandsAtThePassword) {
    AddUsers();
    CUserLoginDialog dialog(CUserLoginDialog::Normal, nullptr);
    KeloUiForMac::Ui_UserLoginWidget& form = *dialog.Form();
    ASSERT_NO_FATAL_FAILURE(ShowPlaced(dialog));
    form.pUserComboBox->setEditText(QStringLiteral("root"));
    Type(form.pPassword, QStringLiteral("wrong1"));
    form.pLoginBtn->click();
    ExpectHintAtField(dialog, *form.pPassword, QStringLiteral("Password is incorrect."), "login");
}

// A dialog of the widget library without a parent, its hint asked for from
// the keyboard: the pointer never came near the dialog.
TEST_F(DesktopHintPlaceTest, AParentlessInputDialogsHintStandsAtItsField) {
    class NameDialog : public CInputInfoDlg {
    public:
        NameDialog() : CInputInfoDlg(nullptr) {}
        using CInputInfoDlg::NameEdit;
    };
    NameDialog dialog;
    ASSERT_NO_FATAL_FAILURE(ShowPlaced(dialog));
    dialog.NameEdit()->setFocus();
    QTest::keyClick(dialog.NameEdit(), Qt::Key_Return);
    ExpectHintAtField(dialog, *dialog.NameEdit(), QStringLiteral("Name cannot be empty."), "name");
}

}  // namespace
