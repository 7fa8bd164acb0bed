#ifndef KELO_UI_CINSTANTPLAYBACK_H
#define KELO_UI_CINSTANTPLAYBACK_H

#include "Playback/PlaybackRemote/CPlaybackRemote.h"
#include "playback/CPlayBackSearch.h"

#include <QDate>
#include <QObject>
#include <QString>

#include <ctime>
#include <memory>
#include <string>

class CPreviewPlayBottom;
class IPreviewWndSite;
class CRemoteSearchDownLoad;
class CWidgetTimer;
class QAction;
class QMenu;

namespace Kelo7310 {
class CPreviewStream;
}  // namespace Kelo7310

// The instant playback of one play window: the recordings of the window's
// camera played back in the window's second render frame, with its play
// controls, tags, tag download, clips and speed. It owns the window's
// playback search and playback menu; the window keeps the switch between
// the two frames. It reads the window's state and reports what the window
// must do by signal.
class CInstantPlayback : public QObject {
    Q_OBJECT

public:
    // `window` is read and lent as the parent of menus, toasts and dialogs,
    // never steered.
    CInstantPlayback(IPreviewWndSite& window, Kelo7310::CPreviewStream* preview, CPreviewPlayBottom* bar);
    ~CInstantPlayback() override;

    CPlayBackSearch* Search() const { return m_pSearch.get(); }
    Kelo7310::CPlaybackRemote* Remote() const;
    QMenu* Menu() const { return m_pMenu; }

    void RecordPlaybackStartTime();
    void PlaybackFromStartTime();
    bool StartPlayBack(long time);
    void StopPlayback();
    bool IsPlaybacking() const;
    QDate GetSearchDate() const;
    bool IsDownloadTag() const;
    int GetPlaySpeed() const;
    static QString SpeedText(int level);
    // The tag actions of a camera whose device downloads tags or not.
    void SetTagActionsVisible(bool visible);
    // The controls of a stopped playback, without logging a stop.
    void ResetToStopped();
    // The download dialog stops and hides with the live picture, and lets
    // go of the playback before its window goes.
    void HideDownload();
    void DetachDownload();

public slots:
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

signals:
    // The window selects itself, as a click on it does.
    void Clicked();
    // The menu's way back to the live picture.
    void SwitchRequested();
    void SpeedTextChanged(const QString& text);

private:
    void CreateMenu();
    void SetPlayButtonLook(bool playing);
    void SetPlayingPresentation();
    void SetStopPlaybackState(const Kelo7310::CHandle<Kelo7310::CStream>& stream, bool log);
    // The play controls after a state of the playback (CPlaybackControlLook).
    void ApplyPlaybackLook(int state);
    void SetPlaybackRecordLook(bool recording);
    void SetPlaybackSoundLook(bool open);
    bool RefuseTagWhileDownloading();
    void InsertTag(const std::string& name);
    bool IsSelectedOnPage() const;

    IPreviewWndSite& m_window;
    Kelo7310::CPreviewStream* const m_pPreview;
    CPreviewPlayBottom* const m_pBar;
    std::unique_ptr<CPlayBackSearch> m_pSearch;
    QMenu* m_pMenu = nullptr;
    QAction* m_pActStart = nullptr;
    QAction* m_pActStop = nullptr;
    QAction* m_pActFast = nullptr;
    QAction* m_pActSlow = nullptr;
    QAction* m_pActFrame = nullptr;
    QAction* m_pActQuickTag = nullptr;
    QAction* m_pActCustomTag = nullptr;
    QAction* m_pActDownLoadTag = nullptr;
    QAction* m_pActSnapshot = nullptr;
    QAction* m_pActRecord = nullptr;
    QAction* m_pActVoice = nullptr;
    QAction* m_pActPreview = nullptr;
    int m_iLastPlaybackState = 5;
    time_t m_tPlaybackStartTime = 0;
    CRemoteSearchDownLoad* m_pDownloadDlg = nullptr;
    bool m_bDownloadTag = false;
    CWidgetTimer* m_pDiskTimer = nullptr;
    CWidgetTimer* m_pTimeTimer = nullptr;
    int m_iClipDiskError = 0;
};

#endif
