#include "Public/TimeLine/CBackGroundSeries.h"

#include "Public/TimeLine/CAxisPanel.h"

#include <QPainter>

KELO_WIDGET_NS_BEGIN

namespace {

constexpr int kGridHeaderRows = 28;
constexpr int kGridRowHeight = 23;
constexpr int kGridNameColumn = 72;

}  // namespace

void CBackGroundSeries::Draw(QPainter* painter) {
    if (!IsBound()) {
        return;
    }
    const int plotWidth = m_panel->GetPlotWidth();
    painter->setPen(Qt::black);
    for (int i = 0; i < Count(); ++i) {
        const int row = CalcYPos(i);
        if (row >= kGridHeaderRows) {
            painter->drawLine(1, row, plotWidth + 300, row);
        }
        if (i < m_names.size()) {
            painter->save();
            painter->setPen(QPen(QColor(114, 114, 114), 2));
            painter->drawText(QRect(QPoint(5, row), QPoint(116, row + kGridRowHeight)), Qt::AlignVCenter,
                              m_names.at(i));
            painter->restore();
        }
    }
    painter->fillRect(QRect(QPoint(0, 0), QPoint(plotWidth + 299, kGridHeaderRows - 1)), Qt::black);
    painter->setPen(QPen(Qt::black, 1));
    painter->drawLine(kGridNameColumn, 0, kGridNameColumn, m_panel->GetPlotHeight());
    painter->drawLine(0, 0, 0, m_panel->GetPlotHeight());
}

KELO_WIDGET_NS_END
