/*
 * Holds the state that the pages of one configuration window share and turns the visited flags
 * into the page lists for Save. A page marks itself visited after loading, and from then on it
 * appears in the collect and save orders. The lists, the failed items and the change check are
 * worked out from the current state at each call.
 */
#include "ServerManage/CNVRConfigSession.h"

namespace {

// clang-format off
// Collect before write: the working records must hold the form's fields.
constexpr CNVRConfigPages::Page kCollectOrder[] = {
    CNVRConfigPages::PageGeneral, CNVRConfigPages::PageNetwork, CNVRConfigPages::PageException,
};
// Channels come before the schedule, whose writes skip the channels the
// channel record no longer uses; users after network, so a reboot asked by
// either is asked once at the report.
constexpr CNVRConfigPages::Page kSaveOrder[] = {
    CNVRConfigPages::PageGeneral, CNVRConfigPages::PageChannels, CNVRConfigPages::PageSchedule,
    CNVRConfigPages::PageNetwork, CNVRConfigPages::PageUser,     CNVRConfigPages::PageException,
};
// clang-format on

template <size_t N>
std::vector<CNVRConfigPages::Page> VisitedOf(const CNVRConfigSession& session,
                                             const CNVRConfigPages::Page (&order)[N]) {
    // Filters without reordering: with only the network and user pages visited, the save order is
    // network, user and the collect order is network alone.
    std::vector<CNVRConfigPages::Page> pages;
    for (CNVRConfigPages::Page page : order) {
        if (session.IsVisited(page)) {
            pages.push_back(page);
        }
    }
    return pages;
}

}  // namespace

// loginId is left alone, so the login set by the caller outlasts a Reset.
void CNVRConfigSession::Reset() {
    deviceCfg.Reset();
    ipParaCfg.Reset();
    for (auto& record : recordCfg) {
        record.Reset();
    }
    netCfg.Reset();
    ntpCfg.Reset();
    ddnsCfg.Reset();
    userCfg.Reset();
    hdCfg.Reset();
    hdGroupCfg.Reset();
    exceptionCfg.Reset();
    scheduleChannel = -1;
    exceptionType = 0;
    saveResults.fill(0);
    needReboot = false;
    m_firstVisit.fill(true);
    m_firstVisit[PageStatus] = false;
}

bool CNVRConfigSession::IsVisited(int page) const {
    // Guards the array index as well: page 0 is true, while -1 or PageCount is false and so counts
    // as a first visit.
    if (page <= PageStatus || page >= PageCount) {
        return page == PageStatus;
    }
    return !m_firstVisit[page];
}

void CNVRConfigSession::MarkVisited(int page) {
    if (page > PageStatus && page < PageCount) {
        m_firstVisit[page] = false;
    }
}

std::vector<CNVRConfigPages::Page> CNVRConfigSession::CollectOrder() const { return VisitedOf(*this, kCollectOrder); }

std::vector<CNVRConfigPages::Page> CNVRConfigSession::SaveOrder() const { return VisitedOf(*this, kSaveOrder); }

std::vector<CNVRConfigPages::SaveItem> CNVRConfigSession::FailedItems() const {
    std::vector<SaveItem> failed;
    for (int item = 0; item < SaveItemCount; ++item) {
        // An item that was not written keeps the 0 from Reset and so does not count as failed.
        if (saveResults[item] != 0) {
            failed.push_back(static_cast<SaveItem>(item));
        }
    }
    return failed;
}

bool CNVRConfigSession::AnyChanged() const {
    // The two disk records are left out because the window only reads them.
    if (deviceCfg.Changed() || ipParaCfg.Changed() || netCfg.Changed() || ntpCfg.Changed() || ddnsCfg.Changed() ||
        userCfg.Changed() || exceptionCfg.Changed()) {
        return true;
    }
    for (const auto& record : recordCfg) {
        if (record.Changed()) {
            return true;
        }
    }
    return false;
}
