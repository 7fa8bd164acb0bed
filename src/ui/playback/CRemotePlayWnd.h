#ifndef KELO_UI_PLAYBACK_CREMOTEPLAYWND_H
#define KELO_UI_PLAYBACK_CREMOTEPLAYWND_H

#include "Playback/CSimplePlaybackFile.h"
#include "Playback/StreamPlayer/CStreamPlayer.h"
#include "Public/CObserver.h"
#include "Public/Dialog/CBaseDialog.h"
#include "playback/CPlayWndControls.h"
#include "xrnetsdk/NetSdkStream.h"

#include <ctime>
#include <memory>
#include <string>

class CWidgetTimer;

namespace KeloUiForMac {
class Ui_CRemotePlayWndClass;
}

// The stand-alone player of one record file found on a device or a storage
// server: it streams the file through its own stream player, which records
// nothing in the file registry. It shows no snapshot button, and its played
// time follows the on-screen time of the pictures, counted from the first
// picture of the start. The dialog is kept and reused: closing only stops
// and hides it.
//
// The player reports on the GUI thread and on its own threads; every report
// is applied on the GUI thread (Update).
class CRemotePlayWnd : public CBaseDialog, public Kelo7310::CObserver {
    Q_OBJECT

public:
    explicit CRemotePlayWnd(QWidget* parent = nullptr);
    ~CRemotePlayWnd() override;

    // False while a file plays or when the player refuses them. The device
    // key names the device in the operation logs (-1: no logs); the camera
    // name is not used.
    bool SetParams(int loginId, const std::string& cameraName, unsigned deviceKey, unsigned linkMode, unsigned channel);
    // False while a file plays, for a span that does not run forwards from
    // 1970, or when the player refuses the file; the previous file stays.
    bool SetPlaybackFile(const NET_DVR_FINDDATA_V30& record);
    // A record's time as seconds since 1970, read as local time.
    static long RecordTime(const NET_DVR_TIME& time);

    void Update() override;
    static void DrawFun(int port, void* drawContext, void* user);

    KeloUiForMac::Ui_CRemotePlayWndClass* Form() const { return m_ui.get(); }
    Kelo7310::CStreamPlayer& Player() { return m_streamPlayer; }
    unsigned GetFileDuration() const { return m_uFileDuration; }
    bool IsZoom() const { return m_controls->IsZoom(); }

signals:
    void SignalStateStopPlay();
    void SignalStateOpenSound();
    void SignalStateCloseSound();

public slots:
    void OnStartPlay();
    void OnStopPlay();
    void SetWndPlayedTime(bool updateSlider, bool updateLabel);

private slots:
    void OnSlow();
    void OnFast();
    void OnFrame();
    void OnNormal();
    void OnPause();
    void OnTimer();
    void OnMousePressSlider(int position);
    void OnSliderChanged(int position);
    void OnStateStopPlayEvent();
    void OnStateOpenSound();
    void OnStateCloseSound();
    void OnEnableZoom();
    void OnCifBtnClicked();
    void On4CifBtnClicked();
    void OnVolumeChanged(int volume);
    void OnOpenVoiceClicked(bool open);
    void OnCloseVoiceClicked(bool opened);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ApplyState(Kelo7310::CStreamPlayer::StateType state);
    void FastSlowStateChanged();
    void SetZoom(bool zoom);
    void WriteLog(bool start);

    std::unique_ptr<KeloUiForMac::Ui_CRemotePlayWndClass> m_ui;
    Kelo7310::CStreamPlayer m_streamPlayer{false};
    unsigned m_uDeviceLSH = static_cast<unsigned>(-1);
    std::shared_ptr<Kelo7310::CSimplePlaybackFile> m_pPlaybackFile;
    unsigned m_uFileDuration = 0;
    CWidgetTimer* m_pTimer = nullptr;
    bool m_bSliderPressed = false;
    time_t m_nFirstOSDTime = -1;
    std::unique_ptr<CPlayWndControls> m_controls;
};

#endif
