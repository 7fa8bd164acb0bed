#include "Playback/CDVRSmartFile.h"

namespace Kelo7310 {

CDVRSmartFile::CDVRSmartFile(long begin, long end) : CPlaybackFile(std::string(), 0, begin, end) {}

CPlaybackFile* CDVRSmartFile::Duplicate(long begin, long end) const { return new CDVRSmartFile(begin, EndOrOwn(end)); }

}  // namespace Kelo7310
