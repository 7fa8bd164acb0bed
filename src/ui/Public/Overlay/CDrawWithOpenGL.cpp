/*
 * Converts window pixels to normalised device coordinates and draws with immediate-mode OpenGL
 * calls. Each call fetches the function table anew from the current context, so one drawer holds
 * no context of its own; colour and line width live in the context and apply to whatever is drawn
 * next. Line drawing goes through LineFunctions, which settles the width first, while fills need
 * only Functions.
 */
#include "Public/Overlay/CDrawWithOpenGL.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions_1_1>

KELO_WIDGET_NS_BEGIN

QOpenGLFunctions_1_1* CDrawWithOpenGL::Functions() {
    QOpenGLContext* context = QOpenGLContext::currentContext();
    // OpenGL ES has no glBegin, glVertex or glRect, so such a context counts as none.
    if (context == nullptr || context->isOpenGLES()) {
        return nullptr;
    }
    // Qt returns null here when the context cannot offer the 1.1 functions, as with a core
    // profile; the context owns the object, so it is not deleted.
    return context->versionFunctions<QOpenGLFunctions_1_1>();
}

QOpenGLFunctions_1_1* CDrawWithOpenGL::LineFunctions() {
    QOpenGLFunctions_1_1* gl = Functions();
    if (gl != nullptr && !m_lineWidthSet) {
        // Another drawer may have left a wider line in the shared context.
        gl->glLineWidth(1.0f);
    }
    return gl;
}

QPointF CDrawWithOpenGL::ToDevice(float x, float y, float w, float h) {
    // The y axis is flipped because OpenGL counts upwards: in a 640 x 480 window the point (480,
    // 120) becomes (0.5, 0.5). The sizes are divisors and must not be zero.
    return QPointF(x / w * 2.0f - 1.0f, 1.0f - y / h * 2.0f);
}

void CDrawWithOpenGL::SetColor(int r, int g, int b) {
    if (QOpenGLFunctions_1_1* gl = Functions()) {
        gl->glColor3f(r / 255.0f, g / 255.0f, b / 255.0f);
    }
}

void CDrawWithOpenGL::SetLineWidth(int width) {
    // From here on LineFunctions leaves the width alone, otherwise it would reset this one to 1
    // before each line.
    m_lineWidthSet = true;
    if (QOpenGLFunctions_1_1* gl = Functions()) {
        gl->glLineWidth(static_cast<GLfloat>(width));
    }
}

void CDrawWithOpenGL::DrawLine(QPoint from, QPoint to, int w, int h) {
    DrawLine(ToDevice(from.x(), from.y(), w, h), ToDevice(to.x(), to.y(), w, h));
}

void CDrawWithOpenGL::DrawLine(QPointF from, QPointF to) {
    if (QOpenGLFunctions_1_1* gl = LineFunctions()) {
        gl->glBegin(GL_LINES);
        gl->glVertex2f(static_cast<GLfloat>(from.x()), static_cast<GLfloat>(from.y()));
        gl->glVertex2f(static_cast<GLfloat>(to.x()), static_cast<GLfloat>(to.y()));
        gl->glEnd();
    }
}

void CDrawWithOpenGL::DrawLoop(QPointF topLeft, QPointF bottomRight) {
    if (QOpenGLFunctions_1_1* gl = LineFunctions()) {
        const auto left = static_cast<GLfloat>(topLeft.x());
        const auto top = static_cast<GLfloat>(topLeft.y());
        const auto right = static_cast<GLfloat>(bottomRight.x());
        const auto bottom = static_cast<GLfloat>(bottomRight.y());
        // The loop closes itself from the last corner to the first, so four vertices give four
        // edges.
        gl->glBegin(GL_LINE_LOOP);
        gl->glVertex2f(left, top);
        gl->glVertex2f(right, top);
        gl->glVertex2f(right, bottom);
        gl->glVertex2f(left, bottom);
        gl->glEnd();
    }
}

void CDrawWithOpenGL::DrawRect(QPoint topLeft, QPoint bottomRight, int w, int h) {
    DrawLoop(ToDevice(topLeft.x(), topLeft.y(), w, h), ToDevice(bottomRight.x(), bottomRight.y(), w, h));
}

void CDrawWithOpenGL::DrawDragRect(QPoint start, QPoint end, int w, int h) {
    SetColor(172, 168, 168);
    DrawLine(start, QPoint(start.x(), end.y()), w, h);
    DrawLine(start, QPoint(end.x(), start.y()), w, h);
    SetColor(169, 172, 172);
    // Set only after the press point's two edges are drawn, as the width applies to every later
    // line.
    SetLineWidth(2);
    DrawLine(end, QPoint(start.x(), end.y()), w, h);
    DrawLine(end, QPoint(end.x(), start.y()), w, h);
}

void CDrawWithOpenGL::DrawRectF(QPointF topLeft, QPointF bottomRight, float w, float h) {
    DrawLoop(ToDevice(static_cast<float>(topLeft.x()), static_cast<float>(topLeft.y()), w, h),
             ToDevice(static_cast<float>(bottomRight.x()), static_cast<float>(bottomRight.y()), w, h));
}

void CDrawWithOpenGL::DrawSolidRect(QPoint topLeft, QPoint bottomRight, int w, int h) {
    if (QOpenGLFunctions_1_1* gl = Functions()) {
        const QPointF from = ToDevice(topLeft.x(), topLeft.y(), w, h);
        const QPointF to = ToDevice(bottomRight.x(), bottomRight.y(), w, h);
        gl->glRectf(static_cast<GLfloat>(from.x()), static_cast<GLfloat>(from.y()), static_cast<GLfloat>(to.x()),
                    static_cast<GLfloat>(to.y()));
    }
}

KELO_WIDGET_NS_END
