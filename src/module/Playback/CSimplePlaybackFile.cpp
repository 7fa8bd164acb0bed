#include "Playback/CSimplePlaybackFile.h"

namespace Kelo7310 {

CSimplePlaybackFile::CSimplePlaybackFile(const std::string& fileName, uint32_t fileSize, long begin, long end)
    : CPlaybackFile(fileName, fileSize, begin, end) {}

CPlaybackFile* CSimplePlaybackFile::Duplicate(long begin, long end) const {
    return new CSimplePlaybackFile(m_strFileName, m_dwFileSize, begin, EndOrOwn(end));
}

}  // namespace Kelo7310
