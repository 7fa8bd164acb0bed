#ifndef YK_CONFIG_PAGES_IMAGE_CCDEXPOSURELIGHTPAGE_H
#define YK_CONFIG_PAGES_IMAGE_CCDEXPOSURELIGHTPAGE_H

#include "image/CCDSubPage.h"
#include "image/CCDExposureLightRules.h"

namespace YKConfig {

class CStreamPreviewWnd;

// The WDR and backlight sub-pages of the camera image page over their
// parameter sets of the image record, with the live preview on which the
// operator draws the custom backlight area.
class CCDExposureLightPage : public CCDSubPage {
public:
    explicit CCDExposureLightPage(CCDPageState& state);
    ~CCDExposureLightPage() override;

    void SetWDRPageEnable(bool enable);
    void SetBackLightPageEnable(bool enable);
    void OnSwitchDayNight_WDR(int row);
    void OnSwitchDayNight_Backlight(int row);
    // The live preview of the backlight sub-page.
    void StartPreview();
    void StopPreview();
    bool InitWDR();
    bool TransWDR();
    void OnWDRModeChanged(int index);
    bool InitBackLight();
    bool TransBackLight();
    void OnBackLightChanged(int mode);
    // The backlight area of the record handed to the preview.
    void SetBackLightRect();
    void BackLightWholeArea();
    void BackLightDeleteArea();

private:
    void ApplyWdrBacklightExclusion(int value);
    // The window's preview, null without a preview manager.
    CStreamPreviewWnd* BacklightPreview() const;
    bool m_bBackLightConnected = false;
    // Set once this fill handed the stored custom area to the preview; only
    // then is the preview's rectangle the area Apply may store.
    bool m_bBackLightAreaHanded = false;
};

}  // namespace YKConfig

#endif
