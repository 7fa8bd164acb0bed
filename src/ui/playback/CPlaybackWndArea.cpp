/*
 * Turns mouse drags over the video widget into a rectangle and uses it either as the digital zoom
 * region or as the area of a smart search. FilterVideoEvent stores the press point, turns each
 * accepted move into m_region, in fractions of the video's size, and on release hands it to the
 * playback if zoom is on. Otherwise the rectangle stays until Analyse turns it into the cell grid
 * and runs the search behind a modal dialog. State changes on the GUI thread reach the display
 * thread through PublishOverlay, and DrawOverlay reads that copy. Draw-area mode and zoom exclude
 * each other, so turning one on ends the other.
 */
#include "playback/CPlaybackWndArea.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDialog>
#include <QEvent>
#include <QList>
#include <QMouseEvent>
#include <QPixmap>
#include <QToolButton>
#include <QWidget>

#include <algorithm>
#include <cstring>

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "Playback/PlaybackRemote/CPlaybackRemote.h"
#include "Public/CModalSeam.h"
#include "Public/Dialog/ChaseDialog.h"
#include "Public/Overlay/CDrawWithOpenGL.h"
#include "Public/TimeLine/CMultiTimeSlider.h"
#include "Public/TimeLine/TimeLevel.h"
#include "playback/CPlayBackWidgetPrivate.h"
#include "playback/CPlaybackSearchThread.h"
#include "playback/CPlaybackWndState.h"
#include "playback/CSmartSearchGrid.h"

using Kelo7310::CPlaybackRemote;

namespace {

const char* const kPlaybackWndZoomCursor = ":/images/cursor/EZoom.png";

}  // namespace

// The widget pointers are copied here, so the look must have built its controls before. The state
// is held by reference and must outlive this object.
CPlaybackWndArea::CPlaybackWndArea(CPlaybackWndState& state, const CPlaybackWndLook::Widgets& look, QWidget* window,
                                   QWidget* video)
    : m_state(state), m_look(look), m_window(window), m_video(video) {}

void CPlaybackWndArea::DrawOverlay() const {
    CDrawWithOpenGL drawer;
    CPlaybackOverlay::Draw(m_overlay.Read(), drawer);
}

// The draw callback sees no change to the region or flags until this runs, so call it after
// changing them. The size travels along because the region holds fractions and widgets may not be
// used outside the GUI thread.
void CPlaybackWndArea::PublishOverlay() {
    CPlaybackOverlay::View view;
    view.region = m_region;
    view.digitalZoom = m_bDigitalZoom;
    view.fullScreenArea = m_bFullScreenArea;
    view.width = m_video->width();
    view.height = m_video->height();
    m_overlay.Publish(view);
}

void CPlaybackWndArea::SetDrawAreaButtonStyle(const char* style) const {
    // The button belongs to the page and is shared by its windows; without one there is nothing to
    // style.
    if (QToolButton* button = m_state.Page()->m_pDrawAreaBtn) {
        button->setStyleSheet(style);
    }
}

void CPlaybackWndArea::ShowDrawAreaMode() const {
    SetDrawAreaButtonStyle(m_bDrawArea ? CPlaybackWndLook::kModeOnStyle : CPlaybackWndLook::kPlayBarStyle);
}

void CPlaybackWndArea::DropArea() {
    ResetRegion();
    m_bFullScreenArea = false;
    PublishOverlay();
}

void CPlaybackWndArea::ClearArea() {
    emit SignalSelectThis();
    DropArea();
    m_window->update();
}

void CPlaybackWndArea::ToggleDrawArea() {
    emit SignalSelectThis();
    if (m_state.Remote() == nullptr || !m_state.Page()->IsPlaying(m_state.Id())) {
        return;
    }
    m_bDrawArea = !m_bDrawArea;
    ShowDrawAreaMode();
    // Entering the mode starts without a rectangle. Leaving it keeps the last one, which Analyse
    // still accepts.
    if (m_bDrawArea) {
        ResetRegion();
    }
    if (m_bDigitalZoom) {
        RestoreDigitalZoom();
    }
    PublishOverlay();
    m_window->update();
}

void CPlaybackWndArea::DrawFullScreen() {
    emit SignalSelectThis();
    if (m_state.Remote() == nullptr || !m_state.Page()->IsPlaying(m_state.Id())) {
        return;
    }
    if (m_bDigitalZoom) {
        RestoreDigitalZoom();
    }
    // While this flag is set, FilterVideoEvent ignores moves, so no rectangle can be drawn until
    // DropArea, CloseDynamic or ToggleDigitalZoom clears it.
    m_bFullScreenArea = true;
    ResetRegion();
    PublishOverlay();
    m_window->update();
}

void CPlaybackWndArea::BuildAnalysisScope() {
    CSmartSearchGrid::Build(m_region, m_bFullScreenArea, m_video->width(), m_video->height(), m_scope);
}

void CPlaybackWndArea::Analyse() {
    emit SignalSelectThis();
    // A negative coordinate means that no rectangle was drawn. Zero counts as drawn, since a drag
    // may start at the left or top edge.
    const bool drawn = m_region.startX >= 0 && m_region.startY >= 0 && m_region.endX >= 0 && m_region.endY >= 0;
    if (!drawn && !m_bFullScreenArea) {
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
            QCoreApplication::translate("CPlaybackWnd", "Draw the search area first."), m_window, false);
        return;
    }
    BuildAnalysisScope();
    CPlayBackWidgetPrivate* page = m_state.Page();
    page->m_iSearchFirstWnd = m_state.Id();
    page->m_iSearchWndCount = 1;
    bool accepted = false;
    {
        CPlaybackSearchThread search(page, CPlaybackSearchThread::SearchSmart);
        search.SetSmartArea(m_scope);
        // Connected before the dialog's stop: Qt calls slots in connection order, so the time line
        // has its hits before the dialog closes.
        connect(&search, &CPlaybackSearchThread::SendWriteOver, this, &CPlaybackWndArea::ShowSmartHits);
        ChaseDialog busy(m_window, ":/images/Loading.gif", QCoreApplication::translate("CPlaybackWnd", "Search..."),
                         true);
        connect(&search, &CPlaybackSearchThread::SendWriteOver, &busy, &ChaseDialog::SetStopChase);
        // A direct connection runs the stop inside the cancel signal itself, without waiting for
        // an event loop to deliver it.
        connect(&busy, &ChaseDialog::SignalCancel, &search, &CPlaybackSearchThread::OnStopThread, Qt::DirectConnection);
        // Must be set before the thread starts: the dialog runs an event loop, in which
        // ShowHitButtons can still be called.
        m_bSmartSearching = true;
        search.StartThread();
        accepted = CModalSeam::ExecDialog(busy) == QDialog::Accepted;
        // Leaving the scope waits for the thread: after a cancel, until the
        // device call in progress has returned.
    }
    // Cleared after accept and cancel alike, or ShowHitButtons would return early from then on.
    m_bSmartSearching = false;
    // A cancelled search leaves the area on the picture, so that it can be searched again without
    // a new drag.
    if (!accepted) {
        return;
    }
    emit SignalSelectThis();
    DropArea();
    m_window->update();
    std::memset(m_scope, 0, sizeof(m_scope));
}

// Replaces the row: the old smart-search spans go first, or a second search would add to them. An
// id without an entry in the map yields an empty list, which leaves the row without hits.
void CPlaybackWndArea::ShowSmartHits() {
    CPlayBackWidgetPrivate* page = m_state.Page();
    const int id = m_state.Id();
    QList<CDateTimePair> spans = page->m_mapSmartTimes.value(static_cast<unsigned>(id));
    page->m_pMultiTimeSlider->RemoveTimeByTimeLevel(KELO_GUI_NS::kTimeLevelSmartSearch, id);
    page->m_pMultiTimeSlider->AddTime(spans, id);
}

void CPlaybackWndArea::StepSmartHit(bool next) {
    emit SignalSelectThis();
    CPlayBackWidgetPrivate* page = m_state.Page();
    CPlaybackRemote* remote = m_state.Remote();
    if (remote == nullptr) {
        return;
    }
    // -1 reports a failed step and must not reach the synchronous playback as a time.
    const long time = next ? remote->PlaybackToNextSmartFile() : remote->PlaybackToPrevSmartFile();
    if (time == -1) {
        page->ShowErrorCode(m_state.Id());
    } else if (page->IsSyncPlayback()) {
        page->SetSyncPlaybackTime(time);
    }
    // The button is disabled after a failed step too. ShowHitButtons enables it again once the
    // picture's time shows that there is a further hit.
    QToolButton* button = next ? page->m_pNextEventBtn : page->m_pPrevEventBtn;
    if (button != nullptr) {
        button->setEnabled(false);
    }
}

// The buttons are the page's, so only the selected window may set them; otherwise windows would
// overwrite each other's answer.
void CPlaybackWndArea::ShowHitButtons(time_t osd) const {
    CPlayBackWidgetPrivate* page = m_state.Page();
    CPlaybackRemote* remote = m_state.Remote();
    // A smart search holds the playback's hit list until the device has
    // answered: asking it now would hold the GUI thread as long.
    if (remote == nullptr || !m_state.IsSelected() || m_bSmartSearching) {
        return;
    }
    if (page->m_pPrevEventBtn != nullptr) {
        page->m_pPrevEventBtn->setEnabled(remote->HasPrevSmartFile(static_cast<long>(osd)));
    }
    if (page->m_pNextEventBtn != nullptr) {
        page->m_pNextEventBtn->setEnabled(remote->HasNextSmartFile(static_cast<long>(osd)));
    }
}

void CPlaybackWndArea::CloseDynamic() {
    if (!m_state.IsSelected()) {
        return;
    }
    emit SignalSelectThis();
    ResetRegion();
    m_bFullScreenArea = false;
    m_bDrawArea = false;
    SetDrawAreaButtonStyle(CPlaybackWndLook::kPlayBarStyle);
    PublishOverlay();
    m_window->update();
}

void CPlaybackWndArea::ToggleDigitalZoom() {
    emit SignalSelectThis();
    CPlayBackWidgetPrivate* page = m_state.Page();
    const int id = m_state.Id();
    CPlaybackRemote* remote = m_state.Remote();
    if (remote == nullptr || !page->IsPlaying(id)) {
        return;
    }
    m_bDigitalZoom = !m_bDigitalZoom;
    if (!m_bDigitalZoom) {
        m_window->setCursor(Qt::ArrowCursor);
        // Four zeros end the zoom, as in RestoreDigitalZoom, but here a failure is shown to the
        // user.
        if (!remote->SetDisplayRegion(0, 0, 0, 0)) {
            page->ShowErrorCode(id);
        }
        m_look.zoom->setStyleSheet(CPlaybackWndLook::kPlayBarStyle);
    } else {
        m_look.zoom->setStyleSheet(CPlaybackWndLook::kModeOnStyle);
        // A rectangle left from the smart search must not become the zoom region.
        ResetRegion();
        if (m_bMouseInVideo) {
            m_window->setCursor(QCursor(QPixmap(kPlaybackWndZoomCursor), 11, 11));
        }
    }
    // Zoom and the smart-search area share the drag: one ends the other.
    if (m_bDrawArea) {
        m_bDrawArea = false;
        SetDrawAreaButtonStyle(CPlaybackWndLook::kPlayBarStyle);
    }
    m_bFullScreenArea = false;
    PublishOverlay();
    m_window->update();
}

// Ends the zoom without a message on failure and without touching m_region. ToggleDrawArea and
// DrawFullScreen reset the region themselves where they need to. The playback may already be gone,
// hence the null check.
void CPlaybackWndArea::RestoreDigitalZoom() {
    m_bDigitalZoom = false;
    m_window->setCursor(Qt::ArrowCursor);
    m_look.zoom->setStyleSheet(CPlaybackWndLook::kPlayBarStyle);
    if (CPlaybackRemote* remote = m_state.Remote()) {
        remote->SetDisplayRegion(0, 0, 0, 0);
    }
    PublishOverlay();
}

void CPlaybackWndArea::EndModes() {
    SetDrawAreaButtonStyle(CPlaybackWndLook::kPlayBarStyle);
    if (m_bDigitalZoom) {
        RestoreDigitalZoom();
    }
    m_bDrawArea = false;
}

bool CPlaybackWndArea::FilterVideoEvent(QEvent* event) {
    CPlayBackWidgetPrivate* page = m_state.Page();
    const int id = m_state.Id();
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // Equality, not a bit test: a press while another button is held starts no drag. The
            // point is kept in pixels and divided at the move, by the size the video has then.
            if (mouse->buttons() == Qt::LeftButton) {
                m_dPressX = mouse->localPos().x();
                m_dPressY = mouse->localPos().y();
                m_bMousePressed = true;
            }
            break;
        }
        case QEvent::MouseMove: {
            const int w = m_video->width();
            const int h = m_video->height();
            // The size check also guards the divisions below against zero.
            if (!page->IsPlaying(id) || !m_bMousePressed || !(m_bDrawArea || m_bDigitalZoom) || m_bFullScreenArea ||
                w <= 0 || h <= 0) {
                return false;
            }
            const QPointF pos = static_cast<QMouseEvent*>(event)->localPos();
            // In a 400 by 200 video, a press at (100, 50) dragged to (500, 100) gives a start of
            // 0.25, 0.25 and an end of 1.0, 0.5: the x of 1.25 is clamped because a held drag goes
            // on outside the widget. A drag to the left or up leaves the end smaller than the
            // start; the corners are not sorted here.
            m_region.startX = m_dPressX / w;
            m_region.startY = m_dPressY / h;
            m_region.endX = std::clamp(pos.x() / w, 0.0, 1.0);
            m_region.endY = std::clamp(pos.y() / h, 0.0, 1.0);
            PublishOverlay();
            m_window->update();
            break;
        }
        case QEvent::MouseButtonRelease: {
            CPlaybackRemote* remote = m_state.Remote();
            if (remote == nullptr || !page->IsPlaying(id) || !m_bMousePressed) {
                return false;
            }
            m_bMousePressed = false;
            // Without zoom the region stays: it is the smart-search area.
            if (m_bDigitalZoom) {
                if (!remote->SetDisplayRegion(static_cast<float>(m_region.startX), static_cast<float>(m_region.startY),
                                              static_cast<float>(m_region.endX), static_cast<float>(m_region.endY))) {
                    page->ShowErrorCode(id);
                }
                // The zoom has used up the rectangle, so it disappears from the overlay and the
                // next drag starts afresh.
                ResetRegion();
                PublishOverlay();
            }
            m_window->update();
            break;
        }
        case QEvent::Enter:
            if (m_bDigitalZoom) {
                m_bMouseInVideo = true;
                m_window->setCursor(QCursor(QPixmap(kPlaybackWndZoomCursor), 11, 11));
            }
            break;
        case QEvent::Leave:
            m_window->setCursor(Qt::ArrowCursor);
            m_bMouseInVideo = false;
            break;
        case QEvent::Resize:
            // The published view carries the video's size; without this the callback would go on
            // drawing for the old one.
            PublishOverlay();
            break;
        default:
            break;
    }
    return true;
}
