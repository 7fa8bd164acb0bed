#include "image/CATMPage.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPoint>
#include <QPushButton>

#include "CDevConfigUnify.h"
#include "Public/CModalSeam.h"
#include "Public/ToolTip/CToolTip.h"
#include "RecordSlot.h"
#include "Public/Validator/CIntValidator.h"
#include "image/ATMPageRules.h"
#include "image/CPacketSet.h"
#include "image/CTransactionSet.h"
#include "image/CTriggerSet.h"

namespace YKConfig {

namespace {}  // namespace

CATMPage::CATMPage(QWidget* window, const SWidgets& widgets) : m_window(window), m_widgets(widgets) {
    m_widgets.number->addItem(QStringLiteral("ATM1"));
    m_widgets.number->setEnabled(false);
    m_widgets.port->setValidator(new CIntValidator(1, 65535, m_widgets.port));
    m_widgets.port->setToolTip(tr("Port ranges from 1 to 65535."));
    QObject::connect(m_widgets.enable, &QCheckBox::stateChanged, m_window, [this](int) { EnableChanged(); });
    QObject::connect(m_widgets.inputMode, QOverload<int>::of(&QComboBox::currentIndexChanged), m_window,
                     [this](int mode) { InputModeChanged(mode); });
    QObject::connect(m_widgets.type, QOverload<int>::of(&QComboBox::currentIndexChanged), m_window,
                     [this](int) { TypeChanged(m_widgets.type->currentText()); });
    QObject::connect(m_widgets.packet, &QPushButton::clicked, m_window, [this] { EditPacket(); });
    QObject::connect(m_widgets.transaction, &QPushButton::clicked, m_window, [this] { EditTransaction(); });
    QObject::connect(m_widgets.channel, &QPushButton::clicked, m_window, [this] { EditTrigger(); });
}

NET_DVR_ATM_FRAMEFORMAT_V30 CATMPage::HubFrame() {
    CRecordSlot<ATMConfig> frame(m_context.Hub(), -1);
    frame.Read();
    return frame.Get();
}

ZUL_BOOL CATMPage::Read() {
    m_frame = CRecordSlot<ATMConfig>(m_context.Hub(), -1);
    m_protocolTold = false;
    if (!m_frame.Read().ok()) {
        m_context.Inform(m_window, tr("Get ATM parameter fail."));
        m_widgets.page->setEnabled(false);
        return FALSE;
    }
    m_widgets.page->setEnabled(true);
    NET_DVR_ATM_FRAMEFORMAT_V30 frame = m_frame.Get();
    Show(frame);
    return TRUE;
}

void CATMPage::Show(tagNET_DVR_ATM_FRAMEFORMAT_V30& frame) {
    m_widgets.number->setCurrentIndex(0);
    m_widgets.number->setEnabled(false);
    m_widgets.enable->setChecked(frame.byEnable == 1);
    m_widgets.inputMode->setCurrentIndex(frame.byInputMode < m_widgets.inputMode->count() ? frame.byInputMode : -1);
    EnableChanged();
}

void CATMPage::EnableChanged() {
    if (!m_widgets.enable->isChecked()) {
        for (QWidget* control : {static_cast<QWidget*>(m_widgets.inputMode), static_cast<QWidget*>(m_widgets.type),
                                 static_cast<QWidget*>(m_widgets.address), static_cast<QWidget*>(m_widgets.port),
                                 static_cast<QWidget*>(m_widgets.packet), static_cast<QWidget*>(m_widgets.transaction),
                                 static_cast<QWidget*>(m_widgets.channel)}) {
            control->setEnabled(false);
        }
        return;
    }
    m_widgets.inputMode->setEnabled(true);
    m_widgets.type->setEnabled(true);
    const int mode = m_widgets.inputMode->currentIndex();
    const int shown = mode >= 0 && mode <= ATMPageRules::kSerialInterception ? mode : ATMPageRules::kSerialNetwork;
    const ATMPageRules::SModeFields fields = ATMPageRules::ModeFields(shown);
    m_widgets.address->setEnabled(fields.ipEnabled);
    m_widgets.port->setEnabled(fields.portEnabled);
    InputModeChanged(shown);
}

void CATMPage::InputModeChanged(int mode) {
    const NET_DVR_ATM_FRAMEFORMAT_V30 frame = HubFrame();
    const ATMPageRules::SModeFields fields = ATMPageRules::ModeFields(mode);
    // Typed but not applied text goes: the fields follow the stored record.
    m_widgets.address->setText(fields.ipEnabled ? ATMPageRules::StoredAddress(frame) : QString());
    m_widgets.address->setEnabled(fields.ipEnabled);
    m_widgets.port->setText(fields.portEnabled ? ATMPageRules::StoredPort(frame) : QString());
    m_widgets.port->setEnabled(fields.portEnabled);
    SetType(mode >= 0 && mode <= ATMPageRules::kSerialInterception ? mode : ATMPageRules::kSerialNetwork);
}

void CATMPage::SetType(int mode) {
    m_widgets.type->clear();
    CDevConfigUnify* hub = m_context.Hub();
    if (hub == nullptr) {
        return;
    }
    // Without the lists the zeroed buffer would offer "Customize" with code 0
    // and Apply would put it over the device's protocol: the box then holds
    // the stored type alone and cannot be changed.
    // Tens of kilobytes: on the heap.
    const auto protocols = std::make_unique<CRecordSlot<ATMProtocol>>(hub, -1);
    const bool listed = protocols->Read().ok();
    if (!listed && !m_protocolTold) {
        m_protocolTold = true;
        m_context.ShowLastErrorOf(m_window, tr("ATM protocol"), true);
    }
    const NET_DVR_ATM_FRAMEFORMAT_V30 frame = HubFrame();
    const std::vector<ATMPageRules::STypeItem> items =
        ATMPageRules::ShownTypes(listed ? &protocols->Get() : nullptr, frame, mode, tr("Customize"));
    for (const ATMPageRules::STypeItem& item : items) {
        m_widgets.type->addItem(item.text, static_cast<uint>(item.code));
    }
    m_widgets.type->setCurrentIndex(ATMPageRules::SelectedType(items, frame, mode));
    m_widgets.type->setEnabled(listed && m_widgets.enable->isChecked());
    TypeChanged(m_widgets.type->currentText());
}

void CATMPage::TypeChanged(const QString& type) {
    const bool custom = type == tr("Customize") && m_widgets.enable->isChecked();
    m_widgets.packet->setEnabled(custom);
    m_widgets.transaction->setEnabled(custom);
    m_widgets.channel->setEnabled(custom);
}

void CATMPage::EditPacket() {
    CDevConfigUnify* hub = m_context.Hub();
    if (hub == nullptr || !m_frame.WasRead()) {
        return;
    }
    NET_DVR_ATM_FRAMEFORMAT_V30 frame = HubFrame();
    CPacketSet dialog(m_window);
    dialog.m_struPacketIdentify = frame.struPacketIdentify;
    dialog.m_struPacketFilter = frame.struPacketFilter;
    dialog.SetTitle(tr("Packet Analysis"));
    dialog.SetPacketInfo();
    if (CModalSeam::ExecDialog(dialog) != 1) {
        return;
    }
    frame.struPacketIdentify = dialog.m_struPacketIdentify;
    frame.struPacketFilter = dialog.m_struPacketFilter;
    m_frame.Put(frame);
    m_frame.Stage();
}

void CATMPage::EditTransaction() {
    CDevConfigUnify* hub = m_context.Hub();
    if (hub == nullptr || !m_frame.WasRead()) {
        return;
    }
    NET_DVR_ATM_FRAMEFORMAT_V30 frame = HubFrame();
    CTransactionSet dialog(m_window);
    dialog.SetDevConfigUnify(hub);
    dialog.m_struCardNo = frame.struCardNoPara;
    std::memcpy(dialog.m_struTradeAction, frame.struTradeActionPara, sizeof(frame.struTradeActionPara));
    dialog.m_struAmount = frame.struAmountPara;
    dialog.m_struSerialNo = frame.struSerialNoPara;
    dialog.m_struTriggerChan = frame.struTriggerChan;
    dialog.SetTitle(tr("Trading information Analysis"));
    dialog.SetInitInfo();
    if (CModalSeam::ExecDialog(dialog) != 1) {
        return;
    }
    // The trigger copy is only shown there; the trigger dialog owns it.
    frame.struCardNoPara = dialog.m_struCardNo;
    std::memcpy(frame.struTradeActionPara, dialog.m_struTradeAction, sizeof(frame.struTradeActionPara));
    frame.struAmountPara = dialog.m_struAmount;
    frame.struSerialNoPara = dialog.m_struSerialNo;
    m_frame.Put(frame);
    m_frame.Stage();
}

void CATMPage::EditTrigger() {
    CDevConfigUnify* hub = m_context.Hub();
    if (hub == nullptr || !m_frame.WasRead()) {
        return;
    }
    NET_DVR_ATM_FRAMEFORMAT_V30 frame = HubFrame();
    CRecordSlot<SoftHardwareConfig> parameters(hub, -1);
    parameters.Read();
    const NET_DVR_DEVICECFG_V40& device = parameters.Get();
    CTriggerSet dialog(m_window);
    // Tens of kilobytes: on the heap. Unread, the dialog keeps its own.
    const auto ipChannels = std::make_unique<CRecordSlot<IPParamConfig>>(hub, -1);
    if (ipChannels->Read().ok()) {
        dialog.m_struIPParaCfg = ipChannels->Get();
    }
    dialog.m_struTriggerChan = frame.struTriggerChan;
    dialog.SetTitle(tr("Trigger Channel"));
    dialog.m_iAnalogChanNum = device.byChanNum;
    dialog.m_iStartChan = device.byStartChan;
    dialog.SetInitInfo();
    if (CModalSeam::ExecDialog(dialog) != 1) {
        return;
    }
    frame.struTriggerChan = dialog.m_struTriggerChan;
    m_frame.Put(frame);
    m_frame.Stage();
}

bool CATMPage::CheckForm() {
    const int mode = m_widgets.inputMode->currentIndex();
    const ATMPageRules::ECheck check = ATMPageRules::Check(mode, m_widgets.address->text(), m_widgets.port->text());
    if (check == ATMPageRules::ECheck::Ok) {
        return true;
    }
    QLineEdit* field = check == ATMPageRules::ECheck::BadAddress ? m_widgets.address : m_widgets.port;
    if (check == ATMPageRules::ECheck::BadAddress) {
        field->setFocus(Qt::OtherFocusReason);
    }
    CToolTip::showText(field->mapToGlobal(QPoint(0, 0)), ATMPageRules::CheckText(check), field);
    return false;
}

void CATMPage::Store() {
    CDevConfigUnify* hub = m_context.Hub();
    if (hub == nullptr) {
        return;
    }
    NET_DVR_ATM_FRAMEFORMAT_V30 frame = HubFrame();
    std::optional<std::uint32_t> type;
    if (m_widgets.type->currentIndex() >= 0) {
        type = m_widgets.type->currentData().toUInt();
    }
    ATMPageRules::Apply(frame, m_widgets.enable->isChecked(), m_widgets.inputMode->currentIndex(),
                        m_widgets.address->text(), m_widgets.port->text(), type);
    m_frame.Put(frame);
    m_frame.Stage();
}

std::optional<int> CATMPage::Send() {
    CDevConfigUnify* hub = m_context.Hub();
    if (hub == nullptr || !m_frame.WasRead() || !m_frame.Changed()) {
        return std::nullopt;
    }
    return m_frame.SendHubCopy().state == ESlotSend::Sent ? 1 : 0;
}

}  // namespace YKConfig
