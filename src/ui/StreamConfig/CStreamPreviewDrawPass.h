#ifndef KELO_UI_STREAMCONFIG_CSTREAMPREVIEWDRAWPASS_H
#define KELO_UI_STREAMCONFIG_CSTREAMPREVIEWDRAWPASS_H

#include <array>

#include <QRect>

#include "Public/Overlay/OverlayPrimitive.h"
#include "StreamConfig/CMotionAreaHandler.h"
#include "StreamConfig/CPreviewAreaEditor.h"

// What one video frame of the settings preview draws over the picture, as
// primitives in preview pixels: a plain function of the shapes, so what a
// frame shows is testable without a drawing context and costs no
// allocation once the kept list has grown.
class CStreamPreviewDrawPass {
public:
    static constexpr int kPrivacyRects = 4;

    // The window's shapes as one frame sees them.
    struct Shapes {
        int mode = 0;
        std::array<QRect, CPreviewAreaEditor::kAreaCount> rects{};
        int selected = -1;
        int width = 352;
        int height = 288;
        bool osdPaused = false;
    };

    // Replaces `out` with the mode's primitives; the motion mode draws the
    // grid's view. True when the frame is to refresh the clock text (the
    // text mode, not paused).
    static bool Build(const Shapes& shapes, const CMotionAreaHandler::View& grid, OverlayPrimitives& out);
    // Without a grid view: the motion mode's list then comes from the grid
    // itself.
    static bool Build(const Shapes& shapes, OverlayPrimitives& out);
};

#endif
