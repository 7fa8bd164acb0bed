/*
 * Turns the settings preview's shapes into a flat list of lines, outlines and fills for a drawer
 * to paint. Build looks at the draw mode and has the tamper or privacy helper append its
 * primitives in painting order. No state is kept between calls: the shapes and the list both
 * belong to the caller. The return value is independent of the list and asks the caller to refresh
 * the clock text.
 */
#include "StreamConfig/CStreamPreviewDrawPass.h"

#include <algorithm>
#include <cstdlib>

#include "Public/Overlay/COverlayShapes.h"

namespace {

const int kGridStep = 16;

void Add(OverlayPrimitives& out, SOverlayPrimitive::Kind kind, QPoint from, QPoint to, int red, int green, int blue,
         int width) {
    SOverlayPrimitive p;
    p.kind = kind;
    p.from = from;
    p.to = to;
    p.red = red;
    p.green = green;
    p.blue = blue;
    p.width = width;
    out.push_back(p);
}

void Red(OverlayPrimitives& out, SOverlayPrimitive::Kind kind, QPoint from, QPoint to, int width) {
    Add(out, kind, from, to, 255, 0, 0, width);
}

void TamperAreas(const CStreamPreviewDrawPass::Shapes& shapes, OverlayPrimitives& out) {
    for (int i = 0; i < CPreviewAreaEditor::kAreaCount; ++i) {
        const QRect& r = shapes.rects[static_cast<size_t>(i)];
        // The corners may arrive swapped, so they are ordered before a size is taken from them.
        const int minX = std::min(r.left(), r.right());
        const int maxX = std::max(r.left(), r.right());
        const int minY = std::min(r.top(), r.bottom());
        const int maxY = std::max(r.top(), r.bottom());
        int width = 1;
        int x0 = minX, y0 = minY, x1 = maxX, y1 = maxY;
        if (i == shapes.selected) {
            // An area the mouse has only just begun is not drawn at all.
            if (maxX + 1 - minX < 2 || maxY + 1 - minY < 2) {
                continue;
            }
            QRect box;
            box.setCoords(minX, minY, maxX, maxY);
            COverlayShapes::EightRects(box, out);
            width = 2;
            // The selected box grows by two pixels to the left and top and one to the right and
            // bottom: corners 10 and 40 become 8 and 41.
            x0 = minX - 2;
            y0 = minY - 2;
            x1 = maxX + 1;
            y1 = maxY + 1;
        }
        // Both corner pixels count, hence the 1. From 8 to 41 the span is 34, and 34 / 16 gives
        // two lines, at 8 and 24; a span below 16 gets none.
        const int spanX = x1 + 1 - x0;
        const int spanY = y1 + 1 - y0;
        if (spanX >= kGridStep) {
            for (int k = 0; k < spanX / kGridStep; ++k) {
                const int x = x0 + kGridStep * k;
                Red(out, SOverlayPrimitive::Line, QPoint(x, y0), QPoint(x, y1 - 1), width);
            }
        }
        if (spanY >= kGridStep) {
            for (int k = 0; k < spanY / kGridStep; ++k) {
                const int y = y0 + kGridStep * k;
                Red(out, SOverlayPrimitive::Line, QPoint(x0, y), QPoint(x1 - 1, y), width);
            }
        }
        Red(out, SOverlayPrimitive::Outline, QPoint(x0, y0), QPoint(x1, y1), 1);
    }
}

void PrivacyAreas(const CStreamPreviewDrawPass::Shapes& shapes, OverlayPrimitives& out) {
    for (int i = 0; i < CStreamPreviewDrawPass::kPrivacyRects; ++i) {
        const QRect& r = shapes.rects[static_cast<size_t>(i)];
        // A free entry with all corners 0 spans 1 and is skipped. The absolute value keeps
        // rectangles with swapped corners: left 40 and right 10 give -29, which counts as 29.
        if (std::abs(r.right() + 1 - r.left()) < 2 || std::abs(r.bottom() + 1 - r.top()) < 2) {
            continue;
        }
        if (i == shapes.selected) {
            COverlayShapes::EightRects(r, out);
            const QRect n = r.normalized();
            Add(out, SOverlayPrimitive::Outline, QPoint(n.left() - 1, n.top() - 1),
                QPoint(n.right() + 1, n.bottom() + 1), 0, 0, 255, 1);
        }
        // The corners go out as stored, possibly swapped; PaintPrimitives normalizes them.
        Add(out, SOverlayPrimitive::Fill, r.topLeft(), r.bottomRight(), 130, 130, 130, 1);
    }
}

}  // namespace

bool CStreamPreviewDrawPass::Build(const Shapes& shapes, const CMotionAreaHandler::View& grid, OverlayPrimitives& out) {
    if (shapes.mode == CPreviewAreaEditor::kMotion) {
        CMotionAreaHandler::BuildPrimitives(grid, out);
        return false;
    }
    return Build(shapes, out);
}

// The motion mode lands in the default branch and leaves the list empty. The text mode adds
// nothing either, since its texts are CTextFrame widgets.
bool CStreamPreviewDrawPass::Build(const Shapes& shapes, OverlayPrimitives& out) {
    out.clear();
    switch (shapes.mode) {
        case CPreviewAreaEditor::kTamper:
            TamperAreas(shapes, out);
            return false;
        case CPreviewAreaEditor::kPrivacy:
            PrivacyAreas(shapes, out);
            return false;
        case CPreviewAreaEditor::kOsd:
            return !shapes.osdPaused;
        default:
            return false;
    }
}
