#include "Public/TimeLine/CChartSeries.h"

#include "Public/TimeLine/CChartAxis.h"

#include <algorithm>

KELO_WIDGET_NS_BEGIN

namespace {

double SeriesExtreme(const QVector<double>& values, bool wantMax) {
    if (values.isEmpty()) {
        return 0;
    }
    return wantMax ? *std::max_element(values.cbegin(), values.cend())
                   : *std::min_element(values.cbegin(), values.cend());
}

}  // namespace

void CChartSeries::Bind(CAxisPanel* panel, CChartAxis* xAxis, CChartAxis* yAxis) {
    m_panel = panel;
    m_xAxis = xAxis;
    m_yAxis = yAxis;
}

bool CChartSeries::IsSpanVisible(double from, double to) const {
    if (m_xAxis == nullptr) {
        return false;
    }
    const double min = m_xAxis->Min();
    const double max = m_xAxis->Max();
    return (from >= min && from <= max) || (to >= min && to <= max) || (from <= min && to >= max);
}

void CChartSeries::Clear() {
    m_xValues.clear();
    m_yValues.clear();
}

void CChartSeries::AddXY(double x, double y) {
    m_xValues.append(x);
    m_yValues.append(y);
}

void CChartSeries::Add(double y) { AddXY(Count(), y); }

void CChartSeries::SetXY(int index, double x, double y) {
    if (index < 0 || index >= Count()) {
        return;
    }
    m_xValues[index] = x;
    m_yValues[index] = y;
}

double CChartSeries::MaxXValue() const { return SeriesExtreme(m_xValues, true); }
double CChartSeries::MinXValue() const { return SeriesExtreme(m_xValues, false); }
double CChartSeries::MaxYValue() const { return SeriesExtreme(m_yValues, true); }
double CChartSeries::MinYValue() const { return SeriesExtreme(m_yValues, false); }

int CChartSeries::CalcXPos(int index) const { return CalcXPosValue(m_xValues.value(index)); }
int CChartSeries::CalcYPos(int index) const { return CalcYPosValue(m_yValues.value(index)); }
int CChartSeries::CalcXPosValue(double value) const { return m_xAxis == nullptr ? 0 : m_xAxis->CalcPosValue(value); }
int CChartSeries::CalcYPosValue(double value) const { return m_yAxis == nullptr ? 0 : m_yAxis->CalcPosValue(value); }
double CChartSeries::XScreenToValue(int pixel) const { return m_xAxis == nullptr ? 0 : m_xAxis->CalcPosPoint(pixel); }
double CChartSeries::YScreenToValue(int pixel) const { return m_yAxis == nullptr ? 0 : m_yAxis->CalcPosPoint(pixel); }

KELO_WIDGET_NS_END
