#include "preview/CStreamPreviewWnd.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include <QApplication>
#include <QHideEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QShowEvent>
#include <QWindow>

#include "AudioVideoCompressInfo.h"
#include "CPageContext.h"
#include "CYKRemErrorCode.h"
#include "MatrixDeviceType.h"
#include "Public/GuiTextCodec.h"
#include "Public/Overlay/COverlayPrimitiveDrawer.h"
#include "Public/Overlay/CTextFrame.h"
#include "XRNetSDK.h"
#include "YKRemConfigApi.h"
#include "Zul.h"
#include "preview/CPreviewDrawPass.h"
#include "request/CCapabilityApp.h"

namespace YKConfig {

namespace {

// The live previews by the number their draw function carries. A draw runs
// under the lock, so a preview that leaves the registry waits for a draw in
// flight and none starts after.
struct SPreviewDrawRegistry {
    std::mutex mutex;
    std::map<unsigned int, CStreamPreviewWnd*> previews;
    unsigned int next = 1;
};

SPreviewDrawRegistry& PreviewDrawRegistry() {
    // Never destroyed: a host may draw while the process exits.
    static auto* registry = new SPreviewDrawRegistry;
    return *registry;
}

unsigned int PreviewDrawEnrol(CStreamPreviewWnd* preview) {
    SPreviewDrawRegistry& registry = PreviewDrawRegistry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    unsigned int number = registry.next++;
    while (number == 0 || registry.previews.count(number) != 0) {
        number = registry.next++;
    }
    registry.previews[number] = preview;
    return number;
}

void PreviewDrawLeave(unsigned int number) {
    SPreviewDrawRegistry& registry = PreviewDrawRegistry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    registry.previews.erase(number);
}

// `failed` says what the error stopped, before the device's reason.
void PreviewShowLastError(const QString& failed) { CPageContext().ShowLastError(nullptr, failed); }

void PreviewRecordSdkError() { CPageContext().TakeSdkError(); }

}  // namespace

void DrawFunPreview(int /*realHandle*/, void* /*drawContext*/, unsigned int user) {
    SPreviewDrawRegistry& registry = PreviewDrawRegistry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    const auto found = registry.previews.find(user);
    if (found != registry.previews.end()) {
        found->second->DrawRectWithOpenGL();
    }
}

class CStreamPreviewWnd::CContainer : public QFrame {
public:
    explicit CContainer(CStreamPreviewWnd* preview) : QFrame(nullptr, Qt::FramelessWindowHint), m_preview(preview) {}
    ~CContainer() override {
        // Deleted by a host widget with the preview inside: the preview
        // moves to a fresh container before its children go.
        if (m_preview != nullptr) {
            CStreamPreviewWnd* preview = m_preview;
            m_preview = nullptr;
            preview->m_pContainer = nullptr;
            // Moving the preview makes the fresh container's native window,
            // and the platform may hand out the pending window events then,
            // in the middle of this tear-down. No widget on the way up from
            // here (those being deleted are no longer among their parents'
            // children) and no window paints meanwhile: a native widget
            // painted and deleted before its paint reached the screen left
            // Qt's record of that paint behind. Each paints again afterwards.
            std::vector<QPointer<QWidget>> paused;
            const auto pause = [&paused](QWidget* widget) {
                if (widget->updatesEnabled()) {
                    widget->setUpdatesEnabled(false);
                    paused.emplace_back(widget);
                }
            };
            for (QWidget* up = this; up != nullptr; up = up->parentWidget()) {
                pause(up);
            }
            for (QWidget* top : QApplication::topLevelWidgets()) {
                pause(top);
            }
            preview->MakeContainer();
            for (const QPointer<QWidget>& widget : paused) {
                if (widget != nullptr && widget != this) {
                    widget->setUpdatesEnabled(true);
                }
            }
        }
    }
    CStreamPreviewWnd* m_preview;
};

void CStreamPreviewWnd::MakeContainer() {
    m_pContainer = new (std::nothrow) CContainer(this);
    if (m_pContainer != nullptr) {
        // The container moves between pages, each of which owns a style of
        // its own that goes with it: with the application's style the
        // preview never keeps one of a page that is gone.
        m_pContainer->setStyle(QApplication::style());
        setParent(m_pContainer);
        move(0, 0);
    } else {
        setParent(nullptr);
    }
}

QFrame* CStreamPreviewWnd::Container() const { return m_pContainer; }

CStreamPreviewWnd::CStreamPreviewWnd(QWidget* parent) : QFrame(parent) {
    setMouseTracking(true);
    // Queued even on the player's own thread: a direct call would lay the
    // text frames out inside the draw pass, under the draw-state lock.
    connect(this, &CStreamPreviewWnd::SignalGetTimeOK, this, &CStreamPreviewWnd::OnGetTimeOK, Qt::QueuedConnection);
    // The player paints the native window; Qt must not paint over it.
    setAttribute(Qt::WA_NativeWindow);
    setUpdatesEnabled(false);
    resize(CPreviewShapeModel::kRefWidth, m_shapes.RefHeight());
    MakeContainer();
    m_uDrawUser = PreviewDrawEnrol(this);
}

CStreamPreviewWnd::~CStreamPreviewWnd() {
    // A host that draws late finds nothing from here on.
    PreviewDrawLeave(m_uDrawUser);
    StopLiveView();
    for (QPointer<CTextFrame>& frame : m_osdFrames) {
        delete frame.data();
    }
    // The container holds this preview: let go of it before it goes.
    setParent(nullptr);
    if (m_pContainer != nullptr) {
        m_pContainer->m_preview = nullptr;
        delete m_pContainer;
    }
}

// --- identity and playing ----------------------------------------------------

void CStreamPreviewWnd::SetUserID(int loginId) { m_iUserID = loginId; }

void CStreamPreviewWnd::SetDeviceType(int type) { m_iDeviceType = type; }

void CStreamPreviewWnd::SetStreamKeys(std::map<int, std::string> keys) { m_mapStreamKeys = std::move(keys); }

int CStreamPreviewWnd::SetChannelNo(int channel) {
    if (channel == m_iChannel) {
        return 1;
    }
    QWidget* host = m_pContainer != nullptr ? m_pContainer->parentWidget() : nullptr;
    if (IsPlaying()) {
        PlayStop();
        m_iChannel = channel;
        PlayStart(host);
    } else {
        m_iChannel = channel;
    }
    return 1;
}

intptr_t CStreamPreviewWnd::GetPlayWndId() { return static_cast<intptr_t>(winId()); }

void CStreamPreviewWnd::TakeContainerBack() {
    if (m_pContainer == nullptr) {
        return;
    }
    m_pContainer->hide();
    if (m_pContainer->parentWidget() != nullptr) {
        m_pContainer->setParent(nullptr, Qt::FramelessWindowHint);
    }
}

void CStreamPreviewWnd::PlayStart(QWidget* host) {
    if (IsPlaying()) {
        SetPlayWinPos(host);
        return;
    }
    TakeContainerBack();
    if (host != nullptr) {
        host->repaint();
    }
    // The host's choice as it stands now: it may change between previews.
    const IPageServices::SPreviewPlay play = CPageContext().Services().PreviewPlay();
    m_iPlayMode = play.mode;
    m_pStreamCallBack = play.streamCallBack;
    m_pDrawCallBack = play.drawCallBack;
    m_pUserData = play.userData;
    if (m_iPlayMode == 1) {
        StartByHost();
    } else if (m_iPlayMode == 0) {
        StartByLibrary();
    }
    if (IsPlaying()) {
        SetPlayWinPos(host);
    }
}

void CStreamPreviewWnd::StartByHost() {
    auto stream = reinterpret_cast<YKRemStreamCallBack>(m_pStreamCallBack);
    if (stream == nullptr) {
        CPageContext().SetLastError(0, 2);
        PreviewShowLastError(tr("Start preview failed."));
        return;
    }
    const intptr_t window = GetPlayWndId();
    if (stream(m_pUserData, m_iUserID, window, m_iChannel, 1) == 0) {
        return;
    }
    m_iHostPlaying = 1;
    auto draw = reinterpret_cast<YKRemDrawCallBack>(m_pDrawCallBack);
    if (draw != nullptr && draw(m_pUserData, m_iUserID, window, m_iChannel, &DrawFunPreview,
                                reinterpret_cast<void*>(static_cast<uintptr_t>(m_uDrawUser))) != 0) {
        m_iHostDrawing = 1;
    } else {
        CPageContext().Inform(nullptr, QObject::tr("Start drawing function failure."));
    }
}

void CStreamPreviewWnd::StartByLibrary() {
    NET_DVR_CLIENTINFO info{};
    info.lChannel = m_iChannel;
    info.lLinkMode = 0;
    info.hPlayWnd = static_cast<HWND>(GetPlayWndId());
    info.sMultiCastIP = nullptr;
    info.byProtoType = 0;
    if (IsMatrixEncoder(m_iDeviceType)) {
        AudioVideoCompressInfo compression;
        unsigned int error = 0;
        CCapabilityApp::GetAudioVideoCompressInfo(compression, std::vector<int>(), std::vector<int>(),
                                                  std::vector<int>{m_iChannel}, error, m_iUserID);
        const std::vector<ChannelEntryOfVCI>& entries = compression.VideoCompressInfo.ChannelList;
        // A capable answer without a main stream for the channel: its sub
        // stream is what the encoder can show.
        if (compression.m_bCapable && !entries.empty() && !entries.front().MainChannel.m_bCapable) {
            info.lLinkMode = static_cast<LONG>(0x80000000u);
        }
    }
    const auto key = m_mapStreamKeys.find(m_iChannel);
    if (key != m_mapStreamKeys.end()) {
        char buffer[32] = {};
        std::memcpy(buffer, key->second.data(), std::min<size_t>(key->second.size(), sizeof(buffer) - 1));
        NET_DVR_SetSDKSecretKey(m_iUserID, buffer);
        std::memset(buffer, 0, sizeof(buffer));
    }
    m_lRealHandle = NET_DVR_RealPlay_V30(m_iUserID, &info, nullptr, nullptr, 1);
    if (m_lRealHandle < 0) {
        m_lRealHandle = -1;
        PreviewRecordSdkError();
        PreviewShowLastError(tr("Start preview failed."));
        return;
    }
    NET_DVR_SetPlayerBufNumber(m_lRealHandle, 6);
    if (!NET_DVR_RigisterDrawFun(m_lRealHandle, &DrawFunPreview, m_uDrawUser)) {
        PreviewRecordSdkError();
        PreviewShowLastError(QObject::tr("Start drawing function failure."));
    }
}

void CStreamPreviewWnd::SetPlayWinPos(QWidget* host) {
    if (m_pContainer == nullptr) {
        return;
    }
    m_pContainer->hide();
    if (host == nullptr) {
        TakeContainerBack();
        return;
    }
    m_pContainer->setParent(host, Qt::FramelessWindowHint);
    m_pContainer->resize(host->size());
    resize(host->size());
    m_pContainer->move(0, 0);
    {
        std::lock_guard<std::mutex> lock(m_drawLock);
        m_shapes.SetGridRows(host->height() == 240 ? 15 : 18);
    }
    m_pContainer->show();
}

void CStreamPreviewWnd::StopLiveView() {
    if (m_iPlayMode == 1) {
        const intptr_t window = GetPlayWndId();
        auto draw = reinterpret_cast<YKRemDrawCallBack>(m_pDrawCallBack);
        if (draw != nullptr && m_iHostDrawing != 0) {
            draw(m_pUserData, m_iUserID, window, m_iChannel, nullptr, nullptr);
        }
        m_iHostDrawing = 0;
        auto stream = reinterpret_cast<YKRemStreamCallBack>(m_pStreamCallBack);
        if (stream != nullptr && m_iHostPlaying != 0) {
            stream(m_pUserData, m_iUserID, window, m_iChannel, 0);
        }
        m_iHostPlaying = 0;
    }
    if (m_lRealHandle >= 0) {
        // Unregistered first: no frame may draw while the stream goes.
        NET_DVR_RigisterDrawFun(m_lRealHandle, nullptr, 0);
        NET_DVR_StopRealPlay(m_lRealHandle);
        m_lRealHandle = -1;
    }
}

void CStreamPreviewWnd::PlayStop() {
    if (m_iChannel == -1) {
        return;
    }
    StopLiveView();
    EndDrawOSD();
    TakeContainerBack();
}

// --- drawing -----------------------------------------------------------------

void CStreamPreviewWnd::DrawRectWithOpenGL() {
    ++m_drawPasses;
    bool timeWritten = false;
    {
        std::lock_guard<std::mutex> lock(m_drawLock);
        if (m_eDrawMode == DRAW_MODE_OSD) {
            if (!m_bOSDEnded) {
                m_shapes.SetOsdText(9, CPreviewDrawPass::OsdTimeText(ZUL_GetWallTime()));
                timeWritten = true;
            }
            m_drawn.clear();
        } else {
            CPreviewDrawPass::Build(m_shapes, m_eDrawMode, m_drawn);
            COverlayPrimitiveDrawer::Draw(m_drawn, CPreviewShapeModel::kRefWidth, m_shapes.RefHeight());
        }
    }
    if (timeWritten) {
        emit SignalGetTimeOK();
    }
}

void CStreamPreviewWnd::DrawEightRects(QRect rect) {
    OverlayPrimitives squares;
    CPreviewDrawPass::EightRects(rect, squares);
    int height = 288;
    {
        std::lock_guard<std::mutex> lock(m_drawLock);
        height = m_shapes.RefHeight();
    }
    COverlayPrimitiveDrawer::Draw(squares, CPreviewShapeModel::kRefWidth, height);
}

OverlayPrimitives CStreamPreviewWnd::LastDrawn() const {
    std::lock_guard<std::mutex> lock(m_drawLock);
    return m_drawn;
}

// --- OSD text frames ---------------------------------------------------------

void CStreamPreviewWnd::BeginDrawOSD() {
    std::array<CPreviewShapeModel::SOsdSlot, CPreviewShapeModel::kOsdSlots> osdSlots;
    {
        std::lock_guard<std::mutex> lock(m_drawLock);
        m_bOSDEnded = false;
        for (int i = 0; i < CPreviewShapeModel::kOsdSlots; ++i) {
            osdSlots[static_cast<size_t>(i)] = m_shapes.OsdSlot(i);
        }
    }
    // A preview not shown still stands in the host of the page before, or
    // in none: the page moves it into its own host next, which hides and
    // shows it, and a frame shown now would be mapped, withdrawn and mapped
    // again at once, a flurry in which the window manager may drop the last
    // map and leave the frame unmapped while the toolkit counts it shown.
    // The preview's show, in the page's host, lays them out and shows them.
    const bool shown = isVisible();
    const QPoint borderTopLeft = mapToGlobal(rect().topLeft());
    const QPoint borderBottomRight = mapToGlobal(rect().bottomRight());
    for (int i = 0; i < CPreviewShapeModel::kOsdSlots; ++i) {
        const CPreviewShapeModel::SOsdSlot& slot = osdSlots[static_cast<size_t>(i)];
        const QString text = ConvertToUnicode(slot.text.constData(), true);
        QPointer<CTextFrame>& frame = m_osdFrames[static_cast<size_t>(i)];
        if (frame.isNull()) {
            frame = new CTextFrame(this);
            connect(frame.data(), &CTextFrame::SignalMouseRelease, this, &CStreamPreviewWnd::OnOSDMouseRelease);
            connect(frame.data(), &CTextFrame::SignalMousePressed, this, &CStreamPreviewWnd::OnOSDMousePressed);
        }
        frame->SetMaxWidth(width());
        frame->SetNumber(i);
        frame->SetShowText(text);
        frame->SetBorder(borderTopLeft, borderBottomRight);
        frame->setFixedSize(CTextFrame::SizeForText(text));
        frame->move(mapToGlobal(slot.rcPos.topLeft()));
        if (slot.visible && !text.isEmpty() && shown) {
            ShowAboveHoldingWindow(*frame);
        } else {
            frame->hide();
        }
    }
}

void CStreamPreviewWnd::ShowAboveHoldingWindow(CTextFrame& frame) {
    // The toolkit ties a window to its parent's top-level as the window is
    // made; the preview moves between the container and the pages' hosts,
    // so that top-level may be a window the window manager never sees, and
    // then the frames sink under the configuration window at its first
    // click. Tied to the window holding the preview now, they stand above
    // it and below whatever comes above it. The window system takes the tie
    // as the frame is mapped: a shown frame tied elsewhere is shown afresh.
    QWidget* holder = window();
    QWindow* holding = holder != nullptr ? holder->windowHandle() : nullptr;
    if (holding != nullptr) {
        frame.winId();
        QWindow* own = frame.windowHandle();
        if (own != nullptr && own->transientParent() != holding) {
            frame.hide();
            own->setTransientParent(holding);
        }
    }
    frame.show();
}

void CStreamPreviewWnd::EndDrawOSD() {
    {
        std::lock_guard<std::mutex> lock(m_drawLock);
        m_bOSDEnded = true;
    }
    for (QPointer<CTextFrame>& frame : m_osdFrames) {
        if (!frame.isNull()) {
            frame->hide();
        }
    }
}

CTextFrame* CStreamPreviewWnd::OsdFrame(int slot) const {
    if (slot < 0 || slot >= CPreviewShapeModel::kOsdSlots) {
        return nullptr;
    }
    return m_osdFrames[static_cast<size_t>(slot)].data();
}

QString CStreamPreviewWnd::GetDayOfWeekForOSD(int day) {
    switch (day) {
        case 1:
            return tr("Monday");
        case 2:
            return tr("Tuesday");
        case 3:
            return tr("Wensday");
        case 4:
            return tr("Thrisday");
        case 5:
            return tr("Friday");
        case 6:
            return tr("Satuday");
        case 7:
            return tr("Sunday");
        default:
            return QString();
    }
}

void CStreamPreviewWnd::OnOSDMousePressed() {
    {
        std::lock_guard<std::mutex> lock(m_drawLock);
        m_bOSDEnded = true;
    }
    setCursor(Qt::ClosedHandCursor);
}

void CStreamPreviewWnd::OnGetTimeOK() {
    bool ended = false;
    {
        std::lock_guard<std::mutex> lock(m_drawLock);
        ended = m_bOSDEnded;
    }
    if (!ended) {
        BeginDrawOSD();
    }
}

void CStreamPreviewWnd::showEvent(QShowEvent* event) {
    // The frames are the OSD mode's alone: a page that sets another mode
    // before it plays would otherwise show the last OSD page's texts over
    // its own controls, the date standing still.
    if (DrawMode() == DRAW_MODE_OSD) {
        BeginDrawOSD();
    }
    QFrame::showEvent(event);
}

void CStreamPreviewWnd::hideEvent(QHideEvent* event) {
    EndDrawOSD();
    QFrame::hideEvent(event);
}

void CStreamPreviewWnd::SetATMRect(const QRect& rect) {
    std::lock_guard<std::mutex> lock(m_drawLock);
    m_shapes.SetRect(0, rect);
}

QRect CStreamPreviewWnd::GetATMRect() const {
    std::lock_guard<std::mutex> lock(m_drawLock);
    return m_shapes.Rect(0);
}

void CStreamPreviewWnd::SyncAreaIndex() { m_shapes.m_iCurAreaIndex = m_iCurAreaIndex; }

void CStreamPreviewWnd::ApplyCursor(const CPreviewShapeModel::Cursor& cursor) {
    if (cursor) {
        setCursor(*cursor);
    }
}

int CStreamPreviewWnd::SetRegisterDrawFun(DrawModeType mode) {
    {
        std::lock_guard<std::mutex> lock(m_drawLock);
        m_eDrawMode = mode;
    }
    if (mode == DRAW_MODE_OSD) {
        BeginDrawOSD();
    } else {
        EndDrawOSD();
    }
    return 1;
}

CStreamPreviewWnd::DrawModeType CStreamPreviewWnd::DrawMode() const {
    std::lock_guard<std::mutex> lock(m_drawLock);
    return m_eDrawMode;
}

void CStreamPreviewWnd::SetPreviewSize(int standard) {
    int height = 288;
    {
        std::lock_guard<std::mutex> lock(m_drawLock);
        m_shapes.SetPreviewSize(standard);
        height = m_shapes.RefHeight();
    }
    move(0, 0);
    resize(CPreviewShapeModel::kRefWidth, height);
    if (m_pContainer != nullptr) {
        m_pContainer->move(0, 0);
        m_pContainer->resize(CPreviewShapeModel::kRefWidth, height);
    }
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
