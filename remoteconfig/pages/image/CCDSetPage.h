#ifndef YK_CONFIG_PAGES_IMAGE_CCDSETPAGE_H
#define YK_CONFIG_PAGES_IMAGE_CCDSETPAGE_H

#include "image/CCDSubPage.h"

namespace YKConfig {

class CCDExposureLightPage;

// The day/night switch sub-page of the camera image page (the ISP work mode
// and the day window) over the image record's work type and day times. A
// scheduled switch shows the day/night choice of every sub-page that has
// separate day and night sets.
class CCDSetPage : public CCDSubPage {
public:
    CCDSetPage(CCDPageState& state, CCDExposureLightPage& light);
    ~CCDSetPage() override;

    // 1 when the camera offers the switch, and the sub-page was filled.
    int InitISP();
    void TransISP();
    // Shows (1, scheduled) or hides (0, automatic) the sub-pages' switches.
    void ISPChange(int mode);

private:
    // The backlight area follows the set a switch shows.
    CCDExposureLightPage& m_light;
};

}  // namespace YKConfig

#endif
