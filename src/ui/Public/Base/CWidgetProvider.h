#ifndef KELO_UI_PUBLIC_BASE_CWIDGETPROVIDER_H
#define KELO_UI_PUBLIC_BASE_CWIDGETPROVIDER_H

#include "Public/CVariantProvider.h"

KELO_WIDGET_NS_BEGIN

// What the widget library needs of a class only one binary has (the
// library's settings, file dialog, error store and log; the program's client
// properties, sound controller and local log). It extends the binary's one
// provider rather than standing beside it: each binary installs a single
// object, through CVariantProvider::Install, that answers both the core's
// entries and these. The core cannot carry them, since it knows no widget
// types.
//
// Entries are added by the widgets that first need them. An entry a binary
// has no use for answers "none" (an empty optional, a null pointer, a null
// string) and the widget goes on without it.
class CWidgetProvider : public KELO_CORE_NS::CVariantProvider {
public:
    // The installed provider seen as the widget library's. When the binary
    // installed none, or one that is not a widget provider (a core-only
    // test), a bare provider that answers "none" everywhere.
    static const CWidgetProvider& Get();
};

KELO_WIDGET_NS_END

#endif
