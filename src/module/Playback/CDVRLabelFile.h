#ifndef KELO_MODULE_PLAYBACK_CDVRLABELFILE_H
#define KELO_MODULE_PLAYBACK_CDVRLABELFILE_H

#include <string>

#include "Playback/CPlaybackFile.h"

namespace Kelo7310 {

// A tag: a point in time (its end is always one second after its begin),
// played as the minute around it.
class CDVRLabelFile : public CPlaybackFile {
public:
    static constexpr long kMarginSeconds = 30;

    CDVRLabelFile(const std::string& labelName, const std::string& labelId, long begin);

    Type GetFileType() const override { return TypeDVRLabel; }
    long GetStreamBegTime() const override { return m_tBegin - kMarginSeconds; }
    long GetStreamEndTime() const override { return m_tEnd + kMarginSeconds; }
    // The end is ignored: a tag lasts one second.
    CPlaybackFile* Duplicate(long begin, long end) const override;

    const std::string& GetLabelID() const { return m_strLabelID; }

private:
    std::string m_strLabelID;
};

}  // namespace Kelo7310

#endif
