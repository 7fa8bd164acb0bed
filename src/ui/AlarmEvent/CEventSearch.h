#ifndef KELO_UI_ALARMEVENT_CEVENTSEARCH_H
#define KELO_UI_ALARMEVENT_CEVENTSEARCH_H

#include <QList>
#include <QModelIndex>
#include <QRect>
#include <QString>
#include <QVector>

#include <ctime>
#include <memory>
#include <vector>

#include "AlarmEvent/CEventSearchThread.h"
#include "CBaseFrame.h"
#include "InfoMgr/DeviceMgr/Device/CAlarmIn.h"
#include "InfoMgr/DeviceMgr/Device/CDevice.h"
#include "InfoMgr/GroupMgr/Group/CGroup.h"
#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "Playback/PlaybackEvent/CPlaybackEvent.h"
#include "Public/CHandle.h"
#include "Public/CObserver.h"
#include "Public/Table/CTreeViewItem.h"
#include "Public/TimeLine/CDateTimePair.h"

class CAlarmInputModel;
class CEventPlaybackPlayWnd;
class CGroupModel;
class CPlayWndGroup;
class GroupComboModel;
class QStandardItem;
class StreamComboModel;

namespace KeloUiForMac {
class Ui_CEventSearchClass;
}  // namespace KeloUiForMac

class CWidgetTimer;

// The event search page (page type 4): a day's motion recordings of one
// camera, or the recordings one alarm input triggered, searched on the
// device, listed, marked on the time line and played in step in four
// windows. The page owns the event playback object and the search thread;
// the windows and their download dialogs work on the same object, window n
// on slot n, while only the page searches, prepares the slots and starts,
// pauses, moves or stops playback.
//
// GUI thread only, except Update(), which the observed device calls on its
// own threads and which only posts an event to the page.
class CEventSearch : public CBaseFrame, public Kelo7310::CObserver {
    Q_OBJECT

public:
    enum EventSearchType { SearchNone = 0, SearchCamera = 1, SearchAlarmInput = 2 };
    // The control states of the play bar.
    enum ControlState {
        ControlsEmpty,
        ControlsPrepared,
        ControlsPlaying,
        ControlsPlayingNormal,
        ControlsPaused,
        ControlsSingleFrame,
        ControlsStopped,
    };
    static constexpr int kUpdateEventType = 1100;
    static constexpr int kSpaceEventType = 1107;
    static constexpr int kTickMs = 500;
    // The playback module's code for a time that no found recording covers.
    static constexpr unsigned kNoRecordingAtTime = 16;

    explicit CEventSearch(QWidget* parent = nullptr);
    ~CEventSearch() override;

    int GetType() override;
    bool IsClose() override;
    bool IsEnableSwitch() override;
    void OnUpdate() override;
    void OnClose() override;
    void StopWorking() override;
    void Update() override;

    void SetEventSearchType(EventSearchType type);
    void Reset();
    void Clear();
    void ReParseChannelPermisson();
    void StopAllDownLoad();
    bool StopPlayback();
    void SetStopState();
    bool IsFullScreen() const { return m_bFullScreen; }

    // The screen that shows a widget whose global geometry is `widget`: the
    // one holding its centre, else the one it overlaps most, else the first.
    static QRect ScreenOfWidget(const QRect& widget, const QVector<QRect>& screens);

    KeloUiForMac::Ui_CEventSearchClass* Form() const { return ui.get(); }
    Kelo7310::CPlaybackEvent* PlaybackEvent() { return &m_playbackEvent; }
    CEventSearchThread* SearchThread() { return &m_searchThread; }
    const std::vector<CEventPlaybackPlayWnd*>& PlayWindows() const { return m_vecPlayWnd; }
    const std::vector<unsigned int>& PlayChannels() const { return m_vecPlayChannel; }
    const std::vector<unsigned int>& PermitChannels() const { return m_vecPermitChannel; }
    CPlayWndGroup* PlayWndGroup() const { return m_pPlayWndGroup; }
    CWidgetTimer* UpdateTimer() const { return m_pUpdateTimer; }
    EventSearchType SearchType() const { return m_eSearchType; }
    bool ChannelAvailable() const { return m_bChannelAvailable; }
    int FocusWnd() const { return m_nFocusWnd; }

public slots:
    void OnEventSearchTypeChanged(bool on);
    void GroupComboSelected(int row);
    void OnStartTimeChanged(const QDateTime& time);
    void OnSearchEvent();
    void OnSetInfoToView(QList<CTreeViewItem*> rows, int end, int total);
    void OnSetTimeToView(QList<CDateTimePair> spans);
    void OnSearchError(const QString& text);
    void OnCancelEventSearch();
    void OnRowsRemoved(const QModelIndex& parent, int first, int last);
    void OnAlarmRemoved();

    void OnDoubleClicked(const QModelIndex& index);
    void OnStartPlayback(time_t time);
    void OnPlay();
    void OnPause();
    void OnStepPlay();
    void OnStopAll();
    void OnMultiple(int tick);
    void ShowErrorCode();
    void OnUpdateTime();
    void EnterTimeSliderArea();
    void LeaveTimeSliderArea();
    void OnClickPlayWnd(int id);
    void OnVoiceEnableChanded(int id, bool enable);
    void OnVoiceStateChanged(int id, bool open);
    void OnOpenVoice(bool open);
    void OnVolumeChanged(int value);
    void OnDoubleClicked(int id);
    void OnFullScreenCtrl();
    void OnFullScreen();
    void ExitFullScreen();
    // The system options announce a changed display scale of play windows.
    void OnDisplayScaleChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void customEvent(QEvent* event) override;

private:
    void SetControlState(ControlState state);
    void WriteLog(int type, const QString& text) const;
    void Notice(const QString& text);
    void ResourceCheck();
    // The device of the last search, no longer watched.
    void ForgetDevice();
    static int DisplayScale();
    static long NowSeconds();

    std::unique_ptr<KeloUiForMac::Ui_CEventSearchClass> ui;
    EventSearchType m_eSearchType = SearchNone;
    CGroupModel* m_pGroupModel = nullptr;
    GroupComboModel* m_pGroupComboModel = nullptr;
    StreamComboModel* m_pStreamComboModel = nullptr;
    CAlarmInputModel* m_pAlarmInputModel = nullptr;
    // Declared before the playback object it searches; the destructor stops
    // it before the object goes.
    CEventSearchThread m_searchThread;
    Kelo7310::CPlaybackEvent m_playbackEvent;
    std::vector<CEventPlaybackPlayWnd*> m_vecPlayWnd;
    std::vector<void*> m_vecPlayWndId;
    std::vector<unsigned int> m_vecPlayChannel;
    std::vector<unsigned int> m_vecPermitChannel;
    QStandardItem* m_pStreamItem = nullptr;
    CWidgetTimer* m_pUpdateTimer = nullptr;
    CPlayWndGroup* m_pPlayWndGroup = nullptr;
    int m_nFocusWnd = 0;
    unsigned int m_nGroupLSH = static_cast<unsigned int>(-1);
    unsigned int m_nStreamLSH = static_cast<unsigned int>(-1);
    Kelo7310::CHandle<Kelo7310::CStream> m_hStream;
    Kelo7310::CHandle<Kelo7310::CAlarmIn> m_hAlarmIn;
    Kelo7310::CHandle<Kelo7310::CDevice> m_hDevice;
    Kelo7310::CHandle<Kelo7310::CGroup> m_hGroup;
    QWidget* m_pFullScreenParent = nullptr;
    bool m_bFullScreen = false;
    bool m_bChannelAvailable = false;
};

#endif
