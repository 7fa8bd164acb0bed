#include "Public/TimeLine/CTimeRectSeries.h"

#include "Public/TimeLine/CChartAxis.h"

#include <QPainter>

#include <algorithm>

KELO_WIDGET_NS_BEGIN

void CTimeRectSeries::Clear() {
    CChartSeries::Clear();
    m_records.clear();
    m_showLevels = QList<int>{-1};
}

void CTimeRectSeries::AddPoint(const QPoint& from, const QPoint& to, const QBrush& brush, int level) {
    m_records[level].append(RecordData{from, to, brush, level});
}

void CTimeRectSeries::RemoveByTimeLevel(int level) {
    const auto found = m_records.find(level);
    if (found != m_records.end()) {
        found->clear();
    }
}

bool CTimeRectSeries::IsClickSeries(QPoint point) const {
    int row = point.y();
    if (m_rowAxis && m_yAxis != nullptr) {
        row = m_yAxis->CalcPosValue(point.y() + m_yAxis->Min());
    }
    return m_top <= row && row <= m_bottom;
}

void CTimeRectSeries::Draw(QPainter* painter) {
    m_top = -1;
    m_bottom = -1;
    if (!IsBound()) {
        return;
    }
    const double min = m_xAxis->Min();
    const double max = m_xAxis->Max();
    const bool allLevels = m_showLevels.contains(-1);
    // A hash yields its levels in no fixed order; ascending order makes the
    // overlap of two record types the same at every paint.
    QList<int> levels = m_records.keys();
    std::sort(levels.begin(), levels.end());
    for (int level : levels) {
        for (const RecordData& record : m_records.value(level)) {
            if (!allLevels && !m_showLevels.contains(record.level)) {
                continue;
            }
            if (!IsSpanVisible(record.from.x(), record.to.x())) {
                continue;
            }
            const int left = CalcXPosValue(std::max<double>(record.from.x(), min));
            const int right = CalcXPosValue(std::min<double>(record.to.x(), max));
            if (m_rowAxis) {
                m_top = CalcYPosValue(record.from.y());
                m_bottom = CalcYPosValue(record.to.y());
            } else {
                m_top = record.from.y();
                m_bottom = record.to.y();
            }
            painter->fillRect(QRect(left, m_top, std::max(right - left, 1), record.to.y() - record.from.y()),
                              record.brush);
        }
    }
}

KELO_WIDGET_NS_END
