/*
 * Plays one recorded file from a device in a dialog with its own control bar. The caller gives
 * SetParams the login and channel and SetPlaybackFile the record, both refused during playback,
 * before OnStartPlay can run it. Buttons only send requests to the stream player; the player's
 * state comes back through Update and ApplyState, which set the controls, the timer and the log.
 * Position is worked out from the on-screen time of the picture relative to the first one read
 * after a start.
 */
#include "playback/CRemotePlayWnd.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/CSingleton.h"
#include "Public/GuiTextCodec.h"
#include "Zul.h"
#include "playback/CPlaySlider.h"
#include "playback/CPlaybackControlLook.h"
#include "ui_CRemotePlayWndClass.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QThread>

#include <cstring>

using Kelo7310::CStreamPlayer;

CRemotePlayWnd::CRemotePlayWnd(QWidget* parent)
    : CBaseDialog(parent, false, true, true, false, true),
      m_ui(std::make_unique<KeloUiForMac::Ui_CRemotePlayWndClass>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    SetTitle(tr("Player"));
    SetShowCloseBtn(true);
    CPlayWndControls::Widgets widgets = CPlayWndControls::FormWidgets(this, *m_ui);
    m_controls = std::make_unique<CPlayWndControls>(widgets);
    m_controls->Prepare("CRemotePlayWnd");
    // Either both size buttons are connected or neither: the second is taken to exist whenever the
    // first does.
    if (m_controls->CifButton() != nullptr) {
        connect(m_controls->CifButton(), &QPushButton::clicked, this, &CRemotePlayWnd::OnCifBtnClicked);
        connect(m_controls->FourCifButton(), &QPushButton::clicked, this, &CRemotePlayWnd::On4CifBtnClicked);
    }
    OnCifBtnClicked();

    m_pTimer = CTimerFactory::Create(this);
    connect(m_pTimer, &CWidgetTimer::SignalTimeout, this, &CRemotePlayWnd::OnTimer);
    connect(m_ui->m_pBtnPlay, &QAbstractButton::clicked, this, &CRemotePlayWnd::OnStartPlay);
    connect(m_ui->m_pBtnNormal, &QAbstractButton::clicked, this, &CRemotePlayWnd::OnNormal);
    connect(m_ui->m_pBtnPause, &QAbstractButton::clicked, this, &CRemotePlayWnd::OnPause);
    connect(m_ui->m_pBtnStop, &QAbstractButton::clicked, this, &CRemotePlayWnd::OnStopPlay);
    connect(m_ui->m_pBtnSlow, &QAbstractButton::clicked, this, &CRemotePlayWnd::OnSlow);
    connect(m_ui->m_pBtnFast, &QAbstractButton::clicked, this, &CRemotePlayWnd::OnFast);
    connect(m_ui->m_pBtnFrame, &QAbstractButton::clicked, this, &CRemotePlayWnd::OnFrame);
    connect(m_ui->m_pBtnZoom, &QAbstractButton::clicked, this, &CRemotePlayWnd::OnEnableZoom);
    connect(m_ui->m_pBtnToOpenSound, &CVolumeButton::SignalVoiceOpened, this, &CRemotePlayWnd::OnOpenVoiceClicked);
    connect(m_ui->m_pBtnToCloseSound, &CVolumeButton::SignalVolumeValueChanged, this, &CRemotePlayWnd::OnVolumeChanged);
    connect(m_ui->m_pBtnToCloseSound, &CVolumeButton::SignalVoiceOpened, this, &CRemotePlayWnd::OnCloseVoiceClicked);
    connect(m_ui->m_pSlider, &CPlaySlider::SliderMousePress, this, &CRemotePlayWnd::OnMousePressSlider);
    connect(m_ui->m_pSlider, &CPlaySlider::SliderMouseRelease, this, &CRemotePlayWnd::OnSliderChanged);
    // ApplyState announces stop and sound changes by these signals, and the dialog listens to
    // itself, so its own controls react in the same way as an outside receiver.
    connect(this, &CRemotePlayWnd::SignalStateStopPlay, this, &CRemotePlayWnd::OnStateStopPlayEvent);
    connect(this, &CRemotePlayWnd::SignalStateOpenSound, this, &CRemotePlayWnd::OnStateOpenSound);
    connect(this, &CRemotePlayWnd::SignalStateCloseSound, this, &CRemotePlayWnd::OnStateCloseSound);

    m_controls->ShowStopped();
    m_ui->m_pBtnToOpenSound->SetVolumeValue(m_streamPlayer.GetVolume());
    // This dialog connects no snapshot action, so the button is taken off the bar.
    m_ui->m_pBtnSnapshot->hide();
    // The play area and the dialog itself are both watched, as zoom dragging and pointer tracking
    // in eventFilter need their events.
    m_ui->m_pFramePlayWnd->installEventFilter(this);
    installEventFilter(this);
    // Registered last, so that a state report finds the controls and the timer already built.
    RegisterWith(&m_streamPlayer);
}

// Playback ends first, then the observer link is cut, so no later report reaches a dialog being
// torn down.
CRemotePlayWnd::~CRemotePlayWnd() {
    m_streamPlayer.StopPlayback(false);
    UnregisterWith(&m_streamPlayer);
    // The player's list points at the record: empty it before the record goes.
    m_streamPlayer.SetPlaybackFiles({});
    m_pPlaybackFile.reset();
}

bool CRemotePlayWnd::SetParams(int loginId, const std::string& /*cameraName*/, unsigned deviceKey,
                               unsigned /*linkMode*/, unsigned channel) {
    if (m_streamPlayer.IsPlayback()) {
        return false;
    }
    m_uDeviceLSH = deviceKey;
    // The unique_ptr frees the parameters when the player refuses them; on success release() gives
    // them up, since deleting them here as well would free them twice.
    auto param = std::make_unique<Kelo7310::CStreamPlayerParam>();
    param->hWnd = static_cast<MOVRA_HWND>(m_ui->m_pFramePlayWnd->winId());
    param->iUserID = loginId;
    param->uChannelNo = channel;
    if (!m_streamPlayer.SetParams(param.get())) {
        return false;
    }
    param.release();  // the player owns what it accepted
    return true;
}

// Reads the device's fields as local time. Year 2024, month 3 becomes tm_year 124, tm_mon 2, and
// tm_isdst of -1 lets mktime work out daylight saving itself. A time that mktime cannot represent
// comes back as -1, which SetPlaybackFile rejects.
long CRemotePlayWnd::RecordTime(const NET_DVR_TIME& time) {
    std::tm fields{};
    fields.tm_year = static_cast<int>(time.dwYear) - 1900;
    fields.tm_mon = static_cast<int>(time.dwMonth) - 1;
    fields.tm_mday = static_cast<int>(time.dwDay);
    fields.tm_hour = static_cast<int>(time.dwHour);
    fields.tm_min = static_cast<int>(time.dwMinute);
    fields.tm_sec = static_cast<int>(time.dwSecond);
    fields.tm_isdst = -1;
    return static_cast<long>(std::mktime(&fields));
}

bool CRemotePlayWnd::SetPlaybackFile(const NET_DVR_FINDDATA_V30& record) {
    if (m_streamPlayer.IsPlayback()) {
        return false;
    }
    // The length is bounded by the field's size, because a name that fills the whole array has no
    // terminating zero.
    const std::string name(record.sFileName, strnlen(record.sFileName, sizeof(record.sFileName)));
    const long start = RecordTime(record.struStartTime);
    const long stop = RecordTime(record.struStopTime);
    // Also catches failed conversions: a start of -1 is negative, and a stop of -1 lies below any
    // accepted start. What passes has a duration of at least one second, so the later division by
    // it is sound.
    if (start < 0 || start >= stop) {
        return false;
    }
    auto file = std::make_shared<Kelo7310::CSimplePlaybackFile>(name, record.dwFileSize, start, stop);
    // The player gets a raw pointer. The new record replaces the old one in its list before the
    // assignment below releases the old one, and a refusal leaves the previous record in place.
    if (!m_streamPlayer.SetPlaybackFiles({file.get()})) {
        return false;
    }
    m_pPlaybackFile = file;
    m_uFileDuration = static_cast<unsigned>(stop - start);
    return true;
}

void CRemotePlayWnd::OnStartPlay() {
    if (m_streamPlayer.StartPlayback(0)) {
        // The draw callback is registered only after a successful start, with this dialog as its
        // user pointer.
        m_streamPlayer.RegisterDrawFun(&CRemotePlayWnd::DrawFun, this);
        return;
    }
    if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowLastErrorInfo(&m_streamPlayer, QString(), tr("Start remote playback failed!"), this);
    }
}

void CRemotePlayWnd::OnStopPlay() {
    m_streamPlayer.StopPlayback(false);
    if (m_controls->IsZoom()) {
        SetZoom(false);
    }
}

// A static function, as the player takes a plain callback; the user pointer leads back to the
// dialog whose zoom rectangle is drawn over the picture.
void CRemotePlayWnd::DrawFun(int /*port*/, void* /*drawContext*/, void* user) {
    if (auto* dialog = static_cast<CRemotePlayWnd*>(user)) {
        dialog->m_controls->DrawZoom();
    }
}

// The state is read at once on the reporting thread and copied into the call, so each report is
// applied with the state it was read with. Widgets may be touched on the GUI thread only, hence
// the queued call from other threads; Qt drops it if the dialog is destroyed first.
void CRemotePlayWnd::Update() {
    const CStreamPlayer::StateType state = m_streamPlayer.GetState();
    if (QThread::currentThread() == thread()) {
        ApplyState(state);
    } else {
        QMetaObject::invokeMethod(
            this, [this, state]() { ApplyState(state); }, Qt::QueuedConnection);
    }
}

// The general look of the buttons is set first, then the effects particular to the state. Stop,
// end and exception are treated alike.
void CRemotePlayWnd::ApplyState(CStreamPlayer::StateType state) {
    using Look = CPlaybackControlLook;
    m_controls->ShowLook(Look::Of(Look::Kind::FilePlayer, state, 0, false, true));
    switch (state) {
        case CStreamPlayer::StatePlayStart:
            m_controls->ShowStarted(m_uFileDuration, m_streamPlayer.GetVolume());
            // -1 marks that no on-screen time has been read yet; without this reset a second
            // playback would count from the first one's origin.
            m_nFirstOSDTime = -1;
            m_pTimer->Start(1000);
            WriteLog(true);
            m_ui->m_pLabelSpeed->show();
            break;
        case CStreamPlayer::StatePlayStop:
        case CStreamPlayer::StatePlayEnd:
        case CStreamPlayer::StatePlayException:
            m_ui->m_pLabelState->setText(CPlayWndControls::StateText(0, 0));
            emit SignalStateStopPlay();
            WriteLog(false);
            break;
        case CStreamPlayer::StateFast:
        case CStreamPlayer::StateSlow:
            FastSlowStateChanged();
            break;
        case CStreamPlayer::StateFrame:
            // Needed here because OnTimer does nothing while stepping frame by frame, so each step
            // moves slider and label itself.
            SetWndPlayedTime(true, true);
            break;
        case CStreamPlayer::StateNormal:
            m_controls->SetSpeedLevel(0);
            break;
        case CStreamPlayer::StateSoundOpened:
            emit SignalStateOpenSound();
            break;
        case CStreamPlayer::StateSoundClosed:
            emit SignalStateCloseSound();
            break;
        default:
            break;
    }
}

// Writes nothing when no device key is set or no user is logged in. The value -1 as unsigned
// stands for "none" in the key fields that do not apply.
void CRemotePlayWnd::WriteLog(bool start) {
    Kelo7310::tagUserData user;
    user.LSH = static_cast<unsigned>(-1);
    if (m_uDeviceLSH == static_cast<unsigned>(-1) ||
        !Kelo7310::CSingleton<Kelo7310::CUserMgr>::Instance()->GetCurrentUserData(user)) {
        return;
    }
    const unsigned none = static_cast<unsigned>(-1);
    const QString text = start ? tr("Start Remote Playback") : tr("Stop Remote Playback");
    Kelo7310::CSingleton<Kelo7310::CLocalLogMgr>::Instance()->AddOperationLog(
        m_uDeviceLSH, none, none, static_cast<long>(ZUL_GetWallTime() / 1000),
        start ? Kelo7310::tagOperationLog::StartRemotePlayback : Kelo7310::tagOperationLog::StopRemotePlayback,
        qKelo7310::ConvertFromUnicodeQString(text, false), user.LSH, false, none, false, none);
}

void CRemotePlayWnd::FastSlowStateChanged() { m_controls->SetSpeedLevel(m_streamPlayer.GetPlayStream().GetSpeed()); }

// The first reading after a start becomes the origin, so that call sees zero elapsed and changes
// nothing. With a duration of 120 seconds and 31 elapsed, 25.83 plus 0.5 is cut to slider position
// 26.
void CRemotePlayWnd::SetWndPlayedTime(bool updateSlider, bool updateLabel) {
    if (!m_streamPlayer.IsPlayback()) {
        return;
    }
    const time_t osd = m_streamPlayer.GetOSDTime();
    if (m_nFirstOSDTime == -1) {
        m_nFirstOSDTime = osd;
    }
    const time_t elapsed = osd - m_nFirstOSDTime;
    // Also keeps a negative difference out of the unsigned conversion below.
    if (elapsed <= 0) {
        return;
    }
    if (updateLabel) {
        m_controls->SetPlayedTime(static_cast<unsigned>(elapsed));
    }
    if (updateSlider && m_uFileDuration > 0) {
        m_ui->m_pSlider->setValue(static_cast<int>(elapsed * 100.0 / m_uFileDuration + 0.5));
    }
}

void CRemotePlayWnd::OnTimer() {
    const Kelo7310::CPlayStream& decoder = m_streamPlayer.GetPlayStream();
    if (decoder.IsPause() || decoder.IsOneByOne()) {
        return;
    }
    // While the user holds the slider only the label moves on; otherwise the tick would pull the
    // handle away from the pointer.
    SetWndPlayedTime(!m_bSliderPressed, true);
}

void CRemotePlayWnd::OnMousePressSlider(int /*position*/) { m_bSliderPressed = true; }

void CRemotePlayWnd::OnSliderChanged(int position) {
    // Cleared before any early return, or the timer would leave the slider still after a release
    // with nothing playing.
    m_bSliderPressed = false;
    if (!m_streamPlayer.IsPlayback()) {
        return;
    }
    Kelo7310::CPlaybackFile* file = m_streamPlayer.GetCurPlayFile();
    if (file == nullptr) {
        return;
    }
    // A release past either end reads outside the slider's range; unclamped
    // it would seek past the file and end the playback.
    const int percent = qBound(m_ui->m_pSlider->minimum(), position, m_ui->m_pSlider->maximum());
    // Percent times seconds, divided by 100 and rounded in the next line: 25 of 3602 seconds gives
    // 90050, then 901 seconds after the file's start.
    const unsigned offset = static_cast<unsigned>(percent) * m_uFileDuration;
    m_streamPlayer.SetPlaybackTime(file->GetStreamBegTime() + static_cast<long>(offset * 0.01 + 0.5));
}

void CRemotePlayWnd::OnStateStopPlayEvent() {
    m_controls->ShowStopped();
    m_pTimer->Stop();
}

void CRemotePlayWnd::OnStateOpenSound() { m_controls->ShowSoundOpened(true, m_streamPlayer.GetVolume()); }

void CRemotePlayWnd::OnStateCloseSound() { m_controls->ShowSoundOpened(false, m_streamPlayer.GetVolume()); }

// This and the next handlers only ask the player; speed display and button look follow when the
// new state is reported.
void CRemotePlayWnd::OnSlow() { m_streamPlayer.Slow(); }

void CRemotePlayWnd::OnFast() { m_streamPlayer.Fast(); }

void CRemotePlayWnd::OnFrame() { m_streamPlayer.Frame(); }

void CRemotePlayWnd::OnNormal() { m_streamPlayer.Normal(); }

void CRemotePlayWnd::OnPause() { m_streamPlayer.Pause(true); }

// Leaving zoom sends the player an all-zero region in place of the chosen one. Entering sends
// none: the region is set when eventFilter takes a finished rectangle.
void CRemotePlayWnd::SetZoom(bool zoom) {
    m_controls->SetZoom(zoom);
    if (!zoom) {
        m_streamPlayer.SetDisplayRegion(0, 0, 0, 0);
    }
}

void CRemotePlayWnd::OnEnableZoom() { SetZoom(!m_controls->IsZoom()); }

void CRemotePlayWnd::OnCifBtnClicked() { m_controls->ShowCif(); }

void CRemotePlayWnd::On4CifBtnClicked() { m_controls->Show4Cif(); }

void CRemotePlayWnd::OnVolumeChanged(int volume) {
    m_streamPlayer.SetVolume(static_cast<unsigned short>(volume));
    // The button that shows the volume slider is given the value too, so both agree with the
    // player.
    m_ui->m_pBtnToCloseSound->SetVolumeValue(volume);
}

// Only a request to open is handled. The button look is not changed here but on the player's
// sound-opened state, so a file without sound keeps the closed look and gives a message.
void CRemotePlayWnd::OnOpenVoiceClicked(bool open) {
    if (!open) {
        return;
    }
    if (m_streamPlayer.OpenSound()) {
        m_ui->m_pBtnToCloseSound->ShowVolumeWidget();
        return;
    }
    if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowInformationAtScreenRightBottom(tr("The video file does not support voice."), this, false);
    }
}

void CRemotePlayWnd::OnCloseVoiceClicked(bool opened) {
    // The flag is the wanted state, so false is the request to close.
    if (!opened) {
        m_streamPlayer.CloseSound();
    }
    m_ui->m_pBtnToOpenSound->ShowVolumeWidget();
}

// A completed zoom drag is turned into the player's display region, then pointer tracking runs for
// the same event. The event still goes on to the base class.
bool CRemotePlayWnd::eventFilter(QObject* watched, QEvent* event) {
    CPlayWndFrame::ZoomRect rect;
    if (m_controls->TakeZoomRelease(watched, event, rect)) {
        m_streamPlayer.SetDisplayRegion(static_cast<float>(rect.left), static_cast<float>(rect.top),
                                        static_cast<float>(rect.right), static_cast<float>(rect.bottom));
    }
    m_controls->FollowPointer(watched, event, m_streamPlayer.IsPlayback());
    return CBaseDialog::eventFilter(watched, event);
}

void CRemotePlayWnd::paintEvent(QPaintEvent* event) {
    if (m_streamPlayer.IsPlayback()) {
        // Asks the player to draw its picture again, as a repaint of the dialog may have covered
        // it.
        m_streamPlayer.RefreshPlay();
    }
    CBaseDialog::paintEvent(event);
}

// Leaves the dialog as it was at construction: stopped, without zoom and at CIF size.
void CRemotePlayWnd::closeEvent(QCloseEvent* event) {
    m_streamPlayer.StopPlayback(false);
    if (m_controls->IsZoom()) {
        SetZoom(false);
    }
    OnCifBtnClicked();
    CBaseDialog::closeEvent(event);
}
