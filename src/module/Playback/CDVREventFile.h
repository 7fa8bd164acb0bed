#ifndef KELO_MODULE_PLAYBACK_CDVREVENTFILE_H
#define KELO_MODULE_PLAYBACK_CDVREVENTFILE_H

#include <string>

#include "Playback/CPlaybackFile.h"

namespace Kelo7310 {

// An event that the event search found: its times alone, played with 30 s
// more on each side.
class CDVREventFile : public CPlaybackFile {
public:
    static constexpr long kMarginSeconds = 30;

    CDVREventFile(long begin, long end);

    Type GetFileType() const override { return TypeDVREvent; }
    long GetStreamBegTime() const override { return m_tBegin - kMarginSeconds; }
    long GetStreamEndTime() const override { return m_tEnd + kMarginSeconds; }
    CPlaybackFile* Duplicate(long begin, long end) const override;
};

}  // namespace Kelo7310

#endif
