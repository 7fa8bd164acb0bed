#ifndef KELO_MODULE_PLAYBACK_CPICTUREFILE_H
#define KELO_MODULE_PLAYBACK_CPICTUREFILE_H

#include <ctime>
#include <string>

#include "Public/GuiVariant.h"

namespace KELO_CORE_NS {

// One picture a device stored for a channel, as a picture search found it.
class CPictureFile {
public:
    CPictureFile(const std::string& fileName, long time, unsigned fileSize, int kind, const std::string& cardNo)
        : m_strFileName(fileName), m_tTime(time), m_dwFileSize(fileSize), m_iKind(kind), m_strCardNo(cardNo) {}

    std::string m_strFileName;  // the name on the device
    time_t m_tTime;             // local time
    unsigned m_dwFileSize;
    int m_iKind;  // 255 for every picture found by the search
    std::string m_strCardNo;
};

}  // namespace KELO_CORE_NS

#endif
