/*
 * Runs the Wi-Fi page between the device's records and the widgets. On load, ShowForm copies the
 * wireless record to m_struWifiCfg and ShowWifiInfo reads the side records and the ability, limits
 * the widgets to what the device offers, then fills them. On save, FormFromWidgets gathers the
 * widgets into one form, has it checked, and puts the wireless and WPS records into their slots;
 * AfterSend sends WPS second. Certificate uploads run beside this, each with a button, a handle
 * and a timer, and an open one holds back both saving and closing.
 */
#include "network/CWifiSettings.h"

#include <QRegExpValidator>
#include <QScrollArea>
#include <new>

#include "CASSIISignValidator.h"
#include "CDevConfigUnify.h"
#include "CMaxLenRegExpValidator.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/Base/CWidgetTimer.h"
#include "Public/CModalSeam.h"
#include "Public/ComboBox/CPathComboBox.h"
#include "Public/GuiTextCodec.h"
#include "Public/Layout/CPageStackFitter.h"
#include "Public/ToolTip/CToolTip.h"
#include "YKConfigPageHelper.h"
#include "network/CWifiSelect.h"
#include "ui_DlgWifiSettings.h"

namespace YKConfig {

using WifiRules = CWifiSettingsRules;

namespace {

// The present enabled flags in list order. The rules' gate functions take them as the starting
// state and give back flags in the same order for WifiSetEnabled, so both calls must name the same
// widgets in the same sequence.
QVector<bool> WifiEnabledOf(std::initializer_list<QWidget*> widgets) {
    QVector<bool> enabled;
    for (QWidget* widget : widgets) {
        enabled.append(widget->isEnabled());
    }
    return enabled;
}

// Flags are matched by position. A widget beyond the end of the flags keeps its state: with three
// widgets and two flags the third is left alone.
void WifiSetEnabled(std::initializer_list<QWidget*> widgets, const QVector<bool>& enabled) {
    int i = 0;
    for (QWidget* widget : widgets) {
        if (i < enabled.size()) {
            widget->setEnabled(enabled[i]);
        }
        ++i;
    }
}

// Each item carries the record's code as its data, and the two helpers below work by that code,
// not by the index. Refilling drops the earlier selection, so a stored value must be selected
// after the fill.
void WifiFillCombo(QComboBox* combo, const WifiRules::Items& items) {
    combo->clear();
    for (const auto& item : items) {
        combo->addItem(item.first, item.second);
    }
}

// With nothing selected the answer is -1, because an invalid item would convert to 0, which is a
// real code in these lists.
int WifiComboData(const QComboBox* combo) {
    const int index = combo->currentIndex();
    return index >= 0 ? combo->itemData(index).toInt() : -1;
}

// A code the list lacks makes findData return -1, which leaves the combo blank; WifiComboData then
// reads it back as -1 instead of as some other choice.
void WifiSelectData(QComboBox* combo, int data) { combo->setCurrentIndex(combo->findData(data)); }

}  // namespace

CWifiSettings::CWifiSettings(QWidget* parent)
    : CRecordPage(parent, true, true, true, false, true),
      m_ui(std::make_unique<Ui_DlgWifiSettings>()),
      m_wifi(AddSlot<WIFIConfig>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    // The security details stack is as tall as its tallest page, and the
    // enterprise page alone would push the WPS buttons below the window's
    // page area whatever mode is chosen: only the page in front counts, and
    // what of it does not fit above the WPS rows scrolls in its own place,
    // so that Update and Connect never wait behind the page's scroll. The
    // form puts the certificate rows right under the method, so that what
    // scrolls there are text fields and every Upload button stays in view.
    QStackedWidget* details = m_ui->m_pstackedWidget;
    auto* detailsArea = new QScrollArea(m_ui->tab);
    detailsArea->setObjectName(QStringLiteral("m_pSecurityDetailsArea"));
    detailsArea->setFrameShape(QFrame::NoFrame);
    detailsArea->setWidgetResizable(true);
    // The stack leaves the grid before the scroll area adopts it, and the area then takes over its
    // place: row 5, from column 0, one row high and five columns wide.
    m_ui->gridLayout_2->removeWidget(details);
    detailsArea->setWidget(details);
    m_ui->gridLayout_2->addWidget(detailsArea, 5, 0, 1, 5);
    m_ui->gridLayout_2->setRowStretch(5, 1);
    CPageStackFitter::SizeByFrontPage(details);
    SetShowCloseBtn(true);
    SetShowCancelBtn(false);
    SetConfirmBtnText(tr("Apply"));
    // Each record copy carries its own size. A successful read replaces the whole copy, but
    // m_struWpsConnect is filled and sent without a read here, so the size set now is the one it
    // takes into FillConnect.
    m_struWifiCfg.dwSize = sizeof(m_struWifiCfg);
    m_struWorkMode.dwSize = sizeof(m_struWorkMode);
    m_struPin.dwSize = sizeof(m_struPin);
    m_struWps.dwSize = sizeof(m_struWps);
    m_struWpsConnect.dwSize = sizeof(m_struWpsConnect);
    RouteConfirmToSave<CRecordPage>(this, &CRecordPage::Save);

    // Slots 0, 1 and 2 are the CA certificate, the user certificate and the private key, and the
    // click and timer handlers reach them by these indexes. A handle of -1 means no upload. The
    // slots must be filled before InitControls, which goes through them to set up the paths and
    // make the timers.
    m_uploads[0] = SUpload{m_ui->m_pCAPath, m_ui->m_pBtnCAUpload, m_ui->m_pCAProgressBar, 0, -1, nullptr};
    m_uploads[1] = SUpload{m_ui->m_pUserPath, m_ui->m_pBtnUserUpload, m_ui->m_pUserProgressBar, 1, -1, nullptr};
    m_uploads[2] =
        SUpload{m_ui->m_pPrivateKeyPath, m_ui->m_pBtnPrivateKeyUpload, m_ui->m_pPricateKeyProgressBar, 2, -1, nullptr};
    InitControls();

    Ui_DlgWifiSettings& ui = *m_ui;
    // A clicked signal comes from the operator, not from setChecked, so ShowWifiInfo has to call
    // the state methods itself after it checks a radio button. The two boxes joined by
    // stateChanged do react to setChecked, but only when their state really changes.
    connect(ui.m_pSelectBtn, &QPushButton::clicked, this, &CWifiSettings::SelectWIFI);
    connect(ui.radioButton_None, &QRadioButton::clicked, this, &CWifiSettings::OnRBtnNoneClick);
    connect(ui.radioButton_WEP, &QRadioButton::clicked, this, &CWifiSettings::OnRBtnWEPClick);
    connect(ui.radioButton_WPAPSK, &QRadioButton::clicked, this, &CWifiSettings::OnRBtnWPAPSKClick);
    connect(ui.radioButton_WPA_Enterprise, &QRadioButton::clicked, this, &CWifiSettings::OnRBtnWPAEnterpriseClick);
    connect(ui.radioButton_WPA2PSK, &QRadioButton::clicked, this, &CWifiSettings::OnRBtnWPA2PSKClick);
    connect(ui.radioButton_WPA2_Enterprise, &QRadioButton::clicked, this, &CWifiSettings::OnRBtnWPA2EnterpriseClick);
    connect(ui.m_pradioButton_TTLS, &QRadioButton::clicked, this, &CWifiSettings::OnRBtnTTLSClick);
    connect(ui.m_pradioButton_PEAP, &QRadioButton::clicked, this, &CWifiSettings::OnRBtnPEAPClick);
    connect(ui.m_pradioButton_TLS, &QRadioButton::clicked, this, &CWifiSettings::OnRBtnTLSClick);
    connect(ui.radioButton_Key_1, &QRadioButton::clicked, this, &CWifiSettings::OnRBtnKeyFirstClick);
    connect(ui.radioButton_Key_2, &QRadioButton::clicked, this, &CWifiSettings::OnRBtnKeySecondClick);
    connect(ui.radioButton_Key_3, &QRadioButton::clicked, this, &CWifiSettings::OnRBtnKeyThirdClick);
    connect(ui.radioButton_Key_4, &QRadioButton::clicked, this, &CWifiSettings::OnRBtnKeyFourthClick);
    connect(ui.m_pChkBox_DHCP, &QCheckBox::clicked, this, &CWifiSettings::SetUseDhcp);
    connect(ui.checkBox_Obtain, &QCheckBox::stateChanged, this, &CWifiSettings::OnObtainStateChanged);
    connect(ui.m_pcheckBox_WPS, &QCheckBox::stateChanged, this, &CWifiSettings::OnWPSStateChanged);
    connect(ui.m_pradioButton_PBC, &QRadioButton::clicked, this, &CWifiSettings::OnPBCClick);
    connect(ui.m_pradioButton_APPIN, &QRadioButton::clicked, this, &CWifiSettings::OnAPPINClick);
    connect(ui.m_pBtnUpdate, &QPushButton::clicked, this, &CWifiSettings::OnUpdatePinCode);
    connect(ui.m_pBtnSetWPS, &QPushButton::clicked, this, &CWifiSettings::OnConnectWPSClick);
    connect(ui.m_pBtnCAUpload, &QPushButton::clicked, this, &CWifiSettings::OnCAUploadClick);
    connect(ui.m_pBtnUserUpload, &QPushButton::clicked, this, &CWifiSettings::OnUserUploadClick);
    connect(ui.m_pBtnPrivateKeyUpload, &QPushButton::clicked, this, &CWifiSettings::OnPrivateKeyUploadClick);
    // Closing waits for no upload: the frame's buttons only ask.
    SetCloseBtnBehavior(false);
    SetCancleBtnBehavior(false);
    connect(this, &CBaseDialog::ClickedCloseBtnSig, this, &CWifiSettings::OnClose);
    connect(this, &CBaseDialog::ClickedCancleBtnSig, this, &CWifiSettings::OnClose);
    // The confirm button belongs to the dialog frame, so it is looked up and may be absent. When
    // present it follows the last DNS field in the tab order.
    if (QPushButton* confirm = ConfirmButtonOf(this)) {
        setTabOrder(ui.lineEdit_DNS_2, confirm);
    }
}

CWifiSettings::~CWifiSettings() {
    // An upload left open would hold the device's transfer for good.
    CloseUploads();
    // The timers go after the uploads are closed. A QObject deleted here removes itself from its
    // parent, so a parent's later clean-up does not meet it again.
    for (SUpload& upload : m_uploads) {
        if (upload.timer != nullptr) {
            upload.timer->Stop();
            delete upload.timer;
            upload.timer = nullptr;
        }
    }
    m_pWifiAbility = nullptr;
}

// One-time set-up from the constructor: defaults, validators and timers that do not depend on a
// record or on the device's ability. ShowWifiInfo later changes what the device's data calls for.
void CWifiSettings::InitControls() {
    Ui_DlgWifiSettings& ui = *m_ui;
    // The first choice of each group is the default. ShowWifiInfo sets the WEP choices just for a
    // WEP record, so for other kinds these defaults are what the operator finds on switching to
    // WEP.
    for (QRadioButton* radio :
         {ui.radioButton_Manage, ui.radioButton_Open, ui.radioButton_64bit, ui.radioButton_Hex, ui.radioButton_Key_1}) {
        radio->setChecked(true);
    }
    // The shown text and the stored code can differ: EAPOL version "1" has code 0 and "2" has code
    // 1, while the PEAP versions match their codes. These lists stand until InitWPAEMethodControls
    // replaces them with the device's own.
    WifiFillCombo(ui.m_pcomboBox_EapolVersion, {{QStringLiteral("1"), 0}, {QStringLiteral("2"), 1}});
    WifiFillCombo(ui.m_pcomboBox_PeapVersion, {{QStringLiteral("0"), 0}, {QStringLiteral("1"), 1}});
    WifiFillCombo(ui.m_pcomboBox_PeapLabel, {{QStringLiteral("Old"), 0}, {QStringLiteral("New"), 1}});
    // ShowWifiInfo selects this combo by index, taking the record's mode as the index, so the
    // items must stay in code order: 0, then 1.
    ui.comboBox_NIC->addItem(tr("Automatic Switch"), 0);
    ui.comboBox_NIC->addItem(tr("Wired Mode"), 1);
    ui.lineEdit_MAC->setReadOnly(true);

    ui.lineEdit_SSID->setValidator(new CMaxLenRegExpValidator(WifiRules::kTextBytes, this));
    // Key 1 is left out because it serves both WEP and PSK, with different limits;
    // SetRationControlsState gives it the validator for the kind in use.
    for (QLineEdit* key : {ui.lineEdit_KEY_2, ui.lineEdit_KEY_3, ui.lineEdit_KEY_4}) {
        key->setValidator(new CASSIISignValidator(WifiRules::kWepKeyBytes, this));
    }
    for (QLineEdit* edit :
         {ui.m_plineEdit_Identity, ui.m_plineEdit_Username, ui.m_plineEdit_Password, ui.m_plineEdit_EssID}) {
        edit->setValidator(new CMaxLenRegExpValidator(WifiRules::kTextBytes, this));
    }
    // The validator stops a ninth digit and any other character, but treats a shorter entry as
    // unfinished, not wrong. The field's text can therefore still be "1234" when it is read.
    ui.m_plineEdit_Ping->setValidator(new QRegExpValidator(QRegExp(QStringLiteral("[0-9]{8}")), this));
    for (QLineEdit* edit :
         {ui.lineEdit_IP, ui.lineEdit_Mask, ui.lineEdit_Gateway, ui.lineEdit_DNS_1, ui.lineEdit_DNS_2}) {
        edit->setMaxLength(15);
    }

    for (SUpload& upload : m_uploads) {
        upload.path->SetFileMode(CPathComboBox::ExistingFile);
        upload.path->SetPathTitle(tr("Open Certificate File"));
        upload.path->SetFilter(tr("Certificate Files") + QStringLiteral(" (*.pem)"));
        // Running out of memory for a timer does not stop the page from opening. The slot keeps a
        // null timer, the failure is noted as the last error, and each later use of a timer tests
        // for null first.
        try {
            upload.timer = CTimerFactory::Create(this);
        } catch (const std::bad_alloc&) {
            upload.timer = nullptr;
        }
        if (upload.timer == nullptr) {
            Context().SetLastError(0, 1);
        }
    }
    // Each timer gets its own slot, so that a tick leads to its own upload without asking who sent
    // it.
    if (m_uploads[0].timer != nullptr) {
        connect(m_uploads[0].timer, &CWidgetTimer::SignalTimeout, this, &CWifiSettings::OnCAUploadTimer);
    }
    if (m_uploads[1].timer != nullptr) {
        connect(m_uploads[1].timer, &CWidgetTimer::SignalTimeout, this, &CWifiSettings::OnUserUploadTimer);
    }
    if (m_uploads[2].timer != nullptr) {
        connect(m_uploads[2].timer, &CWidgetTimer::SignalTimeout, this, &CWifiSettings::OnPrivateKeyUploadTimer);
    }
    // Page 0 of the stack serves no security, WEP and PSK; page 1 serves the enterprise kinds.
    ui.m_pstackedWidget->setCurrentIndex(0);
    ui.m_pBtnSetWPS->setEnabled(false);
    ui.m_pradioButton_AES->setChecked(true);
}

QString CWifiSettings::ReadFailureName() const { return tr("Wi-Fi Settings"); }

QString CWifiSettings::WpsName() const { return tr("WPS"); }

// The wireless slot is registered in the constructor, but these four are bound by hand. Binding is
// repeated on each display and before each command, so that they use the hub the context has at
// that moment.
void CWifiSettings::BindSideSlots() {
    CDevConfigUnify* hub = Context().Hub();
    m_workMode.Bind(hub);
    m_pin.Bind(hub);
    m_wps.Bind(hub);
    m_wpsConnect.Bind(hub);
}

// The slot's record replaces the page's copy here and not in ShowWifiInfo, because SelectWIFI
// calls ShowWifiInfo to display a copy that holds a newly picked network and must not be
// overwritten.
void CWifiSettings::ShowForm() {
    m_struWifiCfg = m_wifi.Get();
    ShowWifiInfo();
}

// Fills the whole page from m_struWifiCfg. The order matters: first the side records and the
// ability, then the limits the ability sets, then the values, and last the DHCP and WPS states,
// which depend on boxes checked just before them.
void CWifiSettings::ShowWifiInfo() {
    Ui_DlgWifiSettings& ui = *m_ui;
    ui.m_ptabWifi->setCurrentIndex(0);
    // An ability with nothing in it stands in when there is no hub, so the Init methods below can
    // follow the pointer without a null test. It is static because m_pWifiAbility still points to
    // it after this method returns.
    static const NetworkSetting kNoAbility;
    m_pWifiAbility = &kNoAbility;
    BindSideSlots();
    // Both are cleared so that WasRead speaks of this display, not an earlier one. It decides
    // below whether the network interface row is shown, and at a save whether a WPS record may be
    // written.
    m_workMode.Clear();
    m_wps.Clear();
    if (CDevConfigUnify* hub = Context().Hub()) {
        if (m_workMode.Read().ok()) {
            m_struWorkMode = m_workMode.Get();
        }
        // The address is kept, not a copy, so the ability may be used only while the hub that owns
        // it exists.
        m_pWifiAbility = &hub->GetWifiAbility();
        if (m_pin.Read().ok()) {
            m_struPin = m_pin.Get();
        }
        if (m_wps.Read().ok()) {
            m_struWps = m_wps.Get();
        } else if (!m_bWpsFailureShown) {
            // Said once: the page stays usable for the wireless record.
            m_bWpsFailureShown = true;
            Context().ShowLastErrorOf(this, WpsName(), true);
        }
    }
    // The ability narrows the radio buttons before one of them is checked. A checked button can
    // still be disabled, so a stored kind the device does not list remains visible.
    InitNetworkMode();
    InitSecurityControls();

    // FormOf turns the record into plain codes. A negative code has no widget to match, and the
    // branches below then leave the group's present choice as it is.
    const WifiRules::SForm form = WifiRules::FormOf(m_struWifiCfg);
    ShowDeviceText(ui.lineEdit_SSID, form.ssid);
    (form.workingMode != 0 ? ui.radioButton_Adhoc : ui.radioButton_Manage)->setChecked(true);
    // In each branch the control state comes before the values, because it changes length limits
    // and may clear fields. Text shown first could be cut to the limit of the previous kind, or
    // wiped. A kind outside the list changes no security widget.
    switch (form.security) {
        case WifiRules::kNone:
            SetRationControlsState(WifiRules::kNone);
            ui.radioButton_None->setChecked(true);
            break;
        case WifiRules::kWep: {
            SetRationControlsState(WifiRules::kWep);
            ui.radioButton_WEP->setChecked(true);
            (form.wepAuthentication != 0 ? ui.radioButton_Shared : ui.radioButton_Open)->setChecked(true);
            QRadioButton* lengths[3] = {ui.radioButton_64bit, ui.radioButton_128bit, ui.radioButton_152bit};
            // The code is the index into the three buttons: 0 is 64 bit, 1 is 128 bit, 2 is 152
            // bit. FormOf must not give more than 2.
            if (form.wepKeyLength >= 0) {
                lengths[form.wepKeyLength]->setChecked(true);
            }
            (form.wepKeyType != 0 ? ui.radioButton_ASCII : ui.radioButton_Hex)->setChecked(true);
            QLineEdit* keys[4] = {ui.lineEdit_KEY_1, ui.lineEdit_KEY_2, ui.lineEdit_KEY_3, ui.lineEdit_KEY_4};
            for (int i = 0; i < 4; ++i) {
                ShowDeviceText(keys[i], form.keys[i]);
            }
            break;
        }
        case WifiRules::kWpaPsk:
        case WifiRules::kWpa2Psk:
            SetRationControlsState(form.security);
            (form.security == WifiRules::kWpaPsk ? ui.radioButton_WPAPSK : ui.radioButton_WPA2PSK)->setChecked(true);
            EnableOnlyKeyEdit(0);
            ShowDeviceText(ui.lineEdit_KEY_1, form.keys[0]);
            if (form.encryption >= 0) {
                (form.encryption == 1 ? ui.m_pradioButton_TKIP : ui.m_pradioButton_AES)->setChecked(true);
            }
            break;
        case WifiRules::kWpaEnterprise:
        case WifiRules::kWpa2Enterprise:
            // This sets the form to TTLS with empty fields, so the stored method and account can
            // be shown only after it, by SetEnterpriseInfo.
            EnterEnterprise();
            (form.security == WifiRules::kWpaEnterprise ? ui.radioButton_WPA_Enterprise
                                                        : ui.radioButton_WPA2_Enterprise)
                ->setChecked(true);
            SetEnterpriseInfo(form);
            break;
        default:
            break;
    }
    ui.m_plineEdit_DevicePing->setText(WifiRules::PinText(m_struPin));
    ui.m_pcheckBox_WPS->setChecked(WifiRules::WpsOn(m_struWps));
    // Modes 0 and 1 are the combo's indexes. A larger value, such as 5, selects nothing, and it is
    // compared while still unsigned so that a huge value cannot turn into a negative index.
    // Without a record the row is hidden.
    if (m_workMode.WasRead()) {
        ui.comboBox_NIC->setCurrentIndex(
            m_struWorkMode.dwNetworkInterfaceMode < 2 ? static_cast<int>(m_struWorkMode.dwNetworkInterfaceMode) : -1);
    } else {
        ui.label_8->hide();
        ui.comboBox_NIC->hide();
    }
    ui.lineEdit_IP->setText(form.ip);
    ui.lineEdit_Mask->setText(form.mask);
    ui.lineEdit_Gateway->setText(form.gateway);
    ui.lineEdit_MAC->setText(WifiRules::MacText(m_struWifiCfg));
    ui.lineEdit_DNS_1->setText(form.dns1);
    ui.lineEdit_DNS_2->setText(form.dns2);
    ui.m_pChkBox_DHCP->setChecked(form.dhcp);
    ui.checkBox_Obtain->setChecked(form.autoDns);
    // Checking the DHCP box above sends no clicked signal, so the address fields are brought into
    // line here. The call also settles the DNS fields.
    SetUseDhcp();
    // Called directly because setChecked sends nothing when the box already had that state.
    // InitWPSControls must come last: it narrows, by the ability, what this call enables by the
    // tick alone.
    OnWPSStateChanged(ui.m_pcheckBox_WPS->checkState());
    InitWPSControls();
}

// Like the other Init methods that do not test the pointer, this needs m_pWifiAbility set, which
// ShowWifiInfo does before calling it.
void CWifiSettings::InitNetworkMode() {
    Ui_DlgWifiSettings& ui = *m_ui;
    WifiSetEnabled(
        {ui.radioButton_Manage, ui.radioButton_Adhoc},
        WifiRules::WorkingModeEnabled(*m_pWifiAbility, WifiEnabledOf({ui.radioButton_Manage, ui.radioButton_Adhoc})));
}

void CWifiSettings::InitSecurityControls() {
    Ui_DlgWifiSettings& ui = *m_ui;
    // By kind: 0 none, 1 WEP, 2 WPA-PSK, 3 WPA-enterprise, 4 WPA2-PSK, 5 WPA2-enterprise.
    const std::initializer_list<QWidget*> radios = {ui.radioButton_None,    ui.radioButton_WEP,
                                                    ui.radioButton_WPAPSK,  ui.radioButton_WPA_Enterprise,
                                                    ui.radioButton_WPA2PSK, ui.radioButton_WPA2_Enterprise};
    // The position in the list is the kind's number, so the order of the buttons must not change:
    // WPA-enterprise, 3, stands before WPA2-PSK, 4.
    WifiSetEnabled(radios, WifiRules::SecurityEnabled(*m_pWifiAbility, WifiEnabledOf(radios)));
}

// Takes a key index from 0 to 3; any other value disables all four fields. A disabled field keeps
// its text, and ReadForm still collects it.
void CWifiSettings::EnableOnlyKeyEdit(int key) {
    QLineEdit* keys[4] = {m_ui->lineEdit_KEY_1, m_ui->lineEdit_KEY_2, m_ui->lineEdit_KEY_3, m_ui->lineEdit_KEY_4};
    for (int i = 0; i < 4; ++i) {
        keys[i]->setEnabled(i == key);
    }
}

// Sets up the security controls for a kind, both when a record is shown and when the operator
// clicks. Each case first enables all that the kind uses and then lets an Init method take away
// what the device lacks. The reverse order would enable it again.
void CWifiSettings::SetRationControlsState(int kind) {
    Ui_DlgWifiSettings& ui = *m_ui;
    const std::initializer_list<QWidget*> wep = {ui.radioButton_Open,   ui.radioButton_Shared, ui.radioButton_64bit,
                                                 ui.radioButton_128bit, ui.radioButton_152bit, ui.radioButton_Hex,
                                                 ui.radioButton_ASCII};
    QRadioButton* keyRadios[4] = {ui.radioButton_Key_1, ui.radioButton_Key_2, ui.radioButton_Key_3,
                                  ui.radioButton_Key_4};
    QLineEdit* keyEdits[4] = {ui.lineEdit_KEY_1, ui.lineEdit_KEY_2, ui.lineEdit_KEY_3, ui.lineEdit_KEY_4};
    switch (kind) {
        case WifiRules::kNone:
            ui.m_pstackedWidget->setCurrentIndex(0);
            for (QWidget* widget : wep) {
                widget->setEnabled(false);
            }
            for (int i = 0; i < 4; ++i) {
                keyRadios[i]->setEnabled(false);
                keyEdits[i]->setEnabled(false);
            }
            ui.m_pradioButton_AES->setEnabled(false);
            ui.m_pradioButton_TKIP->setEnabled(false);
            break;
        case WifiRules::kWep: {
            ui.m_pstackedWidget->setCurrentIndex(0);
            ui.lineEdit_KEY_1->setValidator(new CASSIISignValidator(WifiRules::kWepKeyBytes, this));
            // 32767 is the usual limit of a QLineEdit. It lifts the shorter one a PSK kind may
            // have left on this shared field, and the validator then does the limiting.
            ui.lineEdit_KEY_1->setMaxLength(32767);
            for (QWidget* widget : wep) {
                widget->setEnabled(true);
            }
            for (QRadioButton* radio : keyRadios) {
                radio->setEnabled(true);
            }
            // Keys count from 0 in the record: a value of 2 checks Key 3 and opens only that
            // field. A value above 3 matches no button, so the button checked already decides
            // which field is open.
            const DWORD active = m_struWifiCfg.unSecurity.struWep.dwActive;
            if (active <= 3) {
                keyRadios[active]->setChecked(true);
                EnableOnlyKeyEdit(static_cast<int>(active));
            } else {
                for (int i = 0; i < 4; ++i) {
                    if (keyRadios[i]->isChecked()) {
                        EnableOnlyKeyEdit(i);
                        break;
                    }
                }
            }
            ui.m_pradioButton_AES->setEnabled(false);
            ui.m_pradioButton_TKIP->setEnabled(false);
            InitWEPControls();
            break;
        }
        case WifiRules::kWpaPsk:
        case WifiRules::kWpa2Psk:
            ui.m_pstackedWidget->setCurrentIndex(0);
            ui.lineEdit_KEY_1->setValidator(new CASSIISignValidator(WifiRules::kPskBytes, this));
            ui.lineEdit_KEY_1->setMaxLength(WifiRules::kPskBytes);
            for (QWidget* widget : wep) {
                widget->setEnabled(false);
            }
            // A pre-shared key has a single value, kept in the Key 1 field. Its button is checked
            // and the other three are disabled, so the choice cannot move to a field this kind
            // does not use.
            ui.radioButton_Key_1->setChecked(true);
            for (int i = 0; i < 4; ++i) {
                keyRadios[i]->setEnabled(i == 0);
            }
            EnableOnlyKeyEdit(0);
            ui.m_pradioButton_AES->setEnabled(true);
            ui.m_pradioButton_TKIP->setEnabled(true);
            // Comes after both ciphers are enabled and the general key limit is set, since it may
            // narrow either of them.
            InitWPAPControls();
            break;
        case WifiRules::kWpaEnterprise:
        case WifiRules::kWpa2Enterprise:
            EnterEnterprise();
            break;
        default:
            break;
    }
}

// The codes in braces belong to the buttons by position: {0, 1, 2} stands for 64, 128 and 152 bit.
// The buttons must have been enabled beforehand, because their present state goes into the gate.
void CWifiSettings::InitWEPControls() {
    Ui_DlgWifiSettings& ui = *m_ui;
    const KELO_CORE_NS::WEP& wep = m_pWifiAbility->wirelessSetting.securityMode.wep;
    WifiSetEnabled(
        {ui.radioButton_Open, ui.radioButton_Shared},
        WifiRules::Gate(wep.authenticationType, {0, 1}, WifiEnabledOf({ui.radioButton_Open, ui.radioButton_Shared})));
    WifiSetEnabled(
        {ui.radioButton_64bit, ui.radioButton_128bit, ui.radioButton_152bit},
        WifiRules::Gate(wep.wepKeyLength, {0, 1, 2},
                        WifiEnabledOf({ui.radioButton_64bit, ui.radioButton_128bit, ui.radioButton_152bit})));
    WifiSetEnabled({ui.radioButton_Hex, ui.radioButton_ASCII},
                   WifiRules::Gate(wep.wepKeyType, {0, 1}, WifiEnabledOf({ui.radioButton_Hex, ui.radioButton_ASCII})));
}

void CWifiSettings::InitWPAPControls() {
    Ui_DlgWifiSettings& ui = *m_ui;
    // Without a PSK element in the ability, the general key length and both ciphers stay as
    // SetRationControlsState left them.
    if (!m_pWifiAbility->wirelessSetting.securityMode.wpaPsk.m_bCapable) {
        return;
    }
    // Lowering a QLineEdit's limit cuts the text it already holds, so this has to happen before
    // the stored key is shown.
    ui.lineEdit_KEY_1->setMaxLength(WifiRules::PskMaxLength(*m_pWifiAbility));
    WifiSetEnabled({ui.m_pradioButton_AES, ui.m_pradioButton_TKIP},
                   WifiRules::PskEncryptionEnabled(*m_pWifiAbility,
                                                   WifiEnabledOf({ui.m_pradioButton_AES, ui.m_pradioButton_TKIP})));
}

// Opens the enterprise form for WPA and WPA2 alike; which of the two applies is told by the radio
// button alone. The stack page comes to the front first, because the certificate rows are later
// asked whether they are visible, and rows on a page behind would answer no.
void CWifiSettings::EnterEnterprise() {
    Ui_DlgWifiSettings& ui = *m_ui;
    ui.m_pstackedWidget->setCurrentIndex(1);
    ui.m_pradioButton_TTLS->setChecked(true);
    SetWPAEnterpriseControlsState(WifiRules::kTtls);
    ui.m_pradioButton_AES->setEnabled(true);
    ui.m_pradioButton_TKIP->setEnabled(true);
    InitWPAEControls();
}

// Shows the rows a method needs. TLS has an identity, a private key password and the two extra
// certificate rows. TTLS and PEAP have an anonymous identity, a user name and an inner
// authentication, and PEAP adds its version and label. A method outside the range changes none of
// these and goes straight to the certificate rules.
void CWifiSettings::SetWPAEnterpriseControlsState(int method) {
    Ui_DlgWifiSettings& ui = *m_ui;
    if (method >= WifiRules::kTtls && method <= WifiRules::kTls) {
        const bool tls = method == WifiRules::kTls;
        const bool peap = method == WifiRules::kPeap;
        ui.m_plabel_AnonyIdentity->setVisible(!tls);
        ui.m_plineEdit_AnonyIdentity->setVisible(!tls);
        ui.m_plabel_Identity->setVisible(tls);
        ui.m_plineEdit_Identity->setVisible(tls);
        ui.m_plabel_Username->setVisible(!tls);
        ui.m_plineEdit_Username->setVisible(!tls);
        ui.m_plabel_Password->setVisible(true);
        ui.m_plineEdit_Password->setVisible(true);
        ui.m_plabel_PeapVersion->setVisible(peap);
        ui.m_pcomboBox_PeapVersion->setVisible(peap);
        ui.m_plabel_AuthenticationType->setVisible(!tls);
        ui.m_pcomboBox_AuthenticationType->setVisible(!tls);
        ui.m_plabel_PeapLabel->setVisible(peap);
        ui.m_pcomboBox_PeapLabel->setVisible(peap);
        ui.m_plabel_Password->setText(tls ? tr("Private Key Password:") : tr("Password:"));
        for (QWidget* widget :
             {static_cast<QWidget*>(ui.m_plabel_CertUser), static_cast<QWidget*>(ui.m_pUserPath),
              static_cast<QWidget*>(ui.m_pBtnUserUpload), static_cast<QWidget*>(ui.m_pUserProgressBar),
              static_cast<QWidget*>(ui.m_plabel_CertPrivateKey), static_cast<QWidget*>(ui.m_pPrivateKeyPath),
              static_cast<QWidget*>(ui.m_pBtnPrivateKeyUpload), static_cast<QWidget*>(ui.m_pPricateKeyProgressBar)}) {
            widget->setVisible(tls);
        }
        // Only the fields this method shows are emptied, and the hidden ones keep their text.
        // Going from TLS to PEAP clears the user name but not the identity. Stored values must
        // therefore be shown after this method has run.
        if (tls) {
            ui.m_plineEdit_Identity->clear();
        } else {
            ui.m_plineEdit_AnonyIdentity->clear();
            ui.m_plineEdit_Username->clear();
            // The general list for the method goes in first, so the combo has entries even when
            // the ability gives no lists and the Init method below returns early.
            WifiFillCombo(ui.m_pcomboBox_AuthenticationType, WifiRules::InnerAuthItems(method));
        }
        ui.m_plineEdit_Password->clear();
        if (method == WifiRules::kTtls) {
            InitWPAETTLSControls();
        } else if (method == WifiRules::kPeap) {
            InitWPAEPEAPControls();
        } else {
            InitWPAETLSControls();
        }
    }
    // These two come last: the ability may overrule the certificate rows just shown, and it starts
    // from their present visibility.
    SetWPAEnterpriseCertType(method);
    SetWPAEnterpriseFileType(method);
}

void CWifiSettings::InitWPAEControls() {
    Ui_DlgWifiSettings& ui = *m_ui;
    WifiSetEnabled({ui.m_pradioButton_AES, ui.m_pradioButton_TKIP},
                   WifiRules::EnterpriseEncryptionEnabled(
                       *m_pWifiAbility, WifiEnabledOf({ui.m_pradioButton_AES, ui.m_pradioButton_TKIP})));
    // The list runs TTLS, PEAP, TLS, and MethodEnabled answers in that order.
    const std::initializer_list<QWidget*> methods = {ui.m_pradioButton_TTLS, ui.m_pradioButton_PEAP,
                                                     ui.m_pradioButton_TLS};
    WifiSetEnabled(methods, WifiRules::MethodEnabled(*m_pWifiAbility, WifiEnabledOf(methods)));
}

void CWifiSettings::InitWPAETTLSControls() { InitWPAEMethodControls(WifiRules::kTtls); }
void CWifiSettings::InitWPAEPEAPControls() { InitWPAEMethodControls(WifiRules::kPeap); }
void CWifiSettings::InitWPAETLSControls() { InitWPAEMethodControls(WifiRules::kTls); }

// Replaces the general lists and length limits with the device's for one method. When the ability
// has nothing for the method, everything stays as it was. The refill loses the selections, which
// SetEnterpriseInfo makes afterwards.
void CWifiSettings::InitWPAEMethodControls(int method) {
    Ui_DlgWifiSettings& ui = *m_ui;
    WifiRules::SMethodLists lists;
    if (m_pWifiAbility == nullptr || !WifiRules::MethodLists(*m_pWifiAbility, method, lists)) {
        return;
    }
    WifiFillCombo(ui.m_pcomboBox_EapolVersion, lists.eapol);
    // TLS has no inner authentication, and its combo is hidden, so the list is left alone.
    if (method != WifiRules::kTls) {
        WifiFillCombo(ui.m_pcomboBox_AuthenticationType, lists.inner);
    }
    if (method == WifiRules::kPeap) {
        WifiFillCombo(ui.m_pcomboBox_PeapVersion, lists.peapVersion);
        WifiFillCombo(ui.m_pcomboBox_PeapLabel, lists.peapLabel);
    }
    const std::pair<QLineEdit*, int> limits[] = {{ui.m_plineEdit_AnonyIdentity, lists.anonyIdentityMax},
                                                 {ui.m_plineEdit_Identity, lists.identityMax},
                                                 {ui.m_plineEdit_Username, lists.userNameMax},
                                                 {ui.m_plineEdit_Password, lists.passwordMax}};
    for (const auto& limit : limits) {
        // A negative maximum means the device gave none, and the field keeps its present limit.
        // Zero does count as a limit and leaves the field unable to take text.
        if (limit.second >= 0) {
            limit.first->setMaxLength(limit.second);
        }
    }
}

void CWifiSettings::SetWPAEnterpriseCertType(int method) {
    if (m_pWifiAbility == nullptr) {
        return;
    }
    Ui_DlgWifiSettings& ui = *m_ui;
    // isVisibleTo asks whether a row would show once the page does. Plain isVisible would say no
    // for every row while the page itself is not yet on the screen.
    const QVector<bool> current{ui.m_pCAPath->isVisibleTo(this), ui.m_pUserPath->isVisibleTo(this),
                                ui.m_pPrivateKeyPath->isVisibleTo(this)};
    const QVector<bool> shown = WifiRules::CertRowsShown(*m_pWifiAbility, method, current);
    const std::initializer_list<QWidget*> rows[3] = {
        {ui.m_plabel_CertCA, ui.m_pCAPath, ui.m_pBtnCAUpload, ui.m_pCAProgressBar},
        {ui.m_plabel_CertUser, ui.m_pUserPath, ui.m_pBtnUserUpload, ui.m_pUserProgressBar},
        {ui.m_plabel_CertPrivateKey, ui.m_pPrivateKeyPath, ui.m_pBtnPrivateKeyUpload, ui.m_pPricateKeyProgressBar}};
    for (int row = 0; row < 3; ++row) {
        // The label, path, button and progress bar of a certificate appear and disappear together.
        for (QWidget* widget : rows[row]) {
            widget->setVisible(shown[row]);
        }
    }
}

void CWifiSettings::SetWPAEnterpriseFileType(int method) {
    if (m_pWifiAbility == nullptr) {
        return;
    }
    const QString filter = WifiRules::CertFileFilter(*m_pWifiAbility, method);
    // A null filter means there is no file type to apply for this method, so the filter set
    // earlier stays. One that is set applies to all three paths.
    if (filter.isNull()) {
        return;
    }
    for (SUpload& upload : m_uploads) {
        upload.path->SetFilter(filter);
    }
}

// Shows a stored enterprise account on the form that EnterEnterprise has opened.
void CWifiSettings::SetEnterpriseInfo(const WifiRules::SForm& form) {
    Ui_DlgWifiSettings& ui = *m_ui;
    if (form.encryption >= 0) {
        (form.encryption == 1 ? ui.m_pradioButton_TKIP : ui.m_pradioButton_AES)->setChecked(true);
    }
    // Refills the combos and clears the fields for the method, so each selection and text below
    // must follow it.
    SetWPAEnterpriseControlsState(form.method);
    // For a record without a known method, the cipher is shown but the method stays at the TTLS
    // that EnterEnterprise checked, with empty fields.
    if (form.method < 0) {
        return;
    }
    WifiSelectData(ui.m_pcomboBox_EapolVersion, form.eapolVersion);
    if (form.method == WifiRules::kTls) {
        ui.m_pradioButton_TLS->setChecked(true);
        ShowDeviceText(ui.m_plineEdit_Identity, form.identity);
    } else {
        (form.method == WifiRules::kPeap ? ui.m_pradioButton_PEAP : ui.m_pradioButton_TTLS)->setChecked(true);
        WifiSelectData(ui.m_pcomboBox_AuthenticationType, form.innerAuth);
        if (form.method == WifiRules::kPeap) {
            WifiSelectData(ui.m_pcomboBox_PeapVersion, form.peapVersion);
            WifiSelectData(ui.m_pcomboBox_PeapLabel, form.peapLabel);
        }
        ShowDeviceText(ui.m_plineEdit_AnonyIdentity, form.anonyIdentity);
        ShowDeviceText(ui.m_plineEdit_Username, form.userName);
    }
    ShowDeviceText(ui.m_plineEdit_Password, form.password);
}

void CWifiSettings::OnRBtnNoneClick() { SetRationControlsState(WifiRules::kNone); }
void CWifiSettings::OnRBtnWEPClick() { SetRationControlsState(WifiRules::kWep); }
void CWifiSettings::OnRBtnWPAPSKClick() { SetRationControlsState(WifiRules::kWpaPsk); }
void CWifiSettings::OnRBtnWPA2PSKClick() { SetRationControlsState(WifiRules::kWpa2Psk); }
void CWifiSettings::OnRBtnWPAEnterpriseClick() { EnterEnterprise(); }
void CWifiSettings::OnRBtnWPA2EnterpriseClick() { EnterEnterprise(); }
void CWifiSettings::OnRBtnTTLSClick() { SetWPAEnterpriseControlsState(WifiRules::kTtls); }
void CWifiSettings::OnRBtnPEAPClick() { SetWPAEnterpriseControlsState(WifiRules::kPeap); }
void CWifiSettings::OnRBtnTLSClick() { SetWPAEnterpriseControlsState(WifiRules::kTls); }
void CWifiSettings::OnRBtnKeyFirstClick() { EnableOnlyKeyEdit(0); }
void CWifiSettings::OnRBtnKeySecondClick() { EnableOnlyKeyEdit(1); }
void CWifiSettings::OnRBtnKeyThirdClick() { EnableOnlyKeyEdit(2); }
void CWifiSettings::OnRBtnKeyFourthClick() { EnableOnlyKeyEdit(3); }

// With DHCP on, the address, mask and gateway come from the network and are locked, and automatic
// DNS becomes a choice.
void CWifiSettings::SetUseDhcp() {
    Ui_DlgWifiSettings& ui = *m_ui;
    const bool dhcp = ui.m_pChkBox_DHCP->isChecked();
    for (QLineEdit* edit : {ui.lineEdit_IP, ui.lineEdit_Mask, ui.lineEdit_Gateway}) {
        edit->setEnabled(!dhcp);
    }
    ui.checkBox_Obtain->setEnabled(dhcp);
    // The DNS fields depend on both boxes. Changing DHCP leaves the other box's state as it was,
    // so no signal would update them without this call.
    OnObtainStateChanged(ui.checkBox_Obtain->checkState());
}

// DNS is locked only when both boxes are ticked. With automatic DNS ticked but DHCP off, the two
// fields stay open for typing.
void CWifiSettings::OnObtainStateChanged(int iState) {
    const bool automatic = iState == Qt::Checked && m_ui->m_pChkBox_DHCP->isChecked();
    m_ui->lineEdit_DNS_1->setEnabled(!automatic);
    m_ui->lineEdit_DNS_2->setEnabled(!automatic);
}

// Follows the WPS box. Unticking disables all the WPS controls named here; ticking enables the two
// connection types and the code update, and then what the chosen type needs. A partly checked
// state changes nothing.
void CWifiSettings::OnWPSStateChanged(int state) {
    Ui_DlgWifiSettings& ui = *m_ui;
    if (state == Qt::Unchecked) {
        for (QWidget* widget :
             {static_cast<QWidget*>(ui.m_pradioButton_PBC), static_cast<QWidget*>(ui.m_pradioButton_APPIN),
              static_cast<QWidget*>(ui.m_pBtnUpdate), static_cast<QWidget*>(ui.m_plineEdit_Ping),
              static_cast<QWidget*>(ui.m_plineEdit_EssID), static_cast<QWidget*>(ui.m_pBtnSetWPS)}) {
            widget->setEnabled(false);
        }
        return;
    }
    if (state != Qt::Checked) {
        return;
    }
    ui.m_pradioButton_PBC->setEnabled(true);
    ui.m_pradioButton_APPIN->setEnabled(true);
    ui.m_pBtnUpdate->setEnabled(true);
    // The push-button type needs no code, so the connect button is ready at once. The PIN type
    // also opens the code and SSID fields, and with neither chosen there is nothing to connect
    // with.
    if (ui.m_pradioButton_PBC->isChecked()) {
        ui.m_pBtnSetWPS->setEnabled(true);
    } else if (ui.m_pradioButton_APPIN->isChecked()) {
        ui.m_plineEdit_Ping->setEnabled(true);
        ui.m_plineEdit_EssID->setEnabled(true);
        ui.m_pBtnSetWPS->setEnabled(true);
    } else {
        ui.m_plineEdit_Ping->setEnabled(false);
        ui.m_plineEdit_EssID->setEnabled(false);
        ui.m_pBtnSetWPS->setEnabled(false);
    }
}

// The push-button type takes neither a router code nor an SSID, so both fields are locked; the PIN
// type below opens them again.
void CWifiSettings::OnPBCClick() {
    m_ui->m_pBtnSetWPS->setEnabled(true);
    m_ui->m_plineEdit_Ping->setEnabled(false);
    m_ui->m_plineEdit_EssID->setEnabled(false);
}

void CWifiSettings::OnAPPINClick() {
    m_ui->m_pBtnSetWPS->setEnabled(true);
    m_ui->m_plineEdit_Ping->setEnabled(true);
    m_ui->m_plineEdit_EssID->setEnabled(true);
}

// Applies the device's ability to the WPS controls after the tick has been handled, and picks a
// first connection type.
void CWifiSettings::InitWPSControls() {
    Ui_DlgWifiSettings& ui = *m_ui;
    const KELO_CORE_NS::WPS& wps = m_pWifiAbility->wps;
    if (wps.m_bCapable) {
        // The ability may pin WPS to one state: 1 holds it on and 0 off, and the box is then
        // locked. A negative answer leaves the operator free to choose.
        const int fixed = WifiRules::WpsFixedState(*m_pWifiAbility);
        if (fixed >= 0) {
            ui.m_pcheckBox_WPS->setChecked(fixed == 1);
            ui.m_pcheckBox_WPS->setEnabled(false);
        }
        for (QWidget* widget :
             {static_cast<QWidget*>(ui.m_pradioButton_PBC), static_cast<QWidget*>(ui.m_pradioButton_APPIN),
              static_cast<QWidget*>(ui.m_plineEdit_Ping), static_cast<QWidget*>(ui.m_plineEdit_EssID)}) {
            widget->setEnabled(false);
        }
        const bool on = ui.m_pcheckBox_WPS->isChecked();
        // Both types were disabled just above, so a type opens only if the device lists its code,
        // 0 for push button or 1 for PIN, and WPS is on. With {1} and the box ticked, only the PIN
        // type opens.
        for (int code : wps.wpsConnect.m_values) {
            if (code == 0) {
                ui.m_pradioButton_PBC->setEnabled(on);
            } else if (code == 1) {
                ui.m_pradioButton_APPIN->setEnabled(on);
            }
        }
        // The enabled state left by the loop tells which types are on offer. Push button is
        // preferred, and PIN is chosen when it is the only one open.
        if (ui.m_pradioButton_PBC->isEnabled()) {
            ui.m_pradioButton_PBC->setChecked(true);
            ui.m_pBtnSetWPS->setEnabled(true);
        } else if (ui.m_pradioButton_APPIN->isEnabled()) {
            ui.m_pradioButton_APPIN->setChecked(true);
            ui.m_pBtnSetWPS->setEnabled(true);
            ui.m_plineEdit_Ping->setEnabled(true);
            ui.m_plineEdit_EssID->setEnabled(true);
        }
    } else {
        // The unticked box here says that the device describes no WPS, not that WPS is off;
        // FormFromWidgets therefore does not write the box back in this case.
        ui.m_pcheckBox_WPS->setChecked(false);
        for (QWidget* widget :
             {static_cast<QWidget*>(ui.m_pcheckBox_WPS), static_cast<QWidget*>(ui.m_pradioButton_PBC),
              static_cast<QWidget*>(ui.m_pradioButton_APPIN), static_cast<QWidget*>(ui.m_pBtnUpdate),
              static_cast<QWidget*>(ui.m_pBtnSetWPS), static_cast<QWidget*>(ui.m_plabel_ConnectType_4),
              static_cast<QWidget*>(ui.m_plabel_ConnectType), static_cast<QWidget*>(ui.m_plabel_ConnectType_2),
              static_cast<QWidget*>(ui.m_plabel_ConnectType_3), static_cast<QWidget*>(ui.m_plineEdit_Ping)}) {
            widget->setEnabled(false);
        }
    }
    // Both entries start empty on each display. SelectWIFI relies on this order and writes the
    // picked SSID after the page has been shown.
    ui.m_plineEdit_Ping->clear();
    ui.m_plineEdit_EssID->clear();
}

void CWifiSettings::ShowText(const QString& text) { Context().Inform(this, text); }

void CWifiSettings::OnUpdatePinCode() {
    if (Context().Hub() == nullptr) {
        return;
    }
    BindSideSlots();
    // The renewal is a command: the device makes the new code, which is
    // then read from it.
    const bool renewed = m_pin.SendCommand().ok();
    ShowText(renewed ? tr("Update device Pin code succeed.") : tr("Update device Pin code failed."));
    // The code is read again even after a failed renewal, so the field shows what the device holds
    // now. If this read fails too, the earlier code stays on the page.
    if (m_pin.Read(true).ok()) {
        m_struPin = m_pin.Get();
        m_ui->m_plineEdit_DevicePing->setText(WifiRules::PinText(m_struPin));
    }
}

// Starts a WPS connection at once, apart from the page's save. FillConnect checks the entries and
// fills the command's record, and nothing is sent when it refuses.
void CWifiSettings::OnConnectWPSClick() {
    Ui_DlgWifiSettings& ui = *m_ui;
    const WifiRules::SRefusal refusal =
        WifiRules::FillConnect(ui.m_pradioButton_PBC->isChecked(), ui.m_plineEdit_Ping->text(),
                               ui.m_plineEdit_EssID->text(), m_struWpsConnect);
    if (refusal.Refused()) {
        // An SSID refusal here means the WPS entry, not the main SSID field that FieldOf gives for
        // the same code.
        QLineEdit* field = refusal.field == WifiRules::EField::Ssid ? ui.m_plineEdit_EssID : ui.m_plineEdit_Ping;
        RefuseField(this, field, refusal.text);
        return;
    }
    BindSideSlots();
    m_wpsConnect.Put(m_struWpsConnect);
    // Without a hub the command is not tried, and the operator gets the same failure text as for a
    // refused command.
    const bool sent = Context().Hub() != nullptr && m_wpsConnect.SendCommand().ok();
    ShowText(sent ? tr("Correct successful.") : tr("Correct failed."));
}

// Collects every input as it stands, including disabled and hidden fields, and checks nothing. The
// codes are those ShowWifiInfo displays, so a value shown and left alone reads back the same.
WifiRules::SForm CWifiSettings::ReadForm() const {
    const Ui_DlgWifiSettings& ui = *m_ui;
    WifiRules::SForm form;
    form.ssid = ui.lineEdit_SSID->text();
    form.workingMode = ui.radioButton_Manage->isChecked() ? 0 : 1;
    // If no kind is checked, the form keeps its own starting value for the security kind.
    if (ui.radioButton_None->isChecked()) {
        form.security = WifiRules::kNone;
    } else if (ui.radioButton_WEP->isChecked()) {
        form.security = WifiRules::kWep;
    } else if (ui.radioButton_WPAPSK->isChecked()) {
        form.security = WifiRules::kWpaPsk;
    } else if (ui.radioButton_WPA2PSK->isChecked()) {
        form.security = WifiRules::kWpa2Psk;
    } else if (ui.radioButton_WPA_Enterprise->isChecked()) {
        form.security = WifiRules::kWpaEnterprise;
    } else if (ui.radioButton_WPA2_Enterprise->isChecked()) {
        form.security = WifiRules::kWpa2Enterprise;
    }
    form.wepAuthentication = ui.radioButton_Open->isChecked() ? 0 : 1;
    form.wepKeyLength = ui.radioButton_64bit->isChecked()    ? 0
                        : ui.radioButton_128bit->isChecked() ? 1
                        : ui.radioButton_152bit->isChecked() ? 2
                                                             : -1;
    form.wepKeyType = ui.radioButton_Hex->isChecked() ? 0 : (ui.radioButton_ASCII->isChecked() ? 1 : -1);
    const QRadioButton* keyRadios[4] = {ui.radioButton_Key_1, ui.radioButton_Key_2, ui.radioButton_Key_3,
                                        ui.radioButton_Key_4};
    const QLineEdit* keyEdits[4] = {ui.lineEdit_KEY_1, ui.lineEdit_KEY_2, ui.lineEdit_KEY_3, ui.lineEdit_KEY_4};
    for (int i = 0; i < 4; ++i) {
        // The first checked button gives the active key, counted from 0: Key 3 gives 2. All four
        // texts are taken, whichever key is active.
        if (form.wepActive < 0 && keyRadios[i]->isChecked()) {
            form.wepActive = i;
        }
        form.keys[i] = keyEdits[i]->text();
    }
    form.encryption = ui.m_pradioButton_AES->isChecked() ? 0 : (ui.m_pradioButton_TKIP->isChecked() ? 1 : -1);
    form.method = ui.m_pradioButton_TTLS->isChecked()   ? WifiRules::kTtls
                  : ui.m_pradioButton_PEAP->isChecked() ? WifiRules::kPeap
                  : ui.m_pradioButton_TLS->isChecked()  ? WifiRules::kTls
                                                        : -1;
    // The combos give the record's code, or -1 when blank, as they are after a stored code the
    // list lacks.
    form.eapolVersion = WifiComboData(ui.m_pcomboBox_EapolVersion);
    form.innerAuth = WifiComboData(ui.m_pcomboBox_AuthenticationType);
    form.peapVersion = WifiComboData(ui.m_pcomboBox_PeapVersion);
    form.peapLabel = WifiComboData(ui.m_pcomboBox_PeapLabel);
    form.anonyIdentity = ui.m_plineEdit_AnonyIdentity->text();
    form.identity = ui.m_plineEdit_Identity->text();
    form.userName = ui.m_plineEdit_Username->text();
    form.password = ui.m_plineEdit_Password->text();
    form.dhcp = ui.m_pChkBox_DHCP->isChecked();
    form.autoDns = ui.checkBox_Obtain->isChecked();
    form.ip = ui.lineEdit_IP->text();
    form.mask = ui.lineEdit_Mask->text();
    form.gateway = ui.lineEdit_Gateway->text();
    form.dns1 = ui.lineEdit_DNS_1->text();
    form.dns2 = ui.lineEdit_DNS_2->text();
    form.wps = ui.m_pcheckBox_WPS->isChecked();
    form.apPin = ui.m_pradioButton_APPIN->isChecked();
    form.routerPin = ui.m_plineEdit_Ping->text();
    return form;
}

// Finds the widget for a refusal. A field without one gives null, and the caller then points at
// the page itself.
QWidget* CWifiSettings::FieldOf(WifiRules::EField field) const {
    const Ui_DlgWifiSettings& ui = *m_ui;
    switch (field) {
        case WifiRules::EField::Ssid:
            return ui.lineEdit_SSID;
        case WifiRules::EField::RouterPin:
            return ui.m_plineEdit_Ping;
        case WifiRules::EField::Key1:
            return ui.lineEdit_KEY_1;
        case WifiRules::EField::Key2:
            return ui.lineEdit_KEY_2;
        case WifiRules::EField::Key3:
            return ui.lineEdit_KEY_3;
        case WifiRules::EField::Key4:
            return ui.lineEdit_KEY_4;
        case WifiRules::EField::UserName:
            return ui.m_plineEdit_Username;
        case WifiRules::EField::Identity:
            return ui.m_plineEdit_Identity;
        case WifiRules::EField::AnonyIdentity:
            return ui.m_plineEdit_AnonyIdentity;
        case WifiRules::EField::Password:
            return ui.m_plineEdit_Password;
        case WifiRules::EField::Ip:
            return ui.lineEdit_IP;
        case WifiRules::EField::Mask:
            return ui.lineEdit_Mask;
        case WifiRules::EField::Gateway:
            return ui.lineEdit_Gateway;
        case WifiRules::EField::Dns1:
            return ui.lineEdit_DNS_1;
        case WifiRules::EField::Dns2:
            return ui.lineEdit_DNS_2;
        default:
            return nullptr;
    }
}

// Turns the widgets into records ready to send, or returns the reason not to. The page's record is
// not touched before the check has passed, so a refused save leaves it as it was.
SPageRefusal CWifiSettings::FormFromWidgets() {
    // A save is turned down without a text while a certificate is still being uploaded.
    if (AnyUploadOpen()) {
        return {this, QString(), false, true};
    }
    const WifiRules::SForm form = ReadForm();
    // The pointer is null until the first display, and the check needs an ability to compare with,
    // so an empty one takes its place.
    static const NetworkSetting kNoAbility;
    const WifiRules::SRefusal refusal = WifiRules::CheckSave(form, m_pWifiAbility ? *m_pWifiAbility : kNoAbility);
    if (refusal.Refused()) {
        // The tab comes to the front first, so that the field the refusal points at can be seen. A
        // negative tab leaves the front one as it is.
        if (refusal.tab >= 0) {
            m_ui->m_ptabWifi->setCurrentIndex(refusal.tab);
        }
        QWidget* field = FieldOf(refusal.field);
        return {field != nullptr ? field : this, refusal.text, true, field == nullptr};
    }
    // The form is written over the copy last shown, not over a blank record, so whatever Fill
    // leaves alone goes back as it was.
    WifiRules::Fill(form, m_struWifiCfg);
    m_wifi.Put(m_struWifiCfg);
    // A WPS record this visit could not read would overwrite the device's
    // with zeros. Without the WPS element the box is unticked and disabled
    // whatever the device holds, so it says nothing of the device's WPS:
    // the record goes back as read rather than switching WPS off.
    if (m_wps.WasRead() && m_pWifiAbility != nullptr && m_pWifiAbility->wps.m_bCapable) {
        WifiRules::FillWps(form.wps, m_struWps);
        m_wps.Put(m_struWps);
    }
    return {};
}

// The wireless record went out; WPS follows it, never before.
bool CWifiSettings::AfterSend(bool) {
    // A WPS record that was not read is not sent. A failure is shown under the WPS name and does
    // not change the result, because the wireless record is already out.
    if (m_wps.WasRead() && m_wps.Send().state == ESlotSend::Failed) {
        Context().ShowLastErrorOf(this, WpsName(), false);
    }
    return true;
}

// Lets the operator pick a network. The dialog works on a copy of the record, so cancelling
// changes nothing, and an accepted pick reaches the device only with the next save.
void CWifiSettings::SelectWIFI() {
    CWifiSelect dialog(this);
    dialog.SetTitle(tr("Wifi Select"));
    // The hub must be bound before ShowWifiInfo, which reads the list through it.
    dialog.SetHub(Context().Hub());
    dialog.m_struWifiCfg = m_struWifiCfg;
    dialog.ShowWifiInfo();
    if (CModalSeam::ExecDialog(dialog) != QDialog::Accepted) {
        return;
    }
    m_struWifiCfg = dialog.m_struWifiCfg;
    // The whole page is filled again from the record, because a picked network can bring a
    // different security kind and so a different set of controls.
    ShowWifiInfo();
    // Must follow ShowWifiInfo, which empties this field on its way through InitWPSControls.
    ShowDeviceText(m_ui->m_plineEdit_EssID, WifiRules::SsidText(m_struWifiCfg.sEssid));
}

// Zero is a valid handle; only negative ones mean that no upload is open.
bool CWifiSettings::AnyUploadOpen() const {
    for (const SUpload& upload : m_uploads) {
        if (upload.handle >= 0) {
            return true;
        }
    }
    return false;
}

// One button both starts and stops an upload, and the handle tells which a click means: negative
// starts, zero or above stops.
void CWifiSettings::ClickUpload(SUpload& upload) {
    CDevConfigUnify* hub = Context().Hub();
    if (hub == nullptr) {
        return;
    }
    if (upload.handle < 0) {
        const QString path = upload.path->currentText().trimmed();
        if (path.isEmpty()) {
            upload.path->setFocus();
            CToolTip::showText(upload.path->mapToGlobal(QPoint(0, 0)), tr("Certificate file path cannot be empty."),
                               nullptr, QRect());
            return;
        }
        // UploadFile is given a pointer to the path's characters, so the converted text lives in a
        // local string that outlasts the call.
        std::string local = ConvertFromUnicodeQString(path, false);
        NET_DVR_CERT_PARAM param = WifiRules::CertParam(upload.certType);
        upload.handle = hub->UploadFile(1, &param, sizeof(param), &local[0]);
        if (upload.handle < 0) {
            // Any negative answer is stored as -1, the one value this page uses for no upload.
            upload.handle = -1;
            ShowText(tr("Certificate uploading failed."));
            return;
        }
        // The poll watches for an upload that stands still. It is restarted so that nothing from
        // the slot's previous upload counts against this one.
        upload.poll.Restart();
        upload.button->setText(tr("Stop"));
        if (upload.timer != nullptr) {
            upload.timer->Start(WifiRules::kUploadPollMs);
        }
        return;
    }
    // The slot is released only when the close succeeds. Otherwise the handle, the timer and the
    // "Stop" label stay, so the upload is still followed and the operator can click again.
    if (hub->UploadClose(upload.handle) != 0) {
        if (upload.timer != nullptr) {
            upload.timer->Stop();
        }
        upload.button->setText(tr("Upload"));
        upload.handle = -1;
        ShowText(tr("Stopping certificate uploading completed."));
    } else {
        ShowText(tr("Stopping certificate uploading failed."));
    }
}

// One timer tick for an upload: shows its progress and, once it has ended, frees the slot and
// reports the result. A tick that arrives after the upload was stopped finds a negative handle and
// does nothing.
void CWifiSettings::TickUpload(SUpload& upload) {
    CDevConfigUnify* hub = Context().Hub();
    if (upload.handle < 0 || hub == nullptr) {
        return;
    }
    unsigned int progress = 0;
    const int state = hub->GetUploadState(upload.handle, &progress);
    upload.bar->setValue(static_cast<int>(progress));
    // The poll judges by state and progress together, so it can also end an upload whose state
    // still says it is running but whose progress no longer moves.
    const ETransferEnd end = upload.poll.Poll(state, progress);
    if (end == ETransferEnd::Running) {
        return;
    }
    hub->UploadClose(upload.handle);
    upload.button->setText(tr("Upload"));
    if (upload.timer != nullptr) {
        upload.timer->Stop();
    }
    // The timer is stopped and the handle dropped before the message below, so a tick that comes
    // while the message is open returns at once and the result is told one time.
    upload.handle = -1;
    if (end != ETransferEnd::Done) {
        // No bar left full beside a failure: a broken link reads 100 %.
        upload.bar->setValue(0);
    }
    // An upload that stood still ended without a state of its own: failed.
    ShowText(WifiRules::UploadEndText(end == ETransferEnd::Stalled ? NET_DVR_TRANSFER_FAILED : state));
}

void CWifiSettings::CloseUploads() {
    // The window's hub may be gone already when its pages are destroyed: an
    // upload is closed by its handle alone.
    for (SUpload& upload : m_uploads) {
        if (upload.handle >= 0) {
            NET_DVR_UploadClose(upload.handle);
        }
        upload.handle = -1;
    }
}

void CWifiSettings::OnCAUploadClick() { ClickUpload(m_uploads[0]); }
void CWifiSettings::OnUserUploadClick() { ClickUpload(m_uploads[1]); }
void CWifiSettings::OnPrivateKeyUploadClick() { ClickUpload(m_uploads[2]); }
void CWifiSettings::OnCAUploadTimer() { TickUpload(m_uploads[0]); }
void CWifiSettings::OnUserUploadTimer() { TickUpload(m_uploads[1]); }
void CWifiSettings::OnPrivateKeyUploadTimer() { TickUpload(m_uploads[2]); }

// Answers both the close and the cancel button. While an upload is open the click does nothing,
// and the page closes only once each upload has ended or been stopped.
void CWifiSettings::OnClose() {
    if (!AnyUploadOpen()) {
        close();
    }
}

}  // namespace YKConfig
