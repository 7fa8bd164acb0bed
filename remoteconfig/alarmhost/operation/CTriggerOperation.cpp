#include "operation/CTriggerOperation.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QVariant>
#include <QWidget>

#include <cstring>
#include <new>

#include <QStringList>

#include "CDevConfigUnify.h"
#include "CPageContext.h"
#include "CYKRemErrorCode.h"
#include "ConfigWithDevThread.h"
#include "Public/ComboBox/CComboBox.h"
#include "Public/Layout/CColumnFitter.h"
#include "Public/Table/CTableView.h"
#include "RecordSlot.h"
#include "common/AlarmHostPageHelper.h"
#include "common/CAlarmDeviceAbilityHelper.h"
#include "integrated/AlarmHostStatusRecords.h"
#include "integrated/CAlarmDeviceIntegratedOperator.h"
#include "integrated/CAlarmDeviceIntegratedStatus.h"
#include "operation/AlarmOperationRules.h"

// The form's widgets are the library's classes: its header is read inside
// the library's namespace, after what it includes.
namespace YKConfig {
#include "ui_CTriggerOperation.h"
}  // namespace YKConfig

namespace YKConfig {

namespace {

enum ETriggerColumn { kTriggerColumnNumber = 0, kTriggerColumnName = 1, kTriggerColumnStatus = 2 };

}  // namespace

CTriggerOperation::CTriggerOperation(QWidget* parent)
    : CAlarmOperationPage(parent), m_ui(std::make_unique<Ui_CTriggerOperation>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    CTableView* table = m_ui->m_pTableView;
    table->SetHeaderLabels({tr("Trigger No."), tr("Name"), tr("Status")});
    table->SetHeaderCheckState(kTriggerColumnNumber, false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(m_ui->m_pPushButtonOpen, &QPushButton::clicked, this, &CTriggerOperation::OnOpen);
    connect(m_ui->m_pPushButtonClose, &QPushButton::clicked, this, &CTriggerOperation::OnClose);
}

CTriggerOperation::~CTriggerOperation() { DeleteSpacerOutOfRow(m_ui->m_pHLayoutPaging, m_ui->horizontalSpacer_paging); }

void CTriggerOperation::SetPagingCtrlsVisible(bool show) {
    for (QWidget* control :
         {static_cast<QWidget*>(m_ui->m_pPushButtonFirstPage), static_cast<QWidget*>(m_ui->m_pPushButtonPrevPage),
          static_cast<QWidget*>(m_ui->m_pLabelCurrentPage), static_cast<QWidget*>(m_ui->m_pPushButtonNextPage),
          static_cast<QWidget*>(m_ui->m_pPushButtonLastPage)}) {
        control->setVisible(show);
    }
    ShowRowSpacer(m_ui->m_pHLayoutPaging, m_ui->horizontalSpacer_paging, show);
}

bool CTriggerOperation::InitUIControl() {
    m_ui->m_pLabelCurrentPage->setAlignment(Qt::AlignCenter);
    // All triggers are listed in one table: the paging row is never shown.
    SetPagingCtrlsVisible(false);
    m_ui->m_pTableView->Clear();
    m_rowReader.Drop();
    if (Hub() == nullptr) {
        return true;
    }
    m_iTriggerCount = Counts() != nullptr ? Counts()->GetTotalTriggerNum() : 0;
    ReadStatus();
    // Blank state cells alone would not say whether the panel was asked;
    // told, it is the visit's one box, and the triggers' end stays silent.
    m_statusUnreadTold = !m_statusRead;
    if (m_statusUnreadTold) {
        ReportReadFailure(tr("Trigger status"));
    }
    ReadTriggers();
    return true;
}

void CTriggerOperation::ReadTriggers() {
    if (m_iTriggerCount <= 0) {
        return;
    }
    const bool started = m_rowReader.Read(
        Context(), this, m_iTriggerCount, false,
        [this](int trigger, const NET_DVR_ALARMOUT_PARAM& parameters) { ShowTriggerRow(trigger, parameters); },
        [this] { return m_statusUnreadTold; });
    if (!started) {
        ReportFailure(tr("Trigger"));
    }
}

void CTriggerOperation::ShowTriggerRow(int trigger, const NET_DVR_ALARMOUT_PARAM& parameters) {
    CTableView* table = m_ui->m_pTableView;
    const int row = table->AddBottomLevelItem();
    table->SetText(row, kTriggerColumnNumber, QString::number(trigger + 1));
    table->SetUserDefineData(row, kTriggerColumnNumber, static_cast<unsigned int>(trigger), Qt::UserRole);
    table->SetCheckState(row, kTriggerColumnNumber, false);
    table->SetText(row, kTriggerColumnName, AlarmOperationRules::TriggerName(parameters));
    UpdateTriggerStatusRow(row);
    // A row that comes after the window fitted the page is measured now,
    // not after a burst that may still be queued when the page is looked at.
    CColumnFitter::FitArrivedRows(table);
}

void CTriggerOperation::ReadStatus() {
    std::memset(&m_status, 0, sizeof(m_status));
    m_statusRead = false;
    ForgetLastError();
    if (CAlarmDeviceIntegratedStatus* reader = StatusReader()) {
        tagStruGetStatusParam request{0, 0, &m_status, 0};
        m_statusRead = reader->GetStatus(STATUS_TRIGGER, request) != 0;
    }
}

void CTriggerOperation::UpdateTriggerStatusRow(int row) {
    CTableView* table = m_ui->m_pTableView;
    const int trigger = static_cast<int>(table->GetUserDefineData(row, kTriggerColumnNumber, Qt::UserRole).toUInt());
    table->SetText(
        row, kTriggerColumnStatus,
        AlarmOperationRules::TriggerStateText(m_status.byOutput, sizeof(m_status.byOutput), trigger, m_statusRead));
}

void CTriggerOperation::doExecute(EnumOperatorCommandID id) {
    CTableView* table = m_ui->m_pTableView;
    std::vector<STriggerMark> rows;
    for (int row = 0; row < table->GetRowCount(); ++row) {
        rows.push_back({static_cast<int>(table->GetUserDefineData(row, kTriggerColumnNumber, Qt::UserRole).toUInt()),
                        static_cast<int>(table->GetCheckState(row, kTriggerColumnNumber))});
    }
    QStringList failures;
    for (int trigger : AlarmOperationRules::TriggerTargets(rows)) {
        if (Operator() != nullptr && !Run(id, trigger)) {
            failures << FailureText(AlarmOperationRules::TriggerFailureText(id, trigger));
        }
    }
    Context().InformAll(this, failures, QString());
    ReadStatus();
    for (int row = 0; row < table->GetRowCount(); ++row) {
        UpdateTriggerStatusRow(row);
    }
}

void CTriggerOperation::OnOpen() { doExecute(OPERATOR_TRIGGER_OUTPUT_OPEN); }

void CTriggerOperation::OnClose() { doExecute(OPERATOR_TRIGGER_OUTPUT_CLOSE); }

}  // namespace YKConfig
