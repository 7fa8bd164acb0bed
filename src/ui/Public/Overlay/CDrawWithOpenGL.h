#ifndef KELO_UI_PUBLIC_OVERLAY_CDRAWWITHOPENGL_H
#define KELO_UI_PUBLIC_OVERLAY_CDRAWWITHOPENGL_H

#include "Public/GuiVariant.h"

#include <QPoint>
#include <QPointF>

class QOpenGLFunctions_1_1;

KELO_WIDGET_NS_BEGIN

// Draws lines and rectangles given in window pixels (origin top left, the
// window's width and height given with each call) into the OpenGL context
// current at the call, as the overlays of fisheye, PTZ and e-map windows
// need. Without a current context (or one without the fixed-function calls)
// nothing is drawn. Lines are 1 pixel wide until a width is set.
class CDrawWithOpenGL {
public:
    void SetColor(int r, int g, int b);
    void SetLineWidth(int width);
    void DrawLine(QPoint from, QPoint to, int w, int h);
    // Between points already in normalised device coordinates.
    void DrawLine(QPointF from, QPointF to);
    // The outline through the four corners, from the top left clockwise.
    void DrawRect(QPoint topLeft, QPoint bottomRight, int w, int h);
    void DrawRectF(QPointF topLeft, QPointF bottomRight, float w, float h);
    void DrawSolidRect(QPoint topLeft, QPoint bottomRight, int w, int h);
    // The rectangle a drag over the video spans, from its press point to the
    // pointer: the press point's edges thin and light, the other two heavier.
    // Leaves the heavier width set.
    void DrawDragRect(QPoint start, QPoint end, int w, int h);

    // A window point in normalised device coordinates: x from -1 at the left
    // to 1 at the right, y from 1 at the top to -1 at the bottom.
    static QPointF ToDevice(float x, float y, float w, float h);

private:
    // The current context's fixed-function calls, or null.
    static QOpenGLFunctions_1_1* Functions();
    // The functions with the line width settled, or null.
    QOpenGLFunctions_1_1* LineFunctions();
    void DrawLoop(QPointF topLeft, QPointF bottomRight);

    bool m_lineWidthSet = false;
};

KELO_WIDGET_NS_END

#endif
