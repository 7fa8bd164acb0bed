/*
 * Holds pointers that start out null and a zeroed cell grid; there is no destructor that deletes
 * anything, so the objects pointed to must be released elsewhere.
 */
#ifndef KELO_UI_PLAYBACK_CPLAYBACKWNDPRIVATE_H
#define KELO_UI_PLAYBACK_CPLAYBACKWNDPRIVATE_H

#include "Playback/CRemoteFindSmartFile.h"

class CPlayBackWidgetPrivate;
class CPlaybackWnd;
class QToolButton;

// A playback window's play-bar buttons, its page data and its smart-search
// cell grid; plain data the window fills.
class CPlaybackWndPrivate {
public:
    CPlaybackWndPrivate() = default;

    CPlaybackWnd* m_pWnd = nullptr;
    QToolButton* m_pPlayBtn = nullptr;
    QToolButton* m_pPauseBtn = nullptr;
    QToolButton* m_pStopBtn = nullptr;
    QToolButton* m_pFastBtn = nullptr;
    QToolButton* m_pSlowBtn = nullptr;
    QToolButton* m_pSingleFrameBtn = nullptr;
    QToolButton* m_pDigitalZoomBtn = nullptr;
    QToolButton* m_pOpenTagBtn = nullptr;
    QToolButton* m_pOpenDynamicBtn = nullptr;
    CPlayBackWidgetPrivate* m_pPlaybackPrivate = nullptr;
    // One byte per grid cell. The dimensions come from CRemoteFindSmartFile, which is why its
    // header is included where the other classes are only declared.
    unsigned char m_AnalysisScope[Kelo7310::CRemoteFindSmartFile::kGridRows]
                                 [Kelo7310::CRemoteFindSmartFile::kGridColumns] = {};
};

#endif
