/*
 * Turns mouse presses, moves and releases over the preview into edits of an array of rectangles
 * that belongs to the caller. A hover through Move lets ReadyForZoom remember the handle under the
 * mouse; Press then starts a resize, a move or a new drawing, in that order of preference.
 * MoveArea edits the rectangle live, and ReleaseArea puts it into its final form and ends the
 * gesture. Tamper mode differs from privacy mode by rounding corners to a step of 16 and by a
 * lower limit on the number of rectangles. Motion mode passes the points on to the grid handler
 * and leaves the rectangles alone.
 */
#include "StreamConfig/CPreviewAreaEditor.h"

#include <algorithm>
#include <cstdlib>

#include "StreamConfig/CMotionAreaHandler.h"

namespace {

// The eight handles of a rectangle, in the order they are hit-tested: the
// area, as two inclusive corners relative to the rectangle, the cursor and
// which edges follow the mouse.
enum Edge { kLeft = 1, kTop = 2, kRight = 4, kBottom = 8 };

// One row of the handle table. The edges field is a mask of Edge bits, and MoveArea adds the mouse
// offset to exactly those edges, so a corner handle carries two bits and a middle handle one.
struct Handle {
    Qt::CursorShape cursor;
    int edges;
};

// clang-format off
const Handle kHandles[8] = {
    {Qt::SizeFDiagCursor, kLeft | kTop},      // top-left
    {Qt::SizeBDiagCursor, kLeft | kBottom},   // bottom-left
    {Qt::SizeBDiagCursor, kTop | kRight},     // top-right
    {Qt::SizeFDiagCursor, kRight | kBottom},  // bottom-right
    {Qt::SizeHorCursor,   kLeft},             // left middle
    {Qt::SizeVerCursor,   kTop},              // top middle
    {Qt::SizeHorCursor,   kRight},            // right middle
    {Qt::SizeVerCursor,   kBottom},           // bottom middle
};
// clang-format on

// The 4 x 4 hit area of handle `type`, outside the rectangle.
QRect HandleArea(const QRect& rc, int type) {
    // QRect corners are inclusive here. For a rectangle from (100,100) to (199,179), midX is 149
    // and midY 139: type 0 covers x 96..99 and y 96..99, type 3 covers x 199..202 and y 179..182,
    // type 5 covers x 147..150 and y 96..99.
    const int l = rc.left();
    const int t = rc.top();
    const int r = rc.right();
    const int b = rc.bottom();
    const int midX = (l + r) / 2;
    const int midY = (t + b) / 2;
    switch (type) {
        case 0:
            return QRect(QPoint(l - 4, t - 4), QPoint(l - 1, t - 1));
        case 1:
            return QRect(QPoint(l - 4, b), QPoint(l - 1, b + 3));
        case 2:
            return QRect(QPoint(r, t - 4), QPoint(r + 3, t - 1));
        case 3:
            return QRect(QPoint(r, b), QPoint(r + 3, b + 3));
        case 4:
            return QRect(QPoint(l - 4, midY - 2), QPoint(l - 1, midY + 1));
        case 5:
            return QRect(QPoint(midX - 2, t - 4), QPoint(midX + 1, t - 1));
        case 6:
            return QRect(QPoint(r, midY - 2), QPoint(r + 3, midY + 1));
        default:
            return QRect(QPoint(midX - 2, b), QPoint(midX + 1, b + 3));
    }
}

// The absolute value measures inverted rectangles by their extent too. Left 10 with right 10 gives
// 1 and is too small, right 11 gives 2 and can be grabbed; a default QRect gives 0.
bool TooSmallToGrab(const QRect& rc) {
    return std::abs(rc.right() + 1 - rc.left()) < 2 || std::abs(rc.bottom() + 1 - rc.top()) < 2;
}

}  // namespace

CPreviewAreaEditor::CPreviewAreaEditor(QRect* areas, int* selected, const int* width, const int* height,
                                       CMotionAreaHandler* grid)
    : m_rcArea(areas), m_iSelRect(selected), m_iWidth(width), m_iHeight(height), m_pMotionArea(grid) {}

CPreviewAreaEditor::Cursor CPreviewAreaEditor::Press(int mode, bool editable, QPoint pt) {
    if (!editable) {
        return Qt::ArrowCursor;
    }
    switch (mode) {
        case kNone:
            return Qt::ArrowCursor;
        case kMotion:
            m_pMotionArea->DragBegin(pt);
            return std::nullopt;
        case kTamper:
        case kPrivacy:
            break;
        default:
            return std::nullopt;
    }
    // Tested before the rectangles: the last hover found a handle, and a neighbouring rectangle
    // under the same point must not take the press away from it.
    if (m_iZoomRect >= 0) {
        m_bZooming = true;
        m_ptZoomLast = pt;
        return std::nullopt;
    }
    // Where rectangles overlap, the one with the lowest index is taken.
    for (int i = 0; i < kAreaCount; ++i) {
        if (m_rcArea[i].contains(pt)) {
            m_iMoveRect = i;
            *m_iSelRect = i;
            m_ptMoveLast = pt;
            return Qt::ClosedHandCursor;
        }
    }
    PressArea(mode, pt);
    return std::nullopt;
}

// Starts a new rectangle at a point that hit neither a handle nor a rectangle. The selection is
// cleared first, so such a press deselects even when the limit stops the drawing: in tamper mode
// one valid rectangle already reaches kMaxTamperRects.
void CPreviewAreaEditor::PressArea(int mode, QPoint pt) {
    *m_iSelRect = -1;
    m_iNewRect = GetEmptyRect();
    if (m_iNewRect < 0) {
        return;
    }
    const int limit = mode == kTamper ? kMaxTamperRects : kMaxPrivacyRects;
    if (GetValidRectCount() >= limit) {
        return;
    }
    m_bDrawing = true;
    const QPoint start = mode == kTamper ? QPoint(Snap(pt.x()), Snap(pt.y())) : pt;
    // All corners lie on the start point, so the entry is not yet valid and counts as free until
    // the drag gives it a width and a height.
    m_rcArea[m_iNewRect].setCoords(start.x(), start.y(), start.x(), start.y());
    m_ptDrawStart = start;
    *m_iSelRect = m_iNewRect;
}

CPreviewAreaEditor::Cursor CPreviewAreaEditor::Move(int mode, bool editable, QPoint pt) {
    if (!editable) {
        return Qt::ArrowCursor;
    }
    switch (mode) {
        case kNone:
            return Qt::ArrowCursor;
        case kMotion:
            m_pMotionArea->DragMove(pt);
            return std::nullopt;
        case kTamper:
        case kPrivacy:
            break;
        default:
            return std::nullopt;
    }
    m_bInRect = AnyAreaContains(pt);
    // While a gesture runs the hover test is skipped; it would otherwise replace m_iZoomRect and
    // m_iZoomType in the middle of a resize.
    if (m_bDrawing || m_iMoveRect >= 0 || (m_iZoomRect >= 0 && m_bZooming)) {
        MoveArea(mode, pt);
        return std::nullopt;
    }
    return ReadyForZoom(pt);
}

void CPreviewAreaEditor::MoveArea(int mode, QPoint pt) {
    if (m_bDrawing) {
        QPoint end = ClampToPreview(pt);
        if (mode == kTamper) {
            end = QPoint(Snap(end.x()), Snap(end.y()));
        }
        m_rcArea[m_iNewRect].setRight(end.x());
        m_rcArea[m_iNewRect].setBottom(end.y());
        return;
    }
    if (m_iMoveRect >= 0) {
        const QPoint offset = pt - m_ptMoveLast;
        // MoveRect takes limits one past the last coordinate, while the preview clamp lets an edge
        // reach *m_iWidth itself, hence the added 1.
        MoveRect(m_rcArea[m_iMoveRect], offset.x(), offset.y(), *m_iWidth + 1, *m_iHeight + 1);
        m_ptMoveLast = pt;
        return;
    }
    QRect& rc = m_rcArea[m_iZoomRect];
    const QPoint offset = pt - m_ptZoomLast;
    // The range check guards the table lookup: with no handle type the mask is 0 and the rectangle
    // stays where it is.
    const int edges = m_iZoomType >= 0 && m_iZoomType < 8 ? kHandles[m_iZoomType].edges : 0;
    int left = rc.left() + ((edges & kLeft) != 0 ? offset.x() : 0);
    int right = rc.right() + ((edges & kRight) != 0 ? offset.x() : 0);
    int top = rc.top() + ((edges & kTop) != 0 ? offset.y() : 0);
    int bottom = rc.bottom() + ((edges & kBottom) != 0 ? offset.y() : 0);
    m_ptZoomLast = pt;
    // Each edge on its own: they may cross, and the rectangle then stays
    // inverted until the release.
    left = std::min(std::max(left, 0), *m_iWidth);
    right = std::min(std::max(right, 0), *m_iWidth);
    top = std::min(std::max(top, 0), *m_iHeight);
    bottom = std::min(std::max(bottom, 0), *m_iHeight);
    rc.setCoords(left, top, right, bottom);
}

CPreviewAreaEditor::Cursor CPreviewAreaEditor::Release(int mode, bool editable, QPoint pt) {
    if (!editable) {
        return Qt::ArrowCursor;
    }
    switch (mode) {
        case kNone:
            return Qt::ArrowCursor;
        case kMotion:
            m_pMotionArea->DragEnd(pt);
            return std::nullopt;
        case kTamper:
        case kPrivacy:
            return ReleaseArea(mode, pt);
        default:
            return std::nullopt;
    }
}

// Ends whichever gesture is active and resets its state, so the next hover starts afresh. At most
// one branch runs, tested in the order resize, move, draw.
CPreviewAreaEditor::Cursor CPreviewAreaEditor::ReleaseArea(int mode, QPoint pt) {
    const bool snap = mode == kTamper;
    if (m_iZoomRect >= 0) {
        QRect& rc = m_rcArea[m_iZoomRect];
        // A resize may end with crossed edges. In tamper mode, left 50 and right 35 round to 48
        // and 32, and Normalized swaps them to 32..48.
        rc = Normalized(snap ? Snapped(rc) : rc);
        m_iZoomRect = -1;
        m_bZooming = false;
        m_iZoomType = -1;
        return std::nullopt;
    }
    if (m_iMoveRect >= 0) {
        if (snap) {
            // Both edges of an axis have moved by the same amount, so a rectangle whose edges were
            // multiples of 16 keeps its size: 37..69 becomes 32..64.
            m_rcArea[m_iMoveRect] = Snapped(m_rcArea[m_iMoveRect]);
        }
        m_iMoveRect = -1;
        return Qt::OpenHandCursor;
    }
    if (m_bDrawing) {
        QPoint end = ClampToPreview(pt);
        if (snap) {
            end = QPoint(Snap(end.x()), Snap(end.y()));
        }
        m_ptDrawEnd = end;
        QRect drawn;
        drawn.setCoords(m_ptDrawStart.x(), m_ptDrawStart.y(), m_ptDrawEnd.x(), m_ptDrawEnd.y());
        drawn = Normalized(drawn);
        // A click without a drag gives left equal to right, so it is not valid: nothing is stored
        // and the selection is dropped.
        if (IsValid(drawn)) {
            m_rcArea[m_iNewRect] = drawn;
        } else {
            *m_iSelRect = -1;
        }
        m_bDrawing = false;
    }
    return std::nullopt;
}

Qt::CursorShape CPreviewAreaEditor::ReadyForZoom(QPoint pt) {
    const int selected = *m_iSelRect;
    if (selected >= 0 && selected < kAreaCount) {
        const QRect& rc = m_rcArea[selected];
        if (TooSmallToGrab(rc)) {
            *m_iSelRect = -1;
            return Qt::ArrowCursor;
        }
        m_iZoomType = -1;
        // Corners come before the middles in the table, so on a small rectangle, where the areas
        // overlap, a corner wins.
        for (int type = 0; type < 8; ++type) {
            if (HandleArea(rc, type).contains(pt)) {
                m_iZoomType = type;
                m_iZoomRect = selected;
                return kHandles[type].cursor;
            }
        }
    }
    m_iZoomRect = -1;
    m_iZoomType = -1;
    return m_bInRect ? Qt::OpenHandCursor : Qt::ArrowCursor;
}

// Shifts the left and top edges, stops them at the limits and rebuilds the other two from the
// size. With left 90, right 99, dx 8 and iMaxX 101, the right side would reach 108, so left
// becomes 91 and right 100.
void CPreviewAreaEditor::MoveRect(QRect& rc, int dx, int dy, int iMaxX, int iMaxY) {
    const int w = rc.right() + 1 - rc.left();
    const int h = rc.bottom() + 1 - rc.top();
    int left = rc.left() + dx;
    if (left <= 0) {
        left = 0;
    } else if (rc.right() + 1 + dx > iMaxX) {
        left = iMaxX - w;
    }
    int top = rc.top() + dy;
    if (top <= 0) {
        top = 0;
    } else if (rc.bottom() + 1 + dy > iMaxY) {
        top = iMaxY - h;
    }
    rc.setCoords(left, top, left + w - 1, top + h - 1);
}

// An entry has no flag of its own: being free means failing IsValid, so valid rectangles may lie
// anywhere in the array with gaps between them.
int CPreviewAreaEditor::GetEmptyRect() const {
    for (int i = 0; i < kAreaCount; ++i) {
        if (!IsValid(m_rcArea[i])) {
            return i;
        }
    }
    return -1;
}

int CPreviewAreaEditor::GetValidRectCount() const {
    return static_cast<int>(std::count_if(m_rcArea, m_rcArea + kAreaCount, &CPreviewAreaEditor::IsValid));
}

QRect CPreviewAreaEditor::Normalized(const QRect& rc) {
    // Not QRect::normalized(): it moves swapped edges by a pixel each, which
    // would take a tamper corner off its 16-pixel grid.
    QRect out;
    out.setCoords(std::min(rc.left(), rc.right()), std::min(rc.top(), rc.bottom()), std::max(rc.left(), rc.right()),
                  std::max(rc.top(), rc.bottom()));
    return out;
}

bool CPreviewAreaEditor::AnyAreaContains(QPoint pt) const {
    return std::any_of(m_rcArea, m_rcArea + kAreaCount, [pt](const QRect& rc) { return rc.contains(pt); });
}

// Both ends are inclusive: on a preview 640 wide, x may become 640, which is why the moving limit
// is the width plus 1.
QPoint CPreviewAreaEditor::ClampToPreview(QPoint pt) const {
    return QPoint(std::min(std::max(pt.x(), 0), *m_iWidth), std::min(std::max(pt.y(), 0), *m_iHeight));
}

// Each corner rounds down by itself: (37,50)-(100,90) becomes (32,48)-(96,80).
QRect CPreviewAreaEditor::Snapped(const QRect& rc) {
    QRect out;
    out.setCoords(Snap(rc.left()), Snap(rc.top()), Snap(rc.right()), Snap(rc.bottom()));
    return out;
}
