#ifndef YK_CONFIG_PAGES_PREVIEW_PREVIEWSHAPERECORDS_H
#define YK_CONFIG_PAGES_PREVIEW_PREVIEWSHAPERECORDS_H

#include <cstddef>
#include <cstdint>

// Lines and polygons over a channel's preview, as the pages hand them in:
// coordinates are fractions (0-1) of the preview's reference size.
#pragma pack(push, 1)

// The two trailing words belong to whoever supplies the line (the first is
// its direction); the preview copies them and zeroes them on deletion.
struct tagKELO_LINE_EX {
    float fStartX;
    float fStartY;
    float fEndX;
    float fEndY;
    uint32_t dwDirection;
    uint32_t dwRes;
};

struct tagKELO_POLYGON_POINT {
    float fX;
    float fY;
};

// The 12 leading bytes are the supplier's and pass through unchanged.
struct tagKELO_POLYGON_EX {
    uint8_t byHead[12];
    uint32_t dwPointNum;  // 0-4
    tagKELO_POLYGON_POINT struPoint[4];
};

#pragma pack(pop)

static_assert(sizeof(tagKELO_LINE_EX) == 24, "tagKELO_LINE_EX is 24 bytes");
static_assert(offsetof(tagKELO_LINE_EX, fStartY) == 4, "line start y at 4");
static_assert(offsetof(tagKELO_LINE_EX, fEndX) == 8, "line end x at 8");
static_assert(offsetof(tagKELO_LINE_EX, fEndY) == 12, "line end y at 12");
static_assert(offsetof(tagKELO_LINE_EX, dwDirection) == 16, "line direction at 16");
static_assert(offsetof(tagKELO_LINE_EX, dwRes) == 20, "line reserve at 20");
static_assert(sizeof(tagKELO_POLYGON_POINT) == 8, "polygon point is 8 bytes");
static_assert(sizeof(tagKELO_POLYGON_EX) == 48, "tagKELO_POLYGON_EX is 48 bytes");
static_assert(offsetof(tagKELO_POLYGON_EX, dwPointNum) == 12, "polygon point count at 12");
static_assert(offsetof(tagKELO_POLYGON_EX, struPoint) == 16, "polygon points at 16");

#endif
