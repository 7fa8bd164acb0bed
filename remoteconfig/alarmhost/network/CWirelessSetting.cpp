#include "network/CWirelessSetting.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "CDevConfigUnify.h"
#include "Public/Validator/CIntValidator.h"
#include "Public/Validator/CRegExpValidator.h"
#include "common/AlarmHostPageHelper.h"
#include "common/AlarmHostPageSteps.h"
#include "common/CAlarmDeviceAbilityHelper.h"
#include "ui_WirelessSetting.h"

namespace YKConfig {

namespace {

void ShowRow(std::initializer_list<QWidget*> widgets, bool shown) {
    for (QWidget* widget : widgets) {
        widget->setVisible(shown);
    }
}

void LimitBytes(QLineEdit* edit, int bytes) { edit->setValidator(new CRegExpValidator(bytes, edit)); }

void SetRange(QLineEdit* edit, const MinMaxAttributeElement& range) {
    if (range.m_bCapable) {
        edit->setValidator(BuildInputValidator(range, edit));
        edit->setToolTip(BuildInputToolTipStr(static_cast<int>(range.m_nMin), static_cast<int>(range.m_nMax)));
    }
}

void SetPattern(QLineEdit* edit, const std::vector<std::string>& tokens, const MinMaxAttributeElement& range) {
    const QRegExp pattern(BuildInputRegxStr(tokens, static_cast<int>(range.m_nMin), static_cast<int>(range.m_nMax)),
                          Qt::CaseSensitive);
    edit->setValidator(new CRegExpValidator(pattern, edit));
    edit->setToolTip(BuildInputToolTipStr(tokens, static_cast<int>(range.m_nMin), static_cast<int>(range.m_nMax)));
}

}  // namespace

CWirelessSetting::CWirelessSetting(QWidget* parent)
    : CRecordPage(parent, false, false, false, false, true),
      m_ui(std::make_unique<Ui_WirelessSetting>()),
      m_setting(AddSlot<WirelessCenterConfig>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    connect(m_ui->m_pBtnApply, &QPushButton::clicked, this, &CWirelessSetting::OnSlotApply);
    m_ui->m_pBtnApply->setEnabled(false);
}

CWirelessSetting::~CWirelessSetting() = default;

QPushButton* CWirelessSetting::ApplyButton() { return m_ui->m_pBtnApply; }

QString CWirelessSetting::ReadFailureName() const { return WirelessSettingRules::SettingName(); }

QString CWirelessSetting::SaveFailureName() const { return WirelessSettingRules::SettingName(); }

bool CWirelessSetting::ShowWnd() {
    CDevConfigUnify* hub = Context().Hub();
    if (hub == nullptr) {
        return false;
    }
    const CAlarmDeviceAbilityHelper* counts = hub->GetAlarmDevAbilityHepler();
    m_threeG = counts != nullptr ? counts->Get3GCenterNum() : 0;
    m_gprs = counts != nullptr ? counts->GetGPRSCenterNum() : 0;
    m_mode = WirelessSettingRules::Mode(m_threeG, m_gprs, m_mode);
    InitUI();
    return CRecordPage::ShowWnd();
}

void CWirelessSetting::InitUI() {
    m_capability = Context().Hub()->GetAlarmHostAbility().WirelessNetworkConfig;
    m_rows = WirelessSettingRules::Rows(m_capability, EWirelessMode::None);
    Ui_WirelessSetting& ui = *m_ui;
    LimitBytes(ui.m_plineEdit_3G_APNName, static_cast<int>(WirelessSettingRules::kApnNameWidth));
    ShowRow({ui.m_pLabelAPNName, ui.m_plineEdit_3G_APNName}, m_rows.apnName);
    LimitBytes(ui.m_plineEdit_3G_APNUserName, static_cast<int>(WirelessSettingRules::kApnUserNameWidth));
    ShowRow({ui.m_pLabelAPNUserName, ui.m_plineEdit_3G_APNUserName}, m_rows.apnUserName);
    LimitBytes(ui.m_plineEdit_3G_APNPassword, static_cast<int>(WirelessSettingRules::kApnPasswordWidth));
    ShowRow({ui.m_pLabelAPNPassword, ui.m_plineEdit_3G_APNPassword}, m_rows.apnPassword);
    if (m_rows.simNumber) {
        SetPattern(ui.m_plineEdit_3G_SIMNum, WirelessSettingRules::SimDigits(), m_capability.SIMNumberLength);
    }
    ShowRow({ui.m_pLabelSIMCardNum, ui.m_plineEdit_3G_SIMNum}, m_rows.simNumber);
    LimitBytes(ui.m_plineEdit_3G_SIMIP, 15);
    ShowRow({ui.m_pLabelSIMCardIP, ui.m_plineEdit_3G_SIMIP}, m_rows.simIp);
    SetRange(ui.m_plineEdit_3G_ReconnTime, m_capability.reconnectTime);
    ShowRow({ui.m_pLabelReconnectTime, ui.m_plineEdit_3G_ReconnTime, ui.m_pLabelReconnectTimeUnit},
            m_rows.reconnectTime);
    SetRange(ui.m_plineEdit_3G_OverTime, m_capability.overTime);
    ShowRow({ui.m_pLabelOverTime, ui.m_plineEdit_3G_OverTime, ui.m_pLabelOverTimeUnit}, m_rows.overTime);
    SetRange(ui.m_plineEdit_3G_DetectLinkTime, m_capability.detectLinkTime);
    ShowRow({ui.m_pLabelDeteckLinkTime, ui.m_plineEdit_3G_DetectLinkTime, ui.m_pLabelDeteckLinkTimeUnit},
            m_rows.detectLinkTime);
    const AlarmNetParameter& net = m_capability.NetParameter;
    if (m_rows.deviceId) {
        SetPattern(ui.m_plineEdit_3G_Account, net.deviceID.m_options, net.deviceIDLength);
    }
    ShowRow({ui.m_pLabel_3G_Account, ui.m_plineEdit_3G_Account}, m_rows.deviceId);
    LimitBytes(ui.m_plineEdit_3G_IP, 15);
    ui.m_plineEdit_3G_Port->setValidator(new CIntValidator(0, 65535, ui.m_plineEdit_3G_Port));
    ui.m_plineEdit_3G_Port->setToolTip(tr("Device port ranges from 0 to 65535."));
    LimitBytes(ui.m_plineEdit_3G_DomainName, static_cast<int>(WirelessSettingRules::kCentreDomainWidth));
    ui.m_pcomboBox_3G_ProtocolType->clear();
    ShowRow({ui.m_pLabel_3G_ProtocolType, ui.m_pcomboBox_3G_ProtocolType}, m_rows.protocol);
    for (const SWirelessOption& option : WirelessSettingRules::Protocols(net.reportProtocol)) {
        ui.m_pcomboBox_3G_ProtocolType->addItem(option.text, option.value);
    }
}

void CWirelessSetting::InitControls() {
    if (m_mode != EWirelessMode::ThreeG) {
        return;
    }
    Ui_WirelessSetting& ui = *m_ui;
    ShowRow(
        {ui.m_pLabelAPNName, ui.m_plineEdit_3G_APNName, ui.m_pLabelAPNUserName, ui.m_plineEdit_3G_APNUserName,
         ui.m_pLabelAPNPassword, ui.m_plineEdit_3G_APNPassword, ui.m_pLabelReconnectTime, ui.m_plineEdit_3G_ReconnTime,
         ui.m_pLabelReconnectTimeUnit, ui.m_pLabelOverTime, ui.m_plineEdit_3G_OverTime, ui.m_pLabelOverTimeUnit,
         ui.m_pLabelDeteckLinkTime, ui.m_plineEdit_3G_DetectLinkTime, ui.m_pLabelDeteckLinkTimeUnit},
        false);
}

void CWirelessSetting::ShowForm() {
    m_rows = WirelessSettingRules::Rows(m_capability, m_mode);
    InitControls();
    const NET_DVR_ALARMHOST_WIRELESS_NETWORK_CFG& record = m_setting.Get();
    const SWirelessForm form = WirelessSettingRules::View(record, m_mode);
    Ui_WirelessSetting& ui = *m_ui;
    if (m_mode == EWirelessMode::Gprs) {
        ui.m_plineEdit_3G_APNName->setText(form.apnName);
        ui.m_plineEdit_3G_APNUserName->setText(form.apnUserName);
        ui.m_plineEdit_3G_APNPassword->setText(form.apnPassword);
        ui.m_plineEdit_3G_ReconnTime->setText(form.reconnectTime);
        ui.m_plineEdit_3G_OverTime->setText(form.overTime);
        ui.m_plineEdit_3G_DetectLinkTime->setText(form.detectLinkTime);
    }
    ui.m_plineEdit_3G_SIMNum->setText(form.simNumber);
    ui.m_plineEdit_3G_SIMIP->setText(form.simIp);

    QComboBox* list = ui.m_pcomboBox_3G_UpdateCenter;
    disconnect(list, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CWirelessSetting::OnNetCenterChanged);
    list->clear();
    m_centres.clear();
    const int count = WirelessSettingRules::CentreCount(m_mode, m_threeG, m_gprs);
    for (int i = 0; i < count; ++i) {
        m_centres.push_back(WirelessSettingRules::Centre(record, static_cast<size_t>(i)));
        list->addItem(tr("Center") + QString::number(i + 1), i);
    }
    m_shown.Forget();
    if (list->count() > 0) {
        list->setCurrentIndex(0);
        OnNetCenterChanged(0);
    }
    connect(list, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CWirelessSetting::OnNetCenterChanged,
            Qt::UniqueConnection);
}

void CWirelessSetting::OnNetCenterChanged(int index) {
    m_shown.Switch(
        this, Context(), m_ui->m_pcomboBox_3G_UpdateCenter, index, [this](int shown) { return KeepCentre(shown); },
        [this](int next) { ShowNetCenterInfo(next); });
}

SPageRefusal CWirelessSetting::KeepCentre(int index) {
    const SWirelessRefusal refusal = WirelessSettingRules::CheckCentre(CentreValues(), m_rows, m_capability);
    if (refusal.Refused()) {
        SPageRefusal page;
        page.field = FieldOf(refusal.field);
        page.message = refusal.message;
        return page;
    }
    SaveNetCenterInfo(index);
    return {};
}

void CWirelessSetting::ShowNetCenterInfo(int index) {
    if (index < 0 || index >= static_cast<int>(m_centres.size())) {
        return;
    }
    const SWirelessCentre centre = WirelessSettingRules::CentreView(m_centres[static_cast<size_t>(index)]);
    Ui_WirelessSetting& ui = *m_ui;
    ui.m_plineEdit_3G_IP->setText(centre.address);
    ui.m_plineEdit_3G_Port->setText(centre.port);
    SelectItemByValue(ui.m_pcomboBox_3G_ProtocolType, centre.protocol);
    ui.m_plineEdit_3G_Account->setText(centre.deviceId);
    ui.m_plineEdit_3G_DomainName->setText(centre.domain);
}

void CWirelessSetting::SaveNetCenterInfo(int index) {
    if (index < 0 || index >= static_cast<int>(m_centres.size())) {
        return;
    }
    WirelessSettingRules::StoreCentre(m_centres[static_cast<size_t>(index)], CentreValues());
}

SWirelessCentre CWirelessSetting::CentreValues() const {
    SWirelessCentre centre;
    centre.address = m_ui->m_plineEdit_3G_IP->text();
    centre.port = m_ui->m_plineEdit_3G_Port->text();
    centre.protocol = SelectedItemValue(m_ui->m_pcomboBox_3G_ProtocolType);
    centre.deviceId = m_ui->m_plineEdit_3G_Account->text();
    centre.domain = m_ui->m_plineEdit_3G_DomainName->text();
    return centre;
}

SWirelessForm CWirelessSetting::FormValues() const {
    SWirelessForm form;
    form.apnName = m_ui->m_plineEdit_3G_APNName->text();
    form.apnUserName = m_ui->m_plineEdit_3G_APNUserName->text();
    form.apnPassword = m_ui->m_plineEdit_3G_APNPassword->text();
    form.reconnectTime = m_ui->m_plineEdit_3G_ReconnTime->text();
    form.overTime = m_ui->m_plineEdit_3G_OverTime->text();
    form.detectLinkTime = m_ui->m_plineEdit_3G_DetectLinkTime->text();
    form.simNumber = m_ui->m_plineEdit_3G_SIMNum->text();
    return form;
}

QWidget* CWirelessSetting::FieldOf(EWirelessField field) const {
    switch (field) {
        case EWirelessField::SimNumber:
            return m_ui->m_plineEdit_3G_SIMNum;
        case EWirelessField::ReconnectTime:
            return m_ui->m_plineEdit_3G_ReconnTime;
        case EWirelessField::OverTime:
            return m_ui->m_plineEdit_3G_OverTime;
        case EWirelessField::DetectLinkTime:
            return m_ui->m_plineEdit_3G_DetectLinkTime;
        case EWirelessField::DeviceId:
            return m_ui->m_plineEdit_3G_Account;
        case EWirelessField::Address:
            return m_ui->m_plineEdit_3G_IP;
        case EWirelessField::Port:
            return m_ui->m_plineEdit_3G_Port;
        case EWirelessField::None:
            break;
    }
    return nullptr;
}

SPageRefusal CWirelessSetting::FormFromWidgets() {
    const SWirelessForm form = FormValues();
    const SWirelessRefusal refusal = WirelessSettingRules::Check(form, CentreValues(), m_rows, m_capability, m_mode);
    if (refusal.Refused()) {
        SPageRefusal page;
        page.field = FieldOf(refusal.field);
        page.message = refusal.message;
        return page;
    }
    // The whole-panel checks ran on the shown centre too.
    m_shown.KeepShown([this](int shown) {
        SaveNetCenterInfo(shown);
        return SPageRefusal();
    });
    NET_DVR_ALARMHOST_WIRELESS_NETWORK_CFG record = m_setting.Get();
    WirelessSettingRules::Store(record, form, m_rows, m_mode, m_centres);
    m_setting.Put(record);
    return {};
}

}  // namespace YKConfig
