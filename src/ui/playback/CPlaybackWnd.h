#ifndef KELO_UI_PLAYBACK_CPLAYBACKWND_H
#define KELO_UI_PLAYBACK_CPLAYBACKWND_H

#include <QPointer>
#include <QString>
#include <QVector>

#include <atomic>
#include <ctime>

#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "Public/CHandle.h"
#include "Public/CObserver.h"
#include "Public/CPlaybackRemoteEvent.h"
#include "playback/CPlaybackOverlay.h"
#include "playback/CPlayerFrame.h"
#include "FishEye/CFishEyeSound.h"

class CPlayBackWidgetPrivate;
class CPlaybackDownLoad;
class CPlaybackEditTag;
class CPlaybackWndPrivate;
class CSmartMenu;
class CTagMenu;
class QAction;
class QLabel;
class QMimeData;
class QToolButton;
class CWidgetTimer;

namespace Kelo7310 {
class CPlaybackFile;
class CPlaybackRemote;
}  // namespace Kelo7310

// Unqualified in the signatures, so that they name the registered type
// "CPlaybackRemoteEvent&" by which queued connections copy the event.
using qKelo7310::CPlaybackRemoteEvent;

// One remote playback window of the playback page: it shows what its remote
// playback (owned by the page data, keyed by the window's number) plays,
// and its buttons, actions and overlays follow the states that playback
// reports. The window never registers itself as the playback's observer:
// the page does, whenever it gives the window a playback, and unregisters
// it before the playback goes.
//
// Threads: Update runs on whatever thread makes the playback notify and
// touches no widget; it builds a snapshot under the page data's mutex and
// hands it on through a queued connection, so the state machine always runs
// later, on the GUI thread, on its own copy.
class CPlaybackWnd : public CPlayerFrame, public Kelo7310::CObserver, public CFishEyeSound {
    Q_OBJECT

public:
    static constexpr int kTitleHeight = 18;

    CPlaybackWnd(CPlayBackWidgetPrivate* pPrivate, QWidget* parent);
    ~CPlaybackWnd() override;

    // The player library calls it on its display thread for every picture,
    // with the window as its user value.
    static void DrawCallback(int port, void* context, void* user);
    void DrawRectWithOpenGL() const;

    // Also draws the unselected border.
    void setObjectName(const QString& name);
    void SetId(unsigned int nId);
    unsigned int GetId() const { return m_nId.load(); }
    void SetScaleType(int nType);
    void SetStream(const Kelo7310::CHandle<Kelo7310::CStream>& stream);
    void Reset();
    void SetViewWindowSize(int w, int h);

    // Six entries: play, pause, stop, fast, slow, single frame enabled.
    void GetPlayState(QVector<bool>& vec) const;
    Q_INVOKABLE QString getFastText() const;
    Q_INVOKABLE QString OnFastPlayRText();
    Q_INVOKABLE QString OnSlowPlayRText();

    // The title text as the overlay shows it.
    QString TitleText() const;
    QString SpeedText() const;
    QString StateText() const { return m_strStateText; }
    QToolButton* Button(const char* objectName) const;
    QAction* PlayAction() const { return m_pPlayAction; }
    QAction* PauseAction() const { return m_pPauseAction; }
    QAction* StopAction() const { return m_pStopAction; }
    QAction* FastAction() const { return m_pFastAction; }
    QAction* SlowAction() const { return m_pSlowAction; }
    QAction* FrameAction() const { return m_pFrameAction; }
    QAction* SnapshotAction() const { return m_pSnapshotAction; }
    QAction* VoiceAction() const { return m_pVoiceAction; }
    QAction* RecordAction() const { return m_pRecordAction; }
    QAction* DigitalZoomAction() const { return m_pDigitalZoomAction; }
    QAction* DownLoadAction() const { return m_pDownLoadAction; }
    CTagMenu* TagMenu() const { return m_pTagMenu; }
    CSmartMenu* SmartMenu() const { return m_pSmartMenu; }
    bool IsOSDTimerActive() const;
    bool IsDigitalZoom() const { return m_bDigitalZoom; }
    QString OSDTimeText() const;
    // What the draw callback draws over the next frame.
    CPlaybackOverlay::View OverlayView() const { return m_overlay.Read(); }
    // The render frame the player draws into.
    QWidget* RenderFrame() const { return m_pVideoWidget; }
    CPlaybackDownLoad* DownLoadDlg() const;
    CPlaybackEditTag* EditTagDlg() const;
    bool IsDrawArea() const { return m_bDrawArea; }
    bool IsFullScreenArea() const { return m_bFullScreenArea; }
    // The cell grid the last smart search was given (cleared after it ran).
    const unsigned char* AnalysisScope() const;
    // A search replaced the window's record and tag lists while it kept
    // its playback: the download dialog refills.
    void OnListsReplaced();
    // Whether a tag may be added while a file of this kind plays: the
    // device's own records, events and tags, and network-storage records
    // unless the player forbids tags on them.
    static bool IsTaggableKind(int kind, bool nasTagsForbidden);

    void Update() override;
    // The pointer entered or left the window.
    void ShowEvent() override;
    void HideEvent() override;

    // Cameras dragged from another widget in the playback tree's format are
    // searched for this window; true when the drop is taken.
    bool IsAcceptedDrag(const QObject* source, const QMimeData* data) const;
    bool DropCameras(const QObject* source, const QMimeData* data);

    // The state machine's two button sets.
    void SetPlayState();
    // The play controls after a state of the remote playback
    // (CPlaybackControlLook).
    void ApplyControlLook(int state);
    void SetStopState(CPlaybackRemoteEvent& event);

signals:
    void SignalPlaybackRemoteEvent(CPlaybackRemoteEvent& event);
    void SignalPlaybackDownLoadEvent(CPlaybackRemoteEvent& event);
    void SignalSelected(int iIndex);
    void SignalSearchSelected(int iIndex);
    void SignalShowTagToolBar(int iIndex);
    void SignalShowDynamicFrame(int iIndex);
    void SignalPlay(int iIndex);
    void SignalPlayStateChanged(int iIndex);
    void SignalEnableAddTag(bool bEnable);
    void SignalSetPlaybackTime(int iIndex, time_t tmPlay);

public slots:
    void OnPlay();
    void OnPause();
    void OnStop();
    void OnFastPlay();
    void OnSlowPlay();
    void OnSingleFrame();
    void OnSelectedThis();
    void OnOpenVoice();
    void OnClearScreen();
    bool isPlayBack() const;
    bool IsVoiceOpen();
    void ChangeVolume(int iVolume);

    // The fisheye expansion's volume button.
    bool IsFishEyePlayback() const override { return true; }
    bool IsFishEyeSoundOpen() override { return IsVoiceOpen(); }
    void OpenFishEyeSound(bool) override { OnOpenVoice(); }
    void SetFishEyeVolume(int volume) override { ChangeVolume(volume); }
    bool IsFishEyePlayingBack() const override { return isPlayBack(); }
    int getMainPort() const;
    QString getOSDText() const;
    void OnPlaybackRemoteEvent(CPlaybackRemoteEvent& event);

    // Tags and the smart search.
    void UpdateTagToolBar();
    void OnOpenTag();
    void OnAddDefaultTag();
    void OnAddCustomTag();
    void OnEditTag();
    void OnAddTag(const QString& name);
    void OnReLoadTag();
    void OnDeleteTag(int row);
    void OnOpenDynamic();
    void OnDrawArea();
    void OnDrawFullScreen();
    void OnAnalysis();
    void OnDynamicPrevious();
    void OnDynamicNext();
    void OnCloseDynamic();
    void TransRectAreaToAnalysisScope();
    void OnSearchAnalysisFinished();

    // Tools of the window.
    void OnDigitalZoom();
    void OnDownLoad();
    void OnSetDownState();
    void OnSnapshot();
    void OnRecord();
    void OnFishEyeStart();
    void OnRightMouseResponse(const QPoint& pos);
    void OnUpdateOSDTime();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The window's remote playback, null when the page holds none for it.
    Kelo7310::CPlaybackRemote* Remote() const;
    // One speed level up or down, of the whole group while in step.
    void ChangeSpeed(bool faster);
    // Leaves the synchronising state text and refreshes title and speed.
    void UnPauseState();
    void ShowSpeedText();
    void UpdateTitleName();
    void RestoreDigitalZoom();
    // Hands the region, the two modes and the render frame's size to the
    // draw callback as one copy; after every change of any of them.
    void PublishOverlay();
    void ResetRegion();
    // The camera's key and name from the window's playback; false when the
    // window has no playback or no camera.
    bool CameraOfPlayback(unsigned& key, QString& name) const;
    // The right on the camera; refused: the camera name and `refusal` as a
    // toast.
    bool VerifyRight(int right, unsigned key, const QString& name, const QString& refusal);
    void WriteOperationLog(const CPlaybackRemoteEvent& event, int type, const char* text, bool clip, unsigned clipKey);
    // The button and its context-menu action alike.
    static void SetEnabled(QToolButton* button, QAction* action, bool enabled);
    // The window's tag (2) or smart-search (1) bar switched on, or off when
    // it was on for this selected window; true when it is on now.
    bool SwitchBar(int kind, QWidget* bar);
    void SetSoundLook(bool open);
    void SetClipLook(bool clipping);
    QToolButton* MakeButton(const char* objectName, int width, const char* icon, const QString& tip);
    // The checks before a tag is added; false after telling why not.
    bool CanAddTag();
    // A tag the device took: the time line, the download and edit dialogs.
    void FollowNewTag(Kelo7310::CPlaybackFile* tag);
    // Previous (false) or next (true) smart-search hit.
    void StepSmartHit(bool next);

    CPlaybackWndPrivate* m_pPrivate = nullptr;
    QToolButton* m_pBtnDownLoad = nullptr;
    QToolButton* m_pBtnSnapshot = nullptr;
    QToolButton* m_pBtnRecord = nullptr;
    QToolButton* m_pBtnVoice = nullptr;
    // Read by Update on core threads.
    std::atomic<unsigned int> m_nId{0};
    QString m_strWndTitle;
    QString m_strGroupName;
    QString m_strCameraName;
    QString m_strStateText;
    QAction* m_pPlayAction = nullptr;
    QAction* m_pPauseAction = nullptr;
    QAction* m_pStopAction = nullptr;
    QAction* m_pSlowAction = nullptr;
    QAction* m_pFastAction = nullptr;
    QAction* m_pFrameAction = nullptr;
    QAction* m_pDigitalZoomAction = nullptr;
    QAction* m_pDownLoadAction = nullptr;
    QAction* m_pSnapshotAction = nullptr;
    QAction* m_pRecordAction = nullptr;
    QAction* m_pVoiceAction = nullptr;
    QAction* m_pFullScreenAction = nullptr;
    CSmartMenu* m_pSmartMenu = nullptr;
    CTagMenu* m_pTagMenu = nullptr;
    QLabel* m_pTitlelabel = nullptr;
    QLabel* m_pTimeLabel = nullptr;
    QLabel* m_pSpeedLabel = nullptr;
    // Read by Update on core threads while SetStream writes them.
    std::atomic<int> m_nStreamLSH{-1};
    std::atomic<int> m_nGroupLSH{-1};
    // The region and the two area modes are GUI-thread state; each change
    // is published to m_overlay, which is all the draw callback reads.
    double m_regionStartX = -1;
    double m_regionStartY = -1;
    double m_regionEndX = -1;
    double m_regionEndY = -1;
    bool m_bDrawArea = false;
    bool m_bFullScreenArea = false;
    bool m_bMousePressed = false;
    bool m_bMouseInVideo = false;
    bool m_bSpeedLabelReady = false;
    double m_dPressX = 0;
    double m_dPressY = 0;
    bool m_bDigitalZoom = false;
    CWidgetTimer* m_pOSDTimer = nullptr;
    bool m_bUserPause = false;
    unsigned int m_nClipStopError = 0;
    // The camera this window marked as in use, -1 when none: every mark is
    // dropped once, also when several stop states follow one start.
    int m_nWorkStateKey = -1;
    CPlaybackOverlay m_overlay;
    // From the start of a smart search until its thread has ended.
    bool m_bSmartSearching = false;
    QPointer<CPlaybackDownLoad> m_pDownLoadDlg;
    QPointer<CPlaybackEditTag> m_pEditTagDlg;
};

#endif
