#include <gtest/gtest.h>

#include "Zul.h"

TEST(ZulTime, TickAdvancesAcrossSleep) {
    const uint32_t before = ZUL_GetTimeTick();
    ZUL_Sleep(20);
    const uint32_t elapsed = ZUL_GetTimeTick() - before;
    EXPECT_GE(elapsed, 19u);
    EXPECT_LT(elapsed, 2000u);
}
