#ifndef YK_CONFIG_PAGES_IMAGE_CCDDOMEPAGE_H
#define YK_CONFIG_PAGES_IMAGE_CCDDOMEPAGE_H

#include "image/CCDSubPage.h"
#include "image/CCDDomeRules.h"

class QLineEdit;

namespace YKConfig {

// The dome sub-pages of the camera image page (low light, focus, infrared
// and automatic exposure) over the dome's own records, which the page reads
// and sends only when the camera announces them.
class CCDDomePage : public CCDSubPage {
public:
    explicit CCDDomePage(CCDPageState& state);
    ~CCDDomePage() override;

    // The dome's iris, shutter and gain of the automatic exposure: true
    // hides the control; false shows it when the camera declares it, filled
    // from the dome's exposure record.
    void DisplayIris(bool hide);
    void DisplayShutter(bool hide);
    void DisplayGain(bool hide);
    // Appends the dome shutter row of a code (0-49) to the shutter list.
    void AddShutterSet(int code);
    bool InitDomeLowLight();
    void LightModeChanged(int index);
    bool TransLowLight();
    bool InitDomeFocus();
    void FocusModeChange(int index);
    bool TransFocus();
    bool InitDomeInfrared();
    void InfraredModeChanged(int index);
    bool TranInfrared();
    bool InitDomeAeMode();
    void ExposureModeChanged(int index);
    bool TransAutoExposure();
    // Every number field of the dome sub-pages that Apply would send holds
    // a number in its range; the first that does not is refused at the
    // field, and nothing is saved.
    bool CheckDomeFields();

private:
    // Append the row of one value to their list; a value without a row adds
    // nothing.
    void AddLowLightMode(int value);
    void AddLowLightLevel(int level);
    void AddFocusMode(int value);
    void AddAutoFocusMode(int value);
    void AddMinFocusDistance(int centimetres);
    void AddInfraredCorrect(int value);
    void AddExposureMode(int value);
    // A control counts as on screen while it and every parent are shown, so
    // only the displayed sub-page writes; not hidden whatever is displayed.
    static bool DomeOnScreen(const QWidget* widget);
    static bool DomeNotHidden(const QWidget* widget);
    // Shows a label and its list, refills the list with the rows and
    // selects the stored value (no row when none holds it).
    void DomeFillCombo(QWidget* label, QComboBox* combo, const CCDDomeRules::Rows& rows, int stored);
    // Shows a label and its number field with its range as tooltip and
    // validator, and the stored value as text.
    void DomeFillField(QWidget* label, QLineEdit* field, const QString& tip, int bottom, int top, int stored);
    bool m_bLowLightConnected = false;
};

}  // namespace YKConfig

#endif
