#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "Log/logmodule.h"
#include "Public/CDebugConfig.h"
#include "TestDir.h"

namespace {

using Kelo7310::CDebugConfig;

std::string DebugLogText(const kelotest::TestDir& dir) {
    std::string text;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
        if (entry.path().filename().string().rfind("ClientLog", 0) == 0) {
            text += kelotest::ReadFileBytes(entry.path().string());
        }
    }
    return text;
}

// The nine switches as one text, stream decode draw | alarm | templates.
std::string Switches(const CDebugConfig& config) {
    std::string text;
    text += config.Preview().IsStreamOn() ? '1' : '0';
    text += config.Preview().IsDecodeOn() ? '1' : '0';
    text += config.Preview().IsDrawOn() ? '1' : '0';
    text += '|';
    text += config.Alarm().IsAlarmOn() ? '1' : '0';
    text += '|';
    for (int number = 1; number <= 5; ++number) {
        text += config.Template().IsTemplateOn(number) ? '1' : '0';
    }
    return text;
}

TEST(DebugConfigTest, SwitchesAndTheOneLineEachFileGives) {
    const struct {
        const char* what;
        const char* content;  // null: no file
        const char* switches;
        const char* line;
    } cases[] = {
        {"no file", nullptr, "111|1|11111", "Failed to load ["},
        {"another format", "<Setup><Debug/></Setup>", "111|1|11111", "Failed to load ["},
        {"not XML", "Debug=0", "111|1|11111", "Failed to load ["},
        {"no Debug", "<Module><Other/></Module>", "111|1|11111", "] no Debug configuration"},
        {"alarm off", "<Module><Debug><Alarm><OnAlarm>0</OnAlarm></Alarm></Debug></Module>", "111|0|11111",
         "successful"},
        {"a text that is no number", "<Module><Debug><Preview><OnStream>abc</OnStream></Preview></Debug></Module>",
         "011|1|11111", "successful"},
        {"every switch, elements in order",
         "<Module><Debug><Preview><OnStream>0</OnStream><OnDecode>7</OnDecode><OnDraw>0</OnDraw></Preview>"
         "<Alarm><OnAlarm>1</OnAlarm></Alarm><Template><OnTemp1>0</OnTemp1><OnTemp3>0</OnTemp3>"
         "<OnTemp5>0</OnTemp5></Template></Debug></Module>",
         "010|1|01010", "successful"},
        // Each element is looked for after the one found before it.
        {"an element before the one found",
         "<Module><Debug><Preview><OnDraw>0</OnDraw><OnStream>0</OnStream>"
         "</Preview></Debug></Module>",
         "011|1|11111", "successful"},
        {"a section before the one found",
         "<Module><Debug><Alarm><OnAlarm>0</OnAlarm></Alarm><Preview>"
         "<OnStream>0</OnStream></Preview></Debug></Module>",
         "011|1|11111", "successful"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        kelotest::TestDir dir;
        const std::string path = dir.File("Module.xml");
        if (c.content != nullptr) {
            std::ofstream(path) << c.content;
        }
        kelotest::TestDir logDir;
        StartLogService();
        ASSERT_EQ(EnableTarget(LOG_TO_FILE, logDir.Path().c_str(), 0, 0), 0);
        const CDebugConfig config(path);
        DisableTarget(LOG_TO_FILE);
        EXPECT_EQ(c.switches, Switches(config));
        const std::string log = DebugLogText(logDir);
        EXPECT_NE(log.find(c.line), std::string::npos) << log;
        EXPECT_NE(log.find(path), std::string::npos) << log;
        EXPECT_EQ(1, std::count(log.begin(), log.end(), '\n')) << log;
    }
}

}  // namespace
