/*
 * Shows one DDNS account out of the device's record and writes it back on Apply. ShowWnd first
 * offers the service types, then lets the base page read the record and ShowForm lay it out;
 * picking another type reloads the edits from the same record. m_nCurType ties the parts together:
 * it selects the account shown, the edits that are enabled and the account FormFromWidgets stores.
 * Checks and conversions are left to CDDNSSettingsRules, so the code here deals with widgets and
 * the order of their signals.
 */
#include "network/CDDNSSettings.h"

#include "Public/AddressValidate.h"
#include "Public/Validator/CDeviceRegExpValidator.h"
#include "YKConfigPageHelper.h"
#include "ui_DlgDDNSSettings.h"

namespace YKConfig {

namespace {

// Stands in for the record until one is read. It lives as long as the program, so Shown() can hand
// out a reference to it.
const NET_DVR_DDNSPARA_V30 kNothingRead{};

}  // namespace

CDDNSSettings::CDDNSSettings(QWidget* parent)
    : CRecordPage(parent, false, false, false, false, true),
      m_ui(std::make_unique<Ui_DlgDDNSSettings>()),
      m_ddns(AddSlot<DDNSConfig>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    m_nCurType = 0;
    // Drops the connections the button's click already has, so that one click runs Save once,
    // through the connection made next.
    disconnect(m_ui->m_pBtnApply, &QPushButton::clicked, nullptr, nullptr);
    connect(m_ui->m_pBtnApply, &QPushButton::clicked, this, &CRecordPage::Save);
    // Every text is stored in the device's code page: counted there, a text
    // of multi-byte characters is never cut on storing, and a password never
    // stops matching its confirmation.
    m_ui->m_plineEdit_ServerName->setValidator(new CDeviceRegExpValidator(CDDNSSettingsRules::kServerBytes, this));
    m_ui->m_plineEdit_UserName->setValidator(new CDeviceRegExpValidator(CDDNSSettingsRules::kUserNameBytes, this));
    m_ui->m_plineEdit_Domain->setValidator(new CDeviceRegExpValidator(CDDNSSettingsRules::kDomainBytes, this));
    for (QLineEdit* password : {m_ui->m_plineEdit_Password, m_ui->m_plineEdit_ConfirmPassword}) {
        password->setMaxLength(CDDNSSettingsRules::kPasswordBytes);
        password->setValidator(new CDeviceRegExpValidator(CDDNSSettingsRules::kPasswordBytes, this));
        password->setContextMenuPolicy(Qt::NoContextMenu);
    }
    connect(m_ui->m_pcheckBox_EnableDDNS, &QCheckBox::stateChanged, this, &CDDNSSettings::SetAllState);
    // The port is hidden but still takes part: ShowDDNS puts the stored number into this edit and
    // FormFromWidgets reads it back, so a stored 80 becomes "80" and is saved as 80 again.
    // Removing the edit would lose the device's port on the next save.
    m_ui->m_plabelPort->hide();
    m_ui->m_plineEdit_Port->hide();
    m_ui->m_pBtnApply->setEnabled(false);
}

CDDNSSettings::~CDDNSSettings() = default;

// The namespace in front picks the free function; without it the member would call itself without
// end.
bool CDDNSSettings::PraseQVDDNSDomain(const QString& domain) { return YKConfig::PraseQVDDNSDomain(domain); }

const NET_DVR_DDNSPARA_V30& CDDNSSettings::Shown() const { return m_ddns.WasRead() ? m_ddns.Get() : kNothingRead; }

QString CDDNSSettings::ReadFailureName() const { return tr("DDNS Settings"); }

QPushButton* CDDNSSettings::ApplyButton() { return m_ui->m_pBtnApply; }

// The items carry the type code as their data, since a row number says nothing about the type:
// with the codes 1 and 4, row 1 is type 4.
void CDDNSSettings::SetSupportDDNSTypeList(const std::vector<int>& types) {
    m_vecDDNSTypes = types;
    m_typeItems = CDDNSSettingsRules::TypeItems(types);
    QComboBox* choice = m_ui->m_pcomboBox_Protocol;
    // Clearing and refilling the box changes its current index. With the slot still connected,
    // GetDDNSIndex would overwrite m_nCurType and redraw the edits halfway through.
    disconnect(choice, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CDDNSSettings::GetDDNSIndex);
    choice->clear();
    for (const SDdnsTypeItem& item : m_typeItems) {
        m_ui->m_pcomboBox_Protocol->addItem(item.text, item.code);
    }
    connect(choice, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CDDNSSettings::GetDDNSIndex,
            Qt::UniqueConnection);
}

// The type list has to be in place before the base page reads and shows the record, because
// ShowForm looks the stored type up in m_typeItems. Without a basic capability the list is empty,
// and ShownType then keeps the stored type.
bool CDDNSSettings::ShowWnd() {
    std::vector<int> types;
    if (const BasicCapability* basic = Context().Basic()) {
        types = basic->m_software.DDNSHostType;
    }
    SetSupportDDNSTypeList(types);
    CRecordPage::ShowWnd();
    if (!AnySlotRead()) {
        ShowForm();
    }
    return true;
}

void CDDNSSettings::ShowForm() {
    if (m_ddns.WasRead()) {
        m_struDdnsCfg = m_ddns.Get();
    }
    const NET_DVR_DDNSPARA_V30& shown = Shown();
    m_ui->m_pcheckBox_EnableDDNS->setChecked(shown.enableDdns != 0);
    // With the items 1 and 2 and a stored type 3, ShownType gives 0; findData finds no such item
    // and returns -1, so the box shows no choice while the edits show account 0.
    m_nCurType = CDDNSSettingsRules::ShownType(m_typeItems, shown.hostType);
    QComboBox* choice = m_ui->m_pcomboBox_Protocol;
    choice->setCurrentIndex(choice->findData(m_nCurType));
    // Called directly because the box signals a change of index, not a repeated one: a second
    // visit with the same type would otherwise keep the old texts.
    ShowDDNS(m_nCurType);
    // Must follow ShowDDNS, which enables edits by type alone; with DDNS off this call turns them
    // off again. The check box's own signal cannot be relied on here, as it stays silent when the
    // state is unchanged.
    ShowAllState(shown.enableDdns != 0);
}

// Texts typed for the former type and not yet applied are dropped, as ShowDDNS loads from the
// record. An index of -1 has no data and counts as type 0.
void CDDNSSettings::GetDDNSIndex(int index) {
    const QVariant code = m_ui->m_pcomboBox_Protocol->itemData(index);
    m_nCurType = code.isValid() ? code.toInt() : 0;
    ShowDDNS(m_nCurType);
}

void CDDNSSettings::ShowDDNS(int type) {
    const SDdnsForm form = CDDNSSettingsRules::FormOf(Shown(), type);
    // The byte limits are for typing: a text that fills the device's field
    // is shown whole.
    for (const auto& [edit, text] :
         {std::make_pair(m_ui->m_plineEdit_ServerName, form.server), std::make_pair(m_ui->m_plineEdit_Port, form.port),
          std::make_pair(m_ui->m_plineEdit_UserName, form.userName),
          std::make_pair(static_cast<QLineEdit*>(m_ui->m_plineEdit_Password), form.password),
          std::make_pair(static_cast<QLineEdit*>(m_ui->m_plineEdit_ConfirmPassword), form.confirm),
          std::make_pair(m_ui->m_plineEdit_Domain, form.domain)}) {
        const QValidator* rule = edit->validator();
        edit->setValidator(nullptr);
        edit->setText(text);
        // Shows a long text from its beginning rather than its end.
        edit->setCursorPosition(0);
        edit->setValidator(rule);
    }
    SetControlState();
}

void CDDNSSettings::SetControlState() {
    // Relies on the three flags starting as false: FieldsOf leaves them alone for a type it does
    // not know.
    SDdnsFields fields;
    // A type without a service of the page offers nothing to edit.
    CDDNSSettingsRules::FieldsOf(m_nCurType, fields);
    m_ui->m_plineEdit_ServerName->setEnabled(fields.server);
    m_ui->m_plineEdit_UserName->setEnabled(fields.account);
    m_ui->m_plineEdit_Password->setEnabled(fields.account);
    m_ui->m_plineEdit_ConfirmPassword->setEnabled(fields.account);
    m_ui->m_plineEdit_Domain->setEnabled(fields.domain);
    m_ui->m_plineEdit_Port->setEnabled(false);
}

// Turning DDNS on does not enable every edit but goes back to the rule of the type; for type 2
// that is the account's three edits.
void CDDNSSettings::ShowAllState(bool on) {
    m_ui->m_pcomboBox_Protocol->setEnabled(on);
    if (on) {
        SetControlState();
        return;
    }
    for (QLineEdit* edit : {m_ui->m_plineEdit_ServerName, m_ui->m_plineEdit_Port, m_ui->m_plineEdit_UserName,
                            static_cast<QLineEdit*>(m_ui->m_plineEdit_Password),
                            static_cast<QLineEdit*>(m_ui->m_plineEdit_ConfirmPassword), m_ui->m_plineEdit_Domain}) {
        edit->setEnabled(false);
    }
}

void CDDNSSettings::SetAllState() { ShowAllState(m_ui->m_pcheckBox_EnableDDNS->isChecked()); }

QLineEdit* CDDNSSettings::Edit(EDdnsField field) const {
    switch (field) {
        case EDdnsField::Server:
            return m_ui->m_plineEdit_ServerName;
        case EDdnsField::UserName:
            return m_ui->m_plineEdit_UserName;
        case EDdnsField::Password:
            return m_ui->m_plineEdit_Password;
        case EDdnsField::Confirm:
            return m_ui->m_plineEdit_ConfirmPassword;
        case EDdnsField::Domain:
            return m_ui->m_plineEdit_Domain;
        case EDdnsField::None:
            break;
    }
    return nullptr;
}

SPageRefusal CDDNSSettings::FormFromWidgets() {
    SDdnsForm form;
    form.enabled = m_ui->m_pcheckBox_EnableDDNS->isChecked();
    form.server = m_ui->m_plineEdit_ServerName->text();
    form.port = m_ui->m_plineEdit_Port->text();
    form.userName = m_ui->m_plineEdit_UserName->text();
    form.password = m_ui->m_plineEdit_Password->text();
    form.confirm = m_ui->m_plineEdit_ConfirmPassword->text();
    form.domain = m_ui->m_plineEdit_Domain->text();
    // The work is done on a copy, so a refusal leaves the slot as it was and the next attempt is
    // checked against the stored record again.
    NET_DVR_DDNSPARA_V30 record = m_ddns.Get();
    const SDdnsRefusal refusal = CDDNSSettingsRules::Check(form, m_nCurType, record);
    if (refusal.Refused()) {
        return {Edit(refusal.field), refusal.message, refusal.focus};
    }
    // The type written is the one whose account was shown and edited, also
    // when the device lists no type at all.
    CDDNSSettingsRules::Store(form, m_nCurType, record);
    m_ddns.Put(record);
    m_struDdnsCfg = record;
    return {};
}

}  // namespace YKConfig
