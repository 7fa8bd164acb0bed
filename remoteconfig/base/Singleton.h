#ifndef YK_CONFIG_BASE_SINGLETON_H
#define YK_CONFIG_BASE_SINGLETON_H

#include "Public/CSingleton.h"

namespace YKConfig {

// The library's polymorphic singleton base: a class T that derives from
// Singleton<T> is reached process-wide through instance(). The instance is
// the core's CSingleton<T> one (made once on the first call, whichever
// thread asks, and destroyed at process exit), so there is one singleton
// mechanism in the code, not two.
template <class T>
class Singleton {
public:
    // Never null.
    static T* instance() { return CSingleton<T>::Instance(); }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
    virtual ~Singleton() = default;
};

}  // namespace YKConfig

#endif
