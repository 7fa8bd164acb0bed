#ifndef KELO_MODULE_PUBLIC_STRINGCONVERT_H
#define KELO_MODULE_PUBLIC_STRINGCONVERT_H

// Conversions of values and value lists to and from 8-bit text.
//
// Everything goes through a string stream fixed to the classic C locale, so
// SQL texts, file names and stored lists look the same whatever locale the
// GUI installs globally (a locale with digit grouping would otherwise write
// 1234 as "1,234" into a statement).

#include <cstddef>
#include <limits>
#include <locale>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

namespace Kelo7310 {

namespace StringConvertDetail {

// Byte-sized integers are numbers here, not characters: a BYTE field of an
// SDK record written into a text must read "7", not a control character.
template <typename T>
constexpr bool IsByteNumber = std::is_same_v<T, signed char> || std::is_same_v<T, unsigned char>;

template <typename T>
constexpr bool IsReadAsInteger =
    std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> && !std::is_same_v<T, wchar_t> &&
    !std::is_same_v<T, char16_t> && !std::is_same_v<T, char32_t>;

inline void Classic(std::ios_base& stream) { stream.imbue(std::locale::classic()); }

// Reads an integer of type T the way the standard extraction does, but with
// one result for every text that does not give a value of T: 0. That covers
// no digits at all, a number outside T's range, and a minus sign before an
// unsigned number (the standard extraction would wrap "-1" to the maximum,
// which would turn a corrupt stored value into a huge row key or count).
template <typename T>
T ReadInteger(const std::string& text) {
    std::stringstream stream(text, std::ios::in | std::ios::out);
    Classic(stream);
    if constexpr (std::is_signed_v<T>) {
        long long value = 0;
        if (!(stream >> value)) {
            return 0;
        }
        if (value < static_cast<long long>(std::numeric_limits<T>::min()) ||
            value > static_cast<long long>(std::numeric_limits<T>::max())) {
            return 0;
        }
        return static_cast<T>(value);
    } else {
        stream >> std::ws;
        if (stream.peek() == '-') {
            return 0;
        }
        unsigned long long value = 0;
        if (!(stream >> value)) {
            return 0;
        }
        if (value > static_cast<unsigned long long>(std::numeric_limits<T>::max())) {
            return 0;
        }
        return static_cast<T>(value);
    }
}

}  // namespace StringConvertDetail

// The value as text with the stream's default formatting: integers in
// decimal, double in the general notation with 6 significant digits, an
// enumeration as its integer value, a string copied whole.
template <typename T>
std::string StringCast(const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else {
        std::stringstream stream(std::ios::in | std::ios::out);
        StringConvertDetail::Classic(stream);
        if constexpr (std::is_enum_v<T>) {
            using Underlying = std::underlying_type_t<T>;
            if constexpr (StringConvertDetail::IsByteNumber<Underlying>) {
                stream << static_cast<int>(value);
            } else {
                stream << static_cast<Underlying>(value);
            }
        } else if constexpr (StringConvertDetail::IsByteNumber<T>) {
            stream << static_cast<int>(value);
        } else {
            stream << value;
        }
        return stream.str();
    }
}

// The value read from the start of the text with the standard extraction:
// leading white space is skipped and a number ends at the first character
// that cannot continue it ("12abc" gives 12). A string is the first
// white-space-delimited word, empty when there is none.
// Any text that gives no value of T gives 0 (T's value-initialised form):
// no number at all, a number outside T's range, or a minus sign before an
// unsigned type.
template <typename T>
T ConvertFromString(const std::string& text) {
    if constexpr (std::is_enum_v<T>) {
        using Underlying = std::underlying_type_t<T>;
        return static_cast<T>(ConvertFromString<Underlying>(text));
    } else if constexpr (StringConvertDetail::IsReadAsInteger<T>) {
        return StringConvertDetail::ReadInteger<T>(text);
    } else {
        std::stringstream stream(text, std::ios::in | std::ios::out);
        StringConvertDetail::Classic(stream);
        T value{};
        if (!(stream >> value)) {
            // The standard extraction leaves the range limit after an
            // overflow; keep the one answer for "no value".
            return T{};
        }
        return value;
    }
}

// Splits the text at every separator and appends ConvertFromString of each
// non-empty piece; two separators in a row, a leading and a trailing one add
// nothing. The last piece ends at an embedded zero byte, so a text copied
// from a fixed-size field with its padding reads like the plain text.
template <typename T>
void StringToArray(std::vector<T>& out, const std::string& text, char separator) {
    out.clear();
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(separator, start);
        std::string piece;
        if (end == std::string::npos) {
            piece = text.substr(start);
            std::size_t zero = piece.find('\0');
            if (zero != std::string::npos) {
                piece.resize(zero);
            }
        } else {
            piece = text.substr(start, end - start);
        }
        if (!piece.empty()) {
            out.push_back(ConvertFromString<T>(piece));
        }
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
}

// Joins StringCast of every element with the separator between two elements
// and none at either end; no element gives an empty text.
template <typename T>
void ArrayToString(std::string& out, const std::vector<T>& values, char separator) {
    out.clear();
    out.reserve(values.size() * 3);
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i != 0) {
            out += separator;
        }
        out += StringCast<T>(values[i]);
    }
}

}  // namespace Kelo7310

#endif
