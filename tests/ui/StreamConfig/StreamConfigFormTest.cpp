// The camera settings form on its own, built on a bare frame as the view
// builds it, before the view touches any control.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QToolButton>
#include <QTranslator>
#include <QTreeView>

#include <gtest/gtest.h>

#include "ui_CStreamConfigClass.h"

namespace {

using StreamForm = KeloUiForMac::Ui_CStreamConfigClass;

// The context is the class name with its namespace in front. TheFormTranslatesInItsOwnContext
// shows that a translation filed under "CStreamConfigClass" or "CStreamConfig" alone is never
// picked up, so language files have to carry this exact string.
const char kStreamFormContext[] = "KeloUiForMac::CStreamConfigClass";

// One control of the form: the member that the view reaches it through, its
// object name (the name the member bears), its class, the page (or left
// column) it lives on, its text and its tool tip; null where the form sets
// none.
struct StreamFormRow {
    // Made by the row macro from the member's own spelling, so the name cannot drift from the
    // member; the tests compare it with the widget's object name.
    const char* name;
    // Reads the pointer out of whichever form is handed in. The shared static table therefore
    // keeps no widget of its own and works for the fresh form each test builds.
    QWidget* (*member)(const StreamForm&);
    // Compared with the meta-object's class name, which is exact: a base or derived class does not
    // pass. m_pcomboBox_OSDAttrib is listed as a plain QComboBox beside CComboBox neighbours for
    // that reason.
    const char* kind;
    // Must not be null, because the tests read its first character and build a std::string from
    // it. An empty string means no page is checked, as for frameRight, stackedWidget and
    // frameLeft.
    const char* page;
    // Null and "" differ. With "" the control has to be a label or button and show nothing; with
    // null it may have no text at all, but if it is a label or button its text must still be
    // empty.
    const char* text;
    // Null is compared as an empty tip, so a tool tip that turns up on a control without one
    // listed here fails the table test.
    const char* toolTip;
};

// Turns the member into both its name string and an accessor. The lambda captures nothing, which
// is what lets it convert to the plain function pointer in the row; a member that the form lacks
// stops the build. The order of the arguments is the order of the struct's fields.
#define STREAM_FORM_ROW(member, kind, page, text, tip)                                                 \
    {                                                                                                  \
#member, [](const StreamForm& form) -> QWidget* { return form.member; }, kind, page, text, tip \
    }

// Every row of the form's tables, in their order; the names are the view's,
// misspellings included.
const std::vector<StreamFormRow>& StreamFormRows() {
    // clang-format off
    static const std::vector<StreamFormRow> rows = {
        STREAM_FORM_ROW(frameRight, "QFrame", "", nullptr, nullptr),
        STREAM_FORM_ROW(stackedWidget, "QStackedWidget", "", nullptr, nullptr),
        STREAM_FORM_ROW(frameLeft, "QFrame", "", nullptr, nullptr),
        STREAM_FORM_ROW(label_16, "QLabel", "frameLeft", "Camera:", nullptr),
        STREAM_FORM_ROW(m_pGroupStreamCmb, "CGroupComboBox", "frameLeft", nullptr, nullptr),
        STREAM_FORM_ROW(m_pFrameView, "QFrame", "frameLeft", nullptr, nullptr),
        STREAM_FORM_ROW(frame, "QFrame", "frameLeft", nullptr, nullptr),
        STREAM_FORM_ROW(m_plabel_Sensitivity, "QLabel", "frameLeft", "Sensitivity ", nullptr),
        STREAM_FORM_ROW(m_pSlider_Sensitivity, "CSlider", "frameLeft", nullptr, nullptr),
        STREAM_FORM_ROW(m_pcomboBox_DrawMode, "CComboBox", "frameLeft", nullptr, nullptr),
        STREAM_FORM_ROW(m_pbtnWhole, "QToolButton", "frameLeft", "", "Whole Area"),
        STREAM_FORM_ROW(m_pbtnDelete, "QToolButton", "frameLeft", "", "Delete"),
        STREAM_FORM_ROW(m_pbtnDeleteAll, "QToolButton", "frameLeft", "", "Delete All"),
        STREAM_FORM_ROW(m_pConfigTypeFrm, "QFrame", "frameLeft", nullptr, nullptr),
        STREAM_FORM_ROW(frame_7, "QFrame", "frameLeft", nullptr, nullptr),
        STREAM_FORM_ROW(m_pBtnDvrCfg, "CPushButton", "frameLeft", "Host Device", nullptr),
        STREAM_FORM_ROW(btnPicture, "QToolButton", "frameLeft", "Picture\nSettings", nullptr),
        STREAM_FORM_ROW(btnQuality, "QToolButton", "frameLeft", "Quality", nullptr),
        STREAM_FORM_ROW(btnShedule, "QToolButton", "frameLeft", "Schedule", nullptr),
        STREAM_FORM_ROW(btnOSD, "QToolButton", "frameLeft", "Display", nullptr),
        STREAM_FORM_ROW(btnMotion, "QToolButton", "frameLeft", "Motion", nullptr),
        STREAM_FORM_ROW(btnCover, "QToolButton", "frameLeft", "Tampering", nullptr),
        STREAM_FORM_ROW(btnVideoLoss, "QToolButton", "frameLeft", "Video Loss", nullptr),
        STREAM_FORM_ROW(btnPTZ, "QToolButton", "frameLeft", "PTZ", nullptr),
        STREAM_FORM_ROW(btnConnection, "QToolButton", "frameLeft", "Connection", nullptr),
        STREAM_FORM_ROW(btnPrivacy, "QToolButton", "frameLeft", "Privacy", nullptr),
        STREAM_FORM_ROW(btnHostDevice, "QToolButton", "frameLeft", "Host Device", nullptr),
        STREAM_FORM_ROW(m_pPictureSettingsInfoLabel, "QLabel", "pagePicture", "", nullptr),
        STREAM_FORM_ROW(m_pVideoEffectModeLabel, "QLabel", "pagePicture", "Mode:", nullptr),
        STREAM_FORM_ROW(m_pVideoEffectModeCmb, "CComboBox", "pagePicture", nullptr, nullptr),
        STREAM_FORM_ROW(m_pBrightnessLabel, "QLabel", "pagePicture", "Brightness:", nullptr),
        STREAM_FORM_ROW(btnBrightDecrease, "QToolButton", "pagePicture", "", nullptr),
        STREAM_FORM_ROW(m_pSlider_Brightness, "CSlider", "pagePicture", nullptr, nullptr),
        STREAM_FORM_ROW(btnBrightEnlarge, "QToolButton", "pagePicture", "", nullptr),
        STREAM_FORM_ROW(m_pContrastLabel, "QLabel", "pagePicture", "Contrast:", nullptr),
        STREAM_FORM_ROW(btnContrastDecrease, "QToolButton", "pagePicture", "", nullptr),
        STREAM_FORM_ROW(m_pSlider_Contrast, "CSlider", "pagePicture", nullptr, nullptr),
        STREAM_FORM_ROW(btnContrastEnlarge, "QToolButton", "pagePicture", "", nullptr),
        STREAM_FORM_ROW(m_pSaturationLabel, "QLabel", "pagePicture", "Saturation:", nullptr),
        STREAM_FORM_ROW(btnSaturationDecrease, "QToolButton", "pagePicture", "", nullptr),
        STREAM_FORM_ROW(m_pSlider_Saturation, "CSlider", "pagePicture", nullptr, nullptr),
        STREAM_FORM_ROW(btnSaturationEnlarge, "QToolButton", "pagePicture", "", nullptr),
        STREAM_FORM_ROW(m_pHueLabel, "QLabel", "pagePicture", "Hue:", nullptr),
        STREAM_FORM_ROW(btnHueDecrease, "QToolButton", "pagePicture", "", nullptr),
        STREAM_FORM_ROW(m_pSlider_Hue, "CSlider", "pagePicture", nullptr, nullptr),
        STREAM_FORM_ROW(btnHueEnlarge, "QToolButton", "pagePicture", "", nullptr),
        STREAM_FORM_ROW(m_pSharpnessLabel, "QLabel", "pagePicture", "Sharpness:", nullptr),
        STREAM_FORM_ROW(m_pbtnSharpnessDecrease, "QToolButton", "pagePicture", "", nullptr),
        STREAM_FORM_ROW(m_pSlider_Sharpness, "CSlider", "pagePicture", nullptr, nullptr),
        STREAM_FORM_ROW(m_pbtnSharpnessEnlarge, "QToolButton", "pagePicture", "", nullptr),
        STREAM_FORM_ROW(m_pNoiseLabel, "QLabel", "pagePicture", "Noise Reduction:", nullptr),
        STREAM_FORM_ROW(m_pbtnNoiseDecrease, "QToolButton", "pagePicture", "", nullptr),
        STREAM_FORM_ROW(m_pSlider_Noisa, "CSlider", "pagePicture", nullptr, nullptr),
        STREAM_FORM_ROW(m_pbtnNoiseEnlarge, "QToolButton", "pagePicture", "", nullptr),
        STREAM_FORM_ROW(m_pbtnPictureDefault, "CPushButton", "pagePicture", "Default", nullptr),
        STREAM_FORM_ROW(frame_10, "QFrame", "pagePicture", nullptr, nullptr),
        STREAM_FORM_ROW(m_pBtnCCDParam, "CPushButton", "pagePicture", "Advanced", nullptr),
        STREAM_FORM_ROW(m_pQualityInfoLabel, "QLabel", "pageQuality", "", nullptr),
        STREAM_FORM_ROW(m_plabelCamInfo_3, "QLabel", "pageQuality", "Video elements:", nullptr),
        STREAM_FORM_ROW(frame_13, "QFrame", "pageQuality", nullptr, nullptr),
        STREAM_FORM_ROW(m_plabelCamInfo, "QLabel", "pageQuality", "Camera Information:", nullptr),
        STREAM_FORM_ROW(m_labelCameraInfo, "QLabel", "pageQuality", "", nullptr),
        STREAM_FORM_ROW(m_plabelInterfaceType, "QLabel", "pageQuality", "Interface Type:", nullptr),
        STREAM_FORM_ROW(m_pcomboBox_InterfaceType, "CComboBox", "pageQuality", nullptr, nullptr),
        STREAM_FORM_ROW(label_10, "QLabel", "pageQuality", "Main Image Quality:", nullptr),
        STREAM_FORM_ROW(m_pRankBtnMain, "CRankButton", "pageQuality", nullptr, nullptr),
        STREAM_FORM_ROW(label_9, "QLabel", "pageQuality", "Main Stream(Normal):", nullptr),
        STREAM_FORM_ROW(m_pcomboBox_Mainstream, "CComboBox", "pageQuality", nullptr, nullptr),
        STREAM_FORM_ROW(m_pBtnAdvMainStreamCfg, "CPushButton", "pageQuality", "Advanced", nullptr),
        STREAM_FORM_ROW(label_14, "QLabel", "pageQuality", "File Size Per Day:", nullptr),
        STREAM_FORM_ROW(m_label_Mainstream, "QLabel", "pageQuality", "", nullptr),
        STREAM_FORM_ROW(label_12, "QLabel", "pageQuality", "Sub Image Quality:", nullptr),
        STREAM_FORM_ROW(m_pRankBtnSub, "CRankButton", "pageQuality", nullptr, nullptr),
        STREAM_FORM_ROW(label_8, "QLabel", "pageQuality", "Sub Stream:", nullptr),
        STREAM_FORM_ROW(m_pcomboBox_Substream, "CComboBox", "pageQuality", nullptr, nullptr),
        STREAM_FORM_ROW(m_pBtnAdvSubStreamCfg, "CPushButton", "pageQuality", "Advanced", nullptr),
        STREAM_FORM_ROW(label_13, "QLabel", "pageQuality", "File Size Per Day:", nullptr),
        STREAM_FORM_ROW(m_label_Substream, "QLabel", "pageQuality", "", nullptr),
        STREAM_FORM_ROW(m_pEventCheckBox, "QCheckBox", "pageQuality", "Enable event param", nullptr),
        STREAM_FORM_ROW(label_17, "QLabel", "pageQuality", "Event Image Quality:", nullptr),
        STREAM_FORM_ROW(m_pRankBtnEvent, "CRankButton", "pageQuality", nullptr, nullptr),
        STREAM_FORM_ROW(label_2, "QLabel", "pageQuality", "Main Stream(Event):", nullptr),
        STREAM_FORM_ROW(m_pcomboBox_Eventstream, "CComboBox", "pageQuality", nullptr, nullptr),
        STREAM_FORM_ROW(m_pBtnAdvEventStreamCfg, "CPushButton", "pageQuality", "Advanced", nullptr),
        STREAM_FORM_ROW(label_15, "QLabel", "pageQuality", "File Size Per Day:", nullptr),
        STREAM_FORM_ROW(m_label_Eventstream, "QLabel", "pageQuality", "", nullptr),
        STREAM_FORM_ROW(m_plabelCamInfo_4, "QLabel", "pageQuality", "Audio elements:", nullptr),
        STREAM_FORM_ROW(frame_17, "QFrame", "pageQuality", nullptr, nullptr),
        STREAM_FORM_ROW(m_plabel_AudioEncType, "QLabel", "pageQuality", "Audio Encode Type:", nullptr),
        STREAM_FORM_ROW(m_pcomboBox_AudioEncType, "CComboBox", "pageQuality", nullptr, nullptr),
        STREAM_FORM_ROW(m_plabel_AudioInputType, "QLabel", "pageQuality", "Audio Input Type:", nullptr),
        STREAM_FORM_ROW(m_pcomboBox_AudioInputType, "CComboBox", "pageQuality", nullptr, nullptr),
        STREAM_FORM_ROW(frame_9, "QFrame", "pageQuality", nullptr, nullptr),
        STREAM_FORM_ROW(m_pbtnQalityCopy, "CPushButton", "pageQuality", "Copy to ...", nullptr),
        STREAM_FORM_ROW(m_pbtnQalitySave, "CPushButton", "pageQuality", "Save", nullptr),
        STREAM_FORM_ROW(m_pScheduleInfoLabel, "QLabel", "pageSchedule", "", nullptr),
        STREAM_FORM_ROW(label_7, "QLabel", "pageSchedule", "Record", nullptr),
        STREAM_FORM_ROW(frame_12, "QFrame", "pageSchedule", nullptr, nullptr),
        STREAM_FORM_ROW(m_pcheckBox_DVR, "QCheckBox", "pageSchedule", "Use DVR", nullptr),
        STREAM_FORM_ROW(label_98, "QLabel", "pageSchedule", "Record schedule:", nullptr),
        STREAM_FORM_ROW(m_pcomboBox_RecordSchedule, "CScheduleComBoBox", "pageSchedule", nullptr, nullptr),
        STREAM_FORM_ROW(m_pBtnAdvanced, "CPushButton", "pageSchedule", "Advanced", nullptr),
        STREAM_FORM_ROW(label_UseNVR, "QLabel", "pageSchedule", "Use NVR", nullptr),
        STREAM_FORM_ROW(label_NVRName, "QLabel", "pageSchedule", "", nullptr),
        STREAM_FORM_ROW(m_pBtnNVRMgt, "CPushButton", "pageSchedule", "NVR Management", nullptr),
        STREAM_FORM_ROW(m_pChkBoxSnapshot, "QCheckBox", "pageSchedule", "Snapshot", nullptr),
        STREAM_FORM_ROW(m_pSnapshotFrame, "QFrame", "pageSchedule", nullptr, nullptr),
        STREAM_FORM_ROW(m_pSnapshotLabel, "QLabel", "pageSchedule", "Snapshot", nullptr),
        STREAM_FORM_ROW(m_pSnapshotScheLabel, "QLabel", "pageSchedule", "Snapshot schedule:", nullptr),
        STREAM_FORM_ROW(m_pSnapshotScheCmb, "CScheduleComBoBox", "pageSchedule", nullptr, nullptr),
        STREAM_FORM_ROW(m_pShapshotAdvBtn, "CPushButton", "pageSchedule", "Advanced", nullptr),
        STREAM_FORM_ROW(frame_8, "QFrame", "pageSchedule", nullptr, nullptr),
        STREAM_FORM_ROW(m_pbtnScheduleCopy, "CPushButton", "pageSchedule", "Copy to ...", nullptr),
        STREAM_FORM_ROW(m_pbtnScheduleSave, "CPushButton", "pageSchedule", "Save", nullptr),
        STREAM_FORM_ROW(m_pDisplayInfoLabel, "QLabel", "pageDisplay", "", nullptr),
        STREAM_FORM_ROW(m_pcheckBox_DisplayName, "QCheckBox", "pageDisplay", "Display Camera Name", nullptr),
        STREAM_FORM_ROW(label_3, "QLabel", "pageDisplay", "Camera Name:", nullptr),
        STREAM_FORM_ROW(m_lineEdit_CameraName, "QLineEdit", "pageDisplay", nullptr, nullptr),
        STREAM_FORM_ROW(m_pcheckBox_DisplayDate, "QCheckBox", "pageDisplay", "Display Date", nullptr),
        STREAM_FORM_ROW(label_18, "QLabel", "pageDisplay", "Date Format:", nullptr),
        STREAM_FORM_ROW(m_pcomboBox_DateFormat, "CComboBox", "pageDisplay", nullptr, nullptr),
        STREAM_FORM_ROW(label_32, "QLabel", "pageDisplay", "Time Format:", nullptr),
        STREAM_FORM_ROW(m_pcomboBox_TimeFormat, "CComboBox", "pageDisplay", nullptr, nullptr),
        STREAM_FORM_ROW(m_pcheckBox_DisplayWeek, "QCheckBox", "pageDisplay", "Display Week", nullptr),
        STREAM_FORM_ROW(m_plabel_OSDAttrib, "QLabel", "pageDisplay", "OSD Attribute", nullptr),
        STREAM_FORM_ROW(m_pcomboBox_OSDAttrib, "QComboBox", "pageDisplay", nullptr, nullptr),
        STREAM_FORM_ROW(m_plabelOSDFontSize, "QLabel", "pageDisplay", "OSD Font Size:", nullptr),
        STREAM_FORM_ROW(m_pComboOSDFontSize, "CComboBox", "pageDisplay", nullptr, nullptr),
        STREAM_FORM_ROW(m_pbtnDisplayCopy, "CPushButton", "pageDisplay", "Copy to ...", nullptr),
        STREAM_FORM_ROW(m_pcheckBox_Tampering, "QCheckBox", "pageDisplay", "Enable Privacy Zones", nullptr),
        STREAM_FORM_ROW(label_34, "QLabel", "pageDisplay", "Text display:", nullptr),
        STREAM_FORM_ROW(m_ptableWidgetString, "CTableView", "pageDisplay", nullptr, nullptr),
        STREAM_FORM_ROW(frame_4, "QFrame", "pageDisplay", nullptr, nullptr),
        STREAM_FORM_ROW(m_pbtnDisplaySave, "CPushButton", "pageDisplay", "Save", nullptr),
        STREAM_FORM_ROW(m_pMotionInfoLabel, "QLabel", "pageMotion", "", nullptr),
        STREAM_FORM_ROW(m_pcheckBox_Motion, "QCheckBox", "pageMotion", "Enable Motion Detection", nullptr),
        STREAM_FORM_ROW(label_22, "QLabel", "pageMotion", "Arm Schedule:", nullptr),
        STREAM_FORM_ROW(m_pcomboBox_MotionSchedule, "CScheduleComBoBox", "pageMotion", nullptr, nullptr),
        STREAM_FORM_ROW(label_74, "QLabel", "pageMotion", "Actions", nullptr),
        STREAM_FORM_ROW(frame_15, "QFrame", "pageMotion", nullptr, nullptr),
        STREAM_FORM_ROW(m_pcheckBox_Motion_Audio, "QCheckBox", "pageMotion", "Audio Warning", nullptr),
        STREAM_FORM_ROW(m_pcheckBox_Motion_Email, "QCheckBox", "pageMotion", "Email Linkage", nullptr),
        STREAM_FORM_ROW(m_pcheckBox_Motion_Upcenter, "QCheckBox", "pageMotion", "Upload to Center", nullptr),
        STREAM_FORM_ROW(m_pcheckBox_Motion_Monitor, "QCheckBox", "pageMotion", "Warning on Monitor", nullptr),
        STREAM_FORM_ROW(m_pPicToFtpMotionCheck, "QCheckBox", "pageMotion", "Upload Picture To FTP", nullptr),
        STREAM_FORM_ROW(m_pcheckBox_Motion_Alarmout, "QCheckBox", "pageMotion", "Trigger Alarm Output", nullptr),
        STREAM_FORM_ROW(label_75, "QLabel", "pageMotion", "Trigger Recording", nullptr),
        STREAM_FORM_ROW(m_ptableWidget_Motion_Alarmout, "CTableView", "pageMotion", nullptr, nullptr),
        STREAM_FORM_ROW(m_ptableWidget_Motion_Record, "CTableView", "pageMotion", nullptr, nullptr),
        STREAM_FORM_ROW(frame_6, "QFrame", "pageMotion", nullptr, nullptr),
        STREAM_FORM_ROW(m_pbtnMotionSave, "CPushButton", "pageMotion", "Save", nullptr),
        STREAM_FORM_ROW(m_pTamperingInfoLabel, "QLabel", "pageCover", "", nullptr),
        STREAM_FORM_ROW(m_pcheckBox_Cover, "QCheckBox", "pageCover", "Enable Tampering Detection", nullptr),
        STREAM_FORM_ROW(label_20, "QLabel", "pageCover", "Arm Schedule:", nullptr),
        STREAM_FORM_ROW(m_pcomboBox_CoverSchedule, "CScheduleComBoBox", "pageCover", nullptr, nullptr),
        STREAM_FORM_ROW(label_72, "QLabel", "pageCover", "Actions", nullptr),
        STREAM_FORM_ROW(frame_14, "QFrame", "pageCover", nullptr, nullptr),
        STREAM_FORM_ROW(m_pcheckBox_Cover_Audio, "QCheckBox", "pageCover", "Audio Warning", nullptr),
        STREAM_FORM_ROW(m_pcheckBox_Cover_Email, "QCheckBox", "pageCover", "Email Linkage", nullptr),
        STREAM_FORM_ROW(m_pcheckBox_Cover_Upcenter, "QCheckBox", "pageCover", "Upload to Center", nullptr),
        STREAM_FORM_ROW(m_pcheckBox_Cover_Monitor, "QCheckBox", "pageCover", "Warning on Monitor", nullptr),
        STREAM_FORM_ROW(m_pcheckBox_Cover_Alarmout, "QCheckBox", "pageCover", "Trigger Alarm Output", nullptr),
        STREAM_FORM_ROW(m_ptableWidget_Cover_Alarmout, "CTableView", "pageCover", nullptr, nullptr),
        STREAM_FORM_ROW(frame_5, "QFrame", "pageCover", nullptr, nullptr),
        STREAM_FORM_ROW(m_pbtnCoverSave, "CPushButton", "pageCover", "Save", nullptr),
        STREAM_FORM_ROW(m_pVideoLossInfoLabel, "QLabel", "pageVideoLoss", "", nullptr),
        STREAM_FORM_ROW(m_pcheckBox_VideoLoss, "QCheckBox", "pageVideoLoss", "Enable Video Loss Detection", nullptr),
        STREAM_FORM_ROW(label_23, "QLabel", "pageVideoLoss", "Arm Schedule:", nullptr),
        STREAM_FORM_ROW(m_pcomboBox_VideoLossSchedule, "CScheduleComBoBox", "pageVideoLoss", nullptr, nullptr),
        STREAM_FORM_ROW(label_73, "QLabel", "pageVideoLoss", "Actions", nullptr),
        STREAM_FORM_ROW(frame_3, "QFrame", "pageVideoLoss", nullptr, nullptr),
        STREAM_FORM_ROW(m_pcheckBox_VideoLoss_Audio, "QCheckBox", "pageVideoLoss", "Audio Warning", nullptr),
        STREAM_FORM_ROW(m_pcheckBox_VideoLoss_Email, "QCheckBox", "pageVideoLoss", "Email Linkage", nullptr),
        STREAM_FORM_ROW(m_pcheckBox_VideoLoss_Upcenter, "QCheckBox", "pageVideoLoss", "Upload to Center", nullptr),
        STREAM_FORM_ROW(m_pcheckBox_VideoLoss_Monitor, "QCheckBox", "pageVideoLoss", "Warning on Monitor", nullptr),
        STREAM_FORM_ROW(m_pcheckBox_VideoLoss_Alarmout, "QCheckBox", "pageVideoLoss", "Trigger Alarm Output", nullptr),
        STREAM_FORM_ROW(m_ptableWidget_VideoLoss_Alarmout, "CTableView", "pageVideoLoss", nullptr, nullptr),
        STREAM_FORM_ROW(frame_16, "QFrame", "pageVideoLoss", nullptr, nullptr),
        STREAM_FORM_ROW(m_pbtnVideoLossSave, "CPushButton", "pageVideoLoss", "Save", nullptr),
        STREAM_FORM_ROW(m_pPtzInfoLabel, "QLabel", "pagePTZ", "", nullptr),
        STREAM_FORM_ROW(label_231, "QLabel", "pagePTZ", "Bits per Second:", nullptr),
        STREAM_FORM_ROW(m_pcomboBox_PTZ_bps, "CComboBox", "pagePTZ", nullptr, nullptr),
        STREAM_FORM_ROW(label_232, "QLabel", "pagePTZ", "Date Bits:", nullptr),
        STREAM_FORM_ROW(m_pcomboBox_PTZ_Databits, "CComboBox", "pagePTZ", nullptr, nullptr),
        STREAM_FORM_ROW(label_233, "QLabel", "pagePTZ", "Stop Bits:", nullptr),
        STREAM_FORM_ROW(m_pcomboBox_PTZ_Stopbits, "CComboBox", "pagePTZ", nullptr, nullptr),
        STREAM_FORM_ROW(label_234, "QLabel", "pagePTZ", "Parity:", nullptr),
        STREAM_FORM_ROW(m_pcomboBox_PTZ_Parity, "CComboBox", "pagePTZ", nullptr, nullptr),
        STREAM_FORM_ROW(label_235, "QLabel", "pagePTZ", "Flow Control:", nullptr),
        STREAM_FORM_ROW(m_pcomboBox_PTZ_Flowcontrol, "CComboBox", "pagePTZ", nullptr, nullptr),
        STREAM_FORM_ROW(label_236, "QLabel", "pagePTZ", "Protocol:", nullptr),
        STREAM_FORM_ROW(m_pcomboBox_PTZ_Protocol, "CComboBox", "pagePTZ", nullptr, nullptr),
        STREAM_FORM_ROW(label_237, "QLabel", "pagePTZ", "PTZ address:", nullptr),
        STREAM_FORM_ROW(m_plineEdit_PTZ_Address, "QLineEdit", "pagePTZ", nullptr, nullptr),
        STREAM_FORM_ROW(m_pbtnPTZTest, "CPushButton", "pagePTZ", "Test", nullptr),
        STREAM_FORM_ROW(frame_2, "QFrame", "pagePTZ", nullptr, nullptr),
        STREAM_FORM_ROW(m_pbtnPTZCopy, "CPushButton", "pagePTZ", "Copy to ...", nullptr),
        STREAM_FORM_ROW(m_pbtnPTZSave, "CPushButton", "pagePTZ", "Save", nullptr),
        STREAM_FORM_ROW(m_pConnectInfoLabel, "QLabel", "pageConnection", "", nullptr),
        STREAM_FORM_ROW(label_362, "QLabel", "pageConnection", "Protocol:", nullptr),
        STREAM_FORM_ROW(m_pcomboBox_Connection_Protocal, "CComboBox", "pageConnection", nullptr, nullptr),
        STREAM_FORM_ROW(label_363, "QLabel", "pageConnection", "Camera Type:", nullptr),
        STREAM_FORM_ROW(m_pcomboBox_Connection_Stream, "CComboBox", "pageConnection", nullptr, nullptr),
        STREAM_FORM_ROW(m_pcheckBox_Connection_UseSMS, "QCheckBox", "pageConnection", "Use Stream Media Server", nullptr),
        STREAM_FORM_ROW(label_364, "QLabel", "pageConnection", "Stream Media Server:", nullptr),
        STREAM_FORM_ROW(m_pSMSCBox, "CComboBox", "pageConnection", nullptr, nullptr),
        STREAM_FORM_ROW(m_pBtnSMSMgt, "CPushButton", "pageConnection", "Stream Media Servers", nullptr),
        STREAM_FORM_ROW(frame_11, "QFrame", "pageConnection", nullptr, nullptr),
        STREAM_FORM_ROW(m_pbtnConnectionCopy, "CPushButton", "pageConnection", "Copy to ...", nullptr),
        STREAM_FORM_ROW(m_pbtnConnectionSave, "CPushButton", "pageConnection", "Save", nullptr),
    };
    // clang-format on
    return rows;
}

#undef STREAM_FORM_ROW

// The text a control shows, where it has one.
bool StreamFormText(QWidget* widget, QString* text) {
    // The cast gives null for a null widget as well as for another class, so a failed Find passed
    // straight in ends in false and not in a crash.
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        *text = label->text();
        return true;
    }
    // The common button base covers tool buttons, push buttons and check boxes in one branch.
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        *text = button->text();
        return true;
    }
    // The out string is left untouched here. Combo boxes, sliders, frames and also line edits end
    // up on this path, so a line edit's content is not seen by the table test;
    // AFreshFormHoldsNoValue looks at the PTZ address text itself.
    return false;
}

// Reaches the protected count of a signal's receivers without a subclass of
// every widget class.
struct StreamFormReceivers : QObject {
    // The signal has to be given through the SIGNAL() macro, since the string form with its prefix
    // is what QObject::receivers looks up.
    static int Receivers(const QObject* object, const char* signal) {
        // Access to the protected member is granted because it is named through the derived
        // struct, yet the resulting pointer has the type of a QObject member, where it is
        // declared. It can thus be called on any QObject, and the object need not be a
        // StreamFormReceivers.
        int (QObject::*receivers)(const char*) const = &StreamFormReceivers::receivers;
        return (object->*receivers)(signal);
    }
};

// Each test gets a new host frame and a new form, so what one test checks, writes or retranslates
// does not reach the next. The tests reach controls in two ways, through m_form's members and by
// object name under m_host, and several compare the two.
class StreamConfigFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_host = std::make_unique<QFrame>();
        // Creates the controls under the host and fills the pointers in m_form. Everything else in
        // the fixture relies on this having run: before it, the host has no children to find.
        m_form.setupUi(m_host.get());
    }

    // Searches the whole tree under the host by object name and, where W is given, by class.
    // Returns null when nothing matches, after noting the failure, so a caller that goes on to use
    // the result needs its own ASSERT or a name already proven to exist.
    template <class W = QWidget>
    W* Find(const char* name) const {
        W* widget = m_host->findChild<W*>(QString::fromLatin1(name));
        // EXPECT and not ASSERT, because GoogleTest's fatal macros return without a value and so
        // do not compile in a function that returns one.
        EXPECT_NE(nullptr, widget) << name;
        return widget;
    }

    // The form's own widgets by name (Qt's inner parts left out).
    std::vector<QWidget*> NamedWidgets() const {
        // Collects the widgets whose names can serve as unique keys; States relies on that for its
        // map.
        std::vector<QWidget*> widgets;
        for (QWidget* widget : m_host->findChildren<QWidget*>()) {
            const QString name = widget->objectName();
            // Qt names its inner parts with the prefix "qt_", such as a scroll area's viewport.
            // The last condition keeps a widget only if a lookup by its name leads back to it, so
            // of two widgets with the same name just one is listed.
            if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")) &&
                m_host->findChild<QWidget*>(name) == widget) {
                widgets.push_back(widget);
            }
        }
        return widgets;
    }

    // What a toggle could change by itself: enabled and hidden states and
    // check marks of every named control.
    std::map<std::string, std::string> States() const {
        // Takes a snapshot keyed by object name, to be compared with a later one. Each state is a
        // short string, for example "enabled checked" for a ticked box and "disabled" for a
        // control that is off but not hidden.
        std::map<std::string, std::string> states;
        for (QWidget* widget : NamedWidgets()) {
            // This is the effective state: a control inside a disabled parent reads as disabled
            // too, so switching off a whole frame would show up on its children.
            std::string state = widget->isEnabled() ? "enabled" : "disabled";
            // The hidden flag is used and not visibility, because the host is not shown in the
            // tests that take snapshots and every control would then count as invisible.
            state += widget->isHidden() ? " hidden" : "";
            if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
                // A button that is not checkable reads as unchecked, so it needs no case of its
                // own.
                state += button->isChecked() ? " checked" : "";
            }
            states[widget->objectName().toStdString()] = state;
        }
        return states;
    }

    // Owns the controls through Qt's parent and child relation: when the frame goes, they go with
    // it.
    std::unique_ptr<QFrame> m_host;
    // Holds plain pointers into m_host's tree and owns nothing, so its members are of use only
    // while m_host lives.
    StreamForm m_form;
};

// Walks the table once to check each control by itself, then once per page to check that no
// control from elsewhere sits there. The first pass must come first, since the second uses pages
// and members without testing them for null.
TEST_F(StreamConfigFormTest, EveryControlStandsWithItsClassPageAndText) {
    // The number has to be raised or lowered with the table. Together with the duplicate check
    // below it means 210 different members are covered, so a row lost in an edit does not go
    // unnoticed.
    ASSERT_EQ(210u, StreamFormRows().size());
    std::set<std::string> seen;
    for (const StreamFormRow& row : StreamFormRows()) {
        SCOPED_TRACE(row.name);
        // insert reports false when the name was already in the set, which is how a row pasted
        // twice is caught.
        EXPECT_TRUE(seen.insert(row.name).second) << "listed twice";
        QWidget* widget = row.member(m_form);
        // Fatal, as the following lines use the pointer; the test ends at the first missing
        // control and later rows are not looked at.
        ASSERT_NE(nullptr, widget);
        // The view finds the control by its object name as well as through
        // the member.
        EXPECT_EQ(row.name, widget->objectName().toStdString());
        // The name could be right and the lookup still lead to another widget if two shared it, so
        // the result must be the very same object.
        EXPECT_EQ(widget, m_host->findChild<QWidget*>(QString::fromLatin1(row.name)));
        EXPECT_STREQ(row.kind, widget->metaObject()->className());
        EXPECT_TRUE(m_host->isAncestorOf(widget));
        // Rows with an empty page name skip the check, as there is no container to look up for
        // them.
        if (row.page[0] != '\0') {
            QWidget* page = Find(row.page);
            ASSERT_NE(nullptr, page);
            // Any depth counts, so a control may sit in a frame or other container inside the
            // page.
            EXPECT_TRUE(page->isAncestorOf(widget)) << "not on " << row.page;
        }
        QString text;
        if (row.text != nullptr) {
            ASSERT_TRUE(StreamFormText(widget, &text)) << "a control with a text";
            EXPECT_EQ(QString::fromUtf8(row.text), text);
        } else if (StreamFormText(widget, &text)) {
            // A row that lists no text still fails when a label or button shows one, which keeps
            // stray captions from slipping in.
            EXPECT_TRUE(text.isEmpty()) << text.toStdString();
        }
        EXPECT_EQ(QString::fromUtf8(row.toolTip != nullptr ? row.toolTip : ""), widget->toolTip());
    }
    // Each page's controls sit on that page alone.
    for (const char* page : {"pagePicture", "pageQuality", "pageSchedule", "pageDisplay", "pageMotion", "pageCover",
                             "pageVideoLoss", "pagePTZ", "pageConnection"}) {
        for (const StreamFormRow& row : StreamFormRows()) {
            if (std::string(row.page) != page) {
                // Nine pages against 210 rows. Rows of the left column and those without a page
                // take part too, so none of them may sit on any page. Find needs no null check
                // here: every page named in the list has rows in the table, and the first loop
                // asserted it for them.
                EXPECT_FALSE(Find(page)->isAncestorOf(row.member(m_form))) << row.name << " on " << page;
            }
        }
    }
}

TEST_F(StreamConfigFormTest, NinePagesStackInOrderAndElevenButtonsOpenNone) {
    // clang-format off
    const std::vector<std::string> order = {"pagePicture", "pageQuality", "pageSchedule", "pageDisplay", "pageMotion",
                                            "pageCover", "pageVideoLoss", "pagePTZ", "pageConnection"};
    // clang-format on
    QStackedWidget* stack = m_form.stackedWidget;
    // Fatal, because the loop below indexes the nine names by the stack's count and a tenth page
    // would read past their end.
    ASSERT_EQ(9, stack->count());
    for (int index = 0; index < stack->count(); ++index) {
        EXPECT_EQ(order[index], stack->widget(index)->objectName().toStdString()) << index;
        EXPECT_EQ(stack, stack->widget(index)->parentWidget());
    }
    EXPECT_EQ(0, stack->currentIndex());
    // The index and the member are both checked, so the page shown at the start is pagePicture
    // itself and not just whatever stands first.
    EXPECT_EQ(m_form.pagePicture, stack->currentWidget());

    // Ties a button to its cell in the grid and its picture. The cells run row by row with four
    // columns: btnMotion, the fifth button, is at row 1, column 0.
    struct ButtonCase {
        QToolButton* button;
        int row;
        int column;
        // File name without folder and ending; the test builds the resource path from it, so "OSD"
        // becomes :/images/StreamConfig/Setting/OSD.png.
        const char* icon;
    };
    // clang-format off
    const ButtonCase buttons[] = {
        {m_form.btnPicture,    0, 0, "Picture"},    {m_form.btnQuality,    0, 1, "Resolution-Quality"},
        {m_form.btnShedule,    0, 2, "Schedule"},   {m_form.btnOSD,        0, 3, "OSD"},
        {m_form.btnMotion,     1, 0, "Motion"},     {m_form.btnCover,      1, 1, "Cover"},
        {m_form.btnVideoLoss,  1, 2, "Video-loss"}, {m_form.btnPTZ,        1, 3, "PTZ"},
        {m_form.btnConnection, 2, 0, "Connection"}, {m_form.btnPrivacy,    2, 1, "Privacy"},
        {m_form.btnHostDevice, 2, 2, "Host-Device"}};
    // clang-format on
    auto* grid = qobject_cast<QGridLayout*>(m_form.m_pConfigTypeFrm->layout());
    ASSERT_NE(nullptr, grid);
    // The count takes in spacers as well as widgets, so 11 says that the layout holds the eleven
    // buttons and nothing more. Three rows of four give twelve cells, which leaves one free.
    EXPECT_EQ(11, grid->count());
    EXPECT_EQ(nullptr, grid->itemAtPosition(2, 3)) << "the last cell stays empty";
    // The search goes through all levels below the frame, so a further tool button nested deeper
    // would be counted even though the grid does not hold it.
    EXPECT_EQ(11, m_form.m_pConfigTypeFrm->findChildren<QToolButton*>().size());
    for (const ButtonCase& c : buttons) {
        SCOPED_TRACE(c.button->objectName().toStdString());
        EXPECT_EQ(m_form.m_pConfigTypeFrm, c.button->parentWidget());
        QLayoutItem* cell = grid->itemAtPosition(c.row, c.column);
        ASSERT_NE(nullptr, cell);
        EXPECT_EQ(c.button, cell->widget());
        // Since the buttons cannot be checked, a click leaves no lasting mark and none of them
        // releases another; the form alone does not show which page is chosen.
        EXPECT_FALSE(c.button->isCheckable());
        EXPECT_FALSE(c.button->autoExclusive());
        EXPECT_EQ(QSize(66, 90), c.button->minimumSize());
        EXPECT_EQ(QSize(50, 50), c.button->iconSize());
        EXPECT_EQ(Qt::ToolButtonTextUnderIcon, c.button->toolButtonStyle());
        const QImage shipped(QStringLiteral(":/images/StreamConfig/Setting/%1.png").arg(QLatin1String(c.icon)));
        // A missing resource gives a null image with an empty size, and the comparison below would
        // then prove nothing, so the test stops here.
        ASSERT_FALSE(shipped.isNull()) << c.icon;
        // QImage treats pictures of different formats as unequal, and the way through icon and
        // pixmap can change the format, so both sides are converted to the same one. The pixmap is
        // asked for at the picture's own size to keep scaling out of the comparison.
        EXPECT_EQ(
            shipped.convertToFormat(QImage::Format_ARGB32_Premultiplied),
            c.button->icon().pixmap(shipped.size()).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied));
        // (A tool button listens to its own presses for its menu.)
        for (const char* signal :
             {SIGNAL(clicked()), SIGNAL(clicked(bool)), SIGNAL(toggled(bool)), SIGNAL(triggered(QAction*))}) {
            // Nothing inside the form may listen to these signals; whoever uses the form has to
            // connect them. The pressed signal is left out because the button itself is connected
            // to it.
            EXPECT_EQ(0, StreamFormReceivers::Receivers(c.button, signal)) << signal;
        }
        // No button owns a page: the stack stays where it was.
        c.button->click();
        // The click is a real one, so this would also catch a link made in a way that the receiver
        // counts above do not see.
        EXPECT_EQ(0, stack->currentIndex());
    }
    // With the minimum of 66 checked above, the limit of 66 fixes this button's width, while
    // btnQuality keeps Qt's default of no limit and can grow with a longer caption.
    EXPECT_EQ(66, m_form.btnCover->maximumWidth());
    EXPECT_EQ(QWIDGETSIZE_MAX, m_form.btnQuality->maximumWidth());
    for (int index = 0; index < stack->count(); ++index) {
        const QString page = stack->widget(index)->objectName();
        // There are eleven buttons for nine pages: btnPrivacy and btnHostDevice have no page of a
        // matching name in this stack.
        EXPECT_FALSE(page.contains(QLatin1String("Privacy")) || page.contains(QLatin1String("Host"))) << index;
    }
}

// Uses no fixture, because the host's name has to be chosen before setupUi runs and the fixture
// has already run it by the time a test starts.
TEST(StreamConfigFormHostTest, AnUnnamedHostIsNamedAndANamedOneKeepsItsName) {
    struct HostCase {
        // An empty string stands for the unnamed host, as a new QFrame has an empty object name.
        const char* given;
        const char* expected;
    };
    // The default name is the qualified class name with "::" written as "__". A name given
    // beforehand wins, so style sheets or lookups that rely on the host's own name go on working.
    const HostCase cases[] = {{"", "KeloUiForMac__CStreamConfigClass"}, {"cameraSettings", "cameraSettings"}};
    for (const HostCase& c : cases) {
        QFrame host;
        // Has to come before setupUi, which looks at the name to decide whether to set one.
        host.setObjectName(QString::fromLatin1(c.given));
        StreamForm form;
        form.setupUi(&host);
        EXPECT_EQ(c.expected, host.objectName().toStdString()) << c.given;
        EXPECT_EQ(QSize(1005, 706), host.size());
        // The width is Qt's own upper limit, so it is in effect unbounded; the height is set to a
        // lower figure of its own.
        EXPECT_EQ(QSize(16777215, 10000000), host.maximumSize());
        EXPECT_EQ("CStreamConfig", host.windowTitle().toStdString());
    }
}

TEST_F(StreamConfigFormTest, AWiderHostWidensOnlyTheRightFrame) {
    // The minimum is one more than the maximum. The layout checks below find the frame 355 wide at
    // both host widths, so it is the minimum that decides, and both figures are pinned here.
    EXPECT_EQ(355, m_form.frameLeft->minimumWidth());
    EXPECT_EQ(354, m_form.frameLeft->maximumWidth());
    auto* grid = qobject_cast<QGridLayout*>(m_host->layout());
    // Fatal, since a host without a grid would make the next two lines read through a null
    // pointer.
    ASSERT_NE(nullptr, grid);
    EXPECT_EQ(m_form.frameLeft, grid->itemAtPosition(0, 0)->widget());
    EXPECT_EQ(m_form.frameRight, grid->itemAtPosition(0, 1)->widget());
    // Shown, so each resize lays the host out again at once.
    m_host->show();
    // The first width is the form's own and the second is larger. The left frame stays at 355, so
    // the right one should measure 1005 - 355 = 650 and then 1400 - 355 = 1045.
    for (int width : {1005, 1400}) {
        m_host->resize(width, 706);
        // Delivers layout requests that are still queued, so the positions read next are the
        // settled ones.
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(355, m_form.frameLeft->width()) << width;
        EXPECT_EQ(0, m_form.frameLeft->x()) << width;
        EXPECT_EQ(355, m_form.frameRight->x()) << width;
        EXPECT_EQ(width - 355, m_form.frameRight->width()) << width;
    }
}

// The seven controls are those tied to m_pEventCheckBox. They must start off with the box clear,
// follow it in both directions, and hold on to content written while they were off.
TEST_F(StreamConfigFormTest, TheEventBoxLeadsItsSevenControlsAndKeepsTheirValues) {
    QWidget* const receivers[] = {
        m_form.label_17, m_form.m_pcomboBox_Eventstream, m_form.m_pBtnAdvEventStreamCfg, m_form.label_2,
        m_form.label_15, m_form.m_label_Eventstream,     m_form.m_pRankBtnEvent};
    EXPECT_FALSE(m_form.m_pEventCheckBox->isChecked());
    for (QWidget* receiver : receivers) {
        EXPECT_FALSE(receiver->isEnabled()) << receiver->objectName().toStdString();
    }
    // What the view writes while the group is off stays written.
    m_form.m_pcomboBox_Eventstream->addItem(QStringLiteral("4096"), 23);
    // Being disabled blocks the user but not the program, so the entry can be chosen here while
    // the list is still off.
    m_form.m_pcomboBox_Eventstream->setCurrentIndex(0);
    m_form.m_label_Eventstream->setText(QStringLiteral("42 GB"));
    // Ticks, clears and ticks again, so a link that worked in one direction or just the first time
    // would fail.
    for (bool ticked : {true, false, true}) {
        m_form.m_pEventCheckBox->setChecked(ticked);
        for (QWidget* receiver : receivers) {
            EXPECT_EQ(ticked, receiver->isEnabled()) << receiver->objectName().toStdString() << " " << ticked;
        }
    }
    // Checked after the three changes: the entry, its data 23 and the label text must have
    // survived both the switching off and the switching on.
    EXPECT_EQ(0, m_form.m_pcomboBox_Eventstream->currentIndex());
    EXPECT_EQ(23, m_form.m_pcomboBox_Eventstream->currentData().toInt());
    EXPECT_EQ("42 GB", m_form.m_label_Eventstream->text().toStdString());
}

// The list does not copy the box's state at the start; it reacts to the box's toggled signal. Code
// that loads a clear setting into a box that is already clear causes no change, so the list stays
// enabled.
TEST_F(StreamConfigFormTest, TheServerListFollowsTheServerBoxOnlyWhenItChanges) {
    QCheckBox* box = m_form.m_pcheckBox_Connection_UseSMS;
    // Counts from here on, after the form is built, so signals sent during setupUi play no part.
    QSignalSpy toggles(box, &QCheckBox::toggled);
    struct Step {
        bool set;
        // Total number of signals since the start, not those of this step alone.
        int toggles;
        // What the list should be after the step, which is not the same as the box's state in the
        // first step.
        bool listEnabled;
    };
    // Not aligned at start: the list stays enabled beside the clear box
    // until the first change.
    const Step steps[] = {{false, 0, true},  {true, 1, true},   {true, 1, true},
                          {false, 2, false}, {false, 2, false}, {true, 3, true}};
    EXPECT_FALSE(box->isChecked());
    EXPECT_TRUE(m_form.m_pSMSCBox->isEnabled());
    for (const Step& step : steps) {
        // Qt emits toggled only when the state really changes. Step one sets false on a clear box:
        // no signal, count 0, list still enabled. Step two ticks it, count 1. Step three repeats
        // that and the count stays 1. The fourth clears it, count 2, and now the list is disabled.
        box->setChecked(step.set);
        EXPECT_EQ(step.toggles, toggles.count()) << step.set;
        EXPECT_EQ(step.listEnabled, m_form.m_pSMSCBox->isEnabled()) << step.set << " after " << toggles.count();
        // The button and the caption beside the list are not linked to the box and stay enabled in
        // every step.
        EXPECT_TRUE(m_form.m_pBtnSMSMgt->isEnabled());
        EXPECT_TRUE(m_form.label_364->isEnabled());
    }
}

TEST_F(StreamConfigFormTest, EveryCheckBoxChangesOnlyTheControlsTheFormLinksToIt) {
    // clang-format off
    const std::map<std::string, std::set<std::string>> linked = {
        {"m_pEventCheckBox", {"label_17", "m_pcomboBox_Eventstream", "m_pBtnAdvEventStreamCfg", "label_2", "label_15",
                              "m_label_Eventstream", "m_pRankBtnEvent"}},
        {"m_pcheckBox_Connection_UseSMS", {"m_pSMSCBox"}}};
    // clang-format on
    const QList<QCheckBox*> boxes = m_host->findChildren<QCheckBox*>();
    // Equals the number of QCheckBox rows in the table, so no check box is hidden inside one of
    // the compound widgets. A new box changes this figure as well as the row count.
    EXPECT_EQ(27, boxes.size());
    for (QCheckBox* box : boxes) {
        const std::string name = box->objectName().toStdString();
        SCOPED_TRACE(name);
        const auto links = linked.find(name);
        // Taken afresh for each box, so what earlier boxes left behind does not matter. The server
        // list, for one, stays disabled once its box has been ticked and cleared again.
        std::map<std::string, std::string> before = States();
        box->setChecked(true);
        std::map<std::string, std::string> after = States();
        // The box's own entry is dropped from both snapshots, as its check mark is meant to
        // change.
        before.erase(name);
        after.erase(name);
        for (const auto& state : before) {
            const bool follows = links != linked.end() && links->second.count(state.first) != 0;
            if (!follows) {
                // If a control had vanished from the second snapshot, the lookup would yield an
                // empty string, which matches no recorded state, so that fails too.
                EXPECT_EQ(state.second, after[state.first]) << state.first;
            } else {
                // The whole string is compared, so a linked control must be enabled and also
                // neither hidden nor checked.
                EXPECT_EQ("enabled", after[state.first]) << state.first;
            }
        }
        box->setChecked(false);
    }
}

TEST_F(StreamConfigFormTest, AFreshFormHoldsNoValue) {
    for (QComboBox* combo : m_host->findChildren<QComboBox*>()) {
        // The camera selector shows the shared group model by itself.
        if (combo == m_form.m_pGroupStreamCmb || !m_host->isAncestorOf(combo) || combo->objectName().isEmpty()) {
            // Besides the camera selector this passes over lists without a name and those in a
            // separate window, since isAncestorOf does not reach across a window's edge; both can
            // be inner parts of compound widgets.
            continue;
        }
        EXPECT_EQ(0, combo->count()) << combo->objectName().toStdString();
        // An index of -1 means nothing is chosen. Adding the first item to an empty QComboBox
        // moves it to 0 by itself, so whoever fills these lists gets a selection without asking.
        EXPECT_EQ(-1, combo->currentIndex()) << combo->objectName().toStdString();
    }
    // A slider straight from Qt serves as the yardstick, so the test says "Qt's defaults" without
    // repeating their numbers. Ranges are thus still to be set by whoever uses the form.
    const QSlider plain;
    const QList<QSlider*> sliders = m_host->findChildren<QSlider*>();
    EXPECT_EQ(7, sliders.size());
    for (QSlider* slider : sliders) {
        SCOPED_TRACE(slider->objectName().toStdString());
        // Compared with a constant and not with the yardstick, because a QSlider made without an
        // orientation is vertical.
        EXPECT_EQ(Qt::Horizontal, slider->orientation());
        EXPECT_EQ(plain.minimum(), slider->minimum());
        EXPECT_EQ(plain.maximum(), slider->maximum());
        EXPECT_EQ(plain.value(), slider->value());
        EXPECT_EQ(plain.singleStep(), slider->singleStep());
        EXPECT_EQ(plain.pageStep(), slider->pageStep());
    }
    const std::vector<QTreeView*> tables = {m_form.m_ptableWidgetString, m_form.m_ptableWidget_Motion_Alarmout,
                                            m_form.m_ptableWidget_Motion_Record, m_form.m_ptableWidget_Cover_Alarmout,
                                            m_form.m_ptableWidget_VideoLoss_Alarmout};
    for (QTreeView* table : tables) {
        // The tables come with a model already in place, though one without rows or columns; fatal
        // because the next lines read it.
        ASSERT_NE(nullptr, table->model());
        EXPECT_EQ(0, table->model()->columnCount()) << table->objectName().toStdString();
        EXPECT_EQ(0, table->model()->rowCount()) << table->objectName().toStdString();
    }
    for (QCheckBox* box : m_host->findChildren<QCheckBox*>()) {
        EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    }
    EXPECT_TRUE(m_form.m_plineEdit_PTZ_Address->text().isEmpty());
    // No validator, no mask and, below, Qt's default length limit of 32767: the form itself does
    // not restrict what can be typed, for the PTZ address or for the camera name.
    EXPECT_EQ(nullptr, m_form.m_plineEdit_PTZ_Address->validator());
    EXPECT_TRUE(m_form.m_plineEdit_PTZ_Address->inputMask().isEmpty());
    EXPECT_EQ(32767, m_form.m_plineEdit_PTZ_Address->maxLength());
    EXPECT_EQ(nullptr, m_form.m_lineEdit_CameraName->validator());
    EXPECT_EQ(32767, m_form.m_lineEdit_CameraName->maxLength());
    // Only the event group starts disabled (besides the step buttons); the
    // stack shows one page at a time by itself.
    const std::set<std::string> off = {"label_17", "m_pcomboBox_Eventstream", "m_pBtnAdvEventStreamCfg", "label_2",
                                       "label_15", "m_label_Eventstream",     "m_pRankBtnEvent"};
    for (const StreamFormRow& row : StreamFormRows()) {
        QWidget* widget = row.member(m_form);
        // Marks the tool buttons on the picture page, twelve in all. The push buttons on that page
        // are no tool buttons and are expected to be enabled.
        const bool step = qobject_cast<QToolButton*>(widget) != nullptr && std::string(row.page) == "pagePicture";
        // A control is expected to be on unless it is in the event group or is a step button: 210
        // rows less 7 and less 12 leaves 191 enabled.
        EXPECT_EQ(off.count(row.name) == 0 && !step, widget->isEnabled()) << row.name;
        // This reads the control's own flag. Controls on pages that the stack is not showing pass
        // as well, because there the page is hidden and not its children.
        EXPECT_FALSE(widget->isHidden()) << row.name;
    }
}

// The second value of each pair is true for a decrease button and false for an enlarge button; it
// picks both the expected picture and the expected height.
TEST_F(StreamConfigFormTest, TheStepButtonsAreMarkersThatLookTheSameDisabled) {
    // clang-format off
    const std::pair<QToolButton*, bool> steps[] = {
        {m_form.btnBrightDecrease, true},      {m_form.btnBrightEnlarge, false},
        {m_form.btnContrastDecrease, true},    {m_form.btnContrastEnlarge, false},
        {m_form.btnSaturationDecrease, true},  {m_form.btnSaturationEnlarge, false},
        {m_form.btnHueDecrease, true},         {m_form.btnHueEnlarge, false},
        {m_form.m_pbtnSharpnessDecrease, true}, {m_form.m_pbtnSharpnessEnlarge, false},
        {m_form.m_pbtnNoiseDecrease, true},    {m_form.m_pbtnNoiseEnlarge, false}};
    // clang-format on
    const QImage decrease(QStringLiteral(":/images/eMap/OperateButton/decrease.png"));
    const QImage enlarge(QStringLiteral(":/images/eMap/OperateButton/enlarge.png"));
    // Without the pictures both sides of the comparisons below could be empty and equal, so the
    // test stops if either fails to load.
    ASSERT_FALSE(decrease.isNull());
    ASSERT_FALSE(enlarge.isNull());
    const QIcon decreaseIcon(QStringLiteral(":/images/eMap/OperateButton/decrease.png"));
    const QIcon enlargeIcon(QStringLiteral(":/images/eMap/OperateButton/enlarge.png"));
    // A plain icon greys its picture when disabled, so the comparison below
    // can tell an image added for the disabled mode from one left out.
    ASSERT_NE(decreaseIcon.pixmap(QSize(6, 16), QIcon::Normal).toImage(),
              decreaseIcon.pixmap(QSize(6, 16), QIcon::Disabled).toImage());
    for (const auto& step : steps) {
        QToolButton* button = step.first;
        SCOPED_TRACE(button->objectName().toStdString());
        // The buttons beside the sliders are disabled from the start and have no listener for a
        // click, so they show a direction and do not move the slider.
        EXPECT_FALSE(button->isEnabled());
        EXPECT_EQ(QSize(6, 16), button->iconSize());
        // The two kinds differ by one pixel: 30 for decrease, 29 for enlarge.
        EXPECT_EQ(step.second ? 30 : 29, button->minimumHeight());
        EXPECT_EQ(0, button->minimumWidth());
        const QImage shown = button->icon().pixmap(QSize(6, 16), QIcon::Normal).toImage();
        // Qt would grey the picture for a disabled button, as shown above for the plain icon.
        // Equal pictures mean that the form's icon carries an image of its own for the disabled
        // mode; without it these buttons would look faded at all times.
        EXPECT_EQ(shown, button->icon().pixmap(QSize(6, 16), QIcon::Disabled).toImage());
        const QIcon& shipped = step.second ? decreaseIcon : enlargeIcon;
        // Both are asked for at 6 by 16, so any scaling is the same on either side.
        EXPECT_EQ(shipped.pixmap(QSize(6, 16), QIcon::Normal).toImage(), shown);
        for (const char* signal : {SIGNAL(clicked()), SIGNAL(clicked(bool)), SIGNAL(toggled(bool))}) {
            EXPECT_EQ(0, StreamFormReceivers::Receivers(button, signal)) << signal;
        }
    }
}

// Repeats captions that a tidy-up could easily alter: the blank at the end of "Sensitivity ", the
// line break in "Picture\nSettings", "Date Bits:" and the missing space in "Main Stream(Normal):".
// These are also the keys under which translations are looked up, so changing one would lose its
// translation.
TEST_F(StreamConfigFormTest, TextsReadCharacterForCharacter) {
    // clang-format off
    const std::pair<const char*, const char*> texts[] = {
        {"m_plabel_Sensitivity",    "Sensitivity "},
        {"btnPicture",              "Picture\nSettings"},
        {"m_pcheckBox_Tampering",   "Enable Privacy Zones"},
        {"label_232",               "Date Bits:"},
        {"label_363",               "Camera Type:"},
        {"m_pBtnDvrCfg",            "Host Device"},
        {"btnHostDevice",           "Host Device"},
        {"m_pbtnQalityCopy",        "Copy to ..."},
        {"label_9",                 "Main Stream(Normal):"}};
    const std::pair<const char*, const char*> tips[] = {
        {"m_pbtnWhole", "Whole Area"}, {"m_pbtnDelete", "Delete"}, {"m_pbtnDeleteAll", "Delete All"}};
    // clang-format on
    for (const auto& text : texts) {
        QString shown;
        // If the name is not found, the null widget makes this false and the test stops with the
        // name.
        ASSERT_TRUE(StreamFormText(Find(text.first), &shown)) << text.first;
        EXPECT_EQ(QString::fromUtf8(text.second), shown) << text.first;
    }
    for (const auto& tip : tips) {
        EXPECT_EQ(QString::fromUtf8(tip.second), Find(tip.first)->toolTip()) << tip.first;
    }
}

// Running retranslateUi sets every caption back to the form's own text, and for these controls
// that is an empty one. Whoever writes hints, sizes or names into them must write them again after
// each such call.
TEST_F(StreamConfigFormTest, TranslatingAgainEmptiesWhatTheViewWrote) {
    // clang-format off
    const char* written[] = {
        "m_pPictureSettingsInfoLabel", "m_pQualityInfoLabel", "m_pScheduleInfoLabel", "m_pDisplayInfoLabel",
        "m_pMotionInfoLabel", "m_pTamperingInfoLabel", "m_pVideoLossInfoLabel", "m_pPtzInfoLabel", "m_pConnectInfoLabel",
        "m_labelCameraInfo", "m_label_Mainstream", "m_label_Substream", "m_label_Eventstream", "label_NVRName",
        "m_pbtnWhole", "m_pbtnDelete", "m_pbtnDeleteAll", "btnBrightDecrease", "m_pbtnNoiseEnlarge"};
    // clang-format on
    for (const char* name : written) {
        QString text;
        ASSERT_TRUE(StreamFormText(Find(name), &text)) << name;
        // They have to be empty before the test writes to them, or being empty afterwards would
        // say nothing about the form's own text.
        EXPECT_TRUE(text.isEmpty()) << name;
        if (auto* label = qobject_cast<QLabel*>(Find(name))) {
            label->setText(QStringLiteral("hint"));
        } else {
            // The cast cannot give null here: StreamFormText accepted the widget above, and what
            // it accepts is either a label or a button.
            qobject_cast<QAbstractButton*>(Find(name))->setText(QStringLiteral("hint"));
        }
    }
    // The counterpart to the empty ones: a caption and the window title that the form does set
    // must come back as they were.
    m_form.btnQuality->setText(QStringLiteral("changed"));
    m_host->setWindowTitle(QStringLiteral("changed"));
    m_form.retranslateUi(m_host.get());
    for (const char* name : written) {
        QString text;
        StreamFormText(Find(name), &text);
        // The text is printed on failure, so "hint" in the message tells that the call left the
        // control alone.
        EXPECT_TRUE(text.isEmpty()) << name << ": " << text.toStdString();
    }
    EXPECT_EQ("Quality", m_form.btnQuality->text().toStdString());
    EXPECT_EQ("CStreamConfig", m_host->windowTitle().toStdString());
}

// Replaces one caption of one context, as a language file would.
class StreamFormCaptionTranslator : public QTranslator {
public:
    // Copies the two keys, so the caller's strings need not outlive the constructor, and decodes
    // the translation once from UTF-8.
    StreamFormCaptionTranslator(const char* context, const char* source, const char* translation)
        : m_context(context), m_source(source), m_translation(QString::fromUtf8(translation)) {}
    // No file is loaded, so the base class would report itself empty, and installTranslator
    // returns false for an empty translator. The test's ASSERT on that call would then fail.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override {
        Q_UNUSED(n);
        // Context and source must match character for character, and the request must carry no
        // disambiguation, so a caption looked up with an extra note would not be replaced.
        if (m_context == context && m_source == source && disambiguation == nullptr) {
            return m_translation;
        }
        // A null string tells Qt that there is no entry here, and it goes on to other translators
        // and at last to the source text. An empty but non-null string would blank the caption.
        return QString();
    }

private:
    std::string m_context;
    std::string m_source;
    QString m_translation;
};

TEST_F(StreamConfigFormTest, TheFormTranslatesInItsOwnContext) {
    struct TranslatorCase {
        const char* context;
        const char* source;
        bool applies;
    };
    // The first case is the one that fits. The next two have a wrong context, and the last has the
    // right context but a space where the caption has a line break.
    const TranslatorCase cases[] = {{kStreamFormContext, "Picture\nSettings", true},
                                    {"CStreamConfigClass", "Picture\nSettings", false},
                                    {"CStreamConfig", "Picture\nSettings", false},
                                    {kStreamFormContext, "Picture Settings", false}};
    for (const TranslatorCase& c : cases) {
        SCOPED_TRACE(c.context);
        StreamFormCaptionTranslator translator(c.context, c.source, "Bild\nEinstellungen");
        ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
        // Installing a translator does not change the captions by itself here, as the host is a
        // plain frame with nothing that answers the language change, so the form is translated by
        // hand.
        m_form.retranslateUi(m_host.get());
        // Removed before the checks; the button keeps the text it was given, and no failure below
        // can leave the translator installed for other tests.
        QCoreApplication::removeTranslator(&translator);
        EXPECT_EQ(c.applies ? "Bild\nEinstellungen" : "Picture\nSettings", m_form.btnPicture->text().toStdString());
        // Shows that a match is limited to its own caption and does not spread to others in the
        // same context.
        EXPECT_EQ("Quality", m_form.btnQuality->text().toStdString());
        m_form.retranslateUi(m_host.get());
        // Translating once more without the translator brings the source text back, which also
        // puts the form in its starting state for the next case.
        EXPECT_EQ("Picture\nSettings", m_form.btnPicture->text().toStdString());
    }
}

TEST_F(StreamConfigFormTest, TheTabChainRunsThroughEveryPageInTurn) {
    // clang-format off
    const char* chain[] = {
        "m_pGroupStreamCmb",
        "btnPicture", "m_pVideoEffectModeCmb", "m_pSlider_Brightness", "m_pSlider_Contrast", "m_pSlider_Saturation",
        "m_pSlider_Hue", "m_pbtnPictureDefault", "m_pBtnCCDParam",
        "btnQuality", "m_pcomboBox_Mainstream", "m_pBtnAdvMainStreamCfg", "m_pcomboBox_Substream",
        "m_pBtnAdvSubStreamCfg", "m_pEventCheckBox", "m_pcomboBox_Eventstream", "m_pBtnAdvEventStreamCfg",
        "m_pbtnQalityCopy", "m_pbtnQalitySave",
        "btnShedule", "m_pcheckBox_DVR", "m_pcomboBox_RecordSchedule", "m_pBtnAdvanced", "m_pBtnNVRMgt",
        "m_pChkBoxSnapshot", "m_pSnapshotScheCmb", "m_pShapshotAdvBtn", "m_pbtnScheduleCopy", "m_pbtnScheduleSave",
        "btnOSD", "m_pcheckBox_DisplayName", "m_lineEdit_CameraName", "m_pcheckBox_DisplayDate",
        "m_pcomboBox_DateFormat", "m_pcomboBox_TimeFormat", "m_pcheckBox_DisplayWeek", "m_pbtnDisplayCopy",
        "m_pcheckBox_Tampering", "m_ptableWidgetString", "m_pbtnDisplaySave",
        "btnMotion", "m_pcheckBox_Motion", "m_pcomboBox_MotionSchedule", "m_pcheckBox_Motion_Audio",
        "m_pcheckBox_Motion_Email", "m_pcheckBox_Motion_Upcenter", "m_pcheckBox_Motion_Monitor",
        "m_pPicToFtpMotionCheck", "m_pcheckBox_Motion_Alarmout", "m_ptableWidget_Motion_Alarmout",
        "m_ptableWidget_Motion_Record", "m_pbtnMotionSave",
        "btnCover", "m_pcheckBox_Cover", "m_pcomboBox_CoverSchedule", "m_pcheckBox_Cover_Audio",
        "m_pcheckBox_Cover_Email", "m_pcheckBox_Cover_Upcenter", "m_pcheckBox_Cover_Monitor",
        "m_pcheckBox_Cover_Alarmout", "m_ptableWidget_Cover_Alarmout", "m_pbtnCoverSave",
        "btnVideoLoss", "m_pcheckBox_VideoLoss", "m_pcomboBox_VideoLossSchedule", "m_pcheckBox_VideoLoss_Audio",
        "m_pcheckBox_VideoLoss_Email", "m_pcheckBox_VideoLoss_Upcenter", "m_pcheckBox_VideoLoss_Monitor",
        "m_pcheckBox_VideoLoss_Alarmout", "m_ptableWidget_VideoLoss_Alarmout", "m_pbtnVideoLossSave",
        "btnPTZ", "m_pcomboBox_PTZ_bps", "m_pcomboBox_PTZ_Databits", "m_pcomboBox_PTZ_Stopbits",
        "m_pcomboBox_PTZ_Parity", "m_pcomboBox_PTZ_Flowcontrol", "m_pcomboBox_PTZ_Protocol", "m_plineEdit_PTZ_Address",
        "m_pbtnPTZTest", "m_pbtnPTZCopy", "m_pbtnPTZSave",
        "btnConnection", "m_pcomboBox_Connection_Protocal", "m_pcomboBox_Connection_Stream",
        "m_pcheckBox_Connection_UseSMS", "m_pSMSCBox", "m_pBtnSMSMgt", "m_pbtnConnectionCopy", "m_pbtnConnectionSave",
        "btnPrivacy", "btnHostDevice", "m_pSlider_Sensitivity", "m_pcomboBox_DrawMode", "m_pbtnWhole", "m_pbtnDelete",
        "m_pbtnDeleteAll"};
    // Controls that can take focus but were left out of the form's tab order. They must stay out
    // of the chain's middle, which the last loop checks.
    const char* unlinked[] = {
        "m_pcomboBox_InterfaceType", "m_pcomboBox_AudioEncType", "m_pcomboBox_AudioInputType", "m_pRankBtnMain",
        "m_pRankBtnSub", "m_pRankBtnEvent", "m_pSlider_Sharpness", "m_pSlider_Noisa", "m_pcomboBox_OSDAttrib",
        "m_pComboOSDFontSize"};
    // clang-format on
    const size_t length = sizeof(chain) / sizeof(chain[0]);
    // The number must be changed together with the list.
    ASSERT_EQ(98u, length);
    std::set<QWidget*> members;
    for (const char* name : chain) {
        ASSERT_NE(nullptr, Find(name));
        members.insert(Find(name));
    }
    // A set drops repeats, so equal sizes prove that no control is named twice and that the names
    // lead to 98 different widgets.
    ASSERT_EQ(length, members.size());
    // The widget Tab goes on to: a compound widget's own inner parts and
    // what takes no focus (captions, frames) are stepped over.
    const auto next = [](QWidget* from) {
        // The focus chain is a ring through all widgets of the window. The walk ends at the latest
        // when it is back at its start, in which case the starting widget itself is returned.
        QWidget* widget = from->nextInFocusChain();
        // Enabled and visible states are not looked at, so the disabled event controls and those
        // on pages not shown count as stops. This tests the order the form sets up, not where the
        // key would land at this moment.
        while (widget != from && (from->isAncestorOf(widget) || (widget->focusPolicy() & Qt::TabFocus) == 0)) {
            widget = widget->nextInFocusChain();
        }
        return widget;
    };
    // Compares 97 neighbouring pairs for the 98 names. What follows the last one, m_pbtnDeleteAll,
    // is left open.
    for (size_t i = 0; i + 1 < length; ++i) {
        EXPECT_EQ(chain[i + 1], next(Find(chain[i]))->objectName().toStdString()) << "after " << chain[i];
    }
    // Each link above is direct, so none of the controls left out stands
    // between two members; they follow one another outside the chain, and
    // the one of them that Tab leaves last wraps round to the chain's head.
    for (const char* name : unlinked) {
        QWidget* widget = Find(name);
        ASSERT_NE(nullptr, widget);
        EXPECT_EQ(0u, members.count(widget)) << name;
        QWidget* after = next(widget);
        // A control left out may lead to another such control or to m_pGroupStreamCmb, the head of
        // the chain. Leading to any other member would mean that it had slipped in between two of
        // them.
        EXPECT_TRUE(members.count(after) == 0 || after == m_form.m_pGroupStreamCmb)
            << name << " leads into the chain at " << after->objectName().toStdString();
    }
}

TEST_F(StreamConfigFormTest, ThePicturesTheFormAndTheViewNameAreShipped) {
    for (const char* path : {":/images/StreamConfig/Setting/btn_selected_background.png",
                             ":/images/StreamConfig/Setting/btnArea_Background.png",
                             ":/images/StreamConfig/example_pic.png", ":/images/StreamConfig/Draw/Full.png",
                             ":/images/StreamConfig/Draw/Delete.png", ":/images/StreamConfig/Draw/DeleteAll.png"}) {
        // A path that is missing from the resources, or a file that cannot be read as a picture,
        // gives a null image.
        EXPECT_FALSE(QImage(QString::fromLatin1(path)).isNull()) << path;
    }
    // Only the path is looked for, so other rules in the frame's style sheet may change freely;
    // the preview frame's sheet below must match to the last character.
    EXPECT_TRUE(
        m_form.frameLeft->styleSheet().contains(QLatin1String(":/images/StreamConfig/Setting/btnArea_Background.png")));
    EXPECT_EQ("border-image: url(:/images/StreamConfig/example_pic.png);",
              m_form.m_pFrameView->styleSheet().toStdString());
    for (QToolButton* tool : {m_form.m_pbtnWhole, m_form.m_pbtnDelete, m_form.m_pbtnDeleteAll}) {
        // An icon made from a missing file raises no error when it is set. It just yields a null
        // pixmap, so asking for one is how the loss is noticed.
        EXPECT_FALSE(tool->icon().pixmap(QSize(20, 20)).isNull()) << tool->objectName().toStdString();
        EXPECT_EQ(QSize(20, 20), tool->iconSize());
    }
}

}  // namespace
