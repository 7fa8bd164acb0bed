#include "network/CQosCfg.h"

#include "Public/Validator/CIntValidator.h"
#include "YKConfigPageHelper.h"
#include "network/CQosCfgRules.h"
#include "ui_CQosCfg.h"

namespace YKConfig {

CQosCfg::CQosCfg(QWidget* parent)
    : CRecordPage(parent, true, false, false, false, true),
      m_ui(std::make_unique<Ui_CQosCfg>()),
      m_qos(AddSlot<QoSConfig>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    SetConfirmBtnText(tr("Apply"));
    SetBottomFixLocation(false);
    SetShowOKBtn(true);
    SetOKBtnPos(m_ui->m_plineEdit_ManageDSCP);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    RouteConfirmToSave<CRecordPage>(this, &CRecordPage::Save);
    // Checked before it is followed, so the edits start enabled.
    m_ui->m_pcheckBox_Qos->setChecked(true);
    connect(m_ui->m_pcheckBox_Qos, &QCheckBox::stateChanged, this, &CQosCfg::OnQosStateChanged);
    for (QLineEdit* edit : {m_ui->m_plineEdit_ManageDSCP, m_ui->m_plineEdit_AlarmDSCP, m_ui->m_plineEdit_VideoDSCP,
                            m_ui->m_plineEdit_AudioDSCP}) {
        edit->setValidator(new CIntValidator(0, CQosCfgRules::kMaxDscp, this));
        edit->setToolTip(CQosCfgRules::RangeText());
    }
    if (QPushButton* confirm = ConfirmButtonOf(this)) {
        setTabOrder(m_ui->m_plineEdit_AudioDSCP, confirm);
        confirm->setEnabled(false);
    }
    // As high as its rows and the bar: the page stack would otherwise spread
    // the four rows over the whole window.
    setFixedHeight(sizeHint().height());
}

CQosCfg::~CQosCfg() = default;

void CQosCfg::ShowForm() {
    m_struQosCfg = m_qos.Get();
    const int enabled = CQosCfgRules::EnabledState(m_struQosCfg);
    if (enabled >= 0) {
        m_ui->m_pcheckBox_Qos->setChecked(enabled == 1);
    }
    const SQosForm form = CQosCfgRules::Form(m_struQosCfg);
    m_ui->m_plineEdit_ManageDSCP->setText(form.manage);
    m_ui->m_plineEdit_AlarmDSCP->setText(form.alarm);
    m_ui->m_plineEdit_VideoDSCP->setText(form.video);
    const int split = CQosCfgRules::SplitState(m_struQosCfg);
    if (split >= 0) {
        m_ui->m_plabel_VideoDSCP->setText(CQosCfgRules::VideoLabel(split == 1));
        m_ui->m_plabel_AudioDSCP->setVisible(split == 1);
        m_ui->m_plineEdit_AudioDSCP->setVisible(split == 1);
        if (split == 1) {
            m_ui->m_plineEdit_AudioDSCP->setText(form.audio);
        }
    }
    m_shown = WidgetsForm();
}

void CQosCfg::OnQosStateChanged(int iState) {
    if (iState != Qt::Checked && iState != Qt::Unchecked) {
        return;
    }
    for (QLineEdit* edit : {m_ui->m_plineEdit_ManageDSCP, m_ui->m_plineEdit_AlarmDSCP, m_ui->m_plineEdit_VideoDSCP,
                            m_ui->m_plineEdit_AudioDSCP}) {
        edit->setEnabled(iState == Qt::Checked);
    }
}

SQosForm CQosCfg::WidgetsForm() const {
    SQosForm form;
    form.enabled = m_ui->m_pcheckBox_Qos->isChecked();
    form.manage = m_ui->m_plineEdit_ManageDSCP->text();
    form.alarm = m_ui->m_plineEdit_AlarmDSCP->text();
    form.video = m_ui->m_plineEdit_VideoDSCP->text();
    form.audio = m_ui->m_plineEdit_AudioDSCP->text();
    return form;
}

SPageRefusal CQosCfg::FormFromWidgets() {
    const SQosForm form = WidgetsForm();
    tagNET_DVR_QOS_CFG record = m_qos.Get();
    CQosCfgRules::Store(form, m_shown, record);
    m_qos.Put(record);
    m_struQosCfg = record;
    // The slot now holds these values: the next Apply measures against them.
    m_shown = form;
    return {};
}

QString CQosCfg::ReadFailureName() const { return tr("QoS Settings"); }

}  // namespace YKConfig
