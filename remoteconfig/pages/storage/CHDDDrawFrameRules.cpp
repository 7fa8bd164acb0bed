/*
 * Keeps three percentages at a sum of 100 when one of them is edited. Edit stores the clamped
 * value and starts a chain in which DrawFrameSet and DrawFrameAdjust call each other until a share
 * no longer changes or the sum is right. An ordinary or picture edit is balanced by the draw-frame
 * share; a draw-frame edit is balanced by the picture share first and the ordinary share after it.
 */
#include "storage/CHDDDrawFrameRules.h"

#include <algorithm>

namespace YKConfig {

namespace {

using FrameRules = CHDDDrawFrameRules;

int& DrawFrameShare(FrameRules::SShares& shares, FrameRules::EBox box) {
    switch (box) {
        case FrameRules::kOrdinary:
            return shares.ordinary;
        case FrameRules::kDrawFrame:
            return shares.drawFrame;
        case FrameRules::kPicture:
        default:
            return shares.picture;
    }
}

void DrawFrameAdjust(FrameRules::SShares& shares, FrameRules::EBox box, int value);

// A box takes a value as a spin box does: clamped, and only a real change
// runs its adjustment.
void DrawFrameSet(FrameRules::SShares& shares, FrameRules::EBox box, int value) {
    const int clamped = FrameRules::Clamp(box, value);
    int& share = DrawFrameShare(shares, box);
    // An unchanged share ends the chain here; without this test two boxes could go on adjusting
    // each other.
    if (share == clamped) {
        return;
    }
    share = clamped;
    DrawFrameAdjust(shares, box, clamped);
}

void DrawFrameAdjust(FrameRules::SShares& shares, FrameRules::EBox box, int value) {
    switch (box) {
        case FrameRules::kOrdinary:
            DrawFrameSet(shares, FrameRules::kDrawFrame, 100 - value - shares.picture);
            break;
        case FrameRules::kPicture:
            DrawFrameSet(shares, FrameRules::kDrawFrame, 100 - value - shares.ordinary);
            break;
        case FrameRules::kDrawFrame: {
            if (value + shares.ordinary + shares.picture == 100) {
                return;
            }
            // Taken before the picture box moves, since the ordinary target below is worked out
            // from the old picture share. From 30/60/10 (ordinary/draw/picture) with draw set to
            // 80: picture wants -10 and gets 0, which pulls draw to 70; 80+30+0 is not 100, so
            // ordinary wants 10 and gets 20, which brings draw back to 80 and ends at 20/80/0.
            const int picture = shares.picture;
            DrawFrameSet(shares, FrameRules::kPicture, 100 - value - shares.ordinary);
            // The picture box clamped: the ordinary box takes the rest.
            if (value + shares.ordinary + shares.picture != 100) {
                DrawFrameSet(shares, FrameRules::kOrdinary, 100 - value - picture);
            }
            break;
        }
    }
}

}  // namespace

// The draw-frame range is exactly what the other two leave over: 100-40-30 = 30 up to 100-20-0 =
// 80. Changing one limit means changing the others.
int CHDDDrawFrameRules::Minimum(EBox box) {
    switch (box) {
        case kOrdinary:
            return 20;
        case kDrawFrame:
            return 30;
        case kPicture:
        default:
            return 0;
    }
}

int CHDDDrawFrameRules::Maximum(EBox box) {
    switch (box) {
        case kOrdinary:
            return 40;
        case kDrawFrame:
            return 80;
        case kPicture:
        default:
            return 30;
    }
}

int CHDDDrawFrameRules::Clamp(EBox box, int value) { return std::clamp(value, Minimum(box), Maximum(box)); }

CHDDDrawFrameRules::SShares CHDDDrawFrameRules::Edit(SShares before, EBox box, int value) {
    SShares shares = before;
    // Stored directly rather than through DrawFrameSet, because `before` may already hold the new
    // value and the equality test would then skip the adjustment.
    DrawFrameShare(shares, box) = Clamp(box, value);
    DrawFrameAdjust(shares, box, DrawFrameShare(shares, box));
    return shares;
}

CHDDDrawFrameRules::SShares CHDDDrawFrameRules::FromRecord(const NET_DVR_DRAWFRAME_DISK_QUOTA_CFG& record) {
    SShares shares;
    // Each share is clamped by itself and the sum is not evened out: a record of zeroes gives 20,
    // 30 and 0.
    shares.ordinary = Clamp(kOrdinary, record.byOrdinaryRecordQuota);
    shares.drawFrame = Clamp(kDrawFrame, record.byDrawFrameRecordQuota);
    shares.picture = Clamp(kPicture, record.byPicQuota);
    return shares;
}

void CHDDDrawFrameRules::ToRecord(const SShares& shares, NET_DVR_DRAWFRAME_DISK_QUOTA_CFG& record) {
    record.byDrawFrameRecordQuota = static_cast<BYTE>(shares.drawFrame);
    record.byPicQuota = static_cast<BYTE>(shares.picture);
    record.byOrdinaryRecordQuota = static_cast<BYTE>(shares.ordinary);
}

}  // namespace YKConfig
