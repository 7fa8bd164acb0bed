#include "InfoMgr/UserMgr/EncryptLevel.h"

#include <string>

namespace Kelo7310 {
namespace EncryptLevel {

int GetEnCryptLevel(const std::string& userName, const std::string& password) {
    if (password.size() < 8 || password == userName || password == std::string(userName.rbegin(), userName.rend())) {
        return 0;
    }
    bool digit = false;
    bool upper = false;
    bool lower = false;
    bool other = false;
    for (const char c : password) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte >= '0' && byte <= '9') {
            digit = true;
        } else if (byte >= 'A' && byte <= 'Z') {
            upper = true;
        } else if (byte >= 'a' && byte <= 'z') {
            lower = true;
        } else {
            other = true;
        }
    }
    const int kinds = int(digit) + int(upper) + int(lower) + int(other);
    if (kinds == 1) {
        return 0;
    }
    if (kinds == 2) {
        return (digit && (upper || lower)) ? 1 : 2;
    }
    return 3;
}

}  // namespace EncryptLevel
}  // namespace Kelo7310
