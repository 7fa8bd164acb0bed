#ifndef KELO_MODULE_PLAYBACK_CNASCONTINUOUSFILE_H
#define KELO_MODULE_PLAYBACK_CNASCONTINUOUSFILE_H

#include <string>

#include "Playback/CPlaybackFile.h"

namespace Kelo7310 {

// A recording on network storage. Its disk number is written in the third
// and fourth characters of its name.
class CNASContinuousFile : public CPlaybackFile {
public:
    // Throws std::out_of_range for a name shorter than two characters.
    CNASContinuousFile(const std::string& fileName, uint32_t fileSize, const std::string& netPath, long begin, long end,
                       int recordType, bool cardNumber);

    Type GetFileType() const override { return TypeNASContinuous; }
    CPlaybackFile* Duplicate(long begin, long end) const override;

    const std::string& GetNetPath() const { return m_strNetPath; }
    int GetDiskNo() const { return m_iDiskNo; }
    int GetRecordType() const { return m_iRecordType; }
    bool HasCardNumber() const { return m_bCardNumber; }

private:
    std::string m_strNetPath;
    int m_iDiskNo = 0;
    int m_iRecordType = 0;
    bool m_bCardNumber = false;
};

}  // namespace Kelo7310

#endif
