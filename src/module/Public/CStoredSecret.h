#ifndef KELO_MODULE_PUBLIC_CSTOREDSECRET_H
#define KELO_MODULE_PUBLIC_CSTOREDSECRET_H

#include <stdexcept>
#include <string>

namespace Kelo7310 {

// Protection at rest of the passwords the program must give back to a device
// or server (devices, storage servers, decoders, e-mail account, password
// store, temporary settings store): what lands in a database or settings file
// is encrypted with a key that is kept outside it, so the file alone does not
// reveal the password.
//
// Cipher: AES-256-GCM, a fresh random 96-bit nonce per value. Key: 256 random
// bits in a key file of its own, created owner-only on first use. Stored
// form: the marker "AKeloSec1" followed by the unpadded Base64 of nonce,
// ciphertext and tag, so the stored text only holds Base64 characters. A
// clear password never starts with the marker: in Base64 it would stand for
// a first byte of zero.
class CStoredSecret {
public:
    // No key can be read or created where the key file should be.
    class KeyUnavailable : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    CStoredSecret() = delete;

    // The stored form of a password; the empty text for an empty password.
    // Throws KeyUnavailable rather than store a password in clear.
    static std::string Protect(const std::string& clear);

    // The password of a stored value. A value that is not in the protected
    // form is a password that an older database keeps in clear and is given
    // back unchanged. A protected value that cannot be decrypted (another key,
    // a damaged value, no key file) reads as the empty text; the failure is
    // logged without the value.
    static std::string Reveal(const std::string& stored);

    // Whether the value is in the protected form.
    static bool IsProtected(const std::string& stored);

    // The key file: the path set here, else the environment variable
    // KELO7310_KEY_FILE, else "Kelo7310/secrets.key" in the user's
    // configuration folder ($XDG_CONFIG_HOME, or ~/.config). An empty path
    // returns to that choice. Tests point it at their own folder.
    static void SetKeyFile(const std::string& path);
    static std::string GetKeyFile();
};

}  // namespace Kelo7310

#endif
