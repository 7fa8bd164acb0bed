#ifndef KELO_UI_PUBLIC_UIVERSION_H
#define KELO_UI_PUBLIC_UIVERSION_H

namespace qKelo7310 {
// The product name shown in window titles when no customisation overrides it.
const char* DefaultProductName();
}

#endif
