#include "YKConfigInputCheck.h"

#include <QStringList>

#include "Public/AddressValidate.h"

#include <algorithm>

namespace YKConfig {

namespace {

// The four numbers of a dotted address, each at most 255; false for any
// other number of parts or a part that is not a number.
bool DottedNumbers(const QString& text, unsigned (&numbers)[4]) {
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4) {
        return false;
    }
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        numbers[i] = parts.at(i).toUInt(&ok, 10);
        if (!ok || numbers[i] > 255) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool ParseTavIPv4(const QString& text) {
    unsigned numbers[4];
    if (!DottedNumbers(text, numbers)) {
        return false;
    }
    if (numbers[0] == 0 && numbers[1] == 0 && numbers[2] == 0 && numbers[3] == 0) {
        return true;
    }
    return numbers[0] >= 1 && numbers[0] <= 223;
}

bool ParseIp4_add0(const QString& text) {
    unsigned numbers[4];
    return DottedNumbers(text, numbers);
}

namespace {

bool IsHostLabel(const QString& label) {
    constexpr int kMaxLabel = 63;
    if (label.isEmpty() || label.size() > kMaxLabel || label.startsWith(QLatin1Char('-')) ||
        label.endsWith(QLatin1Char('-'))) {
        return false;
    }
    return std::all_of(label.begin(), label.end(), [](QChar ch) { return CheckCharLegal(1, ch); });
}

bool IsHostName(const QString& text) {
    constexpr int kMaxName = 253;
    if (text.isEmpty() || text.size() > kMaxName) {
        return false;
    }
    const QStringList labels = text.split(QLatin1Char('.'));
    if (!std::all_of(labels.begin(), labels.end(), IsHostLabel)) {
        return false;
    }
    const QString& last = labels.last();
    return !std::all_of(last.begin(), last.end(), [](QChar ch) { return ch.isDigit(); });
}

}  // namespace

bool IsServerAddress(const QString& text) {
    return ParseIp4_add0(text) || KELO_GUI_NS::ParseIpv6(text) || IsHostName(text);
}

bool IsDevInputValid(const QString& text) {
    static const QString pattern = QStringLiteral("(") + QRegExp::escape(QStringLiteral("<")) + QLatin1Char('|') +
                                   QRegExp::escape(QStringLiteral(">")) + QLatin1Char('|') +
                                   QRegExp::escape(QStringLiteral("'")) + QLatin1Char('|') +
                                   QRegExp::escape(QStringLiteral("\"")) + QLatin1Char('|') +
                                   QRegExp::escape(QStringLiteral("&")) + QLatin1Char(')');
    const QRegExp signs(pattern, Qt::CaseSensitive, QRegExp::RegExp);
    return signs.indexIn(text) < 0;
}

QRegExp GetSpecielSignValid() { return QRegExp(QStringLiteral("[<,>,',\",&]"), Qt::CaseSensitive, QRegExp::RegExp); }

bool CheckCharLegal(int allow, QChar ch) {
    const ushort c = ch.unicode();
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.') {
        return true;
    }
    return allow != 0 && (c == '-' || c == '_');
}

bool CheckEmailAddress(QString address) {
    const int at = address.indexOf(QLatin1Char('@'));
    if (at <= 0 || at == address.size() - 1) {
        return false;
    }
    for (int i = 0; i < at; ++i) {
        if (!CheckCharLegal(1, address.at(i))) {
            return false;
        }
    }
    const QString domain = address.mid(at + 1);
    const int dot = domain.indexOf(QLatin1Char('.'));
    if (dot <= 0 || dot == domain.size() - 1) {
        return false;
    }
    return std::all_of(domain.begin(), domain.end(), [](QChar ch) { return CheckCharLegal(0, ch); });
}

int GetEnCryptLevel(const std::string& userName, const std::string& password) {
    if (password.size() < 8 || password == userName) {
        return 0;
    }
    if (password == std::string(userName.rbegin(), userName.rend())) {
        return 0;
    }
    int digits = 0;
    int upper = 0;
    int lower = 0;
    for (const char byte : password) {
        // Classified as the C library's default locale does: every byte of
        // a non-ASCII character is an "other" sign.
        const unsigned char c = static_cast<unsigned char>(byte);
        if (c >= '0' && c <= '9') {
            ++digits;
        } else if (c >= 'A' && c <= 'Z') {
            ++upper;
        } else if (c >= 'a' && c <= 'z') {
            ++lower;
        }
    }
    const int other = static_cast<int>(password.size()) - digits - upper - lower;
    const int classes = (digits > 0) + (upper > 0) + (lower > 0) + (other > 0);
    if (classes == 1) {
        return 0;
    }
    if (classes == 2 && digits > 0 && (upper > 0 || lower > 0)) {
        return 1;
    }
    return std::min(classes, 3);
}

}  // namespace YKConfig
