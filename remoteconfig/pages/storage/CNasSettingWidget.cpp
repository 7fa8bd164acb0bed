/*
 * Shows and takes back a network disk's mount type, user name and password in a small form. The
 * edits' length limits are built from the stored capability each time SetParamInfo shows a record,
 * so a capability set later has no effect until the next record. A change of the combo box passes
 * through OnTypeChanged to EnableCredentials, which enables or greys the credential fields.
 * GetParamInfo writes whatever the form holds at that moment into the caller's record.
 */
#include "storage/CNasSettingWidget.h"

#include <QComboBox>

#include "Public/Validator/CRegExpValidator.h"
#include "YKConfigPageHelper.h"
#include "storage/CNFSSettingsRules.h"
#include "ui_NasSettingUI.h"

namespace YKConfig {

namespace {

const int kNasEditorWidth = 256;
const int kNasEditorHeight = 83;

}  // namespace

CNasSettingWidget::CNasSettingWidget(QWidget* parent)
    : CBaseDialog(parent, true, true, false, false, true), m_ui(std::make_unique<Ui_NasSettingUI>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    SetTitle(tr("Identification"));
    SetShowCloseBtn(true);
    SetFixedSizeWithMargin(kNasEditorWidth, kNasEditorHeight);
    m_ui->m_pCombo_MountingType->addItem(tr("NFS"), 1);
    m_ui->m_pCombo_MountingType->addItem(tr("CIFS"), 2);
    // Adding the first item selects it, so the choice is cleared here. The connection comes last,
    // which keeps OnTypeChanged from running for these set-up changes.
    m_ui->m_pCombo_MountingType->setCurrentIndex(-1);
    // The password is never offered for copying out of the editor.
    m_ui->m_pLineEdit_PassWord->setContextMenuPolicy(Qt::NoContextMenu);
    connect(m_ui->m_pCombo_MountingType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CNasSettingWidget::OnTypeChanged);
}

CNasSettingWidget::~CNasSettingWidget() = default;

void CNasSettingWidget::SetBasicAbility(BasicCapability* ability) {
    if (ability != nullptr) {
        m_basicAbility = *ability;
    }
}

void CNasSettingWidget::SetParamInfo(tagNET_DVR_SINGLE_NET_DISK_INFO& record) {
    // The edits take no more than the record's fields hold, so nothing the
    // operator typed is cut when it is stored.
    CRegExpValidator* userNameRule = new CRegExpValidator(CNFSSettingsRules::UserNameLimit(m_basicAbility), this);
    CRegExpValidator* passwordRule = new CRegExpValidator(CNFSSettingsRules::PasswordLimit(m_basicAbility), this);
    m_ui->m_pLineEdit_UserName->setValidator(userNameRule);
    m_ui->m_pLineEdit_PassWord->setValidator(passwordRule);
    // The edits already use the new rules, so the old ones can go. Without this, every record
    // shown would leave two more validators alive until the window is destroyed.
    delete m_pUserNameRule;
    delete m_pPasswordRule;
    m_pUserNameRule = userNameRule;
    m_pPasswordRule = passwordRule;

    const CNFSSettingsRules::SCredentials credentials = CNFSSettingsRules::CredentialsOf(record);
    ShowDeviceText(m_ui->m_pLineEdit_UserName, credentials.userName);
    ShowDeviceText(m_ui->m_pLineEdit_PassWord, credentials.password);
    // A type without an item gives -1, which clears the choice. Setting an index that is already
    // current emits no signal, hence the direct call to EnableCredentials that follows.
    m_ui->m_pCombo_MountingType->setCurrentIndex(m_ui->m_pCombo_MountingType->findData(credentials.mountType));
    EnableCredentials(credentials.mountType);
}

void CNasSettingWidget::GetParamInfo(tagNET_DVR_SINGLE_NET_DISK_INFO& record) {
    CNFSSettingsRules::SCredentials credentials;
    const QVariant chosen = m_ui->m_pCombo_MountingType->currentData();
    // With nothing chosen the data is invalid and the record gets mount type 0.
    credentials.mountType = chosen.isValid() ? chosen.toInt() : 0;
    credentials.userName = m_ui->m_pLineEdit_UserName->text();
    credentials.password = m_ui->m_pLineEdit_PassWord->text();
    CNFSSettingsRules::StoreCredentials(credentials, record);
}

void CNasSettingWidget::OnTypeChanged(int index) {
    const QVariant chosen = m_ui->m_pCombo_MountingType->itemData(index);
    EnableCredentials(chosen.isValid() ? chosen.toInt() : 0);
}

void CNasSettingWidget::EnableCredentials(int mountType) {
    const int enabled = CNFSSettingsRules::CredentialsEnabled(mountType);
    // A negative answer leaves the four fields as they are; otherwise 1 enables them and any other
    // value disables them.
    if (enabled < 0) {
        return;
    }
    for (QWidget* field : std::initializer_list<QWidget*>{m_ui->m_pLabel_UserName, m_ui->m_pLineEdit_UserName,
                                                          m_ui->m_pLabel_PassWord, m_ui->m_pLineEdit_PassWord}) {
        field->setEnabled(enabled == 1);
    }
}

}  // namespace YKConfig
