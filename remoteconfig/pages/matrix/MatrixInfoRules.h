#ifndef YK_CONFIG_PAGES_MATRIX_MATRIXINFORULES_H
#define YK_CONFIG_PAGES_MATRIX_MATRIXINFORULES_H

#include <cstddef>

#include <QString>

#include "XRNetSDK.h"

namespace YKConfig {

// What the matrix's basic, general and user pages make of the device
// parameters and the user table without widgets: the texts they show, the
// checks of Apply and the bytes it writes.
namespace MatrixInfoRules {

static_assert(sizeof(NET_DVR_DEVICECFG_V40) == 180, "device parameters are 180 bytes");
static_assert(offsetof(NET_DVR_DEVICECFG_V40, sDVRName) == 4, "device name at 4");
static_assert(offsetof(NET_DVR_DEVICECFG_V40, dwDVRID) == 36, "device number at 36");
static_assert(offsetof(NET_DVR_DEVICECFG_V40, sSerialNumber) == 44, "serial number at 44");
static_assert(offsetof(NET_DVR_DEVICECFG_V40, byDevTypeName) == 140, "type name at 140");
static_assert(sizeof(static_cast<NET_DVR_DEVICECFG_V40*>(nullptr)->sDVRName) == 32, "a 32-byte name");
static_assert(sizeof(static_cast<NET_DVR_DEVICECFG_V40*>(nullptr)->byDevTypeName) == 24, "a 24-byte type name");
static_assert(sizeof(NET_DVR_VIDEOPLATFORM_ABILITY_V40) == 25624, "the platform ability is 25624 bytes");
static_assert(offsetof(NET_DVR_VIDEOPLATFORM_ABILITY_V40, byRS485Num) == 24984, "RS-485 ports at 24984");
static_assert(offsetof(NET_DVR_VIDEOPLATFORM_ABILITY_V40, byRS232Num) == 24985, "RS-232 ports at 24985");
static_assert(sizeof(NET_DVR_USER_V30) == 25348, "the user table is 25348 bytes");
static_assert(offsetof(NET_DVR_USER_V30, struUser) == 4, "first user at 4");
static_assert(offsetof(NET_DVR_USER_INFO_V30, sPassword) == 32, "password at 32 of a user");
static_assert(sizeof(static_cast<NET_DVR_USER_INFO_V30*>(nullptr)->sPassword) == 16, "a 16-byte password");

constexpr int kNameBytes = 32;
constexpr int kPasswordBytes = 16;

// ---- basic page ----

// A version text whose numbers before "build" are all zero: the device has
// no such part. A text without "." or without "build" is not zero.
bool VersionIsZero(const QString& text);

struct SBasicTexts {
    QString deviceType;
    QString rs485;
    QString rs232;
    QString serial;
    // The versions, as the device parameters give them.
    QString softwareVersion;
    QString dspVersion;
    QString panelVersion;
    QString hardwareVersion;
};
SBasicTexts BasicTexts(const NET_DVR_DEVICECFG_V40& device, const NET_DVR_VIDEOPLATFORM_ABILITY_V40& ability);
// The encode/decode line is shown unless its version is zero.
bool ShowsEncodeVersion(const QString& dspVersion);

// ---- general page ----

QString NameOf(const NET_DVR_DEVICECFG_V40& device);
QString NumberOf(const NET_DVR_DEVICECFG_V40& device);

// What Apply makes of the name field: a refusal message (empty when it
// passes) and, when it passes, the name written into the copy: trimmed,
// encoded with the device codec, cut to 32 bytes. The device number is the
// operator's to see, not to edit, so it stays as read whatever its value.
struct SNameResult {
    QString message;
    bool written = false;
};
SNameResult ApplyName(const QString& nameField, NET_DVR_DEVICECFG_V40* device);

// ---- user page ----

QString UserNameOf(const NET_DVR_USER_V30& users);
QString PasswordOf(const NET_DVR_USER_V30& users);

enum EPasswordField { kNoPasswordField = -1, kPasswordField = 0, kConfirmField = 1 };
struct SPasswordCheck {
    EPasswordField field = kNoPasswordField;
    QString message;
};
// The page's checks in order; a password the device cannot store byte for
// byte (outside Latin-1) is refused at its field.
SPasswordCheck CheckPassword(const QString& password, const QString& confirm);
// Writes an accepted password into the first user, one Latin-1 byte a
// character, at most 16 bytes; false with the table untouched when
// CheckPassword refuses it.
bool WritePassword(const QString& password, const QString& confirm, NET_DVR_USER_V30* users);

}  // namespace MatrixInfoRules

}  // namespace YKConfig

#endif
