#ifndef YK_CONFIG_PAGES_IMAGE_ZEROCHANNELPAGERULES_H
#define YK_CONFIG_PAGES_IMAGE_ZEROCHANNELPAGERULES_H

#include <optional>
#include <vector>

#include <QString>

#include "XRNetSDK.h"

namespace YKConfig {

// The zero channel page over the two records it edits: the channel's coding
// (48 bytes) and its split-screen preview (288 bytes). Boxes are filled and
// read by the device code each item carries, never by position. Nothing
// here talks to the device or knows a widget.
namespace ZeroChannelPageRules {

struct SItem {
    const char* text;  // source text; translated only where `translated`
    int code;          // what the record holds
    bool translated;
};

const std::vector<SItem>& BitRates();
const std::vector<SItem>& FrameRates();
const std::vector<SItem>& Modes();
const std::vector<SItem>& DwellTimes();
// The item text as the box shows it.
QString ItemText(const SItem& item);

// What the page shows of the two records.
struct SForm {
    bool coding = false;        // checked only for coding byte 1
    bool ratesEnabled = false;  // any coding byte but 0
    int bitRate = 0;
    int frameRate = 0;
    int mode = 0;
    int dwell = 0;
};
SForm FromRecords(const NET_DVR_ZEROCHANCFG& zero, const NET_DVR_PREVIEWCFG_V30& preview);

// The codes a box offers; a stored code outside them leaves the box
// without a selection, and such a box hands back nullopt below.
bool Offers(const std::vector<SItem>& items, int code);

// Apply: coding by the box, each rate from its box's item; a box without a
// selection keeps the stored code rather than writing 0, which is no valid
// rate and would change a setting the operator never touched.
void ApplyZero(NET_DVR_ZEROCHANCFG& zero, bool coding, std::optional<int> bitRate, std::optional<int> frameRate);
// Apply: split mode and dwell time; the camera sequence stays as held.
void ApplyPreview(NET_DVR_PREVIEWCFG_V30& preview, std::optional<int> mode, std::optional<int> dwell);

// The camera order dialog lays its boxes out by the page's current mode,
// applied or not.
void SetDialogMode(NET_DVR_PREVIEWCFG_V30& dialogCopy, std::optional<int> mode);

}  // namespace ZeroChannelPageRules

}  // namespace YKConfig

#endif
