#include "matrix/MatrixInfoRules.h"

#include <algorithm>
#include <cstring>
#include <string>

#include <QCoreApplication>

#include "Public/DeviceVersionText.h"
#include "Public/GuiTextCodec.h"
#include "matrix/MatrixSubsystemRules.h"

namespace YKConfig {

namespace MatrixInfoRules {

namespace {

QString InfoGeneralText(const char* text) { return QCoreApplication::translate("YKConfig::CGeneralInfoCfg", text); }
QString InfoUserText(const char* text) { return QCoreApplication::translate("YKConfig::CUserInfoCfg", text); }

int InfoNumberBetween(const QString& text, int from, int to) {
    bool ok = false;
    const int value = text.mid(from, to - from).trimmed().toInt(&ok, 10);
    return ok ? value : 0;
}

// Latin-1 is what the device stores a password in, one byte a character.
bool InfoIsLatin1(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= 0xFF; });
}

}  // namespace

bool VersionIsZero(const QString& text) {
    const int d1 = text.indexOf(QLatin1Char('.'));
    if (d1 < 0) {
        return false;
    }
    const int d2 = text.indexOf(QLatin1Char('.'), d1 + 1);
    const int b = text.indexOf(QLatin1String("build"));
    if (b < 0) {
        return false;
    }
    if (d2 <= 0) {
        return InfoNumberBetween(text, 1, d1) == 0 && InfoNumberBetween(text, d1 + 1, b) == 0;
    }
    return InfoNumberBetween(text, 1, d1) == 0 && InfoNumberBetween(text, d1 + 1, d2) == 0 &&
           InfoNumberBetween(text, d2 + 1, b) == 0;
}

SBasicTexts BasicTexts(const NET_DVR_DEVICECFG_V40& device, const NET_DVR_VIDEOPLATFORM_ABILITY_V40& ability) {
    SBasicTexts texts;
    const QByteArray type = MatrixSubsystemRules::FieldBytes(device.byDevTypeName, sizeof(device.byDevTypeName));
    texts.deviceType = ConvertToUnicode(type.constData(), false);
    texts.rs485 = QString::number(ability.byRS485Num);
    texts.rs232 = QString::number(ability.byRS232Num);
    texts.serial = MatrixSubsystemRules::FieldText(device.sSerialNumber, sizeof(device.sSerialNumber));
    texts.softwareVersion =
        QString::fromStdString(ConvertDeviceSoftwareVersionToStr(device.dwSoftwareVersion, device.dwSoftwareBuildDate));
    // Both forms, as for the software; the build year printed the same way.
    texts.dspVersion = QString::fromStdString(
        ConvertDeviceSoftwareVersionToStr(device.dwDSPSoftwareVersion, device.dwDSPSoftwareBuildDate));
    texts.panelVersion = QString::number(device.dwPanelVersion);
    texts.hardwareVersion = QStringLiteral("0x%1").arg(QString::number(device.dwHardwareVersion, 16));
    return texts;
}

bool ShowsEncodeVersion(const QString& dspVersion) { return !VersionIsZero(dspVersion); }

QString NameOf(const NET_DVR_DEVICECFG_V40& device) {
    return MatrixSubsystemRules::FieldText(device.sDVRName, sizeof(device.sDVRName));
}

QString NumberOf(const NET_DVR_DEVICECFG_V40& device) { return QString::number(device.dwDVRID); }

SNameResult ApplyName(const QString& nameField, NET_DVR_DEVICECFG_V40* device) {
    SNameResult result;
    if (nameField.isEmpty()) {
        result.message = InfoGeneralText(QT_TRANSLATE_NOOP("YKConfig::CGeneralInfoCfg", "The name can not be empty!"));
        return result;
    }
    // A code page without the name's letters would store "?" for each.
    if (!CanEncodeText(nameField.trimmed(), true)) {
        result.message = InfoGeneralText(QT_TRANSLATE_NOOP(
            "YKConfig::CGeneralInfoCfg", "The device name contains characters the device cannot store."));
        return result;
    }
    if (device == nullptr) {
        return result;
    }
    const std::string bytes = ConvertFromUnicodeQString(nameField.trimmed(), true);
    std::memset(device->sDVRName, 0, sizeof(device->sDVRName));
    std::memcpy(device->sDVRName, bytes.data(), std::min(bytes.size(), sizeof(device->sDVRName)));
    result.written = true;
    return result;
}

QString UserNameOf(const NET_DVR_USER_V30& users) {
    return MatrixSubsystemRules::FieldText(users.struUser[0].sUserName, sizeof(users.struUser[0].sUserName));
}

QString PasswordOf(const NET_DVR_USER_V30& users) {
    return MatrixSubsystemRules::FieldText(users.struUser[0].sPassword, sizeof(users.struUser[0].sPassword));
}

SPasswordCheck CheckPassword(const QString& password, const QString& confirm) {
    SPasswordCheck check;
    const auto refuse = [&check](EPasswordField field, const QString& message) {
        check.field = field;
        check.message = message;
        return check;
    };
    const struct {
        EPasswordField field;
        const QString& text;
    } fields[] = {{kPasswordField, password}, {kConfirmField, confirm}};
    for (const auto& f : fields) {
        if (f.text.isEmpty()) {
            return refuse(f.field,
                          InfoUserText(QT_TRANSLATE_NOOP("YKConfig::CUserInfoCfg", "The password can not be empty!")));
        }
        if (f.text.contains(QLatin1Char('\''))) {
            return refuse(
                f.field, InfoUserText(QT_TRANSLATE_NOOP("YKConfig::CUserInfoCfg", "The password can not contain(').")));
        }
        if (!InfoIsLatin1(f.text)) {
            return refuse(f.field,
                          InfoUserText(QT_TRANSLATE_NOOP("YKConfig::CUserInfoCfg",
                                                         "The password contains characters the device cannot store.")));
        }
    }
    if (password != confirm) {
        return refuse(kConfirmField, InfoUserText(QT_TRANSLATE_NOOP("YKConfig::CUserInfoCfg",
                                                                    "The password you typed do not match.")));
    }
    return check;
}

bool WritePassword(const QString& password, const QString& confirm, NET_DVR_USER_V30* users) {
    if (users == nullptr || CheckPassword(password, confirm).field != kNoPasswordField) {
        return false;
    }
    const QByteArray bytes = password.toLatin1();
    BYTE* field = users->struUser[0].sPassword;
    std::memset(field, 0, kPasswordBytes);
    std::memcpy(field, bytes.constData(),
                std::min<std::size_t>(static_cast<std::size_t>(bytes.size()), kPasswordBytes));
    return true;
}

}  // namespace MatrixInfoRules

}  // namespace YKConfig
