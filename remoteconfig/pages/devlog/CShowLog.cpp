#include "devlog/CShowLog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QLocale>
#include <QMetaType>

#include <utility>

#include "CMatrix.h"
#include "CYKRemErrorCode.h"
#include "Message/CBusinessInterfaceMgr.h"
#include "Public/CModalSeam.h"
#include "Public/Dialog/CLogBackup.h"
#include "Public/Dialog/CProgress.h"
#include "Public/Dialog/ChaseDialog.h"
#include "QDateTimeToSDKTime.h"
#include "XRNetSDK.h"
#include "devlog/CRemoteLogWriteThread.h"
#include "devlog/DeviceLogPageRules.h"
#include "devlog/RemoteLogEventMatrix.h"
#include "ui_ShowLog.h"

namespace YKConfig {

CShowLog::CShowLog(QWidget* parent)
    : CBaseDialog(parent, false, false, false, false, true), m_ui(std::make_unique<Ui_ShowLog>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    Ui_ShowLog& ui = *m_ui;
    const auto indexChanged = QOverload<int>::of(&QComboBox::currentIndexChanged);
    connect(ui.m_pcomboBox_Mode, indexChanged, this, &CShowLog::QueryModeChange);
    connect(ui.m_pcomboBox_Main, indexChanged, this, &CShowLog::MainTypeChange);
    connect(ui.m_ppushButton_Search, &QPushButton::clicked, this, &CShowLog::QueryRemoteLog);
    qRegisterMetaType<QList<CTreeViewItem*>>("QList<CTreeViewItem*>");
    connect(&m_searchThread, &RemoteLogSearchThreadMatrix::SetLogInfoNullToView, this,
            &CShowLog::OnSetLogInfoNullToView);
    connect(&m_searchThread, &RemoteLogSearchThreadMatrix::SetLogInfoToView, this, &CShowLog::OnSetLogInfoToView);
    connect(ui.m_pBtnBackupLog, &QPushButton::clicked, this, &CShowLog::OnClickRemoteLogBackup);
    // However a search ends, the rows it handed over are shown.
    connect(&m_searchThread, &QThread::finished, this, &CShowLog::ShowHeldRows);
    // Every row is one line of text: with uniform heights, keeping the last
    // row in view after each page costs the same at row 20,000 as at row 50.
    ui.m_pLogTreeView->setUniformRowHeights(true);
    InitUI();
    SetBottomFixLocation(true);
}

CShowLog::~CShowLog() {
    m_searchThread.stop();
    m_searchThread.wait();
    m_heldRows.Drop();
}

void CShowLog::ShowPageMessage(const QString& text) {
    if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowInformation(text, this);
    }
}

void CShowLog::InitUI() {
    Ui_ShowLog& ui = *m_ui;
    const QDate today = DeviceLogPageRules::Today();
    for (QDateTimeEdit* edit : {ui.m_pdateTimeEdit_Start, ui.m_pdateTimeEdit_Stop}) {
        edit->setLocale(QLocale::system());
        edit->setDisplayFormat(QLatin1String(DeviceLogPageRules::kTimeFormat));
    }
    ui.m_pdateTimeEdit_Start->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    ui.m_pdateTimeEdit_Stop->setDateTime(QDateTime(today, QTime(23, 59, 59)));

    CTableView* table = ui.m_pLogTreeView;
    table->SetHeaderLabels(DeviceLogPageRules::HeaderLabels(DeviceLogPageRules::kMatrixPanelLog));
    const auto widths = DeviceLogPageRules::ColumnWidths();
    for (int column = 0; column < DeviceLogPageRules::kColumnCount; ++column) {
        table->setColumnWidth(column, widths[static_cast<size_t>(column)]);
    }
    table->SetOpenMouseState(true);

    ui.m_pcomboBox_Mode->addItem(tr("All"), 0);
    ui.m_pcomboBox_Mode->addItem(tr("By Type"), 1);
    ui.m_pcomboBox_Mode->addItem(tr("By Time"), 2);
    ui.m_pcomboBox_Mode->addItem(tr("By Type and Time"), 3);

    ui.m_pcomboBox_Main->clear();
    ui.m_pcomboBox_Main->addItem(tr("All"), 0);
    ui.m_pcomboBox_Main->addItem(tr("Exception"), 2);
    ui.m_pcomboBox_Main->addItem(tr("Operation"), 3);

    ui.m_pcomboBox_Minor->clear();
    ui.m_pcomboBox_Minor->addItem(tr("All"), 0);
    ui.m_pcomboBox_Minor->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    ui.m_pcomboBox_Main->setEnabled(false);
    ui.m_pcomboBox_Minor->setEnabled(false);
    ui.m_pdateTimeEdit_Start->setEnabled(false);
    ui.m_pdateTimeEdit_Stop->setEnabled(false);

    InitMap();
}

void CShowLog::InitMap() {
    m_exceptionTexts = DeviceLogPageRules::MatrixLogMinorTexts(2);
    m_operationTexts = DeviceLogPageRules::MatrixLogMinorTexts(3);
}

void CShowLog::QueryModeChange(int) {
    const DeviceLogPageRules::SQueryControls controls =
        DeviceLogPageRules::QueryControls(m_ui->m_pcomboBox_Mode->currentData().toInt());
    m_ui->m_pcomboBox_Main->setEnabled(controls.types);
    m_ui->m_pcomboBox_Minor->setEnabled(controls.types);
    m_ui->m_pdateTimeEdit_Start->setEnabled(controls.times);
    m_ui->m_pdateTimeEdit_Stop->setEnabled(controls.times);
}

void CShowLog::MainTypeChange(int) {
    const int type = m_ui->m_pcomboBox_Main->currentData().toInt();
    QComboBox* minor = m_ui->m_pcomboBox_Minor;
    minor->clear();
    if (type != 2 && type != 3) {
        minor->addItem(tr("All"), 0);
        return;
    }
    const std::map<int, QString> texts = type == 2 ? m_exceptionTexts : m_operationTexts;
    for (const auto& entry : texts) {
        minor->addItem(entry.second, entry.first);
        minor->setItemData(minor->count() - 1, entry.second, Qt::ToolTipRole);
    }
}

void CShowLog::QueryRemoteLog() {
    m_ui->m_pLogTreeView->Clear();
    m_heldRows.Drop();

    const int mode = m_ui->m_pcomboBox_Mode->currentData().toInt();
    const int major = m_ui->m_pcomboBox_Main->currentData().toInt();
    const int minor = m_ui->m_pcomboBox_Minor->currentData().toInt();
    const QDateTime startTime = m_ui->m_pdateTimeEdit_Start->dateTime();
    const QDateTime stopTime = m_ui->m_pdateTimeEdit_Stop->dateTime();
    NET_DVR_TIME start{};
    NET_DVR_TIME stop{};
    QDateTimeToSDKTime(startTime, start);
    QDateTimeToSDKTime(stopTime, stop);
    if (DeviceLogPageRules::IsSpanRefused(mode, startTime, stopTime)) {
        ShowPageMessage(DeviceLogPageRules::MatrixLogSpanRefusedText());
        return;
    }
    const int login = Singleton<CMatrix>::instance()->GetUserID();
    if (login < 0) {
        ShowPageMessage(tr("No log found!"));
        return;
    }
    // One search at a time: a handle opened now would have no reader.
    if (m_searchThread.isRunning()) {
        return;
    }
    tagVEDIOPLATLOG condition = DeviceLogPageRules::Condition(DeviceLogPageRules::kMatrixPanelLog, -1);
    const LONG handle = NET_DVR_FindDVRLog_Matrix(login, mode, static_cast<DWORD>(major), static_cast<DWORD>(minor),
                                                  &condition, &start, &stop);
    if (handle < 0) {
        // A refused search is no empty log: the page says why it has none.
        CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(1, static_cast<int>(NET_DVR_GetLastError()));
        if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
            service->ShowLastErrorInfoInConfig(this, tr("matrix log"), true, true);
        }
        return;
    }
    CProgress progress(this);
    connect(this, &CShowLog::SetProgressChanged, &progress, QOverload<ProgressInfo>::of(&CProgress::OnProgressChanged));
    connect(&progress, &CProgress::SignalCancel, this, &CShowLog::OnCancelFindLog);
    m_searchThread.SetLogInfo(static_cast<int>(handle));
    m_searchThread.start(QThread::InheritPriority);
    CModalSeam::ExecDialog(progress);
}

void CShowLog::OnSetLogInfoToView(QList<CTreeViewItem*> listItems, int iCurrent, int iTotal) {
    QCoreApplication::postEvent(this, new RemoteLogEventMatrix(listItems, iCurrent, iTotal));
}

void CShowLog::customEvent(QEvent* event) {
    // The device log page's rows come as event 1001 too: only this page's
    // own event class is taken.
    auto* rows = event->type() == RemoteLogEventMatrix::kType ? dynamic_cast<RemoteLogEventMatrix*>(event) : nullptr;
    if (rows == nullptr) {
        CBaseDialog::customEvent(event);
        return;
    }
    m_heldRows.Take(*rows);
    // The worker builds the next page while this one is laid out.
    m_searchThread.StartNow();
    const bool lastPage = rows->Delivered() >= rows->Total();
    if (lastPage) {
        // The last page: the worker has only to return. Waiting for it here
        // lets a Search pressed right after the progress closes start,
        // instead of being taken for a search still running.
        m_searchThread.wait();
    }
    if (DeviceLogPageRules::ShowsHeldRows(m_ui->m_pLogTreeView->GetRowCount(), m_heldRows.Size(),
                                          lastPage || !m_searchThread.isRunning())) {
        ShowHeldRows();
    }
}

void CShowLog::ShowHeldRows() {
    if (m_heldRows.ShowIn(m_ui->m_pLogTreeView)) {
        emit SetProgressChanged(m_heldRows.Progress());
    }
}

void CShowLog::OnSetLogInfoNullToView() {
    // Told as the worker's last act.
    m_searchThread.wait();
    emit SetProgressChanged(ProgressInfo{1, 1});
    ShowPageMessage(tr("No log found!"));
}

void CShowLog::OnCancelFindLog() {
    m_searchThread.stop();
    m_searchThread.wait();
    ShowHeldRows();
}

void CShowLog::OnClickRemoteLogBackup() {
    if (m_ui->m_pLogTreeView->GetRowCount() == 0) {
        ShowPageMessage(tr("No log files can be backed up."));
        return;
    }
    CLogBackup backup(this);
    connect(&backup, &CLogBackup::SignalAccepted, this, &CShowLog::OnBackUp);
    CModalSeam::ExecDialog(backup);
}

void CShowLog::OnBackUp(const QString& strXmlName) {
    if (strXmlName.isEmpty()) {
        return;
    }
    const QString fileName = DeviceLogPageRules::ExportFileName(strXmlName);
    ChaseDialog busy(this, QStringLiteral(":/images/Loading.gif"), tr("Writing..."), false);
    connect(this, &CShowLog::StopChase, &busy, &ChaseDialog::OnImmediatelyStopChase);
    CRemoteLogWriteThread writer;
    writer.m_strFilePath = fileName;
    writer.m_pModel = m_ui->m_pLogTreeView->model();
    connect(&writer, &CRemoteLogWriteThread::SendWriteOver, this, &CShowLog::OnWriteOver);
    writer.start(QThread::InheritPriority);
    CModalSeam::ExecDialog(busy);
}

void CShowLog::OnWriteOver(int iErrorCode) {
    emit StopChase();
    ShowPageMessage(tr(DeviceLogPageRules::ExportResultSource(iErrorCode)));
}

}  // namespace YKConfig
