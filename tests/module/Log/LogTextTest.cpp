/*
 * Checks that log texts written as UTF-8 in the sources reach the log file in GBK. The first tests
 * convert texts and log them, then read back the bytes and compare them both raw and converted
 * back. A small scanner then reads the program's own sources, collects the string literals of
 * every log call it recognises, and demands that non-ASCII ones go through the helper functions;
 * those texts are sent through the real log as well. The last test checks the GBK checker on which
 * the others rely.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Log/LogText.h"
#include "Log/logmodule.h"
#include "LogEncoding.h"
#include "TestDir.h"

namespace {

// The log service is one per process: every test starts from no target
// switched on and leaves it so.
class LogTextTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        DisableTarget(LOG_TO_STDOUT);
        DisableTarget(LOG_TO_DEBUG);
        DisableTarget(LOG_TO_FILE);
        StopLogService(true);
        StartLogService();
        AdjustLogLevel(INF);
    }
    // The lines written into the folder, as the file holds them.
    static std::string Written(const kelotest::TestDir& dir) {
        // Switching off the last target stops the writer after it has emptied the queue, so the
        // file is complete when read. A test that logs again must first enable the target again.
        DisableTarget(LOG_TO_FILE);
        return kelotest::ReadFileBytes(dir.File("ClientLog_1_W.log"));
    }
    // The message of each line, the prefix of time and level cut off.
    static std::vector<std::string> Messages(const std::string& bytes) {
        std::vector<std::string> messages;
        std::size_t start = 0;
        for (std::size_t end = bytes.find("\r\n"); end != std::string::npos; end = bytes.find("\r\n", start)) {
            const std::string line = bytes.substr(start, end - start);
            // The first "] " is the end of the prefix, since "][" joins time and level. In
            // "[time][INF] [tq] x" the cut comes after INF and the message keeps its own brackets.
            const std::size_t body = line.find("] ");
            messages.push_back(body == std::string::npos ? line : line.substr(body + 2));
            start = end + 2;
        }
        return messages;
    }
};

TEST_F(LogTextTest, TextsBecomeTheBytesTheModulesHaveAlwaysWritten) {
    // Keys are the texts as UTF-8, values the expected GBK bytes, two for each Chinese character
    // or full-width sign. ASCII, placeholders such as %d included, passes unchanged, and a
    // character without a place in the code page becomes a single question mark.
    const std::map<std::string, std::string> cases = {
        {"启动线程", "\xC6\xF4\xB6\xAF\xCF\xDF\xB3\xCC"},  // the status watcher starts
        {"结束线程", "\xBD\xE1\xCA\xF8\xCF\xDF\xB3\xCC"},  // and ends
        {"失败", "\xCA\xA7\xB0\xDC"},                      // device configuration traces
        {"未知的操作日志分类类型",
         "\xCE\xB4\xD6\xAA\xB5\xC4\xB2\xD9\xD7\xF7\xC8\xD5\xD6\xBE\xB7\xD6\xC0\xE0\xC0\xE0\xD0\xCD"},
        {"未知的登录类型", "\xCE\xB4\xD6\xAA\xB5\xC4\xB5\xC7\xC2\xBC\xC0\xE0\xD0\xCD"},
        {"数据库数据异常：", "\xCA\xFD\xBE\xDD\xBF\xE2\xCA\xFD\xBE\xDD\xD2\xEC\xB3\xA3\xA3\xBA"},
        {"可观察者通知的时候发生的未知错误",
         "\xBF\xC9\xB9\xDB\xB2\xEC\xD5\xDF\xCD\xA8\xD6\xAA\xB5\xC4\xCA\xB1\xBA\xF2"
         "\xB7\xA2\xC9\xFA\xB5\xC4\xCE\xB4\xD6\xAA\xB4\xED\xCE\xF3"},
        {"[tq][CAlarmCenter::ProcessAlarm]设备LSH[%d]，",
         "[tq][CAlarmCenter::ProcessAlarm]\xC9\xE8\xB1\xB8LSH[%d]\xA3\xAC"},
        {"plain ASCII %s\r\n", "plain ASCII %s\r\n"},
        {"", ""},
        {"\xF0\x9F\x98\x80 lacks a place", "? lacks a place"},  // a character beyond the code page
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.second, LogText(c.first.c_str())) << c.first;
    }
    // A null text gives an empty one, so the result can be used without a check.
    EXPECT_EQ("", LogText(nullptr));
}

TEST_F(LogTextTest, TheFormatIsWrittenInGbkAndTheArgumentsAsTheyAre) {
    kelotest::TestDir dir;
    ASSERT_EQ(0, EnableTarget(LOG_TO_FILE, dir.Path().c_str(), 0, 0));
    ASSERT_EQ(0, KELO_LOG_TEXT(INF, "[tq][Probe]设备LSH[%d]，通道流水号[%u] %s", -3, 7u, "cam 1"));
    // The argument is GBK already. Were the finished line converted instead of the format alone,
    // these bytes would be read as UTF-8 and spoilt.
    ASSERT_EQ(0, KELO_LOG_TEXT(ERR, "[tq][Probe]%s由于设备", "\xBD\xE1\xCA\xF8"));  // a GBK text of the core
    const std::string bytes = Written(dir);
    EXPECT_EQ(std::vector<std::string>(), kelotest::LogLinesNotGbk(bytes));
    EXPECT_EQ((std::vector<std::string>{
                  "[tq][Probe]\xC9\xE8\xB1\xB8LSH[-3]\xA3\xAC\xCD\xA8\xB5\xC0\xC1\xF7\xCB\xAE\xBA\xC5[7] cam 1",
                  "[tq][Probe]\xBD\xE1\xCA\xF8\xD3\xC9\xD3\xDA\xC9\xE8\xB1\xB8"}),
              Messages(bytes));
    EXPECT_EQ((std::vector<std::string>{"[tq][Probe]设备LSH[-3]，通道流水号[7] cam 1", "[tq][Probe]结束由于设备"}),
              Messages(kelotest::LogTextFromGbk(bytes)));
}

// The helper passes on the codes of WriteLog: -5 without a target, -6 without a source file, -3
// above the level. Only the one accepted line may be in the file.
TEST_F(LogTextTest, ResultsAreThoseOfWriteLog) {
    EXPECT_EQ(-5, KELO_LOG_TEXT(INF, "无目标")) << "no target on";
    kelotest::TestDir dir;
    ASSERT_EQ(0, EnableTarget(LOG_TO_FILE, dir.Path().c_str(), 0, 0));
    EXPECT_EQ(-6, WriteLogText(INF, nullptr, 0, "文件")) << "no source file";
    AdjustLogLevel(ERR);
    EXPECT_EQ(-3, KELO_LOG_TEXT(INF, "级别")) << "above the threshold";
    EXPECT_EQ(0, KELO_LOG_TEXT(ERR, "级别"));
    EXPECT_EQ((std::vector<std::string>{"\xBC\xB6\xB1\xF0"}), Messages(Written(dir)));
}

// A line has room for 10206 bytes after its 31-byte prefix. With no lead or two letters, whole
// pairs fill it and the line ends at 10237; with one letter the last pair would be split, so it is
// left out and the line ends at 10236.
TEST_F(LogTextTest, ALongLineIsCutBetweenCharactersOfTheCodePage) {
    // Whatever the parity of the text before them, the double bytes that
    // reach the cut are never split.
    for (const std::string lead : {"", "a", "ab"}) {
        kelotest::TestDir dir;
        ASSERT_EQ(0, EnableTarget(LOG_TO_FILE, dir.Path().c_str(), 0, 0));
        std::string text = lead;
        // The repeated text is 12 bytes in UTF-8 and 8 in GBK, so 1500 copies give 12000 bytes,
        // well past the cut.
        while (text.size() < 18000) {  // 12,000 bytes in GBK
            text += "结束线程";
        }
        // The long text goes in as an argument, so the cut has to find character borders in the
        // finished line and not only in the format.
        ASSERT_EQ(0, KELO_LOG_TEXT(INF, "%s", LogText(text.c_str()).c_str()));
        ASSERT_EQ(0, KELO_LOG_TEXT(INF, "after"));
        const std::string bytes = Written(dir);
        EXPECT_EQ(std::vector<std::string>(), kelotest::LogLinesNotGbk(bytes)) << "lead '" << lead << "'";
        const std::size_t firstEnd = bytes.find("\r\n");
        EXPECT_GE(firstEnd, 10236u);
        EXPECT_LE(firstEnd, 10237u);
        EXPECT_EQ("after", Messages(bytes).back());
    }
}

// The source tree, read as the compiler reads it: every call that writes to
// the log or the runtime's debug output, with the string literals of its
// arguments (their bytes, escapes resolved).
struct LogTextCall {
    std::string file;
    std::string function;
    std::vector<std::string> literals;
    bool escapedHighBytes = false;  // a literal spells a byte above 0x7F as an escape
};

// A single forward pass over one source text, not a full parser: comments and literals are stepped
// over first, so a bracket or function name inside them is not taken for code. The scanner keeps a
// reference to the text, which must outlive it, and its position is not reset, so Calls() yields
// results once.
class LogTextSourceScan {
public:
    explicit LogTextSourceScan(const std::string& file, const std::string& code) : m_file(file), m_code(code) {}

    std::vector<LogTextCall> Calls() {
        std::vector<LogTextCall> calls;
        while (m_at < m_code.size()) {
            // Outside a log call literals are skipped without being recorded, hence the null
            // pointers.
            if (!SkipCommentOrLiteral(nullptr, nullptr)) {
                StepOverWordOrCall(calls);
            }
        }
        return calls;
    }

private:
    // The cast is needed because isalnum is undefined for negative values, which the bytes of
    // UTF-8 text are where char is signed.
    static bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
    // Compares whole words, so a longer name that merely contains one of these does not match.
    // Declarations and macro definitions of these names followed by a bracket are picked up as
    // calls too.
    static bool IsLogFunction(const std::string& word) {
        return word == "KELO_LOG" || word == "WriteLog" || word == "VWriteLog" || word == "KELO_LOG_TEXT" ||
               word == "WriteLogText" || word == "LogText" || word == "ZUL_OutputDebug" ||
               word == "ZUL_OutputDebugString";
    }

    // One character, a word, or a whole call of a log function (which goes
    // to `calls`, its nested calls before it). Returns the character stepped
    // over, 0 for a word or a call.
    char StepOverWordOrCall(std::vector<LogTextCall>& calls) {
        if (!IsWordChar(m_code[m_at])) {
            return m_code[m_at++];
        }
        const std::size_t start = m_at;
        while (m_at < m_code.size() && IsWordChar(m_code[m_at])) {
            ++m_at;
        }
        const std::string word = m_code.substr(start, m_at - start);
        if (IsLogFunction(word) && (start == 0 || !IsWordChar(m_code[start - 1]))) {
            std::size_t open = m_at;
            while (open < m_code.size() && (m_code[open] == ' ' || m_code[open] == '\n')) {
                ++open;
            }
            // Without an opening bracket the name is just a word. With one, the position moves
            // past it, which is why ReadCall starts at depth 1.
            if (open < m_code.size() && m_code[open] == '(') {
                m_at = open + 1;
                ReadCall(word, calls);
            }
        }
        return 0;
    }

    // The arguments of a call up to its closing parenthesis; a log function
    // called among them is a call of its own, and its literals are its own.
    void ReadCall(const std::string& function, std::vector<LogTextCall>& calls) {
        LogTextCall call{m_file, function, {}, false};
        int depth = 1;
        while (m_at < m_code.size() && depth > 0) {
            std::string literal;
            bool escaped = false;
            if (SkipCommentOrLiteral(&literal, &escaped)) {
                // Comments, character literals and empty strings leave this empty and add no
                // entry.
                if (!literal.empty()) {
                    call.literals.push_back(literal);
                }
                call.escapedHighBytes = call.escapedHighBytes || escaped;
                continue;
            }
            const char stepped = StepOverWordOrCall(calls);
            // A nested log call has consumed both of its brackets and returns 0, so it does not
            // disturb the count. Other brackets, such as those of c_str(), go up and down by one.
            depth += stepped == '(' ? 1 : stepped == ')' ? -1 : 0;
        }
        calls.push_back(std::move(call));
    }

    // Steps over a comment, a character literal or a string literal at the
    // current place; a string literal's bytes go to `literal`.
    bool SkipCommentOrLiteral(std::string* literal, bool* escapedHighBytes) {
        if (m_code.compare(m_at, 2, "//") == 0) {
            const std::size_t end = m_code.find('\n', m_at);
            // Stops at the line feed without consuming it; a comment without one runs to the end
            // of the text.
            m_at = end == std::string::npos ? m_code.size() : end;
            return true;
        }
        if (m_code.compare(m_at, 2, "/*") == 0) {
            const std::size_t end = m_code.find("*/", m_at + 2);
            m_at = end == std::string::npos ? m_code.size() : end + 2;
            return true;
        }
        // Raw strings end at their own delimiter and have no escapes, so they can't go through the
        // loop below. For R"x(abc)x" the closing text becomes )x" and the literal abc.
        if (m_code.compare(m_at, 2, "R\"") == 0 && (m_at == 0 || !IsWordChar(m_code[m_at - 1]))) {
            const std::size_t paren = m_code.find('(', m_at);
            const std::string close = ")" + m_code.substr(m_at + 2, paren - m_at - 2) + "\"";
            const std::size_t end = m_code.find(close, paren);
            if (literal) {
                *literal = m_code.substr(paren + 1, end - paren - 1);
            }
            m_at = end + close.size();
            return true;
        }
        const char quote = m_code[m_at];
        if (quote != '"' && quote != '\'') {
            return false;
        }
        std::string bytes;
        ++m_at;
        while (m_at < m_code.size() && m_code[m_at] != quote) {
            if (m_code[m_at] != '\\') {
                bytes += m_code[m_at++];
                continue;
            }
            const char kind = m_code[m_at + 1];
            // Moves past the backslash and the character after it together, so an escaped quote
            // does not end the literal.
            m_at += 2;
            if (kind == 'x') {
                const std::size_t start = m_at;
                // Takes as many hex digits as follow, as C++ does, not just two.
                while (m_at < m_code.size() && std::isxdigit(static_cast<unsigned char>(m_code[m_at]))) {
                    ++m_at;
                }
                bytes += static_cast<char>(std::stoul(m_code.substr(start, m_at - start), nullptr, 16));
            } else if (kind >= '0' && kind <= '7') {
                // The first digit has already been stepped over, so the start goes back by one. At
                // most three digits count: \101 gives 65, the letter A.
                std::size_t start = m_at - 1;
                while (m_at < m_code.size() && m_at - start < 3 && m_code[m_at] >= '0' && m_code[m_at] <= '7') {
                    ++m_at;
                }
                bytes += static_cast<char>(std::stoul(m_code.substr(start, m_at - start), nullptr, 8));
            } else {
                const std::map<char, char> simple = {{'n', '\n'}, {'r', '\r'}, {'t', '\t'}, {'0', '\0'}};
                const auto found = simple.find(kind);
                // An escape not in the table, such as a backslash or a quote, stands for itself.
                // The continue skips the check below, which concerns only numeric escapes.
                bytes += found == simple.end() ? kind : found->second;
                continue;
            }
            if (escapedHighBytes && static_cast<unsigned char>(bytes.back()) >= 0x80) {
                *escapedHighBytes = true;
            }
        }
        // Steps over the closing quote, so that it is not taken for the start of another literal.
        ++m_at;
        // Character literals are stepped over in the same way but not handed out.
        if (literal && quote == '"') {
            *literal = bytes;
        }
        return true;
    }

    std::string m_file;
    const std::string& m_code;
    std::size_t m_at = 0;
};

bool LogTextIsAscii(const std::string& text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return false;
        }
    }
    return true;
}

std::vector<LogTextCall> LogTextCallsOfTheProgram() {
    std::vector<LogTextCall> calls;
    // Only these two folders are read, so the tests with their deliberate GBK escapes are not
    // judged by the rule.
    for (const char* folder : {"/src", "/remoteconfig"}) {
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(std::string(KELO_SOURCE_ROOT) + folder)) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) {
                continue;
            }
            const std::string code = kelotest::ReadFileBytes(entry.path().string());
            // Relative to the source root, so that the names match the keys used for the counts
            // and do not depend on where the tree lies.
            const std::string name = std::filesystem::relative(entry.path(), KELO_SOURCE_ROOT).string();
            // Calls() returns its own vector, so the loop may go on after the temporary scanner is
            // gone, and the calls can be moved out.
            for (LogTextCall& call : LogTextSourceScan(name, code).Calls()) {
                calls.push_back(std::move(call));
            }
        }
    }
    return calls;
}

// First judges the literals, then sends those of the helper functions through the log. ASCII
// literals passed to a helper are collected as well, while for other functions ASCII is the only
// thing allowed.
TEST_F(LogTextTest, EveryChineseLogTextOfTheSourcesGoesThroughTheHelperAndReachesTheFileInGbk) {
    const std::vector<LogTextCall> calls = LogTextCallsOfTheProgram();
    std::vector<std::string> texts;
    std::map<std::string, int> textsPerFile;
    for (const LogTextCall& call : calls) {
        const bool helper =
            call.function == "KELO_LOG_TEXT" || call.function == "WriteLogText" || call.function == "LogText";
        EXPECT_FALSE(call.escapedHighBytes)
            << call.file << ": " << call.function << " spells code page bytes as escapes; write the text as it reads";
        for (const std::string& literal : call.literals) {
            if (helper) {
                texts.push_back(literal);
                ++textsPerFile[call.file];
            } else {
                EXPECT_TRUE(LogTextIsAscii(literal))
                    << call.file << ": " << call.function
                    << " writes a text that is not ASCII without the helper: " << literal;
            }
        }
    }
    // The alarm core's nine texts among them, in the files that write them.
    EXPECT_EQ(1, textsPerFile["src/module/Alarm/Core/AlarmFactory.cpp"]);
    EXPECT_EQ(4, textsPerFile["src/module/Alarm/Core/CAlarmCenter.cpp"]);
    EXPECT_EQ(4, textsPerFile["src/module/Alarm/Core/CAlarmFactoryV30.cpp"]);
    EXPECT_EQ(2, textsPerFile["src/module/SystemStatusOpr.cpp"]);

    // Each text through the helper into one log file: every line GBK, and
    // read in GBK each is the text as its source writes it.
    kelotest::TestDir dir;
    ASSERT_EQ(0, EnableTarget(LOG_TO_FILE, dir.Path().c_str(), 0, 0));
    for (const std::string& text : texts) {
        // Each text is passed as an argument, so placeholders in it are written as they stand and
        // not expanded without values.
        ASSERT_EQ(0, KELO_LOG(INF, "%s", LogText(text.c_str()).c_str()));
    }
    const std::string bytes = Written(dir);
    EXPECT_EQ(std::vector<std::string>(), kelotest::LogLinesNotGbk(bytes));
    // Compares content and order at once: a line lost, cut or changed by the conversion shows up.
    EXPECT_EQ(texts, Messages(kelotest::LogTextFromGbk(bytes)));
}

TEST(LogEncoding, TellsGbkLinesFromOthers) {
    struct Case {
        const char* name;
        std::string bytes;
        std::size_t faults;
    };
    // The UTF-8 cases show that pairing bytes is not enough. C3 A9 would be a valid GBK pair, but
    // it is also valid UTF-8 and is therefore reported. The last case makes sure that text after
    // the final CR LF is examined too.
    const Case cases[] = {
        {"ASCII lines", "[INF] one\r\n[ERR] two\r\n", 0},
        {"GBK text", "[INF] \xBD\xE1\xCA\xF8\xCF\xDF\xB3\xCC\r\n", 0},
        {"UTF-8 text", "[INF] 结束线程\r\n", 1},
        {"a lead byte without its trail at the end", "[INF] \xBD\xE1\xCA\r\n", 1},
        {"a trail below 0x40", "[INF] \x81\x3F\r\n", 1},
        {"the single byte 0x80", "[INF] \x80\r\n", 1},
        {"GBK that also pairs up as UTF-8", "[INF] \xC3\xA9\r\n", 1},
        {"one bad line of three", "a\r\n\xBD\xE1\r\n\xE7\xBB\x93\r\n", 1},
        {"a last line without CR LF", "a\r\n\xE7\xBB\x93", 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.faults, kelotest::LogLinesNotGbk(c.bytes).size()) << c.name;
    }
    EXPECT_EQ("[INF] 结束线程\r\n", kelotest::LogTextFromGbk("[INF] \xBD\xE1\xCA\xF8\xCF\xDF\xB3\xCC\r\n"));
}

}  // namespace
