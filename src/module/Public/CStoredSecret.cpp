/*
 * Encrypts passwords for storage and decrypts them again with a key read from a separate file. The
 * loader picks the file's path, checks the file and keeps a good key in one mutex-guarded state
 * shared by the whole process. Protect and Reveal both get their key from that loader and must
 * agree on the byte layout: nonce, ciphertext, tag. Text in no protected form passes through
 * Reveal unchanged, so clear and protected values can share a column. A key file must exist before
 * Protect can succeed.
 */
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

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include "Log/logmodule.h"

namespace Kelo7310 {

namespace {

// The current form binds the value's place; the earlier one did not.
const char kSecretMarker[] = "AKeloSec2";
const char kSecretMarkerUnbound[] = "AKeloSec1";
const std::size_t kSecretMarkerLength = sizeof(kSecretMarker) - 1;
// SecretForm and Reveal cut either marker off at the same offset, which needs equal lengths.
static_assert(sizeof(kSecretMarker) == sizeof(kSecretMarkerUnbound), "both markers have one length");
const std::size_t kSecretKeySize = 32;
const std::size_t kSecretNonceSize = 12;
// An 8-byte password becomes 12 + 8 + 16 = 36 bytes, so 48 Base64 characters, and 57 with the
// marker.
const std::size_t kSecretTagSize = 16;

// The mutex guards every other field. It is not recursive, so code that holds it must not call a
// function that locks it again.
struct SecretKeyState {
    std::mutex mutex;
    std::string overridePath;
    std::string cachedPath;  // the file the cached key came from
    std::string cachedKey;
    unsigned int generation = 0;
    std::string warnedPath;  // the exposed key file last warned of
};

// Built on first use, so it is ready even for a caller that runs during static initialisation.
SecretKeyState& SecretState() {
    static SecretKeyState state;
    return state;
}

std::string SecretDefaultKeyFile() {
    std::string base;
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    // A relative path is ignored, since the key file would otherwise depend on the working
    // directory.
    if (xdg && xdg[0] == '/') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        if (!(home && home[0] == '/')) {
            // HOME is unset or relative here, so the home folder comes from the user's account
            // entry.
            const passwd* entry = getpwuid(getuid());
            home = entry ? entry->pw_dir : nullptr;
        }
        if (!(home && home[0] == '/')) {
            // An empty path means no key file can be named: loading then reports Missing and
            // CreateKey returns false.
            return std::string();
        }
        base = std::string(home) + "/.config";
    }
    return base + "/Kelo7310/secrets.key";
}

// The caller must already hold the state's mutex, because the override path is read here without
// locking.
std::string SecretKeyFileLocked(const SecretKeyState& state) {
    if (!state.overridePath.empty()) {
        return state.overridePath;
    }
    const char* fromEnv = std::getenv("KELO7310_KEY_FILE");
    // A variable that is set but empty counts as unset.
    if (fromEnv && *fromEnv) {
        return fromEnv;
    }
    return SecretDefaultKeyFile();
}

// Creates the folders of `path` that are missing, owner-only.
void SecretMakeParentDirs(const std::string& path) {
    // Starts at 1 to skip the root slash: "/a/b/k" makes "/a" and "/a/b" but not "/a/b/k". Results
    // of mkdir are ignored because an existing folder also fails; a folder that is really absent
    // shows up when the temporary file is created.
    for (std::size_t pos = path.find('/', 1); pos != std::string::npos; pos = path.find('/', pos + 1)) {
        ::mkdir(path.substr(0, pos).c_str(), 0700);
    }
}

CStoredSecret::KeyState SecretReadKey(const std::string& path, std::string& key) {
    using KeyState = CStoredSecret::KeyState;
    // Never through a link, and never blocking on a pipe put in its place.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT) {
            return KeyState::Missing;
        }
        // With O_NOFOLLOW, a link as the last path component fails with ELOOP.
        return errno == ELOOP ? KeyState::NotAFile : KeyState::Unreadable;
    }
    struct stat info {};
    KeyState state = KeyState::Usable;
    // The checks use the open descriptor and not the path, so the file examined is the one read
    // even if the path is replaced meanwhile. The first check that fails decides the state.
    if (::fstat(fd, &info) != 0) {
        state = KeyState::Unreadable;
    } else if (!S_ISREG(info.st_mode)) {
        state = KeyState::NotAFile;
    } else if (info.st_uid != ::geteuid() || (info.st_mode & 077) != 0) {
        // Any permission bit for group or others is enough: 0640 & 077 leaves 040, while 0600
        // leaves 0.
        state = KeyState::Exposed;
    } else if (info.st_size != static_cast<off_t>(kSecretKeySize)) {
        state = KeyState::WrongSize;
    }
    if (state != KeyState::Usable) {
        ::close(fd);
        return state;
    }
    // The spare byte reveals a file that grew after fstat: 33 bytes are then read and the result
    // is WrongSize.
    char buffer[kSecretKeySize + 1];
    std::size_t got = 0;
    while (got < sizeof(buffer)) {
        const ssize_t n = ::read(fd, buffer + got, sizeof(buffer) - got);
        // A signal interrupted the read before it delivered anything; the same read is tried
        // again.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    // `key` is written only for a complete read and otherwise keeps what the caller passed in.
    if (got == kSecretKeySize) {
        key.assign(buffer, kSecretKeySize);
    }
    // A plain memset on a buffer about to go out of scope could be optimised away.
    OPENSSL_cleanse(buffer, sizeof(buffer));
    return got == kSecretKeySize ? KeyState::Usable : KeyState::WrongSize;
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
    // The temporary file sits in the key's own folder because a hard link cannot cross file
    // systems.
    std::string temp = path + ".XXXXXX";
    // mkstemp replaces the XXXXXX in the string itself, so `temp` holds the real name from here
    // on.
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
    // The key is flushed before it gets its final name, so a write error is noticed while `path`
    // is still untouched.
    const bool written = done == sizeof(key) && ::fsync(fd) == 0;
    ::close(fd);
    // link never replaces an existing file. EEXIST counts as success because another process has
    // put its key there, and that one is read later.
    const bool linked = written && (::link(temp.c_str(), path.c_str()) == 0 || errno == EEXIST);
    ::unlink(temp.c_str());
    return linked;
}

// The key of the current key file, empty when there is no usable one; its
// state in `state`. A file others can read is refused, and said so in the log.
std::string SecretLoadKey(CStoredSecret::KeyState* state, std::string* usedPath) {
    SecretKeyState& shared = SecretState();
    std::lock_guard<std::mutex> lock(shared.mutex);
    const std::string path = SecretKeyFileLocked(shared);
    if (usedPath) {
        *usedPath = path;
    }
    CStoredSecret::KeyState result = CStoredSecret::KeyState::Missing;
    std::string key;
    // A cached key is returned without looking at the file, so a file replaced at the same path
    // goes unnoticed until SetKeyFile empties the cache. Failures are not cached: the next call
    // reads the file again.
    if (!path.empty() && path == shared.cachedPath && !shared.cachedKey.empty()) {
        key = shared.cachedKey;
        result = CStoredSecret::KeyState::Usable;
    } else if (!path.empty()) {
        result = SecretReadKey(path, key);
        if (result == CStoredSecret::KeyState::Usable) {
            shared.cachedPath = path;
            shared.cachedKey = key;
        } else if (result == CStoredSecret::KeyState::Exposed && shared.warnedPath != path) {
            // Remembering the path keeps repeated loads from filling the log; another exposed path
            // is reported once more.
            shared.warnedPath = path;
            KELO_LOG(ERR,
                     "[CStoredSecret]the key file %s belongs to another user or others can read it; it is not used",
                     path.c_str());
        }
    }
    if (state) {
        *state = result;
    }
    return key;
}

// Frees the context on every way out, including a throw. The pointer may be null after a failed
// allocation, which the users test and EVP_CIPHER_CTX_free accepts.
struct SecretCipherCtx {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    ~SecretCipherCtx() { EVP_CIPHER_CTX_free(ctx); }
};

}  // namespace

void CStoredSecret::SetKeyFile(const std::string& path) {
    SecretKeyState& state = SecretState();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.overridePath = path;
    // Counts even when the path stays the same, because the file behind it may differ.
    ++state.generation;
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

unsigned int CStoredSecret::GetKeyFileGeneration() {
    SecretKeyState& state = SecretState();
    std::lock_guard<std::mutex> lock(state.mutex);
    return state.generation;
}

namespace {

// 0 not protected, 1 the earlier form without a bound place, 2 the current.
int SecretForm(const std::string& stored) {
    // A marker with nothing after it is not a protected value.
    if (stored.size() <= kSecretMarkerLength) {
        return 0;
    }
    int form = 0;
    if (stored.compare(0, kSecretMarkerLength, kSecretMarker) == 0) {
        form = 2;
    } else if (stored.compare(0, kSecretMarkerLength, kSecretMarkerUnbound) == 0) {
        form = 1;
    } else {
        return 0;
    }
    // fromRawData copies nothing, so `stored` must outlive `body`.
    const QByteArray body = QByteArray::fromRawData(stored.data() + kSecretMarkerLength,
                                                    static_cast<int>(stored.size() - kSecretMarkerLength));
    // Strict decoding: one character outside Base64 after the marker makes the whole text count as
    // unprotected, and Reveal then returns it as it stands.
    const auto decoded = QByteArray::fromBase64Encoding(body, QByteArray::AbortOnBase64DecodingErrors);
    // Fewer than 28 bytes cannot hold nonce and tag. Reveal relies on this limit, as its size
    // subtraction would wrap around below it.
    const bool whole = decoded.decodingStatus == QByteArray::Base64DecodingStatus::Ok &&
                       static_cast<std::size_t>(decoded.decoded.size()) >= kSecretNonceSize + kSecretTagSize;
    return whole ? form : 0;
}

}  // namespace

bool CStoredSecret::IsProtected(const std::string& stored) { return SecretForm(stored) != 0; }

CStoredSecret::KeyState CStoredSecret::GetKeyState() {
    KeyState state = KeyState::Missing;
    std::string key = SecretLoadKey(&state, nullptr);
    // Only the state is wanted, so this copy of the key is wiped at once.
    OPENSSL_cleanse(&key[0], key.size());
    return state;
}

bool CStoredSecret::CreateKey() {
    SecretKeyState& state = SecretState();
    // Held from the check to the end of the write, so two threads cannot both find the file absent
    // and create it.
    std::lock_guard<std::mutex> lock(state.mutex);
    const std::string path = SecretKeyFileLocked(state);
    struct stat info {};
    // lstat also sees a dangling link as present. Any error but ENOENT, say a folder that may not
    // be searched, leaves it unknown whether a key exists, so none is made.
    if (path.empty() || ::lstat(path.c_str(), &info) == 0 || errno != ENOENT) {
        return false;
    }
    const bool created = SecretCreateKey(path);
    KELO_LOG(INF, "[CStoredSecret::CreateKey]%s the key file %s", created ? "created" : "could not create",
             path.c_str());
    return created;
}

std::string CStoredSecret::KeyCheckValue() {
    std::string key = SecretLoadKey(nullptr, nullptr);
    if (key.size() != kSecretKeySize) {
        return std::string();
    }
    static const char kCheckText[] = "Kelo7310 stored password key check";
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    const bool ok =
        HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(kCheckText),
             sizeof(kCheckText) - 1, digest, &length) != nullptr;
    OPENSSL_cleanse(&key[0], key.size());
    if (!ok) {
        return std::string();
    }
    // The 32-byte SHA-256 digest becomes 64 hex characters.
    return QByteArray(reinterpret_cast<const char*>(digest), static_cast<int>(length)).toHex().toStdString();
}

std::string CStoredSecret::DescribeKeyState(KeyState state) {
    // What is wrong, and what the operator does about it.
    static const struct {
        KeyState state;
        const char* problem;
        const char* remedy;
    } kTexts[] = {
        {KeyState::Missing, "is missing",
         "Put back the key file these passwords were stored with (it belongs to the user who stored them)"},
        {KeyState::WrongSize, "is damaged (it must hold exactly 32 bytes)",
         "Put back the key file these passwords were stored with"},
        {KeyState::NotAFile, "is a folder, a link or no regular file", "Put the key file itself in its place"},
        {KeyState::Exposed, "belongs to another user or others can read it, so it is not used",
         "Make it yours and readable by you only (chmod 600)"},
    };
    if (state == KeyState::Usable) {
        // GetKeyFile locks the state's mutex, so this method must not be called while it is held.
        return "The key file " + GetKeyFile() + " of the stored passwords is in order.";
    }
    // These texts stand for Unreadable, the one failure the table does not list.
    const char* problem = "cannot be read";
    const char* remedy = "Make it readable by you";
    for (const auto& text : kTexts) {
        if (text.state == state) {
            problem = text.problem;
            remedy = text.remedy;
        }
    }
    return "The key file " + GetKeyFile() + " of the stored passwords " + problem + ". " + remedy +
           " and restart the program.";
}

std::string CStoredSecret::Protect(const std::string& clear, const std::string& context) {
    if (clear.empty()) {
        // Nothing is encrypted, and Reveal returns the empty text unchanged.
        return std::string();
    }
    std::string keyFile;
    KeyState state = KeyState::Missing;
    const std::string key = SecretLoadKey(&state, &keyFile);
    if (state != KeyState::Usable) {
        KELO_LOG(ERR, "[CStoredSecret::Protect]no usable key in the key file %s; the password is not stored",
                 keyFile.c_str());
        throw KeyUnavailable(DescribeKeyState(state));
    }
    // One buffer holds all three parts. For 8 clear bytes the nonce takes 0 to 11, the ciphertext
    // 12 to 19 and the tag 20 to 35. GCM adds no padding, so ciphertext and clear text have one
    // length.
    std::vector<unsigned char> out(kSecretNonceSize + clear.size() + kSecretTagSize);
    unsigned char* nonce = out.data();
    unsigned char* cipher = out.data() + kSecretNonceSize;
    unsigned char* tag = cipher + clear.size();
    SecretCipherCtx c;
    int n = 0;
    // The order matters: cipher, nonce length, then key and nonce. The update with a null output
    // feeds in `context` as associated data before the text, and the tag exists only after the
    // final call. The first failure ends the chain.
    const bool ok =
        c.ctx && RAND_bytes(nonce, static_cast<int>(kSecretNonceSize)) == 1 &&
        EVP_EncryptInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
        EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kSecretNonceSize), nullptr) == 1 &&
        EVP_EncryptInit_ex(c.ctx, nullptr, nullptr, reinterpret_cast<const unsigned char*>(key.data()), nonce) == 1 &&
        EVP_EncryptUpdate(c.ctx, nullptr, &n, reinterpret_cast<const unsigned char*>(context.data()),
                          static_cast<int>(context.size())) == 1 &&
        EVP_EncryptUpdate(c.ctx, cipher, &n, reinterpret_cast<const unsigned char*>(clear.data()),
                          static_cast<int>(clear.size())) == 1 &&
        EVP_EncryptFinal_ex(c.ctx, cipher + n, &n) == 1 &&
        EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_GET_TAG, static_cast<int>(kSecretTagSize), tag) == 1;
    if (!ok) {
        throw KeyUnavailable("The cipher of the stored passwords failed; the password was not stored.");
    }
    const QByteArray body = QByteArray(reinterpret_cast<const char*>(out.data()), static_cast<int>(out.size()))
                                .toBase64(QByteArray::Base64Encoding | QByteArray::OmitTrailingEquals);
    return std::string(kSecretMarker) + std::string(body.constData(), static_cast<std::size_t>(body.size()));
}

bool CStoredSecret::Reveal(const std::string& stored, const std::string& context, std::string& clear) {
    const int form = SecretForm(stored);
    if (form == 0) {
        clear = stored;
        return true;
    }
    const QByteArray body = QByteArray::fromRawData(stored.data() + kSecretMarkerLength,
                                                    static_cast<int>(stored.size() - kSecretMarkerLength));
    // The lenient decoder is enough here because SecretForm has already decoded the same text
    // strictly.
    const QByteArray raw = QByteArray::fromBase64(body);
    // The inverse of Protect's layout: 36 raw bytes leave 36 - 12 - 16 = 8.
    const std::size_t clearSize = static_cast<std::size_t>(raw.size()) - kSecretNonceSize - kSecretTagSize;
    const unsigned char* nonce = reinterpret_cast<const unsigned char*>(raw.constData());
    const unsigned char* cipher = nonce + kSecretNonceSize;
    unsigned char tag[kSecretTagSize];
    // Copied out because the call that sets the tag takes a pointer to non-const data.
    std::memcpy(tag, cipher + clearSize, kSecretTagSize);

    std::string keyFile;
    const std::string key = SecretLoadKey(nullptr, &keyFile);
    // The earlier form bound no place.
    const std::string aad = form == 2 ? context : std::string();
    std::string result(clearSize, '\0');
    SecretCipherCtx c;
    int n = 0;
    // An unusable key file gives an empty key, which the size test stops. The final call compares
    // the tag, so the decrypted bytes count for nothing until it has succeeded.
    const bool ok =
        key.size() == kSecretKeySize && c.ctx &&
        EVP_DecryptInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
        EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kSecretNonceSize), nullptr) == 1 &&
        EVP_DecryptInit_ex(c.ctx, nullptr, nullptr, reinterpret_cast<const unsigned char*>(key.data()), nonce) == 1 &&
        EVP_DecryptUpdate(c.ctx, nullptr, &n, reinterpret_cast<const unsigned char*>(aad.data()),
                          static_cast<int>(aad.size())) == 1 &&
        EVP_DecryptUpdate(c.ctx, reinterpret_cast<unsigned char*>(&result[0]), &n, cipher,
                          static_cast<int>(clearSize)) == 1 &&
        EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_TAG, static_cast<int>(kSecretTagSize), tag) == 1 &&
        EVP_DecryptFinal_ex(c.ctx, reinterpret_cast<unsigned char*>(&result[0]) + n, &n) == 1;
    if (!ok) {
        // Decryption may already have written unverified text here before the tag was rejected.
        OPENSSL_cleanse(&result[0], result.size());
        KELO_LOG(ERR, "[CStoredSecret::Reveal]a stored password of %s cannot be revealed with the key file %s",
                 context.c_str(), keyFile.c_str());
        clear.clear();
        return false;
    }
    clear = result;
    OPENSSL_cleanse(&result[0], result.size());
    return true;
}

}  // namespace Kelo7310
