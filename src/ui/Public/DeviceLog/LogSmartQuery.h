#ifndef KELO_UI_PUBLIC_DEVICELOG_LOGSMARTQUERY_H
#define KELO_UI_PUBLIC_DEVICELOG_LOGSMARTQUERY_H

#include "Public/GuiVariant.h"

namespace KELO_GUI_NS {

// Recorders keep their disks' S.M.A.R.T. information records (major 4,
// minor 162) apart: only a search with the only-S.M.A.R.T. switch returns
// them. These decide, from a log query's select mode (0 all, 1 by type,
// 2 by time, 3 by type and time) and types (0 = all), which of the two
// searches a query needs.

// The query asks for S.M.A.R.T. information alone: the ordinary search is
// not read.
bool IsOnlySmartLogQuery(int mode, int major, int minor);
// The query asks for S.M.A.R.T. information too.
bool IsSmartLogQueryNeeded(int mode, int major, int minor);

}  // namespace KELO_GUI_NS

#endif
