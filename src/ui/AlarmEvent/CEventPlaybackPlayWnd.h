#ifndef KELO_UI_ALARMEVENT_CEVENTPLAYBACKPLAYWND_H
#define KELO_UI_ALARMEVENT_CEVENTPLAYBACKPLAYWND_H

#include <QString>

#include <mutex>

#include "AlarmEvent/CEventPlaybackPlayWndPrivate.h"
#include "InfoMgr/DataProcess/CClipFileDataProcess.h"
#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "Public/CHandle.h"
#include "Public/CObserver.h"
#include "playback/CPlayerFrame.h"
#include "playback/CPlayWndTitle.h"

class CEventSearchDownLoad;
class CPlayWndGroup;
class QAction;
class QLabel;
class QMenu;
class QToolButton;

namespace Kelo7310 {
class CPlaybackEvent;
class CStreamPlayer;
}  // namespace Kelo7310

namespace qKelo7310 {
class CStreamPlayerEvent;
}  // namespace qKelo7310

// One of the event search page's four play windows. Window n shows slot n
// of the page's event playback object: the slot's player draws into the
// native video frame, and the window turns the player's reports into its
// buttons, title and messages. It starts the per-camera actions the
// operator asks for (snapshot, clip, sound, channel switch, download of
// the slot's files); the page alone starts, moves and stops playback.
//
// Update() runs on the player's threads and only posts the report to the
// window; everything else runs on the GUI thread.
class CEventPlaybackPlayWnd : public CPlayerFrame, public Kelo7310::CObserver {
    Q_OBJECT

public:
    static constexpr int kTitleHeight = CPlayWndTitle::kLineHeight;
    static constexpr int kTimeLabelWidth = 125;

    explicit CEventPlaybackPlayWnd(QWidget* parent = nullptr);
    ~CEventPlaybackPlayWnd() override;

    // The border's style sheet names the frame, so a new name draws it
    // again, unselected.
    void setObjectName(const QString& name);
    // Once, by the window group: the title gets the window's number.
    void SetId(int id);
    int GetId() const { return static_cast<int>(m_nId); }
    void SetGroup(CPlayWndGroup* group) { m_pPlayWndGroup = group; }
    CPlayWndGroup* GetGroup() const { return m_pPlayWndGroup; }

    void SetPlayBackEvent(Kelo7310::CPlaybackEvent* event);
    // 1 4:3, 2 16:9, anything else fills the area.
    void SetScaleType(int type);
    void GetStreamSize(int& width, int& height) const;
    // Empties the window for a new search.
    void Reset();
    void SetStream(const Kelo7310::CHandle<Kelo7310::CStream>& stream);
    void SetGroupAndStreamName(QString group, const QString& stream);
    // A negative time leaves the label as it is.
    void SetOSDTime(long time);

    void Update() override;

    CEventPlaybackPlayWndPrivate* GetPrivate() const { return m_pPrivate; }
    CEventSearchDownLoad* GetDownLoadDlg() const { return m_pDownLoadDlg; }
    QLabel* GetTitleLabel() const { return m_pTitlelabel; }
    QLabel* GetTimeLabel() const { return m_pTimeLabel; }
    QToolButton* GetDownLoadBtn() const { return m_pDownLoadBtn; }
    QToolButton* GetCaptureBtn() const { return m_pCaptureBtn; }
    QToolButton* GetRecordBtn() const { return m_pRecordBtn; }
    QToolButton* GetSoundBtn() const { return m_pSoundBtn; }
    QAction* GetDownLoadAct() const { return m_pDownLoadAct; }
    QAction* GetSnapshotAct() const { return m_pSnapshotAct; }
    QAction* GetRecordAct() const { return m_pRecordAct; }
    QAction* GetSoundAct() const { return m_pSoundAct; }
    QAction* GetFullScreenAct() const { return m_pFullScreenAct; }
    Kelo7310::CHandle<Kelo7310::CStream> GetStream() const { return m_hStream; }
    unsigned GetStreamLSH() const;
    unsigned GetGroupLSH() const { return m_nGroupLSH; }

signals:
    void SignalVoiceEnableChanded(int iId, bool bEnable);
    void SignalVoiceStateChanged(int iId, bool bOpened);
    void DoubleClicked(int iId);
    void FullScreenCtrl();

public slots:
    void OnDownLoad();
    void OnSnapshot();
    void OnRecord();
    void OnSelectChannel();
    void OnOpenVoice();
    void RightMouseResponse(QPoint point);
    void OnSelectAct(QAction* action);
    void OnPause();

protected:
    void customEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ApplyReport(const qKelo7310::CStreamPlayerEvent& report);
    void SetPlayState();
    void SetStopState();
    // The camera is marked in use from the play start the window shows
    // until its stop, or until the window goes: a window freed while its
    // player still plays never hears the stop.
    void HoldWorkState();
    void ReleaseWorkState();
    void UnPauseState();
    void UpdateTitleName();
    // Shows `text` as the title; a title of more or fewer lines moves the
    // video.
    void SetTitle(const QString& text);
    // The title across a window `w` wide; returns the bar's height.
    int PlaceTitle(int w);
    QString FullTitle() const;
    void SetViewWindowSize(int width, int height);
    // The snapshot controls after a state of the stream player
    // (CPlaybackControlLook).
    void ApplyControlLook(int state);
    void SetPlayActionsEnabled(bool enabled);
    void SetRecordLook(bool recording);
    void SetSoundLook(bool opened);
    void Select();
    // The player of the slot, when this window's slot is played.
    Kelo7310::CStreamPlayer* PlayedPlayer() const;
    // What a snapshot or a clip asks first: a camera, the operator's right
    // (a refusal told as a toast, or also as an event row), the room on the
    // disk; then the played player, or null.
    Kelo7310::CStreamPlayer* GatePlayedPlayer(int right, const QString& refusal, bool refusalRow, bool snapshotSpace);
    QString StreamName() const;
    // The channels the group offers that no slot plays, as actions of `menu`.
    void FillChannelMenu(QMenu& menu) const;
    void WriteLog(int type, const QString& text, unsigned streamKey, long time, bool snapshot, unsigned snapshotKey,
                  bool clip, unsigned clipKey) const;
    void Toast(const QString& text, bool link = false);
    void ToastAndEvent(const QString& text);

    CEventPlaybackPlayWndPrivate* m_pPrivate = nullptr;
    CPlayWndGroup* m_pPlayWndGroup = nullptr;
    QToolButton* m_pDownLoadBtn = nullptr;
    QToolButton* m_pCaptureBtn = nullptr;
    QToolButton* m_pRecordBtn = nullptr;
    QToolButton* m_pSoundBtn = nullptr;
    unsigned m_nId = 0;
    Kelo7310::CPlaybackEvent* m_pPlaybackEvent = nullptr;
    CEventSearchDownLoad* m_pDownLoadDlg = nullptr;
    Kelo7310::CStreamPlayer* m_pStreamPlayer = nullptr;
    QString m_strPrefix;
    QString m_strGroupName;
    QString m_strStreamName;
    QString m_strState;
    QAction* m_pDownLoadAct = nullptr;
    QAction* m_pSnapshotAct = nullptr;
    QAction* m_pRecordAct = nullptr;
    QAction* m_pSoundAct = nullptr;
    QAction* m_pFullScreenAct = nullptr;
    Kelo7310::CHandle<Kelo7310::CStream> m_hStream;
    Kelo7310::CHandle<Kelo7310::CStream> m_hNextStream;
    CPlayWndTitle* m_pTitlelabel = nullptr;
    QLabel* m_pTimeLabel = nullptr;
    unsigned m_nGroupLSH = static_cast<unsigned>(-1);
    // Read by Update() on the player's thread.
    unsigned m_nStreamLSH = static_cast<unsigned>(-1);
    bool m_bUserPause = false;
    unsigned m_nWorkStreamLSH = 0;  // the camera marked in use, while m_bWorkHeld
    bool m_bWorkHeld = false;
    // The title bar's height the video was last placed under.
    int m_titleHeight = kTitleHeight;
    // A standard lock: the race checker follows its ordering.
    mutable std::mutex m_mutexPlayer;
};

#endif
