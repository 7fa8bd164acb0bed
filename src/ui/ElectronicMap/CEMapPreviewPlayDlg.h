#ifndef KELO_UI_ELECTRONICMAP_CEMAPPREVIEWPLAYDLG_H
#define KELO_UI_ELECTRONICMAP_CEMAPPREVIEWPLAYDLG_H

#include "PreviewEx/CStreamVoiceIntercom.h"
#include "PreviewEx/Preview/CPreviewStream.h"
#include "playback/CPreviewPlayDlg.h"

#include <QPoint>
#include <QSize>

#include <atomic>

class CEMapPreviewBottom;
class CPTZControlWnd;
class QMouseEvent;

// The live pop-up of one map camera: its video, a tool bar (snapshot,
// recording, talk, zoom, PTZ panel, camera settings, sound) and mouse
// control of the picture: PTZ by pressing in one of nine regions, digital
// zoom and 3D positioning by dragging a rectangle that is drawn into the
// video while the button is held. GUI thread, except DrawRectWithOpenGL,
// which the decoder calls with the drag's corners that the GUI thread
// writes.
class CEMapPreviewPlayDlg : public CPreviewPlayDlg {
    Q_OBJECT

public:
    static constexpr int kPtzPanelWidth = 205;
    static constexpr int kPtzPanelHeight = 390;
    static constexpr int kPtzPanelGap = 2;
    // The SDK's commands of the nine regions.
    static constexpr unsigned int kPtzStopCommand = 28;
    static constexpr unsigned int kPtzAutoPan = 29;

    explicit CEMapPreviewPlayDlg(QWidget* parent = nullptr);
    ~CEMapPreviewPlayDlg() override;

    bool IsPreviewing() const;
    void SetPTZOpen(bool open);
    bool IsPTZOpen() const { return m_bPTZOpen; }
    bool IsZoomOpen() const { return m_bZoomOpen; }
    void FilterFunctionByChannelType();
    void SetPTZMouse(QMouseEvent* event);
    void PTZControlByMouse(QMouseEvent* event);
    int DrawRectWithOpenGL();

    CEMapPreviewBottom* GetBottom() const { return m_pBottom; }
    CPTZControlWnd* GetPTZControlWnd() const { return m_pPTZControlWnd; }
    // The corners of the current drag, in video-area pixels.
    QPoint GetRectStart() const { return QPoint(m_iStartX.load(), m_iStartY.load()); }
    QPoint GetRectEnd() const { return QPoint(m_iEndX.load(), m_iEndY.load()); }
    // The drawing callback is registered with the decoder now.
    bool IsDrawRegistered() const { return m_bDrawRegistered; }

    // The region command of a point of a video area of the given size: 25,
    // 21, 26 for the top row, 23, 29, 24 for the middle, 27, 22, 28 for the
    // bottom.
    static unsigned int RegionCommand(const QPoint& pos, const QSize& area);
    // The cursor picture of a region command.
    static QString RegionCursorPath(unsigned int command);

signals:
    void SnapshotSig(QString strName);

public slots:
    void Snapshot();
    void PreviewRecord();
    void VoiceTalk();
    void OnEZoom();
    void ShowPTZ();
    void ShowStreamConfig();
    void VoiceCtrl();
    void MouseEnter();
    void MouseLeave();
    void UpdatePreviewState(Kelo7310::CPreviewStream::StateType statePlay, unsigned int uStreamLsh);
    void VoidTalkChanged(Kelo7310::CStreamVoiceIntercom::StateType stateVoice, unsigned int uStreamLsh);
    void SetZoomOpen(bool bOpen);
    void OnOpen3DPos();
    void ClosePTZ();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    Kelo7310::CHandle<Kelo7310::CStream> Camera() const;
    QString CameraName() const;
    bool Is3DPosition() const;
    QSize VideoSize() const;
    void ShowPreviewError(const QString& action);
    void ShowToast(const QString& text);
    void ShowReconnected(const Kelo7310::CHandle<Kelo7310::CStream>& camera);
    // The drag's corner, held to the video area: the grab delivers points
    // outside it.
    void SetRectPoint(bool start, const QPoint& pos);
    // Gives the decoder's drawing up and forgets the drag.
    void EndRectDrag();
    void HandlePress(QMouseEvent* event);
    void HandleMove(QMouseEvent* event);
    void HandleRelease(QMouseEvent* event);
    void SetWindowCursor(const QString& path, int hotX, int hotY);
    void SetArrowCursor();

    CEMapPreviewBottom* m_pBottom = nullptr;
    CPTZControlWnd* m_pPTZControlWnd = nullptr;
    // Read by the decoder's drawing thread.
    std::atomic<int> m_iStartX{0};
    std::atomic<int> m_iStartY{0};
    std::atomic<int> m_iEndX{0};
    std::atomic<int> m_iEndY{0};
    std::atomic<int> m_iVideoW{0};
    std::atomic<int> m_iVideoH{0};
    bool m_bZoomOpen = false;
    bool m_bPTZOpen = false;
    bool m_bDrawRegistered = false;
};

// The decoder's drawing callback while a rectangle is dragged; `user` is the
// pop-up.
void DrawFun3D_Emap(int port, void* drawContext, void* user);

#endif
