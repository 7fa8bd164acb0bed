#ifndef KELO_UI_ELECTRONICMAP_EMAPITEMLOOK_H
#define KELO_UI_ELECTRONICMAP_EMAPITEMLOOK_H

#include <QColor>
#include <QPainterPath>
#include <QString>

class QPainter;

// How a hot spot and a hot region look on the map: both are an icon over a
// name line, in their colour, with an alarm badge at the top right and
// four corner marks when selected. Sizes in item pixels: `width` and
// `height` of the whole item, `textHeight` of the name line.
class EMapItemLook {
public:
    struct Look {
        int width = 0;
        int height = 0;
        int textHeight = 0;
        bool alarmBadge = false;  // an alarm shown in view mode
        bool blinkOn = false;
        bool selected = false;
        QColor colour;  // invalid: the palette's green
        QString iconPath;
        QString text;
    };

    // What a click hits: the name line and the icon's column, and the
    // badge while an alarm is on.
    static QPainterPath Shape(int width, int height, int textHeight, bool alarm);
    static void Paint(QPainter* painter, const Look& look);
};

#endif
