#include "Public/ModuleVersion.h"

namespace Kelo7310 {
const char* CoreVersionText() { return "1.0.0"; }
}
