#ifndef YK_CONFIG_PAGES_PREVIEW_CPREVIEWDRAWPASS_H
#define YK_CONFIG_PAGES_PREVIEW_CPREVIEWDRAWPASS_H

#include <cstdint>

#include <QByteArray>
#include <QRect>

#include "Public/Overlay/OverlayPrimitive.h"
#include "preview/CPreviewShapeModel.h"

namespace YKConfig {

// What one video frame of a channel's preview draws over the picture, as
// primitives in preview pixels of the reference size: red motion or tamper
// cells with the selected area's handles and blue outline, grey privacy
// masks, the red outline of the region or backlight area. Plain functions of the shapes, so the per-frame pass is the
// same on the SDK's player and on a host's, and testable without a context.
class CPreviewDrawPass {
public:
    // Replaces `out` with the primitives of the mode (0-10); modes without
    // an overlay give none. `out` keeps its capacity, so a preview that
    // reuses it allocates nothing per frame once it has grown.
    static void Build(const CPreviewShapeModel& shapes, int mode, OverlayPrimitives& out);
    // The eight blue 4 x 4 resize handles outside a rectangle as stored
    // (right below left, or bottom above top, turns them the other way).
    static void EightRects(const QRect& rect, OverlayPrimitives& out);
    // The OSD date frame's text for a wall time in ms since the epoch, in
    // local time: "YYYY-MM-DD hh:mm:ss".
    static QByteArray OsdTimeText(int64_t wallTimeMs);
};

}  // namespace YKConfig

#endif
