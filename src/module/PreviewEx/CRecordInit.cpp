#include "PreviewEx/CRecordInit.h"

#include <cstring>
#include <string>

#include "InfoMgr/SystemCfgMgr/CSystemCfgMgr.h"
#include "Log/logmodule.h"
#include "PreviewEx/CRecord.h"
#include "Public/CSingleton.h"

namespace Kelo7310 {

namespace {

// The storage library's settings: at most 64 recordings, its own reserve,
// oldest files overwritten when the disk runs short, hour-long files of at
// most 1024 MiB.
constexpr uint32_t kRecordMaxRecordings = 64;
constexpr uint32_t kRecordFileHours = 1;
constexpr uint32_t kRecordFileSizeMB = 1024;

std::string RecordVideoFolder() {
    CSystemCfg* options = CSingleton<CSystemCfgMgr>::Instance()->GetSystemCfg();
    return options ? options->GetVideoFile() : std::string();
}

}  // namespace

CRecordInit& CRecordInit::Instance() {
    static CRecordInit recordInit;
    return recordInit;
}

CRecordInit::CRecordInit() { Create(); }

CRecordInit::~CRecordInit() { Release(); }

void CRecordInit::Create() {
    StovaneClass* storage = nullptr;
    if (NewStovaneClass(&storage) != 0 || !storage) {
        KELO_LOG(ERR, "[tq][CRecordInit]NewStovaneClass failed, local recording is unavailable.");
        return;
    }
    tagStoreDirNode head;
    tagStoreDirNode folder;
    std::memset(&head, 0, sizeof(head));
    std::memset(&folder, 0, sizeof(folder));
    head.pNext = &head;
    head.pPrev = &head;
    tagStoreInfo info;
    std::memset(&info, 0, sizeof(info));
    info.dwMaxRecordings = kRecordMaxRecordings;
    info.dwReserveMB = 0;
    info.byOverwrite = 1;
    info.byRes1 = 0;
    info.pfnMessage = &CRecord::RecordMsgCallBack;
    info.pDirList = &head;
    info.dwDirCount = 0;
    info.dwFileHours = kRecordFileHours;
    info.dwFileSizeMB = kRecordFileSizeMB;
    info.byRes2 = 1;
    const std::string video = RecordVideoFolder();
    if (!video.empty()) {
        std::strncpy(folder.szPath, video.c_str(), sizeof(folder.szPath) - 1);
        folder.pNext = &head;
        folder.pPrev = &head;
        head.pNext = &folder;
        head.pPrev = &folder;
        info.dwDirCount = 1;
    }
    if (storage->Init(&info) != 0) {
        KELO_LOG(ERR, "[tq][CRecordInit]Init of the storage object failed, error [%d].", storage->GetLastError());
    }
    m_pStorage.store(storage, std::memory_order_release);
}

void CRecordInit::Release() {
    StovaneClass* storage = m_pStorage.exchange(nullptr, std::memory_order_acq_rel);
    if (storage) {
        DelStovaneClass(storage);
    }
}

void CRecordInit::Recreate() {
    ZUL_AutoLock lock(m_createMutex);
    Release();
    Create();
}

CRecordInit::SLiveRecords& CRecordInit::Live() {
    // Never destroyed, so that it outlasts every recorder.
    static SLiveRecords* live = new SLiveRecords;
    return *live;
}

void CRecordInit::Register(CRecord* record) {
    ZUL_AutoLock lock(Live().mutex);
    Live().records.insert(record);
}

void CRecordInit::Unregister(CRecord* record) {
    ZUL_AutoLock lock(Live().mutex);
    Live().records.erase(record);
}

bool CRecordInit::CallLive(void* user, const std::function<void(CRecord&)>& call) {
    ZUL_AutoLock lock(Live().mutex);
    if (!user || Live().records.count(user) == 0) {
        return false;
    }
    call(*static_cast<CRecord*>(user));
    return true;
}

}  // namespace Kelo7310
