#include <cstring>
#include <set>
#include <string>
#include <vector>

#include <QDateTime>

#include <gtest/gtest.h>

#include "MarkedRecord.h"
#include "alarmhost/LEDAbility.h"
#include "peripheral/LedPageRules.h"
#include "remoteconfig/Latin1DeviceProvider.h"

// The LED screen pages' rules: which list entries the capability offers,
// what the screen and content records show and take back, the save's
// minimum checks, and what the operation page's Apply sends.
namespace ledpagerules {
namespace {

using YKConfig::ELedField;
using YKConfig::LedPageRules;
using YKConfig::SLedContentForm;
using YKConfig::SLedLimits;
using YKConfig::SLedOption;
using YKConfig::SLedScreenForm;

std::vector<std::pair<std::string, int>> Entries(const std::vector<SLedOption>& options) {
    std::vector<std::pair<std::string, int>> entries;
    for (const SLedOption& option : options) {
        entries.emplace_back(option.text.toStdString(), option.value);
    }
    return entries;
}

TEST(LedPageRulesTest, ListsOfferTheKnownTokensInTheCapabilityOrder) {
    using E = std::vector<std::pair<std::string, int>>;
    EXPECT_EQ((E{{"double color", 2}, {"full color", 4}}),
              Entries(LedPageRules::ColorOptions({"bicolour", "fullcolor", "xyz"})));
    EXPECT_EQ((E{{"full color", 4}, {"monochrome", 1}, {"256 gray dual color", 3}}),
              Entries(LedPageRules::ColorOptions({"fullcolor", "monochrome", "256GrayDualColor"})));
    EXPECT_EQ((E{{"low", 0}, {"high", 1}}), Entries(LedPageRules::OEPolarityOptions({"negative", "positive"})));
    EXPECT_EQ((E{{"positive", 1}, {"negative", 0}}),
              Entries(LedPageRules::DataPolarityOptions({"positive", "negative"})));
    EXPECT_EQ((E{{"static", 5}, {"1/16", 1}}), Entries(LedPageRules::ScanModeOptions({"static", "1/3", "1/16"})));
    EXPECT_TRUE(LedPageRules::ColorOptions({"red"}).empty());
    EXPECT_EQ((E{{"move up", 4}, {"still", 1}, {"move down", 5}}),
              Entries(LedPageRules::ActionOptions({"upShift", "static", "blink", "downShift"})))
        << "an action keeps its own value wherever the panel lists it";
    EXPECT_EQ((E{{"1", 1}, {"2", 2}, {"3", 3}}), Entries(LedPageRules::SpeedOptions(1, 3)));
    EXPECT_TRUE(LedPageRules::SpeedOptions(4, 3).empty());
    EXPECT_TRUE(LedPageRules::SpeedOptions(0, 1000).empty()) << "a speed past the byte is no speed";
}

// Only the page's bytes change; a list without a current entry keeps the
// stored byte, and the texts are cut at the last whole character.
TEST(LedPageRulesTest, ScreenAndContentRoundTripOnlyTheirFields) {
    NET_DVR_LED_SCREEN_CFG screen = kelotest::Marked<NET_DVR_LED_SCREEN_CFG>();
    std::memset(screen.sLEDName, 'N', sizeof(screen.sLEDName));
    screen.byColor = 9;
    const NET_DVR_LED_SCREEN_CFG before = screen;
    SLedScreenForm form = LedPageRules::ScreenForm(screen);
    EXPECT_EQ(std::string(32, 'N'), form.name.toStdString()) << "a full name has no terminator";
    LedPageRules::StoreScreen(form, screen);
    EXPECT_EQ(0, std::memcmp(&before, &screen, sizeof(screen))) << "an unchanged form changes no byte";

    form.color = -1;
    form.oePolarity = 1;
    form.width = QStringLiteral("128");
    form.height = QStringLiteral("70000");
    form.name = QString(30, QLatin1Char('a')) + QString::fromUtf8("\xc3\xa9\xc3\xa9");
    LedPageRules::StoreScreen(form, screen);
    EXPECT_EQ(9, screen.byColor) << "no entry chosen: the stored colour stays";
    EXPECT_EQ(1, screen.byOEPolarity);
    EXPECT_EQ(128, screen.wLEDWidth);
    EXPECT_EQ(65535, screen.wLEDHeight);
    const std::set<size_t> allowed = {4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
                                      23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 40, 44, 45, 46, 47};
    for (const size_t at : kelotest::ChangedBytes(before, screen)) {
        EXPECT_EQ(1u, allowed.count(at)) << "byte " << at;
    }
    const QString stored = LedPageRules::ScreenForm(screen).name;
    EXPECT_TRUE(stored.startsWith(QString(30, QLatin1Char('a'))));
    EXPECT_LE(LedPageRules::TextBytes(stored), 32);
    EXPECT_FALSE(stored.contains(QChar(0xFFFD))) << "no half character";

    NET_DVR_LED_CONTENT_CFG content = kelotest::Marked<NET_DVR_LED_CONTENT_CFG>();
    content.byContentAct = 7;
    SLedContentForm text = LedPageRules::ContentForm(content);
    text.content = QStringLiteral("Welcome");
    text.action = -1;
    text.speed = 3;
    text.stayTime = QStringLiteral("2.9");
    const NET_DVR_LED_CONTENT_CFG contentBefore = content;
    LedPageRules::StoreContent(text, content);
    EXPECT_EQ(0, std::memcmp("Welcome\0", content.sLEDContent, 8));
    EXPECT_EQ(7, content.byContentAct) << "the action list is empty, so the byte stays";
    EXPECT_EQ(3, content.byContentSpeed);
    EXPECT_EQ(2, content.byContentStayTime) << "the stay time is cut, not rounded";
    EXPECT_EQ(0, std::memcmp(&contentBefore.byRes, &content.byRes, sizeof(content.byRes)));
}

TEST(LedPageRulesTest, TheFirstFieldBelowItsMinimumIsNamed) {
    SLedLimits limits;
    limits.nameMin = 2;
    limits.widthMin = 16;
    limits.heightMin = 16;
    limits.contentMin = 1;
    limits.stayMin = 1.0;
    const SLedScreenForm screen{QStringLiteral("ab"), 1, 0, 0, 1, QStringLiteral("64"), QStringLiteral("32")};
    const SLedContentForm content{QStringLiteral("x"), -1, 1, QStringLiteral("2")};
    EXPECT_EQ(ELedField::None, LedPageRules::FirstFailing(screen, content, limits));
    const struct {
        const char* what;
        SLedScreenForm screen;
        SLedContentForm content;
        double stayMin;
        ELedField failing;
    } cases[] = {
        {"short name first",
         {QStringLiteral("a"), 1, 0, 0, 1, QStringLiteral("8"), QStringLiteral("32")},
         content,
         1.0,
         ELedField::Name},
        {"narrow",
         {QStringLiteral("ab"), 1, 0, 0, 1, QStringLiteral("15"), QStringLiteral("8")},
         content,
         1.0,
         ELedField::Width},
        {"empty width",
         {QStringLiteral("ab"), 1, 0, 0, 1, QString(), QStringLiteral("32")},
         content,
         1.0,
         ELedField::Width},
        {"low",
         {QStringLiteral("ab"), 1, 0, 0, 1, QStringLiteral("64"), QStringLiteral("15")},
         content,
         1.0,
         ELedField::Height},
        {"no content", screen, {QString(), -1, 1, QStringLiteral("2")}, 1.0, ELedField::Content},
        {"stay 0.9 of 1", screen, {QStringLiteral("x"), -1, 1, QStringLiteral("0.9")}, 1.0, ELedField::StayTime},
        {"stay 1.2 of 1.5", screen, {QStringLiteral("x"), -1, 1, QStringLiteral("1.2")}, 1.5, ELedField::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        limits.stayMin = c.stayMin;
        EXPECT_EQ(c.failing, LedPageRules::FirstFailing(c.screen, c.content, limits));
    }
}

TEST(LedPageRulesTest, SwitchEntriesAndSegmentsKeepTheirPlaces) {
    NET_DVR_LED_SWITCH_TIME times = kelotest::Marked<NET_DVR_LED_SWITCH_TIME>();
    const NET_DVR_LED_SWITCH_TIME before = times;
    LedPageRules::StoreSwitchEntry({true, QTime(7, 5), QTime(22, 30)}, 2, times);
    LedPageRules::StoreSwitchEntry({true, QTime(1, 1), QTime(2, 2)}, 6, times);
    const std::set<size_t> entry2 = {44, 52, 53, 60, 61};
    EXPECT_EQ(entry2, kelotest::ChangedBytes(before, times)) << "entry 2: enable, on and off hour and minute";
    const YKConfig::SLedSwitchEntry back = LedPageRules::SwitchEntry(times, 2);
    EXPECT_TRUE(back.enabled);
    EXPECT_EQ(QTime(7, 5), back.on);
    EXPECT_EQ(QTime(22, 30), back.off);
    LedPageRules::StoreSwitchEntry({false, QTime(0, 0), QTime(0, 0)}, 2, times);
    EXPECT_EQ(2, times.struTimeSwitch[2].byValid) << "not enabled is stored as 2";
    EXPECT_EQ(6, LedPageRules::SwitchEntryCount(9));
    EXPECT_EQ(0, LedPageRules::SwitchEntryCount(0));
    EXPECT_EQ(96, LedPageRules::SegmentCount(200));

    NET_DVR_LED_BRIGHTNESS_STEP step{};
    LedPageRules::StoreSegment(7, 95, step);
    LedPageRules::StoreSegment(7, 96, step);
    EXPECT_EQ(7, step.byValue[95]);
    EXPECT_EQ(7, LedPageRules::Segment(step, 95));
    EXPECT_EQ(0, LedPageRules::Segment(step, 96));
    LedPageRules::StoreScheduleEnable(true, false, step);
    EXPECT_EQ(0, step.byValid) << "a shown, unchecked box disables the schedule";
    LedPageRules::StoreScheduleEnable(false, false, step);
    EXPECT_EQ(1, step.byValid) << "hidden, the schedule stays on";
}

// On an ISO-8859-1 panel a Cyrillic or Chinese text would be stored as "?":
// the name is refused before the content, and a record never read checks
// nothing of its own.
TEST(LedPageRulesTest, TextsThePanelsCodePageCannotHoldAreFoundNameFirst) {
    const ykremwindow::Latin1DeviceProvider latin1;
    const QString latin = QString::fromUtf8(
        "Entr\xc3\xa9"
        "e");
    const QString cyrillic = QString::fromUtf8("\xd0\x9f\xd1\x80\xd0\xb8");
    const struct {
        QString name;
        bool screenRead;
        QString content;
        bool contentRead;
        ELedField found;
    } cases[] = {
        {latin, true, latin, true, ELedField::None},           {cyrillic, true, cyrillic, true, ELedField::Name},
        {latin, true, cyrillic, true, ELedField::Content},     {cyrillic, false, latin, true, ELedField::None},
        {cyrillic, false, cyrillic, true, ELedField::Content}, {latin, true, cyrillic, false, ELedField::None},
    };
    for (const auto& c : cases) {
        YKConfig::SLedScreenForm screen;
        screen.name = c.name;
        YKConfig::SLedContentForm content;
        content.content = c.content;
        EXPECT_EQ(c.found, LedPageRules::FirstUnstorable(screen, c.screenRead, content, c.contentRead))
            << c.name.toStdString() << " / " << c.content.toStdString();
    }
    EXPECT_EQ("The LED name contains characters the device cannot store.",
              LedPageRules::UnstorableText(ELedField::Name).toStdString());
    EXPECT_EQ("The display content contains characters the device cannot store.",
              LedPageRules::UnstorableText(ELedField::Content).toStdString());
}

// A panel answering bytes the page cannot show as they are ('Z': an enable
// byte of neither 1 nor 2, hours past the day's, brightness past the
// slider's top, a switch state of neither 1 nor 2): each field left as
// shown keeps its byte and sends no command; a field changed is written.
TEST(LedPageRulesTest, FieldsLeftAsShownKeepTheBytesThePageCannotShow) {
    NET_DVR_LED_SWITCH_TIME times;
    std::memset(&times, 'Z', sizeof(times));
    const NET_DVR_LED_SWITCH_TIME junkTimes = times;
    for (int entry = 0; entry < 6; ++entry) {
        LedPageRules::StoreSwitchEntry(LedPageRules::SwitchEntry(times, entry), entry, times);
    }
    EXPECT_TRUE(kelotest::ChangedBytes(junkTimes, times).empty());
    YKConfig::SLedSwitchEntry enabled = LedPageRules::SwitchEntry(times, 1);
    enabled.enabled = true;
    LedPageRules::StoreSwitchEntry(enabled, 1, times);
    EXPECT_EQ(std::set<size_t>{24}, kelotest::ChangedBytes(junkTimes, times)) << "entry 1's enable byte alone";
    YKConfig::SLedSwitchEntry later = LedPageRules::SwitchEntry(times, 1);
    later.off = QTime(23, 0);
    LedPageRules::StoreSwitchEntry(later, 1, times);
    EXPECT_EQ((std::set<size_t>{24, 40, 41}), kelotest::ChangedBytes(junkTimes, times)) << "and its off time";

    NET_DVR_LED_BRIGHTNESS_STEP step;
    std::memset(&step, 'Z', sizeof(step));
    const NET_DVR_LED_BRIGHTNESS_STEP junkStep = step;
    EXPECT_EQ(31, LedPageRules::SliderValue('Z', 0, 31));
    EXPECT_EQ(5, LedPageRules::SliderValue(0, 5, 1)) << "a top below the bottom";
    LedPageRules::StoreSegment(31, 0, step, 0, 31);
    LedPageRules::StoreScheduleEnable(true, true, step);
    LedPageRules::StoreScheduleEnable(false, false, step);
    EXPECT_TRUE(kelotest::ChangedBytes(junkStep, step).empty());
    LedPageRules::StoreSegment(30, 1, step, 0, 31);
    EXPECT_EQ(30, step.byValue[1]);
    LedPageRules::StoreScheduleEnable(true, false, step);
    EXPECT_EQ(0, step.byValid);

    NET_DVR_LED_STATUS status;
    std::memset(&status, 'Z', sizeof(status));
    EXPECT_EQ(0, LedPageRules::SwitchCommand(true, true, status, false)) << "shown off, left off";
    EXPECT_EQ(NET_DVR_TURNON_LED, LedPageRules::SwitchCommand(true, true, status, true));
    EXPECT_FALSE(LedPageRules::SendsBrightness(true, true, status, 31, 0, 31)) << "shown at the top, left there";
    EXPECT_TRUE(LedPageRules::SendsBrightness(true, true, status, 30, 0, 31));
}

// A status the page never read, or a control it hides, sends nothing: a
// zeroed status would otherwise switch a lit screen off on every Apply.
TEST(LedPageRulesTest, CommandsGoOutOnlyForAReadStatusAndShownControls) {
    NET_DVR_LED_STATUS lit{};
    lit.bySwitchState = 1;
    lit.byBrightValue = 8;
    const struct {
        bool shown;
        bool read;
        bool checked;
        int command;
    } switches[] = {{true, true, true, 0},
                    {true, true, false, NET_DVR_TURNOFF_LED},
                    {false, true, false, 0},
                    {true, false, false, 0},
                    {true, false, true, 0}};
    for (const auto& c : switches) {
        EXPECT_EQ(c.command, LedPageRules::SwitchCommand(c.shown, c.read, lit, c.checked))
            << c.shown << c.read << c.checked;
    }
    NET_DVR_LED_STATUS dark = lit;
    dark.bySwitchState = 2;
    EXPECT_EQ(NET_DVR_TURNON_LED, LedPageRules::SwitchCommand(true, true, dark, true));
    EXPECT_TRUE(LedPageRules::SendsBrightness(true, true, lit, 7));
    EXPECT_FALSE(LedPageRules::SendsBrightness(true, true, lit, 8));
    EXPECT_FALSE(LedPageRules::SendsBrightness(false, true, lit, 0)) << "a hidden slider at 0 resets nothing";
    EXPECT_FALSE(LedPageRules::SendsBrightness(true, false, lit, 7));

    const NET_DVR_LED_CONTROL block = LedPageRules::ControlBlock(7);
    EXPECT_EQ(76u, block.dwSize);
    EXPECT_EQ(7, reinterpret_cast<const uint8_t*>(&block)[4]);
    const NET_DVR_TIME_EX clock = LedPageRules::ClockRecord(QDateTime(QDate(2026, 12, 30), QTime(21, 5, 9)));
    const uint8_t expected[8] = {0xEA, 0x07, 12, 30, 21, 5, 9, 0};
    EXPECT_EQ(0, std::memcmp(expected, &clock, sizeof(expected)));

    YKConfig::LEDAbility led;
    led.LEDStatus.switchState.m_options = {"on", "off"};
    led.LEDSwitch.manual = false;
    EXPECT_TRUE(LedPageRules::ShowsPowerOn(led));
    led.LEDSwitch.manual = true;
    EXPECT_FALSE(LedPageRules::ShowsPowerOn(led));
    led.LEDSwitch.manual = false;
    led.LEDStatus.switchState.m_options = {"on"};
    EXPECT_FALSE(LedPageRules::ShowsPowerOn(led));
}

}  // namespace
}  // namespace ledpagerules
