#include "ipc/CIPCState.h"

#include <cstring>

#include <QApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QVariant>
#include <QWidget>

#include "ipc/IPChannelPageRules.h"
#include "Public/Table/CTableView.h"

// The form's table is the library's class: its header is read inside the
// library's namespace, after everything it includes.
namespace YKConfig {
#include "ui_CIPCState.h"
}  // namespace YKConfig

namespace YKConfig {

namespace {

constexpr int kStateWidth = 500;
constexpr int kStateHeight = 300;
constexpr int kStateNameWidth = 150;

}  // namespace

CIPCState::CIPCState(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true), m_ui(std::make_unique<Ui_CIPCState>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    RemoveMargin();
    setFixedSize(kStateWidth, kStateHeight);
    SetShowCloseBtn(false);
    SetBottomFixLocation(true);
    std::memset(&m_state, 0, sizeof(m_state));
    List()->SetHeaderLabels({tr("IPChannel No."), tr("Link Status")});
    List()->setColumnWidth(0, kStateNameWidth);
}

CIPCState::~CIPCState() = default;

CTableView* CIPCState::List() const { return m_ui->m_pIPCStateTreeView; }

void CIPCState::SetIPCErrorInfo(const NET_DVR_DIGITAL_CHANNEL_STATE& state) {
    std::memcpy(&m_state, &state, sizeof(m_state));
}

void CIPCState::ShowIPCState() {
    CTableView* list = List();
    list->Clear();
    // The channel list reads the same codes through the same function.
    for (int index = 0; index < IPChannelPageRules::kLinkStateIndexes; ++index) {
        const int code = IPChannelPageRules::LinkState(m_state, index);
        if (code == 0) {
            continue;
        }
        const int row = list->AddBottomLevelItem();
        list->SetText(row, 0, tr("IP Camera ") + QString::asprintf("%02d", index + 1));
        list->SetText(row, 1, GetIPCErrorInfo(code));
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
