#include "alarm/CAuxAlarmCfg.h"

#include <cstring>
#include <new>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "CDevConfigUnify.h"
#include "CYKRemErrorCode.h"
#include "RecordSlot.h"
#include "Public/CModalSeam.h"
#include "Public/Schedule/ScheduleWidget.h"
#include "Public/Validator/CDeviceRegExpValidator.h"
#include "YKConfigPageHelper.h"
#include "YKRemOutputDebug.h"
#include "alarm/CAuxAlarmAction.h"
#include "alarm/CAuxAlarmRules.h"
#include "request/CCapabilityApp.h"
#include "event/CEventLinkageRules.h"
#include "ui_AuxAlarmCfg.h"

namespace YKConfig {

namespace {

constexpr int kAuxAbilityChannel = 1;

}  // namespace

CAuxAlarmCfg::CAuxAlarmCfg(QWidget* parent)
    : CRecordPage(parent, false, false, false, false, true),
      m_ui(std::make_unique<Ui_AuxAlarmCfg>()),
      m_aux(AddSlot<AuxAlarmConfig>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    connect(m_ui->m_pBtnSaveAuxAlarm, &QPushButton::clicked, this, &CAuxAlarmCfg::OnSlotApply);
    connect(m_ui->m_pcomboBox_AlarmInput, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CAuxAlarmCfg::OnWirelessChanged);
    connect(m_ui->m_pcomboBox_AlarmType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CAuxAlarmCfg::OnAlarmTypeChanged);
    connect(m_ui->m_ppushButton_ActionSet, &QPushButton::clicked, this, &CAuxAlarmCfg::OnActionSet);
    connect(m_ui->m_pcheckBox_EnableAlarm, &QCheckBox::stateChanged, this, &CAuxAlarmCfg::ChangeAuxAlarmStats);
    connect(m_ui->m_pcomboBox_PirSchedule, &CScheduleComBoBox::ShowDialog, this, &CAuxAlarmCfg::OnShowPIRTemp);
}

CAuxAlarmCfg::~CAuxAlarmCfg() = default;

QPushButton* CAuxAlarmCfg::ApplyButton() { return m_ui->m_pBtnSaveAuxAlarm; }

std::unique_ptr<NET_IPC_AUX_ALARMCFG> CAuxAlarmCfg::ReadRecord() const {
    if (!m_aux.WasRead()) {
        return nullptr;
    }
    return std::make_unique<NET_IPC_AUX_ALARMCFG>(m_aux.Get());
}

void CAuxAlarmCfg::HandToHub(const NET_IPC_AUX_ALARMCFG& record) {
    // A record that could not be read is never written back.
    if (m_aux.WasRead()) {
        m_aux.Put(record);
        m_aux.Stage();
    }
}

bool CAuxAlarmCfg::ShowWnd() {
    if (m_pDevConfigUnify == nullptr) {
        return false;
    }
    m_bSuppress = true;
    m_iCurrentType = CAuxAlarmRules::kPir;
    // The edits of the last show that were never applied go.
    m_aux.Reset();
    CRecordPage::ShowWnd();
    BuildKinds();
    ShowCurrentKind();
    ChangeAuxAlarmStats(0);
    return true;
}

void CAuxAlarmCfg::BuildKinds() {
    AlarmAbility fresh;
    unsigned int error = 0;
    if (!CCapabilityApp::GetAlarmAbility(fresh, error, m_pDevConfigUnify->GetUserID(), {kAuxAbilityChannel})) {
        fresh = AlarmAbility();
    }
    m_struAlarmAbility = fresh;

    // The validator of an earlier show goes with its replacement.
    const QValidator* old = m_ui->m_plineEdit_AlarmName->validator();
    m_ui->m_plineEdit_AlarmName->setValidator(
        new CDeviceRegExpValidator(NET_IPC_AUX_ALARM_NAME_LEN, m_ui->m_plineEdit_AlarmName));
    delete old;

    QComboBox* types = m_ui->m_pcomboBox_AlarmType;
    types->clear();
    const std::vector<CAuxAlarmRules::SKind> kinds = CAuxAlarmRules::Kinds(m_struAlarmAbility);
    for (const CAuxAlarmRules::SKind& kind : kinds) {
        types->addItem(kind.text, kind.type);
    }
    if (kinds.empty()) {
        return;
    }
    types->setCurrentIndex(0);
    m_iCurrentType = types->itemData(0).toInt();
    {
        const QSignalBlocker quiet(m_ui->m_pcomboBox_AlarmInput);
        QComboBox* wireless = m_ui->m_pcomboBox_AlarmInput;
        wireless->clear();
        const int count = CAuxAlarmRules::WirelessCount(m_struAlarmAbility);
        for (int index = 0; index < count; ++index) {
            wireless->addItem(CAuxAlarmRules::WirelessRowText(index), index);
        }
        wireless->setCurrentIndex(0);
        m_iCurrentWirelessIndex = 0;
        SetScheduleRowVisible(false);
    }
}

void CAuxAlarmCfg::SetScheduleRowVisible(bool visible) {
    m_ui->m_pLabelArmSchedule->setVisible(visible);
    m_ui->m_pcomboBox_PirSchedule->setVisible(visible);
}

void CAuxAlarmCfg::SetScheduleText(const QString& text) {
    CScheduleComBoBox* combo = m_ui->m_pcomboBox_PirSchedule;
    combo->clear();
    combo->addItem(text);
    combo->setToolTip(text);
}

void CAuxAlarmCfg::ShowCurrentKind() {
    m_bSuppress = false;
    const NET_IPC_AUX_ALARMCFG& record = m_aux.Get();
    const int at = CAuxAlarmRules::FirstEntry(record, m_iCurrentType);
    if (at < 0) {
        return;
    }
    const CAuxAlarmRules::SShown shown = CAuxAlarmRules::Shown(record, m_iCurrentType, m_iCurrentWirelessIndex);
    QCheckBox* enable = m_ui->m_pcheckBox_EnableAlarm;
    switch (m_iCurrentType) {
        case CAuxAlarmRules::kWireless:
            ShowDeviceText(m_ui->m_plineEdit_AlarmName, shown.name);
            enable->setChecked(shown.enabled);
            enable->setEnabled(true);
            m_ui->m_plabel_AlarmInput->setVisible(true);
            m_ui->m_pcomboBox_AlarmInput->setVisible(true);
            m_ui->m_plabelAlarmName->setVisible(true);
            m_ui->m_plineEdit_AlarmName->setVisible(true);
            SetScheduleRowVisible(false);
            break;
        case CAuxAlarmRules::kPir:
            ShowDeviceText(m_ui->m_plineEdit_AlarmName, shown.name);
            enable->setChecked(shown.enabled);
            enable->setEnabled(true);
            m_ui->m_plabel_AlarmInput->setVisible(false);
            m_ui->m_pcomboBox_AlarmInput->setVisible(false);
            m_ui->m_plabelAlarmName->setVisible(true);
            m_ui->m_plineEdit_AlarmName->setVisible(true);
            // Without a segment count the camera keeps no PIR schedule.
            SetScheduleRowVisible(CAuxAlarmRules::AlarmTime(m_struAlarmAbility) != 0);
            if (CAuxAlarmRules::AlarmTime(m_struAlarmAbility) != 0) {
                FillPirSchedule(record.struAlarm[at]);
            }
            break;
        case CAuxAlarmRules::kEmergency:
            enable->setChecked(shown.enabled);
            enable->setEnabled(CAuxAlarmRules::EmergencySwitchOffered(m_struAlarmAbility));
            m_ui->m_plabel_AlarmInput->setVisible(false);
            m_ui->m_pcomboBox_AlarmInput->setVisible(false);
            m_ui->m_plabelAlarmName->setVisible(false);
            m_ui->m_plineEdit_AlarmName->setVisible(false);
            SetScheduleRowVisible(false);
            break;
        default:
            break;
    }
}

void CAuxAlarmCfg::FillPirSchedule(const NET_IPC_AUX_ALARM_ENTRY& entry) {
    ScheduleWidget editor(CEventLinkageRules::kScheduleOptions, false, this, false);
    editor.SetMaxItemNum(CAuxAlarmRules::AlarmTime(m_struAlarmAbility));
    const int match = editor.CompareRecordParameters(CAuxAlarmRules::PirWeek(entry));
    SetScheduleText(editor.GetTempTextByIndex(CEventLinkageRules::TemplateSlot(match)));
}

void CAuxAlarmCfg::OnShowPIRTemp() {
    std::unique_ptr<NET_IPC_AUX_ALARMCFG> copy = ReadRecord();
    if (!copy || m_iCurrentType != CAuxAlarmRules::kPir) {
        return;
    }
    const int at = CAuxAlarmRules::FirstEntry(*copy, CAuxAlarmRules::kPir);
    if (at < 0) {
        return;
    }
    ScheduleWidget editor(CEventLinkageRules::kScheduleOptions, false, this, false);
    editor.SetMaxItemNum(CAuxAlarmRules::AlarmTime(m_struAlarmAbility));
    editor.SetRecordParameters(CAuxAlarmRules::PirWeek(copy->struAlarm[at]));
    if (CModalSeam::ExecDialog(editor) != QDialog::Accepted) {
        return;
    }
    SetScheduleText(editor.GetTempText());
    CAuxAlarmRules::StorePirWeek(editor.GetRecordParameters(), copy->struAlarm[at]);
    HandToHub(*copy);
}

void CAuxAlarmCfg::StoreShownKind() {
    std::unique_ptr<NET_IPC_AUX_ALARMCFG> copy = ReadRecord();
    if (!copy) {
        return;
    }
    const bool stored =
        CAuxAlarmRules::Store(*copy, m_iCurrentType, m_iCurrentWirelessIndex, m_ui->m_plineEdit_AlarmName->text(),
                              m_ui->m_pcheckBox_EnableAlarm->isChecked(), m_ui->m_pcheckBox_EnableAlarm->isEnabled());
    if (stored) {
        HandToHub(*copy);
    }
}

// A name the device cannot store is refused at its field before it goes
// into the record, and the choice that would store it goes back.
bool CAuxAlarmCfg::RefusesShownName(QComboBox* choice, int previous) {
    const QString refusal = CAuxAlarmRules::NameRefusal(m_ui->m_plineEdit_AlarmName->text());
    if (refusal.isEmpty()) {
        return false;
    }
    if (choice != nullptr) {
        const QSignalBlocker quiet(choice);
        choice->setCurrentIndex(previous);
    }
    Context().TipAt(this, m_ui->m_plineEdit_AlarmName, refusal);
    return true;
}

void CAuxAlarmCfg::OnAlarmTypeChanged(int index) {
    if (m_bSuppress || index < 0) {
        return;
    }
    QComboBox* types = m_ui->m_pcomboBox_AlarmType;
    if (RefusesShownName(types, types->findData(m_iCurrentType))) {
        return;
    }
    StoreShownKind();
    m_iCurrentType = m_ui->m_pcomboBox_AlarmType->itemData(index).toInt();
    ShowCurrentKind();
    ChangeAuxAlarmStats(0);
}

void CAuxAlarmCfg::OnWirelessChanged(int iIndex) {
    if (iIndex < 0) {
        return;
    }
    // Unread, the zeros the page shows: their edits go nowhere.
    auto copy = std::make_unique<NET_IPC_AUX_ALARMCFG>(m_aux.Get());
    if (CAuxAlarmRules::FirstEntry(*copy, CAuxAlarmRules::kWireless) < 0) {
        YK_REM_OutputDebug(YK_REM_LOG_DEBUG, "OnWerelessActionSet: iIndex = -1.");
        return;
    }
    QComboBox* inputs = m_ui->m_pcomboBox_AlarmInput;
    if (RefusesShownName(inputs, inputs->findData(m_iCurrentWirelessIndex))) {
        return;
    }
    CAuxAlarmRules::Store(*copy, CAuxAlarmRules::kWireless, m_iCurrentWirelessIndex,
                          m_ui->m_plineEdit_AlarmName->text(), m_ui->m_pcheckBox_EnableAlarm->isChecked());
    const int index = m_ui->m_pcomboBox_AlarmInput->itemData(iIndex).toInt();
    const CAuxAlarmRules::SShown shown = CAuxAlarmRules::Shown(*copy, CAuxAlarmRules::kWireless, index);
    if (shown.found) {
        ShowDeviceText(m_ui->m_plineEdit_AlarmName, shown.name);
        m_ui->m_pcheckBox_EnableAlarm->setChecked(shown.enabled);
    }
    m_iCurrentWirelessIndex = index;
    HandToHub(*copy);
}

void CAuxAlarmCfg::ChangeAuxAlarmStats(int) {
    const bool on = m_ui->m_pcheckBox_EnableAlarm->isChecked();
    m_ui->m_ppushButton_ActionSet->setEnabled(on);
    m_ui->m_pcomboBox_PirSchedule->setEnabled(on);
}

void CAuxAlarmCfg::OnActionSet() {
    std::unique_ptr<NET_IPC_AUX_ALARMCFG> copy = ReadRecord();
    if (m_pDevConfigUnify == nullptr || !copy) {
        return;
    }
    const int at = CAuxAlarmRules::FirstEntry(*copy, m_iCurrentType);
    if (at < 0 || (m_iCurrentType == CAuxAlarmRules::kWireless &&
                   (m_iCurrentWirelessIndex < 0 || m_iCurrentWirelessIndex >= CAuxAlarmRules::kWirelessAlarms))) {
        return;
    }
    std::unique_ptr<CAuxAlarmAction> dialog(new (std::nothrow) CAuxAlarmAction(this));
    if (!dialog) {
        Context().SetLastError(0, CYKRemErrorCode::NoMemory);
        return;
    }
    dialog->SetAbility(&m_struAlarmAbility);
    dialog->m_iAlarmOutCount = m_pDevConfigUnify->GetAlarmOutCount();
    CRecordSlot<SoftHardwareConfig> device(m_pDevConfigUnify, -1);
    if (device.Read().ok()) {
        dialog->m_struDeviceCfg = device.Get();
    }
    // No settings read: zeros, so no output the dialog could list.
    auto outputs = std::make_unique<CRecordSlot<AlarmOutConfig>>(m_pDevConfigUnify, -1);
    outputs->Read();
    const SAlarmOutList& list = outputs->Get();
    dialog->m_vecAlarmOutCfg.assign(list.entries, list.entries + SAlarmOutList::kEntries);
    NET_IPC_AUX_ALARM_UNION& section = copy->struAlarm[at].uAlarm;
    switch (m_iCurrentType) {
        case CAuxAlarmRules::kPir:
            dialog->SetTitle(tr("PIR Alarm Action Settings"));
            dialog->m_struPirAlarm = section.struPIRAlarm.struPIRAlarm;
            break;
        case CAuxAlarmRules::kWireless:
            dialog->SetTitle(tr("Wireless Alarm Action Settings"));
            dialog->m_struWirelessAlarm = section.struWirelessAlarm.struWirelessAlarm[m_iCurrentWirelessIndex];
            break;
        case CAuxAlarmRules::kEmergency:
            dialog->SetTitle(tr("Emergency Alarm Action Settings"));
            dialog->m_struCallHelpAlarm = section.struCallHelpAlarm.struCallHelp;
            break;
        default:
            return;
    }
    dialog->ShowActionInfo(m_iCurrentType);
    if (CModalSeam::ExecDialog(*dialog) != QDialog::Accepted) {
        return;
    }
    switch (m_iCurrentType) {
        case CAuxAlarmRules::kPir:
            section.struPIRAlarm.struPIRAlarm = dialog->m_struPirAlarm;
            break;
        case CAuxAlarmRules::kWireless:
            section.struWirelessAlarm.struWirelessAlarm[m_iCurrentWirelessIndex] = dialog->m_struWirelessAlarm;
            break;
        default:
            section.struCallHelpAlarm.struCallHelp = dialog->m_struCallHelpAlarm;
            break;
    }
    HandToHub(*copy);
}

SPageRefusal CAuxAlarmCfg::FormFromWidgets() {
    // Without the document the shown fields may not be the camera's kinds:
    // only what the dialogs changed goes.
    if (m_struAlarmAbility.m_bCapable) {
        const QString refusal = CAuxAlarmRules::NameRefusal(m_ui->m_plineEdit_AlarmName->text());
        if (!refusal.isEmpty()) {
            return {m_ui->m_plineEdit_AlarmName, refusal};
        }
        StoreShownKind();
    }
    return {};
}

}  // namespace YKConfig
