#ifndef KELO_MODULE_PUBLIC_DEVICEVERSIONTEXT_H
#define KELO_MODULE_PUBLIC_DEVICEVERSIONTEXT_H

#include <string>

#include "Public/GuiVariant.h"

namespace KELO_CORE_NS {

// Firmware version texts as the information pages of both binaries show
// them; each binary builds this source in its own namespace. A version word
// below 0x1000000 holds major.minor (bits 16-31, 0-15), from 0x1000000 on
// major.minor.revision (bits 24-31, 16-23, 0-15); the build date word holds
// the year (bits 16-31), month (8-15) and day (0-7).

// "V3.1 build 121005" or "V5.2.1 build 150102"; the year is printed whole.
std::string ConvertDeviceSoftwareVersionToStr(unsigned int version, unsigned int buildDate);

// Always the two-part form, whatever the version word says.
std::string ConvertDeviceDSPVersionToStr(unsigned int version, unsigned int buildDate);

// How many parts the version word holds: 2 or 3.
int GetVersionNum(unsigned int version);

}  // namespace KELO_CORE_NS

#endif
