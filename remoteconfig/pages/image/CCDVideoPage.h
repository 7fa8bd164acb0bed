#ifndef YK_CONFIG_PAGES_IMAGE_CCDVIDEOPAGE_H
#define YK_CONFIG_PAGES_IMAGE_CCDVIDEOPAGE_H

#include "image/CCDSubPage.h"
#include "image/CCDVideoRules.h"

namespace YKConfig {

// The video parameter and white-balance sub-pages of the camera image page
// over their parameter sets of the image record, with the Smart IR and
// highlight compensation rows of the video sub-page.
class CCDVideoPage : public CCDSubPage {
public:
    explicit CCDVideoPage(CCDPageState& state);
    ~CCDVideoPage() override;

    void SetVideoParamPageEnable(bool enable);
    void SetWhiteBalancePageEnable(bool enable);
    void OnSwitchDayNight_Video(int row);
    void OnSwitchDayNight_WhiteBalance(int row);
    // Puts the camera's defaults of the shown video controls into the set.
    void OnBtnDefault();
    bool InitVideoParameters();
    bool TransVideoParameters();
    void OnSharpnessType(int index);
    bool InitWhiteBalance();
    bool TransWhiteBalance();
    void OnWhiteBalanceChanged(int index);
    void OnWhiteModeChanged(int index);
    void OnSmartIRModeChanged(int index);
    void OnSmartIRChanged(int state);
    void OnCheckLightInhibit();

private:
    // Whether the sharpness slider shows a level of the record: the camera
    // names a sharpness level and the shown switch row has a set for it.
    bool SharpnessFromRecord() const;

    bool m_bRGainSupported = false;
    bool m_bBGainSupported = false;
};

}  // namespace YKConfig

#endif
