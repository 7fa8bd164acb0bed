#ifndef YK_CONFIG_CAPABILITY_CAPABILITYREAD_H
#define YK_CONFIG_CAPABILITY_CAPABILITYREAD_H

// The recurring steps of the capability parsers, on the forward-only reader:
// a leaf's text converted into a member, a nested element handed its own
// markup, a root entered when it has the expected name.

#include "CBaseCapability.h"
#include "CMarkupSTL.h"
#include "Public/GuiVariant.h"
#include "Public/StringConvert.h"

#include <cstddef>
#include <string>
#include <type_traits>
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
void ReadChildAttributeOptionsOf(CBaseCapability& owner, CMarkupSTL& xml, const char* name, A& attribute, O& options) {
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
inline void ReadChildDoublePairOf(CBaseCapability& owner, CMarkupSTL& xml, const char* name, double& min, double& max) {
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
// top level, where only the root itself can be found. True when entered: a
// class whose root is required reads nothing on false.
inline bool EnterRootNamed(CMarkupSTL& xml, const char* name) { return xml.FindElem(name) && xml.IntoElem(); }

// ---- The reading kit of the device-function documents ----
//
// Each document is the table of its rows written as ordered calls: first an
// entry that puts the reader at the level its rows are searched in, then one
// Read... call per row. Every read looks the element up with FindElem at that
// level, forward from the last hit; a miss moves nothing, so a row that the
// device lists before an earlier hit is not found, and elements between hits
// are skipped. Each read takes the rule by which the row marks its owner
// capable and returns whether the element was found.

// When a row marks the class that reads it capable.
enum class CapableRule {
    OnPresence,  // whenever the element is found, whatever it holds
    IfCapable,   // when the member it filled is capable afterwards
    Never,       // it fills the member only
    WhenTrue,    // a flag row: when the flag is true afterwards
};

namespace CapabilityReadDetail {

// A member with a capable flag counts by it, a flag by its value, a number or
// text whenever it was read.
template <typename T>
bool IsCapable(const T& member) {
    if constexpr (std::is_base_of_v<CBaseCapability, T>) {
        return member.m_bCapable;
    } else if constexpr (std::is_same_v<T, bool>) {
        return member;
    } else {
        return true;
    }
}

template <typename T>
void Mark(CBaseCapability& owner, const T& member, CapableRule rule) {
    switch (rule) {
        case CapableRule::OnPresence:
            owner.SetCapable();
            break;
        case CapableRule::IfCapable:
        case CapableRule::WhenTrue:
            if (IsCapable(member)) {
                owner.SetCapable();
            }
            break;
        case CapableRule::Never:
            break;
    }
}

}  // namespace CapabilityReadDetail

// Entries. The root check and the required root: EnterRootNamed above (when
// the root has another name, the rows of a root check run among the
// top-level elements, where only an element of a looked-up name is found).

// Any root, and with it the child search of the documents (the children of
// the top-level element, whatever its name): steps into the first top-level
// element. False for a text the reader refused.
inline bool EnterAnyRoot(CMarkupSTL& xml) { return xml.FindElem() && xml.IntoElem(); }

// Number: the element's text, unsigned or signed; a text that does not begin
// with a number gives 0.
inline bool ReadNumber(CBaseCapability& owner, CMarkupSTL& xml, const char* name, unsigned int& member,
                       CapableRule rule = CapableRule::OnPresence) {
    if (!xml.FindElem(name)) {
        return false;
    }
    member = ConvertFromString<unsigned int>(xml.GetData());
    CapabilityReadDetail::Mark(owner, member, rule);
    return true;
}

inline bool ReadNumber(CBaseCapability& owner, CMarkupSTL& xml, const char* name, int& member,
                       CapableRule rule = CapableRule::OnPresence) {
    if (!xml.FindElem(name)) {
        return false;
    }
    member = ConvertFromString<int>(xml.GetData());
    CapabilityReadDetail::Mark(owner, member, rule);
    return true;
}

// Count: the number in the element's child Value (signed); an element without
// Value leaves the count as it was, but is found.
inline bool ReadValueCount(CBaseCapability& owner, CMarkupSTL& xml, const char* name, int& member,
                           CapableRule rule = CapableRule::Never) {
    if (!xml.FindElem(name)) {
        return false;
    }
    if (xml.FindChildElem("Value")) {
        member = ConvertFromString<int>(xml.GetChildData());
    }
    CapabilityReadDetail::Mark(owner, member, rule);
    return true;
}

// Text: the element's text, unchanged.
inline bool ReadText(CBaseCapability& owner, CMarkupSTL& xml, const char* name, std::string& member,
                     CapableRule rule = CapableRule::OnPresence) {
    if (!xml.FindElem(name)) {
        return false;
    }
    member = xml.GetData();
    CapabilityReadDetail::Mark(owner, member, rule);
    return true;
}

// Option list: the element's attribute opt through the list's Parse (the
// non-empty pieces between commas; an absent or empty opt adds nothing).
template <typename Options>
bool ReadOptions(CBaseCapability& owner, CMarkupSTL& xml, const char* name, Options& member,
                 CapableRule rule = CapableRule::IfCapable) {
    if (!xml.FindElem(name)) {
        return false;
    }
    member.Parse(xml.GetAttrib("opt"));
    CapabilityReadDetail::Mark(owner, member, rule);
    return true;
}

// Min/max attributes: the attributes min and max of the element (absent or
// empty giving 0) through the limits' SetValue, which makes them capable only
// when either is non-zero.
template <typename Limits>
bool ReadMinMaxAttributes(CBaseCapability& owner, CMarkupSTL& xml, const char* name, Limits& member,
                          CapableRule rule = CapableRule::IfCapable) {
    if (!xml.FindElem(name)) {
        return false;
    }
    member.SetValue(ConvertFromString<unsigned int>(xml.GetAttrib("min")),
                    ConvertFromString<unsigned int>(xml.GetAttrib("max")));
    CapabilityReadDetail::Mark(owner, member, rule);
    return true;
}

// Sub-document: the element's whole markup, start tag to end tag, handed to
// the member's Parse; also the attribute element (MinMaxAttributeElement
// reads the attributes of the markup it is given and is then always
// capable), the Min/Max children of a MinMaxElement and the Range child of a
// RangeElement.
template <typename T>
bool ReadSubDocument(CBaseCapability& owner, CMarkupSTL& xml, const char* name, T& member,
                     CapableRule rule = CapableRule::IfCapable) {
    if (!xml.FindElem(name)) {
        return false;
    }
    member.Parse(xml.GetSubDoc());
    CapabilityReadDetail::Mark(owner, member, rule);
    return true;
}

// Present: finding the element sets the flag; its text is not read.
inline bool ReadPresent(CBaseCapability& owner, CMarkupSTL& xml, const char* name, bool& member,
                        CapableRule rule = CapableRule::OnPresence) {
    if (!xml.FindElem(name)) {
        return false;
    }
    member = true;
    CapabilityReadDetail::Mark(owner, member, rule);
    return true;
}

// Boolean: the element's text through ConvertFromString<bool>, the integer 1
// or "true" in any letter case, in both builds (unlike ConvertLeaf, which
// keeps the program's integer-only rule of its basic document).
inline bool ReadBoolean(CBaseCapability& owner, CMarkupSTL& xml, const char* name, bool& member,
                        CapableRule rule = CapableRule::OnPresence) {
    if (!xml.FindElem(name)) {
        return false;
    }
    member = ConvertFromString<bool>(xml.GetData());
    CapabilityReadDetail::Mark(owner, member, rule);
    return true;
}

// The three ways in which the text "true", compared exactly (case
// included), fills a flag.
enum class TrueText {
    SetsOnly,      // "true" sets it; any other text leaves it
    Assigns,       // it becomes whether the text is "true"
    SetsOrClears,  // "true" sets it, "false" clears it, any other text leaves it
};

inline void ApplyTrueText(const std::string& text, bool& member, TrueText form) {
    if (text == "true") {
        member = true;
    } else if (form == TrueText::Assigns || (form == TrueText::SetsOrClears && text == "false")) {
        member = false;
    }
}

inline bool ReadTrueText(CBaseCapability& owner, CMarkupSTL& xml, const char* name, bool& member, TrueText form,
                         CapableRule rule = CapableRule::OnPresence) {
    if (!xml.FindElem(name)) {
        return false;
    }
    ApplyTrueText(xml.GetData(), member, form);
    CapabilityReadDetail::Mark(owner, member, rule);
    return true;
}

// The element's attribute opt compared exactly with a word: the flag becomes
// whether it matches.
inline bool ReadOptEquals(CBaseCapability& owner, CMarkupSTL& xml, const char* name, const char* word, bool& member,
                          CapableRule rule = CapableRule::OnPresence) {
    if (!xml.FindElem(name)) {
        return false;
    }
    member = xml.GetAttrib("opt") == word;
    CapabilityReadDetail::Mark(owner, member, rule);
    return true;
}

// A flag inside a wrapper: steps into the element, reads its child of the
// flag's name as ReadTrueText does, and steps out again; true when the child
// was found (the wrapper alone is nothing).
inline bool ReadTrueTextWithin(CBaseCapability& owner, CMarkupSTL& xml, const char* name, const char* child,
                               bool& member, TrueText form, CapableRule rule = CapableRule::OnPresence) {
    if (!xml.FindElem(name)) {
        return false;
    }
    xml.IntoElem();
    const bool found = ReadTrueText(owner, xml, child, member, form, rule);
    xml.OutOfElem();
    return found;
}

// Repeated element: appends one Entry, built from each next element's
// markup, for at most `count` elements, ending at the first miss. Returns
// how many were appended; the list only grows, and the stated count never
// indexes anything.
template <typename Entry>
std::size_t ReadRepeated(CMarkupSTL& xml, const char* name, std::vector<Entry>& list, unsigned int count) {
    std::size_t appended = 0;
    for (unsigned int i = 0; i < count && xml.FindElem(name); ++i) {
        list.push_back(Entry(xml.GetSubDoc()));
        ++appended;
    }
    return appended;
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

// ---- Kinds of the video picture, user, serial and wireless documents ----

// Option list with a text attribute beside it: the element's attribute opt
// through the list's Parse, and the text of another of its attributes,
// unchanged, into a string (empty when absent).
template <typename Options>
bool ReadAttributeAndOptions(CBaseCapability& owner, CMarkupSTL& xml, const char* name, const char* attribute,
                             std::string& text, Options& member, CapableRule rule = CapableRule::IfCapable) {
    if (!xml.FindElem(name)) {
        return false;
    }
    text = xml.GetAttrib(attribute);
    member.Parse(xml.GetAttrib("opt"));
    CapabilityReadDetail::Mark(owner, member, rule);
    return true;
}

// One element read by two members alike: its markup handed to the Parse of
// each, in turn; IfCapable counts either being capable afterwards.
template <typename T>
bool ReadSubDocumentTwice(CBaseCapability& owner, CMarkupSTL& xml, const char* name, T& first, T& second,
                          CapableRule rule = CapableRule::IfCapable) {
    if (!xml.FindElem(name)) {
        return false;
    }
    const std::string markup = xml.GetSubDoc();
    first.Parse(markup);
    second.Parse(markup);
    CapabilityReadDetail::Mark(owner, first, rule);
    CapabilityReadDetail::Mark(owner, second, rule);
    return true;
}

// ---- Kinds of the storage and channel documents ----

// Unsigned number stored as read: the element's text through the unsigned
// conversion, kept in a signed member (a channel whose "not given" is -1).
inline bool ReadUnsignedNumber(CBaseCapability& owner, CMarkupSTL& xml, const char* name, int& member,
                               CapableRule rule = CapableRule::OnPresence) {
    if (!xml.FindElem(name)) {
        return false;
    }
    member = static_cast<int>(ConvertFromString<unsigned int>(xml.GetData()));
    CapabilityReadDetail::Mark(owner, member, rule);
    return true;
}

namespace CapabilityReadDetail {

inline void MarkList(CBaseCapability& owner, const std::vector<int>& list, CapableRule rule) {
    if (rule == CapableRule::OnPresence || (rule != CapableRule::Never && !list.empty())) {
        owner.SetCapable();
    }
}

}  // namespace CapabilityReadDetail

// Integer list from the attribute opt: StringToArray<int> replaces the list
// (an absent opt empties it); with IfCapable the owner counts it only when
// it is not empty.
inline bool ReadIntegerOptions(CBaseCapability& owner, CMarkupSTL& xml, const char* name, std::vector<int>& member,
                               CapableRule rule = CapableRule::IfCapable) {
    if (!xml.FindElem(name)) {
        return false;
    }
    StringToArray<int>(member, xml.GetAttrib("opt"), ',');
    CapabilityReadDetail::MarkList(owner, member, rule);
    return true;
}

// The same from the element's text (empty pieces skipped).
inline bool ReadIntegerText(CBaseCapability& owner, CMarkupSTL& xml, const char* name, std::vector<int>& member,
                            CapableRule rule = CapableRule::IfCapable) {
    if (!xml.FindElem(name)) {
        return false;
    }
    StringToArray<int>(member, xml.GetData(), ',');
    CapabilityReadDetail::MarkList(owner, member, rule);
    return true;
}

// The attribute opt compared exactly with a word, setting the flag on a match
// and never clearing it.
inline bool ReadOptSetsOnEqual(CBaseCapability& owner, CMarkupSTL& xml, const char* name, const char* word,
                               bool& member, CapableRule rule = CapableRule::OnPresence) {
    if (!xml.FindElem(name)) {
        return false;
    }
    if (xml.GetAttrib("opt") == word) {
        member = true;
    }
    CapabilityReadDetail::Mark(owner, member, rule);
    return true;
}

// The flag becomes whether the attribute opt holds any text.
inline bool ReadOptGiven(CBaseCapability& owner, CMarkupSTL& xml, const char* name, bool& member,
                         CapableRule rule = CapableRule::OnPresence) {
    if (!xml.FindElem(name)) {
        return false;
    }
    member = !xml.GetAttrib("opt").empty();
    CapabilityReadDetail::Mark(owner, member, rule);
    return true;
}

// Interval: the attributes min and max into the limits part (SetValue), the
// integers of opt into the list part (SetValue); the interval is capable when
// either part is, and the owner counts it as the rule says.
template <typename Interval>
bool ReadInterval(CBaseCapability& owner, CMarkupSTL& xml, const char* name, Interval& member,
                  CapableRule rule = CapableRule::IfCapable) {
    if (!xml.FindElem(name)) {
        return false;
    }
    member.m_minMax.SetValue(ConvertFromString<unsigned int>(xml.GetAttrib("min")),
                             ConvertFromString<unsigned int>(xml.GetAttrib("max")));
    std::vector<int> codes;
    StringToArray<int>(codes, xml.GetAttrib("opt"), ',');
    member.m_range.SetValue(codes);
    if (member.m_minMax.m_bCapable || member.m_range.m_bCapable) {
        member.SetCapable();
    }
    CapabilityReadDetail::Mark(owner, member, rule);
    return true;
}

// Entries until the first miss: each next element of that name built from
// its markup and appended to what the list holds; with IfCapable the owner
// counts the list when it is not empty afterwards.
template <typename Entry>
bool ReadEntries(CBaseCapability& owner, CMarkupSTL& xml, const char* name, std::vector<Entry>& list,
                 CapableRule rule = CapableRule::IfCapable) {
    bool found = false;
    while (xml.FindElem(name)) {
        list.push_back(Entry(xml.GetSubDoc()));
        found = true;
    }
    if (rule == CapableRule::OnPresence ? found : (rule != CapableRule::Never && !list.empty())) {
        owner.SetCapable();
    }
    return found;
}

// ---- Camera parameter kinds ----

// When a class reads its own element as a range list.
enum class OwnRange {
    AfterRangeChild,  // only once a child Range is found; the next row goes on after it
    Always,           // whatever the class holds, without moving the reader
};

// Own range: the class's whole text handed to the range list, so its Range
// and Default come from the class element's own children. True when read.
template <typename Range>
bool ReadOwnRange(CBaseCapability& owner, CMarkupSTL& xml, const std::string& ownText, Range& member, OwnRange when,
                  CapableRule rule = CapableRule::IfCapable) {
    if (when == OwnRange::AfterRangeChild && !xml.FindElem("Range")) {
        return false;
    }
    member.Parse(ownText);
    CapabilityReadDetail::Mark(owner, member, rule);
    return true;
}

// Number flag: the element's text as a signed integer; the flag becomes
// whether it is 1 (so "true" reads false).
inline bool ReadNumberFlag(CBaseCapability& owner, CMarkupSTL& xml, const char* name, bool& member,
                           CapableRule rule = CapableRule::OnPresence) {
    if (!xml.FindElem(name)) {
        return false;
    }
    member = ConvertFromString<int>(xml.GetData()) == 1;
    CapabilityReadDetail::Mark(owner, member, rule);
    return true;
}

// Range flag: the element's child Range as a signed integer; exactly 1 sets
// the flag, anything else (no Range included) leaves it.
inline bool ReadRangeFlag(CBaseCapability& owner, CMarkupSTL& xml, const char* name, bool& member,
                          CapableRule rule = CapableRule::WhenTrue) {
    if (!xml.FindElem(name)) {
        return false;
    }
    if (xml.FindChildElem("Range") && ConvertFromString<int>(xml.GetChildData()) == 1) {
        member = true;
    }
    CapabilityReadDetail::Mark(owner, member, rule);
    return true;
}

}  // namespace KELO_CORE_NS

#endif
