#ifndef KELO_MODULE_PUBLIC_CSINGLETON_H
#define KELO_MODULE_PUBLIC_CSINGLETON_H

#include "Public/CNoncopyable.h"
#include "Public/GuiVariant.h"

namespace KELO_CORE_NS {

// The process-wide instance of T, made on the first Instance() call by
// whichever thread asks first and destroyed at process exit.
//
// A class may derive from CSingleton<itself> to mark itself as a singleton
// (and become non-copyable), or stay an ordinary class that is only reached
// through CSingleton<T>::Instance(). A class with a private default
// constructor befriends CSingleton<T>.
template <class T>
class CSingleton : private CNoncopyable {
public:
    // Never null. Concurrent first calls construct T once; the others wait
    // for it. A constructor that throws leaves no instance behind and the
    // exception reaches the caller, so the next call tries again.
    //
    // The instance is registered for destruction only once its constructor
    // has finished, so a singleton that used another one while it was being
    // built is destroyed before that one.
    static T* Instance() {
        static T s_instance;
        return &s_instance;
    }

protected:
    CSingleton() = default;
    ~CSingleton() = default;
};

}  // namespace KELO_CORE_NS

#endif
