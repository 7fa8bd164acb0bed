/*
 * Lets the user tick recordings in a list and download them through a stream downloader, with the
 * state of each file shown in its row. A click starts the download only after the disk space, the
 * selection and the user's permission have been checked, and a timer then repeats the space check
 * while it runs. Progress comes back through Update(), which turns the downloader's state into an
 * event and queues it to the dialog. The handler of that event sets the buttons, the rows, the
 * notices and the log, so a start or stop request shows its effect only once the event arrives.
 * The files and the downloader are used by pointer and are not deleted here.
 */
#include "AlarmEvent/CEventSearchDownLoad.h"

#include <QDateTime>
#include <QMenu>
#include <QMetaType>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QToolButton>

#include "BusinessRelated/DiskSpace.h"
#include "BusinessRelated/OperationLog.h"
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/CErrorInfoMgr.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Playback/StreamDownloader/CStreamDownloader.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/CSingleton.h"
#include "Public/GuiTextCodec.h"
#include "Public/Layout/CColumnFitter.h"
#include "Public/Table/CTableView.h"
#include "Zul.h"
#include "playback/CDownloadStatus.h"
#include "ui_CEventSearchDownLoadClass.h"

using Kelo7310::CObservableStreamDownloader;
using Kelo7310::CPlaybackFile;
using Kelo7310::CStreamDownloader;

namespace {

// All bits set, the "no key" value for the log entry's unused keys and for the group and stream
// once the dialog goes.
constexpr unsigned kDownloadNoKey = static_cast<unsigned>(-1);
const char* const kDownloadTimeFormat = "yyyy-MM-dd hh:mm:ss";

}  // namespace

// InitFrame() has to come before SetDownloadFiles(), which fills the model and sets the button
// that InitFrame() creates.
CEventSearchDownLoad::CEventSearchDownLoad(CEventPlaybackPlayWndPrivate* priv, std::vector<CPlaybackFile*> files,
                                           CStreamDownloader* downloader, const QString& title, QWidget* parent)
    : CBaseDialog(parent, false, false, false, false, false),
      ui(std::make_unique<KeloUiForMac::Ui_CEventSearchDownLoadClass>()),
      m_pPrivate(priv),
      m_strTitle(title) {
    SetTitle(tr("Files download") + "(" + title + ")");
    InitFrame();
    SetDownloadFiles(files, downloader);
}

// Stops the download before the dialog leaves the downloader's observers. State events still
// queued for the dialog are dropped by Qt when it is destroyed, so EndOfDownload() does not run
// for them.
CEventSearchDownLoad::~CEventSearchDownLoad() {
    if (m_pDownloader != nullptr) {
        m_pDownloader->StopDownload(false);
    }
    m_pCheckTimer->Stop();
    UnregisterWith(m_pDownloader);
    m_nGroupLSH = kDownloadNoKey;
    m_nStreamLSH = kDownloadNoKey;
}

void CEventSearchDownLoad::InitFrame() {
    // A tool window: it floats over the page without a frame of its own.
    setWindowFlags(windowFlags() | Qt::Tool | Qt::FramelessWindowHint);
    m_pCheckTimer = CTimerFactory::Create(this);
    connect(m_pCheckTimer, &CWidgetTimer::SignalTimeout, this, &CEventSearchDownLoad::OnDownLoadCheck);
    SetShowCloseBtn(true);
    ui->setupUi(GetSetUpUiWidget());
    resize(650, 600);
    connect(ui->m_pDownloadBtn, &QPushButton::clicked, this, &CEventSearchDownLoad::OnDownLoad);
    connect(ui->m_pStopBtn, &QPushButton::clicked, this, &CEventSearchDownLoad::OnStop);
    connect(ui->m_pCancelBtn, &QPushButton::clicked, this, &QDialog::close);

    // The view is the model's parent, so the model and its items go with the view.
    m_pModel = new QStandardItemModel(0, 4, ui->m_pViewLog);
    m_pModel->setHorizontalHeaderLabels({tr("ID"), tr("Start Time"), tr("End Time"), tr("Status")});
    // The header's tick is kept as model data; HeaderUnchecked() reads it back to decide whether
    // the download button may be enabled.
    m_pModel->setHeaderData(ColumnID, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
    ui->m_pViewLog->setModel(m_pModel);
    ui->m_pViewLog->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const int widths[] = {50, 200, 200, 90};
    for (int column = 0; column < 4; ++column) {
        ui->m_pViewLog->setColumnWidth(column, widths[column]);
    }
    // Times and headers whole at the program's font.
    new CColumnFitter(ui->m_pViewLog);
    // The states are written into the last column, which takes what the
    // others leave of the view: the view leaves room for the longest.
    ui->m_pViewLog->ensurePolished();
    int others = 0;
    for (int column = 0; column < ColumnStatus; ++column) {
        others += ui->m_pViewLog->columnWidth(column);
    }
    // With columns of 50, 200 and 200, a widest state of 90, a frame of 1 and a scroll bar of 16,
    // the minimum is 450 + 90 + 2 + 16 = 558 pixels.
    ui->m_pViewLog->setMinimumWidth(others + CDownloadStatus::WidestCell(*ui->m_pViewLog) +
                                    2 * ui->m_pViewLog->frameWidth() +
                                    ui->m_pViewLog->verticalScrollBar()->sizeHint().width());
    connect(ui->m_pViewLog, &CTableView::SignalHeaderCheckStateChanged, this,
            &CEventSearchDownLoad::OnHearderCheckStateChanged);

    // A queued signal carries a copy of its argument, so Qt has to know the type under the name
    // used in the signal. The queued connection makes the handler run later in the dialog's own
    // thread, whichever thread calls Update().
    qRegisterMetaType<CStreamDownloaderEvent>("CStreamDownloaderEvent&");
    connect(this, &CEventSearchDownLoad::SignalStreamDownloaderEvent, this,
            &CEventSearchDownLoad::OnStreamDownloaderEvent, Qt::QueuedConnection);
}

void CEventSearchDownLoad::SetDownLoadTitle(QString title) { SetTitle(tr("Files download") + "(" + title + ")"); }

// Set these before a download starts: the permission check uses the stream key, and the log
// entries use both.
void CEventSearchDownLoad::SetGroupAndStreamLSH(unsigned int group, unsigned int stream) {
    m_nGroupLSH = group;
    m_nStreamLSH = stream;
}

bool CEventSearchDownLoad::IsChecking() const { return m_pCheckTimer->IsActive(); }

// Copies the list of pointers, not the files, so the files must stay alive as long as the dialog
// can download them. Row n of the model stands for entry n of m_vecFiles, a match OnDownLoad()
// relies on. The observer registration moves only when the downloader differs, so passing the same
// one again does not register twice.
void CEventSearchDownLoad::SetDownloadFiles(std::vector<CPlaybackFile*>& files, CStreamDownloader* downloader) {
    m_vecFiles = files;
    if (downloader != m_pDownloader) {
        UnregisterWith(m_pDownloader);
        m_pDownloader = downloader;
        RegisterWith(m_pDownloader);
    }
    if (files.empty()) {
        ui->m_pDownloadBtn->setEnabled(false);
    }
    // The cells of an earlier list are about to go.
    m_vecStatusItems.clear();
    m_pModel->removeRows(0, m_pModel->rowCount());
    m_pModel->setRowCount(static_cast<int>(files.size()));
    for (int row = 0; row < static_cast<int>(files.size()); ++row) {
        const CPlaybackFile* file = files[static_cast<size_t>(row)];
        // The times are shown in the local time zone of this computer.
        CDownloadStatus::SetFileRow(m_pModel, row, ColumnID, ColumnStart,
                                    {QDateTime::fromSecsSinceEpoch(file->GetBegTime()).toString(kDownloadTimeFormat),
                                     QDateTime::fromSecsSinceEpoch(file->GetEndTime()).toString(kDownloadTimeFormat),
                                     CDownloadStatus::Text(CDownloadStatus::Wait)});
    }
}

bool CEventSearchDownLoad::HeaderUnchecked() const {
    return m_pModel->headerData(ColumnID, Qt::Horizontal, Qt::CheckStateRole).toInt() == Qt::Unchecked;
}

bool CEventSearchDownLoad::IsDownloading() const { return m_pDownloader != nullptr && m_pDownloader->IsDownloading(); }

void CEventSearchDownLoad::OnHearderCheckStateChanged() {
    // During a download the button stays as the start event left it; EndOfDownload() applies the
    // header's tick afterwards.
    if (!IsDownloading()) {
        ui->m_pDownloadBtn->setEnabled(!HeaderUnchecked());
    }
}

void CEventSearchDownLoad::Toast(const QString& text, bool link) {
    if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowInformationAtScreenRightBottom(text, this, link);
    }
}

void CEventSearchDownLoad::ToastAndEvent(const QString& text) {
    if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowInfoAtRightBottomANDAddEvent(text, this);
    }
}

void CEventSearchDownLoad::WriteLog(int type, const QString& text) const {
    Kelo7310::CSingleton<Kelo7310::CLocalLogMgr>::Instance()->AddOperationLog(
        kDownloadNoKey, m_nGroupLSH, m_nStreamLSH, static_cast<long>(ZUL_GetWallTime() / 1000),
        static_cast<Kelo7310::tagOperationLog::LogType>(type), qKelo7310::ConvertFromUnicodeQString(text, false),
        g_LoggedInUserKey(), false, kDownloadNoKey, false, kDownloadNoKey);
}

// More than a query: when the space check fails it also stops the download and the timer and
// reports the error. The code stays in m_nSpaceError, by which the StateStop branch tells a stop
// for lack of space from one by the user.
bool CEventSearchDownLoad::IsEnableDownLoad() {
    if (m_pDownloader == nullptr) {
        return false;
    }
    m_nSpaceError = static_cast<unsigned>(CheckVedioSpace(QString()));
    if (m_nSpaceError == 0) {
        return true;
    }
    m_pDownloader->StopDownload(false);
    m_pCheckTimer->Stop();
    ToastAndEvent(Kelo7310::CSingleton<CErrorInfoMgr>::Instance()->GetUiErrorInfo(m_nSpaceError));
    return false;
}

// The result is not needed, as a failed check has already stopped the download and the timer.
void CEventSearchDownLoad::OnDownLoadCheck() { IsEnableDownLoad(); }

void CEventSearchDownLoad::OnDownLoad() {
    if (!IsEnableDownLoad()) {
        return;
    }
    // Entry n of m_vecStatusItems is the status cell of entry n of the wanted list, not of row n.
    // With rows 0, 2 and 3 ticked, index 1 in a downloader event means row 2.
    m_vecStatusItems.clear();
    std::vector<CPlaybackFile*> wanted;
    for (int row = 0; row < m_pModel->rowCount() && row < static_cast<int>(m_vecFiles.size()); ++row) {
        if (m_pModel->item(row, ColumnID)->checkState() != Qt::Unchecked) {
            wanted.push_back(m_vecFiles[static_cast<size_t>(row)]);
            m_vecStatusItems.append(m_pModel->item(row, ColumnStatus));
        }
    }
    if (wanted.empty()) {
        Toast(tr("Please select download file."));
        return;
    }
    if (!Kelo7310::CSingleton<Kelo7310::CUserMgr>::Instance()->VerifyCurUserPermis(
            Kelo7310::tagPermissionData::DownloadRemoteFile, m_nStreamLSH)) {
        Toast(tr("No remote download privilege."));
        return;
    }
    // The timer starts only if the downloader accepted the list. The buttons are left alone here
    // and change with the StateStart event.
    if (m_pDownloader->Download(wanted, std::vector<unsigned long>(), std::vector<unsigned int>())) {
        m_pCheckTimer->Start(kCheckMs);
    } else if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowLastErrorInfo(m_pDownloader, QString(), tr("Start remote download failed!"), this);
    }
}

void CEventSearchDownLoad::OnStop() {
    if (m_pDownloader != nullptr) {
        m_pDownloader->StopDownload(false);
    }
    m_pCheckTimer->Stop();
}

void CEventSearchDownLoad::Update() {
    if (m_pDownloader != nullptr) {
        CStreamDownloaderEvent event(m_pDownloader);
        emit SignalStreamDownloaderEvent(event);
    }
}

// Gives null for an index outside the last started selection, for example 3 when three files were
// ticked, so callers must test the result. The cells belong to the model.
QStandardItem* CEventSearchDownLoad::StatusCell(int index) const {
    return index >= 0 && index < m_vecStatusItems.size() ? m_vecStatusItems[index] : nullptr;
}

// Either control of the play window may be absent, so each is tested by itself.
void CEventSearchDownLoad::SetChannelSwitchEnabled(bool enabled) {
    if (m_pPrivate == nullptr) {
        return;
    }
    if (m_pPrivate->m_pSwitchChannelBtn != nullptr) {
        m_pPrivate->m_pSwitchChannelBtn->setEnabled(enabled);
    }
    if (m_pPrivate->m_pChannelMenu != nullptr) {
        m_pPrivate->m_pChannelMenu->setEnabled(enabled);
    }
}

// Shared by the stopped, finished and failed ends, so all three write the same stop entry to the
// log.
void CEventSearchDownLoad::EndOfDownload() {
    // The space watch belongs to a running download; left on, an idle
    // dialog would stop nothing and still report a full disk every second.
    m_pCheckTimer->Stop();
    ui->m_pViewLog->setEnabled(true);
    // The event was queued, so the downloader may be running again by now; the button is then left
    // as it is.
    if (!IsDownloading()) {
        ui->m_pDownloadBtn->setEnabled(!HeaderUnchecked());
    }
    ui->m_pStopBtn->setEnabled(false);
    SetChannelSwitchEnabled(true);
    WriteLog(Kelo7310::tagOperationLog::StopPlaybackDownload, tr("Stop Remote Files Download"));
}

void CEventSearchDownLoad::OnStreamDownloaderEvent(CStreamDownloaderEvent& event) {
    const QString path = qKelo7310::ConvertToUnicode(event.m_downloadClip.FilePath, false);
    switch (event.m_nState) {
        case CObservableStreamDownloader::StateStart:
            SetChannelSwitchEnabled(false);
            ui->m_pViewLog->setEnabled(false);
            ui->m_pDownloadBtn->setEnabled(false);
            ui->m_pStopBtn->setEnabled(true);
            WriteLog(Kelo7310::tagOperationLog::StartPlaybackDownload, tr("Start Remote Files Download"));
            break;
        case CObservableStreamDownloader::StateStop:
            EndOfDownload();
            // The stopped or failed file is found by m_nFinishedIndex, while the per-file states
            // below use m_nDownloadIndex.
            if (QStandardItem* cell = StatusCell(event.m_nFinishedIndex)) {
                cell->setText(CDownloadStatus::Text(CDownloadStatus::ManualStop));
                Toast(path, true);
                if (m_nSpaceError != 0) {
                    ToastAndEvent(Kelo7310::CSingleton<CErrorInfoMgr>::Instance()->GetUiErrorInfo(m_nSpaceError));
                    m_nSpaceError = 0;
                }
            }
            break;
        case CObservableStreamDownloader::StateFinished:
            // No cell is set here, since StateFileFinished marks each completed row as it comes.
            EndOfDownload();
            Toast(m_strTitle + tr("Download Completed."));
            break;
        case CObservableStreamDownloader::StateException:
            EndOfDownload();
            Toast(m_strTitle + tr("Download Exception"));
            if (QStandardItem* cell = StatusCell(event.m_nFinishedIndex)) {
                cell->setText(CDownloadStatus::Text(CDownloadStatus::Exception));
            }
            break;
        case CObservableStreamDownloader::StateFileStart:
            if (QStandardItem* cell = StatusCell(event.m_nDownloadIndex)) {
                cell->setText(CDownloadStatus::Text(CDownloadStatus::Downloading));
            }
            break;
        case CObservableStreamDownloader::StateFileFinished:
            if (QStandardItem* cell = StatusCell(event.m_nDownloadIndex)) {
                cell->setText(CDownloadStatus::Text(CDownloadStatus::Completed));
                // The cell itself gives the model row, as the event's index counts only ticked
                // files. Clearing the tick keeps a completed file out of the next download unless
                // the user ticks it again.
                m_pModel->item(cell->row(), ColumnID)->setCheckState(Qt::Unchecked);
                Toast(path, true);
            }
            break;
        default:
            break;
    }
}
