#ifndef KELO_UI_PUBLIC_ADDRESSVALIDATE_H
#define KELO_UI_PUBLIC_ADDRESSVALIDATE_H

#include "Public/GuiVariant.h"

#include <QString>

// Checks of addresses, masks and free texts that the operator types, run
// before anything is sent to a device or stored. All are pure functions.
namespace KELO_GUI_NS {

// Dotted IPv4 address: four decimal parts of at most 255. The program also
// refuses a last part of 0 (a network, not a host); the library accepts it.
bool ParseIp4(const QString& text);
// ParseIp4 and a first part from 1 to 223 (no "this network", multicast or
// reserved range).
bool IsAvailableIpv4(const QString& text);
// IPv6 address, optionally with a "%zone" suffix and a dotted IPv4 tail.
bool ParseIpv6(const QString& text);
// 192.168.1.64 -> 192.168.001.064, a form that sorts correctly as text;
// a null string when ParseIp4 refuses the address.
QString IPToFullString(const QString& text);
// The sort key of an address column: IPToFullString of a dotted address,
// any other text (a host name, a refused address) unchanged.
QString AddressSortKey(const QString& address);
// The inverse of IPToFullString; a text without exactly four parts comes back
// unchanged.
QString FullStringToIP(const QString& text);
// Contiguous network mask from 0.0.0.0 to 255.255.255.252 (exact text); the
// library refuses 0.0.0.0.
bool IsNetMask(const QString& text);
// Program: any IPv6 address or an IPv4 multicast address.
// Library: the IPv4 multicast rule alone.
bool IsMulticast(const QString& text);
// IPv4 multicast (224 to 239 first part); only the leading dotted address is
// examined, so "224.0.0.1:8000" passes.
bool ParseIpv4Multicast(const QString& text);
// Same rule as ParseIpv6.
bool ParseIpv6Multicast(const QString& text);
// Six pairs of hexadecimal digits joined by colons.
bool ParseMacAddress(const QString& text);
// None of ' \ / : * ? " < > | in the text.
bool IsInputValid(const QString& text);
// As IsInputValid, but the apostrophe is allowed.
bool IsInputValidV2(const QString& text);
// The text in double quotes, every "&quot;" turned into a double quote.
QString ParseUrl(const QString& text);
// Whether the whole text is a domain name of the type-4 DDNS service: one
// lower-case letter, or a lower-case letter followed by lower-case letters,
// digits and hyphens that ends with a letter or a digit. Both DDNS forms
// check with this one rule.
bool PraseQVDDNSDomain(const QString& domain);

}  // namespace KELO_GUI_NS

#endif
