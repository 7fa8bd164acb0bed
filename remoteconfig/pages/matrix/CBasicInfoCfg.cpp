#include "matrix/CBasicInfoCfg.h"

#include <cstring>

#include <QHideEvent>

#include "CMatrix.h"
#include "matrix/MatrixInfoRules.h"
#include "matrix/MatrixPageMessages.h"
#include "ui_BasicInfo.h"

namespace YKConfig {

CBasicInfoCfg::CBasicInfoCfg(QWidget* parent)
    : CMatrixPanelPage(parent),
      m_ui(std::make_unique<Ui_BasicInfo>()),
      m_pAbility(std::make_unique<NET_DVR_VIDEOPLATFORM_ABILITY_V40>()) {
    std::memset(m_pAbility.get(), 0, sizeof(NET_DVR_VIDEOPLATFORM_ABILITY_V40));
    m_ui->setupUi(GetSetUpUiWidget());
    connect(m_ui->m_ApplyMatrixInfoBtn, &QPushButton::clicked, this, &CBasicInfoCfg::clickedApplyMatrixInfoBtn);
    m_ui->m_ApplyMatrixInfoBtn->hide();
    ReadMatrix();
    Show();
    SetBottomFixLocation(true);
}

CBasicInfoCfg::~CBasicInfoCfg() = default;

void CBasicInfoCfg::InitUI() {
    m_ui->m_ApplyMatrixInfoBtn->hide();
    ReadMatrix();
    Show();
}

void CBasicInfoCfg::ReadMatrix() {
    CMatrix* matrix = &MatrixPageMessages::MatrixOf(m_context);
    // Each into a copy of its own, kept only when read: what the page shows
    // is the matrix's or nothing.
    auto ability = std::make_unique<NET_DVR_VIDEOPLATFORM_ABILITY_V40>(*m_pAbility);
    const bool abilityRead = matrix->GetMatrixBility(*ability);
    if (!abilityRead) {
        MatrixPageMessages::RecordReadError(m_context, matrix->GetUserID());
    } else {
        m_pAbility = std::move(ability);
    }
    NET_DVR_DEVICECFG_V40 device = m_struDevice;
    const bool deviceRead = matrix->GetMatrixInfo(device);
    if (!deviceRead) {
        MatrixPageMessages::RecordReadError(m_context, matrix->GetUserID());
    } else {
        m_struDevice = device;
    }
    m_read.Read(abilityRead && deviceRead);
    if (!deviceRead) {
        MatrixPageMessages::ShowReadFailure(m_context, this, tr("device parameters"));
    } else if (!abilityRead) {
        MatrixPageMessages::ShowReadFailure(m_context, this, tr("platform ability"));
    }
}

void CBasicInfoCfg::hideEvent(QHideEvent* event) {
    m_read.Left();
    CMatrixPanelPage::hideEvent(event);
}

void CBasicInfoCfg::ShowBasicInfo() {
    ++m_iVisits;
    if (m_read.ReadsOnVisit()) {
        ReadMatrix();
    }
    Show();
}

void CBasicInfoCfg::Show() {
    const MatrixInfoRules::SBasicTexts texts = MatrixInfoRules::BasicTexts(m_struDevice, *m_pAbility);
    m_ui->m_plineEdit_DeviceType->setText(texts.deviceType);
    m_ui->m_plineEdit_RS485->setText(texts.rs485);
    m_ui->m_plineEdit_RS232->setText(texts.rs232);
    m_ui->m_plineEdit_Serial->setText(texts.serial);

    const CMatrix* matrix = &MatrixPageMessages::MatrixOf(m_context);
    m_ui->label_Version->setText(matrix->GetSoftVer());
    const QString dsp = matrix->GetDspVer();
    const bool encode = MatrixInfoRules::ShowsEncodeVersion(dsp);
    m_ui->label_40->setVisible(encode);
    m_ui->label_EncodeVersion->setVisible(encode);
    m_ui->label_EncodeVersion->setText(encode ? dsp : QString());
    m_ui->label_PanelVersion->setText(matrix->GetPanelVer());
    m_ui->label_HardwareVersion->setText(matrix->GetHardwareVer());
}

bool CBasicInfoCfg::VersionIsZero(QString text) { return MatrixInfoRules::VersionIsZero(text); }

void CBasicInfoCfg::clickedApplyMatrixInfoBtn() {}

}  // namespace YKConfig
