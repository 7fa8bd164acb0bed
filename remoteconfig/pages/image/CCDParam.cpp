/*
 * Runs the camera image page: it reads the camera's records and capability, fills a sub-page for
 * each row of a list, and sends the edited records back. InitCCD reads the image record and hands
 * over to UpdateUI, which loads the optional records and calls InitCCDParam to fill and show the
 * rows. Apply goes the other way: checks first, then TransCCDParam into the working copies, then
 * the slots. The sub-page objects share m_state, so their edits meet in one set of records, and
 * the methods near the end merely forward to them. The capability has to be in m_state before a
 * fill runs.
 */
#include "image/CCDParam.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>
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
#include "RecordSlot.h"
#include "Public/CameraImageTables.h"
#include "Public/ComboBox/CComboBox.h"
#include "Public/ToolTip/CToolTip.h"
#include "Public/Validator/CIntValidator.h"
#include "YKConfigPageHelper.h"
#include "YKRemOutputDebug.h"
#include "preview/CPreviewWndMgr.h"
#include "preview/CStreamPreviewWnd.h"
#include "image/CCDDayNightRules.h"
#include "image/CCDExposureLightRules.h"
#include "request/CCapabilityApp.h"
#include "image/CCDVideoRules.h"
#include "image/CCDDayNightPage.h"
#include "image/CCDDomePage.h"
#include "image/CCDExposureLightPage.h"
#include "image/CCDExposurePage.h"
#include "image/CCDOtherPage.h"
#include "image/CCDSetPage.h"
#include "image/CCDVideoPage.h"
#include "ui_CCDParam.h"

namespace YKConfig {

namespace {

const int kCcdChannel = CCDSubPage::kChannel;

// Rows of the sub-page list (and pages of the stack).
const int kCcdVideoRow = 0;
// The same numbers are also the positions in InitCCDParam's table of fills: row 3 is InitWDR, row
// 8 InitDomeLowLight and row 13 InitParkAction. Moving a sub-page means changing the list, the
// stack and that table together.
const int kCcdWdrRow = 3;
const int kCcdBackLightRow = CCDSubPage::kBackLightRow;
const int kCcdLowLightRow = 8;
const int kCcdFocusRow = 9;
const int kCcdInfraredRow = 10;
const int kCcdAeModeRow = 11;
const int kCcdParkActionRow = 13;
const int kCcdIspRow = 16;
// One past the last list row, so no row maps to it directly; OnListItemChanged picks it for the
// first show of a lone item.
const int kCcdLoadingPage = 17;

}  // namespace

// The form has to be set up first, because the sub-pages reach its widgets through m_state.ui, and
// m_state has to carry the form and the page before it is handed to them. They all work on this
// one m_state, so it must live as long as they do.
CCDParam::CCDParam(QWidget* parent)
    : CContextPage(parent, true, false, false, false, true), m_ui(std::make_unique<Ui_CCDParamClass>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    m_state.ui = m_ui.get();
    m_state.page = this;
    m_video = std::make_unique<CCDVideoPage>(m_state);
    m_exposure = std::make_unique<CCDExposurePage>(m_state);
    m_light = std::make_unique<CCDExposureLightPage>(m_state);
    m_dayNight = std::make_unique<CCDDayNightPage>(m_state);
    m_dome = std::make_unique<CCDDomePage>(m_state);
    m_other = std::make_unique<CCDOtherPage>(m_state);
    // Built last, since it takes the exposure light sub-page by reference and that object has to
    // exist already.
    m_set = std::make_unique<CCDSetPage>(m_state, *m_light);

    m_ui->m_pListWidget->hide();
    m_ui->m_pBtnApply->hide();
    m_ui->m_pBtnCancel->hide();
    m_ui->m_pBtnSave->hide();
    m_ui->m_pLineInterval->hide();
    MakeConnections();
    m_ui->m_pComBoxAlarmTrigger->clear();
    m_ui->m_pComBoxAlarmTrigger->addItem(tr("Day"), 0);
    m_ui->m_pComBoxAlarmTrigger->addItem(tr("Night"), 1);
    // Apply refuses a number out of range on the page shown, naming it.
    LetNumbersStand(this);
}

CCDParam::~CCDParam() = default;

// The hub is held in several places: the base class, the shared state, its context, the image slot
// and the optional records. A new hub has to reach them all, or some reads and writes would still
// go to the previous one.
void CCDParam::SetDevConfigUnify(CDevConfigUnify* hub) {
    CContextPage::SetDevConfigUnify(hub);
    m_state.hub = hub;
    m_state.context.SetHub(hub);
    m_state.m_ispSlot.Bind(hub);
    m_optional.Bind(hub);
}

void CCDParam::SetPageContext(const CPageContext& context) {
    // The sub-pages' context first: the base binds the hub through
    // SetDevConfigUnify, which points it at the hub.
    m_state.context = context;
    CContextPage::SetPageContext(context);
}

// Called once, from the constructor; a second call would double the connections and run each slot
// twice per signal.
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
    // The Apply buttons of the sub-pages all lead to the same slot, so pressing one of them
    // applies the whole page, not just the sub-page on display.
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
    // The typed member pointer selects the overload that passes the row index; a bare
    // &QComboBox::currentIndexChanged is ambiguous where Qt also has one passing the text.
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
    // The white balance combo drives two slots. Qt calls them in the order of connection, so
    // OnWhiteBalanceChanged has finished when OnWhiteModeChanged starts.
    connect(ui.m_pComboBoxWhiteBalanceMode, changed, this, &CCDParam::OnWhiteBalanceChanged);
    connect(ui.m_pComboBoxWhiteBalanceMode, changed, this, &CCDParam::OnWhiteModeChanged);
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

// A row the list does not have counts as hidden, so callers need no check of their own before
// asking.
bool CCDParam::ListRowHidden(int row) const {
    QListWidgetItem* item = m_ui->m_pListWidget->item(row);
    return item == nullptr || item->isHidden();
}

// Returns 1 once the page is filled, and 0 when there is no hub, the image record cannot be read
// or the capability lists no channel. A return of 0 comes before UpdateUI, so the list rows and
// combos are left as they were. The result of UpdateUI is not passed on: an optional record that
// fails to load still gives 1.
int CCDParam::InitCCD(int userID) {
    m_state.m_lUserID = userID;
    m_state.m_iPreviewChannel = kCcdChannel;
    // The preview manager is looked up until one is found and then kept. Without one the error is
    // noted and loading goes on, as reading the settings does not depend on the preview.
    if (m_state.m_pPreviewWndMgr == nullptr) {
        m_state.m_pPreviewWndMgr = m_state.context.Services().Previews();
        if (m_state.m_pPreviewWndMgr != nullptr) {
            m_state.m_pPreviewWndMgr->SetChannelNo(PreviewHandle(), m_state.m_iPreviewChannel);
        } else {
            m_state.context.SetLastError(0, CYKRemErrorCode::NoMemory);
        }
    }
    CDevConfigUnify* hub = m_pDevConfigUnify;
    if (hub == nullptr) {
        return 0;
    }
    // An earlier login's read must not vouch for this one's record.
    m_state.m_ispSlot.Clear();
    if (!m_state.m_ispSlot.Read().ok()) {
        return 0;
    }
    m_state.m_struIspParam = m_state.m_ispSlot.Get();
    m_cameraPara = hub->GetCameraAbility();
    if (m_cameraPara.ChannelList.empty()) {
        YK_REM_OutputDebug(YK_REM_LOG_DEBUG, "--wrfo-- get IPC ability failed");
        return 0;
    }
    m_state.m_channelAbility = m_cameraPara.ChannelList.front();
    // Empties the combos once the new capability is in place but before UpdateUI fills them, so
    // they keep no row of an earlier camera.
    ClearComboxValues();
    const bool restore = m_state.m_channelAbility.CameraRestoreSupport;
    m_ui->label->setVisible(restore);
    m_ui->line_2->setVisible(restore);
    m_ui->btnResoreFrontPara->setVisible(restore);
    UpdateUI();
    return 1;
}

// Reads the records again and refills the page. Returns 0 when an optional record failed to load,
// else 1; a failed second read of the image record does not change the result and leaves the
// working copy of the last good read. The optional records and the PTZ capability have to be
// loaded before InitCCDParam, whose fills and row checks depend on them.
int CCDParam::UpdateUI() {
    if (m_state.m_ispSlot.WasRead() && m_state.m_ispSlot.Read(true).ok()) {
        m_state.m_struIspParam = m_state.m_ispSlot.Get();
    }
    m_state.m_channelAbilityCopy = m_state.m_channelAbility;
    int result = 1;
    // A record the camera announces but that cannot be read is said so once
    // and left out: its sub-page stays hidden and nothing of it is sent.
    using Optional = CCDOptionalRecords;
    const auto read = [this, &result](Optional::ERecord which, bool announced) {
        if (!m_optional.Load(which, announced)) {
            result = 0;
        }
    };
    for (const Optional::ERecord which :
         {Optional::kLowLight, Optional::kFocus, Optional::kInfrared, Optional::kAeMode}) {
        read(which, m_optional.Announced(which));
    }
    // Reset before the request, so that a failed one leaves an empty capability instead of the
    // previous camera's. The park action record is asked about only after this, once the new
    // capability is in place.
    m_state.m_ptzAbility = PTZAbility();
    unsigned int error = 0;
    CCapabilityApp::GetPTZAbility(m_state.m_ptzAbility, error, m_state.m_lUserID, kCcdChannel);
    read(Optional::kParkAction, m_optional.Announced(Optional::kParkAction));
    EventAbility events;
    CCapabilityApp::GetEventAbility(events, error, m_state.m_lUserID, kCcdChannel);
    read(Optional::kMotionTrack, events.m_bCapable && events.track.m_bCapable);
    InitCCDParam();
    MarkFieldsShown(this);
    // Lets DialogCloseSlot ask about unsaved changes again; that method sets the flag when it
    // closes the page.
    m_bClosed = false;
    return result;
}

// Runs the fills in row order and hides the rows that have nothing to show. The selected row is
// the scene switching row when InitISP has something to show, else the first row shown: if rows 0
// and 1 are hidden and row 2 is not, row 2 is selected. With nothing to show, no row is selected
// here. OnApply calls this again when the capability has changed.
void CCDParam::InitCCDParam() {
    QListWidget* list = m_ui->m_pListWidget;
    // Each run starts from all rows shown, because the code below only hides rows; a row hidden
    // for an earlier capability would otherwise never come back.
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
    using Optional = CCDOptionalRecords;
    const std::pair<Optional::ERecord, int> unreadRows[] = {{Optional::kLowLight, kCcdLowLightRow},
                                                            {Optional::kFocus, kCcdFocusRow},
                                                            {Optional::kInfrared, kCcdInfraredRow},
                                                            {Optional::kAeMode, kCcdAeModeRow},
                                                            {Optional::kParkAction, kCcdParkActionRow}};
    for (int row = 0; row < static_cast<int>(fills.size()); ++row) {
        // The fill runs first and the unread check may overrule it: an announced low-light record
        // that could not be read hides row 8 even if its fill returned true.
        bool shown = (this->*fills[row])();
        for (const auto& unread : unreadRows) {
            if (unread.second == row && m_optional.Announced(unread.first) && !m_optional.WasRead(unread.first)) {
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
    // These two links wait until the first fill is over, so that fill does not set them off
    // through the combos. The flag keeps a later run from connecting them again, which would call
    // each slot twice per change.
    if (!m_bDynamicConnected) {
        using Combo = void (QComboBox::*)(int);
        connect(m_ui->m_pComboBoxIrisMode, static_cast<Combo>(&QComboBox::currentIndexChanged), this,
                &CCDParam::OnDynamicIris);
        connect(m_ui->m_pComboBoxWDRMode, static_cast<Combo>(&QComboBox::currentIndexChanged), this,
                &CCDParam::OnDynamicWDR);
        m_bDynamicConnected = true;
    }
}

// Moves what the controls show into the working copies in m_state; nothing is sent from here. The
// results of the steps are not looked at, so the checks in OnApply have to come before it.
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
    // Clearing a combo that has a selected row emits currentIndexChanged with -1, so slots
    // connected to these combos run during this loop and have to cope with that index.
    for (QComboBox* combo : combos) {
        combo->clear();
    }
}

// Appends to the list as it comes in, without emptying it first; a caller wanting just this page's
// rows passes an empty one.
void CCDParam::GetHidedRowList(QList<int>& rows) {
    for (int row = 0; row < m_ui->m_pListWidget->count(); ++row) {
        if (m_ui->m_pListWidget->item(row)->isHidden()) {
            rows.append(row);
        }
    }
}

// Maps a list row to the page of the stack with the same number and resets the WDR and back light
// switches where needed. It runs for the user's clicks and for setCurrentRow calls alike,
// including those made while InitCCDParam fills the page.
void CCDParam::OnListItemChanged(int row) {
    m_iRow = row;
    int page = row;
    // The first show of a lone item goes to the loading page (17) instead of its own, while m_iRow
    // still keeps the real row. hideEvent sets the flag again, so this repeats after the page was
    // hidden.
    if (m_state.context.Services().ShowOnlyItemCount() == 1 && m_bFirstShow) {
        m_bFirstShow = false;
        page = kCcdLoadingPage;
    }
    if (m_ui->m_pStackedWidget->currentIndex() != page) {
        m_ui->m_pStackedWidget->setCurrentIndex(page);
        m_ui->m_pBtnDefault->setEnabled(page == kCcdVideoRow);
    }
    // Opening either the WDR or the back light sub-page puts the other one's set switch back to
    // its first row. isHidden() tells whether the switch itself was hidden; isVisible() would be
    // false simply because its page is not on display.
    if (row == kCcdWdrRow && !m_ui->m_pcomboBox_Switch_BackLight->isHidden()) {
        m_ui->m_pcomboBox_Switch_BackLight->setCurrentIndex(0);
    } else if (row == kCcdBackLightRow) {
        if (!m_ui->m_pcomboBox_Switch_WDR->isHidden()) {
            m_ui->m_pcomboBox_Switch_WDR->setCurrentIndex(0);
        }
        // With the switch hidden the common set is read, else the day set.
        const NET_DVR_ISP_PARAMSET& set = m_ui->m_pcomboBox_Switch_BackLight->isHidden()
                                              ? m_state.m_struIspParam.struCommonParam
                                              : m_state.m_struIspParam.struDayParam;
        // findData gives -1 when the combo has no row for the stored mode, and -1 is then what
        // OnBackLightChanged receives.
        OnBackLightChanged(m_ui->m_pComboBoxBackLightMode->findData(int(set.struBase.struBackLight.byBacklightMode)));
    }
}

// All checks come before TransCCDParam, so a refused Apply stops before the controls are read into
// the working copies and sends nothing. The optional records are then saved one by one, and the
// image record follows through its slot. A successful image save fetches the capability again,
// since a changed setting can change what the camera offers, and refills the page if it did.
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
    if (RefuseNumberOutOfRange(this)) {
        return;
    }
    TransCCDParam();
    using Optional = CCDOptionalRecords;
    const std::pair<Optional::ERecord, bool> optional[] = {
        {Optional::kLowLight, m_optional.Announced(Optional::kLowLight)},
        {Optional::kFocus, m_optional.Announced(Optional::kFocus)},
        {Optional::kInfrared, m_optional.Announced(Optional::kInfrared)},
        {Optional::kAeMode, m_optional.Announced(Optional::kAeMode)},
        {Optional::kParkAction, !ListRowHidden(kCcdParkActionRow)},
        {Optional::kMotionTrack, !m_ui->m_pComboBoxMotionTrack->isHidden()},
    };
    for (const auto& record : optional) {
        if (record.second) {
            m_optional.Save(record.first);
        }
    }
    CRecordSlot<CameraConfigIsp>& isp = m_state.m_ispSlot;
    // Without a read there is no device record to compare with, so the optional records are all
    // that this Apply saves.
    if (!isp.WasRead()) {
        return;
    }
    // The order counts: the edited copy goes into the slot, is staged, and is then compared. An
    // unchanged record ends Apply here, with nothing sent for it and no capability refresh.
    isp.Put(m_state.m_struIspParam);
    isp.Stage();
    if (!isp.Changed()) {
        return;
    }
    // Asked before the send but used after it, so a failed save ends with its error and no word
    // about a reboot.
    const bool reboot = isp.NeedsReboot(0);
    if (isp.SendHubCopy().state == ESlotSend::Failed) {
        m_state.context.ShowLastErrorOf(this, tr("ISP parameters"), false);
        return;
    }
    if (reboot) {
        // The flicker filter changes the channel's video standard: the hub's
        // picture copy is the device's again at the next read.
        std::make_unique<CRecordSlot<PictureV40Config>>(m_pDevConfigUnify, m_state.m_iPreviewChannel)->Read(true);
        m_state.context.Inform(
            this, tr("Save successful. The parameter of flicker filter will take effect after rebooting device."));
    }
    // The saved settings may have changed the capability, so it is fetched again. When that fails
    // the last known one stays in use and the user is told, although the save itself went through.
    m_cameraPara = m_pDevConfigUnify->GetCameraAbility();
    if (m_cameraPara.ChannelList.empty()) {
        m_state.m_channelAbilityCopy = m_state.m_channelAbility;
        // The error the refresh met is the thread's last one.
        m_dwAbilityError = static_cast<unsigned int>(CYKRemErrorCode::CodeOf(m_state.context.LastError()));
        m_state.context.Inform(this, tr(" Network anomalies, fails to obtain capability set. Error code: %2.")
                                         .replace(QLatin1String("%2"), QString::number(m_dwAbilityError)));
        return;
    }
    m_state.m_channelAbilityCopy = m_cameraPara.ChannelList.front();
    // The capability documents are compared as text, so any difference at all leads to a refill,
    // while an equal text spares it and keeps the page as the user left it.
    if (m_state.m_channelAbilityCopy.SourceXml != m_state.m_channelAbility.SourceXml) {
        ClearComboxValues();
        m_state.m_channelAbility = m_state.m_channelAbilityCopy;
        // InitCCDParam selects a row of its own choosing, so the user's row is noted before and
        // put back after. From row 5 the page would otherwise jump to row 16 or to the first row
        // shown.
        const int row = m_ui->m_pListWidget->currentRow();
        InitCCDParam();
        m_ui->m_pListWidget->setCurrentRow(row);
    }
}

// Closes the page, asking first whether to save a changed image record. The page stays open in one
// case: the user chose to save and the custom exposure time does not pass its check. A failed send
// is reported, but the page closes all the same.
void CCDParam::DialogCloseSlot() {
    TransCCDParam();
    CRecordSlot<CameraConfigIsp>& isp = m_state.m_ispSlot;
    if (isp.WasRead()) {
        isp.Put(m_state.m_struIspParam);
        isp.Stage();
        // The tests run left to right, so the question appears only for a changed record on a page
        // not closed yet. m_bClosed keeps a second close from asking again until UpdateUI clears
        // it; 1 is the answer that saves.
        if (isp.Changed() && !m_bClosed &&
            CWarnInfoDlg::CheckMessageInfo(tr("Information"), tr("Settings modified, do you want to save?"), this) ==
                1) {
            if (!CheckCustomExposureTime()) {
                CToolTip::showText(m_ui->m_pLineEditExposureTime->mapTo(this, QPoint(0, 0)) + mapToGlobal(QPoint(0, 0)),
                                   tr("Input exposure time is not correct."));
                return;
            }
            isp.Stage();
            if (isp.SendHubCopy().state == ESlotSend::Failed) {
                m_state.context.ShowLastErrorOf(this, tr("ISP parameters"), false);
            }
        }
    }
    m_bClosed = true;
    m_ui->frameVideo->hide();
    m_ui->btnDelete->hide();
    m_ui->btnWhole->hide();
    if (m_state.m_pPreviewWndMgr != nullptr) {
        m_state.m_pPreviewWndMgr->PlayStop(PreviewHandle());
    }
    close();
}

void CCDParam::OnCancel() { DialogCloseSlot(); }

void CCDParam::RestoreFrontParam() {
    // A missing hub counts as a failed restore, and the order of the tests keeps the call off a
    // null pointer. A result of 0 means failure.
    if (m_pDevConfigUnify == nullptr || m_pDevConfigUnify->DomeRestoreDefautCameraParam(kCcdChannel) == 0) {
        m_state.context.ShowLastError(this, tr("Restore default parameters failed."));
    }
}

// Hiding the page stops the preview, so none runs for a page nobody sees, and arms the loading
// page for the next show of a lone item.
void CCDParam::hideEvent(QHideEvent* event) {
    StopPreview();
    m_bFirstShow = true;
    CContextPage::hideEvent(event);
}

// Takes the channel for the preview; the first argument is not used. The picture record that
// OnApply reads again when a reboot is due goes by this channel too, while the capability requests
// keep to kCcdChannel. InitCCD puts kCcdChannel into the same field, so a channel given earlier
// does not outlast it.
void CCDParam::SetPCNVRInfo(long, long channel) {
    m_state.m_iPreviewChannel = static_cast<int>(channel);
    if (m_state.m_pPreviewWndMgr != nullptr) {
        m_state.m_pPreviewWndMgr->SetChannelNo(PreviewHandle(), m_state.m_iPreviewChannel);
    }
}

// ---- slider labels ----

void CCDParam::OnSliderDayToNightValueChanged(int value) {
    // The slider slots from here on follow one pattern: the caption and the new value are written
    // together into the slider's label, so the caption has to be given again on each change.
    CCDSubPage::SetSliderLabel(m_ui->m_pLabelDayToNight, CCDSubPage::FormText("Day -> Night:"), value);
}
void CCDParam::OnSliderNightToDayValueChanged(int value) {
    CCDSubPage::SetSliderLabel(m_ui->m_pLabelNightToDay, CCDSubPage::FormText("Night -> Day:"), value);
}
void CCDParam::OnSliderDayNightFilterTimeValueChanged(int value) {
    CCDSubPage::SetSliderLabel(m_ui->m_pLabelDayNightFilterTime, CCDSubPage::FormText("Filter Time:"), value);
}
void CCDParam::OnSliderGammaCorrectionLevelValueChanged(int value) {
    CCDSubPage::SetSliderLabel(m_ui->m_pLabelGammaCorrectionLevel, CCDSubPage::FormText("Correction level:"), value);
}
void CCDParam::OnSliderDNRLevelValueChanged(int value) {
    CCDSubPage::SetSliderLabel(m_ui->m_pLabelDNRLevel, CCDSubPage::FormText("DNR Level:"), value);
}
void CCDParam::OnSliderDNRSpeciralLevelValueChanged(int value) {
    CCDSubPage::SetSliderLabel(m_ui->m_pLabelDNRSpeciralLevel, CCDSubPage::FormText("DNR Spectral Level:"), value);
}
void CCDParam::OnSliderDDNRTemporalLevelValueChanged(int value) {
    CCDSubPage::SetSliderLabel(m_ui->m_pLabelDNRTemporalLevel, CCDSubPage::FormText("DNR Temporal Level:"), value);
}
void CCDParam::OnSliderBackLightLevelValueChanged(int value) {
    CCDSubPage::SetSliderLabel(m_ui->m_pLabelBackLightLevel, CCDSubPage::FormText("Back Light Level:"), value);
}
void CCDParam::OnSliderDehazeLevelValueChanged(int value) {
    CCDSubPage::SetSliderLabel(m_ui->labelDehazeLevel, CCDSubPage::FormText("Dehaze Level:"), value);
}
void CCDParam::OnSliderElecStabLevelValueChanged(int value) {
    CCDSubPage::SetSliderLabel(m_ui->m_plabelElecStabLevel, CCDSubPage::FormText("Stabilization Level:"), value);
}
void CCDParam::OnSliderSmartIRValueChanged(int value) {
    CCDSubPage::SetSliderLabel(m_ui->m_pLabelSmartLevel, CCDSubPage::FormText("Smart IR Level:"), value);
}
void CCDParam::OnSliderBrightnessValueChanged(int value) {
    CCDSubPage::SetSliderLabel(m_ui->m_pLabelBrightness, tr("Brightness"), value);
}
void CCDParam::OnSliderContrastValueChanged(int value) {
    CCDSubPage::SetSliderLabel(m_ui->m_pLabelContrast, tr("Contrast"), value);
}
void CCDParam::OnSliderSaturationValueChanged(int value) {
    CCDSubPage::SetSliderLabel(m_ui->m_pLabelSaturation, tr("Saturation"), value);
}
void CCDParam::OnSliderHueValueChanged(int value) { CCDSubPage::SetSliderLabel(m_ui->m_pLabelHue, tr("Hue"), value); }
void CCDParam::OnSliderSharpnessValueChanged(int value) {
    CCDSubPage::SetSliderLabel(m_ui->m_pLabelSharpness, tr("Sharpness"), value);
}
void CCDParam::OnSliderGainValueChanged(int value) {
    CCDSubPage::SetSliderLabel(m_ui->m_pLabelGain, tr("Gain"), value);
}
void CCDParam::OnSliderLightInhibitValueChanged(int value) {
    CCDSubPage::SetSliderLabel(m_ui->m_pLaberLightInhibit, CCDSubPage::FormText("LightInhibit:"), value);
}
void CCDParam::OnSliderBrightnessLimitValueChanged(int value) {
    CCDSubPage::SetSliderLabel(m_ui->m_pLabelBrightnessLimit, CCDSubPage::FormText("Brightness Limit:"), value);
}
void CCDParam::OnSliderPIrisApertureValueChanged(int value) {
    CCDSubPage::SetSliderLabel(m_ui->m_pLabelPIrisAperture, CCDSubPage::FormText("PIris Aperture:"), value);
}
void CCDParam::OnSliderWhiteBalanceRGainValueChanged(int value) {
    CCDSubPage::SetSliderLabel(m_ui->m_plabelWhiteBalanceRGain, CCDSubPage::FormText("White Balance R Gain:"), value);
}
void CCDParam::OnSliderWhiteBalanceBGainValueChanged(int value) {
    CCDSubPage::SetSliderLabel(m_ui->m_plabelWhiteBalanceBGain, CCDSubPage::FormText("White Balance B Gain:"), value);
}
void CCDParam::OnSliderAutoApertureLevelValueChanged(int value) {
    CCDSubPage::SetSliderLabel(m_ui->m_pLabelAutoApertureLevel, CCDSubPage::FormText("Auto Aperture Level:"), value);
}
void CCDParam::OnSliderWDRLevel1ValueChanged(int value) {
    CCDSubPage::SetSliderLabel(m_ui->m_pLabelWDRLevel1, CCDSubPage::FormText("WDR Level 1:"), value);
}
void CCDParam::OnSliderWDRLevel2ValueChanged(int value) {
    CCDSubPage::SetSliderLabel(m_ui->m_pLabelWDRLevel2, CCDSubPage::FormText("WDR Level 2:"), value);
}
void CCDParam::OnSliderWDRContrastValueChanged(int value) {
    CCDSubPage::SetSliderLabel(m_ui->m_pLabelWDRContrast, CCDSubPage::FormText("WDR Contrast:"), value);
}

// ---- ISP scene switching ----

int CCDParam::AnalyzeISP(CCD_ISP_Support kind) {
    return CCDSetRule::AnalyzeISP(m_state.m_channelAbility, kind) ? 1 : 0;
}

int CCDParam::AnalyzeDynamicAbility(CCD_Dynamic_Ability kind) {
    return CCDSetRule::AnalyzeDynamicAbility(m_state.m_channelAbility, kind) ? 1 : 0;
}

std::string CCDParam::DynamicAbilityXml(CCD_Dynamic_Ability kind, int row) {
    // A dynamic capability hangs on the value selected in the iris or the WDR combo. Other kinds
    // have no combo here and use the value 0.
    QComboBox* combo = kind == CCDSetRule::DYNAMIC_IRIS_TYPE    ? m_ui->m_pComboBoxIrisMode
                       : kind == CCDSetRule::DYNAMIC_WDR_ENABLE ? m_ui->m_pComboBoxWDRMode
                                                                : nullptr;
    int value = 0;
    if (combo != nullptr) {
        // Row -1 means the current one. If nothing is selected either, itemData returns an invalid
        // variant and toInt makes it 0.
        value = combo->itemData(row == -1 ? combo->currentIndex() : row).toInt();
    }
    return CCDSetRule::DynamicAbilityXml(kind, value);
}

int CCDParam::CaptureModeAbility2Int(std::string name) { return CCDSetRule::CaptureModeAbility2Int(name); }

std::pair<int, QString> CCDParam::CaptureModeNewAbility2Int(std::string entry) {
    return CCDSetRule::CaptureModeNewAbility2Int(entry);
}

// Applies a new scene mode to the sub-pages. ISPChange goes first; after it, the sub-pages either
// follow their day and night switches or are enabled and refilled as a whole. Item data 1 with a
// filled video switch takes the first path; item data 0, or an empty video switch, takes the
// second.
void CCDParam::OnISPChanged(int row) {
    // The combo sends -1 when it is cleared or loses its selection; there is no mode to switch to
    // then.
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
        // Enabling and filling the whole sub-page can leave the smart IR mode and level usable.
        // When the smart IR box is shown but disabled, those two have to follow it, so they are
        // turned off here, after the fill.
        if (!ui.m_pCheckBoxSmartIR->isEnabled() && !ui.m_pCheckBoxSmartIR->isHidden()) {
            ui.m_pcomboBoxSmartIR->setEnabled(false);
            ui.m_pSliderSmartIR->setEnabled(false);
        }
        SetWhiteBalancePageEnable(true);
        InitWhiteBalance();
    }
    // These three are given row 0 in both modes, whatever row their switches had before.
    OnSwitchDayNight_Exposure(0);
    OnSwitchDayNight_WDR(0);
    OnSwitchDayNight_Backlight(0);
    // The scheduled path ends here, so the enabling and refilling below cannot undo what the
    // switches decided.
    if (scheduled) {
        OnSwitchDayNight_DNR(ui.m_pcomboBox_Switch_DNR->currentIndex());
        OnSwitchDayNight_Dehaze(ui.m_pcomboBox_Switch_Dehaze->currentIndex());
        OnSwitchDayNight_Stb(ui.m_pcomboBox_Switch_Stabilization->currentIndex());
        return;
    }
    // Enabling comes before filling in each pair, so a control that the fill disables stays
    // disabled.
    SetNoiseRemovePageEnable(true);
    InitDigitalNoiseReduction();
    SetDehazePageEnable(true);
    InitDehaze();
    SetStbPageEnable(true);
    InitElecStabilization();
}

// The index from the combo is dropped; -1 is passed instead, the value DynamicAbilityXml reads as
// the current row.
void CCDParam::OnDynamicIris(int) { SetIrisModeLinktoExposure(-1); }

void CCDParam::OnDynamicWDR(int) { SetWDREnableLinktoExposure(-1); }

// ---- the sub-pages ----
// Each fill says whether its sub-page has anything to show and each
// read-back writes the controls it filled. A sub-page whose controls are not
// built yet shows nothing and writes nothing, so its row stays hidden and
// its fields go back to the device as they were read.

void CCDParam::SetVideoParamPageEnable(bool enable) { m_video->SetVideoParamPageEnable(enable); }
void CCDParam::SetWhiteBalancePageEnable(bool enable) { m_video->SetWhiteBalancePageEnable(enable); }
void CCDParam::SetExposurePageEnable(bool enable) { m_exposure->SetExposurePageEnable(enable); }
void CCDParam::SetWDRPageEnable(bool enable) { m_light->SetWDRPageEnable(enable); }
void CCDParam::SetNoiseRemovePageEnable(bool enable) { m_dayNight->SetNoiseRemovePageEnable(enable); }
void CCDParam::SetBackLightPageEnable(bool enable) { m_light->SetBackLightPageEnable(enable); }
void CCDParam::SetDehazePageEnable(bool enable) { m_other->SetDehazePageEnable(enable); }
void CCDParam::SetStbPageEnable(bool enable) { m_other->SetStbPageEnable(enable); }
int CCDParam::InitISP() { return m_set->InitISP(); }
void CCDParam::TransISP() { m_set->TransISP(); }
void CCDParam::ISPChange(int mode) { m_set->ISPChange(mode); }
void CCDParam::OnSwitchDayNight_Video(int row) { m_video->OnSwitchDayNight_Video(row); }
void CCDParam::OnSwitchDayNight_WhiteBalance(int row) { m_video->OnSwitchDayNight_WhiteBalance(row); }
void CCDParam::OnSwitchDayNight_Exposure(int row) { m_exposure->OnSwitchDayNight_Exposure(row); }
void CCDParam::OnSwitchDayNight_WDR(int row) { m_light->OnSwitchDayNight_WDR(row); }
void CCDParam::OnSwitchDayNight_Backlight(int row) { m_light->OnSwitchDayNight_Backlight(row); }
void CCDParam::OnSwitchDayNight_DNR(int row) { m_dayNight->OnSwitchDayNight_DNR(row); }
void CCDParam::OnSwitchDayNight_Dehaze(int row) { m_other->OnSwitchDayNight_Dehaze(row); }
void CCDParam::OnSwitchDayNight_Stb(int row) { m_other->OnSwitchDayNight_Stb(row); }
void CCDParam::OnBtnDefault() { m_video->OnBtnDefault(); }
void CCDParam::StartPreview() { m_light->StartPreview(); }
void CCDParam::StopPreview() { m_light->StopPreview(); }
void CCDParam::SetWDREnableLinktoExposure(int row) { m_exposure->SetWDREnableLinktoExposure(row); }
void CCDParam::SetIrisModeLinktoExposure(int row) { m_exposure->SetIrisModeLinktoExposure(row); }
void CCDParam::SetBackLightRect() { m_light->SetBackLightRect(); }
bool CCDParam::CheckCustomExposureTime() { return m_exposure->CheckCustomExposureTime(); }
// The list belongs to this class, so the sub-page is told whether its row is hidden; a hidden one
// must refuse nothing, as the user could not correct a field there.
bool CCDParam::CheckParkAction() { return m_other->CheckParkAction(ListRowHidden(kCcdParkActionRow)); }
bool CCDParam::CheckDomeFields() { return m_dome->CheckDomeFields(); }
bool CCDParam::InitVideoParameters() { return m_video->InitVideoParameters(); }
bool CCDParam::InitWhiteBalance() { return m_video->InitWhiteBalance(); }
bool CCDParam::InitExposure() { return m_exposure->InitExposure(); }
bool CCDParam::InitWDR() { return m_light->InitWDR(); }
bool CCDParam::InitDayNightFilter() { return m_dayNight->InitDayNightFilter(); }
bool CCDParam::InitGammaCorrection() { return m_dayNight->InitGammaCorrection(); }
bool CCDParam::InitDigitalNoiseReduction() { return m_dayNight->InitDigitalNoiseReduction(); }
bool CCDParam::InitBackLight() { return m_light->InitBackLight(); }
bool CCDParam::InitDehaze() { return m_other->InitDehaze(); }
bool CCDParam::InitParkAction() { return m_other->InitParkAction(); }
bool CCDParam::InitElecStabilization() { return m_other->InitElecStabilization(); }
bool CCDParam::InitDomeLowLight() { return m_dome->InitDomeLowLight(); }
bool CCDParam::InitDomeFocus() { return m_dome->InitDomeFocus(); }
bool CCDParam::InitDomeInfrared() { return m_dome->InitDomeInfrared(); }
bool CCDParam::InitDomeAeMode() { return m_dome->InitDomeAeMode(); }
// Without a motion tracking record that was read, its switch may not show, and OnApply in turn
// skips that record while the combo is hidden.
bool CCDParam::InitOther() { return m_other->InitOther(m_state.m_motionTrackSlot.WasRead()); }
bool CCDParam::TransVideoParameters() { return m_video->TransVideoParameters(); }
bool CCDParam::TransWhiteBalance() { return m_video->TransWhiteBalance(); }
bool CCDParam::TransExposure() { return m_exposure->TransExposure(); }
bool CCDParam::TransWDR() { return m_light->TransWDR(); }
bool CCDParam::TransDayNightFilter() { return m_dayNight->TransDayNightFilter(); }
bool CCDParam::TransGammaCorrection() { return m_dayNight->TransGammaCorrection(); }
bool CCDParam::TransDigitalNoiseReduction() { return m_dayNight->TransDigitalNoiseReduction(); }
bool CCDParam::TransBackLight() { return m_light->TransBackLight(); }
bool CCDParam::TransLowLight() { return m_dome->TransLowLight(); }
bool CCDParam::TransFocus() { return m_dome->TransFocus(); }
bool CCDParam::TranInfrared() { return m_dome->TranInfrared(); }
bool CCDParam::TransAutoExposure() { return m_dome->TransAutoExposure(); }
bool CCDParam::TransDehaze() { return m_other->TransDehaze(); }
bool CCDParam::TransParkAction() { return m_other->TransParkAction(); }
bool CCDParam::TransElecStab() { return m_other->TransElecStab(); }
bool CCDParam::TransOther() { return m_other->TransOther(); }
void CCDParam::DisplayIris(bool hide) { m_dome->DisplayIris(hide); }
void CCDParam::DisplayShutter(bool hide) { m_dome->DisplayShutter(hide); }
void CCDParam::DisplayGain(bool hide) { m_dome->DisplayGain(hide); }
void CCDParam::AddShutterSet(int code) { m_dome->AddShutterSet(code); }
void CCDParam::OnSmartIRChanged(int state) { m_video->OnSmartIRChanged(state); }
void CCDParam::OnExposureTimeChanged(int index) { m_exposure->OnExposureTimeChanged(index); }
void CCDParam::OnIrisModeChanged(int index) { m_exposure->OnIrisModeChanged(index); }
void CCDParam::OnPIrisModeChanged(int index) { m_exposure->OnPIrisModeChanged(index); }
void CCDParam::OnWDRModeChanged(int index) { m_light->OnWDRModeChanged(index); }
void CCDParam::OnDayNightFilterChanged(int index) { m_dayNight->OnDayNightFilterChanged(index); }
void CCDParam::OnGammaCorrectionChanged(int index) { m_dayNight->OnGammaCorrectionChanged(index); }
// MakeConnections ties no signal to this slot; OnListItemChanged calls it. The argument it passes
// is the row found for the stored mode, or -1, and not the mode itself.
void CCDParam::OnBackLightChanged(int mode) { m_light->OnBackLightChanged(mode); }
void CCDParam::OnWhiteBalanceChanged(int index) { m_video->OnWhiteBalanceChanged(index); }
void CCDParam::OnDNRChanged(int index) { m_dayNight->OnDNRChanged(index); }
void CCDParam::OnParkActionTypeChanged(int index) { m_other->OnParkActionTypeChanged(index); }
void CCDParam::OnParkActionEnabled() { m_other->OnParkActionEnabled(); }
void CCDParam::OnCheckLightInhibit() { m_video->OnCheckLightInhibit(); }
void CCDParam::OnSmartIRModeChanged(int index) { m_video->OnSmartIRModeChanged(index); }
// The power-line value is stored with the other settings, in CCDOtherRules::StoreOther, yet its
// changes are handled by the exposure sub-page; a change to this combo has to consider both.
void CCDParam::OnPowerLineFrequencyChanged(int index) { m_exposure->OnPowerLineFrequencyChanged(index); }
void CCDParam::BackLightWholeArea() { m_light->BackLightWholeArea(); }
void CCDParam::BackLightDeleteArea() { m_light->BackLightDeleteArea(); }
void CCDParam::FocusModeChange(int index) { m_dome->FocusModeChange(index); }
void CCDParam::InfraredModeChanged(int index) { m_dome->InfraredModeChanged(index); }
void CCDParam::ExposureModeChanged(int index) { m_dome->ExposureModeChanged(index); }
void CCDParam::DehazeModeChanged(int index) { m_other->DehazeModeChanged(index); }
void CCDParam::OnWhiteModeChanged(int index) { m_video->OnWhiteModeChanged(index); }
void CCDParam::OnElecStabModeChanged(int index) { m_other->OnElecStabModeChanged(index); }
void CCDParam::LightModeChanged(int index) { m_dome->LightModeChanged(index); }
void CCDParam::OnSharpnessType(int index) { m_video->OnSharpnessType(index); }

}  // namespace YKConfig
