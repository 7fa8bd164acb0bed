#include "system/CDeviceUsersPage.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

#include <QItemSelectionModel>
#include <QModelIndex>
#include <QPushButton>

#include "CDevConfigUnify.h"
#include "CWarnInfoDlg.h"
#include "FormPageTakeOver.h"
#include "Public/CModalSeam.h"
#include "Public/Table/CTableView.h"
#include "RecordSlot.h"
#include "YKRemOutputDebug.h"
#include "ipc/IPChannelPageRules.h"
#include "system/CRemoteUser.h"
#include "system/DeviceUserPageRules.h"
#include "ui_DeviceWndConfig.h"

namespace YKConfig {

CDeviceUsersPage::SWidgets CDeviceUsersPage::WidgetsOf(const Ui_DeviceWndConfig& ui) {
    return SWidgets{ui.m_pPageUser, ui.m_pUserTreeView, ui.m_pUserAddBtn, ui.m_pUserModifyBtn, ui.m_pUserRemoveBtn};
}

CDeviceUsersPage::CDeviceUsersPage(QWidget* window, const SWidgets& widgets, SHost host)
    : CRecordPage(nullptr, false, false, false, false, true),
      m_window(window),
      m_widgets(widgets),
      m_host(std::move(host)),
      m_table(AddSlot<UserRightV40>(DeviceUserPageRules::kUserTableKey)) {
    TakeFormPage(*this, m_widgets.page);
    CTableView* list = m_widgets.list;
    list->SetHeaderLabels(
        {tr("User Name"), tr("Priority"), tr(" IP Address"), tr(" Physical Address"), tr("Password Security")});
    list->setColumnWidth(0, 100);
    // A MAC address shown whole.
    list->setColumnWidth(3, 130);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_widgets.modify->setEnabled(false);
    m_widgets.remove->setEnabled(false);
    QObject::connect(m_widgets.add, &QPushButton::clicked, m_window, [this] { Add(); });
    QObject::connect(m_widgets.modify, &QPushButton::clicked, m_window, [this] { Modify(); });
    QObject::connect(m_widgets.remove, &QPushButton::clicked, m_window, [this] { Delete(); });
    QObject::connect(list, &QAbstractItemView::doubleClicked, m_window, [this](const QModelIndex&) { Modify(); });
    QObject::connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, m_window,
                     [this](const QItemSelection&, const QItemSelection&) { SelectionChanged(); });
}

void CDeviceUsersPage::Clear() {
    m_widgets.list->clearSelection();
    m_widgets.list->Clear();
}

void CDeviceUsersPage::Reset() {
    m_allUsersView = false;
    m_ownSlot = -1;
    ForgetSlots();
}

// Only a table this visit could read is edited: a slot chosen from an
// unread table would overwrite an account the list never showed.
std::unique_ptr<NET_DVR_USER_V40> CDeviceUsersPage::ReadTable() {
    if (Context().Hub() == nullptr || !m_table.WasRead() || !m_table.Read().ok()) {
        return nullptr;
    }
    std::unique_ptr<NET_DVR_USER_V40> table(new (std::nothrow) NET_DVR_USER_V40(m_table.Get()));
    return table;
}

void CDeviceUsersPage::PutTable(const NET_DVR_USER_V40& table) {
    m_table.Put(table);
    m_table.Stage();
}

bool CDeviceUsersPage::ReadDevice(NET_DVR_DEVICECFG_V40& device) {
    m_device.Bind(Context().Hub());
    if (Context().Hub() == nullptr || !m_device.Read().ok()) {
        std::memset(&device, 0, sizeof(device));
        return false;
    }
    device = m_device.Get();
    return true;
}

std::optional<int> CDeviceUsersPage::SendTable() {
    if (Context().Hub() == nullptr) {
        return std::nullopt;
    }
    switch (m_table.SendHubCopy().state) {
        case ESlotSend::Sent:
            return 1;
        case ESlotSend::Failed:
            return 0;
        default:
            return std::nullopt;
    }
}

void CDeviceUsersPage::DropEdits() { m_table.Reset(); }

ZUL_BOOL CDeviceUsersPage::Read() { return ShowWnd() ? TRUE : FALSE; }

// Every visit asks again, so a failed load leaves nothing to edit, whatever
// an earlier visit read.
bool CDeviceUsersPage::ShowWnd() {
    ForgetSlots();
    return CRecordPage::ShowWnd();
}

void CDeviceUsersPage::ShowForm() {
    std::unique_ptr<NET_DVR_USER_V40> table(new (std::nothrow) NET_DVR_USER_V40(m_table.Get()));
    if (table != nullptr) {
        Show(*table);
    }
}

void CDeviceUsersPage::SetRow(int row, const NET_DVR_USER_INFO_V40& user, int slot, bool justAdded) {
    const DeviceUserPageRules::SCells cells = DeviceUserPageRules::Cells(user, slot, m_allUsersView, justAdded);
    CTableView* list = m_widgets.list;
    list->SetText(row, 0, cells.name);
    list->SetText(row, 1, cells.level);
    list->SetText(row, 2, cells.address);
    list->SetText(row, 3, cells.mac);
    list->SetText(row, 4, cells.security);
}

void CDeviceUsersPage::Show(tagNET_DVR_USER_V40& table) {
    CTableView* list = m_widgets.list;
    list->clearSelection();
    list->Clear();
    CDevConfigUnify* hub = Context().Hub();
    const DeviceUserPageRules::SView view =
        DeviceUserPageRules::View(table, hub != nullptr ? hub->GetUserName() : nullptr);
    m_allUsersView = view.allUsers;
    m_ownSlot = view.ownSlot;
    if (!view.allUsers) {
        m_widgets.add->setEnabled(false);
        SetRow(list->AddBottomLevelItem(), table.struUser[view.ownSlot], view.ownSlot, false);
    } else {
        m_widgets.add->setEnabled(true);
        for (int slot = 0; slot < DeviceUserPageRules::kSlots; ++slot) {
            if (DeviceUserPageRules::SlotUsed(table.struUser[slot])) {
                SetRow(list->AddBottomLevelItem(), table.struUser[slot], slot, false);
            }
        }
    }
    m_widgets.modify->setEnabled(false);
    m_widgets.remove->setEnabled(false);
}

void CDeviceUsersPage::SelectionChanged() {
    CTableView* list = m_widgets.list;
    const QModelIndex current = list->selectionModel()->currentIndex();
    if (!current.isValid()) {
        m_widgets.modify->setEnabled(false);
        m_widgets.remove->setEnabled(false);
        return;
    }
    const DeviceUserPageRules::SButtons buttons =
        DeviceUserPageRules::SelectionButtons(m_allUsersView, list->GetText(current.row(), 0), m_host.guestUser());
    m_widgets.modify->setEnabled(buttons.modify);
    m_widgets.remove->setEnabled(buttons.remove);
}

int CDeviceUsersPage::CurrentRow() const {
    const QModelIndex current = m_widgets.list->currentIndex();
    if (current.row() < 0 || current.column() < 0 || current.model() == nullptr) {
        return -1;
    }
    return current.row();
}

bool CDeviceUsersPage::RunDialog(CRemoteUser& dialog, const NET_DVR_USER_V40& table,
                                 const NET_DVR_DEVICECFG_V40& device) {
    CDevConfigUnify* hub = Context().Hub();
    dialog.SetTitle(tr("User Privilege"));
    *dialog.m_struUserCfg = table;
    dialog.m_byChanNum = device.byChanNum;
    dialog.m_wDevType = device.wDevType;
    // Tens of kilobytes each: on the heap. A group that cannot be read is
    // handed zero.
    const auto groupRecord = [hub](int group) {
        auto slot = std::make_unique<CRecordSlot<IPPramWithGroupConfig>>(hub, group);
        slot->Read();
        return slot;
    };
    const auto first = groupRecord(0);
    const int groups = std::max(IPChannelPageRules::GroupCount(first->Get()), 1);
    dialog.m_vecIPParaCfg.push_back(first->Get());
    for (int group = 1; group < groups; ++group) {
        dialog.m_vecIPParaCfg.push_back(groupRecord(group)->Get());
    }
    dialog.SetDevConfigUnify(hub);
    dialog.ShowRemoteUserInfo();
    return CModalSeam::ExecDialog(dialog) == 1;
}

void CDeviceUsersPage::Add() {
    CDevConfigUnify* hub = Context().Hub();
    if (hub == nullptr) {
        return;
    }
    std::unique_ptr<NET_DVR_USER_V40> table = ReadTable();
    if (table == nullptr) {
        Context().Inform(m_window, tr("Get user information fail."));
        return;
    }
    NET_DVR_DEVICECFG_V40 device;
    if (!ReadDevice(device)) {
        Context().Inform(m_window, tr("Get device information fail."));
        return;
    }
    const int used = DeviceUserPageRules::UsedSlots(*table);
    m_userAbility = hub->GetUserAbility();
    const int slot = DeviceUserPageRules::AddSlot(*table, m_userAbility, m_widgets.list->GetRowCount());
    if (slot < 0) {
        Context().Inform(m_window, tr("User number already achieved maximum."));
        return;
    }
    auto dialog = std::make_unique<CRemoteUser>(m_window);
    dialog->m_nOperType = CRemoteUser::kAddUser;
    dialog->m_bSupportPriority = DeviceUserPageRules::LevelsOffered(*table);
    if (!RunDialog(*dialog, *table, device)) {
        return;
    }
    YK_REM_OutputDebug(YK_REM_LOG_INFO, "iRowCounts:%d, iNextUser:%d", used, slot);
    table->struUser[slot] = dialog->m_struUserInfo;
    dialog.reset();
    PutTable(*table);
    if (m_host.apply() != 0) {
        SetRow(m_widgets.list->AddBottomLevelItem(), table->struUser[slot], slot, true);
    } else {
        m_host.resetSaveResults();
    }
}

void CDeviceUsersPage::Modify() {
    CDevConfigUnify* hub = Context().Hub();
    const int row = CurrentRow();
    std::unique_ptr<NET_DVR_USER_V40> table = ReadTable();
    if (hub == nullptr || row < 0 || table == nullptr) {
        return;
    }
    int slot = m_ownSlot;
    if (m_allUsersView) {
        slot = DeviceUserPageRules::SlotOfRowName(*table, m_widgets.list->GetText(row, 0));
    }
    if (slot < 0 || slot >= DeviceUserPageRules::kSlots) {
        return;
    }
    NET_DVR_USER_INFO_V40& user = table->struUser[slot];
    const bool own = DeviceUserPageRules::LoginSlot(*table, hub->GetUserName()) == slot;
    std::unique_ptr<NET_DVR_USER_INFO_V40> before(own ? new NET_DVR_USER_INFO_V40(user) : nullptr);
    NET_DVR_DEVICECFG_V40 device;
    ReadDevice(device);
    auto dialog = std::make_unique<CRemoteUser>(m_window);
    dialog->m_nOperType = DeviceUserPageRules::ModifyMode(m_allUsersView, slot, user.byPriority);
    dialog->m_struUserInfo = user;
    if (!RunDialog(*dialog, *table, device)) {
        return;
    }
    user = dialog->m_struUserInfo;
    dialog.reset();
    PutTable(*table);
    if (m_host.apply() == 0) {
        m_host.resetSaveResults();
        return;
    }
    // The login's own account changed: the device drops the login.
    if (before != nullptr && std::memcmp(before.get(), &user, sizeof(user)) != 0) {
        m_host.closeWindow(hub->GetHandle());
        return;
    }
    SetRow(row, user, slot, false);
}

void CDeviceUsersPage::Delete() {
    CDevConfigUnify* hub = Context().Hub();
    const int row = CurrentRow();
    std::unique_ptr<NET_DVR_USER_V40> table = ReadTable();
    if (hub == nullptr || row < 0 || table == nullptr) {
        return;
    }
    const int slot = DeviceUserPageRules::SlotOfRowName(*table, m_widgets.list->GetText(row, 0));
    if (slot < 0) {
        return;
    }
    if (DeviceUserPageRules::DeleteRefused(table->struUser[slot].byPriority)) {
        Context().Inform(m_window, tr("Can not delete administrator."));
        return;
    }
    if (CWarnInfoDlg::CheckMessageInfo(tr("Delete User"), tr("Are you sure you want to delete this user ?"),
                                       m_window) == 0) {
        return;
    }
    const bool own = DeviceUserPageRules::LoginSlot(*table, hub->GetUserName()) == slot;
    DeviceUserPageRules::ClearSlot(table->struUser[slot]);
    PutTable(*table);
    if (m_host.apply() == 0) {
        m_host.resetSaveResults();
        return;
    }
    if (own) {
        m_host.closeWindow(hub->GetHandle());
    } else {
        m_widgets.list->RemoveItem(row);
    }
}

}  // namespace YKConfig
