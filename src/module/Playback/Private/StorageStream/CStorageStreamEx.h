#ifndef KELO_MODULE_PLAYBACK_PRIVATE_STORAGESTREAM_CSTORAGESTREAMEX_H
#define KELO_MODULE_PLAYBACK_PRIVATE_STORAGESTREAM_CSTORAGESTREAMEX_H

#include <string>

#include "Playback/Private/StorageStream/CStorageStream.h"

namespace Kelo7310 {

// The download writer: a new file as CStorageStream writes it, or an
// existing recording continued, skipping what of the incoming stream is
// older than the file's last packet.
class CStorageStreamEx : public CStorageStream {
public:
    // How much of the file's end is read to find its last packet.
    static constexpr unsigned kResumeTailSize = 1048576;

    CStorageStreamEx() = default;
    ~CStorageStreamEx();

    bool StartStorage(const std::string& path, bool resume = true);
    // The bytes of the block that went into the file.
    unsigned InputData(const unsigned char* data, unsigned length);
    void StopStorage(const std::string& target);

    unsigned GetLastTimeStamp() const { return m_dwLastTimeStamp; }
    bool IsSkipping() const { return m_iParser >= 0; }

private:
    void CloseParser();
    // Opens the parser on the file's header and finds its last stamp.
    bool PrepareResume(const std::string& path, int64_t size);

    int m_iParser = -1;
    unsigned m_dwLastTimeStamp = 0;
};

}  // namespace Kelo7310

#endif
