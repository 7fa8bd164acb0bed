#ifndef YK_CONFIG_PAGES_STORAGE_CHDDDRAWFRAMERULES_H
#define YK_CONFIG_PAGES_STORAGE_CHDDDRAWFRAMERULES_H

#include "XRNetSDK.h"

namespace YKConfig {

// The draw-frame sub-page's shares without widgets: each box's range and
// how an edit of one box moves the others to keep the sum at 100.
class CHDDDrawFrameRules {
public:
    enum EBox { kOrdinary, kDrawFrame, kPicture };
    struct SShares {
        int ordinary = 0;
        int drawFrame = 0;
        int picture = 0;
        bool operator==(const SShares& o) const {
            return ordinary == o.ordinary && drawFrame == o.drawFrame && picture == o.picture;
        }
    };
    static int Minimum(EBox box);
    static int Maximum(EBox box);
    static int Clamp(EBox box, int value);

    // The shares after the operator set `box` to `value` from `before`:
    // each box clamps to its range, and every box that really changes runs
    // its own adjustment in turn, as the page's boxes do.
    static SShares Edit(SShares before, EBox box, int value);

    // The record's shares as the boxes show them, clamped.
    static SShares FromRecord(const NET_DVR_DRAWFRAME_DISK_QUOTA_CFG& record);
    static void ToRecord(const SShares& shares, NET_DVR_DRAWFRAME_DISK_QUOTA_CFG& record);
};

}  // namespace YKConfig

#endif
