#ifndef KELO_UI_MAINVIEW_IMAINVIEWPAGE_H
#define KELO_UI_MAINVIEW_IMAINVIEWPAGE_H

#include "InfoMgr/GroupMgr/Group/CGroup.h"
#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "Public/CHandle.h"

#include <QString>

#include <ctime>

class CPreviewPlayWnd;
class QFrame;

// What a play window asks of the live-view page whose play area holds it.
// The page implements it, so that the window includes no page. GUI thread
// only.
class IMainViewPage {
public:
    virtual CPreviewPlayWnd* GetSelectedPlayWnd() const = 0;
    virtual void SetSelectedPlayWnd(CPreviewPlayWnd* window, bool force) = 0;
    virtual bool IsFullPlayArea(QFrame* window) const = 0;
    virtual void FullScreenCtrl() = 0;
    virtual bool IsFullScreen() const = 0;
    virtual Kelo7310::CHandle<Kelo7310::CStream> GetStream(int groupRow, int cameraRow) const = 0;
    virtual Kelo7310::CHandle<Kelo7310::CGroup> GetGroup(int groupRow) const = 0;
    virtual bool UiStartStreamPreview(Kelo7310::CHandle<Kelo7310::CStream> stream, CPreviewPlayWnd* window) = 0;
    virtual void StopPlayWndPreview(CPreviewPlayWnd* window) = 0;
    virtual void ShowStreamState(const Kelo7310::CHandle<Kelo7310::CStream>& stream) = 0;
    virtual bool IsMainViewAndStreamConfigInSameFrame() const = 0;
    virtual bool IsMultiCyclePreview() const = 0;
    virtual void UpdateBottomState() = 0;
    virtual void ShowSnapshotWnd(QString& path) = 0;
    virtual void SetTimeSlider(time_t time) = 0;
    virtual void OnPlaybackSearchFinish(int windowNumber) = 0;

protected:
    ~IMainViewPage() = default;
};

#endif
