#include "ServerManage/CNVRUserTable.h"

#include <QLatin1String>
#include <QtGlobal>

#include <cstring>

namespace {

constexpr BYTE kGuest = 0;
constexpr BYTE kOperator = 1;
constexpr BYTE kAdministrator = 2;
constexpr BYTE kUnlevelled = 255;
constexpr int kIpv4Bytes = 16;
constexpr int kMacBytes = 6;

bool IsValidIndex(int index) { return index >= 0 && index < CNVRUserTable::kEntries; }

// The name field holds no terminator when it is full.
QByteArray FieldName(const BYTE (&name)[CNVRUserTable::kNameBytes]) {
    const auto* text = reinterpret_cast<const char*>(name);
    return QByteArray(text, static_cast<int>(qstrnlen(text, CNVRUserTable::kNameBytes)));
}

}  // namespace

int CNVRUserTable::PresentCount(const NET_DVR_USER_V30& table) {
    int count = 0;
    for (const NET_DVR_USER_INFO_V30& entry : table.struUser) {
        count += IsPresent(entry) ? 1 : 0;
    }
    return count;
}

int CNVRUserTable::FreeEntry(const NET_DVR_USER_V30& table) {
    for (int i = 0; i < kEntries; ++i) {
        if (!IsPresent(table.struUser[i])) {
            return i;
        }
    }
    return -1;
}

bool CNVRUserTable::IsAdministrator(int index, BYTE priority) {
    return priority == kAdministrator || (index == 0 && priority == kUnlevelled);
}

int CNVRUserTable::FindByName(const NET_DVR_USER_V30& table, const QByteArray& name) {
    const QByteArray wanted = name.left(kNameBytes);
    const QByteArray cut =
        wanted.left(static_cast<int>(qstrnlen(wanted.constData(), static_cast<uint>(wanted.size()))));
    if (cut.isEmpty()) {
        return -1;
    }
    for (int i = 0; i < kEntries; ++i) {
        if (FieldName(table.struUser[i].sUserName) == cut) {
            return i;
        }
    }
    return -1;
}

CNVRUserTable::PageMode CNVRUserTable::DecideMode(const NET_DVR_USER_V30& table, const QByteArray& loginName) {
    PageMode mode;
    mode.mode = ModeFullList;
    const int own = FindByName(table, loginName);
    if (own < 0) {
        return mode;
    }
    const BYTE priority = table.struUser[own].byPriority;
    if (priority == kGuest || priority == kOperator || (priority == kUnlevelled && own != 0)) {
        mode.mode = ModeOwnAccount;
        mode.ownIndex = own;
    }
    return mode;
}

std::vector<int> CNVRUserTable::ListedEntries(const NET_DVR_USER_V30& table, const PageMode& mode) {
    std::vector<int> entries;
    switch (mode.mode) {
        case ModeOwnAccount:
            if (IsValidIndex(mode.ownIndex)) {
                entries.push_back(mode.ownIndex);
            }
            break;
        case ModeFullList:
            for (int i = 0; i < kEntries; ++i) {
                if (IsPresent(table.struUser[i])) {
                    entries.push_back(i);
                }
            }
            break;
        case ModeNone:
            break;
    }
    return entries;
}

CNVRUserTable::Buttons CNVRUserTable::InitialButtons(const PageMode& mode) {
    Buttons buttons;
    switch (mode.mode) {
        case ModeOwnAccount:
            buttons.modify = true;
            break;
        case ModeFullList:
            buttons.add = true;
            break;
        case ModeNone:
            break;
    }
    return buttons;
}

CNVRUserTable::Buttons CNVRUserTable::SelectionButtons(const PageMode& mode, bool hasRow, const QString& selectedName) {
    Buttons buttons = InitialButtons(mode);
    if (mode.mode == ModeFullList && hasRow) {
        buttons.modify = true;
        buttons.remove = selectedName != QLatin1String("admin");
    }
    return buttons;
}

CNVRUserTable::EditKind CNVRUserTable::ModifyKind(const PageMode& mode, int index, BYTE priority) {
    if (mode.mode == ModeOwnAccount) {
        return KindModifyOwn;
    }
    return IsAdministrator(index, priority) ? KindModifyAdministrator : KindModify;
}

const char* CNVRUserTable::PriorityText(int index, BYTE priority) {
    switch (priority) {
        case kGuest:
            return QT_TRANSLATE_NOOP("CNVRConfig", "Guest");
        case kOperator:
            return QT_TRANSLATE_NOOP("CNVRConfig", "Operator");
        case kAdministrator:
            return QT_TRANSLATE_NOOP("CNVRConfig", "Administrator");
        case kUnlevelled:
            return index == 0 ? QT_TRANSLATE_NOOP("CNVRConfig", "Administrator")
                              : QT_TRANSLATE_NOOP("CNVRConfig", "Guest");
        default:
            return "";
    }
}

QByteArray CNVRUserTable::NameBytes(const NET_DVR_USER_INFO_V30& entry) { return FieldName(entry.sUserName); }

QString CNVRUserTable::IpText(const NET_DVR_USER_INFO_V30& entry) {
    const char* text = entry.struUserIP.sIpV4;
    return QString::fromLatin1(text, static_cast<int>(qstrnlen(text, kIpv4Bytes)));
}

QString CNVRUserTable::MacText(const NET_DVR_USER_INFO_V30& entry) {
    const BYTE* mac = entry.byMACAddr;
    return QString::asprintf("%02x:%02x:%02x:%02x:%02x:%02x", mac[0], mac[1], mac[2], mac[3], mac[4], mac[5]);
}

void CNVRUserTable::ClearEntry(NET_DVR_USER_V30& table, int index) {
    if (!IsValidIndex(index)) {
        return;
    }
    NET_DVR_USER_INFO_V30& entry = table.struUser[index];
    std::memset(&entry, 0, sizeof(entry));
    std::strcpy(entry.struUserIP.sIpV4, "0.0.0.0");
}

namespace {
// An account bound to no address holds "0.0.0.0" once the account dialog
// wrote it, and zeros in an entry that was never used: both mean unbound,
// so neither asks for a restart.
bool IsUnboundAddress(const char* text) {
    static const char kZeros[kIpv4Bytes] = {};
    static const char kUnbound[kIpv4Bytes] = "0.0.0.0";
    return std::memcmp(text, kZeros, kIpv4Bytes) == 0 || std::memcmp(text, kUnbound, kIpv4Bytes) == 0;
}

bool SameBoundAddress(const char* now, const char* then) {
    return std::memcmp(now, then, kIpv4Bytes) == 0 || (IsUnboundAddress(now) && IsUnboundAddress(then));
}
}  // namespace

bool CNVRUserTable::NeedsReboot(const NET_DVR_USER_V30& before, const NET_DVR_USER_V30& after) {
    for (int i = 0; i < kEntries; ++i) {
        const NET_DVR_USER_INFO_V30& now = after.struUser[i];
        const NET_DVR_USER_INFO_V30& then = before.struUser[i];
        if (!IsPresent(now)) {
            continue;
        }
        if (!SameBoundAddress(now.struUserIP.sIpV4, then.struUserIP.sIpV4) ||
            std::memcmp(now.byMACAddr, then.byMACAddr, kMacBytes) != 0) {
            return true;
        }
    }
    return false;
}
