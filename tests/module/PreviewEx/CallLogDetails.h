#ifndef KELO_TESTS_MODULE_PREVIEWEX_CALLLOGDETAILS_H
#define KELO_TESTS_MODULE_PREVIEWEX_CALLLOGDETAILS_H

#include <string>
#include <vector>

#include "simctl/SimControl.h"

namespace kelotest {

// The details of the logged calls of one function, in call order.
inline std::vector<std::string> CallDetails(const std::string& function) {
    std::vector<std::string> details;
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        if (call.function == function) {
            details.push_back(call.detail);
        }
    }
    return details;
}

}  // namespace kelotest

#endif
