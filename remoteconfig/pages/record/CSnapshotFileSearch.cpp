#include "record/CSnapshotFileSearch.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

#include <memory>

#include "CDevConfigUnify.h"
#include "DeviceTypePredicates.h"
#include "Message/CBusinessInterfaceMgr.h"
#include "Public/CModalSeam.h"
#include "Public/Dialog/CProgress.h"
#include "Public/Table/RemoteSnapshotEvent.h"
#include "Zul.h"
#include "record/CRemoteBackup.h"
#include "record/FilePageRules.h"
#include "record/FileSearchSteps.h"
#include "record/RecordSearchRows.h"
#include "ui_SnapshotFileSearch.h"

namespace YKConfig {

namespace {

constexpr int kSnapshotSearchWidths[] = {60, 260, 140, 80};

QDate SnapshotSearchToday() { return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(ZUL_GetWallTime())).date(); }

}  // namespace

CSnapshotFileSearch::CSnapshotFileSearch(QWidget* parent)
    : CBaseDlgWithBusiness(parent, false, false, false, false, true), m_ui(std::make_unique<Ui_SnapshotFileSearch>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    // Seconds count: a span ends at 23:59:59.
    for (QDateTimeEdit* edit : {static_cast<QDateTimeEdit*>(m_ui->m_pSnapshotStartDateTime),
                                static_cast<QDateTimeEdit*>(m_ui->m_pSnapshotStopDateTime)}) {
        edit->setLocale(QLocale::system());
        edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    }
    CTableView* table = m_ui->m_pSnapshotFileList;
    table->SetHeaderLabels({tr("ID"), tr("File Name"), tr("Start Time"), tr("Size")});
    table->SetHeaderCheckState(0, false);
    for (int column = 0; column < static_cast<int>(sizeof(kSnapshotSearchWidths) / sizeof(int)); ++column) {
        table->setColumnWidth(column, kSnapshotSearchWidths[column]);
    }
    table->SetOpenMouseState(true);
    // The search thread registers the page's type when it is made; nothing
    // here depends on a record search page having been built first.
    RegisterRecordSearchTypes();

    connect(m_ui->m_pSnapshotSearchBtn, &QPushButton::clicked, this, &CSnapshotFileSearch::OnSnapshotSearchClick);
    connect(&m_searchThread, &RemoteSnapshotSearchThread::SignalSnapshotSearchException, this,
            &CSnapshotFileSearch::OnSnapshotSearchException);
    connect(&m_searchThread, &RemoteSnapshotSearchThread::SignalSetSnapshotInfo, this,
            &CSnapshotFileSearch::OnSetSnapshotInfo);
    InitUIControl();
}

CSnapshotFileSearch::~CSnapshotFileSearch() = default;

bool CSnapshotFileSearch::ShowWnd() {
    BusinessControlDisplay();
    return true;
}

void CSnapshotFileSearch::InitUIControl() {
    m_ui->m_pSnapshotFileList->Clear();
    CComboBox* types = m_ui->m_pSnapshotTypeCmb;
    types->clear();
    for (const FilePageRules::SItem& item : FilePageRules::PictureTypes(FilePageRules::EPictureTypes::SearchPage)) {
        types->addItem(QCoreApplication::translate("SnapshotFileSearch", item.text), item.data);
    }
    types->setCurrentIndex(0);
    const QDate today = SnapshotSearchToday();
    m_ui->m_pSnapshotStartDateTime->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    m_ui->m_pSnapshotStopDateTime->setDateTime(QDateTime(today, QTime(23, 59, 59)));
}

void CSnapshotFileSearch::BusinessControlDisplay() {
    CComboBox* channels = m_ui->m_pSnapshotChannelCmb;
    channels->clear();
    if (m_pDevConfigUnify == nullptr) {
        return;
    }
    // A setting that cannot be read offers none of its channels.
    NET_DVR_DEVICECFG_V40 device{};
    if (m_pDevConfigUnify->GetConfig(FilePageRules::kDeviceConfigId, &device, 0) != 0) {
        for (const FilePageRules::SChannelItem& item :
             FilePageRules::AnalogItems(FilePageRules::AnalogChannelCount(device), tr("Camera "))) {
            channels->addItem(item.text, item.data);
        }
    }
    auto ipChannels = std::make_unique<NET_DVR_IPPARACFG_V40>();
    if (m_pDevConfigUnify->GetConfig(FilePageRules::kIpChannelConfigId, ipChannels.get(), 0) != 0) {
        for (const FilePageRules::SChannelItem& item :
             FilePageRules::IpItems(FilePageRules::FirstIpChannel(*ipChannels), {ipChannels.get()}, tr("IP Camera "))) {
            channels->addItem(item.text, item.data);
        }
    }
}

void CSnapshotFileSearch::Inform(const QString& text) {
    if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowInformation(text, this);
    }
}

void CSnapshotFileSearch::OnSnapshotSearchClick() {
    m_ui->m_pSnapshotFileList->Clear();
    CProgress progress(this);
    FileSearchSteps::Follow(progress, this, &CSnapshotFileSearch::SetProgressChanged,
                            [this] { OnCancelSearchSnapshot(); });

    const QDateTime start = m_ui->m_pSnapshotStartDateTime->dateTime();
    const QDateTime stop = m_ui->m_pSnapshotStopDateTime->dateTime();
    NET_DVR_FIND_PICTURE_PARAM condition =
        FilePageRules::PictureCondition(FilePageRules::SearchedChannel(m_ui->m_pSnapshotChannelCmb->currentData()),
                                        m_ui->m_pSnapshotTypeCmb->currentData().toInt(), start, stop);
    if (FilePageRules::SpanRefused(start, stop)) {
        Inform(QObject::tr("The start time should be earlier than end time."));
        return;
    }
    if (m_searchThread.isRunning() || m_pDevConfigUnify == nullptr) {
        return;
    }
    m_searchThread.SetSearchInfo(m_pDevConfigUnify->GetDiskListConfigPtr(), condition);
    m_searchThread.start(QThread::InheritPriority);
    CModalSeam::ExecDialog(progress);
}

void CSnapshotFileSearch::OnSetSnapshotInfo(QList<CTreeViewItem*> listItems, int iCurrent, int iTotal) {
    QCoreApplication::postEvent(this, new RemoteSnapshotEvent(listItems, iCurrent, iTotal));
}

void CSnapshotFileSearch::customEvent(QEvent* event) {
    auto* rows = event->type() == RemoteSnapshotEvent::kType ? dynamic_cast<RemoteSnapshotEvent*>(event) : nullptr;
    if (rows == nullptr) {
        CBaseDlgWithBusiness::customEvent(event);
        return;
    }
    CTableView* table = m_ui->m_pSnapshotFileList;
    table->AddTopLevelItems(rows->GetKvp());
    table->scrollTo(table->model()->index(table->GetRowCount() - 1, 0), QAbstractItemView::EnsureVisible);
    FileSearchSteps::Took(m_searchThread, rows->Delivered(), rows->Total());
    emit SetProgressChanged(ProgressInfo{rows->Delivered(), rows->Total()});
}

void CSnapshotFileSearch::OnSnapshotSearchException(int iExceptionType) {
    // Told as the worker's last act.
    emit SetProgressChanged(FileSearchSteps::Ended(m_searchThread));
    if (iExceptionType == RemoteSnapshotSearchThread::ExceptionNothingFound) {
        Inform(tr("No file found."));
    } else if (iExceptionType == RemoteSnapshotSearchThread::ExceptionSearchFailed) {
        Inform(tr("Query remote snapshot file failed!"));
    }
}

void CSnapshotFileSearch::OnCancelSearchSnapshot() { FileSearchSteps::Stop(m_searchThread); }

void CSnapshotFileSearch::closeEvent(QCloseEvent* event) {
    if (m_searchThread.isRunning()) {
        FileSearchSteps::Stop(m_searchThread);
    }
    CBaseDlgWithBusiness::closeEvent(event);
}

void CSnapshotFileSearch::BackupSnapshotFile() {
    if (m_pDevConfigUnify == nullptr) {
        return;
    }
    NET_DVR_DEVICECFG_V40 device{};
    m_pDevConfigUnify->GetConfig(FilePageRules::kDeviceConfigId, &device, 0);
    if (!IsSupportSnapshotBackup(FilePageRules::DeviceType(device))) {
        return;
    }
    FileSearchSteps::BackupPictures(
        this, geometry(), *m_ui->m_pSnapshotFileList->model(), m_pDevConfigUnify,
        {QObject::tr("Please select one file at least."), tr("Memory is not enough."), tr("Backup")},
        [this](const QString& text) { Inform(text); });
}

}  // namespace YKConfig
