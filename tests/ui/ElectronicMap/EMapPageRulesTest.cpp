#include <QPoint>
#include <QRect>

#include <array>
#include <string>

#include <gtest/gtest.h>

#include "ElectronicMap/CElectronicMap.h"

namespace {

using Page = CElectronicMap;

TEST(EMapPageRulesTest, TheBarStateFollowsThePageTheCurrentItemAndTheSelections) {
    struct {
        Page::BottomInputs in;
        int state;
    } const rows[] = {
        {{true, false, 1, true, 3, 2}, Page::AllDisabled},
        {{true, true, 1, true, 3, 2}, Page::MapFileMissing},
        {{false, false, -1, false, 0, 0}, -1},
        {{false, false, -1, false, 0, 1}, -1},
        {{false, false, Page::kGroupItem, false, 0, 0}, Page::GroupSelected},
        {{false, false, Page::kMapItem, false, 0, 0}, Page::GroupSelected},
        {{false, false, Page::kCameraItem, false, 0, 0}, Page::CameraSelected},
        {{false, false, Page::kCameraItem, true, 1, 0}, Page::HotspotSelected},
        {{false, false, Page::kCameraItem, true, 2, 0}, Page::HotspotsMultiSelected},
        {{false, false, Page::kCameraItem, false, 2, 0}, Page::HotspotsMultiSelected},
        {{false, false, Page::kGroupItem, false, 0, 1}, Page::HotRegionSelected},
        {{false, false, Page::kCameraItem, true, 2, 2}, Page::HotRegionsMultiSelected},
    };
    for (size_t i = 0; i < std::size(rows); ++i) {
        EXPECT_EQ(rows[i].state, Page::BottomStateFor(rows[i].in)) << "row " << i;
    }

    // Modify Map, Remove Map, Add Camera, Modify Camera, Remove Camera, Add
    // HotRegion, Modify HotRegion, Remove HotRegion.
    const std::array<bool, 8> allOn{true, true, true, true, true, true, true, true};
    const std::array<bool, 8> allOff{};
    struct {
        Page::State state;
        std::array<bool, 8> before;
        std::array<bool, 8> after;
    } const buttons[] = {
        {Page::AllDisabled, allOn, allOff},
        {Page::GroupSelected, allOff, {true, true, true, false, false, true, false, false}},
        {Page::MapFileMissing, allOn, {true, true, false, false, false, false, false, false}},
        {Page::CameraSelected, allOff, {true, true, true, false, false, true, false, false}},
        {Page::HotspotSelected, allOff, {true, true, true, true, true, true, false, false}},
        {Page::HotspotsMultiSelected, allOff, {true, true, true, false, true, true, false, false}},
        {Page::HotRegionSelected, allOff, {false, false, false, false, false, true, true, true}},
        {Page::HotRegionSelected, allOn, {true, true, true, false, false, true, true, true}},
        {Page::HotRegionsMultiSelected, allOn, {true, true, true, false, false, true, false, true}},
    };
    for (const auto& row : buttons) {
        EXPECT_EQ(row.after, Page::EditButtonsFor(row.state, row.before)) << "state " << row.state;
    }
}

TEST(EMapPageRulesTest, TheSliderTheZoomButtonsAndTheWheelStepByTenths) {
    struct {
        int value;
        double zoom;
    } const zooms[] = {{10, 0.2}, {19, 0.2}, {50, 1.0}, {90, 1.8}, {99, 1.8}, {100, 2.0}};
    for (const auto& row : zooms) {
        EXPECT_DOUBLE_EQ(row.zoom, Page::ZoomForSlider(row.value)) << row.value;
    }
    EXPECT_EQ(50, Page::SliderForZoom(1.0, 10, 90)) << "a new map";
    EXPECT_EQ(10, Page::SliderForZoom(0.2, 10, 90));
    EXPECT_EQ(100, Page::SliderForZoom(2.0, 10, 90));

    struct {
        int value;
        bool enlarge;
        int next;
    } const steps[] = {{35, false, 30},  {30, false, 20}, {10, false, 10}, {95, true, 100},
                       {100, true, 100}, {41, true, 50},  {20, false, 10}};
    for (const auto& row : steps) {
        EXPECT_EQ(row.next, Page::SliderAfterButton(row.value, row.enlarge)) << row.value << " " << row.enlarge;
    }

    struct {
        QPoint delta;
        int step;
    } const wheels[] = {{{0, 120}, 1}, {{0, 240}, 1}, {{0, 60}, -1}, {{0, -120}, -1}, {{120, 0}, 0}, {{0, 0}, 0}};
    for (const auto& row : wheels) {
        EXPECT_EQ(row.step, Page::WheelStep(row.delta)) << row.delta.x() << "," << row.delta.y();
    }
}

TEST(EMapPageRulesTest, PicturesAreCentredOrRangedAndNewItemsGoToTheViewCentre) {
    const Page::AxisPlacement wide = Page::PlaceAxis(1600, 800, 206);
    EXPECT_EQ(-800, wide.minimum);
    EXPECT_EQ(0, wide.maximum);
    EXPECT_DOUBLE_EQ(103, wide.navSize);
    const Page::AxisPlacement narrow = Page::PlaceAxis(300, 800, 206);
    EXPECT_EQ(250, narrow.minimum);
    EXPECT_EQ(250, narrow.maximum) << "centred and fixed";
    EXPECT_DOUBLE_EQ(206, narrow.navSize);
    EXPECT_DOUBLE_EQ(250, Page::PositionByProportion(300, 800, 0.7));
    EXPECT_DOUBLE_EQ(-400, Page::PositionByProportion(1600, 800, 0.25));

    EXPECT_EQ(QPoint(205, 150), Page::NewItemPoint(800, 600, QPointF(-100, -100), 2.0));
    EXPECT_EQ(QPoint(355, 250), Page::NewItemPoint(801, 601, QPointF(0, 0), 1.0)) << "halves by integer division";

    const QList<QRect> one{QRect(0, 0, 1920, 1080)};
    const QList<QRect> two{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1920, 1080)};
    struct {
        QPointF corner;
        QList<QRect> screens;
        QPoint placed;
    } const shows[] = {
        {{1800, 1000}, one, {1410, 880}}, {{500, 300}, one, {500, 300}},    {{1620, 880}, one, {1620, 880}},
        {{2100, 100}, two, {2100, 100}},  {{3700, 1000}, two, {3310, 880}}, {{100.9, 50.9}, one, {100, 50}},
    };
    for (const auto& row : shows) {
        EXPECT_EQ(row.placed, Page::GetShowPos(row.corner, 90, 80, 300, 200, row.screens))
            << row.corner.x() << "," << row.corner.y();
    }
}

TEST(EMapPageRulesTest, EverySpaceSeparatedKeywordMustOccurCaseSensitively) {
    struct {
        const char* search;
        const char* name;
        bool match;
        // clang-format off
    } const rows[] = {
        {"gate north", "north gate 2", true}, {"gate  north", "north gate 2", true},
        {"gate north", "North gate", false},  {"gate  north", "North gate", false},
        {"gate", "gatehouse", true},           {"gate east", "north gate 2", false},
        {"  ", "anything", true},
    };
    // clang-format on
    for (const auto& row : rows) {
        EXPECT_EQ(row.match, Page::MatchesKeywords(QString::fromLatin1(row.search), QString::fromLatin1(row.name)))
            << row.search << " / " << row.name;
    }
}

}  // namespace
