#ifndef KELO_MODULE_PUBLIC_GUIVARIANT_H
#define KELO_MODULE_PUBLIC_GUIVARIANT_H

// The one switch between the two binaries that build code from the same
// sources: the program and the remote-configuration library. A shared source
// is compiled once per binary; it opens its namespace with KELO_CORE_NS (core
// helpers) or KELO_GUI_NS (user-interface helpers), so each binary gets its
// own copy under its own name, and a rule that differs between the binaries
// is an `if constexpr` on kKeloBuild, so both builds type-check every line.
// What only one binary has comes through CVariantProvider. No other file
// tests KELO_LIBRARY_VARIANT (a test of the tree keeps it so).
//
// The widget library's classes are global in the program, where style sheets
// and forms name them bare, and in YKConfig in the library: their headers and
// sources wrap them in KELO_WIDGET_NS_BEGIN / KELO_WIDGET_NS_END.
// KELO_VARIANT_NAME(program, library) names a class that the library's copy
// carries under another name.

namespace Kelo7310 {}
namespace qKelo7310 {}
namespace YKConfig {}

enum class KeloBuild {
    Program,  // Kelo7310
    Library,  // libOstrelle
};

#if defined(KELO_LIBRARY_VARIANT) && KELO_LIBRARY_VARIANT
#define KELO_CORE_NS YKConfig
#define KELO_GUI_NS YKConfig
#define KELO_WIDGET_NS_BEGIN namespace YKConfig {
#define KELO_WIDGET_NS_END }
#define KELO_VARIANT_NAME(program, library) library
constexpr KeloBuild kKeloBuild = KeloBuild::Library;
#else
#define KELO_CORE_NS Kelo7310
#define KELO_GUI_NS qKelo7310
#define KELO_WIDGET_NS_BEGIN
#define KELO_WIDGET_NS_END
#define KELO_VARIANT_NAME(program, library) program
constexpr KeloBuild kKeloBuild = KeloBuild::Program;
#endif

constexpr bool kKeloLibraryBuild = kKeloBuild == KeloBuild::Library;

#endif
