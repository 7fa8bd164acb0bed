#ifndef KELOMEDIA_CRECORDINGTIMELINE_H
#define KELOMEDIA_CRECORDINGTIMELINE_H

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace kelomedia {

enum ERecordType : uint8_t { RecordContinuous = 0, RecordMotion = 1, RecordAlarm = 2 };

struct SRecordSegment {
    time_t begin = 0;  // seconds since the epoch
    time_t end = 0;
    uint8_t type = RecordContinuous;
    std::string fileName;
    uint32_t size = 0;  // bytes on the device

    bool operator==(const SRecordSegment& o) const {
        return begin == o.begin && end == o.end && type == o.type && fileName == o.fileName && size == o.size;
    }
};

// What one channel of a simulated recorder has on its disks: per local day a
// seeded sequence of continuous recordings (cut into files of at most an
// hour), motion and alarm recordings, and gaps. A day always comes out the
// same for the same seed and channel, whenever it is asked for; only the
// recording in progress is cut at `now`.
class CRecordingTimeline {
public:
    CRecordingTimeline(uint64_t seed, int channel, int historyDays, uint32_t bytesPerSecond);

    // Files that overlap [from, to), in time order, none after `now`.
    std::vector<SRecordSegment> Segments(time_t from, time_t to, time_t now) const;
    bool FindFile(const std::string& fileName, time_t now, SRecordSegment* segment) const;

    int Channel() const { return m_channel; }

private:
    void DaySegments(time_t dayStart, std::vector<SRecordSegment>* out) const;
    time_t FirstDay(time_t now) const;

    uint64_t m_seed;
    int m_channel;
    int m_historyDays;
    uint32_t m_bytesPerSecond;
};

// Local midnight that starts the day of t, and the one after it.
time_t LocalDayStart(time_t t);
time_t NextLocalDayStart(time_t dayStart);

}  // namespace kelomedia

#endif
