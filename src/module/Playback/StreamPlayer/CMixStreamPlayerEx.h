#ifndef KELO_MODULE_PLAYBACK_STREAMPLAYER_CMIXSTREAMPLAYEREX_H
#define KELO_MODULE_PLAYBACK_STREAMPLAYER_CMIXSTREAMPLAYEREX_H

#include <atomic>
#include <memory>
#include <vector>

#include "Playback/StreamPlayer/CMixStreamPlayerParam.h"
#include "Playback/StreamPlayer/CMixStreamPlayerParamEx.h"
#include "Playback/StreamPlayer/CStreamPlayer.h"

namespace Kelo7310 {

// Plays one camera's recordings as a single time line made of the device's
// own files and the files a storage server recorded for it, choosing for
// each moment which list to play from: the one that holds the moment (both:
// the PlaybackPriority option decides), else the one whose next file
// begins first. A list with nothing left at or after a moment stays out of
// play until the next start or seek.
class CMixStreamPlayerEx : public CStreamPlayer {
public:
    explicit CMixStreamPlayerEx(bool keepFileRecords);
    ~CMixStreamPlayerEx() override;

    // Both lists belong to the caller and must outlive the playback.
    bool SetPlaybackFiles(const std::vector<CPlaybackFile*>& deviceFiles, const std::vector<CPlaybackFile*>& nvrFiles);

    using CStreamPlayer::StartPlayback;
    bool StartPlayback(long time) override;
    void StopPlayback(bool exception) override;
    bool IsPlayback() const override;
    bool SetPlaybackTime(long time) override;
    // The trimmed copy in play.
    CPlaybackFile* GetCurPlayFile() override;

protected:
    bool LocateFileAndPlay(long time) override;
    bool GetStreamAndPlayFile(const std::shared_ptr<CPlaybackFile>& file) override;
    bool Run() override;
    void ClearIndexes() override;

private:
    std::vector<CPlaybackFile*> m_vecNVRFiles;
    std::atomic<int> m_iNVRIndex{-1};
    bool m_bNVRFirst = false;
};

}  // namespace Kelo7310

#endif
