// The one-key storage configuration's states: what the run does with each
// and the texts it shows.
#include <vector>

#include <gtest/gtest.h>

#include "storage/CQuickConfigRules.h"
#include "storage/CQuickConfigThread.h"

namespace {

using YKConfig::CQuickConfigRules;
using YKConfig::CQuickConfigThread;
using Step = CQuickConfigRules::EStep;

TEST(QuickConfigRulesTest, EachStateEndsTheRunOrGoesOn) {
    struct SCase {
        uint32_t state;
        Step step;
        const char* result;  // for the states that end the run
    };
    const std::vector<SCase> cases = {
        {0, Step::Poll, ""},
        {1000, Step::Succeeded, "Qucik Config successful."},
        {1001, Step::Process, ""},
        {1002, Step::Failed, "Qucik Config failed."},
        {1003, Step::Process, ""},
        {1008, Step::Process, ""},
        {1009, Step::Failed, "Qucik Config failed.Failed to load the config file"},
        {1015, Step::Failed, "Qucik Config failed.The capacity of disk is not enough"},
        {1029, Step::Failed, "Qucik Config failed.Failed to start CVR service"},
        {1030, Step::Process, ""},
        {2000, Step::Process, ""},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(c.step, CQuickConfigRules::Step(c.state)) << c.state;
        EXPECT_EQ(QString::fromLatin1(c.result), CQuickConfigRules::Result(c.state)) << c.state;
    }
}

TEST(QuickConfigRulesTest, TheStepAndReasonTablesAsTheThreadShowsThem) {
    // clang-format off
    const std::vector<std::pair<int, const char*>> steps = {
        {1003, "Start to config"},         {1004, "Checking disk"},
        {1005, "Initializing disk"},       {1006, "Creating raid or single disk"},
        {1007, "Initializing CVR service"}, {1008, "Creating record disk"},
        {1001, ""},                        {1009, ""},
    };
    // clang-format on
    for (const auto& [state, text] : steps) {
        EXPECT_EQ(QString::fromLatin1(text), CQuickConfigThread::ProcessInfo(state)) << state;
    }
    // clang-format off
    const std::vector<std::pair<int, const char*>> reasons = {
        {1010, "Don't support this type of raid"}, {1011, "Existence of raid or DPM"},
        {1012, "Failed to get the disk information"}, {1013, "Failed to check the disk"},
        {1014, "Failed to initialize the disk"},   {1016, "SV and NS exist the same time"},
        {1017, "Failed to create raid"},           {1018, "Failed to to get raid"},
        {1019, "Failed to create spare"},          {1020, "Failed to create DPM"},
        {1021, "Failed to get DPM"},               {1022, "Failed to create Lun disk"},
        {1023, "Failed to get Lun disk"},          {1024, "Failed to create backup disk"},
        {1025, "Failed to get backup disk"},       {1026, "Failed to create private disk"},
        {1027, "Failed to create record disk"},    {1028, "Failed to create arch-disk"},
        {1002, ""},                                {1008, ""},
    };
    // clang-format on
    for (const auto& [state, text] : reasons) {
        EXPECT_EQ(QString::fromLatin1(text), CQuickConfigThread::ErrInfo(state)) << state;
    }
}

}  // namespace
