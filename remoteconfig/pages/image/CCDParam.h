#ifndef YK_CONFIG_PAGES_IMAGE_CCDPARAM_H
#define YK_CONFIG_PAGES_IMAGE_CCDPARAM_H

#include <memory>
#include <optional>
#include <vector>

#include <QList>

#include "CContextPage.h"
#include "CameraPara.h"
#include "image/CCDOptionalRecords.h"
#include "image/CCDPageState.h"
#include "image/CCDSetRule.h"

class QHideEvent;
class Ui_CCDParamClass;

namespace YKConfig {

class CCDDayNightPage;
class CCDDomePage;
class CCDExposureLightPage;
class CCDExposurePage;
class CCDOtherPage;
class CCDSetPage;
class CCDVideoPage;

// The image (ISP) parameters of a camera channel: seventeen sub-pages over
// one image record (config id 1) and the optional dome and PTZ records that
// the camera announces, with a live preview for the backlight area. The
// device configuration window shows it in its own stack, picks the sub-page
// from its tree and hides the rows the page reports hidden; every sub-page
// has its own Apply. A record whose read failed is said so once, its row
// hidden, and never written back.
class CCDParam : public CContextPage {
    Q_OBJECT

public:
    using CCD_ISP_Support = CCDSetRule::CCD_ISP_Support;
    using CCD_Dynamic_Ability = CCDSetRule::CCD_Dynamic_Ability;

    explicit CCDParam(QWidget* parent);
    ~CCDParam() override;

    // The sub-pages work over the same hub and context.
    void SetDevConfigUnify(CDevConfigUnify* hub) override;
    void SetPageContext(const CPageContext& context) override;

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
    // The dome's iris, shutter and gain of the automatic exposure: true
    // hides the control; false shows it when the camera declares it, filled
    // from the dome's exposure record.
    void DisplayIris(bool hide);
    void DisplayShutter(bool hide);
    void DisplayGain(bool hide);
    // Appends the dome shutter row of a code (0-49) to the shutter list.
    void AddShutterSet(int code);
    // Every number field of the dome sub-pages that Apply would send holds
    // a number in its range; the first that does not is refused at the
    // field, and nothing is saved.
    bool CheckDomeFields();

    Ui_CCDParamClass* Form() const { return m_ui.get(); }
    // The sub-page the window asked for last, -1 before.
    int CurrentRow() const { return m_iRow; }
    // The working copies the sub-pages edit and Apply sends.
    NET_DVR_ISP_CAMERAPARAMCFG& IspParam() { return m_state.m_struIspParam; }
    tagNET_DVR_LOW_LIGHT_CFG& LowLight() { return m_state.m_struLowLight; }
    tagNET_DVR_FOCUSMODE_CFG& FocusMode() { return m_state.m_struFocusMode; }
    tagNET_DVR_AEMODECFG& AeMode() { return m_state.m_struAeMode; }
    const CameraParaChannelEntry& ChannelAbility() const { return m_state.m_channelAbility; }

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
    void MakeConnections();
    bool ListRowHidden(int row) const;
    int PreviewHandle() const;

    // The form first: the state and the sub-pages point into it.
    std::unique_ptr<Ui_CCDParamClass> m_ui;
    CCDPageState m_state;
    std::unique_ptr<CCDVideoPage> m_video;
    std::unique_ptr<CCDExposurePage> m_exposure;
    std::unique_ptr<CCDExposureLightPage> m_light;
    std::unique_ptr<CCDDayNightPage> m_dayNight;
    std::unique_ptr<CCDDomePage> m_dome;
    std::unique_ptr<CCDOtherPage> m_other;
    std::unique_ptr<CCDSetPage> m_set;
    CCDOptionalRecords m_optional{m_state};

    CameraPara m_cameraPara;
    unsigned int m_dwAbilityError = 0;
    bool m_bClosed = false;
    bool m_bFirstShow = true;
    bool m_bDynamicConnected = false;
    int m_iRow = -1;
};

}  // namespace YKConfig

#endif
