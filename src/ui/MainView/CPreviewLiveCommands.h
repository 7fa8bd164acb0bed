#ifndef KELO_UI_CPREVIEWLIVECOMMANDS_H
#define KELO_UI_CPREVIEWLIVECOMMANDS_H

#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "Public/CHandle.h"

#include <QObject>

class CInstantPlayback;
class CPreviewPlayBottom;
class IPreviewWndSite;

namespace Kelo7310 {
class CPlayStream;
class CPreviewStream;
}  // namespace Kelo7310

// What the operator does to the camera of one play window from its menu and
// tool bar: snapshot, local recording, sound and volume, time
// synchronisation, the camera's state and configuration pages and the
// fisheye expansion. In playback mode snapshot and sound reach the instant
// playback's decoder. It reads the window's state and reports by signal.
class CPreviewLiveCommands : public QObject {
    Q_OBJECT

public:
    // `window` is read and lent as the parent of toasts and dialogs.
    CPreviewLiveCommands(IPreviewWndSite& window, Kelo7310::CPreviewStream* preview, CPreviewPlayBottom* bar,
                         const CInstantPlayback& playback);
    ~CPreviewLiveCommands() override;

    void Snapshot();
    void LocalRecord();
    bool UiStartLocalRecord(Kelo7310::CHandle<Kelo7310::CStream>& stream);
    bool StopLocalRecord();
    bool IsLocalRecord() const;
    // The instant playback's clip in playback mode, else the local record.
    bool IsRecord() const;
    void VoiceCtrl();
    bool OpenVoice();
    bool CloseVoice();
    bool IsOpenVoice() const;
    bool SetVolume(unsigned short volume);
    unsigned short GetVolume() const;
    void CheckTime();
    void ShowStreamState();
    void ShowStreamConfig();
    void OnFishEyeStart();

signals:
    // The window selects itself, as a click on it does.
    void Clicked();
    // A local recording started or stopped on the operator's word.
    void RecordToggled();

private:
    // The decoder whose sound the commands reach: the instant playback's in
    // playback mode, else the preview's.
    Kelo7310::CPlayStream* CurrentDecoder() const;

    IPreviewWndSite& m_window;
    Kelo7310::CPreviewStream* const m_pPreview;
    CPreviewPlayBottom* const m_pBar;
    const CInstantPlayback& m_playback;
};

#endif
