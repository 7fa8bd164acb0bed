#include "Playback/CDVRLabelFile.h"

namespace Kelo7310 {

CDVRLabelFile::CDVRLabelFile(const std::string& labelName, const std::string& labelId, long begin)
    : CPlaybackFile(labelName, 0, begin, begin + 1), m_strLabelID(labelId) {}

CPlaybackFile* CDVRLabelFile::Duplicate(long begin, long /*end*/) const {
    return new CDVRLabelFile(m_strFileName, m_strLabelID, begin);
}

}  // namespace Kelo7310
