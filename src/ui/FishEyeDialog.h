#ifndef KELO_UI_FISHEYEDIALOG_H
#define KELO_UI_FISHEYEDIALOG_H

#include "PreviewEx/CFishEyeCtrl.h"
#include "Public/CPlaybackRemoteEvent.h"
#include "Public/Dialog/CBaseDialog.h"

#include <QPointer>
#include <QString>

// Under the name the playback window's signal carries, so that both ends
// meet on the registered "CPlaybackRemoteEvent&".
using qKelo7310::CPlaybackRemoteEvent;

class QFrame;
class QLabel;

// The "Fisheye Expansion" window a play window opens, modally, for a
// fisheye camera. So far it shows the camera's round picture, as the
// decoder of the play window decodes it, under a line with the camera's
// name; the play window it came from stays the owner of the stream and of
// the sound (reached through the play window and its tool bar's button).
class FishEyeDialog : public CBaseDialog {
    Q_OBJECT

public:
    FishEyeDialog(QWidget* parent, bool playback);
    ~FishEyeDialog() override;

    // `type` "preview" or "playback"; `control` the play window's tool bar,
    // `window` the play window.
    void setControlObject(const QString& type, QObject* control, QObject* window);
    void setFishEyeMainPort(int port, int userId, unsigned int channelKey, unsigned int channelNumber);
    // Shows the decoder's picture whole; false when the decoder refuses.
    bool startFishEye();

    int GetMainPort() const { return m_iMainPort; }
    int GetUserID() const { return m_iUserID; }
    unsigned int GetChannelLsh() const { return m_uChannelLsh; }
    unsigned int GetChannelNo() const { return m_uChannelNo; }
    QObject* GetControlObject() const { return m_pControlObject; }
    QObject* GetToolBar() const { return m_pToolBar; }
    bool IsPlayback() const { return m_bPlayback; }
    bool IsShowingPicture() const { return m_bSubPort; }
    QFrame* GetViewArea() const { return m_pView; }

    // The play window's sound, through its tool bar's button as the
    // window's own button does it; true when the sound is on afterwards.
    bool ToggleSound();

public slots:
    // A remote-playback event of the opening playback window; it may come
    // from a core thread, so the connection is queued by the opener's thread.
    void OnPlaybackRemoteEvent(CPlaybackRemoteEvent& event);

private:
    void StopFishEye();

    int m_iMainPort = -1;
    int m_iUserID = -1;
    unsigned int m_uChannelLsh = 0xfffff;
    unsigned int m_uChannelNo = 0;
    QPointer<QObject> m_pToolBar;
    QPointer<QObject> m_pControlObject;
    bool m_bPlayback = false;
    QLabel* m_pLabelOSD = nullptr;
    QFrame* m_pView = nullptr;
    Kelo7310::CFishEyeCtrl m_fishEye;
    unsigned int m_uSubPort = 0;
    bool m_bSubPort = false;
};

#endif
