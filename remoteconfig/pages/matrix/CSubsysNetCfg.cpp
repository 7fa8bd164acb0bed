#include "matrix/CSubsysNetCfg.h"

#include <cstring>

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "CLabelLeft.h"
#include "CMatrix.h"
#include "Public/Validator/CIntValidator.h"
#include "Public/Validator/CRegExpValidator.h"
#include "YKConfigPageHelper.h"
#include "matrix/MatrixSubsystemRules.h"
#include "matrix/MatrixPageMessages.h"
#include "ui_SubsysNetCfg.h"

namespace YKConfig {

namespace {

const int kBatchAddressBytes = 15;

}  // namespace

CSubsysNetCfg::CSubsysNetCfg(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true), m_ui(std::make_unique<Ui_SubsysNetCfg>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    SetFixedSizeWithMargin(236, 135);
    // Save checks first; both buttons only report their click.
    SetOKBtnBehavior(false);
    SetCancleBtnBehavior(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CSubsysNetCfg::ClickOKBtn);
    connect(this, &CBaseDialog::ClickedCancleBtnSig, this, &CSubsysNetCfg::ClicknCancelBtn);
    // The operator's own typing only: a text set by the dialog runs nothing.
    connect(m_ui->m_plineEdit_StartIP, &QLineEdit::textEdited, this, &CSubsysNetCfg::TextChanged);
    for (QLineEdit* edit : {m_ui->m_plineEdit_StartIP, m_ui->m_plineEdit_EndIP, m_ui->m_plineEdit_Batch_Mask,
                            m_ui->m_plineEdit_Batch_Gate}) {
        edit->setValidator(new CRegExpValidator(kBatchAddressBytes, edit));
    }
    m_ui->m_plineEdit_Batch_port->setValidator(new CIntValidator(2000, 65535, m_ui->m_plineEdit_Batch_port));
    m_ui->m_plineEdit_Batch_port->setToolTip(tr("port ranges from 2000 to 65535."));
    ExplainRefusedKeys(m_ui->m_plineEdit_Batch_port);
    LetNumbersStand(this);
    SetConfirmBtnText(tr("Save"));
    SetBottomFixLocation(true);
}

CSubsysNetCfg::~CSubsysNetCfg() = default;

void CSubsysNetCfg::TextChanged(const QString& text) {
    QString end = m_ui->m_plineEdit_EndIP->text();
    QString gateway = m_ui->m_plineEdit_Batch_Gate->text();
    if (MatrixSubsystemRules::FollowStartAddress(text, &end, &gateway)) {
        m_ui->m_plineEdit_EndIP->setText(end);
        m_ui->m_plineEdit_Batch_Gate->setText(gateway);
    }
}

bool CSubsysNetCfg::Check() {
    CMatrix* matrix = &MatrixPageMessages::MatrixOf(m_context);
    tagNET_DVR_VIDEOPLATFORM_ABILITY_V40 ability;
    std::memset(&ability, 0, sizeof(ability));
    matrix->GetMatrixBility(ability);
    // The platform's count alone may be 0 (never read) or short of the
    // boards the batch addresses; the range must hold them all.
    int required = matrix->GetSubsysNum();
    if (m_pSubsystems != nullptr) {
        required = MatrixSubsystemRules::RequiredAddresses(required, *m_pSubsystems);
    }
    MatrixSubsystemRules::SBatchForm form;
    form.startIp = m_ui->m_plineEdit_StartIP->text();
    form.endIp = m_ui->m_plineEdit_EndIP->text();
    form.port = m_ui->m_plineEdit_Batch_port->text();
    form.mask = m_ui->m_plineEdit_Batch_Mask->text();
    form.gateway = m_ui->m_plineEdit_Batch_Gate->text();
    m_strStartIP = form.startIp;
    m_strEndIP = form.endIp;
    m_iPort = MatrixSubsystemRules::BatchPort(form);
    m_strMask = form.mask;
    m_strGateway = form.gateway;
    const MatrixSubsystemRules::SBatchCheck check = MatrixSubsystemRules::CheckBatch(form, required);
    QLineEdit* field = nullptr;
    switch (check.field) {
        case MatrixSubsystemRules::kNoBatchField:
            return true;
        case MatrixSubsystemRules::kBatchStart:
            field = m_ui->m_plineEdit_StartIP;
            break;
        case MatrixSubsystemRules::kBatchEnd:
            field = m_ui->m_plineEdit_EndIP;
            break;
        case MatrixSubsystemRules::kBatchPort:
            field = m_ui->m_plineEdit_Batch_port;
            break;
        case MatrixSubsystemRules::kBatchMask:
            field = m_ui->m_plineEdit_Batch_Mask;
            break;
        case MatrixSubsystemRules::kBatchGateway:
            field = m_ui->m_plineEdit_Batch_Gate;
            break;
    }
    RefuseField(this, field, check.message);
    return false;
}

void CSubsysNetCfg::ClickOKBtn() {
    if (Check() && !RefuseNumberOutOfRange(this)) {
        accept();
    }
}

void CSubsysNetCfg::ClicknCancelBtn() { reject(); }

}  // namespace YKConfig
