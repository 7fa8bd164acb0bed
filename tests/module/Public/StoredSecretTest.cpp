/*
 * Tests how secrets are protected for storage, bound to the place they belong to, and what happens
 * when the key file is absent or unusable. The path of the key file is shared by the whole
 * process, so the fixture points it into its own test folder and resets it afterwards. A test
 * calls MakeKey before it protects a value, and later switches the path to play a lost or
 * different key. Revealed and Unrevealable wrap the same call for the two outcomes a test can
 * expect.
 */
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>

#include "Public/CStoredSecret.h"
#include "TestDir.h"

namespace {

using Kelo7310::CStoredSecret;
using KeyState = CStoredSecret::KeyState;

// Names the place a value is stored in; revealing needs the same one that was given when
// protecting.
const char kContext[] = "TInfo_Device.UserPwd";

// Points the key file into a test folder for the test's duration.
class StoredSecretTest : public ::testing::Test {
protected:
    // Sets the path alone; there is no key until a test calls MakeKey.
    void SetUp() override { CStoredSecret::SetKeyFile(KeyFile()); }
    void TearDown() override { CStoredSecret::SetKeyFile(std::string()); }

    std::string KeyFile() const { return dir.File("keys/secrets.key"); }
    // A fresh key in the key file.
    void MakeKey() { ASSERT_TRUE(CStoredSecret::CreateKey()); }
    std::string Revealed(const std::string& stored, const std::string& context = kContext) {
        // The marker shows whether Reveal really wrote its output, also when the result is empty.
        std::string clear = "not set";
        EXPECT_TRUE(CStoredSecret::Reveal(stored, context, clear)) << stored;
        return clear;
    }
    bool Unrevealable(const std::string& stored, const std::string& context = kContext) {
        std::string clear = "not set";
        const bool revealed = CStoredSecret::Reveal(stored, context, clear);
        // A failed reveal must also empty the output, so that a caller cannot go on with an old
        // value.
        EXPECT_EQ(clear, "");
        return !revealed;
    }

    kelotest::TestDir dir;
};

TEST_F(StoredSecretTest, ProtectAndRevealRoundTrip) {
    MakeKey();
    for (const std::string& clear :
         std::vector<std::string>{"a", "pa'ss word", std::string(64, 'x'), std::string("\xe4\xb8\xad\x01", 4)}) {
        const std::string stored = CStoredSecret::Protect(clear, kContext);
        EXPECT_TRUE(CStoredSecret::IsProtected(stored));
        if (clear.size() > 3) {  // shorter ones turn up in any long Base64 text
            EXPECT_EQ(stored.find(clear), std::string::npos);
        }
        EXPECT_EQ(stored.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"),
                  std::string::npos)
            << "the stored form holds Base64 characters only";
        EXPECT_EQ(Revealed(stored), clear);
        EXPECT_NE(CStoredSecret::Protect(clear, kContext), stored) << "a fresh nonce for every value";
    }
    // An empty value is stored as empty text, with nothing encrypted, and comes back the same way.
    EXPECT_EQ(CStoredSecret::Protect("", kContext), "");
    EXPECT_EQ(Revealed(""), "");
}

// The first half runs without a key, so protecting has to throw and must not create the file as a
// side effect. The second half checks the file that CreateKey makes.
TEST_F(StoredSecretTest, KeyIsMadeOnlyOnRequestOwnerOnlyAndKept) {
    EXPECT_EQ(CStoredSecret::GetKeyState(), KeyState::Missing);
    EXPECT_THROW(CStoredSecret::Protect("secret", kContext), CStoredSecret::KeyUnavailable);
    EXPECT_FALSE(kelotest::FileExists(KeyFile())) << "protecting never makes a key";

    MakeKey();
    EXPECT_FALSE(CStoredSecret::CreateKey()) << "an existing key is never replaced";
    const std::string stored = CStoredSecret::Protect("secret", kContext);
    struct stat info {};
    ASSERT_EQ(::stat(KeyFile().c_str(), &info), 0);
    // The mask drops the file type bits, which st_mode holds as well.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // The file holds the raw key, 32 bytes for AES-256.
    EXPECT_EQ(info.st_size, 32);
    ASSERT_EQ(::stat(dir.File("keys").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0077, 0u) << "the key folder is the owner's only";
    EXPECT_EQ(CStoredSecret::KeyCheckValue().size(), 64u);

    // A later start reads the same key.
    const std::string check = CStoredSecret::KeyCheckValue();
    CStoredSecret::SetKeyFile(KeyFile());
    EXPECT_EQ(Revealed(stored), "secret");
    EXPECT_EQ(CStoredSecret::KeyCheckValue(), check);
}

TEST_F(StoredSecretTest, ValuesThatCannotBeRevealedSaySo) {
    MakeKey();
    const std::string stored = CStoredSecret::Protect("secret", kContext);

    std::string tampered = stored;
    // Turns 'A' into 'B' and any other character into 'A', so the text surely changes but keeps to
    // the Base64 alphabet. The last character is avoided because without padding it can carry
    // spare bits that do not affect the decoded bytes.
    tampered[tampered.size() - 3] = tampered[tampered.size() - 3] == 'A' ? 'B' : 'A';
    EXPECT_TRUE(Unrevealable(tampered));
    // Moved into another column, or the place of another table.
    EXPECT_TRUE(Unrevealable(stored, "TInfo_NVR.UserPwd"));
    // The key is still the right one here, so the failure comes from the context alone.
    EXPECT_TRUE(Unrevealable(stored, "TInfo_Device.Name"));

    // Another key, or no key file at all.
    const std::string check = CStoredSecret::KeyCheckValue();
    CStoredSecret::SetKeyFile(dir.File("other.key"));
    MakeKey();
    EXPECT_NE(CStoredSecret::KeyCheckValue(), check);
    EXPECT_TRUE(Unrevealable(stored));
    // The path changes without a MakeKey, so this is the case of no file at all.
    CStoredSecret::SetKeyFile(dir.File("missing.key"));
    EXPECT_TRUE(Unrevealable(stored));
    EXPECT_EQ(CStoredSecret::KeyCheckValue(), "");
    EXPECT_FALSE(kelotest::FileExists(dir.File("missing.key"))) << "reading never makes a key";
}

// Each way a key file can be wrong: not used to protect or to reveal, never
// replaced, and told apart so the operator learns what to do.
TEST_F(StoredSecretTest, KeyFilesThatAreNotUsed) {
    MakeKey();
    const std::string stored = CStoredSecret::Protect("secret", kContext);
    const std::string key = kelotest::ReadFileBytes(KeyFile());
    // Each make puts one kind of unusable file at the path it is given, and state is what must
    // then be reported.
    const struct {
        const char* name;
        std::function<void(const std::string&)> make;
        KeyState state;
    } cases[] = {
        {"missing", [](const std::string&) {}, KeyState::Missing},
        {"too short",
         [](const std::string& path) {
             // The mode is set to 0600 afterwards, so the size is the one thing wrong with this
             // file.
             ASSERT_TRUE(kelotest::WriteFileBytes(path, "too short"));
             ::chmod(path.c_str(), 0600);
         },
         KeyState::WrongSize},
        {"a folder", [](const std::string& path) { ASSERT_EQ(::mkdir(path.c_str(), 0700), 0); }, KeyState::NotAFile},
        {"a link to the key",
         [this](const std::string& path) { ASSERT_EQ(::symlink(KeyFile().c_str(), path.c_str()), 0); },
         KeyState::NotAFile},
        {"readable by others",
         [&key](const std::string& path) {
             // Holds the real key bytes, so the permissions alone cause the refusal.
             ASSERT_TRUE(kelotest::WriteFileBytes(path, key));
             ::chmod(path.c_str(), 0644);
         },
         KeyState::Exposed},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new number for each case gives it a path that no earlier case has touched.
        const std::string path = dir.File("case" + std::to_string(++n) + ".key");
        c.make(path);
        CStoredSecret::SetKeyFile(path);
        EXPECT_EQ(CStoredSecret::GetKeyState(), c.state);
        EXPECT_THROW(CStoredSecret::Protect("x", kContext), CStoredSecret::KeyUnavailable);
        EXPECT_TRUE(Unrevealable(stored));
        // Missing is left out because there CreateKey has nothing in its way and would make a key.
        if (c.state != KeyState::Missing) {
            EXPECT_FALSE(CStoredSecret::CreateKey()) << "a key file in the way is never replaced";
        }
        EXPECT_NE(CStoredSecret::DescribeKeyState(c.state).find(path), std::string::npos);
    }
}

// Values written before the place was bound decrypt as they are.
TEST_F(StoredSecretTest, EarlierUnboundFormIsStillRead) {
    // Builds a stored value of the earlier form by hand: 12 bytes of nonce, the ciphertext, then a
    // 16-byte tag, all in Base64 behind a 9-character prefix. For the 12 characters of clear text
    // that makes 40 bytes before encoding.
    MakeKey();
    const std::string key = kelotest::ReadFileBytes(KeyFile());
    ASSERT_EQ(key.size(), 32u);
    unsigned char nonce[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    const std::string clear = "older-secret";
    std::string out(reinterpret_cast<const char*>(nonce), sizeof(nonce));
    // Sized in advance, because OpenSSL writes the ciphertext and tag straight into the string.
    out.resize(sizeof(nonce) + clear.size() + 16);
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int n = 0;
    // Taken after the resize, which may move the buffer.
    unsigned char* cipher = reinterpret_cast<unsigned char*>(&out[sizeof(nonce)]);
    ASSERT_EQ(
        EVP_EncryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, reinterpret_cast<const unsigned char*>(key.data()), nonce),
        1);
    // No additional data is fed in before the clear text, so the tag covers no place. That is what
    // sets this form apart from the bound one.
    ASSERT_EQ(EVP_EncryptUpdate(ctx, cipher, &n, reinterpret_cast<const unsigned char*>(clear.data()),
                                static_cast<int>(clear.size())),
              1);
    // GCM does not pad, so this adds no bytes, but it completes the tag that is read next.
    ASSERT_EQ(EVP_EncryptFinal_ex(ctx, cipher + n, &n), 1);
    ASSERT_EQ(EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, 16, cipher + clear.size()), 1);
    EVP_CIPHER_CTX_free(ctx);
    const QByteArray body =
        QByteArray(out.data(), static_cast<int>(out.size())).toBase64(QByteArray::OmitTrailingEquals);
    const std::string stored = "AKeloSec1" + body.toStdString();

    EXPECT_TRUE(CStoredSecret::IsProtected(stored));
    // A place other than kContext is passed on purpose, as any place has to work for this form.
    EXPECT_EQ(Revealed(stored, "TInfo_NVR.UserPwd"), clear) << "the earlier form bound no place";
    EXPECT_EQ(CStoredSecret::Protect(clear, kContext).compare(0, 9, "AKeloSec2"), 0) << "rewritten bound";
}

// Two samples carry a real prefix but too little behind it, and must count as clear text. No key
// is made in this test, so passing clear values through does not need one.
TEST_F(StoredSecretTest, ClearValuesOfOlderDatabasesPassUnchanged) {
    for (const std::string clear : {"12345", "AKeloSec1", "AKeloSec2short", "plain Base64 form: cGFzcw"}) {
        EXPECT_FALSE(CStoredSecret::IsProtected(clear)) << clear;
        EXPECT_EQ(Revealed(clear), clear);
    }
}

// With no path set, the location comes from the environment: the variable that names the file
// first, then the configuration folder.
TEST(StoredSecretKeyFileTest, EnvironmentAndDefaultLocation) {
    kelotest::TestDir dir;
    CStoredSecret::SetKeyFile(std::string());
    const char* oldKeyFile = std::getenv("KELO7310_KEY_FILE");
    // Copied at once, because changing the environment may invalidate what getenv returned. The
    // pointer then serves just to tell whether the variable was set.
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
    // This variable was overwritten above, so it has to be removed if it was not set before; the
    // other one has already been unset.
    if (oldXdg) {
        ::setenv("XDG_CONFIG_HOME", savedXdg.c_str(), 1);
    } else {
        ::unsetenv("XDG_CONFIG_HOME");
    }
}

}  // namespace
