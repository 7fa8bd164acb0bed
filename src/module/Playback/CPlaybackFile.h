#ifndef KELO_MODULE_PLAYBACK_CPLAYBACKFILE_H
#define KELO_MODULE_PLAYBACK_CPLAYBACKFILE_H

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Kelo7310 {

// One found recording, tag or smart-search hit. Its kind decides how it is
// played: by name or by time, from the device or a storage server, and with
// how much time around it (the stream span). Records belong to whoever made
// them; lists elsewhere hold plain pointers.
class CPlaybackFile {
public:
    enum Type : int {
        TypeSimple = 0,         // a file picked from a device's own list
        TypeDVRContinuous = 1,  // the record search on a device
        TypeDVREvent = 2,       // the event search
        TypeDVRLabel = 3,       // a tag
        TypeNASContinuous = 4,  // a file on network storage
        TypeNVRContinuous = 5,  // the record search on a storage server
        TypeDVRSmart = 6,       // a smart-search hit
    };

    virtual ~CPlaybackFile() = default;

    virtual Type GetFileType() const = 0;
    // The span asked of the device when the record is played by time; it
    // may reach outside the record's own times.
    virtual long GetStreamBegTime() const { return m_tBegin; }
    virtual long GetStreamEndTime() const { return m_tEnd; }
    // A new record of the same kind for begin..end (the caller owns it); an
    // end of -1 stands for this record's own end.
    virtual CPlaybackFile* Duplicate(long begin, long end) const = 0;

    bool IsTimeIn(long t) const { return m_tBegin <= t && t <= m_tEnd; }

    // The first record, in list order, that ends after t: its index and where
    // to start (t itself, or the record's begin when t lies in a gap before
    // it). False and (-1, -1) when none does.
    static bool FindFileAndPos(std::pair<unsigned long, long>& result, const std::vector<CPlaybackFile*>& list, long t);
    // The same over [first, last); the index counts from first.
    static bool FindFileAndPos(std::pair<unsigned long, long>& result,
                               std::vector<CPlaybackFile*>::const_iterator first,
                               std::vector<CPlaybackFile*>::const_iterator last, long t);

    const std::string& GetFileName() const { return m_strFileName; }
    uint32_t GetFileSize() const { return m_dwFileSize; }
    long GetBegTime() const { return m_tBegin; }
    long GetEndTime() const { return m_tEnd; }

protected:
    CPlaybackFile(const std::string& fileName, uint32_t fileSize, long begin, long end);
    CPlaybackFile(const CPlaybackFile&) = default;
    CPlaybackFile& operator=(const CPlaybackFile&) = default;

    // The end a duplicate gets.
    long EndOrOwn(long end) const { return end == -1 ? m_tEnd : end; }

    std::string m_strFileName;
    uint32_t m_dwFileSize = 0;
    long m_tBegin = 0;
    long m_tEnd = 0;
};

}  // namespace Kelo7310

#endif
