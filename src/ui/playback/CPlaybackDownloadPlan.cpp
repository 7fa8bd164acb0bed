#include "playback/CPlaybackDownloadPlan.h"

#include "Playback/CPlaybackFile.h"

CPlaybackDownloadPlan::PeriodCheck CPlaybackDownloadPlan::CheckPeriods(const Periods& periods, int& reversed) {
    reversed = -1;
    std::vector<const Period*> kept;
    for (int i = 0; i < kPeriods; ++i) {
        const Period& period = periods[static_cast<size_t>(i)];
        if (!period.checked) {
            continue;
        }
        if (period.begin >= period.end) {
            reversed = i;
            return PeriodReversed;
        }
        kept.push_back(&period);
    }
    for (const Period* i : kept) {
        for (const Period* j : kept) {
            if (i == j) {
                continue;
            }
            const bool beginInside = i->begin <= j->begin && j->begin <= i->end;
            const bool endInside = i->begin <= j->end && j->end <= i->end;
            if (beginInside || endInside) {
                return PeriodsCross;
            }
        }
    }
    return PeriodsFine;
}

bool CPlaybackDownloadPlan::HasFile(const std::vector<Kelo7310::CPlaybackFile*>& files, long begin, long end) {
    for (const Kelo7310::CPlaybackFile* file : files) {
        if (file == nullptr) {
            continue;
        }
        const long b = file->GetBegTime();
        const long e = file->GetEndTime();
        if ((b <= begin && begin <= e) || (b <= end && end <= e) || (begin <= b && e <= end)) {
            return true;
        }
    }
    return false;
}

std::vector<int> CPlaybackDownloadPlan::RowsToFetch(const std::vector<bool>& ticked, size_t listSize) {
    std::vector<int> rows;
    for (size_t row = 0; row < ticked.size() && row < listSize; ++row) {
        if (ticked[row]) {
            rows.push_back(static_cast<int>(row));
        }
    }
    return rows;
}

int CPlaybackDownloadPlan::FirstChecked(const Periods& periods) {
    for (int i = 0; i < kPeriods; ++i) {
        if (periods[static_cast<size_t>(i)].checked) {
            return i;
        }
    }
    return -1;
}
