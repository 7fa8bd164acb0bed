#include "image/CATMPage.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "CDevConfigUnify.h"
#include "Public/CModalSeam.h"
#include "Public/Validator/CIntValidator.h"
#include "RecordSlot.h"
#include "image/ATMPageRules.h"
#include "image/CPacketSet.h"
#include "image/CTransactionSet.h"
#include "image/CTriggerSet.h"
#include "ui_ATMPage.h"

namespace YKConfig {

CATMPage::CATMPage(QWidget* parent)
    : CRecordPage(parent, false, false, false, false, true),
      m_ui(std::make_unique<Ui_ATMPage>()),
      m_frame(AddSlot<ATMConfig>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    // Its own Apply sits at the page's foot, as in the window's form: no
    // room is kept under a bottom bar it does not show.
    SetBottomFixLocation(true);
    // The tests and the window's callers know the page by the name it had
    // in the window's form.
    setObjectName(QStringLiteral("m_pPageATM"));
    TranslateForm();
    m_ui->m_pcomboBox_ATM_Num->addItem(QStringLiteral("ATM1"));
    m_ui->m_pcomboBox_ATM_Num->setEnabled(false);
    m_ui->m_plineEdit_Port->setValidator(new CIntValidator(1, 65535, m_ui->m_plineEdit_Port));
    m_ui->m_plineEdit_Port->setToolTip(tr("Port ranges from 1 to 65535."));
    connect(m_ui->m_pcheckBox_EnableATM, &QCheckBox::stateChanged, this, [this](int) { EnableChanged(); });
    connect(m_ui->m_pcomboBox_InputMode, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int mode) { InputModeChanged(mode); });
    connect(m_ui->m_pcomboBox_ATM_Type, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int) { TypeChanged(m_ui->m_pcomboBox_ATM_Type->currentText()); });
    connect(m_ui->m_pButton_Packet_Set, &QPushButton::clicked, this, [this] { EditPacket(); });
    connect(m_ui->m_pButton_Transaction_Set, &QPushButton::clicked, this, [this] { EditTransaction(); });
    connect(m_ui->m_pButton_Channel_Set, &QPushButton::clicked, this, [this] { EditTrigger(); });
    connect(m_ui->m_pBtnApplyATM, &QPushButton::clicked, this, [this] { Save(); });
}

CATMPage::~CATMPage() = default;

void CATMPage::TranslateForm() {
    Ui_ATMPage& ui = *m_ui;
    const struct {
        QLabel* label;
        const char* text;
    } labels[] = {
        {ui.m_pLabelATMHeading, QT_TRANSLATE_NOOP("DeviceWndConfig", "ATM Settings")},
        {ui.m_pLabelATMNum, QT_TRANSLATE_NOOP("DeviceWndConfig", "ATM:")},
        {ui.m_pLabelInputMode, QT_TRANSLATE_NOOP("DeviceWndConfig", "Input Mode:")},
        {ui.m_pLabelATMIP, QT_TRANSLATE_NOOP("DeviceWndConfig", "IP Address:")},
        {ui.m_pLabelATMPort, QT_TRANSLATE_NOOP("DeviceWndConfig", "Port:")},
        {ui.m_pLabelATMType, QT_TRANSLATE_NOOP("DeviceWndConfig", "ATM Type:")},
        {ui.m_pLabelPacketSet, QT_TRANSLATE_NOOP("DeviceWndConfig", "Packet Analysis:")},
        {ui.m_pLabelTransactionSet, QT_TRANSLATE_NOOP("DeviceWndConfig", "Transaction information:")},
        {ui.m_pLabelChannelSet, QT_TRANSLATE_NOOP("DeviceWndConfig", "Channel Trigger:")},
    };
    for (const auto& label : labels) {
        label.label->setText(QCoreApplication::translate("DeviceWndConfig", label.text));
    }
    for (QPushButton* settings : {ui.m_pButton_Packet_Set, ui.m_pButton_Transaction_Set, ui.m_pButton_Channel_Set}) {
        settings->setText(QCoreApplication::translate("DeviceWndConfig", "Settings"));
    }
    ui.m_pBtnApplyATM->setText(QCoreApplication::translate("DeviceWndConfig", "Apply"));
    ui.m_pcheckBox_EnableATM->setText(QCoreApplication::translate("DeviceWndConfig", "Enable ATM"));
    // By position: the item's index is the mode's code.
    const char* const modes[] = {
        QT_TRANSLATE_NOOP("DeviceWndConfig", "Network Interception"),
        QT_TRANSLATE_NOOP("DeviceWndConfig", "IP Network"),
        QT_TRANSLATE_NOOP("DeviceWndConfig", "Serial Interception"),
        QT_TRANSLATE_NOOP("DeviceWndConfig", "Serial Network"),
    };
    for (int mode = 0; mode < ui.m_pcomboBox_InputMode->count() && mode < 4; ++mode) {
        ui.m_pcomboBox_InputMode->setItemText(mode, QCoreApplication::translate("DeviceWndConfig", modes[mode]));
    }
}

QPushButton* CATMPage::ApplyButton() { return m_ui->m_pBtnApplyATM; }

QString CATMPage::ReadFailureTextOf(int) const { return tr("Get ATM parameter fail."); }

QString CATMPage::SaveFailureName() const { return tr("ATM"); }

// Every successful write of the frame format wants the device rebooted.
bool CATMPage::AfterSend(bool changed) {
    if (changed) {
        Context().AskReboot(this, QString());
    }
    return true;
}

NET_DVR_ATM_FRAMEFORMAT_V30 CATMPage::HubFrame() {
    CRecordSlot<ATMConfig> frame(Context().Hub(), -1);
    frame.Read();
    return frame.Get();
}

bool CATMPage::ShowWnd() {
    m_protocolTold = false;
    return CRecordPage::ShowWnd();
}

void CATMPage::ShowForm() {
    NET_DVR_ATM_FRAMEFORMAT_V30 frame = m_frame.Get();
    Show(frame);
}

void CATMPage::Show(tagNET_DVR_ATM_FRAMEFORMAT_V30& frame) {
    m_ui->m_pcomboBox_ATM_Num->setCurrentIndex(0);
    m_ui->m_pcomboBox_ATM_Num->setEnabled(false);
    m_ui->m_pcheckBox_EnableATM->setChecked(frame.byEnable == 1);
    QComboBox* inputMode = m_ui->m_pcomboBox_InputMode;
    inputMode->setCurrentIndex(frame.byInputMode < inputMode->count() ? frame.byInputMode : -1);
    EnableChanged();
}

void CATMPage::EnableChanged() {
    Ui_ATMPage& ui = *m_ui;
    if (!ui.m_pcheckBox_EnableATM->isChecked()) {
        for (QWidget* control : std::initializer_list<QWidget*>{
                 ui.m_pcomboBox_InputMode, ui.m_pcomboBox_ATM_Type, ui.m_plineEdit_IP, ui.m_plineEdit_Port,
                 ui.m_pButton_Packet_Set, ui.m_pButton_Transaction_Set, ui.m_pButton_Channel_Set}) {
            control->setEnabled(false);
        }
        return;
    }
    ui.m_pcomboBox_InputMode->setEnabled(true);
    ui.m_pcomboBox_ATM_Type->setEnabled(true);
    const int mode = ui.m_pcomboBox_InputMode->currentIndex();
    const int shown = mode >= 0 && mode <= ATMPageRules::kSerialInterception ? mode : ATMPageRules::kSerialNetwork;
    const ATMPageRules::SModeFields fields = ATMPageRules::ModeFields(shown);
    ui.m_plineEdit_IP->setEnabled(fields.ipEnabled);
    ui.m_plineEdit_Port->setEnabled(fields.portEnabled);
    InputModeChanged(shown);
}

void CATMPage::InputModeChanged(int mode) {
    const NET_DVR_ATM_FRAMEFORMAT_V30 frame = HubFrame();
    const ATMPageRules::SModeFields fields = ATMPageRules::ModeFields(mode);
    // Typed but not applied text goes: the fields follow the stored record.
    m_ui->m_plineEdit_IP->setText(fields.ipEnabled ? ATMPageRules::StoredAddress(frame) : QString());
    m_ui->m_plineEdit_IP->setEnabled(fields.ipEnabled);
    m_ui->m_plineEdit_Port->setText(fields.portEnabled ? ATMPageRules::StoredPort(frame) : QString());
    m_ui->m_plineEdit_Port->setEnabled(fields.portEnabled);
    SetType(mode >= 0 && mode <= ATMPageRules::kSerialInterception ? mode : ATMPageRules::kSerialNetwork);
}

void CATMPage::SetType(int mode) {
    QComboBox* types = m_ui->m_pcomboBox_ATM_Type;
    types->clear();
    CDevConfigUnify* hub = Context().Hub();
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
        Context().ShowLastErrorOf(this, tr("ATM protocol"), true);
    }
    const NET_DVR_ATM_FRAMEFORMAT_V30 frame = HubFrame();
    const std::vector<ATMPageRules::STypeItem> items =
        ATMPageRules::ShownTypes(listed ? &protocols->Get() : nullptr, frame, mode, tr("Customize"));
    for (const ATMPageRules::STypeItem& item : items) {
        types->addItem(item.text, static_cast<uint>(item.code));
    }
    types->setCurrentIndex(ATMPageRules::SelectedType(items, frame, mode));
    types->setEnabled(listed && m_ui->m_pcheckBox_EnableATM->isChecked());
    TypeChanged(types->currentText());
}

void CATMPage::TypeChanged(const QString& type) {
    const bool custom = type == tr("Customize") && m_ui->m_pcheckBox_EnableATM->isChecked();
    m_ui->m_pButton_Packet_Set->setEnabled(custom);
    m_ui->m_pButton_Transaction_Set->setEnabled(custom);
    m_ui->m_pButton_Channel_Set->setEnabled(custom);
}

void CATMPage::EditPacket() {
    if (Context().Hub() == nullptr || !m_frame.WasRead()) {
        return;
    }
    NET_DVR_ATM_FRAMEFORMAT_V30 frame = HubFrame();
    CPacketSet dialog(this);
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
    CDevConfigUnify* hub = Context().Hub();
    if (hub == nullptr || !m_frame.WasRead()) {
        return;
    }
    NET_DVR_ATM_FRAMEFORMAT_V30 frame = HubFrame();
    CTransactionSet dialog(this);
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
    CDevConfigUnify* hub = Context().Hub();
    if (hub == nullptr || !m_frame.WasRead()) {
        return;
    }
    NET_DVR_ATM_FRAMEFORMAT_V30 frame = HubFrame();
    CRecordSlot<SoftHardwareConfig> parameters(hub, -1);
    parameters.Read();
    const NET_DVR_DEVICECFG_V40& device = parameters.Get();
    CTriggerSet dialog(this);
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

// The address takes the focus, the port does not.
SPageRefusal CATMPage::FormFromWidgets() {
    const ATMPageRules::ECheck check = ATMPageRules::Check(
        m_ui->m_pcomboBox_InputMode->currentIndex(), m_ui->m_plineEdit_IP->text(), m_ui->m_plineEdit_Port->text());
    if (check != ATMPageRules::ECheck::Ok) {
        SPageRefusal refusal;
        const bool address = check == ATMPageRules::ECheck::BadAddress;
        refusal.field = address ? m_ui->m_plineEdit_IP : m_ui->m_plineEdit_Port;
        refusal.message = ATMPageRules::CheckText(check);
        refusal.focus = address;
        return refusal;
    }
    Store();
    return SPageRefusal();
}

void CATMPage::Store() {
    if (Context().Hub() == nullptr || !m_frame.WasRead()) {
        return;
    }
    NET_DVR_ATM_FRAMEFORMAT_V30 frame = HubFrame();
    std::optional<std::uint32_t> type;
    if (m_ui->m_pcomboBox_ATM_Type->currentIndex() >= 0) {
        type = m_ui->m_pcomboBox_ATM_Type->currentData().toUInt();
    }
    ATMPageRules::Apply(frame, m_ui->m_pcheckBox_EnableATM->isChecked(), m_ui->m_pcomboBox_InputMode->currentIndex(),
                        m_ui->m_plineEdit_IP->text(), m_ui->m_plineEdit_Port->text(), type);
    m_frame.Put(frame);
    m_frame.Stage();
}

std::optional<int> CATMPage::Send() {
    if (Context().Hub() == nullptr || !m_frame.WasRead() || !m_frame.Changed()) {
        return std::nullopt;
    }
    return m_frame.SendHubCopy().state == ESlotSend::Sent ? 1 : 0;
}

}  // namespace YKConfig
