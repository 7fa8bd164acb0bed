/*
 * Moves the dehaze, stabilization, park action and remaining image settings between the page's
 * working records and its widgets. Init methods show or hide rows by what the camera's ability
 * offers and fill them from the records in the shared state; Trans methods write the widgets back
 * into those same records, and sending happens elsewhere. Whether a widget is hidden, disabled or
 * without a selection is itself data, since the way back uses it to decide which fields to leave
 * alone. Dehaze and stabilization values also depend on a switch combo that selects which set of
 * the ISP record is read and written. CheckParkAction tests the typed park values against the
 * ranges InitParkAction and the action type set up.
 */
#include "image/CCDOtherPage.h"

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
#include "image/CCDExposureRules.h"
#include "image/CCDOtherRules.h"
#include "preview/CPreviewWndMgr.h"
#include "preview/CStreamPreviewWnd.h"
#include "request/CCapabilityApp.h"
#include "ui_CCDParam.h"

namespace YKConfig {

CCDOtherPage::CCDOtherPage(CCDPageState& state) : CCDSubPage(state) {
    // InitParkAction takes off and restores this very connection, so signal, receiver and slot
    // must stay the same in both places.
    connect(m_ui->m_pComboBoxActionType, static_cast<void (QComboBox::*)(int)>(&QComboBox::currentIndexChanged), this,
            &CCDOtherPage::OnParkActionTypeChanged);
}

CCDOtherPage::~CCDOtherPage() = default;

void CCDOtherPage::SetDehazePageEnable(bool enable) {
    EnableWidgets({m_ui->combDehazeMode, m_ui->sliderDehazeLevel}, enable);
}

void CCDOtherPage::SetStbPageEnable(bool enable) {
    EnableWidgets({m_ui->m_pCBoxElecStabMode, m_ui->m_psliderElecStabLevel}, enable);
}

void CCDOtherPage::OnSwitchDayNight_Dehaze(int row) {
    // A row of -1 means the switch combo has no selection, as while it is being cleared, so there
    // is no set to show.
    if (row == -1) {
        return;
    }
    const Ui_CCDParamClass& ui = *m_ui;
    EnableForSwitch(ui.m_pcomboBox_Switch_Dehaze, row, [this](bool on) { SetDehazePageEnable(on); },
                    {
                        {CCDSetRule::ISP_DEHAZE_ENABLE, {ui.labelDehazeMode, ui.combDehazeMode}},
                        {CCDSetRule::ISP_DEHAZE_LEVEL, {ui.labelDehazeLevel, ui.sliderDehazeLevel}},
                    });
    // The fields are filled again because another switch row means another set of stored values.
    InitDehaze();
}

void CCDOtherPage::OnSwitchDayNight_Stb(int row) {
    if (row == -1) {
        return;
    }
    const Ui_CCDParamClass& ui = *m_ui;
    EnableForSwitch(ui.m_pcomboBox_Switch_Stabilization, row, [this](bool on) { SetStbPageEnable(on); },
                    {
                        {CCDSetRule::ISP_IMAGE_STABILIZE_ENABLE, {ui.m_plabelElecStabMode, ui.m_pCBoxElecStabMode}},
                        {CCDSetRule::ISP_IMAGE_STABILIZE_LEVEL, {ui.m_plabelElecStabLevel, ui.m_psliderElecStabLevel}},
                    });
    // As with dehaze, the new switch row selects another stored set, so the widgets have to be
    // filled from it.
    InitElecStabilization();
}

// Selects by device value, not by position. Without a stored value, or with one that has no row,
// nothing is selected; OtherComboValue then returns nothing and the Trans methods leave the
// record's byte as it is. A stored 3 in a list of 0 and 1 thus survives a save the user did not
// touch.
void CCDOtherPage::FillOtherCombo(QComboBox* combo, const CCDOtherRules::SOptions& rows, std::optional<int> stored) {
    combo->clear();
    // addItem is not virtual in QComboBox, so a call through the base pointer would bypass the
    // library combo's own version.
    auto* library = qobject_cast<CComboBox*>(combo);
    for (const CCDOtherRules::SOption& row : rows) {
        if (library != nullptr) {
            library->addItem(row.text, row.value);
        } else {
            combo->addItem(row.text, row.value);
        }
    }
    combo->setCurrentIndex(stored ? combo->findData(*stored) : -1);
}

// An empty row list hides both label and combo, which also takes the field out of what TransOther
// stores. The result lets InitOther tell whether anything is on show.
bool CCDOtherPage::ShowOtherRow(QWidget* label, QComboBox* combo, const CCDOtherRules::SOptions& rows, int stored) {
    FillOtherCombo(combo, rows, stored);
    const bool shown = !rows.empty();
    label->setVisible(shown);
    combo->setVisible(shown);
    return shown;
}

std::optional<int> CCDOtherPage::OtherComboValue(const QComboBox* combo) {
    const QVariant data = combo->currentIndex() < 0 ? QVariant() : combo->currentData();
    if (!data.isValid()) {
        return std::nullopt;
    }
    return data.toInt();
}

// Asks whether the widget would be visible if the page were, so it also works while the page
// itself is not on screen. A widget on a stacked sub-page that is not in front gives false, which
// isHidden() on the widget alone would not tell.
bool CCDOtherPage::OnDisplayedSubPage(const QWidget* widget) const { return widget->isVisibleTo(m_page); }

void CCDOtherPage::SetOtherValidator(QLineEdit* field, int bottom, int top) {
    // The old validator is remembered and deleted after the new one is in place, so the field
    // never points at a deleted object. Without the deletion each Init would leave one more
    // validator behind as a child of the field. One that belongs to another parent is left alone.
    const QValidator* last = field->validator();
    field->setValidator(new CIntValidator(bottom, top, field));
    if (last != nullptr && last->parent() == field) {
        delete last;
    }
}

// Level and mode are offered independently, so each is shown or hidden by itself; the result is
// true when at least one is shown.
bool CCDOtherPage::InitDehaze() {
    Ui_CCDParamClass& ui = *m_ui;
    const int w = SwitchValue(ui.m_pcomboBox_Switch_Dehaze);
    bool shown = false;
    if (CCDOtherRules::DehazeLevelOffered(m_state.m_channelAbility)) {
        const MinMaxElement& level = m_state.m_channelAbility.Dehaze.DehazeLevel;
        ui.labelDehazeLevel->show();
        ui.sliderDehazeLevel->show();
        // The range has to be set before the value, because the slider clamps a value to the range
        // it has at that moment.
        ui.sliderDehazeLevel->setRange(static_cast<int>(level.m_nMin), static_cast<int>(level.m_nMax));
        const std::optional<int> stored =
            CCDOtherRules::SwitchedValue(m_state.m_struIspParam, m_state.m_channelAbility, w,
                                         CCDSetRule::ISP_DEHAZE_LEVEL, &NET_DVR_ISP_PARAMSET::byDehazeLevel);
        // Without a stored value for this set the slider stays where it is, within the new range.
        if (stored) {
            ui.sliderDehazeLevel->setValue(*stored);
        }
        // The caption carries the value even when the slider did not move.
        SetSliderLabel(ui.labelDehazeLevel, FormText("Dehaze Level:"), ui.sliderDehazeLevel->value());
        shown = true;
    } else {
        ui.labelDehazeLevel->hide();
        ui.sliderDehazeLevel->hide();
    }
    // Without a mode list the level alone decides the result.
    if (!CCDOtherRules::DehazeModeOffered(m_state.m_channelAbility)) {
        ui.labelDehazeMode->hide();
        ui.combDehazeMode->hide();
        return shown;
    }
    ui.labelDehazeMode->show();
    ui.combDehazeMode->show();
    FillOtherCombo(ui.combDehazeMode, CCDOtherRules::DehazeModes(m_state.m_channelAbility.Dehaze.DehazeEnable),
                   CCDOtherRules::SwitchedValue(m_state.m_struIspParam, m_state.m_channelAbility, w,
                                                CCDSetRule::ISP_DEHAZE_ENABLE, &NET_DVR_ISP_PARAMSET::byDehazeMode));
    return true;
}

void CCDOtherPage::DehazeModeChanged(int index) {
    if (index < 0) {
        return;
    }
    // The level can be adjusted just in the mode with the device value 2. The value is taken from
    // the row's data, since the row's position depends on which modes the camera offers.
    const bool on = m_ui->combDehazeMode->itemData(index).toInt() == 2;
    m_ui->labelDehazeLevel->setEnabled(on);
    m_ui->sliderDehazeLevel->setEnabled(on);
}

// Each field goes back on its own condition: its widget must be on the displayed sub-page and the
// switch must lead to a byte in the record. A mode combo without a selection writes nothing.
bool CCDOtherPage::TransDehaze() {
    Ui_CCDParamClass& ui = *m_ui;
    const int w = SwitchValue(ui.m_pcomboBox_Switch_Dehaze);
    if (OnDisplayedSubPage(ui.combDehazeMode)) {
        const std::optional<int> mode = OtherComboValue(ui.combDehazeMode);
        BYTE* byte = CCDOtherRules::SwitchedByte(m_state.m_struIspParam, m_state.m_channelAbility, w,
                                                 CCDSetRule::ISP_DEHAZE_ENABLE, &NET_DVR_ISP_PARAMSET::byDehazeMode);
        if (mode && byte != nullptr) {
            *byte = static_cast<BYTE>(*mode);
        }
    }
    // The level goes back also while the mode leaves it disabled.
    if (OnDisplayedSubPage(ui.sliderDehazeLevel)) {
        BYTE* byte = CCDOtherRules::SwitchedByte(m_state.m_struIspParam, m_state.m_channelAbility, w,
                                                 CCDSetRule::ISP_DEHAZE_LEVEL, &NET_DVR_ISP_PARAMSET::byDehazeLevel);
        if (byte != nullptr) {
            *byte = static_cast<BYTE>(ui.sliderDehazeLevel->value());
        }
    }
    return true;
}

// Hiding does more than tidy the page: CheckParkAction and TransParkAction skip a hidden number
// field.
void CCDOtherPage::HideParkNumber() {
    m_ui->m_pLabelID->hide();
    m_ui->m_pLineEditID->hide();
}

// Sets up time, action type, number and enable box in that order, because later steps overwrite
// what earlier ones leave in the number field. The result tells whether the camera offers park
// action at all.
bool CCDOtherPage::InitParkAction() {
    Ui_CCDParamClass& ui = *m_ui;
    const bool offered = CCDOtherRules::ParkActionOffered(m_state.m_ptzAbility);
    m_parkTimeRange = CCDOtherRules::ParkTimeRange(m_state.m_ptzAbility);
    // A range left from an earlier camera or action type must not go on being used for checking;
    // the type handler sets it again when there is one.
    m_parkNumberRange.reset();
    if (m_parkTimeRange) {
        SetOtherValidator(ui.m_pLineEditParkTime, m_parkTimeRange->min, m_parkTimeRange->max);
        ui.m_pLabelParkTime->show();
        ui.m_pLineEditParkTime->show();
        ui.label_2->show();
        ui.m_pLineEditParkTime->setText(QString::number(m_state.m_struParkAction.iParkTime));
        ui.m_pLineEditParkTime->setToolTip(CCDOtherRules::ParkTimeTip(*m_parkTimeRange));
    } else {
        ui.m_pLabelParkTime->hide();
        ui.m_pLineEditParkTime->hide();
        ui.label_2->hide();
    }

    using Combo = void (QComboBox::*)(int);
    const Combo changed = &QComboBox::currentIndexChanged;
    QComboBox* type = ui.m_pComboBoxActionType;
    // The action type list depends on the park time: without a time range, type and number are
    // hidden too.
    if (m_parkTimeRange) {
        // Filling the list must not put each new row's range minimum over
        // the stored number; the one call after the fill sets the range.
        disconnect(type, changed, this, &CCDOtherPage::OnParkActionTypeChanged);
        FillOtherCombo(type, CCDOtherRules::ParkActionTypes(m_state.m_ptzAbility.parkAction.actionType.m_options),
                       m_state.m_struParkAction.wActionType);
        // The list can come out empty although the camera offers a park time; type and number then
        // go, and the time stays.
        if (type->count() > 0) {
            ui.m_pLabelActionType->show();
            type->show();
            // Called by hand while the signal is off, even for index -1, so the number's range and
            // visibility match the selected type exactly once.
            OnParkActionTypeChanged(type->currentIndex());
        } else {
            ui.m_pLabelActionType->hide();
            type->hide();
            HideParkNumber();
        }
        // Restored after the fill, so that from here on a change by the user sets the number's
        // range again.
        connect(type, changed, this, &CCDOtherPage::OnParkActionTypeChanged);
    } else {
        ui.m_pLabelActionType->hide();
        type->hide();
        HideParkNumber();
    }

    if (offered && CCDOtherRules::ParkNumberOffered(m_state.m_ptzAbility)) {
        // This has to follow the type handler, which has just put the range minimum into the
        // field. With a range of 1 to 8 and a stored 5 the field briefly holds 1 and ends at 5.
        // For a type without a number the field gets the text but stays hidden.
        ui.m_pLineEditID->setText(CCDOtherRules::ParkNumberText(m_state.m_struParkAction));
    } else {
        HideParkNumber();
    }

    // The box is hidden rather than cleared, so TransParkAction leaves the enabled state out of
    // its form.
    if (!offered) {
        ui.m_pCheckBoxEnable->hide();
        return false;
    }
    ui.m_pCheckBoxEnable->show();
    ui.m_pCheckBoxEnable->setChecked(m_state.m_struParkAction.byEnable != 0);
    // Called directly, since setChecked sends no signal when the box already has that state, and
    // the fields' enabled state would then be left over from before.
    OnParkActionEnabled();
    return true;
}

// Makes the number field follow the action type. A type without a number hides the field, a type
// with a known range gets validator, tip and the minimum as its starting value, and a type whose
// range is unknown keeps its text. For a range of 1 to 300 the field starts at 1.
void CCDOtherPage::OnParkActionTypeChanged(int index) {
    Ui_CCDParamClass& ui = *m_ui;
    const QVariant data = index < 0 ? QVariant() : ui.m_pComboBoxActionType->itemData(index);
    // No selection, or a row without data, counts as type 0.
    const int type = data.isValid() ? data.toInt() : 0;
    // Cleared before any early return, so a type without a number or without a range leaves
    // nothing to check against.
    m_parkNumberRange.reset();
    if (!CCDOtherRules::ParkTakesNumber(type)) {
        ui.m_pLineEditID->setToolTip(QString());
        HideParkNumber();
        return;
    }
    m_parkNumberRange = CCDOtherRules::ParkNumberRange(m_state.m_ptzAbility, type);
    ui.m_pLabelID->show();
    ui.m_pLineEditID->show();
    if (!m_parkNumberRange) {
        // A camera that names the action but not its range: the field keeps
        // to what the record's number holds and is not checked.
        SetOtherValidator(ui.m_pLineEditID, 0, 0xFFFF);
        ui.m_pLineEditID->setToolTip(QString());
        return;
    }
    SetOtherValidator(ui.m_pLineEditID, m_parkNumberRange->min, m_parkNumberRange->max);
    ui.m_pLineEditID->setToolTip(CCDOtherRules::ParkNumberTip(*m_parkNumberRange));
    // The old number belonged to another action and may lie outside the new range, so it is
    // replaced rather than kept. InitParkAction puts the stored number back after its own call.
    ui.m_pLineEditID->setText(QString::number(m_parkNumberRange->min));
}

// The enabled state set here also steers saving: CheckParkAction and TransParkAction pass over a
// disabled time or number. The action type is different, as TransParkAction takes it from a
// disabled combo too.
void CCDOtherPage::OnParkActionEnabled() {
    Ui_CCDParamClass& ui = *m_ui;
    const bool on = ui.m_pCheckBoxEnable->isChecked();
    ui.m_pLineEditParkTime->setEnabled(on);
    ui.m_pComboBoxActionType->setEnabled(on);
    ui.m_pLineEditID->setEnabled(on);
}

// Tests the time first, then the number, and stops at the first value out of range, putting the
// focus and a tip with the allowed range on that field. The caller gets false and should not go on
// to save.
bool CCDOtherPage::CheckParkAction(bool rowHidden) {
    // Without its record (unread, or a camera without park action) nothing
    // of the sub-page is sent, so nothing of it may stop the others' save.
    if (rowHidden) {
        return true;
    }
    Ui_CCDParamClass& ui = *m_ui;
    const struct {
        QLineEdit* field;
        // The members are bound by reference, not copied, so the table must not outlive this call.
        const std::optional<CCDOtherRules::SRange>& range;
        QString (*tip)(const CCDOtherRules::SRange&);
    } checks[] = {
        {ui.m_pLineEditParkTime, m_parkTimeRange, &CCDOtherRules::ParkTimeTip},
        {ui.m_pLineEditID, m_parkNumberRange, &CCDOtherRules::ParkNumberTip},
    };
    for (const auto& check : checks) {
        // A field is checked just when its value would be stored and a range is known. With park
        // action off, a half-typed time therefore does not block saving.
        if (check.field->isHidden() || !check.field->isEnabled() || !check.range) {
            continue;
        }
        // The validator alone is not enough, as it lets unfinished input stand while typing; the
        // text is tested again here.
        if (!CCDOtherRules::InRange(check.field->text(), *check.range)) {
            check.field->setFocus();
            CToolTip::showText(check.field->mapToGlobal(QPoint(0, 0)), check.tip(*check.range), check.field);
            return false;
        }
    }
    return true;
}

bool CCDOtherPage::TransParkAction() {
    const Ui_CCDParamClass& ui = *m_ui;
    // Fields of the form that stay unset stand for values to leave alone, so each is filled just
    // when its widget is in use.
    CCDOtherRules::SParkForm form;
    if (!ui.m_pCheckBoxEnable->isHidden()) {
        form.enabled = ui.m_pCheckBoxEnable->isChecked();
    }
    // With park action off the time and number are disabled and keep what
    // the camera holds.
    if (!ui.m_pLineEditParkTime->isHidden() && ui.m_pLineEditParkTime->isEnabled()) {
        form.parkTime = ui.m_pLineEditParkTime->text();
    }
    // Tested for being hidden but not for being enabled, so the chosen type is stored even while
    // park action is off.
    if (!ui.m_pComboBoxActionType->isHidden()) {
        form.type = OtherComboValue(ui.m_pComboBoxActionType);
    }
    if (!ui.m_pLineEditID->isHidden() && ui.m_pLineEditID->isEnabled()) {
        form.number = ui.m_pLineEditID->text();
    }
    CCDOtherRules::StoreParkAction(m_state.m_struParkAction, form);
    return true;
}

// The mode row is shown whenever stabilization is offered, and the level row just when the camera
// also offers a level. The result tells the caller whether the sub-page has anything to show.
bool CCDOtherPage::InitElecStabilization() {
    Ui_CCDParamClass& ui = *m_ui;
    const int w = SwitchValue(ui.m_pcomboBox_Switch_Stabilization);
    if (!CCDOtherRules::StabilisationOffered(m_state.m_channelAbility)) {
        // The casts give the braced list a single element type, which the loop needs to deduce it.
        for (QWidget* widget :
             {static_cast<QWidget*>(ui.m_plabelElecStabMode), static_cast<QWidget*>(ui.m_pCBoxElecStabMode),
              static_cast<QWidget*>(ui.m_plabelElecStabLevel), static_cast<QWidget*>(ui.m_psliderElecStabLevel)}) {
            widget->hide();
        }
        return false;
    }
    ui.m_plabelElecStabMode->show();
    ui.m_pCBoxElecStabMode->show();
    FillOtherCombo(
        ui.m_pCBoxElecStabMode, CCDOtherRules::StabilisationModes(),
        CCDOtherRules::SwitchedValue(m_state.m_struIspParam, m_state.m_channelAbility, w,
                                     CCDSetRule::ISP_IMAGE_STABILIZE_ENABLE, &NET_DVR_ISP_PARAMSET::byElecStabEnable));
    if (CCDOtherRules::StabilisationLevelOffered(m_state.m_channelAbility)) {
        const MinMaxElement& level = m_state.m_channelAbility.ImageStabilize.ImageStabilizeLevel;
        ui.m_plabelElecStabLevel->show();
        ui.m_psliderElecStabLevel->show();
        // As for dehaze, the range goes before the value so that the stored level is not clamped
        // to the former range.
        ui.m_psliderElecStabLevel->setRange(static_cast<int>(level.m_nMin), static_cast<int>(level.m_nMax));
        const std::optional<int> stored =
            CCDOtherRules::SwitchedValue(m_state.m_struIspParam, m_state.m_channelAbility, w,
                                         CCDSetRule::ISP_IMAGE_STABILIZE_LEVEL, &NET_DVR_ISP_PARAMSET::byElecStabLevel);
        if (stored) {
            ui.m_psliderElecStabLevel->setValue(*stored);
        }
        // The caption is set from the slider rather than from the stored value, so it shows the
        // level after clamping, and does so even if the slider did not move.
        SetSliderLabel(ui.m_plabelElecStabLevel, FormText("Stabilization Level:"), ui.m_psliderElecStabLevel->value());
    } else {
        ui.m_plabelElecStabLevel->hide();
        ui.m_psliderElecStabLevel->hide();
    }
    return true;
}

void CCDOtherPage::OnElecStabModeChanged(int index) {
    if (index < 0) {
        return;
    }
    // The level can be adjusted just while the selected mode has the device value 1, which is the
    // row's data and not its position.
    const bool on = m_ui->m_pCBoxElecStabMode->itemData(index).toInt() == 1;
    m_ui->m_plabelElecStabLevel->setEnabled(on);
    m_ui->m_psliderElecStabLevel->setEnabled(on);
}

// Goes by the camera's ability and not by the displayed sub-page, unlike TransDehaze, so the
// values are written back even when another sub-page is in front. False means that the camera
// offers no stabilization and the record was not touched.
bool CCDOtherPage::TransElecStab() {
    if (!CCDOtherRules::StabilisationOffered(m_state.m_channelAbility)) {
        return false;
    }
    const Ui_CCDParamClass& ui = *m_ui;
    const int w = SwitchValue(ui.m_pcomboBox_Switch_Stabilization);
    const std::optional<int> mode = OtherComboValue(ui.m_pCBoxElecStabMode);
    BYTE* enable =
        CCDOtherRules::SwitchedByte(m_state.m_struIspParam, m_state.m_channelAbility, w,
                                    CCDSetRule::ISP_IMAGE_STABILIZE_ENABLE, &NET_DVR_ISP_PARAMSET::byElecStabEnable);
    // Both conditions matter: no selected row means no value to write, and a null pointer means
    // this switch setting has no byte for the field.
    if (mode && enable != nullptr) {
        *enable = static_cast<BYTE>(*mode);
    }
    if (CCDOtherRules::StabilisationLevelOffered(m_state.m_channelAbility)) {
        BYTE* level =
            CCDOtherRules::SwitchedByte(m_state.m_struIspParam, m_state.m_channelAbility, w,
                                        CCDSetRule::ISP_IMAGE_STABILIZE_LEVEL, &NET_DVR_ISP_PARAMSET::byElecStabLevel);
        // Written whatever the mode is, so a level disabled by the mode is kept in the record.
        if (level != nullptr) {
            *level = static_cast<BYTE>(ui.m_psliderElecStabLevel->value());
        }
    }
    return true;
}

// Fills the power-line frequency first, because the capture modes depend on it, then the plain
// rows, the corridor mode and motion tracking. trackRead tells whether the motion track record was
// read from the camera.
bool CCDOtherPage::InitOther(bool trackRead) {
    Ui_CCDParamClass& ui = *m_ui;
    const NET_DVR_ISP_PARAMSET& common = m_state.m_struIspParam.struCommonParam;
    const NET_DVR_CAMERAPARAMCFG& base = common.struBase;
    const CameraParaChannelEntry& ability = m_state.m_channelAbility;
    bool shown = ShowOtherRow(ui.m_pLabelPowerLineFrequency, ui.m_pComboBoxPowerLineFrequency,
                              CCDOtherRules::PowerLineFrequencies(ability.PowerLineFrequencyMode.m_values),
                              base.byPowerLineFrequencyMode);

    if (ability.CaptureMode.m_bCapable) {
        ui.m_plabel_CaptureMode->show();
        ui.m_pcomboBox_CaptureMode->show();
        const int frequency =
            CCDOtherRules::CaptureFrequency(common, !ability.PowerLineFrequencyMode.m_values.empty(),
                                            OtherComboValue(ui.m_pComboBoxPowerLineFrequency).value_or(-1));
        // The stored capture mode lies in a different byte for each frequency, so the table gives
        // the byte's offset within the common parameters. A negative offset means there is no such
        // byte.
        const int offset = CameraCaptureModeOffset(frequency);
        // A stored frequency of neither 50 nor 60 Hz has no capture modes:
        // an empty list rather than the rows of another frequency.
        CCDOtherRules::SOptions modes;
        for (const CCDExposureRules::SRow& row : CCDExposureRules::CaptureModeRows(ability.CaptureMode, frequency)) {
            // The two row types hold their members in opposite order, so value and text change
            // places here.
            modes.push_back({row.value, row.text});
        }
        // The offset counts bytes from the start of the whole common structure, so the pointer
        // must be to that and not to its base part.
        FillOtherCombo(ui.m_pcomboBox_CaptureMode, modes,
                       offset < 0 ? std::nullopt : std::optional<int>(reinterpret_cast<const BYTE*>(&common)[offset]));
    } else {
        ui.m_plabel_CaptureMode->hide();
        ui.m_pcomboBox_CaptureMode->hide();
    }

    // Rows that need nothing but a list and a stored byte share one table. The lists are built
    // here in full, before any combo changes.
    const struct {
        QWidget* label;
        QComboBox* combo;
        CCDOtherRules::SOptions rows;
        int stored;
    } rows[] = {
        {ui.m_pLabelMirror, ui.m_pComboBoxMirror, CCDOtherRules::Mirrors(ability.Mirror.m_values), base.byMirror},
        {ui.m_pLabelDigitalZoom, ui.m_pComboBoxDigitalZoom, CCDOtherRules::DigitalZooms(ability.DigitalZoom.m_values),
         base.byDigitalZoom},
        {ui.m_pLabelDeadPixelDetect, ui.m_pComboBoxDeadPixelDetect,
         CCDOtherRules::Switches(ability.DeadPixelDetect.m_values), base.byDeadPixelDetect},
        {ui.m_pLabelEPTZ, ui.m_pComboBoxEPTZ, CCDOtherRules::Switches(ability.EPTZ.m_values), base.byEPTZ},
        {ui.m_pLabelLocalOutput, ui.m_pComboBoxLocalOutput, CCDOtherRules::LocalOutputs(ability.LOCALOUTPUT.m_values),
         base.byLocalOutPutMode},
        {ui.m_pLabelLineEncode, ui.m_pComboBoxModeLineEncode, CCDOtherRules::Switches(ability.LINEENCODE.m_values),
         base.byLineCoding},
        {ui.m_pLabelSceneMode, ui.m_pComboBoxSceneMode, CCDOtherRules::SceneModes(ability.SceneMode.m_values),
         base.bySceneMode},
    };
    for (const auto& row : rows) {
        // The call stands left of the || on purpose: the other way round, the first visible row
        // would stop later rows from being filled or hidden.
        shown = ShowOtherRow(row.label, row.combo, row.rows, row.stored) || shown;
    }
    // Hidden without condition, so shownValue in TransOther gives nothing for this combo.
    ui.m_pLabelModeTrans->hide();
    ui.m_pComboBoxModeTrans->hide();

    if (ability.CorridorMode.corridorModeFunEnable.m_bCapable) {
        shown = ShowOtherRow(ui.labelCorrdorMode, ui.combCorridorMode, CCDOtherRules::EnableDisable(),
                             common.byCorridorMode) ||
                shown;
    } else {
        ui.labelCorrdorMode->hide();
        ui.combCorridorMode->hide();
    }

    EventAbility events;
    unsigned int error = 0;
    // Motion tracking is announced by the event capability and not by the image ability, so it is
    // asked for separately.
    CCapabilityApp::GetEventAbility(events, error, m_state.m_lUserID, kChannel);
    // A tracking switch whose record could not be read would show a value
    // the camera never sent and save nothing.
    if (events.track.m_bCapable && events.track.trackEnable.m_bCapable && trackRead) {
        shown = ShowOtherRow(ui.m_pLabelMotionTrack, ui.m_pComboBoxMotionTrack, CCDOtherRules::EnableDisable(),
                             m_state.m_struMotionTrack.byEnableTrack) ||
                shown;
    } else {
        ui.m_pLabelMotionTrack->hide();
        ui.m_pComboBoxMotionTrack->hide();
    }
    return shown;
}

// Collects the widgets into a form whose unset fields stand for no change, then stores it in the
// common parameters in one step. The motion track goes into its own record.
bool CCDOtherPage::TransOther() {
    const Ui_CCDParamClass& ui = *m_ui;
    NET_DVR_ISP_PARAMSET& common = m_state.m_struIspParam.struCommonParam;
    const auto shownValue = [](const QComboBox* combo) {
        // isHidden() tells whether the combo itself was hidden, not whether its sub-page is in
        // front. Rows on a sub-page behind another are therefore stored too.
        return combo->isHidden() ? std::nullopt : OtherComboValue(combo);
    };
    CCDOtherRules::SOtherForm form;
    form.powerLine = shownValue(ui.m_pComboBoxPowerLineFrequency);
    if (!ui.m_pcomboBox_CaptureMode->isHidden()) {
        form.captureMode = OtherComboValue(ui.m_pcomboBox_CaptureMode);
        // The frequency goes along with the mode because it decides which byte the mode belongs
        // to. A visible frequency combo stands for an offered choice here, as InitOther hides it
        // when its list is empty. If the user changed the frequency, the newly selected one is
        // passed.
        form.frequency =
            CCDOtherRules::CaptureFrequency(common, !ui.m_pComboBoxPowerLineFrequency->isHidden(),
                                            OtherComboValue(ui.m_pComboBoxPowerLineFrequency).value_or(-1));
    }
    form.mirror = shownValue(ui.m_pComboBoxMirror);
    form.digitalZoom = shownValue(ui.m_pComboBoxDigitalZoom);
    form.deadPixel = shownValue(ui.m_pComboBoxDeadPixelDetect);
    form.eptz = shownValue(ui.m_pComboBoxEPTZ);
    form.localOutput = shownValue(ui.m_pComboBoxLocalOutput);
    form.lineEncode = shownValue(ui.m_pComboBoxModeLineEncode);
    form.modeTrans = shownValue(ui.m_pComboBoxModeTrans);
    form.sceneMode = shownValue(ui.m_pComboBoxSceneMode);
    // The corridor switch goes back only from its own sub-page, as shown.
    if (OnDisplayedSubPage(ui.combCorridorMode)) {
        form.corridor = OtherComboValue(ui.combCorridorMode);
    }
    CCDOtherRules::StoreOther(common, form);
    // A hidden tracking combo passes no value, which covers both a camera without tracking and a
    // record that could not be read.
    CCDOtherRules::StoreMotionTrack(m_state.m_struMotionTrack, shownValue(ui.m_pComboBoxMotionTrack));
    return true;
}

}  // namespace YKConfig
