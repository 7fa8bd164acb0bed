#include "event/CEventSceneCfg.h"

#include <QCheckBox>

#include "ui_EventSceneCfg.h"

namespace YKConfig {

CEventSceneCfg::CEventSceneCfg(QWidget* parent)
    : CEventGroupDetectPage(parent, CEventGroupLinkageRules::SceneForm(), m_groups),
      m_ui(std::make_unique<Ui_EventSceneCfg>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    m_ui->m_pChck_Handle_Emap->hide();
    m_panel.BindGroupBoxes(m_ui->m_pChck_Handle_Monitor, m_ui->m_pChck_Handle_Audio, m_ui->m_pChck_Handle_Upload2Center,
                           m_ui->m_pChck_Handle_AlarmOutput, m_ui->m_pChck_Handle_EmailLinkage,
                           m_ui->m_pChck_Handle_WirelessLight, m_ui->m_pChck_Handle_Emap,
                           m_ui->m_pChck_Handle_Upload2Ftp);
    m_panel.BindGrid(m_ui->m_pLayoutHandleType);
    m_panel.BindTables(m_ui->m_pTableAlarmOut, m_ui->m_pTableRecordChans);
    m_panel.BindSchedule(m_ui->m_pComboArmSchedule);
    SWidgets form;
    form.enable = m_ui->m_pChckSceneDetectEnable;
    form.display = nullptr;
    form.sensitivityLabel = m_ui->m_pLaDetectSensitivity;
    form.sensitivity = m_ui->m_pSldDetectSensitivity;
    form.scheduleLabel = m_ui->m_pLaAlarmSchedule;
    form.schedule = m_ui->m_pComboArmSchedule;
    form.handleSection = m_ui->m_pWidgetHandleException;
    form.alarmOutSection = m_ui->m_pWidgetAlarmOut;
    form.recordSection = m_ui->m_pGbTriggerRecord;
    form.alarmOutBox = m_ui->m_pChck_Handle_AlarmOutput;
    form.outputs = m_ui->m_pTableAlarmOut;
    form.apply = m_ui->m_pBtnApply;
    BindForm(form);
    connect(m_ui->m_pBtnApply, &QPushButton::clicked, this, &CEventSceneCfg::OnSlotApply);
    connect(m_ui->m_pComboArmSchedule, &CScheduleComBoBox::ShowDialog, this, &CEventSceneCfg::OnSlotArmSchedule);
    connect(m_ui->m_pChckSceneDetectEnable, &QCheckBox::clicked, this, &CEventSceneCfg::OnSlotSceneDetectEnabled);
    connect(m_ui->m_pChck_Handle_AlarmOutput, &QCheckBox::clicked, this, &CEventSceneCfg::OnSlotAlarmOutEnabled);
    connect(m_ui->m_pSldDetectSensitivity, &QSlider::valueChanged, this,
            &CEventSceneCfg::OnSlotDetectSensitivityChanged);
}

CEventSceneCfg::~CEventSceneCfg() = default;

CEventGroupDetectPage::SElement CEventSceneCfg::Element() const {
    const SceneChangeDetection& scene = GetEventAbility().sceneChangeDetection;
    SElement element;
    element.capable = scene.m_bCapable;
    element.enableShown = CEventLinkageRules::HasTokens(scene.enable);
    element.minimum = scene.sensitiveLevel.m_nMin;
    element.maximum = scene.sensitiveLevel.m_nMax;
    element.alarmTime = scene.alarmTime;
    element.record = scene.sceneChangeDetectionRecord;
    element.handleTypes = &scene.alarmHandleType;
    return element;
}

QString CEventSceneCfg::ReadFailureName() const { return tr("Scece detection"); }

QString CEventSceneCfg::SaveFailureName() const { return tr("Scene detection"); }

QString CEventSceneCfg::AllText() const { return tr("All"); }

void CEventSceneCfg::GetSceneDetectCfg(bool report) { ReadGroups(report); }

void CEventSceneCfg::SetSceneDetectCfg() { SendGroups(); }

void CEventSceneCfg::OnSlotApply() { SetSceneDetectCfg(); }

void CEventSceneCfg::OnSlotArmSchedule() { EditSchedule(); }

void CEventSceneCfg::OnSlotSceneDetectEnabled() { EnableFromSwitch(); }

void CEventSceneCfg::OnSlotAlarmOutEnabled() { OutputsFromBox(); }

void CEventSceneCfg::OnSlotDetectSensitivityChanged(int value) {
    m_ui->m_pLaDetectSensitivity->setText(tr("Sensitivity(%1) ").arg(value));
}

}  // namespace YKConfig
