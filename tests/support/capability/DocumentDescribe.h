#ifndef KELO_TESTS_CAPABILITY_DOCUMENTDESCRIBE_H
#define KELO_TESTS_CAPABILITY_DOCUMENTDESCRIBE_H

// Descriptions of the device-function documents for the shared tables, in
// the build of the includer (capbuild). Only what differs from a freshly
// built object is written, so a row states every member a text changed and
// a value read into the wrong member shows. A capable class or element is
// written by its name, one that is not capable with a leading "-"; nested
// members follow in braces, option lists in brackets, limits in
// parentheses.

#include "CapabilityBuild.h"
#include "MinMaxAttributeElement.h"
#include "MinMaxElement.h"
#include "OptElement.h"

#include <QFile>

#include <initializer_list>
#include <string>
#include <vector>

namespace docdescribe {

inline std::string Join(std::initializer_list<std::string> parts) {
    std::string text;
    for (const std::string& part : parts) {
        if (part.empty()) {
            continue;
        }
        text += (text.empty() ? "" : " ") + part;
    }
    return text;
}

inline std::string Name(const char* name, bool capable) { return (capable ? "" : "-") + std::string(name); }

// A class: written when capable or when any of its members differs.
inline std::string Group(const char* name, bool capable, std::initializer_list<std::string> members) {
    const std::string inner = Join(members);
    if (!capable && inner.empty()) {
        return std::string();
    }
    return Name(name, capable) + (inner.empty() ? "" : "{" + inner + "}");
}

inline std::string Describe(const char* name, const capbuild::OptElement& options) {
    if (!options.m_bCapable && options.m_options.empty()) {
        return std::string();
    }
    std::string text = Name(name, options.m_bCapable) + "[";
    for (std::size_t i = 0; i < options.m_options.size(); ++i) {
        text += (i > 0 ? "," : "") + options.m_options[i];
    }
    return text + "]";
}

inline std::string Describe(const char* name, const capbuild::MinMaxElement& limits) {
    if (!limits.m_bCapable && limits.m_nMin == 0 && limits.m_nMax == 0 && !limits.m_default.m_bCapable) {
        return std::string();
    }
    return Name(name, limits.m_bCapable) + "(" + std::to_string(limits.m_nMin) + ".." + std::to_string(limits.m_nMax) +
           (limits.m_default.m_bCapable ? " d" + std::to_string(limits.m_default.m_nValue) : "") + ")";
}

inline std::string Describe(const char* name, const capbuild::MinMaxAttributeElement& limits) {
    if (!limits.m_bCapable && limits.m_nMin == 0 && limits.m_nMax == 0) {
        return std::string();
    }
    return Name(name, limits.m_bCapable) + "(" + std::to_string(limits.m_nMin) + ".." + std::to_string(limits.m_nMax) +
           ")";
}

inline std::string Number(const char* name, long long value, long long fresh = 0) {
    return value == fresh ? std::string() : std::string(name) + "=" + std::to_string(value);
}

inline std::string Flag(const char* name, bool value) { return value ? std::string(name) + "=1" : std::string(); }

inline std::string Text(const char* name, const std::string& value) {
    return value.empty() ? std::string() : std::string(name) + "=\"" + value + "\"";
}

template <typename Entry, typename DescribeEntry>
std::string List(const char* name, const std::vector<Entry>& entries, DescribeEntry describe) {
    if (entries.empty()) {
        return std::string();
    }
    std::string text = std::string(name) + "[";
    for (std::size_t i = 0; i < entries.size(); ++i) {
        text += (i > 0 ? " " : "") + describe(entries[i]);
    }
    return text + "]";
}

// A capability fixture of the simulated devices, as they answer it.
inline std::string SimFixture(const char* name) {
    QFile file(QStringLiteral(":/kelosim/abilities/") + QString::fromLatin1(name));
    if (!file.open(QIODevice::ReadOnly)) {
        return "<missing fixture>";
    }
    return file.readAll().toStdString();
}

struct SDocumentRow {
    const char* what;
    std::string xml;
    std::string expected;
};

}  // namespace docdescribe

#endif
