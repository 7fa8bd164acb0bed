/*
 * Judges typed text by splitting it at its separators or matching a pattern, and rewrites IPv4
 * addresses between plain and zero-padded form. ParseIp4 is the base: the host range check, the
 * padding, the sort key and the dotted tail of an IPv6 address go through it, so its
 * build-dependent rule for a last part of 0 reaches them too. kKeloLibraryBuild is settled at
 * compile time and also changes IsNetMask and IsMulticast.
 */
#include "Public/AddressValidate.h"

#include <QRegularExpression>
#include <QStringList>

namespace KELO_GUI_NS {

namespace {

// Qt's unsigned conversion of the whole part, as every part rule uses it.
bool AddressValidatePart(const QString& part, int base, uint maximum, uint* value = nullptr) {
    bool ok = false;
    const uint converted = part.toUInt(&ok, base);
    // Empty, non-numeric and overflowing parts all clear ok; value is written only on success.
    if (!ok || converted > maximum) {
        return false;
    }
    if (value != nullptr) {
        *value = converted;
    }
    return true;
}

bool AddressValidateExact(const QString& pattern, const QString& text) {
    // anchoredPattern also wraps the pattern in a group, so the anchors hold for every branch of
    // an alternation such as the one in IsNetMask.
    const QRegularExpression expression(QRegularExpression::anchoredPattern(pattern));
    return expression.match(text).hasMatch();
}

bool AddressValidateHasReserved(const QString& text, const QString& reserved) {
    for (const QChar c : text) {
        if (reserved.contains(c)) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool ParseIp4(const QString& text) {
    const QStringList parts = text.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    if (parts.size() != 4) {
        return false;
    }
    uint last = 0;
    // Each pass overwrites last, so after the loop it holds the fourth part: 0 for 192.168.1.0.
    // Base 10 is fixed, so a padded 064 reads as 64, not as octal.
    for (const QString& part : parts) {
        if (!AddressValidatePart(part, 10, 255, &last)) {
            return false;
        }
    }
    // The library takes a network address (last part 0) as well.
    if constexpr (kKeloLibraryBuild) {
        return true;
    }
    return last != 0;
}

bool IsAvailableIpv4(const QString& text) {
    if (!ParseIp4(text)) {
        return false;
    }
    // ParseIp4 has passed, so there is a dot and the first part converts.
    const uint first = text.left(text.indexOf(QLatin1Char('.'))).toUInt();
    return first >= 1 && first <= 223;
}

bool ParseIpv6(const QString& text) {
    QString rest = text;
    // The zone is cut off before the split: fe80::1%eth0 is judged as fe80::1.
    const int zone = rest.lastIndexOf(QLatin1Char('%'));
    if (zone >= 0) {
        rest.truncate(zone);
    }

    const QStringList parts = rest.split(QLatin1Char(':'), Qt::KeepEmptyParts);
    const int count = parts.size();
    // Three is the least because "::" alone splits into three empty parts.
    if (count < 3 || count > 8) {
        return false;
    }
    // Qt counts overlapping matches, so ":::" gives 2 and is refused below.
    const int doubleColons = rest.count(QStringLiteral("::"));
    if (count == 8 && doubleColons > 1) {
        return false;
    }
    if (doubleColons != 1 && count < 8 && !(count >= 7 && rest.contains(QLatin1Char('.')))) {
        return false;
    }

    // Runs from the end so that every other part has passed when part 0 is reached; an empty first
    // part can then settle the result at once.
    for (int i = count - 1; i >= 0; --i) {
        const QString& part = parts.at(i);
        if (part.isEmpty()) {
            if (i == count - 1) {
                // Only "::" may end the address.
                if (!parts.at(i - 1).isEmpty()) {
                    return false;
                }
                continue;
            }
            if (i == 0) {
                // Only "::" may begin it.
                return parts.at(1).isEmpty();
            }
            continue;
        }
        if (AddressValidatePart(part, 16, 0xFFFF)) {
            continue;
        }
        // Only the last part may be dotted; elsewhere a part that is no hexadecimal number up to
        // FFFF refuses the address.
        if (i == count - 1 && ParseIp4(part)) {
            continue;
        }
        return false;
    }
    return true;
}

QString IPToFullString(const QString& text) {
    if (!ParseIp4(text)) {
        return QString();
    }
    QStringList padded;
    const QStringList parts = text.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    for (const QString& part : parts) {
        // Padding an already padded address gives the same text, as toInt reads 001 as 1 and %03d
        // writes 001 again.
        padded << QString::asprintf("%03d", part.toInt());
    }
    return padded.join(QLatin1Char('.'));
}

QString AddressSortKey(const QString& address) { return ParseIp4(address) ? IPToFullString(address) : address; }

QString FullStringToIP(const QString& text) {
    QStringList parts = text.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    if (parts.size() != 4) {
        return text;
    }
    for (QString& part : parts) {
        int zeros = 0;
        while (zeros < part.size() && part.at(zeros) == QLatin1Char('0')) {
            ++zeros;
        }
        // A part of zeros alone keeps one digit: 000 becomes 0, while 064 becomes 64. An empty
        // part has no zeros to strip and stays empty; the parts are not checked for being numbers.
        if (zeros == part.size() && zeros > 0) {
            part = QStringLiteral("0");
        } else {
            part.remove(0, zeros);
        }
    }
    return parts.join(QLatin1Char('.'));
}

bool IsNetMask(const QString& text) {
    static const QString pattern = QStringLiteral(
        "(254|252|248|240|224|192|128|0)\\.0\\.0\\.0"
        "|255\\.(254|252|248|240|224|192|128|0)\\.0\\.0"
        "|255\\.255\\.(254|252|248|240|224|192|128|0)\\.0"
        "|255\\.255\\.255\\.(252|248|240|224|192|128|0)");
    // The library's pages take no mask that leaves no network part.
    if constexpr (kKeloLibraryBuild) {
        if (text == QLatin1String("0.0.0.0")) {
            return false;
        }
    }
    return AddressValidateExact(pattern, text);
}

bool ParseIpv4Multicast(const QString& text) {
    static const QRegularExpression expression(QStringLiteral("(\\d+)(\\.)(\\d+)(\\.)(\\d+)(\\.)(\\d+)"));
    // Only a match at the start counts; whatever follows it (a port) is not
    // examined.
    const QRegularExpressionMatch match =
        expression.match(text, 0, QRegularExpression::NormalMatch, QRegularExpression::AnchoredMatchOption);
    if (!match.hasMatch()) {
        return false;
    }
    int numbers[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4; ++i) {
        // A number too large to convert is out of range, not 0: otherwise
        // 224.99999999999.0.1 would pass as a multicast address.
        bool ok = false;
        // The dots are captured too, so the numbers are groups 1, 3, 5 and 7.
        numbers[i] = match.captured(1 + 2 * i).toInt(&ok);
        if (!ok || numbers[i] >= 256) {
            return false;
        }
    }
    return numbers[0] >= 224 && numbers[0] <= 239;
}

bool IsMulticast(const QString& text) {
    // The library knows IPv4 multicast only.
    if constexpr (kKeloLibraryBuild) {
        return ParseIpv4Multicast(text);
    }
    // A dotted IPv4 address has no colon, fails ParseIpv6 on its part count and is left to the
    // second rule.
    return ParseIpv6(text) || ParseIpv4Multicast(text);
}

bool ParseIpv6Multicast(const QString& text) { return ParseIpv6(text); }

bool ParseMacAddress(const QString& text) {
    return AddressValidateExact(QStringLiteral("[0-9A-Fa-f]{2}:[0-9A-Fa-f]{2}:[0-9A-Fa-f]{2}:"
                                               "[0-9A-Fa-f]{2}:[0-9A-Fa-f]{2}:[0-9A-Fa-f]{2}"),
                                text);
}

// An empty text passes, here and in IsInputValidV2, as it holds no reserved character.
bool IsInputValid(const QString& text) { return !AddressValidateHasReserved(text, QStringLiteral("'\\/:*?\"<>|")); }

bool IsInputValidV2(const QString& text) { return !AddressValidateHasReserved(text, QStringLiteral("\\/:*?\"<>|")); }

bool PraseQVDDNSDomain(const QString& domain) {
    // Anchored at both ends: an alternation matched at the start alone would
    // pass "aB" on its first letter.
    static const QRegularExpression rule(QStringLiteral("\\A(?:[a-z]|[a-z][-0-9a-z]*[0-9a-z])\\z"));
    // "a-1" matches; "a-", "1a", "a.b" and an empty text do not.
    return rule.match(domain).hasMatch();
}

QString ParseUrl(const QString& text) {
    QString quoted = QStringLiteral("&quot;%1&quot;").arg(text);
    // Runs after the text is inserted, so it turns the outer pair and any &quot; within the text
    // alike: a&quot;b comes back as "a"b".
    quoted.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    return quoted;
}

}  // namespace KELO_GUI_NS
