#include "Playback/CDVREventFile.h"

namespace Kelo7310 {

CDVREventFile::CDVREventFile(long begin, long end) : CPlaybackFile(std::string(), 0, begin, end) {}

CPlaybackFile* CDVREventFile::Duplicate(long begin, long end) const { return new CDVREventFile(begin, EndOrOwn(end)); }

}  // namespace Kelo7310
