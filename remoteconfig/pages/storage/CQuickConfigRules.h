#ifndef YK_CONFIG_PAGES_STORAGE_CQUICKCONFIGRULES_H
#define YK_CONFIG_PAGES_STORAGE_CQUICKCONFIGRULES_H

#include <cstdint>

#include <QString>

namespace YKConfig {

// What the one-key storage configuration's states mean: the step texts,
// the failure reasons and what the run does with each state.
class CQuickConfigRules {
public:
    static constexpr int kCommand = 6212;
    // Between two state queries, on the program's clock.
    static constexpr int kPollPauseMs = 500;
    // A device that has not answered a state query for this long, since the
    // start or its last answer, ends the run as failed: otherwise it would
    // be asked for ever.
    static constexpr int64_t kFailingQueriesMs = 30000;

    enum class EStep {
        Poll,       // nothing yet
        Succeeded,  // 1000
        Failed,     // 1002, 1009 to 1029
        Process,    // any other state: a step, its text (maybe empty) shown
    };
    static EStep Step(uint32_t state);
    static QString ProcessInfo(int state);
    static QString ErrInfo(int state);
    // The run's result text for a final state.
    static QString Result(uint32_t state);
    static QString FailedText();
    static QString StoppedText();
};

}  // namespace YKConfig

#endif
