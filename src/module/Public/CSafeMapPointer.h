#ifndef KELO_MODULE_PUBLIC_CSAFEMAPPOINTER_H
#define KELO_MODULE_PUBLIC_CSAFEMAPPOINTER_H

#include "Public/CSafeMap.h"

namespace Kelo7310 {

// Routes a closed library's callbacks to their objects by handle (login id,
// player port). The map owns nothing: each object adds itself, and removes
// itself before it is destroyed, once the library can no longer call back
// for its handle.
template <class T>
class CSafeMapPointer : public CSafeMap<int, T*> {
public:
    using CSafeMap<int, T*>::Find;

    // The registered object, or null when none is registered for the key.
    T* Find(int key) const {
        T* object = nullptr;
        return Find(key, object) ? object : nullptr;
    }
};

}  // namespace Kelo7310

#endif
