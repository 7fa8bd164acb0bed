/*
 * Runs a page with two halves: a table of the panel's network users, edited through a modal
 * dialog, and a form for one keypad user at a time. ShowWnd loads the network users into m_users,
 * resets the widgets, then fills them and connects the signals. Add, modify and delete all work on
 * m_users, where an element's position plus m_firstNumber is the user number on the panel. The
 * keypad half goes through the m_keypad slot instead, whose record number follows the type and
 * index boxes. The rules themselves come from AlarmHostUserRules; this class moves data between
 * them, the widgets and the panel.
 */
#include "system/CAlarmDeviceUserData.h"

#include <QHeaderView>
#include <QRegExp>
#include <QRegExpValidator>

#include "request/CCapabilityApp.h"
#include "CDevConfigUnify.h"
#include "CWarnInfoDlg.h"
#include "Message/CErrorInfoMgr.h"
#include "Public/CModalSeam.h"
#include "Public/DeviceFieldText.h"
#include "Public/Validator/CRegExpValidator.h"
#include "RecordSlot.h"
#include "YKConfigPageHelper.h"
#include "common/AlarmHostPageHelper.h"
#include "common/AlarmHostPageSteps.h"
#include "system/AlarmHostUserRules.h"
#include "system/CRemoteUserNetAlarm.h"
#include "ui_DlgUserData.h"
#include "common/CAlarmDeviceAbilityHelper.h"

namespace YKConfig {

namespace {

using AlarmHostspace::tagAlarmDeviceNetUser;

// Stored as the item's data in the type box; InstallerShown compares against it, while "Common
// User" carries 0.
constexpr int kUserPageInstaller = 1;  // "Super User" in "User Type:"

}  // namespace

// The slot gets callbacks rather than a fixed number, so it follows whatever the boxes show. Both
// callbacks read widgets, so they must not run before setupUi has created them.
CAlarmDeviceUserData::CAlarmDeviceUserData(QWidget* parent)
    : CRecordPage(parent, false, false, false, false, true),
      m_ui(std::make_unique<Ui_DlgUserData>()),
      m_keypad(AddPointSlot<OperateUserConfig>([this] { return KeypadNumber(); }, [this] { return KeypadPicked(); })) {
    m_ui->setupUi(GetSetUpUiWidget());
    m_ui->m_pEdtUserName->setValidator(new CRegExpValidator(AlarmHostUserRules::kNameBytes, m_ui->m_pEdtUserName));
}

// Defined here because the unique_ptr needs the complete Ui_DlgUserData to delete it, and this is
// where its header is included.
CAlarmDeviceUserData::~CAlarmDeviceUserData() = default;

QPushButton* CAlarmDeviceUserData::ApplyButton() { return m_ui->m_pBtnConfig; }

// The order matters: InitUIControl needs the keypad user counts and InitUIData the user list, both
// from InitData, and InitUIData connects the signals that InitUIControl has cut. That also lets
// the page be shown repeatedly.
bool CAlarmDeviceUserData::ShowWnd() {
    InitData();
    InitUIControl();
    InitUIData();
    setVisible(true);
    return true;
}

int CAlarmDeviceUserData::GetFreeUserIndex() const { return AlarmHostUserRules::GetFreeUserIndex(m_users); }

void CAlarmDeviceUserData::InitData() {
    CDevConfigUnify* hub = Context().Hub();
    if (hub == nullptr) {
        return;
    }
    m_loginId = hub->GetUserID();
    const char* name = hub->GetUserName();
    // Cut to the 32 bytes a record's name field holds, because the login's own record is found by
    // comparing the names byte for byte.
    m_loginName = QByteArray(name != nullptr ? name : "").left(AlarmHostUserRules::kNameBytes);
    // Set before the capability request, so a failed request leaves the login a guest and Add
    // disabled.
    m_loginType = AlarmHostspace::kLoginGuest;
    UserAbility ability;
    unsigned int error = 0;
    if (!CCapabilityApp::GetUserAbility(ability, error, m_loginId, "")) {
        return;
    }
    m_users.clear();
    m_ownIndex = -1;
    bool ownIsAdministrator = false;
    const AlarmhostPermission& permission = ability.alarmhostPermission;
    // An inverted range, with the maximum below the minimum, yields no users rather than a
    // meaningless count.
    if (permission.m_bCapable && permission.netUserNo.m_bCapable &&
        permission.netUserNo.m_nMax >= permission.netUserNo.m_nMin) {
        m_firstNumber = static_cast<int>(permission.netUserNo.m_nMin);
        // Each number is a read on this thread: a range past what the
        // panel can hold is the document's error, told by the window.
        const int count = CAlarmDeviceAbilityHelper::CountNetUsers(permission.netUserNo);
        for (int index = 0; index < count; ++index) {
            CRecordSlot<NetUserConfig> slot =
                hub->Record<NetUserConfig>(AlarmHostUserRules::UserNumber(m_firstNumber, index));
            const SSlotReadResult read = slot.Read();
            // An error code is passed on only for error kind 1; other failures pass 0. LoadUser
            // therefore marks a number refused with code 2 or 13 as in use, while a failure of
            // another kind leaves it as a free record.
            const AlarmHostUserRules::SLoaded loaded = AlarmHostUserRules::LoadUser(
                index, read.ok(), read.errorKind == 1 ? read.errorCode : 0, slot.Get(), m_loginName);
            // The level in the login's own record decides whether it counts as an administrator,
            // so the login type can only be settled after the loop.
            if (loaded.own) {
                m_ownIndex = index;
                ownIsAdministrator = loaded.user.struUser.byUserType == 1;
            }
            // Unreadable numbers are added too, which keeps each element's position equal to its
            // index. With a first number of 1, the element at position 3 stays user number 4.
            m_users.push_back(loaded.user);
        }
    }
    m_loginType = AlarmHostUserRules::LoginType(ownIsAdministrator, m_loginName);
    if (const CAlarmDeviceAbilityHelper* counts = hub->GetAlarmDevAbilityHepler()) {
        m_installers = counts->GetInstallUserNum();
        m_operators = counts->GetOperatorUserNum();
    }
}

// Cuts the connections before touching the boxes: clearing and filling them emits
// currentIndexChanged, which would run the handlers on half-filled lists. Without the cut, showing
// the page a second time would also connect each button twice, and one click on Add would open two
// dialogs in turn.
void CAlarmDeviceUserData::InitUIControl() {
    for (QPushButton* button : {m_ui->m_pBtnAdd, m_ui->m_pBtnModify, m_ui->m_pBtnDelete, m_ui->m_pBtnConfig}) {
        disconnect(button, &QPushButton::clicked, this, nullptr);
    }
    CTableView* table = m_ui->m_pTableviewUser;
    disconnect(table, &QAbstractItemView::doubleClicked, this, nullptr);
    if (table->selectionModel() != nullptr) {
        disconnect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this, nullptr);
    }
    disconnect(m_ui->m_pCboUserType, QOverload<int>::of(&QComboBox::currentIndexChanged), this, nullptr);
    disconnect(m_ui->m_pCboUserIndex, QOverload<int>::of(&QComboBox::currentIndexChanged), this, nullptr);

    table->SetHeaderLabels({tr("User name"), tr("Priority"), tr(" IP Address"), tr(" Physical Address")});
    table->setColumnWidth(0, 100);
    // Wide enough for a level's name and a whole dotted address.
    table->setColumnWidth(1, 110);
    table->setColumnWidth(2, 130);

    m_ui->m_pCboUserType->clear();
    // The first item added to an empty box becomes the current one, so the page opens on the
    // operators.
    m_ui->m_pCboUserType->addItem(tr("Common User"), 0);
    m_ui->m_pCboUserType->addItem(tr("Super User"), kUserPageInstaller);
    m_ui->m_pCboUserIndex->clear();
    // Operators carry the numbers from 1 up as item data, since 0 is the installer's. Without
    // operators the box stays empty and its current index is -1, which KeypadPicked checks.
    for (int n = 1; n <= m_operators; ++n) {
        m_ui->m_pCboUserIndex->addItem(tr("User") + QString::number(n), n);
    }
    m_ui->m_pCboUserRight->clear();
    for (const AlarmHostUserRules::SPermission& permission : AlarmHostUserRules::Permissions()) {
        m_ui->m_pCboUserRight->addItem(permission.text, permission.value);
    }
    // Hides the whole keypad half when the panel has no keypad users. Otherwise everything is
    // shown here, and OnUserTypeChanged later hides what the installer has no use for.
    const bool keypad = AlarmHostUserRules::ShowsKeypad(m_installers, m_operators);
    for (QWidget* widget : std::initializer_list<QWidget*>{
             m_ui->m_pLblNetUser, m_ui->m_pLineNetUser, m_ui->m_pLblKBUser, m_ui->m_pLineKBUser, m_ui->m_pLblUserType,
             m_ui->m_pCboUserType, m_ui->m_pLblUserIndex, m_ui->m_pCboUserIndex, m_ui->m_pLblUserName,
             m_ui->m_pEdtUserName, m_ui->m_pLblPWD, m_ui->m_pEdtPWD, m_ui->m_pLblUserRight, m_ui->m_pCboUserRight,
             m_ui->m_pBtnConfig}) {
        widget->setVisible(keypad);
    }
}

void CAlarmDeviceUserData::ShowRow(int row, const NET_DVR_ALARM_DEVICE_USER& user) {
    const AlarmHostUserRules::SRow shown = AlarmHostUserRules::RowOf(user);
    CTableView* table = m_ui->m_pTableviewUser;
    // This cell is also the key by which CurrentRecord finds the record again, so it has to hold
    // exactly the name text that RowOf gives.
    table->SetText(row, 0, shown.name);
    table->SetText(row, 1, shown.level);
    table->SetText(row, 2, shown.ip);
    table->SetText(row, 3, shown.mac);
}

void CAlarmDeviceUserData::InitUIData() {
    const bool manages = AlarmHostUserRules::AddDeleteEnabled(m_loginType);
    m_ui->m_pBtnAdd->setEnabled(manages);
    m_ui->m_pBtnDelete->setEnabled(manages);
    CTableView* table = m_ui->m_pTableviewUser;
    table->Clear();
    for (const tagAlarmDeviceNetUser& user : m_users) {
        // Records may be left out, so a table row is not a list index: if index 1 is hidden, row 1
        // may show index 2.
        if (AlarmHostUserRules::ShowsRow(user, m_loginType, m_ownIndex)) {
            ShowRow(table->AddBottomLevelItem(), user.struUser);
        }
    }
    if (table->GetRowCount() > 0) {
        table->setCurrentIndex(table->model()->index(0, 0));
    }
    // The signals are not connected yet, so both handlers are called by hand to bring the buttons
    // and the keypad form into line with the first selection. OnUserTypeChanged only checks that
    // its argument is not negative and reads the type from the box.
    OnUserModeSelectionChanged(QItemSelection(), QItemSelection());
    OnUserTypeChanged(0);

    connect(m_ui->m_pBtnAdd, &QPushButton::clicked, this, &CAlarmDeviceUserData::OnAddRemoteUser);
    connect(m_ui->m_pBtnModify, &QPushButton::clicked, this, &CAlarmDeviceUserData::OnModifyRemoteUser);
    connect(m_ui->m_pBtnDelete, &QPushButton::clicked, this, &CAlarmDeviceUserData::OnDeleteRemoteUser);
    connect(table, &QAbstractItemView::doubleClicked, this, &CAlarmDeviceUserData::OnUserDoubleClicked);
    if (table->selectionModel() != nullptr) {
        connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &CAlarmDeviceUserData::OnUserModeSelectionChanged);
    }
    connect(m_ui->m_pCboUserType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CAlarmDeviceUserData::OnUserTypeChanged);
    connect(m_ui->m_pCboUserIndex, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CAlarmDeviceUserData::OnUserIndexChanged);
    connect(m_ui->m_pBtnConfig, &QPushButton::clicked, this, &CAlarmDeviceUserData::OnSlotApply);
}

// Ignores the selections passed in and reads the table's current row, which is why InitUIData can
// call it with empty ones. Delete, first set from the login type alone, is narrowed here to the
// row.
void CAlarmDeviceUserData::OnUserModeSelectionChanged(const QItemSelection&, const QItemSelection&) {
    m_ui->m_pBtnModify->setEnabled(true);
    const QModelIndex current = m_ui->m_pTableviewUser->currentIndex();
    const QString name = current.isValid() ? m_ui->m_pTableviewUser->GetText(current.row(), 0) : QString();
    m_ui->m_pBtnDelete->setEnabled(AlarmHostUserRules::DeleteEnabled(
        m_loginType, name,
        DeviceFieldBytesText(m_loginName.constData(), static_cast<size_t>(m_loginName.size()), false)));
}

// Goes by name because hidden, deleted and appended rows break any fixed link between row and list
// index. Gives -1 without a current row or a matching record, so callers must check before
// indexing m_users.
int CAlarmDeviceUserData::CurrentRecord() const {
    const QModelIndex current = m_ui->m_pTableviewUser->currentIndex();
    if (!current.isValid()) {
        return -1;
    }
    return AlarmHostUserRules::FindRecord(m_users, m_ui->m_pTableviewUser->GetText(current.row(), 0));
}

bool CAlarmDeviceUserData::RunUserDialog(AlarmHostspace::DlgType type, int index) {
    CDevConfigUnify* hub = Context().Hub();
    const CAlarmDeviceAbilityHelper* counts = hub != nullptr ? hub->GetAlarmDevAbilityHepler() : nullptr;
    CRemoteUserNetAlarm dialog(this);
    dialog.SetDevConfigUnify(hub);
    dialog.InitData(type, m_loginId, index, static_cast<AlarmHostspace::UserType>(m_loginType),
                    counts != nullptr ? counts->GetAnalogChannelNum() : 0, m_users, m_firstNumber);
    dialog.ShowWnd();
    if (CModalSeam::ExecDialog(dialog) != QDialog::Accepted) {
        return false;
    }
    // Replaces the whole list with the dialog's, but only on acceptance, so a cancelled dialog
    // changes nothing. References into m_users do not survive this call; callers index the list
    // again afterwards.
    m_users = dialog.GetAlarmHostUser();
    return true;
}

void CAlarmDeviceUserData::OnAddRemoteUser() {
    if (!AlarmHostUserRules::AddDeleteEnabled(m_loginType)) {
        return;
    }
    const int free = GetFreeUserIndex();
    if (free < 0) {
        Context().Inform(this, tr("User number already achieved maximum."));
        return;
    }
    // The index is checked against the list the dialog handed back. The new row goes to the bottom
    // whatever its index: a user added at free index 2 stands below index 5 until the page is
    // shown again.
    if (RunUserDialog(AlarmHostspace::kDlgAdd, free) && free < static_cast<int>(m_users.size())) {
        ShowRow(m_ui->m_pTableviewUser->AddBottomLevelItem(), m_users[static_cast<size_t>(free)].struUser);
    }
}

void CAlarmDeviceUserData::OnModifyRemoteUser() {
    const QModelIndex current = m_ui->m_pTableviewUser->currentIndex();
    if (!current.isValid()) {
        return;
    }
    int index = -1;
    AlarmHostspace::DlgType type = AlarmHostspace::kDlgGuest;
    // A login that may not add or delete edits its own record whichever row is current, always
    // with the guest dialog. For the others the record behind the row decides the dialog type.
    if (!AlarmHostUserRules::AddDeleteEnabled(m_loginType)) {
        index = m_ownIndex;
    } else {
        index = CurrentRecord();
        if (index >= 0) {
            type = static_cast<AlarmHostspace::DlgType>(
                AlarmHostUserRules::EditDialogType(m_users[static_cast<size_t>(index)]));
        }
    }
    // Catches the -1 of both paths: no own record was found, or no record bears the row's name.
    if (index < 0 || index >= static_cast<int>(m_users.size())) {
        return;
    }
    if (RunUserDialog(type, index)) {
        ShowRow(current.row(), m_users[static_cast<size_t>(index)].struUser);
    }
}

void CAlarmDeviceUserData::OnUserDoubleClicked(const QModelIndex&) { OnModifyRemoteUser(); }

void CAlarmDeviceUserData::OnDeleteRemoteUser() {
    CDevConfigUnify* hub = Context().Hub();
    const QModelIndex current = m_ui->m_pTableviewUser->currentIndex();
    const int index = CurrentRecord();
    if (hub == nullptr || !current.isValid() || index < 0) {
        return;
    }
    tagAlarmDeviceNetUser& user = m_users[static_cast<size_t>(index)];
    const QString refusal = AlarmHostUserRules::DeleteRefusal(user, m_loginType);
    if (!refusal.isEmpty()) {
        CWarnInfoDlg::showMessageInfo(tr("Information"), refusal, this);
        return;
    }
    // Only the answer 1 confirms; any other result leaves the user in place.
    if (CWarnInfoDlg::CheckMessageInfo(tr("Delete User"), tr("Are you sure you want to delete this user ?"), this) !=
        1) {
        return;
    }
    // The page's copy changes only once the panel took the delete: a refused
    // delete must leave the number in use, or Add would offer it and write
    // over the account the panel still holds.
    const NET_DVR_ALARM_DEVICE_USER deleted = AlarmHostUserRules::DeletedRecord(user.struUser);
    CRecordSlot<NetUserConfig> slot = hub->Record<NetUserConfig>(AlarmHostUserRules::UserNumber(m_firstNumber, index));
    slot.Put(deleted);
    if (!slot.SendCommand().ok()) {
        CWarnInfoDlg::showMessageInfo(tr("Information"), tr("Save failed") + CErrorInfoMgr::GetErrorInfo(), this);
        return;
    }
    // The record is marked free rather than erased from the list. Erasing index 2 would move index
    // 3 into its place, and later edits of that user would go to the wrong number on the panel.
    user.struUser = deleted;
    user.inUse = false;
    m_ui->m_pTableviewUser->RemoveItem(current.row());
}

// An empty type box has no item data, which converts to 0 and so counts as "Common User".
bool CAlarmDeviceUserData::InstallerShown() const {
    return m_ui->m_pCboUserType->currentData().toInt() == kUserPageInstaller;
}

void CAlarmDeviceUserData::OnUserTypeChanged(int index) {
    if (!AlarmHostUserRules::ShowsKeypad(m_installers, m_operators) || index < 0) {
        return;
    }
    CDevConfigUnify* hub = Context().Hub();
    if (hub == nullptr) {
        return;
    }
    const bool installer = InstallerShown();
    const AlarmHostUserRules::SPasswordRule rule =
        AlarmHostUserRules::PasswordRule(hub->GetAlarmHostAbility(), installer);
    const QString pattern = BuildInputRegxStr(rule.classes, rule.minLen, rule.maxLen);
    // Each type change brings its own rule; the one before goes with it.
    const QValidator* previous = m_ui->m_pEdtPWD->validator();
    m_ui->m_pEdtPWD->setValidator(
        pattern.isNull() ? nullptr : new QRegExpValidator(QRegExp(pattern, Qt::CaseSensitive), m_ui->m_pEdtPWD));
    // Deleted only after the field has its new validator, because setValidator does not free the
    // old one and the field refers to it until then.
    delete previous;
    m_ui->m_pEdtPWD->setToolTip(BuildInputToolTipStr(rule.classes, rule.minLen, rule.maxLen));
    // The index and the permission belong to operators; the installer is a single record with a
    // fixed permission.
    for (QWidget* widget : std::initializer_list<QWidget*>{m_ui->m_pLblUserIndex, m_ui->m_pCboUserIndex,
                                                           m_ui->m_pLblUserRight, m_ui->m_pCboUserRight}) {
        widget->setVisible(!installer);
    }
    // The type decides which number KeypadNumber gives, so the form has to show another record
    // now.
    ShowPoint();
}

void CAlarmDeviceUserData::OnUserIndexChanged(int index) {
    // The box reports -1 when it is emptied, and while the installer is shown its index has no
    // influence on the record number.
    if (index < 0 || InstallerShown()) {
        return;
    }
    ShowPoint();
}

// The installer is record 0 and "User3" is record 3. An empty index box also converts to 0, so the
// number means something only when KeypadPicked is true.
int CAlarmDeviceUserData::KeypadNumber() const {
    return InstallerShown() ? 0 : m_ui->m_pCboUserIndex->currentData().toInt();
}

bool CAlarmDeviceUserData::KeypadPicked() const {
    return AlarmHostUserRules::ShowsKeypad(m_installers, m_operators) && m_ui->m_pCboUserType->currentIndex() >= 0 &&
           (InstallerShown() || m_ui->m_pCboUserIndex->currentIndex() >= 0);
}

void CAlarmDeviceUserData::ShowForm() { ShowKeypadUser(KeypadNumber(), m_keypad.Get()); }

void CAlarmDeviceUserData::ShowKeypadUser(int number, const NET_DVR_OPERATE_USER& user) {
    // In the panel's code page, in which Apply stores it.
    ShowDeviceText(m_ui->m_pEdtUserName, DeviceFieldText(user.sUserName, true));
    ShowDeviceText(m_ui->m_pEdtPWD, DeviceFieldText(user.sPassword, false));
    // For the installer the permission box is hidden and keeps its old selection, which is
    // harmless because 0 is written for him anyway.
    if (number != 0) {
        // A byte no entry carries shows no entry, so Apply keeps it rather
        // than writing the permission of the operator shown before.
        SelectItemByValue(m_ui->m_pCboUserRight, user.byPermission);
    }
}

// Checks the name, then the password, and returns the first refusal with the field it concerns.
// The slot gets the changed record only after both checks, so a refusal leaves it as it was.
SPageRefusal CAlarmDeviceUserData::FormFromWidgets() {
    CDevConfigUnify* hub = Context().Hub();
    if (hub == nullptr || !KeypadPicked()) {
        return {};
    }
    const QString refused = AlarmHostUserRules::KeypadNameRefusal(m_ui->m_pEdtUserName->text());
    if (!refused.isEmpty()) {
        return {m_ui->m_pEdtUserName, refused};
    }
    const bool installer = InstallerShown();
    const AlarmHostUserRules::SPasswordRule rule =
        AlarmHostUserRules::PasswordRule(hub->GetAlarmHostAbility(), installer);
    // Needed despite the field's validator, which lets an unfinished text stand: with a minimum
    // length of 6, three characters can be typed and left there.
    if (!AlarmHostUserRules::PasswordFits(m_ui->m_pEdtPWD->text(), rule)) {
        return {m_ui->m_pEdtPWD, BuildInputToolTipStr(rule.classes, rule.minLen, rule.maxLen)};
    }
    const int permission = installer ? 0 : SelectedItemValue(m_ui->m_pCboUserRight);
    // Starts from a copy of the record the slot holds, so that whatever the form does not show
    // goes back to the panel unchanged.
    NET_DVR_OPERATE_USER user = m_keypad.Get();
    AlarmHostUserRules::WriteKeypadUser(m_ui->m_pEdtUserName->text(), m_ui->m_pEdtPWD->text(), installer, permission,
                                        user);
    m_keypad.Put(user);
    return {};
}

void CAlarmDeviceUserData::OnSlotApply() { Save(); }

}  // namespace YKConfig
