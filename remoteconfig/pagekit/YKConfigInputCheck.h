#ifndef YK_CONFIG_FRAME_YKCONFIGINPUTCHECK_H
#define YK_CONFIG_FRAME_YKCONFIGINPUTCHECK_H

#include <QChar>
#include <QRegExp>
#include <QString>

#include <string>

// Checks of what the operator types on a configuration page before it is
// written to a device. Pages rely on each accepting exactly its inputs.
// The multicast check is ParseIpv4Multicast of the shared address checks.
namespace YKConfig {

// A usable unicast IPv4 address (first part 1 to 223), or 0.0.0.0.
bool ParseTavIPv4(const QString& text);
// Four dot-separated numbers of 0 to 255, nothing more.
bool ParseIp4_add0(const QString& text);
// A server a device is to reach: a dotted IPv4 address (four numbers of 0
// to 255), an IPv6 address or a host name (labels of letters, digits and
// inner hyphens of at most 63 characters, dot-separated, at most 253 in all,
// the last not all digits, so "999.1.1.1" is no name). Surrounding blanks
// count as part of the text: callers check what they store.
bool IsServerAddress(const QString& text);
// None of < > ' " & that a device rejects in free text.
bool IsDevInputValid(const QString& text);
// One of < , > ' " &.
QRegExp GetSpecielSignValid();
// A letter, digit or "." of an e-mail address; with `allow`, "-" and "_" too.
bool CheckCharLegal(int allow, QChar ch);
bool CheckEmailAddress(QString address);
// Strength of a new password against its user name: 0 (too short, the name
// forwards or backwards, or one kind of character) to 3. Bytes throughout.
int GetEnCryptLevel(const std::string& userName, const std::string& password);

}  // namespace YKConfig

#endif
