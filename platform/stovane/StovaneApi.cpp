/*
 * Creates and deletes the storage object behind C functions, so callers hold only a StovaneClass
 * pointer and give it back to DelStovaneClass.
 */
#include <new>

#include "CSimWorld.h"
#include "CStovaneStorage.h"
#include "Stovane.h"

extern "C" {

int NewStovaneClass(StovaneClass** ppStorage) {
    if (!ppStorage) {
        return STOVANE_ERR_PARAMETER;
    }
    const uint32_t injected = kelosim::CSimWorld::Instance().Faults().TakeFailure("NewStovaneClass");
    if (injected != 0) {
        *ppStorage = nullptr;
        return static_cast<int>(injected);
    }
    *ppStorage = new (std::nothrow) stovane::CStovaneStorage();
    // The nothrow new gives null when memory runs out, reported here as an error code.
    return *ppStorage ? 0 : STOVANE_ERR_CREATE_INDEX;
}

void DelStovaneClass(StovaneClass* pStorage) { delete static_cast<stovane::CStovaneStorage*>(pStorage); }

}  // extern "C"
