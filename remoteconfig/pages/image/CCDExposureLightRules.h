#ifndef YK_CONFIG_PAGES_IMAGE_CCDEXPOSURELIGHTRULES_H
#define YK_CONFIG_PAGES_IMAGE_CCDEXPOSURELIGHTRULES_H

#include <vector>

#include <QRect>

#include "CameraParaChannelEntry.h"
#include "Public/CameraImageTables.h"
#include "XRNetSDK.h"

namespace YKConfig {

// The WDR and backlight sub-pages of the camera image page without their
// widgets: the mode rows the camera lists, which of the three parameter sets
// each control reads and writes under the sub-page's day/night switch value
// `w` (-1 while the switch is hidden), what Apply writes, and the custom
// backlight area between the record (device coordinates) and the preview
// (its pixels, half as many).
class CCDExposureLightRules {
public:
    using Row = KELO_CORE_NS::CameraOptionRow;

    static std::vector<Row> WdrModeRows(const CameraParaChannelEntry& entry);
    static std::vector<Row> BacklightModeRows(const CameraParaChannelEntry& entry);
    // True when the camera can run WDR and backlight compensation together.
    static bool WdrBesideBacklight(const CameraParaChannelEntry& entry);

    // The stored WDR mode of the set the mode control shows; -1 when the
    // switch value picks no set.
    static int StoredWdrMode(const NET_DVR_ISP_CAMERAPARAMCFG& record, const CameraParaChannelEntry& entry, int w);
    // The WDR levels: 0 level 1, 1 level 2, 2 contrast.
    static constexpr int kWdrLevelCount = 3;
    // The stored value of a level from its own set, and whether the level
    // means anything there (that set's WDR is on); -1 when no set.
    static int StoredWdrLevel(const NET_DVR_ISP_CAMERAPARAMCFG& record, const CameraParaChannelEntry& entry, int w,
                              int level);
    static bool WdrLevelActive(const NET_DVR_ISP_CAMERAPARAMCFG& record, const CameraParaChannelEntry& entry, int w,
                               int level);

    // What the WDR sub-page shows when Apply runs: a hidden control, or a
    // combo without a current row (mode -1), writes nothing.
    struct SWdrForm {
        bool modeShown = false;
        int mode = -1;
        bool levelShown[kWdrLevelCount] = {false, false, false};
        int level[kWdrLevelCount] = {0, 0, 0};
    };
    // The mode first; then each shown level into its own set, only while
    // that set's WDR mode (as just written) is on, so that a camera whose
    // WDR is off keeps the levels it had.
    static void StoreWdr(NET_DVR_ISP_CAMERAPARAMCFG& record, const CameraParaChannelEntry& entry, int w,
                         const SWdrForm& form);

    static int StoredBacklightMode(const NET_DVR_ISP_CAMERAPARAMCFG& record, const CameraParaChannelEntry& entry,
                                   int w);
    static int StoredBacklightLevel(const NET_DVR_ISP_CAMERAPARAMCFG& record, const CameraParaChannelEntry& entry,
                                    int w);
    struct SBacklightForm {
        bool modeShown = false;
        int mode = -1;
        bool levelShown = false;
        int level = 0;
    };
    static void StoreBacklight(NET_DVR_ISP_CAMERAPARAMCFG& record, const CameraParaChannelEntry& entry, int w,
                               const SBacklightForm& form);

    // The backlight block whose area the custom mode uses (the set the mode
    // lives in); null when the switch value picks none.
    static NET_DVR_BACKLIGHT* BacklightArea(NET_DVR_ISP_CAMERAPARAMCFG& record, const CameraParaChannelEntry& entry,
                                            int w);
    // That area on the preview's scale.
    static QRect BacklightPreviewArea(const NET_DVR_ISP_CAMERAPARAMCFG& record, const CameraParaChannelEntry& entry,
                                      int w);
};

}  // namespace YKConfig

#endif
