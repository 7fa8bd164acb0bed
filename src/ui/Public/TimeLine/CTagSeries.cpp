/*
 * Holds tagged spans in axis values and paints a band, and where there is room an icon, for those
 * in view. A tag's start value is its key for hit areas, name lookup and deletion. Draw rebuilds
 * the hit areas, so clicks are answered from the last paint.
 */
#include "Public/TimeLine/CTagSeries.h"

#include "Public/TimeLine/CChartAxis.h"

#include <QPainter>

#include <algorithm>

KELO_WIDGET_NS_BEGIN

namespace {

constexpr int kTagIconRise = 20;  // the icon stands this far above the band
constexpr int kTagIconHit = 18;
constexpr int kTagIconSpacing = 16;

}  // namespace

CTagSeries::CTagSeries(const QPixmap& icon) : m_icon(icon), m_bandBrush(QColor(131, 131, 131)) {}

void CTagSeries::Clear() {
    CChartSeries::Clear();
    m_tags.clear();
    m_iconAreas.clear();
}

void CTagSeries::AddPoint(const QPoint& from, const QPoint& to, const QString& name) {
    m_tags.append(RecordData{from, to, name});
}

bool CTagSeries::IsClickTag(const QPoint& point, int& start) const {
    for (auto area = m_iconAreas.cbegin(); area != m_iconAreas.cend(); ++area) {
        if (area.value().contains(point)) {
            start = area.key();
            return true;
        }
    }
    return false;
}

// Removes the first tag with this start and does nothing if there is none. Its hit area stays
// until the next Draw, so the caller has to repaint.
void CTagSeries::DelTag(int start) {
    const auto found =
        std::find_if(m_tags.begin(), m_tags.end(), [start](const RecordData& tag) { return tag.from.x() == start; });
    if (found != m_tags.end()) {
        m_tags.erase(found);
    }
}

QString CTagSeries::GetTagName(int start) const {
    for (const RecordData& tag : m_tags) {
        if (tag.from.x() == start) {
            return tag.name;
        }
    }
    return QString();
}

void CTagSeries::Draw(QPainter* painter) {
    // Cleared ahead of the bound check, so that a series that cannot draw keeps no old hit areas.
    m_iconAreas.clear();
    if (!IsBound()) {
        return;
    }
    const double min = m_xAxis->Min();
    const double max = m_xAxis->Max();
    int lastIconRight = -1;
    for (const RecordData& tag : m_tags) {
        if (!IsSpanVisible(tag.from.x(), tag.to.x())) {
            continue;
        }
        const int left = CalcXPosValue(std::max<double>(tag.from.x(), min));
        const int right = CalcXPosValue(std::min<double>(tag.to.x(), max));
        // A band is at least one pixel wide: left and right both at 50 still fill column 50, while
        // 50 to 60 fills 50 to 59.
        painter->fillRect(
            QRect(QPoint(left, tag.from.y()), QPoint(left + std::max(right - left, 1) - 1, tag.to.y() - 1)),
            m_bandBrush);
        // Tags are taken in the order they were added. After an icon at 100 the limit is 116, so
        // the next one needs a left of 117 or more.
        if (left > lastIconRight) {
            const QPoint corner(left, tag.from.y() - kTagIconRise);
            painter->drawPixmap(corner, m_icon);
            m_iconAreas.insert(tag.from.x(), QRect(corner, QSize(kTagIconHit, kTagIconHit)));
            lastIconRight = left + kTagIconSpacing;
        }
    }
}

KELO_WIDGET_NS_END
