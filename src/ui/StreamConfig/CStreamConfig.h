#ifndef KELO_UI_CSTREAMCONFIG_H
#define KELO_UI_CSTREAMCONFIG_H

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include <QModelIndex>
#include <QString>

#include "CBaseFrame.h"
#include "InfoMgr/DataProcess/COperationLogDataProcess.h"
#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "Public/CHandle.h"
#include "StreamConfig/CStreamConfigSession.h"
#include "StreamConfig/StreamConfigDeviceRecords.h"
#include "StreamConfig/StreamConfigFrameRules.h"
#include "StreamConfig/StreamConfigPageRecords.h"
#include "StreamConfig/StreamConfigPageSteps.h"
#include "StreamConfig/StreamConfigParts.h"
#include "StreamConfig/StreamAlarmPage.h"
#include "XRNetSDK.h"

class CPTZControlWnd;
class CPreviewPlayWnd;
class CStreamPreviewWnd;
class StreamConnectionPage;
class StreamDisplayPage;
class StreamPtzPage;
class StreamQualityPage;
class StreamSchedulePage;
class QAbstractButton;
class QHideEvent;
class QShowEvent;
class QWheelEvent;

namespace KeloUiForMac {
class Ui_CStreamConfigClass;
}

// The camera settings view (page type 13): one camera of the group tree at
// a time, its settings read from its device page by page, each page read on
// its first visit after a camera change, and a question before unsaved
// edits of a page are lost.
class CStreamConfig : public CBaseFrame {
    Q_OBJECT

public:
    using PageSteps = StreamConfigPageSteps;

    explicit CStreamConfig(QWidget* parent = nullptr);
    ~CStreamConfig() override;

    // Fits the set-up form's texts to the widgets' font: the pages' hints
    // wrap, the fields widen, and the page buttons' pane grows to what its
    // columns need. The view calls it once its form is set up; `root` is the
    // widget the form was set up into.
    static void FitFormToFont(KeloUiForMac::Ui_CStreamConfigClass& form, QWidget* root);

    int GetType() override;
    void ShowInTab() override;
    bool IsClose() override;
    void OnUpdate() override;
    void OnClose() override;

    // Moves the chooser to the camera; false when the group tree does not
    // list it.
    bool ChangeToStream(const Kelo7310::CHandle<Kelo7310::CStream>& stream);
    void ShowStreamInfo(Kelo7310::CHandle<Kelo7310::CStream> stream);
    void ShowNullStreamInfo();
    bool GetFirstStreamConfig();
    int GetUserID(const Kelo7310::CHandle<Kelo7310::CStream>& stream) { return m_session.GetUserID(stream); }
    void SetStreamConfigEnable(bool enable);

    int GetChannelID(const Kelo7310::CHandle<Kelo7310::CStream>& stream) {
        return CStreamConfigSession::GetChannelID(stream);
    }
    void SetFailedStreamInfo(QString& text, const Kelo7310::CHandle<Kelo7310::CStream>& stream) {
        CStreamConfigSession::SetFailedStreamInfo(text, stream);
    }
    void SaveStreamConfigOperLog(const Kelo7310::CHandle<Kelo7310::CStream>& stream,
                                 Kelo7310::tagOperationLog::LogType type, QString text) {
        m_session.SaveStreamConfigOperLog(stream, type, text);
    }

    void SetCurrentPage(int page);
    void GetStreamShowPageConfig(int page);
    void ShowLeftBtn();
    void CheckIsPageChange();
    bool CheckIsShowStringInfoChange() const;

    // Replaces what the frame drives of a page.
    void SetPageSteps(int page, const PageSteps& steps);

    Kelo7310::CHandle<Kelo7310::CStream> GetCurrentStream() const { return m_session.stream; }
    // What the view knows of the camera in view; the pages work on it.
    CStreamConfigSession& Session() { return m_session; }
    KeloUiForMac::Ui_CStreamConfigClass* Form() const { return m_ui.get(); }
    // The pages, the preview and the PTZ panel the view made.
    const StreamConfigParts& Parts() const { return m_parts; }

    // Shows the camera's picture values on the Picture page's sliders.
    void ShowVideoEffect();

    // What the pages ask of the preview and its drawing tools.
    void InitDrawFunctionAndControl(int page);
    void ConnectPtzControl(bool connect);

signals:
    void SetAccessCameraInfo(long status);

public slots:
    void OnSelectedStreamChanged(const QModelIndex& index);
    void ClickedLeftBtn();

    // Each hands on to its page.
    void OnBtnSaveQuality();
    void OnBtnSaveSchedule();
    void OnBtnSaveDisplay();
    void OnBtnSaveMotion();
    void OnBtnSaveCover();
    void OnBtnSaveVideoLoss();
    void OnBtnSavePTZ();
    void OnBtnSaveConnection();
    void OnSetAccessCameraInfo(long state);

    // Device-level actions.
    void OnBtnDvrCfgClick();
    void OnBtnNVRMgtClick();
    void OnBtnSMSMgtClick();
    void OnSMSConfig();
    void ClickedCopytoBtn();
    void SetDVRState();
    // What the camera image dialog reports.
    void OnRefreshStreamConfig();
    void OnLOPChangeReboot();
    void OnLCChangeReboot();
    void RebootDevice();

    // The detector pages' own controls (StreamAlarmPage binds them).
    void OnShowMotionTemp();
    void OnShowCoverTemp();
    void OnShowVideoLossTemp();
    void OnMontionCheckStateChanged();
    void OnCoverCheckStateChanged();
    void OnVideoLossCheckStateChanged();
    void SetMotionAlarmOutState();
    void SetTamperingAlarmOutState();
    void SetVideolossAlarmOutState();
    // The editor on a detector's templates, bound to no control.
    void OnBtnEditTempMotion();
    void OnBtnEditTempTamper();
    void OnBtnEditTempVideoloss();

    // The drawing tools under the preview.
    void OnSliderSensitivityValueChanged(int value);
    void OnBtnWholeArea();
    void OnBtnDelet();
    void OnBtnDeletAll();

    // The preview's outcome.
    void OnPreviewStarted();
    void OnPreviewStopped();
    void OnPreviewFailed();

    // The Picture page.
    void OnSliderBrightnessValueChanged(int value);
    void OnSliderContrastValueChanged(int value);
    void OnSliderSaturationValueChanged(int value);
    void OnSliderHueValueChanged(int value);
    void OnSliderSharonessValueChanged(int value);
    void OnSliderNoiseValueChanged(int value);
    void OnSliderChangedReleased(int value);
    void OnVideoEffectModeChange(int index);
    void OnBtnPictureDefault();
    void OnBtnCCDParamClick();

protected:
    void wheelEvent(QWheelEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void InitialControls();
    void InitialPages();
    void InitialMembers();

    // The pages' own operations.
    void GetStreamConfig_Picture();
    void ShowStreamInfo_Picture();
    void GetStreamConfig_Quality();
    void ShowStreamInfo_Quality();
    void SavePageQuality();
    void GetStreamConfig_Schedule();
    void ShowStreamInfo_Schedule();
    bool IsSchedulePageChanged();
    void GetStreamConfig_Display();
    void ShowStreamInfo_Display();
    void SavePageDisplay();
    void GetStreamConfig_Motion();
    void ShowStreamInfo_Motion();
    void SavePageMotion();
    void GetStreamConfig_Cover();
    void ShowStreamInfo_Cover();
    void SavePageCover();
    void GetStreamConfig_VideoLoss();
    void ShowStreamInfo_VideoLoss();
    void SavePageVideoLoss();
    void GetStreamConfig_Ptz();
    void ShowStreamInfo_Ptz();
    void SavePagePTZ();
    void GetStreamConfig_Connection();
    void ShowStreamInfo_Connection();
    void SavePageConnection();

    // The Picture page's own steps.
    void SetVideoEffectControlVisiable(int mode);
    void SetVideoEffectModeVisiable(bool visible);
    void InitVideoEffectModeCmb();
    void SetEffectChangeConnect(bool bind);
    bool SetCameraEffect(int loginHandle, int channel);
    bool SetSingleCameraEffect(int loginHandle, int channel, int type);

    // The preview and its drawing tools.
    void ShowStreamPreview();
    void StopStreamPreview();
    bool StartPlayWndPreview(Kelo7310::CHandle<Kelo7310::CStream>& stream, CStreamPreviewWnd* wnd);
    void StopPlayWndPreview(CStreamPreviewWnd* wnd);
    CStreamPreviewWnd* GetSelectedPlayWnd() { return m_parts.preview; }
    QString GetPreviewErrorInfo();
    void SetDrawFunction(int page);
    // The pages' drawing hooks.
    void SetDrawPrivaceAreaAndOSDParam(bool keepAreas);
    void SetDrawMotionAreaParam(bool);
    void ShowDrawTamperAreaParam(bool);

    std::unique_ptr<KeloUiForMac::Ui_CStreamConfigClass> m_ui;

    CStreamConfigSession m_session;
    StreamConfigParts m_parts;
};

#endif
