#include "image/CCDExposurePage.h"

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
#include "preview/CPreviewWndMgr.h"
#include "preview/CStreamPreviewWnd.h"
#include "request/CCapabilityApp.h"
#include "ui_CCDParam.h"

namespace YKConfig {

CCDExposurePage::CCDExposurePage(CCDPageState& state) : CCDSubPage(state) {}

CCDExposurePage::~CCDExposurePage() = default;

void CCDExposurePage::SetExposurePageEnable(bool enable) {
    const Ui_CCDParamClass& ui = *m_ui;
    EnableWidgets(
        {ui.m_pComboBoxExposureMode, ui.m_pComboBoxExposureTime, ui.m_pLineEditExposureTime, ui.m_pComboBoxIrisMode,
         ui.m_pComboBoxPIrisMode, ui.m_pSliderPIrisAperture, ui.m_pSliderAutoApertureLevel},
        enable);
}

void CCDExposurePage::OnSwitchDayNight_Exposure(int row) {
    if (row == -1) {
        return;
    }
    const Ui_CCDParamClass& ui = *m_ui;
    const int data = SwitchData(ui.m_pcomboBox_Switch_Exposure, row);
    if (data == 1) {
        SetExposurePageEnable(false);
        if (AnalyzeISP(CCDSetRule::ISP_EXPOSURE_SET)) {
            EnableWidgets({ui.m_pLineEditExposureTime, ui.m_pComboBoxExposureTime}, true);
        }
    } else if (data == 0) {
        SetExposurePageEnable(true);
    }
    InitExposure();
    // The exposure times follow the WDR mode of the set this switch shows,
    // as the record holds it.
    if (m_state.m_channelAbility.WDR.m_bCapable && AnalyzeISP(CCDSetRule::ISP_WDR_ENABLED)) {
        const NET_DVR_ISP_PARAMSET* set =
            CCDSetRule::SelectSet(m_state.m_struIspParam, m_state.m_channelAbility,
                                  SwitchRowValue(ui.m_pcomboBox_Switch_Exposure, row), CCDSetRule::ISP_WDR_ENABLED);
        if (set != nullptr) {
            RequestDynamicExposure(CCDSetRule::DYNAMIC_WDR_ENABLE, set->struBase.byWDREnabled,
                                   "SetWDREnableLinktoExposure");
        }
    } else if (m_state.m_channelAbility.IrisMode.m_bCapable) {
        SetIrisModeLinktoExposure(-1);
    }
}

void CCDExposurePage::RequestDynamicExposure(CCD_Dynamic_Ability kind, int value, const char* caller) {
    if (!CCDSetRule::AnalyzeDynamicAbility(m_state.m_channelAbility, kind)) {
        return;
    }
    unsigned int error = 0;
    if (!CCapabilityApp::GetDynamicAbility(m_state.m_exposureAbility, CCDSetRule::DynamicAbilityXml(kind, value), error,
                                           m_state.m_lUserID, m_state.m_iPreviewChannel)) {
        qDebug().noquote() << QStringLiteral("[tekrav] %1:Get Dynamic ability failed!").arg(QLatin1String(caller));
        return;
    }
    BuildExposureTimeRows(m_state.m_exposureAbility.ExposureSet.Range.m_values);
}

void CCDExposurePage::SetWDREnableLinktoExposure(int row) {
    QComboBox* mode = m_ui->m_pComboBoxWDRMode;
    const QVariant value = mode->itemData(row == -1 ? mode->currentIndex() : row);
    if (value.isValid()) {
        RequestDynamicExposure(CCDSetRule::DYNAMIC_WDR_ENABLE, value.toInt(), "SetWDREnableLinktoExposure");
    }
}

void CCDExposurePage::SetIrisModeLinktoExposure(int row) {
    QComboBox* mode = m_ui->m_pComboBoxIrisMode;
    const QVariant value = mode->itemData(row == -1 ? mode->currentIndex() : row);
    if (value.isValid()) {
        RequestDynamicExposure(CCDSetRule::DYNAMIC_IRIS_TYPE, value.toInt(), "SetIrisModeLinktoExposure");
    }
}

int CCDExposurePage::ExposureSwitchValue() const { return SwitchValue(m_ui->m_pcomboBox_Switch_Exposure); }

bool CCDExposurePage::BuildExposureTimeRows(const std::vector<int>& codes) {
    Ui_CCDParamClass& ui = *m_ui;
    const bool ntsc = ExposureNtsc();
    const NET_DVR_ISP_PARAMSET* set = CCDSetRule::SelectSet(m_state.m_struIspParam, m_state.m_channelAbility,
                                                            ExposureSwitchValue(), CCDSetRule::ISP_EXPOSURE_SET);
    const DWORD stored = set != nullptr ? set->struBase.dwExposureUserSet : 0;
    const MinMaxElement& userSet = m_state.m_channelAbility.Exposure.exposureUSERSET;
    const CCDExposureRules::SExposureTimeForm form = CCDExposureRules::ExposureTimeForm(codes, ntsc, userSet, stored);
    ui.m_pComboBoxExposureTime->clear();
    FillExposureCombo(ui.m_pComboBoxExposureTime, form.rows);
    if (form.customize) {
        ui.m_pLineEditExposureTime->setValidator(
            new CIntValidator(static_cast<int>(userSet.m_nMin), static_cast<int>(userSet.m_nMax), m_page));
        ui.m_pLineEditExposureTime->setToolTip(form.rangeTip);
    }
    if (!form.shown) {
        ShowWidgets({ui.m_pLabelExposureTime, ui.m_pComboBoxExposureTime, ui.m_pLineEditExposureTime,
                     ui.m_pLabelExposureTimeUs},
                    false);
        return false;
    }
    ui.m_pLineEditExposureTime->setText(form.fieldText);
    ui.m_pComboBoxExposureTime->setCurrentIndex(form.current);
    // The field follows the selected row even when selecting it changed
    // nothing: a field left open beside a fixed time would hold its Apply.
    OnExposureTimeChanged(form.current);
    ShowWidgets({ui.m_pLabelExposureTime, ui.m_pComboBoxExposureTime}, true);
    return true;
}

bool CCDExposurePage::InitExposure() {
    Ui_CCDParamClass& ui = *m_ui;
    ShowWidgets({ui.m_pLabelExposureMode, ui.m_pComboBoxExposureMode}, false);
    bool result = BuildExposureTimeRows(m_state.m_channelAbility.Exposure.ExposureSet.Range.m_values);
    const NET_DVR_CAMERAPARAMCFG& common = m_state.m_struIspParam.struCommonParam.struBase;

    const IrisMode& iris = m_state.m_channelAbility.IrisMode;
    if (iris.Range.m_values.empty()) {
        ShowWidgets({ui.m_pLabelIrisMode, ui.m_pComboBoxIrisMode}, false);
    } else {
        ui.m_pComboBoxIrisMode->clear();
        const CCDExposureRules::Rows rows = CCDExposureRules::IrisModeRows(iris.Range.m_values);
        FillExposureCombo(ui.m_pComboBoxIrisMode, rows);
        if (rows.empty()) {
            ShowWidgets({ui.m_pLabelIrisMode, ui.m_pComboBoxIrisMode}, false);
        } else {
            ShowWidgets({ui.m_pLabelIrisMode, ui.m_pComboBoxIrisMode}, true);
            ui.m_pComboBoxIrisMode->setCurrentIndex(
                ui.m_pComboBoxIrisMode->findData(static_cast<int>(common.byIrisMode)));
            result = true;
        }
    }

    const PIris1& piris = iris.Piris.Piris1;
    const NET_DVR_ISP_PARAMSET& commonSet = m_state.m_struIspParam.struCommonParam;
    bool pirisRows = false;
    if (piris.m_bCapable) {
        ui.m_pComboBoxPIrisMode->clear();
        const CCDExposureRules::Rows rows = CCDExposureRules::PIrisModeRows(piris.modeType.m_options);
        AddRows(ui.m_pComboBoxPIrisMode, rows);
        pirisRows = !rows.empty();
        if (pirisRows) {
            ui.m_pComboBoxPIrisMode->setCurrentIndex(
                ui.m_pComboBoxPIrisMode->findData(static_cast<int>(commonSet.byPIrisMode)));
        }
        SliderFrom(ui.m_pSliderPIrisAperture, piris.PIrisAperture, commonSet.byPIrisAperture);
    }
    if (!pirisRows) {
        ShowWidgets(
            {ui.m_pLabelPIrisMode, ui.m_pComboBoxPIrisMode, ui.m_pLabelPIrisAperture, ui.m_pSliderPIrisAperture},
            false);
    }

    const MinMaxElement& aperture = m_state.m_channelAbility.AutoApertureLevel;
    if (common.byIrisMode == 0 && aperture.m_bCapable) {
        ShowWidgets({ui.m_pLabelAutoApertureLevel, ui.m_pSliderAutoApertureLevel}, true);
        SliderFrom(ui.m_pSliderAutoApertureLevel, aperture, common.byAutoApertureLevel);
        return true;
    }
    ui.m_pSliderAutoApertureLevel->setValue(common.byAutoApertureLevel);
    ShowWidgets({ui.m_pLabelAutoApertureLevel, ui.m_pSliderAutoApertureLevel}, false);
    return result;
}

bool CCDExposurePage::TransExposure() {
    Ui_CCDParamClass& ui = *m_ui;
    NET_DVR_ISP_PARAMSET& common = m_state.m_struIspParam.struCommonParam;
    if (!ui.m_pComboBoxExposureTime->isHidden()) {
        const QVariant row = ui.m_pComboBoxExposureTime->currentData();
        NET_DVR_ISP_PARAMSET* set = CCDSetRule::SelectSet(m_state.m_struIspParam, m_state.m_channelAbility,
                                                          ExposureSwitchValue(), CCDSetRule::ISP_EXPOSURE_SET);
        if (row.isValid() && set != nullptr) {
            set->struBase.dwExposureUserSet =
                CCDExposureRules::ExposureTimeToStore(row.toInt(), ui.m_pLineEditExposureTime->text());
        }
    }
    if (!ui.m_pComboBoxIrisMode->isHidden()) {
        const int mode = CurrentValue(ui.m_pComboBoxIrisMode);
        if (mode >= 0) {
            common.struBase.byIrisMode = static_cast<BYTE>(mode);
        }
        ShowWidgets({ui.m_pLabelAutoApertureLevel, ui.m_pSliderAutoApertureLevel},
                    mode == 0 && m_state.m_channelAbilityCopy.AutoApertureLevel.m_bCapable);
    }
    if (!ui.m_pSliderAutoApertureLevel->isHidden()) {
        common.struBase.byAutoApertureLevel = static_cast<BYTE>(ui.m_pSliderAutoApertureLevel->value());
    }
    if (!ui.m_pComboBoxPIrisMode->isHidden()) {
        const int mode = CurrentValue(ui.m_pComboBoxPIrisMode);
        if (mode >= 0) {
            common.byPIrisMode = static_cast<BYTE>(mode);
        }
    }
    if (!ui.m_pSliderPIrisAperture->isHidden()) {
        common.byPIrisAperture = static_cast<BYTE>(ui.m_pSliderPIrisAperture->value());
    }
    return true;
}

bool CCDExposurePage::CheckCustomExposureTime() {
    if (m_ui->m_pLineEditExposureTime->isHidden()) {
        return true;
    }
    return CCDExposureRules::CustomTimeInBounds(m_ui->m_pLineEditExposureTime->text(),
                                                m_state.m_channelAbility.Exposure.exposureUSERSET);
}

void CCDExposurePage::OnExposureTimeChanged(int index) {
    const QVariant data = m_ui->m_pComboBoxExposureTime->itemData(index);
    const bool typed = (data.isValid() ? data.toInt() : 0) == CCDExposureRules::kCustomizeValue;
    ShowWidgets({m_ui->m_pLabelExposureTimeUs, m_ui->m_pLineEditExposureTime}, typed);
}

void CCDExposurePage::OnIrisModeChanged(int index) {
    Ui_CCDParamClass& ui = *m_ui;
    const QVariant data = ui.m_pComboBoxIrisMode->itemData(index);
    const int mode = data.isValid() ? data.toInt() : 0;
    if (mode == 2) {
        ShowWidgets({ui.m_pLabelAutoApertureLevel, ui.m_pSliderAutoApertureLevel}, false);
        ShowWidgets({ui.m_pLabelPIrisMode, ui.m_pComboBoxPIrisMode}, true);
        OnPIrisModeChanged(ui.m_pComboBoxPIrisMode->currentIndex());
    } else if (mode == 1) {
        ShowWidgets({ui.m_pLabelAutoApertureLevel, ui.m_pSliderAutoApertureLevel, ui.m_pLabelPIrisMode,
                     ui.m_pComboBoxPIrisMode, ui.m_pLabelPIrisAperture, ui.m_pSliderPIrisAperture},
                    false);
    } else if (mode == 0 && m_state.m_channelAbility.AutoApertureLevel.m_bCapable) {
        ShowWidgets({ui.m_pLabelAutoApertureLevel, ui.m_pSliderAutoApertureLevel}, true);
        SliderFrom(ui.m_pSliderAutoApertureLevel, m_state.m_channelAbility.AutoApertureLevel,
                   m_state.m_struIspParam.struCommonParam.struBase.byAutoApertureLevel);
        ShowWidgets(
            {ui.m_pLabelPIrisMode, ui.m_pComboBoxPIrisMode, ui.m_pLabelPIrisAperture, ui.m_pSliderPIrisAperture},
            false);
    }
}

void CCDExposurePage::OnPIrisModeChanged(int index) {
    Ui_CCDParamClass& ui = *m_ui;
    if (index == -1 || ui.m_pComboBoxPIrisMode->isHidden()) {
        return;
    }
    const QVariant data = ui.m_pComboBoxPIrisMode->itemData(index);
    if (!data.isValid()) {
        return;
    }
    if (data.toInt() == 1) {
        ShowWidgets({ui.m_pLabelPIrisAperture, ui.m_pSliderPIrisAperture}, true);
    } else if (data.toInt() == 0) {
        ShowWidgets({ui.m_pLabelPIrisAperture, ui.m_pSliderPIrisAperture}, false);
    }
}

void CCDExposurePage::OnPowerLineFrequencyChanged(int index) {
    Ui_CCDParamClass& ui = *m_ui;
    if (index == -1 || !m_state.m_channelAbility.CaptureMode.m_bCapable) {
        return;
    }
    const QVariant data = ui.m_pComboBoxPowerLineFrequency->itemData(index);
    const int frequency = data.isValid() ? data.toInt() : -1;
    if (frequency != CCDExposureRules::kFrequency50Hz && frequency != CCDExposureRules::kFrequency60Hz) {
        return;
    }
    QComboBox* modes = ui.m_pcomboBox_CaptureMode;
    modes->clear();
    AddRows(modes, CCDExposureRules::CaptureModeRows(m_state.m_channelAbility.CaptureMode, frequency));
    const NET_DVR_ISP_PARAMSET& common = m_state.m_struIspParam.struCommonParam;
    const int stored = frequency == CCDExposureRules::kFrequency60Hz ? common.byCaptureModeN : common.byCaptureModeP;
    modes->setCurrentIndex(modes->findData(stored));
}

}  // namespace YKConfig
