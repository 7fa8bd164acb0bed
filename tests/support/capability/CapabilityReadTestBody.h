/*
 * Checks the read functions of capbuild on small XML texts held in the tests. Each test builds a
 * reader, enters a root and lets one read after another move that reader on, so the order of the
 * reads is part of what is checked. A separate owner object collects the capable mark the reads
 * may set, and SProbe takes the place of a nested document so that the text it received can be
 * compared.
 */
#ifndef KELO_TESTS_CAPABILITY_CAPABILITYREADTESTBODY_H
#define KELO_TESTS_CAPABILITY_CAPABILITYREADTESTBODY_H

// The reading kit of the device-function documents, in the build of the
// includer (capbuild). Nothing here differs by build.

#include "CapabilityBuild.h"
#include "CapabilityRead.h"
#include "CBaseCapability.h"
#include "CMarkupSTL.h"
#include "MinMaxAttributeElement.h"
#include "MinMaxElement.h"
#include "OptElement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace capabilityread {

using capbuild::CapableRule;
using capbuild::TrueText;

// Keeps the markup it is handed, to see what a sub-document is.
struct SProbe : capbuild::CBaseCapability {
    // The empty default lets a test create a probe before any markup reaches it; an empty text
    // holds no "ok", so such a probe is not marked here.
    explicit SProbe(const std::string& xml = std::string()) { Parse(xml); }
    void Parse(const std::string& xml) {
        markup = xml;
        // A text with "ok" anywhere marks the probe, so a row decides by its text alone whether an
        // entry counts as capable.
        if (xml.find("ok") != std::string::npos) {
            SetCapable();
        }
    }
    std::string markup;
};

// Reads the names in order at the level the entry put the reader at and
// writes which were found, with their text: "a=1 x? b=2".
std::string ReadInOrder(capbuild::CMarkupSTL& xml, const std::vector<const char*>& names) {
    // The owner is only there because the read needs one; its mark is dropped.
    capbuild::CBaseCapability owner;
    std::string seen;
    for (const char* name : names) {
        // A fresh text for each name keeps the text of an earlier hit from showing up under a
        // later name.
        std::string text;
        const bool found = capbuild::ReadText(owner, xml, name, text);
        // A found element without text gives "Other=", a missing one "Other?", so the two cases
        // stay apart in the result.
        seen += (seen.empty() ? "" : " ") + std::string(name) + (found ? "=" + text : "?");
    }
    return seen;
}

TEST(CapabilityReadKit, LooksUpForwardOnlyAtTheEnteredLevel) {
    const std::string abc = "<R><a>1</a><b>2</b><c>3</c></R>";
    struct SRow {
        const char* what;
        const std::string xml;
        int entry;  // 0 root check on R, 1 any root
        std::vector<const char*> names;
        const char* expected;
    };
    // In the first row the miss of x leaves the reader on a, so b is still ahead and is found. In
    // the second the reader stands on c, and a lies behind it.
    const SRow rows[] = {
        {"a miss keeps the position", abc, 0, {"a", "x", "b"}, "a=1 x? b=2"},
        {"no wrap to an earlier element", abc, 0, {"c", "a"}, "c=3 a?"},
        {"elements between hits are skipped", abc, 0, {"a", "c", "b"}, "a=1 c=3 b?"},
        {"a repeated name is found again after the hit", "<R><a>1</a><a>2</a></R>", 0, {"a", "a", "a"}, "a=1 a=2 a?"},
        {"another root: only a top-level element of a looked-up name",
         "<Other><a>1</a></Other>",
         0,
         {"a", "Other"},
         "a? Other="},
        {"another root that bears a looked-up name", "<a>7</a>", 0, {"a"}, "a=7"},
        {"child search under any root name", "<Whatever><a>1</a><b>2</b></Whatever>", 1, {"b", "a"}, "b=2 a?"},
        {"grandchildren are not children", "<R><x><a>1</a></x></R>", 1, {"a"}, "a?"},
        {"a refused text finds nothing", "<R><a>1</a>", 1, {"a"}, "a?"},
    };
    for (const SRow& row : rows) {
        capbuild::CMarkupSTL xml(row.xml);
        if (row.entry == 0) {
            // The result is ignored because some rows have another root on purpose. The reader
            // then stays above that root: Other itself is found, with no text of its own, while
            // the a inside it is not.
            capbuild::EnterRootNamed(xml, "R");
        } else {
            capbuild::EnterAnyRoot(xml);
        }
        EXPECT_EQ(ReadInOrder(xml, row.names), row.expected) << row.what;
    }
}

TEST(CapabilityReadKit, ARequiredRootReadsNothingWithoutIt) {
    capbuild::CMarkupSTL other("<Other><OSD/></Other>");
    EXPECT_FALSE(capbuild::EnterRootNamed(other, "OSD"));
    capbuild::CMarkupSTL own("<OSD><a>1</a></OSD>");
    // The read below only makes sense once the root is entered, so a failure here ends the test.
    ASSERT_TRUE(capbuild::EnterRootNamed(own, "OSD"));
    EXPECT_EQ(ReadInOrder(own, {"a"}), "a=1");
}

TEST(CapabilityReadKit, ASubDocumentIsTheWholeMarkupAndContinuesAfterIt) {
    // The attribute, the child and the loose text "t" are there to show that the nested document
    // gets its element complete, outer tag included.
    capbuild::CMarkupSTL xml("<R><n x=\"1\"><m>ok</m>t</n><after>2</after></R>");
    capbuild::EnterRootNamed(xml, "R");
    capbuild::CBaseCapability owner;
    SProbe probe;
    // The "ok" inside n makes the probe capable, and the owner is expected to carry the mark as
    // well.
    ASSERT_TRUE(capbuild::ReadSubDocument(owner, xml, "n", probe));
    EXPECT_EQ(probe.markup, "<n x=\"1\"><m>ok</m>t</n>");
    EXPECT_TRUE(owner.m_bCapable);
    EXPECT_EQ(ReadInOrder(xml, {"m", "after"}), "m? after=2") << "the children of n are not at this level";
}

TEST(CapabilityReadKit, FlagsFromTextReadTheThreeTrueFormsAndTheBoolean) {
    // Each form is read from both starting values, since only the pair tells "wrote false" from
    // "left alone". For "1", SetsOrClears gives false from false and true from true, so it did not
    // touch the flag; for "false" it gives false from both, so it cleared it.
    struct SRow {
        const char* text;
        bool setsOnlyFromFalse, setsOnlyFromTrue;
        bool assignsFromFalse, assignsFromTrue;
        bool setsOrClearsFromFalse, setsOrClearsFromTrue;
        bool boolean;
    };
    const SRow rows[] = {
        {"true", true, true, true, true, true, true, true},
        {"TRUE", false, true, false, false, false, true, true},
        {"false", false, true, false, false, false, false, false},
        {"1", false, true, false, false, false, true, true},
        {"yes", false, true, false, false, false, true, false},
    };
    for (const SRow& row : rows) {
        const std::string xml = std::string("<R><f>") + row.text + "</f></R>";
        const auto read = [&](TrueText form, bool start) {
            // A read moves the reader on, so every call needs a new one to find f again.
            capbuild::CMarkupSTL reader(xml);
            capbuild::EnterRootNamed(reader, "R");
            capbuild::CBaseCapability owner;
            bool flag = start;
            capbuild::ReadTrueText(owner, reader, "f", flag, form);
            // The owner is marked for each of the texts, "false" included: by default finding the
            // element is enough.
            EXPECT_TRUE(owner.m_bCapable) << "found: " << row.text;
            return flag;
        };
        EXPECT_EQ(read(TrueText::SetsOnly, false), row.setsOnlyFromFalse) << row.text;
        EXPECT_EQ(read(TrueText::SetsOnly, true), row.setsOnlyFromTrue) << row.text;
        EXPECT_EQ(read(TrueText::Assigns, false), row.assignsFromFalse) << row.text;
        EXPECT_EQ(read(TrueText::Assigns, true), row.assignsFromTrue) << row.text;
        EXPECT_EQ(read(TrueText::SetsOrClears, false), row.setsOrClearsFromFalse) << row.text;
        EXPECT_EQ(read(TrueText::SetsOrClears, true), row.setsOrClearsFromTrue) << row.text;
        capbuild::CMarkupSTL reader(xml);
        capbuild::EnterRootNamed(reader, "R");
        capbuild::CBaseCapability owner;
        bool flag = false;
        capbuild::ReadBoolean(owner, reader, "f", flag);
        EXPECT_EQ(flag, row.boolean) << "boolean " << row.text << ", the same in both builds";
    }
}

TEST(CapabilityReadKit, CapableRulesMarkTheOwner) {
    // Each row reads one element and tells whether the owner became capable.
    const auto owner = [](const std::string& inner, auto read) {
        capbuild::CMarkupSTL xml("<R>" + inner + "</R>");
        capbuild::EnterRootNamed(xml, "R");
        capbuild::CBaseCapability reading;
        read(reading, xml);
        return reading.m_bCapable;
    };
    // These four outlive the single calls, so later lines start from what earlier ones left; keep
    // the order when adding a case.
    capbuild::OptElement options;
    capbuild::MinMaxElement limits;
    bool flag = false;
    // Starting at 7 proves that the unreadable "abc" really writes 0.
    unsigned int number = 7;
    EXPECT_TRUE(owner("<n>abc</n>", [&](auto& o, auto& x) { capbuild::ReadNumber(o, x, "n", number); }));
    EXPECT_EQ(number, 0u) << "a word for a number";
    // Never holds back only the mark; the value 5 is still stored.
    EXPECT_FALSE(
        owner("<n>5</n>", [&](auto& o, auto& x) { capbuild::ReadNumber(o, x, "n", number, CapableRule::Never); }));
    EXPECT_EQ(number, 5u);
    // The list ",," yields no usable option and does not mark by default, while OnPresence asks
    // only for the element.
    EXPECT_FALSE(owner("<o opt=\",,\"/>", [&](auto& o, auto& x) { capbuild::ReadOptions(o, x, "o", options); }));
    EXPECT_TRUE(owner("<o opt=\",,\"/>",
                      [&](auto& o, auto& x) { capbuild::ReadOptions(o, x, "o", options, CapableRule::OnPresence); }));
    // A min of 0 alone counts as no limits, so neither the limits nor the owner are marked.
    EXPECT_FALSE(owner("<l min=\"0\"/>", [&](auto& o, auto& x) { capbuild::ReadMinMaxAttributes(o, x, "l", limits); }));
    EXPECT_FALSE(limits.m_bCapable);
    EXPECT_TRUE(owner("<l max=\"9\"/>", [&](auto& o, auto& x) { capbuild::ReadMinMaxAttributes(o, x, "l", limits); }));
    EXPECT_EQ(limits.m_nMax, 9u);
    EXPECT_FALSE(owner("<l min=\"1\" max=\"9\"/>", [&](auto& o, auto& x) {
        capbuild::ReadMinMaxAttributes(o, x, "l", limits, CapableRule::Never);
    }));
    EXPECT_FALSE(owner("<f>false</f>", [&](auto& o, auto& x) {
        capbuild::ReadTrueText(o, x, "f", flag, TrueText::Assigns, CapableRule::WhenTrue);
    }));
    EXPECT_TRUE(owner("<f>true</f>", [&](auto& o, auto& x) {
        capbuild::ReadTrueText(o, x, "f", flag, TrueText::Assigns, CapableRule::WhenTrue);
    }));
    // The argument flag = false runs before the call and yields flag itself, so the true checked
    // next was set by the read.
    EXPECT_TRUE(owner("<p>false</p>", [&](auto& o, auto& x) { capbuild::ReadPresent(o, x, "p", flag = false); }));
    EXPECT_TRUE(flag) << "present sets the flag whatever the text";
    EXPECT_TRUE(
        owner("<N opt=\"True\"/>", [&](auto& o, auto& x) { capbuild::ReadOptEquals(o, x, "N", "true", flag); }));
    EXPECT_FALSE(flag) << "opt compared exactly";
    EXPECT_FALSE(owner("<x/>", [&](auto& o, auto& x) { capbuild::ReadPresent(o, x, "p", flag); }))
        << "a missing element marks nothing";
}

TEST(CapabilityReadKit, WrappedFlagsCountsAndRepeatedElements) {
    struct SRow {
        const char* what;
        const char* inner;
        const char* expected;
    };
    const SRow rows[] = {
        {"wrapped flag, then the next row after the wrapper", "<W><enabled>false</enabled></W><n>3</n>",
         "owner wrapped=0 count=-1 n=3 list=0"},
        {"wrapper without the flag: nothing", "<W/><n>3</n>", "- wrapped=0 count=-1 n=3 list=0"},
        {"count from Value", "<C><Value>12</Value></C>", "- wrapped=0 count=12 n=0 list=0"},
        {"count as the element's own text", "<C>12</C>", "- wrapped=0 count=-1 n=0 list=0"},
        {"two of three repeated entries", "<n>2</n><E>ok</E><E>ok</E><E>ok</E>", "- wrapped=0 count=-1 n=2 list=2"},
        {"ends at the first miss", "<n>9</n><E>ok</E><E>ok</E>", "- wrapped=0 count=-1 n=9 list=2"},
        {"entries before the count are not read", "<E>ok</E><n>2</n>", "- wrapped=0 count=-1 n=2 list=0"},
    };
    for (const SRow& row : rows) {
        capbuild::CMarkupSTL xml(std::string("<R>") + row.inner + "</R>");
        capbuild::EnterRootNamed(xml, "R");
        capbuild::CBaseCapability owner;
        // Both starting values show through when nothing is read: a count of -1 means that C gave
        // no Value.
        bool wrapped = false;
        int count = -1;
        unsigned int n = 0;
        std::vector<SProbe> list;
        // The four reads follow the order of the elements in the rows. After W the reader must be
        // back at the outer level, or n would be missed.
        capbuild::ReadTrueTextWithin(owner, xml, "W", "enabled", wrapped, TrueText::SetsOnly);
        capbuild::ReadValueCount(owner, xml, "C", count);
        // With Never here, a found n cannot be the cause of "owner" in the result.
        capbuild::ReadNumber(owner, xml, "n", n, CapableRule::Never);
        // n is an upper bound: 2 with three entries gives 2, 9 with two gives 2. Entries in front
        // of n are already behind the reader, which gives 0.
        capbuild::ReadRepeated(xml, "E", list, n);
        const std::string seen = std::string(owner.m_bCapable ? "owner" : "-") + " wrapped=" + (wrapped ? "1" : "0") +
                                 " count=" + std::to_string(count) + " n=" + std::to_string(n) +
                                 " list=" + std::to_string(list.size());
        EXPECT_EQ(seen, row.expected) << row.what;
    }
}

}  // namespace capabilityread

#endif
