// The tamper page's own rules on byte fixtures: the sensitivity word
// against the slider, the linkage word and the drawn area as the device
// takes it in either video standard.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "event/CEventCoverRules.h"

namespace {

using YKConfig::CEventCoverRules;
using YKConfig::CEventLinkageRules;
using Box = CEventLinkageRules::EBox;

TEST(EventCoverRulesTest, TheSliderShowsAnOffWordAsOneAndTheBoxDecidesWhatIsStored) {
    const struct {
        DWORD word;
        int slider;
    } shown[] = {{0, 1}, {1, 1}, {2, 2}, {3, 3}, {9, 3}};
    for (const auto& c : shown) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(c.slider, CEventCoverRules::SliderValue(c.word));
    }
    EXPECT_EQ(0u, CEventCoverRules::StoredWord(false, 3)) << "a clear box switches detection off";
    EXPECT_EQ(2u, CEventCoverRules::StoredWord(true, 2));
    EXPECT_EQ(1u, CEventCoverRules::StoredWord(true, 0));
}

TEST(EventCoverRulesTest, TheHandleWordHasBitsZeroToFiveOnly) {
    CEventLinkageRules::BoxStates all;
    for (const Box box : {Box::Monitor, Box::Audio, Box::Center, Box::AlarmOut, Box::Email, Box::Wireless, Box::Ftp}) {
        all[box] = true;
    }
    EXPECT_EQ(0x3Fu, CEventCoverRules::HandleWord(all, 0)) << "no FTP upload on this page";
    EXPECT_EQ(0x3Eu, CEventCoverRules::HandleWord(all, CEventLinkageRules::kStorageServerType));
    EXPECT_EQ(0x20u, CEventCoverRules::HandleWord({{Box::Wireless, true}}, 0));
}

TEST(EventCoverRulesTest, AnAreaIsKeptInsideThePictureOfTheChannelsStandard) {
    const struct {
        const char* name;
        int referenceHeight;
        std::vector<int> drawn;
        std::vector<int> stored;
    } cases[] = {
        {"whole area, PAL", 288, {0, 0, 704, 576}, {0, 0, 704, 576}},
        {"whole area, NTSC", 240, {0, 0, 704, 576}, {0, 0, 704, 480}},
        {"inside NTSC", 240, {64, 32, 320, 256}, {64, 32, 320, 256}},
        {"crossing the bottom", 240, {0, 448, 96, 128}, {0, 448, 96, 32}},
        {"below the picture", 240, {0, 500, 96, 76}, {0, 480, 96, 0}},
        {"crossing the right edge", 288, {640, 0, 128, 64}, {640, 0, 64, 64}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NET_DVR_HIDEALARM_V40 tamper{};
        tamper.wHideAlarmAreaTopLeftX = static_cast<WORD>(c.drawn[0]);
        tamper.wHideAlarmAreaTopLeftY = static_cast<WORD>(c.drawn[1]);
        tamper.wHideAlarmAreaWidth = static_cast<WORD>(c.drawn[2]);
        tamper.wHideAlarmAreaHeight = static_cast<WORD>(c.drawn[3]);
        tamper.dwHandleType = 0x12;
        CEventCoverRules::ClampArea(tamper, c.referenceHeight);
        EXPECT_EQ(c.stored, (std::vector<int>{tamper.wHideAlarmAreaTopLeftX, tamper.wHideAlarmAreaTopLeftY,
                                              tamper.wHideAlarmAreaWidth, tamper.wHideAlarmAreaHeight}));
        EXPECT_EQ(0x12u, tamper.dwHandleType);
    }
}

}  // namespace
