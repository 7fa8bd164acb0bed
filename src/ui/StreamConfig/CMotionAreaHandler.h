#ifndef KELO_UI_STREAMCONFIG_CMOTIONAREAHANDLER_H
#define KELO_UI_STREAMCONFIG_CMOTIONAREAHANDLER_H

#include <mutex>
#include <vector>

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QVector>

#include "Public/Overlay/OverlayPrimitive.h"

class QWidget;

// The motion detection grid over the settings preview: cells of the preview
// picture, each selected or clear, edited by rectangles of cells. A press on
// a cell starts a drag; at the release every cell between the start cell and
// the end cell takes the opposite of the start cell's state, so the same
// gesture selects and clears.
//
// The mouse and the setters run on the GUI thread, the drawing on the
// player's display thread: every change publishes one copy of the cells and
// the drag, and the drawing works on that copy alone, so a frame never shows
// half a release.
class CMotionAreaHandler : public QObject {
    Q_OBJECT

public:
    // What the drawing reads: the cells with their rectangles, row by row,
    // and the drag in progress.
    struct View {
        std::vector<bool> cells;
        std::vector<QRect> rects;
        bool dragging = false;
        QPoint dragStart;
        QPoint dragCur;
    };

    explicit CMotionAreaHandler(QWidget* parent);
    ~CMotionAreaHandler() override;

    // The grid's area in preview pixels and its rows and columns; every cell
    // becomes clear. The drag in progress is left as it is.
    void SetGridInfo(QRect rcGrid, int iRows, int iCols);
    // The cells take the first rows x columns values, row by row; cells the
    // vector does not reach are clear.
    void SetCellInfo(const QVector<bool>& vecCells);
    void GetCellInfo(QVector<bool>& vecCells) const;
    void SetAllCellEnable(bool bEnable);
    // The first cell in row order whose rectangle holds the point (edges
    // included), -1 for none.
    int GetCellPosition(QPoint pt) const;

    void DragBegin(QPoint pt);
    void DragMove(QPoint pt);
    void DragEnd(QPoint pt);

    // Display thread: replaces `out` with what the grid draws over the video,
    // in preview pixels, from the view last published. `out` keeps its
    // storage, so once it has grown a frame allocates nothing.
    void DrawRectWithOpenGL(OverlayPrimitives& out);
    // The primitives of a view: each selected cell as a red outline in row
    // order; while dragging, the drag's rectangle outlined and then filled
    // green.
    static void BuildPrimitives(const View& view, OverlayPrimitives& out);

private:
    int RowOfCell(int index) const { return index / m_iCols; }
    int ColumnOfCell(int index) const { return index % m_iCols; }
    QPoint ClampToGrid(QPoint pt) const;
    void Publish();

    QRect m_rcGrid;
    int m_iRows = 0;
    int m_iCols = 0;
    int m_iCellWidth = 0;
    int m_iLastCellWidth = 0;
    int m_iCellHeight = 0;
    int m_iLastCellHeight = 0;
    QPoint m_ptDragStart;
    QPoint m_ptDragCur;
    bool m_bDragging = false;
    QVector<bool> m_vecCells;
    QVector<QRect> m_vecCellRects;

    // Held only to copy the view in or out.
    mutable std::mutex m_publishMutex;
    View m_published;
    // The display thread's own copy, kept so a frame reuses its storage.
    View m_drawCopy;
};

#endif
