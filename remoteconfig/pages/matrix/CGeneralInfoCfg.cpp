#include "matrix/CGeneralInfoCfg.h"

#include "Public/Validator/CIntValidator.h"
#include "Public/Validator/CRegExpValidator.h"
#include "matrix/MatrixInfoRules.h"
#include "matrix/MatrixPageMessages.h"
#include "ui_GeneralInfo.h"

namespace YKConfig {

namespace {

const int kDeviceNumberLowest = 1;
const int kDeviceNumberHighest = 255;

}  // namespace

CGeneralInfoCfg::CGeneralInfoCfg(QWidget* parent)
    : CRecordPage(parent, false, false, false, false, true, SKeepFrame()),
      m_ui(std::make_unique<Ui_GeneralInfo>()),
      m_device(AddSlot<MatrixBoardConfig>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    connect(m_ui->m_ApplyMatrixInfoBtn, &QPushButton::clicked, this, &CRecordPage::Save);
    m_ui->m_plineEdit_DeviceName->setValidator(
        new CRegExpValidator(MatrixInfoRules::kNameBytes, m_ui->m_plineEdit_DeviceName));
    m_ui->m_plineEdit_DeviceNumber->setValidator(
        new CIntValidator(kDeviceNumberLowest, kDeviceNumberHighest, m_ui->m_plineEdit_DeviceNumber));
    m_ui->m_plineEdit_DeviceNumber->setToolTip(tr("Device No. ranges from 1 to 255."));
    m_ui->m_plineEdit_DeviceNumber->setReadOnly(true);
    m_ui->m_ApplyMatrixInfoBtn->setEnabled(false);
    SetBottomFixLocation(true);
}

CGeneralInfoCfg::~CGeneralInfoCfg() = default;

void CGeneralInfoCfg::InitUI() {
    // The hub's copy would answer the visit: the matrix is asked again, and
    // a failed read is then told by the visit.
    m_device.Read(true);
    ShowWnd();
}

bool CGeneralInfoCfg::ShowWnd() {
    ++m_iVisits;
    return CRecordPage::ShowWnd();
}

void CGeneralInfoCfg::ShowForm() {
    m_ui->m_plineEdit_DeviceName->setText(MatrixInfoRules::NameOf(m_device.Get()));
    m_ui->m_plineEdit_DeviceNumber->setText(MatrixInfoRules::NumberOf(m_device.Get()));
}

SPageRefusal CGeneralInfoCfg::FormFromWidgets() {
    // The number is the operator's to see, not to change: whatever the
    // matrix reported goes back as it came, so a number outside 1-255 never
    // stops a rename.
    NET_DVR_DEVICECFG_V40 device = m_device.Get();
    const MatrixInfoRules::SNameResult name = MatrixInfoRules::ApplyName(m_ui->m_plineEdit_DeviceName->text(), &device);
    SPageRefusal refusal;
    if (!name.written) {
        refusal.field = m_ui->m_plineEdit_DeviceName;
        refusal.message = name.message;
        return refusal;
    }
    m_device.Put(device);
    return refusal;
}

QString CGeneralInfoCfg::ReadFailureName() const { return tr("device parameters"); }

QPushButton* CGeneralInfoCfg::ApplyButton() { return m_ui->m_ApplyMatrixInfoBtn; }

void CGeneralInfoCfg::TellSaveFailed(int) { MatrixPageMessages::ShowApplyFailed(Context(), this); }

}  // namespace YKConfig
