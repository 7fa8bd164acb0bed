#ifndef KELO_MODULE_PUBLIC_CPASSWORDHASH_H
#define KELO_MODULE_PUBLIC_CPASSWORDHASH_H

#include <cstdint>
#include <string>

namespace Kelo7310 {

// Salted hashes of the local users' passwords: a password that the program
// only has to check is never stored, only its hash.
//
// Argon2id with a fresh random salt for every hash, in the standard encoded
// form "$argon2id$v=19$m=...,t=...,p=...$<salt>$<hash>", which carries its
// parameters and salt and tells a hash apart from a password.
class CPasswordHash {
public:
    CPasswordHash() = delete;

    // The encoded hash of the password; a new salt on every call, so two
    // hashes of one password differ. Empty only when hashing failed.
    static std::string Hash(const std::string& password);

    // Whether the password is the one the encoded hash was made from. False
    // for a text that is no hash.
    static bool Verify(const std::string& encoded, const std::string& password);

    // Whether the text is an encoded Argon2id hash.
    static bool IsHash(const std::string& text);

    // What one new hash costs. A hash carries its own cost, so hashes made at
    // any cost keep verifying after it changes.
    struct Cost {
        uint32_t passes;
        uint32_t memoryKiB;
    };
    static Cost DefaultCost();
    static Cost CurrentCost();
    // The test runs create thousands of users on throw-away databases, where
    // the login-strength cost is all of their time; they set the smallest one.
    // Nothing the program reads changes it.
    static void SetCost(Cost cost);
};

}  // namespace Kelo7310

#endif
