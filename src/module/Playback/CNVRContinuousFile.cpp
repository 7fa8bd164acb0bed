#include "Playback/CNVRContinuousFile.h"

namespace Kelo7310 {

CNVRContinuousFile::CNVRContinuousFile(const std::string& fileName, uint32_t fileSize, long begin, long end,
                                       int recordType, bool cardNumber, bool fromServer)
    : CPlaybackFile(fileName, fileSize, begin, end),
      m_iRecordType(recordType),
      m_bCardNumber(cardNumber),
      m_bFromServer(fromServer) {}

CPlaybackFile* CNVRContinuousFile::Duplicate(long begin, long end) const {
    return new CNVRContinuousFile(m_strFileName, m_dwFileSize, begin, EndOrOwn(end), m_iRecordType, m_bCardNumber,
                                  m_bFromServer);
}

}  // namespace Kelo7310
