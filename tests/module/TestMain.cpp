#include "Public/CPasswordHash.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include "SkippedRunMarker.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    kelotest::SkippedRunMarker::Install();
    QCoreApplication app(argc, argv);
    // The fixtures create users on throw-away databases by the thousand; at
    // the login cost their hashing was a third of the suite's time.
    Kelo7310::CPasswordHash::SetCost({1, 8});
    return RUN_ALL_TESTS();
}
