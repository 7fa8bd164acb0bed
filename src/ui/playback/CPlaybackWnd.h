#ifndef KELO_UI_PLAYBACK_CPLAYBACKWND_H
#define KELO_UI_PLAYBACK_CPLAYBACKWND_H

#include <QString>
#include <QVector>

#include <ctime>
#include <memory>

#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "Public/CHandle.h"
#include "Public/CObserver.h"
#include "Public/CPlaybackRemoteEvent.h"
#include "playback/CPlaybackOverlay.h"
#include "playback/CPlayerFrame.h"
#include "playback/CPlaybackWndLook.h"
#include "playback/CPlaybackWndState.h"
#include "FishEye/CFishEyeSound.h"

class CPlayBackWidgetPrivate;
class CPlaybackDownLoad;
class CPlaybackEditTag;
class CPlaybackWndArea;
class CPlaybackWndPlayer;
class CPlaybackWndTags;
class CPlaybackWndTools;
class CSmartMenu;
class CTagMenu;
class QAction;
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
    CPlaybackWnd(CPlayBackWidgetPrivate* pPrivate, QWidget* parent);
    ~CPlaybackWnd() override;

    // The player library calls it on its display thread for every picture,
    // with the window as its user value.
    static void DrawCallback(int port, void* context, void* user);
    void DrawRectWithOpenGL() const;

    // Also draws the unselected border.
    void setObjectName(const QString& name);
    void SetId(unsigned int nId);
    unsigned int GetId() const { return m_state.m_id.load(); }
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
    QString StateText() const { return m_state.m_stateText; }
    QToolButton* Button(const char* objectName) const;
    QAction* PlayAction() const { return m_look->W().playAction; }
    QAction* PauseAction() const { return m_look->W().pauseAction; }
    QAction* StopAction() const { return m_look->W().stopAction; }
    QAction* FastAction() const { return m_look->W().fastAction; }
    QAction* SlowAction() const { return m_look->W().slowAction; }
    QAction* FrameAction() const { return m_look->W().frameAction; }
    QAction* SnapshotAction() const { return m_look->W().snapshotAction; }
    QAction* VoiceAction() const { return m_look->W().voiceAction; }
    QAction* RecordAction() const { return m_look->W().recordAction; }
    QAction* DigitalZoomAction() const { return m_look->W().zoomAction; }
    QAction* DownLoadAction() const { return m_look->W().downloadAction; }
    CTagMenu* TagMenu() const { return m_look->W().tagMenu; }
    CSmartMenu* SmartMenu() const { return m_look->W().smartMenu; }
    bool IsOSDTimerActive() const;
    bool IsDigitalZoom() const;
    QString OSDTimeText() const;
    // What the draw callback draws over the next frame.
    CPlaybackOverlay::View OverlayView() const;
    // The render frame the player draws into.
    QWidget* RenderFrame() const { return m_pVideoWidget; }
    CPlaybackDownLoad* DownLoadDlg() const;
    CPlaybackEditTag* EditTagDlg() const;
    bool IsDrawArea() const;
    bool IsFullScreenArea() const;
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
    Kelo7310::CPlaybackRemote* Remote() const;
    // One speed level up or down, of the whole group while in step.
    void ChangeSpeed(bool faster);
    // Leaves the synchronising state text and refreshes title and speed.
    void UnPauseState();
    void ShowSpeedText();
    void UpdateTitleName();
    // Lays the title out again after its text changed; a title of more or
    // fewer lines moves the video.
    void FitTitle();
    void WireControls(CPlayBackWidgetPrivate* pPrivate);

    CPlaybackWndState m_state;
    // The window's modes; each asks for the window's selection by signal.
    std::unique_ptr<CPlaybackWndLook> m_look;
    std::unique_ptr<CPlaybackWndPlayer> m_player;
    std::unique_ptr<CPlaybackWndArea> m_area;
    std::unique_ptr<CPlaybackWndTags> m_tags;
    std::unique_ptr<CPlaybackWndTools> m_tools;
    CWidgetTimer* m_pOSDTimer = nullptr;
    bool m_bSpeedLabelReady = false;
    // The title bar's height the video was last placed under.
    int m_titleHeight = CPlaybackWndLook::kTitleHeight;
    // The camera this window marked as in use, -1 when none: every mark is
    // dropped once, also when several stop states follow one start.
    int m_nWorkStateKey = -1;
};

#endif
