#ifndef KELO_UI_COBJECTSINGLETON_H
#define KELO_UI_COBJECTSINGLETON_H

#include <atomic>

// The address of the one instance of T, which its owner makes, stores here
// and clears again when it goes. Creates nothing. Atomic because workers
// read it while the GUI thread may be taking the instance down; a reader that
// finds null has nobody to talk to.
template <class T>
class CObjectSingleton {
public:
    static std::atomic<T*> m_sInstance;
};

template <class T>
std::atomic<T*> CObjectSingleton<T>::m_sInstance{nullptr};

#endif
