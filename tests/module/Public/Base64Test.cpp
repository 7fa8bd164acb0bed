#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Public/Base64.h"

namespace {

std::string Base64TestEncode(const std::string& bytes) {
    std::vector<char> out(bytes.size() * 2 + 16, '\0');
    const int n = Encrypt_Base64(bytes.data(), static_cast<int>(bytes.size()), out.data());
    return n < 0 ? std::string("<error>") : std::string(out.data(), static_cast<std::size_t>(n));
}

std::string Base64TestDecode(const std::string& text) {
    std::vector<char> out(text.size() + 4, 'x');
    const int n = Decrypt_Base64(text.data(), out.data(), static_cast<int>(text.size()));
    if (n < 0) {
        return "<error>";
    }
    EXPECT_EQ(out[static_cast<std::size_t>(n)], '\0') << "a zero byte follows the bytes";
    return std::string(out.data(), static_cast<std::size_t>(n));
}

TEST(Base64Test, RfcVectors) {
    const std::pair<const char*, const char*> vectors[] = {
        {"f", "Zg=="},        {"fo", "Zm8="},        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& v : vectors) {
        EXPECT_EQ(Base64TestEncode(v.first), v.second);
        EXPECT_EQ(Base64TestDecode(v.second), v.first);
    }
    const std::string binary("\x00\xff\x80\x7f\x01", 5);
    EXPECT_EQ(Base64TestDecode(Base64TestEncode(binary)), binary);
}

TEST(Base64Test, LineBreakAfterEveryEightyCharacters) {
    const std::string sixty(60, 'a');
    const std::string encoded60 = Base64TestEncode(sixty);
    ASSERT_EQ(encoded60.size(), 82u);
    EXPECT_EQ(encoded60.substr(80), "\r\n");

    const std::string encoded61 = Base64TestEncode(sixty + "b");
    ASSERT_EQ(encoded61.size(), 86u);
    EXPECT_EQ(encoded61.substr(0, 82), encoded60);
    EXPECT_EQ(encoded61.substr(84), "==");

    // Line breaks are skipped on the way back.
    EXPECT_EQ(Base64TestDecode(encoded61), sixty + "b");
    const std::string big(200, 'z');
    const std::string withBreaks = Base64TestEncode(big);
    std::string withoutBreaks;
    for (char c : withBreaks) {
        if (c != '\r' && c != '\n') {
            withoutBreaks += c;
        }
    }
    EXPECT_EQ(Base64TestDecode(withBreaks), big);
    EXPECT_EQ(Base64TestDecode(withoutBreaks), big);
}

TEST(Base64Test, InvalidArgumentsAndShortInput) {
    char out[8] = {0};
    EXPECT_EQ(Encrypt_Base64(nullptr, 3, out), -1);
    EXPECT_EQ(Encrypt_Base64("abc", 0, out), -1);
    EXPECT_EQ(Encrypt_Base64("abc", 3, nullptr), -1);
    EXPECT_EQ(Decrypt_Base64(nullptr, out, 4), -1);
    EXPECT_EQ(Decrypt_Base64("Zm9v", nullptr, 4), -1);
    EXPECT_EQ(Decrypt_Base64("Zm9v", out, 0), -1);
    // A last group cut short gives the bytes its characters hold and reads
    // nothing past the given length.
    EXPECT_EQ(Base64TestDecode("Zm9vYg"), "foob");
    EXPECT_EQ(Base64TestDecode("Zm9vYmE"), "fooba");
    EXPECT_EQ(Base64TestDecode("Zm9vY"), "foo");
}

}  // namespace
