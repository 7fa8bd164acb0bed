/*
 * Edits one siren of an alarm panel at a time, from two records: the enable record, which holds a
 * flag for each siren, and the picked siren's own record. ShowWnd loads the event names and calls
 * InitUIControl, which fills the siren box, event lists and subsystem box in that order and only
 * then reads the first siren. Picking another siren runs ShowPoint again, and ShowForm spreads
 * what was read over the widgets and ticks the lists. On Apply, FormFromWidgets checks and stores
 * the form into both slots and SendSlots sends them one after the other. Both event masks live in
 * the siren record, where subsystem number 0 addresses the panel-wide one.
 */
#include "zonepages/CSirenConfig.h"

#include "zonepages/EventListSteps.h"

#include <QHeaderView>
#include <QPushButton>
#include <QStringList>

#include "CDevConfigUnify.h"
#include "Message/CBusinessInterfaceMgr.h"
#include "Message/CErrorInfoMgr.h"
#include "Public/CSingleton.h"
#include "Public/Table/CTableView.h"
#include "Public/Validator/CIntValidator.h"
#include "Public/Validator/CRegExpValidator.h"
#include "YKConfigPageHelper.h"
#include "common/AlarmHostPageHelper.h"
#include "common/CAlarmDeviceAbilityHelper.h"
#include "common/CAlarmDeviceNameResource.h"
#include "common/CheckListMask.h"
#include "ui_SirenConfig.h"
#include "zonepages/EventMaskRules.h"
#include "zonepages/SirenPageRules.h"

namespace YKConfig {

namespace {

// The index is looked up on each call because the tab may already be gone from an earlier visit,
// when indexOf gives -1. QTabWidget::removeTab does not delete the page widget, so the form's
// pointers to it and its lists stay valid.
void RemoveSirenTab(QTabWidget* tabs, QWidget* tab) {
    const int at = tabs->indexOf(tab);
    if (at >= 0) {
        tabs->removeTab(at);
    }
}

// "Save <name> failed." in the message service's words, with the
// library's last error.
QString SirenSaveFailure(const QString& name) {
    return CBusinessInterfaceMgr::tr("Save ") + name + CBusinessInterfaceMgr::tr(" failed") +
           CBusinessInterfaceMgr::tr(".") + CErrorInfoMgr::GetErrorInfo();
}

}  // namespace

// Both slots ask PickedAny first, so an empty siren box reads nothing. The siren slot counts
// points from 1 while the box's data counts from 0: PickedSiren() 0 is asked for as point 1. The
// flag in the enable record is addressed by the number from 0, without the shift.
CSirenConfig::CSirenConfig(QWidget* parent)
    : CRecordPage(parent, false, false, false, false, true),
      m_ui(std::make_unique<Ui_CSirenConfig>()),
      m_enable(AddSlot<EnableConfig>(-1, [this] { return PickedAny(); })),
      m_siren(AddPointSlot<SirenConfig>([this] { return PickedSiren() + 1; }, [this] { return PickedAny(); })) {
    m_ui->setupUi(GetSetUpUiWidget());
    m_ui->m_plineEdit_SirenName->setValidator(new CRegExpValidator(SirenPageRules::kNameBytes, this));
    // The 0 to 0 range is only a start; InitUIControl sets the panel's range on this same
    // validator, so the edit never needs another one.
    m_delayValidator = new CIntValidator(0, 0, this);
    m_ui->m_plineEdit_SirenDelayTime->setValidator(m_delayValidator);
    connect(m_ui->m_pPushButtonApply, &QPushButton::clicked, this, &CSirenConfig::OnSlotApply);
}

CSirenConfig::~CSirenConfig() = default;

QPushButton* CSirenConfig::ApplyButton() { return m_ui->m_pPushButtonApply; }

bool CSirenConfig::PickedAny() const { return m_ui->m_pcomboBox_SirenNo->currentIndex() >= 0; }

// 0 means the first siren as well as no siren at all; a caller that has to tell them apart asks
// PickedAny.
int CSirenConfig::PickedSiren() const { return PickedAny() ? m_ui->m_pcomboBox_SirenNo->currentData().toInt() : 0; }

QString CSirenConfig::ReadFailureNameOf(int configId) const {
    return configId == CRecordSlot<EnableConfig>::ConfigId() ? tr("siren enable") : tr("siren");
}

// The names come first because InitUIControl builds the event rows with them. The result is true
// even without a hub or after a failed read, so it does not say that a siren is on show.
bool CSirenConfig::ShowWnd() {
    // Names in the language loaded now.
    if (CAlarmDeviceNameResource* names = Context().Services().AlarmNames()) {
        names->Init();
    }
    InitUIControl();
    return true;
}

// CheckUIData and FormFromWidgets both go by this, so a delay the panel does not offer is neither
// refused for its text nor stored as if it had been entered.
bool CSirenConfig::DelayShown() const {
    return !m_ui->m_plineEdit_SirenDelayTime->isHidden() && m_ui->m_plineEdit_SirenDelayTime->isEnabled();
}

// 0 means that no subsystem is picked. The same number selects the panel-wide mask in SirenMask
// and SetSirenMask, so callers must test for at least 1 before passing it on.
int CSirenConfig::CurrentSubsystem() const {
    const QComboBox* box = m_ui->combSubsystem;
    return box->currentIndex() >= 0 ? box->currentData().toInt() : 0;
}

bool CSirenConfig::InitUIControl() {
    // Lowered for as long as the lists are being rebuilt: ShowForm then fills the plain fields but
    // ticks nothing, and does not touch the hub for its capability.
    m_prepared = false;
    CDevConfigUnify* hub = Context().Hub();
    if (hub == nullptr) {
        return true;
    }
    const AlarmSirenConfig& ability = hub->GetAlarmHostAbility().SirenConfig;
    m_delayMin = ability.outputDelay.m_nMin;
    m_delayMax = ability.outputDelay.m_nMax;
    const bool delay = ability.outputDelay.m_bCapable;
    m_ui->m_pLabel_SirenDelayTime->setVisible(delay);
    m_ui->m_plineEdit_SirenDelayTime->setVisible(delay);
    if (delay) {
        m_delayValidator->setRange(static_cast<int>(m_delayMin), static_cast<int>(m_delayMax));
        m_ui->m_plineEdit_SirenDelayTime->setToolTip(SirenPageRules::DelayRangeText(m_delayMin, m_delayMax));
    }

    // The box is filled with its signal cut off, or every index change on the way would read a
    // siren from the panel before the event lists exist.
    disconnect(m_ui->m_pcomboBox_SirenNo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &CSirenConfig::OnSirenCboIndexChanged);
    const CAlarmDeviceAbilityHelper* counts = hub->GetAlarmDevAbilityHepler();
    // Without the helper the count is 0: the box stays empty, PickedAny is false and neither slot
    // is read.
    const int sirens = counts != nullptr ? counts->GetSirenNum() : 0;
    InitCombox(m_ui->m_pcomboBox_SirenNo, sirens, 0);
    if (sirens > 0) {
        m_ui->m_pcomboBox_SirenNo->setCurrentIndex(0);
    }
    connect(m_ui->m_pcomboBox_SirenNo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CSirenConfig::OnSirenCboIndexChanged, Qt::UniqueConnection);

    // The rows must exist before the ticks. These four calls fill or empty the lists;
    // InitSubSystemEvent and InitGlobalEvent below tick them.
    AbilityGlobalOnEvent();
    AbilitySubSystemOnEvent();
    AbilityGlobalOffEvent();
    AbilitySubSystemOffEvent();

    // Comes before InitSubSystemEvent, which needs a picked subsystem to know whose mask to tick.
    InitSystemNumber();
    InitSubSystemEvent();
    InitGlobalEvent();
    // InitSubSystemEvent may have removed this tab, and then no subsystem needs watching. Where
    // InitSystemNumber has already made the connection, the unique flag keeps it single.
    if (m_ui->tabEventTrigger->indexOf(m_ui->SubSystemEvent) >= 0) {
        connect(m_ui->combSubsystem, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &CSirenConfig::OnSubsystemChanged, Qt::UniqueConnection);
        if (m_ui->combSubsystem->count() > 0) {
            m_ui->combSubsystem->setCurrentIndex(0);
        }
    }
    // With both tabs removed, the empty tab frame is hidden too.
    m_ui->tabEventTrigger->setVisible(m_ui->tabEventTrigger->count() > 0);
    m_prepared = true;
    // The lists stand now: the first siren's read ticks them.
    ShowPoint();
    return true;
}

// Builds rows only. Which of them are ticked depends on the siren record and is left to
// TickGlobalList, so the rows can stay while sirens are changed.
void CSirenConfig::AbilityGlobalOnEvent() {
    const AlarmSirenConfig& ability = Context().Hub()->GetAlarmHostAbility().SirenConfig;
    FillEventList(m_ui->treeGlobalTriggerOn,
                  EventMaskRules::Rows(ability.overallEventTriggerSirenOn.m_options,
                                       EventMaskRules::SirenOverallOnEvents(), Context().Services().AlarmNames()));
}

void CSirenConfig::AbilitySubSystemOnEvent() {
    const AlarmSirenConfig& ability = Context().Hub()->GetAlarmHostAbility().SirenConfig;
    FillEventList(m_ui->treeSubsystemTriggerOn,
                  EventMaskRules::Rows(ability.subsystemEventTriggerSirenOn.m_options,
                                       EventMaskRules::SirenSubsystemOnEvents(), Context().Services().AlarmNames()));
}

void CSirenConfig::AbilityGlobalOffEvent() { m_ui->treeGlobalTriggerOff->Clear(); }

void CSirenConfig::AbilitySubSystemOffEvent() { m_ui->treeSubSystemTriggerOff->Clear(); }

// Each entry carries its subsystem number as data, so CurrentSubsystem returns the number and not
// the position: with the numbers 1, 2 and 5, the third entry gives 5. The signal is cut off while
// filling, because OnSubsystemChanged would tick the list for a half-filled box.
void CSirenConfig::InitSystemNumber() {
    CDevConfigUnify* hub = Context().Hub();
    disconnect(m_ui->combSubsystem, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &CSirenConfig::OnSubsystemChanged);
    std::vector<QString> texts;
    std::vector<QVariant> numbers;
    for (const int number :
         EventMaskRules::SubsystemNumbers(hub->GetAlarmHostAbility().SubSystem.subSystemNo.m_options)) {
        texts.push_back(QString::number(number));
        numbers.emplace_back(number);
    }
    InitCombox(m_ui->combSubsystem, texts, numbers);
    connect(m_ui->combSubsystem, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CSirenConfig::OnSubsystemChanged, Qt::UniqueConnection);
}

void CSirenConfig::TickSubsystemList() {
    const int subsystem = CurrentSubsystem();
    // Going on with 0 would show the panel-wide mask in the subsystem's list.
    if (subsystem < 1) {
        return;
    }
    ShowMaskInCheckList(m_ui->treeSubsystemTriggerOn, EventMaskRules::SirenMask(m_siren.Get(), subsystem));
}

void CSirenConfig::TickGlobalList() {
    // Subsystem number 0 asks for the panel-wide mask.
    ShowMaskInCheckList(m_ui->treeGlobalTriggerOn, EventMaskRules::SirenMask(m_siren.Get(), 0));
}

// Runs on every visit and again for each subsystem picked. With neither list offered the whole tab
// goes; with one of them, only that list and its label are shown.
void CSirenConfig::InitSubSystemEvent() {
    const AlarmSirenConfig& ability = Context().Hub()->GetAlarmHostAbility().SirenConfig;
    const bool on = ability.subsystemEventTriggerSirenOn.m_bCapable;
    const bool off = ability.subsystemEventTriggerSirenOff.m_bCapable;
    if (!on && !off) {
        RemoveSirenTab(m_ui->tabEventTrigger, m_ui->SubSystemEvent);
        return;
    }
    m_ui->labelSubSystemTriggerOn->setVisible(on);
    m_ui->treeSubsystemTriggerOn->setVisible(on);
    if (on) {
        m_ui->treeSubsystemTriggerOn->setHeaderHidden(true);
        m_ui->treeSubsystemTriggerOn->ShowGridLine(false);
        // The ticks come from the siren slot's record, so no further read of the panel is needed
        // when the subsystem changes.
        TickSubsystemList();
    }
    m_ui->labelSubSystemTriggerOff->setVisible(off);
    m_ui->treeSubSystemTriggerOff->setVisible(off);
}

// The panel-wide twin of InitSubSystemEvent. It does not depend on the picked subsystem, so a
// visit runs it once and later ticking is done by ShowForm.
void CSirenConfig::InitGlobalEvent() {
    const AlarmSirenConfig& ability = Context().Hub()->GetAlarmHostAbility().SirenConfig;
    const bool on = ability.overallEventTriggerSirenOn.m_bCapable;
    const bool off = ability.overallEventTriggerSirenOff.m_bCapable;
    if (!on && !off) {
        RemoveSirenTab(m_ui->tabEventTrigger, m_ui->GlobalEvent);
        return;
    }
    m_ui->labelGlobalTriggerOn->setVisible(on);
    m_ui->treeGlobalTriggerOn->setVisible(on);
    if (on) {
        m_ui->treeGlobalTriggerOn->setHeaderHidden(true);
        m_ui->treeGlobalTriggerOn->ShowGridLine(false);
        TickGlobalList();
    }
    m_ui->labelGlobalTriggerOff->setVisible(off);
    m_ui->treeGlobalTriggerOff->setVisible(off);
}

void CSirenConfig::OnSirenCboIndexChanged(int index) {
    // An index of -1 is what the box reports once it is emptied; there is no siren to read then.
    if (Context().Hub() == nullptr || index < 0) {
        return;
    }
    ShowPoint();
}

// The two records are judged separately: when only the enable record was read, the check box is
// still brought up to date while name, delay and lists stay as they are.
void CSirenConfig::ShowForm() {
    if (m_enable.WasRead()) {
        m_ui->m_pCheckBoxSiensEnable->setChecked(SirenPageRules::Enabled(m_enable.Get(), PickedSiren()));
    }
    if (!m_siren.WasRead()) {
        return;
    }
    ShowDeviceText(m_ui->m_plineEdit_SirenName, SirenPageRules::Name(m_siren.Get()));
    m_ui->m_plineEdit_SirenDelayTime->setText(SirenPageRules::DelayText(m_siren.Get()));
    // m_prepared is raised only by an InitUIControl that found a hub and built the lists, which is
    // what lets the next lines use both.
    if (m_prepared) {
        const AlarmSirenConfig& ability = Context().Hub()->GetAlarmHostAbility().SirenConfig;
        if (ability.subsystemEventTriggerSirenOn.m_bCapable) {
            TickSubsystemList();
        }
        if (ability.overallEventTriggerSirenOn.m_bCapable) {
            TickGlobalList();
        }
    }
}

void CSirenConfig::OnSubsystemChanged(int) { InitSubSystemEvent(); }

// Checks the name first and the delay second, and returns the first refusal with the widget it
// concerns. A delay that is hidden or disabled passes whatever its text is.
SPageRefusal CSirenConfig::CheckUIData() const {
    const QString refused = SirenPageRules::NameRefusal(m_ui->m_plineEdit_SirenName->text());
    if (!refused.isEmpty()) {
        return {m_ui->m_plineEdit_SirenName, refused};
    }
    if (!DelayShown() ||
        SirenPageRules::DelayInRange(m_ui->m_plineEdit_SirenDelayTime->text(), m_delayMin, m_delayMax)) {
        return {};
    }
    return {m_ui->m_plineEdit_SirenDelayTime, SirenPageRules::DelayRangeText(m_delayMin, m_delayMax)};
}

void CSirenConfig::OnSlotApply() { Save(); }

SPageRefusal CSirenConfig::FormFromWidgets() {
    const SPageRefusal refusal = CheckUIData();
    // Both checks are done before either slot is touched, so a refused form leaves no half-stored
    // edit behind.
    if (refusal.Refused()) {
        return refusal;
    }
    const int siren = PickedSiren();
    // The record is shared by all sirens. Working on a copy of the whole and changing only this
    // siren's flag leaves the other sirens' flags as they were read.
    NET_DVR_ALARMHOST_ENABLECFG enable = m_enable.Get();
    const Qt::CheckState ticked = m_ui->m_pCheckBoxSiensEnable->checkState();
    // A flag left as shown keeps its byte: the panel may hold any value
    // there, which the box shows as off.
    if (ticked != Qt::PartiallyChecked && (ticked == Qt::Checked) != SirenPageRules::Enabled(enable, siren)) {
        SirenPageRules::SetEnabled(enable, siren, ticked == Qt::Checked);
    }
    m_enable.Put(enable);

    // Starts from the record as read, so a mask whose list is not offered, and the masks of the
    // subsystems not picked, go back unchanged.
    NET_DVR_SIREN_PARAM record = m_siren.Get();
    SirenPageRules::Store(record, m_ui->m_plineEdit_SirenName->text(), m_ui->m_plineEdit_SirenDelayTime->text(),
                          DelayShown());
    const AlarmSirenConfig& ability = Context().Hub()->GetAlarmHostAbility().SirenConfig;
    const int subsystem = CurrentSubsystem();
    // The test for at least 1 matters here: SetSirenMask with 0 would write the subsystem list's
    // ticks into the panel-wide mask.
    if (ability.subsystemEventTriggerSirenOn.m_bCapable && subsystem >= 1) {
        EventMaskRules::SetSirenMask(record, subsystem, MaskFromCheckList(m_ui->treeSubsystemTriggerOn, 0));
    }
    if (ability.overallEventTriggerSirenOn.m_bCapable) {
        EventMaskRules::SetSirenMask(record, 0, MaskFromCheckList(m_ui->treeGlobalTriggerOn, 0));
    }
    m_siren.Put(record);
    return {};
}

// Both outcomes can be true at once. If the enable record is sent and the siren record fails,
// changed and failed are both set and the box holds a single line, the siren's. A slot that had
// nothing to send counts as neither.
CRecordPage::SPageSent CSirenConfig::SendSlots() {
    SPageSent outcome;
    QStringList failures;
    // Each failure is worded as it happens, before the next send replaces
    // the last error.
    auto send = [&](auto& slot, const QString& name) {
        const SSlotSendResult sent = slot.Send();
        if (sent.state == ESlotSend::Failed) {
            failures << SirenSaveFailure(name);
        }
        outcome.changed = outcome.changed || sent.state == ESlotSend::Sent;
    };
    send(m_enable, tr("siren enable"));
    send(m_siren, tr("siren"));
    if (!failures.isEmpty()) {
        outcome.failed = true;
        // One box with a line for each failure, shown after both sends, so no open message holds
        // up the second one.
        Context().Inform(this, failures.join(QLatin1Char('\n')));
    }
    return outcome;
}

}  // namespace YKConfig
