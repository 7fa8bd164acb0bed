#ifndef KELO_MODULE_PLAYBACK_CNVRCONTINUOUSFILE_H
#define KELO_MODULE_PLAYBACK_CNVRCONTINUOUSFILE_H

#include <string>

#include "Playback/CPlaybackFile.h"

namespace Kelo7310 {

// A recording that a record search found on a storage server; `fromServer`
// marks one found by the server's own camera search.
class CNVRContinuousFile : public CPlaybackFile {
public:
    CNVRContinuousFile(const std::string& fileName, uint32_t fileSize, long begin, long end, int recordType,
                       bool cardNumber, bool fromServer);

    Type GetFileType() const override { return TypeNVRContinuous; }
    CPlaybackFile* Duplicate(long begin, long end) const override;

    int GetRecordType() const { return m_iRecordType; }
    bool HasCardNumber() const { return m_bCardNumber; }
    bool IsFromServer() const { return m_bFromServer; }

private:
    int m_iRecordType = 0;
    bool m_bCardNumber = false;
    bool m_bFromServer = false;
};

}  // namespace Kelo7310

#endif
