#include "record/CRecordFileSearch.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QHeaderView>

#include <memory>

#include "CDevConfigUnify.h"
#include "CYKRemErrorCode.h"
#include "Message/CBusinessInterfaceMgr.h"
#include "Public/CModalSeam.h"
#include "Public/Dialog/CProgress.h"
#include "Public/Table/RemoteFileEvent.h"
#include "Zul.h"
#include "record/CRemoteBackup.h"
#include "record/FilePageRules.h"
#include "record/FileSearchSteps.h"
#include "record/RecordSearchRows.h"
#include "ui_RecordFileSearch.h"

namespace YKConfig {

namespace {

constexpr int kRecordSearchStatusColumn = RemoteFileSearchThread::ColumnLock;
constexpr int kRecordSearchWidths[] = {60, 170, 50, 130, 130, 50};

// Today by the settable clock, in local time.
QDate RecordSearchToday() { return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(ZUL_GetWallTime())).date(); }

}  // namespace

CRecordFileSearch::CRecordFileSearch(QWidget* parent)
    : CBaseDlgWithBusiness(parent, false, false, false, false, true), m_ui(std::make_unique<Ui_RecordFileSearch>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    // Seconds count: a span ends at 23:59:59.
    for (QDateTimeEdit* edit : {static_cast<QDateTimeEdit*>(m_ui->m_pFileStartDateTimeEdit),
                                static_cast<QDateTimeEdit*>(m_ui->m_pFileStopDateTimeEdit)}) {
        edit->setLocale(QLocale::system());
        edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    }
    CTableView* table = m_ui->m_pFileTableView;
    table->SetHeaderLabels({tr("ID"), tr("File Name"), tr("Size"), tr("Start Time"), tr("Stop Time"), tr("Status")});
    table->SetHeaderCheckState(0, false);
    for (int column = 0; column < static_cast<int>(sizeof(kRecordSearchWidths) / sizeof(int)); ++column) {
        table->setColumnWidth(column, kRecordSearchWidths[column]);
    }
    table->SetOpenMouseState(true);
    RegisterRecordSearchTypes();

    connect(m_ui->m_pFileSearchBtn, &QPushButton::clicked, this, &CRecordFileSearch::QueryRemoteFile);
    connect(&m_searchThread, &RemoteFileSearchThread::SetFileInfoNullToView, this,
            &CRecordFileSearch::OnSetFileInfoNullToView);
    connect(&m_searchThread, &RemoteFileSearchThread::SetFileInfoToView, this, &CRecordFileSearch::OnSetFileInfoToView);
    connect(&m_searchThread, &RemoteFileSearchThread::SetFileInfoNoRightToView, this,
            &CRecordFileSearch::OnNoRightSearchToView);
    InitUIControl();
}

CRecordFileSearch::~CRecordFileSearch() = default;

bool CRecordFileSearch::ShowWnd() {
    InitData();
    BusinessControlDisplay();
    m_ui->m_pFileTableView->Clear();
    return true;
}

void CRecordFileSearch::InitUIControl() {
    m_ui->m_pFileTableView->Clear();
    CComboBox* attribute = m_ui->m_pcomboBoxAttribute;
    attribute->clear();
    for (const FilePageRules::SItem& item : FilePageRules::AttributeItems()) {
        attribute->addItem(QCoreApplication::translate("RecordFileSearch", item.text), item.data);
    }
    attribute->setCurrentIndex(0);
    const QDate today = RecordSearchToday();
    m_ui->m_pFileStartDateTimeEdit->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    m_ui->m_pFileStopDateTimeEdit->setDateTime(QDateTime(today, QTime(23, 59, 59)));
}

void CRecordFileSearch::InitData() {
    if (m_pDevConfigUnify != nullptr) {
        m_basicAbility = m_pDevConfigUnify->GetBasicAbility();
    }
}

void CRecordFileSearch::BusinessControlDisplay() {
    if (m_pDevConfigUnify == nullptr) {
        return;
    }
    NET_DVR_DEVICECFG_V40 device{};
    if (m_pDevConfigUnify->GetConfig(FilePageRules::kDeviceConfigId, &device, 0) == 0) {
        // The controls and the channels shown last stay as they were.
        return;
    }
    const FilePageRules::SLockControls lock =
        FilePageRules::LockControls(m_basicAbility, FilePageRules::DeviceType(device));
    m_ui->m_pLabelAttribute->setVisible(lock.attributeShown);
    m_ui->m_pcomboBoxAttribute->setVisible(lock.attributeShown);
    m_ui->m_pFileTableView->setColumnHidden(kRecordSearchStatusColumn, !lock.statusColumnShown);

    CComboBox* channels = m_ui->m_pcomboBoxChannel;
    channels->clear();
    for (const FilePageRules::SChannelItem& item :
         FilePageRules::AnalogItems(FilePageRules::AnalogChannelCount(device), tr("Camera "))) {
        channels->addItem(item.text, item.data);
    }
    auto ipChannels = std::make_unique<NET_DVR_IPPARACFG_V40>();
    if (m_pDevConfigUnify->GetConfig(FilePageRules::kIpChannelConfigId, ipChannels.get(), 0) != 0) {
        for (const FilePageRules::SChannelItem& item :
             FilePageRules::IpItems(FilePageRules::FirstIpChannel(*ipChannels), {ipChannels.get()}, tr("IP Camera "))) {
            channels->addItem(item.text, item.data);
        }
    }
}

void CRecordFileSearch::Inform(const QString& text) {
    if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowInformation(text, this);
    }
}

void CRecordFileSearch::ShowLastError() {
    if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowLastErrorInfoInConfig(this, tr("record files"), true, true);
    }
}

void CRecordFileSearch::QueryRemoteFile() {
    m_ui->m_pFileTableView->Clear();
    CProgress progress(this);
    FileSearchSteps::Follow(progress, this, &CRecordFileSearch::SetProgressChanged, [this] { OnCancelFindFile(); });

    const QDateTime start = m_ui->m_pFileStartDateTimeEdit->dateTime();
    const QDateTime stop = m_ui->m_pFileStopDateTimeEdit->dateTime();
    NET_DVR_FILECOND_V40 condition =
        FilePageRules::RecordCondition(FilePageRules::SearchedChannel(m_ui->m_pcomboBoxChannel->currentData()),
                                       m_ui->m_pcomboBoxAttribute->currentData().toInt(), start, stop);
    if (FilePageRules::SpanRefused(start, stop)) {
        Inform(QObject::tr("The start time should be earlier than end time."));
        return;
    }
    if (m_searchThread.isRunning() || m_pDevConfigUnify == nullptr) {
        return;
    }
    if (m_searchThread.SetFileInfo(m_pDevConfigUnify->GetDiskListConfigPtr(), condition) == 0) {
        ShowLastError();
        return;
    }
    m_searchThread.StartThread();
    CModalSeam::ExecDialog(progress);
}

void CRecordFileSearch::OnSetFileInfoToView(QList<CTreeViewItem*> listItems, int iCurrent, int iTotal) {
    QCoreApplication::postEvent(this, new RemoteFileEvent(listItems, iCurrent, iTotal));
}

void CRecordFileSearch::customEvent(QEvent* event) {
    auto* rows = event->type() == RemoteFileEvent::kType ? dynamic_cast<RemoteFileEvent*>(event) : nullptr;
    if (rows == nullptr) {
        CBaseDlgWithBusiness::customEvent(event);
        return;
    }
    CTableView* table = m_ui->m_pFileTableView;
    table->AddTopLevelItems(rows->GetKvp());
    table->scrollTo(table->model()->index(table->GetRowCount() - 1, 0), QAbstractItemView::EnsureVisible);
    // Joining the worker after the last page lets a Search pressed right
    // after the progress closes start at once.
    FileSearchSteps::Took(m_searchThread, rows->Delivered(), rows->Total());
    emit SetProgressChanged(ProgressInfo{rows->Delivered(), rows->Total()});
}

void CRecordFileSearch::OnSetFileInfoNullToView() {
    emit SetProgressChanged(FileSearchSteps::Ended(m_searchThread));
    Inform(tr("No file found!"));
}

void CRecordFileSearch::OnNoRightSearchToView() {
    emit SetProgressChanged(FileSearchSteps::Ended(m_searchThread));
    CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(1, static_cast<int>(NET_DVR_GetLastError()));
    ShowLastError();
}

void CRecordFileSearch::OnCancelFindFile() { FileSearchSteps::Stop(m_searchThread); }

void CRecordFileSearch::closeEvent(QCloseEvent* event) {
    if (m_searchThread.isRunning()) {
        FileSearchSteps::Stop(m_searchThread);
    }
    CBaseDlgWithBusiness::closeEvent(event);
}

void CRecordFileSearch::BackupRecordFile() {
    FileSearchSteps::BackupRecords(
        this, geometry(), *m_ui->m_pFileTableView->model(), m_pDevConfigUnify,
        {QObject::tr("Please select one file at least."), tr("Memory is not enough."), tr("Backup")},
        [this](const QString& text) { Inform(text); });
}

}  // namespace YKConfig
