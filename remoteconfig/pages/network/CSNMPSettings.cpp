#include "network/CSNMPSettings.h"

#include <QButtonGroup>

#include "CASCIISpecSignValidator.h"
#include "CMaxLenRegExpValidator.h"
#include "Public/ComboBox/CComboBox.h"
#include "Public/Validator/CIntValidator.h"
#include "Public/Validator/CRegExpValidator.h"
#include "YKConfigPageHelper.h"
#include "ui_DlgSNMPSettings.h"

namespace YKConfig {

namespace {

using SnmpRules = CSNMPSettingsRules;

const int kSnmpNoCheck = 1;
const int kSnmpAuthOnly = 2;
const int kSnmpAuthAndPriv = 3;

void SnmpSetEnabled(std::initializer_list<QWidget*> widgets, bool on) {
    for (QWidget* widget : widgets) {
        widget->setEnabled(on);
    }
}

// Each pair of algorithms is a choice of its own; the panel would otherwise
// make all four radio buttons one choice.
void SnmpPair(QRadioButton* first, QRadioButton* second, QObject* owner) {
    auto* group = new QButtonGroup(owner);
    group->setExclusive(true);
    group->addButton(first);
    group->addButton(second);
}

int SnmpAlgorithm(const QRadioButton* zero, const QRadioButton* one) {
    if (zero->isChecked()) {
        return 0;
    }
    return one->isChecked() ? 1 : -1;
}

}  // namespace

CSNMPSettings::CSNMPSettings(QWidget* parent)
    : CRecordPage(parent, true, true, true, false, true),
      m_ui(std::make_unique<Ui_DlgSNMPSettings>()),
      m_snmp(AddSlot<SNMPConfig>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    SetShowCloseBtn(true);
    SetShowCancelBtn(false);
    RemoveMargin();
    SetConfirmBtnText(tr("Apply"));
    RouteConfirmToSave<CRecordPage>(this, &CRecordPage::Save);

    m_ui->m_pSnmpPortEdit->setValidator(new CIntValidator(1, 65535, this));
    m_ui->m_pSnmpPortEdit->setToolTip(tr("SNMP port ranges from 1 to 65535."));
    m_ui->m_plineEdit_Trap_Port->setValidator(new CIntValidator(1, 65535, this));
    m_ui->m_plineEdit_Trap_Port->setToolTip(tr("Trap port ranges from 1 to 65535."));
    ExplainRefusedKeys(m_ui->m_pSnmpPortEdit);
    ExplainRefusedKeys(m_ui->m_plineEdit_Trap_Port);
    m_ui->m_plineEdit_Community_Read->setValidator(new CASCIISpecSignValidator(SnmpRules::kCommunityBytes, this));
    m_ui->m_plineEdit_Community_Write->setValidator(new CASCIISpecSignValidator(SnmpRules::kCommunityBytes, this));
    m_ui->m_plineEdit_Trap_IP->setValidator(new CRegExpValidator(SnmpRules::kTrapAddressBytes, this));
    m_ui->m_plineEdit_Trap_Name->setValidator(new CMaxLenRegExpValidator(SnmpRules::kCommunityBytes, this));
    for (const SUserWidgets& user : {ReadWriteWidgets(), ReadOnlyWidgets()}) {
        user.userName->setValidator(new CASCIISpecSignValidator(SnmpRules::kUserNameBytes, this));
        // The limit counts the bytes the record keeps, in the encoding the
        // password is written with, so none is cut inside a character.
        for (QLineEdit* password : {user.authPassword, user.authConfirm, user.privPassword, user.privConfirm}) {
            password->setMaxLength(SnmpRules::kPasswordBytes);
            password->setValidator(new CMaxLenRegExpValidator(SnmpRules::kPasswordBytes, this));
            password->setContextMenuPolicy(Qt::NoContextMenu);
        }
        SnmpPair(user.md5, user.sha, this);
        SnmpPair(user.des, user.aes, this);
    }
    for (QLineEdit* secret :
         {m_ui->m_plineEdit_Community_Read, m_ui->m_plineEdit_Community_Write, m_ui->m_plineEdit_Trap_Name}) {
        secret->setContextMenuPolicy(Qt::NoContextMenu);
    }
    m_ui->m_pComboboxUserType->addItem(tr("Read and Write"));
    m_ui->m_pComboboxUserType->addItem(tr("Read only"));

    for (QCheckBox* box : {m_ui->m_pcheckBox_EnableV1, m_ui->m_pcheckBox_EnableV2, m_ui->m_pcheckBox_EnableV3}) {
        connect(box, &QCheckBox::stateChanged, this, &CSNMPSettings::OnSetAllState);
    }
    const auto indexChanged = QOverload<int>::of(&QComboBox::currentIndexChanged);
    connect(m_ui->m_pcomboBox_RWSecLevel, indexChanged, this, &CSNMPSettings::OnRWSecLevelChanged);
    connect(m_ui->m_pcomboBox_ROSecLevel, indexChanged, this, &CSNMPSettings::OnROSecLevelChanged);
    connect(m_ui->m_pComboboxUserType, indexChanged, this, &CSNMPSettings::OnChangeUserType);
    ShowPanel(true);
    if (QPushButton* confirm = ConfirmButtonOf(this)) {
        setTabOrder(m_ui->m_pRPrivatepwConfirm, confirm);
    }
}

CSNMPSettings::~CSNMPSettings() = default;

CSNMPSettings::SUserWidgets CSNMPSettings::ReadWriteWidgets() const {
    return {m_ui->m_pRWUserName,           m_ui->m_pcomboBox_RWSecLevel,  m_ui->radioButton_RWAuthtype1,
            m_ui->radioButton_RWAuthtype2, m_ui->m_pRWLicensepw,          m_ui->m_pRWLicensepwConfirm,
            m_ui->radioButton_RWPrivtype1, m_ui->radioButton_RWPrivtype2, m_ui->m_pRWPrivatepw,
            m_ui->m_pRWPrivatepwConfirm};
}

CSNMPSettings::SUserWidgets CSNMPSettings::ReadOnlyWidgets() const {
    return {
        m_ui->m_pRUserName,  m_ui->m_pcomboBox_ROSecLevel, m_ui->radioButton_ROAuthtype1, m_ui->radioButton_ROAuthtype2,
        m_ui->m_pRLicensepw, m_ui->m_pRLicensepwConfirm,   m_ui->radioButton_ROPrivtype1, m_ui->radioButton_ROPrivtype2,
        m_ui->m_pRPrivatepw, m_ui->m_pRPrivatepwConfirm};
}

void CSNMPSettings::ShowPanel(bool readWrite) {
    m_ui->m_pWidgetReadAndWrite->setVisible(readWrite);
    m_ui->m_pWidgetReadOnly->setVisible(!readWrite);
}

void CSNMPSettings::InitialControls(bool bSupportSNMP_V1, bool bSupportSNMP_V2, bool bSupportSNMP_V3) {
    for (QComboBox* base : {m_ui->m_pcomboBox_RWSecLevel, m_ui->m_pcomboBox_ROSecLevel}) {
        auto* levels = static_cast<CComboBox*>(base);
        levels->clear();
        levels->addItem(tr("No check"), kSnmpNoCheck);
        levels->addItem(tr("No authorization check"), kSnmpAuthOnly);
        levels->addItem(tr("Authorization check"), kSnmpAuthAndPriv);
    }
    m_ui->m_pcheckBox_EnableV1->setVisible(bSupportSNMP_V1);
    m_ui->m_pcheckBox_EnableV2->setVisible(bSupportSNMP_V2);
    for (QWidget* widget :
         std::initializer_list<QWidget*>{m_ui->m_pLabelSNMP_V3, m_ui->m_pLineSNMP_V3, m_ui->m_pcheckBox_EnableV3,
                                         m_ui->m_pLabelUserType, m_ui->m_pComboboxUserType}) {
        widget->setVisible(bSupportSNMP_V3);
    }
    if (bSupportSNMP_V3) {
        m_ui->m_pComboboxUserType->setCurrentIndex(0);
        ShowPanel(true);
    } else {
        m_ui->m_pWidgetReadAndWrite->hide();
        m_ui->m_pWidgetReadOnly->hide();
    }
}

void CSNMPSettings::ShowUser(const SUserWidgets& widgets, const NET_DVR_SNMPV3_USER& user) {
    widgets.level->setCurrentIndex(widgets.level->findData(static_cast<int>(user.securityLevel)));
    if (user.authAlgorithm == 0) {
        widgets.md5->setChecked(true);
    } else if (user.authAlgorithm == 1) {
        widgets.sha->setChecked(true);
    }
    if (user.privAlgorithm == 0) {
        widgets.des->setChecked(true);
    } else if (user.privAlgorithm == 1) {
        widgets.aes->setChecked(true);
    }
    const SSnmpUserInput shown = SnmpRules::UserOf(user);
    ShowDeviceText(widgets.userName, shown.userName);
    ShowDeviceText(widgets.authPassword, shown.authPassword);
    ShowDeviceText(widgets.authConfirm, shown.authPassword);
    ShowDeviceText(widgets.privPassword, shown.privPassword);
    ShowDeviceText(widgets.privConfirm, shown.privPassword);
}

QString CSNMPSettings::ReadFailureName() const { return tr("SNMP Settings"); }

void CSNMPSettings::ShowForm() {
    m_struSnmpCfg = m_snmp.Get();
    ShowSNMPInfo();
}

void CSNMPSettings::ShowSNMPInfo() {
    SSnmpVersions versions;
    if (const BasicCapability* basic = Context().Basic()) {
        versions = SnmpRules::VersionsOf(basic->m_software.SNMPVersion);
    }
    InitialControls(versions.v1, versions.v2, versions.v3);
    const SSnmpInput form = SnmpRules::FormOf(m_struSnmpCfg);
    m_ui->m_pcheckBox_EnableV1->setChecked(form.v1);
    m_ui->m_pcheckBox_EnableV2->setChecked(form.v2);
    m_ui->m_pcheckBox_EnableV3->setChecked(form.v3);
    ShowDeviceText(m_ui->m_plineEdit_Community_Read, form.readCommunity);
    ShowDeviceText(m_ui->m_plineEdit_Community_Write, form.writeCommunity);
    ShowDeviceText(m_ui->m_plineEdit_Trap_IP, form.trapAddress);
    ShowDeviceText(m_ui->m_plineEdit_Trap_Port, form.trapPort);
    ShowDeviceText(m_ui->m_plineEdit_Trap_Name, form.trapCommunity);
    ShowDeviceText(m_ui->m_pSnmpPortEdit, form.snmpPort);
    ShowUser(ReadWriteWidgets(), m_struSnmpCfg.readWriteUser);
    ShowUser(ReadOnlyWidgets(), m_struSnmpCfg.readOnlyUser);
    ShowAllState(m_struSnmpCfg.enableV1, m_struSnmpCfg.enableV2, m_struSnmpCfg.enableV3);
}

void CSNMPSettings::ShowAllState(int v1, int v2, int v3) {
    SnmpSetEnabled({m_ui->m_plineEdit_Community_Read, m_ui->m_plineEdit_Community_Write, m_ui->m_plineEdit_Trap_IP,
                    m_ui->m_plineEdit_Trap_Port, m_ui->m_plineEdit_Trap_Name},
                   v1 != 0 || v2 != 0);
    const SUserWidgets rw = ReadWriteWidgets();
    const SUserWidgets ro = ReadOnlyWidgets();
    if (v3 != 0) {
        SnmpSetEnabled({m_ui->m_pComboboxUserType, rw.userName, rw.level, ro.userName, ro.level}, true);
        OnRWSecLevelChanged();
        OnROSecLevelChanged();
        return;
    }
    m_ui->m_pComboboxUserType->setEnabled(false);
    for (const SUserWidgets& user : {rw, ro}) {
        SnmpSetEnabled({user.userName, user.level, user.md5, user.sha, user.authPassword, user.authConfirm, user.des,
                        user.aes, user.privPassword, user.privConfirm},
                       false);
    }
    if (!m_ui->m_pComboboxUserType->isHidden()) {
        ShowPanel(true);
    }
}

void CSNMPSettings::OnSetAllState() {
    ShowAllState(m_ui->m_pcheckBox_EnableV1->isChecked(), m_ui->m_pcheckBox_EnableV2->isChecked(),
                 m_ui->m_pcheckBox_EnableV3->isChecked());
}

void CSNMPSettings::LevelChanged(const SUserWidgets& widgets) {
    const QVariant data = widgets.level->currentData();
    if (widgets.level->currentIndex() < 0 || !data.isValid()) {
        return;
    }
    const int level = data.toInt();
    if (level != kSnmpNoCheck && level != kSnmpAuthOnly && level != kSnmpAuthAndPriv) {
        return;
    }
    SnmpSetEnabled({widgets.md5, widgets.sha, widgets.authPassword, widgets.authConfirm}, level != kSnmpNoCheck);
    SnmpSetEnabled({widgets.des, widgets.aes, widgets.privPassword, widgets.privConfirm}, level == kSnmpAuthAndPriv);
}

void CSNMPSettings::OnRWSecLevelChanged() { LevelChanged(ReadWriteWidgets()); }

void CSNMPSettings::OnROSecLevelChanged() { LevelChanged(ReadOnlyWidgets()); }

void CSNMPSettings::OnChangeUserType(int index) {
    if (m_ui->m_pComboboxUserType->isHidden()) {
        return;
    }
    ShowPanel(index == 0);
}

SSnmpUserInput CSNMPSettings::UserInput(const SUserWidgets& widgets) const {
    SSnmpUserInput user;
    user.userName = widgets.userName->text();
    const QVariant level = widgets.level->currentData();
    user.level = widgets.level->currentIndex() >= 0 && level.isValid() ? level.toInt() : -1;
    user.authAlgorithm = SnmpAlgorithm(widgets.md5, widgets.sha);
    user.privAlgorithm = SnmpAlgorithm(widgets.des, widgets.aes);
    user.authPassword = widgets.authPassword->text();
    user.authConfirm = widgets.authConfirm->text();
    user.privPassword = widgets.privPassword->text();
    user.privConfirm = widgets.privConfirm->text();
    return user;
}

SSnmpInput CSNMPSettings::ReadForm() const {
    SSnmpInput input;
    input.v1 = m_ui->m_pcheckBox_EnableV1->isChecked();
    input.v2 = m_ui->m_pcheckBox_EnableV2->isChecked();
    input.v3 = m_ui->m_pcheckBox_EnableV3->isChecked();
    input.snmpPort = m_ui->m_pSnmpPortEdit->text();
    input.readCommunity = m_ui->m_plineEdit_Community_Read->text();
    input.writeCommunity = m_ui->m_plineEdit_Community_Write->text();
    input.trapAddress = m_ui->m_plineEdit_Trap_IP->text();
    input.trapPort = m_ui->m_plineEdit_Trap_Port->text();
    input.trapCommunity = m_ui->m_plineEdit_Trap_Name->text();
    input.readWrite = UserInput(ReadWriteWidgets());
    input.readOnly = UserInput(ReadOnlyWidgets());
    return input;
}

SPageRefusal CSNMPSettings::FormFromWidgets() {
    const SSnmpInput input = ReadForm();
    const SSnmpRefusal refusal = SnmpRules::Check(input);
    if (refusal.Refused()) {
        if (refusal.user != ESnmpUser::None) {
            // The user concerned comes to the front, so the field refused is
            // the one on show.
            m_ui->m_pComboboxUserType->setCurrentIndex(refusal.user == ESnmpUser::ReadWrite ? 0 : 1);
        }
        const SUserWidgets user = refusal.user == ESnmpUser::ReadOnly ? ReadOnlyWidgets() : ReadWriteWidgets();
        QWidget* field = nullptr;
        switch (refusal.field) {
            case ESnmpField::None:
                return {};
            case ESnmpField::ReadCommunity:
                field = m_ui->m_plineEdit_Community_Read;
                break;
            case ESnmpField::WriteCommunity:
                field = m_ui->m_plineEdit_Community_Write;
                break;
            case ESnmpField::TrapAddress:
                field = m_ui->m_plineEdit_Trap_IP;
                break;
            case ESnmpField::TrapPort:
                field = m_ui->m_plineEdit_Trap_Port;
                break;
            case ESnmpField::TrapCommunity:
                field = m_ui->m_plineEdit_Trap_Name;
                break;
            case ESnmpField::SnmpPort:
                field = m_ui->m_pSnmpPortEdit;
                break;
            case ESnmpField::UserName:
                field = user.userName;
                break;
            case ESnmpField::AuthConfirm:
                field = user.authConfirm;
                break;
            case ESnmpField::PrivConfirm:
                field = user.privConfirm;
                break;
            case ESnmpField::AuthPassword:
                field = user.authPassword;
                break;
            case ESnmpField::PrivPassword:
                field = user.privPassword;
                break;
        }
        return {field, refusal.message};
    }
    tagNET_DVR_SNMPCFG_V30 record = m_snmp.Get();
    SnmpRules::Store(input, record);
    m_snmp.Put(record);
    m_struSnmpCfg = record;
    return {};
}

}  // namespace YKConfig
