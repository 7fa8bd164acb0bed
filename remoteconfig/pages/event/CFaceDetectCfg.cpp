#include "event/CFaceDetectCfg.h"

#include "event/CEventGroupSlots.h"
#include "ui_FaceDetectCfg.h"

namespace YKConfig {

CFaceDetectCfg::CFaceDetectCfg(QWidget* parent)
    : CEventGroupDetectPage(parent, CEventGroupLinkageRules::FaceForm(),
                            std::make_unique<CEventGroupSlots<FaceDetectConfig>>(), tr("All"), false),
      m_ui(std::make_unique<Ui_FaceDetectCfg>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    BindGroupForm(*m_ui, m_ui->m_pChckFaceDetectEnable, m_ui->m_pChckDisplayEnable,
                  &CFaceDetectCfg::OnSlotFaceDetectEnabled);
}

CFaceDetectCfg::~CFaceDetectCfg() = default;

CEventGroupDetectPage::SElement CFaceDetectCfg::Element() const {
    const FaceDetection& face = GetEventAbility().faceDetection;
    return SElement(face.m_bCapable, face.detectFaceEnable, face.detectFaceSensitive, face.alarmTime,
                    face.triggerRecord, face.alarmHandleType);
}

QString CFaceDetectCfg::ReadFailureName() const { return tr("face detection"); }

QString CFaceDetectCfg::SaveFailureName() const { return tr("face detection"); }

void CFaceDetectCfg::GetFaceDetectCfg(bool report) { ReadGroups(report); }

void CFaceDetectCfg::SetFaceDetectCfg() { SendGroups(); }

void CFaceDetectCfg::OnSlotFaceDetectEnabled() { EnableFromSwitch(); }

void CFaceDetectCfg::OnSlotDetectSensitivityChanged(int value) {
    m_ui->m_pLaDetectSensitivity->setText(tr("Sensitivity(%1) ").arg(value));
}

}  // namespace YKConfig
