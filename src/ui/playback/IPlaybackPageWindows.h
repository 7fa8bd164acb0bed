#ifndef KELO_UI_PLAYBACK_IPLAYBACKPAGEWINDOWS_H
#define KELO_UI_PLAYBACK_IPLAYBACKPAGEWINDOWS_H

class QWidget;

namespace Kelo7310 {
class CPlaybackRemote;
}  // namespace Kelo7310

// What the page's data does to the page's playback windows, by window
// number, when it hands a window a remote playback, takes it away or moves
// the selection. The page implements it, so that the data, which every
// window and dialog reads, stands below the windows. GUI thread only.
class IPlaybackPageWindows {
public:
    virtual void ResetWindow(int window) = 0;
    // The window observes `remote`'s states, or stops observing them.
    virtual void ObserveRemote(int window, Kelo7310::CPlaybackRemote* remote, bool observe) = 0;
    virtual void SetWindowBorder(int window, int color) = 0;
    // The parent of the boxes and toasts that name a window's error.
    virtual QWidget* NoticeParent() = 0;

protected:
    ~IPlaybackPageWindows() = default;
};

#endif
