#ifndef KELO_UI_STREAMCONFIG_CSTREAMPREVIEWWND_H
#define KELO_UI_STREAMCONFIG_CSTREAMPREVIEWWND_H

#include <QFrame>
#include <QPoint>
#include <QRect>
#include <QVector>

#include "StreamConfig/CPreviewAreaEditor.h"

class CMotionAreaHandler;
class QMouseEvent;

// The camera settings view's small live preview, over which the operator
// marks the motion cells, the tamper area and the privacy areas. So far the
// mouse editing of those areas: the window forwards its mouse events to the
// editing rules and shows the cursor they choose.
class CStreamPreviewWnd : public QFrame {
    Q_OBJECT

public:
    // What is drawn over the video and what the mouse edits.
    enum DrawModeType { DRAW_NONE = 0, DRAW_MOTION = 1, DRAW_TAMPER = 2, DRAW_PRIVACY = 3, DRAW_OSD = 4 };

    explicit CStreamPreviewWnd(QWidget* parent = nullptr);
    ~CStreamPreviewWnd() override;

    // The draw mode; nothing is drawn over video yet.
    bool SetRegisterDrawFun(DrawModeType eMode);
    DrawModeType GetDrawMode() const { return m_iDrawMode; }

    void GetMotionCellInfo(QVector<bool>& vecCells) const;
    CMotionAreaHandler* MotionArea() const { return m_pMotionArea; }

    Qt::CursorShape ReadyForZoom(QPoint pt) { return m_editor.ReadyForZoom(pt); }
    static void MoveRect(QRect& rc, int dx, int dy, int iMaxX, int iMaxY) {
        CPreviewAreaEditor::MoveRect(rc, dx, dy, iMaxX, iMaxY);
    }
    int GetEmptyRect() const { return m_editor.GetEmptyRect(); }
    int GetValidRectCount() const { return m_editor.GetValidRectCount(); }

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void ShowCursor(const CPreviewAreaEditor::Cursor& cursor);

    DrawModeType m_iDrawMode = DRAW_NONE;
    CMotionAreaHandler* m_pMotionArea = nullptr;

public:
    // The tamper and privacy rectangles in preview pixels (all corners 0 for
    // a free entry), as many as the largest motion grid has cells; the view
    // fills and reads them.
    QRect m_rcArea[CPreviewAreaEditor::kAreaCount];
    // The selected rectangle, -1 for none.
    int m_iSelRect = -1;
    // Whether the mouse may edit; the view sets it per page.
    bool m_bEnableEdit = true;

private:
    int m_iWidth = 352;
    int m_iHeight = 288;
    CPreviewAreaEditor m_editor;
};

#endif
