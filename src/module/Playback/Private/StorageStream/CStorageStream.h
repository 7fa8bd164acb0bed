#ifndef KELO_MODULE_PLAYBACK_PRIVATE_STORAGESTREAM_CSTORAGESTREAM_H
#define KELO_MODULE_PLAYBACK_PRIVATE_STORAGESTREAM_CSTORAGESTREAM_H

#include <string>

#include "Public/CBaseErrorCode.h"

namespace KELO_CORE_NS {

// Writes stream data into a local file: clips and downloaded pictures. The
// owner serialises the calls.
class CStorageStream : public CBaseErrorCode {
public:
    // "Open file failed."
    static constexpr unsigned ErrorOpenFile = 17;

    CStorageStream() = default;
    ~CStorageStream();
    CStorageStream(const CStorageStream&) = delete;
    CStorageStream& operator=(const CStorageStream&) = delete;

    // Closes a previous file first; creates or truncates the path.
    bool StartStorage(const std::string& path);
    // -1 when no file is open, else 0; a failed write throws
    // CStorageException.
    int InputData(const unsigned char* data, unsigned length);
    // Closes the file; a target other than empty or the file's own path
    // becomes its final name (a failed rename throws CStorageException).
    void StopStorage(const std::string& target);

    bool IsStoring() const { return m_iFile >= 0; }
    const std::string& GetPath() const { return m_strPath; }
    unsigned GetWrittenSize() const { return m_dwWritten; }

protected:
    bool FailOpen(const char* what, const std::string& path);
    // Writes the whole block or throws.
    void WriteAll(const unsigned char* data, unsigned length);

    int m_iFile = -1;
    std::string m_strPath;
    unsigned m_dwWritten = 0;
};

}  // namespace KELO_CORE_NS

#endif
