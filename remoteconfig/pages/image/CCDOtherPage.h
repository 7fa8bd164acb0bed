#ifndef YK_CONFIG_PAGES_IMAGE_CCDOTHERPAGE_H
#define YK_CONFIG_PAGES_IMAGE_CCDOTHERPAGE_H

#include <optional>
#include <vector>

#include "image/CCDSubPage.h"
#include "image/CCDOtherRules.h"

class QLineEdit;

namespace YKConfig {

// The dehaze, park action, stabilisation and other sub-pages of the camera
// image page over their fields of the image record and the park action and
// motion tracking records.
class CCDOtherPage : public CCDSubPage {
public:
    explicit CCDOtherPage(CCDPageState& state);
    ~CCDOtherPage() override;

    void SetDehazePageEnable(bool enable);
    void SetStbPageEnable(bool enable);
    void OnSwitchDayNight_Dehaze(int row);
    void OnSwitchDayNight_Stb(int row);
    bool InitDehaze();
    void DehazeModeChanged(int index);
    bool TransDehaze();
    bool InitParkAction();
    void OnParkActionTypeChanged(int index);
    void OnParkActionEnabled();
    // The park time and number in their ranges; a hidden sub-page (no
    // record, or a camera without park action) refuses nothing.
    bool CheckParkAction(bool rowHidden);
    bool TransParkAction();
    bool InitElecStabilization();
    void OnElecStabModeChanged(int index);
    bool TransElecStab();
    // `trackRead`: the motion tracking record was read, so its switch may
    // show.
    bool InitOther(bool trackRead);
    bool TransOther();

private:
    // Refills a combo with option rows; the library's combo gives each row
    // its text as tip. Selects the row of `stored`, none when it has none.
    void FillOtherCombo(QComboBox* combo, const CCDOtherRules::SOptions& rows, std::optional<int> stored);
    // An option row of the other settings: shown with its label when the
    // camera offers any of its values, hidden otherwise.
    bool ShowOtherRow(QWidget* label, QComboBox* combo, const CCDOtherRules::SOptions& rows, int stored);
    // The value of the combo's selected row, none without one.
    static std::optional<int> OtherComboValue(const QComboBox* combo);
    // Whether a control is on its sub-page as displayed: it and every parent
    // up to the page are shown.
    bool OnDisplayedSubPage(const QWidget* widget) const;
    // Gives a field a fresh validator over the range, dropping the last one
    // the page gave it.
    void SetOtherValidator(QLineEdit* field, int bottom, int top);
    void HideParkNumber();
    // The ranges Apply checks the park time and the number against; none
    // while the camera gives none for the field (the number's follows the
    // selected action type).
    std::optional<CCDOtherRules::SRange> m_parkTimeRange;
    std::optional<CCDOtherRules::SRange> m_parkNumberRange;
};

}  // namespace YKConfig

#endif
