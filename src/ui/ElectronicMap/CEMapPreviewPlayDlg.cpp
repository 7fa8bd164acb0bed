#include "ElectronicMap/CEMapPreviewPlayDlg.h"

#include "BusinessRelated/CameraLookup.h"
#include "BusinessRelated/OperationLog.h"
#include "BusinessRelated/PrivilegeCheck.h"
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "PTZ/CPTZControlWnd.h"
#include "playback/CPreviewStreamMgr.h"
#include "playback/CSoundTalkMgr.h"
#include "StreamConfig/CStreamConfig.h"
#include "CViewStoregeManager.h"
#include "ElectronicMap/CEMapPreviewBottom.h"
#include "InfoMgr/GroupMgr/CGroupMgr.h"
#include "playback/MainViewBusiness.h"
#include "Public/CHandleException.h"
#include "Public/CSingleton.h"
#include "Public/GuiTextCodec.h"
#include "Public/Overlay/CDrawWithOpenGL.h"
#include "XRNetSDK.h"
#include "playback/CPreviewPlayFrame.h"
#include "Public/struFrameTypeData.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QToolButton>
#include <QWindow>

using Kelo7310::CHandle;
using Kelo7310::CPreviewStream;
using Kelo7310::CStream;
using Kelo7310::tagPermissionData;

namespace {

constexpr unsigned int kEMapPopupNoStream = 0xFFFFFFFFu;

const char* const kEMapZoomCursor = ":/images/cursor/EZoom.png";
const char* const kEMap3DCursor = ":/images/cursor/3DPosition.png";
constexpr int kEMapZoomHotSpot = 11;
constexpr int kEMap3DHotSpot = 14;

CBusinessInterfaceMgr* EMapPopupNotices() { return CBusinessInterfaceMgr::Instance(); }

}  // namespace

CEMapPreviewPlayDlg::CEMapPreviewPlayDlg(QWidget* parent) : CPreviewPlayDlg(parent) {
    QWidget* video = GetVideoWidget();
    video->setMouseTracking(true);
    video->installEventFilter(this);

    m_pBottom = new CEMapPreviewBottom(GetPreviewFrame());
    m_pBottom->setStyleSheet(QStringLiteral("border: none;"));
    m_pBottom->setMouseTracking(true);
    m_pBottom->installEventFilter(this);
    m_pBottom->hide();

    m_pPTZControlWnd = new CPTZControlWnd(this, PTZTYPE_STREAM);

    connect(m_pPTZControlWnd, &CBaseDialog::ClickedCloseBtnSig, this, &CEMapPreviewPlayDlg::ClosePTZ);
    connect(m_pPTZControlWnd, &CPTZControlWnd::SignalOpen3DPos, this, &CEMapPreviewPlayDlg::OnOpen3DPos);
    CPreviewPlayFrame* frame = GetPreviewFrame();
    connect(frame, &CPreviewPlayFrame::MouseEnterSig, this, &CEMapPreviewPlayDlg::MouseEnter);
    connect(frame, &CPreviewPlayFrame::MouseLeaveSig, this, &CEMapPreviewPlayDlg::MouseLeave);
    connect(frame, &CBasePreviewPlayFrame::SignalUpdateTalkState, this, &CEMapPreviewPlayDlg::VoidTalkChanged);
    using Slot = void (CEMapPreviewPlayDlg::*)();
    const Slot handlers[CEMapPreviewBottom::ButtonCount] = {
        &CEMapPreviewPlayDlg::Snapshot,  &CEMapPreviewPlayDlg::PreviewRecord, &CEMapPreviewPlayDlg::VoiceTalk,
        &CEMapPreviewPlayDlg::OnEZoom,   &CEMapPreviewPlayDlg::ShowPTZ,       &CEMapPreviewPlayDlg::ShowStreamConfig,
        &CEMapPreviewPlayDlg::VoiceCtrl,
    };
    for (int i = 0; i < CEMapPreviewBottom::ButtonCount; ++i) {
        connect(m_pBottom->Button(static_cast<CEMapPreviewBottom::ButtonId>(i)), &QToolButton::clicked, this,
                handlers[i]);
    }
    connect(frame->GetPreviewStreamMgr(), &CPreviewStreamMgr::UpdatePlayStateSig, this,
            &CEMapPreviewPlayDlg::UpdatePreviewState);
}

CEMapPreviewPlayDlg::~CEMapPreviewPlayDlg() {
    // A stop made on this thread reports at once: while this window is still
    // whole, not from the base's destructor.
    StopPreview();
    disconnect(GetPreviewFrame()->GetPreviewStreamMgr(), nullptr, this, nullptr);
    disconnect(GetPreviewFrame(), nullptr, this, nullptr);
    // The decoder must not call into a window that is going.
    EndRectDrag();
}

// --- what the window shows -------------------------------------------------

bool CEMapPreviewPlayDlg::IsPreviewing() const {
    return GetStreamPreview() != nullptr && GetStreamPreview()->IsPreviewing();
}

CHandle<CStream> CEMapPreviewPlayDlg::Camera() const {
    return GetStreamPreview() != nullptr ? GetStreamPreview()->m_hStream : CHandle<CStream>();
}

QString CEMapPreviewPlayDlg::CameraName() const {
    const CHandle<CStream> camera = Camera();
    try {
        return camera.Empty() ? QString() : qKelo7310::ConvertToUnicode(camera->GetName().c_str(), false);
    } catch (const Kelo7310::CHandleException&) {
        return QString();
    }
}

bool CEMapPreviewPlayDlg::Is3DPosition() const { return PTZ_Is3DPosition(GetStreamPreview()); }

QSize CEMapPreviewPlayDlg::VideoSize() const { return GetVideoWidget()->size(); }

void CEMapPreviewPlayDlg::ShowPreviewError(const QString& action) {
    if (Camera().Empty() || EMapPopupNotices() == nullptr) {
        return;
    }
    EMapPopupNotices()->ShowLastErrorInfo<CPreviewStream*>(GetStreamPreview(), CameraName(), action, this);
}

void CEMapPreviewPlayDlg::ShowToast(const QString& text) {
    if (EMapPopupNotices() != nullptr) {
        EMapPopupNotices()->ShowInformationAtScreenRightBottom(text, this, false);
    }
}

// --- tool bar --------------------------------------------------------------

void CEMapPreviewPlayDlg::Snapshot() {
    if (!IsPreviewing()) {
        return;
    }
    QString path;
    if (MainView_Snapshot(GetStreamPreview(), path, this)) {
        emit SnapshotSig(path);
    }
}

void CEMapPreviewPlayDlg::PreviewRecord() {
    if (!IsPreviewing()) {
        return;
    }
    CPreviewStream* preview = GetStreamPreview();
    if (!g_VerifyPrivilege(tagPermissionData::Record, Camera(), this, qKelo7310::ShowNoPrivilegeToast)) {
        return;
    }
    // The icon follows the recorder's states, not the click.
    if (preview->IsRecording()) {
        preview->GetRecord().StopRecord();
    } else if (!preview->StartRecord()) {
        ShowPreviewError(tr("Start recording failed."));
    }
}

void CEMapPreviewPlayDlg::VoiceTalk() {
    CHandle<CStream> camera = GetPreviewFrame()->GetHStream();
    if (!g_VerifyPrivilege(tagPermissionData::VoiceTalk, camera, this, qKelo7310::ShowNoPrivilegeToast)) {
        return;
    }
    CSoundTalkMgr* talk = GetPreviewFrame()->GetSoundTalkMgr();
    if (talk->IsVoiceTalk(camera)) {
        talk->StopVoiceTalk(camera);
        g_WriteUserLog(Kelo7310::tagOperationLog::StopVoiceTalk, camera);
    } else {
        talk->StartVoiceTalk(camera);
        g_WriteUserLog(Kelo7310::tagOperationLog::StartVoiceTalk, camera);
    }
}

void CEMapPreviewPlayDlg::VoiceCtrl() {
    CPreviewStream* preview = GetStreamPreview();
    if (preview->m_playStream.IsSoundOpened()) {
        preview->m_playStream.CloseSound();
    } else if (!preview->m_playStream.OpenSound()) {
        ShowPreviewError(tr("Open sound failed."));
    }
}

void CEMapPreviewPlayDlg::ShowStreamConfig() {
    const CHandle<CStream> camera = Camera();
    if (!g_VerifyPrivilege(tagPermissionData::CameraConfiguration, camera, this, qKelo7310::ShowNoPrivilegeToast) ||
        camera.Empty()) {
        return;
    }
    CViewStoregeManager* pages = Kelo7310::CSingleton<CViewStoregeManager>::Instance();
    pages->ShowView(qKelo7310::struFrameTypeData::CameraConfiguration);
    if (auto* config =
            qobject_cast<CStreamConfig*>(pages->GetViewByType(qKelo7310::struFrameTypeData::CameraConfiguration))) {
        config->ChangeToStream(camera);
    }
}

void CEMapPreviewPlayDlg::ShowPTZ() {
    if (!g_VerifyPrivilege(tagPermissionData::PTZControl, Camera(), this, qKelo7310::ShowNoPrivilegeToast)) {
        return;
    }
    m_bPTZOpen = !m_bPTZOpen;
    m_pPTZControlWnd->resize(kPtzPanelWidth, kPtzPanelHeight);
    m_pPTZControlWnd->move(mapToGlobal(QPoint(0, 0)) + QPoint(width() + kPtzPanelGap, 0));
    m_pPTZControlWnd->show();
    m_pPTZControlWnd->SetControlHandle(GetStreamPreview());
}

void CEMapPreviewPlayDlg::SetPTZOpen(bool open) { m_bPTZOpen = open; }

void CEMapPreviewPlayDlg::SetZoomOpen(bool bOpen) {
    m_bZoomOpen = bOpen;
    if (bOpen) {
        m_pBottom->SetZoomLook(true);
        if (m_pPTZControlWnd->isVisible()) {
            m_pPTZControlWnd->StopAutoPattern3DPos(false, false, true);
        }
        SetWindowCursor(QString::fromLatin1(kEMapZoomCursor), kEMapZoomHotSpot, kEMapZoomHotSpot);
    } else {
        GetStreamPreview()->SetDisplayRegion(2.0f, 2.0f, 1.0f, 1.0f);
        m_pBottom->SetZoomLook(false);
    }
}

void CEMapPreviewPlayDlg::OnEZoom() {
    SetZoomOpen(!m_bZoomOpen);
    if (m_bZoomOpen) {
        SetPTZOpen(false);
    }
}

void CEMapPreviewPlayDlg::OnOpen3DPos() {
    SetZoomOpen(false);
    SetPTZOpen(false);
}

void CEMapPreviewPlayDlg::ClosePTZ() { SetPTZOpen(false); }

void CEMapPreviewPlayDlg::MouseEnter() {
    if (IsShowPlayWndToolsBar()) {
        m_pBottom->raise();
        m_pBottom->show();
    }
}

void CEMapPreviewPlayDlg::MouseLeave() {
    if (!m_pBottom->IsMouseEnterExtend()) {
        m_pBottom->hide();
    }
    SetArrowCursor();
}

// --- states from the core --------------------------------------------------

void CEMapPreviewPlayDlg::UpdatePreviewState(CPreviewStream::StateType statePlay, unsigned int uStreamLsh) {
    CHandle<Kelo7310::CGroup> group;
    CHandle<CStream> found;
    Kelo7310::CSingleton<Kelo7310::CGroupMgr>::Instance()->FindGroupAndStream(group, found, uStreamLsh);
    switch (statePlay) {
        case CPreviewStream::StatePreviewStarted:
            FilterFunctionByChannelType();
            break;
        case CPreviewStream::StatePreviewStopped:
            m_pBottom->hide();
            GetVideoWidget()->setUpdatesEnabled(true);
            if (GetStreamPreview()->IsRecording()) {
                GetStreamPreview()->GetRecord().StopRecord();
            }
            // A drag cut short must not leave its rectangle for the next
            // camera; a preview started since has dropped it already.
            if (!IsPreviewing()) {
                EndRectDrag();
            }
            if (!found.Empty()) {
                g_WriteUserLog(Kelo7310::tagOperationLog::StopPreview, found);
            }
            break;
        case CPreviewStream::StateRecordStarted:
            m_pBottom->SetButtonIcon(CEMapPreviewBottom::Record,
                                     QStringLiteral(":/images/MainView/Preview/Recording.png"));
            break;
        case CPreviewStream::StateRecordStopped:
            m_pBottom->SetButtonIcon(CEMapPreviewBottom::Record,
                                     QStringLiteral(":/images/MainView/Preview/record.png"));
            break;
        case CPreviewStream::StateRecordFileFinished:
            GetPreviewFrame()->SetPreviewRecordFinishFile();
            break;
        case CPreviewStream::StateRecordException:
            ShowToast(tr("The disk free space is not enough for recording."));
            break;
        case CPreviewStream::StateStreamConnected:
            ShowReconnected(found);
            break;
        case CPreviewStream::StateStreamConnectFailed:
            ShowPreviewError(tr("Get stream failed, begin reconnect."));
            break;
        case CPreviewStream::StateSoundOpened:
            m_pBottom->SetButtonIcon(CEMapPreviewBottom::Voice, QStringLiteral(":/images/public/Volume/OpenSound.png"));
            break;
        case CPreviewStream::StateSoundClosed:
            m_pBottom->SetButtonIcon(CEMapPreviewBottom::Voice,
                                     QStringLiteral(":/images/public/Volume/CloseSound.png"));
            break;
        default:
            break;
    }
}

void CEMapPreviewPlayDlg::ShowReconnected(const CHandle<CStream>& camera) {
    if (camera.Empty() || EMapPopupNotices() == nullptr) {
        return;
    }
    QString name;
    try {
        name = qKelo7310::ConvertToUnicode(camera->GetName().c_str(), false);
    } catch (const Kelo7310::CHandleException&) {
        return;
    }
    EMapPopupNotices()->ShowInfoAtRightBottomANDAddEvent(name + QLatin1Char(' ') + tr("Reconnect successful."), this);
}

void CEMapPreviewPlayDlg::VoidTalkChanged(Kelo7310::CStreamVoiceIntercom::StateType stateVoice,
                                          unsigned int uStreamLsh) {
    const CHandle<CStream> camera = Camera();
    if (uStreamLsh == kEMapPopupNoStream || camera.Empty()) {
        return;
    }
    try {
        if (camera->GetLSH() != uStreamLsh) {
            return;
        }
    } catch (const Kelo7310::CHandleException&) {
        return;
    }
    switch (static_cast<int>(stateVoice)) {
        case 1:
            m_pBottom->SetButtonIcon(CEMapPreviewBottom::VoiceTalk,
                                     QStringLiteral(":/images/MainView/Preview/Talking.png"));
            break;
        case 2:
            m_pBottom->SetButtonIcon(CEMapPreviewBottom::VoiceTalk,
                                     QStringLiteral(":/images/MainView/Preview/speech.png"));
            break;
        case 3:
            ShowToast(tr("Voice talk exception."));
            break;
        default:
            break;
    }
}

void CEMapPreviewPlayDlg::FilterFunctionByChannelType() {
    const CHandle<CStream> camera = Camera();
    if (camera.Empty()) {
        return;
    }
    const bool enable = !StreamIsZeroChannel(camera);
    for (CEMapPreviewBottom::ButtonId id :
         {CEMapPreviewBottom::Snapshot, CEMapPreviewBottom::VoiceTalk, CEMapPreviewBottom::DigitalZoom,
          CEMapPreviewBottom::PTZ, CEMapPreviewBottom::CameraConfigure}) {
        m_pBottom->Button(id)->setEnabled(enable);
    }
}

// --- mouse over the video --------------------------------------------------

unsigned int CEMapPreviewPlayDlg::RegionCommand(const QPoint& pos, const QSize& area) {
    static const unsigned int kRegions[3][3] = {{25, 21, 26}, {23, 29, 24}, {27, 22, 28}};
    const int w3 = area.width() / 3;
    const int h3 = area.height() / 3;
    const int column = pos.x() <= w3 ? 0 : (pos.x() >= 2 * w3 ? 2 : 1);
    const int row = pos.y() <= h3 ? 0 : (pos.y() >= 2 * h3 ? 2 : 1);
    return kRegions[row][column];
}

QString CEMapPreviewPlayDlg::RegionCursorPath(unsigned int command) {
    static const struct {
        unsigned int command;
        const char* picture;
    } kCursors[] = {
        {25, ":/images/cursor/Ptz_UpLeft.png"},    {21, ":/images/cursor/PTZ_Up.png"},
        {26, ":/images/cursor/Ptz_UpRight.png"},   {23, ":/images/cursor/Ptz_Left.png"},
        {29, ":/images/cursor/Ptz_Auto.png"},      {24, ":/images/cursor/Ptz_Right.png"},
        {27, ":/images/cursor/Ptz_DownLeft.png"},  {22, ":/images/cursor/Ptz_Down.png"},
        {28, ":/images/cursor/Ptz_DownRight.png"},
    };
    for (const auto& row : kCursors) {
        if (row.command == command) {
            return QString::fromLatin1(row.picture);
        }
    }
    return QString();
}

void CEMapPreviewPlayDlg::SetWindowCursor(const QString& path, int hotX, int hotY) {
    QPixmap picture(path);
    const QScreen* shown = windowHandle() != nullptr ? windowHandle()->screen() : QGuiApplication::primaryScreen();
    const qreal ratio = shown != nullptr ? shown->devicePixelRatio() : 1.0;
    if (!picture.isNull() && ratio > 1.0) {
        // The hot spot stays in the picture's own pixels; a sharper screen
        // gets the picture at its own density.
        picture = picture.scaled(picture.size() * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        picture.setDevicePixelRatio(ratio);
    }
    setCursor(QCursor(picture, hotX, hotY));
}

void CEMapPreviewPlayDlg::SetArrowCursor() { setCursor(QCursor(Qt::ArrowCursor)); }

void CEMapPreviewPlayDlg::SetPTZMouse(QMouseEvent* event) {
    const QSize area = VideoSize();
    if (event->pos().y() >= area.height()) {
        SetArrowCursor();
        return;
    }
    const QString path = RegionCursorPath(RegionCommand(event->pos(), area));
    const QSize picture = QPixmap(path).size();
    SetWindowCursor(path, picture.width() / 2, picture.height() / 2);
}

void CEMapPreviewPlayDlg::PTZControlByMouse(QMouseEvent* event) {
    if (!m_bPTZOpen) {
        return;
    }
    const QSize area = VideoSize();
    const QPoint pos = event->pos();
    // The bar covers that strip: a press there is meant for it.
    if (pos.y() >= 2 * (area.height() / 3) && pos.y() >= area.height() - CPlayWndBottom::kBarHeight) {
        return;
    }
    const unsigned int command = RegionCommand(pos, area);
    const unsigned int stop = command == kPtzAutoPan && PTZ_IsAutoTurn(GetStreamPreview()) ? 1 : 0;
    m_pPTZControlWnd->PTZControl(command, stop, 0);
}

void CEMapPreviewPlayDlg::SetRectPoint(bool start, const QPoint& pos) {
    const QSize area = VideoSize();
    m_iVideoW = area.width();
    m_iVideoH = area.height();
    const int x = qBound(0, pos.x(), area.width());
    const int y = qBound(0, pos.y(), area.height());
    if (start) {
        m_iStartX = x;
        m_iStartY = y;
    }
    m_iEndX = x;
    m_iEndY = y;
}

void CEMapPreviewPlayDlg::EndRectDrag() {
    if (m_bDrawRegistered) {
        m_bDrawRegistered = false;
        GetStreamPreview()->RegisterDrawFun(nullptr, this);
    }
    m_iStartX = m_iEndX.load();
    m_iStartY = m_iEndY.load();
}

void CEMapPreviewPlayDlg::HandlePress(QMouseEvent* event) {
    const bool position3D = Is3DPosition();
    if ((event->buttons() & Qt::LeftButton) && (position3D || m_bZoomOpen)) {
        SetRectPoint(true, event->pos());
        // The preview keeps the callback even when the decoder refuses it:
        // it is given up again at the release either way.
        m_bDrawRegistered = true;
        if (!GetStreamPreview()->RegisterDrawFun(&DrawFun3D_Emap, this)) {
            ShowPreviewError(tr("Start 3D position failed."));
        }
    }
    if (!position3D) {
        PTZControlByMouse(event);
    }
}

void CEMapPreviewPlayDlg::HandleMove(QMouseEvent* event) {
    const bool position3D = Is3DPosition();
    if ((event->buttons() & Qt::LeftButton) && (position3D || m_bZoomOpen)) {
        SetRectPoint(false, event->pos());
    }
    const bool panel = m_pPTZControlWnd->isVisible();
    if (panel && !position3D) {
        SetPTZMouse(event);
    }
    if (panel && position3D) {
        SetWindowCursor(QString::fromLatin1(kEMap3DCursor), kEMap3DHotSpot, kEMap3DHotSpot);
    } else if (m_bZoomOpen) {
        SetWindowCursor(QString::fromLatin1(kEMapZoomCursor), kEMapZoomHotSpot, kEMapZoomHotSpot);
    }
}

void CEMapPreviewPlayDlg::HandleRelease(QMouseEvent* event) {
    const bool position3D = Is3DPosition();
    const QSize area = VideoSize();
    const int w = qMax(1, area.width());
    const int h = qMax(1, area.height());
    const int sx = m_iStartX;
    const int sy = m_iStartY;
    const int ex = m_iEndX;
    const int ey = m_iEndY;
    CPreviewStream* preview = GetStreamPreview();
    if (m_bZoomOpen) {
        if (sx == ex) {
            preview->SetDisplayRegion(1.0f, 1.0f, 0.0f, 0.0f);
        } else {
            preview->SetDisplayRegion(static_cast<float>(sx) / w, static_cast<float>(sy) / h,
                                      static_cast<float>(ex) / w, static_cast<float>(ey) / h);
        }
    } else if (position3D && sx != ex) {
        m_pPTZControlWnd->StopAutoPattern3DPos(true, true, false);
        NET_DVR_POINT_FRAME frame{};
        frame.xTop = sx * 255 / w;
        frame.yTop = sy * 255 / h;
        frame.xBottom = ex * 255 / w;
        frame.yBottom = ey * 255 / h;
        frame.bCounter = 0;
        m_pPTZControlWnd->PTZSelZoomIn(&frame);
    }
    if (m_bZoomOpen || position3D) {
        m_bDrawRegistered = false;
        preview->RegisterDrawFun(nullptr, this);
    }
    if (m_pPTZControlWnd->isVisible() && RegionCommand(event->pos(), area) != kPtzAutoPan) {
        m_pPTZControlWnd->PTZControl(kPtzStopCommand, 1, 0);
    }
}

bool CEMapPreviewPlayDlg::eventFilter(QObject* watched, QEvent* event) {
    QWidget* video = GetVideoWidget();
    if (watched == video) {
        switch (event->type()) {
            case QEvent::Resize:
                m_pBottom->setGeometry(video->x(), video->y() + video->height() - CPlayWndBottom::kBarHeight,
                                       video->width(), CPlayWndBottom::kBarHeight);
                m_iVideoW = video->width();
                m_iVideoH = video->height();
                break;
            case QEvent::MouseButtonPress:
                if (IsPreviewing()) {
                    HandlePress(static_cast<QMouseEvent*>(event));
                }
                break;
            case QEvent::MouseMove:
                if (IsPreviewing()) {
                    HandleMove(static_cast<QMouseEvent*>(event));
                }
                break;
            case QEvent::MouseButtonRelease:
                if (IsPreviewing()) {
                    HandleRelease(static_cast<QMouseEvent*>(event));
                }
                break;
            default:
                break;
        }
    } else if (watched == m_pBottom && event->type() == QEvent::Enter) {
        SetArrowCursor();
    }
    return CPreviewPlayDlg::eventFilter(watched, event);
}

void CEMapPreviewPlayDlg::showEvent(QShowEvent* event) { CPreviewPlayDlg::showEvent(event); }

void CEMapPreviewPlayDlg::hideEvent(QHideEvent* event) {
    m_pPTZControlWnd->hide();
    // A drag cut short by a hide or close leaves nothing drawn behind.
    EndRectDrag();
    CPreviewPlayDlg::hideEvent(event);
}

// --- drawing ---------------------------------------------------------------

int CEMapPreviewPlayDlg::DrawRectWithOpenGL() {
    const int sx = m_iStartX.load();
    const int sy = m_iStartY.load();
    const int ex = m_iEndX.load();
    const int ey = m_iEndY.load();
    const int w = m_iVideoW.load();
    const int h = m_iVideoH.load();
    if ((sx == ex && sy == ey) || w <= 0 || h <= 0) {
        return 0;
    }
    CDrawWithOpenGL drawer;
    drawer.DrawDragRect(QPoint(sx, sy), QPoint(ex, ey), w, h);
    return 1;
}

void DrawFun3D_Emap(int /*port*/, void* /*drawContext*/, void* user) {
    if (auto* window = static_cast<CEMapPreviewPlayDlg*>(user)) {
        window->DrawRectWithOpenGL();
    }
}
