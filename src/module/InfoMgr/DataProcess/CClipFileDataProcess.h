#ifndef KELO_MODULE_INFOMGR_DATAPROCESS_CCLIPFILEDATAPROCESS_H
#define KELO_MODULE_INFOMGR_DATAPROCESS_CCLIPFILEDATAPROCESS_H

#include <string>
#include <vector>

#include "Zul.h"

namespace Kelo7310 {

// One row of TInfo_ClipFile: a video clip the client saved on the local disk.
// Times are seconds since 1970; the table keeps them as local-time texts.
struct tagClipFileData {
    // How the clip was made. A clip cut during playback carries the kind that
    // the playback player holds for it.
    enum FileType : int {
        LiveRecord = 0,  // recorded from live view
        Download = 1,    // downloaded from a device or storage server
    };

    unsigned int LSH = static_cast<unsigned int>(-1);
    unsigned int ChannelLSH = static_cast<unsigned int>(-1);
    unsigned int StreamLSH = static_cast<unsigned int>(-1);
    enum FileType FileType = LiveRecord;  // the member hides the type: name the type with "enum"
    long CreateTime = 0;
    char FileName[257] = {0};
    char Picture[257] = {0};  // the clip's still picture
    char FilePath[257] = {0};
    long FileStartTime = 0;  // recorded span
    long FileStopTime = 0;
    unsigned long long FileSize = 0;
};

// The local clip files (table TInfo_ClipFile).
class CClipFileDataProcess {
public:
    CClipFileDataProcess() = delete;

    // False, and the record reset to a new record, when there is no such row.
    static bool SelectByLSH(tagClipFileData& rec, unsigned int lsh);
    // The camera's clips whose recorded span overlaps [begin, end]; a clip that
    // ends exactly at `begin` or starts exactly at `end` counts.
    static void SelectByStreamLSH(std::vector<tagClipFileData>& out, long begin, long end, unsigned int streamLsh);
    // The clips of any of the cameras created within [begin, end] (creation
    // time, not the span). No camera, no clip.
    static void SelectByStreamLSHs(std::vector<tagClipFileData>& out, long begin, long end,
                                   const std::vector<unsigned int>& streamLshs);
    // Stores the record and gives it the new row's key; the key stays as it
    // was when the row could not be stored.
    static void InsertInto(tagClipFileData& rec);
    static void Update(const tagClipFileData& rec);
    static void UpdateFileSize(unsigned long long size, unsigned int lsh);
    static void DeleteByLSH(unsigned int lsh);
    // Every row whose FilePath is exactly `path`.
    static void DeleteByPath(const std::string& path);
    static void DeleteAll();

private:
    static ZUL_Mutex m_mutex;
};

}  // namespace Kelo7310

#endif
