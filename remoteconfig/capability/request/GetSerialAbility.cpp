/*
 * Builds a small XML request for the serial-port document and hands it to CAbilityRequest::Run,
 * whose answer callback parses the text into the caller's target.
 */
#include "GetSerialAbility.h"

#include "CAbilityRequest.h"
#include "SerialAbility.h"

namespace KELO_CORE_NS {

bool GetSerialAbility(SerialAbility& target, unsigned int& error, int userID, std::string sub) {
    // Reset before the request goes out, so nothing of an earlier document remains when no answer
    // arrives.
    target = SerialAbility(std::string());
    error = 0;
    std::string request = "<SerialAbility version=\"2.0\">";
    if (!sub.empty()) {
        request += "<" + sub + "/>";
    }
    request += "</SerialAbility>";
    constexpr uint32_t kFirstSize = 16384;
    constexpr int kAttempts = 100;
    const SAbilitySeries series{"GetSerialAbility", "[wbn]",   "[wbn]", 16,   kFirstSize,
                                kFirstSize,         kAttempts, false,   false};
    return CAbilityRequest::Run(series, userID, &request, &error,
                                [&target](const std::string& answer) { target.Parse(answer); });
}

}  // namespace KELO_CORE_NS
