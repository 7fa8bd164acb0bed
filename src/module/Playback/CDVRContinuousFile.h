#ifndef KELO_MODULE_PLAYBACK_CDVRCONTINUOUSFILE_H
#define KELO_MODULE_PLAYBACK_CDVRCONTINUOUSFILE_H

#include <string>

#include "Playback/CPlaybackFile.h"

namespace Kelo7310 {

// A recording that the record search found on a device. Record type and
// card flag colour the time line: with the card flag types 0 to 9 mean
// something, without it 0 to 7.
class CDVRContinuousFile : public CPlaybackFile {
public:
    CDVRContinuousFile(const std::string& fileName, uint32_t fileSize, long begin, long end, int recordType,
                       bool cardNumber);

    Type GetFileType() const override { return TypeDVRContinuous; }
    CPlaybackFile* Duplicate(long begin, long end) const override;

    int GetRecordType() const { return m_iRecordType; }
    bool HasCardNumber() const { return m_bCardNumber; }

private:
    int m_iRecordType = 0;
    bool m_bCardNumber = false;
};

}  // namespace Kelo7310

#endif
