// The library's schedule templates for the editor's tests: a template file
// laid out like the program's shipped templates (six blocks of eleven, the
// same names and periods), in a folder of its own, behind a store installed
// for the test; the library's own store is put back afterwards.
#include "ProcessFolder.h"
#include "widgets/ScheduleTemplates.h"

#include <cstdio>
#include <string>

#include "CScheduleDateBaseStore.h"
#include "GetCurExeDir.h"
#include "ScheduleDateBase.h"
#include "TestDir.h"

namespace kelotest {

namespace {

std::string ShippedName(int no) {
    const int block = (no - 1) / 11;
    const int slot = (no - 1) % 11;
    const bool recordOrCapture = block == 0 || block == 5;
    if (slot == 0) {
        return "Day Template";
    }
    if (slot == 1) {
        return "Business Day";
    }
    if (recordOrCapture && slot == 2) {
        return "Alarm Template";
    }
    char name[16];
    std::snprintf(name, sizeof(name), "Template%02d", recordOrCapture ? slot - 2 : slot - 1);
    return name;
}

std::string Element(const char* name, const std::string& text) {
    return std::string("<") + name + ">" + text + "</" + name + ">";
}

// Day Template: every day all day; Business Day: Monday to Friday 08:00 to
// 18:00; Alarm Template of the record and capture blocks: every day all day
// as events. Each block draws with its own record type.
std::string ShippedFile() {
    static const int kBlockTypes[] = {0, 3, 4, 5, 6, 0};
    std::string templates;
    std::string days;
    std::string times;
    for (int no = 1; no <= 66; ++no) {
        templates += "<RecordScheduleTemplate>" + Element("No", std::to_string(no)) + Element("Name", ShippedName(no)) +
                     "</RecordScheduleTemplate>";
        const int block = (no - 1) / 11;
        const int slot = (no - 1) % 11;
        for (int d = 0; d < 8; ++d) {
            const int dayNo = (no - 1) * 8 + d + 1;
            days += "<RecordScheduleData>" + Element("No", std::to_string(dayNo)) +
                    Element("DayOfWeek", std::to_string(d)) + Element("TemplateNo", std::to_string(no)) +
                    "</RecordScheduleData>";
            const char* begin = "00:00:00";
            const char* end = "23:59:59";
            int type = kBlockTypes[block];
            if (slot == 1 && d < 5) {
                begin = "08:00:00";
                end = "17:59:59";
            } else if (slot == 2 && (block == 0 || block == 5)) {
                type = 1;
            } else if (slot != 0) {
                continue;
            }
            times += "<RecordingTimeData>" + Element("No", "0") + Element("BeginTime", begin) +
                     Element("EndTime", end) + Element("RecordType", std::to_string(type)) +
                     Element("DataNo", std::to_string(dayNo)) + "</RecordingTimeData>";
        }
    }
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ScheduleTemplate>" + Element("Template", templates) +
           Element("Day", days) + Element("Time", times) + "</ScheduleTemplate>";
}

struct FileStore : ScheduleTemplates::Store {
    FileStore() : previous(&YKConfig::CRecordScheduleStore::Get()) {
        WriteFileBytes(dir.File(YKConfig::ScheduleDateBase::FileName()), ShippedFile());
        YKConfig::SetCurExeDir(dir.Path());
        file = std::make_unique<YKConfig::ScheduleDateBase>();
        YKConfig::SetCurExeDir(kelotest::ProcessFolder());
        store = std::make_unique<YKConfig::CScheduleDateBaseStore>(file.get());
        YKConfig::CRecordScheduleStore::Install(store.get());
    }
    ~FileStore() override { YKConfig::CRecordScheduleStore::Install(previous); }

    YKConfig::CRecordScheduleStore* previous;
    TestDir dir;
    std::unique_ptr<YKConfig::ScheduleDateBase> file;
    std::unique_ptr<YKConfig::CScheduleDateBaseStore> store;
};

}  // namespace

std::unique_ptr<ScheduleTemplates::Store> ScheduleTemplates::InstallStore() { return std::make_unique<FileStore>(); }

}  // namespace kelotest
