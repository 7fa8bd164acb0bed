#include "Playback/Private/StorageStream/CStorageStream.h"

#include <cerrno>
#include <cstdio>

#include "Log/logmodule.h"
#include "Playback/Private/StorageStream/CStorageException.h"
#include "Zul.h"

namespace Kelo7310 {

CStorageStream::~CStorageStream() {
    try {
        StopStorage(std::string());
    } catch (const CStorageException&) {
        // Only a rename throws, and an empty target never renames.
    }
}

bool CStorageStream::FailOpen(const char* what, const std::string& path) {
    KELO_LOG(ERR, "[tq][CStorageStream::StartStorage]%s '%s', errno: %d", what, path.c_str(), errno);
    SetLastErrorCode(CErrorMgr::EMM_PLAYBACK, CErrorMgr::EMS_CLIENT, ErrorOpenFile);
    return false;
}

bool CStorageStream::StartStorage(const std::string& path) {
    StopStorage(std::string());
    const int file =
        ZUL_OpenFile(path.c_str(), ZUL_FILE_WRITE | ZUL_FILE_CREATE | ZUL_FILE_TRUNCATE, ZUL_FILE_ATTR_NORMAL);
    if (file < 0) {
        return FailOpen("failed to open", path);
    }
    m_iFile = file;
    m_strPath = path;
    m_dwWritten = 0;
    return true;
}

void CStorageStream::WriteAll(const unsigned char* data, unsigned length) {
    unsigned done = 0;
    if (length != 0 && (ZUL_WriteFile(m_iFile, data, length, &done) != 0 || done != length)) {
        KELO_LOG(ERR, "[tq][CStorageStream::InputData]failed to write '%s', errno: %d", m_strPath.c_str(), errno);
        throw CStorageException();
    }
    m_dwWritten += length;
}

int CStorageStream::InputData(const unsigned char* data, unsigned length) {
    if (m_iFile < 0) {
        return -1;
    }
    WriteAll(data, length);
    return 0;
}

void CStorageStream::StopStorage(const std::string& target) {
    if (m_iFile < 0) {
        return;
    }
    ZUL_CloseFile(m_iFile);
    m_iFile = -1;
    if (target.empty() || target == m_strPath) {
        return;
    }
    if (ZUL_AccessFile(target.c_str(), ZUL_ACCESS_EXIST) == 0 && ZUL_DeleteFile(target.c_str()) != 0) {
        KELO_LOG(ERR, "[tq][CStorageStream::StopStorage]failed to delete '%s', errno: %d", target.c_str(), errno);
    }
    if (std::rename(m_strPath.c_str(), target.c_str()) != 0) {
        KELO_LOG(ERR, "[tq][CStorageStream::StopStorage]failed to rename '%s' to '%s', errno: %d", m_strPath.c_str(),
                 target.c_str(), errno);
        throw CStorageException();
    }
    m_strPath = target;
}

}  // namespace Kelo7310
