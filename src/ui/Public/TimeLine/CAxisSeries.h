#ifndef KELO_UI_PUBLIC_TIMELINE_CAXISSERIES_H
#define KELO_UI_PUBLIC_TIMELINE_CAXISSERIES_H

#include "Public/TimeLine/CChartSeries.h"

#include <QColor>
#include <QFont>
#include <QString>

KELO_WIDGET_NS_BEGIN

// Tick marks every interval seconds with the time of day under each; no
// ticks at interval -1. The stairs flag selects the compact labels of the
// normal-size line.
class CAxisSeries : public CChartSeries {
public:
    CAxisSeries();

    void Draw(QPainter* painter) override;
    SeriesType GetSeries() const override { return SeriesAxis; }

    void SetPenColor(const QColor& color) { m_penColor = color; }
    QColor GetPenColor() const { return m_penColor; }
    void SetTickColor(const QColor& color) { m_tickColor = color; }
    void SetLabelTop(int row) { m_labelTop = row; }
    void SetTickBase(int row) { m_tickBase = row; }

    // The first tick at or after `min` for a step of `interval` seconds.
    static double FirstTick(double min, int interval);
    // The label of a tick: the hour alone for steps above six hours ("24" at
    // a later midnight), "hh:mm" otherwise.
    static QString TickLabel(double tick, int interval);

private:
    QColor m_penColor;
    int m_labelTop = 42;
    QColor m_tickColor;
    int m_tickBase = 42;
    int m_tickHeight = 7;
    int m_tickWidth = 2;
    QFont m_labelFont;
};

KELO_WIDGET_NS_END

#endif
