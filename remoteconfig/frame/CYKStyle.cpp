/*
 * Wraps a platform or Fusion base style and shortens one-line item texts before the base draws
 * them. drawItemText passes each non-empty text through ItemText, which measures it against the
 * rectangle with the painter's own font metrics.
 */
#include "CYKStyle.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyleFactory>

#include <new>

namespace YKConfig {

namespace {

QStyle* BaseStyle() {
    // The factory gives null for a style the platform lacks.
    if (QStyle* mac = QStyleFactory::create(QStringLiteral("macintosh"))) {
        return mac;
    }
    return QStyleFactory::create(QStringLiteral("Fusion"));
}

}  // namespace

CYKStyle::CYKStyle() : QProxyStyle(BaseStyle()) {}

QString CYKStyle::ItemText(const QFontMetrics& metrics, const QRect& rect, int flags, const QString& text) {
    if (text.contains(QLatin1Char('\n')) || (flags & Qt::TextWordWrap) != 0) {
        return text;
    }
    // QRect::right() is left + width - 1, so a rectangle from 0 to 99 gives 100 pixels;
    // TextShowMnemonic keeps a shortcut's ampersand out of the measured width.
    return metrics.elidedText(text, Qt::ElideRight, rect.right() - rect.left() + 1, flags | Qt::TextShowMnemonic);
}

void CYKStyle::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                            const QString& text, QPalette::ColorRole textRole) const {
    if (text.isEmpty() || painter == nullptr) {
        return;
    }
    QProxyStyle::drawItemText(painter, rect, flags, palette, enabled,
                              ItemText(painter->fontMetrics(), rect, flags, text), textRole);
}

QStyle* GetYKWinStytle() { return new (std::nothrow) CYKStyle(); }

}  // namespace YKConfig
