#include "playback/CPlayWndTitle.h"

#include <QPainter>
#include <QTextLayout>
#include <QTextLine>
#include <QTextOption>

#include <algorithm>
#include <cmath>

CPlayWndTitle::CPlayWndTitle(QWidget* parent) : QLabel(parent) {}

int CPlayWndTitle::Fit(int width) {
    ensurePolished();
    int lines = 0;
    const int height = HeightOfLines(width, &lines);
    const bool oneLine = width <= 0 || lines <= 1;
    // The checks of a shown text read a wrapped label by its height for its
    // width, a label on one line by its width.
    if (wordWrap() == oneLine) {
        setWordWrap(!oneLine);
    }
    // A title on one line keeps the bar's own height, which a wrapped
    // label's line at a large font would pass.
    return oneLine ? kLineHeight : std::max(kLineHeight, height);
}

int CPlayWndTitle::heightForWidth(int width) const { return HeightOfLines(width, nullptr); }

int CPlayWndTitle::HeightOfLines(int width, int* lines) const {
    const QMargins margins = contentsMargins();
    QTextLayout layout(text(), font());
    const qreal height = LayOut(layout, std::max(1, width - margins.left() - margins.right()));
    if (lines != nullptr) {
        *lines = layout.lineCount();
    }
    return static_cast<int>(std::ceil(height)) + margins.top() + margins.bottom();
}

qreal CPlayWndTitle::LayOut(QTextLayout& layout, int width) const {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    return height;
}

void CPlayWndTitle::paintEvent(QPaintEvent* /*event*/) {
    // The style sheet's bar image is the widget's styled background, drawn
    // before this; the text is all that is left to draw.
    const QRect room = contentsRect();
    QTextLayout layout(text(), font());
    const qreal height = LayOut(layout, std::max(1, room.width()));
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    const qreal top = room.top() + std::max<qreal>(0, (room.height() - height) / 2);
    layout.draw(&painter, QPointF(room.left(), top));
}
