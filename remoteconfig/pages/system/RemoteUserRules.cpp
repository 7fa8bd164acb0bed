#include "system/RemoteUserRules.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>

#include "Public/AddressValidate.h"
#include "Public/DeviceFieldText.h"
#include "Public/GuiTextCodec.h"
#include "PasswordStrengthPictures.h"
#include "YKConfigInputCheck.h"

namespace YKConfig {

namespace {

QString RemoteUserRulesText(const char* text) { return QCoreApplication::translate("YKConfig::CRemoteUser", text); }

const char kRemoteUserNoIpv4[] = "0.0.0.0";
const char kRemoteUserNoIpv6[] = "::";
const char kRemoteUserNoMac[] = "00:00:00:00:00:00";

RemoteUserRules::SRefusal RemoteUserRefuse(RemoteUserRules::EField field, const char* text) {
    RemoteUserRules::SRefusal refusal;
    refusal.field = field;
    refusal.text = RemoteUserRulesText(text);
    return refusal;
}

// A capability maximum within the record's field; the field's width when
// the device states none.
int RemoteUserLimit(const MinMaxElement& element, int width) {
    if (element.m_nMax == 0) {
        return width;
    }
    return static_cast<int>(std::min<unsigned int>(element.m_nMax, static_cast<unsigned int>(width)));
}

template <size_t N>
void RemoteUserStoreAscii(char (&field)[N], const QString& text) {
    StoreDeviceFieldRaw(field, N, text.toLatin1());
}

}  // namespace

std::vector<RemoteUserRules::SLevelItem> RemoteUserRules::LevelItems(int mode) {
    if (mode == kModifyAdministrator) {
        return {{RemoteUserRulesText("Administrator"), kAdministrator}};
    }
    return {{RemoteUserRulesText("Guest"), kGuest}, {RemoteUserRulesText("Operator"), kOperator}};
}

RemoteUserRules::SPreselection RemoteUserRules::Preselect(int mode, int recordLevel, bool supportPriority,
                                                          const std::vector<SLevelItem>& items) {
    auto indexOf = [&items](int level) {
        for (size_t i = 0; i < items.size(); ++i) {
            if (items[i].level == level) {
                return static_cast<int>(i);
            }
        }
        return -1;
    };
    SPreselection view;
    switch (mode) {
        case kAddUser:
            if (supportPriority) {
                view.index = 1;
            } else {
                view.guestOnly = true;
                view.index = 0;
                view.listEnabled = false;
            }
            break;
        case kModifyUser:
            if (recordLevel == kNoLevels) {
                view.index = 0;
                view.listEnabled = false;
            } else {
                view.levelIndex = indexOf(recordLevel);
                view.index = view.levelIndex;
            }
            break;
        case kModifyAdministrator:
            view.index = 0;
            view.listEnabled = false;
            view.nameEnabled = false;
            break;
        case kModifyOwnAccount:
            view.index = recordLevel == kNoLevels ? 0 : indexOf(recordLevel);
            view.listEnabled = false;
            view.nameEnabled = false;
            break;
        default:
            break;
    }
    return view;
}

int RemoteUserRules::StoredLevel(int mode, int recordLevel, bool hasCurrent, int currentLevel) {
    if ((mode == kModifyUser || mode == kModifyOwnAccount) && recordLevel == kNoLevels) {
        return kNoLevels;
    }
    // A level no item names is not turned into a guest behind the
    // operator's back.
    if (!hasCurrent) {
        return recordLevel & 0xFF;
    }
    return currentLevel & 0xFF;
}

int RemoteUserRules::NameLimit(const UserAbility& ability) {
    return RemoteUserLimit(ability.userNameLength, kNameBytes);
}

int RemoteUserRules::PasswordLimit(const UserAbility& ability) {
    return RemoteUserLimit(ability.userPasswordLength, kPasswordBytes);
}

int RemoteUserRules::PasswordLevel(const QString& name, const QString& password) {
    return GetEnCryptLevel(name.toUtf8().toStdString(), PasswordBytes(password).toStdString());
}

std::array<QString, 3> RemoteUserRules::StrengthPictures(int level) { return PasswordStrengthPictures(level); }

int RemoteUserRules::UserIndex(const NET_DVR_USER_V40& table, const NET_DVR_USER_INFO_V40& user) {
    int index = -1;
    for (int slot = 0; slot < NET_DVR_MAX_USERNUM_V30; ++slot) {
        if (std::memcmp(&table.struUser[slot], &user, sizeof(user)) == 0) {
            index = slot;
        }
    }
    return index;
}

QString RemoteUserRules::NameText(const NET_DVR_USER_INFO_V40& user) { return DeviceFieldText(user.sUserName, true); }

QString RemoteUserRules::PasswordText(const NET_DVR_USER_INFO_V40& user) {
    const auto* bytes = reinterpret_cast<const char*>(user.sPassword);
    const auto length = std::find(bytes, bytes + sizeof(user.sPassword), '\0') - bytes;
    return QString::fromUtf8(bytes, static_cast<int>(length));
}

QString RemoteUserRules::AddressText(const NET_DVR_USER_INFO_V40& user) {
    const QString ipv4 = DeviceFieldText(user.struUserIP.sIpV4, false);
    const QString ipv6 = DeviceFieldText(user.struUserIP.sIpV6, false);
    if (ipv4 == QLatin1String(kRemoteUserNoIpv4) && ipv6 != QLatin1String(kRemoteUserNoIpv6) && ParseIpv6(ipv6)) {
        return ipv6;
    }
    return ipv4;
}

QString RemoteUserRules::MacText(const NET_DVR_USER_INFO_V40& user) {
    const BYTE* mac = user.byMACAddr;
    return QString::asprintf("%02x:%02x:%02x:%02x:%02x:%02x", mac[0], mac[1], mac[2], mac[3], mac[4], mac[5]);
}

std::array<BYTE, RemoteUserRules::kNameBytes> RemoteUserRules::NameField(const QString& name) {
    std::array<BYTE, kNameBytes> field{};
    StoreDeviceFieldBytes(field.data(), field.size(), name, true);
    return field;
}

RemoteUserRules::SRefusal RemoteUserRules::CheckSave(const SForm& form, int mode, int userIndex,
                                                     const NET_DVR_USER_V40& table) {
    if (form.name.isEmpty()) {
        return RemoteUserRefuse(EField::Name, "User name cannot be empty.");
    }
    // The device's code page would store "?" for what it lacks, so a name of
    // another script would become a user nobody can tell from another.
    if (!CanEncodeText(form.name, true)) {
        return RemoteUserRefuse(EField::Name, "The user name contains characters the device cannot store.");
    }
    if (mode == kAddUser || mode == kModifyUser) {
        // Compared as the device stores names, so a name of any script is
        // found twice.
        const std::array<BYTE, kNameBytes> name = NameField(form.name);
        for (int slot = 0; slot < NET_DVR_MAX_USERNUM_V30; ++slot) {
            if (slot != userIndex && std::memcmp(table.struUser[slot].sUserName, name.data(), name.size()) == 0) {
                return RemoteUserRefuse(EField::Name, "This user name already exist.");
            }
        }
    }
    // A password the record cannot hold whole is refused, never cut.
    if (form.password.isEmpty() || PasswordBytes(form.password).size() > kPasswordBytes) {
        return RemoteUserRefuse(EField::Password,
                                "Valid password range [8-16]. You can use a combination of numbers, lowercase, "
                                "uppercase and special character for your password with at least two kinds of them "
                                "contained.");
    }
    if (form.verify.isEmpty()) {
        return RemoteUserRefuse(EField::Verify, "Password cannot be empty.");
    }
    if (form.password != form.verify) {
        return RemoteUserRefuse(EField::Verify, "The password you typed do not match.");
    }
    if (PasswordLevel(form.name, form.password) == 0) {
        return RemoteUserRefuse(EField::Password, "The input password is risky.");
    }
    const QString& ip = form.address;
    if (!ip.isEmpty() && ip != QLatin1String(kRemoteUserNoIpv4) && ip != QLatin1String(kRemoteUserNoIpv6) &&
        !ParseIp4(ip) && !ParseIpv6(ip)) {
        return RemoteUserRefuse(EField::Address, "IP address is not correct.");
    }
    const QString& mac = form.mac;
    if (!mac.isEmpty() && mac != QLatin1String(kRemoteUserNoMac) && !ParseMacAddress(mac)) {
        return RemoteUserRefuse(EField::Mac, "MAC address is not correct.");
    }
    return {};
}

void RemoteUserRules::WriteRecord(const SForm& form, int level, NET_DVR_USER_INFO_V40& user) {
    user.byPriority = static_cast<BYTE>(level & 0xFF);
    const std::array<BYTE, kNameBytes> name = NameField(form.name);
    std::memcpy(user.sUserName, name.data(), name.size());
    StoreDeviceFieldRaw(user.sPassword, sizeof(user.sPassword), PasswordBytes(form.password));

    const QString& ip = form.address;
    if (ip.isEmpty()) {
        RemoteUserStoreAscii(user.struUserIP.sIpV4, QLatin1String(kRemoteUserNoIpv4));
        RemoteUserStoreAscii(user.struUserIP.sIpV6, QLatin1String(kRemoteUserNoIpv6));
    } else if (ParseIp4(ip)) {
        RemoteUserStoreAscii(user.struUserIP.sIpV4, ip);
        RemoteUserStoreAscii(user.struUserIP.sIpV6, QLatin1String(kRemoteUserNoIpv6));
    } else if (ParseIpv6(ip)) {
        RemoteUserStoreAscii(user.struUserIP.sIpV4, QLatin1String(kRemoteUserNoIpv4));
        RemoteUserStoreAscii(user.struUserIP.sIpV6, ip);
    }

    const QString& mac = form.mac;
    if (mac.isEmpty() || mac == QLatin1String(kRemoteUserNoMac)) {
        std::memset(user.byMACAddr, 0, sizeof(user.byMACAddr));
    } else {
        for (int i = 0; i < static_cast<int>(sizeof(user.byMACAddr)); ++i) {
            user.byMACAddr[i] = static_cast<BYTE>(mac.mid(i * 3, 2).toUInt(nullptr, 16));
        }
    }
}

namespace {

// The per-channel rights both layouts have, as pairs of their arrays.
template <class Visit>
void RemoteUserChannelRights(Visit&& visit) {
    visit(&NET_DVR_USER_INFO_V30::byNetPreviewRight, &NET_DVR_USER_INFO_V40::dwNetPreviewRight);
    visit(&NET_DVR_USER_INFO_V30::byLocalRecordRight, &NET_DVR_USER_INFO_V40::dwLocalRecordRight);
    visit(&NET_DVR_USER_INFO_V30::byNetRecordRight, &NET_DVR_USER_INFO_V40::dwNetRecordRight);
    visit(&NET_DVR_USER_INFO_V30::byLocalPlaybackRight, &NET_DVR_USER_INFO_V40::dwLocalPlaybackRight);
    visit(&NET_DVR_USER_INFO_V30::byNetPlaybackRight, &NET_DVR_USER_INFO_V40::dwNetPlaybackRight);
    visit(&NET_DVR_USER_INFO_V30::byLocalPTZRight, &NET_DVR_USER_INFO_V40::dwLocalPTZRight);
    visit(&NET_DVR_USER_INFO_V30::byNetPTZRight, &NET_DVR_USER_INFO_V40::dwNetPTZRight);
    visit(&NET_DVR_USER_INFO_V30::byLocalBackupRight, &NET_DVR_USER_INFO_V40::dwLocalBackupRight);
}

template <class From, class To>
void RemoteUserCopyIdentity(const From& from, To& to) {
    std::memcpy(to.sUserName, from.sUserName, sizeof(NET_DVR_USER_INFO_V30::sUserName));
    std::memcpy(to.sPassword, from.sPassword, sizeof(NET_DVR_USER_INFO_V30::sPassword));
    std::memcpy(to.byLocalRight, from.byLocalRight, sizeof(NET_DVR_USER_INFO_V30::byLocalRight));
    std::memcpy(to.byRemoteRight, from.byRemoteRight, sizeof(NET_DVR_USER_INFO_V30::byRemoteRight));
    to.struUserIP = from.struUserIP;
    std::memcpy(to.byMACAddr, from.byMACAddr, sizeof(NET_DVR_USER_INFO_V30::byMACAddr));
    to.byPriority = from.byPriority;
}

}  // namespace

void RemoteUserRules::TableFromV30(const NET_DVR_USER_V30& table, NET_DVR_USER_V40& out) {
    std::memset(&out, 0, sizeof(out));
    out.dwSize = sizeof(out);
    out.dwMaxUserNum = NET_DVR_MAX_USERNUM_V30;
    for (int slot = 0; slot < NET_DVR_MAX_USERNUM_V30; ++slot) {
        RecordFromV30(table.struUser[slot], out.struUser[slot]);
    }
}

void RemoteUserRules::RecordFromV30(const NET_DVR_USER_INFO_V30& user, NET_DVR_USER_INFO_V40& out) {
    std::memset(&out, 0, sizeof(out));
    RemoteUserCopyIdentity(user, out);
    RemoteUserChannelRights([&](auto small, auto large) {
        const auto& flags = user.*small;
        auto& list = out.*large;
        std::size_t next = 0;
        for (std::size_t i = 0; i < sizeof(flags); ++i) {
            if (flags[i] != 0) {
                list[next++] = static_cast<DWORD>(i + 1);
            }
        }
        list[next] = NET_DVR_CHANNEL_LIST_END;
    });
}

void RemoteUserRules::RecordToV30(const NET_DVR_USER_INFO_V40& user, NET_DVR_USER_INFO_V30& inout) {
    RemoteUserCopyIdentity(user, inout);
    RemoteUserChannelRights([&](auto small, auto large) {
        auto& flags = inout.*small;
        const auto& list = user.*large;
        std::memset(flags, 0, sizeof(flags));
        for (DWORD channel : list) {
            if (channel == NET_DVR_CHANNEL_LIST_END) {
                break;
            }
            if (channel >= 1 && channel <= sizeof(flags)) {
                flags[channel - 1] = 1;
            }
        }
    });
}

}  // namespace YKConfig
