/*
 * Moves a dome camera's low-light, focus, infrared and exposure settings between the stored
 * structures in the shared page state and the widgets of the camera parameter form. The Init
 * methods show what the camera's ability declares, fill it and select the stored values; their
 * result tells whether the sub-page has something to offer. The change slots then adapt the
 * dependent controls to the mode picked, and the Trans methods gather the controls into forms that
 * CCDDomeRules writes back to the state. Visibility carries the meaning between these steps: a
 * control that is off screen is read as no value. CheckDomeFields tests typed numbers against the
 * validators the fills installed, so it relies on those fills having run.
 */
#include "image/CCDDomePage.h"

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
#include "image/CCDDomeRules.h"
#include "image/CCDExposureRules.h"
#include "preview/CPreviewWndMgr.h"
#include "preview/CStreamPreviewWnd.h"
#include "request/CCapabilityApp.h"
#include "ui_CCDParam.h"

namespace YKConfig {

namespace {

// A stored value without a row makes findData return -1, and setCurrentIndex(-1) leaves the list
// without a current row. DomeComboValue then reports no value instead of whichever row happens to
// come first.
void DomeSelect(QComboBox* combo, int stored) { combo->setCurrentIndex(combo->findData(stored)); }

// The table function answers false for a value it has no row for. Such a value is left out of the
// list, so a list can end up shorter than what the camera declares.
void DomeAddRow(QComboBox* combo, bool (*table)(int, CCDDomeRules::SRow&), int value) {
    CCDDomeRules::SRow row;
    if (table(value, row)) {
        combo->addItem(row.text, row.value);
    }
}

// The current row's value of a list that is on screen; none while it is not
// or has no current row.
std::optional<int> DomeComboValue(const QComboBox* combo) {
    // isVisible() also needs every parent up to the window to be visible. A list on a sub-page
    // that is not showing therefore counts as absent, even when nothing hid the list itself.
    if (!combo->isVisible()) {
        return std::nullopt;
    }
    // Without a current row the data is an invalid QVariant, and toInt() on it would give 0. Since
    // 0 is a real mode in several of these lists, the two cases have to be told apart here.
    const QVariant data = combo->currentData();
    if (!data.isValid()) {
        return std::nullopt;
    }
    return data.toInt();
}

// Uses the same visibility rule as DomeComboValue, so typed fields and lists can feed one form
// side by side.
std::optional<int> DomeFieldValue(const QLineEdit* field) {
    if (!field->isVisible()) {
        return std::nullopt;
    }
    return CCDDomeRules::FieldNumber(field->text());
}

}  // namespace

CCDDomePage::CCDDomePage(CCDPageState& state) : CCDSubPage(state) {}

CCDDomePage::~CCDDomePage() = default;

// InitDomeAeMode calls this with false, and ExposureModeChanged with the answer for the chosen
// mode. The flag can only take the control away: an iris the camera does not declare stays hidden
// whatever is passed. Each showing refills the list and selects the stored iris, so a choice not
// yet written to the state is dropped.
void CCDDomePage::DisplayIris(bool hide) {
    Ui_CCDParamClass& ui = *m_ui;
    const IrisSet& iris = m_state.m_channelAbility.AutoExposureMode.IrisSet;
    if (hide || !iris.m_bCapable) {
        ShowWidgets({ui.labelIrisSet, ui.combIrisSet}, false);
        return;
    }
    ShowWidgets({ui.labelIrisSet, ui.combIrisSet}, true);
    ui.combIrisSet->clear();
    AddRows(ui.combIrisSet, CCDExposureRules::DomeIrisRows(iris.IrisValueSet.m_values, iris.Multiple));
    ui.combIrisSet->setCurrentIndex(ui.combIrisSet->findData(m_state.m_struAeMode.iIrisSet));
}

// Follows the same hide and refill pattern as DisplayIris. The codes offered depend on the video
// standard as well as on the ability, which is why they are worked out anew on each showing.
void CCDDomePage::DisplayShutter(bool hide) {
    Ui_CCDParamClass& ui = *m_ui;
    const ShutterSet& shutters = m_state.m_channelAbility.AutoExposureMode.ShutterSet;
    if (hide || !shutters.m_bCapable) {
        ShowWidgets({ui.labelShutter, ui.combShutter}, false);
        return;
    }
    ShowWidgets({ui.labelShutter, ui.combShutter}, true);
    ui.combShutter->clear();
    for (int code : CCDExposureRules::DomeShutterCodes(shutters, ExposureNtsc())) {
        AddShutterSet(code);
    }
    ui.combShutter->setCurrentIndex(ui.combShutter->findData(static_cast<int>(m_state.m_struAeMode.byShutterSet)));
}

// A code the rules have no row for is passed over. If the stored shutter is such a code, the list
// shows no current row.
void CCDDomePage::AddShutterSet(int code) {
    CCDExposureRules::SRow row;
    if (CCDExposureRules::DomeShutterRow(code, &row)) {
        m_ui->combShutter->addItem(row.text, row.value);
    }
}

// The gain has two presentations that take turns: a field to type in when the camera gives a
// minimum and maximum, a list when it gives separate values. A declared range wins when both are
// present. TransAutoExposure finds out which one is in use by asking whether the field is on
// screen.
void CCDDomePage::DisplayGain(bool hide) {
    Ui_CCDParamClass& ui = *m_ui;
    const GainSet& gain = m_state.m_channelAbility.AutoExposureMode.GainSet;
    if (hide || !gain.m_bCapable) {
        ShowWidgets({ui.labelGainSet, ui.lineEditGainSet, ui.labelGainSet_2, ui.combGainSet}, false);
        return;
    }
    const MinMaxElement& range = gain.GainValueSet.m_minMax;
    if (range.m_bCapable) {
        ShowWidgets({ui.labelGainSet, ui.lineEditGainSet}, true);
        ShowWidgets({ui.labelGainSet_2, ui.combGainSet}, false);
        // Emptied although it is hidden, so that no rows from an earlier fill remain behind the
        // typed field.
        ui.combGainSet->clear();
        const int minimum = static_cast<int>(range.m_nMin);
        const int maximum = static_cast<int>(range.m_nMax);
        ui.lineEditGainSet->setToolTip(CCDExposureRules::DomeGainTip(minimum, maximum));
        ui.lineEditGainSet->setValidator(new CIntValidator(minimum, maximum, m_page));
        ui.lineEditGainSet->setText(QString::number(m_state.m_struAeMode.iGainSet));
    } else if (gain.GainValueSet.m_range.m_bCapable) {
        ShowWidgets({ui.labelGainSet, ui.lineEditGainSet}, false);
        ShowWidgets({ui.labelGainSet_2, ui.combGainSet}, true);
        ui.combGainSet->clear();
        AddRows(ui.combGainSet, CCDExposureRules::DomeGainRows(gain.GainValueSet.m_range.m_values, gain.Multiple));
        ui.combGainSet->setCurrentIndex(ui.combGainSet->findData(m_state.m_struAeMode.iGainSet));
    }
}

// Asks whether the operator can actually see the widget, parents included. The Trans methods and
// CheckDomeFields use it so that both agree on which controls count.
bool CCDDomePage::DomeOnScreen(const QWidget* widget) { return widget->isVisible(); }

// Looks only at the widget's own hidden flag. For a widget on a sub-page that is not current, this
// can be true while DomeOnScreen is false.
bool CCDDomePage::DomeNotHidden(const QWidget* widget) { return !widget->isHidden(); }

// Refilling changes the current row several times: clear() takes it to -1, the first row added
// usually makes it 0, and the selection at the end sets the stored one. A slot connected to the
// list has to cope with all of these, not just with the operator's own choice.
void CCDDomePage::DomeFillCombo(QWidget* label, QComboBox* combo, const CCDDomeRules::Rows& rows, int stored) {
    ShowWidgets({label, combo}, true);
    combo->clear();
    for (const CCDDomeRules::SRow& row : rows) {
        combo->addItem(row.text, row.value);
    }
    DomeSelect(combo, stored);
}

// The bounds passed here do double duty: they limit typing through the validator, and
// CheckDomeFields reads them back from it later.
void CCDDomePage::DomeFillField(QWidget* label, QLineEdit* field, const QString& tip, int bottom, int top, int stored) {
    ShowWidgets({label, field}, true);
    // The tip is also the message CheckDomeFields hands on when it refuses the field, so it should
    // name the permitted range.
    field->setToolTip(tip);
    // A refill takes the field's own validator to the new range instead of
    // piling up one per fill.
    auto* own = qobject_cast<QIntValidator*>(const_cast<QValidator*>(field->validator()));
    // Only a validator belonging to the page, as one made by an earlier fill does, has its range
    // changed. Any other is replaced and left untouched. The parent matters because QLineEdit does
    // not take ownership of its validator; the page deletes it.
    if (own != nullptr && own->parent() == m_page) {
        own->setRange(bottom, top);
    } else {
        field->setValidator(new CIntValidator(bottom, top, m_page));
    }
    field->setText(QString::number(stored));
}

void CCDDomePage::AddLowLightMode(int value) {
    DomeAddRow(m_ui->combLowLightMode, &CCDDomeRules::LowLightModeRow, value);
}

void CCDDomePage::AddLowLightLevel(int level) {
    DomeAddRow(m_ui->combLowLightLevel, &CCDDomeRules::LowLightLevelRow, level);
}

void CCDDomePage::AddFocusMode(int value) { DomeAddRow(m_ui->combFocusMode, &CCDDomeRules::FocusModeRow, value); }

void CCDDomePage::AddAutoFocusMode(int value) {
    DomeAddRow(m_ui->combAutoFocusMode, &CCDDomeRules::AutoFocusModeRow, value);
}

void CCDDomePage::AddMinFocusDistance(int centimetres) {
    DomeAddRow(m_ui->combMinFocusDistance, &CCDDomeRules::MinFocusDistanceRow, centimetres);
}

void CCDDomePage::AddInfraredCorrect(int value) {
    DomeAddRow(m_ui->combIrCorrect, &CCDDomeRules::InfraredCorrectRow, value);
}

void CCDDomePage::AddExposureMode(int value) {
    DomeAddRow(m_ui->combExposureMode, &CCDDomeRules::ExposureModeRow, value);
}

// The result is true when the mode, the level or both are offered. The two are declared
// separately, so a camera may show a level without a mode list.
bool CCDDomePage::InitDomeLowLight() {
    Ui_CCDParamClass& ui = *m_ui;
    const auto& lowLight = m_state.m_channelAbility.LowLightLimit;
    bool shown = false;
    if (lowLight.LowLightLimitEnabled.m_bCapable) {
        // The sub-page can be filled more than once, and a second connection would run the slot
        // twice for each change. Connecting before the rows are added lets the fill itself trigger
        // LightModeChanged, which brings the level's enabled state into line with the stored mode.
        if (!m_bLowLightConnected) {
            connect(ui.combLowLightMode, static_cast<void (QComboBox::*)(int)>(&QComboBox::currentIndexChanged), this,
                    &CCDDomePage::LightModeChanged);
            m_bLowLightConnected = true;
        }
        ShowWidgets({ui.labelLowLightMode, ui.combLowLightMode}, true);
        ui.combLowLightMode->clear();
        for (int value : lowLight.LowLightLimitEnabled.m_values) {
            AddLowLightMode(value);
        }
        DomeSelect(ui.combLowLightMode, m_state.m_struLowLight.byLowLightLimit);
        shown = true;
    } else {
        ShowWidgets({ui.labelLowLightMode, ui.combLowLightMode}, false);
    }
    if (!lowLight.LowLightLimitLevel.m_bCapable) {
        ShowWidgets({ui.labelLowLightLevel, ui.combLowLightLevel}, false);
        return shown;
    }
    ShowWidgets({ui.labelLowLightLevel, ui.combLowLightLevel}, true);
    ui.combLowLightLevel->clear();
    for (int level : lowLight.LowLightLimitLevel.m_values) {
        AddLowLightLevel(level);
    }
    DomeSelect(ui.combLowLightLevel, m_state.m_struLowLight.byLowLightLimitLevel);
    return true;
}

// Keeps the level usable only while it has an effect. Choosing the row with data 1 enables the
// label and list, and the row with data 0 greys them out but leaves them visible.
void CCDDomePage::LightModeChanged(int index) {
    const QVariant data = m_ui->combLowLightMode->itemData(index);
    // clear() during a refill reports index -1. Returning here keeps the level's state until a
    // real row is current.
    if (index < 0 || !data.isValid()) {
        return;
    }
    const int mode = data.toInt();
    // A mode other than 0 or 1 changes nothing, so the level stays as the last known mode left it.
    if (mode == 0 || mode == 1) {
        m_ui->labelLowLightLevel->setEnabled(mode == 1);
        m_ui->combLowLightLevel->setEnabled(mode == 1);
    }
}

// DomeComboValue looks at visibility and not at the enabled state, which is what lets a greyed-out
// level still be read.
bool CCDDomePage::TransLowLight() {
    // The level goes back while the slow shutter is off too: it is only
    // disabled then, and keeps what the operator chose.
    CCDDomeRules::StoreLowLight({DomeComboValue(m_ui->combLowLightMode), DomeComboValue(m_ui->combLowLightLevel)},
                                m_state.m_struLowLight);
    return true;
}

// Each group is shown or hidden on its own, and the result is true as soon as one of them is
// offered.
bool CCDDomePage::InitDomeFocus() {
    Ui_CCDParamClass& ui = *m_ui;
    const auto& focus = m_state.m_channelAbility.FocusMode;
    const auto& zoom = m_state.m_channelAbility.ZoomPara;
    bool shown = false;
    if (focus.FocusModeSet.m_bCapable) {
        ShowWidgets({ui.labelFocusMode, ui.combFocusMode}, true);
        ui.combFocusMode->clear();
        for (int value : focus.FocusModeSet.m_values) {
            AddFocusMode(value);
        }
        DomeSelect(ui.combFocusMode, m_state.m_struFocusMode.byFocusMode);
        shown = true;
    } else {
        ShowWidgets({ui.labelFocusMode, ui.combFocusMode}, false);
    }
    // The automatic focus choice belongs to focus mode 0. With a stored mode of 1 it stays hidden
    // even if the camera declares it. The test uses the stored mode and comes after the focus list
    // is filled, so it settles the matter whatever the changes of row during that fill did.
    if (focus.FocusModeSet.m_bCapable && focus.AFModeChoose.m_bCapable && m_state.m_struFocusMode.byFocusMode == 0) {
        ShowWidgets({ui.labelAutoFocusMode, ui.combAutoFocusMode}, true);
        ui.combAutoFocusMode->clear();
        for (int value : focus.AFModeChoose.m_values) {
            AddAutoFocusMode(value);
        }
        DomeSelect(ui.combAutoFocusMode, m_state.m_struFocusMode.byAutoFocusMode);
        shown = true;
    } else {
        ShowWidgets({ui.labelAutoFocusMode, ui.combAutoFocusMode}, false);
    }
    if (focus.MinFocusDistance.m_bCapable) {
        ShowWidgets({ui.labelMinFocusDistance, ui.combMinFocusDistance}, true);
        ui.combMinFocusDistance->clear();
        for (int value : focus.MinFocusDistance.m_values) {
            AddMinFocusDistance(value);
        }
        DomeSelect(ui.combMinFocusDistance, m_state.m_struFocusMode.wMinFocusDistance);
        shown = true;
    } else {
        ShowWidgets({ui.labelMinFocusDistance, ui.combMinFocusDistance}, false);
    }
    // Both speeds go through one loop, so their handling cannot drift apart. QT_TR_NOOP only marks
    // the texts for translation; the lookup happens in tr() inside the loop, before the range is
    // put in.
    const struct {
        const MinMaxElement& range;
        QWidget* label;
        QLineEdit* field;
        const char* tip;
        int stored;
    } speeds[] = {
        {focus.ZoomSpeedLevel, ui.labelZoomSpeedLevel, ui.lineEditZoomSpeedLevel,
         QT_TR_NOOP("Zoom speed level range from %1 to %2"), m_state.m_struFocusMode.byZoomSpeedLevel},
        {focus.FocusSpeedLevel, ui.labelFocusSpeedLevel, ui.lineEditFocusSpeedLevel,
         QT_TR_NOOP("Focus speed level range from %1 to %2"), m_state.m_struFocusMode.byFocusSpeedLevel},
    };
    for (const auto& speed : speeds) {
        if (!speed.range.m_bCapable) {
            ShowWidgets({speed.label, speed.field}, false);
            continue;
        }
        const int bottom = static_cast<int>(speed.range.m_nMin);
        const int top = static_cast<int>(speed.range.m_nMax);
        DomeFillField(speed.label, speed.field, tr(speed.tip).arg(bottom).arg(top), bottom, top, speed.stored);
        shown = true;
    }
    if (zoom.OpticalZoom.m_bCapable) {
        // The size test also makes front() valid. With optical values {20} and a digital list, the
        // single 20 and that list together make the limit rows; with {20, 30} each list gets its
        // own plain number rows further down.
        if (zoom.OpticalZoom.m_values.size() == 1 && zoom.DigitalZoom.m_bCapable) {
            // A lens with one optical zoom offers its total zoom instead.
            ShowWidgets({ui.labelOpticalZoom, ui.combOpticalZoom}, false);
            ui.labelDigitalZoom->setText(tr("Zoom Limit:"));
            DomeFillCombo(ui.labelDigitalZoom, ui.combDigitalZoom,
                          CCDDomeRules::ZoomLimitRows(zoom.OpticalZoom.m_values.front(), zoom.DigitalZoom.m_values),
                          m_state.m_struFocusMode.byDigitalZoom);
            // The digital list is complete at this point. Going on would refill it with plain
            // numbers. The optical list is hidden, so TransFocus passes no optical zoom.
            return true;
        }
        DomeFillCombo(ui.labelOpticalZoom, ui.combOpticalZoom, CCDDomeRules::NumberRows(zoom.OpticalZoom.m_values),
                      m_state.m_struFocusMode.byOpticalZoom);
        shown = true;
    } else {
        ShowWidgets({ui.labelOpticalZoom, ui.combOpticalZoom}, false);
    }
    if (zoom.DigitalZoom.m_bCapable) {
        DomeFillCombo(ui.labelDigitalZoom, ui.combDigitalZoom, CCDDomeRules::NumberRows(zoom.DigitalZoom.m_values),
                      m_state.m_struFocusMode.byDigitalZoom);
        shown = true;
    } else {
        ShowWidgets({ui.labelDigitalZoom, ui.combDigitalZoom}, false);
    }
    return shown;
}

// Redoes, for the mode now picked in the list, the choice InitDomeFocus made from the stored mode.
void CCDDomePage::FocusModeChange(int index) {
    Ui_CCDParamClass& ui = *m_ui;
    const QVariant data = ui.combFocusMode->itemData(index);
    // A row without data counts as mode 0, so an empty focus list leads to the automatic focus
    // choice when the camera has one.
    const int mode = data.isValid() ? data.toInt() : 0;
    if (mode != 0) {
        ShowWidgets({ui.labelAutoFocusMode, ui.combAutoFocusMode}, false);
        return;
    }
    const auto& choices = m_state.m_channelAbility.FocusMode.AFModeChoose;
    if (!choices.m_bCapable) {
        return;
    }
    ShowWidgets({ui.labelAutoFocusMode, ui.combAutoFocusMode}, true);
    ui.combAutoFocusMode->clear();
    for (int value : choices.m_values) {
        AddAutoFocusMode(value);
    }
    // Selects the stored choice, not the one last seen on screen. Switching to another focus mode
    // and back therefore discards an automatic focus choice that was not yet written to the state.
    DomeSelect(ui.combAutoFocusMode, m_state.m_struFocusMode.byAutoFocusMode);
}

bool CCDDomePage::TransFocus() {
    const Ui_CCDParamClass& ui = *m_ui;
    // The form is filled by position, and all seven entries have the same type. Swapping two of
    // them would still compile and would store one setting as another, so the order here must
    // match the members of the form.
    CCDDomeRules::StoreFocus({DomeComboValue(ui.combFocusMode), DomeComboValue(ui.combAutoFocusMode),
                              DomeComboValue(ui.combMinFocusDistance), DomeFieldValue(ui.lineEditZoomSpeedLevel),
                              DomeFieldValue(ui.lineEditFocusSpeedLevel), DomeComboValue(ui.combOpticalZoom),
                              DomeComboValue(ui.combDigitalZoom)},
                             m_state.m_struFocusMode);
    return true;
}

// The trigger mode and the brightness limit are shown when declared but do not count towards the
// result. Brightness, sensitivity or the control mode has to be present for it to be true.
bool CCDDomePage::InitDomeInfrared() {
    Ui_CCDParamClass& ui = *m_ui;
    const auto& infrared = m_state.m_channelAbility.IrDomeCfg;
    bool shown = false;
    if (infrared.IrBrightness.m_bCapable) {
        const int bottom = static_cast<int>(infrared.IrBrightness.m_nMin);
        const int top = static_cast<int>(infrared.IrBrightness.m_nMax);
        DomeFillField(ui.labelIrBrightness, ui.lineEditIrBrightness,
                      tr("Brightness range %1 to %2").arg(bottom).arg(top), bottom, top,
                      m_state.m_struInfrared.byIrBrightness);
        shown = true;
    } else {
        ShowWidgets({ui.labelIrBrightness, ui.lineEditIrBrightness}, false);
    }
    if (infrared.IrTrigMode.m_bCapable) {
        ShowWidgets({ui.m_pLabelIrTrigMode, ui.m_pComboBoxIrTrigMode}, true);
        ui.m_pComboBoxIrTrigMode->clear();
        // The trigger modes arrive as words, not numbers. IrTriggerRow gives each word it knows a
        // text and the number to store, and other words get no row.
        for (const std::string& word : infrared.IrTrigMode.m_options) {
            CCDDomeRules::SRow row;
            if (CCDDomeRules::IrTriggerRow(word, row)) {
                ui.m_pComboBoxIrTrigMode->addItem(row.text, row.value);
            }
        }
        DomeSelect(ui.m_pComboBoxIrTrigMode, m_state.m_struInfrared.byIrTrigMode);
    } else {
        ShowWidgets({ui.m_pLabelIrTrigMode, ui.m_pComboBoxIrTrigMode}, false);
    }
    if (infrared.IrBrightnessLimit.m_bCapable) {
        ShowWidgets({ui.m_pLabelBrightnessLimit, ui.m_pSliderBrightnessLimit}, true);
        // The range has to be set before the value, because a slider clips its value to the range
        // in force. With 0 to 99 still set, a stored 100 would end up as 99.
        ui.m_pSliderBrightnessLimit->setRange(static_cast<int>(infrared.IrBrightnessLimit.m_nMin),
                                              static_cast<int>(infrared.IrBrightnessLimit.m_nMax));
        ui.m_pSliderBrightnessLimit->setValue(m_state.m_struInfrared.byIrBrightnessLimit);
    } else {
        ShowWidgets({ui.m_pLabelBrightnessLimit, ui.m_pSliderBrightnessLimit}, false);
    }
    if (infrared.IrSensitivity.m_bCapable) {
        const int bottom = static_cast<int>(infrared.IrSensitivity.m_nMin);
        const int top = static_cast<int>(infrared.IrSensitivity.m_nMax);
        DomeFillField(ui.labelIrSensitivity, ui.lineEditIrSensitivity,
                      tr("Sensitivity range from %1 to %2").arg(bottom).arg(top), bottom, top,
                      m_state.m_struInfrared.byIrSensitivity);
        shown = true;
    } else {
        ShowWidgets({ui.labelIrSensitivity, ui.lineEditIrSensitivity}, false);
    }
    // The control mode comes last because InfraredModeChanged decides which of the rows above
    // stay. Filled earlier, its effect would be undone by the code that shows them.
    if (!infrared.IrControlMode.m_bCapable) {
        ShowWidgets({ui.labelIrControlMode, ui.combIrControlMode}, false);
        return shown;
    }
    CCDDomeRules::Rows modes;
    for (int value : infrared.IrControlMode.m_values) {
        // Unlike the other tables, this one returns a row for each value and has no way to refuse
        // one, so the list is as long as the declared values.
        modes.push_back(CCDDomeRules::IrControlModeRow(value));
    }
    DomeFillCombo(ui.labelIrControlMode, ui.combIrControlMode, modes, m_state.m_struInfrared.byIrControlMode);
    return true;
}

// Only shows and hides rows and never refills them, so a number typed before a change of mode is
// still there when its row returns.
void CCDDomePage::InfraredModeChanged(int index) {
    Ui_CCDParamClass& ui = *m_ui;
    const QVariant data = ui.combIrControlMode->itemData(index);
    if (index < 0 || !data.isValid()) {
        return;
    }
    const auto& infrared = m_state.m_channelAbility.IrDomeCfg;
    // The rules receive both the mode and what the camera declares, since a row depends on the two
    // together.
    CCDDomeRules::SInfraredRows declared;
    declared.brightness = infrared.IrBrightness.m_bCapable;
    declared.sensitivity = infrared.IrSensitivity.m_bCapable;
    declared.trigger = infrared.IrTrigMode.m_bCapable;
    declared.limit = infrared.IrBrightnessLimit.m_bCapable;
    const CCDDomeRules::SInfraredRows rows = CCDDomeRules::InfraredRowsOf(data.toInt(), declared);
    ShowWidgets({ui.labelIrBrightness, ui.lineEditIrBrightness}, rows.brightness);
    ShowWidgets({ui.labelIrSensitivity, ui.lineEditIrSensitivity}, rows.sensitivity);
    ShowWidgets({ui.m_pLabelIrTrigMode, ui.m_pComboBoxIrTrigMode}, rows.trigger);
    ShowWidgets({ui.m_pLabelBrightnessLimit, ui.m_pSliderBrightnessLimit}, rows.limit);
}

bool CCDDomePage::TranInfrared() {
    const Ui_CCDParamClass& ui = *m_ui;
    CCDDomeRules::SInfraredForm form;
    form.mode = DomeComboValue(ui.combIrControlMode);
    form.trigger = DomeComboValue(ui.m_pComboBoxIrTrigMode);
    // A slider has a value at all times, so nothing but its visibility tells whether that value
    // was offered to the operator. Off screen, the form's limit is not set.
    if (DomeOnScreen(ui.m_pSliderBrightnessLimit)) {
        form.limit = ui.m_pSliderBrightnessLimit->value();
    }
    form.brightness = DomeFieldValue(ui.lineEditIrBrightness);
    form.sensitivity = DomeFieldValue(ui.lineEditIrSensitivity);
    CCDDomeRules::StoreInfrared(form, m_state.m_struInfrared);
    return true;
}

// Iris, gain and shutter are first shown wherever the ability allows. Cameras without an exposure
// mode list keep them that way; for the others the chosen mode narrows them down.
bool CCDDomePage::InitDomeAeMode() {
    Ui_CCDParamClass& ui = *m_ui;
    const auto& exposure = m_state.m_channelAbility.AutoExposureMode;
    bool shown = false;
    // Iris, gain and shutter do not make the sub-page present; the exposure
    // mode decides below which of them stay.
    DisplayIris(false);
    DisplayGain(false);
    // Gain limit and compensation: a range gives the raw number to type, a
    // list its values scaled by the camera's Multiple.
    const struct {
        const MinMaxOrRangeElement& value;
        bool declared;
        int multiple;
        QWidget* fieldLabel;
        QLineEdit* field;
        QWidget* comboLabel;
        QComboBox* combo;
        const char* tip;
        // Each setting brings its own function for turning list values into rows, which lets one
        // loop serve both.
        CCDDomeRules::Rows (*rows)(const std::vector<int>&, int);
        int stored;
    } scaled[] = {
        {exposure.GainLimit.GainValueLimit, exposure.GainLimit.m_bCapable, exposure.GainLimit.Multiple,
         ui.labelGainLimit, ui.lineEditGainLimit, ui.labelGainLimit_2, ui.combGainLimit,
         QT_TR_NOOP("Gain limit value range from %1 to %2"), &CCDDomeRules::GainLimitRows,
         m_state.m_struAeMode.iGainLimit},
        {exposure.ExposureComp.ExposureValueComp, exposure.ExposureComp.m_bCapable, exposure.ExposureComp.Multiple,
         ui.labelExposureCompensate, ui.lineEditExposureCompenste, ui.labelExposureCompensate_2,
         ui.combExposureCompensate, QT_TR_NOOP("Exposure Compensate value range from %1 to %2"),
         &CCDDomeRules::CompensationRows, m_state.m_struAeMode.iExposureCompensate},
    };
    for (const auto& each : scaled) {
        if (!each.declared) {
            ShowWidgets({each.fieldLabel, each.field, each.comboLabel, each.combo}, false);
            continue;
        }
        // After this chain at most one of the field and the list remains shown for each setting,
        // and TransAutoExposure counts on that when it picks its source. A range wins over a list
        // when both are declared.
        if (each.value.m_minMax.m_bCapable) {
            ShowWidgets({each.comboLabel, each.combo}, false);
            const int bottom = static_cast<int>(each.value.m_minMax.m_nMin);
            const int top = static_cast<int>(each.value.m_minMax.m_nMax);
            DomeFillField(each.fieldLabel, each.field, tr(each.tip).arg(bottom).arg(top), bottom, top, each.stored);
            shown = true;
        } else if (each.value.m_range.m_bCapable) {
            ShowWidgets({each.fieldLabel, each.field}, false);
            DomeFillCombo(each.comboLabel, each.combo, each.rows(each.value.m_range.m_values, each.multiple),
                          each.stored);
            shown = true;
        } else {
            ShowWidgets({each.fieldLabel, each.field, each.comboLabel, each.combo}, false);
        }
    }
    DisplayShutter(false);
    // The level is set on the stabilisation sub-page when the camera can
    // switch stabilisation on and off there.
    const auto& stabilize = m_state.m_channelAbility.ImageStabilize;
    if (!stabilize.enable.m_bCapable && stabilize.ImageStabilizeLevel.m_bCapable) {
        const int bottom = static_cast<int>(stabilize.ImageStabilizeLevel.m_nMin);
        const int top = static_cast<int>(stabilize.ImageStabilizeLevel.m_nMax);
        DomeFillField(ui.labelImageStabilizeLevel, ui.lineEditImageStabilizeLevel,
                      tr("Image stabilize value from %1 to %2").arg(bottom).arg(top), bottom, top,
                      m_state.m_struAeMode.byImageStabilizeLevel);
        shown = true;
    } else {
        ShowWidgets({ui.labelImageStabilizeLevel, ui.lineEditImageStabilizeLevel}, false);
    }
    if (m_state.m_channelAbility.CameraIRCorrection.m_bCapable) {
        ShowWidgets({ui.labelCameraIrCorrect, ui.combIrCorrect}, true);
        ui.combIrCorrect->clear();
        for (int value : m_state.m_channelAbility.CameraIRCorrection.m_values) {
            AddInfraredCorrect(value);
        }
        DomeSelect(ui.combIrCorrect, m_state.m_struAeMode.byCameraIrCorrect);
        shown = true;
    } else {
        ShowWidgets({ui.labelCameraIrCorrect, ui.combIrCorrect}, false);
    }
    if (m_state.m_channelAbility.HighSensitivitySupport) {
        DomeFillCombo(ui.labelHighSensitivity, ui.combHighSensitivity, CCDDomeRules::HighSensitivityRows(),
                      m_state.m_struAeMode.byHighSensitivity);
        shown = true;
    } else {
        ShowWidgets({ui.labelHighSensitivity, ui.combHighSensitivity}, false);
    }
    if (m_state.m_channelAbility.InitializeLensSupport.m_bCapable) {
        DomeFillCombo(
            ui.labelInitLens, ui.combInitLens,
            CCDDomeRules::RowsOf(m_state.m_channelAbility.InitializeLensSupport.m_values, &CCDDomeRules::InitLensRow),
            m_state.m_struAeMode.byInitializeLens);
        shown = true;
    } else {
        ShowWidgets({ui.labelInitLens, ui.combInitLens}, false);
    }
    const auto& chroma = m_state.m_channelAbility.ChromaSuppress;
    if (chroma.m_bCapable) {
        const int bottom = static_cast<int>(chroma.m_nMin);
        const int top = static_cast<int>(chroma.m_nMax);
        DomeFillField(ui.labelChromaSuppress, ui.lineEditChromaSuppress,
                      tr("Chroma Suppress value from %1 to %2").arg(bottom).arg(top), bottom, top,
                      m_state.m_struAeMode.byChromaSuppress);
        shown = true;
    } else {
        ShowWidgets({ui.labelChromaSuppress, ui.lineEditChromaSuppress}, false);
    }
    // Handled after DisplayIris, DisplayGain and DisplayShutter, so that ExposureModeChanged works
    // on controls already filled and has the last word on them.
    if (!exposure.ExposureSet.m_bCapable) {
        ShowWidgets({ui.labelExposureMode, ui.combExposureMode}, false);
        return shown;
    }
    ShowWidgets({ui.labelExposureMode, ui.combExposureMode}, true);
    ui.combExposureMode->clear();
    for (int value : exposure.ExposureSet.m_values) {
        AddExposureMode(value);
    }
    DomeSelect(ui.combExposureMode, m_state.m_struAeMode.byExposureModeSet);
    return true;
}

void CCDDomePage::ExposureModeChanged(int index) {
    Ui_CCDParamClass& ui = *m_ui;
    const QVariant data = ui.combExposureMode->itemData(index);
    CCDDomeRules::SExposureControls controls;
    // Both an empty selection and a mode the rules do not know leave iris, gain and shutter as
    // they are. The checks run from left to right, so the rules are asked only about a row that
    // exists.
    if (index < 0 || !data.isValid() || !CCDDomeRules::ExposureControlsOf(data.toInt(), controls)) {
        return;
    }
    // The rules say which controls a mode uses, while the Display methods take a flag to hide,
    // hence the negations. A mode that uses the iris gives DisplayIris(false), which shows it if
    // the camera declares it. Controls that are shown start again from the stored values.
    DisplayIris(!controls.iris);
    DisplayGain(!controls.gain);
    DisplayShutter(!controls.shutter);
}

bool CCDDomePage::TransAutoExposure() {
    const Ui_CCDParamClass& ui = *m_ui;
    CCDDomeRules::SAutoExposureForm form;
    form.iris = DomeComboValue(ui.combIrisSet);
    // The field is taken when it is on screen, the list otherwise. If the mode has hidden both,
    // DomeComboValue yields no value and the gain is absent from the form. Gain limit and
    // compensation follow the same pattern.
    form.gain = DomeOnScreen(ui.lineEditGainSet) ? DomeFieldValue(ui.lineEditGainSet) : DomeComboValue(ui.combGainSet);
    form.gainLimit =
        DomeOnScreen(ui.lineEditGainLimit) ? DomeFieldValue(ui.lineEditGainLimit) : DomeComboValue(ui.combGainLimit);
    form.compensation = DomeOnScreen(ui.lineEditExposureCompenste) ? DomeFieldValue(ui.lineEditExposureCompenste)
                                                                   : DomeComboValue(ui.combExposureCompensate);
    form.mode = DomeComboValue(ui.combExposureMode);
    form.shutter = DomeComboValue(ui.combShutter);
    form.stabilizeLevel = DomeFieldValue(ui.lineEditImageStabilizeLevel);
    form.irCorrect = DomeComboValue(ui.combIrCorrect);
    form.highSensitivity = DomeComboValue(ui.combHighSensitivity);
    form.initLens = DomeComboValue(ui.combInitLens);
    // Chroma suppression travels as text, because two cases must stay distinct: not set means the
    // field was not on screen, while an empty string means the operator cleared it.
    if (DomeOnScreen(ui.lineEditChromaSuppress)) {
        form.chroma = ui.lineEditChromaSuppress->text();
    }
    // A false answer only leads to a tip at the field. The result of this method stays true, so an
    // empty chroma suppression does not count as a failure to its caller.
    if (!CCDDomeRules::StoreAutoExposure(form, m_state.m_struAeMode)) {
        CToolTip::showText(ui.lineEditChromaSuppress->mapToGlobal(QPoint(0, 0)),
                           tr("Chroma Suppress cannot be empty."));
    }
    return true;
}

// Goes through the typed fields in table order and stops at the first one refused, so the operator
// is told of one problem at a time.
bool CCDDomePage::CheckDomeFields() {
    const Ui_CCDParamClass& ui = *m_ui;
    using Width = CCDDomeRules::EFieldWidth;
    // The width follows the member the number is stored in: a byte for the speeds, brightness,
    // sensitivity, stabilisation level and chroma suppression, an int for gain, gain limit and
    // compensation. A byte holds 0 to 255 at most, whatever range the camera declares.
    const struct {
        QLineEdit* field;
        Width width;
    } fields[] = {
        {ui.lineEditZoomSpeedLevel, CCDDomeRules::kByteField},
        {ui.lineEditFocusSpeedLevel, CCDDomeRules::kByteField},
        {ui.lineEditIrBrightness, CCDDomeRules::kByteField},
        {ui.lineEditIrSensitivity, CCDDomeRules::kByteField},
        {ui.lineEditGainSet, CCDDomeRules::kIntField},
        {ui.lineEditGainLimit, CCDDomeRules::kIntField},
        {ui.lineEditExposureCompenste, CCDDomeRules::kIntField},
        {ui.lineEditImageStabilizeLevel, CCDDomeRules::kByteField},
        {ui.lineEditChromaSuppress, CCDDomeRules::kByteField},
    };
    for (const auto& each : fields) {
        QLineEdit* field = each.field;
        // The Trans methods do not read a field that is off screen, so leftover text in one must
        // not block the operator.
        if (!DomeOnScreen(field)) {
            continue;
        }
        // An empty chroma suppression is told by the save itself, which
        // keeps the stored value and sends the rest.
        if (field == ui.lineEditChromaSuppress && field->text().isEmpty()) {
            continue;
        }
        // These widest limits stand when the field has no integer validator, leaving the text
        // itself and the storage width to decide.
        int bottom = std::numeric_limits<int>::min();
        int top = std::numeric_limits<int>::max();
        if (const auto* range = qobject_cast<const QIntValidator*>(field->validator())) {
            bottom = range->bottom();
            top = range->top();
        }
        // The validator alone is not enough, because an integer validator lets unfinished input
        // stand while typing. With a range of 10 to 100, a lone 5 can remain in the field, as it
        // might still become 50.
        if (!CCDDomeRules::FieldAccepts(field->text(), bottom, top, each.width)) {
            RefuseField(m_page, field, field->toolTip());
            return false;
        }
    }
    return true;
}

}  // namespace YKConfig
