#ifndef YK_CONFIG_PAGES_IPC_CIPCPAWWSORD_H
#define YK_CONFIG_PAGES_IPC_CIPCPAWWSORD_H

#include <QString>

#include "CBaseDlgWithBusiness.h"

namespace YKConfig {

// The new password of the camera behind an IP channel. It keeps the
// camera's stored password and user name to rate and check the new one;
// neither is ever shown. After 1 the window sends GetNewPassword().
class CIPCPawwsord : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CIPCPawwsord(QWidget* parent);

    void ShowIPCInfo(const QString& name, const QString& storedPassword, const QString& userName);
    QString GetNewPassword() const { return m_strNewPassword; }

    QString Name() const { return m_strName; }
    QString UserName() const { return m_strUserName; }

    // What the operator typed; given back after 1.
    QString m_strNewPassword;

private:
    QString m_strName;
    QString m_strStoredPassword;
    QString m_strUserName;
};

}  // namespace YKConfig

#endif
