/*
 * Turns mouse, key, wheel and drag events on one play window into PTZ commands, zoom or 3D
 * rectangles, and exchanges of windows or cameras. Mouse steering, arrow keys and wheel all end in
 * PTZControl, which binds the panel to this window's preview and checks the right before sending;
 * a movement started with stop 0 is ended by a second call with stop 1. Live-frame events take a
 * separate path: the press stores a corner, moves stretch the rectangle, the release applies it,
 * and the drawing code reads the same corners through atomics. Zoom and 3D positioning switch
 * mouse steering off.
 */
#include "MainView/CPreviewInputController.h"

#include "BusinessRelated/CameraLookup.h"
#include "BusinessRelated/PrivilegeCheck.h"
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "MainView/CPreviewPlayBottom.h"
#include "MainView/IPreviewWndSite.h"
#include "PTZ/CPTZControlWnd.h"
#include "PreviewEx/Preview/CPreviewStream.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/CHandleException.h"
#include "Public/CSingleton.h"
#include "Public/GuiTextCodec.h"
#include "Public/Overlay/CDrawWithOpenGL.h"
#include "ResourceModel/CMainviewGroupView.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDrag>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QWheelEvent>

using Kelo7310::CGroup;
using Kelo7310::CHandle;
using Kelo7310::CPreviewStream;
using Kelo7310::CStream;

namespace {

// The window's texts keep the window's translation context.
struct InputControllerText {
    Q_DECLARE_TR_FUNCTIONS(CPreviewPlayWnd)
};

// Both formats carry two integers that Drop reads back with ConvertArrayToInt. For a window they
// are its number and an unused 0; for the tree they are a group row and a camera row, where a
// negative camera row means the whole group.
const char kInputDragWindowMime[] = "PreviewWndIndex/0";
const char kInputDragCameraMime[] = "Group/Stream";

struct InputDragHookSet {
    CPreviewInputController::DropSourceHook source;
    CPreviewInputController::DragExecHook exec;
};
// One set for the whole process, built at first use, so SetDragHooks affects every controller and
// not just one window's.
InputDragHookSet& InputDragHooks() {
    static InputDragHookSet hooks;
    return hooks;
}

// The PTZ command of an arrow key, -1 for any other key.
int ArrowKeyPtzCommand(int key) {
    switch (key) {
        case Qt::Key_Left:
            return 23;
        case Qt::Key_Up:
            return 21;
        case Qt::Key_Right:
            return 24;
        case Qt::Key_Down:
            return 22;
        default:
            return -1;
    }
}

// Used for an error message, so an empty handle or a handle that throws gives an empty name and
// the message can still be shown.
QString InputStreamName(const CHandle<CStream>& stream) {
    try {
        return stream.Empty() ? QString() : qKelo7310::ConvertToUnicode(stream->GetName().c_str(), false);
    } catch (const Kelo7310::CHandleException&) {
        return QString();
    }
}

}  // namespace

// The window, preview, bar and frame are borrowed: nothing here deletes them, and they must
// outlive the controller.
CPreviewInputController::CPreviewInputController(IPreviewWndSite& window, CPreviewStream* preview,
                                                 CPreviewPlayBottom* bar, QFrame* liveFrame)
    : m_window(window), m_pPreview(preview), m_pBar(bar), m_pLiveFrame(liveFrame) {}

CPreviewInputController::~CPreviewInputController() = default;

void CPreviewInputController::SetDragHooks(DropSourceHook source, DragExecHook exec) {
    InputDragHooks().source = std::move(source);
    InputDragHooks().exec = std::move(exec);
}

// --- mouse -----------------------------------------------------------------

void CPreviewInputController::MousePress(QMouseEvent* e) {
    // Read before SelectRequested goes out, because the receiver may select the window at once and
    // the first click would then steer as well.
    const bool wasSelected = m_window.SiteSelected();
    // The first click on a window only selects it.
    const bool steers = e->button() == Qt::LeftButton && m_pPtzPanel != nullptr && m_pPtzPanel->isVisible() &&
                        !m_bEZoom && !PTZ_Is3DPosition(m_pPreview) && wasSelected;
    // A press that starts a movement reports a missing PTZ right itself; the
    // operator is told once per press, not twice.
    emit SelectRequested(!steers);
    // Other buttons select the window too, but they neither steer nor prepare a drag.
    if (e->button() != Qt::LeftButton) {
        return;
    }
    if (m_pPtzPanel != nullptr && m_pPtzPanel->isVisible()) {
        if (m_window.SitePage() != nullptr) {
            m_pPtzPanel->move(m_window.PtzPanelPos());
        }
        if (steers) {
            PTZControlByMouse(MouseEventToPtzCommand(e));
            m_bMousePtz = true;
        }
    } else {
        // The point from which MouseMove measures the distance that turns a press into a window
        // drag.
        m_ptPress = e->pos();
    }
}

void CPreviewInputController::MouseRelease(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && !m_bEZoom && !PTZ_Is3DPosition(m_pPreview)) {
        // Only the direction in progress stops: a change of sector while
        // pressed has already started the new one.
        if (m_iPtzCommand >= 0 && m_iPtzCommand != kPtzAutoPan) {
            // The stop must name the same command as the start, which is why PTZControlByMouse
            // keeps it in m_iPtzCommand. Setting it back to -1 keeps a later release from sending
            // a second stop.
            PTZControl(m_iPtzCommand, 1, 0);
            m_iPtzCommand = -1;
        }
        m_bMousePtz = false;
    }
}

void CPreviewInputController::MouseMove(QMouseEvent* e) {
    if (m_pPtzPanel == nullptr || m_pPreview == nullptr) {
        return;
    }
    // While the panel can steer this live window, a move belongs to PTZ and returns before the
    // drag code. The cursor follows the sector even without a button, but commands go out only
    // while m_bMousePtz is set, that is, between a steering press and its release. A click that
    // merely selected the window therefore starts no movement when the mouse moves on.
    if (m_pPtzPanel->isVisible() && m_pPtzPanel->IsEnableControl() && m_window.SiteSelected() &&
        m_window.SitePreviewing() && m_window.SiteState() == 0) {
        const int command = MouseEventToPtzCommand(e);
        SetPTZMouse(command);
        if (!PTZ_Is3DPosition(m_pPreview) && !m_bEZoom && command >= 0 && m_bMousePtz) {
            PTZControlByMouse(command);
        }
        return;
    }
    SetPTZMouse(-1);
    if ((e->buttons() & Qt::LeftButton) && !PTZ_Is3DPosition(m_pPreview) && m_window.SitePreviewing() && !m_bEZoom &&
        m_window.SitePage() != nullptr &&
        (e->pos() - m_ptPress).manhattanLength() >= QApplication::startDragDistance()) {
        StartWindowDrag();
    }
}

void CPreviewInputController::StartWindowDrag() {
    QByteArray payload;
    ConvertIntToArray(m_window.SiteNumber(), 0, payload);
    // The drag takes ownership of the mime data in setMimeData, so it is not deleted here.
    auto* mime = new QMimeData;
    mime->setData(QString::fromLatin1(kInputDragWindowMime), payload);
    // The window is the drag's source: a drop tells windows from trees by it.
    auto* drag = new QDrag(m_window.SiteWidget());
    drag->setMimeData(mime);
    drag->setPixmap(QPixmap(QStringLiteral(":/images/public/TreeView/camera.png")));
    if (InputDragHooks().exec) {
        InputDragHooks().exec(*drag);
        // Qt disposes of a drag that went through exec; the hook replaces that call, so the drag
        // is deleted by hand.
        delete drag;
        return;
    }
    drag->exec(Qt::MoveAction);
}

// --- keys and wheel --------------------------------------------------------

bool CPreviewInputController::KeyPress(QKeyEvent* e) {
    // A held key repeats: only its first press starts the movement.
    if (e->isAutoRepeat()) {
        e->ignore();
        return false;
    }
    const int command = ArrowKeyPtzCommand(e->key());
    if (command >= 0) {
        PTZControl(command, 0, 0);
    }
    return true;
}

void CPreviewInputController::KeyRelease(QKeyEvent* e) {
    // Some platforms report a held key as repeated releases and presses. Passing such a release on
    // would stop the camera while the key is still down.
    if (e->isAutoRepeat()) {
        e->ignore();
        return;
    }
    const int command = ArrowKeyPtzCommand(e->key());
    if (command >= 0) {
        PTZControl(command, 1, 0);
    }
}

void CPreviewInputController::Wheel(QWheelEvent* e) {
    const int delta = e->angleDelta().y();
    // A trackpad sends bursts of small steps: one pulse answers a burst.
    if (delta == 0 || (m_pWheelTimer != nullptr && m_pWheelTimer->IsActive())) {
        return;
    }
    if (m_pWheelTimer == nullptr) {
        m_pWheelTimer = CTimerFactory::Create(this);
        m_pWheelTimer->SetSingleShot(true);
        connect(m_pWheelTimer, &CWidgetTimer::SignalTimeout, this, [this] { PTZControl(m_iWheelCommand, 1, 0); });
    }
    // The timeout handler reads this member when it fires, not when it was connected. It still
    // names the command that was started, because the check above lets no step change it while the
    // timer runs.
    m_iWheelCommand = delta > 0 ? 12 : 11;
    PTZControl(m_iWheelCommand, 0, 0);
    m_pWheelTimer->Start(kWheelPulseMs);
}

// --- drag and drop ---------------------------------------------------------

QObject* CPreviewInputController::DropSource(const QDropEvent& event) const {
    return InputDragHooks().source ? InputDragHooks().source(event) : event.source();
}

// Only the tree belonging to the same page as this window qualifies, since the dropped rows are
// looked up in this page's groups.
bool CPreviewInputController::IsOwnPageTree(QObject* source) const {
    auto* tree = qobject_cast<CMainviewGroupView*>(source);
    return tree != nullptr && m_window.SitePage() != nullptr && tree->GetParentView() == m_window.SitePage();
}

// This is the strict test: another play window or the tree of this page. DragMove can ask less,
// because Qt sends no moves to a widget that ignored the enter.
void CPreviewInputController::DragEnter(QDragEnterEvent* e) {
    QObject* source = DropSource(*e);
    if (source != nullptr && source != m_window.SiteWidget() && (m_window.IsPlayWnd(source) || IsOwnPageTree(source))) {
        e->setDropAction(Qt::MoveAction);
        e->accept();
        return;
    }
    e->ignore();
}

void CPreviewInputController::DragMove(QDragMoveEvent* e) {
    QObject* source = DropSource(*e);
    if (source != nullptr && source != m_window.SiteWidget()) {
        e->setDropAction(Qt::MoveAction);
        e->accept();
        return;
    }
    e->ignore();
}

void CPreviewInputController::Drop(QDropEvent* e) {
    QObject* source = DropSource(*e);
    // Dropping a window on itself is refused, so ExchangeWith is not asked to swap a window with
    // itself.
    if (source == nullptr || source == m_window.SiteWidget()) {
        e->ignore();
        return;
    }
    const QMimeData* mime = e->mimeData();
    const bool onPage = m_window.SitePage() != nullptr;
    if (mime->hasFormat(QString::fromLatin1(kInputDragWindowMime))) {
        QByteArray payload = mime->data(QString::fromLatin1(kInputDragWindowMime));
        int from = -1;
        int unused = -1;
        ConvertArrayToInt(payload, from, unused);
        m_window.ExchangeWith(from);
    } else if (mime->hasFormat(QString::fromLatin1(kInputDragCameraMime))) {
        QByteArray payload = mime->data(QString::fromLatin1(kInputDragCameraMime));
        int groupRow = -1;
        int cameraRow = -1;
        ConvertArrayToInt(payload, groupRow, cameraRow);
        // Rows mean something only to a page, and the initial -1 fails this test if nothing was
        // read into it. For example, (2, -1) announces the group in row 2 through GroupDropped,
        // while (2, 5) starts the camera in row 5 of that group in this window and then selects
        // it.
        if (onPage && groupRow >= 0) {
            if (cameraRow < 0) {
                CHandle<CGroup> group = m_window.PageGroup(groupRow);
                // The handle can throw when the group is used. The drop then has no effect, but
                // the exception must not escape into Qt's event handling.
                try {
                    if (!group.Empty()) {
                        emit GroupDropped(group->GetLSH());
                    }
                } catch (const Kelo7310::CHandleException&) {
                }
            } else {
                CHandle<CStream> stream = m_window.PageStream(groupRow, cameraRow);
                if (!stream.Empty()) {
                    m_window.StartOnPage(stream);
                    emit SelectRequested(true);
                }
            }
        }
    }
    e->setDropAction(Qt::MoveAction);
    e->accept();
}

// --- PTZ and zoom by mouse -------------------------------------------------

void CPreviewInputController::PTZControl(int command, int stop, int speed) {
    if (m_pPtzPanel == nullptr) {
        return;
    }
    ConnectPtzControl(true);
    if (g_VerifyPrivilege(Kelo7310::tagPermissionData::PTZControl, m_pPreview->m_hStream, m_window.SiteWidget(),
                          stop == 0 ? qKelo7310::ShowNoPrivilegeToast : qKelo7310::ShowNoPrivilegeNone)) {
        m_pPtzPanel->SetEnableControl(true);
        m_pPtzPanel->PTZControl(command, stop, speed);
    } else {
        m_pPtzPanel->SetEnableControl(false);
    }
}

void CPreviewInputController::PTZControlByMouse(int command) {
    if (m_bEZoom || command < 0 || PTZ_Is3DPosition(m_pPreview)) {
        return;
    }
    // Auto pan returns without touching m_iPtzCommand, so the release finds nothing of it to stop.
    // The next press in the centre sector reads PTZ_IsAutoTurn and sends the opposite.
    if (command == kPtzAutoPan) {
        // A toggle that outlives the press: the release leaves it running.
        PTZControl(kPtzAutoPan, PTZ_IsAutoTurn(m_pPreview) ? 1 : 0, 0);
        return;
    }
    PTZControl(command, 0, 0);
    m_iPtzCommand = command;
}

// Divides the picture into three by three sectors and returns the command of the one under the
// mouse, 21 to 29. Only a null event gives -1: a point outside the picture falls into the nearest
// edge sector.
int CPreviewInputController::MouseEventToPtzCommand(QMouseEvent* event) const {
    if (event == nullptr) {
        return -1;
    }
    const QRect picture = m_window.SitePictureRect();
    const int L = picture.left();
    const int T = picture.top();
    const int W = picture.width();
    const int H = picture.height();
    int E = H;
    const int barHeight = m_pBar->height();
    const int windowHeight = m_window.SiteWidget()->height();
    // When the tool bar covers the foot of the picture, the rows share only the height above it,
    // taking the picture as centred in the window. With window and picture 400 high and a bar of
    // 40, 200 - 40 = 160 is less than 200, so E = 400 - 200 + 160 = 360 and a row is 120 high.
    if (IsShowPlayWndToolsBar() && windowHeight / 2 - barHeight < H / 2) {
        E = H - H / 2 + (windowHeight / 2 - barHeight);
    }
    const int x = event->pos().x();
    const int y = event->pos().y();
    // Points on a dividing line count as the middle. With L = 0 and W = 600, x = 199 is column 0,
    // 200 to 400 are column 1 and 401 is column 2.
    const int column = x < L + W / 3 ? 0 : (x > L + 2 * (W / 3) ? 2 : 1);
    const int row = y < T + E / 3 ? 0 : (y > T + 2 * (E / 3) ? 2 : 1);
    // The same numbers are used by ArrowKeyPtzCommand and by the cursor table in SetPTZMouse, and
    // the centre is kPtzAutoPan. A change here must be made there too.
    static const int kSectors[3][3] = {{25, 21, 26}, {23, 29, 24}, {27, 22, 28}};
    return kSectors[row][column];
}

void CPreviewInputController::SetPTZMouse(int command) {
    const bool live = m_window.SiteState() == 0;
    QCursor cursor(Qt::ArrowCursor);
    // The first match wins: the plain arrow over the tool bar, then 3D positioning, then zoom,
    // then the sector's picture. A command of -1 leaves the arrow unless one of the two modes is
    // on.
    if (!m_bCursorOverToolBar) {
        if (PTZ_Is3DPosition(m_pPreview) && live) {
            cursor = QCursor(QPixmap(QStringLiteral(":/images/cursor/3DPosition.png")), 14, 14);
        } else if (m_bEZoom && live) {
            cursor = QCursor(QPixmap(QStringLiteral(":/images/cursor/EZoom.png")), 11, 11);
        } else if (command >= 0) {
            static const struct {
                int command;
                const char* picture;
            } kCursors[] = {
                {21, ":/images/cursor/PTZ_Up.png"},       {22, ":/images/cursor/Ptz_Down.png"},
                {23, ":/images/cursor/Ptz_Left.png"},     {24, ":/images/cursor/Ptz_Right.png"},
                {25, ":/images/cursor/Ptz_UpLeft.png"},   {26, ":/images/cursor/Ptz_UpRight.png"},
                {27, ":/images/cursor/Ptz_DownLeft.png"}, {28, ":/images/cursor/Ptz_DownRight.png"},
                {29, ":/images/cursor/Ptz_Auto.png"},
            };
            // Shown for a command that has no row in the table.
            const char* picture = ":/images/cursor/Ptz_UpLeft.png";
            for (const auto& row : kCursors) {
                if (row.command == command) {
                    picture = row.picture;
                }
            }
            cursor = QCursor(QPixmap(QString::fromLatin1(picture)));
        }
    }
    emit CursorWanted(cursor);
}

void CPreviewInputController::ConnectPtzControl(bool bind) {
    if (m_pPreview == nullptr || m_pPtzPanel == nullptr) {
        return;
    }
    if (bind) {
        m_pPtzPanel->SetControlHandle(m_pPreview);
        return;
    }
    // Unbinding must not take the panel from another window. If the panel has moved on to a
    // different camera, the streams differ and the binding stays, unless this preview has no
    // stream left to compare.
    const CHandle<CStream> bound = m_pPtzPanel->GetStream();
    if ((!bound.Empty() && bound == m_pPreview->m_hStream) || m_pPreview->m_hStream.Empty()) {
        m_pPtzPanel->SetControlHandle(nullptr);
    }
}

void CPreviewInputController::SetZoomOpen(bool open) {
    m_bEZoom = open;
    if (open) {
        m_pBar->m_pBtnZoom->setStyleSheet(
            QStringLiteral("QToolButton{border-image: url(:/images/MainView/Preview/hover.png);}"));
        emit ZoomOpened();
    } else {
        if (m_window.SitePreviewing()) {
            m_pPreview->SetDisplayRegion(2, 2, 1, 1);
        }
        m_pBar->m_pBtnZoom->setStyleSheet(
            QStringLiteral("QToolButton{border: transparent; color: rgb(255, 255, 255)}"
                           "QToolButton:hover{border-image: url(:/images/MainView/Preview/hover.png);}"));
    }
    // Comes after m_bEZoom has changed, since the cursor is chosen from it; otherwise the old
    // mode's cursor would stay until the next mouse move.
    SetPTZMouse(-1);
}

void CPreviewInputController::NoteToolBarEvent(QEvent* e) {
    if (e->type() == QEvent::Enter) {
        m_bCursorOverToolBar = true;
    } else if (e->type() == QEvent::Leave || e->type() == QEvent::Hide) {
        m_bCursorOverToolBar = false;
    }
}

// --- the rectangle in the live frame ---------------------------------------

int CPreviewInputController::DrawRectWithOpenGL() const {
    // Each atomic is read once into a local, so the test below and the drawing work on the same
    // values even if the GUI thread moves a corner meanwhile. The frame size is a copy made at the
    // press, which spares this code from asking the widget.
    const int sx = m_iStartX.load();
    const int sy = m_iStartY.load();
    const int cx = m_iCurX.load();
    const int cy = m_iCurY.load();
    const int w = m_iFrameW.load();
    const int h = m_iFrameH.load();
    // Equal corners mean that there is no rectangle: right after a press, and again once
    // FinishRect has collapsed it.
    if ((sx == cx && sy == cy) || w <= 0 || h <= 0) {
        return 0;
    }
    CDrawWithOpenGL drawer;
    drawer.DrawDragRect(QPoint(sx, sy), QPoint(cx, cy), w, h);
    return 0;
}

void CPreviewInputController::SetRectPoint(bool start, const QPoint& pos) {
    // A release outside the frame ends at its edge: the region stays
    // within the picture and the 3D rectangle within 0..255.
    const int x = qBound(0, pos.x(), m_pLiveFrame->width());
    const int y = qBound(0, pos.y(), m_pLiveFrame->height());
    // A press sets both corners, so a new rectangle begins empty and not stretched to the end of
    // the last one.
    if (start) {
        m_iStartX = x;
        m_iStartY = y;
    }
    m_iCurX = x;
    m_iCurY = y;
}

void CPreviewInputController::FinishRect(const QPoint& pos) {
    m_bDrawingRect = false;
    SetRectPoint(false, pos);
    // At least 1, because both are divisors below.
    const int W = qMax(1, m_pLiveFrame->width());
    const int H = qMax(1, m_pLiveFrame->height());
    const int sx = m_iStartX;
    const int sy = m_iStartY;
    const int cx = m_iCurX;
    const int cy = m_iCurY;
    if (m_bEZoom) {
        if (sx == cx) {
            m_pPreview->SetDisplayRegion(1, 1, 0, 0);
        } else {
            // The region is given in fractions of the frame: in a frame 400 wide, a drag from x =
            // 100 to x = 300 gives 0.25 and 0.75. Without the casts the integer division would
            // give 0 for both.
            m_pPreview->SetDisplayRegion(static_cast<float>(sx) / W, static_cast<float>(sy) / H,
                                         static_cast<float>(cx) / W, static_cast<float>(cy) / H);
        }
    } else if (PTZ_Is3DPosition(m_pPreview) && m_pPtzPanel != nullptr) {
        m_pPtzPanel->StopAutoPattern3DPos(true, true, false);
        // The 1 is the window border; a point on the border counts as the
        // picture's first pixel.
        NET_DVR_POINT_FRAME frame{};
        // Multiplying before dividing keeps the precision: with W = 400 and sx = 101, 100 * 255 /
        // 400 is 63, while 100 / 400 alone would be 0. The corners stay in the order of press and
        // release, so a drag to the left has xBottom below xTop.
        frame.xTop = qMax(0, sx - 1) * 255 / W;
        frame.yTop = qMax(0, sy - 1) * 255 / H;
        frame.xBottom = qMax(0, cx - 1) * 255 / W;
        frame.yBottom = qMax(0, cy - 1) * 255 / H;
        frame.bCounter = 0;
        m_pPtzPanel->PTZSelZoomIn(&frame);
    }
    // The callback is taken off first, then the corners are made equal, so that DrawRectWithOpenGL
    // and DrawnRect no longer report a rectangle.
    m_pPreview->RegisterDrawFun(nullptr, m_window.SiteDrawUser());
    m_iStartX = m_iCurX.load();
    m_iStartY = m_iCurY.load();
    emit RepaintWanted();
}

// Answers a double click on a zero channel by zooming inside its picture, and returns true so that
// the event goes no further. Any other stream gives false and the event takes its usual way.
bool CPreviewInputController::ZeroChannelDoubleClick(QMouseEvent* mouse) {
    CHandle<CStream> stream = m_pPreview->m_hStream;
    if (!StreamIsZeroChannel(stream)) {
        return false;
    }
    // Already zoomed in: the zoom is undone only if the window fills the page's play area, but
    // DoubleClicked is sent in both cases.
    if (ZeroIsFullScreen(stream)) {
        if (m_window.IsFullPlayAreaOnPage()) {
            ZeroZoom(stream, 0, 0, false);
        }
        emit DoubleClicked();
    } else if (mouse->button() == Qt::LeftButton) {
        const float W = static_cast<float>(qMax(1, m_pLiveFrame->width()));
        const float H = static_cast<float>(qMax(1, m_pLiveFrame->height()));
        // The point is passed as fractions of the frame, so (300, 100) in a 400 by 200 frame
        // becomes 0.75 and 0.5. If the zoom fails, the click counts as an ordinary double click.
        if (!ZeroZoom(stream, mouse->pos().x() / W, mouse->pos().y() / H, true)) {
            emit DoubleClicked();
        }
    }
    return true;
}

bool CPreviewInputController::FilterLiveFrameEvent(QEvent* e) {
    if (!m_window.SitePreviewing()) {
        return false;
    }
    switch (e->type()) {
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(e);
            if ((mouse->buttons() & Qt::LeftButton) && (PTZ_Is3DPosition(m_pPreview) || m_bEZoom)) {
                // Frame size and first corner are stored before the callback is registered, so its
                // first call already finds values that belong to this press.
                m_iFrameW = m_pLiveFrame->width();
                m_iFrameH = m_pLiveFrame->height();
                SetRectPoint(true, mouse->pos());
                m_bDrawingRect = true;
                // A failed registration is reported but does not end the rectangle: moves still
                // stretch it and the release still applies it.
                if (!m_pPreview->RegisterDrawFun(&DrawFun3D, m_window.SiteDrawUser()) &&
                    CBusinessInterfaceMgr::Instance() != nullptr) {
                    CBusinessInterfaceMgr::Instance()->ShowLastErrorInfo<CPreviewStream*>(
                        m_pPreview, InputStreamName(m_pPreview->m_hStream),
                        InputControllerText::tr("start 3D position failed."), m_window.SiteWidget());
                }
            }
            return false;
        }
        case QEvent::MouseMove: {
            auto* mouse = static_cast<QMouseEvent*>(e);
            // Only a rectangle begun by a press in this frame is stretched; the event itself is
            // passed on, as it is for press and release.
            if (m_bDrawingRect && (mouse->buttons() & Qt::LeftButton)) {
                SetRectPoint(false, mouse->pos());
                emit RepaintWanted();
            }
            return false;
        }
        case QEvent::MouseButtonRelease:
            if (m_bDrawingRect) {
                FinishRect(static_cast<QMouseEvent*>(e)->pos());
            }
            return false;
        case QEvent::MouseButtonDblClick:
            return ZeroChannelDoubleClick(static_cast<QMouseEvent*>(e));
        default:
            return false;
    }
}
