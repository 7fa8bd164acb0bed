#ifndef KELO_UI_ELECTRONICMAP_EMAPPALETTE_H
#define KELO_UI_ELECTRONICMAP_EMAPPALETTE_H

#include <QColor>
#include <QString>

#include <array>

// The seven colours of hot spots and hot regions, in their fixed order; the
// dialogs offer them and the map items draw with them.
class EMapPalette {
public:
    struct Entry {
        const char* name;  // untranslated; each user translates it in its own context
        const char* icon;
        QColor colour;
    };
    static constexpr int kCount = 7;
    static constexpr int kGreen = 0;

    static const std::array<Entry, kCount>& Entries();
    // The colour of an index, Green outside the palette.
    static QColor ColourOf(int index);
    // The index of an equal colour (model, components and alpha), 0 when none.
    static int IndexOf(const QColor& colour);
};

#endif
