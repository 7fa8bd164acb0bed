/*
 * Collects the subject of a certificate in a form and turns it into one tagNET_DVR_CERT_INFO
 * record. InitWindows sets the typing limits and the mode, then each Apply reads the edits as
 * plain texts and hands them to CHTTPSCfgRules::Fill, which checks them against m_pCertInfo's
 * fields. A refusal leads back to the edit at fault and the dialog stays open; otherwise it
 * accepts. The caller reads the record with GetCreateCertInfo after that and before the dialog is
 * destroyed, as the destructor wipes the password.
 */
#include "network/CCreateCertificateDlg.h"

#include <cstring>

#include <QRegExp>

#include "CDomainNameValidator.h"
#include "CEmailAddValidator.h"
#include "Public/Validator/CIntValidator.h"
#include "Public/Validator/CRegExpValidator.h"
#include "YKConfigPageHelper.h"
#include "network/CHTTPSCfgRules.h"
#include "ui_CCreateCertificateDlg.h"

namespace YKConfig {

namespace {

// A little wider than the form's 360, so "Days*" beside the validity edit
// is not cut in the wider fonts; wider still where the captions, the 160 px
// fields and "Days*" need more at the font at hand.
const int kCertDialogWidth = 372;
const int kCertDialogHeight = 248;
const int kCertCountryBytes = 2;
const int kCertPasswordBytes = 31;
const int kCertNameBytes = 63;

}  // namespace

// The mode is fixed here for the dialog's whole life: InitWindows and OnSlotSettings both read
// m_bSelfSigned, so it has to be set before InitWindows runs in the body.
CCreateCertificateDlg::CCreateCertificateDlg(bool selfSigned, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true),
      m_ui(std::make_unique<Ui_CCreateCertificateDlg>()),
      m_pCertInfo(std::make_unique<tagNET_DVR_CERT_INFO>()),
      m_bSelfSigned(selfSigned) {
    m_ui->setupUi(GetSetUpUiWidget());
    RemoveMargin();
    SetFixedSizeForForm(kCertDialogWidth, kCertDialogHeight);
    SetShowCloseBtn(true);
    SetConfirmBtnText(tr("Apply"));
    SetBottomFixLocation(true);
    // OnSlotSettings calls accept() itself, once the input has passed, so a refused Apply keeps
    // the dialog and the typed texts.
    RouteConfirmToSave(this, &CCreateCertificateDlg::OnSlotSettings);
    InitWindows();
    LetNumbersStand(this);
    if (QPushButton* confirm = ConfirmButtonOf(this)) {
        setTabOrder(m_ui->m_plineEdit_Validity, confirm);
    }
}

CCreateCertificateDlg::~CCreateCertificateDlg() {
    // The password is the device's secret; no copy outlives the dialog.
    std::memset(m_pCertInfo->byPassword, 0, sizeof(m_pCertInfo->byPassword));
}

void CCreateCertificateDlg::InitWindows() {
    // Takes capitals alone, at most two of them: "CN" can be typed, "cn" cannot.
    m_ui->m_plineEdit_Country->setValidator(
        new CRegExpValidator(kCertCountryBytes, QRegExp(QStringLiteral("[A-Z]+$")), this));
    m_ui->m_plineEdit_Country->setToolTip(tr("Please use uppercase characters.For example:CN."));
    m_ui->m_plineEdit_Password->setValidator(new CRegExpValidator(kCertPasswordBytes, this));
    for (QLineEdit* edit :
         {m_ui->m_plineEdit_State, m_ui->m_plineEdit_Locality, m_ui->m_plineEdit_Organization, m_ui->m_lineEdit_Unit}) {
        edit->setValidator(new CRegExpValidator(kCertNameBytes, this));
    }
    m_ui->m_plineEdit_CommonName->setValidator(new CDomainNameValidator(kCertNameBytes, this));
    m_ui->m_lineEdit_Email->setValidator(new CEmailAddValidator(kCertNameBytes, this));
    // The range is typed into a self-signed certificate's form alone; the return leaves the
    // validity row visible.
    if (m_bSelfSigned) {
        m_ui->m_plineEdit_Validity->setValidator(
            new CIntValidator(CHTTPSCfgRules::kMinDays, CHTTPSCfgRules::kMaxDays, this));
        m_ui->m_plineEdit_Validity->setToolTip(tr("Validity ranges from 1 to 5000."));
        return;
    }
    // In request mode the row is hidden, not removed: OnSlotSettings still reads the edit's text,
    // and input.selfSigned tells Fill which mode it is dealing with.
    m_ui->m_label_Validity->hide();
    m_ui->m_plineEdit_Validity->hide();
    m_ui->m_plabel_Day->hide();
}

void CCreateCertificateDlg::OnSlotSettings() {
    SCertificateInput input;
    input.selfSigned = m_bSelfSigned;
    input.country = m_ui->m_plineEdit_Country->text();
    input.commonName = m_ui->m_plineEdit_CommonName->text();
    input.password = m_ui->m_plineEdit_Password->text();
    input.state = m_ui->m_plineEdit_State->text();
    input.locality = m_ui->m_plineEdit_Locality->text();
    input.organization = m_ui->m_plineEdit_Organization->text();
    input.unit = m_ui->m_lineEdit_Unit->text();
    input.email = m_ui->m_lineEdit_Email->text();
    input.validity = m_ui->m_plineEdit_Validity->text();
    const SCertificateRefusal refusal = CHTTPSCfgRules::Fill(input, *m_pCertInfo);
    QLineEdit* field = nullptr;
    switch (refusal.field) {
        // Fill has taken the texts, but a number out of range can still hold the dialog open, so
        // accept() waits for both checks.
        case ECertificateField::None:
            if (!RefuseNumberOutOfRange(this)) {
                accept();
            }
            return;
        case ECertificateField::Country:
            field = m_ui->m_plineEdit_Country;
            break;
        case ECertificateField::CommonName:
            field = m_ui->m_plineEdit_CommonName;
            break;
        case ECertificateField::Validity:
            field = m_ui->m_plineEdit_Validity;
            break;
        case ECertificateField::Email:
            field = m_ui->m_lineEdit_Email;
            break;
        case ECertificateField::Password:
            field = m_ui->m_plineEdit_Password;
            break;
        case ECertificateField::State:
            field = m_ui->m_plineEdit_State;
            break;
        case ECertificateField::Locality:
            field = m_ui->m_plineEdit_Locality;
            break;
        case ECertificateField::Organization:
            field = m_ui->m_plineEdit_Organization;
            break;
        case ECertificateField::Unit:
            field = m_ui->m_lineEdit_Unit;
            break;
    }
    // One exit for the refused fields: the switch has picked the edit, the rules class the
    // message.
    RefuseField(this, field, refusal.message);
}

// Copies the record by value, so the caller's copy stays valid after the dialog is gone. A null
// pointer is ignored.
void CCreateCertificateDlg::GetCreateCertInfo(tagNET_DVR_CERT_INFO* info) const {
    if (info != nullptr) {
        *info = *m_pCertInfo;
    }
}

}  // namespace YKConfig
