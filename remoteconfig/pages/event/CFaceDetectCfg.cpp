#include "event/CFaceDetectCfg.h"

#include <QCheckBox>

#include "ui_FaceDetectCfg.h"

namespace YKConfig {

CFaceDetectCfg::CFaceDetectCfg(QWidget* parent)
    : CEventGroupDetectPage(parent, CEventGroupLinkageRules::FaceForm(), m_groups),
      m_ui(std::make_unique<Ui_FaceDetectCfg>()) {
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
    form.enable = m_ui->m_pChckFaceDetectEnable;
    form.display = m_ui->m_pChckDisplayEnable;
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
    connect(m_ui->m_pBtnApply, &QPushButton::clicked, this, &CFaceDetectCfg::OnSlotApply);
    connect(m_ui->m_pComboArmSchedule, &CScheduleComBoBox::ShowDialog, this, &CFaceDetectCfg::OnSlotArmSchedule);
    connect(m_ui->m_pChckFaceDetectEnable, &QCheckBox::clicked, this, &CFaceDetectCfg::OnSlotFaceDetectEnabled);
    connect(m_ui->m_pChck_Handle_AlarmOutput, &QCheckBox::clicked, this, &CFaceDetectCfg::OnSlotAlarmOutEnabled);
    connect(m_ui->m_pSldDetectSensitivity, &QSlider::valueChanged, this,
            &CFaceDetectCfg::OnSlotDetectSensitivityChanged);
}

CFaceDetectCfg::~CFaceDetectCfg() = default;

CEventGroupDetectPage::SElement CFaceDetectCfg::Element() const {
    const FaceDetection& face = GetEventAbility().faceDetection;
    SElement element;
    element.capable = face.m_bCapable;
    element.enableShown = face.detectFaceEnable;
    element.minimum = face.detectFaceSensitive.m_nMin;
    element.maximum = face.detectFaceSensitive.m_nMax;
    element.alarmTime = face.alarmTime;
    element.record = face.triggerRecord;
    element.handleTypes = &face.alarmHandleType;
    return element;
}

QString CFaceDetectCfg::ReadFailureName() const { return tr("face detection"); }

QString CFaceDetectCfg::SaveFailureName() const { return tr("face detection"); }

QString CFaceDetectCfg::AllText() const { return tr("All"); }

void CFaceDetectCfg::GetFaceDetectCfg(bool report) { ReadGroups(report); }

void CFaceDetectCfg::SetFaceDetectCfg() { SendGroups(); }

void CFaceDetectCfg::OnSlotApply() { SetFaceDetectCfg(); }

void CFaceDetectCfg::OnSlotArmSchedule() { EditSchedule(); }

void CFaceDetectCfg::OnSlotFaceDetectEnabled() { EnableFromSwitch(); }

void CFaceDetectCfg::OnSlotAlarmOutEnabled() { OutputsFromBox(); }

void CFaceDetectCfg::OnSlotDetectSensitivityChanged(int value) {
    m_ui->m_pLaDetectSensitivity->setText(tr("Sensitivity(%1) ").arg(value));
}

}  // namespace YKConfig
