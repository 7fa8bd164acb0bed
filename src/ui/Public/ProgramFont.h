#ifndef KELO_UI_PUBLIC_PROGRAMFONT_H
#define KELO_UI_PUBLIC_PROGRAMFONT_H

#include <QFont>
#include <QString>

// The font the program gives its whole application, the library's windows
// included. The picture tools set it too, so that a picture shows the texts
// as wide as the operator sees them.
inline QFont KeloProgramFont() {
    QFont font(QStringLiteral("Arial"), 12);
    font.setStyleHint(QFont::SansSerif, QFont::PreferAntialias);
    return font;
}

#endif
