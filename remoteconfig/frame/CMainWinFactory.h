#ifndef YK_CONFIG_FRAME_CMAINWINFACTORY_H
#define YK_CONFIG_FRAME_CMAINWINFACTORY_H

#include <map>

#include <QObject>

#include "Singleton.h"

namespace YKConfig {

class CDevConfigUnify;
class CMainWindow;

// The registry of the library's configuration windows, reached through
// Singleton<CMainWinFactory>::instance(). It keeps one reusable modal window
// per window kind (handle 0), any number of non-modal windows (handles 1,
// 2, ...) and per matrix window one encoder/recorder and one decoder
// sub-window; modal and non-modal windows are never shown at the same time.
// It owns every window it registered.
//
// GUI thread only; the exports call it under the library lock.
class CMainWinFactory : public QObject, public Singleton<CMainWinFactory> {
    Q_OBJECT

public:
    // Window kinds.
    enum {
        DeviceWin = 0,
        AlarmConfigWin = 1,
        AlarmOperationWin = 2,
        AlarmStatusWin = 3,
        DecoderWin = 5,
        MatrixWin = 6,
        MainControlPanelWin = 7,
        ZHVServerWin = 8,
    };

    CMainWinFactory();
    // Forgets the windows without deleting them: by then Qt may have taken
    // them down with the application.
    ~CMainWinFactory() override;

    // Null with (0, 12) when modal and non-modal windows would be shown
    // together, with (0, 1) when none could be made.
    CMainWindow* CreateMainWin(int kind, int modal);
    CMainWindow* GetModelWinByType(int kind);
    CMainWindow* GetMultiWinByType(int kind);
    // Makes, registers nothing; null with (0, 1) for a kind without window.
    CMainWindow* CreateMainWinByType(int kind);
    // A hidden sub-window of the matrix window is reused; a visible one
    // gives null with (0, 2).
    CMainWindow* CreateSubWin(int kind, int matrixHandle);

    // Handle 0: the current modal window, null without error when there is
    // none. Other unknown handles give null with (0, 2).
    CMainWindow* GetMainWinByHandle(int handle);
    CMainWindow* GetSubWinByHandle(int handle);
    CMainWindow* GetMainWinBySubWinHandle(int handle);
    CDevConfigUnify* GetDevByHandle(int handle);

    int CloseMainWinByHandle(int handle);
    int CloseSubWinByHandle(int handle);
    // Non-modal windows only; the deletion is deferred. 0, and no error,
    // for a handle that is not registered.
    int DelMainWinbyHandle(int handle);
    int DelSubWinByHandle(int matrixHandle);

    // 0 when a modal window is shown, or with the flag a non-modal one.
    int IsAllWindowHide(int includeNonModal);
    // 0 when a non-modal window is hidden.
    int IsAllWindowShow();
    // Deletes every window at once; handles start again at 1. Always 1.
    int InitData();

    // -1 none yet, 1 after a modal request, 2 after a non-modal one.
    int GetMode() const { return m_iMode; }

private:
    std::map<int, CMainWindow*> m_mapMultiWin;
    std::map<int, CMainWindow*> m_mapModelWin;
    std::map<int, CMainWindow*> m_mapSubDeviceWin;
    std::map<int, CMainWindow*> m_mapSubDecoderWin;
    int m_iMode = -1;
    int m_iHandleCount = 0;
    CMainWindow* m_pCurModelWin = nullptr;
};

}  // namespace YKConfig

#endif
