#ifndef YK_CONFIG_PAGES_IMAGE_ROICONFIGRULES_H
#define YK_CONFIG_PAGES_IMAGE_ROICONFIGRULES_H

#include <vector>

#include <QCoreApplication>
#include <QRect>
#include <QString>

#include "ROIAbility.h"
#include "RecordSlot.h"
#include "XRNetSDK.h"

namespace YKConfig {

// The region-of-interest records (config id 3350: a 152-byte condition per
// item, a 568-byte setting) and the channel's ROI capability without
// widgets: what the ROI page lists, shows and writes.
class ROIConfigRules {
    Q_DECLARE_TR_FUNCTIONS(YKConfig::ROIConfig)

public:
    enum EDetectType { kFixedArea = 0, kTrackArea = 1 };
    enum EStreamType { kMainStream = 0, kSubStream = 1, kThirdStream = 3 };

    // One entry of a list: its text and the code it carries.
    struct SEntry {
        QString text;
        int data = 0;
        bool operator==(const SEntry& other) const { return text == other.text && data == other.data; }
    };

    // The fixed area's controls, and the tracking area's.
    struct SFixedForm {
        bool enable = false;
        QString name;  // as shown or typed, untrimmed
        int level = 0;
    };
    struct STrackForm {
        bool enable = false;
        int level = 0;
        int mode = 0;
    };

    // The streams the document offers, in the order main, sub, third.
    static std::vector<SEntry> StreamEntries(const ROIAbility& ability);
    // The stream's parts; null for a code other than 0, 1 and 3.
    static const FixROIRectCfg* FixPart(const ROIAbility& ability, int streamType);
    static const TrackROIRectCfg* TrackPart(const ROIAbility& ability, int streamType);

    // The areas "1" to n: the multi-view count and first id when the device
    // counts over several views, else the single-view ones, else none.
    static std::vector<SEntry> AreaEntries(int multiTotal, int multiFirst, int singleTotal, int singleFirst);
    static std::vector<SEntry> FixAreaEntries(const FixROIRectCfg& part);
    static std::vector<SEntry> TrackAreaEntries(const TrackROIRectCfg& part);
    // The PTZ panel shows when the device counts more areas over all views
    // than in one, so that the camera can be turned to place them.
    static bool PtzPanelShown(const FixROIRectCfg& part);
    static int PtzRowHeight(bool shown) { return shown ? kPtzRowHeight : 0; }
    // The name's limit in bytes; 0 when the document gives none.
    static int NameLimit(const FixROIRectCfg& part) { return static_cast<int>(part.fixROINameLength.m_nMax); }
    // The document's tracking modes that the page knows, in its order.
    static std::vector<SEntry> TrackModeEntries(const TrackROIRectCfg& part);

    // An item's condition, zero-filled apart from what names the item; the
    // mode counts for a tracking area only.
    static NET_DVR_ROI_DETECT_COND Condition(int channel, int streamType, int detectType, int roiId, int mode);
    // A setting with only its size, stream and kind.
    static NET_DVR_ROI_DETECT_CFG Blank(int streamType, int detectType);

    static SFixedForm FixedFormOf(const NET_DVR_ROI_DETECT_CFG& record);
    static STrackForm TrackFormOf(const NET_DVR_ROI_DETECT_CFG& record);
    // The name is trimmed and stored in whole characters of the device code
    // page within its 32 bytes; the rectangle is left as it is.
    static void FillFixed(const SFixedForm& form, NET_DVR_ROI_DETECT_CFG& record);
    static void FillTrack(const STrackForm& form, NET_DVR_ROI_DETECT_CFG& record);

    // The stored fractions as a rectangle of a play area of that size: each
    // product in single precision, cut toward zero before it is added.
    static QRect PlayRect(const NET_DVR_ROI_FIX_RECT_CFG& fixed, int width, int height);

    // "Promote Level(5)".
    static QString LevelText(int value);
    static QString ModeText(int mode);

    static const int kNameBytes = 32;
    static const int kPtzRowHeight = 110;
    static const int kConditionBytes = 152;
    static const int kRecordBytes = 568;
};

}  // namespace YKConfig

#endif
