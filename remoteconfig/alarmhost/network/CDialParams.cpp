#include "network/CDialParams.h"

#include <QRegExp>

#include "AlarmHostAbility.h"
#include "CDevConfigUnify.h"
#include "Public/Validator/CIntValidator.h"
#include "Public/Validator/CRegExpValidator.h"
#include "common/AlarmHostPageHelper.h"
#include "common/AlarmHostPageSteps.h"
#include "common/CAlarmDeviceAbilityHelper.h"
#include "ui_DialParams.h"

namespace YKConfig {

namespace {

void FillDialOptions(QComboBox* box, const std::vector<SDialOption>& options) {
    box->clear();
    for (const SDialOption& option : options) {
        box->addItem(option.text, option.value);
    }
}

// The range's validator replaces the field's last one; none for a range the
// document lacks.
void SetDialRangeInput(QLineEdit* edit, const MinMaxAttributeElement& element, const SDialRange& range,
                       QObject* parent) {
    const QValidator* before = edit->validator();
    edit->setValidator(BuildInputValidator(element, parent));
    delete before;
    edit->setToolTip(DialParamsRules::RangeHint(range));
}

}  // namespace

CDialParams::CDialParams(QWidget* parent)
    : CRecordPage(parent, false, false, false, false, true),
      m_ui(std::make_unique<Ui_DialParams>()),
      m_record(AddSlot<DialCenterConfig>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    m_ui->m_plineEdit_Dial_CenterName->setValidator(
        new CRegExpValidator(static_cast<int>(DialParamsRules::kNameBytes), this));
    m_numberValidator = new CRegExpValidator(QRegExp(), this);
    m_ui->m_plineEdit_Dial_PhoneNum->setValidator(m_numberValidator);
    m_receiverValidator = new CRegExpValidator(QRegExp(), this);
    m_ui->m_plineEdit_Dial_ReciverID->setValidator(m_receiverValidator);
    connect(m_ui->m_pBtnApply, &QPushButton::clicked, this, &CDialParams::OnSlotApply);
    m_ui->m_pBtnApply->setEnabled(false);
}

CDialParams::~CDialParams() = default;

QPushButton* CDialParams::ApplyButton() { return m_ui->m_pBtnApply; }

bool CDialParams::ShowWnd() {
    m_shown.Forget();
    CDevConfigUnify* hub = Context().Hub();
    m_offered = hub != nullptr && DialParamsRules::Offered(hub->GetAlarmHostAbility().DialConfig);
    if (!m_offered) {
        // What the page holds did not come from this panel's dial setting.
        m_ui->m_pBtnApply->setEnabled(false);
        return false;
    }
    InitUI();
    return CRecordPage::ShowWnd();
}

void CDialParams::InitUI() {
    CDevConfigUnify* hub = Context().Hub();
    const AlarmDialConfig& dial = hub->GetAlarmHostAbility().DialConfig;
    const AlarmPhoneCenterParameter& centre = dial.PhoneCenterParameter;
    m_rules = DialParamsRules::Rules(dial);

    QComboBox* valid = m_ui->m_pcomboBox_Dial_ReportValid;
    disconnect(valid, QOverload<int>::of(&QComboBox::currentIndexChanged), nullptr, nullptr);
    FillDialOptions(valid, DialParamsRules::ReportChoices());
    connect(valid, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CDialParams::OnReportValidChanged);

    SetDialRangeInput(m_ui->m_plineEdit_Dial_ReportPeriod, dial.reportPeried, m_rules.period, this);
    SetDialRangeInput(m_ui->m_plineEdit_Dial_FirstReportTime, dial.firstReportTime, m_rules.firstReport, this);

    m_numberValidator->setRegExp(
        QRegExp(BuildInputRegxStr(m_rules.numberChars, m_rules.numberMin, m_rules.numberMax), Qt::CaseSensitive));
    m_ui->m_plineEdit_Dial_PhoneNum->setToolTip(
        BuildInputToolTipStr(m_rules.numberChars, m_rules.numberMin, m_rules.numberMax));

    FillDialOptions(m_ui->m_pcomboBox_Dial_ProtocolType, DialParamsRules::Protocols());
    SetDialRangeInput(m_ui->m_plineEdit_Dial_RepeatCall, centre.repeatCall, m_rules.repeat, this);
    FillDialOptions(m_ui->m_pcomboBox_Dial_TransType, DialParamsRules::TransModes(m_rules.transModes));

    const bool delay = m_rules.delay.present;
    if (delay) {
        SetDialRangeInput(m_ui->m_plineEdit_Dial_DailDelay, centre.dialDelay, m_rules.delay, this);
    }
    m_ui->m_pLabel_Dial_DailDelay->setVisible(delay);
    m_ui->m_plineEdit_Dial_DailDelay->setVisible(delay);

    m_receiverValidator->setRegExp(
        QRegExp(BuildInputRegxStr(m_rules.receiverChars, m_rules.receiverMin, m_rules.receiverMax), Qt::CaseSensitive));
    m_ui->m_plineEdit_Dial_ReciverID->setToolTip(
        BuildInputToolTipStr(m_rules.receiverChars, m_rules.receiverMin, m_rules.receiverMax));
}

bool CDialParams::DelayShown() const { return m_rules.delay.present; }

void CDialParams::ShowForm() {
    m_copy = m_record.Get();
    const CAlarmDeviceAbilityHelper* counts = Context().Hub()->GetAlarmDevAbilityHepler();
    m_count = DialParamsRules::CentreCount(counts != nullptr ? counts->GetTelCenterNum() : 0);

    const SDialReportForm report = DialParamsRules::Report(m_copy);
    SelectItemByValue(m_ui->m_pcomboBox_Dial_ReportValid, report.valid);
    OnReportValidChanged(m_ui->m_pcomboBox_Dial_ReportValid->currentIndex());
    m_ui->m_plineEdit_Dial_ReportPeriod->setText(report.period);
    m_ui->m_plineEdit_Dial_FirstReportTime->setText(report.firstReport);

    QComboBox* centres = m_ui->m_pcomboBox_Dial_CenterType;
    disconnect(centres, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CDialParams::OnNetCenterChanged);
    centres->clear();
    m_centres.clear();
    for (int i = 0; i < m_count; ++i) {
        m_centres[i] = DialParamsRules::Centre(m_copy, i);
        centres->addItem(DialParamsRules::CentreName(i + 1), i);
    }
    m_shown.Forget();
    centres->setCurrentIndex(0);
    OnNetCenterChanged(0);
    connect(centres, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CDialParams::OnNetCenterChanged);
}

void CDialParams::OnReportValidChanged(int index) {
    const QVariant value = m_ui->m_pcomboBox_Dial_ReportValid->itemData(index);
    const bool on = value.isValid() && value.toInt() != 0;
    m_ui->m_plineEdit_Dial_ReportPeriod->setEnabled(on);
    m_ui->m_plineEdit_Dial_FirstReportTime->setEnabled(on);
}

void CDialParams::OnNetCenterChanged(int index) {
    m_shown.Switch(
        this, Context(), m_ui->m_pcomboBox_Dial_CenterType, index,
        [this](int shown) { return SavePhoneCenterInfo(shown); }, [this](int next) { ShowPhoneCenterInfo(next); });
}

SDialReportForm CDialParams::ReportOfWidgets() const {
    SDialReportForm form;
    form.valid = SelectedItemValue(m_ui->m_pcomboBox_Dial_ReportValid);
    form.period = m_ui->m_plineEdit_Dial_ReportPeriod->text();
    form.firstReport = m_ui->m_plineEdit_Dial_FirstReportTime->text();
    return form;
}

SPhoneCentreForm CDialParams::CentreOfWidgets() const {
    SPhoneCentreForm form;
    form.name = m_ui->m_plineEdit_Dial_CenterName->text();
    form.number = m_ui->m_plineEdit_Dial_PhoneNum->text();
    form.repeat = m_ui->m_plineEdit_Dial_RepeatCall->text();
    form.delay = m_ui->m_plineEdit_Dial_DailDelay->text();
    form.protocol = SelectedItemValue(m_ui->m_pcomboBox_Dial_ProtocolType);
    form.mode = SelectedItemValue(m_ui->m_pcomboBox_Dial_TransType);
    form.receiver = m_ui->m_plineEdit_Dial_ReciverID->text();
    return form;
}

SPageRefusal CDialParams::CheckLegal() const {
    const SDialCheck check = DialParamsRules::CheckReport(ReportOfWidgets(), m_rules);
    switch (check.field) {
        case EDialField::ReportPeriod:
            return {m_ui->m_plineEdit_Dial_ReportPeriod, check.message};
        case EDialField::FirstReportTime:
            return {m_ui->m_plineEdit_Dial_FirstReportTime, check.message};
        default:
            return CheckCenterLegal();
    }
}

SPageRefusal CDialParams::CheckCenterLegal() const {
    const SDialCheck check = DialParamsRules::CheckCentre(CentreOfWidgets(), m_rules);
    switch (check.field) {
        case EDialField::CentreName:
            return {m_ui->m_plineEdit_Dial_CenterName, check.message};
        case EDialField::RepeatCall:
            return {m_ui->m_plineEdit_Dial_RepeatCall, check.message};
        case EDialField::DialDelay:
            return {m_ui->m_plineEdit_Dial_DailDelay, check.message};
        case EDialField::ReceiverId:
            return {m_ui->m_plineEdit_Dial_ReciverID, check.message};
        default:
            return {};
    }
}

SPageRefusal CDialParams::SavePhoneCenterInfo(int centre) {
    const SPageRefusal refusal = CheckCenterLegal();
    if (!refusal.Refused()) {
        DialParamsRules::Store(CentreOfWidgets(), DelayShown(), m_centres[centre]);
    }
    return refusal;
}

void CDialParams::ShowPhoneCenterInfo(int centre) {
    const SPhoneCentreForm form = DialParamsRules::View(m_centres[centre]);
    m_ui->m_plineEdit_Dial_CenterName->setText(form.name);
    m_ui->m_plineEdit_Dial_PhoneNum->setText(form.number);
    SelectItemByValue(m_ui->m_pcomboBox_Dial_ProtocolType, form.protocol);
    m_ui->m_plineEdit_Dial_RepeatCall->setText(form.repeat);
    SelectItemByValue(m_ui->m_pcomboBox_Dial_TransType, form.mode);
    m_ui->m_plineEdit_Dial_DailDelay->setText(form.delay);
    m_ui->m_plineEdit_Dial_ReciverID->setText(form.receiver);
}

SPageRefusal CDialParams::FormFromWidgets() {
    if (!m_offered) {
        return {ApplyButton(), QString(), false, true};
    }
    const SPageRefusal refusal = CheckLegal();
    if (refusal.Refused()) {
        return refusal;
    }
    const SDialReportForm report = ReportOfWidgets();
    const SPageRefusal kept = m_shown.KeepShown([this](int shown) { return SavePhoneCenterInfo(shown); });
    if (kept.Refused()) {
        return kept;
    }
    DialParamsRules::StoreReport(report, m_copy);
    for (int i = 0; i < m_count; ++i) {
        DialParamsRules::PutCentre(m_centres[i], m_copy, i);
    }
    m_record.Put(m_copy);
    return {};
}

}  // namespace YKConfig
