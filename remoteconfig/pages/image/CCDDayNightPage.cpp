/*
 * Fills the day/night filter, gamma correction and noise reduction widgets and reads them back.
 * The Init methods take the offered choices from m_state.m_channelAbility and the stored values
 * from m_state.m_struIspParam, show what the camera offers and return whether there is something
 * to show. The Trans methods write the widgets back into the same record through CCDDayNightRules.
 * Widget visibility links the two: a hidden control leaves its field alone, so Init has to run
 * before Trans. The On handlers follow the user's choice by showing, hiding or enabling widgets,
 * and the noise switch handler also reloads its controls from the record.
 */
#include "image/CCDDayNightPage.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QStackedWidget>
#include <QTimeEdit>
#include <QVariant>
#include <QDebug>

#include "CDevConfigUnify.h"
#include "Public/CameraImageTables.h"
#include "Public/ComboBox/CComboBox.h"
#include "Public/ToolTip/CToolTip.h"
#include "Public/Validator/CIntValidator.h"
#include "RecordSlot.h"
#include "YKConfigPageHelper.h"
#include "image/CCDDayNightRules.h"
#include "preview/CPreviewWndMgr.h"
#include "preview/CStreamPreviewWnd.h"
#include "request/CCapabilityApp.h"
#include "ui_CCDParam.h"

namespace YKConfig {

CCDDayNightPage::CCDDayNightPage(CCDPageState& state) : CCDSubPage(state) {}

CCDDayNightPage::~CCDDayNightPage() = default;

// Covers the inputs of the noise group without their labels. OnSwitchDayNight_DNR passes it on as
// the callback that turns the whole group on or off.
void CCDDayNightPage::SetNoiseRemovePageEnable(bool enable) {
    const Ui_CCDParamClass& ui = *m_ui;
    EnableWidgets({ui.m_pComboBoxDNRMode, ui.m_pComboBoxDNRLevel, ui.m_pSliderDNRLevel, ui.m_pSliderDNRSpeciralLevel,
                   ui.m_pSliderDNRTemporalLevel},
                  enable);
}

// Moves the noise controls to the parameter set that the chosen switch row stands for. It does not
// store the values shown so far, so edits not yet written by TransDigitalNoiseReduction are
// replaced by the record's values.
void CCDDayNightPage::OnSwitchDayNight_DNR(int row) {
    // Qt reports row -1 when a combo box has no current item, for example while it is cleared, and
    // then there is no set to load.
    if (row == -1) {
        return;
    }
    const Ui_CCDParamClass& ui = *m_ui;
    // Each entry ties one noise setting to the label and input widgets that edit it. The level has
    // two pairs, a slider and a combo box, because the camera describes it either as a range or as
    // a list.
    EnableForSwitch(
        ui.m_pcomboBox_Switch_DNR, row, [this](bool on) { SetNoiseRemovePageEnable(on); },
        {
            {CCDSetRule::ISP_DNR_ENABLE, {ui.m_pLabelDNRMode, ui.m_pComboBoxDNRMode}},
            {CCDSetRule::ISP_DNR_LEVEL,
             {ui.m_pLabelDNRLevel_1, ui.m_pComboBoxDNRLevel, ui.m_pLabelDNRLevel, ui.m_pSliderDNRLevel}},
            {CCDSetRule::ISP_DNR_SPECTRAL_LEVEL, {ui.m_pLabelDNRSpeciralLevel, ui.m_pSliderDNRSpeciralLevel}},
            {CCDSetRule::ISP_DNR_TEMPORAL_LEVEL, {ui.m_pLabelDNRTemporalLevel, ui.m_pSliderDNRTemporalLevel}},
        });
    // Runs after the switch has set the enable states, because it enables the level and expert
    // controls again by the stored mode. The mode box itself keeps the state the switch gave it.
    InitDigitalNoiseReduction();
}

// Loads the filter controls in two steps: first the pieces of the automatic type are shown as the
// camera offers them, then OnDayNightFilterChanged narrows them to the stored type. Without a list
// of types the second step is left out and the offered pieces stay visible.
bool CCDDayNightPage::InitDayNightFilter() {
    Ui_CCDParamClass& ui = *m_ui;
    const NET_DVR_CAMERAPARAMCFG& common = m_state.m_struIspParam.struCommonParam.struBase;
    // findData gives -1 for a stored value that has no row, and index -1 selects nothing.
    // CurrentValue then has no row to read at store time, and StoreFilter skips a negative value.
    ui.m_pComBoxAlarmTrigger->setCurrentIndex(ui.m_pComBoxAlarmTrigger->findData(int(common.byAlarmTrigState)));
    ui.m_pEditBeginTime->setTime(KELO_CORE_NS::CameraFilterScheduleBegin(common));
    ui.m_pEditEndTime->setTime(KELO_CORE_NS::CameraFilterScheduleEnd(common));

    const CCDDayNightRules::SFilterOffer offer = CCDDayNightRules::FilterOffer(m_state.m_channelAbility);
    QComboBox* type = ui.m_pComboBoxDayNightFilterMode;
    // Stays in force until the method returns, so neither the refill nor the selection below
    // triggers the change handler while the offer members are half updated. The handler is called
    // by hand at the end instead.
    const QSignalBlocker quietType(type);
    type->clear();
    for (const auto& row : CCDDayNightRules::FilterTypeRows(m_state.m_channelAbility)) {
        ui.m_pComboBoxDayNightFilterMode->addItem(tr(row.second), row.first);
    }

    // The offer is kept in members because OnDayNightFilterChanged runs again on later user
    // choices and must know which controls may come back when the automatic type returns.
    m_bDayToNightLevel = offer.dayToNight;
    ShowWidgets({ui.m_pLabelDayToNight, ui.m_pSliderDayToNight}, offer.dayToNight);
    if (offer.dayToNight) {
        SetSliderRange(ui.m_pSliderDayToNight, offer.dayToNightMin, offer.dayToNightMax,
                       common.byDayToNightFilterLevel);
    }
    // False also when the camera has one level for both directions, in which case just the
    // day-to-night slider is used.
    m_bNightToDayLevel = offer.nightToDay;
    ShowWidgets({ui.m_pLabelNightToDay, ui.m_pSliderNightToDay}, offer.nightToDay);
    if (offer.nightToDay) {
        SetSliderRange(ui.m_pSliderNightToDay, offer.nightToDayMin, offer.nightToDayMax,
                       common.byNightToDayFilterLevel);
    }

    // The switch time comes either as a minimum and maximum, shown as a slider, or as a list of
    // seconds, shown as a combo box. Both edit byDayNightFilterTime, so they must not be visible
    // together.
    const MinMaxOrRangeElement& time = m_state.m_channelAbility.DayNightFilter.SwitchSchedule.DayNightFilterTime;
    m_bFilterTimeSlider = offer.timeSlider;
    ShowWidgets({ui.m_pLabelDayNightFilterTime, ui.m_pSliderDayNightFilterTime, ui.label_3}, offer.timeSlider);
    if (offer.timeSlider) {
        SetSliderRange(ui.m_pSliderDayNightFilterTime, static_cast<int>(time.m_minMax.m_nMin),
                       static_cast<int>(time.m_minMax.m_nMax), common.byDayNightFilterTime);
    }
    {
        const QSignalBlocker quietTime(ui.m_pComboBoxDayNightFilterTime);
        ui.m_pComboBoxDayNightFilterTime->clear();
        for (const auto& row : CCDDayNightRules::FilterTimeRows(m_state.m_channelAbility)) {
            ui.m_pComboBoxDayNightFilterTime->addItem(row.second, row.first);
        }
        // Rests on the rows actually added, so an empty list from the camera hides the combo box
        // rather than showing it blank.
        m_bFilterTimeList = !offer.timeSlider && ui.m_pComboBoxDayNightFilterTime->count() > 0;
        // A stored time the camera does not list selects no row and stays.
        ui.m_pComboBoxDayNightFilterTime->setCurrentIndex(
            ui.m_pComboBoxDayNightFilterTime->findData(int(common.byDayNightFilterTime)));
    }
    ShowWidgets({ui.m_pLabelDayNightFilterTime_1, ui.m_pComboBoxDayNightFilterTime}, m_bFilterTimeList);

    // Lets a camera that names no filter types still get the sub-page if it offers at least one
    // sensitivity or time control.
    const bool sensitivityOrTime = offer.dayToNight || offer.nightToDay || offer.timeSlider || m_bFilterTimeList;
    if (type->count() == 0) {
        ShowWidgets({ui.m_pLabelDayNightFilterMode, type}, false);
        return sensitivityOrTime;
    }
    ShowWidgets({ui.m_pLabelDayNightFilterMode, type}, true);
    // Has to come before the handler call below, which reads the type from the row chosen here.
    type->setCurrentIndex(type->findData(int(common.byDayNightFilterType)));
    OnDayNightFilterChanged(type->currentIndex());
    return true;
}

// Shows the controls that belong to the type in the given row and hides the others. It is called
// both for a user's choice and by InitDayNightFilter, and it also reaches the gain slider of the
// video sub-page.
void CCDDayNightPage::OnDayNightFilterChanged(int index) {
    Ui_CCDParamClass& ui = *m_ui;
    // Rebuilt from the members with the flags alone. The slider limits are not needed, since the
    // ranges were set at load time and FilterView does not read them.
    CCDDayNightRules::SFilterOffer offer;
    offer.dayToNight = m_bDayToNightLevel;
    offer.nightToDay = m_bNightToDayLevel;
    offer.timeSlider = m_bFilterTimeSlider;
    offer.timeList = m_bFilterTimeList;
    // A negative row value counts as type 0, so a stored type without a row still gives a defined
    // view.
    const int type = std::max(0, RowValue(ui.m_pComboBoxDayNightFilterMode, index));
    const CCDDayNightRules::SFilterView view = CCDDayNightRules::FilterView(type, offer, m_state.m_channelAbility);
    // A type FilterView does not know leaves the visibility and the gain as they were.
    if (!view.changes) {
        return;
    }
    ShowWidgets({ui.m_pLabelDayToNight, ui.m_pSliderDayToNight}, view.dayToNight);
    ShowWidgets({ui.m_pLabelNightToDay, ui.m_pSliderNightToDay}, view.nightToDay);
    ShowWidgets({ui.m_pLabelDayNightFilterTime, ui.m_pSliderDayNightFilterTime, ui.label_3}, view.timeSlider);
    ShowWidgets({ui.m_pLabelDayNightFilterTime_1, ui.m_pComboBoxDayNightFilterTime}, view.timeList);
    ShowWidgets({ui.m_pLabelBeginTime, ui.m_pEditBeginTime, ui.m_pLabelEndTime, ui.m_pEditEndTime}, view.schedule);
    ShowWidgets({ui.m_pLabelAlarmTrigger, ui.m_pComBoxAlarmTrigger}, view.alarmTrigger);
    // The video sub-page's gain: the camera drives it in the automatic type.
    // The night row of that sub-page's switch keeps a gain the camera does
    // not hold apart locked whatever the type.
    const bool switchAllows = SwitchValue(ui.m_pcomboBox_Switch_Video) != 1 || AnalyzeISP(CCDSetRule::ISP_GAIN_LEVEL);
    EnableWidgets({ui.m_pLabelGain, ui.m_pSliderGain}, view.gain && switchAllows);
}

// Writes the filter controls into the record and returns false, with a tip at the begin time, when
// the schedule is refused. The record may already hold the other filter values by then, so a false
// result does not mean it is unchanged.
bool CCDDayNightPage::TransDayNightFilter() {
    const Ui_CCDParamClass& ui = *m_ui;
    CCDDayNightRules::SFilterForm form;
    // isHidden tells whether the control itself was hidden. isVisible would also be false while a
    // parent, such as another page of a stack, is out of sight, and the values of such a page
    // would then not be stored.
    form.typeShown = !ui.m_pComboBoxDayNightFilterMode->isHidden();
    form.type = CurrentValue(ui.m_pComboBoxDayNightFilterMode);
    form.dayToNightShown = !ui.m_pSliderDayToNight->isHidden();
    form.dayToNight = ui.m_pSliderDayToNight->value();
    form.nightToDayShown = !ui.m_pSliderNightToDay->isHidden();
    form.nightToDay = ui.m_pSliderNightToDay->value();
    form.timeSliderShown = !ui.m_pSliderDayNightFilterTime->isHidden();
    form.timeSlider = ui.m_pSliderDayNightFilterTime->value();
    form.timeListShown = !ui.m_pComboBoxDayNightFilterTime->isHidden();
    form.timeList = CurrentValue(ui.m_pComboBoxDayNightFilterTime);
    // The begin field speaks for the whole schedule, as both time fields are shown and hidden
    // together.
    form.scheduleShown = !ui.m_pEditBeginTime->isHidden();
    form.begin = ui.m_pEditBeginTime->time();
    form.end = ui.m_pEditEndTime->time();
    form.alarmTriggerShown = !ui.m_pComBoxAlarmTrigger->isHidden();
    form.alarmTrigger = CurrentValue(ui.m_pComBoxAlarmTrigger);
    if (!CCDDayNightRules::StoreFilter(m_state.m_struIspParam.struCommonParam.struBase, form)) {
        CToolTip::showText(ui.m_pEditBeginTime->mapToGlobal(QPoint(0, 0)),
                           tr("The day start time should be earlier than end time."));
        return false;
    }
    return true;
}

// Mode and level are offered separately, so either one alone is enough to return true.
bool CCDDayNightPage::InitGammaCorrection() {
    Ui_CCDParamClass& ui = *m_ui;
    const NET_DVR_CAMERAPARAMCFG& common = m_state.m_struIspParam.struCommonParam.struBase;
    bool shown = false;
    {
        // Keeps the refill from reaching OnGammaCorrectionChanged. The level's enable state is set
        // from the record further down.
        const QSignalBlocker quiet(ui.m_pComboBoxGammaCorrection);
        ui.m_pComboBoxGammaCorrection->clear();
        for (const auto& row : CCDDayNightRules::GammaRows(m_state.m_channelAbility)) {
            ui.m_pComboBoxGammaCorrection->addItem(tr(row.second), row.first);
        }
        shown = ui.m_pComboBoxGammaCorrection->count() > 0;
        ShowWidgets({ui.m_pLabelGammaCorrection, ui.m_pComboBoxGammaCorrection}, shown);
        if (shown) {
            ui.m_pComboBoxGammaCorrection->setCurrentIndex(
                ui.m_pComboBoxGammaCorrection->findData(int(common.byGammaCorrectionEnabled)));
        }
    }
    const MinMaxElement& level = m_state.m_channelAbility.GammaCorrection.GammaCorrectionLevel;
    ShowWidgets({ui.m_pLabelGammaCorrectionLevel, ui.m_pSliderGammaCorrectionLevel}, level.m_bCapable);
    if (level.m_bCapable) {
        SetSliderRange(ui.m_pSliderGammaCorrectionLevel, static_cast<int>(level.m_nMin), static_cast<int>(level.m_nMax),
                       common.byGammaCorrectionLevel);
        // Uses the rule that StoreGamma also applies, so a level that is locked at load is one the
        // store would skip as well.
        EnableWidgets({ui.m_pLabelGammaCorrectionLevel, ui.m_pSliderGammaCorrectionLevel},
                      KELO_CORE_NS::CameraGammaLevelWritable(common));
        shown = true;
    }
    return shown;
}

// Hands over the raw widget values. StoreGamma decides which of them count, and no combination is
// refused, hence the constant result.
bool CCDDayNightPage::TransGammaCorrection() {
    const Ui_CCDParamClass& ui = *m_ui;
    CCDDayNightRules::StoreGamma(
        m_state.m_struIspParam.struCommonParam.struBase, !ui.m_pComboBoxGammaCorrection->isHidden(),
        CurrentValue(ui.m_pComboBoxGammaCorrection), !ui.m_pSliderGammaCorrectionLevel->isHidden(),
        ui.m_pSliderGammaCorrectionLevel->value());
    return true;
}

// Follows the mode on screen before it is stored: value 0 locks the level, value 1 frees it.
void CCDDayNightPage::OnGammaCorrectionChanged(int index) {
    const Ui_CCDParamClass& ui = *m_ui;
    EnableWidgets({ui.m_pLabelGammaCorrectionLevel, ui.m_pSliderGammaCorrectionLevel},
                  RowValue(ui.m_pComboBoxGammaCorrection, index) > 0);
}

// Loads the noise controls for the set chosen by the switch, which makes it usable both for the
// first fill and after each switch change. The level and expert controls are enabled by the stored
// mode, since the mode box is filled with its signals blocked.
bool CCDDayNightPage::InitDigitalNoiseReduction() {
    Ui_CCDParamClass& ui = *m_ui;
    const int w = SwitchValue(ui.m_pcomboBox_Switch_DNR);
    // Is -1 when no set holds the mode for this switch value. The enable rules below then leave
    // the level on and the expert sliders off.
    const int mode = CCDDayNightRules::StoredNoise(m_state.m_struIspParam, m_state.m_channelAbility, w,
                                                   CCDDayNightRules::kNoiseMode);
    bool shown = false;
    {
        const QSignalBlocker quiet(ui.m_pComboBoxDNRMode);
        ui.m_pComboBoxDNRMode->clear();
        for (const auto& row : CCDDayNightRules::NoiseModeRows(m_state.m_channelAbility)) {
            ui.m_pComboBoxDNRMode->addItem(tr(row.second), row.first);
        }
        shown = ui.m_pComboBoxDNRMode->count() > 0;
        ShowWidgets({ui.m_pLabelDNRMode, ui.m_pComboBoxDNRMode}, shown);
        if (shown) {
            ui.m_pComboBoxDNRMode->setCurrentIndex(ui.m_pComboBoxDNRMode->findData(mode));
        }
    }
    const DigitalNoiseReduction& noise = m_state.m_channelAbility.DigitalNoiseReduction;
    const MinMaxOrRangeElement& level = noise.DigitalNoiseReductionLevel;
    const int storedLevel = CCDDayNightRules::StoredNoise(m_state.m_struIspParam, m_state.m_channelAbility, w,
                                                          CCDDayNightRules::kNoiseLevel);
    // Mode 0 and mode 2 lock the general level. With mode 1 the level is open and the expert
    // sliders are locked, with mode 2 it is the other way round.
    const bool levelOn = mode != 0 && mode != 2;
    // Holds both forms of the level, slider and combo box, so that enabling does not depend on
    // which of them is shown.
    const std::initializer_list<QWidget*> levelWidgets = {ui.m_pLabelDNRLevel, ui.m_pSliderDNRLevel,
                                                          ui.m_pLabelDNRLevel_1, ui.m_pComboBoxDNRLevel};
    // The minimum and maximum win over a list when the camera gives both. One form is hidden
    // whenever the other is shown, which TransDigitalNoiseReduction relies on to pick its source.
    if (level.m_minMax.m_bCapable) {
        ShowWidgets({ui.m_pLabelDNRLevel, ui.m_pSliderDNRLevel}, true);
        ShowWidgets({ui.m_pLabelDNRLevel_1, ui.m_pComboBoxDNRLevel}, false);
        SetSliderRange(ui.m_pSliderDNRLevel, static_cast<int>(level.m_minMax.m_nMin),
                       static_cast<int>(level.m_minMax.m_nMax), storedLevel);
        EnableWidgets(levelWidgets, levelOn);
        shown = true;
    } else if (level.m_range.m_bCapable) {
        const QSignalBlocker quiet(ui.m_pComboBoxDNRLevel);
        ui.m_pComboBoxDNRLevel->clear();
        for (const auto& row : CCDDayNightRules::NoiseLevelRows(m_state.m_channelAbility)) {
            ui.m_pComboBoxDNRLevel->addItem(tr(row.second), row.first);
        }
        // A list can be announced and still yield no rows. Both forms are then hidden and the
        // level does not count towards the result.
        const bool rows = ui.m_pComboBoxDNRLevel->count() > 0;
        ShowWidgets({ui.m_pLabelDNRLevel, ui.m_pSliderDNRLevel}, false);
        ShowWidgets({ui.m_pLabelDNRLevel_1, ui.m_pComboBoxDNRLevel}, rows);
        if (rows) {
            ui.m_pComboBoxDNRLevel->setCurrentIndex(ui.m_pComboBoxDNRLevel->findData(storedLevel));
            EnableWidgets(levelWidgets, levelOn);
            shown = true;
        }
    } else {
        ShowWidgets(levelWidgets, false);
    }
    // The spectral and temporal levels differ in nothing but their ability element, control index
    // and widgets, so one loop handles both. The elements are references into m_state and are not
    // copied.
    const struct {
        const MinMaxElement& element;
        int control;
        QLabel* label;
        QSlider* slider;
    } expert[] = {
        {noise.DigitalNoiseSpectralLevel, CCDDayNightRules::kNoiseSpectral, ui.m_pLabelDNRSpeciralLevel,
         ui.m_pSliderDNRSpeciralLevel},
        {noise.DigitalNoiseTemporalLevel, CCDDayNightRules::kNoiseTemporal, ui.m_pLabelDNRTemporalLevel,
         ui.m_pSliderDNRTemporalLevel},
    };
    for (const auto& each : expert) {
        ShowWidgets({each.label, each.slider}, each.element.m_bCapable);
        if (!each.element.m_bCapable) {
            continue;
        }
        SetSliderRange(
            each.slider, static_cast<int>(each.element.m_nMin), static_cast<int>(each.element.m_nMax),
            CCDDayNightRules::StoredNoise(m_state.m_struIspParam, m_state.m_channelAbility, w, each.control));
        // Matches OnDNRChanged for modes 0 to 2: the expert sliders open with 2 and are locked
        // with 0 and 1.
        EnableWidgets({each.label, each.slider}, mode >= 2);
        shown = true;
    }
    return shown;
}

// Collects the noise controls in a form indexed by the control constants and stores them into the
// set of the current switch value. It must run before the switch moves on, or the values would go
// to the other set.
bool CCDDayNightPage::TransDigitalNoiseReduction() {
    const Ui_CCDParamClass& ui = *m_ui;
    CCDDayNightRules::SNoiseForm form;
    form.shown[CCDDayNightRules::kNoiseMode] = !ui.m_pComboBoxDNRMode->isHidden();
    form.value[CCDDayNightRules::kNoiseMode] = CurrentValue(ui.m_pComboBoxDNRMode);
    // Takes the level from whichever form is visible. If neither is, the level entry of the form
    // is not touched.
    if (!ui.m_pSliderDNRLevel->isHidden()) {
        form.shown[CCDDayNightRules::kNoiseLevel] = true;
        form.value[CCDDayNightRules::kNoiseLevel] = ui.m_pSliderDNRLevel->value();
    } else if (!ui.m_pComboBoxDNRLevel->isHidden()) {
        form.shown[CCDDayNightRules::kNoiseLevel] = true;
        form.value[CCDDayNightRules::kNoiseLevel] = CurrentValue(ui.m_pComboBoxDNRLevel);
    }
    form.shown[CCDDayNightRules::kNoiseSpectral] = !ui.m_pSliderDNRSpeciralLevel->isHidden();
    form.value[CCDDayNightRules::kNoiseSpectral] = ui.m_pSliderDNRSpeciralLevel->value();
    form.shown[CCDDayNightRules::kNoiseTemporal] = !ui.m_pSliderDNRTemporalLevel->isHidden();
    form.value[CCDDayNightRules::kNoiseTemporal] = ui.m_pSliderDNRTemporalLevel->value();
    CCDDayNightRules::StoreNoise(m_state.m_struIspParam, m_state.m_channelAbility,
                                 SwitchValue(ui.m_pcomboBox_Switch_DNR), form);
    return true;
}

// Applies the enable states for a mode the user picks, without writing the record. Visibility
// stays as InitDigitalNoiseReduction left it, so enabling a hidden control does not bring it up.
void CCDDayNightPage::OnDNRChanged(int index) {
    const Ui_CCDParamClass& ui = *m_ui;
    const CCDDayNightRules::SNoiseEnable enable = CCDDayNightRules::NoiseEnable(RowValue(ui.m_pComboBoxDNRMode, index));
    // Modes other than 0, 1 and 2 keep the present enable states.
    if (!enable.changes) {
        return;
    }
    // Addresses the slider and the combo box together, because the handler does not know which
    // form this camera uses.
    EnableWidgets({ui.m_pLabelDNRLevel, ui.m_pSliderDNRLevel, ui.m_pLabelDNRLevel_1, ui.m_pComboBoxDNRLevel},
                  enable.level);
    EnableWidgets({ui.m_pLabelDNRSpeciralLevel, ui.m_pSliderDNRSpeciralLevel, ui.m_pLabelDNRTemporalLevel,
                   ui.m_pSliderDNRTemporalLevel},
                  enable.expert);
}

}  // namespace YKConfig
