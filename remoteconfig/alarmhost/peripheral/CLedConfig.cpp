/*
 * Edits the LED screen's settings and the content it displays, two records that are read and sent
 * separately. ShowWnd first sets lists and limits from the panel's ability, then reads both
 * records and shows those that arrived. On Apply, FormFromWidgets gathers the fields into two
 * forms, stops at the first bad one, and stores the forms into their records; SendSlots then sends
 * both. Whether a record was read decides at each step if its fields are shown, checked or stored.
 */
#include "peripheral/CLedConfig.h"

#include <QComboBox>
#include <QDoubleValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

#include "CDevConfigUnify.h"
#include "CPageContext.h"
#include "Public/Validator/CDeviceRegExpValidator.h"
#include "Public/Validator/CIntValidator.h"
#include "YKConfigPageHelper.h"
#include "common/AlarmHostPageHelper.h"
#include "common/AlarmHostPageSteps.h"
#include "peripheral/LedPageRules.h"
#include "ui_LedConfig.h"

namespace YKConfig {

namespace {

// Refills from scratch, so a repeated visit does not double the entries. The value goes in as item
// data, and the full text is also the tooltip, for entries wider than the list.
void FillList(QComboBox* box, const std::vector<SLedOption>& options) {
    box->clear();
    for (const SLedOption& option : options) {
        box->addItem(option.text, option.value);
        box->setItemData(box->count() - 1, option.text, Qt::ToolTipRole);
    }
}

// The list's value, or -1 when it has no current entry.
int ChosenValue(const QComboBox* box) { return box->currentIndex() < 0 ? -1 : SelectedItemValue(box); }

// Also the message of a refused save: FormFromWidgets shows the tooltip of the failing field.
QString LengthTip(const MinMaxAttributeElement& range) {
    return QCoreApplication::translate("QObject", "Length ranges from %1 to %2.").arg(range.m_nMin).arg(range.m_nMax);
}

// Setting a validator does not delete the one before. The validators are children of the page and
// InitControl makes new ones on every visit, so the old ones would pile up. The new one is set
// before the old is deleted, so the edit never points at a deleted object; deleting null on the
// first visit does nothing.
template <class V>
void ReplaceValidator(QLineEdit* edit, V* validator) {
    const QValidator* old = edit->validator();
    edit->setValidator(validator);
    delete old;
}

}  // namespace

CLedConfig::CLedConfig(QWidget* parent)
    : CRecordPage(parent, true, true, false, false, true),
      m_ui(std::make_unique<Ui_CLedConfig>()),
      m_screen(AddSlot<LEDScreenConfig>()),
      m_content(AddSlot<LEDContentConfig>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    if (QPushButton* confirm = ConfirmButtonOf(this)) {
        confirm->setText(tr("Apply"));
        confirm->setEnabled(false);
    }
    RemoveMargin();
    RouteConfirmToSave(this, &CLedConfig::OnSlotSettings);
}

CLedConfig::~CLedConfig() = default;

void CLedConfig::InitControl() {
    m_ui->m_pLblProType->hide();
    m_ui->m_pComboProtype->hide();
    CDevConfigUnify* hub = Context().Hub();
    if (hub == nullptr) {
        return;
    }
    const LEDAbility& led = hub->GetAlarmHostAbility().LED;
    const LEDScreenAbility& screen = led.LEDScreen;
    const LEDContentAbility& content = led.LEDContent;

    // Just the maximum goes to the validator. The minimum is checked on saving, since a text still
    // being typed may be too short.
    ReplaceValidator(m_ui->m_pEdtName, new CDeviceRegExpValidator(static_cast<int>(screen.nameLength.m_nMax), this));
    m_ui->m_pEdtName->setToolTip(LengthTip(screen.nameLength));
    FillList(m_ui->m_pComboColor, LedPageRules::ColorOptions(screen.color.m_options));
    FillList(m_ui->m_pComboDataPolarity, LedPageRules::DataPolarityOptions(screen.dataPolarity.m_options));
    FillList(m_ui->m_pComboOE, LedPageRules::OEPolarityOptions(screen.OEPolarity.m_options));
    FillList(m_ui->m_pComboScanMode, LedPageRules::ScanModeOptions(screen.scanMode.m_options));

    const struct {
        QLineEdit* edit;
        const MinMaxAttributeElement& range;
    } sizes[] = {{m_ui->m_pEdtWidth, screen.width}, {m_ui->m_pEdtHeight, screen.height}};
    for (const auto& size : sizes) {
        // Emptied so that a failed read leaves no size from an earlier visit.
        size.edit->clear();
        ReplaceValidator(size.edit, BuildInputValidator(size.range, this));
        size.edit->setToolTip(
            BuildInputToolTipStr(static_cast<int>(size.range.m_nMin), static_cast<int>(size.range.m_nMax)));
    }

    m_ui->m_pEdtDisplay->clear();
    ReplaceValidator(m_ui->m_pEdtDisplay,
                     new CDeviceRegExpValidator(static_cast<int>(content.contentLength.m_nMax), this));
    m_ui->m_pEdtDisplay->setToolTip(LengthTip(content.contentLength));

    FillList(m_ui->m_pComboAction, LedPageRules::ActionOptions(content.contentAct.m_options));
    FillList(m_ui->m_pComboSpeed, LedPageRules::SpeedOptions(content.contentSpeed.m_nMin, content.contentSpeed.m_nMax));

    m_ui->m_pEdtStayTime->clear();
    // Zero decimals: "2" can be typed, "2.5" cannot, whatever the range.
    auto* stay = new QDoubleValidator(content.contentStayTime.m_fMin, content.contentStayTime.m_fMax, 0, this);
    // Qt's default notation takes exponents, which the byte cannot hold.
    stay->setNotation(QDoubleValidator::StandardNotation);
    ReplaceValidator(m_ui->m_pEdtStayTime, stay);
}

// Returns false without a hub or when the panel lacks one of the settings. After any other failed
// read the page still opens with what could be read.
bool CLedConfig::ShowWnd() {
    InitControl();
    CDevConfigUnify* hub = Context().Hub();
    if (hub == nullptr) {
        return false;
    }
    QStringList failures;
    const struct {
        // The lambdas capture nothing, so they fit a plain function pointer and get the page as
        // their argument. The loop can then read both slots in the same way, the screen first.
        SSlotReadResult (*read)(CLedConfig*);
        QString prefix;
    } reads[] = {
        {[](CLedConfig* page) { return page->m_screen.Read(); }, tr("LED") + tr(",")},
        {[](CLedConfig* page) { return page->m_content.Read(); }, tr("LED content") + tr(",")},
    };
    for (const auto& read : reads) {
        const SSlotReadResult result = read.read(this);
        if (result.ok()) {
            continue;
        }
        // A setting the panel lacks ends the visit at once: the page is disabled and the remaining
        // read is skipped. Other failures are collected, and the loop goes on.
        if (result.state == ESlotRead::NotSupported) {
            Context().ShowLastError(this);
            setEnabled(false);
            return false;
        }
        failures << Context().LastErrorText(this, read.prefix);
    }
    Context().InformAll(this, failures, tr("Error"));
    // What was read is shown and may be saved; a setting that failed keeps
    // the empty fields and is never written over the panel's.
    if (AnySlotRead()) {
        FillUIByConfig();
    }
    // One record read is enough, because FormFromWidgets leaves the unread one alone.
    if (QPushButton* confirm = ApplyButton()) {
        confirm->setEnabled(AnySlotRead());
    }
    return CBaseDlgWithBusiness::ShowWnd();
}

// Each half is filled only from a record that was read, so a failed one does not show values the
// panel never sent.
void CLedConfig::FillUIByConfig() {
    if (m_screen.WasRead()) {
        const SLedScreenForm screen = LedPageRules::ScreenForm(m_screen.Get());
        ShowDeviceText(m_ui->m_pEdtName, screen.name);
        SelectItemByValue(m_ui->m_pComboColor, screen.color);
        SelectItemByValue(m_ui->m_pComboDataPolarity, screen.dataPolarity);
        SelectItemByValue(m_ui->m_pComboOE, screen.oePolarity);
        SelectItemByValue(m_ui->m_pComboScanMode, screen.scanMode);
        m_ui->m_pEdtWidth->setText(screen.width);
        m_ui->m_pEdtHeight->setText(screen.height);
    }
    if (m_content.WasRead()) {
        const SLedContentForm content = LedPageRules::ContentForm(m_content.Get());
        ShowDeviceText(m_ui->m_pEdtDisplay, content.content);
        SelectItemByValue(m_ui->m_pComboAction, content.action);
        SelectItemByValue(m_ui->m_pComboSpeed, content.speed);
        m_ui->m_pEdtStayTime->setText(content.stayTime);
    }
}

// Works in three steps: gather, check, store. Neither slot is touched until both checks have
// passed, so a refused form leaves the two records as they were.
SPageRefusal CLedConfig::FormFromWidgets() {
    SLedScreenForm screen;
    screen.name = m_ui->m_pEdtName->text();
    // A list with no current entry gives -1, so an unselected setting cannot be mistaken for an
    // option whose value is 0.
    screen.color = ChosenValue(m_ui->m_pComboColor);
    screen.dataPolarity = ChosenValue(m_ui->m_pComboDataPolarity);
    screen.oePolarity = ChosenValue(m_ui->m_pComboOE);
    screen.scanMode = ChosenValue(m_ui->m_pComboScanMode);
    screen.width = m_ui->m_pEdtWidth->text();
    screen.height = m_ui->m_pEdtHeight->text();
    SLedContentForm content;
    content.content = m_ui->m_pEdtDisplay->text();
    content.action = ChosenValue(m_ui->m_pComboAction);
    content.speed = ChosenValue(m_ui->m_pComboSpeed);
    content.stayTime = m_ui->m_pEdtStayTime->text();

    const LEDAbility& led = Context().Hub()->GetAlarmHostAbility().LED;
    SLedLimits limits;
    limits.nameMin = static_cast<int>(led.LEDScreen.nameLength.m_nMin);
    limits.widthMin = static_cast<int>(led.LEDScreen.width.m_nMin);
    limits.heightMin = static_cast<int>(led.LEDScreen.height.m_nMin);
    limits.contentMin = static_cast<int>(led.LEDContent.contentLength.m_nMin);
    limits.stayMin = led.LEDContent.contentStayTime.m_fMin;
    // A setting that was never read is neither checked nor written.
    if (!m_screen.WasRead()) {
        // FirstFailing is not told which records were read. With a minimum of 1 it would refuse
        // the empty name of an unread screen and block saving the content; a minimum of 0 lets it
        // pass.
        limits.nameMin = limits.widthMin = limits.heightMin = 0;
    }
    if (!m_content.WasRead()) {
        limits.contentMin = 0;
        limits.stayMin = 0.0;
    }
    // Indexed by the value of ELedField, so the order here must follow that enum. The null entry
    // only fills the place before the name; both uses below come after a test for None.
    QLineEdit* fields[] = {
        nullptr, m_ui->m_pEdtName, m_ui->m_pEdtWidth, m_ui->m_pEdtHeight, m_ui->m_pEdtDisplay, m_ui->m_pEdtStayTime};
    // This check is told what was read and has its own text for each field. It runs before the
    // minimum check, so a field failing both is refused with that text.
    const ELedField unstorable =
        LedPageRules::FirstUnstorable(screen, m_screen.WasRead(), content, m_content.WasRead());
    if (unstorable != ELedField::None) {
        return SPageRefusal{fields[static_cast<int>(unstorable)], LedPageRules::UnstorableText(unstorable)};
    }
    const ELedField failing = LedPageRules::FirstFailing(screen, content, limits);
    if (failing != ELedField::None) {
        QLineEdit* field = fields[static_cast<int>(failing)];
        // The tooltip set by InitControl serves as the message; for the name, that is the range of
        // allowed lengths.
        return SPageRefusal{field, field->toolTip()};
    }
    if (m_screen.WasRead()) {
        // Starts from the record as read, so whatever StoreScreen does not write goes back to the
        // panel unchanged.
        NET_DVR_LED_SCREEN_CFG record = m_screen.Get();
        LedPageRules::StoreScreen(screen, record);
        m_screen.Put(record);
    }
    if (m_content.WasRead()) {
        NET_DVR_LED_CONTENT_CFG record = m_content.Get();
        LedPageRules::StoreContent(content, record);
        m_content.Put(record);
    }
    return {};
}

// Both records are sent while the array is built, so a failed screen does not hold back the
// content. Each result is kept with its config ID, which picks the name for the failure message.
CRecordPage::SPageSent CLedConfig::SendSlots() {
    SPageSent outcome;
    const struct {
        SSlotSendResult result;
        int configId;
    } sent[] = {{m_screen.Send(), m_screen.ConfigId()}, {m_content.Send(), m_content.ConfigId()}};
    for (const auto& send : sent) {
        const SSlotSendResult& result = send.result;
        if (result.state == ESlotSend::Failed) {
            // The error pair is the send's own, taken when it failed.
            Context().SetLastError(result.errorKind, result.errorCode);
            Context().ShowLastErrorOf(this, SaveFailureNameOf(send.configId), false);
            outcome.failed = true;
        }
        // One result can fail while the other changes the panel: with the screen sent and the
        // content failed, the outcome is both failed and changed.
        outcome.changed = outcome.changed || result.state == ESlotSend::Sent;
    }
    return outcome;
}

// An ID other than the content's gets the screen's name.
QString CLedConfig::ReadFailureNameOf(int configId) const {
    return configId == m_content.ConfigId() ? tr("LED content") : tr("LED");
}

}  // namespace YKConfig
