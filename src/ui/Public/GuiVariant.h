#ifndef KELO_UI_PUBLIC_GUIVARIANT_H
#define KELO_UI_PUBLIC_GUIVARIANT_H

// The small helpers of this folder are compiled twice from one source: into
// the program, in namespace qKelo7310, and into libOstrelle, in namespace
// YKConfig. The library target defines KELO_LIBRARY_VARIANT=1; the two builds
// differ only where a helper's behaviour differs, under KELO_GUI_LIBRARY.
#if defined(KELO_LIBRARY_VARIANT) && KELO_LIBRARY_VARIANT
#define KELO_GUI_LIBRARY 1
#define KELO_GUI_NS YKConfig
#else
#define KELO_GUI_LIBRARY 0
#define KELO_GUI_NS qKelo7310
#endif

#endif
