#include "devlog/CShowLog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QLocale>
#include <QMetaType>

#include <utility>

#include "CMatrix.h"
#include "Public/CModalSeam.h"
#include "Public/Dialog/CProgress.h"
#include "QDateTimeToSDKTime.h"
#include "XRNetSDK.h"
#include "devlog/DeviceLogPageRules.h"
#include "devlog/RemoteLogEventMatrix.h"
#include "ui_ShowLog.h"

namespace YKConfig {

CShowLog::CShowLog(QWidget* parent)
    : CBaseDialog(parent, false, false, false, false, true),
      m_ui(std::make_unique<Ui_ShowLog>()),
      m_table([this](ProgressInfo info) { emit SetProgressChanged(info); }) {
    m_ui->setupUi(GetSetUpUiWidget());
    m_table.Attach(m_ui->m_pLogTreeView);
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
    InitUI();
    SetBottomFixLocation(true);
}

CShowLog::~CShowLog() {
    m_searchThread.stop();
    m_searchThread.wait();
    m_table.Drop();
}

void CShowLog::ShowPageMessage(const QString& text) { m_context.Inform(this, text); }

void CShowLog::InitUI() {
    Ui_ShowLog& ui = *m_ui;
    const QDate today = DeviceLogPageRules::Today();
    for (QDateTimeEdit* edit : {ui.m_pdateTimeEdit_Start, ui.m_pdateTimeEdit_Stop}) {
        edit->setLocale(QLocale::system());
        edit->setDisplayFormat(QLatin1String(DeviceLogPageRules::kTimeFormat));
    }
    ui.m_pdateTimeEdit_Start->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    ui.m_pdateTimeEdit_Stop->setDateTime(QDateTime(today, QTime(23, 59, 59)));

    m_table.Lay(DeviceLogPageRules::HeaderLabels(DeviceLogPageRules::kMatrixPanelLog));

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
    m_table.Clear();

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
    CMatrix* matrix = m_context.Services().Matrix();
    const int login = matrix != nullptr ? matrix->GetUserID() : -1;
    if (login < 0) {
        ShowPageMessage(tr("No log found!"));
        return;
    }
    // One search at a time: a handle opened now would have no reader.
    if (m_searchThread.isRunning()) {
        return;
    }
    tagVEDIOPLATLOG condition = DeviceLogPageRules::Condition(DeviceLogPageRules::kMatrixPanelLog, -1);
    const long handle = m_context.Services().FindMatrixLog(login, mode, static_cast<unsigned>(major),
                                                           static_cast<unsigned>(minor), &condition, &start, &stop);
    if (handle < 0) {
        // A refused search is no empty log: the page says why it has none.
        m_context.TakeSdkError();
        m_context.ShowLastErrorOf(this, tr("matrix log"), true);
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
    m_table.Take(*rows, m_searchThread);
}

void CShowLog::ShowHeldRows() { m_table.ShowHeld(); }

void CShowLog::OnSetLogInfoNullToView() {
    m_table.NothingFound(m_searchThread);
    ShowPageMessage(tr("No log found!"));
}

void CShowLog::OnCancelFindLog() { m_table.Cancel(m_searchThread); }

void CShowLog::OnClickRemoteLogBackup() {
    if (m_table.IsEmpty()) {
        ShowPageMessage(tr("No log files can be backed up."));
        return;
    }
    CLogResultTable::AskBackupPath(this, &CShowLog::OnBackUp);
}

void CShowLog::OnBackUp(const QString& strXmlName) {
    m_table.Export(this, strXmlName, tr("Writing..."), &CShowLog::StopChase, &CShowLog::OnWriteOver);
}

void CShowLog::OnWriteOver(int iErrorCode) {
    emit StopChase();
    ShowPageMessage(tr(DeviceLogPageRules::ExportResultSource(iErrorCode)));
}

}  // namespace YKConfig
