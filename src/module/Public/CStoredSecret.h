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
// Cipher: AES-256-GCM, a fresh random 96-bit nonce per value, and the place
// the value belongs to (table and column, say "TInfo_Device.UserPwd") bound
// as associated data, so a value copied into another column does not
// decrypt. Key: 256 random bits in a key file of its own that belongs to one
// user: a regular file, owned by that user and readable by nobody else.
// Stored form: the marker "AKeloSec2" followed by the unpadded Base64 of
// nonce, ciphertext and tag, so the stored text only holds Base64 characters.
// Values of the earlier form "AKeloSec1" (no place bound) are still read; the
// next save writes them in the current form. A clear password never starts
// with a marker: in Base64 it would stand for a first byte of zero.
//
// The key is never made here as a side effect: CreateKey is the one way, and
// the callers decide when a new key is right (no protected value that would
// be lost with the old one).
class CStoredSecret {
public:
    // No usable key where the key file should be.
    class KeyUnavailable : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // What the key file holds.
    enum class KeyState {
        Usable,     // a key of the right size, private to this user
        Missing,    // no file
        WrongSize,  // not 32 bytes
        NotAFile,   // a folder, a link or another kind of file
        Exposed,    // owned by another user or readable by others: refused
        Unreadable  // any other failure to read it
    };

    CStoredSecret() = delete;

    // The stored form of a password for the place `context`; the empty text
    // for an empty password. Throws KeyUnavailable rather than store a
    // password in clear; never creates a key.
    static std::string Protect(const std::string& clear, const std::string& context);

    // The password of a stored value written for `context`. A value that is
    // not in a protected form is a password that an older database keeps in
    // clear and is given back unchanged. False, and `clear` empty, when a
    // protected value cannot be revealed (no usable key, another key,
    // another place, a damaged value); the failure is logged without the
    // value.
    static bool Reveal(const std::string& stored, const std::string& context, std::string& clear);

    // Whether the value is in a protected form.
    static bool IsProtected(const std::string& stored);

    // Reads (and checks) the key file; never creates it.
    static KeyState GetKeyState();
    // Writes a new random key where the key file is missing, owner-only.
    // False when a file is already there or none could be written.
    static bool CreateKey();
    // A text that names the key without revealing it (a keyed hash of a
    // fixed text); empty without a usable key.
    static std::string KeyCheckValue();
    // What is wrong with the key file and what to do about it.
    static std::string DescribeKeyState(KeyState state);

    // The key file: the path set here, else the environment variable
    // KELO7310_KEY_FILE, else "Kelo7310/secrets.key" in the user's
    // configuration folder ($XDG_CONFIG_HOME, or ~/.config). An empty path
    // returns to that choice. Tests point it at their own folder.
    static void SetKeyFile(const std::string& path);
    static std::string GetKeyFile();
    // Counts every SetKeyFile: who caches a judgement of the key sees when
    // to make it again.
    static unsigned int GetKeyFileGeneration();
};

}  // namespace Kelo7310

#endif
