#include "system/CRS485Config.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "CDevConfigUnify.h"
#include "Public/ComboBox/CComboBox.h"
#include "Public/Validator/CIntValidator.h"
#include "Public/Validator/CRegExpValidator.h"
#include "YKConfigPageHelper.h"
#include "common/AlarmHostPageHelper.h"
#include "common/AlarmHostPageSteps.h"
#include "common/CAlarmDeviceAbilityHelper.h"
#include "common/SerialPortChannel.h"
#include "integrated/CAlarmIntegratedConfig.h"
#include "ui_DlgRS485Config.h"

namespace YKConfig {

namespace {

void RS485FillItems(QComboBox* box, const std::vector<SRS485Item>& items) {
    box->clear();
    auto* list = static_cast<CComboBox*>(box);
    for (const SRS485Item& item : items) {
        list->AddItem(item.text, item.tip ? item.text : QString(), item.value);
    }
}

std::optional<int> RS485Chosen(const QComboBox* box) {
    if (box->currentIndex() < 0) {
        return std::nullopt;
    }
    return SelectedItemValue(box);
}

void RS485SelectOptional(QComboBox* box, const std::optional<int>& value) {
    if (value) {
        SelectItemByValue(box, *value);
    } else {
        box->setCurrentIndex(-1);
    }
}

}  // namespace

CRS485Config::CRS485Config(QWidget* parent)
    : CRecordPage(parent, false, false, false, false, true),
      m_ui(std::make_unique<Ui_DlgRS485Config>()),
      m_slot(AddPointSlot<RS485SlotConfig>([this] { return PickedSlotChannel(); },
                                           [this] { return PickedSlotChannel() >= 0; })),
      m_port(AddPointSlot<RS485Config>([this] { return PickedPort(); }, [this] { return PickedPort() >= 0; })) {
    m_ui->setupUi(GetSetUpUiWidget());
    m_ui->m_edtName->setValidator(new CRegExpValidator(RS485ConfigRules::kNameBytes, this));
    m_addressValidator = new CIntValidator(RS485ConfigRules::kMinAddress, RS485ConfigRules::kMaxAddress, this);
    m_ui->m_edtExAddress->setValidator(m_addressValidator);
}

CRS485Config::~CRS485Config() = default;

QPushButton* CRS485Config::ApplyButton() { return m_ui->m_btnConfirm; }

QString CRS485Config::ReadFailureName() const { return tr("RS485"); }

QString CRS485Config::SaveFailureName() const { return tr("RS485"); }

int CRS485Config::PickedPort() const {
    return m_ui->m_cboRS485No->currentIndex() >= 0 ? SelectedItemValue(m_ui->m_cboRS485No) : -1;
}

int CRS485Config::PickedSlotChannel() const {
    if (!HasSlots() || m_ui->m_cboRS485No->currentIndex() < 0 || m_ui->m_cboSlotNo->currentIndex() < 0) {
        return -1;
    }
    return static_cast<int>(
        SerialPortChannel(SelectedItemValue(m_ui->m_cboRS485No), SelectedItemValue(m_ui->m_cboSlotNo)));
}

bool CRS485Config::ShowWnd() {
    InitData();
    if (InitUIControl()) {
        InitUIData();
    }
    setVisible(true);
    // A port that failed to read was told; the page stays for the next pick.
    return true;
}

bool CRS485Config::InitData() {
    m_rules.ClearProtocols();
    return true;
}

void CRS485Config::Connect(bool on) {
    const auto changed = QOverload<int>::of(&QComboBox::currentIndexChanged);
    if (!on) {
        disconnect(m_ui->m_cboRS485No, changed, this, &CRS485Config::OnRS485NoChanged);
        disconnect(m_ui->m_cboSlotNo, changed, this, &CRS485Config::OnSlotNoChanged);
        disconnect(m_ui->m_cboDeviceType, changed, this, &CRS485Config::OnDevTypeChanged);
        disconnect(m_ui->m_cboWorkMode, changed, this, &CRS485Config::OnWorkModeChanged);
        disconnect(m_ui->m_btnConfirm, &QPushButton::clicked, this, &CRS485Config::OnSlotApply);
        return;
    }
    connect(m_ui->m_cboRS485No, changed, this, &CRS485Config::OnRS485NoChanged, Qt::UniqueConnection);
    connect(m_ui->m_cboSlotNo, changed, this, &CRS485Config::OnSlotNoChanged, Qt::UniqueConnection);
    connect(m_ui->m_cboDeviceType, changed, this, &CRS485Config::OnDevTypeChanged, Qt::UniqueConnection);
    connect(m_ui->m_cboWorkMode, changed, this, &CRS485Config::OnWorkModeChanged, Qt::UniqueConnection);
    connect(m_ui->m_btnConfirm, &QPushButton::clicked, this, &CRS485Config::OnSlotApply, Qt::UniqueConnection);
}

bool CRS485Config::HasSlots() const { return m_ui->m_cboSlotNo->count() > 0; }

bool CRS485Config::InitUIControl() {
    Connect(false);
    CDevConfigUnify* hub = Context().Hub();
    const CAlarmDeviceAbilityHelper* counts = hub != nullptr ? hub->GetAlarmDevAbilityHepler() : nullptr;
    // Summed wide: each part is bounded by its record, the sum need not be.
    const long long ports =
        counts != nullptr ? static_cast<long long>(counts->GetLocalRS485Num()) + counts->GetExtendRS485Num() : 0;
    if (ports <= 0) {
        m_ui->m_cboRS485No->clear();
        m_ui->m_cboSlotNo->clear();
        m_ui->m_cboRS485No->setEnabled(false);
        setEnabled(false);
        return false;
    }
    setEnabled(true);
    m_ui->m_cboRS485No->setEnabled(true);
    InitCombox(m_ui->m_cboRS485No,
               static_cast<int>(std::min<long long>(ports, CAlarmDeviceAbilityHelper::kMaxRS485Ports)), 1);
    m_ui->m_cboRS485No->setCurrentIndex(0);

    const int slotCount = counts->GetRS485SlotNum();
    m_ui->m_cboSlotNo->clear();
    if (slotCount > 0) {
        InitCombox(m_ui->m_cboSlotNo, slotCount, 1);
        m_ui->m_cboSlotNo->setCurrentIndex(0);
    } else {
        // Without slotCount the device belongs to the port, and the panel
        // configures it on the first port only.
        m_ui->m_cboRS485No->setEnabled(false);
    }
    for (QWidget* row : {static_cast<QWidget*>(m_ui->m_lblSlotNo), static_cast<QWidget*>(m_ui->m_cboSlotNo),
                         static_cast<QWidget*>(m_ui->m_lblExAddress), static_cast<QWidget*>(m_ui->m_edtExAddress)}) {
        row->setVisible(slotCount > 0);
    }

    FillTypeList();
    m_ui->m_edtExAddress->setToolTip(RS485ConfigRules::AddressRangeText());

    RS485FillItems(m_ui->m_cboRate, RS485ConfigRules::BitRates());
    RS485FillItems(m_ui->m_cboDataBit, RS485ConfigRules::DataBits());
    RS485FillItems(m_ui->m_cboStopBit, RS485ConfigRules::StopBits());
    RS485FillItems(m_ui->m_cboParity, RS485ConfigRules::Parities());
    RS485FillItems(m_ui->m_cboFlowcontrol, RS485ConfigRules::FlowControls());
    RS485FillItems(m_ui->m_cboDuplex, RS485ConfigRules::Duplexes());
    RS485FillItems(m_ui->m_cboWorkMode, RS485ConfigRules::WorkModes());
    return true;
}

void CRS485Config::FillTypeList() {
    m_ui->m_cboDeviceType->clear();
    std::vector<SRS485Item> types;
    CAlarmIntegratedConfig* panel = Context().Hub()->GetAlarmDevOperator();
    // 5140 bytes: off the stack of the GUI thread.
    auto list = std::make_unique<NET_DVR_DEVICE_TYPE_LIST>();
    std::memset(list.get(), 0, sizeof(*list));
    list->dwSize = sizeof(*list);
    if (panel != nullptr && panel->GetDeviceTypeList(*list) != 0) {
        types = RS485ConfigRules::TypeItems(*list);
    }
    RS485FillItems(m_ui->m_cboDeviceType, types);
    const bool shown = !types.empty();
    for (QWidget* row :
         {static_cast<QWidget*>(m_ui->m_lblDeviceType), static_cast<QWidget*>(m_ui->m_cboDeviceType),
          static_cast<QWidget*>(m_ui->m_lblProtocolType), static_cast<QWidget*>(m_ui->m_cboProtocolType)}) {
        row->setVisible(shown);
    }
}

void CRS485Config::InitUIData() {
    if (m_ui->m_cboRS485No->count() == 0) {
        return;
    }
    ShowPoint();
    Connect(true);
}

const std::vector<SRS485Item>* CRS485Config::ProtocolsOf(int type) {
    CAlarmIntegratedConfig* panel = Context().Hub() != nullptr ? Context().Hub()->GetAlarmDevOperator() : nullptr;
    if (panel == nullptr) {
        return nullptr;
    }
    return m_rules.Protocols(type, [panel](int wanted, NET_DVR_DEVICE_PROTO_LIST& list) {
        return panel->GetDeviceProtoList(wanted, list) != 0;
    });
}

void CRS485Config::FillProtocols(const std::vector<SRS485Item>& protocols) {
    std::vector<SRS485Item> plain = protocols;
    for (SRS485Item& item : plain) {
        item.tip = false;
    }
    RS485FillItems(m_ui->m_cboProtocolType, plain);
}

void CRS485Config::ShowDevice(const SRS485DeviceForm& device) {
    // A type whose protocols cannot be read shows none, so Apply keeps the
    // stored protocol; the device's name and the rest are still this item's,
    // never the item shown before.
    m_ui->m_cboProtocolType->clear();
    if (const std::vector<SRS485Item>* protocols = ProtocolsOf(device.type.value_or(0))) {
        FillProtocols(*protocols);
    }
    ShowDeviceText(m_ui->m_edtName, device.name);
    RS485SelectOptional(m_ui->m_cboDeviceType, device.type);
    RS485SelectOptional(m_ui->m_cboProtocolType, device.protocol);
}

void CRS485Config::ShowForm() {
    const int index = m_ui->m_cboRS485No->currentIndex();
    const CAlarmDeviceAbilityHelper* counts = Context().Hub()->GetAlarmDevAbilityHepler();
    m_ui->m_cboDuplex->setEnabled(
        RS485ConfigRules::DuplexChoosable(index, counts != nullptr ? counts->GetFullDuplex485Num() : 0));
    if (HasSlots()) {
        if (m_slot.WasRead()) {
            ShowDevice(RS485ConfigRules::SlotDevice(m_slot.Get()));
            m_ui->m_edtExAddress->setText(RS485ConfigRules::AddressText(m_slot.Get()));
        }
    } else if (m_port.WasRead()) {
        ShowDevice(RS485ConfigRules::PortDevice(m_port.Get()));
    }
    if (!m_port.WasRead()) {
        return;
    }
    const SRS485LineForm line = RS485ConfigRules::Line(m_port.Get());
    RS485SelectOptional(m_ui->m_cboRate, line.rate);
    RS485SelectOptional(m_ui->m_cboDataBit, line.dataBit);
    RS485SelectOptional(m_ui->m_cboStopBit, line.stopBit);
    RS485SelectOptional(m_ui->m_cboParity, line.parity);
    RS485SelectOptional(m_ui->m_cboFlowcontrol, line.flowControl);
    RS485SelectOptional(m_ui->m_cboDuplex, line.duplex);
    RS485SelectOptional(m_ui->m_cboWorkMode, line.workMode);
}

void CRS485Config::OnRS485NoChanged(int) {
    if (Context().Hub() == nullptr || m_ui->m_cboRS485No->currentIndex() < 0) {
        return;
    }
    ShowPoint();
}

void CRS485Config::OnSlotNoChanged(int) {
    if (Context().Hub() == nullptr) {
        return;
    }
    ShowPoint();
}

void CRS485Config::OnDevTypeChanged(int) {
    if (m_ui->m_cboDeviceType->currentIndex() < 0) {
        return;
    }
    const std::vector<SRS485Item>* protocols = ProtocolsOf(SelectedItemValue(m_ui->m_cboDeviceType));
    if (protocols == nullptr) {
        return;
    }
    FillProtocols(*protocols);
    if (m_ui->m_cboProtocolType->count() > 0) {
        m_ui->m_cboProtocolType->setCurrentIndex(0);
    }
}

void CRS485Config::OnWorkModeChanged(int) { m_ui->m_cboWorkMode->setToolTip(m_ui->m_cboWorkMode->currentText()); }

SRS485DeviceForm CRS485Config::DeviceFromForm() const {
    return {m_ui->m_edtName->text(), RS485Chosen(m_ui->m_cboDeviceType), RS485Chosen(m_ui->m_cboProtocolType)};
}

SRS485LineForm CRS485Config::LineFromForm() const {
    SRS485LineForm line;
    line.rate = RS485Chosen(m_ui->m_cboRate);
    line.dataBit = RS485Chosen(m_ui->m_cboDataBit);
    line.stopBit = RS485Chosen(m_ui->m_cboStopBit);
    line.parity = RS485Chosen(m_ui->m_cboParity);
    line.flowControl = RS485Chosen(m_ui->m_cboFlowcontrol);
    line.duplex = RS485Chosen(m_ui->m_cboDuplex);
    line.workMode = RS485Chosen(m_ui->m_cboWorkMode);
    return line;
}

void CRS485Config::OnSlotApply() { Save(); }

SPageRefusal CRS485Config::FormFromWidgets() {
    // A record whose read failed holds the bytes of another point, or
    // zeros: it is left as the panel has it.
    if (HasSlots() && m_slot.WasRead()) {
        NET_DVR_ALARMHOST_RS485_SLOT_CFG slot = m_slot.Get();
        RS485ConfigRules::StoreSlotDevice(slot, DeviceFromForm(), m_ui->m_edtExAddress->text());
        m_slot.Put(slot);
    }
    if (m_port.WasRead()) {
        NET_DVR_ALARM_RS485CFG port = m_port.Get();
        if (!HasSlots()) {
            RS485ConfigRules::StorePortDevice(port, DeviceFromForm());
        }
        RS485ConfigRules::StoreLine(port, LineFromForm());
        m_port.Put(port);
    }
    return {};
}

CRecordPage::SPageSent CRS485Config::SendSlots() {
    SPageSent outcome;
    bool slotSaved = false;
    if (HasSlots()) {
        const SSlotSendResult sent = m_slot.Send(true);
        if (sent.state == ESlotSend::Failed) {
            // The port's parameters wait for the slot: nothing was saved.
            TellSaveFailed(CRecordSlot<RS485SlotConfig>::ConfigId());
            outcome.failed = true;
            return outcome;
        }
        slotSaved = sent.state == ESlotSend::Sent;
        outcome.changed = slotSaved;
    }
    const SSlotSendResult sent = m_port.Send(true);
    if (sent.state == ESlotSend::Failed) {
        QList<QString> texts{Context().LastErrorTextOf(this, tr("RS485"), false)};
        if (slotSaved) {
            texts << tr("The external device of slot %1 was saved; the port's parameters were not.")
                         .arg(m_ui->m_cboSlotNo->currentText());
        }
        Context().InformAll(this, texts, tr("Error"));
        outcome.failed = true;
        return outcome;
    }
    outcome.changed = outcome.changed || sent.state == ESlotSend::Sent;
    return outcome;
}

}  // namespace YKConfig
