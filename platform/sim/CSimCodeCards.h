#ifndef KELOSIM_CSIMCODECARDS_H
#define KELOSIM_CSIMCODECARDS_H

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <tuple>

namespace kelosim {

class CSimDevice;
struct SConfigContext;
struct SDeviceDesc;

// The encoder cards of a device, as its code-card capability record (type
// 625, set by a test or the scenario's binary record) describes them, and the windows of their display channels: which
// are on, with which code channel and audio. The outputs themselves (6401)
// are kept by the configuration registry, one block per display channel.
class CSimCodeCards {
public:
    static CSimCodeCards& Instance();

    // What a display channel number of a device's record is.
    struct SDisplay {
        bool hdmi = false;
    };
    static bool FindDisplay(const SDeviceDesc& device, int32_t channel, SDisplay* display);
    // Whether a code channel is one of the device's cards'.
    static bool HasCodeChannel(const SDeviceDesc& device, uint32_t channel);
    // Whether the device has a code-card record at all.
    static bool HasCards(const SDeviceDesc& device);

    // The 6401 block of a display channel: BNC outputs PAL in one window,
    // HDMI outputs 1080P at 60 Hz in four.
    static void FillOutput(const SConfigContext& ctx, int32_t channel, uint8_t* block);

    static bool Takes(uint32_t command);
    // 6405: one 28-byte window condition in, its 40-byte status out.
    uint32_t GetStatus(int32_t login, uint32_t count, const void* in, uint32_t inSize, void* statusList, void* out,
                       uint32_t outSize);
    // 6403 (48-byte start record) and 6404 (28-byte window condition).
    uint32_t RemoteControl(int32_t login, uint32_t command, const void* in, uint32_t size);

    // Scenarios and tests: a window's state, the output and audio bytes as
    // the status names them (0 off, 1 on, or any other value a device sends).
    void SetWindow(const std::string& device, int32_t display, int32_t window, uint8_t output, uint32_t codeChannel,
                   uint8_t audio);
    void Clear();

private:
    struct SWindow {
        uint8_t output = 0;
        uint32_t codeChannel = 0;
        uint8_t audio = 0;
    };
    // 0 with the device of the login and the display channel's window mode,
    // else the error to report.
    static uint32_t CheckWindow(int32_t login, uint32_t display, uint32_t window, SDeviceDesc* device);
    // A window's state, first taken from the scenario's display windows.
    SWindow& KeptLocked(const SDeviceDesc& device, int32_t display, int32_t window);

    std::mutex m_mutex;
    std::map<std::tuple<std::string, int32_t, int32_t>, SWindow> m_windows;
};

}  // namespace kelosim

#endif
