#include "playback/CBasePlayWnd.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

#include "BusinessRelated/OperationLog.h"
#include "CBusinessInterfaceMgr.h"
#include "CMainWindow.h"
#include "CViewStoregeManager.h"
#include "InfoMgr/FileMgr/CFileMgr.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "InfoMgr/SystemCfgMgr/CSystemCfgMgr.h"
#include "Public/CSingleton.h"
#include "Public/GuiTextCodec.h"
#include "Zul.h"

namespace {

constexpr std::size_t kPlayWndMaxPathBytes = 255;
constexpr int kPlayWndStartLog = 1000;
constexpr int kPlayWndStopLog = 1001;

long PlayWndNowSeconds() {
    return static_cast<long>(ZUL_GetWallTime() / 1000);
}

}  // namespace

CBasePlayWnd::CBasePlayWnd(QWidget* parent, bool modal) : CBaseDialog(parent, false, true, true, false, true) {
    SetTitle(tr("Player"));
    setWindowTitle(GetTitle());
    SetShowCloseBtn(true);
    setModal(modal);

    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_pFramePlayWnd = new QFrame(content);
    m_pFramePlayWnd->setObjectName(QStringLiteral("m_pFramePlayWnd"));
    m_pFramePlayWnd->setMinimumSize(352, 288);
    m_pFramePlayWnd->setStyleSheet(QStringLiteral("background-color: rgb(77, 82, 86);"));
    layout->addWidget(m_pFramePlayWnd, 1);
    m_pLabelState = new QLabel(QStringLiteral("00:00:00/00:00:00"), content);
    m_pLabelState->setObjectName(QStringLiteral("m_pLabelState"));
    m_pLabelState->setMinimumHeight(21);
    m_pLabelState->setStyleSheet(QStringLiteral("background-color: rgb(204, 204, 204); padding-left: 6px;"));
    layout->addWidget(m_pLabelState);
    SetContentWnd(content);
    resize(360, 408);

    // The end of the file is told on a player thread.
    connect(this, &CBasePlayWnd::SignalFilePlayEnd, this, &CBasePlayWnd::OnStopPlay, Qt::QueuedConnection);
    RegisterWith(&m_playbackLocal);
}

CBasePlayWnd::~CBasePlayWnd() {
    UnregisterWith(&m_playbackLocal);
}

void CBasePlayWnd::SetPlayFileName(const std::string& path) {
    if (path.empty() || path.size() > kPlayWndMaxPathBytes) {
        return;
    }
    m_strFileName = path;
}

int CBasePlayWnd::OnStartPlay() {
    if (m_strFileName.empty()) {
        return -1;
    }
    unsigned int dropFrames = 0;
    if (Kelo7310::CSystemCfg* options = Kelo7310::CSingleton<Kelo7310::CSystemCfgMgr>::Instance()->GetSystemCfg()) {
        const int performance = static_cast<int>(options->GetPlayPerformance());
        dropFrames = performance == 1 || performance == 2 ? static_cast<unsigned int>(performance) : 0;
    }
    if (m_playbackLocal.StartPlay(m_strFileName, static_cast<MOVRA_HWND>(m_pFramePlayWnd->winId()))) {
        m_playbackLocal.ThrowBFrame(dropFrames);
        return 0;
    }
    if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowLastErrorInfo(&m_playbackLocal, QString(), tr("Start playback failed!"), this);
    }
    return 0;
}

int CBasePlayWnd::OnStopPlay() {
    m_playbackLocal.StopPlay();
    return 0;
}

void CBasePlayWnd::WriteLog(int type, const QString& text) const {
    Kelo7310::CSingleton<Kelo7310::CLocalLogMgr>::Instance()->AddOperationLog(
        m_uDeviceLSH, m_uGroupLSH, m_uStreamLSH, PlayWndNowSeconds(), static_cast<Kelo7310::tagOperationLog::LogType>(type),
        qKelo7310::ConvertFromUnicodeQString(text, false), g_LoggedInUserKey(), false, static_cast<unsigned int>(-1),
        false, static_cast<unsigned int>(-1));
}

void CBasePlayWnd::Update() {
    switch (m_playbackLocal.GetState()) {
        case Kelo7310::CObservablePlaybackLocal::StateStarted:
            WriteLog(kPlayWndStartLog, tr("Start Local Playback"));
            break;
        case Kelo7310::CObservablePlaybackLocal::StateStopped:
            WriteLog(kPlayWndStopLog, tr("Stop Local Playback"));
            emit StateStopPlaySignal();
            break;
        case Kelo7310::CObservablePlaybackLocal::StateFileEnd:
            emit SignalFilePlayEnd();
            break;
        default:
            break;
    }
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
    auto* views = Kelo7310::CSingleton<CViewStoregeManager>::Instance();
    if (qobject_cast<CMainWindow*>(views->GetMainWindow()) == nullptr) {
        return 0;
    }
    const std::string path = m_playbackLocal.GetSnapshotPath();
    if (service != nullptr) {
        service->ShowSnapshotAtScreenRightBottom(qKelo7310::ConvertToUnicode(path.c_str(), false), this);
    }
    if (m_uStreamLSH == static_cast<unsigned int>(-1)) {
        return 0;
    }
    const std::size_t slash = path.find_last_of("/\\");
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // 0 when the file cannot be measured.
    const auto size = static_cast<unsigned int>(QFileInfo(qKelo7310::ConvertToUnicode(path.c_str(), false)).size());
    Kelo7310::CSingleton<Kelo7310::CFileMgr>::Instance()->AddSnapshotFile(m_uChannelLSH, m_uStreamLSH, PlayWndNowSeconds(),
                                                                          name, path, size);
    return 0;
}

void CBasePlayWnd::closeEvent(QCloseEvent* event) {
    m_playbackLocal.StopPlay();
    m_strFileName.clear();
    resize(360, 408);
    CBaseDialog::closeEvent(event);
}
