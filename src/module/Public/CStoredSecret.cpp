#include "Public/CStoredSecret.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#include <QByteArray>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "Log/logmodule.h"

namespace Kelo7310 {

namespace {

const char kSecretMarker[] = "AKeloSec1";
const std::size_t kSecretMarkerLength = sizeof(kSecretMarker) - 1;
const std::size_t kSecretKeySize = 32;
const std::size_t kSecretNonceSize = 12;
const std::size_t kSecretTagSize = 16;

struct SecretKeyState {
    std::mutex mutex;
    std::string overridePath;
    std::string cachedPath;  // the file the cached key came from
    std::string cachedKey;
};

SecretKeyState& SecretState() {
    static SecretKeyState state;
    return state;
}

std::string SecretDefaultKeyFile() {
    std::string base;
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == '/') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        if (!(home && home[0] == '/')) {
            const passwd* entry = getpwuid(getuid());
            home = entry ? entry->pw_dir : nullptr;
        }
        if (!(home && home[0] == '/')) {
            return std::string();
        }
        base = std::string(home) + "/.config";
    }
    return base + "/Kelo7310/secrets.key";
}

std::string SecretKeyFileLocked(const SecretKeyState& state) {
    if (!state.overridePath.empty()) {
        return state.overridePath;
    }
    const char* fromEnv = std::getenv("KELO7310_KEY_FILE");
    if (fromEnv && *fromEnv) {
        return fromEnv;
    }
    return SecretDefaultKeyFile();
}

// Creates the folders of `path` that are missing, owner-only.
void SecretMakeParentDirs(const std::string& path) {
    for (std::size_t pos = path.find('/', 1); pos != std::string::npos; pos = path.find('/', pos + 1)) {
        ::mkdir(path.substr(0, pos).c_str(), 0700);
    }
}

enum class SecretRead { Ok, Missing, Bad };

SecretRead SecretReadKey(const std::string& path, std::string& key) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        return errno == ENOENT ? SecretRead::Missing : SecretRead::Bad;
    }
    char buffer[kSecretKeySize + 1];
    std::size_t got = 0;
    while (got < sizeof(buffer)) {
        const ssize_t n = ::read(fd, buffer + got, sizeof(buffer) - got);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (got != kSecretKeySize) {
        return SecretRead::Bad;
    }
    key.assign(buffer, kSecretKeySize);
    OPENSSL_cleanse(buffer, sizeof(buffer));
    return SecretRead::Ok;
}

// Writes a new random key beside `path` and links it into place, so that a
// reader never sees half a key and two processes that start together end up
// with one key: whoever links first wins, the other reads the winner's.
bool SecretCreateKey(const std::string& path) {
    unsigned char key[kSecretKeySize];
    if (RAND_bytes(key, sizeof(key)) != 1) {
        return false;
    }
    SecretMakeParentDirs(path);
    std::string temp = path + ".XXXXXX";
    const int fd = ::mkstemp(&temp[0]);  // created 0600
    if (fd < 0) {
        OPENSSL_cleanse(key, sizeof(key));
        return false;
    }
    ::fchmod(fd, 0600);
    std::size_t done = 0;
    while (done < sizeof(key)) {
        const ssize_t n = ::write(fd, key + done, sizeof(key) - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    OPENSSL_cleanse(key, sizeof(key));
    const bool written = done == sizeof(key) && ::fsync(fd) == 0;
    ::close(fd);
    const bool linked = written && (::link(temp.c_str(), path.c_str()) == 0 || errno == EEXIST);
    ::unlink(temp.c_str());
    return linked;
}

// The key of the current key file; created when `create` and the file is
// missing. Empty when there is none.
std::string SecretLoadKey(bool create, std::string* usedPath) {
    SecretKeyState& state = SecretState();
    std::lock_guard<std::mutex> lock(state.mutex);
    const std::string path = SecretKeyFileLocked(state);
    if (usedPath) {
        *usedPath = path;
    }
    if (path.empty()) {
        return std::string();
    }
    if (path == state.cachedPath && !state.cachedKey.empty()) {
        return state.cachedKey;
    }
    std::string key;
    SecretRead result = SecretReadKey(path, key);
    if (result == SecretRead::Missing && create && SecretCreateKey(path)) {
        result = SecretReadKey(path, key);
    }
    if (result != SecretRead::Ok) {
        return std::string();
    }
    state.cachedPath = path;
    state.cachedKey = key;
    return key;
}

struct SecretCipherCtx {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    ~SecretCipherCtx() { EVP_CIPHER_CTX_free(ctx); }
};

}  // namespace

void CStoredSecret::SetKeyFile(const std::string& path) {
    SecretKeyState& state = SecretState();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.overridePath = path;
    // A key file may have been replaced at the same path meanwhile.
    OPENSSL_cleanse(&state.cachedKey[0], state.cachedKey.size());
    state.cachedKey.clear();
    state.cachedPath.clear();
}

std::string CStoredSecret::GetKeyFile() {
    SecretKeyState& state = SecretState();
    std::lock_guard<std::mutex> lock(state.mutex);
    return SecretKeyFileLocked(state);
}

bool CStoredSecret::IsProtected(const std::string& stored) {
    if (stored.size() <= kSecretMarkerLength || stored.compare(0, kSecretMarkerLength, kSecretMarker) != 0) {
        return false;
    }
    const QByteArray body = QByteArray::fromRawData(stored.data() + kSecretMarkerLength,
                                                    static_cast<int>(stored.size() - kSecretMarkerLength));
    const auto decoded = QByteArray::fromBase64Encoding(body, QByteArray::AbortOnBase64DecodingErrors);
    return decoded.decodingStatus == QByteArray::Base64DecodingStatus::Ok &&
           static_cast<std::size_t>(decoded.decoded.size()) >= kSecretNonceSize + kSecretTagSize;
}

std::string CStoredSecret::Protect(const std::string& clear) {
    if (clear.empty()) {
        return std::string();
    }
    std::string keyFile;
    const std::string key = SecretLoadKey(true, &keyFile);
    if (key.size() != kSecretKeySize) {
        KELO_LOG(ERR, "[CStoredSecret::Protect] no key in the key file %s; the password is not stored",
                 keyFile.c_str());
        throw KeyUnavailable("no key for stored passwords in the key file " + keyFile);
    }
    std::vector<unsigned char> out(kSecretNonceSize + clear.size() + kSecretTagSize);
    unsigned char* nonce = out.data();
    unsigned char* cipher = out.data() + kSecretNonceSize;
    unsigned char* tag = cipher + clear.size();
    SecretCipherCtx c;
    int n = 0;
    const bool ok =
        c.ctx && RAND_bytes(nonce, static_cast<int>(kSecretNonceSize)) == 1 &&
        EVP_EncryptInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
        EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kSecretNonceSize), nullptr) == 1 &&
        EVP_EncryptInit_ex(c.ctx, nullptr, nullptr, reinterpret_cast<const unsigned char*>(key.data()), nonce) == 1 &&
        EVP_EncryptUpdate(c.ctx, cipher, &n, reinterpret_cast<const unsigned char*>(clear.data()),
                          static_cast<int>(clear.size())) == 1 &&
        EVP_EncryptFinal_ex(c.ctx, cipher + n, &n) == 1 &&
        EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_GET_TAG, static_cast<int>(kSecretTagSize), tag) == 1;
    if (!ok) {
        throw KeyUnavailable("the cipher for stored passwords failed");
    }
    const QByteArray body = QByteArray(reinterpret_cast<const char*>(out.data()), static_cast<int>(out.size()))
                                .toBase64(QByteArray::Base64Encoding | QByteArray::OmitTrailingEquals);
    return std::string(kSecretMarker) + std::string(body.constData(), static_cast<std::size_t>(body.size()));
}

std::string CStoredSecret::Reveal(const std::string& stored) {
    if (!IsProtected(stored)) {
        return stored;
    }
    const QByteArray body = QByteArray::fromRawData(stored.data() + kSecretMarkerLength,
                                                    static_cast<int>(stored.size() - kSecretMarkerLength));
    const QByteArray raw = QByteArray::fromBase64(body);
    const std::size_t clearSize = static_cast<std::size_t>(raw.size()) - kSecretNonceSize - kSecretTagSize;
    const unsigned char* nonce = reinterpret_cast<const unsigned char*>(raw.constData());
    const unsigned char* cipher = nonce + kSecretNonceSize;
    unsigned char tag[kSecretTagSize];
    std::memcpy(tag, cipher + clearSize, kSecretTagSize);

    std::string keyFile;
    const std::string key = SecretLoadKey(false, &keyFile);
    std::string clear(clearSize, '\0');
    SecretCipherCtx c;
    int n = 0;
    const bool ok =
        key.size() == kSecretKeySize && c.ctx &&
        EVP_DecryptInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
        EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kSecretNonceSize), nullptr) == 1 &&
        EVP_DecryptInit_ex(c.ctx, nullptr, nullptr, reinterpret_cast<const unsigned char*>(key.data()), nonce) == 1 &&
        EVP_DecryptUpdate(c.ctx, reinterpret_cast<unsigned char*>(&clear[0]), &n, cipher,
                          static_cast<int>(clearSize)) == 1 &&
        EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_TAG, static_cast<int>(kSecretTagSize), tag) == 1 &&
        EVP_DecryptFinal_ex(c.ctx, reinterpret_cast<unsigned char*>(&clear[0]) + n, &n) == 1;
    if (!ok) {
        OPENSSL_cleanse(&clear[0], clear.size());
        KELO_LOG(
            ERR,
            "[CStoredSecret::Reveal] a stored password cannot be decrypted with the key file %s; it reads as empty",
            keyFile.c_str());
        return std::string();
    }
    return clear;
}

}  // namespace Kelo7310
