// The channels page of the device configuration window: the page works
// over the window's form; the window keeps its given names and slots, its
// save result and what it says.
#include "CDeviceConfig.h"

#include <QPushButton>
#include <QSpinBox>

#include "Public/Table/CTableView.h"
#include "YKRemShowConfig.h"
#include "ui_DeviceWndConfig.h"

namespace YKConfig {

void CDeviceConfig::InitChannelPage() {
    CDeviceChannelsPage::SHost host;
    host.deviceType = [this] { return m_iDeviceType; };
    host.loginId = [this] { return m_iUserID; };
    host.readError = [this](const QString& record) { ShowReadError(record); };
    host.saveError = [this](const QString& record) { ShowSaveError(record); };
    host.saveFailed = [this] {
        m_saveResults.at(kChannelSaveResult) = 0;
        InformationAfterSave(FALSE, tr("Channel "));
        InitSaveStatus();
    };
    host.closeRebooted = [this] { CloseAfterConfig(GetWinHandle(), 1); };
    host.revisit = [this] { ChangePagetoSystem_Channel(); };
    host.ipParametersTold = [this] { return m_bIpParametersTold; };
    host.abilities = &m_mapIPChanAbility;
    host.nicSelectChannels = &m_lstNICSelectChannels;
    host.access = &m_accessChannelAbility;
    m_channelsPage = std::make_unique<CDeviceChannelsPage>(this, *m_ui, std::move(host));
    CTableView* ip = m_ui->m_pIPChannelView;
    connect(m_ui->m_pAnalogChannelBtn, &QPushButton::clicked, this, &CDeviceConfig::SetAnalogChannel);
    connect(m_ui->m_pIPCStateBtn, &QPushButton::clicked, this, &CDeviceConfig::OnIPCState);
    connect(m_ui->m_pRefreshBtn, &QPushButton::clicked, this, &CDeviceConfig::OnRefreshIPCamera);
    connect(m_ui->m_pBtnApplyChannel, &QPushButton::clicked, this, &CDeviceConfig::OnClickApplyChannel);
    connect(ip, &QAbstractItemView::doubleClicked, this, &CDeviceConfig::OnClickIPChan);
    connect(m_ui->m_pDigitalAddBtn, &QPushButton::clicked, this, &CDeviceConfig::AddIPC);
    connect(m_ui->m_pDigitalModifyBtn, &QPushButton::clicked, this, &CDeviceConfig::ModifyIPC);
    connect(m_ui->m_pDigitalRemBtn, &QPushButton::clicked, this, &CDeviceConfig::DeleteIPC);
    connect(m_ui->m_pIPCNetCfgBtn, &QPushButton::clicked, this, &CDeviceConfig::OnShowIPCConfig);
    connect(m_ui->m_pIPCPasswordCfgBtn, &QPushButton::clicked, this, &CDeviceConfig::OnShowIPCPasswordCfg);
    connect(m_ui->m_pProManageBtn, &QPushButton::clicked, this, &CDeviceConfig::OnShowCustomProCfg);
    connect(m_ui->m_pBtnActived, &QPushButton::clicked, this, &CDeviceConfig::OnActivedIPC);
    connect(ip->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CDeviceConfig::SlotDigitalSelectionChanged);
    connect(m_ui->m_pSpinBoxPage, qOverload<int>(&QSpinBox::valueChanged), this, &CDeviceConfig::OnCVRPageChanged);
}

ZUL_BOOL CDeviceConfig::ChangePagetoSystem_Channel() { return ShowPage(EHostedPage::DeviceChannels); }

void CDeviceConfig::ShowDeviceInfo_Channel() { Bound(*m_channelsPage).ShowDeviceInfo_Channel(); }

void CDeviceConfig::ShowDVRInfo_Channel() { Bound(*m_channelsPage).ShowDVRInfo_Channel(); }

int CDeviceConfig::StartDigitalChannel() { return Bound(*m_channelsPage).StartDigitalChannel(); }

void CDeviceConfig::OnIPCState() { m_channelsPage->OnIPCState(sender() == m_ui->m_pIPCStateBtn); }

void CDeviceConfig::OnRefreshIPCamera() { m_channelsPage->OnRefreshIPCamera(); }

void CDeviceConfig::SlotDigitalSelectionChanged(QItemSelection selected, QItemSelection) {
    m_channelsPage->ApplyChannelButtons(selected);
}

void CDeviceConfig::OnClickIPChan(QModelIndex miIndex) { m_channelsPage->OnClickIPChan(miIndex); }

void CDeviceConfig::AddIPC() { m_channelsPage->AddIPC(); }

void CDeviceConfig::ModifyIPC() { m_channelsPage->ModifyIPC(); }

void CDeviceConfig::DeleteIPC() { m_channelsPage->DeleteIPC(); }

void CDeviceConfig::OnShowIPCConfig() { m_channelsPage->OnShowIPCConfig(); }

void CDeviceConfig::OnShowIPCPasswordCfg() { m_channelsPage->OnShowIPCPasswordCfg(); }

void CDeviceConfig::OnShowCustomProCfg() { m_channelsPage->OnShowCustomProCfg(); }

void CDeviceConfig::OnActivedIPC() { m_channelsPage->OnActivedIPC(); }

void CDeviceConfig::SetAnalogChannel() {}

void CDeviceConfig::OnClickApplyChannel() { m_channelsPage->OnClickApplyChannel(); }

void CDeviceConfig::OnGetIPParaChannel(int iState, int iGroup) { m_channelsPage->OnGetIPParaChannel(iState, iGroup); }

void CDeviceConfig::OnCVRPageChanged(int iValue) { m_channelsPage->OnCVRPageChanged(iValue); }

}  // namespace YKConfig
