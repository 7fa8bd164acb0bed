#ifndef YK_CONFIG_FRAME_SCHEDULEDATEBASE_H
#define YK_CONFIG_FRAME_SCHEDULEDATEBASE_H

#include <QDomElement>
#include <QString>

#include <vector>

#include "ConfigFileEditor.h"
#include "Public/RecordScheduleData.h"

namespace YKConfig {

// The library's 66 weekly schedule templates in "ScheduleTemplate.xml":
// templates, their eight day records each, and the typed time segments of
// the days. The document in memory is the truth; every change writes the
// whole file before it reports success.
//
// The file is looked for beside the application, then in the user's data
// folder, then in the working directory. A missing file is created with the
// defaults beside the application, or in the user's data folder when the
// application's folder takes no file. A file that does not parse is moved
// aside (".bad-<time>") and replaced by the defaults.
//
// GUI thread only; reached through CSingleton<ScheduleDateBase>::Instance().
class ScheduleDateBase : public ConfigFileEditor {
public:
    ScheduleDateBase();

    // Every template in number order; false (and none) without a Template
    // element.
    bool SelectAllTemplate(std::vector<tagRecordScheduleTemplate>& out);
    // The day records of a template, in file order.
    void SelectByTemplateNo(std::vector<tagRecordScheduleData>& out, unsigned int templateNo);
    // The segments of a day record, in the order they were inserted.
    void SelectByScheduleNo(std::vector<tagRecordingTimeData>& out, unsigned int scheduleNo);
    // Appends the segment to the file; only its time of day is kept.
    bool InsertIntoTimeData(tagRecordingTimeData& segment);
    // Replaces the template's record by one with the name, at the end.
    bool UpdataTemplate(unsigned int templateNo, const QString& name);
    // Removes every segment of the day record.
    bool DeleteByScheduleLSH(int scheduleNo);
    // Replaces the document by the 66 default templates and writes it.
    bool CreatTemplateXml();
    // Eight segments of a template, one per day: 00:00:00-23:59:59,
    // 08:00:00-19:59:59, or all day with record type 1.
    bool CreatAlldayTemp(QDomElement& parent, int templateNo, int recordType);
    bool CreatWorkdayTemp(QDomElement& parent, int templateNo, int recordType);
    bool CreatAlarmTemp(QDomElement& parent, int templateNo);

    // The file's name and the folder of the user's data the store falls
    // back to.
    static const char* FileName();
    static QString UserFolder();

private:
    void OpenOrCreate();
    bool CreateDays(QDomElement& parent, int templateNo, int recordType, const char* begin, const char* end);
};

}  // namespace YKConfig

#endif
