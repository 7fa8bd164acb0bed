#include "event/CEventSceneCfg.h"

#include "event/CEventGroupSlots.h"
#include "ui_EventSceneCfg.h"

namespace YKConfig {

CEventSceneCfg::CEventSceneCfg(QWidget* parent)
    : CEventGroupDetectPage(parent, CEventGroupLinkageRules::SceneForm(),
                            std::make_unique<CEventGroupSlots<SceneConfig>>(), tr("All"), true),
      m_ui(std::make_unique<Ui_EventSceneCfg>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    BindGroupForm(*m_ui, m_ui->m_pChckSceneDetectEnable, nullptr, &CEventSceneCfg::OnSlotSceneDetectEnabled);
}

CEventSceneCfg::~CEventSceneCfg() = default;

CEventGroupDetectPage::SElement CEventSceneCfg::Element() const {
    const SceneChangeDetection& scene = GetEventAbility().sceneChangeDetection;
    return SElement(scene.m_bCapable, CEventLinkageRules::HasTokens(scene.enable), scene.sensitiveLevel,
                    scene.alarmTime, scene.sceneChangeDetectionRecord, scene.alarmHandleType);
}

QString CEventSceneCfg::ReadFailureName() const { return tr("Scece detection"); }

QString CEventSceneCfg::SaveFailureName() const { return tr("Scene detection"); }

void CEventSceneCfg::GetSceneDetectCfg(bool report) { ReadGroups(report); }

void CEventSceneCfg::SetSceneDetectCfg() { SendGroups(); }

void CEventSceneCfg::OnSlotSceneDetectEnabled() { EnableFromSwitch(); }

void CEventSceneCfg::OnSlotDetectSensitivityChanged(int value) {
    m_ui->m_pLaDetectSensitivity->setText(tr("Sensitivity(%1) ").arg(value));
}

}  // namespace YKConfig
