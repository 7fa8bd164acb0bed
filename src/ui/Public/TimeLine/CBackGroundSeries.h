#ifndef KELO_UI_PUBLIC_TIMELINE_CBACKGROUNDSERIES_H
#define KELO_UI_PUBLIC_TIMELINE_CBACKGROUNDSERIES_H

#include "Public/TimeLine/CChartSeries.h"

#include <QStringList>

KELO_WIDGET_NS_BEGIN

// The multi-row line's grid: a line and a name per row (the points' Y
// values are the row boundaries on the vertical axis), and the black header
// band that covers rows scrolled beneath it.
class CBackGroundSeries : public CChartSeries {
public:
    void Draw(QPainter* painter) override;
    SeriesType GetSeries() const override { return SeriesBackGround; }

    void SetChartNames(const QStringList& names) { m_names = names; }
    QStringList GetChartNames() const { return m_names; }

private:
    QStringList m_names;
};

KELO_WIDGET_NS_END

#endif
