/*
 * Turns passwords into self-describing Argon2id texts and checks passwords against them. Hash
 * combines a random salt with the current cost, while Verify takes both from the encoded text and
 * so does not depend on the cost set now. The cost is shared by the whole process, and a change
 * reaches only hashes begun after it.
 */
#include "Public/CPasswordHash.h"

#include <atomic>
#include <vector>

#include <argon2.h>
#include <openssl/rand.h>

namespace Kelo7310 {

namespace {

// Two passes over 19 MiB with one lane: the interactive-login setting of
// common guidance, well under a second on the target machines.
const uint32_t kHashTimeCost = 2;
// 19 * 1024 KiB, the 19 MiB named above.
const uint32_t kHashMemoryKiB = 19456;
const uint32_t kHashParallelism = 1;
const std::size_t kHashSaltSize = 16;
const std::size_t kHashSize = 32;
const char kHashPrefix[] = "$argon2id$";

std::atomic<uint32_t> g_passes{kHashTimeCost};
std::atomic<uint32_t> g_memoryKiB{kHashMemoryKiB};

}  // namespace

CPasswordHash::Cost CPasswordHash::DefaultCost() { return Cost{kHashTimeCost, kHashMemoryKiB}; }

CPasswordHash::Cost CPasswordHash::CurrentCost() { return Cost{g_passes.load(), g_memoryKiB.load()}; }

void CPasswordHash::SetCost(Cost cost) {
    g_passes = cost.passes;
    g_memoryKiB = cost.memoryKiB;
}

std::string CPasswordHash::Hash(const std::string& password) {
    unsigned char salt[kHashSaltSize];
    // Without random bytes there is no hash at all; callers must treat the empty result as a
    // failure and not store it.
    if (RAND_bytes(salt, sizeof(salt)) != 1) {
        return std::string();
    }
    // Read once, so that the buffer length and the hash are computed from the same cost even if
    // SetCost runs meanwhile.
    const Cost cost = CurrentCost();
    const std::size_t encodedSize =
        argon2_encodedlen(cost.passes, cost.memoryKiB, kHashParallelism, sizeof(salt), kHashSize, Argon2_id);
    std::vector<char> encoded(encodedSize + 1, '\0');
    const int rc =
        argon2id_hash_encoded(cost.passes, cost.memoryKiB, kHashParallelism, password.data(), password.size(), salt,
                              sizeof(salt), kHashSize, encoded.data(), encoded.size());
    if (rc != ARGON2_OK) {
        return std::string();
    }
    // Built from the pointer, so the text ends at its terminator and the spare zero bytes of the
    // buffer stay out.
    return std::string(encoded.data());
}

bool CPasswordHash::Verify(const std::string& encoded, const std::string& password) {
    if (!IsHash(encoded)) {
        return false;
    }
    // Error codes count as a mismatch too, such as the one for a text that has the right prefix
    // but cannot be decoded.
    return argon2id_verify(encoded.c_str(), password.data(), password.size()) == ARGON2_OK;
}

bool CPasswordHash::IsHash(const std::string& text) {
    // The size less the terminator, 11 - 1 = 10 characters; a shorter or empty text simply
    // compares unequal.
    if (text.compare(0, sizeof(kHashPrefix) - 1, kHashPrefix) != 0) {
        return false;
    }
    // "$argon2id$v=19$m=..,t=..,p=..$salt$hash": the prefix's two fields and
    // three more.
    std::size_t fields = 0;
    for (char c : text) {
        if (c == '$') {
            ++fields;
        }
    }
    return fields == 5;
}

}  // namespace Kelo7310
