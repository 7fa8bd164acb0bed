#ifndef KELO_MODULE_PUBLIC_FILENAMEPART_H
#define KELO_MODULE_PUBLIC_FILENAMEPART_H

#include <ctime>
#include <string>

#include "Public/GuiVariant.h"

namespace KELO_CORE_NS {

// A name that came from outside (a camera, group or device-given name) made
// fit to be one component of a local file name: "/" and "\" become "_", and
// "." or ".." alone become "_" and "__", so that the name never leaves the
// folder it is put in. Every other name comes back byte for byte.
std::string FileNamePart(const std::string& name);

// A local calendar time as text in the strftime format; `zeros` for a
// negative time.
std::string LocalTimeText(std::time_t value, const char* format, const char* zeros);

}  // namespace KELO_CORE_NS

#endif
