#include "zonepages/CDefenceAreaSettings.h"

#include <cstring>

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QVariant>
#include <QWidget>

#include "CDevConfigUnify.h"
#include "integrated/CAlarmDeviceIntegratedStatus.h"
#include "Public/CModalSeam.h"
#include "Public/CSingleton.h"
#include "Public/ComboBox/CComboBox.h"
#include "Public/Layout/CPageStackFitter.h"
#include "Public/Layout/FixedTextFit.h"
#include "Public/Table/CTableView.h"
#include "Public/Validator/CIntValidator.h"
#include "Public/Validator/CRegExpValidator.h"
#include "YKConfigPageHelper.h"
#include "common/AlarmHostPageHelper.h"
#include "common/AlarmHostPageSteps.h"
#include "common/CAlarmDeviceAbilityHelper.h"
#include "common/CAlarmDeviceNameResource.h"
#include "common/CCopyToUI.h"
#include "integrated/AlarmHostStatusRecords.h"
#include "zonepages/ZoneRecordRules.h"

// The form's widgets are the library's classes: its header is read inside
// the library's namespace, after what it includes.
namespace YKConfig {
#include "ui_AlarmInSettings.h"
}  // namespace YKConfig

namespace YKConfig {

namespace {

constexpr int kZoneSettingsWidth = 384;
constexpr int kZoneSettingsHeight = 545;
constexpr int kZoneNameBytes = 32;
constexpr int kZoneSirenTab = 0;

}  // namespace

CDefenceAreaSettings::CDefenceAreaSettings(QWidget* parent)
    : CBaseDlgWithBusiness(parent, true, true, true, true, true),
      m_ui(std::make_unique<Ui_uiAlarmDeviceCfg_AlarmIn>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    std::memset(&m_struAlarmIn, 0, sizeof(m_struAlarmIn));
    SetOKBtnBehavior(false);
    SetConfirmBtnText(QObject::tr("Apply"));
    SetLeftBtnText(tr("Copy to..."));
    SetTitle(tr("Defence Area Parameters Settings"));
    SetShowCloseBtn(true);
    SetFixedSizeWithMargin(kZoneSettingsWidth, kZoneSettingsHeight);
    SetBottomFixLocation(true);
    for (CTableView* table : {m_ui->m_ptreeView_Siren, m_ui->m_ptreeView_AlarmOut}) {
        table->SetHeaderLabel(0, QObject::tr("Select All"));
        table->SetHeaderCheckState(0, false);
    }
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CDefenceAreaSettings::OnSlotApply);
    connect(this, &CBaseDialog::SignalLeftBtnClicked, this, &CDefenceAreaSettings::OnBtnCopyClicked);
    // The form is laid out for a smaller font than the program's.
    CPageStackFitter::FitPage(this);
}

CDefenceAreaSettings::~CDefenceAreaSettings() = default;

void CDefenceAreaSettings::SetDevConfigUnify(CDevConfigUnify* hub) {
    CBaseDlgWithBusiness::SetDevConfigUnify(hub);
    m_context.SetHub(hub);
}

void CDefenceAreaSettings::SetPageContext(const CPageContext& context) {
    m_context = context;
    SetDevConfigUnify(context.Hub());
}

void CDefenceAreaSettings::InitUIControl() {
    const AlarmZoneConfig& ability = m_pDevConfigUnify->GetAlarmHostAbility().Zone.ZoneConfig;
    CAlarmDeviceAbilityHelper* counts = m_pDevConfigUnify->GetAlarmDevAbilityHepler();
    m_iTriggerNum = counts != nullptr ? counts->GetTotalTriggerNum() : 0;
    m_iSirenNum = counts != nullptr ? counts->GetSirenNum() : 0;

    m_ui->m_plineEdit_AlarmInName->setValidator(new CRegExpValidator(kZoneNameBytes, m_ui->m_plineEdit_AlarmInName));
    m_ui->m_plineEdit_AlarmInDelayTime->setValidator(new CIntValidator(static_cast<int>(ZoneRecordRules::kMinDelay),
                                                                       static_cast<int>(ZoneRecordRules::kMaxDelay),
                                                                       m_ui->m_plineEdit_AlarmInDelayTime));
    m_ui->m_plineEdit_AlarmInDelayTime->setToolTip(ZoneRecordRules::DelayHint());
    LetNumbersStand(this);
    m_bDelaySupported = ability.delayInParam;
    m_ui->m_pLabelAlarmInDelayTime->setVisible(m_bDelaySupported);
    m_ui->m_plineEdit_AlarmInDelayTime->setVisible(m_bDelaySupported);

    disconnect(m_ui->m_pcomboBox_DefenceType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &CDefenceAreaSettings::OnDefenceTypeChanged);
    const SZoneOptions types = ZoneRecordRules::ZoneTypeOptions(ability, m_context.Services().AlarmNames());
    InitCombox(m_ui->m_pcomboBox_DefenceType, types.texts, types.values);
    connect(m_ui->m_pcomboBox_DefenceType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CDefenceAreaSettings::OnDefenceTypeChanged);
    const SZoneOptions detectors = ZoneRecordRules::DetectorOptions(ability, m_context.Services().AlarmNames());
    InitCombox(m_ui->m_pcomboBox_DetectorType, detectors.texts, detectors.values);
    const SZoneOptions sensitivity = ZoneRecordRules::SensitivityOptions(ability);
    InitCombox(m_ui->m_pComboboxSensitivity, sensitivity.texts, sensitivity.values);
    m_bSensitivitySupported = !sensitivity.texts.empty();
    m_ui->m_pLabelSensitivity->setVisible(m_bSensitivitySupported);
    m_ui->m_pComboboxSensitivity->setVisible(m_bSensitivitySupported);

    m_ui->m_pCheckBoxArrayBypass->setVisible(ability.arrayBypass);
    m_ui->checkUploadAlarmRecoveryReport->setVisible(ability.uploadAlarmRecoveryReport);

    GetAlarmInGuardState();

    InitLinkageTableView(m_ui->m_ptreeView_AlarmOut, static_cast<unsigned int>(m_iTriggerNum > 0 ? m_iTriggerNum : 0),
                         tr("Trigger"));
    InitLinkageTableView(m_ui->m_ptreeView_Siren, static_cast<unsigned int>(m_iSirenNum > 0 ? m_iSirenNum : 0),
                         tr("Siren"));
    // The dialog and its fields keep their designed widths, narrower at the
    // program's font than the longer detector and zone type names.
    ShowCombosWhole(GetSetUpUiWidget());
}

bool CDefenceAreaSettings::GetAlarmInGuardState() {
    unsigned char buffer[sizeof(m_guardStates)] = {};
    tagStruGetStatusParam request{0, 0, buffer, 0};
    if (m_pDevConfigUnify->GetAlarmDevIntegratedStatus()->GetStatus(STATUS_ZONE, request) == 0) {
        return false;
    }
    std::memcpy(m_guardStates, buffer, sizeof(m_guardStates));
    return true;
}

void CDefenceAreaSettings::SetInputsEnabled(bool enabled) {
    m_ui->m_plineEdit_AlarmInName->setEnabled(enabled);
    m_ui->m_pcomboBox_DetectorType->setEnabled(enabled);
    m_ui->m_pcomboBox_DefenceType->setEnabled(enabled);
    if (m_bSensitivitySupported) {
        m_ui->m_pComboboxSensitivity->setEnabled(enabled);
    }
    m_ui->m_pCheckBoxArrayBypass->setEnabled(enabled);
    m_ui->m_ptreeView_AlarmOut->setEnabled(enabled);
    m_ui->m_ptreeView_Siren->setEnabled(enabled);
    m_ui->checkUploadAlarmRecoveryReport->setEnabled(enabled);
    SetShowLeftBtn(enabled);
    SetShowOKBtn(enabled);
}

void CDefenceAreaSettings::ShowConfig(int zone) {
    if (m_pDevConfigUnify == nullptr) {
        return;
    }
    // Names in the language loaded now.
    if (CAlarmDeviceNameResource* names = m_context.Services().AlarmNames()) {
        names->Init();
    }
    m_iZone = zone;
    InitUIControl();
    const bool zoneKnown = zone >= 0 && static_cast<size_t>(zone) < sizeof(tagStruZoneStatus::byArming);
    m_bEditable = !zoneKnown || m_guardStates[zone] == 0;
    SetInputsEnabled(m_bEditable);
    m_ui->m_plineEdit_AlarmInDelayTime->setEnabled(m_bEditable && m_bDelaySupported &&
                                                   SelectedItemValue(m_ui->m_pcomboBox_DefenceType) ==
                                                       ZoneRecordRules::kDelayZone);

    m_zoneSlot = m_pDevConfigUnify->Record<ZoneConfig>(zone);
    if (!m_zoneSlot.Read(true).ok()) {
        // An empty form sent would overwrite everything the panel holds for
        // the zone.
        SetInputsEnabled(false);
        m_ui->m_plineEdit_AlarmInDelayTime->setEnabled(false);
        return;
    }
    m_struAlarmIn = m_zoneSlot.Get();
    const SZoneForm form = ZoneRecordRules::FormOf(m_struAlarmIn, static_cast<unsigned int>(m_iTriggerNum),
                                                   static_cast<unsigned int>(m_iSirenNum));
    m_ui->m_pLineEdit_AlarmIn->setText(QString::number(zone + 1));
    m_ui->m_pLineEdit_AlarmIn->setEnabled(false);
    ShowDeviceText(m_ui->m_plineEdit_AlarmInName, form.name);
    SelectItemByValue(m_ui->m_pcomboBox_DetectorType, form.detector);
    SelectItemByValue(m_ui->m_pcomboBox_DefenceType, form.zoneType);
    // The type's rules as for a change of it, also when the list showed the
    // zone's type already; the boxes below then show what the zone holds.
    OnDefenceTypeChanged(m_ui->m_pcomboBox_DefenceType->currentIndex());
    m_ui->m_plineEdit_AlarmInDelayTime->setText(m_bDelaySupported ? form.delay : QString());
    if (m_bSensitivitySupported) {
        SelectItemByValue(m_ui->m_pComboboxSensitivity, form.sensitivity);
    }
    m_ui->m_pCheckBoxArrayBypass->setChecked(form.arrayBypass);
    if (form.triggersLoaded) {
        SetLinkageTableViewCheckState(m_ui->m_ptreeView_AlarmOut, form.triggers);
    }
    if (form.sirensLoaded) {
        SetLinkageTableViewCheckState(m_ui->m_ptreeView_Siren, form.sirens);
    }
    if (m_pDevConfigUnify->GetAlarmHostAbility().Zone.ZoneConfig.uploadAlarmRecoveryReport) {
        m_ui->checkUploadAlarmRecoveryReport->setChecked(form.recoveryReport);
    }
    MarkFieldsShown(this);
}

void CDefenceAreaSettings::OnDefenceTypeChanged(int index) {
    (void)index;
    const int value = SelectedItemValue(m_ui->m_pcomboBox_DefenceType);
    const bool typeEnabled = m_ui->m_pcomboBox_DefenceType->isEnabled();
    const SZoneTypeEffects effects = ZoneRecordRules::Effects(value, typeEnabled, m_bDelaySupported);
    m_ui->m_pLabelAlarmInDelayTime->setEnabled(effects.delayEnabled);
    m_ui->m_plineEdit_AlarmInDelayTime->setEnabled(effects.delayEnabled);
    if (effects.clearSirens) {
        CTableView* sirens = m_ui->m_ptreeView_Siren;
        for (int row = 0; row < sirens->GetRowCount(); ++row) {
            sirens->SetCheckState(row, 0, false);
        }
    }
    m_ui->tabWidget->setTabEnabled(kZoneSirenTab, effects.sirenTabEnabled);
    if (!effects.arrayBypassEnabled) {
        m_ui->m_pCheckBoxArrayBypass->setChecked(false);
    }
    m_ui->m_pCheckBoxArrayBypass->setEnabled(effects.arrayBypassEnabled && typeEnabled);
}

bool CDefenceAreaSettings::CheckUIData() {
    QLineEdit* delay = m_ui->m_plineEdit_AlarmInDelayTime;
    if (!delay->isHidden() && delay->isEnabled() && !ZoneRecordRules::DelayAccepted(delay->text())) {
        m_context.TipAt(this, m_ui->m_pLabelAlarmInDelayTime, ZoneRecordRules::DelayHint(), false);
        return false;
    }
    return true;
}

bool CDefenceAreaSettings::SaveConfig() {
    SZoneForm form;
    form.name = m_ui->m_plineEdit_AlarmInName->text();
    form.detector =
        m_ui->m_pcomboBox_DetectorType->currentIndex() >= 0 ? SelectedItemValue(m_ui->m_pcomboBox_DetectorType) : -1;
    form.zoneType =
        m_ui->m_pcomboBox_DefenceType->currentIndex() >= 0 ? SelectedItemValue(m_ui->m_pcomboBox_DefenceType) : -1;
    form.delay = m_ui->m_plineEdit_AlarmInDelayTime->displayText();
    form.sensitivity = !m_ui->m_pComboboxSensitivity->isHidden() && m_ui->m_pComboboxSensitivity->currentIndex() >= 0
                           ? SelectedItemValue(m_ui->m_pComboboxSensitivity)
                           : -1;
    form.arrayBypass = m_ui->m_pCheckBoxArrayBypass->isChecked();
    form.recoveryReportShown = !m_ui->checkUploadAlarmRecoveryReport->isHidden();
    form.recoveryReport = m_ui->checkUploadAlarmRecoveryReport->isChecked();
    GetLinkageTableViewCheckState(m_ui->m_ptreeView_AlarmOut, form.triggers);
    GetLinkageTableViewCheckState(m_ui->m_ptreeView_Siren, form.sirens);
    form.triggersLoaded = form.triggers.size() <= sizeof(m_struAlarmIn.byAssociateAlarmOut);
    form.sirensLoaded = form.sirens.size() <= sizeof(m_struAlarmIn.byAssociateSirenOut);
    ZoneRecordRules::StoreForm(m_struAlarmIn, form);
    return true;
}

void CDefenceAreaSettings::OnSlotApply() {
    if (!m_zoneSlot.WasRead() || !m_bEditable || m_pDevConfigUnify == nullptr) {
        return;
    }
    if (!CheckUIData()) {
        return;
    }
    if (RefuseNumberOutOfRange(this)) {
        return;
    }
    SaveConfig();
    CRecordSlot<ZoneConfig> slot = m_pDevConfigUnify->Record<ZoneConfig>(m_iZone);
    if (slot.Read(false).ok()) {
        slot.Put(m_struAlarmIn);
        const SSlotSendResult sent = slot.Send(true);
        if (sent.ok()) {
            emit AlarmInSaved(m_iZone);
        } else {
            m_context.SetLastError(sent.errorKind, sent.errorCode);
            m_context.ShowLastErrorOf(this, tr("defence area"), false);
        }
    }
    accept();
}

void CDefenceAreaSettings::OnBtnCopyClicked() {
    if (!m_zoneSlot.WasRead() || !m_bEditable || m_pDevConfigUnify == nullptr || !CheckUIData()) {
        return;
    }
    SaveConfig();
    // The copy's source is the hub's working copy: the form as edited, sent
    // to the targets only. A copy of the slot stages it, so the dialog's own
    // keeps what it read.
    CRecordSlot<ZoneConfig> source = m_zoneSlot;
    source.Put(m_struAlarmIn);
    source.Stage();
    {
        CCopyToUI copy(m_pDevConfigUnify, this);
        copy.SetCopyParams(COPY_TO_DEFENCE_AREA, m_iZone);
        connect(&copy, &CCopyToUI::CopyTo, this, &CDefenceAreaSettings::AlarmInSaved, Qt::DirectConnection);
        CModalSeam::ExecDialog(copy);
    }
    source.Reset();
}

}  // namespace YKConfig
