#ifndef KELO_UI_MAINVIEW_IPREVIEWWNDSITE_H
#define KELO_UI_MAINVIEW_IPREVIEWWNDSITE_H

#include <QRect>
#include <QString>

#include <ctime>

#include "InfoMgr/GroupMgr/Group/CGroup.h"
#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "Public/CHandle.h"

class QFrame;
class QObject;
class QPoint;
class QWidget;

// What a play window's parts (its input, its live commands and its
// instant playback) read of the window and ask of the live-view page it is
// lent to and of the live view's container. The play window implements it,
// so that the parts include neither the window, the page nor the container.
// GUI thread only.
class IPreviewWndSite {
public:
    // The play window as a widget: the parent of the parts' boxes, menus
    // and toasts, and a drag's source.
    virtual QWidget* SiteWidget() = 0;
    // What the player's draw callback is handed for the window.
    virtual void* SiteDrawUser() = 0;
    virtual bool SitePreviewing() const = 0;
    // 1 in playback mode, else 0.
    virtual int SiteState() const = 0;
    virtual bool SiteSelected() const = 0;
    virtual int SiteNumber() const = 0;
    virtual QRect SitePictureRect() const = 0;
    virtual QFrame* SitePlaybackFrame() const = 0;
    virtual void* SitePlaybackHandle() const = 0;
    // Whether `source` is a play window of the live view.
    virtual bool IsPlayWnd(const QObject* source) const = 0;

    // The page the window is lent to, null when none; the calls below it
    // need one.
    virtual QWidget* SitePage() const = 0;
    virtual bool IsSelectedOnPage() const = 0;
    virtual bool IsFullPlayAreaOnPage() const = 0;
    virtual Kelo7310::CHandle<Kelo7310::CStream> PageStream(int groupRow, int cameraRow) const = 0;
    virtual Kelo7310::CHandle<Kelo7310::CGroup> PageGroup(int groupRow) const = 0;
    // The page previews `stream` in this window.
    virtual bool StartOnPage(Kelo7310::CHandle<Kelo7310::CStream> stream) = 0;
    virtual void ShowSnapshotOnPage(QString& path) = 0;
    virtual void ShowStreamStateOnPage(const Kelo7310::CHandle<Kelo7310::CStream>& stream) = 0;
    virtual bool PageSharesFrameWithStreamConfig() const = 0;
    virtual bool PageFullScreen() const = 0;
    virtual void TogglePageFullScreen() = 0;
    virtual void UpdatePageBottom() = 0;
    virtual void SetPageTimeSlider(time_t time) = 0;

    // The live view's container: where the PTZ panel goes for the page (the
    // origin without a page), the exchange of two windows' previews by
    // number, and the clips of the cameras it previews.
    virtual QPoint PtzPanelPos() = 0;
    virtual bool ExchangeWith(int from) = 0;
    virtual bool IsStreamRecorded(const Kelo7310::CHandle<Kelo7310::CStream>& stream) = 0;
    virtual void StopStreamRecorded(const Kelo7310::CHandle<Kelo7310::CStream>& stream) = 0;

protected:
    ~IPreviewWndSite() = default;
};

#endif
