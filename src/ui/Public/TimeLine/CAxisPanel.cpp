#include "Public/TimeLine/CAxisPanel.h"

KELO_WIDGET_NS_BEGIN

CAxisPanel::CAxisPanel() : m_vertAxis(this), m_horzAxis(this) {
    m_vertAxis.SetHorizontal(false);
    m_vertAxis.SetInverted(true);
}

CAxisPanel::~CAxisPanel() { ClearSeries(); }

void CAxisPanel::Bind(CChartSeries* series) { series->Bind(this, &m_horzAxis, &m_vertAxis); }

void CAxisPanel::AddSeries(CChartSeries* series) {
    if (series == nullptr) {
        return;
    }
    Bind(series);
    m_series.append(series);
}

void CAxisPanel::InsertSeries(int index, CChartSeries* series) {
    if (series == nullptr) {
        return;
    }
    Bind(series);
    m_series.insert(qBound(0, index, m_series.size()), series);
}

CChartSeries* CAxisPanel::GetSeries(int index) const {
    return index < 0 || index >= m_series.size() ? nullptr : m_series.at(index);
}

CChartSeries* CAxisPanel::GetSeries(CChartSeries::SeriesType type) const {
    for (CChartSeries* series : m_series) {
        if (series->GetSeries() == type) {
            return series;
        }
    }
    return nullptr;
}

void CAxisPanel::GetSeries(CChartSeries::SeriesType type, QVector<CChartSeries*>& out) const {
    for (CChartSeries* series : m_series) {
        if (series->GetSeries() == type) {
            out.append(series);
        }
    }
}

void CAxisPanel::RemoveSeries(int index) {
    if (index < 0 || index >= m_series.size()) {
        return;
    }
    delete m_series.takeAt(index);
}

void CAxisPanel::ClearSeries() {
    qDeleteAll(m_series);
    m_series.clear();
}

void CAxisPanel::SetPlotRect(const QRect& rect) {
    m_plotRect = rect;
    m_plotWidth = rect.width();
    m_plotHeight = rect.height();
}

void CAxisPanel::Draw(QPainter* painter) {
    m_horzAxis.InternalCalcPositions();
    m_vertAxis.InternalCalcPositions();
    for (CChartSeries* series : m_series) {
        series->Draw(painter);
    }
}

KELO_WIDGET_NS_END
