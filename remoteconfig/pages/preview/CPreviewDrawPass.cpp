/*
 * Translates the rectangles of the shape model into a flat list of lines, outlines and fills for
 * one frame. Build empties the list and picks one helper by mode; the helpers append through
 * PassAdd, and EightRects adds the handles of a selected area. The model is read and never
 * changed, so a rectangle that is still being dragged arrives as stored, possibly with right
 * before left. The helpers for the grid, mask and region modes allow for that.
 */
#include "preview/CPreviewDrawPass.h"

#include <algorithm>
#include <cstdlib>

#include "Public/Overlay/COverlayShapes.h"

namespace YKConfig {

namespace {

// Colours are given as red, green and blue, in the order PassAdd copies them.
constexpr int kPassRed[3] = {255, 0, 0};
constexpr int kPassBlue[3] = {0, 0, 255};
constexpr int kPassGrey[3] = {130, 130, 130};

void PassAdd(OverlayPrimitives& out, SOverlayPrimitive::Kind kind, QPoint from, QPoint to, const int (&rgb)[3],
             int width) {
    SOverlayPrimitive p;
    p.kind = kind;
    p.from = from;
    p.to = to;
    p.red = rgb[0];
    p.green = rgb[1];
    p.blue = rgb[2];
    p.width = width;
    out.push_back(p);
}

// Appends the motion or tamper areas as a red grid. Slots are visited in order, and the selected
// one also gets its handles, a blue outline and thicker grid lines.
void PassGridCells(const CPreviewShapeModel& shapes, OverlayPrimitives& out) {
    const int selected = shapes.Selected();
    for (int i = 0; i < CPreviewShapeModel::kRectCount; ++i) {
        const QRect& r = shapes.Rect(i);
        // During a drag to the left or upwards the stored right or bottom lies before its opposite
        // edge. Ordering the edges first keeps the spans below positive.
        const int minX = std::min(r.left(), r.right());
        const int maxX = std::max(r.left(), r.right());
        const int minY = std::min(r.top(), r.bottom());
        const int maxY = std::max(r.top(), r.bottom());
        int width = 1;
        int left = minX, top = minY, right = maxX, bottom = maxY;
        if (i == selected) {
            // An area the mouse has only just begun is not drawn at all.
            if (maxX + 1 - minX < 2 || maxY + 1 - minY < 2) {
                continue;
            }
            QRect box;
            box.setCoords(minX, minY, maxX, maxY);
            CPreviewDrawPass::EightRects(box, out);
            PassAdd(out, SOverlayPrimitive::Outline, QPoint(minX - 2, minY - 2), QPoint(maxX + 1, maxY + 1), kPassBlue,
                    1);
            width = 2;
            // The selected area's grid is widened to the corners of its blue outline, two pixels
            // out at left and top and one at right and bottom.
            left = minX - 2;
            top = minY - 2;
            right = maxX + 1;
            bottom = maxY + 1;
        }
        const int spanX = right + 1 - left;
        const int spanY = bottom + 1 - top;
        if (spanX >= CPreviewShapeModel::kCell) {
            // One line per full cell in the span, starting at the left edge. An area one cell wide
            // has a span of kCell + 1, which gives the line at k = 0; its right edge comes from
            // the outline below. Two cells give the left edge and the middle line.
            for (int k = 0; k < spanX / CPreviewShapeModel::kCell; ++k) {
                const int x = left + CPreviewShapeModel::kCell * k;
                PassAdd(out, SOverlayPrimitive::Line, QPoint(x, top), QPoint(x, bottom - 1), kPassRed, width);
            }
        }
        if (spanY >= CPreviewShapeModel::kCell) {
            for (int k = 0; k < spanY / CPreviewShapeModel::kCell; ++k) {
                const int y = top + CPreviewShapeModel::kCell * k;
                PassAdd(out, SOverlayPrimitive::Line, QPoint(left, y), QPoint(right - 1, y), kPassRed, width);
            }
        }
        PassAdd(out, SOverlayPrimitive::Outline, QPoint(left, top), QPoint(right, bottom), kPassRed, 1);
    }
}

void PassPrivacyMasks(const CPreviewShapeModel& shapes, OverlayPrimitives& out) {
    const int selected = shapes.Selected();
    for (int i = 0; i < 4; ++i) {
        const QRect& r = shapes.Rect(i);
        // A cleared slot has all coordinates 0, so its extent is 0 + 1 - 0 = 1 and it is skipped.
        // The absolute value lets a mask dragged leftwards or upwards through.
        if (std::abs(r.right() + 1 - r.left()) < 2 || std::abs(r.bottom() + 1 - r.top()) < 2) {
            continue;
        }
        if (i == selected) {
            CPreviewDrawPass::EightRects(r, out);
            // The blue outline needs ordered corners for its one-pixel margin, while the handles
            // take the rectangle as stored.
            const QRect n = r.normalized();
            PassAdd(out, SOverlayPrimitive::Outline, QPoint(n.left() - 1, n.top() - 1),
                    QPoint(n.right() + 1, n.bottom() + 1), kPassBlue, 1);
        }
        PassAdd(out, SOverlayPrimitive::Fill, r.topLeft(), r.bottomRight(), kPassGrey, 1);
    }
}

// The one area of the region-of-interest and backlight modes: what the page
// saves is what the operator sees here.
void PassRoiArea(const CPreviewShapeModel& shapes, OverlayPrimitives& out) {
    const QRect& r = shapes.Rect(0);
    // The same minimum extent as for the masks, so a cleared slot 0 or a drag that has just begun
    // shows nothing.
    if (std::abs(r.right() + 1 - r.left()) < 2 || std::abs(r.bottom() + 1 - r.top()) < 2) {
        return;
    }
    const QRect n = r.normalized();
    if (shapes.Selected() == 0) {
        CPreviewDrawPass::EightRects(r, out);
    }
    PassAdd(out, SOverlayPrimitive::Outline, n.topLeft(), n.bottomRight(), kPassRed, 2);
}

// The ATM text rectangle: the operator drags it, so it must be seen. The
// null rectangle (none placed, or deleted) draws nothing.
void PassAtmRect(const CPreviewShapeModel& shapes, OverlayPrimitives& out) {
    const QRect& r = shapes.Rect(0);
    if (r.isEmpty()) {
        return;
    }
    PassAdd(out, SOverlayPrimitive::Outline, r.topLeft(), r.bottomRight(), kPassRed, 2);
}

}  // namespace

// The list is emptied before the mode is looked at, so switching to a mode without an overlay also
// removes the previous primitives.
void CPreviewDrawPass::Build(const CPreviewShapeModel& shapes, int mode, OverlayPrimitives& out) {
    out.clear();
    switch (mode) {
        case CPreviewShapeModel::kMotion:
        case CPreviewShapeModel::kTamper:
            PassGridCells(shapes, out);
            break;
        case CPreviewShapeModel::kPrivacy:
            PassPrivacyMasks(shapes, out);
            break;
        case CPreviewShapeModel::kRoi:
        case CPreviewShapeModel::kBacklight:
            PassRoiArea(shapes, out);
            break;
        case CPreviewShapeModel::kAtm:
            PassAtmRect(shapes, out);
            break;
        default:
            break;
    }
}

// The handle geometry belongs to COverlayShapes; this forwards to it, so a change there shows in
// the grid, mask and region passes alike.
void CPreviewDrawPass::EightRects(const QRect& rect, OverlayPrimitives& out) { COverlayShapes::EightRects(rect, out); }

QByteArray CPreviewDrawPass::OsdTimeText(int64_t wallTimeMs) { return COverlayShapes::OsdTimeText(wallTimeMs); }

}  // namespace YKConfig
