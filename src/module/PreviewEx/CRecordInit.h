#ifndef KELO_MODULE_PREVIEWEX_CRECORDINIT_H
#define KELO_MODULE_PREVIEWEX_CRECORDINIT_H

#include <atomic>
#include <functional>
#include <set>

#include "Stovane.h"
#include "Zul.h"

namespace Kelo7310 {

class CRecord;

// The one storage object of the process, made at the first recorder and
// released at exit, and the recorders alive, so that a message of the
// storage library never reaches one that is gone: the library may still
// close the file of a stopped recording after its recorder was destroyed.
class CRecordInit {
public:
    static CRecordInit& Instance();
    ~CRecordInit();
    CRecordInit(const CRecordInit&) = delete;
    CRecordInit& operator=(const CRecordInit&) = delete;

    // Null when the library could not make one.
    StovaneClass* GetStorage() const { return m_pStorage.load(std::memory_order_acquire); }

    // Releases the storage object and makes a new one over the video folder
    // of the options as they are now. Only while nothing records: the
    // storage object reads its folder once.
    void Recreate();

    // The recorders alive outlast this object: a recorder owned by
    // something destroyed at exit after it still unregisters safely.
    static void Register(CRecord* record);
    static void Unregister(CRecord* record);
    // Runs the call with the recorder the user pointer names while it is
    // alive; false when it is not.
    static bool CallLive(void* user, const std::function<void(CRecord&)>& call);

private:
    CRecordInit();
    void Create();
    void Release();

    struct SLiveRecords {
        // Held while a message is handed to a recorder, and by a recorder's
        // destruction: recursive, so an observer may destroy a recorder
        // from inside a message.
        ZUL_Mutex mutex;
        std::set<const void*> records;
    };
    static SLiveRecords& Live();

    std::atomic<StovaneClass*> m_pStorage{nullptr};
    ZUL_Mutex m_createMutex;
};

}  // namespace Kelo7310

#endif
