#ifndef KELO_FUZZ_CAPABILITYFUZZFAMILIES_H
#define KELO_FUZZ_CAPABILITYFUZZFAMILIES_H

// How the fuzz target's first input byte picks the steps an input runs:
// each build's steps in kFamiliesPerBuild runs of neighbours (the steps are
// listed by document, so a run stays within one or two documents), and one
// family for the encoding ability reading. Without Qt or the documents, so
// the tests check the split with plain numbers.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kelofuzz {

enum class EBuild { Program, Library, Encoding };

inline constexpr std::size_t kFamiliesPerBuild = 32;
inline constexpr std::size_t kFamilies = 2 * kFamiliesPerBuild + 1;

struct SFamily {
    EBuild build = EBuild::Encoding;
    std::size_t index = 0;  // within the build
};

inline SFamily FamilyOf(std::uint8_t selector) {
    const std::size_t family = selector % kFamilies;
    if (family == 2 * kFamiliesPerBuild) {
        return {EBuild::Encoding, 0};
    }
    return {family < kFamiliesPerBuild ? EBuild::Program : EBuild::Library, family % kFamiliesPerBuild};
}

// The steps of a family among `steps`: every step belongs to exactly one
// family of its build, and each family has at least one while there are as
// many steps as families.
inline std::vector<std::size_t> StepsOf(const SFamily& family, std::size_t steps) {
    std::vector<std::size_t> chosen;
    if (family.build == EBuild::Encoding) {
        return chosen;
    }
    const std::size_t from = family.index * steps / kFamiliesPerBuild;
    const std::size_t to = (family.index + 1) * steps / kFamiliesPerBuild;
    for (std::size_t step = from; step < to; ++step) {
        chosen.push_back(step);
    }
    return chosen;
}

}  // namespace kelofuzz

#endif
