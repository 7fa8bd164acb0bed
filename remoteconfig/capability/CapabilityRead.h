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

template <typename T>
void ReadChildOptionsOf(CBaseCapability& owner, CMarkupSTL& xml, const char* name, T& options) {
    if (ReadChildOptions(xml, name, options)) {
        owner.SetCapable();
    }
}

// Looks up the next child of that name and hands the text of its attri
// attribute to the attribute text; owner becomes capable when the text is.
template <typename T>
void ReadChildAttributeOf(CBaseCapability& owner, CMarkupSTL& xml, const char* name, T& attribute) {
    if (!xml.FindChildElem(name)) {
        return;
    }
    attribute.Parse(xml.GetChildAttrib("attri"));
    if (attribute.m_bCapable) {
        owner.SetCapable();
    }
}

// One child filling two members: its attri attribute the attribute text,
// its opt attribute the option list; owner becomes capable when either is.
template <typename A, typename O>
void ReadChildAttributeOptionsOf(CBaseCapability& owner, CMarkupSTL& xml, const char* name, A& attribute,
                                 O& options) {
    if (!xml.FindChildElem(name)) {
        return;
    }
    attribute.Parse(xml.GetChildAttrib("attri"));
    options.Parse(xml.GetChildAttrib("opt"));
    if (attribute.m_bCapable || options.m_bCapable) {
        owner.SetCapable();
    }
}

// The min and max attributes of the next child of that name as two doubles
// (0.0 when absent or not a number); owner becomes capable whenever the
// child is there.
inline void ReadChildDoublePairOf(CBaseCapability& owner, CMarkupSTL& xml, const char* name, double& min,
                                  double& max) {
    if (!xml.FindChildElem(name)) {
        return;
    }
    min = ConvertFromString<double>(xml.GetChildAttrib("min"));
    max = ConvertFromString<double>(xml.GetChildAttrib("max"));
    owner.SetCapable();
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

}  // namespace KELO_CORE_NS

#endif
