#ifndef KELO_UI_CUISINGLETON_H
#define KELO_UI_CUISINGLETON_H

#include <QMutex>
#include <QMutexLocker>

#include <atomic>
#include <memory>

// The one instance of a user-interface manager, made with its default
// constructor on the first Instance() call and destroyed at process exit.
// Any thread may ask; the instance is made once, under a mutex.
template <class T>
class CUiSingleton {
public:
    // Never null.
    static T* Instance() {
        static std::unique_ptr<T> s_owner;
        static std::atomic<T*> s_instance{nullptr};
        static QMutex s_mutex;
        T* instance = s_instance.load(std::memory_order_acquire);
        if (instance == nullptr) {
            QMutexLocker lock(&s_mutex);
            instance = s_instance.load(std::memory_order_relaxed);
            if (instance == nullptr) {
                s_owner.reset(new T);
                instance = s_owner.get();
                s_instance.store(instance, std::memory_order_release);
            }
        }
        return instance;
    }

    CUiSingleton() = delete;
};

#endif
