#include "playback/CBasePlayWnd.h"

#include "BusinessRelated/OperationLog.h"
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "CViewStoregeManager.h"
#include "InfoMgr/FileMgr/CFileMgr.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "InfoMgr/SystemCfgMgr/CSystemCfgMgr.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/CModalSeam.h"
#include "Public/CSingleton.h"
#include "Public/GuiTextCodec.h"
#include "Zul.h"
#include "playback/CPlaySlider.h"
#include "playback/CPlaybackControlLook.h"
#include "ui_CBasePlayWndClass.h"

#include <QCloseEvent>
#include <QDebug>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QPushButton>
#include <QThread>
#include <QUrl>

using Kelo7310::CPlaybackLocal;

CBasePlayWnd::CBasePlayWnd(QWidget* parent, bool offerOpenFile)
    : CBaseDialog(parent, false, true, true, false, true),
      m_ui(std::make_unique<KeloUiForMac::Ui_CBasePlayWndClass>()) {
    // The frameless dialog becomes a frameless tool window.
    setWindowFlags(windowFlags() | Qt::Popup);
    m_ui->setupUi(GetSetUpUiWidget());
    SetTitle(tr("Player"));
    setWindowTitle(GetTitle());
    SetShowCloseBtn(true);
    setModal(offerOpenFile);
    setAcceptDrops(true);
    CPlayWndControls::Widgets widgets = CPlayWndControls::FormWidgets(this, *m_ui);
    widgets.snapshot = m_ui->m_pBtnSnapshot;
    m_controls = std::make_unique<CPlayWndControls>(widgets);
    m_controls->Prepare("CBasePlayWnd");
    if (m_controls->CifButton() != nullptr) {
        connect(m_controls->CifButton(), &QPushButton::clicked, this, &CBasePlayWnd::OnCifBtnClicked);
        connect(m_controls->FourCifButton(), &QPushButton::clicked, this, &CBasePlayWnd::On4CifBtnClicked);
    }
    OnCifBtnClicked();

    m_pTimer = CTimerFactory::Create(this);
    connect(m_pTimer, &CWidgetTimer::SignalTimeout, this, &CBasePlayWnd::OnTimer);
    connect(m_ui->m_pBtnPlay, &QAbstractButton::clicked, this, &CBasePlayWnd::OnStartPlay);
    connect(m_ui->m_pBtnNormal, &QAbstractButton::clicked, this, &CBasePlayWnd::OnNormal);
    connect(m_ui->m_pBtnPause, &QAbstractButton::clicked, this, &CBasePlayWnd::OnPause);
    connect(m_ui->m_pBtnStop, &QAbstractButton::clicked, this, &CBasePlayWnd::OnStopPlay);
    connect(m_ui->m_pBtnSlow, &QAbstractButton::clicked, this, &CBasePlayWnd::OnSlow);
    connect(m_ui->m_pBtnFast, &QAbstractButton::clicked, this, &CBasePlayWnd::OnFast);
    connect(m_ui->m_pBtnFrame, &QAbstractButton::clicked, this, &CBasePlayWnd::OnFrame);
    connect(m_ui->m_pBtnSnapshot, &QAbstractButton::clicked, this, &CBasePlayWnd::OnSnapshot);
    connect(m_ui->m_pBtnZoom, &QAbstractButton::clicked, this, &CBasePlayWnd::OnEnableZoom);
    connect(m_ui->m_pBtnToOpenSound, &CVolumeButton::SignalVoiceOpened, this, &CBasePlayWnd::OnOpenVoiceClicked);
    connect(m_ui->m_pBtnToCloseSound, &CVolumeButton::SignalVolumeValueChanged, this, &CBasePlayWnd::OnVolumeChanged);
    connect(m_ui->m_pBtnToCloseSound, &CVolumeButton::SignalVoiceOpened, this, &CBasePlayWnd::OnCloseVoiceClicked);
    connect(m_ui->m_pSlider, &CPlaySlider::SliderMousePress, this, &CBasePlayWnd::OnMousePressSlider);
    connect(m_ui->m_pSlider, &CPlaySlider::SliderMouseRelease, this, &CBasePlayWnd::SliderChanged);
    connect(this, &CBasePlayWnd::StateStopPlaySignal, this, &CBasePlayWnd::OnStateStopPlayEvent);
    connect(this, &CBasePlayWnd::SignalFilePlayEnd, this, &CBasePlayWnd::OnStopPlay);

    m_controls->ShowIdle();
    m_ui->m_pBtnToOpenSound->SetVolumeValue(m_playbackLocal.GetVolume());
    m_ui->m_pFramePlayWnd->installEventFilter(this);
    installEventFilter(this);
    if (offerOpenFile) {
        connect(m_ui->m_pBtnPath, &QAbstractButton::clicked, this, &CBasePlayWnd::OpenFile);
    } else {
        m_ui->m_pBtnPath->hide();
    }
    RegisterWith(&m_playbackLocal);
}

CBasePlayWnd::~CBasePlayWnd() {
    // The stop is still heard, so that its log is written.
    m_playbackLocal.StopPlay();
    UnregisterWith(&m_playbackLocal);
}

CPlayWndFrame* CBasePlayWnd::GetPlayArea() const { return m_ui->m_pFramePlayWnd; }

void CBasePlayWnd::SetPlayFileName(const std::string& name) {
    if (name.empty() || name.size() > kMaxFileName) {
        return;
    }
    m_strFileName = name;
}

int CBasePlayWnd::OnStartPlay() {
    if (m_strFileName.empty()) {
        return -1;
    }
    const int performance = static_cast<int>(
        Kelo7310::CSingleton<Kelo7310::CSystemCfgMgr>::Instance()->GetSystemCfg()->GetPlayPerformance());
    const unsigned dropped = performance == 1 || performance == 2 ? static_cast<unsigned>(performance) : 0u;
    if (m_playbackLocal.StartPlay(m_strFileName, static_cast<MOVRA_HWND>(m_ui->m_pFramePlayWnd->winId()))) {
        m_playbackLocal.ThrowBFrame(dropped);
        m_playbackLocal.RegisterDrawFun(&CBasePlayWnd::DrawFun, this);
        return 0;
    }
    if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowLastErrorInfo(&m_playbackLocal, QString(), tr("Start playback failed!"), this);
    }
    return 0;
}

void CBasePlayWnd::DrawFun(int /*port*/, void* /*drawContext*/, void* user) {
    if (auto* dialog = static_cast<CBasePlayWnd*>(user)) {
        dialog->m_controls->DrawZoom();
    }
}

void CBasePlayWnd::Update() {
    const CPlaybackLocal::StateType state = m_playbackLocal.GetState();
    if (QThread::currentThread() == thread()) {
        ApplyState(state);
    } else {
        QMetaObject::invokeMethod(
            this, [this, state]() { ApplyState(state); }, Qt::QueuedConnection);
    }
}

void CBasePlayWnd::ApplyState(CPlaybackLocal::StateType state) {
    m_controls->ShowLook(CPlaybackControlLook::OfLocalFile(state));
    switch (state) {
        case CPlaybackLocal::StateStarted:
            m_controls->ShowStarted(m_playbackLocal.GetFileLength(), m_playbackLocal.GetVolume());
            m_pTimer->Start(1000);
            WriteLog(true);
            m_ui->m_pLabelSpeed->show();
            break;
        case CPlaybackLocal::StateStopped:
            m_ui->m_pLabelState->setText(CPlayWndControls::StateText(0, 0));
            emit StateStopPlaySignal();
            WriteLog(false);
            break;
        case CPlaybackLocal::StateFrame:
            m_ui->m_pSlider->setValue(m_playbackLocal.GetPlayPos());
            break;
        case CPlaybackLocal::StateFast:
        case CPlaybackLocal::StateSlow:
            m_controls->SetSpeedLevel(m_playbackLocal.GetSpeed());
            break;
        case CPlaybackLocal::StateNormal:
            m_controls->SetSpeedLevel(0);
            break;
        case CPlaybackLocal::StateSoundOpened:
            m_controls->ShowSoundOpened(true, m_playbackLocal.GetVolume());
            break;
        case CPlaybackLocal::StateSoundClosed:
            m_controls->ShowSoundOpened(false, m_playbackLocal.GetVolume());
            break;
        case CPlaybackLocal::StateFileEnd:
            emit SignalFilePlayEnd();
            break;
        default:
            break;
    }
}

void CBasePlayWnd::WriteLog(bool start) {
    const unsigned none = static_cast<unsigned>(-1);
    const QString text = start ? tr("Start Local Playback") : tr("Stop Local Playback");
    Kelo7310::CSingleton<Kelo7310::CLocalLogMgr>::Instance()->AddOperationLog(
        m_uDeviceLSH, m_uGroupLSH, m_uStreamLSH, static_cast<long>(ZUL_GetWallTime() / 1000),
        static_cast<Kelo7310::tagOperationLog::LogType>(start ? 1000 : 1001),
        qKelo7310::ConvertFromUnicodeQString(text, false), g_LoggedInUserKey(), false, none, false, none);
}

int CBasePlayWnd::OnStateStopPlayEvent() {
    m_controls->ShowStopped();
    m_ui->m_pBtnToOpenSound->SetVolumeValue(m_playbackLocal.GetVolume());
    m_pTimer->Stop();
    return 0;
}

void CBasePlayWnd::ShowPlayedTime() {
    if (m_playbackLocal.IsPlaying()) {
        m_controls->SetPlayedTime(static_cast<unsigned>(m_playbackLocal.GetPlayedTime()));
    }
}

int CBasePlayWnd::OnTimer() {
    if (m_bSliderPressed) {
        return 0;
    }
    if (!m_playbackLocal.IsPause() && !m_playbackLocal.IsOneByOne()) {
        m_ui->m_pSlider->setValue(m_playbackLocal.GetPlayPos());
    }
    ShowPlayedTime();
    return 0;
}

int CBasePlayWnd::OnMousePressSlider(int /*position*/) {
    m_bSliderPressed = true;
    return 0;
}

int CBasePlayWnd::SliderChanged(int position) {
    m_bSliderPressed = false;
    // A release past either end reads outside the slider's range.
    const int percent = qBound(m_ui->m_pSlider->minimum(), position, m_ui->m_pSlider->maximum());
    if (m_playbackLocal.IsPlaying() && m_playbackLocal.SetPlayPos(percent)) {
        ShowPlayedTime();
    }
    return 0;
}

int CBasePlayWnd::OnSnapshot() {
    if (!m_playbackLocal.IsPlaying() || m_playbackLocal.IsPause() || m_playbackLocal.IsOneByOne()) {
        return 0;
    }
    CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance();
    if (!m_playbackLocal.Snapshot(std::string())) {
        if (service != nullptr) {
            service->ShowLastErrorInfo(&m_playbackLocal, QString(), tr("Snapshot failed!"), this);
        }
        return 0;
    }
    // Only the main window registers itself, from its construction to its
    // destruction.
    if (Kelo7310::CSingleton<CViewStoregeManager>::Instance()->GetMainWindow() == nullptr) {
        return 0;
    }
    const std::string path = m_playbackLocal.GetSnapshotPath();
    if (service != nullptr) {
        service->ShowSnapshotAtScreenRightBottom(qKelo7310::ConvertToUnicode(path.c_str(), false), this);
    }
    if (m_uStreamLSH == static_cast<unsigned int>(-1)) {
        return 0;
    }
    const size_t slash = path.find_last_of("/\\");
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const QFileInfo file(qKelo7310::ConvertToUnicode(path.c_str(), false));
    const unsigned int size = file.exists() ? static_cast<unsigned int>(file.size()) : 0u;
    Kelo7310::CSingleton<Kelo7310::CFileMgr>::Instance()->AddSnapshotFile(
        m_uChannelLSH, m_uStreamLSH, static_cast<long>(ZUL_GetWallTime() / 1000), name, path, size);
    return 0;
}

int CBasePlayWnd::OnStopPlay() {
    m_playbackLocal.StopPlay();
    if (m_controls->IsZoom()) {
        SetZoom(false);
    }
    return 0;
}

int CBasePlayWnd::OnSlow() {
    m_playbackLocal.Slow();
    return 0;
}

int CBasePlayWnd::OnFast() {
    m_playbackLocal.Fast();
    return 0;
}

int CBasePlayWnd::OnFrame() {
    m_playbackLocal.Frame();
    return 0;
}

int CBasePlayWnd::OnNormal() {
    m_playbackLocal.Normal();
    return 0;
}

int CBasePlayWnd::OnPause() {
    m_playbackLocal.Pause(true);
    return 0;
}

void CBasePlayWnd::SetZoom(bool zoom) {
    m_controls->SetZoom(zoom);
    if (!zoom) {
        m_playbackLocal.SetDisplayRegion(0, 0, 0, 0);
    }
}

int CBasePlayWnd::OnEnableZoom() {
    SetZoom(!m_controls->IsZoom());
    return 0;
}

int CBasePlayWnd::OnCifBtnClicked() {
    m_controls->ShowCif();
    return 0;
}

int CBasePlayWnd::On4CifBtnClicked() {
    m_controls->Show4Cif();
    return 0;
}

int CBasePlayWnd::OnVolumeChanged(int volume) {
    qDebug("[tq]CBasePlayWnd::OnVolumeChanged %d", volume);
    m_playbackLocal.SetVolume(static_cast<unsigned short>(volume));
    m_ui->m_pBtnToCloseSound->SetVolumeValue(volume);
    return 0;
}

int CBasePlayWnd::OnOpenVoiceClicked(bool open) {
    if (!open) {
        return 0;
    }
    if (m_playbackLocal.OpenSound()) {
        m_ui->m_pBtnToCloseSound->ShowVolumeWidget();
    } else if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowInformationAtScreenRightBottom(tr("The video file does not support voice."), this, false);
    }
    return 0;
}

int CBasePlayWnd::OnCloseVoiceClicked(bool opened) {
    if (!opened) {
        m_playbackLocal.CloseSound();
    }
    m_ui->m_pBtnToOpenSound->ShowVolumeWidget();
    return 0;
}

int CBasePlayWnd::OpenFile() {
    QString folder;
    if (!m_strFileName.empty()) {
        folder = QFileInfo(qKelo7310::ConvertToUnicode(m_strFileName.c_str(), false)).absolutePath();
    } else {
        folder = qKelo7310::ConvertToUnicode(
            Kelo7310::CSingleton<Kelo7310::CSystemCfgMgr>::Instance()->GetSystemCfg()->GetVideoFile().c_str(), false);
    }
    QFileDialog chooser(this, tr("Select Video File"), folder, tr("Video Files") + " (*.mp4)");
    chooser.setFileMode(QFileDialog::ExistingFile);
    if (CModalSeam::ExecDialog(chooser) != QDialog::Accepted || chooser.selectedFiles().isEmpty()) {
        return 0;
    }
    m_strFileName = qKelo7310::ConvertFromUnicodeQString(chooser.selectedFiles().front(), false);
    return OnStartPlay();
}

bool CBasePlayWnd::HandleDrop(QEvent* event) {
    if (event->type() == QEvent::DragEnter) {
        auto* enter = static_cast<QDragEnterEvent*>(event);
        const QList<QUrl> urls = enter->mimeData()->urls();
        if (urls.size() == 1 && urls.front().toLocalFile().endsWith(".mp4", Qt::CaseSensitive)) {
            enter->acceptProposedAction();
        } else {
            enter->ignore();
        }
        return true;
    }
    if (event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        const QList<QUrl> urls = drop->mimeData()->urls();
        if (urls.size() == 1) {
            m_playbackLocal.StopPlay();
            if (m_controls->IsZoom()) {
                SetZoom(false);
            }
            m_strFileName = qKelo7310::ConvertFromUnicodeQString(urls.front().toLocalFile(), false);
            OnStartPlay();
        }
        drop->accept();
        return true;
    }
    return false;
}

bool CBasePlayWnd::eventFilter(QObject* watched, QEvent* event) {
    if (watched == this && HandleDrop(event)) {
        return true;
    }
    CPlayWndFrame::ZoomRect rect;
    if (m_controls->TakeZoomRelease(watched, event, rect)) {
        m_playbackLocal.SetDisplayRegion(static_cast<float>(rect.left), static_cast<float>(rect.top),
                                         static_cast<float>(rect.right), static_cast<float>(rect.bottom));
    }
    m_controls->FollowPointer(watched, event, m_playbackLocal.IsPlaying());
    return CBaseDialog::eventFilter(watched, event);
}

void CBasePlayWnd::paintEvent(QPaintEvent* event) {
    m_playbackLocal.RefreshPlay();
    CBaseDialog::paintEvent(event);
}

void CBasePlayWnd::closeEvent(QCloseEvent* event) {
    m_playbackLocal.StopPlay();
    if (m_controls->IsZoom()) {
        SetZoom(false);
    }
    m_strFileName.clear();
    OnCifBtnClicked();
    CBaseDialog::closeEvent(event);
}
