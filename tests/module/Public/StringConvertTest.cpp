#include <gtest/gtest.h>

#include <limits>
#include <locale>
#include <string>
#include <vector>

#include "Public/StringConvert.h"

namespace {

enum StringConvertTestKind { StringConvertKindA = 3, StringConvertKindB = 17 };
enum class StringConvertTestScoped : unsigned char { Value = 200 };

// A locale that groups thousands with "." and writes decimals with ",", as
// several European locales do; installed globally it must not leak into
// SQL texts or stored numbers.
struct StringConvertGroupingPunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

class StringConvertGlobalLocale {
public:
    explicit StringConvertGlobalLocale(const std::locale& locale) : m_previous(std::locale::global(locale)) {}
    ~StringConvertGlobalLocale() { std::locale::global(m_previous); }

private:
    std::locale m_previous;
};

}  // namespace

TEST(StringConvert, StringCastFormats) {
    EXPECT_EQ(Kelo7310::StringCast<int>(-42), "-42");
    EXPECT_EQ(Kelo7310::StringCast<unsigned int>(4294967295u), "4294967295");
    EXPECT_EQ(Kelo7310::StringCast<unsigned long>(18446744073709551615ul), "18446744073709551615");
    EXPECT_EQ(Kelo7310::StringCast<double>(0.5), "0.5");
    EXPECT_EQ(Kelo7310::StringCast<double>(1234567.0), "1.23457e+06");
    EXPECT_EQ(Kelo7310::StringCast<std::string>("two words "), "two words ");
    EXPECT_EQ(Kelo7310::StringCast(StringConvertKindB), "17");
    EXPECT_EQ(Kelo7310::StringCast(StringConvertTestScoped::Value), "200");
    // A BYTE of an SDK record is a number, never a raw character.
    EXPECT_EQ(Kelo7310::StringCast<unsigned char>(7), "7");
}

TEST(StringConvert, ConvertFromStringReadsTheLeadingValue) {
    EXPECT_EQ(Kelo7310::ConvertFromString<int>("12abc"), 12);
    EXPECT_EQ(Kelo7310::ConvertFromString<int>("abc"), 0);
    EXPECT_EQ(Kelo7310::ConvertFromString<int>(""), 0);
    EXPECT_EQ(Kelo7310::ConvertFromString<int>("  -7 8"), -7);
    EXPECT_EQ(Kelo7310::ConvertFromString<unsigned short>("65535"), 65535);
    EXPECT_EQ(Kelo7310::ConvertFromString<unsigned int>(" +5"), 5u);
    EXPECT_DOUBLE_EQ(Kelo7310::ConvertFromString<double>("0.5x"), 0.5);
    EXPECT_EQ(Kelo7310::ConvertFromString<std::string>("  hello world"), "hello");
    EXPECT_EQ(Kelo7310::ConvertFromString<std::string>(" \t "), "");
    EXPECT_EQ(Kelo7310::ConvertFromString<StringConvertTestKind>("3"), StringConvertKindA);
}

// A number outside the type's range: a device's text takes the nearest
// limit (its "no limit" is the largest value), a value the program stored
// itself reads as 0, never as a wrapped or clamped number. Unsigned types
// read 0 under both rules, and so does a minus sign before them.
TEST(StringConvert, OutOfRangeGivesTheLimitOrForStoredValuesZero) {
    struct Case {
        const char* text;
        int device;
        int stored;
    };
    // clang-format off
    const Case ints[] = {
        {"2147483648",              2147483647,            0},
        {"4294967295",              2147483647,            0},
        {"-2147483649",             -2147483647 - 1,       0},
        {"2147483647",              2147483647,            2147483647},
        {"-2147483648",             -2147483647 - 1,       -2147483647 - 1},
        {"99999999999999999999999", 2147483647,            0},
        {"-99999999999999999999999", -2147483647 - 1,      0},
        {" 12",                     12,                    12},
        {"x",                       0,                     0},
    };
    // clang-format on
    for (const Case& c : ints) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Kelo7310::ConvertFromString<int>(c.text), c.device);
        EXPECT_EQ(Kelo7310::ConvertFromStoredString<int>(c.text), c.stored);
    }
    EXPECT_EQ(Kelo7310::ConvertFromString<short>("40000"), 32767);
    EXPECT_EQ(Kelo7310::ConvertFromStoredString<short>("40000"), 0);

    for (const char* text : {"65536", "-1"}) {
        EXPECT_EQ(Kelo7310::ConvertFromString<unsigned short>(text), 0) << text;
        EXPECT_EQ(Kelo7310::ConvertFromStoredString<unsigned short>(text), 0) << text;
    }
    for (const char* text : {"-1", "  -0", "4294967296"}) {
        EXPECT_EQ(Kelo7310::ConvertFromString<unsigned int>(text), 0u) << text;
        EXPECT_EQ(Kelo7310::ConvertFromStoredString<unsigned int>(text), 0u) << text;
    }

    EXPECT_EQ(Kelo7310::ConvertFromString<double>("1e999"), std::numeric_limits<double>::max());
    EXPECT_EQ(Kelo7310::ConvertFromString<double>("-1e999"), -std::numeric_limits<double>::max());
    EXPECT_EQ(Kelo7310::ConvertFromStoredString<double>("1e999"), 0.0);
    // A float, the capability model's fraction, keeps 0 for what it cannot hold.
    EXPECT_EQ(Kelo7310::ConvertFromString<float>("1e39"), 0.0f);
    EXPECT_FLOAT_EQ(Kelo7310::ConvertFromString<float>("2.5"), 2.5f);
    EXPECT_DOUBLE_EQ(Kelo7310::ConvertFromStoredString<double>("0.5"), 0.5);
}

// A stored window list keeps the stored rule piece by piece.
TEST(StringConvert, StoredListsReadEachPieceAsAStoredValue) {
    std::vector<int> numbers{99};
    Kelo7310::StoredStringToArray<int>(numbers, ",3,,99999999999,-4,", ',');
    EXPECT_EQ(numbers, (std::vector<int>{3, 0, -4}));
    Kelo7310::StringToArray<int>(numbers, ",3,,99999999999,-4,", ',');
    EXPECT_EQ(numbers, (std::vector<int>{3, 2147483647, -4}));
    Kelo7310::StoredStringToArray<int>(numbers, "", ',');
    EXPECT_TRUE(numbers.empty());
}

TEST(StringConvert, IndependentOfTheGlobalLocale) {
    StringConvertGlobalLocale guard(std::locale(std::locale::classic(), new StringConvertGroupingPunct));
    EXPECT_EQ(Kelo7310::StringCast<int>(1234567), "1234567");
    EXPECT_EQ(Kelo7310::StringCast<double>(0.25), "0.25");
    EXPECT_DOUBLE_EQ(Kelo7310::ConvertFromString<double>("0.25"), 0.25);
    EXPECT_EQ(Kelo7310::ConvertFromString<int>("1.234"), 1);
    std::string joined;
    Kelo7310::ArrayToString<int>(joined, {1000, 2000}, ',');
    EXPECT_EQ(joined, "1000,2000");
}

TEST(StringConvert, StringToArraySkipsEmptyPieces) {
    std::vector<int> numbers{99};
    Kelo7310::StringToArray<int>(numbers, ",1,,2,", ',');
    EXPECT_EQ(numbers, (std::vector<int>{1, 2}));

    Kelo7310::StringToArray<int>(numbers, "", ',');
    EXPECT_TRUE(numbers.empty());

    Kelo7310::StringToArray<int>(numbers, ",,,", ',');
    EXPECT_TRUE(numbers.empty());

    std::vector<std::string> words;
    Kelo7310::StringToArray<std::string>(words, "4.0.1.5", '.');
    EXPECT_EQ(words, (std::vector<std::string>{"4", "0", "1", "5"}));

    Kelo7310::StringToArray<std::string>(words, " a b ", '.');
    EXPECT_EQ(words, (std::vector<std::string>{"a"}));
}

// Texts copied out of fixed-size fields carry their zero padding; the last
// piece ends at the first zero byte.
TEST(StringConvert, StringToArrayLastPieceEndsAtZeroByte) {
    std::vector<std::string> words;
    Kelo7310::StringToArray<std::string>(words, std::string("a,b\0c d", 7), ',');
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[1], "b");

    Kelo7310::StringToArray<std::string>(words, std::string("a,\0zz", 5), ',');
    EXPECT_EQ(words, (std::vector<std::string>{"a"}));
}

TEST(StringConvert, ArrayToStringJoinsWithoutOuterSeparators) {
    struct Case {
        std::vector<int> values;
        const char* expected;
    };
    const Case cases[] = {
        {{1, 2, 3}, "1,2,3"},
        {{7}, "7"},
        {{}, ""},
        {{-1, 0}, "-1,0"},
    };
    for (const Case& c : cases) {
        std::string out = "stale";
        Kelo7310::ArrayToString<int>(out, c.values, ',');
        EXPECT_EQ(out, c.expected);
    }

    std::string out;
    Kelo7310::ArrayToString<std::string>(out, {"x", "y z"}, ';');
    EXPECT_EQ(out, "x;y z");
}

TEST(StringConvert, ListRoundTrip) {
    const std::vector<int> windows{0, 5, 12, 63};
    std::string text;
    Kelo7310::ArrayToString<int>(text, windows, ',');
    std::vector<int> back;
    Kelo7310::StringToArray<int>(back, text, ',');
    EXPECT_EQ(back, windows);
}
