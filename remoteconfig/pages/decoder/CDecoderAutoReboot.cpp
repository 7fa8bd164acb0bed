#include "decoder/CDecoderAutoReboot.h"

#include <QLineEdit>

#include "Public/ComboBox/CComboBox.h"
#include "Public/Validator/CIntValidator.h"
#include "RecordSlot.h"
#include "YKConfigPageHelper.h"
#include "ui_DecoderAutoReboot.h"

namespace YKConfig {

CDecoderAutoReboot::CDecoderAutoReboot(QWidget* parent)
    : CDecoderPage(parent),
      m_ui(std::make_unique<Ui_DecoderAutoRebootPage>()),
      m_reboot(AddSlot<DecoderAutoRebootConfig>(-1, [this] { return m_offered; })) {
    m_ui->setupUi(GetSetUpUiWidget());
    SetApplyButton(m_ui->m_pBtnApplyAutoReboot);
    m_ui->m_plineEditResultHour->setValidator(new CIntValidator(0, 23, m_ui->m_plineEditResultHour));
    m_ui->m_plineEditResultHour->setMaxLength(2);
    m_ui->m_plineEditResultHour->setToolTip(tr("Hour ranges from 0 to 23."));
    m_ui->m_plineEditResultMinite->setValidator(new CIntValidator(0, 59, m_ui->m_plineEditResultMinite));
    m_ui->m_plineEditResultMinite->setMaxLength(2);
    m_ui->m_plineEditResultMinite->setToolTip(tr("Minute ranges from 0 to 59."));
    for (QLineEdit* edit : {m_ui->m_plineEditResultHour, m_ui->m_plineEditResultMinite}) {
        ExplainRefusedKeys(edit);
    }
}

CDecoderAutoReboot::~CDecoderAutoReboot() = default;

void CDecoderAutoReboot::SetOffered(bool offered) { m_offered = offered; }

const NET_DVR_AUTO_REBOOT_CFG& CDecoderAutoReboot::AutoReboot() const { return m_reboot.Get(); }

bool CDecoderAutoReboot::ShowWnd() {
    // Once the page has shown the settings, the hub's copy may be older
    // than the device's (an Apply that changed nothing is taken as a wish
    // to see the device's own), so a later visit asks the device.
    if (m_offered && m_reboot.WasRead() && !m_reboot.Read(true).ok()) {
        Context().ShowLastErrorOf(this, ReadFailureName(), true);
        // What the page held is no longer what the device holds: it is
        // never sent.
        ForgetSlots();
        ShowControls(false);
        return false;
    }
    const bool read = CDecoderPage::ShowWnd();
    ShowControls(m_offered && m_reboot.WasRead());
    return read;
}

void CDecoderAutoReboot::ShowControls(bool shown) {
    for (QWidget* widget :
         {static_cast<QWidget*>(m_ui->m_pComboBoxRestartDay), static_cast<QWidget*>(m_ui->m_plineEditResultHour),
          static_cast<QWidget*>(m_ui->m_plineEditResultMinite), static_cast<QWidget*>(m_ui->m_plabel_RestartCaption),
          static_cast<QWidget*>(m_ui->m_plabel_RestartDay), static_cast<QWidget*>(m_ui->m_plabel_RestartHour),
          static_cast<QWidget*>(m_ui->m_plabel_RestartMinite)}) {
        widget->setVisible(shown);
    }
}

void CDecoderAutoReboot::ShowForm() {
    const NET_DVR_AUTO_REBOOT_CFG& reboot = m_reboot.Get();
    const bool monthly = DecoderConfigRules::MonthlyReboot(reboot);
    FillCombo(m_ui->m_pComboBoxRestartDay, DecoderConfigRules::RebootDayEntries(monthly));
    m_ui->m_plabel_RestartDay->setText(DecoderConfigRules::RebootDayLabel(monthly));
    SelectValue(m_ui->m_pComboBoxRestartDay, reboot.byDate);
    m_ui->m_plineEditResultHour->setText(QString::number(reboot.byHour));
    m_ui->m_plineEditResultMinite->setText(QString::number(reboot.byMinute));
}

SPageRefusal CDecoderAutoReboot::FormFromWidgets() {
    SPageRefusal refusal;
    const DecoderConfigRules::ERebootRefusal refused =
        DecoderConfigRules::CheckReboot(m_ui->m_plineEditResultHour->text(), m_ui->m_plineEditResultMinite->text());
    if (refused == DecoderConfigRules::ERebootRefusal::Hour) {
        refusal.field = m_ui->m_plineEditResultHour;
        refusal.message = m_ui->m_plineEditResultHour->toolTip();
        return refusal;
    }
    if (refused == DecoderConfigRules::ERebootRefusal::Minute) {
        refusal.field = m_ui->m_plineEditResultMinite;
        refusal.message = m_ui->m_plineEditResultMinite->toolTip();
        return refusal;
    }
    DecoderConfigRules::SRebootForm form;
    form.dayIndex = m_ui->m_pComboBoxRestartDay->currentIndex();
    form.hour = m_ui->m_plineEditResultHour->text();
    form.minute = m_ui->m_plineEditResultMinite->text();
    NET_DVR_AUTO_REBOOT_CFG reboot = m_reboot.Get();
    DecoderConfigRules::TakeReboot(form, reboot);
    m_reboot.Put(reboot);
    return {};
}

CRecordPage::SPageSent CDecoderAutoReboot::SendSlots() {
    SPageSent outcome;
    if (!m_offered) {
        return outcome;
    }
    const SSlotSendResult sent = m_reboot.Send();
    if (sent.state == ESlotSend::Failed) {
        // What was typed stays and the hub keeps it: the next Apply tries
        // again.
        ShowSaveFailure();
        outcome.failed = true;
        return outcome;
    }
    outcome.changed = sent.state == ESlotSend::Sent;
    return outcome;
}

QString CDecoderAutoReboot::ReadFailureName() const { return tr("auto reboot settings"); }

}  // namespace YKConfig
