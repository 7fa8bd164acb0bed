#ifndef KELO_MODULE_PUBLIC_CNONCOPYABLE_H
#define KELO_MODULE_PUBLIC_CNONCOPYABLE_H

namespace Kelo7310 {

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

}  // namespace Kelo7310

#endif
