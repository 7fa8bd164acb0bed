#include "playback/CPlaybackWnd.h"
#include "playback/CPlaybackControlLook.h"

#include <QAction>
#include <QBrush>
#include <QColor>
#include <QApplication>
#include <QCursor>
#include <QDateTime>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QPixmap>
#include <QToolButton>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "BusinessRelated/DiskSpace.h"
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/CErrorInfoMgr.h"
#include "playback/CInterfaceSplitManager.h"
#include "FishEye/FishEyeDialog.h"
#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "InfoMgr/GroupMgr/CGroupMgr.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Playback/PlaybackRemote/CPlaybackRemote.h"
#include "Playback/SynPlaybackRemote.h"
#include "PreviewEx/COtherWorkState.h"
#include "PreviewEx/CSoundControler.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/CHandleException.h"
#include "Public/CModalSeam.h"
#include "Public/CSingleton.h"
#include "Public/GuiTextCodec.h"
#include "Public/GuiUtility.h"
#include "Public/Overlay/CDrawWithOpenGL.h"
#include "Public/Dialog/ChaseDialog.h"
#include "Public/Slider/CSlider.h"
#include "Public/TimeLine/CLineEditDialog.h"
#include "Public/TimeLine/TimeLevel.h"
#include "Public/TimeLine/CMultiTimeSlider.h"
#include "Public/Volume/CVolumeButton.h"
#include "Zul.h"
#include "playback/CPlayBackWidgetPrivate.h"
#include "playback/CPlayWndBottom.h"
#include "playback/CPlaybackDownLoad.h"
#include "playback/CPlaybackEditTag.h"
#include "playback/CPlaybackSearchThread.h"
#include "playback/CRecordFileTypeModel.h"
#include "playback/CSmartSearchGrid.h"
#include "playback/CPlaybackTagToolBar.h"
#include "playback/CPlaybackWndPrivate.h"
#include "playback/CSmartMenu.h"
#include "playback/CTagMenu.h"

using Kelo7310::CObservablePlaybackRemote;
using Kelo7310::CPlaybackRemote;

namespace {

const char* const kPlayBarStyle =
    "QToolButton{border-image:url(:/images/MainView/PlayBack/playbar_normal.png); border: none;}\n"
    "QToolButton:hover{border-image:url(:/images/MainView/PlayBack/playbar_hover.png); border: none;}";
const char* const kToolStyle =
    " QToolButton{border: transparent;color: rgb(255, 255, 255);}QToolButton:hover{border-image: "
    "url(:/images/MainView/Preview/hover.png);}";
const char* const kModeOnStyle = "QToolButton{border-image: url(:/images/MainView/Preview/hover.png);}";
const char* const kNoTime = "0000-00-00 00:00:00";
const char* const kZoomCursor = ":/images/cursor/EZoom.png";

const char* const kPlayIcon = ":/images/MainView/PlayBack/play.png";
const char* const kPauseIcon = ":/images/MainView/PlayBack/pause.png";
const char* const kStopIcon = ":/images/MainView/PlayBack/stop.png";
const char* const kFastIcon = ":/images/MainView/PlayBack/playfastly.png";
const char* const kSlowIcon = ":/images/MainView/PlayBack/playslowly.png";
const char* const kFrameIcon = ":/images/MainView/PlayBack/forwardplay.png";
const char* const kZoomIcon = ":/images/MainView/Preview/eZoom.png";
const char* const kDownLoadIcon = ":/images/MainView/Preview/DownLoad.png";
const char* const kSnapshotIcon = ":/images/MainView/Preview/snapshot.png";
const char* const kRecordIcon = ":/images/MainView/Preview/record.png";
const char* const kRecordingIcon = ":/images/MainView/Preview/Recording.png";
const char* const kSoundOpenIcon = ":/images/public/Volume/OpenSound.png";
const char* const kSoundClosedIcon = ":/images/public/Volume/CloseSound.png";

QString SpeedTextOf(int level) {
    switch (level) {
        case -3:
            return "1/8x";
        case -2:
            return "1/4x";
        case -1:
            return "1/2x";
        case 0:
            return "1x";
        case 1:
            return "2x";
        case 2:
            return "4x";
        case 3:
            return "8x";
        default:
            return QString();
    }
}

}  // namespace

CPlaybackWnd::CPlaybackWnd(CPlayBackWidgetPrivate* pPrivate, QWidget* parent) : CPlayerFrame(parent) {
    m_pPrivate = new CPlaybackWndPrivate();
    m_pPrivate->m_pWnd = this;
    m_pPrivate->m_pPlaybackPrivate = pPrivate;
    m_bShowBottom = false;
    setAcceptDrops(true);

    m_pTitlelabel = new QLabel(this);
    m_pTitlelabel->setObjectName("m_pTitlelabel");
    m_pTitlelabel->setStyleSheet(
        "QLabel#m_pTitlelabel{border-image:url(:/images/title/title_bg.png);color:rgb(255,255,255);}");
    m_pTimeLabel = new QLabel(kNoTime, this);
    m_pTimeLabel->setObjectName("m_pTimeLabel");
    m_pTimeLabel->setStyleSheet(
        "QLabel#m_pTimeLabel{border-image:url(:/images/title/title_bg.png);color:rgb(0,255,0);font-size:11px;}");
    m_pSpeedLabel = new QLabel(this);
    m_pSpeedLabel->setObjectName("m_pSpeedLabel");
    m_pSpeedLabel->setStyleSheet(
        "QLabel#m_pSpeedLabel{border-image:url(:/images/title/title_bg.png);color:rgb(255,255,255);font-size:11px;}");
    m_pSpeedLabel->setAlignment(Qt::AlignCenter);
    for (QLabel* label : {m_pTitlelabel, m_pTimeLabel, m_pSpeedLabel}) {
        label->setFixedHeight(kTitleHeight);
    }
    SetShowSlider(false);
    m_pVideoWidget->setObjectName("m_pframePlay");
    m_pVideoWidget->setStyleSheet("QFrame#m_pframePlay{background-color: rgb(77,82 ,86);}");

    CPlaybackWndPrivate& d = *m_pPrivate;
    d.m_pPlayBtn = MakeButton("playback_pPlayBtn", 36, kPlayIcon, tr("Play"));
    connect(d.m_pPlayBtn, &QToolButton::clicked, this, &CPlaybackWnd::OnSelectedThis);
    connect(d.m_pPlayBtn, &QToolButton::clicked, this, &CPlaybackWnd::OnPlay);
    d.m_pPauseBtn = MakeButton("playback_pPauseBtn", 36, kPauseIcon, tr("Pause"));
    connect(d.m_pPauseBtn, &QToolButton::clicked, this, &CPlaybackWnd::OnPause);
    d.m_pStopBtn = MakeButton("playback_pStopBtn", 36, kStopIcon, tr("Stop"));
    connect(d.m_pStopBtn, &QToolButton::clicked, this, &CPlaybackWnd::OnStop);
    d.m_pFastBtn = MakeButton("playback_pFastBtn", 36, kFastIcon, tr("Fast"));
    connect(d.m_pFastBtn, &QToolButton::clicked, this, &CPlaybackWnd::OnFastPlay);
    d.m_pSlowBtn = MakeButton("playback_pSlowBtn", 36, kSlowIcon, tr("Slow"));
    connect(d.m_pSlowBtn, &QToolButton::clicked, this, &CPlaybackWnd::OnSlowPlay);
    d.m_pSingleFrameBtn = MakeButton("playback_pSingleFrameBtn", 36, kFrameIcon, tr("Single Frame"));
    connect(d.m_pSingleFrameBtn, &QToolButton::clicked, this, &CPlaybackWnd::OnSingleFrame);
    d.m_pDigitalZoomBtn = MakeButton("playback_pDigitalZoomBtn", 36, kZoomIcon, tr("Digital Zoom"));
    connect(d.m_pDigitalZoomBtn, &QToolButton::clicked, this, &CPlaybackWnd::OnDigitalZoom);
    d.m_pOpenTagBtn = MakeButton("playback_pOpenTagBtn", 22, ":/images/Playback/ShowTagToolBar.png", tr("Tag Control"));
    connect(d.m_pOpenTagBtn, &QToolButton::clicked, this, &CPlaybackWnd::OnOpenTag);
    d.m_pOpenDynamicBtn =
        MakeButton("playback_pOpenDynamicBtn", 22, ":/images/Playback/SwitchDynamicAnalysis.png", tr("Smart Search"));
    connect(d.m_pOpenDynamicBtn, &QToolButton::clicked, this, &CPlaybackWnd::OnOpenDynamic);

    m_pTagMenu = new CTagMenu(this);
    m_pTagMenu->setEnabled(false);
    connect(m_pTagMenu, &CTagMenu::SignalDefaultAddTag, this, &CPlaybackWnd::OnAddDefaultTag);
    connect(m_pTagMenu, &CTagMenu::SignalCustomAddTag, this, &CPlaybackWnd::OnAddCustomTag);
    connect(m_pTagMenu, &CTagMenu::SignalEditTag, this, &CPlaybackWnd::OnEditTag);
    m_pSmartMenu = new CSmartMenu(this);
    m_pSmartMenu->setEnabled(false);
    connect(m_pSmartMenu, &CSmartMenu::SignalDrawArea, this, &CPlaybackWnd::OnDrawArea);
    connect(m_pSmartMenu, &CSmartMenu::SignalDrawAllArea, this, &CPlaybackWnd::OnDrawFullScreen);
    connect(m_pSmartMenu, &CSmartMenu::SignalClearArea, this, &CPlaybackWnd::OnClearScreen);
    connect(m_pSmartMenu, &CSmartMenu::SignalSensitivityChanged, this, [pPrivate](int level) {
        if (pPrivate->m_pSensitivitySlider != nullptr) {
            pPrivate->m_pSensitivitySlider->OnSetLevel(level);
        }
    });
    connect(m_pSmartMenu, &CSmartMenu::SignalStartSearch, this, &CPlaybackWnd::OnAnalysis);
    connect(m_pSmartMenu, &CSmartMenu::SignalPreEvent, this, &CPlaybackWnd::OnDynamicPrevious);
    connect(m_pSmartMenu, &CSmartMenu::SignalNextEvent, this, &CPlaybackWnd::OnDynamicNext);

    m_pBtnDownLoad = MakeButton("playback_pBtnDownLoad", 22, kDownLoadIcon, tr("Download"));
    connect(m_pBtnDownLoad, &QToolButton::clicked, this, &CPlaybackWnd::OnDownLoad);
    m_pBtnSnapshot = MakeButton("playback_pBtnSnapshot", 22, kSnapshotIcon, tr("Capture"));
    connect(m_pBtnSnapshot, &QToolButton::clicked, this, &CPlaybackWnd::OnSnapshot);
    m_pBtnRecord = MakeButton("playback_pBtnRecord", 22, kRecordIcon, tr("Start Recording"));
    connect(m_pBtnRecord, &QToolButton::clicked, this, &CPlaybackWnd::OnRecord);
    m_pBtnVoice = MakeButton("playback_pBtnVoice", 22, kSoundClosedIcon, tr("Open Sound"));
    connect(m_pBtnVoice, &QToolButton::clicked, this, &CPlaybackWnd::OnOpenVoice);
    d.m_pPlayBtn->setEnabled(true);

    QList<QAbstractButton*> left{d.m_pPlayBtn, d.m_pPauseBtn,       d.m_pStopBtn,       d.m_pSlowBtn,
                                 d.m_pFastBtn, d.m_pSingleFrameBtn, d.m_pDigitalZoomBtn};
    QList<QAbstractButton*> right{d.m_pOpenTagBtn, d.m_pOpenDynamicBtn, m_pBtnSnapshot,
                                  m_pBtnRecord,    m_pBtnDownLoad,      m_pBtnVoice};
    m_pBottom->AddButtons(left, right);
    m_pBottom->LayoutAll();
    d.m_pPauseBtn->hide();

    m_pVideoWidget->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_pVideoWidget, &QWidget::customContextMenuRequested, this, &CPlaybackWnd::OnRightMouseResponse);

    auto action = [this](const char* icon, const QString& text, void (CPlaybackWnd::*slot)()) {
        auto* made = new QAction(QIcon(icon), text, this);
        made->setEnabled(false);
        connect(made, &QAction::triggered, this, slot);
        return made;
    };
    m_pPlayAction = action(kPlayIcon, tr("Play"), &CPlaybackWnd::OnPlay);
    m_pPauseAction = action(kPauseIcon, tr("Pause"), &CPlaybackWnd::OnPause);
    m_pStopAction = action(kStopIcon, tr("Stop"), &CPlaybackWnd::OnStop);
    m_pSlowAction = action(kSlowIcon, tr("Slow"), &CPlaybackWnd::OnSlowPlay);
    m_pFastAction = action(kFastIcon, tr("Fast"), &CPlaybackWnd::OnFastPlay);
    m_pFrameAction = action(kFrameIcon, tr("Single Frame"), &CPlaybackWnd::OnSingleFrame);
    m_pDigitalZoomAction = action(kZoomIcon, tr("Digital Zoom"), &CPlaybackWnd::OnDigitalZoom);
    m_pDownLoadAction = action(kDownLoadIcon, tr("DownLoad"), &CPlaybackWnd::OnDownLoad);
    m_pSnapshotAction = action(kSnapshotIcon, tr("Snapshot"), &CPlaybackWnd::OnSnapshot);
    m_pRecordAction = action(kRecordIcon, tr("Start Recording"), &CPlaybackWnd::OnRecord);
    QAction* fish =
        action(":/Fish/images/Fish/FishEyeExpansion.png", tr("Fisheye Expansion"), &CPlaybackWnd::OnFishEyeStart);
    fish->setObjectName("pFishAction");
    m_pVoiceAction = action(kSoundClosedIcon, tr("Open Sound"), &CPlaybackWnd::OnOpenVoice);
    m_pFullScreenAction = new QAction(QIcon(":/images/MenuBar/FullScreen.png"), tr("Full Screen"), this);
    connect(m_pFullScreenAction, &QAction::triggered, this, [pPrivate]() {
        if (pPrivate->m_pFullScreenBtn != nullptr) {
            pPrivate->m_pFullScreenBtn->click();
        }
    });

    OnClearScreen();

    m_pOSDTimer = CTimerFactory::Create(this);
    connect(m_pOSDTimer, &CWidgetTimer::SignalTimeout, this, &CPlaybackWnd::OnUpdateOSDTime);
    m_pVideoWidget->installEventFilter(this);
    qRegisterMetaType<CPlaybackRemoteEvent>("CPlaybackRemoteEvent&");
    connect(this, &CPlaybackWnd::SignalPlaybackRemoteEvent, this, &CPlaybackWnd::OnPlaybackRemoteEvent,
            Qt::QueuedConnection);
}

CPlaybackWnd::~CPlaybackWnd() { delete m_pPrivate; }

CPlaybackRemote* CPlaybackWnd::Remote() const {
    return m_pPrivate->m_pPlaybackPrivate->GetPlaybackRemote(static_cast<int>(m_nId.load()));
}

QToolButton* CPlaybackWnd::MakeButton(const char* objectName, int width, const char* icon, const QString& tip) {
    auto* button = new QToolButton(this);
    button->setObjectName(objectName);
    button->setFixedSize(width, 22);
    button->setStyleSheet(width == 36 ? kPlayBarStyle : kToolStyle);
    button->setIcon(QIcon(icon));
    button->setToolTip(tip);
    button->setEnabled(false);
    return button;
}

void CPlaybackWnd::setObjectName(const QString& name) {
    QObject::setObjectName(name);
    SetBorderColor(0);
}

void CPlaybackWnd::SetId(unsigned int nId) {
    m_nId = nId;
    m_strWndTitle = " " + tr("Window") + QString("%1").arg(nId + 1, 2, 10, QChar('0')) + ":";
    setProperty("title", m_strWndTitle);
    m_pTitlelabel->setText(m_strWndTitle);
}

QString CPlaybackWnd::TitleText() const { return m_pTitlelabel->text(); }

QString CPlaybackWnd::SpeedText() const { return m_pSpeedLabel->text(); }

QToolButton* CPlaybackWnd::Button(const char* objectName) const { return findChild<QToolButton*>(objectName); }

bool CPlaybackWnd::IsOSDTimerActive() const { return m_pOSDTimer->IsActive(); }

void CPlaybackWnd::UpdateTitleName() {
    QString text = m_strWndTitle + m_strGroupName + " " + m_strCameraName;
    if (!m_strStateText.isEmpty()) {
        text += "(" + m_strStateText + ")";
    }
    m_pTitlelabel->setText(text);
}

void CPlaybackWnd::SetEnabled(QToolButton* button, QAction* action, bool enabled) {
    if (button != nullptr) {
        button->setEnabled(enabled);
    }
    if (action != nullptr) {
        action->setEnabled(enabled);
    }
}

// ---- binding ----

void CPlaybackWnd::SetStream(const Kelo7310::CHandle<Kelo7310::CStream>& stream) {
    CPlayBackWidgetPrivate* page = m_pPrivate->m_pPlaybackPrivate;
    CPlaybackRemote* remote = Remote();
    if (remote == nullptr) {
        return;
    }
    remote->SetStream(stream);
    page->m_pMultiTimeSlider->ClearTime(static_cast<int>(m_nId.load()));
    if (!stream.Empty()) {
        m_bShowBottom = true;
        m_pBtnDownLoad->setEnabled(true);
        m_pDownLoadAction->setEnabled(true);
        m_pPlayAction->setEnabled(true);
        emit SignalPlayStateChanged(static_cast<int>(m_nId.load()));
        try {
            const Kelo7310::CHandle<Kelo7310::CGroup> group = Kelo7310::CGroupMgr::Instance()->FindGroup(stream);
            const QString groupName = qKelo7310::ConvertToUnicode(group->GetName().c_str(), false);
            const Kelo7310::tagStreamData record = stream->GetStreamData();
            m_strGroupName = groupName;
            m_strCameraName = qKelo7310::ConvertToUnicode(record.Name, false);
            m_nGroupLSH = record.GroupLSH;
            m_nStreamLSH = record.LSH;
        } catch (const Kelo7310::CHandleException&) {
        }
        UpdateTagToolBar();
        UpdateTitleName();
        return;
    }
    SetEnabled(m_pBtnDownLoad, m_pDownLoadAction, false);
    m_bShowBottom = false;
    m_pPlayAction->setEnabled(false);
    m_strStateText.clear();
    m_strGroupName.clear();
    m_strCameraName.clear();
    m_nStreamLSH = -1;
    m_nGroupLSH = -1;
    m_pPrivate->m_pOpenTagBtn->setEnabled(false);
    m_pTagMenu->setEnabled(false);
    if (page->m_pTagToolBar != nullptr) {
        page->m_pTagToolBar->hide();
    }
    m_pVideoWidget->setUpdatesEnabled(true);
    m_pVideoWidget->repaint();
    UpdateTitleName();
}

void CPlaybackWnd::Reset() {
    m_pPrivate->m_pPlaybackPrivate->m_mapToolBarType.insert(static_cast<int>(m_nId.load()), 0);
    HideEvent();
    if (m_pDownLoadDlg != nullptr) {
        m_pDownLoadDlg->OnStopDonload();
        m_pDownLoadDlg->hide();
        m_pDownLoadDlg->Reset();
    }
    if (m_pEditTagDlg != nullptr) {
        m_pEditTagDlg->hide();
        m_pEditTagDlg->deleteLater();
        m_pEditTagDlg = nullptr;
    }
    SetStream(Kelo7310::CHandle<Kelo7310::CStream>());
}

// ---- selection and play controls ----

void CPlaybackWnd::OnSelectedThis() {
    CPlayBackWidgetPrivate* page = m_pPrivate->m_pPlaybackPrivate;
    const int id = static_cast<int>(m_nId.load());
    if (id == page->m_iSelectWnd) {
        return;
    }
    page->SetSelectWnd(id);
    emit SignalSelected(id);
    if (page->m_pDrawAreaBtn != nullptr) {
        page->m_pDrawAreaBtn->setStyleSheet(m_bDrawArea ? kModeOnStyle : kPlayBarStyle);
    }
    UpdateTagToolBar();
}

void CPlaybackWnd::OnPlay() {
    CPlayBackWidgetPrivate* page = m_pPrivate->m_pPlaybackPrivate;
    const int id = static_cast<int>(m_nId.load());
    CPlaybackRemote* remote = Remote();
    if (remote == nullptr) {
        return;
    }
    const Kelo7310::CHandle<Kelo7310::CStream> camera = remote->GetStreamHandle();
    unsigned key = static_cast<unsigned>(-1);
    QString name;
    try {
        if (!camera.Empty()) {
            const Kelo7310::tagStreamData record = camera->GetStreamData();
            key = static_cast<unsigned>(record.LSH);
            name = qKelo7310::ConvertToUnicode(record.Name, false);
        }
    } catch (const Kelo7310::CHandleException&) {
    }
    if (!Kelo7310::CSingleton<Kelo7310::CUserMgr>::Instance()->VerifyCurUserPermis(
            Kelo7310::tagPermissionData::PlaybackRemoteFile, key)) {
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
            name + " " + tr("No remote playback privilege."), this, false);
        return;
    }
    if (!remote->GetPlayer().IsPlayback()) {
        if (!remote->StartPlayback(reinterpret_cast<void*>(GetPlayWndId()), 0)) {
            page->ShowErrorCode(id);
        } else if (page->IsSyncPlayback() && id <= 3) {
            int level = 0;
            for (auto it = page->m_mapPlaybackRemote.cbegin(); it != page->m_mapPlaybackRemote.cend(); ++it) {
                const int other = static_cast<int>(it.key());
                if (other < 4 && other != id && it.value() != nullptr && !it.value()->GetStreamHandle().Empty()) {
                    level = it.value()->GetPlayer().GetPlayStream().GetSpeed();
                }
            }
            remote->GetPlayer().SetSpeedTo(level);
        }
    } else {
        const bool ok = page->IsSyncPlayback() ? page->SyncNormal() : remote->Normal();
        if (!ok) {
            page->ShowErrorCode(id);
        }
    }
    setProperty("vp", 1);
}

void CPlaybackWnd::OnPause() {
    m_bUserPause = true;
    OnSelectedThis();
    CPlayBackWidgetPrivate* page = m_pPrivate->m_pPlaybackPrivate;
    const int id = static_cast<int>(m_nId.load());
    CPlaybackRemote* remote = Remote();
    if (remote != nullptr) {
        const bool ok = page->IsSyncPlayback() ? page->m_pSynPlayback->SyncPause(true) : remote->Pause(true);
        if (!ok) {
            page->ShowErrorCode(id);
        }
    }
    setProperty("vp", 0);
}

void CPlaybackWnd::OnStop() {
    OnSelectedThis();
    CPlayBackWidgetPrivate* page = m_pPrivate->m_pPlaybackPrivate;
    CPlaybackRemote* remote = Remote();
    if (remote != nullptr) {
        remote->StopPlayback();
        if (page->IsSyncPlayback()) {
            page->SyncNormal();
        }
    }
    setProperty("vp", -1);
    m_pSpeedLabel->clear();
    m_pSpeedLabel->show();
}

void CPlaybackWnd::ChangeSpeed(bool faster) {
    OnSelectedThis();
    CPlayBackWidgetPrivate* page = m_pPrivate->m_pPlaybackPrivate;
    CPlaybackRemote* remote = Remote();
    if (remote == nullptr) {
        return;
    }
    bool changed = false;
    if (page->IsSyncPlayback()) {
        changed = faster ? page->m_pSynPlayback->SyncFast() : page->m_pSynPlayback->SyncSlow();
    } else {
        changed = faster ? remote->Fast() : remote->Slow();
    }
    if (changed) {
        ShowSpeedText();
    }
}

void CPlaybackWnd::OnFastPlay() { ChangeSpeed(true); }

void CPlaybackWnd::OnSlowPlay() { ChangeSpeed(false); }

void CPlaybackWnd::OnSingleFrame() {
    OnSelectedThis();
    CPlayBackWidgetPrivate* page = m_pPrivate->m_pPlaybackPrivate;
    const int id = static_cast<int>(m_nId.load());
    CPlaybackRemote* remote = Remote();
    if (remote == nullptr) {
        return;
    }
    if (page->IsSyncPlayback()) {
        page->m_pSynPlayback->SyncFrame();
    } else if (!remote->Frame()) {
        page->ShowErrorCode(id);
    }
}

void CPlaybackWnd::ShowSpeedText() {
    CPlaybackRemote* remote = Remote();
    if (!m_bSpeedLabelReady || remote == nullptr || !remote->GetPlayer().IsPlayback()) {
        return;
    }
    m_pSpeedLabel->setText(SpeedTextOf(remote->GetPlayer().GetPlayStream().GetSpeed()));
    m_pSpeedLabel->show();
}

QString CPlaybackWnd::getFastText() const {
    CPlaybackRemote* remote = Remote();
    return remote == nullptr ? QString() : SpeedTextOf(remote->GetPlayer().GetPlayStream().GetSpeed());
}

QString CPlaybackWnd::OnFastPlayRText() {
    OnFastPlay();
    return getFastText();
}

QString CPlaybackWnd::OnSlowPlayRText() {
    OnSlowPlay();
    return getFastText();
}

void CPlaybackWnd::UnPauseState() {
    m_strStateText.clear();
    UpdateTitleName();
    ShowSpeedText();
}

void CPlaybackWnd::OnOpenVoice() {
    OnSelectedThis();
    CPlayBackWidgetPrivate* page = m_pPrivate->m_pPlaybackPrivate;
    const int id = static_cast<int>(m_nId.load());
    CPlaybackRemote* remote = Remote();
    if (remote == nullptr) {
        return;
    }
    if (remote->GetPlayer().GetPlayStream().IsSoundOpened()) {
        remote->GetPlayer().GetPlayStream().CloseSound();
    } else if (!remote->OpenSound()) {
        page->ShowErrorCode(id);
    }
}

bool CPlaybackWnd::isPlayBack() const {
    return m_pPrivate->m_pPlaybackPrivate->IsPlaying(static_cast<int>(m_nId.load()));
}

bool CPlaybackWnd::IsVoiceOpen() {
    OnSelectedThis();
    CPlaybackRemote* remote = Remote();
    return remote != nullptr && remote->GetPlayer().GetPlayStream().IsSoundOpened();
}

void CPlaybackWnd::ChangeVolume(int iVolume) {
    OnSelectedThis();
    CPlaybackRemote* remote = Remote();
    if (remote != nullptr && iVolume != remote->GetPlayer().GetVolume()) {
        remote->SetVolume(static_cast<unsigned short>(iVolume));
    }
}

int CPlaybackWnd::getMainPort() const {
    CPlaybackRemote* remote = Remote();
    return remote != nullptr && remote->GetPlayer().IsPlayback() ? remote->getPort() : -1;
}

QString CPlaybackWnd::getOSDText() const {
    CPlaybackRemote* remote = Remote();
    if (remote == nullptr) {
        return QString();
    }
    const time_t osd = remote->GetPlayer().GetOSDTime();
    return osd < 0 ? QString() : QDateTime::fromSecsSinceEpoch(osd).toString("yyyy-MM-dd hh:mm:ss");
}

void CPlaybackWnd::OnClearScreen() {
    OnSelectedThis();
    ResetRegion();
    m_bFullScreenArea = false;
    PublishOverlay();
    update();
}

void CPlaybackWnd::GetPlayState(QVector<bool>& vec) const {
    for (QAction* action :
         {m_pPlayAction, m_pPauseAction, m_pStopAction, m_pFastAction, m_pSlowAction, m_pFrameAction}) {
        vec.append(action->isEnabled());
    }
}

// ---- geometry and mouse ----

void CPlaybackWnd::SetViewWindowSize(int w, int h) {
    int ratioW = 0;
    int ratioH = 0;
    if (m_nScaleType == 2) {
        ratioW = 16;
        ratioH = 9;
    } else if (m_nScaleType == 1) {
        ratioW = 4;
        ratioH = 3;
    }
    qKelo7310::GetShowWindowsSize(ratioW, ratioH, w, h, m_nVideoWidth, m_nVideoHeight);
    m_nVideoX = (w - m_nVideoWidth) / 2 + m_nHBorder;
    m_nVideoY = (h - m_nVideoHeight) / 2 + m_nVBorder + kTitleHeight;
    m_pVideoWidget->setGeometry(m_nVideoX, m_nVideoY, m_nVideoWidth, m_nVideoHeight);
}

void CPlaybackWnd::SetScaleType(int nType) {
    m_nScaleType = nType;
    SetViewWindowSize(width() - 2 * m_nHBorder, height() - 2 * m_nVBorder - kTitleHeight);
}

void CPlaybackWnd::resizeEvent(QResizeEvent* event) {
    const int w = event->size().width();
    const int h = event->size().height();
    const int bx = m_nHBorder;
    const int by = m_nVBorder;
    SetViewWindowSize(w - 2 * bx, h - 2 * by - kTitleHeight);
    m_pTitlelabel->setGeometry(QRect(QPoint(bx, by), QPoint(w - bx - 126, by + kTitleHeight - 1)));
    m_pTimeLabel->setGeometry(QRect(QPoint(w - 2 * bx - 145, by), QPoint(w - 2 * bx - 21, by + kTitleHeight - 1)));
    m_pSpeedLabel->setGeometry(QRect(QPoint(w - 2 * bx - 43, by), QPoint(w - 2 * bx, by + kTitleHeight - 1)));
    CPlayerFrame::resizeEvent(event);
    CPlayBackWidgetPrivate* page = m_pPrivate->m_pPlaybackPrivate;
    const int id = static_cast<int>(m_nId.load());
    if (id == page->m_iSelectWnd) {
        if (page->ToolBarType(id) == 1) {
            emit SignalShowDynamicFrame(id);
        } else if (page->ToolBarType(id) == 2) {
            emit SignalShowTagToolBar(id);
        }
    }
}

void CPlaybackWnd::ShowEvent() {
    const int w = width();
    m_pSpeedLabel->setGeometry(
        QRect(QPoint(w - 2 * m_nHBorder - 43, m_nVBorder), QPoint(w - 2 * m_nHBorder, m_nVBorder + kTitleHeight - 1)));
    m_bSpeedLabelReady = true;
    ShowSpeedText();
}

void CPlaybackWnd::HideEvent() {
    m_bSpeedLabelReady = true;
    setCursor(Qt::ArrowCursor);
}

void CPlaybackWnd::mousePressEvent(QMouseEvent* event) {
    OnSelectedThis();
    CPlayerFrame::mousePressEvent(event);
}

void CPlaybackWnd::mouseDoubleClickEvent(QMouseEvent*) {
    CPlayBackWidgetPrivate* page = m_pPrivate->m_pPlaybackPrivate;
    const int id = static_cast<int>(m_nId.load());
    if (Remote() == nullptr || page->m_pSplitManager == nullptr) {
        return;
    }
    if (page->m_pSplitManager->Maximized(this)) {
        page->m_pSplitManager->ShowNormal();
    } else if (page->IsPlaying(id)) {
        page->m_pSplitManager->ShowMaximized(this);
    }
}

void CPlaybackWnd::paintEvent(QPaintEvent* event) {
    CPlaybackRemote* remote = Remote();
    if (remote != nullptr && remote->GetPlayer().IsPlayback()) {
        remote->RefreshPlay();
    }
    CPlayerFrame::paintEvent(event);
}

bool CPlaybackWnd::IsAcceptedDrag(const QObject* source, const QMimeData* data) const {
    return source != nullptr && source != this && data != nullptr && data->hasFormat("Playback/Stream");
}

void CPlaybackWnd::dragEnterEvent(QDragEnterEvent* event) {
    if (IsAcceptedDrag(event->source(), event->mimeData())) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    }
}

void CPlaybackWnd::dragMoveEvent(QDragMoveEvent* event) {
    if (event->source() != nullptr && event->source() != this) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    }
}

bool CPlaybackWnd::DropCameras(const QObject* source, const QMimeData* data) {
    if (!IsAcceptedDrag(source, data)) {
        return false;
    }
    emit SignalSearchSelected(static_cast<int>(m_nId.load()));
    return true;
}

void CPlaybackWnd::dropEvent(QDropEvent* event) {
    if (DropCameras(event->source(), event->mimeData())) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    }
}

// ---- states of the remote playback ----

void CPlaybackWnd::Update() {
    qKelo7310::CPlaybackRemoteEvent event = m_pPrivate->m_pPlaybackPrivate->GetPlaybackRemoteEvent(
        static_cast<int>(m_nId.load()), static_cast<unsigned>(m_nGroupLSH.load()),
        static_cast<unsigned>(m_nStreamLSH.load()));
    emit SignalPlaybackRemoteEvent(event);
    emit SignalPlaybackDownLoadEvent(event);
}

void CPlaybackWnd::WriteOperationLog(const CPlaybackRemoteEvent& event, int type, const char* text, bool clip,
                                     unsigned clipKey) {
    Kelo7310::tagUserData user;
    user.LSH = -1;
    Kelo7310::CSingleton<Kelo7310::CUserMgr>::Instance()->GetCurrentUserData(user);
    const unsigned none = static_cast<unsigned>(-1);
    // The camera the playback had when it reported: a stop may arrive after
    // the window was emptied.
    Kelo7310::CSingleton<Kelo7310::CLocalLogMgr>::Instance()->AddOperationLog(
        none, event.m_nParam1, event.m_nParam2, static_cast<long>(ZUL_GetWallTime() / 1000),
        static_cast<Kelo7310::tagOperationLog::LogType>(type), qKelo7310::ConvertFromUnicodeQString(tr(text), false),
        static_cast<unsigned>(user.LSH), false, none, clip, clip ? clipKey : none);
}

void CPlaybackWnd::ApplyControlLook(int state) {
    CPlaybackWndPrivate& d = *m_pPrivate;
    CPlaybackRemote* remote = Remote();
    const int level = remote == nullptr ? 0 : remote->GetPlayer().GetPlayStream().GetSpeed();
    using Look = CPlaybackControlLook;
    const Look look =
        Look::Of(Look::Kind::PlaybackPage, state, level, d.m_pPlaybackPrivate->IsSyncPlayback(), m_bUserPause);
    Look::ApplyVisible(look.play.visible, d.m_pPlayBtn, m_pPlayAction);
    Look::ApplyVisible(look.pause.visible, d.m_pPauseBtn, m_pPauseAction);
    Look::ApplyEnabled(look.play.enabled, d.m_pPlayBtn, m_pPlayAction);
    Look::ApplyEnabled(look.pause.enabled, d.m_pPauseBtn, m_pPauseAction);
    Look::ApplyEnabled(look.stop.enabled, d.m_pStopBtn, m_pStopAction);
    Look::ApplyEnabled(look.frame.enabled, d.m_pSingleFrameBtn, m_pFrameAction);
    Look::ApplyEnabled(look.fast.enabled, d.m_pFastBtn, m_pFastAction);
    Look::ApplyEnabled(look.slow.enabled, d.m_pSlowBtn, m_pSlowAction);
    Look::ApplyEnabled(look.snapshot.enabled, m_pBtnSnapshot, m_pSnapshotAction);
    if (look.synchronizing) {
        m_strStateText = tr("Synchronizing");
        UpdateTitleName();
    }
}

void CPlaybackWnd::SetPlayState() {
    CPlaybackWndPrivate& d = *m_pPrivate;
    CPlayBackWidgetPrivate* page = d.m_pPlaybackPrivate;
    const int id = static_cast<int>(m_nId.load());
    UnPauseState();
    m_pOSDTimer->Start(300);
    ApplyControlLook(CObservablePlaybackRemote::StatePlayStart);
    SetEnabled(m_pBtnRecord, m_pRecordAction, true);
    if (QAction* fish = findChild<QAction*>("pFishAction")) {
        fish->setEnabled(true);
    }
    SetEnabled(m_pBtnVoice, m_pVoiceAction, true);
    page->SetVoiceEnable(static_cast<unsigned>(id), true);
    UpdateTagToolBar();
    SetEnabled(d.m_pDigitalZoomBtn, m_pDigitalZoomAction, true);
    m_pVideoWidget->setUpdatesEnabled(false);
    const bool smart = page->IsSupportSmart(id);
    d.m_pOpenDynamicBtn->setEnabled(smart);
    m_pSmartMenu->setEnabled(smart);
}

void CPlaybackWnd::SetStopState(CPlaybackRemoteEvent& event) {
    CPlaybackWndPrivate& d = *m_pPrivate;
    CPlayBackWidgetPrivate* page = d.m_pPlaybackPrivate;
    UnPauseState();
    ApplyControlLook(CObservablePlaybackRemote::StatePlayStop);
    // A window emptied before its stop arrived has nothing to play again.
    m_pPlayAction->setEnabled(m_nStreamLSH.load() != -1);
    if (page->m_pDrawAreaBtn != nullptr) {
        page->m_pDrawAreaBtn->setStyleSheet(kPlayBarStyle);
    }
    if (m_bDigitalZoom) {
        RestoreDigitalZoom();
    }
    m_bDrawArea = false;
    SetEnabled(m_pBtnRecord, m_pRecordAction, false);
    if (QAction* fish = findChild<QAction*>("pFishAction")) {
        fish->setEnabled(false);
    }
    SetEnabled(m_pBtnVoice, m_pVoiceAction, false);
    page->SetVoiceEnable(m_nId.load(), false);
    UpdateTagToolBar();
    SetEnabled(d.m_pDigitalZoomBtn, m_pDigitalZoomAction, false);
    d.m_pOpenDynamicBtn->setEnabled(false);
    m_pSmartMenu->setEnabled(false);
    if (page->m_pDynamicFrame != nullptr) {
        page->m_pDynamicFrame->hide();
    }
    m_pVideoWidget->setUpdatesEnabled(true);
    m_pVideoWidget->repaint();
    if (m_nWorkStateKey != -1) {
        Kelo7310::COtherWorkState::DelStreamWorkState(static_cast<unsigned>(m_nWorkStateKey));
        m_nWorkStateKey = -1;
    }
    ResetRegion();
    m_bFullScreenArea = false;
    PublishOverlay();
    m_pOSDTimer->Stop();
    m_pTimeLabel->setText(kNoTime);
    WriteOperationLog(event, Kelo7310::tagOperationLog::StopRemotePlayback, "Stop Remote Playback", false, 0);
}

void CPlaybackWnd::SetSoundLook(bool open) {
    const QIcon icon(open ? kSoundOpenIcon : kSoundClosedIcon);
    const QString text = open ? tr("Close Sound") : tr("Open Sound");
    m_pBtnVoice->setIcon(icon);
    m_pBtnVoice->setText(text);
    m_pBtnVoice->setToolTip(text);
    m_pVoiceAction->setIcon(icon);
    m_pVoiceAction->setText(text);
    m_pVoiceAction->setToolTip(text);
}

void CPlaybackWnd::SetClipLook(bool clipping) {
    const QIcon icon(clipping ? kRecordingIcon : kRecordIcon);
    const QString text = clipping ? tr("Stop Recording") : tr("Start Recording");
    m_pBtnRecord->setIcon(icon);
    m_pBtnRecord->setText(text);
    m_pBtnRecord->setToolTip(text);
    m_pRecordAction->setIcon(icon);
    m_pRecordAction->setText(text);
    m_pRecordAction->setToolTip(text);
}

void CPlaybackWnd::OnPlaybackRemoteEvent(CPlaybackRemoteEvent& event) {
    CPlaybackWndPrivate& d = *m_pPrivate;
    CPlayBackWidgetPrivate* page = d.m_pPlaybackPrivate;
    const int id = static_cast<int>(m_nId.load());
    CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance();
    bool announce = true;
    switch (event.m_nState) {
        case CObservablePlaybackRemote::StatePlayStart:
            emit SignalPlay(id);
            SetPlayState();
            WriteOperationLog(event, Kelo7310::tagOperationLog::StartRemotePlayback, "Start Remote Playback", false, 0);
            if (CPlaybackRemote* remote = Remote()) {
                // One mark per start: a second start without a stop between
                // them keeps the mark it has.
                if (m_nWorkStateKey == -1 && Kelo7310::COtherWorkState::AddStreamWorkState(remote->GetStreamHandle())) {
                    m_nWorkStateKey = static_cast<int>(event.m_nParam2);
                }
                remote->GetPlayer().RegisterDrawFun(&CPlaybackWnd::DrawCallback, this);
            }
            break;
        case CObservablePlaybackRemote::StateFileChanged:
            SetPlayState();
            break;
        case CObservablePlaybackRemote::StatePlayStop:
            SetStopState(event);
            break;
        case CObservablePlaybackRemote::StatePlayEnd:
            SetStopState(event);
            notices->ShowInformationAtScreenRightBottom(m_strWndTitle + tr("Playback complete."), this, false);
            break;
        case CObservablePlaybackRemote::StatePlayException:
            SetStopState(event);
            notices->ShowInformationAtScreenRightBottom(
                m_strWndTitle + tr("Network exception occurs during VOD, VOD is terminated."), this, false);
            break;
        case CObservablePlaybackRemote::StatePause:
            ApplyControlLook(event.m_nState);
            m_bUserPause = false;
            break;
        case CObservablePlaybackRemote::StateResume:
        case CObservablePlaybackRemote::StateFast:
        case CObservablePlaybackRemote::StateSlow:
        case CObservablePlaybackRemote::StateFrame:
        case CObservablePlaybackRemote::StateNormal:
            // The speed text first: the look of a speed change follows the
            // level it shows.
            UnPauseState();
            ApplyControlLook(event.m_nState);
            break;
        case CObservablePlaybackRemote::StateClipStart:
            SetClipLook(true);
            WriteOperationLog(event, Kelo7310::tagOperationLog::StartPlayback, "Remote Start Recording", false, 0);
            announce = false;
            break;
        case CObservablePlaybackRemote::StateClipStop:
            SetClipLook(false);
            if (m_nClipStopError != 0) {
                notices->ShowInfoAtRightBottomANDAddEvent(
                    Kelo7310::CSingleton<CErrorInfoMgr>::Instance()->GetUiErrorInfo(m_nClipStopError), this);
                m_nClipStopError = 0;
            }
            announce = false;
            break;
        case CObservablePlaybackRemote::StateClipFile:
            WriteOperationLog(event, Kelo7310::tagOperationLog::StopPlayback, "Remote Stop Recording", true,
                              static_cast<unsigned>(event.m_playClip.LSH));
            if (event.m_playClip.FilePath[0] != '\0') {
                notices->ShowInformationAtScreenRightBottom(
                    qKelo7310::ConvertToUnicode(event.m_playClip.FilePath, false), this, true);
            }
            announce = false;
            break;
        case CObservablePlaybackRemote::StateClipFailed: {
            const int code = CheckVedioSpace(QString());
            if (code != 0) {
                notices->ShowInfoAtRightBottomANDAddEvent(
                    Kelo7310::CSingleton<CErrorInfoMgr>::Instance()->GetUiErrorInfo(static_cast<unsigned>(code)), this);
            }
            announce = false;
            break;
        }
        case CObservablePlaybackRemote::StateSoundOpened:
            SetSoundLook(true);
            page->SetVoiceState(m_nId.load(), true);
            if (page->m_pVolumeBtn != nullptr && static_cast<int>(m_nId.load()) == page->m_iSelectWnd) {
                page->m_pVolumeBtn->SetVolumeValue(Kelo7310::CSoundControler::Instance()->GetVolume());
            }
            announce = false;
            break;
        case CObservablePlaybackRemote::StateSoundClosed:
            SetSoundLook(false);
            page->SetVoiceState(m_nId.load(), false);
            announce = false;
            break;
        case CObservablePlaybackRemote::StateNone:
        case CObservablePlaybackRemote::StateVolumeChanged:
            announce = false;
            break;
        default:
            if (event.m_nState >= CObservablePlaybackRemote::StateDownloadStart) {
                announce = false;
            }
            break;
    }
    if (announce) {
        emit SignalPlayStateChanged(id);
    }
}

// ---- tags and smart search ----

void CPlaybackWnd::UpdateTagToolBar() {
    CPlayBackWidgetPrivate* page = m_pPrivate->m_pPlaybackPrivate;
    const int id = static_cast<int>(m_nId.load());
    CPlaybackRemote* remote = Remote();
    if (remote == nullptr) {
        return;
    }
    page->SetVoiceState(m_nId.load(), remote->GetPlayer().GetPlayStream().IsSoundOpened());
    const bool tags = page->IsSupportTag(id);
    m_pPrivate->m_pOpenTagBtn->setEnabled(tags);
    m_pTagMenu->setEnabled(tags);
    if (id != page->m_iSelectWnd || !tags) {
        return;
    }
    bool canAdd = false;
    if (remote->GetPlayer().IsPlayback()) {
        if (Kelo7310::CPlaybackFile* file = remote->GetPlayer().GetCurPlayFile()) {
            // The player keeps no flag against tags on network-storage
            // records, so those take tags like the device's own.
            canAdd = IsTaggableKind(file->GetFileType(), false);
        }
    }
    emit SignalEnableAddTag(canAdd);
}

bool CPlaybackWnd::SwitchBar(int kind, QWidget* bar) {
    CPlayBackWidgetPrivate* page = m_pPrivate->m_pPlaybackPrivate;
    const int id = static_cast<int>(m_nId.load());
    const bool off = page->ToolBarType(id) == kind && id == page->m_iSelectWnd;
    if (off) {
        bar->hide();
    }
    page->m_mapToolBarType.insert(id, off ? 0 : kind);
    OnSelectedThis();
    return !off;
}

void CPlaybackWnd::OnOpenTag() {
    if (SwitchBar(2, m_pPrivate->m_pPlaybackPrivate->m_pTagToolBar)) {
        emit SignalShowTagToolBar(static_cast<int>(m_nId.load()));
    }
}

void CPlaybackWnd::OnOpenDynamic() {
    if (SwitchBar(1, m_pPrivate->m_pPlaybackPrivate->m_pDynamicFrame)) {
        emit SignalShowDynamicFrame(static_cast<int>(m_nId.load()));
    }
}

bool CPlaybackWnd::IsTaggableKind(int kind, bool nasTagsForbidden) {
    switch (kind) {
        case Kelo7310::CPlaybackFile::TypeDVRContinuous:
        case Kelo7310::CPlaybackFile::TypeDVREvent:
        case Kelo7310::CPlaybackFile::TypeDVRLabel:
            return true;
        case Kelo7310::CPlaybackFile::TypeNASContinuous:
            return !nasTagsForbidden;
        default:
            return false;
    }
}

bool CPlaybackWnd::CanAddTag() {
    CPlaybackRemote* remote = Remote();
    if (remote == nullptr) {
        return false;
    }
    CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance();
    if (!remote->GetPlayer().IsPlayback()) {
        notices->ShowInformationAtScreenRightBottom(tr("Add tag failed, there is no video playback."), this, false);
        return false;
    }
    if (remote->GetDownloader().IsDownloading()) {
        notices->ShowInformationAtScreenRightBottom(tr("Please stop download first."), this, false);
        return false;
    }
    return true;
}

void CPlaybackWnd::FollowNewTag(Kelo7310::CPlaybackFile* tag) {
    OnReLoadTag();
    if (m_pDownLoadDlg != nullptr) {
        m_pDownLoadDlg->InsertLabelFile(tag);
    }
    if (m_pEditTagDlg != nullptr) {
        m_pEditTagDlg->InsertLabelFile(tag);
    }
}

void CPlaybackWnd::OnAddDefaultTag() {
    if (!CanAddTag()) {
        return;
    }
    Kelo7310::CPlaybackFile* tag = Remote()->InsertLabelFile(std::string());
    if (tag == nullptr) {
        m_pPrivate->m_pPlaybackPrivate->ShowErrorCode(static_cast<int>(m_nId.load()));
        return;
    }
    FollowNewTag(tag);
}

void CPlaybackWnd::OnAddCustomTag() {
    if (!CanAddTag()) {
        return;
    }
    CPlaybackRemote* remote = Remote();
    // The tag lands where the picture stands while the name is typed.
    const bool paused = remote->GetPlayer().GetPlayStream().IsPause();
    m_bUserPause = true;
    remote->Pause(true);
    {
        CLineEditDialog dialog(this);
        dialog.SetTitle(tr("Add Custom Tag"));
        const time_t osd = remote->GetPlayer().GetOSDTime();
        dialog.SetTagTime(osd < 0 ? QString() : QDateTime::fromSecsSinceEpoch(osd).toString("yyyy-MM-dd hh:mm:ss"));
        dialog.SetInputText(QString());
        connect(&dialog, &CLineEditDialog::SignalSaveInput, this, &CPlaybackWnd::OnAddTag);
        CModalSeam::ExecDialog(dialog);
    }
    // The window may have lost its playback while the dialog was open.
    if (CPlaybackRemote* still = Remote()) {
        m_bUserPause = paused;
        still->Pause(paused);
    }
}

void CPlaybackWnd::OnAddTag(const QString& name) {
    CPlaybackRemote* remote = Remote();
    if (remote == nullptr || !remote->GetPlayer().IsPlayback()) {
        return;
    }
    Kelo7310::CPlaybackFile* tag = remote->InsertLabelFile(qKelo7310::ConvertFromUnicodeQString(name, false));
    if (tag == nullptr) {
        m_pPrivate->m_pPlaybackPrivate->ShowErrorCode(static_cast<int>(m_nId.load()));
        return;
    }
    FollowNewTag(tag);
}

void CPlaybackWnd::OnReLoadTag() {
    CPlaybackRemote* remote = Remote();
    if (remote == nullptr) {
        return;
    }
    CPlayBackWidgetPrivate* page = m_pPrivate->m_pPlaybackPrivate;
    const int id = static_cast<int>(m_nId.load());
    const std::vector<Kelo7310::CPlaybackFile*> tags = remote->GetLabelFiles();
    QList<CDateTimePair> spans;
    for (const Kelo7310::CPlaybackFile* tag : tags) {
        CDateTimePair span(QDateTime::fromSecsSinceEpoch(tag->GetBegTime()),
                           QDateTime::fromSecsSinceEpoch(tag->GetEndTime()));
        span.SetData(CRecordFileTypeModel::kTagSpan, CDateTimePair::kLevelRole);
        span.SetData(QBrush(QColor(255, 239, 11)), CDateTimePair::kBrushRole);
        spans.append(span);
    }
    page->m_mapTagFiles.insert(static_cast<unsigned>(id), tags);
    page->m_mapTagTimes.insert(static_cast<unsigned>(id), spans);
    page->m_pMultiTimeSlider->RemoveTimeByTimeLevel(KELO_GUI_NS::kTimeLevelTag, id);
    page->m_pMultiTimeSlider->AddTime(spans, id);
}

void CPlaybackWnd::OnEditTag() {
    if (m_pEditTagDlg == nullptr) {
        m_pEditTagDlg = new CPlaybackEditTag(m_pPrivate->m_pPlaybackPrivate, static_cast<int>(m_nId.load()), this);
        connect(m_pEditTagDlg, &CPlaybackEditTag::SignalDeleteTag, this, &CPlaybackWnd::OnDeleteTag);
        connect(m_pEditTagDlg, &CPlaybackEditTag::SignalSetPlaybackTime, this, &CPlaybackWnd::SignalSetPlaybackTime);
    }
    m_pEditTagDlg->SetTitle(tr("Tag files edit") + "(" + m_strWndTitle + m_strGroupName + " " + m_strCameraName + ")");
    m_pEditTagDlg->setWindowFlags(m_pEditTagDlg->windowFlags() | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    m_pEditTagDlg->show();
}

void CPlaybackWnd::OnDeleteTag(int row) {
    if (m_pDownLoadDlg != nullptr) {
        m_pDownLoadDlg->DeleteLabelFiles(row);
    }
    OnReLoadTag();
}

void CPlaybackWnd::OnDrawArea() {
    OnSelectedThis();
    CPlayBackWidgetPrivate* page = m_pPrivate->m_pPlaybackPrivate;
    if (Remote() == nullptr || !page->IsPlaying(static_cast<int>(m_nId.load()))) {
        return;
    }
    m_bDrawArea = !m_bDrawArea;
    if (page->m_pDrawAreaBtn != nullptr) {
        page->m_pDrawAreaBtn->setStyleSheet(m_bDrawArea ? kModeOnStyle : kPlayBarStyle);
    }
    if (m_bDrawArea) {
        ResetRegion();
    }
    if (m_bDigitalZoom) {
        RestoreDigitalZoom();
    }
    PublishOverlay();
    update();
}

void CPlaybackWnd::OnDrawFullScreen() {
    OnSelectedThis();
    if (Remote() == nullptr || !m_pPrivate->m_pPlaybackPrivate->IsPlaying(static_cast<int>(m_nId.load()))) {
        return;
    }
    if (m_bDigitalZoom) {
        RestoreDigitalZoom();
    }
    m_bFullScreenArea = true;
    ResetRegion();
    PublishOverlay();
    update();
}

const unsigned char* CPlaybackWnd::AnalysisScope() const { return &m_pPrivate->m_AnalysisScope[0][0]; }

void CPlaybackWnd::TransRectAreaToAnalysisScope() {
    CPlaybackOverlay::Region region;
    region.startX = m_regionStartX;
    region.startY = m_regionStartY;
    region.endX = m_regionEndX;
    region.endY = m_regionEndY;
    CSmartSearchGrid::Build(region, m_bFullScreenArea, m_pVideoWidget->width(), m_pVideoWidget->height(),
                            m_pPrivate->m_AnalysisScope);
}

void CPlaybackWnd::OnAnalysis() {
    OnSelectedThis();
    const bool drawn = m_regionStartX >= 0 && m_regionStartY >= 0 && m_regionEndX >= 0 && m_regionEndY >= 0;
    if (!drawn && !m_bFullScreenArea) {
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(tr("Draw the search area first."), this,
                                                                              false);
        return;
    }
    TransRectAreaToAnalysisScope();
    CPlayBackWidgetPrivate* page = m_pPrivate->m_pPlaybackPrivate;
    page->m_iSearchFirstWnd = static_cast<int>(m_nId.load());
    page->m_iSearchWndCount = 1;
    bool accepted = false;
    {
        CPlaybackSearchThread search(page, CPlaybackSearchThread::SearchSmart);
        search.SetSmartArea(m_pPrivate->m_AnalysisScope);
        connect(&search, &CPlaybackSearchThread::SendWriteOver, this, &CPlaybackWnd::OnSearchAnalysisFinished);
        ChaseDialog busy(this, ":/images/Loading.gif", tr("Search..."), true);
        connect(&search, &CPlaybackSearchThread::SendWriteOver, &busy, &ChaseDialog::SetStopChase);
        connect(&busy, &ChaseDialog::SignalCancel, &search, &CPlaybackSearchThread::OnStopThread, Qt::DirectConnection);
        m_bSmartSearching = true;
        search.StartThread();
        accepted = CModalSeam::ExecDialog(busy) == QDialog::Accepted;
        // Leaving the scope waits for the thread: after a cancel, until the
        // device call in progress has returned.
    }
    m_bSmartSearching = false;
    if (!accepted) {
        return;
    }
    OnSelectedThis();
    ResetRegion();
    m_bFullScreenArea = false;
    PublishOverlay();
    update();
    std::memset(m_pPrivate->m_AnalysisScope, 0, sizeof(m_pPrivate->m_AnalysisScope));
}

void CPlaybackWnd::OnSearchAnalysisFinished() {
    CPlayBackWidgetPrivate* page = m_pPrivate->m_pPlaybackPrivate;
    const int id = static_cast<int>(m_nId.load());
    QList<CDateTimePair> spans = page->m_mapSmartTimes.value(static_cast<unsigned>(id));
    page->m_pMultiTimeSlider->RemoveTimeByTimeLevel(KELO_GUI_NS::kTimeLevelSmartSearch, id);
    page->m_pMultiTimeSlider->AddTime(spans, id);
}

void CPlaybackWnd::StepSmartHit(bool next) {
    OnSelectedThis();
    CPlayBackWidgetPrivate* page = m_pPrivate->m_pPlaybackPrivate;
    const int id = static_cast<int>(m_nId.load());
    CPlaybackRemote* remote = Remote();
    if (remote == nullptr) {
        return;
    }
    const long time = next ? remote->PlaybackToNextSmartFile() : remote->PlaybackToPrevSmartFile();
    if (time == -1) {
        page->ShowErrorCode(id);
    } else if (page->IsSyncPlayback()) {
        page->m_pSynPlayback->SetSyncPlaybackTime(time);
    }
    QToolButton* button = next ? page->m_pNextEventBtn : page->m_pPrevEventBtn;
    if (button != nullptr) {
        button->setEnabled(false);
    }
}

void CPlaybackWnd::OnDynamicPrevious() { StepSmartHit(false); }

void CPlaybackWnd::OnDynamicNext() { StepSmartHit(true); }

void CPlaybackWnd::OnCloseDynamic() {
    CPlayBackWidgetPrivate* page = m_pPrivate->m_pPlaybackPrivate;
    if (static_cast<int>(m_nId.load()) != page->m_iSelectWnd) {
        return;
    }
    OnSelectedThis();
    ResetRegion();
    m_bFullScreenArea = false;
    m_bDrawArea = false;
    if (page->m_pDrawAreaBtn != nullptr) {
        page->m_pDrawAreaBtn->setStyleSheet(kPlayBarStyle);
    }
    PublishOverlay();
    update();
}

// ---- the window's tools ----

void CPlaybackWnd::PublishOverlay() {
    CPlaybackOverlay::View view;
    view.region = {m_regionStartX, m_regionStartY, m_regionEndX, m_regionEndY};
    view.digitalZoom = m_bDigitalZoom;
    view.fullScreenArea = m_bFullScreenArea;
    view.width = m_pVideoWidget->width();
    view.height = m_pVideoWidget->height();
    m_overlay.Publish(view);
}

void CPlaybackWnd::ResetRegion() { m_regionStartX = m_regionStartY = m_regionEndX = m_regionEndY = -1; }

void CPlaybackWnd::DrawCallback(int /*port*/, void* /*context*/, void* user) {
    if (auto* window = static_cast<CPlaybackWnd*>(user)) {
        window->DrawRectWithOpenGL();
    }
}

void CPlaybackWnd::DrawRectWithOpenGL() const {
    CDrawWithOpenGL drawer;
    CPlaybackOverlay::Draw(m_overlay.Read(), drawer);
}

void CPlaybackWnd::OnDigitalZoom() {
    OnSelectedThis();
    CPlayBackWidgetPrivate* page = m_pPrivate->m_pPlaybackPrivate;
    const int id = static_cast<int>(m_nId.load());
    CPlaybackRemote* remote = Remote();
    if (remote == nullptr || !page->IsPlaying(id)) {
        return;
    }
    m_bDigitalZoom = !m_bDigitalZoom;
    if (!m_bDigitalZoom) {
        setCursor(Qt::ArrowCursor);
        if (!remote->SetDisplayRegion(0, 0, 0, 0)) {
            page->ShowErrorCode(id);
        }
        m_pPrivate->m_pDigitalZoomBtn->setStyleSheet(kPlayBarStyle);
    } else {
        m_pPrivate->m_pDigitalZoomBtn->setStyleSheet(kModeOnStyle);
        ResetRegion();
        if (m_bMouseInVideo) {
            setCursor(QCursor(QPixmap(kZoomCursor), 11, 11));
        }
    }
    // Zoom and the smart-search area share the drag: one ends the other.
    if (m_bDrawArea) {
        m_bDrawArea = false;
        if (page->m_pDrawAreaBtn != nullptr) {
            page->m_pDrawAreaBtn->setStyleSheet(kPlayBarStyle);
        }
    }
    m_bFullScreenArea = false;
    PublishOverlay();
    update();
}

void CPlaybackWnd::RestoreDigitalZoom() {
    m_bDigitalZoom = false;
    setCursor(Qt::ArrowCursor);
    m_pPrivate->m_pDigitalZoomBtn->setStyleSheet(kPlayBarStyle);
    if (CPlaybackRemote* remote = Remote()) {
        remote->SetDisplayRegion(0, 0, 0, 0);
    }
    PublishOverlay();
}

bool CPlaybackWnd::CameraOfPlayback(unsigned& key, QString& name) const {
    CPlaybackRemote* remote = Remote();
    if (remote == nullptr) {
        return false;
    }
    const Kelo7310::CHandle<Kelo7310::CStream> camera = remote->GetStreamHandle();
    if (camera.Empty()) {
        return false;
    }
    try {
        const Kelo7310::tagStreamData record = camera->GetStreamData();
        key = static_cast<unsigned>(record.LSH);
        name = qKelo7310::ConvertToUnicode(record.Name, false);
    } catch (const Kelo7310::CHandleException&) {
        return false;
    }
    return true;
}

bool CPlaybackWnd::VerifyRight(int right, unsigned key, const QString& name, const QString& refusal) {
    if (Kelo7310::CSingleton<Kelo7310::CUserMgr>::Instance()->VerifyCurUserPermis(
            static_cast<Kelo7310::tagPermissionData::PermissionType>(right), key)) {
        return true;
    }
    CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(name + " " + refusal, this, false);
    return false;
}

// Shows the space check's error as toast and event row; true when there is
// room.
static bool ReportSpace(int code, QWidget* parent) {
    if (code == 0) {
        return true;
    }
    CBusinessInterfaceMgr::Instance()->ShowInfoAtRightBottomANDAddEvent(
        Kelo7310::CSingleton<CErrorInfoMgr>::Instance()->GetUiErrorInfo(static_cast<unsigned>(code)), parent);
    return false;
}

void CPlaybackWnd::OnSnapshot() {
    OnSelectedThis();
    unsigned key = static_cast<unsigned>(-1);
    QString name;
    if (!CameraOfPlayback(key, name) ||
        !VerifyRight(Kelo7310::tagPermissionData::Snapshot, key, name, tr("No remote snapshot privilege.")) ||
        !ReportSpace(CheckSnapshotSpace(QString()), this)) {
        return;
    }
    CPlaybackRemote* remote = Remote();
    CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance();
    if (!remote->Snapshot()) {
        notices->ShowLastErrorInfo(remote, name, tr("Snapshot failed."), this);
        return;
    }
    const Kelo7310::tagSnapshotFileData shot = remote->GetPlayer().GetLastSnapshot();
    Kelo7310::tagUserData user;
    user.LSH = -1;
    Kelo7310::CSingleton<Kelo7310::CUserMgr>::Instance()->GetCurrentUserData(user);
    const unsigned none = static_cast<unsigned>(-1);
    Kelo7310::CSingleton<Kelo7310::CLocalLogMgr>::Instance()->AddOperationLog(
        none, static_cast<unsigned>(m_nGroupLSH.load()), static_cast<unsigned>(m_nStreamLSH.load()), shot.CreateTime,
        Kelo7310::tagOperationLog::PlaybackSnapshot,
        qKelo7310::ConvertFromUnicodeQString(QObject::tr("Remote Capture"), false), static_cast<unsigned>(user.LSH),
        true, shot.LSH, false, none);
    notices->ShowSnapshotAtScreenRightBottom(qKelo7310::ConvertToUnicode(shot.FilePath, false), this);
}

void CPlaybackWnd::OnRecord() {
    OnSelectedThis();
    unsigned key = static_cast<unsigned>(-1);
    QString name;
    // The space check comes before a stop too: a short disk reports itself,
    // and the next on-screen-time tick ends the clip.
    if (!CameraOfPlayback(key, name) ||
        !VerifyRight(Kelo7310::tagPermissionData::RemoteRecord, key, name, tr("No remote record privilege.")) ||
        !ReportSpace(CheckVedioSpace(QString()), this)) {
        return;
    }
    CPlaybackRemote* remote = Remote();
    if (remote->GetPlayer().GetPlayStream().IsClipping()) {
        remote->GetPlayer().StopClips();
    } else if (!remote->StartClips()) {
        CBusinessInterfaceMgr::Instance()->ShowLastErrorInfo(remote, name, tr("start recording failed."), this);
    }
}

void CPlaybackWnd::OnDownLoad() {
    OnSelectedThis();
    unsigned key = static_cast<unsigned>(-1);
    QString name;
    if (!CameraOfPlayback(key, name) ||
        !VerifyRight(Kelo7310::tagPermissionData::DownloadRemoteFile, key, name, tr("No remote download privilege."))) {
        return;
    }
    if (m_pDownLoadDlg == nullptr) {
        m_pDownLoadDlg = new CPlaybackDownLoad(m_pPrivate->m_pPlaybackPrivate, static_cast<int>(m_nId.load()), this);
        connect(m_pDownLoadDlg, &CPlaybackDownLoad::SignalBeginDownLoad, this, &CPlaybackWnd::OnSetDownState);
    }
    m_pDownLoadDlg->SetDownLoadTitle(m_strWndTitle + m_strGroupName + " " + m_strCameraName);
    m_pDownLoadDlg->InitDownloadFiles();
    m_pDownLoadDlg->show();
}

CPlaybackDownLoad* CPlaybackWnd::DownLoadDlg() const { return m_pDownLoadDlg.data(); }

CPlaybackEditTag* CPlaybackWnd::EditTagDlg() const { return m_pEditTagDlg.data(); }

void CPlaybackWnd::OnSetDownState() {
    disconnect(this, &CPlaybackWnd::SignalPlaybackDownLoadEvent, nullptr, nullptr);
    connect(this, &CPlaybackWnd::SignalPlaybackDownLoadEvent, m_pDownLoadDlg.data(),
            &CPlaybackDownLoad::OnPlaybackRemoteEvent, Qt::QueuedConnection);
}

void CPlaybackWnd::OnListsReplaced() {
    if (m_pDownLoadDlg != nullptr) {
        m_pDownLoadDlg->ListsReplaced();
    }
}

void CPlaybackWnd::OnUpdateOSDTime() {
    CPlaybackRemote* remote = Remote();
    if (remote == nullptr) {
        return;
    }
    CPlayBackWidgetPrivate* page = m_pPrivate->m_pPlaybackPrivate;
    if (remote->GetPlayer().GetPlayStream().IsClipping()) {
        m_nClipStopError = static_cast<unsigned>(CheckVedioSpace(QString()));
        if (m_nClipStopError != 0) {
            remote->GetPlayer().StopClips();
        }
    }
    const time_t osd = remote->GetPlayer().GetOSDTime();
    // A smart search holds the playback's hit list until the device has
    // answered: asking it now would hold the GUI thread as long.
    if (static_cast<int>(m_nId.load()) == page->m_iSelectWnd && !m_bSmartSearching) {
        if (page->m_pPrevEventBtn != nullptr) {
            page->m_pPrevEventBtn->setEnabled(remote->HasPrevSmartFile(static_cast<long>(osd)));
        }
        if (page->m_pNextEventBtn != nullptr) {
            page->m_pNextEventBtn->setEnabled(remote->HasNextSmartFile(static_cast<long>(osd)));
        }
    }
    if (osd >= 0) {
        m_pTimeLabel->setText(QDateTime::fromSecsSinceEpoch(osd).toString("yyyy-MM-dd hh:mm:ss"));
    }
}

QString CPlaybackWnd::OSDTimeText() const { return m_pTimeLabel->text(); }

void CPlaybackWnd::OnFishEyeStart() {
    CPlaybackRemote* remote = Remote();
    if (remote == nullptr) {
        return;
    }
    FishEyeDialog dialog(this, true);
    // A state reported on a core thread reaches the dialog through the GUI
    // event loop as a copy; one raised on the GUI thread (the dialog's own
    // seek among them) arrives at once, so that the dialog can tell it apart.
    qRegisterMetaType<CPlaybackRemoteEvent>("CPlaybackRemoteEvent&");
    connect(this, &CPlaybackWnd::SignalPlaybackRemoteEvent, &dialog, &FishEyeDialog::OnPlaybackRemoteEvent);
    int loginId = -1;
    unsigned channelKey = static_cast<unsigned>(-1);
    unsigned channelNumber = 0;
    try {
        const Kelo7310::CHandle<Kelo7310::CStream> camera = remote->GetStreamHandle();
        if (camera.Empty()) {
            return;
        }
        const Kelo7310::CHandle<Kelo7310::CChannel> channel = camera->GetChannelHandle();
        if (channel.Empty()) {
            return;
        }
        channelKey = channel->GetLSH();
        loginId = channel->GetHostDeviceUserID();
        channelNumber = static_cast<unsigned>(channel->GetChannelNo());
    } catch (const Kelo7310::CHandleException&) {
        return;
    }
    if (channelKey == static_cast<unsigned>(-1) || loginId < 0) {
        return;
    }
    dialog.setControlObject("playback", getBottomCtrolBanner(), this);
    dialog.setFishEyeMainPort(remote->getPort(), loginId, channelKey, channelNumber);
    dialog.startFishEye();
    CModalSeam::ExecDialog(dialog);
}

void CPlaybackWnd::OnRightMouseResponse(const QPoint&) {
    CPlayBackWidgetPrivate* page = m_pPrivate->m_pPlaybackPrivate;
    QMenu menu(this);
    menu.addActions({m_pPlayAction, m_pPauseAction, m_pStopAction, m_pSlowAction, m_pFastAction, m_pFrameAction});
    menu.addSeparator();
    menu.addAction(m_pDigitalZoomAction);
    menu.addSeparator();
    menu.addMenu(m_pTagMenu);
    m_pSmartMenu->OnSensitivity(page->m_iSensitivity - 1);
    menu.addMenu(m_pSmartMenu);
    menu.addSeparator();
    menu.addActions({m_pSnapshotAction, m_pRecordAction, m_pDownLoadAction, m_pVoiceAction});
    menu.addSeparator();
    if (QAction* fish = findChild<QAction*>("pFishAction")) {
        menu.addAction(fish);
    }
    CModalSeam::ExecMenu(menu, QCursor::pos());
}

bool CPlaybackWnd::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_pVideoWidget) {
        return CPlayerFrame::eventFilter(watched, event);
    }
    CPlayBackWidgetPrivate* page = m_pPrivate->m_pPlaybackPrivate;
    const int id = static_cast<int>(m_nId.load());
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->buttons() == Qt::LeftButton) {
                m_dPressX = mouse->localPos().x();
                m_dPressY = mouse->localPos().y();
                m_bMousePressed = true;
            }
            break;
        }
        case QEvent::MouseMove: {
            const int w = m_pVideoWidget->width();
            const int h = m_pVideoWidget->height();
            if (!page->IsPlaying(id) || !m_bMousePressed || !(m_bDrawArea || m_bDigitalZoom) || m_bFullScreenArea ||
                w <= 0 || h <= 0) {
                return false;
            }
            const QPointF pos = static_cast<QMouseEvent*>(event)->localPos();
            m_regionStartX = m_dPressX / w;
            m_regionStartY = m_dPressY / h;
            m_regionEndX = std::clamp(pos.x() / w, 0.0, 1.0);
            m_regionEndY = std::clamp(pos.y() / h, 0.0, 1.0);
            PublishOverlay();
            update();
            break;
        }
        case QEvent::MouseButtonRelease: {
            CPlaybackRemote* remote = Remote();
            if (remote == nullptr || !page->IsPlaying(id) || !m_bMousePressed) {
                return false;
            }
            m_bMousePressed = false;
            // Without zoom the region stays: it is the smart-search area.
            if (m_bDigitalZoom) {
                if (!remote->SetDisplayRegion(static_cast<float>(m_regionStartX), static_cast<float>(m_regionStartY),
                                              static_cast<float>(m_regionEndX), static_cast<float>(m_regionEndY))) {
                    page->ShowErrorCode(id);
                }
                ResetRegion();
                PublishOverlay();
            }
            update();
            break;
        }
        case QEvent::Enter:
            if (m_bDigitalZoom) {
                m_bMouseInVideo = true;
                setCursor(QCursor(QPixmap(kZoomCursor), 11, 11));
            }
            break;
        case QEvent::Leave:
            setCursor(Qt::ArrowCursor);
            m_bMouseInVideo = false;
            break;
        case QEvent::Resize:
            PublishOverlay();
            break;
        default:
            break;
    }
    return CPlayerFrame::eventFilter(watched, event);
}
