#include "zonepages/CTriggerConfig.h"

#include <QHeaderView>
#include <QPushButton>
#include <QStringList>

#include <new>

#include "CDevConfigUnify.h"
#include "CYKRemErrorCode.h"
#include "ConfigWithDevThread.h"
#include "Public/CModalSeam.h"
#include "Public/CSingleton.h"
#include "Public/Layout/CColumnFitter.h"
#include "Public/Table/CTableView.h"
#include "common/AlarmHostPageHelper.h"
#include "common/CAlarmDeviceAbilityHelper.h"
#include "common/CAlarmDeviceNameResource.h"
#include "common/CAlarmPushButton.h"
#include "ui_TriggerConfigWidget.h"
#include "zonepages/CExternalModuleNumber.h"
#include "zonepages/CTriggerSettings.h"
#include "zonepages/TriggerRecordRules.h"

namespace YKConfig {

namespace {

enum ETriggerColumn {
    kTriggerColNumber,
    kTriggerColName,
    kTriggerColDelay,
    kTriggerColStatus,
    kTriggerColAddress,
    kTriggerColChannel,
    kTriggerColType,
    kTriggerColSettings,
    kTriggerColCount,
};

constexpr int kTriggerDelayWideWidth = 330;

}  // namespace

CTriggerConfig::CTriggerConfig(QWidget* parent)
    : CRecordPage(parent, false, false, false, false, true),
      m_ui(std::make_unique<Ui_TriggerConfigWidget>()),
      m_trigger(AddPointSlot<TriggerConfig>([this] { return m_picked; }, [this] { return m_count > 0; })) {
    m_ui->setupUi(GetSetUpUiWidget());
    // The headers are the texts every alarm-host table shares.
    m_ui->m_pTableView->SetHeaderLabels({QObject::tr("Trigger"), QObject::tr("Name"), QObject::tr("Output Delay(s)"),
                                         QObject::tr("Module Status"), QObject::tr("Module Address"),
                                         QObject::tr("Module Chan"), QObject::tr("Module Type"),
                                         QObject::tr("Settings")});
    connect(m_ui->m_pPushButtonTriggerNo, &QPushButton::clicked, this, &CTriggerConfig::OnModuleNo);
    connect(m_ui->btnRefresh, &QPushButton::clicked, this, &CTriggerConfig::OnRefresh);
    connect(m_ui->m_pTableView, &QAbstractItemView::doubleClicked, this, &CTriggerConfig::OnTriggerDoubleClicked);
}

CTriggerConfig::~CTriggerConfig() = default;

QString CTriggerConfig::ReadFailureName() const { return tr("trigger"); }

bool CTriggerConfig::ShowWnd() {
    // Names in the language loaded now.
    if (CAlarmDeviceNameResource* names = Context().Services().AlarmNames()) {
        names->Init();
    }
    InitUIControl(0);
    return true;
}

int CTriggerConfig::TriggerCount() const {
    CDevConfigUnify* hub = Context().Hub();
    const CAlarmDeviceAbilityHelper* counts = hub != nullptr ? hub->GetAlarmDevAbilityHepler() : nullptr;
    return counts != nullptr ? counts->GetLocalTriggerNum() + counts->GetExtendTriggerNum() : 0;
}

void CTriggerConfig::setPagingControlHidden(bool hidden) {
    for (QWidget* control :
         {static_cast<QWidget*>(m_ui->m_pPushButtonFirstPage), static_cast<QWidget*>(m_ui->m_pPushButtonPrevPage),
          static_cast<QWidget*>(m_ui->m_pLabelCurrentPage), static_cast<QWidget*>(m_ui->m_pPushButtonNextPage),
          static_cast<QWidget*>(m_ui->m_pPushButtonLastPage)}) {
        control->setVisible(!hidden);
    }
}

bool CTriggerConfig::InitUIControl(int refresh) {
    CDevConfigUnify* hub = Context().Hub();
    m_ui->m_pLabelCurrentPage->setAlignment(Qt::AlignCenter);
    m_moduleInfo = hub != nullptr && hub->GetAlarmHostAbility().ModuleConfig.enabled;
    CTableView* table = m_ui->m_pTableView;
    table->setColumnWidth(kTriggerColNumber, 60);
    table->setColumnWidth(kTriggerColName, 100);
    table->setColumnWidth(kTriggerColDelay, m_moduleInfo ? 100 : kTriggerDelayWideWidth);
    table->setColumnWidth(kTriggerColSettings, 120);
    // The delay column keeps its given width; its header wraps into it.
    CColumnFitter::KeepWidth(table, kTriggerColDelay);
    const int moduleWidths[] = {100, 80, 80, 100};
    for (int column = kTriggerColStatus; column <= kTriggerColType; ++column) {
        table->setColumnHidden(column, !m_moduleInfo);
        if (m_moduleInfo) {
            table->setColumnWidth(column, moduleWidths[column - kTriggerColStatus]);
        }
    }
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_ui->m_pPushButtonTriggerNo->setVisible(m_moduleInfo);
    setPagingControlHidden(true);
    table->Clear();
    m_rows.clear();
    m_rowReader.Drop();
    m_count = hub != nullptr ? TriggerCount() : 0;
    if (hub == nullptr || m_count <= 0) {
        return true;
    }
    if (m_picked < 0 || m_picked >= m_count) {
        m_picked = 0;
    }
    // The operator's trigger, read and guarded by the kit before the rows
    // come: when it fails, that is the visit's one message.
    m_visitTold = !ShowPoint();
    ReadTriggers(refresh != 0);
    return true;
}

void CTriggerConfig::ReadTriggers(bool refresh) {
    const bool started = m_rowReader.Read(
        Context(), this, m_count, refresh,
        [this](int trigger, const NET_DVR_ALARMOUT_PARAM& parameters) {
            doSetTriggerRow(m_ui->m_pTableView->AddBottomLevelItem(), parameters, trigger);
            // A row that comes after the window fitted the page is measured
            // now, not after a burst that may still be queued when the page
            // is looked at.
            CColumnFitter::FitArrivedRows(m_ui->m_pTableView);
        },
        [this] { return m_visitTold; });
    if (!started && !m_visitTold) {
        Context().ShowLastErrorOf(this, ReadFailureName(), true);
    }
}

void CTriggerConfig::ShowForm() {
    const auto found = m_rows.find(m_picked);
    if (found != m_rows.end() && m_trigger.WasRead()) {
        doSetTriggerRow(found->second, m_trigger.Get(), m_picked);
    }
}

void CTriggerConfig::doSetTriggerRow(int row, const NET_DVR_ALARMOUT_PARAM& parameters, int position) {
    const STriggerRow shown =
        TriggerRecordRules::Row(parameters, position, m_moduleInfo, Context().Services().AlarmNames());
    m_rows[shown.index] = row;
    CTableView* table = m_ui->m_pTableView;
    table->SetText(row, kTriggerColNumber, shown.number);
    table->SetUserDefineData(row, kTriggerColNumber, shown.index, Qt::UserRole);
    table->SetText(row, kTriggerColName, shown.name);
    table->SetText(row, kTriggerColDelay, shown.delay);
    if (m_moduleInfo) {
        if (!shown.status.isNull()) {
            table->SetText(row, kTriggerColStatus, shown.status);
        }
        table->SetText(row, kTriggerColAddress, shown.address);
        table->SetText(row, kTriggerColChannel, shown.channel);
        table->SetText(row, kTriggerColType, shown.type);
    }
    auto* settings = new CAlarmPushButton(tr("Settings"));
    settings->m_iButtonId = shown.index;
    connect(settings, &CAlarmPushButton::buttonClicked, this, &CTriggerConfig::OnTriggerSettings);
    table->SetItemWidget(row, kTriggerColSettings, settings);
}

void CTriggerConfig::OnTriggerDoubleClicked(const QModelIndex& index) {
    if (!index.isValid()) {
        return;
    }
    OnTriggerSettings(m_ui->m_pTableView->GetUserDefineData(index.row(), kTriggerColNumber, Qt::UserRole).toInt());
}

void CTriggerConfig::OnTriggerSettings(int index) {
    m_picked = index;
    // The dialog starts from the events a refresh is still bringing in.
    if (m_eventReader != nullptr) {
        m_eventReader->wait();
    }
    CTriggerSettings dialog(this);
    dialog.SetPageContext(Context());
    dialog.ShowConfig(index);
    connect(&dialog, &CTriggerSettings::AlarmOutSaved, this, &CTriggerConfig::OnUpdateRowByChannel);
    CModalSeam::ExecDialog(dialog);
}

void CTriggerConfig::OnUpdateRowByChannel(int iChannel) {
    if (m_rows.find(iChannel) == m_rows.end() || Context().Hub() == nullptr) {
        return;
    }
    // The saved trigger is the one picked now; the hub's copy, which the
    // save made the panel's, answers its read.
    m_picked = iChannel;
    ShowPoint();
}

void CTriggerConfig::OnModuleNo() {
    CExternalModuleNumber dialog(MODULE_NO_TRIGGER, Context().Hub(), this);
    connect(&dialog, &CExternalModuleNumber::TriggerSaved, this, &CTriggerConfig::OnUpdateRowByChannel);
    CModalSeam::ExecDialog(dialog);
}

void CTriggerConfig::OnRefresh() {
    InitUIControl(1);
    CDevConfigUnify* hub = Context().Hub();
    if (hub == nullptr) {
        return;
    }
    const AlarmTriggerEventConfig& events = hub->GetAlarmHostAbility().TriggerEventConfig;
    if (!(events.overallEventTriggerAlarmoutOn || events.overallEventTriggerAlarmoutOff ||
          events.subsystemEventTriggerAlarmoutOn || events.subsystemEventTriggerAlarmoutOff)) {
        return;
    }
    RereadTriggerEvents();
}

void CTriggerConfig::RereadTriggerEvents() {
    // Only so the settings dialog starts from what the panel holds now; the
    // answers are not shown and a failure is the dialog's to tell.
    m_eventReader.reset(new (std::nothrow) ConfigWithDevThread());
    if (m_eventReader == nullptr || m_count <= 0) {
        return;
    }
    m_eventReader->SetConfigUnify(Context().Hub());
    QList<int> triggers;
    for (int trigger = 0; trigger < m_count; ++trigger) {
        triggers << trigger;
    }
    m_eventReader->RereadRecords<EventTrigTriggerOut>(triggers);
}

}  // namespace YKConfig
