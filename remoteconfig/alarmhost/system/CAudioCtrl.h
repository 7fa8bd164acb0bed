#ifndef YK_CONFIG_ALARMHOST_SYSTEM_CAUDIOCTRL_H
#define YK_CONFIG_ALARMHOST_SYSTEM_CAUDIOCTRL_H

#include <memory>

#include "CContextPage.h"
#include "Public/Base/CWidgetTimer.h"
#include "system/AudioCtrlRules.h"

class QCloseEvent;
class Ui_CAudioCtrl;

namespace YKConfig {

class IAlarmHostSdkCalls;

// The alarm panel's six prompt voices: a local file sent to the panel as
// one of them, or one fetched into a file, with the transfer's progress
// polled once a second; and a voice played or cleared on the panel. A
// transfer runs on while another page of the window is shown. The page
// keeps no record: each button acts on the panel through the context's
// services.
class CAudioCtrl : public CContextPage {
    Q_OBJECT

public:
    explicit CAudioCtrl(QWidget* parent = nullptr);
    ~CAudioCtrl() override;

    bool ShowWnd() override;
    void InitControl();
    Ui_CAudioCtrl* Form() const { return m_ui.get(); }
    bool IsBusy() const { return m_downloadHandle != -1 || m_uploadHandle != -1; }

public slots:
    void PlayAudio();
    void ClearAudio();
    void StarOrStopLoad();
    void StopDownLoadOrUpload();
    void StatusChanged(bool bStart);
    void UpdateOnTimer();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ControlVoice(DWORD command);
    int CurrentVoice() const;
    LONG Login() const;
    IAlarmHostSdkCalls& Sdk() const;

    std::unique_ptr<Ui_CAudioCtrl> m_ui;
    CWidgetTimer* m_timer = nullptr;
    // The SDK's handles, named from the panel's side: an Upload runs under
    // the download-file handle, a Download under the upload-file one.
    LONG m_downloadHandle = -1;
    LONG m_uploadHandle = -1;
    EVoiceChoice m_running = EVoiceChoice::Upload;
};

}  // namespace YKConfig

#endif
