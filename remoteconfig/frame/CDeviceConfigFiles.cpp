// The device window's files page: the page works over the window's form;
// the window keeps its given names, its progress and busy-dialog signals
// and the events its workers post.
#include "CDeviceConfig.h"

#include <utility>

#include "Public/Dialog/CProgress.h"
#include "Public/Dialog/ChaseDialog.h"
#include "record/CDeviceFilesPage.h"
#include "record/FileSearchSteps.h"
#include "ui_DeviceWndConfig.h"

namespace YKConfig {

void CDeviceConfig::InitFilesPage() {
    CDeviceFilesPage::SHost host;
    host.progressChanged = [this](ProgressInfo info) { emit SetProgressChanged(info); };
    host.follow = [this](CProgress& progress, std::function<void()> cancel) {
        FileSearchSteps::Follow(progress, this, &CDeviceConfig::SetProgressChanged, std::move(cancel));
    };
    host.stopChase = [this] { emit StopChase(); };
    host.followStop = [this](ChaseDialog& busy) {
        connect(this, &CDeviceConfig::StopChase, &busy, &ChaseDialog::OnImmediatelyStopChase);
    };
    host.deviceType = [this] { return m_iDeviceType; };
    host.loginId = [this] { return m_iUserID; };
    host.readError = [this] { ShowReadError(tr("record files")); };
    m_filesPage = std::make_unique<CDeviceFilesPage>(this, *m_ui, m_pFileSearchTimer, std::move(host));
}

void CDeviceConfig::ClearTableView() { m_filesPage->ClearTableView(); }

void CDeviceConfig::InitDisplaySnapshotFile(int snapshot) { m_filesPage->InitDisplaySnapshotFile(snapshot); }

void CDeviceConfig::ShowFileBackupAndLock(bool backup, bool lockFilter, bool statusColumn) {
    m_filesPage->ShowFileBackupAndLock(backup, lockFilter, statusColumn);
}

ZUL_BOOL CDeviceConfig::ChangePagetoFiles() { return ShowPage(EHostedPage::DeviceFiles); }

ZUL_BOOL CDeviceConfig::GetDeviceConfig_Files() {
    m_filesPage->SetPageContext(CPageContext(GetDevConfigUnify()));
    m_filesPage->Refresh();
    return TRUE;
}

void CDeviceConfig::ShowDeviceInfo_File() { Bound(*m_filesPage).ShowDeviceInfo_File(); }

void CDeviceConfig::OnInitNPlusOneFile() { m_filesPage->OnInitNPlusOneFile(); }

void CDeviceConfig::OnTimeOutToSearch() { m_filesPage->OnTimeOutToSearch(); }

void CDeviceConfig::OnNPlusOneFileCheckBox(int iState) { m_filesPage->OnNPlusOneFileCheckBox(iState); }

void CDeviceConfig::OnCheckBoxBackup(int iState) { m_filesPage->OnCheckBoxBackup(iState); }

void CDeviceConfig::OnRecordFileRadioClick() { m_filesPage->OnRecordFileRadioClick(); }

void CDeviceConfig::OnSnapshotFileRadioClick() { m_filesPage->OnSnapshotFileRadioClick(); }

void CDeviceConfig::OnSnapshotSearchClick() { m_filesPage->OnSnapshotSearchClick(); }

void CDeviceConfig::OnSetSnapshotInfo(QList<CTreeViewItem*> listItems, int iCurrent, int iTotal) {
    m_filesPage->OnSetSnapshotInfo(std::move(listItems), iCurrent, iTotal);
}

void CDeviceConfig::OnSnapshotSearchException(int iExceptionType) {
    m_filesPage->OnSnapshotSearchException(iExceptionType);
}

void CDeviceConfig::OnCancelSearchSnapshot() { m_filesPage->OnCancelSearchSnapshot(); }

void CDeviceConfig::QueryRemoteFile() { m_filesPage->QueryRemoteFile(); }

void CDeviceConfig::OnCancelFindFile() { m_filesPage->OnCancelFindFile(); }

void CDeviceConfig::OnSetFileInfoToView(QList<CTreeViewItem*> listItems, int iCurrent, int iTotal) {
    m_filesPage->OnSetFileInfoToView(std::move(listItems), iCurrent, iTotal);
}

void CDeviceConfig::OnSetFileInfoNullToView() { m_filesPage->OnSetFileInfoNullToView(); }

void CDeviceConfig::OnNoRightSearchToView() { m_filesPage->OnNoRightSearchToView(); }

void CDeviceConfig::BackupFile() { m_filesPage->BackupFile(); }

void CDeviceConfig::OnDownloadFile() { m_filesPage->OnDownloadFile(); }

void CDeviceConfig::BackupRecordFile() { m_filesPage->BackupRecordFile(); }

void CDeviceConfig::BackupSnapshotFile() { m_filesPage->BackupSnapshotFile(); }

void CDeviceConfig::DownloadFile() { m_filesPage->DownloadFile(); }

void CDeviceConfig::DownloadSnapShot() { m_filesPage->DownloadSnapShot(); }

}  // namespace YKConfig
