#ifndef KELO_UI_FISHEYE_CFISHEYESOUND_H
#define KELO_UI_FISHEYE_CFISHEYESOUND_H

// The sound of the play window that opened a fisheye expansion, as the
// dialog's volume button drives it. The live and the playback windows
// implement it, so the fisheye folder includes neither of them.
class CFishEyeSound {
public:
    // True for a playback window, false for a live one: the dialog takes its
    // opener's sound only when the opener is of the kind it was opened for.
    virtual bool IsFishEyePlayback() const = 0;
    virtual bool IsFishEyeSoundOpen() = 0;
    // A live window opens or closes its sound as asked; a playback window
    // switches its sound over.
    virtual void OpenFishEyeSound(bool open) = 0;
    virtual void SetFishEyeVolume(int volume) = 0;
    // A playback window that is playing back; never a live window.
    virtual bool IsFishEyePlayingBack() const = 0;

protected:
    ~CFishEyeSound() = default;
};

#endif
