#include "image/CCDParam.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>
#include <initializer_list>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QSlider>
#include <QStackedWidget>
#include <QTimeEdit>

#include "CDevConfigUnify.h"
#include "CWarnInfoDlg.h"
#include "CYKRemErrorCode.h"
#include "ConfigFileManager.h"
#include "DeviceConfigInterface.h"
#include "Message/CBusinessInterfaceMgr.h"
#include "Public/CSingleton.h"
#include "Public/CameraImageTables.h"
#include "Public/ComboBox/CComboBox.h"
#include "Public/Validator/CIntValidator.h"
#include "Public/ToolTip/CToolTip.h"
#include "Public/Validator/CIntValidator.h"
#include "Singleton.h"
#include "YKConfigPageHelper.h"
#include "YKRemOutputDebug.h"
#include "preview/CPreviewWndMgr.h"
#include "preview/CStreamPreviewWnd.h"
#include "image/CCDDayNightRules.h"
#include "image/CCDExposureLightRules.h"
#include "request/CCapabilityApp.h"
#include "image/CCDVideoRules.h"
#include "ui_CCDParam.h"

namespace YKConfig {

namespace {

const int kCcdIspId = 1;
const int kCcdLowLightId = 60;
const int kCcdFocusId = 61;
const int kCcdInfraredId = 62;
const int kCcdAeModeId = 63;
const int kCcdMotionTrackId = 67;
const int kCcdParkActionId = 68;
const int kCcdPictureId = 8205;
const int kCcdVideoOutId = 8216;
// Every record of the page addresses the camera's first channel.
const int kCcdChannel = 1;

// Rows of the sub-page list (and pages of the stack).
const int kCcdVideoRow = 0;
const int kCcdWdrRow = 3;
const int kCcdBackLightRow = 7;
const int kCcdLowLightRow = 8;
const int kCcdFocusRow = 9;
const int kCcdInfraredRow = 10;
const int kCcdAeModeRow = 11;
const int kCcdParkActionRow = 13;
const int kCcdIspRow = 16;
const int kCcdLoadingPage = 17;

const int kCcdPalHeight = 288;
const int kCcdNtscHeight = 240;
const int kCcdPreviewWidth = 352;

const char kCcdFormContext[] = "CCDParamClass";

}  // namespace

CCDParam::CCDParam(QWidget* parent)
    : CBaseDlgWithBusiness(parent, true, false, false, false, true), m_ui(std::make_unique<Ui_CCDParamClass>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    std::memset(&m_struIspParam, 0, sizeof(m_struIspParam));
    std::memset(&m_struLowLight, 0, sizeof(m_struLowLight));
    std::memset(&m_struFocusMode, 0, sizeof(m_struFocusMode));
    std::memset(&m_struInfrared, 0, sizeof(m_struInfrared));
    std::memset(&m_struAeMode, 0, sizeof(m_struAeMode));
    std::memset(&m_struParkAction, 0, sizeof(m_struParkAction));
    std::memset(&m_struMotionTrack, 0, sizeof(m_struMotionTrack));
    m_optional[0] = {kCcdLowLightId, &m_struLowLight, &m_pLowLightConfig, false};
    m_optional[1] = {kCcdFocusId, &m_struFocusMode, &m_pFocusModeConfig, false};
    m_optional[2] = {kCcdInfraredId, &m_struInfrared, &m_pInfraredConfig, false};
    m_optional[3] = {kCcdAeModeId, &m_struAeMode, &m_pAeModeConfig, false};
    m_optional[4] = {kCcdParkActionId, &m_struParkAction, &m_pParkActionConfig, false};
    m_optional[5] = {kCcdMotionTrackId, &m_struMotionTrack, &m_pMotionTrackConfig, false};

    m_ui->m_pListWidget->hide();
    m_ui->m_pBtnApply->hide();
    m_ui->m_pBtnCancel->hide();
    m_ui->m_pBtnSave->hide();
    m_ui->m_pLineInterval->hide();
    MakeConnections();
    m_ui->m_pComBoxAlarmTrigger->clear();
    m_ui->m_pComBoxAlarmTrigger->addItem(tr("Day"), 0);
    m_ui->m_pComBoxAlarmTrigger->addItem(tr("Night"), 1);
}

CCDParam::~CCDParam() = default;

void CCDParam::MakeConnections() {
    Ui_CCDParamClass& ui = *m_ui;
    QAbstractButton* applies[] = {ui.m_pBtnApplyVideo,
                                  ui.m_pBtnApplyWhiteBalance,
                                  ui.m_pBtnApplyExposure,
                                  ui.m_pBtnApplyWDR,
                                  ui.m_pBtnApplyDayNight,
                                  ui.m_pBtnApplyGamma,
                                  ui.m_pBtnApplyNoise,
                                  ui.m_pBtnApplyBackLight,
                                  ui.m_pBtnApplyLowLight,
                                  ui.m_pBtnApplyFocus,
                                  ui.m_pBtnApplyInfrared,
                                  ui.m_pBtnApplyDome,
                                  ui.m_pBtnApplyDehaze,
                                  ui.m_pBtnApplyPAction,
                                  ui.m_pBtnApplyElec,
                                  ui.m_pBtnApplyOther,
                                  ui.m_pBtnSwitchDayAndNight_Apply,
                                  ui.m_pBtnApply};
    for (QAbstractButton* apply : applies) {
        connect(apply, &QAbstractButton::clicked, this, &CCDParam::OnApply);
    }
    connect(ui.m_pListWidget, &QListWidget::currentRowChanged, this, &CCDParam::OnListItemChanged);
    connect(ui.m_pBtnCancel, &QAbstractButton::clicked, this, &CCDParam::OnCancel);
    connect(ui.m_pBtnDefault, &QAbstractButton::clicked, this, &CCDParam::OnBtnDefault);
    connect(ui.btnWhole, &QAbstractButton::clicked, this, &CCDParam::BackLightWholeArea);
    connect(ui.btnDelete, &QAbstractButton::clicked, this, &CCDParam::BackLightDeleteArea);
    connect(ui.btnResoreFrontPara, &QAbstractButton::clicked, this, &CCDParam::RestoreFrontParam);

    using Combo = void (QComboBox::*)(int);
    const Combo changed = &QComboBox::currentIndexChanged;
    connect(ui.m_pcomboBoxSmartIR, changed, this, &CCDParam::OnSmartIRModeChanged);
    connect(ui.m_pCheckBoxSmartIR, &QCheckBox::stateChanged, this, &CCDParam::OnSmartIRChanged);
    connect(ui.m_pComboBoxExposureTime, changed, this, &CCDParam::OnExposureTimeChanged);
    connect(ui.m_pComboBoxIrisMode, changed, this, &CCDParam::OnIrisModeChanged);
    connect(ui.m_pComboBoxPIrisMode, changed, this, &CCDParam::OnPIrisModeChanged);
    connect(ui.m_pComboBoxWDRMode, changed, this, &CCDParam::OnWDRModeChanged);
    connect(ui.m_pComboBoxDayNightFilterMode, changed, this, &CCDParam::OnDayNightFilterChanged);
    connect(ui.m_pComboBoxGammaCorrection, changed, this, &CCDParam::OnGammaCorrectionChanged);
    connect(ui.m_pComboBoxDNRMode, changed, this, &CCDParam::OnDNRChanged);
    connect(ui.m_pComboBoxWhiteBalanceMode, changed, this, &CCDParam::OnWhiteBalanceChanged);
    connect(ui.m_pComboBoxWhiteBalanceMode, changed, this, &CCDParam::OnWhiteModeChanged);
    connect(ui.m_pComboBoxActionType, changed, this, &CCDParam::OnParkActionTypeChanged);
    connect(ui.m_pCheckBoxEnable, &QCheckBox::stateChanged, this, &CCDParam::OnParkActionEnabled);
    connect(ui.combFocusMode, changed, this, &CCDParam::FocusModeChange);
    connect(ui.combIrControlMode, changed, this, &CCDParam::InfraredModeChanged);
    connect(ui.combExposureMode, changed, this, &CCDParam::ExposureModeChanged);
    connect(ui.combDehazeMode, changed, this, &CCDParam::DehazeModeChanged);
    connect(ui.m_pCBoxElecStabMode, changed, this, &CCDParam::OnElecStabModeChanged);
    connect(ui.m_pcomboBoxSharpness, changed, this, &CCDParam::OnSharpnessType);
    connect(ui.m_pCheckBoxLightInhibit, &QCheckBox::stateChanged, this, &CCDParam::OnCheckLightInhibit);
    connect(ui.m_pComboBoxPowerLineFrequency, changed, this, &CCDParam::OnPowerLineFrequencyChanged);
    connect(ui.m_pcomboBox_SwitchDayAndNight, changed, this, &CCDParam::OnISPChanged);
    connect(ui.m_pcomboBox_Switch_Video, changed, this, &CCDParam::OnSwitchDayNight_Video);
    connect(ui.m_pcomboBox_Switch_WhiteBalance, changed, this, &CCDParam::OnSwitchDayNight_WhiteBalance);
    connect(ui.m_pcomboBox_Switch_Exposure, changed, this, &CCDParam::OnSwitchDayNight_Exposure);
    connect(ui.m_pcomboBox_Switch_WDR, changed, this, &CCDParam::OnSwitchDayNight_WDR);
    connect(ui.m_pcomboBox_Switch_DNR, changed, this, &CCDParam::OnSwitchDayNight_DNR);
    connect(ui.m_pcomboBox_Switch_BackLight, changed, this, &CCDParam::OnSwitchDayNight_Backlight);
    connect(ui.m_pcomboBox_Switch_Dehaze, changed, this, &CCDParam::OnSwitchDayNight_Dehaze);
    connect(ui.m_pcomboBox_Switch_Stabilization, changed, this, &CCDParam::OnSwitchDayNight_Stb);

    const struct {
        QSlider* slider;
        void (CCDParam::*slot)(int);
    } labels[] = {
        {ui.m_pSliderDayToNight, &CCDParam::OnSliderDayToNightValueChanged},
        {ui.m_pSliderNightToDay, &CCDParam::OnSliderNightToDayValueChanged},
        {ui.m_pSliderDayNightFilterTime, &CCDParam::OnSliderDayNightFilterTimeValueChanged},
        {ui.m_pSliderGammaCorrectionLevel, &CCDParam::OnSliderGammaCorrectionLevelValueChanged},
        {ui.m_pSliderDNRLevel, &CCDParam::OnSliderDNRLevelValueChanged},
        {ui.m_pSliderDNRSpeciralLevel, &CCDParam::OnSliderDNRSpeciralLevelValueChanged},
        {ui.m_pSliderDNRTemporalLevel, &CCDParam::OnSliderDDNRTemporalLevelValueChanged},
        {ui.m_pSliderBackLightLevel, &CCDParam::OnSliderBackLightLevelValueChanged},
        {ui.sliderDehazeLevel, &CCDParam::OnSliderDehazeLevelValueChanged},
        {ui.m_psliderElecStabLevel, &CCDParam::OnSliderElecStabLevelValueChanged},
        {ui.m_pSliderSmartIR, &CCDParam::OnSliderSmartIRValueChanged},
        {ui.m_pSliderBrightness, &CCDParam::OnSliderBrightnessValueChanged},
        {ui.m_pSliderContrast, &CCDParam::OnSliderContrastValueChanged},
        {ui.m_pSliderSaturation, &CCDParam::OnSliderSaturationValueChanged},
        {ui.m_pSliderHue, &CCDParam::OnSliderHueValueChanged},
        {ui.m_pSliderSharpness, &CCDParam::OnSliderSharpnessValueChanged},
        {ui.m_pSliderGain, &CCDParam::OnSliderGainValueChanged},
        {ui.m_pSliderLightInhibit, &CCDParam::OnSliderLightInhibitValueChanged},
        {ui.m_pSliderBrightnessLimit, &CCDParam::OnSliderBrightnessLimitValueChanged},
        {ui.m_pSliderPIrisAperture, &CCDParam::OnSliderPIrisApertureValueChanged},
        {ui.m_pSliderWhiteBalanceRGain, &CCDParam::OnSliderWhiteBalanceRGainValueChanged},
        {ui.m_pSliderWhiteBalanceBGain, &CCDParam::OnSliderWhiteBalanceBGainValueChanged},
        {ui.m_pSliderAutoApertureLevel, &CCDParam::OnSliderAutoApertureLevelValueChanged},
        {ui.m_pSliderWDRLevel1, &CCDParam::OnSliderWDRLevel1ValueChanged},
        {ui.m_pSliderWDRLevel2, &CCDParam::OnSliderWDRLevel2ValueChanged},
        {ui.m_pSliderWDRContrast, &CCDParam::OnSliderWDRContrastValueChanged},
    };
    for (const auto& label : labels) {
        connect(label.slider, &QSlider::valueChanged, this, label.slot);
    }
}

int CCDParam::PreviewHandle() const { return m_pDevConfigUnify != nullptr ? m_pDevConfigUnify->GetHandle() : -1; }

bool CCDParam::ListRowHidden(int row) const {
    QListWidgetItem* item = m_ui->m_pListWidget->item(row);
    return item == nullptr || item->isHidden();
}

int CCDParam::InitCCD(int userID) {
    m_lUserID = userID;
    m_iPreviewChannel = kCcdChannel;
    if (m_pPreviewWndMgr == nullptr) {
        m_pPreviewWndMgr = Singleton<CPreviewWndMgr>::instance();
        if (m_pPreviewWndMgr != nullptr) {
            m_pPreviewWndMgr->SetChannelNo(PreviewHandle(), m_iPreviewChannel);
        } else {
            CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, CYKRemErrorCode::NoMemory);
        }
    }
    CDevConfigUnify* hub = m_pDevConfigUnify;
    if (hub == nullptr) {
        return 0;
    }
    m_pIspConfig = hub->GetDvrConfigByID(kCcdIspId);
    if (m_pIspConfig == nullptr || m_pIspConfig->GetConfig(&m_struIspParam, 0) == 0) {
        return 0;
    }
    m_cameraPara = hub->GetCameraAbility();
    if (m_cameraPara.ChannelList.empty()) {
        YK_REM_OutputDebug(YK_REM_LOG_DEBUG, "--wrfo-- get IPC ability failed");
        return 0;
    }
    m_channelAbility = m_cameraPara.ChannelList.front();
    ClearComboxValues();
    const bool restore = m_channelAbility.CameraRestoreSupport;
    m_ui->label->setVisible(restore);
    m_ui->line_2->setVisible(restore);
    m_ui->btnResoreFrontPara->setVisible(restore);
    UpdateUI();
    return 1;
}

CCDParam::SOptionalRecord* CCDParam::OptionalRecord(int id) {
    for (SOptionalRecord& record : m_optional) {
        if (record.id == id) {
            return &record;
        }
    }
    return nullptr;
}

QString CCDParam::OptionalRecordName(int id) {
    switch (id) {
        case kCcdLowLightId:
            return tr("low light parameters");
        case kCcdFocusId:
            return tr("focus mode");
        case kCcdInfraredId:
            return tr("infrared parameters");
        case kCcdAeModeId:
            return tr("exposure mode");
        case kCcdParkActionId:
            return tr("park action");
        case kCcdMotionTrackId:
            return tr("motion track");
        default:
            return tr("camera parameters");
    }
}

bool CCDParam::ReadOptionalRecord(SOptionalRecord& record) {
    record.read = false;
    DeviceConfigInterface* accessor = m_pDevConfigUnify->GetDvrConfigByID(record.id);
    *record.accessor = accessor;
    if (accessor != nullptr && accessor->GetConfig(record.record, 0) != 0) {
        record.read = true;
        return true;
    }
    if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowLastErrorInfoInConfig(this, OptionalRecordName(record.id), true, true);
    }
    return false;
}

int CCDParam::UpdateUI() {
    if (m_pIspConfig != nullptr) {
        m_pIspConfig->GetConfig(&m_struIspParam, 1);
    }
    m_channelAbilityCopy = m_channelAbility;
    int result = 1;
    // A record the camera announces but that cannot be read is said so once
    // and left out: its sub-page stays hidden and nothing of it is sent.
    const struct {
        int id;
        bool announced;
    } dome[] = {{kCcdLowLightId, m_channelAbility.LowLightLimit.m_bCapable},
                {kCcdFocusId, m_channelAbility.FocusMode.m_bCapable},
                {kCcdInfraredId, m_channelAbility.IrDomeCfg.m_bCapable},
                {kCcdAeModeId, m_channelAbility.AutoExposureMode.m_bCapable}};
    for (const auto& record : dome) {
        SOptionalRecord* optional = OptionalRecord(record.id);
        optional->read = false;
        if (record.announced && !ReadOptionalRecord(*optional)) {
            result = 0;
        }
    }
    m_ptzAbility = PTZAbility();
    unsigned int error = 0;
    CCapabilityApp::GetPTZAbility(m_ptzAbility, error, m_lUserID, kCcdChannel);
    SOptionalRecord* park = OptionalRecord(kCcdParkActionId);
    park->read = false;
    if (m_ptzAbility.m_bCapable && m_ptzAbility.parkAction.m_bCapable && !ReadOptionalRecord(*park)) {
        result = 0;
    }
    EventAbility events;
    CCapabilityApp::GetEventAbility(events, error, m_lUserID, kCcdChannel);
    SOptionalRecord* track = OptionalRecord(kCcdMotionTrackId);
    track->read = false;
    if (events.m_bCapable && events.track.m_bCapable && !ReadOptionalRecord(*track)) {
        result = 0;
    }
    InitCCDParam();
    m_bClosed = false;
    return result;
}

void CCDParam::InitCCDParam() {
    QListWidget* list = m_ui->m_pListWidget;
    for (int row = 0; row <= kCcdIspRow; ++row) {
        list->item(row)->setHidden(false);
    }
    bool current = false;
    if (InitISP()) {
        list->setCurrentRow(kCcdIspRow);
        current = true;
    } else {
        list->item(kCcdIspRow)->setHidden(true);
    }
    using Fill = bool (CCDParam::*)();
    // clang-format off
    const std::vector<Fill> fills = {
        &CCDParam::InitVideoParameters, &CCDParam::InitWhiteBalance,     &CCDParam::InitExposure,
        &CCDParam::InitWDR,             &CCDParam::InitDayNightFilter,   &CCDParam::InitGammaCorrection,
        &CCDParam::InitDigitalNoiseReduction, &CCDParam::InitBackLight,  &CCDParam::InitDomeLowLight,
        &CCDParam::InitDomeFocus,       &CCDParam::InitDomeInfrared,     &CCDParam::InitDomeAeMode,
        &CCDParam::InitDehaze,          &CCDParam::InitParkAction,       &CCDParam::InitElecStabilization,
        &CCDParam::InitOther,
    };
    // clang-format on
    const int unreadRows[][2] = {{kCcdLowLightId, kCcdLowLightRow},
                                 {kCcdFocusId, kCcdFocusRow},
                                 {kCcdInfraredId, kCcdInfraredRow},
                                 {kCcdAeModeId, kCcdAeModeRow},
                                 {kCcdParkActionId, kCcdParkActionRow}};
    for (int row = 0; row < static_cast<int>(fills.size()); ++row) {
        bool shown = (this->*fills[row])();
        for (const auto& unread : unreadRows) {
            const SOptionalRecord* record = OptionalRecord(unread[0]);
            if (unread[1] == row && *record->accessor != nullptr && !record->read) {
                shown = false;
            }
        }
        if (!shown) {
            list->item(row)->setHidden(true);
        } else if (!current) {
            list->setCurrentRow(row);
            current = true;
        }
    }
    if (!m_bDynamicConnected) {
        using Combo = void (QComboBox::*)(int);
        connect(m_ui->m_pComboBoxIrisMode, static_cast<Combo>(&QComboBox::currentIndexChanged), this,
                &CCDParam::OnDynamicIris);
        connect(m_ui->m_pComboBoxWDRMode, static_cast<Combo>(&QComboBox::currentIndexChanged), this,
                &CCDParam::OnDynamicWDR);
        m_bDynamicConnected = true;
    }
}

void CCDParam::TransCCDParam() {
    TransVideoParameters();
    TransWhiteBalance();
    TransExposure();
    TransWDR();
    TransDayNightFilter();
    TransGammaCorrection();
    TransDigitalNoiseReduction();
    TransBackLight();
    TransLowLight();
    TransFocus();
    TranInfrared();
    TransAutoExposure();
    TransDehaze();
    TransParkAction();
    TransElecStab();
    TransOther();
    TransISP();
}

void CCDParam::ClearComboxValues() {
    Ui_CCDParamClass& ui = *m_ui;
    QComboBox* combos[] = {ui.m_pComboBoxBackLightMode,
                           ui.m_pComboBoxDayNightFilterMode,
                           ui.m_pComboBoxDayNightFilterTime,
                           ui.m_pComboBoxDeadPixelDetect,
                           ui.m_pComboBoxDigitalZoom,
                           ui.m_pComboBoxDNRLevel,
                           ui.m_pComboBoxDNRMode,
                           ui.m_pComboBoxEPTZ,
                           ui.m_pComboBoxExposureMode,
                           ui.m_pComboBoxExposureTime,
                           ui.m_pComboBoxGammaCorrection,
                           ui.m_pComboBoxIrisMode,
                           ui.m_pComboBoxLocalOutput,
                           ui.m_pComboBoxMirror,
                           ui.m_pComboBoxModeLineEncode,
                           ui.m_pComboBoxModeTrans,
                           ui.m_pComboBoxPowerLineFrequency,
                           ui.m_pComboBoxSceneMode,
                           ui.m_pComboBoxWDRMode,
                           ui.m_pComboBoxWhiteBalanceMode,
                           ui.m_pcomboBoxGray};
    for (QComboBox* combo : combos) {
        combo->clear();
    }
}

void CCDParam::GetHidedRowList(QList<int>& rows) {
    for (int row = 0; row < m_ui->m_pListWidget->count(); ++row) {
        if (m_ui->m_pListWidget->item(row)->isHidden()) {
            rows.append(row);
        }
    }
}

void CCDParam::OnListItemChanged(int row) {
    m_iRow = row;
    int page = row;
    QList<YK_REM_TreeItem> items;
    if (CSingleton<ConfigFileManager>::Instance()->GetConfigItem(items) && items.size() == 1 && m_bFirstShow) {
        m_bFirstShow = false;
        page = kCcdLoadingPage;
    }
    if (m_ui->m_pStackedWidget->currentIndex() != page) {
        m_ui->m_pStackedWidget->setCurrentIndex(page);
        m_ui->m_pBtnDefault->setEnabled(page == kCcdVideoRow);
    }
    if (row == kCcdWdrRow && !m_ui->m_pcomboBox_Switch_BackLight->isHidden()) {
        m_ui->m_pcomboBox_Switch_BackLight->setCurrentIndex(0);
    } else if (row == kCcdBackLightRow) {
        if (!m_ui->m_pcomboBox_Switch_WDR->isHidden()) {
            m_ui->m_pcomboBox_Switch_WDR->setCurrentIndex(0);
        }
        const NET_DVR_ISP_PARAMSET& set = m_ui->m_pcomboBox_Switch_BackLight->isHidden()
                                              ? m_struIspParam.struCommonParam
                                              : m_struIspParam.struDayParam;
        OnBackLightChanged(m_ui->m_pComboBoxBackLightMode->findData(int(set.struBase.struBackLight.byBacklightMode)));
    }
}

void CCDParam::SaveOptionalRecord(SOptionalRecord& record) {
    DeviceConfigInterface* accessor = *record.accessor;
    if (accessor == nullptr || !record.read) {
        return;
    }
    accessor->SetConfig(record.record);
    if (accessor->Changed() && accessor->UpdateToDevice() == 0) {
        if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
            service->ShowLastErrorInfoInConfig(this, OptionalRecordName(record.id), false, true);
        }
    }
}

void CCDParam::OnApply() {
    if (!CheckCustomExposureTime()) {
        CToolTip::showText(m_ui->m_pLineEditExposureTime->mapToGlobal(QPoint(0, 0)),
                           tr("Input exposure time is not correct."));
        return;
    }
    if (!CheckParkAction()) {
        return;
    }
    if (!CheckDomeFields()) {
        return;
    }
    TransCCDParam();
    const struct {
        int id;
        bool wanted;
    } optional[] = {
        {kCcdLowLightId, m_channelAbility.LowLightLimit.m_bCapable},
        {kCcdFocusId, m_channelAbility.FocusMode.m_bCapable},
        {kCcdInfraredId, m_channelAbility.IrDomeCfg.m_bCapable},
        {kCcdAeModeId, m_channelAbility.AutoExposureMode.m_bCapable},
        {kCcdParkActionId, !ListRowHidden(kCcdParkActionRow)},
        {kCcdMotionTrackId, !m_ui->m_pComboBoxMotionTrack->isHidden()},
    };
    for (const auto& record : optional) {
        if (record.wanted) {
            SaveOptionalRecord(*OptionalRecord(record.id));
        }
    }
    if (m_pIspConfig == nullptr) {
        return;
    }
    m_pIspConfig->SetConfig(&m_struIspParam);
    if (!m_pIspConfig->Changed()) {
        return;
    }
    const bool reboot = m_pIspConfig->IsNeedReboot(0) != 0;
    CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance();
    if (m_pIspConfig->UpdateToDevice() == 0) {
        if (service != nullptr) {
            service->ShowLastErrorInfoInConfig(this, tr("ISP parameters"), false, true);
        }
        return;
    }
    if (reboot) {
        m_pDevConfigUnify->GetConfig(kCcdPictureId, m_iPreviewChannel, nullptr, 1);
        if (service != nullptr) {
            service->ShowInformation(
                tr("Save successful. The parameter of flicker filter will take effect after rebooting device."), this);
        }
    }
    m_cameraPara = m_pDevConfigUnify->GetCameraAbility();
    if (m_cameraPara.ChannelList.empty()) {
        m_channelAbilityCopy = m_channelAbility;
        // The error the refresh met is the thread's last one.
        m_dwAbilityError = static_cast<unsigned int>(
            CYKRemErrorCode::CodeOf(CYKRemErrorCode::GetInstance()->GetYKRemInterLastError()));
        if (service != nullptr) {
            service->ShowInformation(tr(" Network anomalies, fails to obtain capability set. Error code: %2.")
                                         .replace(QLatin1String("%2"), QString::number(m_dwAbilityError)),
                                     this);
        }
        return;
    }
    m_channelAbilityCopy = m_cameraPara.ChannelList.front();
    if (m_channelAbilityCopy.SourceXml != m_channelAbility.SourceXml) {
        ClearComboxValues();
        m_channelAbility = m_channelAbilityCopy;
        const int row = m_ui->m_pListWidget->currentRow();
        InitCCDParam();
        m_ui->m_pListWidget->setCurrentRow(row);
    }
}

void CCDParam::DialogCloseSlot() {
    TransCCDParam();
    if (m_pIspConfig != nullptr) {
        m_pIspConfig->SetConfig(&m_struIspParam);
        if (m_pIspConfig->Changed() && !m_bClosed &&
            CWarnInfoDlg::CheckMessageInfo(tr("Information"), tr("Settings modified, do you want to save?"), this) ==
                1) {
            if (!CheckCustomExposureTime()) {
                CToolTip::showText(m_ui->m_pLineEditExposureTime->mapTo(this, QPoint(0, 0)) + mapToGlobal(QPoint(0, 0)),
                                   tr("Input exposure time is not correct."));
                return;
            }
            m_pIspConfig->SetConfig(&m_struIspParam);
            if (m_pIspConfig->UpdateToDevice() == 0) {
                if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
                    service->ShowLastErrorInfoInConfig(this, tr("ISP parameters"), false, true);
                }
            }
        }
    }
    m_bClosed = true;
    m_ui->frameVideo->hide();
    m_ui->btnDelete->hide();
    m_ui->btnWhole->hide();
    if (m_pPreviewWndMgr != nullptr) {
        m_pPreviewWndMgr->PlayStop(PreviewHandle());
    }
    close();
}

void CCDParam::OnCancel() { DialogCloseSlot(); }

int CCDParam::SwitchValue(const QComboBox* combo) const {
    if (combo->isHidden()) {
        return -1;
    }
    const QVariant data = combo->currentData();
    return data.isValid() ? data.toInt() : -2;
}

int CCDParam::SwitchRowValue(const QComboBox* combo, int row) const {
    if (combo->isHidden() || row < 0 || row >= combo->count()) {
        return -1;
    }
    return combo->itemData(row).toInt();
}

void CCDParam::OnBtnDefault() {
    const Ui_CCDParamClass& ui = *m_ui;
    CCDSetRule::SVideoShown shown;
    shown.brightness = !ui.m_pSliderBrightness->isHidden();
    shown.contrast = !ui.m_pSliderContrast->isHidden();
    shown.saturation = !ui.m_pSliderSaturation->isHidden();
    shown.hue = !ui.m_pSliderHue->isHidden();
    shown.sharpnessSlider = !ui.m_pSliderSharpness->isHidden();
    shown.sharpnessCombo = !ui.m_pcomboBoxSharpness->isHidden();
    shown.gain = !ui.m_pSliderGain->isHidden();
    CCDSetRule::ApplyVideoDefaults(m_struIspParam, m_channelAbility, SwitchValue(ui.m_pcomboBox_Switch_Video), shown);
    InitVideoParameters();
}

void CCDParam::RestoreFrontParam() {
    if (m_pDevConfigUnify == nullptr || m_pDevConfigUnify->DomeRestoreDefautCameraParam(kCcdChannel) == 0) {
        if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
            service->ShowLastErrorInfo(this, tr("Restore default parameters failed."), true);
        }
    }
}

void CCDParam::StartPreview() {
    m_ui->frameVideo->show();
    m_ui->btnDelete->show();
    m_ui->btnWhole->hide();
    if (m_pPreviewWndMgr == nullptr) {
        return;
    }
    NET_DVR_VIDEOOUT_V30 videoOut;
    std::memset(&videoOut, 0, sizeof(videoOut));
    const bool read =
        m_pDevConfigUnify != nullptr && m_pDevConfigUnify->GetConfig(kCcdVideoOutId, m_iPreviewChannel, &videoOut, 0);
    if (read && videoOut.byVideoFormat != 0) {
        m_ui->frameVideo->setFixedSize(kCcdPreviewWidth, kCcdNtscHeight);
    } else {
        m_ui->frameVideo->resize(kCcdPreviewWidth, kCcdPalHeight);
        m_ui->frameVideo->setFixedSize(kCcdPreviewWidth, kCcdPalHeight);
    }
    const int handle = PreviewHandle();
    m_pPreviewWndMgr->InitDrawFunctionAndControl(handle, true, CStreamPreviewWnd::DRAW_MODE_BACKLIGHT);
    m_pPreviewWndMgr->PlayStart(handle, m_ui->frameVideo);
    SetBackLightRect();
}

void CCDParam::StopPreview() {
    m_ui->frameVideo->hide();
    m_ui->btnDelete->hide();
    m_ui->btnWhole->hide();
    if (m_pPreviewWndMgr != nullptr) {
        m_pPreviewWndMgr->PlayStop(PreviewHandle());
    }
}

void CCDParam::hideEvent(QHideEvent* event) {
    StopPreview();
    m_bFirstShow = true;
    CBaseDlgWithBusiness::hideEvent(event);
}

void CCDParam::SetPCNVRInfo(long, long channel) {
    m_iPreviewChannel = static_cast<int>(channel);
    if (m_pPreviewWndMgr != nullptr) {
        m_pPreviewWndMgr->SetChannelNo(PreviewHandle(), m_iPreviewChannel);
    }
}

// ---- page-enable family ----

namespace {

void CcdEnable(const std::vector<QWidget*>& widgets, bool enable) {
    for (QWidget* widget : widgets) {
        widget->setEnabled(enable);
    }
}

}  // namespace

void CCDParam::SetVideoParamPageEnable(bool enable) {
    const Ui_CCDParamClass& ui = *m_ui;
    CcdEnable(
        {ui.m_pSliderBrightness, ui.m_pSliderContrast, ui.m_pSliderSaturation, ui.m_pSliderHue, ui.m_pSliderSharpness,
         ui.m_pcomboBoxSharpness, ui.m_pSliderGain, ui.m_pcomboBoxGray, ui.m_pCheckBoxSmartIR, ui.m_pcomboBoxSmartIR,
         ui.m_pSliderSmartIR, ui.m_pCheckBoxIllumination, ui.m_pCheckBoxLightInhibit, ui.m_pSliderLightInhibit},
        enable);
}

void CCDParam::SetWhiteBalancePageEnable(bool enable) {
    const Ui_CCDParamClass& ui = *m_ui;
    CcdEnable({ui.m_pComboBoxWhiteBalanceMode, ui.m_pComboBoxWhiteBalanceMode_B, ui.m_pSliderWhiteBalanceRGain,
               ui.m_pSliderWhiteBalanceBGain},
              enable);
}

void CCDParam::SetExposurePageEnable(bool enable) {
    const Ui_CCDParamClass& ui = *m_ui;
    CcdEnable(
        {ui.m_pComboBoxExposureMode, ui.m_pComboBoxExposureTime, ui.m_pLineEditExposureTime, ui.m_pComboBoxIrisMode,
         ui.m_pComboBoxPIrisMode, ui.m_pSliderPIrisAperture, ui.m_pSliderAutoApertureLevel},
        enable);
}

void CCDParam::SetWDRPageEnable(bool enable) {
    const Ui_CCDParamClass& ui = *m_ui;
    CcdEnable({ui.m_pComboBoxWDRMode, ui.m_pSliderWDRLevel1, ui.m_pSliderWDRLevel2, ui.m_pSliderWDRContrast}, enable);
}

void CCDParam::SetNoiseRemovePageEnable(bool enable) {
    const Ui_CCDParamClass& ui = *m_ui;
    CcdEnable({ui.m_pComboBoxDNRMode, ui.m_pComboBoxDNRLevel, ui.m_pSliderDNRLevel, ui.m_pSliderDNRSpeciralLevel,
               ui.m_pSliderDNRTemporalLevel},
              enable);
}

void CCDParam::SetBackLightPageEnable(bool enable) {
    const Ui_CCDParamClass& ui = *m_ui;
    CcdEnable({ui.m_pComboBoxBackLightMode, ui.m_pSliderBackLightLevel, ui.frameVideo, ui.btnWhole, ui.btnDelete},
              enable);
}

void CCDParam::SetDehazePageEnable(bool enable) { CcdEnable({m_ui->combDehazeMode, m_ui->sliderDehazeLevel}, enable); }

void CCDParam::SetStbPageEnable(bool enable) {
    CcdEnable({m_ui->m_pCBoxElecStabMode, m_ui->m_psliderElecStabLevel}, enable);
}

// ---- slider labels ----

QString CCDParam::FormText(const char* text) const { return QCoreApplication::translate(kCcdFormContext, text); }

void CCDParam::SetSliderLabel(QLabel* label, const QString& caption, int value) {
    if (value == -1) {
        return;
    }
    label->setText(caption + QStringLiteral("(%1)").arg(value));
}

void CCDParam::OnSliderDayToNightValueChanged(int value) {
    SetSliderLabel(m_ui->m_pLabelDayToNight, FormText("Day -> Night:"), value);
}
void CCDParam::OnSliderNightToDayValueChanged(int value) {
    SetSliderLabel(m_ui->m_pLabelNightToDay, FormText("Night -> Day:"), value);
}
void CCDParam::OnSliderDayNightFilterTimeValueChanged(int value) {
    SetSliderLabel(m_ui->m_pLabelDayNightFilterTime, FormText("Filter Time:"), value);
}
void CCDParam::OnSliderGammaCorrectionLevelValueChanged(int value) {
    SetSliderLabel(m_ui->m_pLabelGammaCorrectionLevel, FormText("Correction level:"), value);
}
void CCDParam::OnSliderDNRLevelValueChanged(int value) {
    SetSliderLabel(m_ui->m_pLabelDNRLevel, FormText("DNR Level:"), value);
}
void CCDParam::OnSliderDNRSpeciralLevelValueChanged(int value) {
    SetSliderLabel(m_ui->m_pLabelDNRSpeciralLevel, FormText("DNR Spectral Level:"), value);
}
void CCDParam::OnSliderDDNRTemporalLevelValueChanged(int value) {
    SetSliderLabel(m_ui->m_pLabelDNRTemporalLevel, FormText("DNR Temporal Level:"), value);
}
void CCDParam::OnSliderBackLightLevelValueChanged(int value) {
    SetSliderLabel(m_ui->m_pLabelBackLightLevel, FormText("Back Light Level:"), value);
}
void CCDParam::OnSliderDehazeLevelValueChanged(int value) {
    SetSliderLabel(m_ui->labelDehazeLevel, FormText("Dehaze Level:"), value);
}
void CCDParam::OnSliderElecStabLevelValueChanged(int value) {
    SetSliderLabel(m_ui->m_plabelElecStabLevel, FormText("Stabilization Level:"), value);
}
void CCDParam::OnSliderSmartIRValueChanged(int value) {
    SetSliderLabel(m_ui->m_pLabelSmartLevel, FormText("Smart IR Level:"), value);
}
void CCDParam::OnSliderBrightnessValueChanged(int value) {
    SetSliderLabel(m_ui->m_pLabelBrightness, tr("Brightness"), value);
}
void CCDParam::OnSliderContrastValueChanged(int value) {
    SetSliderLabel(m_ui->m_pLabelContrast, tr("Contrast"), value);
}
void CCDParam::OnSliderSaturationValueChanged(int value) {
    SetSliderLabel(m_ui->m_pLabelSaturation, tr("Saturation"), value);
}
void CCDParam::OnSliderHueValueChanged(int value) { SetSliderLabel(m_ui->m_pLabelHue, tr("Hue"), value); }
void CCDParam::OnSliderSharpnessValueChanged(int value) {
    SetSliderLabel(m_ui->m_pLabelSharpness, tr("Sharpness"), value);
}
void CCDParam::OnSliderGainValueChanged(int value) { SetSliderLabel(m_ui->m_pLabelGain, tr("Gain"), value); }
void CCDParam::OnSliderLightInhibitValueChanged(int value) {
    SetSliderLabel(m_ui->m_pLaberLightInhibit, FormText("LightInhibit:"), value);
}
void CCDParam::OnSliderBrightnessLimitValueChanged(int value) {
    SetSliderLabel(m_ui->m_pLabelBrightnessLimit, FormText("Brightness Limit:"), value);
}
void CCDParam::OnSliderPIrisApertureValueChanged(int value) {
    SetSliderLabel(m_ui->m_pLabelPIrisAperture, FormText("PIris Aperture:"), value);
}
void CCDParam::OnSliderWhiteBalanceRGainValueChanged(int value) {
    SetSliderLabel(m_ui->m_plabelWhiteBalanceRGain, FormText("White Balance R Gain:"), value);
}
void CCDParam::OnSliderWhiteBalanceBGainValueChanged(int value) {
    SetSliderLabel(m_ui->m_plabelWhiteBalanceBGain, FormText("White Balance B Gain:"), value);
}
void CCDParam::OnSliderAutoApertureLevelValueChanged(int value) {
    SetSliderLabel(m_ui->m_pLabelAutoApertureLevel, FormText("Auto Aperture Level:"), value);
}
void CCDParam::OnSliderWDRLevel1ValueChanged(int value) {
    SetSliderLabel(m_ui->m_pLabelWDRLevel1, FormText("WDR Level 1:"), value);
}
void CCDParam::OnSliderWDRLevel2ValueChanged(int value) {
    SetSliderLabel(m_ui->m_pLabelWDRLevel2, FormText("WDR Level 2:"), value);
}
void CCDParam::OnSliderWDRContrastValueChanged(int value) {
    SetSliderLabel(m_ui->m_pLabelWDRContrast, FormText("WDR Contrast:"), value);
}

// ---- ISP scene switching ----

int CCDParam::AnalyzeISP(CCD_ISP_Support kind) { return CCDSetRule::AnalyzeISP(m_channelAbility, kind) ? 1 : 0; }

int CCDParam::AnalyzeDynamicAbility(CCD_Dynamic_Ability kind) {
    return CCDSetRule::AnalyzeDynamicAbility(m_channelAbility, kind) ? 1 : 0;
}

std::string CCDParam::DynamicAbilityXml(CCD_Dynamic_Ability kind, int row) {
    QComboBox* combo = kind == CCDSetRule::DYNAMIC_IRIS_TYPE    ? m_ui->m_pComboBoxIrisMode
                       : kind == CCDSetRule::DYNAMIC_WDR_ENABLE ? m_ui->m_pComboBoxWDRMode
                                                                : nullptr;
    int value = 0;
    if (combo != nullptr) {
        value = combo->itemData(row == -1 ? combo->currentIndex() : row).toInt();
    }
    return CCDSetRule::DynamicAbilityXml(kind, value);
}

int CCDParam::CaptureModeAbility2Int(std::string name) { return CCDSetRule::CaptureModeAbility2Int(name); }

std::pair<int, QString> CCDParam::CaptureModeNewAbility2Int(std::string entry) {
    return CCDSetRule::CaptureModeNewAbility2Int(entry);
}

int CCDParam::InitISP() {
    const ISPAdvanceCfg& advance = m_channelAbility.ISPAdvanceCfg;
    if (!advance.m_bCapable || !advance.ISPCfgSupport.m_bCapable) {
        ISPChange(0);
        return 0;
    }
    QComboBox* mode = m_ui->m_pcomboBox_SwitchDayAndNight;
    mode->clear();
    for (const std::string& word : advance.workMode.m_options) {
        if (word == "auto") {
            mode->addItem(tr("Auto-Switch"), 0);
        } else if (word == "schedule") {
            mode->addItem(tr("Scheduled- Switch"), 1);
        }
    }
    mode->setCurrentIndex(mode->findData(static_cast<int>(m_struIspParam.byWorkType)));
    return 1;
}

void CCDParam::TransISP() {
    if (!m_channelAbility.ISPAdvanceCfg.m_bCapable) {
        return;
    }
    const QVariant mode = m_ui->m_pcomboBox_SwitchDayAndNight->currentData();
    if (mode.isValid()) {
        m_struIspParam.byWorkType = static_cast<BYTE>(mode.toInt());
    }
    if (m_ui->m_ptimeEdit_Start->isHidden() || m_ui->m_ptimeEdit_End->isHidden()) {
        return;
    }
    if (!CCDSetRule::StoreDayWindow(m_struIspParam, m_ui->m_ptimeEdit_Start->time(), m_ui->m_ptimeEdit_End->time())) {
        CToolTip::showText(m_ui->m_ptimeEdit_Start->mapTo(this, QPoint(0, 0)) + mapToGlobal(QPoint(0, 0)),
                           tr("The day start time should be earlier than end time."));
    }
}

void CCDParam::ISPChange(int mode) {
    if (mode == -1) {
        return;
    }
    Ui_CCDParamClass& ui = *m_ui;
    QWidget* labels[] = {ui.m_plabel_Switch_Video,  ui.m_plabel_Switch_WhiteBalance, ui.m_plabel_Switch_Exposure,
                         ui.m_plabel_Switch_WDR,    ui.m_plabe_Switch_DNR,           ui.m_plabel_Switch_BackLight,
                         ui.m_plabel_Switch_Dehaze, ui.m_plabel_Switch_Stabilization};
    QComboBox* combos[] = {ui.m_pcomboBox_Switch_Video,    ui.m_pcomboBox_Switch_WhiteBalance,
                           ui.m_pcomboBox_Switch_Exposure, ui.m_pcomboBox_Switch_WDR,
                           ui.m_pcomboBox_Switch_DNR,      ui.m_pcomboBox_Switch_BackLight,
                           ui.m_pcomboBox_Switch_Dehaze,   ui.m_pcomboBox_Switch_Stabilization};
    QWidget* times[] = {ui.m_plabel_StartTime, ui.m_ptimeEdit_Start, ui.m_plabel_EndTime, ui.m_ptimeEdit_End};
    if (mode == 1) {
        for (QWidget* label : labels) {
            label->show();
        }
        for (QComboBox* combo : combos) {
            combo->show();
            combo->clear();
        }
        if (m_channelAbility.ISPAdvanceCfg.m_bCapable) {
            for (const std::string& word : m_channelAbility.ISPAdvanceCfg.ISPSupportMode.m_options) {
                const bool day = word == "dayMode";
                if (!day && word != "nightMode") {
                    continue;
                }
                for (QComboBox* combo : combos) {
                    combo->addItem(day ? tr("Day") : tr("Night"), day ? 0 : 1);
                }
            }
        }
        for (QWidget* time : times) {
            time->show();
        }
        ui.m_ptimeEdit_Start->setTime(CCDSetRule::DayStart(m_struIspParam));
        ui.m_ptimeEdit_End->setTime(CCDSetRule::DayEnd(m_struIspParam));
    } else if (mode == 0) {
        for (QWidget* label : labels) {
            label->hide();
        }
        for (QComboBox* combo : combos) {
            combo->hide();
        }
        for (QWidget* time : times) {
            time->hide();
        }
    }
    SetBackLightRect();
}

void CCDParam::OnISPChanged(int row) {
    if (row == -1) {
        return;
    }
    // The mode is the row's item data (0 auto, 1 scheduled), whatever order
    // the camera lists its modes in.
    const int mode = m_ui->m_pcomboBox_SwitchDayAndNight->itemData(row).toInt();
    ISPChange(mode);
    const Ui_CCDParamClass& ui = *m_ui;
    // In the scheduled mode each switch has just decided what its sub-page
    // may change for its set; enabling the whole sub-page again would undo
    // that for a camera that offers the night set alone.
    const bool scheduled = mode == 1 && ui.m_pcomboBox_Switch_Video->count() > 0;
    if (scheduled) {
        OnSwitchDayNight_Video(ui.m_pcomboBox_Switch_Video->currentIndex());
        OnSwitchDayNight_WhiteBalance(ui.m_pcomboBox_Switch_WhiteBalance->currentIndex());
    } else {
        SetVideoParamPageEnable(true);
        InitVideoParameters();
        if (!ui.m_pCheckBoxSmartIR->isEnabled() && !ui.m_pCheckBoxSmartIR->isHidden()) {
            ui.m_pcomboBoxSmartIR->setEnabled(false);
            ui.m_pSliderSmartIR->setEnabled(false);
        }
        SetWhiteBalancePageEnable(true);
        InitWhiteBalance();
    }
    OnSwitchDayNight_Exposure(0);
    OnSwitchDayNight_WDR(0);
    OnSwitchDayNight_Backlight(0);
    if (scheduled) {
        OnSwitchDayNight_DNR(ui.m_pcomboBox_Switch_DNR->currentIndex());
        OnSwitchDayNight_Dehaze(ui.m_pcomboBox_Switch_Dehaze->currentIndex());
        OnSwitchDayNight_Stb(ui.m_pcomboBox_Switch_Stabilization->currentIndex());
        return;
    }
    SetNoiseRemovePageEnable(true);
    InitDigitalNoiseReduction();
    SetDehazePageEnable(true);
    InitDehaze();
    SetStbPageEnable(true);
    InitElecStabilization();
}

namespace {

// The item data of a switch row: 1 is the night set, whose separate
// parameters alone may be changed; anything else (0 the day set, or no row)
// enables the whole sub-page.
int CcdSwitchData(const QComboBox* combo, int row) {
    const QVariant data = combo->itemData(row);
    return data.isValid() ? data.toInt() : row;
}

}  // namespace

void CCDParam::EnableForSwitch(const QComboBox* combo, int row, void (CCDParam::*pageEnable)(bool),
                               const std::vector<SSwitchedRows>& rows) {
    if (CcdSwitchData(combo, row) != 1) {
        (this->*pageEnable)(true);
        return;
    }
    (this->*pageEnable)(false);
    for (const SSwitchedRows& each : rows) {
        if (AnalyzeISP(each.kind)) {
            CcdEnable(each.widgets, true);
        }
    }
}

void CCDParam::OnSwitchDayNight_Video(int row) {
    if (row == -1) {
        return;
    }
    const Ui_CCDParamClass& ui = *m_ui;
    EnableForSwitch(ui.m_pcomboBox_Switch_Video, row, &CCDParam::SetVideoParamPageEnable,
                    {
                        {CCDSetRule::ISP_GAIN_LEVEL, {ui.m_pLabelGain, ui.m_pSliderGain}},
                        {CCDSetRule::ISP_BRIGHTNESS_LEVEL, {ui.m_pLabelBrightness, ui.m_pSliderBrightness}},
                        {CCDSetRule::ISP_CONTRAST_LEVEL, {ui.m_pLabelContrast, ui.m_pSliderContrast}},
                        {CCDSetRule::ISP_SHARPNESS_LEVEL, {ui.m_pLabelSharpness, ui.m_pSliderSharpness}},
                        {CCDSetRule::ISP_GRAY_LEVEL, {ui.m_pLabelGray, ui.m_pcomboBoxGray}},
                        {CCDSetRule::ISP_LIGHT_INHIBIT_ENABLE, {ui.m_pCheckBoxLightInhibit}},
                        {CCDSetRule::ISP_LIGHT_INHIBIT_LEVEL, {ui.m_pSliderLightInhibit}},
                    });
    InitVideoParameters();
    if (!ui.m_pCheckBoxSmartIR->isEnabled() && !ui.m_pCheckBoxSmartIR->isHidden()) {
        ui.m_pcomboBoxSmartIR->setEnabled(false);
        ui.m_pSliderSmartIR->setEnabled(false);
    }
}

void CCDParam::OnSwitchDayNight_WhiteBalance(int row) {
    if (row == -1) {
        return;
    }
    const Ui_CCDParamClass& ui = *m_ui;
    EnableForSwitch(
        ui.m_pcomboBox_Switch_WhiteBalance, row, &CCDParam::SetWhiteBalancePageEnable,
        {
            {CCDSetRule::ISP_WHITE_BALANCE_RGAIN, {ui.m_plabelWhiteBalanceRGain, ui.m_pSliderWhiteBalanceRGain}},
            {CCDSetRule::ISP_WHITE_BALANCE_BGAIN, {ui.m_plabelWhiteBalanceBGain, ui.m_pSliderWhiteBalanceBGain}},
            {CCDSetRule::ISP_WHITE_BALANCE_MODE,
             {ui.m_pLabelWhiteBalanceMode, ui.m_pComboBoxWhiteBalanceMode, ui.m_pLabelWhiteBalanceMode_B,
              ui.m_pComboBoxWhiteBalanceMode_B}},
        });
    InitWhiteBalance();
}

void CCDParam::OnSwitchDayNight_Exposure(int row) {
    if (row == -1) {
        return;
    }
    const Ui_CCDParamClass& ui = *m_ui;
    const int data = CcdSwitchData(ui.m_pcomboBox_Switch_Exposure, row);
    if (data == 1) {
        SetExposurePageEnable(false);
        if (AnalyzeISP(CCDSetRule::ISP_EXPOSURE_SET)) {
            CcdEnable({ui.m_pLineEditExposureTime, ui.m_pComboBoxExposureTime}, true);
        }
    } else if (data == 0) {
        SetExposurePageEnable(true);
    }
    InitExposure();
    // The exposure times follow the WDR mode of the set this switch shows,
    // as the record holds it.
    if (m_channelAbility.WDR.m_bCapable && AnalyzeISP(CCDSetRule::ISP_WDR_ENABLED)) {
        const NET_DVR_ISP_PARAMSET* set =
            CCDSetRule::SelectSet(m_struIspParam, m_channelAbility, SwitchRowValue(ui.m_pcomboBox_Switch_Exposure, row),
                                  CCDSetRule::ISP_WDR_ENABLED);
        if (set != nullptr) {
            RequestDynamicExposure(CCDSetRule::DYNAMIC_WDR_ENABLE, set->struBase.byWDREnabled,
                                   "SetWDREnableLinktoExposure");
        }
    } else if (m_channelAbility.IrisMode.m_bCapable) {
        SetIrisModeLinktoExposure(-1);
    }
}

void CCDParam::ApplyWdrBacklightExclusion(int value) {
    const Ui_CCDParamClass& ui = *m_ui;
    CcdEnable({ui.m_pLabelWDR, ui.m_pComboBoxWDRMode, ui.m_pBtnApplyWDR},
              CCDSetRule::WdrRowEnabled(m_struIspParam, m_channelAbility, value));
    CcdEnable({ui.m_pLabelBackLightMode, ui.m_pComboBoxBackLightMode, ui.m_pBtnApplyBackLight},
              CCDSetRule::BacklightRowEnabled(m_struIspParam, m_channelAbility, value));
}

void CCDParam::OnSwitchDayNight_WDR(int row) {
    if (row == -1) {
        return;
    }
    const Ui_CCDParamClass& ui = *m_ui;
    EnableForSwitch(ui.m_pcomboBox_Switch_WDR, row, &CCDParam::SetWDRPageEnable,
                    {
                        {CCDSetRule::ISP_WDR_ENABLED, {ui.m_pLabelWDR, ui.m_pComboBoxWDRMode}},
                        {CCDSetRule::ISP_WDR_LEVEL1, {ui.m_pLabelWDRLevel1, ui.m_pSliderWDRLevel1}},
                        {CCDSetRule::ISP_WDR_LEVEL2, {ui.m_pLabelWDRLevel2, ui.m_pSliderWDRLevel2}},
                        {CCDSetRule::ISP_WDR_CONTRAST_LEVEL, {ui.m_pLabelWDRContrast, ui.m_pSliderWDRContrast}},
                    });
    InitWDR();
    ApplyWdrBacklightExclusion(SwitchRowValue(ui.m_pcomboBox_Switch_WDR, row));
}

void CCDParam::OnSwitchDayNight_Backlight(int row) {
    if (row == -1) {
        return;
    }
    const Ui_CCDParamClass& ui = *m_ui;
    EnableForSwitch(
        ui.m_pcomboBox_Switch_BackLight, row, &CCDParam::SetBackLightPageEnable,
        {
            {CCDSetRule::ISP_BACKLIGHT_MODE,
             {ui.m_pLabelBackLightMode, ui.m_pComboBoxBackLightMode, ui.frameVideo, ui.btnWhole, ui.btnDelete}},
            {CCDSetRule::ISP_BACKLIGHT_LEVEL, {ui.m_pLabelBackLightLevel, ui.m_pSliderBackLightLevel}},
        });
    InitBackLight();
    ApplyWdrBacklightExclusion(SwitchRowValue(ui.m_pcomboBox_Switch_BackLight, row));
}

void CCDParam::OnSwitchDayNight_DNR(int row) {
    if (row == -1) {
        return;
    }
    const Ui_CCDParamClass& ui = *m_ui;
    EnableForSwitch(
        ui.m_pcomboBox_Switch_DNR, row, &CCDParam::SetNoiseRemovePageEnable,
        {
            {CCDSetRule::ISP_DNR_ENABLE, {ui.m_pLabelDNRMode, ui.m_pComboBoxDNRMode}},
            {CCDSetRule::ISP_DNR_LEVEL,
             {ui.m_pLabelDNRLevel_1, ui.m_pComboBoxDNRLevel, ui.m_pLabelDNRLevel, ui.m_pSliderDNRLevel}},
            {CCDSetRule::ISP_DNR_SPECTRAL_LEVEL, {ui.m_pLabelDNRSpeciralLevel, ui.m_pSliderDNRSpeciralLevel}},
            {CCDSetRule::ISP_DNR_TEMPORAL_LEVEL, {ui.m_pLabelDNRTemporalLevel, ui.m_pSliderDNRTemporalLevel}},
        });
    InitDigitalNoiseReduction();
}

void CCDParam::OnSwitchDayNight_Dehaze(int row) {
    if (row == -1) {
        return;
    }
    const Ui_CCDParamClass& ui = *m_ui;
    EnableForSwitch(ui.m_pcomboBox_Switch_Dehaze, row, &CCDParam::SetDehazePageEnable,
                    {
                        {CCDSetRule::ISP_DEHAZE_ENABLE, {ui.labelDehazeMode, ui.combDehazeMode}},
                        {CCDSetRule::ISP_DEHAZE_LEVEL, {ui.labelDehazeLevel, ui.sliderDehazeLevel}},
                    });
    InitDehaze();
}

void CCDParam::OnSwitchDayNight_Stb(int row) {
    if (row == -1) {
        return;
    }
    const Ui_CCDParamClass& ui = *m_ui;
    EnableForSwitch(ui.m_pcomboBox_Switch_Stabilization, row, &CCDParam::SetStbPageEnable,
                    {
                        {CCDSetRule::ISP_IMAGE_STABILIZE_ENABLE, {ui.m_plabelElecStabMode, ui.m_pCBoxElecStabMode}},
                        {CCDSetRule::ISP_IMAGE_STABILIZE_LEVEL, {ui.m_plabelElecStabLevel, ui.m_psliderElecStabLevel}},
                    });
    InitElecStabilization();
}

void CCDParam::OnDynamicIris(int) { SetIrisModeLinktoExposure(-1); }

void CCDParam::OnDynamicWDR(int) { SetWDREnableLinktoExposure(-1); }

void CCDParam::RequestDynamicExposure(CCD_Dynamic_Ability kind, int value, const char* caller) {
    if (!AnalyzeDynamicAbility(kind)) {
        return;
    }
    unsigned int error = 0;
    if (!CCapabilityApp::GetDynamicAbility(m_exposureAbility, CCDSetRule::DynamicAbilityXml(kind, value), error,
                                           m_lUserID, m_iPreviewChannel)) {
        qDebug().noquote() << QStringLiteral("[tekrav] %1:Get Dynamic ability failed!").arg(QLatin1String(caller));
        return;
    }
    BuildExposureTimeRows(m_exposureAbility.ExposureSet.Range.m_values);
}

void CCDParam::SetWDREnableLinktoExposure(int row) {
    QComboBox* mode = m_ui->m_pComboBoxWDRMode;
    const QVariant value = mode->itemData(row == -1 ? mode->currentIndex() : row);
    if (value.isValid()) {
        RequestDynamicExposure(CCDSetRule::DYNAMIC_WDR_ENABLE, value.toInt(), "SetWDREnableLinktoExposure");
    }
}

void CCDParam::SetIrisModeLinktoExposure(int row) {
    QComboBox* mode = m_ui->m_pComboBoxIrisMode;
    const QVariant value = mode->itemData(row == -1 ? mode->currentIndex() : row);
    if (value.isValid()) {
        RequestDynamicExposure(CCDSetRule::DYNAMIC_IRIS_TYPE, value.toInt(), "SetIrisModeLinktoExposure");
    }
}

// ---- the sub-pages ----
// Each fill says whether its sub-page has anything to show and each
// read-back writes the controls it filled. A sub-page whose controls are not
// built yet shows nothing and writes nothing, so its row stays hidden and
// its fields go back to the device as they were read.

// ---- exposure, iris, video parameters and white balance ----

namespace {

// Plain combo rows as the capability gives them.
void CcdExpRows(QComboBox* combo, const CCDExposureRules::Rows& rows) {
    for (const CCDExposureRules::SRow& row : rows) {
        combo->addItem(row.text, row.value);
    }
}

void CcdExpShow(std::initializer_list<QWidget*> widgets, bool shown) {
    for (QWidget* widget : widgets) {
        widget->setVisible(shown);
    }
}

void CcdExpSliderFrom(QSlider* slider, const MinMaxElement& range, int value) {
    slider->setRange(static_cast<int>(range.m_nMin), static_cast<int>(range.m_nMax));
    slider->setValue(value);
}

int CcdExpCurrentValue(const QComboBox* combo) {
    const QVariant data = combo->currentData();
    return data.isValid() ? data.toInt() : -1;
}

}  // namespace

void CCDParam::FillExposureCombo(QComboBox* combo, const std::vector<CCDExposureRules::SRow>& rows) {
    // The library's combo shows each row's text as its tooltip too.
    auto* rich = qobject_cast<CComboBox*>(combo);
    for (const CCDExposureRules::SRow& row : rows) {
        if (rich != nullptr) {
            rich->addItem(row.text, row.value);
        } else {
            combo->addItem(row.text, row.value);
        }
    }
}

bool CCDParam::ExposureNtsc() {
    NET_DVR_VIDEOOUT_V30 videoOut;
    std::memset(&videoOut, 0, sizeof(videoOut));
    const bool read =
        m_pDevConfigUnify != nullptr && m_pDevConfigUnify->GetConfig(kCcdVideoOutId, kCcdChannel, &videoOut, 0) != 0;
    return CCDExposureRules::IsNtsc(read, videoOut);
}

int CCDParam::ExposureSwitchValue() const { return SwitchValue(m_ui->m_pcomboBox_Switch_Exposure); }

bool CCDParam::BuildExposureTimeRows(const std::vector<int>& codes) {
    Ui_CCDParamClass& ui = *m_ui;
    const bool ntsc = ExposureNtsc();
    const NET_DVR_ISP_PARAMSET* set =
        CCDSetRule::SelectSet(m_struIspParam, m_channelAbility, ExposureSwitchValue(), CCDSetRule::ISP_EXPOSURE_SET);
    const DWORD stored = set != nullptr ? set->struBase.dwExposureUserSet : 0;
    const MinMaxElement& userSet = m_channelAbility.Exposure.exposureUSERSET;
    const CCDExposureRules::SExposureTimeForm form = CCDExposureRules::ExposureTimeForm(codes, ntsc, userSet, stored);
    ui.m_pComboBoxExposureTime->clear();
    FillExposureCombo(ui.m_pComboBoxExposureTime, form.rows);
    if (form.customize) {
        ui.m_pLineEditExposureTime->setValidator(
            new CIntValidator(static_cast<int>(userSet.m_nMin), static_cast<int>(userSet.m_nMax), this));
        ui.m_pLineEditExposureTime->setToolTip(form.rangeTip);
    }
    if (!form.shown) {
        CcdExpShow({ui.m_pLabelExposureTime, ui.m_pComboBoxExposureTime, ui.m_pLineEditExposureTime,
                    ui.m_pLabelExposureTimeUs},
                   false);
        return false;
    }
    ui.m_pLineEditExposureTime->setText(form.fieldText);
    ui.m_pComboBoxExposureTime->setCurrentIndex(form.current);
    // The field follows the selected row even when selecting it changed
    // nothing: a field left open beside a fixed time would hold its Apply.
    OnExposureTimeChanged(form.current);
    CcdExpShow({ui.m_pLabelExposureTime, ui.m_pComboBoxExposureTime}, true);
    return true;
}

bool CCDParam::InitExposure() {
    Ui_CCDParamClass& ui = *m_ui;
    CcdExpShow({ui.m_pLabelExposureMode, ui.m_pComboBoxExposureMode}, false);
    bool result = BuildExposureTimeRows(m_channelAbility.Exposure.ExposureSet.Range.m_values);
    const NET_DVR_CAMERAPARAMCFG& common = m_struIspParam.struCommonParam.struBase;

    const IrisMode& iris = m_channelAbility.IrisMode;
    if (iris.Range.m_values.empty()) {
        CcdExpShow({ui.m_pLabelIrisMode, ui.m_pComboBoxIrisMode}, false);
    } else {
        ui.m_pComboBoxIrisMode->clear();
        const CCDExposureRules::Rows rows = CCDExposureRules::IrisModeRows(iris.Range.m_values);
        FillExposureCombo(ui.m_pComboBoxIrisMode, rows);
        if (rows.empty()) {
            CcdExpShow({ui.m_pLabelIrisMode, ui.m_pComboBoxIrisMode}, false);
        } else {
            CcdExpShow({ui.m_pLabelIrisMode, ui.m_pComboBoxIrisMode}, true);
            ui.m_pComboBoxIrisMode->setCurrentIndex(
                ui.m_pComboBoxIrisMode->findData(static_cast<int>(common.byIrisMode)));
            result = true;
        }
    }

    const PIris1& piris = iris.Piris.Piris1;
    const NET_DVR_ISP_PARAMSET& commonSet = m_struIspParam.struCommonParam;
    bool pirisRows = false;
    if (piris.m_bCapable) {
        ui.m_pComboBoxPIrisMode->clear();
        const CCDExposureRules::Rows rows = CCDExposureRules::PIrisModeRows(piris.modeType.m_options);
        CcdExpRows(ui.m_pComboBoxPIrisMode, rows);
        pirisRows = !rows.empty();
        if (pirisRows) {
            ui.m_pComboBoxPIrisMode->setCurrentIndex(
                ui.m_pComboBoxPIrisMode->findData(static_cast<int>(commonSet.byPIrisMode)));
        }
        CcdExpSliderFrom(ui.m_pSliderPIrisAperture, piris.PIrisAperture, commonSet.byPIrisAperture);
    }
    if (!pirisRows) {
        CcdExpShow({ui.m_pLabelPIrisMode, ui.m_pComboBoxPIrisMode, ui.m_pLabelPIrisAperture, ui.m_pSliderPIrisAperture},
                   false);
    }

    const MinMaxElement& aperture = m_channelAbility.AutoApertureLevel;
    if (common.byIrisMode == 0 && aperture.m_bCapable) {
        CcdExpShow({ui.m_pLabelAutoApertureLevel, ui.m_pSliderAutoApertureLevel}, true);
        CcdExpSliderFrom(ui.m_pSliderAutoApertureLevel, aperture, common.byAutoApertureLevel);
        return true;
    }
    ui.m_pSliderAutoApertureLevel->setValue(common.byAutoApertureLevel);
    CcdExpShow({ui.m_pLabelAutoApertureLevel, ui.m_pSliderAutoApertureLevel}, false);
    return result;
}

bool CCDParam::TransExposure() {
    Ui_CCDParamClass& ui = *m_ui;
    NET_DVR_ISP_PARAMSET& common = m_struIspParam.struCommonParam;
    if (!ui.m_pComboBoxExposureTime->isHidden()) {
        const QVariant row = ui.m_pComboBoxExposureTime->currentData();
        NET_DVR_ISP_PARAMSET* set = CCDSetRule::SelectSet(m_struIspParam, m_channelAbility, ExposureSwitchValue(),
                                                          CCDSetRule::ISP_EXPOSURE_SET);
        if (row.isValid() && set != nullptr) {
            set->struBase.dwExposureUserSet =
                CCDExposureRules::ExposureTimeToStore(row.toInt(), ui.m_pLineEditExposureTime->text());
        }
    }
    if (!ui.m_pComboBoxIrisMode->isHidden()) {
        const int mode = CcdExpCurrentValue(ui.m_pComboBoxIrisMode);
        if (mode >= 0) {
            common.struBase.byIrisMode = static_cast<BYTE>(mode);
        }
        CcdExpShow({ui.m_pLabelAutoApertureLevel, ui.m_pSliderAutoApertureLevel},
                   mode == 0 && m_channelAbilityCopy.AutoApertureLevel.m_bCapable);
    }
    if (!ui.m_pSliderAutoApertureLevel->isHidden()) {
        common.struBase.byAutoApertureLevel = static_cast<BYTE>(ui.m_pSliderAutoApertureLevel->value());
    }
    if (!ui.m_pComboBoxPIrisMode->isHidden()) {
        const int mode = CcdExpCurrentValue(ui.m_pComboBoxPIrisMode);
        if (mode >= 0) {
            common.byPIrisMode = static_cast<BYTE>(mode);
        }
    }
    if (!ui.m_pSliderPIrisAperture->isHidden()) {
        common.byPIrisAperture = static_cast<BYTE>(ui.m_pSliderPIrisAperture->value());
    }
    return true;
}

bool CCDParam::CheckCustomExposureTime() {
    if (m_ui->m_pLineEditExposureTime->isHidden()) {
        return true;
    }
    return CCDExposureRules::CustomTimeInBounds(m_ui->m_pLineEditExposureTime->text(),
                                                m_channelAbility.Exposure.exposureUSERSET);
}

void CCDParam::OnExposureTimeChanged(int index) {
    const QVariant data = m_ui->m_pComboBoxExposureTime->itemData(index);
    const bool typed = (data.isValid() ? data.toInt() : 0) == CCDExposureRules::kCustomizeValue;
    CcdExpShow({m_ui->m_pLabelExposureTimeUs, m_ui->m_pLineEditExposureTime}, typed);
}

void CCDParam::OnIrisModeChanged(int index) {
    Ui_CCDParamClass& ui = *m_ui;
    const QVariant data = ui.m_pComboBoxIrisMode->itemData(index);
    const int mode = data.isValid() ? data.toInt() : 0;
    if (mode == 2) {
        CcdExpShow({ui.m_pLabelAutoApertureLevel, ui.m_pSliderAutoApertureLevel}, false);
        CcdExpShow({ui.m_pLabelPIrisMode, ui.m_pComboBoxPIrisMode}, true);
        OnPIrisModeChanged(ui.m_pComboBoxPIrisMode->currentIndex());
    } else if (mode == 1) {
        CcdExpShow({ui.m_pLabelAutoApertureLevel, ui.m_pSliderAutoApertureLevel, ui.m_pLabelPIrisMode,
                    ui.m_pComboBoxPIrisMode, ui.m_pLabelPIrisAperture, ui.m_pSliderPIrisAperture},
                   false);
    } else if (mode == 0 && m_channelAbility.AutoApertureLevel.m_bCapable) {
        CcdExpShow({ui.m_pLabelAutoApertureLevel, ui.m_pSliderAutoApertureLevel}, true);
        CcdExpSliderFrom(ui.m_pSliderAutoApertureLevel, m_channelAbility.AutoApertureLevel,
                         m_struIspParam.struCommonParam.struBase.byAutoApertureLevel);
        CcdExpShow({ui.m_pLabelPIrisMode, ui.m_pComboBoxPIrisMode, ui.m_pLabelPIrisAperture, ui.m_pSliderPIrisAperture},
                   false);
    }
}

void CCDParam::OnPIrisModeChanged(int index) {
    Ui_CCDParamClass& ui = *m_ui;
    if (index == -1 || ui.m_pComboBoxPIrisMode->isHidden()) {
        return;
    }
    const QVariant data = ui.m_pComboBoxPIrisMode->itemData(index);
    if (!data.isValid()) {
        return;
    }
    if (data.toInt() == 1) {
        CcdExpShow({ui.m_pLabelPIrisAperture, ui.m_pSliderPIrisAperture}, true);
    } else if (data.toInt() == 0) {
        CcdExpShow({ui.m_pLabelPIrisAperture, ui.m_pSliderPIrisAperture}, false);
    }
}

void CCDParam::DisplayIris(bool hide) {
    Ui_CCDParamClass& ui = *m_ui;
    const IrisSet& iris = m_channelAbility.AutoExposureMode.IrisSet;
    if (hide || !iris.m_bCapable) {
        CcdExpShow({ui.labelIrisSet, ui.combIrisSet}, false);
        return;
    }
    CcdExpShow({ui.labelIrisSet, ui.combIrisSet}, true);
    ui.combIrisSet->clear();
    CcdExpRows(ui.combIrisSet, CCDExposureRules::DomeIrisRows(iris.IrisValueSet.m_values, iris.Multiple));
    ui.combIrisSet->setCurrentIndex(ui.combIrisSet->findData(m_struAeMode.iIrisSet));
}

void CCDParam::DisplayShutter(bool hide) {
    Ui_CCDParamClass& ui = *m_ui;
    const ShutterSet& shutters = m_channelAbility.AutoExposureMode.ShutterSet;
    if (hide || !shutters.m_bCapable) {
        CcdExpShow({ui.labelShutter, ui.combShutter}, false);
        return;
    }
    CcdExpShow({ui.labelShutter, ui.combShutter}, true);
    ui.combShutter->clear();
    for (int code : CCDExposureRules::DomeShutterCodes(shutters, ExposureNtsc())) {
        AddShutterSet(code);
    }
    ui.combShutter->setCurrentIndex(ui.combShutter->findData(static_cast<int>(m_struAeMode.byShutterSet)));
}

void CCDParam::AddShutterSet(int code) {
    CCDExposureRules::SRow row;
    if (CCDExposureRules::DomeShutterRow(code, &row)) {
        m_ui->combShutter->addItem(row.text, row.value);
    }
}

void CCDParam::DisplayGain(bool hide) {
    Ui_CCDParamClass& ui = *m_ui;
    const GainSet& gain = m_channelAbility.AutoExposureMode.GainSet;
    if (hide || !gain.m_bCapable) {
        CcdExpShow({ui.labelGainSet, ui.lineEditGainSet, ui.labelGainSet_2, ui.combGainSet}, false);
        return;
    }
    const MinMaxElement& range = gain.GainValueSet.m_minMax;
    if (range.m_bCapable) {
        CcdExpShow({ui.labelGainSet, ui.lineEditGainSet}, true);
        CcdExpShow({ui.labelGainSet_2, ui.combGainSet}, false);
        ui.combGainSet->clear();
        const int minimum = static_cast<int>(range.m_nMin);
        const int maximum = static_cast<int>(range.m_nMax);
        ui.lineEditGainSet->setToolTip(CCDExposureRules::DomeGainTip(minimum, maximum));
        ui.lineEditGainSet->setValidator(new CIntValidator(minimum, maximum, this));
        ui.lineEditGainSet->setText(QString::number(m_struAeMode.iGainSet));
    } else if (gain.GainValueSet.m_range.m_bCapable) {
        CcdExpShow({ui.labelGainSet, ui.lineEditGainSet}, false);
        CcdExpShow({ui.labelGainSet_2, ui.combGainSet}, true);
        ui.combGainSet->clear();
        CcdExpRows(ui.combGainSet, CCDExposureRules::DomeGainRows(gain.GainValueSet.m_range.m_values, gain.Multiple));
        ui.combGainSet->setCurrentIndex(ui.combGainSet->findData(m_struAeMode.iGainSet));
    }
}

void CCDParam::OnPowerLineFrequencyChanged(int index) {
    Ui_CCDParamClass& ui = *m_ui;
    if (index == -1 || !m_channelAbility.CaptureMode.m_bCapable) {
        return;
    }
    const QVariant data = ui.m_pComboBoxPowerLineFrequency->itemData(index);
    const int frequency = data.isValid() ? data.toInt() : -1;
    if (frequency != CCDExposureRules::kFrequency50Hz && frequency != CCDExposureRules::kFrequency60Hz) {
        return;
    }
    QComboBox* modes = ui.m_pcomboBox_CaptureMode;
    modes->clear();
    CcdExpRows(modes, CCDExposureRules::CaptureModeRows(m_channelAbility.CaptureMode, frequency));
    const NET_DVR_ISP_PARAMSET& common = m_struIspParam.struCommonParam;
    const int stored = frequency == CCDExposureRules::kFrequency60Hz ? common.byCaptureModeN : common.byCaptureModeP;
    modes->setCurrentIndex(modes->findData(stored));
}

namespace {

// A slider and its label from a min-max element and the set's byte.
void CcdExpLevelRow(QLabel* label, QSlider* slider, const MinMaxElement& range, const NET_DVR_ISP_PARAMSET* set,
                    BYTE NET_DVR_CAMERAPARAMCFG::*field) {
    const bool declared = range.m_bCapable;
    CcdExpShow({label, slider}, declared);
    if (declared) {
        slider->setRange(static_cast<int>(range.m_nMin), static_cast<int>(range.m_nMax));
        if (set != nullptr) {
            slider->setValue(set->struBase.*field);
        }
    }
}

CCDVideoRules::SControl CcdExpSliderControl(const QSlider* slider) { return {!slider->isHidden(), slider->value()}; }

CCDVideoRules::SControl CcdExpComboControl(const QComboBox* combo) {
    return {!combo->isHidden(), CcdExpCurrentValue(combo)};
}

CCDVideoRules::SControl CcdExpCheckControl(const QCheckBox* check) {
    return {!check->isHidden(), check->isChecked() ? 1 : 0};
}

}  // namespace

bool CCDParam::InitVideoParameters() {
    Ui_CCDParamClass& ui = *m_ui;
    const CameraParaChannelEntry& entry = m_channelAbility;
    const int w = SwitchValue(ui.m_pcomboBox_Switch_Video);
    const auto setOf = [&](CCD_ISP_Support kind) {
        return CCDSetRule::SelectSet(static_cast<const NET_DVR_ISP_CAMERAPARAMCFG&>(m_struIspParam), entry, w, kind);
    };
    const NET_DVR_ISP_PARAMSET* common = &m_struIspParam.struCommonParam;
    using Base = NET_DVR_CAMERAPARAMCFG;

    CcdExpLevelRow(ui.m_pLabelBrightness, ui.m_pSliderBrightness, entry.BrightnessLevel,
                   setOf(CCDSetRule::ISP_BRIGHTNESS_LEVEL), &Base::byBrightness);
    CcdExpLevelRow(ui.m_pLabelContrast, ui.m_pSliderContrast, entry.ContrastLevel,
                   setOf(CCDSetRule::ISP_CONTRAST_LEVEL), &Base::byContrast);
    CcdExpLevelRow(ui.m_pLabelSaturation, ui.m_pSliderSaturation, entry.SaturationLevel, common, &Base::bySaturation);
    CcdExpLevelRow(ui.m_pLabelHue, ui.m_pSliderHue, entry.HueLevel, common, &Base::byHue);

    const MinMaxElement& sharpness = entry.SharpnessLevel.m_minMax;
    m_bSharpnessLoaded = false;
    if (sharpness.m_bCapable) {
        CcdExpShow({ui.m_pLabelSharpness, ui.m_pSliderSharpness}, true);
        CcdExpShow({ui.m_pLabelSharpness_2, ui.m_pcomboBoxSharpness}, false);
        ui.m_pSliderSharpness->setRange(static_cast<int>(sharpness.m_nMin), static_cast<int>(sharpness.m_nMax));
        if (const NET_DVR_ISP_PARAMSET* set = setOf(CCDSetRule::ISP_SHARPNESS_LEVEL)) {
            ui.m_pSliderSharpness->setValue(set->struBase.bySharpness);
            m_bSharpnessLoaded = true;
        }
    } else {
        CcdExpShow({ui.m_pLabelSharpness, ui.m_pSliderSharpness}, false);
    }
    if (entry.SharpnessType.m_bCapable) {
        CcdExpShow({ui.m_pLabelSharpness_2, ui.m_pcomboBoxSharpness}, true);
        ui.m_pcomboBoxSharpness->clear();
        CcdExpRows(ui.m_pcomboBoxSharpness, CCDVideoRules::SharpnessTypeRows(entry.SharpnessType.m_values));
        ui.m_pcomboBoxSharpness->setCurrentIndex(
            CameraFunctionBit(common->struBase.byFunctionBits, kCameraSharpnessTypeBit) ? 1 : 0);
    } else {
        CcdExpShow({ui.m_pLabelSharpness_2, ui.m_pcomboBoxSharpness}, false);
    }

    CcdExpLevelRow(ui.m_pLabelGain, ui.m_pSliderGain, entry.GainLevel, setOf(CCDSetRule::ISP_GAIN_LEVEL),
                   &Base::byGain);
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
        CcdExpShow({ui.m_pLabelGray, ui.m_pcomboBoxGray}, true);
        ui.m_pcomboBoxGray->clear();
        CcdExpRows(ui.m_pcomboBoxGray, CCDVideoRules::GrayLevelRows(entry.GrayLevel.m_values));
        const NET_DVR_ISP_PARAMSET* set = setOf(CCDSetRule::ISP_GRAY_LEVEL);
        ui.m_pcomboBoxGray->setCurrentIndex(
            set != nullptr ? ui.m_pcomboBoxGray->findData(static_cast<int>(set->struBase.byGrayLevel)) : -1);
    } else {
        CcdExpShow({ui.m_pLabelGray, ui.m_pcomboBoxGray}, false);
    }

    const SmartIR& smartIr = entry.SmartIR;
    const bool smartIrOn = CameraFunctionBit(common->struBase.byFunctionBits, kCameraSmartIrBit);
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
        CcdExpShow({ui.m_pLabelSmartMode, ui.m_pcomboBoxSmartIR}, true);
        ui.m_pcomboBoxSmartIR->clear();
        CcdExpRows(ui.m_pcomboBoxSmartIR, CCDVideoRules::SmartIrModeRows(smartIr.modeType.m_options));
        ui.m_pcomboBoxSmartIR->setCurrentIndex(
            ui.m_pcomboBoxSmartIR->findData(static_cast<int>(common->bySmartIRMode)));
    } else {
        CcdExpShow({ui.m_pLabelSmartMode, ui.m_pcomboBoxSmartIR}, false);
    }
    if (smartIr.IRDistance.m_bCapable) {
        CcdExpShow({ui.m_pLabelSmartLevel, ui.m_pSliderSmartIR}, common->bySmartIRMode != 0);
        CcdExpSliderFrom(ui.m_pSliderSmartIR, smartIr.IRDistance, common->bySmartIRLevel);
    } else {
        CcdExpShow({ui.m_pLabelSmartLevel, ui.m_pSliderSmartIR}, false);
    }

    if (entry.Illumination.m_bCapable) {
        ui.m_pCheckBoxIllumination->show();
        ui.m_pCheckBoxIllumination->setChecked(
            CameraFunctionBit(common->struBase.byFunctionBits, kCameraIlluminationBit));
    } else {
        ui.m_pCheckBoxIllumination->hide();
    }

    const LightInhibit& inhibit = entry.LightInhibit;
    if (inhibit.m_bCapable) {
        ui.m_pCheckBoxLightInhibit->show();
        if (const NET_DVR_ISP_PARAMSET* set = setOf(CCDSetRule::ISP_LIGHT_INHIBIT_ENABLE)) {
            ui.m_pCheckBoxLightInhibit->setChecked(
                CameraFunctionBit(set->struBase.byFunctionBits, kCameraLightInhibitBit));
        }
        CcdExpLevelRow(ui.m_pLaberLightInhibit, ui.m_pSliderLightInhibit, inhibit.level,
                       setOf(CCDSetRule::ISP_LIGHT_INHIBIT_LEVEL), &Base::byLightInhibitLevel);
    } else {
        CcdExpShow({ui.m_pCheckBoxLightInhibit, ui.m_pLaberLightInhibit, ui.m_pSliderLightInhibit}, false);
    }
    return CCDVideoRules::VideoPresent(entry);
}

bool CCDParam::TransVideoParameters() {
    const Ui_CCDParamClass& ui = *m_ui;
    CCDVideoRules::SVideoForm form;
    form.brightness = CcdExpSliderControl(ui.m_pSliderBrightness);
    form.contrast = CcdExpSliderControl(ui.m_pSliderContrast);
    form.saturation = CcdExpSliderControl(ui.m_pSliderSaturation);
    form.hue = CcdExpSliderControl(ui.m_pSliderHue);
    form.sharpness = CcdExpSliderControl(ui.m_pSliderSharpness);
    form.sharpnessLoaded = m_bSharpnessLoaded;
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
    form.filterType = filter.isValid() ? filter.toInt() : m_struIspParam.struCommonParam.struBase.byDayNightFilterType;
    CCDVideoRules::StoreVideo(m_struIspParam, m_channelAbility, SwitchValue(ui.m_pcomboBox_Switch_Video), form);
    return true;
}

void CCDParam::OnSharpnessType(int index) {
    if (index == 1) {
        CcdExpShow({m_ui->m_pLabelSharpness, m_ui->m_pSliderSharpness}, false);
    } else if (index == 0 && m_bSharpnessLoaded) {
        // A camera that lists the type without a level has no slider to give
        // back.
        CcdExpShow({m_ui->m_pLabelSharpness, m_ui->m_pSliderSharpness}, true);
    }
}

bool CCDParam::InitWhiteBalance() {
    Ui_CCDParamClass& ui = *m_ui;
    const WhiteBalance& balance = m_channelAbility.WhiteBalance;
    const int w = SwitchValue(ui.m_pcomboBox_Switch_WhiteBalance);
    const auto setOf = [&](CCD_ISP_Support kind) {
        return CCDSetRule::SelectSet(static_cast<const NET_DVR_ISP_CAMERAPARAMCFG&>(m_struIspParam), m_channelAbility,
                                     w, kind);
    };
    ui.m_pComboBoxWhiteBalanceMode->clear();
    ui.m_pComboBoxWhiteBalanceMode_B->clear();
    int selected = -1;
    if (balance.WhiteBalanceMode.m_values.empty()) {
        CcdExpShow({ui.m_pLabelWhiteBalanceMode, ui.m_pComboBoxWhiteBalanceMode, ui.m_pLabelWhiteBalanceMode_B,
                    ui.m_pComboBoxWhiteBalanceMode_B},
                   false);
    } else {
        FillExposureCombo(ui.m_pComboBoxWhiteBalanceMode,
                          CCDVideoRules::WhiteBalanceModeRows(balance.WhiteBalanceMode.m_values));
        CcdExpShow({ui.m_pLabelWhiteBalanceMode_B, ui.m_pComboBoxWhiteBalanceMode_B}, false);
        CcdExpShow({ui.m_pLabelWhiteBalanceMode, ui.m_pComboBoxWhiteBalanceMode}, true);
        const NET_DVR_ISP_PARAMSET* set = setOf(CCDSetRule::ISP_WHITE_BALANCE_MODE);
        selected = set != nullptr
                       ? ui.m_pComboBoxWhiteBalanceMode->findData(static_cast<int>(set->struBase.byWhiteBalanceMode))
                       : -1;
        ui.m_pComboBoxWhiteBalanceMode->setCurrentIndex(selected);
    }
    const bool manual =
        selected >= 0 && ui.m_pComboBoxWhiteBalanceMode->itemData(selected).toInt() == kCameraManualWhiteBalance;
    using Base = NET_DVR_CAMERAPARAMCFG;
    m_bRGainSupported = balance.WhiteBalanceModeRGain.m_bCapable;
    CcdExpLevelRow(ui.m_plabelWhiteBalanceRGain, ui.m_pSliderWhiteBalanceRGain, balance.WhiteBalanceModeRGain,
                   setOf(CCDSetRule::ISP_WHITE_BALANCE_RGAIN), &Base::byWhiteBalanceRGain);
    CcdExpShow({ui.m_plabelWhiteBalanceRGain, ui.m_pSliderWhiteBalanceRGain}, m_bRGainSupported && manual);
    m_bBGainSupported = balance.WhiteBalanceModeBGain.m_bCapable;
    CcdExpLevelRow(ui.m_plabelWhiteBalanceBGain, ui.m_pSliderWhiteBalanceBGain, balance.WhiteBalanceModeBGain,
                   setOf(CCDSetRule::ISP_WHITE_BALANCE_BGAIN), &Base::byWhiteBalanceBGain);
    CcdExpShow({ui.m_plabelWhiteBalanceBGain, ui.m_pSliderWhiteBalanceBGain}, m_bBGainSupported && manual);
    if (selected >= 0) {
        ui.m_pComboBoxWhiteBalanceMode->setCurrentIndex(selected);
        OnWhiteModeChanged(selected);
    }
    return CCDVideoRules::WhiteBalancePresent(m_channelAbility);
}

bool CCDParam::TransWhiteBalance() {
    const Ui_CCDParamClass& ui = *m_ui;
    CCDVideoRules::SWhiteBalanceForm form;
    form.mode = CcdExpComboControl(ui.m_pComboBoxWhiteBalanceMode);
    form.modeB = CcdExpComboControl(ui.m_pComboBoxWhiteBalanceMode_B);
    form.redGain = CcdExpSliderControl(ui.m_pSliderWhiteBalanceRGain);
    form.blueGain = CcdExpSliderControl(ui.m_pSliderWhiteBalanceBGain);
    CCDVideoRules::StoreWhiteBalance(m_struIspParam, m_channelAbility, SwitchValue(ui.m_pcomboBox_Switch_WhiteBalance),
                                     form);
    return true;
}

void CCDParam::OnWhiteBalanceChanged(int index) { OnWhiteModeChanged(index); }

void CCDParam::OnWhiteModeChanged(int index) {
    Ui_CCDParamClass& ui = *m_ui;
    const QVariant data = ui.m_pComboBoxWhiteBalanceMode->itemData(index);
    const bool manual = data.isValid() && data.toInt() == kCameraManualWhiteBalance;
    CcdExpShow({ui.m_plabelWhiteBalanceRGain, ui.m_pSliderWhiteBalanceRGain}, manual && m_bRGainSupported);
    CcdExpShow({ui.m_plabelWhiteBalanceBGain, ui.m_pSliderWhiteBalanceBGain}, manual && m_bBGainSupported);
}

// ---- end of exposure ----

// ---- WDR, backlight, day/night filter, gamma and noise reduction ----

namespace {

const int kCcdBacklightCustom = 6;

void CcdLightShow(std::initializer_list<QWidget*> widgets, bool shown) {
    for (QWidget* widget : widgets) {
        widget->setVisible(shown);
    }
}

void CcdLightEnable(std::initializer_list<QWidget*> widgets, bool enabled) {
    for (QWidget* widget : widgets) {
        widget->setEnabled(enabled);
    }
}

// The item data of a row as a device value; -1 for no row.
int CcdLightRowValue(const QComboBox* combo, int row) {
    const QVariant data = combo->itemData(row);
    return data.isValid() ? data.toInt() : -1;
}

int CcdLightCurrentValue(const QComboBox* combo) { return CcdLightRowValue(combo, combo->currentIndex()); }

void CcdLightSetRange(QSlider* slider, int minimum, int maximum, int value) {
    slider->setRange(minimum, maximum);
    slider->setValue(value);
}

}  // namespace

CStreamPreviewWnd* CCDParam::BacklightPreview() const {
    return m_pPreviewWndMgr != nullptr ? m_pPreviewWndMgr->GetPreWndByHandle(PreviewHandle()) : nullptr;
}

bool CCDParam::InitWDR() {
    Ui_CCDParamClass& ui = *m_ui;
    const int w = SwitchValue(ui.m_pcomboBox_Switch_WDR);
    bool shown = false;
    {
        // The mode's own slots (the exclusion and the dynamic exposure
        // request) run once below, not once per row the refill adds.
        const QSignalBlocker quiet(ui.m_pComboBoxWDRMode);
        ui.m_pComboBoxWDRMode->clear();
        for (const auto& row : CCDExposureLightRules::WdrModeRows(m_channelAbility)) {
            ui.m_pComboBoxWDRMode->addItem(tr(row.second), row.first);
        }
        shown = ui.m_pComboBoxWDRMode->count() > 0;
        CcdLightShow({ui.m_pLabelWDR, ui.m_pComboBoxWDRMode}, shown);
        if (shown) {
            ui.m_pComboBoxWDRMode->setCurrentIndex(ui.m_pComboBoxWDRMode->findData(
                CCDExposureLightRules::StoredWdrMode(m_struIspParam, m_channelAbility, w)));
        }
    }
    if (shown && ui.m_pComboBoxWDRMode->currentIndex() >= 0) {
        OnWDRModeChanged(ui.m_pComboBoxWDRMode->currentIndex());
    }
    const WDR& wdr = m_channelAbility.WDR;
    const struct {
        const MinMaxElement& element;
        QLabel* label;
        QSlider* slider;
    } levels[CCDExposureLightRules::kWdrLevelCount] = {
        {wdr.WDRLevel1, ui.m_pLabelWDRLevel1, ui.m_pSliderWDRLevel1},
        {wdr.WDRLevel2, ui.m_pLabelWDRLevel2, ui.m_pSliderWDRLevel2},
        {wdr.WDRContrastLevel, ui.m_pLabelWDRContrast, ui.m_pSliderWDRContrast},
    };
    for (int level = 0; level < CCDExposureLightRules::kWdrLevelCount; ++level) {
        const auto& each = levels[level];
        const bool declared = each.element.m_bCapable;
        CcdLightShow({each.label, each.slider}, declared);
        if (!declared) {
            continue;
        }
        CcdLightSetRange(each.slider, static_cast<int>(each.element.m_nMin), static_cast<int>(each.element.m_nMax),
                         CCDExposureLightRules::StoredWdrLevel(m_struIspParam, m_channelAbility, w, level));
        // A level counts where it is stored: in its own set, while that set's
        // WDR is on.
        CcdLightEnable({each.label, each.slider},
                       CCDExposureLightRules::WdrLevelActive(m_struIspParam, m_channelAbility, w, level));
        shown = true;
    }
    return shown;
}

bool CCDParam::TransWDR() {
    const Ui_CCDParamClass& ui = *m_ui;
    CCDExposureLightRules::SWdrForm form;
    form.modeShown = !ui.m_pComboBoxWDRMode->isHidden();
    form.mode = CcdLightCurrentValue(ui.m_pComboBoxWDRMode);
    const QSlider* sliders[] = {ui.m_pSliderWDRLevel1, ui.m_pSliderWDRLevel2, ui.m_pSliderWDRContrast};
    for (int level = 0; level < CCDExposureLightRules::kWdrLevelCount; ++level) {
        form.levelShown[level] = !sliders[level]->isHidden();
        form.level[level] = sliders[level]->value();
    }
    CCDExposureLightRules::StoreWdr(m_struIspParam, m_channelAbility, SwitchValue(ui.m_pcomboBox_Switch_WDR), form);
    return true;
}

void CCDParam::OnWDRModeChanged(int index) {
    const Ui_CCDParamClass& ui = *m_ui;
    const bool on = CcdLightRowValue(ui.m_pComboBoxWDRMode, index) > 0;
    CcdLightEnable({ui.m_pLabelWDRLevel1, ui.m_pSliderWDRLevel1, ui.m_pLabelWDRLevel2, ui.m_pSliderWDRLevel2,
                    ui.m_pLabelWDRContrast, ui.m_pSliderWDRContrast},
                   on);
    if (on) {
        CcdLightEnable({ui.m_pLabelBackLightMode, ui.m_pComboBoxBackLightMode, ui.m_pBtnApplyBackLight},
                       CCDExposureLightRules::WdrBesideBacklight(m_channelAbility));
    } else {
        CcdLightEnable({ui.m_plabel_Switch_BackLight, ui.m_pcomboBox_Switch_BackLight, ui.m_pLabelBackLightMode,
                        ui.m_pComboBoxBackLightMode, ui.m_pBtnApplyBackLight},
                       true);
    }
}

bool CCDParam::InitBackLight() {
    Ui_CCDParamClass& ui = *m_ui;
    const int w = SwitchValue(ui.m_pcomboBox_Switch_BackLight);
    const int stored = CCDExposureLightRules::StoredBacklightMode(m_struIspParam, m_channelAbility, w);
    // A new fill: the preview holds this fill's area only once it is handed
    // to it again.
    m_bBackLightAreaHanded = false;
    CcdLightShow({ui.frameVideo, ui.btnDelete, ui.btnWhole}, false);
    bool shown = false;
    {
        const QSignalBlocker quiet(ui.m_pComboBoxBackLightMode);
        ui.m_pComboBoxBackLightMode->clear();
        for (const auto& row : CCDExposureLightRules::BacklightModeRows(m_channelAbility)) {
            if (row.first == kCcdBacklightCustom && stored == kCcdBacklightCustom) {
                CcdLightShow({ui.frameVideo, ui.btnDelete}, true);
                ui.btnWhole->hide();
            }
            ui.m_pComboBoxBackLightMode->addItem(tr(row.second), row.first);
        }
        // A camera may list only modes without a text: the combo stays, empty.
        shown = !m_channelAbility.Backlight.BacklightMode.m_values.empty();
        CcdLightShow({ui.m_pLabelBackLightMode, ui.m_pComboBoxBackLightMode}, shown);
        if (shown) {
            ui.m_pComboBoxBackLightMode->setCurrentIndex(ui.m_pComboBoxBackLightMode->findData(stored));
        }
    }
    if (!m_bBackLightConnected) {
        using Combo = void (QComboBox::*)(int);
        connect(ui.m_pComboBoxBackLightMode, static_cast<Combo>(&QComboBox::currentIndexChanged), this,
                &CCDParam::OnBackLightChanged);
        // The live view belongs to the backlight sub-page alone: any other
        // sub-page (or the loading picture) ends it.
        connect(ui.m_pStackedWidget, &QStackedWidget::currentChanged, this, [this](int page) {
            if (page != kCcdBackLightRow) {
                StopPreview();
            }
        });
        m_bBackLightConnected = true;
    }
    if (shown) {
        OnBackLightChanged(ui.m_pComboBoxBackLightMode->currentIndex());
    }
    const MinMaxElement& level = m_channelAbility.Backlight.BacklightLevel;
    CcdLightShow({ui.m_pLabelBackLightLevel, ui.m_pSliderBackLightLevel}, level.m_bCapable);
    if (level.m_bCapable) {
        CcdLightSetRange(ui.m_pSliderBackLightLevel, static_cast<int>(level.m_nMin), static_cast<int>(level.m_nMax),
                         CCDExposureLightRules::StoredBacklightLevel(m_struIspParam, m_channelAbility, w));
        shown = true;
    }
    return shown;
}

bool CCDParam::TransBackLight() {
    const Ui_CCDParamClass& ui = *m_ui;
    const int w = SwitchValue(ui.m_pcomboBox_Switch_BackLight);
    CCDExposureLightRules::SBacklightForm form;
    form.modeShown = !ui.m_pComboBoxBackLightMode->isHidden();
    form.mode = CcdLightCurrentValue(ui.m_pComboBoxBackLightMode);
    form.levelShown = !ui.m_pSliderBackLightLevel->isHidden();
    form.level = ui.m_pSliderBackLightLevel->value();
    CCDExposureLightRules::StoreBacklight(m_struIspParam, m_channelAbility, w, form);
    // The preview holds the camera's area only after this fill handed it
    // over; before that it holds nothing (or another fill's set), and taking
    // it would write zeros over the camera's area.
    if (form.mode != kCcdBacklightCustom || !m_bBackLightAreaHanded) {
        return true;
    }
    NET_DVR_BACKLIGHT* area = CCDExposureLightRules::BacklightArea(m_struIspParam, m_channelAbility, w);
    CStreamPreviewWnd* preview = BacklightPreview();
    // The window's other pages share the preview: once one of them has
    // drawn its own shapes on it, rectangle 0 is not the backlight area.
    if (area != nullptr && preview != nullptr && preview->DrawMode() == CStreamPreviewWnd::DRAW_MODE_BACKLIGHT) {
        preview->GetBackLightPlace(*area);
    }
    return true;
}

void CCDParam::OnBackLightChanged(int mode) {
    const Ui_CCDParamClass& ui = *m_ui;
    const int value = std::max(0, CcdLightRowValue(ui.m_pComboBoxBackLightMode, mode));
    if (value != 0) {
        CcdLightEnable({ui.m_pLabelBackLightLevel, ui.m_pSliderBackLightLevel}, true);
        CcdLightEnable({ui.m_pLabelWDR, ui.m_pComboBoxWDRMode, ui.m_pBtnApplyWDR},
                       CCDExposureLightRules::WdrBesideBacklight(m_channelAbility));
        if (value == kCcdBacklightCustom && ui.m_pStackedWidget->currentIndex() == kCcdBackLightRow) {
            StartPreview();
            return;
        }
    } else {
        CcdLightEnable({ui.m_pLabelBackLightLevel, ui.m_pSliderBackLightLevel}, false);
        CcdLightEnable({ui.m_plabel_Switch_WDR, ui.m_pcomboBox_Switch_WDR, ui.m_pLabelWDR, ui.m_pComboBoxWDRMode,
                        ui.m_pBtnApplyWDR},
                       true);
    }
    StopPreview();
}

void CCDParam::SetBackLightRect() {
    const Ui_CCDParamClass& ui = *m_ui;
    if (CcdLightCurrentValue(ui.m_pComboBoxBackLightMode) != kCcdBacklightCustom) {
        return;
    }
    CStreamPreviewWnd* preview = BacklightPreview();
    if (preview == nullptr) {
        return;
    }
    preview->InitBackLightArea(CCDExposureLightRules::BacklightPreviewArea(
        m_struIspParam, m_channelAbility, SwitchValue(ui.m_pcomboBox_Switch_BackLight)));
    m_bBackLightAreaHanded = true;
}

void CCDParam::BackLightWholeArea() {
    if (CStreamPreviewWnd* preview = BacklightPreview()) {
        preview->ClearRect();
        preview->SetBackLightWholeArea();
    }
}

void CCDParam::BackLightDeleteArea() {
    if (CStreamPreviewWnd* preview = BacklightPreview()) {
        preview->ClearRect();
    }
}

bool CCDParam::InitDayNightFilter() {
    Ui_CCDParamClass& ui = *m_ui;
    const NET_DVR_CAMERAPARAMCFG& common = m_struIspParam.struCommonParam.struBase;
    ui.m_pComBoxAlarmTrigger->setCurrentIndex(ui.m_pComBoxAlarmTrigger->findData(int(common.byAlarmTrigState)));
    ui.m_pEditBeginTime->setTime(KELO_CORE_NS::CameraFilterScheduleBegin(common));
    ui.m_pEditEndTime->setTime(KELO_CORE_NS::CameraFilterScheduleEnd(common));

    const CCDDayNightRules::SFilterOffer offer = CCDDayNightRules::FilterOffer(m_channelAbility);
    QComboBox* type = ui.m_pComboBoxDayNightFilterMode;
    const QSignalBlocker quietType(type);
    type->clear();
    for (const auto& row : CCDDayNightRules::FilterTypeRows(m_channelAbility)) {
        ui.m_pComboBoxDayNightFilterMode->addItem(tr(row.second), row.first);
    }

    m_bDayToNightLevel = offer.dayToNight;
    CcdLightShow({ui.m_pLabelDayToNight, ui.m_pSliderDayToNight}, offer.dayToNight);
    if (offer.dayToNight) {
        CcdLightSetRange(ui.m_pSliderDayToNight, offer.dayToNightMin, offer.dayToNightMax,
                         common.byDayToNightFilterLevel);
    }
    m_bNightToDayLevel = offer.nightToDay;
    CcdLightShow({ui.m_pLabelNightToDay, ui.m_pSliderNightToDay}, offer.nightToDay);
    if (offer.nightToDay) {
        CcdLightSetRange(ui.m_pSliderNightToDay, offer.nightToDayMin, offer.nightToDayMax,
                         common.byNightToDayFilterLevel);
    }

    const MinMaxOrRangeElement& time = m_channelAbility.DayNightFilter.SwitchSchedule.DayNightFilterTime;
    m_bFilterTimeSlider = offer.timeSlider;
    CcdLightShow({ui.m_pLabelDayNightFilterTime, ui.m_pSliderDayNightFilterTime, ui.label_3}, offer.timeSlider);
    if (offer.timeSlider) {
        CcdLightSetRange(ui.m_pSliderDayNightFilterTime, static_cast<int>(time.m_minMax.m_nMin),
                         static_cast<int>(time.m_minMax.m_nMax), common.byDayNightFilterTime);
    }
    {
        const QSignalBlocker quietTime(ui.m_pComboBoxDayNightFilterTime);
        ui.m_pComboBoxDayNightFilterTime->clear();
        for (const auto& row : CCDDayNightRules::FilterTimeRows(m_channelAbility)) {
            ui.m_pComboBoxDayNightFilterTime->addItem(row.second, row.first);
        }
        m_bFilterTimeList = !offer.timeSlider && ui.m_pComboBoxDayNightFilterTime->count() > 0;
        // A stored time the camera does not list selects no row and stays.
        ui.m_pComboBoxDayNightFilterTime->setCurrentIndex(
            ui.m_pComboBoxDayNightFilterTime->findData(int(common.byDayNightFilterTime)));
    }
    CcdLightShow({ui.m_pLabelDayNightFilterTime_1, ui.m_pComboBoxDayNightFilterTime}, m_bFilterTimeList);

    const bool sensitivityOrTime = offer.dayToNight || offer.nightToDay || offer.timeSlider || m_bFilterTimeList;
    if (type->count() == 0) {
        CcdLightShow({ui.m_pLabelDayNightFilterMode, type}, false);
        return sensitivityOrTime;
    }
    CcdLightShow({ui.m_pLabelDayNightFilterMode, type}, true);
    type->setCurrentIndex(type->findData(int(common.byDayNightFilterType)));
    OnDayNightFilterChanged(type->currentIndex());
    return true;
}

void CCDParam::OnDayNightFilterChanged(int index) {
    Ui_CCDParamClass& ui = *m_ui;
    CCDDayNightRules::SFilterOffer offer;
    offer.dayToNight = m_bDayToNightLevel;
    offer.nightToDay = m_bNightToDayLevel;
    offer.timeSlider = m_bFilterTimeSlider;
    offer.timeList = m_bFilterTimeList;
    const int type = std::max(0, CcdLightRowValue(ui.m_pComboBoxDayNightFilterMode, index));
    const CCDDayNightRules::SFilterView view = CCDDayNightRules::FilterView(type, offer, m_channelAbility);
    if (!view.changes) {
        return;
    }
    CcdLightShow({ui.m_pLabelDayToNight, ui.m_pSliderDayToNight}, view.dayToNight);
    CcdLightShow({ui.m_pLabelNightToDay, ui.m_pSliderNightToDay}, view.nightToDay);
    CcdLightShow({ui.m_pLabelDayNightFilterTime, ui.m_pSliderDayNightFilterTime, ui.label_3}, view.timeSlider);
    CcdLightShow({ui.m_pLabelDayNightFilterTime_1, ui.m_pComboBoxDayNightFilterTime}, view.timeList);
    CcdLightShow({ui.m_pLabelBeginTime, ui.m_pEditBeginTime, ui.m_pLabelEndTime, ui.m_pEditEndTime}, view.schedule);
    CcdLightShow({ui.m_pLabelAlarmTrigger, ui.m_pComBoxAlarmTrigger}, view.alarmTrigger);
    // The video sub-page's gain: the camera drives it in the automatic type.
    // The night row of that sub-page's switch keeps a gain the camera does
    // not hold apart locked whatever the type.
    const bool switchAllows = SwitchValue(ui.m_pcomboBox_Switch_Video) != 1 || AnalyzeISP(CCDSetRule::ISP_GAIN_LEVEL);
    CcdLightEnable({ui.m_pLabelGain, ui.m_pSliderGain}, view.gain && switchAllows);
}

bool CCDParam::TransDayNightFilter() {
    const Ui_CCDParamClass& ui = *m_ui;
    CCDDayNightRules::SFilterForm form;
    form.typeShown = !ui.m_pComboBoxDayNightFilterMode->isHidden();
    form.type = CcdLightCurrentValue(ui.m_pComboBoxDayNightFilterMode);
    form.dayToNightShown = !ui.m_pSliderDayToNight->isHidden();
    form.dayToNight = ui.m_pSliderDayToNight->value();
    form.nightToDayShown = !ui.m_pSliderNightToDay->isHidden();
    form.nightToDay = ui.m_pSliderNightToDay->value();
    form.timeSliderShown = !ui.m_pSliderDayNightFilterTime->isHidden();
    form.timeSlider = ui.m_pSliderDayNightFilterTime->value();
    form.timeListShown = !ui.m_pComboBoxDayNightFilterTime->isHidden();
    form.timeList = CcdLightCurrentValue(ui.m_pComboBoxDayNightFilterTime);
    form.scheduleShown = !ui.m_pEditBeginTime->isHidden();
    form.begin = ui.m_pEditBeginTime->time();
    form.end = ui.m_pEditEndTime->time();
    form.alarmTriggerShown = !ui.m_pComBoxAlarmTrigger->isHidden();
    form.alarmTrigger = CcdLightCurrentValue(ui.m_pComBoxAlarmTrigger);
    if (!CCDDayNightRules::StoreFilter(m_struIspParam.struCommonParam.struBase, form)) {
        CToolTip::showText(ui.m_pEditBeginTime->mapToGlobal(QPoint(0, 0)),
                           tr("The day start time should be earlier than end time."));
        return false;
    }
    return true;
}

bool CCDParam::InitGammaCorrection() {
    Ui_CCDParamClass& ui = *m_ui;
    const NET_DVR_CAMERAPARAMCFG& common = m_struIspParam.struCommonParam.struBase;
    bool shown = false;
    {
        const QSignalBlocker quiet(ui.m_pComboBoxGammaCorrection);
        ui.m_pComboBoxGammaCorrection->clear();
        for (const auto& row : CCDDayNightRules::GammaRows(m_channelAbility)) {
            ui.m_pComboBoxGammaCorrection->addItem(tr(row.second), row.first);
        }
        shown = ui.m_pComboBoxGammaCorrection->count() > 0;
        CcdLightShow({ui.m_pLabelGammaCorrection, ui.m_pComboBoxGammaCorrection}, shown);
        if (shown) {
            ui.m_pComboBoxGammaCorrection->setCurrentIndex(
                ui.m_pComboBoxGammaCorrection->findData(int(common.byGammaCorrectionEnabled)));
        }
    }
    const MinMaxElement& level = m_channelAbility.GammaCorrection.GammaCorrectionLevel;
    CcdLightShow({ui.m_pLabelGammaCorrectionLevel, ui.m_pSliderGammaCorrectionLevel}, level.m_bCapable);
    if (level.m_bCapable) {
        CcdLightSetRange(ui.m_pSliderGammaCorrectionLevel, static_cast<int>(level.m_nMin),
                         static_cast<int>(level.m_nMax), common.byGammaCorrectionLevel);
        CcdLightEnable({ui.m_pLabelGammaCorrectionLevel, ui.m_pSliderGammaCorrectionLevel},
                       KELO_CORE_NS::CameraGammaLevelWritable(common));
        shown = true;
    }
    return shown;
}

bool CCDParam::TransGammaCorrection() {
    const Ui_CCDParamClass& ui = *m_ui;
    CCDDayNightRules::StoreGamma(m_struIspParam.struCommonParam.struBase, !ui.m_pComboBoxGammaCorrection->isHidden(),
                                 CcdLightCurrentValue(ui.m_pComboBoxGammaCorrection),
                                 !ui.m_pSliderGammaCorrectionLevel->isHidden(),
                                 ui.m_pSliderGammaCorrectionLevel->value());
    return true;
}

void CCDParam::OnGammaCorrectionChanged(int index) {
    const Ui_CCDParamClass& ui = *m_ui;
    CcdLightEnable({ui.m_pLabelGammaCorrectionLevel, ui.m_pSliderGammaCorrectionLevel},
                   CcdLightRowValue(ui.m_pComboBoxGammaCorrection, index) > 0);
}

bool CCDParam::InitDigitalNoiseReduction() {
    Ui_CCDParamClass& ui = *m_ui;
    const int w = SwitchValue(ui.m_pcomboBox_Switch_DNR);
    const int mode = CCDDayNightRules::StoredNoise(m_struIspParam, m_channelAbility, w, CCDDayNightRules::kNoiseMode);
    bool shown = false;
    {
        const QSignalBlocker quiet(ui.m_pComboBoxDNRMode);
        ui.m_pComboBoxDNRMode->clear();
        for (const auto& row : CCDDayNightRules::NoiseModeRows(m_channelAbility)) {
            ui.m_pComboBoxDNRMode->addItem(tr(row.second), row.first);
        }
        shown = ui.m_pComboBoxDNRMode->count() > 0;
        CcdLightShow({ui.m_pLabelDNRMode, ui.m_pComboBoxDNRMode}, shown);
        if (shown) {
            ui.m_pComboBoxDNRMode->setCurrentIndex(ui.m_pComboBoxDNRMode->findData(mode));
        }
    }
    const DigitalNoiseReduction& noise = m_channelAbility.DigitalNoiseReduction;
    const MinMaxOrRangeElement& level = noise.DigitalNoiseReductionLevel;
    const int storedLevel =
        CCDDayNightRules::StoredNoise(m_struIspParam, m_channelAbility, w, CCDDayNightRules::kNoiseLevel);
    const bool levelOn = mode != 0 && mode != 2;
    const std::initializer_list<QWidget*> levelWidgets = {ui.m_pLabelDNRLevel, ui.m_pSliderDNRLevel,
                                                          ui.m_pLabelDNRLevel_1, ui.m_pComboBoxDNRLevel};
    if (level.m_minMax.m_bCapable) {
        CcdLightShow({ui.m_pLabelDNRLevel, ui.m_pSliderDNRLevel}, true);
        CcdLightShow({ui.m_pLabelDNRLevel_1, ui.m_pComboBoxDNRLevel}, false);
        CcdLightSetRange(ui.m_pSliderDNRLevel, static_cast<int>(level.m_minMax.m_nMin),
                         static_cast<int>(level.m_minMax.m_nMax), storedLevel);
        CcdLightEnable(levelWidgets, levelOn);
        shown = true;
    } else if (level.m_range.m_bCapable) {
        const QSignalBlocker quiet(ui.m_pComboBoxDNRLevel);
        ui.m_pComboBoxDNRLevel->clear();
        for (const auto& row : CCDDayNightRules::NoiseLevelRows(m_channelAbility)) {
            ui.m_pComboBoxDNRLevel->addItem(tr(row.second), row.first);
        }
        const bool rows = ui.m_pComboBoxDNRLevel->count() > 0;
        CcdLightShow({ui.m_pLabelDNRLevel, ui.m_pSliderDNRLevel}, false);
        CcdLightShow({ui.m_pLabelDNRLevel_1, ui.m_pComboBoxDNRLevel}, rows);
        if (rows) {
            ui.m_pComboBoxDNRLevel->setCurrentIndex(ui.m_pComboBoxDNRLevel->findData(storedLevel));
            CcdLightEnable(levelWidgets, levelOn);
            shown = true;
        }
    } else {
        CcdLightShow(levelWidgets, false);
    }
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
        CcdLightShow({each.label, each.slider}, each.element.m_bCapable);
        if (!each.element.m_bCapable) {
            continue;
        }
        CcdLightSetRange(each.slider, static_cast<int>(each.element.m_nMin), static_cast<int>(each.element.m_nMax),
                         CCDDayNightRules::StoredNoise(m_struIspParam, m_channelAbility, w, each.control));
        CcdLightEnable({each.label, each.slider}, mode >= 2);
        shown = true;
    }
    return shown;
}

bool CCDParam::TransDigitalNoiseReduction() {
    const Ui_CCDParamClass& ui = *m_ui;
    CCDDayNightRules::SNoiseForm form;
    form.shown[CCDDayNightRules::kNoiseMode] = !ui.m_pComboBoxDNRMode->isHidden();
    form.value[CCDDayNightRules::kNoiseMode] = CcdLightCurrentValue(ui.m_pComboBoxDNRMode);
    if (!ui.m_pSliderDNRLevel->isHidden()) {
        form.shown[CCDDayNightRules::kNoiseLevel] = true;
        form.value[CCDDayNightRules::kNoiseLevel] = ui.m_pSliderDNRLevel->value();
    } else if (!ui.m_pComboBoxDNRLevel->isHidden()) {
        form.shown[CCDDayNightRules::kNoiseLevel] = true;
        form.value[CCDDayNightRules::kNoiseLevel] = CcdLightCurrentValue(ui.m_pComboBoxDNRLevel);
    }
    form.shown[CCDDayNightRules::kNoiseSpectral] = !ui.m_pSliderDNRSpeciralLevel->isHidden();
    form.value[CCDDayNightRules::kNoiseSpectral] = ui.m_pSliderDNRSpeciralLevel->value();
    form.shown[CCDDayNightRules::kNoiseTemporal] = !ui.m_pSliderDNRTemporalLevel->isHidden();
    form.value[CCDDayNightRules::kNoiseTemporal] = ui.m_pSliderDNRTemporalLevel->value();
    CCDDayNightRules::StoreNoise(m_struIspParam, m_channelAbility, SwitchValue(ui.m_pcomboBox_Switch_DNR), form);
    return true;
}

void CCDParam::OnDNRChanged(int index) {
    const Ui_CCDParamClass& ui = *m_ui;
    const CCDDayNightRules::SNoiseEnable enable =
        CCDDayNightRules::NoiseEnable(CcdLightRowValue(ui.m_pComboBoxDNRMode, index));
    if (!enable.changes) {
        return;
    }
    CcdLightEnable({ui.m_pLabelDNRLevel, ui.m_pSliderDNRLevel, ui.m_pLabelDNRLevel_1, ui.m_pComboBoxDNRLevel},
                   enable.level);
    CcdLightEnable({ui.m_pLabelDNRSpeciralLevel, ui.m_pSliderDNRSpeciralLevel, ui.m_pLabelDNRTemporalLevel,
                    ui.m_pSliderDNRTemporalLevel},
                   enable.expert);
}

// ---- end of WDR ----

// ---- the dome's lens functions, Smart IR and highlight compensation ----

namespace {

void DomeShow(std::initializer_list<QWidget*> widgets, bool shown) {
    for (QWidget* widget : widgets) {
        widget->setVisible(shown);
    }
}

void DomeSelect(QComboBox* combo, int stored) { combo->setCurrentIndex(combo->findData(stored)); }

void DomeAddRow(QComboBox* combo, bool (*table)(int, CCDDomeRules::SRow&), int value) {
    CCDDomeRules::SRow row;
    if (table(value, row)) {
        combo->addItem(row.text, row.value);
    }
}

// The current row's value of a list that is on screen; none while it is not
// or has no current row.
std::optional<int> DomeComboValue(const QComboBox* combo) {
    if (!combo->isVisible()) {
        return std::nullopt;
    }
    const QVariant data = combo->currentData();
    if (!data.isValid()) {
        return std::nullopt;
    }
    return data.toInt();
}

std::optional<int> DomeFieldValue(const QLineEdit* field) {
    if (!field->isVisible()) {
        return std::nullopt;
    }
    return CCDDomeRules::FieldNumber(field->text());
}

}  // namespace

bool CCDParam::DomeOnScreen(const QWidget* widget) { return widget->isVisible(); }

bool CCDParam::DomeNotHidden(const QWidget* widget) { return !widget->isHidden(); }

void CCDParam::DomeFillCombo(QWidget* label, QComboBox* combo, const CCDDomeRules::Rows& rows, int stored) {
    DomeShow({label, combo}, true);
    combo->clear();
    for (const CCDDomeRules::SRow& row : rows) {
        combo->addItem(row.text, row.value);
    }
    DomeSelect(combo, stored);
}

void CCDParam::DomeFillField(QWidget* label, QLineEdit* field, const QString& tip, int bottom, int top, int stored) {
    DomeShow({label, field}, true);
    field->setToolTip(tip);
    // A refill takes the field's own validator to the new range instead of
    // piling up one per fill.
    auto* own = qobject_cast<QIntValidator*>(const_cast<QValidator*>(field->validator()));
    if (own != nullptr && own->parent() == this) {
        own->setRange(bottom, top);
    } else {
        field->setValidator(new CIntValidator(bottom, top, this));
    }
    field->setText(QString::number(stored));
}

void CCDParam::AddLowLightMode(int value) { DomeAddRow(m_ui->combLowLightMode, &CCDDomeRules::LowLightModeRow, value); }

void CCDParam::AddLowLightLevel(int level) {
    DomeAddRow(m_ui->combLowLightLevel, &CCDDomeRules::LowLightLevelRow, level);
}

void CCDParam::AddFocusMode(int value) { DomeAddRow(m_ui->combFocusMode, &CCDDomeRules::FocusModeRow, value); }

void CCDParam::AddAutoFocusMode(int value) {
    DomeAddRow(m_ui->combAutoFocusMode, &CCDDomeRules::AutoFocusModeRow, value);
}

void CCDParam::AddMinFocusDistance(int centimetres) {
    DomeAddRow(m_ui->combMinFocusDistance, &CCDDomeRules::MinFocusDistanceRow, centimetres);
}

void CCDParam::AddInfraredCorrect(int value) {
    DomeAddRow(m_ui->combIrCorrect, &CCDDomeRules::InfraredCorrectRow, value);
}

void CCDParam::AddExposureMode(int value) { DomeAddRow(m_ui->combExposureMode, &CCDDomeRules::ExposureModeRow, value); }

bool CCDParam::InitDomeLowLight() {
    Ui_CCDParamClass& ui = *m_ui;
    const auto& lowLight = m_channelAbility.LowLightLimit;
    bool shown = false;
    if (lowLight.LowLightLimitEnabled.m_bCapable) {
        if (!m_bLowLightConnected) {
            connect(ui.combLowLightMode, static_cast<void (QComboBox::*)(int)>(&QComboBox::currentIndexChanged), this,
                    &CCDParam::LightModeChanged);
            m_bLowLightConnected = true;
        }
        DomeShow({ui.labelLowLightMode, ui.combLowLightMode}, true);
        ui.combLowLightMode->clear();
        for (int value : lowLight.LowLightLimitEnabled.m_values) {
            AddLowLightMode(value);
        }
        DomeSelect(ui.combLowLightMode, m_struLowLight.byLowLightLimit);
        shown = true;
    } else {
        DomeShow({ui.labelLowLightMode, ui.combLowLightMode}, false);
    }
    if (!lowLight.LowLightLimitLevel.m_bCapable) {
        DomeShow({ui.labelLowLightLevel, ui.combLowLightLevel}, false);
        return shown;
    }
    DomeShow({ui.labelLowLightLevel, ui.combLowLightLevel}, true);
    ui.combLowLightLevel->clear();
    for (int level : lowLight.LowLightLimitLevel.m_values) {
        AddLowLightLevel(level);
    }
    DomeSelect(ui.combLowLightLevel, m_struLowLight.byLowLightLimitLevel);
    return true;
}

void CCDParam::LightModeChanged(int index) {
    const QVariant data = m_ui->combLowLightMode->itemData(index);
    if (index < 0 || !data.isValid()) {
        return;
    }
    const int mode = data.toInt();
    if (mode == 0 || mode == 1) {
        m_ui->labelLowLightLevel->setEnabled(mode == 1);
        m_ui->combLowLightLevel->setEnabled(mode == 1);
    }
}

bool CCDParam::TransLowLight() {
    // The level goes back while the slow shutter is off too: it is only
    // disabled then, and keeps what the operator chose.
    CCDDomeRules::StoreLowLight({DomeComboValue(m_ui->combLowLightMode), DomeComboValue(m_ui->combLowLightLevel)},
                                m_struLowLight);
    return true;
}

bool CCDParam::InitDomeFocus() {
    Ui_CCDParamClass& ui = *m_ui;
    const auto& focus = m_channelAbility.FocusMode;
    const auto& zoom = m_channelAbility.ZoomPara;
    bool shown = false;
    if (focus.FocusModeSet.m_bCapable) {
        DomeShow({ui.labelFocusMode, ui.combFocusMode}, true);
        ui.combFocusMode->clear();
        for (int value : focus.FocusModeSet.m_values) {
            AddFocusMode(value);
        }
        DomeSelect(ui.combFocusMode, m_struFocusMode.byFocusMode);
        shown = true;
    } else {
        DomeShow({ui.labelFocusMode, ui.combFocusMode}, false);
    }
    if (focus.FocusModeSet.m_bCapable && focus.AFModeChoose.m_bCapable && m_struFocusMode.byFocusMode == 0) {
        DomeShow({ui.labelAutoFocusMode, ui.combAutoFocusMode}, true);
        ui.combAutoFocusMode->clear();
        for (int value : focus.AFModeChoose.m_values) {
            AddAutoFocusMode(value);
        }
        DomeSelect(ui.combAutoFocusMode, m_struFocusMode.byAutoFocusMode);
        shown = true;
    } else {
        DomeShow({ui.labelAutoFocusMode, ui.combAutoFocusMode}, false);
    }
    if (focus.MinFocusDistance.m_bCapable) {
        DomeShow({ui.labelMinFocusDistance, ui.combMinFocusDistance}, true);
        ui.combMinFocusDistance->clear();
        for (int value : focus.MinFocusDistance.m_values) {
            AddMinFocusDistance(value);
        }
        DomeSelect(ui.combMinFocusDistance, m_struFocusMode.wMinFocusDistance);
        shown = true;
    } else {
        DomeShow({ui.labelMinFocusDistance, ui.combMinFocusDistance}, false);
    }
    const struct {
        const MinMaxElement& range;
        QWidget* label;
        QLineEdit* field;
        const char* tip;
        int stored;
    } speeds[] = {
        {focus.ZoomSpeedLevel, ui.labelZoomSpeedLevel, ui.lineEditZoomSpeedLevel,
         QT_TR_NOOP("Zoom speed level range from %1 to %2"), m_struFocusMode.byZoomSpeedLevel},
        {focus.FocusSpeedLevel, ui.labelFocusSpeedLevel, ui.lineEditFocusSpeedLevel,
         QT_TR_NOOP("Focus speed level range from %1 to %2"), m_struFocusMode.byFocusSpeedLevel},
    };
    for (const auto& speed : speeds) {
        if (!speed.range.m_bCapable) {
            DomeShow({speed.label, speed.field}, false);
            continue;
        }
        const int bottom = static_cast<int>(speed.range.m_nMin);
        const int top = static_cast<int>(speed.range.m_nMax);
        DomeFillField(speed.label, speed.field, tr(speed.tip).arg(bottom).arg(top), bottom, top, speed.stored);
        shown = true;
    }
    if (zoom.OpticalZoom.m_bCapable) {
        if (zoom.OpticalZoom.m_values.size() == 1 && zoom.DigitalZoom.m_bCapable) {
            // A lens with one optical zoom offers its total zoom instead.
            DomeShow({ui.labelOpticalZoom, ui.combOpticalZoom}, false);
            ui.labelDigitalZoom->setText(tr("Zoom Limit:"));
            DomeFillCombo(ui.labelDigitalZoom, ui.combDigitalZoom,
                          CCDDomeRules::ZoomLimitRows(zoom.OpticalZoom.m_values.front(), zoom.DigitalZoom.m_values),
                          m_struFocusMode.byDigitalZoom);
            return true;
        }
        DomeFillCombo(ui.labelOpticalZoom, ui.combOpticalZoom, CCDDomeRules::NumberRows(zoom.OpticalZoom.m_values),
                      m_struFocusMode.byOpticalZoom);
        shown = true;
    } else {
        DomeShow({ui.labelOpticalZoom, ui.combOpticalZoom}, false);
    }
    if (zoom.DigitalZoom.m_bCapable) {
        DomeFillCombo(ui.labelDigitalZoom, ui.combDigitalZoom, CCDDomeRules::NumberRows(zoom.DigitalZoom.m_values),
                      m_struFocusMode.byDigitalZoom);
        shown = true;
    } else {
        DomeShow({ui.labelDigitalZoom, ui.combDigitalZoom}, false);
    }
    return shown;
}

void CCDParam::FocusModeChange(int index) {
    Ui_CCDParamClass& ui = *m_ui;
    const QVariant data = ui.combFocusMode->itemData(index);
    const int mode = data.isValid() ? data.toInt() : 0;
    if (mode != 0) {
        DomeShow({ui.labelAutoFocusMode, ui.combAutoFocusMode}, false);
        return;
    }
    const auto& choices = m_channelAbility.FocusMode.AFModeChoose;
    if (!choices.m_bCapable) {
        return;
    }
    DomeShow({ui.labelAutoFocusMode, ui.combAutoFocusMode}, true);
    ui.combAutoFocusMode->clear();
    for (int value : choices.m_values) {
        AddAutoFocusMode(value);
    }
    DomeSelect(ui.combAutoFocusMode, m_struFocusMode.byAutoFocusMode);
}

bool CCDParam::TransFocus() {
    const Ui_CCDParamClass& ui = *m_ui;
    CCDDomeRules::StoreFocus({DomeComboValue(ui.combFocusMode), DomeComboValue(ui.combAutoFocusMode),
                              DomeComboValue(ui.combMinFocusDistance), DomeFieldValue(ui.lineEditZoomSpeedLevel),
                              DomeFieldValue(ui.lineEditFocusSpeedLevel), DomeComboValue(ui.combOpticalZoom),
                              DomeComboValue(ui.combDigitalZoom)},
                             m_struFocusMode);
    return true;
}

bool CCDParam::InitDomeInfrared() {
    Ui_CCDParamClass& ui = *m_ui;
    const auto& infrared = m_channelAbility.IrDomeCfg;
    bool shown = false;
    if (infrared.IrBrightness.m_bCapable) {
        const int bottom = static_cast<int>(infrared.IrBrightness.m_nMin);
        const int top = static_cast<int>(infrared.IrBrightness.m_nMax);
        DomeFillField(ui.labelIrBrightness, ui.lineEditIrBrightness,
                      tr("Brightness range %1 to %2").arg(bottom).arg(top), bottom, top, m_struInfrared.byIrBrightness);
        shown = true;
    } else {
        DomeShow({ui.labelIrBrightness, ui.lineEditIrBrightness}, false);
    }
    if (infrared.IrTrigMode.m_bCapable) {
        DomeShow({ui.m_pLabelIrTrigMode, ui.m_pComboBoxIrTrigMode}, true);
        ui.m_pComboBoxIrTrigMode->clear();
        for (const std::string& word : infrared.IrTrigMode.m_options) {
            CCDDomeRules::SRow row;
            if (CCDDomeRules::IrTriggerRow(word, row)) {
                ui.m_pComboBoxIrTrigMode->addItem(row.text, row.value);
            }
        }
        DomeSelect(ui.m_pComboBoxIrTrigMode, m_struInfrared.byIrTrigMode);
    } else {
        DomeShow({ui.m_pLabelIrTrigMode, ui.m_pComboBoxIrTrigMode}, false);
    }
    if (infrared.IrBrightnessLimit.m_bCapable) {
        DomeShow({ui.m_pLabelBrightnessLimit, ui.m_pSliderBrightnessLimit}, true);
        ui.m_pSliderBrightnessLimit->setRange(static_cast<int>(infrared.IrBrightnessLimit.m_nMin),
                                              static_cast<int>(infrared.IrBrightnessLimit.m_nMax));
        ui.m_pSliderBrightnessLimit->setValue(m_struInfrared.byIrBrightnessLimit);
    } else {
        DomeShow({ui.m_pLabelBrightnessLimit, ui.m_pSliderBrightnessLimit}, false);
    }
    if (infrared.IrSensitivity.m_bCapable) {
        const int bottom = static_cast<int>(infrared.IrSensitivity.m_nMin);
        const int top = static_cast<int>(infrared.IrSensitivity.m_nMax);
        DomeFillField(ui.labelIrSensitivity, ui.lineEditIrSensitivity,
                      tr("Sensitivity range from %1 to %2").arg(bottom).arg(top), bottom, top,
                      m_struInfrared.byIrSensitivity);
        shown = true;
    } else {
        DomeShow({ui.labelIrSensitivity, ui.lineEditIrSensitivity}, false);
    }
    if (!infrared.IrControlMode.m_bCapable) {
        DomeShow({ui.labelIrControlMode, ui.combIrControlMode}, false);
        return shown;
    }
    CCDDomeRules::Rows modes;
    for (int value : infrared.IrControlMode.m_values) {
        modes.push_back(CCDDomeRules::IrControlModeRow(value));
    }
    DomeFillCombo(ui.labelIrControlMode, ui.combIrControlMode, modes, m_struInfrared.byIrControlMode);
    return true;
}

void CCDParam::InfraredModeChanged(int index) {
    Ui_CCDParamClass& ui = *m_ui;
    const QVariant data = ui.combIrControlMode->itemData(index);
    if (index < 0 || !data.isValid()) {
        return;
    }
    const auto& infrared = m_channelAbility.IrDomeCfg;
    CCDDomeRules::SInfraredRows declared;
    declared.brightness = infrared.IrBrightness.m_bCapable;
    declared.sensitivity = infrared.IrSensitivity.m_bCapable;
    declared.trigger = infrared.IrTrigMode.m_bCapable;
    declared.limit = infrared.IrBrightnessLimit.m_bCapable;
    const CCDDomeRules::SInfraredRows rows = CCDDomeRules::InfraredRowsOf(data.toInt(), declared);
    DomeShow({ui.labelIrBrightness, ui.lineEditIrBrightness}, rows.brightness);
    DomeShow({ui.labelIrSensitivity, ui.lineEditIrSensitivity}, rows.sensitivity);
    DomeShow({ui.m_pLabelIrTrigMode, ui.m_pComboBoxIrTrigMode}, rows.trigger);
    DomeShow({ui.m_pLabelBrightnessLimit, ui.m_pSliderBrightnessLimit}, rows.limit);
}

bool CCDParam::TranInfrared() {
    const Ui_CCDParamClass& ui = *m_ui;
    CCDDomeRules::SInfraredForm form;
    form.mode = DomeComboValue(ui.combIrControlMode);
    form.trigger = DomeComboValue(ui.m_pComboBoxIrTrigMode);
    if (DomeOnScreen(ui.m_pSliderBrightnessLimit)) {
        form.limit = ui.m_pSliderBrightnessLimit->value();
    }
    form.brightness = DomeFieldValue(ui.lineEditIrBrightness);
    form.sensitivity = DomeFieldValue(ui.lineEditIrSensitivity);
    CCDDomeRules::StoreInfrared(form, m_struInfrared);
    return true;
}

bool CCDParam::InitDomeAeMode() {
    Ui_CCDParamClass& ui = *m_ui;
    const auto& exposure = m_channelAbility.AutoExposureMode;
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
        CCDDomeRules::Rows (*rows)(const std::vector<int>&, int);
        int stored;
    } scaled[] = {
        {exposure.GainLimit.GainValueLimit, exposure.GainLimit.m_bCapable, exposure.GainLimit.Multiple,
         ui.labelGainLimit, ui.lineEditGainLimit, ui.labelGainLimit_2, ui.combGainLimit,
         QT_TR_NOOP("Gain limit value range from %1 to %2"), &CCDDomeRules::GainLimitRows, m_struAeMode.iGainLimit},
        {exposure.ExposureComp.ExposureValueComp, exposure.ExposureComp.m_bCapable, exposure.ExposureComp.Multiple,
         ui.labelExposureCompensate, ui.lineEditExposureCompenste, ui.labelExposureCompensate_2,
         ui.combExposureCompensate, QT_TR_NOOP("Exposure Compensate value range from %1 to %2"),
         &CCDDomeRules::CompensationRows, m_struAeMode.iExposureCompensate},
    };
    for (const auto& each : scaled) {
        if (!each.declared) {
            DomeShow({each.fieldLabel, each.field, each.comboLabel, each.combo}, false);
            continue;
        }
        if (each.value.m_minMax.m_bCapable) {
            DomeShow({each.comboLabel, each.combo}, false);
            const int bottom = static_cast<int>(each.value.m_minMax.m_nMin);
            const int top = static_cast<int>(each.value.m_minMax.m_nMax);
            DomeFillField(each.fieldLabel, each.field, tr(each.tip).arg(bottom).arg(top), bottom, top, each.stored);
            shown = true;
        } else if (each.value.m_range.m_bCapable) {
            DomeShow({each.fieldLabel, each.field}, false);
            DomeFillCombo(each.comboLabel, each.combo, each.rows(each.value.m_range.m_values, each.multiple),
                          each.stored);
            shown = true;
        } else {
            DomeShow({each.fieldLabel, each.field, each.comboLabel, each.combo}, false);
        }
    }
    DisplayShutter(false);
    // The level is set on the stabilisation sub-page when the camera can
    // switch stabilisation on and off there.
    const auto& stabilize = m_channelAbility.ImageStabilize;
    if (!stabilize.enable.m_bCapable && stabilize.ImageStabilizeLevel.m_bCapable) {
        const int bottom = static_cast<int>(stabilize.ImageStabilizeLevel.m_nMin);
        const int top = static_cast<int>(stabilize.ImageStabilizeLevel.m_nMax);
        DomeFillField(ui.labelImageStabilizeLevel, ui.lineEditImageStabilizeLevel,
                      tr("Image stabilize value from %1 to %2").arg(bottom).arg(top), bottom, top,
                      m_struAeMode.byImageStabilizeLevel);
        shown = true;
    } else {
        DomeShow({ui.labelImageStabilizeLevel, ui.lineEditImageStabilizeLevel}, false);
    }
    if (m_channelAbility.CameraIRCorrection.m_bCapable) {
        DomeShow({ui.labelCameraIrCorrect, ui.combIrCorrect}, true);
        ui.combIrCorrect->clear();
        for (int value : m_channelAbility.CameraIRCorrection.m_values) {
            AddInfraredCorrect(value);
        }
        DomeSelect(ui.combIrCorrect, m_struAeMode.byCameraIrCorrect);
        shown = true;
    } else {
        DomeShow({ui.labelCameraIrCorrect, ui.combIrCorrect}, false);
    }
    if (m_channelAbility.HighSensitivitySupport) {
        DomeFillCombo(ui.labelHighSensitivity, ui.combHighSensitivity, CCDDomeRules::HighSensitivityRows(),
                      m_struAeMode.byHighSensitivity);
        shown = true;
    } else {
        DomeShow({ui.labelHighSensitivity, ui.combHighSensitivity}, false);
    }
    if (m_channelAbility.InitializeLensSupport.m_bCapable) {
        DomeFillCombo(ui.labelInitLens, ui.combInitLens,
                      CCDDomeRules::RowsOf(m_channelAbility.InitializeLensSupport.m_values, &CCDDomeRules::InitLensRow),
                      m_struAeMode.byInitializeLens);
        shown = true;
    } else {
        DomeShow({ui.labelInitLens, ui.combInitLens}, false);
    }
    const auto& chroma = m_channelAbility.ChromaSuppress;
    if (chroma.m_bCapable) {
        const int bottom = static_cast<int>(chroma.m_nMin);
        const int top = static_cast<int>(chroma.m_nMax);
        DomeFillField(ui.labelChromaSuppress, ui.lineEditChromaSuppress,
                      tr("Chroma Suppress value from %1 to %2").arg(bottom).arg(top), bottom, top,
                      m_struAeMode.byChromaSuppress);
        shown = true;
    } else {
        DomeShow({ui.labelChromaSuppress, ui.lineEditChromaSuppress}, false);
    }
    if (!exposure.ExposureSet.m_bCapable) {
        DomeShow({ui.labelExposureMode, ui.combExposureMode}, false);
        return shown;
    }
    DomeShow({ui.labelExposureMode, ui.combExposureMode}, true);
    ui.combExposureMode->clear();
    for (int value : exposure.ExposureSet.m_values) {
        AddExposureMode(value);
    }
    DomeSelect(ui.combExposureMode, m_struAeMode.byExposureModeSet);
    return true;
}

void CCDParam::ExposureModeChanged(int index) {
    Ui_CCDParamClass& ui = *m_ui;
    const QVariant data = ui.combExposureMode->itemData(index);
    CCDDomeRules::SExposureControls controls;
    if (index < 0 || !data.isValid() || !CCDDomeRules::ExposureControlsOf(data.toInt(), controls)) {
        return;
    }
    DisplayIris(!controls.iris);
    DisplayGain(!controls.gain);
    DisplayShutter(!controls.shutter);
}

bool CCDParam::TransAutoExposure() {
    const Ui_CCDParamClass& ui = *m_ui;
    CCDDomeRules::SAutoExposureForm form;
    form.iris = DomeComboValue(ui.combIrisSet);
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
    if (DomeOnScreen(ui.lineEditChromaSuppress)) {
        form.chroma = ui.lineEditChromaSuppress->text();
    }
    if (!CCDDomeRules::StoreAutoExposure(form, m_struAeMode)) {
        CToolTip::showText(ui.lineEditChromaSuppress->mapToGlobal(QPoint(0, 0)),
                           tr("Chroma Suppress cannot be empty."));
    }
    return true;
}

bool CCDParam::CheckDomeFields() {
    const Ui_CCDParamClass& ui = *m_ui;
    using Width = CCDDomeRules::EFieldWidth;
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
        if (!DomeOnScreen(field)) {
            continue;
        }
        // An empty chroma suppression is told by the save itself, which
        // keeps the stored value and sends the rest.
        if (field == ui.lineEditChromaSuppress && field->text().isEmpty()) {
            continue;
        }
        int bottom = std::numeric_limits<int>::min();
        int top = std::numeric_limits<int>::max();
        if (const auto* range = qobject_cast<const QIntValidator*>(field->validator())) {
            bottom = range->bottom();
            top = range->top();
        }
        if (!CCDDomeRules::FieldAccepts(field->text(), bottom, top, each.width)) {
            RefuseField(this, field, field->toolTip());
            return false;
        }
    }
    return true;
}

void CCDParam::OnSmartIRModeChanged(int index) {
    const QVariant data = m_ui->m_pcomboBoxSmartIR->itemData(index);
    if (index < 0 || !data.isValid()) {
        return;
    }
    const int mode = data.toInt();
    if (mode == 0 || mode == 1) {
        DomeShow({m_ui->m_pLabelSmartLevel, m_ui->m_pSliderSmartIR}, mode == 1);
    }
}

void CCDParam::OnSmartIRChanged(int) {
    const Ui_CCDParamClass& ui = *m_ui;
    if (!DomeNotHidden(ui.m_pCheckBoxSmartIR)) {
        return;
    }
    const bool on = ui.m_pCheckBoxSmartIR->isChecked();
    for (QWidget* widget : {static_cast<QWidget*>(ui.m_pLabelSmartMode), static_cast<QWidget*>(ui.m_pcomboBoxSmartIR),
                            static_cast<QWidget*>(ui.m_pLabelSmartLevel), static_cast<QWidget*>(ui.m_pSliderSmartIR)}) {
        widget->setEnabled(on);
    }
}

void CCDParam::OnCheckLightInhibit() {
    const Ui_CCDParamClass& ui = *m_ui;
    const bool level = DomeOnScreen(ui.m_pCheckBoxLightInhibit) && ui.m_pCheckBoxLightInhibit->isChecked() &&
                       m_channelAbility.LightInhibit.level.m_bCapable;
    DomeShow({ui.m_pSliderLightInhibit, ui.m_pLaberLightInhibit}, level);
}

// ---- end of the dome's lens functions ----

// ---- dehaze, park action, stabilisation and the other settings ----

void CCDParam::FillOtherCombo(QComboBox* combo, const CCDOtherRules::SOptions& rows, std::optional<int> stored) {
    combo->clear();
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

bool CCDParam::ShowOtherRow(QWidget* label, QComboBox* combo, const CCDOtherRules::SOptions& rows, int stored) {
    FillOtherCombo(combo, rows, stored);
    const bool shown = !rows.empty();
    label->setVisible(shown);
    combo->setVisible(shown);
    return shown;
}

std::optional<int> CCDParam::OtherComboValue(const QComboBox* combo) {
    const QVariant data = combo->currentIndex() < 0 ? QVariant() : combo->currentData();
    if (!data.isValid()) {
        return std::nullopt;
    }
    return data.toInt();
}

bool CCDParam::OnDisplayedSubPage(const QWidget* widget) const { return widget->isVisibleTo(this); }

void CCDParam::SetOtherValidator(QLineEdit* field, int bottom, int top) {
    const QValidator* last = field->validator();
    field->setValidator(new CIntValidator(bottom, top, field));
    if (last != nullptr && last->parent() == field) {
        delete last;
    }
}

bool CCDParam::InitDehaze() {
    Ui_CCDParamClass& ui = *m_ui;
    const int w = SwitchValue(ui.m_pcomboBox_Switch_Dehaze);
    bool shown = false;
    if (CCDOtherRules::DehazeLevelOffered(m_channelAbility)) {
        const MinMaxElement& level = m_channelAbility.Dehaze.DehazeLevel;
        ui.labelDehazeLevel->show();
        ui.sliderDehazeLevel->show();
        ui.sliderDehazeLevel->setRange(static_cast<int>(level.m_nMin), static_cast<int>(level.m_nMax));
        const std::optional<int> stored = CCDOtherRules::SwitchedValue(
            m_struIspParam, m_channelAbility, w, CCDSetRule::ISP_DEHAZE_LEVEL, &NET_DVR_ISP_PARAMSET::byDehazeLevel);
        if (stored) {
            ui.sliderDehazeLevel->setValue(*stored);
        }
        // The caption carries the value even when the slider did not move.
        OnSliderDehazeLevelValueChanged(ui.sliderDehazeLevel->value());
        shown = true;
    } else {
        ui.labelDehazeLevel->hide();
        ui.sliderDehazeLevel->hide();
    }
    if (!CCDOtherRules::DehazeModeOffered(m_channelAbility)) {
        ui.labelDehazeMode->hide();
        ui.combDehazeMode->hide();
        return shown;
    }
    ui.labelDehazeMode->show();
    ui.combDehazeMode->show();
    FillOtherCombo(ui.combDehazeMode, CCDOtherRules::DehazeModes(m_channelAbility.Dehaze.DehazeEnable),
                   CCDOtherRules::SwitchedValue(m_struIspParam, m_channelAbility, w, CCDSetRule::ISP_DEHAZE_ENABLE,
                                                &NET_DVR_ISP_PARAMSET::byDehazeMode));
    return true;
}

void CCDParam::DehazeModeChanged(int index) {
    if (index < 0) {
        return;
    }
    const bool on = m_ui->combDehazeMode->itemData(index).toInt() == 2;
    m_ui->labelDehazeLevel->setEnabled(on);
    m_ui->sliderDehazeLevel->setEnabled(on);
}

bool CCDParam::TransDehaze() {
    Ui_CCDParamClass& ui = *m_ui;
    const int w = SwitchValue(ui.m_pcomboBox_Switch_Dehaze);
    if (OnDisplayedSubPage(ui.combDehazeMode)) {
        const std::optional<int> mode = OtherComboValue(ui.combDehazeMode);
        BYTE* byte = CCDOtherRules::SwitchedByte(m_struIspParam, m_channelAbility, w, CCDSetRule::ISP_DEHAZE_ENABLE,
                                                 &NET_DVR_ISP_PARAMSET::byDehazeMode);
        if (mode && byte != nullptr) {
            *byte = static_cast<BYTE>(*mode);
        }
    }
    // The level goes back also while the mode leaves it disabled.
    if (OnDisplayedSubPage(ui.sliderDehazeLevel)) {
        BYTE* byte = CCDOtherRules::SwitchedByte(m_struIspParam, m_channelAbility, w, CCDSetRule::ISP_DEHAZE_LEVEL,
                                                 &NET_DVR_ISP_PARAMSET::byDehazeLevel);
        if (byte != nullptr) {
            *byte = static_cast<BYTE>(ui.sliderDehazeLevel->value());
        }
    }
    return true;
}

void CCDParam::HideParkNumber() {
    m_ui->m_pLabelID->hide();
    m_ui->m_pLineEditID->hide();
}

bool CCDParam::InitParkAction() {
    Ui_CCDParamClass& ui = *m_ui;
    const bool offered = CCDOtherRules::ParkActionOffered(m_ptzAbility);
    m_parkTimeRange = CCDOtherRules::ParkTimeRange(m_ptzAbility);
    m_parkNumberRange.reset();
    if (m_parkTimeRange) {
        SetOtherValidator(ui.m_pLineEditParkTime, m_parkTimeRange->min, m_parkTimeRange->max);
        ui.m_pLabelParkTime->show();
        ui.m_pLineEditParkTime->show();
        ui.label_2->show();
        ui.m_pLineEditParkTime->setText(QString::number(m_struParkAction.iParkTime));
        ui.m_pLineEditParkTime->setToolTip(CCDOtherRules::ParkTimeTip(*m_parkTimeRange));
    } else {
        ui.m_pLabelParkTime->hide();
        ui.m_pLineEditParkTime->hide();
        ui.label_2->hide();
    }

    using Combo = void (QComboBox::*)(int);
    const Combo changed = &QComboBox::currentIndexChanged;
    QComboBox* type = ui.m_pComboBoxActionType;
    if (m_parkTimeRange) {
        // Filling the list must not put each new row's range minimum over
        // the stored number; the one call after the fill sets the range.
        disconnect(type, changed, this, &CCDParam::OnParkActionTypeChanged);
        FillOtherCombo(type, CCDOtherRules::ParkActionTypes(m_ptzAbility.parkAction.actionType.m_options),
                       m_struParkAction.wActionType);
        if (type->count() > 0) {
            ui.m_pLabelActionType->show();
            type->show();
            OnParkActionTypeChanged(type->currentIndex());
        } else {
            ui.m_pLabelActionType->hide();
            type->hide();
            HideParkNumber();
        }
        connect(type, changed, this, &CCDParam::OnParkActionTypeChanged);
    } else {
        ui.m_pLabelActionType->hide();
        type->hide();
        HideParkNumber();
    }

    if (offered && CCDOtherRules::ParkNumberOffered(m_ptzAbility)) {
        ui.m_pLineEditID->setText(CCDOtherRules::ParkNumberText(m_struParkAction));
    } else {
        HideParkNumber();
    }

    if (!offered) {
        ui.m_pCheckBoxEnable->hide();
        return false;
    }
    ui.m_pCheckBoxEnable->show();
    ui.m_pCheckBoxEnable->setChecked(m_struParkAction.byEnable != 0);
    OnParkActionEnabled();
    return true;
}

void CCDParam::OnParkActionTypeChanged(int index) {
    Ui_CCDParamClass& ui = *m_ui;
    const QVariant data = index < 0 ? QVariant() : ui.m_pComboBoxActionType->itemData(index);
    const int type = data.isValid() ? data.toInt() : 0;
    m_parkNumberRange.reset();
    if (!CCDOtherRules::ParkTakesNumber(type)) {
        ui.m_pLineEditID->setToolTip(QString());
        HideParkNumber();
        return;
    }
    m_parkNumberRange = CCDOtherRules::ParkNumberRange(m_ptzAbility, type);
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
    ui.m_pLineEditID->setText(QString::number(m_parkNumberRange->min));
}

void CCDParam::OnParkActionEnabled() {
    Ui_CCDParamClass& ui = *m_ui;
    const bool on = ui.m_pCheckBoxEnable->isChecked();
    ui.m_pLineEditParkTime->setEnabled(on);
    ui.m_pComboBoxActionType->setEnabled(on);
    ui.m_pLineEditID->setEnabled(on);
}

bool CCDParam::CheckParkAction() {
    // Without its record (unread, or a camera without park action) nothing
    // of the sub-page is sent, so nothing of it may stop the others' save.
    if (ListRowHidden(kCcdParkActionRow)) {
        return true;
    }
    Ui_CCDParamClass& ui = *m_ui;
    const struct {
        QLineEdit* field;
        const std::optional<CCDOtherRules::SRange>& range;
        QString (*tip)(const CCDOtherRules::SRange&);
    } checks[] = {
        {ui.m_pLineEditParkTime, m_parkTimeRange, &CCDOtherRules::ParkTimeTip},
        {ui.m_pLineEditID, m_parkNumberRange, &CCDOtherRules::ParkNumberTip},
    };
    for (const auto& check : checks) {
        if (check.field->isHidden() || !check.field->isEnabled() || !check.range) {
            continue;
        }
        if (!CCDOtherRules::InRange(check.field->text(), *check.range)) {
            check.field->setFocus();
            CToolTip::showText(check.field->mapToGlobal(QPoint(0, 0)), check.tip(*check.range), check.field);
            return false;
        }
    }
    return true;
}

bool CCDParam::TransParkAction() {
    const Ui_CCDParamClass& ui = *m_ui;
    CCDOtherRules::SParkForm form;
    if (!ui.m_pCheckBoxEnable->isHidden()) {
        form.enabled = ui.m_pCheckBoxEnable->isChecked();
    }
    // With park action off the time and number are disabled and keep what
    // the camera holds.
    if (!ui.m_pLineEditParkTime->isHidden() && ui.m_pLineEditParkTime->isEnabled()) {
        form.parkTime = ui.m_pLineEditParkTime->text();
    }
    if (!ui.m_pComboBoxActionType->isHidden()) {
        form.type = OtherComboValue(ui.m_pComboBoxActionType);
    }
    if (!ui.m_pLineEditID->isHidden() && ui.m_pLineEditID->isEnabled()) {
        form.number = ui.m_pLineEditID->text();
    }
    CCDOtherRules::StoreParkAction(m_struParkAction, form);
    return true;
}

bool CCDParam::InitElecStabilization() {
    Ui_CCDParamClass& ui = *m_ui;
    const int w = SwitchValue(ui.m_pcomboBox_Switch_Stabilization);
    if (!CCDOtherRules::StabilisationOffered(m_channelAbility)) {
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
        CCDOtherRules::SwitchedValue(m_struIspParam, m_channelAbility, w, CCDSetRule::ISP_IMAGE_STABILIZE_ENABLE,
                                     &NET_DVR_ISP_PARAMSET::byElecStabEnable));
    if (CCDOtherRules::StabilisationLevelOffered(m_channelAbility)) {
        const MinMaxElement& level = m_channelAbility.ImageStabilize.ImageStabilizeLevel;
        ui.m_plabelElecStabLevel->show();
        ui.m_psliderElecStabLevel->show();
        ui.m_psliderElecStabLevel->setRange(static_cast<int>(level.m_nMin), static_cast<int>(level.m_nMax));
        const std::optional<int> stored =
            CCDOtherRules::SwitchedValue(m_struIspParam, m_channelAbility, w, CCDSetRule::ISP_IMAGE_STABILIZE_LEVEL,
                                         &NET_DVR_ISP_PARAMSET::byElecStabLevel);
        if (stored) {
            ui.m_psliderElecStabLevel->setValue(*stored);
        }
        OnSliderElecStabLevelValueChanged(ui.m_psliderElecStabLevel->value());
    } else {
        ui.m_plabelElecStabLevel->hide();
        ui.m_psliderElecStabLevel->hide();
    }
    return true;
}

void CCDParam::OnElecStabModeChanged(int index) {
    if (index < 0) {
        return;
    }
    const bool on = m_ui->m_pCBoxElecStabMode->itemData(index).toInt() == 1;
    m_ui->m_plabelElecStabLevel->setEnabled(on);
    m_ui->m_psliderElecStabLevel->setEnabled(on);
}

bool CCDParam::TransElecStab() {
    if (!CCDOtherRules::StabilisationOffered(m_channelAbility)) {
        return false;
    }
    const Ui_CCDParamClass& ui = *m_ui;
    const int w = SwitchValue(ui.m_pcomboBox_Switch_Stabilization);
    const std::optional<int> mode = OtherComboValue(ui.m_pCBoxElecStabMode);
    BYTE* enable =
        CCDOtherRules::SwitchedByte(m_struIspParam, m_channelAbility, w, CCDSetRule::ISP_IMAGE_STABILIZE_ENABLE,
                                    &NET_DVR_ISP_PARAMSET::byElecStabEnable);
    if (mode && enable != nullptr) {
        *enable = static_cast<BYTE>(*mode);
    }
    if (CCDOtherRules::StabilisationLevelOffered(m_channelAbility)) {
        BYTE* level =
            CCDOtherRules::SwitchedByte(m_struIspParam, m_channelAbility, w, CCDSetRule::ISP_IMAGE_STABILIZE_LEVEL,
                                        &NET_DVR_ISP_PARAMSET::byElecStabLevel);
        if (level != nullptr) {
            *level = static_cast<BYTE>(ui.m_psliderElecStabLevel->value());
        }
    }
    return true;
}

bool CCDParam::InitOther() {
    Ui_CCDParamClass& ui = *m_ui;
    const NET_DVR_ISP_PARAMSET& common = m_struIspParam.struCommonParam;
    const NET_DVR_CAMERAPARAMCFG& base = common.struBase;
    const CameraParaChannelEntry& ability = m_channelAbility;
    bool shown = ShowOtherRow(ui.m_pLabelPowerLineFrequency, ui.m_pComboBoxPowerLineFrequency,
                              CCDOtherRules::PowerLineFrequencies(ability.PowerLineFrequencyMode.m_values),
                              base.byPowerLineFrequencyMode);

    if (ability.CaptureMode.m_bCapable) {
        ui.m_plabel_CaptureMode->show();
        ui.m_pcomboBox_CaptureMode->show();
        const int frequency =
            CCDOtherRules::CaptureFrequency(common, !ability.PowerLineFrequencyMode.m_values.empty(),
                                            OtherComboValue(ui.m_pComboBoxPowerLineFrequency).value_or(-1));
        const int offset = CameraCaptureModeOffset(frequency);
        // A stored frequency of neither 50 nor 60 Hz has no capture modes:
        // an empty list rather than the rows of another frequency.
        CCDOtherRules::SOptions modes;
        for (const CCDExposureRules::SRow& row : CCDExposureRules::CaptureModeRows(ability.CaptureMode, frequency)) {
            modes.push_back({row.value, row.text});
        }
        FillOtherCombo(ui.m_pcomboBox_CaptureMode, modes,
                       offset < 0 ? std::nullopt : std::optional<int>(reinterpret_cast<const BYTE*>(&common)[offset]));
    } else {
        ui.m_plabel_CaptureMode->hide();
        ui.m_pcomboBox_CaptureMode->hide();
    }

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
        shown = ShowOtherRow(row.label, row.combo, row.rows, row.stored) || shown;
    }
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
    CCapabilityApp::GetEventAbility(events, error, m_lUserID, kCcdChannel);
    // A tracking switch whose record could not be read would show a value
    // the camera never sent and save nothing.
    const SOptionalRecord* track = OptionalRecord(kCcdMotionTrackId);
    if (events.track.m_bCapable && events.track.trackEnable.m_bCapable && track != nullptr && track->read) {
        shown = ShowOtherRow(ui.m_pLabelMotionTrack, ui.m_pComboBoxMotionTrack, CCDOtherRules::EnableDisable(),
                             m_struMotionTrack.byEnableTrack) ||
                shown;
    } else {
        ui.m_pLabelMotionTrack->hide();
        ui.m_pComboBoxMotionTrack->hide();
    }
    return shown;
}

bool CCDParam::TransOther() {
    const Ui_CCDParamClass& ui = *m_ui;
    NET_DVR_ISP_PARAMSET& common = m_struIspParam.struCommonParam;
    const auto shownValue = [](const QComboBox* combo) {
        return combo->isHidden() ? std::nullopt : OtherComboValue(combo);
    };
    CCDOtherRules::SOtherForm form;
    form.powerLine = shownValue(ui.m_pComboBoxPowerLineFrequency);
    if (!ui.m_pcomboBox_CaptureMode->isHidden()) {
        form.captureMode = OtherComboValue(ui.m_pcomboBox_CaptureMode);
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
    CCDOtherRules::StoreMotionTrack(m_struMotionTrack, shownValue(ui.m_pComboBoxMotionTrack));
    return true;
}

// ---- end of dehaze ----

}  // namespace YKConfig
