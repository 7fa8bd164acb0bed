#ifndef KELO_MODULE_PLAYBACK_STREAMDOWNLOADER_CSTREAMDOWNLOADERPARAM_H
#define KELO_MODULE_PLAYBACK_STREAMDOWNLOADER_CSTREAMDOWNLOADERPARAM_H

#include <map>
#include <string>

#include "Playback/CPlaybackFile.h"

namespace Kelo7310 {

// Where a downloader fetches a camera's recordings from (a login and a
// channel per source: the device, and the storage server that records the
// camera) and whose they are (keys and names of the local files). Built by
// the caller; the downloader owns it once SetParams took it.
class CStreamDownloaderParam {
public:
    CStreamDownloaderParam() = default;
    virtual ~CStreamDownloaderParam() = default;

    // 0 plain, 1 with the device as the storage server knows it.
    virtual int GetDownloaderParamType() const { return 0; }

    // A storage-server record is fetched from the server, every other kind
    // from the device; -1 when that source has no entry.
    int GetUserID(CPlaybackFile::Type type) const {
        const auto found = mapUserID.find(SourceOf(type));
        return found == mapUserID.end() ? -1 : found->second;
    }
    unsigned GetChannelNo(CPlaybackFile::Type type) const {
        const auto found = mapChannelNo.find(SourceOf(type));
        return found == mapChannelNo.end() ? static_cast<unsigned>(-1) : found->second;
    }

    std::map<CPlaybackFile::Type, int> mapUserID;
    std::map<CPlaybackFile::Type, unsigned> mapChannelNo;
    unsigned uStreamLSH = static_cast<unsigned>(-1);
    unsigned uChannelLSH = static_cast<unsigned>(-1);
    std::string strGroupName;
    std::string strCameraName;

private:
    static CPlaybackFile::Type SourceOf(CPlaybackFile::Type type) {
        return type == CPlaybackFile::TypeNVRContinuous ? CPlaybackFile::TypeNVRContinuous
                                                        : CPlaybackFile::TypeDVRContinuous;
    }
};

}  // namespace Kelo7310

#endif
