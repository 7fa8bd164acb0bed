#ifndef YK_CONFIG_PAGES_IPC_CIPCPAWWSORD_H
#define YK_CONFIG_PAGES_IPC_CIPCPAWWSORD_H

#include <memory>

#include <QString>

#include "Public/Dialog/CBaseDialog.h"

class QKeyEvent;
class QLineEdit;
class Ui_CIPC_PawwsordClass;

namespace YKConfig {

// The new password of the camera behind an IP channel. It keeps the
// camera's stored password and user name to check and rate the new one;
// neither is ever shown. The three fields are compared and handed back
// trimmed, and the bar rates the trimmed text, the one the camera is given.
// After Accepted the window sends GetNewPassword().
class CIPCPawwsord : public CBaseDialog {
    Q_OBJECT

public:
    explicit CIPCPawwsord(QWidget* parent);
    ~CIPCPawwsord() override;

    // The channel's name as the list shows it, the camera's current
    // password and its user name.
    void ShowIPCInfo(const QString& name, const QString& storedPassword, const QString& userName);
    // The trimmed new password after Accepted, "" otherwise.
    QString GetNewPassword() const { return m_strNewPassword; }

    QString Name() const;
    QString UserName() const { return m_strUserName; }
    int EncryptLevel() const { return m_nEncryptLevel; }

    // Kept by the Apply check just before the dialog is accepted.
    QString m_strNewPassword;

public slots:
    void OnEditPassword(const QString& strPassword);
    void SlotSettings();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Refuse(QLineEdit* field, const QString& text);

    std::unique_ptr<Ui_CIPC_PawwsordClass> m_ui;
    QString m_strOldPassword;
    QString m_strUserName;
    int m_nEncryptLevel = 0;
};

}  // namespace YKConfig

#endif
