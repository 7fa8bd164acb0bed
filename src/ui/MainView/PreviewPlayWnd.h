#ifndef KELO_UI_PREVIEWPLAYWND_H
#define KELO_UI_PREVIEWPLAYWND_H

#include "playback/CPlayBackSearch.h"
#include "MainView/CPreviewPlayBottom.h"
#include "InfoMgr/GroupMgr/Group/CGroup.h"
#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "Playback/PlaybackRemote/CPlaybackRemote.h"
#include "PreviewEx/CStreamVoiceIntercom.h"
#include "PreviewEx/Preview/CPreviewStream.h"
#include "Public/CHandle.h"
#include "playback/CBasePreviewPlayFrame.h"
#include "FishEye/CFishEyeSound.h"
#include "MainView/CPreviewInputController.h"
#include "MainView/IPreviewWndSite.h"

#include <QDate>
#include <QPoint>
#include <QString>

#include <memory>
#include <vector>

class CInstantPlayback;
class IMainViewPage;
class CPreviewLiveCommands;
class CPTZControlWnd;
class CSpeedLabel;
class QAction;
class QMenu;
class QStandardItem;

namespace Kelo7310 {
class CPlayStream;
class CPreviewStreamCycle;
}  // namespace Kelo7310

// One play window of the live view: the container makes 64 of them,
// numbers them 0 to 63 and lends them to the live-view pages. It shows the
// live picture of one camera (or, on demand, an instant playback of its
// recordings in the same place) and is where the operator acts on that
// camera. GUI thread only; the core's states arrive as queued signals.
//
// Only the two render frames are native windows: the core draws into them
// by handle, and everything above them stays an ordinary widget.
class CPreviewPlayWnd : public CBasePreviewPlayFrame, public CFishEyeSound, private IPreviewWndSite {
    Q_OBJECT

public:
    // Pictures of the window's scale types.
    enum ScaleType { ScaleFill = -1, Scale4To3 = 1, Scale16To9 = 2 };
    static constexpr int kPtzAutoPan = CPreviewInputController::kPtzAutoPan;
    static constexpr int kWheelPulseMs = CPreviewInputController::kWheelPulseMs;

    // The input's test seams (CPreviewInputController::SetDragHooks).
    using DropSourceHook = CPreviewInputController::DropSourceHook;
    using DragExecHook = CPreviewInputController::DragExecHook;
    static void SetDragHooks(DropSourceHook source, DragExecHook exec);

    CPreviewPlayWnd(int wndNo, QWidget* parent);
    ~CPreviewPlayWnd() override;

    // --- binding -------------------------------------------------------
    void SetMainviewWnd(QWidget* page);
    IMainViewPage* GetMainviewWnd() const { return m_pMainview; }
    void SetPTZWnd(CPTZControlWnd* panel);

    // --- live preview --------------------------------------------------
    bool StartPreview(Kelo7310::CHandle<Kelo7310::CStream>& stream);
    bool StartPreview(QStandardItem* item);
    void StopPreview();
    bool IsPreviewing() const;
    Kelo7310::CHandle<Kelo7310::CStream> GetPreviewStream() const;
    virtual void FilterFunctionByChannelType(Kelo7310::CHandle<Kelo7310::CStream>& stream);
    using CBasePreviewPlayFrame::FilterFunctionByChannelType;
    void SetVoiceTalkState(Kelo7310::CStreamVoiceIntercom::StateType state, unsigned int uStreamLsh) override;
    void SetVoiceTalkStartState() {}
    void SetVoiceTalkStopState() {}

    // --- selection and layout ------------------------------------------
    void SetBorderColor(int color);
    bool IsSelected() const { return m_bSelected; }
    void SetScaleType(int type);
    int GetScaleType() const { return m_iScaleType; }
    void GetStreamSize(int& w, int& h) const;
    void SetPreviewWindowUpdateEnabled(bool enable);
    // Where both render frames sit inside the window.
    QRect GetPictureRect() const { return QRect(m_iRectLeft, m_iRectTop, m_iRectWidth, m_iRectHeight); }

    // --- cycle of the window's own ---------------------------------------
    bool StartGroupCyclePreview(Kelo7310::CHandle<Kelo7310::CGroup> group, int seconds);
    bool StartMultiStreamPreview(std::vector<Kelo7310::CHandle<Kelo7310::CStream>>& streams, int seconds);
    void StopCyclePreview();
    bool IsSingalCyclePreview() const;
    bool IsStreamSingalCyclePreview(Kelo7310::CHandle<Kelo7310::CStream>& stream) const;
    bool PrevCycle();
    bool NextCycle();
    int GetCycleGroupLsh() const;
    // Seconds between two steps of the window's cycle.
    int GetCycleTime() const;
    bool TemporaryPreview(const Kelo7310::CHandle<Kelo7310::CStream>& stream);

    // --- accessors -----------------------------------------------------
    int GetWndNOInMaiview() const { return m_iWndNo; }
    // 1 in playback mode, else 0.
    int GetWndState() const;
    void* GetPreviewWindowHandle() const { return m_hPreviewWnd; }
    void* GetPlaybackWindowHandle() const { return m_hPlaybackWnd; }
    Kelo7310::CPreviewStream* GetPreview() const { return m_pPreview; }
    bool IsEnableSnapshot() const;
    bool IsEnableRecord() const;
    CPlayBackSearch* GetPlaybackPtr() const;
    CPreviewPlayBottom* GetToolBar() const { return m_pPlayBottom; }
    QFrame* GetPreviewFrame() const { return m_pPreviewFrame; }
    QFrame* GetPlaybackFrame() const { return m_pPlaybackFrame; }
    QMenu* GetPreviewMenu() const { return m_pPreviewMenu; }
    QMenu* GetPlaybackMenu() const;
    // The live-menu actions in menu order, the fisheye action last.
    QList<QAction*> LiveActions() const;
    bool IsPreviewFrameUpdating() const;

    // --- PTZ, zoom and input (mouse and keys: CPreviewInputController) ------
    void PTZControl(int command, int stop, int speed);
    void PTZControlByMouse(int command);
    int MouseEventToPtzCommand(QMouseEvent* event);
    void SetPTZMouse(int command);
    void ConnectPtzControl(bool bind);
    void SetPTZOpen(bool open);
    void SetZoomOpen(bool open);
    void CloseEZoom() { SetZoomOpen(false); }
    bool IsZoomOpen() const;
    int DrawRectWithOpenGL();
    // The rectangle being drawn, in the live frame's coordinates.
    QRect GetDrawnRect() const;

    // --- live commands (CPreviewLiveCommands) ----------------------------
    bool UiStartLocalRecord(Kelo7310::CHandle<Kelo7310::CStream>& stream);
    bool StopLocalRecord();
    void Record();
    bool IsLocalRecord() const;
    bool IsRecord() const;
    bool OpenVoice();
    bool CloseVoice();
    bool IsOpenVoice() const;
    bool SetVolume(unsigned short volume);
    unsigned short GetVolume() const;

    // The fisheye expansion's volume button.
    bool IsFishEyePlayback() const override { return false; }
    bool IsFishEyeSoundOpen() override { return IsOpenVoice(); }
    void OpenFishEyeSound(bool open) override;
    void SetFishEyeVolume(int volume) override;
    bool IsFishEyePlayingBack() const override { return false; }

    // --- instant playback (CInstantPlayback) -----------------------------
    void PlayStateChanged(CPreviewPlayBottom::State state);
    void RecordPlaybackStartTime();
    void PlaybackFromStartTime();
    bool StartPlayBack(long time);
    void StopPlayback();
    bool IsPlaybacking() const;
    QDate GetSearchDate() const;
    bool IsDownloadTag() const;
    int GetPlaySpeed() const;
    static QString GetSpeedSting(int level);

signals:
    void PreviewStartSig(unsigned int uStreamLsh);
    void PreviewStopSig(unsigned int uStreamLsh);
    void LocalRecordSignal();
    void DoubleClickedSignal();
    void SwitchToPlayBack();
    void SignalOpenEZoom();
    void SignalStartCheckRemoteFile();
    void SignalResetCalenderStatus();
    void SignalDragGroupPreview(unsigned int uGroupLsh);
    void SignalPreviewWndEnableUpdate(int bEnable);
    void SignalShowMessage(const QString& strTitle, const QString& strInfo);
    void SignalCloseDownload();

public slots:
    void StopPreviewSlot();
    void UpdatePreviewState(Kelo7310::CPreviewStream::StateType statePlay, unsigned int uStreamLsh);
    void SingleClick();
    void ChildWndClicked();
    void OnPreviewWndEnableUpdate(int bEnable);
    void OnShowMessage(const QString& strTitle, const QString& strInfo);
    // PTZ and zoom.
    void ShowPTZ();
    void EZoom();
    // Menus and live commands.
    void ShowMenu(const QPoint& pos);
    void Snapshot();
    void LocalRecord();
    void VoiceCtrl();
    void CheckTime();
    void ShowStreamState();
    void ShowStreamConfig();
    void OnFishEyeStart();
    // Instant playback; the switch between the frames stays here.
    void SwitchState();
    void PlaybackStartPlay();
    void PlaybackStopPlay();
    void PlaybackFast();
    void PlaybackSlow();
    void PlaybackFrame();
    void PlaybackSnapshot();
    void PlaybackRecord();
    void PlaybackVoiceCtrl();
    void OnSlotQuickAddTag();
    void OnSlotCustomAddTag();
    void OnSlotSaveTag(const QString& str);
    void OnSlotDownLoadTag();
    void OnUpdateDownLoadTag();
    void OnCloseDownload();
    void UpdatePlaybackState(Kelo7310::CPlaybackRemote::StateType statePlay, REMOTE_PLAYBACK_DATA struData,
                             unsigned int uStreamLsh);
    void OnSlotUpdateSwitchFile();
    void UpdatePlaybackTime();
    void CheckPlaybackVedioSpace();

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    // What the parts read of the window and ask of its page and container.
    IPreviewWndSite& Site() { return *this; }
    QWidget* SiteWidget() override { return this; }
    void* SiteDrawUser() override { return this; }
    bool SitePreviewing() const override { return IsPreviewing(); }
    int SiteState() const override { return GetWndState(); }
    bool SiteSelected() const override { return IsSelected(); }
    int SiteNumber() const override { return GetWndNOInMaiview(); }
    QRect SitePictureRect() const override { return GetPictureRect(); }
    QFrame* SitePlaybackFrame() const override { return GetPlaybackFrame(); }
    void* SitePlaybackHandle() const override { return GetPlaybackWindowHandle(); }
    bool IsPlayWnd(const QObject* source) const override;
    QWidget* SitePage() const override;
    bool IsSelectedOnPage() const override;
    bool IsFullPlayAreaOnPage() const override;
    Kelo7310::CHandle<Kelo7310::CStream> PageStream(int groupRow, int cameraRow) const override;
    Kelo7310::CHandle<Kelo7310::CGroup> PageGroup(int groupRow) const override;
    bool StartOnPage(Kelo7310::CHandle<Kelo7310::CStream> stream) override;
    void ShowSnapshotOnPage(QString& path) override;
    void ShowStreamStateOnPage(const Kelo7310::CHandle<Kelo7310::CStream>& stream) override;
    bool PageSharesFrameWithStreamConfig() const override;
    bool PageFullScreen() const override;
    void TogglePageFullScreen() override;
    void UpdatePageBottom() override;
    void SetPageTimeSlider(time_t time) override;
    QPoint PtzPanelPos() override;
    bool ExchangeWith(int from) override;
    bool IsStreamRecorded(const Kelo7310::CHandle<Kelo7310::CStream>& stream) override;
    void StopStreamRecorded(const Kelo7310::CHandle<Kelo7310::CStream>& stream) override;

    // The click's selection; `reportRefusal` false when the click itself
    // goes on to a PTZ start that reports a missing right.
    void SelectByClick(bool reportRefusal);
    void CreatePreviewMenu();
    void ConnectToolBar();
    void InitUi();
    void StopAllWhenStopPreview();
    void SetStartPreviewState(Kelo7310::CHandle<Kelo7310::CStream>& stream);
    void SetStopPreivewState(Kelo7310::CHandle<Kelo7310::CStream>& stream, unsigned int uStreamLsh);
    void SetViewWindowSize(int w, int h);
    // The sound button's and sound action's look for an open or closed sound.
    void SetSoundLook(bool open);
    void SetLiveActionsEnabled(bool enabled);
    QAction* FishEyeAction() const;
    // The page's answers, safe while no page holds the window.
    bool PageRunsMultiCycle() const;
    bool ContainerSavedState() const;
    QString StreamName(const Kelo7310::CHandle<Kelo7310::CStream>& stream) const;

    const int m_iWndNo;
    IMainViewPage* m_pMainview = nullptr;
    // The same page as a widget, for the site and the search link's life.
    QWidget* m_pPageWidget = nullptr;
    QMetaObject::Connection m_pageSearchLink;
    Kelo7310::CPreviewStream* m_pPreview = nullptr;
    QFrame* m_pPreviewFrame = nullptr;
    QFrame* m_pPlaybackFrame = nullptr;
    QFrame* m_pCurrentFrame = nullptr;
    void* m_hPreviewWnd = nullptr;
    void* m_hPlaybackWnd = nullptr;
    CPreviewPlayBottom* m_pPlayBottom = nullptr;
    CSpeedLabel* m_pSpeedLabel = nullptr;
    QMenu* m_pPreviewMenu = nullptr;
    QAction* m_pActSnapshot = nullptr;
    QAction* m_pActRecord = nullptr;
    QAction* m_pActPTZ = nullptr;
    QAction* m_pActZoom = nullptr;
    QAction* m_pActStreamState = nullptr;
    QAction* m_pActStreamConfig = nullptr;
    QAction* m_pActCheckTime = nullptr;
    QAction* m_pActVoice = nullptr;
    QAction* m_pActStopPreview = nullptr;
    QAction* m_pActPlayback = nullptr;
    bool m_bSelected = false;
    int m_iBorderX = 1;
    int m_iBorderY = 1;
    int m_iRectWidth = 0;
    int m_iRectHeight = 0;
    int m_iRectLeft = 0;
    int m_iRectTop = 0;
    int m_iScaleType = ScaleFill;
    std::unique_ptr<Kelo7310::CPreviewStreamCycle> m_pCycle;
    // Made once the tool bar and the frames stand; they live as long as the
    // window, the playback ending before its preview's cycle.
    std::unique_ptr<CPreviewInputController> m_pInput;
    std::unique_ptr<CInstantPlayback> m_pPlayback;
    std::unique_ptr<CPreviewLiveCommands> m_pCommands;
};

// The decoder's draw callback: `user` is the window whose rectangle is drawn.
void DrawFun3D(int port, void* dc, void* user);

#endif
