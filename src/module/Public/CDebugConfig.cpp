#include "Public/CDebugConfig.h"

#include <cstdarg>
#include <cstdio>

#include <QDomDocument>
#include <QFile>

#include "Log/logmodule.h"
#include "Public/KeloUtility.h"
#include "Public/StringConvert.h"
#include "Zul.h"

namespace Kelo7310 {

namespace {

// The next child element of that name after `after` (from the first child
// when `after` is null): the file's elements are looked for in order, each
// after the one found before it.
QDomElement DebugNextElement(const QDomElement& parent, const char* name, const QDomElement& after) {
    QDomElement element = after.isNull() ? parent.firstChildElement() : after.nextSiblingElement();
    for (; !element.isNull(); element = element.nextSiblingElement()) {
        if (element.tagName() == QLatin1String(name)) {
            return element;
        }
    }
    return QDomElement();
}

// Reads a section's switches; a missing section or element leaves its
// switches as they are. Returns the section found, or null.
template <class Part>
QDomElement DebugReadSection(const QDomElement& debug, const char* name, const QDomElement& after, Part& part) {
    const QDomElement section = DebugNextElement(debug, name, after);
    if (section.isNull()) {
        return after;
    }
    QDomElement cursor;
    for (int i = 0; i < Part::kSwitchCount; ++i) {
        const QDomElement found = DebugNextElement(section, Part::kSwitchNames[i], cursor);
        if (!found.isNull()) {
            part.SetSwitch(i, ConvertFromStoredString<int>(found.text().toStdString()) != 0);
            cursor = found;
        }
    }
    return section;
}

// To the debugging channel and the log alike.
__attribute__((format(printf, 1, 2))) void DebugLine(const char* format, ...) {
    char line[1024];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(line, sizeof(line), format, arguments);
    va_end(arguments);
    ZUL_OutputDebug("%s", line);
    KELO_LOG(DBG, "%s", line);
}

}  // namespace

CDebugConfig::CDebugConfig() { Load(GetCurExeDir() + "Module.xml"); }

CDebugConfig::CDebugConfig(const std::string& path) { Load(path); }

void CDebugConfig::Load(const std::string& path) {
    QFile file(QString::fromStdString(path));
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file) ||
        document.documentElement().tagName() != QLatin1String("Module")) {
        DebugLine("[tq]Failed to load [%s]", path.c_str());
        return;
    }
    const QDomElement debug = document.documentElement().firstChildElement(QStringLiteral("Debug"));
    if (debug.isNull()) {
        DebugLine("[tq] [%s] no Debug configuration", path.c_str());
        return;
    }
    DebugLine("[tq]Load [%s] successful", path.c_str());
    QDomElement cursor = DebugReadSection(debug, "Preview", QDomElement(), m_preview);
    cursor = DebugReadSection(debug, "Alarm", cursor, m_alarm);
    DebugReadSection(debug, "Template", cursor, m_template);
}

}  // namespace Kelo7310
