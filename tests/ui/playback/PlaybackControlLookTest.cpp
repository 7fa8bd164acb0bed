#include <gtest/gtest.h>

#include <QAction>
#include <QToolButton>

#include <string>

#include "playback/CPlaybackControlLook.h"

namespace {

using LookKind = CPlaybackControlLook::Kind;
using LookFlag = CPlaybackControlLook::Flag;

// The look in words: the controls a state changes, in the order of the
// play bar, "+" enabled, "-" disabled, then shown or hidden.
std::string LookWords(const CPlaybackControlLook& look) {
    std::string words;
    const auto add = [&words](const std::string& word) { words += (words.empty() ? "" : ", ") + word; };
    const struct {
        const char* name;
        const CPlaybackControlLook::Control& control;
    } controls[] = {
        {"play", look.play}, {"pause", look.pause}, {"stop", look.stop},         {"frame", look.frame},
        {"fast", look.fast}, {"slow", look.slow},   {"snapshot", look.snapshot},
    };
    for (const auto& entry : controls) {
        if (entry.control.enabled == LookFlag::Keep && entry.control.visible == LookFlag::Keep) {
            continue;
        }
        std::string word = entry.name;
        if (entry.control.enabled != LookFlag::Keep) {
            word += entry.control.enabled == LookFlag::On ? "+" : "-";
        }
        if (entry.control.visible != LookFlag::Keep) {
            word += entry.control.visible == LookFlag::On ? " shown" : " hidden";
        }
        add(word);
    }
    if (look.stopped) {
        add("stopped");
    }
    if (look.synchronizing) {
        add("synchronizing");
    }
    return words;
}

const char* KindName(LookKind kind) {
    switch (kind) {
        case LookKind::PlaybackPage:
            return "page";
        case LookKind::InstantPlayback:
            return "instant";
        case LookKind::EventPlayback:
            return "event";
        case LookKind::FilePlayer:
            return "file";
    }
    return "?";
}

}  // namespace

// States as the remote playback and the stream player number them: 1
// started, 2 another file, 5 stopped, 6 played out, 7 broken off, 8 paused,
// 9 resumed, 10 faster, 11 slower, 12 one frame, 13 normal speed.
TEST(PlaybackControlLook, EveryPlayStateHasItsLookPerWindowKind) {
    const std::string playing = "play hidden, pause+ shown, stop+, frame+, fast+, slow+, snapshot+";
    const std::string ended = "play+ shown, pause hidden, stop-, frame-, fast-, slow-, snapshot-, stopped";
    const std::string paused = "play+ shown, pause hidden, frame-, fast-, slow-, snapshot-";
    const std::string resumed = "play- hidden, pause+ shown, frame+, fast+, slow+, snapshot+";
    const std::string normal = "play hidden, pause+ shown, stop+, frame+, fast+, slow+, snapshot+";
    const struct {
        LookKind kind;
        int state;
        int level;
        bool sync;
        bool userPause;
        std::string look;
    } rows[] = {
        {LookKind::PlaybackPage, 1, 0, false, false, playing},
        {LookKind::PlaybackPage, 2, 2, true, false, playing},
        {LookKind::PlaybackPage, 5, 0, false, false, ended},
        {LookKind::PlaybackPage, 6, 0, true, false, ended},
        {LookKind::PlaybackPage, 7, 1, false, true, ended},
        {LookKind::PlaybackPage, 8, 0, false, false, paused},
        {LookKind::PlaybackPage, 8, 0, true, true, paused},
        // Paused by its group: play waits until the group goes on.
        {LookKind::PlaybackPage, 8, 0, true, false,
         "play- shown, pause hidden, frame-, fast-, slow-, snapshot-, synchronizing"},
        {LookKind::PlaybackPage, 9, 0, false, false, resumed},
        // The speed buttons stop at the ends of the range, whatever the
        // speed label says.
        {LookKind::PlaybackPage, 10, 3, false, false, "fast-"},
        {LookKind::PlaybackPage, 11, -3, false, false, "slow-"},
        {LookKind::PlaybackPage, 10, 2, false, false, "fast+, slow+"},
        {LookKind::PlaybackPage, 11, -2, true, false, "fast+, slow+"},
        {LookKind::PlaybackPage, 11, 0, false, false, "fast+, slow+"},
        {LookKind::PlaybackPage, 12, 0, false, false, "play+ shown, pause hidden, stop+, fast-, slow-, snapshot-"},
        {LookKind::PlaybackPage, 13, 0, false, false, normal},
        {LookKind::InstantPlayback, 1, 0, false, true, playing},
        {LookKind::InstantPlayback, 6, 0, false, true, ended},
        {LookKind::InstantPlayback, 8, 0, false, true, paused},
        {LookKind::InstantPlayback, 9, 0, false, true, resumed},
        {LookKind::InstantPlayback, 10, 3, false, true, ""},
        {LookKind::InstantPlayback, 11, -3, false, true, ""},
        {LookKind::InstantPlayback, 12, 0, false, true, "play shown, pause hidden, frame+, fast-, slow-, snapshot-"},
        {LookKind::InstantPlayback, 13, 0, false, true, normal},
        {LookKind::EventPlayback, 2, 0, true, false, playing},
        {LookKind::EventPlayback, 7, 0, true, false, ended},
        {LookKind::EventPlayback, 8, 0, true, true, paused},
        {LookKind::EventPlayback, 8, 0, true, false,
         "play- shown, pause hidden, frame-, fast-, slow-, snapshot-, synchronizing"},
        {LookKind::EventPlayback, 10, 3, true, false, ""},
        {LookKind::EventPlayback, 12, 0, true, false, "play shown, pause hidden, frame+, fast-, slow-, snapshot-"},
        // A file player pauses and steps with stop offered, shows playing
        // again after a speed step and has no resume of its own.
        {LookKind::FilePlayer, 1, 0, false, true, playing},
        {LookKind::FilePlayer, 2, 0, false, true, playing},
        {LookKind::FilePlayer, 5, 0, false, true, ended},
        {LookKind::FilePlayer, 6, 0, false, true, ended},
        {LookKind::FilePlayer, 7, 0, false, true, ended},
        {LookKind::FilePlayer, 8, 0, false, true, "play+ shown, pause hidden, stop+, frame-, fast-, slow-, snapshot-"},
        {LookKind::FilePlayer, 9, 0, false, true, ""},
        {LookKind::FilePlayer, 10, 3, false, true, playing},
        {LookKind::FilePlayer, 11, -3, false, true, playing},
        {LookKind::FilePlayer, 12, 0, false, true, "play shown, pause hidden, stop+, frame+, fast-, slow-, snapshot-"},
        {LookKind::FilePlayer, 13, 0, false, true, normal},
        {LookKind::FilePlayer, 19, 0, false, true, ""},
        // No play state: clips, sound, downloads and the rest leave the
        // controls as they are.
        {LookKind::PlaybackPage, 0, 0, false, false, ""},
        {LookKind::PlaybackPage, 3, 0, false, false, ""},
        {LookKind::PlaybackPage, 14, 0, false, false, ""},
        {LookKind::InstantPlayback, 18, 0, false, true, ""},
        {LookKind::EventPlayback, 21, 0, true, false, ""},
        {LookKind::PlaybackPage, -1, 0, false, false, ""},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.look,
                  LookWords(CPlaybackControlLook::Of(row.kind, row.state, row.level, row.sync, row.userPause)))
            << KindName(row.kind) << " state " << row.state << " level " << row.level << " sync " << row.sync
            << " user pause " << row.userPause;
    }
}

TEST(PlaybackControlLook, ApplyingKeepsWhatTheLookLeavesAndAHiddenControlTakesItsMenuEntryAlong) {
    QToolButton button;
    QAction action(nullptr);
    button.setVisible(true);
    button.setEnabled(false);
    action.setEnabled(true);

    CPlaybackControlLook::ApplyEnabled(LookFlag::Keep, &button, &action);
    CPlaybackControlLook::ApplyVisible(LookFlag::Keep, &button, &action);
    EXPECT_FALSE(button.isEnabled());
    EXPECT_FALSE(button.isHidden());
    EXPECT_TRUE(action.isEnabled());

    CPlaybackControlLook::ApplyEnabled(LookFlag::On, &button, &action);
    EXPECT_TRUE(button.isEnabled());
    EXPECT_TRUE(action.isEnabled());
    CPlaybackControlLook::ApplyVisible(LookFlag::Off, &button, &action);
    EXPECT_TRUE(button.isHidden());
    EXPECT_TRUE(button.isEnabled()) << "hiding leaves the button's own state";
    EXPECT_FALSE(action.isEnabled()) << "the menu has no entry for a hidden control";
    CPlaybackControlLook::ApplyVisible(LookFlag::On, &button, &action);
    EXPECT_FALSE(button.isHidden());
    EXPECT_FALSE(action.isEnabled()) << "showing enables nothing";
    CPlaybackControlLook::ApplyEnabled(LookFlag::Off, &button, nullptr);
    CPlaybackControlLook::ApplyEnabled(LookFlag::On, nullptr, &action);
    EXPECT_FALSE(button.isEnabled());
    EXPECT_TRUE(action.isEnabled());

    EXPECT_EQ(CPlaybackControlLook::Of(LookKind::PlaybackPage, 13, 0, false, false),
              CPlaybackControlLook::Of(LookKind::InstantPlayback, 13, 0, false, true));
    EXPECT_NE(CPlaybackControlLook::Of(LookKind::PlaybackPage, 12, 0, false, false),
              CPlaybackControlLook::Of(LookKind::InstantPlayback, 12, 0, false, true));
}

// The local file player's own numbering: 1 started, 2 stopped, 3 paused,
// 4 resumed, 5 one frame, 6 faster, 7 slower, 8 normal speed, 9 volume,
// 10 and 11 sound, 12 the end of the file.
TEST(PlaybackControlLook, TheLocalFilePlayersStatesReadAsTheSharedOnes) {
    const struct {
        int local;
        int shared;
    } rows[] = {
        {1, 1}, {2, 5}, {3, 8}, {4, 9}, {5, 12}, {6, 10}, {7, 11}, {8, 13}, {9, 0}, {10, 0}, {11, 0}, {12, 0}, {0, 0},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(LookWords(CPlaybackControlLook::Of(LookKind::FilePlayer, row.shared, 0, false, true)),
                  LookWords(CPlaybackControlLook::OfLocalFile(row.local)))
            << "local state " << row.local;
    }
    EXPECT_NE(CPlaybackControlLook::OfLocalFile(2), CPlaybackControlLook::OfLocalFile(3));
}
