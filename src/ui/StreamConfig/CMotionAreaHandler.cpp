#include "StreamConfig/CMotionAreaHandler.h"

#include <algorithm>

#include <QWidget>

CMotionAreaHandler::CMotionAreaHandler(QWidget* parent) : QObject(parent) {}

CMotionAreaHandler::~CMotionAreaHandler() = default;

void CMotionAreaHandler::SetGridInfo(QRect rcGrid, int iRows, int iCols) {
    m_rcGrid = rcGrid;
    m_iRows = std::max(0, iRows);
    m_iCols = std::max(0, iCols);
    const int width = rcGrid.width();
    const int height = rcGrid.height();
    m_iCellWidth = m_iCols > 0 ? width / m_iCols : 0;
    m_iLastCellWidth = m_iCols > 0 ? width - (m_iCols - 1) * m_iCellWidth : 0;
    m_iCellHeight = m_iRows > 0 ? height / m_iRows : 0;
    m_iLastCellHeight = m_iRows > 0 ? height - (m_iRows - 1) * m_iCellHeight : 0;
    const int count = m_iRows * m_iCols;
    m_vecCells.fill(false, count);
    m_vecCellRects.resize(count);
    for (int row = 0; row < m_iRows; ++row) {
        const int h = row == m_iRows - 1 ? m_iLastCellHeight : m_iCellHeight;
        for (int col = 0; col < m_iCols; ++col) {
            const int w = col == m_iCols - 1 ? m_iLastCellWidth : m_iCellWidth;
            const int left = col * m_iCellWidth;
            const int top = row * m_iCellHeight;
            QRect& cell = m_vecCellRects[row * m_iCols + col];
            cell.setCoords(left, top, left + w - 1, top + h - 1);
        }
    }
    Publish();
}

void CMotionAreaHandler::SetCellInfo(const QVector<bool>& vecCells) {
    // The cells keep their count: a vector made for another grid size (18
    // rows after the grid was set for 15) would otherwise leave cells
    // without a rectangle, or rectangles without a cell, for the drawing.
    const int count = m_vecCellRects.size();
    for (int i = 0; i < count; ++i) {
        m_vecCells[i] = i < vecCells.size() && vecCells[i];
    }
    Publish();
}

void CMotionAreaHandler::GetCellInfo(QVector<bool>& vecCells) const { vecCells = m_vecCells; }

void CMotionAreaHandler::SetAllCellEnable(bool bEnable) {
    m_vecCells.fill(bEnable);
    Publish();
}

int CMotionAreaHandler::GetCellPosition(QPoint pt) const {
    for (int i = 0; i < m_vecCellRects.size(); ++i) {
        if (m_vecCellRects[i].contains(pt)) {
            return i;
        }
    }
    return -1;
}

QPoint CMotionAreaHandler::ClampToGrid(QPoint pt) const {
    // Bounded by the grid's corners, not by the cells: a point outside the
    // window ends the rectangle in the edge cells.
    const int x = std::min(std::max(pt.x(), m_rcGrid.left()), std::max(m_rcGrid.left(), m_rcGrid.right()));
    const int y = std::min(std::max(pt.y(), m_rcGrid.top()), std::max(m_rcGrid.top(), m_rcGrid.bottom()));
    return QPoint(x, y);
}

void CMotionAreaHandler::DragBegin(QPoint pt) {
    if (GetCellPosition(pt) < 0) {
        return;
    }
    m_bDragging = true;
    m_ptDragStart = pt;
    Publish();
}

void CMotionAreaHandler::DragMove(QPoint pt) {
    const QPoint clamped = ClampToGrid(pt);
    if (GetCellPosition(clamped) < 0 || clamped == m_ptDragCur) {
        return;
    }
    m_ptDragCur = clamped;
    Publish();
}

void CMotionAreaHandler::DragEnd(QPoint pt) {
    if (!m_bDragging) {
        return;
    }
    m_bDragging = false;
    const int start = GetCellPosition(m_ptDragStart);
    const int end = GetCellPosition(ClampToGrid(pt));
    if (start >= 0 && end >= 0) {
        const bool state = !m_vecCells[start];
        const int r0 = std::min(RowOfCell(start), RowOfCell(end));
        const int r1 = std::max(RowOfCell(start), RowOfCell(end));
        const int c0 = std::min(ColumnOfCell(start), ColumnOfCell(end));
        const int c1 = std::max(ColumnOfCell(start), ColumnOfCell(end));
        for (int row = r0; row <= r1; ++row) {
            for (int col = c0; col <= c1; ++col) {
                m_vecCells[row * m_iCols + col] = state;
            }
        }
    }
    // The cells and the end of the drag in one copy.
    Publish();
}

void CMotionAreaHandler::Publish() {
    std::lock_guard<std::mutex> lock(m_publishMutex);
    m_published.cells.assign(m_vecCells.cbegin(), m_vecCells.cend());
    m_published.rects.assign(m_vecCellRects.cbegin(), m_vecCellRects.cend());
    m_published.dragging = m_bDragging;
    m_published.dragStart = m_ptDragStart;
    m_published.dragCur = m_ptDragCur;
}

void CMotionAreaHandler::DrawRectWithOpenGL(OverlayPrimitives& out) {
    {
        std::lock_guard<std::mutex> lock(m_publishMutex);
        // Copy assignment keeps the copy's storage and copies the cells a
        // word at a time.
        m_drawCopy.cells = m_published.cells;
        m_drawCopy.rects = m_published.rects;
        m_drawCopy.dragging = m_published.dragging;
        m_drawCopy.dragStart = m_published.dragStart;
        m_drawCopy.dragCur = m_published.dragCur;
    }
    BuildPrimitives(m_drawCopy, out);
}

void CMotionAreaHandler::BuildPrimitives(const View& view, OverlayPrimitives& out) {
    out.clear();
    // The drawing object keeps its colour from one shape to the next: the
    // drag's outline comes in the red of the cells when there are any, and
    // otherwise in the green the last frame's fill left set.
    int red = 0;
    int green = 255;
    const size_t count = std::min(view.cells.size(), view.rects.size());
    for (size_t i = 0; i < count; ++i) {
        if (!view.cells[i]) {
            continue;
        }
        SOverlayPrimitive cell;
        cell.kind = SOverlayPrimitive::Outline;
        cell.from = view.rects[i].topLeft();
        cell.to = view.rects[i].bottomRight();
        cell.red = red = 255;
        green = 0;
        cell.width = 1;
        out.push_back(cell);
    }
    if (!view.dragging) {
        return;
    }
    const QPoint from(std::min(view.dragStart.x(), view.dragCur.x()), std::min(view.dragStart.y(), view.dragCur.y()));
    const QPoint to(std::max(view.dragStart.x(), view.dragCur.x()), std::max(view.dragStart.y(), view.dragCur.y()));
    SOverlayPrimitive outline;
    outline.kind = SOverlayPrimitive::Outline;
    outline.from = from;
    outline.to = to;
    outline.red = red;
    outline.green = green;
    out.push_back(outline);
    SOverlayPrimitive fill;
    fill.kind = SOverlayPrimitive::Fill;
    fill.from = from;
    fill.to = to;
    fill.green = 255;
    out.push_back(fill);
}
