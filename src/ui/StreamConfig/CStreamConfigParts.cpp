// The camera settings view makes its pages: each gets the session and the
// form's widgets it works on, states its steps, and reports by signal; the
// view keeps the named operations as forwarders to them.
#include "StreamConfig/CStreamConfig.h"

#include <QAbstractButton>

#include "Public/ComboBox/CComboBox.h"
#include "Public/Slider/CSlider.h"
#include "StreamConfig/CStreamPreviewWnd.h"
#include "StreamConfig/StreamAlarmPage.h"
#include "StreamConfig/StreamAlarmPageRules.h"
#include "StreamConfig/StreamConnectionPage.h"
#include "StreamConfig/StreamDisplayPage.h"
#include "StreamConfig/StreamPicturePage.h"
#include "StreamConfig/StreamPtzPage.h"
#include "StreamConfig/StreamQualityPage.h"
#include "StreamConfig/StreamSchedulePage.h"
#include "ui_CStreamConfigClass.h"

using AlarmRules = StreamAlarmPageRules;
using Rules = StreamConfigFrameRules;

namespace {

// The form's widgets of a detector page and those its pages share.
StreamAlarmPage::Widgets AlarmWidgets(KeloUiForMac::Ui_CStreamConfigClass& form, CStreamPreviewWnd* preview,
                                      QWidget* window, int kind) {
    // Fields that a kind does not set below keep what Widgets gives them by default. Motion alone
    // sets ftp and records, so the page code must be ready for kinds that have neither.
    StreamAlarmPage::Widgets w;
    w.window = window;
    w.preview = preview;
    // All three kinds get this same slider, so a value one page puts on it is what the next page
    // finds there until it sets its own.
    w.sensitivity = form.m_pSlider_Sensitivity;
    // A kind without a case would come back with only the window, the preview and the slider, so a
    // new kind needs a case here as well as an entry in the rules.
    switch (kind) {
        case AlarmRules::Motion:
            w.enable = form.m_pcheckBox_Motion;
            w.schedule = form.m_pcomboBox_MotionSchedule;
            // The number of labels differs by kind: three for motion, two each for tampering and
            // video loss. Code that walks them has to go by the list's size.
            w.labels = {form.label_22, form.label_74, form.label_75};
            w.monitor = form.m_pcheckBox_Motion_Monitor;
            w.audio = form.m_pcheckBox_Motion_Audio;
            w.center = form.m_pcheckBox_Motion_Upcenter;
            w.alarmOut = form.m_pcheckBox_Motion_Alarmout;
            w.email = form.m_pcheckBox_Motion_Email;
            w.ftp = form.m_pPicToFtpMotionCheck;
            w.outputs = form.m_ptableWidget_Motion_Alarmout;
            w.records = form.m_ptableWidget_Motion_Record;
            w.save = form.m_pbtnMotionSave;
            break;
        case AlarmRules::Tamper:
            w.enable = form.m_pcheckBox_Cover;
            w.schedule = form.m_pcomboBox_CoverSchedule;
            w.labels = {form.label_20, form.label_72};
            w.monitor = form.m_pcheckBox_Cover_Monitor;
            w.audio = form.m_pcheckBox_Cover_Audio;
            w.center = form.m_pcheckBox_Cover_Upcenter;
            w.alarmOut = form.m_pcheckBox_Cover_Alarmout;
            w.email = form.m_pcheckBox_Cover_Email;
            w.outputs = form.m_ptableWidget_Cover_Alarmout;
            w.save = form.m_pbtnCoverSave;
            break;
        case AlarmRules::VideoLoss:
            w.enable = form.m_pcheckBox_VideoLoss;
            w.schedule = form.m_pcomboBox_VideoLossSchedule;
            w.labels = {form.label_23, form.label_73};
            w.monitor = form.m_pcheckBox_VideoLoss_Monitor;
            w.audio = form.m_pcheckBox_VideoLoss_Audio;
            w.center = form.m_pcheckBox_VideoLoss_Upcenter;
            w.alarmOut = form.m_pcheckBox_VideoLoss_Alarmout;
            w.email = form.m_pcheckBox_VideoLoss_Email;
            w.outputs = form.m_ptableWidget_VideoLoss_Alarmout;
            w.save = form.m_pbtnVideoLossSave;
            break;
    }
    return w;
}

}  // namespace

// Needs the form set up and the preview and the PTZ panel already made, because their pointers are
// copied into the pages' widget sets here; a panel or preview made later would not reach them. It
// must run once: a second run would make new pages and connect every button again, so that one
// click would save twice.
void CStreamConfig::InitialPages() {
    StreamPicturePage::Widgets picture;
    picture.window = this;
    picture.preview = m_parts.preview;
    // Each row is label, slider, decrease button, enlarge button, and the rows run brightness,
    // contrast, saturation, hue, sharpness, noise. The entries are matched by position alone, so
    // an exchanged pair would tie a button to the wrong direction or a slider to the wrong value.
    picture.rows = {{
        {m_ui->m_pBrightnessLabel, m_ui->m_pSlider_Brightness, m_ui->btnBrightDecrease, m_ui->btnBrightEnlarge},
        {m_ui->m_pContrastLabel, m_ui->m_pSlider_Contrast, m_ui->btnContrastDecrease, m_ui->btnContrastEnlarge},
        {m_ui->m_pSaturationLabel, m_ui->m_pSlider_Saturation, m_ui->btnSaturationDecrease, m_ui->btnSaturationEnlarge},
        {m_ui->m_pHueLabel, m_ui->m_pSlider_Hue, m_ui->btnHueDecrease, m_ui->btnHueEnlarge},
        {m_ui->m_pSharpnessLabel, m_ui->m_pSlider_Sharpness, m_ui->m_pbtnSharpnessDecrease,
         m_ui->m_pbtnSharpnessEnlarge},
        {m_ui->m_pNoiseLabel, m_ui->m_pSlider_Noisa, m_ui->m_pbtnNoiseDecrease, m_ui->m_pbtnNoiseEnlarge},
    }};
    picture.m_pVideoEffectModeLabel = m_ui->m_pVideoEffectModeLabel;
    picture.m_pVideoEffectModeCmb = m_ui->m_pVideoEffectModeCmb;
    picture.m_pbtnPictureDefault = m_ui->m_pbtnPictureDefault;
    picture.m_pBtnCCDParam = m_ui->m_pBtnCCDParam;
    m_parts.picture = new StreamPicturePage(m_session, picture, this);
    // Hands the frame what it drives for this page. The page is stored in m_parts first because
    // its steps come from the object, and because the view's forwarders reach it through that
    // pointer.
    SetPageSteps(Rules::PagePicture, m_parts.picture->Steps());
    // The sliders' changes and releases are the page's own: it unbinds them
    // while it puts the camera's values on.
    connect(m_ui->m_pVideoEffectModeCmb, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CStreamConfig::OnVideoEffectModeChange);
    connect(m_ui->m_pBtnCCDParam, &QAbstractButton::clicked, this, &CStreamConfig::OnBtnCCDParamClick);
    // The click goes to the view's slot, which passes it on to the page, so the named operation on
    // the view and the button run the same code.
    connect(m_ui->m_pbtnPictureDefault, &QAbstractButton::clicked, this, &CStreamConfig::OnBtnPictureDefault);

    // The set holds pointers to widgets of the form, under the form's own names. A further widget
    // that the page is to use needs a field in Widgets and a line here.
    StreamQualityPage::Widgets quality;
    quality.window = this;
    quality.frame_17 = m_ui->frame_17;
    quality.label_15 = m_ui->label_15;
    quality.label_17 = m_ui->label_17;
    quality.label_2 = m_ui->label_2;
    quality.m_labelCameraInfo = m_ui->m_labelCameraInfo;
    quality.m_label_Eventstream = m_ui->m_label_Eventstream;
    quality.m_label_Mainstream = m_ui->m_label_Mainstream;
    quality.m_label_Substream = m_ui->m_label_Substream;
    quality.m_pBtnAdvEventStreamCfg = m_ui->m_pBtnAdvEventStreamCfg;
    quality.m_pBtnAdvMainStreamCfg = m_ui->m_pBtnAdvMainStreamCfg;
    quality.m_pBtnAdvSubStreamCfg = m_ui->m_pBtnAdvSubStreamCfg;
    quality.m_pEventCheckBox = m_ui->m_pEventCheckBox;
    quality.m_pQualityInfoLabel = m_ui->m_pQualityInfoLabel;
    quality.m_pRankBtnEvent = m_ui->m_pRankBtnEvent;
    quality.m_pRankBtnMain = m_ui->m_pRankBtnMain;
    quality.m_pRankBtnSub = m_ui->m_pRankBtnSub;
    quality.m_pbtnQalitySave = m_ui->m_pbtnQalitySave;
    quality.m_pcomboBox_AudioEncType = m_ui->m_pcomboBox_AudioEncType;
    quality.m_pcomboBox_AudioInputType = m_ui->m_pcomboBox_AudioInputType;
    quality.m_pcomboBox_Eventstream = m_ui->m_pcomboBox_Eventstream;
    quality.m_pcomboBox_InterfaceType = m_ui->m_pcomboBox_InterfaceType;
    quality.m_pcomboBox_Mainstream = m_ui->m_pcomboBox_Mainstream;
    quality.m_pcomboBox_Substream = m_ui->m_pcomboBox_Substream;
    quality.m_plabelCamInfo = m_ui->m_plabelCamInfo;
    quality.m_plabelCamInfo_4 = m_ui->m_plabelCamInfo_4;
    quality.m_plabelInterfaceType = m_ui->m_plabelInterfaceType;
    quality.m_plabel_AudioEncType = m_ui->m_plabel_AudioEncType;
    quality.m_plabel_AudioInputType = m_ui->m_plabel_AudioInputType;
    m_parts.quality = new StreamQualityPage(m_session, quality, this);
    SetPageSteps(Rules::PageQuality, m_parts.quality->Steps());

    StreamPtzPage::Widgets ptz;
    ptz.window = this;
    // The panel is the view's own, the one kept in m_parts; the page gets the pointer as it stands
    // at this moment.
    ptz.ptzPanel = m_parts.ptzPanel;
    ptz.m_pFrameView = m_ui->m_pFrameView;
    ptz.m_pbtnPTZSave = m_ui->m_pbtnPTZSave;
    ptz.m_pbtnPTZTest = m_ui->m_pbtnPTZTest;
    ptz.m_pcomboBox_PTZ_Databits = m_ui->m_pcomboBox_PTZ_Databits;
    ptz.m_pcomboBox_PTZ_Flowcontrol = m_ui->m_pcomboBox_PTZ_Flowcontrol;
    ptz.m_pcomboBox_PTZ_Parity = m_ui->m_pcomboBox_PTZ_Parity;
    ptz.m_pcomboBox_PTZ_Protocol = m_ui->m_pcomboBox_PTZ_Protocol;
    ptz.m_pcomboBox_PTZ_Stopbits = m_ui->m_pcomboBox_PTZ_Stopbits;
    ptz.m_pcomboBox_PTZ_bps = m_ui->m_pcomboBox_PTZ_bps;
    ptz.m_plineEdit_PTZ_Address = m_ui->m_plineEdit_PTZ_Address;
    m_parts.ptz = new StreamPtzPage(m_session, ptz, this);
    SetPageSteps(Rules::PagePTZ, m_parts.ptz->Steps());

    // This page gets neither the preview nor the PTZ panel, just its few controls and the window.
    StreamConnectionPage::Widgets connection;
    connection.window = this;
    connection.m_pSMSCBox = m_ui->m_pSMSCBox;
    connection.m_pbtnConnectionSave = m_ui->m_pbtnConnectionSave;
    connection.m_pcheckBox_Connection_UseSMS = m_ui->m_pcheckBox_Connection_UseSMS;
    connection.m_pcomboBox_Connection_Protocal = m_ui->m_pcomboBox_Connection_Protocal;
    connection.m_pcomboBox_Connection_Stream = m_ui->m_pcomboBox_Connection_Stream;
    m_parts.connection = new StreamConnectionPage(m_session, connection, this);
    SetPageSteps(Rules::PageConnection, m_parts.connection->Steps());

    StreamDisplayPage::Widgets display;
    display.window = this;
    // The same preview goes to the Picture, Display and detector pages. What one of them draws
    // there stays until it is cleared or replaced, which is why the drawing tools are set up again
    // for the page in view.
    display.preview = m_parts.preview;
    display.label_18 = m_ui->label_18;
    display.label_32 = m_ui->label_32;
    display.m_lineEdit_CameraName = m_ui->m_lineEdit_CameraName;
    display.m_pComboOSDFontSize = m_ui->m_pComboOSDFontSize;
    display.m_pbtnDisplaySave = m_ui->m_pbtnDisplaySave;
    display.m_pcheckBox_DisplayDate = m_ui->m_pcheckBox_DisplayDate;
    display.m_pcheckBox_DisplayName = m_ui->m_pcheckBox_DisplayName;
    display.m_pcheckBox_DisplayWeek = m_ui->m_pcheckBox_DisplayWeek;
    display.m_pcheckBox_Tampering = m_ui->m_pcheckBox_Tampering;
    display.m_pcomboBox_DateFormat = m_ui->m_pcomboBox_DateFormat;
    display.m_pcomboBox_DrawMode = m_ui->m_pcomboBox_DrawMode;
    display.m_pcomboBox_OSDAttrib = m_ui->m_pcomboBox_OSDAttrib;
    display.m_pcomboBox_TimeFormat = m_ui->m_pcomboBox_TimeFormat;
    display.m_plabelOSDFontSize = m_ui->m_plabelOSDFontSize;
    display.m_ptableWidgetString = m_ui->m_ptableWidgetString;
    m_parts.display = new StreamDisplayPage(m_session, display, this);
    SetPageSteps(Rules::PageDisplay, m_parts.display->Steps());

    StreamSchedulePage::Widgets schedule;
    schedule.window = this;
    schedule.label_98 = m_ui->label_98;
    schedule.label_NVRName = m_ui->label_NVRName;
    schedule.m_pBtnAdvanced = m_ui->m_pBtnAdvanced;
    schedule.m_pChkBoxSnapshot = m_ui->m_pChkBoxSnapshot;
    schedule.m_pShapshotAdvBtn = m_ui->m_pShapshotAdvBtn;
    schedule.m_pSnapshotFrame = m_ui->m_pSnapshotFrame;
    schedule.m_pSnapshotLabel = m_ui->m_pSnapshotLabel;
    schedule.m_pSnapshotScheCmb = m_ui->m_pSnapshotScheCmb;
    schedule.m_pSnapshotScheLabel = m_ui->m_pSnapshotScheLabel;
    schedule.m_pbtnScheduleSave = m_ui->m_pbtnScheduleSave;
    schedule.m_pcheckBox_DVR = m_ui->m_pcheckBox_DVR;
    schedule.m_pcomboBox_RecordSchedule = m_ui->m_pcomboBox_RecordSchedule;
    m_parts.schedule = new StreamSchedulePage(m_session, schedule, this);
    SetPageSteps(Rules::PageSchedule, m_parts.schedule->Steps());

    // The save buttons are connected here to the view's slots, each of which forwards to its page.
    // The Picture page has no save button among them.
    connect(m_ui->m_pbtnQalitySave, &QAbstractButton::clicked, this, &CStreamConfig::OnBtnSaveQuality);
    connect(m_ui->m_pbtnScheduleSave, &QAbstractButton::clicked, this, &CStreamConfig::OnBtnSaveSchedule);
    connect(m_ui->m_pbtnDisplaySave, &QAbstractButton::clicked, this, &CStreamConfig::OnBtnSaveDisplay);
    connect(m_ui->m_pbtnPTZSave, &QAbstractButton::clicked, this, &CStreamConfig::OnBtnSavePTZ);
    connect(m_ui->m_pbtnConnectionSave, &QAbstractButton::clicked, this, &CStreamConfig::OnBtnSaveConnection);
    // The device's answer comes on an SDK thread; the automatic connection
    // queues it onto the view's thread, where the view hands it on.
    connect(m_parts.quality, &StreamQualityPage::AccessCameraStateArrived, this, &CStreamConfig::SetAccessCameraInfo);
    // The second hop of the answer's way: the page's signal is passed on as the view's signal,
    // which runs this slot, which calls back into the Quality page. The first hop has already
    // changed to the view's thread, so this one is a direct call there and the page may touch its
    // widgets.
    connect(this, &CStreamConfig::SetAccessCameraInfo, this, &CStreamConfig::OnSetAccessCameraInfo);
    // The lambda reads currentPage when the signal arrives, so the tools are set for the page then
    // in view, which need not be the page that sent it. Naming the view as context ends the
    // connection when the view is destroyed.
    connect(m_parts.display, &StreamDisplayPage::DrawToolsChanged, this,
            [this] { InitDrawFunctionAndControl(m_session.currentPage); });
    // The page does not switch the PTZ connection itself; it asks by signal, and the view's
    // ConnectPtzControl acts on the bool.
    connect(m_parts.ptz, &StreamPtzPage::PtzControlWanted, this, &CStreamConfig::ConnectPtzControl);

    // The kinds run from 0 to kKinds - 1 without gaps, and that number is also the index in
    // m_parts.alarm which the detector forwarders use.
    for (int kind = 0; kind < AlarmRules::kKinds; ++kind) {
        StreamAlarmPage* page = new StreamAlarmPage(m_session, AlarmWidgets(*m_ui, m_parts.preview, this, kind),
                                                    static_cast<AlarmRules::Kind>(kind), this);
        m_parts.alarm[static_cast<size_t>(kind)] = page;
        // A detector's kind is not its page number. The kind indexes the array above, while the
        // number the frame knows the page by is looked up in the kind's rule row.
        SetPageSteps(AlarmRules::RowOf(static_cast<AlarmRules::Kind>(kind)).page, page->Steps());
        // Each detector page can ask for the tools to be set up again, and as with the Display
        // page the answer goes by the page in view.
        connect(page, &StreamAlarmPage::DrawToolsChanged, this,
                [this] { InitDrawFunctionAndControl(m_session.currentPage); });
    }
    // The detector save buttons are connected by name outside the loop, so another kind would need
    // its own line here, a slot, and a forwarder.
    connect(m_ui->m_pbtnMotionSave, &QAbstractButton::clicked, this, &CStreamConfig::OnBtnSaveMotion);
    connect(m_ui->m_pbtnCoverSave, &QAbstractButton::clicked, this, &CStreamConfig::OnBtnSaveCover);
    connect(m_ui->m_pbtnVideoLossSave, &QAbstractButton::clicked, this, &CStreamConfig::OnBtnSaveVideoLoss);
    // One connection serves every detector page, since they share the slider; the slot only renews
    // the text beside it.
    connect(m_ui->m_pSlider_Sensitivity, &CSlider::valueChanged, this, &CStreamConfig::OnSliderSensitivityValueChanged);
    // The drawing buttons are bound to the view and not to a page because several pages use them.
    // Their slots look at currentPage to choose between motion cells and rectangles.
    connect(m_ui->m_pbtnWhole, &QAbstractButton::clicked, this, &CStreamConfig::OnBtnWholeArea);
    connect(m_ui->m_pbtnDelete, &QAbstractButton::clicked, this, &CStreamConfig::OnBtnDelet);
    connect(m_ui->m_pbtnDeleteAll, &QAbstractButton::clicked, this, &CStreamConfig::OnBtnDeletAll);
}

// These forwarders use the page pointers without a test, so they may run only after InitialPages
// has made the pages.
void CStreamConfig::OnBtnSaveQuality() { m_parts.quality->OnBtnSaveQuality(); }
void CStreamConfig::OnBtnSaveSchedule() { m_parts.schedule->OnBtnSaveSchedule(); }
void CStreamConfig::OnBtnSaveDisplay() { m_parts.display->OnBtnSaveDisplay(); }
void CStreamConfig::OnBtnSavePTZ() { m_parts.ptz->OnBtnSavePTZ(); }
void CStreamConfig::OnBtnSaveConnection() { m_parts.connection->OnBtnSaveConnection(); }
// The last hop of the device's answer; it has to be on the view's thread by now, which the
// connections in InitialPages see to.
void CStreamConfig::OnSetAccessCameraInfo(long state) { m_parts.quality->OnSetAccessCameraInfo(state); }

// Reading, showing and saving stay separate calls, so a page can be shown again from what the
// session holds without asking the device first.
void CStreamConfig::GetStreamConfig_Quality() { m_parts.quality->GetStreamConfig_Quality(); }
void CStreamConfig::ShowStreamInfo_Quality() { m_parts.quality->ShowStreamInfo_Quality(); }
void CStreamConfig::SavePageQuality() { m_parts.quality->SavePageQuality(); }
void CStreamConfig::GetStreamConfig_Schedule() { m_parts.schedule->GetStreamConfig_Schedule(); }
void CStreamConfig::ShowStreamInfo_Schedule() { m_parts.schedule->ShowStreamInfo_Schedule(); }
// The page's answer is returned unchanged. Schedule is the one page with such a question among the
// view's own operations, and it has no SavePage forwarder beside it.
bool CStreamConfig::IsSchedulePageChanged() { return m_parts.schedule->IsSchedulePageChanged(); }
void CStreamConfig::GetStreamConfig_Display() { m_parts.display->GetStreamConfig_Display(); }
void CStreamConfig::ShowStreamInfo_Display() { m_parts.display->ShowStreamInfo_Display(); }
void CStreamConfig::SavePageDisplay() { m_parts.display->SavePageDisplay(); }
void CStreamConfig::GetStreamConfig_Ptz() { m_parts.ptz->GetStreamConfig_Ptz(); }
void CStreamConfig::ShowStreamInfo_Ptz() { m_parts.ptz->ShowStreamInfo_Ptz(); }
void CStreamConfig::SavePagePTZ() { m_parts.ptz->SavePagePTZ(); }
void CStreamConfig::GetStreamConfig_Connection() { m_parts.connection->GetStreamConfig_Connection(); }
void CStreamConfig::ShowStreamInfo_Connection() { m_parts.connection->ShowStreamInfo_Connection(); }
void CStreamConfig::SavePageConnection() { m_parts.connection->SavePageConnection(); }

// The Picture page has reading and showing here but no SavePage step; its values go out through
// the effect setters below.
void CStreamConfig::GetStreamConfig_Picture() { m_parts.picture->GetStreamConfig_Picture(); }
void CStreamConfig::ShowStreamInfo_Picture() { m_parts.picture->ShowStreamInfo_Picture(); }
void CStreamConfig::ShowVideoEffect() { m_parts.picture->ShowVideoEffect(); }
void CStreamConfig::SetVideoEffectControlVisiable(int mode) { m_parts.picture->SetVideoEffectControlVisiable(mode); }
void CStreamConfig::SetVideoEffectModeVisiable(bool visible) { m_parts.picture->SetVideoEffectModeVisiable(visible); }
void CStreamConfig::InitVideoEffectModeCmb() { m_parts.picture->InitVideoEffectModeCmb(); }
// Putting values on a slider by code sends its change signal too. The page therefore takes the
// connections off while it shows the camera's values, or they would come back through the slots
// below as if the user had moved the sliders.
void CStreamConfig::SetEffectChangeConnect(bool bind) { m_parts.picture->SetEffectChangeConnect(bind); }
// Login and channel come from the caller and are not looked up in the session, so they must belong
// to the same camera. The result is the page's own and is passed back for the caller to judge.
bool CStreamConfig::SetCameraEffect(int loginHandle, int channel) {
    return m_parts.picture->SetCameraEffect(loginHandle, channel);
}
bool CStreamConfig::SetSingleCameraEffect(int loginHandle, int channel, int type) {
    return m_parts.picture->SetSingleCameraEffect(loginHandle, channel, type);
}
// InitialPages connects none of the slider slots, because the page binds and unbinds the sliders
// itself. A further connection to these forwarders would handle each movement twice and would stay
// active while the page loads values.
void CStreamConfig::OnSliderBrightnessValueChanged(int value) {
    m_parts.picture->OnSliderBrightnessValueChanged(value);
}
void CStreamConfig::OnSliderContrastValueChanged(int value) { m_parts.picture->OnSliderContrastValueChanged(value); }
void CStreamConfig::OnSliderSaturationValueChanged(int value) {
    m_parts.picture->OnSliderSaturationValueChanged(value);
}
void CStreamConfig::OnSliderHueValueChanged(int value) { m_parts.picture->OnSliderHueValueChanged(value); }
void CStreamConfig::OnSliderSharonessValueChanged(int value) { m_parts.picture->OnSliderSharonessValueChanged(value); }
void CStreamConfig::OnSliderNoiseValueChanged(int value) { m_parts.picture->OnSliderNoiseValueChanged(value); }
void CStreamConfig::OnSliderChangedReleased(int value) { m_parts.picture->OnSliderChangedReleased(value); }
// Bound to the combo box's index change, which Qt also sends when code changes the index and, with
// -1, when the box is emptied. Filling the mode list can therefore reach this slot without any
// choice by the user, unless signals are blocked meanwhile.
void CStreamConfig::OnVideoEffectModeChange(int index) { m_parts.picture->OnVideoEffectModeChange(index); }
void CStreamConfig::OnBtnPictureDefault() { m_parts.picture->OnBtnPictureDefault(); }
void CStreamConfig::OnBtnCCDParamClick() { m_parts.picture->OnBtnCCDParamClick(); }
