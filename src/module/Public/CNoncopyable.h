#ifndef KELO_MODULE_PUBLIC_CNONCOPYABLE_H
#define KELO_MODULE_PUBLIC_CNONCOPYABLE_H

#include "Public/GuiVariant.h"

namespace KELO_CORE_NS {

// Base of classes whose objects own a thread, a lock or a closed-library
// resource and must therefore never be duplicated.
class CNoncopyable {
public:
    CNoncopyable(const CNoncopyable&) = delete;
    CNoncopyable& operator=(const CNoncopyable&) = delete;

protected:
    CNoncopyable() = default;
    ~CNoncopyable() = default;
};

}  // namespace KELO_CORE_NS

#endif
