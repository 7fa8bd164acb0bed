#include "preview/CStreamPreviewWnd.h"

#include <QMouseEvent>

namespace YKConfig {

CStreamPreviewWnd::CStreamPreviewWnd(QWidget* parent) : QFrame(parent) {
    setMouseTracking(true);
    resize(CPreviewShapeModel::kRefWidth, m_shapes.RefHeight());
}

CStreamPreviewWnd::~CStreamPreviewWnd() = default;

void CStreamPreviewWnd::SyncAreaIndex() { m_shapes.m_iCurAreaIndex = m_iCurAreaIndex; }

void CStreamPreviewWnd::ApplyCursor(const CPreviewShapeModel::Cursor& cursor) {
    if (cursor) {
        setCursor(*cursor);
    }
}

int CStreamPreviewWnd::SetRegisterDrawFun(DrawModeType mode) {
    std::lock_guard<std::mutex> lock(m_drawLock);
    m_eDrawMode = mode;
    return 1;
}

CStreamPreviewWnd::DrawModeType CStreamPreviewWnd::DrawMode() const {
    std::lock_guard<std::mutex> lock(m_drawLock);
    return m_eDrawMode;
}

void CStreamPreviewWnd::SetPreviewSize(int standard) {
    std::lock_guard<std::mutex> lock(m_drawLock);
    m_shapes.SetPreviewSize(standard);
}

CPreviewShapeModel CStreamPreviewWnd::Shapes() const {
    std::lock_guard<std::mutex> lock(m_drawLock);
    return m_shapes;
}

// --- mouse -----------------------------------------------------------------

void CStreamPreviewWnd::mousePressEvent(QMouseEvent* event) {
    CPreviewShapeModel::Cursor shape;
    {
        std::lock_guard<std::mutex> lock(m_drawLock);
        SyncAreaIndex();
        shape = m_shapes.Press(m_eDrawMode, m_bEditable, event->pos());
    }
    ApplyCursor(shape);
}

void CStreamPreviewWnd::mouseMoveEvent(QMouseEvent* event) {
    CPreviewShapeModel::Cursor shape;
    {
        std::lock_guard<std::mutex> lock(m_drawLock);
        SyncAreaIndex();
        shape = m_shapes.Move(m_eDrawMode, m_bEditable, event->pos());
    }
    ApplyCursor(shape);
}

void CStreamPreviewWnd::mouseReleaseEvent(QMouseEvent* event) {
    CPreviewShapeModel::Cursor shape;
    {
        std::lock_guard<std::mutex> lock(m_drawLock);
        SyncAreaIndex();
        shape = m_shapes.Release(m_eDrawMode, m_bEditable, event->pos(), size(), event->button());
    }
    ApplyCursor(shape);
}

// --- store -----------------------------------------------------------------

void CStreamPreviewWnd::ClearRect() {
    std::lock_guard<std::mutex> lock(m_drawLock);
    m_shapes.ClearRect();
}

int CStreamPreviewWnd::GetEmptyRect() {
    std::lock_guard<std::mutex> lock(m_drawLock);
    SyncAreaIndex();
    return m_shapes.GetEmptyRect(m_eDrawMode);
}

int CStreamPreviewWnd::GetValidRectCount() {
    std::lock_guard<std::mutex> lock(m_drawLock);
    return m_shapes.GetValidRectCount();
}

bool CStreamPreviewWnd::RectValid(int i) {
    std::lock_guard<std::mutex> lock(m_drawLock);
    return m_shapes.RectValid(i);
}

void CStreamPreviewWnd::MoveRect(QRect& rect, int dx, int dy, int boundWidth, int boundHeight) {
    CPreviewShapeModel::MoveRect(rect, dx, dy, boundWidth, boundHeight);
}

Qt::CursorShape CStreamPreviewWnd::ReadyForZoom(const QPoint& pt) {
    std::lock_guard<std::mutex> lock(m_drawLock);
    return m_shapes.ReadyForZoom(pt);
}

// --- slots -----------------------------------------------------------------

void CStreamPreviewWnd::OnBtnWholeArea() {
    std::lock_guard<std::mutex> lock(m_drawLock);
    m_shapes.OnBtnWholeArea();
}

void CStreamPreviewWnd::OnBtnDelet() {
    std::lock_guard<std::mutex> lock(m_drawLock);
    m_shapes.OnBtnDelet();
}

void CStreamPreviewWnd::OnBtnDeletAll() {
    std::lock_guard<std::mutex> lock(m_drawLock);
    m_shapes.OnBtnDeletAll(m_eDrawMode);
}

void CStreamPreviewWnd::OnBtnDrawLine(int iID, int /*iDirection*/) {
    setMouseTracking(false);
    setCursor(Qt::ArrowCursor);
    m_bEditable = true;
    std::lock_guard<std::mutex> lock(m_drawLock);
    m_shapes.OnBtnDrawLine(m_eDrawMode, iID);
}

void CStreamPreviewWnd::OnBtnDrawRegion(int iID) {
    setMouseTracking(true);
    setCursor(Qt::ArrowCursor);
    m_bEditable = true;
    std::lock_guard<std::mutex> lock(m_drawLock);
    m_shapes.OnBtnDrawRegion(m_eDrawMode, iID);
}

void CStreamPreviewWnd::OnBtnDrawDelet(int iID) {
    std::lock_guard<std::mutex> lock(m_drawLock);
    m_shapes.OnBtnDrawDelet(m_eDrawMode, iID);
}

void CStreamPreviewWnd::OnBtnSelect(int iID) {
    setMouseTracking(false);
    std::lock_guard<std::mutex> lock(m_drawLock);
    m_shapes.OnBtnSelect(m_eDrawMode, iID);
}

void CStreamPreviewWnd::OnOSDMouseRelease(int iNumber, QPoint ptPos) {
    setCursor(Qt::ArrowCursor);
    const QPoint local = mapFromGlobal(ptPos);
    std::lock_guard<std::mutex> lock(m_drawLock);
    m_bOSDEnded = false;
    m_shapes.SetOsdPosition(iNumber, local);
}

// --- lines and polygons ----------------------------------------------------

void CStreamPreviewWnd::SetLineStruct(QVector<tagKELO_LINE_EX>& lines) {
    std::lock_guard<std::mutex> lock(m_drawLock);
    m_shapes.SetLineStruct(lines);
}

void CStreamPreviewWnd::GetLineInfo(QVector<tagKELO_LINE_EX>& out) {
    std::lock_guard<std::mutex> lock(m_drawLock);
    m_shapes.GetLineInfo(out);
}

void CStreamPreviewWnd::SetPolygonStruct(QVector<tagKELO_POLYGON_EX>& polygons) {
    std::lock_guard<std::mutex> lock(m_drawLock);
    m_shapes.SetPolygonStruct(polygons);
}

void CStreamPreviewWnd::GetPolygonInfo(QVector<tagKELO_POLYGON_EX>& out) {
    std::lock_guard<std::mutex> lock(m_drawLock);
    m_shapes.GetPolygonInfo(out);
}

void CStreamPreviewWnd::SetLineOperate(int operation, int index) {
    std::lock_guard<std::mutex> lock(m_drawLock);
    m_shapes.SetLineOperate(m_eDrawMode, operation, index);
}

void CStreamPreviewWnd::SetPolygonOperate(int operation, int index) {
    std::lock_guard<std::mutex> lock(m_drawLock);
    m_shapes.SetPolygonOperate(m_eDrawMode, operation, index);
}

void CStreamPreviewWnd::DelLine() {
    std::lock_guard<std::mutex> lock(m_drawLock);
    m_shapes.DelLine();
}

void CStreamPreviewWnd::DelAllLine() {
    std::lock_guard<std::mutex> lock(m_drawLock);
    m_shapes.DelAllLine();
}

void CStreamPreviewWnd::DelPolygon() {
    std::lock_guard<std::mutex> lock(m_drawLock);
    m_shapes.DelPolygon();
}

void CStreamPreviewWnd::DelAllPolygon() {
    std::lock_guard<std::mutex> lock(m_drawLock);
    m_shapes.DelAllPolygon();
}

// --- conversions -----------------------------------------------------------

void CStreamPreviewWnd::SetDrawMotionAreaParam(bool enable, const NET_DVR_PICCFG_V40& picture) {
    std::lock_guard<std::mutex> lock(m_drawLock);
    m_shapes.SetDrawMotionAreaParam(enable, picture);
}

void CStreamPreviewWnd::TransRectAreaToMotionScope() {
    std::lock_guard<std::mutex> lock(m_drawLock);
    m_shapes.TransRectAreaToMotionScope();
}

void CStreamPreviewWnd::TranMotionScopeToRectArea() {
    std::lock_guard<std::mutex> lock(m_drawLock);
    m_shapes.TranMotionScopeToRectArea();
}

void CStreamPreviewWnd::GetMotionPlace(NET_DVR_PICCFG_V40& picture, int rows) {
    std::lock_guard<std::mutex> lock(m_drawLock);
    m_shapes.GetMotionPlace(picture, rows);
}

void CStreamPreviewWnd::SetMotionExRect(NET_DVR_PICCFG_V40 picture, int count) {
    std::lock_guard<std::mutex> lock(m_drawLock);
    m_shapes.SetMotionExRect(picture, count, size());
}

void CStreamPreviewWnd::GetMotionExPlace(NET_DVR_PICCFG_V40& picture, int count) {
    std::lock_guard<std::mutex> lock(m_drawLock);
    m_shapes.GetMotionExPlace(picture, count, size());
}

void CStreamPreviewWnd::ShowDrawTamperAreaParam(bool enable, const NET_DVR_PICCFG_V40& picture) {
    std::lock_guard<std::mutex> lock(m_drawLock);
    m_shapes.ShowDrawTamperAreaParam(enable, picture);
}

void CStreamPreviewWnd::GetHideAlarmArea(NET_DVR_PICCFG_V40& picture) {
    std::lock_guard<std::mutex> lock(m_drawLock);
    m_shapes.GetHideAlarmArea(picture);
}

void CStreamPreviewWnd::SetDrawPrivaceAreaAndOSDParam(bool enable, NET_DVR_PICCFG_V40& picture,
                                                      NET_DVR_SHOWSTRING_V30& strings, NET_DVR_LOGO_OVERLAYCFG& logo) {
    std::lock_guard<std::mutex> lock(m_drawLock);
    m_shapes.SetDrawPrivaceAreaAndOSDParam(enable, picture, strings, logo);
}

void CStreamPreviewWnd::DrawAreaOSD(NET_DVR_PICCFG_V40& picture, NET_DVR_SHOWSTRING_V30& strings,
                                    NET_DVR_LOGO_OVERLAYCFG& logo) {
    std::lock_guard<std::mutex> lock(m_drawLock);
    m_shapes.DrawAreaOSD(picture, strings, logo);
}

void CStreamPreviewWnd::GetHideAreaPlace(NET_DVR_PICCFG_V40& picture) {
    std::lock_guard<std::mutex> lock(m_drawLock);
    m_shapes.GetHideAreaPlace(picture);
}

void CStreamPreviewWnd::GetShowNamePlace(NET_DVR_PICCFG_V40& picture) {
    std::lock_guard<std::mutex> lock(m_drawLock);
    m_shapes.GetShowNamePlace(picture);
}

void CStreamPreviewWnd::GetOSDCfg(NET_DVR_PICCFG_V40& picture) {
    std::lock_guard<std::mutex> lock(m_drawLock);
    m_shapes.GetOSDCfg(picture);
}

void CStreamPreviewWnd::GetShowStringPlace(NET_DVR_SHOWSTRING_V30& strings, int line) {
    std::lock_guard<std::mutex> lock(m_drawLock);
    m_shapes.GetShowStringPlace(strings, line);
}

void CStreamPreviewWnd::GetOverLayCfg(NET_DVR_LOGO_OVERLAYCFG& logo) {
    std::lock_guard<std::mutex> lock(m_drawLock);
    m_shapes.GetOverLayCfg(logo);
}

void CStreamPreviewWnd::SetRectDisplay(int slot, bool visible) {
    std::lock_guard<std::mutex> lock(m_drawLock);
    m_shapes.SetRectDisplay(slot, visible);
}

void CStreamPreviewWnd::SetBackLightWholeArea() {
    QWidget* container = parentWidget();
    if (!container) {
        return;
    }
    std::lock_guard<std::mutex> lock(m_drawLock);
    m_shapes.SetBackLightWholeArea(container->height());
}

void CStreamPreviewWnd::InitBackLightArea(const QRect& rect) {
    std::lock_guard<std::mutex> lock(m_drawLock);
    m_shapes.InitBackLightArea(rect);
}

void CStreamPreviewWnd::GetBackLightPlace(NET_DVR_BACKLIGHT& backlight) {
    std::lock_guard<std::mutex> lock(m_drawLock);
    m_shapes.GetBackLightPlace(backlight);
}

void CStreamPreviewWnd::SetROIRectIndex(QRect rect, int index) {
    std::lock_guard<std::mutex> lock(m_drawLock);
    m_shapes.SetROIRectIndex(rect, index);
    m_iCurAreaIndex = index;
}

void CStreamPreviewWnd::GetFixRoiPlace(NET_DVR_ROI_FIX_RECT_CFG& roi) {
    std::lock_guard<std::mutex> lock(m_drawLock);
    m_shapes.GetFixRoiPlace(roi, size());
}

}  // namespace YKConfig
