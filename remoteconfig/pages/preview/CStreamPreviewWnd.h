#ifndef YK_CONFIG_PAGES_PREVIEW_CSTREAMPREVIEWWND_H
#define YK_CONFIG_PAGES_PREVIEW_CSTREAMPREVIEWWND_H

#include <mutex>

#include <QFrame>
#include <QRect>
#include <QVector>

#include "preview/CPreviewShapeModel.h"

namespace YKConfig {

// The live preview of a configuration window, on which the channel pages
// draw detection areas, masks and text positions. Its shapes live in a
// CPreviewShapeModel; every change holds the draw-state lock, which the
// per-frame draw pass holds too.
class CStreamPreviewWnd : public QFrame {
    Q_OBJECT

public:
    enum DrawModeType {
        DRAW_MODE_NONE = 0,
        DRAW_MODE_MOTION = 1,
        DRAW_MODE_TAMPER = 2,
        DRAW_MODE_PRIVACY = 3,
        DRAW_MODE_OSD = 4,
        DRAW_MODE_BACKLIGHT = 5,
        DRAW_MODE_LINE = 6,
        DRAW_MODE_POLYGON = 7,
        DRAW_MODE_ROI = 8,
        DRAW_MODE_MOTION_EXPERT = 9,
        DRAW_MODE_ATM = 10
    };

    explicit CStreamPreviewWnd(QWidget* parent = nullptr);
    ~CStreamPreviewWnd() override;

    // Always 1.
    int SetRegisterDrawFun(DrawModeType mode);
    DrawModeType DrawMode() const;
    void SetPreviewSize(int standard);

    // Store.
    void ClearRect();
    int GetEmptyRect();
    int GetValidRectCount();
    bool RectValid(int i);
    static void MoveRect(QRect& rect, int dx, int dy, int boundWidth, int boundHeight);
    Qt::CursorShape ReadyForZoom(const QPoint& pt);

    // Lines and polygons.
    void SetLineStruct(QVector<tagKELO_LINE_EX>& lines);
    void GetLineInfo(QVector<tagKELO_LINE_EX>& out);
    void SetPolygonStruct(QVector<tagKELO_POLYGON_EX>& polygons);
    void GetPolygonInfo(QVector<tagKELO_POLYGON_EX>& out);
    void SetLineOperate(int operation, int index);
    void SetPolygonOperate(int operation, int index);
    void DelLine();
    void DelAllLine();
    void DelPolygon();
    void DelAllPolygon();

    // Motion grid and expert areas (fractions of this widget's size).
    void SetDrawMotionAreaParam(bool enable, const NET_DVR_PICCFG_V40& picture);
    void TransRectAreaToMotionScope();
    void TranMotionScopeToRectArea();
    void GetMotionPlace(NET_DVR_PICCFG_V40& picture, int rows);
    void SetMotionExRect(NET_DVR_PICCFG_V40 picture, int count);
    void GetMotionExPlace(NET_DVR_PICCFG_V40& picture, int count);

    // Tamper, privacy and text overlays.
    void ShowDrawTamperAreaParam(bool enable, const NET_DVR_PICCFG_V40& picture);
    void GetHideAlarmArea(NET_DVR_PICCFG_V40& picture);
    void SetDrawPrivaceAreaAndOSDParam(bool enable, NET_DVR_PICCFG_V40& picture, NET_DVR_SHOWSTRING_V30& strings,
                                       NET_DVR_LOGO_OVERLAYCFG& logo);
    void DrawAreaOSD(NET_DVR_PICCFG_V40& picture, NET_DVR_SHOWSTRING_V30& strings, NET_DVR_LOGO_OVERLAYCFG& logo);
    void GetHideAreaPlace(NET_DVR_PICCFG_V40& picture);
    void GetShowNamePlace(NET_DVR_PICCFG_V40& picture);
    void GetOSDCfg(NET_DVR_PICCFG_V40& picture);
    void GetShowStringPlace(NET_DVR_SHOWSTRING_V30& strings, int line);
    void GetOverLayCfg(NET_DVR_LOGO_OVERLAYCFG& logo);
    void SetRectDisplay(int slot, bool visible);

    // Backlight, region of interest.
    void SetBackLightWholeArea();
    void InitBackLightArea(const QRect& rect);
    void GetBackLightPlace(NET_DVR_BACKLIGHT& backlight);
    void SetROIRectIndex(QRect rect, int index);
    void GetFixRoiPlace(NET_DVR_ROI_FIX_RECT_CFG& roi);

    // Playing the current channel inside a page's widget; stopping takes the
    // video out of it again.
    int SetChannelNo(int channel);
    int GetChannelNo() const;
    void PlayStart(QWidget* host);
    void PlayStop();
    // Hides the OSD text frames.
    void EndDrawOSD();

    // A copy of the shapes as they stand, taken under the lock.
    CPreviewShapeModel Shapes() const;

    // Whether the mouse may change shapes.
    bool m_bEditable = true;
    // The current area of the region and expert modes.
    int m_iCurAreaIndex = 0;

public slots:
    void OnBtnWholeArea();
    void OnBtnDelet();
    void OnBtnDeletAll();
    void OnBtnDrawLine(int iID, int iDirection);
    void OnBtnDrawRegion(int iID);
    void OnBtnDrawDelet(int iID);
    void OnBtnSelect(int iID);
    // A text frame was dropped with its top-left at the global point.
    void OnOSDMouseRelease(int iNumber, QPoint ptPos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // The page writes the current area index on the preview; the model
    // takes it before every use.
    void SyncAreaIndex();
    void ApplyCursor(const CPreviewShapeModel::Cursor& cursor);

    mutable std::mutex m_drawLock;
    CPreviewShapeModel m_shapes;
    DrawModeType m_eDrawMode = DRAW_MODE_NONE;
    // Set while the text frames are hidden or dragged: no relayout then.
    bool m_bOSDEnded = false;
    int m_iChannelNo = -1;
};

}  // namespace YKConfig

#endif
