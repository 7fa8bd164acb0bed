#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "matrix/CMatrixReadState.h"

namespace {

// A page as the panel drives it: built (one read), visited, left. Each read
// takes the next outcome the matrix gives; a visit reads only when the
// state says so.
struct MatrixReadStatePage {
    explicit MatrixReadStatePage(std::deque<bool> outcomes) : outcomes(std::move(outcomes)) { ReadOnce(); }

    void ReadOnce() {
        ++reads;
        const bool ok = !outcomes.empty() && outcomes.front();
        if (!outcomes.empty()) outcomes.pop_front();
        if (!ok) ++failuresShown;
        state.Read(ok);
    }
    void Visit() {
        if (state.ReadsOnVisit()) ReadOnce();
    }

    std::deque<bool> outcomes;
    YKConfig::CMatrixReadState state;
    int reads = 0;
    int failuresShown = 0;
};

struct ReadStateCase {
    const char* name;
    std::deque<bool> outcomes;  // what the matrix answers, read by read
    // After building: v = the panel visits, l = the operator leaves, i = the
    // page is asked to read again outright.
    std::string steps;
    int reads;
    int failuresShown;
    bool held;
};

TEST(MatrixReadStateTest, ReadsAgainOnlyOnAVisitAfterLeavingAFailedRead) {
    const ReadStateCase cases[] = {
        {"read at build, visits only redraw", {true}, "vlvlv", 1, 0, true},
        {"failed read, visits before leaving do not read", {false}, "vvv", 1, 1, false},
        {"failed read, leaving alone does not read", {false}, "l", 1, 1, false},
        {"failed read, next visit after leaving reads", {false, true}, "vlv", 2, 1, true},
        {"read again once per stay, not per visit", {false, false, true}, "vlvvlvv", 3, 2, true},
        {"a read that took ends the reading again", {false, true, false}, "lvlvlv", 2, 1, true},
        {"leaving twice still reads once", {false, true}, "llvv", 2, 1, true},
        {"a failed read again waits for the next leave", {false, false}, "lvv", 2, 2, false},
        {"an outright read of a held page can lose it", {true, false, true}, "ivlv", 3, 1, true},
        {"an outright read starts a new stay", {false, false, true}, "livv", 2, 2, false},
    };
    for (const ReadStateCase& c : cases) {
        SCOPED_TRACE(c.name);
        MatrixReadStatePage page(c.outcomes);
        for (char step : c.steps) {
            if (step == 'v') page.Visit();
            if (step == 'l') page.state.Left();
            if (step == 'i') page.ReadOnce();
        }
        EXPECT_EQ(page.reads, c.reads);
        EXPECT_EQ(page.failuresShown, c.failuresShown);
        EXPECT_EQ(page.state.Held(), c.held);
    }
}

// A page that reads on every visit while it holds nothing (the NAT and alarm
// pages): built with one read and its own showing, then visited. Only the
// visits report, so a failure the construction read is shown by the first
// visit's read and not once more.
TEST(MatrixReadStateTest, APageMadeReadsAgainOnEveryVisitWhileUnreadAndOnlyVisitsReport) {
    const ReadStateCase cases[] = {
        {"read at build, visits only redraw", {true}, "sbvvv", 1, 0, true},
        {"the construction's showing neither reads nor reports", {false}, "ss", 1, 0, false},
        {"each visit reads until a read takes", {false, false, true}, "sbvvv", 3, 1, true},
        {"every failing visit reports", {false, false, false}, "sbvv", 3, 2, false},
        {"leaving changes nothing", {false, true}, "sblv", 2, 0, true},
    };
    for (const ReadStateCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::deque<bool> outcomes = c.outcomes;
        YKConfig::CMatrixReadState state;
        int reads = 0;
        int failuresShown = 0;
        const auto read = [&] {
            ++reads;
            const bool ok = !outcomes.empty() && outcomes.front();
            if (!outcomes.empty()) outcomes.pop_front();
            state.Read(ok);
        };
        read();
        for (char step : c.steps) {
            if (step == 'b') state.Built();
            if (step == 'l') state.Left();
            if (step == 's' || step == 'v') {
                if (state.UnreadOnVisit()) read();
                if (state.UnreadOnVisit()) ++failuresShown;
            }
        }
        EXPECT_EQ(reads, c.reads);
        EXPECT_EQ(failuresShown, c.failuresShown);
        EXPECT_EQ(state.Held(), c.held);
    }
}

}  // namespace
