#include "matrix/CGeneralInfoCfg.h"

#include <cstring>

#include <QHideEvent>

#include "CMatrix.h"
#include "Public/ToolTip/CToolTip.h"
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

CGeneralInfoCfg::CGeneralInfoCfg(QWidget* parent) : CMatrixPanelPage(parent), m_ui(std::make_unique<Ui_GeneralInfo>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    connect(m_ui->m_ApplyMatrixInfoBtn, &QPushButton::clicked, this, &CGeneralInfoCfg::clickedApplyMatrixInfoBtn);
    InitUI();
    SetBottomFixLocation(true);
}

CGeneralInfoCfg::~CGeneralInfoCfg() = default;

void CGeneralInfoCfg::InitUI() {
    if (m_ui->m_plineEdit_DeviceName->validator() == nullptr) {
        m_ui->m_plineEdit_DeviceName->setValidator(
            new CRegExpValidator(MatrixInfoRules::kNameBytes, m_ui->m_plineEdit_DeviceName));
        m_ui->m_plineEdit_DeviceNumber->setValidator(
            new CIntValidator(kDeviceNumberLowest, kDeviceNumberHighest, m_ui->m_plineEdit_DeviceNumber));
    }
    m_ui->m_plineEdit_DeviceNumber->setToolTip(tr("Device No. ranges from 1 to 255."));
    m_ui->m_plineEdit_DeviceNumber->setReadOnly(true);
    ReadMatrix();
    Show();
}

void CGeneralInfoCfg::ReadMatrix() {
    CMatrix* matrix = &MatrixPageMessages::MatrixOf(m_context);
    NET_DVR_DEVICECFG_V40 device = m_struDevice;
    m_read.Read(matrix->GetMatrixInfo(device));
    if (m_read.Held()) {
        m_struDevice = device;
    } else {
        MatrixPageMessages::RecordReadError(m_context, matrix->GetUserID());
        MatrixPageMessages::ShowReadFailure(m_context, this, tr("device parameters"));
    }
    // Without the matrix's record an Apply would send zeros for all of it.
    m_ui->m_ApplyMatrixInfoBtn->setEnabled(m_read.Held());
}

void CGeneralInfoCfg::hideEvent(QHideEvent* event) {
    m_read.Left();
    CMatrixPanelPage::hideEvent(event);
}

void CGeneralInfoCfg::ShowGeneralInfo() {
    ++m_iVisits;
    if (m_read.ReadsOnVisit()) {
        ReadMatrix();
    }
    Show();
}

void CGeneralInfoCfg::Show() {
    m_ui->m_plineEdit_DeviceName->setText(MatrixInfoRules::NameOf(m_struDevice));
    m_ui->m_plineEdit_DeviceNumber->setText(MatrixInfoRules::NumberOf(m_struDevice));
}

void CGeneralInfoCfg::clickedApplyMatrixInfoBtn() {
    if (!m_read.Held()) {
        return;
    }
    const NET_DVR_DEVICECFG_V40 snapshot = m_struDevice;
    // The number is the operator's to see, not to change: whatever the
    // matrix reported goes back as it came, so a number outside 1-255 never
    // stops a rename.
    const MatrixInfoRules::SNameResult name =
        MatrixInfoRules::ApplyName(m_ui->m_plineEdit_DeviceName->text(), &m_struDevice);
    if (!name.written) {
        QLineEdit* field = m_ui->m_plineEdit_DeviceName;
        field->setFocus();
        CToolTip::showText(field->mapToGlobal(QPoint(0, 0)), name.message, nullptr);
        return;
    }
    if (std::memcmp(&snapshot, &m_struDevice, sizeof(snapshot)) == 0) {
        return;
    }
    if (!MatrixPageMessages::MatrixOf(m_context).SetMatrixInfo(m_struDevice)) {
        // The copy keeps what the matrix holds, so that pressing Apply again
        // sends the fields again.
        m_struDevice = snapshot;
        MatrixPageMessages::ShowApplyFailed(m_context, this);
    }
}

}  // namespace YKConfig
