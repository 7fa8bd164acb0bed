#include "zhv/CZHVNetwork.h"

#include "Public/Validator/CIntValidator.h"
#include "RecordSlot.h"
#include "zhv/ZHVServerRules.h"
#include "ui_ZHVNetwork.h"

namespace YKConfig {

CZHVNetwork::CZHVNetwork(QWidget* parent)
    : CZHVPage(parent), m_ui(std::make_unique<Ui_ZHVNetworkPage>()), m_network(AddSlot<NetWorkConfig>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    SetApplyButton(m_ui->m_pBtnApplyNetWork);
    m_ui->m_plineEdit_DevicePort->setValidator(
        new CIntValidator(ZHVServerRules::kPortMin, ZHVServerRules::kPortMax, m_ui->m_plineEdit_DevicePort));
}

CZHVNetwork::~CZHVNetwork() = default;

void CZHVNetwork::ShowForm() {
    m_ui->m_plineEdit_IPAddress->setText(ZHVServerRules::AddressText(m_network.Get()));
    m_ui->m_plineEdit_DevicePort->setText(ZHVServerRules::PortText(m_network.Get()));
}

SPageRefusal CZHVNetwork::FormFromWidgets() {
    SPageRefusal refusal;
    if (!ZHVServerRules::PortValid(m_ui->m_plineEdit_DevicePort->text())) {
        refusal.field = m_ui->m_plineEdit_DevicePort;
        refusal.message = tr("Device port ranges is 2000-65535.");
        return refusal;
    }
    NET_DVR_NETCFG_V30 record = m_network.Get();
    ZHVServerRules::WriteNetwork(record, m_ui->m_plineEdit_IPAddress->text(), m_ui->m_plineEdit_DevicePort->text());
    m_network.Put(record);
    return refusal;
}

CRecordPage::SPageSent CZHVNetwork::SendSlots() { return Kept(m_network.Send()); }

bool CZHVNetwork::AfterSend(bool) {
    // The port takes effect after a reboot: asked again while what the
    // server took waits for one, but never for an Apply that saved nothing,
    // which would call a save successful that did not happen.
    if (!SentOnce()) {
        return true;
    }
    // Over the window, which the question must stay on while the operator
    // clicks about.
    Context().AskReboot(window(), QString());
    return true;
}

QString CZHVNetwork::ReadFailureName() const { return tr("network parameters"); }

}  // namespace YKConfig
