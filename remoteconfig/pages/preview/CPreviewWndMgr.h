#ifndef YK_CONFIG_PAGES_PREVIEW_CPREVIEWWNDMGR_H
#define YK_CONFIG_PAGES_PREVIEW_CPREVIEWWNDMGR_H

#include <cstdint>
#include <functional>
#include <map>

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QVector>
#include <QWidget>

#include "Singleton.h"
#include "preview/CStreamPreviewWnd.h"

namespace YKConfig {

class CDevConfigUnify;

// The one live preview of each configuration window, by the window's handle
// (its hub's GetHandle(); 0 the modal window), reached through
// Singleton<CPreviewWndMgr>::instance(). Pages never keep a preview: every
// lookup refreshes its login data from the window's hub, so a re-login
// reaches it at the next page action. The manager owns the previews.
// GUI thread only.
class CPreviewWndMgr : public QObject, public Singleton<CPreviewWndMgr> {
    Q_OBJECT

public:
    CPreviewWndMgr();
    // Forgets the previews without deleting them: at process exit Qt may
    // have taken them down with the application. YK_REM_Cleanup deletes
    // them while it can.
    ~CPreviewWndMgr() override;

    // The window's preview, made on first use; null when the handle names
    // no configuration window (the factory's error stays recorded).
    CStreamPreviewWnd* GetPreWndByHandle(int handle);

    void PlayStart(int handle, QWidget* host);
    void PlayStop(int handle);
    // 1, or 0 without a preview.
    int SetChannelNo(int handle, int channel);
    // -1 without a preview.
    int GetChannelNo(int handle);
    // Loads the channel's shapes for the draw mode and sets it; 1 when the
    // preview was prepared, 0 without a hub or preview.
    int InitDrawFunctionAndControl(int handle, bool enable, CStreamPreviewWnd::DrawModeType mode);
    // The OSD positions and texts of the preview's channel.
    void DrawAreaOSD(int handle);
    void DrawATMRect(int handle, QRect rect);
    // `rect` is left as it is without a preview.
    void GetATMRect(int handle, QRect& rect);

    // These look the handle up only; an empty vector changes nothing.
    void SetLineVector(int handle, QVector<tagKELO_LINE_EX>& lines);
    void SetPolygonVector(int handle, QVector<tagKELO_POLYGON_EX>& polygons);
    QVector<tagKELO_LINE_EX> GetLineVector(int handle);
    QVector<tagKELO_POLYGON_EX> GetPolygonVector(int handle);
    // The native id of the preview's play window, 0 when the handle has none.
    intptr_t GetPlayWndID(int handle) const;
    // Always 1.
    int DelPreWndByHandle(int handle);
    int DelAllPreWnd();

    // How a window handle names its hub: the frame, which knows the
    // windows, installs it as the library loads, so the previews include
    // nothing of the window layer. Null (or none installed): no window.
    using HubLookup = std::function<CDevConfigUnify*(int handle)>;
    static void SetHubLookup(HubLookup lookup);

private:
    CStreamPreviewWnd* Existing(int handle) const;
    // The channel's text overlays and, when the device has them, its logo.
    static void ReadOsdSettings(CDevConfigUnify* hub, int channel, NET_DVR_SHOWSTRING_V30& strings,
                                NET_DVR_LOGO_OVERLAYCFG& logo);

    std::map<int, QPointer<CStreamPreviewWnd>> m_mapPreWnd;
};

}  // namespace YKConfig

#endif
