#ifndef KELO_UI_PLAYBACK_CPLAYBACKWNDAREA_H
#define KELO_UI_PLAYBACK_CPLAYBACKWNDAREA_H

#include <QObject>

#include <ctime>

#include "Playback/CRemoteFindSmartFile.h"
#include "playback/CPlaybackOverlay.h"
#include "playback/CPlaybackWndLook.h"

class CPlaybackWndState;
class QEvent;
class QWidget;

// What a playback window draws over its picture and the drags that make
// it: the smart-search area (a rectangle or the whole picture) with the
// search over it and the steps between its hits, and the digital zoom,
// which shares the drag. Every change is published to one overlay copy,
// which is all the player's draw callback reads. Asks for its window's
// selection by signal. GUI thread only, except DrawOverlay.
class CPlaybackWndArea : public QObject {
    Q_OBJECT

public:
    CPlaybackWndArea(CPlaybackWndState& state, const CPlaybackWndLook::Widgets& look, QWidget* window, QWidget* video);

    bool IsDrawArea() const { return m_bDrawArea; }
    bool IsFullScreenArea() const { return m_bFullScreenArea; }
    bool IsDigitalZoom() const { return m_bDigitalZoom; }
    CPlaybackOverlay::View OverlayView() const { return m_overlay.Read(); }
    // From the player library's display thread.
    void DrawOverlay() const;
    // The cell grid the last smart search was given (cleared after it ran).
    const unsigned char* AnalysisScope() const { return &m_scope[0][0]; }

    // No area and not the whole picture; ClearArea also repaints, for the
    // selected window.
    void DropArea();
    void ClearArea();
    void ToggleDrawArea();
    void DrawFullScreen();
    void BuildAnalysisScope();
    void Analyse();
    // The hits of the last search on the window's row of the time line.
    void ShowSmartHits();
    // Previous (false) or next (true) smart-search hit.
    void StepSmartHit(bool next);
    void CloseDynamic();
    void ToggleDigitalZoom();
    // The page's draw-area button shows this window's mode.
    void ShowDrawAreaMode() const;
    // The page's hit buttons after the picture's time, unless a search
    // holds the hit list.
    void ShowHitButtons(time_t osd) const;
    // The playback stopped: zoom, area and modes end.
    void EndModes();
    // The render frame's events; false when the window's filter must stop
    // there and report the event unhandled.
    bool FilterVideoEvent(QEvent* event);

signals:
    void SignalSelectThis();

private:
    void RestoreDigitalZoom();
    void PublishOverlay();
    void ResetRegion() { m_region = CPlaybackOverlay::Region(); }
    void SetDrawAreaButtonStyle(const char* style) const;

    CPlaybackWndState& m_state;
    CPlaybackWndLook::Widgets m_look;
    QWidget* m_window = nullptr;
    QWidget* m_video = nullptr;
    CPlaybackOverlay::Region m_region;
    bool m_bDrawArea = false;
    bool m_bFullScreenArea = false;
    bool m_bDigitalZoom = false;
    bool m_bMousePressed = false;
    bool m_bMouseInVideo = false;
    double m_dPressX = 0;
    double m_dPressY = 0;
    // From the start of a smart search until its thread has ended.
    bool m_bSmartSearching = false;
    CPlaybackOverlay m_overlay;
    unsigned char m_scope[Kelo7310::CRemoteFindSmartFile::kGridRows][Kelo7310::CRemoteFindSmartFile::kGridColumns] = {};
};

#endif
