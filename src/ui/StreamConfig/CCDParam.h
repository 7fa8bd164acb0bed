#ifndef KELO_UI_STREAMCONFIG_CCDPARAM_H
#define KELO_UI_STREAMCONFIG_CCDPARAM_H

#include "CameraPara.h"
#include "Public/Dialog/CMutiroleDialog.h"
#include "StreamConfig/CCDParamRules.h"
#include "XRNetSDK.h"

#include <memory>
#include <string>

class QComboBox;
class QKeyEvent;
class QLabel;
class QSlider;

namespace KeloUiForMac {
class Ui_CCDParamClass;
}

// The image sensor settings of one camera channel, on nine pages chosen from
// a list: picture levels, white balance, exposure, WDR, day/night filter,
// gamma, noise reduction, backlight and the other settings. It keeps the
// record as the device holds it and the copy read back from the controls,
// writes the record whole, asks before unsaved changes are lost, and tells
// the camera settings view while it closes that a stream refresh or a
// reboot is due. It leaves only through the title bar's close button.
class CCDParam : public CMutiroleDialog {
    Q_OBJECT

public:
    explicit CCDParam(QWidget* parent);
    ~CCDParam() override;

    // False, and nothing taken, for a negative login or the channel
    // 0xFFFFFFFF; otherwise takes the record and the capability and fills the
    // pages.
    bool SetParams(int login, unsigned int channel, const std::string& cameraName,
                   const Kelo7310::CameraPara& capability, const NET_DVR_CAMERAPARAMCFG& record);
    void InitCCDParam();
    void ClearComboxValues();
    // True while no custom exposure time is asked for, else whether the
    // typed one lies within the camera's limits.
    bool CheckCustomExposureTime();

    using Form = KeloUiForMac::Ui_CCDParamClass;
    Form* GetForm() const { return m_ui.get(); }
    const NET_DVR_CAMERAPARAMCFG& SavedRecord() const { return m_struSaved; }
    const NET_DVR_CAMERAPARAMCFG& EditedRecord() const { return m_struEdit; }

signals:
    void RefreshStreamConfig();
    void LOPChangeReboot();
    void LCChangeReboot();
    void IsNedReboot();

public slots:
    void DialogCloseSlot() override;
    void OnListItemChanged(int iIndex);
    void OnExposureTimeChanged(int iIndex);
    void OnIrisModeChanged(int index);
    void OnWDRModeChanged(int index);
    void OnDayNightFilterChanged(int index);
    void OnGammaCorrectionChanged(int index);
    void OnBackLightChanged(int index);
    void OnDNRChanged(int index);
    void OnSave();
    void OnBtnDefault();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Each group loads from the saved copy within the channel's capability
    // and tells whether it shows anything; each read-back writes its shown
    // controls into the edited copy.
    bool InitVideoParameters();
    bool InitWhiteBalance();
    bool InitExposure();
    bool InitWDR();
    bool InitDayNightFilter();
    bool InitGammaCorrection();
    bool InitDigitalNoiseReduction();
    bool InitBackLight();
    bool InitOther();
    void TransVideoParameters();
    void TransWhiteBalance();
    void TransExposure();
    void TransWDR();
    void TransDayNightFilter();
    void TransGammaCorrection();
    void TransDigitalNoiseReduction();
    void TransBackLight();
    void TransOther();
    void TransCCDParam();
    // The loading step of a page row, in the list's order.
    bool InitGroup(int row);
    // The level sliders of the picture page, by level.
    QSlider* VideoSlider(int level) const;
    QLabel* VideoLabel(int level) const;
    // The backlight mode list the camera gets; it alone drives the
    // backlight handling and is the one WDR locks.
    QComboBox* ShownBackLightList() const;
    // The lists of the "Other" page and their labels, by list.
    QComboBox* OtherList(int which) const;
    QLabel* OtherLabel(int which) const;

    // The channel's capability entry; only while it has one.
    const Kelo7310::CameraParaChannelEntry& Entry() const;
    bool HasEntry() const;
    // Page 2 with the tool tip at the custom exposure time.
    void RefuseExposureTime();
    void Toast(const char* text);
    CCDParamRules::SFlags Flags() const;
    void SetFlags(const CCDParamRules::SFlags& flags);

    std::unique_ptr<Form> m_ui;
    int m_iUserID = -1;
    int m_iChannel = -1;
    std::string m_strCameraName;
    Kelo7310::CameraPara m_cameraPara;
    Kelo7310::CameraPara m_newCameraPara;
    unsigned int m_uCapabilityError = 0;
    int m_iEntryIndex = -1;
    bool m_bRefreshStream = false;
    bool m_bLocalOutputChanged = false;
    bool m_bLineCodingChanged = false;
    int m_iInitPowerLine = 0;
    int m_iInitLocalOutput = 0;
    int m_iInitLineCoding = 0;
    unsigned char m_byOpenLocalOutput = 0;
    unsigned char m_byOpenLineCoding = 0;
    unsigned char m_byOpenPowerLine = 0;
    NET_DVR_CAMERAPARAMCFG m_struSaved;
    NET_DVR_CAMERAPARAMCFG m_struEdit;
    // What the picture levels page was last loaded with.
    CCDParamRules::SVideoPage m_videoLoaded;
    // What the other pages were last loaded with.
    CCDParamRules::SWhiteBalancePage m_whiteBalanceLoaded;
    CCDParamRules::SExposurePage m_exposureLoaded;
    CCDParamRules::SWdrPage m_wdrLoaded;
    CCDParamRules::SDayNightPage m_dayNightLoaded;
    CCDParamRules::SGammaPage m_gammaLoaded;
    CCDParamRules::SNoiseReductionPage m_noiseLoaded;
    CCDParamRules::SBackLightPage m_backLightLoaded;
    CCDParamRules::SOtherPage m_otherLoaded;
    int m_iBackLightList = -1;
};

#endif
