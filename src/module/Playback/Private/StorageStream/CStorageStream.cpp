/*
 * Writes blocks into one local file at a time and can give it its final name on closing.
 * StartStorage opens the file, InputData passes blocks to WriteAll, and StopStorage closes and
 * renames. A negative m_iFile means closed. A failed open returns false with an error code, while
 * failed writes and renames throw CStorageException.
 */
#include "Playback/Private/StorageStream/CStorageStream.h"

#include <cerrno>
#include <cstdio>
#include <string>

#include "Playback/Private/StorageStream/CStorageException.h"
#include "Public/CVariantProvider.h"
#include "Zul.h"

namespace KELO_CORE_NS {

namespace {

// Each binary logs through its own log service.
void StorageStreamLog(const std::string& text) { CVariantProvider::Get().WriteErrorLog(text); }

std::string StorageStreamErrno() { return ", errno: " + std::to_string(errno); }

}  // namespace

CStorageStream::~CStorageStream() {
    try {
        StopStorage(std::string());
    } catch (const CStorageException&) {
        // Only a rename throws, and an empty target never renames.
    }
}

bool CStorageStream::FailOpen(const char* what, const std::string& path) {
    StorageStreamLog(std::string("[tq][CStorageStream::StartStorage]") + what + " '" + path + "'" +
                     StorageStreamErrno());
    SetLastErrorCode(CErrorMgr::EMM_PLAYBACK, CErrorMgr::EMS_CLIENT, ErrorOpenFile);
    return false;
}

bool CStorageStream::StartStorage(const std::string& path) {
    // The empty target closes an earlier file under its present name, so no rename can throw here.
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
    // A short write is a failure too: with 60 of 100 bytes written this throws, and m_dwWritten
    // does not count the 60. An empty block skips the call.
    if (length != 0 && (ZUL_WriteFile(m_iFile, data, length, &done) != 0 || done != length)) {
        StorageStreamLog("[tq][CStorageStream::InputData]failed to write '" + m_strPath + "'" + StorageStreamErrno());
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
    // Cleared before anything below can throw, so a later call, such as the destructor's, returns
    // at once.
    m_iFile = -1;
    if (target.empty() || target == m_strPath) {
        return;
    }
    // An existing target goes first because rename does not replace a file on every platform. A
    // failed delete is only logged; the rename decides the outcome.
    if (ZUL_AccessFile(target.c_str(), ZUL_ACCESS_EXIST) == 0 && ZUL_DeleteFile(target.c_str()) != 0) {
        StorageStreamLog("[tq][CStorageStream::StopStorage]failed to delete '" + target + "'" + StorageStreamErrno());
    }
    if (std::rename(m_strPath.c_str(), target.c_str()) != 0) {
        StorageStreamLog("[tq][CStorageStream::StopStorage]failed to rename '" + m_strPath + "' to '" + target + "'" +
                         StorageStreamErrno());
        throw CStorageException();
    }
    // Changed only after success, so after a failed rename GetPath still gives the old name.
    m_strPath = target;
}

}  // namespace KELO_CORE_NS
