#ifndef KELO_UI_PUBLIC_DIALOG_WINDOWSERVERORIGIN_H
#define KELO_UI_PUBLIC_DIALOG_WINDOWSERVERORIGIN_H

#include "Public/GuiVariant.h"

#include <QPoint>

#include <optional>

class QWidget;

KELO_WIDGET_NS_BEGIN

// Where the X server has the top-left corner of the top-level `window` on
// the screen, asked of the server at the call. Nothing on another window
// system, for a window that has no native window yet, or when the server
// cannot be reached.
//
// The toolkit keeps its own copy of that place, taken from the events the
// server sends; for a window without a frame of its own that copy can stay
// behind where the window manager put it (see CBaseDialog).
std::optional<QPoint> WindowServerOrigin(const QWidget& window);

KELO_WIDGET_NS_END

#endif
