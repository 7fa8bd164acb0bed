// How the fuzz target's first byte spreads inputs over the document steps:
// every step is some family's and the seed corpus starts each family.

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <cstddef>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "CapabilityFuzzFamilies.h"
#include "CapabilityFuzzInput.h"

namespace {

TEST(CapabilityFuzzFamilies, EveryStepBelongsToOneFamilyOfItsBuild) {
    // The smallest count has as many steps as a build has families. As no family may be empty and
    // no step may have two owners, each family must then get exactly one step.
    for (std::size_t steps : {kelofuzz::kFamiliesPerBuild, std::size_t{100}, Kelo7310::kCapabilityStepCount}) {
        SCOPED_TRACE(steps);
        for (kelofuzz::EBuild build : {kelofuzz::EBuild::Program, kelofuzz::EBuild::Library}) {
            std::vector<int> owners(steps, 0);
            for (std::size_t index = 0; index < kelofuzz::kFamiliesPerBuild; ++index) {
                const std::vector<std::size_t> chosen = kelofuzz::StepsOf({build, index}, steps);
                EXPECT_FALSE(chosen.empty()) << index;
                for (std::size_t step : chosen) {
                    // Stops the test before a step out of range could index past the end of
                    // owners.
                    ASSERT_LT(step, steps);
                    ++owners[step];
                }
            }
            // Each counter must be exactly 1: a 0 is a step that no family runs, a 2 is one that
            // two families share.
            EXPECT_EQ(std::vector<int>(steps, 1), owners);
        }
    }
    EXPECT_TRUE(kelofuzz::StepsOf({kelofuzz::EBuild::Encoding, 0}, 215).empty());
}

TEST(CapabilityFuzzFamilies, TheSeedCorpusStartsEveryFamily) {
    std::set<std::size_t> families;
    for (unsigned selector = 0; selector < 256; ++selector) {
        const kelofuzz::SFamily family = kelofuzz::FamilyOf(static_cast<std::uint8_t>(selector));
        // Folds build and index into one number: if kFamiliesPerBuild were 10, build 1 with index
        // 3 would give 13. The seeds below use the same formula, so the two sets can be compared.
        families.insert(static_cast<std::size_t>(family.build) * kelofuzz::kFamiliesPerBuild + family.index);
    }
    EXPECT_EQ(kelofuzz::kFamilies, families.size()) << "every byte value picks one of them, and every one is picked";

    const QDir corpus(QStringLiteral(KELO_FUZZ_CORPUS));
    std::set<std::size_t> seeded;
    for (const QString& name : corpus.entryList({QStringLiteral("family-*")}, QDir::Files)) {
        QFile file(corpus.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // Both the selector and the byte after it are read below, so a shorter file ends the test
        // here.
        ASSERT_GT(bytes.size(), 1) << name.toStdString();
        const kelofuzz::SFamily family = kelofuzz::FamilyOf(static_cast<std::uint8_t>(bytes[0]));
        seeded.insert(static_cast<std::size_t>(family.build) * kelofuzz::kFamiliesPerBuild + family.index);
        EXPECT_EQ('<', bytes[1]) << name.toStdString() << ": a document follows the selector";
    }
    // Equality catches a family without a seed; a missing corpus folder yields an empty set and
    // fails here too.
    EXPECT_EQ(families, seeded);
}

}  // namespace
