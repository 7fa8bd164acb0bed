#ifndef YK_CONFIG_PAGES_CPREVIEWWNDMGR_H
#define YK_CONFIG_PAGES_CPREVIEWWNDMGR_H

#include <cstdint>
#include <map>

#include <QPointer>
#include <QWidget>

#include "Singleton.h"

namespace YKConfig {

class CStreamPreviewWnd;

// The preview windows of the configuration pages, one per configuration
// window handle (0 the modal window), reached through
// Singleton<CPreviewWndMgr>::instance(). The manager owns them.
// GUI thread only.
class CPreviewWndMgr : public Singleton<CPreviewWndMgr> {
public:
    CPreviewWndMgr();
    // Forgets the windows without deleting them: by then Qt may have taken
    // them down with the application.
    ~CPreviewWndMgr() override;

    // Registers the preview window of a configuration window, and the
    // widget it plays into; an earlier one of the handle is deleted.
    void AddPreWnd(int handle, QWidget* window, QWidget* videoArea);
    // The native id of the video area, 0 when the handle has none.
    intptr_t GetPlayWndID(int handle) const;
    // Always 1.
    int DelPreWndByHandle(int handle);
    int DelAllPreWnd();

    // The window's preview, made on first use; null when the handle names
    // no configuration window or the preview cannot be made.
    CStreamPreviewWnd* GetPreWndByHandle(int handle);
    void PlayStart(int handle, QWidget* host);
    void PlayStop(int handle);
    // 0 when the window has no preview.
    int SetChannelNo(int handle, int channel);
    // -1 when the window has no preview.
    int GetChannelNo(int handle);

private:
    struct SPreviewWnd {
        QPointer<QWidget> window;
        QPointer<QWidget> videoArea;
    };
    std::map<int, SPreviewWnd> m_mapPreWnd;
};

}  // namespace YKConfig

#endif
