#ifndef YK_CONFIG_CAPABILITY_CAPABILITYREAD_H
#define YK_CONFIG_CAPABILITY_CAPABILITYREAD_H

// The recurring steps of the capability parsers, on the forward-only reader:
// a leaf's text converted into a member, a nested element handed its own
// markup, a root entered when it has the expected name.

#include "CBaseCapability.h"
#include "CMarkupSTL.h"
#include "Public/GuiVariant.h"
#include "Public/StringConvert.h"

#include <string>
#include <utility>
#include <vector>

namespace KELO_CORE_NS {

// The library takes 1 or the word true in any case; the program's older
// documents count a flag only as the integer 1.
inline bool ReadCapabilityFlag(const std::string& text) {
    if constexpr (kKeloLibraryBuild) {
        return ConvertFromString<bool>(text);
    } else {
        return ConvertFromString<int>(text) == 1;
    }
}

inline void ConvertLeaf(const std::string& text, unsigned int& member) {
    member = ConvertFromString<unsigned int>(text);
}
inline void ConvertLeaf(const std::string& text, int& member) { member = ConvertFromString<int>(text); }
inline void ConvertLeaf(const std::string& text, bool& member) { member = ReadCapabilityFlag(text); }
inline void ConvertLeaf(const std::string& text, std::vector<int>& member) { StringToArray<int>(member, text, ','); }

inline bool CountsAsCapable(const std::vector<int>& list) { return !list.empty(); }
template <typename T>
bool CountsAsCapable(const T&) {
    return true;
}

// Looks up the next child of that name under the current element and reads
// it into the member. True when the child makes its owner capable: a number
// or flag whenever it was found, a list only when it is not empty.
template <typename T>
bool ReadChild(CMarkupSTL& xml, const char* name, T& member) {
    if (!xml.FindChildElem(name)) {
        return false;
    }
    ConvertLeaf(xml.GetChildData(), member);
    return CountsAsCapable(member);
}

// The same for the next element of that name at the current level.
template <typename T>
bool ReadElem(CMarkupSTL& xml, const char* name, T& member) {
    if (!xml.FindElem(name)) {
        return false;
    }
    ConvertLeaf(xml.GetData(), member);
    return CountsAsCapable(member);
}

// Looks up the next child of that name and hands its markup to the member's
// Parse; the next look-up continues after it. True when the child was found
// and the member is capable afterwards.
template <typename T>
bool ReadNestedChild(CMarkupSTL& xml, const char* name, T& member) {
    if (!xml.FindChildElem(name)) {
        return false;
    }
    member.Parse(xml.GetChildSubDoc());
    return member.m_bCapable;
}

// Looks up the next child of that name and hands the text of its opt
// attribute to the option list. True when the list is capable afterwards.
template <typename T>
bool ReadChildOptions(CMarkupSTL& xml, const char* name, T& options) {
    if (!xml.FindChildElem(name)) {
        return false;
    }
    options.Parse(xml.GetChildAttrib("opt"));
    return options.m_bCapable;
}

// The same for the next element of that name at the current level.
template <typename T>
bool ReadElemOptions(CMarkupSTL& xml, const char* name, T& options) {
    if (!xml.FindElem(name)) {
        return false;
    }
    options.Parse(xml.GetAttrib("opt"));
    return options.m_bCapable;
}

// The same for the next element of that name at the current level.
template <typename T>
bool ReadNestedElem(CMarkupSTL& xml, const char* name, T& member) {
    if (!xml.FindElem(name)) {
        return false;
    }
    member.Parse(xml.GetSubDoc());
    return member.m_bCapable;
}

// Attribute limits: the attributes min and max of the next child of that
// name (an absent one reads as 0) stored through SetValue, so two zeros leave
// the limits not capable. True whenever the child was found: its presence
// counts for the owner even when the limits do not.
template <typename T>
bool ReadChildLimits(CMarkupSTL& xml, const char* name, T& limits) {
    if (!xml.FindChildElem(name)) {
        return false;
    }
    limits.SetValue(ConvertFromString<unsigned int>(xml.GetChildAttrib("min")),
                    ConvertFromString<unsigned int>(xml.GetChildAttrib("max")));
    return true;
}

// The same for the next element of that name at the current level.
template <typename T>
bool ReadElemLimits(CMarkupSTL& xml, const char* name, T& limits) {
    if (!xml.FindElem(name)) {
        return false;
    }
    limits.SetValue(ConvertFromString<unsigned int>(xml.GetAttrib("min")),
                    ConvertFromString<unsigned int>(xml.GetAttrib("max")));
    return true;
}

// Which entries of a list element are kept.
enum class EListEntries {
    All,          // every entry, capable or not
    CapableOnly,  // an entry the device said nothing usable in is dropped
};

// Entry list: the next element named listName at the current level; each of
// its children named entryName is built from its own markup, in document
// order, and appended as `which` says. The next look-up continues after the
// list element. True when the list holds an entry afterwards.
template <typename Entry>
bool ReadElemEntries(CMarkupSTL& xml, const char* listName, const char* entryName, std::vector<Entry>& list,
                     EListEntries which) {
    if (!xml.FindElem(listName)) {
        return false;
    }
    xml.IntoElem();
    while (xml.FindElem(entryName)) {
        Entry entry(xml.GetSubDoc());
        if (which == EListEntries::All || entry.m_bCapable) {
            list.push_back(std::move(entry));
        }
    }
    xml.OutOfElem();
    return !list.empty();
}

// ReadChild and ReadNestedChild for a member of owner, which becomes capable
// when the child counts.
template <typename T>
void ReadChildOf(CBaseCapability& owner, CMarkupSTL& xml, const char* name, T& member) {
    if (ReadChild(xml, name, member)) {
        owner.SetCapable();
    }
}

template <typename T>
void ReadNestedChildOf(CBaseCapability& owner, CMarkupSTL& xml, const char* name, T& member) {
    if (ReadNestedChild(xml, name, member)) {
        owner.SetCapable();
    }
}

// Whether the reader accepts the text and its root has that name (any name
// for null).
inline bool HasRootNamed(const std::string& xml, const char* name) {
    if (xml.empty()) {
        return false;
    }
    CMarkupSTL reader(xml);
    return name != nullptr ? reader.FindElem(name) : reader.FindElem();
}

// Enters the root when it has that name; otherwise the reader stays at the
// top level, where only the root itself can be found.
inline void EnterRootNamed(CMarkupSTL& xml, const char* name) {
    if (xml.FindElem(name)) {
        xml.IntoElem();
    }
}

// Enters the root whatever its name: a class that looks its children up
// under whatever element it is handed.
inline void EnterAnyRoot(CMarkupSTL& xml) {
    if (xml.FindElem()) {
        xml.IntoElem();
    }
}

// Enters the root of a class's own text. The library enters it only when it
// has the class's element name; the program's older documents read every
// class from the content of whatever element it is handed.
inline void EnterClassRoot(CMarkupSTL& xml, const char* name) {
    if constexpr (kKeloLibraryBuild) {
        EnterRootNamed(xml, name);
    } else {
        EnterAnyRoot(xml);
    }
}

}  // namespace KELO_CORE_NS

#endif
