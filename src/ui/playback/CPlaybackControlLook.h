#ifndef KELO_UI_PLAYBACK_CPLAYBACKCONTROLLOOK_H
#define KELO_UI_PLAYBACK_CPLAYBACKCONTROLLOOK_H

class QAction;
class QWidget;

// What a state a remote or stream playback reports does to the play, pause,
// stop, single-frame, fast, slow and snapshot controls of the window that
// shows it: the one table of those changes. A state leaves most controls as
// they are, so every flag can also say "keep". The windows differ in which
// controls they have and in a few rows of the table (the instant playback
// of a live window never disables its speed buttons, the event playback
// window has only its snapshot, the stand-alone file players ignore a
// resume, which they never ask for, and show playing after a speed step);
// each window applies the look to its own buttons and menu actions. GUI
// thread only for Apply; Of is pure.
class CPlaybackControlLook {
public:
    // FilePlayer: the stand-alone players of one local or found record file
    // (the files page plays a found file in one before it is downloaded).
    enum class Kind { PlaybackPage, InstantPlayback, EventPlayback, FilePlayer };
    enum class Flag : signed char { Keep, Off, On };
    struct Control {
        Flag enabled = Flag::Keep;
        Flag visible = Flag::Keep;
        bool operator==(const Control& other) const { return enabled == other.enabled && visible == other.visible; }
    };

    // The speed levels at the ends of the player's range.
    static constexpr int kFastestLevel = 3;
    static constexpr int kSlowestLevel = -3;

    Control play;
    Control pause;
    Control stop;
    Control frame;
    Control fast;
    Control slow;
    Control snapshot;
    // The playback ended (stopped, played out or broken off): play starts
    // it anew instead of resuming it.
    bool stopped = false;
    // Paused by its group while the others catch up, not by the operator:
    // the window says "Synchronizing" and play waits.
    bool synchronizing = false;

    // The look after `state` (the numbering the remote playback and the
    // stream player share), with the player at `speedLevel` (-3..3), the
    // window in a synchronous group or not, and the pause the operator's
    // own or not. A state that is no play state leaves everything.
    static CPlaybackControlLook Of(Kind kind, int state, int speedLevel, bool sync, bool userPause);
    // The local file player numbers its states its own way: the file
    // player's look after one of them.
    static CPlaybackControlLook OfLocalFile(int localState);

    bool operator==(const CPlaybackControlLook& other) const;
    bool operator!=(const CPlaybackControlLook& other) const { return !(*this == other); }

    // A flag onto a button and its menu action (either may be null).
    static void ApplyEnabled(Flag flag, QWidget* button, QAction* action = nullptr);
    // Shown or hidden; a hidden control's menu action is disabled too, as
    // play and pause share one place and one menu entry.
    static void ApplyVisible(Flag flag, QWidget* button, QAction* action = nullptr);
};

#endif
