/*
 * Maps a reported playback state to a set of changes for the player controls, and puts single
 * changes onto buttons and menu actions. Of starts from a look whose flags all say Keep and fills
 * in what the state changes, so a look is a difference from the present display and not a full
 * description of it. The local player's states are first translated into the shared numbering and
 * then take the same path. Because looks build on each other, states have to be applied in the
 * order they are reported.
 */
#include "playback/CPlaybackControlLook.h"

#include <QAction>
#include <QWidget>

#include "Playback/CObservablePlaybackLocal.h"
#include "Playback/PlaybackRemote/CObservablePlaybackRemote.h"
#include "Playback/StreamPlayer/CObservableStreamPlayer.h"

namespace {

using LookRemoteStates = Kelo7310::CObservablePlaybackRemote;
using LookStreamStates = Kelo7310::CObservableStreamPlayer;
using LookLocalStates = Kelo7310::CObservablePlaybackLocal;

// One table serves both: their play states are numbered alike.
constexpr bool LookSameState(int remote, int stream) { return remote == stream; }
// Of names its cases by the remote playback's constants, while OfLocalFile hands it the stream
// player's. If the two numberings drifted apart, a state would silently land in another row, so
// the build stops instead.
static_assert(LookSameState(LookRemoteStates::StatePlayStart, LookStreamStates::StatePlayStart) &&
                  LookSameState(LookRemoteStates::StateFileChanged, LookStreamStates::StateFileChanged) &&
                  LookSameState(LookRemoteStates::StatePlayStop, LookStreamStates::StatePlayStop) &&
                  LookSameState(LookRemoteStates::StatePlayEnd, LookStreamStates::StatePlayEnd) &&
                  LookSameState(LookRemoteStates::StatePlayException, LookStreamStates::StatePlayException) &&
                  LookSameState(LookRemoteStates::StatePause, LookStreamStates::StatePause) &&
                  LookSameState(LookRemoteStates::StateResume, LookStreamStates::StateResume) &&
                  LookSameState(LookRemoteStates::StateFast, LookStreamStates::StateFast) &&
                  LookSameState(LookRemoteStates::StateSlow, LookStreamStates::StateSlow) &&
                  LookSameState(LookRemoteStates::StateFrame, LookStreamStates::StateFrame) &&
                  LookSameState(LookRemoteStates::StateNormal, LookStreamStates::StateNormal),
              "the remote playback and the stream player number their play states alike");

// The result is On or Off and not Keep, so a control passed through here overrides whatever the
// window showed before.
CPlaybackControlLook::Flag LookFlagOf(bool on) {
    return on ? CPlaybackControlLook::Flag::On : CPlaybackControlLook::Flag::Off;
}

void LookSetEnabled(CPlaybackControlLook::Control& control, bool on) { control.enabled = LookFlagOf(on); }

// Play and pause share one place: exactly one of them shows.
void LookShowPlay(CPlaybackControlLook& look, bool play) {
    look.play.visible = LookFlagOf(play);
    look.pause.visible = LookFlagOf(!play);
}

// Playing at some speed: pause in play's place, every step offered.
void LookShowPlaying(CPlaybackControlLook& look) {
    // Play's enabled flag stays at Keep here, because this changes its visibility alone. The rows
    // that bring play back decide whether it can be pressed.
    LookShowPlay(look, false);
    for (CPlaybackControlLook::Control* control :
         {&look.pause, &look.stop, &look.frame, &look.fast, &look.slow, &look.snapshot}) {
        LookSetEnabled(*control, true);
    }
}

}  // namespace

// Translates the local number and then uses the common table. Passing sync as false and userPause
// as true means a local pause can't come out as synchronizing. The speed level 0 is a filler,
// since the file player's rows don't read it.
CPlaybackControlLook CPlaybackControlLook::OfLocalFile(int localState) {
    // Stays in place for local states without a case below. Of has no row for it by name, so the
    // resulting look keeps every control.
    int state = LookStreamStates::StateNone;
    switch (localState) {
        case LookLocalStates::StateStarted:
            state = LookStreamStates::StatePlayStart;
            break;
        case LookLocalStates::StateStopped:
            state = LookStreamStates::StatePlayStop;
            break;
        case LookLocalStates::StatePaused:
            state = LookStreamStates::StatePause;
            break;
        case LookLocalStates::StateResumed:
            state = LookStreamStates::StateResume;
            break;
        case LookLocalStates::StateFrame:
            state = LookStreamStates::StateFrame;
            break;
        case LookLocalStates::StateFast:
            state = LookStreamStates::StateFast;
            break;
        case LookLocalStates::StateSlow:
            state = LookStreamStates::StateSlow;
            break;
        case LookLocalStates::StateNormal:
            state = LookStreamStates::StateNormal;
            break;
        default:
            // Sound, volume and the end of the file (which stops the player
            // and so reports a stop) change no play control.
            break;
    }
    return Of(Kind::FilePlayer, state, 0, false, true);
}

// Depends on nothing but its arguments, so equal arguments give equal looks. The kind matters in
// the pause, resume, speed and frame rows; the start, stop and normal rows are the same for all
// windows.
CPlaybackControlLook CPlaybackControlLook::Of(Kind kind, int state, int speedLevel, bool sync, bool userPause) {
    CPlaybackControlLook look;
    const bool page = kind == Kind::PlaybackPage;
    const bool file = kind == Kind::FilePlayer;
    switch (state) {
        case LookRemoteStates::StatePlayStart:
        case LookRemoteStates::StateFileChanged:
            LookShowPlaying(look);
            break;
        case LookRemoteStates::StatePlayStop:
        case LookRemoteStates::StatePlayEnd:
        case LookRemoteStates::StatePlayException:
            // Pause is hidden here but its enabled flag is kept. LookShowPlaying turns it on again
            // at the next start.
            LookShowPlay(look, true);
            look.stopped = true;
            LookSetEnabled(look.play, true);
            for (Control* control : {&look.stop, &look.frame, &look.fast, &look.slow, &look.snapshot}) {
                LookSetEnabled(*control, false);
            }
            break;
        case LookRemoteStates::StatePause:
            LookShowPlay(look, true);
            // With sync true and userPause false, play is shown but disabled until another state
            // releases it. With userPause true the same state leaves play enabled, so the operator
            // can resume.
            look.synchronizing = sync && !userPause;
            LookSetEnabled(look.play, !look.synchronizing);
            for (Control* control : {&look.frame, &look.fast, &look.slow, &look.snapshot}) {
                LookSetEnabled(*control, false);
            }
            // The other kinds leave stop as the previous state set it; the file player states it
            // outright.
            if (file) {
                LookSetEnabled(look.stop, true);
            }
            break;
        case LookRemoteStates::StateResume:
            // A file player resumes through normal speed, never by a resume.
            if (file) {
                break;
            }
            LookShowPlay(look, false);
            // Unlike LookShowPlaying, this row disables the hidden play control as well, and it
            // leaves stop untouched.
            LookSetEnabled(look.play, false);
            for (Control* control : {&look.pause, &look.frame, &look.fast, &look.slow, &look.snapshot}) {
                LookSetEnabled(*control, true);
            }
            break;
        case LookRemoteStates::StateFast:
        case LookRemoteStates::StateSlow:
            // The page's speed buttons stop at the ends of the range; the
            // other windows keep theirs and let the player refuse. A file
            // player shows it playing again at the new speed.
            if (file) {
                LookShowPlaying(look);
            } else if (page) {
                // Going from level 2 to 3 disables fast and keeps slow, which level 2 had enabled.
                // Stepping back to 2 enables both again. A level past either end is treated like
                // the end itself.
                if (speedLevel >= kFastestLevel) {
                    LookSetEnabled(look.fast, false);
                } else if (speedLevel <= kSlowestLevel) {
                    LookSetEnabled(look.slow, false);
                } else {
                    LookSetEnabled(look.fast, true);
                    LookSetEnabled(look.slow, true);
                }
            }
            break;
        case LookRemoteStates::StateFrame:
            LookShowPlay(look, true);
            LookSetEnabled(look.fast, false);
            LookSetEnabled(look.slow, false);
            LookSetEnabled(look.snapshot, false);
            // The page makes play and stop usable and keeps the frame button as it was. The other
            // kinds enable the frame button for the next step, and the file player gets stop in
            // addition.
            if (page) {
                LookSetEnabled(look.play, true);
                LookSetEnabled(look.stop, true);
            } else {
                LookSetEnabled(look.frame, true);
            }
            if (file) {
                LookSetEnabled(look.stop, true);
            }
            break;
        case LookRemoteStates::StateNormal:
            LookShowPlaying(look);
            break;
        default:
            break;
    }
    return look;
}

bool CPlaybackControlLook::operator==(const CPlaybackControlLook& other) const {
    return play == other.play && pause == other.pause && stop == other.stop && frame == other.frame &&
           fast == other.fast && slow == other.slow && snapshot == other.snapshot && stopped == other.stopped &&
           synchronizing == other.synchronizing;
}

// Keep returns before either object is touched, so a look can be applied over a window without
// resetting what the state did not mention.
void CPlaybackControlLook::ApplyEnabled(Flag flag, QWidget* button, QAction* action) {
    if (flag == Flag::Keep) {
        return;
    }
    if (button != nullptr) {
        button->setEnabled(flag == Flag::On);
    }
    if (action != nullptr) {
        action->setEnabled(flag == Flag::On);
    }
}

void CPlaybackControlLook::ApplyVisible(Flag flag, QWidget* button, QAction* action) {
    if (flag == Flag::Keep) {
        return;
    }
    if (button != nullptr) {
        button->setVisible(flag == Flag::On);
    }
    // Showing a control does not enable its action; that is left to ApplyEnabled. Where two
    // controls share one action, hide the one before enabling the other, or the action ends up
    // disabled.
    if (action != nullptr && flag == Flag::Off) {
        action->setEnabled(false);
    }
}
