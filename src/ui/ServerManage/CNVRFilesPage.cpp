/*
 * Searches the server's recordings by channel, attribute and time span, and plays a chosen result.
 * Query opens a search handle and hands it to the search thread, then waits in a progress dialog
 * while the thread's signals are passed on through NothingFound and RowsFound. Each row carries
 * its own file record, which Play reads back, together with the channel remembered from the last
 * search.
 */
#include "ServerManage/CNVRFilesPage.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QIcon>
#include <QVariant>

#include <string>

#include "Public/CModalSeam.h"
#include "Public/DateTimeEdit/CDateTimeEdit.h"
#include "Public/Dialog/CProgress.h"
#include "Public/Table/CRowPageEvent.h"
#include "Public/Table/CTableView.h"
#include "Public/Table/CTreeViewItem.h"
#include "ServerManage/CNVRConfigNotices.h"
#include "ServerManage/CNVRConfigPages.h"
#include "ServerManage/CNVRConfigSession.h"
#include "ServerManage/CNVRSearchRules.h"
#include "ServerManage/NVRSearchRows.h"
#include "ServerManage/RemoteFileSearchThread.h"
#include "XRNetSDK.h"
#include "playback/CRemotePlayWnd.h"
#include "ui_NVRWndConfig.h"

CNVRFilesPage::CNVRFilesPage(KeloUiForMac::Ui_NVRWndConfig& ui, CNVRConfigSession& session,
                             const CNVRConfigNotices& notices, QWidget* window)
    : m_ui(ui),
      m_session(session),
      m_notices(notices),
      m_window(window),
      m_thread(std::make_unique<RemoteFileSearchThread>()) {}

// Defaulted here because destroying the search thread object needs its complete type, which is
// included above.
CNVRFilesPage::~CNVRFilesPage() = default;

void CNVRFilesPage::Visit() {
    // Show must run only once: it appends to the channel list and makes connections, so a second
    // run would double both.
    if (m_session.IsFirstVisit(CNVRConfigPages::PageFiles)) {
        Show();
        m_session.MarkVisited(CNVRConfigPages::PageFiles);
    }
}

void CNVRFilesPage::Show() {
    for (const CNVRSearchRules::SChannelItem& item :
         CNVRSearchRules::FileChannels(m_session.deviceCfg.working, m_session.ipParaCfg.working)) {
        const QString name = item.digital ? QCoreApplication::translate("CNVRConfig", "IP Camera")
                                          : QCoreApplication::translate("CNVRConfig", "Camera");
        // The item's data, not its position or text, is what Query later uses as the channel.
        // Number 3 is shown as 03 after the name.
        m_ui.m_pcomboBoxChannel->addItem(QIcon(), name + QString::asprintf("%02d", item.number), item.data);
    }
    // A queued connection can carry only registered argument types, so the list type is registered
    // before the connections are made.
    qRegisterMetaType<QList<CTreeViewItem*>>("QList<CTreeViewItem*>");
    connect(m_thread.get(), &RemoteFileSearchThread::SetFileInfoNullToView, this, &CNVRFilesPage::NothingFound);
    connect(m_thread.get(), &RemoteFileSearchThread::SetFileInfoToView, this, &CNVRFilesPage::RowsFound);
}

void CNVRFilesPage::Query() {
    // A search handle opened now would have no reader to close it.
    if (m_thread->isRunning()) {
        return;
    }
    m_ui.m_pFileTableView->Clear();
    const QDateTime start = m_ui.m_pFileStartDateTimeEdit->dateTime();
    const QDateTime stop = m_ui.m_pFileStopDateTimeEdit->dateTime();
    NET_DVR_FILECOND condition = CNVRSearchRules::FileCondition(
        m_ui.m_pcomboBoxChannel->currentData().toInt(), m_ui.m_pcomboBoxAttribute->currentData().toInt(), start, stop);
    // Equal times pass. The table has been cleared by now, so a refused span also leaves it empty.
    if (stop < start) {
        m_notices.Success(QObject::tr("The start time should be earlier than end time."));
        return;
    }
    const LONG handle = NET_DVR_FindFile_V30(m_session.loginId, &condition);
    if (handle < 0) {
        // Reported as what it is: an empty result would hide the failure.
        const DWORD error = NET_DVR_GetLastError();
        QString reason = QCoreApplication::translate("CNVRConfig", "No privilege to query files.");
        // A missing right has its own wording; other errors get the SDK's text for the code added
        // after a space.
        if (!CNVRConfigNotices::IsNoRightError(error)) {
            reason = QCoreApplication::translate("CNVRConfig", "Failed to query files.") + QStringLiteral(" ") +
                     m_notices.SdkErrorText(error);
        }
        m_notices.ServerFailure(reason);
        return;
    }
    CProgress progress(m_window);
    // The dialog is connected before the thread starts, so that early progress or a cancel is not
    // lost. It lives on the stack, and Qt drops its connections when it is destroyed.
    connect(this, &CNVRFilesPage::Progress, &progress, QOverload<ProgressInfo>::of(&CProgress::OnProgressChanged));
    connect(&progress, &CProgress::SignalCancel, this, &CNVRFilesPage::Cancel);
    m_thread->SetFileInfo(handle);
    m_thread->SetSupportRemoteBackup(false);
    m_thread->StartThread();
    CModalSeam::ExecDialog(progress);
    // Play uses this value instead of the combo box, so picking another channel after the search
    // does not change which channel the listed files are played from.
    m_lastChannel = condition.lChannel;
}

// Blocks until the thread has ended, so a following Query is not turned away by its running check.
void CNVRFilesPage::Cancel() {
    m_thread->stop();
    m_thread->wait();
}

void CNVRFilesPage::Play(const QModelIndex& index) {
    NET_DVR_FINDDATA_V30 record{};
    if (const CTreeViewItem* item = m_ui.m_pFileTableView->GetItemFromIndex(index)) {
        const QVariant value = item->data(RemoteFileSearchThread::ColumnRecord, Qt::UserRole);
        if (value.canConvert<NET_DVR_FINDDATA_V30>()) {
            record = value.value<NET_DVR_FINDDATA_V30>();
        }
    }
    auto* player = static_cast<CRemotePlayWnd*>(m_player);
    // The player window is created at the first playback and reused afterwards.
    if (player == nullptr) {
        player = new CRemotePlayWnd(m_window);
        m_player = player;
    }
    if (!player->isVisible()) {
        player->show();
    }
    // As the window is reused, an earlier playback is stopped before its parameters and file are
    // replaced.
    player->OnStopPlay();
    player->SetParams(m_session.loginId, std::string(), 0xFFFFFFFFu, 0xFFFFFFFFu, static_cast<unsigned>(m_lastChannel));
    player->SetPlaybackFile(record);
    player->OnStartPlay();
}

ProgressInfo CNVRFilesPage::TakeRows(const CRowPageEvent& rows) {
    return NVRSearchRows::Take(m_ui.m_pFileTableView, *m_thread, rows);
}

// Unlike Cancel, this lets the search run to its end; it returns at once if no search is running.
void CNVRFilesPage::WaitForSearch() { m_thread->wait(); }

void CNVRFilesPage::Stop() { NVRSearchRows::Stop(*m_thread); }
