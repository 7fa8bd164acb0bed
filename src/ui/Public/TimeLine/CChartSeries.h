#ifndef KELO_UI_PUBLIC_TIMELINE_CCHARTSERIES_H
#define KELO_UI_PUBLIC_TIMELINE_CCHARTSERIES_H

#include "Public/GuiVariant.h"

#include <QVector>

class QPainter;

KELO_WIDGET_NS_BEGIN

class CAxisPanel;
class CChartAxis;

// One layer of a chart panel's picture. A series converts its values with
// the panel's axes as they stand at the paint; until it is added to a panel
// it has no axes and paints nothing.
class CChartSeries {
public:
    // What a type lookup on the panel finds; kinds that keep the base
    // class's answer are never found.
    enum SeriesType {
        SeriesNone = -1,
        SeriesBackGround = 0,
        SeriesAxis = 1,
        SeriesMouseText = 2,
        SeriesTimeRect = 3,
        SeriesImage = 4,
    };

    CChartSeries() = default;
    virtual ~CChartSeries() = default;
    CChartSeries(const CChartSeries&) = delete;
    CChartSeries& operator=(const CChartSeries&) = delete;

    virtual void Clear();
    virtual void Draw(QPainter* painter) = 0;
    virtual SeriesType GetSeries() const { return SeriesNone; }

    void AddXY(double x, double y);
    void Add(double y);
    void SetXY(int index, double x, double y);
    int Count() const { return m_xValues.size(); }

    // Extremes of the points; 0 for a series without points.
    double MaxXValue() const;
    double MinXValue() const;
    double MaxYValue() const;
    double MinYValue() const;

    int CalcXPos(int index) const;
    int CalcYPos(int index) const;
    int CalcXPosValue(double value) const;
    int CalcYPosValue(double value) const;
    double XScreenToValue(int pixel) const;
    double YScreenToValue(int pixel) const;

    void SetStairs(bool stairs) { m_stairs = stairs; }
    bool GetStairs() const { return m_stairs; }
    void SetInterval(int interval) { m_interval = interval; }
    int GetInterval() const { return m_interval; }

    CAxisPanel* GetPanel() const { return m_panel; }

protected:
    friend class CAxisPanel;
    void Bind(CAxisPanel* panel, CChartAxis* xAxis, CChartAxis* yAxis);
    bool IsBound() const { return m_xAxis != nullptr && m_yAxis != nullptr; }
    // Whether the span [from, to] of horizontal values shows: an end inside
    // the axis range, or the span covering the range.
    bool IsSpanVisible(double from, double to) const;

    CAxisPanel* m_panel = nullptr;
    CChartAxis* m_xAxis = nullptr;
    CChartAxis* m_yAxis = nullptr;
    bool m_stairs = false;
    int m_interval = -1;
    QVector<double> m_xValues;
    QVector<double> m_yValues;
};

KELO_WIDGET_NS_END

#endif
