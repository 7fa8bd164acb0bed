#include "decoder/CDecoderRS232.h"

#include <cstring>

#include "Public/ComboBox/CComboBox.h"
#include "RecordSlot.h"
#include "ui_DecoderRS232.h"

namespace YKConfig {

namespace {

using DecoderConfigRules::ESerialField;

}  // namespace

CDecoderRS232::CDecoderRS232(QWidget* parent)
    : CDecoderPage(parent), m_ui(std::make_unique<Ui_DecoderRS232Page>()), m_serial(AddSlot<RS232Config>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    SetApplyButton(m_ui->m_pBtnApplyRS232);
}

CDecoderRS232::~CDecoderRS232() = default;

void CDecoderRS232::ShowLists(const DecoderConfigRules::SSerialLists& lists, bool rebootOnWorkMode) {
    m_rebootOnWorkMode = rebootOnWorkMode;
    FillCombo(m_ui->m_pcomboBox_bps, lists.baudRate);
    FillCombo(m_ui->m_pcomboBox_Databits, lists.dataBits);
    FillCombo(m_ui->m_pcomboBox_Stopbits, lists.stopBits);
    FillCombo(m_ui->m_pcomboBox_Parity, lists.parity);
    FillCombo(m_ui->m_pcomboBox_Model, lists.workMode);
    if (lists.flowControl) {
        FillCombo(m_ui->m_pcomboBox_FlowControl, *lists.flowControl);
    }
    // The page may be showing already: its entries follow the new lists.
    ShowForm();
}

bool CDecoderRS232::ShowWnd() {
    // Every visit asks the device: the hub may hold the port from its own
    // reads, or what the device refused after a failed send, and the page
    // shows what the device holds.
    const SSlotReadResult fresh = m_serial.Read(true);
    if (!fresh.ok()) {
        Context().ShowLastErrorOf(this, ReadFailureName(), true);
        ShowValues(false);
        EnableControls(false);
        return false;
    }
    const bool read = CDecoderPage::ShowWnd();
    if (read) {
        m_taken = m_serial.Get();
        m_sendFailed = false;
    }
    EnableControls(read);
    return read;
}

void CDecoderRS232::EnableControls(bool enabled) {
    for (QWidget* widget :
         {static_cast<QWidget*>(m_ui->m_pcomboBox_bps), static_cast<QWidget*>(m_ui->m_pcomboBox_Databits),
          static_cast<QWidget*>(m_ui->m_pcomboBox_Stopbits), static_cast<QWidget*>(m_ui->m_pcomboBox_Parity),
          static_cast<QWidget*>(m_ui->m_pcomboBox_FlowControl), static_cast<QWidget*>(m_ui->m_pcomboBox_Model),
          static_cast<QWidget*>(m_ui->m_pBtnApplyRS232)}) {
        widget->setEnabled(enabled);
    }
}

void CDecoderRS232::ShowForm() { ShowValues(m_serial.WasRead()); }

void CDecoderRS232::ShowValues(bool read) {
    const NET_DVR_RS232CFG_V30& serial = m_serial.Get();
    const auto value = [read, &serial](ESerialField field) {
        return read ? DecoderConfigRules::SerialValue(serial, field) : -1;
    };
    SelectValue(m_ui->m_pcomboBox_bps, value(ESerialField::BaudRate));
    SelectValue(m_ui->m_pcomboBox_Databits, value(ESerialField::DataBits));
    SelectValue(m_ui->m_pcomboBox_Stopbits, value(ESerialField::StopBits));
    SelectValue(m_ui->m_pcomboBox_Parity, value(ESerialField::Parity));
    SelectValue(m_ui->m_pcomboBox_FlowControl, value(ESerialField::FlowControl));
    SelectValue(m_ui->m_pcomboBox_Model, value(ESerialField::WorkMode));
}

SPageRefusal CDecoderRS232::FormFromWidgets() {
    NET_DVR_RS232CFG_V30 serial = m_serial.Get();
    DecoderConfigRules::SetSerialValue(serial, ESerialField::BaudRate, CurrentValue(m_ui->m_pcomboBox_bps));
    DecoderConfigRules::SetSerialValue(serial, ESerialField::DataBits, CurrentValue(m_ui->m_pcomboBox_Databits));
    DecoderConfigRules::SetSerialValue(serial, ESerialField::StopBits, CurrentValue(m_ui->m_pcomboBox_Stopbits));
    DecoderConfigRules::SetSerialValue(serial, ESerialField::Parity, CurrentValue(m_ui->m_pcomboBox_Parity));
    DecoderConfigRules::SetSerialValue(serial, ESerialField::FlowControl, CurrentValue(m_ui->m_pcomboBox_FlowControl));
    DecoderConfigRules::SetSerialValue(serial, ESerialField::WorkMode, CurrentValue(m_ui->m_pcomboBox_Model));
    m_serial.Put(serial);
    return {};
}

CRecordPage::SPageSent CDecoderRS232::SendSlots() {
    SPageSent outcome;
    const NET_DVR_RS232CFG_V30 serial = m_serial.Get();
    if (std::memcmp(&serial, &m_taken, sizeof(serial)) == 0) {
        if (m_sendFailed) {
            ShowSaveFailure();
            outcome.failed = true;
        }
        return outcome;
    }
    const bool workModeChanged = DecoderConfigRules::SerialWorkModeChanged(serial, m_taken);
    const SSlotSendResult sent = m_serial.Send();
    // Either way the edit is taken as sent: the next visit reads what the
    // device holds.
    m_taken = serial;
    m_sendFailed = !sent.ok();
    if (m_sendFailed) {
        ShowSaveFailure();
        outcome.failed = true;
        return outcome;
    }
    outcome.changed = sent.state == ESlotSend::Sent;
    // The hub's own reboot answer would judge copies of settings this page
    // never fills; the capability alone says whether to ask.
    outcome.reboot = outcome.changed && workModeChanged && m_rebootOnWorkMode;
    return outcome;
}

QString CDecoderRS232::ReadFailureName() const { return tr("RS232 parameters"); }

}  // namespace YKConfig
