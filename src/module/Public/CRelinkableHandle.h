#ifndef KELO_MODULE_PUBLIC_CRELINKABLEHANDLE_H
#define KELO_MODULE_PUBLIC_CRELINKABLEHANDLE_H

#include <mutex>

#include "Public/CHandle.h"

namespace Kelo7310 {

// The handle kind that owners keep in their lists: it may change the shared
// link, and every copy follows.
//
// Removing an object: read it with CurrentLink(), Clear() the handle, delete
// the object, erase the handle from the list. Deleting first would leave every
// copy handing out the freed pointer.
template <class T>
class CRelinkableHandle : public CHandle<T> {
public:
    CRelinkableHandle() = default;
    CRelinkableHandle(T* object, bool observe) : CHandle<T>(object, observe) {}
    // Shares the link of a plain handle.
    explicit CRelinkableHandle(const CHandle<T>& other) : CHandle<T>(other) {}

    void LinkTo(T* object, bool observe) {
        std::lock_guard<std::recursive_mutex> lock(this->m_mutex);
        this->m_link->LinkTo(object, observe);
    }

    // Empties every copy and tells the link's observers. The handle's mutex is
    // held while they run, so an observer must not wait for another thread
    // that needs this same handle object.
    void Clear() {
        std::lock_guard<std::recursive_mutex> lock(this->m_mutex);
        this->m_link->MarkEmpty();
        this->m_link->LinkTo(nullptr, true);
    }

    // The owner's removal: empties every copy, waits for the pins other
    // threads hold (CHandle::CPin), then deletes the object the handle linked
    // to. Nothing for a handle that is empty already.
    void ClearAndDelete() {
        T* object = nullptr;
        std::shared_ptr<typename CHandle<T>::CLink> link;
        {
            std::lock_guard<std::recursive_mutex> lock(this->m_mutex);
            object = this->m_link->Current();
            link = this->m_link;
        }
        if (object == nullptr) {
            return;
        }
        Clear();
        link->WaitForOtherPins();
        delete object;
    }
};

}  // namespace Kelo7310

#endif
