#include "Public/Overlay/COverlayPrimitiveDrawer.h"

#include <QOpenGLContext>

#include "Public/Overlay/CDrawWithOpenGL.h"

KELO_WIDGET_NS_BEGIN

void COverlayPrimitiveDrawer::Draw(const OverlayPrimitives& primitives, int referenceWidth, int referenceHeight) {
    // Once per list, not per primitive: a player without a context (a
    // raster window) calls this every frame too.
    if (primitives.empty() || referenceWidth <= 0 || referenceHeight <= 0 ||
        QOpenGLContext::currentContext() == nullptr) {
        return;
    }
    CDrawWithOpenGL gl;
    for (const SOverlayPrimitive& p : primitives) {
        gl.SetColor(p.red, p.green, p.blue);
        switch (p.kind) {
            case SOverlayPrimitive::Line:
                gl.SetLineWidth(p.width);
                gl.DrawLine(p.from, p.to, referenceWidth, referenceHeight);
                break;
            case SOverlayPrimitive::Outline:
                gl.SetLineWidth(p.width);
                gl.DrawRect(p.from, p.to, referenceWidth, referenceHeight);
                break;
            case SOverlayPrimitive::Fill:
                gl.DrawSolidRect(p.from, p.to, referenceWidth, referenceHeight);
                break;
        }
    }
    // The context is the player's: leave it with the width it expects.
    gl.SetLineWidth(1);
}

KELO_WIDGET_NS_END
