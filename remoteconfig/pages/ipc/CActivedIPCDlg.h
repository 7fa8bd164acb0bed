#ifndef YK_CONFIG_PAGES_IPC_CACTIVEDIPCDLG_H
#define YK_CONFIG_PAGES_IPC_CACTIVEDIPCDLG_H

#include <QString>

#include "CBaseDlgWithBusiness.h"

namespace YKConfig {

// Activates the inactive camera behind an IP channel, with the recorder's
// admin password or a new one typed twice. After 1 the window builds the
// activation record from GetPassword().
class CActivedIPCDlg : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    CActivedIPCDlg(QString cameraText, QWidget* parent);

    // `useOwn` is false when "Use Admin Password" was checked.
    void GetPassword(QString& password, bool& useOwn) const;
    QString CameraText() const { return m_strCameraText; }

    // The range a camera password must keep; also told when a password
    // would not fit the camera's record.
    static QString PasswordRangeHint();

    // What the operator chose; given back after 1.
    bool m_bUseAdminPassword = true;
    QString m_strPassword;

private:
    QString m_strCameraText;
};

}  // namespace YKConfig

#endif
