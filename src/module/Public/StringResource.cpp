#include "Public/StringResource.h"

namespace Kelo7310 {

StringResource g_struStrResource;

}  // namespace Kelo7310
