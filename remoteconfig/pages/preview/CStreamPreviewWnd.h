#ifndef YK_CONFIG_PAGES_PREVIEW_CSTREAMPREVIEWWND_H
#define YK_CONFIG_PAGES_PREVIEW_CSTREAMPREVIEWWND_H

#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include <QFrame>
#include <QPointer>
#include <QRect>
#include <QVector>

#include "Public/Overlay/OverlayPrimitive.h"
#include "preview/CPreviewShapeModel.h"

namespace YKConfig {

class CTextFrame;

// The draw function handed to the network SDK and to a host that plays:
// `user` is the number a preview registered under (a 32-bit value cannot
// carry a pointer); a number whose preview is gone draws nothing. Runs on
// the player's drawing thread.
void DrawFunPreview(int realHandle, void* drawContext, unsigned int user);

// The live preview of a configuration window, on which the channel pages
// draw detection areas, masks and text positions. The preview itself is the
// play widget: the SDK or the host program renders the channel into its
// native window, and it lives in a container frame that playing lends to a
// page's widget. Its shapes live in a CPreviewShapeModel; every change holds
// the draw-state lock, which the per-frame draw pass holds too.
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

    // The preview goes into its own container, whatever the parent.
    explicit CStreamPreviewWnd(QWidget* parent = nullptr);
    // Stops its live view first: no draw call reaches a deleted preview.
    ~CStreamPreviewWnd() override;

    // Login data, refreshed by the manager at every lookup. The keys are
    // the device's secrets: handed to the SDK only, never logged.
    void SetUserID(int loginId);
    void SetDeviceType(int type);
    void SetStreamKeys(std::map<int, std::string> keys);
    int GetUserID() const { return m_iUserID; }
    int GetDeviceType() const { return m_iDeviceType; }
    const std::map<int, std::string>& GetStreamKeys() const { return m_mapStreamKeys; }
    // Always 1; on a playing preview another channel restarts the video in
    // the same host.
    int SetChannelNo(int channel);
    int GetChannelNo() const { return m_iChannel; }

    // Live view of the current channel inside `host` (null: playing, not
    // shown); on a playing preview only moves the video.
    void PlayStart(QWidget* host);
    void PlayStop();
    void SetPlayWinPos(QWidget* host);
    intptr_t GetPlayWndId();
    bool IsPlaying() const { return m_iHostPlaying != 0 || m_lRealHandle >= 0; }
    // The SDK's live handle, -1 unless the library plays.
    int RealPlayHandle() const { return m_lRealHandle; }
    // Null only when it could not be made.
    QFrame* Container() const;

    // Always 1. Mode 4 lays the OSD text frames out, any other hides them.
    int SetRegisterDrawFun(DrawModeType mode);
    DrawModeType DrawMode() const;
    void SetPreviewSize(int standard);

    // One frame's overlay (drawing thread).
    void DrawRectWithOpenGL();
    void DrawEightRects(QRect rect);
    // Draw passes run so far; what the last one drew.
    uint64_t DrawPasses() const { return m_drawPasses.load(); }
    OverlayPrimitives LastDrawn() const;
    // The number the draw function knows this preview by.
    unsigned int DrawUser() const { return m_uDrawUser; }

    // OSD text frames.
    void BeginDrawOSD();
    void EndDrawOSD();
    CTextFrame* OsdFrame(int slot) const;
    static QString GetDayOfWeekForOSD(int day);

    // Rectangle 0, the ATM text rectangle of mode 10.
    void SetATMRect(const QRect& rect);
    QRect GetATMRect() const;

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

    // A copy of the shapes as they stand, taken under the lock.
    CPreviewShapeModel Shapes() const;

    // Whether the mouse may change shapes.
    bool m_bEditable = true;
    // The current area of the region and expert modes.
    int m_iCurAreaIndex = 0;

signals:
    // A draw pass wrote a new time into the OSD date frame.
    void SignalGetTimeOK();

public slots:
    void OnOSDMousePressed();
    void OnGetTimeOK();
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
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Whatever plays, by the mode kept at its start.
    void StopLiveView();
    void StartByHost();
    void StartByLibrary();
    // The container out of any host, hidden.
    void TakeContainerBack();
    // Shows the frame tied to the window holding the preview.
    void ShowAboveHoldingWindow(CTextFrame& frame);

    // The page writes the current area index on the preview; the model
    // takes it before every use.
    void SyncAreaIndex();
    void ApplyCursor(const CPreviewShapeModel::Cursor& cursor);

    mutable std::mutex m_drawLock;
    CPreviewShapeModel m_shapes;
    DrawModeType m_eDrawMode = DRAW_MODE_NONE;
    // Set while the text frames are hidden or dragged: no relayout then.
    bool m_bOSDEnded = false;
    OverlayPrimitives m_drawn;  // reused by every pass, under the lock
    std::atomic<uint64_t> m_drawPasses{0};

    // A page deleted with the video still in it deletes the container; the
    // container hands the preview a new one first, so the preview (which
    // the manager owns) never goes with a page.
    class CContainer;
    void MakeContainer();
    CContainer* m_pContainer = nullptr;
    std::array<QPointer<CTextFrame>, CPreviewShapeModel::kOsdSlots> m_osdFrames;

    int m_iUserID = -1;
    int m_iDeviceType = 0;
    int m_iChannel = 1;
    std::map<int, std::string> m_mapStreamKeys;

    // Kept at the last start from stopped; the stop goes by them.
    int m_iPlayMode = 0;
    void* m_pStreamCallBack = nullptr;
    void* m_pDrawCallBack = nullptr;
    void* m_pUserData = nullptr;
    int m_iHostPlaying = 0;
    int m_iHostDrawing = 0;
    int m_lRealHandle = -1;
    unsigned int m_uDrawUser = 0;
};

}  // namespace YKConfig

#endif
