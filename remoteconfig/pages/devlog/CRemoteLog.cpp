#include "devlog/CRemoteLog.h"

#include <QCoreApplication>
#include <QMetaType>

#include <utility>

#include "CDevConfigUnify.h"
#include "LogSearchConfig.h"
#include "Public/Table/RemoteLogEvent.h"
#include "ui_DlgRemoteLog.h"

namespace YKConfig {

CRemoteLog::CRemoteLog(QWidget* parent)
    : CContextPage(parent, false, false, false, false, true),
      m_ui(std::make_unique<Ui_DlgRemoteLog>()),
      m_table([this](ProgressInfo info) { emit SetProgressChanged(info); }) {
    m_ui->setupUi(GetSetUpUiWidget());
    m_table.Attach(m_ui->m_pLogTreeView);
    m_query.Attach(m_ui->m_pQueryModecomboBox, m_ui->m_pMainTypecomboBox, m_ui->m_pMinorTypecomboBox,
                   m_ui->m_pLogStartDateTimeEdit, m_ui->m_pLogStopDateTimeEdit);
    SetBottomFixLocation(true);
    // However a search ends, the rows it handed over are shown.
    connect(&m_searchThread, &QThread::finished, this, &CRemoteLog::ShowHeldRows);
}

CRemoteLog::~CRemoteLog() {
    m_searchThread.stop();
    m_searchThread.wait();
    m_table.Drop();
}

bool CRemoteLog::ShowWnd() {
    InitUIControl();
    InitUIData();
    show();
    return true;
}

int CRemoteLog::HubDeviceType() const { return m_pDevConfigUnify != nullptr ? m_pDevConfigUnify->GetDeviceType() : 0; }

void CRemoteLog::ShowPageMessage(const QString& text) { Context().Inform(this, text); }

void CRemoteLog::InitUIControl() {
    Ui_DlgRemoteLog& ui = *m_ui;
    // Every showing connects again in InitUIData: take the old connections
    // off first, so that each slot runs once per signal, and refill the
    // filters without their slots running.
    const auto indexChanged = QOverload<int>::of(&QComboBox::currentIndexChanged);
    disconnect(ui.m_pQueryModecomboBox, indexChanged, this, &CRemoteLog::QueryModeChange);
    disconnect(ui.m_pMainTypecomboBox, indexChanged, this, &CRemoteLog::MainTypeChange);
    disconnect(ui.m_pLogSearchBtn, &QPushButton::clicked, this, &CRemoteLog::OnSlotApply);
    disconnect(&m_searchThread, &RemoteLogSearchThread::SetLogInfoNullToView, this,
               &CRemoteLog::OnSetLogInfoNullToView);
    disconnect(&m_searchThread, &RemoteLogSearchThread::SetLogInfoToView, this, &CRemoteLog::OnSetLogInfoToView);
    disconnect(&m_searchThread, &RemoteLogSearchThread::SetLogInfoErrorToView, this, &CRemoteLog::OnErrorSearchToView);
    disconnect(ui.m_pBtnBackupRemoteLog, &QPushButton::clicked, this, &CRemoteLog::OnClickRemoteLogBackup);

    m_query.FillModes({tr("All"), tr("By Type"), tr("By Time"), tr("By Type and Time")});

    InitMainLogType();

    ui.m_pMinorTypecomboBox->clear();
    ui.m_pMinorTypecomboBox->addItem(tr("All"), 0);
    ui.m_pMinorTypecomboBox->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    ui.m_pMinorTypecomboBox->setCurrentIndex(0);
    ui.m_pMinorTypecomboBox->setEnabled(false);
    ui.label_210->setVisible(true);
    ui.m_pMinorTypecomboBox->setVisible(true);

    ui.m_pLogStartDateTimeEdit->setEnabled(false);
    ui.m_pLogStopDateTimeEdit->setEnabled(false);

    m_table.Clear();
    const QStringList labels = DeviceLogPageRules::HeaderLabels(m_iDeviceKind);
    ui.m_pLogTreeView->model()->removeColumns(0, labels.size());
    m_table.Lay(labels);
    for (int column = 0; column < DeviceLogPageRules::kColumnCount; ++column) {
        ui.m_pLogTreeView->setColumnHidden(column, false);
    }

    ui.m_pBtnBackupRemoteLog->setVisible(DeviceLogPageRules::ShowsBackup(m_iDeviceKind));

    if (DeviceLogPageRules::IsCvr(HubDeviceType())) {
        InitForCVR();
    }
}

void CRemoteLog::InitMainLogType() {
    CComboBox* box = m_ui->m_pMainTypecomboBox;
    box->clear();
    box->addItem(tr("All"), 0);
    for (const DeviceLogPageRules::SLogItem& item : DeviceLogPageRules::MainTypes(HubDeviceType())) {
        box->addItem(item.text, item.code);
    }
    box->setCurrentIndex(0);
    box->setEnabled(false);
}

void CRemoteLog::InitForCVR() {
    // The main types already stop at operations for a CVR.
    InitMainLogType();
    m_ui->label_210->setVisible(false);
    m_ui->m_pMinorTypecomboBox->setVisible(false);
    for (const int column : DeviceLogPageRules::HiddenColumns(HubDeviceType())) {
        m_ui->m_pLogTreeView->setColumnHidden(column, true);
    }
}

void CRemoteLog::InitUIData() {
    Ui_DlgRemoteLog& ui = *m_ui;
    m_query.ResetTimes();

    const auto indexChanged = QOverload<int>::of(&QComboBox::currentIndexChanged);
    connect(ui.m_pQueryModecomboBox, indexChanged, this, &CRemoteLog::QueryModeChange);
    connect(ui.m_pMainTypecomboBox, indexChanged, this, &CRemoteLog::MainTypeChange);
    connect(ui.m_pLogSearchBtn, &QPushButton::clicked, this, &CRemoteLog::OnSlotApply);
    qRegisterMetaType<QList<CTreeViewItem*>>("QList<CTreeViewItem*>");
    connect(&m_searchThread, &RemoteLogSearchThread::SetLogInfoNullToView, this, &CRemoteLog::OnSetLogInfoNullToView);
    connect(&m_searchThread, &RemoteLogSearchThread::SetLogInfoToView, this, &CRemoteLog::OnSetLogInfoToView);
    connect(&m_searchThread, &RemoteLogSearchThread::SetLogInfoErrorToView, this, &CRemoteLog::OnErrorSearchToView);
    connect(ui.m_pBtnBackupRemoteLog, &QPushButton::clicked, this, &CRemoteLog::OnClickRemoteLogBackup);
}

void CRemoteLog::QueryModeChange(int) { m_query.ApplyMode(); }

void CRemoteLog::MainTypeChange(int) {
    const int type = m_ui->m_pMainTypecomboBox->currentData().toInt();
    CComboBox* minor = m_ui->m_pMinorTypecomboBox;
    if (type != 0) {
        InitMinorTypecomboBox(type);
    } else {
        minor->clear();
        minor->addItem(tr("All"), 0);
    }
    for (int i = 0; i < minor->count(); ++i) {
        minor->setItemData(i, minor->itemText(i), Qt::ToolTipRole);
    }
}

void CRemoteLog::InitMinorTypecomboBox(int type) {
    CComboBox* minor = m_ui->m_pMinorTypecomboBox;
    minor->clear();
    minor->addItem(tr("All"), 0);
    const bool traversingPlane =
        m_pDevConfigUnify != nullptr && m_pDevConfigUnify->GetEventAbility().traversingVirtualPlane.m_bCapable;
    for (const DeviceLogPageRules::SLogItem& item : m_rules.MinorTypes(m_iDeviceKind, type, traversingPlane)) {
        minor->addItem(item.text, item.code);
    }
}

void CRemoteLog::OnSlotApply() {
    if (m_pDevConfigUnify == nullptr) {
        return;
    }
    m_table.Clear();
    CLogQueryForm::SQuery query = m_query.Read();
    if (query.spanRefused) {
        ShowPageMessage(DeviceLogPageRules::SpanRefusedText());
        return;
    }
    // One search at a time: handles opened now would have no reader.
    if (m_searchThread.isRunning()) {
        return;
    }
    tagVEDIOPLATLOG condition = DeviceLogPageRules::Condition(m_iDeviceKind, m_iSlotNum);
    m_searchThread.SetQueryInfo(query.mode, query.major, query.minor, &condition, &query.start, &query.stop,
                                Context().LogSearch(), static_cast<LogSearchConfig::LogDeviceType>(m_iDeviceKind));
    m_table.RunSearch(this, m_searchThread, &CRemoteLog::SetProgressChanged, &CRemoteLog::OnCancelFindLog);
}

void CRemoteLog::OnSetLogInfoToView(QList<CTreeViewItem*> listItems, int iCurrent, int iTotal) {
    QCoreApplication::postEvent(this, new RemoteLogEvent(listItems, iCurrent, iTotal));
}

void CRemoteLog::customEvent(QEvent* event) {
    // The matrix log page's rows come as event 1001 too: only this page's
    // own event class is taken.
    if (!m_table.TakeEvent<RemoteLogEvent>(event, m_searchThread)) {
        CContextPage::customEvent(event);
    }
}

void CRemoteLog::ShowHeldRows() { m_table.ShowHeld(); }

void CRemoteLog::OnSetLogInfoNullToView() {
    m_table.NothingFound(m_searchThread);
    if (m_table.StoppedWithWindow()) {
        return;
    }
    ShowPageMessage(tr("No log found!"));
}

void CRemoteLog::OnErrorSearchToView(int iError) {
    ShowHeldRows();
    emit SetProgressChanged(ProgressInfo{1, 1});
    if (m_searchThread.isRunning()) {
        m_searchThread.stop();
        m_searchThread.wait();
    }
    if (m_table.StoppedWithWindow()) {
        return;
    }
    // The error was met on the search thread; the text is read on this one.
    Context().SetLastError(1, iError);
    Context().ShowLastErrorOf(this, tr("device log"), true);
}

void CRemoteLog::OnCancelFindLog() { m_table.Cancel(m_searchThread); }

void CRemoteLog::OnClickRemoteLogBackup() {
    if (!m_table.OfferBackup(this, &CRemoteLog::OnBackUp)) {
        ShowPageMessage(tr("No log files can be backed up."));
    }
}

void CRemoteLog::OnBackUp(const QString& strXmlName) {
    m_table.Export(this, strXmlName, tr("Writing..."), &CRemoteLog::StopChase, &CRemoteLog::OnWriteOver);
}

void CRemoteLog::OnWriteOver(int result) {
    emit StopChase();
    ShowPageMessage(DeviceLogPageRules::ExportResultText(result));
}

}  // namespace YKConfig
