#ifndef KELO_MODULE_PUBLIC_MODULEVERSION_H
#define KELO_MODULE_PUBLIC_MODULEVERSION_H

namespace Kelo7310 {
// Version of the program's core, as shown in the log at start.
const char* CoreVersionText();
}

#endif
