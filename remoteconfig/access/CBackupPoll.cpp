#include "CBackupPoll.h"

namespace YKConfig {

EBackupPoll CBackupPoll::News(uint32_t state) {
    if (state < 100) {
        return EBackupPoll::Percent;
    }
    if (state == 100) {
        return EBackupPoll::Done;
    }
    if (state == 101 || state == 400 || state >= 500) {
        return EBackupPoll::Exception;
    }
    // The states between are the device's own: the backup is still under
    // way, but they say nothing of how far.
    return EBackupPoll::NoNews;
}

EBackupPoll CBackupPoll::Poll(bool answered, uint32_t state, int64_t now) {
    const EBackupPoll news = answered ? News(state) : EBackupPoll::NoNews;
    if (news == EBackupPoll::Percent) {
        m_lastNews = now;
    }
    if (news == EBackupPoll::NoNews && now - m_lastNews >= kStallMs) {
        return EBackupPoll::Stalled;
    }
    return news;
}

}  // namespace YKConfig
