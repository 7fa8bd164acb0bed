#ifndef KELO_UI_FISHEYEDIALOG_H
#define KELO_UI_FISHEYEDIALOG_H

#include "Public/CPlaybackRemoteEvent.h"
#include "Public/Dialog/CBaseDialog.h"

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>

#include <ctime>

// Under the name the playback window's signal carries, so that both ends
// meet on the registered "CPlaybackRemoteEvent&".
using qKelo7310::CPlaybackRemoteEvent;

class CMultiTimeSlider;
class QToolButton;
class CFishEyeSound;
class CutModeWidget;
class CWidgetTimer;
class Ui_FishEyeDialog;
class ViewController;

// The "Fisheye Expansion" window a play window opens, modally, for a
// fisheye camera: the camera's picture dewarped into views by the mode
// panel at its left, a line with the camera and the picture time, and a
// tool bar. The play window stays the owner of the stream and the sound;
// the window reaches it by method names, properties and child widgets, and
// for sound and volume by direct calls.
class FishEyeDialog : public CBaseDialog {
    Q_OBJECT

public:
    static constexpr int kWidth = 880;
    static constexpr int kHeight = 704;
    static constexpr int kOsdMs = 300;

    FishEyeDialog(QWidget* parent, bool bPlayback);
    ~FishEyeDialog() override;

    // `strType` "preview" or "playback"; `pToolBar` the play window's tool
    // bar, `pControl` the play window.
    void setControlObject(const QString& strType, QObject* pToolBar, QObject* pControl);
    void setFishEyeMainPort(int iPort, int iUserID, unsigned int uChannelLsh, unsigned int uChannelNo);
    void startFishEye();
    void stopFishEye();

    int GetMainPort() const { return m_iMainPort; }
    int GetUserID() const { return m_iUserID; }
    unsigned int GetChannelLsh() const { return m_uChannelLsh; }
    unsigned int GetChannelNo() const { return m_uChannelNo; }
    QObject* GetControlObject() const { return m_pControlObject; }
    QObject* GetToolBar() const { return m_pToolBar; }
    bool IsPlayback() const { return m_bPlayback; }
    // The playback window's row name: its "title" without ":" and blanks.
    static QString rowNameOfTitle(const QString& title);
    // The camera part of the playback window's title label: the last word
    // after the window's own title; empty when the label names no camera.
    static QString cameraOfTitle(const QString& titleText, const QString& title);
    // Whether a dewarped view draws the camera's picture.
    bool IsShowingPicture() const;
    CutModeWidget* GetCutModeWidget() const { return m_pCutModeWidget; }
    ViewController* GetViewController() const { return m_pViewController; }

    static QString callStrMetaFunction(const QString& strMethod, QObject* pObject);
    static int callIntMetaFunction(const QString& strMethod, QObject* pObject);
    static void callVoidMetaFunction(const QString& strMethod, QObject* pObject);

    // Where a maximised window goes: the available area of the screen that
    // holds the window's centre, or of the screen it overlaps most, or of
    // the first screen.
    static QRect MaximisedArea(const QList<QRect>& availableAreas, const QRect& window);

public slots:
    // A remote-playback event of the opening playback window; it may come
    // from a core thread, so the connection is queued by the opener's thread.
    void OnPlaybackRemoteEvent(CPlaybackRemoteEvent& event);

private slots:
    void onFullScreen();
    void onControlBtnClicked();
    void onOSDTime();
    void onSetClick(int index, time_t time);
    void onBtnHideCutWidgetClick();
    void OnMaxBtnClicked(bool bMax);
    void OnVolumeChanged(int iValue);
    void OnOpenVoice(bool bOpen);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void changeVol(bool bInit);
    // One play button: with `bInit` it only mirrors the play window's state,
    // otherwise it also acts. `strName` names the mirrored play-window
    // button (empty for btnPause and btnStop).
    void changeOnBtnClick(bool bInit, const QString& strName, QToolButton* pBtn);
    // btnPause shows what the next click does, from the play window's state.
    void showPauseState();
    void setPauseLook(bool playing);
    void initTimeLine();
    static CMultiTimeSlider* mainTimeLine();
    void toggleFullScreen();

    Ui_FishEyeDialog* m_pUi = nullptr;
    int m_iMainPort = -1;
    int m_iUserID = -1;
    unsigned int m_uChannelLsh = 0xfffff;
    unsigned int m_uChannelNo = 0;
    ViewController* m_pViewController = nullptr;
    CutModeWidget* m_pCutModeWidget = nullptr;
    QPointer<QObject> m_pToolBar;
    QPointer<QObject> m_pControlObject;
    CWidgetTimer* m_timerOSD = nullptr;
    QPoint m_normalPos;
    // The opener's sound, when the opener is a play window of the kind the
    // dialog was opened for.
    CFishEyeSound* m_pSound = nullptr;
    bool m_bPlayback = false;
    bool m_bAcceptPlaybackEvent = true;
    bool m_bStarted = false;
};

#endif
