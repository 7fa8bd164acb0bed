/*
 * Draws a horizontal bar from three pictures: one cap at each end of the axis range and a middle
 * piece stretched between them.
 */
#include "Public/TimeLine/CGrooveSeries.h"

#include "Public/TimeLine/CChartAxis.h"

#include <QPainter>

KELO_WIDGET_NS_BEGIN

CGrooveSeries::CGrooveSeries()
    : m_left(QStringLiteral(":/images/public/Timeslider/slider-left-bar.png")),
      m_middle(QStringLiteral(":/images/public/Timeslider/slider-bar.png")),
      m_right(QStringLiteral(":/images/public/Timeslider/slider-right-bar.png")) {}

void CGrooveSeries::Draw(QPainter* painter) {
    if (!IsBound() || m_yValues.isEmpty()) {
        return;
    }
    const int left = CalcXPosValue(m_xAxis->Min());
    const int right = CalcXPosValue(m_xAxis->Max());
    const int row = static_cast<int>(m_yValues.first());
    painter->drawPixmap(left, row, m_left);
    // Both corners of a QRect built from points are inclusive. With left 0, right 100 and 5-pixel
    // caps the middle covers 5 to 94, and it is skipped when the caps leave no room.
    const QRect middle(QPoint(left + m_left.width(), row), QPoint(right - m_right.width() - 1, row + m_barHeight - 1));
    if (middle.isValid()) {
        painter->drawPixmap(middle, m_middle);
    }
    painter->drawPixmap(right - m_right.width(), row, m_right);
}

KELO_WIDGET_NS_END
