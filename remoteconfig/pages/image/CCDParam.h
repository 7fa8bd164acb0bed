#ifndef YK_CONFIG_PAGES_IMAGE_CCDPARAM_H
#define YK_CONFIG_PAGES_IMAGE_CCDPARAM_H

#include <memory>
#include <optional>
#include <vector>

#include <QList>

#include "CBaseDlgWithBusiness.h"
#include "CameraPara.h"
#include "Exposure.h"
#include "PTZAbility.h"
#include "XRNetSDK.h"
#include "image/CCDDomeRules.h"
#include "image/CCDExposureRules.h"
#include "image/CCDSetRule.h"
#include "image/CCDOtherRules.h"

class QComboBox;
class QHideEvent;
class QLabel;
class QLineEdit;
class Ui_CCDParamClass;

namespace YKConfig {

class CPreviewWndMgr;
class CStreamPreviewWnd;
class DeviceConfigInterface;

// The image (ISP) parameters of a camera channel: seventeen sub-pages over
// one image record (config id 1) and the optional dome and PTZ records that
// the camera announces, with a live preview for the backlight area. The
// device configuration window shows it in its own stack, picks the sub-page
// from its tree and hides the rows the page reports hidden; every sub-page
// has its own Apply. A record whose read failed is said so once, its row
// hidden, and never written back.
class CCDParam : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    using CCD_ISP_Support = CCDSetRule::CCD_ISP_Support;
    using CCD_Dynamic_Ability = CCDSetRule::CCD_Dynamic_Ability;

    explicit CCDParam(QWidget* parent);
    ~CCDParam() override;

    // Prepares the page for the login: 1, or 0 when the image record cannot
    // be read or the camera capability names no channel.
    int InitCCD(int userID);
    // Reads the records again and refills every sub-page; 0 when an
    // announced optional record could not be read (the rest is filled).
    int UpdateUI();
    void InitCCDParam();
    void TransCCDParam();
    void ClearComboxValues();
    // Appends the rows (0-16) of the sub-pages the page hides, ascending.
    void GetHidedRowList(QList<int>& rows);

    // The live preview of the backlight sub-page.
    void StartPreview();
    void StopPreview();
    void SetPCNVRInfo(long id, long channel);

    // The enabled state of a sub-page's editable controls (labels stay).
    void SetVideoParamPageEnable(bool enable);
    void SetWhiteBalancePageEnable(bool enable);
    void SetExposurePageEnable(bool enable);
    void SetWDRPageEnable(bool enable);
    void SetNoiseRemovePageEnable(bool enable);
    void SetBackLightPageEnable(bool enable);
    void SetDehazePageEnable(bool enable);
    void SetStbPageEnable(bool enable);

    // The ISP sub-page: work mode and day window.
    int InitISP();
    void TransISP();
    int AnalyzeISP(CCD_ISP_Support kind);
    void ISPChange(int mode);
    int AnalyzeDynamicAbility(CCD_Dynamic_Ability kind);
    std::string DynamicAbilityXml(CCD_Dynamic_Ability kind, int row);
    int CaptureModeAbility2Int(std::string name);
    std::pair<int, QString> CaptureModeNewAbility2Int(std::string entry);

    // The sub-pages' fill and read-back; a fill says whether its sub-page
    // has anything to show.
    bool InitVideoParameters();
    bool InitWhiteBalance();
    bool InitExposure();
    bool InitWDR();
    bool InitDayNightFilter();
    bool InitGammaCorrection();
    bool InitDigitalNoiseReduction();
    bool InitBackLight();
    bool InitDomeLowLight();
    bool InitDomeFocus();
    bool InitDomeInfrared();
    bool InitDomeAeMode();
    bool InitDehaze();
    bool InitParkAction();
    bool InitElecStabilization();
    bool InitOther();
    bool TransVideoParameters();
    bool TransWhiteBalance();
    bool TransExposure();
    bool TransWDR();
    bool TransDayNightFilter();
    bool TransGammaCorrection();
    bool TransDigitalNoiseReduction();
    bool TransBackLight();
    bool TransLowLight();
    bool TransFocus();
    bool TranInfrared();
    bool TransAutoExposure();
    bool TransDehaze();
    bool TransParkAction();
    bool TransElecStab();
    bool TransOther();
    // The exposure sub-page's checks and its links to the WDR mode and the
    // iris type.
    bool CheckCustomExposureTime();
    bool CheckParkAction();
    void SetWDREnableLinktoExposure(int row);
    void SetIrisModeLinktoExposure(int row);
    // The backlight area of the record handed to the preview.
    void SetBackLightRect();

    Ui_CCDParamClass* Form() const { return m_ui.get(); }
    // The sub-page the window asked for last, -1 before.
    int CurrentRow() const { return m_iRow; }
    // The working copies the sub-pages edit and Apply sends.
    NET_DVR_ISP_CAMERAPARAMCFG& IspParam() { return m_struIspParam; }
    tagNET_DVR_LOW_LIGHT_CFG& LowLight() { return m_struLowLight; }
    tagNET_DVR_FOCUSMODE_CFG& FocusMode() { return m_struFocusMode; }
    const CameraParaChannelEntry& ChannelAbility() const { return m_channelAbility; }

public slots:
    void DialogCloseSlot();
    void OnListItemChanged(int row);
    void OnApply();
    void OnSmartIRChanged(int state);
    void OnSliderDayToNightValueChanged(int value);
    void OnSliderNightToDayValueChanged(int value);
    void OnSliderDayNightFilterTimeValueChanged(int value);
    void OnSliderGammaCorrectionLevelValueChanged(int value);
    void OnSliderDNRLevelValueChanged(int value);
    void OnSliderDNRSpeciralLevelValueChanged(int value);
    void OnSliderDDNRTemporalLevelValueChanged(int value);
    void OnSliderBackLightLevelValueChanged(int value);
    void OnSliderDehazeLevelValueChanged(int value);
    void OnSliderElecStabLevelValueChanged(int value);
    void OnSliderSmartIRValueChanged(int value);
    void OnSliderBrightnessValueChanged(int value);
    void OnSliderContrastValueChanged(int value);
    void OnSliderSaturationValueChanged(int value);
    void OnSliderHueValueChanged(int value);
    void OnSliderSharpnessValueChanged(int value);
    void OnSliderGainValueChanged(int value);
    void OnSliderLightInhibitValueChanged(int value);
    void OnSliderBrightnessLimitValueChanged(int value);
    void OnSliderPIrisApertureValueChanged(int value);
    void OnSliderWhiteBalanceRGainValueChanged(int value);
    void OnSliderWhiteBalanceBGainValueChanged(int value);
    void OnSliderAutoApertureLevelValueChanged(int value);
    void OnSliderWDRLevel1ValueChanged(int value);
    void OnSliderWDRLevel2ValueChanged(int value);
    void OnSliderWDRContrastValueChanged(int value);

protected slots:
    void OnExposureTimeChanged(int index);
    void OnIrisModeChanged(int index);
    void OnPIrisModeChanged(int index);
    void OnWDRModeChanged(int index);
    void OnDayNightFilterChanged(int index);
    void OnGammaCorrectionChanged(int index);
    void OnBackLightChanged(int mode);
    void OnWhiteBalanceChanged(int index);
    void OnDNRChanged(int index);
    void OnParkActionTypeChanged(int index);
    void OnParkActionEnabled();
    void OnCancel();
    void OnBtnDefault();
    void OnCheckLightInhibit();
    void OnSmartIRModeChanged(int index);
    void OnPowerLineFrequencyChanged(int index);
    void BackLightWholeArea();
    void BackLightDeleteArea();
    void FocusModeChange(int index);
    void RestoreFrontParam();
    void InfraredModeChanged(int index);
    void ExposureModeChanged(int index);
    void DehazeModeChanged(int index);
    void OnWhiteModeChanged(int index);
    void OnElecStabModeChanged(int index);
    void LightModeChanged(int index);
    void OnSharpnessType(int index);
    void OnISPChanged(int row);
    void OnSwitchDayNight_Video(int row);
    void OnSwitchDayNight_WhiteBalance(int row);
    void OnSwitchDayNight_Exposure(int row);
    void OnSwitchDayNight_WDR(int row);
    void OnSwitchDayNight_Backlight(int row);
    void OnSwitchDayNight_DNR(int row);
    void OnSwitchDayNight_Dehaze(int row);
    void OnSwitchDayNight_Stb(int row);
    void OnDynamicIris(int index);
    void OnDynamicWDR(int index);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    // An optional record: its accessor, whether its last read succeeded.
    struct SOptionalRecord {
        int id;
        void* record;
        DeviceConfigInterface** accessor;
        bool read;
    };
    void MakeConnections();
    // Reads an announced optional record; a failure is shown once, and the
    // record stays unread until a later read succeeds.
    bool ReadOptionalRecord(SOptionalRecord& record);
    // The record's name in the read and save failure texts.
    static QString OptionalRecordName(int id);
    void SaveOptionalRecord(SOptionalRecord& record);
    SOptionalRecord* OptionalRecord(int id);
    // The switch value of a sub-page: the item data of the switch's current
    // row, -1 while the switch is hidden.
    int SwitchValue(const QComboBox* combo) const;
    // The item data of a row of a switch combo; -1 for the common set while
    // the switch is hidden or has no such row.
    int SwitchRowValue(const QComboBox* combo, int row) const;
    void ApplyWdrBacklightExclusion(int value);
    // A sub-page's rows that a scheduled switch row gives back, each with
    // the kind the camera must support for it.
    struct SSwitchedRows {
        CCD_ISP_Support kind;
        std::vector<QWidget*> widgets;
    };
    // A sub-page as its switch's row shows it: on the row whose item data is
    // 1 the page is off but for the rows the camera's set supports; on any
    // other row the whole page is on.
    void EnableForSwitch(const QComboBox* combo, int row, void (CCDParam::*pageEnable)(bool),
                         const std::vector<SSwitchedRows>& rows);
    // Asks the camera how its exposure times change with the kind's value;
    // the answer replaces m_exposureAbility, a refusal changes nothing.
    void RequestDynamicExposure(CCD_Dynamic_Ability kind, int value, const char* caller);
    void SetSliderLabel(QLabel* label, const QString& caption, int value);
    QString FormText(const char* text) const;
    bool ListRowHidden(int row) const;
    int PreviewHandle() const;

    // ---- exposure, iris, video parameters and white balance ----

public:
    // The dome's iris, shutter and gain of the automatic exposure: true
    // hides the control; false shows it when the camera declares it, filled
    // from the dome's exposure record.
    void DisplayIris(bool hide);
    void DisplayShutter(bool hide);
    void DisplayGain(bool hide);
    // Appends the dome shutter row of a code (0-49) to the shutter list.
    void AddShutterSet(int code);
    tagNET_DVR_AEMODECFG& AeMode() { return m_struAeMode; }

private:
    // The video standard of the channel: NTSC when the video output record
    // says so, PAL otherwise and when it cannot be read.
    bool ExposureNtsc();
    // Rebuilds the exposure time list from a list of time codes; true when
    // the exposure time is shown.
    bool BuildExposureTimeRows(const std::vector<int>& codes);
    // The switch value of the exposure time's set.
    int ExposureSwitchValue() const;
    void FillExposureCombo(QComboBox* combo, const std::vector<CCDExposureRules::SRow>& rows);
    // Whether the sharpness slider was filled from the record.
    bool m_bSharpnessLoaded = false;
    bool m_bRGainSupported = false;
    bool m_bBGainSupported = false;

    // ---- end of exposure ----

    // ---- WDR, backlight, day/night filter, gamma and noise reduction ----

    // The window's preview, null without a preview manager.
    CStreamPreviewWnd* BacklightPreview() const;
    // What the automatic day/night type offers, kept for its slot.
    bool m_bDayToNightLevel = false;
    bool m_bNightToDayLevel = false;
    bool m_bFilterTimeSlider = false;
    bool m_bFilterTimeList = false;
    bool m_bBackLightConnected = false;
    // Set once this fill handed the stored custom area to the preview; only
    // then is the preview's rectangle the area Apply may store.
    bool m_bBackLightAreaHanded = false;

    // ---- end of WDR ----

    // ---- the dome's lens functions, Smart IR and highlight compensation ----

    // Append the row of one value to their list; a value without a row adds
    // nothing.
    void AddLowLightMode(int value);
    void AddLowLightLevel(int level);
    void AddFocusMode(int value);
    void AddAutoFocusMode(int value);
    void AddMinFocusDistance(int centimetres);
    void AddInfraredCorrect(int value);
    void AddExposureMode(int value);
    // A control counts as on screen while it and every parent are shown, so
    // only the displayed sub-page writes; not hidden whatever is displayed.
    static bool DomeOnScreen(const QWidget* widget);
    static bool DomeNotHidden(const QWidget* widget);
    // Shows a label and its list, refills the list with the rows and
    // selects the stored value (no row when none holds it).
    void DomeFillCombo(QWidget* label, QComboBox* combo, const CCDDomeRules::Rows& rows, int stored);
    // Shows a label and its number field with its range as tooltip and
    // validator, and the stored value as text.
    void DomeFillField(QWidget* label, QLineEdit* field, const QString& tip, int bottom, int top, int stored);
    // Every number field of the dome sub-pages that Apply would send holds
    // a number in its range; the first that does not is refused at the
    // field, and nothing is saved.
    bool CheckDomeFields();
    bool m_bLowLightConnected = false;

    // ---- end of the dome's lens functions ----

    // ---- dehaze, park action, stabilisation and the other settings ----

    // Refills a combo with option rows; the library's combo gives each row
    // its text as tip. Selects the row of `stored`, none when it has none.
    void FillOtherCombo(QComboBox* combo, const CCDOtherRules::SOptions& rows, std::optional<int> stored);
    // An option row of the other settings: shown with its label when the
    // camera offers any of its values, hidden otherwise.
    bool ShowOtherRow(QWidget* label, QComboBox* combo, const CCDOtherRules::SOptions& rows, int stored);
    // The value of the combo's selected row, none without one.
    static std::optional<int> OtherComboValue(const QComboBox* combo);
    // Whether a control is on its sub-page as displayed: it and every parent
    // up to the page are shown.
    bool OnDisplayedSubPage(const QWidget* widget) const;
    // Gives a field a fresh validator over the range, dropping the last one
    // the page gave it.
    void SetOtherValidator(QLineEdit* field, int bottom, int top);
    void HideParkNumber();
    // The ranges Apply checks the park time and the number against; none
    // while the camera gives none for the field (the number's follows the
    // selected action type).
    std::optional<CCDOtherRules::SRange> m_parkTimeRange;
    std::optional<CCDOtherRules::SRange> m_parkNumberRange;

    // ---- end of dehaze ----

    std::unique_ptr<Ui_CCDParamClass> m_ui;

    NET_DVR_ISP_CAMERAPARAMCFG m_struIspParam;
    tagNET_DVR_LOW_LIGHT_CFG m_struLowLight;
    tagNET_DVR_FOCUSMODE_CFG m_struFocusMode;
    tagNET_DVR_INFRARE_CFG m_struInfrared;
    tagNET_DVR_AEMODECFG m_struAeMode;
    tagNET_DVR_PTZ_PARKACTION_CFG m_struParkAction;
    tagNET_DVR_MOTION_TRACK_CFG m_struMotionTrack;
    DeviceConfigInterface* m_pIspConfig = nullptr;
    DeviceConfigInterface* m_pLowLightConfig = nullptr;
    DeviceConfigInterface* m_pFocusModeConfig = nullptr;
    DeviceConfigInterface* m_pInfraredConfig = nullptr;
    DeviceConfigInterface* m_pAeModeConfig = nullptr;
    DeviceConfigInterface* m_pParkActionConfig = nullptr;
    DeviceConfigInterface* m_pMotionTrackConfig = nullptr;
    SOptionalRecord m_optional[6];

    CameraPara m_cameraPara;
    CameraParaChannelEntry m_channelAbility;
    CameraParaChannelEntry m_channelAbilityCopy;
    PTZAbility m_ptzAbility;
    Exposure m_exposureAbility;
    unsigned int m_dwAbilityError = 0;
    CPreviewWndMgr* m_pPreviewWndMgr = nullptr;
    int m_lUserID = -1;
    int m_iPreviewChannel = -1;
    bool m_bClosed = false;
    bool m_bFirstShow = true;
    bool m_bDynamicConnected = false;
    int m_iRow = -1;
};

}  // namespace YKConfig

#endif
