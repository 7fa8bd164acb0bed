#ifndef KELO_UI_STREAMCONFIG_CPREVIEWAREAEDITOR_H
#define KELO_UI_STREAMCONFIG_CPREVIEWAREAEDITOR_H

#include <optional>

#include <QPoint>
#include <QRect>
#include <Qt>

class CMotionAreaHandler;

// The mouse editing of the settings preview's areas, without a widget: how
// a press, a move and a release draw, select, move and resize the tamper
// rectangle and the privacy rectangles, and which cursor the window shows.
// It works on the window's own data (the rectangles, the selection, the
// preview size), which the camera settings view also changes directly, and
// hands the mouse to the motion grid in the motion mode.
//
// Each event gives the cursor to show, or nothing when the cursor stays.
class CPreviewAreaEditor {
public:
    static constexpr int kAreaCount = 396;
    // The tamper area lies on the grid of the motion cells.
    static constexpr int kTamperStep = 16;
    static constexpr int kMaxTamperRects = 1;
    static constexpr int kMaxPrivacyRects = 4;

    // Draw modes as the window numbers them.
    enum Mode { kNone = 0, kMotion = 1, kTamper = 2, kPrivacy = 3, kOsd = 4 };

    using Cursor = std::optional<Qt::CursorShape>;

    // The data stay the window's; they outlive the editor.
    CPreviewAreaEditor(QRect* areas, int* selected, const int* width, const int* height, CMotionAreaHandler* grid);

    Cursor Press(int mode, bool editable, QPoint pt);
    Cursor Move(int mode, bool editable, QPoint pt);
    Cursor Release(int mode, bool editable, QPoint pt);

    // Hover: the handle of the selected rectangle under the point, which a
    // following press grabs.
    Qt::CursorShape ReadyForZoom(QPoint pt);
    // Moves the rectangle by (dx, dy), keeping its size, so that it stays
    // within 0..iMaxX and 0..iMaxY (iMaxX one past the last column it may
    // reach).
    static void MoveRect(QRect& rc, int dx, int dy, int iMaxX, int iMaxY);
    // The first free entry, -1 when every entry is valid.
    int GetEmptyRect() const;
    int GetValidRectCount() const;

    static bool IsValid(const QRect& rc) { return rc.left() < rc.right() && rc.top() < rc.bottom(); }
    // The corners swapped where they lie the wrong way round, each kept
    // where it was.
    static QRect Normalized(const QRect& rc);

private:
    bool AnyAreaContains(QPoint pt) const;
    QPoint ClampToPreview(QPoint pt) const;
    static int Snap(int value) { return value / kTamperStep * kTamperStep; }
    static QRect Snapped(const QRect& rc);
    void PressArea(int mode, QPoint pt);
    void MoveArea(int mode, QPoint pt);
    Cursor ReleaseArea(int mode, QPoint pt);

    QRect* m_rcArea;
    int* m_iSelRect;
    const int* m_iWidth;
    const int* m_iHeight;
    CMotionAreaHandler* m_pMotionArea;

    bool m_bInRect = false;
    int m_iMoveRect = -1;
    QPoint m_ptMoveLast;
    int m_iZoomRect = -1;
    int m_iZoomType = -1;
    QPoint m_ptZoomLast;
    bool m_bZooming = false;
    int m_iNewRect = -1;
    bool m_bDrawing = false;
    QPoint m_ptDrawStart;
    QPoint m_ptDrawEnd;
};

#endif
