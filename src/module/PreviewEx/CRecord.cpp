#include "PreviewEx/CRecord.h"

#include <cstdio>
#include <cstring>
#include <exception>

#include "InfoMgr/FileMgr/CFileMgr.h"
#include "Log/logmodule.h"
#include "PreviewEx/CRecordInit.h"
#include "Stovane.h"

namespace Kelo7310 {

namespace {

// The file information every start, stop and input call carries: the
// cameras' stream format.
tagRecFileInfo MakeRecFileInfo() {
    tagRecFileInfo info;
    std::memset(&info, 0, sizeof(info));
    info.dwStreamFormat = 1;
    info.byRes2 = 0;
    return info;
}

const tagRecFileInfo g_stRecFileInfo = MakeRecFileInfo();

constexpr size_t kRecordMsgPathOffset = 128;  // of a file message
constexpr size_t kRecordMsgPathSize = 260;

// The zero-terminated path at the offset of a message, never read past the
// message's end.
std::string RecordMsgPath(const void* data, int length, size_t offset) {
    if (!data || length <= 0 || static_cast<size_t>(length) <= offset) {
        return std::string();
    }
    const char* text = static_cast<const char*>(data) + offset;
    size_t limit = static_cast<size_t>(length) - offset;
    if (limit > kRecordMsgPathSize) {
        limit = kRecordMsgPathSize;
    }
    return std::string(text, strnlen(text, limit));
}

}  // namespace

CRecord::CRecord() {
    std::memset(m_szRecordKey, 0, sizeof(m_szRecordKey));
    CRecordInit::Instance();  // the first recorder makes the storage object
    CRecordInit::Register(this);
}

CRecord::~CRecord() { CRecordInit::Unregister(this); }

std::string CRecord::MakeRecordKey(const RecordParam& param) {
    std::string address = param.strAddress;
    for (char& c : address) {
        if (c == ':') {
            c = '#';
        }
    }
    char key[kRecordKeySize];
    std::snprintf(key, sizeof(key), "%s_%d_%d_%d_%d", address.c_str(), static_cast<int>(param.wPort), param.iChannelNo,
                  param.iStreamLSH, param.iSMSLSH);
    return key;
}

std::string CRecord::GetRecordKey() const {
    ZUL_AutoLock lock(m_mutex);
    return std::string(m_szRecordKey, strnlen(m_szRecordKey, sizeof(m_szRecordKey)));
}

std::string CRecord::GetCloseFilePath() const {
    std::lock_guard<std::mutex> lock(m_pathMutex);
    return m_strCloseFilePath;
}

bool CRecord::StopLocked() {
    if (!IsRecording()) {
        return false;
    }
    m_bRecording.store(false, std::memory_order_release);
    StovaneClass* storage = CRecordInit::Instance().GetStorage();
    if (storage) {
        storage->StopRecord(m_szRecordKey, &g_stRecFileInfo);
    }
    return true;
}

void CRecord::StopRecord() {
    bool stopped;
    {
        ZUL_AutoLock lock(m_mutex);
        stopped = StopLocked();
    }
    if (stopped) {
        NotifyObservers(StateStop);
    }
}

bool CRecord::StartRecord(const RecordParam& param, const unsigned char* header, unsigned int length) {
    StopRecord();
    {
        ZUL_AutoLock lock(m_mutex);
        StovaneClass* storage = CRecordInit::Instance().GetStorage();
        if (!storage) {
            SetLastErrorCode(CErrorMgr::EMS_CLIENT, 1);
            return false;
        }
        const std::string key = MakeRecordKey(param);
        std::memset(m_szRecordKey, 0, sizeof(m_szRecordKey));
        std::memcpy(m_szRecordKey, key.data(), key.size() < kRecordKeySize ? key.size() : kRecordKeySize - 1);
        if (storage->StartRecord(m_szRecordKey, this, &g_stRecFileInfo) != 0) {
            SetLastErrorCode(CErrorMgr::EMS_LOCALSTORAGE, static_cast<unsigned int>(storage->GetLastError()));
            return false;
        }
        if (header && length > 0 && header[0] != 0) {
            storage->InputData(m_szRecordKey, header, length, STOVANE_DATA_HEADER, &g_stRecFileInfo);
            m_bHeaderWritten.store(true, std::memory_order_release);
        } else {
            m_bHeaderWritten.store(false, std::memory_order_release);
        }
        m_bRecording.store(true, std::memory_order_release);
    }
    NotifyObservers(StateStart);
    return true;
}

void CRecord::InputHeader(const unsigned char* data, unsigned int length) {
    ZUL_AutoLock lock(m_mutex);
    StovaneClass* storage = CRecordInit::Instance().GetStorage();
    if (!IsRecording() || !storage) {
        return;
    }
    storage->InputData(m_szRecordKey, data, length, STOVANE_DATA_HEADER, &g_stRecFileInfo);
    m_bHeaderWritten.store(true, std::memory_order_release);
}

void CRecord::InputData(const unsigned char* data, unsigned int length, int dataType) {
    ZUL_AutoLock lock(m_mutex);
    StovaneClass* storage = CRecordInit::Instance().GetStorage();
    if (!IsRecording() || !storage) {
        return;
    }
    storage->InputData(m_szRecordKey, data, length, dataType, &g_stRecFileInfo);
}

void CRecord::DiskFullCallBack() { NotifyObservers(StateDiskFull); }

void CRecord::CloseFileCallBack(const std::string& path) {
    {
        std::lock_guard<std::mutex> lock(m_pathMutex);
        m_strCloseFilePath = path;
    }
    NotifyObservers(StateFileClosed);
    std::lock_guard<std::mutex> lock(m_handlerMutex);
    if (m_closedFileHandler) {
        m_closedFileHandler(path);
    }
}

void CRecord::SetClosedFileHandler(std::function<void(const std::string&)> handler) {
    std::lock_guard<std::mutex> lock(m_handlerMutex);
    m_closedFileHandler = std::move(handler);
}

int CRecord::RecordMsgCallBack(int msgType, void* data, int length, void* user) {
    ZUL_OutputDebug(" -------- RecordMsgCallBack [%d] --------", msgType);
    // Nothing may be thrown back into the library's thread.
    try {
        switch (msgType) {
            case STOVANE_MSG_FILE_CLOSED: {
                const std::string path = RecordMsgPath(data, length, kRecordMsgPathOffset);
                CRecordInit::CallLive(user, [&path](CRecord& record) { record.CloseFileCallBack(path); });
                break;
            }
            case STOVANE_MSG_FILE_DELETED: {
                // The library deleted the file itself; only its record goes.
                const std::string path = RecordMsgPath(data, length, 0);
                if (!path.empty()) {
                    CFileMgr::Instance()->DelClipFileByPath(path, false);
                }
                break;
            }
            case STOVANE_MSG_DISK_FULL:
                CRecordInit::CallLive(user, [](CRecord& record) { record.DiskFullCallBack(); });
                break;
            default:
                break;
        }
    } catch (const std::exception& error) {
        KELO_LOG(ERR, "[tq][CRecord::RecordMsgCallBack]Message [%d] failed: %s", msgType, error.what());
    }
    return 1;
}

}  // namespace Kelo7310
