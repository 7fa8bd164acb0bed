#include "network/CNetCenter.h"

#include <QRegExp>

#include "AlarmHostAbility.h"
#include "CDevConfigUnify.h"
#include "Public/Validator/CIntValidator.h"
#include "Public/Validator/CRegExpValidator.h"
#include "common/AlarmHostPageSteps.h"
#include "common/CAlarmDeviceAbilityHelper.h"
#include "ui_NetCenter.h"

namespace YKConfig {

namespace {

constexpr int kNetAddressTextBytes = static_cast<int>(NetCenterRules::kAddressBytes) - 1;

}  // namespace

CNetCenter::CNetCenter(QWidget* parent)
    : CRecordPage(parent, false, false, false, false, true),
      m_ui(std::make_unique<Ui_NetCenter>()),
      m_record(AddSlot<NetCenterConfig>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    m_ui->m_pLineEditIPAddress->setValidator(new CRegExpValidator(kNetAddressTextBytes, this));
    m_ui->m_plineEditPort->setValidator(new CIntValidator(0, 65535, this));
    m_ui->m_plineEditPort->setToolTip(NetCenterRules::PortHint());
    m_accountValidator = new CRegExpValidator(QRegExp(), this);
    m_ui->m_plineEditUserName->setValidator(m_accountValidator);
    connect(m_ui->m_pBtnApply, &QPushButton::clicked, this, &CNetCenter::OnSlotApply);
    m_ui->m_pBtnApply->setEnabled(false);
}

CNetCenter::~CNetCenter() = default;

QPushButton* CNetCenter::ApplyButton() { return m_ui->m_pBtnApply; }

void CNetCenter::ShowForm() {
    m_copy = m_record.Get();
    InitUIControl();
}

void CNetCenter::InitUIControl() {
    CDevConfigUnify* hub = Context().Hub();
    const AlarmNetParameter& parameter = hub->GetAlarmHostAbility().NetworkConfig.NetParameter;
    m_account = NetCenterRules::AccountRule(parameter);
    m_accountValidator->setRegExp(QRegExp(m_account.pattern, Qt::CaseSensitive));
    m_ui->m_plineEditUserName->setToolTip(m_account.hint);

    m_ui->m_pComboBoxTrantype->clear();
    for (const SNetCentreOption& option : NetCenterRules::Protocols(parameter.reportProtocol.m_options)) {
        m_ui->m_pComboBoxTrantype->addItem(option.text, option.value);
    }

    const CAlarmDeviceAbilityHelper* counts = hub->GetAlarmDevAbilityHepler();
    const int count = NetCenterRules::CentreCount(counts != nullptr ? counts->GetNetCenterNum() : 0);
    QComboBox* centres = m_ui->m_pComboBoxUploadCenter;
    disconnect(centres, QOverload<int>::of(&QComboBox::currentIndexChanged), nullptr, nullptr);
    centres->clear();
    for (int k = 1; k <= count; ++k) {
        centres->addItem(NetCenterRules::CentreName(k), k - 1);
    }
    m_shown.Forget();
    if (count > 0) {
        centres->setCurrentIndex(0);
        OnNetCenterChanged(0);
    }
    connect(centres, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CNetCenter::OnNetCenterChanged);
}

void CNetCenter::OnNetCenterChanged(int index) {
    m_shown.Switch(
        this, Context(), m_ui->m_pComboBoxUploadCenter, index,
        [this](int shown) { return SaveInfo_NetCenterCfg(shown); }, [this](int next) { ShowCentre(next); });
}

SNetCentreForm CNetCenter::FormOfWidgets() const {
    SNetCentreForm form;
    form.address = m_ui->m_pLineEditIPAddress->text();
    form.port = m_ui->m_plineEditPort->text();
    form.protocol = SelectedItemValue(m_ui->m_pComboBoxTrantype);
    form.account = m_ui->m_plineEditUserName->text();
    return form;
}

SPageRefusal CNetCenter::CheckUIDate() const {
    const SNetCentreCheck check = NetCenterRules::Check(FormOfWidgets(), m_account);
    switch (check.field) {
        case ENetCentreField::None:
            return {};
        case ENetCentreField::Address:
            return {m_ui->m_pLineEditIPAddress, check.message};
        case ENetCentreField::Port:
            return {m_ui->m_plineEditPort, check.message};
        case ENetCentreField::Account:
            return {m_ui->m_plineEditUserName, check.message};
    }
    return {};
}

SPageRefusal CNetCenter::SaveInfo_NetCenterCfg(int centre) {
    const SPageRefusal refusal = CheckUIDate();
    if (!refusal.Refused()) {
        NetCenterRules::Store(FormOfWidgets(), m_copy, centre);
    }
    return refusal;
}

void CNetCenter::ShowCentre(int centre) {
    const SNetCentreForm form = NetCenterRules::View(m_copy, centre);
    m_ui->m_pLineEditIPAddress->setText(form.address);
    m_ui->m_plineEditPort->setText(form.port);
    SelectItemByValue(m_ui->m_pComboBoxTrantype, form.protocol);
    m_ui->m_plineEditUserName->setText(form.account);
}

SPageRefusal CNetCenter::FormFromWidgets() {
    // Without a centre the fields are still checked, and nothing is kept.
    const SPageRefusal refusal = CheckUIDate();
    if (refusal.Refused()) {
        return refusal;
    }
    const SPageRefusal kept = m_shown.KeepShown([this](int shown) { return SaveInfo_NetCenterCfg(shown); });
    if (kept.Refused()) {
        return kept;
    }
    m_record.Put(m_copy);
    return {};
}

}  // namespace YKConfig
