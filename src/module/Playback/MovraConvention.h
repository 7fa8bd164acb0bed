#ifndef KELO_MODULE_PLAYBACK_MOVRACONVENTION_H
#define KELO_MODULE_PLAYBACK_MOVRACONVENTION_H

// What the stream decoder and the local file player do alike with a port of
// the player library: keeping its error, reading its packed OSD times and
// zooming into a part of the picture.

#include <ctime>

#include "Public/CBaseErrorCode.h"

namespace Kelo7310 {

// Right after a failed call on the port: stores (main, player library, the
// port's last error) in the holder. Returns the number.
unsigned KeepMovraError(CBaseErrorCode& holder, ErrorMgrMainModule mainModule, int port);

// The packed OSD time of the player (second, minute, hour, day, month, year
// since 2000 from the low bits up) as local time; the system decides
// daylight saving. -1 for the unknown value 0xFFFFFFFF.
std::time_t MovraOsdToLocal(unsigned packed);

// Shows the part of the picture between the fractions (0..1) left, top,
// right and bottom, rounded to the nearest pixel; an empty or inverted
// rectangle shows the whole picture again. False when the library refuses
// to tell the picture size or to set the region.
bool MovraSetDisplayRegion(int port, float left, float top, float right, float bottom);

}  // namespace Kelo7310

#endif
