/*
 * Checks which strings count as password hashes, which passwords they accept, and how the cost
 * setting shapes new ones. Each call to Hash salts anew, so results are passed back to Verify or
 * searched for fragments, not compared with fixed text.
 */
#include <string>

#include <gtest/gtest.h>

#include "Public/CPasswordHash.h"

namespace {

using Kelo7310::CPasswordHash;

TEST(PasswordHashTest, HashVerifiesOnlyItsPassword) {
    const std::string hash = CPasswordHash::Hash("pa'ss word");
    ASSERT_FALSE(hash.empty());
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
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
        // The samples include near misses: the bare prefix, another Argon2 variant, and a string
        // that lacks its last part.
        EXPECT_FALSE(CPasswordHash::IsHash(text)) << text;
        // Both arguments are the same text, so falling back to a plain comparison would return
        // true here.
        EXPECT_FALSE(CPasswordHash::Verify(text, text)) << text;
    }
}

// The test runs hash at the smallest cost; the program at the login cost.
TEST(PasswordHashTest, NewHashesTakeTheSetCostAndEveryHashVerifiesAtAnyCost) {
    // The cost is shared by the whole process, so it is put back at the end for later tests.
    const CPasswordHash::Cost before = CPasswordHash::CurrentCost();
    CPasswordHash::SetCost(CPasswordHash::DefaultCost());
    const std::string strong = CPasswordHash::Hash("secret");
    EXPECT_NE(strong.find("$m=19456,t=2,p=1$"), std::string::npos) << strong;

    // The first number appears as t=1, the second as m=8.
    CPasswordHash::SetCost({1, 8});
    const std::string quick = CPasswordHash::Hash("secret");
    EXPECT_NE(quick.find("$m=8,t=1,p=1$"), std::string::npos) << quick;
    EXPECT_TRUE(CPasswordHash::Verify(strong, "secret"));

    CPasswordHash::SetCost(CPasswordHash::DefaultCost());
    // The cost must come from the hash itself: this one was made with m=8 and is checked while
    // m=19456 is set.
    EXPECT_TRUE(CPasswordHash::Verify(quick, "secret"));
    EXPECT_FALSE(CPasswordHash::Verify(quick, "Secret"));
    CPasswordHash::SetCost(before);
}

}  // namespace
