/*
 * Keeps the shapes an operator edits over a preview and converts them between preview pixels and
 * device records. For rectangles, Press, Move and Release form one gesture: Press chooses between
 * resizing, moving and drawing, Move changes the stored rectangle live, and Release snaps or
 * orders its edges and ends the gesture. A Move outside a gesture looks for a resize handle under
 * the pointer, and the next Press relies on what it found. Lines and polygons work differently: an
 * operation and an index are set first, and Release records a point. All rectangle modes share one
 * array, so its content depends on the mode that loaded it.
 */
#include "preview/CPreviewShapeModel.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace YKConfig {

namespace {

// Upper limit for the records of struMotionArea that are read or written, whatever count the
// caller gives.
constexpr int kShapeAreaRecords = NET_DVR_MAX_MOTION_AREA;

// Integer division drops the remainder, so a point anywhere inside a cell goes to that cell's left
// or top line, even one pixel before the next line.
int ShapeSnap(int v) { return v / CPreviewShapeModel::kCell * CPreviewShapeModel::kCell; }

// A default QRect has right and bottom at -1. The getters that write 2 * (right - left) would then
// store -2, which is 65534 in a WORD; with all coordinates 0 they store 0.
QRect ShapeZeroed() {
    QRect r;
    r.setCoords(0, 0, 0, 0);
    return r;
}

// The right and bottom are taken as given. The QRect constructor with a width would put right at
// left + width - 1, one less than the conversions here count on.
QRect ShapeCoords(int l, int t, int r, int b) {
    QRect rect;
    rect.setCoords(l, t, r, b);
    return rect;
}

QRect ShapeNormalised(const QPoint& a, const QPoint& b) {
    return ShapeCoords(std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::max(a.x(), b.x()), std::max(a.y(), b.y()));
}

// A device's float times a widget size, truncated; a value no int holds
// (infinite, not a number, out of range) becomes 0 rather than undefined.
int ShapeTruncate(double v) {
    // Comparisons with a not-a-number value are false, so the negated form catches it together
    // with the infinities.
    if (!(v > -2147483648.0 && v < 2147483648.0)) {
        return 0;
    }
    return static_cast<int>(v);
}

int ShapeClampAreaCount(int count) { return std::clamp(count, 0, kShapeAreaRecords); }

// A text field of the device, which may fill its whole size without a zero
// byte: cut at the first zero or at the size, held with a terminator.
QByteArray ShapeFieldText(const char* field, size_t size) {
    // No zero byte within the field means that the text fills it, and the whole size is taken.
    const void* end = std::memchr(field, 0, size);
    const size_t len = end ? static_cast<size_t>(static_cast<const char*>(end) - field) : size;
    return QByteArray(field, static_cast<int>(len));
}

// Device coordinates are twice the preview's. The far edge is halved after the addition: x 3 and w
// 3 give edges 1 and 3, whereas halving the width by itself would give 1 and 2. An odd device
// coordinate comes back one lower when saved.
QRect ShapeHalfRect(int x, int y, int w, int h) { return ShapeCoords(x / 2, y / 2, (x + w) / 2, (y + h) / 2); }

}  // namespace

CPreviewShapeModel::CPreviewShapeModel() { m_rects.fill(ShapeZeroed()); }

// Height and rows change together so that a row stays 16 pixels high: 288 / 18 and 240 / 15.
// Rectangles already stored are not rescaled.
void CPreviewShapeModel::SetPreviewSize(int standard) {
    m_iRefHeight = standard == 0 ? 288 : 240;
    m_iGridRows = standard == 0 ? 18 : 15;
}

// The value is stored as given; the functions that walk the grid clamp it before use.
void CPreviewShapeModel::SetGridRows(int rows) { m_iGridRows = rows; }

// Edges belong to the rectangle, but one without extent or with swapped edges contains nothing. A
// cleared slot is therefore not hit by a click at 0,0.
bool CPreviewShapeModel::Contains(const QRect& r, const QPoint& pt) {
    return r.left() < r.right() && r.top() < r.bottom() && pt.x() >= r.left() && pt.x() <= r.right() &&
           pt.y() >= r.top() && pt.y() <= r.bottom();
}

// The upper bounds are included, so an area can reach the picture's far edge: y may be 288 at a
// height of 288.
QPoint CPreviewShapeModel::ClampToPicture(const QPoint& pt) const {
    return QPoint(std::clamp(pt.x(), 0, kRefWidth), std::clamp(pt.y(), 0, m_iRefHeight));
}

void CPreviewShapeModel::ClearRect() {
    m_rects.fill(ShapeZeroed());
    m_iSelected = -1;
}

// A slot counts as used when both extents are positive. Cleared, default and inverted rectangles
// all count as free, as does an index outside the array.
bool CPreviewShapeModel::RectValid(int i) const {
    if (i < 0 || i >= kRectCount) {
        return false;
    }
    const QRect& r = m_rects[static_cast<size_t>(i)];
    return r.left() < r.right() && r.top() < r.bottom();
}

int CPreviewShapeModel::GetEmptyRect(int mode) const {
    // In this mode the slot is fixed by the chosen area, whether or not it is already in use.
    if (mode == kRoi) {
        return m_iCurAreaIndex;
    }
    for (int i = 0; i < kRectCount; ++i) {
        if (!RectValid(i)) {
            return i;
        }
    }
    return -1;
}

int CPreviewShapeModel::GetValidRectCount() const {
    int n = 0;
    for (int i = 0; i < kRectCount; ++i) {
        n += RectValid(i) ? 1 : 0;
    }
    return n;
}

void CPreviewShapeModel::SetRect(int i, const QRect& rect) {
    if (i >= 0 && i < kRectCount) {
        m_rects[static_cast<size_t>(i)] = rect;
    }
}

// Shifts the rectangle and keeps its size, stopping at the bounds. With edges 10 and 29 and a
// bound of 100, a dx of 5 gives 15 to 34; a dx of 80 would end past the bound, so the result is 80
// to 99. One wider than the bound is put at left 0.
void CPreviewShapeModel::MoveRect(QRect& rect, int dx, int dy, int boundWidth, int boundHeight) {
    const int width = rect.right() - rect.left() + 1;
    const int height = rect.bottom() - rect.top() + 1;
    int left;
    if (width > boundWidth || rect.left() + dx <= 0) {
        left = 0;
    } else if (rect.right() + dx + 1 <= boundWidth) {
        left = rect.left() + dx;
    } else {
        left = boundWidth - width;
    }
    int top;
    if (rect.top() + dy <= 0) {
        top = 0;
    } else if (rect.bottom() + dy + 1 <= boundHeight) {
        top = rect.top() + dy;
    } else {
        top = boundHeight - height;
    }
    rect.setCoords(left, top, left + width - 1, top + height - 1);
}

// Names the slot a new rectangle goes into, or -1 when the mode allows no more.
int CPreviewShapeModel::DrawTarget(int mode) const {
    switch (mode) {
        case kMotion:
            return GetEmptyRect(mode);
        case kTamper:
        case kBacklight:
            // With no valid rectangle the first free slot is 0, the one GetHideAlarmArea and
            // GetBackLightPlace read.
            return GetValidRectCount() > 0 ? -1 : GetEmptyRect(mode);
        case kPrivacy:
            // With at most three masks in use, the first free slot is 3 or lower, which keeps new
            // masks within the four slots that are drawn.
            return GetValidRectCount() > 3 ? -1 : GetEmptyRect(mode);
        case kRoi:
            return GetValidRectCount() > 3 || !AreaIndexInStore() ? -1 : m_iCurAreaIndex;
        case kMotionExpert:
            // The new area takes the chosen index rather than the free slot; the search for a free
            // one just tests whether the array is full.
            return m_iCurAreaIndex > 7 || !AreaIndexInStore() || GetEmptyRect(mode) < 0 ? -1 : m_iCurAreaIndex;
        default:
            return -1;
    }
}

// Starts a gesture by testing resize, then move, then draw. An empty result means that no cursor
// is requested.
CPreviewShapeModel::Cursor CPreviewShapeModel::Press(int mode, bool editable, const QPoint& pt) {
    if (!editable || mode == kNone) {
        return Qt::ArrowCursor;
    }
    if (mode == kOsd || mode == kLine || mode == kPolygon) {
        return std::nullopt;
    }
    if (mode == kAtm) {
        if (Contains(m_rects[0], pt)) {
            m_bAtmDragging = true;
            m_ptAtmLast = pt;
            return Qt::ClosedHandCursor;
        }
        return std::nullopt;
    }
    // Handle zones reach into the rectangle, so this has to come before the hit test, or grabbing
    // a handle would start a move. The index was set by an earlier Move over the handle; a Press
    // without one cannot start a resize.
    if (m_iResizeIndex >= 0) {
        m_bResizeArmed = true;
        m_ptResizeLast = pt;
        return std::nullopt;
    }
    int found = -1;
    // In the area modes just the chosen area can be grabbed. Elsewhere the lowest slot wins where
    // rectangles overlap.
    if (IsAreaMode(mode)) {
        if (AreaIndexInStore() && Contains(m_rects[static_cast<size_t>(m_iCurAreaIndex)], pt)) {
            found = m_iCurAreaIndex;
        }
    } else {
        for (int i = 0; i < kRectCount && found < 0; ++i) {
            if (Contains(m_rects[static_cast<size_t>(i)], pt)) {
                found = i;
            }
        }
    }
    if (found >= 0) {
        m_iMoveIndex = found;
        m_iSelected = found;
    }
    // A move index still set from an earlier press keeps that move going, even when this press
    // hits no rectangle.
    if (found >= 0 || m_iMoveIndex >= 0) {
        m_ptMoveLast = pt;
        return Qt::ClosedHandCursor;
    }
    // Pressing on free ground drops the selection even if the mode has no slot left to draw in.
    m_iSelected = -1;
    const int target = DrawTarget(mode);
    if (target < 0) {
        return std::nullopt;
    }
    m_bDrawing = true;
    m_iDrawIndex = target;
    m_iSelected = target;
    const QPoint fixed = IsGridMode(mode) ? QPoint(ShapeSnap(pt.x()), ShapeSnap(pt.y())) : pt;
    m_ptFixed = fixed;
    // Both corners start on the same point, so the slot stays invalid until a Move gives it an
    // extent.
    m_rects[static_cast<size_t>(target)] = ShapeCoords(fixed.x(), fixed.y(), fixed.x(), fixed.y());
    return std::nullopt;
}

CPreviewShapeModel::Cursor CPreviewShapeModel::Move(int mode, bool editable, const QPoint& pt) {
    if (!editable || mode == kNone) {
        return Qt::ArrowCursor;
    }
    if (mode == kOsd || mode == kLine || mode == kPolygon) {
        return std::nullopt;
    }
    if (mode == kAtm) {
        // The drag pauses while the pointer is outside the rectangle. The last point is not
        // updated then, so on return the whole distance is applied at once.
        if (Contains(m_rects[0], pt) && m_bAtmDragging) {
            MoveRect(m_rects[0], pt.x() - m_ptAtmLast.x(), pt.y() - m_ptAtmLast.y(), kRefWidth + 1, m_iRefHeight + 1);
            m_ptAtmLast = pt;
            return std::nullopt;
        }
        return Qt::ArrowCursor;
    }
    // Remembered for ReadyForZoom, which chooses between the open hand and the arrow by it.
    if (IsAreaMode(mode)) {
        m_bPointerOver = AreaIndexInStore() && Contains(m_rects[static_cast<size_t>(m_iCurAreaIndex)], pt);
    } else {
        m_bPointerOver = std::any_of(m_rects.begin(), m_rects.end(), [&](const QRect& r) { return Contains(r, pt); });
    }
    if (m_bDrawing && m_iDrawIndex >= 0) {
        QPoint p = ClampToPicture(pt);
        if (IsGridMode(mode)) {
            p = QPoint(ShapeSnap(p.x()), ShapeSnap(p.y()));
        }
        QRect& r = m_rects[static_cast<size_t>(m_iDrawIndex)];
        // The start corner stays put, so dragging left or up leaves right before left. Release
        // puts the edges in order.
        r.setRight(p.x());
        r.setBottom(p.y());
        return std::nullopt;
    }
    if (m_iMoveIndex >= 0) {
        const int dx = pt.x() - m_ptMoveLast.x();
        const int dy = pt.y() - m_ptMoveLast.y();
        if (!IsAreaMode(mode)) {
            // Coordinates run from 0 to kRefWidth inclusive, which makes kRefWidth + 1 columns;
            // MoveRect expects that count as its bound.
            MoveRect(m_rects[static_cast<size_t>(m_iMoveIndex)], dx, dy, kRefWidth + 1, m_iRefHeight + 1);
        } else if (m_iMoveIndex == m_iCurAreaIndex) {
            MoveRect(m_rects[static_cast<size_t>(m_iMoveIndex)], dx, dy, kRefWidth - 1, m_iRefHeight);
        }
        // The offsets are relative to the previous event, so the point has to advance with each
        // one, or the same distance would be added again.
        m_ptMoveLast = pt;
        return std::nullopt;
    }
    if (m_bResizeArmed && m_iResizeIndex >= 0) {
        const int dx = pt.x() - m_ptResizeLast.x();
        const int dy = pt.y() - m_ptResizeLast.y();
        m_ptResizeLast = pt;
        QRect& r = m_rects[static_cast<size_t>(m_iResizeIndex)];
        int l, t, rr, b;
        r.getCoords(&l, &t, &rr, &b);
        const bool always = IsAreaMode(mode);
        // Kinds 0 to 3 are the corners top-left, bottom-left, top-right and bottom-right; 4 to 7
        // are the left, top, right and bottom edges. A corner moves two edges and an edge kind
        // moves one. The numbers are the positions in the zones table of ReadyForZoom.
        const bool moveLeft = m_iResizeKind == 0 || m_iResizeKind == 1 || m_iResizeKind == 4;
        const bool moveRight = m_iResizeKind == 2 || m_iResizeKind == 3 || m_iResizeKind == 6;
        const bool moveTop = m_iResizeKind == 0 || m_iResizeKind == 2 || m_iResizeKind == 5;
        const bool moveBottom = m_iResizeKind == 1 || m_iResizeKind == 3 || m_iResizeKind == 7;
        // Outside the area modes an edge may not reach its opposite: with left 10, right 20 and dx
        // 12 the step is dropped and left stays 10. In the area modes it may cross, and Release
        // orders the edges afterwards.
        if (moveLeft && (always || l + dx < rr)) {
            l += dx;
        }
        if (moveRight && (always || rr + dx > l)) {
            rr += dx;
        }
        if (moveTop && (always || t + dy < b)) {
            t += dy;
        }
        if (moveBottom && (always || b + dy > t)) {
            b += dy;
        }
        auto clampX = [](int x) { return x <= 0 ? 0 : (x >= kRefWidth ? kRefWidth : x); };
        auto clampY = [this](int y) { return y <= 0 ? 0 : (y > m_iRefHeight ? m_iRefHeight : y); };
        r.setCoords(clampX(l), clampY(t), clampX(rr), clampY(b));
        return std::nullopt;
    }
    // No gesture is under way, so this is a hover: look for a handle and prepare the resize for
    // the next Press.
    return ReadyForZoom(pt);
}

Qt::CursorShape CPreviewShapeModel::ReadyForZoom(const QPoint& pt) {
    // Forgetting the handle matters as much as finding one: a stale resize index would turn the
    // next Press into a resize.
    auto none = [this]() {
        m_iResizeIndex = -1;
        m_iResizeKind = -1;
        return m_bPointerOver ? Qt::OpenHandCursor : Qt::ArrowCursor;
    };
    if (m_iSelected < 0 || m_iSelected >= kRectCount) {
        return none();
    }
    int l, t, r, b;
    m_rects[static_cast<size_t>(m_iSelected)].getCoords(&l, &t, &r, &b);
    // A selection less than two pixels wide or high, such as a cleared slot with 0 + 1 - 0 = 1,
    // has no handles and loses its selected state here.
    if (std::abs(r + 1 - l) < 2 || std::abs(b + 1 - t) < 2) {
        m_iSelected = -1;
        m_iResizeIndex = -1;
        m_iResizeKind = -1;
        return Qt::ArrowCursor;
    }
    // Start points of the 8 x 8 grab zones around the corners and edge middles. A left edge at 100
    // gives 96 to 103. The limit at 0 keeps zones reachable for an area on the picture's edge:
    // left 0 gives 0 to 7.
    const QPoint zones[8] = {
        {std::max(l - 4, 0), std::max(t - 4, 0)},
        {std::max(l - 4, 0), b - 4 <= 0 ? b : b - 4},
        {std::max(r - 4, 0), std::max(t - 4, 0)},
        {std::max(r - 4, 0), std::max(b - 4, 0)},
        {std::max(l - 4, 0), (t + b) / 2 - 2},
        {(l + r) / 2 - 2, std::max(t - 4, 0)},
        {r - 4, (t + b) / 2 - 2},
        {(l + r) / 2 - 2, std::max(b - 4, 0)},
    };
    static constexpr Qt::CursorShape kCursors[8] = {Qt::SizeFDiagCursor, Qt::SizeBDiagCursor, Qt::SizeBDiagCursor,
                                                    Qt::SizeFDiagCursor, Qt::SizeHorCursor,   Qt::SizeVerCursor,
                                                    Qt::SizeHorCursor,   Qt::SizeVerCursor};
    // The first match wins. Corners come first in the table, so on a small rectangle with
    // overlapping zones a corner is preferred to an edge.
    for (int k = 0; k < 8; ++k) {
        const QPoint& z = zones[k];
        if (pt.x() >= z.x() && pt.x() <= z.x() + 7 && pt.y() >= z.y() && pt.y() <= z.y() + 7) {
            m_iResizeKind = k;
            m_iResizeIndex = m_iSelected;
            return kCursors[k];
        }
    }
    return none();
}

// Ends the gesture. The branches are tested in the same order as in Press, and the indexes are
// reset so that the next Move is a hover again.
CPreviewShapeModel::Cursor CPreviewShapeModel::Release(int mode, bool editable, const QPoint& pt, const QSize& widget,
                                                       Qt::MouseButton button) {
    if (!editable || mode == kNone) {
        return Qt::ArrowCursor;
    }
    if (mode == kOsd) {
        return std::nullopt;
    }
    if (mode == kAtm) {
        if (m_bAtmDragging) {
            m_bAtmDragging = false;
            return Qt::OpenHandCursor;
        }
        return std::nullopt;
    }
    if (mode == kLine) {
        ReleaseLine(pt, widget, button);
        return std::nullopt;
    }
    if (mode == kPolygon) {
        ReleasePolygon(pt, widget);
        return std::nullopt;
    }
    const bool grid = IsGridMode(mode);
    if (m_iResizeIndex >= 0) {
        int l, t, r, b;
        m_rects[static_cast<size_t>(m_iResizeIndex)].getCoords(&l, &t, &r, &b);
        if (grid) {
            l = ShapeSnap(l);
            t = ShapeSnap(t);
            r = ShapeSnap(r);
            b = ShapeSnap(b);
        }
        // Orders the edges after a resize that crossed over. In the grid modes two edges within
        // the same cell snap to the same line; the rectangle then has no extent and its slot
        // counts as free.
        m_rects[static_cast<size_t>(m_iResizeIndex)] = ShapeNormalised(QPoint(l, t), QPoint(r, b));
        m_iResizeIndex = -1;
        m_bResizeArmed = false;
        m_iResizeKind = -1;
        return std::nullopt;
    }
    if (m_iMoveIndex >= 0) {
        // Moving shifts both edges equally, so an area that lay on the grid keeps its size when
        // both are snapped down.
        if (grid) {
            int l, t, r, b;
            m_rects[static_cast<size_t>(m_iMoveIndex)].getCoords(&l, &t, &r, &b);
            m_rects[static_cast<size_t>(m_iMoveIndex)] =
                ShapeCoords(ShapeSnap(l), ShapeSnap(t), ShapeSnap(r), ShapeSnap(b));
        }
        m_iMoveIndex = -1;
        return Qt::OpenHandCursor;
    }
    if (m_bDrawing) {
        QPoint p = ClampToPicture(pt);
        if (grid) {
            p = QPoint(ShapeSnap(p.x()), ShapeSnap(p.y()));
        }
        // Built from the remembered start corner and the release point, not from the live
        // rectangle, so the result is ordered whichever way the drag went.
        const QRect r = ShapeNormalised(m_ptFixed, p);
        if (r.left() < r.right() && r.top() < r.bottom()) {
            m_rects[static_cast<size_t>(m_iDrawIndex)] = r;
        } else {
            // A click without extent selects nothing.
            m_iSelected = -1;
        }
        m_bDrawing = false;
        m_iDrawIndex = -1;
    }
    return std::nullopt;
}

// Sets the end point of the chosen line; its start stays as the record held it. Anything but a
// left button release inside the widget during a draw operation is ignored.
void CPreviewShapeModel::ReleaseLine(const QPoint& pt, const QSize& widget, Qt::MouseButton button) {
    if (m_iOperate != kOperateDraw || button != Qt::LeftButton || pt.x() < 0 || pt.y() < 0 ||
        pt.x() > widget.width() - 1 || pt.y() > widget.height() - 1 || m_lines.size() > kMaxLines || m_iCurLine < 0 ||
        m_iCurLine >= m_lines.size()) {
        return;
    }
    tagKELO_LINE_EX& line = m_lines[m_iCurLine];
    // Points are stored as fractions of the reference picture: y 144 at a height of 288 becomes
    // 0.5.
    line.fEndX = static_cast<float>(pt.x()) / static_cast<float>(kRefWidth);
    line.fEndY = static_cast<float>(pt.y()) / static_cast<float>(m_iRefHeight);
    // An end on the start clears the line. The draw operation stays active, so the next release
    // can try again.
    if (line.fEndX == line.fStartX && line.fEndY == line.fStartY) {
        line.fStartX = line.fStartY = line.fEndX = line.fEndY = 0.0f;
        return;
    }
    const float dy = line.fEndY - line.fStartY;
    // Keeps a line from being almost horizontal. From a start of 0.500, an end of 0.503 becomes
    // 0.507 and one of 0.498 becomes 0.493; an exactly level line takes the second branch and also
    // gets 0.493.
    if (std::fabs(dy) < 0.007f) {
        line.fEndY = dy > 0.0f ? line.fStartY + 0.007f : line.fStartY - 0.007f;
    }
    // One finished line ends the operation; another needs a new call to OnBtnDrawLine or
    // SetLineOperate.
    m_iOperate = kOperateNone;
}

// Each accepted release appends one corner, and drawing goes on between releases.
void CPreviewShapeModel::ReleasePolygon(const QPoint& pt, const QSize& widget) {
    if (m_iOperate != kOperateDraw || pt.x() < 0 || pt.y() < 0 || pt.x() > widget.width() - 1 ||
        pt.y() > widget.height() - 1 || m_iCurPolygon < 0 || m_iCurPolygon >= m_polygons.size()) {
        return;
    }
    tagKELO_POLYGON_EX& polygon = m_polygons[m_iCurPolygon];
    // A count the supplier sent past the four points counts as full.
    if (polygon.dwPointNum >= kMaxPolygonPoints) {
        // The release after the last possible corner stores nothing and just ends the drawing.
        m_iOperate = kOperateNone;
        return;
    }
    // The count doubles as the index of the next free point, so it is raised after both
    // coordinates are written.
    tagKELO_POLYGON_POINT& point = polygon.struPoint[polygon.dwPointNum];
    point.fX = static_cast<float>(pt.x()) / static_cast<float>(kRefWidth);
    point.fY = static_cast<float>(pt.y()) / static_cast<float>(m_iRefHeight);
    ++polygon.dwPointNum;
}

// The other slots are cleared first, so the full picture is the one area left, and it is selected
// for resizing.
void CPreviewShapeModel::OnBtnWholeArea() {
    m_rects.fill(ShapeZeroed());
    // The picture's own height: a fixed 288 would claim 576 device rows of
    // a 480-row NTSC picture.
    m_rects[0] = ShapeCoords(0, 0, kRefWidth, m_iRefHeight);
    m_iSelected = 0;
}

void CPreviewShapeModel::OnBtnDelet() {
    if (m_iSelected >= 0 && m_iSelected < kRectCount) {
        m_rects[static_cast<size_t>(m_iSelected)] = ShapeZeroed();
        m_iSelected = -1;
    }
}

// Rectangles are cleared in every mode, lines and polygons just in their own.
void CPreviewShapeModel::OnBtnDeletAll(int mode) {
    ClearRect();
    if (mode == kLine) {
        m_iOperate = kOperateDeleteAll;
        m_iCurLine = 0;
        m_iCurIndex = 0;
        DelAllLine();
    } else if (mode == kPolygon) {
        m_iOperate = kOperateDeleteAll;
        m_iCurPolygon = 0;
        m_iCurIndex = 0;
        DelAllPolygon();
    }
}

void CPreviewShapeModel::SetLineStruct(const QVector<tagKELO_LINE_EX>& lines) {
    m_lines = lines;
    if (!m_lines.isEmpty()) {
        m_iCurIndex = 0;
    }
}

// Appends to the caller's list; entries already in it stay in front.
void CPreviewShapeModel::GetLineInfo(QVector<tagKELO_LINE_EX>& out) const { out += m_lines; }

void CPreviewShapeModel::SetPolygonStruct(const QVector<tagKELO_POLYGON_EX>& polygons) {
    m_polygons = polygons;
    if (!m_polygons.isEmpty()) {
        m_iCurIndex = 0;
    }
}

void CPreviewShapeModel::GetPolygonInfo(QVector<tagKELO_POLYGON_EX>& out) const { out += m_polygons; }

// The index is kept twice: m_iCurLine is the target for drawing, while m_iCurIndex is the target
// for deleting and is reset to -1 once a deletion has run.
void CPreviewShapeModel::SetLineOperate(int mode, int operation, int index) {
    if (mode != kLine) {
        return;
    }
    m_iOperate = operation;
    m_iCurLine = index;
    m_iCurIndex = index;
    if (operation == kOperateDeleteAll) {
        DelAllLine();
    } else if (operation == kOperateDelete) {
        DelLine();
    }
}

void CPreviewShapeModel::SetPolygonOperate(int mode, int operation, int index) {
    if (mode != kPolygon) {
        return;
    }
    m_iOperate = operation;
    m_iCurPolygon = index;
    m_iCurIndex = index;
    if (operation == kOperateDeleteAll) {
        DelAllPolygon();
    } else if (operation == kOperateDelete && index != -1) {
        DelPolygon();
    }
}

void CPreviewShapeModel::DelLine() {
    if (m_iCurIndex == -1) {
        return;
    }
    if (m_iCurIndex >= 0 && m_iCurIndex < m_lines.size()) {
        // The record is blanked but stays in the list, so the lines after it keep their indexes.
        m_lines[m_iCurIndex] = tagKELO_LINE_EX{};
    }
    m_iCurIndex = -1;
}

void CPreviewShapeModel::DelAllLine() {
    std::fill(m_lines.begin(), m_lines.end(), tagKELO_LINE_EX{});
    m_iCurIndex = -1;
}

// Clears the corner count and the points; the other fields of the record stay as they were. The
// list keeps its length here too.
void CPreviewShapeModel::DelPolygon() {
    if (m_iCurIndex == -1) {
        return;
    }
    if (m_iCurIndex >= 0 && m_iCurIndex < m_polygons.size()) {
        tagKELO_POLYGON_EX& polygon = m_polygons[m_iCurIndex];
        polygon.dwPointNum = 0;
        std::memset(polygon.struPoint, 0, sizeof(polygon.struPoint));
    }
    m_iCurIndex = -1;
}

void CPreviewShapeModel::DelAllPolygon() {
    for (tagKELO_POLYGON_EX& polygon : m_polygons) {
        polygon.dwPointNum = 0;
        std::memset(polygon.struPoint, 0, sizeof(polygon.struPoint));
    }
    m_iCurIndex = -1;
}

// Prepares ReleaseLine for the given line; the record itself is not changed yet.
void CPreviewShapeModel::OnBtnDrawLine(int mode, int iID) {
    if (mode == kLine) {
        m_iOperate = kOperateDraw;
        m_iCurLine = iID;
        m_iCurIndex = iID;
    }
}

void CPreviewShapeModel::OnBtnDrawRegion(int mode, int iID) {
    if (mode == kPolygon) {
        m_iOperate = kOperateDraw;
        m_iCurPolygon = iID;
        m_iCurIndex = iID;
    }
}

void CPreviewShapeModel::OnBtnDrawDelet(int mode, int iID) {
    // Both calls are made, but each returns at once unless the mode is its own, so at most one
    // deletes.
    SetLineOperate(mode, kOperateDelete, iID);
    SetPolygonOperate(mode, kOperateDelete, iID);
}

void CPreviewShapeModel::OnBtnSelect(int mode, int iID) {
    if (mode == kPolygon) {
        // Any operation other than drawing makes ReleaseLine and ReleasePolygon ignore clicks, so
        // a selected shape is not altered by them.
        m_iOperate = kOperateSelect;
        m_iCurPolygon = iID;
        m_iCurIndex = iID;
    } else if (mode == kLine) {
        m_iOperate = kOperateSelect;
        m_iCurLine = iID;
        m_iCurIndex = iID;
    }
}

// Gives each set cell a rectangle of its own; neighbours are not merged. The cell in row 2, column
// 3 covers 3 to 4 cells across and 2 to 3 down. Slots are filled from 0 without gaps.
void CPreviewShapeModel::GridFromCopy() {
    m_rects.fill(ShapeZeroed());
    // Limits the rows to what the array can hold at one rectangle per cell, since the row count is
    // stored unchecked.
    const int rows = std::clamp(m_iGridRows, 0, kRectCount / kGridColumns);
    int next = 0;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < kGridColumns; ++c) {
            if (m_grid[r][c] != 0 && next < kRectCount) {
                m_rects[static_cast<size_t>(next++)] =
                    ShapeCoords(kCell * c, kCell * r, kCell * c + kCell, kCell * r + kCell);
            }
        }
    }
}

void CPreviewShapeModel::SetDrawMotionAreaParam(bool /*enable*/, const NET_DVR_PICCFG_V40& picture) {
    // Copies as many bytes as m_grid has, so its layout must match byMotionScope, including the
    // columns the preview does not show.
    std::memcpy(m_grid, picture.struMotion.byMotionScope, sizeof(m_grid));
    GridFromCopy();
}

void CPreviewShapeModel::TranMotionScopeToRectArea() { GridFromCopy(); }

// The reverse of GridFromCopy. It has to run before GetMotionPlace, which copies the grid and does
// not look at the rectangles.
void CPreviewShapeModel::TransRectAreaToMotionScope() {
    std::memset(m_grid, 0, sizeof(m_grid));
    // Looks at as many slots as the picture has cells, which covers all those GridFromCopy can
    // fill.
    const int entries = std::clamp(m_iGridRows, 0, kRectCount / kGridColumns) * kGridColumns;
    for (int i = 0; i < entries; ++i) {
        const QRect& rect = m_rects[static_cast<size_t>(i)];
        // The far edges are exclusive: an area from 3 to 5 cells across marks columns 3 and 4. The
        // limits 64 and 96 keep the writes inside the grid.
        const int t = std::max(rect.top() / kCell, 0);
        const int b = std::min(rect.bottom() / kCell, 64);
        const int l = std::max(rect.left() / kCell, 0);
        const int r = std::min(rect.right() / kCell, 96);
        // Cleared slots give equal edges and are skipped. Without this test, swapped edges would
        // turn r - l into a huge size for memset.
        if (t < b && l < r) {
            for (int row = t; row < b; ++row) {
                std::memset(&m_grid[row][l], 1, static_cast<size_t>(r - l));
            }
        }
    }
}

void CPreviewShapeModel::GetMotionPlace(NET_DVR_PICCFG_V40& picture, int rows) const {
    const int n = std::clamp(rows, 0, 64);
    for (int r = 0; r < n; ++r) {
        // Copies the visible columns alone, so the remaining columns and rows of the caller's
        // record keep their values.
        std::memcpy(picture.struMotion.byMotionScope[r], m_grid[r], kGridColumns);
    }
}

void CPreviewShapeModel::SetMotionExRect(const NET_DVR_PICCFG_V40& picture, int count, const QSize& widget) {
    for (int i = 0; i < kShapeAreaRecords; ++i) {
        // A default rectangle rather than a zeroed one: GetMotionExPlace adds 1 to right - left,
        // so this gives a width of 0, where a zeroed one would save as one pixel.
        m_rects[static_cast<size_t>(i)] = QRect();
    }
    const double w = widget.width();
    const double h = widget.height();
    const int n = ShapeClampAreaCount(count);
    for (int i = 0; i < n; ++i) {
        const NET_DVR_MOTION_AREA_V40& area = picture.struMotion.struMotionArea[i];
        const int left = ShapeTruncate(area.fX * w);
        const int top = ShapeTruncate(area.fY * h);
        // The last pixel is included here. On a widget 352 wide, fX 0.25 and fWidth 0.5 give left
        // 88 and right 88 + 176 - 1 = 263; GetMotionExPlace turns that back into 176 / 352 = 0.5.
        m_rects[static_cast<size_t>(i)] = ShapeCoords(left, top, left + ShapeTruncate(area.fWidth * w) - 1,
                                                      top + ShapeTruncate(area.fHeight * h) - 1);
    }
}

void CPreviewShapeModel::GetMotionExPlace(NET_DVR_PICCFG_V40& picture, int count, const QSize& widget) const {
    // A widget without size would mean dividing by zero; the record then stays as it was.
    if (widget.width() <= 0 || widget.height() <= 0) {
        return;
    }
    const float w = static_cast<float>(widget.width());
    const float h = static_cast<float>(widget.height());
    const int n = ShapeClampAreaCount(count);
    for (int i = 0; i < n; ++i) {
        const QRect& r = m_rects[static_cast<size_t>(i)];
        NET_DVR_MOTION_AREA_V40& area = picture.struMotion.struMotionArea[i];
        area.fX = static_cast<float>(r.left()) / w;
        area.fY = static_cast<float>(r.top()) / h;
        area.fWidth = static_cast<float>(r.right() - r.left() + 1) / w;
        area.fHeight = static_cast<float>(r.bottom() - r.top() + 1) / h;
    }
}

void CPreviewShapeModel::ShowDrawTamperAreaParam(bool /*enable*/, const NET_DVR_PICCFG_V40& picture) {
    const NET_DVR_HIDEALARM_V40& tamper = picture.struHideAlarm;
    // This mode has a single area, so the other slots are cleared; DrawTarget would refuse a new
    // area as long as any slot were valid.
    m_rects.fill(ShapeZeroed());
    m_rects[0] = ShapeHalfRect(tamper.wHideAlarmAreaTopLeftX, tamper.wHideAlarmAreaTopLeftY, tamper.wHideAlarmAreaWidth,
                               tamper.wHideAlarmAreaHeight);
}

void CPreviewShapeModel::GetHideAlarmArea(NET_DVR_PICCFG_V40& picture) const {
    const QRect& r = m_rects[0];
    NET_DVR_HIDEALARM_V40& tamper = picture.struHideAlarm;
    tamper.wHideAlarmAreaTopLeftX = static_cast<WORD>(2 * r.left());
    tamper.wHideAlarmAreaTopLeftY = static_cast<WORD>(2 * r.top());
    // No 1 is added, because ShapeHalfRect puts the right edge at x + w. A device x of 100 and
    // width of 60 become 50 to 80 and return as 100 and 60. Adding 1 here would make the area grow
    // with each load and save.
    tamper.wHideAlarmAreaWidth = static_cast<WORD>(2 * (r.right() - r.left()));
    tamper.wHideAlarmAreaHeight = static_cast<WORD>(2 * (r.bottom() - r.top()));
}

void CPreviewShapeModel::SetDrawPrivaceAreaAndOSDParam(bool enable, NET_DVR_PICCFG_V40& picture,
                                                       const NET_DVR_SHOWSTRING_V30& strings,
                                                       const NET_DVR_LOGO_OVERLAYCFG& logo) {
    if (!enable) {
        // Switching the masks off wipes them in the caller's own record, not just in the view.
        std::memset(picture.struShelter, 0, sizeof(picture.struShelter));
    }
    m_rects.fill(ShapeZeroed());
    for (int i = 0; i < NET_DVR_MAX_SHELTERNUM; ++i) {
        const NET_DVR_SHELTER& s = picture.struShelter[i];
        m_rects[static_cast<size_t>(i)] =
            ShapeHalfRect(s.wHideAreaTopLeftX, s.wHideAreaTopLeftY, s.wHideAreaWidth, s.wHideAreaHeight);
    }
    DrawAreaOSD(picture, strings, logo);
}

// Resets positions and texts but leaves the visible flags alone.
void CPreviewShapeModel::ClearOsd() {
    for (SOsdSlot& slot : m_osd) {
        slot.rcPos = QRect(0, 0, 0, 0);
        slot.text.clear();
    }
}

// Slots 0 to 7 take the text lines, 8 the channel name, 9 the date and 10 the logo. The getters
// further down read positions by the same numbers. Positions are halved to preview pixels.
void CPreviewShapeModel::DrawAreaOSD(const NET_DVR_PICCFG_V40& picture, const NET_DVR_SHOWSTRING_V30& strings,
                                     const NET_DVR_LOGO_OVERLAYCFG& logo) {
    ClearOsd();
    for (int i = 0; i < 8; ++i) {
        const NET_DVR_SHOWSTRINGINFO& line = strings.struStringInfo[i];
        SOsdSlot& slot = m_osd[static_cast<size_t>(i)];
        slot.rcPos.moveTo(line.wShowStringTopLeftX / 2, line.wShowStringTopLeftY / 2);
        slot.text = ShapeFieldText(line.sString, sizeof(line.sString));
        slot.visible = line.wShowString == 1;
    }
    SOsdSlot& name = m_osd[8];
    name.rcPos.moveTo(picture.wShowNameTopLeftX / 2, picture.wShowNameTopLeftY / 2);
    if (picture.dwShowChanName == 1) {
        name.text = ShapeFieldText(reinterpret_cast<const char*>(picture.sChanName), sizeof(picture.sChanName));
    }
    name.visible = picture.dwShowChanName == 1;
    SOsdSlot& osd = m_osd[9];
    osd.rcPos.moveTo(picture.wOSDTopLeftX / 2, picture.wOSDTopLeftY / 2);
    if (picture.dwShowOsd == 1) {
        // This slot has no string from the device; the single byte just makes its text non-empty
        // while the display is on.
        osd.text = QByteArray(1, '\x01');
    }
    osd.visible = picture.dwShowOsd == 1;
    if (logo.byEnable == 1) {
        SOsdSlot& slot = m_osd[10];
        slot.text = QByteArray(1, '\x01');
        slot.rcPos.moveTo(static_cast<int>(logo.dwCoordinateX / 2), static_cast<int>(logo.dwCoordinateY / 2));
    }
}

void CPreviewShapeModel::GetHideAreaPlace(NET_DVR_PICCFG_V40& picture) const {
    for (int i = 0; i < NET_DVR_MAX_SHELTERNUM; ++i) {
        const QRect& r = m_rects[static_cast<size_t>(i)];
        NET_DVR_SHELTER& s = picture.struShelter[i];
        s.wHideAreaTopLeftX = static_cast<WORD>(2 * r.left());
        s.wHideAreaTopLeftY = static_cast<WORD>(2 * r.top());
        // Uses the same edge convention as ShapeHalfRect, so an unused mask writes zeros
        // throughout.
        s.wHideAreaWidth = static_cast<WORD>(2 * (r.right() - r.left()));
        s.wHideAreaHeight = static_cast<WORD>(2 * (r.bottom() - r.top()));
    }
}

void CPreviewShapeModel::GetShowNamePlace(NET_DVR_PICCFG_V40& picture) const {
    picture.wShowNameTopLeftX = static_cast<WORD>(2 * m_osd[8].rcPos.x());
    picture.wShowNameTopLeftY = static_cast<WORD>(2 * m_osd[8].rcPos.y());
}

void CPreviewShapeModel::GetOSDCfg(NET_DVR_PICCFG_V40& picture) const {
    picture.wOSDTopLeftX = static_cast<WORD>(2 * m_osd[9].rcPos.x());
    picture.wOSDTopLeftY = static_cast<WORD>(2 * m_osd[9].rcPos.y());
}

void CPreviewShapeModel::GetShowStringPlace(NET_DVR_SHOWSTRING_V30& strings, int line) {
    if (line < 0 || line > 7) {
        return;
    }
    NET_DVR_SHOWSTRINGINFO& info = strings.struStringInfo[line];
    SOsdSlot& slot = m_osd[static_cast<size_t>(line)];
    // A line without text is put back to the origin in the record and in its slot; that is why
    // this getter is not const.
    if (info.wStringSize != 0) {
        info.wShowStringTopLeftX = static_cast<WORD>(2 * slot.rcPos.x());
        info.wShowStringTopLeftY = static_cast<WORD>(2 * slot.rcPos.y());
    } else {
        info.wShowStringTopLeftX = 0;
        info.wShowStringTopLeftY = 0;
        slot.rcPos = QRect();
    }
}

void CPreviewShapeModel::GetOverLayCfg(NET_DVR_LOGO_OVERLAYCFG& logo) const {
    logo.dwCoordinateX = static_cast<DWORD>(2 * m_osd[10].rcPos.x());
    logo.dwCoordinateY = static_cast<DWORD>(2 * m_osd[10].rcPos.y());
}

void CPreviewShapeModel::SetRectDisplay(int slot, bool visible) {
    if (slot >= 0 && slot < kOsdSlots) {
        m_osd[static_cast<size_t>(slot)].visible = visible;
    }
}

void CPreviewShapeModel::SetOsdPosition(int slot, const QPoint& topLeft) {
    if (slot >= 0 && slot < kOsdSlots) {
        m_osd[static_cast<size_t>(slot)].rcPos.moveTo(topLeft);
    }
}

void CPreviewShapeModel::SetOsdText(int slot, const QByteArray& text) {
    if (slot >= 0 && slot < kOsdSlots) {
        // Counts bytes, not characters, and keeps one byte less than kOsdTextBytes.
        m_osd[static_cast<size_t>(slot)].text = text.left(kOsdTextBytes - 1);
    }
}

void CPreviewShapeModel::SetBackLightWholeArea(int containerHeight) {
    // The height comes from the caller here, unlike OnBtnWholeArea, which uses the picture's own.
    m_rects[0] = ShapeCoords(0, 0, kRefWidth, containerHeight);
    m_iSelected = 0;
}

void CPreviewShapeModel::InitBackLightArea(const QRect& rect) { m_rects[0] = rect; }

// Stores two corners rather than a corner and a size: edges 10 and 50 become 20 and 100.
void CPreviewShapeModel::GetBackLightPlace(NET_DVR_BACKLIGHT& backlight) const {
    const QRect& r = m_rects[0];
    backlight.dwPositionX1 = static_cast<DWORD>(2 * r.left());
    backlight.dwPositionY1 = static_cast<DWORD>(2 * r.top());
    backlight.dwPositionX2 = static_cast<DWORD>(2 * r.right());
    backlight.dwPositionY2 = static_cast<DWORD>(2 * r.bottom());
}

void CPreviewShapeModel::SetROIRectIndex(const QRect& rect, int index) {
    m_rects[0] = rect;
    m_iCurAreaIndex = index;
    // An index outside the array becomes "nothing selected", so the selection can be used as a
    // subscript after a test for -1.
    m_iSelected = index >= 0 && index < kRectCount ? index : -1;
}

// Writes the area as fractions of the widget, counting the last pixel as GetMotionExPlace does:
// edges 0 and 175 on a width of 352 give 176 / 352 = 0.5. A widget without size leaves the record
// unchanged.
void CPreviewShapeModel::GetFixRoiPlace(NET_DVR_ROI_FIX_RECT_CFG& roi, const QSize& widget) const {
    if (widget.width() <= 0 || widget.height() <= 0) {
        return;
    }
    const QRect& r = m_rects[0];
    const float w = static_cast<float>(widget.width());
    const float h = static_cast<float>(widget.height());
    roi.fX = static_cast<float>(r.left()) / w;
    roi.fY = static_cast<float>(r.top()) / h;
    roi.fWidth = static_cast<float>(r.right() - r.left() + 1) / w;
    roi.fHeight = static_cast<float>(r.bottom() - r.top() + 1) / h;
}

}  // namespace YKConfig
