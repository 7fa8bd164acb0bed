// The camera image dialog's pages without widgets: what each page shows of
// a record within a camera's capability, and what its controls write back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CameraPara.h"
#include "StreamConfig/CCDParamRules.h"

namespace {

using Pages = CCDParamRules;
using PagesRecord = NET_DVR_CAMERAPARAMCFG;

// Every byte numbered, so that a byte written by mistake shows.
PagesRecord PagesNumbered() {
    // The numbers wrap at a byte, so offset 20 holds 20 and an offset of 256 would hold 0 again. A
    // page that reads or writes a neighbouring byte therefore meets a value no other nearby byte
    // has, and PagesDiff can name the exact offset.
    PagesRecord record;
    auto* bytes = reinterpret_cast<unsigned char*>(&record);
    for (size_t i = 0; i < sizeof(record); ++i) {
        bytes[i] = static_cast<unsigned char>(i);
    }
    // This comes after the loop, because the numbering has also run over the size field and would
    // leave a meaningless size there.
    record.dwSize = sizeof(record);
    return record;
}

// The numbered record with some bytes set: offset, value pairs.
PagesRecord PagesWith(std::initializer_list<std::pair<size_t, int>> bytes) {
    // The pairs are applied in order over the numbered bytes, so a later pair for the same offset
    // wins. Values are cut to one byte and offsets are not checked: each must lie below
    // sizeof(PagesRecord). A field wider than a byte needs one pair per byte or a direct
    // assignment, as PagesExposureRecord does.
    PagesRecord record = PagesNumbered();
    for (const auto& byte : bytes) {
        reinterpret_cast<unsigned char*>(&record)[byte.first] = static_cast<unsigned char>(byte.second);
    }
    return record;
}

// Wraps a fragment of capability XML in a complete entry for channel 33. An empty fragment gives a
// camera that declares nothing, which the tests use to check that a page then hides itself.
Kelo7310::CameraParaChannelEntry PagesEntry(const std::string& inner) {
    return Kelo7310::CameraParaChannelEntry("<ChannelEntry><ChannelNumber>33</ChannelNumber>" + inner +
                                            "</ChannelEntry>");
}

// Compares the two records byte by byte and returns the differing offsets in ascending order, so a
// test can compare the result with a literal list. An empty result means that nothing was changed
// anywhere in the record, not just in the fields a page knows.
std::vector<size_t> PagesDiff(const PagesRecord& a, const PagesRecord& b) {
    std::vector<size_t> offsets;
    const auto* x = reinterpret_cast<const unsigned char*>(&a);
    const auto* y = reinterpret_cast<const unsigned char*>(&b);
    for (size_t i = 0; i < sizeof(PagesRecord); ++i) {
        if (x[i] != y[i]) {
            offsets.push_back(i);
        }
    }
    return offsets;
}

// Keeps the order of the items, so the expectations check the order in the list as well as the
// words.
std::vector<std::string> PagesTexts(const Pages::SList& list) {
    std::vector<std::string> texts;
    for (const Pages::SItem& item : list.items) {
        texts.push_back(item.text.toStdString());
    }
    return texts;
}

// A negative index means that no item is selected, which is how a page shows a stored value it has
// no item for. The parentheses keep that answer apart from the item texts used here.
std::string PagesCurrent(const Pages::SList& list) {
    return list.index < 0 ? std::string("(none)") : list.items[static_cast<size_t>(list.index)].text.toStdString();
}

// A control as loading left it.
Pages::SNow PagesAsLoaded(const Pages::SList& list) {
    Pages::SNow now;
    now.shown = list.shown;
    now.index = list.index;
    // With no item selected there is no value to take, so 0 stands in. Reading such a control back
    // must go by the index and not by this 0, or an unknown stored mode would turn into mode 0;
    // the untouched checks below rely on that.
    now.value = list.index < 0 ? 0 : list.items[static_cast<size_t>(list.index)].value;
    return now;
}

// The slider's value is the one after clamping, which can differ from the stored byte. For a
// stored 120 in a range of 0 to 100 this gives 100, and a read-back has to recognise that as
// untouched.
Pages::SNow PagesAsLoaded(const Pages::SSlider& slider) {
    Pages::SNow now;
    now.shown = slider.shown;
    now.value = slider.value;
    return now;
}

// The list with the operator's choice of the item that reads `text`.
Pages::SNow PagesChoose(const Pages::SList& list, const std::string& text) {
    // Starting from the loaded state keeps the shown flag, so a choice in a hidden list stays a
    // hidden control. Index and value are then changed together, as they would be for a real
    // selection.
    Pages::SNow now = PagesAsLoaded(list);
    for (size_t i = 0; i < list.items.size(); ++i) {
        if (list.items[i].text.toStdString() == text) {
            now.index = static_cast<int>(i);
            now.value = list.items[i].value;
            return now;
        }
    }
    // The failure is recorded but does not stop the test; the caller goes on with the control as
    // loaded, so further expectations may fail as a consequence of this one.
    ADD_FAILURE() << "no item " << text;
    return now;
}

// The value is taken as given, without a check against the slider's range, so callers pass one
// inside it.
Pages::SNow PagesMoved(const Pages::SSlider& slider, int value) {
    Pages::SNow now = PagesAsLoaded(slider);
    now.value = value;
    return now;
}

// Checks which of the two lists appears, what it offers and what is written back. In these cases
// three declared values lead to list A and four lead to list B. A declared value without a name
// gets no item: "0,1,2" offers two items in list A, and the stored 3 of "0,1,2,3" leaves list B
// without a selection.
TEST(CCDParamPagesRulesTest, WhiteBalanceListsByTheNumberOfModes) {
    const struct {
        const char* modes;
        // The stored mode goes into byte 20 of the record.
        int stored;
        bool listB;
        std::vector<std::string> items;
        std::string current;
    } cases[] = {
        {"1,2,3", 2, false, {"AWB1", "AWB2", "Auto Ctrl"}, "AWB2"},
        {"0,1,2", 1, false, {"AWB1", "AWB2"}, "AWB1"},
        {"0,1,2,3", 3, true, {"Manual", "Auto", "Autotrace"}, "(none)"},
        {"4,10,16", 16, false, {"Manual", "SodiumLight Auto"}, "SodiumLight Auto"},
        // Four values of which the second list knows none: shown empty.
        {"5,6,7,8", 5, true, {}, "(none)"},
    };
    // Both lists are checked in each case, because the page carries them side by side and exactly
    // one may be visible. The fifth case shows that a list can be visible with no items at all, so
    // visibility follows the declaration and not the item count.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.modes);
        const PagesRecord saved = PagesWith({{20, c.stored}});
        const Pages::SWhiteBalancePage page =
            Pages::WhiteBalancePage(PagesEntry(std::string("<WhiteBalance><WhiteBalanceMode><Range>") + c.modes +
                                               "</Range></WhiteBalanceMode></WhiteBalance>"),
                                    saved);
        const Pages::SList& shown = c.listB ? page.listB : page.listA;
        const Pages::SList& hidden = c.listB ? page.listA : page.listB;
        EXPECT_TRUE(shown.shown);
        EXPECT_FALSE(hidden.shown);
        EXPECT_EQ(c.items, PagesTexts(shown));
        EXPECT_EQ(c.current, PagesCurrent(shown));
        EXPECT_TRUE(shown.itemToolTips) << "each item's tool tip is its text";
        EXPECT_FALSE(hidden.itemToolTips);
        EXPECT_FALSE(page.redGain.shown || page.blueGain.shown);
        EXPECT_TRUE(page.Shown());

        // Untouched, the stored mode stays, whether an item carries it or not.
        Pages::SWhiteBalanceValues now{PagesAsLoaded(page.listA), PagesAsLoaded(page.listB),
                                       PagesAsLoaded(page.redGain), PagesAsLoaded(page.blueGain)};
        // The edit starts as a copy of the saved record, so whatever PagesDiff reports afterwards
        // was written by the read-back.
        PagesRecord edit = saved;
        Pages::ReadWhiteBalancePage(page, now, edit);
        EXPECT_TRUE(PagesDiff(saved, edit).empty());
    }

    // List B's stored 3 stays until another item is chosen.
    const auto entry = PagesEntry(
        "<WhiteBalance><WhiteBalanceMode><Range>0,1,2,3</Range></WhiteBalanceMode><WhiteBalanceModeRGain><Min>0</Min>"
        "<Max>255</Max></WhiteBalanceModeRGain></WhiteBalance>");
    // Bytes 20, 21 and 22 hold the mode, the red gain and the blue gain. The entry declares a
    // range for the red gain alone, so the 91 in byte 22 must survive whatever the other controls
    // do.
    const PagesRecord saved = PagesWith({{20, 3}, {21, 90}, {22, 91}});
    const Pages::SWhiteBalancePage page = Pages::WhiteBalancePage(entry, saved);
    EXPECT_TRUE(page.redGain.shown);
    EXPECT_FALSE(page.blueGain.shown) << "a gain is shown only when declared";
    Pages::SWhiteBalanceValues now{PagesAsLoaded(page.listA), PagesChoose(page.listB, "Auto"),
                                   PagesMoved(page.redGain, 40), PagesAsLoaded(page.blueGain)};
    PagesRecord edit = saved;
    Pages::ReadWhiteBalancePage(page, now, edit);
    // "Auto" turns byte 20 from 3 into 1 and the moved slider turns byte 21 from 90 into 40. Byte
    // 22 is missing from the list because the hidden blue gain writes nothing.
    EXPECT_EQ((std::vector<size_t>{20, 21}), PagesDiff(saved, edit));
    EXPECT_EQ(1, edit.byWhiteBalanceMode);
    EXPECT_EQ(40, edit.byWhiteBalanceRGain);
    EXPECT_EQ(91, edit.byWhiteBalanceBGain);

    // The saved record still holds a mode, but without a declaration neither list is shown and the
    // page as a whole reports itself as not shown.
    const Pages::SWhiteBalancePage none = Pages::WhiteBalancePage(PagesEntry(""), saved);
    EXPECT_FALSE(none.listA.shown || none.listB.shown || none.Shown());
}

// Builds a record with a stored exposure time and a mains frequency mode in byte 116. The time is
// assigned through its field, since it fills the four bytes 32 to 35 and a pair would set just one
// of them.
PagesRecord PagesExposureRecord(unsigned int microseconds, int powerLine) {
    PagesRecord record = PagesWith({{116, powerLine}});
    record.dwExposureUserSet = microseconds;
    return record;
}

// The list offers one row per known code, followed by "Customize" when the camera declares limits
// for a custom time. Codes 4, 5 and 6 stand for 40000, 20000 and 10000 microseconds. A stored time
// that matches a row selects it; otherwise "Customize" is selected and the edit box appears, or,
// without that row, the last row is selected.
TEST(CCDParamPagesRulesTest, ExposureTimesWithTheCustomValue) {
    const std::string set = "<ExposureSet><Range>4,5,6</Range></ExposureSet>";
    // Only the maximum varies between the cases; the minimum is 1 throughout.
    const auto limits = [](const char* max) {
        return std::string("<exposureUSERSET><Min>1</Min><Max>") + max + "</Max></exposureUSERSET>";
    };
    const struct {
        const char* what;
        std::string exposure;
        unsigned int stored;
        int powerLine;
        std::vector<std::string> items;
        std::string current;
        // Whether the edit box is visible and what it contains are checked separately. In the 60
        // Hz case the box is hidden yet already holds "20000", while without custom limits it
        // holds "0".
        bool edit;
        std::string editText;
    } cases[] = {
        {"only the custom time", limits("40000"), 33333, 0, {"Customize"}, "Customize", true, "33333"},
        {"a time no row carries",
         set + limits("40000"),
         33333,
         0,
         {"1/25(40000us)", "1/50(20000us)", "1/100(10000us)", "Customize"},
         "Customize",
         true,
         "33333"},
        {"above the custom maximum",
         set + limits("30000"),
         33333,
         0,
         {"1/25(40000us)", "1/50(20000us)", "1/100(10000us)", "Customize"},
         "Customize",
         true,
         "30000"},
        {"60 Hz words, the same times",
         set + limits("40000"),
         20000,
         1,
         {"1/30(40000us)", "1/60(20000us)", "1/120(10000us)", "Customize"},
         "1/60(20000us)",
         false,
         "20000"},
        {"a mains byte other than 1 reads 50 Hz",
         set,
         10000,
         2,
         {"1/25(40000us)", "1/50(20000us)", "1/100(10000us)"},
         "1/100(10000us)",
         false,
         "0"},
        {"codes past the table and words translated",
         "<ExposureSet><Range>0,14,15,17,20,-1</Range></ExposureSet>",
         320000,
         0,
         {"Auto * 8(320000us)", "1/100000(10us)"},
         "Auto * 8(320000us)",
         false,
         "0"},
        {"no custom row: the last row",
         set,
         33333,
         0,
         {"1/25(40000us)", "1/50(20000us)", "1/100(10000us)"},
         "1/100(10000us)",
         false,
         "0"},
    };
    // The display may differ from the record here. With a maximum of 30000 the stored 33333
    // appears as "30000", and with no custom row it appears as the 10000 microsecond row, yet
    // reading the untouched page must leave 33333 in place.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const PagesRecord saved = PagesExposureRecord(c.stored, c.powerLine);
        const Pages::SExposurePage page =
            Pages::ExposurePage(PagesEntry("<Exposure>" + c.exposure + "</Exposure>"), saved);
        EXPECT_TRUE(page.times.shown);
        EXPECT_EQ(c.items, PagesTexts(page.times));
        EXPECT_EQ(c.current, PagesCurrent(page.times));
        EXPECT_EQ(c.edit, page.editShown);
        EXPECT_EQ(c.editText, page.editText.toStdString());

        // Untouched: bytes 32 to 35 as read, even when no row carries them.
        Pages::SExposureValues now;
        now.times = PagesAsLoaded(page.times);
        now.editText = page.editText;
        PagesRecord edit = saved;
        // The entry passed here declares nothing, unlike the one the page was built from. An
        // untouched page must keep the stored time even then, so the result cannot depend on
        // finding the time in the capability again.
        Pages::ReadExposurePage(page, now, PagesEntry(""), edit);
        EXPECT_TRUE(PagesDiff(saved, edit).empty());
    }

    // This camera declares both rows and custom limits. The stored 33333 matches no row, so the
    // page opens on "Customize", and the limits 1 and 40000 also form the tool tip.
    const auto entry = PagesEntry("<Exposure>" + set + limits("40000") + "</Exposure>");
    const PagesRecord saved = PagesExposureRecord(33333, 0);
    const Pages::SExposurePage page = Pages::ExposurePage(entry, saved);
    EXPECT_TRUE(page.custom);
    EXPECT_EQ(1, page.customMinimum);
    EXPECT_EQ(40000, page.customMaximum);
    EXPECT_EQ("1 - 40000", page.customToolTip.toStdString());
    const struct {
        const char* what;
        std::string choice;
        // The typed text counts only together with "Customize". In the last case the box still
        // holds "33333", but the chosen row decides and 20000 is written.
        const char* typed;
        unsigned int written;
    } reads[] = {
        {"typed", "Customize", "2500", 2500},
        {"typed nonsense reads 0", "Customize", "fast", 0},
        {"a row", "1/50(20000us)", "33333", 20000},
    };
    for (const auto& r : reads) {
        SCOPED_TRACE(r.what);
        Pages::SExposureValues now;
        now.times = PagesChoose(page.times, r.choice);
        now.editText = QString::fromLatin1(r.typed);
        PagesRecord edit = saved;
        Pages::ReadExposurePage(page, now, entry, edit);
        EXPECT_EQ(r.written, edit.dwExposureUserSet);
        // The check is on the range and not on an exact list, because two times can share bytes.
        // Going from 33333 to 2500 changes just the two low bytes, as the upper two are zero in
        // both numbers.
        for (size_t offset : PagesDiff(saved, edit)) {
            EXPECT_TRUE(offset >= 32 && offset <= 35) << offset;
        }
    }

    // An exposure element without content gives no rows and no custom limits, so the list, the
    // edit box and the page are all hidden although the record holds a time.
    const Pages::SExposurePage nothing = Pages::ExposurePage(PagesEntry("<Exposure></Exposure>"), saved);
    EXPECT_FALSE(nothing.times.shown || nothing.editShown || nothing.Shown());
}

// The aperture level in byte 29 depends on the iris mode in byte 117: it is enabled and written
// for the automatic iris, mode 0, and left alone otherwise. The camera declares mode 2 as well,
// but the page has no item for it, so a stored 2 shows no selection and counts as not automatic.
TEST(CCDParamPagesRulesTest, IrisAndApertureLevel) {
    const auto entry = PagesEntry(
        "<IrisMode><Range>0,1,2</Range></IrisMode><AutoApertureLevel><Min>0</Min><Max>100</Max></AutoApertureLevel>");
    const struct {
        int iris;
        std::string current;
        bool enabled;
    } cases[] = {{0, "Auto Iris", true}, {1, "Manual Iris", false}, {2, "(none)", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.iris);
        const PagesRecord saved = PagesWith({{117, c.iris}, {29, 120}});
        const Pages::SExposurePage page = Pages::ExposurePage(entry, saved);
        EXPECT_EQ((std::vector<std::string>{"Auto Iris", "Manual Iris"}), PagesTexts(page.iris));
        EXPECT_EQ(c.current, PagesCurrent(page.iris));
        EXPECT_EQ(c.enabled, page.apertureEnabled);
        EXPECT_EQ(100, page.aperture.value) << "clamped into the range";
        EXPECT_TRUE(page.Shown());

        // Untouched, the slider's clamped level and the iris mode stay.
        Pages::SExposureValues now;
        now.times = PagesAsLoaded(page.times);
        now.iris = PagesAsLoaded(page.iris);
        now.aperture = page.aperture.value;
        // This flag keeps its loaded state through the choices below. In the case that starts with
        // a manual iris it is still false when "Auto Iris" is chosen, and the level is written all
        // the same; so the iris choice decides, not this flag.
        now.apertureEnabled = page.apertureEnabled;
        PagesRecord edit = saved;
        // The return value tells whether the aperture level is enabled under the current iris
        // choice. For the untouched page it has to agree with what the page reported on loading.
        EXPECT_EQ(c.enabled, Pages::ReadExposurePage(page, now, entry, edit));
        EXPECT_TRUE(PagesDiff(saved, edit).empty());

        // Manual: the moved slider is disabled and writes nothing.
        now.aperture = 30;
        now.iris = PagesChoose(page.iris, "Manual Iris");
        edit = saved;
        EXPECT_FALSE(Pages::ReadExposurePage(page, now, entry, edit));
        EXPECT_EQ(120, edit.byAutoApertureLevel);
        EXPECT_EQ(1, edit.byIrisMode);

        // Automatic: the iris and the level written.
        now.iris = PagesChoose(page.iris, "Auto Iris");
        // The edit is reset so that the manual choice read just before cannot influence this
        // result.
        edit = saved;
        EXPECT_TRUE(Pages::ReadExposurePage(page, now, entry, edit));
        EXPECT_EQ(0, edit.byIrisMode);
        EXPECT_EQ(30, edit.byAutoApertureLevel);
    }
    // Without the level the aperture stays disabled at 0 to 0.
    const Pages::SExposurePage bare = Pages::ExposurePage(PagesEntry(""), PagesWith({{117, 0}}));
    EXPECT_FALSE(bare.apertureEnabled || bare.iris.shown || bare.Shown());
    EXPECT_EQ(0, bare.aperture.maximum);
}

// Bytes 52 to 55 hold the mode, level 1, level 2 and the contrast. The three levels are written
// only while the mode in effect is on. Level 1 has two possible controls: a list when the camera
// names its values, as in "0,1,2", and a slider when it gives a minimum and a maximum.
TEST(CCDParamPagesRulesTest, WdrLevelsOnlyWhileItIsOn) {
    const std::string levels =
        "<WDRLevel2><Min>0</Min><Max>100</Max></WDRLevel2><WDRContrastLevel><Min>0</Min><Max>100</Max>"
        "</WDRContrastLevel>";
    const auto entry = PagesEntry(
        "<WDR><WDREnabled><Range>0,1,2,3</Range></WDREnabled><WDRLevel1><Range>0,1,2"
        "</Range></WDRLevel1>" +
        levels + "</WDR>");
    // Bytes 54 and 55 keep their numbers, 54 and 55, so the later moves to 9 and 8 are real
    // changes.
    const PagesRecord off = PagesWith({{52, 0}, {53, 1}});
    const Pages::SWdrPage page = Pages::WdrPage(entry, off);
    EXPECT_EQ((std::vector<std::string>{"Disable", "Enable", "Auto"}), PagesTexts(page.mode));
    EXPECT_EQ("Disable", PagesCurrent(page.mode));
    EXPECT_EQ((std::vector<std::string>{"Low", "Middle", "High"}), PagesTexts(page.level1List));
    EXPECT_EQ("Middle", PagesCurrent(page.level1List));
    EXPECT_FALSE(page.level1.shown);
    // While the mode is off the level controls remain visible and are just disabled, which is why
    // shown and enabled are checked separately.
    EXPECT_FALSE(page.levelsEnabled);
    EXPECT_TRUE(page.level2.shown && page.contrast.shown);

    // Left at "Disable", moved levels write nothing.
    Pages::SWdrValues now{PagesAsLoaded(page.mode), PagesAsLoaded(page.level1), PagesChoose(page.level1List, "High"),
                          PagesMoved(page.level2, 9), PagesMoved(page.contrast, 8)};
    PagesRecord edit = off;
    Pages::ReadWdrPage(page, now, edit);
    EXPECT_TRUE(PagesDiff(off, edit).empty());
    // Switched on: the levels follow.
    now.mode = PagesChoose(page.mode, "Enable");
    Pages::ReadWdrPage(page, now, edit);
    EXPECT_EQ((std::vector<size_t>{52, 53, 54, 55}), PagesDiff(off, edit));
    EXPECT_EQ(2, edit.byWDRLevel1);

    // On, with a level 1 slider: a stored level no item would carry stays.
    const auto sliderEntry = PagesEntry("<WDR><WDRLevel1><Min>0</Min><Max>15</Max></WDRLevel1>" + levels + "</WDR>");
    // This camera declares no mode, so its list is hidden and cannot say whether the function is
    // on. The 1 stored in byte 52 then decides, and the levels are enabled. The stored level 50
    // lies above the slider's maximum of 15 and is shown as 15.
    const PagesRecord on = PagesWith({{52, 1}, {53, 50}});
    const Pages::SWdrPage sliderPage = Pages::WdrPage(sliderEntry, on);
    EXPECT_FALSE(sliderPage.mode.shown);
    EXPECT_TRUE(sliderPage.level1.shown);
    EXPECT_FALSE(sliderPage.level1List.shown);
    EXPECT_TRUE(sliderPage.levelsEnabled);
    EXPECT_EQ(15, sliderPage.level1.value);
    Pages::SWdrValues kept{PagesAsLoaded(sliderPage.mode), PagesAsLoaded(sliderPage.level1),
                           PagesAsLoaded(sliderPage.level1List), PagesAsLoaded(sliderPage.level2),
                           PagesAsLoaded(sliderPage.contrast)};
    // The slider reads 15 but was not moved, so byte 53 must keep its 50. Moving it to 7
    // afterwards is a real change and replaces the 50.
    edit = on;
    Pages::ReadWdrPage(sliderPage, kept, edit);
    EXPECT_TRUE(PagesDiff(on, edit).empty());
    kept.level1 = PagesMoved(sliderPage.level1, 7);
    Pages::ReadWdrPage(sliderPage, kept, edit);
    EXPECT_EQ(std::vector<size_t>{53}, PagesDiff(on, edit)) << "the mode hidden: the one held counts";

    EXPECT_FALSE(Pages::WdrPage(PagesEntry(""), on).Shown());
}

// Byte 72 holds the filter type, bytes 76 and 77 the two switching levels and byte 78 the filter
// time. Each level and the time has both a list and a slider, of which at most one is shown. One
// or three named levels give a list; four or eight give a slider.
TEST(CCDParamPagesRulesTest, DayNightSwitchLevelsAndFilterTime) {
    // Builds a day and night entry around the given schedule. The type has a default that declares
    // modes 0 to 3, of which 3 has no item on the page.
    const auto entryOf = [](const std::string& schedule, const std::string& type =
                                                             "<DayNightFilterType><Range>"
                                                             "0,1,2,3</Range></DayNightFilterType>") {
        return PagesEntry("<DayNightFilter>" + type + "<SwitchSchedule>" + schedule +
                          "</SwitchSchedule></DayNightFilter>");
    };
    {
        SCOPED_TRACE("lists");
        const auto entry = entryOf(
            "<DayToNightFilterLevel><Range>0,1,2</Range></DayToNightFilterLevel><NightToDayFilterLevel><Range>1"
            "</Range></NightToDayFilterLevel><DayNightFilterTime><Range>0,2,7</Range></DayNightFilterTime>");
        // The time byte holds a code, not seconds: the stored 7 is displayed as "60s" and the code
        // 2 as "5s".
        const PagesRecord saved = PagesWith({{72, 3}, {76, 1}, {77, 1}, {78, 7}});
        const Pages::SDayNightPage page = Pages::DayNightPage(entry, saved);
        EXPECT_EQ((std::vector<std::string>{"Day", "Night", "Auto"}), PagesTexts(page.type));
        EXPECT_EQ("(none)", PagesCurrent(page.type));
        EXPECT_EQ((std::vector<std::string>{"Low", "Middle", "High"}), PagesTexts(page.dayToNightList));
        EXPECT_EQ("Middle", PagesCurrent(page.dayToNightList));
        EXPECT_FALSE(page.dayToNight.shown);
        EXPECT_EQ(std::vector<std::string>{"Middle"}, PagesTexts(page.nightToDayList));
        EXPECT_EQ((std::vector<std::string>{"2s", "5s", "60s"}), PagesTexts(page.filterTimeList));
        EXPECT_EQ("60s", PagesCurrent(page.filterTimeList));
        EXPECT_FALSE(page.filterTime.shown);

        Pages::SDayNightValues now{PagesAsLoaded(page.type),           PagesAsLoaded(page.dayToNight),
                                   PagesAsLoaded(page.dayToNightList), PagesAsLoaded(page.nightToDay),
                                   PagesAsLoaded(page.nightToDayList), PagesAsLoaded(page.filterTime),
                                   PagesAsLoaded(page.filterTimeList)};
        PagesRecord edit = saved;
        Pages::ReadDayNightPage(page, now, edit);
        EXPECT_TRUE(PagesDiff(saved, edit).empty()) << "a stored type 3 stays 3";
        // Three controls change and one stays. Byte 72 goes from 3 to 1, byte 76 from 1 to 2 and
        // byte 78 from 7 to 2, the code behind "5s". Byte 77 keeps its 1, since the night to day
        // list was not touched.
        now.dayToNightList = PagesChoose(page.dayToNightList, "High");
        now.filterTimeList = PagesChoose(page.filterTimeList, "5s");
        now.type = PagesChoose(page.type, "Night");
        Pages::ReadDayNightPage(page, now, edit);
        EXPECT_EQ((std::vector<size_t>{72, 76, 78}), PagesDiff(saved, edit));
        EXPECT_EQ(1, edit.byDayNightFilterType);
        EXPECT_EQ(2, edit.byDayToNightFilterLevel);
        EXPECT_EQ(2, edit.byDayNightFilterTime);
    }
    {
        SCOPED_TRACE("sliders");
        const auto entry = entryOf(
            "<DayToNightFilterLevel><Range>0,1,2,3,4,5,6,7</Range></DayToNightFilterLevel><DayNightFilterTime>"
            "<Min>5</Min><Max>120</Max></DayNightFilterTime>");
        // The stored 3 lies within 0 to 7 and is shown as it is, while the time 130 exceeds its
        // maximum and is shown as 120. Byte 77 keeps its number, as this camera declares no night
        // to day level.
        const PagesRecord saved = PagesWith({{76, 3}, {78, 130}});
        const Pages::SDayNightPage page = Pages::DayNightPage(entry, saved);
        EXPECT_TRUE(page.dayToNight.shown);
        EXPECT_FALSE(page.dayToNightList.shown);
        EXPECT_EQ(0, page.dayToNight.minimum);
        EXPECT_EQ(7, page.dayToNight.maximum);
        EXPECT_EQ(3, page.dayToNight.value);
        EXPECT_FALSE(page.nightToDay.shown || page.nightToDayList.shown) << "absent: all four hidden";
        EXPECT_TRUE(page.filterTime.shown);
        EXPECT_EQ(5, page.filterTime.minimum);
        EXPECT_EQ(120, page.filterTime.maximum);
        EXPECT_EQ(120, page.filterTime.value);

        Pages::SDayNightValues now{PagesAsLoaded(page.type),           PagesAsLoaded(page.dayToNight),
                                   PagesAsLoaded(page.dayToNightList), PagesAsLoaded(page.nightToDay),
                                   PagesAsLoaded(page.nightToDayList), PagesAsLoaded(page.filterTime),
                                   PagesAsLoaded(page.filterTimeList)};
        PagesRecord edit = saved;
        Pages::ReadDayNightPage(page, now, edit);
        EXPECT_TRUE(PagesDiff(saved, edit).empty()) << "3 written back, the clamped time kept, byte 77 kept";
        // The slider's range runs from the first to the last value listed.
        const Pages::SDayNightPage unsorted = Pages::DayNightPage(
            entryOf("<NightToDayFilterLevel><Range>2,9,4,6</Range></NightToDayFilterLevel>"), saved);
        EXPECT_EQ(2, unsorted.nightToDay.minimum);
        EXPECT_EQ(6, unsorted.nightToDay.maximum);
    }
    const Pages::SDayNightPage none = Pages::DayNightPage(PagesEntry(""), PagesNumbered());
    EXPECT_FALSE(none.Shown());
}

// Both pages tie their levels to a mode. For gamma, byte 44 switches and byte 45 holds the level.
// For noise reduction, byte 108 holds the mode, byte 109 the level of the normal mode, and bytes
// 110 and 111 the spectral and temporal levels of the expert mode. Levels that do not belong to
// the mode in effect are not written.
TEST(CCDParamPagesRulesTest, GammaAndNoiseReductionLevelsFollowTheirModes) {
    const auto gammaEntry = PagesEntry(
        "<GammaCorrection><GammaCorrectionEnabled><Range>0,1</Range></GammaCorrectionEnabled><GammaCorrectionLevel>"
        "<Min>0</Min><Max>100</Max></GammaCorrectionLevel></GammaCorrection>");
    const PagesRecord gammaOff = PagesWith({{44, 0}, {45, 20}});
    const Pages::SGammaPage gamma = Pages::GammaPage(gammaEntry, gammaOff);
    EXPECT_EQ((std::vector<std::string>{"Disable", "Enable"}), PagesTexts(gamma.sw));
    EXPECT_TRUE(gamma.level.shown);
    EXPECT_FALSE(gamma.levelEnabled);
    PagesRecord edit = gammaOff;
    // The level is moved from 20 to 70 in both reads. Only the second, with the switch at
    // "Enable", may write it, together with the switch itself.
    Pages::ReadGammaPage(gamma, Pages::SGammaValues{PagesAsLoaded(gamma.sw), PagesMoved(gamma.level, 70)}, edit);
    EXPECT_TRUE(PagesDiff(gammaOff, edit).empty()) << "byte 45 kept while off";
    Pages::ReadGammaPage(gamma, Pages::SGammaValues{PagesChoose(gamma.sw, "Enable"), PagesMoved(gamma.level, 70)},
                         edit);
    EXPECT_EQ((std::vector<size_t>{44, 45}), PagesDiff(gammaOff, edit));

    const auto noiseEntry = PagesEntry(
        "<DigitalNoiseReduction><DigitalNoiseReductionEnable><Range>0,1,2</Range></DigitalNoiseReductionEnable>"
        "<DigitalNoiseReductionLevel><Min>0</Min><Max>100</Max></DigitalNoiseReductionLevel>"
        "<DigitalNoiseSpectralLevel><Min>0</Min><Max>100</Max></DigitalNoiseSpectralLevel>"
        "<DigitalNoiseTemporalLevel><Min>0</Min><Max>100</Max></DigitalNoiseTemporalLevel></DigitalNoiseReduction>");
    // Each case lists the bytes expected to change when every level slider has been moved but the
    // mode left alone. Mode 1 writes byte 109, mode 2 writes 110 and 111, and mode 0 writes none.
    const struct {
        int mode;
        bool normal, expert;
        std::vector<size_t> written;
    } cases[] = {
        {2, false, true, {110, 111}},
        {1, true, false, {109}},
        {0, false, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        const PagesRecord saved = PagesWith({{108, c.mode}, {109, 10}, {110, 11}, {111, 12}});
        const Pages::SNoiseReductionPage page = Pages::NoiseReductionPage(noiseEntry, saved);
        EXPECT_EQ((std::vector<std::string>{"Disable", "Normal Mode", "Expert Mode"}), PagesTexts(page.mode))
            << "two of three modes too: the program names them";
        EXPECT_EQ(c.normal, page.levelEnabled);
        EXPECT_EQ(c.expert, page.expertEnabled);
        // The moved values 60, 61 and 62 all differ from the stored 10, 11 and 12, so a level that
        // is written by mistake is certain to show up in the comparison.
        Pages::SNoiseReductionValues now{PagesAsLoaded(page.mode), PagesMoved(page.level, 60),
                                         PagesAsLoaded(page.levelList), PagesMoved(page.spectral, 61),
                                         PagesMoved(page.temporal, 62)};
        PagesRecord edit = saved;
        Pages::ReadNoiseReductionPage(page, now, edit);
        EXPECT_EQ(c.written, PagesDiff(saved, edit));
    }
    // Named level values replace the slider with a list here too: 2 in byte 109 is shown as
    // "High". With modes 0 and 1 alone the expert item is left out.
    const Pages::SNoiseReductionPage two = Pages::NoiseReductionPage(
        PagesEntry("<DigitalNoiseReduction><DigitalNoiseReductionEnable><Range>0,1</Range>"
                   "</DigitalNoiseReductionEnable><DigitalNoiseReductionLevel><Range>0,1,2</Range>"
                   "</DigitalNoiseReductionLevel></DigitalNoiseReduction>"),
        PagesWith({{108, 1}, {109, 2}}));
    EXPECT_EQ((std::vector<std::string>{"Disable", "Normal Mode"}), PagesTexts(two.mode));
    EXPECT_EQ("High", PagesCurrent(two.levelList));
    EXPECT_FALSE(two.level.shown);
}

// The page has three mode lists and shows the one that fits the declared values. The values
// decide, not how many there are: "0,2,9,10" and "0,1,5,11" both have four, but the first gives
// the list with "Auto" and the second the list of positions. Declared values without a name, such
// as 9, 10 and 11, get no item.
TEST(CCDParamPagesRulesTest, BacklightListByTheCameraModes) {
    const struct {
        const char* modes;
        int list;
        std::vector<std::string> items;
    } cases[] = {
        {"0,1", Pages::kBackLightOnOff, {"Disable", "On"}},
        {"0,1,2", Pages::kBackLightOnOffAuto, {"Disable", "On", "Auto"}},
        {"0,1,2,3,4,5", Pages::kBackLightPositions, {"Disable", "Up", "Down", "Left", "Right", "Middle"}},
        {"0,1,2,3,4,6", Pages::kBackLightPositions, {"Disable", "Up", "Down", "Left", "Right", "Custom"}},
        {"0,1,2,3,4,5,6", Pages::kBackLightPositions, {"Disable", "Up", "Down", "Left", "Right", "Middle", "Custom"}},
        {"0,2,9,10", Pages::kBackLightOnOffAuto, {"Disable", "Auto"}},
        {"1", Pages::kBackLightOnOff, {"On"}},
        {"0,1,5,11", Pages::kBackLightPositions, {"Disable", "Up", "Middle"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.modes);
        const auto entry = PagesEntry(std::string("<Backlight><BacklightMode><Range>") + c.modes +
                                      "</Range></BacklightMode></Backlight>");
        EXPECT_EQ(c.list, Pages::BackLightListOf(entry));
        // The same stored byte reads differently from list to list: 1 is "On" in the first two and
        // "Up" in the list of positions.
        const PagesRecord saved = PagesWith({{84, 1}});
        const Pages::SBackLightPage page = Pages::BackLightPage(entry, saved);
        EXPECT_EQ(c.list, page.shownList);
        // Goes through all the lists, so that a second one left visible by mistake is noticed too.
        for (int list = 0; list < Pages::kBackLightLists; ++list) {
            EXPECT_EQ(list == c.list, page.mode[list].shown) << list;
        }
        EXPECT_EQ(c.items, PagesTexts(page.mode[c.list]));
        EXPECT_TRUE(page.Shown());
        // The label goes with the backlight level, which these cameras do not declare. Below,
        // where a level is declared, it is expected to be shown.
        EXPECT_FALSE(page.labelShown);
    }

    const auto entry = PagesEntry(
        "<Backlight><BacklightMode><Range>0,1,2</Range></BacklightMode><BacklightLevel><Range>0,1,2</Range>"
        "</BacklightLevel></Backlight>");
    // Mode 5 is a position, and this camera's list has no such item, so the list is visible
    // without a selection. The level 2 in byte 85 is a known one and reads "High".
    const PagesRecord saved = PagesWith({{84, 5}, {85, 2}});
    const Pages::SBackLightPage page = Pages::BackLightPage(entry, saved);
    EXPECT_EQ("High", PagesCurrent(page.levelList));
    EXPECT_TRUE(page.labelShown);
    EXPECT_FALSE(page.level.shown);
    EXPECT_EQ("(none)", PagesCurrent(page.mode[Pages::kBackLightOnOffAuto]));
    Pages::SBackLightValues now;
    // The values hold one control for each list, hidden ones included, and all of them have to be
    // filled in before the page is read back.
    for (int list = 0; list < Pages::kBackLightLists; ++list) {
        now.mode[list] = PagesAsLoaded(page.mode[list]);
    }
    now.level = PagesAsLoaded(page.level);
    now.levelList = PagesAsLoaded(page.levelList);
    PagesRecord edit = saved;
    Pages::ReadBackLightPage(page, now, edit);
    EXPECT_TRUE(PagesDiff(saved, edit).empty()) << "a stored mode 5 stays";
    // With "On" chosen, byte 84 goes from 5 to 1, and "Middle" takes byte 85 from 2 to 1.
    now.levelList = PagesChoose(page.levelList, "Middle");
    now.mode[Pages::kBackLightOnOffAuto] = PagesChoose(page.mode[Pages::kBackLightOnOffAuto], "On");
    Pages::ReadBackLightPage(page, now, edit);
    EXPECT_EQ((std::vector<size_t>{84, 85}), PagesDiff(saved, edit));
    EXPECT_EQ(1, edit.struBackLight.byBacklightLevel);

    const Pages::SBackLightPage none = Pages::BackLightPage(PagesEntry(""), saved);
    // A shownList of -1 means that no list is shown. It must be tested before it is used as an
    // index into the mode array.
    EXPECT_EQ(-1, none.shownList);
    EXPECT_FALSE(none.Shown());
}

// In the entry's order, as the capability reader looks them up.
const char kPagesPowerLine[] = "<PowerLineFrequencyMode><Range>0,1</Range></PowerLineFrequencyMode>";
// Kept apart from the power line element so that the last test can put the elements of the other
// pages between the two and still keep this order.
const char kPagesOtherRest[] =
    "<Mirror><Range>0,1,5</Range></Mirror><LOCALOUTPUT><Range>0,1,2,20,28</Range></LOCALOUTPUT><SceneMode><Range>"
    "0,1,2,3</Range></SceneMode><DigitalZoom><Range>0,1,2</Range></DigitalZoom><LINEENCODE><Range>0,1</Range>"
    "</LINEENCODE>";

// Fills one control per list, including the hidden ones, so a test can change a single list and
// leave the rest as loaded.
Pages::SOtherValues PagesOtherAsLoaded(const Pages::SOtherPage& page) {
    Pages::SOtherValues now;
    for (int which = 0; which < Pages::kOtherLists; ++which) {
        now.list[which] = PagesAsLoaded(page.list[which]);
    }
    return now;
}

// Besides the record, this page reports through flags whether certain settings differ from their
// initial values. The power line frequency, the local output and the line coding each raise a flag
// of their own; the mirror raises none. Declared values without a name, like 5 for the mirror or 2
// and 3 for the scene, get no item.
TEST(CCDParamPagesRulesTest, OtherListsAndTheirChangeFlags) {
    const auto entry = PagesEntry(std::string(kPagesPowerLine) + kPagesOtherRest);
    const PagesRecord saved = PagesWith({{116, 0}, {118, 5}, {119, 2}, {123, 20}, {124, 7}, {125, 0}, {151, 1}});
    const Pages::SOtherPage page = Pages::OtherPage(entry, saved);
    const struct {
        int list;
        std::vector<std::string> items;
        std::string current;
    } lists[] = {
        {Pages::kPowerLine, {"50HZ", "60HZ"}, "50HZ"},
        {Pages::kMirror, {"Disable", "Left-Right"}, "(none)"},
        {Pages::kDigitalZoom, {"Disable", "X2", "X4"}, "X4"},
        {Pages::kDeadPixel, {}, "(none)"},
        {Pages::kEptz, {}, "(none)"},
        {Pages::kLocalOutput, {"Disable", "BNC Output", "HDMI Disable", "HDMI 720P50", "HDMI 1080P60"}, "HDMI 720P50"},
        {Pages::kLineCoding, {"Disable", "Enable"}, "Disable"},
        {Pages::kSceneMode, {"Outdoor", "Indoor"}, "Indoor"},
    };
    for (const auto& l : lists) {
        EXPECT_EQ(l.items, PagesTexts(page.list[l.list])) << l.list;
        // A list the camera does not declare, such as the dead pixel one here, is both empty and
        // hidden.
        EXPECT_EQ(!l.items.empty(), page.list[l.list].shown) << l.list;
        EXPECT_EQ(l.current, PagesCurrent(page.list[l.list])) << l.list;
    }
    // The three nines are remembered values from before. Each is replaced by the value of its
    // list, giving 0, 20 and 0, because all three lists are shown. These initial values are what
    // the flags are later measured against.
    const Pages::SOtherInit init = Pages::OtherInit(page, Pages::SOtherInit{9, 9, 9});
    EXPECT_EQ(0, init.powerLine);
    EXPECT_EQ(20, init.localOutput);
    EXPECT_EQ(0, init.lineCoding);
    EXPECT_EQ(9, Pages::OtherInit(Pages::OtherPage(PagesEntry(""), saved), Pages::SOtherInit{9, 9, 9}).localOutput)
        << "a hidden list keeps the remembered value";

    // Untouched, the mirror 5 no item carries stays and no flag is raised;
    // byte 124 is never written.
    Pages::SOtherValues now = PagesOtherAsLoaded(page);
    Pages::SFlags flags;
    PagesRecord edit = saved;
    Pages::ReadOtherPage(page, now, init, flags, edit);
    EXPECT_TRUE(PagesDiff(saved, edit).empty());
    EXPECT_FALSE(flags.Any());

    const struct {
        const char* what;
        int list;
        std::string choice;
        size_t offset;
        int value;
        // The three flags expected after the one change in the row.
        bool refresh, localOutput, lineCoding;
    } changes[] = {
        {"60 Hz", Pages::kPowerLine, "60HZ", 116, 1, true, false, false},
        {"local output", Pages::kLocalOutput, "HDMI 1080P60", 123, 28, false, true, false},
        {"line coding", Pages::kLineCoding, "Enable", 125, 1, false, false, true},
        {"mirror", Pages::kMirror, "Left-Right", 118, 1, false, false, false},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        Pages::SOtherValues changed = PagesOtherAsLoaded(page);
        // One list is changed per case, starting from fresh values, fresh flags and the saved
        // record, so that the changed byte and the raised flag can be attributed to that list.
        changed.list[c.list] = PagesChoose(page.list[c.list], c.choice);
        Pages::SFlags raised;
        edit = saved;
        Pages::ReadOtherPage(page, changed, init, raised, edit);
        EXPECT_EQ(std::vector<size_t>{c.offset}, PagesDiff(saved, edit));
        EXPECT_EQ(c.value, reinterpret_cast<const unsigned char*>(&edit)[c.offset]);
        EXPECT_EQ(c.refresh, raised.refreshStream);
        EXPECT_EQ(c.localOutput, raised.localOutputChanged);
        EXPECT_EQ(c.lineCoding, raised.lineCodingChanged);
    }

    // "50HZ" chosen again does not lower the flag.
    flags = Pages::SFlags();
    now.list[Pages::kPowerLine] = PagesChoose(page.list[Pages::kPowerLine], "60HZ");
    edit = saved;
    Pages::ReadOtherPage(page, now, init, flags, edit);
    now.list[Pages::kPowerLine] = PagesChoose(page.list[Pages::kPowerLine], "50HZ");
    Pages::ReadOtherPage(page, now, init, flags, edit);
    EXPECT_TRUE(flags.refreshStream);
    EXPECT_EQ(0, edit.byPowerLineFrequencyMode);
}

// Every page read back twice with the same controls leaves the record and
// the flags as one read does.
TEST(CCDParamPagesRulesTest, ReadBacksRunTwiceAsOnce) {
    const auto entry =
        PagesEntry(std::string(kPagesPowerLine) +
                   "<WhiteBalance><WhiteBalanceMode><Range>0,1,2,3</Range></WhiteBalanceMode></WhiteBalance>"
                   "<Exposure><ExposureSet><Range>4,5</Range></ExposureSet><exposureUSERSET><Min>1</Min><Max>9000"
                   "</Max></exposureUSERSET></Exposure><WDR><WDREnabled><Range>0,1</Range></WDREnabled><WDRLevel2>"
                   "<Min>0</Min><Max>100</Max></WDRLevel2></WDR><Backlight><BacklightMode><Range>0,1</Range>"
                   "</BacklightMode></Backlight>" +
                   kPagesOtherRest);
    // Byte 20 holds a mode without an item, the wide dynamic range is off in byte 52, and the
    // exposure time keeps its numbered bytes, which form a number far above the maximum of 9000.
    // Each page thus starts from a state that its controls do not simply repeat.
    const PagesRecord saved = PagesWith({{20, 3}, {52, 0}, {54, 10}, {84, 0}, {116, 0}, {123, 1}});
    const Pages::SWhiteBalancePage wb = Pages::WhiteBalancePage(entry, saved);
    const Pages::SExposurePage exposure = Pages::ExposurePage(entry, saved);
    const Pages::SWdrPage wdr = Pages::WdrPage(entry, saved);
    const Pages::SBackLightPage backLight = Pages::BackLightPage(entry, saved);
    const Pages::SOtherPage other = Pages::OtherPage(entry, saved);
    const Pages::SOtherInit init = Pages::OtherInit(other, Pages::SOtherInit());

    // Some controls are changed and others stay as loaded. The unchanged ones matter as well: in
    // the second run they are read into a record that has already been edited and must leave it
    // alone.
    Pages::SWhiteBalanceValues wbNow{PagesAsLoaded(wb.listA), PagesChoose(wb.listB, "Autotrace"),
                                     PagesAsLoaded(wb.redGain), PagesAsLoaded(wb.blueGain)};
    Pages::SExposureValues exposureNow;
    exposureNow.times = PagesChoose(exposure.times, "Customize");
    exposureNow.editText = QStringLiteral("4321");
    Pages::SWdrValues wdrNow{PagesChoose(wdr.mode, "Enable"), PagesAsLoaded(wdr.level1), PagesAsLoaded(wdr.level1List),
                             PagesMoved(wdr.level2, 77), PagesAsLoaded(wdr.contrast)};
    Pages::SBackLightValues backLightNow;
    for (int list = 0; list < Pages::kBackLightLists; ++list) {
        backLightNow.mode[list] = PagesAsLoaded(backLight.mode[list]);
    }
    Pages::SOtherValues otherNow = PagesOtherAsLoaded(other);
    otherNow.list[Pages::kPowerLine] = PagesChoose(other.list[Pages::kPowerLine], "60HZ");

    // One record and one flags object serve both runs, so the second run starts from the result of
    // the first. A read-back that added to the record, or took its own earlier result for a new
    // change, would make the runs differ.
    PagesRecord edit = saved;
    Pages::SFlags flags;
    std::vector<PagesRecord> runs;
    std::vector<bool> refresh;
    for (int run = 0; run < 2; ++run) {
        Pages::ReadWhiteBalancePage(wb, wbNow, edit);
        Pages::ReadExposurePage(exposure, exposureNow, entry, edit);
        Pages::ReadWdrPage(wdr, wdrNow, edit);
        Pages::ReadBackLightPage(backLight, backLightNow, edit);
        Pages::ReadOtherPage(other, otherNow, init, flags, edit);
        // Stores a copy of the record after each run, because edit itself goes on changing.
        runs.push_back(edit);
        refresh.push_back(flags.refreshStream);
    }
    EXPECT_TRUE(PagesDiff(runs[0], runs[1]).empty());
    EXPECT_EQ((std::vector<bool>{true, true}), refresh);
    EXPECT_FALSE(flags.localOutputChanged || flags.lineCodingChanged);
    // Lists exactly what the changed controls account for: the white balance mode, the exposure
    // time, the switch and level 2 of the wide dynamic range, and the power line frequency. All
    // four time bytes differ, since 4321 consists of the bytes 225, 16, 0 and 0 while 32 to 35
    // were stored. Bytes 84 and 123 are missing because the backlight and local output were left
    // as loaded.
    EXPECT_EQ((std::vector<size_t>{20, 32, 33, 34, 35, 52, 54, 116}), PagesDiff(saved, runs[0]));
    EXPECT_EQ(4321u, runs[0].dwExposureUserSet);
}

}  // namespace
