#include "ipc/CDeviceChannelsPage.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QItemSelection>
#include <QModelIndex>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>

#include "CDevConfigUnify.h"
#include "CWarnInfoDlg.h"
#include "CYKRemErrorCode.h"
#include "ConfigWithDevThread.h"
#include "FormPageTakeOver.h"
#include "STDRecordCommand.h"
#include "DeviceTypePredicates.h"
#include "Public/CModalSeam.h"
#include "Public/DeviceFieldText.h"
#include "Public/GuiTextCodec.h"
#include "Public/IpChannelRecordRules.h"
#include "Public/Table/CTableView.h"
#include "YKRemOutputDebug.h"
#include "ipc/CActivedIPCDlg.h"
#include "ipc/CIPCConfig.h"
#include "ipc/CIPCCustomProtocol.h"
#include "ipc/CIPCParameter.h"
#include "ipc/CIPCPawwsord.h"
#include "ipc/CIPCState.h"
#include "request/CCapabilityApp.h"
#include "ui_DeviceWndConfig.h"

namespace YKConfig {

namespace {}  // namespace

CDeviceChannelsPage::CDeviceChannelsPage(QWidget* window, Ui_DeviceWndConfig& ui, SHost host)
    : CRecordPage(nullptr, false, false, false, false, true),
      m_window(window),
      m_ui(ui),
      m_host(std::move(host)),
      m_abilities(*m_host.abilities),
      m_nicSelectChannels(*m_host.nicSelectChannels),
      m_access(*m_host.access),
      m_group0(AddSlot<IPPramWithGroupConfig>(0)),
      m_paged({m_ui.m_pIPChannelView, m_ui.m_pSpinBoxPage, window, &Context(),
               [this](int group) -> CRecordSlot<IPPramWithGroupConfig>& { return GroupSlot(group); },
               [this] { ClearIPChannelList(); }}) {
    TakeFormPage(*this, m_ui.m_pPageChannels);
    CTableView* analog = m_ui.m_pAnalogChannelView;
    analog->SetHeaderLabels({tr("Enable"), tr("Channel Name")});
    analog->SetHeaderCheckState(0, false);
    analog->setColumnWidth(0, 100);
    CTableView* ip = m_ui.m_pIPChannelView;
    ip->SetHeaderLabels({tr("Is Online"), tr("Channel Name"), tr("Security")});
    ip->setColumnWidth(0, 100);
    ip->setSelectionMode(QAbstractItemView::SingleSelection);
    ip->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_ui.m_pAnalogChannelBtn->setEnabled(false);
    for (QWidget* button :
         {static_cast<QWidget*>(m_ui.m_pDigitalModifyBtn), static_cast<QWidget*>(m_ui.m_pDigitalRemBtn),
          static_cast<QWidget*>(m_ui.m_pIPCNetCfgBtn), static_cast<QWidget*>(m_ui.m_pIPCPasswordCfgBtn),
          static_cast<QWidget*>(m_ui.m_pBtnActived)}) {
        button->setEnabled(false);
    }
    // Only type-203 recorders page their IP list.
    m_ui.m_pSpinBoxPage->setRange(1, 1);
    m_ui.m_pSpinBoxPage->hide();
}

void CDeviceChannelsPage::Visit() {
    m_ui.m_pIPCNetCfgBtn->setVisible(IsSupportIPCNetCfg(m_host.deviceType()));
    m_ui.m_pIPCNetCfgBtn->setEnabled(false);
    m_ui.m_pIPCPasswordCfgBtn->setVisible(IsSupportIPCPassword(m_host.deviceType()));
    m_ui.m_pIPCPasswordCfgBtn->setEnabled(false);
    m_ui.m_pProManageBtn->setVisible(IsSupportCustomPro(m_host.deviceType()));
    m_ui.m_pStackedWidget->setCurrentWidget(this);
    m_visiting = true;
    ShowWnd();
    m_visiting = false;
}

// Read once group 0 was asked for, so that a device refusing the IP
// parameters is told of group 0, the page's record, and never only of the
// start channel, which falls back to 1 unsaid.
void CDeviceChannelsPage::ShowOffers() {
    const int start = StartDigitalChannel();
    m_ui.m_pIPCStateBtn->setVisible(IPCStateOffered(start));

    CDevConfigUnify* hub = Context().Hub();
    m_access = GetAccessDeviceChannelAbility();
    if (hub != nullptr) {
        CCapabilityApp::GetGetAccessDeviceChannelAbility(m_access, 0, hub->GetUserID(), 0);
    }
    CTableView* ip = m_ui.m_pIPChannelView;
    const bool security =
        m_access.m_bCapable && m_access.supportCheckIPCRiskPwd && !IsNotSupportActivate(m_host.deviceType());
    if (security) {
        ip->SetHeaderLabel(2, tr("Security"));
        ip->setColumnWidth(1, 200);
    }
    ip->setColumnHidden(2, !security);
    m_ui.m_pBtnActived->setVisible(security);
}

QPushButton* CDeviceChannelsPage::ApplyButton() { return m_ui.m_pBtnApplyChannel; }

bool CDeviceChannelsPage::ShowWnd() { return Fill(m_host.deviceType() == IPChannelPageRules::kPagedDeviceType); }

void CDeviceChannelsPage::ShowDeviceInfo_Channel() { Fill(false); }

void CDeviceChannelsPage::ShowDVRInfo_Channel() { Fill(true); }

bool CDeviceChannelsPage::Fill(bool paged) {
    m_pagedFill = paged;
    if (paged) {
        ClearIPChannelList();
        m_ui.m_pSpinBoxPage->show();
    } else {
        m_ui.m_pAnalogChannelBtn->hide();
        m_ui.m_pSpinBoxPage->hide();
        m_ui.m_pAnalogChannelView->Clear();
        ClearIPChannelList();
    }
    m_pendingReadError.reset();
    m_groups.clear();
    m_group0.Clear();
    // After Apply the list shows what the device made of the groups (a
    // camera just bound is online or not), not the copy that was sent.
    if (m_bChannelReloadAfterApply && Context().Hub() != nullptr) {
        m_group0.Read(true);
    }
    const bool read = CRecordPage::ShowWnd();
    if (!m_group0.WasRead()) {
        if (m_visiting) {
            ShowOffers();
        }
        if (paged) {
            FillPaged(false);
        }
    }
    return read;
}

void CDeviceChannelsPage::ShowForm() {
    if (m_visiting) {
        ShowOffers();
    }
    if (m_pagedFill) {
        FillPaged(true);
    } else {
        FillAll();
    }
}

int CDeviceChannelsPage::StartDigitalChannel() {
    CDevConfigUnify* hub = Context().Hub();
    const auto whole = std::make_unique<CRecordSlot<IPParamConfig>>(hub, -1);
    if (hub == nullptr || !whole->Read().ok()) {
        return 1;
    }
    return whole->Get().lStartDigitalChan;
}

bool CDeviceChannelsPage::IPCStateOffered(int startChannel) const {
    const auto it = m_abilities.find(startChannel);
    return it != m_abilities.end() && it->second.m_bCapable && it->second.ipcUpgradeAbility.m_bCapable;
}

CRecordSlot<IPPramWithGroupConfig>& CDeviceChannelsPage::GroupSlot(int group) {
    if (group == 0) {
        return m_group0;
    }
    std::unique_ptr<CRecordSlot<IPPramWithGroupConfig>>& slot = m_groups[group];
    if (slot == nullptr) {
        slot = std::make_unique<CRecordSlot<IPPramWithGroupConfig>>(Context().Hub(), group);
    }
    slot->Bind(Context().Hub());
    return *slot;
}

bool CDeviceChannelsPage::ReadChannelGroup(int group, NET_DVR_IPPARACFG_V40& record) {
    std::memset(&record, 0, sizeof(record));
    if (Context().Hub() == nullptr) {
        return false;
    }
    CRecordSlot<IPPramWithGroupConfig>& slot = GroupSlot(group);
    // After Apply the list shows what the device made of the groups (a
    // camera just bound is online or not), not the copy that was sent.
    if (!slot.Read(m_bChannelReloadAfterApply).ok()) {
        return false;
    }
    record = slot.Get();
    return true;
}

bool CDeviceChannelsPage::ReadFillGroup(int group, NET_DVR_IPPARACFG_V40& record) {
    if (ReadChannelGroup(group, record)) {
        return true;
    }
    KeepFillFailure(tr("IP channel parameters"));
    return false;
}

void CDeviceChannelsPage::KeepFillFailure(const QString& setting) {
    if (!m_pendingReadError) {
        m_pendingReadError = SFillFailure{Context().LastError(), setting};
    }
}

// Later reads of the same fill may have replaced the thread's error.
void CDeviceChannelsPage::ReportChannelReadFailure() {
    const std::optional<SFillFailure> failure = m_pendingReadError;
    m_pendingReadError.reset();
    if (!failure || m_bChannelReloadAfterApply) {
        return;
    }
    Context().SetLastError(CYKRemErrorCode::KindOf(failure->error), CYKRemErrorCode::CodeOf(failure->error));
    m_host.readError(failure->setting);
}

void CDeviceChannelsPage::ClearIPChannelList() {
    m_ui.m_pIPChannelView->clearSelection();
    m_ui.m_pIPChannelView->Clear();
    ApplyChannelButtons(QItemSelection());
}

// Group 0 was read: the page's record.
void CDeviceChannelsPage::FillAll() {
    auto record = std::make_unique<NET_DVR_IPPARACFG_V40>(m_group0.Get());
    CTableView* analog = m_ui.m_pAnalogChannelView;
    for (const IPChannelPageRules::SAnalogRow& row : IPChannelPageRules::AnalogRows(*record)) {
        const int at = analog->AddBottomLevelItem();
        analog->SetCheckState(at, 0, row.enabled);
        analog->SetText(at, 1, row.name);
    }
    const int groups = IPChannelPageRules::GroupCount(*record);
    // The groups of a count no recorder holds fail to read for that one
    // fault, which the window told at its open when it could read the count
    // then; otherwise they are what the operator is told of, once.
    const bool countTold =
        !IpChannelRecordRules::GroupCountSound(*record) && m_host.ipParametersTold && m_host.ipParametersTold();
    CTableView* ip = m_ui.m_pIPChannelView;
    for (int group = 0; group < groups; ++group) {
        if (group > 0 && !countTold) {
            ReadFillGroup(group, *record);
        } else if (group > 0) {
            ReadChannelGroup(group, *record);
        }
        for (const IPChannelPageRules::SIPRow& row : IPChannelPageRules::GroupRows(*record, group)) {
            const int at = ip->AddBottomLevelItem();
            ip->SetText(at, 0, IPChannelPageRules::OnlineText(row.online));
            ip->SetText(at, 1, row.name);
            ip->SetUserDefineData(at, 0, row.index, Qt::UserRole);
            ip->SetUserDefineData(at, 1, row.protocol, Qt::UserRole);
        }
    }
    if (IPCStateOffered(StartDigitalChannel())) {
        OnIPCState(false);
    }
    ReportChannelReadFailure();
}

void CDeviceChannelsPage::OnIPCState(bool fromButton) {
    CDevConfigUnify* hub = Context().Hub();
    // Always the device's own: a state is only worth showing as it is now.
    CRecordSlot<IPChannelState> stateSlot(hub, -1);
    const bool statesRead = hub != nullptr && stateSlot.Read(true).ok();
    const NET_DVR_DIGITAL_CHANNEL_STATE& states = stateSlot.Get();
    // A list or dialog without states would pass for cameras with nothing
    // to report.
    if (hub != nullptr && !statesRead) {
        if (fromButton) {
            m_host.readError(tr("IP channel link state"));
        } else {
            KeepFillFailure(tr("IP channel link state"));
        }
    }
    if (fromButton) {
        CIPCState dialog(m_window);
        dialog.SetIPCErrorInfo(states);
        dialog.ShowIPCState();
        CModalSeam::ExecDialog(dialog);
        return;
    }
    CRecordSlot<IPChannelSecurityState> levelSlot(hub, -1);
    bool levelsKnown = false;
    if (hub != nullptr && m_access.m_bCapable && m_access.supportCheckIPCRiskPwd) {
        levelsKnown = levelSlot.Read(true).ok();
        if (!levelsKnown) {
            KeepFillFailure(tr("IP channel security level"));
        }
    }
    const NET_DVR_DIGITAL_CHANNEL_SECURITY_STATUS_& levels = levelSlot.Get();
    CTableView* ip = m_ui.m_pIPChannelView;
    for (int row = 0; row < ip->GetRowCount(); ++row) {
        const int index = ip->GetUserDefineData(row, 0, Qt::UserRole).toInt();
        const int code = statesRead ? IPChannelPageRules::LinkState(states, index) : 0;
        if (code != 0) {
            ip->SetText(row, 0, IPChannelPageRules::LinkStateText(code));
        }
        if (levelsKnown) {
            const int level = IPChannelPageRules::SecurityLevel(levels, index);
            ip->SetText(row, 2, IPChannelPageRules::SecurityText(level));
            ip->SetUserDefineData(row, 2, level, Qt::UserRole);
        }
    }
}

// The per-channel copies go first, so that every group comes from the
// device once: group 0 here, the others in the reload, which finds no copy
// of them. Reading those here as well would ask the device twice for each
// group that fails.
void CDeviceChannelsPage::OnRefreshIPCamera() {
    CDevConfigUnify* hub = Context().Hub();
    if (hub != nullptr) {
        hub->RestoreChannel(-1);
        if (!m_ui.m_pSpinBoxPage->isHidden()) {
            m_paged.ForgetFound();
        }
        GroupSlot(0).Read(true);
    }
    m_host.revisit();
}

void CDeviceChannelsPage::ApplyChannelButtons(QItemSelection selected) {
    IPChannelPageRules::SSelection selection;
    selection.pagedDevice = m_host.deviceType() == IPChannelPageRules::kPagedDeviceType;
    selection.activationOffered = m_access.m_bCapable && m_access.supportActivateIPC;
    selection.empty = selected.isEmpty();
    if (!selection.empty) {
        const QModelIndexList cells = selected.indexes();
        const auto data = [&cells](int column) {
            for (const QModelIndex& cell : cells) {
                if (cell.column() == column) {
                    return cell.data(Qt::UserRole).toInt();
                }
            }
            return 0;
        };
        selection.index = data(0);
        selection.protocol = data(1);
        selection.securityLevel = data(2);
        auto group = std::make_unique<NET_DVR_IPPARACFG_V40>();
        ReadChannelGroup(selection.index / IPChannelPageRules::kGroupChannels, *group);
        selection.online = IPChannelPageRules::Online(*group, selection.index);
        const int start = StartDigitalChannel();
        const auto startAbility = m_abilities.find(start);
        selection.startSelectsNic = startAbility != m_abilities.end() && startAbility->second.chanNICConfig.NICSelect;
        const std::optional<int> channel = IPChannelPageRules::DeviceChannel(start, selection.index);
        selection.numbered = channel.has_value();
        const auto own = channel ? m_abilities.find(*channel) : m_abilities.end();
        if (selection.startSelectsNic && own != m_abilities.end()) {
            selection.channelSelectsNic = own->second.chanNICConfig.NICSelect ? 1 : 0;
            // An unread mode reads as zeros.
            CRecordSlot<POEAdapterTypeConfig> mode(Context().Hub(), *channel);
            if (Context().Hub() != nullptr) {
                mode.Read();
            }
            selection.addMode = mode.Get().byAddMode;
        }
    }
    const IPChannelPageRules::SButtons buttons = IPChannelPageRules::Buttons(selection);
    m_ui.m_pDigitalModifyBtn->setEnabled(buttons.modify);
    m_ui.m_pDigitalRemBtn->setEnabled(buttons.remove);
    m_ui.m_pIPCNetCfgBtn->setEnabled(buttons.netConfig);
    m_ui.m_pIPCPasswordCfgBtn->setEnabled(buttons.passwordConfig);
    if (buttons.activationDecided) {
        m_ui.m_pBtnActived->setEnabled(buttons.activation);
    }
}

void CDeviceChannelsPage::OnClickIPChan(QModelIndex miIndex) {
    if (miIndex.row() >= 0 && miIndex.column() >= 0 && miIndex.model() != nullptr) {
        ModifyIPC();
    }
}

bool CDeviceChannelsPage::CurrentIPChannel(int& index) {
    CTableView* ip = m_ui.m_pIPChannelView;
    if (ip->GetRowCount() == 0) {
        YK_REM_OutputDebug(YK_REM_LOG_ERROR, "ui.m_pIPChannelView row count is 0.");
        return false;
    }
    const QModelIndex current = ip->currentIndex();
    if (current.row() < 0 || current.column() < 0 || current.model() == nullptr) {
        return false;
    }
    index = ip->GetUserDefineData(current.row(), 0, Qt::UserRole).toInt();
    return index >= 0;
}

bool CDeviceChannelsPage::StageChannelGroup(int group, const NET_DVR_IPPARACFG_V40& record) {
    if (group < 0 || Context().Hub() == nullptr) {
        return false;
    }
    CRecordSlot<IPPramWithGroupConfig>& slot = GroupSlot(group);
    if (!slot.WasRead() && !slot.Read().ok()) {
        return false;
    }
    slot.Put(record);
    return slot.Stage();
}

bool CDeviceChannelsPage::RunChannelDialog(CIPCParameter& dialog, const IPChannelPageRules::SHandOver& handOver,
                                           int groups) {
    CDevConfigUnify* hub = Context().Hub();
    const bool paged = m_host.deviceType() == IPChannelPageRules::kPagedDeviceType;
    dialog.SetPageContext(Context());
    if (!ReadChannelGroup(handOver.currentGroup, dialog.m_struIPParaCfgV40)) {
        m_host.readError(tr("IP channel parameters"));
        return false;
    }
    if (!paged) {
        auto record = std::make_unique<NET_DVR_IPPARACFG_V40>();
        for (const int group : handOver.tableGroups) {
            // A group that cannot be read stays out of the table, so that
            // nothing of it comes back.
            if (ReadChannelGroup(group, *record)) {
                dialog.m_mapIPParaCfgV40[group] = *record;
            }
        }
    }
    dialog.m_byIPChanNum = handOver.ipChannelCount;
    // An unread list offers no protocol.
    CRecordSlot<IPProtolConfig> protocols(hub, -1);
    protocols.Read();
    dialog.m_struProtoList = protocols.Get();
    dialog.m_iStartDigitalChan = dialog.m_struIPParaCfgV40.lStartDigitalChan;
    const auto start = m_abilities.find(dialog.m_iStartDigitalChan);
    dialog.m_bNICSelect = start != m_abilities.end() && start->second.chanNICConfig.NICSelect;
    dialog.m_pIPChanAbility = &m_abilities;
    dialog.m_iFreeChannels = handOver.freeChannels;
    dialog.m_bModify = handOver.modify;
    dialog.m_iChannelIndex = handOver.channelIndex;
    dialog.m_iGroupNo = handOver.groupNo;
    dialog.SetTitle(tr("IPC Parameters"));
    dialog.ShowIPCParameterInfo();
    if (CModalSeam::ExecDialog(dialog) != 1) {
        return false;
    }
    for (const int group :
         IPChannelPageRules::GroupsBack(handOver, paged, dialog.m_iChannelIndex, dialog.m_mapIPParaCfgV40, groups)) {
        const NET_DVR_IPPARACFG_V40& record = paged ? dialog.m_struIPParaCfgV40 : dialog.m_mapIPParaCfgV40[group];
        StageChannelGroup(group, record);
    }
    return true;
}

// The channel groups the device lists, from a fresh read of group 0; a
// failed read is shown and the dialog that needed the count not opened.
bool CDeviceChannelsPage::ReadChannelGroupCount(int& groups) {
    auto group0 = std::make_unique<NET_DVR_IPPARACFG_V40>();
    if (!ReadChannelGroup(0, *group0)) {
        m_host.readError(tr("IP channel parameters"));
        return false;
    }
    groups = IPChannelPageRules::GroupCount(*group0);
    return true;
}

void CDeviceChannelsPage::AddIPC() {
    CDevConfigUnify* hub = Context().Hub();
    if (hub == nullptr) {
        return;
    }
    CRecordSlot<SoftHardwareConfig> deviceSlot(hub, -1);
    if (!deviceSlot.Read().ok()) {
        m_host.readError(tr("device parameters"));
        return;
    }
    const NET_DVR_DEVICECFG_V40& device = deviceSlot.Get();
    const int rows = m_ui.m_pIPChannelView->GetRowCount();
    if (IPChannelPageRules::LimitReached(device, rows)) {
        Context().Inform(m_window, QCoreApplication::translate("QObject", "Channel number already achieved maximum."));
        return;
    }
    int groups = 0;
    if (!ReadChannelGroupCount(groups)) {
        return;
    }
    const bool paged = m_host.deviceType() == IPChannelPageRules::kPagedDeviceType;
    const IPChannelPageRules::SHandOver handOver = IPChannelPageRules::AddHandOver(device, rows, paged, groups);
    auto dialog = std::make_unique<CIPCParameter>(m_window);
    if (!RunChannelDialog(*dialog, handOver, groups)) {
        return;
    }
    CTableView* ip = m_ui.m_pIPChannelView;
    for (const int index : dialog->m_vecAddedChannels) {
        const int at = ip->AddBottomLevelItem();
        ip->SetText(at, 0, tr("Wait Apply"));
        ip->SetText(at, 1, IPChannelPageRules::CameraName(index));
        ip->SetUserDefineData(at, 0, index, Qt::UserRole);
    }
}

void CDeviceChannelsPage::ModifyIPC() {
    CDevConfigUnify* hub = Context().Hub();
    int index = 0;
    if (hub == nullptr || !CurrentIPChannel(index)) {
        return;
    }
    // An unread record hands over zeros.
    CRecordSlot<SoftHardwareConfig> deviceSlot(hub, -1);
    deviceSlot.Read();
    const NET_DVR_DEVICECFG_V40& device = deviceSlot.Get();
    int groups = 0;
    if (!ReadChannelGroupCount(groups)) {
        return;
    }
    const bool paged = m_host.deviceType() == IPChannelPageRules::kPagedDeviceType;
    const IPChannelPageRules::SHandOver handOver = IPChannelPageRules::ModifyHandOver(device, index, paged, groups);
    auto dialog = std::make_unique<CIPCParameter>(m_window);
    if (!RunChannelDialog(*dialog, handOver, groups)) {
        return;
    }
    // The channel's own number, as the selection looks its add mode up. The
    // device's record is read first: an edit without it never counts as a
    // change, and Apply would drop it unsaid.
    if (dialog->m_bPoeModeChanged) {
        // A channel without a number has no PoE record to read: told as one
        // that could not be read, never staged at another number.
        const std::optional<int> channel = IPChannelPageRules::DeviceChannel(StartDigitalChannel(), index);
        if (!channel) {
            TellUnnumbered(tr("PoE add mode"), true);
            return;
        }
        CRecordSlot<POEAdapterTypeConfig> mode(hub, *channel);
        if (!mode.Read().ok()) {
            m_host.readError(tr("PoE add mode"));
            return;
        }
        mode.Put(dialog->m_struPoeAddMode);
        mode.Stage();
    }
}

void CDeviceChannelsPage::DeleteIPC() {
    CDevConfigUnify* hub = Context().Hub();
    int index = 0;
    if (hub == nullptr || !CurrentIPChannel(index)) {
        return;
    }
    if (CWarnInfoDlg::CheckMessageInfo(tr("Delete Channel"), tr("Are you sure you want to delete channel?"),
                                       m_window) == 0) {
        return;
    }
    const int group = index / IPChannelPageRules::kGroupChannels;
    auto record = std::make_unique<NET_DVR_IPPARACFG_V40>();
    if (!ReadChannelGroup(group, *record)) {
        m_host.readError(tr("IP channel parameters"));
        return;
    }
    IPChannelPageRules::RemoveChannel(*record, index);
    if (StageChannelGroup(group, *record)) {
        m_ui.m_pIPChannelView->RemoveItem(m_ui.m_pIPChannelView->currentIndex().row());
    }
}

bool CDeviceChannelsPage::ReadSelectedChannel(int& index, const NET_DVR_IPPARACFG_V40*& group) {
    if (Context().Hub() == nullptr || !CurrentIPChannel(index)) {
        return false;
    }
    CRecordSlot<IPPramWithGroupConfig>& slot = GroupSlot(index / IPChannelPageRules::kGroupChannels);
    if (!slot.Read(m_bChannelReloadAfterApply).ok()) {
        m_host.readError(tr("IP channel parameters"));
        return false;
    }
    group = &slot.Get();
    return true;
}

const NET_DVR_IPDEVINFO* CDeviceChannelsPage::SelectedReachableCamera(int& index) {
    const NET_DVR_IPPARACFG_V40* group = nullptr;
    if (!ReadSelectedChannel(index, group)) {
        return nullptr;
    }
    if (!IPChannelPageRules::CameraReachable(*group, index)) {
        Context().Inform(m_window, tr("The channel is offline."));
        return nullptr;
    }
    return IPChannelPageRules::Camera(*group, index);
}

QString CDeviceChannelsPage::CurrentIPChannelName() const {
    CTableView* ip = m_ui.m_pIPChannelView;
    return ip->GetText(ip->currentIndex().row(), 1);
}

void CDeviceChannelsPage::OnShowIPCConfig() {
    CDevConfigUnify* hub = Context().Hub();
    int index = 0;
    const NET_DVR_IPDEVINFO* found = SelectedReachableCamera(index);
    if (found == nullptr) {
        return;
    }
    const NET_DVR_IPDEVINFO camera = *found;
    CIPCConfig dialog(m_window);
    dialog.SetTitle(tr("IPC Net Parameter Config"));
    dialog.GetNetAndName(IPChannelPageRules::CameraAddress(camera), IPChannelPageRules::CameraPort(camera),
                         CurrentIPChannelName());
    dialog.ShowIPCInfo();
    if (CModalSeam::ExecDialog(dialog) != 1 || !dialog.m_bNetChanged || !IsSupportIPCNetCfg(m_host.deviceType())) {
        return;
    }
    const std::optional<int> numbered = IPChannelPageRules::DeviceChannel(StartDigitalChannel(), index);
    if (!numbered) {
        TellUnnumbered(tr("IP camera network parameters"), false);
        return;
    }
    const int channel = *numbered;
    CRecordSlot<IPCNetConfig> net(hub, channel);
    net.Put(dialog.m_struIPCNetCfg);
    const bool sent = net.SendCommand().ok();
    hub->RestoreChannel(channel);
    if (sent) {
        OnRefreshIPCamera();
    } else {
        m_host.saveError(tr("IP camera network parameters"));
    }
}

void CDeviceChannelsPage::OnShowIPCPasswordCfg() {
    CDevConfigUnify* hub = Context().Hub();
    int index = 0;
    const NET_DVR_IPDEVINFO* found = SelectedReachableCamera(index);
    if (found == nullptr) {
        return;
    }
    const NET_DVR_IPDEVINFO camera = *found;
    CIPCPawwsord dialog(m_window);
    dialog.SetTitle(tr("IPC Password Config"));
    dialog.ShowIPCInfo(CurrentIPChannelName(), DeviceFieldText(camera.sPassword, true),
                       DeviceFieldText(camera.sUserName, true));
    if (CModalSeam::ExecDialog(dialog) != 1) {
        return;
    }
    const std::string typed = ConvertFromUnicodeQString(dialog.GetNewPassword(), true);
    const QByteArray password(typed.data(), static_cast<int>(typed.size()));
    if (!IPChannelPageRules::PasswordFits(password)) {
        Context().Inform(m_window, CActivedIPCDlg::PasswordRangeHint());
        return;
    }
    const std::optional<int> channel = IPChannelPageRules::DeviceChannel(StartDigitalChannel(), index);
    if (!channel) {
        TellUnnumbered(tr("IP camera password"), false);
        return;
    }
    NET_DVR_IPC_PASSWD record = IPChannelPageRules::PasswordRecord(camera, password);
    CRecordSlot<IPCPassWordConfig> slot(hub, *channel);
    slot.Put(record);
    std::memset(&record, 0, sizeof(record));
    const bool sent = slot.SendCommand().ok();
    // The password leaves no copy behind on the page.
    slot.Clear();
    if (sent) {
        OnRefreshIPCamera();
    } else {
        m_host.saveError(tr("IP camera password"));
    }
}

void CDeviceChannelsPage::OnShowCustomProCfg() {
    CDevConfigUnify* hub = Context().Hub();
    if (hub == nullptr) {
        return;
    }
    auto dialog = std::make_unique<CIPCCustomProtocol>(m_window);
    dialog->SetTitle(tr("Custom Protocol Management"));
    auto protocols = std::make_unique<CRecordSlot<IPCCustomProConfig>>(hub, -1);
    if (!protocols->Read().ok()) {
        m_host.readError(tr("custom protocol"));
        return;
    }
    static_assert(sizeof(dialog->m_struCustomPro) == sizeof(IPCCustomProtocols::entries), "the dialog's protocols");
    std::memcpy(dialog->m_struCustomPro, protocols->Get().entries, sizeof(dialog->m_struCustomPro));
    dialog->ShowCustomProInfo();
    if (CModalSeam::ExecDialog(*dialog) == 1) {
        auto edited = std::make_unique<IPCCustomProtocols>();
        std::memcpy(edited->entries, dialog->m_struCustomPro, sizeof(edited->entries));
        protocols->Put(*edited);
        protocols->Stage();
    }
}

void CDeviceChannelsPage::OnActivedIPC() {
    CDevConfigUnify* hub = Context().Hub();
    int index = 0;
    const NET_DVR_IPPARACFG_V40* group = nullptr;
    if (!ReadSelectedChannel(index, group)) {
        return;
    }
    const NET_DVR_IPDEVINFO* listed = IPChannelPageRules::Camera(*group, index);
    std::optional<NET_DVR_IPDEVINFO> held;
    if (listed != nullptr) {
        held = *listed;
    }
    const NET_DVR_IPDEVINFO* camera = held ? &*held : nullptr;
    CActivedIPCDlg dialog(camera != nullptr ? DeviceFieldText(camera->sUserName, true) : QString(), m_window);
    dialog.SetTitle(tr("Activation"));
    if (CModalSeam::ExecDialog(dialog) != 1) {
        return;
    }
    QString typed;
    bool useOwn = false;
    dialog.GetPassword(typed, useOwn);
    QByteArray password;
    if (useOwn) {
        const std::string bytes = ConvertFromUnicodeQString(typed, false);
        password = QByteArray(bytes.data(), static_cast<int>(bytes.size()));
        if (!IPChannelPageRules::PasswordFits(password)) {
            Context().Inform(m_window, CActivedIPCDlg::PasswordRangeHint());
            return;
        }
    }
    const std::optional<int> channel = IPChannelPageRules::DeviceChannel(StartDigitalChannel(), index);
    if (!channel) {
        password.fill('\0');
        TellUnnumbered(tr("IP camera activation"), false);
        return;
    }
    NET_DVR_ACTIVATE_IPC_PARAM record = IPChannelPageRules::ActivationRecord(*channel, camera, useOwn, password);
    password.fill('\0');
    const bool activated = SendSTDCommand<ActivatedIPCConfig>(hub, record).ok();
    std::memset(&record, 0, sizeof(record));
    if (activated) {
        OnRefreshIPCamera();
    } else {
        m_host.saveError(tr("IP camera activation"));
    }
}

void CDeviceChannelsPage::ReportChannelSaveFailure() { m_host.saveFailed(); }

void CDeviceChannelsPage::TellUnnumbered(const QString& setting, bool get) {
    // No device call was made: the thread's error pair is another call's,
    // so the refusal is told as a failure that recorded no error.
    Context().InformFailureOf(m_window, setting, get);
}

// A group is written only when its record was read; a refused one keeps
// nothing of its edits and the others are still tried.
bool CDeviceChannelsPage::WriteChannelGroups(bool pagedDevice) {
    bool written = true;
    std::vector<bool> read{m_group0.WasRead()};
    for (const auto& entry : m_groups) {
        if (entry.first < 0) {
            continue;
        }
        if (read.size() <= static_cast<size_t>(entry.first)) {
            read.resize(static_cast<size_t>(entry.first) + 1, false);
        }
        read[static_cast<size_t>(entry.first)] = entry.second->WasRead();
    }
    const std::vector<int> groups =
        IPChannelPageRules::GroupsToWrite(read, [this](int group) { return GroupSlot(group).Changed(); });
    for (const int group : groups) {
        CRecordSlot<IPPramWithGroupConfig>& slot = GroupSlot(group);
        if (slot.SendHubCopy().state == ESlotSend::Failed) {
            written = false;
            slot.Reset();
            ReportChannelSaveFailure();
        } else if (pagedDevice) {
            m_paged.ForgetFound();
        }
    }
    return written;
}

void CDeviceChannelsPage::OnClickApplyChannel() { Save(); }

// The groups go out by the page's own rules: the custom protocols first,
// then the PoE modes, the analog channels' question and the groups, each
// read group whose bytes changed, and the reload or the reboot close.
CRecordPage::SPageSent CDeviceChannelsPage::SendSlots() {
    SPageSent outcome;
    CDevConfigUnify* hub = Context().Hub();
    if (m_host.loginId() < 0 || hub == nullptr) {
        return outcome;
    }
    if (!m_ui.m_pProManageBtn->isHidden()) {
        auto protocols = std::make_unique<CRecordSlot<IPCCustomProConfig>>(hub, -1);
        if (protocols->Changed()) {
            if (protocols->SendHubCopy().ok()) {
                // The device names the protocols anew in its list.
                CRecordSlot<IPProtolConfig>(hub, -1).Read(true);
            } else {
                protocols->Reset();
                ReportChannelSaveFailure();
            }
        }
    }
    if (m_host.deviceType() == IPChannelPageRules::kPagedDeviceType) {
        WriteChannelGroups(true);
        ReloadChannelsAfterApply();
        return outcome;
    }
    for (const int channel : m_nicSelectChannels) {
        CRecordSlot<POEAdapterTypeConfig> mode(hub, channel);
        if (mode.Changed() && mode.SendHubCopy().state == ESlotSend::Failed) {
            mode.ResetEveryChannel();
        }
    }
    bool analogChanged = false;
    if (m_group0.WasRead()) {
        CRecordSlot<IPPramWithGroupConfig>& slot0 = m_group0;
        if (slot0.Read().ok()) {
            auto group0 = std::make_unique<NET_DVR_IPPARACFG_V40>(slot0.Get());
            std::vector<bool> enabled;
            CTableView* analog = m_ui.m_pAnalogChannelView;
            for (int row = 0; row < analog->GetRowCount(); ++row) {
                enabled.push_back(analog->GetCheckState(row, 0) == Qt::Checked);
            }
            analogChanged = IPChannelPageRules::StoreAnalog(enabled, *group0);
            if (analogChanged &&
                CWarnInfoDlg::CheckMessageInfo(
                    tr("Information"),
                    tr("Modifying analog channel will take effect after rebooting device, are you sure?"),
                    m_window) == 0) {
                return outcome;
            }
            slot0.Put(*group0);
            slot0.Stage();
        }
    }
    // The host hears of the reboot only once every group is on the device.
    if (WriteChannelGroups(false) && analogChanged) {
        m_host.closeRebooted();
        return outcome;
    }
    ReloadChannelsAfterApply();
    return outcome;
}

// The operator was told of the groups that could not be read when the page
// was entered; the reload after a save shows what is there without asking
// again.
void CDeviceChannelsPage::ReloadChannelsAfterApply() {
    m_bChannelReloadAfterApply = true;
    m_host.revisit();
    m_bChannelReloadAfterApply = false;
}

void CDeviceChannelsPage::FillPaged(bool groupRead) {
    // An unread group 0 shows no channel.
    auto group0 = std::make_unique<NET_DVR_IPPARACFG_V40>();
    if (groupRead) {
        *group0 = m_group0.Get();
    }
    // Over what the visit made of the third column.
    CTableView* ip = m_ui.m_pIPChannelView;
    ip->SetHeaderLabel(2, tr("Record Type"));
    ip->setColumnWidth(1, 200);
    const auto ability = m_abilities.find(group0->lStartDigitalChan);
    ip->setColumnHidden(2,
                        ability == m_abilities.end() || !ability->second.channelRecordStatus.recordStatus.m_bCapable);

    m_paged.Start(*group0, groupRead);
}

void CDeviceChannelsPage::OnGetIPParaChannel(int iState, int iGroup) { m_paged.OnGroup(iState, iGroup); }

void CDeviceChannelsPage::OnCVRPageChanged(int iValue) {
    if (m_host.deviceType() == IPChannelPageRules::kPagedDeviceType) {
        m_paged.ShowPage(iValue);
    }
}

CDeviceChannelsPage::~CDeviceChannelsPage() { StopReader(); }

// The reader works through the hub: it is stopped and waited for, and
// nothing it found after this reaches the page.
void CDeviceChannelsPage::StopReader() { m_paged.Stop(); }

void CDeviceChannelsPage::Reset() {
    m_groups.clear();
    ForgetSlots();
    m_pendingReadError.reset();
    m_paged.Reset();
}

}  // namespace YKConfig
