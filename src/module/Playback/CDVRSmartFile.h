#ifndef KELO_MODULE_PLAYBACK_CDVRSMARTFILE_H
#define KELO_MODULE_PLAYBACK_CDVRSMARTFILE_H

#include <string>

#include "Playback/CPlaybackFile.h"

namespace Kelo7310 {

// A hit of the smart (motion-in-area) search: its times alone, played one
// second past its end.
class CDVRSmartFile : public CPlaybackFile {
public:
    CDVRSmartFile(long begin, long end);

    Type GetFileType() const override { return TypeDVRSmart; }
    long GetStreamEndTime() const override { return m_tEnd + 1; }
    CPlaybackFile* Duplicate(long begin, long end) const override;
};

}  // namespace Kelo7310

#endif
