#ifndef KELO_UI_PLAYBACK_CPLAYBACKWNDTOOLS_H
#define KELO_UI_PLAYBACK_CPLAYBACKWNDTOOLS_H

#include <QObject>
#include <QPointer>
#include <QString>

#include "Public/CPlaybackRemoteEvent.h"
#include "playback/CPlaybackWndLook.h"

class CErrorInfoMgr;
class FishEyeDialog;
class CPlaybackDownLoad;
class CPlaybackWndState;
class QWidget;

namespace Kelo7310 {
class CLocalLogMgr;
class CPlaybackFile;
class CUserMgr;
}  // namespace Kelo7310

// The tools of a playback window over what it plays: snapshot, clip,
// download dialog, fisheye expansion and the context menu, each behind the
// operator's right on the camera and the disk-space check; and the
// operation log of what the playback did. Reports to its window by signal.
// GUI thread only.
class CPlaybackWndTools : public QObject {
    Q_OBJECT

public:
    // `window` parents the tools' dialogs, menus and toasts; `banner` is its
    // control banner, which the fisheye expansion steers.
    CPlaybackWndTools(CPlaybackWndState& state, const CPlaybackWndLook::Widgets& look, QWidget* window, QObject* banner,
                      Kelo7310::CUserMgr* users, Kelo7310::CLocalLogMgr* logs, CErrorInfoMgr* errors);

    CPlaybackDownLoad* DownLoadDlg() const;

    void Snapshot();
    // Starts or stops the clip.
    void Record();
    void DownLoad();
    // The window lost its playback: a download stops and the dialog empties.
    void ResetDownload();
    void ListsReplaced();
    void InsertTag(Kelo7310::CPlaybackFile* tag);
    void DeleteTag(int row);
    void StartFishEye();
    void ShowMenu(int sensitivity);
    // On every on-screen-time tick: a clip ends when the disk runs short.
    void CheckClipSpace();
    // A clip ended: why, when the disk ended it.
    void ReportClipStop();
    void ReportClipFailed();
    void WriteOperationLog(const qKelo7310::CPlaybackRemoteEvent& event, int type, const char* text, bool clip,
                           unsigned clipKey);

signals:
    void SignalSelectThis();
    void SignalBeginDownLoad();
    // The fisheye expansion is about to run: the window hands it its
    // playback states while it is open.
    void SignalFishEyeOpened(FishEyeDialog* dialog);

private:
    // The camera's key and name from the window's playback; false when the
    // window has no playback or no camera.
    bool CameraOfPlayback(unsigned& key, QString& name) const;
    // The right on the camera; refused: the camera name and `refusal` as a
    // toast.
    bool VerifyRight(int right, unsigned key, const QString& name, const QString& refusal);
    // The space check's error as toast and event row; true when there is
    // room.
    bool ReportSpace(int code);
    unsigned CurrentUser() const;

    CPlaybackWndState& m_state;
    CPlaybackWndLook::Widgets m_look;
    QWidget* m_window = nullptr;
    QObject* m_banner = nullptr;
    Kelo7310::CUserMgr* m_users = nullptr;
    Kelo7310::CLocalLogMgr* m_logs = nullptr;
    CErrorInfoMgr* m_errors = nullptr;
    unsigned int m_nClipStopError = 0;
    QPointer<CPlaybackDownLoad> m_pDownLoadDlg;
};

#endif
