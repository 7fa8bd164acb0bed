#include "record/CRecordFileSearch.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QHeaderView>

#include <memory>

#include "CDevConfigUnify.h"
#include "Public/Table/RemoteFileEvent.h"
#include "RecordSlot.h"
#include "record/CRemoteBackup.h"
#include "record/FilePageRules.h"
#include "record/FileSearchSteps.h"
#include "record/RecordSearchRows.h"
#include "ui_RecordFileSearch.h"

namespace YKConfig {

CRecordFileSearch::CRecordFileSearch(QWidget* parent)
    : CBaseDlgWithBusiness(parent, false, false, false, false, true),
      m_ui(std::make_unique<Ui_RecordFileSearch>()),
      m_panel(this, CFileSearchPanel::HostOf(this, &CRecordFileSearch::SetProgressChanged), false) {
    m_ui->setupUi(GetSetUpUiWidget());
    CFileSearchPanel::LayTimes(m_ui->m_pFileStartDateTimeEdit, m_ui->m_pFileStopDateTimeEdit);
    m_panel.Attach(m_ui->m_pFileTableView,
                   {tr("ID"), tr("File Name"), tr("Size"), tr("Start Time"), tr("Stop Time"), tr("Status")},
                   FilePageRules::RecordColumnWidths());
    RegisterRecordSearchTypes();

    connect(m_ui->m_pFileSearchBtn, &QPushButton::clicked, this, &CRecordFileSearch::QueryRemoteFile);
    connect(&m_searchThread, &RemoteFileSearchThread::SetFileInfoNullToView, this,
            &CRecordFileSearch::OnSetFileInfoNullToView);
    connect(&m_searchThread, &RemoteFileSearchThread::SetFileInfoToView, this, &CRecordFileSearch::OnSetFileInfoToView);
    connect(&m_searchThread, &RemoteFileSearchThread::SetFileInfoNoRightToView, this,
            &CRecordFileSearch::OnNoRightSearchToView);
    connect(&m_searchThread, &RemoteFileSearchThread::SetFileInfoFailedToView, this,
            &CRecordFileSearch::OnSetFileInfoFailedToView);
    InitUIControl();
}

CRecordFileSearch::~CRecordFileSearch() = default;

void CRecordFileSearch::SetDevConfigUnify(CDevConfigUnify* hub) {
    CBaseDlgWithBusiness::SetDevConfigUnify(hub);
    m_panel.SetHub(hub);
}

void CRecordFileSearch::SetPageContext(const CPageContext& context) {
    m_panel.SetContext(context);
    CBaseDlgWithBusiness::SetPageContext(context);
}

bool CRecordFileSearch::ShowWnd() {
    InitData();
    BusinessControlDisplay();
    m_panel.Clear();
    return true;
}

void CRecordFileSearch::InitUIControl() {
    m_panel.Clear();
    CComboBox* attribute = m_ui->m_pcomboBoxAttribute;
    attribute->clear();
    for (const FilePageRules::SItem& item : FilePageRules::AttributeItems()) {
        attribute->addItem(QCoreApplication::translate("RecordFileSearch", item.text), item.data);
    }
    attribute->setCurrentIndex(0);
    CFileSearchPanel::ResetTimes(m_ui->m_pFileStartDateTimeEdit, m_ui->m_pFileStopDateTimeEdit);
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
    CRecordSlot<SoftHardwareConfig> device = m_pDevConfigUnify->Record<SoftHardwareConfig>();
    if (!device.Read().ok()) {
        // The controls and the channels shown last stay as they were.
        return;
    }
    const FilePageRules::SLockControls lock =
        FilePageRules::LockControls(m_basicAbility, FilePageRules::DeviceType(device.Get()));
    m_ui->m_pLabelAttribute->setVisible(lock.attributeShown);
    m_ui->m_pcomboBoxAttribute->setVisible(lock.attributeShown);
    m_ui->m_pFileTableView->setColumnHidden(RemoteFileSearchThread::ColumnLock, !lock.statusColumnShown);

    CComboBox* channels = m_ui->m_pcomboBoxChannel;
    channels->clear();
    for (const FilePageRules::SChannelItem& item :
         FilePageRules::AnalogItems(FilePageRules::AnalogChannelCount(device.Get()), tr("Camera "))) {
        channels->addItem(item.text, item.data);
    }
    auto ipChannels = std::make_unique<CRecordSlot<IPParamConfig>>(m_pDevConfigUnify, -1);
    if (!ipChannels->Read().ok()) {
        // Without it the IP cameras are missing from the list: say why.
        Context().ShowLastErrorOf(this, tr("IP channel parameters"), true);
        return;
    }
    for (const FilePageRules::SChannelItem& item : FilePageRules::IpItems(
             FilePageRules::FirstIpChannel(ipChannels->Get()), {&ipChannels->Get()}, tr("IP Camera "))) {
        channels->addItem(item.text, item.data);
    }
}

void CRecordFileSearch::Inform(const QString& text) { Context().Inform(this, text); }

void CRecordFileSearch::ShowLastError() { Context().ShowLastErrorOf(this, tr("record files"), true); }

void CRecordFileSearch::QueryRemoteFile() {
    const QDateTime start = m_ui->m_pFileStartDateTimeEdit->dateTime();
    const QDateTime stop = m_ui->m_pFileStopDateTimeEdit->dateTime();
    NET_DVR_FILECOND_V40 condition =
        FilePageRules::RecordCondition(FilePageRules::SearchedChannel(m_ui->m_pcomboBoxChannel->currentData()),
                                       m_ui->m_pcomboBoxAttribute->currentData().toInt(), start, stop);
    m_panel.Run(
        m_searchThread, start, stop,
        [this, &condition] {
            if (m_searchThread.SetFileInfo(Context().RemoteBackup(), condition) == 0) {
                ShowLastError();
                return false;
            }
            m_searchThread.StartThread();
            return true;
        },
        [this] { OnCancelFindFile(); });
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
    m_panel.Take(*rows, m_searchThread);
}

void CRecordFileSearch::OnSetFileInfoNullToView() { m_panel.Ended(m_searchThread, tr("No file found!")); }

void CRecordFileSearch::OnNoRightSearchToView() {
    if (m_panel.Refused(m_searchThread)) {
        ShowLastError();
    }
}

void CRecordFileSearch::OnSetFileInfoFailedToView(int error) {
    if (!m_panel.Ended(m_searchThread, QString())) {
        return;
    }
    // The error was met on the search thread; the text is read on this one.
    Context().SetLastError(1, error);
    ShowLastError();
}

void CRecordFileSearch::OnCancelFindFile() { m_panel.Cancel(m_searchThread); }

void CRecordFileSearch::closeEvent(QCloseEvent* event) {
    CFileSearchPanel::Close(m_searchThread);
    CBaseDlgWithBusiness::closeEvent(event);
}

void CRecordFileSearch::BackupRecordFile() {
    FileSearchSteps::BackupRecords(
        this, geometry(), *m_ui->m_pFileTableView->model(), m_pDevConfigUnify,
        {QObject::tr("Please select one file at least."), tr("Memory is not enough."), tr("Backup")},
        [this](const QString& text) { Inform(text); });
}

}  // namespace YKConfig
