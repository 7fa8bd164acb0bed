#ifndef KELO_MODULE_INFOMGR_DATAPROCESS_CSNAPSHOTFILEDATAPROCESS_H
#define KELO_MODULE_INFOMGR_DATAPROCESS_CSNAPSHOTFILEDATAPROCESS_H

#include <vector>

#include "Zul.h"

namespace Kelo7310 {

// One row of TInfo_SnapshotFile: a picture the client captured to the local
// disk.
struct tagSnapshotFileData {
    unsigned int LSH = static_cast<unsigned int>(-1);
    unsigned int ChannelLSH = static_cast<unsigned int>(-1);
    unsigned int StreamLSH = static_cast<unsigned int>(-1);
    long CreateTime = 0;  // seconds since 1970; kept as a local-time text
    char FileName[257] = {0};
    char FilePath[257] = {0};
    unsigned int FileSize = 0;  // stored signed
};

// The local snapshot files (table TInfo_SnapshotFile).
class CSnapshotFileDataProcess {
public:
    CSnapshotFileDataProcess() = delete;

    // False, and the record reset to a new record, when there is no such row.
    static bool SelectByLSH(tagSnapshotFileData& rec, unsigned int lsh);
    // The camera's pictures taken within [begin, end].
    static void SelectByStreamLSH(std::vector<tagSnapshotFileData>& out, long begin, long end, unsigned int streamLsh);
    // The pictures of any of the cameras taken within [begin, end]. No camera,
    // no picture.
    static void SelectByStreamLSHs(std::vector<tagSnapshotFileData>& out, long begin, long end,
                                   const std::vector<unsigned int>& streamLshs);
    // Stores the record and gives it the new row's key; the key stays as it
    // was when the row could not be stored.
    static void InsertInto(tagSnapshotFileData& rec);
    static void Update(const tagSnapshotFileData& rec);
    static void DeleteByLSH(unsigned int lsh);
    static void DeleteAll();

private:
    static ZUL_Mutex m_mutex;
};

}  // namespace Kelo7310

#endif
