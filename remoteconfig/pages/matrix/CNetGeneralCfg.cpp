/*
 * Shows the network settings of the matrix and writes them back when Apply finds a change.
 * InitUI() reads them into m_struNetCfg, the reference for what the matrix holds. Apply fills a
 * second copy, m_struNetCfgEdit, from the form, sends it, and makes it the reference only after
 * the matrix has taken it. A failed read keeps Apply off. A successful write leads to the reboot
 * question, and an accepted reboot emits SignalReboot().
 */
#include "matrix/CNetGeneralCfg.h"

#include <cstring>

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>

#include "CMatrix.h"
#include "CWarnInfoDlg.h"
#include "Public/Button/CPushButton.h"
#include "Public/Overlay/CLabel.h"
#include "Public/ToolTip/CToolTip.h"
#include "Public/Validator/CIntValidator.h"
#include "Public/Validator/CRegExpValidator.h"
#include "matrix/MatrixNetGeneralRules.h"
#include "matrix/MatrixPageMessages.h"
#include "ui_NetGeneral.h"
#include "YKConfigPageHelper.h"

namespace YKConfig {

namespace {

constexpr int kNetGeneralAddressBytes = 15;
// The library's own error code for a refused argument: the model had no
// login to read with.
constexpr int kNetGeneralNoLogin = 2;

}  // namespace

CNetGeneralCfg::CNetGeneralCfg(QWidget* parent)
    : CBaseDialog(parent, false, false, false, false, true), m_ui(std::make_unique<::Ui_NetGeneral>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    std::memset(&m_struNetCfg, 0, sizeof(m_struNetCfg));
    std::memset(&m_struNetCfgEdit, 0, sizeof(m_struNetCfgEdit));
    connect(m_ui->m_ApplyNetGeneral, &QPushButton::clicked, this, &CNetGeneralCfg::clickedApplyNetGeneral);
    InitUI();
    SetBottomFixLocation(true);
}

CNetGeneralCfg::~CNetGeneralCfg() = default;

void CNetGeneralCfg::InitUI() {
    QComboBox* nic = m_ui->m_pComboBox_NIC;
    nic->clear();
    for (const MatrixNetGeneralRules::SNicItem& item : MatrixNetGeneralRules::NicItems()) {
        // The names are looked up in the "NetGeneral" context, not in this class's, so their
        // translations have to be kept there.
        const QString text = QCoreApplication::translate("NetGeneral", item.text);
        nic->addItem(text, item.type);
        nic->setItemData(nic->count() - 1, text, Qt::ToolTipRole);
    }
    for (QLineEdit* edit : {m_ui->m_plineEdit_Address, m_ui->m_plineEdit_Mask, m_ui->m_plineEdit_Gateway}) {
        edit->setValidator(new CRegExpValidator(kNetGeneralAddressBytes, this));
    }
    m_ui->m_plineEdit_Port->setValidator(new CIntValidator(2000, 65535, this));
    m_ui->m_plineEdit_Port->setToolTip(tr("port ranges from 2000 to 65535."));
    m_ui->m_plineEdit_htp->setValidator(new CIntValidator(1, 65535, this));
    m_ui->m_plineEdit_htp->setToolTip(tr("Http port ranges from 1 to 65535."));
    ExplainRefusedKeys(m_ui->m_plineEdit_Port);
    ExplainRefusedKeys(m_ui->m_plineEdit_htp);
    LetNumbersStand(this);
    // The HTTP port is hidden but still takes part: ShowNetInfo() fills the field and
    // NetGeneralFormOf() reads it back. It therefore has to stay filled, or the form would carry
    // an empty port.
    m_ui->label_35->hide();
    m_ui->m_plineEdit_htp->hide();

    m_read.Read(MatrixPageMessages::MatrixOf(m_context).GetMatrixNetInfo(m_struNetCfg));
    if (!m_read.Held()) {
        // A copy that was never read must not be sent back: an Apply would
        // overwrite every field the form does not show with zeros.
        std::memset(&m_struNetCfg, 0, sizeof(m_struNetCfg));
        TellReadFailed();
    }
    m_ui->m_ApplyNetGeneral->setEnabled(m_read.Held());
    std::memcpy(&m_struNetCfgEdit, &m_struNetCfg, sizeof(m_struNetCfgEdit));
    ShowNetInfo();
}

void CNetGeneralCfg::TellReadFailed() {
    CMatrix* matrix = &MatrixPageMessages::MatrixOf(m_context);
    // Only with a login can the failure have left an error in the SDK worth taking. A negative
    // user ID means there was none, so the code is set by hand before the message is shown.
    if (matrix->GetUserID() >= 0) {
        m_context.TakeSdkError();
    } else {
        m_context.SetLastError(0, kNetGeneralNoLogin);
    }
    m_context.ShowLastErrorOf(this, tr("Network Parameters"), true);
}

void CNetGeneralCfg::ShowNetInfo() {
    const MatrixNetGeneralRules::SForm form = MatrixNetGeneralRules::FormOf(m_struNetCfg);
    QComboBox* nic = m_ui->m_pComboBox_NIC;
    nic->setCurrentIndex(form.nicItem);
    // The network card is for display only; its index still goes back into the form.
    nic->setEnabled(false);
    m_ui->m_plineEdit_Address->setText(form.ip);
    m_ui->m_plineEdit_Port->setText(form.port);
    m_ui->m_plineEdit_Mask->setText(form.mask);
    m_ui->m_plineEdit_Gateway->setText(form.gateway);
    m_ui->m_plineEdit_MAC->setText(form.mac);
    m_ui->m_plineEdit_htp->setText(form.httpPort);
}

namespace {

// Serves both check() and the filling of the record, so what is checked is also what is sent.
MatrixNetGeneralRules::SForm NetGeneralFormOf(const ::Ui_NetGeneral& ui) {
    MatrixNetGeneralRules::SForm form;
    form.nicItem = ui.m_pComboBox_NIC->currentIndex();
    form.ip = ui.m_plineEdit_Address->displayText();
    form.port = ui.m_plineEdit_Port->displayText();
    form.mask = ui.m_plineEdit_Mask->displayText();
    form.gateway = ui.m_plineEdit_Gateway->displayText();
    form.mac = ui.m_plineEdit_MAC->displayText();
    form.httpPort = ui.m_plineEdit_htp->displayText();
    return form;
}

}  // namespace

bool CNetGeneralCfg::check() {
    const MatrixNetGeneralRules::SCheck result = MatrixNetGeneralRules::Check(NetGeneralFormOf(*m_ui));
    if (result.field == MatrixNetGeneralRules::kNoField) {
        return true;
    }
    // The order has to match the field numbers of the rules, which index this array directly: 1 is
    // the port, 3 the gateway. A new number there needs an entry here, or the access runs past the
    // end.
    QLineEdit* const fields[] = {m_ui->m_plineEdit_Address, m_ui->m_plineEdit_Port, m_ui->m_plineEdit_Mask,
                                 m_ui->m_plineEdit_Gateway};
    QLineEdit* field = fields[result.field];
    field->setFocus();
    CToolTip::showText(field->mapToGlobal(QPoint(0, 0)), result.message, nullptr);
    return false;
}

void CNetGeneralCfg::clickedApplyNetGeneral() {
    if (!m_read.Held() || !check()) {
        return;
    }
    // Comes before any copying, so a refused number leaves both records as they were.
    if (RefuseNumberOutOfRange(this)) {
        return;
    }
    // Each Apply starts from the reference, so fields the form does not show keep the matrix's
    // values and nothing remains of an attempt that failed.
    std::memcpy(&m_struNetCfgEdit, &m_struNetCfg, sizeof(m_struNetCfgEdit));
    // Ends without a message if the form cannot be filled in or changes nothing, so an unchanged
    // page causes neither a write nor a reboot question.
    if (!MatrixNetGeneralRules::Fill(NetGeneralFormOf(*m_ui), &m_struNetCfgEdit) ||
        !MatrixNetGeneralRules::Differs(m_struNetCfgEdit, m_struNetCfg)) {
        return;
    }
    if (!MatrixPageMessages::MatrixOf(m_context).SetMatrixNetInfo(m_struNetCfgEdit)) {
        // The reference stays what the matrix holds, so the next Apply
        // sends the same change again.
        MatrixPageMessages::Inform(m_context, this, tr("Apply failed!"));
        return;
    }
    // Done before the question: the matrix holds the new values even if the reboot is declined,
    // and the next Apply must compare with them.
    std::memcpy(&m_struNetCfg, &m_struNetCfgEdit, sizeof(m_struNetCfg));
    if (CWarnInfoDlg::CheckMessageInfo(
            tr("Reboot"), tr("The parameters will take effect after rebooting device, reboot now"), this) != 1) {
        return;
    }
    if (!MatrixPageMessages::MatrixOf(m_context).RebootMatrix()) {
        MatrixPageMessages::Inform(m_context, this, tr("Reboot failed."));
        return;
    }
    MatrixPageMessages::Inform(m_context, this, tr("Reboot successful."));
    emit SignalReboot();
}

}  // namespace YKConfig
