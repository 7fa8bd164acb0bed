#include "Playback/CalculateTotalSize.h"

namespace Kelo7310 {
namespace details {

uint64_t RecordShare(uint64_t size, long from, long to, long fileBegin, long fileEnd) {
    const double length = static_cast<double>(fileEnd) - static_cast<double>(fileBegin) + 1.0;
    const double part = static_cast<double>(to) - static_cast<double>(from) + 1.0;
    if (length <= 0.0 || part <= 0.0) {
        return 0;
    }
    return static_cast<uint64_t>(static_cast<double>(size) * part / length + 0.5);
}

uint64_t CalculateTotalSize(const std::vector<CPlaybackFile*>& files, long begin, long end) {
    long cursor = begin;
    uint64_t total = 0;
    for (const CPlaybackFile* file : files) {
        const long s = file->GetBegTime();
        const long e = file->GetEndTime();
        const uint64_t z = file->GetFileSize();
        if (s < cursor) {
            if (cursor >= e) {
                continue;
            }
            if (e >= end) {
                total += RecordShare(z, cursor, end, s, e);
                break;
            }
            total += RecordShare(z, cursor, e, s, e);
            cursor = e;
            continue;
        }
        if (s >= end) {
            break;
        }
        if (e >= end) {
            total += RecordShare(z, s, end, s, e);
            break;
        }
        total += z;
        cursor = e;
    }
    return total;
}

}  // namespace details
}  // namespace Kelo7310
