#ifndef KELO_MODULE_PUBLIC_STRINGCONVERT_H
#define KELO_MODULE_PUBLIC_STRINGCONVERT_H

// Conversions of values and value lists to and from 8-bit text.
//
// Everything goes through a string stream fixed to the classic C locale, so
// SQL texts, file names and stored lists look the same whatever locale the
// GUI installs globally (a locale with digit grouping would otherwise write
// 1234 as "1,234" into a statement).
//
// Both binaries build these in their own namespace (GuiVariant.h): the
// library's capability documents read device texts by the same rules.

#include "Public/GuiVariant.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <limits>
#include <locale>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace KELO_CORE_NS {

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

// What a number outside the type's range reads as. A device's texts take the
// nearest limit, as the standard extraction gives it: a capability document
// that says 4294967295 for "no limit" in a signed member means the largest
// value, not none. A stored value (a database row, a stored list, a file of
// the program's own) that does not fit was corrupted, and reads as 0 like
// any other text that gives no value, so it never turns into a limit that
// looks meant.
enum class EOutOfRange {
    NearestLimit,
    Zero,
};

// Reads an integer of type T the way the standard extraction does. A text
// without digits gives 0, and so does a minus sign before an unsigned number
// whatever the rule (the standard extraction would wrap "-1" to the maximum,
// which would turn a corrupt value into a huge row key or count), and an
// unsigned number above T's maximum (the capability documents' unsigned
// conversion has always read those as 0).
template <typename T, EOutOfRange rule>
T ReadInteger(const std::string& text) {
    std::stringstream stream(text, std::ios::in | std::ios::out);
    Classic(stream);
    if constexpr (std::is_signed_v<T>) {
        long long value = 0;
        stream >> value;
        if (stream.fail()) {
            // After an overflow the extraction stores the limit and fails;
            // after no digits at all it stores 0.
            if (rule == EOutOfRange::Zero) {
                return 0;
            }
            if (value == std::numeric_limits<long long>::max()) {
                return std::numeric_limits<T>::max();
            }
            if (value == std::numeric_limits<long long>::min()) {
                return std::numeric_limits<T>::min();
            }
            return 0;
        }
        if (value < static_cast<long long>(std::numeric_limits<T>::min())) {
            return rule == EOutOfRange::Zero ? T{0} : std::numeric_limits<T>::min();
        }
        if (value > static_cast<long long>(std::numeric_limits<T>::max())) {
            return rule == EOutOfRange::Zero ? T{0} : std::numeric_limits<T>::max();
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

// A floating-point number; an overflow keeps the limit the standard
// extraction stores, or reads as 0 under the stored-value rule.
template <typename T, EOutOfRange rule>
T ReadFloating(const std::string& text) {
    std::stringstream stream(text, std::ios::in | std::ios::out);
    Classic(stream);
    T value{};
    stream >> value;
    if (stream.fail()) {
        const bool overflow = value == std::numeric_limits<T>::max() || value == -std::numeric_limits<T>::max();
        return rule == EOutOfRange::NearestLimit && overflow ? value : T{};
    }
    return value;
}

// A device writes a flag as 1 or as the word true in any case; anything
// else ("2", " true", "yes") is false.
inline bool ReadFlag(const std::string& text) {
    if (ReadInteger<int, EOutOfRange::NearestLimit>(text) == 1) {
        return true;
    }
    if (text.size() != 4) {
        return false;
    }
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower == "true";
}

// Calls piece(text) for every non-empty piece between separators, in order.
// The last piece ends at an embedded zero byte, so a text copied from a
// fixed-size field with its padding reads like the plain text.
template <typename Piece>
void ForEachPiece(const std::string& text, char separator, Piece piece) {
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::string::npos) {
            std::size_t zero = text.find('\0', start);
            end = zero == std::string::npos ? text.size() : zero;
            if (end > start) {
                piece(text.substr(start, end - start));
            }
            break;
        }
        if (end > start) {
            piece(text.substr(start, end - start));
        }
        start = end + 1;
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

namespace StringConvertDetail {

template <typename T, EOutOfRange rule>
T Convert(const std::string& text) {
    if constexpr (std::is_same_v<T, bool>) {
        return ReadFlag(text);
    } else if constexpr (std::is_enum_v<T>) {
        using Underlying = std::underlying_type_t<T>;
        return static_cast<T>(Convert<Underlying, rule>(text));
    } else if constexpr (IsReadAsInteger<T>) {
        return ReadInteger<T, rule>(text);
    } else if constexpr (std::is_same_v<T, float>) {
        // The capability model's fractions: a number a float cannot hold
        // reads as 0 whatever the text's origin.
        return ReadFloating<T, EOutOfRange::Zero>(text);
    } else if constexpr (std::is_floating_point_v<T>) {
        return ReadFloating<T, rule>(text);
    } else {
        std::stringstream stream(text, std::ios::in | std::ios::out);
        Classic(stream);
        T value{};
        if (!(stream >> value)) {
            return T{};
        }
        return value;
    }
}

}  // namespace StringConvertDetail

// The value read from the start of the text with the standard extraction:
// leading white space is skipped and a number ends at the first character
// that cannot continue it ("12abc" gives 12). A string is the first
// white-space-delimited word, empty when there is none.
// A text without a number gives 0 (T's value-initialised form), and so does
// a minus sign before an unsigned type or an unsigned number above its
// maximum, or a float that cannot hold it. A signed integer or a double
// outside T's range gives the nearest limit, as a device means it
// ("2147483648" reads 2147483647).
// A bool is true for the integer 1 or the word true in any case (no
// trimming), false for everything else.
template <typename T>
T ConvertFromString(const std::string& text) {
    return StringConvertDetail::Convert<T, StringConvertDetail::EOutOfRange::NearestLimit>(text);
}

// The same for a value the program stored itself (a database row, a stored
// list, a file name it made): a number outside T's range reads as 0, like
// any other text that gives no value of T.
template <typename T>
T ConvertFromStoredString(const std::string& text) {
    return StringConvertDetail::Convert<T, StringConvertDetail::EOutOfRange::Zero>(text);
}

// Splits the text at every separator and appends ConvertFromString of each
// non-empty piece; two separators in a row, a leading and a trailing one add
// nothing. The last piece ends at an embedded zero byte, so a text copied
// from a fixed-size field with its padding reads like the plain text.
// The library keeps text pieces as they stand (its capability documents
// keep a device's option words verbatim); the program reads each as a word.
template <typename T>
void StringToArray(std::vector<T>& out, const std::string& text, char separator) {
    out.clear();
    StringConvertDetail::ForEachPiece(text, separator, [&out](std::string piece) {
        if constexpr (std::is_same_v<T, std::string> && kKeloLibraryBuild) {
            out.push_back(std::move(piece));
        } else {
            out.push_back(ConvertFromString<T>(piece));
        }
    });
}

// StringToArray for a list the program stored itself: each piece read by
// ConvertFromStoredString.
template <typename T>
void StoredStringToArray(std::vector<T>& out, const std::string& text, char separator) {
    out.clear();
    StringConvertDetail::ForEachPiece(
        text, separator, [&out](const std::string& piece) { out.push_back(ConvertFromStoredString<T>(piece)); });
}

// The non-empty pieces of the text between separators, each as it stands.
inline void SplitPieces(std::vector<std::string>& out, const std::string& text, char separator) {
    out.clear();
    StringConvertDetail::ForEachPiece(text, separator, [&out](std::string piece) { out.push_back(std::move(piece)); });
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

}  // namespace KELO_CORE_NS

#endif
