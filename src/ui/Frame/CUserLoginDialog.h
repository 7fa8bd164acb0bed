#ifndef KELO_UI_CUSERLOGINDIALOG_H
#define KELO_UI_CUSERLOGINDIALOG_H

#include "Public/Dialog/CBaseDialog.h"

#include <memory>

class QCompleter;
class QWidget;

namespace KeloUiForMac {
class Ui_UserLoginWidget;
}

// The modal dialog by which a person becomes the current local user: the
// registration of the first super user, the login at start-up, the switch to
// another user, and the lock that only the current user or a super user can
// lift. It writes the system log records of these events and walks the pages
// through a change of user (asked, stopped, told before and after).
//
// The form is chosen once, at construction: an empty user store always gets
// the registration form, whatever kind the caller asked for.
class CUserLoginDialog : public CBaseDialog {
    Q_OBJECT

public:
    enum LoginType {
        Normal = 0,
        SwitchUser = 1,
        LockUser = 2,
    };
    Q_ENUM(LoginType)

    CUserLoginDialog(LoginType eType, QWidget* parent);
    ~CUserLoginDialog() override;

    LoginType GetLoginType() const { return m_eLoginType; }
    KeloUiForMac::Ui_UserLoginWidget* Form() const { return m_ui.get(); }

public slots:
    void OnLogin();
    void OnCancle();

private slots:
    void OnCurrentUserChanged(int iIndex);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void InitSuperAdmin();
    void InitAdminOrOperator();
    void FillUsers();
    void FillLockUsers();
    bool RegisterSuperAdmin();
    bool LoginUser();
    // A switch away from the current user: asks once whether the pages
    // that must stop may be stopped, and stops them. False when declined.
    bool StopPagesForSwitch();
    void ShowHint(QWidget* field, const QString& text);

    std::unique_ptr<KeloUiForMac::Ui_UserLoginWidget> m_ui;
    const LoginType m_eLoginType;
    QCompleter* m_pUserCompleter = nullptr;
    bool m_bAutoLogin = false;
};

#endif
