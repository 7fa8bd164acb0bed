#include "InfoMgr/FileMgr/CFileMgr.h"

#include "InfoMgr/DataProcess/DataProcessUtility.h"
#include "Log/logmodule.h"
#include "Public/CHandleException.h"
#include "Zul.h"

namespace Kelo7310 {

tagClipFileData CFileMgr::AddClipFile(unsigned int channelLSH, unsigned int streamLSH,
                                      enum tagClipFileData::FileType type, long createTime, const std::string& fileName,
                                      const std::string& picture, const std::string& filePath, long startTime,
                                      long stopTime, unsigned long long fileSize) {
    tagClipFileData data;
    data.ChannelLSH = channelLSH;
    data.StreamLSH = streamLSH;
    data.FileType = type;
    data.CreateTime = createTime;
    CopyFieldText(data.FileName, fileName);
    CopyFieldText(data.Picture, picture);
    CopyFieldText(data.FilePath, filePath);
    data.FileStartTime = startTime;
    data.FileStopTime = stopTime;
    data.FileSize = fileSize;
    CClipFileDataProcess::InsertInto(data);
    return data;
}

tagSnapshotFileData CFileMgr::AddSnapshotFile(unsigned int channelLSH, unsigned int streamLSH, long createTime,
                                              const std::string& fileName, const std::string& filePath,
                                              unsigned int fileSize) {
    tagSnapshotFileData data;
    data.ChannelLSH = channelLSH;
    data.StreamLSH = streamLSH;
    data.CreateTime = createTime;
    CopyFieldText(data.FileName, fileName);
    CopyFieldText(data.FilePath, filePath);
    data.FileSize = fileSize;
    CSnapshotFileDataProcess::InsertInto(data);
    return data;
}

bool CFileMgr::FindClipFileByLSH(tagClipFileData& out, unsigned int lsh) {
    return CClipFileDataProcess::SelectByLSH(out, lsh);
}

bool CFileMgr::FindSnapshotFileByLSH(tagSnapshotFileData& out, unsigned int lsh) {
    return CSnapshotFileDataProcess::SelectByLSH(out, lsh);
}

void CFileMgr::FindClipFilesByStream(std::vector<tagClipFileData>& out, long from, long to, unsigned int streamLSH) {
    CClipFileDataProcess::SelectByStreamLSH(out, from, to, streamLSH);
}

std::vector<unsigned int> CFileMgr::StreamKeys(const CHandle<CGroup>& group) {
    std::vector<unsigned int> keys;
    std::vector<CHandle<CStream>> streams;
    try {
        group->GetAllStreams(streams);
    } catch (const CHandleException&) {
        return keys;
    }
    for (const CHandle<CStream>& stream : streams) {
        try {
            keys.push_back(stream->GetLSH());
        } catch (const CHandleException&) {
        }
    }
    return keys;
}

void CFileMgr::FindClipFilesByGroup(std::vector<tagClipFileData>& out, long from, long to,
                                    const CHandle<CGroup>& group) {
    out.clear();
    const std::vector<unsigned int> keys = StreamKeys(group);
    if (!keys.empty()) {
        CClipFileDataProcess::SelectByStreamLSHs(out, from, to, keys);
    }
}

void CFileMgr::FindSnapshotFilesByStream(std::vector<tagSnapshotFileData>& out, long from, long to,
                                         unsigned int streamLSH) {
    CSnapshotFileDataProcess::SelectByStreamLSH(out, from, to, streamLSH);
}

void CFileMgr::FindSnapshotFilesByGroup(std::vector<tagSnapshotFileData>& out, long from, long to,
                                        const CHandle<CGroup>& group) {
    out.clear();
    const std::vector<unsigned int> keys = StreamKeys(group);
    if (!keys.empty()) {
        CSnapshotFileDataProcess::SelectByStreamLSHs(out, from, to, keys);
    }
}

void CFileMgr::DeletePicture(const std::string& clipPath) {
    if (clipPath.size() < 3) {
        return;
    }
    const std::string picture = clipPath.substr(0, clipPath.size() - 3) + "jpg";
    ZUL_DeleteFile(picture.c_str());
}

bool CFileMgr::DelClipFile(unsigned int lsh, bool deleteFile) {
    if (!deleteFile) {
        CClipFileDataProcess::DeleteByLSH(lsh);
        return true;
    }
    tagClipFileData data;
    if (!CClipFileDataProcess::SelectByLSH(data, lsh)) {
        return true;
    }
    const std::string path = FieldText(data.FilePath);
    if (ZUL_DeleteFile(path.c_str()) != 0 && ZUL_AccessFile(path.c_str(), ZUL_ACCESS_EXIST) == 0) {
        SetLastErrorCode(CErrorMgr::EMM_INFOMGR, CErrorMgr::EMS_CLIENT, ErrorDeleteClip);
        KELO_LOG(ERR, "[tq][CFileMgr::DelClipFile]Failed to delete clip file: %s.", path.c_str());
        return false;
    }
    DeletePicture(path);
    CClipFileDataProcess::DeleteByLSH(lsh);
    return true;
}

bool CFileMgr::DelClipFileByPath(const std::string& path, bool deleteFile) {
    if (path.empty()) {
        return false;
    }
    CClipFileDataProcess::DeleteByPath(path);
    if (!deleteFile) {
        return true;
    }
    bool deleted = true;
    if (ZUL_DeleteFile(path.c_str()) != 0) {
        SetLastErrorCode(CErrorMgr::EMM_INFOMGR, CErrorMgr::EMS_CLIENT, ErrorDeleteClip);
        KELO_LOG(ERR, "[tq][CFileMgr::DelClipFileByPath]Failed to delete clip file: %s.", path.c_str());
        deleted = false;
    }
    DeletePicture(path);
    return deleted;
}

bool CFileMgr::DelSnapshotFile(unsigned int lsh, bool deleteFile) {
    if (!deleteFile) {
        CSnapshotFileDataProcess::DeleteByLSH(lsh);
        return true;
    }
    tagSnapshotFileData data;
    if (!CSnapshotFileDataProcess::SelectByLSH(data, lsh)) {
        return true;
    }
    CSnapshotFileDataProcess::DeleteByLSH(lsh);
    const std::string path = FieldText(data.FilePath);
    if (ZUL_DeleteFile(path.c_str()) != 0) {
        SetLastErrorCode(CErrorMgr::EMM_INFOMGR, CErrorMgr::EMS_CLIENT, ErrorDeleteSnapshot);
        KELO_LOG(ERR, "[tq][CFileMgr::DelSnapshotFile]Failed to delete snapshot file: %s.", path.c_str());
        return false;
    }
    return true;
}

}  // namespace Kelo7310
