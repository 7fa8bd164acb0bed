#include "storage/CHDDUnmountDlg.h"

#include <QLabel>

#include "storage/CHDDMountRules.h"

namespace YKConfig {

CHDDUnmountDlg::CHDDUnmountDlg(QWidget* parent, const QString& animation, const QString& text, bool cancel)
    : ChaseDialog(parent, animation, text, cancel) {
    SetShowCloseBtn(true);
    // The line names a disk and two counts: the busy dialog's narrow label
    // would wrap it into a column, a label wider than the dialog would cut
    // it off. It takes the dialog's width and wraps within it.
    setFixedWidth(300);
    if (auto* info = findChild<QLabel*>(QStringLiteral("m_pInfoLabel"))) {
        info->setMaximumWidth(QWIDGETSIZE_MAX);
        info->setMinimumWidth(0);
    }
}

void CHDDUnmountDlg::SetDiskNum(int count) { m_iDiskNum = count; }

void CHDDUnmountDlg::OnRecvInfo(int iDiskNo) {
    SetLableInfo(CHDDMountRules::ProgressLine(iDiskNo, m_iReports, m_iDiskNum));
    ++m_iReports;
}

}  // namespace YKConfig
