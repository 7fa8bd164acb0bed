#include "network/CSocksCfgRules.h"

#include <algorithm>

#include <QCoreApplication>

#include "Public/AddressValidate.h"
#include "Public/DeviceFieldText.h"
#include "Public/GuiTextCodec.h"

namespace YKConfig {

namespace {

const QChar kSocksSeparator = QLatin1Char(';');

QString SocksText(const char* text) { return QCoreApplication::translate("YKConfig::CSocksCfg", text); }

int SocksLimit(const NetAppAbility& capability, const MinMaxElement& length, int fallback, int field) {
    if (!capability.m_bCapable || !length.m_bCapable) {
        return fallback;
    }
    return static_cast<int>(std::min<unsigned>(length.m_nMax, static_cast<unsigned>(field)));
}

}  // namespace

bool CSocksCfgRules::CheckLocalAddr(const QString& entry) {
    const int slash = entry.indexOf(QLatin1Char('/'));
    if (entry.isEmpty() || slash < 0) {
        return false;
    }
    return ParseIp4(entry.left(slash)) && IsNetMask(entry.mid(slash + 1));
}

QStringList CSocksCfgRules::ShowLocalAddr(const QString& text) {
    QStringList cells;
    for (int row = 0; row < kRows; ++row) {
        cells << QString();
    }
    if (text.isEmpty()) {
        return cells;
    }
    // Each entry runs to the next separator found after its first
    // character, so an empty entry swallows the separator that ends it and
    // the entry after it: that one then fails the check.
    const QString list = text + kSocksSeparator;
    int start = 0;
    for (int row = 0; row < kRows && start < list.size(); ++row) {
        const int end = list.indexOf(kSocksSeparator, start + 1);
        if (end < 0) {
            break;
        }
        const QString entry = list.mid(start, end - start);
        if (CheckLocalAddr(entry)) {
            cells[row] = entry;
        }
        start = end + 1;
    }
    return cells;
}

QString CSocksCfgRules::JoinLocalAddr(const QStringList& cells) {
    QStringList filled;
    for (int row = 0; row < cells.size() && row < kRows; ++row) {
        if (!cells.at(row).isEmpty()) {
            filled << cells.at(row);
        }
    }
    return filled.join(kSocksSeparator);
}

bool CSocksCfgRules::FitsLocalAddr(const QStringList& cells) { return JoinLocalAddr(cells).size() <= kLocalAddrChars; }

int CSocksCfgRules::UserNameLimit(const NetAppAbility& capability) {
    return SocksLimit(capability, capability.socks.userNameLength, kUserNameBytes - 1, kUserNameBytes);
}

int CSocksCfgRules::PasswordLimit(const NetAppAbility& capability) {
    return SocksLimit(capability, capability.socks.passwordLength, kPasswordBytes - 1, kPasswordBytes);
}

int CSocksCfgRules::EnabledState(const NET_DVR_SOCKS_CFG& record) {
    return record.socksEnabled <= 1 ? record.socksEnabled : -1;
}

QString CSocksCfgRules::Address(const NET_DVR_SOCKS_CFG& record) { return DeviceFieldText(record.proxyAddress, true); }

QString CSocksCfgRules::UserName(const NET_DVR_SOCKS_CFG& record) { return DeviceFieldText(record.userName, true); }

QString CSocksCfgRules::Password(const NET_DVR_SOCKS_CFG& record) { return DeviceFieldText(record.password, true); }

QString CSocksCfgRules::LocalAddresses(const NET_DVR_SOCKS_CFG& record) {
    return DeviceFieldText(record.localAddresses, true);
}

SSocksRefusal CSocksCfgRules::Check(const SSocksInput& input) {
    SSocksRefusal refusal;
    const QString address = input.address.trimmed();
    if (address.isEmpty()) {
        refusal.field = ESocksField::Address;
        refusal.message = SocksText("IP address cannot be Empty.");
        return refusal;
    }
    if (!ParseIp4(address)) {
        refusal.field = ESocksField::Address;
        refusal.message = SocksText("IP address is not correct.");
        return refusal;
    }
    bool number = false;
    const ushort port = input.port.trimmed().toUShort(&number);
    if (!number || port == 0) {
        refusal.field = ESocksField::Port;
        refusal.message = SocksText("Port range is 1 to 65535.");
        return refusal;
    }
    // A character the device code page lacks would be stored as "?": an
    // account the proxy refuses without a word.
    if (!CanEncodeText(input.userName.trimmed(), true)) {
        refusal.field = ESocksField::UserName;
        refusal.message = SocksText("The user name contains characters the device cannot store.");
        return refusal;
    }
    if (!CanEncodeText(input.password.trimmed(), true)) {
        refusal.field = ESocksField::Password;
        refusal.message = SocksText("The password contains characters the device cannot store.");
        return refusal;
    }
    for (int row = 0; row < input.cells.size() && row < kRows; ++row) {
        const QString& cell = input.cells.at(row);
        if (!cell.isEmpty() && !CheckLocalAddr(cell)) {
            refusal.field = ESocksField::Table;
            refusal.row = row;
            refusal.message = SocksText("Local address is not correct.");
            return refusal;
        }
    }
    if (!FitsLocalAddr(input.cells)) {
        refusal.field = ESocksField::Length;
    }
    return refusal;
}

void CSocksCfgRules::Store(const SSocksInput& input, NET_DVR_SOCKS_CFG& record) {
    StoreDeviceField(record.localAddresses, JoinLocalAddr(input.cells), true);
    record.socksEnabled = input.enabled ? 1 : 0;
    if (input.version >= 0) {
        record.version = static_cast<BYTE>(input.version);
    }
    StoreDeviceField(record.proxyAddress, input.address.trimmed(), true);
    record.proxyPort = input.port.trimmed().toUShort();
    StoreDeviceField(record.userName, input.userName.trimmed(), true);
    StoreDeviceField(record.password, input.password.trimmed(), true);
}

}  // namespace YKConfig
