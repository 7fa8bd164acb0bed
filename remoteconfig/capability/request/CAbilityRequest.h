#ifndef YK_CONFIG_CAPABILITY_CABILITYREQUEST_H
#define YK_CONFIG_CAPABILITY_CABILITYREQUEST_H

#include "Public/GuiVariant.h"

#include <cstdint>
#include <functional>
#include <string>

namespace KELO_CORE_NS {

// One kind of capability request: what is asked, how the answer buffer
// grows while the device says it does not fit, and how a failure is told.
struct SAbilitySeries {
    const char* name;          // the getter's name in its failure lines
    const char* errorTag;      // before the line of an error that is not retried
    const char* exhaustedTag;  // before the line when the attempts are used up
    uint32_t type;             // the SDK's ability type
    uint32_t firstSize;        // bytes of the first answer buffer
    uint32_t step;             // added for every further attempt
    int attempts;
    bool retryCutAnswer;  // also retry error 1001 (an answer cut in transfer)
    bool standardQuery;   // ask through the standard query instead
};

// The request loop shared by the capability getters: a fresh zero-filled
// buffer per attempt, grown by a fixed step while the device answers 43.
class CAbilityRequest {
public:
    static constexpr unsigned int kBufferTooSmall = 43;
    static constexpr unsigned int kAnswerCut = 1001;

    // Runs the series. `request` null: no request text. `error` null: the
    // caller's error code is not written. On success the answer goes to
    // `parse` and the result is true, whatever the text holds.
    static bool Run(const SAbilitySeries& series, int userID, const std::string* request, unsigned int* error,
                    const std::function<void(const std::string&)>& parse);

    // One request into a buffer of `size` bytes: 0 with the answer (up to
    // its first zero byte, or the whole buffer), else the SDK error number.
    static unsigned int Attempt(const SAbilitySeries& series, int userID, const std::string* request, uint32_t size,
                                std::string* answer);

    // The failure line "<tag>failure to CCapabilityApp::<name>, userID =
    // [..], error code = [..]" on the runtime's debug output; the program
    // also writes it to its file log.
    static void FailureLine(const char* tag, const char* name, int userID, unsigned int error);

    // A successful answer that the XML reader refuses: one error line naming
    // the getter, the user id and the reader's complaint.
    static void ReportUnreadable(const char* name, int userID, const std::string& answer);
};

}  // namespace KELO_CORE_NS

#endif
