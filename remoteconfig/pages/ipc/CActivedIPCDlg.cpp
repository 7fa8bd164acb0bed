#include "ipc/CActivedIPCDlg.h"

#include <utility>

namespace YKConfig {

CActivedIPCDlg::CActivedIPCDlg(QString cameraText, QWidget* parent)
    : CBaseDlgWithBusiness(parent, true, true, true, false, false), m_strCameraText(std::move(cameraText)) {}

void CActivedIPCDlg::GetPassword(QString& password, bool& useOwn) const {
    useOwn = !m_bUseAdminPassword;
    password = useOwn ? m_strPassword : QString();
}

QString CActivedIPCDlg::PasswordRangeHint() {
    return tr("Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special "
              "character for your password with at least two kinds of them contained.");
}

}  // namespace YKConfig
