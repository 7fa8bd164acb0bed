#include "matrix/CSubsysCfg.h"

#include <cstring>

#include <QLabel>
#include <QLineEdit>

#include "Public/ToolTip/CToolTip.h"
#include "Public/Validator/CIntValidator.h"
#include "YKConfigPageHelper.h"
#include "Public/Validator/CRegExpValidator.h"
#include "matrix/MatrixSubsystemRules.h"
#include "ui_SubsysCfg.h"

namespace YKConfig {

namespace {

const int kAddressBytes = 15;

}  // namespace

CSubsysCfg::CSubsysCfg(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true), m_ui(std::make_unique<Ui_SubsysCfg>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    SetFixedSizeWithMargin(236, 109);
    // Confirm checks first; both buttons only report their click.
    SetOKBtnBehavior(false);
    SetCancleBtnBehavior(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CSubsysCfg::ClickOKBtn);
    connect(this, &CBaseDialog::ClickedCancleBtnSig, this, &CSubsysCfg::ClicknCancelBtn);
    InitUI();
    SetBottomFixLocation(true);
}

CSubsysCfg::~CSubsysCfg() = default;

void CSubsysCfg::Init(NET_DVR_SUBSYSTEMINFO_V40* record) {
    if (record != nullptr) {
        std::memcpy(&m_struSubsysInfo, record, sizeof(m_struSubsysInfo));
    }
    InitUI();
    ShowFrame();
}

void CSubsysCfg::InitUI() {
    // Fresh validators each time; the old ones go with their fields' next
    // validator, as children of this dialog.
    for (QLineEdit* edit : {m_ui->m_plineEdit_Address, m_ui->m_plineEdit_Mask, m_ui->m_plineEdit_Gateway}) {
        const QValidator* old = edit->validator();
        edit->setValidator(new CRegExpValidator(kAddressBytes, edit));
        delete old;
    }
    const QValidator* oldPort = m_ui->m_plineEdit_Port->validator();
    m_ui->m_plineEdit_Port->setValidator(new CIntValidator(2000, 65535, m_ui->m_plineEdit_Port));
    delete oldPort;
    m_ui->m_plineEdit_Port->setToolTip(tr("port ranges from 2000 to 65535."));
    LetNumbersStand(this);
    SetConfirmBtnText(tr("Save"));
}

void CSubsysCfg::ShowFrame() {
    const MatrixSubsystemRules::SAddressForm form = MatrixSubsystemRules::FormOf(m_struSubsysInfo);
    m_ui->m_plineEdit_Address->setText(form.ip);
    m_ui->m_plineEdit_Port->setText(form.port);
    m_ui->m_plineEdit_Mask->setText(form.mask);
    m_ui->m_plineEdit_Gateway->setText(form.gateway);
}

bool CSubsysCfg::Check() {
    MatrixSubsystemRules::SAddressForm form;
    form.ip = m_ui->m_plineEdit_Address->text();
    form.port = m_ui->m_plineEdit_Port->displayText();
    form.mask = m_ui->m_plineEdit_Mask->text();
    form.gateway = m_ui->m_plineEdit_Gateway->text();
    const MatrixSubsystemRules::SCheck check = MatrixSubsystemRules::Check(form);
    if (check.field != MatrixSubsystemRules::kNoField) {
        QLineEdit* const fields[] = {m_ui->m_plineEdit_Address, m_ui->m_plineEdit_Port, m_ui->m_plineEdit_Mask,
                                     m_ui->m_plineEdit_Gateway};
        QLineEdit* field = fields[check.field];
        field->setFocus();
        CToolTip::showText(field->mapToGlobal(QPoint(0, 0)), check.message, nullptr);
        return false;
    }
    return MatrixSubsystemRules::Write(form, &m_struSubsysInfo);
}

void CSubsysCfg::ClickOKBtn() {
    if (Check() && !RefuseNumberOutOfRange(this)) {
        accept();
    }
}

void CSubsysCfg::ClicknCancelBtn() { reject(); }

}  // namespace YKConfig
