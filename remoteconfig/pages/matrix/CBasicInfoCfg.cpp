#include "matrix/CBasicInfoCfg.h"

#include "CMatrix.h"
#include "CYKRemErrorCode.h"
#include "matrix/MatrixInfoRules.h"
#include "matrix/MatrixPageMessages.h"
#include "ui_BasicInfo.h"

namespace YKConfig {

CBasicInfoCfg::CBasicInfoCfg(QWidget* parent)
    : CRecordPage(parent, false, false, false, false, true, SKeepFrame()),
      m_ui(std::make_unique<Ui_BasicInfo>()),
      m_pAbility(std::make_unique<NET_DVR_VIDEOPLATFORM_ABILITY_V40>()),
      m_device(AddSlot<MatrixBoardConfig>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    connect(m_ui->m_ApplyMatrixInfoBtn, &QPushButton::clicked, this, &CBasicInfoCfg::clickedApplyMatrixInfoBtn);
    m_ui->m_ApplyMatrixInfoBtn->hide();
    // What a matrix that told nothing shows, until a visit reads it.
    ShowForm();
    SetBottomFixLocation(true);
}

CBasicInfoCfg::~CBasicInfoCfg() = default;

void CBasicInfoCfg::InitUI() {
    m_ui->m_ApplyMatrixInfoBtn->hide();
    // The hub's copy would answer the visit: the matrix is asked again, and
    // a failed read is then told by the visit.
    m_device.Read(true);
    ShowWnd();
}

bool CBasicInfoCfg::ReadAbility() {
    CMatrix& matrix = MatrixPageMessages::MatrixOf(Context());
    auto ability = std::make_unique<NET_DVR_VIDEOPLATFORM_ABILITY_V40>(*m_pAbility);
    if (!matrix.GetMatrixBility(*ability)) {
        MatrixPageMessages::RecordReadError(Context(), matrix.GetUserID());
        return false;
    }
    m_pAbility = std::move(ability);
    return true;
}

bool CBasicInfoCfg::ShowWnd() {
    ++m_iVisits;
    // A page not lent a hub yet reads nothing: the panel visits it again
    // with the hub.
    if (Context().Hub() == nullptr) {
        return CRecordPage::ShowWnd();
    }
    // Read first, so the counts the visit shows are the matrix's; its error
    // is kept for the message, which the device parameters' failure, when
    // they fail too, takes the place of.
    const bool ability = ReadAbility();
    const uint64_t abilityError = Context().LastError();
    const bool device = CRecordPage::ShowWnd();
    if (device && !ability) {
        Context().SetLastError(CYKRemErrorCode::KindOf(abilityError), CYKRemErrorCode::CodeOf(abilityError));
        MatrixPageMessages::ShowReadFailure(Context(), this, tr("platform ability"));
    }
    return device && ability;
}

void CBasicInfoCfg::ShowForm() {
    const MatrixInfoRules::SBasicTexts texts = MatrixInfoRules::BasicTexts(m_device.Get(), *m_pAbility);
    m_ui->m_plineEdit_DeviceType->setText(texts.deviceType);
    m_ui->m_plineEdit_RS485->setText(texts.rs485);
    m_ui->m_plineEdit_RS232->setText(texts.rs232);
    m_ui->m_plineEdit_Serial->setText(texts.serial);

    m_ui->label_Version->setText(texts.softwareVersion);
    const bool encode = MatrixInfoRules::ShowsEncodeVersion(texts.dspVersion);
    m_ui->label_40->setVisible(encode);
    m_ui->label_EncodeVersion->setVisible(encode);
    m_ui->label_EncodeVersion->setText(encode ? texts.dspVersion : QString());
    m_ui->label_PanelVersion->setText(texts.panelVersion);
    m_ui->label_HardwareVersion->setText(texts.hardwareVersion);
}

QString CBasicInfoCfg::ReadFailureName() const { return tr("device parameters"); }

bool CBasicInfoCfg::VersionIsZero(QString text) { return MatrixInfoRules::VersionIsZero(text); }

void CBasicInfoCfg::clickedApplyMatrixInfoBtn() {}

}  // namespace YKConfig
