#ifndef YK_CONFIG_PAGES_DECODER_CODECARDRULES_H
#define YK_CONFIG_PAGES_DECODER_CODECARDRULES_H

#include <cstdint>
#include <vector>

#include <QString>

#include "XRNetSDK.h"

namespace YKConfig {

// The encoder cards of a device without widgets: what the code display page
// and its output and window dialogs list from the code-card capability record
// (type 625) and the display output record (config 8232), and the records
// they write and send.
class CodeCardRules {
public:
    static constexpr int kMaxCards = 8;
    static constexpr int kResolutionSlots = 32;
    static constexpr int kWindowListDisplays = 11;
    static constexpr int kWindowListSlots = 12;
    static constexpr int kMaxWindowMode = 16;
    static constexpr int kKindCount = 5;

    // ---- cards ----
    // The card kind 1 to 5 a raw type code stands for; a code outside the
    // known ones is returned as it is.
    static int KindOfRawType(int rawType);
    // The cards the page lists: the device's count, but never past the record.
    static int ListedCards(const NET_DVR_CODESVR_ABILITY& ability);
    // Rewrites the type byte of every listed card into its kind.
    static void RewriteTypes(NET_DVR_CODESVR_ABILITY& ability);
    // The text of a kind in the card type list (kind 1 to 5), in the page's
    // context.
    static QString KindText(int kind);
    // The card type list's current index for a kind: -1 for no kind.
    static int KindIndex(int kind) { return kind >= 1 && kind <= kKindCount ? kind - 1 : -1; }
    // HDMI and multi-display cards show their own code channels and the
    // device's window-count lists.
    static bool OwnCodeChannels(int kind) { return kind == 4 || kind == 5; }

    // The card at a list index, null outside the record.
    static const NET_DVR_CODESVR_CARD* Card(const NET_DVR_CODESVR_ABILITY& ability, int cardIndex);
    // The number the device gives the display channel with that list index
    // of that card; -1 when the card or the index is outside the record.
    static int DisplayChannelNumber(const NET_DVR_CODESVR_ABILITY& ability, int cardIndex, int displayIndex);
    // The code channel numbers a window of that card can show: its own for a
    // kind 4 or 5 card, otherwise those of every listed card not of kind 4 or 5.
    static std::vector<int> CodeChannels(const NET_DVR_CODESVR_ABILITY& ability, int cardIndex);
    // Window numbers 1 to the window mode.
    static std::vector<int> Windows(int windowMode);
    // Control Display needs a window mode of 1 to 16.
    static bool WindowModeUsable(uint32_t windowMode) { return windowMode >= 1 && windowMode <= kMaxWindowMode; }

    // ---- output of a display channel ----
    // The card's resolution codes in order, up to the first 0 or unknown code.
    static std::vector<uint32_t> Resolutions(const NET_DVR_CODESVR_CARD& card);
    // The name of a known code into the buffer (at least 14 bytes), true; for
    // 0 "NOT_AVALIABLE" and false; any other code: false, buffer untouched.
    static bool GetResolutionString(unsigned int code, char* buffer);
    // The window counts the display channel offers: "1" only for kinds 1 to
    // 3, otherwise the card's list for that display index up to its first 0.
    static std::vector<int> WindowCounts(const NET_DVR_CODESVR_CARD& card, int displayIndex);

    // What the output dialog shows for a record.
    struct SOutputForm {
        bool hdmi = false;
        int formatIndex = 0;  // 0 NTSC, 1 PAL
        std::vector<uint32_t> resolutions;
        int resolutionIndex = -1;
        std::vector<int> windowCounts;
        int windowIndex = -1;
    };
    static SOutputForm OutputFormOf(const NET_DVR_CODER_SERVER_OUTPUT_CFG& record,
                                    const NET_DVR_CODESVR_ABILITY& ability, int cardIndex, int displayIndex);
    // Confirm: the three fields from the lists' current items (a list without
    // one gives 0); every other byte stays.
    static void ConfirmOutput(NET_DVR_CODER_SERVER_OUTPUT_CFG& record, int formatIndex, int windowMode,
                              uint32_t resolution);

    // ---- window commands ----
    static DisplayWindowCond WindowCond(int displayChannel, int window);
    static DisplayWindowStartParam StartParam(int displayChannel, int codeChannel, int window, int audio);
    // What the dialog shows of a window from a clean status read. A byte the
    // dialog has no choice for is shown as none, never as the last window's.
    struct SWindowShown {
        bool stateKnown = false;  // the output named off (0) or on (1)
        bool outputOn = false;
        uint32_t codeChannel = 0;
        int audioIndex = -1;  // -1: past the audio list's choices
    };
    static SWindowShown WindowShownOf(const DisplayWindowStatus& status, int audioChoices);
    // Whether Confirm may act on a window: only with its state known, and a
    // start only with a code channel and an audio choice (a stop names
    // neither).
    static bool WindowConfirmable(bool stateKnown, bool outputOn, bool codeChannelChosen, bool audioChosen) {
        return stateKnown && (!outputOn || (codeChannelChosen && audioChosen));
    }
};

}  // namespace YKConfig

#endif
