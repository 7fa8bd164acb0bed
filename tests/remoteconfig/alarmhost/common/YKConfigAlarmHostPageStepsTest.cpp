/*
 * Checks two combo box helpers that select the entry for a stored integer and give back the
 * integer to save, with empty and null boxes included.
 */
#include <QComboBox>

#include <gtest/gtest.h>

#include "common/AlarmHostPageSteps.h"

// A stored panel byte is shown only when an entry carries it, and nothing
// shown saves as 0.
namespace {

TEST(AlarmHostPageStepsTest, OnlyAnEntryCarryingTheValueIsSelected) {
    QComboBox box;
    box.addItem(QStringLiteral("No"), 0);
    box.addItem(QStringLiteral("Yes"), 1);
    box.addItem(QStringLiteral("Custom"), 255);
    box.addItem(QStringLiteral("Text"), QStringLiteral("x"));
    const struct {
        int stored;
        int index;
        int saved;
    } cases[] = {
        {1, 1, 1}, {255, 2, 255}, {0, 0, 0}, {7, -1, 0}, {-1, -1, 0},
    };
    for (const auto& c : cases) {
        // Each case starts from "Yes", so a value without an entry, such as 7, has to clear the
        // selection to -1 and not leave the earlier entry standing.
        box.setCurrentIndex(1);
        YKConfig::SelectItemByValue(&box, c.stored);
        EXPECT_EQ(c.index, box.currentIndex()) << c.stored;
        EXPECT_EQ(c.saved, YKConfig::SelectedItemValue(&box)) << c.stored;
    }
    QComboBox empty;
    YKConfig::SelectItemByValue(&empty, 0);
    EXPECT_EQ(0, YKConfig::SelectedItemValue(&empty));
    YKConfig::SelectItemByValue(nullptr, 1);
    EXPECT_EQ(0, YKConfig::SelectedItemValue(nullptr));
}

}  // namespace
