#include "StreamConfig/CStreamPreviewWnd.h"

#include <QMouseEvent>

#include "StreamConfig/CMotionAreaHandler.h"

namespace {

const int kMotionColumns = 22;
const int kPalMotionRows = 18;

}  // namespace

CStreamPreviewWnd::CStreamPreviewWnd(QWidget* parent)
    : QFrame(parent),
      m_pMotionArea(new CMotionAreaHandler(this)),
      m_editor(m_rcArea, &m_iSelRect, &m_iWidth, &m_iHeight, m_pMotionArea) {
    // Free entries have all corners 0 (a default QRect has its right and
    // bottom at -1), as the view expects of an unused one.
    for (QRect& rc : m_rcArea) {
        rc.setCoords(0, 0, 0, 0);
    }
    resize(m_iWidth, m_iHeight);
    // The hover cursors over the areas and their handles need moves without
    // a pressed button.
    setMouseTracking(true);
    m_pMotionArea->SetGridInfo(QRect(QPoint(0, 0), QPoint(m_iWidth - 1, m_iHeight - 1)), kPalMotionRows,
                               kMotionColumns);
}

CStreamPreviewWnd::~CStreamPreviewWnd() = default;

bool CStreamPreviewWnd::SetRegisterDrawFun(DrawModeType eMode) {
    m_iDrawMode = eMode;
    return true;
}

void CStreamPreviewWnd::GetMotionCellInfo(QVector<bool>& vecCells) const { m_pMotionArea->GetCellInfo(vecCells); }

void CStreamPreviewWnd::ShowCursor(const CPreviewAreaEditor::Cursor& cursor) {
    if (cursor) {
        setCursor(*cursor);
    }
}

void CStreamPreviewWnd::mousePressEvent(QMouseEvent* e) {
    ShowCursor(m_editor.Press(m_iDrawMode, m_bEnableEdit, e->pos()));
}

void CStreamPreviewWnd::mouseReleaseEvent(QMouseEvent* e) {
    ShowCursor(m_editor.Release(m_iDrawMode, m_bEnableEdit, e->pos()));
}

void CStreamPreviewWnd::mouseMoveEvent(QMouseEvent* e) {
    ShowCursor(m_editor.Move(m_iDrawMode, m_bEnableEdit, e->pos()));
}
