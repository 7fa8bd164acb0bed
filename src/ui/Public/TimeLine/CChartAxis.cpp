#include "Public/TimeLine/CChartAxis.h"

#include "Public/TimeLine/CAxisPanel.h"

#include <QtGlobal>

KELO_WIDGET_NS_BEGIN

void CChartAxis::InternalCalcPositions() {
    if (m_panel != nullptr) {
        if (m_horizontal) {
            m_start = m_panel->GetPlotRect().left();
            m_size = m_panel->GetPlotWidth();
        } else {
            m_start = m_panel->GetPlotRect().top();
            m_size = m_panel->GetPlotHeight();
        }
    }
    m_end = m_start + m_size;
    RecalcSizeCenter();
}

void CChartAxis::Draw(QPainter*) { InternalCalcPositions(); }

void CChartAxis::RecalcSizeCenter() {
    m_size = m_end - m_start;
    m_center = (m_start + m_end) / 2;
    InternalCalcRange();
}

void CChartAxis::InternalCalcRange() {
    m_range = m_max - m_min;
    m_scale = m_range == 0 ? 0 : m_size / m_range;
}

int CChartAxis::CalcPosValue(double value) const {
    // Inverted axes count from row 0, where every view puts the plot's top.
    if (m_inverted) {
        return qRound(m_scale * (m_max - value));
    }
    return m_start + qRound(m_scale * (value - m_min));
}

double CChartAxis::CalcPosPoint(int pixel) const {
    // A plot without pixels has no value per pixel; its one position is the
    // axis' origin rather than a division by zero.
    const double offset = m_size == 0 ? 0 : (pixel - m_start) * m_range / m_size;
    return m_horizontal ? m_min + offset : m_max - offset;
}

KELO_WIDGET_NS_END
