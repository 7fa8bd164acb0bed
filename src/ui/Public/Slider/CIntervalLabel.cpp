/*
 * Keeps the tick texts and paints them itself instead of QLabel's text, measuring them at each
 * paint so that the row follows the current width and font.
 */
#include "Public/Slider/CIntervalLabel.h"

#include <QPainter>

KELO_WIDGET_NS_BEGIN

void CIntervalLabel::SetTickLabel(const QStringList& labels) {
    if (labels.size() > 1) {
        m_labels = labels;
        update();
    }
}

void CIntervalLabel::paintEvent(QPaintEvent*) {
    const int n = m_labels.size();
    if (n == 0) {
        return;
    }
    QPainter painter(this);
    painter.setFont(font());
    const int w = width();
    const int h = height();
    for (int i = 0; i < n; ++i) {
        QRect text = painter.fontMetrics().boundingRect(QRect(0, 0, w, h), Qt::AlignLeft, m_labels[i]);
        if (i == n - 1) {
            text.moveTopLeft(QPoint(w - text.width(), 0));
        } else if (i == 0) {
            text = QRect(0, 0, text.width(), h);
        } else {
            // Reached only with three or more texts, so n - 1 is not zero. With 7 texts and a
            // width of 600, text 3 is centred at 3 * 600 / 6 = 300.
            text.moveCenter(QPoint(i * w / (n - 1), h / 2));
            if (i == 1) {
                text.translate(2, 0);
            }
        }
        painter.drawText(text, Qt::AlignTop | Qt::AlignLeft, m_labels[i]);
    }
}

KELO_WIDGET_NS_END
