#ifndef KELO_MODULE_PLAYBACK_CSIMPLEPLAYBACKFILE_H
#define KELO_MODULE_PLAYBACK_CSIMPLEPLAYBACKFILE_H

#include <string>

#include "Playback/CPlaybackFile.h"

namespace Kelo7310 {

// One file that the user picked from a device's own file list.
class CSimplePlaybackFile : public CPlaybackFile {
public:
    CSimplePlaybackFile(const std::string& fileName, uint32_t fileSize, long begin, long end);

    Type GetFileType() const override { return TypeSimple; }
    CPlaybackFile* Duplicate(long begin, long end) const override;
};

}  // namespace Kelo7310

#endif
