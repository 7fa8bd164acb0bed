#include "decoder/CDecoderUsers.h"

#include <cstring>
#include <new>

#include <QItemSelectionModel>
#include <QPushButton>

#include "CDevConfigUnify.h"
#include "CWarnInfoDlg.h"
#include "Public/CModalSeam.h"
#include "Public/Table/CTableView.h"
#include "RecordSlot.h"
#include "YKRemOutputDebug.h"
#include "system/CRemoteUser.h"
#include "system/RemoteUserRules.h"
#include "ui_DecoderUsers.h"

namespace YKConfig {

CDecoderUsers::CDecoderUsers(QWidget* parent)
    : CDecoderPage(parent), m_ui(std::make_unique<Ui_DecoderUsersPage>()), m_users(AddSlot<UserRight>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    CTableView* users = m_ui->m_pUserTreeView;
    users->SetHeaderLabels({tr("User name"), tr("Priority"), tr(" IP Address"), tr(" Physical Address")});
    users->setColumnWidth(0, 100);
    connect(m_ui->m_pUserAddBtn, &QPushButton::clicked, this, &CDecoderUsers::AddRemoteUser);
    connect(m_ui->m_pUserModifyBtn, &QPushButton::clicked, this, &CDecoderUsers::ModifyRemoteUser);
    connect(m_ui->m_pUserRemoveBtn, &QPushButton::clicked, this, &CDecoderUsers::DeleteRemoteUser);
    connect(users, &QAbstractItemView::doubleClicked, this, &CDecoderUsers::ModifyRemoteUser);
    connect(users->selectionModel(), &QItemSelectionModel::selectionChanged, this, &CDecoderUsers::OnSelectionChanged);
}

CDecoderUsers::~CDecoderUsers() = default;

const NET_DVR_USER_V30& CDecoderUsers::Users() const { return m_users.Get(); }

QString CDecoderUsers::ReadFailureName() const { return tr("user parameters"); }

bool CDecoderUsers::ShowWnd() {
    const bool read = CDecoderPage::ShowWnd();
    // An unreadable table shows as an empty one, which leaves the
    // logged-in account no operation.
    if (!m_users.WasRead()) {
        ShowUsers();
    }
    return read;
}

QByteArray CDecoderUsers::LoginNameBytes() const {
    const CDevConfigUnify* hub = Context().Hub();
    const char* name = hub != nullptr ? hub->GetUserName() : nullptr;
    return QByteArray(name != nullptr ? name : "").left(DecoderConfigRules::kUserNameBytes);
}

void CDecoderUsers::SetUserRow(int row, const NET_DVR_USER_INFO_V30& user, int slot, bool afterEdit, bool justAdded) {
    CTableView* list = m_ui->m_pUserTreeView;
    list->SetText(row, 0, DecoderConfigRules::UserNameText(user));
    list->SetText(row, 1, DecoderConfigRules::LevelText(user.byPriority, slot, justAdded));
    list->SetText(row, 2, DecoderConfigRules::AddressText(user, afterEdit));
    list->SetText(row, 3, DecoderConfigRules::MacText(user));
}

void CDecoderUsers::ShowUsers() {
    CTableView* list = m_ui->m_pUserTreeView;
    list->clearSelection();
    list->Clear();
    const NET_DVR_USER_V30& table = m_users.Get();
    const DecoderConfigRules::SUserView view = DecoderConfigRules::UserView(table, LoginNameBytes());
    m_allUsersView = view.allUsers;
    m_ownUserIndex = view.ownSlot;
    m_ui->m_pUserAddBtn->setEnabled(view.allUsers);
    m_ui->m_pUserModifyBtn->setEnabled(false);
    m_ui->m_pUserRemoveBtn->setEnabled(false);
    if (!view.allUsers) {
        if (view.ownSlot >= 0) {
            SetUserRow(list->AddBottomLevelItem(), table.struUser[view.ownSlot], view.ownSlot, false, false);
        }
        return;
    }
    for (int slot = 0; slot < DecoderConfigRules::kUserSlots; ++slot) {
        if (DecoderConfigRules::SlotUsed(table.struUser[slot])) {
            SetUserRow(list->AddBottomLevelItem(), table.struUser[slot], slot, false, false);
        }
    }
}

int CDecoderUsers::CurrentUserRow() const {
    const QModelIndex current = m_ui->m_pUserTreeView->currentIndex();
    if (!current.isValid() || current.row() >= m_ui->m_pUserTreeView->GetRowCount()) {
        return -1;
    }
    return current.row();
}

void CDecoderUsers::OnSelectionChanged() {
    const int row = CurrentUserRow();
    if (row < 0) {
        m_ui->m_pUserModifyBtn->setEnabled(false);
        m_ui->m_pUserRemoveBtn->setEnabled(false);
        return;
    }
    m_ui->m_pUserModifyBtn->setEnabled(true);
    m_ui->m_pUserRemoveBtn->setEnabled(
        DecoderConfigRules::RemoveOffered(m_allUsersView, m_ui->m_pUserTreeView->GetText(row, 0)));
}

std::unique_ptr<NET_DVR_USER_V30> CDecoderUsers::ReadHubUsers() {
    if (Context().Hub() == nullptr || !m_users.Read().ok()) {
        return nullptr;
    }
    // On the heap: the table is 25 kilobytes.
    return std::unique_ptr<NET_DVR_USER_V30>(new (std::nothrow) NET_DVR_USER_V30(m_users.Get()));
}

bool CDecoderUsers::RunUserDialog(CRemoteUser& dialog, const NET_DVR_USER_V30& table,
                                  const NET_DVR_DEVICECFG_V40& device) {
    CDevConfigUnify* hub = Context().Hub();
    dialog.SetTitle(tr("User Privilege"));
    RemoteUserRules::TableFromV30(table, *dialog.m_struUserCfg);
    dialog.m_wDevType = device.wDevType;
    dialog.m_byChanNum = device.byChanNum;
    // On the heap: the channel record is 50 kilobytes. One the hub cannot
    // read is handed over empty.
    std::unique_ptr<CRecordSlot<IPParamConfig>> channels(new (std::nothrow) CRecordSlot<IPParamConfig>(hub, -1));
    if (channels == nullptr) {
        return false;
    }
    channels->Read();
    dialog.m_vecIPParaCfg.push_back(channels->Get());
    dialog.SetDevConfigUnify(hub);
    dialog.ShowRemoteUserInfo();
    return CModalSeam::ExecDialog(dialog) == 1;
}

int CDecoderUsers::WriteUsers(bool report) {
    const CDevConfigUnify* hub = Context().Hub();
    if (hub == nullptr || hub->GetUserID() < 0 || !m_users.Changed()) {
        return 0;
    }
    if (m_users.SendHubCopy().ok()) {
        return 0;
    }
    // The device refused: the hub's copy is the device's again, and so is
    // the page's.
    m_users.Reset();
    m_users.Read();
    if (report) {
        ShowSaveFailure();
    }
    return 1;
}

bool CDecoderUsers::WriteTable(const NET_DVR_USER_V30& table) {
    m_users.Put(table);
    if (!m_users.Stage()) {
        ShowSaveFailure();
        return false;
    }
    return WriteUsers(true) == 0;
}

void CDecoderUsers::AddRemoteUser() {
    CDevConfigUnify* hub = Context().Hub();
    // Only an administrator adds accounts; the device decides as well.
    if (hub == nullptr || !m_allUsersView) {
        return;
    }
    std::unique_ptr<NET_DVR_USER_V30> table = ReadHubUsers();
    if (table == nullptr) {
        Context().Inform(this, tr("Get user information fail."));
        return;
    }
    CRecordSlot<SoftHardwareConfig> device(hub, -1);
    if (!device.Read().ok()) {
        Context().Inform(this, tr("Get device information fail."));
        return;
    }
    const int used = DecoderConfigRules::UsedSlots(*table);
    const int slot = DecoderConfigRules::AddSlot(*table, hub->GetUserAbility(), m_ui->m_pUserTreeView->GetRowCount());
    if (slot < 0) {
        Context().Inform(this, tr("User number already achieved maximum."));
        return;
    }
    auto dialog = std::make_unique<CRemoteUser>(window());
    dialog->m_nOperType = CRemoteUser::kAddUser;
    dialog->m_bSupportPriority = DecoderConfigRules::LevelsOffered(*table);
    if (!RunUserDialog(*dialog, *table, device.Get())) {
        return;
    }
    YK_REM_OutputDebug(YK_REM_LOG_INFO, "iRowCounts:%d, iNextUser:%d", used, slot);
    NET_DVR_USER_INFO_V30& user = table->struUser[slot];
    std::memset(&user, 0, sizeof(user));
    RemoteUserRules::RecordToV30(dialog->m_struUserInfo, user);
    dialog.reset();
    if (!WriteTable(*table)) {
        return;
    }
    SetUserRow(m_ui->m_pUserTreeView->AddBottomLevelItem(), user, slot, true, true);
}

void CDecoderUsers::ModifyRemoteUser() {
    CDevConfigUnify* hub = Context().Hub();
    const int row = CurrentUserRow();
    std::unique_ptr<NET_DVR_USER_V30> table = hub != nullptr && row >= 0 ? ReadHubUsers() : nullptr;
    if (table == nullptr) {
        return;
    }
    int slot = m_ownUserIndex;
    int mode = CRemoteUser::kModifyOwnAccount;
    if (m_allUsersView) {
        slot = DecoderConfigRules::SlotOfRowName(*table, m_ui->m_pUserTreeView->GetText(row, 0));
        if (slot < 0) {
            return;
        }
        mode = DecoderConfigRules::ModifyMode(true, slot, table->struUser[slot].byPriority);
    }
    if (slot < 0 || slot >= DecoderConfigRules::kUserSlots) {
        return;
    }
    NET_DVR_USER_INFO_V30& user = table->struUser[slot];
    const bool own = DecoderConfigRules::SlotOfName(*table, LoginNameBytes()) == slot;
    const NET_DVR_USER_INFO_V30 before = user;
    // Parameters the hub cannot read reach the dialog as zeros.
    CRecordSlot<SoftHardwareConfig> device(hub, -1);
    device.Read();
    auto dialog = std::make_unique<CRemoteUser>(window());
    dialog->m_nOperType = mode;
    RemoteUserRules::RecordFromV30(user, dialog->m_struUserInfo);
    if (!RunUserDialog(*dialog, *table, device.Get())) {
        return;
    }
    RemoteUserRules::RecordToV30(dialog->m_struUserInfo, user);
    dialog.reset();
    if (!WriteTable(*table)) {
        return;
    }
    // The login's own account changed: the device drops the login.
    if (own && std::memcmp(&before, &user, sizeof(user)) != 0) {
        Context().CloseWindow(kRebooted);
        return;
    }
    SetUserRow(row, user, slot, true, false);
}

void CDecoderUsers::DeleteRemoteUser() {
    CDevConfigUnify* hub = Context().Hub();
    const int row = CurrentUserRow();
    // Only an administrator removes accounts; the device decides as well.
    std::unique_ptr<NET_DVR_USER_V30> table = hub != nullptr && row >= 0 && m_allUsersView ? ReadHubUsers() : nullptr;
    if (table == nullptr) {
        return;
    }
    const int slot = DecoderConfigRules::SlotOfRowName(*table, m_ui->m_pUserTreeView->GetText(row, 0));
    if (slot < 0) {
        return;
    }
    if (table->struUser[slot].byPriority == DecoderConfigRules::kLevelAdministrator) {
        Context().Inform(this, tr("Can not delete administrator."));
        return;
    }
    if (CWarnInfoDlg::CheckMessageInfo(tr("Delete User"), tr("Are you sure you want to delete this user ?"), this) ==
        0) {
        return;
    }
    const bool own = DecoderConfigRules::SlotOfName(*table, LoginNameBytes()) == slot;
    DecoderConfigRules::ClearUser(table->struUser[slot]);
    if (!WriteTable(*table)) {
        return;
    }
    if (own) {
        Context().CloseWindow(kRebooted);
        return;
    }
    m_ui->m_pUserTreeView->RemoveItem(row);
}

}  // namespace YKConfig
