#include <QDialog>

#include "Frame/CMainWindow.h"
#include "CScreenSite.h"
#include "Public/CUiSingleton.h"
#include "CViewStoregeManager.h"
#include "Public/ClientRestoreMgr.h"
#include "Public/CModalSeam.h"
#include "Public/CSingleton.h"
#include "ScreenWindows.h"

// The main window of a first start (no restore file): every page made as the
// splash screen makes them, the control panel as the only tab, the status
// panel at the right of the tab bar and the alarm strip at the bottom.
QPixmap PictureMainWindow(CScreenSite&) {
    CViewStoregeManager* pages = Kelo7310::CSingleton<CViewStoregeManager>::Instance();
    pages->ResetNextWndId();
    for (int i = 0; i < pages->GetInitViewNum(); ++i) {
        pages->InitAView(i);
    }
    QPixmap picture;
    {
        // The first-start wizard would wait for an answer nobody gives here.
        CModalSeam::ScopedHooks declined(CModalSeam::MessageHook(), [](QDialog&) { return int(QDialog::Rejected); });
        CMainWindow window(nullptr);
        window.move(0, 0);
        window.show();
        SettleScreen(900);
        picture = GrabScreen(&window);
        window.hide();
    }
    pages->Clear();
    CUiSingleton<ClientRestoreMgr>::Instance()->Clear();
    return picture;
}
