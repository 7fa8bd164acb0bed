#ifndef KELO_TESTS_SUPPORT_HEAPHIGHWATER_H
#define KELO_TESTS_SUPPORT_HEAPHIGHWATER_H

#include <atomic>
#include <cstddef>
#include <cstdint>

#if defined(__SANITIZE_ADDRESS__)
#define KELO_HEAP_HOOKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KELO_HEAP_HOOKS 1
#endif
#endif

#if defined(KELO_HEAP_HOOKS)
#if __has_include(<sanitizer/allocator_interface.h>)
#include <sanitizer/allocator_interface.h>
#else
// The compiler ships the sanitizer's runtime without this header; the
// runtime exports the calls all the same.
extern "C" {
size_t __sanitizer_get_current_allocated_bytes(void);
size_t __sanitizer_get_allocated_size(const volatile void* p);
int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, size_t),
                                              void (*free_hook)(const volatile void*));
}
#endif
#else
#include <malloc.h>
#endif

namespace kelotest {

// How much more heap than on a sound device a page may take at its highest
// when the device sends hostile counts: room for a page's own lists of what
// the record can hold, far below a block per impossible group or channel.
constexpr int64_t kHostileHeapBound = 100ll * 1024 * 1024;

// The most heap the process held at once since Start(), above what it held
// at Start(). A page that takes a huge block and frees it before it returns
// leaves nothing behind to see afterwards, so under the address sanitizer
// every allocation and free is counted as it happens and the highest point
// kept. Without the sanitizer only the heap in use at the end is seen.
class HeapHighWater {
public:
    void Start() {
#if defined(KELO_HEAP_HOOKS)
        static const bool installed = [] {
            InUse().store(static_cast<int64_t>(__sanitizer_get_current_allocated_bytes()));
            __sanitizer_install_malloc_and_free_hooks(&OnMalloc, &OnFree);
            return true;
        }();
        (void)installed;
        m_mark = InUse().load();
        Peak().store(m_mark);
#else
        m_mark = InUseNow();
#endif
    }

    int64_t PeakAbove() const {
#if defined(KELO_HEAP_HOOKS)
        return Peak().load() - m_mark;
#else
        return InUseNow() - m_mark;
#endif
    }

    // Whether PeakAbove() is the highest point, not only the end.
    static constexpr bool Exact() {
#if defined(KELO_HEAP_HOOKS)
        return true;
#else
        return false;
#endif
    }

private:
#if defined(KELO_HEAP_HOOKS)
    static std::atomic<int64_t>& InUse() {
        static std::atomic<int64_t> bytes{0};
        return bytes;
    }
    static std::atomic<int64_t>& Peak() {
        static std::atomic<int64_t> bytes{0};
        return bytes;
    }
    static void OnMalloc(const volatile void*, size_t size) {
        const int64_t now =
            InUse().fetch_add(static_cast<int64_t>(size), std::memory_order_relaxed) + static_cast<int64_t>(size);
        int64_t peak = Peak().load(std::memory_order_relaxed);
        while (now > peak && !Peak().compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
        }
    }
    // Called before the block is released, while its size is still known.
    static void OnFree(const volatile void* block) {
        const size_t size = __sanitizer_get_allocated_size(block);
        InUse().fetch_sub(static_cast<int64_t>(size), std::memory_order_relaxed);
    }
#else
    static int64_t InUseNow() {
        const struct mallinfo2 info = mallinfo2();
        return static_cast<int64_t>(info.uordblks + info.hblkhd);
    }
#endif

    int64_t m_mark = 0;
};

}  // namespace kelotest

#endif
