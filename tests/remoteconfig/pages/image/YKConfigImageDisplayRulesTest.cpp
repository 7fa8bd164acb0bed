// The OSD page's rules without widgets: the lists by language and
// capability, what a stored code selects, the camera name field and the
// text overlays in their records, and what a store keeps of the zones.

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Public/GuiTextCodec.h"
#include "Public/ShowStringOverlays.h"
#include "VideoPicAbility.h"
#include "image/ImageDisplayRules.h"

namespace osdrulestest {

using YKConfig::ImageDisplayRules;
using YKConfig::OptElement;
using YKConfig::OSD;
using Entries = ImageDisplayRules::Entries;

// Exercises the rules on records and capability text built in memory, with no device, window or
// preview. Codes and Texts turn an entry list into plain values that compare in order, the first
// by code alone and the second with the label as well. Picture hands out a zeroed record, so a
// value found there later was put there by the test or by the rule it called. Several tests plant
// a nonzero value first, to show that a rule leaves a field alone or clears it.
std::vector<int> Codes(const Entries& entries) {
    std::vector<int> codes;
    for (const auto& entry : entries) {
        codes.push_back(entry.code);
    }
    return codes;
}

// Joins label and code, as in "small=0", so a right code under a wrong label fails too.
std::vector<std::string> Texts(const Entries& entries) {
    std::vector<std::string> texts;
    for (const auto& entry : entries) {
        texts.push_back(entry.text.toStdString() + "=" + std::to_string(entry.code));
    }
    return texts;
}

// Adds the root element, so a test writes only the child elements it cares about.
OSD OsdOf(const std::string& inner) { return OSD("<OSD>" + inner + "</OSD>"); }

// Zeroed with memset over the whole structure, which also gives padding a known value for byte
// comparisons.
std::unique_ptr<NET_DVR_PICCFG_V40> Picture() {
    auto picture = std::make_unique<NET_DVR_PICCFG_V40>();
    std::memset(picture.get(), 0, sizeof(*picture));
    return picture;
}

TEST(YKConfigImageDisplayRulesTest, DateFormatsFollowTheLanguageUntilTheCapabilityListsThem) {
    const struct {
        QLocale::Language language;
        std::vector<int> codes;
    } cases[] = {
        {QLocale::English, {0, 1, 4}},
        {QLocale::Chinese, {0, 1, 2, 3, 4, 5}},
        {QLocale::German, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QLocale::languageToString(c.language).toStdString());
        // The lists grow by language: English has three of the codes 0 to 5, Chinese all six, and
        // German adds 6, 7 and 8.
        EXPECT_EQ(c.codes, Codes(ImageDisplayRules::DefaultDateFormats(c.language)));
    }
    EXPECT_EQ((std::vector<std::string>{"YYYY-MM-DD=0", "MM-DD-YYYY=1", "DD-MM-YYYY=4"}),
              Texts(ImageDisplayRules::DefaultDateFormats(QLocale::English)));
    EXPECT_EQ((std::vector<std::string>{"Transparent,Flash=1", "Transparent,not Flash=2", "not Transparent,Flash=3",
                                        "not Transparent, not Flash=4"}),
              Texts(ImageDisplayRules::DefaultAttributes()));
    EXPECT_EQ((std::vector<std::string>{"small=0", "middle=1", "large=2"}),
              Texts(ImageDisplayRules::DefaultFontSizes()));
}

TEST(YKConfigImageDisplayRulesTest, ACapabilityWithDateFormatsReplacesTheListsAndOneWithoutKeepsAllThree) {
    // The lists in force before a capability arrives. ListsFor returns a new set and falls back on
    // these, so the same one serves all three cases.
    ImageDisplayRules::SLists current;
    current.dateFormats = ImageDisplayRules::DefaultDateFormats(QLocale::English);
    current.attributes = ImageDisplayRules::DefaultAttributes();
    current.hourFormats = ImageDisplayRules::DefaultHourFormats();

    const OSD listed = OsdOf(
        "<OSDType opt=\"xx-xx-xxxxDMY,xxxx-xx-xxYMD,nonsense,xx/xx/xxxxD/M/Y\"/><OSDAttrib opt=\"2,9,4\"/>"
        "<OSDHourType opt=\"12Hour,36Hour\"/>");
    // Unknown values are dropped without disturbing the rest: four date types give three entries
    // because "nonsense" has no code, attribute 9 disappears, and of the hour types only "12Hour"
    // remains.
    ImageDisplayRules::SLists lists = ImageDisplayRules::ListsFor(listed, current);
    EXPECT_EQ((std::vector<int>{4, 0, 8}), Codes(lists.dateFormats)) << "in the document's order";
    EXPECT_EQ((std::vector<int>{2, 4}), Codes(lists.attributes));
    EXPECT_TRUE(lists.attributesShown);
    EXPECT_EQ((std::vector<std::string>{"12 hour=1"}), Texts(lists.hourFormats));

    const OSD noAttributes = OsdOf("<OSDType opt=\"xxxx-xx-xxYMD\"/>");
    // Dates are listed but attributes are not, so the attribute choice is hidden while its list
    // stays filled. The hour formats stay as they were for want of an element.
    lists = ImageDisplayRules::ListsFor(noAttributes, current);
    EXPECT_FALSE(lists.attributesShown);
    EXPECT_EQ(Codes(current.attributes), Codes(lists.attributes));
    EXPECT_EQ(Codes(current.hourFormats), Codes(lists.hourFormats));

    const OSD noDates = OsdOf("<OSDAttrib opt=\"1\"/><OSDHourType opt=\"12Hour\"/>");
    // Without date formats the whole capability is passed over: neither the single attribute nor
    // the hour type it lists is taken.
    lists = ImageDisplayRules::ListsFor(noDates, current);
    EXPECT_EQ(Codes(current.dateFormats), Codes(lists.dateFormats));
    EXPECT_EQ(Codes(current.attributes), Codes(lists.attributes));
    EXPECT_EQ(Codes(current.hourFormats), Codes(lists.hourFormats));
    EXPECT_TRUE(lists.attributesShown);
}

TEST(YKConfigImageDisplayRulesTest, FontSizesMapToTheDevicesCodesAndAnUnknownOneIsSkippedWithALine) {
    OptElement fonts("16*16,32*32,48*48,64*64,small,middle,big,adaptive,huge");
    const char* before = std::getenv("ZUL_DEBUG_OUTPUT");
    // Copied at once, because the pointer from getenv may no longer hold after setenv changes the
    // variable.
    const std::string kept = before == nullptr ? std::string() : before;
    setenv("ZUL_DEBUG_OUTPUT", "1", 1);
    ::testing::internal::CaptureStderr();
    const Entries entries = ImageDisplayRules::FontSizesFrom(fonts);
    const std::string lines = ::testing::internal::GetCapturedStderr();
    // A variable that was unset is removed again and not set to an empty text, so later tests see
    // the environment as it was.
    if (before == nullptr) {
        unsetenv("ZUL_DEBUG_OUTPUT");
    } else {
        setenv("ZUL_DEBUG_OUTPUT", kept.c_str(), 1);
    }
    // Nine names give eight entries, as "huge" is skipped. Several names share a code: "16*16" and
    // "small" are both 0, and "big" comes out labelled "large" with the 2 that "64*64" has. Note
    // that 48*48 is 3 and 64*64 is 2, so codes do not rise with size.
    EXPECT_EQ((std::vector<std::string>{"16*16=0", "32*32=1", "48*48=3", "64*64=2", "small=0", "middle=1", "large=2",
                                        "adaptive=255"}),
              Texts(entries));
    EXPECT_NE(std::string::npos, lines.find("[Error]YK_REM---Font size type huge has no match.")) << lines;
}

TEST(YKConfigImageDisplayRulesTest, AStoredCodeSelectsItsEntryAndOnlyTheDateFallsBackToTheFirst) {
    const Entries dates = ImageDisplayRules::DefaultDateFormats(QLocale::English);
    // The English codes are 0, 1 and 4, so code 4 is at index 2; the result is a position in the
    // list and not a code.
    EXPECT_EQ(2, ImageDisplayRules::IndexOf(dates, 4, true));
    EXPECT_EQ(0, ImageDisplayRules::IndexOf(dates, 7, true)) << "a date format the list lacks";
    // Without the third argument a missing code selects nothing, which keeps an unknown value from
    // passing for a known one.
    EXPECT_EQ(-1, ImageDisplayRules::IndexOf(ImageDisplayRules::DefaultHourFormats(), 5));
    // An empty list has no first entry, so even the fallback gives -1.
    EXPECT_EQ(-1, ImageDisplayRules::IndexOf(Entries(), 0, true));
}

TEST(YKConfigImageDisplayRulesTest, TheNameFillsItsThirtyTwoBytesAndNeverTheVideoFormatAfterIt) {
    auto picture = Picture();
    // A nonzero value beyond the name, so that a store running past its field would show.
    picture->dwVideoFormat = 2;
    const QString full = QString(32, QLatin1Char('N'));
    ImageDisplayRules::StoreName(*picture, full);
    EXPECT_EQ(0, std::memcmp(picture->sChanName, full.toLatin1().constData(), 32));
    EXPECT_EQ(2u, picture->dwVideoFormat) << "the format at 36 is untouched";
    EXPECT_EQ(full, ImageDisplayRules::NameOf(*picture)) << "a full field has no terminator";

    // 36 characters go in; the last four must be dropped and not spill past the field.
    ImageDisplayRules::StoreName(*picture, full + QStringLiteral("TAIL"));
    EXPECT_EQ(full, ImageDisplayRules::NameOf(*picture)) << "cut to its first 32 bytes";
    EXPECT_EQ(2u, picture->dwVideoFormat);

    // A short name over a full one: letters left from the 32 would make index 4 an 'N' and
    // lengthen the name that is read back.
    ImageDisplayRules::StoreName(*picture, QStringLiteral("Gate"));
    EXPECT_EQ(QStringLiteral("Gate"), ImageDisplayRules::NameOf(*picture));
    EXPECT_EQ(0, picture->sChanName[4]) << "the rest of the field is zeroed";
}

TEST(YKConfigImageDisplayRulesTest, TextOverlaysKeepTheirLengthsAndEmptyOnesGoToTheCorner) {
    NET_DVR_SHOWSTRING_V30 record{};
    // Each entry starts at a nonzero position, so one that was reset to the corner can be told
    // from one left alone.
    for (NET_DVR_SHOWSTRINGINFO& entry : record.struStringInfo) {
        entry.wShowStringTopLeftX = 100;
        entry.wShowStringTopLeftY = 200;
    }
    const QString longText = QString(50, QLatin1Char('L'));
    // Three rows for eight entries: one text over the 44-byte limit, one empty but ticked, and one
    // hidden.
    YKConfig::StoreShowStringRows(record, {{longText, true}, {QString(), true}, {QStringLiteral("Dock"), false}});

    const NET_DVR_SHOWSTRINGINFO& full = record.struStringInfo[0];
    EXPECT_EQ(44, full.wStringSize);
    // Compared by length because the text fills its field; wStringSize, not a zero byte, says
    // where it ends.
    EXPECT_EQ(0, std::memcmp(full.sString, std::string(44, 'L').data(), 44)) << "no terminator";
    EXPECT_EQ(1, full.wShowString);
    EXPECT_EQ(100, full.wShowStringTopLeftX) << "a text keeps its position for the preview to set";

    const NET_DVR_SHOWSTRINGINFO& empty = record.struStringInfo[1];
    EXPECT_EQ(0, empty.wStringSize);
    EXPECT_EQ(0, empty.wShowStringTopLeftX);
    EXPECT_EQ(0, empty.wShowStringTopLeftY);

    // Hiding a text clears only its flag. The four characters of "Dock" and their length stay
    // stored.
    EXPECT_EQ(4, record.struStringInfo[2].wStringSize);
    EXPECT_EQ(0, record.struStringInfo[2].wShowString);
    for (int i = 3; i < 8; ++i) {
        EXPECT_EQ(0, record.struStringInfo[i].wStringSize) << "rows the table lacks are empty, entry " << i;
        EXPECT_EQ(0, record.struStringInfo[i].wShowStringTopLeftX);
    }

    // The reported count is limited by the record's eight entries, so 10 gives 8 rows, while a
    // smaller count such as 2 is taken as it is.
    const std::vector<YKConfig::SShowStringRow> rows = YKConfig::ShowStringRows(record, 10);
    ASSERT_EQ(8u, rows.size()) << "ten reported, eight in the record";
    EXPECT_EQ(QString(44, QLatin1Char('L')), rows[0].text);
    EXPECT_TRUE(rows[0].shown);
    EXPECT_EQ(QStringLiteral("Dock"), rows[2].text);
    EXPECT_EQ(2u, YKConfig::ShowStringRows(record, 2).size());
    EXPECT_EQ(8u, ImageDisplayRules::OverlayRows(10));
}

TEST(YKConfigImageDisplayRulesTest, AStoreWritesTheDisplayFieldsAndKeepsZonesWhilePrivacyIsOff) {
    auto picture = Picture();
    // A stored size that differs from the 255 offered below, so the two stores can be told apart.
    picture->byFontSize = 3;
    ImageDisplayRules::SDisplay display;
    display.showName = true;
    display.showDate = true;
    display.dateFormat = 4;
    display.hourFormat = 1;
    display.attribute = 2;
    display.fontSize = 255;
    display.fontListed = false;
    ImageDisplayRules::StoreDisplay(*picture, display);
    EXPECT_EQ(1u, picture->dwShowChanName);
    EXPECT_EQ(1u, picture->dwShowOsd);
    // The test never sets the week or the privacy switch in display, so the zeros here and in the
    // next check are their defaults being written.
    EXPECT_EQ(0, picture->byDispWeek);
    EXPECT_EQ(0u, picture->dwEnableHide);
    EXPECT_EQ(4, picture->byOSDType);
    EXPECT_EQ(1, picture->byHourOSDType);
    EXPECT_EQ(2, picture->byOSDAttrib);
    EXPECT_EQ(3, picture->byFontSize) << "no font sizes listed: the stored one stays";
    display.fontListed = true;
    // The same values once more with font sizes listed; only now may the stored 3 give way to 255.
    ImageDisplayRules::StoreDisplay(*picture, display);
    EXPECT_EQ(255, picture->byFontSize);

    // The preview has written its zones over the working copy's.
    NET_DVR_SHELTER stored[ImageDisplayRules::kZones] = {{10, 20, 30, 40}, {50, 60, 70, 80}, {}, {}};
    std::memset(picture->struShelter, 0, sizeof(picture->struShelter));
    ImageDisplayRules::StoreZones(*picture, stored, false);
    // The working copy was all zeros, so the match proves that the rectangles were put back from
    // the stored set.
    EXPECT_EQ(0, std::memcmp(picture->struShelter, stored, sizeof(stored))) << "privacy off keeps the rectangles";

    // Differs from the stored {10, 20, 30, 40}, so a left edge of 2 shows that the stored set was
    // not used.
    picture->struShelter[0] = {2, 4, 6, 8};
    ImageDisplayRules::StoreZones(*picture, stored, true);
    EXPECT_EQ(2, picture->struShelter[0].wHideAreaTopLeftX) << "privacy on takes the preview's";
}

}  // namespace osdrulestest
