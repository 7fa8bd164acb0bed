/*
 * Turns a code-card capability record into the lists, indexes and texts that the dialogs show, and
 * builds the records they send. It holds no changing state: the caller owns the capability and
 * passes it to each call that needs it. RewriteTypes() has to run on the raw record first, because
 * CodeChannels(), WindowCounts() and OutputFormOf() compare the type byte with kinds 1 to 5.
 * OutputFormOf() and ConfirmOutput() are a pair: the first maps a record to list indexes, the
 * second writes the choices back.
 */
#include "decoder/CodeCardRules.h"

#include <algorithm>
#include <cstring>

#include <QCoreApplication>

namespace YKConfig {

namespace {

struct SCodeCardResolutionName {
    uint32_t code;
    const char* name;
};

// A code missing here ends a card's resolution list in Resolutions(). GetResolutionString() copies
// a name into a buffer whose size it is not told, so a longer name has to fit what callers pass;
// the longest now takes 12 bytes with its terminator.
const SCodeCardResolutionName kCodeCardResolutionNames[] = {
    {52505660u, "SVGA_60HZ"},    {52505675u, "SVGA_75HZ"},    {67207228u, "XGA_60HZ"},     {67207243u, "XGA_75HZ"},
    {84017212u, "SXGA_60HZ"},    {84009020u, "SXGA2_60HZ"},   {83978300u, "_720P_60HZ"},   {83978290u, "_720P_50HZ"},
    {394402876u, "_1080I_60HZ"}, {394402866u, "_1080I_50HZ"}, {125967420u, "_1080P_60HZ"}, {125967410u, "_1080P_50HZ"},
    {125967390u, "_1080P_30HZ"}, {125967385u, "_1080P_25HZ"}, {125967384u, "_1080P_24HZ"}, {105011260u, "UXGA_60HZ"},
    {105011230u, "UXGA_30HZ"},   {110234940u, "WSXGA_60HZ"},  {125982780u, "WUXGA_60HZ"},  {125982750u, "WUXGA_30HZ"},
};

const char* CodeCardResolutionName(uint32_t code) {
    for (const SCodeCardResolutionName& entry : kCodeCardResolutionNames) {
        if (entry.code == code) {
            return entry.name;
        }
    }
    return nullptr;
}

template <typename T>
int CodeCardIndexOf(const std::vector<T>& list, T value) {
    if (list.empty()) {
        return -1;
    }
    // An unlisted value falls back to the first item, unlike an empty list: in {1, 4, 9}, 4 gives
    // 1 and 6 gives 0. Confirming the form then replaces the stored value with that first item.
    auto it = std::find(list.begin(), list.end(), value);
    return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

}  // namespace

int CodeCardRules::KindOfRawType(int rawType) {
    switch (rawType) {
        case 20:
        case 21:
        case 23:
        case 25:
        case 29:
        case 30:
        case 36:
            return 1;
        case 22:
            return 2;
        case 27:
            return 3;
        case 42:
        case 44:
            return 4;
        case 37:
        case 38:
        case 39:
        case 40:
        case 43:
        case 45:
        case 46:
        case 47:
            return 5;
        // Kinds 1 to 5 pass through here unchanged, so rewriting a record a second time does no
        // harm.
        default:
            return rawType;
    }
}

int CodeCardRules::ListedCards(const NET_DVR_CODESVR_ABILITY& ability) {
    return std::min<int>(ability.byCardNum, kMaxCards);
}

void CodeCardRules::RewriteTypes(NET_DVR_CODESVR_ABILITY& ability) {
    const int cards = ListedCards(ability);
    for (int i = 0; i < cards; ++i) {
        ability.struCard[i].byCardType = static_cast<BYTE>(KindOfRawType(ability.struCard[i].byCardType));
    }
}

QString CodeCardRules::KindText(int kind) {
    switch (kind) {
        case 1:
            return QStringLiteral("1 BNC");
        case 2:
            return QStringLiteral("2 BNC");
        case 3:
            return QStringLiteral("4 BNC");
        case 4:
            return QStringLiteral("1 HDMI");
        case 5:
            // The literal is the translation key, so its spelling and trailing space have to match
            // the translation files.
            return QCoreApplication::translate("YKConfig::CCodeDisplay", "1 BNC of Multi-Dispalys ");
        default:
            return QString();
    }
}

const NET_DVR_CODESVR_CARD* CodeCardRules::Card(const NET_DVR_CODESVR_ABILITY& ability, int cardIndex) {
    // Checked against the record's size, not the device's count, so a slot past ListedCards()
    // still returns a pointer. It points into the caller's record and lives only as long as that.
    if (cardIndex < 0 || cardIndex >= kMaxCards) {
        return nullptr;
    }
    return &ability.struCard[cardIndex];
}

int CodeCardRules::DisplayChannelNumber(const NET_DVR_CODESVR_ABILITY& ability, int cardIndex, int displayIndex) {
    const NET_DVR_CODESVR_CARD* card = Card(ability, cardIndex);
    if (card == nullptr || displayIndex < 0) {
        return -1;
    }
    // The stored start is one below the first number: start 4 with display index 2 gives 7.
    return card->byDispStartChan + displayIndex + 1;
}

std::vector<int> CodeCardRules::CodeChannels(const NET_DVR_CODESVR_ABILITY& ability, int cardIndex) {
    std::vector<int> channels;
    auto addCard = [&channels](const NET_DVR_CODESVR_CARD& card) {
        for (int i = 0; i < card.byCodeChanNum; ++i) {
            channels.push_back(card.byCodeStartChan + i + 1);
        }
    };
    const NET_DVR_CODESVR_CARD* own = Card(ability, cardIndex);
    if (own == nullptr) {
        return channels;
    }
    // Cards of the other kinds share one pool. With start 8 and count 4, a card adds 9, 10, 11 and
    // 12.
    if (OwnCodeChannels(own->byCardType)) {
        addCard(*own);
        return channels;
    }
    const int cards = ListedCards(ability);
    for (int i = 0; i < cards; ++i) {
        if (!OwnCodeChannels(ability.struCard[i].byCardType)) {
            addCard(ability.struCard[i]);
        }
    }
    return channels;
}

std::vector<int> CodeCardRules::Windows(int windowMode) {
    std::vector<int> windows;
    for (int i = 1; i <= windowMode; ++i) {
        windows.push_back(i);
    }
    return windows;
}

std::vector<uint32_t> CodeCardRules::Resolutions(const NET_DVR_CODESVR_CARD& card) {
    std::vector<uint32_t> codes;
    for (uint32_t code : card.dwResolution) {
        // An unknown code ends the list as 0 does, so known codes after it are not offered either.
        if (code == 0 || CodeCardResolutionName(code) == nullptr) {
            break;
        }
        codes.push_back(code);
    }
    return codes;
}

bool CodeCardRules::GetResolutionString(unsigned int code, char* buffer) {
    if (code == 0) {
        std::strcpy(buffer, "NOT_AVALIABLE");
        return false;
    }
    const char* name = CodeCardResolutionName(code);
    // The buffer keeps its old content here, so a caller that prints it regardless has to clear it
    // first.
    if (name == nullptr) {
        return false;
    }
    std::strcpy(buffer, name);
    return true;
}

std::vector<int> CodeCardRules::WindowCounts(const NET_DVR_CODESVR_CARD& card, int displayIndex) {
    std::vector<int> counts;
    const int kind = card.byCardType;
    if (kind >= 1 && kind <= 3) {
        counts.push_back(1);
        return counts;
    }
    // The index picks a row of byWindowMode, so 11 or more is answered with an empty list. A row
    // 1, 4, 9, 0 gives three counts.
    if (displayIndex < 0 || displayIndex >= kWindowListDisplays) {
        return counts;
    }
    for (BYTE count : card.byWindowMode[displayIndex]) {
        if (count == 0) {
            break;
        }
        counts.push_back(count);
    }
    return counts;
}

CodeCardRules::SOutputForm CodeCardRules::OutputFormOf(const NET_DVR_CODER_SERVER_OUTPUT_CFG& record,
                                                       const NET_DVR_CODESVR_ABILITY& ability, int cardIndex,
                                                       int displayIndex) {
    SOutputForm form;
    const NET_DVR_CODESVR_CARD* card = Card(ability, cardIndex);
    if (card == nullptr) {
        return form;
    }
    form.hdmi = card->byCardType == 4;
    // A stored 0 is shown as NTSC just like 1, and 2 becomes index 1, PAL.
    form.formatIndex = record.byVideoFormat != 0 ? record.byVideoFormat - 1 : 0;
    form.resolutions = Resolutions(*card);
    form.resolutionIndex = CodeCardIndexOf<uint32_t>(form.resolutions, record.dwResolution);
    form.windowCounts = WindowCounts(*card, displayIndex);
    form.windowIndex = CodeCardIndexOf<int>(form.windowCounts, static_cast<int>(record.dwWindowMode));
    return form;
}

void CodeCardRules::ConfirmOutput(NET_DVR_CODER_SERVER_OUTPUT_CFG& record, int formatIndex, int windowMode,
                                  uint32_t resolution) {
    // An index of -1, meaning no current item, becomes 0.
    record.byVideoFormat = static_cast<BYTE>(formatIndex + 1);
    record.dwWindowMode = static_cast<DWORD>(windowMode);
    record.dwResolution = resolution;
}

DisplayWindowCond CodeCardRules::WindowCond(int displayChannel, int window) {
    DisplayWindowCond cond;
    std::memset(&cond, 0, sizeof(cond));
    // Set after the memset, which would wipe it; zeroing first leaves no field unset.
    cond.dwSize = sizeof(cond);
    cond.dwDisplayChan = static_cast<DWORD>(displayChannel);
    cond.dwWindowNo = static_cast<DWORD>(window);
    return cond;
}

CodeCardRules::SWindowShown CodeCardRules::WindowShownOf(const DisplayWindowStatus& status, int audioChoices) {
    SWindowShown shown;
    // A state of 2 is neither off nor on: both flags are false, and WindowConfirmable() then
    // refuses the window.
    shown.stateKnown = status.byOutputState == 0 || status.byOutputState == 1;
    shown.outputOn = status.byOutputState == 1;
    shown.codeChannel = status.dwCodeChan;
    shown.audioIndex = status.byAudio < audioChoices ? status.byAudio : -1;
    return shown;
}

DisplayWindowStartParam CodeCardRules::StartParam(int displayChannel, int codeChannel, int window, int audio) {
    DisplayWindowStartParam param;
    std::memset(&param, 0, sizeof(param));
    param.dwSize = sizeof(param);
    param.dwDisplayChan = static_cast<DWORD>(displayChannel);
    param.dwCodeChan = static_cast<DWORD>(codeChannel);
    param.dwWindowNo = static_cast<DWORD>(window);
    // An unchosen audio of -1 would become 255 here, so a start has to pass WindowConfirmable()
    // first.
    param.byAudio = static_cast<BYTE>(audio);
    return param;
}

}  // namespace YKConfig
