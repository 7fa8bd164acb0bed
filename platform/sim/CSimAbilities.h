#ifndef KELOSIM_CSIMABILITIES_H
#define KELOSIM_CSIMABILITIES_H

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

#include "CSimScenario.h"

namespace kelosim {

// A device's capability answers: from its scenario, or as a test sets them
// (an answer or an error script per device and ability type).
class CSimAbilities {
public:
    static constexpr int kForever = -1;
    static constexpr uint32_t kCompressionLimitSize = 160232;  // type 1024, per channel
    static constexpr uint32_t kCodeCardSize = 5352;            // type 625

    static CSimAbilities& Instance();

    // An answer that outranks the scenario's: a text, or an error when
    // `error` is not 0.
    void SetAnswer(const std::string& device, uint32_t type, const std::string& request, const std::string& text,
                   uint32_t error = 0);
    // An answer only to requests for that channel (their channelNO); it
    // outranks the answers for every channel.
    void SetChannelAnswer(const std::string& device, uint32_t type, const std::string& request, int32_t channel,
                          const std::string& text);
    // The next `times` requests (kForever: every one) of that type whose
    // answer buffer is smaller than `belowBytes` (0: any) fail with `error`.
    void Fail(const std::string& device, uint32_t type, uint32_t error, int times, uint32_t belowBytes);
    void Clear();

    // The device's answer to a request: 0 with the bytes written to `out`
    // (a terminating zero too when there is room), or the SDK error.
    uint32_t Answer(const SDeviceDesc& device, uint32_t type, const std::string& request, char* out, uint32_t size);

    // Whether a test or the scenario says how the device answers this
    // request (an answer, an error or a script).
    bool HasEntry(const SDeviceDesc& device, uint32_t type, const std::string& request);

    // The root element's name of an XML request; empty for none.
    static std::string RequestRoot(const std::string& request);
    // The marker pattern of a binary answer: byte i of the answer.
    static uint8_t MarkerByte(uint32_t type, uint32_t offset);

private:
    struct SScript {
        uint32_t error = 0;
        int times = 0;
        uint32_t belowBytes = 0;
    };

    uint32_t ScriptedError(const std::string& device, uint32_t type, uint32_t size);
    bool Find(const SDeviceDesc& device, uint32_t type, const std::string& request, SAbilityDesc* found);

    std::mutex m_mutex;
    std::map<std::pair<std::string, uint32_t>, std::vector<SScript>> m_scripts;
    std::map<std::tuple<std::string, uint32_t, std::string>, SAbilityDesc> m_answers;
    std::map<std::tuple<std::string, uint32_t, std::string, int32_t>, SAbilityDesc> m_channelAnswers;
};

}  // namespace kelosim

#endif
