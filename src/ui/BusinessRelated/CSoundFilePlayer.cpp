#include "BusinessRelated/CSoundFilePlayer.h"

#include <utility>

CSoundFilePlayer::Player& CSoundFilePlayer::Current() {
    static Player player;
    return player;
}

void CSoundFilePlayer::Play(const QString& path) {
    if (path.isEmpty() || !Current()) {
        return;
    }
    Current()(path);
}

void CSoundFilePlayer::SetPlayer(Player player) { Current() = std::move(player); }

CSoundFilePlayer::ScopedPlayer::ScopedPlayer(Player player) : m_previous(Current()) { Current() = std::move(player); }

CSoundFilePlayer::ScopedPlayer::~ScopedPlayer() { Current() = std::move(m_previous); }
