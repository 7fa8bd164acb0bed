#include "devlog/CShowLog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QMetaType>

#include <utility>

#include "CMatrix.h"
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
    m_query.Attach(ui.m_pcomboBox_Mode, ui.m_pcomboBox_Main, ui.m_pcomboBox_Minor, ui.m_pdateTimeEdit_Start,
                   ui.m_pdateTimeEdit_Stop);
    const auto indexChanged = QOverload<int>::of(&QComboBox::currentIndexChanged);
    connect(ui.m_pcomboBox_Mode, indexChanged, this, &CShowLog::QueryModeChange);
    connect(ui.m_pcomboBox_Main, indexChanged, this, &CShowLog::MainTypeChange);
    connect(ui.m_ppushButton_Search, &QPushButton::clicked, this, &CShowLog::QueryRemoteLog);
    qRegisterMetaType<QList<CTreeViewItem*>>("QList<CTreeViewItem*>");
    connect(&m_searchThread, &RemoteLogSearchThreadMatrix::SetLogInfoNullToView, this,
            &CShowLog::OnSetLogInfoNullToView);
    connect(&m_searchThread, &RemoteLogSearchThreadMatrix::SetLogInfoToView, this, &CShowLog::OnSetLogInfoToView);
    connect(ui.m_pBtnBackupLog, &QPushButton::clicked, this, &CShowLog::OnClickRemoteLogBackup);
    connect(&m_searchThread, &QThread::finished, this, &CShowLog::OnSearchEnded);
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
    m_query.ResetTimes();

    m_table.Lay(DeviceLogPageRules::HeaderLabels(DeviceLogPageRules::kMatrixPanelLog));

    m_query.FillModes({tr("All"), tr("By Type"), tr("By Time"), tr("By Type and Time")});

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

void CShowLog::QueryModeChange(int) { m_query.ApplyMode(); }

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
    CLogQueryForm::SQuery query = m_query.Read();
    if (query.spanRefused) {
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
    const long handle =
        m_context.Services().FindMatrixLog(login, query.mode, static_cast<unsigned>(query.major),
                                           static_cast<unsigned>(query.minor), &condition, &query.start, &query.stop);
    if (handle < 0) {
        // A refused search is no empty log: the page says why it has none.
        m_context.TakeSdkError();
        m_context.ShowLastErrorOf(this, tr("matrix log"), true);
        return;
    }
    m_searchThread.SetLogInfo(static_cast<int>(handle));
    m_table.RunSearch(this, m_searchThread, &CShowLog::SetProgressChanged, &CShowLog::OnCancelFindLog);
}

void CShowLog::OnSetLogInfoToView(QList<CTreeViewItem*> listItems, int iCurrent, int iTotal) {
    QCoreApplication::postEvent(this, new RemoteLogEventMatrix(listItems, iCurrent, iTotal));
}

void CShowLog::customEvent(QEvent* event) {
    // The device log page's rows come as event 1001 too: only this page's
    // own event class is taken.
    if (!m_table.TakeEvent<RemoteLogEventMatrix>(event, m_searchThread)) {
        CBaseDialog::customEvent(event);
    }
}

void CShowLog::OnSearchEnded() {
    m_table.ShowHeld();
    // The rows a failed fetch cut short would pass for the whole log: they
    // stay, and the page says why no more came. A search that found nothing
    // was told as the empty log's failure already.
    if (m_table.StoppedWithWindow() || m_table.IsEmpty()) {
        return;
    }
    if (m_searchThread.AdoptFailure()) {
        m_context.ShowLastErrorOf(this, tr("matrix log"), true);
    }
}

void CShowLog::OnSetLogInfoNullToView() {
    m_table.NothingFound(m_searchThread);
    if (m_table.StoppedWithWindow()) {
        return;
    }
    // A search whose fetch failed found nothing because of it: the page
    // says why, with the error the search thread met.
    if (m_searchThread.AdoptFailure()) {
        m_context.ShowLastErrorOf(this, tr("matrix log"), true);
        return;
    }
    ShowPageMessage(tr("No log found!"));
}

void CShowLog::OnCancelFindLog() { m_table.Cancel(m_searchThread); }

void CShowLog::OnClickRemoteLogBackup() {
    if (!m_table.OfferBackup(this, &CShowLog::OnBackUp)) {
        ShowPageMessage(tr("No log files can be backed up."));
    }
}

void CShowLog::OnBackUp(const QString& strXmlName) {
    m_table.Export(this, strXmlName, tr("Writing..."), &CShowLog::StopChase, &CShowLog::OnWriteOver);
}

void CShowLog::OnWriteOver(int iErrorCode) {
    emit StopChase();
    ShowPageMessage(tr(DeviceLogPageRules::ExportResultSource(iErrorCode)));
}

}  // namespace YKConfig
