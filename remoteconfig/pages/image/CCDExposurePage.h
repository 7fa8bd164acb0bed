#ifndef YK_CONFIG_PAGES_IMAGE_CCDEXPOSUREPAGE_H
#define YK_CONFIG_PAGES_IMAGE_CCDEXPOSUREPAGE_H

#include <optional>
#include <vector>

#include "image/CCDSubPage.h"
#include "image/CCDExposureRules.h"

namespace YKConfig {

// The exposure sub-page of the camera image page over the exposure, iris
// and capture-mode fields of the image record; the exposure times follow the
// iris type and the WDR mode as the camera answers for them.
class CCDExposurePage : public CCDSubPage {
public:
    explicit CCDExposurePage(CCDPageState& state);
    ~CCDExposurePage() override;

    void SetExposurePageEnable(bool enable);
    void OnSwitchDayNight_Exposure(int row);
    void SetWDREnableLinktoExposure(int row);
    void SetIrisModeLinktoExposure(int row);
    bool InitExposure();
    bool TransExposure();
    bool CheckCustomExposureTime();
    void OnExposureTimeChanged(int index);
    void OnIrisModeChanged(int index);
    void OnPIrisModeChanged(int index);
    void OnPowerLineFrequencyChanged(int index);

private:
    // Asks the camera how its exposure times change with the kind's value;
    // the answer replaces the exposure ability, a refusal changes nothing.
    void RequestDynamicExposure(CCD_Dynamic_Ability kind, int value, const char* caller);
    // The switch value of the exposure time's set.
    int ExposureSwitchValue() const;
    // Rebuilds the exposure time list from a list of time codes; true when
    // the exposure time is shown.
    bool BuildExposureTimeRows(const std::vector<int>& codes);
};

}  // namespace YKConfig

#endif
