#ifndef KELO_UI_BUSINESSRELATED_CSOUNDFILEPLAYER_H
#define KELO_UI_BUSINESSRELATED_CSOUNDFILEPLAYER_H

#include <QString>

#include <functional>

// The one road by which the program plays a sound file (alarm rows, the
// options' play buttons). The program installs the real player at start;
// until then, and in tests that install their own, nothing reaches the
// sound system. A play returns at once; the sound plays to its end and is
// never stopped. GUI thread only.
class CSoundFilePlayer {
public:
    using Player = std::function<void(const QString& path)>;

    CSoundFilePlayer() = delete;

    // Plays the file once; an empty path plays nothing.
    static void Play(const QString& path);
    // An empty player switches sound off.
    static void SetPlayer(Player player);

    // Installs a player for one scope and puts the previous one back after it.
    class ScopedPlayer {
    public:
        explicit ScopedPlayer(Player player);
        ~ScopedPlayer();
        ScopedPlayer(const ScopedPlayer&) = delete;
        ScopedPlayer& operator=(const ScopedPlayer&) = delete;

    private:
        Player m_previous;
    };

private:
    static Player& Current();
};

#endif
