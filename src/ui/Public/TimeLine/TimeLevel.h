#ifndef KELO_UI_PUBLIC_TIMELINE_TIMELEVEL_H
#define KELO_UI_PUBLIC_TIMELINE_TIMELEVEL_H

#include "Public/GuiVariant.h"

namespace KELO_GUI_NS {

// The record type of a time-line span, carried as an int. Values other than
// the two named are the record types of recorded files.
using TimeLevel = int;

constexpr TimeLevel kTimeLevelSmartSearch = 100;  // smart-search result spans
constexpr TimeLevel kTimeLevelTag = 101;          // tag spans

}  // namespace KELO_GUI_NS

#endif
