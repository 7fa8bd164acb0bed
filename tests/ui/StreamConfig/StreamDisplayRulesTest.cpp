// The camera settings view's Display page without widgets: its combo lists,
// the OSD parameters as form values, the text overlays as rows placed on the
// preview at half their device positions, and the privacy zones.
#include <array>
#include <cstring>
#include <vector>

#include <QTextCodec>

#include <gtest/gtest.h>

#include "OptElement.h"
#include "Public/CSingleton.h"
#include "Public/ClientConfigMgr.h"
#include "Public/GuiTextCodec.h"
#include "StreamConfig/StreamConfigFrameRules.h"
#include "StreamConfig/StreamDisplayRules.h"
#include "TestDir.h"

namespace {

using DisplayRules = StreamDisplayRules;
using Kelo7310::_tagOSDParameters;
using Kelo7310::_tagPrivacyParameters;

std::vector<int> DisplayValues(const DisplayRules::Items& items) {
    std::vector<int> values;
    for (const DisplayRules::SItem& item : items) {
        values.push_back(item.value);
    }
    return values;
}

// The OSD parameters as the configuration service hands them over: name
// switch and position, the name, a spare word, date switch and position,
// then one byte each for date format, week, attribute, hour format and font
// size.
_tagOSDParameters DisplayOsdFixture() {
    // clang-format off
    const uint8_t bytes[57] = {
        1, 0, 0, 0,  0x20, 0x01,  0x40, 0x00,            // name shown at 288, 64
        'G', 'a', 't', 'e', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // the name, 32 bytes
        0, 0, 0, 0,                                      // spare
        1, 0, 0, 0,  0x10, 0x00,  0xE1, 0x01,            // date shown at 16, 481
        3, 1, 2, 1, 2,                                   // MM DD YYYY, week, attribute 2, 12 hour, large
    };
    // clang-format on
    _tagOSDParameters osd;
    static_assert(sizeof(bytes) == sizeof(osd), "the fixture is the whole record");
    std::memcpy(&osd, bytes, sizeof(osd));
    return osd;
}

NET_DVR_SHOWSTRINGINFO DisplayEntry(const char* text, bool shown, int x, int y) {
    NET_DVR_SHOWSTRINGINFO entry{};
    std::strncpy(reinterpret_cast<char*>(entry.sString), text, sizeof(entry.sString));
    entry.wStringSize = static_cast<WORD>(std::strlen(text));
    entry.wShowString = shown ? 1 : 0;
    entry.wShowStringTopLeftX = static_cast<WORD>(x);
    entry.wShowStringTopLeftY = static_cast<WORD>(y);
    return entry;
}

// The program's device code page is the two-byte one the client
// configuration chooses by default.
class StreamDisplayRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(
            kelotest::WriteFileBytes(m_dir.File("Setup.xml"),
                                     "<?xml version=\"1.0\"?>\n<Setup>\n  <LogLevel><Value>3</Value></LogLevel>\n"
                                     "</Setup>\n"));
        Config()->Clear();
        ASSERT_TRUE(Config()->LoadConfigXml(QString::fromStdString(m_dir.File("Setup.xml"))));
        ASSERT_EQ(QTextCodec::codecForName("GBK"), Config()->GetDeviceCodec());
    }
    void TearDown() override { Config()->Clear(); }
    static ClientConfigMgr* Config() { return Kelo7310::CSingleton<ClientConfigMgr>::Instance(); }

    kelotest::TestDir m_dir;
};

TEST_F(StreamDisplayRulesTest, DateFormatsByLanguageAndCapability) {
    const DisplayRules::Items english = DisplayRules::DateFormatItems(0);
    EXPECT_EQ((std::vector<int>{0, 1, 4}), DisplayValues(english));
    EXPECT_EQ(QStringLiteral("DD-MM-YYYY"), english[2].text);
    const DisplayRules::Items other = DisplayRules::DateFormatItems(1);
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4, 5}), DisplayValues(other));
    EXPECT_EQ(QStringLiteral("MM DD YYYY"), other[3].text);

    const struct {
        const char* options;
        std::vector<int> codes;
    } cases[] = {
        {"0,2,5", {0, 2, 5}},
        {"5,0", {5, 0}},
        // The slash formats are the library's; the page offers none.
        {"7,3", {3}},
        {"", {0, 1, 4}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.codes, DisplayValues(DisplayRules::DateFormatItemsOf(Kelo7310::OptElement(c.options), english)))
            << c.options;
    }
}

TEST_F(StreamDisplayRulesTest, TheOsdRecordAsFormValuesAndBack) {
    const _tagOSDParameters read = DisplayOsdFixture();
    const DisplayRules::SForm form = DisplayRules::FormOf(read);
    EXPECT_TRUE(form.showName);
    EXPECT_EQ(QStringLiteral("Gate"), form.name);
    EXPECT_TRUE(form.showDate);
    EXPECT_TRUE(form.showWeek);
    EXPECT_EQ(3, form.dateFormat);
    EXPECT_EQ(2, form.attribute);
    EXPECT_EQ(1, form.hourFormat);
    EXPECT_EQ(2, form.fontSize);

    // The form as shown gives the record back as read.
    _tagOSDParameters working = read;
    DisplayRules::Take(form, true, working);
    EXPECT_EQ(0, std::memcmp(&read, &working, sizeof(read)));

    // Combos without a current item and a font size the device sets none
    // of leave their fields; the switches follow the boxes.
    DisplayRules::SForm cleared;
    cleared.name = QStringLiteral("Yard");
    working = read;
    DisplayRules::Take(cleared, false, working);
    EXPECT_EQ(0u, working.dwShowChanName);
    EXPECT_EQ(0u, working.dwShowOsd);
    EXPECT_EQ(0, working.byDispWeek);
    EXPECT_EQ(3, working.byOSDType);
    EXPECT_EQ(2, working.byOSDAttrib);
    EXPECT_EQ(1, working.byHourOSDType);
    EXPECT_EQ(2, working.byFontSize);
    EXPECT_EQ(std::string("Yard") + std::string(28, '\0'),
              std::string(reinterpret_cast<const char*>(working.sChanName), sizeof(working.sChanName)));
}

TEST_F(StreamDisplayRulesTest, AStoredFormatTheListLacksShowsTheFirstAndCountsNoChange) {
    const DisplayRules::Items english = DisplayRules::DateFormatItems(0);
    _tagOSDParameters working = DisplayOsdFixture();  // format 3
    _tagOSDParameters device = working;
    ASSERT_EQ(0, DisplayRules::ShownDateFormat(english, working, device));
    EXPECT_EQ(0, device.byOSDType);
    // Taken back from the combo on its first entry: as the device copy.
    DisplayRules::SForm form = DisplayRules::FormOf(working);
    form.dateFormat = english[0].value;
    DisplayRules::Take(form, true, working);
    EXPECT_EQ(0, std::memcmp(&working, &device, sizeof(working)));

    // A format the list holds is selected and changes nothing.
    working.byOSDType = 4;
    device = working;
    EXPECT_EQ(2, DisplayRules::ShownDateFormat(english, working, device));
    EXPECT_EQ(4, device.byOSDType);
}

TEST_F(StreamDisplayRulesTest, TwoByteTextsKeepWholeCharactersAndTheirLength) {
    const QString wide = QString::fromUtf8("\xe5\x95\x8a");
    ASSERT_EQ(2, qKelo7310::ConvertFromUnicodeQString(wide, true).size());
    const struct {
        QString text;
        int bytes;
    } cases[] = {
        {QString(44, wide[0]), 44},
        // One byte ahead: the forty-fourth byte would be half a character.
        {QStringLiteral("x") + QString(43, wide[0]), 43},
    };
    for (const auto& c : cases) {
        NET_DVR_SHOWSTRING_V30 device{};
        NET_DVR_SHOWSTRING_V30 working{};
        std::array<bool, DisplayRules::kOverlays> cleared{};
        DisplayRules::TakeRows({{c.text, true}}, {}, {}, device, working, cleared);
        const NET_DVR_SHOWSTRINGINFO& entry = working.struStringInfo[0];
        EXPECT_EQ(c.bytes, entry.wStringSize) << c.bytes;
        const std::string stored(reinterpret_cast<const char*>(entry.sString), static_cast<size_t>(c.bytes));
        EXPECT_EQ(qKelo7310::ConvertFromUnicodeQString(c.text, true).substr(0, static_cast<size_t>(c.bytes)), stored)
            << c.bytes;
        if (c.bytes < 44) {
            EXPECT_EQ(0, entry.sString[c.bytes]) << "no half character left behind";
        }
        const QString shown = DisplayRules::Rows(working)[0].text;
        EXPECT_EQ(22, shown.size()) << c.bytes;
        EXPECT_TRUE(c.text.startsWith(shown)) << c.bytes;
    }

    // The camera name's field holds sixteen of them.
    _tagOSDParameters osd{};
    DisplayRules::SForm form;
    form.name = QString(32, wide[0]);
    DisplayRules::Take(form, false, osd);
    EXPECT_EQ(QString(16, wide[0]), DisplayRules::FormOf(osd).name);
}

TEST_F(StreamDisplayRulesTest, OverlayPositionsAreHalvedOnThePreviewAndDoubledBack) {
    NET_DVR_SHOWSTRING_V30 device{};
    device.struStringInfo[0] = DisplayEntry("Entrance", true, 701, 481);
    device.struStringInfo[1] = DisplayEntry("Stairs", true, 100, 100);
    // Hidden, with text: its slot stays empty whatever the preview holds.
    device.struStringInfo[2] = DisplayEntry("Roof", false, 64, 64);
    // Saved with text, cleared in the table.
    device.struStringInfo[3] = DisplayEntry("Dock", true, 300, 200);
    // Empty in both, at a position of its own.
    device.struStringInfo[4] = DisplayEntry("", false, 90, 30);
    _tagOSDParameters osd = DisplayOsdFixture();

    const DisplayRules::SSlots frames = DisplayRules::SlotsOf(device, osd);
    EXPECT_EQ(QPoint(350, 240), frames.topLeft[0]);
    EXPECT_EQ(std::string("Entrance"), std::string(frames.text[0].data()));
    EXPECT_EQ((std::array<bool, DisplayRules::kSlots>{true, true, false, true, false, false, false, false, true, true}),
              frames.shown);
    EXPECT_EQ(QPoint(0, 0), frames.topLeft[2]);
    EXPECT_EQ(QPoint(144, 32), frames.topLeft[DisplayRules::kNameSlot]);
    EXPECT_EQ(std::string("Gate"), std::string(frames.text[DisplayRules::kNameSlot].data()));
    EXPECT_EQ(QPoint(8, 240), frames.topLeft[DisplayRules::kDateSlot]);
    EXPECT_EQ(1, frames.text[DisplayRules::kDateSlot][0]) << "a placeholder the preview writes the date over";

    std::array<QPoint, DisplayRules::kSlots> corners = frames.topLeft;
    corners[1] = QPoint(20, 30);  // dragged
    corners[2] = QPoint(50, 60);  // a hidden one "moved": no frame of it stood there
    corners[DisplayRules::kNameSlot] = QPoint(10, 11);
    std::vector<qKelo7310::SShowStringRow> rows = DisplayRules::Rows(device);
    rows[3].text.clear();
    NET_DVR_SHOWSTRING_V30 working = device;
    std::array<bool, DisplayRules::kOverlays> cleared{};
    DisplayRules::TakeRows(rows, corners, frames.shown, device, working, cleared);
    DisplayRules::TakePositions(corners, frames.shown, osd);

    const struct {
        int entry;
        int x;
        int y;
    } places[] = {{0, 700, 480}, {1, 40, 60}, {2, 64, 64}, {3, 0, 0}, {4, 90, 30}};
    for (const auto& p : places) {
        EXPECT_EQ(p.x, working.struStringInfo[p.entry].wShowStringTopLeftX) << p.entry;
        EXPECT_EQ(p.y, working.struStringInfo[p.entry].wShowStringTopLeftY) << p.entry;
    }
    EXPECT_EQ((std::array<bool, DisplayRules::kOverlays>{false, false, false, true, false, false, false, false}),
              cleared);
    EXPECT_EQ(0, working.struStringInfo[3].wStringSize);
    EXPECT_EQ(20, osd.wShowNameTopLeftX);
    EXPECT_EQ(22, osd.wShowNameTopLeftY);
    EXPECT_EQ(16, osd.wOSDTopLeftX) << "the date frame stayed: 8 back to 16";
    EXPECT_EQ(480, osd.wOSDTopLeftY) << "481 halved and doubled";

    // A hidden entry's position does not count as a change.
    NET_DVR_SHOWSTRING_V30 onlyHidden = device;
    onlyHidden.struStringInfo[2].wShowStringTopLeftX = 100;
    EXPECT_FALSE(StreamConfigFrameRules::IsShowStringChanged(onlyHidden, device));
}

TEST_F(StreamDisplayRulesTest, PrivacyZonesAtTheirOffsetsHalvedAndDoubled) {
    // clang-format off
    const uint8_t bytes[36] = {
        1, 0, 0, 0,
        0x10, 0, 0x20, 0, 0x41, 0, 0x31, 0,   // zone 0: 16, 32, 65 x 49
        0, 0, 0, 0, 0, 0, 0, 0,
        0xC0, 0x02, 0x40, 0x02, 0x40, 0, 0x40, 0,   // zone 2: 704, 576, 64 x 64
        0, 0, 0, 0, 0, 0, 0, 0,
    };
    // clang-format on
    _tagPrivacyParameters privacy;
    std::memcpy(&privacy, bytes, sizeof(privacy));
    EXPECT_TRUE(DisplayRules::PrivacyOn(privacy));
    const DisplayRules::SZone zone0 = DisplayRules::ZoneOf(privacy, 0);
    EXPECT_EQ(16, zone0.x);
    EXPECT_EQ(49, zone0.height);
    const QRect preview0 = DisplayRules::PreviewZone(zone0);
    EXPECT_EQ(QRect(QPoint(8, 16), QPoint(40, 40)), preview0);
    const DisplayRules::SZone back = DisplayRules::DeviceZone(preview0);
    EXPECT_EQ(16, back.x);
    EXPECT_EQ(32, back.y);
    EXPECT_EQ(64, back.width);
    EXPECT_EQ(48, back.height);
    EXPECT_EQ(QRect(QPoint(352, 288), QPoint(384, 320)), DisplayRules::PreviewZone(DisplayRules::ZoneOf(privacy, 2)));
    EXPECT_EQ(QRect(QPoint(0, 0), QPoint(0, 0)), DisplayRules::PreviewZone(DisplayRules::ZoneOf(privacy, 1)));

    // A zone drawn from its bottom right is stored from its top left.
    QRect drawn;
    drawn.setCoords(100, 90, 20, 10);
    DisplayRules::SetZone(privacy, 3, DisplayRules::DeviceZone(drawn));
    DisplayRules::SetPrivacyOn(privacy, false);
    const uint8_t zone3[8] = {40, 0, 20, 0, 160, 0, 160, 0};
    EXPECT_EQ(0, std::memcmp(privacy.byData + 28, zone3, sizeof(zone3)));
    EXPECT_FALSE(DisplayRules::PrivacyOn(privacy));
    EXPECT_EQ(0, std::memcmp(privacy.byData + 4, bytes + 4, 24)) << "the other zones as they were";
}

TEST_F(StreamDisplayRulesTest, WrittenWithKeepNameTheDeviceKeepsItsName) {
    const _tagOSDParameters device = DisplayOsdFixture();
    _tagOSDParameters working = device;
    std::memcpy(working.sChanName, "Yard", 5);
    working.dwShowOsd = 0;
    const _tagOSDParameters kept = DisplayRules::Written(working, device, true);
    EXPECT_EQ(0, std::memcmp(kept.sChanName, device.sChanName, sizeof(kept.sChanName)));
    EXPECT_EQ(0u, kept.dwShowOsd);
    const _tagOSDParameters renamed = DisplayRules::Written(working, device, false);
    EXPECT_EQ(0, std::memcmp(&renamed, &working, sizeof(working)));
}

}  // namespace
