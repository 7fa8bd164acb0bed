#ifndef KELO_UI_PUBLIC_OVERLAY_COVERLAYPRIMITIVEDRAWER_H
#define KELO_UI_PUBLIC_OVERLAY_COVERLAYPRIMITIVEDRAWER_H

#include "Public/GuiVariant.h"
#include "Public/Overlay/OverlayPrimitive.h"

KELO_WIDGET_NS_BEGIN

// Draws a list of overlay primitives with CDrawWithOpenGL into the OpenGL
// context current at the call (a player's draw callback), scaled from the
// reference size to the window. Without a current context nothing is drawn.
class COverlayPrimitiveDrawer {
public:
    static void Draw(const OverlayPrimitives& primitives, int referenceWidth, int referenceHeight);
};

KELO_WIDGET_NS_END

#endif
