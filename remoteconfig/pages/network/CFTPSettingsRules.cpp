#include "network/CFTPSettingsRules.h"

#include <algorithm>
#include <cstring>

#include <QCoreApplication>

#include "DeviceTypePredicates.h"
#include "Public/AddressValidate.h"
#include "Public/DeviceFieldText.h"
#include "TouchedFields.h"
#include "Public/GuiTextCodec.h"

namespace YKConfig {

namespace {

QString FtpText(const char* text) { return QCoreApplication::translate("YKConfig::CFTPSettings", text); }

struct SFtpToken {
    const char* token;
    const char* text;
    int value;
};

const SFtpToken kFtpTopTokens[] = {
    {"deviceName", QT_TRANSLATE_NOOP("YKConfig::CFTPSettings", "Enable Device Name"), 1},
    {"deviceNO", QT_TRANSLATE_NOOP("YKConfig::CFTPSettings", "Enable Device Number"), 2},
    {"deviceIP", QT_TRANSLATE_NOOP("YKConfig::CFTPSettings", "Enable Device Ip"), 3},
    {"monitor", QT_TRANSLATE_NOOP("YKConfig::CFTPSettings", "Enable Monitor"), 4},
    {"time", QT_TRANSLATE_NOOP("YKConfig::CFTPSettings", "Enable Time"), 5},
    {"custom", QT_TRANSLATE_NOOP("YKConfig::CFTPSettings", "Enable Custom"), 6},
};

const SFtpToken kFtpSubTokens[] = {
    {"chanName", QT_TRANSLATE_NOOP("YKConfig::CFTPSettings", "Enable Channel Name"), 1},
    {"chanNO", QT_TRANSLATE_NOOP("YKConfig::CFTPSettings", "Enable Channel Number"), 2},
    {"time", QT_TRANSLATE_NOOP("YKConfig::CFTPSettings", "Enable Time"), 3},
    {"laneNO", QT_TRANSLATE_NOOP("YKConfig::CFTPSettings", "Enable Lane Number"), 4},
    {"custom", QT_TRANSLATE_NOOP("YKConfig::CFTPSettings", "Enable Custom"), 5},
};

template <size_t N>
std::vector<SFtpItem> FtpItemsOf(const QStringList& tokens, const SFtpToken (&table)[N]) {
    std::vector<SFtpItem> items;
    for (const QString& token : tokens) {
        for (const SFtpToken& known : table) {
            if (token == QLatin1String(known.token)) {
                items.push_back({FtpText(known.text), known.value});
                break;
            }
        }
    }
    return items;
}

QStringList FtpTokens(const OptElement& element) {
    QStringList tokens;
    for (const std::string& option : element.m_options) {
        tokens << QString::fromStdString(option);
    }
    return tokens;
}

// The address field's text from `offset` to its first zero byte, never past
// the field, one character per byte.
QString FtpAddressAt(const NET_DVR_FTPCFG_V40& record, size_t offset) {
    const char* start = reinterpret_cast<const char*>(record.address) + offset;
    const size_t width = sizeof(record.address) - offset;
    const void* zero = std::memchr(start, 0, width);
    const size_t length = zero != nullptr ? static_cast<size_t>(static_cast<const char*>(zero) - start) : width;
    return QString::fromLatin1(start, static_cast<int>(length));
}

SFtpRefusal FtpRefuse(EFtpField field, const char* message, bool focus = true) {
    SFtpRefusal refusal;
    refusal.field = field;
    refusal.message = FtpText(message);
    refusal.focus = focus;
    return refusal;
}

}  // namespace

bool CFTPSettingsRules::SecondServerSupported(int deviceType, const NetAppAbility& capability) {
    if (IsSupportSecondFtpSettings(deviceType)) {
        return true;
    }
    const SecondFTP& second = capability.ftp.secondFTP;
    return second.m_bCapable && second.enabled;
}

SFtpAbility CFTPSettingsRules::AbilityOf(const NetAppAbility& capability) {
    SFtpAbility ability;
    const QStringList protocols = FtpTokens(capability.ftp.protocol.type);
    ability.ftp = protocols.contains(QStringLiteral("FTP"));
    ability.sftp = protocols.contains(QStringLiteral("SFTP"));
    ability.anonymous = capability.ftp.anonyFTP.enabled;
    ability.topTokens = FtpTokens(capability.ftp.topDirMode);
    ability.subTokens = FtpTokens(capability.ftp.subDirMode);
    return ability;
}

std::vector<SFtpItem> CFTPSettingsRules::ProtocolItems(const SFtpAbility& ability) {
    std::vector<SFtpItem> items;
    if (ability.ftp) {
        items.push_back({QStringLiteral("FTP"), 0});
    }
    if (ability.sftp) {
        items.push_back({QStringLiteral("SFTP"), 1});
    }
    return items;
}

std::vector<SFtpItem> CFTPSettingsRules::TopItems(const QStringList& tokens) {
    return FtpItemsOf(tokens, kFtpTopTokens);
}

std::vector<SFtpItem> CFTPSettingsRules::SubItems(const QStringList& tokens) {
    return FtpItemsOf(tokens, kFtpSubTokens);
}

QString CFTPSettingsRules::AddressText(const NET_DVR_FTPCFG_V40& record) {
    if (record.addressType == 0) {
        const QString ipv6 = FtpAddressAt(record, kIpv6Offset);
        if (ParseIpv6(ipv6) && ipv6 != QLatin1String("::")) {
            return ipv6;
        }
    }
    return FtpAddressAt(record, 0);
}

QString CFTPSettingsRules::PasswordText(const NET_DVR_FTPCFG_V40& record) {
    const char* start = reinterpret_cast<const char*>(record.password);
    const void* zero = std::memchr(start, 0, sizeof(record.password));
    const int length = zero != nullptr ? static_cast<int>(static_cast<const char*>(zero) - start)
                                       : static_cast<int>(sizeof(record.password));
    return QString::fromUtf8(start, length);
}

SFtpServerForm CFTPSettingsRules::FormOf(const NET_DVR_FTPCFG_V40& record) {
    SFtpServerForm form;
    form.enabled = record.enable != 0;
    form.mode = record.addressType != 0 ? 1 : 0;
    form.server = AddressText(record);
    form.port = QString::number(record.port);
    form.protocol = record.protocolType;
    form.anonymous = record.enableAnony != 0;
    form.userName = DeviceFieldText(record.userName, true);
    form.password = PasswordText(record);
    form.level = record.dirLevel < kLevels ? record.dirLevel : -1;
    form.topRule = record.topDirMode;
    form.subRule = record.subDirMode;
    if (record.topDirMode == kTopCustom) {
        form.topCustom = DeviceFieldText(record.topCustomDir, false);
    }
    if (record.subDirMode == kSubCustom) {
        form.subCustom = DeviceFieldText(record.subCustomDir, false);
    }
    return form;
}

bool CFTPSettingsRules::IsIpv6Server(const SFtpServerInput& input) {
    return input.enabled && input.mode == 0 && ParseIpv6(input.server.trimmed());
}

bool CFTPSettingsRules::CustomNameValid(bool shown, const QString& text) { return !shown || !text.trimmed().isEmpty(); }

SFtpRefusal CFTPSettingsRules::Check(const SFtpServerInput& input) {
    if (!input.enabled) {
        return {};
    }
    const QString server = input.server.trimmed();
    if (server.isEmpty()) {
        return FtpRefuse(EFtpField::Server, "FTP Server cannot be empty.");
    }
    if (input.mode == 0 && !ParseIpv6(server) && !IsAvailableIpv4(server) && server != QLatin1String("0.0.0.0")) {
        return FtpRefuse(EFtpField::Server, "IP address is not correct.", false);
    }
    if (!input.anonymousShownAndChecked) {
        if (input.userName.trimmed().isEmpty()) {
            return FtpRefuse(EFtpField::UserName, "User Name cannot be empty.");
        }
        if (input.password.trimmed().isEmpty()) {
            return FtpRefuse(EFtpField::Password, "Password cannot be empty.");
        }
    }
    // A character the device code page lacks would log in as "?".
    if (!CanEncodeText(input.userName.trimmed(), true)) {
        return FtpRefuse(EFtpField::UserName, "The user name contains characters the device cannot store.");
    }
    if (input.port.trimmed().toUShort() == 0) {
        return FtpRefuse(EFtpField::Port, "FTP port ranges from 1 to 65535.");
    }
    if (!CustomNameValid(input.topCustomShown, input.topCustom)) {
        return FtpRefuse(EFtpField::CustomTop, "FTP path cannot be empty.");
    }
    if (!CustomNameValid(input.subCustomShown, input.subCustom)) {
        return FtpRefuse(EFtpField::CustomSub, "FTP path cannot be empty.");
    }
    return {};
}

void CFTPSettingsRules::StorePassword(const QString& password, NET_DVR_FTPCFG_V40& record) {
    // Cut between characters, never inside one: a half character would be
    // a password nobody can type.
    QString kept = password;
    QByteArray bytes = kept.toUtf8();
    while (bytes.size() > static_cast<int>(sizeof(record.password)) && !kept.isEmpty()) {
        kept.chop(kept.size() >= 2 && kept.at(kept.size() - 1).isLowSurrogate() ? 2 : 1);
        bytes = kept.toUtf8();
    }
    StoreDeviceField(record.password, bytes);
}

void CFTPSettingsRules::Fill(const SFtpServerInput& input, bool mainServer, NET_DVR_FTPCFG_V40& record) {
    record.dwSize = kRecordSize;
    record.enable = input.enabled ? 1 : 0;
    record.addressType = static_cast<BYTE>(input.mode == 1 ? 1 : 0);
    record.protocolType = static_cast<BYTE>(input.protocol >= 0 ? input.protocol : 0);
    if (mainServer) {
        record.enableAnony = input.anonymous ? 1 : 0;
    }
    const QByteArray address = input.server.trimmed().toLatin1();
    std::memset(record.address, 0, sizeof(record.address));
    if (IsIpv6Server(input)) {
        std::memcpy(record.address + kIpv6Offset, address.constData(),
                    std::min(static_cast<size_t>(address.size()), sizeof(record.address) - kIpv6Offset));
    } else {
        std::memcpy(record.address, address.constData(),
                    std::min(static_cast<size_t>(address.size()), sizeof(record.address)));
    }
    StoreDeviceField(record.userName, input.userName.trimmed(), true);
    StorePassword(input.password.trimmed(), record);
    record.port = input.port.trimmed().toUShort();
    if (input.level >= 0) {
        record.dirLevel = static_cast<BYTE>(input.level);
    }
    if (input.topRule == kTopCustom) {
        record.topDirMode = kTopCustom;
        StoreDeviceField(record.topCustomDir, input.topCustom, false);
    } else if (input.topRule >= 0) {
        record.topDirMode = static_cast<BYTE>(input.topRule);
    }
    if (input.subRule == kSubCustom) {
        record.subDirMode = kSubCustom;
        StoreDeviceField(record.subCustomDir, input.subCustom, false);
    } else if (input.subRule >= 0) {
        record.subDirMode = static_cast<BYTE>(input.subRule);
    }
}

void CFTPSettingsRules::Fill(const SFtpServerInput& input, const SFtpServerInput& shown, bool mainServer,
                             NET_DVR_FTPCFG_V40& record) {
    NET_DVR_FTPCFG_V40 edited = record;
    Fill(input, mainServer, edited);
    using R = NET_DVR_FTPCFG_V40;
    TakeTouched(true, edited, &R::dwSize, record);
    TakeTouched(input.enabled != shown.enabled, edited, &R::enable, record);
    TakeTouched(input.mode != shown.mode, edited, &R::addressType, record);
    TakeTouched(input.protocol != shown.protocol, edited, &R::protocolType, record);
    TakeTouched(mainServer && input.anonymous != shown.anonymous, edited, &R::enableAnony, record);
    // The mode and the switch decide where the address goes.
    TakeTouched(input.server != shown.server || input.mode != shown.mode || IsIpv6Server(input) != IsIpv6Server(shown),
                edited, &R::address, record);
    TakeTouched(input.userName != shown.userName, edited, &R::userName, record);
    TakeTouched(input.password != shown.password, edited, &R::password, record);
    TakeTouched(input.port != shown.port, edited, &R::port, record);
    TakeTouched(input.level != shown.level, edited, &R::dirLevel, record);
    TakeTouched(input.topRule != shown.topRule, edited, &R::topDirMode, record);
    TakeTouched(input.topRule != shown.topRule || input.topCustom != shown.topCustom, edited, &R::topCustomDir, record);
    TakeTouched(input.subRule != shown.subRule, edited, &R::subDirMode, record);
    TakeTouched(input.subRule != shown.subRule || input.subCustom != shown.subCustom, edited, &R::subCustomDir, record);
}

}  // namespace YKConfig
