/*
 * Plays one camera stream in a small window and draws the editable shapes of the current mode over
 * it. StartPreview and StopPreview hand the work to a worker thread, whose signals come back to
 * the OnPreview slots. The player calls DrawFun for a frame, which leads to DrawPass; that works
 * on the copy made by PublishShapes under m_drawMutex, so code that changes a shape has to publish
 * it. In the text mode a pass also writes the clock and emits SignalGetTimeOK, which is queued to
 * the GUI thread and lays the text frames out again through BeginDrawOSD. OnClose ends the worker
 * before it releases the live view.
 */
#include "StreamConfig/CStreamPreviewWnd.h"

#include <algorithm>
#include <cstring>

#include <QMouseEvent>
#include <QThread>
#include <QOpenGLContext>
#include <QPainter>
#include <QPen>

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "StreamConfig/CStreamConfigSession.h"
#include "InfoMgr/GroupMgr/CGroupMgr.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/CHandleException.h"
#include "Public/CSingleton.h"
#include "Public/GuiTextCodec.h"
#include "Public/Overlay/COverlayPrimitiveDrawer.h"
#include "Public/Overlay/COverlayShapes.h"
#include "Public/Overlay/CTextFrame.h"
#include "StreamConfig/StreamConfigPreviewThread.h"
#include "Zul.h"
#include "playback/CPreviewStreamMgr.h"

namespace {

// The grid fills the picture with 16-pixel cells: 22 * 16 = 352 across, 18 * 16 = 288 or 15 * 16 =
// 240 down.
const int kMotionColumns = 22;
const int kPalMotionRows = 18;
const int kNtscMotionRows = 15;
const int kPreviewWidth = 352;
const int kPalHeight = 288;
const int kNtscHeight = 240;
const int kScopeCell = 16;
// As a stream key this means that there is no stream to look up.
const unsigned int kNoStreamKey = 0xFFFFFFFFu;

// The primitives in the painter's device, scaled from the preview size.
void PaintPrimitives(QPainter& painter, const OverlayPrimitives& primitives, int width, int height) {
    // The width and height are divisors below, so zero has to be turned away here.
    if (primitives.empty() || width <= 0 || height <= 0 || painter.device() == nullptr) {
        return;
    }
    painter.save();
    painter.scale(static_cast<qreal>(painter.device()->width()) / width,
                  static_cast<qreal>(painter.device()->height()) / height);
    for (const SOverlayPrimitive& p : primitives) {
        const QColor colour(p.red, p.green, p.blue);
        // Privacy fills carry their corners as stored, so they are put in order before painting.
        const QRect box = QRect(p.from, p.to).normalized();
        QPen pen(colour, p.width);
        // A cosmetic pen keeps its width in device pixels. On a 704-pixel device the scale is 2,
        // yet a line of width 1 stays one pixel thick.
        pen.setCosmetic(true);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        switch (p.kind) {
            case SOverlayPrimitive::Line:
                painter.drawLine(p.from, p.to);
                break;
            case SOverlayPrimitive::Outline:
                painter.drawRect(box);
                break;
            case SOverlayPrimitive::Fill:
                painter.fillRect(box, colour);
                break;
        }
    }
    painter.restore();
}

QString StreamName(const Kelo7310::CHandle<Kelo7310::CStream>& stream) {
    return qKelo7310::ConvertToUnicode(stream->GetName().c_str(), false);
}

}  // namespace

void DrawFun(int /*nPort*/, void* hDc, void* nUser) {
    if (auto* window = static_cast<CStreamPreviewWnd*>(nUser)) {
        window->DrawOverlay(hDc);
    }
}

// The editor is given the addresses of the rectangles, the selection and the size, so it changes
// this window's members in place. m_pMotionArea is declared before m_editor and is therefore set
// when the editor receives it.
CStreamPreviewWnd::CStreamPreviewWnd(QWidget* parent)
    : QFrame(parent),
      m_pMotionArea(new CMotionAreaHandler(this)),
      m_editor(m_rcArea, &m_iSelRect, &m_iWidth, &m_iHeight, m_pMotionArea) {
    // Free entries have all corners 0 (a default QRect has its right and
    // bottom at -1), as the view expects of an unused one.
    for (QRect& rc : m_rcArea) {
        rc.setCoords(0, 0, 0, 0);
    }
    for (QRect& rc : m_rcOSD) {
        rc.setCoords(0, 0, 0, 0);
    }
    m_pPreviewMgr = new CPreviewStreamMgr();
    m_pPreview = m_pPreviewMgr->GetPreviewStream();
    // The player renders into a native window of its own, as in the live
    // grid's play windows; Qt is kept from painting over it while it plays.
    m_pVideoWnd = this;
    setAttribute(Qt::WA_NativeWindow);
    if (parent != nullptr) {
        move(parent->x(), parent->y());
    }
    m_pVideoWnd->resize(m_iWidth, m_iHeight);
    m_pCheckTimer = CTimerFactory::Create(this);
    connect(m_pCheckTimer, &CWidgetTimer::SignalTimeout, this, &CStreamPreviewWnd::CheckPlayState);
    // The hover cursors over the areas and their handles need moves without
    // a pressed button.
    setMouseTracking(true);
    // Queued also where the player draws on the GUI thread: it draws inside
    // a paint, where laying the text frames out is not allowed.
    connect(this, &CStreamPreviewWnd::SignalGetTimeOK, this, &CStreamPreviewWnd::OnGetTimeOK, Qt::QueuedConnection);
    connect(m_pPreviewMgr, &CPreviewStreamMgr::UpdatePlayStateSig, this, &CStreamPreviewWnd::OnUpdatePreviewState,
            Qt::QueuedConnection);
    // QRect corners are inclusive, so 0 to 351 covers 352 pixels. m_iMotionRows stays -1 until
    // SetPreviewSize, and until then the two scope conversions handle no cell.
    m_pMotionArea->SetGridInfo(QRect(QPoint(0, 0), QPoint(m_iWidth - 1, m_iHeight - 1)), kPalMotionRows,
                               kMotionColumns);
    PublishShapes();
}

CStreamPreviewWnd::~CStreamPreviewWnd() {
    // The view owning this window may be half destroyed already: the stop
    // that closing reports reaches nobody.
    blockSignals(true);
    // Draw calls have to end before the frames and the mutex go away. After an earlier OnClose
    // this only stops the timer again.
    OnClose();
    for (CTextFrame*& frame : m_pOSDFrame) {
        delete frame;
        frame = nullptr;
    }
}

// After OnClose there is no live view: the call still returns true, but no signal follows.
bool CStreamPreviewWnd::StartPreview(Kelo7310::CHandle<Kelo7310::CStream>& hStream) {
    if (m_pPreview == nullptr) {
        return true;
    }
    // The worker is made at the first start and reused. Connecting inside this branch keeps a
    // second start from doubling the connections, and doing it before the request means no outcome
    // is missed.
    if (m_pPreviewThread == nullptr) {
        m_pPreviewThread = new StreamConfigPreviewThread(m_pPreview);
        m_pPreviewThread->InitThread();
        connect(m_pPreviewThread, &StreamConfigPreviewThread::SignalPreviewStopped, this,
                &CStreamPreviewWnd::OnPreviewStopped);
        connect(m_pPreviewThread, &StreamConfigPreviewThread::SingalPreviewStarted, this,
                &CStreamPreviewWnd::OnPreviewStarted);
        connect(m_pPreviewThread, &StreamConfigPreviewThread::SingalPreviewFailed, this,
                &CStreamPreviewWnd::OnPreviewFailed);
    }
    // The window id is taken here, on the calling thread, so the worker only receives a finished
    // handle.
    m_pPreviewThread->ThreadStartPreview(hStream, reinterpret_cast<void*>(GetPlayWndId()));
    return true;
}

bool CStreamPreviewWnd::StopPreview() {
    if (m_pPreview != nullptr && m_pPreviewThread != nullptr) {
        m_pPreviewThread->ThreadStopPreview();
    }
    return true;
}

bool CStreamPreviewWnd::IsPreviewing() const { return m_pPreview != nullptr && m_pPreview->IsPreviewing(); }

// Only gives painting back to Qt; ending the stream is the job of StopPreview.
bool CStreamPreviewWnd::Stop() {
    m_pVideoWnd->setUpdatesEnabled(true);
    update();
    return false;
}

// A stream handle of -1 means that no stream is taken.
bool CStreamPreviewWnd::IsTakenStream() const { return m_pPreview != nullptr && m_pPreview->GetStreamHandle() != -1; }

WId CStreamPreviewWnd::GetPlayWndId() { return m_pVideoWnd->winId(); }

bool CStreamPreviewWnd::IsCheckTimerActive() const { return m_pCheckTimer->IsActive(); }

void CStreamPreviewWnd::OnPreviewStarted() {
    // A start that finished while the window closed: its live view is gone
    // with the live-view object, so there is nothing to report.
    if (m_pPreview == nullptr) {
        return;
    }
    // A start forgets the drawing registered before it.
    m_pPreview->RegisterDrawFun(&DrawFun, this);
    m_pCheckTimer->Start(kCheckIntervalMs);
    m_pVideoWnd->setUpdatesEnabled(false);
    emit SingalPreviewStarted();
}

// Common end of a stop and a failure. Updates are enabled first because Qt ignores update() while
// they are disabled.
void CStreamPreviewWnd::PreviewEnded() {
    m_pCheckTimer->Stop();
    m_pVideoWnd->setUpdatesEnabled(true);
    update();
}

void CStreamPreviewWnd::OnPreviewStopped() {
    PreviewEnded();
    emit SignalPreviewStopped();
}

void CStreamPreviewWnd::OnPreviewFailed() {
    PreviewEnded();
    emit SingalPreviewFailed();
}

// Runs on the check timer and lets Qt paint the window again if the live view no longer plays,
// even when neither a stop nor a failure was signalled.
void CStreamPreviewWnd::CheckPlayState() {
    if (!IsPreviewing()) {
        m_pVideoWnd->setUpdatesEnabled(true);
        update();
    }
}

// Reports a lost and a restored connection to the operator; other states pass silently. A
// CHandleException raised before the notice is shown drops it and does not leave the slot.
void CStreamPreviewWnd::OnUpdatePreviewState(Kelo7310::CPreviewStream::StateType statePlay, uint uStreamLsh) {
    CBusinessInterfaceMgr* notices = CStreamConfigSession::Messages();
    if (m_pPreview == nullptr || notices == nullptr) {
        return;
    }
    try {
        Kelo7310::CHandle<Kelo7310::CGroup> group;
        Kelo7310::CHandle<Kelo7310::CStream> stream;
        if (uStreamLsh != kNoStreamKey) {
            Kelo7310::CSingleton<Kelo7310::CGroupMgr>::Instance()->FindGroupAndStream(group, stream, uStreamLsh);
        }
        switch (statePlay) {
            case Kelo7310::CPreviewStream::StateStreamConnectFailed:
                notices->ShowLastErrorInfo<Kelo7310::CPreviewStream*>(m_pPreview, StreamName(stream),
                                                                      tr("Get stream failed, begin reconnect."), this);
                break;
            case Kelo7310::CPreviewStream::StateStreamConnected:
                notices->ShowInfoAtRightBottomANDAddEvent(
                    StreamName(stream) + QLatin1Char(' ') + tr("Reconnect successful."), this);
                break;
            default:
                break;
        }
    } catch (const Kelo7310::CHandleException&) {
    }
}

// The worker goes first because it was given m_pPreview. The stream object came from the manager,
// so it is not deleted separately, only its pointer is cleared. The other methods test that
// pointer for null, and a repeated call finds nothing left to delete.
void CStreamPreviewWnd::OnClose() {
    if (m_pPreviewThread != nullptr) {
        m_pPreviewThread->UninitThread();
        delete m_pPreviewThread;
        m_pPreviewThread = nullptr;
    }
    if (m_pPreviewMgr != nullptr) {
        // Stops the live view, and with it every draw call to this window.
        delete m_pPreviewMgr;
        m_pPreviewMgr = nullptr;
        m_pPreview = nullptr;
    }
    m_pCheckTimer->Stop();
}

bool CStreamPreviewWnd::SetRegisterDrawFun(DrawModeType eMode) {
    // Set before BeginDrawOSD, which publishes the shapes and would otherwise publish the old
    // mode.
    m_iDrawMode = eMode;
    if (eMode == DRAW_OSD) {
        // This creates the frames and sets their texts; ShowOSDDlg skips frames that are missing
        // or empty, so it has to come second.
        BeginDrawOSD();
        ShowOSDDlg();
    } else {
        EndDrawOSD();
    }
    PublishShapes();
    if (m_pPreview == nullptr) {
        return false;
    }
    return m_pPreview->RegisterDrawFun(&DrawFun, this);
}

// Lays out all text frames from the text bytes and stored corners, and lifts the pause. It runs
// when the text mode is entered and again for each clock refresh that is not paused.
void CStreamPreviewWnd::BeginDrawOSD() {
    m_bOSDPaused = false;
    char bytes[kOsdCount][kOsdTextBytes];
    {
        // The bytes are copied so that the lock is held only briefly: a pass on the player's
        // thread may be writing the clock slot. The lock must be gone before PublishShapes below,
        // which takes the same non-recursive mutex.
        std::lock_guard<std::mutex> lock(m_drawMutex);
        std::memcpy(bytes, m_szOSDText, sizeof(bytes));
    }
    const QPoint borderTopLeft = mapToGlobal(pos());
    const QPoint borderBottomRight = mapToGlobal(pos() + QPoint(width(), height()));
    for (int i = 0; i < kOsdCount; ++i) {
        // In the text mode this runs after every displayed frame: a text is
        // converted and measured again only when its bytes changed.
        SOsdLayout& layout = m_osdLayout[i];
        if (!layout.valid || std::memcmp(layout.bytes, bytes[i], kOsdTextBytes) != 0) {
            std::memcpy(layout.bytes, bytes[i], kOsdTextBytes);
            // The text need not end with a zero byte; the buffer adds one.
            char buffer[kOsdTextBytes + 1] = {};
            std::memcpy(buffer, bytes[i], kOsdTextBytes);
            layout.text = qKelo7310::ConvertToUnicode(buffer, true);
            layout.size = CTextFrame::SizeForText(layout.text);
            layout.valid = true;
        }
        CTextFrame*& frame = m_pOSDFrame[i];
        if (frame == nullptr) {
            frame = new CTextFrame(this);
            connect(frame, &CTextFrame::SignalMouseRelease, this, &CStreamPreviewWnd::OnOSDMouseRelease);
            connect(frame, &CTextFrame::SignalMousePressed, this, &CStreamPreviewWnd::OnOSDMousePressed);
        }
        // Width and size are set only when they differ, which spares a layout on each refresh.
        if (frame->maximumWidth() != width()) {
            frame->SetMaxWidth(width());
        }
        frame->SetNumber(i);
        frame->SetShowText(layout.text);
        frame->SetBorder(borderTopLeft, borderBottomRight);
        if (frame->minimumSize() != layout.size || frame->maximumSize() != layout.size) {
            frame->setFixedSize(layout.size);
        }
        // Corners are stored in window coordinates while frames are placed in global ones;
        // OnOSDMouseRelease maps the other way.
        frame->move(mapToGlobal(m_rcOSD[i].topLeft()));
    }
    PublishShapes();
}

// Applies the flags set by SetRectDisplay. A frame with an empty text keeps whatever visibility it
// has.
void CStreamPreviewWnd::ShowOSDDlg() {
    for (int i = 0; i < kOsdCount; ++i) {
        CTextFrame* frame = m_pOSDFrame[i];
        if (frame != nullptr && !frame->GetShowText().isEmpty()) {
            frame->setVisible(m_bOSDShow[i]);
        }
    }
}

void CStreamPreviewWnd::EndDrawOSD() {
    // A clock signal may still be queued. With the pause set, OnGetTimeOK drops it instead of
    // starting the text layout again. The frames are only hidden and are reused later.
    m_bOSDPaused = true;
    for (CTextFrame* frame : m_pOSDFrame) {
        if (frame != nullptr) {
            frame->hide();
        }
    }
    PublishShapes();
}

void CStreamPreviewWnd::SetRectDisplay(int iIndex, bool bShow) {
    if (iIndex >= 0 && iIndex < kOsdCount) {
        m_bOSDShow[iIndex] = bShow;
    }
}

// Stores the bytes only; the frame shows them after the next BeginDrawOSD. An index outside 0 to 9
// is ignored.
void CStreamPreviewWnd::SetOSDText(int iIndex, const char (&bytes)[kOsdTextBytes]) {
    if (iIndex >= 0 && iIndex < kOsdCount) {
        std::lock_guard<std::mutex> lock(m_drawMutex);
        std::memcpy(m_szOSDText[iIndex], bytes, kOsdTextBytes);
    }
}

CTextFrame* CStreamPreviewWnd::OsdFrame(int iIndex) const {
    return iIndex >= 0 && iIndex < kOsdCount ? m_pOSDFrame[iIndex] : nullptr;
}

void CStreamPreviewWnd::OnOSDMousePressed() {
    // Without the pause, a clock refresh during the drag would move the frame back to its stored
    // corner.
    m_bOSDPaused = true;
    PublishShapes();
    setCursor(Qt::ClosedHandCursor);
}

void CStreamPreviewWnd::OnOSDMouseRelease(int iNumber, QPoint ptPos) {
    m_bOSDPaused = false;
    PublishShapes();
    setCursor(Qt::ArrowCursor);
    if (iNumber >= 0 && iNumber < kOsdCount) {
        // Only the corner moves; the size of the stored rectangle stays. The next BeginDrawOSD
        // places the frame from this value.
        m_rcOSD[iNumber].moveTopLeft(mapFromGlobal(ptPos));
    }
}

void CStreamPreviewWnd::OnGetTimeOK() {
    // The signal is queued, so a drag or a mode change may have set the pause since it was
    // emitted.
    if (!m_bOSDPaused) {
        BeginDrawOSD();
    }
}

// Nonzero selects 240 lines and 15 rows, zero selects 288 and 18. The width stays 352 in both
// cases, so cells remain 16 pixels square.
void CStreamPreviewWnd::SetPreviewSize(int bNTSC) {
    m_iHeight = bNTSC != 0 ? kNtscHeight : kPalHeight;
    m_iMotionRows = bNTSC != 0 ? kNtscMotionRows : kPalMotionRows;
    m_pVideoWnd->resize(kPreviewWidth, m_iHeight);
    m_pMotionArea->SetGridInfo(QRect(QPoint(0, 0), QPoint(m_iWidth - 1, m_iHeight - 1)), m_iMotionRows, kMotionColumns);
    PublishShapes();
}

void CStreamPreviewWnd::SetMotionCellInfo(const QVector<bool>& vecCells) { m_pMotionArea->SetCellInfo(vecCells); }

void CStreamPreviewWnd::GetMotionCellInfo(QVector<bool>& vecCells) const { m_pMotionArea->GetCellInfo(vecCells); }

void CStreamPreviewWnd::SetAllMotionCellEnable(bool bEnable) { m_pMotionArea->SetAllCellEnable(bEnable); }

// Marks the cells covered by the rectangles. Ends are exclusive: corners (16, 32) and (32, 48)
// give column 1 and row 2 only, so one cell is set. A free entry ends at 0 and marks nothing, and
// a cell that the right or bottom edge only partly reaches is left out.
void CStreamPreviewWnd::TransRectAreaToMotionScope() {
    std::memset(m_byMotionScope, 0, sizeof(m_byMotionScope));
    // The row count is -1 before SetPreviewSize; the clamp then makes this 0. With 18 rows it is
    // 396 entries.
    const int entries = std::max(0, m_iMotionRows) * kMotionColumns;
    for (int i = 0; i < entries; ++i) {
        const QRect& rc = m_rcArea[i];
        // The corners come from the view: rows and columns are kept inside
        // the scope whatever they hold.
        const int rowEnd = std::min(rc.bottom() / kScopeCell, static_cast<int>(kScopeRows));
        const int columnEnd = std::min(rc.right() / kScopeCell, static_cast<int>(kScopeColumns));
        for (int row = std::max(0, rc.top() / kScopeCell); row < rowEnd; ++row) {
            for (int column = std::max(0, rc.left() / kScopeCell); column < columnEnd; ++column) {
                m_byMotionScope[row][column] = 1;
            }
        }
    }
}

// The reverse of TransRectAreaToMotionScope, with one rectangle per marked cell, packed from entry
// 0 row by row. The cell in row 2 and column 1 becomes (16, 32) to (32, 48), so converting back
// marks the same cell.
void CStreamPreviewWnd::TranMotionScopeToRectArea() {
    for (QRect& rc : m_rcArea) {
        rc.setCoords(0, 0, 0, 0);
    }
    int next = 0;
    for (int row = 0; row < m_iMotionRows; ++row) {
        for (int column = 0; column < kMotionColumns; ++column) {
            if (m_byMotionScope[row][column] != 0 && next < CPreviewAreaEditor::kAreaCount) {
                m_rcArea[next++].setCoords(kScopeCell * column, kScopeCell * row, kScopeCell * column + kScopeCell,
                                           kScopeCell * row + kScopeCell);
            }
        }
    }
    PublishShapes();
}

// Reads the GUI thread's members, so it belongs on that thread, and the caller must not hold
// m_drawMutex.
void CStreamPreviewWnd::PublishShapes() {
    std::lock_guard<std::mutex> lock(m_drawMutex);
    m_published.mode = m_iDrawMode;
    std::copy(std::begin(m_rcArea), std::end(m_rcArea), m_published.rects.begin());
    m_published.selected = m_iSelRect;
    m_published.width = m_iWidth;
    m_published.height = m_iHeight;
    m_published.osdPaused = m_bOSDPaused;
}

void CStreamPreviewWnd::DrawRectWithOpenGL() { DrawPass(nullptr); }

void CStreamPreviewWnd::DrawOverlay(void* hDc) {
    // Without OpenGL the player hands over the painter that drew the frame.
    DrawPass(QOpenGLContext::currentContext() == nullptr ? static_cast<QPainter*>(hDc) : nullptr);
}

// Builds and draws one overlay under the lock. It uses the painter only if one is given and no
// OpenGL context is current; otherwise the primitives go to COverlayPrimitiveDrawer.
void CStreamPreviewWnd::DrawPass(QPainter* painter) {
    // On the GUI thread the shapes are read as they stand, so a change the
    // view made without publishing it shows at once.
    if (QThread::currentThread() == thread()) {
        // Has to come before the lock below, as it takes the same mutex.
        PublishShapes();
    }
    bool clockDue = false;
    {
        std::lock_guard<std::mutex> lock(m_drawMutex);
        ++m_drawPasses;
        if (m_published.mode == DRAW_MOTION) {
            // The cells live in the handler and not in the published shapes, so the handler fills
            // the list itself.
            m_pMotionArea->DrawRectWithOpenGL(m_drawn);
        } else {
            clockDue = CStreamPreviewDrawPass::Build(m_published, m_drawn);
        }
        if (clockDue) {
            const QByteArray clock = COverlayShapes::OsdTimeText(ZUL_GetWallTime());
            char* text = m_szOSDText[kClockText];
            // The slot is cleared and at most 43 of its 44 bytes are written, so a zero byte
            // always ends the clock text and no old characters remain.
            std::memset(text, 0, kOsdTextBytes);
            std::memcpy(text, clock.constData(),
                        std::min(static_cast<size_t>(clock.size()), size_t{kOsdTextBytes - 1}));
        }
        if (painter != nullptr && QOpenGLContext::currentContext() == nullptr) {
            PaintPrimitives(*painter, m_drawn, m_published.width, m_published.height);
        } else {
            COverlayPrimitiveDrawer::Draw(m_drawn, m_published.width, m_published.height);
        }
    }
    if (clockDue) {
        // Emitted after the lock is released: a directly connected slot that calls PublishShapes
        // or SetOSDText would otherwise wait for this very lock.
        emit SignalGetTimeOK();
    }
}

// Draws at once and bypasses m_drawn, so neither LastDrawn nor DrawPasses reflects it.
void CStreamPreviewWnd::DrawEightRects(QRect rc) {
    OverlayPrimitives squares;
    COverlayShapes::EightRects(rc, squares);
    COverlayPrimitiveDrawer::Draw(squares, m_iWidth, m_iHeight);
}

// Returns a copy, because the next pass may rewrite the list as soon as the lock is released.
OverlayPrimitives CStreamPreviewWnd::LastDrawn() const {
    std::lock_guard<std::mutex> lock(m_drawMutex);
    return m_drawn;
}

uint64_t CStreamPreviewWnd::DrawPasses() const {
    std::lock_guard<std::mutex> lock(m_drawMutex);
    return m_drawPasses;
}

// An empty cursor means no change, so the present shape stays.
void CStreamPreviewWnd::ShowCursor(const CPreviewAreaEditor::Cursor& cursor) {
    if (cursor) {
        setCursor(*cursor);
    }
}

void CStreamPreviewWnd::mousePressEvent(QMouseEvent* e) {
    // The editor works directly on m_rcArea and m_iSelRect; publishing right after it lets a
    // player thread see the edit in its next pass. The release and move handlers keep the same
    // order.
    ShowCursor(m_editor.Press(m_iDrawMode, m_bEnableEdit, e->pos()));
    PublishShapes();
}

void CStreamPreviewWnd::mouseReleaseEvent(QMouseEvent* e) {
    ShowCursor(m_editor.Release(m_iDrawMode, m_bEnableEdit, e->pos()));
    PublishShapes();
}

void CStreamPreviewWnd::mouseMoveEvent(QMouseEvent* e) {
    ShowCursor(m_editor.Move(m_iDrawMode, m_bEnableEdit, e->pos()));
    PublishShapes();
}
