#ifndef YK_CONFIG_PAGES_IMAGE_CCDDAYNIGHTPAGE_H
#define YK_CONFIG_PAGES_IMAGE_CCDDAYNIGHTPAGE_H

#include "image/CCDSubPage.h"
#include "image/CCDDayNightRules.h"

namespace YKConfig {

// The day/night filter, gamma correction and noise reduction sub-pages of
// the camera image page over their fields of the image record.
class CCDDayNightPage : public CCDSubPage {
public:
    explicit CCDDayNightPage(CCDPageState& state);
    ~CCDDayNightPage() override;

    void SetNoiseRemovePageEnable(bool enable);
    void OnSwitchDayNight_DNR(int row);
    bool InitDayNightFilter();
    void OnDayNightFilterChanged(int index);
    bool TransDayNightFilter();
    bool InitGammaCorrection();
    bool TransGammaCorrection();
    void OnGammaCorrectionChanged(int index);
    bool InitDigitalNoiseReduction();
    bool TransDigitalNoiseReduction();
    void OnDNRChanged(int index);

private:
    // What the automatic day/night type offers, kept for its slot.
    bool m_bDayToNightLevel = false;
    bool m_bNightToDayLevel = false;
    bool m_bFilterTimeSlider = false;
    bool m_bFilterTimeList = false;
};

}  // namespace YKConfig

#endif
