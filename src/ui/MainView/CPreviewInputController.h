#ifndef KELO_UI_CPREVIEWINPUTCONTROLLER_H
#define KELO_UI_CPREVIEWINPUTCONTROLLER_H

#include <QCursor>
#include <QObject>
#include <QPoint>
#include <QRect>

#include <atomic>
#include <functional>

class CPTZControlWnd;
class CPreviewPlayBottom;
class IPreviewWndSite;
class CWidgetTimer;
class QDrag;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QEvent;
class QFrame;
class QKeyEvent;
class QMouseEvent;
class QWheelEvent;

namespace Kelo7310 {
class CPreviewStream;
}  // namespace Kelo7310

// What the operator does with mouse and keys on one play window: the first
// click's selection, PTZ by the picture's sectors, arrow keys and the wheel,
// the rectangle of zoom and 3D positioning in the live frame, the drag of the
// window and the drops of windows and cameras onto it. It reads the window's
// state and reports what the window must do by signal; the PTZ panel the
// window is bound to is held here, since the input steers it.
class CPreviewInputController : public QObject {
    Q_OBJECT

public:
    static constexpr int kPtzAutoPan = 29;
    // Between the start and the stop of a wheel's zoom pulse.
    static constexpr int kWheelPulseMs = 100;

    // Test seams, like the modal seam's hooks: who a drop came from (a
    // synthetic drop has no drag behind it), and a drag instead of its
    // nested loop. Empty hooks put Qt's own back.
    using DropSourceHook = std::function<QObject*(const QDropEvent& event)>;
    using DragExecHook = std::function<void(QDrag& drag)>;
    static void SetDragHooks(DropSourceHook source, DragExecHook exec);

    // `window` is read and lent as the parent of toasts and drags, never
    // steered: what it must do arrives as signals.
    CPreviewInputController(IPreviewWndSite& window, Kelo7310::CPreviewStream* preview, CPreviewPlayBottom* bar,
                            QFrame* liveFrame);
    ~CPreviewInputController() override;

    void SetPtzPanel(CPTZControlWnd* panel) { m_pPtzPanel = panel; }
    CPTZControlWnd* PtzPanel() const { return m_pPtzPanel; }

    // The window's handlers; a false answer means the window's base must
    // not see the event.
    void MousePress(QMouseEvent* e);
    void MouseRelease(QMouseEvent* e);
    void MouseMove(QMouseEvent* e);
    bool KeyPress(QKeyEvent* e);
    void KeyRelease(QKeyEvent* e);
    void Wheel(QWheelEvent* e);
    void DragEnter(QDragEnterEvent* e);
    void DragMove(QDragMoveEvent* e);
    void Drop(QDropEvent* e);
    // True when the live frame's event is taken.
    bool FilterLiveFrameEvent(QEvent* e);
    // The tool bar's enter and leave: no PTZ cursor over it.
    void NoteToolBarEvent(QEvent* e);

    void PTZControl(int command, int stop, int speed);
    void PTZControlByMouse(int command);
    int MouseEventToPtzCommand(QMouseEvent* event) const;
    void SetPTZMouse(int command);
    void ConnectPtzControl(bool bind);
    void SetZoomOpen(bool open);
    bool IsZoomOpen() const { return m_bEZoom; }
    int DrawRectWithOpenGL() const;
    QRect DrawnRect() const { return QRect(QPoint(m_iStartX, m_iStartY), QPoint(m_iCurX, m_iCurY)); }

signals:
    // The click's selection; `reportRefusal` false when the click itself
    // goes on to a PTZ start that reports a missing right.
    void SelectRequested(bool reportRefusal);
    void DoubleClicked();
    void ZoomOpened();
    void GroupDropped(unsigned int groupKey);
    void CursorWanted(const QCursor& cursor);
    void RepaintWanted();

private:
    void StartWindowDrag();
    QObject* DropSource(const QDropEvent& event) const;
    bool IsOwnPageTree(QObject* source) const;
    void SetRectPoint(bool start, const QPoint& pos);
    void FinishRect(const QPoint& pos);
    bool ZeroChannelDoubleClick(QMouseEvent* mouse);

    IPreviewWndSite& m_window;
    Kelo7310::CPreviewStream* const m_pPreview;
    CPreviewPlayBottom* const m_pBar;
    QFrame* const m_pLiveFrame;
    CPTZControlWnd* m_pPtzPanel = nullptr;
    int m_iPtzCommand = -1;
    bool m_bMousePtz = false;
    QPoint m_ptPress;
    // Read by the decoder's draw callback on its own thread.
    std::atomic<int> m_iStartX{0};
    std::atomic<int> m_iStartY{0};
    std::atomic<int> m_iCurX{0};
    std::atomic<int> m_iCurY{0};
    std::atomic<int> m_iFrameW{0};
    std::atomic<int> m_iFrameH{0};
    bool m_bDrawingRect = false;
    CWidgetTimer* m_pWheelTimer = nullptr;
    int m_iWheelCommand = -1;
    bool m_bEZoom = false;
    bool m_bCursorOverToolBar = false;
};

#endif
