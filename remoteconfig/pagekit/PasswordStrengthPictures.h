#ifndef YK_CONFIG_PAGEKIT_PASSWORDSTRENGTHPICTURES_H
#define YK_CONFIG_PAGEKIT_PASSWORDSTRENGTHPICTURES_H

#include <QString>

#include <array>

namespace YKConfig {

// The three steps of a password strength bar, left to right, for a level
// GetEnCryptLevel gives. Every strength bar of the library shows these, so
// pages of different areas share them here rather than through each other.
std::array<QString, 3> PasswordStrengthPictures(int level);

}  // namespace YKConfig

#endif
