#include "system/CDeviceInfoPage.h"

#include <cstring>

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

#include "CDevConfigUnify.h"
#include "DeviceTypePredicates.h"
#include "FormPageTakeOver.h"
#include "Public/CCustomEvent.h"
#include "system/InfoPageRules.h"
#include "ui_DeviceWndConfig.h"

namespace YKConfig {

CDeviceInfoPage::SWidgets CDeviceInfoPage::WidgetsOf(const Ui_DeviceWndConfig& ui) {
    SWidgets info;
    info.page = ui.m_pPageStatus;
    info.deviceType = ui.m_plineEdit_DeviceType;
    info.channels = ui.m_plineEdit_ChannelNumber;
    info.disks = ui.m_plineEdit_HDDNumber;
    info.alarmInputs = ui.m_plineEdit_AlarmInNumber;
    info.alarmOutputs = ui.m_plineEdit_AlarmOutNumber;
    info.serial = ui.m_plineEdit_SerialNumber;
    info.version = ui.m_plabel_Version;
    info.encodeVersion = ui.m_plabel_EncodeVersion;
    info.panelVersion = ui.m_plabel_PanelVersion;
    info.hardwareVersion = ui.m_plabel_HardwareVersion;
    info.firstCard = {ui.m_pLabelLan1, ui.m_pLan1FlowLable1, ui.m_pLan1FlowLable2};
    info.secondCard = {ui.m_pLabelLan2, ui.m_pLan2FlowLable1, ui.m_pLan2FlowLable2};
    return info;
}

CDeviceInfoPage::CDeviceInfoPage(const SWidgets& widgets, void* flowUser, FlowCallback first, FlowCallback second)
    : CRecordPage(nullptr, false, false, false, false, true),
      m_widgets(widgets),
      m_flowUser(flowUser),
      m_firstCallback(first),
      m_secondCallback(second),
      m_device(AddSlot<SoftHardwareConfig>()) {
    TakeFormPage(*this, m_widgets.page);
    for (QLineEdit* field : {m_widgets.deviceType, m_widgets.channels, m_widgets.disks, m_widgets.alarmInputs,
                             m_widgets.alarmOutputs, m_widgets.serial}) {
        field->setReadOnly(true);
    }
}

// The flow tests' callbacks carry the user pointer; their stop joins, so
// no report follows the page.
CDeviceInfoPage::~CDeviceInfoPage() { StopFlowTests(); }

// Each visit reads the record again: the hub's copy answers after the
// first read, so the device is asked once a login, and a read that fails
// now is named and shows the zero record rather than what an earlier
// binding read. The flow tests start on the first visit only.
void CDeviceInfoPage::Visit() {
    ForgetSlots();
    ShowWnd();
    if (!AnySlotRead()) {
        ShowForm();
    }
}

void CDeviceInfoPage::Reset() {
    m_shown = false;
    ForgetSlots();
}

void CDeviceInfoPage::ShowForm() {
    NET_DVR_DEVICECFG_V40 device = m_device.Get();
    if (m_shown) {
        ShowTexts(device);
        return;
    }
    Show(device);
    m_shown = true;
}

void CDeviceInfoPage::Show(NET_DVR_DEVICECFG_V40& cfg) {
    ShowTexts(cfg);
    StartFlowTests();
}

void CDeviceInfoPage::ShowTexts(const NET_DVR_DEVICECFG_V40& cfg) {
    const InfoPageRules::STexts texts = InfoPageRules::Texts(cfg);
    m_widgets.deviceType->setText(texts.deviceType);
    m_widgets.channels->setText(texts.channels);
    m_widgets.disks->setText(texts.disks);
    m_widgets.alarmInputs->setText(texts.alarmInputs);
    m_widgets.alarmOutputs->setText(texts.alarmOutputs);
    m_widgets.serial->setText(texts.serial);
    m_widgets.version->setText(texts.version);
    m_widgets.encodeVersion->setText(texts.encodeVersion);
    m_widgets.panelVersion->setText(texts.panelVersion);
    m_widgets.hardwareVersion->setText(texts.hardwareVersion);
}

void CDeviceInfoPage::StartFlowTests() {
    const auto show = [](const std::array<QLabel*, 3>& row, bool visible) {
        for (QLabel* widget : row) {
            widget->setVisible(visible);
        }
    };
    // A new binding measures its own device's cards.
    StopFlowTests();
    CDevConfigUnify* hub = Context().Hub();
    if (hub == nullptr || !IsSupportNetworkStatus(hub->GetDeviceType())) {
        show(m_widgets.firstCard, false);
        show(m_widgets.secondCard, false);
        return;
    }
    show(m_widgets.firstCard, true);
    show(m_widgets.secondCard, false);
    // Unread records stay zero, whatever an earlier binding read.
    m_bonding.Bind(hub);
    m_bonding.Clear();
    m_cards.Bind(hub);
    m_cards.Clear();
    m_bonding.Read();
    m_cards.Read();
    const SFlowCardSetup setup = InfoPageRules::Cards(m_bonding.Get(), m_cards.Get());
    m_widgets.firstCard[0]->setText(tr(setup.firstCaption));
    if (setup.second) {
        show(m_widgets.secondCard, true);
        m_widgets.secondCard[0]->setText(tr(setup.secondCaption));
        if (StartFlowTest(1, setup.secondCard, m_secondCallback) == -1) {
            show(m_widgets.secondCard, false);
        }
    }
    if (StartFlowTest(0, setup.firstCard, m_firstCallback) == -1) {
        show(m_widgets.firstCard, false);
    }
}

int CDeviceInfoPage::StartFlowTest(int interfaceIndex, uint32_t card, FlowCallback callback) {
    int& handle = m_handles.at(interfaceIndex);
    NET_DVR_FLOW_TEST_PARAM& request = m_requests.at(interfaceIndex);
    request = InfoPageRules::FlowRequest(card);
    const CDevConfigUnify* hub = Context().Hub();
    handle = NET_DVR_StartNetworkFlowTest(hub != nullptr ? hub->GetUserID() : -1, &request, callback, m_flowUser);
    return handle;
}

void CDeviceInfoPage::StopFlowTests() {
    for (int& handle : m_handles) {
        if (handle != -1) {
            NET_DVR_StopNetworkFlowTest(handle);
            handle = -1;
        }
    }
}

void CDeviceInfoPage::ShowFlow(int type, const QString& sendKbps, const QString& receiveKbps) {
    const std::array<QLabel*, 3>& row = type == kFirstFlowEvent ? m_widgets.firstCard : m_widgets.secondCard;
    row[1]->setText(tr("Send:%1kbps").arg(sendKbps));
    row[2]->setText(tr("Rev:%1kbps").arg(receiveKbps));
}

void CDeviceInfoPage::PostFlowFigures(int type, const NET_DVR_FLOW_INFO* info, QObject* receiver) {
    if (info == nullptr || receiver == nullptr) {
        return;
    }
    auto* event = new CCustomEvent(type);
    event->SetData(QString::number(info->dwSendFlowSize), kFlowSendRole);
    event->SetData(QString::number(info->dwRecvFlowSize), kFlowReceiveRole);
    QCoreApplication::postEvent(receiver, event);
}

}  // namespace YKConfig
