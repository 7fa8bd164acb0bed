/*
 * Floats a control banner over the bottom of a play frame and ties its visibility to the pointer.
 * Enter, Leave and Hide reach event() for the frame, while the filter installed on the banner
 * catches the same moments there, so leaving through either of the two ends in the same test.
 * Placement uses global coordinates and must be redone whenever the frame resizes or is entered.
 */
#include "playback/CPlayerFrame.h"

#include "BusinessRelated/CameraLookup.h"
#include "Public/Slider/CVideoSlider.h"
#include "playback/CPlayWndBottom.h"
#include "ui_CUiPlayerWndBottom.h"

#include <QCursor>
#include <QEvent>
#include <QResizeEvent>

CPlayerFrame::CPlayerFrame(QWidget* parent) : CBasePlayFrame(parent) {
    m_pBottom = new CPlayWndBottom(this);
    // As a frameless Qt::Dialog the banner is a window of its own, not clipped to the frame, so
    // every move needs mapToGlobal.
    m_pBottom->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    m_pBottom->installEventFilter(this);
    m_pBottom->setAttribute(Qt::WA_MouseTracking);
    m_pBottom->hide();
}

void CPlayerFrame::SetShowSlider(bool show) { m_pBottom->Form()->m_pSliderPlay->setVisible(show); }

QObject* CPlayerFrame::getBottomCtrolBanner() const { return m_pBottom; }

// In a frame 100 wide, x of 0 or 99 counts as out and 1 to 98 as inside.
bool CPlayerFrame::IsOutBorder(const QPoint& point) const {
    return point.x() <= 0 || point.x() >= width() - 1 || point.y() <= 0 || point.y() >= height() - 1;
}

bool CPlayerFrame::IsShowBottom() const { return m_bShowBottom && IsShowPlayWndToolsBar(); }

void CPlayerFrame::HideBottom() {
    m_pBottom->hide();
    emit SignalHide();
    HideEvent();
}

// Moving onto the banner also sends the frame a Leave, so the cursor's real position decides
// instead of the event.
bool CPlayerFrame::PointerLeftFrame() const {
    return IsOutBorder(mapFromGlobal(QCursor::pos())) && !m_pBottom->IsMouseEnterExtend();
}

void CPlayerFrame::resizeEvent(QResizeEvent* event) {
    const QSize size = event->size();
    m_pBottom->setFixedSize(size.width() - 2 * m_nHBorder, m_nBottomHeight);
    m_pBottom->move(mapToGlobal(QPoint(m_nHBorder, size.height() - m_nVBorder - m_nBottomHeight)));
    QWidget::resizeEvent(event);
}

bool CPlayerFrame::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::Hide:
            HideBottom();
            break;
        case QEvent::Leave:
            if (PointerLeftFrame()) {
                HideBottom();
            }
            break;
        case QEvent::Enter:
            if (m_bShowBottom) {
                m_pBottom->setFixedSize(width() - 2 * m_nHBorder, m_nBottomHeight);
                m_pBottom->move(mapToGlobal(QPoint(m_nHBorder, height() - 1 - m_nVBorder - m_nBottomHeight)));
                emit SignalShow();
                ShowEvent();
                m_pVideoWidget->activateWindow();
                if (IsShowBottom()) {
                    m_pBottom->show();
                }
            }
            break;
        default:
            break;
    }
    return QFrame::event(event);
}

// Returns false throughout: it observes the banner and the banner still handles its own events.
bool CPlayerFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_pBottom) {
        return false;
    }
    if (event->type() == QEvent::Hide) {
        emit SignalHide();
        HideEvent();
    } else if (event->type() == QEvent::Leave && PointerLeftFrame()) {
        HideBottom();
    }
    return false;
}
