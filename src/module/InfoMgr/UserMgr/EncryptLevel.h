#ifndef KELO_MODULE_INFOMGR_USERMGR_ENCRYPTLEVEL_H
#define KELO_MODULE_INFOMGR_USERMGR_ENCRYPTLEVEL_H

#include <string>

namespace Kelo7310 {
namespace EncryptLevel {

// The strength of a password for the user: 0 risky, 1 weak, 2 medium,
// 3 strong. Lengths and comparisons are in bytes.
int GetEnCryptLevel(const std::string& userName, const std::string& password);

}  // namespace EncryptLevel
}  // namespace Kelo7310

#endif
