#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ServerManage/CNVRConfigSession.h"

namespace nvrconfigsession {

using Page = CNVRConfigSession::Page;
using Pages = std::vector<CNVRConfigSession::Page>;

struct SOrderCase {
    const char* name;
    std::vector<int> marked;  // in the order the operator went
    Pages collected;
    Pages saved;
};

// What Save collects and writes follows from the pages shown alone: never
// from the order they were shown in, never from a page without a record to
// write, never from a page number outside the window.
TEST(NVRConfigSession, SaveOrderFollowsThePagesShownInAFixedOrder) {
    const Pages allSaved = {CNVRConfigSession::PageGeneral,  CNVRConfigSession::PageChannels,
                            CNVRConfigSession::PageSchedule, CNVRConfigSession::PageNetwork,
                            CNVRConfigSession::PageUser,     CNVRConfigSession::PageException};
    const Pages allCollected = {CNVRConfigSession::PageGeneral, CNVRConfigSession::PageNetwork,
                                CNVRConfigSession::PageException};
    // clang-format off
    const SOrderCase cases[] = {
        {"only the status page", {}, {}, {}},
        {"every page", {1, 2, 3, 4, 5, 6, 7, 8, 9}, allCollected, allSaved},
        {"every page backwards", {9, 8, 7, 6, 5, 4, 3, 2, 1}, allCollected, allSaved},
        {"pages that write nothing", {0, 6, 8, 9}, {}, {}},
        {"channels alone", {2}, {}, {CNVRConfigSession::PageChannels}},
        {"schedule before channels", {3, 2}, {}, {CNVRConfigSession::PageChannels, CNVRConfigSession::PageSchedule}},
        {"exception then network then users", {7, 4, 5},
         {CNVRConfigSession::PageNetwork, CNVRConfigSession::PageException},
         {CNVRConfigSession::PageNetwork, CNVRConfigSession::PageUser, CNVRConfigSession::PageException}},
        {"a page shown twice", {1, 1}, {CNVRConfigSession::PageGeneral}, {CNVRConfigSession::PageGeneral}},
        {"numbers outside the window", {-1, 10, 64, CNVRConfigSession::PageCount}, {}, {}},
    };
    // clang-format on
    for (const SOrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto session = std::make_unique<CNVRConfigSession>();
        for (int page : c.marked) {
            session->MarkVisited(page);
        }
        EXPECT_EQ(session->CollectOrder(), c.collected);
        EXPECT_EQ(session->SaveOrder(), c.saved);
        session->Reset();
        EXPECT_TRUE(session->SaveOrder().empty()) << "a reset forgets the visits";
        EXPECT_TRUE(session->IsVisited(CNVRConfigSession::PageStatus));
    }
}

TEST(NVRConfigSession, VisitsAreKeptPerPageAndTheStatusPageCountsAsShown) {
    auto session = std::make_unique<CNVRConfigSession>();
    EXPECT_TRUE(session->IsVisited(CNVRConfigSession::PageStatus));
    EXPECT_FALSE(session->IsFirstVisit(CNVRConfigSession::PageStatus));
    for (int page : {-1, static_cast<int>(CNVRConfigSession::PageCount)}) {
        EXPECT_FALSE(session->IsVisited(page)) << page;
    }
    session->MarkVisited(CNVRConfigSession::PageUser);
    for (int page = CNVRConfigSession::PageGeneral; page < CNVRConfigSession::PageCount; ++page) {
        EXPECT_EQ(session->IsVisited(page), page == CNVRConfigSession::PageUser) << page;
        EXPECT_EQ(session->IsFirstVisit(page), page != CNVRConfigSession::PageUser) << page;
    }
}

TEST(NVRConfigSession, FailedItemsComeInReportOrderWhateverTheirCode) {
    auto session = std::make_unique<CNVRConfigSession>();
    EXPECT_TRUE(session->FailedItems().empty());
    session->saveResults[CNVRConfigSession::SaveSchedule] = -1;
    session->saveResults[CNVRConfigSession::SaveGeneral] = 7;
    session->saveResults[CNVRConfigSession::SaveDDNS] = 1;
    EXPECT_EQ(session->FailedItems(),
              (std::vector<CNVRConfigSession::SaveItem>{CNVRConfigSession::SaveGeneral, CNVRConfigSession::SaveDDNS,
                                                        CNVRConfigSession::SaveSchedule}));
    session->Reset();
    EXPECT_TRUE(session->FailedItems().empty());
    EXPECT_FALSE(session->needReboot);
}

// Closing asks about the records the window writes: disks are never
// written, so a disk record that moved asks nothing; the last schedule
// channel counts like the first.
TEST(NVRConfigSession, AChangeCountsOnlyInARecordTheWindowWrites) {
    const struct {
        const char* name;
        void (*change)(CNVRConfigSession&);
        bool changed;
    } cases[] = {
        {"nothing", [](CNVRConfigSession&) {}, false},
        {"device name", [](CNVRConfigSession& s) { s.deviceCfg.working.sDVRName[0] = 'X'; }, true},
        {"first schedule channel", [](CNVRConfigSession& s) { s.recordCfg[0].working.dwRecord = 1; }, true},
        {"last schedule channel", [](CNVRConfigSession& s) { s.recordCfg[63].working.dwRecord = 1; }, true},
        {"user table", [](CNVRConfigSession& s) { s.userCfg.working.struUser[3].byPriority = 1; }, true},
        {"NTP", [](CNVRConfigSession& s) { s.ntpCfg.working.wInterval = 5; }, true},
        {"disks", [](CNVRConfigSession& s) { s.hdCfg.working.dwHDCount = 2; }, false},
        {"disk groups", [](CNVRConfigSession& s) { s.hdGroupCfg.working.dwHDGroupCount = 1; }, false},
        {"a change committed",
         [](CNVRConfigSession& s) {
             s.netCfg.working.httpPortNo = 9000;
             s.netCfg.Commit();
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto session = std::make_unique<CNVRConfigSession>();
        c.change(*session);
        EXPECT_EQ(session->AnyChanged(), c.changed);
    }
}

}  // namespace nvrconfigsession
