#ifndef KELO_MODULE_PUBLIC_CAMERAIMAGETABLES_H
#define KELO_MODULE_PUBLIC_CAMERAIMAGETABLES_H

// The option tables of a camera's image parameters, shared by the program's
// camera image dialog and the library's camera image page, so that both read
// a device's capability words and record bytes alike. Each binary builds them
// in its own namespace.

#include <string>

#include "Public/GuiVariant.h"

namespace KELO_CORE_NS {

// How many capture modes the devices name by text (numbers 0 to count - 1).
constexpr int kCameraCaptureModeCount = 40;

// The capture mode's number for its capability name, -1 for a name the
// devices do not use. Names are compared exactly; the devices spell the
// 30 fps VGA mode "640*480@30ps", and that spelling is the one that counts.
int CameraCaptureModeNumber(const std::string& name);
// The name of a capture mode number, empty outside the table.
std::string CameraCaptureModeName(int number);

// A video parameter's value when the operator asks for the defaults: the
// capability's own default when it gives one, else the middle of the scale.
int CameraDefaultLevel(bool hasDefault, int capabilityDefault);

}  // namespace KELO_CORE_NS

#endif
