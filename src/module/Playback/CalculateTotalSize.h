#ifndef KELO_MODULE_PLAYBACK_CALCULATETOTALSIZE_H
#define KELO_MODULE_PLAYBACK_CALCULATETOTALSIZE_H

#include <cstdint>
#include <vector>

#include "Playback/CPlaybackFile.h"

namespace Kelo7310 {
namespace details {

// The bytes of a record of `size` bytes spanning fileBegin..fileEnd that
// fall in from..to (seconds, both ends counted), assuming an even rate:
// the share of the record's own span, rounded to whole bytes.
uint64_t RecordShare(uint64_t size, long from, long to, long fileBegin, long fileEnd);

// The expected bytes of begin..end over found records in list order (by
// begin time); what several overlapping records hold is counted once.
uint64_t CalculateTotalSize(const std::vector<CPlaybackFile*>& files, long begin, long end);

}  // namespace details
}  // namespace Kelo7310

#endif
