/*
 * Checks the helpers that alarm-host pages use to fill combo boxes and check lists, to build input
 * patterns, hints and validators from a device's words and ranges, and to turn capability words
 * into named entries. Patterns are compared as text and also run through CRegExpValidator, so the
 * escaping is judged by the input it lets through. Arguments that do not fit leave a combo box or
 * the check states as they were, or give a null text or a null validator. The last tests cover the
 * button and combo box placed in table cells and the short naming of point lists.
 */
#include "common/AlarmHostPageHelper.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QIcon>
#include <QRegExp>
#include <QSignalSpy>

#include <memory>
#include <string>
#include <vector>

#include "Public/Table/CTableView.h"
#include "Public/Validator/CIntValidator.h"
#include "Public/Validator/CRegExpValidator.h"
#include "common/CAlarmPushButton.h"
#include "common/CTableViewComboBox.h"

// What the alarm-host pages share for their lists, check lists and line
// edits.
namespace alarmhostpagehelper {
namespace {

using Words = std::vector<std::string>;

// Reads the box back as pairs of text and data in display order. An item without data reads as 0,
// the same as one whose data is 0.
std::vector<std::pair<std::string, int>> EntriesOf(const QComboBox& box) {
    std::vector<std::pair<std::string, int>> entries;
    for (int i = 0; i < box.count(); ++i) {
        entries.emplace_back(box.itemText(i).toStdString(), box.itemData(i).toInt());
    }
    return entries;
}

// Both ends are included: 'a' to 'f' gives six words of one character. The last character must be
// below the largest char value, or the loop would not end.
Words Span(char first, char last) {
    Words words;
    for (char c = first; c <= last; ++c) {
        words.emplace_back(1, c);
    }
    return words;
}

TEST(AlarmHostPageHelperTest, ComboBoxesAreFilledOnlyFromListsThatFit) {
    QComboBox box;
    // This entry is the witness: it has to survive each refused call and be gone after the first
    // accepted one.
    box.addItem(QStringLiteral("old"), 9);
    const std::vector<std::pair<std::string, int>> old = {{"old", 9}};

    YKConfig::InitCombox(&box, 0, 1);
    EXPECT_EQ(EntriesOf(box), old);
    YKConfig::InitCombox(&box, -2, 1);
    EXPECT_EQ(EntriesOf(box), old);
    YKConfig::InitCombox(&box, {QStringLiteral("a"), QStringLiteral("b")}, {QVariant(1)});
    EXPECT_EQ(EntriesOf(box), old) << "lists of different lengths";

    // The arguments are a count and the data of the first item. The texts always start at 1 while
    // the data start at 5 here, giving 1 with 5, 2 with 6 and 3 with 7.
    YKConfig::InitCombox(&box, 3, 5);
    EXPECT_EQ(EntriesOf(box), (std::vector<std::pair<std::string, int>>{{"1", 5}, {"2", 6}, {"3", 7}}));
    // The three numbered items are replaced, not added to, and the data keep the order given
    // instead of being sorted.
    YKConfig::InitCombox(&box, {QStringLiteral("On"), QStringLiteral("Off")}, {QVariant(4), QVariant(0)});
    EXPECT_EQ(EntriesOf(box), (std::vector<std::pair<std::string, int>>{{"On", 4}, {"Off", 0}}));
}

TEST(AlarmHostPageHelperTest, CheckListsAreBuiltUncheckedAndReadRowByRow) {
    YKConfig::CTableView table;
    YKConfig::InitLinkageTableView(&table, 0, QStringLiteral("Trigger"));
    EXPECT_EQ(table.GetRowCount(), 0);
    // Starts with two bytes so that reading an empty table has to shrink the vector; it is sized
    // to the rows, not merely written into.
    std::vector<unsigned char> states = {1, 1};
    YKConfig::GetLinkageTableViewCheckState(&table, states);
    EXPECT_TRUE(states.empty());

    YKConfig::InitLinkageTableView(&table, 5, QStringLiteral("Trigger"));
    ASSERT_EQ(table.GetRowCount(), 5);
    // The text counts from 1 and the stored data from 0: the last row reads "Trigger 5" and holds
    // 4. Code that maps a row to a point must use the data.
    for (int row = 0; row < 5; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(table.GetText(row, 0), QStringLiteral("Trigger %1").arg(row + 1));
        EXPECT_EQ(table.GetCheckState(row, 0), 0);
        EXPECT_EQ(table.GetUserDefineData(row, 0, Qt::UserRole).toUInt(), static_cast<unsigned>(row));
    }

    // A vector whose length differs from the row count is refused as a whole. The first four rows
    // are not set, although there are bytes for them.
    YKConfig::SetLinkageTableViewCheckState(&table, {1, 1, 1, 1});
    YKConfig::GetLinkageTableViewCheckState(&table, states);
    EXPECT_EQ(states, (std::vector<unsigned char>{0, 0, 0, 0, 0})) << "four bytes for five rows";
    table.SetCheckState(2, 0, true);
    YKConfig::GetLinkageTableViewCheckState(&table, states);
    EXPECT_EQ(states, (std::vector<unsigned char>{0, 0, 1, 0, 0}));
    // Any byte but 0 checks its row, and a checked row reads back as 1, so the 7 does not survive.
    // Row 2, checked by hand above, is cleared by its 0.
    YKConfig::SetLinkageTableViewCheckState(&table, {7, 0, 0, 1, 0});
    YKConfig::GetLinkageTableViewCheckState(&table, states);
    EXPECT_EQ(states, (std::vector<unsigned char>{1, 0, 0, 1, 0}));

    // This form takes texts and data as they are, without numbering, and replaces the five rows of
    // the earlier list.
    YKConfig::InitLinkageTableView(&table, {QStringLiteral("Arming"), QStringLiteral("Disarming")},
                                   {QVariant(1), QVariant(2)});
    ASSERT_EQ(table.GetRowCount(), 2);
    EXPECT_EQ(table.GetText(1, 0), QStringLiteral("Disarming"));
    EXPECT_EQ(table.GetUserDefineData(1, 0, Qt::UserRole).toInt(), 2);
    EXPECT_EQ(table.GetCheckState(0, 0), 0);
}

TEST(AlarmHostPageHelperTest, InputPatternsTakeTheWordsAndTheLengths) {
    // Lengths of 0 and 0 mean no limit and end the pattern with a plus; with a maximum the two go
    // into braces, as in {4,6} or {0,8}. A minimum above the maximum, a negative length or an
    // empty word list gives no pattern at all.
    const struct {
        Words words;
        int minLen;
        int maxLen;
        const char* pattern;  // null: a null text
    } cases[] = {
        {Span('a', 'f'), 0, 0, "[abcdef]+"},     {Span('a', 'f'), 4, 6, "[abcdef]{4,6}"},
        {Span('a', 'f'), 0, 8, "[abcdef]{0,8}"}, {Span('a', 'f'), 6, 4, nullptr},
        {Span('a', 'f'), -1, 4, nullptr},        {{}, 0, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.minLen) + "," + std::to_string(c.maxLen));
        const QString pattern = YKConfig::BuildInputRegxStr(c.words, c.minLen, c.maxLen);
        if (c.pattern == nullptr) {
            // Null and not just empty, so that a caller can tell a refused request from a pattern.
            EXPECT_TRUE(pattern.isNull());
        } else {
            EXPECT_EQ(pattern, QString::fromUtf8(c.pattern));
        }
    }
}

// A device's words are characters it allows, never a range, a negation or
// the end of the class.
TEST(AlarmHostPageHelperTest, EveryWordIsAllowedAsItselfAndNothingMore) {
    // Each set would mean something else inside a character class if it were joined without
    // escaping: a, - and z would be a range that takes b, a leading ^ would take everything but a,
    // and a backslash before d would take digits such as 5.
    const struct {
        Words words;
        const char* text;
        bool accepted;
    } cases[] = {
        {{"a", "-", "z"}, "b", false}, {{"a", "-", "z"}, "-", true}, {{"a", "-", "z"}, "za", true},
        {{"]", "a"}, "]", true},       {{"]", "a"}, "a]", true},     {{"]", "a"}, "b", false},
        {{"^", "a"}, "^", true},       {{"^", "a"}, "b", false},     {{"\\", "d"}, "\\", true},
        {{"\\", "d"}, "5", false},     {{"[", ":"}, "[", true},      {{"[", ":"}, "a", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " against " + std::to_string(c.words.size()) + " words from " + c.words[0]);
        const QString pattern = YKConfig::BuildInputRegxStr(c.words, 0, 0);
        YKConfig::CRegExpValidator validator(QRegExp(pattern), nullptr);
        // validate takes both arguments by non-const reference, so it needs variables that it may
        // change.
        QString text = QString::fromUtf8(c.text);
        int pos = 0;
        EXPECT_EQ(validator.validate(text, pos) == QValidator::Acceptable, c.accepted) << pattern.toStdString();
    }
}

// The panels' documents give ranges as words of their own ("0-9"); a word
// of one character still allows that character alone.
TEST(AlarmHostPageHelperTest, RangeWordsAllowTheirRangeAndLoneCharactersThemselves) {
    // A word such as "0-9" goes into the class unescaped and stays a range, while a lone "-" is
    // escaped even right after one: "0-9" and "-" give [0-9\-]+, which takes 12-34. The three
    // separate words a, - and z still do not form a range, so b is refused.
    const struct {
        Words words;
        int minLen;
        int maxLen;
        const char* pattern;
        std::vector<const char*> accepted;
        std::vector<const char*> refused;
    } cases[] = {
        {{"0-9", "*", "#"}, 1, 32, "[0-9*#]{1,32}", {"4000123456", "5551234", "*#0", "9"}, {"-", "A", "12-3", ""}},
        {{"0-9", "A-F"}, 4, 6, "[0-9A-F]{4,6}", {"123456", "1A2B", "FFFF"}, {"1a2b", "12G4", "12-4", "123", "1234567"}},
        {{"0-9", "A-Z", "a-z"}, 1, 32, "[0-9A-Za-z]{1,32}", {"0001", "AP8Z0001", "user1"}, {"user-1", "a b", "_"}},
        {{"0-9"}, 4, 6, "[0-9]{4,6}", {"1111", "1234", "000000"}, {"12a4", "-123", "123"}},
        {{"0-9", "-"}, 0, 0, "[0-9\\-]+", {"12-34", "-"}, {"a", "+"}},
        {{"a", "-", "z"}, 0, 0, "[a\\-z]+", {"a-z", "za"}, {"b", "y"}},
        {{"]", "0-9"}, 0, 0, "[\\]0-9]+", {"]5", "0"}, {"[", "a"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        const QString pattern = YKConfig::BuildInputRegxStr(c.words, c.minLen, c.maxLen);
        EXPECT_EQ(c.pattern, pattern.toStdString());
        YKConfig::CRegExpValidator validator(QRegExp(pattern, Qt::CaseSensitive), nullptr);
        for (const char* text : c.accepted) {
            QString typed = QString::fromUtf8(text);
            int pos = 0;
            EXPECT_EQ(validator.validate(typed, pos), QValidator::Acceptable) << text;
        }
        for (const char* text : c.refused) {
            QString typed = QString::fromUtf8(text);
            int pos = 0;
            // Only Acceptable counts as taken. A text that is too short, such as 123 where four
            // characters are needed, may be reported as still incomplete instead of invalid, and
            // both are refusals here.
            EXPECT_NE(validator.validate(typed, pos), QValidator::Acceptable) << text;
        }
    }
}

TEST(AlarmHostPageHelperTest, HintsNameTheRunsOfWordsAndTheLengths) {
    // Three spans joined in this order make 62 words. The step from z to A and the one from Z to 0
    // are not to the next character, so the hint has to start a new run at each.
    Words letters = Span('a', 'z');
    for (const Words& more : {Span('A', 'Z'), Span('0', '9')}) {
        letters.insert(letters.end(), more.begin(), more.end());
    }
    // Only neighbours in the list that follow each other form a run, and two are enough: a, b, x
    // gives "a to b, x". The words are not sorted, so x stays in front when it comes first. A
    // minimum of 0 leaves the length out, even with a maximum of 4.
    const struct {
        Words words;
        int minLen;
        int maxLen;
        const char* hint;  // null: a null text
    } cases[] = {
        {letters, 1, 16, "Input ranges from a to z, A to Z, 0 to 9.Length ranges from 1 to 16."},
        {{"a", "c", "e"}, 0, 0, "Input ranges from a, c, e."},
        {{"x"}, 2, 2, "Input ranges from xThe length requirement is 2."},
        {{"a", "b", "x"}, 0, 4, "Input ranges from a to b, x."},
        {{"x", "a", "b"}, 0, 0, "Input ranges from x, a to b."},
        {{"x"}, 4, 2, nullptr},
        {{}, 0, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hint != nullptr ? c.hint : "null");
        const QString hint = YKConfig::BuildInputToolTipStr(c.words, c.minLen, c.maxLen);
        if (c.hint == nullptr) {
            EXPECT_TRUE(hint.isNull());
        } else {
            EXPECT_EQ(hint, QString::fromUtf8(c.hint));
        }
    }
    // The numeric form keeps its wording for a single value, 5 to 5, and gives a null text once
    // the minimum passes the maximum.
    EXPECT_EQ(YKConfig::BuildInputToolTipStr(1, 65535), QStringLiteral("Input ranges from 1 to 65535."));
    EXPECT_EQ(YKConfig::BuildInputToolTipStr(5, 5), QStringLiteral("Input ranges from 5 to 5."));
    EXPECT_TRUE(YKConfig::BuildInputToolTipStr(5, 4).isNull());
}

TEST(AlarmHostPageHelperTest, ValidatorsOnlyForRangesThatHoldANumber) {
    const struct {
        const char* xml;  // null: the element is absent
        bool made;
    } cases[] = {
        {nullptr, false},
        {R"(<outputDelay min="0" max="599"/>)", true},
        {R"(<outputDelay min="5" max="5"/>)", true},
        {R"(<outputDelay min="9" max="4"/>)", false},
    };
    // Lives outside the loop because it is the parent of every validator made in it and deletes
    // them when the test ends.
    QObject owner;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml != nullptr ? c.xml : "absent");
        const YKConfig::MinMaxAttributeElement range =
            c.xml != nullptr ? YKConfig::MinMaxAttributeElement(c.xml) : YKConfig::MinMaxAttributeElement();
        YKConfig::CIntValidator* validator = YKConfig::BuildInputValidator(range, &owner);
        // Fatal on purpose, so that a wrong result stops the test before the checks of the
        // validator itself.
        ASSERT_EQ(validator != nullptr, c.made);
        if (validator != nullptr) {
            EXPECT_EQ(validator->parent(), &owner);
            EXPECT_EQ(validator->bottom(), static_cast<int>(range.m_nMin));
            EXPECT_EQ(validator->top(), static_cast<int>(range.m_nMax));
        }
    }
    // The form with plain numbers refuses a reversed range in the same way.
    EXPECT_EQ(YKConfig::BuildInputValidator(3, 2, &owner), nullptr);
}

TEST(AlarmHostPageHelperTest, OptionWordsBecomeNamedEntriesAfterWhatTheListsHeld) {
    std::map<std::string, YKConfig::EnumDefenceType> zoneTypes = {
        {"instantZone", YKConfig::DEFENCE_INSTANT},
        {"disable", YKConfig::DEFENCE_DISABLED},
    };
    // Both lists start with an entry so that the calls are seen to append. Text and data with the
    // same index belong together, so a skipped word has to be left out of both.
    std::vector<QString> texts = {QStringLiteral("kept")};
    std::vector<QVariant> datas = {QVariant(-5)};
    // The entries follow the order of the words, not that of the map. Here the map turns a word
    // into a value and the name table turns the value into text: "instantZone" gives 0 and
    // "Instant Defence". "delayZone" is not in the map and is passed over.
    YKConfig::InitSupportByAbilityUseNameRes(Words{"instantZone", "delayZone", "disable"}, texts, datas, zoneTypes,
                                             KELO_CORE_NS::CSingleton<YKConfig::CAlarmDeviceNameResource>::Instance());
    EXPECT_EQ(texts, (std::vector<QString>{QStringLiteral("kept"), QStringLiteral("Instant Defence"),
                                           QStringLiteral("No Defence")}));
    EXPECT_EQ(datas, (std::vector<QVariant>{QVariant(-5), QVariant(0), QVariant(255)}));
    // Looking a word up with the map's index operator would insert it and make this 3.
    EXPECT_EQ(zoneTypes.size(), 2u) << "an unknown word is not added to the map";

    std::map<std::string, int> sensitivity = {{"10ms", 0}, {"500ms", 2}};
    // Without a name table the word itself becomes the text. Two of the three words are known, so
    // the lists grow from 3 entries to 5.
    YKConfig::InitSupportByAbility(Words{"500ms", "250ms", "10ms"}, texts, datas, sensitivity);
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[3], QStringLiteral("500ms"));
    EXPECT_EQ(texts[4], QStringLiteral("10ms"));
    EXPECT_EQ(datas[3], QVariant(2));
    EXPECT_EQ(datas[4], QVariant(0));
}

TEST(AlarmHostPageHelperTest, TableCellButtonsTellOnlyTheIdTheyWereGiven) {
    const QIcon icon;
    // Widgets can be neither copied nor moved, so the vector holds pointers. Each of the three
    // constructors is tried, since each has to leave the button without an id.
    std::vector<std::unique_ptr<YKConfig::CAlarmPushButton>> buttons;
    buttons.push_back(std::make_unique<YKConfig::CAlarmPushButton>());
    buttons.push_back(std::make_unique<YKConfig::CAlarmPushButton>(QStringLiteral("Settings")));
    buttons.push_back(std::make_unique<YKConfig::CAlarmPushButton>(icon, QStringLiteral("Settings")));
    for (size_t i = 0; i < buttons.size(); ++i) {
        SCOPED_TRACE(i);
        YKConfig::CAlarmPushButton& button = *buttons[i];
        QSignalSpy told(&button, &YKConfig::CAlarmPushButton::buttonClicked);
        button.click();
        EXPECT_EQ(told.count(), 0) << "no id";
        // Zero is a real id and is told like any other, so having no id must be something other
        // than 0. Three clicks thus give two signals.
        button.m_iButtonId = 0;
        button.click();
        button.m_iButtonId = 12;
        button.click();
        ASSERT_EQ(told.count(), 2);
        EXPECT_EQ(told[0][0].toInt(), 0);
        EXPECT_EQ(told[1][0].toInt(), 12);
    }
}

TEST(AlarmHostPageHelperTest, TableCellComboBoxesTellTheirCellAndChoice) {
    YKConfig::CTableViewComboBox box;
    box.addItem(QStringLiteral("Open"));
    box.addItem(QStringLiteral("Close"));
    // Connected only after the items are in, because adding the first item to an empty box already
    // makes it current and could be counted as a change.
    QSignalSpy told(&box, &YKConfig::CTableViewComboBox::comboIndexChange);
    box.setCurrentIndex(1);
    // Row and column are read when the choice changes. The first signal therefore still carries 0
    // and 0, and only the second carries 4 and 2.
    box.m_iRow = 4;
    box.m_iColumn = 2;
    box.setCurrentIndex(0);
    ASSERT_EQ(told.count(), 2);
    EXPECT_EQ(told[0][0].toString(), QStringLiteral("Close"));
    EXPECT_EQ(told[0][1].toInt(), 0) << "unplaced";
    EXPECT_EQ(told[0][2].toInt(), 0);
    EXPECT_EQ(told[1][0].toString(), QStringLiteral("Open"));
    EXPECT_EQ(told[1][1].toInt(), 4);
    EXPECT_EQ(told[1][2].toInt(), 2);
}

// A failure of hundreds of points in a row is named in a line, not a page.
TEST(AlarmHostPageHelperTest, PointsAreNamedFromOneInRuns) {
    // The points count from 0 and are printed from 1: 2, 8, 9, 10 and 511 become "3, 9-11, 512".
    // Two neighbours already make a run, and a gap of one, as between 4 and 6, breaks it. No
    // points give an empty text.
    const struct {
        std::vector<int> points;
        const char* named;
    } cases[] = {
        {{}, ""}, {{0}, "1"}, {{2, 8, 9, 10, 511}, "3, 9-11, 512"}, {{0, 1}, "1-2"}, {{4, 6}, "5, 7"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.named, YKConfig::NumberRuns(c.points).toStdString());
    }
}

}  // namespace
}  // namespace alarmhostpagehelper
