#ifndef KELO_TESTS_SUPPORT_WIDGETS_PROGRAMLOOK_H
#define KELO_TESTS_SUPPORT_WIDGETS_PROGRAMLOOK_H

// The application's style sheet and font as the program sets them, for as
// long as the object lives: the library's windows meet them too, inside the
// program. The executable links the style sheet's resource.

#include "Public/ProgramFont.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QString>

namespace kelotest {

class ScopedProgramLook {
public:
    ScopedProgramLook() : m_sheet(qApp->styleSheet()), m_font(QApplication::font()) {
        QFile sheet(QStringLiteral(":/qss/Kelo-7310.qss"));
        m_loaded = sheet.open(QIODevice::ReadOnly);
        qApp->setStyleSheet(QString::fromLatin1(sheet.readAll()));
        QApplication::setFont(KeloProgramFont());
    }
    ~ScopedProgramLook() {
        qApp->setStyleSheet(m_sheet);
        QApplication::setFont(m_font);
    }
    ScopedProgramLook(const ScopedProgramLook&) = delete;
    ScopedProgramLook& operator=(const ScopedProgramLook&) = delete;

    // False when the resource is missing: a test under a bare look would
    // prove nothing of the program's.
    bool Loaded() const { return m_loaded; }

private:
    QString m_sheet;
    QFont m_font;
    bool m_loaded = false;
};

}  // namespace kelotest

#endif
