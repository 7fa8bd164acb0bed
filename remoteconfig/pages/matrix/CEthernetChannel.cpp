#include "matrix/CEthernetChannel.h"

#include <cstring>

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "CDevConfigUnify.h"
#include "CLabelLeft.h"
#include "NetAppAbility.h"
#include "Public/Button/CPushButton.h"
#include "Public/Table/CTableView.h"
#include "matrix/EthernetChannelRules.h"
#include "ui_EthernetChannel.h"

namespace YKConfig {

CEthernetChannel::CEthernetChannel(QWidget* parent)
    : CRecordPage(parent, false, false, false, false, true),
      m_ui(std::make_unique<Ui_EthernetChannel>()),
      m_record(AddSlot<CEthernetChannelConfig>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    SetBottomFixLocation(true);
    m_ui->m_pBtnApply->setEnabled(false);
    connect(m_ui->m_pBtnApply, &QPushButton::clicked, this, &CRecordPage::Save);
    ConnectControls();
}

CEthernetChannel::~CEthernetChannel() = default;

void CEthernetChannel::ConnectControls() {
    connect(m_ui->m_pCboLink, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CEthernetChannel::OnCboLinkChanged, Qt::UniqueConnection);
    connect(m_ui->m_pTreeviewChannel, &CTableView::SignalRowHeaderCheckStateChanged, this,
            &CEthernetChannel::OnRowCheckStateChange, Qt::UniqueConnection);
}

void CEthernetChannel::DisconnectControls() {
    disconnect(m_ui->m_pCboLink, QOverload<int>::of(&QComboBox::currentIndexChanged), nullptr, nullptr);
    disconnect(m_ui->m_pTreeviewChannel, &CTableView::SignalRowHeaderCheckStateChanged, nullptr, nullptr);
}

void CEthernetChannel::InitData() {
    m_struInfo = m_record.Get();
    if (m_pDevConfigUnify == nullptr) {
        return;
    }
    const NetAppAbility& ability = m_pDevConfigUnify->GetNetAppAbility();
    m_iLinkNum = EthernetChannelRules::LimitCount(ability.ethernetChannel.ethernetLinkNum);
    m_iPortNum = EthernetChannelRules::LimitCount(ability.ethernetChannel.ethernetPortNum);
}

// Each visit starts from the record as read: ticks left unsent on an
// earlier visit are gone.
void CEthernetChannel::ShowForm() {
    DisconnectControls();
    InitData();
    InitUIControl();
    InitUIData();
    ConnectControls();
}

SPageRefusal CEthernetChannel::FormFromWidgets() {
    // The ticks went into the page's copy as they were made.
    m_record.Put(m_struInfo);
    return {};
}

QString CEthernetChannel::ReadFailureName() const { return tr("Ethernet channel"); }

QPushButton* CEthernetChannel::ApplyButton() { return m_ui->m_pBtnApply; }

void CEthernetChannel::InitUIControl() {
    QComboBox* links = m_ui->m_pCboLink;
    links->clear();
    links->addItems(EthernetChannelRules::LinkCaptions(m_iLinkNum));
    links->setCurrentIndex(m_iLinkNum > 0 ? 0 : -1);
    CTableView* table = m_ui->m_pTreeviewChannel;
    table->Clear();
    table->SetHeaderLabel(0, tr("NetPort"));
    for (int port = 0; port < m_iPortNum; ++port) {
        const int row = table->AddBottomLevelItem();
        table->SetText(row, 0, EthernetChannelRules::PortCaption(port));
        table->SetCheckState(row, 0, false);
    }
}

void CEthernetChannel::InitUIData() {
    CTableView* table = m_ui->m_pTreeviewChannel;
    disconnect(table, &CTableView::SignalRowHeaderCheckStateChanged, nullptr, nullptr);
    const int link = m_ui->m_pCboLink->currentIndex();
    for (int row = 0; row < table->GetRowCount(); ++row) {
        table->SetCheckState(row, 0, EthernetChannelRules::IsInLink(m_struInfo, row, link));
    }
    connect(table, &CTableView::SignalRowHeaderCheckStateChanged, this, &CEthernetChannel::OnRowCheckStateChange,
            Qt::UniqueConnection);
}

void CEthernetChannel::OnCboLinkChanged(int) { InitUIData(); }

void CEthernetChannel::OnRowCheckStateChange(const QModelIndex& index) {
    if (!index.isValid() || index.parent().isValid()) {
        return;
    }
    const int state = m_ui->m_pTreeviewChannel->GetCheckState(index.row(), index.column());
    if (state == Qt::PartiallyChecked) {
        return;
    }
    EthernetChannelRules::SetPort(&m_struInfo, index.row(), m_ui->m_pCboLink->currentIndex(), state == Qt::Checked);
}

}  // namespace YKConfig
