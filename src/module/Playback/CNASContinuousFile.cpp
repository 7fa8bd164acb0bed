#include "Playback/CNASContinuousFile.h"

#include "Public/StringConvert.h"

namespace Kelo7310 {

CNASContinuousFile::CNASContinuousFile(const std::string& fileName, uint32_t fileSize, const std::string& netPath,
                                       long begin, long end, int recordType, bool cardNumber)
    : CPlaybackFile(fileName, fileSize, begin, end),
      m_strNetPath(netPath),
      m_iDiskNo(ConvertFromString<int>(fileName.substr(2, 2))),
      m_iRecordType(recordType),
      m_bCardNumber(cardNumber) {}

CPlaybackFile* CNASContinuousFile::Duplicate(long begin, long end) const {
    return new CNASContinuousFile(m_strFileName, m_dwFileSize, m_strNetPath, begin, EndOrOwn(end), m_iRecordType,
                                  m_bCardNumber);
}

}  // namespace Kelo7310
