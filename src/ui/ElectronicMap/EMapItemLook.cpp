/*
 * Computes the outline and draws the picture of a map item from the same three sizes. Shape gives
 * the area that counts as hit; Paint draws badge, corner marks, icon and name in that order, so
 * later parts cover earlier ones. Both split the item into quarters and a name line at the bottom,
 * so a change of proportions has to be made in both.
 */
#include "ElectronicMap/EMapItemLook.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>

#include "ElectronicMap/EMapPalette.h"

QPainterPath EMapItemLook::Shape(int width, int height, int textHeight, bool alarm) {
    const int w = width;
    const int h = height;
    const int t = textHeight;
    QPainterPath path;
    path.addRect(0, h - t, w, t);
    // The column ends where the name line starts: with height 80 and textHeight 16 it runs from 4
    // down to 64.
    path.addRect(w / 4, t / 4, w / 2, h - t - t / 4);
    if (alarm) {
        path.addRect(3 * w / 4, 0, w / 4, h / 4);
    }
    // Merges the touching rectangles into one outline without inner edges.
    return path.simplified();
}

void EMapItemLook::Paint(QPainter* painter, const Look& look) {
    const int w = look.width;
    const int h = look.height;
    const int t = look.textHeight;
    const QColor colour = look.colour.isValid() ? look.colour : EMapPalette::ColourOf(EMapPalette::kGreen);
    if (look.alarmBadge) {
        const QPixmap badge(look.blinkOn ? QStringLiteral(":/images/ControlPanel/AlarmEventBlink.png")
                                         : QStringLiteral(":/images/ControlPanel/AlarmEvent.png"));
        if (!badge.isNull()) {
            painter->drawPixmap(3 * w / 4 - 7, h / 4 - 19,
                                badge.scaled(26, 22, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        }
    }
    if (look.selected) {
        const QPoint corners[] = {
            {w / 4, h / 4}, {3 * w / 4 - 4, h / 4}, {3 * w / 4 - 4, h - t - 4}, {w / 4, h - t - 4}};
        for (const QPoint& corner : corners) {
            painter->fillRect(QRect(corner, QSize(4, 4)), colour);
        }
    }
    const QPixmap icon(look.iconPath);
    if (!icon.isNull()) {
        // Centres the icon between the top quarter and the name line: height 80 and textHeight 16
        // give a middle of 42, then less 2.
        painter->drawPixmap(w / 2 - icon.width() / 2 + 1, h / 4 + (h - h / 4 - t) / 2 - icon.height() / 2 - 2, icon);
    }
    QFont font = painter->font();
    font.setWeight(75);
    font.setPointSize(11);
    painter->setFont(font);
    painter->setPen(colour);
    // Measured after setFont, so the elision fits the font that is drawn.
    const QString name = painter->fontMetrics().elidedText(look.text, Qt::ElideRight, w);
    painter->drawText(QRect(0, h - t, w, t), Qt::AlignCenter, name);
}
