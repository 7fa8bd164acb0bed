#ifndef YK_CONFIG_PAGES_IMAGE_CCDSUBPAGE_H
#define YK_CONFIG_PAGES_IMAGE_CCDSUBPAGE_H

#include <functional>
#include <vector>

#include <QCoreApplication>
#include <QComboBox>
#include <QObject>

#include "image/CCDPageState.h"
#include "image/CCDExposureRules.h"
#include "image/CCDSetRule.h"

class QLabel;
class QSlider;
struct MinMaxElement;

namespace YKConfig {

// A sub-page of the camera image page: the part of the page's one form and
// of its records that one rules class decides about. The page makes the
// sub-pages over its state, forwards its slots to them and sends what they
// wrote; a sub-page never reads or sends a record itself. Its texts stay the
// page's own.
class CCDSubPage : public QObject {
    Q_DECLARE_TR_FUNCTIONS(YKConfig::CCDParam)

public:
    using CCD_ISP_Support = CCDSetRule::CCD_ISP_Support;
    using CCD_Dynamic_Ability = CCDSetRule::CCD_Dynamic_Ability;

    // Every record of the page addresses the camera's first channel.
    static constexpr int kChannel = 1;
    // The row of the backlight sub-page in the page's list and stack.
    static constexpr int kBackLightRow = 7;

    explicit CCDSubPage(CCDPageState& state);
    ~CCDSubPage() override;

    // A text of the page's form, translated as the form is.
    static QString FormText(const char* text);
    // Puts a slider's value behind its caption; -1 leaves the label.
    static void SetSliderLabel(QLabel* label, const QString& caption, int value);
    // The switch value of a sub-page: the item data of the switch's current
    // row, -1 while the switch is hidden.
    static int SwitchValue(const QComboBox* combo);
    // The item data of a row of a switch combo; -1 for the common set while
    // the switch is hidden or has no such row.
    static int SwitchRowValue(const QComboBox* combo, int row);
    // The item data of a switch row: 1 is the night set, whose separate
    // parameters alone may be changed; anything else (0 the day set, or no
    // row) enables the whole sub-page.
    static int SwitchData(const QComboBox* combo, int row);

    static void ShowWidgets(const std::vector<QWidget*>& widgets, bool shown);
    static void EnableWidgets(const std::vector<QWidget*>& widgets, bool enabled);
    // The item data of a row as a device value; -1 for no row.
    static int RowValue(const QComboBox* combo, int row);
    static int CurrentValue(const QComboBox* combo);
    static void SetSliderRange(QSlider* slider, int minimum, int maximum, int value);
    static void SliderFrom(QSlider* slider, const MinMaxElement& range, int value);
    // Rows with a text and a value; the library's combo shows each row's
    // text as its tooltip too.
    static void FillExposureCombo(QComboBox* combo, const std::vector<CCDExposureRules::SRow>& rows);
    // Plain combo rows as the capability gives them.
    template <class Rows>
    static void AddRows(QComboBox* combo, const Rows& rows) {
        for (const auto& row : rows) {
            combo->addItem(row.text, row.value);
        }
    }

protected:
    // A sub-page's rows that a scheduled switch row gives back, each with
    // the kind the camera must support for it.
    struct SSwitchedRows {
        CCDSetRule::CCD_ISP_Support kind;
        std::vector<QWidget*> widgets;
    };

    bool AnalyzeISP(CCDSetRule::CCD_ISP_Support kind) const;
    // A sub-page as its switch's row shows it: on the row whose item data is
    // 1 the page is off but for the rows the camera's set supports; on any
    // other row the whole page is on.
    void EnableForSwitch(const QComboBox* combo, int row, const std::function<void(bool)>& pageEnable,
                         const std::vector<SSwitchedRows>& rows) const;
    // The video standard of the channel: NTSC when the video output record
    // says so, PAL otherwise and when it cannot be read.
    bool ExposureNtsc() const;
    int PreviewHandle() const;

    CCDPageState& m_state;
    Ui_CCDParamClass* const m_ui;
    // The page the sub-page is shown on: the parent of its tips and
    // validators.
    QWidget* const m_page;
};

}  // namespace YKConfig

#endif
