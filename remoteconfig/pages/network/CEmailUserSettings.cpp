#include "network/CEmailUserSettings.h"

#include <QKeyEvent>

#include "CEmailAddValidator.h"
#include "CSpecialSignValidator.h"
#include "YKConfigPageHelper.h"
#include "network/CEmailSettingsRules.h"
#include "ui_DlgEmailUserSettings.h"

namespace YKConfig {

namespace {

const int kAccountContentWidth = 280;
const int kAccountContentHeight = 55;

}  // namespace

CEmailUserSettings::CEmailUserSettings(QWidget* parent)
    : CBaseDlgWithBusiness(parent, true, true, true, false, true), m_ui(std::make_unique<Ui_DlgEmailUserSettings>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    SetShowCloseBtn(true);
    // The designed size, wider where a caption and the 160 px field beside
    // it need more at the font at hand.
    SetFixedSizeForForm(kAccountContentWidth, kAccountContentHeight);
    SetConfirmBtnText(tr("Save"));
    SetBottomFixLocation(true);
    RouteConfirmToSave(this, &CEmailUserSettings::SlotSettings);
    m_ui->m_plineEdit_UserName->setValidator(new CSpecialSignValidator(CEmailSettingsRules::kNameBytes, this));
    m_ui->m_plineEdit_Address->setValidator(new CEmailAddValidator(CEmailSettingsRules::kAddressBytes, this));
}

CEmailUserSettings::~CEmailUserSettings() = default;

void CEmailUserSettings::ShowUserInfo() {
    ShowDeviceText(m_ui->m_plineEdit_UserName, CEmailSettingsRules::PartyName(m_struUser));
    ShowDeviceText(m_ui->m_plineEdit_Address, CEmailSettingsRules::PartyAddress(m_struUser));
}

void CEmailUserSettings::SlotSettings() {
    const QString name = m_ui->m_plineEdit_UserName->text();
    const QString address = m_ui->m_plineEdit_Address->text();
    const CEmailSettingsRules::SRefusal refusal = CEmailSettingsRules::CheckParty(name, address);
    if (refusal.Refused()) {
        QLineEdit* field = refusal.field == CEmailSettingsRules::EField::AccountName ? m_ui->m_plineEdit_UserName
                                                                                     : m_ui->m_plineEdit_Address;
        RefuseField(this, field, refusal.text);
        return;
    }
    CEmailSettingsRules::StoreParty(name, address, m_struUser);
    accept();
}

void CEmailUserSettings::keyPressEvent(QKeyEvent* e) {
    if (IsSaveKey(e)) {
        SlotSettings();
        e->accept();
        return;
    }
    CBaseDlgWithBusiness::keyPressEvent(e);
}

}  // namespace YKConfig
