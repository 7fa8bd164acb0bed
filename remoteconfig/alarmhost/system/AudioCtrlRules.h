#ifndef YK_CONFIG_ALARMHOST_SYSTEM_AUDIOCTRLRULES_H
#define YK_CONFIG_ALARMHOST_SYSTEM_AUDIOCTRLRULES_H

#include <vector>

#include <QString>

#include "XRNetSDK.h"

namespace YKConfig {

class AlarmHostAbility;

// The operator's transfer: a local file sent to the panel as a voice
// (Upload), or a voice of the panel fetched into a file (Download).
enum class EVoiceChoice { Upload, Download };

// What the SDK's state answer of a transfer means.
enum class EVoiceTransfer { Running, Done, Failed };

struct SVoiceEntry {
    QString text;
    int number = 0;
};

// The page's controls in the idle or busy state.
struct SAudioState {
    QString buttonText;
    bool controlsEnabled = true;  // voice number, both choices, path, Play and Clear
};

// The capability flags the page follows.
struct SAudioControls {
    bool download = false;
    bool control = false;
};

// The prompt voice page without widgets: the panel's six voices, the
// request each choice sends, what the transfer states mean and the texts
// the page tells them with.
class AudioCtrlRules {
public:
    static constexpr int kVoices = 6;
    static constexpr int kPollMs = 1000;
    static constexpr DWORD kPlay = 1;
    static constexpr DWORD kClear = 2;

    static std::vector<SVoiceEntry> Voices();
    static SAudioControls Controls(const AlarmHostAbility& ability);
    // The request of `choice` for voice `number` and the local file `path`
    // (trimmed, in the local code page). False when the path's bytes do not
    // fit the request's field with their terminator: nothing is to start.
    static bool Request(EVoiceChoice choice, int number, const QString& path, NET_DVR_VOICE_FILE_TRANSFER* request);
    static EVoiceTransfer TransferOf(LONG state);
    static SAudioState State(bool busy);
    // The progress bar's value for the SDK's progress answer.
    static int Progress(LONG percent);
    static QString FailureText(EVoiceChoice choice);
    static QString PathTooLongText();
};

}  // namespace YKConfig

#endif
