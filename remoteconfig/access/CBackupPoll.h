#ifndef YK_CONFIG_ACCESS_CBACKUPPOLL_H
#define YK_CONFIG_ACCESS_CBACKUPPOLL_H

#include <cstdint>

namespace YKConfig {

// What one question of a backup's progress leaves it at.
enum class EBackupPoll {
    Percent,    // 0 to 99: the backup moves
    Done,       // 100
    Exception,  // 101, 400, 500 and above: the device names why it ended
    NoNews,     // 102 to 399, 401 to 499, or a failed question: asked again
    Stalled,    // over: no news for the bound
};

// Watches one backup of the SDK, question by question, on the caller's
// clock (ms). Only a percent is news: a state the device does not name, or
// a question that failed, tells nothing of the backup, and a lost link or
// handle answers like that for ever, so the backup is given up once nothing
// but those came back for the bound. A percent that holds is still news: a
// device may sit long on one item.
class CBackupPoll {
public:
    // Long enough for a device that is busy between two items.
    static constexpr int64_t kStallMs = 30000;

    // `lastNews` the backup's start, or its last percent.
    explicit CBackupPoll(int64_t lastNews) : m_lastNews(lastNews) {}

    // What an answered question's state means, the bound aside: never
    // Stalled.
    static EBackupPoll News(uint32_t state);
    // One question at `now`: `answered` false when the call failed, `state`
    // then being no answer at all. News(state), or Stalled for no news at
    // the bound.
    EBackupPoll Poll(bool answered, uint32_t state, int64_t now);
    int64_t LastNews() const { return m_lastNews; }

private:
    int64_t m_lastNews;
};

}  // namespace YKConfig

#endif
