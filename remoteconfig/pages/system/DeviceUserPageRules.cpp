#include "system/DeviceUserPageRules.h"

#include <algorithm>
#include <cstring>
#include <string>

#include <QCoreApplication>

#include "Public/AddressValidate.h"
#include "Public/DeviceFieldText.h"
#include "Public/GuiTextCodec.h"
#include "YKConfigInputCheck.h"

namespace YKConfig {

namespace {

QString UsersText(const char* text) { return QCoreApplication::translate("YKConfig::CDeviceConfig", text); }

}  // namespace

int DeviceUserPageRules::LoginSlot(const NET_DVR_USER_V40& table, const char* loginName) {
    char login[kNameBytes] = {};
    if (loginName != nullptr) {
        // The device's name field is compared whole: zero-padded, with no
        // terminator when the name fills it.
        std::memcpy(login, loginName, std::min(sizeof(login), std::strlen(loginName)));
    }
    for (int slot = 0; slot < kSlots; ++slot) {
        const NET_DVR_USER_INFO_V40& user = table.struUser[slot];
        if (SlotUsed(user) && std::memcmp(user.sUserName, login, sizeof(login)) == 0) {
            return slot;
        }
    }
    return -1;
}

DeviceUserPageRules::SView DeviceUserPageRules::View(const NET_DVR_USER_V40& table, const char* loginName) {
    SView view;
    const int slot = LoginSlot(table, loginName);
    if (slot < 0) {
        return view;
    }
    const int level = table.struUser[slot].byPriority;
    if (level == kGuest || level == kOperator || (level == kNoLevels && slot != 0)) {
        view.allUsers = false;
        view.ownSlot = slot;
    }
    return view;
}

QString DeviceUserPageRules::LevelText(int level, int slot, bool justAdded) {
    switch (level) {
        case kGuest:
            return UsersText("Guest");
        case kOperator:
            return UsersText("Operator");
        case kAdministrator:
            return UsersText("Administrator");
        case kNoLevels:
            return slot == 0 && !justAdded ? UsersText("Administrator") : UsersText("Guest");
        default:
            return QString();
    }
}

QString DeviceUserPageRules::SecurityText(int rating) {
    switch (rating) {
        case 0:
            return UsersText("Risky");
        case 1:
            return UsersText("Weak");
        case 2:
            return UsersText("Medium");
        case 3:
            return UsersText("Strong");
        default:
            return QString();
    }
}

int DeviceUserPageRules::PasswordRating(const NET_DVR_USER_INFO_V40& user) {
    // Rated on the 8-bit forms, as the device user dialog rates a new one.
    const QByteArray name = DeviceFieldText(user.sUserName, true).toUtf8();
    const QByteArray password = DeviceFieldText(user.sPassword, true).toUtf8();
    return GetEnCryptLevel(std::string(name.constData(), static_cast<size_t>(name.size())),
                           std::string(password.constData(), static_cast<size_t>(password.size())));
}

QString DeviceUserPageRules::AddressText(const NET_DVR_USER_INFO_V40& user, bool allUsersView) {
    const QString ipv4 = DeviceFieldText(user.struUserIP.sIpV4, false);
    if (!allUsersView || ipv4 != QLatin1String("0.0.0.0")) {
        return ipv4;
    }
    const QString ipv6 = DeviceFieldText(user.struUserIP.sIpV6, false);
    return ipv6 != QLatin1String("::") && ParseIpv6(ipv6) ? ipv6 : ipv4;
}

QString DeviceUserPageRules::MacText(const NET_DVR_USER_INFO_V40& user) {
    const BYTE* mac = user.byMACAddr;
    return QString::asprintf("%02x:%02x:%02x:%02x:%02x:%02x", mac[0], mac[1], mac[2], mac[3], mac[4], mac[5]);
}

DeviceUserPageRules::SCells DeviceUserPageRules::Cells(const NET_DVR_USER_INFO_V40& user, int slot, bool allUsersView,
                                                       bool justAdded) {
    SCells cells;
    cells.name = DeviceFieldText(user.sUserName, true);
    cells.level = LevelText(user.byPriority, slot, justAdded);
    cells.address = AddressText(user, allUsersView);
    cells.mac = MacText(user);
    cells.security = SecurityText(PasswordRating(user));
    return cells;
}

int DeviceUserPageRules::SlotOfRowName(const NET_DVR_USER_V40& table, const QString& rowName) {
    std::string name = ConvertFromUnicodeQString(rowName, true);
    if (name.size() > static_cast<size_t>(kNameBytes)) {
        name.resize(kNameBytes);
    }
    for (int slot = 0; slot < kSlots; ++slot) {
        const BYTE* field = table.struUser[slot].sUserName;
        const size_t length = qstrnlen(reinterpret_cast<const char*>(field), kNameBytes);
        if (SlotUsed(table.struUser[slot]) && name.size() == length && std::memcmp(field, name.data(), length) == 0) {
            return slot;
        }
    }
    return -1;
}

int DeviceUserPageRules::UsedSlots(const NET_DVR_USER_V40& table) {
    int used = 0;
    for (const NET_DVR_USER_INFO_V40& user : table.struUser) {
        used += SlotUsed(user) ? 1 : 0;
    }
    return used;
}

int DeviceUserPageRules::AddSlot(const NET_DVR_USER_V40& table, const UserAbility& ability, int rows) {
    if (ability.m_bCapable && ability.userNum != 0 && rows >= static_cast<int>(ability.userNum)) {
        return -1;
    }
    for (int slot = 0; slot < kSlots; ++slot) {
        if (!SlotUsed(table.struUser[slot])) {
            return slot;
        }
    }
    return -1;
}

int DeviceUserPageRules::ModifyMode(bool allUsersView, int slot, int level) {
    if (!allUsersView) {
        return 3;
    }
    return level == kAdministrator || (level == kNoLevels && slot == 0) ? 2 : 1;
}

void DeviceUserPageRules::ClearSlot(NET_DVR_USER_INFO_V40& user) {
    std::memset(&user, 0, sizeof(user));
    for (DWORD* list :
         {user.dwNetPreviewRight, user.dwLocalRecordRight, user.dwNetRecordRight, user.dwLocalPlaybackRight,
          user.dwNetPlaybackRight, user.dwLocalPTZRight, user.dwNetPTZRight, user.dwLocalBackupRight}) {
        std::memset(list, 0xFF, sizeof(DWORD) * NET_DVR_MAX_CHANNUM_V40);
    }
    std::strcpy(user.struUserIP.sIpV4, "0.0.0.0");
}

DeviceUserPageRules::SButtons DeviceUserPageRules::SelectionButtons(bool allUsersView, const QString& rowName,
                                                                    bool guestUser) {
    SButtons buttons;
    buttons.modify = true;
    if (!allUsersView) {
        return buttons;
    }
    buttons.remove = rowName != QLatin1String("admin") && !(guestUser && rowName == QLatin1String("guest"));
    return buttons;
}

}  // namespace YKConfig
