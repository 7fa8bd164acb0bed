/*
 * Holds one table of names, icon paths and colours and converts between a colour and its row. Both
 * conversions fall back to green, so an unknown index or colour still yields a usable entry.
 */
#include "ElectronicMap/EMapPalette.h"

#include <QtGlobal>

const std::array<EMapPalette::Entry, EMapPalette::kCount>& EMapPalette::Entries() {
    // Built on the first call. Green has to stay in row 0, because kGreen is the fallback index.
    static const std::array<Entry, kCount> entries = {{
        {QT_TR_NOOP("Green"), ":/images/eMap/camera_bg.png", QColor(146, 189, 86)},
        {QT_TR_NOOP("White"), ":/images/eMap/camera_white.png", QColor(240, 240, 240)},
        {QT_TR_NOOP("Red"), ":/images/eMap/camera_red.png", QColor(240, 60, 60)},
        {QT_TR_NOOP("Yellow"), ":/images/eMap/camera_yellow.png", QColor(250, 250, 70)},
        {QT_TR_NOOP("Gray"), ":/images/eMap/camera_gray.png", QColor(140, 140, 140)},
        {QT_TR_NOOP("Blue"), ":/images/eMap/camera_blue.png", QColor(55, 85, 240)},
        {QT_TR_NOOP("Black"), ":/images/eMap/camera_black.png", QColor(50, 50, 50)},
    }};
    return entries;
}

// Valid indexes are 0 to 6; -1 or 7 gives green.
QColor EMapPalette::ColourOf(int index) { return Entries()[index >= 0 && index < kCount ? index : kGreen].colour; }

int EMapPalette::IndexOf(const QColor& colour) {
    for (int index = 0; index < kCount; ++index) {
        if (Entries()[index].colour == colour) {
            return index;
        }
    }
    return kGreen;
}
