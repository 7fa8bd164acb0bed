#include "ProcessFolder.h"
#include "GetCurExeDir.h"
#include "ReplaceCharacter.h"
#include "TransToAvailablePath.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(YKConfigPathText, ReplaceCharacterNeverSearchesWhatItInserted) {
    const struct {
        const char* text;
        const char* from;
        const char* to;
        const char* expected;
    } rows[] = {
        {"aaaa", "aa", "a", "aa"}, {"aa", "a", "aa", "aaaa"}, {"a\\b\\c", "\\", "/", "a/b/c"},
        {"abc", "", "x", "abc"},   {"", "a", "b", ""},
    };
    for (const auto& row : rows) {
        std::string text = row.text;
        YKConfig::ReplaceCharacter(text, row.from, row.to);
        EXPECT_EQ(text, row.expected) << row.text << " " << row.from << " -> " << row.to;
    }
}

TEST(YKConfigPathText, TransToAvailablePathReplacesTheReservedCharacters) {
    const struct {
        const char* text;
        const char* expected;
    } rows[] = {
        {"a\\b/c:d", "a~1~b~2~c~3~d"},
        {"QX/12:3", "QX~2~12~3~3"},
        {"*?\"<>|", "~4~~5~~6~~7~~8~~9~"},
        {"has~1~already", "has~1~already"},
        // Names the folder maker has to refuse itself.
        {"", ""},
        {"..", ".."},
    };
    for (const auto& row : rows) {
        std::string text = row.text;
        YKConfig::TransToAvailablePath(text);
        EXPECT_EQ(text, row.expected) << row.text;
    }
}

TEST(YKConfigPathText, ExecutableFolderIsStableAndRedirectable) {
    YKConfig::SetCurExeDir("");
    const std::string& first = YKConfig::GetCurExeDir();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.back(), '/');
    EXPECT_EQ(&YKConfig::GetCurExeDir(), &first);
    const std::string real = first;
    YKConfig::SetCurExeDir("/tmp/elsewhere");
    EXPECT_EQ(YKConfig::GetCurExeDir(), "/tmp/elsewhere/");
    EXPECT_EQ(first, real);
    YKConfig::SetCurExeDir("");
    EXPECT_EQ(YKConfig::GetCurExeDir(), real);
    YKConfig::SetCurExeDir(kelotest::ProcessFolder());
}

}  // namespace
