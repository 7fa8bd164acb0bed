#ifndef KELO_UI_PLAYBACK_CPLAYBACKDOWNLOADPLAN_H
#define KELO_UI_PLAYBACK_CPLAYBACKDOWNLOADPLAN_H

#include <array>
#include <cstddef>
#include <vector>

namespace Kelo7310 {
class CPlaybackFile;
}

// The decisions of a playback window's download dialog, worked out from its
// ticks, periods and the window's lists without widgets: whether the
// periods may start, whether a period holds recordings, and which rows a
// start takes.
class CPlaybackDownloadPlan {
public:
    static constexpr int kPeriods = 4;

    struct Period {
        bool checked = false;
        long begin = 0;
        long end = 0;
    };
    using Periods = std::array<Period, kPeriods>;

    enum PeriodCheck {
        PeriodsFine,
        // A ticked period does not begin strictly before its end.
        PeriodReversed,
        // Two ticked periods share a moment; touching ends count.
        PeriodsCross,
    };

    CPlaybackDownloadPlan() = delete;

    // `reversed` receives the first reversed period (0-based).
    static PeriodCheck CheckPeriods(const Periods& periods, int& reversed);
    // Whether some file of the list overlaps [begin, end].
    static bool HasFile(const std::vector<Kelo7310::CPlaybackFile*>& files, long begin, long end);
    // The rows a start takes: ticked ones that still stand for an entry of
    // the window's list. Rows past the list's end (a search that emptied or
    // shortened the list since the rows were built) are left out.
    static std::vector<int> RowsToFetch(const std::vector<bool>& ticked, size_t listSize);
    // The first ticked period, -1 for none.
    static int FirstChecked(const Periods& periods);
};

#endif
