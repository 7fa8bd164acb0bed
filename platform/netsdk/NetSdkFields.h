#ifndef NETSDK_NETSDKFIELDS_H
#define NETSDK_NETSDKFIELDS_H

#include <cstring>
#include <string>

// A fixed-width text field of an SDK record up to its first zero.
template <size_t N>
std::string FieldText(const char (&field)[N]) {
    return std::string(field, strnlen(field, N));
}

#endif
