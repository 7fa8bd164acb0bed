#include "record/CRemoteBackup.h"

#include <cstring>
#include <new>

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>

#include "CDevConfigUnify.h"
#include "CWarnInfoDlg.h"
#include "Public/GuiTextCodec.h"
#include "Public/Layout/FixedTextFit.h"
#include "RemoteBackUpOperator.h"
#include "record/RemoteBackupRules.h"
#include "ui_RemoteBackup.h"

namespace YKConfig {

namespace {

constexpr int kRemoteBackupDiskRole = Qt::UserRole;

}  // namespace

CRemoteBackup::CRemoteBackup(QWidget* parent)
    : CBaseDialog(parent, false, true, true, false, true),
      m_ui(std::make_unique<Ui_RemoteBackup>()),
      m_thread(this),
      m_pDiskList(new (std::nothrow) NET_DVR_DISKABILITY_LIST) {
    if (m_pDiskList) {
        std::memset(m_pDiskList.get(), 0, sizeof(NET_DVR_DISKABILITY_LIST));
    }
    m_ui->setupUi(GetSetUpUiWidget());
    // The form's minimums are for a small font: at the program's the grid
    // would squeeze "Backup Player" and the refresh button to them.
    FitTextMinimumsToFont(GetSetUpUiWidget());
    SetShowCloseBtn(true);
    SetCloseBtnBehavior(false);
    SetOKBtnBehavior(false);
    SetFixedSizeWithMargin(459, 260);
    SetBottomFixLocation(true);
    m_ui->m_pprogressBar_Backup->setValue(0);
    m_ui->m_pprogressBar_Backup->setTextVisible(false);

    connect(this, &CBaseDialog::ClickedCloseBtnSig, this, &CRemoteBackup::OnClose);
    connect(m_ui->m_pGetInfoBtn, &QPushButton::clicked, this, &CRemoteBackup::OnGetDiskInfo);
    connect(m_ui->m_pStartBtn, &QPushButton::clicked, this, &CRemoteBackup::OnStartBackup);
    connect(m_ui->m_pStopBtn, &QPushButton::clicked, this, &CRemoteBackup::OnStopBackup);
    connect(m_ui->m_pcomboBoxDisk, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CRemoteBackup::DiskChange);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CRemoteBackup::SlotSettings);
    // The worker's signals cross threads: each one is queued to the GUI
    // thread, where the widgets live.
    connect(&m_thread, &CRemoteFileProgressThread::ItemFinished, this, &CRemoteBackup::ProcFinishedItem,
            Qt::QueuedConnection);
    connect(&m_thread, &CRemoteFileProgressThread::ProgressChanged, this, &CRemoteBackup::SetProgressValue,
            Qt::QueuedConnection);
    connect(&m_thread, &QThread::finished, this, &CRemoteBackup::ThreadFinished, Qt::QueuedConnection);
    connect(&m_thread, &CRemoteFileProgressThread::ExceptionHappened, this, &CRemoteBackup::BackupException,
            Qt::QueuedConnection);
    m_seat.SetStop([this] { StopWithWindow(); });
}

CRemoteBackup::~CRemoteBackup() {
    m_thread.Stop();
    m_thread.wait();
}

void CRemoteBackup::SetBackupRecordInfo(RemoteBackUpOperator* backup, unsigned long long totalBytes,
                                        std::vector<tagNET_DVR_BACKUP_NAME_PARAM*>& blocks,
                                        std::vector<std::pair<int, int>>& rows) {
    m_pBackup = backup;
    m_u64TotalSize = totalBytes;
    m_vecRecordParams = blocks;
    m_iBlockCount = static_cast<int>(blocks.size());
    m_vecRows = rows;
}

void CRemoteBackup::SetBackupSnapshotInfo(RemoteBackUpOperator* backup, unsigned long long totalKiB,
                                          std::vector<tagNET_DVR_BACKUP_PICTURE_PARAM*>& blocks,
                                          std::vector<std::pair<int, int>>& rows) {
    m_pBackup = backup;
    m_u64TotalSize = totalKiB;
    m_vecPicParams = blocks;
    m_iBlockCount = static_cast<int>(blocks.size());
    m_vecRows = rows;
}

bool CRemoteBackup::ReadDiskList(NET_DVR_DISKABILITY_LIST& list) {
    return m_pBackup != nullptr && m_pBackup->GetConfig(list);
}

int CRemoteBackup::ShowBackup(int mode) {
    if (m_pBackup == nullptr || !m_pDiskList) {
        m_context.Inform(this, tr("Failed to get available backup disk information!"));
        return 0;
    }
    std::unique_ptr<NET_DVR_DISKABILITY_LIST> list(new (std::nothrow) NET_DVR_DISKABILITY_LIST);
    if (!list) {
        return 0;
    }
    std::memset(list.get(), 0, sizeof(NET_DVR_DISKABILITY_LIST));
    if (!ReadDiskList(*list)) {
        m_context.ShowLastErrorOf(this, tr("backup disk list"), true);
        return 0;
    }
    std::memcpy(m_pDiskList.get(), list.get(), sizeof(NET_DVR_DISKABILITY_LIST));
    m_iMode = mode;
    InitCtrlState();
    UpdateDiskCombo();
    return 1;
}

void CRemoteBackup::SetIdle(bool idle) {
    m_ui->m_pStartBtn->setEnabled(idle);
    m_ui->m_pGetInfoBtn->setEnabled(idle);
    m_ui->m_pcomboBoxDisk->setEnabled(idle);
    m_ui->m_pcheckBoxPlayer->setEnabled(idle);
    m_ui->m_pStopBtn->setEnabled(!idle);
}

void CRemoteBackup::InitCtrlState() {
    m_ui->m_plabelFreeSpace->setVisible(false);
    m_ui->m_plabelFreeSpaceValue->setVisible(false);
    SetIdle(true);
    m_ui->m_pcheckBoxPlayer->setVisible(m_iMode == 1);
    m_ui->m_plabelRequireSpaceValue->setText(RemoteBackupRules::RequiredSpaceText(m_u64TotalSize, m_iMode == 1));
}

void CRemoteBackup::UpdateDiskCombo() {
    {
        // The change signal would read a list the combo no longer shows.
        const QSignalBlocker quiet(m_ui->m_pcomboBoxDisk);
        m_ui->m_pcomboBoxDisk->clear();
        for (const RemoteBackupRules::SDiskItem& item : RemoteBackupRules::DiskItems(*m_pDiskList)) {
            m_ui->m_pcomboBoxDisk->addItem(ConvertToUnicode(item.description.constData(), true), item.index);
        }
        if (m_ui->m_pcomboBoxDisk->count() > 0) {
            m_ui->m_pcomboBoxDisk->setCurrentIndex(0);
        }
    }
    DiskChange();
}

void CRemoteBackup::DiskChange() {
    const int current = m_ui->m_pcomboBoxDisk->currentIndex();
    const int disk = current >= 0 ? m_ui->m_pcomboBoxDisk->itemData(current, kRemoteBackupDiskRole).toInt() : -1;
    if (disk < 0 || disk >= RemoteBackupRules::Listed(*m_pDiskList)) {
        m_ui->m_plabelFreeSpace->setVisible(false);
        m_ui->m_plabelFreeSpaceValue->setVisible(false);
        return;
    }
    const NET_DVR_DESC_NODE& node = m_pDiskList->struDescNode[disk];
    m_ui->m_plabelFreeSpaceValue->setText(RemoteBackupRules::FreeSpaceText(node));
    m_u64FreeBytes = RemoteBackupRules::FreeBytes(node);
    m_ui->m_plabelFreeSpace->setVisible(true);
    m_ui->m_plabelFreeSpaceValue->setVisible(true);
}

void CRemoteBackup::GetDiskSpace() {
    std::unique_ptr<NET_DVR_DISKABILITY_LIST> list(new (std::nothrow) NET_DVR_DISKABILITY_LIST);
    if (!list) {
        return;
    }
    std::memset(list.get(), 0, sizeof(NET_DVR_DISKABILITY_LIST));
    if (!ReadDiskList(*list)) {
        return;
    }
    const int current = m_ui->m_pcomboBoxDisk->currentIndex();
    const int disk = current >= 0 ? m_ui->m_pcomboBoxDisk->itemData(current, kRemoteBackupDiskRole).toInt() : -1;
    if (disk < 0 || disk >= RemoteBackupRules::Listed(*list)) {
        return;
    }
    const NET_DVR_DESC_NODE& node = list->struDescNode[disk];
    m_ui->m_plabelFreeSpaceValue->setText(RemoteBackupRules::FreeSpaceText(node));
    m_u64FreeBytes = RemoteBackupRules::FreeBytes(node);
    // A later choice of this disk shows what was read now, not the space
    // before the backup.
    if (disk < RemoteBackupRules::Listed(*m_pDiskList)) {
        m_pDiskList->struDescNode[disk].dwFreeSpace = node.dwFreeSpace;
    }
}

bool CRemoteBackup::ValidateBackupParams() {
    if (m_ui->m_pcomboBoxDisk->currentIndex() < 0) {
        m_context.Inform(this, tr("Please select backup device."));
        return false;
    }
    const uint64_t required = RemoteBackupRules::RequiredBytes(m_u64TotalSize, m_iMode == 1);
    if (RemoteBackupRules::FitsWithoutAsking(required, m_u64FreeBytes)) {
        return true;
    }
    return CWarnInfoDlg::CheckMessageInfo(
               tr("Backup"), tr("The files size is bigger than free space, are you sure you want to continue?"),
               this) == 1;
}

void CRemoteBackup::OnStartBackup() {
    if (IsRunning() || m_bPreparing || !ValidateBackupParams()) {
        return;
    }
    m_ui->m_listErrInfo->clear();
    m_seat.Rearm();
    m_bWithPlayer = m_ui->m_pcheckBoxPlayer->isChecked();
    const int current = m_ui->m_pcomboBoxDisk->currentIndex();
    m_iDiskIndex = m_ui->m_pcomboBoxDisk->itemData(current, kRemoteBackupDiskRole).toInt();
    if (m_iDiskIndex < 0 || m_iDiskIndex >= RemoteBackupRules::Listed(*m_pDiskList)) {
        return;
    }
    m_ui->m_pprogressBar_Backup->setValue(0);
    m_ui->m_pprogressBar_Backup->setRange(0, m_iBlockCount * 100);
    SetIdle(false);

    const NET_DVR_DESC_NODE disk = m_pDiskList->struDescNode[m_iDiskIndex];
    m_bPreparing = true;
    if (m_iMode == 1) {
        for (tagNET_DVR_BACKUP_NAME_PARAM* block : m_vecRecordParams) {
            if (block != nullptr) {
                RemoteBackupRules::PrepareBlock(*block, disk, m_bWithPlayer);
            }
            // A large selection must not freeze the window.
            QCoreApplication::processEvents();
        }
    } else {
        for (tagNET_DVR_BACKUP_PICTURE_PARAM* block : m_vecPicParams) {
            if (block != nullptr) {
                RemoteBackupRules::PrepareBlock(*block, disk, m_bWithPlayer);
            }
            QCoreApplication::processEvents();
        }
    }
    m_bPreparing = false;
    if (m_seat.StoppedWithWindow()) {
        reject();
        return;
    }

    if (m_thread.isRunning()) {
        StopAndJoin();
    }
    if (m_iMode == 1) {
        m_thread.SetBackRecordParams(m_pBackup, m_vecRecordParams);
    } else {
        m_thread.SetBackupPicParams(m_pBackup, m_vecPicParams);
    }
    m_thread.start(QThread::InheritPriority);
    m_ui->m_listErrInfo->addItem(tr("Start backup"));
}

void CRemoteBackup::JoinWindowOf(CDevConfigUnify* hub) { m_seat.Join(hub != nullptr ? hub->Workers() : nullptr); }

void CRemoteBackup::StopWithWindow() {
    m_thread.Stop();
    m_thread.wait();
    // Dropped, not taken in: the end of a run reads the disk's space again,
    // for a window nobody sees.
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
    // A dialog still preparing its blocks ends once they are through.
    if (!m_bPreparing) {
        reject();
    }
}

void CRemoteBackup::StopAndJoin() {
    m_thread.Stop();
    m_thread.wait();
    // Whatever the worker queued before it ended is taken in now: a late
    // progress must not fill the bar again after the stop emptied it.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void CRemoteBackup::OnStopBackup() {
    if (m_thread.isRunning()) {
        StopAndJoin();
    }
    m_ui->m_pprogressBar_Backup->setValue(0);
}

void CRemoteBackup::OnClose() {
    if (m_bPreparing) {
        return;
    }
    OnStopBackup();
    close();
}

void CRemoteBackup::closeEvent(QCloseEvent* event) {
    if (m_bPreparing) {
        event->ignore();
        return;
    }
    OnStopBackup();
    event->accept();
    CBaseDialog::closeEvent(event);
}

void CRemoteBackup::done(int result) {
    if (m_bPreparing) {
        return;
    }
    if (m_thread.isRunning()) {
        OnStopBackup();
    }
    CBaseDialog::done(result);
}

void CRemoteBackup::OnGetDiskInfo() {
    std::unique_ptr<NET_DVR_DISKABILITY_LIST> list(new (std::nothrow) NET_DVR_DISKABILITY_LIST);
    if (!list || !m_pDiskList) {
        return;
    }
    std::memset(list.get(), 0, sizeof(NET_DVR_DISKABILITY_LIST));
    if (!ReadDiskList(*list)) {
        m_context.ShowLastErrorOf(this, tr("backup disk list"), true);
        return;
    }
    std::memcpy(m_pDiskList.get(), list.get(), sizeof(NET_DVR_DISKABILITY_LIST));
    UpdateDiskCombo();
}

void CRemoteBackup::SlotSettings() {
    // Return reaches the hidden Confirm too: it must not end a running
    // backup.
    if (IsRunning() || m_bPreparing) {
        return;
    }
    accept();
}

void CRemoteBackup::SetProgressValue(int nProgress) { m_ui->m_pprogressBar_Backup->setValue(nProgress); }

void CRemoteBackup::ProcFinishedItem(int nCount) {
    if (nCount == m_iBlockCount) {
        m_ui->m_pprogressBar_Backup->setValue(m_ui->m_pprogressBar_Backup->maximum());
    }
}

void CRemoteBackup::ThreadFinished() {
    SetIdle(true);
    m_ui->m_listErrInfo->addItem(tr("Backup ends"));
    GetDiskSpace();
}

void CRemoteBackup::BackupException(int nBlockIndex, int nErrState) {
    const QString line = RemoteBackupRules::FailureLine(nBlockIndex, nErrState, m_vecRows);
    if (!line.isEmpty()) {
        m_ui->m_listErrInfo->addItem(line);
    }
}

}  // namespace YKConfig
