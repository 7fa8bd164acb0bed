#ifndef KELO_UI_PUBLIC_TRANSLATEDTEXTTABLE_H
#define KELO_UI_PUBLIC_TRANSLATEDTEXTTABLE_H

#include <QObject>
#include <QString>

#include <cstddef>
#include <cstdint>

// A number and the text the user sees for it; tables of these are written
// with QT_TRANSLATE_NOOP("QObject", ...) so the translation files hold them.
struct TranslatedText {
    int64_t key;
    const char* text;
};

// The translated text of `key`; empty when the table lacks it.
template <std::size_t N>
QString TranslatedTextOf(const TranslatedText (&table)[N], int64_t key) {
    for (const TranslatedText& entry : table) {
        if (entry.key == key) {
            return QObject::tr(entry.text);
        }
    }
    return QString();
}

#endif
