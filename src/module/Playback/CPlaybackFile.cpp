#include "Playback/CPlaybackFile.h"

namespace Kelo7310 {

CPlaybackFile::CPlaybackFile(const std::string& fileName, uint32_t fileSize, long begin, long end)
    : m_strFileName(fileName), m_dwFileSize(fileSize), m_tBegin(begin), m_tEnd(end) {}

bool CPlaybackFile::FindFileAndPos(std::pair<unsigned long, long>& result, const std::vector<CPlaybackFile*>& list,
                                   long t) {
    return FindFileAndPos(result, list.begin(), list.end(), t);
}

bool CPlaybackFile::FindFileAndPos(std::pair<unsigned long, long>& result,
                                   std::vector<CPlaybackFile*>::const_iterator first,
                                   std::vector<CPlaybackFile*>::const_iterator last, long t) {
    unsigned long index = 0;
    for (auto it = first; it != last; ++it, ++index) {
        const CPlaybackFile* file = *it;
        if (file->m_tEnd > t) {
            result.first = index;
            result.second = file->m_tBegin <= t ? t : file->m_tBegin;
            return true;
        }
    }
    result.first = static_cast<unsigned long>(-1);
    result.second = -1;
    return false;
}

}  // namespace Kelo7310
