#include "ScheduleDateBase.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextCodec>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <new>

#include "CYKRemErrorCode.h"
#include "GetCurExeDir.h"
#include "Public/CRecordingTime.h"
#include "YKRemOutputDebug.h"

namespace YKConfig {

namespace {

constexpr int kTemplates = 66;
constexpr int kDays = tagRecordScheduleData::DaysOfWeek;
constexpr unsigned int kUnset = 0xFFFFFFFFu;

QString ApplicationFolderFile() {
    const std::string& folder = GetCurExeDir();
    return folder.empty() ? QString()
                          : QString::fromLocal8Bit(folder.c_str()) + QLatin1String(ScheduleDateBase::FileName());
}

QString UserFolderFile() {
    const QString folder = ScheduleDateBase::UserFolder();
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + QLatin1String(ScheduleDateBase::FileName());
}

// The first existing file of the places the store looks in.
QString FindScheduleFile() {
    const QString candidates[] = {ApplicationFolderFile(), UserFolderFile(),
                                  QStringLiteral("./") + QLatin1String(ScheduleDateBase::FileName())};
    for (const QString& candidate : candidates) {
        if (!candidate.isEmpty() && QFileInfo::exists(candidate)) {
            return candidate;
        }
    }
    return QString();
}

unsigned int ReadUnsigned(const QDomElement& element) {
    bool ok = false;
    const unsigned int value = element.text().trimmed().toUInt(&ok);
    return ok ? value : 0;
}

int ReadInt(const QDomElement& element) {
    bool ok = false;
    const int value = element.text().trimmed().toInt(&ok);
    return ok ? value : 0;
}

// A stored time of day as the calendar time of that local time on 4 January
// 1970 (a date late enough that no time zone makes it negative); -1 when not
// even the hours can be read.
long TimeTextToCalendar(const QDomElement& element) {
    const QByteArray text = element.text().trimmed().toLocal8Bit();
    int hour = 0;
    int minute = 0;
    int second = 0;
    if (std::sscanf(text.constData(), "%02d:%02d:%02d", &hour, &minute, &second) < 1) {
        return -1;
    }
    std::tm parts{};
    parts.tm_year = 70;
    parts.tm_mon = 0;
    parts.tm_mday = 4;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_sec = second;
    parts.tm_isdst = -1;
    return static_cast<long>(std::mktime(&parts));
}

// Whether a stored period belongs to the day of that number: its day's
// numbers all name it, or it names none and none is asked for.
bool OfSchedule(const QDomNode& segment, unsigned int scheduleNo) {
    bool named = false;
    for (QDomElement child = segment.firstChildElement(QStringLiteral("DataNo")); !child.isNull();
         child = child.nextSiblingElement(QStringLiteral("DataNo"))) {
        if (ReadUnsigned(child) != scheduleNo) {
            return false;
        }
        named = true;
    }
    return named || scheduleNo == kUnset;
}

// The name as the records hold it: 8-bit text cut to whole characters of at
// most 64 bytes.
void CopyName(const QString& name, char (&target)[65]) {
    QTextCodec* codec = QTextCodec::codecForLocale();
    QString cut = name;
    QByteArray bytes = codec->fromUnicode(cut);
    while (bytes.size() > static_cast<int>(sizeof(target)) - 1) {
        cut.chop(cut.size() >= 2 && cut.at(cut.size() - 1).isLowSurrogate() ? 2 : 1);
        bytes = codec->fromUnicode(cut);
    }
    std::memset(target, 0, sizeof(target));
    std::memcpy(target, bytes.constData(), static_cast<size_t>(bytes.size()));
}

}  // namespace

const char* ScheduleDateBase::FileName() { return "ScheduleTemplate.xml"; }

QString ScheduleDateBase::UserFolder() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }

ScheduleDateBase::ScheduleDateBase() : ConfigFileEditor(FindScheduleFile(), true) { OpenOrCreate(); }

void ScheduleDateBase::OpenOrCreate() {
    const QString found = GetFilePath();
    if (!found.isEmpty()) {
        if (Document() == nullptr || !Document()->documentElement().isNull()) {
            // Read, or unreadable: an unreadable file is left as it is.
            return;
        }
        // Not well-formed: every later change would fail on it. Kept aside
        // for whoever wants to look at it, and replaced by the defaults.
        const QString aside =
            found + QStringLiteral(".bad-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
        if (!QFile::rename(found, aside)) {
            YK_REM_OutputDebug(YK_REM_LOG_ERROR, "YKConfig cannot move the malformed %s aside", qPrintable(found));
            return;
        }
        YK_REM_OutputDebug(YK_REM_LOG_ERROR, "YKConfig %s is malformed; moved to %s, defaults created",
                           qPrintable(found), qPrintable(aside));
        SetFilePath(found);
        CreatTemplateXml();
        return;
    }
    // A program started from the desktop has "/" as its working directory,
    // where nothing can be written: new files go beside the application, or
    // into the user's data folder.
    const QString besideApplication = ApplicationFolderFile();
    if (!besideApplication.isEmpty()) {
        SetFilePath(besideApplication);
        if (CreatTemplateXml() && LastSaveSucceeded()) {
            return;
        }
    }
    const QString userFile = UserFolderFile();
    if (userFile.isEmpty()) {
        return;
    }
    QDir().mkpath(UserFolder());
    SetFilePath(userFile);
    if (Document() == nullptr) {
        CreatTemplateXml();
    } else {
        SaveToFile();
    }
}

bool ScheduleDateBase::SelectAllTemplate(std::vector<tagRecordScheduleTemplate>& out) {
    out.clear();
    if (!IsNodeExist(QStringLiteral("Template"))) {
        return false;
    }
    const QDomNodeList templates = GetNodeListByNodeName(QStringLiteral("RecordScheduleTemplate"));
    for (int i = 0; i < templates.count(); ++i) {
        const QDomElement element = templates.at(i).toElement();
        tagRecordScheduleTemplate entry;
        entry.No = ReadUnsigned(element.firstChildElement(QStringLiteral("No")));
        CopyName(element.firstChildElement(QStringLiteral("Name")).text().trimmed(), entry.Name);
        out.push_back(entry);
    }
    std::stable_sort(
        out.begin(), out.end(),
        [](const tagRecordScheduleTemplate& a, const tagRecordScheduleTemplate& b) { return a.No < b.No; });
    return true;
}

void ScheduleDateBase::SelectByTemplateNo(std::vector<tagRecordScheduleData>& out, unsigned int templateNo) {
    out.clear();
    const QDomNodeList days = GetNodeListByNodeName(QStringLiteral("RecordScheduleData"));
    for (int i = 0; i < days.count(); ++i) {
        tagRecordScheduleData day;
        day.LSH = kUnset;
        day.DayOfWeek = tagRecordScheduleData::Monday;
        day.TemplateNo = kUnset;
        bool dropped = false;
        for (QDomElement child = days.at(i).firstChildElement(); !child.isNull() && !dropped;
             child = child.nextSiblingElement()) {
            const QString tag = child.tagName();
            if (tag == QLatin1String("No")) {
                day.LSH = ReadUnsigned(child);
            } else if (tag == QLatin1String("DayOfWeek")) {
                day.DayOfWeek = static_cast<tagRecordScheduleData::Week>(ReadInt(child));
            } else if (tag == QLatin1String("TemplateNo")) {
                day.TemplateNo = static_cast<unsigned int>(ReadInt(child));
                dropped = day.TemplateNo != templateNo;
            }
        }
        if (!dropped && day.TemplateNo == templateNo) {
            out.push_back(day);
        }
    }
}

void ScheduleDateBase::SelectByScheduleNo(std::vector<tagRecordingTimeData>& out, unsigned int scheduleNo) {
    out.clear();
    const QDomNodeList segments = GetNodeListByNodeName(QStringLiteral("RecordingTimeData"));
    for (int i = 0; i < segments.count(); ++i) {
        // Every day of every template asks for its periods when the
        // templates load, and the file holds all of them: a period of
        // another day is passed over by its day's number alone, before its
        // times are turned into calendar times, which asks for the zone's
        // rules each time.
        if (!OfSchedule(segments.at(i), scheduleNo)) {
            continue;
        }
        tagRecordingTimeData segment;
        segment.LSH = kUnset;
        segment.BeginTime = 0;
        segment.EndTime = 0;
        segment.RecordType = tagRecordingTimeData::Continuous;
        segment.RecordScheduleLSH = kUnset;
        bool dropped = false;
        for (QDomElement child = segments.at(i).firstChildElement(); !child.isNull() && !dropped;
             child = child.nextSiblingElement()) {
            const QString tag = child.tagName();
            if (tag == QLatin1String("No")) {
                segment.LSH = ReadUnsigned(child);
            } else if (tag == QLatin1String("BeginTime")) {
                segment.BeginTime = TimeTextToCalendar(child);
            } else if (tag == QLatin1String("EndTime")) {
                segment.EndTime = TimeTextToCalendar(child);
            } else if (tag == QLatin1String("RecordType")) {
                segment.RecordType = static_cast<enum tagRecordingTimeData::RecordType>(ReadInt(child));
            } else if (tag == QLatin1String("DataNo")) {
                segment.RecordScheduleLSH = ReadUnsigned(child);
                dropped = segment.RecordScheduleLSH != scheduleNo;
            }
        }
        if (!dropped && segment.RecordScheduleLSH == scheduleNo) {
            out.push_back(segment);
        }
    }
}

bool ScheduleDateBase::InsertIntoTimeData(tagRecordingTimeData& segment) {
    if (!IsNodeExist(QStringLiteral("Time"))) {
        if (!IsNodeExist(QStringLiteral("ScheduleTemplate"))) {
            return false;
        }
        AddNode(QStringLiteral("Time"), QString(), QStringLiteral("ScheduleTemplate"));
    }
    QDomElement element = CreatElement(QStringLiteral("RecordingTimeData"), QString());
    element.appendChild(CreatElement(QStringLiteral("No"), static_cast<int>(segment.LSH)));
    element.appendChild(CreatElement(QStringLiteral("BeginTime"),
                                     QString::fromStdString(CRecordingTime::TimeOfDay(segment.BeginTime))));
    element.appendChild(
        CreatElement(QStringLiteral("EndTime"), QString::fromStdString(CRecordingTime::TimeOfDay(segment.EndTime))));
    element.appendChild(CreatElement(QStringLiteral("RecordType"), static_cast<int>(segment.RecordType)));
    element.appendChild(
        CreatElement(QStringLiteral("DataNo"), QString::number(static_cast<unsigned int>(segment.RecordScheduleLSH))));
    GetNodeListByNodeName(QStringLiteral("Time")).at(0).appendChild(element);
    SaveToFile();
    return true;
}

bool ScheduleDateBase::UpdataTemplate(unsigned int templateNo, const QString& name) {
    if (!IsNodeExist(QStringLiteral("Template"))) {
        if (!IsNodeExist(QStringLiteral("ScheduleTemplate"))) {
            return false;
        }
        GetNodeListByNodeName(QStringLiteral("ScheduleTemplate"))
            .at(0)
            .appendChild(CreatElement(QStringLiteral("Template"), QString()));
    }
    const QString number = QString::number(templateNo);
    DelNode(QStringLiteral("RecordScheduleTemplate"), QStringLiteral("No"), number, QStringLiteral("Template"));
    QDomElement element = CreatElement(QStringLiteral("RecordScheduleTemplate"), QString());
    element.appendChild(CreatElement(QStringLiteral("No"), number));
    element.appendChild(CreatElement(QStringLiteral("Name"), name));
    GetNodeListByNodeName(QStringLiteral("Template")).at(0).appendChild(element);
    SaveToFile();
    return true;
}

bool ScheduleDateBase::DeleteByScheduleLSH(int scheduleNo) {
    if (!DelNode(QStringLiteral("RecordingTimeData"), QStringLiteral("DataNo"), scheduleNo, QStringLiteral("Time"))) {
        return false;
    }
    SaveToFile();
    return true;
}

bool ScheduleDateBase::CreatTemplateXml() {
    QDomDocument* document = new (std::nothrow) QDomDocument;
    ReplaceDocument(document);
    if (document == nullptr) {
        CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, CYKRemErrorCode::NoMemory);
        return false;
    }
    document->appendChild(document->createProcessingInstruction(QStringLiteral("xml"),
                                                                QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    QDomElement root = CreatElement(QStringLiteral("ScheduleTemplate"), QString());
    QDomElement templates = CreatElement(QStringLiteral("Template"), QString());
    QDomElement days = CreatElement(QStringLiteral("Day"), QString());
    for (int t = 1; t <= kTemplates; ++t) {
        QDomElement entry = CreatElement(QStringLiteral("RecordScheduleTemplate"), QString());
        entry.appendChild(CreatElement(QStringLiteral("No"), t));
        entry.appendChild(CreatElement(QStringLiteral("Name"), QString()));
        templates.appendChild(entry);
        for (int d = 0; d < kDays; ++d) {
            QDomElement day = CreatElement(QStringLiteral("RecordScheduleData"), QString());
            day.appendChild(CreatElement(QStringLiteral("No"), (t - 1) * kDays + d + 1));
            day.appendChild(CreatElement(QStringLiteral("DayOfWeek"), d));
            day.appendChild(CreatElement(QStringLiteral("TemplateNo"), t));
            days.appendChild(day);
        }
    }
    // The plans the templates start with: (template, all day or working
    // hours, record type).
    static const struct {
        int templateNo;
        bool allDay;
        int recordType;
    } kDefaults[] = {{1, true, 0},   {2, false, 0},  {3, true, 1},   {12, true, 3},  {13, false, 3},
                     {23, true, 4},  {24, false, 4}, {34, true, 5},  {35, false, 5}, {45, true, 6},
                     {46, false, 6}, {56, true, 0},  {57, false, 0}, {58, true, 1}};
    QDomElement times = CreatElement(QStringLiteral("Time"), QString());
    for (const auto& plan : kDefaults) {
        if (plan.allDay) {
            CreatAlldayTemp(times, plan.templateNo, plan.recordType);
        } else {
            CreatWorkdayTemp(times, plan.templateNo, plan.recordType);
        }
    }
    root.appendChild(templates);
    root.appendChild(days);
    root.appendChild(times);
    document->appendChild(root);
    SaveToFile();
    return true;
}

bool ScheduleDateBase::CreateDays(QDomElement& parent, int templateNo, int recordType, const char* begin,
                                  const char* end) {
    for (int d = 0; d < kDays; ++d) {
        QDomElement segment = CreatElement(QStringLiteral("RecordingTimeData"), QString());
        segment.appendChild(CreatElement(QStringLiteral("No"), 0));
        segment.appendChild(CreatElement(QStringLiteral("BeginTime"), QLatin1String(begin)));
        segment.appendChild(CreatElement(QStringLiteral("EndTime"), QLatin1String(end)));
        segment.appendChild(CreatElement(QStringLiteral("RecordType"), recordType));
        segment.appendChild(CreatElement(QStringLiteral("DataNo"), (templateNo - 1) * kDays + d + 1));
        parent.appendChild(segment);
    }
    return true;
}

bool ScheduleDateBase::CreatAlldayTemp(QDomElement& parent, int templateNo, int recordType) {
    return CreateDays(parent, templateNo, recordType, "00:00:00", "23:59:59");
}

bool ScheduleDateBase::CreatWorkdayTemp(QDomElement& parent, int templateNo, int recordType) {
    return CreateDays(parent, templateNo, recordType, "08:00:00", "19:59:59");
}

bool ScheduleDateBase::CreatAlarmTemp(QDomElement& parent, int templateNo) {
    return CreatAlldayTemp(parent, templateNo, 1);
}

}  // namespace YKConfig
