// The device window's files page: a page of the table, which the window
// makes with itself so that the ability display can set its rows before
// the first visit; the window keeps its given names, lends its progress
// and busy-dialog signals, its poll timer, the device type and the login.
#include "CDeviceConfig.h"

#include <utility>

#include "CBaseDlgWithBusiness.h"
#include "Public/Dialog/CProgress.h"
#include "Public/Dialog/ChaseDialog.h"
#include "record/CDeviceFilesPage.h"
#include "record/FileSearchSteps.h"
#include "ui_DeviceWndConfig.h"

namespace YKConfig {

namespace {

const int kFilesStackIndex = 4;

}  // namespace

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
    // The row's factory; a stand-in swapped into the row is no files page,
    // and the window's names need one.
    CBaseDlgWithBusiness* made = MakeHostedPage(EHostedPage::DeviceFiles, Context(), nullptr);
    m_filesPage = dynamic_cast<CDeviceFilesPage*>(made);
    if (m_filesPage == nullptr) {
        delete made;
        m_filesPage = new CDeviceFilesPage(nullptr);
        m_filesPage->SetPageContext(Context());
    }
    m_filesPage->SetHost(std::move(host), m_pFileSearchTimer);
    SetHostedPage(EHostedPage::DeviceFiles, m_filesPage);
    // Its place among the form's pages, between the users and holidays.
    m_ui->m_pStackedWidget->insertWidget(kFilesStackIndex, m_filesPage);
}

void CDeviceConfig::DeleteFilesPage() {
    m_hostedPages.erase(EHostedPage::DeviceFiles);
    delete m_filesPage;
    m_filesPage = nullptr;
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
