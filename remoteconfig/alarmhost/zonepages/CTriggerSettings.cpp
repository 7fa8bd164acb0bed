#include "zonepages/CTriggerSettings.h"

#include "zonepages/EventListSteps.h"

#include <QHeaderView>
#include <QPushButton>
#include <QStringList>

#include "CDevConfigUnify.h"
#include "Message/CBusinessInterfaceMgr.h"
#include "Message/CErrorInfoMgr.h"
#include "Public/CModalSeam.h"
#include "Public/Layout/CPageStackFitter.h"
#include "Public/Table/CTableView.h"
#include "Public/Validator/CIntValidator.h"
#include "Public/Validator/CRegExpValidator.h"
#include "YKConfigPageHelper.h"
#include "common/AlarmHostPageHelper.h"
#include "common/CCopyToUI.h"
#include "common/CheckListMask.h"
#include "ui_TriggerSettings.h"
#include "zonepages/EventMaskRules.h"
#include "zonepages/TriggerRecordRules.h"

namespace YKConfig {

namespace {

constexpr int kTriggerSettingsWidth = 340;
constexpr int kTriggerSettingsSmallHeight = 156;
constexpr int kTriggerSettingsEventHeight = 500;

// The text of a failed save with the library's last error after it; the
// prefix alone when the library has no text for the error.
QString TriggerSaveFailure(const QString& prefix) { return prefix + CErrorInfoMgr::GetErrorInfo(); }

}  // namespace

CTriggerSettings::CTriggerSettings(QWidget* parent)
    : CRecordPage(parent, true, true, true, true, true), m_ui(std::make_unique<Ui_CTriggerSettings>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    SetTitle(tr("Trigger Parameters Settings"));
    SetShowCloseBtn(true);
    SetOKBtnBehavior(false);
    SetConfirmBtnText(tr("Apply"));
    SetLeftBtnText(tr("Copy to..."));
    SetBottomFixLocation(true);
    for (CTableView* list : {m_ui->m_ptreeView_SubsystemEvent, m_ui->m_ptreeView_GlobalEvent}) {
        list->SetHeaderLabel(0, tr("Select All"));
        list->SetHeaderCheckState(0, false);
    }
    m_ui->m_pTabWidgetEvent->setCurrentIndex(0);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CTriggerSettings::OnSlotApply);
    connect(this, &CBaseDialog::SignalLeftBtnClicked, this, &CTriggerSettings::OnBtnCopyClicked);
    // The form is laid out for a smaller font than the program's.
    CPageStackFitter::FitPage(this);
}

CTriggerSettings::~CTriggerSettings() = default;

void CTriggerSettings::InitUIControl() {
    CDevConfigUnify* hub = Context().Hub();
    if (hub == nullptr) {
        return;
    }
    const AlarmHostAbility& ability = hub->GetAlarmHostAbility();
    m_ui->m_plineEdit_AlarmOutName->setValidator(new CRegExpValidator(TriggerRecordRules::kNameBytes, this));
    const MinMaxAttributeElement& delay = ability.Trigger.TriggerConfig.outputDelay;
    m_delayMin = delay.m_nMin;
    m_delayMax = delay.m_nMax;
    m_ui->m_plineEdit_AlarmOutDelayTime->setValidator(
        new CIntValidator(static_cast<int>(m_delayMin), static_cast<int>(m_delayMax), this));
    m_ui->m_plineEdit_AlarmOutDelayTime->setToolTip(
        tr("Delay Time ranges from %1s to %2s.").arg(m_delayMin).arg(m_delayMax));

    const AlarmTriggerEventConfig& events = ability.TriggerEventConfig;
    m_switchOn = events.overallEventTriggerAlarmoutOn || events.subsystemEventTriggerAlarmoutOn;
    m_switchOff = events.overallEventTriggerAlarmoutOff || events.subsystemEventTriggerAlarmoutOff;
    if (!HasEventPart()) {
        m_ui->m_pLabelTriggedStyle->hide();
        m_ui->m_pComboBoxTriggedStyle->hide();
        m_ui->m_pTabWidgetEvent->hide();
        SetFixedSizeWithMargin(kTriggerSettingsWidth, kTriggerSettingsSmallHeight);
        return;
    }
    {
        const QSignalBlocker quiet(m_ui->m_pComboBoxTriggedStyle);
        m_ui->m_pComboBoxTriggedStyle->clear();
        if (m_switchOn) {
            m_ui->m_pComboBoxTriggedStyle->addItem(tr("On"), static_cast<int>(TriggerOn));
        }
        if (m_switchOff) {
            m_ui->m_pComboBoxTriggedStyle->addItem(tr("Off"), static_cast<int>(TriggerOff));
        }
        m_ui->m_pComboBoxTriggedStyle->setCurrentIndex(0);
        m_style = m_ui->m_pComboBoxTriggedStyle->itemData(0).toInt();
    }
    connect(m_ui->m_pComboBoxTriggedStyle, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CTriggerSettings::currentTriggedStyleIndexChanged, Qt::UniqueConnection);
    {
        const QSignalBlocker quiet(m_ui->m_pComboBox_SubsystemNo);
        std::vector<QString> texts;
        std::vector<QVariant> numbers;
        for (const int number : EventMaskRules::SubsystemNumbers(ability.SubSystem.subSystemNo.m_options)) {
            texts.push_back(QString::number(number));
            numbers.emplace_back(number);
        }
        InitCombox(m_ui->m_pComboBox_SubsystemNo, texts, numbers);
    }
    const CAlarmDeviceNameResource* names = Context().Services().AlarmNames();
    FillEventList(
        m_ui->m_ptreeView_SubsystemEvent,
        EventMaskRules::Rows(events.supportSubsystemEvent.m_options, EventMaskRules::TriggerSubsystemEvents(), names));
    FillEventList(m_ui->m_ptreeView_GlobalEvent, EventMaskRules::Rows(events.supportOverallEvent.m_options,
                                                                      EventMaskRules::TriggerOverallEvents(), names));
    SetFixedSizeWithMargin(kTriggerSettingsWidth, kTriggerSettingsEventHeight);
}

void CTriggerSettings::ShowConfig(int index) {
    InitUIControl();
    m_index = index;
    CDevConfigUnify* hub = Context().Hub();
    m_params = std::make_unique<CRecordSlot<TriggerConfig>>(hub, index);
    m_events = std::make_unique<CRecordSlot<EventTrigTriggerOut>>(hub, index);
    if (m_params->Read().ok()) {
        m_paramRecord = m_params->Get();
        m_ui->m_pLineEdit_AlarmOut->setText(QString::number(index + 1));
        m_ui->m_pLineEdit_AlarmOut->setEnabled(false);
        ShowDeviceText(m_ui->m_plineEdit_AlarmOutName, TriggerRecordRules::Name(m_paramRecord));
        m_ui->m_plineEdit_AlarmOutDelayTime->setText(TriggerRecordRules::DelayText(m_paramRecord));
    }
    if (!HasEventPart() || !m_events->Read().ok()) {
        return;
    }
    m_eventsRead = true;
    m_eventRecord = m_events->Get();
    ShowTriggerGlobalEventState();
    {
        const QSignalBlocker quiet(m_ui->m_pComboBox_SubsystemNo);
        m_ui->m_pComboBox_SubsystemNo->setCurrentIndex(0);
    }
    m_subsystemIndex = 0;
    ShowTriggerSubsystemEvent(0);
    connect(m_ui->m_pComboBox_SubsystemNo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CTriggerSettings::currentSubsystemIndexChanged, Qt::UniqueConnection);
}

void CTriggerSettings::ShowMasks(CTableView* list, uint32_t shown, uint32_t opposite) {
    list->header()->setSectionsClickable(EventMaskRules::HeaderClickable(opposite));
    const std::vector<SEventRowState> states = EventMaskRules::Shown(CheckListValues(list), shown, opposite);
    for (size_t row = 0; row < states.size(); ++row) {
        const int r = static_cast<int>(row);
        list->SetCheckState(r, 0, states[row].ticked);
        const int flags = states[row].enabled ? (Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled)
                                              : static_cast<int>(Qt::ItemIsSelectable);
        list->SetFlags(r, 0, flags);
    }
}

void CTriggerSettings::ShowTriggerGlobalEventState() {
    const int opposite = m_style == TriggerOn ? TriggerOff : TriggerOn;
    ShowMasks(m_ui->m_ptreeView_GlobalEvent, EventMaskRules::TriggerMask(m_eventRecord, 0, m_style),
              EventMaskRules::TriggerMask(m_eventRecord, 0, opposite));
}

void CTriggerSettings::ShowTriggerSubsystemEvent(int subsystemIndex) {
    const int opposite = m_style == TriggerOn ? TriggerOff : TriggerOn;
    // An index without a mask shows nothing ticked and takes nothing.
    const int number = subsystemIndex + 1;
    ShowMasks(m_ui->m_ptreeView_SubsystemEvent, EventMaskRules::TriggerMask(m_eventRecord, number, m_style),
              EventMaskRules::TriggerMask(m_eventRecord, number, opposite));
}

void CTriggerSettings::SaveTriggerSubsystemEventStatus(int iSubsystemNo) {
    const int number = iSubsystemNo + 1;
    if (!EventMaskRules::HasMask(number) || m_ui->m_pComboBox_SubsystemNo->count() == 0) {
        return;
    }
    EventMaskRules::SetTriggerMask(m_eventRecord, number, m_style,
                                   MaskFromCheckList(m_ui->m_ptreeView_SubsystemEvent,
                                                     EventMaskRules::TriggerMask(m_eventRecord, number, m_style)));
}

void CTriggerSettings::SaveEventTrigStatus() {
    SaveTriggerSubsystemEventStatus(m_subsystemIndex);
    EventMaskRules::SetTriggerMask(
        m_eventRecord, 0, m_style,
        MaskFromCheckList(m_ui->m_ptreeView_GlobalEvent, EventMaskRules::TriggerMask(m_eventRecord, 0, m_style)));
}

void CTriggerSettings::currentTriggedStyleIndexChanged(int index) {
    if (m_eventsRead) {
        SaveEventTrigStatus();
    }
    m_style = m_ui->m_pComboBoxTriggedStyle->itemData(index).toInt();
    if (m_eventsRead) {
        ShowTriggerGlobalEventState();
        ShowTriggerSubsystemEvent(m_subsystemIndex);
    }
}

void CTriggerSettings::currentSubsystemIndexChanged(int index) {
    SaveTriggerSubsystemEventStatus(m_subsystemIndex);
    m_subsystemIndex = m_ui->m_pComboBox_SubsystemNo->itemData(index).toInt() - 1;
    ShowTriggerSubsystemEvent(m_subsystemIndex);
}

bool CTriggerSettings::SaveConfig() {
    if (m_ui->m_pLineEdit_AlarmOut->text().toInt() < 1) {
        return true;
    }
    TriggerRecordRules::Store(m_paramRecord, m_ui->m_plineEdit_AlarmOutName->text(),
                              m_ui->m_plineEdit_AlarmOutDelayTime->text());
    if (HasEventPart() && m_eventsRead) {
        SaveEventTrigStatus();
    }
    return true;
}

void CTriggerSettings::PutIntoHub() {
    m_params->Put(m_paramRecord);
    m_events->Put(m_eventRecord);
}

void CTriggerSettings::OnSlotApply() {
    if (!m_params) {
        done(QDialog::Accepted);
        return;
    }
    SaveConfig();
    PutIntoHub();
    QStringList failures;
    const SSlotSendResult params = m_params->Send();
    if (params.state == ESlotSend::Sent) {
        emit AlarmOutSaved(m_index);
    } else if (params.state == ESlotSend::Failed) {
        failures << TriggerSaveFailure(tr("Save trigger parameters failed."));
    }
    if (HasEventPart() && m_events->Send().state == ESlotSend::Failed) {
        failures << TriggerSaveFailure(tr("Save event trig trigger parameters failed."));
    }
    if (!failures.isEmpty()) {
        Context().Inform(this, failures.join(QLatin1Char('\n')));
    }
    done(QDialog::Accepted);
}

void CTriggerSettings::OnBtnCopyClicked() {
    CDevConfigUnify* hub = Context().Hub();
    if (hub == nullptr || !m_params) {
        return;
    }
    SaveConfig();
    // The copy starts from the hub's working copy of this trigger: the
    // edits go there, not to the panel. A record this dialog could not read
    // is left to the copy to read itself, so its zeros never reach the
    // targets.
    // Staged through copies of the slots: the dialog's own keep what they
    // read for its Apply.
    CRecordSlot<TriggerConfig> params = *m_params;
    CRecordSlot<EventTrigTriggerOut> events = *m_events;
    if (params.WasRead()) {
        params.Put(m_paramRecord);
        params.Stage();
    }
    if (HasEventPart() && m_eventsRead) {
        events.Put(m_eventRecord);
        events.Stage();
    }
    {
        CCopyToUI copy(hub, this);
        copy.SetCopyParams(COPY_TO_TRIGGER, m_index);
        connect(&copy, &CCopyToUI::CopyTo, this, &CTriggerSettings::AlarmOutSaved, Qt::DirectConnection);
        CModalSeam::ExecDialog(copy);
    }
    // This trigger stays as the panel holds it until Apply.
    params.Reset();
    if (HasEventPart()) {
        events.Reset();
    }
}

}  // namespace YKConfig
