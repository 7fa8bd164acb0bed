#ifndef YK_CONFIG_PAGES_IPC_CACTIVEDIPCDLG_H
#define YK_CONFIG_PAGES_IPC_CACTIVEDIPCDLG_H

#include <memory>

#include <QString>

#include "Public/Dialog/CBaseDialog.h"

class QLineEdit;
class Ui_CActivedIPCDlg;

// Activates the inactive camera behind an IP channel, with the recorder's
// admin password ("Use Admin Password") or a new one typed twice and rated
// on the strength bar. The password is handed back exactly as typed. After
// Accepted the window builds the activation record from GetPassword().
// Outside the library's namespace, as the window has always named it.
class CActivedIPCDlg : public YKConfig::CBaseDialog {
    Q_OBJECT

public:
    // The camera's user name, which the rating compares the password with.
    CActivedIPCDlg(QString userName, QWidget* parent);
    ~CActivedIPCDlg() override;

    // After Accepted: the typed password and true, or "" and false with the
    // admin password.
    void GetPassword(QString& password, bool& useOwn) const;
    QString UserName() const { return m_strUserName; }
    int EncryptLevel() const { return m_nEncryptLevel; }

    // The range a camera password must keep; also told when a password
    // would not fit the camera's record.
    static QString PasswordRangeHint();

    // What the Apply check kept just before accepting.
    QString m_strNewPassword;
    bool m_bUseNewPassword = false;

public slots:
    void OnEditPassword(const QString& strPassword);
    void OnApply();
    void OnUserAdminCheckboxChanged();

private:
    void Refuse(QLineEdit* field, const QString& text);

    std::unique_ptr<Ui_CActivedIPCDlg> m_ui;
    QString m_strUserName;
    int m_nEncryptLevel = 0;
};

#endif
