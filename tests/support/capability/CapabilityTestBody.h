/*
 * Runs XML texts through the capability classes and their reader and compares the results, mostly
 * as one-line descriptions, with tables and literals. Table cases pick the expected text of the
 * build that compiles them, so one table serves builds that read differently. The other tests pin
 * state kept from one parse to the next, the string conversions, the reader's forward-only
 * position, its limits and error positions, and the byte-exact slices it returns. The tests share
 * no state, so each can run alone.
 */
#ifndef KELO_TESTS_CAPABILITY_CAPABILITYTESTBODY_H
#define KELO_TESTS_CAPABILITY_CAPABILITYTESTBODY_H

// The tests of the capability model, compiled into each build's test
// executable. The executable's variant switch names the build's namespace
// capbuild and says with kLibraryBuildRows which column of the tables
// applies (CapabilityBuild.h).

#include "CapabilityBuild.h"
#include "CapabilityFuzzInput.h"
#include "CapabilityCases.h"

#include "AttrubiteElement.h"
#include "BasicCapability.h"
#include "CMarkupSTL.h"
#include "HardwareCapability.h"
#include "MinMaxAttributeElement.h"
#include "MinMaxAttributeElementF.h"
#include "MinMaxElement.h"
#include "MinMaxOrRangeElement.h"
#include "OptElement.h"
#include "RangeElement.h"
#include "SoftwareCapability.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <string>
#include <vector>

namespace {

// Hands this build's classes to BuildAndDescribe as one template argument, so the shared case code
// can reach them without naming capbuild.
struct SCapabilityBuildKinds {
    using MinMaxElement = capbuild::MinMaxElement;
    using MinMaxAttributeElement = capbuild::MinMaxAttributeElement;
    using MinMaxAttributeElementF = capbuild::MinMaxAttributeElementF;
    using RangeElement = capbuild::RangeElement;
    using MinMaxOrRangeElement = capbuild::MinMaxOrRangeElement;
    using OptElement = capbuild::OptElement;
    using AttrubiteElement = capbuild::AttrubiteElement;
    using HardwareCapability = capbuild::HardwareCapability;
    using SoftwareCapability = capbuild::SoftwareCapability;
    using BasicCapability = capbuild::BasicCapability;
};

// A null result means the row states nothing for this build; the caller has to test for that
// before comparing.
const char* CapabilityRowFor(const kelotest::SCapabilityCase& row) {
    return kLibraryBuildRows ? row.library : row.program;
}

TEST(CapabilityCases, ReadAsThisBuildReadsThem) {
    for (const auto& row : kelotest::kCapabilityCases) {
        if (CapabilityRowFor(row) == nullptr) {
            continue;
        }
        EXPECT_EQ(kelotest::BuildAndDescribe<SCapabilityBuildKinds>(row), CapabilityRowFor(row)) << row.what;
    }
}

TEST(CapabilityCases, CopiesAreIndependentValues) {
    capbuild::BasicCapability parsed(
        "<SoftwareCapability><DDNSHostType>3,1</DDNSHostType><VoiceTalkAsAudioIn><enabled>1</enabled>"
        "<supportVoiceChan opt=\"1\"/></VoiceTalkAsAudioIn></SoftwareCapability>");
    capbuild::BasicCapability copy;
    copy = parsed;
    // Changing the source after the copy would reveal storage shared by the two. The copy was made
    // by assignment; the last check below goes through the copy constructor.
    parsed.m_software.DDNSHostType.clear();
    parsed.m_bCapable = false;
    EXPECT_TRUE(copy.m_bCapable);
    EXPECT_FALSE(copy.m_software.DDNSHostType.empty());
    EXPECT_EQ(kelotest::DescribeBasic(copy), kelotest::DescribeBasic(capbuild::BasicCapability(copy)));
}

TEST(CapabilityCases, SecondParseKeepsWhatItDoesNotRead) {
    capbuild::MinMaxElement element("<X><Min>1</Min><Max>9</Max><Default>4</Default></X>");
    // Only Min is present, so 1..9 becomes 2..9 while Max and Default stay from the first parse.
    element.Parse("<X><Min>2</Min></X>");
    EXPECT_EQ(kelotest::DescribeMinMax(element), "capable 2..9 default 4");
    // An unclosed text is refused whole, so the Min it opens changes nothing.
    element.Parse("<X><Min>");
    EXPECT_EQ(kelotest::DescribeMinMax(element), "capable 2..9 default 4");

    capbuild::MinMaxElement fresh;
    // Two zeros leave the flag off; one nonzero limit, here the maximum 3, is enough to set it.
    fresh.SetValue(0, 0);
    EXPECT_EQ(kelotest::DescribeMinMax(fresh), "not 0..0");
    fresh.SetValue(0, 3);
    EXPECT_EQ(kelotest::DescribeMinMax(fresh), "capable 0..3");

    capbuild::RangeElement range;
    // An empty list does not count as capable. In the next call the repeated 5 is kept, so values
    // are not reduced to distinct ones.
    range.SetValue({});
    EXPECT_FALSE(range.m_bCapable);
    range.SetValue({5, 5});
    EXPECT_EQ(kelotest::DescribeRange(range), "capable [5,5]");
}

TEST(CapabilityConversions, NumbersAndFlags) {
    for (const auto& row : kelotest::kNumberCases) {
        SCOPED_TRACE(std::string("\"") + row.text + "\"");
        EXPECT_EQ(capbuild::ConvertFromString<unsigned int>(row.text), row.asUnsigned);
        EXPECT_EQ(capbuild::ConvertFromString<int>(row.text), row.asInt);
        EXPECT_EQ(capbuild::ConvertFromString<bool>(row.text), row.asBool);
        EXPECT_EQ(capbuild::ConvertFromString<double>(row.text), row.asDouble);
    }
    EXPECT_EQ(capbuild::StringCast<int>(-5), "-5");
    // The largest 32-bit unsigned value; formatted through a signed int it would come out as -1.
    EXPECT_EQ(capbuild::StringCast<unsigned int>(4294967295u), "4294967295");
}

TEST(CapabilityConversions, Lists) {
    // The leftover 9 shows that the list is replaced, not appended to. The empty pieces before 5
    // and between the two commas are dropped.
    std::vector<int> numbers{9};
    capbuild::StringToArray<int>(numbers, ",5,,7", ',');
    EXPECT_EQ(numbers, (std::vector<int>{5, 7}));
    capbuild::StringToArray<int>(numbers, "", ',');
    EXPECT_TRUE(numbers.empty());
    // Blank is not empty: " x" and the two spaces are pieces without a number, so each gives 0 and
    // keeps its place.
    capbuild::StringToArray<int>(numbers, "1, x,  ", ',');
    EXPECT_EQ(numbers, (std::vector<int>{1, 0, 0}));

    std::vector<std::string> words;
    capbuild::StringToArray<std::string>(words, "a,,b,", ',');
    EXPECT_EQ(words, (std::vector<std::string>{"a", "b"}));

    std::string joined = "old";
    capbuild::ArrayToString<int>(joined, {1, -2, 3}, ',');
    EXPECT_EQ(joined, "1,-2,3");
    capbuild::ArrayToString<int>(joined, {}, ',');
    EXPECT_EQ(joined, "");
}

TEST(CapabilityReader, RefusesMalformedTextsWhole) {
    for (const auto& row : kelotest::MalformedCases()) {
        SCOPED_TRACE(row.what);
        capbuild::CMarkupSTL reader(row.xml);
        EXPECT_FALSE(reader.IsWellFormed());
        // Line and column have to match exactly, while the reason only has to exist, so its
        // wording is free to change.
        EXPECT_EQ(reader.GetError().line, row.line);
        EXPECT_EQ(reader.GetError().column, row.column);
        EXPECT_FALSE(reader.GetError().reason.empty());
        EXPECT_FALSE(reader.FindElem());
        EXPECT_FALSE(reader.FindChildElem());
        EXPECT_EQ(reader.GetSubDoc(), "");
        // Classes built on the reader must end up without any capability, not with what stood
        // before the error.
        EXPECT_EQ(kelotest::DescribeHardware(capbuild::HardwareCapability(row.xml)), "not");
        EXPECT_EQ(kelotest::DescribeBasic(capbuild::BasicCapability(row.xml)), "not");
    }
}

TEST(CapabilityReader, LimitsOfDepthAndSize) {
    EXPECT_TRUE(capbuild::CMarkupSTL(kelotest::Nested(63)).IsWellFormed()) << "64 levels with the root";
    EXPECT_FALSE(capbuild::CMarkupSTL(kelotest::Nested(64)).IsWellFormed());

    // The spaces alone fill the limit, so the seven characters of the tags take the text over it.
    std::string huge = "<A>" + std::string(capbuild::CMarkupSTL::kMaxTextSize, ' ') + "</A>";
    capbuild::CMarkupSTL tooLong(huge);
    EXPECT_FALSE(tooLong.IsWellFormed());
    EXPECT_EQ(tooLong.GetError().line, 1);

    EXPECT_FALSE(capbuild::CMarkupSTL("").IsWellFormed());
    // A null pointer must be refused like an empty text and not be read through.
    EXPECT_FALSE(capbuild::CMarkupSTL(static_cast<const char*>(nullptr)).IsWellFormed());
    EXPECT_FALSE(capbuild::CMarkupSTL("<!-- nothing -->").IsWellFormed());
}

// Steps of the forward-only reading model.
TEST(CapabilityReader, LooksUpForwardOnly) {
    // The children are A, B, A, C, F. Each look-up below starts where the last successful one
    // stopped, so the steps cannot be reordered.
    capbuild::CMarkupSTL reader("<R a=\"1\"><A>1</A><B x=\"&lt;y&gt;\">2</B><A>3</A><C><D>4</D><E/></C><F>5</F></R>");
    ASSERT_TRUE(reader.IsWellFormed());
    EXPECT_FALSE(reader.FindElem("A")) << "the top level holds the root alone";
    EXPECT_TRUE(reader.FindChildElem("B")) << "the root becomes current first, whatever its name";
    EXPECT_EQ(reader.GetTagName(), "R");
    EXPECT_EQ(reader.GetAttrib("a"), "1");
    EXPECT_EQ(reader.GetChildAttrib("x"), "<y>");
    EXPECT_EQ(reader.GetChildAttrib("missing"), "");
    EXPECT_TRUE(reader.FindChildElem("A"));
    EXPECT_EQ(reader.GetChildData(), "3") << "the A after B";
    EXPECT_FALSE(reader.FindChildElem("B")) << "B stands before the current child";
    EXPECT_EQ(reader.GetChildData(), "3") << "a failed look-up moves nothing";
    EXPECT_TRUE(reader.FindChildElem("C"));
    EXPECT_EQ(reader.GetChildData(), "") << "an element with children has no text";
    EXPECT_EQ(reader.GetChildSubDoc(), "<C><D>4</D><E/></C>");
    EXPECT_TRUE(reader.IntoElem());
    EXPECT_EQ(reader.GetTagName(), "C");
    EXPECT_TRUE(reader.FindChildElem("E"));
    EXPECT_EQ(reader.GetChildData(), "");
    EXPECT_EQ(reader.GetChildSubDoc(), "<E/>");
    EXPECT_FALSE(reader.FindElem("A")) << "C's siblings after it";
    // Leaving C restores R with C as its current child, so the next look-up reaches F instead of
    // starting again at the first A.
    EXPECT_TRUE(reader.OutOfElem());
    EXPECT_EQ(reader.GetTagName(), "R");
    EXPECT_EQ(reader.GetChildTagName(), "C");
    EXPECT_TRUE(reader.FindChildElem("F")) << "the look-up goes on after C";
    EXPECT_FALSE(reader.OutOfElem());
}

// A sub-document is the element's markup as the device wrote it, wherever
// the element stands in a text of any characters and line ends.
TEST(CapabilityReader, SlicesSubDocumentsFromTheSource) {
    // The name starts with a digit, which XML forbids but this reader has to accept. The line
    // break inside the tag and the entity show whether a slice gets rewritten.
    const std::string inner = "<3GModuleNo min=\"1\"\r\n max=\"4\">\r\n<n>&amp;\xE2\x82\xAC</n></3GModuleNo>";
    // The name also stands in a comment and in CDATA before the real element, so a plain text
    // search would stop too early. The byte order mark, CRLF ends and multi-byte characters make
    // byte offsets differ from character counts.
    const std::string text =
        "\xEF\xBB\xBF<?xml version=\"1.0\"?>\r\n<!-- <3GModuleNo> -->\r\n<R><![CDATA[<3GModuleNo>\xF0\x9F\x93\xB7]]>"
        "<P>\xC3\xA9\xF0\x9F\x93\xB7</P>" +
        inner + "</R>\r\n";
    capbuild::CMarkupSTL reader(text);
    ASSERT_TRUE(reader.IsWellFormed()) << reader.GetError().reason;
    EXPECT_EQ(reader.x_GetData(0), "");
    EXPECT_TRUE(reader.FindChildElem("P"));
    EXPECT_EQ(reader.GetChildData(), "\xC3\xA9\xF0\x9F\x93\xB7");
    ASSERT_TRUE(reader.FindChildElem("3GModuleNo"));
    // The slice keeps the source bytes, with the entity undecoded and CRLF intact, while
    // GetChildData below returns decoded text.
    EXPECT_EQ(reader.GetChildSubDoc(), inner);
    EXPECT_EQ(reader.GetChildAttrib("max"), "4");
    ASSERT_TRUE(reader.IntoElem());
    ASSERT_TRUE(reader.FindChildElem("n"));
    EXPECT_EQ(reader.GetChildData(), "&\xE2\x82\xAC");

    capbuild::CMarkupSTL cdata("<R><![CDATA[<3GModuleNo>]]></R>");
    ASSERT_TRUE(cdata.FindElem());
    EXPECT_EQ(cdata.GetData(), "<3GModuleNo>") << "character data keeps the name";
}

// Inputs the fuzz target once failed on stay in the corpus.
TEST(CapabilityReader, ReplaysTheFuzzCorpus) {
    const QDir corpus(QStringLiteral(KELO_FUZZ_CORPUS));
    const QStringList names = corpus.entryList(QDir::Files, QDir::Name);
    // A wrong or empty folder would otherwise pass without replaying anything.
    EXPECT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        QFile file(corpus.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The size is passed along because corpus bytes may include zeros, where a plain C string
        // would end.
        capbuild::RunCapabilityInput(std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    }
}

}  // namespace

#endif
