#ifndef KELO_UI_PUBLIC_TIMELINE_CGROOVESERIES_H
#define KELO_UI_PUBLIC_TIMELINE_CGROOVESERIES_H

#include "Public/TimeLine/CChartSeries.h"

#include <QPixmap>

KELO_WIDGET_NS_BEGIN

// The groove bar across the axis range; its first point's Y value is the
// pixel row of the bar.
class CGrooveSeries : public CChartSeries {
public:
    CGrooveSeries();
    void Draw(QPainter* painter) override;

private:
    QPixmap m_left;
    QPixmap m_middle;
    QPixmap m_right;
    int m_barHeight = 11;
};

KELO_WIDGET_NS_END

#endif
