/*
 * Turns a left-button drag into a zoom rectangle in fractions of the frame, and draws that
 * rectangle from another thread. The event filter updates the GUI thread's copy and passes it to
 * Publish with the frame's size. ReadView then takes a matching set of values, which ZoomEdges
 * converts to pixels for drawing. Publish must stay on one thread, since its counter can tell
 * readers about one writer at a time.
 */
#include "playback/CPlayWndFrame.h"

#include "Public/Overlay/CDrawWithOpenGL.h"

#include <QAction>
#include <QCursor>
#include <QIcon>
#include <QMouseEvent>
#include <QPixmap>
#include <QResizeEvent>

#include <algorithm>
#include <thread>

CPlayWndFrame::CPlayWndFrame(QWidget* parent) : QFrame(parent) {
    installEventFilter(this);
    m_pZoomAction = new QAction(QIcon(":/images/MainView/Preview/eZoom.png"), tr("Digital Zoom"), this);
    m_pZoomAction->setEnabled(true);
    Publish(m_rect, width(), height());
}

void CPlayWndFrame::SetZoomCursor(bool zoom) {
    if (zoom) {
        setCursor(QCursor(QPixmap(":/images/cursor/EZoom.png"), 11, 11));
    } else {
        setCursor(Qt::ArrowCursor);
    }
}

// The first increment makes the counter odd and the second makes it even again, so the stores
// between them are marked as unfinished. Moving a store outside the pair would let a reader mix
// two rectangles.
void CPlayWndFrame::Publish(const ZoomRect& rect, int width, int height) {
    m_sequence.fetch_add(1);
    m_left.store(rect.left);
    m_top.store(rect.top);
    m_right.store(rect.right);
    m_bottom.store(rect.bottom);
    m_width.store(width);
    m_height.store(height);
    m_sequence.fetch_add(1);
}

// A copy counts when the counter was even before the loads and unchanged after them. If it goes
// from 4 to 6 meanwhile, the values may be mixed and are read again.
CPlayWndFrame::ZoomView CPlayWndFrame::ReadView() const {
    ZoomView view;
    for (;;) {
        const unsigned before = m_sequence.load();
        if ((before & 1u) == 0) {
            view.rect.left = m_left.load();
            view.rect.top = m_top.load();
            view.rect.right = m_right.load();
            view.rect.bottom = m_bottom.load();
            view.width = m_width.load();
            view.height = m_height.load();
            if (m_sequence.load() == before) {
                return view;
            }
        }
        // The GUI thread is between two stores; it never waits on us.
        std::this_thread::yield();
    }
}

bool CPlayWndFrame::ZoomEdges(const ZoomRect& rect, int w, int h, QPoint& topLeft, QPoint& bottomRight) {
    if ((rect.left == -1 && rect.top == -1) || (rect.right == -1 && rect.bottom == -1)) {
        return false;
    }
    // In a 400 pixel wide frame, left 0.25 gives 100, while right 1.0 gives 400 and is held at
    // 399, the last visible column.
    topLeft = QPoint(static_cast<int>(rect.left * w), static_cast<int>(rect.top * h));
    bottomRight = QPoint(static_cast<int>(std::min(rect.right * w, static_cast<double>(w - 1))),
                         static_cast<int>(std::min(rect.bottom * h, static_cast<double>(h - 1))));
    return true;
}

void CPlayWndFrame::DrawRectWithOpenGL() const {
    CDrawWithOpenGL drawer;
    DrawZoomRect(ReadView(), drawer);
}

bool CPlayWndFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched != this) {
        return QFrame::eventFilter(watched, event);
    }
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // The left button must be the sole one held, so a press made while another button is
            // down starts no drag.
            if (mouse->buttons() == Qt::LeftButton) {
                m_dragStart = mouse->localPos();
                m_bDragging = true;
            }
            break;
        }
        case QEvent::MouseMove:
            if (m_bDragging && width() > 0 && height() > 0) {
                const QPointF pos = static_cast<QMouseEvent*>(event)->localPos();
                m_rect.left = m_dragStart.x() / width();
                m_rect.top = m_dragStart.y() / height();
                // The pointer can leave the frame during a drag: at x = 500 in a 400 wide frame,
                // 1.25 becomes 1.0.
                m_rect.right = std::clamp(pos.x() / width(), 0.0, 1.0);
                m_rect.bottom = std::clamp(pos.y() / height(), 0.0, 1.0);
                Publish(m_rect, width(), height());
                if (parentWidget() != nullptr) {
                    parentWidget()->update();
                }
            }
            break;
        case QEvent::MouseButtonRelease:
            m_bDragging = false;
            // ZoomEdges reads the -1 corners as nothing to draw, so the repaint requested below
            // shows no rectangle.
            m_rect = ZoomRect{-1, -1, -1, -1};
            Publish(m_rect, width(), height());
            if (parentWidget() != nullptr) {
                parentWidget()->update();
            }
            break;
        case QEvent::Resize: {
            const QSize size = static_cast<QResizeEvent*>(event)->size();
            Publish(m_rect, size.width(), size.height());
            break;
        }
        default:
            break;
    }
    return QFrame::eventFilter(watched, event);
}
