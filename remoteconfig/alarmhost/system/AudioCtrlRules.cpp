/*
 * Builds the transfer request for the prompt voice page and turns the SDK's answers back into page
 * states, percentages and translated texts. The functions keep no state between calls: the caller
 * passes in the choice, the voice number and whether a transfer is busy. Request's result decides
 * whether there is a transfer at all for TransferOf and Progress to interpret, and State gives the
 * controls for either phase.
 */
#include "system/AudioCtrlRules.h"

#include <algorithm>
#include <cstring>

#include <QCoreApplication>

#include "AlarmHostAbility.h"
#include "Public/GuiTextCodec.h"

namespace YKConfig {

namespace {

// Looks the text up at run time under the same context that the QT_TRANSLATE_NOOP marks name; with
// another context here the marked texts would show untranslated.
QString AudioText(const char* text) { return QCoreApplication::translate("YKConfig::CAudioCtrl", text); }

}  // namespace

std::vector<SVoiceEntry> AudioCtrlRules::Voices() {
    // clang-format off
    static const char* const texts[kVoices] = {
        QT_TRANSLATE_NOOP("YKConfig::CAudioCtrl", "The prompt audio when welcome to customer"),
        QT_TRANSLATE_NOOP("YKConfig::CAudioCtrl", "The promt audio when the customer out"),
        QT_TRANSLATE_NOOP("YKConfig::CAudioCtrl", "The promt audio when sameone is using protection class"),
        QT_TRANSLATE_NOOP("YKConfig::CAudioCtrl", "The promt audio when suspended"),
        QT_TRANSLATE_NOOP("YKConfig::CAudioCtrl", "The promt audio when the door is not closed"),
        QT_TRANSLATE_NOOP("YKConfig::CAudioCtrl", "The promt audio when prompt customers close the door"),
    };
    // clang-format on
    std::vector<SVoiceEntry> voices;
    // Voice numbers start at 1 and the array at 0, so texts[0] becomes voice 1 and texts[5] voice
    // 6.
    for (int number = 1; number <= kVoices; ++number) {
        voices.push_back({AudioText(texts[number - 1]), number});
    }
    return voices;
}

SAudioControls AudioCtrlRules::Controls(const AlarmHostAbility& ability) {
    SAudioControls controls;
    controls.download = ability.VoiceDownload.enabled;
    controls.control = ability.VoiceControl.enabled;
    return controls;
}

bool AudioCtrlRules::Request(EVoiceChoice choice, int number, const QString& path,
                             NET_DVR_VOICE_FILE_TRANSFER* request) {
    if (request == nullptr) {
        return false;
    }
    const std::string bytes = ConvertFromUnicodeQString(path.trimmed(), false);
    // The field keeps its terminator: a path that needs every byte of it
    // would reach the panel cut, naming another file.
    if (bytes.size() >= sizeof(request->szFileName)) {
        return false;
    }
    // Zeroed after the length check, so a refused path leaves the caller's request untouched. The
    // zeros also end the file name, which the memcpy below copies without a terminator.
    std::memset(request, 0, sizeof(*request));
    request->dwSize = sizeof(*request);
    request->byTransferType = choice == EVoiceChoice::Upload ? NET_DVR_VOICE_TO_DEVICE : NET_DVR_VOICE_FROM_DEVICE;
    request->byFileType = NET_DVR_VOICE_FILE;
    request->byVoiceNo = static_cast<BYTE>(number);
    std::memcpy(request->szFileName, bytes.data(), bytes.size());
    return true;
}

EVoiceTransfer AudioCtrlRules::TransferOf(LONG state) {
    if (state == NET_DVR_TRANSFER_RUNNING) {
        return EVoiceTransfer::Running;
    }
    // Any state other than running or done counts as failed, so an unknown answer is not taken for
    // a transfer still under way.
    return state == NET_DVR_TRANSFER_DONE ? EVoiceTransfer::Done : EVoiceTransfer::Failed;
}

SAudioState AudioCtrlRules::State(bool busy) {
    SAudioState state;
    state.buttonText = busy ? AudioText(QT_TRANSLATE_NOOP("YKConfig::CAudioCtrl", "Stop"))
                            : AudioText(QT_TRANSLATE_NOOP("YKConfig::CAudioCtrl", "Start"));
    state.controlsEnabled = !busy;
    return state;
}

// Clamped as LONG before the narrowing: -1 gives 0 and 250 gives 100.
int AudioCtrlRules::Progress(LONG percent) { return static_cast<int>(std::clamp<LONG>(percent, 0, 100)); }

QString AudioCtrlRules::FailureText(EVoiceChoice choice) {
    return choice == EVoiceChoice::Upload ? AudioText(QT_TRANSLATE_NOOP("YKConfig::CAudioCtrl", "Upload failed!"))
                                          : AudioText(QT_TRANSLATE_NOOP("YKConfig::CAudioCtrl", "Download failed!"));
}

QString AudioCtrlRules::PathTooLongText() {
    return AudioText(QT_TRANSLATE_NOOP("YKConfig::CAudioCtrl", "The path of the audio file is too long."));
}

}  // namespace YKConfig
