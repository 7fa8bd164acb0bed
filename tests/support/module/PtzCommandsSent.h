#ifndef KELO_TESTS_UI_PTZCOMMANDSSENT_H
#define KELO_TESTS_UI_PTZCOMMANDSSENT_H

#include "module/PlayerTestHelpers.h"
#include "simctl/SimControl.h"

#include <regex>
#include <string>
#include <vector>

namespace kelotest {

// The PTZ commands sent since the call log was last cleared, "25+" for a
// start and "25-" for a stop; clears the log.
inline std::vector<std::string> PtzCommandsSent() {
    std::vector<std::string> sent;
    static const std::regex pattern("command=(\\d+) stop=(\\d)");
    for (const std::string& detail : LoggedDetails("NET_DVR_PTZControlWithSpeed_Other")) {
        std::smatch match;
        if (std::regex_search(detail, match, pattern)) {
            sent.push_back(match[1].str() + (match[2].str() == "0" ? "+" : "-"));
        }
    }
    simctl::ClearCallLog();
    return sent;
}

}  // namespace kelotest

#endif
