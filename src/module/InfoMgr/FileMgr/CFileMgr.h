#ifndef KELO_MODULE_INFOMGR_FILEMGR_CFILEMGR_H
#define KELO_MODULE_INFOMGR_FILEMGR_CFILEMGR_H

#include <string>
#include <vector>

#include "InfoMgr/DataProcess/CClipFileDataProcess.h"
#include "InfoMgr/DataProcess/CSnapshotFileDataProcess.h"
#include "InfoMgr/GroupMgr/Group/CGroup.h"
#include "Public/CBaseErrorCode.h"
#include "Public/CHandle.h"
#include "Public/CSingleton.h"

namespace Kelo7310 {

// The records of the snapshots, clips and downloads written to the local
// disk; reached through CSingleton<CFileMgr>::Instance(). Nothing is kept in
// memory: every call goes to the database, which serialises the callers.
class CFileMgr : public CSingleton<CFileMgr>, public CBaseErrorCode {
    friend class CSingleton<CFileMgr>;

public:
    enum ErrorCode : unsigned int {
        ErrorDeleteSnapshot = 0x90101,  // "Delete the snapshot file failed!"
        ErrorDeleteClip = 0x90102,      // "Delete the download/clip file failed!"
    };

    tagClipFileData AddClipFile(unsigned int channelLSH, unsigned int streamLSH, enum tagClipFileData::FileType type,
                                long createTime, const std::string& fileName, const std::string& picture,
                                const std::string& filePath, long startTime, long stopTime,
                                unsigned long long fileSize);
    tagSnapshotFileData AddSnapshotFile(unsigned int channelLSH, unsigned int streamLSH, long createTime,
                                        const std::string& fileName, const std::string& filePath,
                                        unsigned int fileSize);

    bool FindClipFileByLSH(tagClipFileData& out, unsigned int lsh);
    bool FindSnapshotFileByLSH(tagSnapshotFileData& out, unsigned int lsh);
    // By overlap of the clip's span with [from, to].
    void FindClipFilesByStream(std::vector<tagClipFileData>& out, long from, long to, unsigned int streamLSH);
    // By creation time in [from, to], over the group's cameras.
    void FindClipFilesByGroup(std::vector<tagClipFileData>& out, long from, long to, const CHandle<CGroup>& group);
    void FindSnapshotFilesByStream(std::vector<tagSnapshotFileData>& out, long from, long to, unsigned int streamLSH);
    void FindSnapshotFilesByGroup(std::vector<tagSnapshotFileData>& out, long from, long to,
                                  const CHandle<CGroup>& group);

    // With `deleteFile` the file goes too (and a clip's ".jpg" picture). A
    // record that does not exist counts as deleted.
    bool DelClipFile(unsigned int lsh, bool deleteFile);
    bool DelClipFileByPath(const std::string& path, bool deleteFile);
    bool DelSnapshotFile(unsigned int lsh, bool deleteFile);

private:
    CFileMgr() = default;
    static std::vector<unsigned int> StreamKeys(const CHandle<CGroup>& group);
    static void DeletePicture(const std::string& clipPath);
};

}  // namespace Kelo7310

#endif
