#ifndef KELO_UI_PUBLIC_TIMELINE_CAXISPANEL_H
#define KELO_UI_PUBLIC_TIMELINE_CAXISPANEL_H

#include "Public/TimeLine/CChartAxis.h"
#include "Public/TimeLine/CChartSeries.h"

#include <QRect>
#include <QString>
#include <QVector>

KELO_WIDGET_NS_BEGIN

// A plot rectangle, its two axes and the series painted over it in list
// order. The panel owns its series. Nothing is cached between paints: each
// Draw lays the axes out from the plot the owner set last, so changing an
// axis' range takes effect at the next paint.
class CAxisPanel {
public:
    CAxisPanel();
    ~CAxisPanel();
    CAxisPanel(const CAxisPanel&) = delete;
    CAxisPanel& operator=(const CAxisPanel&) = delete;

    void AddSeries(CChartSeries* series);
    void InsertSeries(int index, CChartSeries* series);
    CChartSeries* GetSeries(int index) const;
    CChartSeries* GetSeries(CChartSeries::SeriesType type) const;
    void GetSeries(CChartSeries::SeriesType type, QVector<CChartSeries*>& out) const;
    void RemoveSeries(int index);
    void ClearSeries();
    int SeriesCount() const { return m_series.size(); }

    void SetName(const QString& name) { m_name = name; }
    QString GetName() const { return m_name; }
    void SetTitle(const QString& title) { m_title = title; }
    QString GetTitle() const { return m_title; }

    // The plot and its width and height, as the owning view lays them out.
    void SetPlotRect(const QRect& rect);
    QRect GetPlotRect() const { return m_plotRect; }
    int GetPlotWidth() const { return m_plotWidth; }
    int GetPlotHeight() const { return m_plotHeight; }

    CChartAxis& GetHorzAxis() { return m_horzAxis; }
    const CChartAxis& GetHorzAxis() const { return m_horzAxis; }
    CChartAxis& GetVertAxis() { return m_vertAxis; }
    const CChartAxis& GetVertAxis() const { return m_vertAxis; }

    virtual void Draw(QPainter* painter);

private:
    void Bind(CChartSeries* series);

    QString m_name;
    QString m_title;
    QRect m_plotRect;
    int m_plotWidth = 0;
    int m_plotHeight = 0;
    CChartAxis m_vertAxis;
    CChartAxis m_horzAxis;
    QVector<CChartSeries*> m_series;
};

KELO_WIDGET_NS_END

#endif
