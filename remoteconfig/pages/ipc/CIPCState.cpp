#include "ipc/CIPCState.h"

#include <QVBoxLayout>

#include "DeviceConfig/IPChannelPageRules.h"
#include "Public/Table/CTableView.h"

namespace YKConfig {

namespace {

const int kStateWidth = 500;
const int kStateHeight = 300;

}  // namespace

CIPCState::CIPCState(QWidget* parent) : CBaseDialog(parent, true, true, false, false, true) {
    SetTitle(tr("IPC State"));
    setFixedSize(kStateWidth, kStateHeight);
    auto* layout = new QVBoxLayout(GetSetUpUiWidget());
    layout->setContentsMargins(10, 10, 10, 10);
    m_pList = new CTableView(GetSetUpUiWidget());
    m_pList->setObjectName(QStringLiteral("m_pIPCStateView"));
    m_pList->SetHeaderLabels({tr("IPChannel No."), tr("Link Status")});
    m_pList->setColumnWidth(0, 150);
    layout->addWidget(m_pList);
}

void CIPCState::SetIPCErrorInfo(const NET_DVR_DIGITAL_CHANNEL_STATE& state) { m_state = state; }

void CIPCState::ShowIPCState() {
    m_pList->Clear();
    for (int index = 0; index < IPChannelPageRules::kLinkStateIndexes; ++index) {
        const int code = IPChannelPageRules::LinkState(m_state, index);
        if (code == 0) {
            continue;
        }
        const int row = m_pList->AddBottomLevelItem();
        m_pList->SetText(row, 0, tr("IP Camera ") + QString::asprintf("%02d", index + 1));
        m_pList->SetText(row, 1, GetIPCErrorInfo(code));
    }
}

QString CIPCState::GetIPCErrorInfo(int code) {
    switch (code) {
    case 1:
        return tr("The IP camera is connected.");
    case 2:
        return tr("The IP camera is trying to connect.");
    case 3:
        return tr("The bandwith exceed.");
    case 4:
        return tr("The domain name is error.");
    case 5:
        return tr("The device channel number is error.");
    case 6:
        return tr("Username and password error.");
    case 7:
        return tr("The stream type is not supported.");
    case 8:
        return tr("IP address conflict with the device.");
    case 9:
        return tr("IP address conflict with other IP camera.");
    case 10:
        return tr("The network is unreachable.");
    case 11:
        return tr("The IP camera is disconnected.");
    case 12:
        return tr("The IP camera is excepted.");
    default:
        return tr("Unknown error.");
    }
}

}  // namespace YKConfig
