#ifndef KELO_UI_MAINVIEW_IMAINVIEWPAGES_H
#define KELO_UI_MAINVIEW_IMAINVIEWPAGES_H

#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "Public/CHandle.h"

#include <QPoint>

class CPreviewPlayWnd;
class IMainViewPage;
class QStandardItem;

// What the live-view pages, their parts and their play windows ask of the
// owner of all pages: the cameras playing anywhere, and the shared pool of
// windows and panels. The owner implements it, so that nothing it makes
// includes it. GUI thread only.
class IMainViewPages {
public:
    // --- cameras across all windows --------------------------------------------
    virtual bool IsStreamPreview(const Kelo7310::CHandle<Kelo7310::CStream>& stream) = 0;
    virtual bool IsStreamRecord(const Kelo7310::CHandle<Kelo7310::CStream>& stream) = 0;
    virtual bool IsStreamCyclePreview(const Kelo7310::CHandle<Kelo7310::CStream>& stream) = 0;
    virtual bool IsStreamNormalPreview(const Kelo7310::CHandle<Kelo7310::CStream>& stream) = 0;
    virtual bool IsPlayWndInCyclePreview(int id) = 0;
    virtual void StopStreamPreview(const Kelo7310::CHandle<Kelo7310::CStream>& stream, bool stopCycle) = 0;
    virtual void StopStreamCyclePreview(const Kelo7310::CHandle<Kelo7310::CStream>& stream) = 0;
    virtual void StopStreamNormalPreview(const Kelo7310::CHandle<Kelo7310::CStream>& stream) = 0;
    virtual void StopStreamRecord(const Kelo7310::CHandle<Kelo7310::CStream>& stream) = 0;
    virtual void UpdateStreamIcon(const Kelo7310::CHandle<Kelo7310::CStream>& stream) = 0;
    virtual QStandardItem* GetStreamItem(const Kelo7310::CHandle<Kelo7310::CStream>& stream) = 0;
    virtual void SetStreamRecordState(bool recording, unsigned int streamKey) = 0;
    virtual void SetStreamStopPreviewState(unsigned int streamKey) = 0;

    // --- windows (by number 0..63) ---------------------------------------------
    virtual int GetPlayWndIndex(void* wnd) = 0;
    virtual CPreviewPlayWnd* GetPlayWnd(int id) = 0;
    virtual bool ExchangePreview(int a, int b) = 0;
    virtual void PlaybackSearchFinish(int id) = 0;
    virtual void SetPlayWndSelected(int unused, int id) = 0;
    virtual bool IsStateSaved() const = 0;

    // --- the shared panels, placed over a page ---------------------------------
    virtual QPoint PtzPanelPosOn(IMainViewPage* page) = 0;
    virtual bool IsPtzPanelOn(const IMainViewPage* page) const = 0;
    virtual QPoint StreamStatePosOn(IMainViewPage* page) = 0;

protected:
    ~IMainViewPages() = default;
};

// The owner of the pages, made on first use. It makes the pages while it is
// being made itself, so a page reaches it when it acts, never when it is
// built.
IMainViewPages* MainViewPages();

#endif
