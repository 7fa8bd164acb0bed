#ifndef YK_CONFIG_ALARMHOST_ZONEPAGES_CPAGING_H
#define YK_CONFIG_ALARMHOST_ZONEPAGES_CPAGING_H

#include <cstddef>
#include <map>
#include <vector>

namespace YKConfig {

// A long list of points cut into pages of a fixed size, so a page that
// shows one page at a time reads only the points on screen. The owner reads
// the pages directly (their count is the map's size) and empties them
// before it pages another list: paging never replaces a page it holds.
template <class T>
class CPaging {
public:
    explicit CPaging(int pageSize = 16) : m_iPageSize(pageSize) {}

    void Paging(const std::vector<T>& items) {
        if (items.empty() || m_iPageSize <= 0) {
            return;
        }
        std::vector<T> page;
        page.reserve(static_cast<size_t>(m_iPageSize));
        for (size_t i = 0; i < items.size(); ++i) {
            page.push_back(items[i]);
            const bool full = static_cast<int>(i % static_cast<size_t>(m_iPageSize)) == m_iPageSize - 1;
            if (full || i + 1 == items.size()) {
                m_mapPages.emplace(static_cast<int>(i / static_cast<size_t>(m_iPageSize)), page);
                page.clear();
            }
        }
    }

    // A page the list does not have leaves `out` as it was.
    void GetPage(int page, std::vector<T>& out) const {
        const auto found = m_mapPages.find(page);
        if (found == m_mapPages.end()) {
            return;
        }
        out.clear();
        out.reserve(static_cast<size_t>(m_iPageSize));
        out.insert(out.end(), found->second.begin(), found->second.end());
    }

    int PageCount() const { return static_cast<int>(m_mapPages.size()); }
    int PageSize() const { return m_iPageSize; }

    std::map<int, std::vector<T>> m_mapPages;

private:
    int m_iPageSize;
};

}  // namespace YKConfig

#endif
