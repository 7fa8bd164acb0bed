#ifndef KELO_MODULE_PUBLIC_CSAFEMAP_H
#define KELO_MODULE_PUBLIC_CSAFEMAP_H

#include <map>
#include <mutex>

namespace Kelo7310 {

// An ordered map guarded by its own mutex. Values are copied in and out, and
// the mutex is never held beyond one operation, so a closed library's callback
// can look its object up and work on it without blocking the others.
template <class K, class V>
class CSafeMap {
public:
    CSafeMap() = default;
    CSafeMap(const CSafeMap&) = delete;
    CSafeMap& operator=(const CSafeMap&) = delete;

    ~CSafeMap() {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_map.clear();
    }

    // An existing entry keeps its value: the first registrant of a key wins.
    void Add(const K& key, const V& value) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_map.emplace(key, value);
    }

    bool Find(const K& key, V& value) const {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_map.find(key);
        if (it == m_map.end()) {
            return false;
        }
        value = it->second;
        return true;
    }

    void Remove(const K& key) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_map.erase(key);
    }

    void Clear() {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_map.clear();
    }

    // Runs `use` on the map under its mutex, for a look-up and a change
    // that must not be split by another thread's.
    template <class F>
    auto With(F use) {
        std::lock_guard<std::mutex> lock(m_mutex);
        return use(m_map);
    }

private:
    mutable std::mutex m_mutex;
    std::map<K, V> m_map;
};

}  // namespace Kelo7310

#endif
