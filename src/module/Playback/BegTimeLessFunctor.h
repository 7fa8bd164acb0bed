#ifndef KELO_MODULE_PLAYBACK_BEGTIMELESSFUNCTOR_H
#define KELO_MODULE_PLAYBACK_BEGTIMELESSFUNCTOR_H

#include "Playback/CPlaybackFile.h"

namespace Kelo7310 {

// The order of every sorted list of found records: by begin time; records
// that begin together keep no defined order.
struct BegTimeLessFunctor {
    bool operator()(const CPlaybackFile* left, const CPlaybackFile* right) const {
        return left->GetBegTime() < right->GetBegTime();
    }
};

}  // namespace Kelo7310

#endif
