/*
 * Moves video and white-balance settings between the image record in m_state and the controls of
 * the camera form. The Init methods read the record and the channel's capabilities, then fill,
 * show or hide controls; the Trans methods gather each control's visibility and value into a form
 * struct, which the CCDVideoRules store functions write into the record. Both directions pick the
 * parameter set by the current row of a day/night switch, so a Trans call must run on the row that
 * its Init call drew. The slots adjust controls without writing the record, except OnBtnDefault,
 * which writes defaults and redraws.
 */
#include "image/CCDVideoPage.h"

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
#include "image/CCDVideoRules.h"
#include "preview/CPreviewWndMgr.h"
#include "preview/CStreamPreviewWnd.h"
#include "request/CCapabilityApp.h"
#include "ui_CCDParam.h"

namespace YKConfig {

namespace {

// A slider and its label from a min-max element and the set's byte.
void CcdExpLevelRow(QLabel* label, QSlider* slider, const MinMaxElement& range, const NET_DVR_ISP_PARAMSET* set,
                    BYTE NET_DVR_CAMERAPARAMCFG::*field) {
    // Visibility follows the capability alone. A missing set still leaves the row shown with its
    // new range, but the slider keeps its earlier value, clamped to that range.
    const bool declared = range.m_bCapable;
    CCDSubPage::ShowWidgets({label, slider}, declared);
    if (declared) {
        // The range must come before the value because a slider clamps to the range it has at that
        // moment: with Qt's default of 0 to 99, a stored 128 would be cut to 99 if it were set
        // first.
        slider->setRange(static_cast<int>(range.m_nMin), static_cast<int>(range.m_nMax));
        if (set != nullptr) {
            slider->setValue(set->struBase.*field);
        }
    }
}

// isHidden() reports the widget's own hide state, not whether it is on screen, so a slider on a
// stack page that is not on top still counts as shown and gets stored. A disabled slider counts as
// shown too.
CCDVideoRules::SControl CcdExpSliderControl(const QSlider* slider) { return {!slider->isHidden(), slider->value()}; }

// A combo without a current row gives -1, which the store functions skip, so an unmatched setting
// stays in the record as it was.
CCDVideoRules::SControl CcdExpComboControl(const QComboBox* combo) {
    return {!combo->isHidden(), CCDSubPage::CurrentValue(combo)};
}

CCDVideoRules::SControl CcdExpCheckControl(const QCheckBox* check) {
    return {!check->isHidden(), check->isChecked() ? 1 : 0};
}

}  // namespace

CCDVideoPage::CCDVideoPage(CCDPageState& state) : CCDSubPage(state) {}

CCDVideoPage::~CCDVideoPage() = default;

void CCDVideoPage::SetVideoParamPageEnable(bool enable) {
    const Ui_CCDParamClass& ui = *m_ui;
    EnableWidgets(
        {ui.m_pSliderBrightness, ui.m_pSliderContrast, ui.m_pSliderSaturation, ui.m_pSliderHue, ui.m_pSliderSharpness,
         ui.m_pcomboBoxSharpness, ui.m_pSliderGain, ui.m_pcomboBoxGray, ui.m_pCheckBoxSmartIR, ui.m_pcomboBoxSmartIR,
         ui.m_pSliderSmartIR, ui.m_pCheckBoxIllumination, ui.m_pCheckBoxLightInhibit, ui.m_pSliderLightInhibit},
        enable);
}

void CCDVideoPage::SetWhiteBalancePageEnable(bool enable) {
    const Ui_CCDParamClass& ui = *m_ui;
    EnableWidgets({ui.m_pComboBoxWhiteBalanceMode, ui.m_pComboBoxWhiteBalanceMode_B, ui.m_pSliderWhiteBalanceRGain,
                   ui.m_pSliderWhiteBalanceBGain},
                  enable);
}

// Unlocks the controls for the chosen switch row, then reloads their values. The row must already
// be the combo's current one, because InitVideoParameters asks the combo for its row and does not
// get this argument. Row -1, which a combo reports when it is cleared, changes nothing.
void CCDVideoPage::OnSwitchDayNight_Video(int row) {
    if (row == -1) {
        return;
    }
    const Ui_CCDParamClass& ui = *m_ui;
    EnableForSwitch(ui.m_pcomboBox_Switch_Video, row, [this](bool on) { SetVideoParamPageEnable(on); },
                    {
                        {CCDSetRule::ISP_GAIN_LEVEL, {ui.m_pLabelGain, ui.m_pSliderGain}},
                        {CCDSetRule::ISP_BRIGHTNESS_LEVEL, {ui.m_pLabelBrightness, ui.m_pSliderBrightness}},
                        {CCDSetRule::ISP_CONTRAST_LEVEL, {ui.m_pLabelContrast, ui.m_pSliderContrast}},
                        {CCDSetRule::ISP_SHARPNESS_LEVEL, {ui.m_pLabelSharpness, ui.m_pSliderSharpness}},
                        {CCDSetRule::ISP_GRAY_LEVEL, {ui.m_pLabelGray, ui.m_pcomboBoxGray}},
                        {CCDSetRule::ISP_LIGHT_INHIBIT_ENABLE, {ui.m_pCheckBoxLightInhibit}},
                        {CCDSetRule::ISP_LIGHT_INHIBIT_LEVEL, {ui.m_pSliderLightInhibit}},
                    });
    // Runs after EnableForSwitch because it refines the enabled state of the gain and Smart IR
    // controls, which the switch has just set as a block.
    InitVideoParameters();
    // InitVideoParameters enables the Smart IR mode and level by the stored on/off bit alone. If
    // the switch row has locked the check box, that would leave the two editable under a locked
    // parent, so they are locked again here.
    if (!ui.m_pCheckBoxSmartIR->isEnabled() && !ui.m_pCheckBoxSmartIR->isHidden()) {
        ui.m_pcomboBoxSmartIR->setEnabled(false);
        ui.m_pSliderSmartIR->setEnabled(false);
    }
}

// Same sequence as for the video switch: the enabled state first, then InitWhiteBalance, which
// reads the set of the combo's current row and decides which gain rows are visible.
void CCDVideoPage::OnSwitchDayNight_WhiteBalance(int row) {
    if (row == -1) {
        return;
    }
    const Ui_CCDParamClass& ui = *m_ui;
    EnableForSwitch(
        ui.m_pcomboBox_Switch_WhiteBalance, row, [this](bool on) { SetWhiteBalancePageEnable(on); },
        {
            {CCDSetRule::ISP_WHITE_BALANCE_RGAIN, {ui.m_plabelWhiteBalanceRGain, ui.m_pSliderWhiteBalanceRGain}},
            {CCDSetRule::ISP_WHITE_BALANCE_BGAIN, {ui.m_plabelWhiteBalanceBGain, ui.m_pSliderWhiteBalanceBGain}},
            {CCDSetRule::ISP_WHITE_BALANCE_MODE,
             {ui.m_pLabelWhiteBalanceMode, ui.m_pComboBoxWhiteBalanceMode, ui.m_pLabelWhiteBalanceMode_B,
              ui.m_pComboBoxWhiteBalanceMode_B}},
        });
    InitWhiteBalance();
}

// Takes down which controls are shown, lets ApplyVideoDefaults change the record in memory, and
// redraws the form from it. The redraw covers the whole sub-page, so an edit that
// TransVideoParameters has not stored yet, such as a new gray level, goes back to the record's
// value.
void CCDVideoPage::OnBtnDefault() {
    const Ui_CCDParamClass& ui = *m_ui;
    CCDSetRule::SVideoShown shown;
    shown.brightness = !ui.m_pSliderBrightness->isHidden();
    shown.contrast = !ui.m_pSliderContrast->isHidden();
    shown.saturation = !ui.m_pSliderSaturation->isHidden();
    shown.hue = !ui.m_pSliderHue->isHidden();
    shown.sharpnessSlider = !ui.m_pSliderSharpness->isHidden();
    shown.sharpnessCombo = !ui.m_pcomboBoxSharpness->isHidden();
    shown.gain = !ui.m_pSliderGain->isHidden();
    CCDSetRule::ApplyVideoDefaults(m_state.m_struIspParam, m_state.m_channelAbility,
                                   SwitchValue(ui.m_pcomboBox_Switch_Video), shown);
    InitVideoParameters();
}

// Reads the switch at the time of the call, so the answer can change with the row. OnSharpnessType
// uses it to decide whether the slider may come back, TransVideoParameters to decide whether the
// slider's value may be stored.
bool CCDVideoPage::SharpnessFromRecord() const {
    const CameraParaChannelEntry& entry = m_state.m_channelAbility;
    if (!entry.SharpnessLevel.m_minMax.m_bCapable) {
        return false;
    }
    const NET_DVR_ISP_CAMERAPARAMCFG& record = m_state.m_struIspParam;
    return CCDSetRule::SelectSet(record, entry, SwitchValue(m_ui->m_pcomboBox_Switch_Video),
                                 CCDSetRule::ISP_SHARPNESS_LEVEL) != nullptr;
}

// Draws the sub-page from the record. Each setting asks for its own set by kind, so on one switch
// row some controls may show values of a separate set and others none. The result tells whether
// the camera has video settings to show, not whether the loading worked.
bool CCDVideoPage::InitVideoParameters() {
    Ui_CCDParamClass& ui = *m_ui;
    const CameraParaChannelEntry& entry = m_state.m_channelAbility;
    const int w = SwitchValue(ui.m_pcomboBox_Switch_Video);
    const auto setOf = [&](CCD_ISP_Support kind) {
        return CCDSetRule::SelectSet(static_cast<const NET_DVR_ISP_CAMERAPARAMCFG&>(m_state.m_struIspParam), entry, w,
                                     kind);
    };
    const NET_DVR_ISP_PARAMSET* common = &m_state.m_struIspParam.struCommonParam;
    using Base = NET_DVR_CAMERAPARAMCFG;

    CcdExpLevelRow(ui.m_pLabelBrightness, ui.m_pSliderBrightness, entry.BrightnessLevel,
                   setOf(CCDSetRule::ISP_BRIGHTNESS_LEVEL), &Base::byBrightness);
    CcdExpLevelRow(ui.m_pLabelContrast, ui.m_pSliderContrast, entry.ContrastLevel,
                   setOf(CCDSetRule::ISP_CONTRAST_LEVEL), &Base::byContrast);
    // Saturation and hue come from the common set whatever the switch row is; StoreVideo writes
    // them back without the switch value to match.
    CcdExpLevelRow(ui.m_pLabelSaturation, ui.m_pSliderSaturation, entry.SaturationLevel, common, &Base::bySaturation);
    CcdExpLevelRow(ui.m_pLabelHue, ui.m_pSliderHue, entry.HueLevel, common, &Base::byHue);

    const MinMaxElement& sharpness = entry.SharpnessLevel.m_minMax;
    if (sharpness.m_bCapable) {
        ShowWidgets({ui.m_pLabelSharpness, ui.m_pSliderSharpness}, true);
        ShowWidgets({ui.m_pLabelSharpness_2, ui.m_pcomboBoxSharpness}, false);
        ui.m_pSliderSharpness->setRange(static_cast<int>(sharpness.m_nMin), static_cast<int>(sharpness.m_nMax));
        if (const NET_DVR_ISP_PARAMSET* set = setOf(CCDSetRule::ISP_SHARPNESS_LEVEL)) {
            ui.m_pSliderSharpness->setValue(set->struBase.bySharpness);
        }
    } else {
        ShowWidgets({ui.m_pLabelSharpness, ui.m_pSliderSharpness}, false);
    }
    // Level and type are separate capabilities, so this block decides about the combo afresh,
    // after the branch above has hidden it. The current row is set by position: with the values 0
    // and 1 listed in that order, Auto is row 0 and Manual row 1, and a set function bit selects
    // Manual.
    if (entry.SharpnessType.m_bCapable) {
        ShowWidgets({ui.m_pLabelSharpness_2, ui.m_pcomboBoxSharpness}, true);
        ui.m_pcomboBoxSharpness->clear();
        AddRows(ui.m_pcomboBoxSharpness, CCDVideoRules::SharpnessTypeRows(entry.SharpnessType.m_values));
        ui.m_pcomboBoxSharpness->setCurrentIndex(
            CameraFunctionBit(common->struBase.byFunctionBits, kCameraSharpnessTypeBit) ? 1 : 0);
    } else {
        ShowWidgets({ui.m_pLabelSharpness_2, ui.m_pcomboBoxSharpness}, false);
    }

    CcdExpLevelRow(ui.m_pLabelGain, ui.m_pSliderGain, entry.GainLevel, setOf(CCDSetRule::ISP_GAIN_LEVEL),
                   &Base::byGain);
    // Has the last word on the gain controls after the switch has enabled or disabled them. Two
    // conditions must both hold: on the night row (w is 1) the camera must support a separate
    // gain, and the stored day/night filter type must leave the gain adjustable. With w at 0 or -1
    // only the second one counts.
    if (entry.GainLevel.m_bCapable) {
        // The night row of a scheduled switch keeps a gain the camera does
        // not hold apart locked, as the switch left it.
        const bool switchAllows = w != 1 || AnalyzeISP(CCDSetRule::ISP_GAIN_LEVEL);
        const bool adjustable =
            switchAllows && CCDVideoRules::GainAdjustable(entry, common->struBase.byDayNightFilterType);
        ui.m_pLabelGain->setEnabled(adjustable);
        ui.m_pSliderGain->setEnabled(adjustable);
    }

    if (entry.GrayLevel.m_bCapable) {
        ShowWidgets({ui.m_pLabelGray, ui.m_pcomboBoxGray}, true);
        ui.m_pcomboBoxGray->clear();
        AddRows(ui.m_pcomboBoxGray, CCDVideoRules::GrayLevelRows(entry.GrayLevel.m_values));
        const NET_DVR_ISP_PARAMSET* set = setOf(CCDSetRule::ISP_GRAY_LEVEL);
        // A stored level without a matching row gives -1 and an empty selection. The combo then
        // reports -1 on the way back and the stored level survives, where falling back to row 0
        // would overwrite it.
        ui.m_pcomboBoxGray->setCurrentIndex(
            set != nullptr ? ui.m_pcomboBoxGray->findData(static_cast<int>(set->struBase.byGrayLevel)) : -1);
    } else {
        ShowWidgets({ui.m_pLabelGray, ui.m_pcomboBoxGray}, false);
    }

    const SmartIR& smartIr = entry.SmartIR;
    const bool smartIrOn = CameraFunctionBit(common->struBase.byFunctionBits, kCameraSmartIrBit);
    // The on/off bit only enables or disables the mode and level controls; whether they are
    // visible is settled below by their own capabilities.
    if (smartIr.Range.m_bCapable) {
        ui.m_pCheckBoxSmartIR->show();
        ui.m_pCheckBoxSmartIR->setChecked(smartIrOn);
        for (QWidget* widget : std::initializer_list<QWidget*>{ui.m_pLabelSmartMode, ui.m_pcomboBoxSmartIR,
                                                               ui.m_pLabelSmartLevel, ui.m_pSliderSmartIR}) {
            widget->setEnabled(smartIrOn);
        }
    } else {
        ui.m_pCheckBoxSmartIR->hide();
    }
    if (smartIr.modeType.m_bCapable) {
        ShowWidgets({ui.m_pLabelSmartMode, ui.m_pcomboBoxSmartIR}, true);
        ui.m_pcomboBoxSmartIR->clear();
        AddRows(ui.m_pcomboBoxSmartIR, CCDVideoRules::SmartIrModeRows(smartIr.modeType.m_options));
        ui.m_pcomboBoxSmartIR->setCurrentIndex(
            ui.m_pcomboBoxSmartIR->findData(static_cast<int>(common->bySmartIRMode)));
    } else {
        ShowWidgets({ui.m_pLabelSmartMode, ui.m_pcomboBoxSmartIR}, false);
    }
    if (smartIr.IRDistance.m_bCapable) {
        // Mode 0 is the automatic one, which takes no level, so the slider is shown for a nonzero
        // mode only. This comes after the mode combo is filled, so it overrides any visibility
        // that a change of the combo's row has caused meanwhile.
        ShowWidgets({ui.m_pLabelSmartLevel, ui.m_pSliderSmartIR}, common->bySmartIRMode != 0);
        SliderFrom(ui.m_pSliderSmartIR, smartIr.IRDistance, common->bySmartIRLevel);
    } else {
        ShowWidgets({ui.m_pLabelSmartLevel, ui.m_pSliderSmartIR}, false);
    }

    if (entry.Illumination.m_bCapable) {
        ui.m_pCheckBoxIllumination->show();
        ui.m_pCheckBoxIllumination->setChecked(
            CameraFunctionBit(common->struBase.byFunctionBits, kCameraIlluminationBit));
    } else {
        ui.m_pCheckBoxIllumination->hide();
    }

    const LightInhibit& inhibit = entry.LightInhibit;
    // The check box and its level are looked up as two kinds, because the camera may keep one of
    // them in a separate set and not the other. Without a set for the check box, its tick stays as
    // it was.
    if (inhibit.m_bCapable) {
        ui.m_pCheckBoxLightInhibit->show();
        if (const NET_DVR_ISP_PARAMSET* set = setOf(CCDSetRule::ISP_LIGHT_INHIBIT_ENABLE)) {
            ui.m_pCheckBoxLightInhibit->setChecked(
                CameraFunctionBit(set->struBase.byFunctionBits, kCameraLightInhibitBit));
        }
        CcdExpLevelRow(ui.m_pLaberLightInhibit, ui.m_pSliderLightInhibit, inhibit.level,
                       setOf(CCDSetRule::ISP_LIGHT_INHIBIT_LEVEL), &Base::byLightInhibitLevel);
    } else {
        ShowWidgets({ui.m_pCheckBoxLightInhibit, ui.m_pLaberLightInhibit, ui.m_pSliderLightInhibit}, false);
    }
    return CCDVideoRules::VideoPresent(entry);
}

// Takes a snapshot of the controls for StoreVideo, which changes the record in memory; sending it
// is left to the page. The result is true in every case, also when nothing was shown and so
// nothing changed.
bool CCDVideoPage::TransVideoParameters() {
    const Ui_CCDParamClass& ui = *m_ui;
    CCDVideoRules::SVideoForm form;
    form.brightness = CcdExpSliderControl(ui.m_pSliderBrightness);
    form.contrast = CcdExpSliderControl(ui.m_pSliderContrast);
    form.saturation = CcdExpSliderControl(ui.m_pSliderSaturation);
    form.hue = CcdExpSliderControl(ui.m_pSliderHue);
    form.sharpness = CcdExpSliderControl(ui.m_pSliderSharpness);
    form.sharpnessLoaded = SharpnessFromRecord();
    // The type travels as a row position, not as item data, matching the way InitVideoParameters
    // selects the row.
    form.sharpnessType = {!ui.m_pcomboBoxSharpness->isHidden(), ui.m_pcomboBoxSharpness->currentIndex()};
    form.gain = CcdExpSliderControl(ui.m_pSliderGain);
    form.grey = CcdExpComboControl(ui.m_pcomboBoxGray);
    form.smartIr = CcdExpCheckControl(ui.m_pCheckBoxSmartIR);
    form.smartIrMode = CcdExpComboControl(ui.m_pcomboBoxSmartIR);
    form.smartIrLevel = CcdExpSliderControl(ui.m_pSliderSmartIR);
    form.illumination = CcdExpCheckControl(ui.m_pCheckBoxIllumination);
    form.lightInhibit = CcdExpCheckControl(ui.m_pCheckBoxLightInhibit);
    form.lightInhibitLevel = CcdExpSliderControl(ui.m_pSliderLightInhibit);
    // A filter-type list without a row leaves the stored type in force.
    const QVariant filter = ui.m_pComboBoxDayNightFilterMode->currentData();
    form.filterType =
        filter.isValid() ? filter.toInt() : m_state.m_struIspParam.struCommonParam.struBase.byDayNightFilterType;
    // The filter type goes along because it decides whether the gain is stored. Taking it from the
    // combo lets a filter choice that is not in the record yet count already.
    CCDVideoRules::StoreVideo(m_state.m_struIspParam, m_state.m_channelAbility,
                              SwitchValue(ui.m_pcomboBox_Switch_Video), form);
    return true;
}

// Hiding the slider does not drop its value: StoreVideo writes the sharpness level whenever the
// record has a set for it, shown or not. Index -1, as reported when the combo is cleared for
// refilling, matches neither branch.
void CCDVideoPage::OnSharpnessType(int index) {
    if (index == 1) {
        ShowWidgets({m_ui->m_pLabelSharpness, m_ui->m_pSliderSharpness}, false);
    } else if (index == 0 && SharpnessFromRecord()) {
        // A camera that lists the type without a level has no slider to give
        // back.
        ShowWidgets({m_ui->m_pLabelSharpness, m_ui->m_pSliderSharpness}, true);
    }
}

bool CCDVideoPage::InitWhiteBalance() {
    Ui_CCDParamClass& ui = *m_ui;
    const WhiteBalance& balance = m_state.m_channelAbility.WhiteBalance;
    const int w = SwitchValue(ui.m_pcomboBox_Switch_WhiteBalance);
    const auto setOf = [&](CCD_ISP_Support kind) {
        return CCDSetRule::SelectSet(static_cast<const NET_DVR_ISP_CAMERAPARAMCFG&>(m_state.m_struIspParam),
                                     m_state.m_channelAbility, w, kind);
    };
    // Clearing may report row -1 to OnWhiteModeChanged, which hides the gains for the moment; the
    // code below sets their visibility again.
    ui.m_pComboBoxWhiteBalanceMode->clear();
    ui.m_pComboBoxWhiteBalanceMode_B->clear();
    int selected = -1;
    if (balance.WhiteBalanceMode.m_values.empty()) {
        ShowWidgets({ui.m_pLabelWhiteBalanceMode, ui.m_pComboBoxWhiteBalanceMode, ui.m_pLabelWhiteBalanceMode_B,
                     ui.m_pComboBoxWhiteBalanceMode_B},
                    false);
    } else {
        FillExposureCombo(ui.m_pComboBoxWhiteBalanceMode,
                          CCDVideoRules::WhiteBalanceModeRows(balance.WhiteBalanceMode.m_values));
        // The second mode combo is hidden in both branches, so TransWhiteBalance passes it on as
        // not shown and it has no effect on the stored mode.
        ShowWidgets({ui.m_pLabelWhiteBalanceMode_B, ui.m_pComboBoxWhiteBalanceMode_B}, false);
        ShowWidgets({ui.m_pLabelWhiteBalanceMode, ui.m_pComboBoxWhiteBalanceMode}, true);
        const NET_DVR_ISP_PARAMSET* set = setOf(CCDSetRule::ISP_WHITE_BALANCE_MODE);
        selected = set != nullptr
                       ? ui.m_pComboBoxWhiteBalanceMode->findData(static_cast<int>(set->struBase.byWhiteBalanceMode))
                       : -1;
        ui.m_pComboBoxWhiteBalanceMode->setCurrentIndex(selected);
    }
    // Gains apply to the manual mode alone. Without a mode list, or with a stored mode that has no
    // row, selected is -1 and manual is false, so both gain rows end up hidden.
    const bool manual =
        selected >= 0 && ui.m_pComboBoxWhiteBalanceMode->itemData(selected).toInt() == kCameraManualWhiteBalance;
    using Base = NET_DVR_CAMERAPARAMCFG;
    // Kept in a member because OnWhiteModeChanged needs it later, when the user picks another
    // mode.
    m_bRGainSupported = balance.WhiteBalanceModeRGain.m_bCapable;
    CcdExpLevelRow(ui.m_plabelWhiteBalanceRGain, ui.m_pSliderWhiteBalanceRGain, balance.WhiteBalanceModeRGain,
                   setOf(CCDSetRule::ISP_WHITE_BALANCE_RGAIN), &Base::byWhiteBalanceRGain);
    // Must follow CcdExpLevelRow, which shows the row for a capable camera whatever the mode is.
    // With a capable red gain and an automatic mode, that call shows the row and this one hides it
    // again, with its range and value already loaded.
    ShowWidgets({ui.m_plabelWhiteBalanceRGain, ui.m_pSliderWhiteBalanceRGain}, m_bRGainSupported && manual);
    m_bBGainSupported = balance.WhiteBalanceModeBGain.m_bCapable;
    CcdExpLevelRow(ui.m_plabelWhiteBalanceBGain, ui.m_pSliderWhiteBalanceBGain, balance.WhiteBalanceModeBGain,
                   setOf(CCDSetRule::ISP_WHITE_BALANCE_BGAIN), &Base::byWhiteBalanceBGain);
    ShowWidgets({ui.m_plabelWhiteBalanceBGain, ui.m_pSliderWhiteBalanceBGain}, m_bBGainSupported && manual);
    // Selecting the mode further up may have run the slot while the two support flags still held
    // the values of an earlier load. Setting the same row again sends no signal, so the slot is
    // called directly, now with the current flags.
    if (selected >= 0) {
        ui.m_pComboBoxWhiteBalanceMode->setCurrentIndex(selected);
        OnWhiteModeChanged(selected);
    }
    return CCDVideoRules::WhiteBalancePresent(m_state.m_channelAbility);
}

// Gain sliders are hidden outside the manual mode and hidden controls are not stored, so switching
// to an automatic mode leaves the gains of the last manual setting in the record.
bool CCDVideoPage::TransWhiteBalance() {
    const Ui_CCDParamClass& ui = *m_ui;
    CCDVideoRules::SWhiteBalanceForm form;
    form.mode = CcdExpComboControl(ui.m_pComboBoxWhiteBalanceMode);
    form.modeB = CcdExpComboControl(ui.m_pComboBoxWhiteBalanceMode_B);
    form.redGain = CcdExpSliderControl(ui.m_pSliderWhiteBalanceRGain);
    form.blueGain = CcdExpSliderControl(ui.m_pSliderWhiteBalanceBGain);
    CCDVideoRules::StoreWhiteBalance(m_state.m_struIspParam, m_state.m_channelAbility,
                                     SwitchValue(ui.m_pcomboBox_Switch_WhiteBalance), form);
    return true;
}

void CCDVideoPage::OnWhiteBalanceChanged(int index) { OnWhiteModeChanged(index); }

// An index of -1 gives invalid item data and counts as not manual, which hides both gains. The
// support flags must have been set by InitWhiteBalance; before its first run they are false and no
// gain is shown.
void CCDVideoPage::OnWhiteModeChanged(int index) {
    Ui_CCDParamClass& ui = *m_ui;
    const QVariant data = ui.m_pComboBoxWhiteBalanceMode->itemData(index);
    const bool manual = data.isValid() && data.toInt() == kCameraManualWhiteBalance;
    ShowWidgets({ui.m_plabelWhiteBalanceRGain, ui.m_pSliderWhiteBalanceRGain}, manual && m_bRGainSupported);
    ShowWidgets({ui.m_plabelWhiteBalanceBGain, ui.m_pSliderWhiteBalanceBGain}, manual && m_bBGainSupported);
}

// Shows the level slider for manual (1) and hides it for automatic (0). No row, or another mode
// value, leaves the slider as it is.
void CCDVideoPage::OnSmartIRModeChanged(int index) {
    const QVariant data = m_ui->m_pcomboBoxSmartIR->itemData(index);
    if (index < 0 || !data.isValid()) {
        return;
    }
    const int mode = data.toInt();
    if (mode == 0 || mode == 1) {
        ShowWidgets({m_ui->m_pLabelSmartLevel, m_ui->m_pSliderSmartIR}, mode == 1);
    }
}

// Reads the check box itself and ignores the state passed in. The controls are disabled but not
// hidden, so their mode and level are still stored while Smart IR is off and are there again when
// it is switched back on.
void CCDVideoPage::OnSmartIRChanged(int) {
    const Ui_CCDParamClass& ui = *m_ui;
    if (!!ui.m_pCheckBoxSmartIR->isHidden()) {
        return;
    }
    const bool on = ui.m_pCheckBoxSmartIR->isChecked();
    for (QWidget* widget : {static_cast<QWidget*>(ui.m_pLabelSmartMode), static_cast<QWidget*>(ui.m_pcomboBoxSmartIR),
                            static_cast<QWidget*>(ui.m_pLabelSmartLevel), static_cast<QWidget*>(ui.m_pSliderSmartIR)}) {
        widget->setEnabled(on);
    }
}

// The slider needs more than a ticked box: a camera may offer highlight compensation as a plain
// on/off setting without a level.
void CCDVideoPage::OnCheckLightInhibit() {
    const Ui_CCDParamClass& ui = *m_ui;
    const bool level = ui.m_pCheckBoxLightInhibit->isVisible() && ui.m_pCheckBoxLightInhibit->isChecked() &&
                       m_state.m_channelAbility.LightInhibit.level.m_bCapable;
    ShowWidgets({ui.m_pSliderLightInhibit, ui.m_pLaberLightInhibit}, level);
}

}  // namespace YKConfig
