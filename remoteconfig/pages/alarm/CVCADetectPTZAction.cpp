#include "alarm/CVCADetectPTZAction.h"

#include <cstring>

#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>
#include <QSpinBox>

#include "YKConfigPageHelper.h"
#include "event/CEventLinkageRules.h"
#include "ui_DlgVCADetectPTZAction.h"

namespace YKConfig {

namespace {

constexpr int kVcaPtzRowRole = 32;
constexpr const char* kVcaPtzContext = "DlgVCADetectPTZAction";

}  // namespace

CVCADetectPTZAction::CVCADetectPTZAction(QWidget* parent)
    : CBaseDlgWithBusiness(parent, true, true, true, false, true),
      m_ui(std::make_unique<Ui_DlgVCADetectPTZAction>()),
      m_store(m_struVcaDetion),
      m_linkage(m_store) {
    std::memset(&m_struVcaDetion, 0, sizeof(m_struVcaDetion));
    std::memset(&m_struDeviceCfg, 0, sizeof(m_struDeviceCfg));
    std::memset(&m_struIPParaCfg, 0, sizeof(m_struIPParaCfg));
    m_ui->setupUi(GetSetUpUiWidget());
    SetShowCloseBtn(true);
    SetFixedSizeWithMargin(371, 147);
    SetConfirmBtnText(tr("Save"));
    SetBottomFixLocation(true);
    for (QCheckBox* box : {m_ui->m_pcheckBox_Preset, m_ui->m_pcheckBox_Patrol, m_ui->m_pcheckBox_Pattern}) {
        box->setChecked(false);
    }
    for (QSpinBox* spin : {m_ui->m_pspinBox_Preset, m_ui->m_pspinBox_Patrol, m_ui->m_pspinBox_Pattern}) {
        spin->setEnabled(false);
    }
    connect(m_ui->m_pcomboBox_Channel, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CVCADetectPTZAction::GetChannelNO);
    connect(m_ui->m_pcheckBox_Preset, &QCheckBox::stateChanged, this, &CVCADetectPTZAction::ChangeStatePreset);
    connect(m_ui->m_pcheckBox_Patrol, &QCheckBox::stateChanged, this, &CVCADetectPTZAction::ChangeStatePatrol);
    connect(m_ui->m_pcheckBox_Pattern, &QCheckBox::stateChanged, this, &CVCADetectPTZAction::ChangeStatePattern);
    RouteConfirmToSave(this, &CVCADetectPTZAction::SaveAlarmActionInfo);
}

CVCADetectPTZAction::~CVCADetectPTZAction() = default;

void CVCADetectPTZAction::ShowAlarmActionInfo() {
    const auto rows = CEventLinkageRules::VcaCameraRows(m_struDeviceCfg, m_struIPParaCfg);
    {
        // Filling signals rows before they carry their index.
        const QSignalBlocker quiet(m_ui->m_pcomboBox_Channel);
        m_ui->m_pcomboBox_Channel->clear();
        for (const auto& row : rows) {
            m_ui->m_pcomboBox_Channel->addItem(row.text);
            m_ui->m_pcomboBox_Channel->setItemData(m_ui->m_pcomboBox_Channel->count() - 1, row.number, kVcaPtzRowRole);
        }
    }
    m_linkage.Start(rows.empty() ? 0 : rows.front().number);
    ShowPTZInfo();
}

void CVCADetectPTZAction::ShowPTZInfo() {
    m_ui->m_pspinBox_Preset->setRange(AlarmPtzLinkage::kPresetMin, AlarmPtzLinkage::kPresetMax);
    m_ui->m_pspinBox_Patrol->setRange(AlarmPtzLinkage::kPatrolMin, AlarmPtzLinkage::kPatrolMax);
    m_ui->m_pspinBox_Pattern->setRange(AlarmPtzLinkage::kPatternMin, AlarmPtzLinkage::kPatternMax);
    const SAlarmPtzAction shown = m_linkage.Shown();
    m_ui->m_pcheckBox_Preset->setChecked(shown.preset);
    m_ui->m_pcheckBox_Patrol->setChecked(shown.patrol);
    m_ui->m_pcheckBox_Pattern->setChecked(shown.pattern);
    // Unchecking a box through code sends no signal when it already was.
    m_ui->m_pspinBox_Preset->setEnabled(shown.preset);
    m_ui->m_pspinBox_Patrol->setEnabled(shown.patrol);
    m_ui->m_pspinBox_Pattern->setEnabled(shown.pattern);
    m_ui->m_pspinBox_Preset->setValue(shown.presetNo);
    m_ui->m_pspinBox_Patrol->setValue(shown.patrolNo);
    m_ui->m_pspinBox_Pattern->setValue(shown.patternNo);
}

SAlarmPtzAction CVCADetectPTZAction::WidgetAction() const {
    SAlarmPtzAction action;
    action.preset = m_ui->m_pcheckBox_Preset->isChecked();
    action.presetNo = m_ui->m_pspinBox_Preset->value();
    action.patrol = m_ui->m_pcheckBox_Patrol->isChecked();
    action.patrolNo = m_ui->m_pspinBox_Patrol->value();
    action.pattern = m_ui->m_pcheckBox_Pattern->isChecked();
    action.patternNo = m_ui->m_pspinBox_Pattern->value();
    return action;
}

void CVCADetectPTZAction::GetChannelNO(int row) {
    if (row < 0) {
        return;
    }
    const int index = m_ui->m_pcomboBox_Channel->itemData(row, kVcaPtzRowRole).toInt();
    if (m_linkage.SwitchTo(index, WidgetAction())) {
        ShowPTZInfo();
    }
}

void CVCADetectPTZAction::ChangeState(AlarmPtzLinkage::EKind kind) {
    QCheckBox* const boxes[] = {m_ui->m_pcheckBox_Preset, m_ui->m_pcheckBox_Patrol, m_ui->m_pcheckBox_Pattern};
    QSpinBox* const spins[] = {m_ui->m_pspinBox_Preset, m_ui->m_pspinBox_Patrol, m_ui->m_pspinBox_Pattern};
    const int own = static_cast<int>(kind);
    if (!boxes[own]->isChecked()) {
        spins[own]->setEnabled(false);
        return;
    }
    spins[own]->setEnabled(true);
    spins[own]->setToolTip(AlarmPtzLinkage::Tooltip(kind, kVcaPtzContext));
    for (int other = 0; other < 3; ++other) {
        if (other != own) {
            boxes[other]->setChecked(false);
            spins[other]->setEnabled(false);
        }
    }
}

void CVCADetectPTZAction::ChangeStatePreset() { ChangeState(AlarmPtzLinkage::EKind::Preset); }
void CVCADetectPTZAction::ChangeStatePatrol() { ChangeState(AlarmPtzLinkage::EKind::Patrol); }
void CVCADetectPTZAction::ChangeStatePattern() { ChangeState(AlarmPtzLinkage::EKind::Pattern); }

void CVCADetectPTZAction::SaveAlarmActionInfo() {
    m_linkage.StoreCurrent(WidgetAction());
    accept();
}

}  // namespace YKConfig
