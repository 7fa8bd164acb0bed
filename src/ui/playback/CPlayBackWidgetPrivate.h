#ifndef KELO_UI_PLAYBACK_CPLAYBACKWIDGETPRIVATE_H
#define KELO_UI_PLAYBACK_CPLAYBACKWIDGETPRIVATE_H

#include <QList>
#include <QMap>
#include <QVector>

#include <ctime>
#include <mutex>
#include <string>
#include <vector>

#include "Public/CPlaybackRemoteEvent.h"
#include "Public/TimeLine/CDateTimePair.h"
#include "playback/IPlaybackPageWindows.h"

class CInterfaceSplitManager;
class CMultiTimeSlider;
class CPlayBackWidget;
class CPlaybackTagToolBar;
class CPlaybackWnd;
class CSlider;
class CVolumeButton;
class QCheckBox;
class QFrame;
class QToolButton;

namespace Kelo7310 {
class CPlaybackFile;
class CPlaybackRemote;
class SynPlaybackRemote;
}  // namespace Kelo7310

// The remote playback page's data: what every window, the search thread and
// the download dialogs share, each per-window member keyed by window number.
//
// Threads: all of it belongs to the GUI thread except the remote playbacks'
// map, which the windows' observers read on core threads through
// GetPlaybackRemoteEvent. Every change of that map is made under m_mutex; a
// window stops observing its remote playback, and the playback leaves the
// map under the lock, before it is deleted, so an observer that holds the
// mutex never sees a half-deleted playback, and no playback's own lock is
// taken under the mutex by the GUI thread. GUI-thread reads of the map take
// no lock: only the GUI thread writes it.
class CPlayBackWidgetPrivate {
public:
    static constexpr int kWindowCount = 16;

    CPlayBackWidgetPrivate();
    // The remote playbacks are not deleted here: Clear, which the page runs
    // when it closes, does that after every window stopped observing.
    ~CPlayBackWidgetPrivate() = default;
    CPlayBackWidgetPrivate(const CPlayBackWidgetPrivate&) = delete;
    CPlayBackWidgetPrivate& operator=(const CPlayBackWidgetPrivate&) = delete;

    // Forgets every window's playback, results and bar; the selection, the
    // search filters and the windows stay.
    void Clear();
    // Drops one window's search results; its playback and bar stay.
    void ClearOne(int window);
    // The only way a window gets a remote playback (owned from then on); an
    // old one is stopped, the window reset and the old one deleted.
    void SetPlaybackRemote(int window, Kelo7310::CPlaybackRemote* remote);

    void SetSelectWnd(int window);
    // For a window's observer, on whatever thread its playback notifies.
    qKelo7310::CPlaybackRemoteEvent GetPlaybackRemoteEvent(int window, unsigned groupKey, unsigned streamKey);
    void ShowErrorCode(int window);
    bool IsSupportTag(int window);
    bool IsSupportSmart(int window);
    void SetVoiceEnable(unsigned window, bool enable);
    void SetVoiceState(unsigned window, bool open);
    bool IsSyncPlayback();
    bool SyncNormal();
    // Whether the current user may play back the remote playback's camera;
    // a playback without a camera may not be played.
    bool MayPlayBack(Kelo7310::CPlaybackRemote& remote) const;
    // Moves the synchronous group to `time`, leaving as they are, without a
    // word, the windows whose camera the current user may not play back:
    // seeking a stopped window starts it, and the group keeps the windows
    // an earlier user's search put in. The group's own result.
    bool SetSyncPlaybackTime(long time);

    // The window's remote playback, null when none (GUI thread).
    Kelo7310::CPlaybackRemote* GetPlaybackRemote(int window) const;
    // Whether the window's remote playback holds a play handle.
    bool IsPlaying(int window) const;
    bool IsDownloading(int window) const;
    // The selected window, null when none.
    CPlaybackWnd* SelectedWnd() const;
    int ToolBarType(int window) const { return m_mapToolBarType.value(window, 0); }
    static void DeleteTakenOut(const QList<Kelo7310::CPlaybackRemote*>& remotes);

    CPlayBackWidget* m_pPlayBackWidget = nullptr;
    // The page's windows as the data reaches them; set with the page.
    IPlaybackPageWindows* m_pWindows = nullptr;
    time_t m_tmSearchStart;
    time_t m_tmSearchEnd;
    int m_iRecordType = 255;
    int m_iLockType = 255;
    std::string m_strCardNo;
    CMultiTimeSlider* m_pMultiTimeSlider = nullptr;
    Kelo7310::SynPlaybackRemote* m_pSynPlayback = nullptr;
    CVolumeButton* m_pVolumeBtn = nullptr;
    QToolButton* m_pFullScreenBtn = nullptr;
    QCheckBox* m_pSynchronousChkBox = nullptr;
    CInterfaceSplitManager* m_pSplitManager = nullptr;
    QMap<unsigned, std::vector<Kelo7310::CPlaybackFile*>> m_mapRecordFiles;
    QMap<unsigned, std::vector<Kelo7310::CPlaybackFile*>> m_mapSmartFiles;
    QMap<unsigned, std::vector<Kelo7310::CPlaybackFile*>> m_mapTagFiles;
    QMap<unsigned, QList<CDateTimePair>> m_mapRecordTimes;
    QMap<unsigned, QList<CDateTimePair>> m_mapSmartTimes;
    QMap<unsigned, QList<CDateTimePair>> m_mapTagTimes;
    QVector<CPlaybackWnd*> m_vecPlaybackWnd;
    QMap<unsigned, Kelo7310::CPlaybackRemote*> m_mapPlaybackRemote;
    int m_iSearchWndCount = 0;
    QFrame* m_pDynamicFrame = nullptr;
    CPlaybackTagToolBar* m_pTagToolBar = nullptr;
    QMap<int, int> m_mapToolBarType;
    int m_iSensitivity = 1;
    QToolButton* m_pDrawAreaBtn = nullptr;
    QToolButton* m_pAllAreaBtn = nullptr;
    QToolButton* m_pClearAreaBtn = nullptr;
    CSlider* m_pSensitivitySlider = nullptr;
    QToolButton* m_pAnalysisBtn = nullptr;
    QToolButton* m_pPrevEventBtn = nullptr;
    QToolButton* m_pNextEventBtn = nullptr;
    QToolButton* m_pCloseAnalysisBtn = nullptr;
    int m_iSelectWnd = -1;
    int m_iSearchFirstWnd = 0;
    // A standard lock, so that the race checker follows the hand-over.
    std::mutex m_mutex;
};

#endif
