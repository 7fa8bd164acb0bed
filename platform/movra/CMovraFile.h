#ifndef MOVRA_CMOVRAFILE_H
#define MOVRA_CMOVRAFILE_H

#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "StreamFormat.h"

namespace movra {

// A recorded file of the stream format, indexed once at opening: where each
// packet lies, its kind and time. Damaged stretches are skipped the way a
// live reader would skip them.
class CMovraFile {
public:
    struct SEntry {
        uint64_t offset = 0;  // of the payload
        uint32_t length = 0;
        uint8_t type = 0;
        uint32_t stamp = 0;
        uint32_t osd = kelomedia::kOsdUnknown;
        int64_t mediaMs = 0;  // playing time from the first frame
    };

    ~CMovraFile();
    // 0 on success, else a MOVRA4_ERR_* number.
    unsigned Open(const std::string& path);

    const kelomedia::SStreamInfo& Info() const { return m_info; }
    const std::vector<SEntry>& Frames() const { return m_frames; }  // video frames only
    int64_t DurationMs() const;
    // Index of the key frame at or before a fraction of the playing time.
    size_t IndexForPosition(float fraction) const;
    bool ReadPayload(const SEntry& entry, std::vector<uint8_t>* payload);

private:
    std::FILE* m_file = nullptr;
    std::mutex m_readMutex;
    kelomedia::SStreamInfo m_info;
    std::vector<SEntry> m_frames;
};

}  // namespace movra

#endif
