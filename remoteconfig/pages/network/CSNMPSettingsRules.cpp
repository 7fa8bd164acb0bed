#include "network/CSNMPSettingsRules.h"

#include <algorithm>
#include <initializer_list>

#include <QCoreApplication>

#include "Public/DeviceFieldText.h"
#include "Public/GuiTextCodec.h"
#include "YKConfigInputCheck.h"

namespace YKConfig {

namespace {

QString SnmpText(const char* text) { return QCoreApplication::translate("YKConfig::CSNMPSettings", text); }

SSnmpRefusal SnmpRefuse(ESnmpField field, const char* message, ESnmpUser user = ESnmpUser::None) {
    SSnmpRefusal refusal;
    refusal.field = field;
    refusal.user = user;
    refusal.message = SnmpText(message);
    return refusal;
}

// Stored as it stands, a character the device code page lacks arrives as
// "?": a community or password the managers then fail on without a word.
struct SSnmpText {
    const QString& text;
    ESnmpField field;
    const char* message;
};

SSnmpRefusal SnmpCheckStorable(std::initializer_list<SSnmpText> texts, ESnmpUser user = ESnmpUser::None) {
    for (const SSnmpText& t : texts) {
        if (!CanEncodeText(t.text.trimmed(), true)) {
            return SnmpRefuse(t.field, t.message, user);
        }
    }
    return {};
}

}  // namespace

SSnmpUserInput CSNMPSettingsRules::UserOf(const NET_DVR_SNMPV3_USER& user) {
    SSnmpUserInput form;
    form.userName = DeviceFieldText(user.userName, true);
    form.level = user.securityLevel;
    form.authAlgorithm = user.authAlgorithm;
    form.privAlgorithm = user.privAlgorithm;
    form.authPassword = DeviceFieldText(user.authPassword, true);
    form.authConfirm = form.authPassword;
    form.privPassword = DeviceFieldText(user.privPassword, true);
    form.privConfirm = form.privPassword;
    return form;
}

namespace {

SSnmpRefusal SnmpCheckUser(const SSnmpUserInput& user, ESnmpUser which) {
    if (user.userName.trimmed().isEmpty()) {
        return SnmpRefuse(ESnmpField::UserName,
                          which == ESnmpUser::ReadWrite ? "Read and write user name cannot be empty."
                                                        : "Read only user name cannot be empty.",
                          which);
    }
    const SSnmpRefusal unstorable = SnmpCheckStorable(
        {{user.userName, ESnmpField::UserName,
          QT_TRANSLATE_NOOP("YKConfig::CSNMPSettings", "The user name contains characters the device cannot store.")},
         {user.authPassword, ESnmpField::AuthPassword,
          QT_TRANSLATE_NOOP("YKConfig::CSNMPSettings",
                            "The license password contains characters the device cannot store.")},
         {user.privPassword, ESnmpField::PrivPassword,
          QT_TRANSLATE_NOOP("YKConfig::CSNMPSettings",
                            "The private password contains characters the device cannot store.")}},
        which);
    if (unstorable.Refused()) {
        return unstorable;
    }
    if (user.authPassword.trimmed() != user.authConfirm.trimmed()) {
        return SnmpRefuse(ESnmpField::AuthConfirm, "The password you typed do not match.", which);
    }
    if (user.privPassword.trimmed() != user.privConfirm.trimmed()) {
        return SnmpRefuse(ESnmpField::PrivConfirm, "The password you typed do not match.", which);
    }
    return {};
}

void SnmpStoreUser(const SSnmpUserInput& input, NET_DVR_SNMPV3_USER& user) {
    if (input.authAlgorithm == 0 || input.authAlgorithm == 1) {
        user.authAlgorithm = static_cast<BYTE>(input.authAlgorithm);
    }
    if (input.privAlgorithm == 0 || input.privAlgorithm == 1) {
        user.privAlgorithm = static_cast<BYTE>(input.privAlgorithm);
    }
    StoreDeviceField(user.userName, input.userName.trimmed(), true);
    StoreDeviceField(user.authPassword, input.authPassword.trimmed(), true);
    StoreDeviceField(user.privPassword, input.privPassword.trimmed(), true);
}

void SnmpStoreLevel(int level, NET_DVR_SNMPV3_USER& user) {
    if (level >= 0) {
        user.securityLevel = static_cast<BYTE>(level);
    }
}

}  // namespace

SSnmpVersions CSNMPSettingsRules::VersionsOf(const std::vector<int>& snmpVersion) {
    const auto has = [&snmpVersion](int version) {
        return std::find(snmpVersion.begin(), snmpVersion.end(), version) != snmpVersion.end();
    };
    SSnmpVersions versions;
    versions.v1 = has(1);
    versions.v2 = has(2);
    versions.v3 = has(3);
    return versions;
}

SSnmpInput CSNMPSettingsRules::FormOf(const NET_DVR_SNMPCFG_V30& record) {
    SSnmpInput form;
    form.v1 = record.enableV1 != 0;
    form.v2 = record.enableV2 != 0;
    form.v3 = record.enableV3 != 0;
    form.snmpPort = QString::number(record.snmpPort);
    form.readCommunity = DeviceFieldText(record.readCommunity, true);
    form.writeCommunity = DeviceFieldText(record.writeCommunity, true);
    form.trapAddress = DeviceFieldText(record.trapHostAddress, true);
    form.trapPort = QString::number(record.trapPort);
    form.trapCommunity = DeviceFieldText(record.trapCommunity, true);
    form.readWrite = UserOf(record.readWriteUser);
    form.readOnly = UserOf(record.readOnlyUser);
    return form;
}

SSnmpRefusal CSNMPSettingsRules::Check(const SSnmpInput& input) {
    if (input.v1 || input.v2) {
        if (input.readCommunity.trimmed().isEmpty()) {
            return SnmpRefuse(ESnmpField::ReadCommunity, "Read community name cannot be empty.");
        }
        if (input.writeCommunity.trimmed().isEmpty()) {
            return SnmpRefuse(ESnmpField::WriteCommunity, "Write community name cannot be empty.");
        }
        const SSnmpRefusal unstorable = SnmpCheckStorable(
            {{input.readCommunity, ESnmpField::ReadCommunity,
              QT_TRANSLATE_NOOP("YKConfig::CSNMPSettings",
                                "The read community name contains characters the device cannot store.")},
             {input.writeCommunity, ESnmpField::WriteCommunity,
              QT_TRANSLATE_NOOP("YKConfig::CSNMPSettings",
                                "The write community name contains characters the device cannot store.")},
             {input.trapCommunity, ESnmpField::TrapCommunity,
              QT_TRANSLATE_NOOP("YKConfig::CSNMPSettings",
                                "The trap name contains characters the device cannot store.")}});
        if (unstorable.Refused()) {
            return unstorable;
        }
        if (input.trapAddress.trimmed().isEmpty()) {
            return SnmpRefuse(ESnmpField::TrapAddress, "IP cannot be empty.");
        }
        if (!IsServerAddress(input.trapAddress.trimmed())) {
            return SnmpRefuse(ESnmpField::TrapAddress, "Address is illegal.");
        }
        if (input.trapPort.trimmed().toUShort() == 0) {
            return SnmpRefuse(ESnmpField::TrapPort, "Trap port ranges from 1 to 65535.");
        }
        if (input.trapCommunity.trimmed().isEmpty()) {
            return SnmpRefuse(ESnmpField::TrapCommunity, "Trap community name cannot be empty.");
        }
    }
    if (input.snmpPort.trimmed().toUShort() == 0) {
        return SnmpRefuse(ESnmpField::SnmpPort, "SNMP port ranges from 1 to 65535.");
    }
    if (input.v3) {
        const SSnmpRefusal readWrite = SnmpCheckUser(input.readWrite, ESnmpUser::ReadWrite);
        if (readWrite.Refused()) {
            return readWrite;
        }
        return SnmpCheckUser(input.readOnly, ESnmpUser::ReadOnly);
    }
    return {};
}

void CSNMPSettingsRules::Store(const SSnmpInput& input, NET_DVR_SNMPCFG_V30& record) {
    record.enableV1 = input.v1 ? 1 : 0;
    record.enableV2 = input.v2 ? 1 : 0;
    record.enableV3 = input.v3 ? 1 : 0;
    if (input.v1 || input.v2) {
        StoreDeviceField(record.readCommunity, input.readCommunity.trimmed(), true);
        StoreDeviceField(record.writeCommunity, input.writeCommunity.trimmed(), true);
        StoreDeviceField(record.trapHostAddress, input.trapAddress.trimmed(), true);
        StoreDeviceField(record.trapCommunity, input.trapCommunity.trimmed(), true);
        record.trapPort = input.trapPort.trimmed().toUShort();
    }
    record.snmpPort = input.snmpPort.trimmed().toUShort();
    SnmpStoreLevel(input.readWrite.level, record.readWriteUser);
    if (input.v3) {
        SnmpStoreUser(input.readWrite, record.readWriteUser);
        SnmpStoreLevel(input.readOnly.level, record.readOnlyUser);
        SnmpStoreUser(input.readOnly, record.readOnlyUser);
    }
}

}  // namespace YKConfig
