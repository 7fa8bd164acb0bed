/*
 * Ties one playback window together: it owns the shared state and the look, area, player, tags and
 * tools objects, and passes user actions on to them. Requests go out through these objects, while
 * the visible result comes back separately: Update() reads an event from the page, a queued signal
 * delivers it, and OnPlaybackRemoteEvent() switches buttons, labels and modes to match.
 * SetStream() binds or empties the window, and SetPlayState() and SetStopState() are the two
 * opposite ends that must undo each other. The page data holds the selection and the per-window
 * settings.
 */
#include "playback/CPlaybackWnd.h"

#include <QAction>
#include <QDateTime>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QToolButton>

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/CErrorInfoMgr.h"
#include "FishEye/FishEyeDialog.h"
#include "InfoMgr/GroupMgr/CGroupMgr.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Playback/PlaybackRemote/CPlaybackRemote.h"
#include "Playback/SynPlaybackRemote.h"
#include "PreviewEx/COtherWorkState.h"
#include "PreviewEx/CSoundControler.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/CHandleException.h"
#include "Public/CSingleton.h"
#include "Public/GuiTextCodec.h"
#include "Public/GuiUtility.h"
#include "Public/Slider/CSlider.h"
#include "Public/TimeLine/CMultiTimeSlider.h"
#include "Public/Volume/CVolumeButton.h"
#include "playback/CInterfaceSplitManager.h"
#include "playback/CPlaybackDownLoad.h"
#include "playback/CPlayBackWidgetPrivate.h"
#include "playback/CPlaybackDownLoad.h"
#include "playback/CPlayWndBottom.h"
#include "playback/CPlaybackControlLook.h"
#include "playback/CPlaybackWndArea.h"
#include "playback/CPlaybackWndPlayer.h"
#include "playback/CPlaybackWndTags.h"
#include "playback/CPlaybackWndTools.h"
#include "playback/CSmartMenu.h"
#include "playback/CTagMenu.h"

using Kelo7310::CObservablePlaybackRemote;
using Kelo7310::CPlaybackRemote;

CPlaybackWnd::CPlaybackWnd(CPlayBackWidgetPrivate* pPrivate, QWidget* parent)
    : CPlayerFrame(parent), m_state(pPrivate) {
    m_bShowBottom = false;
    setAcceptDrops(true);
    SetShowSlider(false);
    m_pVideoWidget->setObjectName("m_pframePlay");
    m_pVideoWidget->setStyleSheet("QFrame#m_pframePlay{background-color: rgb(77,82 ,86);}");
    // The look comes first, because the area, tags and tools below are built with the widgets it
    // created.
    m_look = std::make_unique<CPlaybackWndLook>(this, m_pBottom);
    m_area = std::make_unique<CPlaybackWndArea>(m_state, m_look->W(), this, m_pVideoWidget);
    m_player =
        std::make_unique<CPlaybackWndPlayer>(m_state, this, Kelo7310::CSingleton<Kelo7310::CUserMgr>::Instance());
    m_tags = std::make_unique<CPlaybackWndTags>(m_state, m_look->W(), this);
    m_tools = std::make_unique<CPlaybackWndTools>(
        m_state, m_look->W(), this, getBottomCtrolBanner(), Kelo7310::CSingleton<Kelo7310::CUserMgr>::Instance(),
        Kelo7310::CSingleton<Kelo7310::CLocalLogMgr>::Instance(), Kelo7310::CSingleton<CErrorInfoMgr>::Instance());
    // Needs all five parts in place, as it connects signals of the look's widgets and of the
    // others.
    WireControls(pPrivate);

    // Forwards to m_area, so it cannot run before that object exists.
    OnClearScreen();

    // Only created here; it starts with playback in SetPlayState() and stops in SetStopState().
    m_pOSDTimer = CTimerFactory::Create(this);
    connect(m_pOSDTimer, &CWidgetTimer::SignalTimeout, this, &CPlaybackWnd::OnUpdateOSDTime);
    // Installed after m_area is built, since eventFilter() asks it about the video widget's
    // events.
    m_pVideoWidget->installEventFilter(this);
    // A queued connection stores a copy of its argument and needs the type registered under the
    // name in the signal's signature, here with the reference sign.
    qRegisterMetaType<CPlaybackRemoteEvent>("CPlaybackRemoteEvent&");
    // Queued, so that the handler runs later from this window's event loop and not inside the call
    // to Update(), whichever thread that came from.
    connect(this, &CPlaybackWnd::SignalPlaybackRemoteEvent, this, &CPlaybackWnd::OnPlaybackRemoteEvent,
            Qt::QueuedConnection);
}

CPlaybackWnd::~CPlaybackWnd() = default;

void CPlaybackWnd::WireControls(CPlayBackWidgetPrivate* pPrivate) {
    const CPlaybackWndLook::Widgets& w = m_look->W();
    // Direct connections run in the order they were made, so the window is selected before it
    // starts to play.
    connect(w.play, &QToolButton::clicked, this, &CPlaybackWnd::OnSelectedThis);
    connect(w.play, &QToolButton::clicked, this, &CPlaybackWnd::OnPlay);
    connect(w.pause, &QToolButton::clicked, this, &CPlaybackWnd::OnPause);
    connect(w.stop, &QToolButton::clicked, this, &CPlaybackWnd::OnStop);
    connect(w.fast, &QToolButton::clicked, this, &CPlaybackWnd::OnFastPlay);
    connect(w.slow, &QToolButton::clicked, this, &CPlaybackWnd::OnSlowPlay);
    connect(w.frame, &QToolButton::clicked, this, &CPlaybackWnd::OnSingleFrame);
    connect(w.zoom, &QToolButton::clicked, this, &CPlaybackWnd::OnDigitalZoom);
    connect(w.openTag, &QToolButton::clicked, this, &CPlaybackWnd::OnOpenTag);
    connect(w.openDynamic, &QToolButton::clicked, this, &CPlaybackWnd::OnOpenDynamic);
    connect(w.download, &QToolButton::clicked, this, &CPlaybackWnd::OnDownLoad);
    connect(w.snapshot, &QToolButton::clicked, this, &CPlaybackWnd::OnSnapshot);
    connect(w.record, &QToolButton::clicked, this, &CPlaybackWnd::OnRecord);
    connect(w.voice, &QToolButton::clicked, this, &CPlaybackWnd::OnOpenVoice);

    connect(w.tagMenu, &CTagMenu::SignalDefaultAddTag, this, &CPlaybackWnd::OnAddDefaultTag);
    connect(w.tagMenu, &CTagMenu::SignalCustomAddTag, this, &CPlaybackWnd::OnAddCustomTag);
    connect(w.tagMenu, &CTagMenu::SignalEditTag, this, &CPlaybackWnd::OnEditTag);
    connect(w.smartMenu, &CSmartMenu::SignalDrawArea, this, &CPlaybackWnd::OnDrawArea);
    connect(w.smartMenu, &CSmartMenu::SignalDrawAllArea, this, &CPlaybackWnd::OnDrawFullScreen);
    connect(w.smartMenu, &CSmartMenu::SignalClearArea, this, &CPlaybackWnd::OnClearScreen);
    // The level goes to the page's slider, which may not exist; the window keeps no copy of it.
    connect(w.smartMenu, &CSmartMenu::SignalSensitivityChanged, this, [pPrivate](int level) {
        if (pPrivate->m_pSensitivitySlider != nullptr) {
            pPrivate->m_pSensitivitySlider->OnSetLevel(level);
        }
    });
    connect(w.smartMenu, &CSmartMenu::SignalStartSearch, this, &CPlaybackWnd::OnAnalysis);
    connect(w.smartMenu, &CSmartMenu::SignalPreEvent, this, &CPlaybackWnd::OnDynamicPrevious);
    connect(w.smartMenu, &CSmartMenu::SignalNextEvent, this, &CPlaybackWnd::OnDynamicNext);

    m_pVideoWidget->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_pVideoWidget, &QWidget::customContextMenuRequested, this, &CPlaybackWnd::OnRightMouseResponse);

    // The context menu's actions lead to the same slots as the buttons, so both ways behave alike.
    // Their enabled states are kept apart and must be changed together.
    connect(w.playAction, &QAction::triggered, this, &CPlaybackWnd::OnPlay);
    connect(w.pauseAction, &QAction::triggered, this, &CPlaybackWnd::OnPause);
    connect(w.stopAction, &QAction::triggered, this, &CPlaybackWnd::OnStop);
    connect(w.slowAction, &QAction::triggered, this, &CPlaybackWnd::OnSlowPlay);
    connect(w.fastAction, &QAction::triggered, this, &CPlaybackWnd::OnFastPlay);
    connect(w.frameAction, &QAction::triggered, this, &CPlaybackWnd::OnSingleFrame);
    connect(w.zoomAction, &QAction::triggered, this, &CPlaybackWnd::OnDigitalZoom);
    connect(w.downloadAction, &QAction::triggered, this, &CPlaybackWnd::OnDownLoad);
    connect(w.snapshotAction, &QAction::triggered, this, &CPlaybackWnd::OnSnapshot);
    connect(w.recordAction, &QAction::triggered, this, &CPlaybackWnd::OnRecord);
    connect(w.fishAction, &QAction::triggered, this, &CPlaybackWnd::OnFishEyeStart);
    connect(w.voiceAction, &QAction::triggered, this, &CPlaybackWnd::OnOpenVoice);
    connect(w.fullScreenAction, &QAction::triggered, this, [pPrivate]() {
        if (pPrivate->m_pFullScreenBtn != nullptr) {
            pPrivate->m_pFullScreenBtn->click();
        }
    });

    // The modes ask for the selection and report what the page shows.
    connect(m_player.get(), &CPlaybackWndPlayer::SignalSelectThis, this, &CPlaybackWnd::OnSelectedThis);
    connect(m_area.get(), &CPlaybackWndArea::SignalSelectThis, this, &CPlaybackWnd::OnSelectedThis);
    connect(m_tags.get(), &CPlaybackWndTags::SignalSelectThis, this, &CPlaybackWnd::OnSelectedThis);
    connect(m_tools.get(), &CPlaybackWndTools::SignalSelectThis, this, &CPlaybackWnd::OnSelectedThis);
    connect(m_tags.get(), &CPlaybackWndTags::SignalEnableAddTag, this, &CPlaybackWnd::SignalEnableAddTag);
    connect(m_tags.get(), &CPlaybackWndTags::SignalShowTagToolBar, this, &CPlaybackWnd::SignalShowTagToolBar);
    connect(m_tags.get(), &CPlaybackWndTags::SignalShowDynamicFrame, this, &CPlaybackWnd::SignalShowDynamicFrame);
    connect(m_tags.get(), &CPlaybackWndTags::SignalSetPlaybackTime, this, &CPlaybackWnd::SignalSetPlaybackTime);
    // Tag changes go straight from the tags object to the tools object without passing through
    // this window.
    connect(m_tags.get(), &CPlaybackWndTags::SignalTagInserted, m_tools.get(), &CPlaybackWndTools::InsertTag);
    connect(m_tags.get(), &CPlaybackWndTags::SignalTagDeleted, m_tools.get(), &CPlaybackWndTools::DeleteTag);
    connect(m_tools.get(), &CPlaybackWndTools::SignalBeginDownLoad, this, &CPlaybackWnd::OnSetDownState);
    connect(m_tools.get(), &CPlaybackWndTools::SignalFishEyeOpened, this, [this](FishEyeDialog* dialog) {
        // Made when a fish-eye dialog opens, so it sees the same playback events as this window.
        // With the dialog as receiver, Qt drops the connection when the dialog is destroyed.
        connect(this, &CPlaybackWnd::SignalPlaybackRemoteEvent, dialog, &FishEyeDialog::OnPlaybackRemoteEvent);
    });
}

CPlaybackRemote* CPlaybackWnd::Remote() const { return m_state.Remote(); }

// QObject's function is not virtual, so the border is reset only when the name is set through this
// class.
void CPlaybackWnd::setObjectName(const QString& name) {
    QObject::setObjectName(name);
    SetBorderColor(0);
}

void CPlaybackWnd::SetId(unsigned int nId) {
    m_state.m_id = nId;
    // Ids count from 0 and titles from 1, padded to two digits: id 0 gives \" Window01:\" before
    // translation.
    m_state.m_wndTitle = " " + tr("Window") + QString("%1").arg(nId + 1, 2, 10, QChar('0')) + ":";
    setProperty("title", m_state.m_wndTitle);
    m_look->W().title->setText(m_state.m_wndTitle);
    FitTitle();
}

QString CPlaybackWnd::TitleText() const { return m_look->W().title->text(); }

QString CPlaybackWnd::SpeedText() const { return m_look->W().speed->text(); }

QString CPlaybackWnd::OSDTimeText() const { return m_look->W().time->text(); }

QToolButton* CPlaybackWnd::Button(const char* objectName) const { return findChild<QToolButton*>(objectName); }

bool CPlaybackWnd::IsOSDTimerActive() const { return m_pOSDTimer->IsActive(); }

void CPlaybackWnd::UpdateTitleName() {
    // Rebuilds the whole line from m_state, so callers change the state's texts first and call
    // this afterwards.
    m_look->W().title->setText(m_state.TitleLine());
    FitTitle();
}

void CPlaybackWnd::FitTitle() {
    const int titleHeight = m_look->PlaceLabels(width(), m_nHBorder, m_nVBorder);
    // The video is laid out again only when the title's height changed, for example when a longer
    // text needs more room; otherwise its position still fits.
    if (titleHeight != m_titleHeight) {
        m_titleHeight = titleHeight;
        SetViewWindowSize(width() - 2 * m_nHBorder, height() - 2 * m_nVBorder - m_titleHeight);
    }
}

void CPlaybackWnd::Reset() {
    // 0 stands for neither bar: resizeEvent() shows the dynamic frame for 1 and the tag bar for 2.
    m_state.Page()->m_mapToolBarType.insert(m_state.Id(), 0);
    HideEvent();
    m_tools->ResetDownload();
    m_tags->CloseEditor();
    // An empty handle takes SetStream() down its clearing branch, which wipes names, keys and
    // buttons.
    SetStream(Kelo7310::CHandle<Kelo7310::CStream>());
}

// ---- binding ----

void CPlaybackWnd::SetStream(const Kelo7310::CHandle<Kelo7310::CStream>& stream) {
    CPlayBackWidgetPrivate* page = m_state.Page();
    CPlaybackRemote* remote = Remote();
    if (remote == nullptr) {
        return;
    }
    remote->SetStream(stream);
    // Done for both branches: the spans on the time line belong to the previous camera.
    page->m_pMultiTimeSlider->ClearTime(m_state.Id());
    if (!stream.Empty()) {
        m_bShowBottom = true;
        m_look->W().download->setEnabled(true);
        m_look->W().downloadAction->setEnabled(true);
        m_look->W().playAction->setEnabled(true);
        emit SignalPlayStateChanged(m_state.Id());
        try {
            // The handles are read into locals before a member is written. If one of them throws,
            // names and keys stay as a matching set instead of being half replaced.
            const Kelo7310::CHandle<Kelo7310::CGroup> group = Kelo7310::CGroupMgr::Instance()->FindGroup(stream);
            const QString groupName = qKelo7310::ConvertToUnicode(group->GetName().c_str(), false);
            const Kelo7310::tagStreamData record = stream->GetStreamData();
            m_state.m_groupName = groupName;
            m_state.m_cameraName = qKelo7310::ConvertToUnicode(record.Name, false);
            m_state.m_groupKey = record.GroupLSH;
            m_state.m_streamKey = record.LSH;
        } catch (const Kelo7310::CHandleException&) {
        }
        UpdateTagToolBar();
        UpdateTitleName();
        return;
    }
    // From here on the window is being emptied: controls off, texts and keys cleared, tags
    // disabled.
    CPlaybackWndLook::SetEnabled(m_look->W().download, m_look->W().downloadAction, false);
    m_bShowBottom = false;
    m_look->W().playAction->setEnabled(false);
    m_state.m_stateText.clear();
    m_state.m_groupName.clear();
    m_state.m_cameraName.clear();
    // -1 marks an empty window. SetStopState() tests this key to decide whether play may be
    // offered again.
    m_state.m_streamKey = -1;
    m_state.m_groupKey = -1;
    m_tags->DisableTags();
    // Playback switches updates off for this widget; without them back on, repaint() would draw
    // nothing and the last frame would stay.
    m_pVideoWidget->setUpdatesEnabled(true);
    m_pVideoWidget->repaint();
    UpdateTitleName();
}

// ---- selection and play controls ----

void CPlaybackWnd::OnSelectedThis() {
    CPlayBackWidgetPrivate* page = m_state.Page();
    const int id = m_state.Id();
    // Many controls ask for the selection; returning here keeps repeated requests from sending
    // SignalSelected again.
    if (id == page->m_iSelectWnd) {
        return;
    }
    // Stored before the signal goes out, so receivers that ask the page for the selected window
    // get the new one.
    page->SetSelectWnd(id);
    emit SignalSelected(id);
    m_area->ShowDrawAreaMode();
    UpdateTagToolBar();
}

void CPlaybackWnd::OnPlay() {
    // The \"vp\" property holds the last play request: 1 for playing, 0 for paused, -1 for
    // stopped. It becomes 1 only when the player accepted the start.
    if (m_player->Play(reinterpret_cast<void*>(GetPlayWndId()))) {
        setProperty("vp", 1);
    }
}

void CPlaybackWnd::OnPause() {
    m_player->Pause();
    setProperty("vp", 0);
}

void CPlaybackWnd::OnStop() {
    m_player->Stop();
    setProperty("vp", -1);
    m_look->W().speed->clear();
    m_look->W().speed->show();
}

void CPlaybackWnd::ChangeSpeed(bool faster) {
    // The label is refreshed only when the player reports a change, so a refused request leaves
    // the shown speed alone.
    if (m_player->ChangeSpeed(faster)) {
        ShowSpeedText();
    }
}

void CPlaybackWnd::OnFastPlay() { ChangeSpeed(true); }

void CPlaybackWnd::OnSlowPlay() { ChangeSpeed(false); }

void CPlaybackWnd::OnSingleFrame() { m_player->Frame(); }

void CPlaybackWnd::ShowSpeedText() {
    CPlaybackRemote* remote = Remote();
    // Needs a label that has been placed and a running playback; otherwise the label keeps its
    // text.
    if (!m_bSpeedLabelReady || remote == nullptr || !remote->GetPlayer().IsPlayback()) {
        return;
    }
    m_look->W().speed->setText(CPlaybackWndLook::SpeedTextOf(remote->GetPlayer().GetPlayStream().GetSpeed()));
    m_look->W().speed->show();
}

// Unlike ShowSpeedText(), this reads the speed without asking whether a playback is running. Only
// a missing remote gives an empty text.
QString CPlaybackWnd::getFastText() const {
    CPlaybackRemote* remote = Remote();
    return remote == nullptr ? QString()
                             : CPlaybackWndLook::SpeedTextOf(remote->GetPlayer().GetPlayStream().GetSpeed());
}

QString CPlaybackWnd::OnFastPlayRText() {
    // The request comes first, so the text returned is the speed after it, and the unchanged speed
    // when the request was refused.
    OnFastPlay();
    return getFastText();
}

QString CPlaybackWnd::OnSlowPlayRText() {
    OnSlowPlay();
    return getFastText();
}

// Clears a state text such as \"Synchronizing\" from the title and shows the speed again. Calling
// it when nothing was paused does no harm to the labels, as both are rebuilt from current values.
void CPlaybackWnd::UnPauseState() {
    m_state.m_stateText.clear();
    UpdateTitleName();
    ShowSpeedText();
}

void CPlaybackWnd::OnOpenVoice() { m_player->ToggleSound(); }

bool CPlaybackWnd::isPlayBack() const { return m_state.Page()->IsPlaying(m_state.Id()); }

bool CPlaybackWnd::IsVoiceOpen() { return m_player->IsSoundOpen(); }

void CPlaybackWnd::ChangeVolume(int iVolume) { m_player->ChangeVolume(iVolume); }

int CPlaybackWnd::getMainPort() const {
    CPlaybackRemote* remote = Remote();
    // -1 means no port, both for a missing remote and for one that is not playing.
    return remote != nullptr && remote->GetPlayer().IsPlayback() ? remote->getPort() : -1;
}

QString CPlaybackWnd::getOSDText() const {
    CPlaybackRemote* remote = Remote();
    if (remote == nullptr) {
        return QString();
    }
    const time_t osd = remote->GetPlayer().GetOSDTime();
    // A negative time means the player has none to show; 0 is still formatted as a valid time.
    return osd < 0 ? QString() : QDateTime::fromSecsSinceEpoch(osd).toString("yyyy-MM-dd hh:mm:ss");
}

void CPlaybackWnd::GetPlayState(QVector<bool>& vec) const {
    // Appends in a fixed order: play, pause, stop, fast, slow, frame. The vector is not cleared,
    // so the caller must pass an empty one to read the values by these positions.
    for (QAction* action : {m_look->W().playAction, m_look->W().pauseAction, m_look->W().stopAction,
                            m_look->W().fastAction, m_look->W().slowAction, m_look->W().frameAction}) {
        vec.append(action->isEnabled());
    }
}

// ---- geometry and mouse ----

void CPlaybackWnd::SetViewWindowSize(int w, int h) {
    // Scale type 2 is 16:9 and type 1 is 4:3; other types pass a ratio of 0 by 0 to the size
    // calculation.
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
    // Centres the picture in what is left beside borders and title. If an area of 800 by 600 gets
    // a picture of 800 by 450, x is the border alone and y is 75 plus border and title height.
    m_nVideoX = (w - m_nVideoWidth) / 2 + m_nHBorder;
    m_nVideoY = (h - m_nVideoHeight) / 2 + m_nVBorder + m_titleHeight;
    m_pVideoWidget->setGeometry(m_nVideoX, m_nVideoY, m_nVideoWidth, m_nVideoHeight);
}

void CPlaybackWnd::SetScaleType(int nType) {
    m_nScaleType = nType;
    // Width and height are given without both borders and the title, the same sum as in FitTitle()
    // and resizeEvent(). The three must stay alike, or the picture would jump between calls.
    SetViewWindowSize(width() - 2 * m_nHBorder, height() - 2 * m_nVBorder - m_titleHeight);
}

void CPlaybackWnd::resizeEvent(QResizeEvent* event) {
    const int w = event->size().width();
    const int h = event->size().height();
    // The labels are placed first, because their height decides how much room is left for the
    // video.
    m_titleHeight = m_look->PlaceLabels(w, m_nHBorder, m_nVBorder);
    SetViewWindowSize(w - 2 * m_nHBorder, h - 2 * m_nVBorder - m_titleHeight);
    CPlayerFrame::resizeEvent(event);
    CPlayBackWidgetPrivate* page = m_state.Page();
    const int id = m_state.Id();
    // For the selected window, the signal of the bar in use is sent again, so the page can react
    // to the new window size.
    if (id == page->m_iSelectWnd) {
        if (page->ToolBarType(id) == 1) {
            emit SignalShowDynamicFrame(id);
        } else if (page->ToolBarType(id) == 2) {
            emit SignalShowTagToolBar(id);
        }
    }
}

void CPlaybackWnd::ShowEvent() {
    m_look->PlaceSpeedLabel(width(), m_nHBorder, m_nVBorder);
    // Must be set before ShowSpeedText(), which returns early without it.
    m_bSpeedLabelReady = true;
    ShowSpeedText();
}

void CPlaybackWnd::HideEvent() {
    m_bSpeedLabelReady = true;
    setCursor(Qt::ArrowCursor);
}

void CPlaybackWnd::mousePressEvent(QMouseEvent* event) {
    // Selects first, so the base class handles the press with this window already current.
    OnSelectedThis();
    CPlayerFrame::mousePressEvent(event);
}

void CPlaybackWnd::mouseDoubleClickEvent(QMouseEvent*) {
    CPlayBackWidgetPrivate* page = m_state.Page();
    const int id = m_state.Id();
    if (Remote() == nullptr || page->m_pSplitManager == nullptr) {
        return;
    }
    // Going back to normal size works whether or not the window plays, while maximizing needs a
    // playback. A window whose playback ended while maximized can thus still be restored.
    if (page->m_pSplitManager->Maximized(this)) {
        page->m_pSplitManager->ShowNormal();
    } else if (page->IsPlaying(id)) {
        page->m_pSplitManager->ShowMaximized(this);
    }
}

void CPlaybackWnd::paintEvent(QPaintEvent* event) {
    CPlaybackRemote* remote = Remote();
    if (remote != nullptr && remote->GetPlayer().IsPlayback()) {
        // Has the player bring its picture up again when the window is painted, before the frame
        // itself is drawn.
        remote->RefreshPlay();
    }
    CPlayerFrame::paintEvent(event);
}

bool CPlaybackWnd::IsAcceptedDrag(const QObject* source, const QMimeData* data) const {
    // Qt gives a null source for drags from another application, so those are refused, as is a
    // drag that began in this window.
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
    // Reads no camera from the drag data; the signal just names the window, and its receiver has
    // to find out what was selected.
    emit SignalSearchSelected(m_state.Id());
    return true;
}

void CPlaybackWnd::dropEvent(QDropEvent* event) {
    // The event is accepted only when the drop was taken, so a refused drag is not reported to its
    // source as a move.
    if (DropCameras(event->source(), event->mimeData())) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    }
}

// ---- states of the remote playback ----

void CPlaybackWnd::Update() {
    // The event is built once and sent twice: the first signal drives this window, the second
    // reaches the download dialog once OnSetDownState() has connected it.
    qKelo7310::CPlaybackRemoteEvent event =
        m_state.Page()->GetPlaybackRemoteEvent(m_state.Id(), static_cast<unsigned>(m_state.m_groupKey.load()),
                                               static_cast<unsigned>(m_state.m_streamKey.load()));
    emit SignalPlaybackRemoteEvent(event);
    emit SignalPlaybackDownLoadEvent(event);
}

void CPlaybackWnd::ApplyControlLook(int state) {
    CPlaybackRemote* remote = Remote();
    // Without a remote the look is worked out for speed level 0.
    const int level = remote == nullptr ? 0 : remote->GetPlayer().GetPlayStream().GetSpeed();
    using Look = CPlaybackControlLook;
    const Look look =
        Look::Of(Look::Kind::PlaybackPage, state, level, m_state.Page()->IsSyncPlayback(), m_state.m_userPause);
    // Applies the look's whole set of control states, so settings that differ from it must be made
    // after this call, as SetStopState() does with the play action.
    m_look->Apply(look);
    if (look.synchronizing) {
        m_state.m_stateText = tr("Synchronizing");
        UpdateTitleName();
    }
}

void CPlaybackWnd::SetPlayState() {
    const CPlaybackWndLook::Widgets& w = m_look->W();
    CPlayBackWidgetPrivate* page = m_state.Page();
    const int id = m_state.Id();
    // Removes a leftover state text first; ApplyControlLook() may set \"Synchronizing\" anew, and
    // the other order would erase it.
    UnPauseState();
    m_pOSDTimer->Start(300);
    ApplyControlLook(CObservablePlaybackRemote::StatePlayStart);
    m_look->EnablePlayTools(true);
    page->SetVoiceEnable(static_cast<unsigned>(id), true);
    UpdateTagToolBar();
    CPlaybackWndLook::SetEnabled(w.zoom, w.zoomAction, true);
    // Keeps Qt from painting the video widget while the player draws into it. SetStopState() and
    // the emptying branch of SetStream() switch it back on.
    m_pVideoWidget->setUpdatesEnabled(false);
    // Smart search depends on the window's camera, so its button and menu are set from the page's
    // answer rather than simply enabled.
    const bool smart = page->IsSupportSmart(id);
    w.openDynamic->setEnabled(smart);
    w.smartMenu->setEnabled(smart);
}

void CPlaybackWnd::SetStopState(CPlaybackRemoteEvent& event) {
    const CPlaybackWndLook::Widgets& w = m_look->W();
    CPlayBackWidgetPrivate* page = m_state.Page();
    UnPauseState();
    ApplyControlLook(CObservablePlaybackRemote::StatePlayStop);
    // A window emptied before its stop arrived has nothing to play again.
    w.playAction->setEnabled(m_state.m_streamKey.load() != -1);
    // Ends the area's modes as part of the stop, before the zoom controls that could switch one
    // off are disabled.
    m_area->EndModes();
    m_look->EnablePlayTools(false);
    page->SetVoiceEnable(m_state.m_id.load(), false);
    UpdateTagToolBar();
    CPlaybackWndLook::SetEnabled(w.zoom, w.zoomAction, false);
    w.openDynamic->setEnabled(false);
    w.smartMenu->setEnabled(false);
    if (page->m_pDynamicFrame != nullptr) {
        page->m_pDynamicFrame->hide();
    }
    // Order matters: a repaint with updates still off would leave the last frame on screen.
    m_pVideoWidget->setUpdatesEnabled(true);
    m_pVideoWidget->repaint();
    // Removes the mark set at the start. The key goes back to -1, so a second stop event does not
    // remove it twice and the next start can add a new one.
    if (m_nWorkStateKey != -1) {
        Kelo7310::COtherWorkState::DelStreamWorkState(static_cast<unsigned>(m_nWorkStateKey));
        m_nWorkStateKey = -1;
    }
    m_area->DropArea();
    // A tick after this point could write a time over the placeholder set next.
    m_pOSDTimer->Stop();
    w.time->setText(CPlaybackWndLook::kNoTime);
    m_tools->WriteOperationLog(event, Kelo7310::tagOperationLog::StopRemotePlayback, "Stop Remote Playback", false, 0);
}

void CPlaybackWnd::OnPlaybackRemoteEvent(CPlaybackRemoteEvent& event) {
    CPlayBackWidgetPrivate* page = m_state.Page();
    const int id = m_state.Id();
    CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance();
    // Stays true for changes in the play state itself; clip, sound, volume and download events
    // clear it, so SignalPlayStateChanged is not sent for them.
    bool announce = true;
    switch (event.m_nState) {
        case CObservablePlaybackRemote::StatePlayStart:
            emit SignalPlay(id);
            SetPlayState();
            m_tools->WriteOperationLog(event, Kelo7310::tagOperationLog::StartRemotePlayback, "Start Remote Playback",
                                       false, 0);
            if (CPlaybackRemote* remote = Remote()) {
                // One mark per start: a second start without a stop between
                // them keeps the mark it has.
                if (m_nWorkStateKey == -1 && Kelo7310::COtherWorkState::AddStreamWorkState(remote->GetStreamHandle())) {
                    m_nWorkStateKey = static_cast<int>(event.m_nParam2);
                }
                // Registers this window as the callback's user pointer, which DrawCallback() casts
                // back. It is registered at a start and not when the file changes.
                remote->GetPlayer().RegisterDrawFun(&CPlaybackWnd::DrawCallback, this);
            }
            break;
        case CObservablePlaybackRemote::StateFileChanged:
            // Playback goes on in another file, so the play look is set again without a new log
            // entry or work mark.
            SetPlayState();
            break;
        case CObservablePlaybackRemote::StatePlayStop:
            SetStopState(event);
            break;
        case CObservablePlaybackRemote::StatePlayEnd:
            // Stop, end and exception share one clean-up; the last two add a notice naming the
            // window.
            SetStopState(event);
            notices->ShowInformationAtScreenRightBottom(m_state.m_wndTitle + tr("Playback complete."), this, false);
            break;
        case CObservablePlaybackRemote::StatePlayException:
            SetStopState(event);
            notices->ShowInformationAtScreenRightBottom(
                m_state.m_wndTitle + tr("Network exception occurs during VOD, VOD is terminated."), this, false);
            break;
        case CObservablePlaybackRemote::StatePause:
            ApplyControlLook(event.m_nState);
            // Cleared after the look was applied, because the look depends on it. The next pause
            // event then counts as not asked for by the user unless the flag is set again.
            m_state.m_userPause = false;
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
            m_look->SetClipLook(true);
            m_tools->WriteOperationLog(event, Kelo7310::tagOperationLog::StartPlayback, "Remote Start Recording", false,
                                       0);
            announce = false;
            break;
        case CObservablePlaybackRemote::StateClipStop:
            m_look->SetClipLook(false);
            m_tools->ReportClipStop();
            announce = false;
            break;
        case CObservablePlaybackRemote::StateClipFile:
            m_tools->WriteOperationLog(event, Kelo7310::tagOperationLog::StopPlayback, "Remote Stop Recording", true,
                                       static_cast<unsigned>(event.m_playClip.LSH));
            // An empty path gives no notice, though the operation log entry above has been written
            // by then.
            if (event.m_playClip.FilePath[0] != '\0') {
                notices->ShowInformationAtScreenRightBottom(
                    qKelo7310::ConvertToUnicode(event.m_playClip.FilePath, false), this, true);
            }
            announce = false;
            break;
        case CObservablePlaybackRemote::StateClipFailed:
            m_tools->ReportClipFailed();
            announce = false;
            break;
        case CObservablePlaybackRemote::StateSoundOpened:
            m_look->SetSoundLook(true);
            page->SetVoiceState(m_state.m_id.load(), true);
            // The page has one volume button for its windows, so only the selected window may set
            // its value.
            if (page->m_pVolumeBtn != nullptr && m_state.Id() == page->m_iSelectWnd) {
                page->m_pVolumeBtn->SetVolumeValue(Kelo7310::CSoundControler::Instance()->GetVolume());
            }
            announce = false;
            break;
        case CObservablePlaybackRemote::StateSoundClosed:
            m_look->SetSoundLook(false);
            page->SetVoiceState(m_state.m_id.load(), false);
            announce = false;
            break;
        case CObservablePlaybackRemote::StateNone:
        case CObservablePlaybackRemote::StateVolumeChanged:
            announce = false;
            break;
        default:
            // Codes from StateDownloadStart upwards concern downloads, which reach their dialog
            // through SignalPlaybackDownLoadEvent. Lower codes without a case of their own are
            // still announced.
            if (event.m_nState >= CObservablePlaybackRemote::StateDownloadStart) {
                announce = false;
            }
            break;
    }
    if (announce) {
        emit SignalPlayStateChanged(id);
    }
}

// ---- the modes' slots ----

bool CPlaybackWnd::IsDigitalZoom() const { return m_area->IsDigitalZoom(); }

bool CPlaybackWnd::IsDrawArea() const { return m_area->IsDrawArea(); }

bool CPlaybackWnd::IsFullScreenArea() const { return m_area->IsFullScreenArea(); }

CPlaybackOverlay::View CPlaybackWnd::OverlayView() const { return m_area->OverlayView(); }

const unsigned char* CPlaybackWnd::AnalysisScope() const { return m_area->AnalysisScope(); }

void CPlaybackWnd::DrawCallback(int /*port*/, void* /*context*/, void* user) {
    // Static, as the player takes a plain function; the window comes back through the user
    // pointer. The player's display thread makes this call, so what it reaches must not touch
    // widgets.
    if (auto* window = static_cast<CPlaybackWnd*>(user)) {
        window->DrawRectWithOpenGL();
    }
}

// Const, and limited to the area's overlay, which the area draws from its published View.
void CPlaybackWnd::DrawRectWithOpenGL() const { m_area->DrawOverlay(); }

void CPlaybackWnd::OnClearScreen() { m_area->ClearArea(); }

void CPlaybackWnd::OnDrawArea() { m_area->ToggleDrawArea(); }

void CPlaybackWnd::OnDrawFullScreen() { m_area->DrawFullScreen(); }

void CPlaybackWnd::TransRectAreaToAnalysisScope() { m_area->BuildAnalysisScope(); }

void CPlaybackWnd::OnAnalysis() { m_area->Analyse(); }

void CPlaybackWnd::OnSearchAnalysisFinished() { m_area->ShowSmartHits(); }

// Previous and next share one function: false steps back through the smart hits, true steps
// forward.
void CPlaybackWnd::OnDynamicPrevious() { m_area->StepSmartHit(false); }

void CPlaybackWnd::OnDynamicNext() { m_area->StepSmartHit(true); }

void CPlaybackWnd::OnCloseDynamic() { m_area->CloseDynamic(); }

void CPlaybackWnd::OnDigitalZoom() { m_area->ToggleDigitalZoom(); }

bool CPlaybackWnd::IsTaggableKind(int kind, bool nasTagsForbidden) {
    return CPlaybackWndTags::IsTaggableKind(kind, nasTagsForbidden);
}

CPlaybackEditTag* CPlaybackWnd::EditTagDlg() const { return m_tags->EditTagDlg(); }

void CPlaybackWnd::UpdateTagToolBar() { m_tags->UpdateTagToolBar(); }

void CPlaybackWnd::OnOpenTag() { m_tags->OpenTagBar(); }

void CPlaybackWnd::OnOpenDynamic() { m_tags->OpenDynamicBar(); }

void CPlaybackWnd::OnAddDefaultTag() { m_tags->AddDefaultTag(); }

void CPlaybackWnd::OnAddCustomTag() { m_tags->AddCustomTag(); }

void CPlaybackWnd::OnAddTag(const QString& name) { m_tags->AddTag(name); }

void CPlaybackWnd::OnReLoadTag() { m_tags->ReLoadTag(); }

void CPlaybackWnd::OnEditTag() { m_tags->EditTags(); }

void CPlaybackWnd::OnDeleteTag(int row) { m_tags->DeleteTag(row); }

CPlaybackDownLoad* CPlaybackWnd::DownLoadDlg() const { return m_tools->DownLoadDlg(); }

void CPlaybackWnd::OnSnapshot() { m_tools->Snapshot(); }

void CPlaybackWnd::OnRecord() { m_tools->Record(); }

void CPlaybackWnd::OnDownLoad() { m_tools->DownLoad(); }

void CPlaybackWnd::OnListsReplaced() { m_tools->ListsReplaced(); }

void CPlaybackWnd::OnFishEyeStart() { m_tools->StartFishEye(); }

// The click position is not used; the menu gets the page's current sensitivity, so its level
// matches the page when it opens.
void CPlaybackWnd::OnRightMouseResponse(const QPoint&) { m_tools->ShowMenu(m_state.Page()->m_iSensitivity); }

void CPlaybackWnd::OnSetDownState() {
    // Drops every receiver of this signal before connecting the current dialog. Without it, a
    // second download would deliver each event twice, or also to an earlier dialog.
    disconnect(this, &CPlaybackWnd::SignalPlaybackDownLoadEvent, nullptr, nullptr);
    connect(this, &CPlaybackWnd::SignalPlaybackDownLoadEvent, m_tools->DownLoadDlg(),
            &CPlaybackDownLoad::OnPlaybackRemoteEvent, Qt::QueuedConnection);
}

void CPlaybackWnd::OnUpdateOSDTime() {
    CPlaybackRemote* remote = Remote();
    if (remote == nullptr) {
        return;
    }
    // The timer doubles as a regular check on the running clip, so this comes before the time is
    // looked at and runs even when there is none.
    m_tools->CheckClipSpace();
    const time_t osd = remote->GetPlayer().GetOSDTime();
    m_area->ShowHitButtons(osd);
    // A negative time leaves the last shown one in place, so the label does not flicker to empty
    // between two valid readings.
    if (osd >= 0) {
        m_look->W().time->setText(QDateTime::fromSecsSinceEpoch(osd).toString("yyyy-MM-dd hh:mm:ss"));
    }
}

bool CPlaybackWnd::eventFilter(QObject* watched, QEvent* event) {
    // When the area answers false, the base class filter is skipped and the event goes on to the
    // video widget. When it answers true, or another object is watched, the base class decides.
    if (watched == m_pVideoWidget && !m_area->FilterVideoEvent(event)) {
        return false;
    }
    return CPlayerFrame::eventFilter(watched, event);
}
