#ifndef KELO_MODULE_PLAYBACK_SEARCHPASSES_H
#define KELO_MODULE_PLAYBACK_SEARCHPASSES_H

#include <cstring>
#include <ctime>
#include <vector>

#include "Playback/CPlaybackFile.h"
#include "Public/NetSdkConvention.h"
#include "XRNetSDK.h"

namespace Kelo7310 {

// The searches' condition time of a local time; a negative time is sent as
// six zeros.
inline NET_DVR_TIME SearchConditionTime(long t) {
    return t < 0 ? NET_DVR_TIME{} : NetSdkTimeFromLocal(static_cast<std::time_t>(t));
}

// Hides the device's limit of NET_DVR_FIND_PASS_LIMIT results a pass: runs
// passes into `found` until one comes back short, each from the end of the
// last result found. `pass(results, counted)` runs one pass from `start`:
// the results it kept and how many the device sent (dropped ones count, or
// a pass full of dropped results would end the search early); false when
// it failed, which ends the search with what it kept. With
// `dropRepeatedFirst` a pass's first result that begins with the last one
// found is that result again, sent because the pass starts where it ends.
// True when the search is complete.
template <class Pass>
bool RunSearchPasses(std::vector<CPlaybackFile*>& found, NET_DVR_TIME& start, bool dropRepeatedFirst, Pass pass) {
    for (;;) {
        std::vector<CPlaybackFile*> results;
        unsigned counted = 0;
        const bool ok = pass(results, counted);
        auto first = results.begin();
        if (ok && dropRepeatedFirst && first != results.end() && !found.empty() &&
            found.back()->GetBegTime() == (*first)->GetBegTime()) {
            ++first;
        }
        found.insert(found.end(), first, results.end());
        if (!ok) {
            return false;
        }
        if (counted < NET_DVR_FIND_PASS_LIMIT || found.empty()) {
            return true;
        }
        const NET_DVR_TIME next = SearchConditionTime(found.back()->GetEndTime());
        if (std::memcmp(&next, &start, sizeof(next)) == 0) {
            // A full pass that does not move the start would be asked forever.
            return true;
        }
        start = next;
    }
}

}  // namespace Kelo7310

#endif
