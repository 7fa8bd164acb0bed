#ifndef KELO_TESTS_MODULE_PLAYBACK_STATERECORDER_H
#define KELO_TESTS_MODULE_PLAYBACK_STATERECORDER_H

#include <cstdint>
#include <mutex>
#include <vector>

#include "Public/CObserver.h"
#include "Public/LockOrderHint.h"
#include "Zul.h"

namespace kelotest {

// Registers with a subject that publishes its state while it notifies, and
// keeps every state it was told with the notifying thread.
template <class Subject>
class CStateRecorder : public Kelo7310::CObserver {
public:
    explicit CStateRecorder(Subject* subject) : m_subject(subject) { RegisterWith(subject); }
    ~CStateRecorder() override {
        UnregisterWith(m_subject);
        // Taken under the subject's lock: the next object at this address
        // must not inherit that order.
        Kelo7310::ForgetLockOrder(m_mutex);
    }

    void Update() override {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_states.push_back(static_cast<int>(m_subject->GetState()));
        m_threads.push_back(ZUL_Thread_GetSelfId());
    }

    std::vector<int> States() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_states;
    }
    std::vector<uint64_t> Threads() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_threads;
    }
    void Clear() {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_states.clear();
        m_threads.clear();
    }

private:
    Subject* m_subject;
    mutable std::mutex m_mutex;
    std::vector<int> m_states;
    std::vector<uint64_t> m_threads;
};

}  // namespace kelotest

#endif
