#ifndef YK_CONFIG_PAGES_PREVIEW_CPREVIEWSHAPEMODEL_H
#define YK_CONFIG_PAGES_PREVIEW_CPREVIEWSHAPEMODEL_H

#include <array>
#include <optional>

#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QVector>
#include <Qt>

#include "preview/PreviewShapeRecords.h"
#include "xrnetsdk/NetSdkBatchConfig.h"
#include "xrnetsdk/NetSdkCameraSettings.h"

namespace YKConfig {

// The shapes drawn over a channel's preview, without widgets: rectangles,
// lines and polygons in preview pixels of the reference size (352 wide, 288
// PAL or 240 NTSC high), the mouse rules of each draw mode, and the
// conversions to and from the device's picture, text overlay, logo,
// backlight and region records. A rectangle's left, top, right and bottom
// are QRect's x1, y1, x2, y2 as stored; an entry is valid when left < right
// and top < bottom. The preview window holds its draw-state lock around
// every call; the model itself is not thread-safe.
class CPreviewShapeModel {
public:
    // The draw modes of the preview (the preview's DrawModeType).
    enum Mode {
        kNone = 0,
        kMotion = 1,
        kTamper = 2,
        kPrivacy = 3,
        kOsd = 4,
        kBacklight = 5,
        kLine = 6,
        kPolygon = 7,
        kRoi = 8,
        kMotionExpert = 9,
        kAtm = 10
    };
    enum Operate { kOperateNone = -1, kOperateDraw = 0, kOperateSelect = 1, kOperateDelete = 2, kOperateDeleteAll = 3 };

    static constexpr int kRectCount = 396;  // 22 x 18 cells
    static constexpr int kGridColumns = 22;
    static constexpr int kCell = 16;
    static constexpr int kRefWidth = 352;
    static constexpr int kOsdSlots = 11;
    static constexpr int kOsdTextBytes = 44;
    static constexpr int kMaxLines = 4;
    static constexpr int kMaxPolygonPoints = 4;

    // One text frame over the preview: its place (top-left in preview
    // pixels; a null rectangle once its line is cleared), its text in the
    // device's code page, always ended by a zero byte, and whether it shows.
    struct SOsdSlot {
        QRect rcPos;
        QByteArray text;
        bool visible = false;
    };

    // The cursor a mouse event leaves; empty: the cursor stays as it is.
    using Cursor = std::optional<Qt::CursorShape>;

    CPreviewShapeModel();

    // Reference size: standard 0 PAL (288 high, 18 grid rows), any other
    // NTSC (240 high, 15 grid rows).
    void SetPreviewSize(int standard);
    int RefHeight() const { return m_iRefHeight; }
    int GridRows() const { return m_iGridRows; }
    void SetGridRows(int rows);

    // Mouse input in widget pixels, taken as preview pixels.
    Cursor Press(int mode, bool editable, const QPoint& pt);
    Cursor Move(int mode, bool editable, const QPoint& pt);
    Cursor Release(int mode, bool editable, const QPoint& pt, const QSize& widget, Qt::MouseButton button);
    // The hover test: arms the resize handle under the point.
    Qt::CursorShape ReadyForZoom(const QPoint& pt);

    // Store.
    void ClearRect();
    int GetEmptyRect(int mode) const;
    int GetValidRectCount() const;
    bool RectValid(int i) const;
    static void MoveRect(QRect& rect, int dx, int dy, int boundWidth, int boundHeight);
    const QRect& Rect(int i) const { return m_rects[static_cast<size_t>(i)]; }
    void SetRect(int i, const QRect& rect);
    int Selected() const { return m_iSelected; }
    int ResizeIndex() const { return m_iResizeIndex; }
    int ResizeKind() const { return m_iResizeKind; }

    // Page buttons.
    void OnBtnWholeArea();
    void OnBtnDelet();
    void OnBtnDeletAll(int mode);

    // Lines and polygons.
    void SetLineStruct(const QVector<tagKELO_LINE_EX>& lines);
    void GetLineInfo(QVector<tagKELO_LINE_EX>& out) const;
    void SetPolygonStruct(const QVector<tagKELO_POLYGON_EX>& polygons);
    void GetPolygonInfo(QVector<tagKELO_POLYGON_EX>& out) const;
    void SetLineOperate(int mode, int operation, int index);
    void SetPolygonOperate(int mode, int operation, int index);
    void DelLine();
    void DelAllLine();
    void DelPolygon();
    void DelAllPolygon();
    void OnBtnDrawLine(int mode, int iID);
    void OnBtnDrawRegion(int mode, int iID);
    void OnBtnDrawDelet(int mode, int iID);
    void OnBtnSelect(int mode, int iID);
    int Operate() const { return m_iOperate; }
    int CurLine() const { return m_iCurLine; }
    int CurPolygon() const { return m_iCurPolygon; }
    int CurIndex() const { return m_iCurIndex; }

    // Motion grid.
    void SetDrawMotionAreaParam(bool enable, const NET_DVR_PICCFG_V40& picture);
    void TransRectAreaToMotionScope();
    void TranMotionScopeToRectArea();
    void GetMotionPlace(NET_DVR_PICCFG_V40& picture, int rows) const;
    uint8_t GridCell(int row, int column) const { return m_grid[row][column]; }
    // Expert areas as fractions of the widget's current size.
    void SetMotionExRect(const NET_DVR_PICCFG_V40& picture, int count, const QSize& widget);
    void GetMotionExPlace(NET_DVR_PICCFG_V40& picture, int count, const QSize& widget) const;

    // Tamper, privacy and text overlays (device coordinates).
    void ShowDrawTamperAreaParam(bool enable, const NET_DVR_PICCFG_V40& picture);
    void GetHideAlarmArea(NET_DVR_PICCFG_V40& picture) const;
    void SetDrawPrivaceAreaAndOSDParam(bool enable, NET_DVR_PICCFG_V40& picture, const NET_DVR_SHOWSTRING_V30& strings,
                                       const NET_DVR_LOGO_OVERLAYCFG& logo);
    void DrawAreaOSD(const NET_DVR_PICCFG_V40& picture, const NET_DVR_SHOWSTRING_V30& strings,
                     const NET_DVR_LOGO_OVERLAYCFG& logo);
    void GetHideAreaPlace(NET_DVR_PICCFG_V40& picture) const;
    void GetShowNamePlace(NET_DVR_PICCFG_V40& picture) const;
    void GetOSDCfg(NET_DVR_PICCFG_V40& picture) const;
    void GetShowStringPlace(NET_DVR_SHOWSTRING_V30& strings, int line);
    void GetOverLayCfg(NET_DVR_LOGO_OVERLAYCFG& logo) const;
    const SOsdSlot& OsdSlot(int slot) const { return m_osd[static_cast<size_t>(slot)]; }
    // Slots 0-10; other numbers are ignored.
    void SetRectDisplay(int slot, bool visible);
    void SetOsdPosition(int slot, const QPoint& topLeft);
    // The text of a slot, cut to the field's 43 characters before its zero.
    void SetOsdText(int slot, const QByteArray& text);

    // Backlight, region of interest.
    void SetBackLightWholeArea(int containerHeight);
    void InitBackLightArea(const QRect& rect);
    void GetBackLightPlace(NET_DVR_BACKLIGHT& backlight) const;
    void SetROIRectIndex(const QRect& rect, int index);
    void GetFixRoiPlace(NET_DVR_ROI_FIX_RECT_CFG& roi, const QSize& widget) const;

    // The current area of the region and expert modes.
    int m_iCurAreaIndex = 0;

private:
    static bool IsAreaMode(int mode) { return mode == kRoi || mode == kMotionExpert; }
    static bool IsGridMode(int mode) { return mode == kMotion || mode == kTamper; }
    static bool Contains(const QRect& r, const QPoint& pt);
    bool AreaIndexInStore() const { return m_iCurAreaIndex >= 0 && m_iCurAreaIndex < kRectCount; }
    int DrawTarget(int mode) const;
    QPoint ClampToPicture(const QPoint& pt) const;
    void ReleaseLine(const QPoint& pt, const QSize& widget, Qt::MouseButton button);
    void ReleasePolygon(const QPoint& pt, const QSize& widget);
    void GridFromCopy();
    void ClearOsd();

    std::array<QRect, kRectCount> m_rects;
    int m_iSelected = -1;

    bool m_bDrawing = false;
    int m_iDrawIndex = -1;
    QPoint m_ptFixed;

    int m_iMoveIndex = -1;
    QPoint m_ptMoveLast;

    int m_iResizeIndex = -1;
    int m_iResizeKind = -1;
    bool m_bResizeArmed = false;
    QPoint m_ptResizeLast;

    bool m_bPointerOver = false;

    bool m_bAtmDragging = false;
    QPoint m_ptAtmLast;

    uint8_t m_grid[64][96] = {};

    QVector<tagKELO_LINE_EX> m_lines;
    QVector<tagKELO_POLYGON_EX> m_polygons;
    int m_iOperate = kOperateNone;
    int m_iCurLine = -1;
    int m_iCurPolygon = -1;
    int m_iCurIndex = -1;

    int m_iRefHeight = 288;
    int m_iGridRows = -1;

    std::array<SOsdSlot, kOsdSlots> m_osd;
};

}  // namespace YKConfig

#endif
