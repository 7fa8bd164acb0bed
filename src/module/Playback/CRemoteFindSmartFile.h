#ifndef KELO_MODULE_PLAYBACK_CREMOTEFINDSMARTFILE_H
#define KELO_MODULE_PLAYBACK_CREMOTEFINDSMARTFILE_H

#include <vector>

#include "Playback/CDVRSmartFile.h"
#include "Playback/CRecordPool.h"
#include "Public/CBaseErrorCode.h"

namespace Kelo7310 {

// The smart search of one channel: where the device saw motion inside the
// drawn grid. The hits stay valid until the next search, Clear or the
// destruction of this object.
class CRemoteFindSmartFile : public virtual CBaseErrorCode {
public:
    static constexpr int kGridRows = 64;
    static constexpr int kGridColumns = 96;

    CRemoteFindSmartFile() = default;
    virtual ~CRemoteFindSmartFile() = default;
    CRemoteFindSmartFile(const CRemoteFindSmartFile&) = delete;
    CRemoteFindSmartFile& operator=(const CRemoteFindSmartFile&) = delete;

    // Sensitivity 1 to 3.
    bool FindSmartFiles(std::vector<CPlaybackFile*>& files, int loginId, unsigned channel, long begin, long end,
                        const unsigned char (&grid)[kGridRows][kGridColumns], int sensitivity);
    void Clear();

private:
    bool FindSmartOnce(std::vector<CPlaybackFile*>& pass, unsigned& received, int loginId, const void* param,
                       long begin);

    std::vector<CPlaybackFile*> m_vecFiles;
    CRecordPool<CDVRSmartFile> m_pool;
};

}  // namespace Kelo7310

#endif
