#ifndef YK_CONFIG_WINDOWKIT_CMAINWINDOW_H
#define YK_CONFIG_WINDOWKIT_CMAINWINDOW_H

#include "Public/Dialog/CBaseDialog.h"

class QCloseEvent;

namespace YKConfig {

class CDevConfigUnify;

// The base of every top-level configuration window of the library: a dialog
// with the handle the window factory gave it (0 for the modal window of its
// kind, 1 or more otherwise) and the configuration hub through which its
// pages reach the device. The window owns the hub.
class CMainWindow : public CBaseDialog {
    Q_OBJECT

public:
    explicit CMainWindow(QWidget* parent);
    ~CMainWindow() override;

    // The first call also makes the hub; without memory the hub stays null,
    // (0, 1) is recorded and the window still opens.
    void SetWinHandle(int handle);
    int GetWinHandle() const { return m_iWinHandle; }
    CDevConfigUnify* GetDevConfigUnify() { return m_pDevConfigUnify; }

protected:
    // A window whose hub still fetches the device's capabilities stays open:
    // the fetch thread writes into the hub the window would take with it.
    // Otherwise the pages' threads stop and are waited for before the
    // window hides: a closed window lives on, reused or until the host
    // deletes it, and nobody would see what they read.
    void closeEvent(QCloseEvent* event) override;
    // For a window that closes without the base's close.
    void StopPageWorkers();

private:
    int m_iWinHandle = -1;
    CDevConfigUnify* m_pDevConfigUnify = nullptr;
};

// Installs `filter` on every descendant of `root`, depth first in the order
// of the child lists; `root` itself gets none.
void InstallAllChildFilterEvent(QObject* root, QObject* filter);

}  // namespace YKConfig

#endif
