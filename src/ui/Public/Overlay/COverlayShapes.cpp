/*
 * Builds resize handles as fill primitives for a later drawing pass, and formats the clock text;
 * neither needs a drawing context.
 */
#include "Public/Overlay/COverlayShapes.h"

#include <cstdio>
#include <ctime>

KELO_WIDGET_NS_BEGIN

void COverlayShapes::EightRects(const QRect& rect, OverlayPrimitives& out) {
    const int l = rect.left(), t = rect.top(), r = rect.right(), b = rect.bottom();
    // The sign points away from the rectangle: with left 10 and right 50 the left handles span 6
    // to 10, and with the two swapped they span 54 to 50, still outside.
    const int dx = r < l ? -4 : 4;
    const int dy = b < t ? -4 : 4;
    const int mx = (l + r) / 2;
    const int my = (t + b) / 2;
    // clang-format off
    const QPoint squares[8][2] = {
        {{l - dx, t - dy}, {l, t}},      {{mx - 2, t - dy}, {mx + 2, t}}, {{r, t - dy}, {r + dx, t}},
        {{r, my - 2}, {r + dx, my + 2}}, {{r, b}, {r + dx, b + dy}},      {{mx - 2, b}, {mx + 2, b + dy}},
        {{l - dx, b}, {l, b + dy}},      {{l - dx, my - 2}, {l, my + 2}},
    };
    // clang-format on
    for (const auto& square : squares) {
        SOverlayPrimitive p;
        p.kind = SOverlayPrimitive::Fill;
        p.from = square[0];
        p.to = square[1];
        p.blue = 255;
        out.push_back(p);
    }
}

QByteArray COverlayShapes::OsdTimeText(int64_t wallTimeMs) {
    // Whole seconds only: 1999 ms counts as second 1.
    const time_t seconds = static_cast<time_t>(wallTimeMs / 1000);
    struct tm local {};
    // The reentrant form fills the caller's struct instead of a shared static one.
    localtime_r(&seconds, &local);
    char text[64];
    std::snprintf(text, sizeof(text), "%04d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return QByteArray(text);
}

KELO_WIDGET_NS_END
