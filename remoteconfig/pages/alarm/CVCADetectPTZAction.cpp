#include "alarm/CVCADetectPTZAction.h"

#include <cstring>

#include <QCheckBox>

#include "YKConfigPageHelper.h"
#include "event/CEventLinkageRules.h"
#include "ui_DlgVCADetectPTZAction.h"

namespace YKConfig {

namespace {

constexpr const char* kVcaPtzContext = "DlgVCADetectPTZAction";

}  // namespace

CVCADetectPTZAction::CVCADetectPTZAction(QWidget* parent)
    : CBaseDlgWithBusiness(parent, true, true, true, false, true),
      m_ui(std::make_unique<Ui_DlgVCADetectPTZAction>()),
      m_store(m_struVcaDetion),
      m_ptz(m_store, kVcaPtzContext) {
    std::memset(&m_struVcaDetion, 0, sizeof(m_struVcaDetion));
    std::memset(&m_struDeviceCfg, 0, sizeof(m_struDeviceCfg));
    std::memset(&m_struIPParaCfg, 0, sizeof(m_struIPParaCfg));
    m_ui->setupUi(GetSetUpUiWidget());
    SetShowCloseBtn(true);
    SetFixedSizeWithMargin(371, 147);
    SetConfirmBtnText(tr("Save"));
    SetBottomFixLocation(true);
    m_ptz.Bind(this, m_ui->m_pcomboBox_Channel, m_ui->m_pcheckBox_Preset, m_ui->m_pspinBox_Preset,
               m_ui->m_pcheckBox_Patrol, m_ui->m_pspinBox_Patrol, m_ui->m_pcheckBox_Pattern, m_ui->m_pspinBox_Pattern);
    m_ptz.Clear();
    RouteConfirmToSave(this, &CVCADetectPTZAction::SaveAlarmActionInfo);
}

CVCADetectPTZAction::~CVCADetectPTZAction() = default;

void CVCADetectPTZAction::ShowAlarmActionInfo() {
    m_ptz.Start(CEventLinkageRules::VcaCameraRows(m_struDeviceCfg, m_struIPParaCfg));
}

void CVCADetectPTZAction::ShowPTZInfo() { m_ptz.Show(); }

void CVCADetectPTZAction::GetChannelNO(int row) { m_ptz.ChannelChosen(row); }

void CVCADetectPTZAction::ChangeStatePreset() { m_ptz.Toggled(AlarmPtzLinkage::EKind::Preset); }
void CVCADetectPTZAction::ChangeStatePatrol() { m_ptz.Toggled(AlarmPtzLinkage::EKind::Patrol); }
void CVCADetectPTZAction::ChangeStatePattern() { m_ptz.Toggled(AlarmPtzLinkage::EKind::Pattern); }

void CVCADetectPTZAction::SaveAlarmActionInfo() {
    m_ptz.StoreCurrent();
    accept();
}

}  // namespace YKConfig
