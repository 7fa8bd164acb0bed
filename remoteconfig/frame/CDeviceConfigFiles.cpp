// The device window's files page: the record half's channel lists, its
// search condition and the rows the search thread delivers page by page.
#include "CDeviceConfig.h"

#include <cstring>
#include <memory>
#include <vector>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLocale>
#include <QMetaType>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

#include "CDevConfigUnify.h"
#include "CYKRemErrorCode.h"
#include "Message/CBusinessInterfaceMgr.h"
#include "Public/CModalSeam.h"
#include "Public/ComboBox/CComboBox.h"
#include "Public/Dialog/CProgress.h"
#include "Public/Table/CTableView.h"
#include "Zul.h"
#include "record/FilePageRules.h"
#include "record/RecordSearchRows.h"
#include "ui_DeviceWndConfig.h"

namespace YKConfig {

namespace {

constexpr int kDeviceFilesWidths[] = {60, 170, 50, 130, 130, 50};

// Today by the settable clock, in local time.
QDate DeviceFilesToday() { return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(ZUL_GetWallTime())).date(); }

}  // namespace

void CDeviceConfig::InitFilesPage() {
    qRegisterMetaType<QList<CTreeViewItem*>>("QList<CTreeViewItem*>");
    RegisterRecordSearchTypes();
    for (QDateTimeEdit* edit : {m_ui->m_pFileStartDateTimeEdit, m_ui->m_pFileStopDateTimeEdit}) {
        edit->setLocale(QLocale::system());
        edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    }
    const QDate today = DeviceFilesToday();
    m_ui->m_pFileStartDateTimeEdit->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    m_ui->m_pFileStopDateTimeEdit->setDateTime(QDateTime(today, QTime(23, 59, 59)));
    CTableView* table = m_ui->m_pFileTableView;
    table->SetHeaderLabels({tr("ID"), tr("File Name"), tr("Size"), tr("Start Time"), tr("Stop Time"), tr("Status")});
    table->SetHeaderCheckState(0, false);
    for (int column = 0; column < static_cast<int>(sizeof(kDeviceFilesWidths) / sizeof(int)); ++column) {
        table->setColumnWidth(column, kDeviceFilesWidths[column]);
    }
    table->SetOpenMouseState(true);
    CComboBox* attribute = m_ui->m_pcomboBoxAttribute;
    for (const FilePageRules::SItem& item : FilePageRules::AttributeItems()) {
        attribute->addItem(QCoreApplication::translate("DeviceWndConfig", item.text), item.data);
    }
    m_ui->m_pComboBoxChannelNPO->hide();
    m_ui->m_pCheckBoxNPlusOne->hide();
    m_ui->m_pComboBoxNPlusOne->hide();
    // The page's downloads, backups and picture search are not there yet:
    // their controls are not offered rather than doing nothing.
    m_ui->m_pFileBackupBtn->setEnabled(false);
    m_ui->m_pFileDownloadBtn->setEnabled(false);
    m_ui->m_pSnapshotFileRadio->setEnabled(false);

    connect(m_ui->m_pCheckBoxNPlusOne, &QCheckBox::stateChanged, this, &CDeviceConfig::OnNPlusOneFileCheckBox);
    connect(m_ui->m_pCheckBoxBackup, &QCheckBox::stateChanged, this, &CDeviceConfig::OnCheckBoxBackup);
    connect(m_ui->m_pFileSearchBtn, &QPushButton::clicked, this, &CDeviceConfig::QueryRemoteFile);
    connect(m_ui->m_pRecordFileRadio, &QRadioButton::clicked, this, &CDeviceConfig::OnRecordFileRadioClick);
    connect(m_ui->m_pSnapshotFileRadio, &QRadioButton::clicked, this, &CDeviceConfig::OnSnapshotFileRadioClick);
    connect(&m_RemoteFileSearchThread, &RemoteFileSearchThread::SetFileInfoNullToView, this,
            &CDeviceConfig::OnSetFileInfoNullToView);
    connect(&m_RemoteFileSearchThread, &RemoteFileSearchThread::SetFileInfoToView, this,
            &CDeviceConfig::OnSetFileInfoToView);
    connect(&m_RemoteFileSearchThread, &RemoteFileSearchThread::SetFileInfoNoRightToView, this,
            &CDeviceConfig::OnNoRightSearchToView);
}

ZUL_BOOL CDeviceConfig::ChangePagetoFiles() {
    ShowBuiltInPage(m_ui->m_pPageFiles, tr("Search and view the record files of a device."));
    m_ui->m_pFileTableView->Clear();
    if (m_bFileNeedRefresh) {
        GetDeviceConfig_Files();
        m_bFileNeedRefresh = false;
    }
    return TRUE;
}

ZUL_BOOL CDeviceConfig::GetDeviceConfig_Files() {
    ShowDeviceInfo_File();
    return TRUE;
}

void CDeviceConfig::ShowDeviceInfo_File() {
    const QDate today = DeviceFilesToday();
    m_ui->m_pFileStartDateTimeEdit->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    m_ui->m_pFileStopDateTimeEdit->setDateTime(QDateTime(today, QTime(23, 59, 59)));
    m_ui->m_pcomboBoxChannel->clear();
    m_ui->m_pComboBoxChannelNPO->clear();
    CDevConfigUnify* hub = GetDevConfigUnify();
    if (hub != nullptr) {
        auto device = std::make_unique<NET_DVR_DEVICECFG_V40>();
        std::memset(device.get(), 0, sizeof(*device));
        hub->GetConfig(FilePageRules::kDeviceConfigId, device.get(), 0);
        std::vector<FilePageRules::SChannelItem> items =
            FilePageRules::AnalogItems(FilePageRules::AnalogChannelCount(*device), tr("Camera "));

        auto whole = std::make_unique<NET_DVR_IPPARACFG_V40>();
        std::memset(whole.get(), 0, sizeof(*whole));
        hub->GetConfig(FilePageRules::kIpChannelConfigId, whole.get(), 0);
        const int first = FilePageRules::FirstIpChannel(*whole);
        std::vector<std::unique_ptr<NET_DVR_IPPARACFG_V40>> groups;
        std::vector<const NET_DVR_IPPARACFG_V40*> groupViews;
        for (int g = 0; g < DeviceFilesRules::IpGroupCount(*whole); ++g) {
            auto group = std::make_unique<NET_DVR_IPPARACFG_V40>();
            std::memset(group.get(), 0, sizeof(*group));
            hub->GetConfig(DeviceFilesRules::kIpGroupConfigId, g, group.get(), 0);
            groupViews.push_back(group.get());
            groups.push_back(std::move(group));
        }
        const auto ip = FilePageRules::IpItems(first, groupViews, tr("IP Camera "));
        items.insert(items.end(), ip.begin(), ip.end());
        for (const FilePageRules::SChannelItem& item : items) {
            m_ui->m_pcomboBoxChannel->addItem(item.text, item.data);
        }
        for (const FilePageRules::SChannelItem& item : DeviceFilesRules::NPlusOneChannelItems(
                 first, DeviceFilesRules::DigitalChannelCount(*whole), tr("IP Camera "))) {
            m_ui->m_pComboBoxChannelNPO->addItem(item.text, item.data);
        }
    }
    m_ui->m_pComboBoxChannelNPO->hide();
    m_ui->m_pCheckBoxNPlusOne->setChecked(false);
    m_ui->m_pcomboBoxChannel->show();
    OnInitNPlusOneFile();
    m_ui->m_pCheckBoxBackup->setVisible(hub != nullptr && hub->GetRecordAbiliy().playbackBackupRecordAbility);
}

// The spare-machine list is read only from a spare machine; everywhere else
// its two controls stay hidden.
void CDeviceConfig::OnInitNPlusOneFile() {
    m_mapNPOGuid.clear();
    m_ui->m_pCheckBoxNPlusOne->hide();
    m_ui->m_pComboBoxNPlusOne->hide();
}

void CDeviceConfig::OnTimeOutToSearch() {}

void CDeviceConfig::OnNPlusOneFileCheckBox(int iState) {
    const bool nPlusOne = iState == Qt::Checked;
    m_ui->m_pcomboBoxChannel->setVisible(!nPlusOne);
    m_ui->m_pComboBoxChannelNPO->setVisible(nPlusOne);
}

void CDeviceConfig::OnCheckBoxBackup(int iState) {
    m_ui->m_pFileTableView->Clear();
    m_ui->m_pFileTableView->setColumnHidden(RemoteFileSearchThread::ColumnName, iState == Qt::Checked);
}

void CDeviceConfig::OnRecordFileRadioClick() {
    m_ui->m_pFileStackWidget->setCurrentIndex(0);
    m_ui->m_pSnapshotFileRadio->setChecked(false);
}

void CDeviceConfig::OnSnapshotFileRadioClick() {
    m_ui->m_pFileStackWidget->setCurrentIndex(1);
    m_ui->m_pRecordFileRadio->setChecked(false);
}

void CDeviceConfig::QueryRemoteFile() {
    m_ui->m_pFileTableView->Clear();
    const QDateTime start = m_ui->m_pFileStartDateTimeEdit->dateTime();
    const QDateTime stop = m_ui->m_pFileStopDateTimeEdit->dateTime();
    NET_DVR_FILECOND_V40 condition =
        FilePageRules::RecordCondition(FilePageRules::SearchedChannel(m_ui->m_pcomboBoxChannel->currentData()),
                                       m_ui->m_pcomboBoxAttribute->currentData().toInt(), start, stop);
    DeviceFilesRules::SNPlusOneChoice nPlusOne;
    nPlusOne.on = m_ui->m_pCheckBoxNPlusOne->isEnabled() && m_ui->m_pCheckBoxNPlusOne->isChecked();
    if (nPlusOne.on) {
        nPlusOne.channel = FilePageRules::SearchedChannel(m_ui->m_pComboBoxChannelNPO->currentData());
        nPlusOne.guid =
            DeviceFilesRules::GuidFor(m_mapNPOGuid, static_cast<int>(m_ui->m_pComboBoxNPlusOne->currentData().toUInt()));
    }
    DeviceFilesRules::ApplySearchScope(condition, nPlusOne,
                                       m_ui->m_pCheckBoxBackup->isEnabled() && m_ui->m_pCheckBoxBackup->isChecked());
    if (FilePageRules::SpanRefused(start, stop)) {
        Inform(QObject::tr("The start time should be earlier than end time."));
        return;
    }
    CDevConfigUnify* hub = GetDevConfigUnify();
    if (m_RemoteFileSearchThread.isRunning() || hub == nullptr) {
        return;
    }
    if (m_RemoteFileSearchThread.SetFileInfo(hub->GetDiskListConfigPtr(), condition) == 0) {
        ShowReadError();
        return;
    }
    // Made only once the search runs, and gone when it closes.
    CProgress progress(this);
    connect(this, &CDeviceConfig::SetProgressChanged, &progress,
            QOverload<ProgressInfo>::of(&CProgress::OnProgressChanged));
    connect(&progress, &CProgress::SignalCancel, this, &CDeviceConfig::OnCancelFindFile);
    m_RemoteFileSearchThread.StartThread();
    CModalSeam::ExecDialog(progress);
}

void CDeviceConfig::OnCancelFindFile() {
    m_RemoteFileSearchThread.stop();
    m_RemoteFileSearchThread.wait();
}

void CDeviceConfig::OnSetFileInfoToView(QList<CTreeViewItem*> listItems, int iCurrent, int iTotal) {
    QCoreApplication::postEvent(this, new RemoteFileEvent(listItems, iCurrent, iTotal));
}

void CDeviceConfig::TakeFilePage(RemoteFileEvent& rows) {
    CTableView* table = m_ui->m_pFileTableView;
    table->AddTopLevelItems(rows.GetKvp());
    table->scrollTo(table->model()->index(table->GetRowCount() - 1, 0), QAbstractItemView::EnsureVisible);
    m_RemoteFileSearchThread.StartNow();
    if (rows.Delivered() >= rows.Total()) {
        // The last page: the worker has only to return.
        m_RemoteFileSearchThread.wait();
    }
    emit SetProgressChanged(ProgressInfo{rows.Delivered(), rows.Total()});
}

void CDeviceConfig::OnSetFileInfoNullToView() {
    m_RemoteFileSearchThread.wait();
    emit SetProgressChanged(ProgressInfo{1, 1});
    Inform(tr("No file found!"));
}

void CDeviceConfig::OnNoRightSearchToView() {
    m_RemoteFileSearchThread.wait();
    emit SetProgressChanged(ProgressInfo{1, 1});
    CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(1, static_cast<int>(NET_DVR_GetLastError()));
    ShowReadError();
}

}  // namespace YKConfig
