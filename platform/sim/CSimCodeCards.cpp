/*
 * Simulates the display windows of devices with code cards: a binary card record says which
 * displays and code channels exist, and windows on them are started, stopped and reported.
 * GetStatus and RemoteControl first pass CheckWindow, which turns the login into a device and
 * checks display and window, and then use KeptLocked for the window's state. That state is kept in
 * m_windows under m_mutex, by device id, display and window. CheckWindow calls into CSimWorld, so
 * it runs before the mutex is taken.
 */
#include "CSimCodeCards.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "CSimBinaryAbilities.h"
#include "CSimConfigRegistry.h"
#include "CSimDevice.h"
#include "CSimWorld.h"
#include "SimBytes.h"
#include "xrnetsdk/NetSdkCore.h"

namespace kelosim {

namespace {

const uint32_t kSimCodeCardType = 625;
const uint32_t kSimCodeCardSize = 5352;
// Cards lie 660 bytes apart from byte 8, so eight of them end at 8 + 8 * 660 = 5288, inside the
// 5352-byte record.
const uint32_t kSimCardFrom = 8;
const uint32_t kSimCardSize = 660;
const uint32_t kSimMaxCards = 8;
const uint32_t kSimStartWindow = 6403;
const uint32_t kSimStopWindow = 6404;
const uint32_t kSimWindowStatus = 6405;
const uint32_t kSimWindowCondSize = 28;
const uint32_t kSimWindowStartSize = 48;
const uint32_t kSimWindowStatusSize = 40;
const uint32_t kSimGetOutput = 6401;

// What a test set outranks the scenario's own record; a device with
// neither has no cards (the marker-pattern answer of type 625 lists none).
bool SimCodeCardRecord(const SDeviceDesc& device, std::vector<uint8_t>* record) {
    // Full size and zeroed, so a shorter scenario record still leaves every card offset readable.
    record->assign(kSimCodeCardSize, 0);
    uint32_t error = 0;
    if (CSimBinaryAbilities::Instance().Answer(device.id, kSimCodeCardType, reinterpret_cast<char*>(record->data()),
                                               kSimCodeCardSize, &error)) {
        // An answer that carries an error means no cards; the scenario's record is then not
        // consulted.
        return error == 0;
    }
    for (const SAbilityDesc& ability : device.abilities) {
        if (ability.type == kSimCodeCardType && ability.request.empty()) {
            if (ability.record.empty()) {
                return false;
            }
            std::copy_n(ability.record.begin(), std::min<size_t>(ability.record.size(), kSimCodeCardSize),
                        record->begin());
            return true;
        }
    }
    return false;
}

}  // namespace

// Allocated once and never deleted, so it stays usable while other static objects are destroyed at
// exit.
CSimCodeCards& CSimCodeCards::Instance() {
    static CSimCodeCards* cards = new CSimCodeCards();
    return *cards;
}

bool CSimCodeCards::HasCards(const SDeviceDesc& device) {
    std::vector<uint8_t> record;
    return SimCodeCardRecord(device, &record);
}

// Byte 4 of a card is the number before its first display and byte 2 its display count: 4 and 2
// cover displays 5 and 6. The display argument may be null when only existence matters.
bool CSimCodeCards::FindDisplay(const SDeviceDesc& device, int32_t channel, SDisplay* display) {
    std::vector<uint8_t> record;
    if (!SimCodeCardRecord(device, &record)) {
        return false;
    }
    // The record's count is capped so that the card offsets stay inside the buffer.
    const uint32_t cards = std::min<uint32_t>(record[4], kSimMaxCards);
    for (uint32_t i = 0; i < cards; ++i) {
        const uint8_t* card = record.data() + kSimCardFrom + i * kSimCardSize;
        const int32_t first = card[4] + 1;
        if (channel >= first && channel < first + card[2]) {
            if (display != nullptr) {
                display->hdmi = card[0] == 42 || card[0] == 44;
            }
            return true;
        }
    }
    return false;
}

// Byte 3 is the number before the card's first code channel and byte 1 the count: 8 and 4 cover
// channels 9 to 12.
bool CSimCodeCards::HasCodeChannel(const SDeviceDesc& device, uint32_t channel) {
    std::vector<uint8_t> record;
    if (!SimCodeCardRecord(device, &record)) {
        return false;
    }
    const uint32_t cards = std::min<uint32_t>(record[4], kSimMaxCards);
    for (uint32_t i = 0; i < cards; ++i) {
        const uint8_t* card = record.data() + kSimCardFrom + i * kSimCardSize;
        if (channel > card[3] && channel <= static_cast<uint32_t>(card[3]) + card[1]) {
            return true;
        }
    }
    return false;
}

// Leaves the block alone when the channel is no display of a card. CheckWindow reads offset 12 of
// an output block as the highest window number, so these values mean 4 windows for hdmi and 1
// otherwise.
void CSimCodeCards::FillOutput(const SConfigContext& ctx, int32_t channel, uint8_t* block) {
    SDisplay display;
    if (ctx.device == nullptr || !FindDisplay(ctx.device->Desc(), channel, &display)) {
        return;
    }
    if (display.hdmi) {
        PutU32(block, 8, 125967420u);
        PutU32(block, 12, 4);
    } else {
        PutU8(block, 5, 2);
        PutU32(block, 12, 1);
    }
}

// Includes the status command, which RemoteControl answers with a parameter error; status is read
// through GetStatus.
bool CSimCodeCards::Takes(uint32_t command) {
    return command == kSimStartWindow || command == kSimStopWindow || command == kSimWindowStatus;
}

// Fills *device for the caller, who needs it for KeptLocked. Any login error is reported as
// NET_DVR_USERNOTEXIST.
uint32_t CSimCodeCards::CheckWindow(int32_t login, uint32_t display, uint32_t window, SDeviceDesc* device) {
    int64_t clockMs = 0;
    if (CSimWorld::Instance().DescribeLogin(login, device, &clockMs) != 0) {
        return NET_DVR_USERNOTEXIST;
    }
    if (!HasCards(*device)) {
        return NET_DVR_NOSUPPORT;
    }
    if (!FindDisplay(*device, static_cast<int32_t>(display), nullptr)) {
        return NET_DVR_PARAMETER_ERROR;
    }
    // Stays 0 if the callback does not run, and then no window number passes.
    uint32_t windowMode = 0;
    CSimWorld::Instance().ChangeDevice(device->id, NET_DVR_USERNOTEXIST, [&](CSimDevice& simDevice) {
        const SConfigRow* row = CSimConfigRegistry::FindRead(kSimGetOutput);
        SConfigContext ctx;
        ctx.device = &simDevice;
        const std::vector<uint8_t>& block = simDevice.Block(*row, static_cast<int32_t>(display), ctx);
        windowMode = GetU32(block.data(), 12);
        return 0u;
    });
    // Windows count from 1: a mode of 4 takes 1 to 4.
    return window >= 1 && window <= windowMode ? 0 : NET_DVR_PARAMETER_ERROR;
}

// The caller holds m_mutex. The scenario is consulted only on a window's first use; if it lists
// the window twice, the later entry wins.
CSimCodeCards::SWindow& CSimCodeCards::KeptLocked(const SDeviceDesc& device, int32_t display, int32_t window) {
    const auto key = std::make_tuple(device.id, display, window);
    auto found = m_windows.find(key);
    if (found == m_windows.end()) {
        SWindow state;
        for (const SDisplayWindowDesc& given : device.displayWindows) {
            if (given.display == display && given.window == window) {
                state.output = 1;
                state.codeChannel = given.codeChannel;
                state.audio = given.audio ? 1 : 0;
            }
        }
        found = m_windows.emplace(key, state).first;
    }
    return found->second;
}

uint32_t CSimCodeCards::GetStatus(int32_t login, uint32_t count, const void* in, uint32_t inSize, void* statusList,
                                  void* out, uint32_t outSize) {
    SDeviceDesc device;
    int64_t clockMs = 0;
    // Comes before the parameter check, so a device without cards answers NET_DVR_NOSUPPORT even
    // to a malformed request. A failed login falls through to CheckWindow, which reports it.
    if (CSimWorld::Instance().DescribeLogin(login, &device, &clockMs) == 0 && !HasCards(device)) {
        return NET_DVR_NOSUPPORT;
    }
    if (count != 1 || in == nullptr || inSize != kSimWindowCondSize || out == nullptr ||
        outSize != kSimWindowStatusSize) {
        return NET_DVR_PARAMETER_ERROR;
    }
    const auto* cond = static_cast<const uint8_t*>(in);
    const uint32_t display = GetU32(cond, 4);
    const uint32_t window = GetU32(cond, 8);
    const uint32_t error = CheckWindow(login, display, window, &device);
    if (error != 0) {
        return error;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    const SWindow state = KeptLocked(device, static_cast<int32_t>(display), static_cast<int32_t>(window));
    auto* status = static_cast<uint8_t*>(out);
    std::memset(status, 0, kSimWindowStatusSize);
    PutU32(status, 0, kSimWindowStatusSize);
    PutU32(status, 4, state.codeChannel);
    PutU8(status, 8, state.output);
    PutU8(status, 9, state.audio);
    if (statusList != nullptr) {
        // The list holds one entry, as count must be 1, and 0 marks it as successful.
        PutU32(static_cast<uint8_t*>(statusList), 0, 0);
    }
    return 0;
}

uint32_t CSimCodeCards::RemoteControl(int32_t login, uint32_t command, const void* in, uint32_t size) {
    SDeviceDesc device;
    int64_t clockMs = 0;
    if (CSimWorld::Instance().DescribeLogin(login, &device, &clockMs) == 0 && !HasCards(device)) {
        return NET_DVR_NOSUPPORT;
    }
    const uint32_t expected = command == kSimStartWindow ? kSimWindowStartSize : kSimWindowCondSize;
    if (command == kSimWindowStatus || in == nullptr || size != expected) {
        return NET_DVR_PARAMETER_ERROR;
    }
    const auto* bytes = static_cast<const uint8_t*>(in);
    const uint32_t display = GetU32(bytes, 4);
    // A start request carries the code channel at byte 8, which moves its window number to byte
    // 12.
    const uint32_t window = GetU32(bytes, command == kSimStartWindow ? 12 : 8);
    uint32_t error = CheckWindow(login, display, window, &device);
    if (error != 0) {
        return error;
    }
    SWindow state;
    if (command == kSimStartWindow) {
        state.codeChannel = GetU32(bytes, 8);
        if (!HasCodeChannel(device, state.codeChannel)) {
            return NET_DVR_PARAMETER_ERROR;
        }
        state.output = 1;
        state.audio = bytes[16] != 0 ? 1 : 0;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    SWindow& kept = KeptLocked(device, static_cast<int32_t>(display), static_cast<int32_t>(window));
    if (command == kSimStartWindow) {
        // A start replaces the whole state, while a stop clears only the output flag, so GetStatus
        // goes on reporting the last code channel and audio.
        kept = state;
    } else {
        kept.output = 0;
    }
    return 0;
}

// Stores the state without checking device, display or window. The entry then exists, so
// KeptLocked no longer looks at the scenario for it.
void CSimCodeCards::SetWindow(const std::string& device, int32_t display, int32_t window, uint8_t output,
                              uint32_t codeChannel, uint8_t audio) {
    std::lock_guard<std::mutex> lock(m_mutex);
    SWindow& kept = m_windows[std::make_tuple(device, display, window)];
    kept.output = output;
    kept.codeChannel = codeChannel;
    kept.audio = audio;
}

// Windows take their scenario state again on next use.
void CSimCodeCards::Clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_windows.clear();
}

}  // namespace kelosim
