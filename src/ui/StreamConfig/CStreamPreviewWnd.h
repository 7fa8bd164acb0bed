#ifndef KELO_UI_STREAMCONFIG_CSTREAMPREVIEWWND_H
#define KELO_UI_STREAMCONFIG_CSTREAMPREVIEWWND_H

#include <cstdint>
#include <mutex>

#include <QFrame>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>

#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "PreviewEx/Preview/CPreviewStream.h"
#include "Public/CHandle.h"
#include "Public/Overlay/OverlayPrimitive.h"
#include "StreamConfig/CMotionAreaHandler.h"
#include "StreamConfig/CPreviewAreaEditor.h"
#include "StreamConfig/CStreamPreviewDrawPass.h"

class CPreviewStreamMgr;
class CTextFrame;
class CWidgetTimer;
class QMouseEvent;
class QPainter;
class StreamConfigPreviewThread;

// The player's draw callback: `nUser` is the window that registered it.
void DrawFun(int nPort, void* hDc, void* nUser);

// The camera settings view's small live preview. It plays the camera being
// configured through a live-view object of its own, started and stopped by a
// worker so that logins never block the GUI, and draws over the video what
// the current page edits: the motion cells, the tamper area, the privacy
// areas, or the ten on-screen texts as frames the operator drags.
//
// The view reads and writes the public shape data directly on the GUI
// thread. A player may draw on a thread of its own, so the draw pass reads a
// copy that the GUI thread publishes under a lock: at every mouse event and
// mode change, at PublishShapes, and before each pass that runs on the GUI
// thread itself.
class CStreamPreviewWnd : public QFrame {
    Q_OBJECT

public:
    // What is drawn over the video and what the mouse edits.
    enum DrawModeType { DRAW_NONE = 0, DRAW_MOTION = 1, DRAW_TAMPER = 2, DRAW_PRIVACY = 3, DRAW_OSD = 4 };

    static constexpr int kOsdCount = 10;
    static constexpr int kOsdTextBytes = 44;
    static constexpr int kClockText = 9;
    static constexpr int kScopeRows = 64;
    static constexpr int kScopeColumns = 96;
    static constexpr int kCheckIntervalMs = 3000;

    explicit CStreamPreviewWnd(QWidget* parent = nullptr);
    // Closes the preview when the view did not: no worker is left on a freed
    // live-view object and no draw call on a freed window.
    ~CStreamPreviewWnd() override;

    // Always true; the outcome arrives as a signal.
    bool StartPreview(Kelo7310::CHandle<Kelo7310::CStream>& hStream);
    bool StopPreview();
    bool IsPreviewing() const;
    bool Stop();
    bool IsTakenStream() const;
    WId GetPlayWndId();

    // The draw mode is set whatever the decoder answers.
    bool SetRegisterDrawFun(DrawModeType eMode);
    DrawModeType GetDrawMode() const { return m_iDrawMode; }

    void BeginDrawOSD();
    void ShowOSDDlg();
    void EndDrawOSD();
    void SetRectDisplay(int iIndex, bool bShow);
    // A text slot's bytes, taken under the draw lock: the draw pass writes
    // the clock's slot on the player's thread.
    void SetOSDText(int iIndex, const char (&bytes)[kOsdTextBytes]);
    CTextFrame* OsdFrame(int iIndex) const;

    void SetPreviewSize(int bNTSC);
    int GetMotionRows() const { return m_iMotionRows; }

    void SetMotionCellInfo(const QVector<bool>& vecCells);
    void GetMotionCellInfo(QVector<bool>& vecCells) const;
    void SetAllMotionCellEnable(bool bEnable);
    CMotionAreaHandler* MotionArea() const { return m_pMotionArea; }

    void TransRectAreaToMotionScope();
    void TranMotionScopeToRectArea();
    uint8_t (&MotionScope())[kScopeRows][kScopeColumns] { return m_byMotionScope; }

    // Ends the worker and releases the live-view object; the window is not
    // started again afterwards.
    void OnClose();

    // For a change of the public shapes the next pass must see even when
    // the player draws on a thread of its own.
    void PublishShapes();

    // One frame's overlay (player's thread): the current mode's primitives,
    // kept in a list that reuses its storage.
    void DrawRectWithOpenGL();
    // What the draw callback runs: the pass, drawn with the painter the
    // player gives where it has no OpenGL context.
    void DrawOverlay(void* hDc);
    void DrawEightRects(QRect rc);
    // What the last pass drew and how many passes ran.
    OverlayPrimitives LastDrawn() const;
    uint64_t DrawPasses() const;

    Qt::CursorShape ReadyForZoom(QPoint pt) { return m_editor.ReadyForZoom(pt); }
    static void MoveRect(QRect& rc, int dx, int dy, int iMaxX, int iMaxY) {
        CPreviewAreaEditor::MoveRect(rc, dx, dy, iMaxX, iMaxY);
    }
    int GetEmptyRect() const { return m_editor.GetEmptyRect(); }
    int GetValidRectCount() const { return m_editor.GetValidRectCount(); }

    bool IsCheckTimerActive() const;

signals:
    void SignalPreviewStopped();
    void SingalPreviewStarted();
    void SingalPreviewFailed();
    void SignalGetTimeOK();

public slots:
    void CheckPlayState();
    void OnPreviewStopped();
    void OnPreviewStarted();
    void OnPreviewFailed();
    void OnOSDMouseRelease(int iNumber, QPoint ptPos);
    void OnOSDMousePressed();
    void OnGetTimeOK();
    void OnUpdatePreviewState(Kelo7310::CPreviewStream::StateType statePlay, uint uStreamLsh);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void ShowCursor(const CPreviewAreaEditor::Cursor& cursor);
    void PreviewEnded();
    void DrawPass(QPainter* painter);

    // A text frame's text and size as last laid out, from the bytes it was
    // made of.
    struct SOsdLayout {
        char bytes[kOsdTextBytes] = {};
        QString text;
        QSize size;
        bool valid = false;
    };

public:
    // The live-view object; the view hands it to its PTZ control. Null after
    // OnClose.
    Kelo7310::CPreviewStream* m_pPreview = nullptr;

private:
    CPreviewStreamMgr* m_pPreviewMgr = nullptr;
    QWidget* m_pVideoWnd = nullptr;
    CWidgetTimer* m_pCheckTimer = nullptr;
    StreamConfigPreviewThread* m_pPreviewThread = nullptr;
    CTextFrame* m_pOSDFrame[kOsdCount] = {};
    bool m_bOSDShow[kOsdCount] = {};
    bool m_bOSDPaused = false;
    SOsdLayout m_osdLayout[kOsdCount];
    DrawModeType m_iDrawMode = DRAW_NONE;
    CMotionAreaHandler* m_pMotionArea = nullptr;
    bool m_bClosed = false;

public:
    // The tamper and privacy rectangles in preview pixels (all corners 0 for
    // a free entry), as many as the largest motion grid has cells; the view
    // fills and reads them.
    QRect m_rcArea[CPreviewAreaEditor::kAreaCount];
    // The selected rectangle, -1 for none.
    int m_iSelRect = -1;

private:
    uint8_t m_byMotionScope[kScopeRows][kScopeColumns] = {};
    int m_iWidth = 352;
    int m_iHeight = 288;

public:
    // The top-left corners of the text frames, in window coordinates.
    QRect m_rcOSD[kOsdCount];
    // The texts, each ended by a zero byte or by its last byte: 0 to 7 the
    // device's, 8 the channel name, 9 the clock, which the draw pass writes.
    char m_szOSDText[kOsdCount][kOsdTextBytes] = {};

private:
    int m_iMotionRows = -1;

public:
    // Whether the mouse may edit; the view sets it per page.
    bool m_bEnableEdit = true;

private:
    CPreviewAreaEditor m_editor;

    // Held while the shapes are published and through each pass, which
    // reads them and writes the clock text.
    mutable std::mutex m_drawMutex;
    CStreamPreviewDrawPass::Shapes m_published;
    OverlayPrimitives m_drawn;
    uint64_t m_drawPasses = 0;
};

#endif
