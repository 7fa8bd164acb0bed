#include "ServerManage/CNVRLogPage.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QIcon>
#include <QVariant>

#include <vector>

#include "DeviceConfig/CDeviceAbilityMgr.h"
#include "Public/CModalSeam.h"
#include "Public/DateTimeEdit/CDateTimeEdit.h"
#include "Public/DeviceLog/LogSmartQuery.h"
#include "Public/Dialog/CProgress.h"
#include "Public/Dialog/CWarningDlg.h"
#include "Public/Table/CRowPageEvent.h"
#include "Public/Table/CTableView.h"
#include "Public/Table/CTreeViewItem.h"
#include "ServerManage/CNVRConfigNotices.h"
#include "ServerManage/CNVRConfigPages.h"
#include "ServerManage/CNVRConfigSession.h"
#include "ServerManage/CNVRSearchRules.h"
#include "ServerManage/NVRSearchRows.h"
#include "ServerManage/RemoteLogSearchThread.h"
#include "XRNetSDK.h"
#include "ui_NVRWndConfig.h"

namespace {

struct SNvrLogType {
    const char* text;
    int data;
};

const SNvrLogType kNvrMainLogTypes[] = {
    {QT_TRANSLATE_NOOP("CNVRConfig", "All"), 0},         {QT_TRANSLATE_NOOP("CNVRConfig", "Alarm"), 1},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Exception"), 2},   {QT_TRANSLATE_NOOP("CNVRConfig", "Operation"), 3},
    {QT_TRANSLATE_NOOP("CNVRConfig", "Information"), 4},
};

QString NvrLogText(const char* text) { return QCoreApplication::translate("CNVRConfig", text); }

}  // namespace

CNVRLogPage::CNVRLogPage(KeloUiForMac::Ui_NVRWndConfig& ui, CNVRConfigSession& session,
                         const CNVRConfigNotices& notices, QWidget* window, Kelo7310::CDeviceAbilityMgr& abilities)
    : m_ui(ui),
      m_session(session),
      m_notices(notices),
      m_window(window),
      m_abilities(abilities),
      m_thread(std::make_unique<RemoteLogSearchThread>()) {}

CNVRLogPage::~CNVRLogPage() = default;

void CNVRLogPage::InitMainTypes() {
    m_ui.m_pMainTypecomboBox->clear();
    m_ui.m_pMainTypecomboBox->addItem(QIcon(), NvrLogText(kNvrMainLogTypes[0].text), kNvrMainLogTypes[0].data);
    for (size_t i = 1; i < sizeof(kNvrMainLogTypes) / sizeof(kNvrMainLogTypes[0]); ++i) {
        AddMainType(NvrLogText(kNvrMainLogTypes[i].text), kNvrMainLogTypes[i].data);
    }
}

void CNVRLogPage::AddMainType(const QString& text, int mainType) {
    if (m_abilities.IsSupportMainLogType(m_session.deviceCfg.working.wDevType, mainType)) {
        m_ui.m_pMainTypecomboBox->addItem(QIcon(), text, mainType);
    }
}

void CNVRLogPage::MainTypeChanged() {
    std::vector<CNVRSearchRules::SLogType> types;
    if (!CNVRSearchRules::MinorLogTypes(m_ui.m_pMainTypecomboBox->currentData().toInt(), types)) {
        return;
    }
    QComboBox* const minor = m_ui.m_pMinorTypecomboBox;
    minor->clear();
    for (const CNVRSearchRules::SLogType& type : types) {
        const QString text = NvrLogText(type.text);
        minor->addItem(QIcon(), text, type.code);
        minor->setItemData(minor->count() - 1, text, Qt::ToolTipRole);
    }
}

void CNVRLogPage::QueryModeChanged() {
    const CNVRSearchRules::SQueryControls controls =
        CNVRSearchRules::QueryControls(m_ui.m_pQueryModecomboBox->currentData().toInt());
    m_ui.m_pMainTypecomboBox->setEnabled(controls.types);
    m_ui.m_pMinorTypecomboBox->setEnabled(controls.types);
    m_ui.m_pLogStartDateTimeEdit->setEnabled(controls.times);
    m_ui.m_pLogStopDateTimeEdit->setEnabled(controls.times);
}

void CNVRLogPage::Visit() {
    if (m_session.IsFirstVisit(CNVRConfigPages::PageLog)) {
        Show();
        m_session.MarkVisited(CNVRConfigPages::PageLog);
    }
}

void CNVRLogPage::Show() {
    qRegisterMetaType<QList<CTreeViewItem*>>("QList<CTreeViewItem*>");
    connect(m_thread.get(), &RemoteLogSearchThread::SetLogInfoNullToView, this, &CNVRLogPage::NothingFound);
    connect(m_thread.get(), &RemoteLogSearchThread::SetLogInfoToView, this, &CNVRLogPage::RowsFound);
}

void CNVRLogPage::Query() {
    // Search handles opened now would have no reader to close them.
    if (m_thread->isRunning()) {
        return;
    }
    m_ui.m_pLogTreeView->Clear();
    const int login = m_session.loginId;
    const int mode = m_ui.m_pQueryModecomboBox->currentData().toInt();
    const int major = m_ui.m_pMainTypecomboBox->currentData().toInt();
    const int minor = m_ui.m_pMinorTypecomboBox->currentData().toInt();
    const QDateTime startTime = m_ui.m_pLogStartDateTimeEdit->dateTime();
    const QDateTime stopTime = m_ui.m_pLogStopDateTimeEdit->dateTime();
    if (CNVRSearchRules::IsTimeChecked(mode) && stopTime < startTime) {
        m_notices.Success(QObject::tr("The start time should be earlier than end time."));
        return;
    }
    NET_DVR_TIME start = CNVRSearchRules::SdkTime(startTime);
    NET_DVR_TIME stop = CNVRSearchRules::SdkTime(stopTime);
    // A search the query reads that cannot be opened is reported as what it
    // is, never as an empty log; the other one may fail unseen.
    const auto refused = [this](DWORD error) {
        if (CNVRConfigNotices::IsNoRightError(error)) {
            CWarningDlg::ShowMessageInfo(QCoreApplication::translate("CNVRConfig", "Information"),
                                         QCoreApplication::translate("CNVRConfig", "No query log privilege."),
                                         m_window);
        } else {
            m_notices.ServerFailure(QCoreApplication::translate("CNVRConfig", "Failed to query log.") +
                                    QStringLiteral(" ") + m_notices.SdkErrorText(error));
        }
    };
    const LONG handle =
        NET_DVR_FindDVRLog_V30(login, mode, static_cast<DWORD>(major), static_cast<DWORD>(minor), &start, &stop, FALSE);
    if (handle < 0) {
        const DWORD error = NET_DVR_GetLastError();
        if (CNVRConfigNotices::IsNoRightError(error) || !qKelo7310::IsOnlySmartLogQuery(mode, major, minor)) {
            refused(error);
            return;
        }
    }
    const LONG smartHandle =
        NET_DVR_FindDVRLog_V30(login, mode, static_cast<DWORD>(major), static_cast<DWORD>(minor), &start, &stop, TRUE);
    if (smartHandle < 0 && qKelo7310::IsSmartLogQueryNeeded(mode, major, minor)) {
        const DWORD error = NET_DVR_GetLastError();
        if (handle >= 0) {
            NET_DVR_FindLogClose_V30(handle);
        }
        refused(error);
        return;
    }
    CProgress progress(m_window);
    connect(this, &CNVRLogPage::Progress, &progress, QOverload<ProgressInfo>::of(&CProgress::OnProgressChanged));
    connect(&progress, &CProgress::SignalCancel, this, &CNVRLogPage::Cancel);
    m_thread->SetQueryInfo(login, handle, smartHandle, mode, major, minor, &start, &stop);
    m_thread->StartThread();
    CModalSeam::ExecDialog(progress);
}

void CNVRLogPage::Cancel() {
    m_thread->stop();
    m_thread->wait();
}

ProgressInfo CNVRLogPage::TakeRows(const CRowPageEvent& rows) {
    return NVRSearchRows::Take(m_ui.m_pLogTreeView, *m_thread, rows);
}

void CNVRLogPage::WaitForSearch() { m_thread->wait(); }

void CNVRLogPage::Stop() { NVRSearchRows::Stop(*m_thread); }
