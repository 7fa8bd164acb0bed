#include "CRecordingTimeline.h"

#include <cstdio>
#include <cstring>

namespace kelomedia {

namespace {

uint64_t TimelineMix(uint64_t x) {
    // splitmix64: every seed and day give an independent, repeatable stream.
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

struct STimelineRandom {
    uint64_t state;
    uint32_t Below(uint32_t n) {
        state = TimelineMix(state);
        return static_cast<uint32_t>(state % n);
    }
    int Range(int lo, int hi) { return lo + static_cast<int>(Below(static_cast<uint32_t>(hi - lo + 1))); }
};

std::string TimelineFileName(int channel, time_t begin, uint8_t type) {
    struct tm local;
    localtime_r(&begin, &local);
    const char kind = type == RecordMotion ? 'M' : (type == RecordAlarm ? 'A' : 'C');
    char name[64];
    std::snprintf(name, sizeof(name), "ch%02d_%04d%02d%02d_%02d%02d%02d_%c", channel % 100, local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, kind);
    return name;
}

}  // namespace

time_t LocalDayStart(time_t t) {
    struct tm local;
    localtime_r(&t, &local);
    local.tm_hour = 0;
    local.tm_min = 0;
    local.tm_sec = 0;
    local.tm_isdst = -1;
    return mktime(&local);
}

time_t NextLocalDayStart(time_t dayStart) {
    struct tm local;
    localtime_r(&dayStart, &local);
    local.tm_mday += 1;
    local.tm_hour = 0;
    local.tm_min = 0;
    local.tm_sec = 0;
    local.tm_isdst = -1;
    return mktime(&local);
}

CRecordingTimeline::CRecordingTimeline(uint64_t seed, int channel, int historyDays, uint32_t bytesPerSecond)
    : m_seed(seed),
      m_channel(channel),
      m_historyDays(historyDays < 1 ? 1 : historyDays),
      m_bytesPerSecond(bytesPerSecond) {}

time_t CRecordingTimeline::FirstDay(time_t now) const {
    struct tm local;
    const time_t today = LocalDayStart(now);
    localtime_r(&today, &local);
    local.tm_mday -= m_historyDays - 1;
    local.tm_isdst = -1;
    return mktime(&local);
}

void CRecordingTimeline::DaySegments(time_t dayStart, std::vector<SRecordSegment>* out) const {
    struct tm local;
    localtime_r(&dayStart, &local);
    const uint64_t dayKey =
        static_cast<uint64_t>((local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday);
    STimelineRandom rnd{TimelineMix(m_seed ^ TimelineMix(dayKey * 1000003ull + static_cast<uint64_t>(m_channel)))};
    const time_t dayEnd = NextLocalDayStart(dayStart);
    time_t t = dayStart;
    auto addSegment = [&](time_t begin, time_t end, uint8_t type) {
        SRecordSegment s;
        s.begin = begin;
        s.end = end;
        s.type = type;
        s.fileName = TimelineFileName(m_channel, begin, type);
        s.size = static_cast<uint32_t>(static_cast<uint64_t>(end - begin) * m_bytesPerSecond);
        out->push_back(s);
    };
    while (t < dayEnd) {
        const uint32_t pick = rnd.Below(100);
        time_t length;
        if (pick < 15) {
            t += 60 * rnd.Range(5, 90);  // nothing recorded
            continue;
        }
        if (pick < 70) {
            length = 60 * rnd.Range(30, 180);
            time_t end = t + length < dayEnd ? t + length : dayEnd;
            // Continuous recording is kept in files of at most an hour.
            while (t < end) {
                const time_t piece = end - t > 3600 ? t + 3600 : end;
                addSegment(t, piece, RecordContinuous);
                t = piece;
            }
            continue;
        }
        const uint8_t type = pick < 88 ? RecordMotion : RecordAlarm;
        length = type == RecordMotion ? 60 * rnd.Range(1, 10) : 60 * rnd.Range(1, 5);
        const time_t end = t + length < dayEnd ? t + length : dayEnd;
        addSegment(t, end, type);
        t = end;
    }
}

std::vector<SRecordSegment> CRecordingTimeline::Segments(time_t from, time_t to, time_t now) const {
    std::vector<SRecordSegment> result;
    if (to > now) {
        to = now;
    }
    if (from >= to) {
        return result;
    }
    time_t day = FirstDay(now);
    if (LocalDayStart(from) > day) {
        day = LocalDayStart(from);
    }
    std::vector<SRecordSegment> daySegments;
    for (; day < to; day = NextLocalDayStart(day)) {
        daySegments.clear();
        DaySegments(day, &daySegments);
        for (SRecordSegment& s : daySegments) {
            if (s.begin >= now) {
                break;
            }
            if (s.end > now) {
                s.end = now;
                s.size = static_cast<uint32_t>(static_cast<uint64_t>(s.end - s.begin) * m_bytesPerSecond);
            }
            if (s.end > from && s.begin < to) {
                result.push_back(s);
            }
        }
    }
    return result;
}

bool CRecordingTimeline::FindFile(const std::string& fileName, time_t now, SRecordSegment* segment) const {
    int channel = 0, year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    char kind = 0;
    if (std::sscanf(fileName.c_str(), "ch%2d_%4d%2d%2d_%2d%2d%2d_%c", &channel, &year, &month, &day, &hour, &minute,
                    &second, &kind) != 8) {
        return false;
    }
    struct tm local;
    std::memset(&local, 0, sizeof(local));
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;
    const time_t begin = mktime(&local);
    if (begin < 0) {
        return false;
    }
    for (const SRecordSegment& s : Segments(begin, begin + 1, now)) {
        if (s.fileName == fileName) {
            if (segment) {
                *segment = s;
            }
            return true;
        }
    }
    return false;
}

}  // namespace kelomedia
