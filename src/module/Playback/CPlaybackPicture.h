#ifndef KELO_MODULE_PLAYBACK_CPLAYBACKPICTURE_H
#define KELO_MODULE_PLAYBACK_CPLAYBACKPICTURE_H

#include <atomic>
#include <string>
#include <vector>

#include "Playback/CPictureFile.h"
#include "Public/CBaseErrorCode.h"
#include "XRNetSDK.h"
#include "Zul.h"

namespace Kelo7310 {

// The pictures a device stored for one channel within a span, and their
// download into a cache folder for a picture window. Each search starts
// from an empty cache. A search thread holds the object's mutex
// throughout; another thread ends it with StopFind.
class CPlaybackPicture : public CBaseErrorCode {
public:
    enum ErrorCode : unsigned { ErrorParam = 0, ErrorCancelled = 22 };
    static constexpr int kPictureKind = 255;

    CPlaybackPicture() = default;
    ~CPlaybackPicture();
    CPlaybackPicture(const CPlaybackPicture&) = delete;
    CPlaybackPicture& operator=(const CPlaybackPicture&) = delete;

    void Clear();
    void SetParams(int loginId, unsigned channel);
    bool FindPicFiles(std::vector<CPictureFile*>& out, long start, long end, int pictureType,
                      const std::string& cardNo);
    bool FindFilesOnce(std::vector<CPictureFile*>& out, NET_DVR_FIND_PICTURE_PARAM& param) const;
    bool GetFilePath(std::string& path, unsigned long index);
    // Ends a running search from another thread.
    void StopFind() { m_bStopFind = true; }
    std::string GetCacheDir() const;

private:
    bool Fail(unsigned code) const;

    int m_lLoginId = -1;
    unsigned m_dwChannel = static_cast<unsigned>(-1);
    std::atomic<bool> m_bStopFind{false};
    std::vector<CPictureFile*> m_vecPictures;
    std::vector<std::string> m_vecLocalPaths;
    std::string m_strCacheDir;
    mutable ZUL_Mutex m_mutex;
};

}  // namespace Kelo7310

#endif
