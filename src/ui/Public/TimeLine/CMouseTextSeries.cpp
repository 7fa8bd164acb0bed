/*
 * Draws one text label at a value on the horizontal axis, and nothing while that value lies
 * outside the axis range.
 */
#include "Public/TimeLine/CMouseTextSeries.h"

#include "Public/TimeLine/CChartAxis.h"

#include <QPainter>

KELO_WIDGET_NS_BEGIN

void CMouseTextSeries::Clear() {
    CChartSeries::Clear();
    m_text = QStringLiteral(" ");
}

void CMouseTextSeries::Draw(QPainter* painter) {
    if (!IsBound() || m_text.isEmpty() || m_value < m_xAxis->Min() || m_value > m_xAxis->Max()) {
        return;
    }
    painter->setPen(m_color);
    const int x = CalcXPosValue(m_value);
    // The 15-pixel-wide rectangle is only a starting point: boundingRect returns the size the text
    // needs.
    const QRect rect = painter->boundingRect(QRect(QPoint(x, 10), QPoint(x + 14, 17)), Qt::AlignLeft, m_text);
    painter->drawText(rect, Qt::AlignLeft, m_text);
}

KELO_WIDGET_NS_END
