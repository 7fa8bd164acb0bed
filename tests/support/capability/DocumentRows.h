#ifndef KELO_TESTS_CAPABILITY_DOCUMENTROWS_H
#define KELO_TESTS_CAPABILITY_DOCUMENTROWS_H

// What the row tables of the storage and per-channel documents share: the
// description of a document's root and the document markup around a row.

#include <string>

namespace docrows {

// "C" for a capable document, "-" for one that is not, then its members.
inline std::string Root(bool capable, const std::string& members) {
    return (capable ? "C" : "-") + (members.empty() ? "" : " " + members);
}

inline std::string Wrap(const char* root, const std::string& inner) {
    return std::string("<") + root + " version=\"2.0\">" + inner + "</" + root + ">";
}

}  // namespace docrows

#endif
