#include "BusinessRelated/CSoundFilePlayer.h"
#include "KeloEntry.h"

#include <QSound>

int main(int argc, char* argv[]) {
    // Only the program plays sounds; its tests run the same entry silently.
    CSoundFilePlayer::SetPlayer([](const QString& path) { QSound::play(path); });
    return KeloEntry(argc, argv);
}
