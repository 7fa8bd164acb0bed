#ifndef KELO_UI_PUBLIC_OVERLAY_OVERLAYPRIMITIVE_H
#define KELO_UI_PUBLIC_OVERLAY_OVERLAYPRIMITIVE_H

#include "Public/GuiVariant.h"

#include <vector>

#include <QPoint>

KELO_WIDGET_NS_BEGIN

// One thing an overlay draws over video, in pixels of the reference size
// the overlay was laid out in: a line between two points, the outline
// through two corners, or the filled rectangle between them. Overlays are
// built as lists of these by plain functions, so what they draw is testable
// without a drawing context; COverlayPrimitiveDrawer puts a list on screen.
struct SOverlayPrimitive {
    enum Kind { Line, Outline, Fill };

    Kind kind = Line;
    QPoint from;
    QPoint to;
    int red = 0;
    int green = 0;
    int blue = 0;
    // Lines and outlines only; a fill ignores it.
    int width = 1;

    bool operator==(const SOverlayPrimitive& other) const {
        return kind == other.kind && from == other.from && to == other.to && red == other.red && green == other.green &&
               blue == other.blue && width == other.width;
    }
    bool operator!=(const SOverlayPrimitive& other) const { return !(*this == other); }
};

using OverlayPrimitives = std::vector<SOverlayPrimitive>;

KELO_WIDGET_NS_END

#endif
