#include <new>

#include "CStovaneStorage.h"
#include "Stovane.h"

extern "C" {

int NewStovaneClass(StovaneClass** ppStorage) {
    if (!ppStorage) {
        return STOVANE_ERR_PARAMETER;
    }
    *ppStorage = new (std::nothrow) stovane::CStovaneStorage();
    return *ppStorage ? 0 : STOVANE_ERR_CREATE_INDEX;
}

void DelStovaneClass(StovaneClass* pStorage) { delete static_cast<stovane::CStovaneStorage*>(pStorage); }

}  // extern "C"
