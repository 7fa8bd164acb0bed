#include "network/UPnPSettings.h"

#include <algorithm>

#include <QKeyEvent>

#include "Public/Validator/CIntValidator.h"
#include "Public/Validator/CRegExpValidator.h"
#include "YKConfigPageHelper.h"
#include "ui_UPnPSettings.h"

namespace YKConfig {

namespace {

const int kUpnpColumnWidths[] = {70, 77, 70, 77, 66};
const int kUpnpMinPort = 1;
const int kUpnpMaxPort = 65535;
const NET_DVR_NAT_CFG kNatNothingRead{};

}  // namespace

UPnPSettings::UPnPSettings(QWidget* parent)
    : CRecordPage(parent, true, true, true, false, true),
      m_ui(std::make_unique<Ui_UPnPSettings>()),
      m_nat(AddSlot<UPnPConfig>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    SetShowCloseBtn(true);
    SetShowCancelBtn(false);
    SetConfirmBtnText(tr("Apply"));
    RemoveMargin();
    InitialControls();
    RouteConfirmToSave(this, &UPnPSettings::OnSlotSettings);
    const struct {
        QLineEdit* edit;
        const char* tip;
    } ports[] = {
        {m_ui->m_plineEdit_AdminPort, QT_TR_NOOP("Server port ranges from 1 to 65535.")},
        {m_ui->m_plineEdit_WebServerPort, QT_TR_NOOP("HTTP port ranges from 1 to 65535.")},
        {m_ui->m_plineEdit_RtspPort, QT_TR_NOOP("RTSP port ranges from 1 to 65535.")},
        {m_ui->m_plineEdit_HTTPSPort, QT_TR_NOOP("HTTPS port ranges from 1 to 65535.")},
    };
    for (const auto& port : ports) {
        port.edit->setValidator(new CIntValidator(kUpnpMinPort, kUpnpMaxPort, this));
        port.edit->setToolTip(tr(port.tip));
    }
    connect(m_ui->m_pcheckBox_EnableUPnP, &QCheckBox::stateChanged, this, &UPnPSettings::OnShowUPnPState);
    if (QPushButton* confirm = ConfirmButtonOf(this)) {
        setTabOrder(m_ui->m_ptreeView_PortStatus, confirm);
        confirm->setEnabled(false);
    }
}

UPnPSettings::~UPnPSettings() = default;

void UPnPSettings::InitialControls() {
    CTableView* table = m_ui->m_ptreeView_PortStatus;
    table->SetHeaderLabels(
        {tr("Port Type"), tr("External Port"), tr("External IP"), tr("Internal port"), tr("UPnP") + tr("Port Status")});
    for (int column = 0; column < static_cast<int>(sizeof(kUpnpColumnWidths) / sizeof(kUpnpColumnWidths[0]));
         ++column) {
        table->setColumnWidth(column, kUpnpColumnWidths[column]);
    }
}

bool UPnPSettings::ReadState(bool refresh) {
    m_struNatState = NET_DVR_UPNP_NAT_STATE{};
    m_state.Bind(Context().Hub());
    // Cleared first: a state this read could not get shows no values.
    m_state.Clear();
    if (m_state.Read(refresh).ok()) {
        m_struNatState = m_state.Get();
    }
    return m_state.WasRead();
}

QString UPnPSettings::ReadFailureName() const { return tr("NAT Settings"); }

bool UPnPSettings::ShowWnd() {
    const NetAppAbility* ability = Context().NetApp();
    m_upnp = ability != nullptr ? ability->upnp : UPNP();
    // Enabled again on every visit but one that finds the setting lacking.
    setEnabled(true);
    const bool natRead = CRecordPage::ShowWnd();
    if (!AnySlotRead()) {
        if (isEnabled()) {
            // The mapping was never read, and its failure named: the state
            // shows alone, and a failure of its own goes unnamed.
            ReadState(false);
            Show();
        }
    } else if (natRead && !m_state.WasRead()) {
        Context().ShowLastErrorOf(this, ReadFailureName(), true);
    }
    return true;
}

void UPnPSettings::ShowForm() {
    m_struNatCfg = m_nat.Get();
    ReadState(false);
    Show();
}

void UPnPSettings::Show() {
    m_bHttps = m_upnp.httpsPort.m_bCapable;
    // A record that could not be read shows as an empty one, and is never
    // the one saved.
    const NET_DVR_NAT_CFG& shown = AnySlotRead() ? m_struNatCfg : kNatNothingRead;

    QCheckBox* enable = m_ui->m_pcheckBox_EnableUPnP;
    enable->blockSignals(true);
    enable->setChecked(UPnPSettingsRules::Enabled(shown));
    enable->blockSignals(false);

    QComboBox* modes = m_ui->m_pcomboBoxMapTypes;
    disconnect(modes, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &UPnPSettings::OnMapTypeChange);
    if (m_upnp.m_bCapable) {
        m_ui->m_plabelMapTypes->show();
        modes->show();
        modes->clear();
        for (const SUPnPModeItem& item : UPnPSettingsRules::ModeItems(m_upnp)) {
            modes->addItem(item.text, item.code);
        }
        modes->setCurrentIndex(modes->findData(UPnPSettingsRules::MappingType(shown)));
        connect(modes, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &UPnPSettings::OnMapTypeChange,
                Qt::UniqueConnection);
    } else {
        m_ui->m_plabelMapTypes->hide();
        modes->hide();
    }

    QLineEdit* name = m_ui->m_plineEditFriendName;
    if (m_upnp.friendNameLen.m_bCapable) {
        m_ui->m_plabelFriendName->show();
        name->show();
        delete name->validator();
        name->setValidator(new CRegExpValidator(UPnPSettingsRules::NameLimit(m_upnp), this));
        ShowDeviceText(name, UPnPSettingsRules::FriendlyName(shown));
    } else {
        m_ui->m_plabelFriendName->hide();
        name->hide();
    }

    const struct {
        QLineEdit* edit;
        EUPnPPort port;
    } ports[] = {
        {m_ui->m_plineEdit_WebServerPort, EUPnPPort::Http},
        {m_ui->m_plineEdit_AdminPort, EUPnPPort::Server},
        {m_ui->m_plineEdit_RtspPort, EUPnPPort::Rtsp},
        {m_ui->m_plineEdit_HTTPSPort, EUPnPPort::Https},
    };
    for (const auto& port : ports) {
        ShowDeviceText(port.edit, QString::number(UPnPSettingsRules::ExternalPort(shown, port.port)));
    }
    m_ui->m_plabel_HTTPSPort->setVisible(m_bHttps);
    m_ui->m_plineEdit_HTTPSPort->setVisible(m_bHttps);

    ShowMappingState();
    // The rule once everything it reads is in place: the mode box may have
    // been emptied or filled after the switch was set.
    ApplyEnabling(UPnPSettingsRules::Automatic(!modes->isHidden(), CurrentModeCode(modes->currentIndex())));
    if (QPushButton* confirm = ConfirmButtonOf(this)) {
        confirm->setEnabled(AnySlotRead());
    }
    m_shown = Input();
}

void UPnPSettings::ShowMappingState() {
    CTableView* table = m_ui->m_ptreeView_PortStatus;
    table->Clear();
    const std::vector<SUPnPStateRow> rows = UPnPSettingsRules::StateRows(m_struNatState, m_bHttps);
    const int readOnly = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    for (const SUPnPStateRow& shown : rows) {
        const int row = table->AddBottomLevelItem();
        if (row < 0) {
            return;
        }
        // A state that could not be read shows no values: zeros would read
        // as mappings that are not in effect.
        const bool read = m_state.WasRead();
        const QString cells[] = {shown.service, read ? shown.externalPort : QString(),
                                 read ? shown.externalAddress : QString(), read ? shown.internalPort : QString(),
                                 read ? shown.state : QString()};
        for (int column = 0; column < 5; ++column) {
            table->SetText(row, column, cells[column]);
            table->SetFlags(row, column, readOnly);
        }
    }
    // The narrow widths of the small page, widened where a heading or an
    // address would be cut.
    for (int column = 0; column < static_cast<int>(sizeof(kUpnpColumnWidths) / sizeof(kUpnpColumnWidths[0]));
         ++column) {
        table->resizeColumnToContents(column);
        table->setColumnWidth(column, std::max(kUpnpColumnWidths[column], table->columnWidth(column)));
    }
}

int UPnPSettings::CurrentModeCode(int index) const {
    const QVariant code = m_ui->m_pcomboBoxMapTypes->itemData(index);
    return code.isValid() ? code.toInt() : -1;
}

void UPnPSettings::ApplyEnabling(bool automatic) {
    const SUPnPEnabling enabling = UPnPSettingsRules::Enabling(m_ui->m_pcheckBox_EnableUPnP->isChecked(), automatic);
    m_ui->m_plineEditFriendName->setEnabled(enabling.nameAndMode);
    m_ui->m_pcomboBoxMapTypes->setEnabled(enabling.nameAndMode);
    for (QLineEdit* port : {m_ui->m_plineEdit_WebServerPort, m_ui->m_plineEdit_AdminPort, m_ui->m_plineEdit_RtspPort,
                            m_ui->m_plineEdit_HTTPSPort}) {
        port->setEnabled(enabling.ports);
    }
}

void UPnPSettings::OnShowUPnPState(int) {
    QComboBox* modes = m_ui->m_pcomboBoxMapTypes;
    ApplyEnabling(UPnPSettingsRules::Automatic(!modes->isHidden(), CurrentModeCode(modes->currentIndex())));
}

void UPnPSettings::OnMapTypeChange(int index) {
    ApplyEnabling(UPnPSettingsRules::Automatic(true, CurrentModeCode(index)));
}

SUPnPInput UPnPSettings::Input() const {
    SUPnPInput input;
    input.enabled = m_ui->m_pcheckBox_EnableUPnP->isChecked();
    input.nameShown = !m_ui->m_plineEditFriendName->isHidden();
    if (input.nameShown) {
        input.name = m_ui->m_plineEditFriendName->text();
    }
    input.modeShown = !m_ui->m_pcomboBoxMapTypes->isHidden();
    input.modeCode = input.modeShown ? CurrentModeCode(m_ui->m_pcomboBoxMapTypes->currentIndex()) : -1;
    input.ports[static_cast<int>(EUPnPPort::Http)] = m_ui->m_plineEdit_WebServerPort->text();
    input.ports[static_cast<int>(EUPnPPort::Server)] = m_ui->m_plineEdit_AdminPort->text();
    input.ports[static_cast<int>(EUPnPPort::Rtsp)] = m_ui->m_plineEdit_RtspPort->text();
    input.ports[static_cast<int>(EUPnPPort::Https)] = m_ui->m_plineEdit_HTTPSPort->text();
    input.httpsChecked = m_bHttps;
    return input;
}

void UPnPSettings::OnSlotSettings() {
    if (!AnySlotRead()) {
        return;
    }
    m_refused = false;
    m_saveTold = false;
    Save();
    if (m_refused) {
        return;
    }
    // Whatever the send did, the router's answer is read afresh so the
    // table shows what is in effect now; the mapping shows as the hub holds
    // it, so an edit the device refused stays on show for the next save.
    // A press tells one failure: after a failed send the state read meets
    // the same device, and its blank rows say enough.
    if (!InitDate(true, true) && !m_saveTold) {
        Context().ShowLastErrorOf(this, ReadFailureName(), true);
    }
    Show();
}

void UPnPSettings::TellSaveFailed(int configId) {
    m_saveTold = true;
    CRecordPage::TellSaveFailed(configId);
}

bool UPnPSettings::InitDate(bool readNat, bool refreshState) {
    bool every = ReadState(refreshState);
    if (readNat) {
        const bool nat = m_nat.Read().ok();
        if (nat) {
            m_struNatCfg = m_nat.Get();
        }
        every = every && nat;
    }
    const NetAppAbility* ability = Context().NetApp();
    m_upnp = ability != nullptr ? ability->upnp : UPNP();
    return every;
}

SPageRefusal UPnPSettings::FormFromWidgets() {
    const SUPnPInput input = Input();
    const SUPnPRefusal refusal = UPnPSettingsRules::Check(input, m_upnp);
    if (refusal.Refused()) {
        m_refused = true;
        QLineEdit* field = nullptr;
        switch (refusal.field) {
            case EUPnPField::Name:
                field = m_ui->m_plineEditFriendName;
                break;
            case EUPnPField::Http:
                field = m_ui->m_plineEdit_WebServerPort;
                break;
            case EUPnPField::Server:
                field = m_ui->m_plineEdit_AdminPort;
                break;
            case EUPnPField::Rtsp:
                field = m_ui->m_plineEdit_RtspPort;
                break;
            case EUPnPField::Https:
            case EUPnPField::None:
                field = m_ui->m_plineEdit_HTTPSPort;
                break;
        }
        return {field, refusal.message, refusal.focus};
    }
    tagNET_DVR_NAT_CFG record = m_nat.Get();
    UPnPSettingsRules::Store(input, m_shown, record);
    m_nat.Put(record);
    m_struNatCfg = record;
    // The slot now holds these values: the next Apply measures against them.
    m_shown = input;
    return {};
}

void UPnPSettings::keyPressEvent(QKeyEvent* e) {
    if (IsSaveKey(e)) {
        OnSlotSettings();
        e->accept();
        return;
    }
    CRecordPage::keyPressEvent(e);
}

}  // namespace YKConfig
