#include <string>

#include <gtest/gtest.h>

#include "Public/CPasswordHash.h"

namespace {

using Kelo7310::CPasswordHash;

TEST(PasswordHashTest, HashVerifiesOnlyItsPassword) {
    const std::string hash = CPasswordHash::Hash("pa'ss word");
    ASSERT_FALSE(hash.empty());
    EXPECT_EQ(hash.rfind("$argon2id$", 0), 0u);
    EXPECT_EQ(hash.find("pa'ss"), std::string::npos);
    EXPECT_TRUE(CPasswordHash::IsHash(hash));
    EXPECT_TRUE(CPasswordHash::Verify(hash, "pa'ss word"));
    EXPECT_FALSE(CPasswordHash::Verify(hash, "pa'ss wor"));
    EXPECT_FALSE(CPasswordHash::Verify(hash, ""));
    EXPECT_NE(CPasswordHash::Hash("pa'ss word"), hash) << "a fresh salt every time";

    const std::string empty = CPasswordHash::Hash("");
    EXPECT_TRUE(CPasswordHash::Verify(empty, ""));
    EXPECT_FALSE(CPasswordHash::Verify(empty, "x"));
}

TEST(PasswordHashTest, TellsHashesFromPasswords) {
    for (const char* text : {"", "password", "$argon2id$", "$argon2i$v=19$m=16,t=2,p=1$c2FsdHNhbHQ$aGFzaA",
                             "$argon2id$v=19$m=16,t=2,p=1$c2FsdHNhbHQ"}) {
        EXPECT_FALSE(CPasswordHash::IsHash(text)) << text;
        EXPECT_FALSE(CPasswordHash::Verify(text, text)) << text;
    }
}

}  // namespace
