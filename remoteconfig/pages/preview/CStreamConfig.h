#ifndef YK_CONFIG_PAGES_PREVIEW_CSTREAMCONFIG_H
#define YK_CONFIG_PAGES_PREVIEW_CSTREAMCONFIG_H

#include <QMap>

#include <cstdint>
#include <memory>
#include <vector>

#include "CContextPage.h"
#include "CameraPara.h"
#include "PTZAbility.h"
#include "PictureColorConfig.h"
#include "RecordSlot.h"
#include "Public/StreamEncodeText.h"
#include "VideoPicAbility.h"
#include "Zul.h"
#include "ChannelListRules.h"
#include "xrnetsdk/NetSdkChannelSettings.h"
#include "xrnetsdk/NetSdkDeviceSettings.h"

class QToolButton;

namespace YKConfig {

class CPreviewWndMgr;
class CStreamEffectPanel;
class CStreamPtzPanel;
class CStreamPreviewWnd;

// A draw callback of the SDK's form for the page's preview: `user` is the
// number the preview's draw function knows it by (its DrawUser()), never a
// pointer, which 32 bits could not carry. The preview registers its own
// callback, so nothing registers this one.
void DrawFun(int port, void* dc, unsigned int user);

class CDevConfigUnify;
class ConfigWithDevThread;
class Ui_CStreamConfigClass;

// The picture page of a configuration window: one video channel at a time,
// its live preview beside the video effect controls, which write every
// change at once, and the RS-485 sub-page of the channel's PTZ decoder.
// Every control acts on the device as it is used, so the page keeps no
// record of its own to save; its reports, previews and SDK calls go
// through its context.
class CStreamConfig : public CContextPage {
    Q_OBJECT

public:
    static constexpr int kPicturePage = 2;
    static constexpr int kPTZPage = 8;

    CStreamConfig(CDevConfigUnify* hub, QWidget* parent);
    ~CStreamConfig() override;

    // Reloads the page for the window's device: channel 1 again, the lists
    // refilled, the shown sub-page refilled when the page is visible.
    void ReInit();
    // Refills the channel selector and opens the PTZ/RS-485 sub-page for 8,
    // the picture sub-page for any other value.
    void ClickBtn(int page);
    // The decoder window's page: no selector, no copy.
    void SetDecoderDevice();
    int GetCurrentChannelNO() const { return m_iCurrentChannelNo; }
    // The PTZ sub-page's timed tasks as last read.
    const NET_DVR_TIME_TASK& TimeTask() const;
    // The sub-page shown, -1 before the first ClickBtn.
    int CurrentSubPage() const { return m_iCurrentPage; }
    // ReInit calls from the window, the constructor's own not counted.
    int ReInitCount() const { return m_iReInits; }

    void ShowStreamPage(int page);
    void SetCurrentPage(int page);
    void GetStreamShowPageConfig(int page);
    void PlayStop();
    // Writes the camera behind the current channel as the device last
    // reported it (8213); the statuses come back through
    // SetAccessCameraInfo. No control starts it.
    bool SaveAccessCameraInfo();
    long AccessCameraHandle() const { return m_lAccessCameraHandle; }

    // The video effect controls of the picture sub-page.
    void InitVideoEffectModeCmb();
    void SetVideoEffectControlVisiable(int mode);
    void SetVideoEffectModeVisiable(int show);
    void SetEffectChangeConnect(int on);
    void ShowStreamInfo_Picture();
    void ShowVideoEffect();
    int SetCameraEffect(int unused1 = 0, int unused2 = 0);
    int SetSingleCameraEffect(int unused, int channel, int type);

    // Operations of the page that no control calls.
    void ShowStreamInfo();
    void HideControlWithoutUsed();
    void ControlDisplay();
    void SetStreamConfigEnable(int enable);
    void GetStreamConfig_Picture() { ShowStreamInfo_Picture(); }
    void GetStreamConfig_Ptz() { ShowStreamInfo_Ptz(); }
    void SetDrawFunction(int unused);
    bool SaveRecordParam(NET_DVR_RECORD_V30& record);
    bool SaveCabacPara(NET_DVR_STREAM_CABAC&) { return true; }
    void SetFailedStreamInfo(QString&) {}
    void ShowNullStreamInfo() {}
    bool CheckIsShowStringInfoChange() { return false; }
    static bool IsPalForamt(int format) { return format == 0; }
    static int GetQualityParam(int a, int b) { return KELO_CORE_NS::StreamEncodeText::GetQualityParam(a, b); }
    static int GetSDKQualityValueFromUiRank(int rank);
    // Gibibytes a day at `kbps`; at least 0.1 for any positive rate.
    static float GetRecordSizePerDay(int kbps);

signals:
    void SetAccessCameraInfo(long status);
    void CurrentChanNoChangeSig(ZUL_INT32 channel);

public slots:
    void PlayStart(int unused = 0);
    void ClickedLeftBtn();
    void OnBtnPictureDefault();
    void ClickedCopytoBtn();
    void OnSliderBrightnessValueChanged(int value);
    void OnSliderContrastValueChanged(int value);
    void OnSliderSaturationValueChanged(int value);
    void OnSliderHueValueChanged(int value);
    void OnSliderSharonessValueChanged(int value);
    void OnSliderNoiseValueChanged(int value);
    void OnVideoEffectModeChange(int index);
    void OnSliderSensitivityValueChanged(int value);
    void OnBtnWholeArea();
    void OnBtnDelet();
    void OnBtnDeletAll();
    void OnSetAccessCameraInfo(long status);
    void OnChangeChannel(int index);
    void PTZControlChanged(const QString& protocol);
    void OnBtnSavePTZ();
    void OnBtnScheduleTask();
    void OnSetCurrentChannelNO(ZUL_INT32 channel);
    void OnFillCVRChannel();
    void OnGetIPParaChannel(int failed, int group);
    void OnCVRPageChanged(int page);
    void OnBtnLeftAdjust();
    void OnBtnRightAdjust();
    void OnBtnUpAdjust();
    void OnBtnDownAdjust();

protected:
    void wheelEvent(QWheelEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void InitialControls();
    void InitialMembers();
    void GetFirstStreamConfig();
    void FillUpChanComboBox();
    void OnFillUpChannelComBox();
    void FillChannelItems(const std::vector<ChannelListRules::Item>& items);
    void SelectCurrentChannel();
    void ConnectChannelCombo();
    void EnableChannelControls();
    void ShowStreamInfo_Ptz();
    void SaveCompression();
    void CloseAccessCameraHandle();
    static void SetAccessCameraInfoCallback(int handle, unsigned status, void* user);
    int HubHandle() const;
    // The live previews of the windows, through the page's context; null
    // without them.
    CPreviewWndMgr* Previews() const;
    // The window's preview, null without one.
    CStreamPreviewWnd* Preview() const;
    bool PageShown() const;

    CameraPara m_struCameraPara;
    VideoPicAbility m_struVideoPicAbility;
    int m_iCurrentPage = -1;
    long m_lAccessCameraHandle = -1;
    QToolButton* m_pSelectedPageBtn = nullptr;
    std::unique_ptr<Ui_CStreamConfigClass> ui;
    int m_iCurrentChannelNo = -1;
    std::vector<int> m_vecAnalogChannels;
    std::vector<int> m_vecIPChannels;
    int m_iStartIPChannel = 0;
    std::unique_ptr<ConfigWithDevThread> m_pCVRThread;
    bool m_bDecoderDevice = false;

    ChannelListRules::CvrFill m_cvrFill;
    // The channel list lacks the IP cameras of a device that states them:
    // told once the sub-page shown next told nothing, with the error of
    // the list's failed read.
    bool m_bListUnread = false;
    uint64_t m_listError = 0;
    // Whether the sub-page's fill of this showing told a failed read.
    bool m_bSubPageTold = false;
    bool m_bConstructed = false;
    int m_iReInits = 0;
    // Declared after what it reads of the page.
    std::unique_ptr<CStreamEffectPanel> m_effects;
    std::unique_ptr<CStreamPtzPanel> m_ptzPanel;
};

}  // namespace YKConfig

#endif
