#ifndef KELO_UI_PLAYBACK_CBASEPLAYWND_H
#define KELO_UI_PLAYBACK_CBASEPLAYWND_H

#include "Playback/CPlaybackLocal.h"
#include "Public/CObserver.h"
#include "Public/Dialog/CBaseDialog.h"
#include "playback/CPlayWndControls.h"

#include <memory>
#include <string>

class CWidgetTimer;

namespace KeloUiForMac {
class Ui_CBasePlayWndClass;
}

// The stand-alone player of one record file on the local disk (a clip or a
// recording the client saved). Its owner keeps it and shows it again for
// the next file: closing stops the file, forgets it and hides the dialog.
// A button press only asks the player; the controls follow the states the
// player reports (Update), applied on the GUI thread whichever thread
// reports. A file can also be dropped on the dialog, or chosen with the
// open-file button when the owner offers it.
class CBasePlayWnd : public CBaseDialog, public Kelo7310::CObserver {
    Q_OBJECT

public:
    // The longest path, in bytes of the local code page, SetPlayFileName
    // takes.
    static constexpr size_t kMaxFileName = 255;

    // With `offerOpenFile` the open-file button lets the operator choose a
    // file, and the dialog is modal, as the main window's command opens it;
    // without, the button is hidden (the clip lists).
    CBasePlayWnd(QWidget* parent, bool offerOpenFile);
    ~CBasePlayWnd() override;

    // An empty path or one longer than 255 bytes is ignored.
    void SetPlayFileName(const std::string& name);
    const std::string& GetPlayFileName() const { return m_strFileName; }

    void Update() override;
    static void DrawFun(int port, void* drawContext, void* user);

    KeloUiForMac::Ui_CBasePlayWndClass* Form() const { return m_ui.get(); }
    Kelo7310::CPlaybackLocal& GetPlayer() { return m_playbackLocal; }
    CPlayWndFrame* GetPlayArea() const;
    bool IsZoom() const { return m_controls->IsZoom(); }

    // The keys written into the operation logs and the snapshot records;
    // -1 for none, and without a stream key no snapshot is recorded.
    unsigned int m_uDeviceLSH = static_cast<unsigned int>(-1);
    unsigned int m_uChannelLSH = static_cast<unsigned int>(-1);
    unsigned int m_uGroupLSH = static_cast<unsigned int>(-1);
    unsigned int m_uStreamLSH = static_cast<unsigned int>(-1);

signals:
    void StateStopPlaySignal();
    void SignalFilePlayEnd();

public slots:
    // -1 without a file name; failures are shown, not returned.
    int OnStartPlay();

private slots:
    int OnStopPlay();
    int OnSlow();
    int OnFast();
    int OnFrame();
    int OnNormal();
    int OnPause();
    int OnSnapshot();
    int OnTimer();
    int OnMousePressSlider(int position);
    int OnEnableZoom();
    int SliderChanged(int position);
    int OpenFile();
    int OnStateStopPlayEvent();
    int OnCifBtnClicked();
    int On4CifBtnClicked();
    int OnVolumeChanged(int volume);
    int OnOpenVoiceClicked(bool open);
    int OnCloseVoiceClicked(bool opened);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ApplyState(Kelo7310::CPlaybackLocal::StateType state);
    void ShowPlayedTime();
    void SetZoom(bool zoom);
    void WriteLog(bool start);
    // Dropped files: exactly one URL.
    bool HandleDrop(QEvent* event);

    std::unique_ptr<KeloUiForMac::Ui_CBasePlayWndClass> m_ui;
    Kelo7310::CPlaybackLocal m_playbackLocal;
    std::string m_strFileName;
    CWidgetTimer* m_pTimer = nullptr;
    bool m_bSliderPressed = false;
    std::unique_ptr<CPlayWndControls> m_controls;
};

#endif
