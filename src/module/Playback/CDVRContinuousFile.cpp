#include "Playback/CDVRContinuousFile.h"

namespace Kelo7310 {

CDVRContinuousFile::CDVRContinuousFile(const std::string& fileName, uint32_t fileSize, long begin, long end,
                                       int recordType, bool cardNumber)
    : CPlaybackFile(fileName, fileSize, begin, end), m_iRecordType(recordType), m_bCardNumber(cardNumber) {}

CPlaybackFile* CDVRContinuousFile::Duplicate(long begin, long end) const {
    return new CDVRContinuousFile(m_strFileName, m_dwFileSize, begin, EndOrOwn(end), m_iRecordType, m_bCardNumber);
}

}  // namespace Kelo7310
