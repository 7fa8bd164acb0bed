#ifndef KELO_MODULE_PUBLIC_CGENERALHANDLEEXCEPTION_H
#define KELO_MODULE_PUBLIC_CGENERALHANDLEEXCEPTION_H

#include "Public/CHandleException.h"

namespace Kelo7310 {

// One exception type per handled class, so a catch can tell which kind of
// handle was empty.
template <class T>
class CGeneralHandleException : public CHandleException {
public:
    explicit CGeneralHandleException(const std::string& message) : CHandleException(message) {}
};

}  // namespace Kelo7310

#endif
