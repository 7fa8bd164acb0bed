/*
 * Drives the log page from filters to table to backup. A search checks the time span and filters,
 * hands them to the worker thread and opens a modal progress dialog. Each chunk of rows comes back
 * as a signal, is posted to the page as an event, and is appended in customEvent, which then
 * answers the worker and moves the progress on. The kind of the last search is kept in
 * m_nSearchLogType, where -1 means none, and a backup uses it along with the rows in the table.
 */
#include "LocalLog/CLocalLogWidget.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDateTime>
#include <QHeaderView>
#include <QScrollBar>

#include "BusinessRelated/OperationLog.h"
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "ResourceModel/CModelManager.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "LocalLog/CLogSubTypeModel.h"
#include "LocalLog/CLogTypeModel.h"
#include "LocalLog/CLogWriteThread.h"
#include "LocalLog/LocalLogEvent.h"
#include "LocalLog/LocalLogLink.h"
#include "Public/CModalSeam.h"
#include "Public/Dialog/CLogBackup.h"
#include "Public/Dialog/CProgress.h"
#include "Public/Dialog/ChaseDialog.h"
#include "Public/GuiTextCodec.h"
#include "Public/Layout/CColumnFitter.h"
#include "ResourceModel/GroupComboModel.h"
#include "ResourceModel/StreamComboModel.h"
#include "Zul.h"
#include "Public/struFrameTypeData.h"
#include "ui_CLocalLogWidgetClass.h"

namespace {

// The longest span one search may cover: thirty days less a second.
constexpr qint64 kLocalLogMaxSpan = 2591999;

// The wall time is in milliseconds, as the conversion here and the division by 1000 in
// LocalLogRecord both assume.
QDate LocalLogToday() { return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(ZUL_GetWallTime())).date(); }

void LocalLogNotice(const QString& text, QWidget* parent) {
    if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowInformationAtScreenRightBottom(text, parent, false);
    }
}

// Takes the untranslated text and translates it here under the context "CLocalLogWidget", so
// callers have to mark their literals with QT_TRANSLATE_NOOP in that same context. The time is
// stored in whole seconds: 1700000000123 ms becomes 1700000000.
void LocalLogRecord(Kelo7310::tagOperationLog::LogType type, const char* content) {
    Kelo7310::CSingleton<Kelo7310::CLocalLogMgr>::Instance()->AddOperationLog(
        0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, static_cast<long>(ZUL_GetWallTime() / 1000), type,
        qKelo7310::ConvertFromUnicodeQString(QCoreApplication::translate("CLocalLogWidget", content), false),
        g_LoggedInUserKey(), false, 0xFFFFFFFFu, false, 0xFFFFFFFFu);
}

}  // namespace

CLocalLogWidget::CLocalLogWidget(QWidget* parent)
    : CBaseFrame(parent), m_ui(std::make_unique<KeloUiForMac::Ui_CLocalLogWidgetClass>()) {
    m_ui->setupUi(this);
    ResetTimes();

    // Both type boxes get their models before their signals are connected, so filling them here
    // calls no slot; the call at the end of the constructor sets the first state instead.
    m_ui->pLogTypeCbox->setModel(new CLogTypeModel(this));
    m_pLogSubTypeModel = new CLogSubTypeModel(this);
    m_ui->pMinorTypeCbox->setModel(m_pLogSubTypeModel);
    connect(m_ui->pLogTypeCbox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CLocalLogWidget::OnLogTypeChanged);
    connect(m_ui->pMinorTypeCbox, &QComboBox::currentTextChanged, this, &CLocalLogWidget::OnMinorTypeChanged);

    CModelManager* models = Kelo7310::CSingleton<CModelManager>::Instance();
    if (QAbstractItemModel* users = models->GetModel(CModelManager::kUserModel)) {
        m_ui->pUserCbox->setModel(users);
        m_ui->pUserCbox->setModelColumn(1);
    }

    // Connected before the model is set, the other way round from the type boxes: when setModel
    // moves the current index to the first row, OnGroupIndexChanged runs and fills the camera box.
    connect(m_ui->pGroupCbox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CLocalLogWidget::OnGroupIndexChanged);
    m_pGroupModel = new GroupComboModel(true);
    m_pGroupModel->setParent(this);
    m_pGroupModel->LoadGroupModel(models->GetModel(CModelManager::kGroupModel));
    m_ui->pGroupCbox->setModel(m_pGroupModel);
    // Covers the case where setting the group model changed no index and so sent no signal; the
    // camera box still needs a model.
    if (m_pStreamModel == nullptr) {
        OnGroupIndexChanged(m_ui->pGroupCbox->currentIndex());
    }

    CTableView* table = m_ui->pLocalLogTreeView;
    table->SetHeaderLabels({tr("ID"), tr("Operation Time"), tr("Contents"), tr("User Name"), tr("Server Name"),
                            tr("Alarm Detail"), tr("Action"), tr("Alarm Notation")});
    // Seven widths for eight columns: the last one, the alarm notation, is given none here.
    const int widths[] = {50, 130, 200, 120, 120, 200, 50};
    for (int column = 0; column < 7; ++column) {
        table->setColumnWidth(column, widths[column]);
    }
    table->SetOpenMouseState(true);
    m_pColumnFitter = new CColumnFitter(table);

    connect(&m_logSearchThread, &CLogSearchThread::SetInfoToView, this, &CLocalLogWidget::OnSetInfoToView);
    connect(table, &CTableView::ClickedBtn, this, &CLocalLogWidget::OnClickAction);

    // Has to come after the sub type model and the column fitter exist, since the slot uses both
    // without a null test.
    OnLogTypeChanged(0);
}

CLocalLogWidget::~CLocalLogWidget() {
    // The worker goes before the table whose rows it may still be handing
    // over.
    m_logSearchThread.stop();
    m_logSearchThread.wait();
}

int CLocalLogWidget::GetType() { return qKelo7310::struFrameTypeData::LocalLog; }

bool CLocalLogWidget::IsClose() {
    OnUpdate();
    return true;
}

void CLocalLogWidget::ResetTimes() {
    const QDate today = LocalLogToday();
    m_ui->pStartTime->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    m_ui->pEndTime->setDateTime(QDateTime(today, QTime(23, 59, 59)));
}

// Setting an index that is already current sends no signal, so the table is cleared explicitly
// rather than left to OnLogTypeChanged. The times are reset to the current day, which may have
// changed since the page was opened.
void CLocalLogWidget::OnUpdate() {
    m_ui->pLogTypeCbox->setCurrentIndex(0);
    m_ui->pUserCbox->setCurrentIndex(0);
    m_ui->pGroupCbox->setCurrentIndex(0);
    m_ui->pStreamCBox->setCurrentIndex(0);
    ResetTimes();
    m_ui->pLocalLogTreeView->Clear();
}

// Rows of one kind do not fit the columns of another, so the table is emptied first. One column
// serves two purposes: alarm detail for alarms (row 0), channel name for the other kinds. Alarms
// also show the notation column and hide the server column.
void CLocalLogWidget::OnLogTypeChanged(int iIndex) {
    CTableView* table = m_ui->pLocalLogTreeView;
    table->Clear();
    const bool alarms = iIndex == 0;
    table->SetHeaderLabel(CLogSearchThread::ColumnChannel, alarms ? tr("Alarm Detail") : tr("Channel Name"));
    table->setColumnHidden(CLogSearchThread::ColumnNotation, !alarms);
    table->setColumnHidden(CLogSearchThread::ColumnServer, alarms);
    table->setColumnWidth(CLogSearchThread::ColumnAction, 50);
    m_pColumnFitter->FitAll();
    m_ui->pMinorTypeCbox->view()->setFixedWidth(iIndex == 2 ? m_ui->pMinorTypeCbox->width() : 200);
    // The sub types are reloaded before the first one is selected, so index 0 refers to the new
    // list.
    m_pLogSubTypeModel->OnLogTypeChanged(iIndex);
    m_ui->pMinorTypeCbox->setCurrentIndex(0);
}

void CLocalLogWidget::OnMinorTypeChanged(const QString& text) {
    // An empty text means no sub type is selected, and the two camera filters keep their state
    // until one is.
    if (text.isEmpty()) {
        return;
    }
    const bool related = IsRelatedWithStream();
    m_ui->pGroupCbox->setEnabled(related);
    m_ui->pStreamCBox->setEnabled(related);
}

bool CLocalLogWidget::IsRelatedWithStream() {
    const int kind = m_ui->pLogTypeCbox->currentData(Qt::UserRole).toInt();
    // The key is read as unsigned and then cast, so a stored 0xFFFFFFFF turns into -1 and matches
    // the case -1 labels below.
    const int subType = static_cast<int>(m_ui->pMinorTypeCbox->currentData(Qt::UserRole).toUInt());
    // The same number means different things under different kinds: sub type 4 is camera related
    // for kind 1 but not for kind 0. Kinds other than 0 and 1 never enable the camera filters.
    switch (kind) {
        case 0:
            switch (subType) {
                case -1:
                case 0:
                case 2:
                case 3:
                case 6:
                case 9:
                case 10:
                case 901:
                case 904:
                case 1001:
                case 1101:
                case 1102:
                case 1201:
                case 1202:
                    return true;
                default:
                    return false;
            }
        case 1:
            switch (subType) {
                case -1:
                case 2:
                case 3:
                case 4:
                case 5:
                case 6:
                case 8:
                    return true;
                default:
                    return false;
            }
        default:
            return false;
    }
}

// Builds a fresh camera list for the chosen group. The combo's first row is an extra one ahead of
// the groups, so combo row 0 passes -1 and row 1 passes group row 0. The old model is deleted only
// after the box has switched to the new one, so the box never shows a destroyed model.
void CLocalLogWidget::OnGroupIndexChanged(int iIndex) {
    StreamComboModel* previous = m_pStreamModel;
    m_pStreamModel = new StreamComboModel(true);
    m_pStreamModel->setParent(this);
    m_pStreamModel->LoadStreamInfo(
        Kelo7310::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::kGroupModel), iIndex - 1);
    m_ui->pStreamCBox->setModel(m_pStreamModel);
    delete previous;
}

void CLocalLogWidget::on_pSearchBtn_clicked() {
    const QDateTime start = m_ui->pStartTime->dateTime();
    const QDateTime stop = m_ui->pEndTime->dateTime();
    if (stop < start) {
        LocalLogNotice(QObject::tr("The start time should be earlier than  end time."), this);
        return;
    }
    // A start of 00:00:00 on day 1 allows an end up to 23:59:59 on day 30; one second more is
    // refused. Equal start and end times pass both tests.
    if (start.addSecs(kLocalLogMaxSpan) < stop) {
        LocalLogNotice(QObject::tr("Only support the log query within one month period."), this);
        return;
    }
    // Forgets the previous search before anything can return early, so OnBackUp has no kind to
    // write for a search that never got its filters together.
    m_nSearchLogType = -1;
    m_ui->pLocalLogTreeView->Clear();
    CProgress progress(this);
    // The dialog lives on the stack, and Qt drops both connections when it is destroyed, on the
    // early returns below as well.
    connect(this, &CLocalLogWidget::SetProgressChanged, &progress,
            QOverload<ProgressInfo>::of(&CProgress::OnProgressChanged), Qt::QueuedConnection);
    connect(&progress, &CProgress::SignalCancel, this, &CLocalLogWidget::OnCancelFindLog);
    for (const QComboBox* filter :
         {static_cast<QComboBox*>(m_ui->pLogTypeCbox), static_cast<QComboBox*>(m_ui->pMinorTypeCbox),
          static_cast<QComboBox*>(m_ui->pUserCbox), static_cast<QComboBox*>(m_ui->pGroupCbox),
          static_cast<QComboBox*>(m_ui->pStreamCBox)}) {
        // An empty text means a box has nothing selected, so there is no key to search by.
        // Disabled boxes are tested too.
        if (filter->currentText().isEmpty()) {
            return;
        }
    }
    m_nSearchLogType = m_ui->pLogTypeCbox->currentData(Qt::UserRole).toInt();
    const unsigned subType = m_ui->pMinorTypeCbox->currentData(Qt::UserRole).toUInt();

    std::vector<unsigned> users;
    QAbstractItemModel* userModel = m_ui->pUserCbox->model();
    const int userRows = userModel->rowCount();
    // With two or more rows, row 0 stands for all users and is replaced by the keys of the rows
    // after it: three rows give two keys. A list of a single row takes the other branch and sends
    // that row's own key.
    if (userRows >= 2 && m_ui->pUserCbox->currentIndex() == 0) {
        for (int row = 1; row < userRows; ++row) {
            users.push_back(userModel->index(row, 1).data(Qt::UserRole + 1).toUInt());
        }
    } else {
        users.push_back(userModel->index(m_ui->pUserCbox->currentIndex(), 1).data(Qt::UserRole + 1).toUInt());
    }

    unsigned groupKey = 0xFFFFFFFFu;
    unsigned streamKey = 0xFFFFFFFFu;
    // Disabled camera filters leave both keys at 0xFFFFFFFF, whatever the boxes still show.
    if (m_ui->pGroupCbox->isEnabled()) {
        groupKey = m_ui->pGroupCbox->currentData(Qt::UserRole).toUInt();
        streamKey = m_ui->pStreamCBox->currentData(Qt::UserRole).toUInt();
    }

    // SetLogInfo overwrites fields the worker reads without a lock, so it must not be called while
    // a run is going on.
    if (m_logSearchThread.isRunning()) {
        return;
    }
    m_logSearchThread.SetLogInfo(static_cast<unsigned>(m_nSearchLogType), subType, users, groupKey, streamKey,
                                 static_cast<long>(start.toSecsSinceEpoch()),
                                 static_cast<long>(stop.toSecsSinceEpoch()));
    LocalLogRecord(static_cast<Kelo7310::tagOperationLog::LogType>(1300),
                   QT_TRANSLATE_NOOP("CLocalLogWidget", "Local Log Search"));
    // The dialog opens only if the run has not already ended. While it is open its event loop
    // delivers the chunks to customEvent.
    if (m_logSearchThread.StartThread()) {
        CModalSeam::ExecDialog(progress);
    }
}

// Emitted on the worker's thread but run on the page's, because Qt queues the signal across
// threads. Posting the chunk once more leaves the table work to customEvent.
void CLocalLogWidget::OnSetInfoToView(QList<CTreeViewItem*> listItems, int iCurrent, int iTotal) {
    QCoreApplication::postEvent(this, new LocalLogEvent(listItems, iCurrent, iTotal));
}

void CLocalLogWidget::customEvent(QEvent* event) {
    auto* chunk = dynamic_cast<LocalLogEvent*>(event);
    if (chunk == nullptr) {
        CBaseFrame::customEvent(event);
        return;
    }
    CTableView* table = m_ui->pLocalLogTreeView;
    table->AddTopLevelItems(chunk->GetKvp());
    table->scrollToBottom();
    // The worker is answered only after the rows are in the table, which keeps its pace tied to
    // the page's.
    m_logSearchThread.StartNow();
    emit SetProgressChanged(ProgressInfo{chunk->m_iCurrent, chunk->m_iTotal});
}

// Blocks the page's thread until run() has returned. Chunks already queued by then are still
// delivered.
void CLocalLogWidget::OnCancelFindLog() {
    m_logSearchThread.stop();
    m_logSearchThread.wait();
}

void CLocalLogWidget::OnClickAction(const QModelIndex& index) { OpenLocalLogLink(this, index, true); }

void CLocalLogWidget::on_pBackupBtn_clicked() {
    if (m_ui->pLocalLogTreeView->GetRowCount() == 0) {
        LocalLogNotice(tr("No log to backup."), this);
        return;
    }
    CLogBackup backup(this);
    connect(&backup, &CLogBackup::SignalAccepted, this, &CLocalLogWidget::OnBackUp);
    CModalSeam::ExecDialog(backup);
}

void CLocalLogWidget::OnBackUp(const QString& strXmlName) {
    if (strXmlName.isEmpty() || m_nSearchLogType == -1) {
        return;
    }
    QString path = strXmlName;
    // A name without the extension gets one: "logs" becomes "logs.xml", while "logs.xml" stays as
    // it is.
    if (!path.contains(".xml")) {
        path += ".xml";
    }
    ChaseDialog busy(this, ":/images/Loading.gif", tr("Writing..."), false);
    connect(this, &CLocalLogWidget::StopChase, &busy, &ChaseDialog::OnImmediatelyStopChase);
    CLogWriteThread writer;
    writer.m_strFileName = path;
    // The kind noted when the search started, not the one the box shows now.
    writer.m_nLogType = m_nSearchLogType;
    writer.m_pModel = m_ui->pLocalLogTreeView->model();
    connect(&writer, &CLogWriteThread::SendWriteOver, this, &CLocalLogWidget::OnWriteOver);
    LocalLogRecord(static_cast<Kelo7310::tagOperationLog::LogType>(1400),
                   QT_TRANSLATE_NOOP("CLocalLogWidget", "Local Log Backup"));
    // The writer runs on its own thread while the busy dialog keeps the page responsive; its
    // result reaches OnWriteOver, which closes the dialog through StopChase.
    writer.start();
    CModalSeam::ExecDialog(busy);
}

void CLocalLogWidget::OnWriteOver(int result) {
    // Sent before the service is tested, since the busy dialog has to close even when no notice
    // can be shown.
    emit StopChase();
    CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance();
    if (service == nullptr) {
        return;
    }
    switch (result) {
        case 1:
            service->ShowInformationAtScreenRightBottom(tr("Backup successful."), this, false);
            break;
        case 0:
            service->ShowInfoAtRightBottomANDAddEvent(tr("Open file failed!"), this);
            break;
        default:
            service->ShowInfoAtRightBottomANDAddEvent(tr("Unknown error."), this);
            break;
    }
}
