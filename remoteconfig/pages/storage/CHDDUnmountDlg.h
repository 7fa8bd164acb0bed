#ifndef YK_CONFIG_PAGES_STORAGE_CHDDUNMOUNTDLG_H
#define YK_CONFIG_PAGES_STORAGE_CHDDUNMOUNTDLG_H

#include <QString>

#include "Public/Dialog/ChaseDialog.h"

namespace YKConfig {

// The busy dialog of an unmount run: which disk is being unmounted and how
// many came before it. Its counters are touched only on the GUI thread,
// where the worker's reports arrive queued.
class CHDDUnmountDlg : public ChaseDialog {
    Q_OBJECT

public:
    CHDDUnmountDlg(QWidget* parent, const QString& animation, const QString& text, bool cancel);

    void SetDiskNum(int count);
    int Reports() const { return m_iReports; }

public slots:
    void OnRecvInfo(int iDiskNo);

private:
    int m_iDiskNum = 0;
    int m_iReports = 0;
};

}  // namespace YKConfig

#endif
