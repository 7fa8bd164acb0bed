#ifndef KELO_MODULE_PLAYBACK_CREMOTEFINDFILEDATAS_H
#define KELO_MODULE_PLAYBACK_CREMOTEFINDFILEDATAS_H

#include <string>
#include <vector>

#include "Playback/CRemoteFindFile.h"

namespace Kelo7310 {

// The calendar questions of a playback page: is there anything recorded on
// a day, and on which days of a span. The records these searches find are
// released before they return.
class CRemoteFindFileDatas : public CRemoteFindFile {
public:
    // True when the device has a record of a positive length on the local
    // calendar day of `day`. Throws CError (category 2) for a record type it
    // does not know.
    bool IsFilesExisted(int loginId, unsigned channel, long day, int recordType, LockedType::Type locked,
                        const std::string& cardNumber);
    // The local midnights of the days with records, ascending, each once. A
    // record running past midnight does not by itself mark its end day.
    // False when the source was not asked or its search failed, which an
    // empty list alone cannot tell from a span without records.
    bool FindFileExistedDates(std::vector<long>& days, int loginId, unsigned channel, long begin, long end,
                              int recordType, LockedType::Type locked, const std::string& cardNumber);
    bool FindFileExistedDates(std::vector<long>& days, int loginId, unsigned channel, long begin, long end,
                              int recordType, LockedType::Type locked, const std::string& cardNumber,
                              const tagDeviceData& device);

    // Local midnight that starts the day of t, and the one that starts the
    // next day.
    static long DayStart(long t);
    static long NextDayStart(long t);

private:
    void CollectDays(std::vector<long>& days, const std::vector<CPlaybackFile*>& files);
};

}  // namespace Kelo7310

#endif
