/*
 * Checks the tables and decisions of the device log page without opening the page. Log kinds and
 * main types select sets of minor codes, and those become the items of the type filters with their
 * texts from CRemoteLogTrans. Other cases cover the columns, the query modes and their time span,
 * the search condition's bytes, the export names and the pace at which found rows are shown. A
 * small translator that answers for one text in one context shows which translation context a text
 * is looked up in. It is installed on the application, so each test that uses it removes it before
 * checking its results.
 */
#include "devlog/DeviceLogPageRules.h"

#include <cstring>
#include <map>
#include <set>
#include <vector>

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

#include "Public/DeviceLog/CRemoteLogTrans.h"

namespace {

using YKConfig::CRemoteLogTrans;
using YKConfig::DeviceLogPageRules;
using Rules = DeviceLogPageRules;

std::vector<int> DevLogCodesOf(const std::vector<Rules::SLogItem>& items) {
    std::vector<int> codes;
    for (const Rules::SLogItem& item : items) {
        codes.push_back(item.code);
    }
    return codes;
}

bool DevLogHasCode(const std::vector<Rules::SLogItem>& items, int code) {
    for (const Rules::SLogItem& item : items) {
        if (item.code == code) {
            return true;
        }
    }
    return false;
}

// Translates one text in one context only, as a language whose page file
// lacks it would.
class CDevLogOneContextTranslator : public QTranslator {
public:
    // The context and source pointers are kept, not copied, so they have to outlive the
    // translator; the tests pass string literals.
    CDevLogOneContextTranslator(const char* context, const char* source, QString text)
        : m_context(context), m_source(source), m_text(std::move(text)) {}
    // Nothing is loaded from a file, so the base class would report itself empty although
    // translate() has an answer.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (context != nullptr && source != nullptr && std::strcmp(context, m_context) == 0 &&
            std::strcmp(source, m_source) == 0) {
            return m_text;
        }
        // A null string means not found: Qt goes on to the next translator and finally to the
        // source text.
        return QString();
    }

private:
    const char* m_context;
    const char* m_source;
    QString m_text;
};

TEST(DeviceLogPageRulesTest, EveryCodeSetHoldsItsCountAndEveryCodeHasATextInItsKindsTable) {
    const struct {
        int kind;
        int counts[4];  // alarm, exception, operation, information
    } cases[] = {
        {Rules::kRecorderLog, {36, 22, 126, 30}}, {Rules::kMatrixEncoderLog, {6, 12, 28, 6}},
        {Rules::kAlarmHostLog, {33, 41, 74, 3}},  {Rules::kMatrixPanelLog, {0, 15, 20, 0}},
        {Rules::kDecoderLog, {0, 4, 6, 18}},      {Rules::kMatrixDecoderLog, {0, 6, 64, 0}},
    };
    const Rules rules;
    const CRemoteLogTrans texts;
    for (const auto& c : cases) {
        for (int major = 1; major <= 4; ++major) {
            SCOPED_TRACE(testing::Message() << "kind " << c.kind << " main type " << major);
            const std::set<int>& codes = rules.MinorCodes(c.kind, major);
            // Main types count from 1 and the array from 0: a recorder's operation codes, main
            // type 3, are counts[2] = 126.
            EXPECT_EQ(static_cast<size_t>(c.counts[major - 1]), codes.size());
            for (const int code : codes) {
                // An alarm host has its own text table because its codes overlap with the others'
                // and mean other events. The wrong table could give a text that is present but
                // false.
                const QString text = c.kind == Rules::kAlarmHostLog ? texts.GetAlarmHostLogMinorType(major, code)
                                                                    : texts.GetLogMinorType(major, code);
                EXPECT_FALSE(text.isEmpty()) << "code 0x" << std::hex << code;
            }
            // With line crossing detected, every code of the set is offered.
            EXPECT_EQ(codes.size(), rules.MinorTypes(c.kind, major, true).size());
        }
    }
    // A set with no codes offers nothing after "All".
    EXPECT_TRUE(rules.MinorTypes(Rules::kMatrixPanelLog, 1, true).empty());
    EXPECT_TRUE(rules.MinorTypes(Rules::kDecoderLog, 1, true).empty());
    // Out of range: no set at all.
    EXPECT_TRUE(rules.MinorCodes(6, 1).empty());
    // The kinds in the table above are the six valid ones and main types run from 1 to 4. A step
    // past either end gives an empty set, so a caller can loop over the result without checking
    // its arguments.
    EXPECT_TRUE(rules.MinorCodes(-1, 1).empty());
    EXPECT_TRUE(rules.MinorCodes(0, 0).empty());
    EXPECT_TRUE(rules.MinorCodes(0, 5).empty());
}

// Samples codes at the edges of the ranges, since the counts above would not notice a range
// shifted by one. A recorder's alarms, for example, include 0x08, leave out 0x09 and include 0x0E
// again.
TEST(DeviceLogPageRulesTest, TheRangesIncludeBothEndsAndLeaveTheGapsOut) {
    const Rules rules;
    const struct {
        int kind, major, code;
        bool in;
    } cases[] = {
        {Rules::kRecorderLog, 1, 0x08, true},       {Rules::kRecorderLog, 1, 0x09, false},
        {Rules::kRecorderLog, 1, 0x0E, true},       {Rules::kRecorderLog, 2, 0x2C, false},
        {Rules::kRecorderLog, 2, 0xBF, true},       {Rules::kRecorderLog, 3, 0x211B, true},
        {Rules::kRecorderLog, 3, 0x211C, false},    {Rules::kRecorderLog, 4, 0xB2, false},
        {Rules::kAlarmHostLog, 2, 0x21, false},     {Rules::kAlarmHostLog, 3, 0x4A, true},
        {Rules::kMatrixDecoderLog, 3, 0x256, true}, {Rules::kMatrixDecoderLog, 3, 0x20A, false},
        {Rules::kDecoderLog, 3, 0xFF, true},        {Rules::kMatrixPanelLog, 3, 0xA8, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << "/" << c.major << "/0x" << std::hex << c.code);
        // A set's count() is 0 or 1, which makes the comparison with 1 a plain membership test.
        EXPECT_EQ(c.in, rules.MinorCodes(c.kind, c.major).count(c.code) == 1);
    }
}

// The main types depend on the device type number, not on the log kind used for the minor codes.
// Types 200 and 203 have no information logs, 202, 4 and 706 no alarms, and 100, 102 and 408
// neither.
TEST(DeviceLogPageRulesTest, MainTypesFollowTheDeviceType) {
    const struct {
        int deviceType;
        std::vector<int> types;
    } cases[] = {
        {200, {1, 2, 3}}, {202, {2, 3, 4}}, {4, {2, 3, 4}},       {706, {2, 3, 4}}, {102, {2, 3}},
        {100, {2, 3}},    {408, {2, 3}},    {2201, {1, 2, 3, 4}}, {203, {1, 2, 3}}, {0, {1, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deviceType);
        const auto items = Rules::MainTypes(c.deviceType);
        EXPECT_EQ(c.types, DevLogCodesOf(items));
        for (const Rules::SLogItem& item : items) {
            EXPECT_EQ(CRemoteLogTrans().GetLogMajorType(item.code), item.text);
        }
    }
    // With alarms left out, the list's first item is code 2, so the index of an item is not its
    // code.
    EXPECT_EQ(QStringList({"Exception", "Operation"}),
              QStringList({Rules::MainTypes(102)[0].text, Rules::MainTypes(102)[1].text}));
}

TEST(DeviceLogPageRulesTest, MinorTypesAscendAndLineCrossingNeedsItsDetectionWhateverTheLanguage) {
    const Rules rules;
    const auto withPlane = rules.MinorTypes(Rules::kRecorderLog, 1, true);
    const auto withoutPlane = rules.MinorTypes(Rules::kRecorderLog, 1, false);
    // Built from the code set itself, so the test follows the table when codes are added. A
    // std::set iterates in ascending order, which makes this a check of the order too.
    std::vector<int> expected;
    for (const int code : rules.MinorCodes(Rules::kRecorderLog, 1)) {
        // These two codes are the line crossing events, held back when the device cannot detect
        // them.
        if (code != 0x20 && code != 0x21) {
            expected.push_back(code);
        }
    }
    EXPECT_EQ(expected, DevLogCodesOf(withoutPlane)) << "ascending, every other code kept";
    EXPECT_TRUE(DevLogHasCode(withPlane, 0x20));
    EXPECT_TRUE(DevLogHasCode(withPlane, 0x21));
    for (const Rules::SLogItem& item : withPlane) {
        EXPECT_EQ(CRemoteLogTrans().GetLogMinorType(1, item.code), item.text);
    }

    // A language whose log texts are translated but whose page texts are
    // not: a comparison of the two translations would let both through.
    CDevLogOneContextTranslator translator("QObject", "Traversing Virtual Plane Starts", "Linienueberquerung Start");
    QCoreApplication::installTranslator(&translator);
    // Both lists are made while the translator is installed; their items keep the translated text
    // after it is removed.
    const auto translatedWithout = rules.MinorTypes(Rules::kRecorderLog, 1, false);
    const auto translatedWith = rules.MinorTypes(Rules::kRecorderLog, 1, true);
    // Removed before the checks, so that the texts looked up further down are the plain ones
    // again.
    QCoreApplication::removeTranslator(&translator);
    EXPECT_FALSE(DevLogHasCode(translatedWithout, 0x20));
    EXPECT_FALSE(DevLogHasCode(translatedWithout, 0x21));
    // Fatal, because the loop below checks nothing and passes when the code is not in the list.
    ASSERT_TRUE(DevLogHasCode(translatedWith, 0x20));
    for (const Rules::SLogItem& item : translatedWith) {
        if (item.code == 0x20) {
            EXPECT_EQ(QString("Linienueberquerung Start"), item.text);
        }
    }

    // An alarm host's 0x20 and 0x21 name other events and are never held back.
    const auto host = rules.MinorTypes(Rules::kAlarmHostLog, 1, false);
    ASSERT_TRUE(DevLogHasCode(host, 0x20));
    ASSERT_TRUE(DevLogHasCode(host, 0x21));
    for (const Rules::SLogItem& item : host) {
        EXPECT_EQ(CRemoteLogTrans().GetAlarmHostLogMinorType(1, item.code), item.text);
    }
    // The alarm host's full count from the table of counts, although line crossing is not
    // detected.
    EXPECT_EQ(33u, host.size());
}

TEST(DeviceLogPageRulesTest, ColumnsBackupAndTheCvrsHiddenColumns) {
    const QStringList common = {
        "ID", "Operation time", "Major Type", "Minor Type", "Remote Operator", "Local Operator", "Remote Host Address"};
    for (int kind = 0; kind < Rules::kLogKinds; ++kind) {
        SCOPED_TRACE(kind);
        const QStringList labels = Rules::HeaderLabels(kind);
        // Fatal, because the checks below read labels[7] and labels[8].
        ASSERT_EQ(Rules::kColumnCount, labels.size());
        EXPECT_EQ(common, labels.mid(0, 7));
        EXPECT_EQ(kind == Rules::kAlarmHostLog ? QString("Param") : QString("Channel Name"), labels[7]);
        EXPECT_EQ(QString("Description"), labels[8]);
        EXPECT_EQ(kind != Rules::kAlarmHostLog, Rules::ShowsBackup(kind));
    }
    EXPECT_EQ((std::array<int, 9>{80, 120, 80, 120, 80, 80, 80, 80, 480}), Rules::ColumnWidths());
    // Columns 3 to 7 run from the minor type to the channel name. Type 203 keeps the ID, the time,
    // the main type and the description.
    EXPECT_EQ((std::vector<int>{3, 4, 5, 6, 7}), Rules::HiddenColumns(203));
    EXPECT_TRUE(Rules::HiddenColumns(2201).empty());
    EXPECT_TRUE(Rules::HiddenColumns(200).empty());
}

TEST(DeviceLogPageRulesTest, QueryModesEnableTheirFiltersAndOnlyTimeModesCheckTheSpan) {
    const struct {
        int mode;
        // Mode 0 uses no filter, mode 1 the types, mode 2 the times and mode 3 both. A mode past
        // the table, here 7, behaves like mode 3.
        bool types, times;
    } controls[] = {{0, false, false}, {1, true, false}, {2, false, true}, {3, true, true}, {7, true, true}};
    for (const auto& c : controls) {
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(c.types, Rules::QueryControls(c.mode).types);
        EXPECT_EQ(c.times, Rules::QueryControls(c.mode).times);
    }
    const QDateTime morning(QDate(2026, 3, 1), QTime(8, 0, 0));
    const QDateTime evening(QDate(2026, 3, 1), QTime(20, 0, 0));
    const struct {
        int mode;
        QDateTime start, stop;
        // A span is refused when its start is later than its stop and the mode uses the times.
        // Equal ends are accepted, one second too many is refused, and modes 0 and 1 let a
        // reversed span through because its times are not used.
        bool refused;
    } spans[] = {
        {0, evening, morning, false}, {1, evening, morning, false},           {2, evening, morning, true},
        {3, evening, morning, true},  {2, morning, morning, false},           {3, morning, morning, false},
        {3, morning, evening, false}, {2, morning.addSecs(1), morning, true},
    };
    for (const auto& s : spans) {
        SCOPED_TRACE(testing::Message() << s.mode << " " << s.start.toString().toStdString());
        EXPECT_EQ(s.refused, Rules::IsSpanRefused(s.mode, s.start, s.stop));
    }
    EXPECT_EQ(QString("The start time should be earlier than end time."), Rules::SpanRefusedText());
}

// Byte 1 of the condition is the board. Matrix encoders and decoders take the low byte of the
// slot, so 0x1FF and -1 both give 0xFF; a matrix panel gets 254 whatever the slot is, and the
// other kinds get 0.
TEST(DeviceLogPageRulesTest, TheConditionNamesTheBoardOfMatrixSearchesOnly) {
    const struct {
        int kind, slot;
        int board;  // byte 1
    } cases[] = {
        {Rules::kRecorderLog, 3, 0},  {Rules::kMatrixEncoderLog, 3, 3}, {Rules::kMatrixEncoderLog, 0x1FF, 0xFF},
        {Rules::kAlarmHostLog, 3, 0}, {Rules::kMatrixPanelLog, 3, 254}, {Rules::kMatrixPanelLog, -1, 254},
        {Rules::kDecoderLog, 3, 0},   {Rules::kMatrixDecoderLog, 7, 7}, {Rules::kMatrixDecoderLog, -1, 0xFF},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " slot " << c.slot);
        const tagVEDIOPLATLOG condition = Rules::Condition(c.kind, c.slot);
        unsigned char bytes[56];
        // Keeps the local array and the structure the same size, since memcpy below copies exactly
        // that many bytes.
        static_assert(sizeof(condition) == sizeof(bytes), "the 56-byte condition");
        std::memcpy(bytes, &condition, sizeof(bytes));
        for (int i = 0; i < 56; ++i) {
            // All 56 bytes are compared, so a field filled by mistake or left uninitialised shows
            // up with its position.
            EXPECT_EQ(i == 1 ? c.board : 0, bytes[i]) << "byte " << i;
        }
    }
}

TEST(DeviceLogPageRulesTest, ExportNamesGetTheirExtensionAndResultsTheirTexts) {
    const struct {
        const char* chosen;
        // The extension is added when ".xml" occurs nowhere in the name. The match is case
        // sensitive and not tied to the end: "A.XML" gets a second extension, while "a.xml.bak"
        // and "x.xmlfile" stay as they are.
        const char* used;
    } names[] = {
        {"logs/today", "logs/today.xml"}, {"logs/today.xml", "logs/today.xml"}, {"a.xml.bak", "a.xml.bak"},
        {"A.XML", "A.XML.xml"},           {"log.txt", "log.txt.xml"},           {"x.xmlfile", "x.xmlfile"},
    };
    for (const auto& n : names) {
        EXPECT_EQ(QString(n.used), Rules::ExportFileName(QString(n.chosen))) << n.chosen;
    }
    const struct {
        int result;
        const char* text;
    } results[] = {{1, "Backup successful."}, {0, "Open file failed!"}, {2, "Unknown error."}, {-1, "Unknown error."}};
    for (const auto& r : results) {
        EXPECT_EQ(QString(r.text), Rules::ExportResultText(r.result)) << r.result;
        // The source is the untranslated text behind ExportResultText. With no translator
        // installed the two are equal; any result other than 0 and 1 counts as unknown.
        EXPECT_STREQ(r.text, Rules::ExportResultSource(r.result)) << r.result;
    }
}

// Held pages go in at an eighth of the rows shown, so that a long search is
// laid out about nine times over instead of once per page; its end always
// shows what is held.
TEST(DeviceLogPageRulesTest, HeldPagesGoInAtAnEighthOfTheRowsShownOrWhenTheSearchEnds) {
    const struct {
        int shown;
        int held;
        bool ended;
        bool shows;
    } cases[] = {
        {0, 50, false, true},    {350, 50, false, true},  {400, 50, false, true},    {401, 50, false, false},
        {450, 50, false, false}, {450, 100, false, true}, {8000, 950, false, false}, {8000, 1000, false, true},
        {8000, 20, true, true},  {0, 0, false, true},
    };
    for (const auto& row : cases) {
        // The held rows go in when held * 8 is at least the rows shown, or when the search has
        // ended. 50 held rows are enough at 400 shown (400 >= 400) but not at 401; at 8000 it
        // takes 1000. With nothing shown, any page goes in at once.
        EXPECT_EQ(row.shows, Rules::ShowsHeldRows(row.shown, row.held, row.ended))
            << row.shown << " shown, " << row.held << " held, ended " << row.ended;
    }
}

// The matrix log page's own tables: "All" and the codes a matrix panel
// writes, the same codes the device log page offers for a panel, with the
// page's own texts translated as log texts ("QObject"), anew at each call.
TEST(DeviceLogPageRulesTest, TheMatrixLogTextsHoldThePanelsCodesAndTranslateAsLogTexts) {
    const Rules rules;
    // Texts exist for main types 2 and 3, the two a matrix panel writes. Any other number gives an
    // empty map, without even "All".
    for (const int major : {0, 1, 4, 5, -1}) {
        EXPECT_TRUE(Rules::MatrixLogMinorTexts(major).empty()) << major;
    }
    const struct {
        int major;
        // One more than the panel's codes in the table of counts, 15 + 1 and 20 + 1, because "All"
        // is entered under key 0.
        size_t count;
        int code;
        const char* text;
    } tables[] = {
        {2, 16, 0x3A, "RS485 Connect Exception"},
        {3, 21, 0xA1, "Matrix Switch to Start Trans Video"},
    };
    for (const auto& t : tables) {
        SCOPED_TRACE(t.major);
        const std::map<int, QString> texts = Rules::MatrixLogMinorTexts(t.major);
        ASSERT_EQ(t.count, texts.size());
        std::set<int> codes{0};
        // The range is taken from two calls, which works because both return a reference to the
        // same set; with copies the two iterators would not belong together.
        codes.insert(rules.MinorCodes(Rules::kMatrixPanelLog, t.major).begin(),
                     rules.MinorCodes(Rules::kMatrixPanelLog, t.major).end());
        std::set<int> keys;
        for (const auto& entry : texts) {
            keys.insert(entry.first);
            EXPECT_FALSE(entry.second.isEmpty()) << entry.first;
        }
        // Comparing the key sets finds a missing or extra code that the count alone would let
        // through.
        EXPECT_EQ(codes, keys);
        EXPECT_EQ(QString("All"), texts.at(0));
        EXPECT_EQ(QString(t.text), texts.at(t.code));
    }
    EXPECT_EQ(CRemoteLogTrans().GetLogMinorType(3, 0x41), Rules::MatrixLogMinorTexts(3).at(0x41));

    const struct {
        const char* context;
        // Whether a translation in this context reaches the texts. The names of the page classes
        // are tried as well, to show that a translation under those has no effect.
        bool followed;
    } contexts[] = {{"QObject", true}, {"YKConfig::CRemoteLog", false}, {"YKConfig::CShowLog", false}};
    for (const auto& c : contexts) {
        SCOPED_TRACE(c.context);
        // A translator answers for one text, so the table's text and the refusal each need their
        // own.
        CDevLogOneContextTranslator fan(c.context, "Fan Exception", "Luefterfehler");
        CDevLogOneContextTranslator order(c.context, "The start time should be earlier than end time.", "Reihenfolge");
        QCoreApplication::installTranslator(&fan);
        QCoreApplication::installTranslator(&order);
        // Both texts are copied out while the translators are installed, since the checks come
        // after their removal.
        const QString fanText = Rules::MatrixLogMinorTexts(2).at(0x31);
        const QString orderText = Rules::MatrixLogSpanRefusedText();
        QCoreApplication::removeTranslator(&order);
        QCoreApplication::removeTranslator(&fan);
        EXPECT_EQ(QString(c.followed ? "Luefterfehler" : "Fan Exception"), fanText);
        EXPECT_EQ(QString(c.followed ? "Reihenfolge" : "The start time should be earlier than end time."), orderText);
    }
    // The plain text is back after the last translator has gone, so no translated text was kept
    // from the loop above.
    EXPECT_EQ(QString("Fan Exception"), Rules::MatrixLogMinorTexts(2).at(0x31)) << "translated at each call";
}

}  // namespace
