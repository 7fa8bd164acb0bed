#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "Public/CStoredSecret.h"
#include "TestDir.h"

namespace {

using Kelo7310::CStoredSecret;

// Points the key file into a test folder for the test's duration.
class StoredSecretTest : public ::testing::Test {
protected:
    void SetUp() override { CStoredSecret::SetKeyFile(dir.File("keys/secrets.key")); }
    void TearDown() override { CStoredSecret::SetKeyFile(std::string()); }

    kelotest::TestDir dir;
};

TEST_F(StoredSecretTest, ProtectAndRevealRoundTrip) {
    for (const std::string& clear :
         std::vector<std::string>{"a", "pa'ss word", std::string(64, 'x'), std::string("\xe4\xb8\xad\x01", 4)}) {
        const std::string stored = CStoredSecret::Protect(clear);
        EXPECT_TRUE(CStoredSecret::IsProtected(stored));
        if (clear.size() > 3) {  // shorter ones turn up in any long Base64 text
            EXPECT_EQ(stored.find(clear), std::string::npos);
        }
        EXPECT_EQ(stored.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"),
                  std::string::npos)
            << "the stored form holds Base64 characters only";
        EXPECT_EQ(CStoredSecret::Reveal(stored), clear);
        EXPECT_NE(CStoredSecret::Protect(clear), stored) << "a fresh nonce for every value";
    }
    EXPECT_EQ(CStoredSecret::Protect(""), "");
    EXPECT_EQ(CStoredSecret::Reveal(""), "");
}

TEST_F(StoredSecretTest, KeyFileIsCreatedOwnerOnlyAndKept) {
    const std::string stored = CStoredSecret::Protect("secret");
    const std::string keyFile = dir.File("keys/secrets.key");
    EXPECT_EQ(CStoredSecret::GetKeyFile(), keyFile);
    struct stat info {};
    ASSERT_EQ(::stat(keyFile.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(info.st_size, 32);
    ASSERT_EQ(::stat(dir.File("keys").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0077, 0u) << "the key folder is the owner's only";

    // A later start reads the same key.
    CStoredSecret::SetKeyFile(keyFile);
    EXPECT_EQ(CStoredSecret::Reveal(stored), "secret");
}

TEST_F(StoredSecretTest, UnreadableValuesGiveEmptyPasswords) {
    const std::string stored = CStoredSecret::Protect("secret");

    std::string tampered = stored;
    tampered[tampered.size() - 3] = tampered[tampered.size() - 3] == 'A' ? 'B' : 'A';
    EXPECT_EQ(CStoredSecret::Reveal(tampered), "");

    // Another key, or no key file at all.
    CStoredSecret::SetKeyFile(dir.File("other.key"));
    CStoredSecret::Protect("x");  // creates the other key
    EXPECT_EQ(CStoredSecret::Reveal(stored), "");
    CStoredSecret::SetKeyFile(dir.File("missing.key"));
    EXPECT_EQ(CStoredSecret::Reveal(stored), "");
    EXPECT_FALSE(kelotest::FileExists(dir.File("missing.key"))) << "reading never makes a key";

    // A damaged key file is neither used nor replaced.
    ASSERT_TRUE(kelotest::WriteFileBytes(dir.File("short.key"), "too short"));
    CStoredSecret::SetKeyFile(dir.File("short.key"));
    EXPECT_THROW(CStoredSecret::Protect("x"), CStoredSecret::KeyUnavailable);
    EXPECT_EQ(kelotest::ReadFileBytes(dir.File("short.key")), "too short");
}

TEST_F(StoredSecretTest, ClearValuesOfOlderDatabasesPassUnchanged) {
    for (const std::string clear : {"12345", "AKeloSec1", "AKeloSec1short", "plain Base64 form: cGFzcw"}) {
        EXPECT_FALSE(CStoredSecret::IsProtected(clear)) << clear;
        EXPECT_EQ(CStoredSecret::Reveal(clear), clear);
    }
}

TEST(StoredSecretKeyFileTest, EnvironmentAndDefaultLocation) {
    kelotest::TestDir dir;
    CStoredSecret::SetKeyFile(std::string());
    const char* oldKeyFile = std::getenv("KELO7310_KEY_FILE");
    const std::string savedKeyFile = oldKeyFile ? oldKeyFile : "";
    const char* oldXdg = std::getenv("XDG_CONFIG_HOME");
    const std::string savedXdg = oldXdg ? oldXdg : "";

    ::setenv("KELO7310_KEY_FILE", dir.File("env.key").c_str(), 1);
    EXPECT_EQ(CStoredSecret::GetKeyFile(), dir.File("env.key"));
    ::unsetenv("KELO7310_KEY_FILE");
    ::setenv("XDG_CONFIG_HOME", dir.Path().c_str(), 1);
    EXPECT_EQ(CStoredSecret::GetKeyFile(), dir.Path() + "/Kelo7310/secrets.key");

    if (oldKeyFile) {
        ::setenv("KELO7310_KEY_FILE", savedKeyFile.c_str(), 1);
    }
    if (oldXdg) {
        ::setenv("XDG_CONFIG_HOME", savedXdg.c_str(), 1);
    } else {
        ::unsetenv("XDG_CONFIG_HOME");
    }
}

}  // namespace
