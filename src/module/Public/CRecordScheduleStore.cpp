/*
 * Keeps the process-wide pointer to the installed store, which Get turns into a reference or an
 * exception, so callers need no null check.
 */
#include "Public/CRecordScheduleStore.h"

#include <atomic>
#include <stdexcept>

#include "Public/CError.h"

namespace KELO_CORE_NS {

namespace {
std::atomic<CRecordScheduleStore*> g_recordScheduleStore{nullptr};
}  // namespace

void CRecordScheduleStore::Install(CRecordScheduleStore* store) {
    // Pairs with the acquire in Get: a thread that sees the pointer also sees the store as it was
    // set up before installing.
    g_recordScheduleStore.store(store, std::memory_order_release);
}

CRecordScheduleStore& CRecordScheduleStore::Get() {
    CRecordScheduleStore* store = g_recordScheduleStore.load(std::memory_order_acquire);
    if (store == nullptr) {
        const char* message = "no record schedule store is installed";
        if constexpr (kKeloLibraryBuild) {
            throw std::logic_error(message);
        } else {
            throw Kelo7310::CError(2, message, 0);
        }
    }
    return *store;
}

}  // namespace KELO_CORE_NS
