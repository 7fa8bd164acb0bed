#ifndef KELO_MODULE_PLAYBACK_CREMOTEFINDLABELFILE_H
#define KELO_MODULE_PLAYBACK_CREMOTEFINDLABELFILE_H

#include <string>
#include <vector>

#include "Playback/CDVRLabelFile.h"
#include "Playback/CRecordPool.h"
#include "Public/CBaseErrorCode.h"

namespace Kelo7310 {

// The tags of one channel: found in passes like the record search, and
// added, renamed and deleted on the device. The tag records stay valid
// until the next search, Clear or the destruction of this object.
class CRemoteFindLabelFile : public virtual CBaseErrorCode {
public:
    // Last-error number of the module's own.
    static constexpr unsigned kErrorLabelNotFound = 23;  // "Do not find the record label."
    // The name a tag added without one is shown with.
    static constexpr const char* kQuickTagName = "TAG";

    CRemoteFindLabelFile() = default;
    virtual ~CRemoteFindLabelFile() = default;
    CRemoteFindLabelFile(const CRemoteFindLabelFile&) = delete;
    CRemoteFindLabelFile& operator=(const CRemoteFindLabelFile&) = delete;

    bool FindLabelFiles(std::vector<CPlaybackFile*>& files, int loginId, unsigned channel, long begin, long end,
                        const std::string& nameFilter);
    // The tag goes in through the playback that shows the time; the login
    // is not used.
    CPlaybackFile* InsertLabelFile(int loginId, long time, int playHandle, std::string name);
    bool ModifyLabelFile(int loginId, const std::string& name, long time);
    bool DeleteLabelFiles(int loginId, long time);
    void Clear();
    // The tags found and added so far, in time order.
    const std::vector<CPlaybackFile*>& GetLabelFiles() const { return m_vecFiles; }

private:
    bool FindLabelOnce(std::vector<CPlaybackFile*>& pass, unsigned& received, int loginId, const void* condition,
                       long begin);
    // The index of the tag that begins exactly at `time`, or -1.
    long FindLabelAt(long time) const;

    std::vector<CPlaybackFile*> m_vecFiles;
    CRecordPool<CDVRLabelFile> m_pool;
};

}  // namespace Kelo7310

#endif
