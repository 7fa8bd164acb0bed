#ifndef KELO_UI_PUBLIC_OVERLAY_COVERLAYSHAPES_H
#define KELO_UI_PUBLIC_OVERLAY_COVERLAYSHAPES_H

#include "Public/GuiVariant.h"
#include "Public/Overlay/OverlayPrimitive.h"

#include <cstdint>

#include <QByteArray>
#include <QRect>

KELO_WIDGET_NS_BEGIN

// What every camera preview draws the same way, whichever window
// edits the shapes: the handles a selected area is resized by and the text
// of the on-screen clock.
class COverlayShapes {
public:
    COverlayShapes() = delete;

    // Appends the eight blue 4 x 4 resize handles outside a rectangle as
    // stored (right below left, or bottom above top, turns them the other
    // way, so they stay outside).
    static void EightRects(const QRect& rect, OverlayPrimitives& out);
    // The clock text for a wall time in ms since the epoch, in local time:
    // "YYYY-MM-DD hh:mm:ss".
    static QByteArray OsdTimeText(int64_t wallTimeMs);
};

KELO_WIDGET_NS_END

#endif
