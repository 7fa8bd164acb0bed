#include "Playback/CPlaybackPicture.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "Playback/Private/StorageStream/CStorageException.h"
#include "Playback/Private/StorageStream/CStorageStream.h"
#include "Public/FileNamePart.h"
#include "Public/KeloUtility.h"
#include "Public/NetSdkConvention.h"

namespace Kelo7310 {

namespace {

// The time fields of the search condition; all zero for a negative time.
NET_DVR_TIME PictureTime(long t) { return t < 0 ? NET_DVR_TIME{} : NetSdkTimeFromLocal(static_cast<time_t>(t)); }

std::string FixedText(const char* field, size_t width) { return std::string(field, strnlen(field, width)); }

}  // namespace

CPlaybackPicture::~CPlaybackPicture() { Clear(); }

bool CPlaybackPicture::Fail(unsigned code) const {
    const_cast<CPlaybackPicture*>(this)->SetLastErrorCode(CErrorMgr::EMM_PLAYBACK, CErrorMgr::EMS_CLIENT, code);
    return false;
}

std::string CPlaybackPicture::GetCacheDir() const {
    ZUL_AutoLock lock(m_mutex);
    return m_strCacheDir;
}

void CPlaybackPicture::Clear() {
    ZUL_AutoLock lock(m_mutex);
    for (CPictureFile* picture : m_vecPictures) {
        delete picture;
    }
    m_vecPictures.clear();
    m_vecLocalPaths.clear();
    if (!m_strCacheDir.empty()) {
        DeleteDir(m_strCacheDir.c_str());
    }
}

void CPlaybackPicture::SetParams(int loginId, unsigned channel) {
    ZUL_AutoLock lock(m_mutex);
    Clear();
    m_lLoginId = loginId;
    m_dwChannel = channel;
    m_strCacheDir = GetCurExeDir() + "PictureCache/" + std::to_string(loginId) + "_" + std::to_string(channel) + "/";
}

bool CPlaybackPicture::FindPicFiles(std::vector<CPictureFile*>& out, long start, long end, int pictureType,
                                    const std::string& cardNo) {
    ZUL_AutoLock lock(m_mutex);
    m_bStopFind = false;
    Clear();
    if (m_lLoginId < 0 || m_dwChannel == static_cast<unsigned>(-1) || end < start || start < 0) {
        return Fail(ErrorParam);
    }
    MakeFullPathDir(m_strCacheDir.c_str());
    NET_DVR_FIND_PICTURE_PARAM param;
    std::memset(&param, 0, sizeof(param));
    param.dwSize = sizeof(param);
    param.lChannel = static_cast<LONG>(m_dwChannel);
    param.byFileType = static_cast<BYTE>(pictureType);
    param.byNeedCard = cardNo.empty() ? 0 : 1;
    std::memcpy(param.sCardNum, cardNo.data(), std::min(cardNo.size(), sizeof(param.sCardNum)));
    param.struStartTime = PictureTime(start);
    param.struStopTime = PictureTime(end);
    bool ok = true;
    for (;;) {
        std::vector<CPictureFile*> pass;
        ok = FindFilesOnce(pass, param);
        m_vecPictures.insert(m_vecPictures.end(), pass.begin(), pass.end());
        if (!ok || pass.size() < NET_DVR_FIND_PASS_LIMIT) {
            break;
        }
        param.struStartTime = PictureTime(static_cast<long>(pass.back()->m_tTime) + 1);
    }
    out = m_vecPictures;
    m_vecLocalPaths.resize(m_vecPictures.size());
    return ok;
}

bool CPlaybackPicture::FindFilesOnce(std::vector<CPictureFile*>& out, NET_DVR_FIND_PICTURE_PARAM& param) const {
    out.clear();
    const LONG handle = NET_DVR_FindPicture(m_lLoginId, &param);
    if (handle < 0) {
        KeepNetSdkError(const_cast<CPlaybackPicture&>(*this), CErrorMgr::EMM_PLAYBACK,
                        "[tq][CPlaybackPicture::FindFilesOnce]NET_DVR_FindPicture failure");
        return false;
    }
    NET_DVR_FIND_PICTURE found;
    const NetSdkFindEnd end = NetSdkFindLoop(
        [&]() {
            std::memset(&found, 0, sizeof(found));
            return NET_DVR_FindNextPicture(handle, &found);
        },
        [&]() {
            out.push_back(new CPictureFile(FixedText(found.sFileName, sizeof(found.sFileName)),
                                           static_cast<long>(NetSdkTimeToLocal(found.struTime)), found.dwFileSize,
                                           kPictureKind, FixedText(found.sCardNum, sizeof(found.sCardNum))));
        },
        [this]() { return m_bStopFind.load(); });
    if (end == NetSdkFindFailed) {
        KeepNetSdkError(const_cast<CPlaybackPicture&>(*this), CErrorMgr::EMM_PLAYBACK,
                        "[tq][CPlaybackPicture::FindFilesOnce]NET_DVR_FindNextPicture failure");
    }
    NET_DVR_CloseFindPicture(handle);
    if (end == NetSdkFindCancelled) {
        return Fail(ErrorCancelled);
    }
    return end == NetSdkFindDone;
}

bool CPlaybackPicture::GetFilePath(std::string& path, unsigned long index) {
    ZUL_AutoLock lock(m_mutex);
    if (m_lLoginId < 0 || m_dwChannel == static_cast<unsigned>(-1) || index >= m_vecPictures.size()) {
        return Fail(ErrorParam);
    }
    if (!m_vecLocalPaths[index].empty()) {
        path = m_vecLocalPaths[index];
        return true;
    }
    const CPictureFile& picture = *m_vecPictures[index];
    // The device names the file: it stays one name inside the cache folder.
    const std::string target = m_strCacheDir + FileNamePart(picture.m_strFileName) + ".jpg";
    std::unique_ptr<char[]> buffer(new char[std::max(1u, picture.m_dwFileSize)]());
    DWORD returned = 0;
    if (!NET_DVR_GetPicture_V30(m_lLoginId, picture.m_strFileName.c_str(), buffer.get(), picture.m_dwFileSize,
                                &returned)) {
        KeepNetSdkError(*this, CErrorMgr::EMM_PLAYBACK,
                        "[tq][CPlaybackPicture::GetFilePath]NET_DVR_GetPicture_V30 failure");
        return false;
    }
    CStorageStream storage;
    if (!storage.StartStorage(target)) {
        SetLastErrorCode(storage.GetLastErrorCode());
        return false;
    }
    try {
        storage.InputData(reinterpret_cast<const unsigned char*>(buffer.get()), picture.m_dwFileSize);
        storage.StopStorage(std::string());
    } catch (const CStorageException&) {
        storage.StopStorage(std::string());
        ZUL_DeleteFile(target.c_str());
        return Fail(CStorageStream::ErrorOpenFile);
    }
    m_vecLocalPaths[index] = target;
    path = target;
    return true;
}

}  // namespace Kelo7310
