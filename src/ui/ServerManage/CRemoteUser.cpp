#include "ServerManage/CRemoteUser.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QVariant>

#include <algorithm>
#include <cstring>

#include "DeviceConfig/CDeviceAbilityMgr.h"
#include "Public/AddressValidate.h"
#include "Public/CSingleton.h"
#include "Public/ComboBox/CComboBox.h"
#include "Public/GuiTextCodec.h"
#include "Public/IpChannelRecordRules.h"
#include "Public/LineEdit/CPasswordLineEdit.h"
#include "Public/Table/CTreeView.h"
#include "Public/Validator/CDeviceRegExpValidator.h"
#include "ServerManage/SettingsFields.h"
#include "ui_RemoteUser.h"

namespace {

constexpr int kGuestLevel = 0;
constexpr int kOperatorLevel = 1;
constexpr int kAdministratorLevel = 2;
constexpr int kLockedLevel = 3;
constexpr int kNoLevels = 255;

constexpr int kPermissionTypes = 24;
constexpr int kReservationType = 21;  // never listed: its byte is kept
constexpr int kChannelRights = 64;
constexpr int kRemoteUserNameBytes = 16;
constexpr int kPasswordBytes = 16;
constexpr int kIpBytes = 15;
constexpr int kMacTextBytes = 17;
constexpr int kUncheckable = Qt::ItemIsSelectable | Qt::ItemIsDropEnabled | Qt::ItemIsEnabled;
constexpr int kCheckable = kUncheckable | Qt::ItemIsUserCheckable;

// clang-format off
const char* const kPermissionTexts[kPermissionTypes] = {
    QT_TRANSLATE_NOOP("CRemoteUser", "Local PTZ Control"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Local Manual Recording"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Local Playback"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Local Parameter Settings"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Local Log Query"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Local Advanced Management"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Local Parameters View"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Local Channel Management"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Local Backup"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Local Shutdown/Reboot"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Remote PTZ Control"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Remote Manual Recording"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Remote Playback"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Remote Parameter Settings"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Remote Log Query"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Remote Advanced Management"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Remote Voice Talking"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Remote Preview"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Remote Alarm Upload"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Remote Control Local Output"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Remote Control Serial Port"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Remote Reservation"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Remote Channel Management"),
    QT_TRANSLATE_NOOP("CRemoteUser", "Remote Shutdown/Reboot"),
};
// clang-format on
constexpr int kPreviewType = 17;
constexpr unsigned short kPreviewDeviceType = 2301;

Kelo7310::CDeviceAbilityMgr& Abilities() { return *Kelo7310::CSingleton<Kelo7310::CDeviceAbilityMgr>::Instance(); }

bool IsLocalType(int type) { return type >= 0 && type < 10; }
}  // namespace

CRemoteUser::SUserTypeView CRemoteUser::UserTypeView(int mode, int level, bool levelsSupported) {
    SUserTypeView view;
    view.levels = mode == ChangeAdministrator ? std::vector<int>{kAdministratorLevel}
                                              : std::vector<int>{kGuestLevel, kOperatorLevel};
    const auto rowOf = [&view](int wanted) {
        const auto found = std::find(view.levels.begin(), view.levels.end(), wanted);
        return found == view.levels.end() ? -1 : static_cast<int>(found - view.levels.begin());
    };
    switch (mode) {
        case AddUser:
            view.selected = 0;
            if (!levelsSupported) {
                view.levels = {kGuestLevel};
                view.listEnabled = false;
            }
            break;
        case ChangeUser:
            if (level == kNoLevels || level == kLockedLevel) {
                view.selected = 0;
                view.listEnabled = false;
                view.nameEnabled = level != kLockedLevel;
            } else {
                view.selected = rowOf(level);
            }
            break;
        case ChangeAdministrator:
            view.selected = 0;
            view.listEnabled = false;
            view.nameEnabled = false;
            break;
        default:
            view.selected = level == kNoLevels || level == kLockedLevel ? 0 : rowOf(level);
            view.listEnabled = false;
            view.nameEnabled = false;
            break;
    }
    return view;
}

int CRemoteUser::StoredLevel(int mode, bool listEnabled, int selectedLevel, int recordLevel) {
    if (listEnabled) {
        return selectedLevel;
    }
    return mode == AddUser ? kNoLevels : recordLevel;
}

CRemoteUser::CRemoteUser(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true), m_ui(std::make_unique<KeloUiForMac::Ui_RemoteUser>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    setFixedSize(620, 586);
    SetShowCloseBtn(true);
    SetOKBtnBehavior(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CRemoteUser::SlotSettings);
    m_ui->m_pUserName->setValidator(new CDeviceRegExpValidator(kRemoteUserNameBytes, m_ui->m_pUserName));
    m_ui->m_pPassword->setValidator(new CDeviceRegExpValidator(kPasswordBytes, m_ui->m_pPassword));
    m_ui->m_pVerifyPassword->setValidator(new CDeviceRegExpValidator(kPasswordBytes, m_ui->m_pVerifyPassword));
    m_ui->m_pIPAddress->setValidator(new CDeviceRegExpValidator(kIpBytes, m_ui->m_pIPAddress));
    m_ui->m_pMAC->setValidator(new CDeviceRegExpValidator(kMacTextBytes, m_ui->m_pMAC));
    connect(m_ui->m_pLeftTreeView, &CTableView::currentItemChanged, this, &CRemoteUser::OnPerDataChanged);
}

CRemoteUser::~CRemoteUser() = default;

bool CRemoteUser::IsTypeListed(int type) const {
    if (type == kReservationType) {
        return false;
    }
    return IsLocalType(type) ? Abilities().IsSupportLocalRight(m_wDevType, type)
                             : Abilities().IsSupportRemoteRigth(m_wDevType, type - 10);
}

BYTE* CRemoteUser::ChannelRights(int type, NET_DVR_USER_INFO_V30& user) {
    switch (type) {
        case 0:
            return user.byLocalPTZRight;
        case 1:
            return user.byLocalRecordRight;
        case 2:
            return user.byLocalPlaybackRight;
        case 8:
            return user.byLocalBackupRight;
        case 10:
            return user.byNetPTZRight;
        case 11:
            return user.byNetRecordRight;
        case 12:
            return user.byNetPlaybackRight;
        case kPreviewType:
            return user.byNetPreviewRight;
        default:
            return nullptr;
    }
}

bool CRemoteUser::HasChannelRightsPerChannel(int type) const {
    NET_DVR_USER_INFO_V30 probe{};
    if (ChannelRights(type, probe) == nullptr) {
        return false;
    }
    return IsLocalType(type) ? Abilities().IsSupportLocalRightToChannel(m_wDevType, type)
                             : Abilities().IsSupportRemoteRightToChannel(m_wDevType, type - 10);
}

void CRemoteUser::InitAllControls() {
    const bool editable = m_iEditMode == AddUser || m_iEditMode == ChangeUser;
    QComboBox* types = m_ui->m_pUserComboBox;
    types->clear();
    if (m_iEditMode == ChangeAdministrator) {
        types->addItem(tr("Administrator"), kAdministratorLevel);
    } else {
        types->addItem(tr("Guest"), kGuestLevel);
        types->addItem(tr("Operator"), kOperatorLevel);
    }
    if (!editable) {
        m_ui->m_pUserName->setEnabled(false);
        types->setEnabled(false);
    }
    if (m_iEditMode == AddUser) {
        m_ui->m_pIPAddress->setText(QStringLiteral("0.0.0.0"));
        m_ui->m_pMAC->setText(QStringLiteral("00:00:00:00:00:00"));
    }

    CTreeView* rights = m_ui->m_pLeftTreeView;
    if (editable) {
        rights->SetHeaderLabel(0, tr("All"));
        rights->SetHeaderCheckState(0, false);
    } else {
        rights->header()->hide();
    }
    for (int type = 0; type < kPermissionTypes; ++type) {
        if (!IsTypeListed(type)) {
            continue;
        }
        const QModelIndex row = rights->InsertRow(QModelIndex());
        rights->SetText(row, PermissionTypeToString(type));
        rights->SetCheckState(row, false);
        rights->model()->setData(row, type, Qt::UserRole);
        rights->SetFlags(row.row(), 0, editable ? kCheckable : kUncheckable);
    }
    // Connected once the rows stand: filling them changes no right.
    connect(
        rights->model(), &QAbstractItemModel::dataChanged, this,
        [this](const QModelIndex& topLeft) { OnCheckedDataChanged(topLeft); }, Qt::UniqueConnection);

    CTreeView* channels = m_ui->m_pRightTreeView;
    for (int n = 1; n <= m_byChanNum; ++n) {
        SetRightTreeItemStatus(channels->InsertRow(QModelIndex()), tr("Camera ") + QString::asprintf("%02d", n), false,
                               n - 1);
    }
    if (m_bIPParaCfgV40) {
        const long long first = m_struIPParaCfgV40.lStartDigitalChan;
        for (int i = 0; i < NET_DVR_MAX_CHANNUM_V30; ++i) {
            const auto* entry = reinterpret_cast<const BYTE*>(&m_struIPParaCfgV40.struStreamMode[i]);
            if (entry[0] != 0 || entry[5] != 0) {
                // A start near either end of int: listed past the rights,
                // like any channel the server's rights do not reach.
                SetRightTreeItemStatus(channels->InsertRow(QModelIndex()),
                                       tr("IP Camera ") + QString::asprintf("%02d", i + 1), false,
                                       Kelo7310::IpChannelRecordRules::OffsetChannel(first, i - 1, kChannelRights));
            }
        }
    } else if (m_bIPParaCfgV31) {
        for (int i = 0; i < NET_DVR_MAX_IP_CHANNEL; ++i) {
            const auto* entry = reinterpret_cast<const BYTE*>(&m_struIPParaCfgV31.struIPChanInfo[i]);
            if (entry[1] != 0) {
                SetRightTreeItemStatus(channels->InsertRow(QModelIndex()),
                                       tr("IP Camera ") + QString::asprintf("%02d", i + 1), false, i + 32);
            }
        }
    }
    channels->setColumnHidden(0, true);
}

void CRemoteUser::GetUserIndex() {
    m_iUserIndex = -1;
    for (int i = 0; i < NET_DVR_MAX_USERNUM_V30; ++i) {
        if (std::memcmp(&m_struUserCfg.struUser[i], &m_struUserInfo, sizeof(m_struUserInfo)) == 0) {
            m_iUserIndex = i;
        }
    }
}

void CRemoteUser::ShowRemoteUserInfo() {
    InitAllControls();
    GetUserIndex();
    const NET_DVR_USER_INFO_V30& user = m_struUserInfo;
    const SUserTypeView view = UserTypeView(m_iEditMode, user.byPriority, m_bSupportUserLevel);
    QComboBox* types = m_ui->m_pUserComboBox;
    if (m_iEditMode == AddUser && view.levels.size() == 1) {
        types->clear();
        types->addItem(tr("Guest"), kGuestLevel);
    }
    types->setCurrentIndex(view.selected);
    if (!view.listEnabled) {
        types->setEnabled(false);
    }
    if (!view.nameEnabled) {
        m_ui->m_pUserName->setEnabled(false);
    }
    if (m_bLockBind) {
        m_ui->m_pIPAddress->setEnabled(false);
        m_ui->m_pMAC->setEnabled(false);
    }
    if (m_iEditMode != AddUser) {
        m_ui->m_pUserName->setText(DeviceFieldText(user.sUserName, true));
        const QString password = DeviceFieldText(user.sPassword, false);
        m_ui->m_pPassword->setText(password);
        m_ui->m_pVerifyPassword->setText(password);
        char ip[sizeof(user.struUserIP.sIpV4) + 1] = {};
        std::memcpy(ip, user.struUserIP.sIpV4, sizeof(user.struUserIP.sIpV4));
        m_ui->m_pIPAddress->setText(QString::fromLatin1(ip));
        m_ui->m_pMAC->setText(QString::asprintf("%02x:%02x:%02x:%02x:%02x:%02x", user.byMACAddr[0], user.byMACAddr[1],
                                                user.byMACAddr[2], user.byMACAddr[3], user.byMACAddr[4],
                                                user.byMACAddr[5]));
        CTreeView* rights = m_ui->m_pLeftTreeView;
        for (int row = 0; row < rights->model()->rowCount(); ++row) {
            const QModelIndex index = rights->model()->index(row, 0);
            const int type = index.data(Qt::UserRole).toInt();
            const BYTE granted = IsLocalType(type) ? user.byLocalRight[type] : user.byRemoteRight[type - 10];
            rights->SetCheckState(index, granted == 1);
        }
    }
    m_bShown = true;
}

QModelIndex CRemoteUser::GetIndexByType(int type) const {
    QAbstractItemModel* model = m_ui->m_pLeftTreeView->model();
    for (int row = 0; model != nullptr && row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (index.data(Qt::UserRole).toInt() == type) {
            return index;
        }
    }
    return QModelIndex();
}

int CRemoteUser::GetPermissionSdkValue(int type) {
    if (IsLocalType(type)) {
        return type;
    }
    return type >= 10 && type < kPermissionTypes ? type - 10 : -1;
}

QString CRemoteUser::PermissionTypeToString(int type) const {
    if (type < 0 || type >= kPermissionTypes) {
        return QString();
    }
    if (type == kPreviewType && m_wDevType == kPreviewDeviceType) {
        return tr("Preview");
    }
    return tr(kPermissionTexts[type]);
}

int CRemoteUser::StringToPermissionType(const QString& text) const {
    if (text == tr("Preview")) {
        return kPreviewType;
    }
    for (int type = 0; type < kPermissionTypes; ++type) {
        if (text == tr(kPermissionTexts[type])) {
            return type;
        }
    }
    return -1;
}

void CRemoteUser::SetRightTreeItemStatus(const QModelIndex& index, const QString& text, bool checked, int channel) {
    CTreeView* channels = m_ui->m_pRightTreeView;
    channels->SetText(index, text);
    channels->SetCheckState(index, checked);
    const bool editable = m_iEditMode == AddUser || m_iEditMode == ChangeUser;
    channels->SetFlags(index.row(), 0, editable ? kCheckable : kUncheckable);
    channels->model()->setData(index, channel, Qt::UserRole);
}

void CRemoteUser::ShowChannelRight(int type) {
    m_ui->m_pRightTreeView->setColumnHidden(0, !HasChannelRightsPerChannel(type));
}

void CRemoteUser::SetChannelRight(int type, const NET_DVR_USER_INFO_V30& user) {
    NET_DVR_USER_INFO_V30 copy = user;
    const BYTE* rights = ChannelRights(type, copy);
    if (rights == nullptr) {
        return;
    }
    CTreeView* channels = m_ui->m_pRightTreeView;
    for (int row = 0; row < channels->model()->rowCount(); ++row) {
        const QModelIndex index = channels->model()->index(row, 0);
        const int channel = index.data(Qt::UserRole).toInt();
        if (channel >= 0 && channel < kChannelRights) {
            channels->SetCheckState(index, rights[channel] == 1);
        }
    }
}

void CRemoteUser::SaveChannelRight(int type, NET_DVR_USER_INFO_V30& user) {
    BYTE* rights = ChannelRights(type, user);
    if (rights == nullptr) {
        return;
    }
    QAbstractItemModel* model = m_ui->m_pRightTreeView->model();
    for (int row = 0; model != nullptr && row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        const int channel = index.data(Qt::UserRole).toInt();
        if (channel >= 0 && channel < kChannelRights) {
            rights[channel] = index.data(Qt::CheckStateRole).toInt() == Qt::Checked ? 1 : 0;
        }
    }
}

void CRemoteUser::SaveRightTree(int type, bool checked) {
    CTreeView* channels = m_ui->m_pRightTreeView;
    for (int row = 0; row < channels->model()->rowCount(); ++row) {
        const QModelIndex index = channels->model()->index(row, 0);
        const int channel = index.data(Qt::UserRole).toInt();
        if (channel >= 0 && channel < kChannelRights) {
            channels->SetCheckState(index, checked);
        }
    }
    SaveChannelRight(type, m_struUserInfo);
}

void CRemoteUser::ShowRightTree(int type) {
    if (m_iCurrentType >= 0 && m_iCurrentType != type) {
        SaveChannelRight(m_iCurrentType, m_struUserInfo);
    }
    ShowChannelRight(type);
    SetChannelRight(type, m_struUserInfo);
    m_iCurrentType = type;
}

void CRemoteUser::OnPerDataChanged(const QModelIndex& current) {
    ShowRightTree(StringToPermissionType(current.data(Qt::DisplayRole).toString()));
}

void CRemoteUser::OnCheckedDataChanged(const QModelIndex& index) {
    if (!m_bShown || !index.isValid()) {
        return;
    }
    const int state = index.data(Qt::CheckStateRole).toInt();
    SaveRightTree(StringToPermissionType(index.data(Qt::DisplayRole).toString()), state != Qt::Unchecked);
}

void CRemoteUser::SlotSettings() {
    const QString name = m_ui->m_pUserName->text().trimmed();
    const QString ip = m_ui->m_pIPAddress->text().trimmed();
    const QString mac = m_ui->m_pMAC->text().trimmed();
    const QString password = m_ui->m_pPassword->text();
    const QString verify = m_ui->m_pVerifyPassword->text();

    if (name.isEmpty()) {
        return ShowSettingsFieldTip(m_ui->m_pUserName, tr("User name cannot be empty."));
    }
    if (HasApostrophe(name)) {
        return ShowSettingsFieldTip(m_ui->m_pUserName, tr("User name cannot contain the following symbol (')."));
    }
    // A character the server's code page lacks would be stored as "?", and
    // the account could never log in by the name it was given.
    if (!qKelo7310::CanEncodeText(name, true)) {
        return ShowSettingsFieldTip(m_ui->m_pUserName,
                                    tr("The user name contains characters the device cannot store."));
    }
    if (m_iEditMode == AddUser || m_iEditMode == ChangeUser) {
        const QByteArray bytes = qKelo7310::ConvertFromUnicodeByteArray(name, true);
        for (int i = 0; i < NET_DVR_MAX_USERNUM_V30; ++i) {
            if (i == m_iUserIndex) {
                continue;
            }
            const BYTE* other = m_struUserCfg.struUser[i].sUserName;
            const QByteArray otherName(reinterpret_cast<const char*>(other),
                                       static_cast<int>(qstrnlen(reinterpret_cast<const char*>(other), 32)));
            if (otherName == bytes.left(32)) {
                return ShowSettingsFieldTip(m_ui->m_pUserName, tr("This user name already exist."));
            }
        }
    }
    if (HasApostrophe(password)) {
        return ShowSettingsFieldTip(m_ui->m_pPassword, tr("Password cannot contain the following symbol (')."));
    }
    if (HasApostrophe(verify)) {
        return ShowSettingsFieldTip(m_ui->m_pVerifyPassword, tr("Password cannot contain the following symbol (')."));
    }
    if (verify != password) {
        return ShowSettingsFieldTip(m_ui->m_pVerifyPassword, tr("The password you typed do not match."));
    }
    if (!ip.isEmpty() && ip != QLatin1String("0.0.0.0") && !qKelo7310::ParseIp4(ip)) {
        return ShowSettingsFieldTip(m_ui->m_pIPAddress, tr("IP address is not correct."), false);
    }
    const bool noMac = mac.isEmpty() || mac == QLatin1String("00:00:00:00:00:00");
    if (!noMac && !qKelo7310::ParseMacAddress(mac)) {
        return ShowSettingsFieldTip(m_ui->m_pMAC, tr("MAC address is not correct."));
    }

    NET_DVR_USER_INFO_V30& user = m_struUserInfo;
    const QVariant selected = m_ui->m_pUserComboBox->currentData();
    user.byPriority = static_cast<BYTE>(StoredLevel(m_iEditMode, m_ui->m_pUserComboBox->isEnabled(),
                                                    selected.isValid() ? selected.toInt() : -1, user.byPriority));
    StoreDeviceField(user.sUserName, name, true);
    StoreDeviceField(user.sPassword, password, false);
    StoreDeviceField(user.struUserIP.sIpV4, ip.isEmpty() ? QByteArray("0.0.0.0") : ip.toLatin1());
    std::memset(user.byMACAddr, 0, sizeof(user.byMACAddr));
    if (!noMac) {
        const QStringList pairs = mac.split(QLatin1Char(':'));
        for (int i = 0; i < pairs.size() && i < 6; ++i) {
            user.byMACAddr[i] = static_cast<BYTE>(pairs[i].toUInt(nullptr, 16));
        }
    }
    SaveChannelRight(m_iCurrentType, user);
    CTreeView* rights = m_ui->m_pLeftTreeView;
    for (int row = 0; row < rights->model()->rowCount(); ++row) {
        const QModelIndex index = rights->model()->index(row, 0);
        const int type = index.data(Qt::UserRole).toInt();
        const BYTE granted = index.data(Qt::CheckStateRole).toInt() != Qt::Unchecked ? 1 : 0;
        if (IsLocalType(type)) {
            user.byLocalRight[type] = granted;
        } else if (type != kReservationType && type < kPermissionTypes) {
            user.byRemoteRight[type - 10] = granted;
        }
    }
    accept();
}
